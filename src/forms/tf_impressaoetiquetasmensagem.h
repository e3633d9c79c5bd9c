#pragma once

#include "mensagens.h"

#include <QDialog>

class QAction;
class QLabel;
class QMenu;
class QToolButton;

// The Sim/Não/OK box of the label-printing and return dialogs: Panel1's caption is the message,
// the caller makes the wanted buttons visible; the error sound when shown. resultado tells the
// answer: 6 "&Sim", 7 "&Não" (also Esc), 1 "&OK". Created once by its owner and reused.
class TF_ImpressaoEtiquetasMensagem : public QDialog {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetasMensagem(QWidget *parent = nullptr);

    QLabel *Panel1;
    QLabel *Label1;
    QToolButton *SpeedButton2;
    QToolButton *SpeedButton3;
    QToolButton *SpeedButton1;
    QMenu *PopupMenu1;
    QAction *No2;
    int resultado = 0;

    // Shows the box modally as it is set up and returns resultado. A presenter's answer that no
    // button gave (a test's scripted answer 6, 7 or 1) stands for the button with that result.
    int MostraModal();
    Mensagem descricao() const;

    void reject() override;

public slots:
    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void traduz();
};
