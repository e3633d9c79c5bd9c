/*
 * Builds and runs the queries that decide which product or lot a number typed at the station may
 * stand for. RamosBuscaProduto turns the parameters into a list of branches, SqlBuscaProduto joins
 * their texts into one statement with the values it needs, and ExecutaBuscaProduto wraps that
 * statement to look for one code. The lot functions use fixed statements, some with an optional
 * family condition. Nothing is kept between calls. Text and values meet only by placeholder name,
 * so a placeholder changed in a shared fragment must also be changed wherever it is bound.
 */
#include "production/station/product/produtoestacao.h"

#include "production/station/estacaopesagem.h"

#include "session/consulta.h"
#include "session/datamodule.h"

#include <QRegularExpression>

namespace {

// The eight columns every branch selects.
const QString ColunasProduto = QStringLiteral(
    "p.forma_movimentacao, p.sequencial_produto, p.descricao, p.codigo_produto, p.tara_carretilha,"
    " p.tara_gancheira, p.apuracao_quantidade_expedida, p.tara_balancim");

// P is the raw material of an order of the planning table.
const QString MateriaPrimaDaTabela = QStringLiteral(
    "exists (select 1 from varno_pcp.ordem_producao o"
    " where o.id_tabela_pcp = cast(:ID_TABELA_PCP as integer) and o.sequencial_produto = p.sequencial_produto)");
// ... and P is the station order's raw material.
const QString EhProdutoDaOrdem = QStringLiteral("p.sequencial_produto = cast(:SEQUENCIAL_PRODUTO as integer)");
// P's material is a raw material of the family.
const QString MaterialDaFamilia = QStringLiteral(
    "exists (select 1 from varno_pcp.familia_materia_prima fm"
    " where fm.id_familia = cast(:ID_FAMILIA as integer) and fm.codigo_material = p.codigo_material)");

// Every branch is built here, so all select the same columns in the same order, as UNION ALL
// requires. The condition must refer to the product by the alias p. Both arguments go in one arg
// call, so a percent marker inside the condition would not be replaced by mistake.
QString ramo(const QString &condicao)
{
    return QStringLiteral("SELECT %1 FROM varno_ven.produto p WHERE %2").arg(ColunasProduto, condicao);
}

// Accepts P when it has exactly one component and that component is the product of an order of the
// planning table. A product with two components is left out even if one of them is ordered. The
// count joins the component's product, so a composition row without one does not count, and a null
// romaneio_composicao is taken as 0.
QString composicao()
{
    return ramo(QStringLiteral(
        "coalesce(p.romaneio_composicao, 0) = 0"
        " and (select count(*) from varno_ven.composicao cp"
        "        join varno_ven.produto f on f.sequencial_produto = cp.sequencial_produto_filho"
        "       where cp.sequencial_produto = p.sequencial_produto) = 1"
        " and exists (select 1 from varno_ven.composicao cp"
        "               join varno_pcp.ordem_producao o on o.sequencial_produto = cp.sequencial_produto_filho"
        "              where cp.sequencial_produto = p.sequencial_produto"
        "                and o.id_tabela_pcp = cast(:ID_TABELA_PCP as integer))"));
}

// Follows the planning table's items to their technical sheets, takes the sheet items with
// alteracao_producao 1, and accepts P when its material is a listed substitute. The replaced
// material must belong to the station order's raw material, which must itself be ordered in the
// table. If the sheet asks for material A with substitute B, and the station's raw material is a
// product of A, then products of B are accepted.
QString substituicao(bool naFamilia)
{
    QString condicao = QStringLiteral(
        "exists (select 1 from varno_pcp.item_tabela_pcp it"
        "          join varno_ven.produto planejado on planejado.sequencial_produto = it.sequencial_produto"
        "          join varno_pcp.ficha_tecnica_item fi on fi.id_ficha_tecnica = planejado.id_ficha_tecnica"
        "                                             and fi.alteracao_producao = 1"
        "          join varno_pcp.ficha_tecnica_item_sub fs on fs.id_ficha_tecnica_item = fi.id_ficha_tecnica_item"
        "          join varno_ven.produto mp on mp.codigo_material = fi.codigo_material"
        "         where it.id_tabela_pcp = cast(:ID_TABELA_PCP as integer)"
        "           and fs.codigo_material = p.codigo_material"
        "           and mp.sequencial_produto = cast(:SEQUENCIAL_PRODUTO as integer)"
        "           and exists (select 1 from varno_pcp.ordem_producao o"
        "                        where o.id_tabela_pcp = cast(:ID_TABELA_PCP as integer)"
        "                          and o.sequencial_produto = mp.sequencial_produto))");
    // The family condition tests P, the substitute, and not the material being replaced. It also
    // brings the ID_FAMILIA placeholder into the statement.
    if (naFamilia)
        condicao += QStringLiteral(" and ") + MaterialDaFamilia;
    return ramo(condicao);
}

// Gives each branch its SELECT. A new RamoProduto value needs a case here: falling through to the
// empty text would leave a hole between two UNION ALL lines and the statement would not parse.
QString textoRamo(RamoProduto r)
{
    switch (r) {
    case RamoProduto::Ordem: return ramo(MateriaPrimaDaTabela);
    case RamoProduto::OrdemProduto: return ramo(MateriaPrimaDaTabela + QStringLiteral(" and ") + EhProdutoDaOrdem);
    case RamoProduto::Familia: return ramo(MaterialDaFamilia);
    case RamoProduto::FamiliaOrdemProduto:
        return ramo(MaterialDaFamilia + QStringLiteral(" and ") + MateriaPrimaDaTabela + QStringLiteral(" and ")
                    + EhProdutoDaOrdem);
    case RamoProduto::Composicao: return composicao();
    case RamoProduto::Substituicao: return substituicao(false);
    case RamoProduto::SubstituicaoFamilia: return substituicao(true);
    case RamoProduto::Todos: return ramo(QStringLiteral("true"));
    }
    return {};
}

// The lot number column read as the number the operator types ("0042" is lot 42).
const QString NumeroLoteNumerico = QStringLiteral(
    "case when trim(pl.numero_lote) ~ '^[0-9]{1,18}$' then cast(trim(pl.numero_lote) as numeric) end");

} // namespace

// The first matching rule decides and the later ones are not looked at. With version 1, yield 1,
// family 7, the raw material required, reclassification on and substitution off, the result is
// FamiliaOrdemProduto and Composicao. With yield 1 but a null family, the second rule does not
// match and the requirement alone decides. Every path adds at least one branch, so the FROM built
// from the list is never empty.
QList<RamoProduto> RamosBuscaProduto(const ParametrosBuscaProduto &p)
{
    QList<RamoProduto> ramos;
    const bool reclassifica = p.reclassificaProdutos == 1;
    const bool exige = p.exigeMateriaPrimaOP == 1;
    const bool substitui = p.permiteSubstituicao == 1;
    // Under version 2 only the planning table and reclassification count; yield, family, the raw
    // material requirement and substitution have no effect.
    if (p.versaoControleEstoque == 2) {
        ramos << RamoProduto::Ordem;
        if (reclassifica)
            ramos << RamoProduto::Composicao;
    } else if (p.utilizaRendimento == 1 && !p.idFamilia.isNull()) {
        ramos << (exige ? RamoProduto::FamiliaOrdemProduto : RamoProduto::Familia);
        if (reclassifica)
            ramos << RamoProduto::Composicao;
        if (exige && substitui)
            ramos << RamoProduto::Substituicao;
    } else if (exige) {
        ramos << RamoProduto::OrdemProduto;
        if (reclassifica)
            ramos << RamoProduto::Composicao;
        if (substitui)
            ramos << RamoProduto::SubstituicaoFamilia;
    } else {
        // No rule limits the products: every product is accepted.
        ramos << RamoProduto::Todos;
    }
    return ramos;
}

// A product can satisfy several branches, and UNION ALL keeps each occurrence; the outer DISTINCT
// reduces them to one row. In the search form DISTINCT sees only code and description, so products
// equal in both appear once.
ConsultaSql SqlBuscaProduto(const ParametrosBuscaProduto &p, bool filtroPesquisa)
{
    ConsultaSql c;
    c.sql << (filtroPesquisa ? QStringLiteral("SELECT DISTINCT CODIGO_PRODUTO \"Código\", DESCRICAO \"Descrição\"")
                             : QStringLiteral("SELECT DISTINCT forma_movimentacao, sequencial_produto, descricao,"
                                              " codigo_produto, tara_carretilha, tara_gancheira,"
                                              " apuracao_quantidade_expedida, tara_balancim"));
    c.sql << QStringLiteral("FROM(");
    const QList<RamoProduto> ramos = RamosBuscaProduto(p);
    for (int i = 0; i < ramos.size(); ++i) {
        if (i > 0)
            c.sql << QStringLiteral("UNION ALL");
        c.sql << textoRamo(ramos.at(i));
    }
    c.sql << QStringLiteral(") TMP");
    const QString texto = c.texto();
    const auto valor = [&](const char *nome, const QVariant &v) {
        if (texto.contains(QStringLiteral(":") + QLatin1String(nome)))
            c.valores.insert(QLatin1String(nome), v);
    };
    valor("ID_TABELA_PCP", p.idTabelaPcp);
    valor("SEQUENCIAL_PRODUTO", p.sequencialProduto);
    valor("ID_FAMILIA", p.idFamilia);
    return c;
}

// The limit of 18 digits keeps the number within qint64, so the conversion cannot overflow. " 0042
// " gives 42, while empty text, "-5" and "12a" give nullopt, which callers must tell apart from a
// typed 0.
std::optional<qint64> NumeroDigitado(const QString &texto)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,18}$"));
    const QString t = texto.trimmed();
    if (!digitos.match(t).hasMatch())
        return std::nullopt;
    return t.toLongLong();
}

// Looks for the code among the accepted products and, only when it is not there, asks whether the
// statement yields any product at all. The caller can thus tell a code that is not accepted
// (haLinhas true, produto empty) from an order that accepts nothing (haLinhas false).
BuscaProduto ExecutaBuscaProduto(const ParametrosBuscaProduto &p, qint64 codigoProduto)
{
    BuscaProduto busca;
    // The full column form is required: the wrapper filters and orders by columns, and the row
    // reading uses others, that the search form lacks.
    const ConsultaSql produtos = SqlBuscaProduto(p, false);
    // Codes are compared as numbers, so a stored "0042" is found by 42. The CASE lets the cast see
    // only codes made of digits; any other code becomes null and never matches, instead of failing
    // the query. When several products share a number, the lowest sequencial_produto wins.
    Consulta q(QStringLiteral("select x.* from (%1) x"
                              " where case when trim(x.codigo_produto) ~ '^[0-9]{1,18}$'"
                              "            then cast(trim(x.codigo_produto) as numeric) end = :CODIGO_PRODUTO"
                              " order by x.sequencial_produto limit 1")
                   .arg(produtos.texto()));
    for (auto i = produtos.valores.cbegin(); i != produtos.valores.cend(); ++i)
        q.bind(i.key(), i.value());
    // This placeholder belongs to the wrapper, not to the product statement, so it is not among
    // produtos.valores and is bound separately.
    q.bind(QStringLiteral("CODIGO_PRODUTO"), codigoProduto);
    q.executa();
    if (q.proximo()) {
        busca.haLinhas = true;
        ProdutoEstacao r;
        r.formaMovimentacao = q.valor(QStringLiteral("forma_movimentacao")).toString();
        r.sequencialProduto = q.valor(QStringLiteral("sequencial_produto"));
        r.descricao = q.valor(QStringLiteral("descricao")).toString();
        r.codigoProduto = q.valor(QStringLiteral("codigo_produto")).toString().trimmed();
        r.taraCarretilha = Peso::deVariant(q.valor(QStringLiteral("tara_carretilha")));
        r.taraGancheira = Peso::deVariant(q.valor(QStringLiteral("tara_gancheira")));
        r.apuracaoQuantidadeExpedida = q.valor(QStringLiteral("apuracao_quantidade_expedida")).toInt();
        r.taraBalancim = Peso::deVariant(q.valor(QStringLiteral("tara_balancim")));
        busca.produto = r;
        return busca;
    }
    // The same statement without the code filter; it needs its own binding of the same values.
    Consulta algum(QStringLiteral("select 1 from (%1) x limit 1").arg(produtos.texto()));
    for (auto i = produtos.valores.cbegin(); i != produtos.valores.cend(); ++i)
        algum.bind(i.key(), i.value());
    algum.executa();
    busca.haLinhas = algum.proximo();
    return busca;
}

// Compares the trimmed code as text, unlike the searches by typed number: "42" does not find
// "0042". Of several products with the code, the one with the lowest sequencial_produto is used.
Peso PesoMedioProduto(const QString &codigoProduto)
{
    return Peso::deVariant(Consulta::valorUnico(
        TDataModule_Library::banco(),
        QStringLiteral("select peso_bruto from varno_ven.produto where trim(codigo_produto) = :PRODUTO"
                       " order by sequencial_produto limit 1"),
        {{QStringLiteral(":PRODUTO"), codigoProduto.trimmed()}}));
}

// Works in grams and rounds to the nearest one: 10 percent of 25000 g is 2500 g, and 1.5 percent
// of 333 g is 4.995, so 5 g. A null, empty or non-numeric limit gives zero weight. The conversion
// expects a point as the decimal mark.
Peso PercentualPeso(const QVariant &limitePercentual, Peso pesoMedio)
{
    bool ok = false;
    const double limite = limitePercentual.toString().trimmed().toDouble(&ok);
    if (!ok)
        return Peso();
    return Peso::deGramas(qRound64(limite * double(pesoMedio.gramas()) / 100.0));
}

// Does not apply the branches of the product statement, so it can describe a product that
// ExecutaBuscaProduto would not accept for the order.
QString DescricaoProdutoPesquisa(qint64 codigoProduto, bool exigeFamilia, const QVariant &idFamilia)
{
    QString sql = QStringLiteral(
        "select p.descricao from varno_ven.produto p"
        " where case when trim(p.codigo_produto) ~ '^[0-9]{1,18}$'"
        "            then cast(trim(p.codigo_produto) as numeric) end = :CODIGO_PRODUTO");
    QVariantMap valores{{QStringLiteral(":CODIGO_PRODUTO"), codigoProduto}};
    // Condition and value are added together so that the statement never has a placeholder without
    // its value. The shared fragment relies on the alias p. With a null family the comparison is
    // never true and the description comes back empty.
    if (exigeFamilia) {
        sql += QStringLiteral(" and ") + MaterialDaFamilia;
        valores.insert(QStringLiteral(":ID_FAMILIA"), idFamilia);
    }
    sql += QStringLiteral(" order by p.sequencial_produto limit 1");
    return Consulta::valorUnico(TDataModule_Library::banco(), sql, valores).toString();
}

// Matches the lot by its numeric value, so 42 finds "0042", and a lot number with letters is never
// found. If several lots of the company share the number, the lowest id_parametro_lote is taken.
// Asking for the family with a null idFamilia finds nothing.
QVariant ParametroLote(const QVariant &codigoEmpresa, qint64 numeroLote, bool exigeFamilia, const QVariant &idFamilia)
{
    QString sql = QStringLiteral("select pl.id_parametro_lote from varno_pcp.parametro_lote pl"
                                 " where pl.codigo_empresa = cast(:CODIGO_EMPRESA as integer)"
                                 "   and %1 = :NUMERO_LOTE")
                      .arg(NumeroLoteNumerico);
    QVariantMap valores{{QStringLiteral(":CODIGO_EMPRESA"), codigoEmpresa}, {QStringLiteral(":NUMERO_LOTE"), numeroLote}};
    if (exigeFamilia) {
        sql += QStringLiteral(" and exists (select 1 from varno_pcp.familia_lote fl"
                              "              where fl.id_parametro_lote = pl.id_parametro_lote"
                              "                and fl.id_familia = cast(:ID_FAMILIA as integer))");
        valores.insert(QStringLiteral(":ID_FAMILIA"), idFamilia);
    }
    sql += QStringLiteral(" order by pl.id_parametro_lote limit 1");
    return Consulta::valorUnico(TDataModule_Library::banco(), sql, valores);
}

// Has no family filter, so it may describe a lot that ParametroLote refuses. For the same reason,
// when "42" and "0042" both exist, the two functions can settle on different lots if only one
// belongs to the family.
QString DescricaoLote(const QVariant &codigoEmpresa, qint64 numeroLote)
{
    return Consulta::valorUnico(TDataModule_Library::banco(),
                                QStringLiteral("select pl.descricao from varno_pcp.parametro_lote pl"
                                               " where pl.codigo_empresa = cast(:CODIGO_EMPRESA as integer)"
                                               "   and %1 = :NUMERO_LOTE"
                                               " order by pl.id_parametro_lote limit 1")
                                    .arg(NumeroLoteNumerico),
                                {{QStringLiteral(":CODIGO_EMPRESA"), codigoEmpresa},
                                 {QStringLiteral(":NUMERO_LOTE"), numeroLote}})
        .toString();
}

// Only builds the statement; running it is left to the caller. User, species and family are tested
// with EXISTS rather than joins, so a lot linked several times is still listed once. The statement
// sets no order of its own.
ConsultaSql SqlPesquisaLote(const QVariant &codigoEmpresa, const QString &usuario, const QVariant &idEspecie,
                            bool exigeFamilia, const QVariant &idFamilia)
{
    ConsultaSql c;
    c.sql << QStringLiteral("SELECT l.NUMERO_LOTE \"Número Lote\", l.DESCRICAO \"Descrição\","
                            " l.CODIGO_EMPRESA \"Empresa\", l.ORIGEM \"Origem\", l.OPERACAO \"Operação\"")
          << QStringLiteral("FROM varno_pcp.parametro_lote l")
          << QStringLiteral("WHERE l.codigo_empresa = cast(:CODIGO_EMPRESA as integer)")
          << QStringLiteral("AND exists (select 1 from varno_pcp.parametro_lote_usuario plu"
                            " where plu.id_parametro_lote = l.id_parametro_lote and %1)")
                 .arg(SqlMesmoUsuario(QStringLiteral("plu.usuario"), QStringLiteral(":USUARIO")))
          << QStringLiteral("AND exists (select 1 from varno_pcp.parametro_lote_especie ple"
                            " where ple.id_parametro_lote = l.id_parametro_lote"
                            " and ple.id_especie_gado = cast(:ID_ESPECIE_GADO as integer))");
    // The names go without the colon, as ConsultaSql requires, unlike the maps given to
    // Consulta::valorUnico in this code.
    c.valores.insert(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    c.valores.insert(QStringLiteral("USUARIO"), usuario.trimmed());
    c.valores.insert(QStringLiteral("ID_ESPECIE_GADO"), idEspecie);
    if (exigeFamilia) {
        c.sql << QStringLiteral("AND exists (select 1 from varno_pcp.familia_lote fl"
                                " where fl.id_parametro_lote = l.id_parametro_lote"
                                " and fl.id_familia = cast(:ID_FAMILIA as integer))");
        c.valores.insert(QStringLiteral("ID_FAMILIA"), idFamilia);
    }
    return c;
}

// Whether the family counts is read from config_varno inside the query, not passed in as in the
// other lot functions. With utiliza_rendimento '1' the lot must belong to idFamilia; with '0' or
// null the family is ignored. Lots are taken in order of id_parametro_lote, so the same input
// gives the same lot while the data stays unchanged.
std::optional<QString> PrimeiroLote(const QVariant &codigoEmpresa, const QString &usuario, const QVariant &idEspecie,
                                    const QVariant &idParametroLote, const QVariant &idFamilia)
{
    Consulta q(QStringLiteral(
        "select l.numero_lote from varno_pcp.parametro_lote l"
        " where l.codigo_empresa = cast(:CODIGO_EMPRESA as integer)"
        "   and exists (select 1 from varno_pcp.parametro_lote_usuario plu"
        "                where plu.id_parametro_lote = l.id_parametro_lote and %1)"
        "   and exists (select 1 from varno_pcp.parametro_lote_especie ple"
        "                where ple.id_parametro_lote = l.id_parametro_lote"
        "                  and ple.id_especie_gado = cast(:ID_ESPECIE_GADO as integer))"
        "   and (cast(:ID_PARAMETRO_LOTE as integer) = 0 or l.id_parametro_lote = cast(:ID_PARAMETRO_LOTE as integer))"
        "   and ((exists (select 1 from varno.config_varno c where coalesce(trim(c.utiliza_rendimento), '0') = '1')"
        "         and exists (select 1 from varno_pcp.familia_lote fl"
        "                      where fl.id_parametro_lote = l.id_parametro_lote"
        "                        and fl.id_familia = cast(:ID_FAMILIA as integer)))"
        "        or exists (select 1 from varno.config_varno c where coalesce(trim(c.utiliza_rendimento), '0') = '0'))"
        " order by l.id_parametro_lote limit 1")
                   .arg(SqlMesmoUsuario(QStringLiteral("plu.usuario"), QStringLiteral(":USUARIO"))));
    q.bind(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.bind(QStringLiteral("USUARIO"), usuario.trimmed());
    q.bind(QStringLiteral("ID_ESPECIE_GADO"), idEspecie);
    // 0 stands for any lot in the query. A null, non-numeric or negative parameter becomes 0 and
    // leaves the choice open, while 15 restricts it to lot parameter 15.
    q.bind(QStringLiteral("ID_PARAMETRO_LOTE"), idParametroLote.toDouble() > 0 ? idParametroLote.toLongLong() : 0);
    q.bind(QStringLiteral("ID_FAMILIA"), idFamilia);
    q.executa();
    // nullopt means that no lot qualifies; a lot found with a null number comes back as an empty
    // string instead.
    if (!q.proximo())
        return std::nullopt;
    return q.valor(0).toString();
}

// The query selects the constant 1, so a null result can only mean that no row exists. A null
// species matches no row and gives false.
bool EspecieTemFaixa(const QVariant &idEspecie)
{
    return !Consulta::valorUnico(TDataModule_Library::banco(),
                                 QStringLiteral("select 1 from varno_pec.classificacao_pesagem"
                                                " where id_especie_gado = cast(:ID_ESPECIE_GADO as integer) limit 1"),
                                 {{QStringLiteral(":ID_ESPECIE_GADO"), idEspecie}})
                .isNull();
}
