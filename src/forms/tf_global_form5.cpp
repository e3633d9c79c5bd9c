#include "tf_global_form5.h"

#include "mensagens.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QVBoxLayout>

TF_Global_Form5::TF_Global_Form5(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    const EstruturaFormulario estrutura = montaEstruturaFormulario(this, TamanhoBotao, true);
    Panel_ToolBar = estrutura.barra.Panel_ToolBar;
    Panel_TopToolBar = estrutura.barra.Panel_TopToolBar;
    ToolBar1 = estrutura.barra.ToolBar1;
    Bevel_Panel = estrutura.barra.Bevel_Panel;
    Panel_Separator_1 = estrutura.separador;
    m_areaCliente = estrutura.areaCliente;
    TF_Global_Form5::traduz();
}

void TF_Global_Form5::traduz()
{
    setWindowTitle(tr("<Inserir um Título>"));
}

void TF_Global_Form5::reject()
{
    done(ResultadoModal::Cancel);
}

void TF_Global_Form5::closeEvent(QCloseEvent *event)
{
    event->accept();
    done(ResultadoModal::Cancel);
}

void TF_Global_Form5::showEvent(QShowEvent *event)
{
    if (!m_centralizado) {
        m_centralizado = true;
        cabeNaTela(this);
    }
    QDialog::showEvent(event);
}

void TF_Global_Form5::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        traduz();
    QDialog::changeEvent(event);
}
