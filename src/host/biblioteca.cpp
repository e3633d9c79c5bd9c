/*
 * Starts, connects and shuts down the module's shared forms, data module and error handler for a
 * host program that owns the graphical application. DBSync creates the objects through carrega
 * when needed, then hands over the connection, parameters and language. Ex_F_PesagemDesossa opens
 * a board either modally or as a free window that the module remembers. LibExit ends the label
 * workers first and then frees everything, after which the module can be loaded again.
 */
#include "biblioteca.h"

#include "forms/campostexto.h"
#include "forms/mensagens.h"
#include "forms/tf_erro.h"
#include "forms/tf_pesquisaglobal.h"
#include "forms/tf_pesquisaglobal2.h"
#include "forms/tf_pesquisaglobal5.h"
#include "forms/tf_pesquisaglobal5report.h"
#include "labels/geraetiquetaproducao.h"
#include "production/board/tf_pesagemdesossa.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/plataforma.h"
#include "session/rotinas.h"

#include <QApplication>

TF_PesquisaGlobal *F_PesquisaGlobal = nullptr;
TF_PesquisaGlobal2 *F_PesquisaGlobal2 = nullptr;
TF_PesquisaGlobal5 *F_PesquisaGlobal5 = nullptr;
TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report = nullptr;
TF_Erro *F_Erro = nullptr;
TDataModule_Library *DataModule_Library = nullptr;

std::function<QDateTime()> TBiblioteca::relogioLocal = [] { return QDateTime::currentDateTime(); };

static TBiblioteca *g_biblioteca = nullptr;

TBiblioteca::TBiblioteca()
{
    setObjectName(QStringLiteral("Biblioteca"));
}

TBiblioteca::~TBiblioteca() = default;

TBiblioteca *TBiblioteca::instancia()
{
    return g_biblioteca;
}

void TBiblioteca::carrega()
{
    // Repeated calls keep the existing objects, so DBSync may run many times.
    if (g_biblioteca)
        return;
    // Widgets need a QApplication. The check comes before anything is created, so a failed call
    // leaves nothing behind.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        throw Erro(QStringLiteral("O programa principal não criou a aplicação gráfica."));
    g_biblioteca = new TBiblioteca;
    F_PesquisaGlobal = new TF_PesquisaGlobal;
    F_PesquisaGlobal2 = new TF_PesquisaGlobal2;
    F_PesquisaGlobal5 = new TF_PesquisaGlobal5;
    F_PesquisaGlobal5Report = new TF_PesquisaGlobal5Report;
    F_Erro = new TF_Erro;
    DataModule_Library = new TDataModule_Library(g_biblioteca);
}

void TBiblioteca::DBSync(const QSqlDatabase &conexao)
{
    carrega();
    instalaManipuladorErro([](const std::exception &e) {
        if (F_Erro)
            F_Erro->Translate(nullptr, e);
    });
    DataModule_Library->adotaConexao(conexao);
    // The host's parameters replace the whole list (nothing of an earlier list is kept).
    DataModule_Library->setParams(LeParametrosSessao());
    bool ok = false;
    // A LANGUAGE that is empty or not a number selects language 1; " 2 " is trimmed and selects 2.
    int idioma = DataModule_Library->parametro(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    if (!ok)
        idioma = 1;
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(idioma);
}

// Exactly three hours apart is still accepted: with the server at 12:00, a local 09:00 passes and
// 08:59 does not.
bool TBiblioteca::relogioDivergente(const QDateTime &servidor, const QDateTime &local)
{
    constexpr qint64 tresHoras = 3 * 60 * 60;
    return servidor.addSecs(-tresHoras) > local || servidor.addSecs(tresHoras) < local;
}

void TBiblioteca::Ex_F_PesagemDesossa(bool modal)
{
    auto *quadro = new TF_PesagemDesossa;
    // Instants are compared: the workstation may be in another zone than the server.
    const QDateTime servidor = InstanteServidor();
    const QDateTime local = relogioLocal();
    if (!modal) {
        ProtegeCamposTexto(*quadro);
        // The list belongs to g_biblioteca, so carrega must have run before a board is opened this
        // way.
        g_biblioteca->m_quadrosNaoModais.append(quadro);
        quadro->show();
        return;
    }
    // From here the board is freed on every way out, the clock warning included.
    std::unique_ptr<TF_PesagemDesossa> dono(quadro);
    if (relogioDivergente(servidor, local)) {
        ExibeAviso(tr("Data/hora do servidor é muito diferente do computador local."));
        return;
    }
    ApresentaDialogo(*quadro, {QStringLiteral("TF_PesagemDesossa"), quadro->windowTitle(), 0, {}, false});
}

void TBiblioteca::LibExit()
{
    if (!g_biblioteca)
        return;
    // No label worker outlives the module: each one ends (in a bounded time) before anything it
    // could use is freed, and the operator learns what was left unprinted.
    const int limite = plataforma::configuracao(QStringLiteral("etiquetas/tempo_limite_encerramento"),
                                                QStringLiteral("30000")).toInt();
    // A setting that is not a positive number falls back to 30000.
    const QStringList naoImpressas = TGeraEtiquetaTesteira::EncerraTodos(limite > 0 ? limite : 30000);
    if (!naoImpressas.isEmpty())
        ExibeMensagemPadrao(tr("O módulo foi encerrado com etiquetas não impressas:") + u'\n'
                                + naoImpressas.join(u'\n'), 12, true);
    // The global is cleared before the object is destroyed, so code that runs during the
    // destruction finds null, as the error handler does when it tests F_Erro.
    auto libera = [](auto *&referencia) {
        auto *objeto = referencia;
        referencia = nullptr;
        delete objeto;
    };
    libera(F_PesquisaGlobal);
    libera(F_PesquisaGlobal2);
    libera(F_PesquisaGlobal5);
    libera(F_PesquisaGlobal5Report);
    libera(F_Erro);
    libera(DataModule_Library);
    instalaManipuladorErro({});
    // A QPointer turns null when its board was already destroyed, and deleting null does nothing.
    for (const QPointer<TF_PesagemDesossa> &quadro : std::as_const(g_biblioteca->m_quadrosNaoModais))
        delete quadro.data();
    delete g_biblioteca;
    g_biblioteca = nullptr;
}
