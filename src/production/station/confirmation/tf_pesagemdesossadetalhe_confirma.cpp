// The weighing confirmation: the checks against order, product, lot and weight, the
// registration of the pieces in one unit of work, the labels and the station's reset.
#include "production/station/confirmation/tf_pesagemdesossadetalhe_confirmacao.h"

#include "production/station/confirmation/confirmacaopesagem.h"
#include "production/board/tf_mensagenspesagemdesossa.h"
#include "production/board/tf_pesagemdesossa.h"

#include "devices/dispositivosestacao.h"
#include "forms/mensagens.h"
#include "forms/som.h"
#include "forms/tf_mensagem.h"
#include "forms/tnumedit.h"
#include "forms/tradiogroup.h"
#include "labels/entregaetiquetas.h"
#include "labels/etiquetaestacao.h"
#include "labels/tf_pesagemquarteioimpressora.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/rotinas.h"
#include "session/tquery.h"
#include "session/transacao.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace {

// The request protocol's wait after a confirmation.
constexpr int EsperaProtocoloMs = 3000;

} // namespace


// ---- entry ----

void TF_PesagemDesossaDetalhe::B_ConfirmaClick(bool pelaBalanca)
{
    // A confirmation runs whole: a press, a scale packet or a reading that arrives meanwhile
    // (a modal message is open, the request protocol's wait runs) does not start another one.
    if (m_confirmando)
        return;
    // It stays set after this method returns whenever the protocol's wait is still running;
    // terminaConfirmacao clears it. The facts and the destination read at the press count only
    // while it is set.
    m_confirmando = true;
    Confirmacao c;
    c.pelaBalanca = pelaBalanca;
    // A piece refused in automatic weighing is told once: the stable weights that follow while it
    // stays on the scale start nothing until the scale is emptied; F5 may still confirm it.
    c.novaPesagem = Nova_Pesagem || m_pecaRecusada;
    // The mark is spent here, after c.novaPesagem has taken it: one refusal allows one further
    // confirmation of the same piece.
    m_pecaRecusada = false;
    try {
        // limpaAposRegistro leaves the recount to a timer. If that has not fired yet, it is run
        // now, because the exhausted-order check in confirma reads Q_Total.
        if (m_numeracaoAgendada && m_numeracaoAgendada->isActive()) {
            m_numeracaoAgendada->stop();
            TestaNumeracaoPecas();
        }
        try {
            confirma(c);
        } catch (const ErroConexao &) {
            // Outside a reading the loss is settled here, and the return skips the refused-piece
            // mark below, so the outcome told by aposQueda stands alone.
            if (!m_etiquetasRetidas.retendo())
                return aposQueda(c);
            // A reading owns the transaction, which the session took with it: a hook trolley tells
            // what became of it, a pallet ends with it.
            if (!lendo_gancheira)
                throw;
            // The reading that owns the transaction settles the fate of these keys later, so they
            // are handed over before c goes out of scope. No final step ran on this path, hence
            // the explicit terminaConfirmacao.
            m_pesagensDaLeitura << c.idsPesagem;
            m_quedaNaLeitura = true;
            terminaConfirmacao();
        }
    } catch (...) {
        terminaConfirmacao();
        throw;
    }
    // Only forms that take the weight from the scale, in automatic weighing without the request
    // protocol, mark a refused piece. The two flags work as a pair: Nova_Pesagem goes down, while
    // m_pecaRecusada lets the next call of this method count as a new weighing.
    const int forma = cxRadioGroup1->itemIndex();
    if (c.novaPesagem && !c.registrou && pesagemAutomatica() && !protocoloPedido()
        && (forma == FormaBalanca || forma == FormaLeitorBalanca) && !ChkPesagemManual->isChecked()) {
        Nova_Pesagem = false;
        m_pecaRecusada = true;
    }
}

// Settles what became of a registration when the session fell, tells the operator with one of
// three texts and delivers the labels only if the registration stands. The result lets the caller
// choose its own ending.
TF_PesagemDesossaDetalhe::DesfechoQueda TF_PesagemDesossaDetalhe::informaQueda(const QList<qint64> &ids, bool registrou,
                                                                             const QList<EtiquetaComposta> &etiquetas,
                                                                             const TextosQueda &textos)
{
    // This start value is also the answer when no key was put on the list: with nothing sent to be
    // registered there is nothing to ask the server.
    DesfechoQueda desfecho = DesfechoQueda::NaoRegistrado;
    if (registrou) {
        desfecho = DesfechoQueda::Registrado;
    } else if (!ids.isEmpty()) {
        // The answer of the registration or of its commit was lost with the session: a new one
        // reads whether the keys it drew were registered.
        try {
            // The pieces go in one unit of work, so one key found speaks for the whole list: with
            // 4 keys, a count of 1 or more means registered and 0 means not registered.
            desfecho = PesagensRegistradas(ids) > 0 ? DesfechoQueda::Registrado : DesfechoQueda::NaoRegistrado;
        } catch (const ErroConexao &) {
            desfecho = DesfechoQueda::Desconhecido;
        }
    }
    const QString texto = desfecho == DesfechoQueda::Registrado  ? textos.registrado
        : desfecho == DesfechoQueda::NaoRegistrado              ? textos.naoRegistrado
                                                                : textos.desconhecido;
    // The outcome is told before the labels are delivered, so a printing problem is reported to an
    // operator who already knows that the weighing stands.
    MostraMensagem(ErroConexao::texto() + u'\n' + texto, 20);
    if (desfecho == DesfechoQueda::Registrado && EntregaEtiquetas(etiquetas, textos.registro) > 0)
        v_erro = true;
    return desfecho;
}

void TF_PesagemDesossaDetalhe::aposQueda(Confirmacao &c)
{
    // The exchange empties c.etiquetas while handing the labels over, so the final steps, which go
    // on with the same c, have none left to deliver a second time.
    const DesfechoQueda desfecho =
        informaQueda(c.idsPesagem, c.registrou, std::exchange(c.etiquetas, {}),
                     {tr("A pesagem FOI registrada: não pese esta peça novamente."),
                      tr("A pesagem NÃO foi registrada: faça a pesagem novamente."),
                      tr("Não foi possível saber se a pesagem foi registrada: quando a conexão voltar, confira a grade "
                         "antes de pesar novamente."),
                      tr("Pesagem registrada.")});
    if (desfecho == DesfechoQueda::Registrado) {
        // This must precede finalSucesso: semRegistro reads it to skip the new reading of the
        // carcass number, to play the success sound and to drop the composite box read.
        c.registrou = true;
        mostraPesoConfirmado();
        return finalSucesso(c);
    }
    v_erro = true;
    // An unknown outcome takes neither the success nor the error ending: it goes straight to the
    // last steps, without the clearing that finalSucesso does, since the operator still has to
    // check the grid.
    if (desfecho == DesfechoQueda::NaoRegistrado)
        return finalErro(c);
    etapasFinais(c);
}

bool TF_PesagemDesossaDetalhe::temLoteEntrada() const
{
    return Q_LoteEntrada->active() && !Q_LoteEntrada->isEmpty();
}

// Without an open, filled parameter row the result is an invalid QVariant, whose toInt() is 0. A
// numeric switch compared with 0 therefore reads as off.
QVariant TF_PesagemDesossaDetalhe::parametroEstacao(const QString &campo) const
{
    return Q_Parametros->active() && !Q_Parametros->isEmpty() ? Q_Parametros->fieldValue(campo) : QVariant();
}

// These three belong to a single press and fall together. Every ending has to reach this method,
// or the next press would be ignored by the guard in B_ConfirmaClick.
void TF_PesagemDesossaDetalhe::terminaConfirmacao()
{
    m_confirmando = false;
    m_fatos.reset();
    m_destinoDaPressao = false;
}

FatosConfirmacao TF_PesagemDesossaDetalhe::leFatosEDestino(const ChavesConfirmacao &chaves, int pecas)
{
    // The order's destination requirements are keyed by the station's order too: they travel with
    // the facts, and the confirmation's checks and labels use them as read at the press.
    Q_VerificaDestino->close();
    // The parameter does double duty: it selects the row, and destinoDaPressao later compares it
    // with the station's order to tell whether the row still applies.
    Q_VerificaDestino->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), chaves.idOrdemProducao);
    try {
        FatosConfirmacao fatos = LeFatosConfirmacao(chaves, Q_VerificaDestino, {}, pecas);
        // Set only once the joint reading has succeeded. On the fallback below it stays false, so
        // abreVerificaDestino opens the query itself.
        m_destinoDaPressao = true;
        return fatos;
    } catch (const ErroConexao &) {
        // A lost session is not retried here; it goes up to B_ConfirmaClick, which settles what
        // was registered.
        throw;
    } catch (const ErroBanco &) {
        // Which of the two failed is not known: the facts alone raise their own failure, and the
        // destination is read (and fails) where the confirmation reads it.
        return LeFatosConfirmacao(chaves, nullptr, {}, pecas);
    }
}

// The destination read at the press may be reused while that confirmation runs, the query is still
// open and the station's order is the one it was read for. A change of order makes the answer
// false and forces a new reading.
bool TF_PesagemDesossaDetalhe::destinoDaPressao() const
{
    return m_confirmando && m_destinoDaPressao && Q_VerificaDestino->active()
        && Q_VerificaDestino->Params.value(QStringLiteral("ID_ORDEM_PRODUCAO"))
               == ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO"));
}

// The reading and the later lookups build their keys here, so they can be compared field by field.
// The first three values come from the caller, the last three from the order in ordem().
ChavesConfirmacao TF_PesagemDesossaDetalhe::chavesConfirmacao(const QString &codigoProduto,
                                                              const QVariant &idOrdemProducao,
                                                              const QVariant &idTabelaPcp) const
{
    return {codigoProduto, idOrdemProducao, idTabelaPcp, ordem(QStringLiteral("ID_ORDEM_PRODUCAO")),
            ordem(QStringLiteral("ID_TABELA_PCP")), ordem(QStringLiteral("ID_FAMILIA"))};
}

// Returns null when there is no running confirmation or when the keys differ, and the checks then
// query the database themselves. The pointer belongs to m_fatos and must not be kept beyond
// terminaConfirmacao.
const FatosConfirmacao *TF_PesagemDesossaDetalhe::fatosDaConfirmacao(const ChavesConfirmacao &chaves) const
{
    return m_confirmando && m_fatos && m_fatos->chaves == chaves ? m_fatos.get() : nullptr;
}

// Runs depois at once without the protocol, otherwise 3000 ms later from the timer. In the second
// case this method returns immediately, so callers must put whatever remains to be done inside
// depois and capture by value what it needs.
void TF_PesagemDesossaDetalhe::aguardaProtocolo(std::function<void()> depois)
{
    if (!protocoloPedido()) {
        depois();
        return;
    }
    if (!m_esperaProtocolo) {
        m_esperaProtocolo = new QTimer(this);
        m_esperaProtocolo->setSingleShot(true);
        m_esperaProtocolo->setInterval(EsperaProtocoloMs);
    }
    // The timer is reused. Without dropping the former connection, each timeout would also run the
    // continuations of earlier confirmations.
    m_esperaProtocolo->disconnect();
    connect(m_esperaProtocolo, &QTimer::timeout, this, [this, depois = std::move(depois)] {
        // By now B_ConfirmaClick has returned and its catch no longer covers this code. The
        // confirmation is ended here on a failure, and the exception goes on to the protegido
        // wrapper.
        protegido([this, &depois] {
            try {
                depois();
            } catch (...) {
                terminaConfirmacao();
                throw;
            }
        })();
    });
    m_esperaProtocolo->start();
}

// ---- the operator's messages ----

bool TF_PesagemDesossaDetalhe::leitorUsbManual() const
{
    const int forma = cxRadioGroup1->itemIndex();
    return CheckBox2->isChecked() && (forma == FormaLeitor || forma == FormaLeitorBalanca)
        && m_dispositivos->parametroPeriferico.TipoLeitor == QLatin1String("L");
}

// It only raises the flag and never lowers it, so an erroUSB already set by another step survives.
void TF_PesagemDesossaDetalhe::regraErroUsb()
{
    if (leitorUsbManual())
        erroUSB = true;
}

void TF_PesagemDesossaDetalhe::rearmaEtiqueta()
{
    // The field is enabled before the focus is asked for, because a disabled widget cannot take
    // it.
    Edit6->setEnabled(true);
    Edit6->clear();
    CodBarra.clear();
    focaSePossivel(Edit6);
}

void TF_PesagemDesossaDetalhe::recusa(const QString &texto, int tamanho, bool marcaGancheira)
{
    // The large red message carries the error sound.
    MostraMensagem(texto, tamanho);
    // recusa marks the failure but does not end the confirmation: confirma still has to call
    // etapasFinais, where v_erro decides whether the protocol's wait is run. marcaGancheira is
    // false for refusals that should not mark the trolley's label as wrong.
    regraErroUsb();
    if (marcaGancheira && lendo_gancheira)
        erroEtqGancheira = true;
    v_erro = true;
}

void TF_PesagemDesossaDetalhe::caixaPainel(const QString &texto, int tamanho)
{
    // While messages are being held back, the box is stored as a closure and opened later by
    // calling this method again. The text is captured by value because the caller's string may be
    // gone by then.
    if (MensagensRetidas::retem([this, texto, tamanho] { caixaPainel(texto, tamanho); }))
        return;
    TF_Mensagem caixa(this);
    caixa.definePainel(texto, tamanho);
    caixa.SpeedButton1->show();
    caixa.SpeedButton2->hide();
    caixa.SpeedButton3->hide();
    caixa.MostraModal();
}

bool TF_PesagemDesossaDetalhe::avisoPesagem(const QString &texto, int tamanho, const QString &log)
{
    // The operator may take long to answer: what the press read of the destination is read again.
    m_destinoDaPressao = false;
    TocarSom(1);
    regraErroUsb();
    const auto mostra = [this, texto, tamanho, log] {
        // Mensagem is set when the dialog opens and not when the warning is raised: GravaLog reads
        // it as the operator answers, and confirma may have cleared it or another warning replaced
        // it since.
        Mensagem = log;
        TF_MensagensPesagemDesossa aviso(this);
        aviso.defineMensagem(texto, tamanho);
        aviso.B_Continuar->hide();
        connect(&aviso, &TF_MensagensPesagemDesossa::gravaLog, this, protegido([this] { GravaLog(); }));
        // Only a supervisor's release, inside the dialog, accepts the weight.
        Cancelou = true;
        ApresentaDialogo(aviso, {QStringLiteral("TF_MensagensPesagemDesossa"), texto, tamanho,
                                 {ResultadoModal::Cancel}, true});
        return !Cancelou;
    };
    // Inside a unit of work the warning waits for the unit's end, and the weight is refused: its
    // log row is written when the operator answers, on its own, so the refusal's undoing keeps it.
    Cancelou = true;
    // The stored closure's answer is dropped, so a release given later cannot accept this weight:
    // the caller has already received false.
    if (MensagensRetidas::retem([mostra] { mostra(); }))
        return false;
    return mostra();
}

// ---- checks ----

int TF_PesagemDesossaDetalhe::VerificaRecepcaoProduto(const QString &codigoProduto, const QVariant &idOrdemProducao,
                                                      const QVariant &idTabelaPcp)
{
    const FatosConfirmacao *fatos = fatosDaConfirmacao(chavesConfirmacao(codigoProduto, idOrdemProducao, idTabelaPcp));
    const QList<qint64> recepcoes = fatos ? fatos->recepcoes : RecepcoesDaOrdem(idOrdemProducao, idTabelaPcp);
    // 1 lets the confirmation go on and 0 stops it, with the message already shown. An order
    // without receptions has nothing to compare with and passes.
    if (recepcoes.isEmpty() || ProdutoRecepcionado(codigoProduto, recepcoes))
        return 1;
    MostraMensagem(TextoProdutoNaoRecepcionado(ordem(QStringLiteral("ID_ORDEM_PRODUCAO")),
                                               ordem(QStringLiteral("ID_TABELA_PCP")), recepcoes),
                   18);
    return 0;
}

bool TF_PesagemDesossaDetalhe::VerificaFamiliaProduto(const QString &codigoProduto)
{
    // An order without a family has nothing to compare: the check passes.
    const QVariant familia = ordem(QStringLiteral("ID_FAMILIA"));
    // The station's order and table must be the ones confirma used for its reading, or the keys
    // differ and the facts are not found.
    const FatosConfirmacao *fatos = fatosDaConfirmacao(chavesConfirmacao(
        codigoProduto, ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")), ordemEstacao(QStringLiteral("ID_TABELA_PCP"))));
    // The order's raw material must be production leftovers.
    const bool exigeSobra = fatos ? fatos->exigeSobra
                                  : BuscaCampo(QStringLiteral("VARNO_PCP.ORDEM_PRODUCAO"), QStringLiteral("SOBRA"),
                                               QStringLiteral("ID_ORDEM_PRODUCAO"), ordem(QStringLiteral("ID_ORDEM_PRODUCAO")))
                                            .toInt()
            == 1;
    // The family is checked only under stock control version 1. With utiliza_rendimento at 1 and a
    // family present it applies whatever exigeSobra says; with utiliza_rendimento at 0 it applies
    // only if exigeSobra is false, so an order fed by leftovers passes any product.
    const bool aplica = versaoControleEstoque == 1 && ((utiliza_rendimento == 1 && !familia.isNull()) || !exigeSobra);
    if (!aplica || familia.isNull())
        return true;
    if (fatos ? fatos->produtoDaFamilia : ProdutoDaFamilia(codigoProduto, familia))
        return true;
    MostraMensagem(tr("O Produto %1 não pertence à Família %2").arg(codigoProduto, ordem(QStringLiteral("DESC_FAMILIA")).toString()),
                   27);
    return false;
}

// A missing date on either side, or no entry lot, passes the check. It shows its own message and
// marks the reader and trolley errors, but leaves v_erro to confirma.
bool TF_PesagemDesossaDetalhe::VerificaDataAbateLote()
{
    const QVariant dataOrdem = ordem(QStringLiteral("DATA_ABATE"));
    if (dataOrdem.isNull() || !temLoteEntrada())
        return true;
    const QVariant dataLote = Q_LoteEntrada->fieldValue(QStringLiteral("DATA_ABATE"));
    // The tests are chained so that ExigeDataAbateDestino is asked only for a lot with a date and
    // a box that CaixaSemQuarteio accepts. toDate() compares the days alone, so two times on the
    // same day are equal.
    if (dataLote.isNull() || !CaixaSemQuarteio(Q_LoteEntrada->fieldValue(QStringLiteral("NUMERO_CAIXA")).toString())
        || !ExigeDataAbateDestino() || dataLote.toDate() == dataOrdem.toDate())
        return true;
    caixaPainel(tr("Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!")
                    .arg(dataLote.toDate().toString(QStringLiteral("dd/MM/yyyy"))),
                15);
    regraErroUsb();
    if (lendo_gancheira)
        erroEtqGancheira = true;
    if (CheckBox2->isChecked())
        rearmaEtiqueta();
    return false;
}

void TF_PesagemDesossaDetalhe::GravaLog()
{
    // With no weighing in the grid the log row goes out with a null weighing id; the message and
    // the station's order still identify it.
    const QVariant pesagem = Q_Principal->active() && !Q_Principal->isEmpty()
        ? Q_Principal->fieldValue(QStringLiteral("ID_PESAGEM_DESOSSA"))
        : QVariant();
    GravaLogPesagem(pesagem, Usuario_conectado, Mensagem, ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")));
}

void TF_PesagemDesossaDetalhe::TestaNumeracaoPecas()
{
    AtualizaGrids();
    QVariant restantes;
    // Takes the first RESTANTES that is not null and then stops. If every row is null, the order
    // counts as not finished and the method goes on.
    for (int i = 0; i < Q_Total->recordCount() && restantes.isNull(); ++i)
        restantes = Q_Total->rowValue(i, Q_Total->fields().indexOf(QStringLiteral("RESTANTES")));
    if (!restantes.isNull() && restantes.toDouble() == 0)
        return;
    // AtualizouOrdem limits the change of situation to one time, and it is set after the call, so
    // a failed update is tried again at the next count.
    if (!AtualizouOrdem && Q_Principal->active() && !Q_Principal->isEmpty()) {
        AtualizaSituacaoOrdem(Q_Principal->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")), QStringLiteral("P"));
        AtualizouOrdem = true;
    }
    for (QComboBox *c : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3})
        c->setEnabled(true);
}

void TF_PesagemDesossaDetalhe::agendaNumeracaoPecas()
{
    if (!m_numeracaoAgendada) {
        m_numeracaoAgendada = new QTimer(this);
        m_numeracaoAgendada->setSingleShot(true);
        // A zero interval fires once control is back in the event loop, so the recount does not
        // delay the registration's ending. Starting a pending timer again just restarts it, and
        // several requests end in one recount.
        m_numeracaoAgendada->setInterval(0);
        connect(m_numeracaoAgendada, &QTimer::timeout, this, [this] { protegido([this] { TestaNumeracaoPecas(); })(); });
    }
    m_numeracaoAgendada->start();
}

// ---- algorithm A ----

void TF_PesagemDesossaDetalhe::confirma(Confirmacao &c)
{
    // The checks run from the cheapest refusals to the weight limits, and the first that fails
    // ends the confirmation. Each refusal has to pass through etapasFinais, directly or by way of
    // semRegistro, or m_confirmando would stay set.
    const int forma = cxRadioGroup1->itemIndex();
    const bool leitura = forma == FormaLeitor || forma == FormaLeitorBalanca;
    if (pnlParar->isVisible())
        emit atividade();

    if (protocoloPedido()) {
        if (!c.pelaBalanca) {
            // The press only asks the scale for a weight; its packet confirms.
            if (!m_f1Abre) {
                // The packet arrives as a separate call of B_ConfirmaClick, which copies
                // Nova_Pesagem into its own c. Without this the requested weight would be told as
                // already registered.
                Nova_Pesagem = true;
                Pesando = false;
                QSerialPort *porta = m_dispositivos->ComPortBalanca;
                if (porta && porta->isOpen())
                    porta->write(QByteArray(1, char(m_dispositivos->parametroPeriferico.ComandoLeituraPrix)));
            } else {
                recusa(tr("É Necessário abrir a pesagem! "), 27);
            }
            return etapasFinais(c);
        }
        lblAguardandoPesagem->hide();
    }

    c.codigoProduto = Edit3->text().trimmed();
    // A hook trolley's count goes before the manual quantity, and other weighings count as one
    // piece. The lower bound of 1 keeps a zero out of the weight per piece: 0 typed gives 1, and
    // 2.9 is cut to 2.
    const auto pecasDaPesagem = [this, forma] {
        if (cbGancheira->isChecked())
            return qMax(1, SpinGancheira->value());
        if (forma == FormaManual && pnlQtdManual->isVisible())
            return qMax(1, int(nEdtQtdManual->Value()));
        return 1;
    };
    // What the checks read of the orders and the product, in one round trip, which also draws the
    // keys of the pieces (a pallet's reading registers its own way).
    const QVariant ordemProducao = ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO"));
    const QVariant tabelaOrdem = ordemEstacao(QStringLiteral("ID_TABELA_PCP"));
    // Zero pieces asks for no keys when a pallet is being read. The local shared pointer keeps the
    // facts alive to the end of this method, even if m_fatos is reset meanwhile.
    const auto fatos = std::make_shared<const FatosConfirmacao>(
        leFatosEDestino(chavesConfirmacao(c.codigoProduto, ordemProducao, tabelaOrdem),
                        vLendoPalletTendal || vLendoPalletAgrupadoPorLote ? 0 : pecasDaPesagem()));
    // This must come before the checks: VerificaRecepcaoProduto and VerificaFamiliaProduto find
    // the facts through this member and would otherwise query again.
    m_fatos = fatos;
    // The keys are kept apart from c.idsPesagem, the list aposQueda asks about. That list is still
    // empty here, so a session lost during the checks is told as not registered.
    c.idsSorteados = fatos->idsPesagem;
    if (VerificaRecepcaoProduto(c.codigoProduto, ordemProducao, tabelaOrdem) != 1) {
        vUltimoCodigoBarraConfirmado = CodBarra;
        return etapasFinais(c);
    }
    PermiteGravar = true;
    if (!VerificaFamiliaProduto(c.codigoProduto)) {
        regraErroUsb();
        v_erro = true;
        return etapasFinais(c);
    }
    const QVariant tabela = ordem(QStringLiteral("ID_TABELA_PCP"));
    // The closed state is tested only for an order that has a table id, and it comes from the
    // reading made at this press.
    if (!tabela.isNull() && fatos->situacaoTabela == QLatin1String("C")) {
        recusa(tr("Operação não Permitida! Ordem de Produção já conclúida! "), 27);
        return etapasFinais(c);
    }
    // A label is demanded when its panel is shown and the field is empty, provided the field can
    // be filled in or leitor_usb is off. With leitor_usb on and the field hidden or disabled, the
    // empty text is accepted.
    const bool etiquetaPodeFocar = Edit6->isVisible() && Edit6->isEnabled();
    if ((etiquetaPodeFocar || !leitor_usb) && Edit6->text().trimmed().isEmpty() && Panel_Etiqueta->isVisible()) {
        recusa(tr("Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! "), 27);
        return etapasFinais(c);
    }
    // The pallet is registered by its own method with the present Peso_Gravar: the weight typed in
    // Edit2 is taken further down and plays no part here.
    if (vLendoPalletTendal) {
        RegistraPalletTendal(Peso_Gravar);
        return etapasFinais(c);
    }
    if (forma == FormaLeitorBalanca && !LeuEtiquetaRastreabilidade && !LeuProdutoCompostoBalanca
        && !vLendoPalletAgrupadoPorLote && parametroEstacao(QStringLiteral("UTILIZA_QUEBRA_FRIO_DESOSSA")).toInt() == 0) {
        recusa(tr("É necessário informar o codigo de barras de rastreabilidade para a forma entrada Leitor/Balança!"), 27,
               false);
        return etapasFinais(c);
    }
    if (LeuProdutoCompostoBalanca && forma != FormaLeitorBalanca) {
        recusa(tr("É necessário informar a forma entrada Leitor/Balança para ler uma etiqueta de terceiro com produto "
                  "composto!"),
               27);
        return etapasFinais(c);
    }
    if (c.codigoProduto.isEmpty()) {
        recusa(tr("É necessário informar o produto!"), 27, false);
        return etapasFinais(c);
    }
    // A scale packet calls this method without a click, so the disabled button has to be tested
    // explicitly to hold it back too.
    if (!B_Confirma->isEnabled()) {
        vUltimoCodigoBarraConfirmado = CodBarra;
        return etapasFinais(c);
    }
    if (forma < 0) {
        MostraMensagem(tr("Informe a \"Forma de Entrada\" para continuar !"), 20);
        v_erro = true;
        return etapasFinais(c);
    }
    // Only bands 1 and 2 are passed on for the market check; any other value goes as an empty
    // text.
    if (leitura && !ValidaMercadoDestino(banda == 1 || banda == 2 ? QString::number(banda) : QString())) {
        v_erro = true;
        return etapasFinais(c);
    }
    if (leitura && !VerificaDataAbateLote()) {
        v_erro = true;
        return etapasFinais(c);
    }

    Mensagem.clear();
    // In these cases the weight comes from the field; otherwise Peso_Gravar keeps what it already
    // held. The copy in c.peso matters because semRegistro sets Peso_Gravar back to zero.
    if (forma == FormaManual || forma == FormaLeitor || ChkPesagemManual->isChecked())
        Peso_Gravar = Edit2->peso();
    c.peso = Peso_Gravar;
    c.pecas = pecasDaPesagem();

    // An exhausted order refuses only when the plant demands the order's raw material.
    const QString origem = ordem(QStringLiteral("ORIGEM")).toString();
    QVariant qtdeRestante;
    QVariant restantes;
    const QSqlRecord campos = Q_Total->fields();
    // Two balances are collected in one pass: the first filled QTDE_RESTANTE among the PRODUTO
    // rows, and the first filled RESTANTES of any row.
    for (int i = 0; i < Q_Total->recordCount(); ++i) {
        if (Q_Total->rowValue(i, campos.indexOf(QStringLiteral("GRUPO"))).toString() == QLatin1String("PRODUTO")
            && qtdeRestante.isNull())
            qtdeRestante = Q_Total->rowValue(i, campos.indexOf(QStringLiteral("QTDE_RESTANTE")));
        if (restantes.isNull())
            restantes = Q_Total->rowValue(i, campos.indexOf(QStringLiteral("RESTANTES")));
    }
    const bool esgotada = origem != QLatin1String("I") ? !qtdeRestante.isNull() && qtdeRestante.toDouble() < c.pecas
                                                      : !restantes.isNull() && restantes.toDouble() <= 0;
    if (esgotada && (exigeMateriaPrimaOP == 1 || versaoControleEstoque == 2)) {
        MostraMensagem(tr("Operação não Permitida! Quantidade de peças esgotada! "), 27);
        if (lendo_gancheira) {
            erroEtqGancheira = true;
            rearmaEtiqueta();
        }
        Pesando = false;
        erroUSB = true;
        v_erro = true;
        return etapasFinais(c);
    }

    // A grouped pallet leaves here, after the exhausted-order check but before the lot and weight
    // limits, which concern single weighings.
    if (vLendoPalletAgrupadoPorLote) {
        RegistraLoteAgrupado(Peso_Gravar);
        Edit6->clear();
        if (leitorUsbManual())
            leitor_usb = true;
        if (Panel_Etiqueta->isVisible())
            focaSePossivel(Edit6);
        return etapasFinais(c);
    }

    c.porPeca = PesoPorPeca(c.peso, c.pecas);

    if (utiliza_rendimento == 1 && origem != QLatin1String("T")) {
        // The lambda includes the call of etapasFinais, so returning it ends the confirmation. The
        // answer of avisoPesagem is not used: a supervisor's release does not let a refused lot
        // through.
        const auto recusaLote = [&](const QString &texto, int tamanho) {
            if (!m_f1Abre)
                pressionaF1();
            focaSePossivel(Edit4);
            avisoPesagem(texto, tamanho, TextoLog(c.idPesagem, numero_carcaca, c.porPeca));
            if (lendo_gancheira)
                erroEtqGancheira = true;
            v_erro = true;
            etapasFinais(c);
        };
        if (Edit4->text().trimmed().isEmpty())
            return recusaLote(tr("É necessário informar o Lote!!!"), 20);
        if (!LoteDisponivel(codigoEmpresa(), Q_Especie->active() && !Q_Especie->isEmpty()
                                                 ? Q_Especie->fieldValue(QStringLiteral("ID_ESPECIE_GADO"))
                                                 : QVariant(),
                            id_parametro_lote, UsuarioBanco(), ordem(QStringLiteral("ID_FAMILIA"))))
            return recusaLote(tr("Lote Inexistente ou não permitido para o usuário ou Espécie de Gado. Checar Cadastro "
                                 "de Lote!!!"),
                              12);
        // The entry lot is read again so that the steps after the lot check work on its current
        // row.
        if (forma != FormaLeitor && Q_LoteEntrada->active()) {
            Q_LoteEntrada->close();
            Q_LoteEntrada->open();
        }
    }

    // The product may be absent from the facts. The sequence and quartering then keep their
    // initial values in c, and the limits are calculated from a zero average.
    const std::optional<ProdutoConfirmacao> &produto = fatos->produto;
    if (produto) {
        c.sequencialProduto = produto->sequencialProduto;
        c.quarteioAutomatico = produto->quarteioAutomatico;
    }
    const LimitesPeso limites = CalculaLimites(produto ? produto->pesoMedio : Peso(),
                                               parametroEstacao(QStringLiteral("LIMITE_PESO_MINIMO")),
                                               parametroEstacao(QStringLiteral("LIMITE_PESO_MAXIMO")));
    PesoMedioProduto = limites.medio;
    PesoMinimo = limites.minimo;
    PesoMinimoBalanca = limites.minimo;

    // Limits apply to weights taken in the scale forms. A trolley with 4 pieces skips them, while
    // one with a count of 1 is checked like a single piece.
    const bool confereLimites = (forma == FormaBalanca || forma == FormaLeitorBalanca)
        && !(cbGancheira->isChecked() && SpinGancheira->value() != 1);
    if (confereLimites && limites.recusa(c.porPeca)) {
        if (!m_f1Abre)
            pressionaF1();
        const QString texto = c.porPeca > limites.maximo
            ? tr("Peso Inválido !!! %1 acima do peso máximo %2").arg(TextoLimite(c.porPeca), TextoLimite(limites.maximo))
            : tr("Peso Inválido !!! %1 abaixo do peso mínimo %2").arg(TextoLimite(c.porPeca), TextoLimite(PesoMinimo));
        v_erro = true;
        // The weighing id of the log text; a registration draws its own.
        c.idPesagem = ProximoSequencial(QStringLiteral("VARNO_PEC.SQ_PESAGEM_DESOSSA"));
        // A supervisor's release returns true, and the weight goes on to the registration in spite
        // of the limit. A refusal, or a warning held back by a unit of work, returns false.
        PermiteGravar = avisoPesagem(texto, 16,
                                     TextoLog(c.idPesagem, numero_carcaca, c.porPeca, QStringLiteral("PESO INVÁLIDO - ")));
    } else {
        PermiteGravar = true;
    }

    // Three reasons stop the registration: no new weighing, a refused limit, or a piece weight of
    // zero or less. The manual weighing box stands in for a new weighing but excuses neither of
    // the others. A refused limit gets no second message, as avisoPesagem has already told it.
    if ((!c.novaPesagem && !ChkPesagemManual->isChecked()) || !PermiteGravar || c.porPeca <= Peso()) {
        // Nothing registered: the operator hears the error sound and reads why.
        if (PermiteGravar && c.porPeca <= Peso())
            MostraMensagem(tr("Peso Inválido !!! O peso de cada peça deve ser maior que zero."), 20);
        else if (PermiteGravar)
            MostraMensagem(tr("Este peso já foi registrado! Aguarde uma nova pesagem."), 20);
        return semRegistro(c);
    }
    if (registraPecas(c))
        return finalSucesso(c);
}

// Resets the station after both a registration and a refused weight; c.registrou separates the two
// where they differ.
void TF_PesagemDesossaDetalhe::semRegistro(Confirmacao &c)
{
    // After a registration the server gave the number; otherwise it is read again.
    if (!c.registrou)
        AtualizaNumeroCarcaca();
    // The weight is spent: if no new one arrives, the next confirmation finds zero and is refused
    // instead of registering this piece again.
    Peso_Gravar = Peso();
    const int forma = cxRadioGroup1->itemIndex();
    if (c.registrou && !lendo_gancheira)
        TocarSom(0);
    // In these forms no scale announces the next piece, so Nova_Pesagem is raised here; otherwise
    // the next press would be refused as already registered.
    if (forma == FormaManual || forma == FormaLeitor) {
        focaSePossivel(Edit2);
        B_Confirma->setEnabled(true);
        Nova_Pesagem = true;
    } else if (forma == FormaLeitorBalanca) {
        // The F1 state is put down first, so that the press that follows starts from the same
        // state whatever the confirmation left behind.
        defineF1(false);
        pressionaF1();
        SpeedButton10->setEnabled(false);
    }
    if (leitorUsbManual())
        leitor_usb = true;
    LeuEtiquetaRastreabilidade = false;
    // The composite box read was consumed: the next piece is read again.
    if (c.registrou)
        LeuProdutoCompostoBalanca = false;
    vUltimoCodigoBarraConfirmado = CodBarra;
    etapasFinais(c);
}

// The common last step of the confirmation: it returns the focus to the label field for a type L
// reader and releases the guard, at once or after the protocol's wait.
void TF_PesagemDesossaDetalhe::etapasFinais(Confirmacao &c)
{
    Q_UNUSED(c);
    const auto leitor = [this] {
        const int forma = cxRadioGroup1->itemIndex();
        if ((forma == FormaLeitor || forma == FormaLeitorBalanca)
            && m_dispositivos->parametroPeriferico.TipoLeitor == QLatin1String("L")) {
            erroUSB = true;
            Edit6->setEnabled(true);
            focaSePossivel(Edit6);
        }
        terminaConfirmacao();
    };
    // After an error under the protocol the guard stays up for 3000 ms more, so packets arriving
    // meanwhile start nothing. The button and the waiting text come back before the release.
    if (protocoloPedido() && (v_erro || erroUSB)) {
        // The inner lambda is copied into the continuation, because this method's locals are gone
        // when the timer fires.
        aguardaProtocolo([this, leitor] {
            B_Confirma->setEnabled(true);
            Pesando = true;
            lblAguardandoPesagem->show();
            leitor();
        });
        return;
    }
    leitor();
}

// ---- after the registration ----

void TF_PesagemDesossaDetalhe::limpaAposRegistro()
{
    if (ChkPesagemManual->isChecked() && leitor_usb) {
        Edit6->setEnabled(true);
        focaSePossivel(Edit6);
    }
    // What the reader has accumulated is dropped along with the field and CodBarra, so that
    // remains of the old label do not mix with the next one.
    descartaLeituraAcumulada();
    Edit6->clear();
    CodBarra.clear();
    LimpaEntrada();
    agendaNumeracaoPecas();
}

// The entry is cleared straight away, even when the rest waits for the protocol, so the registered
// piece's label and product are not left on the screen.
void TF_PesagemDesossaDetalhe::finalSucesso(Confirmacao &c)
{
    limpaAposRegistro();
    if (!protocoloPedido())
        return semRegistro(c);
    // c is copied because the original lives on the stack of B_ConfirmaClick. If v_erro or erroUSB
    // is set, for instance by a failed label, etapasFinais adds a wait of its own: 3000 + 3000 ms
    // before the next confirmation.
    aguardaProtocolo([this, c]() mutable {
        B_Confirma->setEnabled(true);
        lblAguardandoPesagem->show();
        semRegistro(c);
    });
}

void TF_PesagemDesossaDetalhe::abreVerificaDestino()
{
    // One reading serves the whole registration, however many pieces ask for it, and the row read
    // at the press serves even before that.
    if ((m_registrando && m_destinoLido) || destinoDaPressao())
        return;
    Q_VerificaDestino->close();
    Q_VerificaDestino->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")));
    Q_VerificaDestino->open();
    // Outside a registration this stores false, so a later registration does not take this row for
    // one it read itself.
    m_destinoLido = m_registrando;
}

TF_PesagemDesossaDetalhe::EtiquetasPedidas TF_PesagemDesossaDetalhe::etiquetasPedidas()
{
    // The query has to be open before the line below tests it. An order without a destination row
    // simply asks for no destination label.
    abreVerificaDestino();
    // The line's label is printed whenever its line asks for it, whatever the destination wants.
    return {!Q_VerificaDestino->isEmpty() && Q_VerificaDestino->fieldValue(QStringLiteral("IMPRIME_ETIQUETA")).toInt() == 1,
            linha(QStringLiteral("LOCALIZA_OP_SAID_PROD_CODBARRA")).toInt() == 1};
}

// Labels are only composed here and gathered in c; entregaEtiquetas sends them. If the session
// falls in between, aposQueda still holds them and delivers them once the registration is
// confirmed.
void TF_PesagemDesossaDetalhe::comporEtiquetas(Confirmacao &c, EtiquetasPedidas pedidas)
{
    if (!pedidas.destino && !pedidas.linha)
        return;
    EtiquetaEstacao e;
    e.porta = m_impressora->porta();
    if (!Q_VerificaDestino->isEmpty()) {
        e.layoutDestino = Q_VerificaDestino->fieldValue(QStringLiteral("LAYOUT"));
        e.ativoDestino = Q_VerificaDestino->fieldValue(QStringLiteral("ATIVO"));
    }
    e.layoutLinha = linha(QStringLiteral("ID_LAYOUT_ETQ_ENTRADA_DESOSSA"));
    e.etiquetaAtiva = linha(QStringLiteral("ETIQUETA_ATIVA"));
    e.descricaoEtiqueta = linha(QStringLiteral("DESCRICAO_ETIQUETA"));
    e.dataProducao = m_quadro->dataDesossa();
    e.dataAbate = ordem(QStringLiteral("DATA_ABATE"));
    e.idOrdemProducao = ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO"));
    // Without a slaughter record the lot and the day keep their initial values and the label is
    // still composed.
    if (Q_RegistroAbate->active() && !Q_RegistroAbate->isEmpty()) {
        e.lote = Q_RegistroAbate->fieldValue(QStringLiteral("LOTE_ETIQUETA")).toString();
        e.dia = Q_RegistroAbate->fieldValue(QStringLiteral("DIA")).toString();
    }
    e.leituraManualUsb = leitorUsbManual();
    SinalizacaoEtiqueta sinais;
    // A composer that returns no label adds nothing to the list, so the delivery never meets an
    // empty entry.
    const auto guarda = [&c](std::optional<EtiquetaComposta> etiqueta) {
        if (etiqueta)
            c.etiquetas << std::move(*etiqueta);
    };
    if (pedidas.destino)
        guarda(ComporEtiquetaDestino(e, sinais));
    if (pedidas.linha)
        guarda(ComporEtiquetaLinha(e, sinais));
    // The signals are merged with an or, so a label without problems does not erase an error
    // raised earlier in the confirmation.
    v_erro = v_erro || sinais.v_erro;
    erroUSB = erroUSB || sinais.erroUSB;
}

void TF_PesagemDesossaDetalhe::entregaEtiquetas(Confirmacao &c)
{
    // The list is taken out of c before the delivery: if c passes through another ending, the same
    // labels are not sent twice.
    QList<EtiquetaComposta> etiquetas = std::exchange(c.etiquetas, {});
    // Inside a reading that owns the transaction the labels wait for its commit.
    if (m_etiquetasRetidas.retendo()) {
        for (EtiquetaComposta &etiqueta : etiquetas)
            m_etiquetasRetidas.adiciona(std::move(etiqueta));
        return;
    }
    // A delivery that reports failures marks the error but does not undo the registration; under
    // the protocol, v_erro then makes etapasFinais wait.
    if (EntregaEtiquetas(etiquetas, tr("Pesagem registrada.")) > 0)
        v_erro = true;
}

void TF_PesagemDesossaDetalhe::imprimeEtiquetasRetidas(const QList<EtiquetaComposta> &etiquetas)
{
    // The weighings stand committed: a printer that fails only leaves their labels to send again.
    if (EntregaEtiquetas(etiquetas, tr("Pesagens registradas.")) > 0)
        v_erro = true;
}
