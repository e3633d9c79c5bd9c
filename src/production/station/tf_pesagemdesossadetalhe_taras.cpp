// The tares of the weighing station: trolley, hook trolley, industrial recipient and rods,
// swing bar, and the tare and net displays that follow them.
#include "production/station/tf_pesagemdesossadetalhe.h"

#include "devices/rotinasdispositivos.h"
#include "forms/mensagens.h"
#include "forms/tnumedit.h"
#include "forms/tradiogroup.h"
#include "session/tquery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSpinBox>

// Collects the four tares in force. Three come from their fields; the recipient's comes from
// vTaraTotalRecipiente, which setTaraRecipiente computes.
TarasEstacao TF_PesagemDesossaDetalhe::taras() const
{
    return {NumEdit1->peso(), edtTaraGancheira->peso(), vTaraTotalRecipiente, edtTaraBalancim->peso()};
}

Peso TF_PesagemDesossaDetalhe::pesoBruto() const
{
    return Peso::deTexto(Label8->text()).value_or(Peso());
}

// Refreshes only the two labels. Edit2 keeps its value; edtTaraGancheiraExit is the method that
// carries the net there too.
void TF_PesagemDesossaDetalhe::redesenhaTaras()
{
    const TarasEstacao t = taras();
    Label19->setText(TextoTara(t.total()));
    Label22->setText(TextoPeso(t.liquido(pesoBruto())));
}

// With the industrial recipient panel on, both product tares are zero and tara_fixa keeps its last
// value. isVisibleTo(this) answers for the panel itself, even while the form is not yet shown.
void TF_PesagemDesossaDetalhe::CarregaTarasFixas()
{
    if (pnlRecipienteIndustrial->isVisibleTo(this)) {
        tara_carretilha_produto = Peso();
        tara_gancheira_produto = Peso();
        return;
    }
    tara_fixa = false;
    const TarasFixas fixas = LeTarasFixas(codigoEmpresa());
    if (fixas.fixa) {
        NumEdit1->setPeso(fixas.carretilha);
        edtTaraGancheira->setPeso(fixas.gancheira);
        tara_fixa = true;
    }
    // Tares fixed in the parameters cannot be typed over. Without them the fields keep what they
    // hold, and that is copied below as the product tares.
    NumEdit1->setEnabled(!tara_fixa);
    edtTaraGancheira->setEnabled(!tara_fixa);
    tara_carretilha_produto = NumEdit1->peso();
    tara_gancheira_produto = edtTaraGancheira->peso();
}

void TF_PesagemDesossaDetalhe::habilitaPaineisTara(const QString &codigoProduto)
{
    const TarasProduto produto = LeTarasProduto(codigoProduto);
    const int forma = cxRadioGroup1->itemIndex();
    if (!produto.utilizaRecipienteIndustrial || forma == FormaLeitor) {
        // The trolley and hook tares are weighed with the piece: their panel is shown only
        // in the forms of entry that use the scale.
        pnlTaraGancheira->setVisible(forma == FormaBalanca || forma == FormaLeitorBalanca);
        pnlRecipienteIndustrial->hide();
        vtaraVara = Peso();
        return;
    }
    pnlTaraGancheira->hide();
    pnlRecipienteIndustrial->show();
    Q_RecipienteIndustrial->close();
    Q_RecipienteIndustrial->open();
    preencheSeletor(cmbRecipienteIndustrial, Q_RecipienteIndustrial, QStringLiteral("DESCRICAO"),
                    QStringLiteral("ID_RECIPIENTE_INDUSTRIAL"));
    vtaraVara = produto.taraVara;
    // Comes last because it needs the panel shown, the query open and vtaraVara set; otherwise it
    // would clear the recipient tare or use an old rod weight.
    setTaraRecipiente();
}

void TF_PesagemDesossaDetalhe::setTaraRecipiente()
{
    const bool comRecipiente = Q_RecipienteIndustrial->active() && pnlRecipienteIndustrial->isVisibleTo(this);
    Peso pesoRecipiente;
    if (comRecipiente) {
        const qint64 varas = qRound64(edtVaras->Value());
        // The product is taken in whole grams, so it is exact: 3 rods of 250 g give 750 g, and
        // with a recipient of 1.200 the total tare is 1.950.
        vTaraTotalVara = Peso::deGramas(varas * vtaraVara.gramas());
        if (!Q_RecipienteIndustrial->isEmpty())
            pesoRecipiente = Peso::deVariant(Q_RecipienteIndustrial->fieldValue(QStringLiteral("PESO")));
        vTaraTotalRecipiente = vTaraTotalVara + pesoRecipiente;
        // The trolley and hook tares are zeroed because taras() still includes them, and they
        // would add to the recipient's tare.
        NumEdit1->setPeso(Peso());
        edtTaraGancheira->setPeso(Peso());
    } else {
        vTaraTotalRecipiente = Peso();
        vTaraTotalVara = Peso();
        edtVaras->setValue(0);
    }
    txtPesoRecipiente->setText(TextoPeso(pesoRecipiente));
    txtTaraVara->setText(TextoPeso(vTaraTotalVara));
    txtTotalTara->setText(TextoPeso(vTaraTotalRecipiente));
    if (comRecipiente)
        Label19->setText(TextoTara(vTaraTotalRecipiente));
}

void TF_PesagemDesossaDetalhe::SugereRecipiente()
{
    if (!pnlRecipienteIndustrial->isVisibleTo(this))
        return;
    // The leading :: picks the free function; without it the name would find this method.
    const std::optional<RecipienteSugerido> sugerido =
        ::SugereRecipiente(Edit3->text().trimmed(), linha(QStringLiteral("ID_LINHA_PRODUCAO")));
    if (sugerido) {
        const int indice = cmbRecipienteIndustrial->findData(sugerido->idRecipienteIndustrial);
        if (indice >= 0) {
            cmbRecipienteIndustrial->setCurrentIndex(indice);
            // The selector's index is used as the query's row, so both must keep the same order.
            Q_RecipienteIndustrial->moveTo(indice);
        }
        // The rods are taken over even when the suggested recipient is not in the selector.
        edtVaras->setValue(sugerido->varas);
    } else {
        mostraLinhaAtual(cmbRecipienteIndustrial, Q_RecipienteIndustrial);
    }
}

void TF_PesagemDesossaDetalhe::SpeedButton2Click()
{
    desligaBalanca();
    if (pnlRecipienteIndustrial->isVisibleTo(this)) {
        focaSePossivel(cmbRecipienteIndustrial);
    } else if (tara_fixa && m_teclaUsada) {
        ExibeAviso(tr("A tara da Carretilha foi fixada nos parâmetros com o valor atual!"));
    } else {
        focaSePossivel(NumEdit1);
    }
}

// Toggles the hook trolley. When switching on, the tare is the product's own if above zero, else
// the fixed one when tara_fixa and m_teclaUsada are both set, else zero. It waits in
// vTaraCarretilha until cbGancheiraClick moves it to the field.
void TF_PesagemDesossaDetalhe::SpeedButton4Click()
{
    desligaBalanca();
    if (cbGancheira->isChecked()) {
        cbGancheira->setChecked(false);
    } else {
        if (pnlTaraGancheira->isVisibleTo(this) && SpinGancheira->isEnabled())
            SpinGancheira->setFocus();
        cbGancheira->setChecked(true);
        const TarasProduto produto = LeTarasProduto(Edit3->text().trimmed());
        if (produto.taraGancheira > Peso()) {
            vTaraCarretilha = produto.taraGancheira;
            ExibeAviso(tr("A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto "
                          "informado!"));
        } else if (tara_fixa && m_teclaUsada) {
            vTaraCarretilha = LeTarasFixas(codigoEmpresa()).gancheira;
            ExibeAviso(tr("A tara da Gancheira foi fixada nos parâmetros com o valor atual!"));
        } else {
            vTaraCarretilha = Peso();
        }
        vTaraBalancim = produto.taraBalancim;
    }
    // The order matters: cbGancheiraClick puts the chosen tare into its field, then
    // edtTaraGancheiraExit reads that field and writes the net to Edit2.
    cbGancheiraClick();
    edtTaraGancheiraExit();
}

void TF_PesagemDesossaDetalhe::cbGancheiraClick()
{
    // Changing the check box below may call this method again; the flag stops such a nested run at
    // once.
    if (alterandoGancheira)
        return;
    const QScopedValueRollback alterando(alterandoGancheira, true);
    // The hook trolley stays as it is while its labels are being read.
    if (leituraAcumuladaAberta()) {
        MostraMensagem(tr("Está iniciado a leitura de Etiquetas da Rastreabilidade!") + u'\n'
                           + tr("Termine esse processo para poder alterar a gancheira!"),
                       25);
        cbGancheira->setChecked(!cbGancheira->isChecked());
        return;
    }
    const bool marcada = cbGancheira->isChecked();
    lblGancheira->setVisible(marcada);
    edtTaraGancheira->setVisible(marcada);
    edtTaraGancheira->setPeso(marcada ? vTaraCarretilha : Peso());
    SpinGancheira->setEnabled(marcada);
    if (!marcada)
        SpinGancheira->setValue(1);
    redesenhaTaras();
}

// The box stays checked only when a product is entered and vTaraBalancim is above zero; otherwise
// it is cleared again and the tare becomes zero.
void TF_PesagemDesossaDetalhe::chkBalancimClick()
{
    bool mostra = false;
    if (chkBalancim->isChecked()) {
        if (Edit3->text().trimmed().isEmpty()) {
            MostraMensagem(tr("É Necessário informar o produto!"), 18);
        } else if (vTaraBalancim > Peso()) {
            mostra = true;
        } else {
            MostraMensagem(tr("Produto não possui tara balancim cadastrada!"), 18);
        }
    }
    chkBalancim->setChecked(mostra);
    edtTaraBalancim->setPeso(mostra ? vTaraBalancim : Peso());
    edtTaraBalancim->setVisible(mostra);
    redesenhaTaras();
}

// A negative tare sets v_erro and leaves the displays as they were. Otherwise the net goes to both
// Label22 and Edit2: a gross of 10.000 with tares of 2.500 and 1.500 gives 6.000.
void TF_PesagemDesossaDetalhe::edtTaraGancheiraExit()
{
    if (edtTaraGancheira->peso() < Peso()) {
        ExibeMensagemPadrao(tr("Valor da tara gancheira não pode ser menor que zero!"), 20, true);
        focaSePossivel(edtTaraGancheira);
        v_erro = true;
        return;
    }
    const TarasEstacao t = taras();
    if (!pnlRecipienteIndustrial->isVisibleTo(this))
        Label19->setText(TextoTara(t.total()));
    const Peso liquido = t.liquido(pesoBruto());
    // Formatted as every other net display: a negative net reads "-4.000", not "-0004.000".
    Label22->setText(TextoPeso(liquido));
    Edit2->setPeso(liquido);
}
