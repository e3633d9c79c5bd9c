// A bounded random run over the packet splitter and the decoders: random bytes, over-long
// frames, frames split at random positions and glued together. Nothing crashes, no buffer
// grows without bound, the splitter cuts the same packets however the stream is split, and no
// stable weight or confirmation appears that the frames did not carry. The run is seeded (set
// DESOSSA_ALEATORIO_SEMENTE and DESOSSA_ALEATORIO_ENTRADAS to vary and lengthen it) and prints
// its count of inputs.
#include "estacaoteste.h"

#include "devices/comdatapacket.h"
#include "devices/leiturabalanca.h"
#include "devices/tbalanca.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <cmath>

namespace {

// Without the variable, or with text that is not a number or is 0, the default given by the caller
// holds.
quint64 entradas(quint64 padrao)
{
    bool ok = false;
    const quint64 n = qEnvironmentVariable("DESOSSA_ALEATORIO_ENTRADAS").toULongLong(&ok);
    return ok && n > 0 ? n : padrao;
}

// The fixed default makes a plain run repeat the same inputs. Unlike the count of inputs, 0 is
// accepted here as a seed.
quint32 semente()
{
    bool ok = false;
    const quint32 s = qEnvironmentVariable("DESOSSA_ALEATORIO_SEMENTE").toUInt(&ok);
    return ok ? s : 20240611u;
}

// Bytes drawn mostly from the characters that matter to frames.
QByteArray bytes(QRandomGenerator &r, int maximo)
{
    // The NUL inside the literal is one of the characters to draw, so the length comes from
    // sizeof, less the terminator, and not from a search for the end of the string.
    static const char interessantes[] = "\x02\x03\r\n\0EI0123456789 .,-?";
    QByteArray b(int(r.bounded(maximo + 1)), '\0');
    // One byte in three is any value from 0 to 255; the others come from the list above.
    for (char &c : b)
        c = r.bounded(3) == 0 ? char(r.bounded(256)) : interessantes[r.bounded(int(sizeof interessantes - 1))];
    return b;
}

// A generic frame (STX, stability, 7-character field, "kg", CR LF), possibly damaged.
QByteArray quadroGenerico(QRandomGenerator &r)
{
    // The number can have eight digits, so it is padded and then cut to its last seven: 42 gives
    // "0000042" and 12345678 gives "2345678".
    QByteArray campo = QByteArray::number(r.bounded(100000000)).rightJustified(7, '0').right(7);
    QByteArray q = QByteArray("\x02") + (r.bounded(2) ? 'E' : 'I') + campo + "kg\r\n";
    // One frame in four gets up to three bytes overwritten. Bytes are replaced, not added or
    // removed, so the frame keeps its 13 bytes.
    const int danos = r.bounded(4) == 0 ? int(r.bounded(4)) : 0;
    for (int i = 0; i < danos; ++i)
        q[r.bounded(int(q.size()))] = char(r.bounded(256));
    return q;
}

// The weight field of a frame as the plant's rule reads it, independently of the decoder:
// nothing when the frame ends before the field does, or when the field, once its first "," and
// its first "." are gone, is not blanks, an optional sign, digits with at most one ".", blanks.
std::optional<double> referencia(const QString &quadro, int posicao, int tamanho, int casas)
{
    // CR and LF go first, so posicao counts the characters that are left. With posicao 3, tamanho
    // 7 and casas 3, the frame STX "E0001234kg" gives the field "0001234" and the result 1.234.
    QString semFimLinha = quadro;
    semFimLinha.remove(u'\r').remove(u'\n');
    if (tamanho <= 0)
        return std::nullopt;
    const qsizetype inicio = qMax(posicao, 1) - 1;
    if (semFimLinha.size() < inicio + tamanho)
        return std::nullopt;
    QString campo = semFimLinha.mid(inicio, tamanho);
    const qsizetype virgula = campo.indexOf(u',');
    if (virgula >= 0)
        campo.remove(virgula, 1);
    // The first point is dropped, not used: casas alone places the decimals, so "0012.34" with
    // casas 2 becomes 1234 and then 12.34. A second point would stay and count as a decimal point.
    const qsizetype ponto = campo.indexOf(u'.');
    if (ponto >= 0)
        campo.remove(ponto, 1);
    static const QRegularExpression forma(QStringLiteral("^ *([+-]?) *([0-9]*\\.?[0-9]*) *$"));
    const QRegularExpressionMatch m = forma.match(campo);
    // The pattern also matches a blank field or a lone point, so at least one digit is asked for
    // separately.
    if (!m.hasMatch() || !m.captured(2).contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return std::nullopt;
    QString numero = m.captured(2);
    if (numero.startsWith(u'.'))
        numero.prepend(u'0');
    if (numero.endsWith(u'.'))
        numero.append(u'0');
    bool ok = false;
    const double valor = QLocale::c().toDouble(m.captured(1) + numero, &ok);
    if (!ok)
        return std::nullopt;
    return valor / std::pow(10.0, casas);
}

} // namespace

// Each slot seeds its own generator with the seed plus 0, 1, 2 or 3, so its inputs do not depend
// on which other slots ran before it.
class TstAleatorio : public QObject {
    Q_OBJECT
private slots:
    void divisor();
    void divisorCortesIndiferentes();
    void decodificador();
    void rotinasDaEstacao();
};

void TstAleatorio::divisor()
{
    QRandomGenerator r(semente());
    const quint64 n = entradas(150000);
    quint64 pacotes = 0;
    // The inner loop advances i, so each pass here tries one random setup on up to 200 chunks and
    // then starts with a new splitter.
    for (quint64 i = 0; i < n;) {
        TComDataPacket p;
        static const QString strings[] = {QString(), QStringLiteral("\x02"), QStringLiteral("\r\n"),
                                          QStringLiteral("\x03"), QStringLiteral("AB")};
        p.setStringInicio(strings[r.bounded(5)]);
        p.setStringFim(strings[r.bounded(5)]);
        p.setTamanho(r.bounded(3) == 0 ? int(r.bounded(12)) : 0);
        p.setIncluiDelimitadores(r.bounded(2));
        p.setDescartaNulos(r.bounded(2));
        p.setTamanhoMaximo(16 + r.bounded(200));
        const bool nulos = p.descartaNulos();
        const qsizetype maximo = p.tamanhoMaximo();
        qsizetype maiorPacote = 0;
        // A QVERIFY that fails in here returns from the lambda only; the failure is recorded, but
        // the loop outside goes on.
        connect(&p, &TComDataPacket::pacote, this, [&](const QString &s) {
            ++pacotes;
            maiorPacote = qMax(maiorPacote, s.size());
            if (nulos)
                QVERIFY(!s.contains(QChar(0)));
        });
        for (int j = 0; j < 200 && i < n; ++j, ++i) {
            // One chunk in twenty may reach 600 bytes, well over the largest tamanhoMaximo of 215,
            // so a single call can pass the limit.
            const QByteArray pedaco = bytes(r, r.bounded(20) == 0 ? 600 : 40);
            maiorPacote = 0;
            p.recebe(pedaco);
            QVERIFY2(p.tamanhoBuffer() <= maximo + 4, qPrintable(QString::number(p.tamanhoBuffer())));
            // A packet may join what was held before with the whole new chunk, so its bound is
            // wider than that of the buffer: with a maximum of 16 and a chunk of 40 bytes it is
            // 60.
            QVERIFY(maiorPacote <= maximo + pedaco.size() + 4);
        }
    }
    qInfo("random run: %llu chunks to the splitter, %llu packets out", n, pacotes);
}

void TstAleatorio::divisorCortesIndiferentes()
{
    QRandomGenerator r(semente() + 1);
    // A tenth of the count is used, so fewer than 10 inputs asked for means no streams here.
    const quint64 n = entradas(150000) / 10;
    for (quint64 i = 0; i < n; ++i) {
        // Frames among noise free of the delimiters, cut at random places.
        QByteArray fluxo;
        for (int q = 0, quadros = int(r.bounded(6)); q < quadros; ++q) {
            QByteArray ruido = bytes(r, 6);
            // The delimiters are replaced in the noise and in the frame bodies, so they stand only
            // where the line below puts them.
            ruido.replace('\x02', 'x').replace('\n', 'y');
            fluxo += ruido + QByteArray("\x02") + bytes(r, 12).replace('\x02', 'z').replace('\n', 'w') + "\n";
        }
        // Builds a new splitter on each call, so nothing left over from one way of cutting reaches
        // the next.
        const auto corta = [&fluxo](const QList<qsizetype> &cortes) {
            TComDataPacket p;
            p.setStringInicio(QStringLiteral("\x02"));
            p.setStringFim(QStringLiteral("\n"));
            p.setIncluiDelimitadores(true);
            QStringList pacotes;
            QObject::connect(&p, &TComDataPacket::pacote, &p, [&pacotes](const QString &s) { pacotes << s; });
            qsizetype anterior = 0;
            for (qsizetype c : cortes) {
                p.recebe(QByteArrayView(fluxo).sliced(anterior, c - anterior));
                anterior = c;
            }
            p.recebe(QByteArrayView(fluxo).sliced(anterior));
            return pacotes;
        };
        QList<qsizetype> cortes;
        for (int c = 0, k = int(r.bounded(5)); c < k; ++c)
            cortes << qsizetype(r.bounded(int(fluxo.size() + 1)));
        // corta slices from the previous cut to the next, so the cuts must ascend. Equal cuts are
        // kept and feed an empty chunk: 3, 3, 7 on ten bytes gives lengths 3, 0, 4 and 3.
        std::sort(cortes.begin(), cortes.end());
        // The stream given in a single call is the reference for the one cut in pieces.
        QCOMPARE(corta(cortes), corta({}));
    }
    qInfo("random run: %llu streams cut at random places", n);
}

void TstAleatorio::decodificador()
{
    QRandomGenerator r(semente() + 2);
    const quint64 n = entradas(150000);
    quint64 estaveis = 0;
    TBalanca b;
    for (quint64 i = 0; i < n; ++i) {
        // The settings stay for 500 frames, so that checks which need several frames in a row have
        // the chance to succeed.
        if (i % 500 == 0) {
            b.PosicaoCaracterEstabilizacao = qint16(r.bounded(5));
            b.CaracterPesoEstavel = r.bounded(8) ? QStringLiteral("E") : QString();
            b.PosicaoInicioPeso = qint16(r.bounded(6));
            b.TamanhoPeso = qint16(r.bounded(12));
            b.CasasDecimaisPeso = qint16(r.bounded(5));
            b.UtilizaEstabilizacaoBalanca = qint16(r.bounded(3));
            b.QuantidadeVerificacoesPeso = qint16(r.bounded(4));
            b.UtilizaProtocoloPrt1 = r.bounded(6) == 0;
            b.reinicia();
        }
        const QByteArray dados = r.bounded(2) ? quadroGenerico(r) : bytes(r, r.bounded(30) == 0 ? 2000 : 30);
        const QString quadro = QString::fromLatin1(dados);
        b.processarString(quadro);
        // Checked in both directions: a weight the decoder reads must agree with the reference,
        // and a frame it refuses must have no weight in the reference either.
        const std::optional<double> esperado =
            referencia(quadro, b.PosicaoInicioPeso, b.TamanhoPeso, b.CasasDecimaisPeso);
        if (b.PesoLido()) {
            QVERIFY(esperado.has_value());
            // The gram of tolerance leaves room for rounding. With four decimals "0001234" is
            // 0.1234 kg, or 123.4 g, which no whole number of grams matches.
            QVERIFY2(std::fabs(*esperado * 1000.0 - double(b.Peso().gramas())) <= 1.0, qPrintable(quadro));
        } else if (esperado && std::fabs(*esperado) < 1e12) {
            QFAIL(qPrintable(QStringLiteral("readable frame refused: ") + quadro));
        }
        if (b.PesoEstavel()) {
            ++estaveis;
            QVERIFY(b.PesoLido());
            // What makes a reading stable depends on the setting: 1 asks for the stability
            // character, 0 for enough verifications. For 2, and for PRT1, only a weight that was
            // read is required.
            if (!b.UtilizaProtocoloPrt1 && b.UtilizaEstabilizacaoBalanca == 1) {
                const int pos = b.PosicaoCaracterEstabilizacao;
                // The position counts from 1 in the frame as received, and its range is tested
                // before at() uses it.
                QVERIFY(pos >= 1 && pos <= quadro.size() && QString(quadro.at(pos - 1)) == b.CaracterPesoEstavel);
            }
            if (!b.UtilizaProtocoloPrt1 && b.UtilizaEstabilizacaoBalanca == 0)
                QVERIFY(b.QuantidadeVezesPesoVerificado() >= b.QuantidadeVerificacoesPeso);
        }
    }
    qInfo("random run: %llu frames to the decoder, %llu stable readings checked", n, estaveis);
}

void TstAleatorio::rotinasDaEstacao()
{
    // Both routines with random packets: a confirmation only ever takes a weight that a
    // readable, stable frame carried.
    QRandomGenerator r(semente() + 3);
    const quint64 n = entradas(150000) / 3;
    EstacaoTeste e;
    e.Pesando = true;
    e.automatica = true;
    TLeituraBalanca l(e);
    TParametrizacaoPeriferico p;
    p.TipoRotinaBalanca = QStringLiteral("G");
    p.PosicoesInicioEstab = 2;
    p.CaracterEstab = QStringLiteral("E");
    p.PosicoesInicioPeso = 3;
    p.TamanhoString = 7;
    p.NumeroDecimais = 3;
    p.UtilizaEstabilizacaoBalanca = 1;
    l.setParametros(p);
    ConfiguraObjBalanca(l.objBalanca, p);
    TLayoutBalancaFixa layout;
    layout.Inicio_String = 2;
    layout.Fim_String = 13;
    layout.Caracter_Estab = QStringLiteral("0");
    static const QString modelos[] = {QStringLiteral("TOLEDO"), QStringLiteral("LIDER"), QStringLiteral("DIGITRON")};
    quint64 confirmacoes = 0;
    for (quint64 i = 0; i < n; ++i) {
        // A confirmation sets Nova_Pesagem to false, so it is set to true again now and then to
        // let later packets confirm.
        if (r.bounded(40) == 0)
            e.Nova_Pesagem = true;
        const int cliquesAntes = e.cliques;
        if (r.bounded(2)) {
            const QByteArray dados = r.bounded(2) ? quadroGenerico(r) : bytes(r, 40);
            const QString quadro = QString::fromLatin1(dados);
            l.LeituraGenerica(quadro);
            if (e.cliques != cliquesAntes) {
                QVERIFY(l.objBalanca.PesoLido() && l.objBalanca.PesoEstavel());
                QVERIFY(quadro.size() >= 2 && quadro.at(1) == u'E');
                QCOMPARE(e.confirmados.last(), l.objBalanca.Peso());
            }
        } else {
            layout.balanca = modelos[r.bounded(3)];
            layout.POSICOES_ESTAB = 1 + int(r.bounded(3));
            layout.POSICOES_PESO = 1 + int(r.bounded(4));
            layout.TAMANHO_STRING = int(r.bounded(8));
            layout.NumeroDecimais = int(r.bounded(4));
            l.setLayoutFixa(layout);
            // Taken before the call, because LeituraFixa works on the same station and the check
            // below needs the earlier state.
            const std::optional<Peso> par = e.nPeso1;
            l.LeituraFixa(QString::fromLatin1(bytes(r, 40)));
            if (e.cliques != cliquesAntes) {
                // Only the second of two equal stable readings, both at least 1 kg.
                QVERIFY(e.nPeso1 && e.nPeso2 && *e.nPeso1 == *e.nPeso2 && *e.nPeso1 >= Peso::deGramas(1000));
                // If no first weight was held before this packet, contador must read 0 after the
                // confirmation.
                QVERIFY(par.has_value() || e.contador == 0);
            }
        }
        confirmacoes += quint64(e.cliques - cliquesAntes);
        }
    qInfo("random run: %llu packets to the station's routines, %llu confirmations checked", n, confirmacoes);
}

QTEST_MAIN(TstAleatorio)
#include "tst_aleatorio.moc"
