// Carcass pieces identified by their slaughter record (weighed here, or translated into the
// box of their quarter) and hook trolleys: every box of a trolley is confirmed from its own
// label weight inside one transaction, and a refusal of any box leaves none of them (nor any of
// their labels: they are printed once the trolley commits).
#include "production/station/tf_pesagemdesossadetalhe.h"

#include "production/station/confirmation/confirmacaopesagem.h"
#include "production/station/carcass/etiquetacarcaca.h"
#include "production/station/reading/leituraetiqueta.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/reading/tf_pesagemdesossaleituraetiqueta.h"

#include "forms/caixaerro.h"
#include "forms/mensagens.h"
#include "forms/som.h"
#include "forms/tnumedit.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/tquery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include <algorithm>

namespace {

// Selects a key in a list and locks the list. A null or unlisted key leaves the current choice as
// it was, but the list is locked all the same.
void selecionaChave(QComboBox *seletor, const QVariant &chave)
{
    const int indice = chave.isNull() ? -1 : seletor->findData(chave);
    if (indice >= 0)
        seletor->setCurrentIndex(indice);
    seletor->setEnabled(false);
}

} // namespace

// ---- traceability labels ----

void TF_PesagemDesossaDetalhe::LerEtiquetaRastreabilidade()
{
    // Takes a carcass label through its checks in order: form and length, then either translation
    // into the box of its quarter or the weighing path, where repeats, the record, its weighing,
    // the slaughter date and the market are checked before the piece is accepted. The fields set
    // on the way (tipo_peca, id_registro_abate, banda) are used by later steps, so the order
    // matters.
    const int forma = formaEntrada();
    // From here on the label carries its side as a digit, also in the weighing it becomes.
    CodBarra = EtiquetaComLadoNumerico(CodBarra);
    if (Edit6->text().trimmed() != CodBarra)
        Edit6->setText(CodBarra);
    LeuEtiquetaRastreabilidade = true;
    // The length is checked before the piece type is cut, since it is the 16th and last character.
    // With other entry forms tipo_peca is not touched, and those are refused further down.
    if (forma == FormaLeitor || forma == FormaLeitorBalanca) {
        if (CodBarra.size() != 16) {
            pnlMensagem->hide();
            return rejeitaEtiqueta(tr("Etiqueta inválida!"), 27, true, false);
        }
        tipo_peca = CodBarra.mid(15, 1).toInt();
    }
    if (!verificaSif())
        return;
    // Outside ProcessoEtiqueta the label only points to a quarter already in stock, so the reading
    // goes on as that quarter's box and none of the checks below run.
    if (!ProcessoEtiqueta && (forma == FormaLeitor || forma == FormaLeitorBalanca))
        return lerQuarteioDaEtiqueta();

    // What arrives here is either a label under ProcessoEtiqueta or another entry form; the reader
    // alone is refused as well, because this path needs the scale.
    if (forma != FormaLeitorBalanca)
        return rejeitaEtiqueta(tr("Operação não permitida!\nPara ler etiqueta da Rastreabilidade é necessário informar a "
                                  "forma entrada \"Leitor e Balança\"!"),
                               20);
    switch (VerificaFormatoRastreabilidade(CodBarra)) {
    case FormatoRastreabilidade::Tamanho:
        return rejeitaEtiqueta(tr("Código de Barras Inválido!\nCodBar deve ter 16 posições!"), 27, false);
    case FormatoRastreabilidade::Origem:
        return rejeitaEtiqueta(tr("Código de Barras com Origem (") + CodBarra.mid(15, 1) + tr(") Inválida!"), 23);
    case FormatoRastreabilidade::Banda:
        return rejeitaEtiqueta(tr("Código de Barras com Banda (") + CodBarra.mid(14, 1) + tr(") Inválida!"), 23);
    case FormatoRastreabilidade::Valido: break;
    }
    // Example: "R000000001234512" gives record 12345 from the 13 characters after the "R", side 1
    // from position 14 and piece type 2 from position 15, counting from 0.
    const QString textoRegistro = CodBarra.mid(1, 13);
    if (!SoDigitos(textoRegistro))
        return rejeitaEtiqueta(tr("Registro Abate(") + textoRegistro + tr(") Inválido!"), 20);
    const qint64 registro = textoRegistro.toLongLong();
    if (PecaJaLida(registro, CampoPecaLida(CodBarra)))
        return rejeitaEtiqueta(tr("A Etiqueta já foi lida!"), 23);
    // A piece also counts as read when one that ReferenciasComposicao relates to it was read on
    // the same side: with side "1" and reference 3, the key looked up is "13".
    const QString lado = CampoPecaLida(CodBarra).left(1);
    for (const int referencia : ReferenciasComposicao(Edit3->text().trimmed(), tipo_peca))
        if (PecaJaLida(registro, lado + QString::number(referencia)))
            return rejeitaEtiqueta(tr("A Etiqueta já foi lida!"), 23);
    id_registro_abate = registro;
    banda = CodBarra.mid(14, 1).toInt();
    // Two places can already hold the label: the weighings of the current order, and the list of a
    // trolley still being gathered, whose pieces have not been weighed yet.
    if (EtiquetaPesadaNaOrdem(Edit6->text().trimmed(), ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO"))))
        return rejeitaEtiqueta(tr("Etiqueta já Lida!"), 30);
    if (m_leituraEtiqueta && m_leituraEtiqueta->qEtq->locate(QStringLiteral("CODBAR_ETIQUETA"), CodBarra))
        return rejeitaEtiqueta(tr("Etiqueta já Lida!"), 30, false);

    const CarcacaRegistro carcaca = LeCarcacaRegistro(registro);
    if (!carcaca.encontrado)
        return rejeitaEtiqueta(tr("Registro Abate (") + QString::number(registro) + tr(") não encontrado!"), 20);
    // "X" matches none of the reception types tested below, so without a lot entry a carcass with
    // no weighing is refused.
    const QString tipoRecepcao =
        temLoteEntrada() ? TipoRecepcaoLote(Q_LoteEntrada->fieldValue(QStringLiteral("ID_LOTE_ENTRADA"))) : QStringLiteral("X");
    // For the listed reception types a missing weighing becomes 1, which lets the piece past the
    // zero test below; for others 0 stays and ends the reading.
    id_carcaca_pesagem = carcaca.idCarcacaPesagem;
    // A carcass received from outside has no weighing of its own.
    if (id_carcaca_pesagem == 0 && QStringList{QStringLiteral("R"), QStringLiteral("E"), QStringLiteral("C")}.contains(tipoRecepcao))
        id_carcaca_pesagem = 1;
    minimoMesesCronologia = carcaca.idadeMinima;
    maximoMesesCronologia = carcaca.idadeMaxima;
    if (id_carcaca_pesagem == 0)
        return rejeitaEtiqueta(tr("Não foi encontrada a pesagem da carcaça para esta etiqueta lida!"), 20);
    // An order without a valid slaughter date accepts a carcass of any day.
    const QDate dataOrdem = ordem(QStringLiteral("DATA_ABATE")).toDate();
    if (dataOrdem.isValid() && carcaca.dataAbate != dataOrdem)
        return rejeitaEtiqueta(tr("Operação não permitida!\nEsta etiqueta pertence ao abate de \"")
                                   + carcaca.dataAbate.toString(QStringLiteral("dd/MM/yyyy"))
                                   + tr("\", diferente da data de abate informada no lote \"")
                                   + dataOrdem.toString(QStringLiteral("dd/MM/yyyy")) + tr("\"!"),
                               20);
    if (!ValidaMercadoDestino(CodBarra.mid(14, 1)))
        return;
    if (Edit3->text().trimmed().isEmpty()) {
        ExibeAviso(tr("É necessário informar o produto!"));
        focaSePossivel(Edit3);
        if (CheckBox2->isChecked()) {
            Edit6->setEnabled(true);
            Edit6->clear();
        }
        v_erro = true;
        return;
    }
    // With more than one piece on the trolley, each label is only stored until the last one
    // arrives; the lists on the form are filled from the carcass only for a single piece.
    if (cbGancheira->isChecked() && SpinGancheira->value() > 1) {
        if (!acumulaEtiqueta(carcaca))
            return;
    } else {
        selecionaChave(DBLookupComboBox1, carcaca.idEspecie);
        selecionaChave(DBLookupComboBox2, carcaca.idTipificacao);
        selecionaChave(DBLookupComboBox3, carcaca.idQualidade);
    }
    m_etiquetaAceita = true;
    ConcluiLeituraGancheira();
}

// Stores the label in the reading dialog and tells whether the trolley is complete. For 3 pieces,
// the first and second labels return false, the third returns true and lets the weighing go on,
// and a fourth is refused without being stored.
bool TF_PesagemDesossaDetalhe::acumulaEtiqueta(const CarcacaRegistro &carcaca)
{
    TF_PesagemDesossaLeituraEtiqueta &dialogo = *leituraEtiqueta();
    dialogo.show();
    dialogo.qtd_registros = SpinGancheira->value();
    const int lidas = dialogo.qEtq->recordCount();
    if (lidas >= dialogo.qtd_registros) {
        dialogo.AtualizaResumoEtiquetas();
        rejeitaEtiqueta(tr("Já foram lidas todas as ") + QString::number(lidas) + tr(" etiquetas informadas na Gancheira!")
                            + u'\n' + tr("Pese o Produto ou aumente a quantidade de Peças da Gancheira."),
                        20, false);
        return false;
    }
    dialogo.adicionaEtiqueta({
        {QStringLiteral("ID_REGISTRO_ABATE"), id_registro_abate},
        {QStringLiteral("ID_ESPECIE"), carcaca.idEspecie},
        {QStringLiteral("ID_TIPIFICACAO"), carcaca.idTipificacao},
        {QStringLiteral("ID_QUALIDADE"), carcaca.idQualidade},
        {QStringLiteral("ID_ENDERECO_ALMOXARIFADO"), carcaca.idEnderecoAlmoxarifado},
        {QStringLiteral("CODBAR_ETIQUETA"), CodBarra},
        {QStringLiteral("BANDA"), banda},
        {QStringLiteral("TIPO_PECA"), tipo_peca},
        {QStringLiteral("ID_CARCACA_PESAGEM"), id_carcaca_pesagem},
        {QStringLiteral("SEQUENCIAL_PRODUTO"), ordemEstacao(QStringLiteral("SEQUENCIAL_PRODUTO"))},
        {QStringLiteral("ID_ORDEM_PRODUCAO"), ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO"))},
    });
    return dialogo.qEtq->recordCount() >= SpinGancheira->value();
}

// Gives the stored label of one piece, or nothing when the station is not gathering several
// labels. Although const, it moves the dialog's data set to that piece, and the fields are read
// from the row found.
std::optional<TF_PesagemDesossaDetalhe::EtiquetaAcumulada> TF_PesagemDesossaDetalhe::etiquetaAcumulada(int peca) const
{
    if (!m_leituraEtiqueta || formaEntrada() != FormaLeitorBalanca || SpinGancheira->value() <= 1
        || !m_leituraEtiqueta->qEtq->locate(QStringLiteral("ID_ETIQUETA"), peca))
        return std::nullopt;
    const TQuery &q = *m_leituraEtiqueta->qEtq;
    EtiquetaAcumulada e;
    e.etiqueta = q.fieldValue(QStringLiteral("CODBAR_ETIQUETA")).toString();
    e.idRegistroAbate = q.fieldValue(QStringLiteral("ID_REGISTRO_ABATE")).toLongLong();
    e.banda = q.fieldValue(QStringLiteral("BANDA")).toInt();
    e.tipoPeca = q.fieldValue(QStringLiteral("TIPO_PECA")).toInt();
    e.idCarcacaPesagem = q.fieldValue(QStringLiteral("ID_CARCACA_PESAGEM"));
    e.sequencialProduto = q.fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO"));
    e.idOrdemProducao = q.fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO"));
    e.idEspecie = q.fieldValue(QStringLiteral("ID_ESPECIE"));
    e.idTipificacao = q.fieldValue(QStringLiteral("ID_TIPIFICACAO"));
    e.idQualidade = q.fieldValue(QStringLiteral("ID_QUALIDADE"));
    return e;
}

// Overwrites a piece of the weighing with what its own label said, so that pieces weighed together
// keep their own carcass, side and order.
void TF_PesagemDesossaDetalhe::aplicaEtiquetaAcumulada(PecaPesagem &p, const EtiquetaAcumulada &etiqueta, int pecas) const
{
    p.sequencialProduto = etiqueta.sequencialProduto;
    p.idOrdemProducao = etiqueta.idOrdemProducao;
    if (pnlDadosEspecie->isVisible()) {
        p.idQualidadeCarcaca = etiqueta.idQualidade;
        p.idTipificacaoGado = etiqueta.idTipificacao;
        p.idEspecieGado = etiqueta.idEspecie;
    }
    p.etiquetaRastreabilidade = etiqueta.etiqueta;
    // Zero and unknown values go to the database as null: record 0 means none, and a side other
    // than 1 or 2 means no side.
    p.idRegistroAbate = etiqueta.idRegistroAbate > 0 ? QVariant(etiqueta.idRegistroAbate) : QVariant();
    p.banda = etiqueta.banda == 1 || etiqueta.banda == 2 ? QVariant(etiqueta.banda) : QVariant();
    p.atualizaTaraGancheira = true;
    // The trolley's tare is shared equally: 10000 g over 4 pieces gives 2500 g each. qMax keeps a
    // count of 0 from dividing by zero.
    p.taraGancheira = Peso::deGramas(edtTaraGancheira->peso().gramas() / qMax(1, pecas)).paraBanco();
    if (p.insereQuarteio) {
        p.idCarcacaPesagem = etiqueta.idCarcacaPesagem.toLongLong() != 0 ? etiqueta.idCarcacaPesagem : QVariant();
        p.tipoPeca = etiqueta.tipoPeca;
    }
}

// The dialog is destroyed later by the event loop, but the pointer is cleared at once, so code
// that tests it already finds no labels gathered.
void TF_PesagemDesossaDetalhe::descartaLeituraAcumulada()
{
    if (!m_leituraEtiqueta)
        return;
    m_leituraEtiqueta->hide();
    m_leituraEtiqueta->deleteLater();
    m_leituraEtiqueta = nullptr;
}

// Swaps the carcass label for the box number of the first open quarter and carries on as if that
// box had been read. A label that cannot be split is looked up with record 0 and side 0.
void TF_PesagemDesossaDetalhe::lerQuarteioDaEtiqueta()
{
    const std::optional<EtiquetaRastreabilidade> r = LeEtiquetaRastreabilidade(CodBarra);
    id_registro_abate = r ? r->idRegistroAbate : 0;
    banda = r ? r->banda : 0;
    const QList<QuarteioAberto> quarteios = QuarteiosAbertos(id_registro_abate, tipo_peca, banda, CodBarra);
    if (quarteios.isEmpty())
        return rejeitaEtiqueta(tr("Operação não permitida!\nNão foi gerado Quarteio para esta Etiqueta!"), 20, true,
                               false);
    CodBarra = quarteios.first().numeroCaixa;
    LerEtiquetaCaixa();
}

// ---- hook trolleys ----

void TF_PesagemDesossaDetalhe::lerGancheira()
{
    // Copied because the loop below puts each box number into CodBarra; cancela needs the
    // trolley's label to restore it.
    const QString etiqueta = CodBarra;
    const QString idGancheira = etiqueta.mid(1, 15).trimmed();
    const Gancheira gancheira = LeGancheira(idGancheira);
    if (!gancheira.encontrada)
        return rejeitaEtiqueta(tr("A Etiqueta de Gancheira não Encontrada no Sistema! "), 20);
    if (gancheira.dataDesmontagem.isValid())
        return rejeitaEtiqueta(tr("Etiqueta da Gancheira já foi desmontada em ")
                                   + gancheira.dataDesmontagem.date().toString(QStringLiteral("dd/MM/yyyy"))
                                   + tr(" pelo usuário ") + gancheira.usuarioDesmontagem + tr("! "),
                               18);
    // The trolley is taken in whole: every box it holds must still be in stock.
    const QList<CaixaGancheira> caixas = CaixasDaGancheira(idGancheira);
    if (caixas.isEmpty())
        return rejeitaEtiqueta(tr("A Gancheira %1 não possui caixas!").arg(idGancheira), 20);
    // Only when every box is both out of stock and weighed is the trolley reported as already
    // recorded; a mix falls through to the stock check, which names the first box missing.
    if (std::all_of(caixas.cbegin(), caixas.cend(), [](const CaixaGancheira &c) { return !c.emEstoque && c.pesada; }))
        return rejeitaEtiqueta(tr("A Gancheira %1 já foi gravada!").arg(idGancheira), 20);
    // Ends a refused trolley. The entry is cleared first and the trolley's label put back
    // afterwards, so CodBarra does not keep the number of the last box tried.
    const auto cancela = [this, &etiqueta](const QString &texto) {
        LimpaEntrada();
        CodBarra = etiqueta;
        MostraMensagem(texto, 20);
        if (leitorTecladoManual())
            erroUSB = true;
        v_erro = true;
    };
    // Done before the transaction opens, so a trolley with a missing box is refused without
    // registering anything.
    for (const CaixaGancheira &caixa : caixas)
        if (!caixa.emEstoque)
            return cancela(tr("Leitura da Gancheira %1 cancelada! A etiqueta %2 não está mais em estoque e nenhuma "
                              "etiqueta desta gancheira foi gravada.")
                               .arg(idGancheira, caixa.numeroCaixa));
    const TextosQueda textosQueda{
        tr("A gancheira %1 FOI registrada: não leia esta gancheira novamente.").arg(idGancheira),
        tr("A gancheira %1 NÃO foi registrada: leia a gancheira novamente.").arg(idGancheira),
        tr("Não foi possível saber se a gancheira %1 foi registrada: quando a conexão voltar, confira a grade antes de "
           "ler a gancheira novamente.")
            .arg(idGancheira),
        tr("Gancheira %1 registrada.").arg(idGancheira)};
    QString recusada;
    {
        // The block bounds the life of the transaction and of the held messages: both are gone
        // before the grids are refreshed and the refusal is shown below it.
        LeituraTransacional transacao(TDataModule_Library::banco(), m_etiquetasRetidas);
        // What the boxes' checks tell the operator waits for the transaction's end.
        MensagensRetidas mensagens;
        lendo_gancheira = true;
        erroEtqGancheira = false;
        m_pesagensDaLeitura.clear();
        m_quedaNaLeitura = false;
        // The connection was lost under the trolley: its transaction went with the session, unless
        // the commit had been made; the new session tells which.
        const auto queda = [&](bool registrou, const QList<EtiquetaComposta> &etiquetas) {
            lendo_gancheira = false;
            transacao.rollback();
            mensagens.libera();
            const DesfechoQueda desfecho = informaQueda(m_pesagensDaLeitura, registrou, etiquetas, textosQueda);
            m_pesagensDaLeitura.clear();
            LimpaEntrada();
            // Only a trolley found registered clears the error. The grids are left alone when the
            // outcome is unknown.
            v_erro = desfecho != DesfechoQueda::Registrado;
            if (desfecho != DesfechoQueda::Desconhecido)
                AtualizaGrids();
            if (desfecho == DesfechoQueda::Registrado)
                mostraPesoConfirmado();
        };
        try {
            // Each box goes through the same reading as a single box label, with v_erro cleared
            // first so that it speaks for this box alone.
            for (const CaixaGancheira &caixa : caixas) {
                CodBarra = caixa.numeroCaixa;
                Edit6->setText(caixa.numeroCaixa);
                v_erro = false;
                LerEtiquetaCaixa();
                // A loss of connection can also come back as this flag instead of an exception, so
                // it is tested before the box is judged; otherwise it would be taken for a
                // refusal.
                if (m_quedaNaLeitura)
                    return queda(false, {});
                // A box counts only once its own unit was consumed by a registered weighing.
                if (erroEtqGancheira || v_erro || !LotePesado(caixa.idLoteEntrada)) {
                    // The first refusal stops the loop, and a non-empty recusada is what later
                    // chooses the rollback over the commit.
                    recusada = caixa.numeroCaixa;
                    break;
                }
            }
        } catch (const ErroConexao &) {
            return queda(false, {});
        } catch (const std::exception &e) {
            lendo_gancheira = false;
            // Undone before the failure is shown, so the transaction does not stay open while the
            // message is on screen.
            transacao.rollback();
            mensagens.libera();
            ExibeFalhaProcesso(TextoOperador(e) + u'\n' + tr("Problemas ao confirmar processo. Processo cancelado!"),
                               DetalhesTecnicos(e), tr(".:: Erro ::."), QStringLiteral("ErroGancheira"), this);
            AtualizaGrids();
            LimpaEntrada();
            v_erro = true;
            return;
        }
        lendo_gancheira = false;
        if (recusada.isEmpty()) {
            QList<EtiquetaComposta> etiquetas;
            try {
                etiquetas = transacao.commit();
            } catch (const ErroConexao &) {
                // The answer to the commit was lost, so it may or may not stand. retidas() copies
                // the labels before queda runs its rollback, which drops them from the shared
                // list.
                return queda(false, transacao.retidas());
            }
            mensagens.libera();
            m_pesagensDaLeitura.clear();
            try {
                AtualizaGrids();
            } catch (const ErroConexao &) {
                // Committed: the trolley stands and its labels go out.
                return queda(true, etiquetas);
            }
            // The trolley stands: its success is told once, for all its boxes.
            mostraPesoConfirmado();
            imprimeEtiquetasRetidas(etiquetas);
            TocarSom(0);
            return;
        }
        // Takes back the boxes confirmed before the refused one, along with their held labels; the
        // refresh that follows then reads the state without them.
        transacao.rollback();
    }
    AtualizaGrids();
    cancela(tr("Leitura da Gancheira %1 cancelada! A etiqueta %2 foi recusada e nenhuma etiqueta desta gancheira "
               "foi gravada.")
                .arg(idGancheira, recusada));
}
