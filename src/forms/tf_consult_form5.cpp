/*
 * Adds a search, details, print and chart button to the tool bar of the single form, and gives
 * consultation windows a shared printer and print dialog. Both are created on first request, so a
 * window that does not print does not pay for them.
 */
#include "tf_consult_form5.h"

#include "modeloquery.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>

TF_Consult_Form5::TF_Consult_Form5(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Consult_Form5"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    criaDivisorBarra(ToolBar1, QStringLiteral("ToolButton1"));
    B_Localiza = criaBotaoBarra(ToolBar1, QStringLiteral("B_Localiza"), TamanhoBotao);
    b_detalhe = criaBotaoBarra(ToolBar1, QStringLiteral("b_detalhe"), TamanhoBotao);
    b_imprime = criaBotaoBarra(ToolBar1, QStringLiteral("b_imprime"), TamanhoBotao);
    b_grafico = criaBotaoBarra(ToolBar1, QStringLiteral("b_grafico"), TamanhoBotao);
    // The chart button starts hidden; a window that has a chart must show it.
    MostraBotaoBarra(b_grafico, false);
    connect(B_Localiza, &QToolButton::clicked, this, &TF_Consult_Form5::B_LocalizaClick);
    TF_Consult_Form5::traduz();
}

// Defined here, where QPrinter is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
TF_Consult_Form5::~TF_Consult_Form5() = default;

void TF_Consult_Form5::traduz()
{
    TF_Single_Form5::traduz();
    B_Sair->setToolTip(tr("Fechar a janela"));
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    b_detalhe->setText(tr("&Detalhes"));
    b_detalhe->setToolTip(tr("Exibir detalhes do item selecionado"));
    b_imprime->setText(tr("&Imprime"));
    b_imprime->setToolTip(tr("Imprimir os dados da consulta"));
    b_grafico->setText(tr("&Gráfico"));
    b_grafico->setToolTip(tr("Exibir o gráfico da consulta"));
}

QPrinter &TF_Consult_Form5::impressora()
{
    if (!m_impressora)
        m_impressora = std::make_unique<QPrinter>();
    return *m_impressora;
}

QPrintDialog *TF_Consult_Form5::PrintDialog1()
{
    if (!m_printDialog) {
        // The dialog works on the object impressora() returns, so the user's choices are found
        // there when printing.
        m_printDialog = new QPrintDialog(&impressora(), this);
        m_printDialog->setObjectName(QStringLiteral("PrintDialog1"));
    }
    return m_printDialog;
}

void TF_Consult_Form5::B_LocalizaClick()
{
    if (QWidget *foco = focusWidget())
        foco->clearFocus();
}

void TF_Consult_Form5::CliqueTitulo(QAbstractItemView *grade, int Column)
{
    OrdenaPeloTitulo(grade, Column);
}
