// The weighing station's statements and rules against a real plant database (the fixture's
// line 7001 of 14/06/2030): the order list, the scales of a workstation, the totals panels, the
// weighings grid, the lists and parameters, the operator's permissions, the form of entry the
// station opens in, the next weighing number, the fixed, product and station tares, the
// suggested recipient and the requirements of the order's slaughter destinations.
#include "support/bancoteste.h"

#include "production/station/estacaopesagem.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/peso.h"
#include "session/transacao.h"
#include "session/tquery.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace {

// Production day of the fixture's orders, bound as DATA_DESOSSA in the order list and as
// DATA_PRODUCAO in the totals. The expected order lists and the DIA sums hold for this day alone,
// so it can change only together with the fixture.
const QDate DiaEstacao(2030, 6, 14);

// The rows of one column of an open data set.
QVariantList coluna(const TQuery &query, const QString &nome)
{
    QVariantList valores;
    const int indice = query.fields().indexOf(nome);
    // Reads by row number instead of stepping with next(). balancas() and listas() call this and
    // then read fieldValue() expecting the first row, so collecting a column must leave the
    // current row where it was.
    for (int linha = 0; linha < query.recordCount(); ++linha)
        valores << query.rowValue(linha, indice);
    return valores;
}

// Reduces a column to integers so that a whole result, including its row order, can be compared
// with one list. toInt() gives 0 for a null, so a 0 in an expected list does not tell a null from
// a stored zero.
QList<int> inteiros(const TQuery &query, const QString &nome)
{
    QList<int> valores;
    for (const QVariant &valor : coluna(query, nome))
        valores << valor.toInt();
    return valores;
}

// Turns a weight into text with three decimals, so the comparisons are exact to the gram and a 2
// in the database reads "2.000".
QString peso(const QVariant &valor)
{
    return Peso::deVariant(valor).texto(3);
}

} // namespace

// Qt Test runs the private slots in declaration order and calls a slot once for each row of the
// _data slot of the same name. They share one database and one data module, created before the
// first test and removed after the last. Tests that change rows therefore put them back before
// their first comparison, because a failing QCOMPARE or QVERIFY returns from the slot at once and
// would leave the change to the tests after it.
class TstEstacaoDados : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    // The suffix _data is what pairs this slot with ordemProducao(). Renaming one without the
    // other leaves the test without its columns, and QFETCH then fails.
    void ordemProducao_data();
    void ordemProducao();
    void descricaoOrdem();
    void balancas();

    void total_data();
    void total();
    void principal_data();
    void principal();

    void especie_data();
    void especie();
    void especieSemRendimento();
    void funcionario_data();
    void funcionario();
    void parametros();
    void listas();

    void formaEntradaInicial_data();
    void formaEntradaInicial();
    void valorFormaEntrada();
    void numeroCarcaca_data();
    void numeroCarcaca();
    void tarasFixas_data();
    void tarasFixas();
    void parametroProducao_data();
    void parametroProducao();
    void parametroProducaoEmTransacao();
    void tarasProduto_data();
    void tarasProduto();
    void sugereRecipiente_data();
    void sugereRecipiente();
    void verificaDestino_data();
    void verificaDestino();
    void tarasEstacao_data();
    void tarasEstacao();

private:
    // Owns the test database, and is also the way the tests run their own preparing and restoring
    // statements. It is released last, after the connection made from it is closed.
    std::unique_ptr<BancoTeste> m_banco;
    // Owned by this class although it is a raw pointer: created in initTestCase() and deleted in
    // cleanupTestCase(). While it is still null, that delete does nothing.
    TDataModule_Library *m_modulo = nullptr;
};

// The order matters: the database must exist before an operator's connection can be opened on it,
// and the module needs that connection to adopt. The tests create their TQuery objects without
// naming a connection, so this has to run before them; Qt Test calls it first by its name.
void TstEstacaoDados::initTestCase()
{
    m_banco = std::make_unique<BancoTeste>();
    QSqlDatabase host = m_banco->conectaOperador(QStringLiteral("host"));
    m_modulo = new TDataModule_Library;
    m_modulo->adotaConexao(host);
}

// Undoes initTestCase() in reverse. The module that adopted the connection goes first, then the
// connection is closed under the same name "host" it was opened with, and the database goes last.
void TstEstacaoDados::cleanupTestCase()
{
    delete m_modulo;
    BancoTeste::fecha(QStringLiteral("host"));
    m_banco.reset();
}

// Each row changes one filter against the first row, which returns four orders. A process of 0 and
// a control of 0 switch those two filters off; the last column lists the order ids in the sequence
// the statement must return them.
void TstEstacaoDados::ordemProducao_data()
{
    QTest::addColumn<int>("linha");
    QTest::addColumn<QDate>("data");
    QTest::addColumn<int>("processo");
    QTest::addColumn<int>("controla");
    QTest::addColumn<QString>("terminal");
    QTest::addColumn<QList<int>>("esperadas");
    // 7004 programmed, 7009 suspended: not started.
    QTest::newRow("started orders only") << 7001 << DiaEstacao << 0 << 0 << "" << QList<int>{7001, 7002, 7003, 7005};
    QTest::newRow("another day") << 7001 << DiaEstacao.addDays(1) << 0 << 0 << "" << QList<int>{};
    // Of the four started orders of the first row only 7003 is at process 7001, so a nonzero
    // process narrows the list while 0 does not.
    QTest::newRow("process step") << 7001 << DiaEstacao << 7001 << 0 << "" << QList<int>{7003};
    // Control 1 makes the terminal name count: ESTACAO-7 keeps 7002 alone, and in the next row
    // OUTRA keeps nothing. With control 0 the empty terminal name did not hide an order.
    QTest::newRow("orders of this workstation") << 7001 << DiaEstacao << 0 << 1 << "ESTACAO-7" << QList<int>{7002};
    QTest::newRow("another workstation") << 7001 << DiaEstacao << 0 << 1 << "OUTRA" << QList<int>{};
    // A control value other than 0 and 1 returns no orders, even for a terminal that has one; it
    // does not fall back to the unfiltered list.
    QTest::newRow("unknown terminal control") << 7001 << DiaEstacao << 0 << 2 << "ESTACAO-7" << QList<int>{};
    QTest::newRow("tripe line: operation 'R' only") << 7003 << DiaEstacao << 0 << 0 << "" << QList<int>{7011};
    QTest::newRow("substitution line") << 7002 << DiaEstacao << 0 << 0 << "" << QList<int>{7006, 7007};
}

void TstEstacaoDados::ordemProducao()
{
    QFETCH(int, linha);
    QFETCH(QDate, data);
    QFETCH(int, processo);
    QFETCH(int, controla);
    QFETCH(QString, terminal);
    QFETCH(QList<int>, esperadas);
    TQuery query;
    query.SQL = SqlOrdemProducaoEstacao();
    query.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), linha);
    query.setParam(QStringLiteral("DATA_DESOSSA"), data);
    query.setParam(QStringLiteral("ID_PROCESSO"), processo);
    query.setParam(QStringLiteral("TERMINAL"), terminal);
    query.setParam(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"), controla);
    query.open();
    // The lists are compared position by position, so this checks the sequence of the orders as
    // well as which ones are returned.
    QCOMPARE(inteiros(query, QStringLiteral("ID_ORDEM_PRODUCAO")), esperadas);
    // Guards against an order of another situation passing under an expected id. For the rows that
    // expect no orders the loop has nothing to check.
    for (const QVariant &situacao : coluna(query, QStringLiteral("SITUACAO_TABELA_PCP")))
        QCOMPARE(situacao.toString(), QStringLiteral("Iniciada"));
}

// Checks the columns of the first row the list returns, which is order 7001 as long as the
// statement keeps the sequence that ordemProducao() expects. The filters for process and terminal
// are switched off with zeros.
void TstEstacaoDados::descricaoOrdem()
{
    TQuery query;
    query.SQL = SqlOrdemProducaoEstacao();
    query.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), 7001);
    query.setParam(QStringLiteral("DATA_DESOSSA"), DiaEstacao);
    query.setParam(QStringLiteral("ID_PROCESSO"), 0);
    query.setParam(QStringLiteral("TERMINAL"), QString());
    query.setParam(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"), 0);
    query.open();
    // The comparison is literal: the two spaces after the hyphen belong to the text the statement
    // builds.
    QCOMPARE(query.fieldValue(QStringLiteral("DESCRICAO_OP")).toString(),
             QStringLiteral("OP: 7001 -  Produto: 7001 - PRODUTO UN"));
    QCOMPARE(query.fieldValue(QStringLiteral("ID_TABELA_PCP")).toInt(), 7001);
    QCOMPARE(query.fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO")).toInt(), 7001);
    QCOMPARE(query.fieldValue(QStringLiteral("D_SITUACAO_TABELA_PCP")).toString(), QStringLiteral("Iniciada"));
    QCOMPARE(query.fieldValue(QStringLiteral("SITUACAO_HISTORICO")).toString(), QStringLiteral("A"));
    QCOMPARE(query.fieldValue(QStringLiteral("CODIGO_PRODUTO")).toString(), QStringLiteral("7001"));
    QCOMPARE(query.fieldValue(QStringLiteral("ID_RECEPCAO_PRODUTO")).toInt(), 71);
    QCOMPARE(query.fieldValue(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).toString(), QStringLiteral("UN"));
    QCOMPARE(query.fieldValue(QStringLiteral("FORMA_MOVIMENTACAO")).toString(), QStringLiteral("L"));
    QCOMPARE(query.fieldValue(QStringLiteral("IGNORA_LEITURA_ETIQUETA")).toInt(), 1);
    // Only the presence of the column is required here; its value is not pinned.
    QVERIFY(query.fields().contains(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO")));

    // An order without product shows its planning table.
    query.close();
    // Only the line is bound again after close(); the day, process and terminal parameters keep
    // their values for the second open().
    query.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), 7003);
    query.open();
    // The number after "OP:" is not the order's id. By the list in ordemProducao() this line has
    // the single order 7011, yet the text shows 7007. For order 7001 above the two numbers happen
    // to be equal, so this is the row that tells them apart.
    QCOMPARE(query.fieldValue(QStringLiteral("DESCRICAO_OP")).toString(), QStringLiteral("OP: 7007 - ESTACAO TRIPARIA R"));
}

// Ports of ESTACAO-7 in order: "10.0.0.5", "127.0.0.1:4001", "COM3" (two scales).
void TstEstacaoDados::balancas()
{
    TQuery query;
    query.SQL = SqlBalancaEstacao();
    query.setParam(QStringLiteral("CODIGO_EMPRESA"), 1);
    query.setParam(QStringLiteral("NOME_ESTACAO"), QStringLiteral("ESTACAO-7"));
    query.open();
    QCOMPARE(inteiros(query, QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")), (QList<int>{7002, 7001, 7003, 7004}));
    QCOMPARE(coluna(query, QStringLiteral("PORTA")),
             (QVariantList{"127.0.0.1:4001", "COM3", "COM3", "10.0.0.5"}));
    // The rows do not come in port order, so the indexes read 1, 2, 2, 0. Code that needs the
    // port's position must take it from this column and not from the row number.
    QCOMPARE(inteiros(query, QStringLiteral("INDICE")), (QList<int>{1, 2, 2, 0}));
    QCOMPARE(query.fieldValue(QStringLiteral("DESCRICAO_BALANCA")).toString(), QStringLiteral("BALANCA TCP ESTACAO"));
    QCOMPARE(query.fieldValue(QStringLiteral("ID_BALANCA")).toInt(), 7002);
    QCOMPARE(query.fieldValue(QStringLiteral("ID_PARAMETRO_BALANCA")).toInt(), 7001);
    QCOMPARE(query.fieldValue(QStringLiteral("PADRAO")).toInt(), 1);

    // The workstation name stays bound, so the empty result shows that the same name under another
    // company finds no scales.
    query.close();
    query.setParam(QStringLiteral("CODIGO_EMPRESA"), 2);
    query.open();
    QVERIFY(query.isEmpty());
}

// Expected rows: "GRUPO UNIDADE qtde_reg kg_reg qtde_prod kg_prod qtde_rest kg_rest restantes".
void TstEstacaoDados::total_data()
{
    // The day, 14/06/2030, is not a column because total() binds it for each row. The last figure
    // of an expected row, RESTANTES, repeats on each row of one result, whatever group the row
    // belongs to, which is why it is appended to the op and dia texts.
    QTest::addColumn<int>("tabela");
    QTest::addColumn<QString>("produto");
    QTest::addColumn<QVariant>("principal");
    QTest::addColumn<QString>("tipoLinha");
    QTest::addColumn<QStringList>("esperadas");
    // Table 7001: order 7001 10 UN of 2.5 kg (3 weighings, 7.625 kg), order 7002 100 KG of
    // 3 kg a piece (2 weighings, 40 kg), order 7003 7 UN without average weight.
    // Day 14/06/2030, tables of origin 'P': also 7004 (5 UN = 12.5 kg), 7006 (8 UN = 20 kg,
    // 1 weighing of 3 kg), 7007 (40 KG = 13.333 pieces), 7009 (2 UN = 2 kg).
    const QString op = QStringLiteral("OP PC 5 47.625 50.333 132.000 45.333 84.375");
    // Adds the day's other orders to op: pieces 50.333 + 5 + 8 + 13.333 + 2 = 78.666 and kilograms
    // 132 + 12.5 + 20 + 40 + 2 = 206.5. The pieces show that thirds are rounded order by order
    // before the sum; adding the unrounded values would give 78.667.
    const QString dia = QStringLiteral("DIA PC 6 50.625 78.666 206.500 72.666 155.875");
    // 10 pieces of 2.5 kg are 25 kg; less the 7.625 kg weighed, 17.375 kg remain. That figure
    // stands in the product's own row and again as the last figure of the three rows.
    QTest::newRow("pieces order") << 7001 << "7001" << QVariant("7001") << "P"
                                  << QStringList{op + " 17.375", "PRODUTO UN 3 7.625 10.000 25.000 7.000 17.375 17.375",
                                                 dia + " 17.375"};
    // For an order in kilograms the pieces are derived: 100 / 3 = 33.333, less 2 weighings leaves
    // 31.333. The blanks around the product code must not keep it from being found.
    QTest::newRow("kilogram order") << 7001 << " 7002 " << QVariant("7002") << "P"
                                    << QStringList{op + " 60.000", "PRODUTO KG 2 40.000 33.333 100.000 31.333 60.000 60.000",
                                                   dia + " 60.000"};
    // With no average weight to multiply by, 7 pieces count as 7 kg. Nothing is weighed yet, so
    // planned and remaining are equal.
    QTest::newRow("no average weight counts 1 kg") << 7001 << "7003" << QVariant("7003") << "P"
                                                   << QStringList{op + " 7.000", "PRODUTO UN 0 0.000 7.000 7.000 7.000 7.000 7.000",
                                                                  dia + " 7.000"};
    // A product without an order in the table yields no PRODUTO row at all, and the last figure
    // falls to 0.000 in the group rows, which are still returned.
    QTest::newRow("product not in the table") << 7001 << "7004" << QVariant("7004") << "P"
                                              << QStringList{op + " 0.000", dia + " 0.000"};
    // Same table and product as the first row, so the only difference the line type 'I' makes here
    // is the missing DIA row.
    QTest::newRow("line type 'I': no day group") << 7001 << "7001" << QVariant("7001") << "I"
                                                 << QStringList{op + " 17.375", "PRODUTO UN 3 7.625 10.000 25.000 7.000 17.375 17.375"};
    // Origin 'I': no order group; the product's kilograms are the plain quantity, its pieces 0.
    QTest::newRow("origin 'I'") << 7003 << "7002" << QVariant("7002") << "I"
                                << QStringList{"PRODUTO KG 1 10.000 0.000 50.000 -1.000 40.000 40.000"};
    // A line with raw-material substitution counts the orders of the main product.
    QTest::newRow("substitution: main product") << 7004 << "7002" << QVariant("7001") << "P"
                                                << QStringList{"OP PC 1 3.000 21.333 60.000 20.333 57.000 17.000",
                                                               "PRODUTO UN 1 3.000 8.000 20.000 7.000 17.000 17.000",
                                                               dia + " 17.000"};
    // A main product of 0 selects no single product, so the orders are grouped by unit. RESTANTES
    // is then 40.000 on each row: neither the 57 kg of the whole table nor the 17 kg of the UN
    // row's own remainder.
    QTest::newRow("substitution: any product, one row per unit")
        << 7004 << "7002" << QVariant(0) << "P"
        << QStringList{"OP PC 1 3.000 21.333 60.000 20.333 57.000 40.000",
                       "PRODUTO KG 0 0.000 13.333 40.000 13.333 40.000 40.000",
                       "PRODUTO UN 1 3.000 8.000 20.000 7.000 17.000 40.000", dia + " 40.000"};
    // An empty main product behaves like 0. The product sent is 7001 this time and RESTANTES is
    // still 40.000, so it does not follow that parameter; the line type 'I' again drops the DIA
    // row.
    QTest::newRow("substitution: empty main product") << 7004 << "7001" << QVariant("") << "I"
                                                      << QStringList{"OP PC 1 3.000 21.333 60.000 20.333 57.000 40.000",
                                                                     "PRODUTO KG 0 0.000 13.333 40.000 13.333 40.000 40.000",
                                                                     "PRODUTO UN 1 3.000 8.000 20.000 7.000 17.000 40.000"};
}

void TstEstacaoDados::total()
{
    QFETCH(int, tabela);
    QFETCH(QString, produto);
    QFETCH(QVariant, principal);
    QFETCH(QString, tipoLinha);
    QFETCH(QStringList, esperadas);
    TQuery query;
    query.SQL = SqlTotal();
    query.setParam(QStringLiteral("ID_TABELA_PCP"), tabela);
    query.setParam(QStringLiteral("CODIGO_PRODUTO"), produto);
    query.setParam(QStringLiteral("CODIGO_PRODUTO_PRINCIPAL"), principal);
    query.setParam(QStringLiteral("TIPO_LINHA"), tipoLinha);
    query.setParam(QStringLiteral("DATA_PRODUCAO"), DiaEstacao);
    query.open();
    // Each result row is joined into one text in the layout described above total_data(), so a
    // failure shows the whole row and the comparison also fixes the sequence of the rows: OP,
    // PRODUTO, DIA.
    QStringList linhas;
    for (query.first(); !query.eof(); query.next()) {
        QStringList campos{query.fieldValue(QStringLiteral("GRUPO")).toString(),
                           query.fieldValue(QStringLiteral("UNIDADE")).toString(),
                           QString::number(query.fieldValue(QStringLiteral("QTDE_REGISTRADA")).toInt())};
        // The sequence of these names is the sequence of the figures in the expected texts, so a
        // column added or moved here must be added or moved there too. The number of weighings is
        // the one figure written without decimals.
        for (const char *nome : {"KG_REGISTRADO", "QTDE_PRODUZIR", "KG_PRODUZIR", "QTDE_RESTANTE", "KG_RESTANTE",
                                 "RESTANTES"})
            campos << peso(query.fieldValue(QString::fromLatin1(nome)));
        linhas << campos.join(u' ');
    }
    QCOMPARE(linhas, esperadas);
}

// A location of 0 means any location. The two lists run in parallel: the first entry form belongs
// to the first number, so 3 is "Manual", 2 is "Balança" and 1 is "Leitor" for order 7001.
void TstEstacaoDados::principal_data()
{
    QTest::addColumn<int>("ordem");
    QTest::addColumn<int>("local");
    QTest::addColumn<QList<int>>("numeros");
    QTest::addColumn<QStringList>("formas");
    QTest::newRow("any location, newest number first") << 7001 << 0 << QList<int>{3, 2, 1}
                                                      << QStringList{"Manual", "Balança", "Leitor"};
    QTest::newRow("room 71") << 7001 << 71 << QList<int>{2} << QStringList{"Balança"};
    QTest::newRow("room 72") << 7001 << 72 << QList<int>{3} << QStringList{"Manual"};
    // Rooms 71 and 72 each hold one of the order's three weighings and 73 holds none, so the
    // filter must return an empty grid instead of falling back to the whole order.
    QTest::newRow("location without weighings") << 7001 << 73 << QList<int>{} << QStringList{};
    QTest::newRow("reader and scale") << 7002 << 0 << QList<int>{2, 1} << QStringList{"Balança", "Leitor/Bal"};
    QTest::newRow("order without weighings") << 7003 << 0 << QList<int>{} << QStringList{};
}

void TstEstacaoDados::principal()
{
    QFETCH(int, ordem);
    QFETCH(int, local);
    QFETCH(QList<int>, numeros);
    QFETCH(QStringList, formas);
    TQuery query;
    PreparaGrade(query);
    // Set after PreparaGrade() and before open(), so that this value is the one in force when the
    // data is read. The comparisons below count and list the complete result.
    query.LinhasPorLeitura = 0;
    query.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem);
    query.setParam(QStringLiteral("ID_LOCAL_PRODUCAO"), local);
    query.open();
    QCOMPARE(inteiros(query, QStringLiteral("NUMERO")), numeros);
    // LINHAS_GRADE carries the number of rows of the filtered grid on each of its rows: 3 for
    // order 7001 with any location, 1 when the same order is limited to room 71.
    for (int linhas : inteiros(query, QStringLiteral("LINHAS_GRADE")))
        QCOMPARE(linhas, numeros.size());
    QStringList captions;
    for (const QVariant &forma : coluna(query, QStringLiteral("FORMA_ENTRADA")))
        captions << forma.toString();
    QCOMPARE(captions, formas);
    // The column checks below describe particular weighings, numbers 1 and 2 of order 7001, and
    // hold only when the grid shows the whole order. The other data rows end here.
    if (ordem != 7001 || local != 0)
        return;
    // The columns of the oldest weighing and of the one in a recipient.
    query.last();
    // The grid runs from the newest number down, so after last() the current row is number 1, the
    // oldest weighing.
    QCOMPARE(query.fieldValue(QStringLiteral("ESPECIE")).toString(), QStringLiteral("BOVINO ESTACAO"));
    QCOMPARE(peso(query.fieldValue(QStringLiteral("PESO"))), QStringLiteral("2.000"));
    QCOMPARE(query.fieldValue(QStringLiteral("SIGLA")).toString(), QStringLiteral("N"));
    QCOMPARE(query.fieldValue(QStringLiteral("TIPIFICACAO")).toString(), QStringLiteral("NOVILHO"));
    // A weighing without a quality still appears in the grid, with a null in this column.
    QVERIFY(query.fieldValue(QStringLiteral("QUALIDADE")).isNull());
    QCOMPARE(query.fieldValue(QStringLiteral("CODIGO_PRODUTO")).toString(), QStringLiteral("7001"));
    QCOMPARE(query.fieldValue(QStringLiteral("DESCRICAO_PRODUTO")).toString(), QStringLiteral("PRODUTO UN"));
    QCOMPARE(query.fieldValue(QStringLiteral("NUMERO_LOTE")).toString(), QStringLiteral("L7001"));
    QCOMPARE(query.fieldValue(QStringLiteral("DESCRICAO_LOTE")).toString(), QStringLiteral("LOTE A_B"));
    QCOMPARE(query.fieldValue(QStringLiteral("USUARIO")).toString(), QStringLiteral("a_b"));
    QCOMPARE(query.fieldValue(QStringLiteral("ETIQUETA_RASTREABILIDADE")).toString(), QStringLiteral("R0000000000001A1"));
    // One row up from number 1 is number 2, the weighing made in a recipient; principal_data()
    // also lists it as the only one of room 71.
    query.prior();
    QCOMPARE(query.fieldValue(QStringLiteral("ID_LOCAL_PRODUCAO")).toInt(), 71);
    QCOMPARE(query.fieldValue(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL")).toInt(), 7001);
    QCOMPARE(peso(query.fieldValue(QStringLiteral("PESO_RECIPIENTE"))), QStringLiteral("12.000"));
    QCOMPARE(query.fieldValue(QStringLiteral("QTDE_VARA")).toInt(), 3);
    // The total for all the rods and not the tare of one: 3 rods of 0.25 kg make 0.750.
    QCOMPARE(peso(query.fieldValue(QStringLiteral("TARA_TOTAL_VARA"))), QStringLiteral("0.750"));
    QCOMPARE(peso(query.fieldValue(QStringLiteral("TARA_BALANCIM"))), QStringLiteral("0.250"));
    // Number 2 has no species, and the row is returned all the same, so the lookup of the species
    // must not drop weighings that lack one.
    QVERIFY(query.fieldValue(QStringLiteral("ESPECIE")).isNull());
}

// The users a_b and axb differ only where the first has an underscore, which a LIKE comparison
// takes for any character. Each has a different species, so a pattern match in the statement would
// show up as an extra id.
void TstEstacaoDados::especie_data()
{
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<int>("empresa");
    QTest::addColumn<int>("familia");
    QTest::addColumn<QString>("origem");
    QTest::addColumn<QList<int>>("especies");
    QTest::newRow("lot of the family") << "a_b" << 1 << 7001 << "P" << QList<int>{7001};
    QTest::newRow("'_' is not a wildcard") << "a_b" << 1 << 0 << "T" << QList<int>{7001};
    QTest::newRow("the other user") << "axb" << 1 << 0 << "T" << QList<int>{7002};
    // Blanks are trimmed and case is ignored on the user name, so this finds the same species as
    // "a_b". The underscore still has to match itself.
    QTest::newRow("trimmed, as the database folds it") << " A_B " << 1 << 7001 << "P" << QList<int>{7001};
    QTest::newRow("'%' is not a wildcard") << "a%" << 1 << 7001 << "T" << QList<int>{};
    // With yield control on, origin 'P' accepts only species of the given family, and 9999 has
    // none. The next row sends the same family with origin 'T' and gets the species, so that
    // origin leaves the family out.
    QTest::newRow("another family, yield control on") << "a_b" << 1 << 9999 << "P" << QList<int>{};
    QTest::newRow("hanging-rail origin") << "a_b" << 1 << 9999 << "T" << QList<int>{7001};
    QTest::newRow("another company") << "a_b" << 2 << 0 << "T" << QList<int>{7003};
}

void TstEstacaoDados::especie()
{
    QFETCH(QString, usuario);
    QFETCH(int, empresa);
    QFETCH(int, familia);
    QFETCH(QString, origem);
    QFETCH(QList<int>, especies);
    TQuery query;
    query.SQL = SqlEspecie();
    query.setParam(QStringLiteral("CODIGO_EMPRESA"), empresa);
    query.setParam(QStringLiteral("USUARIO"), usuario);
    query.setParam(QStringLiteral("FAMILIA"), familia);
    query.setParam(QStringLiteral("ORIGEM"), origem);
    query.open();
    QCOMPARE(inteiros(query, QStringLiteral("ID_ESPECIE_GADO")), especies);
}

// Without yield control (UTILIZA_RENDIMENTO 0) the family does not matter.
void TstEstacaoDados::especieSemRendimento()
{
    // Sends the same parameters as the row "another family, yield control on" of especie_data(),
    // which expects nothing. The only change is this setting, so the species found must come from
    // it.
    m_banco->executa(QStringLiteral("update varno.config_varno set utiliza_rendimento = '0'"));
    TQuery query;
    query.SQL = SqlEspecie();
    query.setParam(QStringLiteral("CODIGO_EMPRESA"), 1);
    query.setParam(QStringLiteral("USUARIO"), QStringLiteral("a_b"));
    query.setParam(QStringLiteral("FAMILIA"), 9999);
    query.setParam(QStringLiteral("ORIGEM"), QStringLiteral("P"));
    query.open();
    const QList<int> especies = inteiros(query, QStringLiteral("ID_ESPECIE_GADO"));
    // The result is copied out and the setting restored before the first comparison, since a
    // failure there would leave yield control off for the tests that follow. The later reads use
    // the rows the query already holds.
    m_banco->executa(QStringLiteral("update varno.config_varno set utiliza_rendimento = 'S'"));
    QCOMPARE(especies, QList<int>{7001});
    QCOMPARE(query.rowValue(0, query.fields().indexOf(QStringLiteral("DESCRICAO"))).toString(),
             QStringLiteral("BOVINO ESTACAO"));
}

// The four figures follow the sequence in which funcionario() lists the members: manual allowed,
// automatic allowed, manual weighing, reader weighing. The two operators have opposite values in
// all four, so mixing up their rows cannot go unnoticed.
void TstEstacaoDados::funcionario_data()
{
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<QList<int>>("permissoes");
    QTest::newRow("a_b") << "a_b" << QList<int>{1, 1, 1, 0};
    QTest::newRow("axb is another operator") << "axb" << QList<int>{0, 0, 0, 1};
    QTest::newRow("trimmed and folded") << "  A_B " << QList<int>{1, 1, 1, 0};
    QTest::newRow("'_' does not match one character") << "a_" << QList<int>{0, 0, 0, 0};
    // As a pattern "%" would match both operators and bring back some permission set to 1;
    // compared as plain text it names nobody.
    QTest::newRow("'%' does not match anything") << "%" << QList<int>{0, 0, 0, 0};
    // An operator without a row gets four zeros, so an unknown name means no permissions and not
    // an error.
    QTest::newRow("no row") << "ninguem" << QList<int>{0, 0, 0, 0};
}

void TstEstacaoDados::funcionario()
{
    QFETCH(QString, usuario);
    QFETCH(QList<int>, permissoes);
    const PermissoesFuncionario lidas = LeFuncionario(usuario);
    QCOMPARE((QList<int>{lidas.PERMITE_PESAGEM_DESOSSA_MANUAL, lidas.PERMITIR_PESAGEM_DESOSSA_AUT,
                         lidas.PESAGEM_DESOSSA_MANUAL, lidas.PESAGEM_DESOSSA_LEITOR}),
             permissoes);
}

// Reads three parameter statements for company 1, each with its own TQuery. The station's
// parameters must come back as exactly one row, because the fields are then read from the current
// row without a loop.
void TstEstacaoDados::parametros()
{
    TQuery query;
    query.SQL = SqlParametrosEstacao();
    query.setParam(QStringLiteral("CODIGO_EMPRESA"), 1);
    query.open();
    QCOMPARE(query.recordCount(), 1);
    QCOMPARE(query.fieldValue(QStringLiteral("HORA_INICIO_DIA")).toString(), QStringLiteral("05:30"));
    // The transaction time is not a fixed value of the fixture, so only its form is checked: it
    // must parse as hours and minutes.
    QVERIFY(QTime::fromString(query.fieldValue(QStringLiteral("HORA_TRANSACAO")).toString(), QStringLiteral("HH:mm")).isValid());
    QCOMPARE(peso(query.fieldValue(QStringLiteral("LIMITE_PESO_MINIMO"))), QStringLiteral("1.000"));
    QCOMPARE(peso(query.fieldValue(QStringLiteral("LIMITE_PESO_MAXIMO"))), QStringLiteral("60.000"));
    QCOMPARE(query.fieldValue(QStringLiteral("PECAS_MAXIMA_GANCHEIRA")).toInt(), 10);
    QCOMPARE(query.fieldValue(QStringLiteral("TIPO_MOV_QUARTEIO_ENTRADA")).toInt(), 7001);
    QCOMPARE(query.fieldValue(QStringLiteral("ESPECIE_RELACIONADA_QUARTEIO")).toString(), QStringLiteral("BOV"));
    QCOMPARE(query.fieldValue(QStringLiteral("DATA_ABATE_MERCADO_DESTINO")).toInt(), 1);
    QCOMPARE(query.fieldValue(QStringLiteral("EXIGE_PRODUTO_MATERIA_PRIMA_OP")).toInt(), 0);
    QVERIFY(query.fields().contains(QStringLiteral("UTILIZA_QUEBRA_FRIO_DESOSSA")));

    TQuery vendas;
    vendas.SQL = SqlParametrosVendas();
    vendas.setParam(QStringLiteral("CODIGO_EMPRESA"), 1);
    vendas.open();
    QCOMPARE(vendas.fieldValue(QStringLiteral("ALMOXARIFADO_DEVOLUCAO")).toInt(), 7002);
    QCOMPARE(vendas.fieldValue(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("DEVOLUCAO DESOSSA"));
    QCOMPARE(vendas.fieldValue(QStringLiteral("DEVOLUCAO")).toInt(), 1);

    TQuery numeracao;
    numeracao.SQL = SqlParametroNumeroEtiqueta();
    numeracao.setParam(QStringLiteral("CODIGO_EMPRESA"), 1);
    numeracao.open();
    QCOMPARE(numeracao.fieldValue(QStringLiteral("FORMATO_NUMERO_CAIXA")).toString(), QStringLiteral("000000000"));
    QCOMPARE(numeracao.fieldValue(QStringLiteral("IMPRIME_EMPRESA")).toInt(), 1);
    QCOMPARE(numeracao.fieldValue(QStringLiteral("SIF")).toString(), QStringLiteral("1234"));
    // The label numbering has no row for company 2, and the statement must then return an empty
    // set instead of a row of defaults.
    numeracao.close();
    numeracao.setParam(QStringLiteral("CODIGO_EMPRESA"), 2);
    numeracao.open();
    QVERIFY(numeracao.isEmpty());
}

// Covers the lists that fill the station's choices. Where the fixture fixes the content the values
// are compared in sequence; elsewhere only the columns and a minimum of rows are required.
void TstEstacaoDados::listas()
{
    TQuery enderecos;
    enderecos.SQL = SqlEnderecamento();
    enderecos.setParam(QStringLiteral("CODIGO_ALMOXARIFADO"), 7001);
    enderecos.open();
    QCOMPARE(coluna(enderecos, QStringLiteral("DESCRICAO")), (QVariantList{"A-01", "B-02"}));
    // The address A-01 has the higher id, 7002, so the expected sequence holds only if the list is
    // sorted by description and not by id.
    QCOMPARE(inteiros(enderecos, QStringLiteral("ID_ENDERECO_ALMOXARIFADO")), (QList<int>{7002, 7001}));

    TQuery tipificacoes;
    tipificacoes.SQL = SqlSiglaTipificacao();
    tipificacoes.open();
    tipificacoes.last();
    QCOMPARE(tipificacoes.fieldValue(QStringLiteral("ID_TIPIFICACAO_GADO")).toInt(), 7002);
    QCOMPARE(tipificacoes.fieldValue(QStringLiteral("DESCRICAO")).toString(), QStringLiteral("VACA"));
    // Compared as text, so the discount must arrive with both decimals: "2.5" would fail.
    QCOMPARE(tipificacoes.fieldValue(QStringLiteral("DESCONTO")).toString(), QStringLiteral("2.50"));
    QCOMPARE(tipificacoes.fieldValue(QStringLiteral("SIGLA")).toString(), QStringLiteral("V"));

    TQuery qualidades;
    qualidades.SQL = SqlQualidadeCarcaca();
    qualidades.open();
    // Neither the exact number of qualities nor their texts are fixed here, so further rows in the
    // table do not break the test.
    QVERIFY(qualidades.recordCount() >= 2);
    QVERIFY(qualidades.fields().contains(QStringLiteral("ID_QUALIDADE_CARCACA")));
    QVERIFY(qualidades.fields().contains(QStringLiteral("DESCRICAO")));

    TQuery recipientes;
    recipientes.SQL = SqlRecipienteIndustrial();
    recipientes.open();
    QCOMPARE(coluna(recipientes, QStringLiteral("CODIGO")), (QVariantList{"R1", "R2"}));
    QCOMPARE(coluna(recipientes, QStringLiteral("DESCRICAO")), (QVariantList{"CAIXA PLASTICA", "CARRINHO COM VARAS"}));
    // Reading the two columns above did not move the current row, so this weight and the id 7002
    // below belong to the first recipient, R1.
    QCOMPARE(peso(recipientes.fieldValue(QStringLiteral("PESO"))), QStringLiteral("1.850"));
    QCOMPARE(recipientes.fieldValue(QStringLiteral("ID_RECIPIENTE_INDUSTRIAL")).toInt(), 7002);
}

// Decision table for the opening form. With the slaughter date in force the result is the reader,
// except for 'A', which stays reader and scale. Without it, 'L' gives the reader, 'A' reader and
// scale, 'M' manual entry if permitted, and null, empty, 'B' or an unknown letter the scale.
void TstEstacaoDados::formaEntradaInicial_data()
{
    QTest::addColumn<QVariant>("padrao");
    QTest::addColumn<bool>("dataAbate");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<int>("forma");
    const QVariant nulo;
    QTest::newRow("null") << nulo << false << true << int(FormaBalanca);
    QTest::newRow("null, slaughter date") << nulo << true << true << int(FormaLeitor);
    QTest::newRow("B") << QVariant("B") << false << true << int(FormaBalanca);
    QTest::newRow("B, slaughter date") << QVariant("B") << true << false << int(FormaLeitor);
    QTest::newRow("M") << QVariant("M") << false << true << int(FormaManual);
    // The permission decides only here: a default of 'M' without it falls back to the scale. With
    // the slaughter date in force the result is the reader whether or not manual entry is
    // permitted.
    QTest::newRow("M without permission") << QVariant("M") << false << false << int(FormaBalanca);
    QTest::newRow("M, slaughter date") << QVariant("M") << true << true << int(FormaLeitor);
    QTest::newRow("M, slaughter date, no permission") << QVariant("M") << true << false << int(FormaLeitor);
    QTest::newRow("L") << QVariant("L") << false << false << int(FormaLeitor);
    QTest::newRow("A") << QVariant("A") << false << true << int(FormaLeitorBalanca);
    QTest::newRow("A, slaughter date") << QVariant("A") << true << true << int(FormaLeitorBalanca);
    QTest::newRow("other value") << QVariant("X") << false << true << int(FormaBalanca);
    QTest::newRow("other value, slaughter date") << QVariant("X") << true << true << int(FormaLeitor);
    QTest::newRow("empty") << QVariant("") << false << true << int(FormaBalanca);
}

void TstEstacaoDados::formaEntradaInicial()
{
    QFETCH(QVariant, padrao);
    QFETCH(bool, dataAbate);
    QFETCH(bool, manual);
    QFETCH(int, forma);
    QCOMPARE(FormaEntradaInicial(padrao, dataAbate, manual), forma);
}

// The letters are the same ones that formaEntradaInicial_data() uses as defaults, so the two
// functions must agree on them. A number outside the four forms gives a null character, not a
// default letter.
void TstEstacaoDados::valorFormaEntrada()
{
    QCOMPARE(ValorFormaEntrada(FormaBalanca), QChar(u'B'));
    QCOMPARE(ValorFormaEntrada(FormaManual), QChar(u'M'));
    QCOMPARE(ValorFormaEntrada(FormaLeitor), QChar(u'L'));
    QCOMPARE(ValorFormaEntrada(FormaLeitorBalanca), QChar(u'A'));
    QVERIFY(ValorFormaEntrada(4).isNull());
}

// The next number is one above the highest in the order: 1, 2 and 3 are used in order 7001, so 4
// comes next. With nothing to build on, counting starts at 1.
void TstEstacaoDados::numeroCarcaca_data()
{
    QTest::addColumn<QVariant>("ordem");
    QTest::addColumn<int>("numero");
    QTest::newRow("three weighings") << QVariant(7001) << 4;
    QTest::newRow("no weighing") << QVariant(7003) << 1;
    // Order 7006 has one weighing whose number is null. The answer 1, where counting rows would
    // give 2, shows that the numbers are used and not the quantity of weighings.
    QTest::newRow("weighing without number") << QVariant(7006) << 1;
    QTest::newRow("no order") << QVariant() << 1;
}

void TstEstacaoDados::numeroCarcaca()
{
    QFETCH(QVariant, ordem);
    QFETCH(int, numero);
    QCOMPARE(NumeroCarcaca(ordem), numero);
}

// The second column is text because tarasFixas() inserts it into the update as it stands, which
// lets "null" become an SQL null beside "1" and "0".
void TstEstacaoDados::tarasFixas_data()
{
    QTest::addColumn<int>("empresa");
    QTest::addColumn<QString>("fixa");
    QTest::addColumn<bool>("esperadaFixa");
    QTest::addColumn<QString>("carretilha");
    QTest::addColumn<QString>("gancheira");
    QTest::newRow("fixed") << 1 << "1" << true << "2.800" << "1.250";
    // tarasFixas() stores 2.8 and 1.25 for this row as well, so the zeros come from the flag being
    // off and not from missing tares.
    QTest::newRow("not fixed") << 1 << "0" << false << "0.000" << "0.000";
    QTest::newRow("empty") << 1 << "null" << false << "0.000" << "0.000";
    // The update touches company 1 only. Company 2 has no parameters, and that reads as not fixed
    // with both tares zero.
    QTest::newRow("no parameters row") << 2 << "1" << false << "0.000" << "0.000";
}

void TstEstacaoDados::tarasFixas()
{
    QFETCH(int, empresa);
    QFETCH(QString, fixa);
    QFETCH(bool, esperadaFixa);
    QFETCH(QString, carretilha);
    QFETCH(QString, gancheira);
    m_banco->executa(QStringLiteral("update varno_pcp.parametros set tara_fixa_desossa = %1, tara_carretilha = 2.8,"
                                    " tara_gancheira = 1.25 where codigo_empresa = 1")
                         .arg(fixa));
    const TarasFixas taras = LeTarasFixas(empresa);
    // Restored before the comparisons, so a failure cannot leave the tares behind. The values
    // matter to a later test: parametroProducao_data() expects TARA_GANCHEIRA to be empty and to
    // read as 0.
    m_banco->executa(QStringLiteral("update varno_pcp.parametros set tara_fixa_desossa = 0, tara_carretilha = null,"
                                    " tara_gancheira = null where codigo_empresa = 1"));
    QCOMPARE(taras.fixa, esperadaFixa);
    QCOMPARE(taras.carretilha.texto(3), carretilha);
    QCOMPARE(taras.gancheira.texto(3), gancheira);
}

// The name given is that of a column of the parameters table, in either case. Whatever cannot be
// answered, be it a null, an unknown name, a malformed one or a company without a row, gives 0, so
// a caller cannot tell these from a stored zero.
void TstEstacaoDados::parametroProducao_data()
{
    QTest::addColumn<int>("empresa");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<double>("valor");
    QTest::newRow("pieces per hook trolley") << 1 << "pecas_maxima_gancheira" << 10.0;
    QTest::newRow("upper case") << 1 << "PECAS_MAXIMA_GANCHEIRA" << 10.0;
    QTest::newRow("decimals") << 1 << "LIMITE_PESO_MAXIMO" << 60.0;
    QTest::newRow("empty value") << 1 << "TARA_GANCHEIRA" << 0.0;
    QTest::newRow("no such column") << 1 << "NAO_EXISTE" << 0.0;
    // In plain SQL this word is evaluated without being a column, so the lookup must accept real
    // column names only and not whatever the database can evaluate.
    QTest::newRow("not a column but a function") << 1 << "current_user" << 0.0;
    // If the text were pasted into a select, its first part would read a real column and the
    // trailing dashes would comment out the rest. The expected 0 shows that the name is taken as a
    // whole.
    QTest::newRow("statement") << 1 << "pecas_maxima_gancheira from varno_pcp.parametros --" << 0.0;
    QTest::newRow("quote") << 1 << "pecas\"maxima" << 0.0;
    QTest::newRow("leading digit") << 1 << "1pecas" << 0.0;
    QTest::newRow("empty name") << 1 << "" << 0.0;
    QTest::newRow("no parameters row") << 2 << "pecas_maxima_gancheira" << 0.0;
}

void TstEstacaoDados::parametroProducao()
{
    QFETCH(int, empresa);
    QFETCH(QString, nome);
    QFETCH(double, valor);
    QCOMPARE(ParametroProducao(empresa, nome), valor);
}

// A failed lookup inside the station's transaction leaves the transaction usable.
void TstEstacaoDados::parametroProducaoEmTransacao()
{
    // The second call is the real check. PostgreSQL refuses further statements in a transaction
    // after one has failed, and the lookup would then give 0; getting 10 proves that the unknown
    // name did not spoil the transaction. The first call alone proves nothing, since 0 is its
    // answer either way.
    Transacao transacao(TDataModule_Library::banco());
    QCOMPARE(ParametroProducao(1, QStringLiteral("NAO_EXISTE")), 0.0);
    QCOMPARE(ParametroProducao(1, QStringLiteral("PECAS_MAXIMA_GANCHEIRA")), 10.0);
}

// The three tares are those of the hook, the swing bar and the rod, in the sequence in which
// tarasProduto() lists them.
void TstEstacaoDados::tarasProduto_data()
{
    QTest::addColumn<QString>("codigo");
    QTest::addColumn<bool>("encontrado");
    QTest::addColumn<QStringList>("taras");
    QTest::addColumn<bool>("recipiente");
    QTest::newRow("recipient product") << " 7004 " << true << QStringList{"1.500", "0.250", "0.250"} << true;
    // A known product without tares and an unknown code give the same zeros; only the found flag
    // tells them apart. A code of blanks counts as unknown.
    QTest::newRow("no tares") << "7001" << true << QStringList{"0.000", "0.000", "0.000"} << false;
    QTest::newRow("unknown") << "9999" << false << QStringList{"0.000", "0.000", "0.000"} << false;
    QTest::newRow("empty") << "  " << false << QStringList{"0.000", "0.000", "0.000"} << false;
}

void TstEstacaoDados::tarasProduto()
{
    QFETCH(QString, codigo);
    QFETCH(bool, encontrado);
    QFETCH(QStringList, taras);
    QFETCH(bool, recipiente);
    const TarasProduto lidas = LeTarasProduto(codigo);
    QCOMPARE(lidas.encontrado, encontrado);
    QCOMPARE((QStringList{lidas.taraGancheira.texto(3), lidas.taraBalancim.texto(3), lidas.taraVara.texto(3)}), taras);
    QCOMPARE(lidas.utilizaRecipienteIndustrial, recipiente);
}

// Weighings of product 7004 on line 7001 (order 7001): rows are "days ago, recipient, rods",
// recipient 0 for none, inserted in order (the last is the newest).
void TstEstacaoDados::sugereRecipiente_data()
{
    // An expected recipient of 0 stands for no suggestion at all; the rods are then not compared.
    QTest::addColumn<QList<QList<int>>>("pesagens");
    QTest::addColumn<QString>("produto");
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("recipiente");
    QTest::addColumn<int>("varas");
    QTest::newRow("newest of today wins") << QList<QList<int>>{{0, 7001, 2}, {0, 7002, 3}} << "7004" << 7001 << 7002 << 3;
    // The row of yesterday is inserted second and so has the higher id, 7901 against 7900. It must
    // still lose, which shows that the day is checked before the newest is chosen.
    QTest::newRow("yesterday's ignored") << QList<QList<int>>{{0, 7001, 2}, {1, 7002, 4}} << "7004" << 7001 << 7001 << 2;
    QTest::newRow("only yesterday: none") << QList<QList<int>>{{1, 7002, 4}} << "7004" << 7001 << 0 << 0;
    // The newest weighing decides even when it has no recipient: the search does not go back to
    // the earlier one that used 7001.
    QTest::newRow("newest without recipient: none") << QList<QList<int>>{{0, 7001, 2}, {0, 0, 0}} << "7004" << 7001 << 0 << 0;
    QTest::newRow("another line: none") << QList<QList<int>>{{0, 7001, 2}} << "7004" << 7002 << 0 << 0;
    QTest::newRow("another product: none") << QList<QList<int>>{{0, 7001, 2}} << "7001" << 7001 << 0 << 0;
    QTest::newRow("trimmed code") << QList<QList<int>>{{0, 7001, 5}} << " 7004 " << 7001 << 7001 << 5;
}

void TstEstacaoDados::sugereRecipiente()
{
    QFETCH(QList<QList<int>>, pesagens);
    QFETCH(QString, produto);
    QFETCH(int, linha);
    QFETCH(int, recipiente);
    QFETCH(int, varas);
    // The ids start at 7900 to keep the inserted rows apart from the fixture's; the delete below
    // relies on that limit to remove these rows and no others.
    int id = 7900;
    for (const QList<int> &p : pesagens)
        m_banco->executa(QStringLiteral("insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao,"
                                        " data_movimento, peso, sequencial_produto, id_recipiente_industrial, qtde_vara)"
                                        " values (%1, 7001, localtimestamp(0) - interval '%2 day', 10, 7004, %3, %4)")
                             .arg(id++)
                             .arg(p.at(0))
                             .arg(p.at(1) ? QString::number(p.at(1)) : QStringLiteral("null"))
                             .arg(p.at(2)));
    const std::optional<RecipienteSugerido> sugerido = SugereRecipiente(produto, linha);
    // Runs before the comparisons: rows left behind by a failure would be taken for today's
    // weighings in the next data row and change its suggestion.
    m_banco->executa(QStringLiteral("delete from varno_pec.pesagem_desossa where id_pesagem_desossa >= 7900"));
    QCOMPARE(sugerido.has_value(), recipiente != 0);
    // The optional may be read only when it holds a suggestion. Rows that expect none have already
    // been checked by the line above.
    if (sugerido) {
        QCOMPARE(sugerido->idRecipienteIndustrial.toInt(), recipiente);
        QCOMPARE(sugerido->varas, varas);
    }
}

// Columns: data_abate ph tempo_maturacao classificado imprime data_abate_op layout ativo
// qtde_tempo modelo cronologia mes_min mes_max min_ph_mat max_ph_mat min_ph max_ph exportacao.
void TstEstacaoDados::verificaDestino_data()
{
    // The expected text holds eighteen values in the sequence listed above, with "-" for a null
    // layout.
    QTest::addColumn<int>("ordem");
    QTest::addColumn<QString>("esperado");
    // European Union and Chile by sales orders, the domestic market for the item without one:
    // the largest minimum and the smallest maximum of the destinations that require them.
    QTest::newRow("export and domestic") << 7001
                                         << "1 1 1 1 1 2030-06-13 7 1 48 3 1 6 24 5.40 5.90 5.60 5.80 1";
    // Without an export destination the limits fall back to values that restrict nothing: minimums
    // of 0, maximums of 99, and the date 1900-01-01.
    QTest::newRow("domestic only") << 7006 << "0 0 0 0 0 1900-01-01 - 0 0 1 0 0 99 0.00 99.00 0.00 99.00 0";
    // An order without items still yields one row of defaults. It differs from the domestic order
    // above in one value, the traceability model, which is 0 here and 1 there.
    QTest::newRow("no items") << 7005 << "0 0 0 0 0 1900-01-01 - 0 0 0 0 0 99 0.00 99.00 0.00 99.00 0";
}

void TstEstacaoDados::verificaDestino()
{
    QFETCH(int, ordem);
    QFETCH(QString, esperado);
    TQuery query;
    query.SQL = SqlVerificaDestino();
    query.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem);
    query.open();
    // The requirements of all destinations are merged into a single row, so the caller never has
    // to combine several.
    QCOMPARE(query.recordCount(), 1);
    QStringList valores;
    // Appends to valores on each call, so the sequence of the calls below is the sequence of the
    // expected text. A null number reads as 0 here.
    const auto inteiro = [&](const char *nome) {
        valores << QString::number(query.fieldValue(QString::fromLatin1(nome)).toInt());
    };
    // Goes through text and double to a fixed two decimals, so 5.4 and 5.40 give the same "5.40"
    // whatever scale the column has.
    const auto decimal = [&](const char *nome) {
        valores << QString::number(query.fieldValue(QString::fromLatin1(nome)).toString().toDouble(), 'f', 2);
    };
    for (const char *nome : {"DATA_ABATE", "PH", "TEMPO_MATURACAO", "CLASSIFICADO_ABATE", "IMPRIME_ETIQUETA"})
        inteiro(nome);
    valores << query.fieldValue(QStringLiteral("DATA_ABATE_OP")).toDate().toString(Qt::ISODate);
    // Kept apart from the integers because a null must remain visible: toInt() would show it as 0,
    // the same as a layout numbered 0.
    const QVariant layout = query.fieldValue(QStringLiteral("LAYOUT"));
    valores << (layout.isNull() ? QStringLiteral("-") : layout.toString());
    // These names have to match the statement's columns letter by letter, including the spelling
    // of MES_MININO_CRONOLOGIA.
    for (const char *nome : {"ATIVO", "QTDE_TEMPO_MATURACAO", "MODELO_RASTREABILIDADE", "EXIGENCIA_CRONOLOGIA",
                             "MES_MININO_CRONOLOGIA", "MES_MAXIMO_CRONOLOGIA"})
        inteiro(nome);
    for (const char *nome : {"MINIMO_PH_MATURADO", "MAXIMO_PH_MATURADO", "MINIMO_PH", "MAXIMO_PH"})
        decimal(nome);
    inteiro("ORDEM_EXPORTACAO");
    QCOMPARE(valores.join(u' '), esperado);
}

// The tares come as trolley, hook, recipient and swing bar. First row: 3.3 + 1.5 + 0 + 0.25 =
// 5.05, so 20 kg gross leaves 14.950, and the tare is shown with a minus sign as -5.050.
void TstEstacaoDados::tarasEstacao_data()
{
    QTest::addColumn<QStringList>("taras");
    QTest::addColumn<QString>("bruto");
    QTest::addColumn<QString>("liquido");
    QTest::addColumn<QString>("texto");
    QTest::newRow("trolley, hook and swing bar") << QStringList{"3.3", "1.5", "0", "0.25"} << "20" << "14.950" << "-5.050";
    // A recipient of 12 kg with 3 rods of 0.25 kg replaces the trolley and hook tares.
    QTest::newRow("recipient") << QStringList{"0", "0", "12.75", "0"} << "30.5" << "17.750" << "-12.750";
    // The minus sign is part of the text even for a tare of zero.
    QTest::newRow("no tare") << QStringList{"0", "0", "0", "0"} << "7.125" << "7.125" << "-0.000";
    // The net weight may become negative: 0 - 3.3 is returned as -3.300 and not held at zero.
    QTest::newRow("tare above the gross weight") << QStringList{"3.3", "0", "0", "0"} << "0" << "-3.300" << "-3.300";
}

void TstEstacaoDados::tarasEstacao()
{
    QFETCH(QStringList, taras);
    QFETCH(QString, bruto);
    QFETCH(QString, liquido);
    QFETCH(QString, texto);
    TarasEstacao estacao;
    // Peso::deTexto() returns a value that may be absent, and it is read here without a check, so
    // each weight in the data rows must be a valid number.
    estacao.carretilha = *Peso::deTexto(taras.at(0));
    estacao.gancheira = *Peso::deTexto(taras.at(1));
    estacao.recipiente = *Peso::deTexto(taras.at(2));
    estacao.balancim = *Peso::deTexto(taras.at(3));
    // The net weight and the total are computed from the same four members, with no database
    // involved, so this test depends on the data rows alone.
    QCOMPARE(estacao.liquido(*Peso::deTexto(bruto)).texto(3), liquido);
    QCOMPARE(TextoTara(estacao.total()), texto);
}

// Generates the main() that creates the application object and runs the slots. The moc file has to
// be included after the class because a Q_OBJECT class declared in a .cpp has no header from which
// its meta-object code could be built.
QTEST_MAIN(TstEstacaoDados)
#include "tst_estacaodados.moc"
