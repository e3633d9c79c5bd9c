// The one weighing of a loaded hanging-rail pallet or grouped lot: the pallet's shares asked
// against the product's limits first (the warning waits for a person outside any transaction),
// then the pallet or group registered whole or not at all; the station unloads it after.
#include "production/station/tf_pesagemdesossadetalhe.h"

#include "production/board/tf_pesagemdesossa.h"
#include "production/station/confirmation/confirmacaopesagem.h"
#include "production/station/pallets/registropallet.h"

#include "forms/caixaerro.h"
#include "forms/mensagens.h"
#include "forms/tnumedit.h"
#include "forms/tradiogroup.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/leiturasmemorizadas.h"
#include "session/rotinas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

// No selection gives an invalid QVariant, so the record carries no key for that field instead of a
// stale one.
QVariant chave(const QComboBox *seletor)
{
    return seletor->currentIndex() >= 0 ? seletor->currentData() : QVariant();
}

} // namespace

// Gathers from the screen what one registration needs besides the boxes and the weight. It is read
// at confirmation, so both kinds of pallet register with the values shown at that moment. Fields
// whose condition does not hold keep the defaults of RegistroPallet.
RegistroPallet TF_PesagemDesossaDetalhe::registroPallet() const
{
    RegistroPallet r;
    r.idOrdemProducao = ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")).toLongLong();
    const int forma = cxRadioGroup1->itemIndex();
    // With no option chosen itemIndex is -1, and the form of entry stays empty instead of looking
    // up a value for -1.
    r.formaEntrada = forma >= 0 ? QString(ValorFormaEntrada(forma)) : QString();
    // The three cattle keys count only while their panel is shown; selections left behind in a
    // hidden panel must not reach the record.
    if (pnlDadosEspecie->isVisible()) {
        r.idQualidadeCarcaca = chave(DBLookupComboBox3);
        r.idTipificacaoGado = chave(DBLookupComboBox2);
        r.idEspecieGado = chave(DBLookupComboBox1);
    }
    r.idEnderecoAlmoxarifado = chave(DBLookupComboBox4);
    if (utiliza_rendimento == 1)
        r.idParametroLote = id_parametro_lote;
    if (m_quadro->UsandoLocalProducao)
        r.idLocalProducao = m_quadro->LocalProducao;
    r.taraGancheira = edtTaraGancheira->peso();
    r.taraCarretilha = NumEdit1->peso();
    r.taraBalancim = edtTaraBalancim->peso();
    r.nomeTerminal = nomeTerminal;
    return r;
}

// Reports a failure and marks v_erro, but does not unload the pallet: both callers go on to
// descarregaPallet after it returns.
void TF_PesagemDesossaDetalhe::falhaPallet(const std::exception &e)
{
    v_erro = true;
    // What failed in the operator's words; the server's own text goes into the box's details.
    ExibeFalhaProcesso(TextoOperador(e) + u'\n' + tr("Problemas ao confirmar processo. Processo cancelado!"),
                       DetalhesTecnicos(e), tr(".:: Erro ::."), QStringLiteral("ErroPallet"), this);
}

// validarEtiqueta takes no arguments, so the box is handed over through the station's
// current-label members, which must be set before the call. Each call overwrites the previous box;
// descarregaPallet clears the code and the edit afterwards.
bool TF_PesagemDesossaDetalhe::validaCaixaDoPallet(const QString &numeroCaixa, qint64 idLoteEntrada)
{
    CodBarra = numeroCaixa;
    Edit6->setText(numeroCaixa);
    id_lote_entrada = idLoteEntrada;
    return validarEtiqueta();
}

// Returns the station to having nothing loaded, whichever of the two kinds was there. v_erro is
// left alone, so the outcome of the weighing can still be read after unloading.
void TF_PesagemDesossaDetalhe::descarregaPallet()
{
    vLendoPalletTendal = false;
    vLendoPalletAgrupadoPorLote = false;
    ValidandoPallet = false;
    cdsPalletTendal.clear();
    cdsPalletAgrupadoPorLote.clear();
    if (ChkPesagemManual->isChecked() && leitor_usb) {
        Edit6->setEnabled(true);
        focaSePossivel(Edit6);
    }
    Edit6->clear();
    CodBarra.clear();
    LimpaDados();
}

// Weighs the loaded pallet in one go. Apart from a lost connection, which is rethrown, every
// outcome reaches the end of the method, so even a negative tare or an already used weight unloads
// the pallet and it has to be loaded again.
void TF_PesagemDesossaDetalhe::RegistraPalletTendal(Peso pesado)
{
    Pesando = false;
    // A copy of its own: the list being registered stays whole even if cdsPalletTendal is cleared
    // meanwhile.
    const QList<CaixaPallet> caixas = cdsPalletTendal;
    const int forma = cxRadioGroup1->itemIndex();
    // Limits apply only when the weight comes from the scale, alone or with the reader, and not
    // when cbGancheira is ticked with a count other than 1. Ticked with 2, no share is compared;
    // ticked with 1, or not ticked, shares are compared.
    const bool confereLimites = (forma == FormaBalanca || forma == FormaLeitorBalanca)
        && !(cbGancheira->isChecked() && SpinGancheira->value() != 1);
    // Limits are kept per product code for this weighing, so ten boxes of one product look up
    // PESO_BRUTO and work out the limits once.
    QHash<QString, LimitesPeso> limites;
    // Decides on one share. The label check comes first and applies even when limits are not
    // compared; returning false refuses the box and with it the pallet.
    const auto libera = [&](const CotaPallet &c) {
        if (!validaCaixaDoPallet(c.caixa.numeroCaixa, c.caixa.idLoteEntrada))
            return false;
        if (!limites.contains(c.caixa.codigoProduto))
            limites.insert(c.caixa.codigoProduto,
                           CalculaLimites(Peso::deVariant(BuscaCampo(QStringLiteral("VARNO_VEN.PRODUTO"),
                                                                     QStringLiteral("PESO_BRUTO"),
                                                                     QStringLiteral("CODIGO_PRODUTO"),
                                                                     c.caixa.codigoProduto)),
                                          parametroEstacao(QStringLiteral("LIMITE_PESO_MINIMO")),
                                          parametroEstacao(QStringLiteral("LIMITE_PESO_MAXIMO"))));
        const LimitesPeso &l = limites[c.caixa.codigoProduto];
        if (!confereLimites || !l.recusa(c.cota))
            return true;
        if (!m_f1Abre)
            pressionaF1();
        // Reached only for a refused share, so one that is not above the maximum is reported as
        // below the minimum. With limits of 10 and 20 kg, 25 gets the first text and 8 the second.
        const QString texto = c.cota > l.maximo
            ? tr("Peso Inválido !!! %1 acima do peso máximo %2").arg(TextoLimite(c.cota), TextoLimite(l.maximo))
            : tr("Peso Inválido !!! %1 abaixo do peso mínimo %2").arg(TextoLimite(c.cota), TextoLimite(l.minimo));
        // The number is part of the log text, so it has to be drawn before the warning is shown.
        const double id = ProximoSequencial(QStringLiteral("VARNO_PEC.SQ_PESAGEM_DESOSSA"));
        // A released share registers like any other; a refused one leaves the whole pallet.
        return avisoPesagem(texto, 16, TextoLog(id, numero_carcaca, c.cota, QStringLiteral("PESO INVÁLIDO - ")));
    };
    v_erro = false;
    // Only negative tares are refused; zero is a valid tare.
    if (edtTaraGancheira->peso() < Peso()) {
        caixaPainel(tr("Valor da tara gancheira não pode ser menor que zero!"), 20);
        focaSePossivel(edtTaraGancheira);
        v_erro = true;
    } else if (NumEdit1->peso() < Peso()) {
        caixaPainel(tr("Valor da tara carretilha não pode ser menor que zero!"), 20);
        focaSePossivel(NumEdit1);
        v_erro = true;
    } else if (!Nova_Pesagem && !ChkPesagemManual->isChecked()) {
        // Nova_Pesagem is cleared once a reading has been used, which stops the same weight from
        // being registered twice. Manual weighing skips this test.
        MostraMensagem(tr("Este peso já foi registrado! Aguarde uma nova pesagem."), 20);
        v_erro = true;
    } else {
        try {
            // The boxes are checked before anything is written: what their checks read of the
            // plant is read for the whole pallet at once.
            const LeiturasMemorizadas leituras;
            AntecipaLeiturasDoPallet(caixas);
            // The leading :: selects the free function; without it the name would resolve to this
            // method.
            const ResultadoPallet r =
                ::RegistraPalletTendal(TDataModule_Library::banco(), registroPallet(), caixas, pesado, libera);
            if (r.situacao == ResultadoPallet::Situacao::Registrado) {
                AtualizaNumeroCarcaca();
                mostraPesoConfirmado();
                pnlMensagem->hide();
            } else {
                // Only shares of zero or less are explained here. A share refused by libera gets
                // no second message, just the error signal and v_erro.
                if (std::any_of(r.cotas.cbegin(), r.cotas.cend(), [](const CotaPallet &c) { return c.cota <= Peso(); }))
                    MostraMensagem(tr("Peso Inválido !!! O peso de cada peça deve ser maior que zero."), 20);
                regraErroUsb();
                v_erro = true;
            }
        } catch (const PalletJaUsado &e) {
            MostraMensagem(e.texto(), 20);
            v_erro = true;
        } catch (const ErroConexao &) {
            // The rethrow skips the lines after the try, so the reading is spent and the pallet
            // unloaded here first.
            Nova_Pesagem = false;
            descarregaPallet();
            throw;
        } catch (const std::exception &e) {
            falhaPallet(e);
        }
    }
    Nova_Pesagem = false;
    descarregaPallet();
    TestaNumeracaoPecas();
    Pesando = true;
}

// Weighs a grouped lot. Unlike the hanging-rail pallet, a weight refused by the choice of boxes
// returns early and keeps the group loaded, while a negative tare, a used weight, a refused box or
// a failure falls through to the unloading at the end.
void TF_PesagemDesossaDetalhe::RegistraLoteAgrupado(Peso pesado)
{
    // Shared refusal of a value: besides the message it stops the weighing and disables the
    // confirm button, so the same value cannot simply be confirmed again.
    const auto recusaPeso = [this](const QString &texto, int tamanho) {
        caixaPainel(texto, tamanho);
        v_erro = true;
        Pesando = false;
        B_Confirma->setEnabled(false);
        if (Edit3->isEnabled())
            focaSePossivel(Edit3);
    };
    v_erro = false;
    try {
        if (edtTaraGancheira->peso() < Peso()) {
            recusaPeso(tr("Valor da tara gancheira não pode ser menor que zero!"), 20);
        } else if (NumEdit1->peso() < Peso()) {
            recusaPeso(tr("Valor da tara carretilha não pode ser menor que zero!"), 20);
        } else if (!Nova_Pesagem && !ChkPesagemManual->isChecked()) {
            MostraMensagem(tr("Este peso já foi registrado! Aguarde uma nova pesagem."), 20);
            v_erro = true;
        } else {
            const ResultadoLoteAgrupado r = ::RegistraLoteAgrupado(
                TDataModule_Library::banco(), registroPallet(), vTipoEtqAgrupadaPorLote, cdsPalletAgrupadoPorLote, pesado,
                [this](const CaixaAgrupada &c) { return validaCaixaDoPallet(c.numeroCaixa, c.idLoteEntrada); });
            // The refusal of the weight is examined before caixaRecusada, because those cases must
            // leave with the group still loaded.
            switch (r.escolha.recusa) {
            case EscolhaAgrupada::Recusa::PesoNaoPositivo:
                // The group stays loaded for another weighing.
                recusaPeso(tr("O Peso deve ser maior que zero!"), 20);
                Nova_Pesagem = false;
                return;
            case EscolhaAgrupada::Recusa::AcimaDoTotal:
                // The weight is above the group's total. The reading is spent, but the group stays
                // loaded here as well.
                recusaPeso(tr("O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!"), 16);
                Nova_Pesagem = false;
                return;
            case EscolhaAgrupada::Recusa::Nenhuma: break;
            }
            if (r.caixaRecusada) {
                regraErroUsb();
                v_erro = true;
            } else {
                AtualizaNumeroCarcaca();
                mostraPesoConfirmado();
                pnlMensagem->hide();
            }
        }
    } catch (const PalletJaUsado &e) {
        MostraMensagem(e.texto(), 20);
        v_erro = true;
    } catch (const ErroConexao &) {
        Nova_Pesagem = false;
        B_Confirma->setEnabled(false);
        descarregaPallet();
        throw;
    } catch (const std::exception &e) {
        falhaPallet(e);
    }
    descarregaPallet();
    Nova_Pesagem = false;
    B_Confirma->setEnabled(false);
}
