#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// The rules of the entry of carcass, quarter, box and hook-trolley labels apart from the
// screen: where a read label goes, the form of a traceability label, the pieces of a carcass
// already weighed, and what the entry reads of the plant database (every value bound).

// Forms of entry, as the station numbers them.
namespace FormaEntradaEtiqueta {
constexpr int Balanca = 0;
constexpr int Manual = 1;
constexpr int Leitor = 2;
constexpr int LeitorBalanca = 3;
}

// A traceability label with its side as a digit: "A" in position 15 becomes "1" and "B"
// becomes "2"; the text trimmed, everything else unchanged.
QString EtiquetaComLadoNumerico(const QString &etiqueta);

// The flag of the slaughter record that marks a piece weighed: the side letter ("1" or "A" =
// "A", "2" or "B" = "B") and the piece type (1 to 3) of positions 15 and 16, "A1" to "B3";
// empty when the label has no valid side or piece type there.
QString CampoPecaLida(const QString &etiqueta);

// Where a read label goes.
enum class DestinoEtiqueta {
    Nenhum,                    // an empty label
    Pallet,                    // pallet feeding
    Gancheira,                 // the hook-trolley loop
    GancheiraFormaInvalida,    // a hook trolley outside the form "Leitor": refused
    LoteAgrupado,              // grouped-lot feeding
    LoteAgrupadoFormaInvalida, // a grouped lot outside the form "Leitor e Balança": refused
    Rastreabilidade,           // a carcass piece by its slaughter record
    Caixa,                     // a box or quarter in stock
};
struct ContextoDespacho {
    int formaEntrada = FormaEntradaEtiqueta::Balanca;
    int versaoControleEstoque = 1;
    bool reprocesso = false; // the board's order reprocesses stock (OPERACAO 'R')
};
DestinoEtiqueta DestinoDaEtiqueta(const QString &etiqueta, const ContextoDespacho &contexto);

// What is wrong with the form of a traceability label weighed at the station (its side already
// a digit): not 16 characters or not starting with "R", a piece type other than 1 to 3, a side
// other than 1 or 2.
enum class FormatoRastreabilidade { Valido, Tamanho, Origem, Banda };
FormatoRastreabilidade VerificaFormatoRastreabilidade(const QString &etiqueta);

// The refusal of a lot of another inspection number (SIF) than its order's; nothing when
// either is empty or they match.
std::optional<QString> TextoSifDivergente(const QString &sifLote, const QString &sifOrdem, const QVariant &idOrdemProducao,
                                          const QVariant &idTabelaPcp);

// A quarter in stock read in the form "Leitor" while the plant weighs quarters cold: it may
// only be read in "Leitor e Balança".
bool QuarteioExigeLeitorBalanca(bool quebraFrio, int formaEntrada, bool loteEhQuarteio, int versaoControleEstoque);

// ---- what the entry reads ----

// Whether the piece named by a flag ("A1" to "B3", see CampoPecaLida) of a slaughter record
// was weighed. Any other name is never weighed.
bool PecaJaLida(qint64 idRegistroAbate, const QString &campo);
// The traceability references (piece types) of the families of the components of a composed
// product other than a piece type; empty for a product that is not composed.
QList<int> ReferenciasComposicao(const QString &codigoProduto, int tipoPeca);
// A weighing of an order that already carries a traceability label.
bool EtiquetaPesadaNaOrdem(const QString &etiqueta, const QVariant &idOrdemProducao);

// The carcass of a slaughter record.
struct CarcacaRegistro {
    bool encontrado = false;
    qint64 idCarcacaPesagem = 0;
    QVariant idEnderecoAlmoxarifado;
    QDate dataAbate;
    QVariant idEspecie, idTipificacao, idQualidade;
    QString resultadoClassificacao;
    int idadeMinima = 0;
    int idadeMaxima = 0;
};
CarcacaRegistro LeCarcacaRegistro(qint64 idRegistroAbate);

// The kind of the product receiving that brought a lot in (through its tracked receiving
// item), "X" when none.
QString TipoRecepcaoLote(const QVariant &idLoteEntrada);
// The inspection number (SIF) of an order within a planning table; empty when none.
QString SifDaOrdem(const QVariant &idOrdemProducao, const QVariant &idTabelaPcp);

// The quarter lot of a box number: the lot, its carcass weighing (0 none), side and whether
// its lot parameter marks production leftovers.
struct QuarteioCaixa {
    qint64 idLoteEntrada = 0;
    qint64 idCarcacaPesagem = 0;
    int banda = 0;
    int sobraProducao = 0;
};
std::optional<QuarteioCaixa> LeQuarteioCaixa(const QVariant &codigoEmpresa, const QString &numeroCaixa);

// The hook trolley a box hangs on; empty when none.
QString GancheiraDaCaixa(const QString &numeroCaixa);
// A hook trolley: whether it exists and when and by whom it was dismantled.
struct Gancheira {
    bool encontrada = false;
    QDateTime dataDesmontagem;
    QString usuarioDesmontagem;
};
Gancheira LeGancheira(const QString &idGancheira);
// Every box of a hook trolley (box number and lot), in the order they were hung: whether it is
// still in stock (neither consumed nor shipped) and whether a deboning weighing took it.
struct CaixaGancheira {
    QString numeroCaixa;
    qint64 idLoteEntrada = 0;
    bool emEstoque = true;
    bool pesada = false;
};
QList<CaixaGancheira> CaixasDaGancheira(const QString &idGancheira);
// Whether a deboning weighing took a lot.
bool LotePesado(const QVariant &idLoteEntrada);
// The text of the production block of a lot (the pallet's wording when a pallet is read), or
// the general block text when the block has no history.
QString MensagemBloqueio(const QVariant &idLoteEntrada, bool pallet);
// The company's returns warehouse when it takes returns (DEVOLUCAO = 1): code and name.
struct AlmoxarifadoDevolucao {
    int codigo = 0;
    QString descricao;
};
std::optional<AlmoxarifadoDevolucao> LeAlmoxarifadoDevolucao(const QVariant &codigoEmpresa);
// The product code and lot of a quarter of a carcass side and piece type in the company's
// warehouses, or of the lot of a box number that has no quarter.
struct ProdutoQuarteio {
    QString codigoProduto;
    qint64 idLoteEntrada = 0;
};
std::optional<ProdutoQuarteio> BuscaProdutoQuarteio(qint64 idRegistroAbate, int banda, int tipoPeca,
                                                    const QString &numeroCaixa, const QVariant &codigoEmpresa);
// The same reads for many boxes at once (a pallet's), one statement each with the keys bound as
// an array: the hook trolley of each box number that hangs on one; the quarter lot of each box
// number that has a lot; the lots a deboning weighing took; the receiving kind of each lot that
// has one. The one-box reads above are these with one key, and are memorized as the reads are.
QHash<QString, QString> GancheirasDasCaixas(const QStringList &numerosCaixa);
QHash<QString, QuarteioCaixa> QuarteiosDasCaixas(const QVariant &codigoEmpresa, const QStringList &numerosCaixa);
QSet<qint64> LotesPesados(const QList<qint64> &lotes);
QHash<qint64, QString> TiposRecepcaoLotes(const QList<qint64> &lotes);
// While reads are memorized: the one-box reads of every box (box numbers) and lot of a pallet,
// and its lot rows (AntecipaLotesEntrada), read ahead for all of them together (five statements
// for the whole pallet).
void AntecipaLeiturasDasCaixas(const QVariant &codigoEmpresa, const QStringList &numerosCaixa, const QList<qint64> &lotes);
// Dismantles a pallet: its lots leave it and it is marked dismantled, in the transaction under way.
void DesmontaPallet(const QVariant &idPallet);
