// Printers that cannot hang the station: every kind of port gives up at the printers' time limit
// and says why, in the operator's words, with the technical text in the error's details. A
// serial printer that sent XOFF, one that stopped reading, FIFOs nobody reads, a network printer
// that never takes the connection, and a private CUPS server whose queues are stopped, refuse
// jobs, hold them or cannot reach their printer, or that stops answering altogether: a job given
// up on is cancelled, so that it never prints later.
#include "devices/ptyteste.h"
#include "impressorasteste.h"

#include "labels/saidaimpressora.h"
#include "session/erros.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

constexpr int Limite = 400;

void defineConfiguracao(const QString &chave, const QVariant &valor)
{
    QSettings s(qEnvironmentVariable("DESOSSA_SETTINGS"), QSettings::IniFormat);
    s.setValue(chave, valor);
    s.sync();
}

struct Falha {
    QString mensagem;
    QString detalhes;
    qint64 ms = 0;
};

// What a send raised, and how long it took; an empty message when it went through.
template <typename F>
Falha falha(F f)
{
    QElapsedTimer relogio;
    relogio.start();
    try {
        f();
    } catch (const Erro &e) {
        return {e.mensagem(), e.detalhes(), relogio.elapsed()};
    }
    return {{}, {}, relogio.elapsed()};
}

// A send that must go through, under the default limit: a busy machine may take its time.
template <typename F>
void semPressa(F f)
{
    defineConfiguracao(QStringLiteral("etiquetas/tempo_limite_impressora"), 10000);
    f();
    defineConfiguracao(QStringLiteral("etiquetas/tempo_limite_impressora"), Limite);
}

const QByteArray Etiqueta("^XA^FO10,10^FDContrafil\xc3\xa9^FS^XZ\r\n");

} // namespace

class TstPrazoImpressora : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_pasta;
    ImpressoraEmLinha m_impressora;
    ImpressoraSemAceite m_semAceite;
    int m_semEscuta = socketLocal(); // bound, never listening: a connection to it is refused
    CupsPrivado m_cups;

    static const QString &mensagemAtraso()
    {
        static const QString texto = QStringLiteral("parou de receber dados");
        return texto;
    }

    // The send gave up at the limit, not long after it.
    static void desistiuNoLimite(const Falha &f)
    {
        QVERIFY2(f.ms >= Limite - 50 && f.ms < Limite + 3000, qPrintable(QString::number(f.ms)));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        qputenv("DESOSSA_SETTINGS", QFile::encodeName(m_pasta.filePath(QStringLiteral("desossa.ini"))));
        defineConfiguracao(QStringLiteral("etiquetas/tempo_limite_impressora"), Limite);
        const QString erro = m_cups.inicia({{QStringLiteral("zebra_boa"), m_impressora.porta()},
                                            {QStringLiteral("zebra_parada"), m_impressora.porta(), true, false},
                                            {QStringLiteral("zebra_recusa"), m_impressora.porta(), false},
                                            {QStringLiteral("zebra_retem"), m_impressora.porta(), true, true, true},
                                            {QStringLiteral("zebra_muda"), portaLocal(m_semEscuta)}});
        if (!erro.isEmpty())
            QFAIL(qPrintable(QStringLiteral("the private CUPS server could not start: ") + erro));
    }

    void cleanupTestCase()
    {
        m_cups.para();
        ::close(m_semEscuta);
    }

    // A serial printer that sent XOFF takes nothing more: the label gives up at the limit, its
    // unsent bytes dropped; after XON the next label goes out whole.
    void serialXoff()
    {
        ParPty pty;
        pty.controleXonXoff();
        defineConfiguracao(QStringLiteral("portas/COM9"), pty.b());
        pty.envia(QByteArray(1, '\x13'));
        // The pty's relay hands the XOFF on in its own time: a busy machine needs a while.
        QTest::qWait(500);
        const Falha f = falha([] { EnviaImpressora(QStringLiteral("^XA^FDum^FS^XZ"), QStringLiteral("COM9")); });
        QCOMPARE(f.mensagem, QStringLiteral("Problemas ao abrir conexão com a porta COM9 da impressora !\n"
                                            "A impressora em %1 parou de receber dados: 0 de 16 bytes enviados em %2 ms. "
                                            "Verifique se está ligada, com etiquetas e fora de pausa, e envie a etiqueta "
                                            "de novo.").arg(pty.b()).arg(Limite));
        QCOMPARE(f.detalhes, QStringLiteral("write(%1): 0 of 16 bytes taken within %2 ms").arg(pty.b()).arg(Limite));
        desistiuNoLimite(f);
        pty.envia(QByteArray(1, '\x11'));
        QTest::qWait(500);
        pty.dispositivo().readAll();
        semPressa([] { EnviaImpressora(QStringLiteral("^XA^FDdois^FS^XZ"), QStringLiteral("COM9")); });
        QByteArray recebido;
        QTRY_VERIFY_WITH_TIMEOUT((recebido += pty.dispositivo().readAll()).size() >= 18, 10000);
        QCOMPARE(recebido, QByteArray("^XA^FDdois^FS^XZ\r\n"));
    }

    // Ports that nobody reads: a serial printer whose other end stopped reading (a graphic
    // package larger than every buffer on the way), a FIFO without a reader as a device and as a
    // file, a FIFO whose reader never reads.
    void semLeitor_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("inicio");
        QTest::newRow("serial sem leitura") << int(DestinoImpressora::Dispositivo) << "pty" << "A impressora em ";
        QTest::newRow("fifo sem leitor") << int(DestinoImpressora::Dispositivo) << "fifo" << "O dispositivo ";
        QTest::newRow("arquivo fifo sem leitor") << int(DestinoImpressora::Arquivo) << "fifo" << "O dispositivo ";
        QTest::newRow("fifo que não lê") << int(DestinoImpressora::Dispositivo) << "fifo lido" << "A impressora em ";
    }

    void semLeitor()
    {
        QFETCH(int, tipo);
        QFETCH(QString, caso);
        QFETCH(QString, inicio);
        ParPty pty;
        const QString fifo = m_pasta.filePath(QStringLiteral("fifo"));
        QFile::remove(fifo);
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const int leitor = caso == QLatin1String("fifo lido")
                               ? ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK) : -1;
        const QString caminho = caso == QLatin1String("pty") ? pty.b() : fifo;
        const QByteArray pacote(8 * 1024 * 1024, 'G');
        const Falha f = falha([&] { EnviaDestino({DestinoImpressora::Tipo(tipo), caminho}, pacote); });
        if (leitor >= 0)
            ::close(leitor);
        QVERIFY2(f.mensagem.startsWith(inicio + caminho), qPrintable(f.mensagem));
        if (inicio == QLatin1String("A impressora em ")) {
            QVERIFY2(f.mensagem.contains(mensagemAtraso()), qPrintable(f.mensagem));
            QVERIFY2(f.mensagem.contains(QStringLiteral(" de %1 bytes enviados em %2 ms").arg(pacote.size()).arg(Limite)),
                     qPrintable(f.mensagem));
            desistiuNoLimite(f);
        } else {
            QCOMPARE(f.mensagem, QStringLiteral("O dispositivo %1 não responde: está desligado ou ninguém recebe o que ele "
                                                "envia. Verifique se a impressora está ligada e conectada.").arg(fifo));
            QVERIFY2(f.detalhes.startsWith(QStringLiteral("open(%1): ").arg(fifo)), qPrintable(f.detalhes));
        }
    }

    // A network printer that never takes the connection, and one that refuses it.
    void rede_data()
    {
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<bool>("noLimite");
        const QString semAceite = QStringLiteral("127.0.0.1:%1").arg(m_semAceite.porta());
        const QString recusa = QStringLiteral("127.0.0.1:%1").arg(portaLocal(m_semEscuta));
        QTest::newRow("não aceita") << semAceite
                                    << QStringLiteral("A impressora de rede %1 não atendeu em %2 ms. Verifique se está "
                                                      "ligada e conectada à rede e envie a etiqueta de novo.")
                                           .arg(semAceite).arg(Limite)
                                    << true;
        QTest::newRow("recusa") << recusa
                                << QStringLiteral("A impressora de rede %1 recusou a conexão. Verifique se está ligada e "
                                                  "se o endereço e a porta configurados são os dela.").arg(recusa)
                                << false;
    }

    void rede()
    {
        QFETCH(QString, porta);
        QFETCH(QString, mensagem);
        QFETCH(bool, noLimite);
        defineConfiguracao(QStringLiteral("portas/REDE"), QStringLiteral("socket://") + porta);
        const Falha f = falha([] { EnviaImpressora(QStringLiteral("^XA^XZ"), QStringLiteral("REDE")); });
        QCOMPARE(f.mensagem, QStringLiteral("Problemas ao abrir conexão com a porta REDE da impressora !\n") + mensagem);
        QVERIFY2(f.detalhes.contains(QLatin1String("QAbstractSocket::SocketError")), qPrintable(f.detalhes));
        if (noLimite)
            desistiuNoLimite(f);
    }

    // A label through the spooler is sent once its job reached the printer.
    void spoolerEntrega()
    {
        const qsizetype antes = m_impressora.recebidos().size();
        semPressa([] { EnviaSpooler(QStringLiteral("BOA"), QString::fromUtf8(Etiqueta)); });
        QCOMPARE(m_impressora.recebidos().size(), antes + 1);
        QCOMPARE(m_impressora.recebidos().last(), Etiqueta);
        QCOMPARE(CupsPrivado::trabalhosAtivos(QStringLiteral("zebra_boa")), 0);
    }

    // Queues that cannot print now: nothing is left queued to print later.
    void spoolerRecusa_data()
    {
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<QString>("detalhe");
        QTest::newRow("parada") << "parada"
                                << "A fila zebra_parada do spooler está parada; a etiqueta não foi enviada. Avise o "
                                   "responsável pelas impressoras para liberá-la e envie a etiqueta de novo."
                                << "printer-state=5";
        QTest::newRow("recusa") << "recusa"
                                << "A fila zebra_recusa do spooler não está aceitando etiquetas; a etiqueta não foi "
                                   "enviada. Avise o responsável pelas impressoras para liberá-la e envie a etiqueta de novo."
                                << "printer-is-accepting-jobs=false";
        QTest::newRow("retém") << "retem" << "A fila zebra_retem do spooler reteve a etiqueta (trabalho %1 retido). O "
                                             "trabalho %1 foi cancelado: a etiqueta não sairá depois. Avise o responsável "
                                             "pelas impressoras e envie a etiqueta de novo."
                                << "job-state=4";
        QTest::newRow("impressora muda") << "muda" << "A fila zebra_muda do spooler não entregou a etiqueta à impressora "
                                                      "em 400 ms (trabalho %1 em impressão): a impressora não responde ao "
                                                      "spooler. O trabalho %1 foi cancelado: a etiqueta não sairá depois. "
                                                      "Verifique se a impressora está ligada e conectada e envie a etiqueta "
                                                      "de novo."
                                         << "job-state=5";
    }

    void spoolerRecusa()
    {
        QFETCH(QString, palavra);
        QFETCH(QString, mensagem);
        QFETCH(QString, detalhe);
        const QString fila = QStringLiteral("zebra_") + palavra;
        const qsizetype antes = m_impressora.recebidos().size();
        const Falha f = falha([&] { EnviaSpooler(palavra, QString::fromUtf8(Etiqueta)); });
        const QString trabalho = f.detalhes.section(QLatin1String(" job "), 1).section(u':', 0, 0);
        QCOMPARE(f.mensagem, mensagem.contains(QLatin1String("%1")) ? mensagem.arg(trabalho) : mensagem);
        QVERIFY2(f.detalhes.contains(detalhe), qPrintable(f.detalhes));
        QVERIFY2(f.ms < Limite + 3000, qPrintable(QString::number(f.ms)));
        QCOMPARE(CupsPrivado::trabalhosAtivos(fila), 0);
        QCOMPARE(m_impressora.recebidos().size(), antes);
    }

    // A spooler that is not running is told as such, at once.
    void spoolerAusente()
    {
        cupsSetServer(QFile::encodeName(m_pasta.filePath(QStringLiteral("nenhum.sock"))).constData());
        const Falha f = falha([] { EnviaSpooler(QStringLiteral("boa"), QStringLiteral("^XA^XZ")); });
        cupsSetServer(nullptr);
        QCOMPARE(f.mensagem, QStringLiteral("O spooler de impressão não está acessível; a etiqueta não foi enviada. "
                                            "Verifique se o serviço de impressão está ativo e envie a etiqueta de novo."));
        QVERIFY2(f.detalhes.startsWith(QStringLiteral("httpConnect2(%1): ").arg(m_pasta.filePath(QStringLiteral("nenhum.sock")))),
                 qPrintable(f.detalhes));
        QVERIFY2(f.ms < Limite, qPrintable(QString::number(f.ms)));
    }

    // A spooler that stopped answering costs the limit; nothing was sent.
    void spoolerCongelado()
    {
        m_cups.congela();
        const Falha f = falha([] { EnviaImpressora(QStringLiteral("^XA^XZ"), QStringLiteral("GENERIC")); });
        m_cups.descongela();
        QVERIFY2(f.mensagem.startsWith(QStringLiteral("Problemas ao abrir conexão com a porta GENERIC da impressora !\n"
                                                      "O spooler de impressão não respondeu em %1 ms").arg(Limite)),
                 qPrintable(f.mensagem));
        desistiuNoLimite(f);
        semPressa([] { EnviaSpooler(QStringLiteral("boa"), QStringLiteral("depois")); });
        QCOMPARE(m_impressora.recebidos().last(), QByteArray("depois"));
    }
};

QTEST_MAIN(TstPrazoImpressora)
#include "tst_prazoimpressora.moc"
