#include "plataforma.h"

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QSysInfo>

namespace plataforma {

QString nomeComputador()
{
    QString nome = QSysInfo::machineHostName();
    const qsizetype ponto = nome.indexOf(u'.');
    if (ponto > 0)
        nome.truncate(ponto);
    return nome.left(15);
}

QString pastaPrograma()
{
    return QCoreApplication::applicationDirPath();
}

QString pastaTemporaria()
{
    return QDir::tempPath();
}

QString arquivoConfiguracao()
{
    const QString doAmbiente = qEnvironmentVariable("DESOSSA_SETTINGS");
    if (!doAmbiente.isEmpty())
        return doAmbiente;
    return QDir(pastaPrograma()).filePath(QStringLiteral("desossa.ini"));
}

QString configuracao(const QString &chave, const QString &padrao)
{
    QSettings settings(arquivoConfiguracao(), QSettings::IniFormat);
    return settings.value(chave, padrao).toString();
}

} // namespace plataforma
