/*
 * Links one weighing station to its scale, over a serial port or TCP, and to its serial reader.
 * Bytes from the connection in use pass through a packet splitter to the scale routines in
 * leitura, whose perdida and pacoteRecebido signals start and stop the reconnection timer. The
 * record in parametroPeriferico steers nearly every choice, so it must be loaded before a scale is
 * connected or the reader opened, and the port list must exist before a serial scale is chosen by
 * its index. While m_detectando is set, port errors and reconnection are held back, because the
 * port search is using the port.
 */
#include "dispositivosestacao.h"

#include "avisos.h"
#include "comdatapacket.h"
#include "configporta.h"
#include "detectaporta.h"
#include "forms/mensagens.h"
#include "portas.h"
#include "session/consulta.h"
#include "session/erros.h"
#include "tf_configuraporta.h"

#include <QCoreApplication>
#include <QTcpSocket>

TDispositivosEstacao::TDispositivosEstacao(EstacaoBalanca &estacao, QObject *parent)
    : QObject(parent),
      leitura(estacao),
      ssClientBalanca(new QTcpSocket(this)),
      ComDataPacketBalanca(new TComDataPacket(this)),
      ComPortLeitor(CriaPortaLeitor(QStringLiteral("ComPortLeitor"), this)),
      DataPacketLeitor(new TComDataPacket(this)),
      m_estacao(estacao)
{
    setObjectName(QStringLiteral("DispositivosEstacao"));
    ssClientBalanca->setObjectName(QStringLiteral("ssClientBalanca"));
    ComDataPacketBalanca->setObjectName(QStringLiteral("ComDataPacketBalanca"));
    ComDataPacketBalanca->setIncluiDelimitadores(true);
    DataPacketLeitor->setObjectName(QStringLiteral("DataPacketLeitor"));
    DataPacketLeitor->setDescartaNulos(true);
    connect(ComDataPacketBalanca, &TComDataPacket::pacote, this, &TDispositivosEstacao::ComDataPacketBalancaPacket);
    connect(DataPacketLeitor, &TComDataPacket::pacote, this, &TDispositivosEstacao::pacoteLeitor);
    connect(ssClientBalanca, &QAbstractSocket::errorOccurred, this, &TDispositivosEstacao::ssClientBalancaError);
    connect(ssClientBalanca, &QAbstractSocket::connected, this, [this] { leitura.BalancaConectada(); });
    // A dropped socket can raise both an error and this signal. The conectada() test keeps a
    // connection that was never reported as up from being reported as lost.
    connect(ssClientBalanca, &QAbstractSocket::disconnected, this, [this] {
        if (leitura.conectada())
            leitura.BalancaDesconectada();
    });
    m_reconexao.setObjectName(QStringLiteral("TimerReconexaoBalanca"));
    // Single shot, because reconecta arms the next attempt itself with a longer wait.
    m_reconexao.setSingleShot(true);
    connect(&m_reconexao, &QTimer::timeout, this, &TDispositivosEstacao::reconecta);
    connect(&leitura, &TLeituraBalanca::perdida, this, &TDispositivosEstacao::agendaReconexao);
    connect(&leitura, &TLeituraBalanca::pacoteRecebido, this, &TDispositivosEstacao::paraReconexao);
}

TDispositivosEstacao::~TDispositivosEstacao()
{
    // Closing the socket can emit signals, so they are cut first; otherwise the closing would be
    // reported as a lost scale to a station that is being destroyed.
    disconnect(&leitura, nullptr, this, nullptr);
    disconnect(ssClientBalanca, nullptr, this, nullptr);
    FechaPortas();
}

void TDispositivosEstacao::FechaPortas()
{
    paraReconexao();
    // The splitter lets go before the ports close and drops any half-gathered packet.
    // ConectaBalanca attaches it again.
    ComDataPacketBalanca->setPorta(nullptr);
    for (QObject *porta : std::as_const(FListaDeBalanca)) {
        if (auto *serial = qobject_cast<QSerialPort *>(porta)) {
            if (serial->isOpen())
                serial->close();
        } else {
            FechaPorta(porta);
        }
    }
    FechaPorta(ssClientBalanca);
    if (ComPortLeitor->isOpen())
        ComPortLeitor->close();
}

void TDispositivosEstacao::CarregaParametros(int codigoEmpresa, const QString &nomeEstacao, int itemBalanca)
{
    LeParametrosBalanca(codigoEmpresa, nomeEstacao, itemBalanca, parametroPeriferico);
    leitura.setParametros(parametroPeriferico);
    leitura.setLayoutFixa(LeLayoutBalancaFixa(codigoEmpresa, nomeEstacao, itemBalanca));
}

// The leading :: calls the free function of the same name; without it the method would not reach
// that function.
void TDispositivosEstacao::ConfiguraObjBalanca()
{
    ::ConfiguraObjBalanca(leitura.objBalanca, parametroPeriferico);
}

bool TDispositivosEstacao::CriaListaBalancas(int codigoEmpresa, const QString &nomeEstacao)
{
    // Later calls keep the existing connections and run no query, whatever workstation they name.
    // ComPortBalanca points into this list, so its entries must stay alive.
    if (!FListaDeBalanca.isEmpty())
        return true;
    // Items that share a port are grouped into one row, represented by their lowest id. With items
    // 7 and 9 on COM1 and item 4 on COM3, the rows are (0, COM1, 7) and (1, COM3, 4). The index
    // and the rows follow the same order, so each index equals the position at which the port is
    // appended below.
    Consulta q(QStringLiteral(
        "select (row_number() over (order by porta)) - 1 as indice, porta, id_parametro_balanca_item "
        "  from (select varno_pcp.porta_balanca_item(pbi.porta, pbi.ip, pbi.ip_porta) as porta, "
        "               min(pbi.id_parametro_balanca_item) as id_parametro_balanca_item "
        "          from varno_pcp.parametro_balanca p "
        "          join varno_pcp.parametro_balanca_item pbi "
        "            on pbi.id_parametro_balanca = p.id_parametro_balanca "
        "         where p.codigo_empresa = :codigo_empresa and p.estacao = :nome_estacao "
        "         group by 1) portas "
        " order by porta"));
    q.bind(QStringLiteral(":codigo_empresa"), codigoEmpresa);
    q.bind(QStringLiteral(":nome_estacao"), nomeEstacao);
    q.executa();
    while (q.proximo()) {
        const int indice = q.valor(0).toInt();
        // Loaded apart, so that the station's own record stays the scale it chose; the item the
        // station has already loaded is not read again.
        const int idItem = q.valor(2).toString().toInt();
        TParametrizacaoPeriferico item;
        if (parametroPeriferico.Parametrizado && parametroPeriferico.id_parametro_balanca_item.toInt() == idItem)
            item = parametroPeriferico;
        else
            LeParametrosBalanca(codigoEmpresa, nomeEstacao, idItem, item);
        QObject *porta;
        if (item.balancaComunicacao == QLatin1String("I")) {
            // This socket keeps the list's positions in step with the query's index.
            // ConectaBalanca talks to a TCP scale through ssClientBalanca, not through this entry.
            porta = new QTcpSocket(this);
            porta->setObjectName(QStringLiteral("ssClientBalanca%1").arg(indice));
        } else {
            // The first port has no number: ComPortBalanca, then ComPortBalanca1, ComPortBalanca2.
            // Port settings are stored in sections named after the objectName, so the names must
            // stay distinct and stable.
            const QString nome = indice == 0 ? QStringLiteral("ComPortBalanca")
                                             : QStringLiteral("ComPortBalanca%1").arg(indice);
            auto *serial = CriaPortaBalanca(nome, this);
            connect(serial, &QSerialPort::errorOccurred, this, &TDispositivosEstacao::erroPortaBalanca);
            porta = serial;
        }
        FListaDeBalanca.append(porta);
    }
    if (FListaDeBalanca.isEmpty()) {
        AvisoDispositivo(QCoreApplication::translate(
            "Dispositivos", "ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."));
        return false;
    }
    return true;
}

// An index outside the list, such as -1 when nothing is selected, gives nullptr.
QObject *TDispositivosEstacao::PortaBalancaPorIndice(int indice) const
{
    return indice >= 0 && indice < FListaDeBalanca.size() ? FListaDeBalanca.at(indice) : nullptr;
}

void TDispositivosEstacao::configuraPacoteBalanca(QIODevice *porta)
{
    const TParametrizacaoPeriferico &p = parametroPeriferico;
    // A character code of 0 or less means no delimiter. With 2 and 13, a packet runs from byte 2
    // through byte 13.
    ComDataPacketBalanca->setStringInicio(p.CaracterInicio > 0 ? QString(QChar(p.CaracterInicio)) : QString());
    ComDataPacketBalanca->setStringFim(p.CaracterFim > 0 ? QString(QChar(p.CaracterFim)) : QString());
    ComDataPacketBalanca->setPorta(porta);
}

void TDispositivosEstacao::DesligaPacoteBalanca()
{
    ComDataPacketBalanca->setPorta(nullptr);
}

void TDispositivosEstacao::ConectaBalanca(int indice, const QVariant &idParametroBalancaItem)
{
    // A waiting attempt belongs to the previous choice and must not fire on the new one.
    paraReconexao();
    leitura.setParametros(parametroPeriferico);
    if (parametroPeriferico.balancaComunicacao == QLatin1String("S")) {
        FechaPorta(ssClientBalanca);
        QObject *porta = PortaBalancaPorIndice(indice);
        // Null when the index is out of range or the entry is a socket; the port search below is
        // then skipped.
        ComPortBalanca = qobject_cast<QSerialPort *>(porta);
        configuraPacoteBalanca(qobject_cast<QIODevice *>(porta));
        if (ConfiguraPortaBalanca(porta, parametroPeriferico))
            leitura.BalancaConectada();
        // The selector's item replaces the record's before the search, because a port found
        // elsewhere is stored on the server for that item.
        parametroPeriferico.id_parametro_balanca_item = idParametroBalancaItem;
        leitura.setParametros(parametroPeriferico);
        if (!ComPortBalanca || parametroPeriferico.detectar_porta_serial != 1)
            return;
        // The probes read the port themselves: the splitter waits for the outcome.
        ComDataPacketBalanca->setPorta(nullptr);
        // The search opens and closes ports; the flag keeps those errors from counting as a lost
        // scale and blocks reconnection meanwhile.
        m_detectando = true;
        QSerialPort *serial = ComPortBalanca;
        DetectaPortaBalanca(parametroPeriferico, *serial, [this, serial](const QString &encontrada) {
            m_detectando = false;
            // Another scale was chosen during the search, so this answer must not move the
            // splitter back to the old port.
            if (serial != ComPortBalanca)
                return;
            // Reattached even when nothing was found, so a scale that starts sending later is
            // still read.
            ComDataPacketBalanca->setPorta(serial);
            if (!encontrada.isEmpty()) {
                parametroPeriferico.PortaComunicacao = encontrada;
                leitura.setParametros(parametroPeriferico);
                leitura.BalancaConectada();
            }
        });
    } else if (parametroPeriferico.balancaComunicacao == QLatin1String("I")) {
        if (ssClientBalanca->state() != QAbstractSocket::UnconnectedState && m_enderecoSocket == enderecoSocket()) {
            // The scale chosen again keeps its connection (made or being made); its packets are
            // read again.
            configuraPacoteBalanca(ssClientBalanca);
            return;
        }
        // The pointer stays set after the close, which is why reconecta checks the record's
        // communication type before using it.
        FechaPorta(ComPortBalanca);
        configuraPacoteBalanca(ssClientBalanca);
        m_enderecoSocket = enderecoSocket();
        ConfiguraPortaBalanca(ssClientBalanca, parametroPeriferico);
        SocketConectado(*ssClientBalanca);
    }
}

void TDispositivosEstacao::ComDataPacketBalancaPacket(const QString &Str)
{
    // One splitter serves both kinds of connection, so its current port decides which routine
    // receives the packet.
    if (ComDataPacketBalanca->porta() == ssClientBalanca)
        leitura.ssClientBalancaRead(Str);
    else
        leitura.ComDataPacketBalancaPacket(Str);
}

void TDispositivosEstacao::ssClientBalancaError(QAbstractSocket::SocketError)
{
    // Socket errors raise no error box; a connection that goes down is shown as such.
    if (ssClientBalanca->state() != QAbstractSocket::ConnectedState && leitura.conectada())
        leitura.BalancaDesconectada();
}

void TDispositivosEstacao::erroPortaBalanca(QSerialPort::SerialPortError erro)
{
    // All the list's serial ports share this slot, so sender() tells them apart. It is null on a
    // direct call, which then does nothing.
    auto *porta = qobject_cast<QSerialPort *>(sender());
    if (m_detectando || !porta || porta != ComPortBalanca)
        return;
    // The device went away (unplugged, the other end closed): the port is of no more use.
    if (erro == QSerialPort::ResourceError || erro == QSerialPort::ReadError) {
        // Other errors, such as a failed open, are ignored here; reconecta can cause one on each
        // attempt.
        porta->close();
        if (leitura.conectada())
            leitura.BalancaDesconectada();
    }
}

QString TDispositivosEstacao::enderecoSocket() const
{
    // Trimming keeps stray blanks from looking like a new address: " balanca1 " with port 4001
    // gives "balanca1:4001".
    return parametroPeriferico.balancaIP.trimmed() + u':' + QString::number(parametroPeriferico.balancaIpPorta);
}

void TDispositivosEstacao::paraReconexao()
{
    m_reconexao.stop();
    // Runs on each packet received as well, so the next loss starts again from the shortest wait.
    m_atrasoReconexao = ReconexaoInicialMs;
    m_tentativas = 0;
}

void TDispositivosEstacao::agendaReconexao()
{
    // A second loss report while an attempt is waiting neither postpones it nor doubles the wait.
    if (m_reconexao.isActive() || m_detectando)
        return;
    m_reconexao.start(m_atrasoReconexao);
    // The waits run 250, 500, 1000, 2000 and then 4000 ms for every later attempt.
    m_atrasoReconexao = qMin(m_atrasoReconexao * 2, ReconexaoMaximaMs);
}

void TDispositivosEstacao::reconecta()
{
    if (leitura.conectada() || m_detectando)
        return;
    ++m_tentativas;
    // Quietly: the operator already sees the scale as disconnected, and a warning box on every
    // attempt would stop the station.
    if (parametroPeriferico.balancaComunicacao == QLatin1String("S") && ComPortBalanca) {
        if (ComPortBalanca->isOpen())
            ComPortBalanca->close(); // a silent port is opened afresh
        if (ComPortBalanca->open(QIODevice::ReadWrite)) {
            // Clears the driver's buffers, and the next line the splitter's, so no packet joins
            // bytes from before and after the loss.
            ComPortBalanca->clear(QSerialPort::AllDirections);
            ComDataPacketBalanca->limpa();
        }
    } else if (parametroPeriferico.balancaComunicacao == QLatin1String("I")
               && !parametroPeriferico.balancaIP.trimmed().isEmpty() && parametroPeriferico.balancaIpPorta != 0) {
        // abort() drops the old connection at once, without waiting for pending data, leaving the
        // socket free to connect again.
        ssClientBalanca->abort();
        ComDataPacketBalanca->limpa();
        // Noted before connecting, so that choosing the same scale meanwhile keeps this attempt
        // instead of starting over.
        m_enderecoSocket = enderecoSocket();
        ssClientBalanca->connectToHost(parametroPeriferico.balancaIP.trimmed(), parametroPeriferico.balancaIpPorta);
    } else {
        return; // nothing to reconnect
    }
    // The scale is back when it sends again; until then, try again later.
    agendaReconexao();
}

bool TDispositivosEstacao::AbreLeitorSerial()
{
    if (parametroPeriferico.TipoLeitor != QLatin1String("S"))
        return false;
    return ConfiguraPortaLeitor(ComPortLeitor, *DataPacketLeitor, parametroPeriferico);
}

void TDispositivosEstacao::avisoLeitor()
{
    AvisoDispositivo(QCoreApplication::translate("Dispositivos", "Leitor Serial parametrizado ") + u'"'
                         + NomePorta(*ComPortLeitor) + u'"'
                         + QCoreApplication::translate("Dispositivos", " não existe ou está indisponível."),
                     TituloAdvertencia());
}

void TDispositivosEstacao::B_ConfLeitorClick()
{
    if (parametroPeriferico.TipoLeitor != QLatin1String("S"))
        return;
    // Closed while its settings are edited, and reopened below with the new ones.
    if (ComPortLeitor->isOpen())
        ComPortLeitor->close();
    {
        TF_ConfiguraPorta dialogo(*ComPortLeitor);
        ApresentaDialogo(dialogo, {QStringLiteral("TF_ConfiguraPorta"), {}, 0,
                                   {ResultadoModal::Ok, ResultadoModal::Cancel}, false});
    }
    // The dialog's answer is not examined: after Cancel too, the port's current settings are
    // stored and the port is reopened.
    GravaConfigPorta(*ComPortLeitor, {}, QLatin1String(ArquivoConfigPorta));
    // A splitter already on this port keeps its strings and connection; this covers a reader that
    // was not attached before.
    if (DataPacketLeitor->porta() != ComPortLeitor) {
        DataPacketLeitor->setStringInicio(parametroPeriferico.StringInicioLeitor);
        DataPacketLeitor->setStringFim(parametroPeriferico.StringFimLeitor);
        DataPacketLeitor->setPorta(ComPortLeitor);
    }
    if (!ComPortLeitor->open(QIODevice::ReadWrite)) {
        avisoLeitor();
        return;
    }
    // Discards whatever the driver was holding, so reading starts with fresh data.
    ComPortLeitor->clear(QSerialPort::AllDirections);
}
