#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>

// The plant's time is the database server's clock in the server's own zone: every date-time the
// module writes, shows and compares is that wall-clock time, whatever the workstation's zone.
// In memory such a value is a QDateTime whose digits are the wall-clock and whose time spec is
// UTC, so that no time-zone rule of the workstation moves it (a wall-clock time that falls in the
// workstation's daylight-saving gap stays as it is) and reading it costs no time-zone lookup.

// The wall-clock value of a date and a time of the plant.
QDateTime DataHoraPlanta(const QDate &data, const QTime &hora);
// The same digits as a plant value, whatever the time spec of the argument.
QDateTime DataHoraPlanta(const QDateTime &dataHora);
// The text a date-time is bound with: its wall-clock digits without a zone
// ("yyyy-MM-dd HH:mm:ss.zzz"), which the server stores as they are.
QString TextoDataHoraBanco(const QDateTime &dataHora);

// The server's text forms (DateStyle ISO) read without the toolkit's general parser; an invalid
// value when the text is not in that form.
// "yyyy-mm-dd", with an optional " BC" (not a plant date: invalid).
QDate LeDataBanco(QByteArrayView texto);
// "yyyy-mm-dd hh:mm:ss[.ffffff]" as a plant value; the offset that follows in a timestamp with
// time zone is the session's (the plant's zone) and is left out.
QDateTime LeDataHoraBanco(QByteArrayView texto);
