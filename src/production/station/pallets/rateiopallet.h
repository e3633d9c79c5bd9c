#pragma once

#include "session/peso.h"

#include <QList>
#include <QString>

// The rules of a pallet or grouped lot weighed once, apart from the screen.

// The shares of a weighed total among boxes in proportion to their recorded weights: each
// box's share rounded to the gram (a half gram to the even gram), the last box what is left,
// so that the shares add up to the weighed total exactly (10, 20 and 30 kg weighed at 61 give
// 10.167, 20.333 and 30.500). Boxes of no weight at all share the total evenly.
QList<Peso> RateiaPeso(const QList<Peso> &caixas, Peso pesado);

// One box of a grouped lot, in the order the group is walked (production date, pallet, lot
// entry); idPallet 0 when it is on none, pesoPallet the weight of the group's boxes on its pallet.
struct CaixaAgrupada {
    qint64 idLoteEntrada = 0;
    QString numeroCaixa;
    QString codigoProduto;
    Peso peso;
    qint64 idPallet = 0;
    Peso pesoPallet;
    qint64 sequencialProduto = 0;
};

// What a weighing of a grouped lot takes: a box of exactly the weighed weight, whole; or the
// first boxes whose weights cover it, merged into the weighed box and the rest (the pallets
// those boxes complete are dismantled with the merge).
struct EscolhaAgrupada {
    enum class Recusa { Nenhuma, PesoNaoPositivo, AcimaDoTotal };
    Recusa recusa = Recusa::Nenhuma;
    int inteira = -1;                  // the index of the box weighed whole, -1 for a merge
    QList<qint64> mescladas;           // the lot entries merged, in walk order
    QList<qint64> palletsCompletos;    // the pallets the merged boxes complete
};
EscolhaAgrupada EscolheCaixasAgrupadas(const QList<CaixaAgrupada> &caixas, Peso pesado);
