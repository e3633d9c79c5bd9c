#pragma once

#include <QDeadlineTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSerialPort>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

// A pair of connected ptys made by socat: the device under test opens b(), the test plays the
// device on a(). derruba() ends socat, as when a cable is pulled; religa() plugs it in again.
class ParPty {
public:
    ParPty() { inicia(); }
    ~ParPty() { derruba(); }
    ParPty(const ParPty &) = delete;
    ParPty &operator=(const ParPty &) = delete;

    QString a() const { return m_pasta.filePath(QStringLiteral("a")); }
    QString b() const { return m_pasta.filePath(QStringLiteral("b")); }

    // The device's end, opened for writing frames.
    QSerialPort &dispositivo()
    {
        if (!m_lado.isOpen()) {
            m_lado.setPortName(a());
            if (!m_lado.open(QIODevice::ReadWrite))
                qFatal("cannot open the device end of the pty");
        }
        return m_lado;
    }
    void envia(const QByteArray &dados)
    {
        dispositivo().write(dados);
        dispositivo().flush();
    }

    // The port under test obeys XON/XOFF sent from the device's end, as a serial printer's port
    // set for software flow control does.
    void controleXonXoff()
    {
        const int fd = ::open(QFile::encodeName(b()).constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
        termios t;
        if (fd < 0 || ::tcgetattr(fd, &t) != 0)
            qFatal("cannot read the pty's settings");
        t.c_iflag |= IXON;
        if (::tcsetattr(fd, TCSANOW, &t) != 0)
            qFatal("cannot set the pty's flow control");
        ::close(fd);
    }

    // The cable plugged in again: a new pair of ptys under the same names.
    void religa()
    {
        derruba();
        QFile::remove(a());
        QFile::remove(b());
        inicia();
    }

    void derruba()
    {
        m_lado.close();
        if (m_socat.state() != QProcess::NotRunning) {
            m_socat.terminate();
            if (!m_socat.waitForFinished(2000)) {
                m_socat.kill();
                m_socat.waitForFinished(2000);
            }
        }
    }

private:
    void inicia()
    {
        m_socat.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_socat.start(QStringLiteral("socat"),
                      {QStringLiteral("pty,raw,echo=0,link=") + a(), QStringLiteral("pty,raw,echo=0,link=") + b()});
        const QDeadlineTimer prazo(5000);
        while (!(QFile::exists(a()) && QFile::exists(b())) && !prazo.hasExpired())
            QTest::qWait(5);
        if (!QFile::exists(b()))
            qFatal("socat did not create the ptys");
    }

    QTemporaryDir m_pasta;
    QProcess m_socat;
    QSerialPort m_lado;
};

// The module's settings for the tests: COM1 to COM20 map to paths that do not exist, except
// those given. The file lives as long as the object.
class PortasTeste {
public:
    explicit PortasTeste(const QMap<QString, QString> &mapa = {}) { define(mapa); }
    void define(const QMap<QString, QString> &mapa)
    {
        QSettings ini(arquivo(), QSettings::IniFormat);
        ini.clear();
        for (int i = 1; i <= 20; ++i) {
            const QString nome = QStringLiteral("COM%1").arg(i);
            ini.setValue(QStringLiteral("portas/") + nome, mapa.value(nome, m_pasta.filePath(QStringLiteral("nada/") + nome)));
        }
        ini.sync();
        qputenv("DESOSSA_SETTINGS", arquivo().toLocal8Bit());
    }
    QString arquivo() const { return m_pasta.filePath(QStringLiteral("desossa.ini")); }

private:
    QTemporaryDir m_pasta;
};
