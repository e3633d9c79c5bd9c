/*
 * Clones a PostgreSQL database from a template, hands out named connections to it under several
 * logins, and drops it at the end. Connections are made by abre and removed by fecha, and a name
 * used again replaces the earlier connection. Statements checked by exige throw on failure, while
 * a missing environment variable or a cluster out of reach during construction aborts the program.
 * The constructor also points DESOSSA_SETTINGS at a temporary file that lives as long as the
 * object.
 */
#include "bancoteste.h"

#include <QCoreApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <stdexcept>

namespace {

QString ambiente(const char *nome)
{
    const QString valor = qEnvironmentVariable(nome);
    if (valor.isEmpty())
        qFatal("%s is not set: run the tests through scripts/test.sh", nome);
    return valor;
}

// Takes the outcome of an exec or prepare on q; a failure becomes an exception carrying the
// driver's error and the statement.
void exige(QSqlQuery &q, bool ok)
{
    if (!ok)
        throw std::runtime_error(q.lastError().text().toStdString() + " in: " + q.lastQuery().toStdString());
}

// Returns the connection whether or not it opened: the caller looks at isOpen or lastError.
// Closing an earlier connection of the same name leaves any handle still held to it unusable.
QSqlDatabase abre(const QString &conexao, const QString &banco, const QString &usuario, const QString &senha)
{
    if (QSqlDatabase::contains(conexao))
        BancoTeste::fecha(conexao);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), conexao);
    db.setHostName(BancoTeste::socket());
    db.setPort(BancoTeste::porta());
    db.setDatabaseName(banco);
    db.setUserName(usuario);
    db.setPassword(senha);
    db.open();
    return db;
}

// Tells apart the databases of several objects made in one process.
int g_contador = 0;

} // namespace

QString BancoTeste::socket() { return ambiente("DESOSSA_TEST_SOCKET"); }
int BancoTeste::porta() { return ambiente("DESOSSA_TEST_PORT").toInt(); }
QString BancoTeste::operador() { return ambiente("DESOSSA_TEST_OPERATOR"); }
QString BancoTeste::senhaOperador() { return ambiente("DESOSSA_TEST_OPERATOR_PASSWORD"); }
QString BancoTeste::supervisor() { return ambiente("DESOSSA_TEST_SUPERVISOR"); }
QString BancoTeste::senhaSupervisor() { return ambiente("DESOSSA_TEST_SUPERVISOR_PASSWORD"); }
QString BancoTeste::senhaPapel() { return ambiente("DESOSSA_TEST_ROLE_PASSWORD"); }

BancoTeste::BancoTeste()
{
    // Process id and counter keep names distinct: application "tst_Peso" with pid 4711 gives
    // t_tstpeso_4711_1, then t_tstpeso_4711_2.
    m_nome = QStringLiteral("t_%1_%2_%3")
                 .arg(QCoreApplication::applicationName().toLower().remove(QRegularExpression(QStringLiteral("[^a-z0-9]"))))
                 .arg(QCoreApplication::applicationPid())
                 .arg(++g_contador);
    {
        // The braces end the query and the handle before fecha, because removeDatabase expects
        // nothing to be using the connection any more.
        QSqlDatabase admin = abre(QStringLiteral("bancoteste_admin"), QStringLiteral("postgres"),
                                  QStringLiteral("postgres"), {});
        if (!admin.isOpen())
            qFatal("cannot reach the test cluster: %s", qPrintable(admin.lastError().text()));
        QSqlQuery q(admin);
        // PostgreSQL refuses to copy a template while another session is connected to it, so
        // nothing may stay connected to the template.
        exige(q, q.exec(QStringLiteral("create database \"%1\" template %2 strategy file_copy owner varno_owner")
                            .arg(m_nome, ambiente("DESOSSA_TEST_TEMPLATE"))));
    }
    fecha(QStringLiteral("bancoteste_admin"));

    // The module reads the role password from its settings file.
    m_configuracao = std::make_unique<QTemporaryFile>();
    m_configuracao->open();
    // The test scales are silent between the frames a test sends: no silence counts as a lost
    // scale unless a test asks for it.
    m_configuracao->write(QStringLiteral("[banco]\nsenha_papel=%1\n[balanca]\ntempo_silencio_ms=0\n")
                              .arg(senhaPapel())
                              .toUtf8());
    // The file stays open, so without the flush a reader opening it by name could find it still
    // empty.
    m_configuracao->flush();
    qputenv("DESOSSA_SETTINGS", m_configuracao->fileName().toLocal8Bit());
}

BancoTeste::~BancoTeste()
{
    // The false argument looks a connection up without opening it. Only connections to this
    // object's database are closed.
    for (const QString &conexao : QSqlDatabase::connectionNames())
        if (QSqlDatabase::database(conexao, false).databaseName() == m_nome)
            fecha(conexao);
    QSqlDatabase admin = abre(QStringLiteral("bancoteste_admin"), QStringLiteral("postgres"),
                              QStringLiteral("postgres"), {});
    QSqlQuery q(admin);
    // "with (force)" ends sessions still connected, which would otherwise block the drop. An error
    // is not thrown, as this is a destructor.
    q.exec(QStringLiteral("drop database if exists \"%1\" with (force)").arg(m_nome));
    // Query first, then handle: both let go of the connection before fecha removes it, as the
    // inner braces do elsewhere.
    q = QSqlQuery();
    admin = QSqlDatabase();
    fecha(QStringLiteral("bancoteste_admin"));
}

void BancoTeste::fecha(const QString &conexao)
{
    {
        // Passing false keeps a closed connection from being reopened just to be closed. The copy
        // must be gone before removeDatabase runs.
        QSqlDatabase db = QSqlDatabase::database(conexao, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(conexao);
}

QSqlDatabase BancoTeste::conecta(const QString &conexao, const QString &usuario, const QString &senha) const
{
    QSqlDatabase db = abre(conexao, m_nome, usuario, senha);
    if (!db.isOpen())
        throw std::runtime_error("cannot connect as " + usuario.toStdString() + ": "
                                 + db.lastError().text().toStdString());
    return db;
}

// Only tests the login: the connection is removed again even when it opened. The error text is
// read before the handle is released.
bool BancoTeste::tentaConectar(const QString &conexao, const QString &usuario, const QString &senha,
                               QString *erro) const
{
    QSqlDatabase db = abre(conexao, m_nome, usuario, senha);
    const bool aberta = db.isOpen();
    if (erro)
        *erro = db.lastError().text();
    db = QSqlDatabase();
    fecha(conexao);
    return aberta;
}

QSqlDatabase BancoTeste::conectaOperador(const QString &conexao, int empresa) const
{
    QSqlDatabase db = conecta(conexao, operador(), senhaOperador());
    QSqlQuery q(db);
    // The role is enabled and set within one transaction. If a step throws, the connection is left
    // with that transaction open.
    exige(q, q.exec(QStringLiteral("begin")));
    exige(q, q.prepare(QStringLiteral("select varno.habilita_papel('varno_user', ?)")));
    q.bindValue(0, senhaPapel());
    exige(q, q.exec());
    // Without "local", the role outlasts the commit and holds for the session; a rollback would
    // undo it.
    exige(q, q.exec(QStringLiteral("set role varno_user")));
    exige(q, q.exec(QStringLiteral("commit")));
    exige(q, q.exec(QStringLiteral("select varno.set_nls_parameters()")));
    exige(q, q.prepare(QStringLiteral("select varno.pkg_varno__set_empresa(?)")));
    q.bindValue(0, empresa);
    exige(q, q.exec());
    return db;
}

// Each pair becomes one row numbered from 1: (A, x), (B, y) are stored as *BDE*A, x, 1 and *BDE*B,
// y, 2.
void BancoTeste::gravaParametrosSessao(QSqlDatabase &banco, const QList<QPair<QString, QString>> &parametros)
{
    QSqlQuery q(banco);
    int ordem = 0;
    for (const auto &[nome, valor] : parametros) {
        exige(q, q.prepare(QStringLiteral("insert into varno.varno_session (name, c_value, n_value) values (?, ?, ?)")));
        q.bindValue(0, QStringLiteral("*BDE*") + nome);
        q.bindValue(1, valor);
        q.bindValue(2, ++ordem);
        exige(q, q.exec());
    }
}

// The connection is kept under a name holding the database's own and reused by later calls, so
// session settings made through executa carry over to the next statement.
QSqlDatabase BancoTeste::dono() const
{
    const QString conexao = QStringLiteral("bancoteste_dono_") + m_nome;
    if (QSqlDatabase::contains(conexao)) {
        QSqlDatabase db = QSqlDatabase::database(conexao);
        if (db.isOpen())
            return db;
    }
    QSqlDatabase db = abre(conexao, m_nome, QStringLiteral("postgres"), {});
    QSqlQuery q(db);
    // The login is postgres, so objects created from here on belong to varno_owner only because of
    // this role. A connection that did not open also shows up here, as a failed statement.
    exige(q, q.exec(QStringLiteral("set role varno_owner")));
    // Day comes first on input: 03/04/2024 is read as 3 April. Output stays in ISO form.
    exige(q, q.exec(QStringLiteral("set datestyle = 'ISO, DMY'")));
    return db;
}

void BancoTeste::executaSuperusuario(const QString &sql)
{
    {
        QSqlDatabase admin = abre(QStringLiteral("bancoteste_superusuario"), QStringLiteral("postgres"),
                                  QStringLiteral("postgres"), {});
        if (!admin.isOpen())
            throw std::runtime_error("cannot reach the test cluster: " + admin.lastError().text().toStdString());
        QSqlQuery q(admin);
        exige(q, q.exec(sql));
    }
    // Skipped when a statement throws; the next abre under this name then removes the connection
    // left behind.
    fecha(QStringLiteral("bancoteste_superusuario"));
}

QVariant BancoTeste::valorSuperusuario(const QString &sql, const QString &banco)
{
    // Declared outside the block so that it outlives the connection; it stays invalid when the
    // statement returns no row.
    QVariant valor;
    {
        QSqlDatabase admin = abre(QStringLiteral("bancoteste_superusuario"), banco, QStringLiteral("postgres"), {});
        if (!admin.isOpen())
            throw std::runtime_error("cannot reach the test cluster: " + admin.lastError().text().toStdString());
        QSqlQuery q(admin);
        exige(q, q.exec(sql));
        if (q.next())
            valor = q.value(0);
    }
    fecha(QStringLiteral("bancoteste_superusuario"));
    return valor;
}

void BancoTeste::executa(const QString &sql) const
{
    QSqlQuery q(dono());
    exige(q, q.exec(sql));
}

QVariant BancoTeste::valor(const QString &sql) const
{
    QSqlQuery q(dono());
    // Must precede the exec. Numeric columns then arrive as text with their exact digits instead
    // of being rounded to a double.
    q.setNumericalPrecisionPolicy(QSql::HighPrecision);
    exige(q, q.exec(sql));
    // No row gives an invalid QVariant, whereas a row holding SQL null gives a valid but null one.
    return q.next() ? q.value(0) : QVariant();
}
