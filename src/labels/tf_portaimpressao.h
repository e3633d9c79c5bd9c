#pragma once

#include "forms/tf_single_form5.h"

class QComboBox;
class QGroupBox;
class QToolButton;

// The graphic packages' printer port: picked or typed here and kept as the port line of the
// printer port file, next to the quartering printer's entry.
class TF_PortaImpressao : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_PortaImpressao(QWidget *parent = nullptr);

    QToolButton *b_OK;
    QGroupBox *GroupBox1;
    QComboBox *ComboBox1;

    // Shows the dialog modally through the message presenter.
    int Executa();

public slots:
    void b_OKClick();

protected:
    void traduz() override;
};
