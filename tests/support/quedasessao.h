#pragma once

#include <QString>

struct pg_conn;

// Ends a database session at a chosen step of what it runs, from a second connection (the
// cluster's superuser): it takes a lock on a table that only that step needs and, as soon as the
// session waits on that lock, terminates it. The lock and the watch run on the server while the
// session under test is busy; the watch gives up after 20 s.
class QuedaSessao {
public:
    // trava: the statement that takes the lock ("lock table ... in ... mode"); pid: the session;
    // espera: what the session is seen doing when it is ended (a condition on pg_stat_activity),
    // by default waiting on a lock. Without a lock to take, trava is "null".
    QuedaSessao(const QString &banco, int pid, const QString &trava,
                const QString &espera = QStringLiteral("wait_event_type = 'Lock'"));
    // Waits (bounded) for the watch to end.
    ~QuedaSessao();
    QuedaSessao(const QuedaSessao &) = delete;
    QuedaSessao &operator=(const QuedaSessao &) = delete;

    // Waits for the watch to end; true when it terminated the session.
    bool terminou();

private:
    pg_conn *m_conexao = nullptr;
    bool m_terminou = false;
    bool m_esperou = false;
};
