#pragma once

#include "production/station/carcass/etiquetacarcaca.h"

#include <QDate>
#include <QString>
#include <QVariant>

// Stock-control version 2: the raw material typed at the station decides, through its order,
// how the station takes it (labels read, a check weighing on the scale or the box weight as it
// stands), and a quarter read from stock must be the raw material of an active order of the line.

// The flags of the order of a planning table whose raw material is a product code. A product that
// skips label reading skips it in every order.
struct FlagsOrdemMateriaPrima {
    bool ignoraLeituraEtiqueta = false;
    bool ignoraPesagemConferencia = false;
    bool exigeSobra = false; // the order takes production leftovers only (SOBRA = 1)
};
FlagsOrdemMateriaPrima LeFlagsOrdemMateriaPrima(const QVariant &idTabelaPcp, const QString &codigoProduto);

// What the order's flags make of the station.
struct FormaEntradaOrdem {
    enum class PesagemAutomatica {
        Mantem,           // as it is (the scale confirms one frame per weighing)
        Habilita,         // enabled, ticked or not as the operator left it
        MarcaEDesabilita, // ticked and locked: the box weight is confirmed at once
        HabilitaEMarca,   // enabled and ticked
    };
    bool leitorVisivel = false;  // the reader button "&Leitor"
    int formaEntrada = FormaEntradaEtiqueta::Balanca;
    bool aguardandoPesagem = false; // the waiting message shows "Aguardando Pesagem"
    PesagemAutomatica pesagemAutomatica = PesagemAutomatica::Mantem;
};
// Labels read and weighed again on the scale ("Leitor e Balança"); labels read and taken by
// their own weight ("Leitor") when the order skips the check weighing; otherwise the scale alone
// ("Balança"), also for products moved by the scale itself (movement form "S").
FormaEntradaOrdem FormaEntradaDaOrdem(const FlagsOrdemMateriaPrima &flags, const QString &formaMovimentacao,
                                      bool protocoloPrix);

// Whether a product code is the raw material of an order of a line for a day whose planning table
// is active (neither cancelled nor closed); when its company uses production control, the table
// must also be started and in an active or producing period.
bool MateriaPrimaEmOPAtiva(const QVariant &idLinhaProducao, const QDate &data, const QString &codigoProduto);
