#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class TQuery;

// The requirements of an order's destination markets against one carcass, apart from the
// screen: the statements the checks read and the rules that decide, each returning the
// operator's refusal or nothing.

// A pH in hundredths ("5.80" -> 580), read exactly from the server's numeric text; 0 for null.
int PhCentesimos(const QVariant &valor);
// A pH as the operator reads it: "5.8", "6", "5.75".
QString TextoPh(int centesimos);

// The aggregated requirements of the order's markets (the current row of Q_VerificaDestino):
// the strictest of them, largest minimum and smallest maximum. pH limits in hundredths.
struct ExigenciasDestino {
    bool dataAbate = false;
    bool ph = false;
    bool tempoMaturacao = false;
    bool classificadoAbate = false;
    bool cronologia = false;
    bool ordemExportacao = false;
    int modeloRastreabilidade = 0; // 3 'S', 2 'B', 1 'N', 0 none
    int horasMaturacao = 0;
    int mesMinimo = 0;
    int mesMaximo = 99;
    int phMinimo = 0;
    int phMaximo = 9900;
    int phMinimoMaturado = 0;
    int phMaximoMaturado = 9900;
    // pH, maturation or chronology need the carcass's slaughter record.
    bool exigeRegistro() const { return ph || tempoMaturacao || cronologia; }
};
// Reads the current row; the defaults (nothing required) when the data set has no row.
ExigenciasDestino LeExigenciasDestino(const TQuery &verificaDestino);

// A refused carcass: the message, its font size and whether the error sound comes first.
struct RecusaMercado {
    QString texto;
    int tamanhoFonte = 18;
    bool som = false;
};

// The side letter of a side: "1" -> "A", "2" -> "B", anything else unchanged.
QString LetraBanda(const QString &banda);

// The quarter weighed for a box number (:NUMERO_CAIXA, through its lot entry): columns
// ID_REGISTRO_ABATE and ID_CARCACA_PESAGEM (of its slaughter record).
QStringList SqlQuarteioCaixa();
// The provenance rules of the order's markets for a provenance (:ID_ORDEM_PRODUCAO,
// :ID_DESTINO_PROCEDENCIA): columns PERMITIR, EXIGE_CLASSIFICACAO_CHILE, ID_DESTINO_PROCEDENCIA,
// ID_DESTINO_ABATE, SIGLA_PROCEDENCIA, DESCRICAO_PROCEDENCIA, SIGLA_DESTINO, DESCRICAO_DESTINO,
// ordered by market.
QStringList SqlProcedenciasMercado();
// Q_ClassificacaoChile: the allowed Chile classification (an item of the ";"-separated list)
// equal to :CLASSIFICACAO for a provenance and market (:ID_DESTINO_PROCEDENCIA,
// :ID_DESTINO_ABATE); column CLASSIFICACAO.
QStringList SqlClassificacaoChile();
// Q_VerificaPH: the pH and maturation readings of a slaughter record (:ID_REGISTRO_ABATE), the
// latest chamber stay first, then a reading received with the carcass: columns DATA_FECHAMENTO,
// DATA_ABERTURA, CAMARA, DATA_ABATE, RESULTADO_CLASSIFICACAO, HORAS, MATURACAO, VALOR_PH.
QStringList SqlVerificaPH();
// Q_VerificaDesclassificacao: the reasons recorded on a slaughter record (:ID_REGISTRO_ABATE) on
// the whole carcass or on a side (:BANDA) that disqualify it for a market of the order
// (:ID_ORDEM_PRODUCAO): columns MOTIVO_DESCLASSIFICACAO, SIGLA_MERCADO.
QStringList SqlVerificaDesclassificacao();

// A provenance rule of one market, as the provenance check reads it.
struct ProcedenciaMercado {
    bool permitir = true;
    bool exigeClassificacaoChile = false;
    bool classificacaoPermitida = false; // the carcass's Chile classification is in the list
    QString siglaDestino;
    QString descricaoDestino;
    QString siglaProcedencia;
    QString descricaoProcedencia;
};

RecusaMercado RecusaSemQuarteio();
RecusaMercado RecusaLoteDesclassificado(const QString &mercados);
// The markets' provenance rules, in turn; without habilitadoUE neither a missing configuration
// nor a provenance not permitted refuses, but the Chile classification still does.
std::optional<RecusaMercado> VerificaProcedencias(bool habilitadoUE, const QList<ProcedenciaMercado> &regras,
                                                  const QString &classificacaoChile);
// The order's and the carcass's slaughter dates.
std::optional<RecusaMercado> VerificaDataAbate(const ExigenciasDestino &exigencias, const QDate &dataOrdem,
                                               const QDate &dataCarcaca);

// One pH reading of a carcass.
struct LeituraPh {
    std::optional<int> ph; // hundredths
    QString resultadoClassificacao;
    int horas = 0;
    bool maturacao = false;
    QString camara;
};
// pH and maturation; the slaughter date and sequence name the carcass when it has no reading.
std::optional<RecusaMercado> VerificaPh(const ExigenciasDestino &exigencias, bool habilitadoUE,
                                        const QList<LeituraPh> &leituras, const QDate &dataAbate,
                                        const QString &sequenciaAbate);
// The reasons that disqualify the carcass (market code of the last one).
std::optional<RecusaMercado> VerificaDesclassificacao(const QStringList &motivos, const QString &siglaMercado);
// The carcass's age class (months) inside the markets' interval.
std::optional<RecusaMercado> VerificaCronologia(const ExigenciasDestino &exigencias, int minimoMeses, int maximoMeses);
