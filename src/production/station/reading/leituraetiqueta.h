#pragma once

#include "session/consulta.h"

#include <QDate>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The statements of label reading: the stock lot of a read label and the slaughter record of
// its carcass. Each is a list of lines with named parameters (":NAME"), opened by the station
// in a TQuery on Data_Base; the column names below are the ones the station reads.

// Q_LoteEntrada: the lot entries in stock (not cancelled, not shipped, not tied to an order
// item) with a box number, in a warehouse of the company, newest first. Parameters
// :CODIGO_EMPRESA, :NUMERO_CAIXA. Columns: the lot's stock columns (ID_LOTE_ENTRADA,
// NUMERO_CAIXA, DATA_PRODUCAO, SEQUENCIAL_PRODUTO, PESO, TARA_TOTAL, TIPO_MOVIMENTO,
// ESPECIE_MOVIMENTO, DATA_VALIDADE, LIBERADO, CODIGO_ALMOXARIFADO, ID_ENDERECO_ALMOXARIFADO,
// ID_PARAMETRO_LOTE, ID_TABELA_PCP, ID_PALLET, ID_ITEM_RECEPCAO_PRODUTO, ID_ITEM_TABELA_PCP,
// DATA_ABATE, CODIGO_SIF, QUARTEIO, ID_RASTREIO_ORIGEM, PROCEDENCIA, NOME_TERMINAL,
// USUARIO_CRIACAO, CANCELADO, EXPEDIDO, ID_ITEM_PEDIDO_LOTE, ID_LINHA_PRODUCAO), QUANTIDADE
// (the lot's quantity when the product counts shipped quantities, else 1), BLOQUEADO (0 when
// null), PRODUTO_COMPOSTO (1 when the receiving item names an origin product),
// DESMONTAR_AUTOMATICO (the pallet's, 0 without one), the product's TIPO_CLASSIFICACAO,
// CODIGO_PRODUTO, DESC_PRODUTO, APURACAO_QUANTIDADE_EXPEDIDA, FORMA_MOVIMENTACAO,
// MOVIMENTACAO_PRODUCAO, the quarter's ID_QUARTEIO and the receiving's ID_RECEPCAO_PRODUTO.
QStringList SqlLoteEntrada();
// The same for many box numbers at once (:CAIXAS, an array of them): each box's rows in the same
// order, one box after the other.
QStringList SqlLotesEntrada();
// While reads are memorized (LeiturasMemorizadas): the rows of Q_LoteEntrada of every box number
// read ahead in one statement (SqlLotesEntrada), and those of one of them, to open the data set on.
void AntecipaLotesEntrada(const QVariant &codigoEmpresa, const QStringList &numerosCaixa);
struct LotesLidos {
    QSqlRecord campos;
    LinhasResultado linhas;
};
std::optional<LotesLidos> LotesLidosAntes(const QVariant &codigoEmpresa, const QString &numeroCaixa);

// Q_RegistroAbate: the slaughter record of a carcass weighing (:ID_CARCACA_PESAGEM) united with
// the one of the quarter that became a lot entry (:ID_LOTE_ENTRADA, or null), for a side
// (:BANDA, "A" or "B"; null counts as "A"). Columns: every column of the record, and
// ID_DESTINO_PROCEDENCIA (the lot's own provenance, else the side's final provenance, else the
// slaughter lot's destination, else, for the quarter's record, the destination of the
// receiving that brought the lot in), NUMERO_LOTE and SEQUENCIA of the slaughter lot,
// LOTE_ETIQUETA (the slaughter sequence as "0000"), DIA (the day number, else the ear tag),
// IDADE_MINIMA and IDADE_MAXIMA (months of the age class, 0 without one).
QStringList SqlRegistroAbate();

// Q_ParametoCodigoBarras: the items of the barcode layout of a label length (:CAMPO_CHAVE) that
// locate a field (:COLUNA_RELACIONADA; empty = every item). Columns ID_PARAMETRO_CODIGO_BARRAS,
// CAMPO_CHAVE, ID_ITEM_PARAMETRO_CODIGO_BARRAS, COLUNA_RELACIONADA, POSICAO, QTD_DIGITOS.
QStringList SqlParametroCodigoBarras();

// Where a field lies in a label: first character (from 1) and length; none without an item.
struct PosicaoCampo {
    int posicao = 0;
    int digitos = 0;
};
// The box number of a box label: the part of the trimmed label at the box-number field,
// lengthened by the plant-code field's length when the company prints the plant code. Empty
// without a box-number field.
QString CortaNumeroCaixa(const QString &etiqueta, const std::optional<PosicaoCampo> &numeroCaixa,
                         const std::optional<PosicaoCampo> &codigoFabrica, bool imprimeEmpresa);
// The same with the layout read from the plant database for the label's length and the
// company's label numbering. A traceability label ("R...") is its own box number; an empty label
// has an empty one.
QString NumeroCaixaEtiqueta(const QVariant &codigoEmpresa, const QString &etiqueta);
// The box number of a box label when the label holds it whole: nothing without a box-number field
// for the label's length, or when the label is shorter than the field (and the plant code the
// company prints) reaches.
std::optional<QString> NumeroCaixaCompleto(const QVariant &codigoEmpresa, const QString &etiqueta);

// Whether the keys of Q_LoteEntrada and Q_RegistroAbate can name a row, the station's "none"
// named as such: an empty box number names no box; carcass weighing 0 (or null) and lot entry 0
// (or null) name neither a carcass nor a quarter. Without a key the station reads nothing and
// leaves the data set closed, as before any label was read.
bool NomeiaCaixa(const QString &numeroCaixa);
bool NomeiaRegistroAbate(const QVariant &idCarcacaPesagem, const QVariant &idLoteEntrada);

// What the checks read of a slaughter record: its slaughter date and sequence. Record 0 is the
// station's "no record": nothing is read.
struct DadosRegistroAbate {
    bool encontrado = false;
    QDate dataAbate;
    QString sequenciaAbate;
};
DadosRegistroAbate LeRegistroAbate(qint64 idRegistroAbate);

// The kinds of a read label, by its first characters (the text trimmed): "OP" or "RP" a
// grouped lot, "R" a carcass traceability label, "P" a pallet, "G" a hook trolley, anything
// else a box label.
enum class TipoEtiqueta { Vazia, Rastreabilidade, LoteAgrupado, Pallet, Gancheira, Caixa };
TipoEtiqueta TipoDaEtiqueta(const QString &etiqueta);

// A text of one or more digits 0-9 and nothing else.
bool SoDigitos(QStringView texto);

// A traceability label: "R", the 13-digit slaughter record, the side ("1" or "A" side A = 1,
// "2" or "B" side B = 2, "0" none = 0) and the piece type. Nothing when the record is not 13
// digits.
struct EtiquetaRastreabilidade {
    qint64 idRegistroAbate = 0;
    int banda = 0;
    QString lado; // the side's character as printed
    int tipoPeca = 0;
};
std::optional<EtiquetaRastreabilidade> LeEtiquetaRastreabilidade(const QString &etiqueta);

// A grouped-lot label: "OP" (lots of a planning table) or "RP" (lots of a product receiving),
// the 9-digit key and the 8-digit product code. Nothing unless it has that form.
struct EtiquetaLoteAgrupado {
    QString tipo;
    qint64 chave = 0;
    qint64 codigoProduto = 0;
};
std::optional<EtiquetaLoteAgrupado> LeEtiquetaLoteAgrupado(const QString &etiqueta);

// The started orders of the station's list (the parameters of Q_OrdemProducao) whose raw
// material is a product (:SEQUENCIAL_PRODUTO): columns ID_ORDEM_PRODUCAO, ID_TABELA_PCP,
// CODIGO_PRODUTO and DESCRICAO ("O.P: <table> - <table description>, Matéria-Prima: <product>"),
// ordered by order.
QStringList SqlOrdensMateriaPrima();
// The same, of a planning table (:ID_TABELA_PCP): the order of a grouped lot's production table.
QStringList SqlOrdemTabelaPcp();
// An order that a reading may take, as the statements above list it.
struct OrdemDaLeitura {
    qint64 idOrdemProducao = 0;
    QString codigoProduto;
    QString descricao;
};
// The order a reading takes among the orders of the label's slaughter lot that take its raw
// material: the one the station is on when it is among them, otherwise the only one; none when
// there is none or when several are left (the reading refuses those).
std::optional<OrdemDaLeitura> OrdemDoLoteAbate(const QList<OrdemDaLeitura> &ordens, qint64 ordemAtual);
// The active hanging-rail planning tables of a company (:CODIGO_EMPRESA), highest first:
// column ID_TABELA_PCP.
QStringList SqlOrdemTendal();
// The started orders of the station's list (the parameters of Q_OrdemProducao: the board's line,
// date, process step and, when production is controlled by terminal, this workstation) that take
// a product (:SEQUENCIAL_PRODUTO) from the slaughter lot of a record (:ID_REGISTRO_ABATE); the
// columns of SqlOrdensMateriaPrima.
QStringList SqlOrdemLoteAbate();
// Q_VerificaQuarteioAutomatico: whether the product of a code (:CODIGO_PRODUTO) is quartered
// automatically, only where the plant generates stock at slaughter: columns
// QUARTEIO_AUTOMATICO, SEQUENCIAL_PRODUTO, CODIGO_PRODUTO.
QStringList SqlVerificaQuarteioAutomatico();
// The grouped-lot labels of a product code (:CODIGO_PRODUTO) whose lots are in stock and not
// yet weighed: columns "OP/RP", "Data Produção", "Peso", "Etiqueta".
QStringList SqlPesquisaLoteAgrupado();

// The provenance codes allowed for an order, comma-separated, an item with a blank, comma or
// double quote enclosed in double quotes; the plant's notice when there is none.
QString ListaProcedencias(const QStringList &siglas);
