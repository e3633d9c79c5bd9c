#pragma once

#include "parametrizacaoperiferico.h"

#include <QSerialPort>
#include <QString>

#include <span>

class QObject;

// Serial port settings: naming, the parameters of the plant's records and the port settings
// file (INI, one section per port named after the port's objectName).

// The port file's name.
inline constexpr auto ArquivoConfigPorta = "PORT.INI";

// A new serial port as the station starts its scale port: COM1, 4800 baud, even parity, two
// stop bits, seven data bits, no flow control.
QSerialPort *CriaPortaBalanca(const QString &nomeObjeto, QObject *parent);
// The station's reader port: COM1, 9600 baud, no parity, one stop bit, eight data bits.
QSerialPort *CriaPortaLeitor(const QString &nomeObjeto, QObject *parent);

// Names the port: a Windows port name or a device path, kept as given (for the settings file
// and the messages) while the port uses its device path.
void DefineNomePorta(QSerialPort &porta, const QString &nome);
QString NomePorta(const QSerialPort &porta);

// Applies a record's values: the baud rate only when it is one of taxasAceitas, data bits
// only 5 to 8, stop bits 1 / 1.5 / anything else two, parity and flow control.
void AplicaParametrosPorta(QSerialPort &porta, int bitsSegundos, int bitsDados, double bitsParada,
                           TParidadePeriferico paridade, TControleFluxo controleFluxo,
                           std::span<const int> taxasAceitas);
// Baud rates a scale accepts, and those a reader accepts.
std::span<const int> TaxasBalanca();
std::span<const int> TaxasLeitor();

// Stores the port's name, baud rate, stop bits, data bits, parity and flow control in the
// INI file pasta + arquivo (an empty folder is PastaTemporaria()). Errors are ignored.
void GravaConfigPorta(QSerialPort &porta, const QString &pasta, const QString &arquivo);
// Loads them back; values are matched without regard to case and a missing or unknown value
// keeps the port's current setting.
void LeConfigPorta(QSerialPort &porta, const QString &pasta, const QString &arquivo);
