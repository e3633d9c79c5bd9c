/*
 * Prints the weighings of one production order, either analytic, with the single weights listed,
 * or synthetic, with totals only, and optionally broken down by carcass quality. The constructor
 * creates both queries and lays out both reports once; the layouts hold the queries and closures
 * that are evaluated when a report is generated. For each preview or print, PreparaRelatorio
 * stores the chosen options, reopens the matching query and generates the report, or returns null
 * when there are no rows. The query's sort order, the order of the groups and the level constants
 * have to agree, since subtotals are taken by group level.
 */
#include "production/board/tf_pesagemdesossaimpressao.h"

#include "forms/caixamensagem.h"
#include "forms/relatorio.h"
#include "forms/relatorioformato.h"
#include "session/erros.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Group levels of the report.
constexpr int NivelEspecie = 0;
// A level is the group's position in Relatorio::grupos, so adding a group before this one means
// renumbering these constants, or the footers would total the wrong level.
constexpr int NivelProduto = 1;
// Used by the analytic layout alone, which appends quality as a third group; the synthetic layout
// stops at level 1 and shows quality in its detail line.
constexpr int NivelQualidade = 2;

// The weighings of the order, one row per species, product and (with the break) carcass
// quality; the analytic report also splits by the hook and trolley tares and lists the weights.
QStringList sqlPesagens(bool analitico)
{
    // The break option sits in a one-row CTE so both case expressions read the same value, and the
    // cast gives the parameter a definite type. With 0, quality becomes 0 and '' on each row, so
    // the group by merges the qualities of a product. With 1, a weighing without quality also gets
    // 0 and ''.
    QStringList sql{
        QStringLiteral("with parametros as (select cast(:QUEBRA_QUALIDADE as integer) as quebra)"),
        QStringLiteral("select o.id_ordem_producao, o.data, o.placa, o.quantidade, o.numero_certificado,"),
        QStringLiteral("       pc.descricao as descricao_procedencia,"),
        QStringLiteral("       coalesce(p.id_especie_gado, 0) as id_especie_gado,"),
        QStringLiteral("       coalesce(e.descricao, '') as descricao_especie,"),
        QStringLiteral("       p.sequencial_produto, pr.codigo_produto, pr.descricao as descricao_produto,"),
        QStringLiteral("       case when par.quebra = 1 then coalesce(p.id_qualidade_carcaca, 0) else 0 end as id_qualidade_carcaca,"),
        QStringLiteral("       case when par.quebra = 1 then coalesce(q.descricao, '') else '' end as descricao_qualidade,")};
    // The two tares take select positions 14 and 15, which is why the analytic group by runs to 15
    // and the synthetic one to 13; adding or moving a column means renumbering both lists. The
    // weights are joined with ';', the separator listaPesos splits on, in order of movement date
    // and then id.
    if (analitico)
        sql << QStringLiteral("       coalesce(p.tara_gancheira, 0) as tara_gancheira,")
            << QStringLiteral("       coalesce(p.tara_carretilha, 0) as tara_carretilha,")
            << QStringLiteral("       string_agg(p.peso::text, ';' order by p.data_movimento, p.id_pesagem_desossa) as pesos,");
    // count(p.peso) skips null weights while count(*) takes each row, so total_pecas and pesagens
    // differ only when a weight is null. tara_balancim enters soma_taras but is not a grouping
    // column, so weighings differing only in it share a row. The left joins keep weighings that
    // have no species or quality.
    sql << QStringLiteral("       count(p.peso) as total_pecas,")
        << QStringLiteral("       sum(p.peso) as total_peso,")
        << QStringLiteral("       count(*) as pesagens,")
        << QStringLiteral("       sum(coalesce(p.tara_gancheira, 0) + coalesce(p.tara_carretilha, 0)")
        << QStringLiteral("           + coalesce(p.tara_balancim, 0)) as soma_taras")
        << QStringLiteral("  from varno_pec.pesagem_desossa p")
        << QStringLiteral("  join varno_pcp.ordem_producao o on o.id_ordem_producao = p.id_ordem_producao")
        << QStringLiteral("  join varno_pcp.procedencia pc on pc.id_procedencia = o.id_procedencia")
        << QStringLiteral("  join varno_ven.produto pr on pr.sequencial_produto = p.sequencial_produto")
        << QStringLiteral("  left join varno_pec.qualidade_carcaca q on q.id_qualidade_carcaca = p.id_qualidade_carcaca")
        << QStringLiteral("  left join varno_pec.especie_gado e on e.id_especie_gado = p.id_especie_gado")
        << QStringLiteral("  cross join parametros par")
        << QStringLiteral(" where p.id_ordem_producao = :ORDEM_PRODUCAO")
        << QStringLiteral("   and o.codigo_empresa = :CODIGO_EMPRESA")
        << QStringLiteral("   and o.data = :DATA_DESOSSA")
        << (analitico ? QStringLiteral(" group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15")
                      : QStringLiteral(" group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13"))
        << QStringLiteral(" order by descricao_especie, id_especie_gado, codigo_produto, sequencial_produto,")
        << (analitico ? QStringLiteral("          descricao_qualidade, id_qualidade_carcaca, tara_gancheira, tara_carretilha")
                      : QStringLiteral("          descricao_qualidade, id_qualidade_carcaca"));
    // Each description or code in the order by is followed by its id, so rows with the same key
    // stay adjacent even when two species or qualities share a description. The report groups are
    // keyed on those ids and depend on this.
    return sql;
}

// Adds up a count column over the rows of the given group level; the summary passes -1 for its
// grand total. A null value converts to 0 and adds nothing.
qint64 somaInteiros(const ContextoRelatorio &c, const QString &campo, int nivel)
{
    qint64 total = 0;
    for (const QVariant &valor : c.valores(campo, nivel))
        total += valor.toLongLong();
    return total;
}

// Counts are whole numbers but print with two decimals, so 12 pieces use the same mask as the
// weights beside them.
QString pecas(const ContextoRelatorio &c, const QString &campo, int nivel)
{
    return FormataNumero(somaInteiros(c, campo, nivel), QStringLiteral("#,##0.00"));
}

// The sum is turned into text with three decimals first, and the mask then decides what is
// printed: species and product totals use two decimals, quality and grand totals three.
QString quilos(const ContextoRelatorio &c, int nivel, const char *mascara)
{
    return FormataNumero(c.soma(QStringLiteral("total_peso"), nivel).texto(3), QLatin1String(mascara));
}

// ROUND(sum of the tares / number of weighings, 3), exactly: grams divided with the rounding
// half away from zero.
QString taraMedia(const ContextoRelatorio &c, int nivel)
{
    const qint64 pesagens = somaInteiros(c, QStringLiteral("pesagens"), nivel);
    // Guards the division below; an empty text is printed instead of an average.
    if (pesagens == 0)
        return {};
    const qint64 gramas = c.soma(QStringLiteral("soma_taras"), nivel).gramas();
    // Integer division truncates toward zero, so half the divisor is added first, with the sign of
    // the sum, after doubling both sides to avoid fractions. For 10 g over 4 weighings, (20 + 4) /
    // 8 gives 3, the rounding of 2.5; for -10 g, (-20 - 4) / 8 gives -3.
    const qint64 media = (gramas >= 0 ? (2 * gramas + pesagens) : (2 * gramas - pesagens)) / (2 * pesagens);
    return FormataNumero(Peso::deGramas(media).texto(3), QStringLiteral("#,##0.000"));
}

// Puts a space before and " -" after each weight, so two weights a and b print as " a - b -", with
// the dash also after the last one. string_agg ignores null weights, and a row with no weights at
// all yields an empty text.
QString listaPesos(const ContextoRelatorio &c)
{
    QString texto;
    for (const QString &peso : c.valor(QStringLiteral("pesos")).toString().split(u';', Qt::SkipEmptyParts))
        texto += u' ' + FormataNumero(peso, QStringLiteral("#,##0.000")) + QStringLiteral(" -");
    return texto;
}

} // namespace

TF_PesagemDesossaImpressao::TF_PesagemDesossaImpressao(const QVariant &codigoEmpresa, const QDate &dataDesossa,
                                                       const QVariant &ordemProducao, QWidget *parent)
    : TF_Print_Form5(parent), CodigoEmpresa(codigoEmpresa), DataDesossa(dataDesossa), OrdemProducao(ordemProducao)
{
    setObjectName(QStringLiteral("F_PesagemDesossaImpressao"));

    RadioGroup1 = new QGroupBox;
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    // Both buttons have the group box as parent, which makes Qt treat them as mutually exclusive,
    // so PreparaRelatorio needs to test only rbAnalitico.
    rbAnalitico = new QRadioButton(RadioGroup1);
    rbAnalitico->setObjectName(QStringLiteral("rbAnalitico"));
    rbSintetico = new QRadioButton(RadioGroup1);
    rbSintetico->setObjectName(QStringLiteral("rbSintetico"));
    rbAnalitico->setChecked(true);
    auto *opcoes = new QVBoxLayout(RadioGroup1);
    opcoes->addWidget(rbAnalitico);
    opcoes->addWidget(rbSintetico);
    adicionaControle(RadioGroup1);
    ckBoxQuebra = new QCheckBox;
    ckBoxQuebra->setObjectName(QStringLiteral("ckBoxQuebra"));
    ckBoxQuebra->setChecked(true);
    adicionaControle(ckBoxQuebra);

    // The queries must exist before montaRelatorio runs, because it stores them as the reports'
    // data source.
    Q_Analitico = new TQuery(this);
    Q_Analitico->setObjectName(QStringLiteral("Q_Analitico"));
    Q_Analitico->SQL = sqlPesagens(true);
    Q_Sintetico = new TQuery(this);
    Q_Sintetico->setObjectName(QStringLiteral("Q_Sintetico"));
    Q_Sintetico->SQL = sqlPesagens(false);
    ppAnalitico = std::make_unique<Relatorio>();
    ppSintetico = std::make_unique<Relatorio>();
    montaRelatorio(*ppAnalitico, true);
    montaRelatorio(*ppSintetico, false);

    // Preparation is repeated on each request, so the preview or print reflects the options and
    // data of that moment. A null result means the user has already been told there is nothing to
    // print, and the handler simply stops.
    EventoVisualizaFilho = [this] {
        if (Relatorio *relatorio = PreparaRelatorio())
            Preview(B_Visualiza, *relatorio);
    };
    EventoImprimeFilho = [this] {
        if (Relatorio *relatorio = PreparaRelatorio())
            ImprimeRelatorio(*relatorio);
    };
    // Runs last because it sets texts on the widgets created above. The class is named explicitly
    // since a virtual call inside a constructor never reaches an override in a derived class.
    TF_PesagemDesossaImpressao::traduz();
}

// Defaulted here, where Relatorio is a complete type, which releasing the reports requires.
TF_PesagemDesossaImpressao::~TF_PesagemDesossaImpressao() = default;

void TF_PesagemDesossaImpressao::traduz()
{
    TF_Print_Form5::traduz();
    setWindowTitle(tr("Resumo de Pesagem para Desossa"));
    RadioGroup1->setTitle(tr("Tipo de Impressão do Relatório"));
    rbAnalitico->setText(tr("&Analítico"));
    rbSintetico->setText(tr("&Sintético (Resumo)"));
    ckBoxQuebra->setText(tr("Fazer Quebra Pela Qualidade da Carcaça"));
}

// The returned report still belongs to this form, so callers must not delete it. Null means the
// query found no rows.
Relatorio *TF_PesagemDesossaImpressao::PreparaRelatorio()
{
    m_analitico = rbAnalitico->isChecked();
    // Has to be stored before gera runs, since the visibility closures of the layout read m_quebra
    // and the query receives the same choice; if the two disagreed, quality lines would appear
    // with blank descriptions or be missing.
    m_quebra = ckBoxQuebra->isChecked();
    TQuery *query = m_analitico ? Q_Analitico : Q_Sintetico;
    Relatorio *relatorio = m_analitico ? ppAnalitico.get() : ppSintetico.get();
    // Closed first so that open runs the query again with the new parameters.
    query->close();
    // Company, date and order are combined in the where clause, so an order that exists under
    // another date or company counts as having nothing to print.
    query->setParam(QStringLiteral("CODIGO_EMPRESA"), CodigoEmpresa);
    query->setParam(QStringLiteral("DATA_DESOSSA"), DataDesossa);
    query->setParam(QStringLiteral("ORDEM_PRODUCAO"), OrdemProducao);
    query->setParam(QStringLiteral("QUEBRA_QUALIDADE"), m_quebra ? 1 : 0);
    query->open();
    if (query->isEmpty()) {
        Informacao(tr("Não há nada a ser impresso!!!"));
        return nullptr;
    }
    // The logo is read once per run and printed on every page.
    if (ElementoRelatorio *logo = relatorio->Cabecalho.elemento(QStringLiteral("imgLogotipo")))
        logo->imagem = LogotipoEmpresa();
    relatorio->gera(DataHoraServidor());
    return relatorio;
}

// Fills one report for either layout. It runs once per report from the constructor, so whatever
// depends on the user's later choice must be a closure, not a value computed here.
void TF_PesagemDesossaImpressao::montaRelatorio(Relatorio &r, bool analitico)
{
    const QString titulo = analitico ? tr("Resumo de Pesagem para Desossa - Analítico")
                                     : tr("Resumo de Pesagem para Desossa - Sintético");
    r.titulo = titulo;
    r.dados = analitico ? Q_Analitico : Q_Sintetico;
    // The bands draw from 0 to 190 across; with 10 on each side that makes 210, the width of an A4
    // sheet in millimetres.
    r.margens = QMarginsF(10, 10, 10, 8);
    const auto alinhaDireita = Qt::AlignRight | Qt::AlignVCenter;
    // Builds a closure that prints the named column of the current row. The name is captured by
    // value because the closure is kept in the report after this method returns.
    auto campo = [](const char *nome) {
        return [nome = QString::fromLatin1(nome)](const ContextoRelatorio &c) { return TextoValor(c.valor(nome)); };
    };

    // Page header: logo, title, the order's data and the column titles.
    BandaRelatorio &cab = r.Cabecalho;
    cab.nome = QStringLiteral("Cabecalho");
    cab.altura = 42;
    cab.imagem(QStringLiteral("imgLogotipo"), QRectF(0, 0, 34, 16), {}).alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    cab.texto(QStringLiteral("lblTitulo"), QRectF(38, 2, 152, 12), titulo, 13, true, Qt::AlignLeft | Qt::AlignVCenter);
    // The labels sit in a table, where the translation tools would not find them through tr, so
    // QT_TRANSLATE_NOOP marks them and tr translates them in the loop. The context string must
    // match the class name or the lookup fails. The query selects a single order, so these columns
    // hold the same values on each row.
    const struct {
        const char *rotulo;
        const char *campo;
        double x, y;
    } dadosOrdem[] = {
        {QT_TRANSLATE_NOOP("TF_PesagemDesossaImpressao", "Ordem de Produção:"), "id_ordem_producao", 0, 19},
        {QT_TRANSLATE_NOOP("TF_PesagemDesossaImpressao", "Procedência:"), "descricao_procedencia", 0, 24},
        {QT_TRANSLATE_NOOP("TF_PesagemDesossaImpressao", "Total Estimado:"), "quantidade", 0, 29},
        {QT_TRANSLATE_NOOP("TF_PesagemDesossaImpressao", "Data:"), "data", 110, 19},
        {QT_TRANSLATE_NOOP("TF_PesagemDesossaImpressao", "Placa:"), "placa", 110, 24},
        {QT_TRANSLATE_NOOP("TF_PesagemDesossaImpressao", "N. Certificado:"), "numero_certificado", 110, 29},
    };
    for (const auto &dado : dadosOrdem) {
        const QString nome = QString::fromLatin1(dado.campo);
        cab.texto(QStringLiteral("lbl_") + nome, QRectF(dado.x, dado.y, 36, 5), tr(dado.rotulo), 8.5, true);
        // The two branches are different closure types, so the first is wrapped in std::function
        // to give the conditional a common type. Only the quantity needs a number mask.
        auto valor = nome == u"quantidade"
                         ? std::function<QString(const ContextoRelatorio &)>(
                               [](const ContextoRelatorio &c) { return FormataNumero(c.valor(QStringLiteral("quantidade")), QStringLiteral("##,###,##0")); })
                         : campo(dado.campo);
        cab.campo(QStringLiteral("txt_") + nome, QRectF(dado.x + 36, dado.y, 70, 5), valor, 8.5);
    }
    cab.linha(QStringLiteral("linCabecalho"), 35, 0, 190, 0.4);
    cab.texto(QStringLiteral("lblDescricao"), QRectF(0, 36, 100, 5), tr("Espécie / Produto"), 8, true);
    cab.texto(QStringLiteral("lblPecas"), QRectF(120, 36, 30, 5), tr("Peças"), 8, true, alinhaDireita);
    cab.texto(QStringLiteral("lblQuilos"), QRectF(155, 36, 35, 5), tr("Quilos"), 8, true, alinhaDireita);
    cab.linha(QStringLiteral("linTitulos"), 41.5, 0, 190, 0.2);

    // Groups: species, product, quality.
    GrupoRelatorio especie;
    especie.nome = QStringLiteral("Especie");
    // Keyed on the id, not the description, so two species with the same name remain separate.
    // Weighings without a species form group 0 with a blank name.
    especie.chave = [](const ContextoRelatorio &c) { return c.valor(QStringLiteral("id_especie_gado")); };
    especie.cabecalho.nome = QStringLiteral("CabecalhoEspecie");
    especie.cabecalho.altura = 7;
    especie.cabecalho.texto(QStringLiteral("lblEspecie"), QRectF(0, 1.5, 20, 5), tr("Espécie:"), 9, true);
    especie.cabecalho.campo(QStringLiteral("txtEspecie"), QRectF(20, 1.5, 120, 5), campo("descricao_especie"), 9, true);
    especie.rodape.nome = QStringLiteral("RodapeEspecie");
    especie.rodape.altura = 8;
    especie.rodape.linha(QStringLiteral("linEspecie"), 0.8, 0, 190, 0.3);
    especie.rodape.texto(QStringLiteral("lblTotalEspecie"), QRectF(0, 1.5, 60, 5), tr("Total da Espécie: "), 8.5, true);
    especie.rodape.campo(QStringLiteral("txtPecasEspecie"), QRectF(120, 1.5, 30, 5),
                         [](const ContextoRelatorio &c) { return pecas(c, QStringLiteral("pesagens"), NivelEspecie); }, 8.5, true, alinhaDireita);
    especie.rodape.campo(QStringLiteral("txtQuilosEspecie"), QRectF(155, 1.5, 35, 5),
                         [](const ContextoRelatorio &c) { return quilos(c, NivelEspecie, "#,##0.00"); }, 8.5, true, alinhaDireita);

    GrupoRelatorio produto;
    produto.nome = QStringLiteral("Produto");
    produto.chave = [](const ContextoRelatorio &c) { return c.valor(QStringLiteral("sequencial_produto")); };
    produto.cabecalho.nome = QStringLiteral("CabecalhoProduto");
    produto.cabecalho.altura = 5.5;
    produto.cabecalho.campo(QStringLiteral("txtProduto"), QRectF(4, 0.5, 150, 5), [](const ContextoRelatorio &c) {
        return TextoValor(c.valor(QStringLiteral("codigo_produto"))) + QStringLiteral(" - ")
               + TextoValor(c.valor(QStringLiteral("descricao_produto")));
    }, 8.5, true);
    produto.rodape.nome = QStringLiteral("RodapeProduto");
    produto.rodape.altura = 7;
    produto.rodape.linha(QStringLiteral("linProduto"), 0.5, 100, 190, 0.2);
    produto.rodape.texto(QStringLiteral("lblTotalProduto"), QRectF(4, 1, 40, 5), tr("Total do Produto: "), 8, true);
    produto.rodape.texto(QStringLiteral("lblTaraMedia"), QRectF(60, 1, 22, 5), tr("Tara Média"), 8, true);
    // The average is computed from the summed tares and summed weighings of the product, not by
    // averaging the rows, which would give a row of 1 weighing the same influence as a row of 50.
    produto.rodape.campo(QStringLiteral("txtTaraMedia"), QRectF(82, 1, 20, 5),
                         [](const ContextoRelatorio &c) { return taraMedia(c, NivelProduto); }, 8, false, alinhaDireita);
    produto.rodape.campo(QStringLiteral("txtPecasProduto"), QRectF(120, 1, 30, 5),
                         [](const ContextoRelatorio &c) { return pecas(c, QStringLiteral("pesagens"), NivelProduto); }, 8, true, alinhaDireita);
    produto.rodape.campo(QStringLiteral("txtQuilosProduto"), QRectF(155, 1, 35, 5),
                         [](const ContextoRelatorio &c) { return quilos(c, NivelProduto, "#,##0.00"); }, 8, true, alinhaDireita);

    // The position in this list defines NivelEspecie and NivelProduto. The groups are copied in,
    // so later changes to the local variables would not reach the report.
    r.grupos = {especie, produto};

    // Captures this rather than the flag's value: the layout is built once, and the closure must
    // see the m_quebra that PreparaRelatorio sets before each run.
    auto comQuebra = [this](const ContextoRelatorio &) { return m_quebra; };
    auto descricaoQualidade = [](const ContextoRelatorio &c) { return TextoValor(c.valor(QStringLiteral("descricao_qualidade"))); };
    if (analitico) {
        // The quality's subtotal closes every detail line of the quality (all its tares).
        GrupoRelatorio qualidade;
        qualidade.nome = QStringLiteral("Qualidade");
        // Without the break the query returns 0 for each row, so a product has a single quality
        // group and its footer stays hidden.
        qualidade.chave = [](const ContextoRelatorio &c) { return c.valor(QStringLiteral("id_qualidade_carcaca")); };
        qualidade.rodape.nome = QStringLiteral("RodapeQualidade");
        qualidade.rodape.altura = 5.5;
        qualidade.rodape.visivel = comQuebra;
        qualidade.rodape.texto(QStringLiteral("lblQualidade"), QRectF(8, 0.5, 20, 5), tr("Qualidade:"), 8, true);
        qualidade.rodape.campo(QStringLiteral("txtQualidade"), QRectF(28, 0.5, 60, 5), descricaoQualidade, 8);
        qualidade.rodape.texto(QStringLiteral("lblSubtotal"), QRectF(100, 0.5, 18, 5), tr("Subtotal"), 8, true);
        // Summed over the group because one quality can span several tare rows: rows of 3 and 2
        // pieces print a subtotal of 5.
        qualidade.rodape.campo(QStringLiteral("txtPecasQualidade"), QRectF(120, 0.5, 30, 5),
                               [](const ContextoRelatorio &c) { return pecas(c, QStringLiteral("total_pecas"), NivelQualidade); }, 8, false, alinhaDireita);
        qualidade.rodape.campo(QStringLiteral("txtQuilosQualidade"), QRectF(155, 0.5, 35, 5),
                               [](const ContextoRelatorio &c) { return quilos(c, NivelQualidade, "#,##0.000"); }, 8, false, alinhaDireita);
        r.grupos.append(qualidade);

        r.Detalhe.nome = QStringLiteral("Detalhe");
        r.Detalhe.altura = 5;
        // A row can carry many weights, so the text is allowed to wrap instead of staying on one
        // line.
        r.Detalhe.campo(QStringLiteral("txtPesos"), QRectF(8, 0.5, 182, 4), listaPesos, 8).quebraLinha = true;
    } else {
        // One line per quality, printed only with the break.
        r.Detalhe.nome = QStringLiteral("Detalhe");
        r.Detalhe.altura = 5;
        // With the break off, each product is a single row whose figures already appear in the
        // product footer, so the detail line is left out.
        r.Detalhe.visivel = comQuebra;
        r.Detalhe.texto(QStringLiteral("lblQualidade"), QRectF(8, 0.5, 20, 4.5), tr("Qualidade:"), 8, true);
        r.Detalhe.campo(QStringLiteral("txtQualidade"), QRectF(28, 0.5, 80, 4.5), descricaoQualidade, 8);
        // The query already returns one row per quality within a product, so the row's own values
        // are printed without summing.
        r.Detalhe.campo(QStringLiteral("txtTotalPecas"), QRectF(120, 0.5, 30, 4.5), [](const ContextoRelatorio &c) {
            return FormataNumero(c.valor(QStringLiteral("total_pecas")), QStringLiteral("#,##0.00"));
        }, 8, false, alinhaDireita);
        r.Detalhe.campo(QStringLiteral("txtTotalPeso"), QRectF(155, 0.5, 35, 4.5), [](const ContextoRelatorio &c) {
            return FormataNumero(c.valor(QStringLiteral("total_peso")), QStringLiteral("#,##0.000"));
        }, 8, false, alinhaDireita);
    }

    r.Sumario.nome = QStringLiteral("Sumario");
    r.Sumario.altura = 9;
    r.Sumario.linha(QStringLiteral("linTotalGeral"), 1, 0, 190, 0.4);
    r.Sumario.texto(QStringLiteral("lblTotalGeral"), QRectF(0, 2.5, 60, 5.5), tr("Total Geral"), 9.5, true);
    // Level -1 stands for the whole report rather than a group, which gives the grand total.
    r.Sumario.campo(QStringLiteral("txtPecasGeral"), QRectF(120, 2.5, 30, 5.5),
                    [](const ContextoRelatorio &c) { return pecas(c, QStringLiteral("pesagens"), -1); }, 9.5, true, alinhaDireita);
    r.Sumario.campo(QStringLiteral("txtQuilosGeral"), QRectF(155, 2.5, 35, 5.5),
                    [](const ContextoRelatorio &c) { return quilos(c, -1, "#,##0.000"); }, 9.5, true, alinhaDireita);

    r.Rodape.nome = QStringLiteral("Rodape");
    r.Rodape.altura = 8;
    r.Rodape.linha(QStringLiteral("linRodape"), 1, 0, 190, 0.2);
    // tr is a static member, so these footer closures can translate without capturing this.
    r.Rodape.campo(QStringLiteral("txtEmissao"), QRectF(0, 2, 100, 5), [](const ContextoRelatorio &c) {
        return tr("Emissão:") + u' ' + c.emissao().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }, 7.5);
    r.Rodape.campo(QStringLiteral("txtPagina"), QRectF(130, 2, 60, 5), [](const ContextoRelatorio &c) {
        return tr("Pag.:") + u' ' + QString::number(c.pagina());
    }, 7.5, false, alinhaDireita);
}
