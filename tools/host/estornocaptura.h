#pragma once

#include <QString>

#include <functional>

class QWidget;

// The reversals of the headless run at the station in front: a label read in the reversal dialog
// (Alt+F10; the dialog rendered to a PNG once it shows the label found, then confirmed), then the
// order's last weighing (F10, its question answered "Sim"). Any other message of the station is
// told, closed, and fails the run; fim receives whether both reversals went through.
void estornaNaEstacao(QWidget *estacao, const QString &etiqueta, const QString &captura,
                      std::function<void(bool)> fim);
