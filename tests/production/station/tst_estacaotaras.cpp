// The station's tares, offscreen against a real plant database and a simulated serial scale:
// the company's fixed tares, the recipient panel, the tare and net displays on a live weight, the
// tare panel in each form of entry and a negative hook-trolley tare.
#include "estacaopadrao.h"

#include "support/apresentadorgravador.h"

#include "forms/tnumedit.h"
#include "forms/tradiogroup.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

class TstEstacaoTaras : public EstacaoPadrao {
    Q_OBJECT

private slots:
    void tarasFixas();
    void recipienteIndustrial();
    void exemploTara();
    void taraPorFormaEntrada_data();
    void taraPorFormaEntrada();
    void taraGancheiraNegativa();
};

void TstEstacaoTaras::tarasFixas()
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

void TstEstacaoTaras::recipienteIndustrial()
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

void TstEstacaoTaras::exemploTara()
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

void TstEstacaoTaras::taraPorFormaEntrada_data()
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
void TstEstacaoTaras::taraPorFormaEntrada()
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

void TstEstacaoTaras::taraGancheiraNegativa()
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

QTEST_MAIN(TstEstacaoTaras)
#include "tst_estacaotaras.moc"
