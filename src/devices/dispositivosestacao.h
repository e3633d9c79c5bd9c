#pragma once

#include "leiturabalanca.h"
#include "parametrizacaoperiferico.h"

#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QSerialPort>
#include <QTimer>
#include <QVariant>

class EstacaoBalanca;
class QTcpSocket;
class TComDataPacket;

// The device connections of one weighing station, created with the station and closed with
// it: one connection per scale port of the workstation (FListaDeBalanca), the scale's packet
// splitter, the TCP scale socket, the serial reader and its splitter, and the scale routines.
// A lost scale connection (socket closed, serial error, a scale silent for too long) is reported
// to the station, which then shows no confirmable weight, and is brought back without the
// operator: the serial port is reopened or the socket reconnected, first after
// ReconexaoInicialMs and then at doubling intervals of at most ReconexaoMaximaMs, until the
// scale sends again.
class TDispositivosEstacao : public QObject {
    Q_OBJECT
public:
    static constexpr int ReconexaoInicialMs = 250;
    static constexpr int ReconexaoMaximaMs = 4000;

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

    // Loads the record for a scale item of the workstation (0: its default scale), and the
    // frame layout of its model, and hands them to the scale routines.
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
    // Closes every port (scales, socket, reader) and stops reconnecting: another screen borrows
    // the devices; ConectaBalanca and AbreLeitorSerial take them back.
    void FechaPortas();
    // Opens the serial reader when the reader is serial ("S"); true when opened.
    bool AbreLeitorSerial();
    // "&Leitor": the reader port's setup dialog, then the port stored in PORT.INI and reopened.
    void B_ConfLeitorClick();

    // Reconnection attempts since the scale was lost, and the wait before the next one (0: no
    // attempt is waiting).
    int tentativasReconexao() const { return m_tentativas; }
    int proximaReconexaoMs() const { return m_reconexao.isActive() ? m_reconexao.interval() : 0; }

signals:
    // A packet of the serial reader (the text between its start and stop strings).
    void pacoteLeitor(const QString &Str);

private:
    void ComDataPacketBalancaPacket(const QString &Str);
    void ssClientBalancaError(QAbstractSocket::SocketError erro);
    void erroPortaBalanca(QSerialPort::SerialPortError erro);
    void configuraPacoteBalanca(QIODevice *porta);
    void avisoLeitor();
    void agendaReconexao();
    void reconecta();
    void paraReconexao();
    // The record's TCP address, as the socket was last told to connect to it.
    QString enderecoSocket() const;

    EstacaoBalanca &m_estacao;
    bool m_detectando = false;
    QTimer m_reconexao;
    int m_atrasoReconexao = ReconexaoInicialMs;
    int m_tentativas = 0;
    QString m_enderecoSocket; // the address the socket was last told to connect to
};
