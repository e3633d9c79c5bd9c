/*
 * Runs the weighing cycle of the station: F1 opens or closes a weighing, and the scale, the
 * captions and the manual fields follow. The button and pressionaF1 both end in
 * SpeedButton10Click, which reads the form of entry and then either starts the scale or closes the
 * weighing and prepares manual typing. Pesando, m_f1Abre and the checked state of b_Liga describe
 * the same open weighing, so opening and closing must change all three. Leaving a manual field
 * confirms the weight by clicking B_Confirma.
 */
#include "production/station/tf_pesagemdesossadetalhe.h"

#include "production/stop/tf_controleparadaproducao.h"
#include "production/board/tf_pesagemdesossa.h"
#include "devices/avisos.h"
#include "devices/dispositivosestacao.h"
#include "devices/portas.h"
#include "devices/rotinasdispositivos.h"
#include "forms/formbase.h"
#include "forms/mensagens.h"
#include "forms/tnumedit.h"
#include "forms/tradiogroup.h"
#include "labels/tf_pesagemquarteioimpressora.h"
#include "session/erros.h"
#include "session/rotinas.h"
#include "session/tquery.h"
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Colours of the F1 caption: green while the weighing can be opened, red while it is open.
const QString EstiloAbrir = QStringLiteral("QToolButton { font-weight: bold; color: green; }"
                                           "QToolButton:disabled { color: #9a9a9a; }");
const QString EstiloEncerrar = QStringLiteral("QToolButton { font-weight: bold; color: red; }"
                                              "QToolButton:disabled { color: #9a9a9a; }");

} // namespace

// ---- opening and closing a weighing ----

void TF_PesagemDesossaDetalhe::defineF1(bool abrir)
{
    SpeedButton10->setText(abrir ? tr("F1-&Abrir") : tr("F1-E&ncerrar"));
    SpeedButton10->setStyleSheet(abrir ? EstiloAbrir : EstiloEncerrar);
    m_f1Abre = abrir;
}

// Does nothing when b_Liga already has the wanted state, so closing a weighing twice does not
// overwrite the weight in Edit2 with the negative tare again.
void TF_PesagemDesossaDetalhe::ligaBalanca(bool ligar)
{
    if (b_Liga->isChecked() == ligar)
        return;
    b_Liga->setChecked(ligar);
    if (ligar)
        b_LigaOn();
    else
        b_LigaOff();
}

void TF_PesagemDesossaDetalhe::desligaBalanca()
{
    ligaBalanca(false);
    defineF1(true);
    Pesando = false;
}

void TF_PesagemDesossaDetalhe::SpeedButton10Click()
{
    // A disabled F1 ignores the operator, but pressionaF1 raises m_f1PeloPrograma and still gets
    // through.
    if (!SpeedButton10->isEnabled() && !m_f1PeloPrograma)
        return;
    const int forma = cxRadioGroup1->itemIndex();
    if (verifica_forma_entrada && utiliza_controle_producao.toInt() != 1
        && ordem(QStringLiteral("SITUACAO")).toString() == QLatin1String("A")) {
        ExibeAviso(tr("Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! "));
        // The whole form is locked, then the toolbar and B_Sair are enabled again so that the
        // operator can still leave.
        HabilitaControles(this, false);
        ToolBar1->setEnabled(true);
        B_Sair->setEnabled(true);
        return;
    }
    const bool usaBalanca = forma == FormaBalanca || forma == FormaLeitorBalanca;
    if (m_f1Abre && usaBalanca) {
        ligaBalanca(true);
        defineF1(false);
        Pesando = true;
        return;
    }
    desligaBalanca();
    cbGancheira->setEnabled(usaBalanca || (forma == FormaManual && permissoes.PERMITE_PESAGEM_DESOSSA_MANUAL == 1));
    if (forma == FormaManual || ChkPesagemManual->isChecked()) {
        Edit2->setReadOnly(false);
        B_Confirma->setEnabled(true);
        SpeedButton10->setEnabled(false);
        Edit2->setFocus();
        cbGancheira->setChecked(false);
    }
}

// The rollback restores the flag even if the click throws, so a later click by the operator is
// again checked against the enabled state.
void TF_PesagemDesossaDetalhe::pressionaF1()
{
    const QScopedValueRollback peloPrograma(m_f1PeloPrograma, true);
    SpeedButton10Click();
}

// With a scale file configured, the counter and both stored readings are cleared and a file left
// from earlier is deleted, so the weighing starts without old data.
void TF_PesagemDesossaDetalhe::b_LigaOn()
{
    if (!arquivo_balanca.isEmpty()) {
        contador = 0;
        nPeso1.reset();
        nPeso2.reset();
    }
    focaSePossivel(Edit2);
    B_Confirma->setEnabled(ChkPesagemManual->isChecked() || protocoloPedido());
    if (!arquivo_balanca.isEmpty() && QFile::exists(arquivo_balanca))
        QFile::remove(arquivo_balanca);
}

// Shows the net of an empty scale: with a gross of 0.000 and tares of 4.000 in all, Edit2 and
// Label22 get -4.000. Label8 is reset too, because pesoBruto reads the gross back from its text.
void TF_PesagemDesossaDetalhe::b_LigaOff()
{
    const Peso tara = taras().total();
    Edit2->setPeso(-tara);
    Label8->setText(QStringLiteral("0.000"));
    Label22->setText(TextoPeso(-tara));
    Label22->setStyleSheet(QStringLiteral("color: red;"));
    B_Confirma->setEnabled(ChkPesagemManual->isChecked() || protocoloPedido());
    Nova_Pesagem = false;
}

void TF_PesagemDesossaDetalhe::ChkPesagemManualClick()
{
    if (permissoes.PESAGEM_DESOSSA_LEITOR != 1)
        return;
    if (ChkPesagemManual->isChecked()) {
        Edit2->setReadOnly(false);
        B_Confirma->setEnabled(true);
        desligaBalanca();
        Panel9->hide();
        Pesando = false;
    } else {
        Edit2->setReadOnly(true);
        ligaBalanca(true);
        defineF1(false);
        // Must follow ligaBalanca: b_LigaOn enables the button when protocoloPedido() is true, and
        // this line turns it off again.
        B_Confirma->setEnabled(false);
        Panel9->show();
        Pesando = true;
    }
}

void TF_PesagemDesossaDetalhe::Edit2Exit()
{
    if (ChkPesagemManual->isChecked() && Edit2->peso() > Peso()) {
        B_Confirma->click();
        if (!PermiteGravar)
            Edit2->setPeso(Peso::deTexto(Label19->text()).value_or(Peso()));
        if (m_dispositivos->parametroPeriferico.TipoLeitor == QLatin1String("L")) {
            Edit6->setEnabled(true);
            Edit6->setFocus();
        }
    }
    if (permissoes.PESAGEM_DESOSSA_LEITOR == 1 && ChkPesagemManual->isChecked()) {
        Edit2->setReadOnly(false);
        B_Confirma->setEnabled(true);
        Panel9->hide();
        Pesando = false;
    }
}

// Both the weight and the quantity must be above zero: with 12.500 typed and a quantity of 0,
// nothing is confirmed.
void TF_PesagemDesossaDetalhe::nEdtQtdManualExit()
{
    if (cxRadioGroup1->itemIndex() == FormaManual && Edit2->peso() > Peso() && nEdtQtdManual->Value() > 0)
        B_Confirma->click();
}
