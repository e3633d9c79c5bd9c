#include "comdatapacket.h"

TComDataPacket::TComDataPacket(QObject *parent) : QObject(parent) {}

void TComDataPacket::setPorta(QIODevice *porta)
{
    if (m_conexao)
        disconnect(m_conexao);
    m_porta = porta;
    limpa();
    if (porta)
        m_conexao = connect(porta, &QIODevice::readyRead, this, &TComDataPacket::leDaPorta);
}

void TComDataPacket::setStringInicio(const QString &texto)
{
    m_inicio = texto.toLatin1();
    limpa();
}

void TComDataPacket::setStringFim(const QString &texto)
{
    m_fim = texto.toLatin1();
    limpa();
}

void TComDataPacket::limpa()
{
    m_buffer.clear();
    m_consumido = 0;
    m_emPacote = false;
    m_inicioEntregue = false;
    m_semFimAte = 0;
}

void TComDataPacket::leDaPorta()
{
    if (!m_porta)
        return;
    const QByteArray dados = m_porta->readAll();
    recebe(dados);
}

void TComDataPacket::recebe(QByteArrayView dados)
{
    if (dados.isEmpty())
        return;
    if (m_descartaNulos) {
        m_buffer.reserve(m_buffer.size() + dados.size());
        for (char c : dados)
            if (c != '\0')
                m_buffer.append(c);
    } else {
        m_buffer.append(dados);
    }
    processa();
}

void TComDataPacket::emite(qsizetype inicio, qsizetype tamanho)
{
    const QString texto = QString::fromLatin1(m_buffer.constData() + inicio, tamanho);
    emit pacote(texto);
}

qsizetype TComDataPacket::procura(qsizetype de, const QByteArray &alvo)
{
    const QByteArrayView resto(m_buffer.constData() + de, m_buffer.size() - de);
    const qsizetype achado = resto.indexOf(alvo);
    m_examinados += quint64(achado >= 0 ? achado + alvo.size() : resto.size());
    return achado >= 0 ? de + achado : -1;
}

void TComDataPacket::processa()
{
    for (;;) {
        // A handler may have cleared the buffer while a packet was delivered.
        if (m_consumido > m_buffer.size()) {
            m_consumido = m_buffer.size();
            m_emPacote = false;
            m_inicioEntregue = false;
        }
        const QByteArrayView resto(m_buffer.constData() + m_consumido, m_buffer.size() - m_consumido);
        if (!m_emPacote) {
            if (m_inicio.isEmpty()) {
                if (resto.isEmpty())
                    break;
            } else {
                const qsizetype achado = procura(m_consumido, m_inicio);
                if (achado < 0) {
                    // Keep only what could be the beginning of a start string.
                    const qsizetype guarda = qMin(resto.size(), m_inicio.size() - 1);
                    m_consumido = m_buffer.size() - guarda;
                    break;
                }
                m_consumido = achado;
            }
            m_emPacote = true;
            continue;
        }

        // First byte after the start (already delivered when streaming by arrival).
        const qsizetype corpo = m_consumido + (m_inicioEntregue ? 0 : m_inicio.size());
        const qsizetype disponivel = m_buffer.size() - corpo;
        if (disponivel < 0)
            break; // only part of the start string so far (cannot happen: it was found whole)
        qsizetype fim = -1;
        if (!m_fim.isEmpty()) {
            // What was searched before (for this packet or one dropped before it) is not again;
            // a stop string cut by the end of the earlier search is found whole.
            const qsizetype de = qMax(corpo, m_semFimAte - (m_fim.size() - 1));
            const qsizetype achado = procura(de, m_fim);
            if (achado >= 0)
                fim = achado - corpo;
            else
                m_semFimAte = m_buffer.size();
        }
        if (m_tamanho > 0 && (fim < 0 ? disponivel >= m_tamanho : fim > m_tamanho)) {
            const qsizetype inicio = m_incluiDelimitadores ? m_consumido : corpo;
            const qsizetype tamanho = corpo + m_tamanho - inicio;
            m_consumido = corpo + m_tamanho;
            m_emPacote = false;
            m_inicioEntregue = false;
            emite(inicio, tamanho);
            continue;
        }
        if (fim >= 0) {
            const qsizetype inicio = m_incluiDelimitadores ? m_consumido : corpo;
            const qsizetype tamanho = corpo + fim + (m_incluiDelimitadores ? m_fim.size() : 0) - inicio;
            m_consumido = corpo + fim + m_fim.size();
            m_emPacote = false;
            m_inicioEntregue = false;
            emite(inicio, tamanho);
            continue;
        }
        if (m_fim.isEmpty() && m_tamanho == 0) {
            // By arrival: what came after the start is delivered at once, up to the next start.
            qsizetype proximo = -1;
            if (!m_inicio.isEmpty()) {
                proximo = procura(corpo, m_inicio);
                if (proximo >= 0)
                    proximo -= corpo;
            }
            const qsizetype ate = proximo >= 0 ? corpo + proximo : m_buffer.size();
            if (ate == corpo) {
                // Nothing after the start yet; two starts in a row make no packet.
                if (proximo < 0)
                    break;
                m_consumido = ate;
                m_inicioEntregue = false;
                continue;
            }
            const qsizetype inicio = m_incluiDelimitadores ? m_consumido : corpo;
            m_consumido = ate;
            m_inicioEntregue = proximo < 0;
            emite(inicio, ate - inicio);
            if (proximo < 0)
                break;
            continue;
        }
        if (m_buffer.size() - m_consumido > m_tamanhoMaximo) {
            // A packet that never ends: drop it and look for the next start.
            ++m_descartados;
            m_emPacote = false;
            m_inicioEntregue = false;
            if (m_inicio.isEmpty()) {
                m_consumido = m_buffer.size();
                break;
            }
            m_consumido += m_inicio.size();
            if (!m_fim.isEmpty() && m_tamanho == 0) {
                // No stop string follows this start (it was searched to the end): a later start
                // whose packet would also pass the maximum goes with it, so the next packet is
                // looked for only among the last bytes.
                m_consumido = qMax(m_consumido, m_buffer.size() - m_tamanhoMaximo);
            }
            continue;
        }
        break;
    }
    // Bytes delivered or discarded leave the buffer.
    if (m_consumido >= m_buffer.size()) {
        m_buffer.clear();
        m_consumido = 0;
        m_semFimAte = 0;
    } else if (m_consumido > 0) {
        m_buffer.remove(0, m_consumido);
        m_semFimAte = qMax<qsizetype>(0, m_semFimAte - m_consumido);
        m_consumido = 0;
    }
}
