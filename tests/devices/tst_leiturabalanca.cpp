// The station's scale routines driven through a station reduced to plain values: the generic
// and model-specific routines, the sequences that must and must not confirm, the display
// colours, the wait before decoding, the request protocol and a dropped connection.
#include "estacaoteste.h"
#include "support/apresentadorgravador.h"

#include "devices/leiturabalanca.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Generic frames: STX, stability character, 7-character weight with 3 decimals, CR LF.
QString generico(const QString &token)
{
    // The stability character is still valid and only the seven-character weight field has no
    // number, so "?E" is a stable frame without a weight.
    if (token.startsWith(u'?'))
        return QStringLiteral("\x02") + token.mid(1) + QStringLiteral("  ??   kg\r\n"); // no weight
    // The text after the first character must be a valid weight, since the result is used without
    // a check. For "E12.340" the frame is STX, E, 0012340, kg, CR LF.
    const Peso p = *Peso::deTexto(token.mid(1));
    return QStringLiteral("\x02") + token.at(0) + QStringLiteral("%1").arg(p.gramas(), 7, 10, QLatin1Char('0'))
           + QStringLiteral("kg\r\n");
}

// Describes the frames of generico(), with positions counted from 1: STX is 1, the stability
// character 2 and the weight 3 to 9. With three decimals, 0012340 reads as 12.340. The two must
// change together.
TParametrizacaoPeriferico parametrosGenericos()
{
    TParametrizacaoPeriferico p;
    p.Parametrizado = true;
    p.TipoRotinaBalanca = QStringLiteral("G");
    p.PosicoesInicioEstab = 2;
    p.CaracterEstab = QStringLiteral("E");
    p.PosicoesInicioPeso = 3;
    p.TamanhoString = 7;
    p.NumeroDecimais = 3;
    p.UtilizaEstabilizacaoBalanca = 1;
    return p;
}

// Fixed to three decimals so that the lists can be compared with the texts in the tables.
QStringList textos(const QList<Peso> &pesos)
{
    QStringList t;
    for (const Peso &p : pesos)
        t << p.texto(3);
    return t;
}

TLayoutBalancaFixa layoutToledo()
{
    // The start and end are given as character codes, 2 for STX and 13 for CR, as toledo() writes
    // them. With two decimals the field 001234 is 12.34 kg, displayed as 12.340.
    TLayoutBalancaFixa l;
    l.balanca = QStringLiteral("TOLEDO");
    l.Inicio_String = 2;
    l.Fim_String = 13;
    l.Caracter_Estab = QStringLiteral("0");
    l.NumeroDecimais = 2;
    return l;
}

// STX, status A, status B ('0' stable, '8' in motion), status C, weight (6), tare (6), CR.
QString toledo(bool estavel, const char *peso6, bool comInicio = true)
{
    // Without the start character the rest of the frame is unchanged, so a row that uses it tests
    // that one condition alone.
    return (comInicio ? QStringLiteral("\x02") : QString()) + QStringLiteral("1") + (estavel ? u'0' : u'8')
           + QStringLiteral("0") + QLatin1String(peso6) + QStringLiteral("000000\r");
}

// A TOLEDO frame with any status byte B and weight digits as given.
QString toledoStatus(char statusB, const char *peso)
{
    // The weight is copied as given, whatever its length or characters. This is how the rows build
    // frames with a lost, extra or damaged digit.
    return QStringLiteral("\x02") + QStringLiteral("1") + QLatin1Char(statusB) + QStringLiteral("0") + QLatin1String(peso)
           + QStringLiteral("000000\r");
}

TLayoutBalancaFixa layoutLider()
{
    // The frames end in character 3 instead of CR and bring their own decimal comma, which is why
    // NumeroDecimais is 0: " 12,345E" reads as 12.345.
    TLayoutBalancaFixa l;
    l.balanca = QStringLiteral("LIDER");
    l.Inicio_String = 2;
    l.Fim_String = 3;
    l.Caracter_Estab = QStringLiteral("E");
    l.NumeroDecimais = 0;
    return l;
}

TLayoutBalancaFixa layoutDigitron(bool comInicio)
{
    // The positions count from 1 and include the start character when there is one. E012345 has
    // its stability character at 1 and its weight at 2 to 7; with STX in front both move by one.
    // Three decimals make 012345 read as 12.345.
    TLayoutBalancaFixa l;
    l.balanca = QStringLiteral("DIGITRON");
    l.Inicio_String = 2;
    l.Fim_String = 13;
    l.POSICOES_ESTAB = comInicio ? 2 : 1;
    l.POSICOES_PESO = comInicio ? 3 : 2;
    l.TAMANHO_STRING = 6;
    l.Caracter_Estab = QStringLiteral("E");
    l.NumeroDecimais = 3;
    return l;
}

} // namespace

// Each test builds its own station, hands it to a reader and then compares the station's fields.
// The reader changes the station it was given, so the station is declared first and must outlive
// it. Most tests call the decoding routine directly; those about waiting, the protocol and lost
// connections go through the packet entry points and need the event loop to run.
class TstLeituraBalanca : public QObject {
    Q_OBJECT
private slots:
    void genericaSequencias_data();
    void genericaSequencias();
    void genericaExibeECores();
    void genericaSemPesagemAbertaArma();
    void genericaLeitorUsb();
    void genericaErroMostraCaixa();
    void fixaSequencias_data();
    void fixaSequencias();
    void fixaExibicao();
    void esperaEUltimoPacoteVence();
    void protocoloPedidoConfirmaSoSerial();
    void conexaoPerdida();
    void protocoloPedidoSoConfirmaOPesoDoQuadro();
    void silencioEhConexaoPerdida();
    void tempoSilencioConfiguravel();
};

// Each row is a list of generico() tokens and the net weights that must be confirmed. The tare is
// a negative text added to the gross: 12.340 with -3.300 gives 9.040. A quantity above zero
// switches from the stability character to counting equal readings.
void TstLeituraBalanca::genericaSequencias_data()
{
    QTest::addColumn<QStringList>("quadros");
    QTest::addColumn<QString>("tara");
    QTest::addColumn<int>("quantidade"); // > 0: stability by equal readings
    QTest::addColumn<QStringList>("confirmados");

    QTest::newRow("stable new weight confirms") << QStringList{"E12.340"} << "-3.300" << 0 << QStringList{"9.040"};
    // Stability alone is not enough: a piece left on the scale keeps sending the same stable frame
    // and must be recorded once.
    QTest::newRow("the same weight confirms once") << QStringList{"E12.340", "E12.340", "E12.340"} << "-3.300" << 0
                                                   << QStringList{"9.040"};
    // The drop to 0.500 tells the routine that the piece was taken away, so 15.000 counts as a new
    // one. In the next row 5.000 is too heavy for that, and 15.000 is not confirmed.
    QTest::newRow("unloading re-arms") << QStringList{"E12.340", "I0.500", "E15.000"} << "-0.000" << 0
                                       << QStringList{"12.340", "15.000"};
    QTest::newRow("a light reading above 1 kg does not re-arm")
        << QStringList{"E12.340", "I5.000", "E15.000"} << "-0.000" << 0 << QStringList{"12.340"};
    QTest::newRow("unstable never confirms") << QStringList{"I12.340", "I12.340", "I12.340"} << "-0.000" << 0
                                             << QStringList{};
    // The stable frames carry no number. Confirming on them would record the 12.340 left from the
    // unstable reading before.
    QTest::newRow("a frame without weight never confirms the last one")
        << QStringList{"I12.340", "?E", "?E"} << "-0.000" << 0 << QStringList{};
    QTest::newRow("zero gross stops") << QStringList{"E0.000"} << "-0.000" << 0 << QStringList{};
    // 2.000 - 3.300 = -1.300: the frame is stable and the weighing armed, but there is no net
    // weight to record.
    QTest::newRow("net below zero does not confirm") << QStringList{"E2.000"} << "-3.300" << 0 << QStringList{};
    // With a quantity of 3, the first frame is the reference and three more must repeat it, so the
    // fourth confirms.
    QTest::newRow("counting: fourth equal frame confirms")
        << QStringList{"I8.000", "I8.000", "I8.000", "I8.000"} << "-0.000" << 3 << QStringList{"8.000"};
    QTest::newRow("counting: three equal frames do not")
        << QStringList{"I8.000", "I8.000", "I8.000"} << "-0.000" << 3 << QStringList{};
    // The unreadable frame restarts the count. Two frames before it and three after make five
    // equal weights, yet the three after it are one short of the four needed.
    QTest::newRow("counting: a garbled frame in between delays it")
        << QStringList{"I8.000", "I8.000", "?I", "I8.000", "I8.000", "I8.000"} << "-0.000" << 3 << QStringList{};
}

void TstLeituraBalanca::genericaSequencias()
{
    QFETCH(QStringList, quadros);
    QFETCH(QString, tara);
    QFETCH(int, quantidade);
    QFETCH(QStringList, confirmados);

    EstacaoTeste e;
    e.tara = tara;
    e.Pesando = true;
    // Starts armed, as if the scale had just been emptied, so the first good weight of a row can
    // confirm without a light reading before it.
    e.Nova_Pesagem = true;
    // In automatic mode the weight is confirmed without an operator, which is what fills the list
    // of confirmed weights.
    e.automatica = true;
    TLeituraBalanca l(e);
    TParametrizacaoPeriferico p = parametrosGenericos();
    if (quantidade > 0) {
        p.UtilizaEstabilizacaoBalanca = 0;
        p.QuantidadeVerificacaoPeso = quantidade;
    }
    l.setParametros(p);
    // Both calls are needed before the first frame: setParametros gives the reader its parameters,
    // and this one fills the reader's scale object from the same values.
    ConfiguraObjBalanca(l.objBalanca, p);
    for (const QString &q : std::as_const(quadros))
        l.LeituraGenerica(generico(q));
    QCOMPARE(textos(e.confirmados), confirmados);
}

// One station goes through a series of frames, and each step starts from the state the previous
// one left, so the order matters. The tare text and the carretilha weight hold the same 3.3 kg,
// and the piece's minimum is 5 kg net.
void TstLeituraBalanca::genericaExibeECores()
{
    EstacaoTeste e;
    e.tara = QStringLiteral("-3.300");
    e.carretilha = kg("3.3");
    e.PesoMinimoBalanca = kg("5");
    e.Pesando = true;
    TLeituraBalanca l(e);
    const TParametrizacaoPeriferico p = parametrosGenericos();
    l.setParametros(p);
    ConfiguraObjBalanca(l.objBalanca, p);

    // Net 12.340 - 3.300 = 9.040 is above the minimum, but the reading is unstable: yellow, and
    // the button stays disabled.
    l.LeituraGenerica(generico(QStringLiteral("I12.340")));
    QCOMPARE(e.bruto, QStringLiteral("12.340"));
    QCOMPARE(e.liquido, QStringLiteral("9.040"));
    QCOMPARE(e.cor, CorPeso::Amarelo);
    QVERIFY(!e.confirmaHabilitado);

    // Net 0.700 is below the 5 kg minimum. Colour and arming are checked together because the same
    // light reading decides both.
    l.LeituraGenerica(generico(QStringLiteral("I4.000")));
    QCOMPARE(e.cor, CorPeso::Vermelho); // below the piece's minimum
    QVERIFY(e.Nova_Pesagem);            // and light enough to start a new piece

    l.LeituraGenerica(generico(QStringLiteral("E12.340")));
    QCOMPARE(e.cor, CorPeso::Verde);
    QCOMPARE(e.Peso_Gravar, kg("9.04"));
    QCOMPARE(e.pesoConfirmar, QStringLiteral("9.040"));
    QVERIFY(e.confirmaHabilitado);
    QCOMPARE(e.cliques, 0); // not automatic: the operator confirms

    // A net below zero is displayed with its sign, not cut to zero, and turns the colour red even
    // though the frame is stable.
    l.LeituraGenerica(generico(QStringLiteral("E2.000")));
    QCOMPARE(e.liquido, QStringLiteral("-1.300"));
    QCOMPARE(e.cor, CorPeso::Vermelho);

    // Manual weighing keeps the button enabled on unstable readings.
    e.manual = true;
    // Net 3.700 is both unstable and below the minimum, so only the manual mode can account for
    // the enabled button.
    l.LeituraGenerica(generico(QStringLiteral("I7.000")));
    QVERIFY(e.confirmaHabilitado);

    // Stock version 2 offers a weight only while the reading message panel is shown.
    e.manual = false;
    e.versaoControleEstoque = 2;
    e.Nova_Pesagem = true;
    // Emptied so that a weight left by an earlier step can't pass for one offered now.
    e.pesoConfirmar.clear();
    l.LeituraGenerica(generico(QStringLiteral("E12.000")));
    QVERIFY(e.pesoConfirmar.isEmpty());
    QVERIFY(!e.confirmaHabilitado);
    // The same frame is sent again with only the panel changed: now 12.000 - 3.300 is offered as
    // 8.700.
    e.mensagem = true;
    l.LeituraGenerica(generico(QStringLiteral("E12.000")));
    QCOMPARE(e.pesoConfirmar, QStringLiteral("8.700"));

    // A weight equal to the current row's (rounded to hundredths) is no new weighing.
    e.Nova_Pesagem = true;
    e.v_validar_nova_pesagem = true;
    // 8.704 rounds to 8.70, the net of the next frame, so that frame counts as the current row's
    // own weight: the weighing is disarmed and the request to validate is used up.
    e.pesoAtual = kg("8.704");
    l.LeituraGenerica(generico(QStringLiteral("E12.000")));
    QVERIFY(!e.Nova_Pesagem);
    QVERIFY(!e.v_validar_nova_pesagem);
    e.v_validar_nova_pesagem = true;
    // 8.71 differs from 8.70 in the hundredths, so the same frame now turns Nova_Pesagem back on
    // from the false left above.
    e.pesoAtual = kg("8.71");
    l.LeituraGenerica(generico(QStringLiteral("E12.000")));
    QVERIFY(e.Nova_Pesagem);
}

// With no weighing open, a frame can still arm the next one, but it must not touch the display.
// Net 9.000 - 3.300 = 5.700 is above the 2 kg minimum and arms nothing.
void TstLeituraBalanca::genericaSemPesagemAbertaArma()
{
    EstacaoTeste e;
    e.PesoMinimoBalanca = kg("2");
    e.carretilha = kg("3.3");
    // A marker text, not a weight: if the routine wrote to the display, even a zero, the last
    // comparison would show it.
    e.bruto = QStringLiteral("antes");
    TLeituraBalanca l(e);
    const TParametrizacaoPeriferico p = parametrosGenericos();
    l.setParametros(p);
    ConfiguraObjBalanca(l.objBalanca, p);
    l.LeituraGenerica(generico(QStringLiteral("E9.000")));
    QVERIFY(!e.Nova_Pesagem);
    l.LeituraGenerica(generico(QStringLiteral("?E")));
    QVERIFY(!e.Nova_Pesagem); // an unreadable frame arms nothing
    l.LeituraGenerica(generico(QStringLiteral("E5.000")));
    QVERIFY(e.Nova_Pesagem);  // net 1.700 is at most the minimum
    QCOMPARE(e.bruto, QStringLiteral("antes")); // nothing is shown while no weighing is open
    QCOMPARE(e.cliques, 0);
}

// Two stations differ only in the reader type. With type L the reading sets leitor_usb and keeps
// manualLeitor on; with type S the same frame leaves leitor_usb off and clears manualLeitor.
void TstLeituraBalanca::genericaLeitorUsb()
{
    EstacaoTeste e;
    e.Pesando = true;
    e.Nova_Pesagem = true;
    e.manualLeitor = true;
    e.forma = 3;
    TLeituraBalanca l(e);
    TParametrizacaoPeriferico p = parametrosGenericos();
    p.TipoLeitor = QStringLiteral("L");
    l.setParametros(p);
    ConfiguraObjBalanca(l.objBalanca, p);
    l.LeituraGenerica(generico(QStringLiteral("E10.000")));
    QVERIFY(e.leitor_usb);
    QVERIFY(e.manualLeitor);
    QCOMPARE(e.marcacoesManual, 1);

    EstacaoTeste serial; // a serial reader leaves the keyboard-reader flag alone
    serial.Pesando = true;
    serial.Nova_Pesagem = true;
    serial.manualLeitor = true;
    serial.forma = 3;
    TLeituraBalanca ls(serial);
    p.TipoLeitor = QStringLiteral("S");
    ls.setParametros(p);
    ConfiguraObjBalanca(ls.objBalanca, p);
    ls.LeituraGenerica(generico(QStringLiteral("E10.000")));
    QVERIFY(!serial.leitor_usb);
    QVERIFY(!serial.manualLeitor);
}

void TstLeituraBalanca::genericaErroMostraCaixa()
{
    ApresentadorGravador gravador;
    EstacaoTeste e;
    e.Pesando = true;
    e.Nova_Pesagem = true;
    // A tare that is not a number makes the net impossible to compute, which is how the test
    // forces the routine to fail on a good frame.
    e.tara = QStringLiteral("abc");
    TLeituraBalanca l(e);
    const TParametrizacaoPeriferico p = parametrosGenericos();
    l.setParametros(p);
    ConfiguraObjBalanca(l.objBalanca, p);
    // A failure inside the routine does not escape to the caller: it returns false, shows one
    // message with the error sound and disarms the weighing, so the weight that failed can't be
    // confirmed.
    QVERIFY(!l.LeituraGenerica(generico(QStringLiteral("E10.000"))));
    QCOMPARE(gravador.registros.size(), 1);
    QVERIFY(gravador.registros[0].mensagem.texto.startsWith(
        QStringLiteral("Erro na Rotina de Pesagem Genérica. Erro:")));
    QVERIFY(gravador.registros[0].mensagem.somErro);
    QVERIFY(!e.Nova_Pesagem);
}

// brutoFinal is the last gross weight displayed, which separates a frame that was decoded but not
// confirmed from one that was rejected: a rejected frame leaves the previous weight there, or
// nothing. The test starts disarmed, so rows that must confirm open with a light frame.
void TstLeituraBalanca::fixaSequencias_data()
{
    QTest::addColumn<TLayoutBalancaFixa>("layout");
    QTest::addColumn<QStringList>("pacotes");
    QTest::addColumn<QStringList>("confirmados");
    QTest::addColumn<QString>("brutoFinal");

    const TLayoutBalancaFixa t = layoutToledo();
    // The empty scale arms the weighing, the moving 12.00 is only displayed, and the second of two
    // equal stable frames confirms.
    QTest::newRow("TOLEDO two equal stable frames confirm")
        << t << QStringList{toledo(false, "000000"), toledo(false, "001200"), toledo(true, "001234"), toledo(true, "001234")}
        << QStringList{"12.340"} << "12.340";
    QTest::newRow("TOLEDO a lone stable frame never confirms")
        << t << QStringList{toledo(false, "000000"), toledo(false, "001200"), toledo(true, "001234")} << QStringList{} << "12.340";
    // The same stable pair as in the first row, but no light reading came before it, so it is
    // displayed and not confirmed.
    QTest::newRow("TOLEDO motion with a load does not make a new piece")
        << t << QStringList{toledo(false, "001200"), toledo(true, "001234"), toledo(true, "001234")}
        << QStringList{} << "12.340";
    QTest::newRow("TOLEDO a lone stable frame of 2 kg never confirms")
        << t << QStringList{toledo(false, "000100"), toledo(true, "000200")} << QStringList{} << "2.000";
    // The second stable frame has another weight, so it starts a new pair instead of completing
    // the first. The next row adds one more 11.00 and confirms that weight.
    QTest::newRow("TOLEDO two different stable weights do not")
        << t << QStringList{toledo(false, "000100"), toledo(true, "001000"), toledo(true, "001100")}
        << QStringList{} << "11.000";
    QTest::newRow("TOLEDO a new pair after a change confirms")
        << t << QStringList{toledo(false, "000100"), toledo(true, "001000"), toledo(true, "001100"), toledo(true, "001100")}
        << QStringList{"11.000"} << "11.000";
    // Two equal stable frames with one in motion between them are not consecutive: the pair has to
    // start again.
    QTest::newRow("TOLEDO unstable in between breaks the pair")
        << t << QStringList{toledo(false, "000100"), toledo(true, "001000"), toledo(false, "001000"), toledo(true, "001000")}
        << QStringList{} << "10.000";
    QTest::newRow("TOLEDO below 1 kg never confirms")
        << t << QStringList{toledo(true, "000050"), toledo(true, "000050"), toledo(true, "000050")} << QStringList{} << "0.500";
    // Nothing reaches the display: without STX the fixed positions can't be trusted, even though
    // the digits are intact.
    QTest::newRow("TOLEDO without the start character is ignored")
        << t << QStringList{toledo(true, "001234", false), toledo(true, "001234", false)} << QStringList{} << "";
    // The unreadable frame must count as an interruption. If it were merely skipped, the two 10.00
    // frames would look consecutive and confirm.
    QTest::newRow("TOLEDO an unreadable weight breaks the pair")
        << t << QStringList{toledo(false, "000100"), toledo(true, "001000"), toledo(true, "00?000"), toledo(true, "001000")}
        << QStringList{} << "10.000";
    // The zero reading between the pairs arms the second piece. Without it only 10.000 would be
    // confirmed.
    QTest::newRow("TOLEDO unloading re-arms")
        << t << QStringList{toledo(false, "000100"), toledo(true, "001000"), toledo(true, "001000"), toledo(false, "000000"),
                            toledo(true, "002000"), toledo(true, "002000")}
        << QStringList{"10.000", "20.000"} << "20.000";

    const TLayoutBalancaFixa li = layoutLider();
    QTest::newRow("LIDER comma decimals")
        << li << QStringList{QStringLiteral("\x02 1,000I\x03"), QStringLiteral("\x02 12,345E\x03"), QStringLiteral("\x02 12,345E\x03")}
        << QStringList{"12.345"} << "12.345";
    // The first glued packet holds an old 9,000I, a complete 12,000E and the beginning of a third
    // frame. The newest complete frame is used and the cut one ignored, so the next packet
    // completes the pair.
    QTest::newRow("LIDER the last pair of a glued packet counts")
        << li << QStringList{QStringLiteral("\x02 1,000I\x03"), QStringLiteral("\x02 9,000I\x03\x02 12,000E\x03\x02 1"),
                             QStringLiteral("\x02 12,000E\x03\x02 1")}
        << QStringList{"12.000"} << "12.000";
    QTest::newRow("LIDER unstable never confirms")
        << li << QStringList{QStringLiteral("\x02 12,345I\x03"), QStringLiteral("\x02 12,345I\x03")} << QStringList{} << "12.345";

    QTest::newRow("DIGITRON with the start character")
        << layoutDigitron(true) << QStringList{QStringLiteral("\x02I000500\r"), QStringLiteral("\x02" "E012345\r"), QStringLiteral("\x02" "E012345\r")}
        << QStringList{"12.345"} << "12.345";
    QTest::newRow("DIGITRON decoded from the first character without it")
        << layoutDigitron(false) << QStringList{QStringLiteral("I000500\r"), QStringLiteral("E012345\r"), QStringLiteral("E012345\r")}
        << QStringList{"12.345"} << "12.345";
    // 12-345 must be rejected as a whole, not read as 12 or as -345. The display stays at 0.500
    // from the frame before.
    QTest::newRow("DIGITRON a sign inside the field is no reading")
        << layoutDigitron(true) << QStringList{QStringLiteral("\x02I000500\r"), QStringLiteral("\x02" "E12-345\r"), QStringLiteral("\x02" "E12-345\r")}
        << QStringList{} << "0.500";

    // Damaged frames are no readings; the sign is kept; one piece, one confirmation.
    QTest::newRow("TOLEDO a lost digit is no reading (not 123.40)")
        << t << QStringList{toledo(false, "000100"), toledoStatus('0', "01234"), toledoStatus('0', "01234")}
        << QStringList{} << "1.000";
    // The first six characters would even give the right 12.34, but the frame is one byte too
    // long, so its fields can't be relied on and it is rejected.
    QTest::newRow("TOLEDO an extra byte is no reading")
        << t << QStringList{toledo(false, "000100"), toledoStatus('0', "0012340"), toledoStatus('0', "0012340")}
        << QStringList{} << "1.000";
    // One frame has a control byte among its digits, the other an e that a number parser could
    // take for an exponent. Both leave the 1.000 on the display.
    QTest::newRow("TOLEDO a damaged digit is no reading")
        << t << QStringList{toledo(false, "000100"), toledoStatus('0', "00\x7f" "234"), toledoStatus('0', "0012e4")}
        << QStringList{} << "1.000";
    // '2' is '0' with bit 0x02 set. The field 000500 is therefore -5.00, which lies below the
    // arming limit; read without its sign, 5.00 would not re-arm and the 20.000 would be lost.
    QTest::newRow("TOLEDO the negative status bit is kept and re-arms")
        << t << QStringList{toledo(false, "000100"), toledo(true, "001000"), toledo(true, "001000"),
                            toledoStatus('2', "000500"), toledoStatus('2', "000500"), toledo(true, "002000"), toledo(true, "002000")}
        << QStringList{"10.000", "20.000"} << "20.000";
    // The weighing is armed and the magnitude is heavy enough, so only the sign keeps this stable
    // pair from being confirmed.
    QTest::newRow("TOLEDO a negative reading is never confirmed")
        << t << QStringList{toledo(false, "000100"), toledoStatus('2', "001234"), toledoStatus('2', "001234")}
        << QStringList{} << "-12.340";
    TLayoutBalancaFixa sobrecarga = t; // a plant that calls status '4' stable: still overloaded
    sobrecarga.Caracter_Estab = QStringLiteral("4");
    // '4' is '0' with bit 0x04 set. The weight is still displayed, but the overload bit outranks
    // the configured stability character.
    QTest::newRow("TOLEDO overload is never confirmed")
        << sobrecarga << QStringList{toledo(false, "000100"), toledoStatus('4', "001234"), toledoStatus('4', "001234")}
        << QStringList{} << "12.340";
    TLayoutBalancaFixa quilos = t; // a plant that calls status 0x20 stable: still pounds
    quilos.Caracter_Estab = QStringLiteral(" ");
    // 0x20 lacks the 0x10 bit that '0' has. Confirming the frame would record a number of pounds
    // as kilograms.
    QTest::newRow("TOLEDO pounds are never confirmed")
        << quilos << QStringList{toledo(false, "000100"), toledoStatus(' ', "001234"), toledoStatus(' ', "001234")}
        << QStringList{} << "12.340";
    // A damaged status byte and then a moving frame each break the stable pair at 12.34. The pairs
    // that follow are new, but the scale was not emptied in between, so the piece stays recorded
    // once.
    QTest::newRow("TOLEDO a noisy status byte does not confirm the piece twice")
        << t << QStringList{toledo(false, "000100"), toledo(true, "001234"), toledo(true, "001234"), toledoStatus('1', "001234"),
                            toledo(true, "001234"), toledo(true, "001234"), toledo(false, "001234"), toledo(true, "001234"),
                            toledo(true, "001234")}
        << QStringList{"12.340"} << "12.340";

    // The '#' makes the frame neither stable nor unstable. It breaks the pair without arming, so
    // the second pair of 12,345 confirms nothing.
    QTest::newRow("LIDER a noisy stability byte does not confirm the piece twice")
        << li << QStringList{QStringLiteral("\x02 1,000I\x03"), QStringLiteral("\x02 12,345E\x03"), QStringLiteral("\x02 12,345E\x03"),
                             QStringLiteral("\x02 12,345#\x03"), QStringLiteral("\x02 12,345E\x03"), QStringLiteral("\x02 12,345E\x03")}
        << QStringList{"12.345"} << "12.345";
    // The first E is not the frame's stability character. Cutting the field there would give a
    // weight of 1, and reading on from it 2,345; the frame is rejected instead.
    QTest::newRow("LIDER the stability character inside the weight is no reading")
        << li << QStringList{QStringLiteral("\x02 1,000I\x03"), QStringLiteral("\x02 1E2,345E\x03"), QStringLiteral("\x02 1E2,345E\x03")}
        << QStringList{} << "1.000";
    // A general number parser would read 1,2e1 as 12, a believable weight. Only digits, the sign
    // and the comma belong in the field.
    QTest::newRow("LIDER an exponent is no reading")
        << li << QStringList{QStringLiteral("\x02 1,000I\x03"), QStringLiteral("\x02 1,2e1E\x03"), QStringLiteral("\x02 1,2e1E\x03")}
        << QStringList{} << "1.000";
    QTest::newRow("LIDER the minus sign is kept")
        << li << QStringList{QStringLiteral("\x02 1,000I\x03"), QStringLiteral("\x02 -5,000E\x03"), QStringLiteral("\x02 -5,000E\x03")}
        << QStringList{} << "-5.000";
    TLayoutBalancaFixa li8 = li;
    // With a field size given, the length is checked: "  12,340" has eight characters, while "
    // 12,34" has seven and is rejected although it reads as a valid number. The rows above use
    // fields of different lengths, so they leave the size unset.
    li8.TAMANHO_STRING = 8;
    QTest::newRow("LIDER with its field size: intact")
        << li8 << QStringList{QStringLiteral("\x02   1,000I\x03"), QStringLiteral("\x02  12,340E\x03"), QStringLiteral("\x02  12,340E\x03")}
        << QStringList{"12.340"} << "12.340";
    QTest::newRow("LIDER with its field size: a lost digit is no reading")
        << li8 << QStringList{QStringLiteral("\x02   1,000I\x03"), QStringLiteral("\x02  12,34E\x03"), QStringLiteral("\x02  12,34E\x03")}
        << QStringList{} << "1.000";

    const TLayoutBalancaFixa d = layoutDigitron(false);
    // Five digits where six belong: padded or read as they come, 01234 would pass for 1.234 kg.
    QTest::newRow("DIGITRON a truncated frame is no reading (not 1.234)")
        << d << QStringList{QStringLiteral("I000500\r"), QStringLiteral("E01234\r"), QStringLiteral("E01234\r")}
        << QStringList{} << "0.500";
    QTest::newRow("DIGITRON a damaged digit is no reading")
        << d << QStringList{QStringLiteral("I000500\r"), QStringLiteral("E01?345\r"), QStringLiteral("E01?345\r")}
        << QStringList{} << "0.500";
    // The sign takes one of the six positions, so -05000 is -5.000. It is displayed, but a
    // negative weight is not confirmed.
    QTest::newRow("DIGITRON the minus sign is kept")
        << d << QStringList{QStringLiteral("I000500\r"), QStringLiteral("E-05000\r"), QStringLiteral("E-05000\r")}
        << QStringList{} << "-5.000";
    // The damaged byte stands where the stability character belongs, and the digits after it are
    // intact. It breaks the pair but does not arm, so the same piece is not confirmed again.
    QTest::newRow("DIGITRON a noisy stability byte does not confirm the piece twice")
        << d << QStringList{QStringLiteral("I000500\r"), QStringLiteral("E012345\r"), QStringLiteral("E012345\r"),
                            QStringLiteral("\x7f" "012345\r"), QStringLiteral("E012345\r"), QStringLiteral("E012345\r")}
        << QStringList{"12.345"} << "12.345";

    // The frames are good TOLEDO ones and only the model name differs: the name selects the
    // decoder, and one without a decoder leaves the display empty.
    TLayoutBalancaFixa outro = layoutToledo();
    outro.balanca = QStringLiteral("FILIZOLA");
    QTest::newRow("another model decodes nothing")
        << outro << QStringList{toledo(true, "001234"), toledo(true, "001234")} << QStringList{} << "";
}

void TstLeituraBalanca::fixaSequencias()
{
    QFETCH(TLayoutBalancaFixa, layout);
    QFETCH(QStringList, pacotes);
    QFETCH(QStringList, confirmados);
    QFETCH(QString, brutoFinal);

    EstacaoTeste e;
    e.Pesando = true;
    // Disarmed, unlike the generic test: the row's own frames have to arm the weighing, so the
    // table also tests what does and doesn't arm it.
    e.Nova_Pesagem = false;
    e.automatica = true;
    TLeituraBalanca l(e);
    TParametrizacaoPeriferico p;
    p.TipoRotinaBalanca = QStringLiteral("F");
    l.setParametros(p);
    l.setLayoutFixa(layout);
    for (const QString &pacote : std::as_const(pacotes))
        l.LeituraFixa(pacote);
    QCOMPARE(textos(e.confirmados), confirmados);
    QCOMPARE(e.bruto, brutoFinal);
}

// The tare of -4.000 is the sum of the 3 kg carretilha and the 1 kg of containers, and the minimum
// is 5 kg net. Without a weighing open the routine returns false and writes nothing to the
// display.
void TstLeituraBalanca::fixaExibicao()
{
    EstacaoTeste e;
    e.tara = QStringLiteral("-4.000");
    e.carretilha = kg("3");
    e.vTaraTotalRecipiente = kg("1");
    e.PesoMinimoBalanca = kg("5");
    TLeituraBalanca l(e);
    l.setLayoutFixa(layoutToledo());
    QVERIFY(!l.LeituraFixa(toledo(true, "001000"))); // only while a weighing is open
    QVERIFY(e.bruto.isEmpty());
    e.Pesando = true;
    QVERIFY(l.LeituraFixa(toledo(false, "001000")));
    QCOMPARE(e.bruto, QStringLiteral("10.000"));
    QCOMPARE(e.liquido, QStringLiteral("6.000"));
    QCOMPARE(e.cor, CorPeso::Amarelo);
    QVERIFY(!e.Nova_Pesagem); // motion with a load on the scale is no new piece
    // Net 10.00 - 4.00 = 6. One stable frame is enough for the green colour and the weight to
    // record; the automatic confirmation is what needs a second one.
    l.LeituraFixa(toledo(true, "001000"));
    QCOMPARE(e.cor, CorPeso::Verde);
    QCOMPARE(e.Peso_Gravar, kg("6"));
    l.LeituraFixa(toledo(true, "000400"));
    QCOMPARE(e.cor, CorPeso::Vermelho); // below the minimum
    QVERIFY(!e.confirmaHabilitado);
    e.manual = true;
    // Net zero and in motion: the enabled button comes from the manual mode alone.
    l.LeituraFixa(toledo(false, "000400"));
    QVERIFY(e.confirmaHabilitado);
}

void TstLeituraBalanca::esperaEUltimoPacoteVence()
{
    EstacaoTeste e;
    e.Pesando = true;
    TLeituraBalanca l(e);
    TParametrizacaoPeriferico p = parametrosGenericos();
    // Each packet waits 80 ms before it is decoded. The five sent here arrive within that time, so
    // each replaces the one before: four are replaced and only the last, 5.000, is displayed.
    p.TempoEspera = 80;
    l.setParametros(p);
    ConfiguraObjBalanca(l.objBalanca, p);
    QElapsedTimer relogio;
    relogio.start();
    for (int i = 1; i <= 5; ++i)
        l.ComDataPacketBalancaPacket(generico(QStringLiteral("I%1.000").arg(i)));
    QVERIFY2(relogio.elapsed() < 40, "packets are queued, never waited for");
    QVERIFY(e.bruto.isEmpty());
    // The waiting packet is decoded from the event loop, which runs inside this macro; until then
    // the display stays empty. The 70 ms checked below leaves a margin for timers that fire
    // slightly early.
    QTRY_COMPARE(e.bruto, QStringLiteral("5.000"));
    QCOMPARE(l.pacotesSubstituidos(), 4u);
    QVERIFY(relogio.elapsed() >= 70);
}

void TstLeituraBalanca::protocoloPedidoConfirmaSoSerial()
{
    EstacaoTeste e;
    TLeituraBalanca l(e);
    TParametrizacaoPeriferico p = parametrosGenericos();
    p.protocoloBalancaPrix = 1;
    l.setParametros(p);
    ConfiguraObjBalanca(l.objBalanca, p);
    // The request protocol is chosen in the parameters, but the reader's scale object holds the
    // flag, so ConfiguraObjBalanca must have run.
    QVERIFY(l.objBalanca.UtilizaProtocoloPrt1);
    l.ComDataPacketBalancaPacket(generico(QStringLiteral("I3.000")));
    QTRY_COMPARE(e.confirmacoesPacote, 1);
    l.ComDataPacketBalancaPacket(generico(QStringLiteral("?I")));
    // A fixed wait, because something that must not happen can't be polled for: it gives the
    // queued packet time to be handled before the counter is compared.
    QTest::qWait(30);
    QCOMPARE(e.confirmacoesPacote, 1); // a frame without a weight confirms nothing
    l.ssClientBalancaRead(generico(QStringLiteral("I4.000")));
    QTest::qWait(30);
    QCOMPARE(e.confirmacoesPacote, 1); // TCP data never runs the confirmation
    // A serial frame with a weight confirms again, which shows that the two frames before it were
    // refused on their own account and did not switch the confirmation off.
    l.ComDataPacketBalancaPacket(generico(QStringLiteral("I5.000")));
    QTRY_COMPARE(e.confirmacoesPacote, 2);
}

void TstLeituraBalanca::conexaoPerdida()
{
    EstacaoTeste e;
    e.Pesando = true;
    e.Nova_Pesagem = true;
    e.carretilha = kg("3.3");
    TLeituraBalanca l(e);
    TParametrizacaoPeriferico p = parametrosGenericos();
    p.UtilizaEstabilizacaoBalanca = 0;
    // With a quantity of 2, the third equal frame enables the button. The count reached here is
    // what must not survive the drop.
    p.QuantidadeVerificacaoPeso = 2;
    l.setParametros(p);
    ConfiguraObjBalanca(l.objBalanca, p);
    l.BalancaConectada();
    for (int i = 0; i < 3; ++i)
        l.LeituraGenerica(generico(QStringLiteral("I9.000")));
    QVERIFY(e.confirmaHabilitado);
    l.LeituraGenerica(generico(QStringLiteral("I9.000")));
    // The event loop does not run between this call and the disconnection, so the packet is still
    // waiting when the connection is lost. If it were decoded later, 9.000 would return to the
    // display of a lost scale.
    l.ComDataPacketBalancaPacket(generico(QStringLiteral("I9.000"))); // waiting when the line drops

    l.BalancaDesconectada();
    QCOMPARE(e.conexoes, (QList<bool>{true, false}));
    QVERIFY(!l.conectada());
    QVERIFY(!e.confirmaHabilitado);
    QCOMPARE(e.bruto, QStringLiteral("0.000"));
    // The lost scale counts as zero gross, so the net shown is the 3.3 kg carretilha alone, below
    // zero.
    QCOMPARE(e.liquido, QStringLiteral("-3.300"));
    QCOMPARE(e.cor, CorPeso::Vermelho);
    QTest::qWait(20);
    QCOMPARE(e.bruto, QStringLiteral("0.000")); // the waiting packet was dropped

    // Back: the readings before the drop do not count.
    l.ComDataPacketBalancaPacket(generico(QStringLiteral("I9.000")));
    // No call to BalancaConectada is made: the arrival of a packet is itself enough for the reader
    // to be connected and to tell the station.
    QTRY_VERIFY(l.conectada());
    QCOMPARE(e.conexoes, (QList<bool>{true, false, true}));
    // One frame is not enough with a quantity of 2. With the count from before the drop, this
    // equal 9.000 would have enabled the button.
    QVERIFY(!e.confirmaHabilitado);
}

void TstLeituraBalanca::protocoloPedidoSoConfirmaOPesoDoQuadro()
{
    EstacaoTeste e;
    e.Pesando = true;
    TLeituraBalanca l(e);
    TParametrizacaoPeriferico p = parametrosGenericos();
    p.protocoloBalancaPrix = 1;
    l.setParametros(p);
    ConfiguraObjBalanca(l.objBalanca, p);
    l.ComDataPacketBalancaPacket(generico(QStringLiteral("I3.000")));
    QTRY_COMPARE(e.confirmacoesPacote, 1);
    QCOMPARE(e.Peso_Gravar, kg("3"));

    // A frame below zero is shown as it is and confirms nothing: not the last weight either.
    l.ComDataPacketBalancaPacket(generico(QStringLiteral("I-5.000")));
    QTRY_COMPARE(e.bruto, QStringLiteral("-5.000"));
    QCOMPARE(e.confirmacoesPacote, 1);
    // Zeroed, not left at the 3 kg of the previous frame: a later confirmation would otherwise
    // record a weight the scale no longer shows.
    QCOMPARE(e.Peso_Gravar, Peso());
    QCOMPARE(e.pesoConfirmar, QStringLiteral("0.000"));
    QVERIFY(!e.confirmaHabilitado);
    QVERIFY(!l.pesoConfirmavel());

    // After a drop the last weight is not confirmable, whatever the protocol.
    l.ComDataPacketBalancaPacket(generico(QStringLiteral("I4.000")));
    QTRY_COMPARE(e.confirmacoesPacote, 2);
    // Set by hand so that the zero expected after the drop can only come from the disconnection.
    e.pesoConfirmar = QStringLiteral("4.000");
    l.BalancaDesconectada();
    QVERIFY(!e.confirmaHabilitado);
    QCOMPARE(e.pesoConfirmar, QStringLiteral("0.000"));
    QCOMPARE(e.Peso_Gravar, Peso());
    // A weight typed by hand stays, and may be confirmed.
    l.BalancaConectada();
    e.manual = true;
    e.pesoConfirmar = QStringLiteral("7.000");
    l.BalancaDesconectada();
    QVERIFY(e.confirmaHabilitado);
    QCOMPARE(e.pesoConfirmar, QStringLiteral("7.000"));
}

void TstLeituraBalanca::silencioEhConexaoPerdida()
{
    EstacaoTeste e;
    e.Pesando = true;
    e.Nova_Pesagem = true;
    TLeituraBalanca l(e);
    TParametrizacaoPeriferico p = parametrosGenericos();
    l.setParametros(p);
    ConfiguraObjBalanca(l.objBalanca, p);
    // Set before the first packet and short enough for a test: 150 ms without a packet must be
    // treated like a dropped connection.
    l.setTempoSilencio(150);
    QSignalSpy perdas(&l, &TLeituraBalanca::perdida);
    l.ComDataPacketBalancaPacket(generico(QStringLiteral("E12.000")));
    QTRY_COMPARE(e.bruto, QStringLiteral("12.000"));
    // Checked while the scale is still speaking, so that the disabled button further down is known
    // to come from the silence.
    QVERIFY(e.confirmaHabilitado);
    QCOMPARE(e.pesoConfirmar, QStringLiteral("12.000"));
    // Nothing more arrives: the scale is lost, nothing stale stays confirmable.
    QTRY_COMPARE(e.conexoes, (QList<bool>{true, false}));
    // The signal is counted because one silence must be reported once, not again each time the
    // period passes.
    QCOMPARE(perdas.count(), 1);
    QVERIFY(!e.confirmaHabilitado);
    QCOMPARE(e.pesoConfirmar, QStringLiteral("0.000"));
    QCOMPARE(e.bruto, QStringLiteral("0.000"));
    // It speaks again: connected, and weighing.
    l.ComDataPacketBalancaPacket(generico(QStringLiteral("I12.000")));
    QTRY_COMPARE(e.conexoes, (QList<bool>{true, false, true}));
    QCOMPARE(e.bruto, QStringLiteral("12.000"));

    // A scale that answers requests only is silent between weighings: that is no loss.
    TLeituraBalanca pedido(e);
    // The second reader uses the request protocol on the same station. Its silence limit is 50 ms
    // and the test waits 200, four times as long, without a loss being reported.
    p.protocoloBalancaPrix = 1;
    pedido.setParametros(p);
    pedido.setTempoSilencio(50);
    pedido.BalancaConectada();
    QSignalSpy perdasPedido(&pedido, &TLeituraBalanca::perdida);
    QTest::qWait(200);
    QVERIFY(pedido.conectada());
    QCOMPARE(perdasPedido.count(), 0);
}

void TstLeituraBalanca::tempoSilencioConfiguravel()
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("desossa.ini"));
    // The settings path comes from an environment variable shared by the whole process, so the old
    // value is kept to be put back at the end.
    const QByteArray anterior = qgetenv("DESOSSA_SETTINGS");
    qputenv("DESOSSA_SETTINGS", arquivo.toLocal8Bit());
    EstacaoTeste e;
    {
        TLeituraBalanca l(e);
        // The file does not exist yet, so this is the built-in default: 3000 ms.
        QCOMPARE(l.tempoSilencio(), 3000);
    }
    {
        // The block ends the settings object's life, which writes the value to disk before the
        // next reader looks for it.
        QSettings ini(arquivo, QSettings::IniFormat);
        ini.setValue(QStringLiteral("balanca/tempo_silencio_ms"), 1234);
    }
    // A new reader is needed to see the new value: the one above was built before the file
    // existed.
    TLeituraBalanca l(e);
    QCOMPARE(l.tempoSilencio(), 1234);
    qputenv("DESOSSA_SETTINGS", anterior);
}

QTEST_MAIN(TstLeituraBalanca)
#include "tst_leiturabalanca.moc"
