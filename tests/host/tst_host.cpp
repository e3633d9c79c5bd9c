// desossa-host started as a program: a clear error (never a crash) for bad settings, a
// rendered first window for a headless check, and a scripted reading of labels whose exit
// status says whether it went through.
#include "bancoteste.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs the host executable as a separate process and judges it by its exit code, its error output
// and whether it crashed. Each test writes a settings file where it needs one, starts the program
// with a controlled environment and reads the result; database and temporary folder are shared by
// all tests. The order of the slots matters: the screenshot test expects session rows that the
// failing runs before it left in the database.
class TstHost : public QObject {
    Q_OBJECT
    BancoTeste *banco = nullptr;
    QTemporaryDir pasta;

    QString configuracao(const QString &senha, const QString &senhaPapel, int porta)
    {
        // The data row names the file: "wrong password" gives host-wrong_password.ini. Outside
        // data rows the tag is empty, so those tests share host-.ini and each overwrites it.
        const QString arquivo = pasta.filePath(QStringLiteral("host-%1.ini").arg(QTest::currentDataTag()).replace(u' ', u'_'));
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        // The last arg() fills %3 to %6 in a single pass, so a password that contains something
        // like %5 is written unchanged.
        f.write(QStringLiteral("[banco]\nhost=%1\nporta=%2\nnome=%3\nusuario=%4\nsenha=%5\nsenha_papel=%6\n")
                    .arg(BancoTeste::socket())
                    .arg(porta)
                    .arg(banco->nome(), BancoTeste::operador(), senha, senhaPapel)
                    .toUtf8());
        return arquivo;
    }

    // The exit code means nothing after a crash, so the crash is carried separately and checked on
    // its own.
    struct Resultado {
        int codigo;
        QString erro;
        bool caiu;
    };
    Resultado executa(const QStringList &argumentos)
    {
        QProcess p;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        // libpq takes a password from PGPASSWORD, and inherited settings could supply a database.
        // With both removed, the outcome depends on the arguments and the file alone.
        ambiente.remove(QStringLiteral("PGPASSWORD"));
        ambiente.remove(QStringLiteral("DESOSSA_SETTINGS"));
        // Lets the program create and render its windows on a machine without a display.
        ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(ambiente);
        // The path is a string literal supplied by the build, as QStringLiteral requires.
        p.start(QStringLiteral(DESOSSA_HOST_PATH), argumentos);
        p.waitForFinished(60000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardError()), p.exitStatus() == QProcess::CrashExit};
    }

private slots:
    void initTestCase() { banco = new BancoTeste; }
    void cleanupTestCase() { delete banco; }

    void erros_data()
    {
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("senhaPapel");
        QTest::addColumn<int>("porta");
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<QString>("mensagem");
        const QString senha = BancoTeste::senhaOperador();
        const QString papel = BancoTeste::senhaPapel();
        const int porta = BancoTeste::porta();
        const QString modulo = QStringLiteral(DESOSSA_MODULE_PATH);
        // Each row changes one value of an otherwise working set, so the expected message can come
        // from that value alone. The role password row, for example, logs in with the right
        // operator password and fails only afterwards.
        QTest::newRow("wrong password") << "errada" << papel << porta << modulo << "password authentication failed";
        QTest::newRow("unreachable") << senha << papel << 1 << modulo << "cannot open the plant database";
        QTest::newRow("wrong role password") << senha << "ERRADA" << porta << modulo << "Senha do papel VARNO_USER inválida";
        QTest::newRow("missing module") << senha << papel << porta << "/nao/existe/libdesossa.so" << "cannot load the module";
        // Unlike the row above, this file exists, but it is a program and not a loadable module;
        // both must end in the same message.
        QTest::newRow("not a module") << senha << papel << porta << QStringLiteral(DESOSSA_HOST_PATH) << "cannot load the module";
    }
    void erros()
    {
        QFETCH(QString, senha);
        QFETCH(QString, senhaPapel);
        QFETCH(int, porta);
        QFETCH(QString, modulo);
        QFETCH(QString, mensagem);
        const Resultado r = executa({"--settings", configuracao(senha, senhaPapel, porta), "--module", modulo});
        QVERIFY(!r.caiu);
        QCOMPARE(r.codigo, 1);
        QVERIFY2(r.erro.contains(mensagem), qPrintable(r.erro));
        // Most rows pass the real operator password in the settings file, and an error about the
        // connection or the module must not repeat it.
        QVERIFY(!r.erro.contains(BancoTeste::senhaOperador()));
    }

    void argumentosInvalidos()
    {
        const Resultado semBanco = executa({"--module", QStringLiteral(DESOSSA_MODULE_PATH)});
        QCOMPARE(semBanco.codigo, 1);
        QVERIFY(semBanco.erro.contains("No database given"));
        // The settings file already holds a numeric port. The bad value on the command line has to
        // be reported, not passed over in favour of the file's.
        const Resultado porta = executa({"--settings", configuracao("x", "x", 1), "--port", "abc"});
        QCOMPARE(porta.codigo, 1);
        QVERIFY(porta.erro.contains("Invalid port"));
        const Resultado arquivo = executa({"--settings", "/nao/existe.ini"});
        QVERIFY(arquivo.erro.contains("Settings file not found"));
    }

    void capturaPrimeiraJanela()
    {
        const QString png = pasta.filePath(QStringLiteral("tela.png"));
        // Counted before the host starts, since the run itself brings the number down to 0.
        const int linhasAntes = banco->valor("select count(*) from varno.varno_session_dados").toInt();
        const Resultado r = executa({"--settings", configuracao(BancoTeste::senhaOperador(), BancoTeste::senhaPapel(),
                                                                BancoTeste::porta()),
                                     "--module", QStringLiteral(DESOSSA_MODULE_PATH), "--screenshot", png});
        // Written as QVERIFY2 so that a failure shows what the host printed, which a bare
        // comparison of codes would hide.
        QVERIFY2(r.codigo == 0, qPrintable(r.erro));
        const QImage imagem(png);
        QVERIFY(!imagem.isNull());
        // A file that loads could still hold an almost empty picture; the width shows that a
        // window of real size was drawn.
        QVERIFY(imagem.width() > 100);
        // The host handed its parameters over and the module consumed them; the rows that
        // earlier hosts left behind (they stopped before loading the module) were purged.
        QVERIFY(linhasAntes > 0);
        QCOMPARE(banco->valor("select count(*) from varno.varno_session_dados").toInt(), 0);
    }

    // A reading that does not go through (here: its line is not on the board; a message of the
    // station ends the run the same way) ends the run with an error, as the README says.
    void leituraQueFalha()
    {
        const Resultado r = executa({"--settings", configuracao(BancoTeste::senhaOperador(), BancoTeste::senhaPapel(),
                                                                BancoTeste::porta()),
                                     "--module", QStringLiteral(DESOSSA_MODULE_PATH), "--labels-line",
                                     "LINHA QUE NAO EXISTE", "--labels", "L:R999999999999911", "--screenshot-labels",
                                     pasta.filePath(QStringLiteral("leituras.png"))});
        QVERIFY(!r.caiu);
        // Checked ahead of the exit code, so that a run which failed for another reason shows its
        // error text instead of just a matching 1.
        QVERIFY2(r.erro.contains("the board has no line LINHA QUE NAO EXISTE"), qPrintable(r.erro));
        QCOMPARE(r.codigo, 1);
    }
};

QTEST_MAIN(TstHost)
#include "tst_host.moc"
