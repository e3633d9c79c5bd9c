#pragma once

#include "tf_global_form5.h"

class QAction;
class QKeyEvent;
class QMenu;
class QToolButton;

// A single window with a "&Sair" button (Esc). Enter moves to the next control, or to the next
// column of a data grid; in a memo or a grid cell it is left to the control.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget *parent = nullptr);

    QToolButton *B_Sair;
    QMenu *PopupMenu3;
    QAction *Sair1;

public slots:
    virtual void B_SairClick();
    void Sair1Click();

protected:
    // The form's key preview: true when the key was swallowed.
    virtual bool FormKeyPress(QKeyEvent *tecla);
    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void traduz() override;
};
