#pragma once

#include "production/station/confirmation/confirmacaopesagem.h"
#include "production/station/tf_pesagemdesossadetalhe.h"

#include <QSet>

#include <optional>

// What one confirmation of the station carries from its checks to the registration of its pieces.
struct TF_PesagemDesossaDetalhe::Confirmacao {
    bool pelaBalanca = false;    // run by the packet of a scale of the request protocol
    // The piece on the scale was new when the confirmation began; what the scale or a reading
    // does while it runs (its warning waits on the supervisor) changes neither this nor the weight.
    bool novaPesagem = false;
    Peso peso;                   // the weight it registers, as it stood at its checks
    int pecas = 1;
    Peso porPeca;                // the per-piece weight, whole grams
    double idPesagem = 0;        // the weighing id drawn for the first piece (0: not yet)
    QString codigoProduto;
    QVariant sequencialProduto;
    bool quarteioAutomatico = false;
    bool registrou = false;      // pieces were registered (and committed)
    QSet<qint64> lotesConsumidos; // the units its pieces consumed
    QList<qint64> idsPesagem;     // the keys drawn for its pieces before they were registered
    QList<qint64> idsSorteados;   // the keys the facts' trip drew, for idsPesagem
    // Its last piece's registration, held to travel with the label's read (labels asked for).
    bool adiaUltimaPeca = false;
    std::optional<PesagemAdiada> registroAdiado;
    QList<EtiquetaComposta> etiquetas; // its labels, composed inside its unit, sent after it
};

// A refusal inside the registration of the pieces: the operator was already told why.
struct RecusaRegistro {};
