// Pallets and grouped lots weighed or fed at once, on a real plant database: the shares of a
// weighed pallet, the choice of a grouped lot's boxes, the registration whole or not at all, the
// merge of a group with its stock ledger, an export receiving's boxes leaving the sales-order
// items they were reserved for, and each box used once from two connections.
#include "support/bancoteste.h"
#include "support/estacaoteste.h"

#include "production/station/pallets/registropallet.h"
#include "session/consulta.h"
#include "session/erros.h"

#include <QFile>
#include <QTest>

#include <chrono>

// Checks the station's registration calls by running them as the operator and then reading the
// tables they leave behind. The plant script is loaded again before each test, so the fixed ids
// and weights in the expectations hold whatever ran before. The calls run on operator connections
// named p1 and p2, while m_banco prepares the data and reads the outcome. The private helpers fold
// rows into one line of text, such as 3511=10.167, so one comparison covers the number of rows,
// their keys and their weights. The metatype declarations let lists of weights and ids travel
// through the data tables.
Q_DECLARE_METATYPE(QList<Peso>)
Q_DECLARE_METATYPE(QList<qint64>)

namespace {

// The parse result is dereferenced without a check, so the text has to be a valid weight. It is
// meant for literals written in the tests.
Peso kg(const char *texto)
{
    return *Peso::deTexto(QString::fromLatin1(texto));
}

// Turns a row's texts into weights in the order given. The order matters, since shares and choices
// are compared position by position.
QList<Peso> pesos(const QStringList &textos)
{
    QList<Peso> r;
    for (const QString &t : textos)
        r << *Peso::deTexto(t);
    return r;
}

// The order number 1502 is the one pesagens() and the counting queries filter by. A test that
// weighs into another order has to expect an empty pesagens().
RegistroPallet registro()
{
    RegistroPallet r;
    r.idOrdemProducao = 1502;
    r.formaEntrada = QStringLiteral("A");
    r.nomeTerminal = QStringLiteral("ESTACAO-TESTE");
    return r;
}

// Numbers the boxes from 101 by position, so the ids in an expected list tell which boxes were
// taken: 101 is the first, 103 the third. No database row stands behind them.
QList<CaixaAgrupada> grupo(const QList<Peso> &caixas)
{
    QList<CaixaAgrupada> r;
    for (qsizetype i = 0; i < caixas.size(); ++i) {
        CaixaAgrupada c;
        c.idLoteEntrada = 101 + i;
        c.peso = caixas[i];
        r << c;
    }
    return r;
}

} // namespace

// QObject comes first among the bases because moc requires it. EstacaoTeste is inherited privately
// and supplies m_banco and the set-up and closing of the station.
class TstPalletRegistro : public QObject, private EstacaoTeste {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared and pairs each test with the slot of
    // the same name ending in _data. Helpers belong in the plain private section below, or they
    // would be run as tests.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void rateio_data();
    void rateio();
    void escolhaAgrupada_data();
    void escolhaAgrupada();
    void palletPesadoRegistrado();
    void cotaForaDosLimites_data();
    void cotaForaDosLimites();
    void todoOuNada();
    void caixasDoPallet();
    void palletCaixaPorCaixa();
    void loteAgrupado_data();
    void loteAgrupado();
    void agrupadoRecusadoNaoMuda_data();
    void agrupadoRecusadoNaoMuda();
    void recepcaoExportacao_data();
    void recepcaoExportacao();
    void duasConexoesPallet();
    void duasConexoesMescla_data();
    void duasConexoesMescla();

private:
    // The name has to be p1 or p2, as cleanup() closes just these two.
    QSqlDatabase operador(const QString &nome) const { return m_banco->conectaOperador(nome); }
    QString texto(const QString &sql) const { return m_banco->valor(sql).toString(); }
    // The stock of a product: its ledger's entries less its exits.
    QString estoque(int produto) const
    {
        // Counts the whole ledger, consumed boxes included. A merge that writes exits of 27 kg and
        // entries of 20.5 and 6.5 kg therefore leaves this figure unchanged.
        return texto(QStringLiteral("select coalesce(sum(case operacao when 'E' then peso else -peso end), 0)"
                                    "  from varno_ven.conta_corrente_produto where sequencial_produto = %1")
                         .arg(produto));
    }
    // What is still in stock of a product: the ledger of its units not consumed.
    QString emEstoque(int produto) const
    {
        // Sums the entries alone and drops units with cancelado set. Consuming a box lowers this
        // figure even though estoque() stays the same, which is why the tests compare both.
        return texto(QStringLiteral("select coalesce(sum(c.peso), 0) from varno_ven.conta_corrente_produto c"
                                    "  join varno_pcp.lote_entrada l on l.id_lote_entrada = c.id_lote_entrada"
                                    " where c.sequencial_produto = %1 and c.operacao = 'E' and l.cancelado = 0")
                         .arg(produto));
    }
    // Gives one id=weight pair per weighing, in order of box id, and an empty text when nothing
    // was weighed.
    QString pesagens() const
    {
        return texto(QStringLiteral("select coalesce(string_agg(id_lote_entrada || '=' || peso, ' ' order by id_lote_entrada), '')"
                                    "  from varno_pec.pesagem_desossa where id_ordem_producao = 1502"));
    }
    // A pallet counts as dismantled once data_desmontagem is filled.
    bool desmontado(int pallet) const
    {
        return m_banco->valor(QStringLiteral("select data_desmontagem is not null from varno_pcp.pallet where id_pallet = %1")
                                  .arg(pallet))
            .toBool();
    }
    // The sales-order items of the export receiving's boxes: quantity and weight attached.
    QString pedidos() const
    {
        // Reads as item:quantity/weight, so 3501:7.000/13.000 is item 3501 with 7 attached units
        // weighing 13 kg.
        return texto(QStringLiteral("select string_agg(id_item_pedido || ':' || quantidade_atendida || '/' || peso_atendido, ' '"
                                    "                  order by id_item_pedido)"
                                    "  from varno_ven.item_pedido where id_item_pedido in (3501, 3502)"));
    }
    // The reservations left: box for item.
    QString reservas() const
    {
        return texto(QStringLiteral("select coalesce(string_agg(id_lote_entrada || '>' || id_item_pedido, ' '"
                                    "                           order by id_lote_entrada), '')"
                                    "  from varno_ven.item_pedido_lote where id_item_pedido in (3501, 3502)"));
    }
    // The pallet script, read once from disk and executed again by init() before every test and
    // every data row.
    QString planta;
};

void TstPalletRegistro::initTestCase()
{
    // A failed check inside the helper only leaves the helper, so the failure has to be asked for
    // before going on with a station that is not ready.
    preparaEstacao(QStringLiteral(PLANTA_CARCACA_SQL));
    if (QTest::currentTestFailed())
        return;
    QFile extra(QStringLiteral(PLANTA_PALLET_SQL));
    QVERIFY(extra.open(QIODevice::ReadOnly));
    planta = QString::fromUtf8(extra.readAll());
}

void TstPalletRegistro::init()
{
    // Every test starts from the plant as loaded.
    m_banco->executa(planta);
}

// Runs after a failed test too, so the next one can open the same names again. Tests that opened
// only p1 also pass through the closing of p2.
void TstPalletRegistro::cleanup()
{
    // The connections of a test end with it.
    BancoTeste::fecha(QStringLiteral("p1"));
    BancoTeste::fecha(QStringLiteral("p2"));
}

void TstPalletRegistro::cleanupTestCase()
{
    encerraEstacao();
}

// The expected shares follow the boxes' weights, rounded to the gram, with the last box taking
// what is left so that the sum is the weighed figure.
void TstPalletRegistro::rateio_data()
{
    QTest::addColumn<QList<Peso>>("caixas");
    QTest::addColumn<Peso>("pesado");
    QTest::addColumn<QList<Peso>>("cotas");
    // 61 x 10 / 60 is 10.1667 and 61 x 20 / 60 is 20.3333. Rounded they make 30.500, which leaves
    // 30.500 for the third box.
    QTest::newRow("10/20/30 at 61") << pesos({"10", "20", "30"}) << kg("61") << pesos({"10.167", "20.333", "30.500"});
    // Half of 0.003 is 0.0015, a tie that goes to the even 0.002, so the last box gets 0.001. In
    // the next row half of 0.005 is 0.0025, which goes down to 0.002 and leaves 0.003.
    QTest::newRow("half gram to the even gram, up") << pesos({"1", "1"}) << kg("0.003") << pesos({"0.002", "0.001"});
    QTest::newRow("half gram to the even gram, down") << pesos({"1", "1"}) << kg("0.005") << pesos({"0.002", "0.003"});
    QTest::newRow("three equal boxes") << pesos({"5", "5", "5"}) << kg("10") << pesos({"3.333", "3.333", "3.334"});
    // With a total of zero there is no proportion to follow, and the weight is shared equally
    // instead of dividing by zero.
    QTest::newRow("boxes of no weight") << pesos({"0", "0"}) << kg("1") << pesos({"0.500", "0.500"});
    QTest::newRow("one box") << pesos({"7.5"}) << kg("8.123") << pesos({"8.123"});
    // 99.999 x 33.333 / 100 is 33.33267, rounded to 33.333 for the first two. The last box gets
    // 33.333 although its own weight was 33.334, because it takes the remainder.
    QTest::newRow("large pallet") << pesos({"33.333", "33.333", "33.334"}) << kg("99.999")
                                  << pesos({"33.333", "33.333", "33.333"});
    QTest::newRow("uneven boxes") << pesos({"1", "2", "4"}) << kg("7.007") << pesos({"1.001", "2.002", "4.004"});
    // Each share would be 0.00033 and rounds to zero, so the whole gram falls to the last box.
    QTest::newRow("a third of a gram each") << pesos({"1", "1", "1"}) << kg("0.001") << pesos({"0", "0", "0.001"});
}

void TstPalletRegistro::rateio()
{
    QFETCH(QList<Peso>, caixas);
    QFETCH(Peso, pesado);
    QFETCH(QList<Peso>, cotas);
    const QList<Peso> r = RateiaPeso(caixas, pesado);
    QCOMPARE(r, cotas);
    // The sum is checked on its own, exactly and without tolerance: no gram may appear or vanish
    // in the rounding.
    Peso soma;
    for (const Peso &p : r)
        soma += p;
    QCOMPARE(soma, pesado);
}

void TstPalletRegistro::escolhaAgrupada_data()
{
    QTest::addColumn<Peso>("pesado");
    QTest::addColumn<int>("recusa");
    // The position, counted from zero, of a box used as it is, or -1 when none is. A row expects
    // either a position here or ids in mescladas, and a refusal has neither.
    QTest::addColumn<int>("inteira");
    QTest::addColumn<QList<qint64>>("mescladas");
    using R = EscolhaAgrupada::Recusa;
    // An exact match wins over the order of the boxes. Taken in order, 12 and 15 would have been
    // merged, yet the second box alone weighs 15.
    QTest::newRow("15: the 15 kg box whole") << kg("15") << int(R::Nenhuma) << 1 << QList<qint64>{};
    // 12 is less than 20.5, and 12 + 15 = 27 covers it, so the third box is not touched.
    QTest::newRow("20.5: 12 and 15 merged") << kg("20.5") << int(R::Nenhuma) << -1 << QList<qint64>{101, 102};
    QTest::newRow("12.001: 12 and 15 merged") << kg("12.001") << int(R::Nenhuma) << -1 << QList<qint64>{101, 102};
    // The first box of 12 already covers 11, so it alone is listed; it has to be split because the
    // weights differ.
    QTest::newRow("11: the first box split") << kg("11") << int(R::Nenhuma) << -1 << QList<qint64>{101};
    QTest::newRow("46: all merged") << kg("46") << int(R::Nenhuma) << -1 << QList<qint64>{101, 102, 103};
    // The group holds 12 + 15 + 20 = 47, so one gram more is refused and no box is chosen.
    QTest::newRow("above the total") << kg("47.001") << int(R::AcimaDoTotal) << -1 << QList<qint64>{};
    QTest::newRow("zero") << kg("0") << int(R::PesoNaoPositivo) << -1 << QList<qint64>{};
    QTest::newRow("negative") << kg("-1") << int(R::PesoNaoPositivo) << -1 << QList<qint64>{};
}

void TstPalletRegistro::escolhaAgrupada()
{
    QFETCH(Peso, pesado);
    QFETCH(int, recusa);
    QFETCH(int, inteira);
    QFETCH(QList<qint64>, mescladas);
    const EscolhaAgrupada e = EscolheCaixasAgrupadas(grupo(pesos({"12", "15", "20"})), pesado);
    QCOMPARE(int(e.recusa), recusa);
    QCOMPARE(e.inteira, inteira);
    QCOMPARE(e.mescladas, mescladas);
}

void TstPalletRegistro::palletPesadoRegistrado()
{
    QSqlDatabase b = operador(QStringLiteral("p1"));
    // The boxes are read first and handed over later, as at the station, where the scale is read
    // in between. The registration has to find them still unused.
    const QList<CaixaPallet> caixas = CaixasDoPallet(b, 3501, 3501);
    QCOMPARE(caixas.size(), 3);
    int perguntas = 0;
    // The callback is asked about a box's share and its answer decides whether the weighing goes
    // on. Counting the calls shows it is asked once for each of the three boxes.
    const ResultadoPallet r = RegistraPalletTendal(b, registro(), caixas, kg("61"), [&](const CotaPallet &) {
        ++perguntas;
        return true;
    });
    QCOMPARE(int(r.situacao), int(ResultadoPallet::Situacao::Registrado));
    QCOMPARE(perguntas, 3);
    QCOMPARE(r.registradas.size(), 3);
    QCOMPARE(pesagens(), QStringLiteral("3511=10.167 3512=20.333 3513=30.500"));
    // No ordering is needed in this aggregate, because all three flags are expected to be 1.
    QCOMPARE(texto(QStringLiteral("select string_agg(cancelado::text, '') from varno_pcp.lote_entrada"
                                  " where id_lote_entrada between 3511 and 3513")),
             QStringLiteral("111"));
    QVERIFY(desmontado(3501));
    // The caller opened no transaction, so none may be left open on the connection after the call.
    QVERIFY(!emTransacao(b));
}

void TstPalletRegistro::cotaForaDosLimites_data()
{
    QTest::addColumn<bool>("liberada");
    QTest::addColumn<QString>("registradas");
    // The data differ only in the answer given for box 3512; the log row is expected in both
    // cases.
    QTest::newRow("released by the supervisor: registered")
        << true << QStringLiteral("3511=10.167 3512=20.333 3513=30.500");
    QTest::newRow("refused: the whole pallet left") << false << QString();
}

void TstPalletRegistro::cotaForaDosLimites()
{
    // The second share is outside the limits: the warning is asked, and its log row stays
    // whatever the answer; a release registers the box like any other.
    QFETCH(bool, liberada);
    QFETCH(QString, registradas);
    QSqlDatabase b = operador(QStringLiteral("p1"));
    const QList<CaixaPallet> caixas = CaixasDoPallet(b, 3501, 3501);
    const ResultadoPallet r = RegistraPalletTendal(b, registro(), caixas, kg("61"), [&](const CotaPallet &c) {
        if (c.caixa.idLoteEntrada != 3512)
            return true;
        // The row is written on the connection that registers the pallet. It would be lost if a
        // refusal rolled back work that included the question.
        Consulta log(b, QStringLiteral("insert into varno_pec.pesagem_desossa_log (id_pesagem_desossa_log,"
                                       " id_pesagem_desossa, data, descricao, liberacao, id_ordem_producao)"
                                       " values (3501, 0, localtimestamp(0), 'PESO INVÁLIDO - ', :liberacao, 1502)"));
        log.bind(QStringLiteral("liberacao"), liberada ? 1 : 0);
        log.executa();
        return liberada;
    });
    QCOMPARE(r.situacao == ResultadoPallet::Situacao::Registrado, liberada);
    QCOMPARE(pesagens(), registradas);
    // One refused share holds back all three boxes, so the pallet is dismantled only when the
    // release was given.
    QCOMPARE(desmontado(3501), liberada);
    QCOMPARE(texto(QStringLiteral("select count(*) from varno_pec.pesagem_desossa_log where id_ordem_producao = 1502")),
             QStringLiteral("1"));
}

void TstPalletRegistro::todoOuNada()
{
    // The middle box is consumed elsewhere between the read and the weighing: nothing of the
    // pallet is registered, the pallet stays whole, the station's own transaction stays usable.
    QSqlDatabase b = operador(QStringLiteral("p1"));
    const QList<CaixaPallet> caixas = CaixasDoPallet(b, 3501, 3501);
    // The update comes after the boxes were read, so the list in hand still holds box 3512 as
    // unused.
    m_banco->executa(QStringLiteral("update varno_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = 3512"));
    // The caller's own transaction is opened before the call, so that a failure can be seen to
    // undo the call's work without ending what the station had begun.
    QVERIFY(b.transaction());
    QVERIFY_THROWS_EXCEPTION(PalletJaUsado,
                             RegistraPalletTendal(b, registro(), caixas, kg("61"), [](const CotaPallet &) { return true; }));
    QVERIFY(emTransacao(b));
    // PostgreSQL rejects further queries in a transaction that has failed. This select therefore
    // also shows that the failure was undone inside the transaction, and that no share was left in
    // it.
    QCOMPARE(Consulta::valorUnico(b, QStringLiteral("select count(*) from varno_pec.pesagem_desossa"
                                                    " where id_ordem_producao = 1502")).toInt(),
             0);
    QVERIFY(b.commit());
    QCOMPARE(pesagens(), QString());
    QVERIFY(!desmontado(3501));
    // Ordered by box, as the position counts here: only the middle one, consumed before the call,
    // is marked.
    QCOMPARE(texto(QStringLiteral("select string_agg(cancelado::text, '' order by id_lote_entrada) from varno_pcp.lote_entrada"
                                  " where id_lote_entrada between 3511 and 3513")),
             QStringLiteral("010"));
}

void TstPalletRegistro::caixasDoPallet()
{
    m_banco->executa(QStringLiteral("update varno.config_varno set utiliza_rendimento = '1'"));
    QSqlDatabase b = operador(QStringLiteral("p1"));
    // Pallet 3502 mixes products, two of its three boxes being of product 3505.
    const QList<CaixaPallet> misto = CaixasDoPallet(b, 3502, 3501);
    QCOMPARE(misto.size(), 3);
    QCOMPARE(misto.constFirst().pesoTotal, kg("36"));
    // Two boxes of the same foreign product: named once.
    QCOMPARE(ProdutosForaDaFamilia(misto), QStringLiteral("3505"));
    // Without yield control every product belongs.
    m_banco->executa(QStringLiteral("update varno.config_varno set utiliza_rendimento = '0'"));
    QCOMPARE(ProdutosForaDaFamilia(CaixasDoPallet(b, 3502, 3501)), QString());
    // A dismantled pallet has no boxes left.
    m_banco->executa(QStringLiteral("select varno_pcp.pkg_pallet__desmontar_pallet(3501, 1)"));
    QVERIFY(CaixasDoPallet(b, 3501, 3501).isEmpty());
}

void TstPalletRegistro::palletCaixaPorCaixa()
{
    // Fed box by box: each box by its own weight, the pallet dismantled, in one statement; the
    // same pallet fed again is refused.
    QSqlDatabase b = operador(QStringLiteral("p1"));
    RegistroPallet r = registro();
    r.formaEntrada = QStringLiteral("L");
    QCOMPARE(IncluiRegistrosPallet(b, r, 3501).size(), 3);
    QCOMPARE(pesagens(), QStringLiteral("3511=10.000 3512=20.000 3513=30.000"));
    QVERIFY(desmontado(3501));
    // The refusal is followed by a count of weighings, since a partial second registration would
    // show up as more than three rows.
    QVERIFY_THROWS_EXCEPTION(PalletJaUsado, IncluiRegistrosPallet(b, r, 3501));
    QCOMPARE(texto(QStringLiteral("select count(*) from varno_pec.pesagem_desossa where id_ordem_producao = 1502")),
             QStringLiteral("3"));
}

// Each row gives a group by kind, key and product. An empty novas means that no box was merged,
// because one of them had just the weighed figure.
void TstPalletRegistro::loteAgrupado_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<int>("chave");
    QTest::addColumn<int>("produto");
    QTest::addColumn<Peso>("pesado");
    QTest::addColumn<QString>("novas");     // the boxes the merge made
    QTest::addColumn<QString>("restante");  // what is left in stock after the weighing
    QTest::addColumn<bool>("palletDesmontado");
    // The group holds 47 kg and one of its boxes weighs 15, which goes out whole and leaves 32.
    // Nothing was merged, and pallet 3503 stays as it is.
    QTest::newRow("OP at 15: the 15 kg box whole") << "OP" << 1501 << 3503 << kg("15") << QString() << "32.000" << false;
    // The two boxes of 12 and 15 become 20.5 and 6.5. The first is weighed, and 6.5 + 20 = 26.5
    // stays in stock.
    QTest::newRow("OP at 20.5: merged into 20.5 and 6.5")
        << "OP" << 1501 << 3503 << kg("20.5") << "20.500 6.500" << "26.500" << true;
    // A weight of 46 needs all three boxes, which make 47, and the box left over holds 1 kg.
    QTest::newRow("OP at 47: every box merged") << "OP" << 1501 << 3503 << kg("46") << "46.000 1.000" << "1.000" << true;
    QTest::newRow("RP at 10: merged into 10 and 7") << "RP" << 3504 << 3504 << kg("10") << "10.000 7.000" << "7.000"
                                                    << false;
}

void TstPalletRegistro::loteAgrupado()
{
    // The ledger holds the new boxes instead of the merged ones: the merge leaves the product's
    // stock as it was, and the weighing takes exactly what it weighed.
    QFETCH(QString, tipo);
    QFETCH(int, chave);
    QFETCH(int, produto);
    QFETCH(Peso, pesado);
    QFETCH(QString, novas);
    QFETCH(QString, restante);
    QFETCH(bool, palletDesmontado);
    QSqlDatabase b = operador(QStringLiteral("p1"));
    // Taken before anything is registered, as the reference for the balance after the merge.
    const QString antes = estoque(produto);
    const QList<CaixaAgrupada> caixas = LotesAgrupados(b, tipo, chave, QString::number(produto), 0);
    QVERIFY(!caixas.isEmpty());
    const ResultadoLoteAgrupado r = RegistraLoteAgrupado(b, registro(), tipo, caixas, pesado);
    QVERIFY(r.registrada);
    QStringList feitas;
    for (const CaixaNova &n : r.novas)
        feitas << n.peso.texto(3);
    QCOMPARE(feitas.join(u' '), novas);
    QCOMPARE(estoque(produto), antes);
    // This is where the consumed weight shows: 47 less 20.5 is 26.5.
    QCOMPARE(emEstoque(produto), restante);
    QCOMPARE(texto(QStringLiteral("select peso from varno_pec.pesagem_desossa where id_ordem_producao = 1502")),
             pesado.texto(3));
    QCOMPARE(desmontado(3503), palletDesmontado);
    QVERIFY(!r.numeroCaixa.isEmpty());
}

void TstPalletRegistro::agrupadoRecusadoNaoMuda_data()
{
    QTest::addColumn<Peso>("pesado");
    QTest::addColumn<int>("recusa");
    QTest::newRow("zero") << kg("0") << int(EscolhaAgrupada::Recusa::PesoNaoPositivo);
    QTest::newRow("above the total") << kg("47.5") << int(EscolhaAgrupada::Recusa::AcimaDoTotal);
}

void TstPalletRegistro::agrupadoRecusadoNaoMuda()
{
    QFETCH(Peso, pesado);
    QFETCH(int, recusa);
    QSqlDatabase b = operador(QStringLiteral("p1"));
    // A picture of the product's boxes and weights before the attempt. A box added, removed or
    // reweighed would change the text.
    const QString antes = texto(QStringLiteral("select string_agg(id_lote_entrada || ':' || peso, ' ' order by 1)"
                                               "  from varno_pcp.lote_entrada where sequencial_produto = 3503"));
    // The product number is given with leading zeros here and without them in loteAgrupado(). A
    // refusal comes back in the result's escolha, not as an exception.
    const ResultadoLoteAgrupado r =
        RegistraLoteAgrupado(b, registro(), QStringLiteral("OP"), LotesAgrupados(b, QStringLiteral("OP"), 1501,
                                                                                   QStringLiteral("00003503"), 0),
                             pesado);
    QCOMPARE(int(r.escolha.recusa), recusa);
    QVERIFY(!r.registrada);
    QCOMPARE(texto(QStringLiteral("select string_agg(id_lote_entrada || ':' || peso, ' ' order by 1)"
                                  "  from varno_pcp.lote_entrada where sequencial_produto = 3503")),
             antes);
    QCOMPARE(pesagens(), QString());
}

void TstPalletRegistro::recepcaoExportacao_data()
{
    // Export receiving 3506 weighed at 10: its boxes of 8 (item 3501) and 9 kg (item 3502) are
    // merged into 10 and 7 kg, the 5 kg box (item 3501) is left.
    QTest::addColumn<QString>("antes");  // what changes between the read and the weighing
    QTest::addColumn<int>("ordem");
    QTest::addColumn<QString>("erro");
    QTest::addColumn<QString>("aviso"); // what the refusal tells the operator, when it is the merge's own
    QTest::addColumn<QString>("itens");
    QTest::addColumn<QString>("reservadas");
    QTest::addColumn<QString>("restante");
    const QString inteiros = QStringLiteral("3501:7.000/13.000 3502:5.000/9.000");
    const QString todas = QStringLiteral("3561>3501 3562>3502 3563>3501");
    // Box 3561 takes 4 units and 8 kg from item 3501, leaving 3 and 5, and box 3562 empties item
    // 3502. In stock remain the new 7 kg and the untouched 5 kg, 12 in all.
    QTest::newRow("export: the merged boxes leave their items")
        << QString() << 1502 << QString() << QString() << "3501:3.000/5.000 3502:0.000/0.000" << "3563>3501" << "12.000";
    // Changing the kind of receiving after the read makes the reservations binding. P0001 is
    // PostgreSQL's code for an exception raised by a database function.
    QTest::newRow("another receiving: its reserved boxes are not merged")
        << "update varno_ven.recepcao_produto set tipo_recepcao = 'C' where id_recepcao_produto = 3506" << 1502
        << "P0001" << "A caixa 350000003561 está reservada para o item 3501 do pedido de venda 3501" << inteiros
        << todas << "22.000";
    // The 9 kg box is gone from stock by the other use alone, hence 22 - 9 = 13; the refused
    // weighing takes nothing.
    QTest::newRow("a merged box consumed elsewhere: nothing changes")
        << "update varno_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = 3562" << 1502
        << "PalletJaUsado" << QString() << inteiros << todas << "13.000";
    // An order that does not exist makes the weighing break a foreign key, code 23503, when the
    // merge is already written. The merge has to be undone with it.
    QTest::newRow("the weighing fails after the merge: nothing changes")
        << QString() << 999999 << "23503" << QString() << inteiros << todas << "22.000";
}

void TstPalletRegistro::recepcaoExportacao()
{
    // The merge and its weighing are one unit: the reservations and the items' figures go with
    // the merged boxes, or stay as they were when anything of it fails; the ledger balances.
    QFETCH(QString, antes);
    // Only the last row departs from the order registro() would give.
    QFETCH(int, ordem);
    QFETCH(QString, erro);
    QFETCH(QString, aviso);
    QFETCH(QString, itens);
    QFETCH(QString, reservadas);
    QFETCH(QString, restante);
    QSqlDatabase b = operador(QStringLiteral("p1"));
    const QString tipo = QStringLiteral("RP");
    const QString estoqueAntes = estoque(3506);
    const QList<CaixaAgrupada> caixas = LotesAgrupados(b, tipo, 3506, QStringLiteral("3506"), 0);
    QCOMPARE(caixas.size(), 3);
    if (!antes.isEmpty())
        m_banco->executa(antes);
    RegistroPallet r = registro();
    r.idOrdemProducao = ordem;
    QString falha;
    // The outcome becomes a text, empty on success, so that the success and the three failures
    // share the checks below.
    try {
        const ResultadoLoteAgrupado feito = RegistraLoteAgrupado(b, r, tipo, caixas, kg("10"));
        QCOMPARE(feito.novas.size(), 2);
        QCOMPARE(feito.novas.constLast().peso, kg("7"));
    } catch (const PalletJaUsado &) {
        falha = QStringLiteral("PalletJaUsado");
    } catch (const ErroBanco &e) {
        falha = e.codigo();
        if (!aviso.isEmpty())
            QVERIFY2(e.mensagem().contains(aviso), qPrintable(e.mensagem()));
    }
    QCOMPARE(falha, erro);
    QVERIFY(!emTransacao(b));
    QCOMPARE(pedidos(), itens);
    QCOMPARE(reservas(), reservadas);
    QCOMPARE(estoque(3506), estoqueAntes);
    QCOMPARE(emEstoque(3506), restante);
    // Boxes made by the merge are numbered above 3599, beyond those of the plant. The lower of the
    // two is the one weighed at 10 kg; the other is the 7 kg remainder.
    QCOMPARE(pesagens(), erro.isEmpty() ? texto(QStringLiteral("select min(id_lote_entrada) || '=10.000'"
                                                               "  from varno_pcp.lote_entrada where sequencial_produto = 3506"
                                                               "   and id_lote_entrada > 3599"))
                                        : QString());
}

void TstPalletRegistro::duasConexoesPallet()
{
    // Two stations weigh the same pallet: the second waits a bounded time while the first holds
    // it, and once the first commits it is refused; every box is consumed once.
    QSqlDatabase b1 = operador(QStringLiteral("p1"));
    QSqlDatabase b2 = operador(QStringLiteral("p2"));
    const QList<CaixaPallet> caixas1 = CaixasDoPallet(b1, 3501, 3501);
    const QList<CaixaPallet> caixas2 = CaixasDoPallet(b2, 3501, 3501);
    const auto sim = [](const CotaPallet &) { return true; };
    QVERIFY(b1.transaction());
    // Run inside the open transaction of p1, so the pallet stays held until the commit below.
    RegistraPalletTendal(b1, registro(), caixas1, kg("61"), sim);
    const auto inicio = std::chrono::steady_clock::now();
    // The weight is 60 here and 61 on the first connection, so a registration by the wrong station
    // would show in the shares, 10, 20 and 30 instead of 10.167, 20.333 and 30.500.
    QVERIFY_THROWS_EXCEPTION(PalletJaUsado, RegistraPalletTendal(b2, registro(), caixas2, kg("60"), sim));
    QVERIFY(std::chrono::steady_clock::now() - inicio < std::chrono::seconds(8));
    QVERIFY(b1.commit());
    // Nothing is held any more, so this refusal comes from the pallet being used and not from the
    // wait.
    QVERIFY_THROWS_EXCEPTION(PalletJaUsado, RegistraPalletTendal(b2, registro(), caixas2, kg("60"), sim));
    QCOMPARE(pesagens(), QStringLiteral("3511=10.167 3512=20.333 3513=30.500"));
}

void TstPalletRegistro::duasConexoesMescla_data()
{
    QTest::addColumn<QString>("tipo");
    QTest::addColumn<int>("chave");
    QTest::addColumn<int>("produto");
    QTest::addColumn<Peso>("pesado");
    QTest::addColumn<QString>("saldo");
    QTest::addColumn<QString>("restante");
    QTest::addColumn<QString>("itens");
    // The sales-order items belong to the boxes of receiving 3506, so weighing a production
    // order's group leaves them at their first figures.
    QTest::newRow("OP at 20.5") << "OP" << 1501 << 3503 << kg("20.5") << "47.000" << "26.500"
                                << "3501:7.000/13.000 3502:5.000/9.000";
    QTest::newRow("export RP at 10") << "RP" << 3506 << 3506 << kg("10") << "22.000" << "12.000"
                                     << "3501:3.000/5.000 3502:0.000/0.000";
}

void TstPalletRegistro::duasConexoesMescla()
{
    // Two stations weigh the same group: one merge, one weighing, the sales-order items of an
    // export receiving's boxes brought up to date once.
    QFETCH(QString, tipo);
    QFETCH(int, chave);
    QFETCH(int, produto);
    QFETCH(Peso, pesado);
    QFETCH(QString, saldo);
    QFETCH(QString, restante);
    QFETCH(QString, itens);
    QSqlDatabase b1 = operador(QStringLiteral("p1"));
    QSqlDatabase b2 = operador(QStringLiteral("p2"));
    // Both stations read the group before either merges it, so the second holds a list of boxes
    // that the first is about to replace.
    const QList<CaixaAgrupada> caixas1 = LotesAgrupados(b1, tipo, chave, QString::number(produto), 0);
    const QList<CaixaAgrupada> caixas2 = LotesAgrupados(b2, tipo, chave, QString::number(produto), 0);
    QVERIFY(b1.transaction());
    RegistraLoteAgrupado(b1, registro(), tipo, caixas1, pesado);
    QVERIFY_THROWS_EXCEPTION(PalletJaUsado, RegistraLoteAgrupado(b2, registro(), tipo, caixas2, pesado));
    QVERIFY(b1.commit());
    QVERIFY_THROWS_EXCEPTION(PalletJaUsado, RegistraLoteAgrupado(b2, registro(), tipo, caixas2, pesado));
    // Each weighing prints one equals sign, so the count is the number of weighings whatever ids
    // the new boxes received.
    QCOMPARE(pesagens().count(u'='), 1);
    QCOMPARE(estoque(produto), saldo);
    QCOMPARE(emEstoque(produto), restante);
    QCOMPARE(pedidos(), itens);
}

// The moc output is included after it because the class with Q_OBJECT is defined in this source
// and not in a header.
QTEST_MAIN(TstPalletRegistro)
#include "tst_palletregistro.moc"
