/*
 * Holds the SQL, the search sequence and the display rules for a board of production orders being
 * weighed. The order list is assembled from smaller SQL fragments whose aliases and parameter
 * names must agree with each other and with FiltroPesagemDesossa::aplica.
 * PreparaPesquisaPesagemDesossa sets the statements and must run before PesquisaPesagemDesossa,
 * which binds the filter and opens the queries. The control value returned by one search is meant
 * to go into the next, where it lets the three queries open together. The functions that close an
 * order or finish a plan write inside a transaction, and the remaining helpers turn stored values
 * into colours and text.
 */
#include "production/board/quadropesagem.h"

#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/peso.h"
#include "session/rotinas.h"
#include "session/tquery.h"
#include "session/transacao.h"


// Lists the active lines linked to the session's database user. With VERSAO_CONTROLE_ESTOQUE at 1
// the entry form does not matter; at 2, lines with form 'M' drop out, while a null form counts as
// 'X' and stays. Other versions match neither branch and return no rows. The movement type and the
// label layout are left joins, so a line without them is still listed.
QStringList SqlLinha()
{
    return {
        QStringLiteral("select l.id_linha_producao, l.codigo_empresa, l.descricao, l.codigo_almoxarifado_producao,"),
        QStringLiteral("       l.id_endereco_almoxarifado, l.forma_entrada_padrao, l.codigo_fabrica,"),
        QStringLiteral("       l.utiliza_retorno_materia_prima, l.tp_mov_entrada_retorno_des, tm.especie_relacionada,"),
        QStringLiteral("       l.possui_etapas_producao, l.localiza_op_said_prod_codbarra,"),
        QStringLiteral("       l.id_layout_etq_entrada_desossa, le.descricao as descricao_etiqueta,"),
        QStringLiteral("       le.ativo as etiqueta_ativa, l.gera_materia_prima_produto, l.exibir_qntd_prog_ent_prod,"),
        QStringLiteral("       l.permitir_subst_mp_ent_prod, l.tipo_processo, l.bloqueia_materia_prima_vencida"),
        QStringLiteral("  from varno_pcp.linha_producao l"),
        QStringLiteral("  join varno_fis.empresa e on e.codigo_empresa = l.codigo_empresa"),
        QStringLiteral("  join varno_pcp.usuario_linha_producao u on u.id_linha_producao = l.id_linha_producao"),
        QStringLiteral("  left join varno_mat.tipo_movimentacao tm on tm.id_tipo_movimentacao = l.tp_mov_entrada_retorno_des"),
        QStringLiteral("  left join varno_ven.layout_exp le on le.id_layout_exp = l.id_layout_etq_entrada_desossa"),
        QStringLiteral(" where varno.permissao_empresa(e.codigo_empresa) = 1"),
        QStringLiteral("   and l.tipo_processo in ('D', 'T', 'I', 'M')"),
        QStringLiteral("   and u.usuario = trim(session_user)"),
        QStringLiteral("   and l.ativa = 1"),
        QStringLiteral("   and (:VERSAO_CONTROLE_ESTOQUE = 1"),
        QStringLiteral("        or (:VERSAO_CONTROLE_ESTOQUE = 2 and coalesce(l.forma_entrada_padrao, 'X') <> 'M'))"),
        QStringLiteral(" order by l.descricao"),
    };
}

// May return several 'D' lines of the session's current company; the ordering puts the lowest id
// first.
QStringList SqlLinhaPadrao()
{
    return {
        QStringLiteral("select l.id_linha_producao"),
        QStringLiteral("  from varno_pcp.linha_producao l"),
        QStringLiteral(" where varno.permissao_empresa(l.codigo_empresa) = 1"),
        QStringLiteral("   and l.codigo_empresa = varno.pkg_varno__get_empresa()"),
        QStringLiteral("   and l.tipo_processo = 'D'"),
        QStringLiteral(" order by l.id_linha_producao"),
    };
}

// Anything other than 'A' in a weighing mode, null included, is described as 'Manual'.
QStringList SqlProcesso()
{
    return {
        QStringLiteral("select lp.id_linha_producao_processo, lp.id_linha_producao, lp.id_processo,"),
        QStringLiteral("       p.descricao as descricao_processo, lp.sequencia, lp.pesagem_entrada,"),
        QStringLiteral("       case when lp.pesagem_entrada = 'A' then 'Automática' else 'Manual' end as descricao_entrada,"),
        QStringLiteral("       lp.pesagem_saida,"),
        QStringLiteral("       case when lp.pesagem_saida = 'A' then 'Automática' else 'Manual' end as descricao_saida,"),
        QStringLiteral("       lp.agrupar, lp.imprimir_etiqueta"),
        QStringLiteral("  from varno_pcp.linha_producao_processo lp"),
        QStringLiteral("  join varno_pcp.processo p on p.id_processo = lp.id_processo"),
        QStringLiteral(" where lp.id_linha_producao = :ID_LINHA_PRODUCAO"),
        QStringLiteral(" order by lp.sequencia"),
    };
}

// Supplies CONTROLA_PRODUCAO_TERMINAL, on which the order list's own filter depends;
// PesquisaPesagemDesossa reads it from here.
QStringList SqlParametros()
{
    return {
        QStringLiteral("select controla_producao_terminal, reclas_produtos_entr_desossa,"),
        QStringLiteral("       localiza_materia_prima_desossa, utiliza_controle_paradas"),
        QStringLiteral("  from varno_pcp.parametros"),
        QStringLiteral(" where codigo_empresa = :CODIGO_EMPRESA"),
    };
}

// The left joins keep a station that has no scale item: its routine becomes 'F' and its item id 0.
// A missing item or a null default flag counts as default, so such rows pass the test on padrao.
QStringList SqlParametroBalanca()
{
    return {
        QStringLiteral("select p.*, b.nome_modelo_balanca, coalesce(b.rotina, 'F') as rotina,"),
        QStringLiteral("       coalesce(pbi.id_parametro_balanca_item, 0) as id_parametro_balanca_item"),
        QStringLiteral("  from varno_pcp.parametro_balanca p"),
        QStringLiteral("  left join varno_pcp.parametro_balanca_item pbi on pbi.id_parametro_balanca = p.id_parametro_balanca"),
        QStringLiteral("  left join varno_pcp.balanca b on b.id_balanca = pbi.id_balanca"),
        QStringLiteral(" where p.codigo_empresa = :CODIGO_EMPRESA"),
        QStringLiteral("   and p.estacao = :ESTACAO"),
        QStringLiteral("   and coalesce(pbi.padrao, 1) = 1"),
        QStringLiteral(" order by p.id_parametro_balanca, pbi.id_parametro_balanca_item"),
    };
}

// Both arguments are SQL expressions spliced into the text, not values. A plan reported as
// 'Iniciada' keeps that situation only while its history letter is 'A' or 'E'; with 'S' or null it
// reads 'Programada'. The first expression is written out twice, so pass a column name and not a
// costly call.
QString SqlRegraSituacaoTabelaPcp(const QString &d, const QString &h)
{
    return QStringLiteral("case when %1 = 'Iniciada' and coalesce(%2, ' ') not in ('A', 'E')"
                          " then 'Programada' else %1 end")
        .arg(d, h);
}

// These columns need the alias sit from SqlJuncaoSituacao in the same select. Their output names
// are read again one level up in SqlPesagemDesossa, so a rename must be made in both places. The
// lines carry no trailing commas; whoever inserts them adds what is needed.
QStringList SqlSituacaoServidor()
{
    return {
        QStringLiteral("substr(sit.situacao_tabela_pcp, 1, 30) as d_situacao_tabela_pcp"),
        QStringLiteral("substr(sit.situacao_historico, 1, 1) as situacao_historico"),
    };
}

// The argument is an SQL expression, and being lateral it may refer only to tables that stand
// earlier in the from clause.
QString SqlJuncaoSituacao(const QString &idTabelaPcp)
{
    // One row for every order (null situations without a table): the server inlines it.
    return QStringLiteral("cross join lateral varno_pcp.situacao_plano(%1) sit").arg(idTabelaPcp);
}

// Takes the alias of the order table. The fragment starts with "and", so it has to follow an
// existing condition. ID_PROCESSO 0 lifts the process test; for another value, orders without a
// process count as 0 and drop out. CONTROLA_PRODUCAO_TERMINAL 0 lifts the terminal test, and 1
// requires a link between the order and a station named by TERMINAL.
QStringList SqlFiltroProcessoTerminal(const QString &ordem)
{
    return {
        QStringLiteral("and (:ID_PROCESSO = 0 or coalesce(%1.id_processo, 0) = :ID_PROCESSO)").arg(ordem),
        QStringLiteral("and (:CONTROLA_PRODUCAO_TERMINAL = 0"),
        QStringLiteral("     or (:CONTROLA_PRODUCAO_TERMINAL = 1"),
        QStringLiteral("         and exists (select 1"),
        QStringLiteral("                       from varno_pcp.ordem_producao_terminal opt"),
        QStringLiteral("                       join varno_pcp.parametro_balanca pb"),
        QStringLiteral("                         on pb.id_parametro_balanca = opt.id_parametro_balanca"),
        QStringLiteral("                      where opt.id_ordem_producao = %1.id_ordem_producao").arg(ordem),
        QStringLiteral("                        and pb.estacao = :TERMINAL)))"),
    };
}

// Built in three levels because a select cannot use its own computed columns in its where clause.
// The innermost level gathers the orders with their raw situations, x derives situacao_tabela_pcp
// and situacao_op from those, and y filters on the derived situacao_op. Each parameter used here
// is set by FiltroPesagemDesossa::aplica, so a new one has to be added there too.
QStringList SqlPesagemDesossa()
{
    // In situacao_op the order of the cases matters. A 'Programada' plan with no history stays
    // 'Programada', but with history 'S' it falls through to 'Desativada'. History 'A' or 'E'
    // gives 'Ativa' whatever the plan's own situation. Only a plan without history reaches the
    // last branch.
    QStringList sql{
        QStringLiteral("select y.*"),
        QStringLiteral("  from (select x.*,"),
        QStringLiteral("               %1 as situacao_tabela_pcp,")
            .arg(SqlRegraSituacaoTabelaPcp(QStringLiteral("x.d_situacao_tabela_pcp"), QStringLiteral("x.situacao_historico"))),
        QStringLiteral("               case when x.d_situacao_tabela_pcp = 'Programada'"),
        QStringLiteral("                         and coalesce(x.situacao_historico, ' ') not in ('A', 'E', 'S') then 'Programada'"),
        QStringLiteral("                    when x.situacao_historico in ('A', 'E') then 'Ativa'"),
        QStringLiteral("                    when x.situacao_historico is not null then 'Desativada'"),
        QStringLiteral("                    else x.d_situacao_tabela_pcp end as situacao_op"),
        QStringLiteral("          from (select ordp.id_ordem_producao, ordp.id_procedencia, ordp.codigo_empresa, ordp.data,"),
        QStringLiteral("                       ordp.data_abate, ordp.quantidade, ordp.situacao, ordp.placa,"),
        QStringLiteral("                       ordp.codigo_unidade_medida, ordp.id_tabela_pcp,"),
        QStringLiteral("                       ordp.observacao as observacao_ordem_producao,"),
        QStringLiteral("                       proc.descricao as descricao_procedencia,"),
        QStringLiteral("                       coalesce(pesd.pesadas, 0) as pesadas,"),
        QStringLiteral("                       cast(:ID_LOCAL_PRODUCAO as integer) as id_local_producao,"),
        QStringLiteral("                       case when coalesce(p.producao_por_local, 0) = 1"),
        QStringLiteral("                            then lp.id_local_producao || ' - ' || lp.descricao"),
        QStringLiteral("                            else proc.descricao end as descricao_local,"),
    };
    // More columns follow this fragment, hence a comma after each of its lines.
    for (const QString &linha : SqlSituacaoServidor())
        sql << QStringLiteral("                       ") + linha + u',';
    // The lateral sum yields one row even for an order without weighings, and the outer coalesce
    // turns its null into 0. Weighings of 10.5 and 9.5 count as 20 for an order in 'KG' and as 2
    // for other units; a missing unit is taken as 'UN'. A weighing with no location is counted for
    // the location being shown. Lines of process 'T' contribute only plans whose operation is 'R'.
    sql << QStringList{
        QStringLiteral("                       t.id_familia, f.descricao as desc_familia, t.descricao as descricao_tabela_pcp,"),
        QStringLiteral("                       t.origem, t.prioridade, t.operacao, t.lote_abate_etiqueta,"),
        QStringLiteral("                       (select count(*) from varno_pcp.item_tabela_pcp i"),
        QStringLiteral("                         where i.id_tabela_pcp = t.id_tabela_pcp and i.id_ordem_venda is not null) as op_exportacao,"),
        QStringLiteral("                       pr.codigo_produto, pr.descricao as descricao_produto, pr.forma_movimentacao,"),
        QStringLiteral("                       pl.numero_lote, pl.descricao as descricao_lote, ordp.id_parametro_lote,"),
        QStringLiteral("                       cast(null as varchar) as lote_abate,"),
        QStringLiteral("                       t.id_tabela_pcp || ' - ' || t.descricao as desc_quebra"),
        QStringLiteral("                  from varno_pcp.ordem_producao ordp"),
        QStringLiteral("                  join varno_pcp.procedencia proc on proc.id_procedencia = ordp.id_procedencia"),
        QStringLiteral("                  join varno_pcp.tabela_pcp t on t.id_tabela_pcp = ordp.id_tabela_pcp"),
        QStringLiteral("                  join varno_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao"),
        QStringLiteral("                  left join varno_pcp.familia f on f.id_familia = t.id_familia"),
        QStringLiteral("                  left join varno_pcp.parametros p on p.codigo_empresa = ordp.codigo_empresa"),
        QStringLiteral("                  left join varno_pcp.local_producao lp on lp.id_local_producao = :ID_LOCAL_PRODUCAO"),
        QStringLiteral("                  left join varno_ven.produto pr on pr.sequencial_produto = ordp.sequencial_produto"),
        QStringLiteral("                  left join varno_pcp.parametro_lote pl on pl.id_parametro_lote = ordp.id_parametro_lote"),
        QStringLiteral("                  left join varno_pcp.turno tu on tu.id_turno = t.id_turno"),
        QStringLiteral("                  ") + SqlJuncaoSituacao(QStringLiteral("ordp.id_tabela_pcp")),
        // Weighings of other production locations are not counted; a kilogram order counts
        // weight, any other order the number of weighings.
        QStringLiteral("                  left join lateral (select sum(case when coalesce(ordp.codigo_unidade_medida, 'UN') = 'KG'"),
        QStringLiteral("                                                     then coalesce(w.peso, 0) else 1 end) as pesadas"),
        QStringLiteral("                                       from varno_pec.pesagem_desossa w"),
        QStringLiteral("                                      where w.id_ordem_producao = ordp.id_ordem_producao"),
        QStringLiteral("                                        and coalesce(w.id_local_producao, :ID_LOCAL_PRODUCAO) = :ID_LOCAL_PRODUCAO) pesd on true"),
        QStringLiteral("                 where (l.tipo_processo <> 'T' or t.operacao = 'R')"),
        QStringLiteral("                   and t.id_linha_producao = :ID_LINHA_PRODUCAO"),
        QStringLiteral("                   and t.data_programacao = :DATA_DESOSSA"),
        // The shift rule of the production-entry list on the table's own shift, inlined by the
        // server: no routine per order.
        QStringLiteral("                   and varno_pcp.turno_em_curso(l.controla_turno_op, tu.id_turno, tu.hora_inicio,"),
        QStringLiteral("                                                tu.hora_fim) = 1"),
    };
    // Goes in while the innermost where clause is still open; the lines appended next close that
    // level.
    for (const QString &linha : SqlFiltroProcessoTerminal(QStringLiteral("ordp")))
        sql << QStringLiteral("                   ") + linha;
    // Product codes made only of digits are ordered as numbers, so 9 comes before 10. Other codes
    // give null there, which PostgreSQL sorts last, and are then ordered as text. The order id at
    // the end keeps the sequence stable between searches when the earlier keys are equal.
    sql << QStringList{
        // Not merged into the outer queries: each situation is read once per order, not once
        // for every place its column is used.
        QStringLiteral("                offset 0) x) y"),
        QStringLiteral(" where :FILTRA_SITUACAO = 0"),
        QStringLiteral("    or (:FILTRA_SITUACAO = 1 and y.situacao_op in (:PROGRAMADA, :ATIVA, :DESATIVADA))"),
        QStringLiteral(" order by y.prioridade, y.id_tabela_pcp,"),
        QStringLiteral("          case when y.codigo_produto ~ '^[0-9]+$' then cast(y.codigo_produto as numeric) end,"),
        QStringLiteral("          y.codigo_produto, y.id_ordem_producao"),
    };
    return sql;
}

// Run this before the first PesquisaPesagemDesossa, which binds parameters and opens these queries
// but does not give them their SQL.
void PreparaPesquisaPesagemDesossa(TQuery &parametros, TQuery &pesagem, TQuery &balanca)
{
    parametros.SQL = SqlParametros();
    pesagem.SQL = SqlPesagemDesossa();
    balanca.SQL = SqlParametroBalanca();
    for (TQuery *q : {&parametros, &pesagem, &balanca})
        q->Preparada = true;
}

// The order list depends on a parameter that is itself read from the database. On the first
// search, with an invalid controleAnterior, the list has to wait for that parameter. Later
// searches assume the previous value still holds and open all three queries together, repeating
// the list only if the assumption fails. Pass the returned value as controleAnterior next time.
// The filter is taken by value because its control field is overwritten here.
QVariant PesquisaPesagemDesossa(TQuery &parametros, TQuery &pesagem, TQuery &balanca, FiltroPesagemDesossa filtro,
                                const QVariant &codigoEmpresa, const QVariant &controleAnterior)
{
    parametros.close();
    parametros.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    pesagem.close();
    balanca.close();
    balanca.setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    balanca.setParam(QStringLiteral("ESTACAO"), filtro.terminal);
    QList<TQuery *> juntas{&parametros, &balanca};
    // An invalid value means there is nothing to assume yet, so the order list stays out of the
    // joint opening.
    if (controleAnterior.isValid()) {
        filtro.controlaProducaoTerminal = controleAnterior;
        filtro.aplica(pesagem);
        juntas.insert(1, &pesagem);
    }
    TQuery::abreJuntas(juntas);
    // A company without a parameters row gets 0, which lifts the terminal test in the order list.
    const QVariant controle = parametros.isEmpty() ? QVariant(0)
                                                   : parametros.fieldValue(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"));
    // Compared as the server reads them: the parameter's numeric text and a whole number alike.
    if (!pesagem.active() || controle.toString() != controleAnterior.toString()) {
        // Reached on the first search, when the list is still closed, or when the assumed value
        // was wrong. If 0 was assumed and the server says 1, the list just read also holds orders
        // of other terminals and must be read again.
        pesagem.close();
        filtro.controlaProducaoTerminal = controle;
        filtro.aplica(pesagem);
        pesagem.open();
    }
    return controle;
}

// Sets the full set of parameters of SqlPesagemDesossa, so nothing from an earlier search remains
// in the query.
void FiltroPesagemDesossa::aplica(TQuery &query) const
{
    // The SQL has three fixed slots in its list of situations, so an unmarked one still needs a
    // value and gets SituacaoNenhuma. The texts of marked ones must equal the literals that
    // SqlPesagemDesossa produces in situacao_op.
    const auto situacao = [](bool marcada, const char *texto) {
        return QString::fromLatin1(marcada ? texto : SituacaoNenhuma);
    };
    query.setParam(QStringLiteral("ID_LINHA_PRODUCAO"), idLinhaProducao);
    query.setParam(QStringLiteral("DATA_DESOSSA"), data);
    query.setParam(QStringLiteral("ID_LOCAL_PRODUCAO"), idLocalProducao);
    query.setParam(QStringLiteral("TERMINAL"), terminal);
    query.setParam(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"), controlaProducaoTerminal);
    query.setParam(QStringLiteral("ID_PROCESSO"), idProcesso);
    // At 0 the query accepts every situation and the three slots below play no part.
    query.setParam(QStringLiteral("FILTRA_SITUACAO"), filtraSituacao ? 1 : 0);
    query.setParam(QStringLiteral("PROGRAMADA"), situacao(filtraSituacao && programada, SituacaoProgramada));
    query.setParam(QStringLiteral("ATIVA"), situacao(filtraSituacao && ativa, SituacaoAtiva));
    query.setParam(QStringLiteral("DESATIVADA"), situacao(filtraSituacao && desativada, SituacaoDesativada));
}

// Only the value 1 counts as yes; a null column reads as 0. A query that fails with a standard
// exception also answers no, so the caller cannot tell the two apart.
bool UsaProducaoPorLocal(const QVariant &codigoEmpresa)
{
    try {
        return Consulta::valorUnico(TDataModule_Library::banco(),
                                    QStringLiteral("select coalesce(producao_por_local, 0) from varno_pcp.parametros "
                                                   "where codigo_empresa = :CODIGO_EMPRESA"),
                                    {{QStringLiteral(":CODIGO_EMPRESA"), codigoEmpresa}})
                   .toInt()
            == 1;
    } catch (const std::exception &) {
        return false;
    }
}

// Returns -1 when the result is null and also when the query fails with a standard exception. If
// the user is linked to several locations of the company, the link with the lowest id wins. User
// names are compared without regard to case.
int LocalProducaoUsuario(const QVariant &codigoEmpresa)
{
    try {
        const QVariant local = Consulta::valorUnico(
            TDataModule_Library::banco(),
            QStringLiteral("select t.id_local_producao"
                           "  from varno_pcp.local_producao_usuario t"
                           "  join varno_pcp.parametros p on p.id_parametros = t.id_parametros"
                           " where p.codigo_empresa = :CODIGO_EMPRESA"
                           "   and upper(t.usuario) = upper(session_user)"
                           " order by t.id_local_producao_usuario"
                           " limit 1"),
            {{QStringLiteral(":CODIGO_EMPRESA"), codigoEmpresa}});
        return local.isNull() ? -1 : local.toInt();
    } catch (const std::exception &) {
        return -1;
    }
}

// Uses the server's date, so the workstation's clock has no influence. The server's current day
// itself is not later, and neither is an invalid date.
bool DataPosteriorAoServidor(const QDate &data)
{
    return data > DataHoraServidor().date();
}

// Applies the same rule as the order list to a single plan, asking the server again instead of
// relying on a row already loaded. The inner select names the two results d and h, so the rule can
// mention d twice without the function call being written twice. Errors are not caught here and
// reach the caller.
QVariant SituacaoAtualTabelaPcp(const QVariant &idTabelaPcp)
{
    return Consulta::valorUnico(
        TDataModule_Library::banco(),
        QStringLiteral("select %1 as situacao_tabela_pcp"
                       "  from (select substr(varno_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(:ID), 1, 30) as d,"
                       "               substr(varno_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(:ID), 1, 1) as h) s")
            .arg(SqlRegraSituacaoTabelaPcp(QStringLiteral("s.d"), QStringLiteral("s.h"))),
        {{QStringLiteral(":ID"), idTabelaPcp}});
}

// For a previous situation P the result is "ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: P " with the
// final space included.
QString TextoLogEncerramento(const QString &situacaoAnterior)
{
    return QStringLiteral("ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: ") + situacaoAnterior + u' ';
}

// The log entry and the order's new situation belong together, so they share one transaction, and
// an exception in either statement leaves before the commit. situacaoAnterior is only written to
// the log; it is not compared with the stored situation.
void EncerraOrdemProducao(const QVariant &idOrdemProducao, const QString &situacaoAnterior)
{
    const QSqlDatabase banco = TDataModule_Library::banco();
    Transacao transacao(banco);
    // The entry concerns an order and not a single weighing, so the weighing id is stored as 0 and
    // the order id identifies it. Time comes from the server, as in DataPosteriorAoServidor.
    Consulta(banco,
             QStringLiteral("insert into varno_pec.pesagem_desossa_log"
                            " (id_pesagem_desossa_log, id_pesagem_desossa, data, username, descricao, liberacao,"
                            "  id_ordem_producao)"
                            " values (nextval('varno_pec.sq_pesagem_desossa_log'), 0, :DATA, :USERNAME, :DESCRICAO, 0,"
                            "         :ID_ORDEM_PRODUCAO)"))
        .bind(QStringLiteral("DATA"), DataHoraServidor())
        .bind(QStringLiteral("USERNAME"), UsuarioBanco())
        .bind(QStringLiteral("DESCRICAO"), TextoLogEncerramento(situacaoAnterior))
        .bind(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao)
        .executa();
    // 'A' is the situation that CorTextoOrdem shows in grey.
    Consulta(banco, QStringLiteral("update varno_pcp.ordem_producao set situacao = 'A'"
                                   " where id_ordem_producao = :ID_ORDEM_PRODUCAO"))
        .bind(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao)
        .executa();
    transacao.commit();
}

// Acts on the whole plan, unlike EncerraOrdemProducao, which closes one order. The select is run
// for the effect of the server function and its result is not read, so the commit is what matters
// here.
void FinalizaEntradaProducao(const QVariant &idTabelaPcp)
{
    const QSqlDatabase banco = TDataModule_Library::banco();
    Transacao transacao(banco);
    Consulta(banco, QStringLiteral("select varno_pcp.pkg_historico_horas_tabela_pcp__ativa_desativa("
                                   ":p_id_tabela_pcp, :p_motivo_parada, 'E')"))
        .bind(QStringLiteral("p_id_tabela_pcp"), idTabelaPcp)
        .bind(QStringLiteral("p_motivo_parada"), QStringLiteral("Produção Finalizada"))
        .executa();
    transacao.commit();
}

// Keeps "not set" apart from 0. Null, empty text and anything that is not a whole number give no
// value: " 2 " becomes 2, but "1.0" gives none. Going through text lets numeric and character
// columns be read the same way.
std::optional<int> NumeroConfig(const QVariant &valor)
{
    if (valor.isNull())
        return std::nullopt;
    bool ok = false;
    const int numero = valor.toString().trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return numero;
}

// The tests run from the strongest to the weakest. Situation 'A' is grey whatever the plan says,
// and situations other than 'A' and 'P' have no colour of their own. For 'P', the plan's situation
// counts only if utilizaRendimento is not 0: a started plan is black with 0, but green with 1 or
// with no value, since an empty optional does not equal 0.
std::optional<QColor> CorTextoOrdem(const QString &situacao, const QString &situacaoTabelaPcp,
                                    std::optional<int> utilizaRendimento)
{
    if (situacao == u"A")
        return QColor(128, 128, 128);
    if (situacao != u"P")
        return std::nullopt;
    if (utilizaRendimento == 0)
        return QColor(Qt::black);
    if (situacaoTabelaPcp == QLatin1String(SituacaoProgramada))
        return QColor(Qt::black);
    if (situacaoTabelaPcp == QLatin1String(SituacaoIniciada))
        return QColor(0, 128, 0);
    return std::nullopt;
}

// Whole units, rounded half away from zero.
static qint64 unidades(const QVariant &valor)
{
    // Works on whole grams, 1000 to the unit, to avoid floating-point rounding. The sign is
    // handled apart because integer division cuts toward zero: -1500 becomes -(2000 / 1000) = -2,
    // whereas adding 500 directly would give -1. 1499 gives 1 and 1500 gives 2.
    const qint64 gramas = Peso::deVariant(valor).gramas();
    return gramas >= 0 ? (gramas + 500) / 1000 : -((-gramas + 500) / 1000);
}

// Null stays blank while zero is shown as "0". The separator is a comma whatever the locale.
QString FormataQuantidade(const QVariant &valor)
{
    if (valor.isNull())
        return {};
    const qint64 numero = unidades(valor);
    // The sign is left out while grouping, otherwise -123 would become "-,123".
    QString digitos = QString::number(numero < 0 ? -numero : numero);
    // Moves from right to left so that an inserted comma does not shift the positions still to
    // come: 1234567 becomes 1234,567 and then 1,234,567. Stopping above 0 avoids a leading comma
    // on lengths such as 3 or 6.
    for (qsizetype posicao = digitos.size() - 3; posicao > 0; posicao -= 3)
        digitos.insert(posicao, u',');
    return numero < 0 ? u'-' + digitos : digitos;
}

// Rounds like FormataQuantidade but without thousands separators, so 1234567 stays as it is. Its
// signature fits ColunaBanda::formatoSoma.
QString FormataSomaQuantidade(const QVariant &valor)
{
    if (valor.isNull())
        return {};
    return QString::number(unidades(valor));
}
