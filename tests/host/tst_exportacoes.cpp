// The module loaded as the host loads it: through QLibrary and its three C exports.
#include "bancoteste.h"

#include <QApplication>
#include <QLibrary>
#include <QSqlQuery>
#include <QTest>
#include <QWidget>

using DBSyncFn = void (*)(void *, void *, void *);
using ExFn = void (*)(void *, bool);
using LibExitFn = void (*)();

// Loads the built module at run time and calls it through bare function pointers, so what is
// tested is the exported interface rather than the classes behind it. The order is load, DBSync
// with the host's connection, the board, LibExit and then unload. A second test checks that a
// failure inside DBSync reaches the caller as an exception.
class TstExportacoes : public QObject {
    Q_OBJECT
private slots:
    void cicloCompleto()
    {
        BancoTeste banco;
        QSqlDatabase host = banco.conectaOperador();
        BancoTeste::gravaParametrosSessao(host, {{"DEFAULT COMPANY", "1"}, {"LANGUAGE", "3"}});

        QLibrary modulo(QStringLiteral(DESOSSA_MODULE_PATH));
        QVERIFY2(modulo.load(), qPrintable(modulo.errorString()));
        auto dbSync = reinterpret_cast<DBSyncFn>(modulo.resolve("DBSync"));
        auto exF = reinterpret_cast<ExFn>(modulo.resolve("Ex_F_PesagemDesossa"));
        auto libExit = reinterpret_cast<LibExitFn>(modulo.resolve("LibExit"));
        QVERIFY(dbSync && exF && libExit);
        // The string is the mangled C++ name of TBiblioteca::carrega(), which must not resolve.
        QVERIFY(!modulo.resolve("_ZN11TBiblioteca7carregaEv")); // nothing else is visible

        // The connection travels as the address of the host's QSqlDatabase in the second argument,
        // so that object must be alive during the call.
        dbSync(nullptr, &host, nullptr);
        QSqlQuery q(host);
        QVERIFY(q.exec("select count(*) from varno.varno_session") && q.next());
        QCOMPARE(q.value(0).toInt(), 0);

        exF(nullptr, false);
        QWidget *quadro = nullptr;
        // The board is known here only as a QWidget, so it is found by its object name.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("F_PesagemDesossa"))
                quadro = w;
        QVERIFY(quadro);
        QVERIFY(quadro->isVisible());
        QCOMPARE(quadro->windowTitle(), QStringLiteral("Production Entry"));

        // Must come before unload(): a board left alive would have its code in a library that is
        // gone.
        libExit();
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY(w->objectName() != QLatin1String("F_PesagemDesossa"));
        // The host's connection stays open: the module never closes it.
        QVERIFY(host.isOpen());
        QVERIFY(q.exec("select 1"));
        QVERIFY(modulo.unload());
    }

    void dbSyncRepassaFalhaAoHost()
    {
        QLibrary modulo(QStringLiteral(DESOSSA_MODULE_PATH));
        QVERIFY(modulo.load());
        auto dbSync = reinterpret_cast<DBSyncFn>(modulo.resolve("DBSync"));
        auto libExit = reinterpret_cast<LibExitFn>(modulo.resolve("LibExit"));
        QSqlDatabase fechada;
        bool falhou = false;
        // The exception crosses the library boundary and is caught by its standard base, so the
        // test needs no type of the module.
        try {
            dbSync(nullptr, &fechada, nullptr);
        } catch (const std::exception &e) {
            falhou = QString::fromUtf8(e.what()).contains(QStringLiteral("não está aberta"));
        }
        QVERIFY(falhou);
        libExit();
        modulo.unload();
    }
};

QTEST_MAIN(TstExportacoes)
#include "tst_exportacoes.moc"
