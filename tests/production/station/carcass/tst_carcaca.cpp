// The entry of carcass, quarter, box and hook-trolley labels at the weighing station, against a
// real plant database and a real station offscreen: where each kind of label goes, the form of
// a traceability label, a carcass piece weighed once whether its side came as a letter or a
// digit, two stations weighing the same quarter at once, and hook trolleys whose boxes are all
// confirmed or none.
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"
#include "support/estacaoteste.h"

#include "production/station/confirmation/confirmacaopesagem.h"
#include "production/station/carcass/etiquetacarcaca.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "session/consulta.h"
#include "session/datamodule.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <thread>

namespace {

using Cenario = CenarioEstacao;
using D = DestinoEtiqueta;
namespace F = FormaEntradaEtiqueta;

// The text has to parse as a weight, because the result is dereferenced at once; callers pass
// decimals with a point and three places, such as "52.400".
Peso kg(const QString &texto)
{
    return *Peso::deTexto(texto);
}

// Expected both when a used label is read again and when a registration loses to another station,
// so both refusals have to word it identically.
const QString JaLida = QStringLiteral("A Etiqueta já foi lida!");

} // namespace

// Both enums travel through addColumn and QFETCH, which need them known to the meta-type system;
// the macro has to stand at global scope, outside the anonymous namespace.
Q_DECLARE_METATYPE(DestinoEtiqueta)
Q_DECLARE_METATYPE(FormatoRastreabilidade)

class TstCarcaca : public QObject, private EstacaoTeste {
    Q_OBJECT

private slots:
    // Qt Test calls these four by name: the first and last once for the run, init and cleanup
    // around each data row, so every row starts from the stock that init restores.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // Qt Test pairs a slot with its table by the _data suffix. Renaming one without the other
    // would leave the test with no rows to fetch.
    void destino_data();
    void destino();
    void ladoEPeca_data();
    void ladoEPeca();
    void formato_data();
    void formato();
    void sifEQuebraFrio();

    void pecaLidaDuasVezes_data();
    void pecaLidaDuasVezes();
    void duasEstacoesMesmoQuarto();
    void pecasLidasUmaAUma();
    void gancheiraInteira();
    void gancheiraRecusada_data();
    void gancheiraRecusada();
    void gancheiraDesmontadaOuForaDoLeitor();
    void caixaDigitadaLidaUmaVez();
    void caixaNoQuarteioAutomatico_data();
    void caixaNoQuarteioAutomatico();

private:
    Cenario abre(const QString &forma, int ordem);
    // The filter is pasted as it stands after "where", so it has to be a complete SQL condition.
    int pesagens(const QString &filtro) const;
};

void TstCarcaca::initTestCase()
{
    preparaEstacao(QStringLiteral(PLANTA_CARCACA_SQL));
    // A failed check inside preparaEstacao only returns from that helper. Without this test the
    // set-up would go on against a database or station that is not ready.
    if (QTest::currentTestFailed())
        return;
    m_banco->executa(QStringLiteral("insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario) "
                                    "values (151, '%1')")
                         .arg(BancoTeste::operador()));
    ligaPortas();
}

void TstCarcaca::init()
{
    // The order matters. Weighings go first and the fixed lots return to stock; lots created by
    // quartering are then found through their quarteio rows, so those rows can only be deleted
    // afterwards. A null id_registro_abate marks quarters made from boxes. Record 1000000001503
    // gets its piece flags cleared, but its quartering rows are kept.
    m_banco->executa(QStringLiteral(
        "delete from varno_pec.pesagem_desossa where id_ordem_producao in (1501, 1502);"
        "update varno_pcp.lote_entrada set cancelado = 0 where id_lote_entrada between 1501 and 1549;"
        "delete from varno_pcp.lote_entrada where id_lote_entrada in"
        "  (select id_lote_entrada from varno_pcp.quarteio"
        "    where id_registro_abate is null or id_registro_abate between 1000000001501 and 1000000001502);"
        "delete from varno_pcp.quarteio"
        " where id_registro_abate is null or id_registro_abate between 1000000001501 and 1000000001502;"
        "delete from varno_pcp.conta_corrente_lote_entrada;"
        "update varno_pcp.parametros set tipo_mov_quarteio_entrada = 701 where codigo_empresa = 1;"
        "update varno_pec.registro_abate set a1 = 0, a2 = 0, a3 = 0, b1 = 0, b2 = 0, b3 = 0"
        " where id_registro_abate between 1000000001501 and 1000000001503;"));
    // Errors gathered before this row must not count against it, as cleanup fails on whatever the
    // list holds.
    m_erros.clear();
}

// Runs after the test's local objects are gone, so a station pointer still set here means that a
// form outlived its scenario and would leak into the next row.
void TstCarcaca::cleanup()
{
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
    QVERIFY(!F_PesagemDesossaDetalhe);
}

void TstCarcaca::cleanupTestCase()
{
    encerraEstacao();
}

Cenario TstCarcaca::abre(const QString &forma, int ordem)
{
    // Written before the station opens, so that the form starts with this default. The value stays
    // in the database afterwards and init does not restore it, so each test that opens a station
    // has to set its own.
    m_banco->executa(QStringLiteral("update varno_pcp.linha_producao set forma_entrada_padrao = '%1'"
                                    " where id_linha_producao = 151")
                         .arg(forma));
    Cenario c = preparaCenario(QStringLiteral("LINHA CARCACA"), ordem);
    c.estacao->show();
    return c;
}

int TstCarcaca::pesagens(const QString &filtro) const
{
    return m_banco->valor(QStringLiteral("select count(*) from varno_pec.pesagem_desossa where ") + filtro).toInt();
}

// ---- rules ----

void TstCarcaca::destino_data()
{
    QTest::addColumn<QString>("etiqueta");
    QTest::addColumn<int>("forma");
    QTest::addColumn<int>("versao");
    QTest::addColumn<bool>("reprocesso");
    QTest::addColumn<DestinoEtiqueta>("destino");
    // A traceability label has 16 characters: R, the 13 digits of the slaughter record, the side
    // and the piece type. Here they are record 1000000001501, side 1 and type 1; the variants
    // below change the side and the type.
    const QString r = QStringLiteral("R100000000150111");
    const QString rA = QStringLiteral("R1000000001501A1");
    const QString rB = QStringLiteral("R1000000001501B3");
    const QString r0 = QStringLiteral("R100000000150101");
    const QString caixa = QStringLiteral("150000001511");
    // Labels that do not depend on the stock control.
    for (const int versao : {1, 2}) {
        // The version ends each row name, which keeps the names of the two passes distinct.
        const QByteArray v = QByteArray::number(versao);
        // The label is two spaces, not an empty string, so blanks alone must also lead nowhere.
        QTest::newRow("empty " + v) << "  " << F::LeitorBalanca << versao << false << D::Nenhum;
        QTest::newRow("pallet " + v) << "P000042" << F::Leitor << versao << false << D::Pallet;
        QTest::newRow("hook trolley, Leitor " + v) << "G1501" << F::Leitor << versao << false << D::Gancheira;
        // Leitor is the one form that takes a hook trolley. The other three get a destination of
        // their own, so that the station can explain the refusal instead of treating the label as
        // a box.
        for (const int forma : {F::Balanca, F::Manual, F::LeitorBalanca})
            QTest::newRow("hook trolley, form " + QByteArray::number(forma) + " " + v)
                << "G1501" << forma << versao << false << D::GancheiraFormaInvalida;
        QTest::newRow("grouped lot, Leitor e Balança " + v)
            << "OP00000150100001501" << F::LeitorBalanca << versao << false << D::LoteAgrupado;
        QTest::newRow("receiving lot RP, Leitor " + v)
            << "RP00000150100001501" << F::Leitor << versao << false << D::LoteAgrupadoFormaInvalida;
    }
    // Stock control 1: a traceability label with a side (digit or letter) is a carcass piece.
    QTest::newRow("v1 traceability digit") << r << F::LeitorBalanca << 1 << false << D::Rastreabilidade;
    QTest::newRow("v1 traceability letter A") << rA << F::LeitorBalanca << 1 << false << D::Rastreabilidade;
    // The form of entry plays no part under stock control 1: with Balança the side letter still
    // decides.
    QTest::newRow("v1 traceability letter B, Balança") << rB << F::Balanca << 1 << false << D::Rastreabilidade;
    // A label that starts with R but has no valid side falls back to a box instead of being
    // refused; the next two rows do the same with side X and with a text too short to have a side.
    QTest::newRow("v1 traceability without side") << r0 << F::LeitorBalanca << 1 << false << D::Caixa;
    QTest::newRow("v1 traceability, side X") << "R1000000001501X1" << F::LeitorBalanca << 1 << false << D::Caixa;
    QTest::newRow("v1 traceability, short") << "R10000000015" << F::LeitorBalanca << 1 << false << D::Caixa;
    QTest::newRow("v1 box") << caixa << F::Leitor << 1 << false << D::Caixa;
    QTest::newRow("v1 reprocessing does not matter") << r << F::LeitorBalanca << 1 << true << D::Rastreabilidade;
    // Stock control 2: by form of entry and operation.
    QTest::newRow("v2 Leitor") << r << F::Leitor << 2 << false << D::Caixa;
    QTest::newRow("v2 Leitor e Balança digit") << r << F::LeitorBalanca << 2 << false << D::Rastreabilidade;
    QTest::newRow("v2 Leitor e Balança letter") << rA << F::LeitorBalanca << 2 << false << D::Rastreabilidade;
    QTest::newRow("v2 Leitor e Balança side 0") << r0 << F::LeitorBalanca << 2 << false << D::Caixa;
    QTest::newRow("v2 Leitor e Balança box") << caixa << F::LeitorBalanca << 2 << false << D::Caixa;
    // The same text goes to Caixa with Leitor e Balança in the row above. With Balança the form
    // decides alone, whatever the label looks like.
    QTest::newRow("v2 Balança box") << caixa << F::Balanca << 2 << false << D::Rastreabilidade;
    QTest::newRow("v2 Manual") << r << F::Manual << 2 << false << D::Rastreabilidade;
    // Reprocessing outranks the form under stock control 2: this label and form gave
    // Rastreabilidade above, and so does a Balança reading without reprocessing.
    QTest::newRow("v2 reprocessing") << r << F::LeitorBalanca << 2 << true << D::Caixa;
    QTest::newRow("v2 reprocessing, Balança") << r << F::Balanca << 2 << true << D::Caixa;
}

void TstCarcaca::destino()
{
    QFETCH(QString, etiqueta);
    QFETCH(int, forma);
    QFETCH(int, versao);
    QFETCH(bool, reprocesso);
    QFETCH(DestinoEtiqueta, destino);
    // The decision depends on the label and these three values alone, so no station or database is
    // touched.
    QCOMPARE(DestinoDaEtiqueta(etiqueta, ContextoDespacho{forma, versao, reprocesso}), destino);
}

void TstCarcaca::ladoEPeca_data()
{
    // The column numerica is the label as it is stored, with the side as a digit, and campo is the
    // piece flag it stands for, side letter plus piece type. An empty campo means that the label
    // names no piece.
    QTest::addColumn<QString>("etiqueta");
    QTest::addColumn<QString>("numerica");
    QTest::addColumn<QString>("campo");
    QTest::newRow("digit 1") << "R100000000150111" << "R100000000150111" << "A1";
    QTest::newRow("letter A") << "R1000000001501A1" << "R100000000150111" << "A1";
    QTest::newRow("digit 2, type 3") << "R100000000150123" << "R100000000150123" << "B3";
    // Blanks and line ends around the label go before the positions are counted; otherwise the
    // leading space would shift the side by one. B then becomes 2, which gives side 2, type 2 and
    // flag B2.
    QTest::newRow("letter B, trimmed") << " R1000000001501B2\r\n" << "R100000000150122" << "B2";
    QTest::newRow("side 0") << "R100000000150101" << "R100000000150101" << "";
    // The side is rewritten whatever the piece type is, but only types 1 to 3 have a flag, so A4
    // yields 14 and an empty field.
    QTest::newRow("piece type 4") << "R1000000001501A4" << "R100000000150114" << "";
    QTest::newRow("lower-case letter is no side") << "R1000000001501a1" << "R1000000001501a1" << "";
    // With 15 characters the side is there and is rewritten, but the piece type is missing, so
    // there is no flag.
    QTest::newRow("short") << "R1000000001501A" << "R10000000015011" << "";
    // Only the character at index 14 is rewritten. The letters at indexes 1 and 13 stay, although
    // they are also an A.
    QTest::newRow("letters elsewhere stay") << "RA00000000150AA1" << "RA00000000150A11" << "A1";
    // A hostile text stays what it is: it never names a flag.
    QTest::newRow("hostile") << "R1' or 'a1'='a1" << "R1' or 'a1'='a1" << "";
}

void TstCarcaca::ladoEPeca()
{
    QFETCH(QString, etiqueta);
    QFETCH(QString, numerica);
    QFETCH(QString, campo);
    QCOMPARE(EtiquetaComLadoNumerico(etiqueta), numerica);
    QCOMPARE(CampoPecaLida(etiqueta), campo);
    // Rewriting the side must not change the flag. A piece read once as a letter and once as a
    // digit would otherwise mark two different flags and could be weighed twice.
    QCOMPARE(CampoPecaLida(EtiquetaComLadoNumerico(etiqueta)), campo);
}

void TstCarcaca::formato_data()
{
    QTest::addColumn<QString>("etiqueta");
    QTest::addColumn<FormatoRastreabilidade>("formato");
    QTest::newRow("valid") << "R100000000150111" << FormatoRastreabilidade::Valido;
    QTest::newRow("side 2, type 3") << "R100000000150123" << FormatoRastreabilidade::Valido;
    QTest::newRow("15 characters") << "R10000000015011" << FormatoRastreabilidade::Tamanho;
    QTest::newRow("17 characters") << "R1000000001501111" << FormatoRastreabilidade::Tamanho;
    // A wrong first letter is reported as a size error too, although the length is right.
    QTest::newRow("not R") << "X100000000150111" << FormatoRastreabilidade::Tamanho;
    QTest::newRow("piece type 0") << "R100000000150110" << FormatoRastreabilidade::Origem;
    // Both the piece type and the side are wrong here. Origem is expected, which fixes the order
    // of the checks: type before side.
    QTest::newRow("piece type 4, side 3") << "R100000000150134" << FormatoRastreabilidade::Origem;
    QTest::newRow("side 0") << "R100000000150101" << FormatoRastreabilidade::Banda;
    QTest::newRow("side 3") << "R100000000150131" << FormatoRastreabilidade::Banda;
    // The check knows digits only, so a label has to pass through EtiquetaComLadoNumerico first.
    // Unconverted, the A counts as an invalid side.
    QTest::newRow("side letter not rewritten") << "R1000000001501A1" << FormatoRastreabilidade::Banda;
}

void TstCarcaca::formato()
{
    QFETCH(QString, etiqueta);
    QFETCH(FormatoRastreabilidade, formato);
    QCOMPARE(VerificaFormatoRastreabilidade(etiqueta), formato);
}

void TstCarcaca::sifEQuebraFrio()
{
    // Trailing blanks do not make two SIF numbers differ, and the next two lines show that an
    // empty text on either side means nothing to compare.
    QVERIFY(!TextoSifDivergente(QStringLiteral("1234"), QStringLiteral("1234 "), 7, 8));
    QVERIFY(!TextoSifDivergente(QString(), QStringLiteral("1234"), 7, 8));
    QVERIFY(!TextoSifDivergente(QStringLiteral("9999"), QString(), 7, 8));
    // The last two arguments are the lot and then the order; swapping them would still compile but
    // would print 1501 as the lot.
    QCOMPARE(*TextoSifDivergente(QStringLiteral("9999"), QStringLiteral("1234"), 1502, 1501),
             QStringLiteral("Não é permitido gravar o SIF 9999!\nO lote de Matéria-Prima 1502, da Ordem de Produção 1501 "
                            "pertence ao SIF 1234!"));
    // This is the one combination that demands Leitor e Balança. Each of the four lines below
    // changes a single argument, which shows that all four conditions are needed together.
    QVERIFY(QuarteioExigeLeitorBalanca(true, F::Leitor, true, 1));
    QVERIFY(!QuarteioExigeLeitorBalanca(false, F::Leitor, true, 1));
    QVERIFY(!QuarteioExigeLeitorBalanca(true, F::LeitorBalanca, true, 1));
    QVERIFY(!QuarteioExigeLeitorBalanca(true, F::Leitor, false, 1));
    QVERIFY(!QuarteioExigeLeitorBalanca(true, F::Leitor, true, 2));
}

// ---- a carcass piece weighed once ----

void TstCarcaca::pecaLidaDuasVezes_data()
{
    QTest::addColumn<QString>("primeira");
    QTest::addColumn<QString>("segunda");
    QTest::addColumn<QString>("gravada");
    QTest::addColumn<QString>("flag");
    // Each row gives the two readings, the digit form that must be stored and the flag column. In
    // the second row R1000000001502B1 turns B into 2, is stored as R100000000150221 and sets b1.
    QTest::newRow("digit, then letter") << "R100000000150111" << "R1000000001501A1" << "R100000000150111" << "a1";
    QTest::newRow("letter, then digit") << "R1000000001502B1" << "R100000000150221" << "R100000000150221" << "b1";
    QTest::newRow("letter twice") << "R1000000001501A3" << "R1000000001501A3" << "R100000000150113" << "a3";
}

void TstCarcaca::pecaLidaDuasVezes()
{
    QFETCH(QString, primeira);
    QFETCH(QString, segunda);
    QFETCH(QString, gravada);
    QFETCH(QString, flag);
    // The 13 digits after the R, such as 1000000001501, are the key of the slaughter record.
    const QString registro = gravada.mid(1, 13);
    {
        // The block destroys the first station and its message recorder before the second reading,
        // so the refusal further down has to come from the database and not from what a form
        // remembers.
        ApresentadorGravador apresentador;
        const Cenario c = abre(QStringLiteral("A"), 1501);
        TF_PesagemDesossaDetalhe &e = *c.estacao;
        e.DataPacketLeitorPacket(nullptr, primeira);
        QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'\n')));
        QVERIFY(!e.v_erro);
        // The piece is held as digits and the weighing opened for the scale.
        QCOMPARE(e.Edit6->text(), gravada);
        // Taken from the stored label: R100000000150221 gives record 1000000001502, side 2 and
        // piece type 1.
        QCOMPARE(e.id_registro_abate, registro.toLongLong());
        QCOMPARE(e.banda, gravada.mid(14, 1).toInt());
        QCOMPARE(e.tipo_peca, gravada.mid(15, 1).toInt());
        QVERIFY(e.Pesando);
        QVERIFY(e.LeuEtiquetaRastreabilidade);
        // What the scale's decoding leaves for a stable weight.
        e.Peso_Gravar = kg(QStringLiteral("52.400"));
        e.Nova_Pesagem = true;
        // click() does nothing on a disabled button, so the test would go on without registering
        // anything.
        e.B_Confirma->setEnabled(true);
        e.B_Confirma->click();
        QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'\n')));
    }
    QCOMPARE(pesagens(QStringLiteral("etiqueta_rastreabilidade = '%1'").arg(gravada)), 1);
    QCOMPARE(m_banco->valor(QStringLiteral("select %1 from varno_pec.registro_abate where id_registro_abate = %2")
                                .arg(flag, registro))
                 .toInt(),
             1);
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("A"), 1501);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.DataPacketLeitorPacket(nullptr, segunda);
    // The refusal comes on reading, before a weight is asked for, which is why Pesando stays false
    // below.
    QCOMPARE(apresentador.textos(), QStringList{JaLida});
    QCOMPARE(apresentador.registros.first().mensagem.tamanhoFonte, 23);
    QVERIFY(e.v_erro);
    QVERIFY(!e.Pesando);
    // Counted by record and not by label, so a second row saved under the letter form would be
    // noticed too.
    QCOMPARE(pesagens(QStringLiteral("id_registro_abate = %1").arg(registro)), 1);
}

// Two stations read the same quarter in stock; the other one registers it first, in a
// transaction it holds until this station's registration waits for it.
void TstCarcaca::duasEstacoesMesmoQuarto()
{
    const QString etiqueta = QStringLiteral("R100000000150321");
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("A"), 1501);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // Read before the other thread starts, while the quarter is still free. This station therefore
    // passes the check on reading, and only the registration can refuse it.
    e.DataPacketLeitorPacket(nullptr, etiqueta);
    QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'\n')));
    QVERIFY(e.Pesando);

    // These flags are shared by two threads. The other thread makes no Qt Test checks itself; it
    // leaves its outcome here for the main thread to verify after the join.
    std::atomic<bool> registrou{false};
    std::atomic<bool> esperou{false};
    std::atomic<bool> falhou{false};
    std::thread outra([&] {
        {
            // A Qt database connection may be used only in the thread that created it, so this
            // thread opens its own under its own name.
            QSqlDatabase db = m_banco->conectaOperador(QStringLiteral("outra-estacao"));
            db.transaction();
            PecaPesagem p;
            p.idOrdemProducao = 1501;
            p.sequencialProduto = 1501;
            p.peso = kg(QStringLiteral("48.700"));
            p.formaEntrada = QStringLiteral("A");
            p.idLoteEntrada = 1504;
            p.idRegistroAbate = qint64(1000000001503);
            p.etiquetaRastreabilidade = etiqueta;
            p.banda = 2;
            p.nomeTerminal = QStringLiteral("OUTRA-ESTACAO");
            // An exception that escaped the thread function would end the whole program, so a
            // failure becomes a flag.
            try {
                RegistraPeca(db, p);
            } catch (...) {
                falhou = true;
            }
            // Set after a failure as well, so that the main thread goes on at once and reports
            // falhou instead of waiting for its timeout.
            registrou = true;
            // Commits once this station's registration waits for its lock.
            // The operator's own login, without the module's role, sees its other sessions wait.
            QSqlDatabase obs =
                m_banco->conecta(QStringLiteral("observador"), BancoTeste::operador(), BancoTeste::senhaOperador());
            // At most 3000 rounds of 10 ms, about 30 seconds. The commit follows in either case,
            // so a wait that is never seen ends as a failed check on esperou and not as a
            // deadlock.
            for (int i = 0; i < 3000 && !esperou; ++i) {
                QSqlQuery q(obs);
                // Asked on a separate connection because PostgreSQL keeps one snapshot of this
                // view for a whole transaction; inside the open one, the first answer would be
                // repeated.
                q.exec(QStringLiteral("select count(*) from pg_stat_activity where wait_event_type = 'Lock'"
                                      " and datname = current_database()"));
                esperou = q.next() && q.value(0).toInt() > 0;
                if (!esperou)
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            db.commit();
        }
        // Closed outside the inner block, once the handles and queries that use these connections
        // are gone, as Qt requires before a connection is removed.
        BancoTeste::fecha(QStringLiteral("observador"));
        BancoTeste::fecha(QStringLiteral("outra-estacao"));
    });
    // From here the other station holds its registration uncommitted, which fixes who comes first.
    QTRY_VERIFY_WITH_TIMEOUT(registrou.load(), 30000);
    e.Peso_Gravar = kg(QStringLiteral("48.700"));
    e.Nova_Pesagem = true;
    e.B_Confirma->setEnabled(true);
    // This call blocks the main thread in the database until the other station commits, so the
    // commit has to be decided in the other thread.
    e.B_Confirma->click();
    // The join guarantees that the commit is done before the flags and rows are examined.
    outra.join();
    QVERIFY(!falhou);
    // Proves that the two registrations really overlapped. Without a wait on the lock, the refusal
    // could come from a plain sequential reading and the test would show less than it claims.
    QVERIFY2(esperou, qPrintable(apresentador.textos().join(u'|')));
    // This station is refused; the unit was consumed once, by the other station.
    QCOMPARE(apresentador.textos(), QStringList{JaLida});
    QCOMPARE(pesagens(QStringLiteral("id_lote_entrada = 1504")), 1);
    QCOMPARE(pesagens(QStringLiteral("etiqueta_rastreabilidade = '%1'").arg(etiqueta)), 1);
    QCOMPARE(m_banco->valor(QStringLiteral("select nome_terminal from varno_pec.pesagem_desossa where id_lote_entrada = 1504"))
                 .toString(),
             QStringLiteral("OUTRA-ESTACAO"));
    // The lot left stock with the winning registration, and the refused one did not bring it back.
    QCOMPARE(m_banco->valor(QStringLiteral("select cancelado from varno_pcp.lote_entrada where id_lote_entrada = 1504")).toInt(),
             1);
}

// A hook trolley of two pieces whose labels are read one by one: one weighing, each piece
// registered as the piece of its own label.
void TstCarcaca::pecasLidasUmaAUma()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("A"), 1501);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.cbGancheira->setChecked(true);
    // setChecked does not emit clicked, so the handler is called by hand.
    e.cbGancheiraClick();
    e.SpinGancheira->setValue(2);
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("R1000000001501A2"));
    QVERIFY(e.leituraAcumuladaAberta());
    QVERIFY(!e.SpeedButton10->isEnabled()); // the weighing waits for the second label
    // The same label again is refused while the trolley is read.
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("R100000000150112"));
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("Etiqueta já Lida!")});
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("R100000000150212"));
    QCOMPARE(apresentador.textos().size(), 1);
    // The refused repeat did not count towards the two pieces; only the second distinct label
    // closes the reading.
    QVERIFY(!e.leituraAcumuladaAberta());
    QVERIFY(e.Pesando);
    // An odd number of grams shows the split: 30.001 over two pieces gives 15.000 to the first,
    // and the last takes the remaining 15.001, so the parts add up to the weight read.
    e.Peso_Gravar = kg(QStringLiteral("30.001"));
    e.Nova_Pesagem = true;
    e.B_Confirma->setEnabled(true);
    e.B_Confirma->click();
    QCOMPARE(apresentador.textos().size(), 1);
    QCOMPARE(m_banco->valor(QStringLiteral(
                                "select string_agg(etiqueta_rastreabilidade || ' ' || id_registro_abate || ' ' || banda"
                                "                  || ' ' || peso, ',' order by etiqueta_rastreabilidade)"
                                "  from varno_pec.pesagem_desossa where id_ordem_producao = 1501"))
                 .toString(),
             QStringLiteral("R100000000150112 1000000001501 1 15.000,R100000000150212 1000000001502 1 15.001"));
    // Both labels are of type 2 on side 1, so flag a2 must be set once on each of the two records
    // and not twice on the first.
    QCOMPARE(m_banco->valor(QStringLiteral("select string_agg(id_registro_abate || ':' || a2, ',' order by id_registro_abate)"
                                           "  from varno_pec.registro_abate"
                                           " where id_registro_abate in (1000000001501, 1000000001502)"))
                 .toString(),
             QStringLiteral("1000000001501:1,1000000001502:1"));
}

// ---- hook trolleys ----

void TstCarcaca::gancheiraInteira()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("L"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // With form "L" this single call registers the whole trolley; no weight is set and no button
    // is clicked.
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("G1501"));
    QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'\n')));
    QVERIFY(!e.v_erro);
    QVERIFY(!e.lendo_gancheira);
    // Every box registered with its own label weight, and committed.
    QCOMPARE(m_banco->valor(QStringLiteral("select string_agg(id_lote_entrada || '=' || peso, ',' order by id_lote_entrada)"
                                           "  from varno_pec.pesagem_desossa where id_ordem_producao = 1502"))
                 .toString(),
             QStringLiteral("1511=10.100,1512=10.200,1513=10.300"));
    QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno_pcp.lote_entrada"
                                           " where id_gancheira = '1501' and cancelado = 1"))
                 .toInt(),
             3);
    // A transaction left open would keep its locks and draw later work of the station into it.
    QVERIFY(!emTransacao(TDataModule_Library::banco()));
}

void TstCarcaca::gancheiraRecusada_data()
{
    QTest::addColumn<QString>("gancheira");
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("recusa");
    // In both rows the third box is the bad one, so two boxes are already confirmed when the
    // refusal comes and there is something to undo.
    QTest::newRow("third box of another SIF")
        << "G1502" << "150000001523"
        << QStringLiteral("Não é permitido gravar o SIF 9999!\nO lote de Matéria-Prima 1502, da Ordem de Produção 1501 "
                          "pertence ao SIF 1234!");
    QTest::newRow("third box without weight")
        << "G1503" << "150000001533"
        << QStringLiteral("Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!");
}

void TstCarcaca::gancheiraRecusada()
{
    QFETCH(QString, gancheira);
    QFETCH(QString, caixa);
    QFETCH(QString, recusa);
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("L"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.DataPacketLeitorPacket(nullptr, gancheira);
    // The order is part of the check: first the reason given for the box, then the cancelled
    // trolley, whose number is the label without its G.
    QCOMPARE(apresentador.textos(),
             (QStringList{recusa, QStringLiteral("Leitura da Gancheira %1 cancelada! A etiqueta %2 foi recusada e nenhuma "
                                                 "etiqueta desta gancheira foi gravada.")
                                      .arg(gancheira.mid(1), caixa)}));
    QVERIFY(e.v_erro);
    QVERIFY(!e.lendo_gancheira);
    // Nothing of the trolley stays, the two boxes confirmed before the refusal included.
    QCOMPARE(pesagens(QStringLiteral("id_ordem_producao = 1502")), 0);
    // The three boxes are still in stock, so undoing the weighings also undid the cancelling of
    // their lots.
    QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno_pcp.lote_entrada"
                                           " where id_gancheira = '%1' and cancelado = 0")
                                .arg(gancheira.mid(1)))
                 .toInt(),
             3);
    // The station goes on: a whole trolley read next is registered.
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("G1501"));
    QCOMPARE(apresentador.textos().size(), 2);
    QCOMPARE(pesagens(QStringLiteral("id_ordem_producao = 1502")), 3);
}

void TstCarcaca::gancheiraDesmontadaOuForaDoLeitor()
{
    {
        ApresentadorGravador apresentador;
        const Cenario c = abre(QStringLiteral("L"), 1502);
        c.estacao->DataPacketLeitorPacket(nullptr, QStringLiteral("G1504"));
        // Read on the same station after the first refusal, which shows that one refused trolley
        // does not stop the reader.
        c.estacao->DataPacketLeitorPacket(nullptr, QStringLiteral("G9999"));
        QCOMPARE(apresentador.textos(),
                 (QStringList{QStringLiteral("Etiqueta da Gancheira já foi desmontada em 12/06/2030 pelo usuário MARIA! "),
                              QStringLiteral("A Etiqueta de Gancheira não Encontrada no Sistema! ")}));
        QCOMPARE(apresentador.registros.first().mensagem.tamanhoFonte, 18);
    }
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("A"), 1502);
    c.estacao->DataPacketLeitorPacket(nullptr, QStringLiteral("G1501"));
    QCOMPARE(apresentador.textos(),
             QStringList{QStringLiteral("É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de "
                                        "Gancheira! ")});
    // Unlike a refused box, a trolley read in the wrong form does not raise v_erro.
    QVERIFY(!c.estacao->v_erro);
    QCOMPARE(pesagens(QStringLiteral("id_ordem_producao = 1502")), 0);
}

// A box typed in the label field and left: read, registered from its label weight, once.
void TstCarcaca::caixaDigitadaLidaUmaVez()
{
    // This test opens the station through abreEstacao and not abre, so it has to set the form of
    // entry itself, again before opening.
    m_banco->executa(QStringLiteral("update varno_pcp.linha_producao set forma_entrada_padrao = 'L'"
                                    " where id_linha_producao = 151"));
    ApresentadorGravador apresentador;
    const Cenario c = abreEstacao(QStringLiteral("LINHA CARCACA"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.CheckBox2->setChecked(true);
    e.CheckBox2Click();
    // Focus arrives through the event loop, so the test waits for it before typing.
    QTRY_VERIFY(e.Edit6->hasFocus());
    e.Edit6->setText(QStringLiteral("150000001551"));
    e.Edit6Exit();
    QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'|')));
    QCOMPARE(pesagens(QStringLiteral("id_lote_entrada = 1551")), 1);
    // A box of a hook trolley is refused on its own.
    e.Edit6->setText(QStringLiteral("150000001511"));
    // Box 1511 is free and valid, but it belongs to trolley 1501, the one gancheiraInteira
    // registers whole. Taking it alone would leave that trolley incomplete.
    e.Edit6Exit();
    QCOMPARE(apresentador.textos(),
             QStringList{QStringLiteral("Operação não permitida.\n A Etiqueta lida pertence à Gancheira 1501 !")});
    QCOMPARE(pesagens(QStringLiteral("id_lote_entrada = 1511")), 0);
}

// ---- automatic quartering of a box read ----

void TstCarcaca::caixaNoQuarteioAutomatico_data()
{
    QTest::addColumn<QString>("forma");
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<int>("tipoMovimento");
    // Holds the lot and the weight in one text, such as "1546 30.900"; the test splits it at the
    // space to get the lot number and the scale weight.
    QTest::addColumn<QString>("pesagem");
    QTest::addColumn<QString>("contaCorrente");
    QTest::newRow("box by its label weight, movement type 701")
        << "L" << "150000001545" << 701 << "1545 30.200" << "";
    QTest::newRow("box by its label weight, movement type 7001")
        << "L" << "150000001545" << 7001 << "1545 30.200" << "";
    // The stock entry carries 31.400 and type 701, not the 30.900 weighed or the 7001 of the
    // parameter, so the two weights and the two types must be kept apart.
    QTest::newRow("composite supplier's box weighed, movement type 7001")
        << "A" << "150000001546" << 7001 << "1546 30.900" << "1546 S 701 31.400 150000001546 151";
}

// A box of a product that is quartered automatically: the box read is the unit its weighing takes
// in, the quarter made for it stands in stock as a unit of its own, and the box cannot be
// weighed again.
void TstCarcaca::caixaNoQuarteioAutomatico()
{
    QFETCH(QString, forma);
    QFETCH(QString, caixa);
    QFETCH(int, tipoMovimento);
    QFETCH(QString, pesagem);
    QFETCH(QString, contaCorrente);
    const QString lote = pesagem.section(u' ', 0, 0);
    // Set before the station opens; init puts 701 back before the next row.
    m_banco->executa(QStringLiteral("update varno_pcp.parametros set tipo_mov_quarteio_entrada = %1"
                                    " where codigo_empresa = 1")
                         .arg(tipoMovimento));
    ApresentadorGravador apresentador;
    const Cenario c = abre(forma, 1501);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.DataPacketLeitorPacket(nullptr, caixa);
    // With "L" the reading has already registered the box, so only "A" needs a weight and a
    // confirmation.
    if (forma == QLatin1String("A")) {
        QVERIFY(e.Pesando);
        e.Peso_Gravar = kg(pesagem.section(u' ', 1, 1));
        e.Nova_Pesagem = true;
        e.B_Confirma->setEnabled(true);
        e.B_Confirma->click();
    }
    QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'\n')));
    // Takes in the whole order, so a second weighing made for the new quarter would lengthen the
    // text and fail.
    QCOMPARE(m_banco->valor(QStringLiteral("select string_agg(id_lote_entrada || ' ' || peso, ',')"
                                           "  from varno_pec.pesagem_desossa where id_ordem_producao = 1501"))
                 .toString(),
             pesagem);
    // In SQL a null in a || chain makes the whole text null, so a missing user fails here as
    // surely as a wrong one.
    QCOMPARE(m_banco->valor(QStringLiteral("select cancelado || ' ' || (data_cancelamento is not null) || ' '"
                                           "       || usuario_cancelamento"
                                           "  from varno_pcp.lote_entrada where id_lote_entrada = %1")
                                .arg(lote))
                 .toString(),
             QStringLiteral("1 true ") + BancoTeste::operador());
    // The new quarter is found by its null record. It must be in stock, with the parameter's
    // movement type and the weight just registered: "7001 0 QA 30.900" for the weighed box.
    QCOMPARE(m_banco->valor(QStringLiteral("select string_agg(le.tipo_movimento || ' ' || le.cancelado || ' ' || le.origem"
                                           "                  || ' ' || q.peso, ',')"
                                           "  from varno_pcp.quarteio q"
                                           "  join varno_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada"
                                           " where q.id_registro_abate is null"))
                 .toString(),
             QStringLiteral("%1 0 QA %2").arg(tipoMovimento).arg(pesagem.section(u' ', 1, 1)));
    // A composite supplier's box is booked out of stock once, by its movement type.
    QCOMPARE(m_banco->valor(QStringLiteral("select string_agg(id_lote_entrada || ' ' || entrada_saida || ' '"
                                           "                  || tipo_movimento || ' ' || peso || ' ' || numero_caixa"
                                           "                  || ' ' || id_linha_producao, ',')"
                                           "  from varno_pcp.conta_corrente_lote_entrada"))
                 .toString(),
             contaCorrente);
    // The same box on the same station must bring one message and no second weighing; the wording
    // is not compared.
    e.DataPacketLeitorPacket(nullptr, caixa);
    QCOMPARE(apresentador.textos().size(), 1);
    QCOMPARE(pesagens(QStringLiteral("id_lote_entrada = %1").arg(lote)), 1);
}

// Provides the main function with a GUI application, which the widgets need. The generated moc
// file has to be included below because the QObject class is declared in this source and not in a
// header.
QTEST_MAIN(TstCarcaca)
#include "tst_carcaca.moc"
