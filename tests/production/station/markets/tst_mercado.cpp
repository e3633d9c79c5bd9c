// The destination-market checks of the weighing station, against a real plant database and a
// real station offscreen: the rules apart (pH in hundredths, sides, box numbers cut from a
// label), the statements (Chile classifications split at ";", pH readings, disqualification
// by side and whole carcass, disqualified slaughter lots) and the whole check as a table over
// the requirements of the order's markets, with each refusal's message and size.
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"
#include "support/estacaoteste.h"

#include "production/station/reading/leituraetiqueta.h"
#include "production/station/markets/mercadodestino.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "session/consulta.h"
#include "session/tquery.h"

#include <QComboBox>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

using Cenario = CenarioEstacao;

// Slaughter record that most tests work on. The number is beyond 32 bits, so it has to stay a
// qint64 wherever it is passed or compared.
const qint64 Carcaca = 1000000001301;
// Label of a quarter of that carcass: reading it leads to lot entry 1301, carcass 13001 and record
// Carcaca, as etiquetaDeCaixa checks.
const QString QuartoA = QStringLiteral("R100000000130111");

// Everything the table's rows change, back as the plant has it.
const QString Restaura = QStringLiteral(
    "update varno_pec.destino_abate set data_abate = 0, ph = 0, tempo_maturacao = 0, classificado_abate = 0,"
    " exigencia_cronologia = 0, mes_minino_cronologia = null, mes_maximo_cronologia = null, minimo_ph = null,"
    " limite_ph = null, minimo_ph_maturado = null, limite_ph_maturado = null, quantidade_tempo = null,"
    " modelo_rastreabilidade = null where id_destino_abate in (1321, 1322);"
    "update varno_pec.parametros set habilitado_ue = 0 where codigo_empresa = 1;"
    "update varno_pcp.ordem_producao set data_abate = null where id_ordem_producao = 1301;"
    "update varno_pcp.tabela_pcp set operacao = null where id_tabela_pcp = 1301;"
    "delete from varno_pcp.item_tabela_pcp where id_item_tabela_pcp <> 1301 and id_tabela_pcp = 1301;"
    "delete from varno_pec.destino_abate_procedencia where id_destino_abate in (1321, 1322);"
    "insert into varno_pec.destino_abate_procedencia values (1321, 1311, 1, 0, null), (1321, 1312, 0, 0, null),"
    " (1322, 1311, 1, 0, null), (1322, 1312, 1, 0, null);"
    "delete from varno_pec.historico_abertura_camara_item where id_historico_abertura_camara = 1301;"
    "insert into varno_pec.historico_abertura_camara_item (id_historico_abertura_camara_item,"
    " id_historico_abertura_camara, id_registro_abate, resultado_classificacao, valor_ph)"
    " values (1301, 1301, 1000000001301, 'EX', 5.80), (1302, 1301, 1000000001301, 'EX', 6.00);"
    "delete from varno_pec.lote_abate_desclassificado;"
    "delete from varno_pec.historico_anomalia;"
    "update varno_pec.historico_abertura_camara set maturacao = 1 where id_historico_abertura_camara = 1301;"
    "delete from varno_pcp.lote_entrada where id_lote_entrada = 1390;"
    "delete from varno_pec.registro_abate where id_registro_abate in (0, 1000000001390);");

} // namespace

// Qt Test pairs each slot with the _data slot of the same name and runs it once per row, so both
// must be renamed together. The tests share one database and change it freely; they stay
// independent because init runs before every row and puts the changed tables back.
class TstMercado : public QObject, private EstacaoTeste {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void ph_data();
    void ph();
    void letraBanda();
    void numeroCaixa_data();
    void numeroCaixa();
    void classificacaoChile_data();
    void classificacaoChile();
    void leiturasPh();
    void desclassificacao_data();
    void desclassificacao();
    void loteDesclassificado();
    void mercado_data();
    void mercado();
    void etiquetaDeCaixa();
    void semChave_data();
    void semChave();
    void habilitadoUE();

private:
    Cenario abre(int ordem);
};

void TstMercado::initTestCase()
{
    preparaEstacao(QStringLiteral(PLANTA_LEITURA_SQL));
    // A check that fails inside preparaEstacao does not stop this function, so without this test
    // the insert below would run on a plant that was not set up.
    if (QTest::currentTestFailed())
        return;
    m_banco->executa(QStringLiteral("insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario) "
                                    "values (131, '%1')")
                         .arg(BancoTeste::operador()));
    ligaPortas();
}

void TstMercado::init()
{
    // Runs before each data row, not just once per test function, so one row's adjustment does not
    // reach the next. The barcode layouts and imprime_empresa are not in Restaura; numeroCaixa and
    // etiquetaDeCaixa write the ones they need.
    m_banco->executa(Restaura);
    m_erros.clear();
}

void TstMercado::cleanup()
{
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
    // Each test holds its station in a local Cenario, which is gone by now, so the global pointer
    // has to be null again.
    QVERIFY(!F_PesagemDesossaDetalhe);
}

void TstMercado::cleanupTestCase()
{
    encerraEstacao();
}

Cenario TstMercado::abre(int ordem)
{
    // Tests whose settings must be in place when the station opens, such as mercado and
    // habilitadoUE, write them to the database before calling this.
    Cenario c = preparaCenario(QStringLiteral("LINHA LEITURA"), ordem);
    c.estacao->show();
    return c;
}

// ---- rules ----

void TstMercado::ph_data()
{
    // Each row gives the value as text, its whole hundredths and the text shown to the operator.
    // "5.80" becomes 580 and is shown as "5.8": trailing zeros are dropped, so messages show 6.00
    // as "6".
    QTest::addColumn<QVariant>("valor");
    QTest::addColumn<int>("centesimos");
    QTest::addColumn<QString>("texto");
    QTest::newRow("two decimals") << QVariant(QStringLiteral("5.80")) << 580 << "5.8";
    QTest::newRow("whole") << QVariant(QStringLiteral("6")) << 600 << "6";
    QTest::newRow("hundredths") << QVariant(QStringLiteral("5.75")) << 575 << "5.75";
    QTest::newRow("one decimal") << QVariant(QStringLiteral("5.9")) << 590 << "5.9";
    QTest::newRow("open maximum") << QVariant(QStringLiteral("99")) << 9900 << "99";
    // Five hundredths must keep the zero after the point: 5 is written "0.05", not "0.5".
    QTest::newRow("below one") << QVariant(QStringLiteral("0.05")) << 5 << "0.05";
    // The sign must cover the fraction as well as the whole part: -1.50 is -150, not -50.
    QTest::newRow("negative") << QVariant(QStringLiteral("-1.50")) << -150 << "-1.5";
    // Null gives 0, the same as a real zero, so a caller that must tell a missing value from zero
    // has to look at the variant itself.
    QTest::newRow("null") << QVariant() << 0 << "0";
}

void TstMercado::ph()
{
    QFETCH(QVariant, valor);
    QFETCH(int, centesimos);
    QFETCH(QString, texto);
    QCOMPARE(PhCentesimos(valor), centesimos);
    // Takes the row's expected number rather than the result of PhCentesimos, so each direction is
    // checked by itself.
    QCOMPARE(TextoPh(centesimos), texto);
}

void TstMercado::letraBanda()
{
    // Only the exact texts "1" and "2" are turned into letters. Everything else comes back
    // unchanged, including "AB" for the whole carcass, the unknown "0" and an empty side, so the
    // function can be applied to a side that is already a letter.
    QCOMPARE(LetraBanda(QStringLiteral("1")), QStringLiteral("A"));
    QCOMPARE(LetraBanda(QStringLiteral("2")), QStringLiteral("B"));
    QCOMPARE(LetraBanda(QStringLiteral("A")), QStringLiteral("A"));
    QCOMPARE(LetraBanda(QStringLiteral("B")), QStringLiteral("B"));
    QCOMPARE(LetraBanda(QStringLiteral("AB")), QStringLiteral("AB"));
    QCOMPARE(LetraBanda(QStringLiteral("0")), QStringLiteral("0"));
    QCOMPARE(LetraBanda(QString()), QString());
}

void TstMercado::numeroCaixa_data()
{
    QTest::addColumn<QString>("etiqueta");
    QTest::addColumn<int>("imprime");
    QTest::addColumn<QString>("caixa");
    // Layout of 14 characters: plant code 1-5, box number 6-14 (9 digits).
    QTest::newRow("box number") << "12345000001308" << 0 << "000001308";
    // The label has 17 characters with its blanks and 14 without them. The layout is chosen by
    // length, so trimming has to come before the choice or no layout would be found.
    QTest::newRow("trimmed first") << "  12345000001308 " << 0 << "000001308";
    // The plant code's length lengthens the cut (to the label's end here).
    QTest::newRow("plant code printed") << "12345000001308" << 1 << "000001308";
    // Layout of 20 characters: box number 3-10, plant code 1-2, the rest free.
    QTest::newRow("plant code lengthens the cut") << "99ABCDEFGHIJKLMNOPQR" << 1 << "ABCDEFGHIJ";
    // Here the cut is the layout's own 8 characters from position 3. In the row above, the 2
    // digits of the plant code are added, so 10 characters are taken from the same position.
    QTest::newRow("without plant code") << "99ABCDEFGHIJKLMNOPQR" << 0 << "ABCDEFGH";
    // Seven characters match neither layout, and the answer is an empty box number rather than the
    // label itself.
    QTest::newRow("no layout for the length") << "1234567" << 0 << "";
    // This label's 16 characters match no layout either, yet it comes back whole, because for a
    // traceability label the label itself is the key. Printing the plant code makes no difference
    // to it.
    QTest::newRow("traceability label") << "R100000000130111" << 1 << "R100000000130111";
}

void TstMercado::numeroCaixa()
{
    QFETCH(QString, etiqueta);
    QFETCH(int, imprime);
    QFETCH(QString, caixa);
    // Replaces all layouts with two, chosen by campo_chave, the label's length: 14 and 20. Each
    // item row ends with the start position, counted from 1, and the number of digits, so (6, 9)
    // takes characters 6 to 14. The items are deleted before the layouts they refer to.
    m_banco->executa(QStringLiteral(
        "delete from varno_pcp.item_parametro_codigo_barras; delete from varno_pcp.parametro_codigo_barras;"
        "insert into varno_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) values (1, 14), (2, 20);"
        "insert into varno_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras, id_parametro_codigo_barras,"
        " coluna_relacionada, posicao, qtd_digitos) values (1, 1, 'CODIGO_FABRICA', 1, 5), (2, 1, 'NUMERO_CAIXA', 6, 9),"
        " (3, 2, 'CODIGO_FABRICA', 1, 2), (4, 2, 'NUMERO_CAIXA', 3, 8);"
        "update varno_pcp.parametro_numero_etiqueta set imprime_empresa = %1 where codigo_empresa = 1")
                         .arg(imprime));
    QCOMPARE(NumeroCaixaEtiqueta(1, etiqueta), caixa);
}

// ---- statements ----

void TstMercado::classificacaoChile_data()
{
    QTest::addColumn<QString>("lista");
    QTest::addColumn<QString>("classificacao");
    QTest::addColumn<bool>("permitida");
    QTest::newRow("one of the list") << "U;V;X" << "V" << true;
    QTest::newRow("blanks around items") << " U ; V ;X" << "V" << true;
    QTest::newRow("last item") << "U;V;X" << "X" << true;
    QTest::newRow("not listed") << "U;X" << "V" << false;
    // "V" is contained in "UV", so a plain text search would accept it; items have to be compared
    // whole.
    QTest::newRow("part of an item is not an item") << "UV;X" << "V" << false;
    // An empty list permits nothing; it does not mean that every classification is allowed.
    QTest::newRow("empty list") << "" << "V" << false;
    // Splitting "U;;X" gives an empty item in the middle, which must not match a carcass that has
    // no classification.
    QTest::newRow("no classification") << "U;;X" << "" << false;
    // The classification is bound as a parameter, so the quotes are part of the compared value and
    // no item equals it. Pasted into the statement, the text would make the condition true and
    // return rows.
    QTest::newRow("hostile") << "U;V" << "V' or '1'='1" << false;
}

void TstMercado::classificacaoChile()
{
    QFETCH(QString, lista);
    QFETCH(QString, classificacao);
    QFETCH(bool, permitida);
    // Only the pair of market 1321 and provenance 1311 gets the list; it is the same pair that the
    // parameters below ask for.
    m_banco->executa(QStringLiteral("update varno_pec.destino_abate_procedencia set classificacoes_permitidas = '%1'"
                                    " where id_destino_abate = 1321 and id_destino_procedencia = 1311")
                         .arg(lista));
    TQuery q;
    q.SQL = SqlClassificacaoChile();
    q.setParam(QStringLiteral("ID_DESTINO_PROCEDENCIA"), 1311);
    q.setParam(QStringLiteral("ID_DESTINO_ABATE"), 1321);
    q.setParam(QStringLiteral("CLASSIFICACAO"), classificacao);
    q.open();
    // The statement answers by having rows or not: one row or more means the classification is
    // permitted.
    QCOMPARE(!q.isEmpty(), permitida);
}

void TstMercado::leiturasPh()
{
    TQuery q;
    q.SQL = SqlVerificaPH();
    q.setParam(QStringLiteral("ID_REGISTRO_ABATE"), Carcaca);
    q.open();
    // Both readings that Restaura inserted for this carcass must come back. The fields below are
    // read from the first row, which has to be the 5.80 reading and not the 6.00 one.
    QCOMPARE(q.recordCount(), 2);
    // Hours between closing and opening the chamber; the maturation rows of mercado_data are built
    // around this 48.
    QCOMPARE(q.fieldValue(QStringLiteral("HORAS")).toInt(), 48);
    QCOMPARE(q.fieldValue(QStringLiteral("MATURACAO")).toInt(), 1);
    QCOMPARE(q.fieldValue(QStringLiteral("CAMARA")).toString(), QStringLiteral("1 - CAMARA UM"));
    QCOMPARE(PhCentesimos(q.fieldValue(QStringLiteral("VALOR_PH"))), 580);
    // A carcass received from outside: its received pH and sanitary maturation.
    q.close();
    q.setParam(QStringLiteral("ID_REGISTRO_ABATE"), qint64(1000000001302));
    q.open();
    QCOMPARE(q.recordCount(), 1);
    QCOMPARE(q.fieldValue(QStringLiteral("HORAS")).toInt(), 36);
    QCOMPARE(q.fieldValue(QStringLiteral("MATURACAO")).toInt(), 1);
    QCOMPARE(q.fieldValue(QStringLiteral("RESULTADO_CLASSIFICACAO")).toString(), QStringLiteral("NR"));
    QCOMPARE(PhCentesimos(q.fieldValue(QStringLiteral("VALOR_PH"))), 580);
    QCOMPARE(q.fieldValue(QStringLiteral("DATA_ABATE")).toDate(), QDate(2030, 6, 12));
}

void TstMercado::desclassificacao_data()
{
    // A row of anomalias is (id, side, reason), where side 'AB' stands for the whole carcass. The
    // last column lists the reasons the statement must return, in order.
    QTest::addColumn<QString>("anomalias");
    QTest::addColumn<QString>("banda");
    QTest::addColumn<QStringList>("motivos");
    QTest::newRow("whole carcass, side A") << "(1, 'AB', 1301)" << "A" << QStringList{"HEMATOMA"};
    QTest::newRow("whole carcass, side B") << "(1, 'AB', 1301)" << "B" << QStringList{"HEMATOMA"};
    // A reason on side B must not touch side A, while 'AB' in the rows above counts for either
    // side.
    QTest::newRow("other side only") << "(1, 'B', 1301)" << "A" << QStringList{};
    QTest::newRow("this side") << "(1, 'B', 1301)" << "B" << QStringList{"HEMATOMA"};
    // Recorded on the whole carcass, so the side matches; what leaves the list empty is the reason
    // itself.
    QTest::newRow("reason that does not disqualify") << "(1, 'AB', 1303)" << "A" << QStringList{};
    // One reason comes from the side and one from the whole carcass, and both must be found. Their
    // order matters too: the lists are compared in sequence, and the refusal message joins the
    // reasons in the same order.
    QTest::newRow("two reasons") << "(1, 'A', 1301), (2, 'AB', 1302)" << "A" << QStringList{"HEMATOMA", "CONTUSAO"};
}

void TstMercado::desclassificacao()
{
    QFETCH(QString, anomalias);
    QFETCH(QString, banda);
    QFETCH(QStringList, motivos);
    // The rows go in without a carcass and the update then gives them all the same one. The update
    // has no condition, which works because Restaura has just emptied the table.
    m_banco->executa(QStringLiteral("insert into varno_pec.historico_anomalia (id_historico_anomalia, banda,"
                                    " motivo_desclassificacao) values %1;"
                                    "update varno_pec.historico_anomalia set id_registro_abate = %2")
                         .arg(anomalias)
                         .arg(Carcaca));
    TQuery q;
    q.SQL = SqlVerificaDesclassificacao();
    q.setParam(QStringLiteral("ID_REGISTRO_ABATE"), Carcaca);
    q.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), 1301);
    q.setParam(QStringLiteral("BANDA"), banda);
    q.open();
    QStringList lidos;
    for (q.first(); !q.eof(); q.next()) {
        lidos << q.fieldValue(QStringLiteral("MOTIVO_DESCLASSIFICACAO")).toString();
        // Each reason comes with the market it excludes. After Restaura the order has a single
        // item, so MT is the only market that can appear.
        QCOMPARE(q.fieldValue(QStringLiteral("SIGLA_MERCADO")).toString(), QStringLiteral("MT"));
    }
    // An empty expected list also checks that the loop above had no rows to read.
    QCOMPARE(lidos, motivos);
    // Only the order's markets disqualify.
    q.close();
    q.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), 9999);
    q.open();
    QVERIFY(q.isEmpty());
}

void TstMercado::loteDesclassificado()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(1301);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // With no disqualified lots recorded, the answer is an empty text, which is what a caller
    // tests for.
    QCOMPARE(e.DesclassificacaoLote(1301, 1301), QString());
    // Rows are (lot, market). Of the three only (1301, 1321) fits: 1311 is not one of the order's
    // markets, and the third row belongs to lot 1302. The answer is therefore MT, once.
    m_banco->executa(QStringLiteral("insert into varno_pec.lote_abate_desclassificado values (1301, 1321), (1301, 1311),"
                                    " (1302, 1321)"));
    // Only the order's markets count.
    QCOMPARE(e.DesclassificacaoLote(1301, 1301), QStringLiteral("MT"));
    QCOMPARE(e.DesclassificacaoLote(1301, 9999), QString());
    // A second item brings market 1322 into the order, and the lot is disqualified for it too. The
    // same open station must now answer with both markets, so the result cannot be kept from the
    // earlier call.
    m_banco->executa(QStringLiteral("insert into varno_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp,"
                                    " sequencial_produto, id_ordem_venda) values (1302, 1301, 1301, 1322);"
                                    "insert into varno_pec.lote_abate_desclassificado values (1301, 1322)"));
    QCOMPARE(e.DesclassificacaoLote(1301, 1301), QStringLiteral("MT, SM"));
    // A null lot matches nothing, even though the table now has rows for this order's markets.
    QCOMPARE(e.DesclassificacaoLote(QVariant(), 1301), QString());
    // Asking is silent: the method only returns the markets, and the refusal message belongs to
    // the check that calls it.
    QVERIFY(apresentador.registros.isEmpty());
}

// ---- the whole check over the markets' requirements ----

void TstMercado::mercado_data()
{
    // The SQL in ajuste runs on the restored plant before the station opens. An accepted row has
    // an empty message and size 0; a refused one names the exact text and font size.
    QTest::addColumn<QString>("ajuste");
    QTest::addColumn<QString>("banda");
    QTest::addColumn<bool>("aceita");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<int>("fonte");
    // The %1 takes a list of assignments, which may carry placeholders of its own:
    // mt.arg("quantidade_tempo = %1") leaves a new %1 to be filled later. The row builders for pH,
    // maturation and chronology rely on this.
    const QString mt = QStringLiteral("update varno_pec.destino_abate set %1 where id_destino_abate = 1321;");
    const QString ue = QStringLiteral("update varno_pec.parametros set habilitado_ue = 1 where codigo_empresa = 1;");
    // Message and size default to the values of an accepted row, so rows that pass end at the
    // true.
    const auto nova = [](const char *nome, const QString &ajuste, const char *banda, bool aceita,
                         const QString &mensagem = {}, int fonte = 0) {
        QTest::newRow(nome) << ajuste << QString::fromLatin1(banda) << aceita << mensagem << fonte;
    };
    nova("nothing required", QString(), "1", true);
    nova("nothing required, side letter", QString(), "A", true);

    // Provenance: side A is UE, side B CHILE, which the market does not permit.
    const QString naoPermite = QStringLiteral(
        "O Mercado Destino \"MT\" - MERCADO TESTE da O.V. não permite carcaças habilitada para \"CHI\" - CHILE");
    // The side picks the provenance: "2" and "B" both mean the CHILE side, and the two rows must
    // be refused with the same text.
    nova("UE: provenance not permitted, side 2", ue, "2", false, naoPermite, 18);
    nova("UE: provenance not permitted, side B", ue, "B", false, naoPermite, 18);
    nova("UE: provenance permitted, side 1", ue, "1", true);
    // The same side of the same carcass passes here, because provenance is compared only while
    // habilitado_ue is 1.
    nova("without UE a provenance not permitted passes", QString(), "2", true);
    const QString semParametro = QStringLiteral(
        "Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta Ordem de Produção.\n"
        "Acesse o cadastro de \"Destino Abate\" e informe as procedências permitidas!!!");
    const QString semRegras = QStringLiteral("delete from varno_pec.destino_abate_procedencia where id_destino_abate = 1321;");
    // Without any provenance rule the market does not accept everything: under UE the piece is
    // refused, with a text that sends the user to the market's settings.
    nova("UE: no provenance configured", ue + semRegras, "1", false, semParametro, 18);
    nova("without UE no configuration passes", semRegras, "1", true);
    // The rows using this leave habilitado_ue at 0, so the market's own flag is enough to demand
    // the classification. The carcass is classified V.
    const QString chile = QStringLiteral("update varno_pec.destino_abate_procedencia set exige_classificacao_chile = 1,"
                                         " classificacoes_permitidas = '%1' where id_destino_abate = 1321 and id_destino_procedencia = 1311;");
    nova("Chile classification in the list", chile.arg("U; V ;X"), "1", true);
    nova("Chile classification not in the list", chile.arg("U;X"), "1", false,
         QStringLiteral("O Mercado Destino \"MERCADO TESTE\" da O.V. não permite a Classificação Chile \"V\""), 18);

    nova("slaughter lot disqualified for the market",
         QStringLiteral("insert into varno_pec.lote_abate_desclassificado values (1301, 1321);"), "1", false,
         QStringLiteral("Operação não permitida!\nEsta carcaça pertence a um lote desclassificado para o Mercado de "
                        "Destino MT!"),
         18);
    // Lot 1301 is disqualified here too, but for market 1322, which is not on the order, so the
    // piece passes.
    nova("slaughter lot disqualified for another market",
         QStringLiteral("insert into varno_pec.lote_abate_desclassificado values (1301, 1322);"), "1", true);

    // Slaughter date: the carcass was slaughtered on 13/06/2030.
    const QString dataOrdem = QStringLiteral("update varno_pcp.ordem_producao set data_abate = date '%1'"
                                             " where id_ordem_producao = 1301;");
    // Restaura leaves the order's date null. A missing date is refused with its own message
    // instead of being compared with the carcass's.
    nova("slaughter date: the order has none", mt.arg("data_abate = 1"), "1", false,
         QStringLiteral("Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção na Aba "
                        "\"Lote Matéria-Prima\"."),
         20);
    nova("slaughter date: the same", mt.arg("data_abate = 1") + dataOrdem.arg("2030-06-13"), "1", true);
    nova("slaughter date: another", mt.arg("data_abate = 1") + dataOrdem.arg("2030-06-14"), "1", false,
         QStringLiteral("A data de abate da ordem de produção (14/06/2030) não é a mesma do abate da carcaça "
                        "(13/06/2030). \nE o destino informado na Ordem de Venda exige que essas datas sejam iguais!"),
         20);
    // The dates differ as in the row above, but the market does not ask for them to match.
    nova("slaughter date not required", dataOrdem.arg("2030-06-14"), "1", true);

    // pH 5.80 and 6.00 in a maturing chamber: the matured interval applies under UE, both ends in.
    const QString ph = QStringLiteral("ph = 1, minimo_ph = 7, limite_ph = 8, minimo_ph_maturado = %1,"
                                      " limite_ph_maturado = %2");
    // Each reading must lie inside the interval, and a value equal to a limit passes: 5.80 meets
    // the minimum and 6.00 the maximum. The plain interval of 7 to 8 would refuse both, so passing
    // shows that the matured one was used.
    nova("UE pH: both ends inside", ue + mt.arg(ph.arg("5.80", "6.00")), "1", true);
    nova("UE pH: below the minimum", ue + mt.arg(ph.arg("5.81", "6.00")), "1", false,
         QStringLiteral("Esta carcaça não está classificada por PH!\nPH Carcaça = 5.8\nPH Mercado Destino = 5.81 a 6"), 22);
    // The first reading, 5.80, is inside this interval; the second, 6.00, is not. One reading
    // outside is enough to refuse, and the message names that reading.
    nova("UE pH: above the maximum", ue + mt.arg(ph.arg("5.50", "5.99")), "1", false,
         QStringLiteral("Esta carcaça não está classificada por PH!\nPH Carcaça = 6\nPH Mercado Destino = 5.5 a 5.99"), 22);
    nova("UE pH: a chamber not maturing takes the plain interval",
         ue + mt.arg(ph.arg("5.80", "6.00"))
             + QStringLiteral("update varno_pec.historico_abertura_camara set maturacao = 0;"),
         "1", false, QStringLiteral("Esta carcaça não está classificada por PH!\nPH Carcaça = 5.8\nPH Mercado Destino = 7 a 8"),
         22);
    // Adds a second item for market 1322, with a matured interval of 5.90 to 6.50.
    const QString segundo = QStringLiteral(
        "insert into varno_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, id_ordem_venda)"
        " values (1302, 1301, 1301, 1322);"
        "update varno_pec.destino_abate set ph = 1, minimo_ph_maturado = 5.90, limite_ph_maturado = 6.50"
        " where id_destino_abate = 1322;");
    // The highest minimum and the lowest maximum count: 5.50 to 6.00 and 5.90 to 6.50 leave 5.90
    // to 6.00. The reading 5.80 would satisfy the first market alone, but not both together.
    nova("UE pH: two markets, the intersection of their intervals", ue + mt.arg(ph.arg("5.50", "6.00")) + segundo, "1",
         false, QStringLiteral("Esta carcaça não está classificada por PH!\nPH Carcaça = 5.8\nPH Mercado Destino = 5.9 a 6"),
         22);
    // Without a condition, so both readings of the carcass get the same result and no row depends
    // on which is read first.
    const QString resultado = QStringLiteral("update varno_pec.historico_abertura_camara_item set resultado_classificacao"
                                             " = '%1';");
    // These rows leave UE off and set no limits, so the recorded result decides and not the pH
    // value. Models S and B are refused with the text that asks for EX; model N also takes NR.
    const QString exige = mt.arg("ph = 1, modelo_rastreabilidade = '%1'");
    const QString naoEx = QStringLiteral("Esta carcaça não está classificada como \"EX\" - Exportável na Digitação de "
                                         "PH. \nE o destino informado na Ordem de Venda exige que o PH seja verificado.!!");
    const QString ne = QStringLiteral("Esta carcaça não está classificada como \"EX\" ou \"NR\" - Exportável ou Não "
                                      "Exportável na Digitação de PH. \nE o destino informado na Ordem de Venda exige que "
                                      "o PH seja verificado.!!");
    nova("pH model S, EX", exige.arg("S") + resultado.arg("EX"), "1", true);
    nova("pH model S, NR", exige.arg("S") + resultado.arg("NR"), "1", false, naoEx, 20);
    nova("pH model B, NE", exige.arg("B") + resultado.arg("NE"), "1", false, naoEx, 20);
    nova("pH model N, NR", exige.arg("N") + resultado.arg("NR"), "1", true);
    nova("pH model N, NE", exige.arg("N") + resultado.arg("NE"), "1", false, ne, 20);
    // The ids above 1300 cover both readings that Restaura inserts. With none left, the message
    // falls back on the slaughter date and sequence to identify the carcass.
    nova("pH: no reading", mt.arg("ph = 1") + QStringLiteral("delete from varno_pec.historico_abertura_camara_item"
                                                               " where id_historico_abertura_camara_item > 1300;"),
         "1", false, QStringLiteral("PH não informado para esta Carcaça!\nData Abate: 13/06/2030\nSequência: 42"), 22);

    // Maturation: 48 hours between closing and opening the chamber.
    const QString maturacao = mt.arg("tempo_maturacao = 1, quantidade_tempo = %1");
    // Equal hours are enough: 48 required against 48 in the chamber passes, and 49 is refused.
    nova("maturation: hours equal to the requirement", maturacao.arg(48), "1", true);
    nova("maturation: more hours required", maturacao.arg(49), "1", false,
         QStringLiteral("A quantidade de tempo de maturação - 49 hora(s) -  é maior que o intervalo entre o fechamento e "
                        "a abertura da câmara (1 - CAMARA UM) - 48 hora(s) -. \nE o destino informado na Ordem de Venda "
                        "exige que seja maior ou igual.!!"),
         20);
    // One hour would be met easily by the 48 in the chamber; the refusal comes from the chamber's
    // flag alone.
    nova("maturation: chamber not maturing",
         maturacao.arg(1) + QStringLiteral("update varno_pec.historico_abertura_camara set maturacao = 0;"), "1", false,
         QStringLiteral("A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de PH!!"), 22);

    // Disqualification reasons recorded on the carcass.
    const QString anomalia = QStringLiteral("insert into varno_pec.historico_anomalia (id_historico_anomalia,"
                                            " id_registro_abate, banda, motivo_desclassificacao) values %1;");
    // The reasons follow this text, separated by " , " when there is more than one.
    const QString desclassificada = QStringLiteral(
        "Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino MT\nMotivo(s) :");
    nova("disqualified on the whole carcass", mt.arg("classificado_abate = 1") + anomalia.arg("(1, 1000000001301, 'AB', 1301)"),
         "2", false, desclassificada + QStringLiteral("HEMATOMA"), 18);
    // Side "1" is A, so a reason on B leaves it accepted; the next row asks for side "2" and is
    // refused for that same reason.
    nova("disqualified on the other side only", mt.arg("classificado_abate = 1") + anomalia.arg("(1, 1000000001301, 'B', 1301)"),
         "1", true);
    nova("disqualified on this side, two reasons",
         mt.arg("classificado_abate = 1") + anomalia.arg("(1, 1000000001301, 'B', 1301), (2, 1000000001301, 'AB', 1302)"),
         "2", false, desclassificada + QStringLiteral("HEMATOMA , CONTUSAO"), 18);
    // classificado_abate stays 0 here, so habilitado_ue by itself must switch the check on.
    nova("UE checks disqualification unasked", ue + anomalia.arg("(1, 1000000001301, 'AB', 1302)"), "1", false,
         desclassificada + QStringLiteral("CONTUSAO"), 18);
    // With neither the market's flag nor UE, a recorded reason has no effect.
    nova("disqualification not checked", anomalia.arg("(1, 1000000001301, 'AB', 1301)"), "1", true);

    // Chronology: the carcass's age class is 12 to 24 months.
    const QString cronologia = mt.arg("exigencia_cronologia = 1, mes_minino_cronologia = %1, mes_maximo_cronologia = %2");
    // The market's interval must contain the carcass's whole interval of 12 to 24 months, with
    // equal ends allowed.
    nova("chronology: the same interval", cronologia.arg(12).arg(24), "1", true);
    nova("chronology: a wider interval", cronologia.arg(0).arg(30), "1", true);
    const QString fora = QStringLiteral(
        "Esta carcaça possui uma cronologia(12 - 24) não válida para o Destino da Ordem de Venda que prevê Cronologia de "
        "\"%1 à %2\". \nO destino informado na Ordem de Venda exige que a Cronologia seja válida!!");
    // Overlapping is not enough: 13 to 24 leaves out the carcass's twelfth month. In the next row
    // a maximum of 23 falls short of its 24.
    nova("chronology: minimum above the carcass's", cronologia.arg(13).arg(24), "1", false, fora.arg(13).arg(24), 18);
    nova("chronology: maximum below the carcass's", cronologia.arg(12).arg(23), "1", false, fora.arg(12).arg(23), 18);

    // A reprocessing order takes every piece.
    nova("reprocessing order", ue + mt.arg("ph = 1, data_abate = 1")
                                   + QStringLiteral("update varno_pcp.tabela_pcp set operacao = 'R' where id_tabela_pcp = 1301;"),
         "2", true);
}

void TstMercado::mercado()
{
    QFETCH(QString, ajuste);
    QFETCH(QString, banda);
    QFETCH(bool, aceita);
    QFETCH(QString, mensagem);
    QFETCH(int, fonte);
    // A row without changes has no statement to run.
    if (!ajuste.isEmpty())
        m_banco->executa(ajuste);
    ApresentadorGravador apresentador;
    const Cenario c = abre(1301);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // The check reads the lot entry and the fields below from the station. They are filled by hand
    // here, so the test covers the check alone and not the reading of a label.
    e.Q_LoteEntrada->close();
    e.Q_LoteEntrada->setParam(QStringLiteral("CODIGO_EMPRESA"), 1);
    e.Q_LoteEntrada->setParam(QStringLiteral("NUMERO_CAIXA"), QuartoA);
    e.Q_LoteEntrada->open();
    e.id_registro_abate = Carcaca;
    e.id_carcaca_pesagem = 13001;
    // The age class that the chronology rows of mercado_data are written against.
    e.minimoMesesCronologia = 12;
    e.maximoMesesCronologia = 24;
    // Cleared first, so that the comparison after the call shows what the check itself did.
    e.v_erro = false;
    QCOMPARE(e.ValidaMercadoDestino(banda), aceita);
    QCOMPARE(e.v_erro, !aceita);
    // Compares the whole list, so a refusal must stop at one message and an accepted piece must
    // show none.
    QCOMPARE(apresentador.textos(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
    // An accepted piece leaves the list of messages empty, and first() may not be called on an
    // empty list.
    if (!aceita)
        QCOMPARE(apresentador.registros.first().mensagem.tamanhoFonte, fonte);
}

void TstMercado::etiquetaDeCaixa()
{
    // Makes the market ask for something about the carcass. Without a requirement, the box in the
    // second half would be accepted, as its row in semChave_data shows.
    m_banco->executa(QStringLiteral("update varno_pec.destino_abate set ph = 1 where id_destino_abate = 1321;"));
    ApresentadorGravador apresentador;
    const Cenario c = abre(1301);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // The record is looked up through the quarter of the label's lot, whatever the station held.
    e.id_registro_abate = 0;
    e.id_carcaca_pesagem = 0;
    QVERIFY(e.ValidaMercadoDestinoEtiqueta(QuartoA, 0, QStringLiteral("1"), 0));
    // Both keys started at 0 and were filled from the label, so later checks on this station work
    // on the carcass that was read.
    QCOMPARE(e.id_registro_abate, Carcaca);
    QCOMPARE(e.id_carcaca_pesagem, qint64(13001));
    QCOMPARE(e.Q_LoteEntrada->fieldValue(QStringLiteral("ID_LOTE_ENTRADA")).toInt(), 1301);
    QVERIFY(apresentador.registros.isEmpty());
    // A box that is not a quarter cannot give the data the markets need.
    m_banco->executa(QStringLiteral(
        "delete from varno_pcp.item_parametro_codigo_barras; delete from varno_pcp.parametro_codigo_barras;"
        "insert into varno_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave) values (1, 14);"
        "insert into varno_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras, id_parametro_codigo_barras,"
        " coluna_relacionada, posicao, qtd_digitos) values (1, 1, 'NUMERO_CAIXA', 1, 14);"
        "update varno_pcp.parametro_numero_etiqueta set imprime_empresa = 0 where codigo_empresa = 1"));
    // The layout just written takes all 14 characters as the box number, so the whole label is the
    // key.
    QVERIFY(!e.ValidaMercadoDestinoEtiqueta(QStringLiteral("00000130900013"), 0, QStringLiteral("1"), 0));
    QCOMPARE(apresentador.textos(),
             QStringList{QStringLiteral("A etiqueta lida não foi gerada pela pesagem de Quarteio!\nNão é possível obter "
                                        "dados necessários para validação de exigências do destino informado nos Itens "
                                        "da Ordem de Venda desta O.P. !\nEsta etiqueta não pode ser lida nesta O.P.!")});
    // The lot entry was found and stays open on the box that was read; what is missing is a
    // quarter behind it, not the box.
    QCOMPARE(e.Q_LoteEntrada->fieldValue(QStringLiteral("ID_LOTE_ENTRADA")).toInt(), 1309);
    QCOMPARE(apresentador.registros.first().mensagem.tamanhoFonte, 16);
    QVERIFY(e.v_erro);
}

void TstMercado::semChave_data()
{
    // The first three columns are what the call receives; the others say which reads must run and
    // what they must find. Checking the reads separately matters because a wrong read may still
    // end in the right answer.
    QTest::addColumn<QString>("etiqueta");
    QTest::addColumn<qint64>("registro");
    QTest::addColumn<qint64>("carcaca");
    QTest::addColumn<int>("lote");        // the lot entry read (0: none, nothing read)
    QTest::addColumn<bool>("leRegistro"); // the slaughter record data set was read
    QTest::addColumn<qint64>("registroLido");
    QTest::addColumn<bool>("leDados");    // the record's slaughter date and sequence were read
    QTest::addColumn<bool>("aceita");
    // Slaughter lot 1301 is disqualified for the order's market: whoever takes a record of it is
    // refused. Without a key, the box numbered '' and the records of carcass 0 and number 0 (both
    // in that lot) are not taken.
    QTest::newRow("no label, no carcass") << QString() << qint64(0) << qint64(0) << 0 << false << qint64(0) << false << true;
    // Five characters give no box number. The empty result must count as no key, or it would find
    // the lot entry whose box is ''.
    QTest::newRow("a label that names no box") << QStringLiteral("12345") << qint64(0) << qint64(0) << 0 << false
                                               << qint64(0) << false << true;
    // The record's number alone is enough to read its date and sequence, but without a carcass the
    // record data set stays unread.
    QTest::newRow("no label, a record without a carcass") << QString() << qint64(1000000001302) << qint64(0) << 0 << false
                                                          << qint64(0) << true << true;
    // With a key the reads run: the record of the disqualified lot refuses before its dates are read.
    QTest::newRow("no label, the carcass") << QString() << Carcaca << qint64(13001) << 0 << true << Carcaca << false << false;
    // A box with no quarter: its lot entry is read, and carcass 0 takes no record of carcass 0.
    QTest::newRow("a box, no carcass") << QStringLiteral("00000130900013") << qint64(0) << qint64(0) << 1309 << true
                                       << qint64(0) << false << true;
    // The label alone must lead to the same record, and to the same refusal, as the label with its
    // carcass in the next row.
    QTest::newRow("the label, no carcass") << QuartoA << qint64(0) << qint64(0) << 1301 << true << Carcaca << false << false;
    QTest::newRow("the label and its carcass") << QuartoA << Carcaca << qint64(13001) << 1301 << true << Carcaca << false
                                               << false;
}

void TstMercado::semChave()
{
    QFETCH(QString, etiqueta);
    QFETCH(qint64, registro);
    QFETCH(qint64, carcaca);
    QFETCH(int, lote);
    QFETCH(bool, leRegistro);
    QFETCH(qint64, registroLido);
    QFETCH(bool, leDados);
    QFETCH(bool, aceita);
    // Plants the rows that an empty or zero key would match: a lot entry with box '', record 0,
    // and a record of carcass 0. Both records belong to the disqualified lot 1301, so using either
    // turns an accepted row into a refusal. Restaura deletes all three.
    m_banco->executa(QStringLiteral(
        "insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso,"
        " quantidade, codigo_almoxarifado, cancelado, expedido, especie_movimento, liberado)"
        " values (1390, '', date '2030-06-13', 1301, 10, 1, 1301, 0, 0, 'PRO', 1);"
        "insert into varno_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, data_abate,"
        " sequencia_abate) values (0, null, 1301, date '2030-06-13', 90), (1000000001390, 0, 1301, date '2030-06-13', 91);"
        "insert into varno_pec.lote_abate_desclassificado values (1301, 1321);"));
    ApresentadorGravador apresentador;
    const Cenario c = abre(1301);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // Whatever an earlier reading left open is not this piece's.
    e.Q_LoteEntrada->close();
    e.Q_RegistroAbate->close();
    e.id_registro_abate = registro;
    e.id_carcaca_pesagem = carcaca;
    QStringList lidos;
    // Collects the text of each statement run during the check. It is set after the station has
    // opened, so the opening's own statements are not counted.
    Consulta::aoExecutar = [&lidos](const QString &sql) { lidos << sql; };
    const bool aceitou = e.ValidaMercadoDestinoEtiqueta(etiqueta, registro, QStringLiteral("1"), carcaca);
    // The hook holds a reference to the local lidos, so it must be removed before this function
    // ends; a later query would otherwise write to a list that no longer exists.
    Consulta::aoExecutar = nullptr;
    // Recognises a read by a piece of its SQL. Rewording one of these statements in the station
    // means changing the matching text below, or a read that did run will look absent.
    const auto leu = [&lidos](const char *trecho) {
        return std::any_of(lidos.cbegin(), lidos.cend(),
                           [trecho](const QString &sql) { return sql.contains(QLatin1String(trecho)); });
    };
    QCOMPARE(leu("from varno_pcp.lote_entrada le"), lote != 0);
    QCOMPARE(leu("registros as ("), leRegistro);
    QCOMPARE(leu("select data_abate, sequencia_abate from varno_pec.registro_abate"), leDados);
    QCOMPARE(aceitou, aceita);
    // Without a key the data set is never opened, so active() is asked before the rows; a closed
    // set and an empty one both count as 0.
    const bool temLote = e.Q_LoteEntrada->active() && !e.Q_LoteEntrada->isEmpty();
    QCOMPARE(temLote ? e.Q_LoteEntrada->fieldValue(QStringLiteral("ID_LOTE_ENTRADA")).toInt() : 0, lote);
    const bool temRegistro = e.Q_RegistroAbate->active() && !e.Q_RegistroAbate->isEmpty();
    QCOMPARE(temRegistro ? e.Q_RegistroAbate->fieldValue(QStringLiteral("ID_REGISTRO_ABATE")).toLongLong() : 0,
             registroLido);
    // All refused rows fail for the same reason, the disqualified lot, so a single text serves the
    // whole table.
    QCOMPARE(apresentador.textos(),
             aceita ? QStringList{}
                    : QStringList{QStringLiteral("Operação não permitida!\nEsta carcaça pertence a um lote "
                                                 "desclassificado para o Mercado de Destino MT!")});
}

void TstMercado::habilitadoUE()
{
    // Each pass writes the setting and then opens a new station; the previous one goes with its
    // Cenario at the end of the pass. Trying both values shows that the answer follows the
    // database and is not a fixed default.
    for (const int valor : {1, 0}) {
        m_banco->executa(QStringLiteral("update varno_pec.parametros set habilitado_ue = %1 where codigo_empresa = 1")
                             .arg(valor));
        const Cenario c = abre(1301);
        // Nothing is called between opening and this line, so the field must already be set by the
        // opening itself; the method must then give the same answer.
        QCOMPARE(c.estacao->habilitadoUE, valor == 1);
        QCOMPARE(c.estacao->verifica_habilitado_ue(), valor == 1);
    }
}

// Supplies main with the application object that the station's widgets need. The include after it
// is required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TstMercado)
#include "tst_mercado.moc"
