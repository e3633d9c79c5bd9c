// The weighing station on screen, offscreen against a real plant database and a simulated
// serial scale: the form of entry it opens in, the weighing number, the device checks, opening
// and closing a weighing, a closed lot, automatic confirmation across the forms of entry and the
// stop key.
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
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

// Opens the weighing station window on an order and compares its widgets and state with what the
// database rows, permissions and operator actions should produce. Where a test needs particular
// rows or permissions, it writes them before calling abre, because they decide how the window
// comes up. The tests then click widgets or send keys and read back the form of entry, the Pesando
// flag, button captions and weights. An ApresentadorGravador collects the messages shown
// meanwhile, so a test can demand a given message or demand silence. Orders 6101 and 6102 are
// shared between tests, so a changed order has to be put back.
class TstEstacao : public EstacaoPadrao {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in declaration order and pairs a test with its data by name:
    // formaInicial runs once for each row that formaInicial_data adds. Renaming one of the two
    // without the other breaks the pairing.
    void formaInicial_data();
    void formaInicial();
    void numeroPesagem_data();
    void numeroPesagem();
    void verificacaoDispositivos_data();
    void verificacaoDispositivos();
    void aberturaEncerramento();
    void loteEncerrado();
    void pesagemAutomaticaVolta();
    void paradaProducao();
};

void TstEstacao::formaInicial_data()
{
    QTest::addColumn<QVariant>("padrao");
    QTest::addColumn<int>("ordem");
    QTest::addColumn<bool>("permiteManual");
    QTest::addColumn<int>("forma");

    // Order 6101 has a slaughter date, 6102 has none.
    const QVariant nulo;
    // The typed parameters matter: QTest::newRow needs values of exactly the column types, in
    // column order. Passing through the lambda turns the text into a QVariant and the Forma
    // constants into int.
    const auto nova = [](const char *nome, QVariant padrao, int ordem, bool permite, int forma) {
        QTest::newRow(nome) << padrao << ordem << permite << forma;
    };
    nova("null, slaughter date", nulo, 6101, true, FormaLeitor);
    nova("null, no date", nulo, 6102, true, FormaBalanca);
    nova("B, slaughter date", QStringLiteral("B"), 6101, true, FormaLeitor);
    nova("B, no date", QStringLiteral("B"), 6102, true, FormaBalanca);
    // The slaughter date outranks "M": the same default gives the reader for 6101 but entry by
    // hand for 6102.
    nova("M, slaughter date", QStringLiteral("M"), 6101, true, FormaLeitor);
    nova("M, no date, may weigh by hand", QStringLiteral("M"), 6102, true, FormaManual);
    // Without the permission, "M" falls back to the scale, the same result as a null default on an
    // undated order.
    nova("M, no date, may not weigh by hand", QStringLiteral("M"), 6102, false, FormaBalanca);
    nova("L", QStringLiteral("L"), 6102, true, FormaLeitor);
    // "A" gives reading plus scale with or without a date, unlike null, "B" and "X", where the
    // date switches between reader and scale.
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
    // Created before the station so that messages raised while it opens are recorded too; being
    // declared first, it is also destroyed after it.
    ApresentadorGravador apresentador;
    permissoes(permiteManual ? 1 : 0, 1, 1, 1);
    // Null has to reach the SQL as a bare word and other values in quotes: the statement ends up
    // with = null or, for instance, = 'M'.
    m_banco->executa(QStringLiteral("update varno_pcp.linha_producao set forma_entrada_padrao = %1 "
                                    "where id_linha_producao = 61")
                         .arg(padrao.isNull() ? QStringLiteral("null") : u'\'' + padrao.toString() + u'\''));
    const Cenario c = abre(ordem);
    QCOMPARE(c.estacao->cxRadioGroup1->itemIndex(), forma);
    QCOMPARE(c.estacao->cxRadioGroup1->itemEnabled(FormaManual), permiteManual);
    // Choosing the initial form does not count as a change by the operator, so the previous form
    // is still -1 here.
    QCOMPARE(c.estacao->indexFormaEntradaAntigo, -1);
    // The scale selector is shown only where the scale weighs.
    QCOMPARE(c.estacao->cmbBalanca->isVisibleTo(c.estacao.get()), forma == FormaBalanca || forma == FormaLeitorBalanca);
    QCOMPARE(c.estacao->Panel_Etiqueta->isVisibleTo(c.estacao.get()), forma == FormaLeitor || forma == FormaLeitorBalanca);
    QCOMPARE(c.estacao->pnlQtdManual->isVisibleTo(c.estacao.get()), forma == FormaManual);
    QCOMPARE(c.estacao->B_Confirma->isEnabled(), forma == FormaManual);
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
}

void TstEstacao::numeroPesagem_data()
{
    QTest::addColumn<int>("ordem");
    QTest::addColumn<int>("numero");
    QTest::newRow("order without weighings") << 6102 << 1;
    // Expecting 8 means the highest number already stored for order 6101 is 7.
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
    // The port is cleared in both the scale item and the station's general parameters, so neither
    // table still supplies one.
    QTest::newRow("serial scale without port")
        << QStringLiteral("update varno_pcp.parametro_balanca_item set porta = null where id_parametro_balanca_item = 11;"
                          "update varno_pcp.parametro_balanca set porta = null where id_parametro_balanca = 1")
        << int(FormaLeitorBalanca)
        << QStringLiteral("Terminal: ESTACAO-TESTE. É necessário configurar a porta da Balança em Parâmetros de Produção!!");
    // Switching comunicacao to 'I' changes which setting is demanded: with both port and address
    // null, the message names the IP, not the port.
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
    // Relies on a line default that resolves to the scale for an undated order, such as null, "B"
    // or "X" in formaInicial_data.
    QCOMPARE(e.cxRadioGroup1->itemIndex(), int(FormaBalanca));
    // Drops whatever was recorded during opening, so the message found below can come only from
    // the click.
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
    // With nothing on the scale the net weight is the gross minus the 3.300 tare: 0.000 - 3.300 =
    // -3.300. A negative net is therefore the normal idle value after closing.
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
    // First click switches to typing: the weight becomes editable and confirmation is enabled. The
    // second click below reverses both.
    e.ChkPesagemManual->click();
    QVERIFY(!e.Edit2->isReadOnly());
    QVERIFY(e.B_Confirma->isEnabled());
    QVERIFY(!e.Panel9->isVisibleTo(&e));
    e.ChkPesagemManual->click();
    QVERIFY(e.Edit2->isReadOnly());
    QVERIFY(!e.B_Confirma->isEnabled());
    // Pesando is true although the F1 button was found disabled in this form: leaving hand entry
    // puts the station back to weighing without the operator opening it.
    QVERIFY(e.Pesando);

    // "Manual": F1 disabled, the weight and quantity typed.
    e.cxRadioGroup1->item(FormaManual)->click();
    // The weighing that was open a moment ago is closed by the change of form itself, with no F1
    // or F3.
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
    // Runs on any exit, including the early return of a failed QVERIFY, so later tests find order
    // 6102 open. Because it is declared before the station, the station is destroyed first and the
    // status restored afterwards.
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
    // Leaving stays possible while entry, confirmation and the choice of form are all blocked.
    QVERIFY(e.B_Sair->isEnabled());
    QVERIFY(!e.Pesando);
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
    // The second pass starts with the box unticked by the first, so it also proves that going
    // through the reader and back ticks it again. The first pass alone could not show this, as the
    // box was ticked from the start.
    for (const int forma : {int(FormaBalanca), int(FormaLeitorBalanca)}) {
        e.cxRadioGroup1->item(FormaLeitor)->click();
        QVERIFY(!e.CheckBox1->isEnabled());
        e.cxRadioGroup1->item(forma)->click();
        QCOMPARE(e.cxRadioGroup1->itemIndex(), forma);
        QVERIFY(e.CheckBox1->isEnabled());
        QVERIFY(e.CheckBox1->isChecked());
        e.CheckBox1->click();
        QVERIFY(!e.CheckBox1->isChecked());
        // Asks the station through its EstacaoBalanca side, so the setting itself is checked and
        // not just the look of the box.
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
    // Checks that some message was shown, not which one; its wording may change without breaking
    // this test.
    QVERIFY(!apresentador.registros.isEmpty());
}

QTEST_MAIN(TstEstacao)
#include "tst_estacao.moc"
