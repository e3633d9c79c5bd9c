#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The text of a label is the layout's own printer language (ZPL for the plant's Zebra printers)
// with data values placed into it. A value must print as written: a product name or lot text
// holding ZPL's command characters ("^", "~") would otherwise end the field and run commands.

// A piece of label text: the layout's own text, or a value that came from the data.
struct TrechoEtiqueta {
    QString texto;
    bool valor = false;
};
using LinhaEtiqueta = QList<TrechoEtiqueta>;

// Joins the pieces, making every value print literally:
// - a value inside a field's data (after "^FD", before the field's "^FS") writes its "^", "~"
//   and hexadecimal indicator in the field-hex form ("_5E"); a field that has no "^FH" yet gets
//   one before its "^FD" when one of its values needs it, and the layout's own "_" in that
//   field's data are then written as "_5F" so they print as before;
// - a value anywhere else (inside a command's parameters) loses its "^" and "~".
QString MontaTextoEtiqueta(const QList<TrechoEtiqueta> &trechos);

// Lines joined with a line end after each one, values made literal as above.
QString MontaTextoLinhas(const QList<LinhaEtiqueta> &linhas, const QString &fimLinha = QStringLiteral("\r\n"));

// The line trimmed of leading and trailing blanks and control characters, piece by piece.
LinhaEtiqueta AparaLinha(const LinhaEtiqueta &linha);

// Text in the Windows-1252 code page the plant's printers were set up for ("ANSI"); a character
// that the code page lacks becomes "?".
QByteArray CodificaAnsi(const QString &texto);
