// Product, lot and species entry at the weighing station, against a real plant database and
// real widgets offscreen: the branches of the product statement by stock-control version and
// parameters, the product check with its tares, limits and refusals, the move to the order of
// the raw material, the product and lot searches, the lot check and the species selector.
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"
#include "support/estacaoteste.h"

#include "devices/ptyteste.h"

#include "forms/tf_pesquisaglobal5.h"
#include "forms/tnumedit.h"
#include "forms/tradiogroup.h"
#include "labels/arquivoini.h"
#include "production/station/product/produtoestacao.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/tquery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

using Cenario = CenarioEstacao;

using R = RamoProduto;

// The planning table and the product are fixed at 1101, so the data rows vary only the rules. An
// invalid QVariant as the family stands for an order without one.
ParametrosBuscaProduto parametros(int versao, int rendimento, QVariant familia, int exige, int reclassifica,
                                  int substitui)
{
    ParametrosBuscaProduto p;
    p.versaoControleEstoque = versao;
    p.utilizaRendimento = rendimento;
    p.idFamilia = familia;
    p.exigeMateriaPrimaOP = exige;
    p.reclassificaProdutos = reclassifica;
    p.permiteSubstituicao = substitui;
    p.idTabelaPcp = 1101;
    p.sequencialProduto = 1101;
    return p;
}

// Plain integers fit the QList<int> of the data columns, and a failed comparison can print them.
QList<int> inteiros(const QList<RamoProduto> &ramos)
{
    QList<int> r;
    for (const RamoProduto ramo : ramos)
        r << int(ramo);
    return r;
}

// Shared by the data rows that expect it. The family name inside comes from the plant script and
// has to match it.
const QString MensagemFamiliaV1 = QStringLiteral(
    "Este Produto não pertence à Família FAMILIA PRODUTO ou não é o produto selecionado na Ordem de Produção!");

} // namespace

// Most tests set the parameters with configura(), open a station on an order with abre(), write
// into its fields and call the exit handlers directly. They then read the labels, the fields and
// the messages kept by ApresentadorGravador. The plant is loaded once for the whole class, so
// init() restores the parameters, and a test that adds rows of its own has to remove them.
class TstProduto : public QObject, private EstacaoTeste {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void ramos_data();
    void ramos();
    void produtosAceitos_data();
    void produtosAceitos();
    void exemploTara();
    void taraCarretilhaSemTaraDoProduto_data();
    void taraCarretilhaSemTaraDoProduto();
    void produtoZeroOuVazio();
    void recusas_data();
    void recusas();
    void textoNaoNumerico();
    void leitorSerialAposRecusa();
    void recusaDentroDaLeitura();
    void versao2MudaDeOrdem();
    void versao2OrdemQueTomaOProduto_data();
    void versao2OrdemQueTomaOProduto();
    void pesquisaProduto();
    void lote_data();
    void lote();
    void pesquisaLote();
    void especie_data();
    void especie();
    void especieSemFaixa();

private:
    // The scenario owns the board and the station for the length of a test. When it goes out of
    // scope the station has to be closed, which cleanup() checks.
    Cenario abre(int ordem);
    // Call it before abre() when the station has to open under the new rules. The defaults switch
    // off the three optional rules.
    void configura(int versao, const char *rendimento, int exige = 0, int reclassifica = 0, int substitui = 0);

};

void TstProduto::initTestCase()
{
    preparaEstacao(QStringLiteral(PLANTA_PRODUTO_SQL));
    if (QTest::currentTestFailed())
        return;
    // The operator's lots; lot 1103 belongs to a user whose name differs from the operator's by
    // one character where LIKE would take any.
    const QString operador = BancoTeste::operador();
    // Swaps the middle character for an x, or for a y if it is an x already, so the result has the
    // same length and differs for certain.
    QString outro = operador;
    outro[outro.size() / 2] = outro.at(outro.size() / 2) == u'x' ? u'y' : u'x';
    // Lot 1105 is given to the operator although it belongs to another company. A search that
    // leaves it out does so by company and not by user.
    m_banco->executa(QStringLiteral("insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario) "
                                    "values (111, '%1');"
                                    "insert into varno_rh.funcionario (id_funcionario, nome, username, "
                                    "permite_pesagem_desossa_manual, permitir_pesagem_desossa_aut, "
                                    "pesagem_desossa_manual, pesagem_desossa_leitor) "
                                    "values (111, 'OPERADOR PRODUTO', '%1', 1, 0, 1, 1);"
                                    "insert into varno_pcp.parametro_lote_usuario (id_parametro_lote, usuario) values "
                                    "(1101, '%1'), (1102, '%1'), (1104, '%1'), (1105, '%1'), (1103, '%2')")
                         .arg(operador, outro));
    ligaPortas();
}

void TstProduto::init()
{
    // The starting point for each test is version 1 without yield control and with the optional
    // rules off.
    configura(1, "0");
    m_banco->executa(QStringLiteral(
        "update varno_pcp.linha_producao set forma_entrada_padrao = 'B' where id_linha_producao = 111;"
        "update varno_pcp.parametros set tara_fixa_desossa = 0 where codigo_empresa = 1;"
        "update varno_pcp.parametro_balanca_item set porta = 'COM1', comunicacao = 'S' where id_parametro_balanca_item = 11;"
        "update varno_pcp.parametro_balanca set porta = 'COM1', porta_leitor = 'COM2', tipo_leitor = 'S' "
        "where id_parametro_balanca = 1;"));
    // The two port files are removed so that settings written during an earlier test do not carry
    // over to the next station opened.
    QFile::remove(QStringLiteral("PORT.INI"));
    QFile::remove(ArquivoPortaImpressora());
    m_erros.clear();
}

void TstProduto::cleanup()
{
    // Errors gathered while the test ran make it fail here, even if its own checks passed.
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
    // The global pointer to the station has to be null again. A station left open would be found
    // by the next test.
    QVERIFY(!F_PesagemDesossaDetalhe);
}

void TstProduto::cleanupTestCase()
{
    encerraEstacao();
}

void TstProduto::configura(int versao, const char *rendimento, int exige, int reclassifica, int substitui)
{
    // utiliza_rendimento is compared as text, hence the quotes and the character argument, while
    // the other values go in as numbers.
    m_banco->executa(QStringLiteral("update varno.config_varno set utiliza_rendimento = '%1', "
                                    "versao_controle_estoque = %2;"
                                    "update varno_pcp.parametros set "
                                    "exige_produto_materia_prima_op = %3, reclas_produtos_entr_desossa = %4 "
                                    "where codigo_empresa = 1;"
                                    "update varno_pcp.linha_producao set permitir_subst_mp_ent_prod = %5 "
                                    "where id_linha_producao = 111")
                         .arg(QLatin1String(rendimento))
                         .arg(versao)
                         .arg(exige)
                         .arg(reclassifica)
                         .arg(substitui));
}

Cenario TstProduto::abre(int ordem)
{
    return abreEstacao(QStringLiteral("LINHA PRODUTO"), ordem);
}

// ---- the product statement ----

void TstProduto::ramos_data()
{
    // Version 2 searches by order alone and ignores family, required product and substitution;
    // only reclassification adds a branch. Version 1 chooses its first branch by yield with a
    // family and by whether the order's product is required.
    QTest::addColumn<int>("versao");
    QTest::addColumn<int>("rendimento");
    QTest::addColumn<QVariant>("familia");
    QTest::addColumn<int>("exige");
    QTest::addColumn<int>("reclassifica");
    QTest::addColumn<int>("substitui");
    QTest::addColumn<QList<int>>("esperados");
    const QVariant f(111), semFamilia;
    const auto nova = [](const char *nome, int v, int r, QVariant fam, int e, int rc, int s, QList<RamoProduto> ramos) {
        QTest::newRow(nome) << v << r << fam << e << rc << s << inteiros(ramos);
    };
    nova("v2", 2, 1, f, 1, 0, 1, {R::Ordem});
    nova("v2 reclassifying", 2, 0, semFamilia, 0, 1, 1, {R::Ordem, R::Composicao});
    // Substitution is on in this row and adds nothing, because it counts only when the order's
    // product is required.
    nova("v1 yield family", 1, 1, f, 0, 0, 1, {R::Familia});
    nova("v1 yield family reclassifying", 1, 1, f, 0, 1, 0, {R::Familia, R::Composicao});
    nova("v1 yield family requires order product", 1, 1, f, 1, 0, 0, {R::FamiliaOrdemProduto});
    // With every rule on, the family and the order's product are checked in one branch, and
    // compositions and substitutes are added as further branches.
    nova("v1 yield family, everything", 1, 1, f, 1, 1, 1, {R::FamiliaOrdemProduto, R::Composicao, R::Substituicao});
    nova("v1 requires order product", 1, 0, f, 1, 0, 0, {R::OrdemProduto});
    nova("v1 yield without family, requires", 1, 1, semFamilia, 1, 1, 0, {R::OrdemProduto, R::Composicao});
    // Without yield control the substitutes are taken from the family's branch, while the row with
    // yield and family above uses the plain one.
    nova("v1 requires, substitution", 1, 0, f, 1, 0, 1, {R::OrdemProduto, R::SubstituicaoFamilia});
    // When nothing restricts the product, the branch for all of them stands alone.
    // Reclassification and substitution are on here and would only repeat products already listed.
    nova("v1 no rule", 1, 0, f, 0, 1, 1, {R::Todos});
    nova("v1 yield without family, no rule", 1, 1, semFamilia, 0, 0, 0, {R::Todos});
}

void TstProduto::ramos()
{
    QFETCH(int, versao);
    QFETCH(int, rendimento);
    QFETCH(QVariant, familia);
    QFETCH(int, exige);
    QFETCH(int, reclassifica);
    QFETCH(int, substitui);
    QFETCH(QList<int>, esperados);
    const ParametrosBuscaProduto p = parametros(versao, rendimento, familia, exige, reclassifica, substitui);
    QCOMPARE(inteiros(RamosBuscaProduto(p)), esperados);
    // Every value is bound: no planning table, product or family number is in the text, and
    // the text is the statement's form.
    for (const bool pesquisa : {false, true}) {
        // The same rules build both forms: the check of a typed code, with eight columns, and the
        // list of the search dialog, with two.
        const ConsultaSql c = SqlBuscaProduto(p, pesquisa);
        QVERIFY(!c.texto().contains(QLatin1String("111")));
        QVERIFY(!c.texto().contains(QLatin1String("1101")));
        QVERIFY(c.texto().startsWith(QLatin1String("SELECT DISTINCT ")));
        QVERIFY(c.texto().endsWith(QLatin1String(") TMP")));
        // One UNION ALL joins two branches, so the text has one fewer than there are branches:
        // none for a single branch, two for three.
        QCOMPARE(c.texto().count(QLatin1String("UNION ALL")), esperados.size() - 1);
        Consulta q(c.texto());
        for (auto i = c.valores.cbegin(); i != c.valores.cend(); ++i)
            q.bind(i.key(), i.value());
        // Running the statement shows that it is valid SQL and that its bound values suffice,
        // which comparing text cannot show.
        q.executa();
        QCOMPARE(q.registro().count(), pesquisa ? 2 : 8);
    }
}

void TstProduto::produtosAceitos_data()
{
    QTest::addColumn<int>("versao");
    QTest::addColumn<int>("rendimento");
    QTest::addColumn<QVariant>("familia");
    QTest::addColumn<int>("exige");
    QTest::addColumn<int>("reclassifica");
    QTest::addColumn<int>("substitui");
    QTest::addColumn<QList<int>>("aceitos");
    const QVariant f(111);
    const auto nova = [](const char *nome, int v, int r, QVariant fam, int e, int rc, int s, QList<int> aceitos) {
        QTest::newRow(nome) << v << r << fam << e << rc << s << aceitos;
    };
    // 1104 has one component (1102, an order's raw material); 1105 is a shipping list; 1106
    // has two components. 1107 and 1109 replace the sheet item of 1101's material, 1107 is of
    // the family. 1108 is nothing.
    nova("v2: the table's raw materials", 2, 0, f, 0, 0, 0, {1101, 1102});
    // 1104 joins because its single component, 1102, is a raw material of the table. 1106 stays
    // out with its two components, and 1105 as a shipping list.
    nova("v2 reclassifying: and one-component compositions", 2, 0, f, 0, 1, 0, {1101, 1102, 1104});
    nova("v1 family", 1, 1, f, 0, 0, 0, {1101, 1103, 1107});
    // 1101 is the order's product, and both substitutes are accepted. 1103 is of the family but is
    // neither, so it drops out.
    nova("v1 family, order product, substitution", 1, 1, f, 1, 0, 1, {1101, 1107, 1109});
    nova("v1 family, order product, composition", 1, 1, f, 1, 1, 0, {1101, 1104});
    nova("v1 order product", 1, 0, f, 1, 0, 0, {1101});
    // Here the substitutes have to be of the family as well, which leaves 1107 and drops 1109.
    nova("v1 order product, substitution in family", 1, 0, f, 1, 0, 1, {1101, 1107});
    // The family is now 112, and 1107 belongs to 111, so only the order's own product is left.
    nova("v1 order product, substitution, other family", 1, 0, QVariant(112), 1, 0, 1, {1101});
    nova("v1 no rule: every product", 1, 0, f, 0, 0, 0,
         {1101, 1102, 1103, 1104, 1105, 1106, 1107, 1108, 1109, 1110});
}

void TstProduto::produtosAceitos()
{
    QFETCH(int, versao);
    QFETCH(int, rendimento);
    QFETCH(QVariant, familia);
    QFETCH(int, exige);
    QFETCH(int, reclassifica);
    QFETCH(int, substitui);
    QFETCH(QList<int>, aceitos);
    const ParametrosBuscaProduto p = parametros(versao, rendimento, familia, exige, reclassifica, substitui);
    for (int codigo = 1101; codigo <= 1110; ++codigo) {
        const BuscaProduto busca = ExecutaBuscaProduto(p, codigo);
        // haLinhas has to be true even for a refused code. It is separate from produto, which is
        // filled only when the code is accepted.
        QVERIFY2(busca.haLinhas, qPrintable(QString::number(codigo)));
        QCOMPARE(busca.produto.has_value(), aceitos.contains(codigo));
        if (busca.produto)
            QCOMPARE(busca.produto->codigoProduto, QString::number(codigo));
    }
    // The search dialog's columns list the same products.
    const ConsultaSql c = SqlBuscaProduto(p, true);
    // The search statement is wrapped as a subquery so that it can be sorted and read by column
    // name. Its values are still bound by the names it uses inside.
    Consulta q(QStringLiteral("select \"Código\" from (%1) x order by 1").arg(c.texto()));
    for (auto i = c.valores.cbegin(); i != c.valores.cend(); ++i)
        q.bind(i.key(), i.value());
    q.executa();
    QList<int> listados;
    while (q.proximo())
        if (q.valor(0).toInt() >= 1101 && q.valor(0).toInt() <= 1110)
            listados << q.valor(0).toInt();
    QCOMPARE(listados, aceitos);
}

// ---- the product check ----

void TstProduto::exemploTara()
{
    // Declared before the scenario, so it is destroyed after it and still receives what the
    // station may present while closing.
    ApresentadorGravador apresentador;
    const Cenario c = abre(1101);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // The scale is the entry mode because init() set the line's default to B.
    QCOMPARE(e.cxRadioGroup1->itemIndex(), int(FormaBalanca));
    e.Edit3->setText(QStringLiteral("1101"));
    // The handler is called directly, so the check does not depend on whether the offscreen window
    // really gains and loses focus.
    e.Edit3Exit();
    QVERIFY(!e.v_erro);
    QCOMPARE(e.Label13->text(), QStringLiteral("ACEM PRODUTO"));
    // Limits: 80 % of the 20 kg average.
    QCOMPARE(e.PesoMedioProduto, *Peso::deTexto(u"20"));
    // 80 % of 20 kg is 16 kg, and the limit for the scale is the same here.
    QCOMPARE(e.PesoMinimo, *Peso::deTexto(u"16"));
    QCOMPARE(e.PesoMinimoBalanca, *Peso::deTexto(u"16"));
    // The order's lot went into the lot field.
    QCOMPARE(e.Edit4->text(), QStringLiteral("1101"));
    QCOMPARE(e.Label16->text(), QStringLiteral("LOTE DA FAMILIA"));
    QCOMPARE(e.codigoProdutoOld.toLongLong(), 1101);
    // The hook trolley and the swing bar, then the gross weight of 20 kg.
    e.SpeedButton4->click();
    QVERIFY(e.cbGancheira->isChecked());
    e.chkBalancim->click();
    QVERIFY(e.chkBalancim->isChecked());
    // The gross weight is written on the display, and leaving the product field again works out
    // the tares with both accessories ticked.
    e.Label8->setText(QStringLiteral("20.000"));
    e.Edit3Exit();
    QCOMPARE(e.NumEdit1->peso(), *Peso::deTexto(u"3.3"));
    QCOMPARE(e.edtTaraGancheira->peso(), *Peso::deTexto(u"1.5"));
    QCOMPARE(e.edtTaraBalancim->peso(), *Peso::deTexto(u"0.25"));
    // 3.3 + 1.5 + 0.25 = 5.05 of tare, shown as a negative figure. The net weight is 20 - 5.05 =
    // 14.95, shown in the label and put into the weight field.
    QCOMPARE(e.Label19->text(), QStringLiteral("-5.050"));
    QCOMPARE(e.Label22->text(), QStringLiteral("14.950"));
    QCOMPARE(e.Edit2->peso(), *Peso::deTexto(u"14.95"));
    QCOMPARE(e.tara_carretilha_produto, *Peso::deTexto(u"3.3"));
    QCOMPARE(e.tara_gancheira_produto, *Peso::deTexto(u"1.5"));
    // The lot parameter of the order is set, so F1 is enabled and the weighing opened.
    QVERIFY(e.SpeedButton10->isEnabled());
    QVERIFY(e.Pesando);
    QVERIFY(!e.btnOp->isVisibleTo(&e));
    QStringList esperadas{QStringLiteral("A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o "
                                         "produto informado!")};
    // The list is compared whole, so any further message, during opening or at either check, would
    // fail the test.
    QCOMPARE(apresentador.textos(), esperadas);
}

void TstProduto::taraCarretilhaSemTaraDoProduto_data()
{
    // Product 1103 has a trolley tare of zero. Then the company's fixed tare of 2.5 applies if it
    // is switched on, or else the 4.4 typed at the station stays.
    QTest::addColumn<int>("fixa");
    QTest::addColumn<QString>("tara");
    QTest::newRow("typed tare kept") << 0 << QStringLiteral("4.4");
    QTest::newRow("company's fixed tare") << 1 << QStringLiteral("2.5");
}

void TstProduto::taraCarretilhaSemTaraDoProduto()
{
    QFETCH(int, fixa);
    QFETCH(QString, tara);
    ApresentadorGravador apresentador;
    // Switched on before the station opens, so that the station starts with it in force.
    m_banco->executa(QStringLiteral("update varno_pcp.parametros set tara_fixa_desossa = %1 where codigo_empresa = 1")
                         .arg(fixa));
    const Cenario c = abre(1101);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.NumEdit1->setPeso(*Peso::deTexto(u"4.4"));
    e.Edit3->setText(QStringLiteral("1103")); // no trolley tare (0)
    e.Edit3Exit();
    QVERIFY(!e.v_erro);
    // The field, the station's tare and the product's tare have to agree, since they are kept
    // separately.
    QCOMPARE(e.NumEdit1->peso(), *Peso::deTexto(tara));
    QCOMPARE(e.vTaraCarretilha, *Peso::deTexto(tara));
    QCOMPARE(e.tara_carretilha_produto, *Peso::deTexto(tara));
}

void TstProduto::produtoZeroOuVazio()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(1101);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    for (const QString &texto : {QStringLiteral("0"), QString(), QStringLiteral("  ")}) {
        // The label and the error flag are given values that a full check would replace. Finding
        // them again shows that the handler stopped early for a zero, an empty or a blank code.
        e.Label13->setText(QStringLiteral("antes"));
        e.v_erro = true;
        e.NumEdit1->setPeso(*Peso::deTexto(u"4.1"));
        e.Edit3->setText(texto);
        e.Edit3Exit();
        // Only the product's tares in force follow the fields.
        QCOMPARE(e.tara_carretilha_produto, *Peso::deTexto(u"4.1"));
        QCOMPARE(e.Label13->text(), QStringLiteral("antes"));
        QVERIFY(e.v_erro);
    }
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
}

void TstProduto::recusas_data()
{
    // The refusals have three wordings. One names the product typed, one names the family, and one
    // speaks only of this product when the order's table has no raw material. The number after OP
    // in the text is not the order's id: order 1103 is reported as 1102.
    QTest::addColumn<int>("versao");
    QTest::addColumn<QString>("rendimento");
    QTest::addColumn<int>("exige");
    QTest::addColumn<int>("ordem");
    QTest::addColumn<QString>("produto");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("v1 family: product outside the family")
        << 1 << QStringLiteral("1") << 0 << 1101 << QStringLiteral("1102")
        << QStringLiteral("O Produto 1102 não está cadastrado como Matéria-Prima na OP 1101! Verifique!");
    QTest::newRow("v1 family and order product: the order has no product")
        << 1 << QStringLiteral("1") << 1 << 1103 << QStringLiteral("1101") << MensagemFamiliaV1;
    QTest::newRow("v2: not a raw material of the table")
        << 2 << QStringLiteral("0") << 0 << 1101 << QStringLiteral("1108")
        << QStringLiteral("O Produto 1108 não está cadastrado como Matéria-Prima na OP 1101! Verifique!");
    QTest::newRow("v2: the table has no raw material")
        << 2 << QStringLiteral("0") << 0 << 1103 << QStringLiteral("1101")
        << QStringLiteral("Este Produto não está cadastrado como Matéria-Prima na OP 1102! Verifique!");
}

void TstProduto::recusas()
{
    QFETCH(int, versao);
    QFETCH(QString, rendimento);
    QFETCH(int, exige);
    QFETCH(int, ordem);
    QFETCH(QString, produto);
    QFETCH(QString, mensagem);
    // Reclassification is switched on for version 2 because the station otherwise opens with the
    // product field locked.
    configura(versao, qPrintable(rendimento), exige, versao == 2 ? 1 : 0);
    ApresentadorGravador apresentador;
    const Cenario c = abre(ordem);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // Taken after opening and before the entry, as the values the refusal has to leave alone.
    const QString tara = e.Label19->text();
    const Peso carretilha = e.NumEdit1->peso();
    // A description is put there to see it go. Left in place, it would show the former product
    // beside a refused code.
    e.Label13->setText(QStringLiteral("DESCRIÇÃO DO PRODUTO ANTERIOR"));
    e.Edit3->setText(produto);
    e.Edit3Exit();
    QCOMPARE(apresentador.textos(), QStringList{mensagem});
    QCOMPARE(apresentador.registros.first().mensagem.tamanhoFonte, 20);
    QVERIFY(apresentador.registros.first().mensagem.somErro);
    QVERIFY(e.v_erro);
    // Tares, limits and displays stay as they were.
    QCOMPARE(e.Label19->text(), tara);
    QCOMPARE(e.NumEdit1->peso(), carretilha);
    // The minimum weight is still zero, as no product was accepted since the station opened.
    QCOMPARE(e.PesoMinimo, Peso());
    // The refused code leaves no description of the product before it under the field.
    QCOMPARE(e.Label13->text(), QString());
    QVERIFY(!e.Pesando);
}

void TstProduto::textoNaoNumerico()
{
    ApresentadorGravador apresentador;
    configura(1, "1");
    const Cenario c = abre(1101);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.Edit3->setText(QStringLiteral("1101"));
    // A valid product goes in first, so there are a description, limits and a lot that the
    // malformed texts below could damage.
    e.Edit3Exit();
    QVERIFY(!e.v_erro);
    const QVariant lote = e.id_parametro_lote;
    // A letter O in place of a zero, a quote, a sign and a decimal point. Each has to be stopped
    // as text, with its own message, before any search is made with it.
    for (const QString &texto : {QStringLiteral("11O1"), QStringLiteral("1101'--"), QStringLiteral("-1101"),
                                 QStringLiteral("1.5")}) {
        apresentador.registros.clear();
        e.Edit3->setText(texto);
        e.Edit3Exit();
        QCOMPARE(apresentador.textos(),
                 QStringList{QStringLiteral("Produto \"%1\" inválido! Informe o código do produto (somente números).")
                                 .arg(texto)});
        QCOMPARE(e.Label13->text(), QStringLiteral("ACEM PRODUTO"));
        // A malformed text differs from a refused product: the error flag stays down and the
        // product accepted before remains in force with its 16 kg limit.
        QVERIFY(!e.v_erro);
        QCOMPARE(e.PesoMinimo, *Peso::deTexto(u"16"));

        apresentador.registros.clear();
        // The same text in the lot field is refused with the wording for lots, and the lot taken
        // from the order stays.
        e.Edit4->setText(texto);
        e.Edit4Exit();
        QCOMPARE(apresentador.textos(),
                 QStringList{QStringLiteral("Lote \"%1\" inválido! Informe o número do lote (somente números).")
                                 .arg(texto)});
        QCOMPARE(e.id_parametro_lote, lote);
        QCOMPARE(e.Label16->text(), QStringLiteral("LOTE DA FAMILIA"));
    }
    // Without yield control, a lot number the company does not have.
    configura(1, "0");
    // The station holds this setting in a field of its own, so changing the database while it is
    // open is not enough.
    e.utiliza_rendimento = 0;
    apresentador.registros.clear();
    e.Edit4->setText(QStringLiteral("9999"));
    e.Edit4Exit();
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("Lote 9999 não cadastrado!")});
    QCOMPARE(e.id_parametro_lote, lote);
    QCOMPARE(e.Label16->text(), QStringLiteral("LOTE DA FAMILIA"));
    // ... and one of another company.
    apresentador.registros.clear();
    // Lot 1105 exists, but for another company, and is answered as if it did not exist.
    e.Edit4->setText(QStringLiteral("1105"));
    e.Edit4Exit();
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("Lote 1105 não cadastrado!")});
    QCOMPARE(e.id_parametro_lote, lote);
}

void TstProduto::leitorSerialAposRecusa()
{
    // A station with a serial reader: an earlier reading left its error flag set. A later
    // product of no raw material is still refused with its message.
    configura(2, "0");
    ApresentadorGravador apresentador;
    const Cenario c = abre(1103);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // The reader type comes from the S that init() wrote. The test is about a station with such a
    // reader, so this is checked first.
    QCOMPARE(e.parametroPeriferico().TipoLeitor, QStringLiteral("S"));
    // Two passes, with the flag raised again in each, show that the first refusal does not silence
    // the second.
    for (int vez = 0; vez < 2; ++vez) {
        apresentador.registros.clear();
        // Raised outside a reading, so it is a leftover. It must not hold back the message, and it
        // has to be down after the entry.
        e.erroUSB = true;
        e.v_erro = false;
        // Version 2 without reclassification locks the product field, so it is opened by hand on
        // each pass for the entry.
        e.Edit3->setReadOnly(false);
        e.Edit3->setText(QStringLiteral("1101"));
        e.Edit3Exit();
        QCOMPARE(apresentador.textos(),
                 QStringList{QStringLiteral("Este Produto não está cadastrado como Matéria-Prima na OP 1102! Verifique!")});
        QVERIFY(e.v_erro);
        QVERIFY(!e.SpeedButton10->isEnabled());
        QVERIFY(!e.erroUSB);
    }
}

void TstProduto::recusaDentroDaLeitura()
{
    // Inside a reading that already told the operator why it failed, the refusal keeps its
    // consequences without a second message; the flag ends with the reading.
    configura(2, "0");
    ApresentadorGravador apresentador;
    const Cenario c = abre(1103);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    {
        // Marks a reading as in progress for as long as the object lives. The inner block ends it
        // at a known point, and the flag can be checked before and after.
        const TF_PesagemDesossaDetalhe::EntradaEstacao leitura(e);
        // Raised after the reading began, so it belongs to this reading, unlike the leftover flag
        // in leitorSerialAposRecusa().
        e.erroUSB = true;
        e.v_erro = false;
        // The button is enabled, the error flag lowered and a text put in Edit6, so that each
        // consequence of the refusal shows as a change.
        e.SpeedButton10->setEnabled(true);
        e.Edit6->setText(QStringLiteral("R1234"));
        e.Edit3->setText(QStringLiteral("1101"));
        e.Edit3Exit();
        QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
        QVERIFY(e.v_erro);
        QVERIFY(!e.SpeedButton10->isEnabled());
        QCOMPARE(e.Label13->text(), QStringLiteral("-"));
        QVERIFY(e.Edit6->text().isEmpty());
        // The product field of a locked order is cleared.
        QVERIFY(e.Edit3->isReadOnly());
        QVERIFY(e.Edit3->text().isEmpty());
        QVERIFY(e.erroUSB);
    }
    // Leaving the block ended the reading, and the flag went down with it.
    QVERIFY(!e.erroUSB);
}

void TstProduto::versao2MudaDeOrdem()
{
    configura(2, "0", 0, 1);
    ApresentadorGravador apresentador;
    const Cenario c = abre(1101);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QCOMPARE(e.Q_OrdemProducao->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 1101);
    // Reclassification keeps the product field open in version 2, and without it no other product
    // could be entered here.
    QVERIFY(!e.Edit3->isReadOnly());
    // Product 1102 is the raw material of order 1102, so entering it moves the station there. The
    // station's query, its order list and the board's query all have to show the new order.
    e.Edit3->setText(QStringLiteral("1102"));
    e.Edit3Exit();
    QVERIFY2(!e.v_erro, qPrintable(apresentador.textos().join(u'|')));
    QCOMPARE(e.Q_OrdemProducao->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 1102);
    QCOMPARE(e.cmbOrdemProducao->currentData().toInt(), 1102);
    QCOMPARE(c.quadro->Q_PesagemDesossa->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 1102);
    QCOMPARE(e.Label13->text(), QStringLiteral("PALETA PRODUTO"));
    // A composition of the table's raw material keeps the order.
    e.Edit3->setText(QStringLiteral("1104"));
    e.Edit3Exit();
    QVERIFY(!e.v_erro);
    QCOMPARE(e.Q_OrdemProducao->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 1102);
    // And back to the first order.
    e.Edit3->setText(QStringLiteral("1101"));
    e.Edit3Exit();
    QCOMPARE(c.quadro->Q_PesagemDesossa->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 1101);
}

void TstProduto::versao2OrdemQueTomaOProduto_data()
{
    // The order the station opens on, followed by whether the product is moved by lot, the product
    // entered, the order it has to end on and whether a message is due.
    QTest::addColumn<int>("aberta");
    QTest::addColumn<bool>("porLote");
    QTest::addColumn<QString>("produto");
    QTest::addColumn<int>("ordem");
    QTest::addColumn<bool>("aviso");
    // Orders 1101 and 1104 of the same planning table take product 1101, order 1102 product 1102.
    QTest::newRow("second order of a product, its product") << 1104 << false << "1101" << 1104 << false;
    QTest::newRow("second order of a product moved by lot, opened") << 1104 << true << "1101" << 1104 << false;
    QTest::newRow("first order of a product, its product") << 1101 << false << "1101" << 1101 << false;
    // Order 1104 does not take product 1102, so the station moves to order 1102 and says so.
    QTest::newRow("another order's product") << 1104 << false << "1102" << 1102 << true;
}

// Stock control 2: the station stays on an order that takes the product entered (the one the
// operator or a label's slaughter lot chose); a move to another order of the table says so, and
// the board follows the station.
void TstProduto::versao2OrdemQueTomaOProduto()
{
    QFETCH(int, aberta);
    QFETCH(bool, porLote);
    QFETCH(QString, produto);
    QFETCH(int, ordem);
    QFETCH(bool, aviso);
    configura(2, "0", 0, 1);
    m_banco->executa(QStringLiteral(
        "insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,"
        " quantidade, situacao, codigo_unidade_medida, sequencial_produto)"
        " values (1104, 1, 1101, 111, current_date, 100, 'P', 'UN', 1101);"
        "update varno_ven.produto set forma_movimentacao = %1 where sequencial_produto = 1101")
                         .arg(porLote ? QStringLiteral("'L'") : QStringLiteral("null")));
    // The plant is not loaded again between tests, so the extra order and the product's setting
    // have to go even when a check returns early. Declared before the station, the guard runs
    // after it is closed.
    const auto restaura = qScopeGuard([this] {
        m_banco->executa(QStringLiteral("delete from varno_pcp.ordem_producao where id_ordem_producao = 1104;"
                                        "update varno_ven.produto set forma_movimentacao = null"
                                        " where sequencial_produto = 1101"));
    });
    ApresentadorGravador apresentador;
    const Cenario c = abre(aberta);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // A failed comparison inside the lambda returns only from the lambda, so each call is followed
    // by a look at whether the test has failed.
    const auto estaEm = [&](int esperada) {
        QCOMPARE(e.Q_OrdemProducao->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), esperada);
        QCOMPARE(e.cmbOrdemProducao->currentData().toInt(), esperada);
        QCOMPARE(c.quadro->Q_PesagemDesossa->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), esperada);
    };
    estaEm(aberta);
    if (QTest::currentTestFailed())
        return;
    // Messages from the opening are dropped, so only those caused by the entry are compared.
    apresentador.registros.clear();
    e.Edit3->setText(produto);
    e.Edit3Exit();
    QVERIFY(!e.v_erro);
    estaEm(ordem);
    if (QTest::currentTestFailed())
        return;
    // The order's description is read after the move, so the expected text names the order the
    // station went to.
    const QStringList esperados = aviso
        ? QStringList{QStringLiteral("A pesagem passou para a Ordem de Produção \"%1\", que recebe o produto %2 como "
                                     "Matéria-Prima!")
                          .arg(e.Q_OrdemProducao->fieldValue(QStringLiteral("DESCRICAO_OP")).toString(), produto)}
        : QStringList{};
    QCOMPARE(apresentador.textos(), esperados);
}

// ---- searches ----

void TstProduto::pesquisaProduto()
{
    configura(1, "1");
    ApresentadorGravador apresentador;
    const Cenario c = abre(1101);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QStringList listados;
    // Stands for the operator: it runs while the dialog is up, notes the rows and picks one. The
    // cast to a reference throws if some other dialog appears.
    apresentador.aoApresentar = [&](QDialog &dialogo) {
        auto &pesquisa = dynamic_cast<TF_PesquisaGlobal5 &>(dialogo);
        for (int i = 0; i < pesquisa.Query->recordCount(); ++i)
            listados << pesquisa.Query->rowValue(i, 0).toString();
        // The position is looked up before the list is sorted further down, since it has to match
        // the row in the grid.
        const int linha = listados.indexOf(QStringLiteral("1103"));
        QVERIFY(linha >= 0);
        pesquisa.DBGrid1->selectRow(linha);
        pesquisa.B_OKClick();
    };
    e.Edit3->setFocus();
    QTRY_VERIFY(e.Edit3->hasFocus());
    // The key goes to the field that has the focus, so the focus is awaited first.
    QTest::keyClick(e.Edit3, Qt::Key_F3);
    listados.sort();
    // The same three codes produtosAceitos_data() expects for version 1 with the family, here
    // reached through the dialog. They are sorted because the dialog's order is not what is
    // tested.
    QCOMPARE(listados, (QStringList{QStringLiteral("1101"), QStringLiteral("1103"), QStringLiteral("1107")}));
    QCOMPARE(e.Edit3->text(), QStringLiteral("1103"));
    // The chosen code went through the product check, as the description and the lowered error
    // flag show.
    QCOMPARE(e.Label13->text(), QStringLiteral("COXAO DA FAMILIA"));
    QVERIFY(!e.v_erro);
}

void TstProduto::lote_data()
{
    QTest::addColumn<QString>("lote");
    QTest::addColumn<int>("parametro");
    QTest::addColumn<QString>("descricao");
    QTest::addColumn<QString>("mensagem");
    // parametro is the lot kept by the station, and 0 means none was accepted. An empty mensagem
    // marks the accepted rows.
    QTest::newRow("lot of the family") << QStringLiteral("1101") << 1101 << QStringLiteral("LOTE DA FAMILIA") << QString();
    // The zeros in front do not count: 01104 is lot 1104.
    QTest::newRow("typed with leading zeros") << QStringLiteral("01104") << 1104 << QStringLiteral("LOTE BUBALINO")
                                              << QString();
    // Refused, but still described, because the lot exists. The lot in the next row exists nowhere
    // and leaves the description empty.
    QTest::newRow("lot of another family") << QStringLiteral("1102") << 0 << QStringLiteral("LOTE DE OUTRA FAMILIA")
                                           << QStringLiteral("Este Lote não pertence à Família FAMILIA PRODUTO!");
    QTest::newRow("lot of nothing") << QStringLiteral("7777") << 0 << QString()
                                    << QStringLiteral("Este Lote não pertence à Família FAMILIA PRODUTO!");
}

void TstProduto::lote()
{
    QFETCH(QString, lote);
    QFETCH(int, parametro);
    QFETCH(QString, descricao);
    QFETCH(QString, mensagem);
    configura(1, "1");
    ApresentadorGravador apresentador;
    // Order 1102 carries no lot, so the lot in force afterwards comes from the entry alone.
    const Cenario c = abre(1102);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QCOMPARE(e.cxRadioGroup1->itemIndex(), int(FormaBalanca));
    // Starts the button in the opposite of the expected state, enabled before a refusal and
    // disabled before an acceptance, so a handler that never touched it would fail.
    e.SpeedButton10->setEnabled(!mensagem.isEmpty());
    e.Edit4->setText(lote);
    e.Edit4Exit();
    QCOMPARE(e.id_parametro_lote.toInt(), parametro);
    QCOMPARE(e.Label16->text(), descricao);
    QCOMPARE(e.SpeedButton10->isEnabled(), mensagem.isEmpty());
    QCOMPARE(apresentador.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    if (!mensagem.isEmpty())
        QCOMPARE(apresentador.registros.first().objeto, QStringLiteral("Erro"));
}

void TstProduto::pesquisaLote()
{
    configura(1, "1");
    ApresentadorGravador apresentador;
    const Cenario c = abre(1102);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // The search filters by the species selected, so the expected list holds only while the
    // station opens on species 111.
    QCOMPARE(e.Q_Especie->fieldValue(QStringLiteral("ID_ESPECIE_GADO")).toInt(), 111);
    QStringList listados;
    apresentador.aoApresentar = [&](QDialog &dialogo) {
        auto &pesquisa = dynamic_cast<TF_PesquisaGlobal5 &>(dialogo);
        for (int i = 0; i < pesquisa.Query->recordCount(); ++i)
            listados << pesquisa.Query->rowValue(i, 0).toString();
        // The word search keeps the statement's bound values; its one row closes the dialog.
        pesquisa.ComboBox1->setCurrentIndex(0);
        pesquisa.Word_Search->setText(QStringLiteral("11"));
        pesquisa.B_Localiza->click();
    };
    e.Edit4->setFocus();
    QTRY_VERIFY(e.Edit4->hasFocus());
    QTest::keyClick(e.Edit4, Qt::Key_F3);
    // The operator's lots of the species and the family: not the other family's, not the
    // other user's, not the other species', not the other company's.
    QCOMPARE(listados, QStringList{QStringLiteral("1101")});
    QCOMPARE(e.Edit4->text(), QStringLiteral("1101"));
    QCOMPARE(e.id_parametro_lote.toInt(), 1101);
    QCOMPARE(e.Label16->text(), QStringLiteral("LOTE DA FAMILIA"));
}

// ---- species ----

void TstProduto::especie_data()
{
    QTest::addColumn<int>("ordem");
    QTest::addColumn<int>("especie");
    QTest::addColumn<QString>("lote");
    QTest::addColumn<QString>("descricao");
    // Order 1101 carries lot 1101 (species 111 only); order 1102 has no lot.
    QTest::newRow("species without a lot of the order's lot") << 1101 << 112 << QString() << QString();
    // Without a lot on the order, the operator's lot for the species is filled in, written with
    // seven digits. The order's own lot in the next row appears without the zeros.
    QTest::newRow("species with a lot") << 1102 << 112 << QStringLiteral("0001104") << QStringLiteral("LOTE BUBALINO");
    QTest::newRow("species of the order's lot") << 1101 << 111 << QStringLiteral("1101") << QStringLiteral("LOTE DA FAMILIA");
}

void TstProduto::especie()
{
    QFETCH(int, ordem);
    QFETCH(int, especie);
    QFETCH(QString, lote);
    QFETCH(QString, descricao);
    configura(1, "1");
    ApresentadorGravador apresentador;
    const Cenario c = abre(ordem);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // A text no row expects, so that a handler which left the field alone would be noticed, above
    // all in the row that ends empty.
    e.Edit4->setText(QStringLiteral("9"));
    const int indice = e.DBLookupComboBox1->findData(especie);
    QVERIFY(indice >= 0);
    e.DBLookupComboBox1->setCurrentIndex(indice);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex(), so the
    // test sends it.
    emit e.DBLookupComboBox1->activated(indice);
    QCOMPARE(e.Edit4->text(), lote);
    QCOMPARE(e.Label16->text(), descricao);
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
}

void TstProduto::especieSemFaixa()
{
    configura(1, "1");
    ApresentadorGravador apresentador;
    const Cenario c = abre(1102);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // Species 111 has a range and may be left; 112 has none. Taking them in this order shows the
    // first move passing at the same station before the second is stopped.
    for (const int especie : {111, 112}) {
        apresentador.registros.clear();
        const int indice = e.DBLookupComboBox1->findData(especie);
        QVERIFY(indice >= 0);
        e.DBLookupComboBox1->setCurrentIndex(indice);
        e.DBLookupComboBox1->setFocus();
        QTRY_VERIFY(e.DBLookupComboBox1->hasFocus());
        // Moving on to the product field is what triggers the check, as the species selector loses
        // the focus.
        e.Edit3->setFocus();
        if (especie == 111) {
            QTRY_VERIFY(e.Edit3->hasFocus());
            QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
        } else {
            // Focus changes go through the event loop, so the message and the return of the focus
            // are awaited and not read at once.
            QTRY_COMPARE(apresentador.textos(),
                         QStringList{QStringLiteral("Não existe faixa cadastrada para a espécie selecionada! Cadastre "
                                                    "antes de dar continuidade ao processo!")});
            // The operator is kept on the species selector until a species with a range is chosen.
            QTRY_VERIFY(e.DBLookupComboBox1->hasFocus());
        }
    }
}

// The class opens real widgets, for which this macro creates the application object before the
// tests run.
QTEST_MAIN(TstProduto)
#include "tst_produto.moc"
