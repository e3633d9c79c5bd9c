/*
 * Supplies a plain window with an exit button, a context menu and Enter as the key that moves
 * between fields. The button, the menu entry and Escape all end in B_SairClick, so there is one
 * way to close.
 */
#include "tf_single_form5.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

TF_Single_Form5::TF_Single_Form5(QWidget *parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Single_Form5"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    B_Sair = criaBotaoBarra(ToolBar1, QStringLiteral("B_Sair"), TamanhoBotao);
    connect(B_Sair, &QToolButton::clicked, this, &TF_Single_Form5::B_SairClick);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(QString());
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(Qt::Key_Escape);
    // Adding the action to the form itself keeps Escape working while the menu is closed.
    addAction(Sair1);
    connect(Sair1, &QAction::triggered, this, &TF_Single_Form5::Sair1Click);

    qApp->installEventFilter(this);
    TF_Single_Form5::traduz();
}

void TF_Single_Form5::traduz()
{
    TF_Global_Form5::traduz();
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

void TF_Single_Form5::B_SairClick()
{
    close();
}

void TF_Single_Form5::Sair1Click()
{
    // click() does nothing on a disabled button, so disabling B_Sair also blocks Escape and the
    // menu entry.
    B_Sair->click();
}

bool TF_Single_Form5::FormKeyPress(QKeyEvent *tecla)
{
    if (!teclaEnter(tecla))
        return false;
    // From here, false lets the key travel on to the focused widget, and true consumes it after
    // the focus has moved.
    QWidget *foco = focusWidget();
    if (avancaColunaGrade(foco))
        return false;
    if (ehMemo(foco) || ehEditorDeGrade(foco))
        return false;
    focusNextChild();
    return true;
}

bool TF_Single_Form5::eventFilter(QObject *objeto, QEvent *evento)
{
    if (QKeyEvent *tecla = teclaDoFormulario(this, objeto, evento))
        return FormKeyPress(tecla);
    return TF_Global_Form5::eventFilter(objeto, evento);
}

void TF_Single_Form5::contextMenuEvent(QContextMenuEvent *event)
{
    PopupMenu3->popup(event->globalPos());
}
