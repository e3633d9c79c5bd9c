/*
 * Provides the SQL for weighing raw material back from deboning, the completion of typed labels
 * and the two calls that change data. The Sql functions only return text for the screen's queries,
 * while PlanoAtivo runs its own statement. RegistraRetorno and EstornaRetorno each call one server
 * function and pass database errors to relanca. That helper turns two known error codes into a
 * RecusaRetorno with a text for the operator and lets other errors through unchanged.
 */
#include "production/station/return/retornomateriaprima.h"

#include "session/consulta.h"
#include "session/erros.h"

#include <QCoreApplication>

QString CompletaEtiqueta(const QString &texto, std::optional<int> qtdDigitosCaixa)
{
    const int comprimento = int(texto.size());
    // The test for an empty text also protects the at(0) below. An empty qtdDigitosCaixa skips the
    // length comparison, so a short text is then padded.
    if (texto == QLatin1String("PA") || texto.isEmpty() || comprimento >= 16
        || (qtdDigitosCaixa && *qtdDigitosCaixa == comprimento))
        return texto;
    const int qtd_dig = 16 - comprimento;
    const QChar primeiro = texto.at(0);
    // "12345" lacks 11 characters and becomes R, 10 zeros and 12345; "A123" lacks 12 and becomes
    // A, 12 zeros and 123. Only capitals are recognised, so a text starting with "r" would get
    // another R in front.
    if (primeiro != u'R' && primeiro != u'A')
        return QStringLiteral("R") + QString(qtd_dig - 1, u'0') + texto;
    return primeiro + QString(qtd_dig, u'0') + texto.mid(1);
}

QStringList SqlDadosEtiquetaRetorno()
{
    // A box weighed more than once in the order gives several rows, and the sorting puts the
    // latest weighing first, where the screen reads it. A box that itself came from a return takes
    // its reception item from the return row when its lot has none. An order without a plan yields
    // 0, which ValidaEtiquetaRetorno refuses.
    return {
        QStringLiteral("select l.id_lote_entrada, l.sequencial_produto, l.data_validade, l.data_producao, l.tipo_embalagem,"),
        QStringLiteral("       l.origem, coalesce(l.id_item_recepcao_produto, r.id_item_recepcao_produto) as id_item_recepcao_produto,"),
        QStringLiteral("       cast(null as integer) as id_idioma, p.descricao, p.codigo_produto, m.id_layout_exp,"),
        QStringLiteral("       lp.descricao as descricao_linha, t.data_programacao, d.peso as peso_desossa,"),
        QStringLiteral("       coalesce(o.id_tabela_pcp, 0) as id_tabela_pcp_producao, cast(null as integer) as id_idioma_pcp,"),
        QStringLiteral("       d.peso as peso_entrada_desossa, l.codigo_sif, l.data_impressa"),
        QStringLiteral("  from varno_pcp.lote_entrada l"),
        QStringLiteral("  join varno_pec.pesagem_desossa d on d.id_lote_entrada = l.id_lote_entrada"),
        QStringLiteral("                                  and d.id_ordem_producao = :ID_ORDEM_PRODUCAO"),
        QStringLiteral("  join varno_ven.produto p on p.sequencial_produto = l.sequencial_produto"),
        QStringLiteral("  join varno_pcp.ordem_producao o on o.id_ordem_producao = d.id_ordem_producao"),
        QStringLiteral("  left join varno_mat.material m on m.codigo_material = p.codigo_material"),
        QStringLiteral("  left join varno_pcp.tabela_pcp t on t.id_tabela_pcp = o.id_tabela_pcp"),
        QStringLiteral("  left join varno_pcp.linha_producao lp on lp.id_linha_producao = t.id_linha_producao"),
        QStringLiteral("  left join varno_pec.entrada_desossa_retorno r on r.id_lote_entrada_retorno = l.id_lote_entrada"),
        QStringLiteral(" where l.numero_caixa = :NUMERO_CAIXA"),
        QStringLiteral(" order by l.id_lote_entrada desc, d.id_pesagem_desossa desc"),
    };
}

QStringList SqlPesagemRetorno()
{
    // The sorting puts the latest return on the first row of a freshly opened list. The inner
    // joins leave out a return whose new lot or product cannot be found.
    return {
        QStringLiteral("select r.id_entrada_desossa_retorno, r.id_ordem_producao, r.id_lote_entrada_lido, r.peso_retorno,"),
        QStringLiteral("       r.qtde_pecas_retorno, r.id_lote_entrada_retorno, r.id_item_recepcao_produto, p.descricao,"),
        QStringLiteral("       p.codigo_produto, l.numero_caixa, l.peso, l.data_producao, l.data_validade, l.quantidade,"),
        QStringLiteral("       coalesce(l.reimpressao, 0) as segunda_via, cast(null as integer) as id_idioma, m.id_layout_exp,"),
        QStringLiteral("       l.id_lote_entrada, cast(null as integer) as id_idioma_pcp, l.expedido, l.cancelado"),
        QStringLiteral("  from varno_pec.entrada_desossa_retorno r"),
        QStringLiteral("  join varno_pcp.lote_entrada l on l.id_lote_entrada = r.id_lote_entrada_retorno"),
        QStringLiteral("  join varno_ven.produto p on p.sequencial_produto = l.sequencial_produto"),
        QStringLiteral("  left join varno_mat.material m on m.codigo_material = p.codigo_material"),
        QStringLiteral(" where r.id_ordem_producao = :ID_ORDEM_PRODUCAO"),
        QStringLiteral(" order by r.id_entrada_desossa_retorno desc"),
    };
}

QStringList SqlValidaPesoRestante()
{
    // A sum over no rows is null, so coalesce turns a box without returns into 0.
    return {
        QStringLiteral("select coalesce(sum(r.peso_retorno), 0) as peso_retorno from varno_pec.entrada_desossa_retorno r"),
        QStringLiteral(" where r.id_lote_entrada_lido = :ID_LOTE_ENTRADA"),
    };
}

bool PlanoAtivo(const QSqlDatabase &banco, const QVariant &idTabelaPcp)
{
    // The count comes back as a number even when nothing matches, and 0 means not running. A null
    // plan also gives 0, since a comparison with null is not true.
    return Consulta::valorUnico(banco,
                                QStringLiteral("select count(*) from varno_pcp.historico_horas_tabela_pcp h"
                                               "  join varno_pcp.tabela_pcp t on t.id_tabela_pcp = h.id_tabela_pcp"
                                               " where h.id_tabela_pcp = :ID_TABELA_PCP"
                                               "   and h.situacao in ('A', 'E') and h.data_fim is null"),
                                {{QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}})
               .toInt()
           > 0;
}

// The base class keeps a UTF-8 copy for what(), while texto() hands out the QString as it was
// given.
RecusaRetorno::RecusaRetorno(const QString &texto) : std::runtime_error(texto.toStdString()), m_texto(texto)
{
}

namespace {

// A refusal of the server with its own text (its first line, without the severity and the code
// the driver adds; a carriage return inside it is the operator's line break).
[[noreturn]] void relanca(const ErroBanco &e)
{
    // "ERROR:  X (DS003)" followed by further lines is cut to its first line, loses the six
    // characters of "ERROR:" and then the code, and ends as "X" after trimming.
    if (e.codigo() == QLatin1String("DS003")) {
        QString texto = e.erroSql().databaseText().section(u'\n', 0, 0);
        if (texto.startsWith(QLatin1String("ERROR:")))
            texto = texto.mid(6);
        texto.remove(QStringLiteral("(DS003)"));
        throw RecusaRetorno(texto.trimmed());
    }
    // This is PostgreSQL's code for a lock that could not be obtained, so it is reported as
    // something worth trying again.
    if (e.codigo() == QLatin1String("55P03"))
        throw RecusaRetorno(QCoreApplication::translate(
            "Retorno", "Outra estação está usando esta caixa. Nada foi gravado; tente novamente."));
    // Rethrows the exception being handled with its real type. This function may therefore be
    // called only from inside a catch block; elsewhere the program would terminate.
    throw;
}

} // namespace

RetornoRegistrado RegistraRetorno(const QSqlDatabase &banco, qint64 idOrdemProducao, qint64 idLoteEntradaLido,
                                  Peso peso, int pecas, Peso tara, qint64 idLinhaProducao,
                                  const QString &nomeTerminal)
{
    // The ids are bound as 64-bit numbers and cast on the server, so one beyond the integer range
    // raises an error instead of being cut.
    Consulta c(banco, QStringLiteral(
        "select id_entrada_desossa_retorno, id_lote_entrada, numero_caixa"
        "  from varno_pec.pkg_pesagem_desossa__registra_retorno("
        "p_id_ordem_producao => cast(:ordem as integer), p_id_lote_entrada_lido => cast(:lido as integer),"
        " p_peso => cast(:peso as numeric), p_pecas => cast(:pecas as integer), p_tara => cast(:tara as numeric),"
        " p_id_linha_producao => cast(:linha as integer), p_nome_terminal => cast(:terminal as varchar))"));
    c.bind(QStringLiteral("ordem"), idOrdemProducao)
        .bind(QStringLiteral("lido"), idLoteEntradaLido)
        .bind(QStringLiteral("peso"), peso.paraBanco())
        .bind(QStringLiteral("pecas"), pecas)
        .bind(QStringLiteral("tara"), tara.paraBanco())
        .bind(QStringLiteral("linha"), idLinhaProducao)
        .bind(QStringLiteral("terminal"), textoOuNulo(nomeTerminal));
    // The connection error is caught ahead of ErroBanco so that a lost connection reaches the
    // caller as it is and is not examined as a refusal.
    try {
        c.executa();
    } catch (const ErroConexao &) {
        throw;
    } catch (const ErroBanco &e) {
        relanca(e);
    }
    RetornoRegistrado r;
    // Without a result row the ids stay 0 and the box number stays empty; no exception tells the
    // caller.
    if (c.proximo()) {
        r.idEntradaDesossaRetorno = c.valor(0).toLongLong();
        r.idLoteEntrada = c.valor(1).toLongLong();
        r.numeroCaixa = c.valor(2).toString();
    }
    return r;
}

void EstornaRetorno(const QSqlDatabase &banco, qint64 idEntradaDesossaRetorno)
{
    // The select is run only for the effect of the function, so no result is read. Errors take the
    // same path as in RegistraRetorno.
    Consulta c(banco, QStringLiteral("select varno_pec.pkg_pesagem_desossa__estorna_retorno(cast(:id as integer))"));
    c.bind(QStringLiteral("id"), idEntradaDesossaRetorno);
    try {
        c.executa();
    } catch (const ErroConexao &) {
        throw;
    } catch (const ErroBanco &e) {
        relanca(e);
    }
}
