#include "tf_global_form5.h"

#include "mensagens.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QVBoxLayout>

TF_Global_Form5::TF_Global_Form5(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const BarraFerramentas barra = montaBarraFerramentas(this, layout, TamanhoBotao);
    Panel_ToolBar = barra.Panel_ToolBar;
    Panel_TopToolBar = barra.Panel_TopToolBar;
    ToolBar1 = barra.ToolBar1;
    Bevel_Panel = barra.Bevel_Panel;
    Panel_Separator_1 = new QFrame(this);
    Panel_Separator_1->setObjectName(QStringLiteral("Panel_Separator_1"));
    Panel_Separator_1->setFixedHeight(1);
    layout->addWidget(Panel_Separator_1);
    m_areaCliente = new QWidget(this);
    m_areaCliente->setObjectName(QStringLiteral("AreaCliente"));
    layout->addWidget(m_areaCliente, 1);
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
        centralizaNaTela(this);
    }
    QDialog::showEvent(event);
}

void TF_Global_Form5::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        traduz();
    QDialog::changeEvent(event);
}
