// Device parameters from the plant database: the item's value over the station's, the default
// scale, a station without items, the words of parity and flow control, the scale list of a
// workstation, the layout of the model-specific routine and the port found by detection.
#include "estacaoteste.h"
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"

#include "devices/dispositivosestacao.h"
#include "devices/leiturabalanca.h"
#include "devices/parametrizacaoperiferico.h"
#include "devices/portas.h"
#include "session/datamodule.h"

#include <QSerialPort>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

// Checks, against a test database, how scale and reader parameters are read for a company and
// station, how the scale connections and fixed-frame layouts are built from them, and how a
// detected port is written back. One database and one data module are created before the first
// test and serve all of them, so rows changed by one test are visible to those after it. Station
// ESTACAO-TESTE has scale items, with 11 as its default and 12 as an alternative, while SEM-ITENS
// has only a station record. Tests that add items or change the first station's values put them
// back before they end.
class TstParametros : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test pairs this slot with paridade() by the _data suffix and runs paridade() once per
    // row, so the two names must change together.
    void paridade_data();
    void paridade();
    void controleFluxo_data();
    void controleFluxo();
    void itemSobreEstacao();
    void itemEscolhido();
    void estacaoSemItens();
    void semParametros();
    void portasEValores();
    void listaDeBalancas();
    void semBalancas();
    void layoutFixa();
    void layoutFixaPorBalanca();
    void gravaPortaEncontrada();

private:
    // Declared before m_dm so that destruction, which runs in reverse order, also drops the data
    // module ahead of the database whose connection it adopted.
    std::unique_ptr<BancoTeste> m_banco;
    std::unique_ptr<TDataModule_Library> m_dm;
};

// Runs once before the first test, not before each one.
void TstParametros::initTestCase()
{
    m_banco = std::make_unique<BancoTeste>();
    m_dm = std::make_unique<TDataModule_Library>();
    // The reading functions are given no connection by the tests, so the data module has to hold
    // one before any of them is called.
    m_dm->adotaConexao(m_banco->conectaOperador());
    // A station without scale items, and one whose words and ports need care.
    m_banco->executa(QStringLiteral(
        "insert into varno_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, balanca, porta, "
        "  sleep, caracter_estab, tamanho_string, numero_decimais, bits_segundos, bits_parada, paridade, "
        "  controle_fluxo, tipo_leitor, porta_leitor, paridade_leitor, utiliza_estabilizacao_balanca) values "
        "(2, 1, 'SEM-ITENS', 'lider', 'com4', 150, 'S', 8, 1, 4800, 1.5, 'ímpar', 'software', 'L', '/tmp/Leitor', "
        " 'IMPAR', null), "
        "(3, 2, 'SEM-ITENS', 'OUTRA EMPRESA', 'COM9', 0, 'E', 6, 0, 9600, 2, 'PAR', 'NENHUM', 'S', 'COM8', 'PAR', 0)"));
}

void TstParametros::cleanupTestCase()
{
    // The data module goes first because it uses a connection that came from m_banco.
    m_dm.reset();
    m_banco.reset();
}

void TstParametros::paridade_data()
{
    QTest::addColumn<QString>("texto");
    // The enum travels as int, a type Qt's meta-type system already knows, so the enum itself need
    // not be registered to be a test column.
    QTest::addColumn<int>("paridade");
    QTest::newRow("NENHUM") << "NENHUM" << int(ppNenhum);
    QTest::newRow("PAR") << "PAR" << int(ppPar);
    QTest::newRow("ÍMPAR") << QStringLiteral("ÍMPAR") << int(ppImpar);
    // Matching ignores case for the accented letter too, so the lower-case í has to fold to Í.
    QTest::newRow("lower case ímpar") << QStringLiteral("ímpar") << int(ppImpar);
    QTest::newRow("IMPAR without accent is space") << "IMPAR" << int(ppEspaco);
    QTest::newRow("MARCA") << "marca" << int(ppMarca);
    QTest::newRow("ESPAÇO") << QStringLiteral("ESPAÇO") << int(ppEspaco);
    // Unrecognised text falls to ppEspaco, not to ppNenhum: the empty string and the unaccented
    // IMPAR both end there.
    QTest::newRow("empty is space") << "" << int(ppEspaco);
}

void TstParametros::paridade()
{
    QFETCH(QString, texto);
    QFETCH(int, paridade);
    QCOMPARE(int(ParidadeDeTexto(texto)), paridade);
}

void TstParametros::controleFluxo_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("fluxo");
    QTest::newRow("NENHUM") << "NENHUM" << int(cfNenhum);
    QTest::newRow("hardware") << "hardware" << int(cfHardware);
    QTest::newRow("Software") << "Software" << int(cfSoftware);
    // Unlike parity, an unknown flow control word means none.
    QTest::newRow("other") << "XON" << int(cfNenhum);
}

void TstParametros::controleFluxo()
{
    QFETCH(QString, texto);
    QFETCH(int, fluxo);
    QCOMPARE(int(ControleFluxoDeTexto(texto)), fluxo);
}

void TstParametros::itemSobreEstacao()
{
    TParametrizacaoPeriferico p;
    // Item 0 asks for the station's default scale, which resolves to item 11 below.
    LeParametrosBalanca(1, QStringLiteral("ESTACAO-TESTE"), 0, p);
    QVERIFY(p.Parametrizado);
    QCOMPARE(p.id_parametro_balanca_item.toInt(), 11); // the default item
    QCOMPARE(p.id_parametro_balanca.toInt(), 1);
    QCOMPARE(p.Balanca, QStringLiteral("GENERICA")); // the model's name over the station's
    QCOMPARE(p.TipoRotinaBalanca, QStringLiteral("G"));
    QCOMPARE(p.CaracterEstab, QStringLiteral("E"));  // item
    QCOMPARE(p.TamanhoString, 7);
    QCOMPARE(p.NumeroDecimais, 3);
    QCOMPARE(p.CaracterInicio, 2);
    QCOMPARE(p.CaracterFim, 10);
    QCOMPARE(p.PosicoesInicioPeso, 3);
    QCOMPARE(p.PosicoesInicioEstab, 2);
    QCOMPARE(p.QuantidadeVerificacaoPeso, 3);        // the station's, the item has none
    QCOMPARE(p.BitsSegundos, 9600);
    QCOMPARE(p.BitsDados, 8);
    QCOMPARE(p.BitsParada, 1.0);
    QCOMPARE(p.Paridade, ppNenhum);
    QCOMPARE(p.UtilizaEstabilizacaoBalanca, 1);
    QCOMPARE(p.PortaComunicacao, QStringLiteral("COM1"));
    QCOMPARE(p.balancaComunicacao, QStringLiteral("S"));
    QCOMPARE(p.PortaComunicacaoLeitor, QStringLiteral("COM2"));
    QCOMPARE(p.TipoLeitor, QStringLiteral("S"));
    QCOMPARE(p.StringFimLeitor, QStringLiteral("\r\n"));
    QCOMPARE(p.portaImpressora1, QStringLiteral("GENERIC"));
    QCOMPARE(p.TamanhoBuffer, 0);
}

void TstParametros::itemEscolhido()
{
    TParametrizacaoPeriferico p;
    // A non-zero item number selects that item even though it is not the default.
    LeParametrosBalanca(1, QStringLiteral("ESTACAO-TESTE"), 12, p);
    QVERIFY(p.Parametrizado);
    QCOMPARE(p.id_parametro_balanca_item.toInt(), 12);
    QCOMPARE(p.Balanca, QStringLiteral("TOLEDO"));
    QCOMPARE(p.TipoRotinaBalanca, QStringLiteral("F"));
    QCOMPARE(p.balancaComunicacao, QStringLiteral("I"));
    QCOMPARE(p.balancaIP, QStringLiteral("127.0.0.1"));
    QCOMPARE(p.balancaIpPorta, quint16(4001));
    QCOMPARE(p.CaracterEstab, QStringLiteral("0")); // the station's, the item has none
    QCOMPARE(p.TamanhoString, 6);
    QCOMPARE(p.CaracterFim, 13);
    QCOMPARE(p.PortaComunicacao, QStringLiteral("COM1"));

    // An item of another station is not found.
    LeParametrosBalanca(1, QStringLiteral("SEM-ITENS"), 12, p);
    // p still held a successful read of item 12, so this also shows that a failed read clears the
    // flag.
    QVERIFY(!p.Parametrizado);
}

void TstParametros::estacaoSemItens()
{
    TParametrizacaoPeriferico p;
    LeParametrosBalanca(1, QStringLiteral("SEM-ITENS"), 0, p);
    QVERIFY(p.Parametrizado);
    // The variant itself is compared because toInt() would give 0 for an invalid QVariant as well.
    QCOMPARE(p.id_parametro_balanca_item, QVariant(0));
    QCOMPARE(p.id_parametro_balanca.toInt(), 2);
    QCOMPARE(p.Balanca, QStringLiteral("LIDER"));      // upper case
    QCOMPARE(p.TipoRotinaBalanca, QStringLiteral("G")); // no model: generic
    QCOMPARE(p.TempoEspera, 150);
    QCOMPARE(p.CaracterEstab, QStringLiteral("S"));
    QCOMPARE(p.UtilizaEstabilizacaoBalanca, 1);         // empty: 1
    QCOMPARE(p.BitsParada, 1.5);
    QCOMPARE(p.Paridade, ppImpar);
    QCOMPARE(p.ControleFluxo, cfSoftware);
    // The reader's parity was stored as IMPAR without the accent, so it becomes space, while the
    // scale's accented word two lines up becomes odd.
    QCOMPARE(p.ParidadeLeitor, ppEspaco);
    // The kind of connection stays empty here, as there is no item to supply it.
    QVERIFY(p.balancaComunicacao.isEmpty());

    LeParametrosBalanca(2, QStringLiteral("SEM-ITENS"), 0, p);
    QCOMPARE(p.id_parametro_balanca.toInt(), 3); // keyed by company too
    // A stored 0 is kept; the default of 1 applies only when the column is null, as in row 2.
    QCOMPARE(p.UtilizaEstabilizacaoBalanca, 0);
}

void TstParametros::semParametros()
{
    TParametrizacaoPeriferico p;
    // The record is filled with stale values first, to prove that a read which finds nothing
    // resets it instead of leaving the previous station's data in place.
    p.Parametrizado = true;
    p.PortaComunicacao = QStringLiteral("COM7");
    LeParametrosBalanca(1, QStringLiteral("DESCONHECIDA"), 0, p);
    QVERIFY(!p.Parametrizado);
    QVERIFY(p.PortaComunicacao.isEmpty());
    // Both stabilisation flags reset to 1, whereas the plain numbers and the ids reset to 0.
    QCOMPARE(p.UtilizaEstabilizacaoBalanca, 1);
    QCOMPARE(p.UtilizaEstabilizacaoBalancao, 1);
    QCOMPARE(p.BitsSegundos, 0);
    QCOMPARE(p.id_parametro_balanca_item, QVariant(0));
    QCOMPARE(p.id_parametro_balanca, QVariant(0));
}

void TstParametros::portasEValores()
{
    TParametrizacaoPeriferico p;
    LeParametrosBalanca(1, QStringLiteral("SEM-ITENS"), 0, p);
    QCOMPARE(p.PortaComunicacao, QStringLiteral("COM4"));             // a Windows name in capitals
    QCOMPARE(p.PortaComunicacaoLeitor, QStringLiteral("/tmp/Leitor")); // a device path keeps its case
}

void TstParametros::listaDeBalancas()
{
    // With items 11 and 12 already present this makes four items but three distinct connections,
    // since item 13 uses COM1 just as item 11 does.
    m_banco->executa(QStringLiteral(
        "insert into varno_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, "
        "  padrao, comunicacao, porta) values (13, 1, 3, 0, 'S', 'COM1'), (14, 1, 4, 0, 'S', 'COM3')"));
    EstacaoTeste e;
    TDispositivosEstacao d(e);
    QVERIFY(d.CriaListaBalancas(1, QStringLiteral("ESTACAO-TESTE")));
    // Ordered by connection name: 127.0.0.1:4001, COM1 (two items), COM3.
    QCOMPARE(d.FListaDeBalanca.size(), 3);
    // The class of each port shows which transport was chosen: a socket for the item reached by
    // IP, serial ports for the others.
    QVERIFY(qobject_cast<QTcpSocket *>(d.PortaBalancaPorIndice(0)));
    QVERIFY(qobject_cast<QSerialPort *>(d.PortaBalancaPorIndice(1)));
    QVERIFY(qobject_cast<QSerialPort *>(d.PortaBalancaPorIndice(2)));
    QCOMPARE(d.PortaBalancaPorIndice(1)->objectName(), QStringLiteral("ComPortBalanca1"));
    // An index one past the end gives null instead of reading outside the list.
    QCOMPARE(d.PortaBalancaPorIndice(3), nullptr);
    QVERIFY(!d.parametroPeriferico.Parametrizado); // the station's own record is left alone
    // Once per station.
    QVERIFY(d.CriaListaBalancas(1, QStringLiteral("ESTACAO-TESTE")));
    QCOMPARE(d.FListaDeBalanca.size(), 3);
    // The later tests share this database, so the extra items are removed.
    m_banco->executa(QStringLiteral("delete from varno_pcp.parametro_balanca_item where id_parametro_balanca_item in (13, 14)"));
}

void TstParametros::semBalancas()
{
    // The recorder is not passed to the devices object, so it is set up before the call whose
    // message it has to catch.
    ApresentadorGravador gravador;
    EstacaoTeste e;
    TDispositivosEstacao d(e);
    // This station does have a parameter record; the list fails because it has no scale items.
    // Comparing the whole list below also proves that exactly one message was shown.
    QVERIFY(!d.CriaListaBalancas(1, QStringLiteral("SEM-ITENS")));
    QCOMPARE(gravador.textos(),
             QStringList{QStringLiteral("ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.")});
}

void TstParametros::layoutFixa()
{
    // Without an item argument the layout comes from the station's own record, here TOLEDO. That
    // differs from passing 0, which selects the default item and gives GENERICA in
    // layoutFixaPorBalanca().
    const TLayoutBalancaFixa l = LeLayoutBalancaFixa(1, QStringLiteral("ESTACAO-TESTE"));
    QCOMPARE(l.balanca, QStringLiteral("TOLEDO"));
    QCOMPARE(l.Inicio_String, 2);
    QCOMPARE(l.Fim_String, 13);
    QCOMPARE(l.POSICOES_ESTAB, 3);
    QCOMPARE(l.POSICOES_PESO, 5);
    QCOMPARE(l.TAMANHO_STRING, 6);
    QCOMPARE(l.Caracter_Estab, QStringLiteral("0"));
    QCOMPARE(l.NumeroDecimais, 2);
    // Row 2 was inserted with 1 decimal, so the 2 read after this update can only be the default
    // for a null column.
    m_banco->executa(QStringLiteral("update varno_pcp.parametro_balanca set numero_decimais = null where id_parametro_balanca = 2"));
    QCOMPARE(LeLayoutBalancaFixa(1, QStringLiteral("SEM-ITENS")).NumeroDecimais, 2);
    QCOMPARE(LeLayoutBalancaFixa(1, QStringLiteral("SEM-ITENS")).balanca, QStringLiteral("LIDER"));
    // An unknown station yields a layout with an empty scale name, which is how a caller can tell
    // that nothing was found.
    QVERIFY(LeLayoutBalancaFixa(1, QStringLiteral("DESCONHECIDA")).balanca.isEmpty());
}

void TstParametros::layoutFixaPorBalanca()
{
    // The TOLEDO item has no frame values of its own: the station's, with the item's model.
    TLayoutBalancaFixa l = LeLayoutBalancaFixa(1, QStringLiteral("ESTACAO-TESTE"), 12);
    QCOMPARE(l.balanca, QStringLiteral("TOLEDO"));
    QCOMPARE(l.Inicio_String, 2);
    QCOMPARE(l.Fim_String, 13);
    QCOMPARE(l.POSICOES_ESTAB, 3);
    QCOMPARE(l.POSICOES_PESO, 5);
    QCOMPARE(l.TAMANHO_STRING, 6);
    QCOMPARE(l.Caracter_Estab, QStringLiteral("0"));
    QCOMPARE(l.NumeroDecimais, 2);
    // The generic item (the default scale) has its own.
    for (int item : {11, 0}) {
        l = LeLayoutBalancaFixa(1, QStringLiteral("ESTACAO-TESTE"), item);
        QCOMPARE(l.balanca, QStringLiteral("GENERICA"));
        QCOMPARE(l.Fim_String, 10);
        QCOMPARE(l.POSICOES_PESO, 3);
        QCOMPARE(l.TAMANHO_STRING, 7);
        QCOMPARE(l.Caracter_Estab, QStringLiteral("E"));
        QCOMPARE(l.NumeroDecimais, 3);
    }
    // A third scale of another model on the same station: its own model and values; no
    // decimals anywhere gives 2.
    m_banco->executa(QStringLiteral(
        "insert into varno_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, "
        "  padrao, comunicacao, porta, inicio_string, fim_string, caracter_estab, tamanho_string) "
        "values (913, 1, 3, 0, 'S', 'COM3', 2, 3, 'E', 8);"
        "update varno_pcp.parametro_balanca set numero_decimais = null where id_parametro_balanca = 1"));
    l = LeLayoutBalancaFixa(1, QStringLiteral("ESTACAO-TESTE"), 913);
    QCOMPARE(l.balanca, QStringLiteral("LIDER"));
    QCOMPARE(l.Fim_String, 3);
    QCOMPARE(l.TAMANHO_STRING, 8);
    QCOMPARE(l.NumeroDecimais, 2);
    // Loading a scale's parameters hands its layout to the scale routines.
    EstacaoTeste e;
    TDispositivosEstacao d(e);
    d.CarregaParametros(1, QStringLiteral("ESTACAO-TESTE"), 913);
    QCOMPARE(d.leitura.layoutFixa().balanca, QStringLiteral("LIDER"));
    QCOMPARE(d.leitura.layoutFixa().TAMANHO_STRING, 8);
    // Loading a second scale into the same object must replace the layout of the first, not keep
    // it.
    d.CarregaParametros(1, QStringLiteral("ESTACAO-TESTE"), 12);
    QCOMPARE(d.leitura.layoutFixa().balanca, QStringLiteral("TOLEDO"));
    // Puts back the 2 decimals that layoutFixa() and item 12 read from the station's record.
    m_banco->executa(QStringLiteral(
        "delete from varno_pcp.parametro_balanca_item where id_parametro_balanca_item = 913;"
        "update varno_pcp.parametro_balanca set numero_decimais = 2 where id_parametro_balanca = 1"));
}

void TstParametros::gravaPortaEncontrada()
{
    TParametrizacaoPeriferico p;
    LeParametrosBalanca(1, QStringLiteral("ESTACAO-TESTE"), 0, p);
    // The record read above carries the id of item 11, and that is the row which receives the
    // port.
    GravaPortaSerialBalanca(p, QStringLiteral("COM3"));
    QCOMPARE(m_banco->valor(QStringLiteral("select porta from varno_pcp.parametro_balanca_item "
                                           "where id_parametro_balanca_item = 11")).toString(),
             QStringLiteral("COM3"));
    // A blank port is ignored, so a search that finds nothing cannot wipe the stored COM3.
    GravaPortaSerialBalanca(p, QStringLiteral("  "));
    QCOMPARE(m_banco->valor(QStringLiteral("select porta from varno_pcp.parametro_balanca_item "
                                           "where id_parametro_balanca_item = 11")).toString(),
             QStringLiteral("COM3"));
    // Reading again through the normal path confirms that the saved port is the one the station
    // will use next.
    LeParametrosBalanca(1, QStringLiteral("ESTACAO-TESTE"), 0, p);
    QCOMPARE(p.PortaComunicacao, QStringLiteral("COM3"));
    // Restores the port that item 11 had at the start.
    GravaPortaSerialBalanca(p, QStringLiteral("COM1"));
}

// Generates main(), which creates the application object and runs the private slots. The moc
// output is included below because a class with Q_OBJECT defined in a .cpp file has no header
// through which its meta-object code could be built.
QTEST_MAIN(TstParametros)
#include "tst_parametros.moc"
