// The station's reading of a label: every path (the serial reader's packets, the label field,
// the input box, the grouped-lot search, the accumulated-reading dialog) ends in
// DataPacketLeitorPacket, which recognises the label's kind, makes the first checks against the
// stock lot and the production order, chooses the order that consumes the raw material and
// hands the identified label on to its entry (ProcessarEtiqueta).
#include "production/station/tf_pesagemdesossadetalhe.h"

#include "production/station/carcass/etiquetacarcaca.h"

#include "production/station/reading/leituraetiqueta.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/reading/tf_pesagemdesossaleituraetiqueta.h"

#include "devices/comdatapacket.h"
#include "devices/dispositivosestacao.h"
#include "forms/caixaerro.h"
#include "forms/mensagens.h"
#include "forms/tnumedit.h"
#include "forms/som.h"
#include "forms/tf_pesquisaglobal5.h"
#include "host/biblioteca.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/tquery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSerialPort>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// An invalid date gives an empty string, so a message built around it shows empty parentheses
// instead of a bogus date.
QString dataCurta(const QDate &dia)
{
    return dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

// ---- the entry of every reading ----

void TF_PesagemDesossaDetalhe::DataPacketLeitorPacket(QObject *Sender, const QString &Str)
{
    Q_UNUSED(Sender);
    // A label that arrives while another is being read (a reader packet during a message)
    // waits for the first to end.
    if (m_lendoEtiqueta) {
        // Labels queue in order of arrival and untrimmed; leEtiqueta trims each one when its turn
        // comes.
        m_etiquetasPendentes << Str;
        return;
    }
    // Nor does a label change a confirmation under way (its warning waits for the supervisor):
    // the piece, its unit and its weight stay the ones it checked. The label is not read.
    if (m_confirmando) {
        // A blank packet is dropped without a message; only a real label is worth asking the
        // operator to scan again.
        if (!Str.trimmed().isEmpty())
            MostraMensagem(tr("A etiqueta %1 não foi lida: a confirmação do peso em andamento ainda não terminou.\n"
                              "Leia a etiqueta novamente quando ela terminar.")
                               .arg(Str.trimmed()),
                           20);
        return;
    }
    {
        // The rollback restores the flag however leEtiqueta ends, by an early return or an
        // exception. Left set, it would send every later label to the queue.
        const QScopedValueRollback lendo(m_lendoEtiqueta, true);
        const EntradaEstacao entrada(*this);
        leEtiqueta(Str);
    }
    // The zero timer runs the next label from the event loop, after this call has returned, so
    // readings do not nest. One label is taken per turn, and its own reading schedules the one
    // after it.
    if (!m_etiquetasPendentes.isEmpty())
        QTimer::singleShot(0, this, [this] {
            // Tested again because a new packet may have started a reading, or emptied the queue,
            // before the timer fired. If a reading is running, its end schedules the queue once
            // more.
            if (!m_etiquetasPendentes.isEmpty() && !m_lendoEtiqueta)
                DataPacketLeitorPacket(nullptr, m_etiquetasPendentes.takeFirst());
        });
}

// Runs one label from text to entry: normalise, check, publish, process, then prepare the field
// for the next. A label that verificaEtiqueta refuses returns at once, so ultimaLeitura, the
// signal and ProcessarEtiqueta get only labels that passed, and the steps after them are skipped
// too. An empty text skips the reading and goes straight to the last two blocks.
void TF_PesagemDesossaDetalhe::leEtiqueta(const QString &Str)
{
    CodBarra = Str.trimmed();
    // A traceability label may give its side as a letter; the stock knows its quarter by digits.
    if (TipoDaEtiqueta(CodBarra) == TipoEtiqueta::Rastreabilidade)
        CodBarra = EtiquetaComLadoNumerico(CodBarra);
    // The field shows the normalised label, which matters for a traceability label whose side
    // letter became digits. The later checks also use the field's text to tell whether a label is
    // still being read.
    if (Edit6->text().trimmed() != CodBarra)
        Edit6->setText(CodBarra);
    Nova_Pesagem = !Panel9->isVisible();
    if (!CodBarra.isEmpty()) {
        // Cleared before the checks because Edit3Exit, LocalizaOrdemMateriaPrima and
        // ValidaDataAbateLote return nothing and report a refusal through this flag. A value left
        // by the previous label would refuse this one.
        v_erro = false;
        IniciaLeituraLeitor();
        const TipoEtiqueta tipo = TipoDaEtiqueta(CodBarra);
        if (!verificaEtiqueta(tipo))
            return;
        // Built only after the checks, since they may select another production order and fill
        // Edit3. With no lot open the lot id becomes 0, because an invalid QVariant converts to 0.
        ultimaLeitura = LeituraIdentificada{tipo, CodBarra, loteLido("ID_LOTE_ENTRADA").toLongLong(),
                                            ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")).toLongLong(),
                                            Edit3->text().trimmed()};
        emit etiquetaIdentificada(ultimaLeitura);
        ProcessarEtiqueta();
        if (!CheckBox2->isChecked()) {
            if (formaEntrada() == FormaLeitor)
                focusNextChild();
            else
                focaSePossivel(Edit2);
        }
        // Comes after ProcessarEtiqueta, so whatever the serial reader sent during the whole
        // reading is dropped with it.
        FinalizaLeituraLeitor();
        if (!CheckBox2->isChecked() && formaEntrada() == FormaLeitor) {
            Edit6->setEnabled(true);
            Edit6->clear();
        }
        CodBarra.clear();
    }
    if (CheckBox2->isChecked() && CheckBox2->isVisible() && formaEntrada() == FormaLeitor) {
        // setChecked does not emit clicked, the signal that conectaLeitura connects, so the
        // handler is called by hand. It clears and disables the field if it is still enabled.
        CheckBox2->setChecked(false);
        CheckBox2Click();
    }
    if (formaEntrada() == FormaBalanca || formaEntrada() == FormaLeitorBalanca) {
        // Read after ProcessarEtiqueta, so an error raised there also keeps Pesando false. A label
        // refused by the first checks has already returned and leaves Pesando as it was.
        Pesando = !v_erro;
        v_validar_nova_pesagem = true;
    }
}

// Takes the same entry as the other paths, so a label from the accumulated reading is also queued
// during another reading and turned away during a confirmation.
void TF_PesagemDesossaDetalhe::LerCodigoBarraAcumulado(const QString &StringLida)
{
    DataPacketLeitorPacket(nullptr, StringLida);
}

// ---- first-stage checks ----

QVariant TF_PesagemDesossaDetalhe::loteLido(const char *campo) const
{
    // With the dataset closed or empty the result is an invalid QVariant, which converts to 0 or
    // an empty string. Callers can therefore compare fields without first testing for a lot, but
    // must call isEmpty when "no lot" and "empty field" differ.
    return Q_LoteEntrada->active() && !Q_LoteEntrada->isEmpty() ? Q_LoteEntrada->fieldValue(QString::fromLatin1(campo))
                                                                : QVariant();
}

// Loads the stock lot of a label into Q_LoteEntrada, the dataset loteLido reads, so it has to run
// before any check on the lot. When LotesLidosAntes already has the rows for this company and box,
// they fill the dataset and the query is not opened.
void TF_PesagemDesossaDetalhe::abreLoteEntrada(const QString &numeroCaixa)
{
    Q_LoteEntrada->close();
    Q_LoteEntrada->setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa());
    Q_LoteEntrada->setParam(QStringLiteral("NUMERO_CAIXA"), numeroCaixa);
    if (const std::optional<LotesLidos> lidos = LotesLidosAntes(codigoEmpresa(), numeroCaixa))
        Q_LoteEntrada->abreComLinhas(lidos->campos, lidos->linhas);
    else
        Q_LoteEntrada->open();
}

// Common end of a refused reading: tells the operator, empties the label and its data, and raises
// v_erro for the callers to test. An empty message skips the warning but still does the cleanup,
// for cases where the operator has already been told.
void TF_PesagemDesossaDetalhe::recusaLeitura(const QString &mensagem, int tamanhoFonte)
{
    if (!mensagem.isEmpty())
        MostraMensagem(mensagem, tamanhoFonte);
    // Edit6Exit looks at this flag after the reading, to empty the field and make it ready for
    // another label.
    if (leitorTecladoManual())
        erroUSB = true;
    Edit6->clear();
    CodBarra.clear();
    Edit6->setEnabled(true);
    LimpaDados();
    // A product the operator can type is kept; only a read-only one, which he could not correct
    // himself, is cleared.
    if (Edit3->isReadOnly())
        Edit3->clear();
    // Set last, so the refusal stands whatever LimpaDados does to the flag.
    v_erro = true;
}

// Refuses only when FORMA_MOVIMENTACAO is S and MOVIMENTACAO_PRODUCAO is M. Without a lot both
// read as empty strings and the label goes on, so abreLoteEntrada must have run for this label
// first.
bool TF_PesagemDesossaDetalhe::recusaMovimentacao()
{
    if (loteLido("FORMA_MOVIMENTACAO").toString() != QLatin1String("S")
        || loteLido("MOVIMENTACAO_PRODUCAO").toString() != QLatin1String("M"))
        return false;
    Edit3->setText(loteLido("CODIGO_PRODUTO").toString().trimmed());
    Edit3Exit();
    recusaLeitura(tr("Operação não permitida! Produto não configurado para utilizar movimentação da produção com "
                     "Etiqueta!"),
                  20);
    return true;
}

// True lets the label go on to ProcessarEtiqueta; false ends the reading. Traceability labels have
// their own chain of checks, while grouped lots, and labels read with Edit3 hidden or disabled,
// pass without any check here.
bool TF_PesagemDesossaDetalhe::verificaEtiqueta(TipoEtiqueta tipo)
{
    if (tipo == TipoEtiqueta::Rastreabilidade)
        return verificaRastreabilidade();
    if (tipo == TipoEtiqueta::LoteAgrupado || !Edit3->isVisible() || !Edit3->isEnabled())
        return true;
    abreLoteEntrada(CodBarra);
    if (recusaMovimentacao())
        return false;
    // A label without a stock lot is not refused at this stage; there is no product or order to
    // derive from it, so it goes on as it is.
    if (Q_LoteEntrada->isEmpty())
        return true;
    // The order comes first because it may change the selected one, and the provenance check below
    // compares against the selected order.
    LocalizaOrdemMateriaPrima();
    if (v_erro)
        return false;
    if (!Edit6->text().trimmed().isEmpty() && ProcedenciaNaoPermitida()) {
        Edit6->clear();
        return false;
    }
    // The lot's product replaces whatever the order selection left in the field. Edit3Exit then
    // validates it and reports through v_erro.
    Edit3->setText(loteLido("CODIGO_PRODUTO").toString().trimmed());
    focaSePossivel(Edit3);
    Edit3Exit();
    return !v_erro;
}

// Checks go from the lot itself to the order: movement, open return, traced origin, automatic
// quartering, presence in stock, slaughter date, provenance, and last the order that consumes the
// material. The first failure ends the reading.
bool TF_PesagemDesossaDetalhe::verificaRastreabilidade()
{
    abreLoteEntrada(CodBarra);
    if (recusaMovimentacao())
        return false;
    // Only an explicit 0 blocks a DEV lot. A null LIBERADO would also convert to 0, so it is
    // tested apart: null passes, 1 passes, 0 is refused.
    if (loteLido("ESPECIE_MOVIMENTO").toString() == QLatin1String("DEV") && !loteLido("LIBERADO").isNull()
        && loteLido("LIBERADO").toInt() == 0) {
        recusaLeitura(tr("Operação não permitida! Esta etiqueta é de origem \"Devolução\" e a mesma encontra-se em "
                         "aberto! É necessário concluir a Devolução para efetuar a saida desta etiqueta!"),
                      20);
        return false;
    }
    const bool loteEncontrado = !Q_LoteEntrada->isEmpty();
    // Zero means the order traces no reception item, and the comparison is skipped. With an order
    // traced to 50, a label of origin 50 passes, one of origin 51 is refused as divergent, and one
    // without origin gets its own message.
    const qint64 rastreioOrdem = ordemEstacao(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO")).toLongLong();
    if (loteEncontrado && Q_OrdemProducao->active() && rastreioOrdem != 0) {
        const qint64 origem = loteLido("ID_RASTREIO_ORIGEM").toLongLong();
        if (origem == 0) {
            recusaLeitura(tr("Operação não permitida! Etiqueta lida não possui o Rastreio informado !"), 20);
            return false;
        }
        if (origem != rastreioOrdem) {
            recusaLeitura(tr("Operação não permitida! Rastreio da Ordem de Produção esta divergente do rastreio da "
                             "etiqueta Lida ( ")
                              + QString::number(origem) + tr(" ) !"),
                          20);
            return false;
        }
    }

    Q_VerificaQuarteioAutomatico->close();
    Q_VerificaQuarteioAutomatico->setParam(QStringLiteral("CODIGO_PRODUTO"), ordemEstacao(QStringLiteral("CODIGO_PRODUTO")));
    Q_VerificaQuarteioAutomatico->open();
    // The rule is looked up by the product of the station's order, not of the label. No row counts
    // as no automatic quartering, the same as a QUARTEIO_AUTOMATICO other than 1.
    const bool temRegra = !Q_VerificaQuarteioAutomatico->isEmpty();
    const bool quarteioAutomatico =
        temRegra && Q_VerificaQuarteioAutomatico->fieldValue(QStringLiteral("QUARTEIO_AUTOMATICO")).toInt() == 1;
    if (quarteioAutomatico) {
        // The rule's product is validated before the tendal order is looked for. Both must
        // succeed, and LocalizaOrdemTendal leaves the order's number in id_tabela_pcp_tendal.
        Edit3->setText(Q_VerificaQuarteioAutomatico->fieldValue(QStringLiteral("CODIGO_PRODUTO")).toString().trimmed());
        Edit3Exit();
        if (v_erro || !LocalizaOrdemTendal())
            return false;
    }
    const bool formaLeitura = formaEntrada() == FormaLeitor || formaEntrada() == FormaLeitorBalanca;
    // A label absent from stock is accepted only when the entry form uses the reader and
    // quartering is automatic. With a form outside those two, or without the rule, the same label
    // is refused.
    if (!loteEncontrado && !(formaLeitura && quarteioAutomatico)) {
        recusaLeitura(tr("Etiqueta não localizada no estoque!"), 20);
        return false;
    }
    const std::optional<EtiquetaRastreabilidade> etiqueta = LeEtiquetaRastreabilidade(CodBarra);
    // The fallback to the rule's product is reached only when quartering is automatic, as the test
    // above refused the other labels without a lot, so the rule's row exists. A label that cannot
    // be split into its parts sends slaughter record 0.
    const QVariant produto = loteEncontrado ? loteLido("SEQUENCIAL_PRODUTO")
                                            : Q_VerificaQuarteioAutomatico->fieldValue(QStringLiteral("SEQUENCIAL_PRODUTO"));
    ValidaDataAbateLote(produto, etiqueta ? etiqueta->idRegistroAbate : 0);
    if (v_erro) {
        // ValidaDataAbateLote has already told the operator the reason, so the message is empty.
        // The call still matters: the date mismatch branch there does not do the full cleanup.
        recusaLeitura(QString(), 0);
        return false;
    }
    if (!Edit6->text().trimmed().isEmpty() && ProcedenciaNaoPermitida()) {
        Edit6->clear();
        return false;
    }
    LocalizaOrdemMateriaPrima();
    return !v_erro;
}

// ---- the order of the raw material ----

bool TF_PesagemDesossaDetalhe::selecionaOrdemDaLeitura(qint64 idOrdemProducao, const QString &codigoProduto)
{
    // While a pallet is being validated the order stays as it is and only the product below is
    // handled. Otherwise false means the order is not in the station's list or could not be made
    // current.
    if (!ValidandoPallet) {
        if (!Q_OrdemProducao->locate(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao))
            return false;
        mostraLinhaAtual(cmbOrdemProducao, Q_OrdemProducao);
        // The combo's handler runs only if the order is not already current. The second comparison
        // catches a handler that did not take the new order.
        if (ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toLongLong() != idOrdemProducao)
            cmbOrdemProducaoClick();
        if (ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toLongLong() != idOrdemProducao)
            return false;
        txtOrdemProducao->setText(ordemEstacao(QStringLiteral("ID_TABELA_PCP")).toString());
    }
    // With RECLAS_PRODUTOS_ENTR_DESOSSA at 0 the order's product replaces the one in the field.
    // With any other value it only fills an empty field, so a product already informed survives
    // the change of order.
    if (parametroQuadro(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")).toInt() == 0 || Edit3->text().trimmed().isEmpty())
        Edit3->setText(codigoProduto.trimmed());
    Edit3Exit();
    return true;
}

// Runs a query of candidate orders and returns them as a list, empty when none fits. The callers
// decide by its size: none, one or several.
QList<OrdemDaLeitura> TF_PesagemDesossaDetalhe::ordensDaLeitura(const QStringList &sql,
                                                                const QList<std::pair<QString, QVariant>> &valores)
{
    TQuery q;
    q.SQL = sql;
    // The parameters of the station's order list are copied first, so the search is bound to the
    // same values. The caller's values come after, since the assignment would overwrite them.
    q.Params = Q_OrdemProducao->Params;
    for (const auto &[nome, valor] : valores)
        q.setParam(nome, valor);
    q.open();
    QList<OrdemDaLeitura> ordens;
    for (q.first(); !q.eof(); q.next())
        ordens << OrdemDaLeitura{q.fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toLongLong(),
                                 q.fieldValue(QStringLiteral("CODIGO_PRODUTO")).toString(),
                                 q.fieldValue(QStringLiteral("DESCRICAO")).toString()};
    return ordens;
}

void TF_PesagemDesossaDetalhe::recusaOrdensDaLeitura(const QList<OrdemDaLeitura> &ordens)
{
    // Never left to whichever order is selected: the message is left out only when the reading
    // already told the operator why it failed.
    QStringList descricoes;
    for (const OrdemDaLeitura &o : ordens)
        descricoes << o.descricao;
    // The condition covers the whole concatenation: with erroUSB set the text is empty and
    // recusaLeitura shows nothing. For orders described as A and B the message ends in "A,B".
    recusaLeitura(erroUSB ? QString()
                          : tr("Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima ")
                          + descricoes.join(u',') + u'\n',
                  20);
}

// Acts only when the board's parameter is 1. No order for the lot's product keeps the current
// order without a warning, one order is selected, and two or more refuse the label through v_erro.
void TF_PesagemDesossaDetalhe::LocalizaOrdemMateriaPrima()
{
    if (parametroQuadro(QStringLiteral("LOCALIZA_MATERIA_PRIMA_DESOSSA")).toInt() != 1)
        return;
    const QList<OrdemDaLeitura> ordens =
        ordensDaLeitura(SqlOrdensMateriaPrima(), {{QStringLiteral("SEQUENCIAL_PRODUTO"), loteLido("SEQUENCIAL_PRODUTO")}});
    if (ordens.size() == 1)
        selecionaOrdemDaLeitura(ordens.first().idOrdemProducao, ordens.first().codigoProduto);
    else if (ordens.size() > 1)
        recusaOrdensDaLeitura(ordens);
}

bool TF_PesagemDesossaDetalhe::LocalizaOrdemTendal()
{
    Consulta q(SqlOrdemTendal().join(u'\n'));
    q.bind(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa());
    q.executa();
    if (q.proximo()) {
        // Only the first row counts, so the ordering in SqlOrdemTendal decides which order is
        // taken if several are active.
        id_tabela_pcp_tendal = q.valor(0).toInt();
        return true;
    }
    TocarSom(1);
    MostraMensagem(tr("Não é possível iniciar/estornar a pesagem! \nNão existe Ordem de Produção Tendal ativa  para a "
                      "empresa ")
                       + QString::number(codigoEmpresa()) + tr(" !"),
                   27);
    // Zeroed so that the number found for an earlier label does not stay behind after a failure.
    id_tabela_pcp_tendal = 0;
    return false;
}

QDate TF_PesagemDesossaDetalhe::DataAbateRegistro(qint64 idRegistroAbate)
{
    return LeRegistroAbate(idRegistroAbate).dataAbate;
}

// Tells whether the slaughter date must be checked for the current order. Unless
// DATA_ABATE_MERCADO_DESTINO is 1, the answer is yes. With it at 1, an export order follows its
// own destination, and any other order follows the first domestic destination of type D.
bool TF_PesagemDesossaDetalhe::ExigeDataAbateDestino()
{
    Q_VerificaDestino->close();
    Q_VerificaDestino->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")));
    Q_VerificaDestino->open();
    const QVariant exige = Q_Parametros->active() && !Q_Parametros->isEmpty()
        ? Q_Parametros->fieldValue(QStringLiteral("DATA_ABATE_MERCADO_DESTINO"))
        : QVariant();
    if (exige.toInt() != 1)
        return true;
    if (Q_VerificaDestino->fieldValue(QStringLiteral("ORDEM_EXPORTACAO")).toInt() != 0)
        return Q_VerificaDestino->fieldValue(QStringLiteral("DATA_ABATE")).toInt() == 1;
    const QVariant interno = Consulta::valorUnico(
        TDataModule_Library::banco(),
        QStringLiteral("select coalesce(data_abate, 0) from varno_pec.destino_abate"
                       " where mercado_interno = 1 and tipo_destino = 'D' order by id_destino_abate limit 1"));
    // The coalesce turns an unfilled data_abate into 0, which gives false. A null result therefore
    // stands for no such destination, and then the date is required.
    return interno.isNull() || interno.toInt() == 1;
}

// Checks the label's slaughter record against the order, then moves the station to the order that
// takes this lot. Returning with v_erro still false means accepted, including when the order has
// LOTE_ABATE_ETIQUETA at 0 or its destination does not require the date.
void TF_PesagemDesossaDetalhe::ValidaDataAbateLote(const QVariant &sequencial_produto, qint64 id_registro_abate_lido)
{
    if (ordem(QStringLiteral("LOTE_ABATE_ETIQUETA")).toInt() == 0 || !ExigeDataAbateDestino())
        return;
    const DadosRegistroAbate registro = LeRegistroAbate(id_registro_abate_lido);
    if (!registro.encontrado) {
        recusaLeitura(tr("Registro de Abate %1 da etiqueta lida não encontrado! Verifique a etiqueta.")
                          .arg(id_registro_abate_lido),
                      20);
        return;
    }
    // An order without a date yields an invalid QDate, which differs from a valid one, so the
    // label is refused here too.
    if (ordem(QStringLiteral("DATA_ABATE")).toDate() != registro.dataAbate) {
        TocarSom(1);
        MostraMensagem(tr("Data de Abate lido(") + dataCurta(registro.dataAbate)
                           + tr(") diferente da Matéria-Prima Informada na OP!"),
                       15);
        // This branch does not go through recusaLeitura, so it raises by itself the flags of the
        // path in use: erroUSB for the keyboard reader, erroEtqGancheira for the hook trolley.
        if (leitorTecladoManual())
            erroUSB = true;
        if (lendo_gancheira)
            erroEtqGancheira = true;
        if (CheckBox2->isChecked()) {
            // Enabled before the focus is requested, because a disabled widget cannot take it.
            Edit6->setEnabled(true);
            Edit6->clear();
            focaSePossivel(Edit6);
            CodBarra.clear();
        }
        v_erro = true;
        return;
    }
    // Lot number and sequence serve only the message at the end of the method; when the lot is not
    // found they stay empty and the check goes on.
    Consulta lote(QStringLiteral("select la.numero_lote, cast(la.sequencia as text)"
                                 "  from varno_pec.registro_abate ra"
                                 "  join varno_pec.lote_abate la on la.id_lote_abate = ra.id_lote_abate"
                                 " where ra.id_registro_abate = :ID_REGISTRO_ABATE"));
    lote.bind(QStringLiteral("ID_REGISTRO_ABATE"), id_registro_abate_lido);
    lote.executa();
    const bool temLote = lote.proximo();
    const QString numeroLote = temLote ? lote.valor(0).toString() : QString();
    const QString sequencia = temLote ? lote.valor(1).toString() : QString();

    // Only an order the station may weigh (of the board's line, started, of this workstation when
    // production is controlled by terminal) takes the label.
    const QList<OrdemDaLeitura> ordens =
        ordensDaLeitura(SqlOrdemLoteAbate(), {{QStringLiteral("ID_REGISTRO_ABATE"), id_registro_abate_lido},
                                              {QStringLiteral("SEQUENCIAL_PRODUTO"), sequencial_produto}});
    // The current order is passed along so that it can weigh in the choice when several orders
    // accept the lot. No value means that none was chosen, either for lack of orders or because
    // they are ambiguous.
    const std::optional<OrdemDaLeitura> escolhida =
        OrdemDoLoteAbate(ordens, ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")).toLongLong());
    if (escolhida && selecionaOrdemDaLeitura(escolhida->idOrdemProducao, escolhida->codigoProduto))
        return;
    // Several orders without a choice get the message that lists them. A chosen order that could
    // not be selected falls through to the test below.
    if (!escolhida && ordens.size() > 1)
        return recusaOrdensDaLeitura(ordens);
    // Only stock control version 2 turns this into a refusal; in the others the label goes on with
    // the order already selected.
    if (versaoControleEstoque == 2)
        recusaLeitura(erroUSB ? QString()
                              : tr("O Lote (") + numeroLote + tr(") Sequência ( ") + sequencia
                                  + tr(" ) deste Produto não está cadastrado na Matéria-Prima da OP ")
                                  + ordemEstacao(QStringLiteral("ID_TABELA_PCP")).toString() + tr("! Verifique!"),
                      20);
}

// ---- provenance ----

bool TF_PesagemDesossaDetalhe::ProcedenciaNaoPermitida()
{
    Q_RegistroAbate->close();
    Q_RegistroAbate->setParam(QStringLiteral("ID_CARCACA_PESAGEM"), id_carcaca_pesagem);
    Q_RegistroAbate->setParam(QStringLiteral("ID_LOTE_ENTRADA"), loteLido("ID_LOTE_ENTRADA"));
    // Passed as null explicitly, so a side bound by an earlier use of the query does not narrow
    // this search.
    Q_RegistroAbate->setParam(QStringLiteral("BANDA"), QVariant());
    Q_RegistroAbate->open();
    // The line's setting is tested first: on a line without provenance validation,
    // ProcedenciaPermitida is not called and its error is not shown. A label with no slaughter
    // record sends a null destination.
    if (LinhaValidaProcedencia(linha(QStringLiteral("ID_LINHA_PRODUCAO")))
        && !ProcedenciaPermitida(ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")),
                                 Q_RegistroAbate->isEmpty()
                                     ? QVariant()
                                     : Q_RegistroAbate->fieldValue(QStringLiteral("ID_DESTINO_PROCEDENCIA")))) {
        Edit6->setEnabled(true);
        return true;
    }
    return false;
}

// Not a plain query: on refusal it also shows the error and moves the focus to the order. A null
// destination matches no row, since SQL equality with null is not true, so it is refused with an
// empty name in the message.
bool TF_PesagemDesossaDetalhe::ProcedenciaPermitida(const QVariant &id_ordem_producao, const QVariant &id_destino_abate)
{
    const QVariant permitida = Consulta::valorUnico(
        TDataModule_Library::banco(),
        QStringLiteral("select 1 from varno_pcp.ordem_producao_procedencia"
                       " where id_destino_abate = :ID_DESTINO_ABATE and id_ordem_producao = :ID_ORDEM_PRODUCAO"),
        {{QStringLiteral("ID_DESTINO_ABATE"), id_destino_abate}, {QStringLiteral("ID_ORDEM_PRODUCAO"), id_ordem_producao}});
    if (!permitida.isNull())
        return true;
    ExibeErro(tr("Não é possível fazer a Entrada dessa MP, a procedência da mesma é \"") + SiglaDestinoAbate(id_destino_abate)
              + tr("\" e não está permitida para esta Ordem de Produção! Procedências permitidas: (")
              + ProcedenciasPermitidas(id_ordem_producao) + tr(")!"));
    focaSePossivel(cmbOrdemProducao);
    return false;
}

QString TF_PesagemDesossaDetalhe::ProcedenciasPermitidas(const QVariant &id_ordem_producao)
{
    // Ordered by id so that the message lists the provenances in the same sequence each time.
    Consulta q(QStringLiteral("select trim(d.sigla)"
                              "  from varno_pcp.ordem_producao_procedencia p"
                              "  join varno_pec.destino_abate d on d.id_destino_abate = p.id_destino_abate"
                              " where p.id_ordem_producao = :ID_ORDEM_PRODUCAO"
                              " order by d.id_destino_abate"));
    q.bind(QStringLiteral("ID_ORDEM_PRODUCAO"), id_ordem_producao);
    q.executa();
    QStringList siglas;
    while (q.proximo())
        siglas << q.valor(0).toString();
    return ListaProcedencias(siglas);
}

QString TF_PesagemDesossaDetalhe::SiglaDestinoAbate(const QVariant &id_destino_abate)
{
    return Consulta::valorUnico(TDataModule_Library::banco(),
                                QStringLiteral("select trim(sigla) from varno_pec.destino_abate"
                                               " where id_destino_abate = :ID_DESTINO_ABATE"),
                                {{QStringLiteral("ID_DESTINO_ABATE"), id_destino_abate}})
        .toString();
}

// A line not found, or one with the column null, converts to 0 and counts as having no validation.
bool TF_PesagemDesossaDetalhe::LinhaValidaProcedencia(const QVariant &id_linha_producao)
{
    return Consulta::valorUnico(TDataModule_Library::banco(),
                                QStringLiteral("select ativar_validacao_procedencia from varno_pcp.linha_producao"
                                               " where id_linha_producao = :ID_LINHA_PRODUCAO"),
                                {{QStringLiteral("ID_LINHA_PRODUCAO"), id_linha_producao}})
               .toInt()
        == 1;
}

// ---- the paths that end in the reading ----

void TF_PesagemDesossaDetalhe::conectaLeitura()
{
    connect(m_dispositivos, &TDispositivosEstacao::pacoteLeitor, this,
            protegido([this](const QString &Str) { DataPacketLeitorPacket(m_dispositivos->DataPacketLeitor, Str); }));
    DefineOnExit(Edit6, [this](QWidget *) { Edit6Exit(); });
    connect(CheckBox2, &QCheckBox::clicked, this, protegido([this](bool) { CheckBox2Click(); }));
    connect(btnOp, &QToolButton::clicked, this, protegido([this](bool) { btnOpClick(); }));
    // valueChanged also fires when the code itself sets the value; SpinGancheiraChange has a guard
    // for that.
    connect(SpinGancheira, &QSpinBox::valueChanged, this, protegido([this](int) { SpinGancheiraChange(); }));
}

void TF_PesagemDesossaDetalhe::Edit6Exit()
{
    // The reading itself moved the focus on: the field holds the label being read. Disabling the
    // field below moves the focus too: the label is read once. A confirmation under way moves it
    // as well, and no label is read while it runs.
    if (m_lendoEtiqueta || m_saindoEtiqueta || m_confirmando)
        return;
    const QScopedValueRollback saindo(m_saindoEtiqueta, true);
    const QString texto = Edit6->text().trimmed();
    // A field with text is locked while its label is read; an empty one stays open for typing.
    Edit6->setEnabled(texto.isEmpty());
    if (leitorTecladoManual()) {
        // Cleared before the reading, so that the erroUSB tested afterwards speaks of this label
        // and not of the last one.
        leitor_usb = false;
        erroUSB = false;
    }
    bool recusada = false;
    if (!texto.isEmpty()) {
        const EntradaEstacao entrada(*this);
        DataPacketLeitorPacket(m_dispositivos->DataPacketLeitor, texto);
        recusada = erroUSB;
        if (erroUSB) {
            Edit6->clear();
            Edit6->setEnabled(true);
            CodBarra.clear();
        }
    }
    if (leitor_usb || recusada) {
        // Checking the box in code does not run its handler, so it is called here. It enables the
        // field and returns the focus to it, and the next label can be scanned without touching
        // the screen.
        CheckBox2->setChecked(true);
        CheckBox2Click();
    }
    if (!Edit6->text().trimmed().isEmpty() && ProcedenciaNaoPermitida())
        Edit6->clear();
    // Whichever step emptied the field, it ends enabled; otherwise the operator would be left with
    // an empty field he cannot type in.
    if (Edit6->text().trimmed().isEmpty())
        Edit6->setEnabled(true);
}

void TF_PesagemDesossaDetalhe::Edit6KeyDown(int tecla)
{
    // Goes through the button so that the key follows the same protected handler as the mouse, and
    // does nothing while the button is disabled.
    if (tecla == Qt::Key_F3 && btnOp->isVisible())
        btnOp->click();
}

void TF_PesagemDesossaDetalhe::CheckBox2Click()
{
    if (CheckBox2->isChecked()) {
        Edit6->setEnabled(true);
        Edit6->setStyleSheet(QString());
        focaSePossivel(Edit6);
    } else if (Edit6->isEnabled()) {
        // Emptied before being disabled: disabling can move the focus and run Edit6Exit, which
        // would then find no label to read. A field already disabled is left alone, with the label
        // it may be showing.
        Edit6->clear();
        Edit6->setEnabled(false);
        Edit6->setStyleSheet(QStringLiteral("background-color: #d4d0c8;"));
    }
}

void TF_PesagemDesossaDetalhe::btnOpClick()
{
    if (!btnOp->isVisible())
        return;
    const QString produto = Edit3->text().trimmed();
    if (produto.isEmpty()) {
        ExibeAviso(tr("Atenção! É necessário informar o produto. "));
        return;
    }
    focaSePossivel(Edit6);
    // Declared outside the test so that a dialog created here lives until the method ends. The
    // shared dialog, when there is one, is used without taking ownership.
    std::unique_ptr<TF_PesquisaGlobal5> propria;
    TF_PesquisaGlobal5 *dialogo = F_PesquisaGlobal5;
    if (!dialogo) {
        propria = std::make_unique<TF_PesquisaGlobal5>();
        dialogo = propria.get();
    }
    const QVariant etiqueta = dialogo->Open(SqlPesquisaLoteAgrupado().join(u'\n'),
                                            {{QStringLiteral("CODIGO_PRODUTO"), produto}}, 4, 1, 1, pgWordSearch);
    if (etiqueta.isNull() || etiqueta.toString().trimmed().isEmpty())
        return;
    Edit6->setText(etiqueta.toString().trimmed());
    // Setting the text does not move the focus, so the exit handler is called directly to read the
    // chosen lot as if it had been typed.
    Edit6Exit();
}

void TF_PesagemDesossaDetalhe::entradaCodigoBarras()
{
    if (formaEntrada() != FormaLeitor && formaEntrada() != FormaLeitorBalanca)
        return;
    bool ok = false;
    const QString texto = QInputDialog::getText(this, tr("Entrada da Desossa - Código de Barras"), tr("Código de Barras:"),
                                                QLineEdit::Normal, QString(), &ok);
    // A cancelled box leaves ok false, and a blank answer is ignored as well.
    if (ok && !texto.trimmed().isEmpty())
        DataPacketLeitorPacket(nullptr, texto.trimmed());
}

// Leaves Q_ParametoCodigoBarras open on the requested parameter for the caller to read.
void TF_PesagemDesossaDetalhe::LocalizaParametros(int campo_chave, const QString &coluna_relacionada)
{
    Q_ParametoCodigoBarras->close();
    Q_ParametoCodigoBarras->setParam(QStringLiteral("CAMPO_CHAVE"), campo_chave);
    Q_ParametoCodigoBarras->setParam(QStringLiteral("COLUNA_RELACIONADA"), coluna_relacionada);
    Q_ParametoCodigoBarras->open();
}

void TF_PesagemDesossaDetalhe::IniciaLeituraLeitor()
{
    // Only a serial reader with its port open needs preparing; the same condition guards
    // FinalizaLeituraLeitor.
    if (m_dispositivos->parametroPeriferico.TipoLeitor != QLatin1String("S") || !m_dispositivos->ComPortLeitor->isOpen())
        return;
    m_dispositivos->DataPacketLeitor->setDescartaNulos(true);
}

void TF_PesagemDesossaDetalhe::FinalizaLeituraLeitor()
{
    if (m_dispositivos->parametroPeriferico.TipoLeitor != QLatin1String("S") || !m_dispositivos->ComPortLeitor->isOpen())
        return;
    // What arrived during the reading (a label scanned twice) is dropped. NUL characters stay
    // discarded: a reader that sends them would otherwise spoil the next label.
    m_dispositivos->ComPortLeitor->clear(QSerialPort::AllDirections);
    m_dispositivos->DataPacketLeitor->limpa();
}

// ---- the hook trolley read label by label ----

TF_PesagemDesossaLeituraEtiqueta *TF_PesagemDesossaDetalhe::leituraEtiqueta()
{
    // Created on first use and kept: ConcluiLeituraGancheira only hides it. leituraAcumuladaAberta
    // therefore tests the pointer as well as the visibility, and does not create the dialog just
    // to ask.
    if (!m_leituraEtiqueta)
        m_leituraEtiqueta = new TF_PesagemDesossaLeituraEtiqueta(this);
    return m_leituraEtiqueta;
}

bool TF_PesagemDesossaDetalhe::leituraAcumuladaAberta() const
{
    return m_leituraEtiqueta && m_leituraEtiqueta->isVisible();
}

// Keeps the trolley's expected quantity at or above the labels already read. With 5 read, asking
// for 3 shows the minimum and restores qtd_registros; asking for 8 is accepted; asking for 5 is
// accepted and concludes the reading.
void TF_PesagemDesossaDetalhe::SpinGancheiraChange()
{
    if (!leituraAcumuladaAberta() || m_mudandoGancheira)
        return;
    // The setValue below emits valueChanged again; this guard makes that nested call return at
    // once.
    const QScopedValueRollback mudando(m_mudandoGancheira, true);
    TF_PesagemDesossaLeituraEtiqueta &dialogo = *m_leituraEtiqueta;
    const int lidas = dialogo.qEtq->recordCount();
    if (SpinGancheira->value() < lidas) {
        MostraMensagem(tr("Existem ") + QString::number(lidas) + tr(" Etiquetas da Rastreabilidade lidas!") + u'\n'
                           + tr("A quantidade mínima deve ser ") + QString::number(lidas) + u'!',
                       25);
        if (leitorTecladoManual())
            erroUSB = true;
        SpinGancheira->setValue(dialogo.qtd_registros);
    } else {
        dialogo.qtd_registros = SpinGancheira->value();
    }
    dialogo.AtualizaResumoEtiquetas();
    if (lidas == SpinGancheira->value())
        ConcluiLeituraGancheira();
}

// Closes the trolley's reading and goes on by entry form: with reader and scale in automatic
// weighing it triggers F1 itself, in manual weighing it hands the focus to Edit2, and in the other
// forms it confirms directly if a trolley was being read.
void TF_PesagemDesossaDetalhe::ConcluiLeituraGancheira()
{
    if (versaoControleEstoque == 2)
        pnlMensagem->show();
    if (m_leituraEtiqueta)
        m_leituraEtiqueta->hide();
    if (formaEntrada() == FormaLeitorBalanca && !ChkPesagemManual->isChecked()) {
        // The product is validated again before F1 is enabled and pressed, so the weighing starts
        // from its current data.
        Edit3Exit();
        SpeedButton10->setEnabled(true);
        defineF1(true);
        pressionaF1();
    } else if (formaEntrada() == FormaLeitorBalanca) {
        focaSePossivel(Edit2);
        Nova_Pesagem = true;
    } else if (lendo_gancheira) {
        // click does nothing on a disabled button, so it has to be enabled first.
        B_Confirma->setEnabled(true);
        B_Confirma->click();
    }
}
