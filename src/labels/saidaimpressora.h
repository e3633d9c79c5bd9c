#pragma once

#include "session/erros.h"

#include <QByteArray>
#include <QString>

// Where a printer port name leads, and the delivery of a label's bytes there.
//
// Port names: "GENERIC" (any case) is the spooler, the printer chosen by name; "TSPRN" (exact
// letters) and "PRN" (any case) the system printer, that is the spooler's current printer. Both
// become raw CUPS jobs, so the printer receives the label's own language. A name configured in
// the module's settings ("portas/<NAME>", the setting the scales' COMn ports use) leads to its
// value: "socket://HOST:PORT" (a network printer), "file:PATH" (a file, created or emptied) or
// a device path (which must exist). Without a setting, COMn and LPTn go to this system's device
// for them and an absolute path of an existing device is that device. Any other name is
// refused: no file is ever created for a name that is not configured as one.

struct DestinoImpressora {
    enum Tipo { Spooler, Sistema, Dispositivo, Arquivo, Socket };
    Tipo tipo = Dispositivo;
    QString caminho; // spooler word, device or file path, HOST:PORT
};

// A printer that could not take the label: the operator's message (in Portuguese: what failed
// and what to do) and, as the error's details, the technical text of the failure (what the
// system, the socket or the spooler said).
class ErroImpressora : public Erro {
public:
    // Where it failed: the port could not be opened (it leads nowhere, the device, the network
    // printer or the spooler cannot be reached, the spooler has no such printer), the bytes could
    // not be delivered, or the port could not be closed.
    enum Etapa { Abertura, Envio, Fechamento };
    ErroImpressora(const QString &mensagem, const QString &causa, Etapa etapa = Envio);
    QString causa() const { return detalhes(); }
    Etapa etapa() const { return m_etapa; }

private:
    Etapa m_etapa;
};

// Raises ErroImpressora for a port name that leads nowhere.
DestinoImpressora ResolvePortaImpressora(const QString &porta);

// Writes the bytes to the destination as they are, within the printers' time limit
// ([etiquetas] tempo_limite_impressora, ms, default 10000) whatever the kind of port: opening,
// every write, a serial port's output leaving it, a network printer's connection and a spooler
// job's delivery to its printer (see spoolerimpressora.h). Raises ErroImpressora when the
// destination cannot be opened or written, does not take the bytes in time, or the spooler
// refuses, holds or cannot deliver the job; its message names the cause.
void EnviaDestino(const DestinoImpressora &destino, const QByteArray &dados);

// The label's bytes and CR LF to the port; a blank label sends nothing. Every failure raises
// "Problemas ao abrir conexão com a porta <port> da impressora !", with the cause on a line of
// its own and the technical text in the details.
void EnviaImpressora(const QByteArray &dados, const QString &porta);
// The same with a text's UTF-8 bytes.
void EnviaImpressora(const QString &texto, const QString &porta);

// A raw job with the text's UTF-8 bytes to the first spooler printer whose name contains the
// word (without regard to case), which becomes the current printer. Raises ErroImpressora as
// EnviaDestino does, and when no printer matches.
void EnviaSpooler(const QString &palavra, const QString &texto);

// The system printer: the spooler's current printer (the default destination until a spooler
// send chose another); empty when the spooler has none. Raises ErroImpressora when the spooler
// does not answer within the printers' time limit.
QString ImpressoraAtual();
