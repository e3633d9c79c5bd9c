#pragma once

#include <QSqlDatabase>

// A database transaction started only when none is active on the connection. commit() ends it;
// leaving the scope without commit() rolls it back. When a transaction was already open, this
// object neither commits nor rolls back: the owner of the open transaction decides.
class Transacao {
public:
    explicit Transacao(const QSqlDatabase &banco);
    ~Transacao();
    Transacao(const Transacao &) = delete;
    Transacao &operator=(const Transacao &) = delete;

    bool iniciou() const { return m_iniciou; }
    void commit();
    void rollback();

private:
    QSqlDatabase m_banco;
    bool m_iniciou = false;
};
