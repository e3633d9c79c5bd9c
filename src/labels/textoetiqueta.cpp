/*
 * Turns pieces of ZPL into one printable text in which data values stay data. MontaTextoEtiqueta
 * makes two passes over the joined text: the first finds each field's data and decides how it is
 * escaped, the second copies the characters and applies that decision. Both rely on a list of
 * flags, parallel to the text, that tells layout characters from value characters.
 * MontaTextoLinhas feeds it whole lines, AparaLinha trims a line, and CodificaAnsi turns text into
 * bytes.
 */
#include "textoetiqueta.h"

#include <QHash>

namespace {

// A field's data: from after "^FD" up to its end, and how its values are written.
struct CampoZpl {
    qsizetype inicioFd = 0;   // position of "^FD"
    qsizetype inicioDados = 0;
    qsizetype fim = 0;        // the next command of the layout's own text
    bool temFh = false;
    QChar indicador = u'_';
    bool insereFh = false;
};

bool comando(const QString &texto, const QList<bool> &deValor, qsizetype i, const char *nome)
{
    // The caret itself must be layout text, so a "^FD" typed inside a value is not taken for a
    // command. The command letters match in either case.
    return i + 2 < texto.size() && !deValor[i] && texto[i] == u'^'
           && texto[i + 1].toUpper() == QLatin1Char(nome[0]) && texto[i + 2].toUpper() == QLatin1Char(nome[1]);
}

bool comandoDoLayout(const QString &texto, const QList<bool> &deValor, qsizetype i)
{
    return !deValor[i] && (texto[i] == u'^' || texto[i] == u'~');
}

QString hex(QChar c)
{
    return QString::number(c.unicode(), 16).toUpper().rightJustified(2, u'0');
}

} // namespace

QString MontaTextoEtiqueta(const QList<TrechoEtiqueta> &trechos)
{
    QString texto;
    QList<bool> deValor;
    for (const TrechoEtiqueta &t : trechos) {
        texto += t.texto;
        // One flag for each character keeps deValor[i] in step with texto[i]; the indexes below
        // depend on the two having equal length.
        deValor.insert(deValor.size(), t.texto.size(), t.valor);
    }
    if (!deValor.contains(true))
        return texto;

    // The fields of the layout's own text, and which of them must go over to field-hex.
    QList<CampoZpl> campos;
    qsizetype inicioCampo = 0; // where the current field's commands begin (after the last ^FS)
    for (qsizetype i = 0; i < texto.size(); ++i) {
        if (comando(texto, deValor, i, "FS")) {
            inicioCampo = i + 3;
        } else if (comando(texto, deValor, i, "FD")) {
            CampoZpl campo;
            campo.inicioFd = i;
            campo.inicioDados = i + 3;
            campo.fim = texto.size();
            // Any layout "^" or "~" ends the data, not just ^FS, while those of a value are passed
            // over.
            for (qsizetype j = campo.inicioDados; j < texto.size(); ++j)
                if (comandoDoLayout(texto, deValor, j)) {
                    campo.fim = j;
                    break;
                }
            for (qsizetype j = inicioCampo; j < i; ++j)
                if (comando(texto, deValor, j, "FH")) {
                    campo.temFh = true;
                    // With nothing of its own after it, as in "^FH^FD" or "^FH,", the command
                    // keeps the default indicator "_"; "^FH#^FD" makes it "#".
                    const QChar proximo = j + 3 < i ? texto[j + 3] : QChar(u'^');
                    campo.indicador = (proximo == u'^' || proximo == u'~' || proximo == u',') ? QChar(u'_') : proximo;
                }
            for (qsizetype j = campo.inicioDados; j < campo.fim && !campo.temFh; ++j)
                if (deValor[j] && (texto[j] == u'^' || texto[j] == u'~'))
                    campo.insereFh = true;
            campos.append(campo);
            // The loop's ++i then lands on the command that ended the data, so a ^FS there still
            // starts the next field.
            i = campo.fim - 1;
        }
    }

    QString saida;
    saida.reserve(texto.size() + 16);
    qsizetype proximoCampo = 0;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        while (proximoCampo < campos.size() && campos[proximoCampo].fim <= i)
            ++proximoCampo;
        const CampoZpl *campo = proximoCampo < campos.size() && campos[proximoCampo].inicioFd <= i
                                    ? &campos[proximoCampo] : nullptr;
        if (campo && i == campo->inicioFd && campo->insereFh)
            saida += QLatin1String("^FH");
        const QChar c = texto[i];
        const bool dados = campo && i >= campo->inicioDados;
        if (dados && (campo->temFh || campo->insereFh)) {
            const QChar indicador = campo->temFh ? campo->indicador : QChar(u'_');
            // In a field that had no ^FH, "A^" from a value followed by "_" from the layout comes
            // out as "^FH^FDA_5E_5F". Where the layout brought its own ^FH, its indicator
            // characters stay untouched, as they already introduce hex codes.
            const bool escapa = deValor[i] ? (c == u'^' || c == u'~' || c == indicador)
                                           : (campo->insereFh && c == indicador);
            saida += escapa ? indicador + hex(c) : QString(c);
        } else if (deValor[i] && !dados && (c == u'^' || c == u'~')) {
            continue;
        } else {
            saida += c;
        }
    }
    return saida;
}

LinhaEtiqueta AparaLinha(const LinhaEtiqueta &linha)
{
    auto branco = [](QChar c) { return c.unicode() <= u' '; };
    LinhaEtiqueta r = linha;
    while (!r.isEmpty()) {
        QString &t = r.first().texto;
        qsizetype k = 0;
        while (k < t.size() && branco(t[k]))
            ++k;
        t.remove(0, k);
        if (!t.isEmpty())
            break;
        // A piece trimmed to nothing is dropped and the next one trimmed, so blanks spread over
        // several pieces all go; a blank line ends as an empty list.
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

QString MontaTextoLinhas(const QList<LinhaEtiqueta> &linhas, const QString &fimLinha)
{
    QList<TrechoEtiqueta> trechos;
    for (const LinhaEtiqueta &linha : linhas) {
        trechos += linha;
        trechos.append({fimLinha, false});
    }
    return MontaTextoEtiqueta(trechos);
}

QByteArray CodificaAnsi(const QString &texto)
{
    // The characters of 0x80-0x9F that Windows-1252 places apart from Latin-1.
    static const QHash<char16_t, char> especiais = {
        {0x20AC, char(0x80)}, {0x201A, char(0x82)}, {0x0192, char(0x83)}, {0x201E, char(0x84)},
        {0x2026, char(0x85)}, {0x2020, char(0x86)}, {0x2021, char(0x87)}, {0x02C6, char(0x88)},
        {0x2030, char(0x89)}, {0x0160, char(0x8A)}, {0x2039, char(0x8B)}, {0x0152, char(0x8C)},
        {0x017D, char(0x8E)}, {0x2018, char(0x91)}, {0x2019, char(0x92)}, {0x201C, char(0x93)},
        {0x201D, char(0x94)}, {0x2022, char(0x95)}, {0x2013, char(0x96)}, {0x2014, char(0x97)},
        {0x02DC, char(0x98)}, {0x2122, char(0x99)}, {0x0161, char(0x9A)}, {0x203A, char(0x9B)},
        {0x0153, char(0x9C)}, {0x017E, char(0x9E)}, {0x0178, char(0x9F)}};
    QByteArray r;
    r.reserve(texto.size());
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
            r.append(char(u));
        else
            r.append(especiais.value(u, '?'));
    }
    return r;
}
