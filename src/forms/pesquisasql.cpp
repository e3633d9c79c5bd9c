/*
 * Builds the SQL of a search over a caller's SELECT as a list of lines and swaps its filter in
 * place. SqlPesquisa lays the statement out once; MontaFiltro then turns a typed word into a WHERE
 * line plus the value for its bound parameter, and SubstituiFiltro puts that line between the two
 * markers. The value travels apart from the statement, so whoever opens the query has to bind it
 * under ParametroPalavra.
 */
#include "pesquisasql.h"

#include "modeloquery.h"

namespace Pesquisa {

// Doubling the inner quotes keeps the name a single identifier: a"b becomes "a""b".
QString AspasIdentificador(const QString &nome)
{
    QString interno = nome;
    interno.replace(u'"', QStringLiteral("\"\""));
    return u'"' + interno + u'"';
}

// Works in one pass, so a backslash added here is not escaped again: 50%_a becomes 50\%\_a.
// Backslash is PostgreSQL's default LIKE escape.
QString EscapaLike(const QString &texto)
{
    QString escapado;
    escapado.reserve(texto.size());
    for (const QChar c : texto) {
        if (c == u'\\' || c == u'%' || c == u'_')
            escapado += u'\\';
        escapado += c;
    }
    return escapado;
}

static bool usaLike(Operador operador)
{
    return operador == Operador::Iniciado || operador == Operador::Finalizado
        || operador == Operador::Contendo;
}

// Case is folded first, then the value is escaped, and the outer % signs come last so that they
// stay wildcards. Contendo with Maiusculas and " a% " in column nome gives WHERE
// Upper("nome"::text) LIKE :pesquisa_palavra and the value %A\%%.
Filtro MontaFiltro(const QString &coluna, Operador operador, Caixa caixa, const QString &palavra)
{
    // The column goes through text for the case functions and LIKE, so that numbers and dates
    // can be searched the same way as text.
    const QString identificador = AspasIdentificador(coluna);
    QString expressao;
    QString valor = palavra.trimmed();
    switch (caixa) {
    case Caixa::Maiusculas:
        expressao = QStringLiteral("Upper(%1::text)").arg(identificador);
        valor = valor.toUpper();
        break;
    case Caixa::Minusculas:
        expressao = QStringLiteral("Lower(%1::text)").arg(identificador);
        valor = valor.toLower();
        break;
    case Caixa::Identico:
        expressao = usaLike(operador) ? identificador + QStringLiteral("::text") : identificador;
        break;
    }

    QString comparacao;
    switch (operador) {
    case Operador::Contendo:
        valor = u'%' + EscapaLike(valor) + u'%';
        comparacao = QStringLiteral("LIKE");
        break;
    case Operador::Iniciado:
        valor = EscapaLike(valor) + u'%';
        comparacao = QStringLiteral("LIKE");
        break;
    case Operador::Finalizado:
        valor = u'%' + EscapaLike(valor);
        comparacao = QStringLiteral("LIKE");
        break;
    case Operador::Igual: comparacao = QStringLiteral("="); break;
    case Operador::Menor: comparacao = QStringLiteral("<"); break;
    case Operador::MenorIgual: comparacao = QStringLiteral("<="); break;
    case Operador::Maior: comparacao = QStringLiteral(">"); break;
    case Operador::MaiorIgual: comparacao = QStringLiteral(">="); break;
    case Operador::Diferente: comparacao = QStringLiteral("<>"); break;
    }
    // The three-argument arg fills all places in one pass, so a %2 inside the column name is left
    // alone.
    return {QStringLiteral("WHERE %1 %2 :%3").arg(expressao, comparacao, QLatin1String(ParametroPalavra)),
            valor};
}

QStringList SqlPesquisa(const QString &sqlChamador, const QString &campoOrdem)
{
    // PostgreSQL wants an alias for a sub-select in FROM.
    QStringList sql{QStringLiteral("SELECT * FROM ("), sqlChamador, QStringLiteral(") PESQUISA"),
                    QLatin1String(::MarcadorWhere), QLatin1String(::MarcadorOrderBy)};
    if (!campoOrdem.trimmed().isEmpty())
        sql << QStringLiteral("ORDER BY ") + AspasIdentificador(campoOrdem.trimmed());
    return sql;
}

// Searches from the end, because the caller's SELECT comes earlier in the list and may hold the
// same marker.
static qsizetype ultimaLinhaCom(const QStringList &sql, const char *marcador)
{
    for (qsizetype i = sql.size() - 1; i >= 0; --i)
        if (sql.at(i).contains(QLatin1String(marcador)))
            return i;
    return -1;
}

void SubstituiFiltro(QStringList &sql, const QString &linhaFiltro)
{
    qsizetype onde = ultimaLinhaCom(sql, ::MarcadorWhere);
    const qsizetype ordem = ultimaLinhaCom(sql, ::MarcadorOrderBy);
    if (onde >= 0) {
        // The filter part ends at the ordering marker; with no ordering marker after it, it runs
        // to the end.
        const qsizetype fim = ordem > onde ? ordem : sql.size();
        sql.remove(onde, fim - onde);
    } else {
        // Without a filter marker the filter goes in just before the ordering part, or at the end.
        onde = ordem >= 0 ? ordem : sql.size();
    }
    sql.insert(onde, QLatin1String(::MarcadorWhere));
    if (!linhaFiltro.isEmpty())
        sql.insert(onde + 1, linhaFiltro);
}

} // namespace Pesquisa
