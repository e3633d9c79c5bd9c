// The production-entry board's statements and rules against a real plant database: the lines a
// user may work on, the main query's filters and situation columns, "Realizada", production
// locations, the server routines of planning tables and shifts, the manual closing and the
// display formats.
#include "support/bancoteste.h"

#include "plantaquadro.h"

#include "production/board/quadropesagem.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/peso.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QApplication>
#include <QTest>

#include <memory>

// Lets std::optional<int> travel inside the QVariant that QTest keeps for each data cell. The
// tables of corTexto and numeroConfig use it as a column type, with the empty optional standing
// for a setting that is not a number.
Q_DECLARE_METATYPE(std::optional<int>)

class TstQuadroPesagem : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls these three by name: initTestCase once before the first test, init before each
    // test and again before each data row, cleanupTestCase once at the end. A test may therefore
    // change what init resets without putting it back, but must itself restore anything else it
    // alters.
    void initTestCase();
    void init();
    void cleanupTestCase();

    // A slot ending in _data fills the table for the slot of the same name, which then runs once
    // per row. Both names have to change together, or the test runs without its rows.
    void linhas_data();
    void linhas();
    void linhasDeOutraEmpresa();
    void linhaPadrao();
    void processos();
    void parametroBalanca();

    void pesquisa_data();
    void pesquisa();
    void terminal_data();
    void terminal();
    void pesquisaJuntas();
    void situacoes_data();
    void situacoes();
    void realizada_data();
    void realizada();
    void colunasDaOrdem();
    void descricaoDoLocal();
    void turno_data();
    void turno();

    void producaoPorLocal();
    void localProducaoUsuario_data();
    void localProducaoUsuario();

    void ativaDesativa();
    void ativaDesativaRecusa_data();
    void ativaDesativaRecusa();
    void situacaoEncerrada();
    void encerraDuasOrdens();
    void dataPosterior_data();
    void dataPosterior();

    void formataQuantidade_data();
    void formataQuantidade();
    void corTexto_data();
    void corTexto();
    void numeroConfig_data();
    void numeroConfig();

private:
    // Returns the order ids in the sequence the query gave them, so a comparison with an expected
    // list checks the sorting as well as the filtering.
    QList<int> ordens(const FiltroPesagemDesossa &filtro);
    std::unique_ptr<TQuery> abre(const FiltroPesagemDesossa &filtro);
    static FiltroPesagemDesossa filtroLinha(int linha);

    // Owns the test database and serves as the tests' own channel for preparing and inspecting
    // rows, apart from the board code under test.
    std::unique_ptr<BancoTeste> m_banco;
    // Owned through a plain pointer: created in initTestCase and deleted in cleanupTestCase,
    // because it has to go before the connection it adopted is closed.
    TDataModule_Library *m_modulo = nullptr;
};

void TstQuadroPesagem::initTestCase()
{
    // The order matters: the database must exist before the operator can connect to it, and the
    // module must hold that connection before a test runs, since the tests hand no connection to
    // TQuery or to the board's functions. The plant's rows are loaded last and are shared by all
    // the tests.
    m_banco = std::make_unique<BancoTeste>();
    QSqlDatabase host = m_banco->conectaOperador(QStringLiteral("host"));
    m_modulo = new TDataModule_Library;
    m_modulo->adotaConexao(host);
    carregaPlantaQuadro(*m_banco);
}

void TstQuadroPesagem::init()
{
    // Brings back the neutral state that the expected lists assume: no production by location, no
    // terminal control, no shift control, and no user tied to a company. The id_turno of the
    // planning tables is cleared before the shifts are deleted, so no table is left pointing at a
    // removed shift. Order situations, closing dates and the hours history are not reset here.
    m_banco->executa(QStringLiteral("update varno_pcp.parametros set producao_por_local = 0, "
                                    "controla_producao_terminal = 0 where codigo_empresa = 1;"
                                    "delete from varno_pcp.local_producao_usuario;"
                                    "delete from varno_pcp.ordem_producao_terminal;"
                                    "delete from varno.usuario_empresa;"
                                    "update varno_pcp.linha_producao set controla_turno_op = 0;"
                                    "update varno_pcp.tabela_pcp set id_turno = null;"
                                    "delete from varno_pcp.turno;"));
}

void TstQuadroPesagem::cleanupTestCase()
{
    // Teardown runs in the reverse order of initTestCase: the module that uses the connection,
    // then the connection, then the database itself.
    delete m_modulo;
    BancoTeste::fecha(QStringLiteral("host"));
    m_banco.reset();
}

FiltroPesagemDesossa TstQuadroPesagem::filtroLinha(int linha)
{
    // Builds the filter the tests start from and then adjust; members not set here keep the
    // defaults of FiltroPesagemDesossa.
    FiltroPesagemDesossa filtro;
    filtro.idLinhaProducao = linha;
    // The day comes from the server and not from the workstation, so that "today" means the same
    // to the filter and to the database.
    filtro.data = DataHoraServidor().date();
    // This is the station that parametroBalanca finds in the loaded rows; the terminal tests
    // depend on it to tell orders assigned here from those assigned elsewhere.
    filtro.terminal = QStringLiteral("ESTACAO_TESTE");
    return filtro;
}

std::unique_ptr<TQuery> TstQuadroPesagem::abre(const FiltroPesagemDesossa &filtro)
{
    // The statement text goes in first, then the filter is applied to the query, and only then is
    // it opened. The caller receives the open query and owns it, so it can read columns and move
    // between records.
    auto query = std::make_unique<TQuery>();
    query->SQL = SqlPesagemDesossa();
    filtro.aplica(*query);
    query->open();
    return query;
}

QList<int> TstQuadroPesagem::ordens(const FiltroPesagemDesossa &filtro)
{
    // Reads the rows by index with rowValue, so the query's current record plays no part. The
    // field is looked up by name, which keeps the helper independent of the column order in the
    // select.
    const std::unique_ptr<TQuery> query = abre(filtro);
    QList<int> lista;
    for (int linha = 0; linha < query->recordCount(); ++linha)
        lista << query->rowValue(linha, query->fields().indexOf(QStringLiteral("ID_ORDEM_PRODUCAO"))).toInt();
    return lista;
}

void TstQuadroPesagem::linhas_data()
{
    // The expected descriptions are compared as a list, so their alphabetical order is part of the
    // check. Version 2 must give the same list without QUADRO MANUAL, which leaves four lines;
    // version 0 must give an empty result and not an error.
    QTest::addColumn<int>("versao");
    QTest::addColumn<QStringList>("esperadas");
    const QStringList todas{"QUADRO DESOSSA", "QUADRO ETAPAS", "QUADRO INDUSTRIALIZADOS", "QUADRO MANUAL", "QUADRO TRIPARIA"};
    QTest::newRow("stock version 1: every active line linked to the user") << 1 << todas;
    QStringList semManual = todas;
    semManual.removeAll(QStringLiteral("QUADRO MANUAL"));
    QTest::newRow("stock version 2: no line whose default entry is manual") << 2 << semManual;
    QTest::newRow("no stock version: none") << 0 << QStringList();
}

void TstQuadroPesagem::linhas()
{
    QFETCH(int, versao);
    QFETCH(QStringList, esperadas);
    TQuery query;
    query.SQL = SqlLinha();
    // The stock version is bound as a parameter, so one statement text serves all three rows.
    query.setParam(QStringLiteral("VERSAO_CONTROLE_ESTOQUE"), versao);
    query.open();
    QStringList descricoes;
    for (int linha = 0; linha < query.recordCount(); ++linha)
        descricoes << query.rowValue(linha, query.fields().indexOf(QStringLiteral("DESCRICAO"))).toString();
    QCOMPARE(descricoes, esperadas);
}

// A user restricted to another company does not see the company's lines.
void TstQuadroPesagem::linhasDeOutraEmpresa()
{
    // The operator's only row names company 2, which hides the lines of the loaded plant. The
    // other tests run with this table empty and still see lines, so having no row at all means no
    // restriction. init deletes the row before the next test.
    m_banco->executa(QStringLiteral("insert into varno.usuario_empresa (usuario, codigo_empresa) values ('%1', 2)")
                         .arg(BancoTeste::operador()));
    TQuery query;
    query.SQL = SqlLinha();
    query.setParam(QStringLiteral("VERSAO_CONTROLE_ESTOQUE"), 1);
    query.open();
    QCOMPARE(query.recordCount(), 0);
}

void TstQuadroPesagem::linhaPadrao()
{
    TQuery query;
    query.SQL = SqlLinhaPadrao();
    query.open();
    QList<int> linhas;
    for (int linha = 0; linha < query.recordCount(); ++linha)
        linhas << query.rowValue(linha, 0).toInt();
    QCOMPARE(linhas, (QList<int>{1, 51, 54, 55, 56}));
}

void TstQuadroPesagem::processos()
{
    TQuery query;
    query.SQL = SqlProcesso();
    query.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), 54);
    query.open();
    QCOMPARE(query.recordCount(), 2);
    QCOMPARE(query.fieldValue(QStringLiteral("DESCRICAO_PROCESSO")).toString(), QStringLiteral("CORTE"));
    QCOMPARE(query.fieldValue(QStringLiteral("DESCRICAO_ENTRADA")).toString(), QStringLiteral("Automática"));
    QCOMPARE(query.fieldValue(QStringLiteral("DESCRICAO_SAIDA")).toString(), QStringLiteral("Manual"));
    query.next();
    QCOMPARE(query.fieldValue(QStringLiteral("ID_PROCESSO")).toInt(), 52);
    QCOMPARE(query.fieldValue(QStringLiteral("DESCRICAO_ENTRADA")).toString(), QStringLiteral("Manual"));
}

// Looks up the scale row by company and station.
void TstQuadroPesagem::parametroBalanca()
{
    TQuery query;
    query.SQL = SqlParametroBalanca();
    query.setParam(QStringLiteral("CODIGO_EMPRESA"), 1);
    query.setParam(QStringLiteral("ESTACAO"), QStringLiteral("ESTACAO_TESTE"));
    query.open();
    QVERIFY(!query.isEmpty());
    QCOMPARE(query.fieldValue(QStringLiteral("NOME_ALIAS")).toString(), QStringLiteral("BALANÇA 01"));
    QVERIFY(!query.fieldValue(QStringLiteral("ROTINA")).isNull());
    query.close();
    // Only the station changes for the second opening; the company keeps the value set before. The
    // text contains a quote and an extra condition, but a bound value is compared as a whole, so
    // no station has that name and the result is empty. If it were pasted into the statement, the
    // condition would hold and rows would appear.
    query.setParam(QStringLiteral("ESTACAO"), QStringLiteral("ESTACAO_TESTE' or 'a' = 'a"));
    query.open();
    QVERIFY(query.isEmpty());
}

// The rows cover the filters one at a time: line, day, process and situation boxes.
void TstQuadroPesagem::pesquisa_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("dias");
    QTest::addColumn<int>("processo");
    QTest::addColumn<bool>("filtraSituacao");
    QTest::addColumn<QList<bool>>("caixas");
    QTest::addColumn<QList<int>>("esperadas");
    // The boxes stand in the order Programada, Ativa, Desativada, so this default leaves out only
    // Programada. pesquisa unpacks them by position.
    const QList<bool> padrao{false, true, true};
    // Ordered by priority, planning table and product code as a number (2, 10, 100).
    QTest::newRow("'D' line today") << 51 << 0 << 0 << false << padrao << QList<int>{5102, 5101, 5103, 5104, 5105};
    // Order 5106 appears only here and not in today's list, so the filter must match the planned
    // day exactly, not everything up to it.
    QTest::newRow("'D' line yesterday") << 51 << -1 << 0 << false << padrao << QList<int>{5106};
    QTest::newRow("'D' line tomorrow") << 51 << 1 << 0 << false << padrao << QList<int>{};
    QTest::newRow("'T' line: operation 'C' not listed") << 52 << 0 << 0 << false << padrao << QList<int>{5111};
    QTest::newRow("process 0: every step") << 54 << 0 << 0 << false << padrao << QList<int>{5132, 5131};
    QTest::newRow("process 51") << 54 << 0 << 51 << false << padrao << QList<int>{5131};
    QTest::newRow("process 52") << 54 << 0 << 52 << false << padrao << QList<int>{5132};
    // With filtraSituacao false the boxes have no effect: 5123 is Programada and is listed
    // although its box is unticked. The next row turns the filter on with the same boxes, and 5123
    // drops out.
    QTest::newRow("'I' line unfiltered") << 53 << 0 << 0 << false << padrao << QList<int>{5122, 5121, 5123, 5124};
    QTest::newRow("'I' line, Ativa and Desativada") << 53 << 0 << 0 << true << padrao << QList<int>{5122, 5121, 5124};
    QTest::newRow("'I' line, Programada only") << 53 << 0 << 0 << true << QList<bool>{true, false, false} << QList<int>{5123};
    // With the filter on and nothing ticked the list is empty; no box ticked must not be read as
    // no restriction.
    QTest::newRow("'I' line, every box unticked") << 53 << 0 << 0 << true << QList<bool>{false, false, false} << QList<int>{};
    QTest::newRow("'I' line, every box ticked") << 53 << 0 << 0 << true << QList<bool>{true, true, true}
                                               << QList<int>{5122, 5121, 5123, 5124};
}

void TstQuadroPesagem::pesquisa()
{
    QFETCH(int, linha);
    QFETCH(int, dias);
    QFETCH(int, processo);
    QFETCH(bool, filtraSituacao);
    QFETCH(QList<bool>, caixas);
    QFETCH(QList<int>, esperadas);
    FiltroPesagemDesossa filtro = filtroLinha(linha);
    filtro.data = filtro.data.addDays(dias);
    filtro.idProcesso = processo;
    filtro.filtraSituacao = filtraSituacao;
    // The positions must follow the order used in pesquisa_data: 0 is Programada, 1 is Ativa, 2 is
    // Desativada.
    filtro.programada = caixas.at(0);
    filtro.ativa = caixas.at(1);
    filtro.desativada = caixas.at(2);
    QCOMPARE(ordens(filtro), esperadas);
}

void TstQuadroPesagem::terminal_data()
{
    QTest::addColumn<int>("controla");
    // Holds the value rows for the insert in terminal, as pairs of order id and scale parameter
    // id. An empty text means no assignment at all.
    QTest::addColumn<QString>("atribuicoes");
    QTest::addColumn<QList<int>>("esperadas");
    QTest::newRow("no terminal control") << 0 << "" << QList<int>{5102, 5101, 5103, 5104, 5105};
    QTest::newRow("terminal control without assignment") << 1 << "" << QList<int>{};
    // Parameter 700 belongs to this station. The second pair assigns order 5103 to parameter 5101,
    // a scale parameter that merely shares its number with an order. Only 5101 remains: 5103
    // belongs to another terminal, and 5102, 5104 and 5105 have no assignment.
    QTest::newRow("terminal control, one order here, one elsewhere") << 1 << "(5101, 700), (5103, 5101)" << QList<int>{5101};
    // Even an order assigned to this station is hidden when the control is neither 0 nor 1.
    QTest::newRow("any other value shows nothing") << 2 << "(5101, 700)" << QList<int>{};
}

void TstQuadroPesagem::terminal()
{
    QFETCH(int, controla);
    QFETCH(QString, atribuicoes);
    QFETCH(QList<int>, esperadas);
    // Skipped when there are no pairs, because "values" with nothing after it is not valid SQL.
    if (!atribuicoes.isEmpty())
        m_banco->executa(QStringLiteral("insert into varno_pcp.ordem_producao_terminal (id_ordem_producao, "
                                        "id_parametro_balanca) values ") + atribuicoes);
    FiltroPesagemDesossa filtro = filtroLinha(51);
    // The control value is put straight into the filter here; pesquisaJuntas covers the path where
    // the board reads it from the parameters.
    filtro.controlaProducaoTerminal = controla;
    QCOMPARE(ordens(filtro), esperadas);
}

void TstQuadroPesagem::pesquisaJuntas()
{
    // The board's search: parameters, order rows and scale row in one round trip once the terminal
    // control is known; a control changed between two searches is followed at once, the rows asked
    // again with it; a company without parameters controls nothing.
    m_banco->executa(QStringLiteral("insert into varno_pcp.ordem_producao_terminal (id_ordem_producao, "
                                    "id_parametro_balanca) values (5101, 700), (5103, 5101)"));
    // The three queries are declared outside the loop and prepared once, so each search reuses
    // them; the round trips counted below depend on that.
    TQuery parametros;
    TQuery pesagem;
    TQuery balanca;
    PreparaPesquisaPesagemDesossa(parametros, pesagem, balanca);
    struct Passo {
        int empresa;
        int controla;
        // Expected number of trips to the server for this one search: 1 when the control passed in
        // still holds, 2 when it was unknown or has changed.
        quint64 idas;
        QList<int> esperadas;
    };
    const QList<int> todas{5102, 5101, 5103, 5104, 5105};
    // Trace of the trips: the first search knows no control and needs 2, and the second finds 0
    // unchanged and needs 1. Going from 0 to 1, from 1 to 2 and from 2 to 0 costs 2 each time.
    // Company 999 has no parameters and so counts as 0, the value already held, which needs 1 trip
    // and lists everything. Returning to company 1 with control 1 is a change again, so 2.
    const QList<Passo> passos{
        {1, 0, 2, todas},   {1, 0, 1, todas}, {1, 1, 2, {5101}}, {1, 1, 1, {5101}},
        {1, 2, 2, {}},      {1, 0, 2, todas}, {999, 0, 1, todas}, {1, 1, 2, {5101}},
    };
    // Starts as an invalid QVariant, meaning the control is not known yet. Each search returns the
    // control it found, and that value must be passed to the next one; losing it would cost an
    // extra trip every time.
    QVariant controle;
    for (const Passo &passo : passos) {
        // Changes the setting behind the search's back, as another user could. Only the parameters
        // of company 1 are touched, so the step for company 999 never sees this value.
        m_banco->executa(QStringLiteral("update varno_pcp.parametros set controla_producao_terminal = %1"
                                        " where codigo_empresa = 1")
                             .arg(passo.controla));
        const FiltroPesagemDesossa filtro = filtroLinha(51);
        // Read after the update and just before the search, so that the difference counts the
        // search alone.
        const quint64 antes = Consulta::idasAoServidor();
        controle = PesquisaPesagemDesossa(parametros, pesagem, balanca, filtro, passo.empresa, controle);
        QCOMPARE(Consulta::idasAoServidor() - antes, passo.idas);
        QCOMPARE(controle.toInt(), passo.empresa == 1 ? passo.controla : 0);
        QList<int> lista;
        for (int linha = 0; linha < pesagem.recordCount(); ++linha)
            lista << pesagem.rowValue(linha, pesagem.fields().indexOf(QStringLiteral("ID_ORDEM_PRODUCAO"))).toInt();
        QCOMPARE(lista, passo.esperadas);
        // The scale row is looked up for the company as well as the station, so company 999 gets
        // none although the station name is the same.
        QCOMPARE(balanca.isEmpty(), passo.empresa != 1);
        if (passo.empresa == 1)
            QCOMPARE(balanca.fieldValue(QStringLiteral("NOME_ALIAS")).toString(), QStringLiteral("BALANÇA 01"));
    }
    // The session lost its prepared statements: they are prepared again, the search whole.
    Consulta(QStringLiteral("deallocate all")).executa();
    // The loop ended with company 1 under control 1, so the search must return the same control
    // and the single order assigned here, 5101.
    controle = PesquisaPesagemDesossa(parametros, pesagem, balanca, filtroLinha(51), 1, controle);
    QCOMPARE(controle.toInt(), 1);
    QCOMPARE(pesagem.recordCount(), 1);
    QCOMPARE(balanca.fieldValue(QStringLiteral("NOME_ALIAS")).toString(), QStringLiteral("BALANÇA 01"));
}

void TstQuadroPesagem::situacoes_data()
{
    // In these rows the table counts as "Iniciada" only when its history is active (A). The
    // order's situation follows the history when there is one, A giving "Ativa" and D giving
    // "Desativada", and otherwise shows the table's own text. Order 5105 shows the difference:
    // started without history, its table is "Programada" while the order is "Iniciada".
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("ordem");
    QTest::addColumn<QString>("dTabela");
    QTest::addColumn<QString>("historico");
    QTest::addColumn<QString>("situacaoTabela");
    QTest::addColumn<QString>("situacaoOp");
    QTest::newRow("started, history active") << 51 << 5101 << "Iniciada" << "A" << "Iniciada" << "Ativa";
    QTest::newRow("programmed, no history") << 51 << 5104 << "Programada" << "" << "Programada" << "Programada";
    QTest::newRow("started, no history") << 51 << 5105 << "Iniciada" << "" << "Programada" << "Iniciada";
    QTest::newRow("started, history deactivated") << 53 << 5124 << "Iniciada" << "D" << "Programada" << "Desativada";
    QTest::newRow("programmed on an 'I' line") << 53 << 5123 << "Programada" << "" << "Programada" << "Programada";
}

void TstQuadroPesagem::situacoes()
{
    QFETCH(int, linha);
    QFETCH(int, ordem);
    QFETCH(QString, dTabela);
    QFETCH(QString, historico);
    QFETCH(QString, situacaoTabela);
    QFETCH(QString, situacaoOp);
    // The situation filter keeps its default here, and the list must still contain orders in each
    // of the situations tested.
    const std::unique_ptr<TQuery> query = abre(filtroLinha(linha));
    const int campo = query->fields().indexOf(QStringLiteral("ID_ORDEM_PRODUCAO"));
    for (int registro = 0; registro < query->recordCount(); ++registro)
        if (query->rowValue(registro, campo).toInt() == ordem)
            query->moveTo(registro);
    // Guards the search above: if no record matched, the query would still be on its first record,
    // and the checks below would describe the wrong order.
    QCOMPARE(query->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), ordem);
    QCOMPARE(query->fieldValue(QStringLiteral("D_SITUACAO_TABELA_PCP")).toString(), dTabela);
    // toString gives an empty text for a null as well, so the rows without history pass whether
    // the column is null or empty.
    QCOMPARE(query->fieldValue(QStringLiteral("SITUACAO_HISTORICO")).toString(), historico);
    QCOMPARE(query->fieldValue(QStringLiteral("SITUACAO_TABELA_PCP")).toString(), situacaoTabela);
    QCOMPARE(query->fieldValue(QStringLiteral("SITUACAO_OP")).toString(), situacaoOp);
    // The server's recomputation for one planning table agrees with the list.
    QCOMPARE(SituacaoAtualTabelaPcp(query->fieldValue(QStringLiteral("ID_TABELA_PCP"))).toString(), situacaoTabela);
}

void TstQuadroPesagem::realizada_data()
{
    QTest::addColumn<bool>("porLocal");
    QTest::addColumn<int>("local");
    QTest::addColumn<int>("ordem");
    // Expected values are kept as text: "pesadas" is the exact amount and "mostrada" is what the
    // user reads after rounding. Order 5102 has 30.750 kg and is shown as 31.
    QTest::addColumn<QString>("pesadas");
    QTest::addColumn<QString>("mostrada");
    QTest::newRow("count, no location: weighings of a location not counted") << false << 0 << 5101 << "1" << "1";
    QTest::newRow("count, location 51") << true << 51 << 5101 << "2" << "2";
    QTest::newRow("count, location 52") << true << 52 << 5101 << "2" << "2";
    QTest::newRow("kilograms: the weights' sum") << false << 0 << 5102 << "30.750" << "31";
    QTest::newRow("no weighings") << false << 0 << 5103 << "0" << "0";
    // Order 5105 has its weighing at location 52. Filtering by 51 must keep the order in the list
    // with 0 and not drop it, because the location narrows the weighings and not the orders.
    QTest::newRow("weighings only elsewhere: listed with 0") << true << 51 << 5105 << "0" << "0";
    QTest::newRow("weighings only here") << true << 52 << 5105 << "1" << "1";
}

void TstQuadroPesagem::realizada()
{
    QFETCH(bool, porLocal);
    QFETCH(int, local);
    QFETCH(int, ordem);
    QFETCH(QString, pesadas);
    QFETCH(QString, mostrada);
    // The company's setting and the filter's location go together: rows without a location leave
    // the setting at the 0 that init wrote.
    if (porLocal)
        m_banco->executa(QStringLiteral("update varno_pcp.parametros set producao_por_local = 1 where codigo_empresa = 1"));
    FiltroPesagemDesossa filtro = filtroLinha(51);
    filtro.idLocalProducao = local;
    const std::unique_ptr<TQuery> query = abre(filtro);
    // Without this flag an order absent from the list would pass the test, since no comparison
    // would ever run.
    bool achou = false;
    const QSqlRecord campos = query->fields();
    for (int registro = 0; registro < query->recordCount(); ++registro) {
        if (query->rowValue(registro, campos.indexOf(QStringLiteral("ID_ORDEM_PRODUCAO"))).toInt() != ordem)
            continue;
        achou = true;
        const QVariant valor = query->rowValue(registro, campos.indexOf(QStringLiteral("PESADAS")));
        // Both sides are turned into Peso, so 30.750 is compared as a weight and a different
        // number of decimals in the text does not matter.
        QCOMPARE(Peso::deVariant(valor), Peso::deTexto(pesadas).value());
        QCOMPARE(FormataQuantidade(valor), mostrada);
    }
    QVERIFY(achou);
}

void TstQuadroPesagem::colunasDaOrdem()
{
    const std::unique_ptr<TQuery> query = abre(filtroLinha(51));
    // Order 5102 sorts first on this line, so 5101 is the second record, index 1. The id is
    // checked next so that a change in the sorting shows up there and not as a puzzling difference
    // in the other columns.
    query->moveTo(1);
    QCOMPARE(query->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 5101);
    QCOMPARE(query->fieldValue(QStringLiteral("DESC_QUEBRA")).toString(), QStringLiteral("5101 - DESOSSA INICIADA"));
    QCOMPARE(query->fieldValue(QStringLiteral("DESCRICAO_LOCAL")).toString(), QStringLiteral("FAZENDA BOA VISTA"));
    QCOMPARE(query->fieldValue(QStringLiteral("DESCRICAO_PROCEDENCIA")).toString(), QStringLiteral("FAZENDA BOA VISTA"));
    QCOMPARE(query->fieldValue(QStringLiteral("OP_EXPORTACAO")).toInt(), 1);
    QCOMPARE(query->fieldValue(QStringLiteral("DESC_FAMILIA")).toString(), QStringLiteral("BOVINOS"));
    QCOMPARE(query->fieldValue(QStringLiteral("NUMERO_LOTE")).toString(), QStringLiteral("L51"));
    QCOMPARE(query->fieldValue(QStringLiteral("OBSERVACAO_ORDEM_PRODUCAO")).toString(),
             QStringLiteral("SEPARAR CAIXAS EXPORTACAO"));
    // Without a location in the filter the column gives 0 and not null, whereas the slaughter lot
    // stays null when the order has none.
    QCOMPARE(query->fieldValue(QStringLiteral("ID_LOCAL_PRODUCAO")).toInt(), 0);
    QVERIFY(query->fieldValue(QStringLiteral("LOTE_ABATE")).isNull());
    QCOMPARE(query->fieldValue(QStringLiteral("PLACA")).toString(), QStringLiteral("ABC1D23"));
}

void TstQuadroPesagem::descricaoDoLocal()
{
    m_banco->executa(QStringLiteral("update varno_pcp.parametros set producao_por_local = 1 where codigo_empresa = 1"));
    FiltroPesagemDesossa filtro = filtroLinha(51);
    filtro.idLocalProducao = 51;
    const std::unique_ptr<TQuery> query = abre(filtro);
    // With a location in use, DESCRICAO_LOCAL changes its meaning: it shows the location's number
    // and name, while colunasDaOrdem finds the origin "FAZENDA BOA VISTA" in the same column.
    QCOMPARE(query->fieldValue(QStringLiteral("DESCRICAO_LOCAL")).toString(), QStringLiteral("51 - SALA 1"));
    QCOMPARE(query->fieldValue(QStringLiteral("ID_LOCAL_PRODUCAO")).toInt(), 51);
}

void TstQuadroPesagem::turno_data()
{
    // The shift of each of two planning tables of line 51 (5101: orders 5101 to 5103; 5102: order
    // 5104) as offsets from the server's time of day; an empty start leaves the table without one.
    QTest::addColumn<QVariant>("controla");
    // The offsets are added to a time of day, which wraps at midnight, so the hour at which the
    // test runs can itself produce a wrapped shift. At 23:30, "-1 hours" to "1 hours" becomes
    // 22:30 to 00:30.
    QTest::addColumn<QString>("inicio5101");
    QTest::addColumn<QString>("fim5101");
    QTest::addColumn<QString>("inicio5102");
    QTest::addColumn<QString>("fim5102");
    QTest::addColumn<QList<int>>("esperadas");
    const QList<int> todas{5102, 5101, 5103, 5104, 5105};
    // The number in the name is the planning table left out, not the order. Table 5102 holds only
    // order 5104, so that one disappears and order 5102, which belongs to table 5101, stays.
    const QList<int> sem5102{5102, 5101, 5103, 5105};
    // Without table 5101 its three orders go. Order 5105 is on table 5103, which never gets a
    // shift here, so it appears in every expected list.
    const QList<int> sem5101{5104, 5105};
    // Both shifts lie in the future, yet everything is listed, because a line with control 0
    // ignores them. The next row expects the same of a null control.
    QTest::newRow("line without shift control") << QVariant(0) << "2 hours" << "3 hours" << "2 hours" << "3 hours" << todas;
    QTest::newRow("shift control unset") << QVariant() << "2 hours" << "3 hours" << "2 hours" << "3 hours" << todas;
    QTest::newRow("current shift") << QVariant(1) << "" << "" << "-1 hours" << "1 hours" << todas;
    QTest::newRow("another shift") << QVariant(1) << "" << "" << "2 hours" << "3 hours" << sem5102;
    // An end earlier than the start means the shift runs past midnight. At 10:00 this one goes
    // from 09:00 to 08:00 of the next day and includes the present; the next row, 11:00 to 09:00,
    // leaves it out.
    QTest::newRow("current shift across midnight") << QVariant(1) << "" << "" << "-1 hours" << "-2 hours" << todas;
    QTest::newRow("another shift across midnight") << QVariant(1) << "" << "" << "1 hours" << "-1 hours" << sem5102;
    // Equal start and end make an empty shift, not one of 24 hours, so the table is hidden.
    QTest::newRow("a shift of no length") << QVariant(1) << "" << "" << "-1 hours" << "-1 hours" << sem5102;
    QTest::newRow("a shift that ended") << QVariant(1) << "" << "" << "-3 hours" << "-1 hours" << sem5102;
    QTest::newRow("both tables, the other's shift current")
        << QVariant(1) << "-1 hours" << "1 hours" << "2 hours" << "3 hours" << sem5102;
    QTest::newRow("both tables, each in another shift")
        << QVariant(1) << "1 hours" << "2 hours" << "-3 hours" << "-2 hours" << QList<int>{5105};
    // At 10:00 the second shift runs from 09:30 to 09:20, nearly the whole day round, and so is
    // current as well.
    QTest::newRow("both tables in the current shift")
        << QVariant(1) << "-2 hours" << "2 hours" << "-30 minutes" << "-40 minutes" << todas;
    QTest::newRow("only the other table in another shift")
        << QVariant(1) << "5 hours" << "-5 hours" << "" << "" << sem5101;
}

// The current shift decides which planning tables a line that controls shifts lists, table by
// table, as the plant's routine for a table says.
void TstQuadroPesagem::turno()
{
    QFETCH(QVariant, controla);
    QFETCH(QString, inicio5101);
    QFETCH(QString, fim5101);
    QFETCH(QString, inicio5102);
    QFETCH(QString, fim5102);
    QFETCH(QList<int>, esperadas);
    // Creates a shift and ties it to a planning table, using one number for both ids. The first
    // arg call fills every %1; the second fills %2 and %3 with the start and the end.
    const auto turno = [this](int tabela, const QString &inicio, const QString &fim) {
        // An empty start leaves the table's id_turno at the null written by init, which is the "no
        // shift" case.
        if (inicio.isEmpty())
            return;
        m_banco->executa(QStringLiteral("insert into varno_pcp.turno (id_turno, descricao, hora_inicio, hora_fim) "
                                        "values (%1, 'TURNO', localtime(0) + interval '%2', localtime(0) + interval '%3');"
                                        "update varno_pcp.tabela_pcp set id_turno = %1 where id_tabela_pcp = %1")
                             .arg(tabela)
                             .arg(inicio, fim));
    };
    turno(5101, inicio5101, fim5101);
    turno(5102, inicio5102, fim5102);
    // A null QVariant turns into an empty text, which would break the statement, so the word null
    // is written out for it.
    m_banco->executa(QStringLiteral("update varno_pcp.linha_producao set controla_turno_op = %1 where id_linha_producao = 51")
                         .arg(controla.isNull() ? QStringLiteral("null") : controla.toString()));
    QCOMPARE(ordens(filtroLinha(51)), esperadas);
    // The same tables as the routine gives for each, one call per table.
    for (const int tabela : {5101, 5102, 5103}) {
        // Asks the plant's own routine about one table at a time, as a second opinion on the list
        // that the board's query has just returned.
        const QVariant visivel = Consulta::valorUnico(
            TDataModule_Library::banco(),
            QStringLiteral("select varno_pcp.pkg_linha_producao__visualizaopturno(:TABELA, 51, 'M')"),
            {{QStringLiteral("TABELA"), tabela}});
        // Maps each table to its orders in the loaded rows: 5101 to three orders, 5102 to order
        // 5104, and 5103 to order 5105.
        const QList<int> daTabela = tabela == 5101 ? QList<int>{5101, 5102, 5103}
                                                    : QList<int>{tabela == 5102 ? 5104 : 5105};
        // Checks both directions: an order must be in the expected list when the routine answers 1
        // and missing from it otherwise.
        for (const int ordem : daTabela)
            QCOMPARE(esperadas.contains(ordem), visivel.toInt() == 1);
    }
}

void TstQuadroPesagem::producaoPorLocal()
{
    // Relies on init having set the parameter to 0. The setting is read again on each call, so the
    // update below is seen at once.
    QVERIFY(!UsaProducaoPorLocal(1));
    m_banco->executa(QStringLiteral("update varno_pcp.parametros set producao_por_local = 1 where codigo_empresa = 1"));
    QVERIFY(UsaProducaoPorLocal(1));
    QVERIFY(!UsaProducaoPorLocal(2)); // no parameters
    QVERIFY(!UsaProducaoPorLocal(QStringLiteral("não é número"))); // an error gives false
}

void TstQuadroPesagem::localProducaoUsuario_data()
{
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<int>("esperado");
    const QString operador = BancoTeste::operador();
    // The result -1 means that no location is set for the user; 52 is the location that the test
    // inserts.
    QTest::newRow("none") << "" << -1;
    QTest::newRow("the user") << operador << 52;
    // The stored name differs from the connected user's only in case and must still match.
    QTest::newRow("the user in capitals") << operador.toUpper() << 52;
    // Replaces the last letter of the user's name with an underscore, the single-character
    // wildcard of LIKE. Stored names have to be compared as plain text, so neither this nor the
    // percent sign may match.
    QTest::newRow("a pattern that LIKE would match") << operador.left(operador.size() - 1) + u'_' << -1;
    QTest::newRow("a pattern with a percent sign") << QStringLiteral("%") << -1;
    QTest::newRow("a longer name") << operador + u'x' << -1;
}

void TstQuadroPesagem::localProducaoUsuario()
{
    QFETCH(QString, usuario);
    QFETCH(int, esperado);
    // Takes id_parametros from the parameters of company 1, so the location belongs to that
    // company alone. That is why company 2 gives -1 in every row, whichever name was stored.
    if (!usuario.isEmpty())
        m_banco->executa(QStringLiteral("insert into varno_pcp.local_producao_usuario (id_local_producao_usuario, "
                                        "id_parametros, usuario, id_local_producao) select 51, id_parametros, '%1', 52 "
                                        "from varno_pcp.parametros where codigo_empresa = 1")
                             .arg(usuario));
    QCOMPARE(LocalProducaoUsuario(1), esperado);
    QCOMPARE(LocalProducaoUsuario(2), -1);
}

// Ending the production entry deactivates the planning table; activating it again starts it.
void TstQuadroPesagem::ativaDesativa()
{
    QCOMPARE(SituacaoAtualTabelaPcp(5121).toString(), QStringLiteral("Iniciada"));
    // Besides changing the situation, ending the entry must leave no open history row (data_fim
    // null) and must record the reason with situation D as the newest entry.
    FinalizaEntradaProducao(5121);
    QCOMPARE(SituacaoAtualTabelaPcp(5121).toString(), QStringLiteral("Programada"));
    QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno_pcp.historico_horas_tabela_pcp "
                                           "where id_tabela_pcp = 5121 and data_fim is null")).toInt(), 0);
    // The id breaks ties between history rows that begin at the same moment, so the newest one is
    // always the row read.
    QCOMPARE(m_banco->valor(QStringLiteral("select motivo_parada || '/' || situacao from varno_pcp.historico_horas_tabela_pcp "
                                           "where id_tabela_pcp = 5121 order by data_inicio desc, "
                                           "id_historico_horas_tabela_pcp desc limit 1")).toString(),
             QStringLiteral("Produção Finalizada/D"));
    // The call must finish its own work: a transaction left open would hold its changes back and
    // swallow the statements that follow.
    QVERIFY(!emTransacao(TDataModule_Library::banco()));
    // Reactivates the table through the server routine, which also leaves 5121 started, as the
    // test found it.
    Consulta(QStringLiteral("select varno_pcp.pkg_historico_horas_tabela_pcp__ativa_desativa(5121, null, 'A')")).executa();
    QCOMPARE(SituacaoAtualTabelaPcp(5121).toString(), QStringLiteral("Iniciada"));
    QVERIFY(SituacaoAtualTabelaPcp(999999).isNull());
}

void TstQuadroPesagem::ativaDesativaRecusa_data()
{
    // Each row holds a complete call that the server must refuse: action 'X' on an existing table,
    // and a table number that does not exist.
    QTest::addColumn<QString>("sql");
    QTest::newRow("unknown action") << "select varno_pcp.pkg_historico_horas_tabela_pcp__ativa_desativa(5121, null, 'X')";
    QTest::newRow("unknown table") << "select varno_pcp.pkg_historico_horas_tabela_pcp__ativa_desativa(999999, null, 'E')";
}

void TstQuadroPesagem::ativaDesativaRecusa()
{
    QFETCH(QString, sql);
    // The row count is taken before and after the call, so the test proves that a refused call
    // leaves no history row behind, and not only that it raises ErroBanco.
    const int antes = m_banco->valor(QStringLiteral("select count(*) from varno_pcp.historico_horas_tabela_pcp")).toInt();
    QVERIFY_THROWS_EXCEPTION(ErroBanco, Consulta(sql).executa());
    QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno_pcp.historico_horas_tabela_pcp")).toInt(), antes);
}

// A closing date alone makes the situation "Encerrada". The date is set back to null at the end
// because init does not touch that column and table 5131 is shared with the other tests.
void TstQuadroPesagem::situacaoEncerrada()
{
    m_banco->executa(QStringLiteral("update varno_pcp.tabela_pcp set data_encerramento = localtimestamp(0) "
                                    "where id_tabela_pcp = 5131"));
    QCOMPARE(SituacaoAtualTabelaPcp(5131).toString(), QStringLiteral("Encerrada"));
    m_banco->executa(QStringLiteral("update varno_pcp.tabela_pcp set data_encerramento = null where id_tabela_pcp = 5131"));
}

void TstQuadroPesagem::encerraDuasOrdens()
{
    // The checks below gather the whole log table into one text, so rows from earlier would spoil
    // the comparison.
    m_banco->executa(QStringLiteral("delete from varno_pec.pesagem_desossa_log"));
    // The second argument is the situation the order had before, and it ends up in the log text as
    // "SITUACAO ANTERIOR: P".
    EncerraOrdemProducao(5101, QStringLiteral("P"));
    EncerraOrdemProducao(5103, QStringLiteral("P"));
    // Order 5102 belongs to the same planning table as the two that are closed and must remain P:
    // closing works on a single order, not on its table.
    QCOMPARE(m_banco->valor(QStringLiteral("select string_agg(id_ordem_producao || ':' || situacao, ',' order by "
                                           "id_ordem_producao) from varno_pcp.ordem_producao "
                                           "where id_ordem_producao in (5101, 5102, 5103)")).toString(),
             QStringLiteral("5101:A,5102:P,5103:A"));
    // Ordering by the log's own id checks that there is one entry per closing, in the order of the
    // calls. The expected description keeps a space after the P, before the separator.
    QCOMPARE(m_banco->valor(QStringLiteral("select string_agg(id_ordem_producao || '|' || id_pesagem_desossa || '|' || "
                                           "username || '|' || descricao || '|' || liberacao, ',' order by "
                                           "id_pesagem_desossa_log) from varno_pec.pesagem_desossa_log")).toString(),
             QStringLiteral("5101|0|%1|ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: P |0,"
                            "5103|0|%1|ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: P |0")
                 .arg(BancoTeste::operador()));
    // Logged at the plant's time (the server's wall-clock), whatever the workstation's zone.
    QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno_pec.pesagem_desossa_log"
                                           " where data between localtimestamp(0) - interval '1 minute'"
                                           " and localtimestamp(0) + interval '1 second'")).toInt(),
             2);
    // Neither closing may leave a transaction open on the shared connection.
    QVERIFY(!emTransacao(TDataModule_Library::banco()));
    // Reopens the two orders by hand, since init does not reset order situations and the loaded
    // rows serve the whole run.
    m_banco->executa(QStringLiteral("update varno_pcp.ordem_producao set situacao = 'P' where id_ordem_producao in (5101, 5103)"));
}

// Only a day strictly after the server's counts as later; the same day gives false. Whole days are
// compared, so the time of day has no influence.
void TstQuadroPesagem::dataPosterior_data()
{
    QTest::addColumn<int>("dias");
    QTest::addColumn<bool>("posterior");
    QTest::newRow("the server's day") << 0 << false;
    QTest::newRow("one day after") << 1 << true;
    QTest::newRow("one day before") << -1 << false;
}

void TstQuadroPesagem::dataPosterior()
{
    QFETCH(int, dias);
    QFETCH(bool, posterior);
    QCOMPARE(DataPosteriorAoServidor(DataHoraServidor().date().addDays(dias)), posterior);
}

void TstQuadroPesagem::formataQuantidade_data()
{
    // The two texts differ only in the thousands separator: "texto" groups the digits with commas,
    // "soma" leaves them plain.
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("soma");
    QTest::newRow("zero") << QVariant(QStringLiteral("0")) << "0" << "0";
    QTest::newRow("count") << QVariant(3) << "3" << "3";
    // Halves round away from zero: 30.500 gives 31, where rounding to the even neighbour would
    // give 30. The negative row confirms it, with -1500.5 giving -1,501.
    QTest::newRow("half rounds up") << QVariant(QStringLiteral("30.500")) << "31" << "31";
    // Rounding has to happen in a single step: going through one decimal first would turn 999.499
    // into 999.5 and then into 1000.
    QTest::newRow("just under half") << QVariant(QStringLiteral("999.499")) << "999" << "999";
    QTest::newRow("thousands") << QVariant(QStringLiteral("1234567.5")) << "1,234,568" << "1234568";
    QTest::newRow("exactly a thousand") << QVariant(QStringLiteral("1000")) << "1,000" << "1000";
    QTest::newRow("negative") << QVariant(QStringLiteral("-1500.5")) << "-1,501" << "-1501";
    // Null gives an empty text, which keeps a missing value apart from a real zero, shown as "0".
    QTest::newRow("null") << QVariant() << "" << "";
}

void TstQuadroPesagem::formataQuantidade()
{
    QFETCH(QVariant, valor);
    QFETCH(QString, texto);
    QFETCH(QString, soma);
    QCOMPARE(FormataQuantidade(valor), texto);
    QCOMPARE(FormataSomaQuantidade(valor), soma);
}

// The decision runs in order. Situation A is grey whatever the rest. With P, a yield setting of 0
// is black; any other setting looks at the table, where "Programada" is black and "Iniciada" is
// green. All remaining combinations give no colour, written here as an empty text.
void TstQuadroPesagem::corTexto_data()
{
    QTest::addColumn<QString>("situacao");
    QTest::addColumn<QString>("situacaoTabela");
    QTest::addColumn<std::optional<int>>("rendimento");
    QTest::addColumn<QString>("cor");
    // The empty optional is what NumeroConfig returns for a value that is not a number. It does
    // not count as 0, so a started table still turns green.
    const std::optional<int> nenhum;
    QTest::newRow("closed: grey") << "A" << "Iniciada" << std::optional<int>(0) << "#808080";
    QTest::newRow("closed, yield control: grey") << "A" << "Iniciada" << std::optional<int>(1) << "#808080";
    QTest::newRow("open, no yield control: black") << "P" << "Iniciada" << std::optional<int>(0) << "#000000";
    QTest::newRow("open, programmed: black") << "P" << "Programada" << std::optional<int>(1) << "#000000";
    QTest::newRow("open, started: green") << "P" << "Iniciada" << std::optional<int>(1) << "#008000";
    QTest::newRow("open, started, yield not a number: green") << "P" << "Iniciada" << nenhum << "#008000";
    QTest::newRow("open, other situation: default") << "P" << "Encerrada" << std::optional<int>(1) << "";
    QTest::newRow("other order situation: default") << "X" << "Iniciada" << std::optional<int>(0) << "";
}

void TstQuadroPesagem::corTexto()
{
    QFETCH(QString, situacao);
    QFETCH(QString, situacaoTabela);
    QFETCH(std::optional<int>, rendimento);
    QFETCH(QString, cor);
    const std::optional<QColor> resultado = CorTextoOrdem(situacao, situacaoTabela, rendimento);
    // An absent colour becomes an empty QString, which equals the empty text in the table.
    // QColor::name writes lower-case #rrggbb, so the expected colours must use that form.
    QCOMPARE(resultado ? resultado->name() : QString(), cor);
}

void TstQuadroPesagem::numeroConfig_data()
{
    // Settings may arrive as text or as a number, and both must give the same kind of result. A
    // letter and a null both give the empty optional and never 0, which corTexto treats as a
    // different case.
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<std::optional<int>>("numero");
    QTest::newRow("text one") << QVariant(QStringLiteral("1")) << std::optional<int>(1);
    QTest::newRow("integer two") << QVariant(2) << std::optional<int>(2);
    QTest::newRow("letter") << QVariant(QStringLiteral("S")) << std::optional<int>();
    QTest::newRow("null") << QVariant() << std::optional<int>();
}

void TstQuadroPesagem::numeroConfig()
{
    QFETCH(QVariant, valor);
    QFETCH(std::optional<int>, numero);
    QCOMPARE(NumeroConfig(valor), numero);
}

// Supplies main, which creates the application object and runs the slots above. The moc output is
// included after it because the Q_OBJECT class is declared in this source file and not in a
// header; without it the class would not link.
QTEST_MAIN(TstQuadroPesagem)
#include "tst_quadropesagem.moc"
