#pragma once

#include "forms/tf_print_form5.h"

#include <QDate>
#include <QImage>
#include <QVariant>

#include <memory>

class QCheckBox;
class QGroupBox;
class QRadioButton;
class Relatorio;
class TQuery;

// The weighing summary of a production order, opened from the board: analytic (the single
// weights of each product, species and carcass quality) or summary (pieces and kilograms), with
// or without the break by carcass quality; totals per product (with the mean tare), per species
// and of the whole order.
class TF_PesagemDesossaImpressao : public TF_Print_Form5 {
    Q_OBJECT
public:
    // The board row's company and order and the board's date.
    TF_PesagemDesossaImpressao(const QVariant &codigoEmpresa, const QDate &dataDesossa,
                               const QVariant &ordemProducao, QWidget *parent = nullptr);
    ~TF_PesagemDesossaImpressao() override;

    QGroupBox *RadioGroup1;
    QRadioButton *rbAnalitico;
    QRadioButton *rbSintetico;
    QCheckBox *ckBoxQuebra;

    TQuery *Q_Analitico;
    TQuery *Q_Sintetico;
    std::unique_ptr<Relatorio> ppAnalitico;
    std::unique_ptr<Relatorio> ppSintetico;

    QVariant CodigoEmpresa;
    QDate DataDesossa;
    QVariant OrdemProducao;

    // Opens the query the options choose and lays its report out; nullptr after "Não há nada a
    // ser impresso!!!" when the order has nothing to print.
    Relatorio *PreparaRelatorio();

protected:
    void traduz() override;

private:
    void montaRelatorio(Relatorio &relatorio, bool analitico);

    bool m_quebra = true;
    bool m_analitico = true;
};
