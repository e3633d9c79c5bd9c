#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The text of a label is the layout's own printer language (ZPL for the plant's Zebra printers)
// with data values placed into it. A value is data, never a command: a product name or lot text
// holding a character that the printer reads as a command would otherwise end the field and run
// commands.
//
// The command characters are those in force at the value's place in the layout: the format
// prefix ("^", or the one a "^CC"/"~CC" of the layout chose) and the control prefix ("~", or the
// one of a "^CT"/"~CT"), and always 0x1E and 0x10, which the printer also takes as the format and
// the control prefix. What a value may hold:
// - inside a field's data (after "^FD" or "^FV", up to the layout's next command): any character
//   that the layout's code page carries. The command characters, the field's hexadecimal
//   indicator and every control character (0x00-0x1F, 0x7F) are written in the field-hex form
//   ("_5E"), so the printer takes them as data; a field without "^FH" gets one before its "^FD"
//   when one of its values needs it, and the layout's own "_" in that field's data are then
//   written as "_5F" so they print as before;
// - anywhere else (inside a command's parameters): its command characters and control characters
//   are left out.
// The bytes are those of the code page the layout declares with "^CI" at that place ("^CI0" until
// it declares one): ^CI0 and ^CI13 code page 850, ^CI27 Windows-1252, ^CI28 UTF-8. Another "^CI"
// is refused, and so is a character that the code page lacks and a field's data longer than the
// printer takes (MaximoBytesCampo): the label is not printed and the message names the layout
// and the column.

// A piece of label text: the layout's own text, or a value that came from the data (campo: the
// column it came from, named in messages).
struct TrechoEtiqueta {
    QString texto;
    bool valor = false;
    QString campo;
};
using LinhaEtiqueta = QList<TrechoEtiqueta>;

// The most bytes the printer takes in one field's data.
constexpr qsizetype MaximoBytesCampo = 3072;

// The label's bytes: values made data as above, in the layout's code page. Raises Erro naming
// the layout (as given) and the column when a value cannot be printed as written.
QByteArray CodificaEtiqueta(const QList<TrechoEtiqueta> &trechos, const QString &layout);

// The lines as pieces, with a line end (layout text) after each one.
QList<TrechoEtiqueta> TrechosLinhas(const QList<LinhaEtiqueta> &linhas,
                                    const QString &fimLinha = QStringLiteral("\r\n"));

// The line trimmed of leading and trailing blanks and control characters, piece by piece.
LinhaEtiqueta AparaLinha(const LinhaEtiqueta &linha);
