/*
 * Resolves a printer port name to a destination and delivers bytes there within one time limit.
 * ResolvePortaImpressora tries the fixed names first, then the settings, then the system's own
 * devices. EnviaDestino starts the deadline and passes the bytes to the spooler, the device writer
 * or the socket code kept here. EnviaImpressora joins the two steps, while EnviaSpooler and
 * ImpressoraAtual go to the spooler without a port name.
 */
#include "saidaimpressora.h"

#include "dispositivoimpressora.h"
#include "spoolerimpressora.h"

#include "session/plataforma.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpSocket>
#include <QUrl>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// On Unix the path must exist and be a character device or a FIFO, so a regular file given as a
// port is refused instead of being written over.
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
    // Text that is not a number converts to 0, so "abc" and "-5" both give 10000, while "2500"
    // gives 2500.
    return ms > 0 ? ms : 10000;
}

QString textoSocket(const QTcpSocket &socket)
{
    return QStringLiteral("%1 (QAbstractSocket::SocketError %2)").arg(socket.errorString()).arg(int(socket.error()));
}

// Why a network printer could not take the label, for the operator.
QString causaSocket(const QTcpSocket &socket, const QString &endereco, bool conectado, qint64 enviados,
                    qsizetype total, int limiteMs, bool expirou)
{
    // Tested before the socket's own error, because the deadline can run out without the socket
    // having recorded a timeout.
    if (expirou || socket.error() == QAbstractSocket::SocketTimeoutError)
        return conectado ? QStringLiteral("A impressora de rede %1 parou de receber dados: %2 de %3 bytes enviados em "
                                          "%4 ms. Verifique se está ligada, com etiquetas e fora de pausa, e envie a "
                                          "etiqueta de novo.").arg(endereco).arg(enviados).arg(total).arg(limiteMs)
                         : QStringLiteral("A impressora de rede %1 não atendeu em %2 ms. Verifique se está ligada e "
                                          "conectada à rede e envie a etiqueta de novo.").arg(endereco).arg(limiteMs);
    switch (socket.error()) {
    case QAbstractSocket::ConnectionRefusedError:
        return QStringLiteral("A impressora de rede %1 recusou a conexão. Verifique se está ligada e se o endereço e a "
                              "porta configurados são os dela.").arg(endereco);
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("O endereço da impressora de rede %1 não foi encontrado. Verifique a configuração da "
                              "porta.").arg(endereco);
    case QAbstractSocket::RemoteHostClosedError:
        return QStringLiteral("A impressora de rede %1 fechou a conexão com %2 de %3 bytes enviados. Verifique a "
                              "impressora e envie a etiqueta de novo.").arg(endereco).arg(enviados).arg(total);
    default:
        return QStringLiteral("A comunicação com a impressora de rede %1 falhou. Verifique o cabo de rede e a "
                              "impressora e envie a etiqueta de novo.").arg(endereco);
    }
}

// The bytes to a network printer; connecting, sending and closing end at the deadline.
void escreveSocket(const QString &endereco, const QByteArray &dados, const QDeadlineTimer &prazo, int limiteMs)
{
    // The scheme is put back so that QUrl can split host and port: "printer1:9101" gives port
    // 9101, "printer1" alone gives 9100.
    const QUrl url(QStringLiteral("socket://") + endereco);
    QTcpSocket socket;
    const auto falha = [&](bool conectado) {
        // What still waits in the socket's buffer does not count as sent: of 5000 bytes with 1200
        // waiting, 3800 are reported.
        const qint64 enviados = conectado ? dados.size() - socket.bytesToWrite() : 0;
        return ErroImpressora(causaSocket(socket, endereco, conectado, enviados, dados.size(), limiteMs,
                                          prazo.hasExpired()),
                              textoSocket(socket), conectado ? ErroImpressora::Envio : ErroImpressora::Abertura);
    };
    socket.connectToHost(url.host(), quint16(url.port(9100)));
    if (!socket.waitForConnected(int(prazo.remainingTime())))
        throw falha(false);
    // This only queues the bytes; the loop below drives the sending, and each wait gets just what
    // is left of the deadline.
    socket.write(dados);
    while (socket.bytesToWrite() > 0)
        if (prazo.hasExpired() || !socket.waitForBytesWritten(int(prazo.remainingTime())))
            throw falha(true);
    socket.disconnectFromHost();
    // A printer that is slow to close after taking everything is no failure; only bytes still
    // waiting make it one. The state is tested first because waiting on a socket already
    // disconnected returns false.
    if (socket.state() != QAbstractSocket::UnconnectedState && !socket.waitForDisconnected(int(prazo.remainingTime()))
        && socket.bytesToWrite() > 0)
        throw falha(true);
}

} // namespace

ErroImpressora::ErroImpressora(const QString &mensagem, const QString &causa, Etapa etapa)
    : Erro(mensagem, causa), m_etapa(etapa)
{
}

QString ImpressoraAtual()
{
    return ImpressoraAtualSpooler(tempoLimite());
}

DestinoImpressora ResolvePortaImpressora(const QString &porta)
{
    const QString maiusculo = porta.trimmed().toUpper();
    if (maiusculo == QLatin1String("GENERIC"))
        return {DestinoImpressora::Spooler, QStringLiteral("Generic")};
    if (porta == QLatin1String("TSPRN") || maiusculo == QLatin1String("PRN"))
        return {DestinoImpressora::Sistema, {}};
    // The key is the trimmed, upper-case name, so " com3 " is looked up as portas/COM3. A blank
    // name skips the settings.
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
    // The spooler gets the limit and not the deadline, because its connection starts a deadline of
    // its own; the other kinds share this one.
    const int limite = tempoLimite();
    const QDeadlineTimer prazo(limite);
    switch (destino.tipo) {
    case DestinoImpressora::Spooler:
        EnviaTrabalhoSpooler(destino.caminho, dados, limite);
        return;
    case DestinoImpressora::Sistema:
        EnviaTrabalhoSpooler({}, dados, limite);
        return;
    case DestinoImpressora::Dispositivo:
        EscreveDispositivo(destino.caminho, dados, false, prazo, limite);
        return;
    case DestinoImpressora::Arquivo:
        EscreveDispositivo(destino.caminho, dados, true, prazo, limite);
        return;
    case DestinoImpressora::Socket:
        escreveSocket(destino.caminho, dados, prazo, limite);
        return;
    }
}

void EnviaImpressora(const QByteArray &dados, const QString &porta)
{
    // Returns before the port is resolved, so a blank label raises nothing even for a port that
    // leads nowhere.
    if (dados.trimmed().isEmpty())
        return;
    try {
        EnviaDestino(ResolvePortaImpressora(porta), dados + "\r\n");
    } catch (const ErroImpressora &e) {
        // Only the operator's message changes; the technical text and the stage pass through. Both
        // values go in one arg call, so a "%2" inside the port name is not taken for a
        // placeholder.
        throw ErroImpressora(QStringLiteral("Problemas ao abrir conexão com a porta %1 da impressora !\n%2")
                                 .arg(porta, e.mensagem()),
                             e.detalhes(), e.etapa());
    }
}

void EnviaImpressora(const QString &texto, const QString &porta)
{
    EnviaImpressora(texto.toUtf8(), porta);
}

// Unlike EnviaImpressora, this adds no CR LF, sends blank text too and lets the spooler's error
// through unwrapped. An empty word means the current printer.
void EnviaSpooler(const QString &palavra, const QString &texto)
{
    EnviaTrabalhoSpooler(palavra, texto.toUtf8(), tempoLimite());
}
