#pragma once

#include "tf_single_form5.h"

#include <memory>

class ModeloQuery;
class QLabel;
class QPagedPaintDevice;
class QTableView;
class Relatorio;
class TQuery;

// The accounting-inconsistency report that the error dialog opens for errors of the server's
// accounting integration: a grid over the session's inconsistencies with a count, and an A4
// band report ("&Imprime", shown in the report preview, printed from there).
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget *parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    TQuery *Q_Inconsistencia;
    ModeloQuery *DS_Inconsistencia;
    QTableView *cxGrid1;
    QLabel *lblTotal;
    QToolButton *B_Imprime;
    // The current company's name and the period (the server's date, " a ", the same date).
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // Paints the report on A4 pages of the device; returns the number of pages.
    int Relatorio(QPagedPaintDevice &dispositivo);

public slots:
    // Previews the report, from where it is printed.
    void B_ImprimeClick();

protected:
    void traduz() override;

private:
    void atualizaTotal();
    // The report laid out anew over the current rows.
    ::Relatorio &relatorioGerado();

    std::unique_ptr<::Relatorio> m_relatorio;
};
