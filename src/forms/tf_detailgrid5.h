#pragma once

#include "formbase.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QList>
#include <QPointer>

#include <functional>

class QAction;
class QFrame;
class QKeyEvent;
class QMenu;
class QToolBar;
class QToolButton;
class TQuery;

// A control whose state the read-only mode keeps, to give it back exactly.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;
    bool Enabled = true;
    bool ReadOnly = false;
    QAbstractItemView::EditTriggers EditTriggers; // a grid's edit triggers before it was made read-only
    std::function<void()> OnShow;                  // entry 0: the form's show handler
};

// A record-detail window with the record life cycle: new, change, consult, delete, save and
// cancel, each save or delete inside a database transaction. MainTable is the data set (with
// cached updates) whose current record the form edits. A user without update permission
// (NO_Update) gets the form read-only: every tool button and menu item except the exit ones
// disabled and every grid read-only, until the next NovoRegistro gives the exact states back.
class TF_DetailGrid5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget *parent = nullptr);

    QFrame *Panel_ToolBar;
    QFrame *Panel_TopToolBar;
    QToolBar *ToolBar1;
    QFrame *Bevel_Panel;
    QToolButton *B_Novo;
    QToolButton *B_Grava;
    QToolButton *B_Sair;
    QMenu *PopupMenu1;
    QAction *Novo1;
    QAction *Grava1;
    QAction *N1;
    QAction *Sair1;
    // The grid's menu; its items have no handlers here (descendants attach the menu and wire them).
    QMenu *PopupMenu2;
    QAction *Adiciona1;
    QAction *Modifica1;
    QAction *Exclui1;

    // Where descendants put their controls (below the tool bar).
    QWidget *areaCliente() const { return m_areaCliente; }

    QList<TSavedObject> SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    TQuery *MainTable = nullptr;
    QPointer<QWidget> FirstTabField;
    // Runs inside the transaction after a successful save (false) or delete (true).
    std::function<void(bool)> OnCommit;
    // The form's show handler: prepares the screen for a record (FormShow by default).
    std::function<void()> OnShow;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    void NovoRegistro(TQuery &MTable);
    void AlteraRegistro(TQuery &MTable);
    void ConsultaRegistro(TQuery &MTable);
    void ExcluiRegistro(TQuery &MTable, bool Pergunta, int Retorno);
    void Novo();
    void Altera();
    void Grava();
    void Cancela();
    // Runs the exit handler of the focused control exactly once (before saving).
    void ExecutaOnExit();
    void CliqueTitulo(QAbstractItemView *grade, int Column);

    void reject() override;

public slots:
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    void Novo1Click();
    void Grava1Click();
    void Sair1Click();

protected:
    // Focuses FirstTabField; descendants call the base first.
    virtual void FormShow();
    // Switches to the read-only mode when asked for (SaveObjectsNow).
    virtual void FormActivate();
    virtual bool FormKeyPress(QKeyEvent *tecla);
    // Asks about unsaved changes; false keeps the form open.
    virtual bool FormClose();
    virtual void traduz();

    bool event(QEvent *event) override;
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void lePermissoes();
    void restauraObjetos();
    void salvaObjeto(QObject *objeto, const QString &classe);
    void exibeModal();
    void fechaEdicao();

    QWidget *m_areaCliente;
    bool m_centralizado = false;
};
