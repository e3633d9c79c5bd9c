/*
 * Turns label pieces into printer bytes in two passes over the text. The first rewrites the values
 * so that the printer reads them as data, and the second converts the result to the code page in
 * force and measures each field's data in bytes. Both passes keep track of where each character
 * came from, and both start from the default prefixes and follow the layout's changes, so each
 * must walk the text from its start and in order. Two separate helpers trim one line of pieces and
 * join lines into a single list.
 */
#include "textoetiqueta.h"

#include "session/erros.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

// The label's text as one string, each character with the piece it came from.
struct Texto {
    // Only a reference is kept, so the list must outlive this object; the encoder holds the
    // escaped pieces in a named local for that.
    const QList<TrechoEtiqueta> &trechos;
    QString t;
    // One entry per UTF-16 unit of t: the pieces "^FD" and "AB" give 0,0,0,1,1. An empty piece
    // adds no entry, so its index does not appear.
    QList<qsizetype> origem;

    explicit Texto(const QList<TrechoEtiqueta> &pedacos) : trechos(pedacos)
    {
        for (qsizetype k = 0; k < pedacos.size(); ++k) {
            t += pedacos[k].texto;
            origem.insert(origem.size(), pedacos[k].texto.size(), k);
        }
    }
    const TrechoEtiqueta &trecho(qsizetype i) const { return trechos[origem[i]]; }
    bool deValor(qsizetype i) const { return trecho(i).valor; }
};

bool controle(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

// The command characters in force at a place of the layout's own text.
struct Sintaxe {
    QChar formato = u'^';
    QChar controle = u'~';

    bool ehFormato(QChar c) const { return c == formato || c.unicode() == 0x1E; }
    bool ehComando(QChar c) const { return ehFormato(c) || c == controle || c.unicode() == 0x10; }

    // The layout's own format command at i, named by its two letters.
    bool comando(const Texto &x, qsizetype i, const char *nome) const
    {
        // The length test comes first, so the later reads stay inside the text. Letters are
        // compared in upper case, so "^fd" counts as "^FD".
        return i + 2 < x.t.size() && !x.deValor(i) && ehFormato(x.t[i])
               && x.t[i + 1].toUpper() == QLatin1Char(nome[0]) && x.t[i + 2].toUpper() == QLatin1Char(nome[1]);
    }
    bool dadosCampo(const Texto &x, qsizetype i) const { return comando(x, i, "FD") || comando(x, i, "FV"); }

    // Follows the layout's command at i (a command character) when it changes a prefix:
    // "^CC"/"~CC" the format prefix, "^CT"/"~CT" the control prefix.
    void segue(const Texto &x, qsizetype i)
    {
        // All three characters after the prefix must be the layout's own: a value standing where
        // the new prefix is expected changes nothing. After "^CC!" the format prefix is "!", and
        // "!FD" opens a field's data.
        if (i + 3 >= x.t.size() || x.deValor(i + 1) || x.deValor(i + 2) || x.deValor(i + 3))
            return;
        const QString nome = x.t.mid(i + 1, 2).toUpper();
        if (nome == QLatin1String("CC"))
            formato = x.t[i + 3];
        else if (nome == QLatin1String("CT"))
            controle = x.t[i + 3];
    }
};

QString hex(QChar c)
{
    // Padding keeps two digits for small codes: 0x1 gives "01", "^" gives "5E".
    return QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
}

void acrescenta(QList<TrechoEtiqueta> &saida, const QString &texto, const TrechoEtiqueta &de)
{
    // Text arrives mostly one character at a time, so neighbours from the same source are joined
    // again. This also puts both halves of a surrogate pair back in one piece, which the encoding
    // pass requires before it reads them as one character.
    if (!saida.isEmpty() && saida.last().valor == de.valor && saida.last().campo == de.campo)
        saida.last().texto += texto;
    else
        saida.append({texto, de.valor, de.campo});
}

// A field's data from the layout's "^FD" at i up to the layout's next command, its values made
// data; returns where the field's data ends.
qsizetype escapaCampo(const Texto &x, const Sintaxe &s, qsizetype i, qsizetype inicioCampo,
                      QList<TrechoEtiqueta> &saida)
{
    const QString &t = x.t;
    const qsizetype inicioDados = i + 3;
    qsizetype fim = t.size();
    // A command character inside a value is passed over here; otherwise the value could end its
    // own field.
    for (qsizetype j = inicioDados; j < t.size(); ++j)
        if (!x.deValor(j) && s.ehComando(t[j])) {
            fim = j;
            break;
        }
    bool temFh = false;
    QChar indicador = u'_';
    // Looks only between the field's start and its data command, and the last "^FH" found wins.
    // "^FH\^FD" makes the indicator a backslash; "^FH^FD" has nothing between the two commands, so
    // it stays "_".
    for (qsizetype j = inicioCampo; j < i; ++j)
        if (s.comando(x, j, "FH")) {
            temFh = true;
            const bool semIndicador = j + 3 >= i || s.ehComando(t[j + 3]) || t[j + 3] == u',';
            indicador = semIndicador ? QChar(u'_') : t[j + 3];
        }
    // A value's command or control character puts the field in field-hex; only then is the
    // indicator itself written in hex.
    auto comandoOuControle = [&](QChar c) { return s.ehComando(c) || controle(c); };
    bool insereFh = false;
    for (qsizetype j = inicioDados; j < fim && !temFh && !insereFh; ++j)
        insereFh = x.deValor(j) && comandoOuControle(t[j]);
    // The indicator needs escaping only while field-hex is in force; elsewhere it is an ordinary
    // character. Without a "^FH" in the layout, the value "A_B" stays as it is, while "A^_B" comes
    // out as "^FH^FDA_5E_5FB".
    auto escapa = [&](QChar c) { return comandoOuControle(c) || ((temFh || insereFh) && c == indicador); };
    const TrechoEtiqueta doLayout;
    // Written with the format prefix in force and marked as layout text, so that the encoding pass
    // still sees a command. It has to stand before the data command copied next.
    if (insereFh)
        acrescenta(saida, s.formato + QLatin1String("FH"), doLayout);
    acrescenta(saida, t.mid(i, 3), doLayout);
    for (qsizetype j = inicioDados; j < fim; ++j) {
        const TrechoEtiqueta &de = x.trecho(j);
        const QChar c = t[j];
        // Layout text is changed only when the "^FH" was added here. Where the layout has its own
        // "^FH", its indicators already introduce hex codes and must stay.
        const bool escapado = de.valor ? escapa(c) : insereFh && c == indicador;
        acrescenta(saida, escapado ? indicador + hex(c) : QString(c), de);
    }
    return fim;
}

// The pieces with their values made data.
QList<TrechoEtiqueta> escapaValores(const QList<TrechoEtiqueta> &trechos)
{
    const Texto x(trechos);
    QList<TrechoEtiqueta> saida;
    Sintaxe s;
    qsizetype inicioCampo = 0; // where the current field's commands begin (after the last ^FS)
    for (qsizetype i = 0; i < x.t.size(); ++i) {
        const QChar c = x.t[i];
        const TrechoEtiqueta &de = x.trecho(i);
        if (de.valor) {
            // Outside a field's data a value's command and control characters are left out.
            if (!s.ehComando(c) && !controle(c))
                acrescenta(saida, c, de);
            // A value's character goes no further, so it can neither open or close a field nor
            // change a prefix.
            continue;
        }
        if (s.ehComando(c)) {
            // A "^FH" applies to its own field, so the search for one restarts after each "^FS".
            if (s.comando(x, i, "FS"))
                inicioCampo = i + 3;
            if (s.dadosCampo(x, i)) {
                // One less than the end of the data, because the loop's increment then lands on
                // the command that ended it, which is examined in its turn.
                i = escapaCampo(x, s, i, inicioCampo, saida) - 1;
                continue;
            }
            s.segue(x, i);
        }
        acrescenta(saida, c, de);
    }
    return saida;
}

// The characters of 0x80-0xFF of the single-byte code pages, by byte.
constexpr std::array<char16_t, 128> Cp850 = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE,
    0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA,
    0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557, 0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB, 0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C,
    0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580, 0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE,
    0x00DE, 0x00DA, 0x00DB, 0x00D9, 0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6,
    0x00A7, 0x00F7, 0x00B8, 0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

// Bytes 0x80-0x9F come from the short table, where 0 marks a byte without a character; from 0xA0
// on, byte and code point are equal. The euro sign is at index 0 and so becomes 0x80.
constexpr std::array<char16_t, 128> Cp1252 = [] {
    std::array<char16_t, 128> t{};
    constexpr char16_t de80[32] = {0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
                                   0x2039, 0x0152, 0, 0x017D, 0, 0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
                                   0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178};
    for (int i = 0; i < 32; ++i)
        t[i] = de80[i];
    for (int i = 32; i < 128; ++i)
        t[i] = char16_t(0x80 + i);
    return t;
}();

enum class Pagina { Cp850, Cp1252, Utf8 };

std::optional<Pagina> paginaDoCi(int ci)
{
    switch (ci) {
    case 0: case 13: return Pagina::Cp850;
    case 27: return Pagina::Cp1252;
    case 28: return Pagina::Utf8;
    default: return std::nullopt;
    }
}

bool codifica(char32_t u, Pagina pagina, QByteArray &saida)
{
    // Codes below 0x80 are the same single byte in all three pages.
    if (u < 0x80) {
        saida += char(u);
        return true;
    }
    if (pagina == Pagina::Utf8) {
        // Half of a surrogate pair has no UTF-8 form; it is refused here because toUtf8 would
        // silently put a substitute in its place.
        if (u >= 0xD800 && u <= 0xDFFF)
            return false;
        saida += QString::fromUcs4(&u, 1).toUtf8();
        return true;
    }
    const std::array<char16_t, 128> &tabela = pagina == Pagina::Cp850 ? Cp850 : Cp1252;
    const auto it = std::find(tabela.cbegin(), tabela.cend(), char16_t(u));
    // The search compares only the low 16 bits, so a larger code could match by accident: U+10000
    // becomes 0 and would hit an unassigned entry of the 1252 table. The range test rejects it.
    if (u > 0xFFFF || it == tabela.cend())
        return false;
    // The position in the table gives the byte: "é" is at index 2 of page 850, so it is written as
    // 0x82.
    saida += char(0x80 + (it - tabela.cbegin()));
    return true;
}

QString origemDe(const TrechoEtiqueta &de)
{
    return de.valor ? QStringLiteral("da coluna %1").arg(de.campo) : QStringLiteral("do texto do layout");
}

} // namespace

QByteArray CodificaEtiqueta(const QList<TrechoEtiqueta> &trechos, const QString &layout)
{
    const QList<TrechoEtiqueta> escapados = escapaValores(trechos);
    const Texto x(escapados);
    const QString &t = x.t;
    Sintaxe s;
    int ci = 0;
    Pagina pagina = Pagina::Cp850;
    QByteArray saida;
    // The value -1 means that no field's data is open.
    qsizetype inicioDados = -1; // where the current field's data begins in the bytes
    QStringList colunas;        // the columns whose values are in it
    // Runs at each layout command and once after the loop. The size is in encoded bytes, so a
    // character written in field-hex counts as three and an accented letter in UTF-8 as two.
    // Exactly MaximoBytesCampo bytes still pass.
    auto fechaCampo = [&] {
        const qsizetype tamanho = saida.size() - inicioDados;
        if (inicioDados >= 0 && tamanho > MaximoBytesCampo) {
            const QString origem = colunas.isEmpty()
                ? QString() : QStringLiteral(" com a coluna %1").arg(colunas.join(QLatin1String(", ")));
            throw Erro(QStringLiteral("O campo de dados%1 do layout %2 tem %3 bytes; a impressora aceita no máximo %4 "
                                      "bytes por campo. A etiqueta não foi impressa.")
                           .arg(origem, layout).arg(tamanho).arg(MaximoBytesCampo));
        }
        inicioDados = -1;
        colunas.clear();
    };
    for (qsizetype i = 0; i < t.size(); ++i) {
        const TrechoEtiqueta &de = x.trecho(i);
        bool abreDados = false;
        if (!de.valor && s.ehComando(t[i])) {
            // Closed before the command character is encoded, so that its byte is not counted as
            // field data.
            fechaCampo();
            abreDados = s.dadosCampo(x, i);
            if (!abreDados && s.comando(x, i, "CI")) {
                qsizetype j = i + 3;
                // Only the layout's own digits form the number: "^CI28" gives 28, and "^CI"
                // without digits gives 0.
                while (j < t.size() && !x.deValor(j) && t[j].isDigit())
                    ++j;
                ci = j > i + 3 ? t.mid(i + 3, j - i - 3).toInt() : 0;
                const std::optional<Pagina> declarada = paginaDoCi(ci);
                if (!declarada)
                    throw Erro(QStringLiteral("O layout %1 declara ^CI%2, página de código que a estação não codifica "
                                              "(^CI0, ^CI13, ^CI27 ou ^CI28). A etiqueta não foi impressa.")
                                   .arg(layout).arg(ci));
                pagina = *declarada;
            }
            // Follows a prefix change only after the command has been recognised, since the
            // command itself is written with the old prefix.
            s.segue(x, i);
        }
        if (inicioDados >= 0 && de.valor && !colunas.contains(de.campo))
            colunas << de.campo;
        char32_t u = t[i].unicode();
        // Both halves must come from the same piece to be read as one character. The extra
        // increment skips the second half.
        if (t[i].isHighSurrogate() && i + 1 < t.size() && t[i + 1].isLowSurrogate() && x.origem[i + 1] == x.origem[i]) {
            u = QChar::surrogateToUcs4(t[i], t[i + 1]);
            ++i;
        }
        if (!codifica(u, pagina, saida))
            throw Erro(QStringLiteral("O caractere \"%1\" (U+%2) %3 não existe na página de código ^CI%4 do layout %5. "
                                      "A etiqueta não foi impressa.")
                           .arg(QString::fromUcs4(&u, 1), QString::number(u, 16).toUpper().rightJustified(4, u'0'),
                                origemDe(de))
                           .arg(ci)
                           .arg(layout));
        if (abreDados) {
            // The command's letters go out with it; its data begins after them.
            codifica(t[i + 1].unicode(), pagina, saida);
            codifica(t[i + 2].unicode(), pagina, saida);
            i += 2;
            inicioDados = saida.size();
        }
    }
    // The last field may have no command after it, so its length is checked here.
    fechaCampo();
    return saida;
}

LinhaEtiqueta AparaLinha(const LinhaEtiqueta &linha)
{
    auto branco = [](QChar c) { return c.unicode() <= u' '; };
    LinhaEtiqueta r = linha;
    // A piece that trimming empties is removed and the next one is trimmed in turn: "  " and " AB"
    // become the single piece "AB". A line of blanks only ends as an empty list.
    while (!r.isEmpty()) {
        QString &t = r.first().texto;
        qsizetype k = 0;
        while (k < t.size() && branco(t[k]))
            ++k;
        t.remove(0, k);
        if (!t.isEmpty())
            break;
        r.removeFirst();
    }
    while (!r.isEmpty()) {
        QString &t = r.last().texto;
        qsizetype k = t.size();
        while (k > 0 && branco(t[k - 1]))
            --k;
        t.truncate(k);
        if (!t.isEmpty())
            break;
        r.removeLast();
    }
    return r;
}

QList<TrechoEtiqueta> TrechosLinhas(const QList<LinhaEtiqueta> &linhas, const QString &fimLinha)
{
    QList<TrechoEtiqueta> trechos;
    for (const LinhaEtiqueta &linha : linhas) {
        trechos += linha;
        // Marked as layout text because the escaping pass drops control characters found in a
        // value outside a field, which would lose the line end. An empty line still gets its own.
        trechos.append({fimLinha, false, {}});
    }
    return trechos;
}
