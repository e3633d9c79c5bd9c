#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class TQuery;

// The statements and rules of the production-entry board, apart from its screen.

// Production lines the database user may work on (:VERSAO_CONTROLE_ESTOQUE).
QStringList SqlLinha();
// The deboning lines of the current company; the first is the default line.
QStringList SqlLinhaPadrao();
// The process steps of a line, in order (:ID_LINHA_PRODUCAO).
QStringList SqlProcesso();
// Production parameters of a company (:CODIGO_EMPRESA).
QStringList SqlParametros();
// The workstation's default scale row (:CODIGO_EMPRESA, :ESTACAO).
QStringList SqlParametroBalanca();
// The order rows of a line and programming date; parameters set by FiltroPesagemDesossa.
QStringList SqlPesagemDesossa();

// Pieces of the main query that other order lists share.
// SITUACAO_TABELA_PCP from the two server texts (SQL expressions d and h): a table started by
// production control counts as started only while its history is active.
QString SqlRegraSituacaoTabelaPcp(const QString &d, const QString &h);
// The columns D_SITUACAO_TABELA_PCP and SITUACAO_HISTORICO of the planning table joined by
// SqlJuncaoSituacao(), one line each, without separating commas.
QStringList SqlSituacaoServidor();
// The lateral join that gives an order's planning table (expression) its situations.
QString SqlJuncaoSituacao(const QString &idTabelaPcp);
// The process step (:ID_PROCESSO, 0 = every step) and workstation (:TERMINAL,
// :CONTROLA_PRODUCAO_TERMINAL) conditions of an order (alias of ORDEM_PRODUCAO), each line
// starting with "and".
QStringList SqlFiltroProcessoTerminal(const QString &ordem);

// The situation texts of the board.
inline constexpr auto SituacaoProgramada = "Programada";
inline constexpr auto SituacaoIniciada = "Iniciada";
inline constexpr auto SituacaoAtiva = "Ativa";
inline constexpr auto SituacaoDesativada = "Desativada";
// Bound for an unticked situation box: matches no situation.
inline constexpr auto SituacaoNenhuma = "X";

// The parameters of one search of the main query.
struct FiltroPesagemDesossa {
    QVariant idLinhaProducao;
    QDate data;
    int idLocalProducao = 0;
    QString terminal;
    QVariant controlaProducaoTerminal = 0;
    // The selected process step; 0 lists every step.
    QVariant idProcesso = 0;
    bool filtraSituacao = false;
    bool programada = false;
    bool ativa = true;
    bool desativada = true;

    void aplica(TQuery &query) const;
};

// The board's three search data sets given their statements, each prepared on the session: a search
// reopens them with other values each time.
void PreparaPesquisaPesagemDesossa(TQuery &parametros, TQuery &pesagem, TQuery &balanca);

// One search of the board: the company's parameters (SqlParametros, :CODIGO_EMPRESA), the order
// rows of the filter (SqlPesagemDesossa) and the workstation's default scale row
// (SqlParametroBalanca, :CODIGO_EMPRESA and the filter's terminal as :ESTACAO), opened in one
// round trip. The rows depend on the company's terminal control, read with them: they are asked
// with the value the previous search read (controleAnterior) and asked again, alone, when the
// parameters now say otherwise or there was no previous search (an invalid value). Returns the
// terminal control read, 0 when the company has no parameters, for the next search.
QVariant PesquisaPesagemDesossa(TQuery &parametros, TQuery &pesagem, TQuery &balanca, FiltroPesagemDesossa filtro,
                                const QVariant &codigoEmpresa, const QVariant &controleAnterior);

// The company works with production locations (PRODUCAO_POR_LOCAL = 1); false on any error.
bool UsaProducaoPorLocal(const QVariant &codigoEmpresa);
// The database user's production location in the company; -1 when there is none or on error.
int LocalProducaoUsuario(const QVariant &codigoEmpresa);

// The selected date, as a whole day, is later than the server's date.
bool DataPosteriorAoServidor(const QDate &data);

// SITUACAO_TABELA_PCP of a planning table as the server sees it now (the rule of the main
// query); null when the table does not exist.
QVariant SituacaoAtualTabelaPcp(const QVariant &idTabelaPcp);

// Closes a production order by hand: logs the closing with the situation it had and marks the
// order closed ('A'), both in one transaction.
void EncerraOrdemProducao(const QVariant &idOrdemProducao, const QString &situacaoAnterior);
// The log text of a manual closing.
QString TextoLogEncerramento(const QString &situacaoAnterior);

// Ends the production entry of a planning table ("Produção Finalizada").
void FinalizaEntradaProducao(const QVariant &idTabelaPcp);

// A configuration value as a number; no value when it is empty or not a number.
std::optional<int> NumeroConfig(const QVariant &valor);

// Text colour of an order row that is not focused (first rule that matches); no value keeps the
// grid's default.
std::optional<QColor> CorTextoOrdem(const QString &situacao, const QString &situacaoTabelaPcp,
                                    std::optional<int> utilizaRendimento);

// Quantities as the grid shows them ("##,###,##0") and their footer sums ("0").
QString FormataQuantidade(const QVariant &valor);
QString FormataSomaQuantidade(const QVariant &valor);
