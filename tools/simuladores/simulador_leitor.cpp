// A serial barcode reader on a pty or a serial device: sends the given codes (between a start
// and a stop string, optionally with NUL characters among them), and every line written to
// its input (a file, a FIFO or "-" for the terminal) as a new code.
#include "saida.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// Wraps each code in the start and stop strings and writes it in one call. Both sources of codes
// in main, the timer and the input lines, end in envia. The Saida is held by reference and must
// outlive it.
class Leitor : public QObject {
public:
    explicit Leitor(Saida &saida) : m_saida(saida) {}

    QByteArray inicio;
    QByteArray fim;
    bool nulos = false;

    void envia(const QByteArray &codigo)
    {
        QByteArray corpo = codigo;
        if (nulos) {
            // A NUL between the characters, as some readers send after a power glitch.
            QByteArray comNulos;
            // "AB" becomes A, NUL, B, NUL: the last character gets one too, while inicio and fim
            // stay without.
            for (char c : std::as_const(corpo))
                comNulos += QByteArray(1, c) + '\0';
            corpo = comNulos;
        }
        m_saida.escreve(inicio + corpo + fim);
    }

private:
    Saida &m_saida;
};

} // namespace

// Codes come from --codigos on a timer, from --entrada as lines arrive, or from both at once, all
// within the one event loop. The handlers capture locals of main by reference, which holds because
// app.exec returns before those go away.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("simulador-leitor"));
    QCommandLineParser linha;
    linha.setApplicationDescription(QStringLiteral("Simulated serial barcode reader."));
    linha.addHelpOption();
    linha.addOptions({
        {QStringLiteral("pty"), QStringLiteral("Create a pty and link its serial end here."), QStringLiteral("link")},
        {QStringLiteral("dispositivo"), QStringLiteral("Write to this serial device."), QStringLiteral("path")},
        {QStringLiteral("inicio"), QStringLiteral("Start string (escapes \\r \\n \\xNN)."), QStringLiteral("text")},
        {QStringLiteral("fim"), QStringLiteral("Stop string (default \\r\\n)."), QStringLiteral("text"), QStringLiteral("\\r\\n")},
        {QStringLiteral("codigos"), QStringLiteral("Codes to send, separated by commas."), QStringLiteral("codes")},
        {QStringLiteral("intervalo"), QStringLiteral("Milliseconds between codes (default 1000)."), QStringLiteral("ms"), QStringLiteral("1000")},
        {QStringLiteral("repetir"), QStringLiteral("Passes over the codes (default 1; 0: forever)."), QStringLiteral("n"), QStringLiteral("1")},
        {QStringLiteral("nulos"), QStringLiteral("Put a NUL character after each character of a code.")},
        {QStringLiteral("entrada"), QStringLiteral("Send each line read from this file or FIFO (\"-\": standard input)."), QStringLiteral("file")},
    });
    linha.process(app);

    Saida saida;
    bool aberta = false;
    QString onde;
    if (linha.isSet(QStringLiteral("pty"))) {
        onde = linha.value(QStringLiteral("pty"));
        aberta = saida.abrePty(onde);
    } else if (linha.isSet(QStringLiteral("dispositivo"))) {
        onde = linha.value(QStringLiteral("dispositivo"));
        aberta = saida.abreDispositivo(onde);
    } else {
        std::fprintf(stderr, "say where: --pty or --dispositivo\n");
        return 2;
    }
    if (!aberta) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(onde), qPrintable(saida.erro()));
        return 1;
    }
    std::printf("simulador-leitor: em %s\n", qPrintable(onde));
    std::fflush(stdout);

    Leitor leitor(saida);
    leitor.inicio = DecodificaEscapes(linha.value(QStringLiteral("inicio")));
    // The default is the escaped text, so it goes through the same decoding as a given one.
    leitor.fim = DecodificaEscapes(linha.value(QStringLiteral("fim")));
    leitor.nulos = linha.isSet(QStringLiteral("nulos"));

    // Empty parts are skipped: "A,,B" gives two codes, and a missing option gives an empty list.
    const QStringList codigos = linha.value(QStringLiteral("codigos")).split(u',', Qt::SkipEmptyParts);
    const int repetir = qMax(0, linha.value(QStringLiteral("repetir")).toInt());
    const bool temEntrada = linha.isSet(QStringLiteral("entrada"));
    QTimer relogio;
    qsizetype indice = 0;
    int volta = 0;
    QObject::connect(&relogio, &QTimer::timeout, &app, [&] {
        // The empty list is tested first because at(indice) needs an element. With two codes and
        // one pass, ticks one and two send and the third ends the run.
        if (codigos.isEmpty() || (repetir > 0 && volta >= repetir)) {
            relogio.stop();
            // With --entrada the program stays up for further lines. Otherwise 200 ms are left for
            // buffered bytes to go out.
            if (!temEntrada)
                QTimer::singleShot(200, &app, &QCoreApplication::quit);
            return;
        }
        leitor.envia(codigos.at(indice).trimmed().toLatin1());
        if (++indice >= codigos.size()) {
            indice = 0;
            ++volta;
        }
    });
    // The first code leaves one full interval after the start. The minimum of 1 ms keeps a zero
    // interval from firing without pause.
    relogio.start(qMax(1, linha.value(QStringLiteral("intervalo")).toInt()));

#ifdef Q_OS_UNIX
    // Holds the start of a line whose end has not been read yet; it lives out here to last from
    // one read to the next.
    QByteArray pendente;
    std::unique_ptr<QSocketNotifier> notificador;
    if (temEntrada) {
        const QString caminho = linha.value(QStringLiteral("entrada"));
        // A FIFO opened for writing too never reports its end when a writer goes away.
        const int fd = caminho == QLatin1String("-") ? STDIN_FILENO
                                                     : ::open(QFile::encodeName(caminho).constData(), O_RDWR | O_NONBLOCK);
        if (fd < 0) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(caminho));
            return 1;
        }
        notificador = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        // fd is captured by value, as it belongs to this block and is gone when the handler runs.
        QObject::connect(notificador.get(), &QSocketNotifier::activated, &app, [&, fd] {
            char buffer[512];
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n <= 0) {
                // At the end of the input the descriptor stays readable, so the notifier would
                // keep firing. The program itself runs on.
                notificador->setEnabled(false);
                return;
            }
            pendente += QByteArray(buffer, int(n));
            qsizetype fimLinha;
            // One read may bring several lines or part of one: "A1\nB2\nC" sends A1 and B2 and
            // keeps C until its line break comes.
            while ((fimLinha = pendente.indexOf('\n')) >= 0) {
                // Trimming also takes the CR of a CRLF ending, so it does not become part of the
                // code.
                const QByteArray codigo = pendente.left(fimLinha).trimmed();
                pendente.remove(0, fimLinha + 1);
                // Blank lines send nothing, not even the start and stop strings.
                if (!codigo.isEmpty())
                    leitor.envia(codigo);
            }
        });
    }
#else
    if (temEntrada) {
        std::fprintf(stderr, "--entrada needs a Unix system\n");
        return 2;
    }
#endif
    return app.exec();
}
