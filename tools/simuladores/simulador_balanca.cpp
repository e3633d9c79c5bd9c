// A scale on a pty, a serial device or TCP, speaking the generic layout or one of the fixed
// models, following a script of stable and unstable weights, with noise, split and glued frames
// and, optionally, one frame per request character.
#include "quadros.h"
#include "roteiro.h"
#include "saida.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTimer>

#include <cstdio>

namespace {

// Plays the script into a Saida. The place in it is kept by m_indice (step), m_feitos (times the
// step has been done) and m_volta (finished passes), which atual reads and avanca moves. Either
// the timer drives it through passo, or request characters drive it through enviaProximoQuadro;
// inicia chooses. The public fields are settings to fill in before inicia.
class Balanca : public QObject {
public:
    // passos must hold at least one step, since atual indexes it without a test. The Saida is kept
    // by reference and must outlive this object.
    Balanca(Saida &saida, Modelo modelo, QList<Passo> passos) : m_saida(saida), m_modelo(modelo), m_passos(std::move(passos))
    {
        // Single shot, because passo starts the timer again with a delay that depends on the step
        // just played.
        m_relogio.setSingleShot(true);
        connect(&m_relogio, &QTimer::timeout, this, &Balanca::passo);
    }

    // Milliseconds from one frame or noise burst to the next.
    int intervalo = 100;
    int repeticoes = 0; // 0: forever
    // Chance, from 0 to 1, that a frame gets random bytes in front.
    double ruido = 0;
    bool dividir = false;
    // Frames and noise bursts collected before a write; 1 sends each at once.
    int juntar = 1;
    int decimaisToledo = 2;
    // The request character. 0 means timer mode, so NUL cannot serve as a request.
    char pedido = 0;
    // Source of noise and cut points; in timer mode the same seed, script and settings repeat the
    // same bytes.
    QRandomGenerator aleatorio;

    void inicia()
    {
        if (pedido) {
            // Each matching byte counts, so two requests arriving in one read bring two frames.
            // Other bytes are ignored.
            m_saida.aoReceber = [this](const QByteArray &dados) {
                for (char c : dados)
                    if (c == pedido)
                        enviaProximoQuadro();
            };
            return;
        }
        // The first passo runs as soon as the event loop does.
        m_relogio.start(0);
    }

private:
    // The next frame of the script, skipping silences and noise (request mode).
    void enviaProximoQuadro()
    {
        // The limit ends the search in an endless script that has no frames, only pauses and
        // noise. Every repetition of a noise step uses up one turn.
        for (int guarda = 0; guarda < 1000; ++guarda) {
            const Passo *p = atual();
            // Once the passes are used up requests get no answer, but the program keeps running:
            // only passo quits.
            if (!p)
                return;
            if (p->tipo == Passo::Quadro) {
                escreveQuadro(*p);
                avanca();
                return;
            }
            avanca();
        }
    }

    // Null once the wanted passes are done; with repeticoes 0 that never happens.
    const Passo *atual() const
    {
        if (repeticoes > 0 && m_volta >= repeticoes)
            return nullptr;
        return &m_passos.at(m_indice);
    }

    // Call only while atual gives a step, as it is dereferenced here. For E0x10 the first nine
    // calls just count, and the tenth moves to the next step; after the last step the script
    // starts over and m_volta grows.
    void avanca()
    {
        if (++m_feitos < atual()->vezes)
            return;
        m_feitos = 0;
        if (++m_indice >= m_passos.size()) {
            m_indice = 0;
            ++m_volta;
        }
    }

    void passo()
    {
        const Passo *p = atual();
        if (!p) {
            // Frames still held for joining go out now. The 200 ms leave the event loop time to
            // send the second half of a split write and whatever the port or socket has buffered.
            descarrega();
            QTimer::singleShot(200, qApp, &QCoreApplication::quit);
            return;
        }
        int espera = intervalo;
        switch (p->tipo) {
        case Passo::Quadro:
            escreveQuadro(*p);
            break;
        case Passo::Ruido:
            escreve(bytesAleatorios());
            break;
        case Passo::Pausa:
            // Held frames must leave before the silence starts, or they would come out after it.
            descarrega();
            espera = p->milissegundos;
            break;
        }
        // p is not used past this point; espera already holds the delay of the step just played.
        avanca();
        m_relogio.start(espera);
    }

    QByteArray bytesAleatorios()
    {
        // bounded(8) gives 0 to 7, so the burst has 1 to 8 bytes.
        QByteArray b(1 + int(aleatorio.bounded(8)), '\0');
        for (char &c : b)
            c = char(aleatorio.bounded(256));
        return b;
    }

    void escreveQuadro(const Passo &p)
    {
        QByteArray dados;
        // generateDouble stays below 1, so a ruido of 1 hits every frame. Testing for 0 first
        // draws no number when noise is off. The noise shares the frame's buffer and does not
        // count separately for juntar.
        if (ruido > 0 && aleatorio.generateDouble() < ruido)
            dados += bytesAleatorios();
        dados += Quadro(m_modelo, p.gramas, p.estavel, p.legivel, decimaisToledo);
        escreve(dados);
    }

    void escreve(const QByteArray &dados)
    {
        m_junto += dados;
        // With juntar at 3, two calls only store their bytes and the third sends all of them in
        // one write.
        if (++m_quantosJuntos < juntar)
            return;
        descarrega();
    }

    void descarrega()
    {
        if (m_junto.isEmpty())
            return;
        const QByteArray dados = m_junto;
        // Buffer and count are reset together, so the next group starts from zero.
        m_junto.clear();
        m_quantosJuntos = 0;
        // A single byte cannot be cut into two parts that both hold something.
        if (!dividir || dados.size() < 2) {
            m_saida.escreve(dados);
            return;
        }
        // For 10 bytes bounded(9) gives 0 to 8, so the cut falls after byte 1 to 9 and neither
        // part is empty. Joined frames are cut once as a block, not one by one.
        const qsizetype corte = 1 + qsizetype(aleatorio.bounded(int(dados.size() - 1)));
        m_saida.escreve(dados.left(corte));
        // The lambda owns a copy of the rest, as dados is gone when the timer fires. With this as
        // context, the call is dropped if the object dies first.
        QTimer::singleShot(3, this, [this, resto = dados.mid(corte)] { m_saida.escreve(resto); });
    }

    Saida &m_saida;
    Modelo m_modelo;
    QList<Passo> m_passos;
    QTimer m_relogio;
    qsizetype m_indice = 0;
    int m_feitos = 0;
    int m_volta = 0;
    QByteArray m_junto;
    int m_quantosJuntos = 0;
};

} // namespace

// Exit codes: 2 for bad arguments or script, 1 for an output that cannot be opened.
int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("simulador-balanca"));
    QCommandLineParser linha;
    linha.setApplicationDescription(QStringLiteral(
        "Simulated weighing scale. Script steps: E<kg>[x<n>] stable, I<kg>[x<n>] unstable (kg may "
        "be below zero: E-0.5), ?E / ?I frame without a readable weight, R[<n>] random bytes, P<ms> silence."));
    linha.addHelpOption();
    linha.addOptions({
        {QStringLiteral("pty"), QStringLiteral("Create a pty and link its serial end here."), QStringLiteral("link")},
        {QStringLiteral("dispositivo"), QStringLiteral("Write to this serial device."), QStringLiteral("path")},
        {QStringLiteral("tcp"), QStringLiteral("Listen on this TCP port (0: any; the port is printed)."), QStringLiteral("port")},
        {QStringLiteral("endereco"), QStringLiteral("Address to listen on (default 127.0.0.1)."), QStringLiteral("address"), QStringLiteral("127.0.0.1")},
        {QStringLiteral("modelo"), QStringLiteral("generico, toledo, lider or digitron (default generico)."), QStringLiteral("model"), QStringLiteral("generico")},
        {QStringLiteral("roteiro"), QStringLiteral("The script (default: two weighing cycles)."), QStringLiteral("script")},
        {QStringLiteral("arquivo-roteiro"), QStringLiteral("Read the script from a file."), QStringLiteral("file")},
        {QStringLiteral("intervalo"), QStringLiteral("Milliseconds between frames (default 100)."), QStringLiteral("ms"), QStringLiteral("100")},
        {QStringLiteral("repetir"), QStringLiteral("Passes over the script, then exit (default 0: forever)."), QStringLiteral("n"), QStringLiteral("0")},
        {QStringLiteral("ruido"), QStringLiteral("Chance (0 to 1) of random bytes before a frame."), QStringLiteral("p"), QStringLiteral("0")},
        {QStringLiteral("dividir"), QStringLiteral("Write every frame in two parts, 3 ms apart.")},
        {QStringLiteral("juntar"), QStringLiteral("Write this many frames in one go (default 1)."), QStringLiteral("n"), QStringLiteral("1")},
        {QStringLiteral("pedido"), QStringLiteral("Send one frame per request character received (e.g. \\x05)."), QStringLiteral("char")},
        {QStringLiteral("decimais-toledo"), QStringLiteral("Decimals of the TOLEDO weight field (default 2)."), QStringLiteral("n"), QStringLiteral("2")},
        {QStringLiteral("semente"), QStringLiteral("Seed of the random noise."), QStringLiteral("n"), QStringLiteral("1")},
        {QStringLiteral("parametros"), QStringLiteral("Print the station parameters that read this model and exit.")},
    });
    linha.process(app);

    Modelo modelo;
    if (!ModeloDeTexto(linha.value(QStringLiteral("modelo")), modelo)) {
        std::fprintf(stderr, "unknown model: %s\n", qPrintable(linha.value(QStringLiteral("modelo"))));
        return 2;
    }
    // Answered before an output is required, so --parametros works without --pty, --dispositivo or
    // --tcp.
    if (linha.isSet(QStringLiteral("parametros"))) {
        std::printf("%s\n", qPrintable(ParametrosDoModelo(modelo)));
        return 0;
    }
    QString textoRoteiro = linha.isSet(QStringLiteral("roteiro")) ? linha.value(QStringLiteral("roteiro")) : RoteiroPadrao();
    // Read after --roteiro, so the file wins when both are given.
    if (linha.isSet(QStringLiteral("arquivo-roteiro"))) {
        QFile arquivo(linha.value(QStringLiteral("arquivo-roteiro")));
        if (!arquivo.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(arquivo.fileName()));
            return 2;
        }
        textoRoteiro = QString::fromUtf8(arquivo.readAll());
    }
    QList<Passo> passos;
    QString erro;
    if (!LeRoteiro(textoRoteiro, passos, erro)) {
        std::fprintf(stderr, "bad script step: %s\n", qPrintable(erro));
        return 2;
    }

    // Declared before balanca, and so destroyed after it, because balanca holds a reference.
    Saida saida;
    bool aberta;
    QString onde;
    if (linha.isSet(QStringLiteral("pty"))) {
        aberta = saida.abrePty(linha.value(QStringLiteral("pty")));
        onde = linha.value(QStringLiteral("pty"));
    } else if (linha.isSet(QStringLiteral("dispositivo"))) {
        aberta = saida.abreDispositivo(linha.value(QStringLiteral("dispositivo")));
        onde = linha.value(QStringLiteral("dispositivo"));
    } else if (linha.isSet(QStringLiteral("tcp"))) {
        aberta = saida.abreTcp(linha.value(QStringLiteral("endereco")), quint16(linha.value(QStringLiteral("tcp")).toUInt()));
        // Asked after the opening, so that port 0 shows the port the system chose.
        onde = QStringLiteral("tcp %1").arg(saida.portaTcp());
    } else {
        std::fprintf(stderr, "say where: --pty, --dispositivo or --tcp\n");
        return 2;
    }
    if (!aberta) {
        std::fprintf(stderr, "cannot open %s: %s\n", qPrintable(onde), qPrintable(saida.erro()));
        return 1;
    }
    if (linha.isSet(QStringLiteral("tcp")))
        std::printf("porta %u\n", unsigned(saida.portaTcp()));
    std::printf("simulador-balanca: %s em %s\n", qPrintable(linha.value(QStringLiteral("modelo"))), qPrintable(onde));
    // Into a pipe stdout is buffered in blocks; without the flush a program waiting for the port
    // would not see it yet.
    std::fflush(stdout);

    Balanca balanca(saida, modelo, passos);
    // Text that is no number reads as 0, and the limits then apply: juntar becomes 1, repetir 0
    // means forever.
    balanca.intervalo = qMax(0, linha.value(QStringLiteral("intervalo")).toInt());
    balanca.repeticoes = qMax(0, linha.value(QStringLiteral("repetir")).toInt());
    balanca.ruido = qBound(0.0, linha.value(QStringLiteral("ruido")).toDouble(), 1.0);
    balanca.dividir = linha.isSet(QStringLiteral("dividir"));
    balanca.juntar = qMax(1, linha.value(QStringLiteral("juntar")).toInt());
    balanca.decimaisToledo = qBound(0, linha.value(QStringLiteral("decimais-toledo")).toInt(), 3);
    balanca.aleatorio.seed(linha.value(QStringLiteral("semente")).toUInt());
    if (linha.isSet(QStringLiteral("pedido"))) {
        // Only the first byte counts; an empty text falls back to 0x05.
        const QByteArray c = DecodificaEscapes(linha.value(QStringLiteral("pedido")));
        balanca.pedido = c.isEmpty() ? '\x05' : c.at(0);
    }
    // Must come after the settings, since it looks at pedido to choose the mode.
    balanca.inicia();
    return app.exec();
}
