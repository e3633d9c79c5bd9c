// The entry of a read label after its first checks: the order's gates, the dispatch by kind,
// the box and quarter labels in stock (LerEtiquetaCaixa), the carcass pieces identified by
// their slaughter record (LerEtiquetaRastreabilidade) and the hook trolley whose boxes are all
// confirmed in one transaction, or none. Each ends by opening or confirming the weighing.
#include "production/station/tf_pesagemdesossadetalhe.h"

#include "production/station/carcass/etiquetacarcaca.h"
#include "production/station/reading/leituraetiqueta.h"
#include "production/station/reading/materiaprimaop.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/reading/tf_pesagemdesossaleituraetiqueta.h"

#include "devices/dispositivosestacao.h"
#include "devices/tbalanca.h"
#include "forms/mensagens.h"
#include "forms/som.h"
#include "forms/tnumedit.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/leiturasmemorizadas.h"
#include "session/rotinas.h"
#include "session/tquery.h"
#include "session/transacao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QToolButton>

#include <cmath>
#include <optional>

namespace {

// An invalid date gives empty text, so a lot without an expiry date is refused with "vencida ()"
// instead of a made-up day.
QString dataCurta(const QDate &dia)
{
    return dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// A lot's piece count: the server's exact numeric ("11.000"), to the nearest piece.
int pecasDoLote(const QVariant &quantidade)
{
    // Goes through a double because the text "11.000" does not convert to an integer directly and
    // would give 0. A null quantity becomes 0, which defineGancheira raises to 1.
    return int(std::lround(quantidade.toDouble()));
}

// Selects the entry whose data equals the key. A null key, or one the list does not hold, leaves
// the current selection as it was; the selector is locked in either case, so the operator cannot
// change it afterwards.
void selecionaChave(QComboBox *seletor, const QVariant &chave)
{
    const int indice = chave.isNull() ? -1 : seletor->findData(chave);
    if (indice >= 0)
        seletor->setCurrentIndex(indice);
    seletor->setEnabled(false);
}

} // namespace

// ---- rejections ----

void TF_PesagemDesossaDetalhe::rejeitaEtiqueta(const QString &texto, int tamanho, bool som, bool marcaErro)
{
    // Common end of a refused label: shows the text, then raises the flags that the reading in
    // progress looks at. It stops nothing by itself, so the caller still has to return. With
    // marcaErro false, v_erro keeps the value it had, and the caller's own return value is what
    // ends the entry.
    if (som)
        MostraMensagem(texto, tamanho);
    else
        ExibeMensagemPadrao(texto, tamanho, false);
    if (leitorTecladoManual())
        erroUSB = true;
    // One refused box is enough to mark the whole hook trolley as failed, since its boxes are
    // confirmed together or not at all.
    if (lendo_gancheira)
        erroEtqGancheira = true;
    if (CheckBox2->isChecked())
        rearmaEtiqueta();
    if (marcaErro)
        v_erro = true;
}

// The leading "::" picks the free function declared in etiquetacarcaca.h; without it the method
// would call itself without end. It needs a transaction already open, which ProcessarEtiqueta
// provides.
void TF_PesagemDesossaDetalhe::DesmontaPallet(const QVariant &idPallet)
{
    ::DesmontaPallet(idPallet);
}

// Answers for the product that is in Edit3 at this moment, within the planning table of the
// board's order. Edit3 must therefore already hold the product of the label when this is called.
bool TF_PesagemDesossaDetalhe::OPExigeSobra()
{
    return LeFlagsOrdemMateriaPrima(ordem(QStringLiteral("ID_TABELA_PCP")), Edit3->text().trimmed()).exigeSobra;
}

// ---- the gates and the dispatch ----

void TF_PesagemDesossaDetalhe::ProcessarEtiqueta()
{
    // A reading window that was cancelled and is hidden is discarded here. The pointer has to be
    // cleared along with it, because the next label tests it again.
    if (m_leituraEtiqueta && !m_leituraEtiqueta->isVisible() && m_leituraEtiqueta->result() == ResultadoModal::Cancel) {
        delete m_leituraEtiqueta;
        m_leituraEtiqueta = nullptr;
    }
    // An empty label leaves before anything is reset, so a pallet or group already loaded stays
    // loaded.
    if (CodBarra.isEmpty())
        return;
    if (ordemEstacao(QStringLiteral("IGNORA_LEITURA_ETIQUETA")).toInt() == 1) {
        MostraMensagem(tr("Leitura de Etiqueta desativada na Ordem de Produção (")
                           + ordemEstacao(QStringLiteral("ID_TABELA_PCP")).toString() + tr(") para esta Matéria-Prima!"),
                       14);
        if (edtTaraGancheira->isEnabled())
            focaSePossivel(edtTaraGancheira);
        v_erro = true;
        return;
    }
    v_erro = false;
    lendo_pallet = false;
    if (utiliza_rendimento != 1 && ordem(QStringLiteral("SITUACAO")).toString() == QLatin1String("A")) {
        ExibeAviso(tr("Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! "));
        // The whole screen is disabled, so the exit button must be enabled again after this call
        // and not before; otherwise the operator could not leave.
        HabilitaControles(this, false);
        B_Sair->setEnabled(true);
        v_erro = true;
        return;
    }
    // Forgets the previous label. The steps below fill these in only with what they find:
    // id_registro_abate, for example, stays 0 when the slaughter query returns no row. Without the
    // reset, a weighing could be recorded against the lot or carcass read before.
    id_lote_entrada = 0;
    id_endereco_almoxarifado = 0;
    id_carcaca_pesagem = 0;
    id_registro_abate = 0;
    banda = 0;
    minimoMesesCronologia = 0;
    maximoMesesCronologia = 0;
    Q_LoteEntrada->close();
    // A pallet or group loaded and not weighed is given up by the next reading: the weighing
    // that follows belongs to what was read last.
    vLendoPalletTendal = false;
    vLendoPalletAgrupadoPorLote = false;
    cdsPalletTendal.clear();
    cdsPalletAgrupadoPorLote.clear();

    const int forma = formaEntrada();
    const ContextoDespacho contexto{forma, versaoControleEstoque,
                                    ordem(QStringLiteral("OPERACAO")).toString() == QLatin1String("R")};
    // Pallets, grouped lots and hook trolleys are handled completely by their own methods and
    // return here, so they do not pass through verificaLoteDaEtiqueta. Only traceability and box
    // labels go on to the shared checks below.
    switch (DestinoDaEtiqueta(CodBarra, contexto)) {
    case DestinoEtiqueta::Nenhum:
        return;
    case DestinoEtiqueta::Pallet:
        vLendoPallet = true;
        lerPallet();
        return;
    case DestinoEtiqueta::LoteAgrupado:
        // The weighing opens only when the group was really loaded; a failed load leaves the flag
        // false and nothing opened.
        vLendoPalletAgrupadoPorLote = alimentarPalletAgrupadoPorLote();
        if (vLendoPalletAgrupadoPorLote)
            abrePesagemDoPallet();
        return;
    case DestinoEtiqueta::Gancheira:
        lerGancheira();
        return;
    case DestinoEtiqueta::GancheiraFormaInvalida:
        rejeitaEtiqueta(tr("É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de Gancheira! "), 20,
                        true, false);
        return;
    case DestinoEtiqueta::LoteAgrupadoFormaInvalida:
        rejeitaEtiqueta(tr("É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de Produtos "
                           "Agrupados por Lote! "),
                        20, true, false);
        return;
    case DestinoEtiqueta::Rastreabilidade:
    case DestinoEtiqueta::Caixa: break;
    }
    // Must come before the pallet test: it loads the lot whose ID_PALLET and DESMONTAR_AUTOMATICO
    // are read next.
    if (!verificaLoteDaEtiqueta())
        return;
    // A box of a pallet taken apart by itself dismantles it in one transaction with its own entry:
    // a box refused leaves the pallet whole.
    std::optional<LeituraTransacional> desmontagem;
    const QVariant pallet = loteLido("ID_PALLET");
    if (loteLido("DESMONTAR_AUTOMATICO").toInt() == 1 && !pallet.isNull()) {
        desmontagem.emplace(TDataModule_Library::banco(), m_etiquetasRetidas);
        DesmontaPallet(pallet);
    }
    // Cleared just before the entry because abreOuConfirma only ever sets it to true. A value left
    // over from an earlier label would commit the dismantling of a pallet whose box was refused.
    m_etiquetaAceita = false;
    if (versaoControleEstoque == 2 && !preparaProdutoDaEtiqueta())
        return;
    // The product's order may have set another form of entry.
    const DestinoEtiqueta destino = DestinoDaEtiqueta(CodBarra, {formaEntrada(), contexto.versaoControleEstoque,
                                                                 contexto.reprocesso});
    // Kept in a variable because the entry below may reopen Q_LoteEntrada, and the same lot has to
    // be checked before and after it.
    const QVariant lote = loteLido("ID_LOTE_ENTRADA");
    // Tells a lot weighed by this reading from one weighed earlier. If it was already weighed,
    // finding it weighed afterwards proves nothing, and the pallet is rolled back unless the label
    // was accepted for the scale. The query runs only when a pallet is being dismantled.
    const bool pesadoAntes = desmontagem && LotePesado(lote);
    if (destino == DestinoEtiqueta::Rastreabilidade)
        LerEtiquetaRastreabilidade();
    else
        LerEtiquetaCaixa();
    // Only for version 2. In version 1, verificaLoteDaEtiqueta has already compared the product
    // before the entry started.
    if (versaoControleEstoque == 2 && !v_erro && produtoDiferenteDaEtiqueta())
        return;
    // The labels held back during the transaction are handed to printing through the result of
    // commit(), so none is printed for an entry that was rolled back.
    if (desmontagem) {
        // Registered, or accepted and waiting for the scale (the transaction never waits for
        // it): the pallet stays dismantled.
        if ((!pesadoAntes && LotePesado(lote)) || m_etiquetaAceita)
            imprimeEtiquetasRetidas(desmontagem->commit());
        else
            desmontagem->rollback();
    }
    if (!v_erro && objBalanca().PesoEstavel() && vUltimoCodigoBarraConfirmado == CodBarra)
        Nova_Pesagem = false;
}

// Compares the product of the loaded lot with the one in Edit3 and refuses the label when they
// differ. It does not apply without a lot, when the board allows reclassifying products on entry,
// or with automatic quartering, where verificaLoteDaEtiqueta has put another product in Edit3 on
// purpose.
bool TF_PesagemDesossaDetalhe::produtoDiferenteDaEtiqueta()
{
    if (!temLoteEntrada() || parametroQuadro(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")).toInt() != 0
        || m_quarteioAutomatico)
        return false;
    const QString produto = Q_LoteEntrada->fieldValue(QStringLiteral("CODIGO_PRODUTO")).toString().trimmed();
    if (produto == Edit3->text().trimmed())
        return false;
    rejeitaEtiqueta(tr("Etiqueta não pertence ao produto selecionado! Etiqueta do produto ") + produto + tr(" - ")
                        + Q_LoteEntrada->fieldValue(QStringLiteral("DESC_PRODUTO")).toString(),
                    18);
    Pesando = false;
    return true;
}

// Loads the lot of the label and decides whether the entry may go on. It sets
// m_quarteioAutomatico, which produtoDiferenteDaEtiqueta reads later, and may change the product
// in Edit3.
bool TF_PesagemDesossaDetalhe::verificaLoteDaEtiqueta()
{
    abreLoteEntrada(NumeroCaixaEtiqueta(codigoEmpresa(), CodBarra));
    m_quarteioAutomatico = false;
    Q_VerificaQuarteioAutomatico->close();
    Q_VerificaQuarteioAutomatico->setParam(QStringLiteral("CODIGO_PRODUTO"), ordemEstacao(QStringLiteral("CODIGO_PRODUTO")));
    Q_VerificaQuarteioAutomatico->open();
    m_quarteioAutomatico = !Q_VerificaQuarteioAutomatico->isEmpty()
        && Q_VerificaQuarteioAutomatico->fieldValue(QStringLiteral("QUARTEIO_AUTOMATICO")).toInt() == 1;
    if (m_quarteioAutomatico) {
        Edit3->setText(Q_VerificaQuarteioAutomatico->fieldValue(QStringLiteral("CODIGO_PRODUTO")).toString().trimmed());
        // Setting the text from code does not count as leaving the field, so its exit handler is
        // called by hand. LocalizaOrdemTendal then looks for the order with the new product in
        // place.
        Edit3Exit();
        if (!LocalizaOrdemTendal())
            return false;
    }
    const int forma = formaEntrada();
    const bool leitura = forma == FormaLeitor || forma == FormaLeitorBalanca;
    // A label without a lot is refused here only in the two reader forms, and not with automatic
    // quartering. The other cases go on, and carregaCaixa refuses a box that still has no lot.
    if (!temLoteEntrada()) {
        if (leitura && !m_quarteioAutomatico) {
            rejeitaEtiqueta(tr("Etiqueta não localizada no estoque!"), 27, true, false);
            // rejeitaEtiqueta rearms the reading only when CheckBox2 is checked; here it is
            // rearmed in either case.
            rearmaEtiqueta();
            return false;
        }
        return true;
    }
    if (const QString recusa = recusaDoLote(); !recusa.isEmpty()) {
        // recusaDoLote fills m_textoDevolucao only for the returns refusal, so equal texts mean
        // that longer message, shown in size 18. For other refusals it is empty and size 20 is
        // used.
        rejeitaEtiqueta(recusa, recusa == m_textoDevolucao ? 18 : 20, true, false);
        return false;
    }
    // In version 2 the product has not yet been taken from the lot at this point;
    // preparaProdutoDaEtiqueta does that, and the comparison follows the entry.
    if (versaoControleEstoque == 1) {
        const QString produto = Q_LoteEntrada->fieldValue(QStringLiteral("CODIGO_PRODUTO")).toString().trimmed();
        if (produto != Edit3->text().trimmed() && parametroQuadro(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")).toInt() == 0) {
            rejeitaEtiqueta(tr("Etiqueta não pertence ao produto selecionado! Etiqueta do produto ") + produto + tr(" - ")
                                + Q_LoteEntrada->fieldValue(QStringLiteral("DESC_PRODUTO")).toString(),
                            18);
            Pesando = false;
            return false;
        }
    }
    return true;
}

// Gives the reason to refuse the loaded lot, or empty text to accept it. The checks run in the
// order expiry, block, returns warehouse, and the first that fails supplies the text: a lot both
// expired and blocked is reported as expired.
QString TF_PesagemDesossaDetalhe::recusaDoLote(bool devolucaoTambem)
{
    m_textoDevolucao.clear();
    if (linha(QStringLiteral("BLOQUEIA_MATERIA_PRIMA_VENCIDA")).toInt() == 1) {
        const QDate validade = Q_LoteEntrada->fieldValue(QStringLiteral("DATA_VALIDADE")).toDate();
        // The day comes from the server and not from the station's clock, and goes through the
        // memorized reads so that checking many lots need not ask for it each time.
        const QDate hoje = LeiturasMemorizadas::le<QDate>(QStringLiteral("DataServidor"), [] { return DataHoraServidor().date(); });
        // A lot without a valid expiry date counts as expired. The expiry day itself is still
        // accepted; refusal starts on the day after.
        if (!validade.isValid() || hoje > validade) {
            const QString data = dataCurta(validade);
            return lendo_pallet ? tr("Operação não permitida! Produto com data validade vencida (") + data
                    + tr(") dentro deste Pallet! Verifique!")
                                : tr("Operação não permitida! Produto com data validade vencida (") + data
                    + tr(")! Verifique!");
        }
    }
    if (Q_LoteEntrada->fieldValue(QStringLiteral("BLOQUEADO")).toInt() == 1)
        return MensagemBloqueio(Q_LoteEntrada->fieldValue(QStringLiteral("ID_LOTE_ENTRADA")), lendo_pallet);
    if (!devolucaoTambem)
        return {};
    if (const auto devolucao = LeAlmoxarifadoDevolucao(codigoEmpresa());
        devolucao && Q_LoteEntrada->fieldValue(QStringLiteral("CODIGO_ALMOXARIFADO")).toInt() == devolucao->codigo) {
        m_textoDevolucao = tr("Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: \"")
            + devolucao->descricao + tr("\".") + u'\n'
            + tr(" É Necessário Finalizar o Controle de Qualidade para Transferir esta Etiqueta para o Almoxarifado de "
                 "Produção!");
        return m_textoDevolucao;
    }
    return {};
}

// Version 2 lets the label choose the product: the lot's product replaces the one in Edit3, unless
// the board reclassifies and a product is already typed. A traceability label then looks for its
// quarter, whose product and lot take precedence over those of the lot just loaded.
bool TF_PesagemDesossaDetalhe::preparaProdutoDaEtiqueta()
{
    const bool reclassifica = parametroQuadro(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")).toInt() != 0
        && !Edit3->text().trimmed().isEmpty();
    if (temLoteEntrada()) {
        if (!reclassifica)
            Edit3->setText(Q_LoteEntrada->fieldValue(QStringLiteral("CODIGO_PRODUTO")).toString().trimmed());
        Edit3Exit();
        id_lote_entrada = Q_LoteEntrada->fieldValue(QStringLiteral("ID_LOTE_ENTRADA")).toLongLong();
        // Edit3Exit reports failure through v_erro and not through a result, so the flag has to be
        // tested after the call.
        if (v_erro)
            return false;
    }
    if (TipoDaEtiqueta(CodBarra) != TipoEtiqueta::Rastreabilidade)
        return true;
    const std::optional<EtiquetaRastreabilidade> r = LeEtiquetaRastreabilidade(CodBarra);
    if (CodBarra.size() != 16 || !r) {
        // The label cannot name a quarter: the operator reads it again.
        rejeitaEtiqueta(tr("Etiqueta Inválida!"), 16, true, false);
        rearmaEtiqueta();
        return false;
    }
    // The label itself is passed as the box number, so a lot filed under that number is still
    // found when the carcass side and piece type have no quarter.
    const std::optional<ProdutoQuarteio> quarteio =
        BuscaProdutoQuarteio(r->idRegistroAbate, r->banda, r->tipoPeca, CodBarra, codigoEmpresa());
    if (quarteio) {
        if (!reclassifica)
            Edit3->setText(quarteio->codigoProduto);
        Edit3Exit();
        Edit6->setText(CodBarra);
    }
    // Without a quarter the id goes back to 0, even if the lot loaded above had set it.
    id_lote_entrada = quarteio ? quarteio->idLoteEntrada : 0;
    return !v_erro;
}

// ---- the weighing opened or confirmed ----

void TF_PesagemDesossaDetalhe::abreOuConfirma()
{
    // Last step of an accepted label. "Leitor e Balança" and pallets only get the weighing ready
    // and wait; the other forms confirm at once with the values already on the screen.
    const int forma = formaEntrada();
    if (forma == FormaLeitorBalanca) {
        Edit3Exit();
        SpeedButton10->setEnabled(true);
        if (m_f1Abre)
            pressionaF1();
    }
    if (forma == FormaLeitorBalanca || lendo_pallet) {
        pnlMensagem->show();
        // Tells ProcessarEtiqueta that the label was accepted although its lot is not weighed yet,
        // so the dismantling of its pallet is committed.
        m_etiquetaAceita = true;
        return;
    }
    // Must come before click(): in Qt a click on a disabled button does nothing, and the label
    // would be lost without a message.
    B_Confirma->setEnabled(true);
    B_Confirma->click();
}

// ---- box labels ----

bool TF_PesagemDesossaDetalhe::LerEtiquetaCaixa()
{
    if (!carregaCaixa(VerificacaoCaixa::Leitura))
        return false;
    abreOuConfirma();
    return true;
}

// Checks and loads the label again for the weighing, without opening or confirming anything. It
// leaves out the checks made only on reading: hook trolley, tracking, expiry, block and receiving.
bool TF_PesagemDesossaDetalhe::validarEtiqueta()
{
    return carregaCaixa(VerificacaoCaixa::Pesagem);
}

// Loads a box or quarter onto the screen, or refuses it. Stock boxes take product, weight and
// pieces from the lot and finish early; quarters go on to the order, piece limit and slaughter
// checks. On false the screen may be partly filled, so the caller must not go on to the weighing.
bool TF_PesagemDesossaDetalhe::carregaCaixa(VerificacaoCaixa verificacao)
{
    const bool leitura = verificacao == VerificacaoCaixa::Leitura;
    const int forma = formaEntrada();
    const QString numeroCaixa = NumeroCaixaEtiqueta(codigoEmpresa(), CodBarra);
    const bool rastreabilidade = TipoDaEtiqueta(CodBarra) == TipoEtiqueta::Rastreabilidade;
    // The piece type is the 16th character, index 15: a label ending there in "3" gives 3. The
    // size test also keeps short labels at 0, and a character that is not a digit converts to 0.
    tipo_peca = rastreabilidade && CodBarra.size() >= 16 && (forma == FormaLeitor || forma == FormaLeitorBalanca)
        ? CodBarra.mid(15, 1).toInt()
        : 0;
    // Skipped while a hook trolley is being read, because each of its boxes hangs on one and would
    // be refused here.
    if (leitura && !lendo_gancheira) {
        if (const QString gancheira = GancheiraDaCaixa(numeroCaixa); !gancheira.isEmpty())
            return recusaCaixa(tr("Operação não permitida.\n A Etiqueta lida pertence à Gancheira ") + gancheira + tr(" !"),
                               24);
    }
    if (numeroCaixa.isEmpty() || (!rastreabilidade && !NumeroCaixaCompleto(codigoEmpresa(), CodBarra)))
        return recusaCaixa(tr("Código de Barras Inválido!"), 24);
    abreLoteEntrada(numeroCaixa);
    if (!verificaOrigemLote(leitura))
        return false;
    // The lot is tested first so that the quarter field is read only when there is a row.
    if (QuarteioExigeLeitorBalanca(parametroEstacao(QStringLiteral("UTILIZA_QUEBRA_FRIO_DESOSSA")).toInt() == 1, forma,
                                   temLoteEntrada() && !Q_LoteEntrada->fieldValue(QStringLiteral("ID_QUARTEIO")).isNull(),
                                   versaoControleEstoque)) {
        if (CheckBox2->isChecked() && m_dispositivos->parametroPeriferico.TipoLeitor == QLatin1String("L"))
            erroUSB = true;
        return recusaCaixa(tr("Essa etiqueta de quarteio só pode ser lida na opção Leitor/Balança!"), 18);
    }
    if (!verificaSif())
        return false;
    if (temLoteEntrada()) {
        v_apuracao_quantidade_expedida = Q_LoteEntrada->fieldValue(QStringLiteral("APURACAO_QUANTIDADE_EXPEDIDA")).toInt();
        v_tipo_classificacao = Q_LoteEntrada->fieldValue(QStringLiteral("TIPO_CLASSIFICACAO")).toString();
        LeuProdutoCompostoBalanca = Q_LoteEntrada->fieldValue(QStringLiteral("PRODUTO_COMPOSTO")).toInt() == 1;
    }
    // The origin and SIF checks above let a missing lot pass, so this is where it is refused.
    // Everything below relies on the lot being loaded.
    if (!temLoteEntrada())
        return recusaCaixa(tr("Etiqueta Inexistente!"), 24);
    const QVariant lote = Q_LoteEntrada->fieldValue(QStringLiteral("ID_LOTE_ENTRADA"));
    if (LotePesado(lote))
        return recusaCaixa(tr("Etiqueta já lida na Desossa!"), 24);
    // Needed although verificaLoteDaEtiqueta checks the same, because hook trolleys are dispatched
    // without going through it. The returns warehouse is left out here.
    if (leitura) {
        if (const QString recusa = recusaDoLote(false); !recusa.isEmpty())
            return recusaCaixa(recusa, 20);
    }
    const qint64 recepcaoOrdem = ordemEstacao(QStringLiteral("ID_RECEPCAO_PRODUTO")).toLongLong();
    const QVariant recepcaoLote = Q_LoteEntrada->fieldValue(QStringLiteral("ID_RECEPCAO_PRODUTO"));
    // An order without a receiving (0) accepts lots of any. Otherwise the lot must match: for an
    // order on receiving 120, a lot without one reads as 0 and is refused, with a text that says
    // it has none.
    if (leitura && recepcaoOrdem != 0 && recepcaoLote.toLongLong() != recepcaoOrdem) {
        const QString ordemTexto = QString::number(recepcaoOrdem);
        return recusaCaixa(recepcaoLote.isNull()
                               ? tr("Esta etiqueta não possui entrada de Recepção Física e a matéria-prima está com a "
                                    "Recepção ( ")
                                   + ordemTexto + tr(") ")
                               : tr("Esta etiqueta possui entrada de Recepção Física (") + recepcaoLote.toString()
                                   + tr(") e a matéria-prima Informada está com à ( ") + ordemTexto + tr(") "),
                           12);
    }
    const bool reclassifica = parametroQuadro(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")).toInt() != 0
        && !Edit3->text().trimmed().isEmpty();
    const auto produtoDoLote = [&] {
        if (reclassifica)
            return;
        Edit3->setText(Q_LoteEntrada->fieldValue(QStringLiteral("CODIGO_PRODUTO")).toString().trimmed());
        Label13->setText(Q_LoteEntrada->fieldValue(QStringLiteral("DESC_PRODUTO")).toString());
    };
    // A box is taken straight from stock when the order reprocesses, when vFormaMovimentacao is
    // "S", or when the lot carries both a planning item and a receiving item. One of the two alone
    // is not enough.
    const bool caixaEstoque = ordem(QStringLiteral("OPERACAO")).toString() == QLatin1String("R")
        || vFormaMovimentacao == QLatin1String("S")
        || (!Q_LoteEntrada->fieldValue(QStringLiteral("ID_ITEM_TABELA_PCP")).isNull()
            && !Q_LoteEntrada->fieldValue(QStringLiteral("ID_ITEM_RECEPCAO_PRODUTO")).isNull());
    if (caixaEstoque) {
        id_lote_entrada = lote.toLongLong();
        id_endereco_almoxarifado = Q_LoteEntrada->fieldValue(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).toDouble();
        produtoDoLote();
        // In "Leitor e Balança" the weight comes from the scale, so the field is left alone. In
        // the other forms, a weight text that cannot be read becomes the default Peso().
        if (forma != FormaLeitorBalanca)
            Edit2->setPeso(Peso::deTexto(Q_LoteEntrada->fieldValue(QStringLiteral("PESO")).toString()).value_or(Peso()));
        defineGancheira(pecasDoLote(Q_LoteEntrada->fieldValue(QStringLiteral("QUANTIDADE"))));
        return true;
    }

    const std::optional<QuarteioCaixa> quarteio = LeQuarteioCaixa(codigoEmpresa(), numeroCaixa);
    if (!quarteio)
        return recusaCaixa(tr("A Etiqueta lida não foi localizada no sistema!"), 24);
    id_lote_entrada = quarteio->idLoteEntrada;
    id_endereco_almoxarifado = Q_LoteEntrada->fieldValue(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")).toDouble();
    id_carcaca_pesagem = quarteio->idCarcacaPesagem;
    banda = quarteio->banda;
    produtoDoLote();
    const Peso peso = Peso::deTexto(Q_LoteEntrada->fieldValue(QStringLiteral("PESO")).toString()).value_or(Peso());
    if (peso <= Peso()) {
        // Refused like every other label of the entry, the hook trolley's included.
        return recusaCaixa(tr("Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!"), 20, false);
    }
    if (forma != FormaLeitorBalanca)
        Edit2->setPeso(peso);
    // The weight is set again after this check because ConfiguraFormaEntradaOP, called at its end,
    // may change the form of entry. That is why formaEntrada() is asked again instead of using the
    // value kept at the start.
    if (versaoControleEstoque == 2) {
        if (!verificaOrdemMateriaPrima(quarteio->sobraProducao))
            return false;
        // The order's form of entry may take the box by its own weight.
        if (formaEntrada() != FormaLeitorBalanca)
            Edit2->setPeso(peso);
    }
    const QVariant quantidade = Q_LoteEntrada->fieldValue(QStringLiteral("QUANTIDADE"));
    // The maximum itself is allowed: with a limit of 4, a lot of 4 pieces passes and one of 5 is
    // refused. A limit that reads as 0 refuses any lot with pieces.
    if (quantidade.toDouble() > parametroEstacao(QStringLiteral("PECAS_MAXIMA_GANCHEIRA")).toDouble())
        return recusaCaixa(tr("Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a Quantidade "
                              "Máxima Configurada nos Parâmetros da Produção."),
                           20);
    defineGancheira(pecasDoLote(quantidade));
    // Catches a lot whose own product code is blank. This does not go through recusaCaixa, so the
    // error flags are raised by hand.
    if (Edit3->text().trimmed().isEmpty()) {
        ExibeAviso(tr("É necessário informar o produto!"));
        focaSePossivel(Edit3);
        if (lendo_gancheira)
            erroEtqGancheira = true;
        v_erro = true;
        return false;
    }
    const QString tipoRecepcao = TipoRecepcaoLote(lote);
    // For receiving kind "R" the 1 only opens the block below, where the slaughter record is then
    // sought with the lot as well. It is not the lot's carcass weighing, and the end of the block
    // puts the id back to 0 so that it is not taken for one.
    if (tipoRecepcao == QLatin1String("R"))
        id_carcaca_pesagem = 1;
    if (id_carcaca_pesagem != 0) {
        Q_RegistroAbate->close();
        Q_RegistroAbate->setParam(QStringLiteral("ID_CARCACA_PESAGEM"), id_carcaca_pesagem);
        Q_RegistroAbate->setParam(QStringLiteral("ID_LOTE_ENTRADA"),
                                  tipoRecepcao == QLatin1String("R") ? lote : QVariant());
        Q_RegistroAbate->setParam(QStringLiteral("BANDA"), QVariant());
        Q_RegistroAbate->open();
        if (!Q_RegistroAbate->isEmpty()) {
            selecionaChave(DBLookupComboBox1, Q_RegistroAbate->fieldValue(QStringLiteral("ID_ESPECIE_GADO")));
            selecionaChave(DBLookupComboBox2, Q_RegistroAbate->fieldValue(QStringLiteral("ID_TIPIFICACAO_GADO")));
            selecionaChave(DBLookupComboBox3, Q_RegistroAbate->fieldValue(QStringLiteral("ID_QUALIDADE_CARCACA")));
            id_registro_abate = Q_RegistroAbate->fieldValue(QStringLiteral("ID_REGISTRO_ABATE")).toLongLong();
            minimoMesesCronologia = Q_RegistroAbate->fieldValue(QStringLiteral("IDADE_MINIMA")).toInt();
            maximoMesesCronologia = Q_RegistroAbate->fieldValue(QStringLiteral("IDADE_MAXIMA")).toInt();
            const QDate dataOrdem = ordem(QStringLiteral("DATA_ABATE")).toDate();
            const QDate dataRegistro = Q_RegistroAbate->fieldValue(QStringLiteral("DATA_ABATE")).toDate();
            // The dates are compared only when both are known; a missing one lets the box pass.
            // ExigeDataAbateDestino comes last, so it is asked only when the dates really differ.
            if (dataOrdem.isValid() && dataRegistro.isValid() && dataOrdem != dataRegistro && ExigeDataAbateDestino())
                return recusaCaixa(tr("Data de Abate lido(") + dataCurta(dataRegistro)
                                       + tr(") diferente da Matéria-Prima Informada na OP!"),
                                   15);
        }
        if (tipoRecepcao == QLatin1String("R"))
            id_carcaca_pesagem = 0;
    }
    return true;
}

// Returns false so that a check in carregaCaixa can refuse and leave in one statement.
bool TF_PesagemDesossaDetalhe::recusaCaixa(const QString &texto, int tamanho, bool som)
{
    rejeitaEtiqueta(texto, tamanho, som);
    return false;
}

// A lot of 0 pieces still counts as one. With 11 pieces the spin box shows 11 and cbGancheira is
// checked; a single piece does not uncheck it.
void TF_PesagemDesossaDetalhe::defineGancheira(int pecas)
{
    SpinGancheira->setValue(qMax(1, pecas));
    if (pecas > 1)
        cbGancheira->setChecked(true);
}

bool TF_PesagemDesossaDetalhe::verificaOrigemLote(bool rastreio)
{
    if (!temLoteEntrada())
        return true;
    // A returned lot is refused only when LIBERADO is an explicit 0. Null also converts to 0, so
    // it is tested apart and lets the lot pass.
    if (Q_LoteEntrada->fieldValue(QStringLiteral("ESPECIE_MOVIMENTO")).toString() == QLatin1String("DEV")
        && Q_LoteEntrada->fieldValue(QStringLiteral("LIBERADO")).toInt() == 0
        && !Q_LoteEntrada->fieldValue(QStringLiteral("LIBERADO")).isNull()) {
        recusaLeitura(tr("Operação não permitida! Esta etiqueta é de origem \"Devolução\" e a mesma encontra-se em "
                         "aberto! É necessário concluir a Devolução para efetuar a saida desta etiqueta!"),
                      20);
        if (lendo_gancheira)
            erroEtqGancheira = true;
        return false;
    }
    const qint64 rastreioOrdem = ordemEstacao(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO")).toLongLong();
    // The tracking is compared only on reading and only when the order names one; 0 means that it
    // does not.
    if (!rastreio || rastreioOrdem == 0)
        return true;
    // A lot without tracking reads as 0, which can never equal the order's value here, and gets
    // the text saying it has none; any other value is shown in the message.
    const qint64 origem = Q_LoteEntrada->fieldValue(QStringLiteral("ID_RASTREIO_ORIGEM")).toLongLong();
    if (origem == rastreioOrdem)
        return true;
    recusaLeitura(origem == 0 ? tr("Operação não permitida! Etiqueta lida não possui o Rastreio informado !")
                              : tr("Operação não permitida! Rastreio da Ordem de Produção esta divergente do rastreio da "
                                   "etiqueta Lida ( ")
                                  + QString::number(origem) + tr(" ) !"),
                  20);
    if (lendo_gancheira)
        erroEtqGancheira = true;
    return false;
}

bool TF_PesagemDesossaDetalhe::verificaSif()
{
    if (!temLoteEntrada())
        return true;
    // The SIF compared is that of the station's order, while the order and table numbers given for
    // the text come from the board's order.
    const std::optional<QString> texto =
        TextoSifDivergente(Q_LoteEntrada->fieldValue(QStringLiteral("CODIGO_SIF")).toString(),
                           SifDaOrdem(ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")), ordemEstacao(QStringLiteral("ID_TABELA_PCP"))),
                           ordem(QStringLiteral("ID_ORDEM_PRODUCAO")), ordem(QStringLiteral("ID_TABELA_PCP")));
    if (!texto)
        return true;
    MostraMensagem(*texto, 25);
    // Set for whatever reader is in use, unlike rejeitaEtiqueta, which asks leitorTecladoManual()
    // first.
    erroUSB = true;
    // Inside a hook trolley the whole trolley is refused.
    if (lendo_gancheira)
        erroEtqGancheira = true;
    v_erro = true;
    return false;
}

// Checks that the product is raw material of an active order and that leftovers go only where the
// order asks for them. It reads the product from Edit3, so carregaCaixa calls it after filling
// that field.
bool TF_PesagemDesossaDetalhe::verificaOrdemMateriaPrima(int sobraProducao)
{
    if (!MateriaPrimaEmOPAtiva()) {
        rejeitaEtiqueta(tr("Este Produto não está cadastrado como Matéria-Prima em nenhuma das OP Ativas! Verifique!"), 20,
                        true, false);
        focaSePossivel(Edit3);
        return false;
    }
    const QString mensagemProduto = Edit3->text().trimmed() + Label13->text();
    const QString tabela = ordem(QStringLiteral("ID_TABELA_PCP")).toString();
    // Both sides must agree. If the order demands leftovers, a lot marked 0 is refused; if it does
    // not, a lot marked 1 is refused; the other two combinations pass.
    const bool exige = OPExigeSobra();
    QString texto;
    if (exige && sobraProducao != 1)
        texto = tr("Operação não permitida! Na OP ") + tabela + tr(" foi indicado que a Materia-Prima ") + mensagemProduto
            + tr(" precisa ser do tipo sobra de produção!");
    else if (!exige && sobraProducao == 1)
        texto = tr("Operação não permitida! A etiqueta lida é de sobra de produção e na OP ") + tabela
            + tr(" foi indicado que a Materia-Prima ") + mensagemProduto + tr(" deve ser de produção normal!");
    if (!texto.isEmpty()) {
        rejeitaEtiqueta(texto, 20, true, false);
        focaSePossivel(Edit3);
        return false;
    }
    // Done only once the label has passed, so a refused one does not change the form of entry.
    // carregaCaixa has to read the form again after this.
    ConfiguraFormaEntradaOP();
    return true;
}
