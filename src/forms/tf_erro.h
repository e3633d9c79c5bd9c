#pragma once

#include <QDialog>

#include <exception>

class QPlainTextEdit;

// The application's error dialog: one instance, reused for every error.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *parent = nullptr);

    // The application's exception handler: shows the error's message.
    void Translate(QObject *Sender, const std::exception &E);
    QString mensagemTecnica() const { return sMensagemTecnica; }

private:
    QPlainTextEdit *Memo1;
    QString sMensagemTecnica;
};
