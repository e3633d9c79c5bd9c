#pragma once

#include "tf_consult_form5.h"

class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class Relatorio;
class TQuery;

// The export dialog of a report: a path and a format; "&Salvar" writes the report as PDF (the
// path + ".pdf") or its data set as a workbook (the path as typed).
class TF_RelatorioExportar : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TF_RelatorioExportar(QWidget *parent = nullptr);

    TQuery *Q_Registro = nullptr;
    Relatorio *ppRelatorio = nullptr;
    int NumeroTotalColunas = 0;

    QLabel *lblCaminho;
    QLineEdit *caminho;
    QToolButton *b_arquivo;
    QLabel *lblFormato;
    QComboBox *cxComboFormaExportar;
    QFileDialog *SaveDialog1;

public slots:
    // "&Salvar".
    void B_LocalizaClick() override;
    void b_arquivoClick();

protected:
    void showEvent(QShowEvent *event) override;
    void traduz() override;

private:
    void salva();
};
