#include "saidaimpressora.h"

#include "session/plataforma.h"

#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QTcpSocket>
#include <QUrl>

#include <cups/cups.h>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#endif

namespace {

QMutex mutexImpressora;
QString impressoraAtual; // chosen by EnviaSpooler; empty = the spooler's default

bool dispositivo(const QString &caminho)
{
#ifdef Q_OS_UNIX
    struct stat s;
    return ::stat(QFile::encodeName(caminho).constData(), &s) == 0 && (S_ISCHR(s.st_mode) || S_ISFIFO(s.st_mode));
#else
    return caminho.startsWith(QLatin1String("\\\\.\\")) || plataforma::nomePortaWindows(caminho);
#endif
}

int tempoLimite()
{
    const int ms = plataforma::configuracao(QStringLiteral("etiquetas/tempo_limite_impressora"),
                                            QStringLiteral("10000")).toInt();
    return ms > 0 ? ms : 10000;
}

// Bytes written to a device go out as they are: the terminal's output processing (which would
// turn LF into CR LF) is switched off for a serial printer.
void saidaCrua(QFile &arquivo)
{
#ifdef Q_OS_UNIX
    const int fd = arquivo.handle();
    struct termios t;
    if (fd >= 0 && ::isatty(fd) && ::tcgetattr(fd, &t) == 0) {
        t.c_oflag &= ~tcflag_t(OPOST);
        ::tcsetattr(fd, TCSANOW, &t);
    }
#else
    Q_UNUSED(arquivo);
#endif
}

void escreveArquivo(const QString &caminho, const QByteArray &dados, bool criar)
{
    QFile arquivo(caminho);
    const QIODevice::OpenMode modo = criar ? QIODevice::WriteOnly | QIODevice::Truncate
                                           : QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered;
    if (!arquivo.open(modo))
        throw ErroImpressora(arquivo.errorString(), arquivo.errorString(), ErroImpressora::Abertura);
    if (!criar)
        saidaCrua(arquivo);
    if (arquivo.write(dados) != dados.size() || !arquivo.flush())
        throw ErroImpressora(arquivo.errorString(), arquivo.errorString(), ErroImpressora::Envio);
    arquivo.close();
    if (arquivo.error() != QFileDevice::NoError)
        throw ErroImpressora(arquivo.errorString(), arquivo.errorString(), ErroImpressora::Fechamento);
}

void escreveSocket(const QString &endereco, const QByteArray &dados)
{
    const QUrl url(QStringLiteral("socket://") + endereco);
    QTcpSocket socket;
    socket.connectToHost(url.host(), quint16(url.port(9100)));
    const int limite = tempoLimite();
    if (!socket.waitForConnected(limite))
        throw ErroImpressora(socket.errorString(), socket.errorString(), ErroImpressora::Abertura);
    socket.write(dados);
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(limite))
            throw ErroImpressora(socket.errorString(), socket.errorString(), ErroImpressora::Envio);
    socket.disconnectFromHost();
    if (socket.state() != QAbstractSocket::UnconnectedState)
        socket.waitForDisconnected(limite);
}

struct Destinos {
    cups_dest_t *lista = nullptr;
    int quantidade = 0;
    Destinos() { quantidade = cupsGetDests2(CUPS_HTTP_DEFAULT, &lista); }
    ~Destinos() { cupsFreeDests(quantidade, lista); }
};

QString erroCups()
{
    return QString::fromUtf8(cupsLastErrorString());
}

// One raw job with the bytes to a spooler queue.
void trabalhoCru(const QString &fila, const QByteArray &dados)
{
    const QByteArray nome = fila.toUtf8();
    static const char documento[] = "Spooler Document Name";
    cups_option_t *opcoes = nullptr;
    const int quantidade = cupsAddOption("raw", "true", 0, &opcoes);
    const int trabalho = cupsCreateJob(CUPS_HTTP_DEFAULT, nome.constData(), documento, quantidade, opcoes);
    cupsFreeOptions(quantidade, opcoes);
    if (trabalho == 0)
        throw ErroImpressora(QStringLiteral("O spooler recusou a etiqueta para %1: %2").arg(fila, erroCups()), erroCups(),
                             ErroImpressora::Abertura);
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, nome.constData(), trabalho, documento, CUPS_FORMAT_RAW, 1)
            != HTTP_STATUS_CONTINUE
        || cupsWriteRequestData(CUPS_HTTP_DEFAULT, dados.constData(), size_t(dados.size())) != HTTP_STATUS_CONTINUE) {
        const QString causa = erroCups();
        cupsFinishDocument(CUPS_HTTP_DEFAULT, nome.constData());
        cupsCancelJob2(CUPS_HTTP_DEFAULT, nome.constData(), trabalho, 0);
        throw ErroImpressora(QStringLiteral("O spooler recusou a etiqueta para %1: %2").arg(fila, causa), causa,
                             ErroImpressora::Envio);
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, nome.constData()) > IPP_STATUS_OK_EVENTS_COMPLETE)
        throw ErroImpressora(QStringLiteral("O spooler recusou a etiqueta para %1: %2").arg(fila, erroCups()), erroCups(),
                             ErroImpressora::Fechamento);
}

QString impressoraDoSistema()
{
    {
        QMutexLocker trava(&mutexImpressora);
        if (!impressoraAtual.isEmpty())
            return impressoraAtual;
    }
    Destinos destinos;
    for (int i = 0; i < destinos.quantidade; ++i)
        if (destinos.lista[i].is_default && !destinos.lista[i].instance)
            return QString::fromUtf8(destinos.lista[i].name);
    return {};
}

// The bytes as they are to the first spooler printer whose name holds the word.
void spooler(const QString &palavra, const QByteArray &dados)
{
    QString escolhida;
    {
        Destinos destinos;
        const QString procurada = palavra.toUpper();
        for (int i = 0; i < destinos.quantidade && escolhida.isEmpty(); ++i)
            if (QString::fromUtf8(destinos.lista[i].name).toUpper().contains(procurada))
                escolhida = QString::fromUtf8(destinos.lista[i].name);
    }
    if (escolhida.isEmpty())
        throw ErroImpressora(QStringLiteral("Nenhuma impressora do spooler corresponde a \"%1\".").arg(palavra),
                             erroCups(), ErroImpressora::Abertura);
    {
        QMutexLocker trava(&mutexImpressora);
        impressoraAtual = escolhida;
    }
    trabalhoCru(escolhida, dados);
}

} // namespace

ErroImpressora::ErroImpressora(const QString &mensagem, const QString &causa, Etapa etapa)
    : Erro(mensagem), m_causa(causa), m_etapa(etapa)
{
}

QString ImpressoraAtual()
{
    return impressoraDoSistema();
}

DestinoImpressora ResolvePortaImpressora(const QString &porta)
{
    const QString maiusculo = porta.trimmed().toUpper();
    if (maiusculo == QLatin1String("GENERIC"))
        return {DestinoImpressora::Spooler, QStringLiteral("Generic")};
    if (porta == QLatin1String("TSPRN") || maiusculo == QLatin1String("PRN"))
        return {DestinoImpressora::Sistema, {}};
    const QString configurado = maiusculo.isEmpty()
        ? QString() : plataforma::configuracao(QStringLiteral("portas/") + maiusculo).trimmed();
    if (!configurado.isEmpty()) {
        if (configurado.startsWith(QLatin1String("socket://"), Qt::CaseInsensitive))
            return {DestinoImpressora::Socket, configurado.mid(9)};
        if (configurado.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
            return {DestinoImpressora::Arquivo, configurado.mid(5)};
        return {DestinoImpressora::Dispositivo, configurado};
    }
    if (plataforma::nomePortaWindows(porta))
        return {DestinoImpressora::Dispositivo, plataforma::caminhoPorta(porta)};
    if (QFileInfo(porta).isAbsolute() && dispositivo(porta))
        return {DestinoImpressora::Dispositivo, porta};
    throw ErroImpressora(QStringLiteral("A porta %1 da impressora não está configurada.").arg(porta),
                         QStringLiteral("porta não configurada"), ErroImpressora::Abertura);
}

void EnviaDestino(const DestinoImpressora &destino, const QByteArray &dados)
{
    switch (destino.tipo) {
    case DestinoImpressora::Spooler:
        spooler(destino.caminho, dados);
        return;
    case DestinoImpressora::Sistema: {
        const QString fila = impressoraDoSistema();
        if (fila.isEmpty())
            throw ErroImpressora(QStringLiteral("Não há impressora padrão no spooler."), erroCups(),
                                 ErroImpressora::Abertura);
        trabalhoCru(fila, dados);
        return;
    }
    case DestinoImpressora::Dispositivo:
        escreveArquivo(destino.caminho, dados, false);
        return;
    case DestinoImpressora::Arquivo:
        escreveArquivo(destino.caminho, dados, true);
        return;
    case DestinoImpressora::Socket:
        escreveSocket(destino.caminho, dados);
        return;
    }
}

void EnviaImpressora(const QByteArray &dados, const QString &porta)
{
    if (dados.trimmed().isEmpty())
        return;
    try {
        EnviaDestino(ResolvePortaImpressora(porta), dados + "\r\n");
    } catch (const Erro &e) {
        throw ErroImpressora(QStringLiteral("Problemas ao abrir conexão com a porta %1 da impressora !\n%2")
                                 .arg(porta, e.mensagem()),
                             e.mensagem());
    }
}

void EnviaImpressora(const QString &texto, const QString &porta)
{
    EnviaImpressora(texto.toUtf8(), porta);
}

void EnviaSpooler(const QString &palavra, const QString &texto)
{
    spooler(palavra, texto.toUtf8());
}
