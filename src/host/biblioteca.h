#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <functional>

class QSqlDatabase;
class TDataModule_Library;
class TF_Erro;
class TF_PesagemDesossa;
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;

// The module's application object: it owns the long-lived dialogs and the data module from
// load to LibExit, and the boards shown without a modal loop.
class TBiblioteca : public QObject {
    Q_OBJECT
public:
    // The load-time block. Needs the host's QApplication.
    static void carrega();
    static TBiblioteca *instancia();

    static void DBSync(const QSqlDatabase &conexao);
    static void Ex_F_PesagemDesossa(bool modal);
    static void LibExit();

    // True when the server clock is more than 3 hours away from the local clock.
    static bool relogioDivergente(const QDateTime &servidor, const QDateTime &local);
    // The local clock; tests may replace it.
    static std::function<QDateTime()> relogioLocal;

private:
    TBiblioteca();
    ~TBiblioteca() override;
    QList<QPointer<TF_PesagemDesossa>> m_quadrosNaoModais;
};

// The library-wide objects, each held in one global reference (empty outside load..LibExit).
extern TF_PesquisaGlobal *F_PesquisaGlobal;
extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;
extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;
extern TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;
extern TF_Erro *F_Erro;
extern TDataModule_Library *DataModule_Library;
