#pragma once

#include <QString>
#include <QStringList>

// The statement of a search dialog is a list of lines: the caller's SELECT wrapped in an outer
// SELECT, then the filter part introduced by the WHERE marker line and the ordering part
// introduced by the ORDER BY marker line (the markers of modeloquery.h; SqlOrdenadoPor there
// rewrites the ordering part). These routines build the statement and rewrite its filter.
namespace Pesquisa {

// The name under which the typed word is bound.
inline constexpr auto ParametroPalavra = "pesquisa_palavra";

// The comparisons offered by the word search.
enum class Operador { Iniciado, Finalizado, Contendo, Igual, Menor, MenorIgual, Maior, MaiorIgual, Diferente };
// How letter case is treated: both sides upper-cased, both lower-cased, or as typed.
enum class Caixa { Maiusculas, Minusculas, Identico };

// A name written as a quoted SQL identifier (inner double quotes doubled).
QString AspasIdentificador(const QString &nome);
// A text that LIKE matches literally: the wildcards and the escape character are escaped.
QString EscapaLike(const QString &texto);

// The filter line and the value to bind for a search of palavra in coluna.
struct Filtro {
    QString linha;
    QString valor;
};
Filtro MontaFiltro(const QString &coluna, Operador operador, Caixa caixa, const QString &palavra);

// The five (or six) lines of a search statement over the caller's SELECT.
QStringList SqlPesquisa(const QString &sqlChamador, const QString &campoOrdem = {});
// Replaces the filter part by the WHERE marker and linhaFiltro (none when empty).
void SubstituiFiltro(QStringList &sql, const QString &linhaFiltro);

} // namespace Pesquisa
