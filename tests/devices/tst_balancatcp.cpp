// TCP scales on 127.0.0.1: connection from the item's parameters, frames split and glued on
// the socket, the model-specific routine, a dropped connection and an unreachable scale.
#include "estacaoteste.h"
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"

#include "devices/dispositivosestacao.h"
#include "devices/portas.h"
#include "session/datamodule.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

// STX, status A, status B ('0' stable, '8' in motion), status C, weight (6), tare (6), CR.
QByteArray toledo(bool estavel, const char *peso6)
{
    return QByteArray("\x02" "1") + (estavel ? '0' : '8') + QByteArray("0") + peso6 + QByteArray("000000\r");
}

} // namespace

class TstBalancaTcp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void lePesoPeloSocket();
    void conexaoCaiAvisaEstacao();
    void balancaInalcancavel();
    void enderecoVazio();
    void quedaSilencioEReconexao();
    void escolhidaDeNovoContinuaLendo();

private:
    // The station connected to the TCP scale item (12) of the test workstation.
    void conecta(TDispositivosEstacao &d, quint16 porta);

    std::unique_ptr<BancoTeste> m_banco;
    std::unique_ptr<TDataModule_Library> m_dm;
};

void TstBalancaTcp::initTestCase()
{
    m_banco = std::make_unique<BancoTeste>();
    m_dm = std::make_unique<TDataModule_Library>();
    m_dm->adotaConexao(m_banco->conectaOperador());
}

void TstBalancaTcp::cleanupTestCase()
{
    m_dm.reset();
    m_banco.reset();
}

void TstBalancaTcp::conecta(TDispositivosEstacao &d, quint16 porta)
{
    m_banco->executa(QStringLiteral("update varno_pcp.parametro_balanca_item set ip_porta = %1 "
                                    "where id_parametro_balanca_item = 12").arg(porta));
    QVERIFY(d.CriaListaBalancas(1, QStringLiteral("ESTACAO-TESTE")));
    d.CarregaParametros(1, QStringLiteral("ESTACAO-TESTE"), 12);
    QCOMPARE(d.parametroPeriferico.balancaIpPorta, porta);
    d.leitura.setLayoutFixa(LeLayoutBalancaFixa(1, QStringLiteral("ESTACAO-TESTE")));
    d.ConectaBalanca(0, 12);
}

void TstBalancaTcp::lePesoPeloSocket()
{
    QTcpServer servidor;
    QVERIFY(servidor.listen(QHostAddress::LocalHost, 0));
    EstacaoTeste e;
    e.Pesando = true;
    e.automatica = true;
    TDispositivosEstacao d(e);
    conecta(d, servidor.serverPort());
    QVERIFY(servidor.waitForNewConnection(3000));
    QTcpSocket *balanca = servidor.nextPendingConnection();
    QTRY_COMPARE(d.ssClientBalanca->state(), QAbstractSocket::ConnectedState);
    QTRY_COMPARE(e.conexoes, QList<bool>{true});

    // A frame in three pieces, then noise and three frames glued in one write.
    const QByteArray instavel = toledo(false, "000050"); // the scale being loaded
    balanca->write(instavel.left(3));
    balanca->flush();
    QTest::qWait(15);
    balanca->write(instavel.mid(3, 5));
    balanca->flush();
    QTest::qWait(15);
    balanca->write(instavel.mid(8));
    QTRY_COMPARE(e.bruto, QStringLiteral("0.500"));
    QVERIFY(e.Nova_Pesagem);
    balanca->write("\x7f\xff##" + toledo(true, "001234") + toledo(true, "001234") + toledo(true, "001234"));
    QTRY_COMPARE(e.bruto, QStringLiteral("12.340"));
    // The glued frames count as one reading (the newest): one stable frame never confirms.
    QTest::qWait(30);
    QCOMPARE(e.cliques, 0);
    balanca->write(toledo(true, "001234"));
    QTRY_COMPARE(e.cliques, 1);
    QCOMPARE(e.confirmados, QList<Peso>{kg("12.34")});
    QVERIFY(d.leitura.pacotesSubstituidos() >= 1);
}

void TstBalancaTcp::conexaoCaiAvisaEstacao()
{
    QTcpServer servidor;
    QVERIFY(servidor.listen(QHostAddress::LocalHost, 0));
    EstacaoTeste e;
    e.Pesando = true;
    TDispositivosEstacao d(e);
    conecta(d, servidor.serverPort());
    QVERIFY(servidor.waitForNewConnection(3000));
    QTcpSocket *balanca = servidor.nextPendingConnection();
    balanca->write(toledo(true, "002000") + toledo(true, "002000"));
    QTRY_COMPARE(e.bruto, QStringLiteral("20.000"));
    QVERIFY(e.confirmaHabilitado || !e.Nova_Pesagem);
    e.confirmaHabilitado = true;
    balanca->close();
    QTRY_COMPARE(e.conexoes, (QList<bool>{true, false}));
    QVERIFY(!e.confirmaHabilitado);
    QCOMPARE(e.bruto, QStringLiteral("0.000"));
    QCOMPARE(e.cor, CorPeso::Vermelho);
    QVERIFY(!d.leitura.conectada());

    // Choosing the scale again connects it again.
    d.ConectaBalanca(0, 12);
    QVERIFY(servidor.waitForNewConnection(3000));
    QTRY_COMPARE(e.conexoes, (QList<bool>{true, false, true}));
}

void TstBalancaTcp::balancaInalcancavel()
{
    QTcpServer fechado; // a port nobody listens on
    QVERIFY(fechado.listen(QHostAddress::LocalHost, 0));
    const quint16 porta = fechado.serverPort();
    fechado.close();
    ApresentadorGravador gravador;
    QString titulo;
    gravador.aoApresentar = [&titulo](QDialog &dialogo) { titulo = dialogo.windowTitle(); };
    EstacaoTeste e;
    TDispositivosEstacao d(e);
    conecta(d, porta);
    QTRY_COMPARE(gravador.registros.size(), 1);
    QCOMPARE(gravador.textos().first(),
             QStringLiteral("Porta de Comunicação parametrizada \"127.0.0.1:%1\" não existe ou está indisponível.").arg(porta));
    QCOMPARE(titulo, QStringLiteral(".:: Advertência ::."));
    QVERIFY(e.conexoes.isEmpty());

    // SocketConectado on a connected socket answers at once.
    QTcpServer servidor;
    QVERIFY(servidor.listen(QHostAddress::LocalHost, 0));
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, servidor.serverPort());
    QVERIFY(socket.waitForConnected(3000));
    bool resposta = false;
    SocketConectado(socket, [&resposta](bool conectado) { resposta = conectado; });
    QVERIFY(resposta);
}

void TstBalancaTcp::enderecoVazio()
{
    ApresentadorGravador gravador;
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.balancaComunicacao = QStringLiteral("I");
    QTcpSocket socket;
    QVERIFY(!ConfiguraPortaBalanca(&socket, p));
    QCOMPARE(gravador.registros.size(), 1);
    QVERIFY(gravador.textos().first().startsWith(QStringLiteral("Não foi possível abrir a porta de comunicação \":0\n")));
    QCOMPARE(socket.state(), QAbstractSocket::UnconnectedState);
}

void TstBalancaTcp::quedaSilencioEReconexao()
{
    auto servidor = std::make_unique<QTcpServer>();
    QVERIFY(servidor->listen(QHostAddress::LocalHost, 0));
    const quint16 porta = servidor->serverPort();
    EstacaoTeste e;
    e.Pesando = true;
    e.automatica = true;
    TDispositivosEstacao d(e);
    conecta(d, porta);
    d.leitura.setTempoSilencio(1000);
    QTRY_VERIFY(servidor->hasPendingConnections());
    QTcpSocket *balanca = servidor->nextPendingConnection();
    QTRY_COMPARE(e.conexoes, QList<bool>{true});
    balanca->write(toledo(false, "000100"));
    QTRY_COMPARE(e.bruto, QStringLiteral("1.000"));
    balanca->write(toledo(true, "001234"));
    QTRY_COMPARE(e.bruto, QStringLiteral("12.340"));
    balanca->write(toledo(true, "001234"));
    QTRY_COMPARE(e.confirmados, QList<Peso>{kg("12.34")});

    // The peer stops sending: lost, and the station connects again by itself.
    QTRY_COMPARE(e.conexoes, (QList<bool>{true, false}));
    QVERIFY(!e.confirmaHabilitado);
    QCOMPARE(e.pesoConfirmar, QStringLiteral("0.000"));
    QTRY_VERIFY_WITH_TIMEOUT(servidor->hasPendingConnections(), 10000);
    balanca = servidor->nextPendingConnection();
    QTRY_COMPARE(e.conexoes, (QList<bool>{true, false, true}));
    d.leitura.setTempoSilencio(0); // from here on, only drops
    // The same piece still on the scale is not confirmed again.
    balanca->write(toledo(true, "001234"));
    QTRY_COMPARE(e.bruto, QStringLiteral("12.340"));
    balanca->write(toledo(true, "001234"));
    QTRY_COMPARE(d.leitura.pacotesDecodificados(), 5u);
    QCOMPARE(e.cliques, 1);

    // The peer closes the connection: lost, and back when it accepts again.
    balanca->close();
    QTRY_COMPARE(e.conexoes.size(), 4);
    QCOMPARE(e.conexoes.last(), false);
    QTRY_VERIFY_WITH_TIMEOUT(servidor->hasPendingConnections(), 10000);
    balanca = servidor->nextPendingConnection();
    QTRY_COMPARE(e.conexoes.size(), 5);

    // The scale's host goes away altogether: attempts go on, spaced out up to the maximum; it
    // comes back on the same port and the station weighs again.
    servidor.reset();
    QTRY_COMPARE(e.conexoes.size(), 6);
    QTRY_VERIFY_WITH_TIMEOUT(d.tentativasReconexao() >= 3, 10000);
    QVERIFY(d.proximaReconexaoMs() <= TDispositivosEstacao::ReconexaoMaximaMs);
    servidor = std::make_unique<QTcpServer>();
    QVERIFY(servidor->listen(QHostAddress::LocalHost, porta));
    QTRY_VERIFY_WITH_TIMEOUT(servidor->hasPendingConnections(), 15000);
    balanca = servidor->nextPendingConnection();
    QTRY_COMPARE(e.conexoes.size(), 7);
    for (const QByteArray &quadro : {toledo(false, "000000"), toledo(true, "002000"), toledo(true, "002000")}) {
        const quint64 antes = d.leitura.pacotesDecodificados();
        balanca->write(quadro);
        QTRY_COMPARE(d.leitura.pacotesDecodificados(), antes + 1);
    }
    QCOMPARE(e.confirmados, (QList<Peso>{kg("12.34"), kg("20")}));
}

void TstBalancaTcp::escolhidaDeNovoContinuaLendo()
{
    // The station chooses its scale again (the form of entry changed): the connection stays and
    // its packets are read again.
    QTcpServer servidor;
    QVERIFY(servidor.listen(QHostAddress::LocalHost, 0));
    EstacaoTeste e;
    e.Pesando = true;
    TDispositivosEstacao d(e);
    conecta(d, servidor.serverPort());
    QTRY_VERIFY(servidor.hasPendingConnections());
    QTcpSocket *balanca = servidor.nextPendingConnection();
    QTRY_COMPARE(d.ssClientBalanca->state(), QAbstractSocket::ConnectedState);
    d.DesligaPacoteBalanca();
    d.CarregaParametros(1, QStringLiteral("ESTACAO-TESTE"), 12);
    d.ConectaBalanca(0, 12);
    balanca->write(toledo(false, "000700"));
    QTRY_COMPARE(e.bruto, QStringLiteral("7.000"));
    QVERIFY(!servidor.hasPendingConnections());
    QCOMPARE(e.conexoes, QList<bool>{true});
}

QTEST_MAIN(TstBalancaTcp)
#include "tst_balancatcp.moc"
