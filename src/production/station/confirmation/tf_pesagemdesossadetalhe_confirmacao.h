#pragma once

#include "production/station/tf_pesagemdesossadetalhe.h"

#include <QSet>
#include <QStringList>

// What one confirmation of the station carries from its checks to the registration of its pieces.
struct TF_PesagemDesossaDetalhe::Confirmacao {
    bool pelaBalanca = false;    // run by the packet of a scale of the request protocol
    int pecas = 1;
    Peso porPeca;                // the per-piece weight, whole grams
    double idPesagem = 0;        // the weighing id drawn for the first piece (0: not yet)
    QString codigoProduto;
    QVariant sequencialProduto;
    bool quarteioAutomatico = false;
    bool registrou = false;      // pieces were registered (and committed)
    QSet<qint64> lotesConsumidos; // the units its pieces consumed
    QList<qint64> idsPesagem;     // the keys drawn for its pieces before they were registered
    QList<EtiquetaComposta> etiquetas; // its labels, composed inside its unit, sent after it
    QStringList avisosEtiqueta;   // the messages of a missing or inactive layout, shown after it
};

// A refusal inside the registration of the pieces: the operator was already told why.
struct RecusaRegistro {};
