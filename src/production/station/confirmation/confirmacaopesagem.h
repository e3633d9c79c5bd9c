#pragma once

#include "session/consulta.h"
#include "session/peso.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

class TQuery;

// The rules of a weighing confirmation apart from the screen: the split of a weight over its
// pieces, the checks against the order, product and lot, the log row and the registration of
// one piece on the server. Statements run on the module's connection unless one is given.

// The pieces of a weight: each gets the weight divided by the count cut to whole grams, the
// last one what is left, so that the pieces add up to the weight (10.000 / 3 gives 3.333,
// 3.333, 3.334). A count below 1 counts as 1.
QList<Peso> DividePeso(Peso total, int pecas);
// The per-piece weight of the split (the first piece's).
Peso PesoPorPeca(Peso total, int pecas);

// A number in the shortest general form with "." (the log text's numbers).
QString NumeroGeral(double valor);
// " ID_PESAGEM: <id> NÚMERO: <number> PESO: <weight> ", cut to 250 characters.
QString TextoLog(double idPesagem, int numero, Peso peso, const QString &prefixo = {});

// The weight limits of a product: minimum = percent of the average weight, maximum = average
// + percent of it (both percents of the company's parameters).
struct LimitesPeso {
    Peso medio;
    Peso minimo;
    Peso maximo;
    bool recusa(Peso peso) const { return peso < minimo || peso > maximo; }
};
LimitesPeso CalculaLimites(Peso pesoMedio, const QVariant &percentualMinimo, const QVariant &percentualMaximo);
// "##,##0.00".
QString TextoLimite(Peso peso);

// The receptions that feed an order's planning table; empty when the order has none.
QList<qint64> RecepcoesDaOrdem(const QVariant &idOrdemProducao, const QVariant &idTabelaPcp);
// Whether the product was received in one of the receptions (listed privately to the session
// under key 3 of the IN-list table).
bool ProdutoRecepcionado(const QString &codigoProduto, const QList<qint64> &recepcoes);
// The refusal text when the product was not received in the receptions listed.
QString TextoProdutoNaoRecepcionado(const QVariant &idOrdemProducao, const QVariant &idTabelaPcp,
                                    const QList<qint64> &recepcoes);

// Whether a product belongs to a family (through its raw material). A null family matches no
// product.
bool ProdutoDaFamilia(const QString &codigoProduto, const QVariant &idFamilia);
// True when no quarter with a slaughter record has a lot entry with this box number.
bool CaixaSemQuarteio(const QString &numeroCaixa);
// Whether a quarter of the carcass side and piece type, not reversed, has a lot entry that was
// shipped and not cancelled, in a warehouse of the company (idLoteEntrada 0 = any lot entry).
bool EtiquetaJaExpedida(const QVariant &idRegistroAbate, const QVariant &banda, const QVariant &tipoPeca,
                        const QVariant &idLoteEntrada, const QVariant &codigoEmpresa);
// What the confirmation reads of a product by its code: its key and description, its average
// weight (PESO_BRUTO, 0 when unknown) and whether it is quartered automatically (only when the
// plant generates slaughter stock, GERAR_ESTOQUE_ABATE = 'X').
struct ProdutoConfirmacao {
    QVariant sequencialProduto;
    QString descricao;
    Peso pesoMedio;
    bool quarteioAutomatico = false;
};
// What a confirmation reads of its orders and its product before its checks, in one round trip:
// the receptions that feed the station's order (RecepcoesDaOrdem), whether the board's order takes
// production leftovers (SOBRA = 1), the situation of the board order's planning table, whether the
// product belongs to the board order's family (ProdutoDaFamilia), and the product (nullopt when
// there is no such product). Read once per confirmation: nothing of it changes within one. A data
// set given, closed and with its values bound, is opened in the same round trip.
struct ChavesConfirmacao {
    QString codigoProduto;
    QVariant idOrdemProducao, idTabelaPcp;             // the station's order
    QVariant idOrdemQuadro, idTabelaQuadro, idFamilia; // the board's order
    bool operator==(const ChavesConfirmacao &) const = default;
};
struct FatosConfirmacao {
    ChavesConfirmacao chaves;
    QList<qint64> recepcoes;
    bool exigeSobra = false;
    QString situacaoTabela;
    bool produtoDaFamilia = false;
    std::optional<ProdutoConfirmacao> produto;
    // The keys drawn for the pieces (SorteiaIdsPesagem), when the read was asked to draw them.
    QList<qint64> idsPesagem;
};
// On the given connection (the module's when none); with pecas > 0 the same trip draws the keys
// of that many weighings.
FatosConfirmacao LeFatosConfirmacao(const ChavesConfirmacao &chaves, TQuery *junto = nullptr,
                                    const QSqlDatabase &banco = {}, int pecas = 0);
// Whether the product is quartered automatically (only when the plant generates slaughter
// stock, GERAR_ESTOQUE_ABATE = 'X').
bool QuarteioAutomatico(const QVariant &sequencialProduto);
// The open boxes of a carcass side's quarters (not shipped, not cancelled, the quarter not
// reversed): quarters of the slaughter record, piece type and side, and quarters without piece
// type whose lot entry has the box number. The boxes' lot entries and box numbers, oldest first.
struct QuarteioAberto {
    qint64 idLoteEntrada = 0;
    QString numeroCaixa;
};
QList<QuarteioAberto> QuarteiosAbertos(const QVariant &idRegistroAbate, const QVariant &tipoPeca, const QVariant &banda,
                               const QString &numeroCaixa);
// Whether the lot parameter is allowed to the user (SqlMesmoUsuario) for the species, and,
// with yield control, linked to the family. idParametroLote 0 = any lot of the company.
bool LoteDisponivel(const QVariant &codigoEmpresa, const QVariant &idEspecieGado, const QVariant &idParametroLote,
                    const QString &usuario, const QVariant &idFamilia);
// Whether the product's material belongs to a family of the piece type's yield reference
// (piece type 9 counts as 2).
bool ProdutoNoRendimento(int tipoPeca, const QString &codigoProduto);
// The packaging of a product for a number of pieces: the total tare (PESO_BRUTO_PRODUTO of one
// piece and one box), the packaging tare (individual x pieces + collective) and the box tare.
struct TaraEmbalagem {
    Peso total;
    Peso embalagem;
    Peso caixa;
};
TaraEmbalagem LeTaraEmbalagem(const QVariant &sequencialProduto, int pecas);
// Sets an order's situation.
void AtualizaSituacaoOrdem(const QVariant &idOrdemProducao, const QString &situacao);

// One log row of a weighing of an order.
void GravaLogPesagem(const QVariant &idPesagemDesossa, const QString &usuario, const QString &descricao,
                     const QVariant &idOrdemProducao);

// Every value of the registration of one piece; a value not set is null.
struct PecaPesagem {
    QVariant idPesagemDesossa; // null: drawn by the server
    QVariant idOrdemProducao;
    QVariant sequencialProduto;
    Peso peso;
    QVariant idQualidadeCarcaca, idTipificacaoGado, idEspecieGado;
    QVariant idParametroLote;
    bool diaAnterior = false; // the station opened before the plant's day start
    QVariant idLocalProducao;
    QString formaEntrada;
    QVariant idLoteEntrada;
    QVariant idEnderecoAlmoxarifado;
    QVariant idRegistroAbate;
    QString etiquetaRastreabilidade;
    QVariant banda;
    QVariant taraGancheira, taraCarretilha, taraGancheiraProduto, taraCarretilhaProduto, taraBalancim;
    QString nomeTerminal;
    QVariant idRecipienteIndustrial, pesoRecipiente, qtdeVara, taraTotalVara;
    bool atualizaTaraGancheira = false;
    // The composite supplier's box that the piece cancels and books (as it stood when read).
    struct CaixaComposta {
        QVariant idLoteEntrada, especieMovimento, peso, tipoMovimento, numeroCaixa, idParametroLote, quantidade,
            idLinhaProducao, codigoAlmoxarifado;
    };
    std::optional<CaixaComposta> caixaComposta;
    // Automatic quartering: the quarter and its lot entry, which the piece consumes unless it
    // names a unit of its own (idLoteEntrada).
    bool insereQuarteio = false;
    QString numeroCaixa;
    QVariant tipoMovimento, especieMovimento;
    QDate dataValidade;
    QVariant taraTotal, taraEmbalagem, taraCaixa, codigoSif, codigoAlmoxarifado, idLinhaProducao;
    QVariant idCarcacaPesagem, taraQuarteio, tipoPeca, idTabelaPcp;
    // False when an earlier piece of the same confirmation consumed the unit.
    bool consomeLoteEntrada = true;
};

// What the server registered.
struct PesagemRegistrada {
    qint64 idPesagemDesossa = 0;
    int numero = 0;
    QVariant idLoteEntrada;
};

// The refusal of a registration whose stock unit another weighing already consumed.
class UnidadeJaConsumida : public std::runtime_error {
public:
    explicit UnidadeJaConsumida(const QString &texto);
    QString texto() const { return m_texto; }

private:
    QString m_texto;
};

// Registers one piece in one server call. A unit already consumed raises UnidadeJaConsumida;
// any other failure raises the database's error. Runs inside the caller's transaction.
PesagemRegistrada RegistraPeca(const QSqlDatabase &banco, const PecaPesagem &peca);
PesagemRegistrada RegistraPeca(const PecaPesagem &peca);
// The same registration held for the next round trip on the connection (ConsultaAdiada), inside
// the unit whose begin travels with it: it goes with the label's read that follows it.
// resultado() sends it first when still held and raises its failures as RegistraPeca does.
class PesagemAdiada {
public:
    PesagemAdiada(const QSqlDatabase &banco, const PecaPesagem &peca);
    PesagemRegistrada resultado();

private:
    ConsultaAdiada m_consulta;
};
// The keys of n weighings, drawn from VARNO_PEC.SQ_PESAGEM_DESOSSA in one round trip before they
// are registered: whatever becomes of the registration's answer, the station knows what to look for.
QList<qint64> SorteiaIdsPesagem(int n);
// How many of these weighings stand registered (committed), read on the module's session (a
// session the server ended is opened again first).
int PesagensRegistradas(const QList<qint64> &ids);

// A new box number of the company's pattern, with the line when the company prints it.
QString GeraNumeroCaixa(const QVariant &codigoEmpresa, const QVariant &idLinhaProducao);
