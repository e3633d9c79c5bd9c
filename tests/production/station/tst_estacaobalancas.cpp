// The weighing station on screen with each scale model its workstation may have (the generic
// routine on an ASCII line format, and the TOLEDO, LIDER and DIGITRON models), fed real-format
// frames on a serial pty: intact, damaged, negative, split and glued frames, a scale that goes
// silent and comes back; and a second scale of the station's list on TCP that drops and returns.
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"
#include "support/estacaoteste.h"

#include "devices/ptyteste.h"

#include "devices/comdatapacket.h"
#include "devices/dispositivosestacao.h"
#include "forms/tnumedit.h"
#include "forms/tradiogroup.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "session/datamodule.h"
#include "session/erros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// The frames of one scale model, all of a piece of 12.340 kg unless named otherwise.
struct Modelo {
    QString sql;             // the station's default scale item becomes this model
    QByteArray instavel1;    // 1.000 kg in motion
    QByteArray estavel12;    // 12.340 kg stable
    QByteArray ruido12;      // 12.340 kg with its stability or status byte damaged
    QByteArray perdido12;    // 12.340 kg with one digit lost on the line
    QByteArray negativo5;    // -5.000 kg stable
    QByteArray estavel15;    // 15.000 kg stable
};

using Cenario = CenarioEstacao;

} // namespace

Q_DECLARE_METATYPE(Modelo)

class TstEstacaoBalancas : public QObject, private EstacaoTeste {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void modelos_data();
    void modelos();
    void outraBalancaDaListaPorTcp();
    void balancaPadraoPorTcp();

private:
    Cenario abre();
    // Writes bytes holding that many frames and waits until the station has taken them all
    // (decoded, or replaced by a newer one before its turn).
    void envia(TF_PesagemDesossaDetalhe &e, const QByteArray &quadros, int quantos = 1);

};

void TstEstacaoBalancas::initTestCase()
{
    preparaEstacao(QStringLiteral(PLANTA_ESTACAO_SQL));
    if (QTest::currentTestFailed())
        return;
    m_banco->executa(QStringLiteral("insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario) "
                                    "values (61, '%1');"
                                    "insert into varno_rh.funcionario (id_funcionario, nome, username, "
                                    "  permite_pesagem_desossa_manual, permitir_pesagem_desossa_aut, "
                                    "  pesagem_desossa_manual, pesagem_desossa_leitor) "
                                    "values (61, 'OPERADOR DE TESTE', '%1', 1, 1, 1, 1)")
                         .arg(BancoTeste::operador()));
    // The product weighed belongs to the order's family, so each confirmation registers a piece.
    m_banco->executa(QStringLiteral("update varno_ven.produto set codigo_material = 6101 where sequencial_produto = 6101;"
                                    "insert into varno_pcp.familia_materia_prima (id_familia, codigo_material)"
                                    " values (61, 6101)"));
    ligaPortas();
}

void TstEstacaoBalancas::init()
{
    m_banco->executa(QStringLiteral(
        "update varno_pcp.parametro_balanca_item set porta = 'COM1', comunicacao = 'S', id_balanca = 1, "
        "  inicio_string = 2, fim_string = 10, posicoes_estab = 2, caracter_estab = 'E', posicoes_peso = 3, "
        "  tamanho_string = 7, numero_decimais = 3 where id_parametro_balanca_item = 11;"
        "update varno_pcp.parametro_balanca set porta = 'COM1', porta_leitor = 'COM2', tipo_leitor = 'S' "
        "where id_parametro_balanca = 1;"));
    m_erros.clear();
}

void TstEstacaoBalancas::cleanup()
{
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
    QVERIFY(!F_PesagemDesossaDetalhe);
}

void TstEstacaoBalancas::cleanupTestCase()
{
    encerraEstacao();
}

Cenario TstEstacaoBalancas::abre()
{
    Cenario c = abreEstacao(QStringLiteral("LINHA ESTACAO"), 6102);
    // Each confirmation registers a piece of the product, which closes the new weighing.
    c.estacao->Edit3->setText(QStringLiteral("61"));
    return c;
}

void TstEstacaoBalancas::envia(TF_PesagemDesossaDetalhe &e, const QByteArray &quadros, int quantos)
{
    const TLeituraBalanca &leitura = e.dispositivos()->leitura;
    const auto tomados = [&leitura] { return leitura.pacotesDecodificados() + leitura.pacotesSubstituidos(); };
    const quint64 antes = tomados();
    m_balanca->envia(quadros);
    QTRY_COMPARE(tomados(), antes + quantos);
}

void TstEstacaoBalancas::modelos_data()
{
    QTest::addColumn<Modelo>("modelo");

    const QString item = QStringLiteral(
        "update varno_pcp.parametro_balanca_item set id_balanca = %1, inicio_string = %2, fim_string = %3, "
        "  posicoes_estab = %4, caracter_estab = '%5', posicoes_peso = %6, tamanho_string = %7, "
        "  numero_decimais = %8 where id_parametro_balanca_item = 11");
    // ASCII lines of a generic indicator: "ST"/"US", gross, signed weight with its point, unit.
    QTest::newRow("generic, ASCII line")
        << Modelo{item.arg(1).arg(0).arg(10).arg(1).arg(QStringLiteral("S")).arg(7).arg(9).arg(3),
                  "US,GS,+0001.000kg\r\n", "ST,GS,+0012.340kg\r\n", "?T,GS,+0012.340kg\r\n",
                  "ST,GS,+001.340kg\r\n", "ST,GS,-0005.000kg\r\n", "ST,GS,+0015.000kg\r\n"};
    // TOLEDO continuous output: STX, status A, B ('0' stable kg, '8' motion, '2' negative), C,
    // six weight digits (2 decimals), six tare digits, CR.
    QTest::newRow("TOLEDO")
        << Modelo{item.arg(2).arg(2).arg(13).arg(3).arg(QStringLiteral("0")).arg(5).arg(6).arg(2),
                  "\x02" "180000100000000\r", "\x02" "100001234000000\r", "\x02" "110001234000000\r",
                  "\x02" "10001234000000\r", "\x02" "120000500000000\r", "\x02" "100001500000000\r"};
    // LIDER: STX, weight with a decimal comma right-aligned in 8, 'E' stable / 'I' unstable, ETX.
    QTest::newRow("LIDER")
        << Modelo{item.arg(3).arg(2).arg(3).arg(0).arg(QStringLiteral("E")).arg(0).arg(8).arg(0),
                  "\x02   1,000I\x03", "\x02  12,340E\x03", "\x02  12,340#\x03",
                  "\x02  12,34E\x03", "\x02  -5,000E\x03", "\x02  15,000E\x03"};
    // DIGITRON: 'E' stable / 'I' unstable, six weight digits (3 decimals), CR; no start character.
    QTest::newRow("DIGITRON")
        << Modelo{item.arg(4).arg(0).arg(13).arg(1).arg(QStringLiteral("E")).arg(2).arg(6).arg(3),
                  "I001000\r", "E012340\r", "#012340\r", "E01234\r", "E-05000\r", "E015000\r"};
}

void TstEstacaoBalancas::modelos()
{
    QFETCH(Modelo, modelo);
    m_banco->executa(modelo.sql);
    ApresentadorGravador apresentador;
    const Cenario c = abre();
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QVERIFY(e.CheckBox1->isChecked()); // automatic weighing
    QSignalSpy confirmacoes(e.B_Confirma, &QPushButton::clicked);
    const auto pesagens = [this] {
        return m_banco->valor(QStringLiteral("select count(*) from varno_pec.pesagem_desossa where id_ordem_producao = 6102"))
            .toInt();
    };
    const int antes = pesagens();
    QCOMPARE(e.NumEdit1->peso(), *Peso::deTexto(u"3.3"));
    e.SpeedButton10->click();
    QVERIFY(e.Pesando);

    // Intact frames: a piece in motion, then stable: confirmed once, net of the trolley tare.
    envia(e, modelo.instavel1);
    QCOMPARE(e.Label8->text(), QStringLiteral("1.000"));
    QVERIFY(!e.B_Confirma->isEnabled());
    envia(e, modelo.estavel12);
    envia(e, modelo.estavel12);
    QCOMPARE(confirmacoes.count(), 1);
    QCOMPARE(pesagens(), antes + 1);
    // The confirmation cleared the displays; the scale goes on sending the piece still on it.
    envia(e, modelo.estavel12);
    QCOMPARE(e.Label8->text(), QStringLiteral("12.340"));
    QCOMPARE(confirmacoes.count(), 1);
    QCOMPARE(e.Edit2->peso(), *Peso::deTexto(u"9.04"));

    // The same piece with a damaged status byte in between: not confirmed again.
    envia(e, modelo.ruido12);
    envia(e, modelo.estavel12);
    envia(e, modelo.estavel12);
    QCOMPARE(confirmacoes.count(), 1);

    // A digit lost on the line: no reading at all (the display keeps the last one).
    envia(e, modelo.perdido12);
    envia(e, modelo.perdido12);
    QCOMPARE(e.Label8->text(), QStringLiteral("12.340"));
    QCOMPARE(confirmacoes.count(), 1);

    // Below zero: shown with its sign, nothing confirmable; the scale is empty again.
    envia(e, modelo.negativo5);
    QCOMPARE(e.Label8->text(), QStringLiteral("-5.000"));
    QVERIFY(!e.B_Confirma->isEnabled());
    QCOMPARE(e.Edit2->peso(), Peso());
    QCOMPARE(confirmacoes.count(), 1);

    // The next piece: a frame split in two writes, then two frames glued in one (the newest
    // of them counts).
    m_balanca->envia(modelo.estavel15.left(4));
    QTest::qWait(20);
    envia(e, modelo.estavel15.mid(4));
    envia(e, modelo.estavel15 + modelo.estavel15, 2);
    envia(e, modelo.estavel15);
    QCOMPARE(e.Label8->text(), QStringLiteral("15.000"));
    QCOMPARE(confirmacoes.count(), 2);
    QCOMPARE(pesagens(), antes + 2);
    QCOMPARE(e.Edit2->peso(), *Peso::deTexto(u"11.7"));

    // The scale goes silent: disconnected, nothing stale to confirm.
    e.dispositivos()->leitura.setTempoSilencio(300);
    QTRY_VERIFY(e.lblBalancaDesconectada->isVisible());
    QVERIFY(e.lblBalancaDesconectada->text().startsWith(QStringLiteral("Balança desconectada!")));
    QVERIFY(!e.B_Confirma->isEnabled());
    QCOMPARE(e.Edit2->peso(), Peso());
    QCOMPARE(e.Label8->text(), QStringLiteral("0.000"));

    // It sends again: connected and weighing, without the operator.
    QByteArray quadro = modelo.instavel1;
    QTimer repete;
    connect(&repete, &QTimer::timeout, this, [this, &quadro] { m_balanca->envia(quadro); });
    repete.start(50);
    QTRY_VERIFY_WITH_TIMEOUT(!e.lblBalancaDesconectada->isVisible(), 15000);
    QTRY_COMPARE(e.Label8->text(), QStringLiteral("1.000"));
    quadro = modelo.estavel12;
    QTRY_COMPARE(confirmacoes.count(), 3);
    repete.stop();
    QCOMPARE(pesagens(), antes + 3);
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
}

void TstEstacaoBalancas::outraBalancaDaListaPorTcp()
{
    auto servidor = std::make_unique<QTcpServer>();
    QVERIFY(servidor->listen(QHostAddress::LocalHost, 0));
    const quint16 porta = servidor->serverPort();
    m_banco->executa(QStringLiteral("update varno_pcp.parametro_balanca_item set ip_porta = %1 "
                                    "where id_parametro_balanca_item = 12")
                         .arg(porta));
    ApresentadorGravador apresentador;
    const Cenario c = abre();
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QSignalSpy confirmacoes(e.B_Confirma, &QPushButton::clicked);

    // The operator chooses the TOLEDO scale of the station's list: its layout comes with it.
    const int toledo = e.cmbBalanca->findText(QStringLiteral("TOLEDO 9091"));
    QVERIFY(toledo >= 0);
    e.cmbBalanca->setCurrentIndex(toledo);
    emit e.cmbBalanca->activated(toledo);
    QCOMPARE(e.dispositivos()->leitura.layoutFixa().balanca, QStringLiteral("TOLEDO"));
    QTRY_VERIFY(servidor->hasPendingConnections());
    QTcpSocket *balanca = servidor->nextPendingConnection();
    e.SpeedButton10->click();
    QVERIFY(e.Pesando);
    const TLeituraBalanca &leitura = e.dispositivos()->leitura;
    const auto escreve = [&leitura](QTcpSocket *s, const QByteArray &quadro) {
        const quint64 antes = leitura.pacotesDecodificados();
        s->write(quadro);
        QTRY_COMPARE(leitura.pacotesDecodificados(), antes + 1);
    };
    escreve(balanca, "\x02" "180000100000000\r");
    escreve(balanca, "\x02" "100002000000000\r");
    escreve(balanca, "\x02" "100002000000000\r");
    escreve(balanca, "\x02" "100002000000000\r");
    QCOMPARE(e.Label8->text(), QStringLiteral("20.000"));
    QCOMPARE(confirmacoes.count(), 1);

    // The scale's host drops the connection: shown, nothing confirmable, reconnected by itself.
    e.dispositivos()->leitura.setTempoSilencio(0);
    balanca->close();
    QTRY_VERIFY(e.lblBalancaDesconectada->isVisible());
    QVERIFY(!e.B_Confirma->isEnabled());
    QCOMPARE(e.Edit2->peso(), Peso());
    QTRY_VERIFY_WITH_TIMEOUT(servidor->hasPendingConnections(), 10000);
    balanca = servidor->nextPendingConnection();
    QTRY_VERIFY(!e.lblBalancaDesconectada->isVisible());
    escreve(balanca, "\x02" "180000000000000\r");
    escreve(balanca, "\x02" "100001500000000\r");
    escreve(balanca, "\x02" "100001500000000\r");
    QCOMPARE(confirmacoes.count(), 2);
    QCOMPARE(e.Edit2->peso(), *Peso::deTexto(u"11.7"));
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
}

void TstEstacaoBalancas::balancaPadraoPorTcp()
{
    // The station's default scale is the TOLEDO on TCP: it weighs from the first frame after the
    // station has chosen its form of entry (which chooses the scale again).
    QTcpServer servidor;
    QVERIFY(servidor.listen(QHostAddress::LocalHost, 0));
    m_banco->executa(QStringLiteral("update varno_pcp.parametro_balanca_item set padrao = 0 where id_parametro_balanca_item = 11;"
                                    "update varno_pcp.parametro_balanca_item set padrao = 1, ip_porta = %1 "
                                    "where id_parametro_balanca_item = 12")
                         .arg(servidor.serverPort()));
    ApresentadorGravador apresentador;
    {
        const Cenario c = abre();
        TF_PesagemDesossaDetalhe &e = *c.estacao;
        QCOMPARE(e.cmbBalanca->currentText(), QStringLiteral("TOLEDO 9091"));
        QTRY_VERIFY(servidor.hasPendingConnections());
        QTcpSocket *balanca = servidor.nextPendingConnection();
        e.SpeedButton10->click();
        QVERIFY(e.Pesando);
        balanca->write("\x02" "180001234000000\r");
        QTRY_COMPARE(e.Label8->text(), QStringLiteral("12.340"));
    }
    m_banco->executa(QStringLiteral("update varno_pcp.parametro_balanca_item set padrao = 1 where id_parametro_balanca_item = 11;"
                                    "update varno_pcp.parametro_balanca_item set padrao = 0 where id_parametro_balanca_item = 12"));
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
}

QTEST_MAIN(TstEstacaoBalancas)
#include "tst_estacaobalancas.moc"
