#pragma once

#include "sqllayout.h"
#include "textoetiqueta.h"

#include "session/consulta.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// A record layout: records (output lines, by ORDEM) of fields (values of the data query's
// columns or constant text) composed into one select statement around the data query.

// A row of the layout's field list (the station's Q_Campos, the worker's own copy).
struct CampoLayout {
    int ordemRegistro = 0;     // ORDEM_REGISTRO: names the record's output line
    QString tipo;              // "V" value, "U" hexadecimal Unicode value (worker), else constant
    QVariant formato;          // Oracle TO_CHAR format
    QVariant tamanho;          // width in a fixed-width record
    QString conteudo;          // column name of a value field, text of a constant
    QString nome;
    bool fixo = false;         // FIXO = 1
    bool eliminaEspacoVazio = false; // ELIMINA_ESPACO_VAZIO = 1
    bool operator==(const CampoLayout &) const = default;
};

// A record layout as stored: its data query and its field list, by record ORDEM then field
// ORDEM (an unknown layout has an empty query and no fields).
struct LayoutRegistro {
    QString sql;
    QList<CampoLayout> campos;
    bool operator==(const LayoutRegistro &) const = default;
};
LayoutRegistro LeLayoutRegistro(const QSqlDatabase &banco, const QVariant &idLayout);
// The statement of that read (its key bound as ":id_layout_exp"), and the layout of its rows.
QString SqlLeituraLayout();
LayoutRegistro LayoutDasLinhas(const LinhasResultado &linhas);

// The station knows no ELIMINA_ESPACO_VAZIO and prints "U" fields as constants.
enum class VarianteLayout { Estacao, Trabalhador };

// The select list being composed (the station's TempSQL) and what it binds.
struct SelecaoLayout {
    QString TempSQL;
    int parametrosDados = 0;        // the data query's own parameters come first ($1..$n)
    QList<ValorSql> valores;        // formats and constants, bound after them
    QStringList colunaDeDados;      // per column of the list: the data column it prints, empty for a constant
    bool impressaoUnicode = false;  // a "U" field was composed (worker)
};

// Appends one field's aliased expression to the list ("SELECT " before the first, ", " before
// the others). A value field reads the data query's column named exactly CONTEUDO (a quoted
// identifier) and is formatted by the kind of that column; a column of another kind adds
// nothing. FORMATO and constants are bound values. Raises Erro when the column is missing.
void MontaCampoLayout(const CampoLayout &campo, const QList<ColunaLayout> &colunasDados,
                      SelecaoLayout &selecao, VarianteLayout variante);

// The composed statement: the select list around the data query, or "SELECT NULL LINHA" when
// the layout has no fields.
struct ComposicaoLayout {
    QString sql;
    QList<ValorSql> valores;     // the data query's values, then the list's
    QStringList colunaDeDados;
    bool impressaoUnicode = false;
};
ComposicaoLayout ComporLayout(const SqlLayout &dados, const QList<ValorSql> &valoresDados,
                              const QList<ColunaLayout> &colunasDados, const QList<CampoLayout> &campos,
                              VarianteLayout variante);

// The output lines of the composed query's rows: consecutive columns of one alias (one record)
// make one line, trimmed; each row starts its own lines.
QList<LinhaEtiqueta> LinhasLayout(const ResultadoLayout &resultado, const QStringList &colunaDeDados);

// Values bound by name to the parameters that a layout query declares. Every declared parameter
// must have a value: "Parâmetro 'NAME' não encontrado" otherwise (and for a value that the
// query does not declare, when exigeTodos).
QList<ValorSql> ValoresParametros(const SqlLayout &sql, const QList<QPair<QString, ValorSql>> &valores,
                                  bool exigeTodos);

// "Etiqueta não impressa, faça a pesagem novamente.Layout (<id>) ! Parametros: " with each
// parameter's name and value on a line, then "Total parametros: <count>".
QString MensagemEtiquetaSemDados(double idLayout, const QStringList &nomes, const QList<ValorSql> &valores);
