/*
 * Answers what depends on the operating system: names, folders, settings, port paths, module
 * pinning and socket readiness, with a Windows branch and a POSIX one where they differ. Settings
 * go through configuracao(), which outside Windows keeps the parsed file in a table guarded by a
 * mutex and parses it again when the file's identity, time or size has changed. caminhoPorta()
 * builds on it, so the settings file can redirect a port before the system's default applies. No
 * function here needs an earlier call to another.
 */
#include "plataforma.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QSysInfo>

#ifdef Q_OS_WIN
#include <winsock2.h>
#else
#include <dlfcn.h>
#include <poll.h>
#include <sys/stat.h>
#endif

namespace plataforma {

QString nomeComputador()
{
    QString nome = QSysInfo::machineHostName();
    // The host name may come with its domain: "balanca1.fabrica.local" gives "balanca1". A dot in
    // the first place is left alone, since cutting there would give an empty name.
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

#ifndef Q_OS_WIN
namespace {

// What tells one version of the settings file from another: a save writes a new file in its
// place (a new inode), and an edit in place changes its time or size.
struct VersaoArquivo {
    bool existe = false;
    dev_t dispositivo = 0;
    ino_t inode = 0;
    off_t tamanho = 0;
    qint64 segundos = 0;
    qint64 nanossegundos = 0;
    bool operator==(const VersaoArquivo &) const = default;
};

// A file that cannot be examined gives the default value, with existe false. That value equals
// itself, so a missing file is not parsed again at each call, and its later appearance counts as a
// change.
VersaoArquivo versaoArquivo(const QString &caminho)
{
    struct stat s;
    if (::stat(QFile::encodeName(caminho).constData(), &s) != 0)
        return {};
    return {true, s.st_dev, s.st_ino, s.st_size, qint64(s.st_mtim.tv_sec), qint64(s.st_mtim.tv_nsec)};
}

// The settings file's values as last read, by file: read again only when the file changed.
struct ConfiguracaoLida {
    VersaoArquivo versao;
    QHash<QString, QVariant> valores;
};
QMutex mutexConfiguracao;
QHash<QString, ConfiguracaoLida> configuracoesLidas;

} // namespace
#endif

QString configuracao(const QString &chave, const QString &padrao)
{
#ifdef Q_OS_WIN
    QSettings settings(arquivoConfiguracao(), QSettings::IniFormat);
    return settings.value(chave, padrao).toString();
#else
    // Labels and scales read their settings many times a minute: a settings object costs a look
    // at the file's times in the workstation's zone, far more than one look at the file.
    const QString caminho = arquivoConfiguracao();
    // Taken before the file is parsed: a save that lands between the two leaves the older version
    // beside the newer values, and the next call reads again. In the other order, old values could
    // stay under the new version.
    const VersaoArquivo versao = versaoArquivo(caminho);
    // Held until the return, because lida points into the shared table and an insertion by another
    // thread could move what it points to.
    QMutexLocker trava(&mutexConfiguracao);
    auto lida = configuracoesLidas.find(caminho);
    if (lida == configuracoesLidas.end() || lida->versao != versao) {
        ConfiguracaoLida nova{versao, {}};
        QSettings settings(caminho, QSettings::IniFormat);
        for (const QString &c : settings.allKeys())
            nova.valores.insert(c, settings.value(c));
        lida = configuracoesLidas.insert(caminho, nova);
    }
    // The key must match exactly, case included. A key present with an empty value gives empty
    // text, not the default.
    const auto valor = lida->valores.constFind(chave);
    return valor == lida->valores.cend() ? padrao : valor->toString();
#endif
}

static const QRegularExpression &expressaoPortaWindows()
{
    // The number cannot begin with zero, so "COM0" and "COM01" are not port names and
    // caminhoPorta() returns them as they came.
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
    // Port names count from 1 and these devices from 0: "com3" gives /dev/ttyS2 and "LPT1" gives
    // /dev/lp0.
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
    // An empty base stays empty; joining the folder name to it would give a path relative to the
    // current directory.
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

void fixaModuloNaMemoria()
{
#ifdef Q_OS_WIN
    HMODULE modulo = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<LPCWSTR>(&fixaModuloNaMemoria), &modulo);
#else
    Dl_info info;
    // RTLD_NOLOAD loads nothing: it finds the module already in memory by the path dladdr gives
    // for this function, and RTLD_NODELETE then marks that copy to stay mapped after its last
    // dlclose.
    if (dladdr(reinterpret_cast<void *>(&fixaModuloNaMemoria), &info) != 0 && info.dli_fname)
        dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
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
    // A closed or failed connection also makes poll return a positive number, so true does not
    // promise data: the read that follows may report the end. A timeout gives 0 and a failed poll
    // gives -1, both false.
    pollfd aviso{static_cast<int>(socket), POLLIN, 0};
    return ::poll(&aviso, 1, esperaMs) > 0;
#endif
}

} // namespace plataforma
