#pragma once

#include "leiturabalanca.h"
#include "parametrizacaoperiferico.h"

#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QVariant>

class EstacaoBalanca;
class QTcpSocket;
class TComDataPacket;

// The device connections of one weighing station, created with the station and closed with
// it: one connection per scale port of the workstation (FListaDeBalanca), the scale's packet
// splitter, the TCP scale socket, the serial reader and its splitter, and the scale routines.
// A dropped scale connection (socket closed, serial error) is reported to the station, which
// then shows no confirmable weight.
class TDispositivosEstacao : public QObject {
    Q_OBJECT
public:
    explicit TDispositivosEstacao(EstacaoBalanca &estacao, QObject *parent = nullptr);
    ~TDispositivosEstacao() override;

    TParametrizacaoPeriferico parametroPeriferico;
    TLeituraBalanca leitura;
    QList<QObject *> FListaDeBalanca;          // QSerialPort or QTcpSocket, index = INDICE
    QSerialPort *ComPortBalanca = nullptr;     // the list's port of the scale in use
    QTcpSocket *ssClientBalanca;
    TComDataPacket *ComDataPacketBalanca;
    QSerialPort *ComPortLeitor;
    TComDataPacket *DataPacketLeitor;

    // Loads the record for a scale item of the workstation (0: its default scale) and hands it
    // to the scale routines.
    void CarregaParametros(int codigoEmpresa, const QString &nomeEstacao, int itemBalanca);
    // Copies the record's frame layout into the generic decoder.
    void ConfiguraObjBalanca();
    // Creates, once, one connection per distinct scale port of the workstation (ordered by
    // port). False, with a warning, when the workstation has no scale.
    bool CriaListaBalancas(int codigoEmpresa, const QString &nomeEstacao);
    QObject *PortaBalancaPorIndice(int indice) const;
    // Connects the scale chosen in the selector (its INDICE and ID_PARAMETRO_BALANCA_ITEM)
    // with the current record.
    void ConectaBalanca(int indice, const QVariant &idParametroBalancaItem);
    // Takes the scale's packet splitter off its port.
    void DesligaPacoteBalanca();
    // Opens the serial reader when the reader is serial ("S"); true when opened.
    bool AbreLeitorSerial();
    // "&Leitor": the reader port's setup dialog, then the port stored in PORT.INI and reopened.
    void B_ConfLeitorClick();

signals:
    // A packet of the serial reader (the text between its start and stop strings).
    void pacoteLeitor(const QString &Str);

private:
    void ComDataPacketBalancaPacket(const QString &Str);
    void ssClientBalancaError(QAbstractSocket::SocketError erro);
    void erroPortaBalanca(QSerialPort::SerialPortError erro);
    void configuraPacoteBalanca(QIODevice *porta);
    void avisoLeitor();

    EstacaoBalanca &m_estacao;
    bool m_detectando = false;
};
