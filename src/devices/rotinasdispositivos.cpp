/*
 * Text and number helpers for the device layer, plus the choice of its temporary folder. Weight
 * text flows one way: PesoDoCampo checks the stricter frame syntax and passes a compacted copy to
 * NumeroParaPeso, which works out whole grams in integer arithmetic; TestaReal runs the same
 * parser and keeps only the verdict. TextoPeso goes back from grams to kilograms. No state is kept
 * between calls, and only PastaTemporaria touches the disk.
 */
#include "rotinasdispositivos.h"

#include "session/plataforma.h"

#include <QDir>
#include <QFile>

#include <iterator>
#include <limits>

namespace {

// mkpath also succeeds when the folder already exists, so the permissions are set again on each
// call and the writability test decides the result.
bool criaPasta(const QString &pasta)
{
    if (!QDir().mkpath(pasta))
        return false;
    // A fallback folder may sit in a shared place: keep it to its user.
    QFile::setPermissions(pasta, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return QFileInfo(pasta).isWritable();
}

QString comBarra(QString pasta)
{
    pasta = QDir::fromNativeSeparators(pasta);
    if (!pasta.endsWith(u'/'))
        pasta += u'/';
    return pasta;
}

// Only ASCII digits count: QChar::isDigit would also accept digits of other scripts, and
// subtracting '0' from those gives no decimal value.
bool ehDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool ehBranco(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

QString PastaTemporaria()
{
    const QString base = plataforma::pastaTemporariaUsuario();
    // comBarra turns an empty text into "/", so without this test the folder would be sought at
    // the root of the file system.
    if (!base.isEmpty()) {
        const QString pasta = comBarra(base) + QStringLiteral("OSTRAVEL/");
        if (criaPasta(pasta))
            return pasta;
    }
    const QString reserva = comBarra(plataforma::pastaTemporariaReserva());
    criaPasta(reserva);
    return reserva;
}

QString SomenteDigitos(QStringView texto)
{
    QString resultado;
    resultado.reserve(texto.size());
    for (QChar c : texto)
        if (ehDigito(c))
            resultado += c;
    return resultado;
}

QString TrocaCaractere(const QString &texto, QChar a, QChar b)
{
    QString resultado = texto;
    resultado.replace(a, b);
    return resultado;
}

// An empty text that is not null counts as a value and is returned as it is.
QVariant NvlVariant(const QVariant &valor, const QVariant &reserva)
{
    return (valor.isNull() || !valor.isValid()) ? reserva : valor;
}

// Works on the decimal digits, with no floating point, so no binary rounding creeps in. "0.0125"
// with casasDecimais 0 has 3 significant digits and 4 after the point: k is -1, two digits are
// whole grams (12), and the next digit, 5, rounds the result to 13.
std::optional<Peso> NumeroParaPeso(QStringView texto, int casasDecimais)
{
    // Scanned twice without allocating: first the shape, then the digits that make the grams.
    qsizetype i = 0;
    const qsizetype n = texto.size();
    while (i < n && ehBranco(texto[i]))
        ++i;
    qsizetype fim = n;
    while (fim > i && ehBranco(texto[fim - 1]))
        --fim;
    bool negativo = false;
    if (i < fim && (texto[i] == u'+' || texto[i] == u'-')) {
        negativo = texto[i] == u'-';
        ++i;
    }
    const qsizetype inicioMantissa = i;
    qsizetype digitos = 0;        // significant digits (leading zeros not counted)
    qsizetype digitosFracao = 0;  // digits after the point, counted among the significant ones
    bool ponto = false;
    bool algumDigito = false;
    for (; i < fim; ++i) {
        const QChar c = texto[i];
        if (c == u'.') {
            if (ponto)
                return std::nullopt;
            ponto = true;
        } else if (ehDigito(c)) {
            algumDigito = true;
            if (digitos > 0 || c != u'0') {
                ++digitos;
                if (ponto)
                    ++digitosFracao;
            } else if (ponto) {
                ++digitosFracao; // a zero after the point still shifts the scale
            }
        } else {
            break;
        }
    }
    const qsizetype fimMantissa = i;
    if (!algumDigito)
        return std::nullopt;
    qint64 expoente = 0;
    if (i < fim && (texto[i] == u'e' || texto[i] == u'E')) {
        ++i;
        bool expNegativo = false;
        if (i < fim && (texto[i] == u'+' || texto[i] == u'-')) {
            expNegativo = texto[i] == u'-';
            ++i;
        }
        if (i >= fim || !ehDigito(texto[i]))
            return std::nullopt;
        // The exponent stops growing at 100000 or more, so a long run of digits cannot overflow
        // it, yet the remaining digits are still consumed and pass the end-of-text test below.
        for (; i < fim && ehDigito(texto[i]); ++i)
            if (expoente < 100000)
                expoente = expoente * 10 + (texto[i].unicode() - u'0');
        if (expNegativo)
            expoente = -expoente;
    }
    // Anything left over, such as a unit, a second sign or a blank inside the number, rejects the
    // whole text.
    if (i != fim)
        return std::nullopt;
    // Zero leaves before the scale is computed, so "0e999" is a zero weight and not a number too
    // large.
    if (digitos == 0)
        return Peso();

    // value = D x 10^(expoente - digitosFracao); grams = D x 10^k, D the significant digits
    // (the zeros after the point that precede them count in digitosFracao only).
    const qint64 k = expoente - digitosFracao + 3 - casasDecimais;
    // May be zero or negative for tiny values. "0.0005" gives 0, so its first digit only rounds,
    // up to 1 gram; "0.00005" gives -1, no digit is ever used and the result is 0.
    const qint64 inteiros = digitos + k; // digits of the whole grams
    // Eighteen digits fit in a qint64, even after the rounding unit is added.
    if (inteiros > 18)
        return std::nullopt;
    qint64 gramas = 0;
    qint64 usados = 0;
    int arredonda = 0;
    bool iniciou = false;
    for (qsizetype j = inicioMantissa; j < fimMantissa; ++j) {
        const QChar c = texto[j];
        if (!ehDigito(c))
            continue;
        if (!iniciou && c == u'0')
            continue;
        iniciou = true;
        if (usados < inteiros) {
            gramas = gramas * 10 + (c.unicode() - u'0');
        } else if (usados == inteiros) {
            // The first digit dropped is enough to round half, and the sign is applied only at the
            // end, so halves go away from zero on both sides.
            arredonda = (c.unicode() - u'0') >= 5 ? 1 : 0;
            break;
        }
        ++usados;
    }
    // Supplies the zeros the text does not have: "1500" has 4 digits but 7 whole-gram places, so
    // 1500 becomes 1500000 grams.
    for (qint64 z = digitos; z < inteiros; ++z)
        gramas *= 10;
    gramas += arredonda;
    return Peso::deGramas(negativo ? -gramas : gramas);
}

// "- 12.5" with casasDecimais 1 is compacted to "-12.5" and gives -1250 grams. NumeroParaPeso
// alone would refuse the blank after the sign, but would accept an exponent, which the loop here
// refuses.
std::optional<Peso> PesoDoCampo(QStringView campo, int casasDecimais)
{
    qsizetype i = 0;
    const qsizetype n = campo.size();
    while (i < n && campo[i] == u' ')
        ++i;
    qsizetype fim = n;
    while (fim > i && campo[fim - 1] == u' ')
        --fim;
    // Stays a null QChar when the field has no sign.
    QChar sinal;
    if (i < fim && (campo[i] == u'+' || campo[i] == u'-')) {
        sinal = campo[i++];
        while (i < fim && campo[i] == u' ')
            ++i;
    }
    // The sign and the number, without the blanks between them (a few characters, no allocation).
    char16_t texto[64];
    qsizetype tamanho = 0;
    if (!sinal.isNull())
        texto[tamanho++] = sinal.unicode();
    bool ponto = false;
    bool digito = false;
    for (; i < fim; ++i) {
        const QChar c = campo[i];
        // A second point fails this test, is not a digit either, and so ends in the rejecting
        // branch.
        if (c == u'.' && !ponto)
            ponto = true;
        else if (ehDigito(c))
            digito = true;
        else
            return std::nullopt;
        // The sign takes one of the 64 places; a longer field is refused, not cut short.
        if (tamanho == qsizetype(std::size(texto)))
            return std::nullopt;
        texto[tamanho++] = c.unicode();
    }
    if (!digito)
        return std::nullopt;
    return NumeroParaPeso(QStringView(texto, tamanho), casasDecimais);
}

bool TestaReal(QStringView Linha)
{
    return NumeroParaPeso(Linha, 0).has_value();
}

QString TextoPeso(Peso peso)
{
    // Written backwards into a small buffer: one allocation, for displays updated per frame.
    char16_t buffer[32];
    qsizetype i = std::size(buffer);
    const bool negativo = peso.gramas() < 0;
    // Negating in unsigned arithmetic also gives the right magnitude for the lowest qint64, whose
    // positive value does not fit in a qint64.
    quint64 g = negativo ? quint64(0) - quint64(peso.gramas()) : quint64(peso.gramas());
    for (int casa = 0; casa < 3; ++casa, g /= 10)
        buffer[--i] = char16_t(u'0' + g % 10);
    buffer[--i] = u'.';
    // Runs at least once, so that weights under a kilogram get their leading zero: 5 grams become
    // "0.005".
    do {
        buffer[--i] = char16_t(u'0' + g % 10);
        g /= 10;
    } while (g > 0);
    if (negativo)
        buffer[--i] = u'-';
    return QString(reinterpret_cast<const QChar *>(buffer + i), std::size(buffer) - i);
}
