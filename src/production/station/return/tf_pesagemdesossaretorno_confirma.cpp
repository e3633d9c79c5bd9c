// The return screen's confirmation: the checks, the registration in one server statement, the
// label handed to the worker after the commit, and the reset for the next return.
#include "production/station/return/tf_pesagemdesossaretorno.h"

#include "production/station/tf_pesagemdesossadetalhe.h"

#include "devices/dispositivosestacao.h"
#include "forms/mensagens.h"
#include "forms/som.h"
#include "forms/tnumedit.h"
#include "labels/geraetiquetaproducao.h"
#include "labels/segundaviaetiqueta.h"
#include "labels/tf_pesagemquarteioimpressora.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/tquery.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>
#include <QSerialPort>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

// When protocoloPedido() holds, a return takes two calls: the first only asks the scale for a
// reading, and the call with pelaBalanca true runs the checks and registers. Otherwise one call
// does it all. Every call that gets past the request stage ends in ReiniciaPesagem, refused or
// not, unless an exception leaves registra.
void TF_PesagemDesossaRetorno::btnConfirmaClick(bool pelaBalanca)
{
    if (m_confirmando)
        return;
    // A confirmation arriving while this one is still running is dropped, so one weighing cannot
    // register twice. The guard lowers the flag on every way out, including an exception thrown by
    // registra.
    m_confirmando = true;
    const auto fim = qScopeGuard([this] { m_confirmando = false; });
    if (protocoloPedido() && !pelaBalanca) {
        if (m_aberta) {
            // Both flags go up before the command byte is written, so they are already set when
            // the scale answers.
            Nova_Pesagem = Pesando = true;
            if (m_dispositivos->ComPortBalanca && m_dispositivos->ComPortBalanca->isOpen())
                m_dispositivos->ComPortBalanca->write(
                    QByteArray(1, char(m_dispositivos->parametroPeriferico.ComandoLeituraPrix)));
        } else {
            ExibeMensagemPadrao(tr("É Necessário abrir a pesagem! "), 27, true);
            erro = erro_codigo_barras = true;
        }
        return;
    }
    erro = erro_codigo_barras = false;
    if (protocoloPedido())
        lblAguardandoPesagem->hide();
    const Peso tara = edtTara->peso();
    const Peso liquido = Peso_Gravar;
    // Each check after the first runs only while erro is false, so the operator sees one refusal
    // at a time. codigo marks the refusals after which the label field is cleared for a new
    // reading; once raised, it stays raised for this confirmation.
    const auto recusa = [this](const QString &texto, bool codigo) {
        ExibeMensagemPadrao(texto, 24, true);
        erro = true;
        erro_codigo_barras = erro_codigo_barras || codigo;
    };
    // The message turns grams into kilograms with a decimal point: a tare of -1250 g is shown as
    // -1.25.
    if (tara < Peso())
        recusa(tr("Valor Tara (") + QLocale::c().toString(double(tara.gramas()) / 1000.0, 'f', 2)
                   + tr(") não pode ser menor que zero!"),
               true);
    if (!erro && edtManualID->text().trimmed().isEmpty())
        recusa(tr("É necessário informar o Código de Barras!"), true);
    if (!erro && edtProduto->text().trimmed().isEmpty())
        recusa(tr("É necessário informar o Código do Produto!"), true);
    if (!erro && liquido <= Peso())
        recusa(tr("Peso Zerado(0)!") + u'\r' + tr("Peso Inválido!!"), false);
    // ReiniciaPesagem closes this query, so the label data has to be loaded again before each
    // confirmation or it stops here.
    if (!erro && (!Q_DadosEtiqueta->active() || Q_DadosEtiqueta->isEmpty()))
        recusa(QStringLiteral("\r") + tr("Etiqueta inválida, ou não Efetuada a Entrada na Desossa!"), true);
    valor_tara = tara;
    // Read once, so that the registration and the clean-up below follow the same decision even if
    // the button changes state in between.
    const bool habilitado = btnConfirma->isEnabled();
    if (habilitado && !Estorno && !erro)
        registra(liquido);
    if (habilitado && !Estorno) {
        estadoOcioso();
        Nova_Pesagem = false;
        // The OK sound means a return was registered; a refusal already sounded its error.
        if (!erro)
            SomOK();
        // This has to come before ReiniciaPesagem, like the sound above, because the reset clears
        // erro.
        if (erro_codigo_barras
            || (edtManualID->isVisible() && edtManualID->isEnabled() && !edtManualID->isReadOnly()
                && m_dispositivos->parametroPeriferico.TipoLeitor == QLatin1String("L"))) {
            edtManualID->clear();
            edtManualID->setFocus();
        }
    }
    // The reset reads the order's returns again: the grid shows this one.
    ReiniciaPesagem();
    Pesando = false;
}

// Failures handled here set erro and return, so the caller skips the OK sound but still resets the
// screen.
void TF_PesagemDesossaRetorno::registra(Peso liquido)
{
    const qint64 lido = Q_DadosEtiqueta->fieldValue(QStringLiteral("ID_LOTE_ENTRADA")).toLongLong();
    const QVariant sequencial = Q_DadosEtiqueta->fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO"));
    const double layout = Q_DadosEtiqueta->fieldValue(QStringLiteral("ID_LAYOUT_EXP")).toDouble();
    QVariant idioma = Q_DadosEtiqueta->fieldValue(QStringLiteral("ID_IDIOMA"));
    // The first language field wins; the second is used only when the first is null.
    if (idioma.isNull())
        idioma = Q_DadosEtiqueta->fieldValue(QStringLiteral("ID_IDIOMA_PCP"));
    RetornoRegistrado r;
    try {
        // One statement, committed by itself: the box read, the check against its weight, the new
        // lot entry and the return row, or nothing.
        r = RegistraRetorno(TDataModule_Library::banco(), idOrdemProducao.toLongLong(), lido, liquido,
                            edtPecas->value(), valor_tara, m_estacao->linhaEstacaoAtual().toLongLong(), nomeTerminal);
    } catch (const RecusaRetorno &recusa) {
        ExibeMensagemPadrao(recusa.texto(), 24, true);
        // A refusal by the registration also counts as a label error, so the field is emptied; the
        // general failure below sets only erro and leaves that decision to the reader type.
        erro = erro_codigo_barras = true;
        return;
    } catch (const ErroConexao &) {
        // A lost connection is passed on instead of being shown here. It also leaves
        // btnConfirmaClick, so the screen is not reset.
        throw;
    } catch (const std::exception &e) {
        ExibeMensagemPadrao(mensagemDe(e), 12, true);
        erro = true;
        return;
    }
    // The label is printed from what is committed, by the worker on its own connection.
    TEtiqueta etq;
    etq.imprimeTesteira = ImprimirEtiqueta(sequencial);
    etq.seta2ViaImpressa = false;
    etq.nomeTerminal = nomeTerminal;
    etq.qtdEtiquetas = 1;
    etq.usaSpoolImpressora = false;
    // The box number and lot entry are those of the new box, while the product, layout and
    // language come from the label that was read.
    etq.numeroCaixa = r.numeroCaixa;
    etq.idLoteEntrada = r.idLoteEntrada;
    etq.sequencialProduto = sequencial.toDouble();
    etq.pesoLiquido = liquido;
    etq.qtdPC = edtPecas->value();
    etq.codigoEmpresa = m_estacao->empresaEstacao();
    etq.portaImpressora = F_PesagemQuarteioImpressora ? F_PesagemQuarteioImpressora->porta().trimmed() : QString();
    etq.idLayoutImpressao = layout;
    etq.idIdioma = idioma;
    if (!etq.imprimeTesteira)
        return;
    try {
        // The return is already committed, so a failure here leaves erro false and the OK sound
        // still plays. The message gives the box number needed to print the label later.
        v_gera_etiqueta = TGeraEtiquetaTesteira::CriarEtq(etq, false);
    } catch (const std::exception &e) {
        ExibeMensagemPadrao(tr("Retorno gravado na caixa %1, mas a etiqueta não foi impressa: %2\n"
                               "Imprima-a com F10-2ª Via.")
                                .arg(r.numeroCaixa, mensagemDe(e)),
                            20, true);
    }
}

// m_aberta is left alone, so an open weighing stays open for the next return.
void TF_PesagemDesossaRetorno::ReiniciaPesagem()
{
    Atualiza_Grids();
    Q_DadosEtiqueta->close();
    mostraEtiqueta();
    if (edtProduto->isVisible())
        edtProduto->setFocus();
    erro = Pesando = Nova_Pesagem = false;
    lblPesagemDesativada->setVisible(!m_aberta);
    lblTituloBruto->setText(tr("Peso Bruto"));
    lblTituloTara->setText(tr("Tara"));
    lblTituloLiquido->setText(tr("Líquido"));
    for (QLabel *v : {lblPesoBruto, lblTara, lblLiquido})
        v->setText(QStringLiteral("0.000"));
    lblLiquido->setStyleSheet(QStringLiteral("color: lime;"));
    // With the weight back at zero, a confirmation without a new reading is refused by the zero
    // weight check.
    Peso_Gravar = Peso();
    if (protocoloPedido()) {
        // Here the button must stay available, since pressing it is what requests the weight.
        habilitaConfirma(true);
        // The scale is asked again after a pause; the screen goes on meanwhile.
        m_pausaProtocolo->start();
    } else {
        habilitaConfirma(false);
        lblAguardandoPesagem->hide();
    }
    lblMensagem->clear();
}

void TF_PesagemDesossaRetorno::Atualiza_Grids()
{
    // Closing and reopening makes the query run again, which brings in a return just registered
    // for the current order.
    Q_PesagemRetorno->close();
    Q_PesagemRetorno->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
    Q_PesagemRetorno->open();
}

bool TF_PesagemDesossaRetorno::ImprimirEtiqueta(const QVariant &sequencialProduto) const
{
    // The leading :: picks the free function; without it this method would call itself endlessly.
    return ::ImprimirEtiqueta(sequencialProduto);
}

void TF_PesagemDesossaRetorno::SomOK()
{
    TocarSom(0);
}

