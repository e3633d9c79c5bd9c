#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QSerialPort;
class QSocketNotifier;
class QTcpServer;
class QTcpSocket;

// Where a simulated device writes: a pty it creates (a link to its slave side, which a
// program opens like a serial port), an existing serial device (a socat pty, a real port) or
// a TCP server on which every connected client gets the bytes. Bytes arriving back (a scale
// asked for a weight) go to aoReceber.
class Saida : public QObject {
    Q_OBJECT
public:
    explicit Saida(QObject *parent = nullptr);
    ~Saida() override;

    // Each returns false with a message in erro() when the output cannot be opened.
    bool abrePty(const QString &link);
    bool abreDispositivo(const QString &caminho);
    bool abreTcp(const QString &endereco, quint16 porta);

    // The TCP port listened on (useful with port 0).
    quint16 portaTcp() const;
    QString erro() const { return m_erro; }
    int clientes() const;

    void escreve(const QByteArray &dados);
    std::function<void(QByteArray)> aoReceber;

private:
    QString m_erro;
    QString m_link;
    int m_mestre = -1;
    int m_escravo = -1;
    QSocketNotifier *m_notificador = nullptr;
    QSerialPort *m_serial = nullptr;
    QTcpServer *m_servidor = nullptr;
    QList<QPointer<QTcpSocket>> m_clientes;
};

// "\r", "\n", "\t", "\\" and "\xNN" in a command-line text become the bytes they name.
QByteArray DecodificaEscapes(const QString &texto);
