#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <functional>

// Template layouts (NOVO_LAYOUT = 1): a ready printer-language text per printer resolution with
// "<<COLUMN>>" and "<<UNICODE COLUMN>>" placeholders, filled from the rows of the layout's
// data query, one label per row.

// A value offered to a template layout's data query. tipoDados: 1 string, 3 integer, 6 floating
// point, 11 date-time.
struct TParametrosEtiqueta {
    QString nome;
    QVariant valor;
    int tipoDados = 1;
};

// The parameters of one label, owned by the list.
class TParametrosEtiquetaList {
public:
    // Appends a record and returns its index.
    int Add(const TParametrosEtiqueta &Value);
    // The record at an index.
    TParametrosEtiqueta &Get(int Index);
    const TParametrosEtiqueta &Get(int Index) const;
    // The first record whose name matches without regard to case; nullptr when none.
    const TParametrosEtiqueta *GetParam(const QString &ParamName) const;
    int Count() const { return int(m_itens.size()); }

private:
    QList<TParametrosEtiqueta> m_itens;
};

// Fills a template with one row: every "<<LABEL>>" of a column whose placeholder is present in
// exactly those letters is replaced (in any case) by the value as text, every
// "<<UNICODE LABEL>>" by the value decoded from hexadecimal UTF-16. Returns the label's bytes:
// values made data, in the code page the template declares (CodificaEtiqueta, which raises Erro
// naming the layout as given); a value is never read again as a placeholder.
QByteArray PreencheModelo(const QString &modelo, const QStringList &colunas, const QStringList &valores,
                          const QString &layout);

// Prints one label per row of the template layout's data query (sqlAlternativo when not empty)
// to the port, with the template of the station's printer resolution (PARAMETRO_BALANCA's
// RESOLUCAO_IMPRESSORA_ZEBRA: "1" 203 dpi, the default without a row, "2" 300, "3" 600), marking
// the layout's use after each one (through marcaUso when given, else MarcaUsoLayout on the
// connection). Raises Erro with the layout's messages
// (layout or template missing, unknown resolution, a parameter the list lacks or cannot
// convert, a data query without rows) and any error of the query or of the printer; labels sent
// for earlier rows stay sent. Returns true when every label was sent.
bool ImprimeEtiquetaZPL(const TParametrosEtiquetaList &parametros, const QString &porta,
                        const QString &sqlAlternativo, double idLayout,
                        const QSqlDatabase &banco = QSqlDatabase(),
                        const std::function<void(double)> &marcaUso = {});
