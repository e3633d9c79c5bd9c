// The carcass entry where it meets the stock and the printer, against a real plant database and
// a real station offscreen: the labels of a hook trolley printed only once the trolley commits,
// a pallet taken apart by itself dismantled with the box read (or left whole when the box is
// refused), a quarter in stock read with its side as a letter or a digit, and stock-control
// version 2, where the raw material's order sets the form of entry and refuses what it does not
// take.
#include "labels/impressorasteste.h"
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"
#include "support/estacaoteste.h"
#include "support/quedasessao.h"

#include "forms/tradiogroup.h"
#include "labels/tf_pesagemquarteioimpressora.h"
#include "production/station/carcass/etiquetacarcaca.h"
#include "production/station/reading/materiaprimaop.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>

namespace {

using Cenario = CenarioEstacao;
namespace F = FormaEntradaEtiqueta;

// The result of deTexto is dereferenced without a check, so pass only text that parses as a
// weight, such as the literal 47.400 used below.
Peso kg(const QString &texto)
{
    return *Peso::deTexto(texto);
}

} // namespace

// QTest stores a data column by its metatype, so the enum must be declared here, at global scope,
// before addColumn and QFETCH can carry it through the automatica column.
Q_DECLARE_METATYPE(FormaEntradaOrdem::PesagemAutomatica)

class TstCarcacaEstoque : public QObject, private EstacaoTeste {
    Q_OBJECT

private slots:
    // QtTest finds these slots by name: initTestCase and cleanupTestCase run once, while init and
    // cleanup run around each data row. A slot ending in _data fills the table for the test of the
    // same name, so rename the two together or the test loses its rows.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void gancheiraImprimeAposCommit_data();
    void gancheiraImprimeAposCommit();
    void gancheiraImpressoraParada();
    void gancheiraSessaoTerminada_data();
    void gancheiraSessaoTerminada();
    void palletDesmontadoComACaixa_data();
    void palletDesmontadoComACaixa();
    void quartoEmEstoqueComLado_data();
    void quartoEmEstoqueComLado();

    void formaEntradaDaOrdem_data();
    void formaEntradaDaOrdem();
    void materiaPrimaEmOPAtiva_data();
    void materiaPrimaEmOPAtiva();
    void versao2FormaDaOrdem_data();
    void versao2FormaDaOrdem();
    void versao2Recusas_data();
    void versao2Recusas();
    void versao2EtiquetaInvalida_data();
    void versao2EtiquetaInvalida();

private:
    Cenario abre(const QString &forma, int ordem);
    // The domestic market (the table's item without a sales order) prints the box label of order
    // 1502 to the station's port ETQ1901, on the printer listening there, until the scope ends.
    [[nodiscard]] auto etiquetaDaGancheira(quint16 porta)
    {
        // The QSettings object is a temporary, so it is destroyed at the end of this statement and
        // writes the port to the file before a station is opened. The guard returned below does
        // not touch this entry; the next call overwrites it with its own port.
        QSettings(qEnvironmentVariable("DESOSSA_SETTINGS"), QSettings::IniFormat)
            .setValue(QStringLiteral("portas/ETQ1901"), QStringLiteral("socket://127.0.0.1:%1").arg(porta));
        // Item 1901 has a null id_ordem_venda, and destination 7003 gets label printing switched
        // on with layout 1901. Both changes are needed for the trolley's boxes to print, and both
        // are undone by the guard, since init does not reset them.
        m_banco->executa(QStringLiteral("insert into varno_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp,"
                                        " sequencial_produto, id_ordem_venda) values (1901, 1501, 1502, null);"
                                        "update varno_pec.destino_abate set imprime_etiqueta = 1, layout_etiqueta = 1901"
                                        " where id_destino_abate = 7003"));
        // The guard must be kept in a named variable, because dropping it would undo the setup at
        // once. Callers declare it before the scenario, so the station is destroyed first and the
        // rows go after it, even when a failed check returns early.
        return qScopeGuard([this] {
            m_banco->executa(QStringLiteral("delete from varno_pcp.item_tabela_pcp where id_item_tabela_pcp = 1901;"
                                            "update varno_pec.destino_abate set imprime_etiqueta = 0,"
                                            " layout_etiqueta = null where id_destino_abate = 7003"));
        });
    }
    // The filter is pasted as it stands after "where", so it must be a complete SQL condition.
    int pesagens(const QString &filtro) const;
    // Stock-control version 2 until the scope ends.
    [[nodiscard]] auto versao2()
    {
        // Call this before abre, as the tests below do, so that the station is created with
        // version 2 already in the database. The guard sets the value back to 1, which the version
        // 1 tests depend on because init leaves this table alone.
        m_banco->executa(QStringLiteral("update varno.config_varno set versao_controle_estoque = 2"));
        return qScopeGuard(
            [this] { m_banco->executa(QStringLiteral("update varno.config_varno set versao_controle_estoque = 1")); });
    }
};

void TstCarcacaEstoque::initTestCase()
{
    preparaEstacao(QStringLiteral(PLANTA_CARCACA_SQL));
    // A failed check inside preparaEstacao returns only from that helper, not from this slot.
    // Without this test the setup would go on against a station or database that is not ready.
    if (QTest::currentTestFailed())
        return;
    m_banco->executa(QStringLiteral("insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario) "
                                    "values (151, '%1')")
                         .arg(BancoTeste::operador()));
    ligaPortas();
}

void TstCarcacaEstoque::init()
{
    // State is reset before each row rather than after it, so a row that failed halfway cannot
    // spoil the next one. The pallet formula relies on integer division: lots 1901 and 1902 go to
    // pallet 1901, lots 1903 and 1904 to pallet 1902, and lot 1905 alone to pallet 1903. The
    // pallet test counts on exactly that layout. Anything a test changes outside these tables and
    // ranges needs its own guard.
    m_banco->executa(QStringLiteral(
        "delete from varno_pec.pesagem_desossa where id_ordem_producao in (1501, 1502, 1903, 1904);"
        "update varno_pcp.lote_entrada set cancelado = 0"
        " where id_lote_entrada between 1501 and 1559 or id_lote_entrada between 1901 and 1920;"
        "update varno_pcp.lote_entrada set id_pallet = 1901 + (id_lote_entrada - 1901) / 2"
        " where id_lote_entrada between 1901 and 1905;"
        "update varno_pcp.pallet set data_desmontagem = null, usuario_desmontagem = null"
        " where id_pallet between 1901 and 1903;"
        "update varno_pcp.ordem_producao set ignora_pesagem_conferencia = 0, ignora_leitura_etiqueta = 0"
        " where id_ordem_producao = 1502;"
        "update varno_pec.registro_abate set a1 = 0, a2 = 0, a3 = 0, b1 = 0, b2 = 0, b3 = 0"
        " where id_registro_abate between 1000000001501 and 1000000001503;"));
    // Emptied here so that an error collected during an earlier row is not charged to this one
    // when cleanup checks the list.
    m_erros.clear();
}

void TstCarcacaEstoque::cleanup()
{
    // An error gathered while the row ran fails it here, even if its own comparisons all passed.
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
    // The test's local scenario has been destroyed by now, so the global station pointer must be
    // null again. A station that outlived its test would show up here instead of disturbing the
    // next row.
    QVERIFY(!F_PesagemDesossaDetalhe);
}

void TstCarcacaEstoque::cleanupTestCase()
{
    encerraEstacao();
}

Cenario TstCarcacaEstoque::abre(const QString &forma, int ordem)
{
    // The default form is stored on the line before the scenario is built, because the station
    // takes its starting form from there. With "L" it opens on the reader alone, as
    // versao2FormaDaOrdem checks; with "A" a box or quarter that is read waits for the scale.
    m_banco->executa(QStringLiteral("update varno_pcp.linha_producao set forma_entrada_padrao = '%1'"
                                    " where id_linha_producao = 151")
                         .arg(forma));
    Cenario c = preparaCenario(QStringLiteral("LINHA CARCACA"), ordem);
    c.estacao->show();
    return c;
}

int TstCarcacaEstoque::pesagens(const QString &filtro) const
{
    // The count runs on the test's own connection, not on the station's, so it sees committed
    // weighings only. That is what lets the trolley tests tell a committed trolley from one that
    // was rolled back.
    return m_banco->valor(QStringLiteral("select count(*) from varno_pec.pesagem_desossa where ") + filtro).toInt();
}

// ---- labels held until the trolley commits ----

void TstCarcacaEstoque::gancheiraImprimeAposCommit_data()
{
    QTest::addColumn<QString>("gancheira");
    // The expected labels also steer the test: their number is the number of weighings expected,
    // and an empty list stands for a refused trolley, with its messages and a second reading.
    QTest::addColumn<QList<QByteArray>>("etiquetas");
    QTest::newRow("whole trolley: its labels, in order") << "G1501"
                                                          << QList<QByteArray>{"^XA^FD150000001511^FS^XZ\r\n",
                                                                               "^XA^FD150000001512^FS^XZ\r\n",
                                                                               "^XA^FD150000001513^FS^XZ\r\n"};
    QTest::newRow("third box refused: none") << "G1502" << QList<QByteArray>{};
}

void TstCarcacaEstoque::gancheiraImprimeAposCommit()
{
    QFETCH(QString, gancheira);
    QFETCH(QList<QByteArray>, etiquetas);
    CapturaImpressora impressora;
    // The listener comes first because its port has to be known before it is written to the
    // settings, and the settings must be in place before the station opens.
    const auto restaura = etiquetaDaGancheira(impressora.porta());
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("L"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QVERIFY(F_PesagemQuarteioImpressora);
    // The text typed here must match the portas/ETQ1901 entry written by etiquetaDaGancheira,
    // since that entry leads to the test's socket.
    F_PesagemQuarteioImpressora->ComboBox1->setEditText(QStringLiteral("ETQ1901"));
    e.DataPacketLeitorPacket(nullptr, gancheira);
    // A refused trolley shows two messages and a complete one shows none.
    QCOMPARE(apresentador.textos().size(), etiquetas.isEmpty() ? 2 : 0);
    // All or nothing: G1501 leaves three weighings, and G1502 leaves none although just its third
    // box is refused.
    QCOMPARE(pesagens(QStringLiteral("id_ordem_producao = 1502")), etiquetas.size());
    // Labels arrive through a socket, so the test waits for them, up to 20 seconds. With an empty
    // list this holds at once and proves little, which is why the refused case goes on to read a
    // second trolley.
    QTRY_COMPARE_WITH_TIMEOUT(impressora.recebidos.size(), etiquetas.size(), 20000);
    QCOMPARE(impressora.recebidos, etiquetas);
    if (etiquetas.isEmpty()) {
        // Nothing arrives later either: a whole trolley read next prints its own three only.
        e.DataPacketLeitorPacket(nullptr, QStringLiteral("G1501"));
        // Still the two messages of the refused trolley: the second reading adds none.
        QCOMPARE(apresentador.textos().size(), 2);
        QTRY_COMPARE_WITH_TIMEOUT(impressora.recebidos.size(), 3, 20000);
        // If labels held for G1502 had been kept, they would come out ahead of these. Finding 1511
        // first, in a total of three, shows they were dropped.
        QCOMPARE(impressora.recebidos.first(), QByteArray("^XA^FD150000001511^FS^XZ\r\n"));
    }
}

// A printer stopped when the trolley commits: the trolley stands, and the operator is told so
// once and offered its labels again, never to read it again.
void TstCarcacaEstoque::gancheiraImpressoraParada()
{
    quint16 porta = 0;
    {
        // The listener lives just long enough to be given a port number. Once the block closes it,
        // nothing listens on that port and the station's print attempt fails.
        CapturaImpressora parada;
        porta = parada.porta();
    }
    const auto restaura = etiquetaDaGancheira(porta);
    ApresentadorGravador apresentador;
    // The recorder answers No to the offer to print again, so the exchange ends after one question
    // and the count of one record below holds.
    apresentador.padrao = ResultadoModal::No;
    const Cenario c = abre(QStringLiteral("L"), 1502);
    F_PesagemQuarteioImpressora->ComboBox1->setEditText(QStringLiteral("ETQ1901"));
    c.estacao->DataPacketLeitorPacket(nullptr, QStringLiteral("G1501"));
    // The three weighings stay even though printing failed, because the labels are sent after the
    // commit.
    QCOMPARE(pesagens(QStringLiteral("id_ordem_producao = 1502")), 3);
    QCOMPARE(apresentador.registros.size(), 1);
    QCOMPARE(apresentador.registros.first().objeto, QStringLiteral("Confirmacao"));
    QVERIFY(apresentador.registros.first().mensagem.texto.startsWith(
        QStringLiteral("Pesagens registradas.\nA etiqueta NÃO foi impressa")));
}

// The session ends under a hook trolley: at its commit nothing of it stands and the operator reads
// to read it again (not that a box was refused); after its commit it stands, said so, with its
// labels.
void TstCarcacaEstoque::gancheiraSessaoTerminada_data()
{
    QTest::addColumn<QString>("trava");
    // A condition on the session's wait state, in the terms of pg_stat_activity. It tells the
    // watch when the station's session has reached the point where it is to be ended: blocked on a
    // lock for the first row, inside pg_sleep for the second.
    QTest::addColumn<QString>("espera");
    QTest::addColumn<bool>("registrada");
    // The commit waits on a table locked by the watch.
    QTest::newRow("at the trolley's commit") << "lock table varno_pec.teste_commit in access exclusive mode"
                                             << "wait_event_type = 'Lock'" << false;
    // The grid's refresh once the trolley stands (outside any transaction) lingers on a row
    // policy; the same refresh inside the trolley's transaction does not.
    QTest::newRow("after the trolley's commit") << "null" << "wait_event = 'PgSleep'" << true;
}

void TstCarcacaEstoque::gancheiraSessaoTerminada()
{
    QFETCH(QString, trava);
    QFETCH(QString, espera);
    QFETCH(bool, registrada);
    CapturaImpressora impressora;
    const auto restaura = etiquetaDaGancheira(impressora.porta());
    // The constraint trigger is deferred, so its insert into teste_commit runs at the commit and
    // not with each weighing. With that table locked, the station therefore blocks exactly at the
    // commit. The grant is needed because the trigger function runs with the rights of the
    // station's own user. The table is created only if absent, since the guard leaves it behind
    // for the next row.
    m_banco->executa(QStringLiteral(
        "create table if not exists varno_pec.teste_commit (id integer);"
        "grant insert on varno_pec.teste_commit to varno_user;"
        "create or replace function varno_pec.teste_commit() returns trigger language plpgsql as $$"
        " begin insert into varno_pec.teste_commit values (1); return null; end $$;"
        "create constraint trigger teste_commit after insert on varno_pec.pesagem_desossa"
        " deferrable initially deferred for each row execute function varno_pec.teste_commit()"));
    // The policy is created further down, after the station has opened, so the guard drops it with
    // "if exists" and still works when the test stops before that point. Left in place, the
    // trigger or the policy would affect the tests that follow.
    const auto semGatilho = qScopeGuard([this] {
        m_banco->executa(QStringLiteral("drop trigger teste_commit on varno_pec.pesagem_desossa;"
                                        "drop policy if exists teste_lento on varno_pec.qualidade_carcaca;"
                                        "alter table varno_pec.qualidade_carcaca disable row level security;"));
    });
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("L"), 1502);
    F_PesagemQuarteioImpressora->ComboBox1->setEditText(QStringLiteral("ETQ1901"));
    // The server process of the station's own connection. The watch needs it to end the right
    // session, and the policy below needs it to slow that session and no other.
    const int pid = Consulta::valorUnico(m_modulo->Database1, QStringLiteral("select pg_backend_pid()")).toInt();
    // The policy sleeps only when three things hold: the query comes from the station's session,
    // its transaction has written nothing yet, and weighings of order 1502 are visible. Before the
    // trolley there are no weighings, and during it the inserts have already been given a
    // transaction id, so the five seconds fall on the refresh after the commit. It returns true in
    // every case, so no row is hidden.
    m_banco->executa(QStringLiteral(
        "create or replace function varno_pec.teste_lento() returns boolean language plpgsql as $$"
        " begin if pg_backend_pid() = %1 and txid_current_if_assigned() is null and exists (select 1"
        "   from varno_pec.pesagem_desossa where id_ordem_producao = 1502) then perform pg_sleep(5); end if;"
        " return true; end $$;"
        "alter table varno_pec.qualidade_carcaca enable row level security;"
        "create policy teste_lento on varno_pec.qualidade_carcaca using (varno_pec.teste_lento());")
                         .arg(pid));
    {
        // The watch must be running before the trolley is read, because the reading call blocks
        // until the session is ended.
        QuedaSessao queda(m_banco->nome(), pid, trava, espera);
        c.estacao->DataPacketLeitorPacket(nullptr, QStringLiteral("G1501"));
        // Proves the session really was ended at the chosen point. Without this, a reading that
        // went through undisturbed could pass for the case being tested.
        QVERIFY(queda.terminou());
    }
    QCOMPARE(pesagens(QStringLiteral("id_ordem_producao = 1502")), registrada ? 3 : 0);
    // One message holds both parts: the connection error, then whether trolley 1501 has to be read
    // again. Telling the operator the wrong one would lose three weighings or register them twice.
    QCOMPARE(apresentador.textos(),
             QStringList{ErroConexao::texto() + u'\n'
                         + (registrada ? QStringLiteral("A gancheira 1501 FOI registrada: não leia esta gancheira novamente.")
                                       : QStringLiteral("A gancheira 1501 NÃO foi registrada: leia a gancheira novamente."))});
    if (registrada)
        QTRY_COMPARE_WITH_TIMEOUT(impressora.recebidos.size(), 3, 20000);
    // A short extra wait gives a late label time to arrive, so the count below also catches a
    // fourth label, or any label of a trolley that was not registered.
    QTest::qWait(300);
    QCOMPARE(impressora.recebidos.size(), registrada ? 3 : 0);
}

// ---- pallets dismantled with the box read ----

void TstCarcacaEstoque::palletDesmontadoComACaixa_data()
{
    QTest::addColumn<QString>("forma");
    // The last four digits of the box label are its lot id, which the test takes with right(4). So
    // 190000001901 is lot 1901, which init places on pallet 1901 together with lot 1902.
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<int>("pallet");
    QTest::addColumn<QStringList>("mensagens");
    QTest::addColumn<int>("registradas");
    QTest::addColumn<bool>("desmontado");
    QTest::newRow("box refused after the dismantling: pallet whole")
        << "L" << "190000001901" << 1901
        << QStringList{QStringLiteral("Não é permitido gravar o SIF 9999!\nO lote de Matéria-Prima 1502, da Ordem de "
                                      "Produção 1501 pertence ao SIF 1234!")}
        << 0 << false;
    QTest::newRow("box registered: pallet dismantled") << "L" << "190000001903" << 1902 << QStringList{} << 1 << true;
    // The weighing is not registered yet, but the pallet is already dismantled: in form "A" the
    // dismantling does not wait for the weight.
    QTest::newRow("box waiting for the scale: pallet dismantled")
        << "A" << "190000001905" << 1903 << QStringList{} << 0 << true;
}

void TstCarcacaEstoque::palletDesmontadoComACaixa()
{
    QFETCH(QString, forma);
    QFETCH(QString, caixa);
    QFETCH(int, pallet);
    QFETCH(QStringList, mensagens);
    QFETCH(int, registradas);
    QFETCH(bool, desmontado);
    ApresentadorGravador apresentador;
    const Cenario c = abre(forma, 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.DataPacketLeitorPacket(nullptr, caixa);
    QCOMPARE(apresentador.textos(), mensagens);
    QCOMPARE(pesagens(QStringLiteral("id_lote_entrada = %1").arg(caixa.right(4))), registradas);
    // Never a transaction left open, not even while the weighing waits for the scale.
    QVERIFY(!emTransacao(TDataModule_Library::banco()));
    if (forma == QLatin1String("A"))
        QVERIFY(e.Pesando);
    // Three facts are joined into one string so that a single comparison covers them: dismantled
    // or not, by whom, and how many lots remain. A whole pallet 1901 gives "false::2". The
    // coalesce matters because a null user would turn the whole string null.
    const QString estado = m_banco->valor(QStringLiteral(
        "select (p.data_desmontagem is not null) || ':' || coalesce(p.usuario_desmontagem, '') || ':'"
        "       || (select count(*) from varno_pcp.lote_entrada le where le.id_pallet = p.id_pallet)"
        "  from varno_pcp.pallet p where p.id_pallet = %1").arg(pallet)).toString();
    // Dismantled: marked with its user and no lot left on it; whole: both its lots still on it.
    QCOMPARE(estado, desmontado ? QStringLiteral("true:%1:0").arg(BancoTeste::operador())
                                : QStringLiteral("false::%1").arg(pallet == 1903 ? 1 : 2));
}

// ---- a quarter in stock read with its side as a letter or a digit ----

void TstCarcacaEstoque::quartoEmEstoqueComLado_data()
{
    // Both labels name the same quarter: R, the thirteen digits of the slaughter record
    // 1000000001503, the side (A or 1), then 2. They have 16 characters each, with the side at
    // index 14.
    QTest::addColumn<QString>("etiqueta");
    QTest::newRow("side as a letter") << "R1000000001503A2";
    QTest::newRow("side as a digit") << "R100000000150312";
}

void TstCarcacaEstoque::quartoEmEstoqueComLado()
{
    QFETCH(QString, etiqueta);
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("A"), 1903);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.DataPacketLeitorPacket(nullptr, etiqueta);
    QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'\n')));
    // Whichever form was read, the station goes on with the digit form, so the letter label ends
    // up as the same text as the other.
    QCOMPARE(e.Edit6->text(), QStringLiteral("R100000000150312"));
    QVERIFY(e.Pesando);
    // The test plays the part of the scale by setting the weight and the new-weighing flag itself.
    // The button is enabled by hand because click() does nothing on a disabled button.
    e.Peso_Gravar = kg(QStringLiteral("47.400"));
    e.Nova_Pesagem = true;
    e.B_Confirma->setEnabled(true);
    e.B_Confirma->click();
    QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'\n')));
    // string_agg puts all the order's weighings into one text, so this checks the digit label, lot
    // 1910 and the absence of a second weighing together.
    QCOMPARE(m_banco->valor(QStringLiteral("select string_agg(etiqueta_rastreabilidade || ' ' || id_lote_entrada, ',')"
                                           "  from varno_pec.pesagem_desossa where id_ordem_producao = 1903"))
                 .toString(),
             QStringLiteral("R100000000150312 1910"));
    // Registering the quarter marks its lot as cancelled, which is how it leaves the stock.
    QCOMPARE(m_banco->valor(QStringLiteral("select cancelado from varno_pcp.lote_entrada where id_lote_entrada = 1910")).toInt(),
             1);
    // Read again in the other form, the quarter has left the stock.
    e.DataPacketLeitorPacket(nullptr, etiqueta.at(14) == u'A' ? QStringLiteral("R100000000150312")
                                                             : QStringLiteral("R1000000001503A2"));
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("Etiqueta não localizada no estoque!")});
    QCOMPARE(pesagens(QStringLiteral("id_ordem_producao = 1903")), 1);
}

// ---- stock-control version 2 ----

void TstCarcacaEstoque::formaEntradaDaOrdem_data()
{
    using A = FormaEntradaOrdem::PesagemAutomatica;
    QTest::addColumn<bool>("ignoraLeitura");
    QTest::addColumn<bool>("ignoraConferencia");
    QTest::addColumn<QString>("movimentacao");
    // In these rows the protocol changes nothing but automatica: the reader, the form and the
    // waiting flag are the same as in the matching row without it.
    QTest::addColumn<bool>("prix");
    QTest::addColumn<bool>("leitor");
    QTest::addColumn<int>("forma");
    QTest::addColumn<bool>("aguardando");
    QTest::addColumn<A>("automatica");
    QTest::newRow("labels read and weighed") << false << false << "L" << false << true << F::LeitorBalanca << true
                                             << A::Habilita;
    QTest::newRow("... with the request protocol") << false << false << "" << true << true << F::LeitorBalanca << true
                                                   << A::Habilita;
    QTest::newRow("check weighing skipped") << false << true << "L" << false << true << F::Leitor << false
                                            << A::MarcaEDesabilita;
    QTest::newRow("... with the request protocol") << false << true << "L" << true << true << F::Leitor << false
                                                   << A::Mantem;
    QTest::newRow("labels not read") << true << false << "L" << false << false << F::Balanca << false
                                     << A::HabilitaEMarca;
    QTest::newRow("labels not read, check skipped") << true << true << "L" << false << false << F::Balanca << false
                                                    << A::HabilitaEMarca;
    // Movement "S" wins over the skipped check weighing. The same flags with "L" give the reader
    // form, but here the reader is hidden and the form is the scale.
    QTest::newRow("moved by the scale") << false << true << "S" << false << false << F::Balanca << false
                                        << A::HabilitaEMarca;
    QTest::newRow("moved by the scale, request protocol") << false << false << "S" << true << false << F::Balanca
                                                          << false << A::Mantem;
    QTest::newRow("lower-case s is not the scale") << false << false << "s" << false << true << F::LeitorBalanca
                                                   << true << A::Habilita;
}

void TstCarcacaEstoque::formaEntradaDaOrdem()
{
    QFETCH(bool, ignoraLeitura);
    QFETCH(bool, ignoraConferencia);
    QFETCH(QString, movimentacao);
    QFETCH(bool, prix);
    QFETCH(bool, leitor);
    QFETCH(int, forma);
    QFETCH(bool, aguardando);
    QFETCH(FormaEntradaOrdem::PesagemAutomatica, automatica);
    // The two flags in braces are both bool, so swapping them would still compile. The rows where
    // just one of them is true would catch that.
    const FormaEntradaOrdem f = FormaEntradaDaOrdem({ignoraLeitura, ignoraConferencia}, movimentacao, prix);
    QCOMPARE(f.leitorVisivel, leitor);
    QCOMPARE(f.formaEntrada, forma);
    QCOMPARE(f.aguardandoPesagem, aguardando);
    QCOMPARE(f.pesagemAutomatica, automatica);
}

void TstCarcacaEstoque::materiaPrimaEmOPAtiva_data()
{
    // SQL run before the question is asked, inside a transaction that is rolled back. A row can
    // therefore change tables or parameters without undoing anything itself.
    QTest::addColumn<QString>("preparo");
    QTest::addColumn<int>("linha");
    QTest::addColumn<int>("dias"); // days before today
    QTest::addColumn<QString>("produto");
    QTest::addColumn<bool>("ativa");
    QTest::newRow("order of today") << "" << 151 << 0 << "1502" << true;
    QTest::newRow("code with blanks") << "" << 151 << 0 << " 1502 " << true;
    QTest::newRow("order of yesterday only") << "" << 151 << 0 << "1903" << false;
    // Product 1903 belongs to an order of the day before, so the same code is refused for today
    // and accepted when dias is 1.
    QTest::newRow("... asked for yesterday") << "" << 151 << 1 << "1903" << true;
    QTest::newRow("another line") << "" << 152 << 0 << "1502" << false;
    QTest::newRow("no such product") << "" << 151 << 0 << "9999" << false;
    QTest::newRow("hostile code") << "" << 151 << 0 << "1502' or '1'='1" << false;
    QTest::newRow("cancelled table") << "update varno_pcp.tabela_pcp set situacao = 'C' where id_tabela_pcp = 1501" << 151
                                     << 0 << "1502" << false;
    QTest::newRow("closed table")
        << "update varno_pcp.tabela_pcp set data_encerramento = localtimestamp(0) where id_tabela_pcp = 1501" << 151 << 0
        << "1502" << false;
    // The next rows come in contrast: a suspended period makes the order inactive when production
    // control is on, and has no effect when it is off.
    QTest::newRow("production control, active period")
        << "update varno_pcp.parametros set utiliza_controle_producao = 1 where codigo_empresa = 1" << 151 << 0 << "1502"
        << true;
    QTest::newRow("production control, suspended period")
        << "update varno_pcp.parametros set utiliza_controle_producao = 1 where codigo_empresa = 1;"
           "update varno_pcp.historico_horas_tabela_pcp set situacao = 'S' where id_tabela_pcp = 1501"
        << 151 << 0 << "1502" << false;
    QTest::newRow("suspended period without production control")
        << "update varno_pcp.historico_horas_tabela_pcp set situacao = 'S' where id_tabela_pcp = 1501" << 151 << 0
        << "1502" << true;
    QTest::newRow("production control, table not started")
        << "update varno_pcp.parametros set utiliza_controle_producao = 1 where codigo_empresa = 1;"
           "update varno_pcp.tabela_pcp set situacao = 'P' where id_tabela_pcp = 1501"
        << 151 << 0 << "1502" << false;
}

void TstCarcacaEstoque::materiaPrimaEmOPAtiva()
{
    QFETCH(QString, preparo);
    QFETCH(int, linha);
    QFETCH(int, dias);
    QFETCH(QString, produto);
    QFETCH(bool, ativa);
    QSqlDatabase banco = TDataModule_Library::banco();
    // The transaction is opened on the station's connection, so the function under test can see
    // the changes of preparo although they are never committed. The guard rolls them back even
    // when a check fails.
    QVERIFY(banco.transaction());
    const auto desfaz = qScopeGuard([&banco] { banco.rollback(); });
    // The statements are split at each semicolon and run one at a time, so a row's SQL must not
    // hold a semicolon inside a literal. An empty preparo runs nothing.
    for (const QString &sql : preparo.split(u';', Qt::SkipEmptyParts))
        Consulta(banco, sql).executa();
    // The day comes from the database's clock and not from the test machine's, so the two cannot
    // disagree around midnight. The cast makes the parameter an integer, so the subtraction yields
    // a date: dias 1 gives yesterday.
    Consulta dia(banco, QStringLiteral("select current_date - cast(:dias as integer)"));
    dia.bind(QStringLiteral(":dias"), dias).executa();
    QVERIFY(dia.proximo());
    QCOMPARE(MateriaPrimaEmOPAtiva(linha, dia.valor(0).toDate(), produto), ativa);
}

void TstCarcacaEstoque::versao2FormaDaOrdem_data()
{
    QTest::addColumn<int>("ignoraConferencia");
    QTest::addColumn<int>("forma");
    QTest::addColumn<int>("registradas");
    QTest::addColumn<QString>("aguardando");
    // The box's order skips the check weighing: registered at once from its label weight.
    QTest::newRow("check weighing skipped") << 1 << int(F::Leitor) << 1 << QString();
    // The order asks for the check weighing: the station turns to "Leitor e Balança" and waits.
    QTest::newRow("check weighing") << 0 << int(F::LeitorBalanca) << 0 << QStringLiteral("Aguardando Pesagem");
}

void TstCarcacaEstoque::versao2FormaDaOrdem()
{
    QFETCH(int, ignoraConferencia);
    QFETCH(int, forma);
    QFETCH(int, registradas);
    QFETCH(QString, aguardando);
    const auto volta = versao2();
    // Set before the station opens and not undone here, because init puts the flag of order 1502
    // back to 0 before the next row.
    m_banco->executa(QStringLiteral("update varno_pcp.ordem_producao set ignora_pesagem_conferencia = %1"
                                    " where id_ordem_producao = 1502")
                         .arg(ignoraConferencia));
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("L"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // The station still opens in the line's own form. This shows that any change of form seen
    // below comes from reading the box and not from opening the station.
    QCOMPARE(e.cxRadioGroup1->itemIndex(), int(F::Leitor));
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("150000001551"));
    QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'\n')));
    QCOMPARE(e.cxRadioGroup1->itemIndex(), forma);
    QCOMPARE(e.lblMensagem->text(), aguardando);
    QCOMPARE(pesagens(QStringLiteral("id_lote_entrada = 1551")), registradas);
    if (registradas)
        QCOMPARE(m_banco->valor(QStringLiteral("select peso from varno_pec.pesagem_desossa where id_lote_entrada = 1551"))
                     .toString(),
                 QStringLiteral("14.100"));
    else
        QVERIFY(e.Pesando);
    // Holds for both rows: no transaction stays open, whether the box was registered or is waiting
    // for its weight.
    QVERIFY(!emTransacao(TDataModule_Library::banco()));
}

// Stock-control version 2: a box refused by the orders of its product (none active, or of the
// other kind of production leftovers): nothing registered, its unit still in stock.
void TstCarcacaEstoque::versao2Recusas_data()
{
    QTest::addColumn<QString>("preparo");
    // The undo that belongs to preparo. It is needed because init resets neither the sobra flag
    // nor the lot's id_parametro_lote.
    QTest::addColumn<QString>("desfaz");
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("raw material of yesterday's order only")
        << QString() << QString() << "190000001920"
        << QStringLiteral("Este Produto não está cadastrado como Matéria-Prima em nenhuma das OP Ativas! Verifique!");
    QTest::newRow("the order asks for leftovers")
        << "update varno_pcp.ordem_producao set sobra = 1 where id_ordem_producao = 1502"
        << "update varno_pcp.ordem_producao set sobra = 0 where id_ordem_producao = 1502" << "150000001551"
        << QStringLiteral("Operação não permitida! Na OP 1501 foi indicado que a Materia-Prima 1502PALETA GANCHEIRA "
                          "precisa ser do tipo sobra de produção!");
    // The undo runs in the reverse order of the setup: the lot is unlinked first, then the row it
    // pointed to is deleted.
    QTest::newRow("a leftover for a normal order")
        << "insert into varno_pcp.parametro_lote (id_parametro_lote, numero_lote, codigo_empresa, sobra_producao)"
           " values (1901, '1901', 1, 1);"
           "update varno_pcp.lote_entrada set id_parametro_lote = 1901 where id_lote_entrada = 1551"
        << "update varno_pcp.lote_entrada set id_parametro_lote = null where id_lote_entrada = 1551;"
           "delete from varno_pcp.parametro_lote where id_parametro_lote = 1901"
        << "150000001551"
        << QStringLiteral("Operação não permitida! A etiqueta lida é de sobra de produção e na OP 1501 foi indicado que "
                          "a Materia-Prima 1502PALETA GANCHEIRA deve ser de produção normal!");
}

void TstCarcacaEstoque::versao2Recusas()
{
    QFETCH(QString, preparo);
    QFETCH(QString, desfaz);
    QFETCH(QString, caixa);
    QFETCH(QString, mensagem);
    const auto volta = versao2();
    // With the check weighing skipped, an accepted box would be registered at once. The zero
    // weighings checked below therefore mean the box was refused, and not that it is waiting for
    // the scale.
    m_banco->executa(QStringLiteral("update varno_pcp.ordem_producao set ignora_pesagem_conferencia = 1"
                                    " where id_ordem_producao = 1502"));
    if (!preparo.isEmpty())
        m_banco->executa(preparo);
    // Taken right after the setup and before the first check, so that a failed comparison cannot
    // leave the order or the lot changed for later tests.
    const auto restaura = qScopeGuard([&] {
        if (!desfaz.isEmpty())
            m_banco->executa(desfaz);
    });
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("L"), 1502);
    c.estacao->DataPacketLeitorPacket(nullptr, caixa);
    QCOMPARE(apresentador.textos(), QStringList{mensagem});
    // These refusals are shown in size 20, while the invalid label message further down uses 16.
    QCOMPARE(apresentador.registros.first().mensagem.tamanhoFonte, 20);
    QCOMPARE(pesagens(QStringLiteral("id_lote_entrada = %1").arg(caixa.right(4))), 0);
    // A cancelado of 0 means the lot is still in stock; a registered piece would have set it to 1,
    // as the quarter test shows.
    QCOMPARE(m_banco->valor(QStringLiteral("select cancelado from varno_pcp.lote_entrada where id_lote_entrada = %1")
                                .arg(caixa.right(4)))
                 .toInt(),
             0);
}

void TstCarcacaEstoque::versao2EtiquetaInvalida_data()
{
    QTest::addColumn<QString>("etiqueta");
    // One character short of, and one beyond, the 16 that a quarter's label has: R, thirteen
    // digits, side and quarter.
    QTest::newRow("15 characters") << "R10000000015031";
    QTest::newRow("17 characters") << "R1000000001503111";
}

// Stock-control version 2: a traceability label that cannot name a quarter stops there.
void TstCarcacaEstoque::versao2EtiquetaInvalida()
{
    QFETCH(QString, etiqueta);
    const auto volta = versao2();
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("A"), 1501);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.DataPacketLeitorPacket(nullptr, etiqueta);
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("Etiqueta Inválida!")});
    QCOMPARE(apresentador.registros.first().mensagem.tamanhoFonte, 16);
    // Nothing of the label goes on: no piece, no weighing waiting for the scale.
    QCOMPARE(e.id_registro_abate, 0);
    QVERIFY(!e.LeuEtiquetaRastreabilidade);
    QVERIFY(e.Edit6->text().isEmpty());
    QCOMPARE(pesagens(QStringLiteral("id_ordem_producao = 1501")), 0);
}

// Supplies main with an application object for the widgets. The .moc include after it is required
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstCarcacaEstoque)
#include "tst_carcacaestoque.moc"
