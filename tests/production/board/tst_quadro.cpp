// The production-entry board on screen, against a real plant database: the grid of a 'D', 'T'
// and 'I' line, the situation filter, process steps, the date check, terminal control, the
// missing production location, opening the station, the manual closing with a supervisor's
// real login, ending the production entry with the stale-situation check, the stop button, and
// the weighing warning dialog.
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"

#include "plantaquadro.h"

#include "forms/mensagens.h"
#include "forms/tf_loginliberacaopesagemdesossa.h"
#include "production/board/gradebandas.h"
#include "production/board/modelogradebandas.h"
#include "production/board/quadropesagem.h"
#include "production/stop/tf_controleparadaproducao.h"
#include "production/board/tf_mensagenspesagemdesossa.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "production/board/tf_pesagemdesossaimpressao.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QAction>
#include <QCalendarWidget>
#include <QApplication>
#include <QFocusEvent>
#include <QToolBar>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

// Opens the real board form on a loaded plant database and drives it as an operator would, then
// checks the widgets and the stored rows. The database, the data module and the error handler live
// for the whole run, while init() puts the plant back to its initial state before a test. Each
// test declares an ApresentadorGravador first, which records the dialogs shown and answers them
// through respostas or aoApresentar, and then opens a board with abreQuadro(). The static helpers
// pick lines, orders and cells on that board. After a test, cleanup() fails it if an exception
// reached the handler or a station is still registered.
class TstQuadro : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // Qt Test runs a slot ending in _data first and then its partner once per row, with init() and
    // cleanup() around each row, so rows do not see each other's changes.
    void linhaD_data();
    void linhaD();
    void linhaT();
    void linhaI();
    void situacaoDesmarcada();
    void processos();
    void coresEImprime();
    void data_data();
    void data();
    void dataPeloTeclado();
    void terminal();
    void semLocalProducao();
    void iniciarNaoIniciada();
    void iniciarAbreEstacao();
    void encerraDuasOrdens();
    void encerraRecusas();
    void finaliza();
    void finalizaSituacaoAlterada();
    void finalizaNaoIniciada();
    void parar();
    void mensagemCancela();
    void mensagemContinua_data();
    void mensagemContinua();
    void mensagemFechada();

private:
    std::unique_ptr<TF_PesagemDesossa> abreQuadro();
    // The checks inside these void helpers return from the helper only. The test is marked as
    // failed but its body goes on, so a later failure may be a consequence of an earlier one.
    static void escolheLinha(TF_PesagemDesossa &quadro, const QString &descricao);
    static QList<int> ordensDe(const TF_PesagemDesossa &quadro);
    static void selecionaOrdem(TF_PesagemDesossa &quadro, int ordem);
    static QString textoCelula(const TF_PesagemDesossa &quadro, int ordem, const QString &campo);
    static void respondeLogin(QDialog &dialogo, const QString &senha);
    static bool painelPararVisivel(const TF_PesagemDesossa &quadro);
    QString situacaoNoBanco(int ordem) const;
    int registrosLog() const;

    // A connection of the test's own, used to prepare data and to read back what was stored
    // without going through the board.
    std::unique_ptr<BancoTeste> m_banco;
    // Owned here through a raw pointer. cleanupTestCase() deletes it at a fixed point, before the
    // connection it adopted is closed.
    TDataModule_Library *m_modulo = nullptr;
    // Texts of the exceptions that reached the installed handler during the current test;
    // cleanup() expects none.
    QStringList m_erros;
};

void TstQuadro::initTestCase()
{
    // The board takes its terminal name from this variable, so it is set before anything else is
    // created. The weighing inserted in parar() uses the same name to count as made at this
    // station.
    qputenv("ClientName", "ESTACAO_TESTE");
    m_banco = std::make_unique<BancoTeste>();
    QSqlDatabase host = m_banco->conectaOperador(QStringLiteral("host"));
    m_modulo = new TDataModule_Library;
    m_modulo->adotaConexao(host);
    // An exception caught by the handler would otherwise pass without the test noticing; here its
    // text is kept until cleanup() turns it into a failure.
    instalaManipuladorErro([this](const std::exception &e) { m_erros << mensagemDe(e); });
    carregaPlantaQuadro(*m_banco);
    // Copies of the order situations and of the whole hours history, taken once the plant is
    // loaded and before a test can change it. init() restores from these two tables, so a change
    // to the loaded data has to come before this step.
    m_banco->executa(QStringLiteral("create table public.estado_inicial as select id_ordem_producao, situacao "
                                    "from varno_pcp.ordem_producao;"
                                    "create table public.historico_inicial as select * "
                                    "from varno_pcp.historico_horas_tabela_pcp"));
}

void TstQuadro::init()
{
    // Switches location and terminal control off, sets the yield option to 'S' and empties the
    // tables the tests fill. Weighings from 5200 up are the ones inserted by tests, so the plant's
    // own must stay below that number. Orders get only their situation back, while the history is
    // replaced whole because tests add rows to it.
    m_banco->executa(QStringLiteral(
        "update varno_pcp.parametros set producao_por_local = 0, controla_producao_terminal = 0 where codigo_empresa = 1;"
        "update varno.config_varno set utiliza_rendimento = 'S';"
        "delete from varno_pcp.local_producao_usuario;"
        "delete from varno_pcp.ordem_producao_terminal;"
        "delete from varno_pec.pesagem_desossa_log;"
        "delete from varno_pcp.controle_parada_producao;"
        "delete from varno_pec.pesagem_desossa where id_pesagem_desossa >= 5200;"
        "update varno_pcp.ordem_producao o set situacao = e.situacao from public.estado_inicial e "
        "where e.id_ordem_producao = o.id_ordem_producao;"
        "delete from varno_pcp.historico_horas_tabela_pcp;"
        "insert into varno_pcp.historico_horas_tabela_pcp select * from public.historico_inicial;"));
    // cleanup() reads the list but does not empty it, so without this one test's error would fail
    // the next test too.
    m_erros.clear();
}

void TstQuadro::cleanup()
{
    // Runs after the test function has returned, when its local boards, stations and dialogs are
    // already destroyed. A station pointer still set at this point would therefore refer to a
    // window that outlived its test.
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
    QVERIFY(!F_PesagemDesossaDetalhe);
}

void TstQuadro::cleanupTestCase()
{
    // The handler captures this object, so it is removed first. The module goes before the
    // connection it adopted is closed, and the database object that supplied the connection goes
    // last.
    instalaManipuladorErro({});
    delete m_modulo;
    BancoTeste::fecha(QStringLiteral("host"));
    m_banco.reset();
}

std::unique_ptr<TF_PesagemDesossa> TstQuadro::abreQuadro()
{
    // The caller owns the board, which is destroyed when the test ends. Tests read the list right
    // after this call, so the opening search has to be finished when show() returns. Messages may
    // appear during it, which is why the recorder must already exist.
    auto quadro = std::make_unique<TF_PesagemDesossa>();
    quadro->show();
    return quadro;
}

void TstQuadro::escolheLinha(TF_PesagemDesossa &quadro, const QString &descricao)
{
    // findText gives -1 for a line that is not offered, for instance after a description changes
    // in the plant data.
    const int indice = quadro.DBLookupComboBox2->findText(descricao);
    QVERIFY(indice >= 0);
    quadro.DBLookupComboBox2->setCurrentIndex(indice);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user. The
    // signal is emitted by hand so that the board reacts as it does to the operator.
    emit quadro.DBLookupComboBox2->activated(indice);
}

QList<int> TstQuadro::ordensDe(const TF_PesagemDesossa &quadro)
{
    // Gives the orders in the sequence of the list, so comparisons check the sorting as well. Rows
    // are read by number, without moving the query's current record, and a selection made before
    // the call is kept.
    QList<int> ordens;
    // A closed query and an open one without rows both give an empty list. A test that needs to
    // tell them apart also checks active(), as situacaoDesmarcada() does.
    if (!quadro.Q_PesagemDesossa->active())
        return ordens;
    const int campo = quadro.Q_PesagemDesossa->fields().indexOf(QStringLiteral("ID_ORDEM_PRODUCAO"));
    for (int registro = 0; registro < quadro.Q_PesagemDesossa->recordCount(); ++registro)
        ordens << quadro.Q_PesagemDesossa->rowValue(registro, campo).toInt();
    return ordens;
}

void TstQuadro::selecionaOrdem(TF_PesagemDesossa &quadro, int ordem)
{
    QVERIFY(quadro.selecionaOrdem(ordem));
    // The buttons work on the query's current record while the operator sees the grid's current
    // row. Both must point to the same order, or a test would act on another one than it names.
    QCOMPARE(quadro.DS_PesagemDesossa->registroDoIndice(quadro.cxGrid1->currentIndex()), quadro.Q_PesagemDesossa->recNo());
}

QString TstQuadro::textoCelula(const TF_PesagemDesossa &quadro, int ordem, const QString &campo)
{
    // The order's place in the list is its record number, which the model turns into a cell even
    // when rows are grouped. The order has to be listed, since indexOf gives -1 otherwise.
    const int registro = int(ordensDe(quadro).indexOf(ordem));
    const QModelIndex indice = quadro.DS_PesagemDesossa->indiceDoRegistro(registro, quadro.DS_PesagemDesossa->colunaDoCampo(campo));
    // data() without a role asks for the display text, so the comparison covers the formatting
    // seen on screen and not the raw value.
    return indice.data().toString();
}

void TstQuadro::respondeLogin(QDialog &dialogo, const QString &senha)
{
    // The recorder calls this for whatever dialog appears, so the type decides what to do: the
    // login is filled in, anything else is left alone.
    auto *login = qobject_cast<TF_LoginLiberacaoPesagemDesossa *>(&dialogo);
    if (!login)
        return; // a message: acknowledged
    QCOMPARE(login->windowTitle(), QStringLiteral("Login para Liberação"));
    login->Edit1->setText(BancoTeste::supervisor());
    login->Edit2->setText(senha);
    // Confirms the login with whatever password was passed, so the same helper serves the accepted
    // and the refused cases.
    login->SpeedButton2->click();
}

// The stop button's panel sits on the tool bar, which shows it as its action says.
bool TstQuadro::painelPararVisivel(const TF_PesagemDesossa &quadro)
{
    // The panel is found by comparing widgets, because the tool bar wraps it in an action of its
    // own.
    for (QAction *acao : quadro.ToolBar1->actions())
        if (quadro.ToolBar1->widgetForAction(acao) == quadro.pnlParar)
            return acao->isVisible();
    // A panel that is not on the tool bar at all counts as hidden.
    return false;
}

QString TstQuadro::situacaoNoBanco(int ordem) const
{
    // Reads the stored situation through the test's connection, so it shows what was really
    // written even if the board still holds an older value.
    return m_banco->valor(QStringLiteral("select situacao from varno_pcp.ordem_producao where id_ordem_producao = %1").arg(ordem))
        .toString();
}

int TstQuadro::registrosLog() const
{
    return m_banco->valor(QStringLiteral("select count(*) from varno_pec.pesagem_desossa_log")).toInt();
}

void TstQuadro::linhaD_data()
{
    // The two settings give opposite screens: with 'S' the manual closing button is visible and
    // the table's situation column hidden, with '1' it is the other way round.
    QTest::addColumn<QString>("rendimento");
    QTest::addColumn<bool>("encerraVisivel");
    QTest::addColumn<bool>("situacaoVisivel");
    QTest::newRow("no yield control") << "S" << true << false;
    QTest::newRow("yield control") << "1" << false << true;
}

void TstQuadro::linhaD()
{
    QFETCH(QString, rendimento);
    QFETCH(bool, encerraVisivel);
    QFETCH(bool, situacaoVisivel);
    // Written before the board is opened, so that it starts with this setting. init() puts 'S'
    // back before the next row.
    m_banco->executa(QStringLiteral("update varno.config_varno set utiliza_rendimento = '%1'").arg(rendimento));
    ApresentadorGravador apresentador;
    const auto quadro = abreQuadro();
    // With location control off, opening the board brings up no message; semLocalProducao() covers
    // the opposite case.
    QVERIFY(apresentador.registros.isEmpty());
    QCOMPARE(quadro->windowTitle(), QStringLiteral("Entrada Produção"));
    QCOMPARE(quadro->NomeTerminal, QStringLiteral("ESTACAO_TESTE"));
    // The plant's date: the server's, not the workstation's (they differ in the test zones).
    QCOMPARE(quadro->dataDesossa(), m_banco->valor(QStringLiteral("select current_date")).toDate());
    QStringList linhas;
    for (int i = 0; i < quadro->DBLookupComboBox2->count(); ++i)
        linhas << quadro->DBLookupComboBox2->itemText(i);
    // The lines are offered in alphabetical order, and the first one is selected and searched
    // without a click.
    QCOMPARE(linhas, (QStringList{"QUADRO DESOSSA", "QUADRO ETAPAS", "QUADRO INDUSTRIALIZADOS", "QUADRO MANUAL",
                                  "QUADRO TRIPARIA"}));
    QCOMPARE(quadro->DBLookupComboBox2->currentText(), QStringLiteral("QUADRO DESOSSA"));
    // The sequence matters here: 5102 comes before 5101, so the list is not simply sorted by order
    // number.
    QCOMPARE(ordensDe(*quadro), (QList<int>{5102, 5101, 5103, 5104, 5105}));
    QVERIFY(quadro->btnIniciar->isEnabled());
    QVERIFY(painelPararVisivel(*quadro)); // the company records stops
    // isVisibleTo asks whether the widget would show together with the board, so the result
    // depends on the board's own choice and not on the window really being on screen.
    QVERIFY(!quadro->pnlFiltraSituacao->isVisibleTo(quadro.get()));
    QVERIFY(!quadro->cmbProcessos->isVisibleTo(quadro.get()));
    QVERIFY(!quadro->lblTerminal->isVisibleTo(quadro.get()));
    QVERIFY(!quadro->B_EncerrarOP->isVisibleTo(quadro.get()));
    QCOMPARE(quadro->B_Encerra->isVisibleTo(quadro.get()), encerraVisivel);
    QVERIFY(quadro->DS_PesagemDesossa->campoGrupo().isEmpty());

    TGradeBandas *grade = quadro->cxGrid1;
    // The columns expected on a 'D' line. Only SITUACAO_TABELA_PCP depends on the data row, and a
    // mismatch reports the name of its field.
    const QMap<QString, bool> visiveis{
        {"ID_TABELA_PCP", true}, {"DESCRICAO_LOCAL", true}, {"SITUACAO", false}, {"DESCRICAO_TABELA_PCP", true},
        {"CODIGO_PRODUTO", true}, {"DESCRICAO_PRODUTO", true}, {"DESC_QUEBRA", false}, {"QUANTIDADE", true},
        {"PESADAS", true}, {"CODIGO_UNIDADE_MEDIDA", true}, {"DATA_ABATE", true}, {"PLACA", true},
        {"SITUACAO_TABELA_PCP", situacaoVisivel}, {"SITUACAO_OP", false}};
    for (auto it = visiveis.cbegin(); it != visiveis.cend(); ++it)
        QVERIFY2(grade->colunaVisivel(it.key()) == it.value(), qPrintable(it.key()));
    ModeloGradeBandas *modelo = quadro->DS_PesagemDesossa;
    // Headings have two levels. The column's own title says only "Realizada" or "Programada", and
    // the band above it supplies the word "Quantidade".
    QCOMPARE(grade->cabecalho()->tituloBanda(modelo->colunas().at(modelo->colunaDoCampo("PESADAS")).banda),
             QStringLiteral("Quantidade"));
    QCOMPARE(modelo->headerData(modelo->colunaDoCampo("PESADAS"), Qt::Horizontal).toString(), QStringLiteral("Realizada"));
    QCOMPARE(modelo->headerData(modelo->colunaDoCampo("QUANTIDADE"), Qt::Horizontal).toString(), QStringLiteral("Programada"));
    QCOMPARE(modelo->headerData(modelo->colunaDoCampo("ID_TABELA_PCP"), Qt::Horizontal).toString(), QStringLiteral("O. P."));
    // A kilogram order shows the weight done without decimals, the others the count.
    QCOMPARE(textoCelula(*quadro, 5102, "PESADAS"), QStringLiteral("31"));
    QCOMPARE(textoCelula(*quadro, 5101, "PESADAS"), QStringLiteral("1"));
    QCOMPARE(textoCelula(*quadro, 5103, "PESADAS"), QStringLiteral("0"));
    QCOMPARE(textoCelula(*quadro, 5102, "QUANTIDADE"), QStringLiteral("2,501"));
    QCOMPARE(textoCelula(*quadro, 5101, "DATA_ABATE"), m_banco->valor(QStringLiteral("select current_date - 1")).toDate().toString("dd/MM/yyyy"));
    // The footer adds up the column regardless of unit: the 31 of order 5102 and the 1 of order
    // 5101 make 32.
    QCOMPARE(modelo->textoRodape(modelo->colunaDoCampo("PESADAS")), QStringLiteral("32"));
    QCOMPARE(modelo->textoRodape(modelo->colunaDoCampo("QUANTIDADE")), QStringLiteral("4121"));
    // A column without a total has an empty footer text, not a zero.
    QVERIFY(modelo->textoRodape(modelo->colunaDoCampo("PLACA")).isEmpty());
}

void TstQuadro::linhaT()
{
    ApresentadorGravador apresentador;
    const auto quadro = abreQuadro();
    escolheLinha(*quadro, QStringLiteral("QUADRO TRIPARIA"));
    QCOMPARE(ordensDe(*quadro), QList<int>{5111});
    // These three columns are visible on the 'D' line the board opens with, so the checks prove
    // that changing the line lays the grid out again. ID_TABELA_PCP stays visible in both.
    QVERIFY(!quadro->cxGrid1->colunaVisivel("DATA_ABATE"));
    QVERIFY(!quadro->cxGrid1->colunaVisivel("QUANTIDADE"));
    QVERIFY(!quadro->cxGrid1->colunaVisivel("CODIGO_UNIDADE_MEDIDA"));
    QVERIFY(quadro->cxGrid1->colunaVisivel("ID_TABELA_PCP"));
}

void TstQuadro::linhaI()
{
    ApresentadorGravador apresentador;
    const auto quadro = abreQuadro();
    escolheLinha(*quadro, QStringLiteral("QUADRO INDUSTRIALIZADOS"));
    QVERIFY(quadro->pnlFiltraSituacao->isVisibleTo(quadro.get()));
    // The filter starts with programmed tables left out, so order 5123 is missing from the list
    // below until its box is ticked.
    QVERIFY(!quadro->chkProgramada->isChecked());
    QVERIFY(quadro->chkIniciado->isChecked());
    QVERIFY(quadro->chkEncerrada->isChecked());
    QCOMPARE(ordensDe(*quadro), (QList<int>{5122, 5121, 5124}));
    QVERIFY(quadro->B_EncerrarOP->isVisibleTo(quadro.get()));
    TGradeBandas *grade = quadro->cxGrid1;
    QVERIFY(!grade->colunaVisivel("ID_TABELA_PCP"));
    QVERIFY(!grade->colunaVisivel("DESCRICAO_TABELA_PCP"));
    QVERIFY(grade->colunaVisivel("SITUACAO_OP"));
    QVERIFY(!grade->colunaVisivel("SITUACAO_TABELA_PCP"));
    QVERIFY(!grade->colunaVisivel("DATA_ABATE"));
    ModeloGradeBandas *modelo = quadro->DS_PesagemDesossa;
    // Orders are grouped by planning table. 5122 and 5121 both belong to table 5121 and 5124 to
    // another one, which gives two groups with two rows in the first.
    QCOMPARE(modelo->campoGrupo(), QStringLiteral("DESC_QUEBRA"));
    QCOMPARE(modelo->quantidadeGrupos(), 2);
    QCOMPARE(modelo->tituloGrupo(0), QStringLiteral("O. P. : 5121 - INDUSTRIA ATIVA"));
    // The group captions sit in the first column, shown only while grouped.
    QCOMPARE(modelo->index(0, 0).data().toString(), modelo->tituloGrupo(0));
    QVERIFY(!grade->isColumnHidden(0));
    QCOMPARE(modelo->rowCount(modelo->index(0, 0)), 2);
    // Groups open expanded, so the orders are in sight without a click on each caption.
    for (int grupo = 0; grupo < modelo->quantidadeGrupos(); ++grupo)
        QVERIFY(grade->isExpanded(modelo->index(grupo, 0)));
    QCOMPARE(textoCelula(*quadro, 5121, "SITUACAO_OP"), QStringLiteral("Ativa"));
    QCOMPARE(textoCelula(*quadro, 5124, "SITUACAO_OP"), QStringLiteral("Desativada"));
    QCOMPARE(textoCelula(*quadro, 5121, "PESADAS"), QStringLiteral("1,200"));

    // Ticking "Programada" lists the programmed table too; back on a 'D' line the grid is flat.
    quadro->chkProgramada->click();
    QCOMPARE(ordensDe(*quadro), (QList<int>{5122, 5121, 5123, 5124}));
    // Order 5123 belongs to table 5122, which was not listed before, so it adds a third group
    // instead of a row in an existing one.
    QCOMPARE(modelo->quantidadeGrupos(), 3);
    escolheLinha(*quadro, QStringLiteral("QUADRO DESOSSA"));
    QVERIFY(modelo->campoGrupo().isEmpty());
    QVERIFY(grade->isColumnHidden(0));
    QVERIFY(grade->colunaVisivel("ID_TABELA_PCP"));
    QVERIFY(!quadro->pnlFiltraSituacao->isVisibleTo(quadro.get()));
    QVERIFY(!quadro->B_EncerrarOP->isVisibleTo(quadro.get()));
    QVERIFY(apresentador.registros.isEmpty());
}

void TstQuadro::situacaoDesmarcada()
{
    ApresentadorGravador apresentador;
    const auto quadro = abreQuadro();
    escolheLinha(*quadro, QStringLiteral("QUADRO INDUSTRIALIZADOS"));
    // click() toggles the box and emits the same signal as the operator's mouse. It takes away
    // 5122 and 5121, whose table is started, and leaves 5124.
    quadro->chkIniciado->click();
    QCOMPARE(ordensDe(*quadro), QList<int>{5124});
    quadro->chkEncerrada->click();
    QVERIFY(ordensDe(*quadro).isEmpty());
    // With no situation ticked the search still runs and finds nothing. The open query tells this
    // apart from a search that was never made.
    QVERIFY(quadro->Q_PesagemDesossa->active());
    QVERIFY(!quadro->btnIniciar->isEnabled());
    QCOMPARE(quadro->DS_PesagemDesossa->rowCount(), 0);
}

void TstQuadro::processos()
{
    ApresentadorGravador apresentador;
    const auto quadro = abreQuadro();
    escolheLinha(*quadro, QStringLiteral("QUADRO ETAPAS"));
    QVERIFY(quadro->cmbProcessos->isVisibleTo(quadro.get()));
    QVERIFY(quadro->lblProcesso->isVisibleTo(quadro.get()));
    // The first step is chosen as soon as the line is, so the list is already limited to that
    // step's order.
    QCOMPARE(quadro->cmbProcessos->currentText(), QStringLiteral("CORTE"));
    QCOMPARE(ordensDe(*quadro), QList<int>{5131});
    quadro->cmbProcessos->setCurrentIndex(1);
    // As with the lines, changing the index alone does not emit activated.
    emit quadro->cmbProcessos->activated(1);
    QCOMPARE(ordensDe(*quadro), QList<int>{5132});
    escolheLinha(*quadro, QStringLiteral("QUADRO DESOSSA"));
    QVERIFY(!quadro->cmbProcessos->isVisibleTo(quadro.get()));
    // The line without steps must list its five orders again, which would fail if the last step
    // chosen were still filtering.
    QCOMPARE(ordensDe(*quadro).size(), 5);
}

void TstQuadro::coresEImprime()
{
    ApresentadorGravador apresentador;
    // The colours are checked with the yield option at '1', the setting that also shows the
    // table's situation column.
    m_banco->executa(QStringLiteral("update varno.config_varno set utiliza_rendimento = '1'"));
    const auto quadro = abreQuadro();
    ModeloGradeBandas *modelo = quadro->DS_PesagemDesossa;
    // Looks the order up again on each call and reads the text colour from its row, so the checks
    // do not depend on the position of an order in the list.
    const auto cor = [&](int ordem) {
        return modelo->indiceDoRegistro(int(ordensDe(*quadro).indexOf(ordem))).data(Qt::ForegroundRole).value<QColor>().name();
    };
    QCOMPARE(cor(5104), QStringLiteral("#808080")); // closed
    QCOMPARE(cor(5101), QStringLiteral("#008000")); // open, started
    QCOMPARE(cor(5105), QStringLiteral("#000000")); // open, programmed
    // The selection colour is checked for an inactive window too, so the chosen order stays marked
    // when the focus is elsewhere.
    QCOMPARE(quadro->cxGrid1->palette().color(QPalette::Inactive, QPalette::Highlight), QColor(10, 36, 106));
    QCOMPARE(quadro->cxGrid1->palette().color(QPalette::Active, QPalette::HighlightedText), QColor(Qt::white));

    selecionaOrdem(*quadro, 5104);
    QVERIFY(quadro->b_imprime->isEnabled());
    // The summary report of the closed order, for the board's date.
    apresentador.aoApresentar = [&](QDialog &dialogo) {
        auto *impressao = qobject_cast<TF_PesagemDesossaImpressao *>(&dialogo);
        QVERIFY(impressao);
        QCOMPARE(impressao->OrdemProducao.toInt(), 5104);
        QCOMPARE(impressao->CodigoEmpresa.toInt(), 1);
        QCOMPARE(impressao->DataDesossa, quadro->dataDesossa());
    };
    quadro->b_imprime->click();
    QCOMPARE(apresentador.registros.size(), 1);
    QCOMPARE(apresentador.registros.first().mensagem.dialogo, QStringLiteral("TF_PesagemDesossaImpressao"));
    selecionaOrdem(*quadro, 5101);
    // Order 5101 is still open, so there is no summary to print. Changing the selection has to
    // switch the button off again and bring this order's note into the memo.
    QVERIFY(!quadro->b_imprime->isEnabled());
    QCOMPARE(quadro->DBMemo1->toPlainText(), QStringLiteral("SEPARAR CAIXAS EXPORTACAO"));
    QVERIFY(quadro->DBMemo1->isReadOnly());
    // An order that is not in the list is refused with false.
    QVERIFY(!quadro->selecionaOrdem(999999));
}

void TstQuadro::data_data()
{
    // The offset in days from the server's date, the message expected (empty for none) and the
    // orders listed afterwards.
    QTest::addColumn<int>("dias");
    QTest::addColumn<QString>("erro");
    QTest::addColumn<QList<int>>("ordens");
    QTest::newRow("the server's day") << 0 << "" << QList<int>{5102, 5101, 5103, 5104, 5105};
    QTest::newRow("yesterday") << -1 << "" << QList<int>{5106};
    // Nothing of the last accepted date stays to be started: the station would read the rejected
    // date from the board.
    QTest::newRow("one day after the server's") << 1 << "Data ordem não pode ser maior que a atual !" << QList<int>{};
}

void TstQuadro::data()
{
    QFETCH(int, dias);
    QFETCH(QString, erro);
    QFETCH(QList<int>, ordens);
    ApresentadorGravador apresentador;
    const auto quadro = abreQuadro();
    // Counted from the server's day because that is the limit the board checks. The workstation's
    // clock may already be on another date.
    quadro->DateEdit1->setDate(DataHoraServidor().date().addDays(dias));
    QCOMPARE(apresentador.textos(), erro.isEmpty() ? QStringList() : QStringList{erro});
    if (!erro.isEmpty())
        QCOMPARE(apresentador.registros.first().mensagem.dialogo, QStringLiteral("Erro"));
    QCOMPARE(ordensDe(*quadro), ordens);
    QCOMPARE(quadro->btnIniciar->isEnabled(), !ordens.isEmpty());
    // Leaving the date selector checks it again.
    apresentador.registros.clear();
    // The event is sent straight to the selector and handled before sendEvent returns, so neither
    // an active window nor a real focus change is needed.
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(quadro->DateEdit1, &saida);
    QCOMPARE(apresentador.textos(), erro.isEmpty() ? QStringList() : QStringList{erro});
    // Checking the date a second time must leave the same result: the same orders for an accepted
    // date, still none for a rejected one.
    QCOMPARE(ordensDe(*quadro), ordens);
    if (!erro.isEmpty()) {
        // Neither "Iniciar" nor the grid opens a station for the rejected date.
        apresentador.registros.clear();
        // Called directly because a disabled button ignores click(). The next line sends the
        // double-click signal for record 0 although the list is empty, so both paths must refuse
        // by themselves.
        quadro->b_detalheClick();
        emit quadro->cxGrid1->registroDuploClique(0);
        QCOMPARE(apresentador.registros.size(), 0);
        QVERIFY(!quadro->b_imprime->isEnabled());
        QVERIFY(quadro->DBMemo1->toPlainText().isEmpty());
        // A valid date again lists its orders.
        quadro->DateEdit1->setDate(DataHoraServidor().date());
        QCOMPARE(ordensDe(*quadro), (QList<int>{5102, 5101, 5103, 5104, 5105}));
        QVERIFY(quadro->btnIniciar->isEnabled());
    }
}

// The operator on the date selector: each arrow steps the date again (the search that every
// step runs leaves the selector and its section in place), digits typed on a clicked day edit
// the day, and the calendar pop-up speaks the module's language.
void TstQuadro::dataPeloTeclado()
{
    ApresentadorGravador apresentador;
    const auto quadro = abreQuadro();
    // Key presses and focus need an active window, so the test waits for it before touching the
    // selector.
    quadro->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(quadro.get()));
    QDateEdit *data = quadro->DateEdit1;
    // The date selector draws its text in an inner line edit, which is where the clicks and typed
    // digits have to go.
    auto *texto = data->findChild<QLineEdit *>();
    QVERIFY(texto);
    // Three steps down stay in the month of the starting day (the day section does not carry into
    // the month): the server's day, or in the first days of a month the last day of the one before.
    const QDate servidor = DataHoraServidor().date();
    // On the 4th the steps reach the 3rd, 2nd and 1st. On the 2nd, going back two days starts from
    // the last day of the month before, which leaves plenty of room.
    const QDate inicio = servidor.day() > 3 ? servidor : servidor.addDays(-servidor.day());
    data->setDate(inicio);
    // Between the two digits of the day, the first section of "dd/MM/yyyy".
    const QPoint dia(4 + texto->fontMetrics().horizontalAdvance(QLatin1Char('0')), texto->height() / 2);
    QTest::mouseClick(texto, Qt::LeftButton, {}, dia);
    // The focus change goes through the event loop, so the check is repeated for a while instead
    // of made once.
    QTRY_VERIFY(data->hasFocus());
    QCOMPARE(data->currentSection(), QDateTimeEdit::DaySection);
    for (int passo = 1; passo <= 3; ++passo) {
        QTest::keyClick(data, Qt::Key_Down);
        QCOMPARE(data->date(), inicio.addDays(-passo));
        // If the search took the focus or moved the section, the next arrow would go to another
        // widget or change the month or year.
        QVERIFY(data->hasFocus());
        QCOMPARE(data->currentSection(), QDateTimeEdit::DaySection);
    }
    QTest::keyClick(data, Qt::Key_Up);
    // Three steps down and one up end two days before the start.
    QCOMPARE(data->date(), inicio.addDays(-2));

    // A click on the day and two digits: the day typed, confirmed by Enter.
    const QDate alvo(data->date().year(), data->date().month(), 1);
    QTest::mouseClick(texto, Qt::LeftButton, {}, dia);
    // Typing replaces the selected text, so the digits wait until the whole day section is
    // selected.
    QTRY_COMPARE(texto->selectedText(), data->sectionText(QDateTimeEdit::DaySection));
    QTest::keyClicks(texto, QStringLiteral("01"));
    QTest::keyClick(texto, Qt::Key_Return);
    QTRY_COMPARE(data->date(), alvo);
    QVERIFY(apresentador.registros.isEmpty());

    // The calendar names the months in the module's language.
    auto mesDoCalendario = [&] {
        // Qt gives the month button this object name. If it is not found the text stays empty and
        // the comparison fails, with no null pointer followed.
        auto *mes = data->calendarWidget()->findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
        return mes ? mes->text() : QString();
    };
    QCOMPARE(mesDoCalendario(), QLocale(QLocale::Portuguese, QLocale::Brazil).standaloneMonthName(alvo.month()));
    m_modulo->siLangDispatcher_Main->setActiveLanguage(3);
    // The language change reaches the widgets as a posted event, so it is delivered here before
    // the text is read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The English text is kept and compared only after Portuguese is back. A failing comparison
    // returns at once and would otherwise leave the shared module in English for the tests that
    // follow.
    const QString ingles = mesDoCalendario();
    m_modulo->siLangDispatcher_Main->setActiveLanguage(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(ingles, QLocale(QLocale::English, QLocale::UnitedStates).standaloneMonthName(alvo.month()));
    QCOMPARE(mesDoCalendario(), QLocale(QLocale::Portuguese, QLocale::Brazil).standaloneMonthName(alvo.month()));
}

void TstQuadro::terminal()
{
    ApresentadorGravador apresentador;
    m_banco->executa(QStringLiteral("update varno_pcp.parametros set controla_producao_terminal = 1 where codigo_empresa = 1"));
    const auto quadro = abreQuadro();
    QVERIFY(quadro->lblTerminal->isVisibleTo(quadro.get()));
    // The screen shows the terminal's registered alias, while NomeTerminal holds the workstation
    // name from the environment.
    QCOMPARE(quadro->txtTerminal->text(), QStringLiteral("BALANÇA 01"));
    QCOMPARE(quadro->AliasTerminal, QStringLiteral("BALANÇA 01"));
    QVERIFY(ordensDe(*quadro).isEmpty()); // no order assigned to this station
    // Two assignments are inserted but only 5101 may appear, so being assigned is not enough: it
    // has to be to this station. The board sees the new rows when B_Localiza searches again.
    m_banco->executa(QStringLiteral("insert into varno_pcp.ordem_producao_terminal values (5101, 700), (5103, 5101)"));
    quadro->B_Localiza->click();
    QCOMPARE(ordensDe(*quadro), QList<int>{5101});
}

void TstQuadro::semLocalProducao()
{
    ApresentadorGravador apresentador;
    m_banco->executa(QStringLiteral("update varno_pcp.parametros set producao_por_local = 1 where codigo_empresa = 1"));
    const auto quadro = abreQuadro();
    QVERIFY(quadro->UsandoLocalProducao);
    // -1 stands for a user without a production location. The message comes up while the board
    // opens and the query stays closed, so nothing can be started.
    QCOMPARE(quadro->LocalProducao, -1);
    const QString erro = QStringLiteral("Nenhum \"Local de Produção\" cadastrado para o usuário %1.\n"
                                        " Informe o Local de Produção nos Parâmetros para continuar !")
                             .arg(BancoTeste::operador());
    QCOMPARE(apresentador.textos(), QStringList{erro});
    QVERIFY(!quadro->Q_PesagemDesossa->active());
    QVERIFY(!quadro->btnIniciar->isEnabled());

    // With a location the list shows it and counts only its weighings.
    m_banco->executa(QStringLiteral("insert into varno_pcp.local_producao_usuario select 51, id_parametros, '%1', 51 "
                                    "from varno_pcp.parametros where codigo_empresa = 1")
                         .arg(BancoTeste::operador()));
    // Another board is opened so that the location is looked up anew.
    const auto outro = abreQuadro();
    QCOMPARE(outro->LocalProducao, 51);
    QCOMPARE(textoCelula(*outro, 5101, "DESCRICAO_LOCAL"), QStringLiteral("51 - SALA 1"));
    // The same order shows 1 in linhaD(), where no location is in use, so the 2 proves that the
    // count follows the location.
    QCOMPARE(textoCelula(*outro, 5101, "PESADAS"), QStringLiteral("2"));
}

void TstQuadro::iniciarNaoIniciada()
{
    ApresentadorGravador apresentador;
    const auto quadro = abreQuadro();
    selecionaOrdem(*quadro, 5105); // started planning table without an active history
    // A weighing for another order, written behind the board's back. Order 5103 shows 0 until the
    // list is read again, so the 1 checked at the end proves that the refused start still
    // refreshed it.
    m_banco->executa(QStringLiteral("insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, "
                                    "data_movimento, peso) values (5200, 5103, localtimestamp(0), 1)"));
    quadro->btnIniciar->click();
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("Operação não permitida! Esta Ordem de Produção não foi "
                                                               "iniciada pelo Controle da Produção.")});
    // The list is read again anyway.
    QCOMPARE(textoCelula(*quadro, 5103, "PESADAS"), QStringLiteral("1"));
}

void TstQuadro::iniciarAbreEstacao()
{
    ApresentadorGravador apresentador;
    const auto quadro = abreQuadro();
    selecionaOrdem(*quadro, 5101);
    // Counts the stations opened and gives each inserted weighing its own number, 5201 and then
    // 5202, both in the range that init() deletes.
    int aberturas = 0;
    apresentador.aoApresentar = [&](QDialog &dialogo) {
        auto *estacao = qobject_cast<TF_PesagemDesossaDetalhe *>(&dialogo);
        QVERIFY(estacao);
        // While the station is open the global pointer refers to it, and the station reaches the
        // board's current order through quadro().
        QCOMPARE(F_PesagemDesossaDetalhe, estacao);
        QCOMPARE(estacao->quadro(), quadro.get());
        QCOMPARE(estacao->quadro()->Q_PesagemDesossa->fieldValue("ID_ORDEM_PRODUCAO").toInt(), 5101);
        ++aberturas;
        // Stands in for a weighing saved by the operator in the station. The order goes from 1 to
        // 2 and then to 3, which shows only if the board reads the list again after each closing.
        m_banco->executa(QStringLiteral("insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, "
                                        "data_movimento, peso) values (%1, 5101, localtimestamp(0), 1)")
                             .arg(5200 + aberturas));
    };
    quadro->btnIniciar->click();
    QCOMPARE(apresentador.registros.size(), 1);
    QCOMPARE(apresentador.registros.first().mensagem.dialogo, QStringLiteral("TF_PesagemDesossaDetalhe"));
    QCOMPARE(apresentador.registros.first().mensagem.texto, QStringLiteral("Detalhes Entrada Produção"));
    QCOMPARE(textoCelula(*quadro, 5101, "PESADAS"), QStringLiteral("2")); // read again after the station

    // A double-click on an order opens the station too; on a group row it does nothing.
    selecionaOrdem(*quadro, 5101);
    // Column 0 belongs to the group captions and is hidden on this flat list, so the cell is taken
    // from column 1.
    const QModelIndex celula = quadro->DS_PesagemDesossa->indiceDoRegistro(quadro->Q_PesagemDesossa->recNo(), 1);
    emit quadro->cxGrid1->doubleClicked(celula);
    QCOMPARE(aberturas, 2);
    QCOMPARE(textoCelula(*quadro, 5101, "PESADAS"), QStringLiteral("3"));
}

void TstQuadro::encerraDuasOrdens()
{
    ApresentadorGravador apresentador;
    const auto quadro = abreQuadro();
    apresentador.aoApresentar = [](QDialog &dialogo) { respondeLogin(dialogo, BancoTeste::senhaSupervisor()); };
    // Two closings on the same board, to prove that the second acts on the newly selected order
    // and not on the first. 5102 is left alone and must stay at 'P'.
    for (int ordem : {5101, 5103}) {
        selecionaOrdem(*quadro, ordem);
        quadro->B_Encerra->click();
        QCOMPARE(situacaoNoBanco(ordem), QStringLiteral("A"));
        // The stored value is checked first and then the board's own record, which has to be up to
        // date with the same order still current, as the print button depends on it.
        QCOMPARE(quadro->Q_PesagemDesossa->fieldValue("SITUACAO").toString(), QStringLiteral("A"));
        QVERIFY(quadro->b_imprime->isEnabled());
    }
    QCOMPARE(situacaoNoBanco(5102), QStringLiteral("P"));
    // Joins the log into one text in writing order. The user recorded is the board's operator, not
    // the supervisor who typed the password. A null in one of the columns would drop that row from
    // the text and fail the comparison.
    QCOMPARE(m_banco->valor(QStringLiteral("select string_agg(id_ordem_producao || '|' || username || '|' || descricao "
                                           "|| '|' || liberacao, ',' order by id_pesagem_desossa_log) "
                                           "from varno_pec.pesagem_desossa_log")).toString(),
             QStringLiteral("5101|%1|ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: P |0,"
                            "5103|%1|ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: P |0")
                 .arg(BancoTeste::operador()));
    // Only the two logins were shown.
    QCOMPARE(apresentador.registros.size(), 2);

    // Closing an order already closed says so and writes nothing.
    apresentador.registros.clear();
    // The current order is still 5103, closed just before. The supervisor's login is shown all the
    // same and the notice comes after it, which makes two dialogs.
    quadro->B_Encerra->click();
    QCOMPARE(apresentador.registros.size(), 2);
    QCOMPARE(apresentador.registros.last().mensagem.texto, QStringLiteral("Ordem Já Encerrada ou Finalizada Automaticamente!"));
    QCOMPARE(registrosLog(), 2);
}

void TstQuadro::encerraRecusas()
{
    ApresentadorGravador apresentador;
    const auto quadro = abreQuadro();
    selecionaOrdem(*quadro, 5101);
    // First refusal: the login is confirmed with a wrong password. The second one below leaves the
    // dialog through its other button, and both must keep the order at 'P' with no log row.
    apresentador.aoApresentar = [](QDialog &dialogo) { respondeLogin(dialogo, QStringLiteral("senha errada")); };
    quadro->B_Encerra->click();
    apresentador.aoApresentar = [](QDialog &dialogo) {
        qobject_cast<TF_LoginLiberacaoPesagemDesossa *>(&dialogo)->SpeedButton1->click();
    };
    quadro->B_Encerra->click();
    QCOMPARE(apresentador.registros.size(), 2); // the two logins, nothing else
    QCOMPARE(situacaoNoBanco(5101), QStringLiteral("P"));
    QCOMPARE(registrosLog(), 0);
}

void TstQuadro::finaliza()
{
    ApresentadorGravador apresentador;
    const auto quadro = abreQuadro();
    escolheLinha(*quadro, QStringLiteral("QUADRO INDUSTRIALIZADOS"));
    selecionaOrdem(*quadro, 5121);
    // The answer the recorder gives to the question. With No the table must remain started.
    apresentador.respostas = {ResultadoModal::No};
    quadro->B_EncerrarOP->click();
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("Deseja desativar a Entrada da Produção da O.P. 5121 ? ")});
    QCOMPARE(apresentador.registros.first().mensagem.botoes, (QList<int>{ResultadoModal::Yes, ResultadoModal::No}));
    QCOMPARE(SituacaoAtualTabelaPcp(5121).toString(), QStringLiteral("Iniciada"));

    apresentador.registros.clear();
    apresentador.respostas = {ResultadoModal::Yes};
    quadro->B_EncerrarOP->click();
    QCOMPARE(apresentador.registros.size(), 1);
    // Once deactivated, the table's current situation reads "Programada", while the grid shows its
    // orders as "Desativada".
    QCOMPARE(SituacaoAtualTabelaPcp(5121).toString(), QStringLiteral("Programada"));
    // The stop is recorded in the history as a row of situation 'D' with this reason.
    QCOMPARE(m_banco->valor(QStringLiteral("select motivo_parada from varno_pcp.historico_horas_tabela_pcp "
                                           "where id_tabela_pcp = 5121 and situacao = 'D'")).toString(),
             QStringLiteral("Produção Finalizada"));
    // The list was read again: both orders of the table are now deactivated.
    QCOMPARE(textoCelula(*quadro, 5121, "SITUACAO_OP"), QStringLiteral("Desativada"));
    QCOMPARE(textoCelula(*quadro, 5122, "SITUACAO_OP"), QStringLiteral("Desativada"));
}

void TstQuadro::finalizaSituacaoAlterada()
{
    ApresentadorGravador apresentador;
    const auto quadro = abreQuadro();
    escolheLinha(*quadro, QStringLiteral("QUADRO INDUSTRIALIZADOS"));
    selecionaOrdem(*quadro, 5121);
    // Another program deactivates the table after the board read it.
    m_banco->executa(QStringLiteral("select varno_pcp.pkg_historico_horas_tabela_pcp__ativa_desativa(5121, 'OUTRO', 'E')"));
    // Counted after the other program's change, so that what that call wrote is not taken for the
    // board's. The same count at the end proves that the board wrote nothing.
    const int historico = m_banco->valor(QStringLiteral("select count(*) from varno_pcp.historico_horas_tabela_pcp")).toInt();
    apresentador.respostas = {ResultadoModal::Yes};
    quadro->B_EncerrarOP->click();
    // The question is asked before the situation is compared, so the operator's Yes is followed by
    // the warning.
    QCOMPARE(apresentador.textos(),
             (QStringList{QStringLiteral("Deseja desativar a Entrada da Produção da O.P. 5121 ? "),
                          QStringLiteral("Atenção!A OP 5121 pode ter sido alterada por outro programa e não está com a "
                                         "situação correta! Para prosseguir é necessário atualizar a tela.")}));
    QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno_pcp.historico_horas_tabela_pcp")).toInt(), historico);
    QCOMPARE(textoCelula(*quadro, 5121, "SITUACAO_OP"), QStringLiteral("Desativada")); // refreshed
}

void TstQuadro::finalizaNaoIniciada()
{
    ApresentadorGravador apresentador;
    const auto quadro = abreQuadro();
    escolheLinha(*quadro, QStringLiteral("QUADRO INDUSTRIALIZADOS"));
    // The table of order 5123 is only programmed, and the filter hides such tables until this box
    // is ticked.
    quadro->chkProgramada->click();
    selecionaOrdem(*quadro, 5123);
    const int historico = m_banco->valor(QStringLiteral("select count(*) from varno_pcp.historico_horas_tabela_pcp")).toInt();
    apresentador.respostas = {ResultadoModal::Yes};
    quadro->B_EncerrarOP->click();
    // The message names the planning table, 5122, and not the selected order, 5123. value(1) gives
    // an empty text when there is no second dialog, so the test fails with a comparison instead of
    // an invalid access.
    QCOMPARE(apresentador.textos().value(1), QStringLiteral("Atenção! A O. P. 5122 não esta iniciada. Por favor, verifique!"));
    QCOMPARE(apresentador.registros.value(1).mensagem.dialogo, QStringLiteral("Erro"));
    QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno_pcp.historico_horas_tabela_pcp")).toInt(), historico);
}

// "&Parar" hands the row's planning table to the stop control, which records the stop of the
// order being weighed at this station.
void TstQuadro::parar()
{
    ApresentadorGravador apresentador;
    const auto quadro = abreQuadro();
    QVERIFY(painelPararVisivel(*quadro));
    // No weighing has been recorded at this station yet, so the stop control finds no active order
    // and only gives its message.
    selecionaOrdem(*quadro, 5104);
    quadro->btnParar->click();
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("ATENÇÃO! Não existe Ordem de Produção Ativa.")});

    // The terminal name equals the ClientName set in initTestCase(), which makes 5101 the order
    // being weighed here.
    m_banco->executa(QStringLiteral("insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, "
                                    "nome_terminal, data_movimento, peso) values (5210, 5101, 'ESTACAO_TESTE', "
                                    "localtimestamp(0), 1)"));
    apresentador.registros.clear();
    selecionaOrdem(*quadro, 5101);
    quadro->btnParar->click();
    QCOMPARE(apresentador.registros.size(), 1);
    QVERIFY(qobject_cast<TF_ControleParadaProducao *>(quadro->F_ControleParadaProducao));
    // The stop is stored with the production line, 51, and the planning table of the selected row,
    // 5101.
    QCOMPARE(m_banco->valor(QStringLiteral("select id_linha_producao || '/' || id_tabela_pcp "
                                           "from varno_pcp.controle_parada_producao")).toString(),
             QStringLiteral("51/5101"));
}

void TstQuadro::mensagemCancela()
{
    ApresentadorGravador apresentador;
    // The dialog is not given the station, yet it changes this one's Cancelou, so a station has to
    // exist before it. Declared first, the station also outlives the dialog.
    TF_PesagemDesossaDetalhe estacao(nullptr);
    // Starts as true so that the check after show() proves that opening the dialog clears an
    // earlier cancellation.
    estacao.Cancelou = true;
    TF_MensagensPesagemDesossa mensagem;
    QCOMPARE(mensagem.windowTitle(), QStringLiteral("Mensagem"));
    QCOMPARE(mensagem.B_Continuar->toolTip(), QStringLiteral("Liberação para Aceitar o Peso"));
    QCOMPARE(mensagem.B_Cancelar->toolTip(), QStringLiteral("Fecha a Janela"));
    QSignalSpy log(&mensagem, &TF_MensagensPesagemDesossa::gravaLog);
    mensagem.defineMensagem(QStringLiteral("Peso Inválido !!!"), 16);
    mensagem.show();
    QVERIFY(!estacao.Cancelou);
    QCOMPARE(mensagem.Label1->text(), QStringLiteral("Peso Inválido !!!"));
    mensagem.B_Cancelar->click();
    QVERIFY(estacao.Cancelou);
    QVERIFY(!mensagem.isVisible());
    QCOMPARE(mensagem.result(), ResultadoModal::Cancel);
    // Cancelling with the button asks for one log entry, unlike closing the window, which asks for
    // none in mensagemFechada().
    QCOMPARE(log.count(), 1);
    QVERIFY(apresentador.registros.isEmpty());
}

void TstQuadro::mensagemContinua_data()
{
    QTest::addColumn<bool>("senhaCerta");
    QTest::newRow("supervisor accepts") << true;
    QTest::newRow("wrong password") << false;
}

void TstQuadro::mensagemContinua()
{
    QFETCH(bool, senhaCerta);
    ApresentadorGravador apresentador;
    TF_PesagemDesossaDetalhe estacao(nullptr);
    TF_MensagensPesagemDesossa mensagem;
    QSignalSpy log(&mensagem, &TF_MensagensPesagemDesossa::gravaLog);
    mensagem.show();
    // The login opens on top of the warning, so it is answered here while the click on B_Continuar
    // is still running.
    apresentador.aoApresentar = [&](QDialog &dialogo) {
        respondeLogin(dialogo, senhaCerta ? BancoTeste::senhaSupervisor() : QStringLiteral("errada"));
    };
    mensagem.B_Continuar->click();
    QVERIFY(!estacao.Cancelou);
    // The log is asked for only after an accepted login; a refused one leaves no trace.
    QCOMPARE(log.count(), senhaCerta ? 1 : 0);
    QCOMPARE(mensagem.isVisible(), !senhaCerta); // a failed login leaves the dialog open
    if (!senhaCerta) {
        // After a refused login the operator can still close the warning, and that counts as a
        // cancellation.
        mensagem.close();
        QVERIFY(estacao.Cancelou);
    }
}

void TstQuadro::mensagemFechada()
{
    ApresentadorGravador apresentador;
    TF_PesagemDesossaDetalhe estacao(nullptr);
    TF_MensagensPesagemDesossa mensagem;
    QSignalSpy log(&mensagem, &TF_MensagensPesagemDesossa::gravaLog);
    mensagem.show();
    QVERIFY(!estacao.Cancelou);
    // Closing the window without a button must also cancel, or the station would go on as if the
    // weight had been accepted.
    mensagem.close();
    QVERIFY(estacao.Cancelou);
    QCOMPARE(log.count(), 0);
}

// Creates the QApplication that the widgets need and runs the slots in the order they are
// declared. The moc file is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TstQuadro)
#include "tst_quadro.moc"
