#pragma once

#include <QString>

class QWidget;

// What a window of the module tells the operator, for the host's scripted runs: the visible
// texts of its labels (and a message box's text), on one line.
QString TextoDaJanela(QWidget *janela);
