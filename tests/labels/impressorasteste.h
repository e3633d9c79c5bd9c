/*
 * Gives label tests real printing paths without a real printer. CapturaImpressora listens on a
 * free local port and keeps the bytes of each connection as one job. CupsPrivado writes its own
 * configuration into a temporary folder, starts cupsd there and points this process's CUPS client
 * at it. To join them, create the listener first, put its porta() in a Fila and pass that to
 * inicia(); jobs sent to the queue then end up in recebidos. The listener works through signals,
 * so the test must let the event loop run before it looks there.
 */
#pragma once

// Printers for the tests: a network label printer (a listener on 127.0.0.1 that keeps what each
// connection sent) and a private CUPS server whose raw queues print to such a listener.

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

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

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

// cupsd in a folder of its own, reached through CUPS_SERVER. Queues are raw (no PPD) and print
// through CUPS's socket backend.
class CupsPrivado {
public:
    struct Fila {
        QString nome;
        quint16 porta;
        // When false the queue is written with "Accepting No": it exists, but CUPS refuses new
        // jobs for it.
        bool aceita = true;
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
        // Only root can hand folders to another group and start backends as lp; for another user
        // cupsd runs with that user's own rights and the User and Group lines are left out.
        const bool root = ::geteuid() == 0;
        if (root) {
            if (const group *g = ::getgrnam("lp"))
                for (const char *sub : {"spool", "spool/tmp"}) {
                    const QByteArray caminho = QFile::encodeName(d + u'/' + QLatin1String(sub));
                    // The owner stays root and the group becomes lp, which then gets write access
                    // through the permissions set next.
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
        // Position decides the default: with queues A and B, A is written as a DefaultPrinter
        // block and B as a Printer block, each with its own port in the DeviceURI.
        for (qsizetype i = 0; i < filas.size(); ++i)
            impressoras += QStringLiteral("<%1 %2>\nInfo %2\nDeviceURI socket://127.0.0.1:%3\nState Idle\n"
                                          "Accepting %4\nShared No\n</%1>\n")
                               .arg(i == 0 ? QStringLiteral("DefaultPrinter") : QStringLiteral("Printer"), filas[i].nome)
                               .arg(filas[i].porta)
                               .arg(filas[i].aceita ? QStringLiteral("Yes") : QStringLiteral("No"));
        escreve(QStringLiteral("printers.conf"), impressoras);

        // Set before the first CUPS call below, so the client library talks to this socket and not
        // to the machine's own server. The variable stays set for the rest of the process.
        qputenv("CUPS_SERVER", QFile::encodeName(socket()));
        // PRINTER and LPDEST override the server's default queue, so values from the user's shell
        // would defeat the choice made above.
        qunsetenv("PRINTER");
        qunsetenv("LPDEST");
        m_cupsd.setProcessChannelMode(QProcess::MergedChannels);
        // With -f cupsd stays in the foreground, so m_cupsd remains the server process itself and
        // para() can stop it.
        m_cupsd.start(QStringLiteral("/usr/sbin/cupsd"),
                      {QStringLiteral("-f"), QStringLiteral("-c"), d + QStringLiteral("/cupsd.conf"),
                       QStringLiteral("-s"), d + QStringLiteral("/cups-files.conf")});
        if (!m_cupsd.waitForStarted(10000))
            return QStringLiteral("cupsd did not start: ") + m_cupsd.errorString();
        const QDeadlineTimer prazo(60000);
        // Waits up to 60 seconds, but leaves at once if cupsd ends, for example over a bad
        // configuration; both cases reach the error text below.
        while (!prazo.hasExpired()) {
            if (m_cupsd.state() == QProcess::NotRunning)
                break;
            if (QFile::exists(socket())) {
                cups_dest_t *destinos = nullptr;
                const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &destinos);
                cupsFreeDests(n, destinos);
                // The socket file alone does not prove that the server is ready; it counts as
                // started when it lists as many queues as were asked for.
                if (n == filas.size())
                    return {};
            }
            // Keeps the event loop running between tries, which QProcess needs to notice that
            // cupsd has ended.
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

    // Asks cupsd to end and waits 10 seconds before killing it. Does nothing when it is not
    // running, so calling it by hand before the destructor is fine.
    void para()
    {
        if (m_cupsd.state() != QProcess::NotRunning) {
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
