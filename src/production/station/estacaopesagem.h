#pragma once

#include "session/peso.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class TQuery;

// The statements and rules of the weighing station, apart from its screen. Every statement is
// a list of lines with named parameters (":NAME"), opened by the station in a TQuery on
// Data_Base; the column names below are the ones the station reads.

// Q_OrdemProducao: the started orders of a line and date (order selector), ordered by
// ID_ORDEM_PRODUCAO. Parameters :ID_LINHA_PRODUCAO, :DATA_DESOSSA, :ID_PROCESSO (0 = every
// step), :TERMINAL, :CONTROLA_PRODUCAO_TERMINAL. Columns DESCRICAO_OP, ID_TABELA_PCP,
// SEQUENCIAL_PRODUTO, ID_ORDEM_PRODUCAO, D_SITUACAO_TABELA_PCP, SITUACAO_HISTORICO,
// CODIGO_PRODUTO, ID_RECEPCAO_PRODUTO, CODIGO_UNIDADE_MEDIDA, FORMA_MOVIMENTACAO,
// IGNORA_LEITURA_ETIQUETA, ID_RECEPCAO_ITEM_RASTREADO, SITUACAO_TABELA_PCP.
QStringList SqlOrdemProducaoEstacao();

// The condition that a user column names the user of a parameter: the name as the database
// folds it (any case, blanks trimmed), compared whole, so a user named "a_b" is not "axb". Every
// list of what a user may take (lots, species, permissions) compares users by it.
QString SqlMesmoUsuario(const QString &coluna, const QString &parametro);

// qryBalanca: the scales of a workstation, default first. Parameters :CODIGO_EMPRESA,
// :NOME_ESTACAO. Columns DESCRICAO_BALANCA, ID_BALANCA, ID_PARAMETRO_BALANCA_ITEM, PORTA
// (the port, or IP[:IP_PORTA]), ID_PARAMETRO_BALANCA, INDICE (position of that port among the
// workstation's distinct ports ordered by port, from 0), PADRAO.
QStringList SqlBalancaEstacao();

// Q_Parametros: production parameters of a company (:CODIGO_EMPRESA). Columns HORA_INICIO_DIA
// and HORA_TRANSACAO ("HH24:MI" texts), LIMITE_PESO_MINIMO, LIMITE_PESO_MAXIMO,
// PECAS_MAXIMA_GANCHEIRA, TIPO_MOV_QUARTEIO_ENTRADA, ESPECIE_RELACIONADA_QUARTEIO,
// UTILIZA_QUEBRA_FRIO_DESOSSA, DATA_ABATE_MERCADO_DESTINO, EXIGE_PRODUTO_MATERIA_PRIMA_OP.
QStringList SqlParametrosEstacao();
// Q_ParametrosVendas: the company's returns warehouse (:CODIGO_EMPRESA). Columns
// ALMOXARIFADO_DEVOLUCAO, DESCRICAO, DEVOLUCAO.
QStringList SqlParametrosVendas();
// Q_ParametroNumeroEtiqueta: the company's label-numbering parameters, every column (among
// them FORMATO_NUMERO_CAIXA and IMPRIME_EMPRESA), with the company's SIF (:CODIGO_EMPRESA).
QStringList SqlParametroNumeroEtiqueta();
// Q_Enderecamento: storage addresses of a warehouse (:CODIGO_ALMOXARIFADO). Columns
// ID_ENDERECO_ALMOXARIFADO, DESCRICAO; ordered by DESCRICAO.
QStringList SqlEnderecamento();
// Q_Especie: species for which the user has a lot parameter of the company that fits the
// family (:CODIGO_EMPRESA, :USUARIO, :FAMILIA, :ORIGEM). Columns ID_ESPECIE_GADO, DESCRICAO.
// The user is matched by equality.
QStringList SqlEspecie();
// Q_SiglaTipificacao: ID_TIPIFICACAO_GADO, DESCRICAO, DESCONTO, SIGLA.
QStringList SqlSiglaTipificacao();
// Q_QualidadeCarcaca: ID_QUALIDADE_CARCACA, DESCRICAO.
QStringList SqlQualidadeCarcaca();
// Q_RecipienteIndustrial: CODIGO, DESCRICAO, PESO, ID_RECIPIENTE_INDUSTRIAL ordered by CODIGO.
QStringList SqlRecipienteIndustrial();

// Q_Principal: the weighings of an order (:ID_ORDEM_PRODUCAO, :ID_LOCAL_PRODUCAO; location 0
// = any), newest number first. Columns ESPECIE, NUMERO, PESO, SIGLA, TIPIFICACAO, QUALIDADE,
// ID_LOCAL_PRODUCAO, ID_PESAGEM_DESOSSA, ID_ORDEM_PRODUCAO, ID_QUALIDADE_CARCACA,
// ID_TIPIFICACAO_GADO, ID_ESPECIE_GADO, USUARIO, SEQUENCIAL_PRODUTO, CODIGO_PRODUTO,
// DESCRICAO_PRODUTO, ID_PARAMETRO_LOTE, NUMERO_LOTE, DESCRICAO_LOTE, DATA_MOVIMENTO,
// FORMA_ENTRADA (the caption: "Balança", "Manual", "Leitor", "Leitor/Bal"),
// ETIQUETA_RASTREABILIDADE, ID_RECIPIENTE_INDUSTRIAL, PESO_RECIPIENTE, QTDE_VARA,
// TARA_TOTAL_VARA, TARA_BALANCIM, and LINHAS_GRADE: how many rows the whole statement has. One
// page: at most :LINHAS_LEITURA rows after the row whose NUMERO and ID_PESAGEM_DESOSSA are
// :APOS_NUMERO and :APOS_ID_PESAGEM_DESOSSA (read by key, TQuery::ChaveLeitura).
QStringList SqlPrincipal();
// A data set made Q_Principal as the station reads it: 100 rows a page by key, the first page
// past every weighing, prepared; its order and location still to be bound.
void PreparaGrade(TQuery &grade);

// Q_Total: one row per totals group, GRUPO 'OP', 'PRODUTO' or 'DIA' (a group whose rows are
// not kept has no row). Parameters :ID_TABELA_PCP, :CODIGO_PRODUTO, :CODIGO_PRODUTO_PRINCIPAL
// (0 or empty = any product), :TIPO_LINHA, :DATA_PRODUCAO. Columns GRUPO, UNIDADE,
// QTDE_REGISTRADA, KG_REGISTRADO, QTDE_PRODUZIR, KG_PRODUZIR, QTDE_RESTANTE, KG_RESTANTE,
// RESTANTES (numerics).
QStringList SqlTotal();

// Q_VerificaDestino: the aggregated requirements of the order's slaughter destinations, one
// row (:ID_ORDEM_PRODUCAO). Columns DATA_ABATE, PH, TEMPO_MATURACAO, CLASSIFICADO_ABATE,
// IMPRIME_ETIQUETA, DATA_ABATE_OP, LAYOUT, ATIVO, QTDE_TEMPO_MATURACAO, MODELO_RASTREABILIDADE,
// EXIGENCIA_CRONOLOGIA, MES_MININO_CRONOLOGIA, MES_MAXIMO_CRONOLOGIA, MINIMO_PH_MATURADO,
// MAXIMO_PH_MATURADO, ORDEM_EXPORTACAO.
QStringList SqlVerificaDestino();

// The operator's weighing permissions (VARNO_RH.FUNCIONARIO of the user, matched by equality
// with the trimmed user name; all 0 without a row).
struct PermissoesFuncionario {
    int PERMITE_PESAGEM_DESOSSA_MANUAL = 0;
    int PERMITIR_PESAGEM_DESOSSA_AUT = 0;
    int PESAGEM_DESOSSA_MANUAL = 0;
    int PESAGEM_DESOSSA_LEITOR = 0;
};
PermissoesFuncionario LeFuncionario(const QString &usuario);

// Forms of entry: index of the radio group, caption and the value stored by a weighing.
enum FormaEntrada { FormaBalanca = 0, FormaManual = 1, FormaLeitor = 2, FormaLeitorBalanca = 3 };
QChar ValorFormaEntrada(int forma);

// The form of entry the station opens in: by the line's default (null, 'B', 'M', 'L', 'A',
// anything else), the order's slaughter date and whether the operator may weigh by hand
// (PERMITE_PESAGEM_DESOSSA_MANUAL = 1 and PESAGEM_DESOSSA_MANUAL = 1).
int FormaEntradaInicial(const QVariant &formaEntradaPadrao, bool temDataAbate, bool permiteManual);

// Highest weighing number of an order + 1 (1 without weighings).
int NumeroCarcaca(const QVariant &idOrdemProducao);

// The company's fixed tares (VARNO_PCP.PARAMETROS): fixa when TARA_FIXA_DESOSSA = 1.
struct TarasFixas {
    bool fixa = false;
    Peso carretilha;
    Peso gancheira;
};
TarasFixas LeTarasFixas(const QVariant &codigoEmpresa);

// A numeric column of the company's production parameters; 0 when there is no row, the column
// does not exist or anything fails. Only plain column names are accepted.
double ParametroProducao(const QVariant &codigoEmpresa, const QString &coluna);

// What the station reads of a product (trimmed code) for its tares; all zero when unknown.
struct TarasProduto {
    bool encontrado = false;
    Peso taraGancheira;
    Peso taraBalancim;
    bool utilizaRecipienteIndustrial = false;
    Peso taraVara;
};
TarasProduto LeTarasProduto(const QString &codigoProduto);

// The recipient of the latest weighing of the product on the line from the server's date on:
// its recipient id and rod count, none when that weighing had no recipient or there is none.
struct RecipienteSugerido {
    QVariant idRecipienteIndustrial;
    int varas = 0;
};
std::optional<RecipienteSugerido> SugereRecipiente(const QString &codigoProduto, const QVariant &idLinhaProducao);

// The station's tares and the net weight: net = gross - (trolley + hook trolley + recipient
// total + swing bar).
struct TarasEstacao {
    Peso carretilha;
    Peso gancheira;
    Peso recipiente; // recipient weight + rods x rod tare
    Peso balancim;
    Peso total() const { return carretilha + gancheira + recipiente + balancim; }
    Peso liquido(Peso bruto) const { return bruto - total(); }
};
// "-" followed by the tare, "0.000".
QString TextoTara(Peso tara);
