#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

// Writes a setting of the module's settings file ($DESOSSA_SETTINGS, the test program's own);
// a null value removes it.
inline void DefineConfiguracao(const QString &chave, const QVariant &valor)
{
    QSettings s(qEnvironmentVariable("DESOSSA_SETTINGS"), QSettings::IniFormat);
    if (valor.isNull())
        s.remove(chave);
    else
        s.setValue(chave, valor);
    s.sync();
}
