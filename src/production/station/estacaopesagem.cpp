/*
 * Supplies the weighing station with its SQL and with the parameters it reads at once. One group
 * of functions returns query text as a list of lines with named parameters and runs nothing; the
 * parameter names and column aliases are therefore a contract with whoever opens the query. The
 * other group runs a short query through Consulta or Consulta::valorUnico and hands back a plain
 * value, with a defined result when no row is found. PreparaGrade joins the two sides by loading
 * the grid's text into a TQuery and setting it up for reading in pages. Nothing is kept between
 * calls, so each call to a reading function sees the database as it is then.
 */
#include "production/station/estacaopesagem.h"

#include "production/board/quadropesagem.h"

#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/tquery.h"

#include <QRegularExpression>

#include <limits>

// Three levels are nested because a where clause cannot use an alias of its own select list. The
// innermost query gathers the raw columns, the middle one turns them into situacao_tabela_pcp, and
// the outer one filters on that result. The rule's text names x.d_situacao_tabela_pcp and
// x.situacao_historico, so the innermost select has to go on exposing both under those names.
QStringList SqlOrdemProducaoEstacao()
{
    // The caption is built with ||, where a single null would make the whole text null; hence the
    // coalesce around each optional part. Planning table 12 with product 345 described as Picanha
    // reads "OP: 12 -  Produto: 345 - Picanha"; an order without a product shows the table's own
    // description instead. The result is cut at 200 characters.
    QStringList sql{
        QStringLiteral("select y.*"),
        QStringLiteral("  from (select x.*, %1 as situacao_tabela_pcp")
            .arg(SqlRegraSituacaoTabelaPcp(QStringLiteral("x.d_situacao_tabela_pcp"),
                                           QStringLiteral("x.situacao_historico"))),
        QStringLiteral("          from (select substr('OP: ' || t.id_tabela_pcp || ' - '"),
        QStringLiteral("                              || case when pr.sequencial_produto is not null"),
        QStringLiteral("                                      then ' Produto: ' || coalesce(pr.codigo_produto, '') || ' - '"),
        QStringLiteral("                                           || coalesce(pr.descricao, t.descricao, '')"),
        QStringLiteral("                                      else coalesce(t.descricao, '') end, 1, 200) as descricao_op,"),
        QStringLiteral("                       ordp.id_tabela_pcp, ordp.sequencial_produto, ordp.id_ordem_producao,"),
    };
    // Each fragment gets its own comma because more columns follow in the next block; the block
    // before already ends in one. Moving this loop to the end of the select list would leave a
    // comma just before the from.
    for (const QString &linha : SqlSituacaoServidor())
        sql << QStringLiteral("                       ") + linha + u',';
    // The product is left joined so that an order without one still appears. A line of process 'T'
    // is kept only when its planning table has operation 'R'. A null tipo_processo makes the first
    // test unknown, so such a line also depends on operation 'R'.
    sql << QStringList{
        QStringLiteral("                       pr.codigo_produto, ordp.id_recepcao_produto, pr.codigo_unidade_medida,"),
        QStringLiteral("                       pr.forma_movimentacao, pr.ignora_leitura_etiqueta,"),
        QStringLiteral("                       ordp.id_recepcao_item_rastreado"),
        QStringLiteral("                  from varno_pcp.ordem_producao ordp"),
        QStringLiteral("                  join varno_pcp.tabela_pcp t on t.id_tabela_pcp = ordp.id_tabela_pcp"),
        QStringLiteral("                  join varno_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao"),
        QStringLiteral("                  left join varno_ven.produto pr on pr.sequencial_produto = ordp.sequencial_produto"),
        QStringLiteral("                  ") + SqlJuncaoSituacao(QStringLiteral("ordp.id_tabela_pcp")),
        QStringLiteral("                 where (l.tipo_processo <> 'T' or t.operacao = 'R')"),
        QStringLiteral("                   and l.id_linha_producao = :ID_LINHA_PRODUCAO"),
        QStringLiteral("                   and ordp.data = :DATA_DESOSSA"),
    };
    // These lines land straight after the date condition, inside the innermost where. They have to
    // continue that clause with their own "and", and can refer to the order only through the alias
    // ordp passed here.
    for (const QString &linha : SqlFiltroProcessoTerminal(QStringLiteral("ordp")))
        sql << QStringLiteral("                   ") + linha;
    sql << QStringList{
        // Not merged into the outer queries: each situation is read once per order, not once
        // for every place its column is used.
        QStringLiteral("                offset 0) x) y"),
        QStringLiteral(" where y.situacao_tabela_pcp = 'Iniciada'"),
        QStringLiteral(" order by y.id_ordem_producao"),
    };
    return sql;
}

// dense_rank gives equal ports the same rank and leaves no gaps, and the minus one makes it start
// at zero: items on COM1, COM1 and COM3 get 0, 0 and 1. The rank is taken before the join with
// balanca, so an item dropped by that join does not shift the positions of the others. Default
// items come first, a null padrao counting as 0, and the id settles ties.
QStringList SqlBalancaEstacao()
{
    // INDICE is computed over every scale item of the workstation, so that it is the position of
    // the item's connection among the station's distinct ports.
    return {
        QStringLiteral("select b.descricao_balanca, b.id_balanca, i.id_parametro_balanca_item, i.porta,"),
        QStringLiteral("       i.id_parametro_balanca, i.indice, i.padrao"),
        QStringLiteral("  from (select pb.id_parametro_balanca_item, pb.id_parametro_balanca, pb.id_balanca, pb.padrao,"),
        QStringLiteral("               varno_pcp.porta_balanca_item(pb.porta, pb.ip, pb.ip_porta) as porta,"),
        QStringLiteral("               dense_rank() over (order by varno_pcp.porta_balanca_item(pb.porta, pb.ip, pb.ip_porta)) - 1"),
        QStringLiteral("                 as indice"),
        QStringLiteral("          from varno_pcp.parametro_balanca_item pb"),
        QStringLiteral("          join varno_pcp.parametro_balanca p on p.id_parametro_balanca = pb.id_parametro_balanca"),
        QStringLiteral("         where p.codigo_empresa = :CODIGO_EMPRESA"),
        QStringLiteral("           and p.estacao = :NOME_ESTACAO) i"),
        QStringLiteral("  join varno_pcp.balanca b on b.id_balanca = i.id_balanca"),
        QStringLiteral(" order by coalesce(i.padrao, 0) desc, i.id_parametro_balanca_item"),
    };
}

QStringList SqlParametrosEstacao()
{
    // Both hours come back as zero-padded HH24:MI text, so comparing them as strings orders them
    // as times: '05:30' is less than '06:00'. registraPeca depends on this to decide diaAnterior,
    // and a format without the leading zero would break it. The current hour is the database
    // server's, not the workstation's. The left join keeps the parameter row when no quartering
    // movement type is set, leaving its related species null.
    return {
        QStringLiteral("select to_char(t.hora_inicio_dia, 'HH24:MI') as hora_inicio_dia,"),
        QStringLiteral("       to_char(localtimestamp(0), 'HH24:MI') as hora_transacao,"),
        QStringLiteral("       t.limite_peso_minimo, t.limite_peso_maximo, t.pecas_maxima_gancheira,"),
        QStringLiteral("       t.tipo_mov_quarteio_entrada, tm.especie_relacionada as especie_relacionada_quarteio,"),
        QStringLiteral("       t.utiliza_quebra_frio_desossa, t.data_abate_mercado_destino,"),
        QStringLiteral("       t.exige_produto_materia_prima_op"),
        QStringLiteral("  from varno_pcp.parametros t"),
        QStringLiteral("  left join varno_mat.tipo_movimentacao tm on tm.id_tipo_movimentacao = t.tipo_mov_quarteio_entrada"),
        QStringLiteral(" where t.codigo_empresa = :CODIGO_EMPRESA"),
    };
}

QStringList SqlParametrosVendas()
{
    // The warehouse is left joined, so a company whose return warehouse is not set still gets its
    // row, with a null description and a null devolucao flag.
    return {
        QStringLiteral("select pv.almoxarifado_devolucao, a.descricao, a.devolucao"),
        QStringLiteral("  from varno_ven.parametros pv"),
        QStringLiteral("  left join varno_mat.almoxarifado a on a.codigo_almoxarifado = pv.almoxarifado_devolucao"),
        QStringLiteral(" where pv.codigo_empresa = :CODIGO_EMPRESA"),
    };
}

QStringList SqlParametroNumeroEtiqueta()
{
    // The SIF comes from the company's own row, next to all the numbering columns. A company
    // without numbering parameters yields no row at all; registraPeca tests for the empty result
    // and then records the piece with a null SIF.
    return {
        QStringLiteral("select pne.*, e.sif"),
        QStringLiteral("  from varno_pcp.parametro_numero_etiqueta pne"),
        QStringLiteral("  join varno_fis.empresa e on e.codigo_empresa = pne.codigo_empresa"),
        QStringLiteral(" where pne.codigo_empresa = :CODIGO_EMPRESA"),
    };
}

QStringList SqlEnderecamento()
{
    // Descriptions may repeat, so the id is the second sort key; without it, addresses with the
    // same description could change places from one read to the next.
    return {
        QStringLiteral("select id_endereco_almoxarifado, descricao"),
        QStringLiteral("  from varno_mat.endereco_almoxarifado"),
        QStringLiteral(" where codigo_almoxarifado = :CODIGO_ALMOXARIFADO"),
        QStringLiteral(" order by descricao, id_endereco_almoxarifado"),
    };
}

// Both arguments are pasted into the SQL as they are, so they must be a column name and a
// parameter placeholder, not a value; the user name itself is bound later. Case and outer spaces
// are ignored on both sides, so 'OPERADOR1 ' matches 'operador1'. The cast gives the parameter a
// definite type inside the function calls. A null on either side matches nothing.
QString SqlMesmoUsuario(const QString &coluna, const QString &parametro)
{
    return QStringLiteral("lower(trim(%1)) = lower(trim(cast(%2 as varchar)))").arg(coluna, parametro);
}

QStringList SqlEspecie()
{
    // A species is offered when at least one lot of the company accepts it, lists the user and
    // passes the family test. Using exists instead of joins keeps a species found in several lots
    // from being listed several times. The family test is met in one of three ways: the lot is
    // linked to :FAMILIA, a configuration row has utiliza_rendimento equal to '0', or :ORIGEM is
    // 'T'. The last two do not depend on the lot, so either one makes the family irrelevant.
    return {
        QStringLiteral("select e.id_especie_gado, e.descricao"),
        QStringLiteral("  from varno_pec.especie_gado e"),
        QStringLiteral(" where exists (select 1"),
        QStringLiteral("                 from varno_pcp.parametro_lote pl"),
        QStringLiteral("                 join varno_pcp.parametro_lote_especie ple"),
        QStringLiteral("                   on ple.id_parametro_lote = pl.id_parametro_lote"),
        QStringLiteral("                 join varno_pcp.parametro_lote_usuario plu"),
        QStringLiteral("                   on plu.id_parametro_lote = pl.id_parametro_lote"),
        QStringLiteral("                where pl.codigo_empresa = :CODIGO_EMPRESA"),
        QStringLiteral("                  and ple.id_especie_gado = e.id_especie_gado"),
        QStringLiteral("                  and %1").arg(SqlMesmoUsuario(QStringLiteral("plu.usuario"), QStringLiteral(":USUARIO"))),
        QStringLiteral("                  and (exists (select 1 from varno_pcp.familia_lote fl"),
        QStringLiteral("                                where fl.id_parametro_lote = pl.id_parametro_lote"),
        QStringLiteral("                                  and fl.id_familia = :FAMILIA)"),
        QStringLiteral("                       or exists (select 1 from varno.config_varno c"),
        QStringLiteral("                                   where trim(c.utiliza_rendimento) = '0')"),
        QStringLiteral("                       or :ORIGEM = 'T'))"),
        QStringLiteral(" order by e.id_especie_gado"),
    };
}

QStringList SqlSiglaTipificacao()
{
    return {
        QStringLiteral("select id_tipificacao_gado, descricao, desconto, sigla"),
        QStringLiteral("  from varno_pec.tipificacao_gado"),
        QStringLiteral(" order by id_tipificacao_gado"),
    };
}

QStringList SqlQualidadeCarcaca()
{
    return {
        QStringLiteral("select id_qualidade_carcaca, descricao"),
        QStringLiteral("  from varno_pec.qualidade_carcaca"),
        QStringLiteral(" order by id_qualidade_carcaca"),
    };
}

QStringList SqlRecipienteIndustrial()
{
    // registraPeca takes ID_RECIPIENTE_INDUSTRIAL and PESO from the current row of this list and
    // writes both on the piece, so these two column names must stay. The id after the code keeps
    // containers that share a code in a fixed order.
    return {
        QStringLiteral("select codigo, descricao, peso, id_recipiente_industrial"),
        QStringLiteral("  from varno_pcp.recipiente_industrial"),
        QStringLiteral(" order by codigo, id_recipiente_industrial"),
    };
}

// Pages continue from the last row read instead of using an offset. After a row with number 57 and
// id 900, the next page starts at (57, 899) or below, so weighings registered meanwhile neither
// repeat nor skip older rows. The coalesce to -1 and the column order must be the same in the
// comparison and in the order by, or rows would be lost between pages. A location of 0 means all
// locations.
QStringList SqlPrincipal()
{
    // The letters decoded here are the ones ValorFormaEntrada produces, and a null one is shown as
    // 'Balança'. A letter added there but not here would appear in the grid undecoded.
    // linhas_grade ignores the page position, so each row of each page carries the count for the
    // whole order and location.
    return {
        QStringLiteral("select e.descricao as especie, p.numero, p.peso, t.sigla, t.descricao as tipificacao,"),
        QStringLiteral("       q.descricao as qualidade, p.id_local_producao, p.id_pesagem_desossa, p.id_ordem_producao,"),
        QStringLiteral("       p.id_qualidade_carcaca, p.id_tipificacao_gado, p.id_especie_gado, p.usuario,"),
        QStringLiteral("       p.sequencial_produto, pr.codigo_produto, pr.descricao as descricao_produto,"),
        QStringLiteral("       p.id_parametro_lote, pl.numero_lote, pl.descricao as descricao_lote, p.data_movimento,"),
        QStringLiteral("       case coalesce(p.forma_entrada, 'B')"),
        QStringLiteral("            when 'B' then 'Balança' when 'M' then 'Manual'"),
        QStringLiteral("            when 'L' then 'Leitor' when 'A' then 'Leitor/Bal'"),
        QStringLiteral("            else p.forma_entrada end as forma_entrada,"),
        QStringLiteral("       p.etiqueta_rastreabilidade, p.id_recipiente_industrial, p.peso_recipiente, p.qtde_vara,"),
        QStringLiteral("       p.tara_total_vara, p.tara_balancim,"),
        // The grid's row count, as counted when the weighings were registered, in the same
        // snapshot as the page.
        QStringLiteral("       (select coalesce(sum(c.quantidade), 0) from varno_pec.pesagem_desossa_contagem c"),
        QStringLiteral("         where c.id_ordem_producao = :ID_ORDEM_PRODUCAO"),
        QStringLiteral("           and (:ID_LOCAL_PRODUCAO = 0 or c.id_local_producao = :ID_LOCAL_PRODUCAO)) as linhas_grade"),
        QStringLiteral("  from varno_pec.pesagem_desossa p"),
        QStringLiteral("  left join varno_pec.especie_gado e on e.id_especie_gado = p.id_especie_gado"),
        QStringLiteral("  left join varno_pcp.parametro_lote pl on pl.id_parametro_lote = p.id_parametro_lote"),
        QStringLiteral("  left join varno_pec.tipificacao_gado t on t.id_tipificacao_gado = p.id_tipificacao_gado"),
        QStringLiteral("  left join varno_pec.qualidade_carcaca q on q.id_qualidade_carcaca = p.id_qualidade_carcaca"),
        QStringLiteral("  left join varno_ven.produto pr on pr.sequencial_produto = p.sequencial_produto"),
        QStringLiteral(" where p.id_ordem_producao = :ID_ORDEM_PRODUCAO"),
        QStringLiteral("   and (:ID_LOCAL_PRODUCAO = 0 or coalesce(p.id_local_producao, 0) = :ID_LOCAL_PRODUCAO)"),
        // A page: the rows after the last one read (a weighing without a number comes last).
        QStringLiteral("   and (coalesce(p.numero, -1), p.id_pesagem_desossa)"),
        QStringLiteral("       < (coalesce(cast(:APOS_NUMERO as integer), -1), cast(:APOS_ID_PESAGEM_DESOSSA as integer))"),
        QStringLiteral(" order by coalesce(p.numero, -1) desc, p.id_pesagem_desossa desc"),
        QStringLiteral(" limit :LINHAS_LEITURA"),
    };
}

void PreparaGrade(TQuery &grade)
{
    // The first page has no previous row to start after, so both positions begin at the largest
    // 32-bit integer, and the descending comparison then lets the highest numbers through first. A
    // wider type would not do: the query casts both parameters to integer, and a larger value
    // would make the cast fail.
    constexpr int alemDoUltimo = std::numeric_limits<qint32>::max();
    grade.SQL = SqlPrincipal();
    grade.setParam(QStringLiteral("APOS_NUMERO"), alemDoUltimo);
    grade.setParam(QStringLiteral("APOS_ID_PESAGEM_DESOSSA"), alemDoUltimo);
    grade.LinhasPorLeitura = 100;
    // The key columns are listed in the order in which SqlPrincipal compares and sorts them, and
    // they carry the names of the APOS_ parameters without the prefix. A change to the sort has to
    // be made in all of these places. The order and location parameters are not set here and
    // remain for the caller.
    grade.ChaveLeitura = QStringList{QStringLiteral("NUMERO"), QStringLiteral("ID_PESAGEM_DESOSSA")};
    grade.ContagemLeitura = QStringLiteral("LINHAS_GRADE");
    grade.Preparada = true;
}

// An order of 500 KG whose product weighs 25 counts as 20 pieces; with 8 pieces and 190 kg
// registered, 12 pieces and 310 kg remain. The first step gathers the planning table's orders
// together with the day's, so each group has to repeat its own filter. An aggregate without group
// by returns a row even for no input; the having clauses drop a group with nothing to produce.
// restantes repeats on each row the remaining kilograms of the first 'PRODUTO' unit, and is null
// without that group.
QStringList SqlTotal()
{
    // Per order: what was weighed and what is to be produced, in pieces and kilograms. An order
    // in kilograms turns into pieces through the product's average gross weight (1 when unknown
    // or zero), any other order into kilograms the other way round.
    return {
        QStringLiteral("with ordens as ("),
        QStringLiteral("  select o.id_ordem_producao, o.id_tabela_pcp, t.origem, t.data_programacao, pr.codigo_produto,"),
        QStringLiteral("         coalesce(l.permitir_subst_mp_ent_prod, 0) as substituicao,"),
        QStringLiteral("         upper(coalesce(o.codigo_unidade_medida, 'UN')) as unidade,"),
        QStringLiteral("         coalesce(w.quantidade, 0) as qtde_registrada, coalesce(w.peso, 0) as kg_registrado,"),
        QStringLiteral("         coalesce(o.quantidade, 0) as quantidade,"),
        QStringLiteral("         round(case when coalesce(o.codigo_unidade_medida, 'UN') = 'KG' then coalesce(o.quantidade, 0)"),
        QStringLiteral("                    else coalesce(o.quantidade, 0) * coalesce(pr.peso_bruto, 1) end, 3) as kg_produzir,"),
        QStringLiteral("         round(case when coalesce(o.codigo_unidade_medida, 'UN') = 'KG'"),
        QStringLiteral("                    then coalesce(o.quantidade, 0) / coalesce(nullif(pr.peso_bruto, 0), 1)"),
        QStringLiteral("                    else coalesce(o.quantidade, 0) end, 3) as qtde_produzir"),
        QStringLiteral("    from varno_pcp.ordem_producao o"),
        QStringLiteral("    join varno_pcp.tabela_pcp t on t.id_tabela_pcp = o.id_tabela_pcp"),
        QStringLiteral("    join varno_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao"),
        QStringLiteral("    left join varno_ven.produto pr on pr.sequencial_produto = o.sequencial_produto"),
        // The weighings as counted when they are registered: one row per order and location.
        QStringLiteral("    left join lateral (select sum(c.quantidade) as quantidade, sum(c.peso) as peso"),
        QStringLiteral("                         from varno_pec.pesagem_desossa_contagem c"),
        QStringLiteral("                        where c.id_ordem_producao = o.id_ordem_producao) w on true"),
        // Both sides on the planning table, so that the index of each serves its side.
        QStringLiteral("   where t.id_tabela_pcp = :ID_TABELA_PCP"),
        QStringLiteral("      or (t.origem = 'P' and t.data_programacao = :DATA_PRODUCAO)),"),
        QStringLiteral("grupos as ("),
        QStringLiteral("  select 'OP' as grupo, 1 as ordem, 'PC' as unidade, sum(qtde_registrada) as qtde_registrada,"),
        QStringLiteral("         sum(kg_registrado) as kg_registrado, sum(qtde_produzir) as qtde_produzir,"),
        QStringLiteral("         sum(kg_produzir) as kg_produzir"),
        QStringLiteral("    from ordens"),
        QStringLiteral("   where id_tabela_pcp = :ID_TABELA_PCP and coalesce(origem, ' ') <> 'I'"),
        QStringLiteral("  having sum(qtde_produzir) > 0"),
        QStringLiteral("  union all"),
        QStringLiteral("  select 'PRODUTO', 2, unidade, sum(qtde_registrada), sum(kg_registrado),"),
        QStringLiteral("         sum(case when origem = 'I' then 0 else qtde_produzir end),"),
        QStringLiteral("         sum(case when origem = 'I' then quantidade else kg_produzir end)"),
        QStringLiteral("    from ordens"),
        QStringLiteral("   where id_tabela_pcp = :ID_TABELA_PCP"),
        QStringLiteral("     and ((substituicao = 0 and trim(codigo_produto) = trim(cast(:CODIGO_PRODUTO as varchar)))"),
        QStringLiteral("          or (substituicao = 1"),
        QStringLiteral("              and (coalesce(trim(cast(:CODIGO_PRODUTO_PRINCIPAL as varchar)), '') in ('', '0')"),
        QStringLiteral("                   or trim(codigo_produto) = trim(cast(:CODIGO_PRODUTO_PRINCIPAL as varchar)))))"),
        QStringLiteral("   group by unidade"),
        QStringLiteral("  having sum(case when origem = 'I' then quantidade else kg_produzir end) > 0"),
        QStringLiteral("  union all"),
        QStringLiteral("  select 'DIA', 3, 'PC', sum(qtde_registrada), sum(kg_registrado), sum(qtde_produzir),"),
        QStringLiteral("         sum(kg_produzir)"),
        QStringLiteral("    from ordens"),
        QStringLiteral("   where origem = 'P' and data_programacao = :DATA_PRODUCAO"),
        QStringLiteral("     and coalesce(cast(:TIPO_LINHA as varchar), ' ') <> 'I'"),
        QStringLiteral("  having sum(kg_produzir) > 0)"),
        QStringLiteral("select g.grupo, g.unidade, g.qtde_registrada, g.kg_registrado, g.qtde_produzir, g.kg_produzir,"),
        QStringLiteral("       g.qtde_produzir - g.qtde_registrada as qtde_restante,"),
        QStringLiteral("       g.kg_produzir - g.kg_registrado as kg_restante,"),
        QStringLiteral("       (select p.kg_produzir - p.kg_registrado from grupos p"),
        QStringLiteral("         where p.grupo = 'PRODUTO' order by p.unidade limit 1) as restantes"),
        QStringLiteral("  from grupos g"),
        QStringLiteral(" order by g.ordem, g.unidade"),
    };
}

// Flags and lower limits take the maximum, upper limits the minimum, so ranges narrow to their
// overlap: pH 5.4 to 5.9 with 5.5 to 5.8 gives 5.5 to 5.8. A destination that does not demand pH
// or chronology contributes 0 and 99, which leave the others' limits alone. Traceability models
// are ranked S over B over N for the same reason. The aggregates have no group by, so exactly one
// row comes back even without destinations: zero requirements, upper limits of 99 and a null
// layout.
QStringList SqlVerificaDestino()
{
    // The destinations of the sales orders of the order's planning-table items, and the domestic
    // market for the items without a sales order; the strictest requirement wins.
    return {
        QStringLiteral("with destinos as ("),
        QStringLiteral("  select d.*, 1 as ordem_exportacao"),
        QStringLiteral("    from varno_pcp.ordem_producao o"),
        QStringLiteral("    join varno_pcp.item_tabela_pcp i on i.id_tabela_pcp = o.id_tabela_pcp"),
        QStringLiteral("    join varno_ven.ordem_venda ov on ov.id_ordem_venda = i.id_ordem_venda"),
        QStringLiteral("    join varno_pec.destino_abate d on d.id_destino_abate = ov.id_destino_abate"),
        QStringLiteral("   where o.id_ordem_producao = :ID_ORDEM_PRODUCAO"),
        QStringLiteral("  union all"),
        QStringLiteral("  select d.*, 0"),
        QStringLiteral("    from varno_pec.destino_abate d"),
        QStringLiteral("   where d.tipo_destino = 'D' and d.mercado_interno = 1"),
        QStringLiteral("     and exists (select 1"),
        QStringLiteral("                   from varno_pcp.ordem_producao o"),
        QStringLiteral("                   join varno_pcp.item_tabela_pcp i on i.id_tabela_pcp = o.id_tabela_pcp"),
        QStringLiteral("                  where o.id_ordem_producao = :ID_ORDEM_PRODUCAO"),
        QStringLiteral("                    and i.id_ordem_venda is null))"),
        QStringLiteral("select coalesce(max(d.data_abate), 0) as data_abate,"),
        QStringLiteral("       coalesce(max(d.ph), 0) as ph,"),
        QStringLiteral("       coalesce(max(d.tempo_maturacao), 0) as tempo_maturacao,"),
        QStringLiteral("       coalesce(max(d.classificado_abate), 0) as classificado_abate,"),
        QStringLiteral("       coalesce(max(d.imprime_etiqueta), 0) as imprime_etiqueta,"),
        QStringLiteral("       coalesce((select o.data_abate from varno_pcp.ordem_producao o"),
        QStringLiteral("                  where o.id_ordem_producao = :ID_ORDEM_PRODUCAO), date '1900-01-01') as data_abate_op,"),
        QStringLiteral("       max(d.layout_etiqueta) as layout,"),
        QStringLiteral("       coalesce(max(le.ativo), 0) as ativo,"),
        QStringLiteral("       coalesce(max(d.quantidade_tempo), 0) as qtde_tempo_maturacao,"),
        QStringLiteral("       coalesce(max(case d.modelo_rastreabilidade when 'S' then 3 when 'B' then 2 when 'N' then 1"),
        QStringLiteral("                     else 0 end), 0) as modelo_rastreabilidade,"),
        QStringLiteral("       coalesce(max(d.exigencia_cronologia), 0) as exigencia_cronologia,"),
        QStringLiteral("       coalesce(max(case when d.exigencia_cronologia = 1 then coalesce(d.mes_minino_cronologia, 0)"),
        QStringLiteral("                         else 0 end), 0) as mes_minino_cronologia,"),
        QStringLiteral("       coalesce(min(case when d.exigencia_cronologia = 1 then coalesce(d.mes_maximo_cronologia, 99)"),
        QStringLiteral("                         else 99 end), 99) as mes_maximo_cronologia,"),
        QStringLiteral("       coalesce(max(case when d.ph = 1 then coalesce(d.minimo_ph_maturado, 0) else 0 end), 0)"),
        QStringLiteral("         as minimo_ph_maturado,"),
        QStringLiteral("       coalesce(min(case when d.ph = 1 then coalesce(d.limite_ph_maturado, 99) else 99 end), 99)"),
        QStringLiteral("         as maximo_ph_maturado,"),
        QStringLiteral("       coalesce(max(case when d.ph = 1 then coalesce(d.minimo_ph, 0) else 0 end), 0) as minimo_ph,"),
        QStringLiteral("       coalesce(min(case when d.ph = 1 then coalesce(d.limite_ph, 99) else 99 end), 99) as maximo_ph,"),
        QStringLiteral("       coalesce(max(d.ordem_exportacao), 0) as ordem_exportacao"),
        QStringLiteral("  from destinos d"),
        QStringLiteral("  left join varno_ven.layout_exp le on le.id_layout_exp = d.layout_etiqueta"),
    };
}

PermissoesFuncionario LeFuncionario(const QString &usuario)
{
    // Without a matching employee this object is returned just as constructed. The name comparison
    // ignores case and outer spaces, so more than one employee may match; ordering by id with a
    // limit of one makes the lowest id win every time.
    PermissoesFuncionario permissoes;
    Consulta q(QStringLiteral(
        "select coalesce(permite_pesagem_desossa_manual, 0), coalesce(permitir_pesagem_desossa_aut, 0),"
        "       coalesce(pesagem_desossa_manual, 0), coalesce(pesagem_desossa_leitor, 0)"
        "  from varno_rh.funcionario"
        " where %1"
        " order by id_funcionario"
        " limit 1")
                   .arg(SqlMesmoUsuario(QStringLiteral("username"), QStringLiteral(":USUARIO"))));
    q.bind(QStringLiteral("USUARIO"), usuario.trimmed());
    q.executa();
    if (q.proximo()) {
        // Values are taken by position, so the select list and these four lines must be changed
        // together. The coalesce in the query makes an unset permission read as 0.
        permissoes.PERMITE_PESAGEM_DESOSSA_MANUAL = q.valor(0).toInt();
        permissoes.PERMITIR_PESAGEM_DESOSSA_AUT = q.valor(1).toInt();
        permissoes.PESAGEM_DESOSSA_MANUAL = q.valor(2).toInt();
        permissoes.PESAGEM_DESOSSA_LEITOR = q.valor(3).toInt();
    }
    return permissoes;
}

// Gives the letter stored in forma_entrada for a position of the station's entry radio group. Any
// other number, such as the -1 of an empty selection, gives a null QChar. A QString made from that
// would hold one null character and not be empty, which is why registraPeca checks for a negative
// position before converting.
QChar ValorFormaEntrada(int forma)
{
    switch (forma) {
    case FormaBalanca: return u'B';
    case FormaManual: return u'M';
    case FormaLeitor: return u'L';
    case FormaLeitorBalanca: return u'A';
    default: return {};
    }
}

// permiteManual matters in a single case: a default of 'M' on an order without a slaughter date,
// which becomes the scale when the permission is missing. The forms that read labels are not
// subject to it. A default of 'A' stays as it is even with a slaughter date, since that form reads
// labels too.
int FormaEntradaInicial(const QVariant &formaEntradaPadrao, bool temDataAbate, bool permiteManual)
{
    const QString padrao = formaEntradaPadrao.isNull() ? QString() : formaEntradaPadrao.toString().trimmed();
    // This start value is what an unknown letter keeps, as none of the branches below matches it.
    // A default of 'X' therefore ends as the scale, or as the reader when the order has a
    // slaughter date, through the later check. A null or blank default is handled like 'B'.
    int forma = FormaBalanca;
    if (padrao.isEmpty() || padrao == u"B")
        forma = temDataAbate ? FormaLeitor : FormaBalanca;
    else if (padrao == u"M")
        forma = temDataAbate ? FormaLeitor : FormaManual;
    else if (padrao == u"L")
        forma = FormaLeitor;
    else if (padrao == u"A")
        forma = FormaLeitorBalanca;
    // An order with a slaughter date is always read from its labels.
    if (temDataAbate && (forma == FormaBalanca || forma == FormaManual))
        forma = FormaLeitor;
    // Without the permission to weigh by hand, the scale takes its place.
    if (forma == FormaManual && !permiteManual)
        forma = FormaBalanca;
    return forma;
}

// Gives the number after the highest one registered for the order: 58 after 57, and 1 when the
// order has no weighings or the id is null. It only reads and reserves nothing, so the number can
// be taken by another registration in the meantime. After each registered piece the station
// replaces its counter with the number actually given plus one.
int NumeroCarcaca(const QVariant &idOrdemProducao)
{
    // The parameter names passed to valorUnico include the colon, while those given to
    // Consulta::bind elsewhere here do not.
    const QVariant maximo = Consulta::valorUnico(
        TDataModule_Library::banco(),
        QStringLiteral("select coalesce(max(numero), 0) from varno_pec.pesagem_desossa"
                       " where id_ordem_producao = :ID_ORDEM_PRODUCAO"),
        {{QStringLiteral(":ID_ORDEM_PRODUCAO"), idOrdemProducao}});
    return maximo.toInt() + 1;
}

TarasFixas LeTarasFixas(const QVariant &codigoEmpresa)
{
    TarasFixas taras;
    Consulta q(QStringLiteral("select tara_fixa_desossa, tara_carretilha, tara_gancheira"
                              "  from varno_pcp.parametros where codigo_empresa = :CODIGO_EMPRESA"));
    q.bind(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.executa();
    // The row is read only if there is one, and its tares count only when tara_fixa_desossa is 1.
    // With any other value, null included, the stored tares are ignored and the result stays as
    // constructed, so callers should look at fixa before using the weights.
    if (q.proximo() && q.valor(0).toInt() == 1) {
        taras.fixa = true;
        taras.carretilha = Peso::deVariant(q.valor(1));
        taras.gancheira = Peso::deVariant(q.valor(2));
    }
    return taras;
}

// Reads one numeric parameter whose column is chosen by the caller. A refused name, an unknown
// column, a missing row, a null, a text that is not a number and a failed query all give 0, so the
// caller cannot tell them from a parameter that is really 0.
double ParametroProducao(const QVariant &codigoEmpresa, const QString &coluna)
{
    // A column name cannot be bound as a parameter and has to be pasted into the statement, so it
    // is first checked against this pattern of letters, digits and underscores. The expression is
    // static so that it is built once and not at each call.
    static const QRegularExpression nomeSimples(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!nomeSimples.match(coluna).hasMatch())
        return 0;
    try {
        // Quoted in the database's folding, so that only a column of the table can answer.
        const QVariant valor = Consulta::valorUnico(
            TDataModule_Library::banco(),
            QStringLiteral("select \"%1\" from varno_pcp.parametros where codigo_empresa = :CODIGO_EMPRESA")
                .arg(coluna.toLower()),
            {{QStringLiteral(":CODIGO_EMPRESA"), codigoEmpresa}});
        bool ok = false;
        const double numero = valor.toString().trimmed().toDouble(&ok);
        return ok ? numero : 0;
    } catch (...) {
        // Catches everything, a lost connection included, so a parameter that cannot be read does
        // not interrupt the caller.
        return 0;
    }
}

TarasProduto LeTarasProduto(const QString &codigoProduto)
{
    TarasProduto taras;
    const QString codigo = codigoProduto.trimmed();
    // A blank code returns before any query, with encontrado left as constructed.
    if (codigo.isEmpty())
        return taras;
    Consulta q(QStringLiteral("select tara_gancheira, tara_balancim, coalesce(utiliza_recipiente_industrial, 0), tara_vara"
                              "  from varno_ven.produto where trim(codigo_produto) = :CODIGO_PRODUTO"
                              " order by sequencial_produto limit 1"));
    q.bind(QStringLiteral("CODIGO_PRODUTO"), codigo);
    q.executa();
    // encontrado separates a product that has no tares from a code that matches no product. When
    // several products share the trimmed code, the one with the lowest sequencial_produto answers.
    if (q.proximo()) {
        taras.encontrado = true;
        taras.taraGancheira = Peso::deVariant(q.valor(0));
        taras.taraBalancim = Peso::deVariant(q.valor(1));
        taras.utilizaRecipienteIndustrial = q.valor(2).toInt() == 1;
        taras.taraVara = Peso::deVariant(q.valor(3));
    }
    return taras;
}

// Proposes the container and rod count of the product's latest weighing on this production line
// since midnight by the database's date. The latest is the one with the highest id, not the latest
// time.
std::optional<RecipienteSugerido> SugereRecipiente(const QString &codigoProduto, const QVariant &idLinhaProducao)
{
    Consulta q(QStringLiteral(
        "select p.id_recipiente_industrial, coalesce(p.qtde_vara, 0)"
        "  from varno_pec.pesagem_desossa p"
        "  join varno_pcp.ordem_producao o on o.id_ordem_producao = p.id_ordem_producao"
        "  join varno_pcp.tabela_pcp t on t.id_tabela_pcp = o.id_tabela_pcp"
        "  join varno_ven.produto pr on pr.sequencial_produto = p.sequencial_produto"
        " where trim(pr.codigo_produto) = :CODIGO_PRODUTO"
        "   and t.id_linha_producao = :ID_LINHA_PRODUCAO"
        "   and p.data_movimento >= cast(localtimestamp as date)"
        " order by p.id_pesagem_desossa desc"
        " limit 1"));
    q.bind(QStringLiteral("CODIGO_PRODUTO"), codigoProduto.trimmed());
    q.bind(QStringLiteral("ID_LINHA_PRODUCAO"), idLinhaProducao);
    q.executa();
    // Only that latest weighing is considered. If the product was weighed in a container and then
    // once more without one, nothing is suggested; the search does not go back to the earlier
    // piece.
    if (!q.proximo() || q.valor(0).isNull())
        return std::nullopt;
    return RecipienteSugerido{q.valor(0), q.valor(1).toInt()};
}

// The minus sign is added as text whatever the value, zero included, to show the tare as a
// deduction. The result is meant for display and the weight itself is not negated.
QString TextoTara(Peso tara)
{
    return u'-' + tara.texto(3);
}
