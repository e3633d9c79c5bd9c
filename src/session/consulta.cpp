#include "consulta.h"

#include "datamodule.h"
#include "erros.h"
#include "plataforma.h"

#include <QSqlDriver>
#include <QSqlError>

#include <libpq-fe.h>

static PGconn *conexaoPg(const QSqlDatabase &banco)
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

bool conexaoPerdida(const QSqlDatabase &banco)
{
    PGconn *conexao = conexaoPg(banco);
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
        if (!PQconsumeInput(conexao) || PQstatus(conexao) == CONNECTION_BAD)
            return true;
    }
    return false;
}

void lancaFalha(const QSqlDatabase &banco, const QSqlError &erro)
{
    // Class 08 (connection exception) and the server's shutdown codes end the session too.
    const QString codigo = erro.nativeErrorCode();
    PGconn *conexao = conexaoPg(banco);
    if (!banco.isOpen() || (conexao && PQstatus(conexao) == CONNECTION_BAD) || codigo.startsWith(QLatin1String("08"))
        || codigo == QLatin1String("57P01") || codigo == QLatin1String("57P02") || codigo == QLatin1String("57P03"))
        throw ErroConexao(erro);
    throw ErroBanco(erro);
}

static void comandoSimples(const QSqlDatabase &banco, const QString &sql)
{
    QSqlQuery q(banco);
    if (!q.exec(sql))
        lancaFalha(banco, q.lastError());
}

Consulta &Consulta::executa()
{
    if (TDataModule_Library::restabeleceSePerdida(m_banco)) {
        m_query = QSqlQuery(m_banco);
        m_query.setNumericalPrecisionPolicy(QSql::HighPrecision);
    }
    if (!m_banco.isOpen())
        throw ErroConexao();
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
        // The statement's own failure is the one reported, even when undoing it fails too.
        const QSqlError erro = m_query.lastError();
        if (protegerComSavepoint && !conexaoPerdida(m_banco)) {
            try {
                comandoSimples(m_banco, QStringLiteral("rollback to savepoint desossa_comando"));
                comandoSimples(m_banco, QStringLiteral("release savepoint desossa_comando"));
            } catch (const ErroBanco &) {
            }
        }
        lancaFalha(m_banco, erro);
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
