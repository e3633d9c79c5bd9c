#pragma once

#include "forms/tfilter5.h"

class ModeloQuery;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTableView;
class TF_PesagemDesossaDetalhe;
class TQuery;

// "Etiquetas Lidas": the traceability labels read for one hook trolley of several pieces
// before its single weighing, with the pieces expected, read and remaining. It stays on top,
// without window buttons, and closes only through "&OK" (every piece read) or "&Cancela". The
// labels are kept in qEtq, in memory only.
class TF_PesagemDesossaLeituraEtiqueta : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_PesagemDesossaLeituraEtiqueta(TF_PesagemDesossaDetalhe *estacao);

    TQuery *qEtq;
    ModeloQuery *dsEtq;
    QTableView *DBGrid1;
    QCheckBox *cbCodBarManual;
    QLineEdit *edtCodBarManual;
    QLabel *lblTituloGancheira;
    QLabel *lblGancheira;
    QLabel *lblTituloLidas;
    QLabel *lblLidas;
    QLabel *lblTituloRestantes;
    QLabel *lblRestantes;

    int qtd_registros = 0; // pieces expected on the hook trolley

    // Adds a read label (its order of reading is the next one) and refreshes the summary.
    void adicionaEtiqueta(const QVariantMap &campos);
    void AtualizaResumoEtiquetas();

public slots:
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;
    void cbCodBarManualClick();
    void edtCodBarManualExit();

protected:
    bool FormKeyPress(QKeyEvent *tecla) override;
    void traduz() override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormCreate();
    void qEtqAfterPost();

    TF_PesagemDesossaDetalhe *m_estacao;
};
