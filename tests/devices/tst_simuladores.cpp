// The device simulators against the device layer: each scale model over TCP and the generic
// layout over a pty (with noise, split and glued frames) reach the station as the weights of
// their scripts (a stable reading below zero makes the next piece a new one); the reader
// simulator's codes arrive clean of NUL characters.
#include "estacaoteste.h"

#include "devices/comdatapacket.h"
#include "devices/leiturabalanca.h"

#include <QProcess>
#include <QSerialPort>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Pairs a simulator model name with the character codes that frame its strings. A code of 0 means
// the model has no such delimiter, which configura turns into an empty string. The same two codes
// are copied into the layout, so packet splitter and decoder agree on where a frame starts and
// ends.
struct Modelo {
    QString nome;
    int inicio = 0;
    int fim = 0;
    TLayoutBalancaFixa layout;
};

// Gives the settings of the model named on the simulator's command line. A name that matches none
// of the three fixed layouts falls into the last branch and gets STX (2) and LF (10), which is the
// framing of "generico". The delimiters are copied to the layout at the end, after the branch has
// set them.
Modelo modelo(const QString &nome)
{
    Modelo m;
    m.nome = nome;
    m.layout.balanca = nome.toUpper();
    if (nome == QLatin1String("toledo")) {
        m.inicio = 2;
        m.fim = 13;
        m.layout.Caracter_Estab = QStringLiteral("0");
        m.layout.NumeroDecimais = 2;
    } else if (nome == QLatin1String("lider")) {
        m.inicio = 2;
        m.fim = 3;
        m.layout.Caracter_Estab = QStringLiteral("E");
        m.layout.NumeroDecimais = 0;
    } else if (nome == QLatin1String("digitron")) {
        // inicio stays 0 here: this model's frames have an end character, CR, and no start
        // character.
        m.fim = 13;
        m.layout.POSICOES_ESTAB = 1;
        m.layout.POSICOES_PESO = 2;
        m.layout.TAMANHO_STRING = 6;
        m.layout.Caracter_Estab = QStringLiteral("E");
        m.layout.NumeroDecimais = 3;
    } else {
        m.inicio = 2;
        m.fim = 10;
    }
    m.layout.Inicio_String = m.inicio;
    m.layout.Fim_String = m.fim;
    return m;
}

// Chooses the routine by name: "generico" decodes with type G, the other models with type F and
// the layout given to setLayoutFixa. The positions count from 1 and include the start character.
// In STX E0004200kg CR LF, position 2 is the stability letter and positions 3 to 9 are "0004200",
// which with 3 decimals is 4.200 kg.
TParametrizacaoPeriferico parametros(const Modelo &m)
{
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.TipoRotinaBalanca = m.nome == QLatin1String("generico") ? QStringLiteral("G") : QStringLiteral("F");
    p.CaracterInicio = m.inicio;
    p.CaracterFim = m.fim;
    p.PosicoesInicioEstab = 2;
    p.CaracterEstab = QStringLiteral("E");
    p.PosicoesInicioPeso = 3;
    p.TamanhoString = 7;
    p.NumeroDecimais = 3;
    p.UtilizaEstabilizacaoBalanca = 1;
    return p;
}

// A code of 0 must become an empty string, since QChar(0) would ask for a NUL as delimiter. The
// delimiters stay in the packet because the positions set in parametros count the start character
// as position 1.
void configura(TComDataPacket &pacote, const TParametrizacaoPeriferico &p)
{
    pacote.setStringInicio(p.CaracterInicio ? QString(QChar(p.CaracterInicio)) : QString());
    pacote.setStringFim(p.CaracterFim ? QString(QChar(p.CaracterFim)) : QString());
    pacote.setIncluiDelimitadores(true);
}

QStringList textos(const QList<Peso> &pesos)
{
    QStringList t;
    for (const Peso &p : pesos)
        t << p.texto(3);
    return t;
}

} // namespace

class TstSimuladores : public QObject {
    Q_OBJECT
private slots:
    void balancaTcp_data();
    void balancaTcp();
    void balancaPty_data();
    void balancaPty();
    void balancaSobPedido();
    void leitorPty();
};

void TstSimuladores::balancaTcp_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QStringList>("opcoes");
    QTest::newRow("generic") << "generico" << QStringList{};
    QTest::newRow("toledo") << "toledo" << QStringList{};
    QTest::newRow("lider") << "lider" << QStringList{};
    QTest::newRow("digitron") << "digitron" << QStringList{};
    QTest::newRow("toledo split") << "toledo" << QStringList{QStringLiteral("--dividir")};
    QTest::newRow("lider glued") << "lider" << QStringList{QStringLiteral("--juntar"), QStringLiteral("2")};
}

void TstSimuladores::balancaTcp()
{
    QFETCH(QString, nome);
    QFETCH(QStringList, opcoes);
    const Modelo m = modelo(nome);
    QProcess simulador;
    // Port 0 leaves the choice of port to the system, so runs do not compete for a fixed number.
    // The simulator prints the port it got as "porta N", and mid(6) drops the six characters of
    // "porta " before the conversion.
    simulador.start(QStringLiteral(SIMULADOR_BALANCA),
                    QStringList{QStringLiteral("--tcp"), QStringLiteral("0"), QStringLiteral("--modelo"), nome,
                                QStringLiteral("--intervalo"), QStringLiteral("15"), QStringLiteral("--roteiro"),
                                QStringLiteral("P300 I0.4x2 I9.1x2 E12.34x6 E-0.5x3 E7.5x6")}
                        + opcoes);
    QVERIFY(simulador.waitForReadyRead(5000));
    const QByteArray primeira = simulador.readLine().trimmed();
    QVERIFY2(primeira.startsWith("porta "), primeira.constData());
    const quint16 porta = quint16(primeira.mid(6).toUInt());

    EstacaoTeste e;
    e.Pesando = true;
    e.automatica = true;
    TLeituraBalanca l(e);
    const TParametrizacaoPeriferico p = parametros(m);
    l.setParametros(p);
    ConfiguraObjBalanca(l.objBalanca, p);
    l.setLayoutFixa(m.layout);
    // The socket is declared before the packet splitter that receives its address, so it is
    // destroyed after it. The connection to the host comes last, when splitter, slot and layout
    // are ready for the first frame.
    QTcpSocket socket;
    TComDataPacket pacote;
    configura(pacote, p);
    pacote.setPorta(&socket);
    connect(&pacote, &TComDataPacket::pacote, &l, &TLeituraBalanca::ssClientBalancaRead);
    socket.connectToHost(QHostAddress::LocalHost, porta);
    QTRY_COMPARE_WITH_TIMEOUT(textos(e.confirmados), (QStringList{"12.340", "7.500"}), 10000);
    simulador.kill();
    simulador.waitForFinished();
}

// There is no model column because these rows all use the generic layout. The noise row passes a
// fixed --semente, so its arguments are the same on each run.
void TstSimuladores::balancaPty_data()
{
    QTest::addColumn<QStringList>("opcoes");
    QTest::newRow("clean") << QStringList{};
    QTest::newRow("noise") << QStringList{QStringLiteral("--ruido"), QStringLiteral("0.5"), QStringLiteral("--semente"), QStringLiteral("7")};
    QTest::newRow("split") << QStringList{QStringLiteral("--dividir")};
    QTest::newRow("glued") << QStringList{QStringLiteral("--juntar"), QStringLiteral("3")};
}

// The port here is a serial port opened through a link in a temporary folder, and the packets
// enter by ComDataPacketBalancaPacket instead of the TCP slot. The folder is declared before the
// process, so it is removed after the process object is gone.
void TstSimuladores::balancaPty()
{
    QFETCH(QStringList, opcoes);
    QTemporaryDir pasta;
    const QString link = pasta.filePath(QStringLiteral("balanca"));
    QProcess simulador;
    simulador.start(QStringLiteral(SIMULADOR_BALANCA),
                    QStringList{QStringLiteral("--pty"), link, QStringLiteral("--intervalo"), QStringLiteral("10"),
                                QStringLiteral("--roteiro"), QStringLiteral("P200 I0.4x3 I9.1x3 E12.34x9 I0.2x3 E7.5x9 ?Ex6 R3")}
                        + opcoes);
    QVERIFY(simulador.waitForReadyRead(5000));
    QVERIFY(QFile::exists(link));

    EstacaoTeste e;
    e.Pesando = true;
    e.automatica = true;
    TLeituraBalanca l(e);
    const TParametrizacaoPeriferico p = parametros(modelo(QStringLiteral("generico")));
    l.setParametros(p);
    ConfiguraObjBalanca(l.objBalanca, p);
    QSerialPort porta;
    porta.setPortName(link);
    QVERIFY(porta.open(QIODevice::ReadWrite));
    TComDataPacket pacote;
    configura(pacote, p);
    pacote.setPorta(&porta);
    connect(&pacote, &TComDataPacket::pacote, &l, &TLeituraBalanca::ComDataPacketBalancaPacket);
    // This wait ends at the first moment the list matches. The same comparison is therefore
    // repeated after a pause, to catch a weight confirmed later.
    QTRY_COMPARE_WITH_TIMEOUT(textos(e.confirmados), (QStringList{"12.340", "7.500"}), 10000);
    QTest::qWait(300); // the frames without weight and the noise confirm nothing more
    QCOMPARE(textos(e.confirmados), (QStringList{"12.340", "7.500"}));
    simulador.kill();
    simulador.waitForFinished();
}

// Checks the raw bytes without the station: the simulator answers one frame for each request byte.
// The argument "\\x05" reaches it as four characters of text, while the test writes the single
// byte 5.
void TstSimuladores::balancaSobPedido()
{
    QTemporaryDir pasta;
    const QString link = pasta.filePath(QStringLiteral("balanca"));
    QProcess simulador;
    simulador.start(QStringLiteral(SIMULADOR_BALANCA),
                    {QStringLiteral("--pty"), link, QStringLiteral("--pedido"), QStringLiteral("\\x05"),
                     QStringLiteral("--roteiro"), QStringLiteral("P50 E4.2 E5.3")});
    QVERIFY(simulador.waitForReadyRead(5000));
    QSerialPort porta;
    porta.setPortName(link);
    QVERIFY(porta.open(QIODevice::ReadWrite));
    QByteArray recebido;
    connect(&porta, &QSerialPort::readyRead, this, [&] { recebido += porta.readAll(); });
    QTest::qWait(100);
    QVERIFY(recebido.isEmpty()); // nothing until asked
    porta.write("\x05");
    // The literal is split after \x02 because a hexadecimal escape would take the following E as
    // another digit. A frame has 13 bytes: STX, the letter, 7 digits, "kg", CR and LF. Two answers
    // therefore make 26 bytes.
    QTRY_COMPARE(recebido, QByteArray("\x02" "E0004200kg\r\n"));
    porta.write("\x05");
    QTRY_COMPARE(recebido.size(), 26);
    QVERIFY(recebido.endsWith("\x02" "E0005300kg\r\n"));
    simulador.kill();
    simulador.waitForFinished();
}

// No start string is set, and the delimiters are not asked for, so the codes must arrive without
// the CR LF that ends them.
void TstSimuladores::leitorPty()
{
    QTemporaryDir pasta;
    const QString link = pasta.filePath(QStringLiteral("leitor"));
    QProcess simulador;
    simulador.start(QStringLiteral(SIMULADOR_LEITOR),
                    {QStringLiteral("--pty"), link, QStringLiteral("--codigos"), QStringLiteral("R0000000001234E1,P000042,G77"),
                     QStringLiteral("--nulos"), QStringLiteral("--intervalo"), QStringLiteral("150")});
    QVERIFY(simulador.waitForReadyRead(5000));
    QSerialPort porta;
    porta.setPortName(link);
    QVERIFY(porta.open(QIODevice::ReadWrite));
    TComDataPacket pacote;
    pacote.setStringFim(QStringLiteral("\r\n"));
    pacote.setDescartaNulos(true);
    pacote.setPorta(&porta);
    QStringList lidos;
    connect(&pacote, &TComDataPacket::pacote, this, [&lidos](const QString &s) { lidos << s; });
    QTRY_COMPARE_WITH_TIMEOUT(lidos, (QStringList{"R0000000001234E1", "P000042", "G77"}), 5000);
    QVERIFY(simulador.waitForFinished(3000)); // one pass, then it ends
}

QTEST_MAIN(TstSimuladores)
#include "tst_simuladores.moc"
