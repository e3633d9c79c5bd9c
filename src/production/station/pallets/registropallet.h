#pragma once

#include "production/station/pallets/palletdados.h"

#include <functional>

// The registration of a hanging-rail pallet or a grouped lot weighed once, apart from the screen.
// Everything that waits for a person (the weight warning) comes first, outside any transaction;
// then one unit of work (a savepoint inside the caller's transaction) registers the pallet or
// group whole, or leaves nothing of it.

// A box of a weighed hanging-rail pallet with its share of the weighed total.
struct CotaPallet {
    CaixaPallet caixa;
    Peso cota;
};

// Asked for each share before anything is registered: true registers it (within the product's
// limits, or released by a supervisor in the warning), false refuses the whole pallet.
using LiberaCota = std::function<bool(const CotaPallet &cota)>;

struct ResultadoPallet {
    enum class Situacao { Registrado, Recusado };
    Situacao situacao = Situacao::Recusado;
    QList<CotaPallet> cotas;
    QList<CaixaRegistrada> registradas;
};

// Shares the weighed total among the pallet's boxes, asks each share, and registers every box
// with its share and dismantles the pallet in one unit of work. A share of no weight is refused
// without asking. Raises PalletJaUsado (nothing registered) or the database's error.
ResultadoPallet RegistraPalletTendal(const QSqlDatabase &banco, const RegistroPallet &registro,
                                     const QList<CaixaPallet> &caixas, Peso pesado, const LiberaCota &libera);

// Asked for each box a grouped lot's weighing takes (the box weighed whole, or each box merged),
// before anything changes: false refuses the weighing.
using VerificaCaixaAgrupada = std::function<bool(const CaixaAgrupada &caixa)>;

// A grouped lot weighed: its choice (a refusal registers nothing and changes nothing), a box
// refused by the check, the box weighed whole or the new box of the merge, and its weighing.
struct ResultadoLoteAgrupado {
    EscolhaAgrupada escolha;
    bool caixaRecusada = false;
    QString numeroCaixa;          // the box the weighing consumed
    QList<CaixaNova> novas;       // the boxes of the merge, the weighed one first
    std::optional<CaixaRegistrada> registrada;
};
// kind "OP" or "RP". The boxes it takes checked first (verifica, when given), then in one unit of
// work: the merge when no box weighs the weighed total, the pallets completed by it dismantled
// ("OP"), and the weighing of the weighed box.
ResultadoLoteAgrupado RegistraLoteAgrupado(const QSqlDatabase &banco, const RegistroPallet &registro,
                                           const QString &tipo, const QList<CaixaAgrupada> &caixas, Peso pesado,
                                           const VerificaCaixaAgrupada &verifica = {});
