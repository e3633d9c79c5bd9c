#pragma once

#include "parametrizacaoperiferico.h"

#include <QString>

#include <functional>

class QSerialPort;

// Opens the serial port under the given name and hands over what arrives within about 124 ms
// (up to 1024 characters, the first read that brings anything); empty when the port does not
// open or stays silent. Never blocks: the answer comes from the event loop.
void TestaPortaSerial(QSerialPort &porta, const QString &nomePorta, std::function<void(QString)> aoConcluir);

// When the record asks for it (detectar_porta_serial = 1), looks for the scale: first on the
// port's current name, then on COM1 to COM20, until one of them brings data. A scale found on
// another port than the record's is stored for the item on the server, and the port stays
// open there. Found nowhere: a warning, and the port goes back to its own name. The port where
// the scale was found (empty when none, or when not asked) goes to aoConcluir.
void DetectaPortaBalanca(const TParametrizacaoPeriferico &parametros, QSerialPort &porta,
                         std::function<void(QString)> aoConcluir = {});
