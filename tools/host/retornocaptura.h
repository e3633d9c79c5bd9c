#pragma once

#include <QString>

#include <functional>

class QWidget;

// The return of the headless run at the station in front: "&Retornar Matéria-Prima", F1, the
// tare typed, the consumed box's label typed with "<F6>Etiqueta:", F5 on the scale's stable
// weight, and the screen rendered to a PNG once its grid shows the return; then the screen is
// left. Any message of the module is told, closed, and fails the run; fim receives the outcome.
void retornaNaEstacao(QWidget *estacao, const QString &etiqueta, const QString &tara, const QString &captura,
                      std::function<void(bool)> fim);
