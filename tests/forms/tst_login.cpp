// The supervisor login dialogs against the real database: every attempt opens a second
// connection with the typed credentials.
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"

#include "forms/tf_loginliberacaopesagemdesossa.h"
#include "forms/tf_verificasenha.h"
#include "session/datamodule.h"
#include "session/erros.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QToolButton>

namespace {

// Builds a password of 16 letters: bounded(26) yields 0 to 25, so each letter falls between a and
// z. Lower case matters because the dialog hands over what is typed in lower case, and the absence
// of quotes lets the value go straight into the SQL text that creates the roles.
QString senhaAleatoria()
{
    QString senha;
    for (int i = 0; i < 16; ++i)
        senha += QChar(u'a' + QRandomGenerator::global()->bounded(26));
    return senha;
}

// Everything the program logs while a test runs, to prove that no password is among it.
QStringList g_log;
// Has the signature Qt demands of a message handler. It keeps the text alone and passes nothing
// on, so while it is installed the messages collect in g_log instead of being printed.
void gravaLog(QtMsgType, const QMessageLogContext &, const QString &texto)
{
    g_log << texto;
}

} // namespace

// Qt Test runs initTestCase once, then init, the test and cleanup for each test or data row, and
// cleanupTestCase at the end. The tests share one database, one module and one adopted operator
// connection, so a test that changes a right or the language has to put it back.
class TstLogin : public QObject {
    Q_OBJECT

private:
    // Declared before the module, so that it is destroyed after it.
    std::unique_ptr<BancoTeste> m_banco;
    std::unique_ptr<TDataModule_Library> m_modulo;
    // The names of the two roles that cannot log in and the one password they share.
    QString m_bloqueado, m_expirado, m_senhaPapeis;
    QStringList m_erros;
    QtMessageHandler m_handlerAnterior = nullptr;

    // Looks the role up in the server's catalogue by exact name, so the caller passes the name in
    // the case in which it is stored.
    int idDe(const QString &papel) const
    {
        return m_banco->valor(QStringLiteral("select oid::integer from pg_roles where rolname = '%1'").arg(papel)).toInt();
    }
    // Counts the role's sessions as the server sees them, in this database only; sessions the same
    // role holds in other databases don't disturb the count.
    int sessoesDe(const QString &papel) const
    {
        return m_banco->valor(QStringLiteral("select count(*) from pg_stat_activity where usename = '%1'"
                                             " and datname = current_database()").arg(papel)).toInt();
    }

private slots:
    void initTestCase()
    {
        m_banco = std::make_unique<BancoTeste>();
        m_modulo = std::make_unique<TDataModule_Library>();
        m_modulo->adotaConexao(m_banco->conectaOperador());
        // Errors that reach the application's handler are collected here, so a test can check both
        // that one came and that none did.
        instalaManipuladorErro([this](const std::exception &e) { m_erros << mensagemDe(e); });
        // Roles belong to the whole server, not to one database. The process id keeps two
        // simultaneous runs from creating the same names.
        const QString sufixo = QString::number(QCoreApplication::applicationPid());
        m_bloqueado = QStringLiteral("bloqueado_") + sufixo;
        m_expirado = QStringLiteral("expirado_") + sufixo;
        m_senhaPapeis = senhaAleatoria();
        // Both roles have a known password, so a refused login comes from the role itself: the
        // first has no login right, the second has a validity that ended in 2000.
        BancoTeste::executaSuperusuario(QStringLiteral("create role %1 nologin password '%3';"
                                                       "create role %2 login password '%3' valid until '2000-01-01'")
                                            .arg(m_bloqueado, m_expirado, m_senhaPapeis));
        // The dialogs hand the password over in lower case: the plant's passwords are.
        QCOMPARE(BancoTeste::senhaSupervisor(), BancoTeste::senhaSupervisor().toLower());
    }

    void init()
    {
        // Both lists start empty for each data row, so what a check finds in them belongs to that
        // row.
        m_erros.clear();
        g_log.clear();
        m_handlerAnterior = qInstallMessageHandler(gravaLog);
    }

    void cleanup()
    {
        // Restored before the checks, because a failing QVERIFY2 leaves the function at once and
        // would skip anything after it.
        qInstallMessageHandler(m_handlerAnterior);
        for (const QString &linha : std::as_const(g_log)) {
            QVERIFY2(!linha.contains(BancoTeste::senhaSupervisor()), "a password reached the log");
            QVERIFY2(!linha.contains(m_senhaPapeis), "a password reached the log");
        }
    }

    void cleanupTestCase()
    {
        // The handler captures this object, so it is removed before the objects are taken down.
        // The module then goes before the connection is closed, and the database goes last.
        instalaManipuladorErro({});
        m_modulo.reset();
        BancoTeste::fecha(QStringLiteral("host"));
        BancoTeste::executaSuperusuario(QStringLiteral("drop role if exists %1; drop role if exists %2")
                                            .arg(m_bloqueado, m_expirado));
        m_banco.reset();
    }

    // The third column says whether the connection is expected to succeed. The dialog closes with
    // Ok in both cases, so the result code can't tell them apart.
    void liberacao_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<bool>("conectou");
        const QString sup = BancoTeste::supervisor(), senha = BancoTeste::senhaSupervisor();
        QTest::newRow("senha certa") << sup << senha << true;
        // Works because the field turns the typed text into lower case before it is used as the
        // password.
        QTest::newRow("senha digitada em maiúsculas") << sup << senha.toUpper() << true;
        // The login succeeds in capitals too, and Username must then keep the capitals as typed.
        QTest::newRow("usuário em maiúsculas") << sup.toUpper() << senha << true;
        QTest::newRow("senha errada") << sup << senha + QStringLiteral("x") << false;
        QTest::newRow("usuário desconhecido") << QStringLiteral("ninguem_aqui") << senha << false;
        QTest::newRow("senha vazia") << sup << QString() << false;
        // Here and in the next row the password is the right one; only the state of the role
        // stands in the way.
        QTest::newRow("papel sem login") << m_bloqueado << m_senhaPapeis << false;
        QTest::newRow("papel expirado") << m_expirado << m_senhaPapeis << false;
    }

    // Enter in the password field tries the login; the dialog closes either way. On success
    // Username is the typed name and UserCode the role's id; on failure both keep their
    // initial values and nothing is said.
    void liberacao()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(bool, conectou);
        ApresentadorGravador gravador;
        QString conexao, usuarioInicial, digitada;
        // A value outside the expected results, so a callback that didn't run makes the comparison
        // with Ok fail.
        int resultado = -1;
        {
            // The inner block destroys the dialog at its end, which lets the checks after it look
            // at what remains of the connection.
            TF_LoginLiberacaoPesagemDesossa d;
            QCOMPARE(d.windowTitle(), QStringLiteral("Login para Liberação"));
            conexao = d.Database_Login.nomeConexao();
            // The callback plays the user while Executa runs. A failing check inside it returns
            // from the callback alone, so most values are copied out and compared afterwards.
            gravador.aoApresentar = [&](QDialog &) {
                usuarioInicial = d.Edit1->text();
                QCOMPARE(d.focusWidget(), d.Edit2);
                // The field already holds the operator's name; setText replaces it, where typed
                // keys would be added to it.
                d.Edit1->setText(usuario);
                QTest::keyClicks(d.Edit2, senha);
                digitada = d.Edit2->text();
                QTest::keyClick(d.Edit2, Qt::Key_Return);
                // Read right after Enter, to show that the key itself has ended the dialog.
                resultado = d.result();
            };
            d.Executa();
            QCOMPARE(usuarioInicial, BancoTeste::operador());
            QCOMPARE(digitada, senha.toLower());
            // Ok is expected for refused logins too, so a caller must look at Conected to know
            // whether the release was granted.
            QCOMPARE(resultado, ResultadoModal::Ok);
            QCOMPARE(d.Conected, conectou);
            QCOMPARE(d.Username, conectou ? usuario : QString());
            // The id is looked up by the stored name, so the row with the name in capitals must
            // yield the same id.
            QCOMPARE(d.UserCode, conectou ? idDe(BancoTeste::supervisor()) : 0);
            QCOMPARE(d.Database_Login.conectado(), conectou);
            // A single entry means that only the login dialog was presented, with no message after
            // a refusal.
            QCOMPARE(gravador.registros.size(), 1);
            QVERIFY(m_erros.isEmpty());
        }
        // The second connection goes with the dialog.
        QVERIFY(!QSqlDatabase::contains(conexao));
        // The server may end a session shortly after the client disconnects, so the count is
        // polled until it reaches zero.
        QTRY_COMPARE(sessoesDe(BancoTeste::supervisor()), 0);
    }

    // Esc and "&Cancela" cancel; "&OK" tries the login like Enter.
    void liberacaoBotoes()
    {
        ApresentadorGravador gravador;
        TF_LoginLiberacaoPesagemDesossa esc;
        gravador.aoApresentar = [&](QDialog &) {
            // The credentials are complete and valid, so the absence of a connection shows that
            // Esc didn't try them.
            QTest::keyClicks(esc.Edit2, BancoTeste::senhaSupervisor());
            esc.Edit1->setText(BancoTeste::supervisor());
            esc.Edit2->setFocus();
            QTest::keyClick(esc.Edit2, Qt::Key_Escape);
        };
        QCOMPARE(esc.Executa(), ResultadoModal::Cancel);
        QVERIFY(!esc.Conected);
        QVERIFY(!esc.Database_Login.conectado());

        TF_LoginLiberacaoPesagemDesossa cancela;
        gravador.aoApresentar = [&](QDialog &) { cancela.SpeedButton1->click(); };
        QCOMPARE(cancela.Executa(), ResultadoModal::Cancel);
        QVERIFY(!cancela.Conected);

        TF_LoginLiberacaoPesagemDesossa ok;
        gravador.aoApresentar = [&](QDialog &) {
            ok.Edit1->setText(BancoTeste::supervisor());
            ok.Edit2->setText(BancoTeste::senhaSupervisor());
            ok.SpeedButton2->click();
        };
        QCOMPARE(ok.Executa(), ResultadoModal::Ok);
        QVERIFY(ok.Conected);
        QCOMPARE(ok.Username, BancoTeste::supervisor());
    }

    // A failed look-up of the user's id reaches the error handler and releases nothing.
    void liberacaoSemAllUsers()
    {
        // The login itself still works; what fails is the query on all_users that follows it.
        m_banco->executa(QStringLiteral("revoke select on public.all_users from public"));
        ApresentadorGravador gravador;
        TF_LoginLiberacaoPesagemDesossa d;
        gravador.aoApresentar = [&](QDialog &) {
            d.Edit1->setText(BancoTeste::supervisor());
            d.Edit2->setText(BancoTeste::senhaSupervisor());
            d.SpeedButton2->click();
        };
        d.Executa();
        // Given back before the first check, since a failing check would leave the function and
        // take the right away from the tests that follow.
        m_banco->executa(QStringLiteral("grant select on public.all_users to public"));
        QCOMPARE(m_erros.size(), 1);
        QVERIFY2(m_erros.first().contains(QStringLiteral("all_users")), qPrintable(m_erros.first()));
        QVERIFY(!d.Conected);
        QVERIFY(d.Username.isEmpty());
        QCOMPARE(d.UserCode, 0);
    }

    // TF_VerificaSenha: the user in capitals, Enter from the user to the password, a wrong
    // password says so and keeps the dialog open, Esc in the fields tries the login.
    void verificaSenha()
    {
        ApresentadorGravador gravador;
        TF_VerificaSenha d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Login"));
        QVERIFY(!d.encerra_item);
        QString inicial, digitado;
        QStringList depoisDoErro;
        // The callback also runs for the error message the wrong password brings up. Without this
        // comparison the steps would start again inside that message.
        gravador.aoApresentar = [&](QDialog &dialogo) {
            if (&dialogo != &d)
                return;
            inicial = d.Usuario->text();
            QCOMPARE(d.focusWidget(), d.Senha);
            d.Usuario->clear();
            d.Usuario->setFocus();
            QTest::keyClicks(d.Usuario, BancoTeste::supervisor());
            digitado = d.Usuario->text();
            QTest::keyClick(d.Usuario, Qt::Key_Return);
            QCOMPARE(d.focusWidget(), d.Senha);
            QTest::keyClicks(d.Senha, QStringLiteral("errada"));
            QTest::keyClick(d.Senha, Qt::Key_Return);
            depoisDoErro = gravador.textos();
            // Nenhum means the dialog has no result yet and is still open for another try.
            QCOMPARE(d.result(), ResultadoModal::Nenhum);
            QVERIFY(!d.Conectou);
            QCOMPARE(d.focusWidget(), d.Senha);
            d.Senha->clear();
            // Typed in capitals and still accepted, so this dialog too lowers the password's case.
            QTest::keyClicks(d.Senha, BancoTeste::senhaSupervisor().toUpper());
            QTest::keyClick(d.Senha, Qt::Key_Escape);
        };
        QCOMPARE(d.Executa(), ResultadoModal::Ok);
        QCOMPARE(inicial, BancoTeste::operador().toUpper());
        QCOMPARE(digitado, BancoTeste::supervisor().toUpper());
        // The first recorded text belongs to the login dialog itself; mid(1) leaves the messages
        // shown after it.
        QCOMPARE(depoisDoErro.mid(1), QStringList{QStringLiteral("Senha e usuário não combinam !")});
        QCOMPARE(gravador.registros.at(1).objeto, QStringLiteral("Erro"));
        QVERIFY(d.Conectou);
        QCOMPARE(d.Usuario->text(), BancoTeste::supervisor().toUpper());
        QVERIFY(d.Database_Login.conectado());
        QVERIFY(m_erros.isEmpty());
    }

    // The texts follow the module's language.
    void traducao()
    {
        // Both dialogs exist before the language changes, so the test covers texts that are
        // already on the screen objects.
        TF_VerificaSenha verifica;
        TF_LoginLiberacaoPesagemDesossa liberacao;
        m_modulo->siLangDispatcher_Main->setActiveLanguage(3);
        QTRY_COMPARE(verifica.Label3->text(), QStringLiteral("Password"));
        QCOMPARE(liberacao.windowTitle(), QStringLiteral("Login for release"));
        // Back to Portuguese, because other tests compare Portuguese texts.
        m_modulo->siLangDispatcher_Main->setActiveLanguage(1);
        QTRY_COMPARE(verifica.Label3->text(), QStringLiteral("Senha"));
        QCOMPARE(liberacao.Label1->text(), QStringLiteral("Digite o nome e a Senha do Usuário"));
    }

    // Esc in the user field tries the login too; "&Cancela" closes with Conectou false.
    void verificaSenhaEscECancela()
    {
        ApresentadorGravador gravador;
        TF_VerificaSenha esc;
        gravador.aoApresentar = [&](QDialog &dialogo) {
            if (&dialogo != &esc)
                return;
            // Only the password is filled in: the user field starts with the operator's name, so
            // the operator's password completes the pair.
            esc.Senha->setText(BancoTeste::senhaOperador());
            esc.Usuario->setFocus();
            QTest::keyClick(esc.Usuario, Qt::Key_Escape);
        };
        QCOMPARE(esc.Executa(), ResultadoModal::Ok);
        QVERIFY(esc.Conectou);

        TF_VerificaSenha cancela;
        gravador.aoApresentar = [&](QDialog &dialogo) {
            if (&dialogo == &cancela)
                cancela.SpeedButton1->click();
        };
        QCOMPARE(cancela.Executa(), ResultadoModal::Cancel);
        QVERIFY(!cancela.Conectou);
        // Two entries for two dialogs: neither Esc nor the cancel button brought up a message.
        QCOMPARE(gravador.registros.size(), 2);
    }
};

// Supplies main with the application object; the .moc file is included because the Q_OBJECT class
// is declared in this source file.
QTEST_MAIN(TstLogin)
#include "tst_login.moc"
