#pragma once

#include <QSqlDatabase>
#include <QString>

// A second connection to the database of the module's connection, opened with a typed user name
// and password: the credentials are valid exactly when it opens and the server asked for the
// password. It goes to the same server,
// port and database as the main connection, with the main connection's options except any that
// would supply a user or password. The password is handed to the driver only (Qt does not keep
// it) and nothing here stores, logs or shows it. User names are folded to lower case, as the
// plant's login roles are named, so that "SUPERVISOR" and "supervisor" are the same user.
// The connection is closed and removed when the object goes.
class TConexaoLogin {
public:
    TConexaoLogin();
    ~TConexaoLogin();
    TConexaoLogin(const TConexaoLogin &) = delete;
    TConexaoLogin &operator=(const TConexaoLogin &) = delete;

    // Disconnects, then connects to principal's database as usuario with senha. A failure
    // (wrong or empty credentials, a locked role, an unreachable server) only leaves it closed.
    bool conecta(const QSqlDatabase &principal, const QString &usuario, const QString &senha);
    void desconecta();
    bool conectado() const;
    // The role that the last connection opened as (empty when closed).
    QString usuario() const;
    QString nomeConexao() const { return m_nome; }

    // The role name a typed user name stands for.
    static QString nomePapel(const QString &usuario);

private:
    QString m_nome;
};
