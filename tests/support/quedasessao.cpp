/*
 * Sends one server-side block over a raw libpq connection: it takes the lock, polls the watched
 * session and terminates it. PQsendQuery does not wait for the result, so the calling thread is
 * free to run the session under test. The outcome travels back as a server notice, handled while
 * terminou drains the results.
 */
#include "quedasessao.h"

#include "bancoteste.h"

#include <QDeadlineTimer>
#include <QTest>
#include <QThread>

#include <libpq-fe.h>

QuedaSessao::QuedaSessao(const QString &banco, int pid, const QString &trava, const QString &espera)
{
    // The application name is how the lock check below finds this session.
    const QByteArray parametros = QStringLiteral("host=%1 port=%2 dbname=%3 user=postgres application_name=queda_sessao")
                                      .arg(BancoTeste::socket())
                                      .arg(BancoTeste::porta())
                                      .arg(banco)
                                      .toUtf8();
    m_conexao = PQconnectdb(parametros.constData());
    if (PQstatus(m_conexao) != CONNECTION_OK)
        qFatal("the session watch cannot connect: %s", PQerrorMessage(m_conexao));
    // One statement: the lock is held until the watch ends, and the answer says whether it ended
    // the session.
    const QByteArray vigia = QStringLiteral(
        "do $$ declare inicio timestamptz := clock_timestamp(); terminou boolean := false; begin "
        "  %1; "
        "  while not terminou and clock_timestamp() - inicio < interval '20 s' loop "
        "    perform pg_sleep(0.01); "
        "    select coalesce(bool_or(pg_terminate_backend(pid)), false) into terminou "
        "      from pg_stat_activity where pid = %2 and %3; "
        "  end loop; "
        "  raise notice 'terminou=%', terminou; "
        "end $$")
                                 .arg(trava)
                                 .arg(pid)
                                 .arg(espera)
                                 .toUtf8();
    // Installed before the block is sent. The server prints the boolean as t or f, and libpq hands
    // the notice to this callback with the object's address, so the object must stay where it is.
    PQsetNoticeProcessor(
        m_conexao,
        [](void *eu, const char *mensagem) {
            if (QByteArray(mensagem).contains("terminou=t"))
                static_cast<QuedaSessao *>(eu)->m_terminou = true;
        },
        this);
    if (!PQsendQuery(m_conexao, vigia.constData()))
        qFatal("the session watch cannot start: %s", PQerrorMessage(m_conexao));
    // The lock is taken before the caller goes on.
    const QDeadlineTimer prazo(20000);
    // Only a statement starting with lower-case "lock" is waited for; "null" skips the loop.
    // AccessShareLock is left out because merely reading catalogues takes it. After 20 s the
    // constructor goes on even if no lock was seen.
    while (trava.startsWith(QLatin1String("lock")) && !prazo.hasExpired()
           && BancoTeste::valorSuperusuario(
                  QStringLiteral("select count(*) from pg_stat_activity a join pg_locks l on l.pid = a.pid"
                                 " where a.application_name = 'queda_sessao' and l.granted and l.locktype = 'relation'"
                                 " and l.mode <> 'AccessShareLock' and l.database = (select oid from pg_database"
                                 " where datname = '%1')")
                      .arg(banco))
                      .toInt()
               == 0)
        QThread::msleep(10);
}

bool QuedaSessao::terminou()
{
    // PQgetResult blocks until the block ends and returns null once nothing is left. Later calls,
    // the destructor's included, just return the stored answer.
    if (!m_esperou) {
        m_esperou = true;
        while (PGresult *r = PQgetResult(m_conexao))
            PQclear(r);
    }
    return m_terminou;
}

QuedaSessao::~QuedaSessao()
{
    // Draining first means the block's transaction has ended, and its lock is released, before the
    // connection closes.
    terminou();
    PQfinish(m_conexao);
}
