/*
 * Writes one label's bytes to a device or file and turns failures into ErroImpressora, with one
 * text for the operator and one for support. On Unix the path is opened without blocking, written
 * in the portions the driver takes, drained when it is a terminal, and closed explicitly so that a
 * late error is seen. A single deadline covers both the writing and the draining, while limiteMs
 * only appears in messages. Elsewhere QFile does the work and the deadline is not used.
 */
#include "dispositivoimpressora.h"

#include "saidaimpressora.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>
#include <utility>
#endif

namespace {

QString falhaAbertura(const QString &caminho, bool arquivo, int codigo)
{
#ifdef Q_OS_UNIX
    switch (codigo) {
    // A file is created when missing, so for it these codes point to the folder; for a device they
    // mean the device itself.
    case ENOENT:
    case ENOTDIR:
        return arquivo ? QStringLiteral("A pasta do arquivo %1 não existe. Verifique a configuração da porta.").arg(caminho)
                       : QStringLiteral("O dispositivo %1 não existe: a impressora foi desconectada ou a porta está "
                                        "configurada errada. Verifique o cabo e a configuração da porta.").arg(caminho);
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("Sem permissão para escrever em %1. Peça ao suporte o acesso a essa porta.").arg(caminho);
    // Opening a FIFO for writing without blocking gives ENXIO while nobody reads it.
    case ENXIO:
    case ENODEV:
        return QStringLiteral("O dispositivo %1 não responde: está desligado ou ninguém recebe o que ele envia. "
                              "Verifique se a impressora está ligada e conectada.").arg(caminho);
    case EBUSY:
        return QStringLiteral("A porta %1 está em uso por outro programa. Feche-o e envie a etiqueta de novo.").arg(caminho);
    default:
        break;
    }
#else
    Q_UNUSED(arquivo);
    Q_UNUSED(codigo);
#endif
    // Reached for codes not listed above, and for every failure on systems without the POSIX
    // branch.
    return QStringLiteral("Não foi possível abrir %1. Verifique a impressora e a configuração da porta.").arg(caminho);
}

QString parouDeReceber(const QString &caminho, qsizetype enviados, qsizetype total, int limiteMs)
{
    return QStringLiteral("A impressora em %1 parou de receber dados: %2 de %3 bytes enviados em %4 ms. Verifique se "
                          "está ligada, com etiquetas e fora de pausa, e envie a etiqueta de novo.")
        .arg(caminho).arg(enviados).arg(total).arg(limiteMs);
}

QString falhaEnvio(const QString &caminho, qsizetype enviados, qsizetype total)
{
    return QStringLiteral("A comunicação com %1 falhou durante o envio (%2 de %3 bytes enviados). Verifique o cabo e a "
                          "impressora e envie a etiqueta de novo.")
        .arg(caminho).arg(enviados).arg(total);
}

#ifdef Q_OS_UNIX

QString textoSistema(const char *operacao, const QString &caminho, int codigo)
{
    return QStringLiteral("%1(%2): %3 (errno %4)")
        .arg(QLatin1String(operacao), caminho, QString::fromLocal8Bit(std::strerror(codigo)))
        .arg(codigo);
}

int restanteMs(const QDeadlineTimer &prazo)
{
    // poll takes an int and waits without end on a negative one, hence the clamp to 0..INT_MAX.
    return int(std::clamp<qint64>(prazo.remainingTime(), 0, INT_MAX));
}

// The descriptor, closed when the write leaves early; a serial port that timed out has its
// unsent output dropped first.
class Descritor {
public:
    explicit Descritor(int fd) : m_fd(fd) {}
    ~Descritor()
    {
        // Negative after a failed open or after fecha, so nothing is closed twice.
        if (m_fd < 0)
            return;
        // Has to come before close, while the descriptor is still valid.
        if (m_descartar)
            ::tcflush(m_fd, TCOFLUSH);
        ::close(m_fd);
    }
    Descritor(const Descritor &) = delete;
    Descritor &operator=(const Descritor &) = delete;
    int fd() const { return m_fd; }
    // Only a terminal has an output queue that tcflush can drop; for files and FIFOs the flag
    // stays false.
    void descartaPendentes() { m_descartar = ::isatty(m_fd); }
    // Closes it now; the result of close().
    int fecha() { return ::close(std::exchange(m_fd, -1)); }

private:
    int m_fd;
    bool m_descartar = false;
};

// A FIFO whose reader left raises SIGPIPE on write: the signal is held on this thread while the
// label is written, and one raised meanwhile is taken away, so the write just fails with EPIPE.
class SemSigpipe {
public:
    SemSigpipe()
    {
        sigemptyset(&m_sigpipe);
        sigaddset(&m_sigpipe, SIGPIPE);
        sigset_t pendentes;
        sigpending(&pendentes);
        // Looked up before blocking: a SIGPIPE that was already pending is not ours and must
        // survive the destructor.
        m_jaPendente = sigismember(&pendentes, SIGPIPE) == 1;
        pthread_sigmask(SIG_BLOCK, &m_sigpipe, &m_anterior);
    }
    ~SemSigpipe()
    {
        if (!m_jaPendente) {
            const timespec nada{0, 0};
            // The zero timeout takes a pending signal without waiting. This must precede the
            // mask's restoration, which would otherwise deliver the signal, and its default action
            // ends the process.
            while (sigtimedwait(&m_sigpipe, nullptr, &nada) == SIGPIPE) {
            }
        }
        // Restores the earlier mask rather than unblocking, so a caller that had SIGPIPE blocked
        // keeps it so.
        pthread_sigmask(SIG_SETMASK, &m_anterior, nullptr);
    }
    SemSigpipe(const SemSigpipe &) = delete;
    SemSigpipe &operator=(const SemSigpipe &) = delete;

private:
    sigset_t m_sigpipe;
    sigset_t m_anterior;
    bool m_jaPendente = false;
};

// Bytes written to a serial printer go out as they are: the terminal's output processing (which
// would turn LF into CR LF) is switched off.
void saidaCrua(int fd)
{
    struct termios t;
    if (::tcgetattr(fd, &t) == 0) {
        // Only this flag changes; speed, parity and the other settings stay as configured on the
        // port.
        t.c_oflag &= ~tcflag_t(OPOST);
        ::tcsetattr(fd, TCSANOW, &t);
    }
}

// Waits until a serial port's output has left it, at most until the deadline; the bytes still
// queued then (0: all left).
int naoSaiu(int fd, const QDeadlineTimer &prazo)
{
    int pendentes = 0;
    // The queue is checked again after pauses of at most 10 ms. A failing ioctl ends the loop and
    // counts as nothing queued.
    while (::ioctl(fd, TIOCOUTQ, &pendentes) == 0 && pendentes > 0) {
        if (prazo.hasExpired())
            return pendentes;
        ::poll(nullptr, 0, std::min(restanteMs(prazo), 10));
    }
    return 0;
}

#endif

} // namespace

#ifdef Q_OS_UNIX

void EscreveDispositivo(const QString &caminho, const QByteArray &dados, bool arquivo, const QDeadlineTimer &prazo,
                        int limiteMs)
{
    // O_CREAT is for files only: a missing device must fail, not be replaced by a regular file of
    // that name. O_NOCTTY keeps a serial port from becoming the process's controlling terminal,
    // and O_CLOEXEC keeps child processes from inheriting it.
    const int modo = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | O_TRUNC | (arquivo ? O_CREAT : 0);
    Descritor d(::open(QFile::encodeName(caminho).constData(), modo, 0666));
    if (d.fd() < 0) {
        // Saved at once, because building the messages may change errno.
        const int codigo = errno;
        throw ErroImpressora(falhaAbertura(caminho, arquivo, codigo), textoSistema("open", caminho, codigo),
                             ErroImpressora::Abertura);
    }
    const bool serial = ::isatty(d.fd());
    if (serial)
        saidaCrua(d.fd());
    const SemSigpipe semSigpipe;
    qsizetype enviados = 0;
    while (enviados < dados.size()) {
        const ssize_t n = ::write(d.fd(), dados.constData() + enviados, size_t(dados.size() - enviados));
        if (n > 0) {
            // A write may take only part: when 400 of 1000 bytes are taken, the next one starts at
            // offset 400.
            enviados += n;
            continue;
        }
        // A write that takes nothing without an error is handled as a full device, so it waits and
        // stays bound by the deadline.
        const int codigo = n < 0 ? errno : EAGAIN;
        if (codigo == EINTR)
            continue;
        if (codigo != EAGAIN && codigo != EWOULDBLOCK)
            throw ErroImpressora(falhaEnvio(caminho, enviados, dados.size()), textoSistema("write", caminho, codigo));
        // Checked only after a refused write, so at least one attempt is made and a device that
        // keeps taking data is not cut off.
        if (prazo.hasExpired()) {
            d.descartaPendentes();
            throw ErroImpressora(parouDeReceber(caminho, enviados, dados.size(), limiteMs),
                                 QStringLiteral("write(%1): %2 of %3 bytes taken within %4 ms")
                                     .arg(caminho).arg(enviados).arg(dados.size()).arg(limiteMs));
        }
        // A driver without poll support reports room at once: the short pause keeps the loop
        // from spinning while it has none.
        pollfd espera{d.fd(), POLLOUT, 0};
        // The wait is capped at 50 ms so that the deadline is looked at again. If poll reports an
        // error instead of room, the next write brings the actual code.
        if (::poll(&espera, 1, std::min(restanteMs(prazo), 50)) > 0 && (espera.revents & POLLOUT))
            ::poll(nullptr, 0, 1);
    }
    // Bytes accepted by write may still be queued in the port: with 1000 written and 200 queued,
    // the message says 800 were sent.
    if (const int pendentes = serial ? naoSaiu(d.fd(), prazo) : 0) {
        d.descartaPendentes();
        throw ErroImpressora(parouDeReceber(caminho, enviados - pendentes, dados.size(), limiteMs),
                             QStringLiteral("TIOCOUTQ(%1): %2 bytes still queued after %3 ms")
                                 .arg(caminho).arg(pendentes).arg(limiteMs));
    }
    // Closed here and not in the destructor, which would discard the result; close can report a
    // write that failed late.
    if (d.fecha() != 0) {
        const int codigo = errno;
        throw ErroImpressora(falhaEnvio(caminho, enviados, dados.size()), textoSistema("close", caminho, codigo),
                             ErroImpressora::Fechamento);
    }
}

#else

// Without the POSIX calls the write waits as the system's file layer does.
void EscreveDispositivo(const QString &caminho, const QByteArray &dados, bool arquivo, const QDeadlineTimer &,
                        int)
{
    QFile saida(caminho);
    // ExistingOnly keeps a missing device from being created as a regular file.
    const QIODevice::OpenMode modo = arquivo ? QIODevice::WriteOnly | QIODevice::Truncate
                                             : QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered;
    if (!saida.open(modo))
        throw ErroImpressora(falhaAbertura(caminho, arquivo, 0), saida.errorString(), ErroImpressora::Abertura);
    if (saida.write(dados) != dados.size() || !saida.flush())
        throw ErroImpressora(falhaEnvio(caminho, 0, dados.size()), saida.errorString());
    saida.close();
    // close returns nothing, so the error state is read afterwards.
    if (saida.error() != QFileDevice::NoError)
        throw ErroImpressora(falhaEnvio(caminho, dados.size(), dados.size()), saida.errorString(),
                             ErroImpressora::Fechamento);
}

#endif
