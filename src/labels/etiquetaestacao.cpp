/*
 * Turns a confirmed weighing into printer bytes and sends them to the station's port, at once or
 * in two steps. The Compor routines check that a layout is set and active, then run its query;
 * what they return holds just the port's name and the bytes, so it can wait and go out later
 * through EnviaEtiqueta. The Imprime routines chain both steps after a first look at the port. A
 * missing or inactive layout ends in a message, set flags and an empty optional, while other
 * failures travel as exceptions.
 */
#include "etiquetaestacao.h"

#include "composicaolayout.h"
#include "execucaolayout.h"
#include "saidaimpressora.h"
#include "sqllayout.h"
#include "textoetiqueta.h"

#include "forms/mensagens.h"
#include "forms/tf_mensagem.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/rotinas.h"

#include <QToolButton>

#include <functional>

namespace {

void mostraAviso(const QString &texto)
{
    TF_Mensagem mensagem;
    mensagem.definePainel(texto, 15);
    mensagem.SpeedButton1->show();
    mensagem.SpeedButton2->hide();
    mensagem.SpeedButton3->hide();
    mensagem.MostraModal();
}

// The text is captured by value because a retained message is shown after this call has returned.
// The flags are set in either case, so the caller learns of the problem even before the operator
// sees it.
void avisa(const QString &texto, const EtiquetaEstacao &etiqueta, SinalizacaoEtiqueta &sinais)
{
    // Nothing waits on the operator while a unit of work holds the transaction.
    if (!MensagensRetidas::retem([texto] { mostraAviso(texto); }))
        mostraAviso(texto);
    if (etiqueta.leituraManualUsb)
        sinais.erroUSB = true;
    sinais.v_erro = true;
}

// A null mark counts as active: only a value that reads as 0 stops the label, so null and 1 both
// print.
bool inativo(const QVariant &ativo)
{
    return !ativo.isNull() && ativo.toInt() == 0;
}

QString textoFalhaPorta()
{
    return QStringLiteral("Problemas ao abrir conexão com a porta %1 da impressora !\n%2");
}

// Rewords a port failure with the port's name and keeps its details and stage for the caller. Both
// texts go in one arg call, so a "%2" inside the port's name is not taken for the second
// placeholder.
DestinoImpressora resolve(const QString &porta)
{
    try {
        return ResolvePortaImpressora(porta);
    } catch (const ErroImpressora &e) {
        throw ErroImpressora(textoFalhaPorta().arg(porta, e.mensagem()), e.detalhes(), e.etapa());
    }
}

// Composes the label whole.
EtiquetaComposta compoe(const QSqlDatabase &banco, const QString &porta, const QVariant &idLayout,
                        const QList<QPair<QString, QVariant>> &valores)
{
    // Every value the station offers must be declared by the layout's query, as the plant's
    // layouts were written for it.
    return EtiquetaComposta{porta, EtiquetaLayoutRegistro(banco, idLayout, valores, true)};
}

// Prints at once: the port is looked at first (one that leads nowhere fails before anything is
// read), then the label is composed and sent.
void imprime(const EtiquetaEstacao &etiqueta,
             const std::function<std::optional<EtiquetaComposta>()> &compoeEtiqueta)
{
    // The result is dropped: this call matters for the error it may raise. EnviaEtiqueta resolves
    // the port again, since a composed label carries the name and not the destination.
    resolve(etiqueta.porta);
    if (const std::optional<EtiquetaComposta> composta = compoeEtiqueta())
        EnviaEtiqueta(*composta);
}

QSqlDatabase conexao(const QSqlDatabase &banco)
{
    return banco.isValid() ? banco : TDataModule_Library::banco();
}

} // namespace

QByteArray EtiquetaLayoutRegistro(const QSqlDatabase &banco, const QVariant &idLayout,
                            const QList<QPair<QString, QVariant>> &valores, bool exigeTodos)
{
    QList<QPair<QString, ValorSql>> tipados;
    for (const auto &[nome, valor] : valores)
        tipados.append({nome, ValorSqlDe(valor)});
    const LayoutExecutado e = ExecutaLayoutRegistro(banco, idLayout, tipados, exigeTodos, VarianteLayout::Estacao);
    // An empty result is an error, not a blank label; the message gets the query's parameters with
    // the values bound to them.
    if (e.resultado.linhas.isEmpty())
        throw Erro(MensagemEtiquetaSemDados(idLayout.toDouble(), e.sql.parametros, e.valoresDados));
    return CodificaEtiqueta(TrechosLinhas(LinhasLayout(e.resultado, e.composicao.colunaDeDados)),
                            TextoValor(idLayout));
}

std::optional<EtiquetaComposta> ComporEtiquetaDestino(const EtiquetaEstacao &etiqueta, SinalizacaoEtiqueta &sinais,
                                                      const QSqlDatabase &banco)
{
    // This test comes before the inactive one, whose message quotes the layout's number. Either
    // way the empty optional keeps imprime from sending.
    if (etiqueta.layoutDestino.isNull()) {
        avisa(QStringLiteral("É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!"), etiqueta, sinais);
        return std::nullopt;
    }
    if (inativo(etiqueta.ativoDestino)) {
        avisa(QStringLiteral("O Layout (%1) encontra-se inativo! Por favor, verifique! ")
                  .arg(TextoValor(etiqueta.layoutDestino)), etiqueta, sinais);
        return std::nullopt;
    }
    // DATA_ABATE loses its time of day here, and a missing one goes as a null that still has the
    // date type, not as an untyped value.
    return compoe(conexao(banco), etiqueta.porta, etiqueta.layoutDestino,
                  {{QStringLiteral("LOTE"), etiqueta.lote},
                   {QStringLiteral("DATA_PRODUCAO"), etiqueta.dataProducao},
                   {QStringLiteral("DATA_ABATE"), etiqueta.dataAbate.isNull() ? QVariant(QMetaType(QMetaType::QDate))
                                                                               : QVariant(etiqueta.dataAbate.toDate())},
                   {QStringLiteral("DIA"), etiqueta.dia}});
}

std::optional<EtiquetaComposta> ComporEtiquetaLinha(const EtiquetaEstacao &etiqueta, SinalizacaoEtiqueta &sinais,
                                                    const QSqlDatabase &banco)
{
    if (etiqueta.layoutLinha.isNull()) {
        avisa(QStringLiteral("É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!"),
              etiqueta, sinais);
        return std::nullopt;
    }
    // Unlike the destination's message, this one names the layout by its description, not by its
    // number.
    if (inativo(etiqueta.etiquetaAtiva)) {
        avisa(QStringLiteral("O Layout (%1) encontra-se inativo! Por favor, verifique! ")
                  .arg(etiqueta.descricaoEtiqueta.toString()), etiqueta, sinais);
        return std::nullopt;
    }
    return compoe(conexao(banco), etiqueta.porta, etiqueta.layoutLinha,
                  {{QStringLiteral("ID_ORDEM_PRODUCAO"), etiqueta.idOrdemProducao.isNull()
                                                            ? QVariant(QMetaType(QMetaType::Double))
                                                            : QVariant(etiqueta.idOrdemProducao.toDouble())}});
}

void EnviaEtiqueta(const EtiquetaComposta &etiqueta)
{
    // Resolved outside the try because resolve has already worded its own failure; inside it, the
    // catch would wrap the port text around itself a second time.
    const DestinoImpressora destino = resolve(etiqueta.porta);
    try {
        EnviaDestino(destino, etiqueta.dados);
    } catch (const ErroImpressora &e) {
        throw ErroImpressora(textoFalhaPorta().arg(etiqueta.porta, e.mensagem()), e.detalhes(), e.etapa());
    }
}

void ImprimeEtiquetaDestino(const EtiquetaEstacao &etiqueta, SinalizacaoEtiqueta &sinais, const QSqlDatabase &banco)
{
    imprime(etiqueta, [&] { return ComporEtiquetaDestino(etiqueta, sinais, banco); });
}

void ImprimeEtiquetaLinha(const EtiquetaEstacao &etiqueta, SinalizacaoEtiqueta &sinais, const QSqlDatabase &banco)
{
    imprime(etiqueta, [&] { return ComporEtiquetaLinha(etiqueta, sinais, banco); });
}
