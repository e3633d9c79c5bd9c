// The packet splitter: tables of byte streams and the packets they must give, split at every
// position and glued together, and its bounded buffer.
#include "devices/comdatapacket.h"

#include <QBuffer>
#include <QtTest>

namespace {

// One splitter setup per table row. The rows fill it by position (start, end, size, keep
// delimiters, drop NULs), so a field inserted in the middle would silently shift the values of the
// brace lists below.
struct Config {
    QString inicio;
    QString fim;
    int tamanho = 0;
    bool inclui = false;
    bool nulos = false;
};

// Feeds the chunks one after another to a single splitter, so a packet begun in one chunk can be
// finished by a later one. The result holds the packets in the order they were emitted.
QStringList cortaFluxo(const Config &c, const QList<QByteArray> &pedacos, TComDataPacket *usar = nullptr)
{
    TComDataPacket local;
    TComDataPacket &p = usar ? *usar : local;
    p.setStringInicio(c.inicio);
    p.setStringFim(c.fim);
    p.setTamanho(c.tamanho);
    p.setIncluiDelimitadores(c.inclui);
    p.setDescartaNulos(c.nulos);
    QStringList pacotes;
    // Connected before the first chunk because packets come out while recebe runs; a later
    // connection would miss them.
    QObject::connect(&p, &TComDataPacket::pacote, &p, [&pacotes](const QString &s) { pacotes << s; });
    for (const QByteArray &b : pedacos)
        p.recebe(b);
    // The lambda refers to the local list, so it must be cut off here: a splitter handed in by the
    // caller outlives this function.
    QObject::disconnect(&p, &TComDataPacket::pacote, nullptr, nullptr);
    return pacotes;
}

} // namespace

// Lets QTest carry a Config through its data columns. It has to stand at global scope, after the
// type and before the first addColumn<Config>.
Q_DECLARE_METATYPE(Config)

class TstComDataPacket : public QObject {
    Q_OBJECT
private slots:
    void corta_data();
    void corta();
    // The three cutting tests share one table, so a row added to corta_data is also cut at every
    // position and fed byte by byte.
    void cortadoEmQualquerPosicao_data() { corta_data(); }
    void cortadoEmQualquerPosicao();
    void byteAByte_data() { corta_data(); }
    void byteAByte();
    void limitaBuffer();
    void leDaPorta();
    void limpaDentroDoPacote();
    void trabalhoLinear_data();
    void trabalhoLinear();
};

void TstComDataPacket::corta_data()
{
    // The column names must match the variable names in the QFETCH lines of the tests that share
    // this table.
    QTest::addColumn<Config>("config");
    QTest::addColumn<QByteArray>("fluxo");
    QTest::addColumn<QStringList>("pacotes");

    const Config balanca{QStringLiteral("\x02"), QStringLiteral("\r"), 0, true, false};
    QTest::newRow("scale keeps delimiters") << balanca << QByteArray("\x02" "E0012340\r")
                                            << QStringList{QStringLiteral("\x02" "E0012340\r")};
    // The noise includes an end character: a CR seen before any STX closes nothing and gives no
    // packet.
    QTest::newRow("scale drops noise before start")
        << balanca << QByteArray("zz\r\x01\x02" "E1\r\x02" "I2\r")
        << QStringList{QStringLiteral("\x02" "E1\r"), QStringLiteral("\x02" "I2\r")};
    // The explicit length 5 is needed because the text contains a NUL, at which a plain C string
    // would stop.
    QTest::newRow("scale keeps NUL") << balanca << QByteArray("\x02" "A\0B\r", 5)
                                     << QStringList{QString::fromLatin1("\x02" "A\0B\r", 5)};
    QTest::newRow("incomplete packet waits") << balanca << QByteArray("\x02" "E00") << QStringList{};

    // No start string, so a packet begins right after the previous end. The literal is split after
    // \0 because "\045" would be read as one octal escape instead of a NUL followed by 45.
    const Config leitor{{}, QStringLiteral("\r\n"), 0, false, true};
    QTest::newRow("reader strips end and NUL")
        << leitor << QByteArray("R123\0" "45\r\nP9\r\n", 13) << QStringList{QStringLiteral("R12345"), QStringLiteral("P9")};
    const Config leitorInicio{QStringLiteral("<"), QStringLiteral(">"), 0, false, true};
    QTest::newRow("reader strips both strings")
        << leitorInicio << QByteArray("x<ABC>y<DEF>") << QStringList{QStringLiteral("ABC"), QStringLiteral("DEF")};
    // A start followed at once by its end is a packet with empty text, not the absence of a
    // packet.
    QTest::newRow("empty reader packet") << leitorInicio << QByteArray("<>") << QStringList{QString()};

    // Both strings meet a false beginning here: the first S is noise before ST, and the EN after x
    // is followed by the real END. The matcher must fall back without losing the S or E that opens
    // the true match.
    const Config multi{QStringLiteral("ST"), QStringLiteral("END"), 0, true, false};
    QTest::newRow("multi-character strings")
        << multi << QByteArray("SSTxENENDSTyEND") << QStringList{QStringLiteral("STxENEND"), QStringLiteral("STyEND")};

    const Config tamanho{QStringLiteral("\x02"), {}, 4, true, false};
    QTest::newRow("size without end") << tamanho << QByteArray("\x02" "ABCD\x02" "EFGHI")
                                      << QStringList{QStringLiteral("\x02" "ABCD"), QStringLiteral("\x02" "EFGH")};
    // A is closed by the semicolon, BCD by reaching three characters, and EF by the semicolon
    // again.
    const Config tamanhoFim{{}, QStringLiteral(";"), 3, false, false};
    QTest::newRow("size or end, whichever first")
        << tamanhoFim << QByteArray("A;BCDEF;") << QStringList{QStringLiteral("A"), QStringLiteral("BCD"), QStringLiteral("EF")};
    const Config semNada{QStringLiteral("\x02"), {}, 0, false, false};
    QTest::newRow("start only: what arrived after it")
        << semNada << QByteArray("xx\x02" "12") << QStringList{QStringLiteral("12")};
    // Two starts in a row give no empty packet between them, unlike the start and end pair of the
    // "<>" row.
    QTest::newRow("start only: up to the next start")
        << semNada << QByteArray("\x02" "A\x02\x02" "BC") << QStringList{QStringLiteral("A"), QStringLiteral("BC")};
    const Config tudo{{}, {}, 0, false, false};
    QTest::newRow("no strings: whatever arrived") << tudo << QByteArray("abc") << QStringList{QStringLiteral("abc")};
}

void TstComDataPacket::corta()
{
    QFETCH(Config, config);
    QFETCH(QByteArray, fluxo);
    QFETCH(QStringList, pacotes);
    QCOMPARE(cortaFluxo(config, {fluxo}), pacotes);
}

void TstComDataPacket::cortadoEmQualquerPosicao()
{
    QFETCH(Config, config);
    QFETCH(QByteArray, fluxo);
    QFETCH(QStringList, pacotes);
    // Without an end or a size a packet is whatever arrived at once: the text is the same.
    const bool porChegada = config.fim.isEmpty() && config.tamanho == 0;
    // Both ends are included, so the first and last rounds also feed an empty chunk, which must
    // change nothing.
    for (qsizetype i = 0; i <= fluxo.size(); ++i) {
        const QStringList obtidos = cortaFluxo(config, {fluxo.left(i), fluxo.mid(i)});
        if (porChegada)
            QCOMPARE(obtidos.join(QString()), pacotes.join(QString()));
        else
            QCOMPARE(obtidos, pacotes);
    }
}

// With one byte per call, delimiters of several characters can only be recognised if a partial
// match survives from one call to the next.
void TstComDataPacket::byteAByte()
{
    QFETCH(Config, config);
    QFETCH(QByteArray, fluxo);
    QFETCH(QStringList, pacotes);
    QList<QByteArray> bytes;
    for (char c : std::as_const(fluxo))
        bytes << QByteArray(1, c);
    // These rows leave before the glued check, because their packets depend on arrival: "abc"
    // three times in one go is one packet, not three.
    if (config.fim.isEmpty() && config.tamanho == 0) {
        QCOMPARE(cortaFluxo(config, bytes).join(QString()), pacotes.join(QString()));
        return;
    }
    QCOMPARE(cortaFluxo(config, bytes), pacotes);
    // Glued: the stream three times in one go.
    QCOMPARE(cortaFluxo(config, {fluxo + fluxo + fluxo}), pacotes + pacotes + pacotes);
}

void TstComDataPacket::limitaBuffer()
{
    TComDataPacket p;
    p.setTamanhoMaximo(64);
    // A start that never ends, then a good packet: the runaway packet is dropped, the good one
    // still arrives, and the buffer never holds more than the maximum plus one chunk.
    const Config c{QStringLiteral("\x02"), QStringLiteral("\r"), 0, true, false};
    QList<QByteArray> pedacos;
    // One STX and then 10,000 bytes without a CR, against a maximum of 64. The last chunk is a
    // complete frame.
    pedacos << QByteArray("\x02");
    for (int i = 0; i < 1000; ++i)
        pedacos << QByteArray(10, 'x');
    pedacos << QByteArray("\x02" "OK\r");
    qsizetype maior = 0;
    QStringList pacotes;
    p.setStringInicio(c.inicio);
    p.setStringFim(c.fim);
    p.setIncluiDelimitadores(true);
    connect(&p, &TComDataPacket::pacote, this, [&pacotes](const QString &s) { pacotes << s; });
    for (const QByteArray &b : std::as_const(pedacos)) {
        // Measured after each call, hence the allowance of one 10-byte chunk over the maximum: 74
        // in all.
        p.recebe(b);
        maior = qMax(maior, p.tamanhoBuffer());
    }
    QCOMPARE(pacotes, QStringList{QStringLiteral("\x02" "OK\r")});
    QVERIFY2(maior <= 64 + 10, qPrintable(QString::number(maior)));
    QVERIFY(p.descartados() >= 1);
    QCOMPARE(p.tamanhoBuffer(), 0);

    // Noise without any start string never accumulates.
    TComDataPacket ruido;
    // Of a three-character start string, only the last two bytes received can still be its
    // beginning, so nothing more needs to be kept.
    ruido.setStringInicio(QStringLiteral("ABC"));
    ruido.setStringFim(QStringLiteral("\r"));
    for (int i = 0; i < 1000; ++i) {
        ruido.recebe(QByteArray(97, 'z'));
        QVERIFY(ruido.tamanhoBuffer() <= 2);
    }
}

void TstComDataPacket::leDaPorta()
{
    QBuffer porta;
    porta.open(QIODevice::ReadWrite);
    TComDataPacket p;
    p.setStringFim(QStringLiteral("\n"));
    QStringList pacotes;
    connect(&p, &TComDataPacket::pacote, this, [&pacotes](const QString &s) { pacotes << s; });
    p.setPorta(&porta);
    QCOMPARE(p.porta(), &porta);
    porta.write("ab\ncd");
    // The buffer has one position for reading and writing; without going back, the splitter would
    // find nothing to read.
    porta.seek(0);
    // Emitted by hand so that the port is read at once, without an event loop. The cd left after
    // the newline stays gathered as two bytes.
    emit porta.readyRead();
    QCOMPARE(pacotes, QStringList{QStringLiteral("ab")});
    QCOMPARE(p.tamanhoBuffer(), 2);
    p.setPorta(nullptr);
    QCOMPARE(p.tamanhoBuffer(), 0); // detaching drops what was gathered
}

void TstComDataPacket::limpaDentroDoPacote()
{
    // A handler that clears the splitter while packets are being delivered.
    TComDataPacket p;
    p.setStringFim(QStringLiteral(";"));
    QStringList pacotes;
    connect(&p, &TComDataPacket::pacote, this, [&](const QString &s) {
        pacotes << s;
        p.limpa();
    });
    // Clearing inside the handler for a also discards b and c, although they came in the same
    // call. If c survived, the next packet would be cd instead of d.
    p.recebe("a;b;c");
    QCOMPARE(pacotes, QStringList{QStringLiteral("a")});
    p.recebe("d;");
    QCOMPARE(pacotes, (QStringList{QStringLiteral("a"), QStringLiteral("d")}));
}

// Streams of 1 MiB meant to provoke rescanning: repeated starts, half-matched ends and packets
// that never close, in reads of different sizes.
void TstComDataPacket::trabalhoLinear_data()
{
    QTest::addColumn<Config>("config");
    QTest::addColumn<QByteArray>("hostil");
    QTest::addColumn<int>("leitura"); // bytes per read

    const int mega = 1 << 20;
    const Config balanca{QStringLiteral("\x02"), QStringLiteral("\r"), 0, true, false};
    QByteArray misturado(mega, 'x');
    for (int i = 0; i < mega; i += 3)
        misturado[i] = '\x02';
    QTest::newRow("start characters, one read") << balanca << QByteArray(mega, '\x02') << mega;
    QTest::newRow("start characters, TCP-sized reads") << balanca << QByteArray(mega, '\x02') << 65536;
    QTest::newRow("start characters, small reads") << balanca << QByteArray(mega, '\x02') << 100;
    QTest::newRow("starts among noise") << balanca << misturado << 4096;
    const Config duplo{QStringLiteral("\x02\x02"), QStringLiteral("\r\n"), 0, true, false};
    // A lone CR at byte 7 is half of the CR LF end string, so the search for the end begins a
    // match that fails.
    QTest::newRow("two-byte strings, half a stop each time") << duplo << QByteArray(mega, '\x02').replace(7, 1, "\r") << 65536;
    const Config semInicio{QString(), QStringLiteral("\r"), 0, true, false};
    QTest::newRow("no start string") << semInicio << QByteArray(mega, 'x') << 65536;
}

// Counts the bytes examined instead of measuring time, so the result doesn't depend on the
// machine: at most 3 x 1,048,576 for each row. Rescanning the gathered bytes on every read would
// go far beyond that.
void TstComDataPacket::trabalhoLinear()
{
    QFETCH(Config, config);
    QFETCH(QByteArray, hostil);
    QFETCH(int, leitura);
    TComDataPacket p;
    p.setStringInicio(config.inicio);
    p.setStringFim(config.fim);
    p.setIncluiDelimitadores(config.inclui);
    QStringList pacotes;
    connect(&p, &TComDataPacket::pacote, this, [&pacotes](const QString &s) { pacotes << s; });
    // The last read may be shorter: with reads of 100 bytes, 76 remain at the end.
    for (qsizetype i = 0; i < hostil.size(); i += leitura)
        p.recebe(QByteArrayView(hostil).sliced(i, qMin<qsizetype>(leitura, hostil.size() - i)));
    // Every byte is looked at a bounded number of times, whatever the reads.
    QVERIFY2(p.bytesExaminados() <= 3 * quint64(hostil.size()),
             qPrintable(QStringLiteral("%1 bytes examined for %2 received").arg(p.bytesExaminados()).arg(hostil.size())));
    QVERIFY(p.tamanhoBuffer() <= p.tamanhoMaximo() + leitura);
    // The scale that speaks properly afterwards is heard.
    pacotes.clear();
    const QByteArray quadro = config.inicio.toLatin1() + "E0012340" + config.fim.toLatin1();
    // The end string goes first to close whatever the hostile stream left open. That leftover may
    // come out as a packet of its own, so the check asks only that the good frame be among the
    // packets.
    p.recebe(config.fim.toLatin1() + quadro);
    QVERIFY2(pacotes.contains(QString::fromLatin1(quadro)), qPrintable(pacotes.join(u'|')));
}

QTEST_MAIN(TstComDataPacket)
#include "tst_comdatapacket.moc"
