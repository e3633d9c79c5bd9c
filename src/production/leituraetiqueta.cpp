/*
 * Turns a scanned label into the box number it carries, and holds the SQL that finds lots,
 * slaughter records and barcode layouts. NumeroCaixaEtiqueta takes the trimmed label's length as
 * the key of its layout, has posicaoCampo read where two fields sit, and leaves the cutting to
 * CortaNumeroCaixa, which works on its arguments without a database. The three statement builders
 * return text with named parameters, which the code that opens them has to set. LeRegistroAbate
 * stands apart and reads two columns of one slaughter record.
 */
#include "leituraetiqueta.h"

#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/tquery.h"

// Finds the lots of a box that are neither cancelled, shipped nor tied to an order item, in the
// warehouses of one company. The inner joins drop a lot whose product or warehouse is missing.
// More than one row can come back; since the filter leaves just expedido = 0, the lot id decides
// the order and the newest lot comes first.
QStringList SqlLoteEntrada()
{
    // The quantity counts as stored when the product's apuracao_quantidade_expedida is 1, and as 1
    // otherwise: a lot of 12 gives 12 or 1. The lateral join takes the latest quarter alone, so a
    // lot with several quarters still gives one row, and "on true" keeps a lot that has none.
    return {
        QStringLiteral("select le.id_lote_entrada, le.numero_caixa, le.data_producao, le.sequencial_produto, le.peso,"),
        QStringLiteral("       le.tara_total, le.tipo_movimento, le.especie_movimento, le.data_validade, le.liberado,"),
        QStringLiteral("       le.codigo_almoxarifado, le.id_endereco_almoxarifado, le.id_parametro_lote, le.id_tabela_pcp,"),
        QStringLiteral("       le.id_pallet, le.id_item_recepcao_produto, le.id_item_tabela_pcp, le.data_abate, le.codigo_sif,"),
        QStringLiteral("       le.quarteio, le.id_rastreio_origem, le.procedencia, le.nome_terminal, le.usuario_criacao,"),
        QStringLiteral("       le.cancelado, le.expedido, le.id_item_pedido_lote,"),
        QStringLiteral("       case when pr.apuracao_quantidade_expedida = 1 then le.quantidade else 1 end as quantidade,"),
        QStringLiteral("       coalesce(le.bloqueado, 0) as bloqueado,"),
        QStringLiteral("       case when irp.sequencial_produto_origem is not null then 1 else 0 end as produto_composto,"),
        QStringLiteral("       coalesce(pa.desmontar_automatico, 0) as desmontar_automatico,"),
        QStringLiteral("       pr.tipo_classificacao, pr.codigo_produto, pr.descricao as desc_produto,"),
        QStringLiteral("       pr.apuracao_quantidade_expedida, pr.forma_movimentacao, pr.movimentacao_producao,"),
        QStringLiteral("       q.id_quarteio, irp.id_recepcao_produto"),
        QStringLiteral("  from varno_pcp.lote_entrada le"),
        QStringLiteral("  join varno_ven.produto pr on pr.sequencial_produto = le.sequencial_produto"),
        QStringLiteral("  join varno_mat.almoxarifado a on a.codigo_almoxarifado = le.codigo_almoxarifado"),
        QStringLiteral("                               and a.codigo_empresa = :CODIGO_EMPRESA"),
        QStringLiteral("  left join varno_ven.item_recepcao_produto irp on irp.id_item_recepcao_produto = le.id_item_recepcao_produto"),
        QStringLiteral("  left join varno_pcp.pallet pa on pa.id_pallet = le.id_pallet"),
        QStringLiteral("  left join lateral (select qt.id_quarteio from varno_pcp.quarteio qt"),
        QStringLiteral("                      where qt.id_lote_entrada = le.id_lote_entrada"),
        QStringLiteral("                      order by qt.id_quarteio desc limit 1) q on true"),
        QStringLiteral(" where le.numero_caixa = :NUMERO_CAIXA"),
        QStringLiteral("   and le.cancelado = 0"),
        QStringLiteral("   and le.expedido = 0"),
        QStringLiteral("   and le.id_item_pedido_lote is null"),
        QStringLiteral(" order by le.expedido, le.id_lote_entrada desc"),
    };
}

// A record is reached by the carcass weighing or through the quarter of a lot, and a null
// parameter simply closes its route. The same record may come by both, once with a null
// destination and once with the receiving's; max() folds the two into one row and keeps the one
// that is filled. A null side counts as 'A'. The label's lot is the slaughter sequence padded to
// four digits, so 37 becomes 0037.
QStringList SqlRegistroAbate()
{
    // The provenance of a side: the lot's own, else the record's final one for the side, else
    // the slaughter lot's destination; the quarter's record may still take the destination of
    // the receiving that brought its lot in.
    return {
        QStringLiteral("with p as (select cast(:ID_CARCACA_PESAGEM as bigint) as id_carcaca_pesagem,"),
        QStringLiteral("                  cast(:ID_LOTE_ENTRADA as integer) as id_lote_entrada,"),
        QStringLiteral("                  coalesce(cast(:BANDA as text), 'A') as banda),"),
        QStringLiteral("registros as ("),
        QStringLiteral("  select ra.id_registro_abate, null::integer as id_destino_recepcao"),
        QStringLiteral("    from varno_pec.registro_abate ra, p"),
        QStringLiteral("   where ra.id_carcaca_pesagem = p.id_carcaca_pesagem"),
        QStringLiteral("  union"),
        QStringLiteral("  select ra.id_registro_abate, rp.id_destino_abate"),
        QStringLiteral("    from p"),
        QStringLiteral("    join varno_pcp.quarteio q on q.id_lote_entrada = p.id_lote_entrada"),
        QStringLiteral("    join varno_pec.registro_abate ra on ra.id_registro_abate = q.id_registro_abate"),
        QStringLiteral("    left join varno_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada"),
        QStringLiteral("    left join varno_pcp.recepcao_item_rastreado rir on rir.id_recepcao_item_rastreado = le.id_rastreio_origem"),
        QStringLiteral("    left join varno_ven.item_recepcao_produto irp on irp.id_item_recepcao_produto = rir.id_item_recepcao_produto"),
        QStringLiteral("    left join varno_ven.recepcao_produto rp on rp.id_recepcao_produto = irp.id_recepcao_produto)"),
        QStringLiteral("select ra.*,"),
        QStringLiteral("       coalesce(le.procedencia,"),
        QStringLiteral("                case when p.banda = 'B' then ra.procedencia_final_b else ra.procedencia_final end,"),
        QStringLiteral("                la.id_destino_abate, r.id_destino_recepcao) as id_destino_procedencia,"),
        QStringLiteral("       la.numero_lote, la.sequencia,"),
        QStringLiteral("       to_char(ra.sequencia_abate, 'FM0000') as lote_etiqueta,"),
        QStringLiteral("       coalesce(cast(d.numero_dia as text), ra.numero_brinco) as dia,"),
        QStringLiteral("       coalesce(i.meses_inicio, 0) as idade_minima,"),
        QStringLiteral("       coalesce(i.meses_fim, 0) as idade_maxima"),
        QStringLiteral("  from (select id_registro_abate, max(id_destino_recepcao) as id_destino_recepcao"),
        QStringLiteral("          from registros group by id_registro_abate) r"),
        QStringLiteral("  cross join p"),
        QStringLiteral("  join varno_pec.registro_abate ra on ra.id_registro_abate = r.id_registro_abate"),
        QStringLiteral("  left join varno_pcp.lote_entrada le on le.id_lote_entrada = p.id_lote_entrada"),
        QStringLiteral("  left join varno_pec.lote_abate la on la.id_lote_abate = ra.id_lote_abate"),
        QStringLiteral("  left join varno_pec.dia d on d.id_dia = ra.id_dia"),
        QStringLiteral("  left join varno_pec.idade i on i.id_idade = ra.id_idade"),
        QStringLiteral(" order by ra.id_registro_abate"),
    };
}

// Lists the fields of the layouts whose key equals CAMPO_CHAVE. An empty or null
// COLUNA_RELACIONADA brings all their fields; a filled one is compared without regard to case or
// outer spaces.
QStringList SqlParametroCodigoBarras()
{
    // The order matters to posicaoCampo, which reads just the first row: the lowest layout id
    // wins, then the lowest position.
    return {
        QStringLiteral("select p.id_parametro_codigo_barras, p.campo_chave, i.id_item_parametro_codigo_barras,"),
        QStringLiteral("       i.coluna_relacionada, i.posicao, i.qtd_digitos"),
        QStringLiteral("  from varno_pcp.parametro_codigo_barras p"),
        QStringLiteral("  join varno_pcp.item_parametro_codigo_barras i on i.id_parametro_codigo_barras = p.id_parametro_codigo_barras"),
        QStringLiteral(" where p.campo_chave = :CAMPO_CHAVE"),
        QStringLiteral("   and (coalesce(cast(:COLUNA_RELACIONADA as text), '') = ''"),
        QStringLiteral("        or upper(trim(i.coluna_relacionada)) = upper(trim(cast(:COLUNA_RELACIONADA as text))))"),
        QStringLiteral(" order by p.id_parametro_codigo_barras, i.posicao, i.id_item_parametro_codigo_barras"),
    };
}

// Positions count from 1, as in the layout table. An empty result means that the label could not
// be cut.
QString CortaNumeroCaixa(const QString &etiqueta, const std::optional<PosicaoCampo> &numeroCaixa,
                         const std::optional<PosicaoCampo> &codigoFabrica, bool imprimeEmpresa)
{
    // Besides the missing layout, this stops a width of -1, which QString::mid would take as "up
    // to the end" and so return the rest of the label.
    if (!numeroCaixa || numeroCaixa->posicao < 1 || numeroCaixa->digitos < 1)
        return {};
    int digitos = numeroCaixa->digitos;
    // The factory code widens the cut to the right; its own position is not looked at. qMax keeps
    // a negative width from shortening the number.
    if (imprimeEmpresa && codigoFabrica)
        digitos += qMax(0, codigoFabrica->digitos);
    // With position 3, width 6 and a factory code of 2, eight characters are taken from index 2:
    // 0112345678 gives 12345678. A label that ends earlier gives a shorter text, not an error.
    return etiqueta.trimmed().mid(numeroCaixa->posicao - 1, digitos);
}

namespace {

// Looks up one field in the layout for labels of this length; nullopt when no such layout has the
// field.
std::optional<PosicaoCampo> posicaoCampo(int comprimento, const QString &coluna)
{
    TQuery q;
    q.SQL = SqlParametroCodigoBarras();
    // The length itself is the key: a label of 20 characters finds the layouts whose campo_chave
    // is 20.
    q.setParam(QStringLiteral("CAMPO_CHAVE"), comprimento);
    q.setParam(QStringLiteral("COLUNA_RELACIONADA"), coluna);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return PosicaoCampo{q.fieldValue(QStringLiteral("POSICAO")).toInt(), q.fieldValue(QStringLiteral("QTD_DIGITOS")).toInt()};
}

} // namespace

QString NumeroCaixaEtiqueta(const QVariant &codigoEmpresa, const QString &etiqueta)
{
    // Trimmed before it is measured, because one stray space would change the length and with it
    // the layout.
    const QString texto = etiqueta.trimmed();
    // A label that starts with a capital R is its own box number and goes back whole, with no
    // layout consulted.
    if (texto.startsWith(u'R'))
        return texto;
    const int comprimento = int(texto.size());
    // Anything that does not convert to 1 leaves the factory code out of the cut.
    const bool imprimeEmpresa =
        Consulta::valorUnico(TDataModule_Library::banco(),
                             QStringLiteral("select imprime_empresa from varno_pcp.parametro_numero_etiqueta "
                                            "where codigo_empresa = :CODIGO_EMPRESA"),
                             {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}})
            .toInt()
        == 1;
    // Both fields are sought under the same length. The factory code is looked up even when the
    // company is not printed, and CortaNumeroCaixa then ignores it.
    return CortaNumeroCaixa(texto, posicaoCampo(comprimento, QStringLiteral("NUMERO_CAIXA")),
                            posicaoCampo(comprimento, QStringLiteral("CODIGO_FABRICA")), imprimeEmpresa);
}

// Check encontrado before using the other fields: when the id has no record, the structure goes
// back as it was built.
DadosRegistroAbate LeRegistroAbate(qint64 idRegistroAbate)
{
    Consulta q(QStringLiteral("select data_abate, sequencia_abate from varno_pec.registro_abate"
                              " where id_registro_abate = :ID_REGISTRO_ABATE"));
    q.bind(QStringLiteral("ID_REGISTRO_ABATE"), idRegistroAbate);
    q.executa();
    DadosRegistroAbate dados;
    if (q.proximo()) {
        dados.encontrado = true;
        dados.dataAbate = q.valor(0).toDate();
        dados.sequenciaAbate = q.valor(1).toString();
    }
    return dados;
}
