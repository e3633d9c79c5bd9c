/*
 * Keeps the record of production stops per workstation and finds what a new stop needs: the idle
 * time and the production table the terminal last worked on. The free functions read through the
 * module's session, while TRegistroParadas writes through a named session of its own, so a stop is
 * committed apart from any transaction the station has open. Its one query component holds the
 * station's open stops and is pointed at either session. A stop is inserted without an end time,
 * may change operator, and leaves the open list once it gets an end time.
 */
#include "production/stop/controleparada.h"

#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/rotinas.h"
#include "session/tquery.h"
#include "session/transacao.h"

#include <QAtomicInt>
#include <QSqlDatabase>

#include <cmath>

namespace {

// Half a minute in milliseconds, used when the parameter is missing, unreadable or below one
// minute.
constexpr int IntervaloOciosoPadrao = 30000;

// Date-times travel as text in the server's own wall-clock time, so that no time-zone
// conversion of the client's libraries moves them.
QString textoDataHora(const QDateTime &dataHora)
{
    return dataHora.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The statements of the stop control, named after the screen's query components.
namespace consultas {

const QString Q_Parametros = QStringLiteral(
    "select tempo_ocioso_ctrl_paradas\n"
    "  from varno_pcp.parametros\n"
    " where codigo_empresa = :CODIGO_EMPRESA");

// Takes the terminal's latest weighing on the line among tables not yet closed. With
// :id_tabela_pcp at 0 only today counts, as a half-open range that takes in 23:59 but not the next
// midnight; above 0 the day is ignored and only that table counts.
const QString Q_PesquisaOPAtivaEntradaProducao = QStringLiteral(
    "select op.codigo_empresa, t.id_linha_producao, t.id_tabela_pcp,\n"
    "       l.descricao as descricao_linha_producao\n"
    "  from varno_pec.pesagem_desossa p\n"
    "  join varno_pcp.ordem_producao op on op.id_ordem_producao = p.id_ordem_producao\n"
    "  join varno_pcp.tabela_pcp t on t.id_tabela_pcp = op.id_tabela_pcp\n"
    "  join varno_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
    " where p.nome_terminal = :NOME_TERMINAL\n"
    "   and t.data_encerramento is null\n"
    "   and t.id_linha_producao = :ID_LINHA_PRODUCAO\n"
    "   and ((:id_tabela_pcp = 0 and p.data_movimento >= cast(:HOJE as date)\n"
    "                            and p.data_movimento < cast(:HOJE as date) + 1)\n"
    "        or (:id_tabela_pcp > 0 and t.id_tabela_pcp = :id_tabela_pcp))\n"
    " order by p.data_movimento desc\n"
    " limit 1");

// The same search by entry lots. Here data_producao must equal the day exactly, and the higher lot
// id decides between lots of one day.
const QString Q_PesquisaOPAtivaSaidaProducao = QStringLiteral(
    "select l.codigo_empresa, t.id_linha_producao, t.id_tabela_pcp,\n"
    "       l.descricao as descricao_linha_producao\n"
    "  from varno_pcp.lote_entrada le\n"
    "  join varno_pcp.tabela_pcp t on t.id_tabela_pcp = le.id_tabela_pcp\n"
    "  join varno_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
    " where le.nome_terminal = :NOME_TERMINAL\n"
    "   and t.data_encerramento is null\n"
    "   and t.id_linha_producao = :ID_LINHA_PRODUCAO\n"
    "   and ((:id_tabela_pcp = 0 and le.data_producao = cast(:HOJE as date))\n"
    "        or (:id_tabela_pcp > 0 and le.id_tabela_pcp = :id_tabela_pcp))\n"
    " order by le.data_producao desc, le.id_lote_entrada desc\n"
    " limit 1");

// Lists the open stops of a station, oldest first, so row 0 is the one paradaAberta returns. The
// max() subquery gives one alias even if a station has several parameter rows, which a join would
// turn into repeated stops; the left join keeps a stop whose line is not found.
const QStringList Q_ControleParadaProducao = {
    QStringLiteral("select c.id_controle_parada_producao, c.id_linha_producao, c.id_tabela_pcp,"),
    QStringLiteral("       c.estacao_trabalho, c.data_hora_inicio, c.data_hora_final, c.operador,"),
    QStringLiteral("       c.origem_parada, c.id_categoria_parada_motivo,"),
    QStringLiteral("       l.descricao as descricao_linha_producao,"),
    QStringLiteral("       (select max(pb.nome_alias) from varno_pcp.parametro_balanca pb"),
    QStringLiteral("         where pb.estacao = c.estacao_trabalho"),
    QStringLiteral("           and pb.codigo_empresa = l.codigo_empresa) as descricao_estacao_trabalho"),
    QStringLiteral("  from varno_pcp.controle_parada_producao c"),
    QStringLiteral("  left join varno_pcp.linha_producao l on l.id_linha_producao = c.id_linha_producao"),
    QStringLiteral(" where c.estacao_trabalho = :ESTACAO_TRABALHO"),
    QStringLiteral("   and c.data_hora_final is null"),
    QStringLiteral(" order by c.data_hora_inicio, c.id_controle_parada_producao"),
};

// data_hora_final is left out, so the new row counts as open and the query above finds it when
// registra reads it back.
const QString InsereParada = QStringLiteral(
    "insert into varno_pcp.controle_parada_producao\n"
    "  (id_controle_parada_producao, id_linha_producao, id_tabela_pcp, estacao_trabalho,\n"
    "   data_hora_inicio, operador, origem_parada)\n"
    "values (:ID_CONTROLE_PARADA_PRODUCAO, :ID_LINHA_PRODUCAO, :ID_TABELA_PCP, :ESTACAO_TRABALHO,\n"
    "        cast(:DATA_HORA_INICIO as timestamp(0)), :OPERADOR, :ORIGEM_PARADA)");

const QString AtualizaOperador = QStringLiteral(
    "update varno_pcp.controle_parada_producao\n"
    "   set operador = :OPERADOR\n"
    " where id_controle_parada_producao = :OLD_ID_CONTROLE_PARADA_PRODUCAO");

const QString EncerraParada = QStringLiteral(
    "update varno_pcp.controle_parada_producao\n"
    "   set operador = :OPERADOR,\n"
    "       data_hora_final = cast(:DATA_HORA_FINAL as timestamp(0)),\n"
    "       id_categoria_parada_motivo = :ID_CATEGORIA_PARADA_MOTIVO\n"
    " where id_controle_parada_producao = :OLD_ID_CONTROLE_PARADA_PRODUCAO");

} // namespace consultas

// Must run before commit, so that the exception leaves the change uncommitted. An update by an id
// that no longer exists affects zero rows and ends here.
void exigeUmaLinha(Consulta &c)
{
    if (c.linhasAfetadas() != 1)
        throw Erro(QStringLiteral("A parada não foi encontrada."));
}

} // namespace

int IntervaloOcioso(const QVariant &minutos)
{
    if (minutos.isNull())
        return IntervaloOciosoPadrao;
    bool ok = false;
    const double valor = minutos.toDouble(&ok);
    // Written as a negated comparison so that NaN, for which every > is false, also gets the
    // default.
    if (!ok || !(valor > 0))
        return IntervaloOciosoPadrao;
    // Whole minutes; a value beyond what a timer can count is capped at its limit.
    const double inteiros = std::trunc(valor);
    if (inteiros < 1)
        return IntervaloOciosoPadrao;
    // The limit is applied in double, before the cast, because converting a double outside the
    // range of int is undefined. 35791 minutes give 2147460000 and fit; 35792 would give
    // 2147520000 and are capped.
    constexpr double maximo = 2147483647.0;
    return int(std::min(inteiros * 60000.0, maximo));
}

int LeIntervaloOcioso(int codigoEmpresa)
{
    Consulta c(TDataModule_Library::banco(), consultas::Q_Parametros);
    c.bind(QStringLiteral(":CODIGO_EMPRESA"), codigoEmpresa).executa();
    return IntervaloOcioso(c.proximo() ? c.valor(0) : QVariant());
}

// An idTabelaPcp of 0 searches today's work on any open table of the line. Today comes from the
// server's clock, so a wrong date on the terminal does not change the result.
std::optional<OPAtiva> PesquisaOPAtiva(TPrograma programa, const QString &nomeTerminal,
                                       double idLinhaProducao, double idTabelaPcp)
{
    Consulta c(TDataModule_Library::banco(), programa == TPrograma::EntradaProducao
                                                 ? consultas::Q_PesquisaOPAtivaEntradaProducao
                                                 : consultas::Q_PesquisaOPAtivaSaidaProducao);
    c.bind(QStringLiteral(":NOME_TERMINAL"), nomeTerminal)
        .bind(QStringLiteral(":ID_LINHA_PRODUCAO"), idLinhaProducao)
        .bind(QStringLiteral(":id_tabela_pcp"), idTabelaPcp)
        .bind(QStringLiteral(":HOJE"), DataHoraServidor().date().toString(Qt::ISODate))
        .executa();
    if (!c.proximo())
        return std::nullopt;
    return OPAtiva{c.valor(QStringLiteral("codigo_empresa")),
                   c.valor(QStringLiteral("id_linha_producao")).toDouble(),
                   c.valor(QStringLiteral("id_tabela_pcp")).toDouble(),
                   c.valor(QStringLiteral("descricao_linha_producao")).toString()};
}

// The query starts without a connection; banco() or paradaAberta() gives it one before it is
// opened. The counter makes each connection name unique, starting at ControleParadaProducao_1,
// because Qt replaces an existing connection when its name is added again.
TRegistroParadas::TRegistroParadas(QObject *parent)
    : QObject(parent), Q_ControleParadaProducao(new TQuery(QSqlDatabase(), this))
{
    static QAtomicInt contador;
    m_conexao = QStringLiteral("ControleParadaProducao_%1").arg(contador.fetchAndAddRelaxed(1) + 1);
    Q_ControleParadaProducao->setObjectName(QStringLiteral("Q_ControleParadaProducao"));
    Q_ControleParadaProducao->SQL = consultas::Q_ControleParadaProducao;
}

// The query lets go of the connection first, since Qt warns about removing a connection still in
// use and its queries stop working. The false keeps database() from opening the connection just to
// close it.
TRegistroParadas::~TRegistroParadas()
{
    Q_ControleParadaProducao->close();
    Q_ControleParadaProducao->setBanco(QSqlDatabase());
    if (QSqlDatabase::contains(m_conexao)) {
        QSqlDatabase::database(m_conexao, false).close();
        QSqlDatabase::removeDatabase(m_conexao);
    }
}

// Returns the session for writes, opening it on first use and pointing the query at it. Callers
// fetch it anew for each operation, since a lost session is removed here and replaced under the
// same name.
QSqlDatabase TRegistroParadas::banco()
{
    if (QSqlDatabase::contains(m_conexao)) {
        // A session the server ended (restarted, terminated) is opened again.
        QSqlDatabase banco = QSqlDatabase::database(m_conexao, false);
        if (banco.isOpen() && !conexaoPerdida(banco)) {
            Q_ControleParadaProducao->setBanco(banco);
            return banco;
        }
        Q_ControleParadaProducao->setBanco(QSqlDatabase());
        banco.close();
        // The local handle also counts as a use of the connection, so it is emptied before
        // removeDatabase.
        banco = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_conexao);
    }
    const TDataModule_Library *modulo = TDataModule_Library::instancia();
    if (!modulo)
        throw Erro(QStringLiteral("O módulo de dados não foi criado."));
    // A lock held by the station's own open transaction must not freeze the screen: the session,
    // prepared as every session of the module is, bounds its waits, and the failure is reported.
    QSqlDatabase banco = modulo->abreConexaoParalela(m_conexao);
    Q_ControleParadaProducao->setBanco(banco);
    return banco;
}

// Searches the rows already loaded, without a new select. An id of 0 means the first row, which is
// the oldest open stop; nullopt means that no row fits.
std::optional<ParadaProducao> TRegistroParadas::linhaDaParada(double id) const
{
    const TQuery *q = Q_ControleParadaProducao;
    for (int linha = 0; linha < q->recordCount(); ++linha) {
        auto valor = [&](const char *campo) { return q->rowValue(linha, q->fields().indexOf(QLatin1String(campo))); };
        if (id != 0 && valor("id_controle_parada_producao").toDouble() != id)
            continue;
        ParadaProducao parada;
        parada.id = valor("id_controle_parada_producao").toDouble();
        parada.idLinhaProducao = valor("id_linha_producao").toDouble();
        parada.idTabelaPcp = valor("id_tabela_pcp").toDouble();
        parada.estacaoTrabalho = valor("estacao_trabalho").toString();
        parada.dataHoraInicio = valor("data_hora_inicio").toDateTime();
        parada.operador = valor("operador").toString();
        parada.descricaoLinhaProducao = valor("descricao_linha_producao").toString();
        parada.descricaoEstacaoTrabalho = valor("descricao_estacao_trabalho").toString();
        return parada;
    }
    return std::nullopt;
}

std::optional<ParadaProducao> TRegistroParadas::paradaAberta(const QString &estacao)
{
    // Reading needs no session of its own: until a stop is written (and while the station holds
    // no transaction open) the module's session reads the records, so that starting the board
    // enables the module's role once, on one session.
    const bool sessaoPropria = QSqlDatabase::contains(m_conexao) && QSqlDatabase::database(m_conexao, false).isOpen();
    const QSqlDatabase principal = TDataModule_Library::banco();
    // An open transaction on the module's session also sends the read to the separate session, so
    // the read does not join that transaction.
    if (sessaoPropria || emTransacao(principal))
        banco();
    else
        Q_ControleParadaProducao->setBanco(principal);
    Q_ControleParadaProducao->close();
    Q_ControleParadaProducao->setParam(QStringLiteral(":ESTACAO_TRABALHO"), estacao);
    Q_ControleParadaProducao->open();
    return linhaDaParada(0);
}

ParadaProducao TRegistroParadas::registra(TPrograma programa, const QString &estacao,
                                          const QDateTime &inicio, const OPAtiva &op)
{
    QSqlDatabase db = banco();
    const double id = ProximoSequencial(QStringLiteral("VARNO_PCP.SQ_CONTROLE_PARADA_PRODUCAO"));
    {
        Transacao transacao(db);
        Consulta(db, consultas::InsereParada)
            .bind(QStringLiteral(":ID_CONTROLE_PARADA_PRODUCAO"), id)
            .bind(QStringLiteral(":ID_LINHA_PRODUCAO"), op.idLinhaProducao)
            .bind(QStringLiteral(":ID_TABELA_PCP"), op.idTabelaPcp)
            .bind(QStringLiteral(":ESTACAO_TRABALHO"), estacao)
            .bind(QStringLiteral(":DATA_HORA_INICIO"), textoDataHora(inicio))
            .bind(QStringLiteral(":OPERADOR"), UsuarioBanco())
            .bind(QStringLiteral(":ORIGEM_PARADA"), programa == TPrograma::EntradaProducao ? 0 : 1)
            .executa();
        transacao.commit();
    }
    // The returned stop is not used, as it is the oldest open one and may be another. With stops 7
    // and 8 open and 8 just written, paradaAberta gives 7, and linhaDaParada(8) finds the new one
    // among the same rows.
    paradaAberta(estacao);
    const std::optional<ParadaProducao> parada = linhaDaParada(id);
    if (!parada)
        throw Erro(QStringLiteral("A parada não foi encontrada."));
    return *parada;
}

// parada.operador changes only after the commit, so a failed update leaves the caller's copy as it
// was.
void TRegistroParadas::atualizaOperador(ParadaProducao &parada)
{
    QSqlDatabase db = banco();
    const QString operador = UsuarioBanco();
    Transacao transacao(db);
    Consulta c(db, consultas::AtualizaOperador);
    c.bind(QStringLiteral(":OPERADOR"), operador)
        .bind(QStringLiteral(":OLD_ID_CONTROLE_PARADA_PRODUCAO"), parada.id)
        .executa();
    exigeUmaLinha(c);
    transacao.commit();
    parada.operador = operador;
}

// Takes the end time from the server, not from the caller. The rows already loaded still hold the
// stop as open until paradaAberta reads them again.
void TRegistroParadas::encerra(const ParadaProducao &parada, double idCategoriaParadaMotivo)
{
    QSqlDatabase db = banco();
    const QString operador = UsuarioBanco();
    const QDateTime agora = DataHoraServidor();
    Transacao transacao(db);
    Consulta c(db, consultas::EncerraParada);
    c.bind(QStringLiteral(":OPERADOR"), operador)
        .bind(QStringLiteral(":DATA_HORA_FINAL"), textoDataHora(agora))
        .bind(QStringLiteral(":ID_CATEGORIA_PARADA_MOTIVO"), idCategoriaParadaMotivo)
        .bind(QStringLiteral(":OLD_ID_CONTROLE_PARADA_PRODUCAO"), parada.id)
        .executa();
    exigeUmaLinha(c);
    transacao.commit();
}
