#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// Reads every entry of a ZIP archive (stored or deflated) from its central directory; an empty
// map when the file is not a valid archive.
QMap<QString, QByteArray> LeZip(const QString &caminho);
