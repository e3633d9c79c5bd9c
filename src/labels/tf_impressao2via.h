#pragma once

#include "forms/tfilter5.h"

#include <QVariant>

class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TF_ImpressaoEtiquetasMensagem;
class TQuery;

// The second copy of a box label: shows the label's details and demands the reason for the
// copy (a code of VARNO_PCP.MOTIVO_SEGUNDA_VIA). The caller sets idLoteEntrada, runs the
// dialog and prints only when it ends with OK, reading the reason code from edtMotivo.
class TF_Impressao2Via : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_Impressao2Via(QWidget *parent = nullptr);
    ~TF_Impressao2Via() override;

    // The lot entry whose label is to be copied.
    QVariant idLoteEntrada;

    QLabel *lblMotivoEstorno;
    QLineEdit *edtMotivo;
    QToolButton *btnMotivo;
    QLabel *txtMotivo;
    QGroupBox *GroupBox1;
    TQuery *Q_Etiqueta;
    // Every message of the dialog goes through this box, with its OK button only.
    TF_ImpressaoEtiquetasMensagem *frmMensagem;

    // The data label of a column of Q_Etiqueta (its objectName is the column's name).
    QLabel *dado(const QString &coluna) const;

    // Opens the label's details and shows the dialog modally through the message presenter.
    // A label that is not in stock ends with Cancel after its message, without the dialog.
    int Executa();

    // Checks the typed reason and shows its description. False when the reason is unknown:
    // the action that asked stops.
    bool ValidaMotivo();

public slots:
    void SpeedButton2Click() override;
    // The search of the reasons; a chosen reason is validated at once.
    void btnMotivoClick();

protected:
    bool FormKeyPress(QKeyEvent *tecla) override;
    void traduz() override;
    void showEvent(QShowEvent *event) override;

private:
    // Opens the details; false when the lot entry is not found.
    bool FormShow();
    void mensagem(const QString &texto);
    void mostraEtiqueta();

    QList<QLabel *> m_titulos;
    QList<QLabel *> m_dados;
    bool m_mostrado = false;
    bool m_validando = false;
};
