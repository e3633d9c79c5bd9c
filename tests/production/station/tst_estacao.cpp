// The weighing station on screen, offscreen against a real plant database and a simulated
// serial scale: the form of entry it opens in, fixed tares, the recipient panel, the tare and
// net displays on a live weight, a negative hook-trolley tare, the weighing number, the device
// checks, opening and closing a weighing, totals, the quartering printer and the ports closed
// with the station.
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"
#include "support/estacaoteste.h"

#include "devices/ptyteste.h"

#include "devices/dispositivosestacao.h"
#include "forms/modeloquery.h"
#include "forms/tnumedit.h"
#include "forms/tradiogroup.h"
#include "labels/arquivoini.h"
#include "labels/tf_pesagemquarteioimpressora.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/tquery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSerialPort>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// A stable generic frame of the test station's default scale: STX, "E", 7 digits of grams.
QByteArray quadroEstavel(const QString &quilos)
{
    const Peso p = *Peso::deTexto(quilos);
    return "\x02" "E" + QByteArray::number(p.gramas()).rightJustified(7, '0') + "kg\r\n";
}

using Cenario = CenarioEstacao;

} // namespace

class TstEstacao : public QObject, private EstacaoTeste {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void formaInicial_data();
    void formaInicial();
    void tarasFixas();
    void recipienteIndustrial();
    void exemploTara();
    void taraPorFormaEntrada_data();
    void taraPorFormaEntrada();
    void taraGancheiraNegativa();
    void numeroPesagem_data();
    void numeroPesagem();
    void verificacaoDispositivos_data();
    void verificacaoDispositivos();
    void aberturaEncerramento();
    void loteEncerrado();
    void totaisEGrade();
    void gradeDeOrdemOcupada();
    void ordemForaDaEstacao();
    void ordemForaDoQuadro();
    void pesagemAutomaticaVolta();
    void paradaProducao();
    void impressora();
    void portasFechadas();
    void sessaoTerminada();

private:
    Cenario abre(int ordem);
    void permissoes(int manual, int automatica, int manualDesossa, int leitor);
    // A key as the operator presses it: to the focused control of the station.
    static void tecla(TF_PesagemDesossaDetalhe &e, Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier);

};

void TstEstacao::initTestCase()
{
    preparaEstacao(QStringLiteral(PLANTA_ESTACAO_SQL));
    if (QTest::currentTestFailed())
        return;
    m_banco->executa(QStringLiteral("insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario) "
                                    "values (61, '%1');"
                                    "insert into varno_rh.funcionario (id_funcionario, nome, username) "
                                    "values (61, 'OPERADOR DE TESTE', '%1')")
                         .arg(BancoTeste::operador()));
    ligaPortas();
}

void TstEstacao::init()
{
    permissoes(1, 1, 1, 1);
    m_banco->executa(QStringLiteral(
        "update varno_pcp.linha_producao set forma_entrada_padrao = 'B' where id_linha_producao = 61;"
        "update varno_pcp.parametros set tara_fixa_desossa = 0 where codigo_empresa = 1;"
        "update varno_pcp.parametro_balanca_item set porta = 'COM1', comunicacao = 'S' where id_parametro_balanca_item = 11;"
        "update varno_pcp.parametro_balanca set porta = 'COM1', porta_leitor = 'COM2', tipo_leitor = 'S' "
        "where id_parametro_balanca = 1;"
        "delete from varno_pec.pesagem_desossa where id_pesagem_desossa > 6102;"
        "delete from varno_pcp.controle_parada_producao;"));
    QFile::remove(QStringLiteral("PORTIMPRESSORA.INI"));
    QFile::remove(QStringLiteral("PORT.INI"));
    QFile::remove(ArquivoPortaImpressora());
    m_erros.clear();
}

void TstEstacao::cleanup()
{
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
    QVERIFY(!F_PesagemDesossaDetalhe);
}

void TstEstacao::cleanupTestCase()
{
    encerraEstacao();
}

void TstEstacao::permissoes(int manual, int automatica, int manualDesossa, int leitor)
{
    m_banco->executa(QStringLiteral("update varno_rh.funcionario set permite_pesagem_desossa_manual = %1, "
                                    "permitir_pesagem_desossa_aut = %2, pesagem_desossa_manual = %3, "
                                    "pesagem_desossa_leitor = %4 where id_funcionario = 61")
                         .arg(manual)
                         .arg(automatica)
                         .arg(manualDesossa)
                         .arg(leitor));
}

Cenario TstEstacao::abre(int ordem)
{
    return abreEstacao(QStringLiteral("LINHA ESTACAO"), ordem);
}

void TstEstacao::tecla(TF_PesagemDesossaDetalhe &e, Qt::Key k, Qt::KeyboardModifiers mod)
{
    QWidget *alvo = e.focusWidget();
    QVERIFY(alvo);
    QTest::keyClick(alvo, k, mod);
}

void TstEstacao::formaInicial_data()
{
    QTest::addColumn<QVariant>("padrao");
    QTest::addColumn<int>("ordem");
    QTest::addColumn<bool>("permiteManual");
    QTest::addColumn<int>("forma");

    // Order 6101 has a slaughter date, 6102 has none.
    const QVariant nulo;
    const auto nova = [](const char *nome, QVariant padrao, int ordem, bool permite, int forma) {
        QTest::newRow(nome) << padrao << ordem << permite << forma;
    };
    nova("null, slaughter date", nulo, 6101, true, FormaLeitor);
    nova("null, no date", nulo, 6102, true, FormaBalanca);
    nova("B, slaughter date", QStringLiteral("B"), 6101, true, FormaLeitor);
    nova("B, no date", QStringLiteral("B"), 6102, true, FormaBalanca);
    nova("M, slaughter date", QStringLiteral("M"), 6101, true, FormaLeitor);
    nova("M, no date, may weigh by hand", QStringLiteral("M"), 6102, true, FormaManual);
    nova("M, no date, may not weigh by hand", QStringLiteral("M"), 6102, false, FormaBalanca);
    nova("L", QStringLiteral("L"), 6102, true, FormaLeitor);
    nova("A, slaughter date", QStringLiteral("A"), 6101, true, FormaLeitorBalanca);
    nova("A, no date", QStringLiteral("A"), 6102, true, FormaLeitorBalanca);
    nova("other value, no date", QStringLiteral("X"), 6102, true, FormaBalanca);
    nova("other value, slaughter date", QStringLiteral("X"), 6101, true, FormaLeitor);
}

void TstEstacao::formaInicial()
{
    QFETCH(QVariant, padrao);
    QFETCH(int, ordem);
    QFETCH(bool, permiteManual);
    QFETCH(int, forma);
    ApresentadorGravador apresentador;
    permissoes(permiteManual ? 1 : 0, 1, 1, 1);
    m_banco->executa(QStringLiteral("update varno_pcp.linha_producao set forma_entrada_padrao = %1 "
                                    "where id_linha_producao = 61")
                         .arg(padrao.isNull() ? QStringLiteral("null") : u'\'' + padrao.toString() + u'\''));
    const Cenario c = abre(ordem);
    QCOMPARE(c.estacao->cxRadioGroup1->itemIndex(), forma);
    QCOMPARE(c.estacao->cxRadioGroup1->itemEnabled(FormaManual), permiteManual);
    QCOMPARE(c.estacao->indexFormaEntradaAntigo, -1);
    // The scale selector is shown only where the scale weighs.
    QCOMPARE(c.estacao->cmbBalanca->isVisibleTo(c.estacao.get()), forma == FormaBalanca || forma == FormaLeitorBalanca);
    QCOMPARE(c.estacao->Panel_Etiqueta->isVisibleTo(c.estacao.get()), forma == FormaLeitor || forma == FormaLeitorBalanca);
    QCOMPARE(c.estacao->pnlQtdManual->isVisibleTo(c.estacao.get()), forma == FormaManual);
    QCOMPARE(c.estacao->B_Confirma->isEnabled(), forma == FormaManual);
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
}

void TstEstacao::tarasFixas()
{
    ApresentadorGravador apresentador;
    {
        const Cenario c = abre(6102);
        QCOMPARE(c.estacao->NumEdit1->peso(), *Peso::deTexto(u"3.3"));
        QVERIFY(c.estacao->NumEdit1->isEnabled());
        QVERIFY(!c.estacao->tara_fixa);
    }
    m_banco->executa(QStringLiteral("update varno_pcp.parametros set tara_fixa_desossa = 1 where codigo_empresa = 1"));
    const Cenario c = abre(6102);
    QVERIFY(c.estacao->tara_fixa);
    QCOMPARE(c.estacao->NumEdit1->peso(), *Peso::deTexto(u"2.5"));
    QCOMPARE(c.estacao->tara_carretilha_produto, *Peso::deTexto(u"2.5"));
    QCOMPARE(c.estacao->tara_gancheira_produto, *Peso::deTexto(u"1.2"));
    QVERIFY(!c.estacao->NumEdit1->isEnabled());
    QVERIFY(!c.estacao->edtTaraGancheira->isEnabled());
    QCOMPARE(c.estacao->Label19->text(), QStringLiteral("-2.500"));

    // F9 with fixed tares only informs.
    apresentador.registros.clear();
    tecla(*c.estacao, Qt::Key_F9);
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("A tara da Carretilha foi fixada nos parâmetros com o valor atual!")});
    QCOMPARE(c.estacao->NumEdit1->peso(), *Peso::deTexto(u"2.5"));

    // F8 ticks the hook trolley with the company's fixed hook tare.
    apresentador.registros.clear();
    tecla(*c.estacao, Qt::Key_F8);
    QVERIFY(c.estacao->cbGancheira->isChecked());
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("A tara da Gancheira foi fixada nos parâmetros com o valor atual!")});
    QCOMPARE(c.estacao->edtTaraGancheira->peso(), *Peso::deTexto(u"1.2"));
    QCOMPARE(c.estacao->Label19->text(), QStringLiteral("-3.700"));
    // F8 again unticks it: no hook tare.
    tecla(*c.estacao, Qt::Key_F8);
    QVERIFY(!c.estacao->cbGancheira->isChecked());
    QCOMPARE(c.estacao->edtTaraGancheira->peso(), Peso());
    QCOMPARE(c.estacao->Label19->text(), QStringLiteral("-2.500"));
}

void TstEstacao::recipienteIndustrial()
{
    ApresentadorGravador apresentador;
    // Yesterday's weighing of the product on the line is not a suggestion; today's newest is.
    m_banco->executa(QStringLiteral(
        "insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, data_movimento, peso, "
        "sequencial_produto, id_recipiente_industrial, qtde_vara) values "
        "(6110, 6102, localtimestamp(0) - interval '1 day', 5, 6103, 61, 9),"
        "(6111, 6102, localtimestamp(0), 5, 6103, 62, 3)"));
    const Cenario c = abre(6102);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QCOMPARE(e.cxRadioGroup1->itemIndex(), int(FormaBalanca));
    e.Edit3->setText(QStringLiteral("63"));
    e.habilitaPaineisTara(QStringLiteral("63"));
    e.SugereRecipiente();
    e.setTaraRecipiente();
    QVERIFY(e.pnlRecipienteIndustrial->isVisibleTo(&e));
    QVERIFY(!e.pnlTaraGancheira->isVisibleTo(&e));
    QCOMPARE(e.cmbRecipienteIndustrial->currentText(), QStringLiteral("CARRINHO DE VARAS"));
    QCOMPARE(e.edtVaras->Value(), 3.0);
    // 15 kg recipient + 3 rods of 0.4 kg; the trolley and hook tares do not count.
    QCOMPARE(e.vTaraTotalRecipiente, *Peso::deTexto(u"16.2"));
    QCOMPARE(e.txtTaraVara->text(), QStringLiteral("1.200"));
    QCOMPARE(e.txtTotalTara->text(), QStringLiteral("16.200"));
    QCOMPARE(e.NumEdit1->peso(), Peso());
    QCOMPARE(e.Label19->text(), QStringLiteral("-16.200"));

    // In "Leitor" the recipient panel goes and its tare with it; the trolley and hook panel
    // stays hidden too, as in every form of entry without the scale.
    e.cxRadioGroup1->setItemIndex(FormaLeitor);
    e.cxRadioGroup1Click();
    QVERIFY(!e.pnlTaraGancheira->isVisibleTo(&e));
    QVERIFY(!e.pnlRecipienteIndustrial->isVisibleTo(&e));
    QCOMPARE(e.vTaraTotalRecipiente, Peso());
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
}

void TstEstacao::exemploTara()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(6102);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QCOMPARE(e.cxRadioGroup1->itemIndex(), int(FormaBalanca));
    QCOMPARE(e.NumEdit1->peso(), *Peso::deTexto(u"3.3"));
    e.Edit3->setText(QStringLiteral("61"));
    // F8: the product's hook-trolley tare and swing bar.
    tecla(e, Qt::Key_F8);
    QVERIFY(e.cbGancheira->isChecked());
    QCOMPARE(e.edtTaraGancheira->peso(), *Peso::deTexto(u"1.5"));
    QCOMPARE(apresentador.textos().value(0),
             QStringLiteral("A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto informado!"));
    e.chkBalancim->click();
    QVERIFY(e.chkBalancim->isChecked());
    QCOMPARE(e.edtTaraBalancim->peso(), *Peso::deTexto(u"0.25"));
    QCOMPARE(e.Label19->text(), QStringLiteral("-5.050"));

    // Open the weighing and put 20 kg on the scale.
    QVERIFY(e.SpeedButton10->isEnabled());
    tecla(e, Qt::Key_F1);
    QVERIFY(e.Pesando);
    QVERIFY(e.b_Liga->isChecked());
    m_balanca->envia(quadroEstavel(QStringLiteral("20")));
    QTRY_COMPARE(e.Label8->text(), QStringLiteral("20.000"));
    QCOMPARE(e.Label19->text(), QStringLiteral("-5.050"));
    QCOMPARE(e.Label22->text(), QStringLiteral("14.950"));
    QCOMPARE(e.taras().liquido(e.pesoBruto()), *Peso::deTexto(u"14.95"));

    // The swing bar without a product: refused and unticked.
    apresentador.registros.clear();
    e.chkBalancim->click();
    QVERIFY(!e.chkBalancim->isChecked());
    e.Edit3->clear();
    e.chkBalancim->click();
    QVERIFY(!e.chkBalancim->isChecked());
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("É Necessário informar o produto!")});
    QCOMPARE(apresentador.registros.first().mensagem.tamanhoFonte, 18);
}

void TstEstacao::taraPorFormaEntrada_data()
{
    QTest::addColumn<int>("forma");
    QTest::addColumn<bool>("painelTara");
    QTest::newRow("Balança") << int(FormaBalanca) << true;
    QTest::newRow("Manual") << int(FormaManual) << false;
    QTest::newRow("Leitor") << int(FormaLeitor) << false;
    QTest::newRow("Leitor e Balança") << int(FormaLeitorBalanca) << true;
}

// The tare panel is on screen only in the forms of entry that weigh on the scale; elsewhere its
// swing bar is unticked and counts for nothing, and "Leitor" keeps no scale weight in "Peso".
void TstEstacao::taraPorFormaEntrada()
{
    QFETCH(int, forma);
    QFETCH(bool, painelTara);
    ApresentadorGravador apresentador;
    const Cenario c = abre(6102);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.Edit3->setText(QStringLiteral("61"));
    QVERIFY(!e.edtTaraBalancim->isVisible()); // shown only while "Balancim" is ticked
    // The hook tare appearing on the right leaves the width of the fields on the left alone.
    auto *entrada = e.findChild<QWidget *>(QStringLiteral("pnlEntrada"));
    QVERIFY(entrada);
    const int larguraEntrada = entrada->width();
    tecla(e, Qt::Key_F8);
    QVERIFY(e.edtTaraGancheira->isVisible());
    for (int vez = 0; vez < 3; ++vez) // the layouts of nested panels, one level at a time
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(entrada->width(), larguraEntrada);
    // Gross 0 less trolley 3.3 and hook 1.5: no leading zeros on the net.
    QCOMPARE(e.Label22->text(), QStringLiteral("-4.800"));
    e.chkBalancim->click();
    QVERIFY(e.chkBalancim->isChecked());
    tecla(e, Qt::Key_F1);
    m_balanca->envia(quadroEstavel(QStringLiteral("12.5")));
    QTRY_COMPARE(e.Label8->text(), QStringLiteral("12.500"));
    QVERIFY(e.Edit2->peso() > Peso());

    e.cxRadioGroup1->setItemIndex(forma);
    e.cxRadioGroup1Click();
    QCOMPARE(e.cxRadioGroup1->itemIndex(), forma);
    QCOMPARE(e.pnlTaraGancheira->isVisible(), painelTara);
    QCOMPARE(e.NumEdit1->isVisible(), painelTara);
    QCOMPARE(e.chkBalancim->isVisible(), painelTara);
    QCOMPARE(e.chkBalancim->isChecked(), painelTara);
    QCOMPARE(e.edtTaraBalancim->peso(), painelTara ? *Peso::deTexto(u"0.25") : Peso());
    if (!painelTara)
        QVERIFY(!e.cbGancheira->isChecked());
    if (forma == FormaLeitor)
        QCOMPARE(e.Edit2->peso(), Peso());
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
}

void TstEstacao::taraGancheiraNegativa()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(6102);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.cbGancheira->click();
    QVERIFY(e.edtTaraGancheira->isVisible());
    e.Edit2->setPeso(*Peso::deTexto(u"7"));
    const QString pesoAntes = e.Edit2->text();
    e.edtTaraGancheira->setPeso(*Peso::deTexto(u"-0.5"));
    e.edtTaraGancheira->setFocus();
    QTRY_VERIFY(e.edtTaraGancheira->hasFocus());
    e.NumEdit1->setFocus(); // leaving the field runs its check, which takes the focus back
    QTRY_COMPARE(apresentador.registros.size(), 1);
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("Valor da tara gancheira não pode ser menor que zero!")});
    QCOMPARE(apresentador.registros.first().mensagem.tamanhoFonte, 20);
    QVERIFY(apresentador.registros.first().mensagem.somErro);
    QVERIFY(e.v_erro);
    QCOMPARE(e.Edit2->text(), pesoAntes);
    QTRY_VERIFY(e.edtTaraGancheira->hasFocus());
}

void TstEstacao::numeroPesagem_data()
{
    QTest::addColumn<int>("ordem");
    QTest::addColumn<int>("numero");
    QTest::newRow("order without weighings") << 6102 << 1;
    QTest::newRow("highest number + 1") << 6101 << 8;
}

void TstEstacao::numeroPesagem()
{
    QFETCH(int, ordem);
    QFETCH(int, numero);
    ApresentadorGravador apresentador;
    const Cenario c = abre(ordem);
    QCOMPARE(c.estacao->numero_carcaca, numero);
    QCOMPARE(c.estacao->Edit1->text(), QString::number(numero));
}

void TstEstacao::verificacaoDispositivos_data()
{
    QTest::addColumn<QString>("ajuste");
    QTest::addColumn<int>("forma");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("serial scale without port")
        << QStringLiteral("update varno_pcp.parametro_balanca_item set porta = null where id_parametro_balanca_item = 11;"
                          "update varno_pcp.parametro_balanca set porta = null where id_parametro_balanca = 1")
        << int(FormaLeitorBalanca)
        << QStringLiteral("Terminal: ESTACAO-TESTE. É necessário configurar a porta da Balança em Parâmetros de Produção!!");
    QTest::newRow("TCP scale without address")
        << QStringLiteral("update varno_pcp.parametro_balanca_item set comunicacao = 'I', porta = null, ip = null "
                          "where id_parametro_balanca_item = 11;"
                          "update varno_pcp.parametro_balanca set porta = null where id_parametro_balanca = 1")
        << int(FormaLeitorBalanca)
        << QStringLiteral("Terminal: ESTACAO-TESTE. É necessário configurar o IP da Balança em Parâmetros de Produção!!");
    QTest::newRow("serial reader without port")
        << QStringLiteral("update varno_pcp.parametro_balanca set porta_leitor = null where id_parametro_balanca = 1")
        << int(FormaLeitor)
        << QStringLiteral("Terminal: ESTACAO-TESTE. É necessário configurar a porta do Leitor em Parâmetros de Produção!!");
}

void TstEstacao::verificacaoDispositivos()
{
    QFETCH(QString, ajuste);
    QFETCH(int, forma);
    QFETCH(QString, mensagem);
    ApresentadorGravador apresentador;
    permissoes(1, 1, 0, 1);
    m_banco->executa(ajuste);
    const Cenario c = abre(6102);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QCOMPARE(e.cxRadioGroup1->itemIndex(), int(FormaBalanca));
    apresentador.registros.clear();
    e.cxRadioGroup1->item(forma)->click();
    QVERIFY2(apresentador.textos().contains(mensagem), qPrintable(apresentador.textos().join(u'|')));
    // The change is refused: the previous form stays.
    QCOMPARE(e.cxRadioGroup1->itemIndex(), int(FormaBalanca));
    QCOMPARE(e.indexFormaEntradaAntigo, int(FormaBalanca));
}

void TstEstacao::aberturaEncerramento()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(6102);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QCOMPARE(e.SpeedButton10->text(), QStringLiteral("F1-&Abrir"));
    QVERIFY(!e.Pesando);
    tecla(e, Qt::Key_F1);
    QCOMPARE(e.SpeedButton10->text(), QStringLiteral("F1-E&ncerrar"));
    QVERIFY(e.Pesando);
    QVERIFY(e.b_Liga->isChecked());
    QVERIFY(e.Edit2->isReadOnly());
    // F3 closes the weighing and focuses the species.
    tecla(e, Qt::Key_F3);
    QCOMPARE(e.SpeedButton10->text(), QStringLiteral("F1-&Abrir"));
    QVERIFY(!e.Pesando);
    QVERIFY(!e.b_Liga->isChecked());
    QCOMPARE(e.Label8->text(), QStringLiteral("0.000"));
    QCOMPARE(e.Label22->text(), QStringLiteral("-3.300"));
    QCOMPARE(e.Edit2->peso(), *Peso::deTexto(u"-3.3"));
    // Opened again and closed with F1.
    e.SpeedButton10->click();
    QVERIFY(e.Pesando);
    e.SpeedButton10->click();
    QVERIFY(!e.Pesando);

    // "Pesagem Manual" (reading and scale): the weight is typed, the scale is off.
    e.cxRadioGroup1->item(FormaLeitorBalanca)->click();
    QVERIFY(e.ChkPesagemManual->isVisibleTo(&e));
    QVERIFY(!e.SpeedButton10->isEnabled());
    QCOMPARE(e.SpeedButton10->text(), QStringLiteral("F1-&Abrir"));
    e.ChkPesagemManual->click();
    QVERIFY(!e.Edit2->isReadOnly());
    QVERIFY(e.B_Confirma->isEnabled());
    QVERIFY(!e.Panel9->isVisibleTo(&e));
    e.ChkPesagemManual->click();
    QVERIFY(e.Edit2->isReadOnly());
    QVERIFY(!e.B_Confirma->isEnabled());
    QVERIFY(e.Pesando);

    // "Manual": F1 disabled, the weight and quantity typed.
    e.cxRadioGroup1->item(FormaManual)->click();
    QVERIFY(!e.Pesando);
    QVERIFY(!e.Edit2->isReadOnly());
    QVERIFY(e.B_Confirma->isEnabled());
    QVERIFY(!e.SpeedButton10->isEnabled());
    QVERIFY(!e.Panel9->isVisibleTo(&e));
    tecla(e, Qt::Key_F1); // disabled: nothing happens
    QVERIFY(!e.Pesando);
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
}

void TstEstacao::loteEncerrado()
{
    ApresentadorGravador apresentador;
    m_banco->executa(QStringLiteral("update varno_pcp.ordem_producao set situacao = 'A' where id_ordem_producao = 6102"));
    const auto volta = qScopeGuard([this] {
        m_banco->executa(QStringLiteral("update varno_pcp.ordem_producao set situacao = 'P' where id_ordem_producao = 6102"));
    });
    const Cenario c = abre(6102);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // (the box shows the text trimmed)
    QVERIFY2(apresentador.textos().contains(QStringLiteral("Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado!")),
             qPrintable(apresentador.textos().join(u'|')));
    QVERIFY(e.Edit3->isReadOnly());
    QVERIFY(!e.B_Confirma->isEnabled());
    QVERIFY(!e.cxRadioGroup1->isEnabled());
    QVERIFY(e.B_Sair->isEnabled());
    QVERIFY(!e.Pesando);
}

void TstEstacao::totaisEGrade()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(6101);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QCOMPARE(e.txtOrdemProducao->text(), QStringLiteral("6101"));
    QVERIFY(e.cmbOrdemProducao->currentText().startsWith(QStringLiteral("OP: 6101 - ")));
    // The order's weighings, newest number first.
    QCOMPARE(e.Q_Principal->recordCount(), 2);
    QCOMPARE(e.Q_Principal->fieldValue(QStringLiteral("NUMERO")).toInt(), 7);
    QCOMPARE(e.Q_Principal->fieldValue(QStringLiteral("FORMA_ENTRADA")).toString(), QStringLiteral("Leitor/Bal"));
    QVERIFY(e.SpeedButton11->isEnabled());
    QCOMPARE(e.DS_Principal->index(0, e.DS_Principal->colunaDoCampo(QStringLiteral("NUMERO"))).data().toString(),
             QStringLiteral("0007"));
    QCOMPARE(e.DS_Principal->index(0, e.DS_Principal->colunaDoCampo(QStringLiteral("PESO"))).data().toString(),
             QStringLiteral("19.250"));
    // Planning table: 2 weighings, 40.75 kg, of 100 pieces + 50 kg (the KG order counts 50 kg and
    // 50 pieces at a gross weight of 1).
    QCOMPARE(e.txtQtdeRegistradaOP->text(), QStringLiteral("0002"));
    QCOMPARE(e.txtKgRegistradoOP->text(), QStringLiteral("40.75"));
    QVERIFY(e.pnlTotalOP->isVisibleTo(&e));
    QVERIFY(e.pnlTotalDia->isVisibleTo(&e));
    QCOMPARE(e.findChild<QLabel *>(QStringLiteral("lblUnidadeRegistradoOP"))->text(), QStringLiteral("KG"));

    // Another order of the list: the board follows, the grid and the number are the new order's.
    const int outra = e.cmbOrdemProducao->findData(6102);
    QVERIFY(outra >= 0);
    e.cmbOrdemProducao->setCurrentIndex(outra);
    emit e.cmbOrdemProducao->activated(outra);
    QCOMPARE(c.quadro->Q_PesagemDesossa->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 6102);
    QCOMPARE(e.Q_Principal->recordCount(), 0);
    QVERIFY(!e.SpeedButton11->isEnabled());
    QCOMPARE(e.Edit1->text(), QStringLiteral("1"));

    // The label field takes capitals.
    e.Edit6->setFocus();
    QTest::keyClicks(e.Edit6, QStringLiteral("r12ab"));
    QCOMPARE(e.Edit6->text(), QStringLiteral("R12AB"));
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
}

// A busy order: the grid reads its newest weighings and the count with the totals, the others as
// it scrolls, a page at a time by key: nothing stays open on the server.
void TstEstacao::gradeDeOrdemOcupada()
{
    ApresentadorGravador apresentador;
    m_banco->executa(QStringLiteral(
        "insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, nome_terminal, data_movimento,"
        "       peso, numero, sequencial_produto, forma_entrada)"
        "  select 61000 + n, 6101, 'ESTACAO-TESTE', localtimestamp(0) - interval '2 hours' + n * interval '10 seconds',"
        "         10 + n * 0.001, n, 6101, 'M' from generate_series(8, 257) n"));
    const auto volta = qScopeGuard([this] {
        m_banco->executa(QStringLiteral("delete from varno_pec.pesagem_desossa where id_pesagem_desossa between 61008 and 61257"));
    });
    const auto cursores = [] { return Consulta::valorUnico(TDataModule_Library::banco(), QStringLiteral("select count(*) from pg_cursors")).toInt(); };
    {
        const Cenario c = abre(6101);
        TF_PesagemDesossaDetalhe &e = *c.estacao;
        QCOMPARE(e.Q_Principal->recordCount(), 252);
        QCOMPARE(e.Q_Principal->linhasLidas(), 100);
        QCOMPARE(e.DS_Principal->rowCount(), 252);
        QCOMPARE(e.Q_Principal->fieldValue(QStringLiteral("NUMERO")).toInt(), 257);
        QCOMPARE(e.DBGrid1->currentIndex().row(), 0);
        QCOMPARE(e.txtQtdeRegistradaOP->text(), QStringLiteral("0252"));
        QCOMPARE(cursores(), 0);
        // The operator goes to the grid's end: the oldest weighing, read then.
        e.DBGrid1->setFocus();
        QTest::keyClick(e.DBGrid1, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(e.DBGrid1->currentIndex().row(), 251);
        QCOMPARE(e.Q_Principal->recNo(), 251);
        QCOMPARE(e.Q_Principal->fieldValue(QStringLiteral("NUMERO")).toInt(), 1);
        QCOMPARE(e.Q_Principal->fieldValue(QStringLiteral("PESO")).toString(), QStringLiteral("21.500"));
        QCOMPARE(e.DS_Principal->index(251, e.DS_Principal->colunaDoCampo(QStringLiteral("NUMERO"))).data().toString(),
                 QStringLiteral("0001"));
        QCOMPARE(e.Q_Principal->linhasLidas(), 252);
        QCOMPARE(cursores(), 0);
        // Refreshed: the newest weighing current again.
        e.AtualizaGrids();
        QCOMPARE(e.Q_Principal->fieldValue(QStringLiteral("NUMERO")).toInt(), 257);
        QCOMPARE(e.DBGrid1->currentIndex().row(), 0);
        QCOMPARE(e.Q_Principal->linhasLidas(), 100);
        QCOMPARE(cursores(), 0);
        QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
    }
    QCOMPARE(cursores(), 0);
}

// An order the board lists but the station does not (its order date is not the programming
// date): the station says it cannot weigh it and closes, without a mix of two orders.
void TstEstacao::ordemForaDaEstacao()
{
    ApresentadorGravador apresentador;
    m_banco->executa(QStringLiteral("insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, "
                                    "id_procedencia, data, quantidade, situacao, codigo_unidade_medida, sequencial_produto) "
                                    "values (6104, 1, 6101, 61, current_date - 1, 5, 'P', 'UN', 6102)"));
    const auto volta = qScopeGuard([this] {
        m_banco->executa(QStringLiteral("delete from varno_pcp.ordem_producao where id_ordem_producao = 6104"));
    });
    TF_PesagemDesossa quadro;
    quadro.show();
    const int linha = quadro.DBLookupComboBox2->findText(QStringLiteral("LINHA ESTACAO"));
    QVERIFY(linha >= 0);
    quadro.DBLookupComboBox2->setCurrentIndex(linha);
    emit quadro.DBLookupComboBox2->activated(linha);
    QVERIFY(quadro.selecionaOrdem(6104));
    auto estacao = std::make_unique<TF_PesagemDesossaDetalhe>(&quadro);
    estacao->show();
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("Esta Ordem de Produção não pode ser pesada nesta estação!")});
    QTRY_VERIFY(!estacao->isVisible());
    QCOMPARE(quadro.Q_PesagemDesossa->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 6104);
    // Nothing of another order was read, and no device was opened.
    QVERIFY(!estacao->Q_Principal->active());
    QVERIFY(!estacao->Q_Total->active());
    QVERIFY(!estacao->qryBalanca->active());
    estacao.reset();
}

// An order the station lists but the board does not (another programming date): choosing it is
// refused, and the selector, the number, the grid and the totals stay on the board's order.
void TstEstacao::ordemForaDoQuadro()
{
    ApresentadorGravador apresentador;
    m_banco->executa(QStringLiteral(
        "insert into varno_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, descricao, data_programacao, id_familia, "
        "prioridade, situacao, origem) values (6105, 61, 'DESOSSA DE ONTEM', current_date - 1, 61, 2, 'I', 'P');"
        "insert into varno_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim) "
        "values (6105, 'A', localtimestamp(0) - interval '1 hour', null);"
        "insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data, "
        "quantidade, situacao, codigo_unidade_medida, sequencial_produto) "
        "values (6105, 1, 6105, 61, current_date, 5, 'P', 'UN', 6102);"
        "insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, nome_terminal, data_movimento, "
        "peso, numero, sequencial_produto, forma_entrada) values (6199, 6105, 'X', localtimestamp(0), 3, 41, 6102, 'B')"));
    const auto volta = qScopeGuard([this] {
        m_banco->executa(QStringLiteral("delete from varno_pec.pesagem_desossa where id_pesagem_desossa = 6199;"
                                        "delete from varno_pcp.ordem_producao where id_ordem_producao = 6105;"
                                        "delete from varno_pcp.historico_horas_tabela_pcp where id_tabela_pcp = 6105;"
                                        "delete from varno_pcp.tabela_pcp where id_tabela_pcp = 6105"));
    });
    const Cenario c = abre(6101);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
    const int outra = e.cmbOrdemProducao->findData(6105);
    QVERIFY(outra >= 0);
    e.cmbOrdemProducao->setCurrentIndex(outra);
    emit e.cmbOrdemProducao->activated(outra);
    QCOMPARE(apresentador.textos(),
             QStringList{QStringLiteral("Esta Ordem de Produção não está na lista da Entrada Produção e não pode ser pesada!")});
    QCOMPARE(c.quadro->Q_PesagemDesossa->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 6101);
    QCOMPARE(e.Q_OrdemProducao->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 6101);
    QCOMPARE(e.cmbOrdemProducao->currentData().toInt(), 6101);
    QCOMPARE(e.txtOrdemProducao->text(), QStringLiteral("6101"));
    QCOMPARE(e.Edit1->text(), QStringLiteral("8"));
    QCOMPARE(e.Q_Principal->recordCount(), 2);
    QCOMPARE(e.Q_Principal->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 6101);
    QCOMPARE(e.txtQtdeRegistradaOP->text(), QStringLiteral("0002"));
}

// "Leitor" disables automatic confirmation; back on the scale the operator may turn it off again.
void TstEstacao::pesagemAutomaticaVolta()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(6102);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QCOMPARE(e.cxRadioGroup1->itemIndex(), int(FormaBalanca));
    QVERIFY(e.CheckBox1->isVisibleTo(&e));
    QVERIFY(e.CheckBox1->isEnabled());
    QVERIFY(e.CheckBox1->isChecked());
    for (const int forma : {int(FormaBalanca), int(FormaLeitorBalanca)}) {
        e.cxRadioGroup1->item(FormaLeitor)->click();
        QVERIFY(!e.CheckBox1->isEnabled());
        e.cxRadioGroup1->item(forma)->click();
        QCOMPARE(e.cxRadioGroup1->itemIndex(), forma);
        QVERIFY(e.CheckBox1->isEnabled());
        QVERIFY(e.CheckBox1->isChecked());
        e.CheckBox1->click();
        QVERIFY(!e.CheckBox1->isChecked());
        QVERIFY(!static_cast<const EstacaoBalanca &>(e).pesagemAutomatica());
    }
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
}

void TstEstacao::paradaProducao()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(6102);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QVERIFY(e.pnlParar->isVisibleTo(&e)); // the company records production stops
    tecla(e, Qt::Key_F1);
    QVERIFY(e.Pesando);
    // Alt+F12 closes the open weighing first, then the stop control takes over.
    tecla(e, Qt::Key_F12, Qt::AltModifier);
    QVERIFY(!e.Pesando);
    QCOMPARE(e.SpeedButton10->text(), QStringLiteral("F1-&Abrir"));
    QVERIFY(!apresentador.registros.isEmpty());
}

void TstEstacao::impressora()
{
    ApresentadorGravador apresentador;
    {
        QSettings porta(ArquivoPortaImpressora(), QSettings::IniFormat);
        porta.setValue(QStringLiteral("F_PesagemQuarteioImpressora/PORT"), QStringLiteral("LPT2"));
    }
    {
        const Cenario c = abre(6102);
        // Without an entry of the station in PORTIMPRESSORA.INI the labels go to "PRN".
        QVERIFY(F_PesagemQuarteioImpressora);
        QCOMPARE(F_PesagemQuarteioImpressora->porta(), QStringLiteral("PRN"));
        apresentador.aoApresentar = [](QDialog &dialogo) {
            auto *impressora = qobject_cast<TF_PesagemQuarteioImpressora *>(&dialogo);
            QVERIFY(impressora);
            impressora->ComboBox1->setEditText(QStringLiteral("TSPRN"));
            impressora->done(ResultadoModal::Ok);
        };
        c.estacao->b_Impressora->click();
        QCOMPARE(F_PesagemQuarteioImpressora->porta(), QStringLiteral("TSPRN"));
    }
    QVERIFY(!F_PesagemQuarteioImpressora);
    {
        QSettings estacao(QStringLiteral("PORTIMPRESSORA.INI"), QSettings::IniFormat);
        estacao.setValue(QStringLiteral("F_PesagemDesossaDetalhe/PORTIMPRESSORA"), QStringLiteral("/tmp/etiquetas.prn"));
    }
    const Cenario c = abre(6102);
    QCOMPARE(F_PesagemQuarteioImpressora->porta(), QStringLiteral("/tmp/etiquetas.prn"));
}

void TstEstacao::portasFechadas()
{
    ApresentadorGravador apresentador;
    {
        const Cenario c = abre(6102);
        QSerialPort *balanca = c.estacao->dispositivos()->ComPortBalanca;
        QVERIFY(balanca);
        QVERIFY(balanca->isOpen());
        QSerialPort outra;
        outra.setPortName(m_balanca->b());
        QVERIFY(!outra.open(QIODevice::ReadWrite)); // held by the station
    }
    QSerialPort outra;
    outra.setPortName(m_balanca->b());
    QVERIFY(outra.open(QIODevice::ReadWrite));
}

// The server ends the open station's session (restarted, or the session terminated): the next
// action (another order, its weighings and totals) reconnects with the same parameters and works,
// and the operator weighs on, with nothing to read and no restart.
void TstEstacao::sessaoTerminada()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(6102);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // The operator confirms by hand: the weight below is only shown.
    e.CheckBox1->setChecked(false);
    const auto pidSessao = [this] {
        return Consulta::valorUnico(m_modulo->Database1, QStringLiteral("select pg_backend_pid()")).toInt();
    };
    const auto terminaSessao = [&](int pid) {
        BancoTeste::executaSuperusuario(QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
        QTRY_COMPARE_WITH_TIMEOUT(
            m_banco->valor(QStringLiteral("select count(*) from pg_stat_activity where pid = %1").arg(pid)).toInt(), 0,
            20000);
    };

    // The weighings and totals of the order come back from a new session.
    int pid = pidSessao();
    terminaSessao(pid);
    e.AtualizaGrids();
    QCOMPARE(e.Q_Principal->recordCount(), 0);
    QCOMPARE(e.Edit1->text(), QStringLiteral("1"));
    QVERIFY(pidSessao() != pid);
    QCOMPARE(Consulta::valorUnico(m_modulo->Database1, QStringLiteral("select current_user")).toString(),
             QStringLiteral("varno_user"));

    // Ended again: the operator weighs on, and the next order is read from another new session.
    pid = pidSessao();
    terminaSessao(pid);
    QVERIFY(e.SpeedButton10->isEnabled());
    e.SpeedButton10->click();
    QVERIFY(e.Pesando);
    m_balanca->envia(quadroEstavel(QStringLiteral("12.5")));
    QTRY_COMPARE_WITH_TIMEOUT(e.Label8->text(), QStringLiteral("12.500"), 20000);
    e.SpeedButton10->click();
    QVERIFY(!e.Pesando);
    const int outra = e.cmbOrdemProducao->findData(6101);
    QVERIFY(outra >= 0);
    e.cmbOrdemProducao->setCurrentIndex(outra);
    emit e.cmbOrdemProducao->activated(outra);
    QCOMPARE(c.quadro->Q_PesagemDesossa->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 6101);
    QCOMPARE(e.Q_Principal->recordCount(), 2);
    QCOMPARE(e.txtKgRegistradoOP->text(), QStringLiteral("40.75"));
    QVERIFY(pidSessao() != pid);
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
}

QTEST_MAIN(TstEstacao)
#include "tst_estacao.moc"
