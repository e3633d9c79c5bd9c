#pragma once

#include <QString>

// What differs by operating system lives here: the computer's name, the program and temporary
// folders and the module's settings file.
namespace plataforma {

// The operating system's short computer name (at most 15 characters).
QString nomeComputador();
// The folder of the host's executable.
QString pastaPrograma();
QString pastaTemporaria();
// The module's settings file (INI): $DESOSSA_SETTINGS, else desossa.ini in the program folder.
QString arquivoConfiguracao();
// A setting of the module's settings file, or the given default.
QString configuracao(const QString &chave, const QString &padrao = {});
// The device path of a port: a Windows port name (COMn, LPTn, any case) maps through the
// setting "portas/<NAME>" (upper case), else to this system's default for it ("COM1" on
// Windows, /dev/ttyS0 and /dev/lp0 elsewhere); any other name is already a device path.
QString caminhoPorta(const QString &nome);
// True for a Windows port name (COMn, LPTn), whatever its case.
bool nomePortaWindows(const QString &nome);
// The per-user folder for the module's temporary files (port settings), without creating it;
// empty when the system gives none.
QString pastaTemporariaUsuario();
// The per-user settings folder of the module (printer port file), without creating it: the
// system's per-user configuration folder followed by "desossa" (~/.config/desossa, or
// $XDG_CONFIG_HOME/desossa, on Linux; %LOCALAPPDATA%/desossa on Windows). The module's own
// name rather than the host program's, so that every program that loads the module, and its
// tools, share one folder. Empty when the system gives none.
QString pastaConfiguracaoUsuario();
// Where temporary files go when the per-user folder cannot be used.
QString pastaTemporariaReserva();
// True when a socket has something to read (data, or its end), waiting at most esperaMs.
bool socketLegivel(qintptr socket, int esperaMs = 0);
// Keeps the module's code loaded until the process ends, whatever unloads it: a thread of the
// module that is still running when the module is released must not lose its code.
void fixaModuloNaMemoria();

} // namespace plataforma
