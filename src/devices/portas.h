#pragma once

#include "parametrizacaoperiferico.h"

#include <QString>

#include <functional>

class QObject;
class QSerialPort;
class QTcpSocket;
class TComDataPacket;

// Opening, closing and probing the ports of the station's devices. A port component is a
// QSerialPort or a QTcpSocket; any other object gets the "Dispositivo desconhecido." box.

// Configures and opens the scale connection. A serial port takes the record's values (or the
// port settings file when the station has no parameters) and opens when its port exists and is
// free; the result is true only then. A socket starts connecting to the record's address
// (see SocketConectado for the outcome); the result is false.
bool ConfiguraPortaBalanca(QObject *porta, const TParametrizacaoPeriferico &parametros);
// Configures and opens reader 1 on a serial port, cut into packets by the splitter (text
// between the reader's start and stop strings, NUL characters dropped). True when opened.
bool ConfiguraPortaLeitor(QObject *porta, TComDataPacket &pacote, const TParametrizacaoPeriferico &parametros);
// Closes a port: an open serial port first stores its settings in the port settings file;
// a socket drops its connection.
void FechaPorta(QObject *porta);
// True when the port exists and can be opened exclusively now (a port this program holds
// open is not available).
bool PortaDisponivel(const QString &nomePorta);
// Waits, without blocking, up to 600 ms for the socket to connect; on failure warns with the
// address. The result goes to aoConcluir (at once when already connected).
void SocketConectado(QTcpSocket &socket, std::function<void(bool)> aoConcluir = {});
// Stores on the server the port where the scale item was found, for the next start.
void GravaPortaSerialBalanca(const TParametrizacaoPeriferico &parametros, const QString &nomePorta);
