/*
 * Reads the boxes of a pallet or of a grouped lot and records their weighing or merging through
 * PostgreSQL functions. The read functions run a query and copy each row into a struct, by column
 * position, so every select list and the loop after it must change together. The writing functions
 * send their statement through ExecutaRegistro, which turns the errors that mean "pallet in use"
 * into PalletJaUsado and lets the others through. No state is kept between calls, and no function
 * here begins or commits a transaction; each works on the connection it is given.
 */
#include "production/station/pallets/palletdados.h"

#include "production/station/confirmation/confirmacaopesagem.h"
#include "session/consulta.h"
#include "session/erros.h"

#include <QStringList>

#include <algorithm>

namespace {

// Builds a PostgreSQL array literal in the list's order, such as {12.500,8.250}, or {} for an
// empty list. The text of a weight must use a dot as decimal mark, since a comma would split it
// into two elements.
QString ArrayPesos(const QList<Peso> &pesos)
{
    QStringList partes;
    for (const Peso &p : pesos)
        partes << p.texto(3);
    return u'{' + partes.join(u',') + u'}';
}

// Runs a statement of the pallet's registration, the other station's use told apart.
void ExecutaRegistro(Consulta &c)
{
    // The connection error is caught first so that it leaves unchanged, without going through the
    // code tests below.
    try {
        c.executa();
    } catch (const ErroConexao &) {
        throw;
    } catch (const ErroBanco &e) {
        const QString codigo = e.codigo();
        // For these codes the server's own primary message is what the operator should read, so it
        // is carried over as it is.
        if (codigo == QLatin1String("DS001") || codigo == QLatin1String("DS003") || codigo == QLatin1String("DS004"))
            throw PalletJaUsado(e.mensagemPrimaria());
        // 55P03 is PostgreSQL's lock_not_available: another session holds the rows. The server's
        // text speaks of locks, so a fixed message for the operator replaces it.
        if (codigo == QLatin1String("55P03"))
            throw PalletJaUsado(QStringLiteral("Outra estação está usando este Pallet. Nada foi registrado; tente novamente."));
        // A bare throw passes on the original exception with its own type and code, so callers can
        // still tell database errors apart.
        throw;
    }
}

// Expects an executed statement whose columns are id_pesagem_desossa, numero and id_lote_entrada,
// in that order. Both registration functions select them so.
QList<CaixaRegistrada> Registradas(Consulta &c)
{
    QList<CaixaRegistrada> r;
    while (c.proximo())
        r << CaixaRegistrada{c.valor(0).toLongLong(), c.valor(1).toInt(), c.valor(2).toLongLong()};
    return r;
}

// Binds the parameters that the two registration statements have in common, so each name here must
// appear in both. It returns the same Consulta, which lets the caller chain the rest. The tares
// are left out because the statements name them differently.
Consulta &BindRegistro(Consulta &c, const RegistroPallet &r)
{
    return c.bind(QStringLiteral("ordem"), r.idOrdemProducao)
        .bind(QStringLiteral("qualidade"), r.idQualidadeCarcaca)
        .bind(QStringLiteral("tipificacao"), r.idTipificacaoGado)
        .bind(QStringLiteral("especie"), r.idEspecieGado)
        .bind(QStringLiteral("lote"), r.idParametroLote)
        .bind(QStringLiteral("anterior"), r.diaAnterior ? 1 : 0)
        .bind(QStringLiteral("local"), r.idLocalProducao)
        .bind(QStringLiteral("endereco"), r.idEnderecoAlmoxarifado)
        .bind(QStringLiteral("terminal"), textoOuNulo(r.nomeTerminal));
}

} // namespace

// Keeps the QString next to the std::string of runtime_error, so the accented text can be shown
// without converting it back.
PalletJaUsado::PalletJaUsado(const QString &texto) : std::runtime_error(texto.toStdString()), m_texto(texto) {}

// Lists the boxes of a pallet that can still be weighed: cancelled ones and those already in
// pesagem_desossa are left out. An empty list therefore means either no such pallet or nothing
// left on it.
QList<CaixaPallet> CaixasDoPallet(const QSqlDatabase &banco, qint64 idPallet, const QVariant &idFamilia)
{
    // The window functions repeat a pallet-wide value on every row: boxes of 10 and 12.5 both
    // carry a total of 22.5, and one blocked box marks them all. Both cover only the rows that
    // pass the where clause. The lateral join takes the newest quarter with a slaughter record for
    // the box number, and keeps a box that has none. config_varno is joined without a condition,
    // so it must hold at most one row or boxes would repeat and the total would grow.
    Consulta c(banco, QStringLiteral(
        "select le.numero_caixa, le.id_pallet, le.id_lote_entrada,"
        "       max(coalesce(le.bloqueado, 0)) over () as bloqueado, pr.codigo_produto,"
        "       case when coalesce(cv.utiliza_rendimento, '0') = '0' or cast(:familia as integer) is null"
        "              or exists (select 1 from varno_pcp.familia_materia_prima f"
        "                          where f.id_familia = cast(:familia as integer) and f.codigo_material = pr.codigo_material)"
        "            then 1 end as existe_produto_rendimento,"
        "       sum(le.peso) over () as peso_total, le.peso,"
        "       q.id_registro_abate, q.id_carcaca_pesagem, q.banda, case when li.origem = 'T' then 1 else 0 end as tendal"
        "  from varno_pcp.lote_entrada le"
        "  join varno_ven.produto pr on pr.sequencial_produto = le.sequencial_produto"
        "  left join varno_ven.linha li on li.sequencial_linha = pr.sequencial_linha"
        "  left join varno.config_varno cv on true"
        "  left join lateral (select qt.id_registro_abate, qt.id_carcaca_pesagem, qt.banda"
        "                       from varno_pcp.quarteio qt join varno_pcp.lote_entrada ql on ql.id_lote_entrada = qt.id_lote_entrada"
        "                      where ql.numero_caixa = le.numero_caixa and qt.id_registro_abate is not null"
        "                      order by qt.id_quarteio desc limit 1) q on true"
        " where le.id_pallet = cast(:pallet as integer)"
        "   and coalesce(le.cancelado, 0) = 0"
        "   and not exists (select 1 from varno_pec.pesagem_desossa d where d.id_lote_entrada = le.id_lote_entrada)"
        " order by pr.codigo_produto, le.id_lote_entrada"));
    c.bind(QStringLiteral("pallet"), idPallet).bind(QStringLiteral("familia"), idFamilia);
    c.executa();
    QList<CaixaPallet> caixas;
    while (c.proximo()) {
        CaixaPallet x;
        x.numeroCaixa = c.valor(0).toString().trimmed();
        x.idPallet = c.valor(1).toLongLong();
        x.idLoteEntrada = c.valor(2).toLongLong();
        x.bloqueado = c.valor(3).toInt() != 0;
        x.codigoProduto = c.valor(4).toString().trimmed();
        // The column is 1 or null. It is 1 when yield control is off, when no family was given, or
        // when the product's material belongs to the family.
        x.doFamilia = !c.valor(5).isNull();
        x.pesoTotal = Peso::deVariant(c.valor(6));
        x.peso = Peso::deVariant(c.valor(7));
        // For a box without a quarter these ids are null and become 0.
        x.idRegistroAbate = c.valor(8).toLongLong();
        x.idCarcacaPesagem = c.valor(9).toLongLong();
        x.banda = c.valor(10).toInt();
        x.tendal = c.valor(11).toInt() == 1;
        caixas << x;
    }
    return caixas;
}

// std::all_of is true for an empty range, so the first test keeps an empty pallet from passing as
// tendal. A single box of another origin makes the result false.
bool PalletTendal(const QList<CaixaPallet> &caixas)
{
    return !caixas.isEmpty() && std::all_of(caixas.cbegin(), caixas.cend(), [](const CaixaPallet &c) { return c.tendal; });
}

// Names each product once, in the order of the boxes: outsiders 101, 101 and 205 give "101, 205".
// An empty text means that every box belongs to the family.
QString ProdutosForaDaFamilia(const QList<CaixaPallet> &caixas)
{
    QStringList produtos;
    for (const CaixaPallet &c : caixas)
        if (!c.doFamilia && !produtos.contains(c.codigoProduto))
            produtos << c.codigoProduto;
    return produtos.join(QStringLiteral(", "));
}

// The type chooses what the key means: a PCP table for "OP", a product reception for "RP". Any
// other type matches neither half of the union and gives an empty list. An origin of 0 accepts
// boxes of every origin.
QList<CaixaAgrupada> LotesAgrupados(const QSqlDatabase &banco, const QString &tipo, qint64 chave,
                                    const QString &codigoProduto, qint64 idRastreioOrigem)
{
    // Boxes without a pallet get id 0 and so share one total; in the "RP" half the reception id
    // stands in the pallet column, so the total is the reception's. Totals cover only the boxes
    // listed: with 10 and 15 on pallet 7, both rows show 25, whatever shipped or cancelled boxes
    // it also had. Product codes are compared as numbers, so "00123" matches "123", but a code
    // that is not numeric makes the statement fail. The order puts the oldest production first.
    Consulta c(banco, QStringLiteral(
        "select x.numero_caixa, x.id_pallet, x.id_lote_entrada, x.codigo_produto, x.peso,"
        "       sum(x.peso) over (partition by x.id_pallet) as peso_total_pallet, x.sequencial_produto"
        "  from (select le.numero_caixa, le.data_producao, coalesce(le.id_pallet, 0) as id_pallet, le.id_lote_entrada,"
        "               pr.codigo_produto, le.peso, le.sequencial_produto"
        "          from varno_pcp.lote_entrada le"
        "          join varno_ven.produto pr on pr.sequencial_produto = le.sequencial_produto"
        "         where cast(:tipo as text) = 'OP' and le.id_tabela_pcp = cast(:chave as integer)"
        "           and cast(pr.codigo_produto as numeric) = cast(:produto as numeric)"
        "           and (cast(:origem as integer) = 0 or coalesce(le.id_rastreio_origem, 0) = cast(:origem as integer))"
        "           and coalesce(le.expedido, 0) = 0 and coalesce(le.cancelado, 0) = 0 and le.id_item_pedido_lote is null"
        "        union all"
        "        select le.numero_caixa, le.data_producao, irp.id_recepcao_produto, le.id_lote_entrada,"
        "               pr.codigo_produto, le.peso, le.sequencial_produto"
        "          from varno_ven.item_recepcao_produto irp"
        "          join varno_pcp.lote_entrada le on le.id_item_recepcao_produto = irp.id_item_recepcao_produto"
        "          join varno_ven.produto pr on pr.sequencial_produto = le.sequencial_produto"
        "         where cast(:tipo as text) = 'RP' and irp.id_recepcao_produto = cast(:chave as integer)"
        "           and cast(pr.codigo_produto as numeric) = cast(:produto as numeric)"
        "           and (cast(:origem as integer) = 0 or coalesce(le.id_rastreio_origem, 0) = cast(:origem as integer))"
        "           and coalesce(le.expedido, 0) = 0 and coalesce(le.cancelado, 0) = 0 and le.id_item_pedido_lote is null) x"
        " order by x.data_producao, x.id_pallet, x.id_lote_entrada"));
    c.bind(QStringLiteral("tipo"), tipo)
        .bind(QStringLiteral("chave"), chave)
        .bind(QStringLiteral("produto"), codigoProduto.trimmed())
        .bind(QStringLiteral("origem"), idRastreioOrigem);
    c.executa();
    QList<CaixaAgrupada> caixas;
    while (c.proximo()) {
        CaixaAgrupada x;
        x.numeroCaixa = c.valor(0).toString().trimmed();
        x.idPallet = c.valor(1).toLongLong();
        x.idLoteEntrada = c.valor(2).toLongLong();
        x.codigoProduto = c.valor(3).toString().trimmed();
        x.peso = Peso::deVariant(c.valor(4));
        x.pesoPallet = Peso::deVariant(c.valor(5));
        x.sequencialProduto = c.valor(6).toLongLong();
        caixas << x;
    }
    return caixas;
}

// Registers all the boxes in a single server call, so an error in the statement leaves none of
// them half done. The rows returned link each entry lot to its new weighing id and number.
QList<CaixaRegistrada> RegistraCaixas(const QSqlDatabase &banco, const RegistroPallet &registro,
                                      const QList<qint64> &lotes, const QList<Peso> &pesos, qint64 idPallet)
{
    Consulta c(banco, QStringLiteral(
        "select id_pesagem_desossa, numero, id_lote_entrada from varno_pec.pkg_pesagem_desossa__registra_pallet("
        " cast(:ordem as integer), cast(:lotes as integer[]), cast(:pesos as numeric[]), cast(:pallet as integer),"
        " cast(:qualidade as numeric), cast(:tipificacao as numeric), cast(:especie as numeric), cast(:lote as numeric),"
        " cast(:anterior as numeric), cast(:local as numeric), cast(:forma as varchar), cast(:endereco as numeric),"
        " cast(:gancheira as numeric), cast(:carretilha as numeric), cast(:balancim as numeric), cast(:terminal as varchar))"));
    // Two similar names are in play: "lote", bound by BindRegistro, is the lot parameter, while
    // "lotes" is the array of entry lots to register.
    BindRegistro(c, registro)
        .bind(QStringLiteral("lotes"), ArrayDeChaves(lotes))
        .bind(QStringLiteral("pesos"), ArrayPesos(pesos))
        .bind(QStringLiteral("pallet"), idPallet > 0 ? QVariant(idPallet) : QVariant())
        .bind(QStringLiteral("forma"), textoOuNulo(registro.formaEntrada))
        .bind(QStringLiteral("gancheira"), registro.taraGancheira.paraBanco())
        .bind(QStringLiteral("carretilha"), registro.taraCarretilha.paraBanco())
        .bind(QStringLiteral("balancim"), registro.taraBalancim.paraBanco());
    ExecutaRegistro(c);
    return Registradas(c);
}

// Unlike RegistraCaixas, it sends neither boxes nor weights: the server function gets only the
// pallet id and the registration data. Of the three tares only the cart's goes along, under the
// name "tara".
QList<CaixaRegistrada> IncluiRegistrosPallet(const QSqlDatabase &banco, const RegistroPallet &registro, qint64 idPallet)
{
    Consulta c(banco, QStringLiteral(
        "select id_pesagem_desossa, numero, id_lote_entrada from varno_pec.pkg_pesagem_desossa__incluir_registros_pallet("
        " cast(:pallet as integer), cast(:ordem as integer), cast(:tipificacao as numeric), cast(:especie as numeric),"
        " cast(:qualidade as numeric), cast(:endereco as numeric), cast(:terminal as varchar), cast(:tara as numeric),"
        " cast(:lote as numeric), cast(:local as numeric), cast(:anterior as numeric))"));
    BindRegistro(c, registro)
        .bind(QStringLiteral("pallet"), idPallet)
        .bind(QStringLiteral("tara"), registro.taraCarretilha.paraBanco());
    ExecutaRegistro(c);
    return Registradas(c);
}

// Merges several entry lots into new boxes for the weight given, and returns those boxes.
// PostgreSQL does not give back a sequence value when a statement fails, so a refused merge leaves
// a gap in the ids.
QList<CaixaNova> MesclaLotes(const QSqlDatabase &banco, const QString &tipo, const QList<qint64> &lotes, Peso pesado,
                             const QList<qint64> &palletsDesmontar)
{
    // Only "RP" uses the reception merge; every other type falls to the entry lot merge.
    // palletsDesmontar has an effect only in the latter.
    const bool recepcao = tipo == QLatin1String("RP");
    Consulta c(banco, recepcao
                          ? QStringLiteral(
                                "select id_lote_entrada, numero_caixa, peso from varno_ven.pkg_item_recepcao_produto__mescla_itens("
                                " cast(:lotes as integer[]), nextval('varno_ven.sq_item_recepcao_produto')::integer,"
                                " cast(:peso as numeric))")
                          : QStringLiteral(
                                "select id_lote_entrada, numero_caixa, peso from varno_pcp.pkg_lote_entrada__mescla_lotes("
                                " cast(:lotes as integer[]), nextval('varno_pcp.sq_lote_entrada')::integer,"
                                " cast(:peso as numeric), cast(:pallets as integer[]))"));
    c.bind(QStringLiteral("lotes"), ArrayDeChaves(lotes)).bind(QStringLiteral("peso"), pesado.paraBanco());
    // The reception statement has no :pallets placeholder, so the list is bound only for the other
    // one.
    if (!recepcao)
        c.bind(QStringLiteral("pallets"), ArrayDeChaves(palletsDesmontar));
    // Goes through the same error translation as the registrations, so a lot held by another
    // station reaches the caller as PalletJaUsado.
    ExecutaRegistro(c);
    QList<CaixaNova> novas;
    while (c.proximo())
        novas << CaixaNova{c.valor(0).toLongLong(), c.valor(1).toString().trimmed(), Peso::deVariant(c.valor(2))};
    return novas;
}
