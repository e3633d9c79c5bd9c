/*
 * Finds the weighings to reverse and hands them to the server. The Sql functions return statements
 * as lists of lines; a row of the label statement becomes a TEtiqueta through EtiquetaDoRegistro,
 * and EstornaPesagens sends the weighing ids of such records to one database function.
 * EtiquetaDaPesagem reuses the label statement with another condition, so both ways of finding a
 * weighing give the same columns. Nothing is kept between calls.
 */
#include "production/station/reversal/estornopesagem.h"

#include "session/consulta.h"
#include "session/erros.h"

#include <QCoreApplication>
#include <QSqlRecord>

namespace Estorno {

// Copies the two surviving fields into a fresh record and assigns it back, so a field added to
// TEtiqueta is emptied without a change here.
void LimparEtiqueta(TEtiqueta &etiqueta)
{
    TEtiqueta vazia;
    vazia.tipoEstorno = etiqueta.tipoEstorno;
    vazia.dataProducao = etiqueta.dataProducao;
    etiqueta = vazia;
}

// The lot entry is joined loosely, so a weighing without one still gives a row with its own
// weight. Gross is weight plus tare: 25.300 and 1.200 give 26.500, and a missing tare counts as 0.
// An empty box number matches nothing. The latest weighing comes first, which matters to callers
// that read one row. The line with the ID_ORDEM_PRODUCAO condition must stay a list element of its
// own with its exact text, because EtiquetaDaPesagem searches for it and cuts the statement there.
QStringList SqlEtiquetaEstorno()
{
    // A traceability label names its weighing; a box label the unit a weighing consumed.
    return {
        QStringLiteral("select le.numero_caixa, d.etiqueta_rastreabilidade,"),
        QStringLiteral("       case when irp.sequencial_produto_origem is not null then 1 else 0 end as produto_composto,"),
        QStringLiteral("       le.id_lote_entrada, le.especie_movimento, le.tipo_movimento, coalesce(le.peso, d.peso) as peso,"),
        QStringLiteral("       coalesce(le.id_parametro_lote, d.id_parametro_lote) as id_parametro_lote, le.quantidade,"),
        QStringLiteral("       le.id_linha_producao, le.codigo_almoxarifado, d.sequencial_produto, le.desossa,"),
        QStringLiteral("       q.id_quarteio, d.id_pesagem_desossa, pr.codigo_produto, pr.descricao as descricao_produto,"),
        QStringLiteral("       pl.numero_lote, le.data_producao, le.data_validade,"),
        QStringLiteral("       coalesce(le.peso, d.peso) + coalesce(le.tara_total, 0) as peso_bruto,"),
        QStringLiteral("       coalesce(le.tara_total, 0) as tara_total, le.id_gancheira"),
        QStringLiteral("  from varno_pec.pesagem_desossa d"),
        QStringLiteral("  join varno_ven.produto pr on pr.sequencial_produto = d.sequencial_produto"),
        QStringLiteral("  left join varno_pcp.lote_entrada le on le.id_lote_entrada = d.id_lote_entrada"),
        QStringLiteral("  left join varno_pcp.parametro_lote pl on pl.id_parametro_lote = coalesce(le.id_parametro_lote, d.id_parametro_lote)"),
        QStringLiteral("  left join varno_ven.item_recepcao_produto irp on irp.id_item_recepcao_produto = le.id_item_recepcao_produto"),
        QStringLiteral("  left join lateral (select qt.id_quarteio from varno_pcp.quarteio qt"),
        QStringLiteral("                      where qt.id_lote_entrada = le.id_lote_entrada"),
        QStringLiteral("                      order by qt.id_quarteio desc limit 1) q on true"),
        QStringLiteral(" where d.id_ordem_producao = :ID_ORDEM_PRODUCAO"),
        QStringLiteral("   and ((left(cast(:ETIQUETA as text), 1) = 'R' and trim(d.etiqueta_rastreabilidade) = cast(:ETIQUETA as text))"),
        QStringLiteral("        or (coalesce(cast(:NUMERO_CAIXA as text), '') <> '' and le.numero_caixa = cast(:NUMERO_CAIXA as text)))"),
        QStringLiteral("   and (le.id_lote_entrada is null or (coalesce(le.expedido, 0) = 0 and le.id_item_pedido_lote is null))"),
        QStringLiteral(" order by d.id_pesagem_desossa desc"),
    };
}

// Gives one row per product on the trolley. The id is padded to 11 characters and punctuated to
// look like a box number: 12345 becomes 00000012345 and then 00.000.012-345. A lot entry without a
// quantity counts as 1, and gross is the sum of net and tare.
QStringList SqlEtiquetaGancheira()
{
    return {
        QStringLiteral("select pr.codigo_produto, pr.descricao as descricao_produto, min(le.data_producao) as data_criacao,"),
        QStringLiteral("       sum(coalesce(le.quantidade, 1)) as quantidade,"),
        QStringLiteral("       regexp_replace(lpad(g.id_gancheira, 11, '0'), '^(.*)(\\d{3})(\\d{3})(\\d{3})$', '\\1.\\2.\\3-\\4') as numero_caixa,"),
        QStringLiteral("       sum(coalesce(le.peso, 0) + coalesce(le.tara_total, 0)) as peso_bruto,"),
        QStringLiteral("       sum(coalesce(le.tara_total, 0)) as tara_total, sum(coalesce(le.peso, 0)) as peso_liquido"),
        QStringLiteral("  from varno_pcp.gancheira g"),
        QStringLiteral("  join varno_pcp.lote_entrada le on le.id_gancheira = g.id_gancheira"),
        QStringLiteral("  join varno_ven.produto pr on pr.sequencial_produto = le.sequencial_produto"),
        QStringLiteral(" where g.id_gancheira = :ID_GANCHEIRA"),
        QStringLiteral("   and coalesce(le.expedido, 0) = 0"),
        QStringLiteral("   and le.id_item_pedido_lote is null"),
        QStringLiteral(" group by g.id_gancheira, pr.codigo_produto, pr.descricao"),
        QStringLiteral(" order by pr.codigo_produto"),
    };
}

// A box number may occur in several lot entries; the one with the highest id that is on a trolley
// decides. No row means that the box is on none.
QStringList SqlVerificaEtqGancheira()
{
    return {
        QStringLiteral("select le.id_gancheira from varno_pcp.lote_entrada le"),
        QStringLiteral(" where le.numero_caixa = :NUMERO_CAIXA and le.id_gancheira is not null"),
        QStringLiteral(" order by le.id_lote_entrada desc limit 1"),
    };
}

// Unlike SqlEtiquetaGancheira, this does not leave out shipped boxes or those with an order-lot
// item. The label statement does not find such a box afterwards, so the reversal of the whole
// trolley is refused and not carried out in part.
QStringList SqlEtiquetasGancheira()
{
    return {
        QStringLiteral("select le.numero_caixa from varno_pcp.lote_entrada le"),
        QStringLiteral(" where le.id_gancheira = :ID_GANCHEIRA"),
        QStringLiteral(" order by le.numero_caixa, le.id_lote_entrada"),
    };
}

// A weighing without a production place is compared as place 0, so passing 0 selects exactly those
// without one or with place 0. The loose joins keep a weighing that has no lot entry or quarter.
QStringList SqlUltimoPeso()
{
    return {
        QStringLiteral("select d.id_pesagem_desossa, d.numero, d.peso, d.etiqueta_rastreabilidade, d.id_lote_entrada,"),
        QStringLiteral("       le.numero_caixa, q.id_quarteio"),
        QStringLiteral("  from varno_pec.pesagem_desossa d"),
        QStringLiteral("  left join varno_pcp.lote_entrada le on le.id_lote_entrada = d.id_lote_entrada"),
        QStringLiteral("  left join lateral (select qt.id_quarteio from varno_pcp.quarteio qt"),
        QStringLiteral("                      where qt.id_lote_entrada = le.id_lote_entrada"),
        QStringLiteral("                      order by qt.id_quarteio desc limit 1) q on true"),
        QStringLiteral(" where d.id_ordem_producao = :ID_ORDEM_PRODUCAO"),
        QStringLiteral("   and coalesce(d.id_local_producao, 0) = :ID_LOCAL_PRODUCAO"),
        QStringLiteral(" order by d.numero desc"),
        QStringLiteral(" limit 1"),
    };
}

TEtiqueta EtiquetaDoRegistro(const QVariantMap &linha)
{
    // The map's keys must be upper case, as the callers build them. A column that is null or
    // absent gives an empty text or zero, so a weighing without a lot entry ends with
    // idLoteEntrada 0.
    const auto v = [&linha](const char *coluna) { return linha.value(QString::fromLatin1(coluna).toUpper()); };
    TEtiqueta e;
    e.numeroCaixa = v("numero_caixa").toString();
    e.CodigoBarras = v("etiqueta_rastreabilidade").toString().trimmed();
    e.flagProdutoComposto = v("produto_composto").toInt();
    e.idLoteEntrada = v("id_lote_entrada").toLongLong();
    e.especieMovimento = v("especie_movimento").toString();
    e.tipoMovimento = v("tipo_movimento").toString();
    e.peso = Peso::deVariant(v("peso"));
    e.idParametroLote = v("id_parametro_lote").toLongLong();
    e.quantidade = v("quantidade").toDouble();
    e.idLinhaProducao = v("id_linha_producao").toLongLong();
    e.codigoAlmoxarifado = v("codigo_almoxarifado").toLongLong();
    e.sequencialProduto = v("sequencial_produto").toLongLong();
    e.flagDesossa = v("desossa").toInt();
    e.idQuarteio = v("id_quarteio").toLongLong();
    e.idPesagemDesossa = v("id_pesagem_desossa").toLongLong();
    e.codigoProduto = v("codigo_produto").toString();
    e.descricaoProduto = v("descricao_produto").toString();
    e.numeroLote = v("numero_lote").toString();
    e.dataProducao = v("data_producao").toDate();
    e.pesoBruto = Peso::deVariant(v("peso_bruto"));
    e.taraTotal = Peso::deVariant(v("tara_total"));
    // The kind is still ETIQUETA and the reversal unconfirmed at this point; whoever needs other
    // values sets them afterwards.
    return e;
}

TEtiqueta EtiquetaDaPesagem(const QSqlDatabase &banco, qint64 idPesagemDesossa)
{
    QStringList sql = SqlEtiquetaEstorno();
    // The same columns for the weighing named, whatever its label.
    const int onde = int(sql.indexOf(QStringLiteral(" where d.id_ordem_producao = :ID_ORDEM_PRODUCAO")));
    // Keeps the select and joins and drops the label conditions, the stock filter and the
    // ordering. indexOf compares whole elements: if that line were worded differently, onde would
    // be -1 and mid would keep the entire list, leaving two where clauses.
    sql = sql.mid(0, onde);
    sql << QStringLiteral(" where d.id_pesagem_desossa = :ID_PESAGEM_DESOSSA");
    Consulta q(banco, sql.join(u'\n'));
    q.bind(QStringLiteral("ID_PESAGEM_DESOSSA"), idPesagemDesossa);
    q.executa();
    TEtiqueta e;
    // An unknown id returns the empty record. Its idPesagemDesossa of 0 is what tells the caller
    // that nothing was found.
    if (!q.proximo())
        return e;
    const QSqlRecord r = q.registro();
    // EtiquetaDoRegistro looks its columns up by upper-case name, whatever case the driver
    // reports.
    QVariantMap linha;
    for (int i = 0; i < r.count(); ++i)
        linha.insert(r.fieldName(i).toUpper(), q.valor(i));
    e = EtiquetaDoRegistro(linha);
    e.tipoEstorno.Estono = TTipoEstorno::ULTIMA_PESAGEM;
    return e;
}

EtiquetaNaoEncontrada::EtiquetaNaoEncontrada()
    : std::runtime_error(QCoreApplication::translate("Estorno", "Etiqueta não Encontrada !").toStdString())
{
}

QList<bool> EstornaPesagens(const QSqlDatabase &banco, qint64 idOrdemProducao, const QList<TEtiqueta> &etiquetas,
                            TipoRegistroEstorno tipo, const QString &etiquetaLida, int versaoControleEstoque,
                            const QString &nomeTerminal)
{
    // The ids keep the order of the records, so that the answers can be matched to them by
    // position.
    QStringList ids;
    for (const TEtiqueta &e : etiquetas)
        ids << QString::number(e.idPesagemDesossa);
    // The server receives the kind as one letter: G for a trolley, U for the last weighing, E for
    // a single label.
    const QString letra = tipo == TipoRegistroEstorno::Gancheira ? QStringLiteral("G")
        : tipo == TipoRegistroEstorno::UltimaPesagem             ? QStringLiteral("U")
                                                                 : QStringLiteral("E");
    // The array of answers is flattened to comma-separated text, so that it can be read as a plain
    // string and split below.
    Consulta c(banco, QStringLiteral(
        "select array_to_string(quarteio_automatico, ',') from varno_pec.pkg_pesagem_desossa__estorna_pesagens("
        "p_id_ordem_producao => cast(:ordem as integer), p_id_pesagem_desossa => cast(:ids as integer[]),"
        " p_tipo_estorno => cast(:tipo as varchar), p_etiqueta => cast(:etiqueta as varchar),"
        " p_versao_controle_estoque => cast(:versao as integer), p_nome_terminal => cast(:terminal as varchar))"));
    // The ids travel as a PostgreSQL array literal that the statement casts: weighings 7 and 9 are
    // sent as {7,9}.
    c.bind(QStringLiteral("ordem"), idOrdemProducao)
        .bind(QStringLiteral("ids"), QStringLiteral("{%1}").arg(ids.join(u',')))
        .bind(QStringLiteral("tipo"), letra)
        .bind(QStringLiteral("etiqueta"), textoOuNulo(etiquetaLida.trimmed()))
        .bind(QStringLiteral("versao"), versaoControleEstoque)
        .bind(QStringLiteral("terminal"), textoOuNulo(nomeTerminal));
    try {
        c.executa();
    } catch (const ErroConexao &) {
        // Handlers are tried in order, so a lost connection leaves here unchanged, before any
        // error code is looked at.
        throw;
    } catch (const ErroBanco &e) {
        // This code becomes an exception type of its own, so that callers can tell a vanished
        // weighing from a database failure without knowing the code.
        if (e.codigo() == QLatin1String("DS002"))
            throw EtiquetaNaoEncontrada();
        // 55P03 is PostgreSQL's lock_not_available: another session holds the rows. The statement
        // has failed as a whole, so the operator can simply try again.
        if (e.codigo() == QLatin1String("55P03"))
            throw Erro(QCoreApplication::translate(
                "Estorno", "Outra estação está usando esta pesagem. Nada foi estornado; tente novamente."));
        throw;
    }
    QList<bool> automaticos;
    if (c.proximo()) {
        // "1,0" becomes true, false. Skipping empty parts makes an empty answer an empty list and
        // not a single false, so the result can be shorter than the list of records.
        const QStringList partes = c.valor(0).toString().split(u',', Qt::SkipEmptyParts);
        for (const QString &p : partes)
            automaticos << (p.trimmed() == QLatin1String("1"));
    }
    return automaticos;
}

} // namespace Estorno
