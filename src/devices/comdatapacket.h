#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QString>

// Cuts the character stream of a serial port or a socket into packets.
// A packet begins with the start string (bytes before it are discarded) and ends with the
// stop string or when it holds `tamanho` characters, whichever comes first. Without a start
// string a packet begins at once; without a stop string and size, whatever has arrived is
// delivered as it comes (up to the next start string). The scale's splitter keeps the start and stop strings in
// the packet; the readers' splitters deliver only the text between them and drop NUL
// characters. A packet that grows beyond `tamanhoMaximo` characters without ending is
// discarded, so the buffer never grows without bound. The work per read is linear in the bytes
// received: no byte is searched twice for the stop string, whatever the read holds (a flood of
// start characters without a stop drops its packets one after another without rescanning).
class TComDataPacket : public QObject {
    Q_OBJECT
public:
    static constexpr qsizetype TamanhoMaximoPadrao = 1024;

    explicit TComDataPacket(QObject *parent = nullptr);

    // Reads from this device from now on (nullptr: from none). Buffered bytes are dropped.
    void setPorta(QIODevice *porta);
    QIODevice *porta() const { return m_porta; }

    void setStringInicio(const QString &texto);
    void setStringFim(const QString &texto);
    QString stringInicio() const { return QString::fromLatin1(m_inicio); }
    QString stringFim() const { return QString::fromLatin1(m_fim); }
    void setTamanho(int tamanho) { m_tamanho = qMax(0, tamanho); }
    int tamanho() const { return m_tamanho; }
    void setIncluiDelimitadores(bool incluir) { m_incluiDelimitadores = incluir; }
    bool incluiDelimitadores() const { return m_incluiDelimitadores; }
    void setDescartaNulos(bool descartar) { m_descartaNulos = descartar; }
    bool descartaNulos() const { return m_descartaNulos; }
    void setTamanhoMaximo(qsizetype tamanho) { m_tamanhoMaximo = qMax<qsizetype>(1, tamanho); }
    qsizetype tamanhoMaximo() const { return m_tamanhoMaximo; }

    // Takes bytes as if they had arrived from the port.
    void recebe(QByteArrayView dados);
    // Forgets a packet being gathered.
    void limpa();
    // Bytes held for a packet not yet complete.
    qsizetype tamanhoBuffer() const { return m_buffer.size() - m_consumido; }
    // Packets dropped because they grew beyond the maximum (a run of starts that no stop string
    // follows counts as one).
    quint64 descartados() const { return m_descartados; }
    // Bytes examined so far while searching for start and stop strings (the splitter's work).
    quint64 bytesExaminados() const { return m_examinados; }

signals:
    void pacote(const QString &Str);

private:
    void leDaPorta();
    void processa();
    void emite(qsizetype inicio, qsizetype tamanho);
    qsizetype procura(qsizetype de, const QByteArray &alvo);

    QPointer<QIODevice> m_porta;
    QMetaObject::Connection m_conexao;
    QByteArray m_inicio;
    QByteArray m_fim;
    int m_tamanho = 0;
    bool m_incluiDelimitadores = false;
    bool m_descartaNulos = false;
    qsizetype m_tamanhoMaximo = TamanhoMaximoPadrao;

    QByteArray m_buffer;
    qsizetype m_consumido = 0; // bytes of m_buffer already delivered or discarded
    bool m_emPacote = false;   // the start string was found at m_consumido
    bool m_inicioEntregue = false; // by arrival: the packet's start went out with an earlier part
    // Bytes of m_buffer before this offset hold no stop string that any packet could still use:
    // the stop search resumes here instead of at the packet's body.
    qsizetype m_semFimAte = 0;
    quint64 m_descartados = 0;
    quint64 m_examinados = 0;
};
