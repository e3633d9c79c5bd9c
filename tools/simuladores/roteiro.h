#pragma once

#include <QList>
#include <QString>

// A scale's script: what it sends, step by step.
//   E12.340x5   five stable frames of 12.340 kg      I3.2x2   two unstable frames of 3.200 kg
//   E-0.5       a stable frame below zero (-0.500 kg: the scale emptied after a tare)
//   ?E, ?Ix3    frames whose weight cannot be read    R, R4    bursts of random bytes
//   P500        silence for 500 ms
// Steps are separated by commas, blanks or line breaks; "#" starts a comment to the end of the line.
struct Passo {
    enum Tipo { Quadro, Ruido, Pausa } tipo = Quadro;
    qint64 gramas = 0;
    bool estavel = false;
    bool legivel = true;
    int vezes = 1;     // frames or bursts
    int milissegundos = 0;
};

// The steps of a script; false with the offending step in erro.
bool LeRoteiro(const QString &texto, QList<Passo> &passos, QString &erro);

// A weighing cycle: empty scale, a piece put on, settling, stable, taken off; twice.
QString RoteiroPadrao();
