#pragma once

#include "forms/tf_single_form5.h"

class QLabel;
class QPushButton;

// The weighing warning: the station's text in large red letters, "&Continuar" (a supervisor's
// login accepts the weight) and "Cancela&r". It writes the outcome into the station's Cancelou:
// after the dialog it is false only when a supervisor accepted. The station's log is written
// (gravaLog) when a supervisor accepts and when the operator cancels.
class TF_MensagensPesagemDesossa : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_MensagensPesagemDesossa(QWidget *parent = nullptr);

    QLabel *Label1;
    QPushButton *B_Continuar;
    QPushButton *B_Cancelar;

    // The text at a font size in points.
    void defineMensagem(const QString &texto, int tamanhoFonte);

signals:
    void gravaLog();

public slots:
    void B_ContinuarClick();
    void B_CancelarClick();

protected:
    void showEvent(QShowEvent *event) override;
    void done(int resultado) override;
    void traduz() override;
};
