// The reading of a label at the weighing station, against a real plant database and a real
// station offscreen: the kinds of label, the first checks with their messages, the choice of
// the order that consumes the raw material, the slaughter date of the label's lot, the
// provenance the order accepts, the accumulated reading of a hook trolley and the reader's
// packets arriving through a pty from the reader simulator.
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"
#include "support/estacaoteste.h"

#include "production/station/reading/leituraetiqueta.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "production/station/reading/tf_pesagemdesossaleituraetiqueta.h"
#include "session/tquery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

using Cenario = CenarioEstacao;

using T = TipoEtiqueta;

// The weighings a reading registered go, and their units come back in stock.
const QString Restaura = QStringLiteral(
    "update varno_pcp.lote_entrada set cancelado = 0 where id_lote_entrada in"
    " (select id_lote_entrada from varno_pec.pesagem_desossa where id_ordem_producao in (1301, 1302));"
    "delete from varno_pec.pesagem_desossa where id_ordem_producao in (1301, 1302);"
    "update varno_pcp.parametros set localiza_materia_prima_desossa = 0, data_abate_mercado_destino = 0"
    " where codigo_empresa = 1;"
    "update varno_pcp.tabela_pcp set lote_abate_etiqueta = 0 where id_tabela_pcp = 1301;"
    "update varno_pcp.ordem_producao set data_abate = null, id_recepcao_item_rastreado = null"
    " where id_ordem_producao in (1301, 1302);"
    "delete from varno_pcp.ordem_producao where id_ordem_producao = 1303;"
    "delete from varno_pcp.ordem_producao_lote;"
    "delete from varno_pcp.ordem_producao_procedencia;"
    "update varno_pcp.linha_producao set ativar_validacao_procedencia = 0, forma_entrada_padrao = 'B'"
    " where id_linha_producao = 131;");

// Expected when a label needs a lot in stock and none matches. The full text is compared, accents
// included, so a change of wording in the station has to be repeated here.
const QString NaoLocalizada = QStringLiteral("Etiqueta não localizada no estoque!");
// What the entry that follows the first checks says of a label the station cannot take in the
// form "Balança" (the line's form in these tests).
const QString SoLeitorBalanca = QStringLiteral("Operação não permitida!\nPara ler etiqueta da Rastreabilidade é necessário "
                                               "informar a forma entrada \"Leitor e Balança\"!");
// Expected from the entry, after the first checks have passed, for box labels such as "ABC123"
// that yield no box number.
const QString CodigoInvalido = QStringLiteral("Código de Barras Inválido!");

} // namespace

// Lets TipoEtiqueta travel in a QVariant, which is how QTest::addColumn and QFETCH carry a
// column's value. It has to stand outside the anonymous namespace because it specialises a global
// template.
Q_DECLARE_METATYPE(TipoEtiqueta)

class TstLeitura : public QObject, private EstacaoTeste {
    Q_OBJECT

private slots:
    // Qt Test finds these four by name: the TestCase pair runs once around the whole class, while
    // init and cleanup run around each test function, and around each row of those that have a
    // data table.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // A slot ending in _data fills the rows for the slot of the same name without the suffix.
    // Renaming one without the other leaves QFETCH with no columns to read.
    void tipos_data();
    void tipos();
    void primeiraEtapa_data();
    void primeiraEtapa();
    void vazia();
    void rastreioOrigem_data();
    void rastreioOrigem();
    void ordemDaMateriaPrima();
    void duasOrdensParaAMateriaPrima();
    void dataAbateDiferente();
    void loteDeAbateEscolheOrdem();
    void ordemDoLoteDeAbate_data();
    void ordemDoLoteDeAbate();
    void procedenciaNaoPermitida();
    void listaProcedencias();
    void dialogoNaoFechaPelaJanela();
    void dialogoConfirmaSoCompleto();
    void dialogoCampoManual();
    void contadorGancheira();
    void leitorSimulado();

private:
    // Opens the board and station on the given order. The returned scenario owns the station, so
    // keep it in a local variable for as long as the station is used.
    Cenario abre(int ordem);
    // One entry for each etiquetaIdentificada the station emitted, in order. An empty list after a
    // reading means the label was stopped before it was identified.
    QList<TF_PesagemDesossaDetalhe::LeituraIdentificada> identificadas;
};

void TstLeitura::initTestCase()
{
    // Makes the signal's argument type known to the meta-object system at run time, which queued
    // connections and signal spies depend on.
    qRegisterMetaType<TF_PesagemDesossaDetalhe::LeituraIdentificada>();
    preparaEstacao(QStringLiteral(PLANTA_LEITURA_SQL));
    // A failed QVERIFY inside preparaEstacao only returns from that helper. Without this test the
    // statements below would go on with a half-prepared station or database.
    if (QTest::currentTestFailed())
        return;
    m_banco->executa(QStringLiteral("insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario) "
                                    "values (131, '%1')")
                         .arg(BancoTeste::operador()));
    ligaPortas();
}

// Restoring before a test rather than after it means that one which stopped at a failed check,
// with its parameters still changed, does not pass them on to the next.
void TstLeitura::init()
{
    // The order inside Restaura matters: the cancelled lots are found through the weighings of
    // orders 1301 and 1302, so they are reinstated before those weighings are deleted. Rows with
    // other ids, such as order 1300 or lot 1399, are not covered and have to be removed by the
    // test that adds them.
    m_banco->executa(Restaura);
    identificadas.clear();
    m_erros.clear();
}

void TstLeitura::cleanup()
{
    // Fails the test that has just run if anything was gathered in m_erros, even when its own
    // checks passed. The entries become the failure text, one to a line.
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
    // By now the test's local scenario has gone out of scope, so the global station pointer must
    // be null again. A station still alive here would be met by the next test.
    QVERIFY(!F_PesagemDesossaDetalhe);
}

void TstLeitura::cleanupTestCase()
{
    encerraEstacao();
}

// Connects to the signal before the station is shown, so no identification can be missed. Stations
// opened one after another in the same test append to the same list, hence the clear() between the
// two halves of loteDeAbateEscolheOrdem.
Cenario TstLeitura::abre(int ordem)
{
    Cenario c = preparaCenario(QStringLiteral("LINHA LEITURA"), ordem);
    connect(c.estacao.get(), &TF_PesagemDesossaDetalhe::etiquetaIdentificada, this,
            [this](const TF_PesagemDesossaDetalhe::LeituraIdentificada &l) { identificadas << l; });
    c.estacao->show();
    return c;
}

// ---- kinds of label ----

void TstLeitura::tipos_data()
{
    // Two columns use an empty value to mean "no reading": registro 0 when the traceability parser
    // must return nothing, and an empty agrupado when the grouped-lot parser must.
    QTest::addColumn<QString>("etiqueta");
    QTest::addColumn<TipoEtiqueta>("tipo");
    QTest::addColumn<qint64>("registro");
    QTest::addColumn<int>("banda");
    QTest::addColumn<int>("tipoPeca");
    QTest::addColumn<QString>("agrupado");
    // After the R come 13 digits of record number, one character of side and one of piece type:
    // 1000000001301, 1 and 1 here. Sides A and B in the rows below read as 1 and 2, and a 0 stays
    // 0.
    QTest::newRow("traceability, side 1") << "R100000000130111" << T::Rastreabilidade << qint64(1000000001301) << 1 << 1 << "";
    QTest::newRow("traceability, side A") << "R1000000001301A3" << T::Rastreabilidade << qint64(1000000001301) << 1 << 3 << "";
    QTest::newRow("traceability, side 2") << "R000000000004222" << T::Rastreabilidade << qint64(42) << 2 << 2 << "";
    QTest::newRow("traceability, side B") << "R0000000000042B1" << T::Rastreabilidade << qint64(42) << 2 << 1 << "";
    QTest::newRow("traceability, no side") << "R000000000004201" << T::Rastreabilidade << qint64(42) << 0 << 1 << "";
    // Blanks and a carriage return around the label must change neither its kind nor the fields
    // cut from it.
    QTest::newRow("trimmed") << "  R100000000130111 \r" << T::Rastreabilidade << qint64(1000000001301) << 1 << 1 << "";
    // The kind follows from the leading R alone, so this is still a traceability label, but the X
    // among the digits leaves no record to read.
    QTest::newRow("R without a record number") << "RX00000000130111" << T::Rastreabilidade << qint64(0) << 0 << 0 << "";
    // The 17 digits after the prefix split into 9 for the key and 8 for the product code:
    // 000001301 gives 1301 and 00001302 gives 1302.
    QTest::newRow("grouped lot of a receiving") << "RP00000130100001302" << T::LoteAgrupado << qint64(0) << 0 << 0
                                                << "RP 1301 1302";
    QTest::newRow("grouped lot of a table") << "OP00000130100001301" << T::LoteAgrupado << qint64(0) << 0 << 0
                                            << "OP 1301 1301";
    // One digit short of the 17: the prefix still decides the kind, but the parser must refuse the
    // label rather than return shifted numbers.
    QTest::newRow("grouped lot, short") << "OP0000013010000130" << T::LoteAgrupado << qint64(0) << 0 << 0 << "";
    QTest::newRow("pallet") << "P000042" << T::Pallet << qint64(0) << 0 << 0 << "";
    QTest::newRow("hook trolley") << "G77" << T::Gancheira << qint64(0) << 0 << 0 << "";
    QTest::newRow("box") << "00000130800013" << T::Caixa << qint64(0) << 0 << 0 << "";
    // Only the pair OP marks a grouped lot. An O followed by something else falls back to a box
    // label.
    QTest::newRow("box starting with O") << "O123" << T::Caixa << qint64(0) << 0 << 0 << "";
    QTest::newRow("blank") << "   " << T::Vazia << qint64(0) << 0 << 0 << "";
}

// Runs both parsers on each label, whatever its kind, so a row also proves that the parser for the
// other kind returns nothing.
void TstLeitura::tipos()
{
    QFETCH(QString, etiqueta);
    QFETCH(TipoEtiqueta, tipo);
    QFETCH(qint64, registro);
    QFETCH(int, banda);
    QFETCH(int, tipoPeca);
    QFETCH(QString, agrupado);
    QCOMPARE(TipoDaEtiqueta(etiqueta), tipo);
    const auto r = LeEtiquetaRastreabilidade(etiqueta);
    // A zero registro stands for an empty result, so the fields are compared only when the parser
    // returned a value and the row expected one.
    QCOMPARE(r.has_value(), registro != 0);
    if (r) {
        QCOMPARE(r->idRegistroAbate, registro);
        QCOMPARE(r->banda, banda);
        QCOMPARE(r->tipoPeca, tipoPeca);
    }
    const auto g = LeEtiquetaLoteAgrupado(etiqueta);
    QCOMPARE(g.has_value(), !agrupado.isEmpty());
    // The three fields are joined into one text, such as "RP 1301 1302", so that a single column
    // can hold them.
    if (g)
        QCOMPARE(QStringLiteral("%1 %2 %3").arg(g->tipo).arg(g->chave).arg(g->codigoProduto), agrupado);
}

// ---- first checks ----

void TstLeitura::primeiraEtapa_data()
{
    // mensagem is the refusal of the first checks; when it is empty the label must pass them, and
    // entrada then holds what the entry says afterwards. lote 0 means identified without a lot,
    // and an empty produto leaves the product field unchecked. In rows with a refusal only
    // etiqueta and mensagem take part.
    QTest::addColumn<QString>("etiqueta");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<qint64>("lote");
    QTest::addColumn<QString>("produto");
    QTest::addColumn<QString>("entrada");
    QTest::addColumn<bool>("erroEntrada");
    QTest::newRow("traceability label in stock") << "R100000000130111" << "" << qint64(1301) << "" << SoLeitorBalanca << true;
    // A box label of a length without a barcode layout has no box number.
    QTest::newRow("box label in stock") << "00000130800013" << "" << qint64(1308) << "1302" << CodigoInvalido << true;
    // A traceability label without a lot is refused by the first checks, so it is not identified.
    // Compare the last row, where a box in the same position goes on.
    QTest::newRow("traceability label not in stock") << "R999999999999911" << NaoLocalizada << qint64(0) << "" << ""
                                                     << true;
    // The blank at the end is trimmed by the station, so the label finds lot 1301 as in the first
    // row, and the label identified is the trimmed one.
    QTest::newRow("cancelled and shipped copies do not count") << "R100000000130111 " << "" << qint64(1301) << ""
                                                               << SoLeitorBalanca << true;
    // The quotes have to reach the search as part of the text. Taken as SQL, the condition would
    // hold for any lot; taken as a label it matches none and gets the ordinary message.
    QTest::newRow("hostile label") << "R1' or '1'='1" << NaoLocalizada << qint64(0) << "" << "" << true;
    QTest::newRow("open return")
        << "R100000000130311"
        << QStringLiteral("Operação não permitida! Esta etiqueta é de origem \"Devolução\" e a mesma encontra-se em "
                          "aberto! É necessário concluir a Devolução para efetuar a saida desta etiqueta!")
        << qint64(0) << "" << "" << true;
    QTest::newRow("product moved without labels")
        << "00000130900013"
        << QStringLiteral("Operação não permitida! Produto não configurado para utilizar movimentação da produção com "
                          "Etiqueta!")
        << qint64(0) << "" << "" << true;
    // Grouped lots go on without the lot checks; in "Balança" their entry refuses them.
    QTest::newRow("grouped lot") << "RP00000130100001302" << "" << qint64(0) << ""
                                 << QStringLiteral("É Necessário informar a Forma de Entrada Leitor e Balança para a "
                                                   "leitura de Produtos Agrupados por Lote! ")
                                 << false;
    // For a box, a missing lot does not end the first checks: it is identified with lot 0, and the
    // refusal comes from the entry, which cannot read the code.
    QTest::newRow("box not in stock goes on") << "ABC123" << "" << qint64(0) << "" << CodigoInvalido << true;
}

// Hands one label straight to the station's packet handler and follows one of two paths: passed
// and identified, with at most the entry's message, or refused before identification, with the
// field ready for another label.
void TstLeitura::primeiraEtapa()
{
    QFETCH(QString, etiqueta);
    QFETCH(QString, mensagem);
    QFETCH(qint64, lote);
    QFETCH(QString, produto);
    QFETCH(QString, entrada);
    QFETCH(bool, erroEntrada);
    // Records what the station presents, so the texts can be compared. Declared before the
    // station, it is destroyed after it and also outlasts messages given while the station closes.
    ApresentadorGravador apresentador;
    const Cenario c = abre(1301);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // Calls the slot directly with no sender, so no serial port is involved and the whole reading
    // has finished when the call returns.
    e.DataPacketLeitorPacket(nullptr, etiqueta);
    if (mensagem.isEmpty()) {
        // The first checks say nothing; the entry that follows says only its own word.
        QCOMPARE(apresentador.textos(), entrada.isEmpty() ? QStringList{} : QStringList{entrada});
        QCOMPARE(identificadas.size(), 1);
        QCOMPARE(identificadas.first().etiqueta, etiqueta.trimmed());
        QCOMPARE(identificadas.first().tipo, TipoDaEtiqueta(etiqueta));
        QCOMPARE(identificadas.first().idLoteEntrada, lote);
        QCOMPARE(identificadas.first().idOrdemProducao, qint64(1301));
        // Edit3 is filled with the product's code, not the lot's: the box label of lot 1308 shows
        // 1302.
        if (!produto.isEmpty())
            QCOMPARE(e.Edit3->text(), produto);
        // A label that passed the first checks can still end in error, because the entry sets
        // v_erro itself. Of the identified rows only the grouped lot ends without it.
        QCOMPARE(e.v_erro, erroEntrada);
        QVERIFY(e.CodBarra.isEmpty());
    } else {
        QVERIFY(!apresentador.textos().isEmpty());
        // Only the last message is compared, so a message given before the refusal would not fail
        // the row.
        QCOMPARE(apresentador.textos().last(), mensagem);
        QCOMPARE(apresentador.registros.last().mensagem.tamanhoFonte, 20);
        QVERIFY(identificadas.isEmpty());
        QVERIFY(e.v_erro);
        // A refused label must leave the field empty and enabled, otherwise the operator could not
        // read the next one.
        QVERIFY(e.Edit6->text().isEmpty());
        QVERIFY(e.Edit6->isEnabled());
        QVERIFY(e.CodBarra.isEmpty());
    }
}

// A label of blanks trims to nothing and must end quietly: no message and no identification. The
// error flag is raised beforehand so the test covers the closing steps with an error already
// standing.
void TstLeitura::vazia()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(1301);
    c.estacao->v_erro = true;
    c.estacao->DataPacketLeitorPacket(nullptr, QStringLiteral("   "));
    QVERIFY(identificadas.isEmpty());
    QVERIFY(apresentador.registros.isEmpty());
    // Only the closing steps ran: the weighing form of entry takes the error as it was.
    QVERIFY(!c.estacao->Pesando);
    QVERIFY(c.estacao->v_validar_nova_pesagem);
}

void TstLeitura::rastreioOrigem_data()
{
    // rastreio is written into order 1301 as the origin it traces, with 0 for none. An empty
    // mensagem means the origin check lets the label through.
    QTest::addColumn<QString>("etiqueta");
    QTest::addColumn<int>("rastreio");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("lot without origin")
        << "R100000000130111" << 1301
        << QStringLiteral("Operação não permitida! Etiqueta lida não possui o Rastreio informado !");
    // The order asks for origin 1302 while the label's lot came from 1301; the message quotes the
    // lot's origin, not the order's.
    QTest::newRow("lot of another origin")
        << "R100000000130211" << 1302
        << QStringLiteral("Operação não permitida! Rastreio da Ordem de Produção esta divergente do rastreio da "
                          "etiqueta Lida ( 1301 ) !");
    // Past the first checks, the entry refuses a carcass piece outside "Leitor e Balança".
    QTest::newRow("lot of the order's origin") << "R100000000130211" << 1301 << "";
    QTest::newRow("order without origin") << "R100000000130111" << 0 << "";
}

void TstLeitura::rastreioOrigem()
{
    QFETCH(QString, etiqueta);
    QFETCH(int, rastreio);
    QFETCH(QString, mensagem);
    // Written before the station opens, so the order is loaded with this origin. init() sets it
    // back to null before the next row.
    m_banco->executa(QStringLiteral("update varno_pcp.ordem_producao set id_recepcao_item_rastreado = %1"
                                    " where id_ordem_producao = 1301")
                         .arg(rastreio));
    ApresentadorGravador apresentador;
    const Cenario c = abre(1301);
    c.estacao->DataPacketLeitorPacket(nullptr, etiqueta);
    // Comparing the whole list proves that a refusal by origin is the only message, and that the
    // entry does not add its own after it.
    QCOMPARE(apresentador.textos(), QStringList{mensagem.isEmpty() ? SoLeitorBalanca : mensagem});
    QCOMPARE(identificadas.size(), mensagem.isEmpty() ? 1 : 0);
}

// ---- the order of the raw material ----

void TstLeitura::ordemDaMateriaPrima()
{
    // With this parameter on, the station looks for the order that consumes the product read
    // instead of staying on the one open on the board.
    m_banco->executa(QStringLiteral("update varno_pcp.parametros set localiza_materia_prima_desossa = 1"
                                    " where codigo_empresa = 1"));
    ApresentadorGravador apresentador;
    // The board stands on the order of the boxes; the quarter's label takes the order of quarters.
    const Cenario c = abre(1302);
    c.estacao->DataPacketLeitorPacket(nullptr, QStringLiteral("R100000000130111"));
    QCOMPARE(apresentador.textos(), QStringList{SoLeitorBalanca});
    QCOMPARE(identificadas.size(), 1);
    QCOMPARE(identificadas.first().idOrdemProducao, qint64(1301));
    // Changing the order has to move the board's query, the station's combo box and its text field
    // together; a weighing made while they disagreed could go to the wrong order.
    QCOMPARE(c.quadro->Q_PesagemDesossa->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 1301);
    QCOMPARE(c.estacao->cmbOrdemProducao->currentData().toInt(), 1301);
    QCOMPARE(c.estacao->txtOrdemProducao->text(), QStringLiteral("1301"));
    // This 1301 is the product code, which happens to equal the order's number in the test data.
    QCOMPARE(c.estacao->Edit3->text(), QStringLiteral("1301"));
}

// When two active orders consume the product read and the station is on neither, it must refuse
// the label and stay where it was, not pick one.
void TstLeitura::duasOrdensParaAMateriaPrima()
{
    // Order 1303 copies the table and product of order 1301, so both match the quarter's label.
    // Restaura deletes it before the next test.
    m_banco->executa(QStringLiteral(
        "update varno_pcp.parametros set localiza_materia_prima_desossa = 1 where codigo_empresa = 1;"
        "insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,"
        " quantidade, situacao, codigo_unidade_medida, sequencial_produto)"
        " values (1303, 1, 1301, 1301, current_date, 10, 'P', 'UN', 1301)"));
    // The list has one entry per order. Both read "O.P: 1301" although the orders are 1301 and
    // 1303: the number agrees with the table they share, not with their own ids.
    const QString mensagem = QStringLiteral(
        "Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima O.P: 1301 - DESOSSA LEITURA, "
        "Matéria-Prima: QUARTO TRASEIRO LEITURA,O.P: 1301 - DESOSSA LEITURA, Matéria-Prima: QUARTO TRASEIRO LEITURA\n");
    for (const bool flagDeixada : {false, true}) {
        ApresentadorGravador apresentador;
        const Cenario c = abre(1302);
        // A refusal flag left from an earlier reading does not silence this one.
        c.estacao->erroUSB = flagDeixada;
        c.estacao->DataPacketLeitorPacket(nullptr, QStringLiteral("R100000000130111"));
        QCOMPARE(apresentador.textos(), QStringList{mensagem});
        QCOMPARE(apresentador.registros.first().mensagem.tamanhoFonte, 20);
        QVERIFY(identificadas.isEmpty());
        QVERIFY(c.estacao->v_erro);
        // The refused reading must leave the board on the order it was opened with.
        QCOMPARE(c.quadro->Q_PesagemDesossa->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 1302);
    }
}

void TstLeitura::dataAbateDiferente()
{
    // The order expects 14 June 2030, while the label's record has 13 June, the date quoted in the
    // message. One day apart is enough to refuse, even though the lot is linked to the order.
    m_banco->executa(QStringLiteral(
        "update varno_pcp.tabela_pcp set lote_abate_etiqueta = 1 where id_tabela_pcp = 1301;"
        "update varno_pcp.ordem_producao set data_abate = date '2030-06-14' where id_ordem_producao = 1301;"
        "insert into varno_pcp.ordem_producao_lote values (1301, 1301)"));
    ApresentadorGravador apresentador;
    const Cenario c = abre(1301);
    c.estacao->DataPacketLeitorPacket(nullptr, QStringLiteral("R100000000130111"));
    QCOMPARE(apresentador.textos(),
             QStringList{QStringLiteral("Data de Abate lido(13/06/2030) diferente da Matéria-Prima Informada na OP!")});
    QCOMPARE(apresentador.registros.first().mensagem.tamanhoFonte, 15);
    // The reading stops there, its error standing.
    QVERIFY(identificadas.isEmpty());
    QVERIFY(c.estacao->v_erro);
    QVERIFY(!c.estacao->Pesando);
    QVERIFY(c.estacao->Edit6->text().isEmpty());
}

// With the table set to take the slaughter lot from the label, the lot picks the order. The second
// half covers a label that has a lot in stock but no slaughter record behind it.
void TstLeitura::loteDeAbateEscolheOrdem()
{
    // Both orders get the same slaughter date, so the date cannot tell them apart; only the link
    // to order 1301 in ordem_producao_lote can.
    m_banco->executa(QStringLiteral(
        "update varno_pcp.tabela_pcp set lote_abate_etiqueta = 1 where id_tabela_pcp = 1301;"
        "update varno_pcp.ordem_producao set data_abate = date '2030-06-13' where id_ordem_producao in (1301, 1302);"
        "insert into varno_pcp.ordem_producao_lote values (1301, 1301)"));
    {
        // The inner block destroys this station and its recorder before the second half opens its
        // own.
        ApresentadorGravador apresentador;
        const Cenario c = abre(1302);
        // An order with a slaughter date opens the station in "Leitor": the quarter is taken in
        // from its label weight.
        c.estacao->DataPacketLeitorPacket(nullptr, QStringLiteral("R100000000130111"));
        QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'\n')));
        QCOMPARE(identificadas.size(), 1);
        QCOMPARE(identificadas.first().idOrdemProducao, qint64(1301));
        // Reads the registered weighing back as "order weight". 52.400 is the label's own weight,
        // which shows that the entry was completed without a scale and on the order chosen.
        QCOMPARE(m_banco->valor(QStringLiteral("select id_ordem_producao || ' ' || peso from varno_pec.pesagem_desossa"
                                               " where id_lote_entrada = 1301"))
                     .toString(),
                 QStringLiteral("1301 52.400"));
    }
    // A record that does not exist is refused.
    identificadas.clear();
    ApresentadorGravador apresentador;
    // Gives the label a lot in stock. Without it the reading would stop at the stock check and not
    // reach the search for record 9999999999999.
    m_banco->executa(QStringLiteral(
        "insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, codigo_almoxarifado,"
        " cancelado, expedido) values (1399, 'R999999999999911', 1301, 1301, 0, 0)"));
    const Cenario c = abre(1301);
    c.estacao->DataPacketLeitorPacket(nullptr, QStringLiteral("R999999999999911"));
    // Deleted before the checks, because a failed QCOMPARE leaves the function at once. A lot left
    // behind would make this label "found" in the tests that expect it to be missing.
    m_banco->executa(QStringLiteral("delete from varno_pcp.lote_entrada where id_lote_entrada = 1399"));
    QCOMPARE(apresentador.textos(),
             QStringList{QStringLiteral("Registro de Abate 9999999999999 da etiqueta lida não encontrado! Verifique a "
                                        "etiqueta.")});
    QVERIFY(identificadas.isEmpty());
}

void TstLeitura::ordemDoLoteDeAbate_data()
{
    // aberta is the order the station is opened on, and escolhida the one the label must lead to,
    // with 0 for a reading that has to be refused.
    QTest::addColumn<int>("versao");
    QTest::addColumn<QString>("outra");
    QTest::addColumn<int>("aberta");
    QTest::addColumn<int>("escolhida");
    // Adds the same four cases for one stock control version. The expected order does not depend
    // on the version, so both must choose alike.
    const auto linhas = [](int versao) {
        const QByteArray v = " v" + QByteArray::number(versao);
        // Order 1300, of a lower id than the line's order 1301, takes the same raw material of the
        // same slaughter lot: on another line, in a table of this line that is not started, or
        // in the line's own table.
        QTest::newRow("another line's order" + v) << versao << "outra linha" << 1302 << 1301;
        QTest::newRow("an order not started" + v) << versao << "nao iniciada" << 1302 << 1301;
        QTest::newRow("two orders of the line, the station on neither" + v) << versao << "mesma tabela" << 1302 << 0;
        QTest::newRow("two orders of the line, the station on the second" + v)
            << versao << "mesma tabela" << 1301 << 1301;
    };
    linhas(1);
    linhas(2);
}

// The order of a traceability label's slaughter lot is one the station may weigh: of the board's
// line, started; of two, the one the station is on, otherwise the reading is refused.
void TstLeitura::ordemDoLoteDeAbate()
{
    QFETCH(int, versao);
    QFETCH(QString, outra);
    QFETCH(int, aberta);
    QFETCH(int, escolhida);
    const int tabela = outra == QLatin1String("outra linha") ? 1309 : outra == QLatin1String("nao iniciada") ? 1308 : 1301;
    // Rows that others refer to come first: the line, then its tables, then the history, the
    // orders and the links to the lot. Table 1309 gets an hours row with no end, which marks it as
    // running; 1308 gets none. Orders 1300 and 1301 share date, product and lot, so only their
    // table can separate them.
    m_banco->executa(QStringLiteral(
        "update varno.config_varno set versao_controle_estoque = %1;"
        "update varno_pcp.tabela_pcp set lote_abate_etiqueta = 1 where id_tabela_pcp = 1301;"
        "insert into varno_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa,"
        " forma_entrada_padrao, possui_etapas_producao) values (132, 1, 'OUTRA LINHA LEITURA', 'D', 1, 'B', 0);"
        "insert into varno_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, descricao, data_programacao, prioridade,"
        " situacao, origem, lote_abate_etiqueta) values"
        " (1309, 132, 'DESOSSA OUTRA LINHA', current_date, 1, 'I', 'P', 1),"
        " (1308, 131, 'DESOSSA PROGRAMADA', current_date, 2, 'P', 'P', 1);"
        "insert into varno_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim) values"
        " (1309, 'A', localtimestamp(0) - interval '2 hours', null);"
        "insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,"
        " data_abate, quantidade, situacao, codigo_unidade_medida, sequencial_produto)"
        " values (1300, 1, %2, 1301, current_date, date '2030-06-13', 10, 'P', 'UN', 1301);"
        "update varno_pcp.ordem_producao set data_abate = date '2030-06-13' where id_ordem_producao in (1301, 1302);"
        "insert into varno_pcp.ordem_producao_lote values (1300, 1301), (1301, 1301)")
                         .arg(versao)
                         .arg(tabela));
    const auto restaura = qScopeGuard([this] {
        m_banco->executa(QStringLiteral(
            "update varno_pcp.lote_entrada set cancelado = 0 where id_lote_entrada in"
            " (select id_lote_entrada from varno_pec.pesagem_desossa where id_ordem_producao = 1300);"
            "delete from varno_pec.pesagem_desossa where id_ordem_producao = 1300;"
            "delete from varno_pcp.ordem_producao_lote;"
            "delete from varno_pcp.ordem_producao where id_ordem_producao = 1300;"
            "delete from varno_pcp.historico_horas_tabela_pcp where id_tabela_pcp in (1308, 1309);"
            "delete from varno_pcp.tabela_pcp where id_tabela_pcp in (1308, 1309);"
            "delete from varno_pcp.linha_producao where id_linha_producao = 132;"
            "update varno.config_varno set versao_controle_estoque = 1"));
    });
    ApresentadorGravador apresentador;
    const Cenario c = abre(aberta);
    // Confirms the starting point before the label is read: the last two cases differ only in the
    // order the station is on, so a wrong start would test the other case.
    QCOMPARE(c.estacao->Q_OrdemProducao->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), aberta);
    QCOMPARE(c.quadro->Q_PesagemDesossa->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), aberta);
    // Drops whatever was presented while opening, so the list compared below belongs to the
    // reading alone.
    apresentador.registros.clear();
    c.estacao->DataPacketLeitorPacket(nullptr, QStringLiteral("R100000000130111"));
    if (escolhida == 0) {
        // Orders 1300 and 1301 are both in table 1301 and take the same product, so their entries
        // in the message are identical and one text serves for both.
        const QString ordem = QStringLiteral("O.P: 1301 - DESOSSA LEITURA, Matéria-Prima: QUARTO TRASEIRO LEITURA");
        QCOMPARE(apresentador.textos(),
                 QStringList{QStringLiteral("Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima ")
                             + ordem + u',' + ordem + u'\n'});
        QVERIFY(identificadas.isEmpty());
        QVERIFY(c.estacao->v_erro);
        QCOMPARE(c.quadro->Q_PesagemDesossa->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), aberta);
        return;
    }
    // This message would mean that the order was chosen without regard to its linked lots. Other
    // messages from the entry are tolerated here, since the case is about the choice of order.
    QVERIFY(!apresentador.textos().contains(QStringLiteral(
        "O Lote (L1301) Sequência ( 5 ) deste Produto não está cadastrado na Matéria-Prima da OP 1301! Verifique!")));
    QVERIFY(!identificadas.isEmpty());
    QCOMPARE(identificadas.first().idOrdemProducao, qint64(escolhida));
    QCOMPARE(c.estacao->cmbOrdemProducao->currentData().toInt(), escolhida);
    QCOMPARE(c.quadro->Q_PesagemDesossa->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), escolhida);
}

// ---- provenance ----

void TstLeitura::procedenciaNaoPermitida()
{
    // Turns the check on for the line and gives order 1301 two accepted provenances, the ones the
    // message lists as CHI and MI. The first label's lot is from UE and must be refused.
    m_banco->executa(QStringLiteral(
        "update varno_pcp.linha_producao set ativar_validacao_procedencia = 1 where id_linha_producao = 131;"
        "insert into varno_pcp.ordem_producao_procedencia values (1301, 1313), (1301, 1312)"));
    {
        ApresentadorGravador apresentador;
        const Cenario c = abre(1301);
        c.estacao->DataPacketLeitorPacket(nullptr, QStringLiteral("R100000000130111"));
        QCOMPARE(apresentador.textos(),
                 QStringList{QStringLiteral("Não é possível fazer a Entrada dessa MP, a procedência da mesma é \"UE\" e "
                                            "não está permitida para esta Ordem de Produção! Procedências permitidas: "
                                            "(CHI,MI)!")});
        QCOMPARE(apresentador.registros.first().mensagem.dialogo, QStringLiteral("Erro"));
        QVERIFY(identificadas.isEmpty());
        QVERIFY(c.estacao->Edit6->text().isEmpty());
    }
    // The lot's own provenance is allowed; the lot itself is blocked, which its entry says.
    ApresentadorGravador apresentador;
    const Cenario c = abre(1301);
    // Same slaughter record as the first label but side 2, which is a different lot with its own
    // provenance.
    c.estacao->DataPacketLeitorPacket(nullptr, QStringLiteral("R100000000130121"));
    QCOMPARE(apresentador.textos(),
             QStringList{QStringLiteral("Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio "
                                        "Produção dentro deste Pallet! Verifique!")});
    // The label counts as identified even though it was refused in the end: the signal comes once
    // the first checks pass, before the entry finds the block.
    QCOMPARE(identificadas.size(), 1);
}

// Plain names are joined by commas. One holding a blank, a comma or a quote is wrapped in quotes
// with inner quotes doubled, so X"Y becomes "X""Y". An empty list gives a sentence instead of an
// empty text, as the result goes into a message.
void TstLeitura::listaProcedencias()
{
    QCOMPARE(ListaProcedencias({QStringLiteral("UE"), QStringLiteral("MI")}), QStringLiteral("UE,MI"));
    QCOMPARE(ListaProcedencias({QStringLiteral("UE 2"), QStringLiteral("A,B"), QStringLiteral("X\"Y")}),
             QStringLiteral("\"UE 2\",\"A,B\",\"X\"\"Y\""));
    QCOMPARE(ListaProcedencias({}),
             QStringLiteral("Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor, verifique."));
}

// ---- the accumulated reading of a hook trolley ----

void TstLeitura::dialogoNaoFechaPelaJanela()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(1301);
    TF_PesagemDesossaLeituraEtiqueta *d = c.estacao->leituraEtiqueta();
    // Asking again must return the same dialog, otherwise the labels already gathered in it would
    // be lost to the caller.
    QCOMPARE(c.estacao->leituraEtiqueta(), d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Etiquetas Lidas"));
    QVERIFY(d->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
    d->show();
    // close() returns false when the dialog ignores the close event. The labels read can thus be
    // left only through a button, so the station gets a definite result.
    QVERIFY(!d->close());
    QVERIFY(d->isVisible());
    QCOMPARE(apresentador.textos(),
             QStringList{QStringLiteral("Você deve confirmar no botão \"OK\" ou cancelar o processo no botão \"Cancela\" "
                                        "para sair desse tela!")});
    QCOMPARE(apresentador.registros.first().mensagem.tamanhoFonte, 20);
    // The accumulated reading counts as open for as long as the dialog is up, also after a refused
    // attempt to close it.
    QVERIFY(c.estacao->leituraAcumuladaAberta());
    d->SpeedButton1->click();
    QCOMPARE(d->result(), int(ResultadoModal::Cancel));
    QVERIFY(!d->isVisible());
}

void TstLeitura::dialogoConfirmaSoCompleto()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(1301);
    TF_PesagemDesossaLeituraEtiqueta *d = c.estacao->leituraEtiqueta();
    // Sets the expected number of pieces directly, without the station's spin box, so the dialog
    // is tested on its own.
    d->qtd_registros = 2;
    d->show();
    // Adds a row without passing through the label checks. The counters must then show 2 expected,
    // 1 read and 2 - 1 = 1 remaining, each padded to three digits.
    d->adicionaEtiqueta({{QStringLiteral("CODBAR_ETIQUETA"), QStringLiteral("R100000000130111")}});
    QCOMPARE(d->lblGancheira->text(), QStringLiteral("002"));
    QCOMPARE(d->lblLidas->text(), QStringLiteral("001"));
    QCOMPARE(d->lblRestantes->text(), QStringLiteral("001"));
    d->SpeedButton2->click();
    QVERIFY(d->isVisible());
    QCOMPARE(apresentador.textos(),
             QStringList{QStringLiteral("Foram lidas 1 etiquetas. Porém foi informado 2 peças na gancheira!\nCancele a "
                                        "operação ou complete a leitura!")});
    d->adicionaEtiqueta({{QStringLiteral("CODBAR_ETIQUETA"), QStringLiteral("R100000000130121")}});
    // Rows are numbered in order of arrival, and the query is left on the newest one, so the
    // second label reads 2.
    QCOMPARE(d->qEtq->fieldValue(QStringLiteral("ID_ETIQUETA")).toInt(), 2);
    QCOMPARE(d->lblRestantes->text(), QStringLiteral("000"));
    d->SpeedButton2->click();
    QCOMPARE(d->result(), int(ResultadoModal::Ok));
    QVERIFY(!d->isVisible());
    // Still the one message from the first attempt: confirming a complete reading asks nothing
    // more.
    QCOMPARE(apresentador.registros.size(), 1);
}

void TstLeitura::dialogoCampoManual()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(1301);
    TF_PesagemDesossaLeituraEtiqueta *d = c.estacao->leituraEtiqueta();
    d->show();
    QVERIFY(d->cbCodBarManual->isEnabled());
    QVERIFY(!d->edtCodBarManual->isEnabled());
    // The key goes to whichever widget has the focus, as from a real keyboard, and to the dialog
    // itself if none has. F12 must work in both cases.
    QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_F12);
    QVERIFY(d->cbCodBarManual->isChecked());
    QVERIFY(d->edtCodBarManual->isEnabled());
    // A label that adds no row stays for correction.
    d->edtCodBarManual->setText(QStringLiteral("R999999999999911"));
    // Calls the handler for leaving the field directly, so the result does not depend on focus
    // changes in an offscreen window.
    d->edtCodBarManualExit();
    QCOMPARE(d->edtCodBarManual->text(), QStringLiteral("R999999999999911"));
    QCOMPARE(apresentador.textos(), QStringList{NaoLocalizada});
    QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_F12);
    QVERIFY(!d->cbCodBarManual->isChecked());
    // Switching manual entry off also discards the rejected text, so it cannot be taken for a
    // label when the field is enabled again.
    QVERIFY(d->edtCodBarManual->text().isEmpty());
    // Leaves through the cancel button, since closing the window would be refused with a message.
    d->SpeedButton1->click();
}

void TstLeitura::contadorGancheira()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(1301);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // QSpinBox limits setValue to its range, so the maximum must allow the 3 set below.
    e.SpinGancheira->setMaximum(10);
    e.cbGancheira->setChecked(true);
    // setChecked() does not emit clicked(), so the click handler is called by hand. Further down
    // click() is used, which does emit it.
    e.cbGancheiraClick();
    TF_PesagemDesossaLeituraEtiqueta *d = e.leituraEtiqueta();
    d->show();
    e.SpinGancheira->setValue(3);
    // Changing the spin box while the dialog is open must carry over to the dialog's expected
    // count: with 3 expected and none read, 3 remain.
    QCOMPARE(d->qtd_registros, 3);
    QCOMPARE(d->lblRestantes->text(), QStringLiteral("003"));
    d->adicionaEtiqueta({{QStringLiteral("CODBAR_ETIQUETA"), QStringLiteral("R100000000130111")}});
    d->adicionaEtiqueta({{QStringLiteral("CODBAR_ETIQUETA"), QStringLiteral("R100000000130121")}});
    // Fewer pieces than labels already read: refused, the expected count put back.
    e.SpinGancheira->setValue(1);
    QCOMPARE(apresentador.textos(),
             QStringList{QStringLiteral("Existem 2 Etiquetas da Rastreabilidade lidas!\nA quantidade mínima deve ser 2!")});
    QCOMPARE(apresentador.registros.first().mensagem.tamanhoFonte, 25);
    // Going back to 3 also sets the spin box from inside its own change handling; that must not
    // raise a second message or alter the dialog's count.
    QCOMPARE(e.SpinGancheira->value(), 3);
    QCOMPARE(d->qtd_registros, 3);
    // The hook trolley stays while its labels are read.
    e.cbGancheira->click();
    // click() unticks the box before the handler runs, so finding it ticked shows that the handler
    // put it back.
    QVERIFY(e.cbGancheira->isChecked());
    QCOMPARE(apresentador.textos().last(),
             QStringLiteral("Está iniciado a leitura de Etiquetas da Rastreabilidade!\nTermine esse processo para poder "
                            "alterar a gancheira!"));
    // As many pieces as labels read: the reading is concluded and the dialog hidden.
    e.SpinGancheira->setValue(2);
    QCOMPARE(d->qtd_registros, 2);
    QVERIFY(!d->isVisible());
    QVERIFY(!e.leituraAcumuladaAberta());
}

// ---- the serial reader ----

void TstLeitura::leitorSimulado()
{
    QTemporaryDir pasta;
    const QString link = pasta.filePath(QStringLiteral("leitor"));
    // Opens the settings file named by the environment, where the port of the reader is set. The
    // old value is kept so it can be written back at the end.
    QSettings ini(qEnvironmentVariable("DESOSSA_SETTINGS"), QSettings::IniFormat);
    const QString anterior = ini.value(QStringLiteral("portas/COM2")).toString();
    QProcess simulador;
    // The simulator creates the pseudo-terminal under the link's name and takes the labels from
    // its standard input, which the write() calls below feed.
    simulador.start(QStringLiteral(SIMULADOR_LEITOR),
                    {QStringLiteral("--pty"), link, QStringLiteral("--nulos"), QStringLiteral("--entrada"), QStringLiteral("-")});
    // The simulator's first output is the sign that it is up. Opening the station earlier could
    // find no port behind the link.
    QVERIFY(simulador.waitForReadyRead(5000));
    ini.setValue(QStringLiteral("portas/COM2"), link);
    // Writes the value to the file now; otherwise it could still be held in this object when the
    // station reads its settings.
    ini.sync();
    // The reader is open in the forms of entry that read labels.
    m_banco->executa(QStringLiteral("update varno_pcp.linha_producao set forma_entrada_padrao = 'A'"
                                    " where id_linha_producao = 131"));
    {
        ApresentadorGravador apresentador;
        const Cenario c = abre(1301);
        simulador.write("R100000000130111\n");
        // The packet arrives through the event loop, so this check keeps processing events until
        // the label is identified or ten seconds have passed.
        QTRY_COMPARE_WITH_TIMEOUT(identificadas.size(), 1, 10000);
        QCOMPARE(identificadas.first().etiqueta, QStringLiteral("R100000000130111"));
        QCOMPARE(identificadas.first().idLoteEntrada, qint64(1301));
        simulador.write("R999999999999911\n");
        // The full list holds just this text, which also shows that the first label raised no
        // message. The count after it confirms that the second label was not identified.
        QTRY_COMPARE_WITH_TIMEOUT(apresentador.textos(), QStringList{NaoLocalizada}, 10000);
        QCOMPARE(identificadas.size(), 1);
    }
    // Done after the block, when the station that used the port has been destroyed.
    ini.setValue(QStringLiteral("portas/COM2"), anterior);
    ini.sync();
    simulador.closeWriteChannel();
    simulador.kill();
    // Waits for the process to end, so that the QProcess is not destroyed while its program is
    // still running.
    simulador.waitForFinished();
}

// Supplies main() with the application object the widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstLeitura)
#include "tst_leitura.moc"
