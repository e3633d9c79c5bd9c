#pragma once

#include <QString>

// The device layer's messages to the operator, all shown from here through the module's
// presenter (ApresentaDialogo).

// The caption of the port warnings.
QString TituloAdvertencia();
// A warning box with an OK button; an empty caption gives the application's name.
void AvisoDispositivo(const QString &texto, const QString &titulo = {});
// An error box with an OK button and the error sound.
void ErroDispositivo(const QString &texto);
