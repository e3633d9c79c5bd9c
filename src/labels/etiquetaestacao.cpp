#include "etiquetaestacao.h"

#include "composicaolayout.h"
#include "execucaolayout.h"
#include "saidaimpressora.h"
#include "sqllayout.h"
#include "textoetiqueta.h"

#include "forms/tf_mensagem.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/rotinas.h"

#include <QToolButton>

namespace {

void avisa(const QString &texto, const EtiquetaEstacao &etiqueta, SinalizacaoEtiqueta &sinais)
{
    TF_Mensagem mensagem;
    mensagem.definePainel(texto, 15);
    mensagem.SpeedButton1->show();
    mensagem.SpeedButton2->hide();
    mensagem.SpeedButton3->hide();
    mensagem.MostraModal();
    if (etiqueta.leituraManualUsb)
        sinais.erroUSB = true;
    sinais.v_erro = true;
}

bool inativo(const QVariant &ativo)
{
    return !ativo.isNull() && ativo.toInt() == 0;
}

QString textoFalhaPorta()
{
    return QStringLiteral("Problemas ao abrir conexão com a porta %1 da impressora !\n%2");
}

// Opens the output first (a port that leads nowhere fails before anything is read) and composes
// the label whole.
EtiquetaComposta compoe(const QSqlDatabase &banco, const QString &porta, const QVariant &idLayout,
                        const QList<QPair<QString, QVariant>> &valores)
{
    const DestinoImpressora destino = [&] {
        try {
            return ResolvePortaImpressora(porta);
        } catch (const ErroImpressora &e) {
            throw ErroImpressora(textoFalhaPorta().arg(porta, e.mensagem()), e.detalhes(), e.etapa());
        }
    }();
    // Every value the station offers must be declared by the layout's query, as the plant's
    // layouts were written for it.
    const QString texto = TextoLayoutRegistro(banco, idLayout, valores, true);
    return EtiquetaComposta{porta, destino, CodificaAnsi(texto)};
}

QSqlDatabase conexao(const QSqlDatabase &banco)
{
    return banco.isValid() ? banco : TDataModule_Library::banco();
}

} // namespace

QString TextoLayoutRegistro(const QSqlDatabase &banco, const QVariant &idLayout,
                            const QList<QPair<QString, QVariant>> &valores, bool exigeTodos)
{
    QList<QPair<QString, ValorSql>> tipados;
    for (const auto &[nome, valor] : valores)
        tipados.append({nome, ValorSqlDe(valor)});
    const LayoutExecutado e = ExecutaLayoutRegistro(banco, idLayout, tipados, exigeTodos, VarianteLayout::Estacao);
    if (e.resultado.linhas.isEmpty())
        throw Erro(MensagemEtiquetaSemDados(idLayout.toDouble(), e.sql.parametros, e.valoresDados));
    return MontaTextoLinhas(LinhasLayout(e.resultado, e.composicao.colunaDeDados));
}

std::optional<EtiquetaComposta> ComporEtiquetaDestino(const EtiquetaEstacao &etiqueta, SinalizacaoEtiqueta &sinais,
                                                      const QSqlDatabase &banco)
{
    if (etiqueta.layoutDestino.isNull()) {
        avisa(QStringLiteral("É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!"), etiqueta, sinais);
        return std::nullopt;
    }
    if (inativo(etiqueta.ativoDestino)) {
        avisa(QStringLiteral("O Layout (%1) encontra-se inativo! Por favor, verifique! ")
                  .arg(TextoValor(etiqueta.layoutDestino)), etiqueta, sinais);
        return std::nullopt;
    }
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
    try {
        EnviaDestino(etiqueta.destino, etiqueta.dados);
    } catch (const ErroImpressora &e) {
        throw ErroImpressora(textoFalhaPorta().arg(etiqueta.porta, e.mensagem()), e.detalhes(), e.etapa());
    }
}

void ImprimeEtiquetaDestino(const EtiquetaEstacao &etiqueta, SinalizacaoEtiqueta &sinais, const QSqlDatabase &banco)
{
    if (const std::optional<EtiquetaComposta> composta = ComporEtiquetaDestino(etiqueta, sinais, banco))
        EnviaEtiqueta(*composta);
}

void ImprimeEtiquetaLinha(const EtiquetaEstacao &etiqueta, SinalizacaoEtiqueta &sinais, const QSqlDatabase &banco)
{
    if (const std::optional<EtiquetaComposta> composta = ComporEtiquetaLinha(etiqueta, sinais, banco))
        EnviaEtiqueta(*composta);
}
