// The reversal of weighings at a real station against a real plant database: by label in the
// reversal dialog (box, traceability and hook-trolley labels, typed or from the dialog's serial
// reader), and of the order's last weighing; what the server undoes, what it refuses, that a
// reversal happens once even from two connections, and that a failure changes nothing.
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"
#include "support/estacaoteste.h"

#include "production/board/tf_pesagemdesossa.h"
#include "production/station/reversal/estornopesagem.h"
#include "production/station/reversal/tf_pesagemdesossadetalheestorno.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "devices/dispositivosestacao.h"
#include "session/consulta.h"
#include "session/datamodule.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QRadioButton>
#include <QSerialPort>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <chrono>
#include <functional>

namespace {

using Cenario = CenarioEstacao;
// The exact text expected on a refusal. recusada_data lists it as the expected message, for boxes
// and for an unknown trolley alike, and recusada also uses it to pick out the records whose font
// size it checks, so a change of wording must be made here.
const QString NaoEncontrada = QStringLiteral("Etiqueta não Encontrada !");

// What the station told the operator, without the reversal dialog itself.
QStringList mensagens(const ApresentadorGravador &a)
{
    // The recorder keeps everything presented since it was created or last cleared. Records of the
    // reversal dialog's class and records without text are dropped, so an empty list means the
    // station had nothing to say. Tests that first read a label at the station clear a.registros
    // before looking at what the reversal said.
    QStringList lista;
    for (const auto &r : a.registros)
        if (r.classe != QLatin1String("TF_PesagemDesossaDetalheEstorno") && !r.mensagem.texto.isEmpty())
            lista << r.mensagem.texto;
    return lista;
}

// The dialog as the operator has it: shown and active, so that its keys reach it.
void mostra(QDialog &dialogo)
{
    // Waiting for activation matters because focus, and with it the target of tecla, is only
    // settled once the window is active. A QVERIFY that fails here returns from this helper alone:
    // the test is marked as failed, but the caller carries on.
    dialogo.show();
    dialogo.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialogo));
}

// A key as the operator presses it: to the control that has the focus.
void tecla(QWidget &janela, Qt::Key k)
{
    // A window with no focused control gets the key itself, so its own shortcuts can still be
    // exercised.
    QWidget *foco = janela.focusWidget();
    QTest::keyClick(foco ? foco : &janela, k);
}

} // namespace

// Each test puts weighings into the plant database, opens a station on an order, drives its
// buttons and dialogs, then compares rows in the database. The database, the error list and the
// simulated reader come from EstacaoTeste; QObject stays the first base, as moc requires. Tests
// share one database and rely on init to put back the rows they touch, so a test that changes
// anything outside that reset has to undo it itself.
class TstEstorno : public QObject, private EstacaoTeste {
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase and cleanupTestCase once for the whole class, but init and cleanup
    // around each test function and around each row of a data-driven one. Every row therefore
    // starts from reset tables.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // Qt Test pairs a function with its _data twin by name and runs it once per row, so renaming
    // one without the other separates the test from its rows.
    void porEtiqueta_data();
    void porEtiqueta();
    void recusada_data();
    void recusada();
    void canceladoOuFechado_data();
    void canceladoOuFechado();
    void caixaDeGancheiraLidaSozinha();
    void gancheiraInteiraOuNada();
    void pesagemRealDesfeitaPeloLeitor();
    void rastreabilidadeComQuarteioAutomatico();
    void ultimaPesagem();
    void ultimaPesagemNaGancheira();
    void variasPesagensDoLote();
    void duasConexoes();
    void erroNoServidor();

private:
    // Sets the production line's default entry form to forma, opens the station on that order and
    // returns once its window is active. The station lives as long as the returned Cenario.
    Cenario abre(const QString &forma, int ordem);
    // Opens the reversal dialog (Alt+F10), reads the text with it (typed), and leaves it with acao.
    void estornaPeloDialogo(TF_PesagemDesossaDetalhe &e, ApresentadorGravador &a, const QString &texto,
                            const std::function<void(TF_PesagemDesossaDetalheEstorno &)> &acao);
    // The state a reversal may change, as text: weighings, units, ledgers, quarters, marks.
    QString estado() const;
    // Runs a query that yields a single number. A null result reads as 0 through toInt, so queries
    // here use count(*) or a column of a row known to exist.
    int contagem(const QString &sql) const { return m_banco->valor(sql).toInt(); }
};

void TstEstorno::initTestCase()
{
    // A check that fails inside preparaEstacao only leaves that helper. Without the test below,
    // the second script would run against a station that was not fully prepared.
    preparaEstacao(QStringLiteral(PLANTA_CARCACA_SQL));
    if (QTest::currentTestFailed())
        return;
    QFile extra(QStringLiteral(PLANTA_ESTORNO_SQL));
    QVERIFY(extra.open(QIODevice::ReadOnly));
    m_banco->executa(QString::fromUtf8(extra.readAll()));
    m_banco->executa(QStringLiteral("insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario) "
                                    "values (151, '%1')")
                         .arg(BancoTeste::operador()));
    ligaPortas();
}

// Puts back what a previous test or row may have changed, in an order that matters: the units made
// by quartering are found through the quarteio rows, so they are deleted before those rows are.
// Units 1501 to 1579 become neither cancelled nor shipped, and the marks of the three slaughter
// records return to 0. Columns not named here, such as numero_caixa, keep whatever a test wrote.
void TstEstorno::init()
{
    m_banco->executa(QStringLiteral(
        "truncate varno_pec.estorno_pesagem_desossa;"
        "delete from varno_ven.conta_corrente_produto;"
        "delete from varno_pcp.conta_corrente_lote_entrada;"
        "delete from varno_pec.pesagem_desossa where id_ordem_producao in (1501, 1502);"
        "update varno_pcp.lote_entrada set cancelado = 0, expedido = 0, data_cancelamento = null,"
        "       usuario_cancelamento = null where id_lote_entrada between 1501 and 1579;"
        "delete from varno_pcp.lote_entrada where id_lote_entrada in"
        "  (select id_lote_entrada from varno_pcp.quarteio where id_registro_abate between 1000000001501 and 1000000001502);"
        "delete from varno_pcp.quarteio where id_registro_abate between 1000000001501 and 1000000001502;"
        "update varno_pec.registro_abate set a1 = 0, a2 = 0, a3 = 0, b1 = 0, b2 = 0, b3 = 0"
        " where id_registro_abate between 1000000001501 and 1000000001503;"));
    // cleanup fails on anything left in this list, so each test must begin with it empty.
    m_erros.clear();
}

// Applies to every test: an unexpected error fails it even when its own checks passed. A test that
// provokes an error has to check it and clear the list before it ends.
void TstEstorno::cleanup()
{
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
    // The global station pointer must be null again by now, which requires the test's Cenario to
    // have gone out of scope and taken the station with it.
    QVERIFY(!F_PesagemDesossaDetalhe);
}

void TstEstorno::cleanupTestCase()
{
    encerraEstacao();
}

// The entry form is written before preparaCenario, so the station opens with it already in place.
Cenario TstEstorno::abre(const QString &forma, int ordem)
{
    m_banco->executa(QStringLiteral("update varno_pcp.linha_producao set forma_entrada_padrao = '%1'"
                                    " where id_linha_producao = 151")
                         .arg(forma));
    Cenario c = preparaCenario(QStringLiteral("LINHA CARCACA"), ordem);
    c.estacao->show();
    c.estacao->activateWindow();
    // QVERIFY contains a plain return and cannot be used in a function that returns a value, so a
    // window that never becomes active ends the whole program through qFatal.
    if (!QTest::qWaitForWindowActive(c.estacao.get()))
        qFatal("the station did not become the active window");
    return c;
}

// The dialog is handled from inside the button's click: the handler is installed first, the click
// makes the station present the dialog, and the handler shows it, enters the label and runs acao.
// When the click returns, the station has finished with the dialog, so the caller can check the
// database at once.
void TstEstorno::estornaPeloDialogo(TF_PesagemDesossaDetalhe &e, ApresentadorGravador &a, const QString &texto,
                                    const std::function<void(TF_PesagemDesossaDetalheEstorno &)> &acao)
{
    a.aoApresentar = [&](QDialog &d) {
        auto *dialogo = qobject_cast<TF_PesagemDesossaDetalheEstorno *>(&d);
        // The station's messages are presented through the same hook. Anything that is not the
        // reversal dialog is left to the recorder and its prepared answers.
        if (!dialogo)
            return;
        mostra(*dialogo);
        // The dialog opens in reader mode, where the label field is read-only; manual mode is
        // chosen before the text is entered.
        dialogo->chkManual->click();
        dialogo->edtEtiqueta->setText(texto);
        // The label is handed over directly, without an Enter key. By the time acao runs, the
        // label has been looked up and the OK button reflects the result.
        dialogo->entrada(dialogo->edtEtiqueta->text());
        acao(*dialogo);
        // acao may have left the dialog open, as when a check in it fails and returns early, so it
        // is hidden here in every case.
        dialogo->hide();
    };
    e.btnEstornarEtiquetas->click();
    // The handler holds references to this function's parameters. It must be removed before
    // returning, or the next dialog presented would use references that no longer exist.
    a.aoApresentar = {};
}

// Meant only for comparing two moments. Each part is ordered, so equal data gives equal text: a
// unit cancelled but not shipped reads 1573=10, and 1573=00 once it is back. concat_ws skips null
// parts, so a table with no matching rows leaves no gap. The count of reversal records stays last,
// because pesagemRealDesfeitaPeloLeitor cuts it off the end.
QString TstEstorno::estado() const
{
    return m_banco
        ->valor(QStringLiteral(
            "select concat_ws(' | ',"
            " (select string_agg(id_pesagem_desossa || ':' || id_ordem_producao || ':' || coalesce(id_lote_entrada, 0),"
            "                    ',' order by id_pesagem_desossa) from varno_pec.pesagem_desossa"
            "   where id_ordem_producao in (1501, 1502)),"
            " (select string_agg(id_lote_entrada || '=' || cancelado || expedido, ',' order by id_lote_entrada)"
            "    from varno_pcp.lote_entrada where id_lote_entrada between 1501 and 1579),"
            " (select string_agg(id_pesagem_desossa || operacao || peso, ',' order by sq_conta_corrente)"
            "    from varno_ven.conta_corrente_produto),"
            " (select string_agg(id_lote_entrada || entrada_saida || peso, ',' order by id_conta_corrente)"
            "    from varno_pcp.conta_corrente_lote_entrada),"
            " (select string_agg(id_quarteio || ':' || quarteio_gerado || ':' || (data_estorno is null), ','"
            "                    order by id_quarteio) from varno_pcp.quarteio),"
            " (select string_agg(id_registro_abate || ':' || a1 || a2 || a3 || b1 || b2 || b3, ','"
            "                    order by id_registro_abate) from varno_pec.registro_abate),"
            " (select count(*) from varno_pec.estorno_pesagem_desossa))"))
        .toString();
}

// ---- by label ----

void TstEstorno::porEtiqueta_data()
{
    // preparo is SQL run before the station opens. entradaComposta is the whole expected content
    // of the unit ledger, as unit, direction and weight: 1561E16.100 means one entry of 16.100 for
    // unit 1561, and an empty text means no movement at all.
    QTest::addColumn<QString>("preparo");
    QTest::addColumn<QString>("etiqueta");
    QTest::addColumn<QString>("entradaComposta");
    // teste_pesa takes the weighing's id, the order, the unit, a form letter, the label and the
    // weight. Ids from 91001 are chosen by the test, so that the checks can name a weighing.
    QTest::newRow("a box by its label")
        << "select varno_pec.teste_pesa(91001, 1502, 1573, 'L', '150000001573', 17.300)"
        << "150000001573" << "";
    QTest::newRow("a composite product's box by its label: entered into stock again")
        << "select varno_pec.teste_pesa(91001, 1502, 1561, 'L', '150000001561', 16.100)"
        << "150000001561" << "1561E16.100";
    // Same unit and weight as the row before, but found by the R label, and here the ledger must
    // stay empty. The new numero_caixa is not put back by init, so tests that run later see unit
    // 1561 with this number.
    QTest::newRow("a composite product by its traceability label: not entered again")
        << "update varno_pcp.lote_entrada set numero_caixa = 'R100000000150212' where id_lote_entrada = 1561;"
           "select varno_pec.teste_pesa(91001, 1502, 1561, 'A', 'R100000000150212', 16.100)"
        << "R100000000150212" << "";
}

void TstEstorno::porEtiqueta()
{
    QFETCH(QString, preparo);
    QFETCH(QString, etiqueta);
    QFETCH(QString, entradaComposta);
    // Weighed before the station opens, so the order already has its weighing when the station
    // loads it.
    m_banco->executa(preparo);
    // A box label ends in its unit number, so 150000001573 gives 1573. The R label does not, and
    // its only row uses unit 1561.
    const QString lote = etiqueta.startsWith(u'R') ? QStringLiteral("1561") : etiqueta.right(4);
    {
        // The recorder is declared before the station and so outlives it. The block closes the
        // station before the database is examined.
        ApresentadorGravador a;
        const Cenario c = abre(QStringLiteral("L"), 1502);
        TF_PesagemDesossaDetalhe &e = *c.estacao;
        estornaPeloDialogo(e, a, etiqueta, [](TF_PesagemDesossaDetalheEstorno &d) {
            // OK is enabled only by a successful find, so this proves that the label was accepted
            // before it is confirmed.
            QVERIFY(d.SpeedButton2->isEnabled());
            QVERIFY(d.lblProduto->text().startsWith(QStringLiteral("1502 - ")));
            d.SpeedButton2->click();
        });
        QVERIFY2(mensagens(a).isEmpty(), qPrintable(mensagens(a).join(u'\n')));
        // The confirmation and the weighing id must both be cleared after the reversal, so that
        // the station keeps nothing it could reverse a second time.
        QVERIFY(!e.Etiqueta.ConfimadoEstorno);
        QCOMPARE(e.Etiqueta.idPesagemDesossa, 0);
    }
    // The weighing and its product movement are gone, the unit is back in stock.
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_pec.pesagem_desossa where id_ordem_producao in (1501, 1502)")), 0);
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_ven.conta_corrente_produto")), 0);
    QCOMPARE(contagem(QStringLiteral("select cancelado from varno_pcp.lote_entrada where id_lote_entrada = %1").arg(lote)), 0);
    // string_agg over no rows is null, which reads as an empty text and so equals the empty
    // expectation of the rows without a stock entry.
    QCOMPARE(m_banco->valor(QStringLiteral("select string_agg(id_lote_entrada || entrada_saida || peso, ',')"
                                           "  from varno_pcp.conta_corrente_lote_entrada"))
                 .toString(),
             entradaComposta);
    // What was undone is on record.
    QCOMPARE(m_banco->valor(QStringLiteral("select tipo_estorno || ':' || etiqueta || ':' || id_pesagem_desossa || ':'"
                                           "       || id_ordem_producao || ':' || numero || ':' || peso || ':' || usuario"
                                           "  from varno_pec.estorno_pesagem_desossa"))
                 .toString(),
             QStringLiteral("E:%1:91001:1502:1:%2:%3")
                 .arg(etiqueta, lote == QLatin1String("1561") ? QStringLiteral("16.100") : QStringLiteral("17.300"),
                      BancoTeste::operador()));
}

void TstEstorno::recusada_data()
{
    QTest::addColumn<QString>("preparo");
    QTest::addColumn<QString>("etiqueta");
    QTest::addColumn<QStringList>("esperadas");
    // The refused labels share one answer: the operator is not told whether the box is shipped,
    // belongs to another order or was never weighed.
    const QStringList nao{NaoEncontrada};
    QTest::newRow("a label of another order")
        << "select varno_pec.teste_pesa(91001, 1501, 1573, 'L', '150000001573', 17.300)" << "150000001573" << nao;
    QTest::newRow("a shipped box")
        << "select varno_pec.teste_pesa(91001, 1502, 1571, 'L', '150000001571', 17.100);"
           "update varno_pcp.lote_entrada set expedido = 1 where id_lote_entrada = 1571"
        << "150000001571" << nao;
    QTest::newRow("a box of an order-lot item")
        << "select varno_pec.teste_pesa(91001, 1502, 1572, 'L', '150000001572', 17.200)" << "150000001572" << nao;
    // select 1 does nothing; it fills the preparo column for rows that need no weighing.
    QTest::newRow("a box never weighed") << "select 1" << "150000001574" << nao;
    QTest::newRow("a trolley unknown") << "select 1" << "G9999" << nao;
    // The weighing exists, but 12345 does not lead to it, and the expected list is empty: no
    // message at all, unlike the rows above.
    QTest::newRow("a typed label of no known length, not a trolley: ignored")
        << "select varno_pec.teste_pesa(91001, 1502, 1573, 'L', '150000001573', 17.300)" << "12345" << QStringList();
}

void TstEstorno::recusada()
{
    QFETCH(QString, preparo);
    QFETCH(QString, etiqueta);
    QFETCH(QStringList, esperadas);
    m_banco->executa(preparo);
    // Taken before the station opens, so the final comparison also covers opening the station and
    // not just the refused label.
    const QString antes = estado();
    ApresentadorGravador a;
    const Cenario c = abre(QStringLiteral("L"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    estornaPeloDialogo(e, a, etiqueta, [](TF_PesagemDesossaDetalheEstorno &d) {
        // After a refusal the field is emptied, ready for the next label, and OK stays disabled.
        QVERIFY(!d.SpeedButton2->isEnabled());
        QVERIFY(d.edtEtiqueta->text().isEmpty());
        // F5 acts only when OK is enabled: the dialog stays.
        tecla(d, Qt::Key_F5);
        QVERIFY(d.isVisible());
        d.SpeedButton1->click();
    });
    // The whole list is compared, so a repeated or additional message fails the test too.
    QCOMPARE(mensagens(a), esperadas);
    for (const auto &r : a.registros)
        if (r.mensagem.texto == NaoEncontrada)
            QCOMPARE(r.mensagem.tamanhoFonte, 27);
    QCOMPARE(estado(), antes);
}

void TstEstorno::canceladoOuFechado_data()
{
    QTest::addColumn<bool>("fechado");
    QTest::newRow("cancel after a find") << false;
    QTest::newRow("the close box after a find") << true;
}

void TstEstorno::canceladoOuFechado()
{
    QFETCH(bool, fechado);
    m_banco->executa(QStringLiteral("select varno_pec.teste_pesa(91001, 1502, 1573, 'L', '150000001573', 17.300);"
                                    "select varno_pec.teste_pesa(91002, 1502, 1574, 'L', '150000001574', 17.400)"));
    ApresentadorGravador a;
    const Cenario c = abre(QStringLiteral("L"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // A first reversal, then a second label found and left without OK: only the first is undone.
    estornaPeloDialogo(e, a, QStringLiteral("150000001573"),
                       [](TF_PesagemDesossaDetalheEstorno &d) { d.SpeedButton2->click(); });
    // Taken between the two reversals: the first is included, and nothing after this point may
    // alter it.
    const QString depois = estado();
    estornaPeloDialogo(e, a, QStringLiteral("150000001574"), [fechado](TF_PesagemDesossaDetalheEstorno &d) {
        QVERIFY(d.SpeedButton2->isEnabled());
        if (fechado)
            d.reject();
        else
            d.SpeedButton1->click();
    });
    QVERIFY2(mensagens(a).isEmpty(), qPrintable(mensagens(a).join(u'\n')));
    QCOMPARE(estado(), depois);
    // Weighing 91001 was reversed and 91002 remains, although its label had been found and OK was
    // available.
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_pec.pesagem_desossa where id_ordem_producao in (1501, 1502)")), 1);
    QVERIFY(!e.Etiqueta.ConfimadoEstorno);
    // The station's own call after the dialog replays nothing.
    e.estornarEtiquetas(e.Etiqueta);
    QCOMPARE(estado(), depois);
}

// ---- hook trolleys ----

void TstEstorno::caixaDeGancheiraLidaSozinha()
{
    ApresentadorGravador a;
    const Cenario c = abre(QStringLiteral("L"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // One reading of the trolley label weighs every box on it, which gives three weighings in the
    // order.
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("G1501"));
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_pec.pesagem_desossa where id_ordem_producao in (1501, 1502)")), 3);
    // Only what the reversal says is of interest from here on.
    a.registros.clear();
    const QString antes = estado();
    estornaPeloDialogo(e, a, QStringLiteral("150000001512"), [](TF_PesagemDesossaDetalheEstorno &d) {
        // A box on a trolley is found but not offered for reversal: OK stays disabled and the
        // message sends the operator to the trolley's label.
        QVERIFY(!d.SpeedButton2->isEnabled());
        d.SpeedButton1->click();
    });
    QCOMPARE(mensagens(a), QStringList{QStringLiteral("A Etiqueta lida pertence à Gancheira 1501.\n"
                                                      "Para estornar informe a etiqueta da Gancheira!")});
    QCOMPARE(a.registros.last().mensagem.tamanhoFonte, 27);
    QCOMPARE(estado(), antes);
}

void TstEstorno::gancheiraInteiraOuNada()
{
    // Two rounds on the same open station: first the trolley with one weighing missing, which must
    // be refused as a whole, then the same trolley complete.
    ApresentadorGravador a;
    const Cenario c = abre(QStringLiteral("L"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("G1501"));
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_pec.pesagem_desossa where id_ordem_producao in (1501, 1502)")), 3);
    // One box of the trolley was reversed alone behind the station's back: the trolley is
    // refused, naming the box, and nothing of it is reversed.
    m_banco->executa(QStringLiteral(
        "update varno_pcp.lote_entrada set cancelado = 0 where id_lote_entrada = 1512;"
        "delete from varno_ven.conta_corrente_produto where id_pesagem_desossa in"
        "  (select id_pesagem_desossa from varno_pec.pesagem_desossa where id_lote_entrada = 1512);"
        "delete from varno_pec.pesagem_desossa where id_lote_entrada = 1512"));
    a.registros.clear();
    // Taken after the box was removed by hand, so the refused attempt must leave exactly this
    // incomplete state.
    const QString antes = estado();
    estornaPeloDialogo(e, a, QStringLiteral("G1501"), [](TF_PesagemDesossaDetalheEstorno &d) {
        QVERIFY(d.SpeedButton2->isEnabled());
        // The find shows the trolley's full weight: 30.600 still includes box 1512, weighed again
        // below at 10.200, although its weighing is gone. The missing weighing is only noticed on
        // OK, which is why the button is enabled here.
        QCOMPARE(d.lblPesoLiquido->text(), QStringLiteral("30.600"));
        d.SpeedButton2->click();
        QVERIFY(d.isVisible()); // the dialog stays open
        d.SpeedButton1->click();
    });
    QCOMPARE(mensagens(a), QStringList{QStringLiteral("Etiqueta de Gancheira não encontrada nessa Pesagem !\n"
                                                      "Caixa 150000001512")});
    QCOMPARE(estado(), antes);

    // With every box in the order, the trolley is reversed whole, each box with its own weighing.
    m_banco->executa(QStringLiteral("select varno_pec.teste_pesa(91012, 1502, 1512, 'L', '150000001512', 10.200)"));
    a.registros.clear();
    estornaPeloDialogo(e, a, QStringLiteral("G1501"),
                       [](TF_PesagemDesossaDetalheEstorno &d) { d.SpeedButton2->click(); });
    QVERIFY2(mensagens(a).isEmpty(), qPrintable(mensagens(a).join(u'\n')));
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_pec.pesagem_desossa where id_ordem_producao in (1501, 1502)")), 0);
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_ven.conta_corrente_produto")), 0);
    // All three boxes are in stock again, including the one whose weighing was put back by hand.
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_pcp.lote_entrada where id_gancheira = '1501'"
                                     " and cancelado = 0")),
             3);
    // There is one record per box, each carrying the trolley's label instead of its own. Type G
    // followed by label G1501 gives GG1501, and the count of 3 also shows that the refused attempt
    // left no record.
    QCOMPARE(m_banco->valor(QStringLiteral("select string_agg(distinct tipo_estorno || etiqueta, ',') || ':' || count(*)"
                                           "  from varno_pec.estorno_pesagem_desossa"))
                 .toString(),
             QStringLiteral("GG1501:3"));
}

// ---- real weighings ----

void TstEstorno::pesagemRealDesfeitaPeloLeitor()
{
    // Taken before the weighing itself, so weighing and reversal together must cancel out.
    const QString antes = estado();
    ApresentadorGravador a;
    const Cenario c = abre(QStringLiteral("L"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // With this entry form, reading the label is enough to record the weighing; no confirmation
    // follows.
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("150000001551"));
    QVERIFY2(mensagens(a).isEmpty(), qPrintable(mensagens(a).join(u'\n')));
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_pec.pesagem_desossa where id_lote_entrada = 1551")), 1);
    QVERIFY(e.dispositivos()->ComPortLeitor->isOpen());
    // The label comes from the dialog's own serial reader, on the port the station lends it.
    a.aoApresentar = [&](QDialog &d) {
        auto *dialogo = qobject_cast<TF_PesagemDesossaDetalheEstorno *>(&d);
        if (!dialogo)
            return;
        // QSerialPort opens a port exclusively, so the station must have closed its own reader
        // before the dialog can open the same port.
        QVERIFY(!e.dispositivos()->ComPortLeitor->isOpen());
        mostra(*dialogo);
        // Reader mode is the starting state: the port is open and the field does not accept
        // typing.
        QVERIFY(dialogo->chkLeitor->isChecked());
        QVERIFY(dialogo->ComPort3->isOpen());
        QVERIFY(dialogo->edtEtiqueta->isReadOnly());
        m_leitor->envia(QByteArrayLiteral("150000001551\r\n"));
        // The bytes arrive through the event loop, so the check is repeated until the label has
        // been received and looked up. The line ending sent with it must not become part of the
        // label, as the next comparison shows.
        QTRY_VERIFY(dialogo->SpeedButton2->isEnabled());
        QCOMPARE(dialogo->lblCaixa->text(), QStringLiteral("150000001551"));
        QCOMPARE(dialogo->lblPesoLiquido->text(), QStringLiteral("14.100"));
        tecla(*dialogo, Qt::Key_F5);
        // The port is already released when the key press returns, which lets the station reopen
        // its reader after the dialog.
        QVERIFY(!dialogo->ComPort3->isOpen());
    };
    e.btnEstornarEtiquetas->click();
    a.aoApresentar = {};
    QVERIFY2(mensagens(a).isEmpty(), qPrintable(mensagens(a).join(u'\n')));
    // The station's reader is back, and the plant as it was before the weighing, but the record.
    QVERIFY(e.dispositivos()->ComPortLeitor->isOpen());
    // Only the record count at the end may differ, 0 before and 1 now. Cutting one character
    // removes it exactly as long as the count has a single digit.
    QString semRegistro = estado();
    semRegistro.chop(1);
    QString antesSemRegistro = antes;
    antesSemRegistro.chop(1);
    QCOMPARE(semRegistro, antesSemRegistro);
    // The unit can be weighed again.
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("150000001551"));
    QVERIFY2(mensagens(a).isEmpty(), qPrintable(mensagens(a).join(u'\n')));
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_pec.pesagem_desossa where id_lote_entrada = 1551")), 1);
}

// Weighs a piece by its traceability label, which also creates a quarter and marks the slaughter
// record, then checks that the reversal undoes all three and that the piece can be weighed again.
void TstEstorno::rastreabilidadeComQuarteioAutomatico()
{
    // The 13 digits after the R are the id of the slaughter record, 1000000001501, that the
    // queries below look at.
    const QString etiqueta = QStringLiteral("R100000000150111");
    ApresentadorGravador a;
    const Cenario c = abre(QStringLiteral("A"), 1501);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // A precondition of the case: the plant must be using this version of stock control for the
    // expectations below to apply.
    QCOMPARE(e.versaoControleEstoque, 1);
    e.DataPacketLeitorPacket(nullptr, etiqueta);
    // No scale reading is used here: the weight, the new-weighing flag and the confirm button are
    // set by hand, after the label is read and before the click.
    e.Peso_Gravar = *Peso::deTexto(QStringLiteral("52.400"));
    e.Nova_Pesagem = true;
    e.B_Confirma->setEnabled(true);
    e.B_Confirma->click();
    QVERIFY2(mensagens(a).isEmpty(), qPrintable(mensagens(a).join(u'\n')));
    QCOMPARE(contagem(QStringLiteral("select a1 from varno_pec.registro_abate where id_registro_abate = 1000000001501")), 1);
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_pcp.quarteio where id_registro_abate = 1000000001501"
                                     " and quarteio_gerado = 1 and data_estorno is null")),
             1);
    estornaPeloDialogo(e, a, etiqueta, [](TF_PesagemDesossaDetalheEstorno &d) { d.SpeedButton2->click(); });
    QVERIFY2(mensagens(a).isEmpty(), qPrintable(mensagens(a).join(u'\n')));
    // The quarter is reversed, the piece can be read again, and the station took the product again.
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_pec.pesagem_desossa where id_ordem_producao in (1501, 1502)")), 0);
    // A reversed quarter is kept, not deleted: the row gains a date and a user, and
    // quarteio_gerado returns to 0. The first condition on the record id finds it whether reversed
    // or not, so the others carry the check.
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_pcp.quarteio where id_registro_abate = 1000000001501"
                                     " and data_estorno is not null and usuario_estorno is not null and quarteio_gerado = 0")),
             1);
    QCOMPARE(contagem(QStringLiteral("select a1 from varno_pec.registro_abate where id_registro_abate = 1000000001501")), 0);
    QCOMPARE(e.Edit3->text(), QStringLiteral("1501"));
    e.DataPacketLeitorPacket(nullptr, etiqueta);
    // A weight different from the first 52.400, so that the final check can tell the new weighing
    // from a leftover of the old one.
    e.Peso_Gravar = *Peso::deTexto(QStringLiteral("52.100"));
    e.Nova_Pesagem = true;
    e.B_Confirma->setEnabled(true);
    e.B_Confirma->click();
    QVERIFY2(mensagens(a).isEmpty(), qPrintable(mensagens(a).join(u'\n')));
    QCOMPARE(m_banco->valor(QStringLiteral("select peso from varno_pec.pesagem_desossa where id_ordem_producao in (1501, 1502)")).toString(),
             QStringLiteral("52.100"));
}

// ---- the last weighing ----

void TstEstorno::ultimaPesagem()
{
    m_banco->executa(QStringLiteral("select varno_pec.teste_pesa(91001, 1502, 1573, 'L', '150000001573', 17.300);"
                                    "select varno_pec.teste_pesa(91002, 1502, 1574, 'L', '150000001574', 17.400)"));
    ApresentadorGravador a;
    const Cenario c = abre(QStringLiteral("L"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // The button for the last weighing is available because the order already had weighings when
    // the station opened.
    QVERIFY(e.SpeedButton11->isEnabled());
    // No: nothing.
    a.respostas = {ResultadoModal::No};
    // F10 alone asks about the last weighing, while Alt+F10 opens the reversal dialog. The refusal
    // goes through the key and the acceptance below through the button, so both ways in are
    // exercised.
    tecla(e, Qt::Key_F10);
    QCOMPARE(mensagens(a), QStringList{QStringLiteral("Deseja estornar a ultima pesagem?")});
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_pec.pesagem_desossa where id_ordem_producao in (1501, 1502)")), 2);
    // Yes: the weighing of the largest number, and the unit it consumed.
    a.respostas = {ResultadoModal::Yes};
    e.SpeedButton11->click();
    // Comparing the remaining ids, not just their count, shows that 91002 was the one chosen.
    QCOMPARE(m_banco->valor(QStringLiteral("select string_agg(id_pesagem_desossa::text, ',') from varno_pec.pesagem_desossa where id_ordem_producao in (1501, 1502)"))
                 .toString(),
             QStringLiteral("91001"));
    QCOMPARE(contagem(QStringLiteral("select cancelado from varno_pcp.lote_entrada where id_lote_entrada = 1574")), 0);
    // Type U followed by the weighing's number in the order, 2. No label was read, so the record
    // differs from the E and G ones made by the dialog.
    QCOMPARE(m_banco->valor(QStringLiteral("select tipo_estorno || numero from varno_pec.estorno_pesagem_desossa")).toString(),
             QStringLiteral("U2"));
    QVERIFY(!e.Etiqueta.ConfimadoEstorno);
}

// The last weighing belongs to a trolley, so the station asks twice: about the last weighing, then
// about all boxes of the trolley. Refusing the second question must leave everything as it was.
void TstEstorno::ultimaPesagemNaGancheira()
{
    ApresentadorGravador a;
    const Cenario c = abre(QStringLiteral("L"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("G1501"));
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_pec.pesagem_desossa where id_ordem_producao in (1501, 1502)")), 3);
    a.registros.clear();
    const QString antes = estado();
    const QString pergunta = QStringLiteral("Esta etiqueta está na gancheira 1501. Serão estornadas todas as etiquetas "
                                            "desta gancheira.\nDeseja continuar?");
    // Answers are given in the order of the questions: Yes to the last weighing, No to the whole
    // trolley.
    a.respostas = {ResultadoModal::Yes, ResultadoModal::No};
    e.SpeedButton11->click();
    QCOMPARE(mensagens(a), (QStringList{QStringLiteral("Deseja estornar a ultima pesagem?"), pergunta}));
    QCOMPARE(estado(), antes);
    // Yes: every box with its own weighing and unit.
    a.respostas = {ResultadoModal::Yes, ResultadoModal::Yes};
    e.SpeedButton11->click();
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_pec.pesagem_desossa where id_ordem_producao in (1501, 1502)")), 0);
    // One record per box, each with its own unit, even though the request was for a single
    // weighing.
    QCOMPARE(m_banco->valor(QStringLiteral("select string_agg(id_lote_entrada::text, ',' order by id_lote_entrada)"
                                           "  from varno_pec.estorno_pesagem_desossa where tipo_estorno = 'U'"))
                 .toString(),
             QStringLiteral("1511,1512,1513"));
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_pcp.lote_entrada where id_gancheira = '1501'"
                                     " and cancelado = 0")),
             3);
}

// ---- the server's guarantees ----

void TstEstorno::variasPesagensDoLote()
{
    // Three label weighings of one unit, each with its movement, and the plant's own entry
    // movement of one of them: every weighing goes, and every movement with it.
    m_banco->executa(QStringLiteral(
        "select varno_pec.teste_pesa(91001, 1502, 1574, 'L', '150000001574', 5.000);"
        "select varno_pec.teste_pesa(91002, 1502, 1574, 'L', '150000001574', 6.000);"
        "select varno_pec.teste_pesa(91003, 1502, 1574, 'B', '150000001574', 6.400);"
        "insert into varno_ven.conta_corrente_produto (id_pesagem_desossa, operacao, peso) values (91002, 'E', 1);"
        "update varno_pec.pesagem_desossa set sq_conta_corrente_saida = 1 where id_pesagem_desossa = 91002"));
    // The three weights, 5.000, 6.000 and 6.400, add up to 17.400, the weight that other tests use
    // for this unit. One label therefore stands for several weighings.
    ApresentadorGravador a;
    const Cenario c = abre(QStringLiteral("L"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    estornaPeloDialogo(e, a, QStringLiteral("150000001574"),
                       [](TF_PesagemDesossaDetalheEstorno &d) { d.SpeedButton2->click(); });
    QVERIFY2(mensagens(a).isEmpty(), qPrintable(mensagens(a).join(u'\n')));
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_pec.pesagem_desossa where id_ordem_producao in (1501, 1502)")), 0);
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_ven.conta_corrente_produto")), 0);
    // The label was confirmed once, but each weighing leaves its own record.
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_pec.estorno_pesagem_desossa")), 3);
}

void TstEstorno::duasConexoes()
{
    // Two stations reverse the same composite box: while the first holds it (its reversal not
    // yet committed) the second waits a bounded time and is told why; once the first commits,
    // the second is told the label is gone. The stock entry is booked once.
    m_banco->executa(QStringLiteral("select varno_pec.teste_pesa(91001, 1502, 1561, 'L', '150000001561', 16.100)"));
    // Two named connections stand in for the two stations, so the locks between them are real. The
    // server operation is called directly, without a window.
    QSqlDatabase b1 = m_banco->conectaOperador(QStringLiteral("estorno1"));
    QSqlDatabase b2 = m_banco->conectaOperador(QStringLiteral("estorno2"));
    // Only the weighing id is filled in; both connections ask for the same one.
    Estorno::TEtiqueta registro;
    registro.idPesagemDesossa = 91001;
    const auto estorna = [&registro](const QSqlDatabase &banco) {
        Estorno::EstornaPesagens(banco, 1502, {registro}, Estorno::TipoRegistroEstorno::Etiqueta,
                                 QStringLiteral("150000001561"), 1, QStringLiteral("ESTACAO-TESTE"));
    };
    // The transaction is opened here and left open after the call, so the first reversal keeps its
    // locks while the second one tries.
    QVERIFY(b1.transaction());
    estorna(b1);
    const auto inicio = std::chrono::steady_clock::now();
    // Success and label-not-found are both failures at this point: either would mean the second
    // connection decided without waiting for the first. EtiquetaNaoEncontrada is caught ahead of
    // Erro so that the two refusals are told apart.
    try {
        estorna(b2);
        QFAIL("the second reversal did not wait for the first");
    } catch (const Estorno::EtiquetaNaoEncontrada &) {
        QFAIL("the second reversal did not wait for the first");
    } catch (const Erro &erro) {
        QCOMPARE(erro.mensagem(),
                 QStringLiteral("Outra estação está usando esta pesagem. Nada foi estornado; tente novamente."));
    }
    // The wait has to be bounded: the first connection does not commit until the line below, so an
    // unlimited wait would hang the test here.
    QVERIFY(std::chrono::steady_clock::now() - inicio < std::chrono::seconds(8));
    QVERIFY(b1.commit());
    // The weighing is now really gone, so the same call gets a different answer: not busy, but not
    // found.
    QVERIFY_THROWS_EXCEPTION(Estorno::EtiquetaNaoEncontrada, estorna(b2));
    // A single movement, an entry: the refused attempts booked nothing for the composite box.
    QCOMPARE(m_banco->valor(QStringLiteral("select count(*) || ':' || string_agg(entrada_saida, '')"
                                           "  from varno_pcp.conta_corrente_lote_entrada"))
                 .toString(),
             QStringLiteral("1:E"));
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_pec.estorno_pesagem_desossa")), 1);
    BancoTeste::fecha(QStringLiteral("estorno1"));
    BancoTeste::fecha(QStringLiteral("estorno2"));
}

void TstEstorno::erroNoServidor()
{
    // The unit cannot go back to stock (a plant rule refuses it): the whole reversal is undone.
    m_banco->executa(QStringLiteral(
        "select varno_pec.teste_pesa(91001, 1502, 1573, 'L', '150000001573', 17.300);"
        "create function varno_pcp.teste_recusa() returns trigger language plpgsql as $$"
        " begin raise exception 'disco cheio'; end; $$;"
        "create trigger teste_recusa before update of cancelado on varno_pcp.lote_entrada for each row"
        " when (old.id_lote_entrada = 1573 and new.cancelado = 0) execute function varno_pcp.teste_recusa()"));
    // The trigger refuses only the return of unit 1573 to cancelado = 0, so the failure strikes
    // during the reversal. This state, with the weighing in place, is what must survive it.
    const QString antes = estado();
    ApresentadorGravador a;
    {
        const Cenario c = abre(QStringLiteral("L"), 1502);
        TF_PesagemDesossaDetalhe &e = *c.estacao;
        estornaPeloDialogo(e, a, QStringLiteral("150000001573"),
                           [](TF_PesagemDesossaDetalheEstorno &d) { d.SpeedButton2->click(); });
        // The error reaches the error list once. It is cleared after the check because cleanup,
        // and the check further down, expect the list to be empty.
        QCOMPARE(m_erros.size(), 1);
        m_erros.clear();
        QCOMPARE(estado(), antes);
        // The station's own connection must have rolled back. PostgreSQL rejects every further
        // command in a failed transaction, so the second attempt depends on this.
        QVERIFY(!emTransacao(TDataModule_Library::banco()));
        QVERIFY(!e.Etiqueta.ConfimadoEstorno);
        // The reader lent to the dialog must come back after a failure as well, or the station
        // could read no more labels.
        QVERIFY(e.dispositivos()->ComPortLeitor->isOpen());
        // The station goes on: once the rule is gone, the same label is reversed.
        m_banco->executa(QStringLiteral("drop trigger teste_recusa on varno_pcp.lote_entrada"));
        estornaPeloDialogo(e, a, QStringLiteral("150000001573"),
                           [](TF_PesagemDesossaDetalheEstorno &d) { d.SpeedButton2->click(); });
    }
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
    QCOMPARE(contagem(QStringLiteral("select count(*) from varno_pec.pesagem_desossa where id_ordem_producao in (1501, 1502)")), 0);
    // init does not remove this function, and a later create function with the same name would
    // fail. It can be dropped only after the trigger, which depends on it.
    m_banco->executa(QStringLiteral("drop function varno_pcp.teste_recusa()"));
}

// Supplies main with a QApplication. The class is declared in this source file, so its moc output
// has to be included after it.
QTEST_MAIN(TstEstorno)
#include "tst_estorno.moc"
