/*
 * Asks for a path and a format, then hands the work to the static exporters of TF_Print_Form5. The
 * caller sets Q_Registro and ppRelatorio before showing the dialog; both are borrowed, and a null
 * one means its format writes nothing. The path is typed or filled in by b_arquivoClick, and
 * saving starts in B_LocalizaClick, which leads to salva.
 */
#include "tf_relatorioexportar.h"

#include "caixamensagem.h"
#include "session/erros.h"
#include "tf_print_form5.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TF_RelatorioExportar::TF_RelatorioExportar(QWidget *parent) : TF_Consult_Form5(parent)
{
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // These inherited buttons have no use in this dialog. The inherited B_Localiza stays, and
    // traduz relabels it as the save button.
    MostraBotaoBarra(b_detalhe, false);
    MostraBotaoBarra(b_imprime, false);
    MostraBotaoBarra(b_grafico, false);

    lblCaminho = new QLabel(areaCliente());
    lblCaminho->setObjectName(QStringLiteral("lblCaminho"));
    caminho = new QLineEdit(areaCliente());
    caminho->setObjectName(QStringLiteral("caminho"));
    caminho->setMinimumWidth(360);
    lblCaminho->setBuddy(caminho);
    b_arquivo = new QToolButton(areaCliente());
    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    b_arquivo->setText(QStringLiteral("..."));
    lblFormato = new QLabel(areaCliente());
    lblFormato->setObjectName(QStringLiteral("lblFormato"));
    cxComboFormaExportar = new QComboBox(areaCliente());
    cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
    // salva compares the current text with "PDF", so these items must stay untranslated. Index 0
    // is also the choice restored on each showing.
    cxComboFormaExportar->addItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
    lblFormato->setBuddy(cxComboFormaExportar);

    auto *grade = new QGridLayout(areaCliente());
    grade->setContentsMargins(10, 10, 10, 10);
    grade->addWidget(lblCaminho, 0, 0);
    grade->addWidget(caminho, 1, 0);
    grade->addWidget(b_arquivo, 1, 1);
    grade->addWidget(lblFormato, 2, 0);
    grade->addWidget(cxComboFormaExportar, 3, 0);
    grade->setRowStretch(4, 1);

    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    // The file dialog adds this when the chosen name has no extension: "contas" becomes
    // "contas.xlsx". A path typed straight into the field is not completed this way.
    SaveDialog1->setDefaultSuffix(QStringLiteral("xlsx"));

    connect(b_arquivo, &QToolButton::clicked, this, protegido([this](auto &&...) { b_arquivoClick(); }));
    resize(430, 190);
    TF_RelatorioExportar::traduz();
}

void TF_RelatorioExportar::traduz()
{
    TF_Consult_Form5::traduz();
    setWindowTitle(tr("Exportar"));
    lblCaminho->setText(tr("Caminho"));
    lblFormato->setText(tr("Formato"));
    b_arquivo->setToolTip(tr("Escolher o arquivo"));
    B_Localiza->setText(tr("&Salvar"));
    B_Localiza->setToolTip(tr("Salvar"));
    SaveDialog1->setNameFilters({tr("Planilha (*.xlsx)"), tr("Todos os arquivos (*)")});
}

void TF_RelatorioExportar::showEvent(QShowEvent *event)
{
    TF_Consult_Form5::showEvent(event);
    // Each showing starts again at Excel, whatever was chosen before.
    cxComboFormaExportar->setCurrentIndex(0);
}

void TF_RelatorioExportar::b_arquivoClick()
{
    // Cancelling leaves the path already in the field untouched.
    if (ApresentaDialogo(*SaveDialog1, {QStringLiteral("SaveDialog1"), SaveDialog1->windowTitle(), 0,
                                        {ResultadoModal::Ok, ResultadoModal::Cancel}, false})
        != QDialog::Accepted)
        return;
    const QStringList escolhidos = SaveDialog1->selectedFiles();
    if (!escolhidos.isEmpty())
        caminho->setText(escolhidos.first());
}

void TF_RelatorioExportar::B_LocalizaClick()
{
    TF_Consult_Form5::B_LocalizaClick();
    // protegido returns a callable, and the final parentheses run it at once. The base step comes
    // first.
    protegido([this] { salva(); })();
}

void TF_RelatorioExportar::salva()
{
    // Trimming makes a path of spaces count as empty, so the operator is told and returned to the
    // field.
    const QString arquivo = caminho->text().trimmed();
    if (arquivo.isEmpty()) {
        Informacao(tr("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
        caminho->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (cxComboFormaExportar->currentText() == u"PDF") {
        if (ppRelatorio)
            TF_Print_Form5::exportar_pdf(*ppRelatorio, arquivo + QStringLiteral(".pdf"));
    } else if (Q_Registro) {
        TF_Print_Form5::exportar_excel2(*Q_Registro, arquivo);
    }
}
