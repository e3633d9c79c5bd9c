#include "consulta.h"

#include "datahora.h"
#include "datamodule.h"
#include "erros.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlResult>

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
    // The driver would send a date-time converted to UTC, and the server would store that as
    // wall-clock time: the plant's digits go as they are.
    const bool dataHora = valor.metaType().id() == QMetaType::QDateTime && !valor.isNull();
    m_valores.insert(nome.startsWith(u':') ? nome : u':' + nome,
                     dataHora ? QVariant(TextoDataHoraBanco(valor.toDateTime())) : valor);
    return *this;
}

static const PGresult *resultadoPg(const QSqlQuery &query)
{
    const QSqlResult *resultado = query.result();
    if (!resultado || query.isForwardOnly())
        return nullptr;
    const QVariant handle = resultado->handle();
    if (!handle.isValid()
        || (qstrcmp(handle.typeName(), "PGresult*") != 0 && qstrcmp(handle.typeName(), "pg_result*") != 0))
        return nullptr;
    return *static_cast<const PGresult *const *>(handle.constData());
}

namespace {

// PostgreSQL type oids (pg_type.h).
enum : Oid {
    OidBool = 16, OidBytea = 17, OidInt8 = 20, OidInt2 = 21, OidRegproc = 24, OidInt4 = 23, OidOid = 26,
    OidXid = 28, OidCid = 29, OidFloat4 = 700, OidFloat8 = 701, OidDate = 1082, OidTime = 1083,
    OidTimestamp = 1114, OidTimestampTz = 1184, OidTimeTz = 1266, OidNumeric = 1700,
};

// The type the driver gives a column of that oid.
QMetaType tipoColuna(Oid tipo)
{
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

// A date-time of the driver's reading as the plant's value.
QVariant DataHoraPlantaDe(const QVariant &valor)
{
    if (valor.metaType().id() != QMetaType::QDateTime || valor.isNull())
        return valor;
    return QVariant(DataHoraPlanta(valor.toDateTime()));
}

} // namespace

QVariant Consulta::valor(int coluna) const
{
    const auto *resultado = static_cast<const PGresult *>(m_resultado);
    const int linha = m_query.at();
    if (!resultado || linha < 0 || linha >= PQntuples(resultado) || coluna < 0 || coluna >= PQnfields(resultado))
        return DataHoraPlantaDe(m_query.value(coluna));
    const Oid tipo = PQftype(resultado, coluna);
    if (PQgetisnull(resultado, linha, coluna))
        return QVariant(tipoColuna(tipo));
    const char *texto = PQgetvalue(resultado, linha, coluna);
    const int tamanho = PQgetlength(resultado, linha, coluna);
    switch (tipo) {
    case OidBool:
        return QVariant(texto[0] == 't');
    case OidInt8:
        return QVariant(QByteArray::fromRawData(texto, tamanho).toLongLong());
    case OidInt2: case OidInt4: case OidOid: case OidRegproc: case OidXid: case OidCid:
        return QVariant(QByteArray::fromRawData(texto, tamanho).toInt());
    case OidNumeric:
        // Exact, as text (see the class).
        return QVariant(QString::fromLatin1(texto, tamanho));
    case OidFloat4: case OidFloat8: {
        bool ok = false;
        const double numero = QByteArray::fromRawData(texto, tamanho).toDouble(&ok);
        return ok ? QVariant(numero) : m_query.value(coluna);
    }
    case OidDate: {
        const QDate data = LeDataBanco(QByteArrayView(texto, tamanho));
        return data.isValid() ? QVariant(data) : m_query.value(coluna);
    }
    case OidTimestamp: case OidTimestampTz: {
        const QDateTime dataHora = LeDataHoraBanco(QByteArrayView(texto, tamanho));
        return dataHora.isValid() ? QVariant(dataHora) : DataHoraPlantaDe(m_query.value(coluna));
    }
    case OidTime: case OidTimeTz: case OidBytea:
        return m_query.value(coluna);
    default:
        return QVariant(QString::fromUtf8(texto, tamanho));
    }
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
    m_resultado = resultadoPg(m_query);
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
