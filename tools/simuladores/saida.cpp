/*
 * Carries bytes between a simulated device and whichever program talks to it, over a pty, a serial
 * port or TCP clients. One of the three open methods is called first and leaves its handle in a
 * member; escreve then picks the route by testing those members, pty first, then serial, then
 * clients. Incoming bytes are read in event handlers and handed to aoReceber, so they need a
 * running event loop.
 */
#include "saida.h"

#include <QFile>
#include <QSerialPort>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTcpSocket>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>
#endif

Saida::Saida(QObject *parent) : QObject(parent) {}

Saida::~Saida()
{
#ifdef Q_OS_UNIX
    if (m_mestre >= 0)
        ::close(m_mestre);
    if (m_escravo >= 0)
        ::close(m_escravo);
    // m_link is set only once abrePty has made the link, so a failed opening removes nothing here.
    if (!m_link.isEmpty())
        QFile::remove(m_link);
#endif
}

bool Saida::abrePty(const QString &link)
{
#ifdef Q_OS_UNIX
    m_mestre = posix_openpt(O_RDWR | O_NOCTTY);
    // The slave can be opened only after grantpt and unlockpt have succeeded on the master.
    if (m_mestre < 0 || grantpt(m_mestre) != 0 || unlockpt(m_mestre) != 0) {
        m_erro = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const char *nome = ptsname(m_mestre);
    // The simulator keeps the slave open too, so that a program closing it does not hang it up.
    m_escravo = ::open(nome, O_RDWR | O_NOCTTY);
    if (m_escravo >= 0) {
        // Raw mode stops the terminal layer from echoing frames back to the master, turning CR
        // into NL or holding bytes until a line ends.
        termios t{};
        tcgetattr(m_escravo, &t);
        cfmakeraw(&t);
        tcsetattr(m_escravo, TCSANOW, &t);
    }
    // QFile::link does not overwrite, so a link left by an earlier run would make it fail.
    QFile::remove(link);
    if (!QFile::link(QString::fromLocal8Bit(nome), link)) {
        m_erro = QStringLiteral("cannot create the link %1").arg(link);
        return false;
    }
    m_link = link;
    // Without O_NONBLOCK a full pty would block the write in escreve and stop the whole event
    // loop.
    fcntl(m_mestre, F_SETFL, fcntl(m_mestre, F_GETFL) | O_NONBLOCK);
    m_notificador = new QSocketNotifier(m_mestre, QSocketNotifier::Read, this);
    // Reads up to 256 bytes at a time; the notifier fires again while more are waiting. aoReceber
    // is tested on arrival, so it may be set after the opening.
    connect(m_notificador, &QSocketNotifier::activated, this, [this] {
        char buffer[256];
        const ssize_t n = ::read(m_mestre, buffer, sizeof buffer);
        if (n > 0 && aoReceber)
            aoReceber(QByteArray(buffer, int(n)));
    });
    return true;
#else
    Q_UNUSED(link);
    m_erro = QStringLiteral("ptys exist on Unix only; use --dispositivo or --tcp");
    return false;
#endif
}

bool Saida::abreDispositivo(const QString &caminho)
{
    m_serial = new QSerialPort(this);
    m_serial->setPortName(caminho);
    if (!m_serial->open(QIODevice::ReadWrite)) {
        m_erro = m_serial->errorString();
        return false;
    }
    connect(m_serial, &QSerialPort::readyRead, this, [this] {
        const QByteArray dados = m_serial->readAll();
        if (aoReceber)
            aoReceber(dados);
    });
    return true;
}

bool Saida::abreTcp(const QString &endereco, quint16 porta)
{
    m_servidor = new QTcpServer(this);
    if (!m_servidor->listen(QHostAddress(endereco), porta)) {
        m_erro = m_servidor->errorString();
        return false;
    }
    connect(m_servidor, &QTcpServer::newConnection, this, [this] {
        // One signal can stand for several waiting connections, hence the loop.
        while (QTcpSocket *cliente = m_servidor->nextPendingConnection()) {
            // Entries stay in the list after a disconnection; deleteLater turns their QPointer
            // null, which is why the loops over m_clientes test it.
            m_clientes << cliente;
            connect(cliente, &QTcpSocket::disconnected, cliente, &QObject::deleteLater);
            connect(cliente, &QTcpSocket::readyRead, this, [this, cliente] {
                const QByteArray dados = cliente->readAll();
                if (aoReceber)
                    aoReceber(dados);
            });
        }
    });
    return true;
}

quint16 Saida::portaTcp() const
{
    return m_servidor ? m_servidor->serverPort() : 0;
}

int Saida::clientes() const
{
    int n = 0;
    for (const auto &c : m_clientes)
        if (c && c->state() == QAbstractSocket::ConnectedState)
            ++n;
    return n;
}

void Saida::escreve(const QByteArray &dados)
{
#ifdef Q_OS_UNIX
    if (m_mestre >= 0) {
        qsizetype escrito = 0;
        while (escrito < dados.size()) {
            // A write may take only part of the data, so the next one goes on from escrito.
            const ssize_t n = ::write(m_mestre, dados.constData() + escrito, size_t(dados.size() - escrito));
            if (n <= 0)
                break; // nobody reads and the pty is full: the bytes are lost, as on a real line
            escrito += n;
        }
        return;
    }
#endif
    if (m_serial) {
        m_serial->write(dados);
        return;
    }
    for (const auto &c : std::as_const(m_clientes))
        if (c && c->state() == QAbstractSocket::ConnectedState)
            c->write(dados);
}

// A backslash before any other character yields that character, and one at the very end is kept as
// it is.
QByteArray DecodificaEscapes(const QString &texto)
{
    const QByteArray t = texto.toLatin1();
    QByteArray r;
    for (qsizetype i = 0; i < t.size(); ++i) {
        if (t[i] != '\\' || i + 1 >= t.size()) {
            r += t[i];
            continue;
        }
        const char c = t[++i];
        if (c == 'r')
            r += '\r';
        else if (c == 'n')
            r += '\n';
        else if (c == 't')
            r += '\t';
        else if (c == 'x' && i + 2 < t.size()) {
            // For "\x05" the two digits give byte 5 and i moves onto the last digit; "\xZZ" is no
            // number, so its text stays unchanged.
            bool ok = false;
            const int v = t.mid(i + 1, 2).toInt(&ok, 16);
            if (ok) {
                r += char(v);
                i += 2;
            } else {
                r += "\\x";
            }
        } else {
            r += c;
        }
    }
    return r;
}
