#include "plataforma.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <poll.h>
#endif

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

static const QRegularExpression &expressaoPortaWindows()
{
    static const QRegularExpression expressao(QStringLiteral("^(COM|LPT)([1-9][0-9]*)$"),
                                              QRegularExpression::CaseInsensitiveOption);
    return expressao;
}

bool nomePortaWindows(const QString &nome)
{
    return expressaoPortaWindows().match(nome.trimmed()).hasMatch();
}

QString caminhoPorta(const QString &nome)
{
    const QRegularExpressionMatch m = expressaoPortaWindows().match(nome.trimmed());
    if (!m.hasMatch())
        return nome;
    const QString maiusculo = nome.trimmed().toUpper();
    const QString configurado = configuracao(QStringLiteral("portas/") + maiusculo);
    if (!configurado.isEmpty())
        return configurado;
#ifdef Q_OS_WIN
    return maiusculo;
#else
    const int numero = m.captured(2).toInt();
    const bool serial = m.captured(1).compare(QLatin1String("COM"), Qt::CaseInsensitive) == 0;
    return (serial ? QStringLiteral("/dev/ttyS%1") : QStringLiteral("/dev/lp%1")).arg(numero - 1);
#endif
}

QString pastaTemporariaUsuario()
{
#ifdef Q_OS_WIN
    // The Windows temporary folder is already the user's own.
    return QDir::tempPath();
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
#endif
}

QString pastaConfiguracaoUsuario()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return base.isEmpty() ? QString() : QDir(base).filePath(QStringLiteral("desossa"));
}

QString pastaTemporariaReserva()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:/TEMP/VARNO/");
#else
    return QDir::tempPath() + QStringLiteral("/VARNO-") + qEnvironmentVariable("USER", QStringLiteral("usuario")) + u'/';
#endif
}

bool socketLegivel(qintptr socket, int esperaMs)
{
    if (socket < 0)
        return false;
#ifdef Q_OS_WIN
    WSAPOLLFD aviso{static_cast<SOCKET>(socket), POLLRDNORM, 0};
    return WSAPoll(&aviso, 1, esperaMs) > 0;
#else
    pollfd aviso{static_cast<int>(socket), POLLIN, 0};
    return ::poll(&aviso, 1, esperaMs) > 0;
#endif
}

} // namespace plataforma
