#pragma once

#include <QString>
#include <QVariant>

// Numbers in the reports' display masks: "#,##0.000", "#,##0.00", "##,###,##0", "0", "0000".
// The digits after the "." of the mask are the decimals ("0" fixed, "#" dropped when zero); a ","
// in the integer part asks for thousands separators; the "0"s of the integer part are its
// minimum digits. The result uses "," between thousands and "." before the decimals.
// Numeric values read as text (the database's exact numerics) are rounded half away from zero
// digit by digit, never through a binary float; integers and doubles are accepted too.
// A null or non-numeric value gives an empty text.
QString FormataNumero(const QVariant &valor, const QString &mascara);

// The exact decimal text of a numeric value ("-12.5", "0", "3"); empty when it is not a number.
QString TextoDecimal(const QVariant &valor);
