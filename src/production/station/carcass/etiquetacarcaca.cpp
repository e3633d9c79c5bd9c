/*
 * Classifies a scanned label, checks its format and reads what the weighing has to know about its
 * piece, box, lot or hanger. The label functions at the top work on text and context alone, while
 * those from PecaJaLida on go to the database. Some single reads pass through LeiturasMemorizadas
 * under a text key and call the list version of the same query with one element.
 * AntecipaLeiturasDasCaixas runs those list queries once for many boxes and stores the answers
 * under the same keys, so key, value type and fallback must stay equal in both places.
 */
#include "production/station/carcass/etiquetacarcaca.h"

#include "production/station/reading/leituraetiqueta.h"

#include "session/consulta.h"
#include "session/leiturasmemorizadas.h"

#include <QCoreApplication>

namespace {

// Brings both spellings of the side to one letter. Anything else, including '0' and lower case,
// gives a null QChar, which callers test with isNull().
QChar letraLado(QChar lado)
{
    if (lado == u'1' || lado == u'A')
        return u'A';
    if (lado == u'2' || lado == u'B')
        return u'B';
    return {};
}

// The refusals are the station's texts, translated with them.
struct Textos {
    // The class name is the translation context. With another name the lookup would miss the
    // station's entries and the Portuguese source text would show.
    Q_DECLARE_TR_FUNCTIONS(TF_PesagemDesossaDetalhe)
};

} // namespace

// Rewrites the side, the 15th character, from letter to digit: R0000000000123A3 becomes
// R000000000012313. Other characters stay as they are, and a label shorter than 15 is merely
// trimmed. VerificaFormatoRastreabilidade accepts the digit form alone.
QString EtiquetaComLadoNumerico(const QString &etiqueta)
{
    QString texto = etiqueta.trimmed();
    if (texto.size() >= 15) {
        if (texto.at(14) == u'A')
            texto[14] = u'1';
        else if (texto.at(14) == u'B')
            texto[14] = u'2';
    }
    return texto;
}

// Builds the name of the piece's flag as PecaJaLida expects it: side '2' and piece '3' give B3,
// and side 'A' with piece '1' gives A1. Empty means that the label names no piece.
QString CampoPecaLida(const QString &etiqueta)
{
    const QString texto = etiqueta.trimmed();
    // Index 15 is read below, so 16 characters are the minimum. A longer label passes here,
    // although VerificaFormatoRastreabilidade wants exactly 16.
    if (texto.size() < 16)
        return {};
    const QChar lado = letraLado(texto.at(14));
    const QChar tipo = texto.at(15);
    if (lado.isNull() || tipo < u'1' || tipo > u'3')
        return {};
    return QString(lado) + tipo;
}

// Works in two stages: the label's type settles pallets, hangers and grouped lots, and the stock
// control version then decides between box and traceability.
DestinoEtiqueta DestinoDaEtiqueta(const QString &etiqueta, const ContextoDespacho &contexto)
{
    const QString texto = etiqueta.trimmed();
    switch (TipoDaEtiqueta(texto)) {
    case TipoEtiqueta::Vazia: return DestinoEtiqueta::Nenhum;
    case TipoEtiqueta::Pallet: return DestinoEtiqueta::Pallet;
    // A hanger is taken with the plain reader and a grouped lot with the reader and scale. The
    // wrong entry form has a destination of its own, so the caller can tell a refusal from an
    // empty label.
    case TipoEtiqueta::Gancheira:
        return contexto.formaEntrada == FormaEntradaEtiqueta::Leitor ? DestinoEtiqueta::Gancheira
                                                                      : DestinoEtiqueta::GancheiraFormaInvalida;
    case TipoEtiqueta::LoteAgrupado:
        return contexto.formaEntrada == FormaEntradaEtiqueta::LeitorBalanca ? DestinoEtiqueta::LoteAgrupado
                                                                             : DestinoEtiqueta::LoteAgrupadoFormaInvalida;
    // These two types leave the switch, because their destination also depends on the version, the
    // entry form and the side.
    case TipoEtiqueta::Rastreabilidade:
    case TipoEtiqueta::Caixa: break;
    }
    const bool rastreabilidade = TipoDaEtiqueta(texto) == TipoEtiqueta::Rastreabilidade;
    // Stays null when the label is too short to have a side; the tests below count on that.
    const QChar lado = texto.size() >= 15 ? texto.at(14) : QChar();
    if (contexto.versaoControleEstoque != 2) {
        // The side may come as a digit or as a letter.
        return rastreabilidade && !letraLado(lado).isNull() ? DestinoEtiqueta::Rastreabilidade : DestinoEtiqueta::Caixa;
    }
    // Under version 2 this comes before the label's type: with the plain reader or in
    // reprocessing, even a traceability label is handled as a box.
    if (contexto.formaEntrada == FormaEntradaEtiqueta::Leitor || contexto.reprocesso)
        return DestinoEtiqueta::Caixa;
    // Any side but '0' will do here, unlike the branch above: a traceability label with side 'C'
    // goes to traceability under version 2 and to the box under the others.
    if (contexto.formaEntrada == FormaEntradaEtiqueta::LeitorBalanca)
        return rastreabilidade && !lado.isNull() && lado != u'0' ? DestinoEtiqueta::Rastreabilidade
                                                                  : DestinoEtiqueta::Caixa;
    // The remaining entry forms of version 2 go to traceability without a look at the type, so a
    // box label ends up here too.
    return DestinoEtiqueta::Rastreabilidade;
}

// Reports the first failure in the order size, origin, side. A label of 16 characters with side
// 'A' and last digit '7' is therefore refused for its origin, and the side comes up once that is
// right.
FormatoRastreabilidade VerificaFormatoRastreabilidade(const QString &etiqueta)
{
    const QString texto = etiqueta.trimmed();
    if (texto.size() != 16 || !texto.startsWith(u'R'))
        return FormatoRastreabilidade::Tamanho;
    const QChar tipo = texto.at(15);
    if (tipo < u'1' || tipo > u'3')
        return FormatoRastreabilidade::Origem;
    // Letters are refused here, so a label with 'A' or 'B' has to go through
    // EtiquetaComLadoNumerico first.
    const QChar lado = texto.at(14);
    if (lado != u'1' && lado != u'2')
        return FormatoRastreabilidade::Banda;
    return FormatoRastreabilidade::Valido;
}

// Gives the refusal text, or nullopt when there is nothing to object to.
std::optional<QString> TextoSifDivergente(const QString &sifLote, const QString &sifOrdem, const QVariant &idOrdemProducao,
                                          const QVariant &idTabelaPcp)
{
    const QString lote = sifLote.trimmed();
    const QString ordem = sifOrdem.trimmed();
    // An empty SIF on either side leaves nothing to compare and passes. The comparison is of text:
    // " 123" equals "123" after trimming, but "0123" does not.
    if (lote.isEmpty() || ordem.isEmpty() || lote == ordem)
        return std::nullopt;
    return Textos::tr("Não é permitido gravar o SIF ") + lote + u'!' + u'\n' + Textos::tr("O lote de Matéria-Prima ")
        + idOrdemProducao.toString() + Textos::tr(", da Ordem de Produção ") + idTabelaPcp.toString() + Textos::tr(" pertence ao SIF ")
        + ordem + u'!';
}

// The four conditions must hold together. Under version 2 the same reading is not stopped here,
// and DestinoDaEtiqueta treats it as a box.
bool QuarteioExigeLeitorBalanca(bool quebraFrio, int formaEntrada, bool loteEhQuarteio, int versaoControleEstoque)
{
    return quebraFrio && formaEntrada == FormaEntradaEtiqueta::Leitor && loteEhQuarteio && versaoControleEstoque == 1;
}

// ---- what the entry reads ----

bool PecaJaLida(qint64 idRegistroAbate, const QString &campo)
{
    // The flag is chosen among the six columns by value: the name never enters the statement.
    Consulta c(QStringLiteral(
        "select 1 from varno_pec.registro_abate r"
        " where r.id_registro_abate = :id_registro_abate"
        "   and case upper(cast(:campo as text))"
        "         when 'A1' then r.a1 when 'A2' then r.a2 when 'A3' then r.a3"
        "         when 'B1' then r.b1 when 'B2' then r.b2 when 'B3' then r.b3 end = 1"));
    // A field outside the six makes the case null, and so does a flag never filled in; null = 1
    // finds no row, and the piece counts as not read.
    c.bind(QStringLiteral(":id_registro_abate"), idRegistroAbate).bind(QStringLiteral(":campo"), campo);
    c.executa();
    return c.proximo();
}

// Goes from the product to its component products and on, through their materials, to the
// families, and returns the references that differ from the piece just read. For piece 1 and
// components of references 1, 2, 3 and 3, the list is 2, 3. It is empty when the product has no
// composition or its components share the piece's reference.
QList<int> ReferenciasComposicao(const QString &codigoProduto, int tipoPeca)
{
    Consulta c(QStringLiteral(
        "select distinct f.referencia_rastreabilidade"
        "  from varno_ven.produto pai"
        "  join varno_ven.composicao_rastreabilidade cr on cr.sequencial_produto = pai.sequencial_produto"
        "  join varno_ven.produto filho on filho.sequencial_produto = cr.sequencial_produto_filho"
        "  join varno_mat.material m on m.codigo_material = filho.codigo_material"
        "  join varno_pcp.familia_materia_prima fm on fm.codigo_material = m.codigo_material"
        "  join varno_pcp.familia f on f.id_familia = fm.id_familia"
        " where trim(pai.codigo_produto) = trim(cast(:codigo_produto as text))"
        "   and f.referencia_rastreabilidade is not null"
        "   and f.referencia_rastreabilidade <> :referencia"
        " order by 1"));
    c.bind(QStringLiteral(":codigo_produto"), codigoProduto).bind(QStringLiteral(":referencia"), tipoPeca);
    c.executa();
    QList<int> referencias;
    while (c.proximo())
        referencias << c.valor(0).toInt();
    return referencias;
}

// The label is compared exactly as given, so the caller must pass it in the form in which it was
// stored: side 'A' and side '1' are different texts here. A weighing in another order does not
// count.
bool EtiquetaPesadaNaOrdem(const QString &etiqueta, const QVariant &idOrdemProducao)
{
    Consulta c(QStringLiteral("select 1 from varno_pec.pesagem_desossa"
                              " where etiqueta_rastreabilidade = :etiqueta and id_ordem_producao = :id_ordem_producao"
                              " limit 1"));
    c.bind(QStringLiteral(":etiqueta"), etiqueta).bind(QStringLiteral(":id_ordem_producao"), idOrdemProducao);
    c.executa();
    return c.proximo();
}

// Reads the slaughter record with its age range. The left join keeps a record without an age,
// which then gets 0 to 0 months, and a missing classification becomes 'AA'.
CarcacaRegistro LeCarcacaRegistro(qint64 idRegistroAbate)
{
    Consulta c(QStringLiteral(
        "select coalesce(r.id_carcaca_pesagem, 0), r.id_endereco_almoxarifado, r.data_abate, r.id_especie_gado,"
        "       r.id_tipificacao_gado, r.id_qualidade_carcaca, coalesce(r.resultado_classificacao, 'AA'),"
        "       coalesce(i.meses_inicio, 0), coalesce(i.meses_fim, 0)"
        "  from varno_pec.registro_abate r"
        "  left join varno_pec.idade i on i.id_idade = r.id_idade"
        " where r.id_registro_abate = :id_registro_abate"));
    c.bind(QStringLiteral(":id_registro_abate"), idRegistroAbate);
    c.executa();
    CarcacaRegistro r;
    // Leaves encontrado for the caller to test; the ids alone would not tell a missing record from
    // one with empty columns.
    if (!c.proximo())
        return r;
    r.encontrado = true;
    // The indexes follow the order of the select list, so a column added in the middle shifts
    // those after it.
    r.idCarcacaPesagem = c.valor(0).toLongLong();
    r.idEnderecoAlmoxarifado = c.valor(1);
    r.dataAbate = c.valor(2).toDate();
    r.idEspecie = c.valor(3);
    r.idTipificacao = c.valor(4);
    r.idQualidade = c.valor(5);
    r.resultadoClassificacao = c.valor(6).toString();
    r.idadeMinima = c.valor(7).toInt();
    r.idadeMaxima = c.valor(8).toInt();
    return r;
}

// Follows each lot to its tracked receiving item and from there to the receipt. A lot with no such
// origin, or with a blank type, is absent from the result, and the caller chooses the fallback.
QHash<qint64, QString> TiposRecepcaoLotes(const QList<qint64> &lotes)
{
    Consulta c(QStringLiteral(
        "select le.id_lote_entrada, rp.tipo_recepcao"
        "  from varno_pcp.lote_entrada le"
        "  join varno_pcp.recepcao_item_rastreado rir on rir.id_recepcao_item_rastreado = le.id_rastreio_origem"
        "  join varno_ven.item_recepcao_produto irp on irp.id_item_recepcao_produto = rir.id_item_recepcao_produto"
        "  join varno_ven.recepcao_produto rp on rp.id_recepcao_produto = irp.id_recepcao_produto"
        " where le.id_lote_entrada = any (cast(:lotes as integer[]))"));
    c.bind(QStringLiteral(":lotes"), ArrayDeChaves(lotes));
    c.executa();
    QHash<qint64, QString> tipos;
    while (c.proximo())
        if (const QString tipo = c.valor(1).toString().trimmed(); !tipo.isEmpty())
            tipos.insert(c.valor(0).toLongLong(), tipo);
    return tipos;
}

// "X" stands for a lot with no reception type. AntecipaLeiturasDasCaixas stores the same letter,
// so the two must change together.
QString TipoRecepcaoLote(const QVariant &idLoteEntrada)
{
    const qint64 lote = idLoteEntrada.toLongLong();
    return LeiturasMemorizadas::le<QString>(QStringLiteral("TipoRecepcaoLote/%1").arg(lote), [lote] {
        return TiposRecepcaoLotes({lote}).value(lote, QStringLiteral("X"));
    });
}

// Gives the SIF of the company that owns the order, or an empty text when the order is not found,
// which TextoSifDivergente lets pass.
QString SifDaOrdem(const QVariant &idOrdemProducao, const QVariant &idTabelaPcp)
{
    const auto le = [&] {
        Consulta c(QStringLiteral("select e.sif as codigo_sif"
                                  "  from varno_pcp.ordem_producao o"
                                  "  join varno_fis.empresa e on e.codigo_empresa = o.codigo_empresa"
                                  " where o.id_ordem_producao = :id_ordem_producao and o.id_tabela_pcp = :id_tabela_pcp"));
        c.bind(QStringLiteral(":id_ordem_producao"), idOrdemProducao).bind(QStringLiteral(":id_tabela_pcp"), idTabelaPcp);
        c.executa();
        return c.proximo() ? c.valor(0).toString().trimmed() : QString();
    };
    // Both ids filter the query, so both belong in the key; with one alone, two different pairs
    // could share an answer.
    return LeiturasMemorizadas::le<QString>(
        QStringLiteral("SifDaOrdem/%1/%2").arg(idOrdemProducao.toString(), idTabelaPcp.toString()), le);
}

// A box with no open lot in the company's warehouses is missing from the map. If lot 90 has a
// quarter and the newer lot 95 has none, 90 is chosen; if neither has one, 95 comes with carcass
// 0.
QHash<QString, QuarteioCaixa> QuarteiosDasCaixas(const QVariant &codigoEmpresa, const QStringList &numerosCaixa)
{
    // Of each box number: the lot with a quarter; the lot without quarter columns when no lot of
    // the box has one; the latest lot first.
    Consulta c(QStringLiteral(
        "with lotes as ("
        "  select le.numero_caixa, le.id_lote_entrada, q.id_quarteio,"
        "         coalesce(q.id_carcaca_pesagem, 0) as id_carcaca_pesagem, q.banda,"
        "         coalesce(pl.sobra_producao, 0) as sobra_producao"
        "    from varno_pcp.lote_entrada le"
        "    join varno_mat.almoxarifado a on a.codigo_almoxarifado = le.codigo_almoxarifado"
        "                                 and a.codigo_empresa = :codigo_empresa"
        "    left join varno_pcp.quarteio q on q.id_lote_entrada = le.id_lote_entrada"
        "    left join varno_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote"
        "   where le.numero_caixa = any (cast(:caixas as text[])) and le.cancelado = 0 and le.expedido = 0),"
        " escolhidos as ("
        "  select numero_caixa, id_lote_entrada, id_carcaca_pesagem, banda, sobra_producao"
        "    from lotes where id_quarteio is not null"
        "  union all"
        "  select l.numero_caixa, l.id_lote_entrada, 0, null, l.sobra_producao from lotes l"
        "   where not exists (select 1 from lotes x where x.numero_caixa = l.numero_caixa and x.id_quarteio is not null))"
        "select distinct on (numero_caixa) numero_caixa, id_lote_entrada, id_carcaca_pesagem, banda, sobra_producao"
        "  from escolhidos order by numero_caixa, id_lote_entrada desc"));
    c.bind(QStringLiteral(":codigo_empresa"), codigoEmpresa).bind(QStringLiteral(":caixas"), ArrayDeTextos(numerosCaixa));
    c.executa();
    QHash<QString, QuarteioCaixa> quarteios;
    // A null side converts to 0, so a lot chosen without a quarter carries 0 for both carcass and
    // side.
    while (c.proximo())
        quarteios.insert(c.valor(0).toString(), QuarteioCaixa{c.valor(1).toLongLong(), c.valor(2).toLongLong(),
                                                             c.valor(3).toInt(), c.valor(4).toInt()});
    return quarteios;
}

// Runs the list query for a single box. nullopt says that the box has no open lot, which is not
// the same as a lot without a quarter.
std::optional<QuarteioCaixa> LeQuarteioCaixa(const QVariant &codigoEmpresa, const QString &numeroCaixa)
{
    return LeiturasMemorizadas::le<std::optional<QuarteioCaixa>>(
        QStringLiteral("LeQuarteioCaixa/%1/%2").arg(codigoEmpresa.toString(), numeroCaixa),
        [&]() -> std::optional<QuarteioCaixa> {
            const QHash<QString, QuarteioCaixa> q = QuarteiosDasCaixas(codigoEmpresa, {numeroCaixa});
            const auto i = q.constFind(numeroCaixa);
            return i == q.constEnd() ? std::nullopt : std::optional<QuarteioCaixa>(i.value());
        });
}

// Takes the hanger of the newest open lot that has one, so a newer lot without a hanger does not
// hide it. The company is not part of this filter, as it is for the quarters.
QHash<QString, QString> GancheirasDasCaixas(const QStringList &numerosCaixa)
{
    Consulta c(QStringLiteral("select distinct on (numero_caixa) numero_caixa, trim(id_gancheira)"
                              "  from varno_pcp.lote_entrada"
                              " where numero_caixa = any (cast(:caixas as text[])) and id_gancheira is not null"
                              "   and cancelado = 0 and expedido = 0"
                              " order by numero_caixa, id_lote_entrada desc"));
    c.bind(QStringLiteral(":caixas"), ArrayDeTextos(numerosCaixa));
    c.executa();
    QHash<QString, QString> gancheiras;
    while (c.proximo())
        gancheiras.insert(c.valor(0).toString(), c.valor(1).toString());
    return gancheiras;
}

// An empty text means that the box hangs on no hanger. The key has no company because the query
// does not filter by it.
QString GancheiraDaCaixa(const QString &numeroCaixa)
{
    return LeiturasMemorizadas::le<QString>(QStringLiteral("GancheiraDaCaixa/") + numeroCaixa, [&] {
        return GancheirasDasCaixas({numeroCaixa}).value(numeroCaixa);
    });
}

// encontrada separates an unknown hanger from one still assembled, since neither has a dismantling
// date.
Gancheira LeGancheira(const QString &idGancheira)
{
    Consulta c(QStringLiteral("select data_desmontagem, usuario_desmontagem from varno_pcp.gancheira"
                              " where trim(id_gancheira) = trim(cast(:id_gancheira as text))"));
    c.bind(QStringLiteral(":id_gancheira"), idGancheira);
    c.executa();
    Gancheira g;
    if (!c.proximo())
        return g;
    g.encontrada = true;
    g.dataDesmontagem = c.valor(0).toDateTime();
    g.usuarioDesmontagem = c.valor(1).toString().trimmed();
    return g;
}

// Cancelled and shipped lots are returned as well, flagged instead of filtered out, so the caller
// sees the whole hanger. The exists test keeps a lot with several weighings on a single row.
QList<CaixaGancheira> CaixasDaGancheira(const QString &idGancheira)
{
    Consulta c(QStringLiteral(
        "select l.numero_caixa, l.id_lote_entrada,"
        "       case when coalesce(l.cancelado, 0) = 0 and coalesce(l.expedido, 0) = 0 then 1 else 0 end,"
        "       case when exists (select 1 from varno_pec.pesagem_desossa d where d.id_lote_entrada = l.id_lote_entrada)"
        "            then 1 else 0 end"
        "  from varno_pcp.lote_entrada l"
        " where trim(l.id_gancheira) = trim(cast(:id_gancheira as text))"
        " order by l.id_lote_entrada"));
    c.bind(QStringLiteral(":id_gancheira"), idGancheira);
    c.executa();
    QList<CaixaGancheira> caixas;
    while (c.proximo())
        caixas << CaixaGancheira{c.valor(0).toString().trimmed(), c.valor(1).toLongLong(), c.valor(2).toInt() == 1,
                                 c.valor(3).toInt() == 1};
    return caixas;
}

// Looks for a weighing in any order, by lot; EtiquetaPesadaNaOrdem is the check by label within
// one order.
QSet<qint64> LotesPesados(const QList<qint64> &lotes)
{
    Consulta c(QStringLiteral("select distinct id_lote_entrada from varno_pec.pesagem_desossa"
                              " where id_lote_entrada = any (cast(:lotes as integer[]))"));
    c.bind(QStringLiteral(":lotes"), ArrayDeChaves(lotes));
    c.executa();
    QSet<qint64> pesados;
    while (c.proximo())
        pesados.insert(c.valor(0).toLongLong());
    return pesados;
}

bool LotePesado(const QVariant &idLoteEntrada)
{
    // A null id would convert to 0 and be looked up and stored as lot 0, so it is answered before
    // the key is built.
    if (idLoteEntrada.isNull())
        return false;
    const qint64 lote = idLoteEntrada.toLongLong();
    return LeiturasMemorizadas::le<bool>(QStringLiteral("LotePesado/%1").arg(lote),
                                         [lote] { return LotesPesados({lote}).contains(lote); });
}

// Replaces one query per box and per lot with one per list: for 30 boxes, the hangers take a
// single query instead of 30. Call it before the single reads that are to profit from it.
void AntecipaLeiturasDasCaixas(const QVariant &codigoEmpresa, const QStringList &numerosCaixa, const QList<qint64> &lotes)
{
    // With no memory active the answers could not be kept, and the queries would be wasted.
    if (!LeiturasMemorizadas::ativas())
        return;
    AntecipaLotesEntrada(codigoEmpresa, numerosCaixa);
    const QHash<QString, QString> gancheiras = GancheirasDasCaixas(numerosCaixa);
    const QHash<QString, QuarteioCaixa> quarteios = QuarteiosDasCaixas(codigoEmpresa, numerosCaixa);
    // Boxes that were not found are stored too, as an empty hanger and nullopt, so that "nothing
    // there" is also a ready answer.
    for (const QString &n : numerosCaixa) {
        LeiturasMemorizadas::guarda(QStringLiteral("GancheiraDaCaixa/") + n, gancheiras.value(n));
        const auto q = quarteios.constFind(n);
        // The conditional yields an optional in both cases, the type that LeQuarteioCaixa asks for
        // under this key.
        LeiturasMemorizadas::guarda(QStringLiteral("LeQuarteioCaixa/%1/%2").arg(codigoEmpresa.toString(), n),
                                    q == quarteios.constEnd() ? std::nullopt : std::optional<QuarteioCaixa>(q.value()));
    }
    const QSet<qint64> pesados = LotesPesados(lotes);
    const QHash<qint64, QString> tipos = TiposRecepcaoLotes(lotes);
    // Goes through the requested lots, not the query results, so an unweighed lot gets false and
    // one without a reception type gets "X".
    for (qint64 l : lotes) {
        LeiturasMemorizadas::guarda(QStringLiteral("LotePesado/%1").arg(l), pesados.contains(l));
        LeiturasMemorizadas::guarda(QStringLiteral("TipoRecepcaoLote/%1").arg(l), tipos.value(l, QStringLiteral("X")));
    }
}

// Takes the text of the latest block, in its pallet or its box wording.
QString MensagemBloqueio(const QVariant &idLoteEntrada, bool pallet)
{
    // "nulls last" is needed because PostgreSQL puts nulls first in a descending order, and a
    // block without a date would win over the dated ones.
    Consulta c(QStringLiteral("select mensagem_erro, mensagem_erro_pallet from varno_pcp.v_hist_bloqueio_lote_entrada"
                              " where id_lote_entrada = :id_lote_entrada"
                              " order by data_bloqueio desc nulls last limit 1"));
    c.bind(QStringLiteral(":id_lote_entrada"), idLoteEntrada);
    c.executa();
    // A row that is found decides, even if its message is blank; the general text below serves
    // only a lot with no block history.
    if (c.proximo())
        return c.valor(pallet ? 1 : 0).toString();
    return Textos::tr("Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção dentro deste Pallet! "
              "Verifique!");
}

// Gives the company's return warehouse if one is configured and that warehouse is itself marked
// for returns; a code of 0 counts as not configured.
std::optional<AlmoxarifadoDevolucao> LeAlmoxarifadoDevolucao(const QVariant &codigoEmpresa)
{
    Consulta c(QStringLiteral("select p.almoxarifado_devolucao, a.descricao"
                              "  from varno_ven.parametros p"
                              "  join varno_mat.almoxarifado a on a.codigo_almoxarifado = p.almoxarifado_devolucao"
                              " where p.codigo_empresa = :codigo_empresa and coalesce(a.devolucao, 0) = 1"
                              "   and coalesce(p.almoxarifado_devolucao, 0) <> 0"));
    c.bind(QStringLiteral(":codigo_empresa"), codigoEmpresa);
    c.executa();
    if (!c.proximo())
        return std::nullopt;
    return AlmoxarifadoDevolucao{c.valor(0).toInt(), c.valor(1).toString().trimmed()};
}

std::optional<ProdutoQuarteio> BuscaProdutoQuarteio(qint64 idRegistroAbate, int banda, int tipoPeca,
                                                    const QString &numeroCaixa, const QVariant &codigoEmpresa)
{
    // The first half finds the lot by record, side and piece, leaving out reversed quarters and
    // other companies' warehouses. The second half goes by box number alone and accepts just a lot
    // without any quarter, so no lot can come from both halves.
    Consulta c(QStringLiteral(
        "select trim(p.codigo_produto), le.id_lote_entrada"
        "  from varno_pcp.quarteio q"
        "  join varno_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada"
        "  join varno_ven.produto p on p.sequencial_produto = le.sequencial_produto"
        "  join varno_mat.almoxarifado a on a.codigo_almoxarifado = le.codigo_almoxarifado"
        " where q.data_estorno is null and q.banda = :banda and q.id_registro_abate = :id_registro_abate"
        "   and q.tipo_peca = :tipo_peca and le.cancelado = 0 and le.expedido = 0"
        "   and a.codigo_empresa = :codigo_empresa"
        " union all "
        "select trim(p.codigo_produto), le.id_lote_entrada"
        "  from varno_pcp.lote_entrada le"
        "  join varno_ven.produto p on p.sequencial_produto = le.sequencial_produto"
        " where le.numero_caixa = :numero_caixa and le.cancelado = 0 and le.expedido = 0"
        "   and not exists (select 1 from varno_pcp.quarteio q where q.id_lote_entrada = le.id_lote_entrada)"));
    c.bind(QStringLiteral(":banda"), banda)
        .bind(QStringLiteral(":id_registro_abate"), idRegistroAbate)
        .bind(QStringLiteral(":tipo_peca"), tipoPeca)
        .bind(QStringLiteral(":codigo_empresa"), codigoEmpresa)
        .bind(QStringLiteral(":numero_caixa"), textoOuNulo(numeroCaixa));
    c.executa();
    // One row is enough for the answer; further matches are not read.
    if (!c.proximo())
        return std::nullopt;
    return ProdutoQuarteio{c.valor(0).toString(), c.valor(1).toLongLong()};
}

// The work is done by a stored function, called through a select. Its result is not read, so the
// caller gets no answer back from here.
void DesmontaPallet(const QVariant &idPallet)
{
    Consulta c(QStringLiteral("select varno_pcp.pkg_pallet__desmontar_pallet(:id_pallet, 1)"));
    c.bind(QStringLiteral(":id_pallet"), idPallet);
    c.executa();
}
