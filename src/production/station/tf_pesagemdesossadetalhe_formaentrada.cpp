/*
 * Switches the weighing window between its forms of entry: scale, label reader, both together, or
 * manual. A change in the radio group passes through a re-entry guard into aplicaFormaEntrada,
 * which prepares the scale selector, checks the device settings and then sets the panels, ports
 * and buttons for the chosen form. Preparing the selector comes first because, for a form that
 * weighs, it loads the parameters that the check reads. The scale link follows the current record
 * of qryBalanca, so that record must be positioned before connecting.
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

// ---- scale choice and forms of entry ----

void TF_PesagemDesossaDetalhe::ConfiguraSeletorBalanca()
{
    const int forma = cxRadioGroup1->itemIndex();
    const bool visivel = forma == FormaBalanca || forma == FormaLeitorBalanca;
    cmbBalanca->setVisible(visivel);
    lblBalanca->setVisible(visivel);
    // Exactly one record leaves nothing to choose, so the combo is locked and greyed. An empty
    // query counts 0 and leaves it enabled.
    const bool unica = qryBalanca->recordCount() == 1;
    cmbBalanca->setEnabled(!unica);
    cmbBalanca->setStyleSheet(unica ? QStringLiteral("background-color: #d4d4d4;") : QString());
    if (visivel)
        cmbBalancaClick();
}

// Parameters are loaded before connecting because the TipoRotinaBalanca test depends on them. With
// no scale record, item 0 is loaded and no connection is attempted; without serial ports the
// parameters are still loaded.
void TF_PesagemDesossaDetalhe::conectaBalancaSelecionada()
{
    m_dispositivos->DesligaPacoteBalanca();
    const QVariant item = qryBalanca->isEmpty() ? QVariant(0) : qryBalanca->fieldValue(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"));
    carregaParametrosBalanca(item.toInt());
    if (temPortasSeriais() && !qryBalanca->isEmpty()) {
        if (m_dispositivos->parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
            m_dispositivos->ConfiguraObjBalanca();
        m_dispositivos->ConectaBalanca(qryBalanca->fieldValue(QStringLiteral("INDICE")).toInt(), item);
    }
}

// Within one showing the workstation's parameters are read once per scale item; afterwards every
// choice of the operator reads them again.
void TF_PesagemDesossaDetalhe::carregaParametrosBalanca(int item)
{
    // Only the last item is remembered: during one showing, items 7, 7 cause one read, while 7, 9,
    // 7 cause three.
    if (m_mostrando && m_itemCarregado == item)
        return;
    m_dispositivos->CarregaParametros(codigoEmpresa(), m_quadro->NomeTerminal, item);
    m_itemCarregado = item;
}

void TF_PesagemDesossaDetalhe::cmbBalancaClick()
{
    conectaBalancaSelecionada();
    if (protocoloPedido()) {
        lblAguardandoPesagem->show();
        CheckBox1->hide();
        CheckBox1->setChecked(false);
    } else {
        // Without this permission CheckBox1 keeps its state. With it, choosing a scale ticks the
        // box again, even if the operator had cleared it.
        if (permissoes.PERMITIR_PESAGEM_DESOSSA_AUT == 1) {
            CheckBox1->show();
            CheckBox1->setChecked(true);
        }
        lblAguardandoPesagem->hide();
    }
}

// Checks only that the settings are filled in; no port is opened here. The tests are chained, so
// one problem is reported at a time: with scale and reader both lacking a port, a type "S" scale
// is named first if serial ports exist. The manual form uses neither device and passes.
bool TF_PesagemDesossaDetalhe::verificaDispositivos()
{
    const int forma = cxRadioGroup1->itemIndex();
    const TParametrizacaoPeriferico &p = m_dispositivos->parametroPeriferico;
    const bool usaBalanca = forma == FormaBalanca || forma == FormaLeitorBalanca;
    const bool usaLeitor = forma == FormaLeitor || forma == FormaLeitorBalanca;
    const QString terminal = tr("Terminal: ") + m_quadro->NomeTerminal;
    QString erro;
    if (p.balancaComunicacao == QLatin1String("S") && p.PortaComunicacao.trimmed().isEmpty() && usaBalanca
        && temPortasSeriais())
        erro = terminal + tr(". É necessário configurar a porta da Balança em Parâmetros de Produção!!");
    else if (p.balancaComunicacao == QLatin1String("I") && p.balancaIP.trimmed().isEmpty() && usaBalanca)
        erro = terminal + tr(". É necessário configurar o IP da Balança em Parâmetros de Produção!!");
    else if (usaLeitor && p.PortaComunicacaoLeitor.trimmed().isEmpty() && p.TipoLeitor != QLatin1String("L"))
        erro = terminal + tr(". É necessário configurar a porta do Leitor em Parâmetros de Produção!!");
    if (erro.isEmpty())
        return true;
    ErroDispositivo(erro);
    return false;
}

void TF_PesagemDesossaDetalhe::cxRadioGroup1Click()
{
    // Restoring the previous index after a failed check can trigger this handler again; the flag
    // makes that nested call return at once.
    if (m_mudandoForma)
        return;
    m_mudandoForma = true;
    // The destructor runs on every way out of the function, including an early return or an
    // exception in aplicaFormaEntrada. No exception may leave a destructor, as that would end the
    // program.
    const struct Fim {
        TF_PesagemDesossaDetalhe *e;
        ~Fim()
        {
            e->m_mudandoForma = false;
            // Whatever happened, the tare panels follow the product.
            protegido([e = e] {
                e->habilitaPaineisTara(e->Edit3->text().trimmed());
                e->SugereRecipiente();
                e->setTaraRecipiente();
            })();
        }
    } fim{this};
    aplicaFormaEntrada();
}

void TF_PesagemDesossaDetalhe::aplicaFormaEntrada()
{
    const int forma = cxRadioGroup1->itemIndex();
    ConfiguraSeletorBalanca();
    if (permissoes.PERMITE_PESAGEM_DESOSSA_MANUAL == 1) {
        if (forma == FormaBalanca || forma == FormaLeitor) {
            ChkPesagemManual->hide();
            ChkPesagemManual->setChecked(false);
        } else if (forma == FormaLeitorBalanca && permissoes.PESAGEM_DESOSSA_LEITOR == 1 && versaoControleEstoque == 1) {
            ChkPesagemManual->show();
        } else if (forma == FormaLeitorBalanca && permissoes.PESAGEM_DESOSSA_LEITOR == 0) {
            ChkPesagemManual->hide();
            ChkPesagemManual->setChecked(false);
        }
    }
    if (!verificaDispositivos()) {
        // The previous form of entry stays, with its controls as they were.
        if (indexFormaEntradaAntigo >= 0)
            cxRadioGroup1->setItemIndex(indexFormaEntradaAntigo);
        return;
    }
    Panel_Etiqueta->hide();
    CheckBox2->setChecked(false);
    verifica_forma_entrada = forma != FormaManual;
    pnlQtdManual->setVisible(forma == FormaManual && permissoes.PERMITE_PESAGEM_DESOSSA_MANUAL == 1);
    const bool usaBalanca = forma == FormaBalanca || forma == FormaLeitorBalanca;
    // "Leitor" disables automatic confirmation; a form that weighs gives it back to the operator.
    if (usaBalanca)
        CheckBox1->setEnabled(true);
    pnlTaraGancheira->setEnabled(true);
    cbGancheira->setEnabled(usaBalanca);
    // isVisibleTo tells whether the panel would show once the window does, so the test also works
    // before the window is on screen. The two tare panels are thus not shown together by this
    // line.
    pnlTaraGancheira->setVisible(usaBalanca && !pnlRecipienteIndustrial->isVisibleTo(this));
    if (!usaBalanca) {
        // Tares hidden from the operator count for nothing.
        cbGancheira->setChecked(false);
        // setChecked does not emit clicked(), so the click handler is called by hand to apply the
        // change.
        if (chkBalancim->isChecked()) {
            chkBalancim->setChecked(false);
            chkBalancimClick();
        }
    }

    if (forma == FormaBalanca || forma == FormaManual || forma == FormaLeitorBalanca) {
        MostraEnderecamento();
        // The reader port stays open for the combined form, which still needs it.
        if (forma != FormaLeitorBalanca && m_dispositivos->ComPortLeitor->isOpen())
            FechaPorta(m_dispositivos->ComPortLeitor);
        if (usaBalanca) {
            if (!arquivo_balanca.isEmpty()) {
                b_Liga->show();
            } else {
                b_Liga->hide();
                // Changing form returns to the first scale: with the second of three selected, the
                // first is connected again. The cursor moves before the combo and the connection,
                // which both work from the current record.
                qryBalanca->first();
                mostraLinhaAtual(cmbBalanca, qryBalanca);
                conectaBalancaSelecionada();
            }
            Pesando = false;
        }
        if (forma == FormaLeitorBalanca)
            Panel_Etiqueta->show();
        else
            btnOp->hide();
        // For "L" the product comes from the station's order. Setting the text does not make the
        // field lose focus, so Edit3Exit is called directly. This must follow the hiding of btnOp
        // above, since it shows the button again.
        if (ordemEstacao(QStringLiteral("FORMA_MOVIMENTACAO")).toString() == QLatin1String("L")) {
            Edit3->setText(ordemEstacao(QStringLiteral("CODIGO_PRODUTO")).toString());
            Edit3Exit();
            btnOp->show();
        }
        SpeedButton10->setEnabled(forma == FormaBalanca);
        if (forma == FormaManual) {
            Panel9->hide();
            defineF1(true);
            pressionaF1();
            cbGancheira->setChecked(false);
        } else {
            Panel9->show();
            defineF1(false);
            pressionaF1();
            Edit2->setReadOnly(true);
            B_Confirma->setEnabled(ChkPesagemManual->isChecked() || protocoloPedido());
        }
        // Tare fields are editable only when the form weighs and tara_fixa is false; in manual
        // entry they are disabled either way.
        const bool taraEditavel = usaBalanca && !tara_fixa;
        NumEdit1->setEnabled(taraEditavel);
        lblTaraCarretilha->setEnabled(taraEditavel);
        edtTaraGancheira->setEnabled(taraEditavel);
    }
    if (forma == FormaLeitor) {
        MostraEnderecamento();
        Panel_Etiqueta->show();
        CheckBox1->setEnabled(false);
        SpeedButton10->setEnabled(false);
        Pesando = false;
        Edit2->setReadOnly(true);
        Panel9->hide();
        b_Liga->setEnabled(false);
        desligaBalanca();
        // The weight comes from the label's lot: no scale weight stays in "Peso".
        Edit2->setPeso(Peso());
        if (temPortasSeriais())
            m_dispositivos->AbreLeitorSerial();
    }
    // This must come after CheckBox2 was cleared above, otherwise the tick needed for reader type
    // "L" would be lost.
    if ((forma == FormaLeitor || forma == FormaLeitorBalanca)
        && m_dispositivos->parametroPeriferico.TipoLeitor == QLatin1String("L")) {
        CheckBox2->setChecked(true);
        CheckBox2->hide();
        Panel_Etiqueta->show();
    }
    // Set last so that it covers all forms, including the reader alone, which the larger block
    // skips. That form enables confirmation only with ChkPesagemManual ticked or protocoloPedido()
    // true.
    B_Confirma->setEnabled(forma == FormaManual || ChkPesagemManual->isChecked() || protocoloPedido());
    Nova_Pesagem = true;
}

// The panel is hidden for both forms that read labels.
void TF_PesagemDesossaDetalhe::MostraEnderecamento()
{
    const int forma = cxRadioGroup1->itemIndex();
    Panel_Enderecamento->setVisible(forma == FormaBalanca || forma == FormaManual);
}
