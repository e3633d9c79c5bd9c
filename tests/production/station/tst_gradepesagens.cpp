// The station's weighings grid read a page at a time by key: every row and value the same as the
// statement read whole, whatever row is reached first, at several sizes of order and of page, with
// weighings without a number and at production locations; one round trip per page; a weighing
// registered by another station while the grid is being read does not shift it. The count the grid
// and the totals read follows every insert, delete, change and truncation of the weighings, at
// every location and workstation.
#include "support/bancoteste.h"
#include "support/valoresquery.h"

#include "production/station/estacaopesagem.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/tquery.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>

#include <memory>

namespace {

// Both orders are inserted once by initTestCase and stay for the whole run; cleanup removes only
// their weighings. Most cases work on Ordem, while OutraOrdem gives the count a second order that
// a weighing can be moved out of.
constexpr int Ordem = 63301;
constexpr int OutraOrdem = 63302;

// Returns the grid's query prepared but not open, so a caller can set its trip counter or insert
// rows first. A porLeitura of 0 reads the statement whole, which the tests use as the reference. A
// local of 0 takes the weighings of every location, those with none included; 71 or 72 takes only
// that one.
std::unique_ptr<TQuery> grade(int local, int porLeitura)
{
    auto q = std::make_unique<TQuery>();
    PreparaGrade(*q);
    q->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), Ordem);
    q->setParam(QStringLiteral("ID_LOCAL_PRODUCAO"), local);
    q->LinhasPorLeitura = porLeitura;
    return q;
}

// Row positions from 0 to total - 1; a total of 0 gives an empty list, so the empty order goes
// through the same comparisons.
QList<int> emOrdem(int total)
{
    QList<int> l;
    for (int i = 0; i < total; ++i)
        l << i;
    return l;
}

} // namespace

// The cases share one database and one module, and write weighings under fixed ids. They depend on
// cleanup running after each data row: the order of 2017 weighings uses ids up to 6332017, which
// takes in the 6332001 to 6332004 that contagem inserts.
class TstGradePesagens : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void mesmasLinhas_data();
    void mesmasLinhas();
    void outraEstacaoRegistraNoMeio();
    void contagem_data();
    void contagem();

private:
    // n weighings in the order: the first semNumero of them without a number, the others numbered
    // from 1; every third at location 71, every seventh at 72, the others at none.
    void pesagens(int n, int semNumero);
    // The count kept for every order and location against the weighings counted and weighed.
    void contagemConfere();

    std::unique_ptr<BancoTeste> m_banco;
    // Owned through a raw pointer: cleanupTestCase deletes it before closing the "host" connection
    // it adopted, and drops the database last.
    TDataModule_Library *m_modulo = nullptr;
};

void TstGradePesagens::initTestCase()
{
    m_banco = std::make_unique<BancoTeste>();
    QSqlDatabase host = m_banco->conectaOperador(QStringLiteral("host"));
    m_modulo = new TDataModule_Library;
    m_modulo->adotaConexao(host);
    m_banco->executa(QStringLiteral(
        "insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, data, quantidade,"
        "  situacao, codigo_unidade_medida, sequencial_produto)"
        " values (%1, 1, 7001, date '2030-06-14', 10, 'P', 'UN', 7001), (%2, 1, 7001, date '2030-06-14', 10, 'P', 'UN', 7001)")
                         .arg(Ordem)
                         .arg(OutraOrdem));
}

void TstGradePesagens::cleanupTestCase()
{
    delete m_modulo;
    BancoTeste::fecha(QStringLiteral("host"));
    m_banco.reset();
}

void TstGradePesagens::cleanup()
{
    m_banco->executa(QStringLiteral("delete from varno_pec.pesagem_desossa where id_ordem_producao in (%1, %2)")
                         .arg(Ordem)
                         .arg(OutraOrdem));
}

void TstGradePesagens::pesagens(int n, int semNumero)
{
    // With n = 130 and semNumero = 40, weighings 1 to 40 have a null number and 41 to 130 are
    // numbered 1 to 90. The first matching branch picks the location, so weighing 21, a multiple
    // of both 3 and 7, is at 71. Each weight differs by a gram, which tells the rows apart. The
    // space in "g % 3" matters: written "%3" it would be replaced by semNumero. An n of 0 inserts
    // nothing.
    m_banco->executa(QStringLiteral(
        "insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, data_movimento,"
        "  sequencial_produto, forma_entrada, id_local_producao)"
        " select 6330000 + g, %1, case when g > %3 then g - %3 end, 10 + g * 0.001,"
        "        timestamp '2030-06-14 06:00' + g * interval '7 seconds', 7001, 'B',"
        "        case when g % 3 = 0 then 71 when g % 7 = 0 then 72 end"
        "   from generate_series(1, %2) g")
                         .arg(Ordem)
                         .arg(n)
                         .arg(semNumero));
}

void TstGradePesagens::contagemConfere()
{
    // Counts the disagreements, so 0 means agreement. The full join also catches a group present
    // on one side only, as its missing half is null and "is distinct from" treats null as a
    // difference. A null location is counted as 0, a null workstation as '' and a sum of null
    // weights as 0. Count rows left at zero are ignored, since an emptied group has no weighings
    // to join.
    const QVariant faltam = m_banco->valor(QStringLiteral(
        "select count(*) from"
        " (select id_ordem_producao, coalesce(id_local_producao, 0) as id_local_producao,"
        "         coalesce(nome_terminal, '') as nome_terminal, count(*) as quantidade, coalesce(sum(peso), 0) as peso"
        "    from varno_pec.pesagem_desossa group by 1, 2, 3) p"
        " full join (select * from varno_pec.pesagem_desossa_contagem where quantidade <> 0) c"
        "   using (id_ordem_producao, id_local_producao, nome_terminal)"
        " where p.quantidade is distinct from c.quantidade or p.peso is distinct from c.peso"));
    QCOMPARE(faltam.toInt(), 0);
}

void TstGradePesagens::mesmasLinhas_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("semNumero");
    QTest::addColumn<int>("local");
    QTest::addColumn<int>("porLeitura");
    QTest::addColumn<QString>("ordem");
    QTest::newRow("empty order") << 0 << 0 << 0 << 100 << "forward";
    QTest::newRow("one weighing") << 1 << 0 << 0 << 100 << "forward";
    QTest::newRow("one short of a page") << 99 << 0 << 0 << 100 << "backward";
    QTest::newRow("a page exactly") << 100 << 0 << 0 << 100 << "forward";
    QTest::newRow("a page and one") << 101 << 0 << 0 << 100 << "backward";
    // Neither the 40 without a number nor the 90 with one fill whole pages of 7, so some page
    // holds both kinds and the key must carry on across the change.
    QTest::newRow("weighings without a number, across a page") << 130 << 40 << 0 << 7 << "forward";
    QTest::newRow("only weighings without a number") << 30 << 30 << 0 << 4 << "random";
    // Of 400 weighings the 133 multiples of 3 are at location 71, read in six pages of 25, the
    // last with 8 rows. Four of them (3, 6, 9 and 12) have no number.
    QTest::newRow("one location") << 400 << 12 << 71 << 25 << "random";
    QTest::newRow("busy order, read backward") << 2017 << 3 << 0 << 100 << "backward";
    QTest::newRow("busy order, read at random") << 2017 << 0 << 0 << 100 << "random";
    QTest::newRow("one row a page") << 23 << 5 << 0 << 1 << "random";
}

void TstGradePesagens::mesmasLinhas()
{
    QFETCH(int, n);
    QFETCH(int, semNumero);
    QFETCH(int, local);
    QFETCH(int, porLeitura);
    QFETCH(QString, ordem);
    pesagens(n, semNumero);
    const auto inteira = grade(local, 0);
    inteira->open();
    const auto paginada = grade(local, porLeitura);
    // Taken after the reference is open, so that only the paged query's trips are counted: one
    // must bring both the total and the first page.
    const quint64 idas = Consulta::idasAoServidor();
    paginada->open();
    QCOMPARE(Consulta::idasAoServidor() - idas, quint64(1));
    const int total = inteira->recordCount();
    QCOMPARE(paginada->recordCount(), total);
    QCOMPARE(paginada->linhasLidas(), qMin(total, porLeitura));
    QCOMPARE(paginada->fields(), inteira->fields());

    QList<int> linhas = emOrdem(total);
    if (ordem == QLatin1String("backward"))
        std::reverse(linhas.begin(), linhas.end());
    if (ordem == QLatin1String("random")) {
        // Seeded with the row count, so a failing random order comes up again on the next run.
        QRandomGenerator aleatorio(static_cast<quint32>(total));
        std::shuffle(linhas.begin(), linhas.end(), aleatorio);
    }
    const quint64 antes = Consulta::idasAoServidor();
    // The paged query is visited in the order of linhas but compared with the reference read
    // forward, so the values must come back by row position whatever the order of the visits. The
    // counter above starts after the first page: 130 rows at 7 a page take (130 - 1) / 7 = 18
    // further trips. The reference, already read whole, adds none.
    const QList<QVariantList> lidas = ValoresNaOrdem(*paginada, linhas);
    QCOMPARE(lidas, ValoresNaOrdem(*inteira, emOrdem(total)));
    QCOMPARE(paginada->linhasLidas(), total);
    // Read forward, one trip per page after the first.
    if (ordem == QLatin1String("forward") && total > 0)
        QCOMPARE(Consulta::idasAoServidor() - antes, quint64((total - 1) / porLeitura));
}

void TstGradePesagens::outraEstacaoRegistraNoMeio()
{
    // The grid was read with 250 weighings; another station registers five more before the
    // operator scrolls: the rows the grid reads are the 250 it counted, in their places.
    pesagens(250, 0);
    const auto antes = grade(0, 0);
    antes->open();
    const auto paginada = grade(0, 100);
    paginada->open();
    // The new numbers 251 to 255 go to the top of the grid. Pages fetched by position would slip
    // by five: row 100 would show number 155 instead of 150.
    m_banco->executa(QStringLiteral(
        "insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, data_movimento)"
        " select 6331000 + g, %1, 250 + g, 1, timestamp '2030-06-14 09:00' from generate_series(1, 5) g")
                         .arg(Ordem));
    QCOMPARE(paginada->recordCount(), 250);
    // (Every column but the count, which each page reads as it is then.)
    const int contagem = paginada->fields().indexOf(QStringLiteral("LINHAS_GRADE"));
    // Takes the rows by value, so removing the column leaves the caller's lists alone. The index
    // comes from the paged query and is used on both, which relies on the two having the same
    // columns in the same order.
    const auto semContagem = [contagem](QList<QVariantList> linhas) {
        for (QVariantList &l : linhas)
            l.removeAt(contagem);
        return linhas;
    };
    QCOMPARE(semContagem(ValoresNaOrdem(*paginada, emOrdem(250))), semContagem(ValoresNaOrdem(*antes, emOrdem(250))));
    // Only opening again takes a new count; the newest number then comes first and number 1 last.
    paginada->close();
    paginada->open();
    QCOMPARE(paginada->recordCount(), 255);
    QCOMPARE(paginada->fieldValue(QStringLiteral("NUMERO")).toInt(), 255);
    paginada->last();
    QCOMPARE(paginada->fieldValue(QStringLiteral("NUMERO")).toInt(), 1);
}

void TstGradePesagens::contagem_data()
{
    QTest::addColumn<QString>("sql");
    QTest::newRow("weighings registered") << QString();
    QTest::newRow("a weighing deleted") << QStringLiteral("delete from varno_pec.pesagem_desossa where id_pesagem_desossa = 6332001");
    QTest::newRow("a weight changed") << QStringLiteral("update varno_pec.pesagem_desossa set peso = 7.5 where id_pesagem_desossa = 6332002");
    // This weighing starts with a null weight, so the sum changes while the quantity stays at one.
    QTest::newRow("a weight set") << QStringLiteral("update varno_pec.pesagem_desossa set peso = 3 where id_pesagem_desossa = 6332003");
    QTest::newRow("moved to another location")
        << QStringLiteral("update varno_pec.pesagem_desossa set id_local_producao = 72 where id_pesagem_desossa = 6332002");
    // Location 71 becomes null, which the count keeps under 0.
    QTest::newRow("moved to no location")
        << QStringLiteral("update varno_pec.pesagem_desossa set id_local_producao = null where id_pesagem_desossa = 6332002");
    QTest::newRow("weighed at another workstation")
        << QStringLiteral("update varno_pec.pesagem_desossa set nome_terminal = 'C' where id_pesagem_desossa = 6332004");
    // Weighing 6332003 starts in OutraOrdem; contagem puts Ordem in place of %1, so both orders'
    // counts must change.
    QTest::newRow("moved to another order")
        << QStringLiteral("update varno_pec.pesagem_desossa set id_ordem_producao = %1 where id_pesagem_desossa = 6332003");
    QTest::newRow("another column changed")
        << QStringLiteral("update varno_pec.pesagem_desossa set numero = 9, peso = peso where id_pesagem_desossa = 6332003");
    QTest::newRow("every weighing of an order deleted")
        << QStringLiteral("delete from varno_pec.pesagem_desossa where id_ordem_producao = %1");
}

void TstGradePesagens::contagem()
{
    QFETCH(QString, sql);
    contagemConfere();
    // The four rows cover the keys that could be confused: null and 0 as location, a null
    // workstation, a null weight, and workstation B both at 71 and at no location.
    m_banco->executa(QStringLiteral(
        "insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, data_movimento,"
        " id_local_producao, nome_terminal) values (6332001, %1, 1, 12.345, localtimestamp(0), null, 'A'),"
        " (6332002, %1, 2, 1.005, localtimestamp(0), 71, 'B'), (6332003, %2, 3, null, localtimestamp(0), 0, null),"
        " (6332004, %1, 4, 2, localtimestamp(0), null, 'B')")
                         .arg(Ordem)
                         .arg(OutraOrdem));
    // An empty statement leaves only the insert under test. The marker is looked for first because
    // arg() warns when the text has none.
    if (!sql.isEmpty())
        m_banco->executa(sql.contains(QLatin1String("%1")) ? sql.arg(Ordem) : sql);
    contagemConfere();
    // The grid's count agrees with its rows.
    for (int local : {0, 71, 72}) {
        // A page of one row makes each row after the first depend on the key of another. Location
        // 72 is empty except in the case that moves a weighing there.
        const auto inteira = grade(local, 0);
        inteira->open();
        const auto paginada = grade(local, 1);
        paginada->open();
        QCOMPARE(paginada->recordCount(), inteira->recordCount());
        QCOMPARE(ValoresNaOrdem(*paginada, emOrdem(paginada->recordCount())), ValoresNaOrdem(*inteira, emOrdem(inteira->recordCount())));
    }
    // Emptied whole, and put back: the count goes and comes back with the weighings.
    m_banco->executa(QStringLiteral(
        "do $$ declare n bigint; begin"
        "  begin"
        "    truncate varno_pec.pesagem_desossa cascade;"
        "    select count(*) into n from varno_pec.pesagem_desossa_contagem;"
        "    raise exception using errcode = 'DS999', message = n::text;"
        "  exception when sqlstate 'DS999' then"
        "    perform set_config('desossa_teste.contagem', sqlerrm, false);"
        "  end;"
        " end $$"));
    // The exception undoes the truncation, and its message carries the count seen while the table
    // was empty. The handler stores it in a session setting after that rollback, so it survives
    // for this query, which must run on the same connection.
    QCOMPARE(m_banco->valor(QStringLiteral("select current_setting('desossa_teste.contagem')")).toString(),
             QStringLiteral("0"));
    contagemConfere();
}

QTEST_MAIN(TstGradePesagens)
#include "tst_gradepesagens.moc"
