#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

// One statement on a connection, with bound values. Failures raise ErroBanco.
// Numerics are read exactly (as text) so that weights never pass through a binary float.
// Inside an open transaction each statement runs under a savepoint: a failed statement is undone
// alone and the transaction stays usable, as the plant's screens expect.
class Consulta {
public:
    explicit Consulta(const QSqlDatabase &banco, const QString &sql = {});
    explicit Consulta(const QString &sql); // on the module's connection

    void setSql(const QString &sql) { m_sql = sql; }
    const QString &sql() const { return m_sql; }
    Consulta &bind(const QString &nome, const QVariant &valor);

    // Runs the statement; returns *this so that a caller may chain proximo().
    Consulta &executa();
    bool proximo() { return m_query.next(); }
    QVariant valor(int coluna) const { return m_query.value(coluna); }
    QVariant valor(const QString &coluna) const { return m_query.value(coluna); }
    QSqlRecord registro() const { return m_query.record(); }
    int linhasAfetadas() const { return m_query.numRowsAffected(); }
    QSqlQuery &query() { return m_query; }

    // Runs a statement and returns the first column of its first row (null when no row).
    static QVariant valorUnico(const QSqlDatabase &banco, const QString &sql,
                               const QVariantMap &valores = {});

private:
    QSqlDatabase m_banco;
    QString m_sql;
    QVariantMap m_valores;
    QSqlQuery m_query;
};

// The libpq connection under a connection of the QPSQL driver; nullptr for any other.
struct pg_conn;
pg_conn *conexaoPg(const QSqlDatabase &banco);

// True when the connection is inside an open transaction block.
bool emTransacao(const QSqlDatabase &banco);
