#pragma once

#include <QString>

// Entries of the plain INI files that the plant's programs share: the printer port file
// (PORT.INI, in the user's settings folder) and the station's PORTIMPRESSORA.INI (in the program's
// current folder). The files are read and written as lines, the way the Windows
// profile routines do, so that what else a file holds stays as it is: PORT.INI starts with the
// label-package port line "[PORTA] <port>", which is not an INI entry. Sections and keys match
// without regard to case; a value is the text after "=", trimmed, without surrounding quotes;
// backslashes are plain characters (network printer names such as \\SERVER\ZEBRA).

// A file of the program's current folder.
QString ArquivoPastaAtual(const QString &nome);

// The value of the key in the section, or padrao when the file, section or key is missing.
QString LeValorIni(const QString &arquivo, const QString &secao, const QString &chave, const QString &padrao);
// Writes "chave=valor" into the section, replacing the key's line when present and adding the
// section at the end when missing; every other line is kept. Raises Erro when the file cannot
// be written, or when the section, key or value holds a line break or another control character
// (nothing else than the one entry is ever written). A missing folder of the file is created.
void GravaValorIni(const QString &arquivo, const QString &secao, const QString &chave, const QString &valor);

// The printer port file (PORT.INI) that the quartering printer's entry and the graphic packages'
// port line share, in the user's settings folder (plataforma::pastaConfiguracaoUsuario), so that
// it follows the user and is never written into whatever folder the program was started from.
// A plant upgrading keeps its ports: while the user's folder has no PORT.INI and the current
// folder has one (where earlier versions kept it), that file is copied into the user's folder
// (the old one stays as it is, for an older program). When the copy cannot be made the old file
// stays in force; without a user folder the file of the current folder is used.
QString ArquivoPortaImpressora();
// The graphic packages' port: the file's first line when it is "[PORTA] <port>", from its
// eighth character on, trimmed. Empty when the file or that line is missing.
QString LePortaLinha(const QString &arquivo);
// Writes "[PORTA] <port>" as the file's first line, replacing the port line when there is one
// and keeping every other line (the quartering printer's entry); the line has no line end when
// it is the file's only line. A missing folder of the file is created. Raises Erro when the file
// cannot be written or the port holds a control character.
void GravaPortaLinha(const QString &arquivo, const QString &porta);
