// Serial ports through socat ptys: availability, configuration from the parameters (parity and
// baud-rate edge cases), the port settings file round trip, the reader, the scale from port to
// displayed weight, a dropped line, the reader setup button and the search of the scale's port.
#include "estacaoteste.h"
#include "ptyteste.h"
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"

#include "devices/comdatapacket.h"
#include "devices/configporta.h"
#include "devices/detectaporta.h"
#include "devices/dispositivosestacao.h"
#include "devices/portas.h"
#include "devices/rotinasdispositivos.h"
#include "devices/tf_configuraporta.h"
#include "session/datamodule.h"
#include "session/idioma.h"
#include "session/plataforma.h"

#include <QComboBox>
#include <QPushButton>
#include <QSerialPort>
#include <QSettings>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Tests compare the whole text, so the name inside the quotes must match the port that
// portaIndisponivelAvisa asks for.
const QString IndisponivelCom6 = QStringLiteral("Porta de Comunicação parametrizada \"COM6\" não existe ou está indisponível.");

// Baseline of 9600 8N1 without flow control. Tests take a copy and change just the fields they are
// about, so a new default here shifts what several of them configure.
TParametrizacaoPeriferico parametrosBalanca(const QString &porta)
{
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.PortaComunicacao = porta;
    p.BitsSegundos = 9600;
    p.BitsDados = 8;
    p.BitsParada = 1;
    p.Paridade = ppNenhum;
    p.ControleFluxo = cfNenhum;
    return p;
}

// Builds a scale frame: STX, a stability letter, seven digits, then "kg" and CR LF. The last three
// digits are decimals, so quadro('E', "0012500") is shown as 12.500. In the tests below an 'E'
// frame can be confirmed, while an 'I' frame only changes the displayed weight. The length of
// peso7 is not checked here; the caller must pass seven digits.
QString quadro(char estab, const char *peso7)
{
    return QStringLiteral("\x02") + QLatin1Char(estab) + QLatin1String(peso7) + QStringLiteral("kg\r\n");
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot ending in _data feeds the
// slot of the same name. The database, data module and cache folder are shared by all tests, so a
// test that changes a database row has to put it back, while the port settings file is removed
// before each one.
class TstPortas : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void pastaTemporaria();
    void caminhoPorta();
    void portaDisponivel();
    void aplicaParametros_data();
    void aplicaParametros();
    void configuraPortaBalanca();
    void portaIndisponivelAvisa();
    void dispositivoDesconhecido();
    void configIniIdaEVolta_data();
    void configIniIdaEVolta();
    void configIniSemDiferencaDeCaixa();
    void fechaPortaGravaIni();
    void semParametrosUsaPortIni();
    void leitorSerial();
    void leitorIndisponivel();
    void balancaDaPortaAoPeso();
    void linhaCaiAvisaEstacao();
    void linhaCaiEVoltaSozinha();
    void balancaMudaReconecta();
    void botaoLeitor();
    void testaPortaSerial();
    void detectaPortaBalanca();
    void balancaNaoLocalizada();
    void traducao();

private:
    // Declared before m_dm because the data module works on a connection this object made. Members
    // are destroyed in reverse order, so the data module goes first even without cleanupTestCase.
    std::unique_ptr<BancoTeste> m_banco;
    std::unique_ptr<TDataModule_Library> m_dm;
    // Stands in for the user's cache folder, so that settings written by the ports under test land
    // here and vanish with the object.
    QTemporaryDir m_cache;
};

void TstPortas::initTestCase()
{
    // Set before any port code runs, since PastaTemporaria() takes its folder from this variable.
    qputenv("XDG_CACHE_HOME", m_cache.path().toLocal8Bit());
    m_banco = std::make_unique<BancoTeste>();
    m_dm = std::make_unique<TDataModule_Library>();
    // The connection comes from the test database, which therefore has to exist by now.
    m_dm->adotaConexao(m_banco->conectaOperador());
}

void TstPortas::cleanupTestCase()
{
    // The data module lets go of its connection before the database that provided it is torn down.
    m_dm.reset();
    m_banco.reset();
}

void TstPortas::init()
{
    // Closing a port writes its settings, and ports without parameters read them back, so a
    // leftover file would carry one test's port and rate into the next. This also runs before each
    // data row; if the file is not there the failed removal is ignored.
    QFile::remove(PastaTemporaria() + QLatin1String(ArquivoConfigPorta));
}

void TstPortas::pastaTemporaria()
{
    const QString pasta = PastaTemporaria();
    // The trailing slash is part of the result: callers append the file name directly, as init()
    // does.
    QCOMPARE(pasta, m_cache.path() + QStringLiteral("/OSTRAVEL/"));
    QVERIFY(QFileInfo(pasta).isDir());

    // A user folder that cannot be made gives the fallback folder, created and the user's own.
    QTemporaryDir outra;
    QFile arquivo(outra.filePath(QStringLiteral("arquivo")));
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    // The cache path now names a regular file, so no folder can be made below it, whatever the
    // rights of the user running the test.
    qputenv("XDG_CACHE_HOME", arquivo.fileName().toLocal8Bit());
    const QString reserva = PastaTemporaria();
    // Restored before the checks, because a failing QVERIFY leaves the function at once and later
    // tests would then run with the broken path.
    qputenv("XDG_CACHE_HOME", m_cache.path().toLocal8Bit());
    QVERIFY(reserva.endsWith(u'/'));
    QVERIFY(reserva.contains(QStringLiteral("/VARNO-")));
    QVERIFY(QFileInfo(reserva).isDir());
    // Masking with the two bits for other users must leave nothing, so they can neither read nor
    // write the folder. Group rights are not checked.
    QCOMPARE(QFileInfo(reserva).permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther), QFileDevice::Permissions());
}

void TstPortas::caminhoPorta()
{
    PortasTeste portas({{QStringLiteral("COM3"), QStringLiteral("/dev/ttyUSB7")}});
    QCOMPARE(plataforma::caminhoPorta(QStringLiteral("COM3")), QStringLiteral("/dev/ttyUSB7"));
    // Port names are matched without regard to case.
    QCOMPARE(plataforma::caminhoPorta(QStringLiteral("com3")), QStringLiteral("/dev/ttyUSB7"));
    // Something that is already a device path comes back unchanged.
    QCOMPARE(plataforma::caminhoPorta(QStringLiteral("/dev/ttyACM0")), QStringLiteral("/dev/ttyACM0"));
    // The fallback shifts the number by one: Windows counts printer ports from 1 and Linux from 0,
    // so LPT2 becomes lp1.
    QCOMPARE(plataforma::caminhoPorta(QStringLiteral("LPT2")), QStringLiteral("/dev/lp1")); // no setting
    QVERIFY(plataforma::nomePortaWindows(QStringLiteral("lpt1")));
    // COM0 has the right form but port numbers start at 1.
    QVERIFY(!plataforma::nomePortaWindows(QStringLiteral("COM0")));
    QVERIFY(!plataforma::nomePortaWindows(QStringLiteral("COMX")));
}

void TstPortas::portaDisponivel()
{
    ParPty pty;
    PortasTeste portas({{QStringLiteral("COM5"), pty.b()}});
    // The check must leave the port free again, or the open() a few lines below would fail.
    QVERIFY(PortaDisponivel(pty.b()));
    QVERIFY(PortaDisponivel(QStringLiteral("COM5")));
    QVERIFY(!PortaDisponivel(QStringLiteral("COM6")));
    QVERIFY(!PortaDisponivel(QString()));
    QVERIFY(!PortaDisponivel(portas.arquivo())); // a file is no port
    // QSerialPort takes a port exclusively, so while this object has it open nobody else can use
    // it, not even the same process.
    QSerialPort aberta;
    aberta.setPortName(pty.b());
    QVERIFY(aberta.open(QIODevice::ReadWrite));
    QVERIFY(!PortaDisponivel(QStringLiteral("COM5"))); // held by this program
    aberta.close();
    QVERIFY(PortaDisponivel(QStringLiteral("COM5")));
}

void TstPortas::aplicaParametros_data()
{
    // The first six columns are the input and the last five the expected port state. Enums travel
    // as int and are cast back in aplicaParametros().
    QTest::addColumn<bool>("leitor");
    QTest::addColumn<int>("bits");
    QTest::addColumn<int>("dados");
    QTest::addColumn<double>("parada");
    QTest::addColumn<int>("paridade");
    QTest::addColumn<int>("fluxo");
    QTest::addColumn<int>("taxaEsperada");
    QTest::addColumn<int>("dadosEsperados");
    QTest::addColumn<int>("paradaEsperada");
    QTest::addColumn<int>("paridadeEsperada");
    QTest::addColumn<int>("fluxoEsperado");

    // The scale port starts at 4800 7E2, the reader at 9600 8N1.
    QTest::newRow("scale 9600 8N1") << false << 9600 << 8 << 1.0 << int(ppNenhum) << int(cfNenhum)
                                    << 9600 << 8 << int(QSerialPort::OneStop) << int(QSerialPort::NoParity) << int(QSerialPort::NoFlowControl);
    QTest::newRow("scale 14400 listed rate") << false << 14400 << 7 << 2.0 << int(ppPar) << int(cfHardware)
                                             << 14400 << 7 << int(QSerialPort::TwoStop) << int(QSerialPort::EvenParity) << int(QSerialPort::HardwareControl);
    QTest::newRow("scale 256000") << false << 256000 << 8 << 1.0 << int(ppImpar) << int(cfSoftware)
                                  << 256000 << 8 << int(QSerialPort::OneStop) << int(QSerialPort::OddParity) << int(QSerialPort::SoftwareControl);
    // 1234 is not in the scale's list, so the starting rate of 4800 stays. The other settings are
    // still applied, which the mark parity shows.
    QTest::newRow("scale unlisted rate keeps 4800") << false << 1234 << 8 << 1.0 << int(ppMarca) << int(cfNenhum)
                                                    << 4800 << 8 << int(QSerialPort::OneStop) << int(QSerialPort::MarkParity) << int(QSerialPort::NoFlowControl);
    // The input column is a double so that it can hold 1.5. The expected column holds the Qt enum
    // value, which for OneAndHalfStop is 3 and not a count of bits.
    QTest::newRow("1.5 stop bits") << false << 9600 << 8 << 1.5 << int(ppEspaco) << int(cfNenhum)
                                   << 9600 << 8 << int(QSerialPort::OneAndHalfStop) << int(QSerialPort::SpaceParity) << int(QSerialPort::NoFlowControl);
    // Two is also what the scale port starts with.
    QTest::newRow("0 stop bits is two") << false << 9600 << 8 << 0.0 << int(ppNenhum) << int(cfNenhum)
                                        << 9600 << 8 << int(QSerialPort::TwoStop) << int(QSerialPort::NoParity) << int(QSerialPort::NoFlowControl);
    // 9 is no valid number of data bits, so the 7 of the starting 7E2 stays while the rate and
    // parity change.
    QTest::newRow("9 data bits keep 7") << false << 9600 << 9 << 1.0 << int(ppNenhum) << int(cfNenhum)
                                        << 9600 << 7 << int(QSerialPort::OneStop) << int(QSerialPort::NoParity) << int(QSerialPort::NoFlowControl);
    QTest::newRow("5 data bits") << false << 9600 << 5 << 1.0 << int(ppNenhum) << int(cfNenhum)
                                 << 9600 << 5 << int(QSerialPort::OneStop) << int(QSerialPort::NoParity) << int(QSerialPort::NoFlowControl);
    // The reader has its own, shorter list of rates. 115200 is not in it, so 9600 stays, yet the
    // data bits, stop bits and parity from the same call are taken.
    QTest::newRow("reader 115200 keeps 9600") << true << 115200 << 7 << 2.0 << int(ppPar) << int(cfNenhum)
                                              << 9600 << 7 << int(QSerialPort::TwoStop) << int(QSerialPort::EvenParity) << int(QSerialPort::NoFlowControl);
    QTest::newRow("reader 2400") << true << 2400 << 8 << 1.0 << int(ppNenhum) << int(cfNenhum)
                                 << 2400 << 8 << int(QSerialPort::OneStop) << int(QSerialPort::NoParity) << int(QSerialPort::NoFlowControl);
    QTest::newRow("reader 38400") << true << 38400 << 8 << 1.0 << int(ppNenhum) << int(cfNenhum)
                                  << 38400 << 8 << int(QSerialPort::OneStop) << int(QSerialPort::NoParity) << int(QSerialPort::NoFlowControl);
    // The reader's list is also closed at the low end: 2400 above is accepted, 1200 is not.
    QTest::newRow("reader 1200 keeps 9600") << true << 1200 << 8 << 1.0 << int(ppNenhum) << int(cfNenhum)
                                            << 9600 << 8 << int(QSerialPort::OneStop) << int(QSerialPort::NoParity) << int(QSerialPort::NoFlowControl);
}

void TstPortas::aplicaParametros()
{
    QFETCH(bool, leitor);
    QFETCH(int, bits);
    QFETCH(int, dados);
    QFETCH(double, parada);
    QFETCH(int, paridade);
    QFETCH(int, fluxo);
    // The factories get no parent, so the unique_ptr is the only owner. The port is never opened
    // here: QSerialPort keeps the settings while closed and gives them back.
    std::unique_ptr<QSerialPort> porta(leitor ? CriaPortaLeitor(QStringLiteral("ComPortLeitor"), nullptr)
                                              : CriaPortaBalanca(QStringLiteral("ComPortBalanca"), nullptr));
    // The list of rates has to match the kind of port, since the same rate may be accepted for one
    // and refused for the other.
    AplicaParametrosPorta(*porta, bits, dados, parada, TParidadePeriferico(paridade), TControleFluxo(fluxo),
                          leitor ? TaxasLeitor() : TaxasBalanca());
    // QTEST looks up the expected value in the named column of the current row.
    QTEST(porta->baudRate(), "taxaEsperada");
    QTEST(int(porta->dataBits()), "dadosEsperados");
    QTEST(int(porta->stopBits()), "paradaEsperada");
    QTEST(int(porta->parity()), "paridadeEsperada");
    QTEST(int(porta->flowControl()), "fluxoEsperado");
}

void TstPortas::configuraPortaBalanca()
{
    ParPty pty;
    PortasTeste portas({{QStringLiteral("COM1"), pty.b()}});
    std::unique_ptr<QSerialPort> porta(CriaPortaBalanca(QStringLiteral("ComPortBalanca"), nullptr));
    TParametrizacaoPeriferico p = parametrosBalanca(QStringLiteral("COM1"));
    p.BitsSegundos = 19200;
    p.BitsDados = 7;
    p.BitsParada = 2;
    p.Paridade = ppPar;
    QVERIFY(ConfiguraPortaBalanca(porta.get(), p));
    QVERIFY(porta->isOpen());
    // The port remembers the name from the parameters, not the pty path it was resolved to.
    QCOMPARE(NomePorta(*porta), QStringLiteral("COM1"));
    QCOMPARE(porta->baudRate(), 19200);
    QCOMPARE(porta->parity(), QSerialPort::EvenParity);
    QByteArray recebido;
    // Bytes may arrive in several readyRead signals, so they are gathered until the whole text is
    // there.
    connect(porta.get(), &QSerialPort::readyRead, this, [&] { recebido += porta->readAll(); });
    pty.envia("abc");
    QTRY_COMPARE(recebido, QByteArray("abc"));

    // A rate outside the standard ones opens too (the pty takes any rate).
    p.BitsSegundos = 56000;
    // The port is still open from the first call. Configuring it again must work without closing
    // it first.
    QVERIFY(ConfiguraPortaBalanca(porta.get(), p));
    QCOMPARE(porta->baudRate(), 56000);
    FechaPorta(porta.get());
    QVERIFY(!porta->isOpen());
}

void TstPortas::portaIndisponivelAvisa()
{
    PortasTeste portas;
    ApresentadorGravador gravador;
    QString titulo;
    // The title is read while the dialog is being presented, and compared after the call has
    // returned.
    gravador.aoApresentar = [&titulo](QDialog &d) { titulo = d.windowTitle(); };
    std::unique_ptr<QSerialPort> porta(CriaPortaBalanca(QStringLiteral("ComPortBalanca"), nullptr));
    // With an empty port map COM6 leads to no device, so the call must fail, warn once and leave
    // the port closed.
    QVERIFY(!ConfiguraPortaBalanca(porta.get(), parametrosBalanca(QStringLiteral("COM6"))));
    QCOMPARE(gravador.textos(), QStringList{IndisponivelCom6});
    QCOMPARE(titulo, QStringLiteral(".:: Advertência ::."));
    QVERIFY(!porta->isOpen());

    // A port this program holds is unavailable as well.
    ParPty pty;
    // The same name now leads to a device that exists, so only the second holder below can make it
    // unavailable.
    portas.define({{QStringLiteral("COM6"), pty.b()}});
    QSerialPort outra;
    outra.setPortName(pty.b());
    QVERIFY(outra.open(QIODevice::ReadWrite));
    QVERIFY(!ConfiguraPortaBalanca(porta.get(), parametrosBalanca(QStringLiteral("COM6"))));
    QCOMPARE(gravador.registros.size(), 2);
}

void TstPortas::dispositivoDesconhecido()
{
    ApresentadorGravador gravador;
    QObject outro;
    TComDataPacket pacote;
    // A plain QObject is no serial port. The recorded texts show that this is found out before
    // COM1 is tried, as no message about an unavailable port appears.
    QVERIFY(!ConfiguraPortaBalanca(&outro, parametrosBalanca(QStringLiteral("COM1"))));
    QVERIFY(!ConfiguraPortaLeitor(&outro, pacote, parametrosBalanca(QStringLiteral("COM1"))));
    const QString texto = QStringLiteral("Dispositivo desconhecido.\nEntre em contato com o suporte técnico!");
    // The extra parentheses keep the comma inside the braces from being read as a separator of
    // macro arguments.
    QCOMPARE(gravador.textos(), (QStringList{texto, texto}));
}

void TstPortas::configIniIdaEVolta_data()
{
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("taxa");
    QTest::addColumn<int>("dados");
    QTest::addColumn<int>("parada");
    QTest::addColumn<int>("paridade");
    QTest::addColumn<int>("fluxo");
    QTest::addColumn<QString>("textoTaxa");

    QTest::newRow("COM3 9600 8N1") << "COM3" << 9600 << 8 << int(QSerialPort::OneStop) << int(QSerialPort::NoParity)
                                   << int(QSerialPort::NoFlowControl) << "9600";
    // 250000 is not a listed rate, so the file holds the word Custom as BaudRate and the number
    // under a key of its own. 110 and 128000 in the rows below are listed and are written as plain
    // numbers.
    QTest::newRow("custom rate") << "/dev/ttyUSB0" << 250000 << 7 << int(QSerialPort::TwoStop) << int(QSerialPort::EvenParity)
                                 << int(QSerialPort::HardwareControl) << "Custom";
    QTest::newRow("1.5 stop, mark") << "COM12" << 110 << 5 << int(QSerialPort::OneAndHalfStop) << int(QSerialPort::MarkParity)
                                    << int(QSerialPort::SoftwareControl) << "110";
    QTest::newRow("space, 128000") << "COM1" << 128000 << 6 << int(QSerialPort::OneStop) << int(QSerialPort::SpaceParity)
                                   << int(QSerialPort::NoFlowControl) << "128000";
}

void TstPortas::configIniIdaEVolta()
{
    QFETCH(QString, nome);
    QFETCH(int, taxa);
    QFETCH(int, dados);
    QFETCH(int, parada);
    QFETCH(int, paridade);
    QFETCH(int, fluxo);
    QFETCH(QString, textoTaxa);
    QTemporaryDir pasta;
    {
        std::unique_ptr<QSerialPort> porta(CriaPortaBalanca(QStringLiteral("ComPortBalanca"), nullptr));
        DefineNomePorta(*porta, nome);
        porta->setBaudRate(taxa);
        porta->setDataBits(QSerialPort::DataBits(dados));
        porta->setStopBits(QSerialPort::StopBits(parada));
        porta->setParity(QSerialPort::Parity(paridade));
        porta->setFlowControl(QSerialPort::FlowControl(fluxo));
        // The folder is passed without a trailing slash here and with one in
        // configIniSemDiferencaDeCaixa(); both must work.
        GravaConfigPorta(*porta, pasta.path(), QStringLiteral("PORT.INI"));
    }
    QSettings ini(pasta.filePath(QStringLiteral("PORT.INI")), QSettings::IniFormat);
    // The object name of the port is the section of the file, which lets the scale and the reader
    // share one file.
    QCOMPARE(ini.value(QStringLiteral("ComPortBalanca/Port")).toString(), nome);
    QCOMPARE(ini.value(QStringLiteral("ComPortBalanca/BaudRate")).toString(), textoTaxa);
    // The extra key must be there exactly when the rate is Custom, so an ordinary rate leaves no
    // second number that could contradict it.
    QCOMPARE(ini.contains(QStringLiteral("ComPortBalanca/CustomBaudRate")), textoTaxa == QLatin1String("Custom"));

    // A reader port is made under the scale's name, so it reads the section just written but
    // starts from other values. A reader starts at 9600 8N1, so 7 data bits or a rate of 110 can
    // only have come from the file.
    std::unique_ptr<QSerialPort> lida(CriaPortaLeitor(QStringLiteral("ComPortBalanca"), nullptr));
    LeConfigPorta(*lida, pasta.path(), QStringLiteral("PORT.INI"));
    QCOMPARE(NomePorta(*lida), nome);
    QCOMPARE(lida->baudRate(), taxa);
    QCOMPARE(int(lida->dataBits()), dados);
    QCOMPARE(int(lida->stopBits()), parada);
    QCOMPARE(int(lida->parity()), paridade);
    QCOMPARE(int(lida->flowControl()), fluxo);
}

void TstPortas::configIniSemDiferencaDeCaixa()
{
    QTemporaryDir pasta;
    QFile arquivo(pasta.filePath(QStringLiteral("PORT.INI")));
    QVERIFY(arquivo.open(QIODevice::WriteOnly));
    // Written by hand to hold what GravaConfigPorta would not produce: odd letter case, Custom
    // without its number, an impossible 9 data bits and no Port key.
    arquivo.write("[ComPortLeitor]\nBaudRate=custom\nParity=eVeN\nStopBits=1.5\nFlowControl=Custom\nDataBits=9\n");
    arquivo.close();
    std::unique_ptr<QSerialPort> porta(CriaPortaLeitor(QStringLiteral("ComPortLeitor"), nullptr));
    // Differs from the reader's starting value of no flow control, so the check below can tell a
    // kept setting from one that was reset.
    porta->setFlowControl(QSerialPort::SoftwareControl);
    LeConfigPorta(*porta, pasta.path() + u'/', QStringLiteral("PORT.INI"));
    QCOMPARE(porta->baudRate(), 9600);            // "Custom" without a rate reads 9600
    QCOMPARE(porta->parity(), QSerialPort::EvenParity);
    QCOMPARE(porta->stopBits(), QSerialPort::OneAndHalfStop);
    QCOMPARE(porta->flowControl(), QSerialPort::SoftwareControl); // "Custom" keeps the setting
    QCOMPARE(porta->dataBits(), QSerialPort::Data8);              // an invalid value keeps it
    QCOMPARE(NomePorta(*porta), QStringLiteral("COM1"));          // a missing key keeps it
}

void TstPortas::fechaPortaGravaIni()
{
    ParPty pty;
    PortasTeste portas({{QStringLiteral("COM1"), pty.b()}});
    std::unique_ptr<QSerialPort> porta(CriaPortaBalanca(QStringLiteral("ComPortBalanca"), nullptr));
    TParametrizacaoPeriferico p = parametrosBalanca(QStringLiteral("COM1"));
    p.BitsSegundos = 4800;
    QVERIFY(ConfiguraPortaBalanca(porta.get(), p));
    // Closing is what saves the settings: the port's state at this moment goes into the file in
    // PastaTemporaria().
    FechaPorta(porta.get());
    QVERIFY(!porta->isOpen());
    QSettings ini(PastaTemporaria() + QLatin1String(ArquivoConfigPorta), QSettings::IniFormat);
    // The file keeps the name COM1 and not the pty path, so the name is resolved again the next
    // time it is used.
    QCOMPARE(ini.value(QStringLiteral("ComPortBalanca/Port")).toString(), QStringLiteral("COM1"));
    QCOMPARE(ini.value(QStringLiteral("ComPortBalanca/BaudRate")).toString(), QStringLiteral("4800"));
    QCOMPARE(ini.value(QStringLiteral("ComPortBalanca/Parity")).toString(), QStringLiteral("None"));
    FechaPorta(porta.get()); // closing a closed port does nothing
}

void TstPortas::semParametrosUsaPortIni()
{
    ParPty pty;
    PortasTeste portas({{QStringLiteral("COM2"), pty.b()}});
    {
        // The block matters: the destructor of QSettings writes the values to disk, and the ports
        // below read the file by themselves.
        QSettings ini(PastaTemporaria() + QLatin1String(ArquivoConfigPorta), QSettings::IniFormat);
        ini.setValue(QStringLiteral("ComPortBalanca/Port"), QStringLiteral("COM2"));
        ini.setValue(QStringLiteral("ComPortBalanca/BaudRate"), QStringLiteral("19200"));
        // Both sections name the same device. The reader can open it only because the scale port
        // stays closed.
        ini.setValue(QStringLiteral("ComPortLeitor/Port"), QStringLiteral("COM2"));
        ini.setValue(QStringLiteral("ComPortLeitor/BaudRate"), QStringLiteral("2400"));
    }
    // Default parameters count as not configured, which sends both ports to the settings file.
    const TParametrizacaoPeriferico nada;
    // The scale port takes the file's settings but stays closed: it has no port in the parameters.
    std::unique_ptr<QSerialPort> balanca(CriaPortaBalanca(QStringLiteral("ComPortBalanca"), nullptr));
    QVERIFY(!ConfiguraPortaBalanca(balanca.get(), nada));
    QVERIFY(!balanca->isOpen());
    QCOMPARE(NomePorta(*balanca), QStringLiteral("COM2"));
    QCOMPARE(balanca->baudRate(), 19200);
    // The reader opens on the port named there.
    std::unique_ptr<QSerialPort> leitor(CriaPortaLeitor(QStringLiteral("ComPortLeitor"), nullptr));
    TComDataPacket pacote;
    QVERIFY(ConfiguraPortaLeitor(leitor.get(), pacote, nada));
    QVERIFY(leitor->isOpen());
    QCOMPARE(leitor->baudRate(), 2400);
    FechaPorta(leitor.get());
}

void TstPortas::leitorSerial()
{
    ParPty pty;
    PortasTeste portas({{QStringLiteral("COM2"), pty.b()}});
    EstacaoTeste e;
    TDispositivosEstacao d(e);
    d.parametroPeriferico = parametrosBalanca(QStringLiteral("COM1"));
    d.parametroPeriferico.TipoLeitor = QStringLiteral("S");
    d.parametroPeriferico.PortaComunicacaoLeitor = QStringLiteral("COM2");
    d.parametroPeriferico.BitsSegundosLeitor = 19200;
    // The packet ends at this string, which is cut off before pacoteLeitor is emitted.
    d.parametroPeriferico.StringFimLeitor = QStringLiteral("\r\n");
    QStringList lidos;
    connect(&d, &TDispositivosEstacao::pacoteLeitor, this, [&lidos](const QString &s) { lidos << s; });
    QVERIFY(d.AbreLeitorSerial());
    QCOMPARE(d.ComPortLeitor->baudRate(), 19200);
    // The explicit length carries the NUL byte, at which a plain C string would end; the packet
    // must come out without it. The literal is split so that the 1 is not taken as part of the
    // octal escape. The second packet, P0042, arrives in two writes and has to be joined.
    pty.envia(QByteArray("R0000000001234E\0" "1\r\nP00", 23));
    pty.envia("42\r\n");
    QTRY_COMPARE(lidos, (QStringList{QStringLiteral("R0000000001234E1"), QStringLiteral("P0042")}));

    d.parametroPeriferico.TipoLeitor = QStringLiteral("L"); // a keyboard reader opens no port
    // Closed first, so that the check below proves the next call did not open it.
    FechaPorta(d.ComPortLeitor);
    QVERIFY(!d.AbreLeitorSerial());
    QVERIFY(!d.ComPortLeitor->isOpen());
}

void TstPortas::leitorIndisponivel()
{
    PortasTeste portas;
    ApresentadorGravador gravador;
    EstacaoTeste e;
    TDispositivosEstacao d(e);
    d.parametroPeriferico = parametrosBalanca(QStringLiteral("COM1"));
    d.parametroPeriferico.TipoLeitor = QStringLiteral("S");
    // No device stands behind COM7. The reader has its own wording for this, different from the
    // scale's.
    d.parametroPeriferico.PortaComunicacaoLeitor = QStringLiteral("COM7");
    QVERIFY(!d.AbreLeitorSerial());
    QCOMPARE(gravador.textos(),
             QStringList{QStringLiteral("Leitor Serial parametrizado \"COM7\" não existe ou está indisponível.")});
}

void TstPortas::balancaDaPortaAoPeso()
{
    ParPty pty;
    PortasTeste portas({{QStringLiteral("COM1"), pty.b()}});
    EstacaoTeste e;
    e.Pesando = true;
    e.Nova_Pesagem = true;
    // In automatic mode a stable weight is confirmed without the operator. linhaCaiAvisaEstacao()
    // leaves this off, and there the same kind of frame only enables the confirm button.
    e.automatica = true;
    TDispositivosEstacao d(e);
    QVERIFY(d.CriaListaBalancas(1, QStringLiteral("ESTACAO-TESTE")));
    d.CarregaParametros(1, QStringLiteral("ESTACAO-TESTE"), 0);
    d.ConfiguraObjBalanca();
    d.ConectaBalanca(1, 11); // COM1 comes after 127.0.0.1:4001
    QVERIFY(d.ComPortBalanca && d.ComPortBalanca->isOpen());
    // Position 1 in the list is the one just connected, so both ways to reach the port must give
    // the same object.
    QCOMPARE(d.ComPortBalanca, d.PortaBalancaPorIndice(1));
    QCOMPARE(e.conexoes, QList<bool>{true});
    // Noise, a frame split in two, then two frames glued: the newest counts.
    pty.envia("\x13\x7f#");
    // The frame is cut inside the weight: 0005 here and 000 in the next write make 0005000, shown
    // as 5.000.
    pty.envia("\x02I0005");
    // Gives the first half time to be read on its own; without the pause both halves could arrive
    // in one read.
    QTest::qWait(20);
    pty.envia("000kg\r\n");
    QTRY_COMPARE(e.bruto, QStringLiteral("5.000"));
    pty.envia((quadro('I', "0011000") + quadro('E', "0012500")).toLatin1());
    QTRY_COMPARE(e.bruto, QStringLiteral("12.500"));
    // Only the stable 12.5 is confirmed. The unstable 5.000 and 11.000 never are.
    QCOMPARE(e.confirmados, QList<Peso>{kg("12.5")});
}

void TstPortas::linhaCaiAvisaEstacao()
{
    auto pty = std::make_unique<ParPty>();
    PortasTeste portas({{QStringLiteral("COM1"), pty->b()}});
    EstacaoTeste e;
    e.Pesando = true;
    e.Nova_Pesagem = true;
    TDispositivosEstacao d(e);
    QVERIFY(d.CriaListaBalancas(1, QStringLiteral("ESTACAO-TESTE")));
    d.CarregaParametros(1, QStringLiteral("ESTACAO-TESTE"), 0);
    d.ConfiguraObjBalanca();
    d.ConectaBalanca(1, 11);
    pty->envia(quadro('E', "0012500").toLatin1());
    // Waits until the weight can be confirmed, otherwise the check after the drop would pass
    // without proving that the button was switched off.
    QTRY_VERIFY(e.confirmaHabilitado);
    pty->derruba();
    // One notice for the connection and one for the loss: a dropped line must not be reported
    // twice.
    QTRY_COMPARE(e.conexoes, (QList<bool>{true, false}));
    QVERIFY(!e.confirmaHabilitado);
    // The last weight must not stay on display once the scale is gone.
    QCOMPARE(e.bruto, QStringLiteral("0.000"));
    QVERIFY(!d.ComPortBalanca->isOpen());
}

namespace {

// The station connected to its default (generic, serial) scale on COM1, weighing.
void conectaPadrao(TDispositivosEstacao &d)
{
    // The order is fixed: the list comes from the database, the parameters of an entry are loaded,
    // the scale object is set up from them, and only then is a scale connected. In the last call 1
    // is the position in the list and 11 the id of the item's row in the database.
    QVERIFY(d.CriaListaBalancas(1, QStringLiteral("ESTACAO-TESTE")));
    d.CarregaParametros(1, QStringLiteral("ESTACAO-TESTE"), 0);
    d.ConfiguraObjBalanca();
    d.ConectaBalanca(1, 11);
    QVERIFY(d.ComPortBalanca && d.ComPortBalanca->isOpen());
}

// Sends a frame again and again (a scale sending continuously) while it lives.
class Repetidor {
public:
    Repetidor(ParPty &pty, const QString &quadro)
    {
        // The timer fires only while the event loop runs, as it does inside the QTRY macros. The
        // pty is captured by reference and must outlive this object; the text is copied.
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [&pty, quadro] { pty.envia(quadro.toLatin1()); });
        m_timer.start(50);
    }

private:
    QTimer m_timer;
};

} // namespace

void TstPortas::linhaCaiEVoltaSozinha()
{
    auto pty = std::make_unique<ParPty>();
    PortasTeste portas({{QStringLiteral("COM1"), pty->b()}});
    EstacaoTeste e;
    e.Pesando = true;
    e.Nova_Pesagem = true;
    e.automatica = true;
    TDispositivosEstacao d(e);
    conectaPadrao(d);
    pty->envia(quadro('E', "0012500").toLatin1());
    // The weight is confirmed before the cable is pulled, so the list can later show that it was
    // not confirmed a second time.
    QTRY_COMPARE(e.confirmados, QList<Peso>{kg("12.5")});

    // The cable is pulled: lost, nothing confirmable, and the station tries again by itself,
    // waiting longer each time but never more than the maximum.
    pty->derruba();
    QTRY_COMPARE(e.conexoes, (QList<bool>{true, false}));
    QVERIFY(!e.confirmaHabilitado);
    // The weight waiting for confirmation is cleared as well as the displayed one, so nothing
    // weighed before the loss can be confirmed after it.
    QCOMPARE(e.pesoConfirmar, QStringLiteral("0.000"));
    QCOMPARE(e.bruto, QStringLiteral("0.000"));
    QList<int> esperas;
    // The condition is evaluated over and over while the event loop runs, and collects the waits
    // as it goes. Values of zero or less are skipped, and a wait equal to the last one is not
    // added again. Polling ends at the fourth attempt.
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 const int ms = d.proximaReconexaoMs();
                                 if (ms > 0 && (esperas.isEmpty() || esperas.last() != ms))
                                     esperas << ms;
                                 return d.tentativasReconexao() >= 4;
                             }()),
                             20000);
    // Neighbours in the list always differ, so with the loop below three entries mean that the
    // wait really grew at least twice.
    QVERIFY2(esperas.size() >= 3, qPrintable(QString::number(esperas.size())));
    for (qsizetype i = 1; i < esperas.size(); ++i)
        QVERIFY(esperas[i] >= esperas[i - 1]);
    QVERIFY(esperas.last() <= TDispositivosEstacao::ReconexaoMaximaMs);
    QVERIFY(!d.ComPortBalanca->isOpen());

    // Plugged in again: the port is reopened and the station weighs, without the operator.
    pty->religa();
    {
        // When the port comes back depends on the retry timer, so a single frame could be sent
        // before anyone listens. A light, unstable weight is repeated instead: it shows up as
        // 0.300 but is not confirmed.
        Repetidor vazia(*pty, quadro('I', "0000300"));
        QTRY_VERIFY_WITH_TIMEOUT(e.conexoes.size() == 3, 15000);
        QTRY_COMPARE(e.bruto, QStringLiteral("0.300"));
    }
    QCOMPARE(e.conexoes.last(), true);
    QVERIFY(d.ComPortBalanca->isOpen());
    // The repeater ended with the block above, so no light frame can follow and replace this
    // stable weight.
    pty->envia(quadro('E', "0015000").toLatin1());
    QTRY_COMPARE(e.confirmados, (QList<Peso>{kg("12.5"), kg("15")}));
    // A successful reconnection resets the count of attempts.
    QCOMPARE(d.tentativasReconexao(), 0);
}

void TstPortas::balancaMudaReconecta()
{
    ParPty pty;
    PortasTeste portas({{QStringLiteral("COM1"), pty.b()}});
    EstacaoTeste e;
    e.Pesando = true;
    e.Nova_Pesagem = true;
    TDispositivosEstacao d(e);
    conectaPadrao(d);
    // Shortens the silence that counts as a lost scale, so that the test need not wait for the
    // normal time.
    d.leitura.setTempoSilencio(300);
    pty.envia(quadro('E', "0012500").toLatin1());
    QTRY_COMPARE(e.pesoConfirmar, QStringLiteral("12.500"));
    QVERIFY(e.confirmaHabilitado);

    // The indicator freezes: no packet for the silence time is a lost scale.
    QTRY_COMPARE(e.conexoes, (QList<bool>{true, false}));
    // The pty is never dropped in this test, so the loss is noticed through the silence alone, and
    // it must have the same effects as a broken line.
    QVERIFY(!e.confirmaHabilitado);
    QCOMPARE(e.pesoConfirmar, QStringLiteral("0.000"));
    // At least one attempt is made while the scale is still silent, before frames start again.
    QTRY_VERIFY(d.tentativasReconexao() >= 1);

    // It sends again: back, and weighing.
    Repetidor repetidor(pty, quadro('I', "0012500"));
    // The repeater lives until the end of the test. A single frame would be followed by another
    // silence, and the scale would be lost again.
    QTRY_VERIFY_WITH_TIMEOUT(e.conexoes.size() == 3, 15000);
    QCOMPARE(e.conexoes.last(), true);
    QTRY_COMPARE(e.bruto, QStringLiteral("12.500"));
}

void TstPortas::botaoLeitor()
{
    ParPty pty;
    PortasTeste portas;
    ApresentadorGravador gravador;
    // Plays the part of the user while the dialog is presented: picks port, speed and parity, then
    // presses OK.
    gravador.aoApresentar = [&pty](QDialog &dialogo) {
        auto *porta = dialogo.findChild<QComboBox *>(QStringLiteral("cmbPorta"));
        auto *velocidade = dialogo.findChild<QComboBox *>(QStringLiteral("cmbVelocidade"));
        auto *paridade = dialogo.findChild<QComboBox *>(QStringLiteral("cmbParidade"));
        QVERIFY(porta && velocidade && paridade);
        porta->setCurrentText(pty.b());
        velocidade->setCurrentIndex(velocidade->findText(QStringLiteral("19200")));
        // Parity is found by the enum value stored with the item, not by its text, so the lookup
        // does not depend on the wording.
        paridade->setCurrentIndex(paridade->findData(int(QSerialPort::OddParity)));
        dialogo.findChild<QPushButton *>(QStringLiteral("btnOk"))->click();
    };
    EstacaoTeste e;
    TDispositivosEstacao d(e);
    d.B_ConfLeitorClick(); // not a serial reader: nothing
    QVERIFY(gravador.registros.isEmpty());
    d.parametroPeriferico.TipoLeitor = QStringLiteral("S");
    // This reader ends its packets with CR alone, so G123 must come through without waiting for a
    // line feed.
    d.parametroPeriferico.StringFimLeitor = QStringLiteral("\r");
    QStringList lidos;
    connect(&d, &TDispositivosEstacao::pacoteLeitor, this, [&lidos](const QString &s) { lidos << s; });
    d.B_ConfLeitorClick();
    QCOMPARE(gravador.registros.size(), 1);
    QCOMPARE(gravador.registros[0].objeto, QStringLiteral("TF_ConfiguraPorta"));
    QVERIFY(d.ComPortLeitor->isOpen());
    QCOMPARE(d.ComPortLeitor->baudRate(), 19200);
    QCOMPARE(d.ComPortLeitor->parity(), QSerialPort::OddParity);
    QSettings ini(PastaTemporaria() + QLatin1String(ArquivoConfigPorta), QSettings::IniFormat);
    // The port is still open here, so accepting the dialog has saved the settings without
    // FechaPorta(). The port was chosen by path, and the path is what the file holds.
    QCOMPARE(ini.value(QStringLiteral("ComPortLeitor/Port")).toString(), pty.b());
    QCOMPARE(ini.value(QStringLiteral("ComPortLeitor/Parity")).toString(), QStringLiteral("Odd"));
    pty.envia("G123\r");
    QTRY_COMPARE(lidos, QStringList{QStringLiteral("G123")});
}

void TstPortas::testaPortaSerial()
{
    ParPty pty;
    PortasTeste portas({{QStringLiteral("COM4"), pty.b()}});
    std::unique_ptr<QSerialPort> porta(CriaPortaBalanca(QStringLiteral("ComPortBalanca"), nullptr));
    // Starts with a text no port sends, so that an empty answer can be told from no answer at all.
    QString lido = QStringLiteral("nada");
    bool concluiu = false;
    // The callback writes to locals through references, so each search step is awaited before the
    // next begins.
    TestaPortaSerial(*porta, QStringLiteral("COM4"), [&](const QString &t) { lido = t; concluiu = true; });
    QVERIFY(porta->isOpen());
    QElapsedTimer relogio;
    relogio.start();
    QTRY_VERIFY(concluiu);
    QVERIFY(lido.isEmpty()); // silent
    // A silent port is not given up at once: the empty answer takes at least 100 ms, which leaves
    // a scale time to send something.
    QVERIFY(relogio.elapsed() >= 100);

    concluiu = false;
    // The port is still open from the silent try, and testing it again must work all the same.
    TestaPortaSerial(*porta, QStringLiteral("COM4"), [&](const QString &t) { lido = t; concluiu = true; });
    // The literal is split because E is a hexadecimal digit and would otherwise be swallowed by
    // the \x02 escape.
    pty.envia("\x02" "E0001000kg\r\n");
    QTRY_VERIFY(concluiu);
    // Only the start is compared, as the answer may come before the whole frame has been read.
    QVERIFY(lido.startsWith(QStringLiteral("\x02" "E")));

    concluiu = false;
    TestaPortaSerial(*porta, QStringLiteral("COM9"), [&](const QString &t) { lido = t; concluiu = true; });
    QVERIFY(!concluiu); // answers from the event loop, never from inside the call
    QTRY_VERIFY(concluiu);
    QVERIFY(lido.isEmpty());
    // The port keeps the name that was tried, even after a failure. A caller that searches has to
    // put the original name back itself.
    QCOMPARE(NomePorta(*porta), QStringLiteral("COM9"));
}

void TstPortas::detectaPortaBalanca()
{
    ParPty pty;
    PortasTeste portas({{QStringLiteral("COM3"), pty.b()}});
    ApresentadorGravador gravador;
    // Turns the search on in the row that conectaBalanca(1, 11) uses. The database is shared, so
    // this is undone at the end.
    m_banco->executa(QStringLiteral("update varno_pcp.parametro_balanca_item set detectar_porta_serial = 1 "
                                    "where id_parametro_balanca_item = 11"));
    QTimer escala; // the scale talks all the time
    // A frame every 20 ms means the scale is heard during the short time the search listens on a
    // port.
    connect(&escala, &QTimer::timeout, this, [&pty] { pty.envia(quadro('E', "0007000").toLatin1()); });
    escala.start(20);

    EstacaoTeste e;
    e.Pesando = true;
    TDispositivosEstacao d(e);
    QVERIFY(d.CriaListaBalancas(1, QStringLiteral("ESTACAO-TESTE")));
    d.CarregaParametros(1, QStringLiteral("ESTACAO-TESTE"), 0);
    d.ConfiguraObjBalanca();
    d.ConectaBalanca(1, 11); // the parameters say COM1, which does not answer
    // The warning comes first, within the call. The search itself then goes on in the event loop,
    // which the timed wait below keeps running.
    QCOMPARE(gravador.textos(), QStringList{QStringLiteral(
                                    "Porta de Comunicação parametrizada \"COM1\" não existe ou está indisponível.")});
    QTRY_COMPARE_WITH_TIMEOUT(d.parametroPeriferico.PortaComunicacao, QStringLiteral("COM3"), 10000);
    // The port found is stored in the database as well as in memory, so a later load of the
    // parameters finds COM3 directly.
    QCOMPARE(m_banco->valor(QStringLiteral("select porta from varno_pcp.parametro_balanca_item "
                                           "where id_parametro_balanca_item = 11")).toString(),
             QStringLiteral("COM3"));
    QVERIFY(d.ComPortBalanca->isOpen());
    QCOMPARE(NomePorta(*d.ComPortBalanca), QStringLiteral("COM3"));
    QTRY_COMPARE(e.bruto, QStringLiteral("7.000")); // the scale is read where it was found
    // A successful search shows nothing more to the user; the one dialog is the warning from the
    // start.
    QCOMPARE(gravador.registros.size(), 1);
    // Puts back what the tests connecting to the default scale rely on: a scale on COM1 with no
    // search.
    m_banco->executa(QStringLiteral("update varno_pcp.parametro_balanca_item set detectar_porta_serial = null, "
                                    "porta = 'COM1' where id_parametro_balanca_item = 11"));
}

void TstPortas::balancaNaoLocalizada()
{
    ParPty pty; // the configured port exists but stays silent
    PortasTeste portas({{QStringLiteral("COM1"), pty.b()}});
    ApresentadorGravador gravador;
    TParametrizacaoPeriferico p = parametrosBalanca(QStringLiteral("COM1"));
    p.detectar_porta_serial = 1;
    std::unique_ptr<QSerialPort> porta(CriaPortaBalanca(QStringLiteral("ComPortBalanca"), nullptr));
    // Opening succeeds although nobody answers: an open port is no sign that a scale is there.
    QVERIFY(ConfiguraPortaBalanca(porta.get(), p));
    // The question mark separates a callback that has not run from the empty string that reports
    // that no scale was found.
    QString encontrada = QStringLiteral("?");
    DetectaPortaBalanca(p, *porta, [&encontrada](const QString &s) { encontrada = s; });
    QTRY_COMPARE_WITH_TIMEOUT(encontrada, QString(), 10000);
    QCOMPARE(gravador.textos(), QStringList{QStringLiteral(
                                    "Atenção! Balança não localizada! Verifique se a Balança está ligada e "
                                    "conectada na Estação de Trabalho!!")});
    QCOMPARE(NomePorta(*porta), QStringLiteral("COM1")); // back on its own port
    QVERIFY(porta->isOpen());

    // Not asked for: nothing is searched.
    p.detectar_porta_serial = 0;
    encontrada = QStringLiteral("?");
    DetectaPortaBalanca(p, *porta, [&encontrada](const QString &s) { encontrada = s; });
    // Compared without waiting: with the search turned off the callback runs inside the call,
    // unlike TestaPortaSerial(), which answers later from the event loop.
    QCOMPARE(encontrada, QString());
    QCOMPARE(gravador.registros.size(), 1);
}

void TstPortas::traducao()
{
    PortasTeste portas;
    ApresentadorGravador gravador;
    TsiLangDispatcher idioma;
    std::unique_ptr<QSerialPort> porta(CriaPortaLeitor(QStringLiteral("ComPortLeitor"), nullptr));
    // The dialog exists before the language changes and is never shown, so the test covers the
    // retranslation of a screen already built.
    TF_ConfiguraPorta dialogo(*porta);
    QCOMPARE(dialogo.windowTitle(), QStringLiteral("Configuração da Porta"));
    idioma.setActiveLanguage(2); // the screens hear of it through a posted event
    QTRY_COMPARE(dialogo.windowTitle(), QStringLiteral("Configuración del puerto"));
    QCOMPARE(dialogo.findChild<QPushButton *>(QStringLiteral("btnCancelar"))->text(), QStringLiteral("&Cancelar"));
    // Messages are built in the language active at the time of the call, so the same failure now
    // gives the Spanish text.
    QVERIFY(!ConfiguraPortaBalanca(porta.get(), parametrosBalanca(QStringLiteral("COM6"))));
    QCOMPARE(gravador.textos().last(), QStringLiteral("Puerto de comunicación configurado \"COM6\" no existe o no está disponible."));
    idioma.setActiveLanguage(3);
    QTRY_COMPARE(dialogo.windowTitle(), QStringLiteral("Port settings"));
    QCOMPARE(dialogo.findChild<QPushButton *>(QStringLiteral("btnCancelar"))->text(), QStringLiteral("&Cancel"));
    // Goes back to Portuguese, the language the other tests expect in their messages.
    idioma.setActiveLanguage(1);
    QTRY_COMPARE(dialogo.windowTitle(), QStringLiteral("Configuração da Porta"));
}

// Supplies main() with the application object that the dialogs and the event loop need. The
// include after it brings in the moc output, required because the class with Q_OBJECT is defined
// in this source and not in a header.
QTEST_MAIN(TstPortas)
#include "tst_portas.moc"
