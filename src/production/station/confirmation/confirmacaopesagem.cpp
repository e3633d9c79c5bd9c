/*
 * Supports the confirmation of a weighing: it splits the weight into pieces, runs the checks
 * against orders, products, lots and boxes, and registers each piece through one server function.
 * Weights are handled as Peso in whole grams, and most checks are single queries that depend only
 * on their arguments. LeFatosConfirmacao gathers several of those facts in one trip and can also
 * draw the keys of the pieces. A registration is built by ConsultaRegistro and its answer read by
 * Registrada, whether it runs at once (RegistraPeca) or later (PesagemAdiada). ProdutoRecepcionado
 * is the exception that keeps state between statements: it refills a server-side list before its
 * query reads it.
 */
#include "production/station/confirmation/confirmacaopesagem.h"

#include "production/station/estacaopesagem.h"

#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QLocale>
#include <QStringList>

#include <functional>

namespace {

// The IN-list key under which the receptions of an order are listed.
constexpr int ChaveRecepcoes = 3;

// Supplies the connection to the calls in this code that have to name one. A Consulta built from
// SQL text alone does not pass through here.
QSqlDatabase modulo()
{
    return TDataModule_Library::banco();
}

} // namespace

// Appends the equal share n - 1 times and then whatever is left, so the rounding loss collects in
// the last piece. With a count of 1 or less the loop is skipped and the whole weight is the only
// item. With fewer grams than pieces the first ones are zero: 2 g over 3 pieces gives 0, 0 and 2
// g.
QList<Peso> DividePeso(Peso total, int pecas)
{
    // The same lower bound as in PesoPorPeca; the two must agree, or the share would be computed
    // for one count and handed out for another.
    const int n = qMax(1, pecas);
    const Peso cada = PesoPorPeca(total, n);
    QList<Peso> resultado;
    Peso soma;
    for (int i = 1; i < n; ++i) {
        resultado << cada;
        soma += cada;
    }
    // Taking the remainder by subtraction, not by another division, is what makes the pieces add
    // up exactly: for 10000 g in 3, soma is 6666 g and the last piece gets 3334 g.
    resultado << total - soma;
    return resultado;
}

// The lower bound of 1 also keeps a count of zero from dividing by zero.
Peso PesoPorPeca(Peso total, int pecas)
{
    // Integer division cuts toward zero: whole grams, never rounded up.
    return Peso::deGramas(total.gramas() / qMax(1, pecas));
}

// The C locale keeps the decimal point and leaves out thousands separators whatever the station's
// regional settings are. The shortest precision writes just enough digits to read back the same
// double.
QString NumeroGeral(double valor)
{
    return QLocale::c().toString(valor, 'g', QLocale::FloatingPointShortest);
}

// Builds the log text from the key, the piece number and the weight with its trailing zeros
// removed. The prefix goes in front as given, with no separator beyond the blank before
// ID_PESAGEM.
QString TextoLog(double idPesagem, int numero, Peso peso, const QString &prefixo)
{
    QString peca = peso.texto(3);
    // Trims 12.500 to 12.5 and 12.000 to 12. The test for the point ends the loop once the point
    // itself is cut; without it 100.000 would go on shrinking from 100 to 1.
    while (peca.contains(u'.') && (peca.endsWith(u'0') || peca.endsWith(u'.')))
        peca.chop(1);
    const QString texto = prefixo + QStringLiteral(" ID_PESAGEM: ") + NumeroGeral(idPesagem)
        + QStringLiteral(" NÚMERO: ") + QString::number(numero) + QStringLiteral(" PESO: ") + peca
        + QStringLiteral(" ");
    // The cut falls at the end, so a long prefix costs the weight first and keeps the beginning of
    // the text.
    return texto.left(250);
}

// The two percents work differently: the minimum is a share of the average, the maximum an
// allowance added on top of it. With an average of 20.000, a minimum of 95 and a maximum of 5, the
// limits are 19.000 and 21.000. LimitesPeso::recusa compares strictly, so a weight equal to a
// limit is accepted.
LimitesPeso CalculaLimites(Peso pesoMedio, const QVariant &percentualMinimo, const QVariant &percentualMaximo)
{
    // Percent of grams, cut to whole grams: exact for the plant's whole-number percents.
    const auto percentual = [&](const QVariant &p) {
        const Peso fator = Peso::deVariant(p); // the percent as thousandths
        // The divisor is 100 for the percent times 1000 for its thousandths: 20000 g at 95 percent
        // is 20000 * 95000 / 100000 = 19000 g. Multiplying before dividing keeps the grams that an
        // early division would drop.
        return Peso::deGramas(pesoMedio.gramas() * fator.gramas() / 100000);
    };
    LimitesPeso l;
    l.medio = pesoMedio;
    l.minimo = percentual(percentualMinimo);
    l.maximo = pesoMedio + percentual(percentualMaximo);
    return l;
}

// Shows two decimals of a value kept to the gram, so the displayed limit can be coarser than the
// one recusa compares with.
QString TextoLimite(Peso peso)
{
    return peso.textoMilhar(2);
}

// Both keys have to match the same order row, and the inner join also requires its planning table
// to exist. A null key equals nothing in SQL and so yields an empty list. LeFatosConfirmacao
// repeats these conditions in its own subquery, so a change to the rule belongs in both places.
QList<qint64> RecepcoesDaOrdem(const QVariant &idOrdemProducao, const QVariant &idTabelaPcp)
{
    Consulta c(QStringLiteral(
        "select o.id_recepcao_produto, e.sif"
        "  from varno_pcp.ordem_producao o"
        "  join varno_pcp.tabela_pcp t on t.id_tabela_pcp = o.id_tabela_pcp"
        "  left join varno_fis.empresa e on e.codigo_empresa = o.codigo_empresa"
        " where o.id_recepcao_produto is not null"
        "   and o.id_ordem_producao = :id_ordem_producao"
        "   and o.id_tabela_pcp = :id_tabela_pcp"));
    c.bind(QStringLiteral(":id_ordem_producao"), idOrdemProducao).bind(QStringLiteral(":id_tabela_pcp"), idTabelaPcp);
    c.executa();
    QList<qint64> recepcoes;
    while (c.proximo())
        recepcoes << c.valor(0).toLongLong();
    return recepcoes;
}

// Passes the receptions through the table varno.clausula_in instead of writing them into the SQL.
// The order is fixed: clear the key, insert the list, then query. An empty list leaves nothing
// under the key, and the answer is false.
bool ProdutoRecepcionado(const QString &codigoProduto, const QList<qint64> &recepcoes)
{
    // Without this, receptions left from an earlier call would still count as belonging to this
    // one.
    LimpaClausulaIn(ChaveRecepcoes);
    // The keys are handed over as double, which holds whole numbers exactly up to 2^53.
    for (qint64 r : recepcoes)
        InsereClausulaIn(ChaveRecepcoes, double(r));
    // A product counts as received in either of two ways: its raw material is an item of a
    // reception, or the product itself is. The literal 3 in both branches has to stay equal to
    // ChaveRecepcoes. The trims make blanks around the code irrelevant.
    Consulta c(QStringLiteral(
        "select 1 as existe"
        "  from varno_ven.produto p"
        "  join varno_ven.item_recepcao_material i on i.codigo_material = p.codigo_material"
        " where trim(p.codigo_produto) = trim(:codigo_produto)"
        "   and i.id_recepcao_produto in (select numero from varno.clausula_in where chave = 3)"
        " union "
        "select 1"
        "  from varno_ven.produto p"
        "  join varno_ven.item_recepcao_produto i on i.sequencial_produto = p.sequencial_produto"
        " where trim(p.codigo_produto) = trim(:codigo_produto)"
        "   and i.id_recepcao_produto in (select numero from varno.clausula_in where chave = 3)"));
    c.bind(QStringLiteral(":codigo_produto"), codigoProduto).executa();
    return c.proximo();
}

QString TextoProdutoNaoRecepcionado(const QVariant &idOrdemProducao, const QVariant &idTabelaPcp,
                                    const QList<qint64> &recepcoes)
{
    QStringList lista;
    for (qint64 r : recepcoes)
        lista << QString::number(r);
    // The three values are filled in by a single arg call, so a percent sign inside one of them is
    // not taken for another placeholder. Receptions 12 and 15 appear as [12, 15].
    return QStringLiteral("Produto não permitido!\nO lote de matéria prima %1 da Ordem de Produção %2 está "
                          "relacionado à recepção [%3] e este produto não foi recepcionado!")
        .arg(idOrdemProducao.toString(), idTabelaPcp.toString(), lista.join(QStringLiteral(", ")));
}

// Only the presence of a row decides; none of the selected columns is read. LeFatosConfirmacao
// makes the same test in its da_familia column, so the two conditions have to change together.
bool ProdutoDaFamilia(const QString &codigoProduto, const QVariant &idFamilia)
{
    Consulta c(QStringLiteral(
        "select p.sequencial_produto, p.descricao, p.codigo_produto, p.tara_carretilha, p.tara_gancheira,"
        "       p.apuracao_quantidade_expedida"
        "  from varno_ven.produto p"
        " where trim(p.codigo_produto) = trim(:codigo_produto)"
        "   and exists (select 1 from varno_pcp.familia_materia_prima f"
        "                where f.id_familia = :id_familia and f.codigo_material = p.codigo_material)"));
    c.bind(QStringLiteral(":codigo_produto"), codigoProduto).bind(QStringLiteral(":id_familia"), idFamilia);
    c.executa();
    return c.proximo();
}

// The query looks for a counterexample and the result is negated, so a box number found nowhere
// gives true. Reversals are not filtered here, unlike in EtiquetaJaExpedida: a reversed quarter
// with a slaughter record still makes the answer false.
bool CaixaSemQuarteio(const QString &numeroCaixa)
{
    Consulta c(QStringLiteral(
        "select 1 as existe"
        "  from varno_pcp.quarteio q"
        "  join varno_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada"
        " where q.id_registro_abate is not null"
        "   and l.numero_caixa = :numero_caixa"
        " limit 1"));
    c.bind(QStringLiteral(":numero_caixa"), numeroCaixa).executa();
    return !c.proximo();
}

// All conditions must hold for one quarter and its lot entry together. The coalesce calls read a
// null flag as not shipped and not cancelled, and a reversal is recognised by either its date or
// its user being filled. A null slaughter record, side or piece type matches no row.
bool EtiquetaJaExpedida(const QVariant &idRegistroAbate, const QVariant &banda, const QVariant &tipoPeca,
                        const QVariant &idLoteEntrada, const QVariant &codigoEmpresa)
{
    Consulta c(QStringLiteral(
        "select 1"
        "  from varno_pcp.quarteio q"
        "  join varno_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada"
        "  join varno_mat.almoxarifado a on a.codigo_almoxarifado = l.codigo_almoxarifado"
        " where q.id_registro_abate = :id_registro_abate"
        "   and q.banda = :banda"
        "   and q.tipo_peca = :tipo_peca"
        "   and q.data_estorno is null and q.usuario_estorno is null"
        "   and coalesce(l.expedido, 0) = 1 and coalesce(l.cancelado, 0) = 0"
        "   and a.codigo_empresa = :codigo_empresa"
        "   and (cast(:id_lote_entrada as numeric) = 0 or l.id_lote_entrada = :id_lote_entrada)"
        " limit 1"));
    // A null lot entry is bound as 0, the value the query takes for any entry. Left null, both
    // sides of that condition would be unknown and no row would ever match.
    c.bind(QStringLiteral(":id_registro_abate"), idRegistroAbate)
        .bind(QStringLiteral(":banda"), banda)
        .bind(QStringLiteral(":tipo_peca"), tipoPeca)
        .bind(QStringLiteral(":codigo_empresa"), codigoEmpresa)
        .bind(QStringLiteral(":id_lote_entrada"), idLoteEntrada.isNull() ? QVariant(0) : idLoteEntrada);
    c.executa();
    return c.proximo();
}

// Collects everything as columns of one row and unpacks them by position, so the select list and
// the fieldValue indexes below have to change together. The caller keeps ownership of junto, which
// is open on return.
FatosConfirmacao LeFatosConfirmacao(const ChavesConfirmacao &chaves, TQuery *junto, const QSqlDatabase &banco,
                                    int pecas)
{
    TQuery c(banco);
    // The dummy row u with a left lateral join guarantees one row even when the product code is
    // unknown; the order's facts and the drawn keys then still arrive, with null product columns.
    // For zero pieces generate_series is empty and no key is drawn. Keys that are drawn stay used
    // up even if the transaction is rolled back.
    c.SQL = QStringList(QStringLiteral(
        "select (select string_agg(o.id_recepcao_produto::text, ',')"
        "          from varno_pcp.ordem_producao o"
        "          join varno_pcp.tabela_pcp t on t.id_tabela_pcp = o.id_tabela_pcp"
        "         where o.id_recepcao_produto is not null"
        "           and o.id_ordem_producao = :id_ordem_producao"
        "           and o.id_tabela_pcp = :id_tabela_pcp) as recepcoes,"
        "       (select o.sobra from varno_pcp.ordem_producao o"
        "         where o.id_ordem_producao = :id_ordem_quadro limit 1) as sobra,"
        "       (select t.situacao from varno_pcp.tabela_pcp t"
        "         where t.id_tabela_pcp = :id_tabela_quadro limit 1) as situacao,"
        "       exists (select 1 from varno_ven.produto f"
        "                where trim(f.codigo_produto) = trim(:codigo_produto)"
        "                  and exists (select 1 from varno_pcp.familia_materia_prima m"
        "                               where m.id_familia = :id_familia and m.codigo_material = f.codigo_material))"
        "         as da_familia,"
        "       p.sequencial_produto, p.descricao, p.peso_bruto, p.quarteio_automatico,"
        "       (select string_agg(nextval('varno_pec.sq_pesagem_desossa')::text, ',')"
        "          from generate_series(1, cast(:pecas as integer))) as ids"
        "  from (select 1) u"
        "  left join lateral ("
        "    select p.sequencial_produto, p.descricao, p.peso_bruto,"
        "           (select varno_pcp.pkg_regra_quarteio_automatico__produto_quarteio_automatico(p.sequencial_produto)"
        "              from varno.config_varno k where k.gerar_estoque_abate = 'X' limit 1) as quarteio_automatico"
        "      from varno_ven.produto p"
        "     where trim(p.codigo_produto) = trim(:codigo_produto)"
        "     limit 1) p on true"));
    c.setParam(QStringLiteral("codigo_produto"), chaves.codigoProduto);
    c.setParam(QStringLiteral("id_ordem_producao"), chaves.idOrdemProducao);
    c.setParam(QStringLiteral("id_tabela_pcp"), chaves.idTabelaPcp);
    c.setParam(QStringLiteral("id_ordem_quadro"), chaves.idOrdemQuadro);
    c.setParam(QStringLiteral("id_tabela_quadro"), chaves.idTabelaQuadro);
    c.setParam(QStringLiteral("id_familia"), chaves.idFamilia);
    // A negative count becomes 0, which means that no keys are drawn.
    c.setParam(QStringLiteral("pecas"), qMax(0, pecas));
    c.Preparada = true;
    QList<TQuery *> abrir{&c};
    if (junto)
        abrir << junto;
    // The parameters have to be set before this point, because both data sets are sent together
    // here.
    TQuery::abreJuntas(abrir);
    FatosConfirmacao f;
    f.chaves = chaves;
    // Without a row only the keys asked for are filled in; the flags stay false, the lists empty
    // and the product absent.
    if (c.isEmpty())
        return f;
    // string_agg gives null when there is no reception. The test for empty text matters because
    // splitting an empty string yields one empty item, which would be added as reception 0.
    const QString recepcoes = c.fieldValue(0).toString();
    if (!recepcoes.isEmpty())
        for (const QString &r : recepcoes.split(u','))
            f.recepcoes << r.toLongLong();
    f.exigeSobra = c.fieldValue(1).toInt() == 1;
    f.situacaoTabela = c.fieldValue(2).toString();
    f.produtoDaFamilia = c.fieldValue(3).toBool();
    // The product's key tells whether the lateral join found a product; when it is null, produto
    // stays nullopt. A null quarteio_automatico, as when the plant has no 'X' setting, reads as 0
    // and so as false.
    if (!c.fieldValue(4).isNull())
        f.produto = ProdutoConfirmacao{c.fieldValue(4), c.fieldValue(5).toString(), Peso::deVariant(c.fieldValue(6)),
                                       c.fieldValue(7).toInt() == 1};
    // Read like the receptions: "101,102" becomes two keys, and empty text adds none.
    const QString ids = c.fieldValue(8).toString();
    if (!ids.isEmpty())
        for (const QString &id : ids.split(u','))
            f.idsPesagem << id.toLongLong();
    return f;
}

// The condition on the configuration row is the switch: without 'X' there is no row for the server
// function to be evaluated on. Only a result of exactly 1 counts as yes.
bool QuarteioAutomatico(const QVariant &sequencialProduto)
{
    return Consulta::valorUnico(
               modulo(),
               QStringLiteral("select varno_pcp.pkg_regra_quarteio_automatico__produto_quarteio_automatico(:produto)"
                              "  from varno.config_varno c where c.gerar_estoque_abate = 'X' limit 1"),
               {{QStringLiteral(":produto"), sequencialProduto}})
               .toInt()
        == 1;
}

// Goes from the quarter to its lot entry l and from there to every entry s with the same box
// number. The shipped and cancelled tests are on s, so an open entry of the box is found even when
// the quarter's own entry is closed. Rows are not made distinct: an entry reached through two
// matching quarters is listed twice.
QList<QuarteioAberto> QuarteiosAbertos(const QVariant &idRegistroAbate, const QVariant &tipoPeca, const QVariant &banda,
                                       const QString &numeroCaixa)
{
    Consulta c(QStringLiteral(
        "select s.id_lote_entrada, s.numero_caixa"
        "  from varno_pcp.quarteio q"
        "  join varno_pcp.lote_entrada l on l.id_lote_entrada = q.id_lote_entrada"
        "  join varno_pcp.lote_entrada s on s.numero_caixa = l.numero_caixa"
        " where q.data_estorno is null"
        "   and coalesce(s.expedido, 0) = 0 and coalesce(s.cancelado, 0) = 0"
        "   and ((q.id_registro_abate = :id_registro_abate and q.tipo_peca = :tipo_peca and q.banda = :banda)"
        "        or (q.tipo_peca is null and l.numero_caixa = :numero_caixa))"
        " order by s.id_lote_entrada"));
    // When the box number is bound as null, the alternative for quarters without piece type
    // matches nothing and only the slaughter record, piece type and side decide.
    c.bind(QStringLiteral(":id_registro_abate"), idRegistroAbate)
        .bind(QStringLiteral(":tipo_peca"), tipoPeca)
        .bind(QStringLiteral(":banda"), banda)
        .bind(QStringLiteral(":numero_caixa"), textoOuNulo(numeroCaixa));
    c.executa();
    QList<QuarteioAberto> quarteios;
    while (c.proximo())
        quarteios << QuarteioAberto{c.valor(0).toLongLong(), c.valor(1).toString().trimmed()};
    return quarteios;
}

// Looks for one lot parameter of the company that meets every condition at once. The family link
// is asked for only when utiliza_rendimento is neither null nor '0'.
bool LoteDisponivel(const QVariant &codigoEmpresa, const QVariant &idEspecieGado, const QVariant &idParametroLote,
                    const QString &usuario, const QVariant &idFamilia)
{
    // The %1 takes the user comparison built by SqlMesmoUsuario. It contains the :usuario
    // placeholder, so it has to be in the text before the values are bound.
    Consulta c(QStringLiteral(
        "select l.numero_lote"
        "  from varno_pcp.parametro_lote l"
        " where l.codigo_empresa = :codigo_empresa"
        "   and exists (select 1 from varno_pcp.parametro_lote_usuario u"
        "                where u.id_parametro_lote = l.id_parametro_lote and %1)"
        "   and exists (select 1 from varno_pcp.parametro_lote_especie e"
        "                where e.id_parametro_lote = l.id_parametro_lote and e.id_especie_gado = :id_especie_gado)"
        "   and (cast(:id_parametro_lote as numeric) = 0 or l.id_parametro_lote = :id_parametro_lote)"
        "   and ((select coalesce(c.utiliza_rendimento, '0') from varno.config_varno c) = '0'"
        "        or exists (select 1 from varno_pcp.familia_lote f"
        "                    where f.id_parametro_lote = l.id_parametro_lote and f.id_familia = :id_familia))"
        " limit 1")
                   .arg(SqlMesmoUsuario(QStringLiteral("u.usuario"), QStringLiteral(":usuario"))));
    // A null lot parameter is bound as 0, which the query reads as no restriction to a particular
    // one.
    c.bind(QStringLiteral(":codigo_empresa"), codigoEmpresa)
        .bind(QStringLiteral(":usuario"), usuario)
        .bind(QStringLiteral(":id_especie_gado"), idEspecieGado)
        .bind(QStringLiteral(":id_parametro_lote"), idParametroLote.isNull() ? QVariant(0) : idParametroLote)
        .bind(QStringLiteral(":id_familia"), idFamilia);
    c.executa();
    return c.proximo();
}

// The product leads to its material, the material to its families, and one family with the wanted
// reference is enough.
bool ProdutoNoRendimento(int tipoPeca, const QString &codigoProduto)
{
    Consulta c(QStringLiteral(
        "select 1"
        "  from varno_pcp.familia_materia_prima m"
        "  join varno_pcp.familia f on f.id_familia = m.id_familia"
        "  join varno_ven.produto p on p.codigo_material = m.codigo_material"
        " where trim(p.codigo_produto) = trim(:codigo_produto)"
        "   and f.referencia_rastreabilidade = :referencia"
        " limit 1"));
    c.bind(QStringLiteral(":codigo_produto"), codigoProduto).bind(QStringLiteral(":referencia"), tipoPeca == 9 ? 2 : tipoPeca);
    c.executa();
    return c.proximo();
}

// Packaging that the product does not have weighs 0, through the left joins and coalesce. The
// total comes from the server function with fixed arguments and does not vary with pecas. An
// unknown product returns the struct as constructed.
TaraEmbalagem LeTaraEmbalagem(const QVariant &sequencialProduto, int pecas)
{
    Consulta c(QStringLiteral(
        "select varno_ven.peso_bruto_produto(p.sequencial_produto, 0, 1, 1),"
        "       coalesce(i.peso, 0), coalesce(k.peso, 0)"
        "  from varno_ven.produto p"
        "  left join varno_ven.embalagem i on i.id_embalagem = p.embalagem_individual"
        "  left join varno_ven.embalagem k on k.id_embalagem = p.embalagem_coletiva"
        " where p.sequencial_produto = :sequencial_produto"));
    c.bind(QStringLiteral(":sequencial_produto"), sequencialProduto).executa();
    TaraEmbalagem t;
    if (!c.proximo())
        return t;
    t.total = Peso::deVariant(c.valor(0));
    const Peso individual = Peso::deVariant(c.valor(1));
    t.caixa = Peso::deVariant(c.valor(2));
    // Individual packaging counts once per piece, the box once in all: 0.050 for each of 6 pieces
    // and a box of 0.400 give 300 + 400 = 700 g. A count below 1 is taken as 1.
    t.embalagem = Peso::deGramas(individual.gramas() * qMax(1, pecas)) + t.caixa;
    return t;
}

// The number of rows changed is not looked at, so an unknown or null order changes nothing and
// goes unreported here.
void AtualizaSituacaoOrdem(const QVariant &idOrdemProducao, const QString &situacao)
{
    Consulta(QStringLiteral("update varno_pcp.ordem_producao set situacao = :situacao"
                            " where id_ordem_producao = :id_ordem_producao"))
        .bind(QStringLiteral(":situacao"), situacao)
        .bind(QStringLiteral(":id_ordem_producao"), idOrdemProducao)
        .executa();
}

// A row without a weighing is stored with key 0 instead of null. The description is cut to 250
// here as well, because callers may pass text that did not come from TextoLog.
void GravaLogPesagem(const QVariant &idPesagemDesossa, const QString &usuario, const QString &descricao,
                     const QVariant &idOrdemProducao)
{
    // clock_timestamp gives the server's actual time for each row, where now() would repeat the
    // start of the transaction for every row logged in it. The cast rounds to whole seconds.
    Consulta(QStringLiteral(
                 "insert into varno_pec.pesagem_desossa_log (id_pesagem_desossa_log, id_pesagem_desossa, data,"
                 "  username, descricao, liberacao, id_ordem_producao)"
                 " values (nextval('varno_pec.sq_pesagem_desossa_log'), :id_pesagem_desossa,"
                 "  clock_timestamp()::timestamp(0), :username,"
                 "  :descricao, 1, :id_ordem_producao)"))
        .bind(QStringLiteral(":id_pesagem_desossa"), idPesagemDesossa.isNull() ? QVariant(0) : idPesagemDesossa)
        .bind(QStringLiteral(":username"), usuario)
        .bind(QStringLiteral(":descricao"), descricao.left(250))
        .bind(QStringLiteral(":id_ordem_producao"), idOrdemProducao)
        .executa();
}

// The text is kept twice: as UTF-8 for what() and as a QString, so that texto() returns it without
// conversion.
UnidadeJaConsumida::UnidadeJaConsumida(const QString &texto)
    : std::runtime_error(texto.toStdString()), m_texto(texto)
{
}

PesagemRegistrada RegistraPeca(const PecaPesagem &peca)
{
    return RegistraPeca(modulo(), peca);
}

namespace {

// The registration's call with the piece's values bound, prepared once per session.
Consulta ConsultaRegistro(const QSqlDatabase &banco, const PecaPesagem &peca)
{
    // Arguments are passed by name, so their order here is free, but each name must match the
    // server function's parameter. A new value needs a field in PecaPesagem, a line in this text
    // and a b call below.
    Consulta c(banco, QStringLiteral(
        "select id_pesagem_desossa, numero, id_lote_entrada"
        "  from varno_pec.pkg_pesagem_desossa__registra_pesagem("
        "  p_id_pesagem_desossa => :id_pesagem_desossa, p_id_ordem_producao => :id_ordem_producao,"
        "  p_sequencial_produto => :sequencial_produto, p_peso => :peso,"
        "  p_id_qualidade_carcaca => :id_qualidade_carcaca, p_id_tipificacao_gado => :id_tipificacao_gado,"
        "  p_id_especie_gado => :id_especie_gado, p_id_parametro_lote => :id_parametro_lote,"
        "  p_dia_anterior => :dia_anterior, p_id_local_producao => :id_local_producao,"
        "  p_forma_entrada => :forma_entrada, p_id_lote_entrada => :id_lote_entrada,"
        "  p_id_endereco_almoxarifado => :id_endereco_almoxarifado, p_id_registro_abate => :id_registro_abate,"
        "  p_etiqueta_rastreabilidade => :etiqueta_rastreabilidade, p_banda => :banda,"
        "  p_tara_gancheira => :tara_gancheira, p_tara_carretilha => :tara_carretilha,"
        "  p_tara_gancheira_produto => :tara_gancheira_produto, p_tara_carretilha_produto => :tara_carretilha_produto,"
        "  p_tara_balancim => :tara_balancim, p_nome_terminal => :nome_terminal,"
        "  p_id_recipiente_industrial => :id_recipiente_industrial, p_peso_recipiente => :peso_recipiente,"
        "  p_qtde_vara => :qtde_vara, p_tara_total_vara => :tara_total_vara,"
        "  p_atualiza_tara_gancheira => :atualiza_tara_gancheira,"
        "  p_produto_composto => :produto_composto, p_id_lote_entrada_composto => :id_lote_entrada_composto,"
        "  p_especie_movimento_composicao => :especie_movimento_composicao, p_peso_composicao => :peso_composicao,"
        "  p_tipo_movimento_composicao => :tipo_movimento_composicao,"
        "  p_numero_caixa_composicao => :numero_caixa_composicao,"
        "  p_id_parametro_lote_composicao => :id_parametro_lote_composicao,"
        "  p_quantidade_composicao => :quantidade_composicao,"
        "  p_id_linha_producao_composicao => :id_linha_producao_composicao,"
        "  p_codigo_almoxarifado_composicao => :codigo_almoxarifado_composicao,"
        "  p_insere_quarteio => :insere_quarteio, p_numero_caixa => :numero_caixa,"
        "  p_tipo_movimento => :tipo_movimento, p_especie_movimento => :especie_movimento,"
        "  p_data_validade => :data_validade, p_tara_total => :tara_total, p_tara_embalagem => :tara_embalagem,"
        "  p_tara_caixa => :tara_caixa, p_codigo_sif => :codigo_sif, p_codigo_almoxarifado => :codigo_almoxarifado,"
        "  p_id_linha_producao => :id_linha_producao, p_id_carcaca_pesagem => :id_carcaca_pesagem,"
        "  p_tara_quarteio => :tara_quarteio, p_tipo_peca => :tipo_peca, p_id_tabela_pcp => :id_tabela_pcp,"
        "  p_consome_lote_entrada => :consome_lote_entrada)"));
    // Adds the colon, so the names below are those of the placeholders without it.
    const auto b = [&c](const char *nome, const QVariant &valor) { c.bind(QLatin1Char(':') + QLatin1String(nome), valor); };
    b("id_pesagem_desossa", peca.idPesagemDesossa);
    b("id_ordem_producao", peca.idOrdemProducao);
    b("sequencial_produto", peca.sequencialProduto);
    b("peso", peca.peso.paraBanco());
    b("id_qualidade_carcaca", peca.idQualidadeCarcaca);
    b("id_tipificacao_gado", peca.idTipificacaoGado);
    b("id_especie_gado", peca.idEspecieGado);
    b("id_parametro_lote", peca.idParametroLote);
    b("dia_anterior", peca.diaAnterior ? 1 : 0);
    b("id_local_producao", peca.idLocalProducao);
    b("forma_entrada", textoOuNulo(peca.formaEntrada));
    b("id_lote_entrada", peca.idLoteEntrada);
    b("id_endereco_almoxarifado", peca.idEnderecoAlmoxarifado);
    b("id_registro_abate", peca.idRegistroAbate);
    b("etiqueta_rastreabilidade", textoOuNulo(peca.etiquetaRastreabilidade));
    b("banda", peca.banda);
    b("tara_gancheira", peca.taraGancheira);
    b("tara_carretilha", peca.taraCarretilha);
    b("tara_gancheira_produto", peca.taraGancheiraProduto);
    b("tara_carretilha_produto", peca.taraCarretilhaProduto);
    b("tara_balancim", peca.taraBalancim);
    b("nome_terminal", textoOuNulo(peca.nomeTerminal));
    b("id_recipiente_industrial", peca.idRecipienteIndustrial);
    b("peso_recipiente", peca.pesoRecipiente);
    b("qtde_vara", peca.qtdeVara);
    b("tara_total_vara", peca.taraTotalVara);
    b("atualiza_tara_gancheira", peca.atualizaTaraGancheira ? 1 : 0);
    // With no composite box an empty one stands in, and its values are bound as null, since each
    // placeholder needs a value. The produto_composto flag is taken from the optional itself, so
    // it still tells the two cases apart.
    const PecaPesagem::CaixaComposta composta = peca.caixaComposta.value_or(PecaPesagem::CaixaComposta{});
    b("produto_composto", peca.caixaComposta ? 1 : 0);
    b("id_lote_entrada_composto", composta.idLoteEntrada);
    b("especie_movimento_composicao", composta.especieMovimento);
    b("peso_composicao", composta.peso);
    b("tipo_movimento_composicao", composta.tipoMovimento);
    b("numero_caixa_composicao", composta.numeroCaixa);
    b("id_parametro_lote_composicao", composta.idParametroLote);
    b("quantidade_composicao", composta.quantidade);
    b("id_linha_producao_composicao", composta.idLinhaProducao);
    b("codigo_almoxarifado_composicao", composta.codigoAlmoxarifado);
    b("insere_quarteio", peca.insereQuarteio ? 1 : 0);
    b("numero_caixa", textoOuNulo(peca.numeroCaixa));
    b("tipo_movimento", peca.tipoMovimento);
    b("especie_movimento", peca.especieMovimento);
    // An unset QDate is invalid and is sent as null.
    b("data_validade", peca.dataValidade.isValid() ? QVariant(peca.dataValidade) : QVariant());
    b("tara_total", peca.taraTotal);
    b("tara_embalagem", peca.taraEmbalagem);
    b("tara_caixa", peca.taraCaixa);
    b("codigo_sif", peca.codigoSif);
    b("codigo_almoxarifado", peca.codigoAlmoxarifado);
    b("id_linha_producao", peca.idLinhaProducao);
    b("id_carcaca_pesagem", peca.idCarcacaPesagem);
    b("tara_quarteio", peca.taraQuarteio);
    b("tipo_peca", peca.tipoPeca);
    b("id_tabela_pcp", peca.idTabelaPcp);
    b("consome_lote_entrada", peca.consomeLoteEntrada ? 1 : 0);
    // Prepared once per session: the server parses the call's text of 53 values once.
    c.preparada();
    return c;
}

// Runs (or collects) the registration: a unit already consumed is its own refusal.
PesagemRegistrada Registrada(const std::function<Consulta &()> &executa)
{
    // Points to the query owned by the caller, so that its row can be read after the try block.
    // The caller's query therefore has to outlive this call.
    Consulta *c = nullptr;
    try {
        c = &executa();
    } catch (const ErroConexao &) {
        // Handled ahead of ErroBanco so that a lost connection never reaches the code test below.
        // The caller then does not know whether the piece was stored; with keys drawn beforehand,
        // PesagensRegistradas can tell.
        throw;
    } catch (const ErroBanco &e) {
        // DS001 is the one code turned into UnidadeJaConsumida, with the server's primary message
        // as its text. The bare throw below passes other errors on with their original type.
        if (e.codigo() == QLatin1String("DS001"))
            throw UnidadeJaConsumida(e.mensagemPrimaria());
        throw;
    }
    // A call that succeeds without returning a row is treated as a failure; otherwise the caller
    // would get a weighing with key 0 and number 0.
    if (!c->proximo())
        throw Erro(QStringLiteral("A pesagem não foi registrada!"));
    // The positions follow the select list in ConsultaRegistro. The lot entry stays a QVariant so
    // that a null can be told from a key.
    PesagemRegistrada r;
    r.idPesagemDesossa = c->valor(0).toLongLong();
    r.numero = c->valor(1).toInt();
    r.idLoteEntrada = c->valor(2);
    return r;
}

} // namespace

// The lambda hands out a reference to the local query, which is valid because Registrada finishes
// reading before c is destroyed.
PesagemRegistrada RegistraPeca(const QSqlDatabase &banco, const PecaPesagem &peca)
{
    Consulta c = ConsultaRegistro(banco, peca);
    return Registrada([&c]() -> Consulta & { return c.executa(); });
}

// Builds the same bound call as RegistraPeca. A refusal by the server is translated only in
// resultado(), so a caller that never asks for it does not get UnidadeJaConsumida.
PesagemAdiada::PesagemAdiada(const QSqlDatabase &banco, const PecaPesagem &peca)
    : m_consulta(ConsultaRegistro(banco, peca))
{
}

// Sharing Registrada with the immediate path keeps both alike in their errors and in how they
// treat a missing row.
PesagemRegistrada PesagemAdiada::resultado()
{
    return Registrada([this]() -> Consulta & { return m_consulta.resultado(); });
}

// generate_series yields one row per key wanted. At least one key is drawn even for n below 1,
// whereas LeFatosConfirmacao draws none for 0. Keys left unused become gaps in the sequence.
QList<qint64> SorteiaIdsPesagem(int n)
{
    Consulta c(modulo(), QStringLiteral("select nextval('varno_pec.sq_pesagem_desossa') from generate_series(1, :n)"));
    c.bind(QStringLiteral(":n"), qMax(1, n));
    c.executa();
    QList<qint64> ids;
    while (c.proximo())
        ids << c.valor(0).toLongLong();
    return ids;
}

// Sends the keys as one array literal such as {101,102}, so the SQL text is the same for any
// number of them. An empty list becomes {} and counts 0. Rows are counted, not list items, so a
// key given twice does not count its row twice.
int PesagensRegistradas(const QList<qint64> &ids)
{
    QStringList lista;
    for (const qint64 id : ids)
        lista << QString::number(id);
    return Consulta::valorUnico(modulo(),
                                QStringLiteral("select count(*) from varno_pec.pesagem_desossa"
                                               " where id_pesagem_desossa = any(cast(:ids as bigint[]))"),
                                {{QStringLiteral(":ids"), QStringLiteral("{%1}").arg(lista.join(u','))}})
        .toInt();
}

// The numbering is done entirely by the server function; a null answer comes back as an empty
// string.
QString GeraNumeroCaixa(const QVariant &codigoEmpresa, const QVariant &idLinhaProducao)
{
    return Consulta::valorUnico(modulo(),
                                QStringLiteral("select varno_pcp.pkg_lote_entrada__gera_numero_caixa(:empresa, :linha)"),
                                {{QStringLiteral(":empresa"), codigoEmpresa}, {QStringLiteral(":linha"), idLinhaProducao}})
        .toString();
}
