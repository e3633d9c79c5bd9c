#pragma once

#include "forms/tf_single_form5.h"

class QPlainTextEdit;
class QTableView;
class QToolButton;

// Sends the ticked GRF files of the package selection's file rows to the printer port, one by
// one: a status per row, a memo line per file tried and a log row per file sent.
class TF_ImpressaoEtiquetaInternaGRF_Enviar : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ImpressaoEtiquetaInternaGRF_Enviar(QWidget *parent = nullptr);

    // The printer port name, set by the creator before the form is shown.
    QString sPorta;

    QToolButton *btnConfirmar;
    QTableView *grdGRFItem;
    QPlainTextEdit *Memo1;

    int Executa();

public slots:
    void btnConfirmarClick();

protected:
    void traduz() override;
};
