// The module's lifetime: load-time objects, DBSync, the board's clock check, LibExit.
#include "apresentadorgravador.h"
#include "bancoteste.h"

#include "forms/tf_erro.h"
#include "host/biblioteca.h"
#include "production/board/tf_pesagemdesossa.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/rotinas.h"

#include <QApplication>
#include <QSqlQuery>
#include <QTest>

class TstBiblioteca : public QObject {
    Q_OBJECT
    BancoTeste *banco = nullptr;
    QSqlDatabase host;

    int linhasSessao()
    {
        QSqlQuery q(host);
        return q.exec("select count(*) from varno.varno_session") && q.next() ? q.value(0).toInt() : -1;
    }

private slots:
    void initTestCase()
    {
        banco = new BancoTeste;
        host = banco->conectaOperador();
    }
    void cleanupTestCase()
    {
        host = QSqlDatabase();
        delete banco;
    }
    void init() { TBiblioteca::carrega(); }
    void cleanup()
    {
        TBiblioteca::LibExit();
        TBiblioteca::relogioLocal = [] { return QDateTime::currentDateTime(); };
    }

    void cargaCriaObjetosGlobais()
    {
        QVERIFY(F_PesquisaGlobal && F_PesquisaGlobal2 && F_PesquisaGlobal5 && F_PesquisaGlobal5Report);
        QVERIFY(F_Erro);
        QVERIFY(DataModule_Library);
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 1);
        QVERIFY(!DataModule_Library->Database1.isValid()); // no database access at load
        TBiblioteca::LibExit();
        QVERIFY(!F_PesquisaGlobal && !F_PesquisaGlobal2 && !F_PesquisaGlobal5 && !F_PesquisaGlobal5Report);
        QVERIFY(!F_Erro && !DataModule_Library);
        QVERIFY(!TBiblioteca::instancia());
    }

    void dbSyncConsomeParametros()
    {
        BancoTeste::gravaParametrosSessao(host, {{"DEFAULT COMPANY", "1"}, {"LANGUAGE", "2"}, {"USER NAME", "op"}});
        TBiblioteca::DBSync(host);
        QCOMPARE(linhasSessao(), 0);
        QCOMPARE(DataModule_Library->Params(),
                 (QStringList{"DEFAULT COMPANY=1", "LANGUAGE=2", "USER NAME=op"}));
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 2);
        // The module's connection is the host's session itself.
        QSqlQuery daSessao(DataModule_Library->Database1);
        QSqlQuery doHost(host);
        QVERIFY(daSessao.exec("select pg_backend_pid()") && daSessao.next());
        QVERIFY(doHost.exec("select pg_backend_pid()") && doHost.next());
        QCOMPARE(daSessao.value(0), doHost.value(0));

        // A second DBSync without new rows: no parameters, Portuguese.
        TBiblioteca::DBSync(host);
        QVERIFY(DataModule_Library->Params().isEmpty());
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 1);
    }

    void idioma_data()
    {
        QTest::addColumn<QString>("valor");
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("absent") << QString() << 1 << "Entrada Produção";
        QTest::newRow("empty") << "" << 1 << "Entrada Produção";
        QTest::newRow("abc") << "abc" << 1 << "Entrada Produção";
        QTest::newRow("spanish") << "2" << 2 << "Entrada Producción";
        QTest::newRow("english") << " 3 " << 3 << "Production Entry";
        QTest::newRow("out of range") << "9" << 9 << "Entrada Produção";
    }
    void idioma()
    {
        QFETCH(QString, valor);
        QFETCH(int, idioma);
        QFETCH(QString, titulo);
        if (!valor.isNull())
            BancoTeste::gravaParametrosSessao(host, {{"LANGUAGE", valor}});
        TBiblioteca::DBSync(host);
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), idioma);
        TF_PesagemDesossa quadro;
        QCOMPARE(quadro.windowTitle(), titulo);
    }

    void dbSyncInstalaManipuladorDeErros()
    {
        TBiblioteca::DBSync(host);
        ApresentadorGravador apresentador;
        auto slot = protegido([] { throw Erro(QStringLiteral("falhou aqui")); });
        slot();
        QCOMPARE(apresentador.registros.size(), 1);
        QCOMPARE(apresentador.registros.first().classe, QStringLiteral("TF_Erro"));
        QVERIFY(apresentador.registros.first().mensagem.texto.contains(QStringLiteral("falhou aqui")));
    }

    void dbSyncComConexaoFechada()
    {
        QVERIFY_THROWS_EXCEPTION(Erro, TBiblioteca::DBSync(QSqlDatabase()));
    }

    void relogioDivergente_data()
    {
        QTest::addColumn<int>("diferencaSegundos");
        QTest::addColumn<bool>("divergente");
        QTest::newRow("equal") << 0 << false;
        QTest::newRow("exactly 3h ahead") << 3 * 3600 << false;
        QTest::newRow("exactly 3h behind") << -3 * 3600 << false;
        QTest::newRow("3h and 1s ahead") << 3 * 3600 + 1 << true;
        QTest::newRow("3h and 1s behind") << -3 * 3600 - 1 << true;
        QTest::newRow("3h1min ahead") << 3 * 3600 + 60 << true;
    }
    void relogioDivergente()
    {
        QFETCH(int, diferencaSegundos);
        QFETCH(bool, divergente);
        const QDateTime local(QDate(2026, 12, 15), QTime(10, 0));
        QCOMPARE(TBiblioteca::relogioDivergente(local.addSecs(diferencaSegundos), local), divergente);
    }

    void verificacaoDoRelogio_data()
    {
        QTest::addColumn<int>("localMenosServidor");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("in time, modal") << 0 << true << "TF_PesagemDesossa";
        QTest::newRow("2h59 behind, modal") << -(2 * 3600 + 59 * 60) << true << "TF_PesagemDesossa";
        QTest::newRow("server 3h01 ahead, modal") << -(3 * 3600 + 60) << true << "aviso";
        QTest::newRow("server 3h01 behind, modal") << 3 * 3600 + 60 << true << "aviso";
        QTest::newRow("server 3h01 ahead, modeless") << -(3 * 3600 + 60) << false << "";
    }
    void verificacaoDoRelogio()
    {
        QFETCH(int, localMenosServidor);
        QFETCH(bool, modal);
        QFETCH(QString, mostrado);
        TBiblioteca::DBSync(host);
        TBiblioteca::relogioLocal = [localMenosServidor] {
            return InstanteServidor().addSecs(localMenosServidor);
        };
        ApresentadorGravador apresentador;
        TBiblioteca::Ex_F_PesagemDesossa(modal);
        const QList<QWidget *> abertos = [] {
            QList<QWidget *> lista;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<TF_PesagemDesossa *>(w))
                    lista << w;
            return lista;
        }();
        if (modal) {
            QCOMPARE(apresentador.registros.size(), 1);
            const Mensagem &mensagem = apresentador.registros.first().mensagem;
            const bool quadroMostrado = mensagem.dialogo == QLatin1String("TF_PesagemDesossa");
            QCOMPARE(quadroMostrado, mostrado == "TF_PesagemDesossa");
            if (!quadroMostrado)
                QCOMPARE(mensagem.texto, QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
            QVERIFY(abertos.isEmpty()); // freed after the modal showing or the warning
        } else {
            QVERIFY(apresentador.registros.isEmpty());
            QCOMPARE(abertos.size(), 1);
            QVERIFY(abertos.first()->isVisible());
            QCOMPARE(abertos.first()->windowTitle(), QStringLiteral("Entrada Produção"));
            abertos.first()->close(); // closing only hides it
            QVERIFY(!abertos.first()->isVisible());
            TBiblioteca::Ex_F_PesagemDesossa(false);
            int quadros = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                quadros += qobject_cast<TF_PesagemDesossa *>(w) ? 1 : 0;
            QCOMPARE(quadros, 2);
        }
    }

    // LibExit frees the boards shown without a modal loop.
    void libExitLiberaQuadros()
    {
        TBiblioteca::DBSync(host);
        TBiblioteca::Ex_F_PesagemDesossa(false);
        TBiblioteca::LibExit();
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TF_PesagemDesossa *>(w));
    }
};

QTEST_MAIN(TstBiblioteca)
#include "tst_biblioteca.moc"
