#pragma once

#include "session/peso.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// The product, lot and species rules of the weighing station, apart from its screen: which
// raw materials the station's order accepts, the lot parameters of a lot number and the lots a
// user may choose. Every value reaches the database bound.

// A statement and the values it binds (names without the colon).
struct ConsultaSql {
    QStringList sql;
    QVariantMap valores;
    QString texto() const { return sql.join(u'\n'); }
};

// What decides the branches of the product statement.
struct ParametrosBuscaProduto {
    int versaoControleEstoque = 1;
    int utilizaRendimento = 0;           // yield control by lot (1)
    QVariant idFamilia;                  // the board order's family (null: none)
    int exigeMateriaPrimaOP = 0;         // the product must be the order's raw material (1)
    int reclassificaProdutos = 0;        // the board's RECLAS_PRODUTOS_ENTR_DESOSSA (1)
    int permiteSubstituicao = 0;         // the line's permitir_subst_mp_ent_prod (1)
    QVariant idTabelaPcp;                // the station order's planning table
    QVariant sequencialProduto;          // the station order's raw material
};

// The branches a product statement is made of.
enum class RamoProduto {
    Ordem,                 // the raw material of an order of the planning table
    OrdemProduto,          // ... and it is the station order's raw material
    Familia,               // a raw material of the family
    FamiliaOrdemProduto,   // the family branch and the order-product condition
    Composicao,            // a one-component composition whose component is an order's raw material
    Substituicao,          // a substitute of a technical-sheet item of the planning table
    SubstituicaoFamilia,   // the substitution branch within the family
    Todos,                 // every product (stock-control version 1 without a rule)
};
QList<RamoProduto> RamosBuscaProduto(const ParametrosBuscaProduto &p);

// The raw materials the station's order accepts: "SELECT DISTINCT" over the union of the
// branches. For the search dialog (filtroPesquisa) the columns are "Código" and "Descrição";
// otherwise FORMA_MOVIMENTACAO, SEQUENCIAL_PRODUTO, DESCRICAO, CODIGO_PRODUTO,
// TARA_CARRETILHA, TARA_GANCHEIRA, APURACAO_QUANTIDADE_EXPEDIDA, TARA_BALANCIM.
ConsultaSql SqlBuscaProduto(const ParametrosBuscaProduto &p, bool filtroPesquisa);

// A product or lot number typed by the operator: digits only (surrounding spaces allowed).
std::optional<qint64> NumeroDigitado(const QString &texto);

// A product row of the product statement.
struct ProdutoEstacao {
    QString formaMovimentacao;
    QVariant sequencialProduto;
    QString descricao;
    QString codigoProduto;
    Peso taraCarretilha;
    Peso taraGancheira;
    int apuracaoQuantidadeExpedida = 0;
    Peso taraBalancim;
};
// The outcome of running the product statement for a typed code.
struct BuscaProduto {
    bool haLinhas = false;                  // the statement returned any row
    std::optional<ProdutoEstacao> produto;  // the row of the code
};
BuscaProduto ExecutaBuscaProduto(const ParametrosBuscaProduto &p, qint64 codigoProduto);

// The product's average weight (PESO_BRUTO) by its code; 0 when unknown.
Peso PesoMedioProduto(const QString &codigoProduto);
// limite (percent) of the average weight, to the gram.
Peso PercentualPeso(const QVariant &limitePercentual, Peso pesoMedio);

// A product by its code for the search result: description (empty when none), with yield
// control and a family also requiring the product's material among the family's.
QString DescricaoProdutoPesquisa(qint64 codigoProduto, bool exigeFamilia, const QVariant &idFamilia);

// The lot parameter of a lot number of the company, of the family when asked (null: none).
QVariant ParametroLote(const QVariant &codigoEmpresa, qint64 numeroLote, bool exigeFamilia, const QVariant &idFamilia);
// The description of a lot number of the company (empty when none).
QString DescricaoLote(const QVariant &codigoEmpresa, qint64 numeroLote);

// The lots a user may choose for a species: NUMERO_LOTE "Número Lote", DESCRICAO "Descrição",
// CODIGO_EMPRESA "Empresa", ORIGEM "Origem", OPERACAO "Operação" of the company, the user
// matched by equality, of the family with yield control.
ConsultaSql SqlPesquisaLote(const QVariant &codigoEmpresa, const QString &usuario, const QVariant &idEspecie,
                            bool exigeFamilia, const QVariant &idFamilia);

// The first lot number the user may take for the species (Q_Lote): the lot parameter
// idParametroLote when above 0, any otherwise; the family counts with yield control.
std::optional<QString> PrimeiroLote(const QVariant &codigoEmpresa, const QString &usuario, const QVariant &idEspecie,
                                    const QVariant &idParametroLote, const QVariant &idFamilia);

// The species has weight classes (VARNO_PEC.CLASSIFICACAO_PESAGEM).
bool EspecieTemFaixa(const QVariant &idEspecie);
