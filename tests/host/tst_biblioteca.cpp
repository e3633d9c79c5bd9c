// The module's lifetime: load-time objects, DBSync, the board's clock check, LibExit.
#include "apresentadorgravador.h"
#include "bancoteste.h"
#include "configuracaoteste.h"

#include "labels/impressorasteste.h"

#include "forms/tf_erro.h"
#include "host/biblioteca.h"
#include "labels/geraetiquetaproducao.h"
#include "production/board/tf_pesagemdesossa.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/rotinas.h"

#include <QApplication>
#include <QPointer>
#include <QSqlQuery>
#include <QTest>

// Drives the module through load, session hand-over, board display and shutdown inside the test's
// own process, against one test database. Each test and data row starts from a module freshly
// loaded by init() and ends with LibExit() in cleanup(), while the `host` connection is shared by
// all of them and handed to DBSync. Messages are checked through a recording presenter and printed
// labels through a local listener. The label tests follow one order: store a slow layout, DBSync,
// start a worker, wait until the database shows its query, and only then call LibExit.
class TstBiblioteca : public QObject {
    Q_OBJECT
    BancoTeste *banco = nullptr;
    QSqlDatabase host;

    // A record layout whose query takes a while, so that its label is in flight for that long.
    void criaLayoutLento(int id, double segundos)
    {
        // The first arg() puts the id in every %1 and the second puts the seconds in %2. One
        // layout takes three field ids: 3210 uses 3210, 3211 and 3212, so ids passed here must lie
        // at least 3 apart. The three fields join to ^XA^FD, the box number and ^FS^XZ.
        banco->executa(QStringLiteral(
            "insert into varno_ven.layout_exp (id_layout_exp, descricao, ativo, sql) values"
            " (%1, 'LENTO', 1, 'select :NUMERO_CAIXA as \"CAIXA\" from pg_sleep(%2)');"
            "insert into varno_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo)"
            " values (%1, %1, 1, 0);"
            "insert into varno_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, conteudo)"
            " values (%1, %1, 1, 'C', '^XA^FD'), (%1 + 1, %1, 2, 'V', 'CAIXA'), (%1 + 2, %1, 3, 'C', '^FS^XZ')")
                           .arg(id).arg(segundos));
    }

    static TEtiqueta etiqueta(const QString &caixa, int quantidade, int layout)
    {
        TEtiqueta e;
        // A port name, not an address: the tests that expect printed output map it to their
        // listener through the setting portas/ZEBRA.
        e.portaImpressora = QStringLiteral("ZEBRA");
        e.idLayoutImpressao = layout;
        e.numeroCaixa = caixa;
        e.codigoProduto = QStringLiteral("P1");
        e.qtdEtiquetas = quantidade;
        e.idLinhaProducao = 1;
        return e;
    }

    // True once a worker's session runs the slow layout's query.
    bool emAndamento() const
    {
        // This query's own text contains pg_sleep, so without the pg_backend_pid() condition it
        // would count itself and be true at once. The database name keeps out sessions of other
        // databases on the same server.
        return banco->valor(QStringLiteral("select count(*) from pg_stat_activity where datname = current_database()"
                                           " and query like '%pg_sleep%' and pid <> pg_backend_pid()")).toInt() > 0;
    }

    int linhasSessao()
    {
        QSqlQuery q(host);
        // A failed query gives -1, which cannot pass for the 0 rows that a test expects.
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
        // The handle is dropped first, so that this class holds no copy of the connection while
        // BancoTeste is destroyed.
        host = QSqlDatabase();
        delete banco;
    }
    // Qt Test calls this before each data row too, so parameters and language set by one row's
    // DBSync do not reach the next.
    void init() { TBiblioteca::carrega(); }
    void cleanup()
    {
        // For tests that have already called LibExit this is a second call in a row, so LibExit
        // has to accept a module that is already unloaded.
        TBiblioteca::LibExit();
        // relogioLocal is static and outlives a reload of the module; without this reset a shifted
        // clock would stay in place for the tests that follow.
        TBiblioteca::relogioLocal = [] { return QDateTime::currentDateTime(); };
    }

    void cargaCriaObjetosGlobais()
    {
        QVERIFY(F_PesquisaGlobal && F_PesquisaGlobal2 && F_PesquisaGlobal5 && F_PesquisaGlobal5Report);
        QVERIFY(F_Erro);
        QVERIFY(DataModule_Library);
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 1);
        QVERIFY(!DataModule_Library->Database1.isValid()); // no database access at load
        // Called here rather than left to cleanup(), so that the global pointers can be seen to be
        // null afterwards.
        TBiblioteca::LibExit();
        QVERIFY(!F_PesquisaGlobal && !F_PesquisaGlobal2 && !F_PesquisaGlobal5 && !F_PesquisaGlobal5Report);
        QVERIFY(!F_Erro && !DataModule_Library);
        QVERIFY(!TBiblioteca::instancia());
    }

    void dbSyncConsomeParametros()
    {
        BancoTeste::gravaParametrosSessao(host, {{"DEFAULT COMPANY", "1"}, {"LANGUAGE", "2"}, {"USER NAME", "op"}});
        TBiblioteca::DBSync(host);
        // Counted on the host's own connection: DBSync has removed the rows it read, which is what
        // lets the second call below find none.
        QCOMPARE(linhasSessao(), 0);
        QCOMPARE(DataModule_Library->Params(),
                 (QStringList{"DEFAULT COMPANY=1", "LANGUAGE=2", "USER NAME=op"}));
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), 2);
        // The module's connection is the host's session itself.
        QSqlQuery daSessao(DataModule_Library->Database1);
        QSqlQuery doHost(host);
        // pg_backend_pid() names the server process behind a connection. A second login, even with
        // the same user and database, would give a different number.
        QVERIFY(daSessao.exec("select pg_backend_pid()") && daSessao.next());
        QVERIFY(doHost.exec("select pg_backend_pid()") && doHost.next());
        QCOMPARE(daSessao.value(0), doHost.value(0));

        // A second DBSync without new rows: no parameters, Portuguese.
        TBiblioteca::DBSync(host);
        // The first call left three parameters and language 2; the second has to replace both, not
        // keep them when it finds nothing to read.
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
        // The blanks around the number are ignored: " 3 " selects language 3.
        QTest::newRow("english") << " 3 " << 3 << "Production Entry";
        // A number without a translation is kept as it is, so ActiveLanguage() returns 9, but the
        // title falls back to the Portuguese text. Text that is not a number, as in the abc row,
        // gives language 1 instead.
        QTest::newRow("out of range") << "9" << 9 << "Entrada Produção";
    }
    void idioma()
    {
        QFETCH(QString, valor);
        QFETCH(int, idioma);
        QFETCH(QString, titulo);
        // A null value stands for a session without a LANGUAGE row, so nothing is written and
        // DBSync has to choose the language alone.
        if (!valor.isNull())
            BancoTeste::gravaParametrosSessao(host, {{"LANGUAGE", valor}});
        TBiblioteca::DBSync(host);
        QCOMPARE(DataModule_Library->siLangDispatcher_Main->ActiveLanguage(), idioma);
        // Built after DBSync, so its title comes from the language just set. Being local, it is
        // destroyed before cleanup() unloads the module.
        TF_PesagemDesossa quadro;
        QCOMPARE(quadro.windowTitle(), titulo);
    }

    void dbSyncInstalaManipuladorDeErros()
    {
        TBiblioteca::DBSync(host);
        ApresentadorGravador apresentador;
        // protegido() returns a callable that keeps the exception from leaving slot(); the error
        // ends up as one TF_Erro message in the presenter, which must therefore exist before the
        // call.
        auto slot = protegido([] { throw Erro(QStringLiteral("falhou aqui")); });
        slot();
        QCOMPARE(apresentador.registros.size(), 1);
        QCOMPARE(apresentador.registros.first().classe, QStringLiteral("TF_Erro"));
        QVERIFY(apresentador.registros.first().mensagem.texto.contains(QStringLiteral("falhou aqui")));
    }

    void dbSyncComConexaoFechada()
    {
        // A default-constructed QSqlDatabase is invalid and not open; DBSync refuses it with an
        // Erro instead of going on without a session.
        QVERIFY_THROWS_EXCEPTION(Erro, TBiblioteca::DBSync(QSqlDatabase()));
    }

    void relogioDivergente_data()
    {
        QTest::addColumn<int>("diferencaSegundos");
        QTest::addColumn<bool>("divergente");
        // The limit itself is still accepted: 10800 seconds either way is no divergence, 10801 is.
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
        // The first argument is the shifted time. With -10801 it is 06:59:59 against 10:00:00, one
        // second beyond the limit, and the sign makes no difference.
        QCOMPARE(TBiblioteca::relogioDivergente(local.addSecs(diferencaSegundos), local), divergente);
    }

    void verificacaoDoRelogio_data()
    {
        // Negative when the server is ahead. -(2 * 3600 + 59 * 60) is -10740 seconds, inside the
        // limit of 10800; -(3 * 3600 + 60) is -10860, outside it.
        QTest::addColumn<int>("localMenosServidor");
        QTest::addColumn<bool>("modal");
        QTest::addColumn<QString>("mostrado");
        QTest::newRow("in time, modal") << 0 << true << "TF_PesagemDesossa";
        QTest::newRow("2h59 behind, modal") << -(2 * 3600 + 59 * 60) << true << "TF_PesagemDesossa";
        QTest::newRow("server 3h01 ahead, modal") << -(3 * 3600 + 60) << true << "aviso";
        QTest::newRow("server 3h01 behind, modal") << 3 * 3600 + 60 << true << "aviso";
        // The modeless call shows the board without a warning even at this difference. The last
        // column is not read in that branch.
        QTest::newRow("server 3h01 ahead, modeless") << -(3 * 3600 + 60) << false << "";
    }
    void verificacaoDoRelogio()
    {
        QFETCH(int, localMenosServidor);
        QFETCH(bool, modal);
        QFETCH(QString, mostrado);
        TBiblioteca::DBSync(host);
        // The local clock is derived from the server's time at the moment it is asked for, so the
        // difference is the row's value whatever the test machine's own clock says.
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
            // One record in total: either the board or the warning, never one after the other.
            QCOMPARE(apresentador.registros.size(), 1);
            const Mensagem &mensagem = apresentador.registros.first().mensagem;
            // A board shown modally reaches the presenter as a message whose dialogo is the class
            // name. For the "aviso" rows both sides of the comparison are false and the text
            // decides.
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
            // The closed board still exists, hidden, and is not reused: this call makes another,
            // hence 2 below. LibExit in cleanup() frees both.
            TBiblioteca::Ex_F_PesagemDesossa(false);
            int quadros = 0;
            for (QWidget *w : QApplication::topLevelWidgets())
                quadros += qobject_cast<TF_PesagemDesossa *>(w) ? 1 : 0;
            QCOMPARE(quadros, 2);
        }
    }

    // LibExit with a label in flight and two runs waiting for the printing lock: the label in
    // flight ends and is printed, the rest is not printed and the operator reads what; every
    // worker has ended and been freed when LibExit returns.
    void libExitComEtiquetasEmAndamento()
    {
        CapturaImpressora rede;
        DefineConfiguracao(QStringLiteral("portas/ZEBRA"), QStringLiteral("socket://127.0.0.1:%1").arg(rede.porta()));
        criaLayoutLento(3210, 1.5);
        TBiblioteca::DBSync(host);
        ApresentadorGravador apresentador;
        QPointer<TGeraEtiquetaTesteira> andamento = TGeraEtiquetaTesteira::CriarEtq(etiqueta("EMANDAMENTO", 3, 3210), false);
        // The first worker must already be in its query before the others start; otherwise one of
        // them could take the printing lock first and the expected report would not hold.
        QTRY_VERIFY_WITH_TIMEOUT(emAndamento(), 30000);
        QPointer<TGeraEtiquetaTesteira> fila1 = TGeraEtiquetaTesteira::CriarEtq(etiqueta("NAFILA1", 2, 3210), false);
        QPointer<TGeraEtiquetaTesteira> fila2 = TGeraEtiquetaTesteira::CriarEtq(etiqueta("NAFILA2", 1, 3210), false);
        TBiblioteca::LibExit();
        QVERIFY(andamento.isNull() && fila1.isNull() && fila2.isNull());
        // Entering succeeds only if no worker left the lock held. It is given back at once, as
        // later tests print through the same lock.
        QVERIFY(SecaoCriticaEtiquetas().TryEnter());
        SecaoCriticaEtiquetas().Leave();
        // The first run asked for 3 labels and the one in flight still prints, which leaves 2 of
        // 3. The waiting runs printed nothing, so their full quantities are reported.
        QCOMPARE(apresentador.textos(),
                 QStringList{QStringLiteral("O módulo foi encerrado com etiquetas não impressas:\n"
                                            "Caixa EMANDAMENTO, produto P1, layout 3210: 2 de 3 etiquetas não impressas.\n"
                                            "Caixa NAFILA1, produto P1, layout 3210: 2 de 2 etiquetas não impressas.\n"
                                            "Caixa NAFILA2, produto P1, layout 3210: 1 de 1 etiquetas não impressas.")});
        // The listener reads on this thread's event loop, so the job may be recorded only once the
        // loop runs again after LibExit.
        QTRY_COMPARE_WITH_TIMEOUT(rede.recebidos.size(), 1, 30000);
        QCOMPARE(rede.recebidos.first(), QByteArray("^XA^FDEMANDAMENTO^FS^XZ\r\n"));
    }

    // A message that a worker would show while LibExit waits for it is not left waiting: the
    // operator reads it in the report.
    void libExitComMensagemPendente()
    {
        criaLayoutLento(3230, 1);
        TBiblioteca::DBSync(host);
        ApresentadorGravador apresentador;
        TEtiqueta e = etiqueta("SEMPORTA", 1, 3230);
        // No portas/NENHUMA setting is made here. Opening the port fails after the one-second
        // query, by which time LibExit is already waiting for the worker.
        e.portaImpressora = QStringLiteral("NENHUMA");
        QPointer<TGeraEtiquetaTesteira> andamento = TGeraEtiquetaTesteira::CriarEtq(e, false);
        QTRY_VERIFY_WITH_TIMEOUT(emAndamento(), 30000);
        TBiblioteca::LibExit();
        QVERIFY(andamento.isNull());
        const QStringList textos = apresentador.textos();
        QCOMPARE(textos.size(), 1);
        // Only the beginning is compared, so text after the port message does not matter; on
        // failure the whole report is printed.
        QVERIFY2(textos.first().startsWith(QStringLiteral(
                     "O módulo foi encerrado com etiquetas não impressas:\nCaixa SEMPORTA, produto P1, layout 3230: "
                     "mensagem não mostrada: Problemas ao abrir a porta NENHUMA da impressora !")),
                 qPrintable(textos.first()));
    }

    // A label still in flight past the bound: said so, and the module stays loaded for it.
    void libExitAlemDoLimite()
    {
        CapturaImpressora rede;
        DefineConfiguracao(QStringLiteral("portas/ZEBRA"), QStringLiteral("socket://127.0.0.1:%1").arg(rede.porta()));
        // A small bound makes LibExit stop waiting while the two-second query is still running.
        DefineConfiguracao(QStringLiteral("etiquetas/tempo_limite_encerramento"), 200);
        criaLayoutLento(3220, 2);
        TBiblioteca::DBSync(host);
        ApresentadorGravador apresentador;
        QPointer<TGeraEtiquetaTesteira> andamento = TGeraEtiquetaTesteira::CriarEtq(etiqueta("DEMORADA", 1, 3220), false);
        QTRY_VERIFY_WITH_TIMEOUT(emAndamento(), 30000);
        TBiblioteca::LibExit();
        // Cleared before the comparisons, because a failing QCOMPARE returns at once and would
        // leave the short bound to the tests that follow.
        DefineConfiguracao(QStringLiteral("etiquetas/tempo_limite_encerramento"), {});
        QCOMPARE(apresentador.textos(),
                 QStringList{QStringLiteral("O módulo foi encerrado com etiquetas não impressas:\n"
                                            "Caixa DEMORADA, produto P1, layout 3220: a etiqueta ainda estava sendo "
                                            "impressa e pode não ter saído.")});
        // The worker outlives LibExit and still prints. Waiting for its end and its job keeps the
        // listener alive for it and keeps it out of the next test.
        QTRY_VERIFY_WITH_TIMEOUT(andamento.isNull(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(rede.recebidos.size(), 1, 30000);
    }

    // LibExit frees the boards shown without a modal loop.
    void libExitLiberaQuadros()
    {
        TBiblioteca::DBSync(host);
        TBiblioteca::Ex_F_PesagemDesossa(false);
        TBiblioteca::LibExit();
        // Checked with no turn of the event loop in between, so the board has to be gone when
        // LibExit returns, not merely scheduled for deletion.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(!qobject_cast<TF_PesagemDesossa *>(w));
    }
};

QTEST_MAIN(TstBiblioteca)
#include "tst_biblioteca.moc"
