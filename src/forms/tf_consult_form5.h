#pragma once

#include "tf_single_form5.h"

class QAbstractItemView;
class QPrintDialog;
class QPrinter;

// A consultation window: search, details, print and chart buttons, and grids re-ordered by a
// click on a column title (CliqueTitulo). Only "&Localizar" has a base handler; descendants
// wire the other buttons.
class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Consult_Form5(QWidget *parent = nullptr);
    ~TF_Consult_Form5() override;

    QToolButton *B_Localiza;
    QToolButton *b_detalhe;
    QToolButton *b_imprime;
    QToolButton *b_grafico;
    // The print dialog of the consultation (created when first asked for).
    QPrintDialog *PrintDialog1();
    QPrinter &impressora();

    // Re-orders the data set behind the grid by the clicked column (call it from the grid's
    // title click).
    void CliqueTitulo(QAbstractItemView *grade, int Column);

public slots:
    // Takes the focus from the current field so that its exit handler runs before a search;
    // descendants call it first.
    virtual void B_LocalizaClick();

protected:
    void traduz() override;

private:
    std::unique_ptr<QPrinter> m_impressora;
    QPrintDialog *m_printDialog = nullptr;
};
