#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QVariantMap>

class TQuery;

// The files a data set is exported to: a spreadsheet workbook and a CSV text. Failures raise Erro.

// The display names of a data set's fields (field name -> name shown); a field without one is
// shown by its own name.
void DefineRotulos(TQuery &query, const QVariantMap &rotulos);
QString RotuloCampo(const TQuery &query, int indice);

// Writes the given fields of every record of the data set (from the first) to a workbook with
// one sheet, "Relatório": row 0 holds the fields' display names, then one row per record.
// Floating-point and numeric fields become numbers, integer fields integers, dates and
// date-times dates; anything else its display text; empty values empty cells. With
// ajustaLarguras the columns are as wide as their longest text.
void GravaPlanilha(const TQuery &query, const QList<int> &campos, const QString &caminho, bool ajustaLarguras);

// One column of a CSV export: the field it comes from and its title.
struct ColunaCsv {
    QString campo;
    QString descricao;
};
// Reads the columns from a JSON array of objects with the keys "campo" and "descricao".
QList<ColunaCsv> LeColunasCsv(const QString &jsonArray);
// Writes the columns, in their order, of the records from primeiraLinha on to a UTF-8 text:
// a line of titles, then one line per record; every title and value is followed by ";" and
// the values lose every ";" they contain. A column whose field the data set lacks is left out.
void GravaCsv(const TQuery &query, int primeiraLinha, const QList<ColunaCsv> &colunas, const QString &caminho);

// Opens a file in the program the desktop associates with it; false when none could be started.
bool AbreNoProgramaPadrao(const QString &caminho);
