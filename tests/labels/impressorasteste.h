#pragma once

// Printers for the tests: a network label printer (a listener on 127.0.0.1 that keeps what each
// connection sent), the same on a thread of its own, a network printer that never takes a
// connection, and a private CUPS server whose raw queues print to such listeners.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <cups/cups.h>

#include <arpa/inet.h>
#include <grp.h>
#include <netinet/in.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

// One received job per connection, complete once the sender has finished writing.
class CapturaImpressora : public QObject {
public:
    CapturaImpressora()
    {
        // Port 0 lets the system choose a free port, so several listeners can live side by side;
        // porta() tells which one was given.
        if (!m_servidor.listen(QHostAddress::LocalHost, 0))
            qFatal("the printer listener cannot listen");
        connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied here.
            while (QTcpSocket *s = m_servidor.nextPendingConnection()) {
                // Each connection has its own buffer, shared by the two lambdas below and freed by
                // termina, so jobs that arrive at the same time do not mix.
                auto *dados = new QByteArray;
                connect(s, &QTcpSocket::readyRead, s, [s, dados] { *dados += s->readAll(); });
                auto termina = [this, s, dados] {
                    // Both the end of reading and the disconnection call termina. The mark lets
                    // only the first one through; a second pass would use the deleted buffer and
                    // record the job twice.
                    if (s->property("fim").toBool())
                        return;
                    s->setProperty("fim", true);
                    *dados += s->readAll();
                    // Appended only when the sender has finished, so jobs stand in the order they
                    // ended, not the order they began.
                    recebidos.append(*dados);
                    delete dados;
                    s->disconnectFromHost();
                    s->deleteLater();
                };
                connect(s, &QTcpSocket::readChannelFinished, s, termina);
                connect(s, &QTcpSocket::disconnected, s, termina);
            }
        });
    }
    quint16 porta() const { return m_servidor.serverPort(); }

    QList<QByteArray> recebidos;

private:
    QTcpServer m_servidor;
};

// A socket bound on 127.0.0.1, on a port of its own; listening with the given backlog, or not
// listening at all (a connection to it is refused).
inline int socketLocal(int fila = -1)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in endereco{};
    endereco.sin_family = AF_INET;
    endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco) != 0
        || (fila >= 0 && ::listen(fd, fila) != 0))
        qFatal("cannot bind a socket on 127.0.0.1");
    return fd;
}

inline quint16 portaLocal(int fd)
{
    sockaddr_in endereco{};
    socklen_t tamanho = sizeof endereco;
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&endereco), &tamanho);
    return ntohs(endereco.sin_port);
}

// A network printer on a thread of its own, so that it takes jobs while the test's thread waits
// in a send: one job per connection, complete when the sender has finished writing.
class ImpressoraEmLinha {
public:
    ImpressoraEmLinha() : m_escuta(socketLocal(16)), m_linha([this] { atende(); }) {}
    ~ImpressoraEmLinha()
    {
        m_fim = true;
        m_linha.join();
        ::close(m_escuta);
    }
    ImpressoraEmLinha(const ImpressoraEmLinha &) = delete;
    ImpressoraEmLinha &operator=(const ImpressoraEmLinha &) = delete;

    quint16 porta() const { return portaLocal(m_escuta); }
    QList<QByteArray> recebidos() const
    {
        std::lock_guard trava(m_mutex);
        return m_recebidos;
    }

private:
    void atende()
    {
        while (!m_fim) {
            pollfd p{m_escuta, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0)
                continue;
            const int c = ::accept4(m_escuta, nullptr, nullptr, SOCK_CLOEXEC);
            if (c < 0)
                continue;
            QByteArray dados;
            char bloco[65536];
            for (;;) {
                pollfd q{c, POLLIN, 0};
                if (m_fim || ::poll(&q, 1, 20) < 0)
                    break;
                if (q.revents == 0)
                    continue;
                const ssize_t n = ::read(c, bloco, sizeof bloco);
                if (n <= 0)
                    break;
                dados.append(bloco, n);
            }
            ::close(c);
            std::lock_guard trava(m_mutex);
            m_recebidos.append(dados);
        }
    }

    int m_escuta;
    std::atomic<bool> m_fim{false};
    mutable std::mutex m_mutex;
    QList<QByteArray> m_recebidos;
    std::thread m_linha;
};

// A network printer that never takes a connection: its listener's backlog is full, so a new
// connection is never answered.
class ImpressoraSemAceite {
public:
    ImpressoraSemAceite() : m_escuta(socketLocal(0))
    {
        for (int i = 0; i < 3; ++i) {
            const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            sockaddr_in endereco{};
            endereco.sin_family = AF_INET;
            endereco.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            endereco.sin_port = htons(porta());
            ::connect(c, reinterpret_cast<sockaddr *>(&endereco), sizeof endereco);
            m_clientes.push_back(c);
        }
        QTest::qWait(100);
    }
    ~ImpressoraSemAceite()
    {
        for (const int c : m_clientes)
            ::close(c);
        ::close(m_escuta);
    }
    ImpressoraSemAceite(const ImpressoraSemAceite &) = delete;
    ImpressoraSemAceite &operator=(const ImpressoraSemAceite &) = delete;
    quint16 porta() const { return portaLocal(m_escuta); }

private:
    int m_escuta;
    std::vector<int> m_clientes;
};

// cupsd in a folder of its own, reached through CUPS_SERVER. Queues are raw (no PPD) and print
// through CUPS's socket backend.
class CupsPrivado {
public:
    struct Fila {
        QString nome;
        quint16 porta;
        bool aceita = true;
        bool ativa = true;   // false: stopped, as cupsdisable leaves it
        bool retem = false;  // its jobs are held until released
    };

    // The server is stopped here, before the members go, so cupsd is no longer writing when its
    // folder is removed.
    ~CupsPrivado() { para(); }

    // Starts the server with the queues (the first is the default); empty text when it answers,
    // else what went wrong with its log.
    QString inicia(const QList<Fila> &filas)
    {
        if (!m_pasta.isValid())
            return QStringLiteral("no temporary folder");
        const QString d = m_pasta.path();
        // The backends run as lp when cupsd runs as root: they must reach the spooled jobs.
        QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                     | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                     | QFileDevice::ExeOther);
        for (const char *sub : {"spool", "spool/tmp", "cache", "state", "log"})
            QDir(d).mkpath(QLatin1String(sub));
        const bool root = ::geteuid() == 0;
        if (root) {
            if (const group *g = ::getgrnam("lp"))
                for (const char *sub : {"spool", "spool/tmp"}) {
                    const QByteArray caminho = QFile::encodeName(d + u'/' + QLatin1String(sub));
                    if (::chown(caminho.constData(), 0, g->gr_gid) != 0)
                        return QStringLiteral("cannot give the spool folder to lp");
                    QFile::setPermissions(QString::fromLocal8Bit(caminho),
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                              | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup);
                }
        }
        escreve(QStringLiteral("cups-files.conf"),
                QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nTempDir %1/spool/tmp\nCacheDir %1/cache\n"
                               "StateDir %1/state\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                               "PageLog %1/log/page_log\nServerBin /usr/lib/cups\n"
                               "DataDir /usr/share/cups\nPrintcap %1/printcap\nFileDevice No\n%2")
                    .arg(d, root ? QStringLiteral("User lp\nGroup lp\n") : QString()));
        escreve(QStringLiteral("cupsd.conf"),
                QStringLiteral("Listen %1\nBrowsing No\nDefaultAuthType None\nWebInterface No\nLogLevel warn\n"
                               "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                               "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                    .arg(socket()));
        QString impressoras;
        for (qsizetype i = 0; i < filas.size(); ++i)
            impressoras += QStringLiteral("<%1 %2>\nInfo %2\nDeviceURI socket://127.0.0.1:%3\nState %4\n"
                                          "Accepting %5\nShared No\n%6</%1>\n")
                               .arg(i == 0 ? QStringLiteral("DefaultPrinter") : QStringLiteral("Printer"), filas[i].nome)
                               .arg(filas[i].porta)
                               .arg(filas[i].ativa ? QStringLiteral("Idle") : QStringLiteral("Stopped"),
                                    filas[i].aceita ? QStringLiteral("Yes") : QStringLiteral("No"),
                                    filas[i].retem ? QStringLiteral("Option job-hold-until indefinite\n") : QString());
        escreve(QStringLiteral("printers.conf"), impressoras);

        qputenv("CUPS_SERVER", QFile::encodeName(socket()));
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        m_cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                      {QStringLiteral("-f"), QStringLiteral("-c"), d + QStringLiteral("/cupsd.conf"),
                       QStringLiteral("-s"), d + QStringLiteral("/cups-files.conf")});
        if (!m_cupsd.waitForStarted(10000))
            return QStringLiteral("cupsd did not start: ") + m_cupsd.errorString();
        const QDeadlineTimer prazo(60000);
        while (!prazo.hasExpired()) {
            if (m_cupsd.state() == QProcess::NotRunning)
                break;
            if (QFile::exists(socket())) {
                cups_dest_t *destinos = nullptr;
                const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &destinos);
                cupsFreeDests(n, destinos);
                if (n == filas.size())
                    return {};
            }
            QTest::qWait(100);
        }
        return QStringLiteral("cupsd did not answer:\n") + QString::fromLocal8Bit(m_cupsd.readAll())
               + log();
    }

    // The one path behind the Listen line, CUPS_SERVER and the readiness check, so the three
    // cannot drift apart.
    QString socket() const { return m_pasta.filePath(QStringLiteral("cups.sock")); }
    QString log() const
    {
        QFile f(m_pasta.filePath(QStringLiteral("log/error_log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
    }

    // The server frozen (it stops answering, its socket stays) and thawed again.
    void congela() { ::kill(pid_t(m_cupsd.processId()), SIGSTOP); }
    void descongela() { ::kill(pid_t(m_cupsd.processId()), SIGCONT); }

    // Jobs of the queue not yet finished (pending, held, processing or stopped).
    static int trabalhosAtivos(const QString &fila)
    {
        cups_job_t *trabalhos = nullptr;
        const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &trabalhos, fila.toUtf8().constData(), 0, CUPS_WHICHJOBS_ACTIVE);
        cupsFreeJobs(n, trabalhos);
        return n;
    }

    void para()
    {
        if (m_cupsd.state() != QProcess::NotRunning) {
            descongela();
            m_cupsd.terminate();
            if (!m_cupsd.waitForFinished(10000)) {
                m_cupsd.kill();
                m_cupsd.waitForFinished(5000);
            }
        }
    }

private:
    void escreve(const QString &nome, const QString &texto)
    {
        QFile f(m_pasta.filePath(nome));
        if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            f.write(texto.toUtf8());
    }

    QTemporaryDir m_pasta{QDir::tempPath() + QStringLiteral("/cups-XXXXXX")};
    QProcess m_cupsd;
};
