#pragma once

#include "etiquetaestacao.h"

#include <QList>
#include <QString>

// The delivery of labels whose registration already stands (its unit of work committed): a
// printer that cannot take a label undoes nothing. The operator reads what stands (registro, for
// example "Pesagem registrada."), that the label was not printed and why, and is asked whether to
// send the same label again once the printer is back ("Sim") or to leave it ("Não"); the labels
// after it wait for the answer and share its fate. Nothing of the registration is asked again.
// Weighings, hook trolleys, pallets and returns deliver their labels here.
//
// Returns how many labels were not printed.
int EntregaEtiquetas(const QList<EtiquetaComposta> &etiquetas, const QString &registro);

// The question EntregaEtiquetas asks when a label fails.
QString TextoEtiquetaNaoImpressa(const QString &registro, const QString &causa);
