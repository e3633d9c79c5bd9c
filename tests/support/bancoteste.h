#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryFile>
#include <QVariant>

#include <memory>

// A throwaway plant database for one test program: a clone of the template that the test
// command built (migrations + tests/fixture), dropped when the object goes. The cluster and
// the test logins come from the environment that scripts/test.sh exports.
class BancoTeste {
public:
    BancoTeste();
    ~BancoTeste();
    BancoTeste(const BancoTeste &) = delete;
    BancoTeste &operator=(const BancoTeste &) = delete;

    QString nome() const { return m_nome; }

    static QString socket();
    static int porta();
    static QString operador();
    static QString senhaOperador();
    static QString supervisor();
    static QString senhaSupervisor();
    static QString senhaPapel();

    // A connection with a login and password, nothing else done (fails the test when it
    // cannot open; use tentaConectar to see a failure).
    QSqlDatabase conecta(const QString &conexao, const QString &usuario, const QString &senha) const;
    bool tentaConectar(const QString &conexao, const QString &usuario, const QString &senha,
                       QString *erro = nullptr) const;
    // The test operator's connection prepared as the plant's program prepares it: the role
    // enabled, the session formats, the company set.
    QSqlDatabase conectaOperador(const QString &conexao = QStringLiteral("host"), int empresa = 1) const;
    // Writes the host's "*BDE*" session rows on a connection.
    static void gravaParametrosSessao(QSqlDatabase &banco, const QList<QPair<QString, QString>> &parametros);

    // Runs statements as the owner of the plant's objects (fixtures, inspection).
    void executa(const QString &sql) const;
    QVariant valor(const QString &sql) const;

    // Runs statements as the cluster's superuser on the maintenance database: cluster-wide
    // objects such as login roles, which the owner of the plant's objects may not create.
    static void executaSuperusuario(const QString &sql);
    // The first value of a statement run as the cluster's superuser on a database of the cluster.
    static QVariant valorSuperusuario(const QString &sql, const QString &banco = QStringLiteral("postgres"));

    // Closes and removes a connection opened here.
    static void fecha(const QString &conexao);

private:
    QSqlDatabase dono() const;

    QString m_nome;
    std::unique_ptr<QTemporaryFile> m_configuracao;
};
