#pragma once

#include <QString>

// Entries of the plain INI files that the plant's programs share in the program folder
// (PORT.INI, PORTIMPRESSORA.INI). The files are read and written as lines, the way the Windows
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
// (nothing else than the one entry is ever written).
void GravaValorIni(const QString &arquivo, const QString &secao, const QString &chave, const QString &valor);

// The printer port file (PORT.INI) that the quartering printer's entry and the graphic packages'
// port line share.
QString ArquivoPortaImpressora();
// The graphic packages' port: the file's first line when it is "[PORTA] <port>", from its
// eighth character on, trimmed. Empty when the file or that line is missing.
QString LePortaLinha(const QString &arquivo);
// Writes "[PORTA] <port>" as the file's first line, replacing the port line when there is one
// and keeping every other line (the quartering printer's entry); the line has no line end when
// it is the file's only line. Raises Erro when the file cannot be written or the port holds a
// control character.
void GravaPortaLinha(const QString &arquivo, const QString &porta);
