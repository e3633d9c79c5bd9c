#pragma once

#include "session/peso.h"

#include <QString>
#include <QStringView>
#include <QVariant>

#include <optional>

// Small routines of the device layer.

// The module's temporary folder (port settings file PORT.INI): the user's own temporary folder
// followed by "OSTRAVEL/", or a fallback folder when that one cannot be used. The folder (and
// its parents) is created; the result ends with "/".
QString PastaTemporaria();
// The characters 0 to 9 of the text, in order.
QString SomenteDigitos(QStringView texto);
// The text with every character a replaced by b.
QString TrocaCaractere(const QString &texto, QChar a, QChar b);
// The value when it is not null, else the fallback.
QVariant NvlVariant(const QVariant &valor, const QVariant &reserva);

// A number written with "." as the decimal separator (blanks around it, an optional sign, an
// optional exponent, as the plant's scales are read), divided by 10 to the power casasDecimais
// and rounded to whole grams half away from zero. Nothing for any other text, and for a number
// too large for a weight.
std::optional<Peso> NumeroParaPeso(QStringView texto, int casasDecimais);
// The weight field of a scale frame: blanks around it, at most one sign before the digits
// (blanks may separate them), digits with at most one "." among them; anything else (a letter,
// an exponent, a NUL, a sign after a digit, blanks between digits, no digit at all) is no weight.
// The number is divided by 10 to the power casasDecimais, as NumeroParaPeso does.
std::optional<Peso> PesoDoCampo(QStringView campo, int casasDecimais);
// True when the text converts to a number ("." as the decimal separator).
bool TestaReal(QStringView Linha);
// A weight as the weighing displays show it ("###0.000": kilograms, three decimals, ".").
QString TextoPeso(Peso peso);
