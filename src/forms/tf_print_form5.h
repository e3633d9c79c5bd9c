#pragma once

#include "tf_global_form5.h"

#include <functional>
#include <memory>

class QPrintDialog;
class QPrinter;
class QToolButton;
class Relatorio;
class TQuery;

// The base report form: "&Visualiza" and "&Imprime" run the descendant's handlers
// (EventoVisualizaFilho, EventoImprimeFilho) behind a guard, so a second click while a report
// is being produced does nothing; the preview window; and the export operations.
class TF_Print_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Print_Form5(QWidget *parent = nullptr);
    ~TF_Print_Form5() override;

    QToolButton *B_Visualiza;
    QToolButton *B_Imprime;
    QToolButton *B_Exportar;
    QToolButton *B_Envia;
    QToolButton *B_Sair;

    // The data set and the report that "E&xportar" offers (set by a descendant that shows it).
    TQuery *MainTable = nullptr;
    Relatorio *ppRelatorio = nullptr;
    int QuantidadeColunas = 0;
    qint32 forma_exportar = 0;
    QString caminho;

    QPrinter &impressora();
    // The print dialog, with page numbers.
    QPrintDialog *PrintDialog1();

    // Shows the report in a preview window, modally; the window is released afterwards, also
    // when the preview fails.
    void Preview(QObject *Sender, Relatorio &Report);
    // The print dialog, then the report on the printer chosen there (a file allowed). False when
    // the dialog was cancelled.
    bool ImprimeRelatorio(Relatorio &Report);
    // Shows the print dialog; true when it was confirmed.
    bool B_ConfiguraClick();

    // Exports. Each asks and tells as the operator expects; a failure is reported as it says.
    // The report as a PDF file: asks before overwriting; "Relatório exportado com sucesso".
    static void exportar_pdf(Relatorio &ppRelatorio, const QString &caminho);
    // The data set as a workbook with column widths set: asks before overwriting;
    // NumeroTotalColunas limits the columns (0: all).
    static void exportar_excel(TQuery &Q_Registro, const QString &caminho, int NumeroTotalColunas);
    // The data set as a workbook, then offers to open it.
    static void exportar_excel2(TQuery &Q_Registro, const QString &caminho);
    // As exportar_excel2, only the fields whose display name stands in pFields between commas.
    static void exportar_excel_filtro_fields(TQuery &Q_Registro, const QString &pFields, const QString &caminho);
    // The records from the current one as CSV, columns from a JSON array of {"campo", "descricao"}.
    static void exportar_csv_filtro_fields(TQuery &DataSet, const QString &caminho, const QString &pJsonArrayStr);
    // The export dialog for the data set and the report.
    void exportar_relatorio(TQuery &Q_Registro, Relatorio &ppRelatorio, int NumeroTotalColunas);
    // Opens a workbook in the spreadsheet program; a warning when none starts.
    static void AbrePlanilha(const QString &caminho);

public slots:
    // The guards of the two buttons.
    void B_VisualizaClick();
    void B_ImprimeClick();
    void B_ExportarClick();
    void B_SairClick();

protected:
    // The descendant's handlers of "&Visualiza" and "&Imprime".
    std::function<void()> EventoVisualizaFilho;
    std::function<void()> EventoImprimeFilho;

    bool eventFilter(QObject *objeto, QEvent *evento) override;
    void traduz() override;
    // Puts the descendant's controls in the client area (laid out top to bottom).
    void adicionaControle(QWidget *controle);

private:
    void executaGuardado(const std::function<void()> &evento);

    bool BotaoClicado = false;
    std::unique_ptr<QPrinter> m_impressora;
    QPrintDialog *m_printDialog = nullptr;
};
