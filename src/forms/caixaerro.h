#pragma once

#include <QString>

// The error box: the text with an error icon and an OK button, shown through the presenter
// (dialog "Erro").
void ExibeErro(const QString &texto);
