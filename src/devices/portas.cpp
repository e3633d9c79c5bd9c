/*
 * Opens, probes and closes the scale and reader ports according to the loaded parameters. Both
 * configuration functions close the port first, which also saves the settings of an open serial
 * port, and then act on the object's real type. A serial port is opened at once and the result
 * returned. A socket only starts connecting; SocketConectado waits for the outcome and reports it
 * through a callback, naming the address that the setup left in a property of the socket.
 */
#include "portas.h"

#include "avisos.h"
#include "comdatapacket.h"
#include "configporta.h"
#include "rotinasdispositivos.h"
#include "session/consulta.h"
#include "session/plataforma.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QSerialPort>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

void avisoDispositivoDesconhecido()
{
    AvisoDispositivo(QCoreApplication::translate("Dispositivos", "Dispositivo desconhecido.") + u'\n'
                     + QCoreApplication::translate("Dispositivos", "Entre em contato com o suporte técnico!"));
}

void avisoPortaIndisponivel(const QString &nome)
{
    AvisoDispositivo(QCoreApplication::translate("Dispositivos", "Porta de Comunicação parametrizada ") + u'"' + nome + u'"'
                         + QCoreApplication::translate("Dispositivos", " não existe ou está indisponível."),
                     TituloAdvertencia());
}

bool abreSerial(QSerialPort &porta)
{
    if (!porta.open(QIODevice::ReadWrite))
        return false;
    // Discards bytes already buffered, so that the first packet does not start with old data.
    // QSerialPort clears only an open port, hence the order.
    porta.clear(QSerialPort::AllDirections);
    return true;
}

bool configuraSerialBalanca(QSerialPort &porta, const TParametrizacaoPeriferico &p)
{
    if (p.Parametrizado) {
        DefineNomePorta(porta, p.PortaComunicacao);
        AplicaParametrosPorta(porta, p.BitsSegundos, p.BitsDados, p.BitsParada, p.Paridade,
                              p.ControleFluxo, TaxasBalanca());
    } else {
        LeConfigPorta(porta, {}, QLatin1String(ArquivoConfigPorta));
    }
    // An empty name returns false without a notice, whereas a named port that cannot be opened is
    // reported to the user.
    if (p.PortaComunicacao.isEmpty())
        return false;
    // The probe opens the same device through another object, so this port must still be closed;
    // ConfiguraPortaBalanca has closed it beforehand.
    if (!PortaDisponivel(p.PortaComunicacao)) {
        avisoPortaIndisponivel(p.PortaComunicacao);
        return false;
    }
    return abreSerial(porta);
}

// The address the socket was last told to connect to, as the messages show it.
constexpr auto PropriedadeEndereco = "enderecoBalanca";

void configuraSocketBalanca(QTcpSocket &socket, const TParametrizacaoPeriferico &p)
{
    socket.abort();
    // Stored before the address is checked, so a later failure message names the address tried
    // last and not an earlier one.
    socket.setProperty(PropriedadeEndereco, p.balancaIP + u':' + QString::number(p.balancaIpPorta));
    if (p.balancaIP.trimmed().isEmpty() || p.balancaIpPorta == 0) {
        AvisoDispositivo(QCoreApplication::translate("Dispositivos", "Não foi possível abrir a porta de comunicação ")
                             + u'"' + p.balancaIP + u':' + QString::number(p.balancaIpPorta) + u'\n'
                             + QCoreApplication::translate("Dispositivos", "Endereço ou porta TCP não configurados."),
                         TituloAdvertencia());
        return;
    }
    // Returns at once; the connection is made or refused later, in the event loop.
    socket.connectToHost(p.balancaIP.trimmed(), p.balancaIpPorta);
}

} // namespace

bool ConfiguraPortaBalanca(QObject *porta, const TParametrizacaoPeriferico &parametros)
{
    PastaTemporaria();
    // Closing comes before anything else because it saves the settings still in use and frees the
    // device for the availability probe.
    FechaPorta(porta);
    if (auto *serial = qobject_cast<QSerialPort *>(porta))
        return configuraSerialBalanca(*serial, parametros);
    if (auto *socket = qobject_cast<QTcpSocket *>(porta)) {
        configuraSocketBalanca(*socket, parametros);
        // For a socket, false means not connected yet, not failed; SocketConectado gives the real
        // answer.
        return false;
    }
    // A null pointer also ends here, since qobject_cast returns null for it.
    avisoDispositivoDesconhecido();
    return false;
}

bool ConfiguraPortaLeitor(QObject *porta, TComDataPacket &pacote, const TParametrizacaoPeriferico &p)
{
    PastaTemporaria();
    FechaPorta(porta);
    auto *serial = qobject_cast<QSerialPort *>(porta);
    if (!serial) {
        avisoDispositivoDesconhecido();
        return false;
    }
    QString nome = p.PortaComunicacaoLeitor;
    if (!p.Parametrizado) {
        LeConfigPorta(*serial, {}, QLatin1String(ArquivoConfigPorta));
        // Without station parameters the name comes from the saved configuration, so it must be
        // loaded before the availability test.
        nome = NomePorta(*serial);
    }
    if (!PortaDisponivel(nome)) {
        AvisoDispositivo(QCoreApplication::translate("Dispositivos", "Leitor Serial parametrizado ") + u'"' + nome + u'"'
                             + QCoreApplication::translate("Dispositivos", " não existe ou está indisponível."),
                         TituloAdvertencia());
        return false;
    }
    if (p.Parametrizado) {
        DefineNomePorta(*serial, nome);
        AplicaParametrosPorta(*serial, p.BitsSegundosLeitor, p.BitsDadosLeitor, p.BitsParadaLeitor,
                              p.ParidadeLeitor, p.ControleFluxoLeitor, TaxasLeitor());
    }
    // The packet object is set up and attached before the port opens, so it is ready when the
    // first bytes arrive.
    pacote.setStringInicio(p.StringInicioLeitor);
    pacote.setStringFim(p.StringFimLeitor);
    pacote.setIncluiDelimitadores(false);
    pacote.setDescartaNulos(true);
    pacote.setPorta(serial);
    return abreSerial(*serial);
}

void FechaPorta(QObject *porta)
{
    if (auto *serial = qobject_cast<QSerialPort *>(porta)) {
        if (!serial->isOpen())
            return;
        // Saved only for a port that was open, and before the close; a port that never opened
        // leaves the saved configuration untouched.
        GravaConfigPorta(*serial, {}, QLatin1String(ArquivoConfigPorta));
        serial->clear(QSerialPort::AllDirections);
        serial->close();
    } else if (auto *socket = qobject_cast<QTcpSocket *>(porta)) {
        if (socket->state() != QAbstractSocket::UnconnectedState)
            socket->abort();
    }
}

bool PortaDisponivel(const QString &nomePorta)
{
    if (nomePorta.trimmed().isEmpty())
        return false;
    const QString caminho = plataforma::caminhoPorta(nomePorta);
#ifndef Q_OS_WIN
    // A missing device path is ruled out here without trying to open it; Windows port names are
    // not file paths, so there only the open decides.
    if (!QFileInfo::exists(caminho))
        return false;
#endif
    QSerialPort teste;
    teste.setPortName(caminho);
    // Availability means that it can be opened right now: a port held by another program, or by
    // this one, counts as unavailable.
    const bool aberta = teste.open(QIODevice::ReadWrite);
    teste.close();
    return aberta;
}

// The callback may run before this function returns, when the socket is already connected, or
// later from the event loop. It may be empty. If the socket is destroyed first, its child timer
// goes too and no answer comes.
void SocketConectado(QTcpSocket &socket, std::function<void(bool)> aoConcluir)
{
    if (socket.state() == QAbstractSocket::ConnectedState) {
        if (aoConcluir)
            aoConcluir(true);
        return;
    }
    // One waiter per call, removed when it has answered.
    auto *espera = new QTimer(&socket);
    espera->setSingleShot(true);
    // Shared because each of the three connections holds its own copy of the lambda; a plain
    // captured bool would let more than one of them answer.
    auto concluido = std::make_shared<bool>(false);
    const QPointer<QTcpSocket> alvo(&socket);
    const auto conclui = [espera, concluido, alvo, aoConcluir]() {
        if (*concluido)
            return;
        *concluido = true;
        espera->stop();
        // Deferred because this may be running inside the timer's own signal. Deleting the timer,
        // the context of all three connections, also removes them.
        espera->deleteLater();
        // The answer depends on the socket's state at this moment, not on which signal arrived.
        const bool conectado = alvo && alvo->state() == QAbstractSocket::ConnectedState;
        if (!conectado && alvo)
            avisoPortaIndisponivel(alvo->property(PropriedadeEndereco).toString());
        if (aoConcluir)
            aoConcluir(conectado);
    };
    QObject::connect(espera, &QTimer::timeout, espera, conclui);
    QObject::connect(&socket, &QTcpSocket::connected, espera, conclui);
    QObject::connect(&socket, &QAbstractSocket::errorOccurred, espera, conclui);
    // A connection after 200 ms answers true at once; with none by 600 ms the answer is false,
    // although the attempt is not aborted and may still succeed unreported.
    espera->start(600);
}

void GravaPortaSerialBalanca(const TParametrizacaoPeriferico &parametros, const QString &nomePorta)
{
    // A blank name never replaces the port stored for the item.
    if (nomePorta.trimmed().isEmpty())
        return;
    Consulta(QStringLiteral("select varno_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca("
                            ":p_id_parametro_balanca_item, :p_porta)"))
        .bind(QStringLiteral(":p_id_parametro_balanca_item"), parametros.id_parametro_balanca_item.toDouble())
        .bind(QStringLiteral(":p_porta"), nomePorta)
        .executa();
}
