#pragma once

#include <QDialog>

#include <exception>

class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolButton;

// The application's error dialog: one instance, reused for every error. Translate is the
// module's error handler: it shows the plant's wording of an error (asked from the server) and
// keeps the raw message for support staff ("Copiar informações técnicas"). Errors of the
// server's accounting integration ("CTB_ONLINE") open the accounting-inconsistency report
// instead, and the report's table is emptied afterwards in every case.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *parent = nullptr);

    // The application's exception handler.
    void Translate(QObject *Sender, const std::exception &E);
    // The raw message of the last error shown, followed by the error's details when it has any.
    QString mensagemTecnica() const { return sMensagemTecnica; }

    QLabel *Image1;
    QLabel *Image2;
    QPlainTextEdit *Memo1;
    QToolButton *SpeedButton1;
    QMenu *PopupMenu1;
    QAction *Copiarinformaestcnicas1;
    QAction *Fechar1;

    void reject() override;

public slots:
    void SpeedButton1Click();
    void Fechar1Click();
    void Copiarinformaestcnicas1Click();

protected:
    void changeEvent(QEvent *event) override;

private:
    void traduz();
    // The plant's wording of a raw message; the raw message itself when the server cannot
    // answer (the failure never reaches the error handler again).
    static QString mensagemDaPlanta(const QString &mensagem);
    void processaContabilizacao();

    QString sMensagemTecnica;
};
