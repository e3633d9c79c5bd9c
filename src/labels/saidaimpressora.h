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

// A printer that could not take the label: the operator's message, what failed, and the step
// it failed in (opening the printer, sending it the bytes, closing the connection, or another).
class ErroImpressora : public Erro {
public:
    enum Etapa { Abertura, Envio, Fechamento, Outra };
    ErroImpressora(const QString &mensagem, const QString &causa, Etapa etapa = Outra);
    QString causa() const { return m_causa; }
    Etapa etapa() const { return m_etapa; }

private:
    QString m_causa;
    Etapa m_etapa;
};

// Raises ErroImpressora for a port name that leads nowhere.
DestinoImpressora ResolvePortaImpressora(const QString &porta);

// Writes the bytes to the destination as they are. Raises ErroImpressora when it cannot be
// opened or written, or the spooler refuses the job.
void EnviaDestino(const DestinoImpressora &destino, const QByteArray &dados);

// The label's bytes and CR LF to the port; a blank label sends nothing. Every failure raises
// "Problemas ao abrir conexão com a porta <port> da impressora !", with the cause on a line of
// its own.
void EnviaImpressora(const QByteArray &dados, const QString &porta);
// The same with a text's UTF-8 bytes.
void EnviaImpressora(const QString &texto, const QString &porta);

// A raw job with the text's UTF-8 bytes to the first spooler printer whose name contains the
// word (without regard to case), which becomes the current printer. Raises ErroImpressora when
// no printer matches or the spooler refuses the job.
void EnviaSpooler(const QString &palavra, const QString &texto);

// The system printer: the spooler's current printer (the default destination until a spooler
// send chose another); empty when the spooler has none.
QString ImpressoraAtual();
