/*
 * Runs an OK/Cancel dialog whose buttons, Esc and Enter key all pass through overridable handlers.
 * The constructor builds the frame and the two buttons, then watches the whole application's
 * events. Closing goes through the button slots, which take the focus off the current field before
 * done() ends the dialog. Keys that belong to this form reach FormKeyPress before the focused
 * control sees them.
 */
#include "tfilter5.h"

#include "mensagens.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TFilter5::TFilter5(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Filter5"));
    const EstruturaFormulario estrutura = montaEstruturaFormulario(this, TamanhoBotao, false);
    Panel_ToolBar = estrutura.barra.Panel_ToolBar;
    Panel_TopToolBar = estrutura.barra.Panel_TopToolBar;
    ToolBar1 = estrutura.barra.ToolBar1;
    Bevel_Panel = estrutura.barra.Bevel_Panel;
    m_areaCliente = estrutura.areaCliente;

    SpeedButton2 = criaBotaoBarra(ToolBar1, QStringLiteral("SpeedButton2"), TamanhoBotao);
    SpeedButton1 = criaBotaoBarra(ToolBar1, QStringLiteral("SpeedButton1"), TamanhoBotao);
    connect(SpeedButton2, &QToolButton::clicked, this, &TFilter5::SpeedButton2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TFilter5::SpeedButton1Click);

    // The filter sits on the application, so teclaDoFormulario must pick out this form's keys from
    // every object's events.
    qApp->installEventFilter(this);
    TFilter5::traduz();
}

void TFilter5::traduz()
{
    SpeedButton2->setText(tr("&OK"));
    SpeedButton1->setText(tr("&Cancela"));
}

void TFilter5::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        traduz();
    QDialog::changeEvent(event);
}

void TFilter5::tiraFoco()
{
    if (QWidget *foco = focusWidget())
        foco->clearFocus();
}

void TFilter5::SpeedButton2Click()
{
    tiraFoco();
    done(ResultadoModal::Ok);
}

void TFilter5::SpeedButton1Click()
{
    tiraFoco();
    done(ResultadoModal::Cancel);
}

void TFilter5::reject()
{
    // Clicking the button, instead of closing here, lets a descendant's SpeedButton1Click run for
    // Esc too; while the button is disabled, Esc does nothing.
    SpeedButton1->click();
}

bool TFilter5::FormKeyPress(QKeyEvent *tecla)
{
    if (!teclaEnter(tecla))
        return false;
    QWidget *foco = focusWidget();
    if (!foco)
        return false;
    if (avancaColunaGrade(foco))
        return false;
    // False leaves Enter to the grid's cell editor.
    if (ehEditorDeGrade(foco))
        return false;
    focusNextChild();
    return true;
}

bool TFilter5::eventFilter(QObject *objeto, QEvent *evento)
{
    if (QKeyEvent *tecla = teclaDoFormulario(this, objeto, evento))
        return FormKeyPress(tecla);
    return QDialog::eventFilter(objeto, evento);
}

void TFilter5::showEvent(QShowEvent *event)
{
    // Only the first showing calls cabeNaTela.
    if (!m_centralizado) {
        m_centralizado = true;
        cabeNaTela(this);
    }
    QDialog::showEvent(event);
}
