#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

// Writing a label to a device (serial, parallel or USB printer, FIFO) or to a file, never waiting
// past the deadline: the device is opened without waiting (a serial port without carrier, a FIFO
// nobody reads), every write waits for room at most until the deadline, and a serial port's
// output must have left the port by then. A port that timed out has its unsent output dropped,
// so that closing it does not wait for a printer that stopped taking data.
//
// Raises ErroImpressora: the operator's message names the device and the cause (in Portuguese,
// with what to do), the details hold the system's own text. The time limit is given for the
// messages.
void EscreveDispositivo(const QString &caminho, const QByteArray &dados, bool arquivo, const QDeadlineTimer &prazo,
                        int limiteMs);
