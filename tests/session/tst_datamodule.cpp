// The data module connecting by itself (role enabled with the password of the settings file,
// session formats, company) and the toolkit's translation file.
#include "bancoteste.h"

#include "session/datamodule.h"
#include "session/erros.h"
#include "session/rotinas.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTest>

// The connection tests pass the text built by parametros to setParams, call conecta, and then
// check either the resulting session or the ErroBanco thrown. One test database serves the whole
// run, while each module is a local variable, so its scope closes before the next test needs the
// same connection name, Data_Base. The translation test needs no connection: it writes the file
// beside the program and looks at what building and destroying a module changes.
class TstDataModule : public QObject {
    Q_OBJECT
    BancoTeste *banco = nullptr;

    // A null empresa leaves the DEFAULT COMPANY line out, which the "missing" row depends on; an
    // empty but non-null one would write the key with no value.
    QString parametros(const QString &senha, const QString &empresa) const
    {
        QString texto = QStringLiteral("HOST NAME=%1\nPORT=%2\nDATABASE NAME=%3\nUSER NAME=%4\nPASSWORD=%5")
                            .arg(BancoTeste::socket())
                            .arg(BancoTeste::porta())
                            .arg(banco->nome(), BancoTeste::operador(), senha);
        if (!empresa.isNull())
            texto += QStringLiteral("\nDEFAULT COMPANY=") + empresa;
        return texto;
    }

private slots:
    void initTestCase() { banco = new BancoTeste; }
    void cleanupTestCase() { delete banco; }

    void conectaSozinho_data()
    {
        QTest::addColumn<QString>("empresa");
        QTest::addColumn<int>("esperada");
        QTest::newRow("company 2") << "2" << 2;
        // With no key, or a value that is no number, the session falls back to company 1.
        QTest::newRow("missing") << QString() << 1;
        QTest::newRow("not a number") << "abc" << 1;
    }
    void conectaSozinho()
    {
        QFETCH(QString, empresa);
        QFETCH(int, esperada);
        TDataModule_Library modulo;
        modulo.setParams(parametros(BancoTeste::senhaOperador(), empresa));
        modulo.conecta();
        QCOMPARE(EmpresaAtual(), esperada);
        QCOMPARE(UsuarioBanco(), BancoTeste::operador());
        QSqlQuery q(modulo.Database1);
        // current_user must be the role, although UsuarioBanco above still gives the login.
        QVERIFY(q.exec("select current_user, current_setting('datestyle')") && q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("varno_user"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("ISO, DMY"));
        QCOMPARE(TDataModule_Library::banco(QStringLiteral("DATA_BASE")).connectionName(),
                 QStringLiteral("Data_Base"));
    }

    void senhaDoPapelErrada()
    {
        const QByteArray original = qgetenv("DESOSSA_SETTINGS");
        QTemporaryFile outra;
        outra.open();
        outra.write("[banco]\nsenha_papel=ERRADA\n");
        // Only the file's name is handed over, so the buffered text must reach the disk before
        // conecta runs.
        outra.flush();
        qputenv("DESOSSA_SETTINGS", outra.fileName().toLocal8Bit());
        TDataModule_Library modulo;
        modulo.setParams(parametros(BancoTeste::senhaOperador(), "1"));
        QVERIFY_THROWS_EXCEPTION(ErroBanco, modulo.conecta());
        qputenv("DESOSSA_SETTINGS", original);
    }

    void senhaDoLoginErrada()
    {
        TDataModule_Library modulo;
        modulo.setParams(parametros(QStringLiteral("errada"), "1"));
        try {
            modulo.conecta();
            QFAIL("no error raised");
        } catch (const ErroBanco &e) {
            QVERIFY(e.mensagem().contains(QStringLiteral("password authentication failed")));
            // The server's reason comes through, but the password that was tried must not.
            QVERIFY(!e.mensagem().contains(QStringLiteral("errada")));
        }
        // A failed attempt leaves neither an open member nor a registered connection name behind.
        QVERIFY(!modulo.Database1.isValid());
        QVERIFY(!QSqlDatabase::contains(QStringLiteral("Data_Base")));
    }

    // The toolkit's own texts follow the translation file next to the program.
    void arquivoDeTraducaoDoToolkit()
    {
        const QString arquivo = QDir(QCoreApplication::applicationDirPath()).filePath("traducaodevexpress.ini");
        // A file left by an earlier run would make the first module active.
        QFile::remove(arquivo);
        {
            TDataModule_Library semArquivo;
            QVERIFY(!semArquivo.cxLocalizer->Active());
        }
        QFile f(arquivo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Portuguese]\nQPlatformTheme/Cancel=Cancelar\nQPlatformTheme/&Yes=&Sim\n"
                "[English]\nQPlatformTheme/Cancel=Cancel\n");
        f.close();
        {
            TDataModule_Library modulo;
            QVERIFY(modulo.cxLocalizer->Active());
            QCOMPARE(modulo.cxLocalizer->languageIndex(), 1);
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancelar"));
            QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sim"));
        }
        // With the module gone its translations go too, and translate gives the source text again.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
        QFile::remove(arquivo);
    }
};

QTEST_MAIN(TstDataModule)
#include "tst_datamodule.moc"
