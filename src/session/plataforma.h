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

} // namespace plataforma
