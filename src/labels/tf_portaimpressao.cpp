/*
 * Lets the operator pick or type a printer port and stores it when confirmed. Executa loads the
 * stored port before each showing, and b_OKClick checks the text and writes it back. That button
 * is the one place here that writes, so a text edited and then abandoned is replaced by the stored
 * port at the next Executa.
 */
#include "tf_portaimpressao.h"

#include "arquivoini.h"
#include "forms/caixaerro.h"
#include "forms/formbase.h"
#include "forms/mensagens.h"
#include "session/erros.h"

#include <QComboBox>
#include <QGroupBox>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TF_PortaImpressao::TF_PortaImpressao(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_PortaImpressao"));
    // Replaces the whole set of window flags: title, system menu and close button remain, without
    // minimize or maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    b_OK = criaBotaoBarraAntes(ToolBar1, QStringLiteral("b_OK"), TamanhoBotao, B_Sair);
    connect(b_OK, &QToolButton::clicked, this, protegido([this](bool) { b_OKClick(); }));

    GroupBox1 = new QGroupBox(areaCliente());
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // A typed name is used as the current text but is not added to the list.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({QStringLiteral("PRN"), QStringLiteral("TSPRN"), QStringLiteral("GENERIC"), QStringLiteral("LPT1"),
                         QStringLiteral("LPT2"), QStringLiteral("LPT3"), QStringLiteral("LPT4"), QStringLiteral("COM1"),
                         QStringLiteral("COM2"), QStringLiteral("COM3"), QStringLiteral("COM4")});
    auto *grupo = new QVBoxLayout(GroupBox1);
    grupo->addWidget(ComboBox1);
    auto *layout = new QVBoxLayout(areaCliente());
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(GroupBox1);
    layout->addStretch(1);
    resize(260, 130);
    TF_PortaImpressao::traduz();
}

void TF_PortaImpressao::traduz()
{
    TF_Single_Form5::traduz();
    setWindowTitle(tr("Porta Impressão"));
    b_OK->setText(tr("&OK"));
    b_OK->setToolTip(tr("Confirma a Porta de Impressão"));
    GroupBox1->setTitle(tr("Porta"));
}

int TF_PortaImpressao::Executa()
{
    // Set as text and not by index, so a stored name that is not in the list is shown too.
    ComboBox1->setEditText(LePortaLinha(ArquivoPortaImpressora()));
    return ApresentaDialogo(*this, {QStringLiteral("TF_PortaImpressao"), windowTitle(), 0, {}, false});
}

void TF_PortaImpressao::b_OKClick()
{
    const QString porta = ComboBox1->currentText();
    // Returning before accept keeps the dialog open for another attempt.
    if (porta.isEmpty()) {
        ExibeErro(tr("A porta de impressão não foi selecionada!"));
        return;
    }
    // Written before accept, so an exception from the writing leaves the dialog unaccepted.
    GravaPortaLinha(ArquivoPortaImpressora(), porta);
    accept();
}
