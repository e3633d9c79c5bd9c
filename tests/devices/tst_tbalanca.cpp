// The generic frame decoder and the small text routines of the device layer, as tables of
// frames and the readings they must give.
#include "devices/leiturabalanca.h"
#include "devices/rotinasdispositivos.h"
#include "devices/tbalanca.h"

#include <QtTest>

#include <limits>

namespace {

// Layout of the frames of most rows: STX, stability character, a 7-character weight field with
// 3 implied decimals, "kg", CR LF.
struct Layout {
    // Positions count from 1 within the frame. A value of 0 means the frame has no stability
    // character, and in the character mode its readings are then unstable.
    int posEstab = 2;
    QString caracter = QStringLiteral("E");
    int posPeso = 3;
    int tamanho = 7;
    int casas = 3;
    // Selects how stability is decided: 1 compares the stability character, 0 counts equal
    // readings, and the rows below expect another value, such as 2, to give no stable reading.
    int utiliza = 1;
    // Used when counting: the number of repetitions needed after the first reading, so 3 means the
    // fourth equal frame is stable. With 0 the reading does not become stable.
    int quantidade = 0;
    // When set, a frame with a readable weight is stable whatever its stability character says.
    bool prt1 = false;
};

// Builds a frame for the default layout. quadro('E', "0012340") has STX at position 1, E at 2 and
// the field at 3 to 9; with 3 implied decimals that is 12.340 kg, or 12340 grams.
QString quadro(QChar estab, const QString &campo)
{
    return QStringLiteral("\x02") + estab + campo + QStringLiteral("kg\r\n");
}

} // namespace

// Lets Layout travel in a QTest data column. The macro specialises a Qt template, so it has to
// stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Layout)

class TstTBalanca : public QObject {
    Q_OBJECT
private slots:
    void decodifica_data();
    void decodifica();
    void contagemExigeNMaisUm();
    void reiniciaEsqueceLeitura();
    void numeroParaPeso_data();
    void numeroParaPeso();
    void rotinasDeTexto();
    void textoPeso_data();
    void textoPeso();
    void extraiEntreDelimitadores_data();
    void extraiEntreDelimitadores();
};

// A row needs as many tokens as frames. A frame without a readable weight leaves the previous
// weight in place, so many rows begin with a good frame: "1000s 1000x" shows that the second frame
// was refused and the 1000 grams stayed. Where no weight came before, the token is "0x".
void TstTBalanca::decodifica_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QStringList>("quadros");
    // One token per frame: grams followed by s (stable), u (unstable) or x (no readable weight).
    QTest::addColumn<QString>("esperado");

    const Layout g;
    QTest::newRow("generic stable") << g << QStringList{quadro(u'E', QStringLiteral("0012340"))} << "12340s";
    QTest::newRow("generic unstable") << g << QStringList{quadro(u'I', QStringLiteral("0012340"))} << "12340u";
    QTest::newRow("generic sequence")
        << g
        << QStringList{quadro(u'I', QStringLiteral("0005000")), quadro(u'I', QStringLiteral("0012000")),
                       quadro(u'E', QStringLiteral("0012345")), quadro(u'E', QStringLiteral("0012345"))}
        << "5000u 12000u 12345s 12345s";
    QTest::newRow("blank padded field") << g << QStringList{quadro(u'E', QStringLiteral("  12345"))} << "12345s";
    QTest::newRow("the minus sign is kept")
        << g << QStringList{quadro(u'E', QStringLiteral("0001000")), quadro(u'E', QStringLiteral("-001000"))}
        << "1000s -1000s";
    QTest::newRow("sign, then blanks")
        << g << QStringList{quadro(u'E', QStringLiteral("-  1000")), quadro(u'E', QStringLiteral("+  1000"))}
        << "-1000s 1000s";
    QTest::newRow("a sign after a digit is no weight")
        << g << QStringList{quadro(u'E', QStringLiteral("0001000")), quadro(u'E', QStringLiteral("00-1000"))}
        << "1000s 1000x";
    QTest::newRow("two signs are no weight")
        << g << QStringList{quadro(u'E', QStringLiteral("0001000")), quadro(u'E', QStringLiteral("--01000"))}
        << "1000s 1000x";
    QTest::newRow("an exponent is no weight")
        << g << QStringList{quadro(u'E', QStringLiteral("0001000")), quadro(u'E', QStringLiteral("0012e03"))}
        << "1000s 1000x";
    // The NUL is joined as a separate QChar because "\0" followed by 234 in one literal would be
    // read as the octal escape \023 and a 4.
    QTest::newRow("a NUL is no weight")
        << g << QStringList{quadro(u'E', QStringLiteral("0001000")), quadro(u'E', QStringLiteral("001") + QChar(u'\0') + QStringLiteral("234"))}
        << "1000s 1000x";
    // CR and LF do not count towards the weight field, so the two short frames offer 5 and 4
    // characters where 7 are needed. Accepting them would turn a cut frame into a smaller weight:
    // "00123" would read as 123 grams.
    QTest::newRow("a frame that ends inside the field is no weight")
        << g << QStringList{quadro(u'E', QStringLiteral("0001000")), QStringLiteral("\x02" "E00123\r\n"),
                            QStringLiteral("\x02" "E0012\r\n")}
        << "1000s 1000x 1000x";
    QTest::newRow("letters keep previous")
        << g << QStringList{quadro(u'E', QStringLiteral("0002000")), quadro(u'E', QStringLiteral("00A2000"))}
        << "2000s 2000x";
    QTest::newRow("inner blank does not convert")
        << g << QStringList{quadro(u'E', QStringLiteral("0003000")), quadro(u'E', QStringLiteral("0012 34"))}
        << "3000s 3000x";
    QTest::newRow("short frame")
        << g << QStringList{quadro(u'E', QStringLiteral("0004000")), QStringLiteral("\x02E")} << "4000s 4000x";
    QTest::newRow("empty frame first") << g << QStringList{QString()} << "0x";
    // The third character is an Arabic-Indic digit two. The Unicode digit test would accept it;
    // the decoder takes 0 to 9 alone.
    QTest::newRow("other digits are no digits")
        << g << QStringList{quadro(u'E', QString::fromUtf16(u"001\u0662345"))} << "0x";
    // The comparison is case sensitive, so 'e' is not 'E'. The weight is still read; the reading
    // is merely unstable.
    QTest::newRow("stability character must match")
        << g << QStringList{quadro(u'e', QStringLiteral("0012340")), quadro(u' ', QStringLiteral("0012340"))}
        << "12340u 12340u";

    // The stability position counts in the raw frame: CR 1, STX 2, LF 3, E 4. The weight position
    // counts after CR and LF are dropped: STX 1, E 2, first digit 3. A change to one of the two
    // countings shifts just one of the fields.
    Layout semLf = g;
    semLf.posEstab = 4;
    semLf.posPeso = 3;
    QTest::newRow("weight position ignores CR LF, stability position does not")
        << semLf << QStringList{QStringLiteral("\r\x02\nE0012340")} << "12340s";

    Layout campo6; // the weight field alone: 6 characters from position 1, 2 decimals
    campo6.posEstab = 0;
    campo6.posPeso = 1;
    campo6.tamanho = 6;
    campo6.casas = 2;
    QTest::newRow("001234 with 2 decimals") << campo6 << QStringList{QStringLiteral("001234")} << "12340u";
    Layout campo7 = campo6;
    campo7.tamanho = 7;
    // The first comma is removed, not read as a decimal mark: "0012,34" becomes 001234, and 2
    // implied decimals make it 12.34 kg.
    QTest::newRow("0012,34: the comma goes first") << campo7 << QStringList{QStringLiteral("0012,34")} << "12340u";
    Layout campo8 = campo6;
    campo8.tamanho = 8;
    // Just the first point goes, leaving 12345.6. The remaining point is a real decimal mark, and
    // the 2 implied decimals still apply: 123.456 kg.
    QTest::newRow("12.345.6: the first point goes") << campo8 << QStringList{QStringLiteral("12.345.6")}
                                                     << "123456u";
    // The comma and the first point both go, leaving 12345, which is 123.45 kg with 2 decimals.
    QTest::newRow("1,234.5: both separators go") << campo7 << QStringList{QStringLiteral("1,234.5")} << "123450u";
    QTest::newRow("1,2,3: a second comma is invalid") << campo7 << QStringList{QStringLiteral("1,2,3")} << "0x";
    // Removing the first point leaves "12.3.4", which still has two and is no number.
    QTest::newRow("1.2.3.4: a third point is invalid") << campo7 << QStringList{QStringLiteral("1.2.3.4")} << "0x";

    // In this mode the stability letter is ignored and equal weights in a row are counted. The two
    // frames differ by 5 grams, enough to start the count again: after b, the run of a needs four
    // frames of its own before the last one is stable.
    Layout contagem = g;
    contagem.utiliza = 0;
    contagem.quantidade = 3;
    const QString a = quadro(u'I', QStringLiteral("0010000"));
    const QString b = quadro(u'I', QStringLiteral("0010005"));
    QTest::newRow("counting: fourth equal frame is the first stable")
        << contagem << QStringList{a, a, a, a, a} << "10000u 10000u 10000u 10000s 10000s";
    QTest::newRow("counting: a different weight starts again")
        << contagem << QStringList{a, a, a, b, a, a, a, a} << "10000u 10000u 10000u 10005u 10000u 10000u 10000u 10000s";
    // The garbled frame keeps the weight of 10000 but clears the count. Without that, the next
    // equal frame would be the fourth and would come out stable.
    QTest::newRow("counting: a garbled frame breaks the run")
        << contagem << QStringList{a, a, a, QStringLiteral("\x02I00?0000kg\r\n"), a, a, a}
        << "10000u 10000u 10000u 10000x 10000u 10000u 10000u";
    QTest::newRow("counting: the stability character is not used")
        << contagem << QStringList{quadro(u'E', QStringLiteral("0010000"))} << "10000u";
    Layout zero = contagem;
    zero.quantidade = 0;
    QTest::newRow("counting with 0 readings is never stable") << zero << QStringList{a, a, a} << "10000u 10000u 10000u";
    Layout outro = g;
    outro.utiliza = 2;
    QTest::newRow("another stability mode is never stable")
        << outro << QStringList{quadro(u'E', QStringLiteral("0012340"))} << "12340u";

    // The field takes 9 characters from position 7: "+0001.234". Its point is removed as the first
    // separator, and the 3 implied decimals put it back, which gives 1.234 kg. Position 1 tells ST
    // from US by its first letter.
    Layout ascii; // "ST,GS,+0001.234kg": header ST stable / US unstable, signed weight with its point
    ascii.posEstab = 1;
    ascii.caracter = QStringLiteral("S");
    ascii.posPeso = 7;
    ascii.tamanho = 9;
    ascii.casas = 3;
    QTest::newRow("ASCII line: intact, unstable, negative")
        << ascii
        << QStringList{QStringLiteral("ST,GS,+0001.234kg\r\n"), QStringLiteral("US,GS,+0012.340kg\r\n"),
                       QStringLiteral("ST,GS,-0000.500kg\r\n"), QStringLiteral("ST,NT,+0000.000kg\r\n")}
        << "1234s 12340u -500s 0s";
    // With a digit lost, the field reaches the k of "kg" and is refused. The truncated line has 7
    // of the 9 characters; taken as a number, "+0001.2" would lose its point and read as 12 grams.
    // The damaged digit is a letter O.
    QTest::newRow("ASCII line: a lost digit, a truncated line, a damaged digit")
        << ascii
        << QStringList{QStringLiteral("ST,GS,+0001.234kg\r\n"), QStringLiteral("ST,GS,+001.234kg\r\n"),
                       QStringLiteral("ST,GS,+0001.2"), QStringLiteral("ST,GS,+00O1.234kg\r\n")}
        << "1234s 1234x 1234x 1234x";

    Layout prt1 = g;
    prt1.prt1 = true;
    QTest::newRow("Prt1: every reading is stable")
        << prt1 << QStringList{quadro(u'I', QStringLiteral("0001500")), quadro(u'I', QStringLiteral("0002500"))}
        << "1500s 2500s";
    QTest::newRow("Prt1: a frame without weight is not")
        << prt1 << QStringList{quadro(u'I', QStringLiteral("0001500")), QStringLiteral("\x02I  ?  kg\r\n")}
        << "1500s 1500x";
}

// One decoder object handles the whole row, because the previous weight and the count of equal
// readings have to carry over from frame to frame.
void TstTBalanca::decodifica()
{
    QFETCH(Layout, layout);
    QFETCH(QStringList, quadros);
    QFETCH(QString, esperado);

    TBalanca b;
    b.PosicaoCaracterEstabilizacao = static_cast<qint16>(layout.posEstab);
    b.CaracterPesoEstavel = layout.caracter;
    b.PosicaoInicioPeso = static_cast<qint16>(layout.posPeso);
    b.TamanhoPeso = static_cast<qint16>(layout.tamanho);
    b.CasasDecimaisPeso = static_cast<qint16>(layout.casas);
    b.UtilizaEstabilizacaoBalanca = static_cast<qint16>(layout.utiliza);
    b.QuantidadeVerificacoesPeso = static_cast<qint16>(layout.quantidade);
    b.UtilizaProtocoloPrt1 = layout.prt1;

    QStringList obtido;
    for (const QString &q : std::as_const(quadros)) {
        b.processarString(q);
        // A frame counts as processed even when it is empty or garbled; PesoLido tells whether it
        // gave a weight.
        QVERIFY(b.StringProcessada());
        const QChar marca = !b.PesoLido() ? u'x' : (b.PesoEstavel() ? u's' : u'u');
        // An unreadable frame must not be reported as stable, even though the old weight is still
        // there. The mark above would hide that case, since x is chosen first.
        QVERIFY(b.PesoLido() || !b.PesoEstavel());
        obtido << QString::number(b.Peso().gramas()) + marca;
    }
    QCOMPARE(obtido.join(u' '), esperado);
}

// Measures for counts from 1 to 5 how many equal frames pass before the first stable one. The
// first reading has nothing to match, so a count of 3 takes 4 frames. The limit of 20 ends the
// loop if stability does not come.
void TstTBalanca::contagemExigeNMaisUm()
{
    for (int n = 1; n <= 5; ++n) {
        TBalanca b;
        b.PosicaoInicioPeso = 1;
        b.TamanhoPeso = 5;
        b.UtilizaEstabilizacaoBalanca = 0;
        b.QuantidadeVerificacoesPeso = static_cast<qint16>(n);
        int quadros = 0;
        do {
            b.processarString(u"01234");
            ++quadros;
        } while (!b.PesoEstavel() && quadros < 20);
        QCOMPARE(quadros, n + 1);
    }
}

// With a count of 1, the second equal frame is stable. After reinicia the same weight must start
// from the beginning: if the old reading were remembered, the first frame of the next piece would
// match it and be stable at once.
void TstTBalanca::reiniciaEsqueceLeitura()
{
    TBalanca b;
    b.PosicaoInicioPeso = 1;
    b.TamanhoPeso = 5;
    b.UtilizaEstabilizacaoBalanca = 0;
    b.QuantidadeVerificacoesPeso = 1;
    b.processarString(u"01234");
    b.processarString(u"01234");
    QVERIFY(b.PesoEstavel());
    b.reinicia();
    QCOMPARE(b.Peso(), Peso());
    QVERIFY(!b.PesoEstavel());
    QCOMPARE(b.QuantidadeVezesPesoVerificado(), 0);
    b.processarString(u"01234");
    QVERIFY(!b.PesoEstavel());
}

// casas shifts the decimal point to the left: "001234" with 2 is 12.34 kg. A negative value shifts
// it to the right, so "12" with -1 is 120 kg. The grams of an invalid row are not compared.
void TstTBalanca::numeroParaPeso_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("casas");
    QTest::addColumn<bool>("valido");
    QTest::addColumn<qlonglong>("gramas");

    QTest::newRow("integer kg") << "12" << 0 << true << 12000LL;
    QTest::newRow("implied decimals") << "001234" << 2 << true << 12340LL;
    QTest::newRow("point") << "12.345" << 0 << true << 12345LL;
    QTest::newRow("point and decimals") << "12345.6" << 2 << true << 123456LL;
    // 0.0005 kg is exactly half a gram and rounds up to 1; the negative row below rounds -1000.5
    // grams to -1001, away from zero in both cases.
    QTest::newRow("rounds half away") << "0.0005" << 0 << true << 1LL;
    QTest::newRow("rounds down") << "0.00049" << 0 << true << 0LL;
    QTest::newRow("negative rounds away") << "-1.0005" << 0 << true << -1001LL;
    QTest::newRow("blanks around") << "  7.5 " << 0 << true << 7500LL;
    QTest::newRow("trailing point") << "5." << 0 << true << 5000LL;
    QTest::newRow("leading point") << ".5" << 0 << true << 500LL;
    // This conversion accepts exponents, whereas the frame decoder refuses the same notation
    // inside a weight field.
    QTest::newRow("exponent") << "1.5E2" << 0 << true << 150000LL;
    QTest::newRow("negative exponent") << "15e-1" << 0 << true << 1500LL;
    QTest::newRow("negative decimals") << "12" << -1 << true << 120000LL;
    QTest::newRow("zero") << "0000" << 3 << true << 0LL;
    QTest::newRow("many zeros after point") << "0.000000000000000000001" << 0 << true << 0LL;
    // The result has 18 digits, more than a double holds exactly, so the conversion has to be done
    // on integers.
    QTest::newRow("long digits") << "123456789012345.678" << 0 << true << 123456789012345678LL;
    // In grams this is about 1.2e21, above the 9.2e18 limit of a 64-bit integer, so the answer is
    // no weight instead of a wrapped number.
    QTest::newRow("too large") << "1234567890123456789" << 0 << false << 0LL;
    QTest::newRow("huge exponent") << "1e99999" << 0 << false << 0LL;
    QTest::newRow("empty") << "" << 0 << false << 0LL;
    QTest::newRow("point alone") << "." << 0 << false << 0LL;
    // A comma is not taken as a decimal mark here; text that carries one has to be prepared first,
    // for instance with TrocaCaractere.
    QTest::newRow("comma") << "1,5" << 0 << false << 0LL;
    QTest::newRow("two points") << "1.2.3" << 0 << false << 0LL;
    QTest::newRow("inner blank") << "1 2" << 0 << false << 0LL;
    QTest::newRow("exponent without digits") << "1e" << 0 << false << 0LL;
    QTest::newRow("sign alone") << "-" << 0 << false << 0LL;
    QTest::newRow("letters") << "12kg" << 0 << false << 0LL;
}

// Also ties TestaReal to the conversion: both must accept and refuse the same texts when no
// decimals are implied.
void TstTBalanca::numeroParaPeso()
{
    QFETCH(QString, texto);
    QFETCH(int, casas);
    QFETCH(bool, valido);
    QFETCH(qlonglong, gramas);
    const std::optional<Peso> p = NumeroParaPeso(texto, casas);
    QCOMPARE(p.has_value(), valido);
    QCOMPARE(TestaReal(texto), NumeroParaPeso(texto, 0).has_value());
    if (valido)
        QCOMPARE(p->gramas(), gramas);
}

void TstTBalanca::rotinasDeTexto()
{
    QCOMPARE(SomenteDigitos(u"a1-2 b3.4,5\u0663"), QStringLiteral("12345"));
    QCOMPARE(SomenteDigitos(u""), QString());
    QCOMPARE(TrocaCaractere(QStringLiteral("1,234,5"), u',', u'.'), QStringLiteral("1.234.5"));
    QCOMPARE(TrocaCaractere(QStringLiteral("abc"), u'x', u'y'), QStringLiteral("abc"));
    QCOMPARE(NvlVariant(QVariant(), 7).toInt(), 7);
    // A variant with a type and no value is valid but null. It must give the default too; a plain
    // toInt would return 0.
    QCOMPARE(NvlVariant(QVariant(QMetaType::fromType<int>()), 7).toInt(), 7);
    QCOMPARE(NvlVariant(3, 7).toInt(), 3);
}

void TstTBalanca::textoPeso_data()
{
    QTest::addColumn<qlonglong>("gramas");
    QTest::addColumn<QString>("texto");
    QTest::newRow("zero") << 0LL << "0.000";
    QTest::newRow("grams") << 5LL << "0.005";
    QTest::newRow("kilograms") << 12340LL << "12.340";
    QTest::newRow("negative") << -1300LL << "-1.300";
    QTest::newRow("negative grams") << -7LL << "-0.007";
    QTest::newRow("no thousands separator") << 1234567890LL << "1234567.890";
    // At the limits of the 64-bit range, both ends must keep all their digits, which rules out a
    // conversion through floating point.
    QTest::newRow("largest") << std::numeric_limits<qint64>::max() << "9223372036854775.807";
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min() << "-9223372036854775.808";
}

void TstTBalanca::textoPeso()
{
    QFETCH(qlonglong, gramas);
    QFETCH(QString, texto);
    QCOMPARE(TextoPeso(Peso::deGramas(gramas)), texto);
    // The smallest value has no positive counterpart in 64 bits and is compared with the table's
    // text alone. For the other values TextoPeso and Peso::texto(3) must agree.
    if (gramas > std::numeric_limits<qint64>::min())
        QCOMPARE(TextoPeso(Peso::deGramas(gramas)), Peso::deGramas(gramas).texto(3));
}

// The delimiters are STX and ETX, passed as characters 2 and 3. With several pairs the last
// complete one wins: in the second row 1 and 2 are closed and 3 is still open, so the answer is 2.
// An empty result can mean no pair or a pair with nothing between.
void TstTBalanca::extraiEntreDelimitadores_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("esperado");
    QTest::newRow("one pair") << "\x02 12,345E\x03" << " 12,345E";
    QTest::newRow("last complete pair") << "\x02" "1\x03\x02" "2\x03\x02" "3" << "2";
    QTest::newRow("end before start dropped") << "9\x03\x02" "4\x03" << "4";
    QTest::newRow("start twice, first start counts") << "\x02" "A\x02" "B\x03" << "A\x02" "B";
    QTest::newRow("no pair") << "\x02" "abc" << "";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("empty pair") << "\x02\x03" << "";
}

void TstTBalanca::extraiEntreDelimitadores()
{
    QFETCH(QString, texto);
    QFETCH(QString, esperado);
    QCOMPARE(ExtraiEntreDelimitadores(QChar(2), QChar(3), texto), esperado);
}

QTEST_MAIN(TstTBalanca)
#include "tst_tbalanca.moc"
