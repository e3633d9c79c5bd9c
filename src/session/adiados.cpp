/*
 * Holds database commands back so that they travel at the head of the connection's next round
 * trip. AdiaParaProximaIda queues them by connection; AdiadosNaIda then takes those allowed to go,
 * and its envia, le and conclui, called in that order, send them, read the answers and hand each
 * unit its results. ConsultaAdiada puts a whole statement through that path, and its resultado
 * asks for a trip if none has carried it yet. The queue and the begin-only counter belong to the
 * thread, so a unit must be queued, sent and discarded on the same one.
 */
#include "adiados.h"

#include "comandosservidor.h"
#include "consulta.h"
#include "erros.h"

#include <QHash>
#include <QSqlError>

#include <algorithm>

#include <libpq-fe.h>

namespace {

// By connection; each thread keeps its own connections.
thread_local QHash<PGconn *, QList<ComandosAdiados>> g_adiados;
// Number of SoInicioAdiado guards alive on this thread; counting lets them nest, and the limit
// ends with the last one.
thread_local int g_soInicio = 0;

// Whether a trip made up now carries these commands.
bool vai(const ComandosAdiados &c)
{
    return g_soInicio == 0 || c.abreTransacao;
}

} // namespace

std::exception_ptr FalhaDoResultado(PGconn *conexao, const std::shared_ptr<PGresult> &resultado)
{
    // A missing result counts as a fatal error, and its text then comes from the connection.
    const ExecStatusType estado = resultado ? PQresultStatus(resultado.get()) : PGRES_FATAL_ERROR;
    if (estado == PGRES_COMMAND_OK || estado == PGRES_TUPLES_OK)
        return nullptr;
    const char *mensagem = resultado ? PQresultErrorMessage(resultado.get()) : PQerrorMessage(conexao);
    const char *codigo = resultado ? PQresultErrorField(resultado.get(), PG_DIAG_SQLSTATE) : nullptr;
    const QString texto = QString::fromUtf8(mensagem && *mensagem ? mensagem : PQerrorMessage(conexao));
    const QSqlError erro(QStringLiteral("QPSQL: Unable to create query"), texto, QSqlError::StatementError,
                         QString::fromLatin1(codigo ? codigo : ""));
    if (!resultado || falhaDeConexao(conexao, erro))
        return std::make_exception_ptr(ErroConexao(erro));
    return std::make_exception_ptr(ErroBanco(erro));
}

void AdiaParaProximaIda(const QSqlDatabase &banco, ComandosAdiados comandos)
{
    PGconn *conexao = conexaoPg(banco);
    if (!conexao)
        throw ErroConexao();
    g_adiados[conexao] << std::move(comandos);
}

void EnviaAdiados(const QSqlDatabase &banco)
{
    if (PGconn *conexao = conexaoPg(banco))
        EnviaAdiados(conexao);
}

void DescartaAdiados(const QSqlDatabase &banco)
{
    if (PGconn *conexao = conexaoPg(banco))
        g_adiados.remove(conexao);
}

bool TemAdiados(PGconn *conexao)
{
    const auto it = g_adiados.constFind(conexao);
    return conexao && it != g_adiados.cend() && std::any_of(it->cbegin(), it->cend(), vai);
}

SoInicioAdiado::SoInicioAdiado()
{
    ++g_soInicio;
}

SoInicioAdiado::~SoInicioAdiado()
{
    --g_soInicio;
}

bool InicioAdiado(PGconn *conexao)
{
    const auto it = g_adiados.constFind(conexao);
    return it != g_adiados.cend()
        && std::any_of(it->cbegin(), it->cend(), [](const ComandosAdiados &c) { return c.abreTransacao; });
}

void AnunciaAdiados(PGconn *conexao)
{
    const auto it = g_adiados.find(conexao);
    if (it == g_adiados.end())
        return;
    for (ComandosAdiados &c : *it) {
        if (!vai(c))
            continue;
        if (!c.anunciados && Consulta::aoExecutar)
            for (const QString &texto : c.textos)
                Consulta::aoExecutar(texto);
        // Marked even when no listener is set, so one installed later is not told of this unit.
        c.anunciados = true;
    }
}

AdiadosNaIda::AdiadosNaIda(PGconn *conexao) : m_conexao(conexao)
{
    AnunciaAdiados(conexao);
    const auto it = g_adiados.find(conexao);
    if (it == g_adiados.end())
        return;
    // Units that may not go yet return to the queue in their order: under a SoInicioAdiado, a
    // queued begin and write split, the begin leaving and the write staying.
    QList<ComandosAdiados> ficam;
    for (ComandosAdiados &c : *it)
        (vai(c) ? m_comandos : ficam) << std::move(c);
    if (ficam.isEmpty())
        g_adiados.erase(it);
    else
        *it = std::move(ficam);
}

AdiadosNaIda::~AdiadosNaIda()
{
    if (m_concluido)
        return;
    // The trip did not go whole: what it carried is told as lost.
    for (qsizetype i = 0; i < m_comandos.size(); ++i) {
        // Units whose results were not read get a list of nulls, one per command, so that indexing
        // by command still works.
        const ComandosAdiados &c = m_comandos.at(i);
        if (c.recebe)
            c.recebe(m_conexao, i < m_resultados.size() ? m_resultados.at(i)
                                                        : QList<std::shared_ptr<PGresult>>(c.envios.size()));
    }
}

bool AdiadosNaIda::envia()
{
    for (const ComandosAdiados &c : m_comandos)
        for (const auto &envio : c.envios)
            if (!envio(m_conexao))
                return false;
    return true;
}

void AdiadosNaIda::le()
{
    for (const ComandosAdiados &c : m_comandos) {
        // One slot per command from the start: those not reached after the connection broke, or
        // skipped by the server, stay null.
        QList<std::shared_ptr<PGresult>> resultados(c.envios.size());
        for (qsizetype i = 0; i < c.envios.size() && PQstatus(m_conexao) != CONNECTION_BAD; ++i) {
            // In pipeline mode PQgetResult returns null at the end of each command's results, so
            // this loop stops at the command's boundary.
            for (PGresult *r; (r = PQgetResult(m_conexao)) != nullptr;) {
                std::shared_ptr<PGresult> atual(r, PQclear);
                if (PQresultStatus(r) == PGRES_PIPELINE_ABORTED)
                    continue;
                // The last result wins, except that a fatal error is not overwritten by a later
                // one.
                if (!resultados[i] || PQresultStatus(resultados[i].get()) != PGRES_FATAL_ERROR)
                    resultados[i] = std::move(atual);
            }
        }
        m_resultados << resultados;
    }
}

void AdiadosNaIda::conclui()
{
    // Set before the callbacks run: should one throw, the destructor does not tell the units a
    // second time.
    m_concluido = true;
    std::exception_ptr primeira;
    for (qsizetype i = 0; i < m_comandos.size(); ++i) {
        const ComandosAdiados &c = m_comandos.at(i);
        const QList<std::shared_ptr<PGresult>> resultados =
            i < m_resultados.size() ? m_resultados.at(i) : QList<std::shared_ptr<PGresult>>(c.envios.size());
        std::exception_ptr falha;
        if (c.recebe) {
            falha = c.recebe(m_conexao, resultados);
        } else {
            for (const std::shared_ptr<PGresult> &r : resultados)
                if (!falha)
                    falha = FalhaDoResultado(m_conexao, r);
        }
        // The remaining units are still told; only the first failure is raised.
        if (!primeira)
            primeira = falha;
    }
    if (primeira)
        throw FalhaAdiada(primeira);
}

using namespace servidor;

struct ConsultaAdiada::Estado {
    Consulta consulta;
    std::unique_ptr<Posicional> posicional;
    QByteArray nome;
    bool recebido = false;
    std::exception_ptr falha;
};

ConsultaAdiada::ConsultaAdiada(const Consulta &consulta)
    : m_estado(std::make_shared<Estado>(Estado{consulta, posicional(consulta.m_sql, consulta.m_valores), {}, false, nullptr}))
{
    Consulta &c = m_estado->consulta;
    c.limpaResultado();
    PGconn *conexao = conexaoPg(c.m_banco);
    if (!conexao || !c.m_banco.isOpen())
        throw ErroConexao();
    ComandosAdiados comandos;
    comandos.textos << c.m_sql;
    // The raw pointer stays valid while the commands are held, because the recebe callback in the
    // same unit shares ownership of the state.
    const Posicional *p = m_estado->posicional.get();
    // Positions in envios, used later to find the results. Unprepared: principal 0. Prepared now:
    // prepare 0, set 1, principal 2, reset 3. Already prepared: set 0, principal 1, reset 2, and
    // preparo stays -1.
    qsizetype principal = 0;
    qsizetype preparo = -1;
    if (!c.m_preparada) {
        comandos.envios << [p](PGconn *k) { return enviaParametros(k, *p); };
    } else {
        // As executa() runs a prepared statement: prepared the first time, on its generic plan.
        QByteArray nome = nomePreparada(conexao, p->texto);
        if (nome.isEmpty()) {
            nome = novaPreparada();
            preparo = 0;
            comandos.envios << [p, nome](PGconn *k) { return PQsendPrepare(k, nome.constData(), p->texto.constData(), 0, nullptr); };
        }
        m_estado->nome = nome;
        comandos.envios << [](PGconn *k) { return enviaSimples(k, "set plan_cache_mode = force_generic_plan"); };
        principal = comandos.envios.size();
        comandos.envios << [p, nome](PGconn *k) { return enviaPreparada(k, nome, *p); };
        comandos.envios << [](PGconn *k) { return enviaSimples(k, "reset plan_cache_mode"); };
    }
    // The state outlives the trip that carries the statement, whoever keeps this handle.
    comandos.recebe = [estado = m_estado, principal, preparo](PGconn *k,
                                                               const QList<std::shared_ptr<PGresult>> &resultados) {
        estado->recebido = true;
        // The name is remembered only once the server has confirmed the prepare.
        if (preparo >= 0 && resultados.at(preparo) && PQresultStatus(resultados.at(preparo).get()) == PGRES_COMMAND_OK)
            lembraPreparada(k, estado->posicional->texto, estado->nome);
        // Real errors are looked for first: when the prepare fails, the statement itself is
        // skipped with a null result, which alone would read as a broken connection.
        for (const std::shared_ptr<PGresult> &r : resultados)
            if (!estado->falha && r && PQresultStatus(r.get()) == PGRES_FATAL_ERROR)
                estado->falha = FalhaDoResultado(k, r);
        if (!estado->falha)
            estado->falha = FalhaDoResultado(k, resultados.at(principal));
        // When a name taken from the store is refused as lost, it is forgotten, so that the next
        // run prepares the text again.
        if (!estado->falha)
            estado->consulta.guardaResultado(resultados.at(principal));
        else if (preparo < 0 && !estado->nome.isEmpty() && resultados.at(principal)
                 && preparadaPerdida(resultados.at(principal).get()))
            esquecePreparada(k, estado->posicional->texto);
        return estado->falha;
    };
    AdiaParaProximaIda(c.m_banco, std::move(comandos));
}

Consulta &ConsultaAdiada::resultado()
{
    if (!m_estado->recebido) {
        try {
            EnviaAdiados(m_estado->consulta.m_banco);
        } catch (const FalhaAdiada &) {
            // This statement's own failure, or what undid the trip before it, is raised below.
        }
    }
    // Being told as lost also sets recebido, so this is reached when nothing carried the unit, for
    // example after DescartaAdiados dropped it.
    if (!m_estado->recebido)
        throw ErroConexao();
    if (m_estado->falha)
        std::rethrow_exception(m_estado->falha);
    return m_estado->consulta;
}
