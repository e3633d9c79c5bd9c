#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The standard message box: a red word-wrapped text, "Ok" (and "&Sim"/"&Não" when a caller
// shows them), the error sound on show when DisparaSomErro is set. Esc does nothing; closing
// the window answers Cancel.
class TF_MensagemPadrao : public QDialog {
    Q_OBJECT
public:
    explicit TF_MensagemPadrao(QWidget *parent = nullptr);

    QFrame *pnlMsg;
    QLabel *lblMsg;
    QPushButton *btnOk;
    QPushButton *btnSim;
    QPushButton *btnNao;
    bool DisparaSomErro = false;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void traduz();
};
