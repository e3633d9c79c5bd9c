#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QDialog;
class QEvent;
class QFrame;
class QKeyEvent;
class QObject;
class QToolBar;
class QToolButton;
class QVBoxLayout;
class QWidget;

// What the base forms share: the white tool-bar strip with its flat navy buttons, the keyboard
// preview of a form, the Enter-key moves and the exit handlers of fields.

// The tool-bar strip at the top of a form: Panel_ToolBar (37 px, white) holding the 5 px strip
// Panel_TopToolBar, the tool bar ToolBar1 and the 3 px line Bevel_Panel under it.
struct BarraFerramentas {
    QFrame *Panel_ToolBar = nullptr;
    QFrame *Panel_TopToolBar = nullptr;
    QToolBar *ToolBar1 = nullptr;
    QFrame *Bevel_Panel = nullptr;
};

// Builds the strip into the top of the form's layout; the tool bar's buttons get the given size.
BarraFerramentas montaBarraFerramentas(QWidget *formulario, QVBoxLayout *layout, QSize tamanhoBotao);
// The whole frame of a base form: a new layout holding the strip, the optional 1 px
// separator Panel_Separator_1 and the client area "AreaCliente" that takes the rest.
struct EstruturaFormulario {
    BarraFerramentas barra;
    QFrame *separador = nullptr;
    QWidget *areaCliente = nullptr;
};
EstruturaFormulario montaEstruturaFormulario(QWidget *formulario, QSize tamanhoBotao, bool comSeparador);
// A flat tool-bar button with a bold navy caption, added to the bar.
QToolButton *criaBotaoBarra(QToolBar *barra, const QString &nome, QSize tamanho);
// The same button placed right before another of the bar's buttons (a base form's "&Sair").
QToolButton *criaBotaoBarraAntes(QToolBar *barra, const QString &nome, QSize tamanho, QWidget *seguinte);
// The divider between groups of buttons.
void criaDivisorBarra(QToolBar *barra, const QString &nome);
// Shows or hides a button of a tool bar (a tool bar's widgets follow their actions).
void MostraBotaoBarra(QWidget *botao, bool visivel);

// Key preview: the key event that a form sees before its focused control does (the form's own
// event filter on the application calls this). Returns the key press when it is addressed to a
// control of this form, nullptr otherwise.
QKeyEvent *teclaDoFormulario(const QWidget *formulario, QObject *destino, QEvent *evento);
bool teclaEnter(const QKeyEvent *tecla);

// The focused control is a data grid: moves its current column one to the right, from the last
// back to the first. False when the control is not a grid.
bool avancaColunaGrade(QWidget *foco);
// The control is a multi-line text (memo).
bool ehMemo(const QWidget *controle);
// The control edits a cell inside a grid.
bool ehEditorDeGrade(const QWidget *controle);

// A maximized window: it takes the whole free area of its screen also where no window manager
// maximizes it, and is marked maximized for those that do.
void ocupaTela(QWidget *janela);
// Keeps the window, its title bar included, inside the free area of its screen: it shrinks to
// fit and is centred there.
void cabeNaTela(QWidget *janela);

// Exit handlers of fields: the handler runs when the focus leaves the control for another
// control of the program (not when the window merely loses the focus), as a protected slot.
// A TNumEdit whose value is out of range keeps the focus and its exit does not complete.
using ManipuladorSaida = std::function<void(QWidget *Sender)>;
void DefineOnExit(QWidget *controle, ManipuladorSaida manipulador);
// The control's exit handler, empty when none; detaching keeps it from running until attached.
ManipuladorSaida OnExitDe(const QWidget *controle);
void DesligaOnExit(QWidget *controle, bool desligado);
