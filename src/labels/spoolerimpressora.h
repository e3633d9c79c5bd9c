#pragma once

#include <QByteArray>
#include <QString>

// Raw jobs through the spooler (CUPS). Every call talks to the spooler on a connection of its
// own whose every wait ends at the time limit, so a spooler that stopped answering costs at most
// the limit.
//
// A label counts as printed only when the spooler reports its job completed, that is delivered
// to the printer, within the limit. A queue that is stopped or does not accept jobs is refused
// before any job is made. A job that the spooler holds, stops, or cannot deliver in time is
// cancelled, so that it never prints later (the operator, told it failed, sends it again); when
// it cannot be cancelled (the spooler no longer answers) the message says that the label may
// still come out. Failures raise ErroImpressora with a message in Portuguese (what failed, what
// to do) and the spooler's own text in the details.

// The queue: with a word, the first queue whose name contains it (without regard to case), which
// becomes the current printer; without one, the current printer (the spooler's default until a
// word chose another).
void EnviaTrabalhoSpooler(const QString &palavra, const QByteArray &dados, int limiteMs);

// The current printer's name; empty when the spooler has none.
QString ImpressoraAtualSpooler(int limiteMs);
