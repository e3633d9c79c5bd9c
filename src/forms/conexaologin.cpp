#include "conexaologin.h"

#include <QSqlDriver>
#include <QStringList>
#include <QVariant>

#include <libpq-fe.h>

#include <atomic>

namespace {

std::atomic<int> g_conexoes{0};

// The main connection's options without those that name a user or a password (a service or
// a password file may hold both): only the typed credentials may open this connection. An
// unreachable server gives up after a few seconds instead of holding the screen.
QString opcoesSemCredenciais(const QString &opcoes)
{
    static const QStringList proibidas{QStringLiteral("user"), QStringLiteral("password"),
                                       QStringLiteral("passfile"), QStringLiteral("service")};
    QStringList mantidas;
    bool temTempo = false;
    for (const QString &opcao : opcoes.split(u';', Qt::SkipEmptyParts)) {
        const QString chave = opcao.section(u'=', 0, 0).trimmed().toLower();
        if (proibidas.contains(chave))
            continue;
        temTempo = temTempo || chave == QLatin1String("connect_timeout");
        mantidas << opcao.trimmed();
    }
    if (!temTempo)
        mantidas << QStringLiteral("connect_timeout=10");
    return mantidas.join(u';');
}

bool usouSenha(const QSqlDatabase &banco)
{
    const QVariant handle = banco.driver()->handle();
    if (qstrcmp(handle.typeName(), "pg_conn*") != 0 && qstrcmp(handle.typeName(), "PGconn*") != 0)
        return false;
    PGconn *conexao = *static_cast<PGconn *const *>(handle.constData());
    return conexao && PQconnectionUsedPassword(conexao) == 1;
}

} // namespace

TConexaoLogin::TConexaoLogin()
    : m_nome(QStringLiteral("Database_Login_%1").arg(++g_conexoes))
{
}

TConexaoLogin::~TConexaoLogin()
{
    desconecta();
    QSqlDatabase::removeDatabase(m_nome);
}

QString TConexaoLogin::nomePapel(const QString &usuario)
{
    return usuario.trimmed().toLower();
}

bool TConexaoLogin::conecta(const QSqlDatabase &principal, const QString &usuario, const QString &senha)
{
    desconecta();
    const QString papel = nomePapel(usuario);
    // Without a user or a password the client library would look for stored ones.
    if (papel.isEmpty() || senha.isEmpty() || !principal.isValid())
        return false;
    QSqlDatabase login = QSqlDatabase::contains(m_nome)
        ? QSqlDatabase::database(m_nome, false)
        : QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), m_nome);
    login.setHostName(principal.hostName());
    login.setPort(principal.port());
    login.setDatabaseName(principal.databaseName());
    login.setConnectOptions(opcoesSemCredenciais(principal.connectOptions()));
    login.setUserName(QString());
    login.setPassword(QString());
    if (!login.open(papel, senha))
        return false;
    // A server that let the role in without asking for the password (trust, peer) proved
    // nothing about the person: that is not a valid credential.
    if (!usouSenha(login)) {
        login.close();
        return false;
    }
    return true;
}

void TConexaoLogin::desconecta()
{
    if (QSqlDatabase::contains(m_nome))
        QSqlDatabase::database(m_nome, false).close();
}

bool TConexaoLogin::conectado() const
{
    return QSqlDatabase::contains(m_nome) && QSqlDatabase::database(m_nome, false).isOpen();
}

QString TConexaoLogin::usuario() const
{
    return conectado() ? QSqlDatabase::database(m_nome, false).userName() : QString();
}
