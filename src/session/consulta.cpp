/*
 * Runs SQL on PostgreSQL through libpq, on the connection that a QSqlDatabase already holds, and
 * turns the text results into QVariant values. A run first restores a lost connection, then sends
 * what is held for it and the statement, by plain PQexec, by PQexecParams or as a pipeline that
 * shares one round trip. Inside a transaction the statement is wrapped in a savepoint, and a
 * failure rolls back to it before the exception leaves. A successful result stays in shared memory
 * owned by libpq, and the cursor methods and LinhasResultado convert its rows only when asked.
 * Prepared names are remembered per connection, so a statement whose name the session lost is
 * forgotten, undone and prepared again.
 */
#include "consulta.h"

#include "adiados.h"
#include "comandosservidor.h"
#include "datahora.h"
#include "datamodule.h"
#include "erros.h"
#include "plataforma.h"

#include <QLocale>
#include <QMutex>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include <libpq-fe.h>

// Empty until someone sets it, so it is tested before each call.
std::function<void(const QString &sql)> Consulta::aoExecutar;

using namespace servidor;

namespace {

// Atomic, so that trips counted from several threads are not lost.
std::atomic<quint64> idas{0};

// A statement about to go to the server alone, in a round trip of its own, after what is held
// for that trip.
void anuncia(const QString &sql, PGconn *conexao = nullptr)
{
    // The held statements are told before this one, in the order they travel, and the trip is
    // still counted once.
    if (conexao)
        AnunciaAdiados(conexao);
    ++idas;
    if (Consulta::aoExecutar)
        Consulta::aoExecutar(sql);
}

} // namespace

quint64 Consulta::idasAoServidor()
{
    return idas;
}

void Consulta::anunciaIda(const QString &sql)
{
    anuncia(sql);
}

QVariant textoOuNulo(const QString &texto)
{
    return texto.isEmpty() ? QVariant() : QVariant(texto);
}

// The keys 3 and 15 give {3,15}; an empty list gives {}, which is an empty array and not a null.
QString ArrayDeChaves(const QList<qint64> &chaves)
{
    QStringList partes;
    for (qint64 c : chaves)
        partes << QString::number(c);
    return u'{' + partes.join(u',') + u'}';
}

// Backslashes are doubled before quotes are escaped; the other way round, the backslash put before
// a quote would be doubled too. The text a"b becomes "a\"b". Since every element is quoted, an
// empty text stays an element and the word NULL stays a text instead of a null element.
QString ArrayDeTextos(const QStringList &textos)
{
    QStringList partes;
    for (QString t : textos)
        partes << u'"' + t.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\"")) + u'"';
    return u'{' + partes.join(u',') + u'}';
}

PGconn *conexaoPg(const QSqlDatabase &banco)
{
    if (!banco.isValid() || !banco.driver())
        return nullptr;
    // The variant holds the connection pointer itself, so constData() points to a pointer. The
    // type name is compared before the cast because another driver's handle would be read as the
    // wrong type. The connection still belongs to the driver and must not be finished here.
    QVariant handle = banco.driver()->handle();
    // The QPSQL driver registers the handle's type as "pg_conn*" (libpq's struct name).
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0))
        return nullptr;
    return *static_cast<PGconn *const *>(handle.constData());
}

bool emTransacao(const QSqlDatabase &banco)
{
    PGconn *conexao = conexaoPg(banco);
    if (!conexao)
        return false;
    const PGTransactionStatusType estado = PQtransactionStatus(conexao);
    // A failed transaction counts as open, since it still has to be rolled back. So does one whose
    // begin is held: libpq still reports the session idle, yet the next statement will run inside
    // it.
    return estado == PQTRANS_INTRANS || estado == PQTRANS_INERROR || InicioAdiado(conexao);
}

Consulta::Consulta(const QSqlDatabase &banco, const QString &sql) : m_banco(banco), m_sql(sql) {}

Consulta::Consulta(const QString &sql) : Consulta(TDataModule_Library::banco(), sql) {}

Consulta &Consulta::bind(const QString &nome, const QVariant &valor)
{
    // ":ID" and "ID" are the same key, and binding a name again replaces its value.
    m_valores.insert(nome.startsWith(u':') ? nome.mid(1) : nome, valor);
    return *this;
}

bool conexaoPerdida(const QSqlDatabase &banco)
{
    PGconn *conexao = conexaoPg(banco);
    // Without a libpq connection there is no socket to look at: a valid database that is not open
    // counts as lost, and an invalid one does not.
    if (!conexao)
        return banco.isValid() && !banco.isOpen();
    if (PQstatus(conexao) == CONNECTION_BAD)
        return true;
    // Idle: a server that ended the session has sent its notice and closed the socket; reading
    // reaches the end of the stream. A healthy idle connection has nothing to read and is left
    // alone; when something did come, the end that usually follows it is waited for a moment.
    for (int leitura = 0; leitura < 3 && PQtransactionStatus(conexao) == PQTRANS_IDLE
                          && plataforma::socketLegivel(PQsocket(conexao), leitura == 0 ? 0 : 250);
         ++leitura) {
        // PQconsumeInput fails when the stream has ended. At most three reads are made, the first
        // without waiting, so a healthy session costs no delay here.
        if (!PQconsumeInput(conexao) || PQstatus(conexao) == CONNECTION_BAD)
            return true;
    }
    // With a transaction open the loop above does not run, so a loss the status does not show yet
    // is found only by the next statement's failure.
    return false;
}

bool falhaDeConexao(PGconn *conexao, const QSqlError &erro)
{
    const QString codigo = erro.nativeErrorCode();
    return !conexao || PQstatus(conexao) == CONNECTION_BAD || codigo.startsWith(QLatin1String("08"))
           || codigo == QLatin1String("57P01") || codigo == QLatin1String("57P02") || codigo == QLatin1String("57P03");
}

void lancaFalha(const QSqlDatabase &banco, const QSqlError &erro)
{
    if (!banco.isOpen() || falhaDeConexao(conexaoPg(banco), erro))
        throw ErroConexao(erro);
    throw ErroBanco(erro);
}

// One pass over the text, copying it and replacing names. "select :a, :b where x = :A and y::int =
// 1" becomes "select $1, $2 where x = $1 and y::int = 1" with the names a and b: names match
// without regard to case, and the first spelling is kept.
SqlPosicional ParametrosPosicionais(const QString &sql)
{
    SqlPosicional r;
    r.sql.reserve(sql.size());
    QChar aspas;
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql.at(i);
        // Inside quotes all is copied until the same quote comes back. A doubled quote, as in
        // 'it''s', closes the text and opens it again at once, so it needs no case of its own.
        if (!aspas.isNull()) {
            if (c == aspas)
                aspas = QChar();
            r.sql.append(c);
            continue;
        }
        if (c == u'\'' || c == u'"') {
            aspas = c;
            r.sql.append(c);
            continue;
        }
        // Both colons are consumed together; otherwise the second one in "x::int" would begin a
        // parameter named int.
        if (c == u':' && i + 1 < n && sql.at(i + 1) == u':') {
            r.sql.append(QLatin1String("::"));
            ++i;
            continue;
        }
        if (c == u':' && i + 1 < n && (sql.at(i + 1).isLetterOrNumber() || sql.at(i + 1) == u'_')) {
            qsizetype fim = i + 1;
            while (fim < n && (sql.at(fim).isLetterOrNumber() || sql.at(fim) == u'_'))
                ++fim;
            const QString nome = sql.mid(i + 1, fim - i - 1);
            qsizetype posicao = -1;
            for (qsizetype k = 0; k < r.nomes.size(); ++k)
                if (r.nomes.at(k).compare(nome, Qt::CaseInsensitive) == 0)
                    posicao = k;
            // A new name goes to the end of the list, so its position plus one is its number; a
            // repeated name reuses the number it has.
            if (posicao < 0) {
                r.nomes << nome;
                posicao = r.nomes.size() - 1;
            }
            r.sql.append(u'$' + QString::number(posicao + 1));
            // The loop's own increment then lands on the character after the name. For ":ab," with
            // the colon at 4, fim is 7 and i becomes 6, so the comma at 7 is read next.
            i = fim - 1;
            continue;
        }
        r.sql.append(c);
    }
    return r;
}

namespace {

// PostgreSQL type oids (pg_type.h).
enum : Oid {
    OidBool = 16, OidBytea = 17, OidInt8 = 20, OidInt2 = 21, OidRegproc = 24, OidInt4 = 23, OidOid = 26,
    OidXid = 28, OidCid = 29, OidFloat4 = 700, OidFloat8 = 701, OidDate = 1082, OidTime = 1083,
    OidTimestamp = 1114, OidTimestampTz = 1184, OidTimeTz = 1266, OidNumeric = 1700,
};

// The type of a column of that oid, as the toolkit's driver gives it.
QMetaType tipoColuna(Oid tipo)
{
    // A numeric column is declared double here although valorDe() gives its values as exact text;
    // only its null is a double. Types not listed are declared, and read, as text.
    switch (tipo) {
    case OidBool: return QMetaType(QMetaType::Bool);
    case OidInt8: return QMetaType(QMetaType::LongLong);
    case OidInt2: case OidInt4: case OidOid: case OidRegproc: case OidXid: case OidCid:
        return QMetaType(QMetaType::Int);
    case OidNumeric: case OidFloat4: case OidFloat8: return QMetaType(QMetaType::Double);
    case OidDate: return QMetaType(QMetaType::QDate);
    case OidTime: case OidTimeTz: return QMetaType(QMetaType::QTime);
    case OidTimestamp: case OidTimestampTz: return QMetaType(QMetaType::QDateTime);
    case OidBytea: return QMetaType(QMetaType::QByteArray);
    default: return QMetaType(QMetaType::QString);
    }
}

// The error of a failed statement, as the toolkit's driver words it.
QSqlError erroDe(PGconn *conexao, const PGresult *resultado)
{
    // The result's own message: after a pipeline the connection's is that of its last command.
    const char *doResultado = resultado ? PQresultErrorMessage(resultado) : "";
    // Without a result, or when its message is empty, the connection's message is used.
    QString mensagem = QString::fromUtf8(*doResultado ? doResultado : PQerrorMessage(conexao));
    QString codigo;
    if (resultado) {
        const char *estado = PQresultErrorField(resultado, PG_DIAG_SQLSTATE);
        // libpq gives no SQLSTATE for failures it raises itself, hence the empty code. Otherwise
        // the code ends the message too, as in "...(23505)".
        codigo = QString::fromLatin1(estado ? estado : "");
        mensagem += QStringLiteral("(%1)").arg(codigo);
    }
    return QSqlError(QStringLiteral("QPSQL: Unable to create query"), mensagem, QSqlError::StatementError, codigo);
}

std::shared_ptr<PGresult> comando(PGconn *conexao, const QString &sql)
{
    // Held statements go first, in a trip of their own, to keep the order in which they were asked
    // for. PQexec is refused in pipeline mode, so this function may be called only outside a
    // pipeline.
    EnviaAdiados(conexao);
    anuncia(sql);
    std::shared_ptr<PGresult> resultado(PQexec(conexao, sql.toUtf8().constData()), PQclear);
    const ExecStatusType estado = PQresultStatus(resultado.get());
    if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK) {
        const QSqlError erro = erroDe(conexao, resultado.get());
        if (falhaDeConexao(conexao, erro))
            throw ErroConexao(erro);
        throw ErroBanco(erro);
    }
    return resultado;
}

using Envio = std::function<int()>;

// Sends the commands (each one statement of the extended protocol) in one pipeline, one round
// trip, and returns each command's result: its failure, or its last result; null for a command
// the server skipped after a failure (or when the connection broke).
QList<std::shared_ptr<PGresult>> resultadosPipeline(PGconn *conexao, const QList<Envio> &envios)
{
    // Every failure to send is treated as a lost connection. The error is taken before pipeline
    // mode is left, so that it is the one of the send.
    const auto falhaEnvio = [conexao] {
        const QSqlError erro = erroDe(conexao, nullptr);
        PQexitPipelineMode(conexao);
        throw ErroConexao(erro);
    };
    // What is held travels ahead of the commands. Results come back in the order of sending, so
    // the held ones must be read before the loop over envios, or each result would be matched to
    // the wrong command.
    AdiadosNaIda adiados(conexao);
    if (!PQenterPipelineMode(conexao) || !adiados.envia())
        falhaEnvio();
    for (const Envio &envia : envios)
        if (!envia())
            falhaEnvio();
    if (!PQpipelineSync(conexao))
        falhaEnvio();
    // Each command's results are followed by a null; the end of the pipeline comes last.
    adiados.le();
    // One place per command, at the same index as in envios; a place left null means the command
    // did not run or its answer never came.
    QList<std::shared_ptr<PGresult>> resultados(envios.size());
    for (qsizetype i = 0; i < envios.size() && PQstatus(conexao) != CONNECTION_BAD; ++i) {
        for (PGresult *r; (r = PQgetResult(conexao)) != nullptr;) {
            std::shared_ptr<PGresult> atual(r, PQclear);
            const ExecStatusType estado = PQresultStatus(r);
            if (estado == PGRES_PIPELINE_ABORTED)
                continue;
            // A failure already kept is not replaced by a later result of the same command;
            // otherwise the last result wins.
            if (!resultados[i] || PQresultStatus(resultados[i].get()) != PGRES_FATAL_ERROR)
                resultados[i] = std::move(atual);
        }
    }
    // The synchronization mark has to be read as well: libpq refuses to leave pipeline mode while
    // results are pending, and the next PQexec would then fail.
    for (PGresult *r; PQstatus(conexao) != CONNECTION_BAD && (r = PQgetResult(conexao)) != nullptr;) {
        const bool fim = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
        PQclear(r);
        if (fim)
            break;
    }
    PQexitPipelineMode(conexao);
    adiados.conclui();
    return resultados;
}

} // namespace

void EnviaAdiados(PGconn *conexao)
{
    // With nothing held no trip is made or counted. Otherwise the empty list of commands below
    // still sends a whole pipeline, made of the held statements and the synchronization.
    if (!TemAdiados(conexao))
        return;
    ++idas;
    resultadosPipeline(conexao, {});
}

namespace {

bool falhou(const std::shared_ptr<PGresult> &resultado)
{
    // A null result is not a failure here: it belongs to a skipped command or a broken connection,
    // and callers test for it apart.
    return resultado && PQresultStatus(resultado.get()) == PGRES_FATAL_ERROR;
}

// The commands in one pipeline (resultadosPipeline): the result of command `principal`, or the
// first failure among them. preparou tells whether a command `preparo` (a statement prepared
// under a name) succeeded.
std::shared_ptr<PGresult> emPipeline(PGconn *conexao, const QList<Envio> &envios, qsizetype principal,
                                     qsizetype preparo = -1, bool *preparou = nullptr)
{
    const QList<std::shared_ptr<PGresult>> resultados = resultadosPipeline(conexao, envios);
    // Told apart from the outcome because the preparation can succeed and the statement after it
    // fail; the server keeps the prepared name even when the work is rolled back.
    if (preparo >= 0 && preparou)
        *preparou = resultados.at(preparo) && PQresultStatus(resultados.at(preparo).get()) == PGRES_COMMAND_OK;
    for (const std::shared_ptr<PGresult> &resultado : resultados)
        if (falhou(resultado))
            return resultado;
    // No failure and no result means that the connection broke on the way. The empty result
    // carries a fatal status and the connection's message, so callers can handle it like any
    // failed one.
    if (!resultados.at(principal))
        return std::shared_ptr<PGresult>(PQmakeEmptyPGresult(conexao, PGRES_FATAL_ERROR), PQclear);
    return resultados.at(principal);
}

void desfazSavepoint(PGconn *conexao);

// Runs a statement prepared under a name on the session, preparing it in the same round trip
// the first time; inside a transaction under the savepoint, as any statement.
std::shared_ptr<PGresult> executaPreparada(PGconn *conexao, const QByteArray &texto, bool protegerComSavepoint,
                                           const std::function<int(const QByteArray &)> &executaNome)
{
    // At most two turns. If a remembered name turns out to be lost, it is forgotten; the second
    // turn finds no name, prepares the text under a new one and returns whatever comes.
    for (int tentativa = 0;; ++tentativa) {
        QByteArray nome = nomePreparada(conexao, texto);
        const bool prepara = nome.isEmpty();
        if (prepara)
            nome = novaPreparada();
        QList<Envio> envios;
        if (protegerComSavepoint)
            envios << [&] { return enviaSimples(conexao, "savepoint desossa_comando"); };
        // The index is taken before the command is added. A first run inside a transaction sends
        // savepoint 0, prepare 1, set 2, statement 3, reset 4 and release 5, so preparo is 1 and
        // principal is 3. A known name outside a transaction sends set 0, statement 1 and reset 2.
        const qsizetype preparo = prepara ? envios.size() : -1;
        if (prepara)
            envios << [&] { return PQsendPrepare(conexao, nome.constData(), texto.constData(), 0, nullptr); };
        // Its generic plan, planned once: the setting lasts for this statement alone (a failure
        // undoes it with the statement's transaction or savepoint).
        envios << [&] { return enviaSimples(conexao, "set plan_cache_mode = force_generic_plan"); };
        const qsizetype principal = envios.size();
        envios << [&] { return executaNome(nome); };
        envios << [&] { return enviaSimples(conexao, "reset plan_cache_mode"); };
        if (protegerComSavepoint)
            envios << [&] { return enviaSimples(conexao, "release savepoint desossa_comando"); };
        bool preparou = false;
        std::shared_ptr<PGresult> resultado = emPipeline(conexao, envios, principal, preparo, &preparou);
        // Remembered even when the statement itself failed, since the session now has the name.
        if (preparou)
            lembraPreparada(conexao, texto, nome);
        const ExecStatusType estado = PQresultStatus(resultado.get());
        if (estado == PGRES_COMMAND_OK || estado == PGRES_TUPLES_OK || prepara || tentativa > 0
            || !preparadaPerdida(resultado.get()))
            return resultado;
        esquecePreparada(conexao, texto);
        // This must come before the deallocate: the failure left the transaction in error, where
        // the server refuses other commands until the savepoint is rolled back.
        if (protegerComSavepoint)
            desfazSavepoint(conexao);
        // With 0A000 the plan's columns changed but the session still has the name, so it is
        // freed. In the other case the name is already gone and a deallocate would fail.
        if (qstrcmp(PQresultErrorField(resultado.get(), PG_DIAG_SQLSTATE), "0A000") == 0)
            comando(conexao, QStringLiteral("deallocate ") + QString::fromLatin1(nome));
    }
}

void desfazSavepoint(PGconn *conexao)
{
    // Rolling back to a savepoint leaves it defined, so it is released too; otherwise each failure
    // would leave one more in the transaction.
    comando(conexao, QStringLiteral("rollback to savepoint desossa_comando; release savepoint desossa_comando"));
}

} // namespace

void Consulta::limpaResultado()
{
    // The column index goes with the result, since the next one may have other columns. Row -1
    // stands before the first row.
    m_resultado.reset();
    m_campos = QSqlRecord();
    m_indices.clear();
    m_linha = -1;
}

void Consulta::guardaResultado(std::shared_ptr<pg_result> resultado)
{
    m_resultado = std::move(resultado);
    // Columns are appended, so limpaResultado() must have run first. A command that returns no
    // rows has no columns and leaves m_campos empty.
    for (int coluna = 0; coluna < PQnfields(m_resultado.get()); ++coluna)
        m_campos.append(QSqlField(QString::fromUtf8(PQfname(m_resultado.get(), coluna)),
                                  tipoColuna(PQftype(m_resultado.get(), coluna))));
}

// The connection of a statement about to run, restored first when it was lost.
static PGconn *conexaoParaExecutar(const QSqlDatabase &banco)
{
    // The libpq pointer is read only after this call, because a restored connection may have a new
    // one.
    TDataModule_Library::restabeleceSePerdida(banco);
    if (!banco.isOpen())
        throw ErroConexao();
    PGconn *conexao = conexaoPg(banco);
    if (!conexao)
        throw Erro(QStringLiteral("A conexão não é com o servidor PostgreSQL da planta."));
    return conexao;
}

// Raises the failure of a statement; inside a transaction its savepoint is undone first.
[[noreturn]] static void lancaFalhaComando(PGconn *conexao, const PGresult *resultado, bool desfazer)
{
    // The statement's own failure is the one reported, even when undoing it fails too.
    const QSqlError erro = erroDe(conexao, resultado);
    // The error was copied beforehand because the rollback overwrites the connection's message. On
    // a dead connection there is nothing to undo.
    if (desfazer && !falhaDeConexao(conexao, erro)) {
        try {
            desfazSavepoint(conexao);
        } catch (const ErroBanco &) {
        }
    }
    // Tested again because the connection may have ended during the rollback.
    if (falhaDeConexao(conexao, erro))
        throw ErroConexao(erro);
    throw ErroBanco(erro);
}

Consulta &Consulta::executa()
{
    PGconn *conexao = conexaoParaExecutar(m_banco);
    limpaResultado();
    // Read before anything is sent, so a begin that is still held already counts and the statement
    // gets its savepoint.
    const bool protegerComSavepoint = emTransacao(m_banco);
    std::shared_ptr<PGresult> resultado;
    if (m_valores.isEmpty()) {
        // Text of its own (it may hold several statements): the savepoint goes first, in a trip
        // of its own, so that even a statement the server cannot parse is undone alone.
        EnviaAdiados(conexao);
        if (protegerComSavepoint)
            comando(conexao, QStringLiteral("savepoint desossa_comando"));
        anuncia(m_sql);
        resultado.reset(PQexec(conexao, m_sql.toUtf8().constData()), PQclear);
    } else {
        const std::unique_ptr<Posicional> p = posicional(m_sql, m_valores);
        // Outside a transaction the statement may go by PQexecParams, which carries nothing else,
        // so held statements leave first. Inside one they join the pipeline of the statement.
        if (!protegerComSavepoint)
            EnviaAdiados(conexao);
        anuncia(m_sql, conexao);
        if (m_preparada) {
            resultado = executaPreparada(conexao, p->texto, protegerComSavepoint, [&](const QByteArray &nome) {
                return enviaPreparada(conexao, nome, *p);
            });
        } else if (protegerComSavepoint) {
            // One statement: savepoint, statement and release travel together, one round trip.
            resultado = emPipeline(conexao,
                                   {[&] { return enviaSimples(conexao, "savepoint desossa_comando"); },
                                    [&] { return enviaParametros(conexao, *p); },
                                    [&] { return enviaSimples(conexao, "release savepoint desossa_comando"); }},
                                   1);
        } else {
            // No parameter types are given, so the server infers them. The final 0 asks for
            // results as text, the form valorDe() parses. The arrays point into p, which has to
            // live until the call returns.
            resultado.reset(PQexecParams(conexao, p->texto.constData(), p->quantos(), nullptr, p->valores.constData(),
                                         p->tamanhos.constData(), p->formatos.constData(), 0),
                            PQclear);
        }
    }
    const ExecStatusType estado = PQresultStatus(resultado.get());
    if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK)
        lancaFalhaComando(conexao, resultado.get(), protegerComSavepoint);
    // Only the plain text path still has its savepoint open here; the pipelines carried their own
    // release.
    if (protegerComSavepoint && m_valores.isEmpty())
        comando(conexao, QStringLiteral("release savepoint desossa_comando"));
    guardaResultado(std::move(resultado));
    return *this;
}

void Consulta::executaJuntas(const QList<Consulta *> &consultas)
{
    // An empty list does nothing, and a single statement gains nothing from being grouped.
    if (consultas.size() <= 1) {
        for (Consulta *c : consultas)
            c->executa();
        return;
    }
    PGconn *conexao = conexaoParaExecutar(consultas.first()->m_banco);
    std::vector<std::unique_ptr<Posicional>> comandos;
    for (Consulta *c : consultas) {
        // A pipeline belongs to one connection, so a mixed list is refused before anything is
        // sent. The queries already visited have lost their earlier results by then.
        if (conexaoPg(c->m_banco) != conexao)
            throw Erro(QStringLiteral("As consultas enviadas juntas ao servidor são de uma mesma conexão."));
        c->limpaResultado();
        comandos.push_back(posicional(c->m_sql, c->m_valores));
    }
    AnunciaAdiados(conexao);
    ++idas;
    if (aoExecutar)
        for (Consulta *c : consultas)
            aoExecutar(c->m_sql);
    const bool protegerComSavepoint = emTransacao(consultas.first()->m_banco);
    for (int tentativa = 0;; ++tentativa) {
        QList<Envio> envios;
        // These lists run parallel to consultas and hold indexes into envios, with -1 for no
        // preparation. In a transaction, a plain query followed by a prepared one on its first run
        // sends savepoint 0, query 1, prepare 2, set 3, statement 4, reset 5 and release 6:
        // principais is 1, 4 and preparos is -1, 2.
        QList<qsizetype> principais, preparos;
        QList<QByteArray> nomes;
        if (protegerComSavepoint)
            envios << [conexao] { return enviaSimples(conexao, "savepoint desossa_comando"); };
        for (qsizetype i = 0; i < consultas.size(); ++i) {
            const Posicional &p = *comandos.at(i);
            if (!consultas.at(i)->m_preparada) {
                preparos << -1;
                nomes << QByteArray();
                principais << envios.size();
                envios << [conexao, &p] { return enviaParametros(conexao, p); };
                continue;
            }
            // As executa() runs a prepared statement: prepared the first time, on its generic plan.
            QByteArray nome = nomePreparada(conexao, p.texto);
            preparos << (nome.isEmpty() ? envios.size() : -1);
            if (nome.isEmpty()) {
                nome = novaPreparada();
                // nome is captured by value because it ends with this pass of the loop, while the
                // commands are sent after it. p refers to an object in comandos, which outlives
                // them.
                envios << [conexao, nome, &p] { return PQsendPrepare(conexao, nome.constData(), p.texto.constData(), 0, nullptr); };
            }
            nomes << nome;
            envios << [conexao] { return enviaSimples(conexao, "set plan_cache_mode = force_generic_plan"); };
            principais << envios.size();
            envios << [conexao, nome, &p] { return enviaPreparada(conexao, nome, p); };
            envios << [conexao] { return enviaSimples(conexao, "reset plan_cache_mode"); };
        }
        if (protegerComSavepoint)
            envios << [conexao] { return enviaSimples(conexao, "release savepoint desossa_comando"); };
        const QList<std::shared_ptr<PGresult>> resultados = resultadosPipeline(conexao, envios);
        // Done before looking for failures: a preparation that came before the failed statement
        // stays valid on the session and should not be repeated.
        for (qsizetype i = 0; i < consultas.size(); ++i)
            if (preparos.at(i) >= 0 && resultados.at(preparos.at(i))
                && PQresultStatus(resultados.at(preparos.at(i)).get()) == PGRES_COMMAND_OK)
                lembraPreparada(conexao, comandos.at(i)->texto, nomes.at(i));
        const auto falha = std::find_if(resultados.cbegin(), resultados.cend(), falhou);
        if (falha == resultados.cend()) {
            // Nothing failed but an answer is absent, so the connection broke. All are checked
            // before any is stored, so either every query gets its result or none does.
            for (qsizetype i = 0; i < consultas.size(); ++i)
                if (!resultados.at(principais.at(i)))
                    throw ErroConexao(erroDe(conexao, nullptr));
            for (qsizetype i = 0; i < consultas.size(); ++i)
                consultas.at(i)->guardaResultado(resultados.at(principais.at(i)));
            return;
        }
        // A prepared statement that its session lost is prepared again, with the others: one
        // statement a trip (the session may have lost them all), once each.
        const qsizetype perdida = principais.indexOf(falha - resultados.cbegin());
        // perdida is -1 when the failed command was not one of the queries, such as a savepoint or
        // a preparation. Only a query run under a remembered name is retried. With three queries
        // there can be three retries, four trips in all.
        if (tentativa < consultas.size() && perdida >= 0 && consultas.at(perdida)->m_preparada && preparos.at(perdida) < 0
            && preparadaPerdida(falha->get())) {
            esquecePreparada(conexao, comandos.at(perdida)->texto);
            // The whole group is sent again, so the work of the failed trip must be undone first:
            // by the savepoint here, or, outside a transaction, by the server, which treats the
            // pipeline as one implicit transaction.
            if (protegerComSavepoint)
                desfazSavepoint(conexao);
            if (qstrcmp(PQresultErrorField(falha->get(), PG_DIAG_SQLSTATE), "0A000") == 0)
                comando(conexao, QStringLiteral("deallocate ") + QString::fromLatin1(nomes.at(perdida)));
            continue;
        }
        lancaFalhaComando(conexao, falha->get(), protegerComSavepoint);
    }
}

// The row goes from -1 up to the row count and stops there. With two rows the calls give true,
// true and then false however often it is repeated.
bool Consulta::proximo()
{
    if (!m_resultado || m_linha >= PQntuples(m_resultado.get()))
        return false;
    ++m_linha;
    return m_linha < PQntuples(m_resultado.get());
}

QSqlRecord Consulta::registro() const
{
    QSqlRecord registro = m_campos;
    // Without a current row the fields keep their names and types but stay null.
    if (m_resultado && m_linha >= 0 && m_linha < PQntuples(m_resultado.get()))
        for (int coluna = 0; coluna < registro.count(); ++coluna)
            registro.setValue(coluna, valor(coluna));
    return registro;
}

int Consulta::indiceColuna(const QString &coluna) const
{
    // Filled from the last column to the first, so that when a name repeats the first column
    // overwrites the others and is the one found.
    if (m_indices.isEmpty())
        for (int i = m_campos.count() - 1; i >= 0; --i)
            m_indices.insert(m_campos.fieldName(i).toLower(), i);
    return m_indices.value(coluna.toLower(), -1);
}

int Consulta::linhasAfetadas() const
{
    // The server's count comes as text, and is empty for a command that has none, which gives 0;
    // -1 means there is no result at all.
    return m_resultado ? QByteArray(PQcmdTuples(m_resultado.get())).toInt() : -1;
}

QVariant Consulta::valor(int coluna) const
{
    const PGresult *resultado = m_resultado.get();
    // Outside the rows or columns the answer is an invalid QVariant, unlike a null from the
    // server, which has its column's type. An unknown column name arrives here as -1.
    if (!resultado || m_linha < 0 || m_linha >= PQntuples(resultado) || coluna < 0 || coluna >= PQnfields(resultado))
        return {};
    return valorDe(resultado, m_linha, coluna);
}

LinhasResultado Consulta::linhasRestantes()
{
    // Taken before the cursor moves to the end. With five rows and the first one current, primeira
    // is 1 and four rows remain. The rows share the result, so they stay readable after this query
    // runs again.
    const int primeira = m_linha + 1;
    m_linha = m_resultado ? PQntuples(m_resultado.get()) : -1;
    return LinhasResultado(m_resultado, primeira);
}

LinhasResultado::LinhasResultado(std::shared_ptr<pg_result> resultado, int primeira)
    : m_resultado(std::move(resultado)), m_primeira(primeira),
      m_total(m_resultado ? qMax(0, PQntuples(m_resultado.get()) - primeira) : 0)
{
}

LinhasResultado LinhasResultado::trecho(int primeira, int quantas) const
{
    LinhasResultado r;
    r.m_resultado = m_resultado;
    // Both numbers are clamped to these rows, and no row is copied. Of ten rows, trecho(8, 5)
    // gives the last two and trecho(12, 5) gives none.
    r.m_primeira = m_primeira + qBound(0, primeira, m_total);
    r.m_total = qBound(0, quantas, m_total - qBound(0, primeira, m_total));
    return r;
}

QVariantList LinhasResultado::valores(int i) const
{
    QVariantList linha;
    // This also covers a default-built object, whose size is 0 and whose result is null, before
    // the result is used below.
    if (i < 0 || i >= m_total)
        return linha;
    const int colunas = PQnfields(m_resultado.get());
    linha.reserve(colunas);
    for (int coluna = 0; coluna < colunas; ++coluna)
        linha.append(Consulta::valorDe(m_resultado.get(), m_primeira + i, coluna));
    return linha;
}

QVariant Consulta::valorDe(const PGresult *resultado, int linha, int coluna)
{
    const Oid tipo = PQftype(resultado, coluna);
    if (PQgetisnull(resultado, linha, coluna))
        return QVariant(tipoColuna(tipo));
    const char *texto = PQgetvalue(resultado, linha, coluna);
    const int tamanho = PQgetlength(resultado, linha, coluna);
    // A view without a copy, valid only while the result lives; it is used for parsing and must
    // not be returned.
    const QByteArray bytes = QByteArray::fromRawData(texto, tamanho);
    switch (tipo) {
    case OidBool:
        return QVariant(texto[0] == 't');
    case OidInt8:
        return QVariant(bytes.toLongLong());
    case OidInt2: case OidInt4: case OidOid: case OidRegproc: case OidXid: case OidCid:
        return QVariant(bytes.toInt());
    case OidNumeric:
        // Exact, as text (see the class).
        return QVariant(QString::fromLatin1(texto, tamanho));
    case OidFloat4: case OidFloat8: {
        if (bytes == "NaN")
            return QVariant(std::numeric_limits<double>::quiet_NaN());
        // Compared by hand, as the server spells these values in its own way.
        if (bytes == "Infinity" || bytes == "-Infinity")
            return QVariant((bytes.startsWith('-') ? -1 : 1) * std::numeric_limits<double>::infinity());
        return QVariant(bytes.toDouble());
    }
    case OidDate:
        return QVariant(LeDataBanco(QByteArrayView(texto, tamanho)));
    case OidTimestamp: case OidTimestampTz:
        return QVariant(LeDataHoraBanco(QByteArrayView(texto, tamanho)));
    case OidTime: case OidTimeTz:
        // Twelve characters reach the milliseconds, the finest QTime holds: 13:45:10.123456 is
        // read as 13:45:10.123.
        return QVariant(QTime::fromString(QString::fromLatin1(texto, qMin<int>(tamanho, 12)), Qt::ISODateWithMs));
    case OidBytea: {
        size_t n = 0;
        // libpq allocates the decoded bytes, so they are copied before PQfreemem releases them.
        // The length is passed because the bytes may contain zeros.
        unsigned char *dados = PQunescapeBytea(reinterpret_cast<const unsigned char *>(texto), &n);
        const QByteArray valor(reinterpret_cast<const char *>(dados), qsizetype(n));
        PQfreemem(dados);
        return QVariant(valor);
    }
    default:
        return QVariant(QString::fromUtf8(texto, tamanho));
    }
}

QVariant Consulta::valorUnico(const QSqlDatabase &banco, const QString &sql, const QVariantMap &valores)
{
    Consulta c(banco, sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        c.bind(it.key(), it.value());
    c.executa();
    // No row gives an invalid QVariant, while a null in the first row keeps its column's type.
    return c.proximo() ? c.valor(0) : QVariant();
}
