// Pallet and grouped-lot labels at the station: a hanging-rail pallet or a grouped lot is loaded
// for one weighing; any other pallet is fed box by box: every box checked (family, destination
// markets), then every box registered by its own weight and the pallet dismantled in one unit of
// work. The feeding runs within the reading's event without letting other events through: the
// progress bar is repainted as it advances, and the panel goes away on every way out.
#include "production/station/tf_pesagemdesossadetalhe.h"

#include "production/board/tf_pesagemdesossa.h"
#include "production/station/carcass/etiquetacarcaca.h"
#include "production/station/pallets/palletdados.h"
#include "production/station/reading/leituraetiqueta.h"

#include "devices/dispositivosestacao.h"
#include "forms/mensagens.h"
#include "forms/tnumedit.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/leiturasmemorizadas.h"
#include "session/tquery.h"
#include "session/transacao.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

namespace {

// The progress panel of a pallet's feeding, shown while the object lives.
class PainelProgresso {
public:
    PainelProgresso(QFrame *painel, QLabel *rotulo, QProgressBar *barra, const QString &texto, int passos)
        : m_painel(painel), m_barra(barra)
    {
        rotulo->setText(texto);
        barra->setRange(1, qMax(1, passos));
        barra->setValue(1);
        painel->show();
        painel->raise();
        painel->repaint();
    }
    ~PainelProgresso() { m_painel->hide(); }
    PainelProgresso(const PainelProgresso &) = delete;
    PainelProgresso &operator=(const PainelProgresso &) = delete;

    void avanca(int passo)
    {
        m_barra->setValue(passo);
        m_barra->repaint();
    }
    void reinicia() { avanca(1); }

private:
    QFrame *m_painel;
    QProgressBar *m_barra;
};

// "1" for side A, "2" for B, from a quarter's box number (its 15th character).
QString LadoDaCaixa(const QString &numeroCaixa)
{
    const QChar lado = numeroCaixa.size() >= 15 ? numeroCaixa.at(14) : QChar();
    if (lado == u'A' || lado == u'1')
        return QStringLiteral("1");
    if (lado == u'B' || lado == u'2')
        return QStringLiteral("2");
    return {};
}

qint64 NumeroPallet(const QString &etiqueta)
{
    return etiqueta.trimmed().mid(1).toLongLong();
}

} // namespace

void TF_PesagemDesossaDetalhe::AntecipaLeiturasDoPallet(const QList<CaixaPallet> &caixas)
{
    QStringList numeros;
    QList<qint64> lotes;
    for (const CaixaPallet &c : caixas) {
        numeros << NumeroCaixaEtiqueta(codigoEmpresa(), c.numeroCaixa);
        lotes << c.idLoteEntrada;
    }
    AntecipaLeiturasDasCaixas(codigoEmpresa(), numeros, lotes);
}

void TF_PesagemDesossaDetalhe::lerPallet()
{
    const QVariant ordemAntes = ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO"));
    ValidandoPallet = true;
    vLendoPalletTendal = alimentarPalletTendal();
    vLendoPallet = false;
    if (vLendoPalletTendal)
        return abrePesagemDoPallet();
    if (v_erro) {
        ValidandoPallet = false;
        return;
    }
    vLendoPallet = true;
    if (formaEntrada() == FormaLeitor || versaoControleEstoque != 1) {
        alimentaPalletCaixaPorCaixa(CaixasDoPallet(TDataModule_Library::banco(), NumeroPallet(CodBarra),
                                                   ordem(QStringLiteral("ID_FAMILIA"))),
                                    ordemAntes);
    } else {
        MostraMensagem(tr("É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! "), 20);
        rearmaEtiqueta();
        ValidandoPallet = false;
    }
    vLendoPallet = false;
}

bool TF_PesagemDesossaDetalhe::alimentarPalletTendal()
{
    const QList<CaixaPallet> caixas =
        CaixasDoPallet(TDataModule_Library::banco(), NumeroPallet(CodBarra), ordem(QStringLiteral("ID_FAMILIA")));
    if (!caixas.isEmpty()) {
        Edit3->setText(caixas.constFirst().codigoProduto);
        Edit3Exit();
    }
    const bool pesaInteiro = CodBarra.trimmed().startsWith(u'P') && formaEntrada() == FormaLeitorBalanca;
    if (!pesaInteiro) {
        pnlMensagem->setVisible(formaEntrada() == FormaLeitorBalanca && !v_erro);
        return false;
    }
    cdsPalletTendal.clear();
    if (caixas.isEmpty())
        return palletNaoEncontrado();
    if (!PalletTendal(caixas))
        return false;
    for (const CaixaPallet &c : caixas) {
        CodBarra = c.numeroCaixa;
        if (c.numeroCaixa.startsWith(u'R')
            && !ValidaMercadoDestinoEtiqueta(c.numeroCaixa, c.idRegistroAbate, LadoDaCaixa(c.numeroCaixa),
                                             c.idCarcacaPesagem)) {
            v_erro = true;
            Pesando = false;
            B_Confirma->setEnabled(false);
            cdsPalletTendal.clear();
            return false;
        }
        cdsPalletTendal << c;
    }
    Pesando = true;
    pnlMensagem->show();
    return true;
}

bool TF_PesagemDesossaDetalhe::palletNaoEncontrado()
{
    MostraMensagem(tr("Pallet não Encontrado!"), 20);
    if (leitorTecladoManual())
        erroUSB = true;
    v_erro = true;
    return false;
}

void TF_PesagemDesossaDetalhe::abrePesagemDoPallet()
{
    SpeedButton10->setEnabled(true);
    if (m_f1Abre)
        pressionaF1();
    pnlMensagem->show();
    m_etiquetaAceita = true;
}

void TF_PesagemDesossaDetalhe::alimentaPalletCaixaPorCaixa(const QList<CaixaPallet> &caixas, const QVariant &ordemAntes)
{
    const qint64 pallet = NumeroPallet(CodBarra);
    if (caixas.isEmpty()) {
        MostraMensagem(tr("Não foi encontrado o Pallet %1, verifique se o mesmo foi desmontado!").arg(pallet), 16);
        rearmaEtiqueta();
        ValidandoPallet = false;
        return;
    }
    PainelProgresso progresso(pnlProgresso, lblProgresso, ProgressBar1, tr(".. Aguarde executando validações"),
                              int(caixas.size()));
    // Validation: the order stays as it is while the boxes are checked.
    QString anterior = QStringLiteral("0");
    for (qsizetype i = 0; i < caixas.size() && !v_erro; ++i) {
        const CaixaPallet &c = caixas[i];
        if (c.codigoProduto != anterior) {
            Edit3->setText(c.codigoProduto);
            Edit3Exit();
            anterior = c.codigoProduto;
        }
        if (formaEntrada() != FormaLeitor && versaoControleEstoque == 2) {
            MostraMensagem(tr("É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a leitura de Pallet! "), 20);
            rearmaEtiqueta();
            v_erro = true;
            break;
        }
        CodBarra = c.numeroCaixa;
        Edit6->setText(CodBarra);
        id_lote_entrada = c.idLoteEntrada;
        if (c.numeroCaixa.startsWith(u'R')
            && !ValidaMercadoDestinoEtiqueta(c.numeroCaixa, c.idRegistroAbate, LadoDaCaixa(c.numeroCaixa),
                                             c.idCarcacaPesagem))
            v_erro = true;
        progresso.avanca(int(i) + 1);
    }
    const QString estranhos = ProdutosForaDaFamilia(caixas);
    if (!estranhos.isEmpty()) {
        MostraMensagem(tr("O(s) Produto(s) %1 não pertence à Família %2")
                           .arg(estranhos, ordem(QStringLiteral("DESC_FAMILIA")).toString()),
                       27);
        rearmaEtiqueta();
        restauraOrdem(ordemAntes);
        ValidandoPallet = false;
        v_erro = true;
        return;
    }
    ValidandoPallet = false;
    if (v_erro) {
        LimpaDados();
        return;
    }
    progresso.reinicia();
    lendo_pallet = true;
    // Every box checked as its own label is read (loaded, never confirmed), before the
    // registration's unit opens: a box refused stops the pallet with its own message and
    // nothing of it is registered.
    const bool mensagemVisivel = pnlMensagem->isVisible();
    {
        // Nothing is written while the boxes are checked: what their checks read of the plant is
        // read for the whole pallet at once.
        const LeiturasMemorizadas leituras;
        AntecipaLeiturasDoPallet(caixas);
        for (qsizetype i = 0; i < caixas.size() && !v_erro; ++i) {
            CodBarra = caixas[i].numeroCaixa;
            Edit6->setText(CodBarra);
            id_lote_entrada = caixas[i].idLoteEntrada;
            if (!LerEtiquetaCaixa())
                v_erro = true;
            progresso.avanca(int(i) + 1);
        }
    }
    pnlMensagem->setVisible(mensagemVisivel);
    // Registration: every box by its own weight and the pallet dismantled, whole or not at all.
    if (!v_erro) {
        progresso.reinicia();
        try {
            Transacao transacao(TDataModule_Library::banco());
            IncluiRegistrosPallet(TDataModule_Library::banco(), registroPallet(), caixas.constFirst().idPallet);
            transacao.commit();
            progresso.avanca(int(caixas.size()));
            mostraPesoConfirmado();
        } catch (const PalletJaUsado &e) {
            MostraMensagem(e.texto(), 20);
            v_erro = true;
        } catch (const ErroConexao &) {
            lendo_pallet = false;
            throw;
        } catch (const std::exception &e) {
            falhaPallet(e);
        }
    }
    lendo_pallet = false;
    Edit6->clear();
    CodBarra.clear();
    LimpaDados();
    Edit6->setEnabled(m_dispositivos->parametroPeriferico.TipoLeitor != QLatin1String("S"));
    focaSePossivel(Edit6);
}

void TF_PesagemDesossaDetalhe::restauraOrdem(const QVariant &idOrdemProducao)
{
    if (ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")) == idOrdemProducao)
        return;
    Q_OrdemProducao->locate(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
    mostraLinhaAtual(cmbOrdemProducao, Q_OrdemProducao);
    cmbOrdemProducaoClick();
    txtOrdemProducao->setText(ordemEstacao(QStringLiteral("ID_TABELA_PCP")).toString());
}

bool TF_PesagemDesossaDetalhe::alimentarPalletAgrupadoPorLote()
{
    const QString etiqueta = CodBarra.trimmed();
    const QString tipo = etiqueta.left(2);
    const QList<CaixaAgrupada> caixas =
        LotesAgrupados(TDataModule_Library::banco(), tipo, etiqueta.mid(2, 9).toLongLong(), etiqueta.mid(11, 8),
                       ordemEstacao(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO")).toLongLong());
    if (!caixas.isEmpty()) {
        // The order of the group's production table that takes its product, when there is one.
        const QList<OrdemDaLeitura> ordens =
            ValidandoPallet ? QList<OrdemDaLeitura>()
                            : ordensDaLeitura(SqlOrdemTabelaPcp(),
                                              {{QStringLiteral("SEQUENCIAL_PRODUTO"), caixas.constFirst().sequencialProduto},
                                               {QStringLiteral("ID_TABELA_PCP"), etiqueta.mid(2, 9).toLongLong()}});
        if (ordens.size() != 1 || !selecionaOrdemDaLeitura(ordens.constFirst().idOrdemProducao, caixas.constFirst().codigoProduto)) {
            Edit3->setText(caixas.constFirst().codigoProduto);
            Edit3Exit();
        }
    }
    // A group is weighed without the trolley's and the hook trolley's tares.
    NumEdit1->setPeso(Peso());
    edtTaraGancheira->setPeso(Peso());
    redesenhaTaras();
    if (!((tipo == QLatin1String("OP") || tipo == QLatin1String("RP")) && formaEntrada() == FormaLeitorBalanca))
        return false;
    vTipoEtqAgrupadaPorLote = tipo;
    cdsPalletAgrupadoPorLote.clear();
    if (caixas.isEmpty())
        return palletNaoEncontrado();
    Peso total;
    for (const CaixaAgrupada &c : caixas)
        total += c.peso;
    if (total <= Peso()) {
        MostraMensagem(tr("Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!"), 20);
        v_erro = true;
        return false;
    }
    cdsPalletAgrupadoPorLote = caixas;
    Pesando = true;
    return true;
}
