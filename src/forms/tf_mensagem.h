#pragma once

#include "mensagens.h"

#include <QDialog>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

// The weighing screens' message box: large dark-red text, big buttons, the error sound when
// shown, F5 for "&Ok <F5>". Two modes: the panel mode (Panel1's caption is the message, with
// "&Sim", "&Ok <F5>" and "&Não" as the caller makes them visible) and the lines mode
// (MostraMensagem: the word-wrapped label lblPnlMsg and btnOkMsg). "&Sim" and the OK buttons
// close with OK, "&Não" with Cancel; Esc does nothing.
class TF_Mensagem : public QDialog {
    Q_OBJECT
public:
    explicit TF_Mensagem(QWidget *parent = nullptr);

    QLabel *Panel1;
    QToolButton *SpeedButton2;
    QToolButton *SpeedButton1;
    QToolButton *SpeedButton3;
    QFrame *pnlMsgLinhas;
    QLabel *lblPnlMsg;
    QPushButton *btnOkMsg;
    QMenu *PopupMenu1;
    QAction *No2;

    // Sets the panel's caption at a font size in points (panel mode).
    void definePainel(const QString &texto, int tamanhoFonte);
    // Shows the box modally as it is set up; returns the modal result.
    int MostraModal();
    // What the box shows: its text, font size, answers and the error sound.
    Mensagem descricao() const;

    void reject() override;

public slots:
    void SpeedButton2Click();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void btnOkMsgClick();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void traduz();
    bool modoPainel() const;
};
