#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

// One unit of work that stays whole or leaves nothing. On a connection without a transaction it
// starts one: commit() ends it, leaving the scope without commit() rolls it back. Inside a
// transaction that someone else opened it sets a savepoint instead: commit() keeps the unit's
// work for the owner of the transaction to commit, leaving the scope without commit() undoes
// the whole unit, and the owner's transaction stays usable.
// Begun as Adiado, a unit that starts a transaction does not send its begin at once: the begin
// travels at the head of the unit's first round trip (adiados.h), and a unit undone before that
// trip went costs no trip at all.
class Transacao {
public:
    enum Inicio { Imediato, Adiado };
    explicit Transacao(const QSqlDatabase &banco, Inicio inicio = Imediato);
    ~Transacao();
    Transacao(const Transacao &) = delete;
    Transacao &operator=(const Transacao &) = delete;

    bool iniciou() const { return m_iniciou; }
    void commit();
    void rollback();

    // A transaction that a Transacao started is open on the connection (by its name): the work
    // of a session lost meanwhile went with it, so the session is not silently opened again
    // under its owner.
    static bool aberta(const QSqlDatabase &banco);

    // Told of each round trip that starts or ends a unit (begin, savepoint, commit, release,
    // rollback); for the benchmarks that count the round trips of a screen's work.
    static std::function<void(const QString &sql)> aoControlar;
    // Told when a unit's commit has come back from the server; for the benchmarks that time a
    // screen's work up to its commit.
    static std::function<void()> aoComitado;

private:
    void encerra();

    QSqlDatabase m_banco;
    bool m_iniciou = false;
    QString m_savepoint;
};
