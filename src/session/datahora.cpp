/*
 * Converts between the server's ISO date texts and plant values, whose wall-clock digits are held
 * under a UTC time spec. Both readers check length and separators first, then take digits at fixed
 * positions, and give an invalid value when a check fails. The date-time reader hands its first
 * ten characters to the date reader.
 */
#include "datahora.h"

QDateTime DataHoraPlanta(const QDate &data, const QTime &hora)
{
    return QDateTime(data, hora, Qt::UTC);
}

QDateTime DataHoraPlanta(const QDateTime &dataHora)
{
    if (!dataHora.isValid())
        return {};
    // Only the digits are taken over, with no conversion: 10:30 in any time spec stays 10:30.
    return DataHoraPlanta(dataHora.date(), dataHora.time());
}

QString TextoDataHoraBanco(const QDateTime &dataHora)
{
    return dataHora.date().toString(Qt::ISODate) + u' ' + dataHora.time().toString(QStringLiteral("HH:mm:ss.zzz"));
}

namespace {

// Reads n digits at i; -1 when one of them is not a digit.
int digitos(QByteArrayView texto, qsizetype i, int n)
{
    if (i + n > texto.size())
        return -1;
    int valor = 0;
    for (int k = 0; k < n; ++k) {
        const char c = texto[i + k];
        if (c < '0' || c > '9')
            return -1;
        valor = valor * 10 + (c - '0');
    }
    return valor;
}

} // namespace

QDate LeDataBanco(QByteArrayView texto)
{
    // Exactly ten characters are accepted, so a five-digit year or a trailing " BC" gives an
    // invalid date.
    if (texto.size() != 10 || texto[4] != '-' || texto[7] != '-')
        return {};
    const int ano = digitos(texto, 0, 4), mes = digitos(texto, 5, 2), dia = digitos(texto, 8, 2);
    if (ano < 0 || mes < 0 || dia < 0)
        return {};
    // 2024-02-30 passes the digit checks but makes an invalid QDate, which LeDataHoraBanco tests
    // for.
    return QDate(ano, mes, dia);
}

QDateTime LeDataHoraBanco(QByteArrayView texto)
{
    if (texto.size() < 19 || texto[10] != ' ' || texto[13] != ':' || texto[16] != ':')
        return {};
    const QDate data = LeDataBanco(texto.first(10));
    const int hora = digitos(texto, 11, 2), minuto = digitos(texto, 14, 2), segundo = digitos(texto, 17, 2);
    if (!data.isValid() || hora < 0 || minuto < 0 || segundo < 0)
        return {};
    qsizetype i = 19;
    int milissegundos = 0;
    if (i < texto.size() && texto[i] == '.') {
        ++i;
        int casas = 0;
        while (i < texto.size() && texto[i] >= '0' && texto[i] <= '9') {
            // Digits past the third are skipped, not rounded: ".123987" gives 123, while ".5" is
            // padded below to 500.
            if (casas < 3)
                milissegundos = milissegundos * 10 + (texto[i] - '0');
            ++casas;
            ++i;
        }
        if (casas == 0)
            return {};
        for (; casas < 3; ++casas)
            milissegundos *= 10;
    }
    // The offset of a timestamp with time zone is the session's, which is the plant's zone: the
    // digits before it are already the plant's wall-clock.
    if (i < texto.size() && texto[i] != '+' && texto[i] != '-')
        return {};
    return DataHoraPlanta(data, QTime(hora, minuto, segundo, milissegundos));
}
