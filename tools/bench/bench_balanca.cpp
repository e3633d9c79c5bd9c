// Scale decoding figures: the splitter's time on a megabyte of hostile bytes, decoded frames per
// second for the splitter, the generic decoder and each station routine, and the latency from
// the last byte of a frame written on a pty to the weight shown by the station (through
// QSerialPort, the splitter and the routine's timer).
//   bench-balanca [frames per routine, default 2000000] [latency samples, default 2000]
#include "devices/comdatapacket.h"
#include "devices/estacaobalanca.h"
#include "devices/leiturabalanca.h"
#include "devices/rotinasdispositivos.h"
#include "devices/tbalanca.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSerialPort>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#ifdef Q_OS_UNIX
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

// A bare station for the reading routines: tares are default Peso values, weighing is automatic,
// and calls with nothing to measure do nothing. It keeps the count of displays, the last text
// shown and a hook for latencia. clicaConfirma clears Nova_Pesagem, which the loops in vazao set
// again every 64 frames.
class Estacao : public EstacaoBalanca {
public:
    Peso taraCarretilha() const override { return {}; }
    Peso taraGancheira() const override { return {}; }
    Peso taraBalancim() const override { return {}; }
    QString textoTara() const override { return QStringLiteral("-0.000"); }
    void mostraPesos(const QString &b, const QString &, const QColor &) override
    {
        ++exibicoes;
        ultimoBruto = b;
        if (aoMostrar)
            aoMostrar();
    }
    void mostraPesoConfirmar(const QString &) override {}
    void habilitaConfirma(bool) override {}
    void clicaConfirma() override { Nova_Pesagem = false; }
    void confirmaPorPacote() override {}
    bool pesagemAutomatica() const override { return true; }
    bool leituraManual() const override { return false; }
    void marcaLeituraManual(bool) override {}
    bool pesagemManual() const override { return false; }
    int formaEntrada() const override { return 0; }
    bool mensagemVisivel() const override { return false; }
    Peso pesoPesagemAtual() const override { return {}; }
    void mostraBalancaConectada(bool) override {}

    quint64 exibicoes = 0;
    QString ultimoBruto;
    std::function<void()> aoMostrar;
};

QString generico(int i)
{
    return QStringLiteral("\x02%1%2kg\r\n").arg(i % 4 ? u'E' : u'I').arg(10000 + i % 977, 7, 10, QLatin1Char('0'));
}

void mede(const char *nome, quint64 quadros, const std::function<void(quint64)> &corpo)
{
    QElapsedTimer relogio;
    relogio.start();
    // corpo gets the frame index so that it can pick prepared data. The figure includes the call
    // through std::function: 2000000 frames in 0.5 s print as 4000000 frames/s.
    for (quint64 i = 0; i < quadros; ++i)
        corpo(i);
    const double segundos = double(relogio.nsecsElapsed()) / 1e9;
    std::printf("%-34s %12.0f frames/s  (%llu frames, %.3f s)\n", nome, double(quadros) / segundos,
                static_cast<unsigned long long>(quadros), segundos);
}

TParametrizacaoPeriferico parametros()
{
    // These settings describe the frames of generico, with positions counted from 1: STX is 1, the
    // stability flag 2, and seven weight digits start at 3. Three decimals turn 0010001 into
    // 10.001. A change in either function needs the other to follow.
    TParametrizacaoPeriferico p;
    p.TipoRotinaBalanca = QStringLiteral("G");
    p.PosicoesInicioEstab = 2;
    p.CaracterEstab = QStringLiteral("E");
    p.PosicoesInicioPeso = 3;
    p.TamanhoString = 7;
    p.NumeroDecimais = 3;
    p.UtilizaEstabilizacaoBalanca = 1;
    return p;
}

void vazao(quint64 n)
{
    // Frames are built before the clock starts, as text and as bytes, so that building them is not
    // timed. The count is 1024, a power of two, so that i & 1023 cycles through them.
    std::vector<QString> gen;
    std::vector<QByteArray> genBytes;
    for (int i = 0; i < 1024; ++i) {
        gen.push_back(generico(i));
        genBytes.push_back(gen.back().toLatin1());
    }

    {
        TComDataPacket p;
        p.setStringInicio(QStringLiteral("\x02"));
        p.setStringFim(QStringLiteral("\n"));
        p.setIncluiDelimitadores(true);
        quint64 saidas = 0;
        QObject::connect(&p, &TComDataPacket::pacote, [&saidas](const QString &) { ++saidas; });
        mede("splitter, one frame per read", n, [&](quint64 i) { p.recebe(genBytes[i & 1023]); });
        QByteArray bloco;
        for (int i = 0; i < 64; ++i)
            bloco += genBytes[i];
        // mede still counts single frames: the block goes in on every 64th call and the other 63
        // do nothing, so 2000000 frames are 31250 reads.
        mede("splitter, 64 frames per read", n, [&](quint64 i) {
            if (i % 64 == 0)
                p.recebe(bloco);
        });
        if (saidas == 0)
            std::printf("(no packets)\n");
    }

    {
        TBalanca b;
        ConfiguraObjBalanca(b, parametros());
        mede("TBalanca::processarString", n, [&](quint64 i) { b.processarString(gen[i & 1023]); });
    }

    Estacao e;
    e.Pesando = true;
    TLeituraBalanca l(e);
    l.setParametros(parametros());
    ConfiguraObjBalanca(l.objBalanca, parametros());
    mede("LeituraGenerica", n, [&](quint64 i) {
        if ((i & 63) == 0)
            e.Nova_Pesagem = true;
        l.LeituraGenerica(gen[i & 1023]);
    });

    struct Fixa {
        const char *nome;
        TLayoutBalancaFixa layout;
        std::vector<QString> quadros;
    };
    std::vector<Fixa> fixas(3);
    fixas[0].nome = "LeituraFixa TOLEDO";
    fixas[0].layout.balanca = QStringLiteral("TOLEDO");
    fixas[0].layout.Inicio_String = 2;
    fixas[0].layout.Fim_String = 13;
    fixas[0].layout.Caracter_Estab = QStringLiteral("0");
    fixas[1].nome = "LeituraFixa LIDER";
    fixas[1].layout.balanca = QStringLiteral("LIDER");
    fixas[1].layout.Inicio_String = 2;
    fixas[1].layout.Fim_String = 3;
    fixas[1].layout.Caracter_Estab = QStringLiteral("E");
    fixas[1].layout.NumeroDecimais = 0;
    fixas[2].nome = "LeituraFixa DIGITRON";
    fixas[2].layout.balanca = QStringLiteral("DIGITRON");
    fixas[2].layout.Fim_String = 13;
    fixas[2].layout.POSICOES_ESTAB = 1;
    fixas[2].layout.POSICOES_PESO = 2;
    fixas[2].layout.TAMANHO_STRING = 6;
    fixas[2].layout.Caracter_Estab = QStringLiteral("E");
    fixas[2].layout.NumeroDecimais = 3;
    for (int i = 0; i < 1024; ++i) {
        const bool estavel = i % 4 != 0;
        const int g = 10000 + i % 977;
        // The literal is split after the STX escape because a hex escape takes in any hex digits
        // that follow it, here the 1.
        fixas[0].quadros.push_back(QStringLiteral("\x02" "1%1" "000%2000000\r").arg(estavel ? u'0' : u'8').arg(g / 10, 4, 10, QLatin1Char('0')));
        // For i = 1 the weight 10001 is written with its own comma: three spaces, 10, comma, 001,
        // then E and ETX. The layout accordingly sets no decimals.
        fixas[1].quadros.push_back(QStringLiteral("\x02%1,%2%3\x03").arg(g / 1000, 5).arg(g % 1000, 3, 10, QLatin1Char('0')).arg(estavel ? u'E' : u'I'));
        // For i = 1 this gives E010001 and CR: the flag at position 1, six digits from position 2,
        // three decimals.
        fixas[2].quadros.push_back(QStringLiteral("%1%2\r").arg(estavel ? u'E' : u'I').arg(g, 6, 10, QLatin1Char('0')));
    }
    for (Fixa &f : fixas) {
        l.setLayoutFixa(f.layout);
        mede(f.nome, n, [&](quint64 i) {
            if ((i & 63) == 0)
                e.Nova_Pesagem = true;
            l.LeituraFixa(f.quadros[i & 1023]);
        });
    }
}

// The splitter against a megabyte of hostile bytes: start characters that never end, cut into
// reads of several sizes, and start characters among noise. The work must stay linear.
void hostil()
{
    const int mega = 1 << 20;
    QByteArray misturado(mega, 'x');
    for (int i = 0; i < mega; i += 3)
        misturado[i] = '\x02';
    struct Caso {
        const char *nome;
        QByteArray bytes;
        int leitura;
    };
    // The end string set below is CR, which none of these inputs contains, so no frame is ever
    // completed and the splitter meets open starts only.
    const Caso casos[] = {
        {"1 MB of STX, one read", QByteArray(mega, '\x02'), mega},
        {"1 MB of STX, 64 KB reads", QByteArray(mega, '\x02'), 65536},
        {"1 MB of STX, 1 KB reads", QByteArray(mega, '\x02'), 1024},
        {"1 MB of STX among noise, 4 KB reads", misturado, 4096},
    };
    for (const Caso &c : casos) {
        double melhor = 1e9;
        quint64 examinados = 0;
        for (int vez = 0; vez < 5; ++vez) {
            // Each run gets a new splitter, so no bytes left from the run before weigh on the
            // time.
            TComDataPacket p;
            p.setStringInicio(QStringLiteral("\x02"));
            p.setStringFim(QStringLiteral("\r"));
            p.setIncluiDelimitadores(true);
            QElapsedTimer relogio;
            relogio.start();
            for (qsizetype i = 0; i < c.bytes.size(); i += c.leitura)
                p.recebe(QByteArrayView(c.bytes).sliced(i, qMin<qsizetype>(c.leitura, c.bytes.size() - i)));
            melhor = std::min(melhor, double(relogio.nsecsElapsed()) / 1e6);
            examinados = p.bytesExaminados();
        }
        // The ratio shows linear work without relying on the clock: examining 2097152 bytes for
        // 1048576 received prints 2.00, and rescanning old bytes on each read would drive it up as
        // reads get smaller.
        std::printf("splitter, %-36s %8.3f ms  (%.2f bytes examined per byte, best of 5)\n", c.nome, melhor,
                    double(examinados) / double(c.bytes.size()));
    }
}

struct Estatistica {
    std::vector<qint64> ns;
    void imprime(const char *nome)
    {
        if (ns.empty()) {
            std::printf("%-34s no samples\n", nome);
            return;
        }
        // Sorted in place, so percentiles are indexes: of 2000 samples, entry 1000 is the median
        // and entry 1980 the p99.
        std::sort(ns.begin(), ns.end());
        const auto ms = [](qint64 v) { return double(v) / 1e6; };
        std::printf("%-34s median %.3f ms, p99 %.3f ms, max %.3f ms (%zu frames)\n", nome, ms(ns[ns.size() / 2]),
                    ms(ns[std::min(ns.size() - 1, ns.size() * 99 / 100)]), ms(ns.back()), ns.size());
    }
};

#ifdef Q_OS_UNIX
// A pty made here: frames are written on its master side, the station reads its serial side.
struct Pty {
    int mestre = -1;
    QString escravo;
    Pty()
    {
        // O_NOCTTY keeps the pty from becoming the program's controlling terminal. If a step
        // fails, escravo stays empty, which latencia checks; the destructor closes the master side
        // whenever it was opened.
        mestre = posix_openpt(O_RDWR | O_NOCTTY);
        if (mestre < 0 || grantpt(mestre) != 0 || unlockpt(mestre) != 0)
            return;
        escravo = QString::fromLocal8Bit(ptsname(mestre));
    }
    ~Pty()
    {
        if (mestre >= 0)
            ::close(mestre);
    }
};

// The kernel's own pty delay on this machine, without the program: one byte written on the
// master side, waited for with poll() on the serial side.
void linhaDeBase(int amostras)
{
    Pty pty;
    const int fd = ::open(QFile::encodeName(pty.escravo).constData(), O_RDWR | O_NOCTTY);
    if (fd < 0)
        return;
    termios t{};
    tcgetattr(fd, &t);
    // In its default mode a terminal holds input back until a line ends, so poll would not wake
    // for a single byte.
    cfmakeraw(&t);
    tcsetattr(fd, TCSANOW, &t);
    Estatistica base;
    QElapsedTimer relogio;
    char buffer[64];
    for (int i = 0; i < amostras; ++i) {
        relogio.start();
        if (::write(pty.mestre, "x", 1) != 1)
            break;
        pollfd espera{fd, POLLIN, 0};
        ::poll(&espera, 1, 1000);
        if (::read(fd, buffer, sizeof buffer) <= 0)
            break;
        base.ns.push_back(relogio.nsecsElapsed());
        QThread::usleep(1000);
    }
    ::close(fd);
    base.imprime("pty alone (kernel, no program)");
}

// Runs one frame at a time: envia writes it, and the station's hook records the times when the
// expected weight appears and schedules the next envia. The result becomes the program's exit
// code, 1 when no sample was taken.
int latencia(int amostras)
{
    Pty pty;
    if (pty.escravo.isEmpty()) {
        std::printf("pty latency: no pty available\n");
        return 1;
    }
    QSerialPort porta;
    porta.setPortName(pty.escravo);
    if (!porta.open(QIODevice::ReadWrite)) {
        std::printf("pty latency: cannot open %s\n", qPrintable(pty.escravo));
        return 1;
    }
    Estacao e;
    e.Pesando = true;
    TLeituraBalanca l(e);
    l.setParametros(parametros());
    ConfiguraObjBalanca(l.objBalanca, parametros());
    TComDataPacket pacote;
    pacote.setStringInicio(QStringLiteral("\x02"));
    pacote.setStringFim(QStringLiteral("\n"));
    pacote.setIncluiDelimitadores(true);
    // Stamped before the splitter reads: the time spent in the program alone.
    QElapsedTimer chegada;
    // Qt calls slots in connection order, so this one has to be connected before setPorta. Only
    // the first readyRead after envia invalidates chegada is stamped.
    QObject::connect(&porta, &QIODevice::readyRead, &porta, [&chegada] {
        if (!chegada.isValid())
            chegada.start();
    });
    pacote.setPorta(&porta);
    QObject::connect(&pacote, &TComDataPacket::pacote, &l, &TLeituraBalanca::ComDataPacketBalancaPacket);

    Estatistica total, programa;
    QElapsedTimer relogio;
    int enviado = 0;
    QString esperado;
    const auto envia = [&] {
        if (enviado >= amostras) {
            qApp->quit();
            return;
        }
        const QString q = generico(enviado++);
        // q.mid(2, 7) takes the seven digits behind STX and the flag: frame 1 gives 10001 grams.
        // Neighbouring frames always differ in weight, so a display of the previous one cannot
        // pass for this.
        esperado = TextoPeso(Peso::deGramas(q.mid(2, 7).toLongLong()));
        const QByteArray bytes = q.toLatin1();
        // All but the last byte first; the time runs from the last one.
        if (::write(pty.mestre, bytes.constData(), size_t(bytes.size() - 1)) < 0)
            return;
        QThread::usleep(300);
        porta.readAll();
        pacote.recebe(bytes.left(bytes.size() - 1));
        chegada.invalidate();
        relogio.start();
        if (::write(pty.mestre, bytes.constData() + bytes.size() - 1, 1) < 0)
            return;
    };
    e.aoMostrar = [&] {
        if (e.ultimoBruto != esperado)
            return;
        total.ns.push_back(relogio.nsecsElapsed());
        if (chegada.isValid())
            programa.ns.push_back(chegada.nsecsElapsed());
        // Goes back through the event loop, so that the routine showing the weight returns before
        // the next frame is sent.
        QTimer::singleShot(1, envia);
    };
    QTimer::singleShot(50, envia);
    QTimer guarda;
    guarda.setSingleShot(true);
    // A frame is sent only after the one before was shown, so a lost one would keep exec waiting
    // forever; after two minutes the samples so far are printed.
    QObject::connect(&guarda, &QTimer::timeout, qApp, &QCoreApplication::quit);
    guarda.start(120000);
    qApp->exec();
    total.imprime("pty-to-weight (last byte to shown)");
    programa.imprime("  of which in the program");
    linhaDeBase(amostras);
    return total.ns.empty() ? 1 : 0;
}
#else
// Returns 0 so that the lack of ptys does not count as a failed run.
int latencia(int)
{
    std::printf("pty latency: ptys exist on Unix only\n");
    return 0;
}
#endif

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // Text that is not a number converts to 0, and 0 falls back to the default further down.
    const quint64 quadros = argc > 1 ? QByteArray(argv[1]).toULongLong() : 2000000;
    const int amostras = argc > 2 ? QByteArray(argv[2]).toInt() : 2000;
    hostil();
    vazao(quadros > 0 ? quadros : 2000000);
    return latencia(amostras > 0 ? amostras : 2000);
}
