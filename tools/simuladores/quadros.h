#pragma once

#include <QByteArray>
#include <QString>

// The frames of the scale models the station knows. Weights are in grams.
enum class Modelo { Generico, Toledo, Lider, Digitron };

bool ModeloDeTexto(const QString &texto, Modelo &modelo);

// One frame of the model. Without a readable weight (legivel false) the weight field carries
// characters that are no digits, as a line hit by noise.
QByteArray Quadro(Modelo modelo, qint64 gramas, bool estavel, bool legivel = true, int decimaisToledo = 2);

// The scale parameters that read the model's frames, as the SQL of a station row's columns.
QString ParametrosDoModelo(Modelo modelo);
