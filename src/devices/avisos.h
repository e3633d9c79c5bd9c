#pragma once

#include <QString>

// The device layer's messages to the operator, all shown from here through the module's
// message routines and presenter.

// The caption of the port warnings.
QString TituloAdvertencia();
// A warning with an OK button: the module's standard box, or, with a caption of its own
// (the port warnings), a system warning box under that caption.
void AvisoDispositivo(const QString &texto, const QString &titulo = {});
// An error box with an OK button and the error sound.
void ErroDispositivo(const QString &texto);
