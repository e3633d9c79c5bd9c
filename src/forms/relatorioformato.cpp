/*
 * Turns numeric values into the text the reports show, working on decimal digits rather than
 * binary arithmetic. A value is first reduced to plain decimal text, then split into sign, integer
 * digits and fraction digits, rounded on those digits and finally dressed according to the mask.
 * Values held as text pass through the same parser in both public functions, and what it refuses
 * comes out as an empty text.
 */
#include "relatorioformato.h"

#include <QLocale>
#include <QMetaType>

namespace {

struct Decimal {
    bool negativo = false;
    QString inteiro;  // digits, no leading zeros (may be empty)
    QString fracao;   // digits
};

// Accepts an optional sign, ASCII digits and one point, with digits missing on one side at most:
// "-012.50" gives negativo, "12" and "50". After a false answer numero may be half filled and must
// not be used.
bool leDecimal(const QString &texto, Decimal &numero)
{
    QString t = texto.trimmed();
    if (t.isEmpty())
        return false;
    if (t.front() == u'-' || t.front() == u'+') {
        numero.negativo = t.front() == u'-';
        t.remove(0, 1);
    }
    // Exponent notation (from a double) is not expected here; it is read as not a number.
    const qsizetype ponto = t.indexOf(u'.');
    numero.inteiro = ponto < 0 ? t : t.left(ponto);
    numero.fracao = ponto < 0 ? QString() : t.mid(ponto + 1);
    if (numero.inteiro.isEmpty() && numero.fracao.isEmpty())
        return false;
    // The split was made at the first point, so a second one, as in "1.2.3", is still in the
    // fraction and is refused here, like a comma or a second sign.
    for (const QString *parte : {&numero.inteiro, &numero.fracao})
        for (QChar c : *parte)
            if (!c.isDigit() || c.unicode() > '9')
                return false;
    while (numero.inteiro.startsWith(u'0'))
        numero.inteiro.remove(0, 1);
    return true;
}

// Rounds to the given decimals, half away from zero (the sign is apart, so on the magnitude).
void arredonda(Decimal &numero, int decimais)
{
    // A short fraction is only padded, "5" to "50" for two decimals; either way fracao ends with
    // exactly decimais digits.
    if (numero.fracao.size() <= decimais) {
        numero.fracao = numero.fracao.leftJustified(decimais, u'0');
        return;
    }
    const bool sobe = numero.fracao.at(decimais).unicode() >= '5';
    QString digitos = numero.inteiro + numero.fracao.left(decimais);
    if (sobe) {
        qsizetype i = digitos.size() - 1;
        for (; i >= 0; --i) {
            if (digitos[i] == u'9') {
                digitos[i] = u'0';
            } else {
                digitos[i] = QChar(digitos[i].unicode() + 1);
                break;
            }
        }
        // The carry ran past the first digit: 9.995 at two decimals goes from "999" to "000" and
        // then "1000", read as 10.00. With no digits at all, 0.5 at no decimals becomes 1.
        if (i < 0)
            digitos.prepend(u'1');
    }
    numero.inteiro = digitos.left(digitos.size() - decimais);
    numero.fracao = digitos.right(decimais);
    while (numero.inteiro.startsWith(u'0'))
        numero.inteiro.remove(0, 1);
}

} // namespace

QString TextoDecimal(const QVariant &valor)
{
    if (valor.isNull() || !valor.isValid())
        return {};
    switch (valor.metaType().id()) {
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = valor.toDouble();
        if (!qIsFinite(d))
            return {};
        // The shortest text that reads back as the same double.
        QString texto = QString::number(d, 'f', QLocale::FloatingPointShortest);
        return texto;
    }
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return valor.toString();
    // Text is checked but returned as it was written, so trailing zeros survive.
    default: {
        Decimal numero;
        const QString texto = valor.toString().trimmed();
        return leDecimal(texto, numero) ? texto : QString();
    }
    }
}

QString FormataNumero(const QVariant &valor, const QString &mascara)
{
    Decimal numero;
    if (!leDecimal(TextoDecimal(valor), numero))
        return {};

    const qsizetype pontoMascara = mascara.indexOf(u'.');
    const QString mascaraInteira = pontoMascara < 0 ? mascara : mascara.left(pontoMascara);
    const QString mascaraFracao = pontoMascara < 0 ? QString() : mascara.mid(pontoMascara + 1);
    const int decimais = int(mascaraFracao.count(u'0') + mascaraFracao.count(u'#'));
    const int decimaisFixos = int(mascaraFracao.count(u'0'));
    const int minimoInteiro = int(mascaraInteira.count(u'0'));
    const bool milhar = mascaraInteira.contains(u',');

    arredonda(numero, decimais);
    // Only the zeros beyond the mask's fixed decimals go: 1.5 under "0.0##" is padded to "500" and
    // cut back to "5".
    while (numero.fracao.size() > decimaisFixos && numero.fracao.endsWith(u'0'))
        numero.fracao.chop(1);

    QString inteiro = numero.inteiro.rightJustified(minimoInteiro, u'0');
    // Runs from the right so that earlier insertions don't shift later ones; i > 0 keeps "123"
    // from becoming ",123".
    if (milhar)
        for (qsizetype i = inteiro.size() - 3; i > 0; i -= 3)
            inteiro.insert(i, u',');
    QString texto = inteiro;
    if (!numero.fracao.isEmpty())
        texto += u'.' + numero.fracao;
    // Tested after rounding, so -0.004 under "0.00" prints "0.00" without a sign.
    const bool zero = !std::any_of(texto.cbegin(), texto.cend(), [](QChar c) { return c.isDigit() && c != u'0'; });
    if (numero.negativo && !zero)
        texto.prepend(u'-');
    return texto;
}
