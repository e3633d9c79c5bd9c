#include "quadros.h"

#include <cstdlib>

bool ModeloDeTexto(const QString &texto, Modelo &modelo)
{
    const QString t = texto.trimmed().toLower();
    if (t == QLatin1String("generico"))
        modelo = Modelo::Generico;
    else if (t == QLatin1String("toledo"))
        modelo = Modelo::Toledo;
    else if (t == QLatin1String("lider"))
        modelo = Modelo::Lider;
    else if (t == QLatin1String("digitron"))
        modelo = Modelo::Digitron;
    else
        return false;
    return true;
}

namespace {

QByteArray digitos(qint64 valor, int largura)
{
    valor = std::llabs(valor);
    QByteArray texto = QByteArray::number(valor);
    if (texto.size() > largura)
        texto = texto.right(largura);
    return QByteArray(largura - texto.size(), '0') + texto;
}

QByteArray estraga(QByteArray campo)
{
    for (qsizetype i = 1; i < campo.size(); i += 2)
        campo[i] = '?';
    return campo;
}

} // namespace

QByteArray Quadro(Modelo modelo, qint64 gramas, bool estavel, bool legivel, int decimaisToledo)
{
    const bool negativo = gramas < 0;
    switch (modelo) {
    case Modelo::Generico: {
        // STX, 'E' stable / 'I' unstable, 7-character weight in grams ("-" first below zero), "kg", CR LF.
        const QByteArray campo = negativo ? "-" + digitos(gramas, 6) : digitos(gramas, 7);
        return QByteArray("\x02") + (estavel ? 'E' : 'I') + (legivel ? campo : estraga(campo)) + "kg\r\n";
    }
    case Modelo::Toledo: {
        // STX, status A, status B (bits: 0x02 below zero, 0x08 in motion, 0x10 kilograms, 0x20 always;
        // '0' stable, '8' in motion), status C, 6-digit weight, 6-digit tare, CR.
        qint64 unidades = gramas;
        for (int i = decimaisToledo; i < 3; ++i)
            unidades /= 10;
        const QByteArray campo = digitos(unidades, 6);
        const char statusB = char(0x30 | (estavel ? 0 : 0x08) | (negativo ? 0x02 : 0));
        return QByteArray("\x02" "1") + statusB + '0' + (legivel ? campo : estraga(campo)) + "000000\r";
    }
    case Modelo::Lider: {
        // STX, weight with a decimal comma right-aligned in 8, 'E' stable / 'I' unstable, ETX.
        const qint64 g = std::llabs(gramas);
        QByteArray campo = (negativo ? "-" : "") + QByteArray::number(g / 1000) + ',' + digitos(g % 1000, 3);
        campo = QByteArray(qMax<qsizetype>(0, 8 - campo.size()), ' ') + campo;
        return QByteArray("\x02") + (legivel ? campo : estraga(campo)) + (estavel ? 'E' : 'I') + "\x03";
    }
    case Modelo::Digitron: {
        // 'E' stable / 'I' unstable, 6-character weight in grams ("-" first below zero), CR (no start character).
        const QByteArray campo = negativo ? "-" + digitos(gramas, 5) : digitos(gramas, 6);
        return QByteArray(1, estavel ? 'E' : 'I') + (legivel ? campo : estraga(campo)) + "\r";
    }
    }
    return {};
}

QString ParametrosDoModelo(Modelo modelo)
{
    switch (modelo) {
    case Modelo::Generico:
        return QStringLiteral("rotina G: inicio_string 2, fim_string 10, posicoes_estab 2, caracter_estab 'E', "
                              "posicoes_peso 3, tamanho_string 7, numero_decimais 3");
    case Modelo::Toledo:
        return QStringLiteral("balanca 'TOLEDO': inicio_string 2, fim_string 13, caracter_estab '0', numero_decimais 2");
    case Modelo::Lider:
        return QStringLiteral("balanca 'LIDER': inicio_string 2, fim_string 3, caracter_estab 'E', numero_decimais 0");
    case Modelo::Digitron:
        return QStringLiteral("balanca 'DIGITRON': inicio_string 0, fim_string 13, posicoes_estab 1, caracter_estab 'E', "
                              "posicoes_peso 2, tamanho_string 6, numero_decimais 3");
    }
    return {};
}
