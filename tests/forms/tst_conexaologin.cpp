// The credential check through a second real connection, without a screen.
#include "support/bancoteste.h"

#include "forms/conexaologin.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTest>

namespace {

// A fresh lower-case password for the roles this test creates.
QString senhaAleatoria()
{
    QString senha;
    // bounded(26) gives 0 to 25, so the password is sixteen letters from a to z and can stand
    // between quotes in the create role statement without escaping.
    for (int i = 0; i < 16; ++i)
        senha += QChar(u'a' + QRandomGenerator::global()->bounded(26));
    return senha;
}

} // namespace

class TstConexaoLogin : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<BancoTeste> m_banco;
    QSqlDatabase m_principal;
    QString m_bloqueado, m_expirado, m_senhaPapeis;

    // Counts sessions as the server sees them, so a connection that the client object merely
    // forgot would still show. The filter on the current database leaves out the same role's
    // sessions elsewhere in the cluster.
    int sessoesDe(const QString &papel) const
    {
        return m_banco->valor(QStringLiteral("select count(*) from pg_stat_activity where usename = '%1'"
                                             " and datname = current_database()").arg(papel)).toInt();
    }

private slots:
    void initTestCase()
    {
        m_banco = std::make_unique<BancoTeste>();
        m_principal = m_banco->conectaOperador();
        // Roles belong to the whole PostgreSQL cluster, not to one database; the process id keeps
        // test programs that run at the same time from using the same names.
        const QString sufixo = QString::number(QCoreApplication::applicationPid());
        m_bloqueado = QStringLiteral("bloqueado_") + sufixo;
        m_expirado = QStringLiteral("expirado_") + sufixo;
        m_senhaPapeis = senhaAleatoria();
        // Both roles get a password that the test knows, so their rows are refused for nologin or
        // the past expiry date and not for a wrong password.
        BancoTeste::executaSuperusuario(QStringLiteral("create role %1 nologin password '%3';"
                                                       "create role %2 login password '%3' valid until '2000-01-01'")
                                            .arg(m_bloqueado, m_expirado, m_senhaPapeis));
    }

    void cleanupTestCase()
    {
        // Lets go of the test's handle before the connection is closed: Qt warns when a connection
        // is removed while a QSqlDatabase copy is still held.
        m_principal = QSqlDatabase();
        BancoTeste::fecha(QStringLiteral("host"));
        BancoTeste::executaSuperusuario(QStringLiteral("drop role if exists %1; drop role if exists %2")
                                            .arg(m_bloqueado, m_expirado));
        m_banco.reset();
    }

    void credenciais_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<bool>("valida");
        QTest::addColumn<QString>("papel");
        const QString sup = BancoTeste::supervisor(), senha = BancoTeste::senhaSupervisor();
        QTest::newRow("senha certa") << sup << senha << true << sup;
        // Spaces around the name and upper case must not matter, and usuario() must report the
        // role as the server knows it.
        QTest::newRow("usuário em maiúsculas") << QStringLiteral(" %1 ").arg(sup.toUpper()) << senha << true << sup;
        QTest::newRow("senha errada") << sup << senha + u'x' << false << QString();
        QTest::newRow("usuário desconhecido") << QStringLiteral("ninguem_aqui") << senha << false << QString();
        QTest::newRow("senha vazia") << sup << QString() << false << QString();
        QTest::newRow("usuário vazio") << QString() << senha << false << QString();
        QTest::newRow("papel sem login") << m_bloqueado << m_senhaPapeis << false << QString();
        QTest::newRow("papel expirado") << m_expirado << m_senhaPapeis << false << QString();
        // The test cluster trusts its superuser on the socket: no password was asked for.
        QTest::newRow("entrada sem senha") << QStringLiteral("postgres") << QStringLiteral("qualquer") << false
                                           << QString();
        // The main connection already runs under this role, which is why the session counts below
        // are one higher for it.
        QTest::newRow("operador") << BancoTeste::operador() << BancoTeste::senhaOperador() << true
                                  << BancoTeste::operador();
    }

    // Valid exactly when a second connection to the same database opens with the credentials.
    void credenciais()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(bool, valida);
        QFETCH(QString, papel);
        // Declared outside the block so that the name is still at hand once the login object is
        // destroyed.
        QString nome;
        {
            TConexaoLogin login;
            nome = login.nomeConexao();
            QCOMPARE(login.conecta(m_principal, usuario, senha), valida);
            QCOMPARE(login.conectado(), valida);
            QCOMPARE(login.usuario(), papel);
            if (valida) {
                // The false asks for the connection without opening it; otherwise the lookup
                // itself could open a closed one and hide the failure. This copy ends with the if
                // block, before login removes the connection.
                const QSqlDatabase segunda = QSqlDatabase::database(nome, false);
                QCOMPARE(segunda.databaseName(), m_banco->nome());
                QCOMPARE(segunda.hostName(), m_principal.hostName());
                QCOMPARE(segunda.port(), m_principal.port());
                // Qt keeps no copy of the password.
                QVERIFY(segunda.password().isEmpty());
                QVERIFY(!segunda.connectOptions().contains(senha));
                // The operator has two sessions, the main one and the login's; another role has
                // just the login's.
                QCOMPARE(sessoesDe(papel), papel == BancoTeste::operador() ? 2 : 1);
            }
        }
        // Gone with the object (the server ends the session a moment after the client left).
        QVERIFY(!QSqlDatabase::contains(nome));
        if (valida)
            QTRY_COMPARE(sessoesDe(papel), papel == BancoTeste::operador() ? 1 : 0);
    }

    // Options of the main connection that name a user or password are not carried over.
    void opcoesComCredenciais()
    {
        // This connection is never opened by the test; it serves as a carrier of settings for
        // conecta.
        QSqlDatabase falso = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("falso"));
        falso.setHostName(m_principal.hostName());
        falso.setPort(m_principal.port());
        falso.setDatabaseName(m_principal.databaseName());
        // These are the supervisor's right credentials. If they reached the second connection, the
        // attempts below with a wrong name or password could succeed.
        falso.setConnectOptions(QStringLiteral("user=%1;password=%2;application_name=teste")
                                    .arg(BancoTeste::supervisor(), BancoTeste::senhaSupervisor()));
        {
            TConexaoLogin login;
            QVERIFY(!login.conecta(falso, QStringLiteral("ninguem_aqui"), QStringLiteral("errada")));
            QVERIFY(!login.conecta(falso, BancoTeste::supervisor(), QStringLiteral("errada")));
            QVERIFY(login.conecta(falso, BancoTeste::supervisor(), BancoTeste::senhaSupervisor()));
            // A new attempt first drops the connection it had.
            QVERIFY(!login.conecta(falso, BancoTeste::supervisor(), QStringLiteral("errada")));
            // login is still alive here, so a count of zero shows that the failed attempt closed
            // the earlier session, not the destructor.
            QTRY_COMPARE(sessoesDe(BancoTeste::supervisor()), 0);
        }
        // The handle is emptied first, since removeDatabase expects no copy of the connection in
        // use.
        falso = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("falso"));
    }
};

// Defines main(). The moc include after it is needed because the Q_OBJECT class is declared in a
// .cpp.
QTEST_MAIN(TstConexaoLogin)
#include "tst_conexaologin.moc"
