#include "consulta.h"

#include "datamodule.h"
#include "erros.h"

#include <QSqlDriver>
#include <QSqlError>

#include <libpq-fe.h>

PGconn *conexaoPg(const QSqlDatabase &banco)
{
    if (!banco.isValid() || !banco.driver())
        return nullptr;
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
    return estado == PQTRANS_INTRANS || estado == PQTRANS_INERROR;
}

Consulta::Consulta(const QSqlDatabase &banco, const QString &sql)
    : m_banco(banco), m_sql(sql), m_query(banco)
{
    m_query.setNumericalPrecisionPolicy(QSql::HighPrecision);
}

Consulta::Consulta(const QString &sql) : Consulta(TDataModule_Library::banco(), sql) {}

Consulta &Consulta::bind(const QString &nome, const QVariant &valor)
{
    m_valores.insert(nome.startsWith(u':') ? nome : u':' + nome, valor);
    return *this;
}

static void comandoSimples(const QSqlDatabase &banco, const QString &sql)
{
    QSqlQuery q(banco);
    if (!q.exec(sql))
        throw ErroBanco(q.lastError());
}

Consulta &Consulta::executa()
{
    if (!m_banco.isOpen())
        throw Erro(QStringLiteral("Sem conexão com o banco de dados."));
    const bool protegerComSavepoint = emTransacao(m_banco);
    if (protegerComSavepoint)
        comandoSimples(m_banco, QStringLiteral("savepoint desossa_comando"));

    bool ok;
    if (m_valores.isEmpty()) {
        ok = m_query.exec(m_sql);
    } else {
        ok = m_query.prepare(m_sql);
        if (ok) {
            for (auto it = m_valores.cbegin(); it != m_valores.cend(); ++it)
                m_query.bindValue(it.key(), it.value());
            ok = m_query.exec();
        }
    }
    if (!ok) {
        const QSqlError erro = m_query.lastError();
        if (protegerComSavepoint) {
            comandoSimples(m_banco, QStringLiteral("rollback to savepoint desossa_comando"));
            comandoSimples(m_banco, QStringLiteral("release savepoint desossa_comando"));
        }
        throw ErroBanco(erro);
    }
    if (protegerComSavepoint)
        comandoSimples(m_banco, QStringLiteral("release savepoint desossa_comando"));
    return *this;
}

QVariant Consulta::valorUnico(const QSqlDatabase &banco, const QString &sql, const QVariantMap &valores)
{
    Consulta c(banco, sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        c.bind(it.key(), it.value());
    c.executa();
    return c.proximo() ? c.valor(0) : QVariant();
}
