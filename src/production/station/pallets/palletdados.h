#pragma once

#include "production/station/pallets/rateiopallet.h"
#include "session/peso.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <stdexcept>

// What the station reads of a pallet or grouped lot and what the server registers for it, on a
// given connection; the statements bind every value and the boxes travel as bound arrays.

// A box of a pallet not yet used by a deboning weighing (Q_Pallet): doFamilia false when yield
// control is on, the order has a family and the product's material is not one of its raw
// materials; a
// quarter's box has its slaughter record, carcass weighing and side; tendal when its product
// comes from a hanging-rail line.
struct CaixaPallet {
    QString numeroCaixa;
    qint64 idPallet = 0;
    qint64 idLoteEntrada = 0;
    bool bloqueado = false;
    QString codigoProduto;
    bool doFamilia = true;
    Peso peso;
    Peso pesoTotal;
    qint64 idRegistroAbate = 0;
    qint64 idCarcacaPesagem = 0;
    int banda = 0;
    bool tendal = false;
};
QList<CaixaPallet> CaixasDoPallet(const QSqlDatabase &banco, qint64 idPallet, const QVariant &idFamilia);
// Every box of the pallet comes from a hanging-rail line (it is weighed whole).
bool PalletTendal(const QList<CaixaPallet> &caixas);

// The products of the boxes outside the family, each once, in the boxes' order, ", " between.
QString ProdutosForaDaFamilia(const QList<CaixaPallet> &caixas);

// The lots of a grouped lot (Q_PalletAgrupadoPorLote): "OP" the boxes of production table
// chave, "RP" those of the items of product receiving chave (the receiving in idPallet); of the
// product, of the traceability origin unless it is 0 (no origin counts as 0), in stock.
QList<CaixaAgrupada> LotesAgrupados(const QSqlDatabase &banco, const QString &tipo, qint64 chave,
                                    const QString &codigoProduto, qint64 idRastreioOrigem);

// The values of the weighings of a pallet's boxes besides each box's lot entry and weight.
struct RegistroPallet {
    qint64 idOrdemProducao = 0;
    QVariant idQualidadeCarcaca, idTipificacaoGado, idEspecieGado, idParametroLote;
    bool diaAnterior = false;
    QVariant idLocalProducao;
    QString formaEntrada;
    QVariant idEnderecoAlmoxarifado;
    Peso taraGancheira, taraCarretilha, taraBalancim;
    QString nomeTerminal;
};

// A weighing the server registered for a box.
struct CaixaRegistrada {
    qint64 idPesagemDesossa = 0;
    int numero = 0;
    qint64 idLoteEntrada = 0;
};

// The pallet or group was used by another station (a box consumed or merged, the pallet
// dismantled) since it was read: nothing was registered.
class PalletJaUsado : public std::runtime_error {
public:
    explicit PalletJaUsado(const QString &texto);
    QString texto() const { return m_texto; }

private:
    QString m_texto;
};

// Registers box i with weight pesos[i] in one statement, all or nothing; with idPallet above 0
// the pallet is dismantled in it. Raises PalletJaUsado, or the database's error.
QList<CaixaRegistrada> RegistraCaixas(const QSqlDatabase &banco, const RegistroPallet &registro,
                                      const QList<qint64> &lotes, const QList<Peso> &pesos, qint64 idPallet);
// Registers every box of the pallet still in stock by its own weight and dismantles it, in one
// statement (INCLUIR_REGISTROS_PALLET).
QList<CaixaRegistrada> IncluiRegistrosPallet(const QSqlDatabase &banco, const RegistroPallet &registro, qint64 idPallet);

// A new box of a merge.
struct CaixaNova {
    qint64 idLoteEntrada = 0;
    QString numeroCaixa;
    Peso peso;
};
// Merges the lot entries of a group into the weighed box (weight pesado) and the rest, the
// weighed box first: "OP" boxes of a production table (the pallets given dismantled with it),
// "RP" boxes of a receiving, each new box on a receiving item of its own. Raises PalletJaUsado
// when a box is gone.
QList<CaixaNova> MesclaLotes(const QSqlDatabase &banco, const QString &tipo, const QList<qint64> &lotes, Peso pesado,
                             const QList<qint64> &palletsDesmontar);
