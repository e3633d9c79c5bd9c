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

// True when the connection is inside an open transaction block.
bool emTransacao(const QSqlDatabase &banco);

// True when the server has ended the connection (stopped, or the session was terminated). An idle
// connection first reads what the server may have sent since its last statement.
bool conexaoPerdida(const QSqlDatabase &banco);

// Raises the failure of a statement on banco: ErroConexao when the connection is gone, else
// ErroBanco with the server's message.
[[noreturn]] void lancaFalha(const QSqlDatabase &banco, const QSqlError &erro);
