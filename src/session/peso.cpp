/*
 * Converts weights between text, database values and a whole number of grams, using integer
 * arithmetic except when the source is itself a float. Malformed text gives no value in deTexto,
 * while deVariant turns null or unreadable input into zero.
 */
#include "peso.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::optional<Peso> Peso::deTexto(QStringView texto)
{
    texto = texto.trimmed();
    bool negativo = false;
    if (!texto.isEmpty() && (texto.front() == u'-' || texto.front() == u'+')) {
        negativo = texto.front() == u'-';
        texto = texto.mid(1);
    }
    if (texto.isEmpty())
        return std::nullopt;
    qint64 inteiro = 0;
    qint64 fracao = 0;
    int casas = 0;
    bool separador = false;
    bool algumDigito = false;
    int arredonda = 0;
    for (QChar c : texto) {
        if (c == u'.' || c == u',') {
            if (separador)
                return std::nullopt;
            separador = true;
            continue;
        }
        // isDigit also accepts digits of other scripts, whose codes lie above "9"; the second test
        // keeps the subtraction below within 0 to 9.
        if (!c.isDigit() || c.unicode() > u'9')
            return std::nullopt;
        algumDigito = true;
        const int digito = c.unicode() - u'0';
        if (!separador) {
            if (inteiro > (std::numeric_limits<qint64>::max() / 10000))
                return std::nullopt;
            inteiro = inteiro * 10 + digito;
        } else if (casas < 3) {
            fracao = fracao * 10 + digito;
            ++casas;
        } else if (casas == 3) {
            // The fourth decimal alone decides the rounding: "1,2345" gives 1000 + 234 + 1 = 1235
            // grams. Later digits are still checked but change nothing.
            arredonda = digito >= 5 ? 1 : 0;
            ++casas;
        }
    }
    if (!algumDigito)
        return std::nullopt;
    // Pads the fraction to grams: "2.5" has 5 after one decimal and becomes 500.
    while (casas < 3) {
        fracao *= 10;
        ++casas;
    }
    qint64 gramas = inteiro * 1000 + fracao + arredonda;
    return Peso(negativo ? -gramas : gramas);
}

Peso Peso::deVariant(const QVariant &valor)
{
    if (valor.isNull() || !valor.isValid())
        return Peso();
    switch (valor.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return Peso(std::llround(valor.toDouble() * 1000.0));
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        // An integer counts whole kilograms, so 7 becomes 7000 grams.
        return Peso(valor.toLongLong() * 1000);
    default:
        return deTexto(valor.toString()).value_or(Peso());
    }
}

QString Peso::texto(int decimais) const
{
    decimais = std::clamp(decimais, 0, 3);
    qint64 divisor = 1;
    for (int i = decimais; i < 3; ++i)
        divisor *= 10;
    const bool negativo = m_gramas < 0;
    qint64 absoluto = negativo ? -m_gramas : m_gramas;
    // With 1235 grams and two decimals the divisor is 10: (1235 + 5) / 10 = 124, written "1.24".
    absoluto = (absoluto + divisor / 2) / divisor; // half away from zero
    qint64 escala = 1;
    for (int i = 0; i < decimais; ++i)
        escala *= 10;
    QString resultado = QString::number(absoluto / escala);
    if (decimais > 0)
        resultado += u'.' + QStringLiteral("%1").arg(absoluto % escala, decimais, 10, QLatin1Char('0'));
    // A value that rounds to zero loses its sign: -4 grams with two decimals is "0.00".
    if (negativo && absoluto != 0)
        resultado.prepend(u'-');
    return resultado;
}

QString Peso::textoMilhar(int decimais) const
{
    QString resultado = texto(decimais);
    const qsizetype inicio = resultado.startsWith(u'-') ? 1 : 0;
    const qsizetype ponto = resultado.indexOf(u'.');
    // Works from right to left so that the positions still to visit do not shift. Stopping at
    // inicio keeps a comma from following the sign, as in "-123.000".
    for (qsizetype i = (ponto < 0 ? resultado.size() : ponto) - 3; i > inicio; i -= 3)
        resultado.insert(i, u',');
    return resultado;
}
