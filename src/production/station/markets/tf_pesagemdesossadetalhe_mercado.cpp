// The station's checks of a carcass against the requirements of its order's destination
// markets: provenance, Chile classification, disqualified lot and carcass, slaughter date, pH,
// maturation and chronology, in that order. The rules live in mercadodestino.cpp.
#include "production/station/tf_pesagemdesossadetalhe.h"

#include "production/station/reading/leituraetiqueta.h"
#include "production/station/markets/mercadodestino.h"
#include "production/board/tf_pesagemdesossa.h"

#include "devices/dispositivosestacao.h"
#include "forms/mensagens.h"
#include "forms/som.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QCheckBox>

// toInt turns a missing or non-numeric parameter into 0, so a plant counts as enabled only with an
// explicit 1. The checks below read the member habilitadoUE and do not call this method.
bool TF_PesagemDesossaDetalhe::verifica_habilitado_ue()
{
    return BuscaCampo(QStringLiteral("VARNO_PEC.PARAMETROS"), QStringLiteral("HABILITADO_UE"),
                      QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa())
               .toInt()
        == 1;
}

// The rule itself is a server function; the text it returns is what verificaMercado shows in the
// refusal. A null result becomes an empty string, which the caller takes as "not disqualified".
// The casts give the parameters a type even when a null is bound.
QString TF_PesagemDesossaDetalhe::DesclassificacaoLote(const QVariant &idLoteAbate, const QVariant &idOrdemProducao)
{
    return Consulta::valorUnico(TDataModule_Library::banco(),
                                QStringLiteral("select varno_pec.desclassifica_destino_abate("
                                               "cast(:ID_LOTE_ABATE as integer), cast(:ID_ORDEM_PRODUCAO as integer))"
                                               " as desclassifica_lote"),
                                {{QStringLiteral("ID_LOTE_ABATE"), idLoteAbate},
                                 {QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao}})
        .toString();
}

// Without a label, verificaMercado works on what the station already holds: the parameters of
// Q_LoteEntrada and the current id_registro_abate and id_carcaca_pesagem. These must belong to the
// carcass being weighed before the call.
bool TF_PesagemDesossaDetalhe::ValidaMercadoDestino(const QString &lado)
{
    return verificaMercado(lado, std::nullopt);
}

// The label supplies the box number for Q_LoteEntrada. Either id may be 0: when the requirements
// need a slaughter record, verificaMercado then looks both up by box number.
bool TF_PesagemDesossaDetalhe::ValidaMercadoDestinoEtiqueta(const QString &etiqueta, qint64 idRegistroAbate,
                                                            const QString &lado, qint64 idCarcacaPesagem)
{
    return verificaMercado(lado, EtiquetaMercado{etiqueta, idRegistroAbate, idCarcacaPesagem});
}

// Common exit for refusals: it returns false so that a check can end with "return
// falhaMercado(...)". The error flags are raised after the message call returns, so whatever must
// be set before the operator sees the message has to be set by the caller.
bool TF_PesagemDesossaDetalhe::falhaMercado(const RecusaMercado &recusa)
{
    if (recusa.som)
        TocarSom(1);
    MostraMensagem(recusa.texto, recusa.tamanhoFonte);
    if (leitorTecladoManual())
        erroUSB = true;
    v_erro = true;
    return false;
}

// All three conditions must hold: the box checked, one of the two reader entry forms, and reader
// type "L". Type "L" with CheckBox2 unchecked gives false, and falhaMercado then leaves erroUSB as
// it was.
bool TF_PesagemDesossaDetalhe::leitorTecladoManual() const
{
    return CheckBox2->isChecked() && (formaEntrada() == FormaLeitor || formaEntrada() == FormaLeitorBalanca)
        && m_dispositivos->parametroPeriferico.TipoLeitor == QLatin1String("L");
}

// Returns true when the carcass may go on and false at the first refusal, so later checks do not
// run and the operator gets one message. It has lasting effects: it reopens shared data sets and
// may replace id_registro_abate and id_carcaca_pesagem, which keep their new values after the
// call.
bool TF_PesagemDesossaDetalhe::verificaMercado(const QString &lado, const std::optional<EtiquetaMercado> &etiqueta)
{
    const QString letra = LetraBanda(lado);
    const QVariant ordemProducao = ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO"));
    // Has to come before LeExigenciasDestino, which only reads the current row of
    // Q_VerificaDestino.
    abreVerificaDestino();
    if (etiqueta) {
        const QString numeroCaixa = NumeroCaixaEtiqueta(codigoEmpresa(), etiqueta->texto);
        Q_LoteEntrada->close();
        Q_LoteEntrada->setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa());
        Q_LoteEntrada->setParam(QStringLiteral("NUMERO_CAIXA"), numeroCaixa);
        // When the number does not name a box, the data set stays closed and every field read
        // through lote() below is null, instead of coming from the previous box.
        if (NomeiaCaixa(numeroCaixa))
            Q_LoteEntrada->open();
    } else if ((formaEntrada() != FormaLeitor || lendo_gancheira) && !Q_LoteEntrada->Params.isEmpty()) {
        // Closing and opening again runs the query with the parameters it already has. With
        // FormaLeitor outside a lendo_gancheira reading this branch is not taken, and the lot
        // stays as loaded earlier.
        Q_LoteEntrada->close();
        Q_LoteEntrada->open();
    }
    const ExigenciasDestino exigencias = LeExigenciasDestino(*Q_VerificaDestino);

    // These movements are exempt from every refusal, yet the requirements and the entry lot have
    // already been refreshed by now. Moving this test up would leave both data sets on the
    // previous reading.
    if (ordem(QStringLiteral("OPERACAO")).toString() == QLatin1String("R") || vFormaMovimentacao == QLatin1String("S"))
        return true;

    // Gives an invalid QVariant when there is no lot row, so the uses below need no test of their
    // own: isNull() is true, toString() is empty and toDate() is an invalid date.
    const auto lote = [this](const char *campo) {
        return Q_LoteEntrada->active() && !Q_LoteEntrada->isEmpty()
            ? Q_LoteEntrada->fieldValue(QString::fromLatin1(campo))
            : QVariant();
    };
    const QString caixa = lote("NUMERO_CAIXA").toString();
    // A box that came from a PCP table item or a product reception and has no quarter passes
    // without further checks. A number such as "R123" is still checked, and so is a missing lot,
    // because both origin ids are then null.
    if ((!lote("ID_ITEM_TABELA_PCP").isNull() || !lote("ID_ITEM_RECEPCAO_PRODUTO").isNull())
        && !caixa.startsWith(u'R') && lote("ID_QUARTEIO").isNull())
        return true;

    if (exigencias.exigeRegistro()) {
        if (etiqueta) {
            id_registro_abate = etiqueta->idRegistroAbate;
            id_carcaca_pesagem = etiqueta->idCarcacaPesagem;
        }
        // Without a label only a missing slaughter record calls for the search. With one, a
        // missing carcass id does too, since that id is the key of Q_RegistroAbate below. For a
        // label with record 55 and carcass 0, a search that finds nothing leaves 55 in place and
        // the check goes on.
        if (id_registro_abate == 0 || (etiqueta && id_carcaca_pesagem == 0)) {
            Consulta q(QStringList(SqlQuarteioCaixa()).join(u'\n'));
            q.bind(QStringLiteral("NUMERO_CAIXA"), caixa);
            q.executa();
            if (q.proximo()) {
                // Read by position: SqlQuarteioCaixa must keep ID_REGISTRO_ABATE first and
                // ID_CARCACA_PESAGEM second.
                id_registro_abate = q.valor(0).toLongLong();
                id_carcaca_pesagem = q.valor(1).toLongLong();
            }
        }
        // pH, maturation and chronology cannot be judged without a record, so its absence refuses
        // the carcass. Past this point a zero id means that none of the three is required.
        if (id_registro_abate == 0)
            return falhaMercado(RecusaSemQuarteio());
    }

    Q_RegistroAbate->close();
    Q_RegistroAbate->setParam(QStringLiteral("ID_CARCACA_PESAGEM"), id_carcaca_pesagem);
    Q_RegistroAbate->setParam(QStringLiteral("ID_LOTE_ENTRADA"), lote("ID_LOTE_ENTRADA"));
    Q_RegistroAbate->setParam(QStringLiteral("BANDA"), letra);
    // If the ids do not name a record the data set stays closed, temRegistro is false, and the lot
    // and provenance checks are skipped.
    if (NomeiaRegistroAbate(id_carcaca_pesagem, lote("ID_LOTE_ENTRADA")))
        Q_RegistroAbate->open();
    const bool temRegistro = Q_RegistroAbate->active() && !Q_RegistroAbate->isEmpty();
    const auto registro = [this, temRegistro](const char *campo) {
        return temRegistro ? Q_RegistroAbate->fieldValue(QString::fromLatin1(campo)) : QVariant();
    };

    if (temRegistro) {
        const QString mercados = DesclassificacaoLote(registro("ID_LOTE_ABATE"), ordemProducao);
        if (!mercados.isEmpty())
            return falhaMercado(RecusaLoteDesclassificado(mercados));
        // Only the letter "A" reads column A; any other value, an empty side included, reads
        // column B. Side "1" becomes "A" and side "2" becomes "B" through LetraBanda.
        const QString chile =
            registro(letra == QLatin1String("A") ? "CLASSIFICACAO_CHILE_A" : "CLASSIFICACAO_CHILE_B").toString();
        if (const auto recusa = verificaProcedencia(ordemProducao, registro("ID_DESTINO_PROCEDENCIA"), chile)) {
            // Within this method only a provenance refusal raises this flag, and it does so before
            // falhaMercado shows the message.
            if (lendo_gancheira)
                erroEtqGancheira = true;
            return falhaMercado(*recusa);
        }
    }

    const DadosRegistroAbate dados = LeRegistroAbate(id_registro_abate);
    // With no slaughter record the date comes from the entry lot. That happens only when
    // exigeRegistro() is false, as the test above has already refused the other case.
    const QDate dataCarcaca = id_registro_abate == 0 ? lote("DATA_ABATE").toDate() : dados.dataAbate;
    if (const auto recusa = VerificaDataAbate(exigencias, ordem(QStringLiteral("DATA_ABATE")).toDate(), dataCarcaca))
        return falhaMercado(*recusa);

    if (exigencias.ph || exigencias.tempoMaturacao) {
        if (const auto recusa = VerificaPh(exigencias, habilitadoUE, leiturasPh(id_registro_abate), dados.dataAbate,
                                           dados.sequenciaAbate))
            return falhaMercado(*recusa);
    }

    // A plant enabled for the EU has its disqualification reasons checked even when no market of
    // the order asks for it.
    if (exigencias.classificadoAbate || habilitadoUE) {
        TQuery &q = *Q_VerificaDesclassificacao;
        q.close();
        q.setParam(QStringLiteral("ID_REGISTRO_ABATE"), id_registro_abate);
        q.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemProducao);
        q.setParam(QStringLiteral("BANDA"), letra);
        q.open();
        QStringList motivos;
        QString mercado;
        for (q.first(); !q.eof(); q.next()) {
            // Each row counts as a reason, even one with null text, which is added as an empty
            // string. The market code is overwritten on each pass, so the last row's code goes
            // into the message.
            motivos << q.fieldValue(QStringLiteral("MOTIVO_DESCLASSIFICACAO")).toString();
            mercado = q.fieldValue(QStringLiteral("SIGLA_MERCADO")).toString();
        }
        if (!motivos.isEmpty()) {
            v_mensagens_motivos = motivos.join(QStringLiteral(" , "));
            // The optional is dereferenced without a test, so VerificaDesclassificacao must return
            // a refusal for every non-empty list.
            return falhaMercado(*VerificaDesclassificacao(motivos, mercado));
        }
    }

    // The age interval comes from members that this method does not fill; they must already
    // describe the current carcass.
    if (const auto recusa = VerificaCronologia(exigencias, minimoMesesCronologia, maximoMesesCronologia))
        return falhaMercado(*recusa);
    return true;
}

// Turns each row of the provenance rules into a ProcedenciaMercado and leaves the decision to
// VerificaProcedencias, which needs no data set. The rows keep the query's market order, and an
// empty list is passed on as well.
std::optional<RecusaMercado> TF_PesagemDesossaDetalhe::verificaProcedencia(const QVariant &ordemProducao,
                                                                           const QVariant &procedencia,
                                                                           const QString &classificacao)
{
    TQuery regras;
    regras.SQL = SqlProcedenciasMercado();
    regras.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemProducao);
    regras.setParam(QStringLiteral("ID_DESTINO_PROCEDENCIA"), procedencia);
    regras.open();
    QList<ProcedenciaMercado> lista;
    for (regras.first(); !regras.eof(); regras.next()) {
        ProcedenciaMercado r;
        // A null PERMITIR reads as 0 and so as not permitted, although the struct's default is
        // true.
        r.permitir = regras.fieldValue(QStringLiteral("PERMITIR")).toInt() != 0;
        r.exigeClassificacaoChile = regras.fieldValue(QStringLiteral("EXIGE_CLASSIFICACAO_CHILE")).toInt() == 1;
        r.siglaDestino = regras.fieldValue(QStringLiteral("SIGLA_DESTINO")).toString();
        r.descricaoDestino = regras.fieldValue(QStringLiteral("DESCRICAO_DESTINO")).toString();
        r.siglaProcedencia = regras.fieldValue(QStringLiteral("SIGLA_PROCEDENCIA")).toString();
        r.descricaoProcedencia = regras.fieldValue(QStringLiteral("DESCRICAO_PROCEDENCIA")).toString();
        // The data set is shared by all the rules, so it is closed and given new parameters for
        // each one. When no classification is required, classificacaoPermitida stays false and
        // simply means that it was not looked up.
        if (r.exigeClassificacaoChile) {
            TQuery *chile = Q_ClassificacaoChile;
            chile->close();
            chile->setParam(QStringLiteral("ID_DESTINO_PROCEDENCIA"), procedencia);
            chile->setParam(QStringLiteral("ID_DESTINO_ABATE"), regras.fieldValue(QStringLiteral("ID_DESTINO_ABATE")));
            chile->setParam(QStringLiteral("CLASSIFICACAO"), classificacao);
            chile->open();
            r.classificacaoPermitida = !chile->isEmpty();
        }
        lista << r;
    }
    return VerificaProcedencias(habilitadoUE, lista, classificacao);
}

// Keeps the order of SqlVerificaPH, latest chamber stay first, so the list must not be sorted
// again before it reaches VerificaPh.
QList<LeituraPh> TF_PesagemDesossaDetalhe::leiturasPh(qint64 idRegistroAbate)
{
    Q_VerificaPH->close();
    Q_VerificaPH->setParam(QStringLiteral("ID_REGISTRO_ABATE"), idRegistroAbate);
    Q_VerificaPH->open();
    QList<LeituraPh> leituras;
    for (Q_VerificaPH->first(); !Q_VerificaPH->eof(); Q_VerificaPH->next()) {
        LeituraPh l;
        const QVariant ph = Q_VerificaPH->fieldValue(QStringLiteral("VALOR_PH"));
        // PhCentesimos gives 0 for null, which would look like a real reading of pH 0. Leaving the
        // optional empty keeps "not measured" apart from a value such as 580 for 5.80.
        if (!ph.isNull())
            l.ph = PhCentesimos(ph);
        l.resultadoClassificacao = Q_VerificaPH->fieldValue(QStringLiteral("RESULTADO_CLASSIFICACAO")).toString();
        l.horas = Q_VerificaPH->fieldValue(QStringLiteral("HORAS")).toInt();
        l.maturacao = Q_VerificaPH->fieldValue(QStringLiteral("MATURACAO")).toInt() == 1;
        l.camara = Q_VerificaPH->fieldValue(QStringLiteral("CAMARA")).toString();
        leituras << l;
    }
    return leituras;
}
