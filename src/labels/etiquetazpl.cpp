/*
 * Prints labels from ready printer-language templates by putting a query's values in place of
 * their placeholders. ImprimeEtiquetaZPL reads the layout and the station's resolution, picks the
 * template, binds the query's parameters from the caller's list and runs the query. Each row then
 * goes through PreencheModelo to become bytes, is sent to the port and has its use marked before
 * the next row starts. Checks on the layout, the parameters and the presence of rows come before
 * the first label is sent, so a failure there prints nothing.
 */
#include "etiquetazpl.h"

#include "composicaolayout.h"
#include "saidaimpressora.h"
#include "sqllayout.h"
#include "textoetiqueta.h"

#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/rotinas.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>

int TParametrosEtiquetaList::Add(const TParametrosEtiqueta &Value)
{
    m_itens.append(Value);
    return int(m_itens.size()) - 1;
}

// The index must be between 0 and Count() - 1; it is not checked here. The reference points into
// the list's own storage, so a later Add may leave it dangling.
TParametrosEtiqueta &TParametrosEtiquetaList::Get(int Index)
{
    return m_itens[Index];
}

const TParametrosEtiqueta &TParametrosEtiquetaList::Get(int Index) const
{
    return m_itens.at(Index);
}

// Both names are uppercased by the default locale before comparing. With duplicate names the
// earliest added wins, and the pointer returned is good only until the list changes.
const TParametrosEtiqueta *TParametrosEtiquetaList::GetParam(const QString &ParamName) const
{
    const QString procurado = QLocale().toUpper(ParamName);
    for (const TParametrosEtiqueta &p : m_itens)
        if (QLocale().toUpper(p.nome) == procurado)
            return &p;
    return nullptr;
}

namespace {

// A stretch of the template to be replaced: start and length count characters of the unfilled
// template, and the column goes along with the value to the encoder.
struct Marca {
    qsizetype inicio;
    qsizetype tamanho;
    QString valor;
    QString coluna;
};

void marcaOcorrencias(const QString &modelo, const QString &marcador, const QString &valor, const QString &coluna,
                      QList<Marca> &marcas)
{
    for (qsizetype i = modelo.indexOf(marcador, 0, Qt::CaseInsensitive); i >= 0;
         i = modelo.indexOf(marcador, i + marcador.size(), Qt::CaseInsensitive)) {
        // Stretches are half-open, so neighbours may touch: 10 to 16 and 16 to 22 do not overlap.
        // A stretch already claimed stays with the earlier column, which settles columns whose
        // names are equal or differ only in case.
        const bool sobrepoe = std::any_of(marcas.cbegin(), marcas.cend(), [&](const Marca &m) {
            return i < m.inicio + m.tamanho && m.inicio < i + marcador.size();
        });
        if (!sobrepoe)
            marcas.append({i, marcador.size(), valor, coluna});
    }
}

// Converts a parameter to the kind its tipoDados asks for, or raises an error naming the
// parameter, its value and its type code. An unknown code fails even when the value is null.
ValorSql valorParametro(const TParametrosEtiqueta &p)
{
    const QString texto = p.valor.isNull() ? QString() : TextoValor(p.valor);
    auto falha = [&] {
        return Erro(QStringLiteral("Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3")
                        .arg(p.nome, texto, QString::number(p.tipoDados)));
    };
    // Nulls are settled first because the numeric and date conversions below would reject them;
    // each keeps its declared kind for the binding.
    if (p.valor.isNull()) {
        switch (p.tipoDados) {
        case 1: return {QVariant(), ValorSql::Texto};
        case 3: return {QVariant(), ValorSql::Inteiro};
        case 6: return {QVariant(), ValorSql::Numero};
        case 11: return {QVariant(), ValorSql::DataHora};
        default: throw falha();
        }
    }
    bool ok = false;
    switch (p.tipoDados) {
    case 1:
        return {p.valor.toString(), ValorSql::Texto};
    case 3: {
        const qlonglong n = p.valor.toLongLong(&ok);
        if (!ok)
            throw falha();
        return {n, ValorSql::Inteiro};
    }
    case 6: {
        // Text is read with a point as the decimal mark whatever the operator's locale, so " 12.5
        // " gives 12.5.
        const double n = p.valor.metaType().id() == QMetaType::QString
                             ? QLocale::c().toDouble(p.valor.toString().trimmed(), &ok)
                             : p.valor.toDouble(&ok);
        if (!ok)
            throw falha();
        return {n, ValorSql::Numero};
    }
    case 11: {
        // A plain date becomes the first moment of that day, since the query expects a date-time.
        QDateTime d = p.valor.metaType().id() == QMetaType::QDate ? p.valor.toDate().startOfDay() : p.valor.toDateTime();
        if (!d.isValid())
            throw falha();
        return {d, ValorSql::DataHora};
    }
    default:
        throw falha();
    }
}

} // namespace

QByteArray PreencheModelo(const QString &modelo, const QStringList &colunas, const QStringList &valores,
                          const QString &layout)
{
    QList<Marca> marcas;
    for (qsizetype i = 0; i < colunas.size(); ++i) {
        // The exact-case test decides whether the column takes part; the marking then ignores
        // case. With column LOTE, a template holding both <<LOTE>> and <<lote>> has both filled,
        // while one holding only <<lote>> keeps it as text.
        const QString marcador = QLatin1String("<<") + colunas[i] + QLatin1String(">>");
        if (modelo.contains(marcador))
            marcaOcorrencias(modelo, marcador, valores.value(i), colunas[i], marcas);
        const QString marcadorUnicode = QLatin1String("<<UNICODE ") + colunas[i] + QLatin1String(">>");
        if (modelo.contains(marcadorUnicode))
            marcaOcorrencias(modelo, marcadorUnicode, HexParaTexto(valores.value(i)), colunas[i], marcas);
    }
    // Marks were gathered column by column, but the cutting below walks the template from left to
    // right. It also relies on marks not overlapping, or a length would turn negative.
    std::sort(marcas.begin(), marcas.end(), [](const Marca &a, const Marca &b) { return a.inicio < b.inicio; });
    QList<TrechoEtiqueta> trechos;
    qsizetype posicao = 0;
    // For "^FD<<LOTE>>^FS" with the value A7, the mark starts at 3 and is 8 long: the pieces are
    // "^FD", "A7" and, from position 11, "^FS". The flag tells the encoder which pieces are values
    // and which are template.
    for (const Marca &m : marcas) {
        trechos.append({modelo.mid(posicao, m.inicio - posicao), false, {}});
        trechos.append({m.valor, true, m.coluna});
        posicao = m.inicio + m.tamanho;
    }
    trechos.append({modelo.mid(posicao), false, {}});
    return CodificaEtiqueta(trechos, layout);
}

bool ImprimeEtiquetaZPL(const TParametrosEtiquetaList &parametros, const QString &porta,
                        const QString &sqlAlternativo, double idLayout, const QSqlDatabase &banco,
                        const std::function<void(double)> &marcaUso)
{
    const QSqlDatabase b = banco.isValid() ? banco : TDataModule_Library::banco();
    // Going through an integer keeps the number whole in messages: 1234567 as a double would be
    // written 1.23457e+06.
    const QString id = QString::number(qint64(idLayout));
    // The station's resolution code (its text, "1" without a row) and the layout, in one trip.
    Consulta layout(b, QStringLiteral(
        "select coalesce((select coalesce(p.resolucao_impressora_zebra, '')"
        "                   from varno_pcp.parametro_balanca p"
        "                  where p.codigo_empresa = varno.pkg_varno__get_empresa() and p.estacao = :estacao"
        "                  limit 1), '1'),"
        "       l.sql, l.layout_etiqueta, l.layout_etiqueta_300dpi, l.layout_etiqueta_600dpi, l.id_layout_exp"
        "  from (select 1) x"
        "  left join varno_ven.layout_exp l on l.id_layout_exp = :id_layout_exp and l.novo_layout = 1"));
    layout.bind(QStringLiteral("estacao"), NomeEstacao()).bind(QStringLiteral("id_layout_exp"), idLayout).executa();
    layout.proximo();
    // The left join on a one-row source returns a row even without a matching layout, so a null
    // id, not an absent row, shows that it was not found.
    if (layout.valor(5).isNull())
        throw Erro(QStringLiteral("Layout Etiqueta (%1) não localizado. Por favor verifique.").arg(id));
    const QString codigo = layout.valor(0).toString().trimmed();
    const QString sqlLayout = layout.valor(1).toString();
    if (sqlLayout.trimmed().isEmpty())
        throw Erro(QStringLiteral("O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.").arg(id));
    static const QStringList resolucoes = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")};
    static const QStringList dpi = {QStringLiteral("203"), QStringLiteral("300"), QStringLiteral("600")};
    // The position links the code, the dpi text and the selected column, so the three must keep
    // the same order: code "2" gives 1, hence "300" and column 3, the 300 dpi template.
    const int indice = int(resolucoes.indexOf(codigo));
    if (indice < 0)
        throw Erro(QStringLiteral("A resolução da impressora (%1) da estação %2 não é 1 (203 dpi), 2 (300 dpi) nem "
                                  "3 (600 dpi). Por favor verifique.").arg(codigo, NomeEstacao()));
    const QString modelo = layout.valor(2 + indice).toString();
    if (modelo.trimmed().isEmpty())
        throw Erro(QStringLiteral("O campo Código ZPL %1 dpi do Layout Etiqueta (%2) está vazio. Por favor verifique.")
                       .arg(dpi[indice], id));

    const SqlLayout sql = AnalisaSqlLayout(sqlAlternativo.isEmpty() ? sqlLayout : sqlAlternativo);
    for (const QString &nome : sql.parametros)
        if (!parametros.GetParam(nome))
            throw Erro(QStringLiteral("Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na "
                                      "Rotina de Impressão").arg(nome, id));
    QList<ValorSql> valores;
    // Values follow the order of sql.parametros, as the positional statement needs. The loop above
    // has already proved each name present, so the pointer is not null here; parameters the query
    // does not name are ignored.
    for (const QString &nome : sql.parametros)
        valores.append(valorParametro(*parametros.GetParam(nome)));

    const ResultadoLayout dados = ExecutorSqlLayout(b).executa(sql.posicional, valores);
    if (dados.linhas.isEmpty())
        throw Erro(MensagemEtiquetaSemDados(idLayout, sql.parametros, valores));
    QStringList colunas;
    for (const ColunaLayout &c : dados.colunas)
        colunas << c.nome;
    for (const QVariantList &linha : dados.linhas) {
        QStringList textos;
        for (const QVariant &v : linha)
            textos << TextoColuna(v);
        // Use is marked only after the send returns, so a label whose sending fails is not
        // counted, while those of earlier rows are.
        EnviaImpressora(PreencheModelo(modelo, colunas, textos, id), porta);
        if (marcaUso)
            marcaUso(idLayout);
        else
            MarcaUsoLayout(b.connectionName(), idLayout);
    }
    return true;
}
