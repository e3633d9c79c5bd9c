/*
 * Finds the serial port a scale answers on by opening candidates one at a time and waiting briefly
 * for bytes. DetectaPortaBalanca probes the port's current name; each silent answer leads
 * tentaProxima to the next COM number until one speaks or the numbers run out. The same
 * QSerialPort is closed, renamed and reopened for every probe, so nothing else may read from it
 * meanwhile. The callbacks share one Procura and keep it alive between probes.
 */
#include "detectaporta.h"

#include "avisos.h"
#include "configporta.h"
#include "portas.h"
#include "session/erros.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSerialPort>
#include <QTimer>

#include <memory>

namespace {

constexpr int EsperaTeste = 124;      // 31 reads, 4 ms apart
constexpr qint64 LeituraMaxima = 1024;
constexpr int UltimaPortaProcurada = 20;

// One probe of one port; removes itself after answering.
class TestePorta : public QObject {
public:
    // The probe is a child of the port: if the port is destroyed first, the probe goes with it and
    // its callback is not called.
    TestePorta(QSerialPort &porta, std::function<void(QString)> aoConcluir)
        : QObject(&porta), m_porta(&porta), m_aoConcluir(std::move(aoConcluir))
    {
        m_espera.setSingleShot(true);
        connect(&m_espera, &QTimer::timeout, this, [this] { conclui({}); });
        connect(&porta, &QSerialPort::readyRead, this, [this] {
            const QByteArray lido = m_porta->read(LeituraMaxima);
            if (!lido.isEmpty())
                conclui(QString::fromLatin1(lido));
        });
        m_espera.start(EsperaTeste);
    }

private:
    void conclui(const QString &texto)
    {
        // Data and timeout both end here; the flag lets only the first of them answer.
        if (m_concluido)
            return;
        m_concluido = true;
        m_espera.stop();
        // Detached before the callback runs, since the callback may start another probe on this
        // same port, whose bytes must not reach this one. Deletion is deferred because the call
        // comes from this object's own timer or signal handler.
        disconnect(m_porta, nullptr, this, nullptr);
        deleteLater();
        if (m_aoConcluir)
            m_aoConcluir(texto);
    }

    QPointer<QSerialPort> m_porta;
    std::function<void(QString)> m_aoConcluir;
    QTimer m_espera;
    bool m_concluido = false;
};

// The search over the candidate ports, one probe at a time.
struct Procura {
    TParametrizacaoPeriferico parametros;
    QPointer<QSerialPort> porta;
    QString nomeOriginal;
    int proxima = 1; // next COMn to try
    std::function<void(QString)> aoConcluir;
};

void concluiProcura(const std::shared_ptr<Procura> &procura, const QString &encontrada)
{
    if (procura->aoConcluir)
        procura->aoConcluir(encontrada);
}

void tentaProxima(const std::shared_ptr<Procura> &procura)
{
    // If the port was destroyed during the search, it stops here without calling aoConcluir.
    if (!procura->porta)
        return;
    // By now up to 21 probes have been made, the original name and COM1 to COM20, about 2.6
    // seconds if all stay silent.
    if (procura->proxima > UltimaPortaProcurada) {
        AvisoDispositivo(QCoreApplication::translate(
            "Dispositivos", "Atenção! Balança não localizada! Verifique se a Balança está ligada e "
                            "conectada na Estação de Trabalho!!"));
        QSerialPort &porta = *procura->porta;
        porta.close();
        DefineNomePorta(porta, procura->nomeOriginal);
        if (PortaDisponivel(procura->nomeOriginal) && porta.open(QIODevice::ReadWrite))
            porta.clear(QSerialPort::AllDirections);
        concluiProcura(procura, {});
        return;
    }
    // The number advances before the probe starts, so a silent COM3 makes the next call try COM4.
    const QString nome = QStringLiteral("COM%1").arg(procura->proxima++);
    TestaPortaSerial(*procura->porta, nome, [procura, nome](const QString &lido) {
        if (lido.isEmpty()) {
            tentaProxima(procura);
            return;
        }
        // A failure to store the port is only reported: the scale was found, so the search still
        // ends with its name.
        if (nome != procura->parametros.PortaComunicacao) {
            try {
                GravaPortaSerialBalanca(procura->parametros, nome);
            } catch (const std::exception &e) {
                trataExcecao(e);
            }
        }
        concluiProcura(procura, nome);
    });
}

} // namespace

void TestaPortaSerial(QSerialPort &porta, const QString &nomePorta, std::function<void(QString)> aoConcluir)
{
    porta.close();
    DefineNomePorta(porta, nomePorta);
    if (!porta.open(QIODevice::ReadWrite)) {
        // Answered from the event loop like every other outcome.
        QTimer::singleShot(0, &porta, [aoConcluir] {
            if (aoConcluir)
                aoConcluir({});
        });
        return;
    }
    new TestePorta(porta, std::move(aoConcluir));
}

void DetectaPortaBalanca(const TParametrizacaoPeriferico &parametros, QSerialPort &porta,
                         std::function<void(QString)> aoConcluir)
{
    // Here the callback runs before this function returns, not from the event loop.
    if (parametros.detectar_porta_serial != 1) {
        if (aoConcluir)
            aoConcluir({});
        return;
    }
    auto procura = std::make_shared<Procura>();
    procura->parametros = parametros;
    procura->porta = &porta;
    // Taken before the first probe, because TestaPortaSerial renames the port.
    procura->nomeOriginal = NomePorta(porta);
    procura->aoConcluir = std::move(aoConcluir);
    TestaPortaSerial(porta, procura->nomeOriginal, [procura](const QString &lido) {
        if (!lido.isEmpty())
            concluiProcura(procura, procura->nomeOriginal);
        else
            tentaProxima(procura);
    });
}
