/*
 * Takes one record of a TQuery through its life in a modal dialog: NovoRegistro, AlteraRegistro
 * and ConsultaRegistro set MainTable, show the window and cancel any edit still open when it
 * returns. Saving and deleting share one path: change the record, apply the cached updates, call
 * OnCommit, commit, or roll back on failure. Buttons, menu items and Escape that leave the form
 * meet in closeEvent, where FormClose settles pending changes. Read-only mode is requested through
 * SaveObjectsNow before the window shows and applied by FormActivate. Novo, Altera, Grava and
 * Cancela dereference MainTable, so one of the record methods must have set it first.
 */
#include "tf_detailgrid5.h"

#include "mensagens.h"
#include "modeloquery.h"
#include "session/consulta.h"
#include "session/erros.h"
#include "session/rotinas.h"
#include "session/tquery.h"
#include "session/transacao.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr QSize TamanhoBotao{70, 26};

// The item starts without a text because traduz sets it, both at construction and on a language
// change.
QAction *criaItem(QMenu *menu, const QString &nome, const QKeySequence &atalho)
{
    QAction *item = menu->addAction(QString());
    item->setObjectName(nome);
    item->setShortcut(atalho);
    return item;
}

// True for an action that at least one QMenu holds. An action may belong to several objects at
// once (Novo1 is in PopupMenu1 and on the form itself), so the whole list is searched.
bool itemDeMenu(const QAction *acao)
{
    if (acao->isSeparator())
        return false;
    for (const QObject *associado : acao->associatedObjects())
        if (qobject_cast<const QMenu *>(associado))
            return true;
    return false;
}

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_DetailGrid5"));
    const EstruturaFormulario estrutura = montaEstruturaFormulario(this, TamanhoBotao, false);
    Panel_ToolBar = estrutura.barra.Panel_ToolBar;
    Panel_TopToolBar = estrutura.barra.Panel_TopToolBar;
    ToolBar1 = estrutura.barra.ToolBar1;
    Bevel_Panel = estrutura.barra.Bevel_Panel;
    m_areaCliente = estrutura.areaCliente;

    B_Novo = criaBotaoBarra(ToolBar1, QStringLiteral("B_Novo"), TamanhoBotao);
    criaDivisorBarra(ToolBar1, QStringLiteral("Template_Separator1"));
    B_Grava = criaBotaoBarra(ToolBar1, QStringLiteral("B_Grava"), TamanhoBotao);
    criaDivisorBarra(ToolBar1, QStringLiteral("Template_Separator2"));
    B_Sair = criaBotaoBarra(ToolBar1, QStringLiteral("B_Sair"), TamanhoBotao);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Novo1 = criaItem(PopupMenu1, QStringLiteral("Novo1"), Qt::Key_Insert);
    Grava1 = criaItem(PopupMenu1, QStringLiteral("Grava1"), QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = PopupMenu1->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    Sair1 = criaItem(PopupMenu1, QStringLiteral("Sair1"), Qt::Key_Escape);
    // Adding the actions to the form makes their shortcuts work while PopupMenu1 is closed. The
    // items of PopupMenu2 stay out: Adiciona1 also uses Insert, and two active actions with the
    // same key are ambiguous in Qt, so neither would trigger.
    addActions({Novo1, Grava1, Sair1});

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = criaItem(PopupMenu2, QStringLiteral("Adiciona1"), Qt::Key_Insert);
    Modifica1 = criaItem(PopupMenu2, QStringLiteral("Modifica1"), Qt::Key_Return);
    Exclui1 = criaItem(PopupMenu2, QStringLiteral("Exclui1"), QKeySequence(Qt::CTRL | Qt::Key_Delete));

    connect(B_Novo, &QToolButton::clicked, this, protegido([this](auto &&...) { B_NovoClick(); }));
    connect(B_Grava, &QToolButton::clicked, this, protegido([this](auto &&...) { B_GravaClick(); }));
    connect(B_Sair, &QToolButton::clicked, this, protegido([this](auto &&...) { B_SairClick(); }));
    connect(Novo1, &QAction::triggered, this, &TF_DetailGrid5::Novo1Click);
    connect(Grava1, &QAction::triggered, this, &TF_DetailGrid5::Grava1Click);
    connect(Sair1, &QAction::triggered, this, &TF_DetailGrid5::Sair1Click);

    // FormCreate: the empty commit hook and the show handler.
    OnCommit = [](bool) {};
    // The lambda calls the virtual FormShow when it runs, not now, so a descendant's override is
    // reached.
    OnShow = [this] { FormShow(); };
    // Filtering at the application lets the form see a key before the focused child does;
    // eventFilter picks out the keys that concern this form.
    qApp->installEventFilter(this);
    // During construction the call cannot reach a descendant's override, so a descendant has to
    // set its own texts in its own constructor.
    TF_DetailGrid5::traduz();
}

void TF_DetailGrid5::traduz()
{
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Gravar e inserir um registro"));
    B_Grava->setText(tr("&Grava"));
    B_Grava->setToolTip(tr("Gravar e fechar a tela"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    Novo1->setText(tr("&Novo"));
    Grava1->setText(tr("&Grava"));
    Sair1->setText(tr("&Sair"));
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    Exclui1->setText(tr("&Exclui"));
}

void TF_DetailGrid5::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        traduz();
    QDialog::changeEvent(event);
}

// Loads the three denial flags for the current user: 1 denies, while 0, null (through coalesce) or
// a missing row leaves the flag false. MainTable must be set, since its database runs the query.
void TF_DetailGrid5::lePermissoes()
{
    Consulta c(MainTable->banco(),
               QStringLiteral("select coalesce(varno.pkg_varno__get_no_insert(), 0) as no_insert, "
                              "coalesce(varno.pkg_varno__get_no_update(), 0) as no_update, "
                              "coalesce(varno.pkg_varno__get_no_delete(), 0) as no_delete"));
    c.executa();
    const bool linha = c.proximo();
    NO_Insert = linha && c.valor(0).toInt() == 1;
    NO_Update = linha && c.valor(1).toInt() == 1;
    NO_Delete = linha && c.valor(2).toInt() == 1;
}

// Undoes the read-only mode: entry 0 gives back the show handler and entries 1 onwards the control
// states. With nothing saved it only clears the list and the pending request, so it may be called
// at any time.
void TF_DetailGrid5::restauraObjetos()
{
    if (SavedObjectsCount > 0)
        OnShow = SavedObjects.at(0).OnShow;
    for (int i = 1; i < SavedObjectsCount; ++i) {
        const TSavedObject &salvo = SavedObjects.at(i);
        // The pointer is null when the control was destroyed after its state was saved; such an
        // entry is skipped.
        QObject *objeto = salvo.SavedObject.data();
        if (!objeto)
            continue;
        // The casts can be static because FormActivate records a class name only after an exact
        // match of the meta-object.
        if (salvo.SavedClass == QLatin1String("QToolButton"))
            static_cast<QToolButton *>(objeto)->setEnabled(salvo.Enabled);
        else if (salvo.SavedClass == QLatin1String("QAction"))
            static_cast<QAction *>(objeto)->setEnabled(salvo.Enabled);
        else if (salvo.SavedClass == QLatin1String("QTableView"))
            static_cast<QTableView *>(objeto)->setEditTriggers(salvo.EditTriggers);
    }
    SavedObjects.clear();
    SavedObjectsCount = 0;
    SaveObjectsNow = false;
}

// Remembers the state of one control and then disables it, or takes away a grid's edit triggers.
// The state has to be read before it is changed, or the restore would bring back the disabled one.
void TF_DetailGrid5::salvaObjeto(QObject *objeto, const QString &classe)
{
    TSavedObject salvo;
    salvo.SavedObject = objeto;
    salvo.SavedClass = classe;
    if (auto *botao = qobject_cast<QToolButton *>(objeto)) {
        salvo.Enabled = botao->isEnabled();
        botao->setEnabled(false);
    } else if (auto *item = qobject_cast<QAction *>(objeto)) {
        salvo.Enabled = item->isEnabled();
        item->setEnabled(false);
    } else if (auto *grade = qobject_cast<QTableView *>(objeto)) {
        salvo.EditTriggers = grade->editTriggers();
        salvo.ReadOnly = salvo.EditTriggers == QAbstractItemView::NoEditTriggers;
        grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    SavedObjects.append(salvo);
    ++SavedObjectsCount;
}

// Runs at every activation of the window but acts only when AlteraRegistro left a request, which
// it clears at the end; switching to another window and back therefore does not save the disabled
// states over the real ones.
void TF_DetailGrid5::FormActivate()
{
    if (!SaveObjectsNow)
        return;
    // A form already read-only gets its earlier states back first, so that they are the ones
    // kept (and restored exactly by the next insert).
    if (SavedObjectsCount > 0)
        restauraObjetos();
    TSavedObject formulario;
    formulario.SavedObject = this;
    formulario.SavedClass = QString::fromLatin1(metaObject()->className());
    formulario.OnShow = std::move(OnShow);
    // A moved-from std::function has an unspecified content, so it is emptied explicitly;
    // AlteraRegistro tests for this empty handler at the next opening.
    OnShow = nullptr;
    SavedObjects = {formulario};
    SavedObjectsCount = 1;
    // Only the exact classes of tool buttons, menu items and grids; their subclasses are left
    // alone, and so are the toolkit's own parts (a tool bar's extension button).
    for (QObject *objeto : findChildren<QObject *>()) {
        if (objeto->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QMetaObject *classe = objeto->metaObject();
        if (classe == &QToolButton::staticMetaObject) {
            // B_Sair, like Sair1 below, stays enabled so that a read-only form can still be left.
            if (objeto != B_Sair)
                salvaObjeto(objeto, QStringLiteral("QToolButton"));
        } else if (classe == &QAction::staticMetaObject) {
            if (objeto != Sair1 && itemDeMenu(static_cast<QAction *>(objeto)))
                salvaObjeto(objeto, QStringLiteral("QAction"));
        } else if (classe == &QTableView::staticMetaObject) {
            salvaObjeto(objeto, QStringLiteral("QTableView"));
        }
    }
    SaveObjectsNow = false;
}

void TF_DetailGrid5::exibeModal()
{
    ApresentaDialogo(*this, {QString::fromLatin1(metaObject()->className()), windowTitle(), 0, {}, false});
}

// Cancels only an insert or edit still in progress, as after a failed dialog; a record already
// posted is no longer in those states and is left alone.
void TF_DetailGrid5::fechaEdicao()
{
    if (MainTable && (MainTable->state() == TQuery::Estado::Edicao || MainTable->state() == TQuery::Estado::Insercao))
        MainTable->cancel();
}

// Restores the controls before showing, because an earlier AlteraRegistro may have left the form
// read-only. The record is appended before the dialog opens, so OnShow already finds the new
// record.
void TF_DetailGrid5::NovoRegistro(TQuery &MTable)
{
    MainTable = &MTable;
    lePermissoes();
    restauraObjetos();
    Novo();
    try {
        exibeModal();
    } catch (...) {
        fechaEdicao();
        throw;
    }
    fechaEdicao();
}

void TF_DetailGrid5::AlteraRegistro(TQuery &MTable)
{
    MainTable = &MTable;
    lePermissoes();
    // The read-only mode took the show handler away; it is put back here so that the next showing
    // prepares the screen for the new record. FormActivate then saves it again if the mode is
    // requested once more.
    if (!OnShow && SavedObjectsCount > 0)
        OnShow = SavedObjects.at(0).OnShow;
    // Only a request: the controls are disabled when the window becomes active, after showEvent
    // has run OnShow.
    SaveObjectsNow = NO_Update;
    Altera();
    try {
        exibeModal();
    } catch (...) {
        fechaEdicao();
        throw;
    }
    fechaEdicao();
}

// Shows the current record without putting it in edit state, with saving and inserting disabled
// for this showing alone. The earlier enabled states are kept locally, apart from SavedObjects, so
// both mechanisms can be in force together.
void TF_DetailGrid5::ConsultaRegistro(TQuery &MTable)
{
    MainTable = &MTable;
    const QList<QPair<QObject *, bool>> estados{{B_Grava, B_Grava->isEnabled()},
                                                {B_Novo, B_Novo->isEnabled()},
                                                {Grava1, Grava1->isEnabled()},
                                                {Novo1, Novo1->isEnabled()}};
    auto habilita = [](QObject *objeto, bool habilitado) {
        if (auto *acao = qobject_cast<QAction *>(objeto))
            acao->setEnabled(habilitado);
        else
            static_cast<QWidget *>(objeto)->setEnabled(habilitado);
    };
    // The destructor restores the four controls and closes any open edit on each way out,
    // including an exception from the dialog.
    struct Restaura {
        std::function<void()> f;
        ~Restaura() { f(); }
    } restaura{[&] {
        for (const auto &[objeto, habilitado] : estados)
            habilita(objeto, habilitado);
        fechaEdicao();
    }};
    for (const auto &[objeto, habilitado] : estados)
        habilita(objeto, false);
    exibeModal();
}

// Retorno is the answer to assume when Pergunta is false: Yes deletes without asking, and any
// other value does nothing. With Pergunta true it is overwritten by the user's choice.
void TF_DetailGrid5::ExcluiRegistro(TQuery &MTable, bool Pergunta, int Retorno)
{
    if (Pergunta)
        Retorno = ::Pergunta(tr("Deseja excluir registro?"), {ResultadoModal::Yes, ResultadoModal::No});
    if (Retorno != ResultadoModal::Yes)
        return;
    MainTable = &MTable;
    Transacao transacao(MainTable->banco());
    try {
        MainTable->deleteRecord();
        MainTable->applyUpdates();
        // The hook runs before the commit, so an exception thrown by it undoes the deletion as
        // well.
        OnCommit(true);
        transacao.commit();
    } catch (...) {
        transacao.rollback();
        Cancela();
        throw;
    }
    MainTable->commitUpdates();
}

void TF_DetailGrid5::Novo()
{
    MainTable->append();
}

void TF_DetailGrid5::Altera()
{
    MainTable->edit();
}

// Posts the record, writes it to the database and commits. A failure reaches the caller, which
// stops B_NovoClick from appending and B_GravaClick from closing.
void TF_DetailGrid5::Grava()
{
    Transacao transacao(MainTable->banco());
    try {
        MainTable->post();
        MainTable->applyUpdates();
        OnCommit(false);
        transacao.commit();
    } catch (...) {
        transacao.rollback();
        // The record goes back to edit state for the user to correct it; the save's error is
        // the one reported.
        try {
            Altera();
        } catch (const std::exception &) {
        }
        // The inner handler has ended by now, so this rethrows the save's exception and not one
        // from Altera.
        throw;
    }
    // Reached only after the database commit; a failed save keeps its cached changes for another
    // try.
    MainTable->commitUpdates();
}

void TF_DetailGrid5::Cancela()
{
    MainTable->cancelUpdates();
}

void TF_DetailGrid5::ExecutaOnExit()
{
    QWidget *controle = focusWidget();
    if (!controle)
        return;
    const ManipuladorSaida manipulador = OnExitDe(controle);
    // Clearing the focus would fire the exit handler by itself; it is switched off first and then
    // called by hand below, which gives exactly one run.
    DesligaOnExit(controle, true);
    // Turns the handler back on and returns the focus even when the handler throws, so the user
    // lands on the rejected field. The guarded pointer covers a control destroyed meanwhile.
    struct Religa {
        QPointer<QWidget> controle;
        ~Religa()
        {
            if (!controle)
                return;
            DesligaOnExit(controle, false);
            if (controle->isVisible() && controle->isEnabled() && controle->focusPolicy() != Qt::NoFocus)
                controle->setFocus();
        }
    } religa{controle};
    controle->clearFocus();
    if (manipulador)
        manipulador(controle);
}

void TF_DetailGrid5::CliqueTitulo(QAbstractItemView *grade, int Column)
{
    OrdenaPeloTitulo(grade, Column);
}

void TF_DetailGrid5::B_NovoClick()
{
    ExecutaOnExit();
    Grava();
    Novo();
    // The window stays open, so no show event comes for the new record and the handler is called
    // directly.
    if (OnShow)
        OnShow();
}

void TF_DetailGrid5::B_GravaClick()
{
    ExecutaOnExit();
    Grava();
    close();
}

void TF_DetailGrid5::B_SairClick()
{
    close();
}

// The menu items click the buttons instead of calling the handlers: a disabled button ignores
// click(), so the shortcut obeys the button's state.
void TF_DetailGrid5::Novo1Click()
{
    B_Novo->click();
}

void TF_DetailGrid5::Grava1Click()
{
    B_Grava->click();
}

void TF_DetailGrid5::Sair1Click()
{
    B_Sair->click();
}

// QDialog would hide the window at once on Escape; going through close() makes FormClose decide.
void TF_DetailGrid5::reject()
{
    close();
}

bool TF_DetailGrid5::FormClose()
{
    if (!MainTable || NO_Update)
        return true;
    // The focused field's exit handler runs before the check, so that whatever it changes in the
    // record is counted.
    if (MainTable->state() == TQuery::Estado::Edicao || MainTable->state() == TQuery::Estado::Insercao)
        ExecutaOnExit();
    if (!MainTable->CachedUpdates || !(MainTable->updatesPending() || RegistroAlterado(MainTable)))
        return true;
    const int resposta = Pergunta(tr("Dados alterados. Deseja gravar o registro?"),
                                  {ResultadoModal::Yes, ResultadoModal::No, ResultadoModal::Cancel});
    if (resposta == ResultadoModal::Yes)
        Grava();
    else if (resposta == ResultadoModal::No)
        Cancela();
    else
        return false;
    return true;
}

void TF_DetailGrid5::closeEvent(QCloseEvent *event)
{
    // Stays false when FormClose fails, for instance in Grava, so the window remains open with the
    // data.
    bool fecha = false;
    protegido([&] { fecha = FormClose(); })();
    if (!fecha) {
        event->ignore();
        return;
    }
    event->accept();
    // The base closeEvent is not called, as it would come back through reject(). The modal result
    // is Cancel even after a successful save.
    done(ResultadoModal::Cancel);
}

void TF_DetailGrid5::FormShow()
{
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->focusPolicy() != Qt::NoFocus)
        FirstTabField->setFocus();
}

void TF_DetailGrid5::showEvent(QShowEvent *event)
{
    // Positioning and the choice of the first field happen at the first showing only; a
    // FirstTabField set by a descendant is kept.
    if (!m_centralizado) {
        m_centralizado = true;
        cabeNaTela(this);
        // The control focused at creation (by the descendant's construction) is the first field.
        if (!FirstTabField)
            FirstTabField = focusWidget();
    }
    // A window restored by the window system (spontaneous) is not shown anew.
    if (OnShow && !event->spontaneous())
        OnShow();
    QDialog::showEvent(event);
}

bool TF_DetailGrid5::event(QEvent *event)
{
    if (event->type() == QEvent::WindowActivate)
        protegido([this] { FormActivate(); })();
    return QDialog::event(event);
}

// Makes Enter move to the next control; true swallows the key. Grids, memos and grid editors get
// false, so the key still reaches them.
bool TF_DetailGrid5::FormKeyPress(QKeyEvent *tecla)
{
    if (!teclaEnter(tecla))
        return false;
    QWidget *foco = focusWidget();
    if (avancaColunaGrade(foco))
        return false;
    if (ehMemo(foco) || ehEditorDeGrade(foco))
        return false;
    focusNextChild();
    return true;
}

bool TF_DetailGrid5::eventFilter(QObject *objeto, QEvent *evento)
{
    if (QKeyEvent *tecla = teclaDoFormulario(this, objeto, evento))
        return FormKeyPress(tecla);
    return QDialog::eventFilter(objeto, evento);
}

void TF_DetailGrid5::contextMenuEvent(QContextMenuEvent *event)
{
    PopupMenu1->popup(event->globalPos());
}
