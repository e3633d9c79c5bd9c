/*
 * Turns script text into a list of steps and supplies the text used when none is given. LeRoteiro
 * removes comments, cuts the rest into tokens and tries three patterns on each one. Weights pass
 * through gramasDeTexto, which works on the digits as integers, so no rounding enters. The first
 * bad token ends the reading.
 */
#include "roteiro.h"

#include <QRegularExpression>

namespace {

// Kilograms with "." as the decimal separator, maybe below zero, to grams (digits beyond the
// third are cut).
bool gramasDeTexto(const QString &texto, qint64 &gramas)
{
    static const QRegularExpression formato(QStringLiteral("^(-?)(\\d+)(?:\\.(\\d{0,3})\\d*)?$"));
    const QRegularExpressionMatch m = formato.match(texto);
    // Twelve digits times 1000 stay below 10^15, well inside qint64.
    if (!m.hasMatch() || m.captured(2).size() > 12)
        return false;
    // Padding before the cut gives the fraction its place value: "5" becomes "500", and "12.345"
    // ends as 12 * 1000 + 345 = 12345.
    const QString fracao = (m.captured(3) + QStringLiteral("000")).left(3);
    gramas = m.captured(2).toLongLong() * 1000 + fracao.toLongLong();
    if (!m.captured(1).isEmpty())
        gramas = -gramas;
    return true;
}

} // namespace

bool LeRoteiro(const QString &texto, QList<Passo> &passos, QString &erro)
{
    static const QRegularExpression comentario(QStringLiteral("#[^\\n]*"));
    static const QRegularExpression separador(QStringLiteral("[,\\s]+"));
    // The weight is matched loosely here: "E1.2.3" fits this pattern and is then refused by
    // gramasDeTexto.
    static const QRegularExpression quadro(QStringLiteral("^(\\?)?([EI])(-?[0-9.]*)(?:x(\\d+))?$"));
    static const QRegularExpression ruido(QStringLiteral("^R(\\d*)$"));
    static const QRegularExpression pausa(QStringLiteral("^P(\\d+)$"));
    passos.clear();
    QString limpo = texto;
    limpo.remove(comentario);
    for (const QString &token : limpo.split(separador, Qt::SkipEmptyParts)) {
        Passo p;
        QRegularExpressionMatch m;
        if ((m = quadro.match(token)).hasMatch()) {
            p.tipo = Passo::Quadro;
            p.legivel = m.captured(1).isEmpty();
            p.estavel = m.captured(2) == QLatin1String("E");
            if (!m.captured(3).isEmpty() && !gramasDeTexto(m.captured(3), p.gramas)) {
                erro = token;
                return false;
            }
            // Only a frame marked "?" may leave the weight out; its gramas stays 0.
            if (m.captured(3).isEmpty() && p.legivel) {
                erro = token;
                return false;
            }
            p.vezes = m.captured(4).isEmpty() ? 1 : m.captured(4).toInt();
        } else if ((m = ruido.match(token)).hasMatch()) {
            p.tipo = Passo::Ruido;
            p.vezes = m.captured(1).isEmpty() ? 1 : m.captured(1).toInt();
        } else if ((m = pausa.match(token)).hasMatch()) {
            p.tipo = Passo::Pausa;
            p.milissegundos = m.captured(1).toInt();
        } else {
            erro = token;
            return false;
        }
        // A count of 0 drops the step here, because Balanca::avanca would still let it be sent
        // once.
        if (p.vezes > 0)
            passos << p;
    }
    // Balanca indexes the first step without testing for one, so an empty list must count as a
    // failure.
    if (passos.isEmpty()) {
        erro = QStringLiteral("(empty script)");
        return false;
    }
    return true;
}

QString RoteiroPadrao()
{
    // One pass is 73 frames, about 7.3 s at 100 ms each.
    return QStringLiteral(
        "E0x10 I3.215 I8.7 I11.94 I12.3 I12.36 E12.345x15 I6.1 I0.4 E0x10 "
        "I2.5 I7.85 I9.9 I9.872 E9.875x15 I4.2 I0.1 E0x10");
}
