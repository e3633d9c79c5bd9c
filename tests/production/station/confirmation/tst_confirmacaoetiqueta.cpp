// What a confirmation tells the truth about, offscreen against a real plant database and a
// network printer on 127.0.0.1: the line's label printed whenever its line asks for it; a label
// whose layout fails undoing the registration, a printer that fails keeping it and offering the
// same label again; the session ended at each step of a confirmation, told as registered or not
// as the new session reads it; server errors in the operator's words with the technical text in
// the box's details.
#include "labels/impressorasteste.h"
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"
#include "support/estacaoteste.h"
#include "support/quedasessao.h"

#include "forms/tnumedit.h"
#include "labels/tf_pesagemquarteioimpressora.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/transacao.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QScopeGuard>
#include <QTest>

#include <optional>

namespace {

using Cenario = CenarioEstacao;

// What layout 8191 must send: its three fields joined by ordem, '^XA^FD', the value of column
// TEXTO ('DESTINO') and '^FS^XZ'. The closing CR LF is in none of the fields, so it belongs to how
// a record is written out, and the comparison is byte for byte.
const QByteArray EtiquetaDestino = "^XA^FDDESTINO^FS^XZ\r\n";
// Layout 8192 in the same way: the constant 'LINHA ' inside the first field, then column OP, which
// is the order's id 8101 cast to text.
const QByteArray EtiquetaLinha = "^XA^FDLINHA 8101^FS^XZ\r\n";

} // namespace

class TstConfirmacaoEtiqueta : public QObject, private EstacaoTeste {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void etiquetaDaLinha_data();
    void etiquetaDaLinha();
    void falhaDaEtiqueta_data();
    void falhaDaEtiqueta();
    void impressoraVolta();
    void sessaoTerminada_data();
    void sessaoTerminada();
    void erroDoServidor_data();
    void erroDoServidor();
    void idasAteOCommit_data();
    void idasAteOCommit();
    void primeiraEtiquetaDoLayout();

private:
    Cenario abre();
    // Confirms 16 kg typed for unit 8110.
    void confirma(TF_PesagemDesossaDetalhe &e);
    int pesagens() const;
    int consumida() const;
    void imprime(bool destino, bool linha);
    void portaImpressora(quint16 porta);
    // Null while the printer is stopped: a test resets it to close the port and leaves the
    // settings pointing at that port. init() makes a new one for each run.
    std::unique_ptr<CapturaImpressora> m_impressora;
};

void TstConfirmacaoEtiqueta::initTestCase()
{
    preparaEstacao(QStringLiteral(PLANTA_CONFIRMACAO_SQL));
    // A failed check inside preparaEstacao returns only from that function, so the failure has to
    // be asked for here; otherwise the inserts below would run on a plant that was not prepared.
    if (QTest::currentTestFailed())
        return;
    // Both %1 marks take the operator's login, which ties the line and the employee's permissions
    // to the user the station runs as. The layouts' queries are SQL inside an SQL string, hence
    // the doubled quotes around DESTINO. A field of tipo 'C' gives its conteudo as it stands; one
    // of tipo 'V' names a column of the query. The function teste_commit is only defined here: no
    // trigger calls it until sessaoTerminada creates one.
    m_banco->executa(QStringLiteral(
        "insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario) values (81, '%1');"
        "insert into varno_rh.funcionario (id_funcionario, nome, username, permite_pesagem_desossa_manual,"
        "  permitir_pesagem_desossa_aut, pesagem_desossa_manual, pesagem_desossa_leitor)"
        " values (81, 'OPERADOR DE TESTE', '%1', 1, 1, 1, 1);"
        // An item without a sales order: the order's destination is the domestic market.
        "insert into varno_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, id_ordem_venda)"
        " values (8191, 8101, 8101, null);"
        "insert into varno_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql) values"
        " (8191, 'DESTINO CONFIRMA', 1, 0, 'select :LOTE as \"LOTE\", :DATA_PRODUCAO::date as \"PRODUCAO\","
        "   :DATA_ABATE::date as \"ABATE\", :DIA as \"DIA\", ''DESTINO'' as \"TEXTO\"'),"
        " (8192, 'LINHA CONFIRMA', 1, 0, 'select cast(cast(:ID_ORDEM_PRODUCAO as integer) as text) as \"OP\"');"
        "insert into varno_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) values"
        " (819101, 8191, 1, 0), (819201, 8192, 1, 0);"
        "insert into varno_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato,"
        "  tamanho, conteudo, nome) values"
        " (8191001, 819101, 1, 'C', null, null, '^XA^FD', 'inicio'),"
        " (8191002, 819101, 2, 'V', null, null, 'TEXTO', 'texto'),"
        " (8191003, 819101, 3, 'C', null, null, '^FS^XZ', 'fim'),"
        " (8192001, 819201, 1, 'C', null, null, '^XA^FDLINHA ', 'inicio'),"
        " (8192002, 819201, 2, 'V', null, null, 'OP', 'op'),"
        " (8192003, 819201, 3, 'C', null, null, '^FS^XZ', 'fim');"
        "update varno_pec.destino_abate set layout_etiqueta = 8191 where id_destino_abate = 7003;"
        "update varno_pcp.linha_producao set id_layout_etq_entrada_desossa = 8192, forma_entrada_padrao = 'M'"
        " where id_linha_producao = 81;"
        // A table the destination's layout reads in one row of the session-ended test.
        "create table varno_pec.teste_etiqueta (id integer);"
        "insert into varno_pec.teste_etiqueta values (1);"
        "grant select on varno_pec.teste_etiqueta to varno_layout;"
        // A step of the commit that only the tests wait on.
        "create table varno_pec.teste_commit (id integer);"
        "grant insert on varno_pec.teste_commit to varno_user;"
        "create function varno_pec.teste_commit() returns trigger language plpgsql as $$"
        " begin insert into varno_pec.teste_commit values (1); return null; end $$;")
                         .arg(BancoTeste::operador()));
    ligaPortas();
}

// Runs before every data row, not just every test, so each row starts with no weighing of its own,
// all units free, a listening printer and only the destination's label switched on.
void TstConfirmacaoEtiqueta::init()
{
    // Weighing 8101 belongs to the plant's data and is kept; pesagens() leaves out the same id, so
    // its count starts at 0. Setting cancelado back to 0 frees the units that earlier rows
    // consumed.
    m_banco->executa(QStringLiteral(
        "delete from varno_pec.pesagem_desossa where id_ordem_producao in (8101, 8102) and id_pesagem_desossa <> 8101;"
        "update varno_pcp.lote_entrada set cancelado = 0 where id_lote_entrada between 8101 and 8189;"
        "update varno_pcp.parametro_balanca set porta = 'COM1', porta_leitor = 'COM2', tipo_leitor = 'S'"
        " where id_parametro_balanca = 1;"));
    imprime(true, false);
    // The capture has to exist before the settings are written, because its port is only known
    // from the object.
    m_impressora = std::make_unique<CapturaImpressora>();
    portaImpressora(m_impressora->porta());
    // Last, so that complaints raised while the state was being put back are not carried into the
    // test.
    m_erros.clear();
}

void TstConfirmacaoEtiqueta::cleanup()
{
    m_erros.clear(); // a session ended on purpose leaves the driver's complaints
    // The station closes with the test's Cenario, so a form still alive here means that a scenario
    // outlived its test, and the next abre() would not start from a fresh station.
    QVERIFY(!F_PesagemDesossaDetalhe);
    m_impressora.reset();
}

void TstConfirmacaoEtiqueta::cleanupTestCase()
{
    encerraEstacao();
}

// Switches the two labels independently: the destination's flag on row 7003 and the line's flag on
// row 81. The tests call it before abre(), so that the station opens with the flags already set.
void TstConfirmacaoEtiqueta::imprime(bool destino, bool linha)
{
    m_banco->executa(QStringLiteral("update varno_pec.destino_abate set imprime_etiqueta = %1 where id_destino_abate = 7003;"
                                    "update varno_pcp.linha_producao set localiza_op_said_prod_codbarra = %2"
                                    " where id_linha_producao = 81")
                         .arg(destino ? 1 : 0)
                         .arg(linha ? 1 : 0));
}

void TstConfirmacaoEtiqueta::portaImpressora(quint16 porta)
{
    // The QSettings object is local on purpose: its destructor writes the pending change to the
    // file, so the new port can be read as soon as this function returns. impressoraVolta depends
    // on that, since it changes the port while the station is open.
    QSettings ini(qEnvironmentVariable("DESOSSA_SETTINGS"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("portas/ETQ81"), QStringLiteral("socket://127.0.0.1:%1").arg(porta));
}

// Opens the station on order 8101 with product 81 typed and a zero weight in NumEdit1. The caller
// must keep the returned Cenario for as long as it uses the form.
Cenario TstConfirmacaoEtiqueta::abre()
{
    Cenario c = abreEstacao(QStringLiteral("LINHA CONFIRMA"), 8101);
    c.estacao->Edit3->setText(QStringLiteral("81"));
    c.estacao->NumEdit1->setPeso(Peso());
    // The same name as the key portas/ETQ81 written by portaImpressora(); if the two differed, the
    // labels would not reach the capture.
    F_PesagemQuarteioImpressora->ComboBox1->setEditText(QStringLiteral("ETQ81"));
    return c;
}

void TstConfirmacaoEtiqueta::confirma(TF_PesagemDesossaDetalhe &e)
{
    // Unit and weight are both set on each call, so a test can confirm the same piece again after
    // a refusal without relying on what the form kept. The click runs the confirmation before it
    // returns, which lets callers count rows straight away.
    e.id_lote_entrada = 8110;
    e.Edit2->setPeso(*Peso::deTexto(QStringLiteral("16")));
    e.B_Confirma->click();
}

int TstConfirmacaoEtiqueta::pesagens() const
{
    // Read through the test's own connection, not the station's, so it counts only what was
    // committed: a row inserted in a unit still open or undone does not show.
    return m_banco
        ->valor(QStringLiteral("select count(*) from varno_pec.pesagem_desossa"
                               " where id_ordem_producao = 8101 and id_pesagem_desossa <> 8101"))
        .toInt();
}

int TstConfirmacaoEtiqueta::consumida() const
{
    // 1 once the unit has been used by a weighing, 0 while it is free. Tests read it beside
    // pesagens() because a registration must change both or neither.
    return m_banco->valor(QStringLiteral("select cancelado from varno_pcp.lote_entrada where id_lote_entrada = 8110")).toInt();
}

// ---- the line's label ----

void TstConfirmacaoEtiqueta::etiquetaDaLinha_data()
{
    QTest::addColumn<bool>("destino");
    QTest::addColumn<bool>("linha");
    QTest::addColumn<QList<QByteArray>>("etiquetas");
    // The list is ordered: with both switches on, the destination's label must arrive before the
    // line's.
    QTest::newRow("destination and line") << true << true << QList<QByteArray>{EtiquetaDestino, EtiquetaLinha};
    QTest::newRow("the line alone") << false << true << QList<QByteArray>{EtiquetaLinha};
    QTest::newRow("the destination alone") << true << false << QList<QByteArray>{EtiquetaDestino};
    QTest::newRow("none") << false << false << QList<QByteArray>{};
}

void TstConfirmacaoEtiqueta::etiquetaDaLinha()
{
    QFETCH(bool, destino);
    QFETCH(bool, linha);
    QFETCH(QList<QByteArray>, etiquetas);
    imprime(destino, linha);
    ApresentadorGravador apresentador;
    const Cenario c = abre();
    confirma(*c.estacao);
    QCOMPARE(pesagens(), 1);
    // Comes before the wait for the printer, so that an unexpected box fails the row with its own
    // text instead of a timeout.
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
    // Waiting for the count alone cannot catch a label too many: with 'none' the expected size is
    // 0 and is met at once. The 200 ms that follow give a stray label time to arrive before the
    // contents are compared.
    QTRY_COMPARE_WITH_TIMEOUT(m_impressora->recebidos.size(), etiquetas.size(), 20000);
    QTest::qWait(200);
    QCOMPARE(m_impressora->recebidos, etiquetas);
}

// ---- a label that fails ----

void TstConfirmacaoEtiqueta::falhaDaEtiqueta_data()
{
    QTest::addColumn<QString>("sqlLayout");
    QTest::addColumn<bool>("impressoraParada");
    QTest::addColumn<bool>("registrada");
    QTest::addColumn<QString>("texto");
    // The same query that initTestCase() stored in layout 8191, here with single quotes around
    // DESTINO because it is written back between $q$ marks.
    const QString sqlBom = QStringLiteral("select :LOTE as \"LOTE\", :DATA_PRODUCAO::date as \"PRODUCAO\", "
                                          ":DATA_ABATE::date as \"ABATE\", :DIA as \"DIA\", 'DESTINO' as \"TEXTO\"");
    // The first two rows fail while the label is being composed, before the commit, so weighing
    // and unit are both undone. The third fails only when the finished label is sent, after the
    // commit, so the piece stays registered.
    QTest::newRow("the layout's query fails: undone")
        << QStringLiteral("select :LOTE as \"LOTE\", :DATA_PRODUCAO::date as \"PRODUCAO\", :DATA_ABATE::date as "
                          "\"ABATE\", :DIA as \"DIA\", coluna_que_falta as \"TEXTO\"")
        << false << false << QStringLiteral("Problemas ao confirmar processo. Processo cancelado!");
    QTest::newRow("the layout finds no row: undone") << sqlBom + QStringLiteral(" where false") << false << false
                                                    << QStringLiteral("faça a pesagem novamente");
    QTest::newRow("the printer is stopped: registered") << sqlBom << true << true
                                                       << QStringLiteral("Pesagem registrada.\nA etiqueta NÃO foi impressa");
}

void TstConfirmacaoEtiqueta::falhaDaEtiqueta()
{
    QFETCH(QString, sqlLayout);
    QFETCH(bool, impressoraParada);
    QFETCH(bool, registrada);
    QFETCH(QString, texto);
    // Dollar quoting lets the query's own quotes through undoubled.
    m_banco->executa(QStringLiteral("update varno_ven.layout_exp set sql = $q$%1$q$ where id_layout_exp = 8191").arg(sqlLayout));
    if (impressoraParada)
        m_impressora.reset(); // nobody listens on its port any more
    ApresentadorGravador apresentador;
    // Answers No to the offer of printing again, so the stopped printer gives exactly one box, as
    // the two undone rows do.
    apresentador.padrao = ResultadoModal::No;
    {
        // The inner block closes the station before the layout's query is put back below.
        const Cenario c = abre();
        confirma(*c.estacao);
        QCOMPARE(pesagens(), registrada ? 1 : 0);
        QCOMPARE(consumida(), registrada ? 1 : 0);
        QCOMPARE(apresentador.registros.size(), 1);
        QVERIFY2(apresentador.registros.first().mensagem.texto.contains(texto),
                 qPrintable(apresentador.registros.first().mensagem.texto));
        // Only a label that was not composed asks to weigh again: a registered piece never does.
        QCOMPARE(apresentador.registros.first().mensagem.texto.contains(QStringLiteral("pesagem novamente")), !registrada
                 && texto.contains(QStringLiteral("pesagem novamente")));
        // The box's object name tells the two outcomes apart: 'Confirmacao' is the offer made for
        // a registered piece, and the undone rows must carry another name.
        QCOMPARE(apresentador.registros.first().objeto == QLatin1String("Confirmacao"), registrada);
    }
    // init() does not touch the layouts, so later tests would otherwise run with this row's query.
    m_banco->executa(QStringLiteral("update varno_ven.layout_exp set sql = $q$select :LOTE as \"LOTE\", "
                                    ":DATA_PRODUCAO::date as \"PRODUCAO\", :DATA_ABATE::date as \"ABATE\", :DIA as "
                                    "\"DIA\", 'DESTINO' as \"TEXTO\"$q$ where id_layout_exp = 8191"));
}

void TstConfirmacaoEtiqueta::impressoraVolta()
{
    // The printer is stopped at the confirmation and back when the operator asks for the label
    // again: the same label comes out once, and the piece is registered once.
    const quint16 porta = m_impressora->porta();
    m_impressora.reset();
    std::unique_ptr<CapturaImpressora> volta;
    ApresentadorGravador apresentador;
    // Runs when the box is presented, before its answer takes effect. By the time Yes asks for the
    // label again, the new capture is listening and its port is in the settings, so the retry must
    // look the port up anew to pass.
    apresentador.aoApresentar = [&](QDialog &) {
        volta = std::make_unique<CapturaImpressora>();
        portaImpressora(volta->porta());
    };
    apresentador.respostas = {ResultadoModal::Yes};
    const Cenario c = abre();
    confirma(*c.estacao);
    // One box in all: the second attempt succeeded and asked nothing more.
    QCOMPARE(apresentador.registros.size(), 1);
    QCOMPARE(apresentador.registros.first().objeto, QStringLiteral("Confirmacao"));
    // Proves that the callback ran; without it the next line would go through a null pointer.
    QVERIFY(volta);
    QTRY_COMPARE_WITH_TIMEOUT(volta->recebidos.size(), 1, 20000);
    QCOMPARE(volta->recebidos.first(), EtiquetaDestino);
    QCOMPARE(pesagens(), 1);
    portaImpressora(porta);
}

// ---- the session ended inside a confirmation ----

void TstConfirmacaoEtiqueta::sessaoTerminada_data()
{
    // A whole lock statement whose third word is the table: sessaoTerminada() cuts the name out of
    // it, so each row must keep the form 'lock table name in ...'.
    QTest::addColumn<QString>("trava");
    QTest::addColumn<bool>("etiqueta");
    QTest::addColumn<bool>("registrada");
    QTest::newRow("at the checks") << "lock table varno_pcp.tabela_pcp in access exclusive mode" << true << false;
    // Exclusive mode stops the insert but lets plain reads of the table go on, so the session
    // waits at the registration and not at an earlier read. The other rows use access exclusive,
    // which stops reads as well. With no label there is no surrounding unit, and the insert
    // commits by itself.
    QTest::newRow("at the registration, a statement of its own")
        << "lock table varno_pec.pesagem_desossa in exclusive mode" << false << false;
    QTest::newRow("at the registration") << "lock table varno_pec.pesagem_desossa in exclusive mode" << true << false;
    QTest::newRow("while the label is composed") << "lock table varno_ven.layout_exp_campo in access exclusive mode"
                                                << true << false;
    // The table is read only by the query of the destination's layout, so a wait on it can only
    // come from running that query, not from reading the layout's definition as in the row above.
    QTest::newRow("while the label's rows are read") << "lock table varno_pec.teste_etiqueta in access exclusive mode"
                                                     << true << false;
    // The deferred trigger inserts into this table when the transaction commits, which makes the
    // commit itself wait. The outcome must still be 'not registered', as the session ends before
    // the commit completes.
    QTest::newRow("at the commit") << "lock table varno_pec.teste_commit in access exclusive mode" << true << false;
    // The grid and the totals are read again from the event loop once the confirmation is over:
    // the session ends there, after a whole confirmation.
    QTest::newRow("after the confirmation") << "lock table varno_pec.qualidade_carcaca in access exclusive mode"
                                            << true << true;
}

void TstConfirmacaoEtiqueta::sessaoTerminada()
{
    QFETCH(QString, trava);
    QFETCH(bool, etiqueta);
    QFETCH(bool, registrada);
    imprime(etiqueta, false);
    // Deferrable and initially deferred, the trigger fires at the commit and not at the insert. It
    // exists only during this test, so no other test's commit goes through it.
    m_banco->executa(QStringLiteral(
        "create constraint trigger teste_commit after insert on varno_pec.pesagem_desossa"
        " deferrable initially deferred for each row execute function varno_pec.teste_commit()"));
    // The destination's layout reads a table of its own, which one row locks.
    m_banco->executa(QStringLiteral("update varno_ven.layout_exp set sql = sql || ' from varno_pec.teste_etiqueta'"
                                    " where id_layout_exp = 8191"));
    // Runs on every way out, a failed check included. Being declared before the Cenario, it is
    // destroyed after it, so the station is already closed when the trigger is dropped and the
    // query loses its added 'from'.
    const auto restaura = qScopeGuard([this] {
        m_banco->executa(QStringLiteral("drop trigger teste_commit on varno_pec.pesagem_desossa;"
                                        "update varno_ven.layout_exp set sql = replace(sql, ' from varno_pec.teste_etiqueta', '')"
                                        " where id_layout_exp = 8191"));
    });
    ApresentadorGravador apresentador;
    const Cenario c = abre();
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // Asked on the station's own connection, since that is the session to be ended. The number is
    // used twice: to find the session while it waits, and afterwards to show that another one has
    // taken its place.
    const int pid = Consulta::valorUnico(m_modulo->Database1, QStringLiteral("select pg_backend_pid()")).toInt();
    const bool depois = QByteArray(QTest::currentDataTag()) == "after the confirmation";
    {
        // The session is ended where it waits on the table of the row, not on any other lock it may
        // wait on for a moment (another session of the same login lending itself the layouts' role:
        // the test programs share one login on one server).
        const QString tabela = trava.section(u' ', 2, 2);
        QuedaSessao queda(m_banco->nome(), pid, trava,
                          QStringLiteral("wait_event_type = 'Lock' and exists (select 1 from pg_locks l"
                                         " where l.pid = pg_stat_activity.pid and not l.granted"
                                         " and l.locktype = 'relation' and l.relation = '%1'::regclass)")
                              .arg(tabela));
        confirma(e);
        if (depois) {
            // The confirmation ended whole, and told nothing; then the event loop reads again.
            QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
            // The reads queued by the confirmation run here, still inside the block, so the lock
            // on qualidade_carcaca holds and the session ends during them.
            QCoreApplication::processEvents();
        }
        QVERIFY(queda.terminou());
    }
    // A different backend number shows that the module is working on a new session, and so that
    // the messages checked below were given after a real loss and a reconnection.
    QVERIFY(Consulta::valorUnico(m_modulo->Database1, QStringLiteral("select pg_backend_pid()")).toInt() != pid);
    QCOMPARE(pesagens(), registrada ? 1 : 0);
    QCOMPARE(consumida(), registrada ? 1 : 0);
    // A connection lost while the grid is read again is told as any other (the module's error
    // handler); one lost inside the confirmation tells what became of the weighing.
    QCOMPARE(depois ? m_erros : apresentador.textos(),
             depois ? QStringList{ErroConexao::texto()}
                    : QStringList{ErroConexao::texto() + u'\n'
                                  + (registrada ? QStringLiteral("A pesagem FOI registrada: não pese esta peça novamente.")
                                                : QStringLiteral("A pesagem NÃO foi registrada: faça a pesagem novamente."))});
    // Time for a label that should not exist to reach the capture. Only the row that ends after a
    // whole confirmation may have printed, and it printed once.
    QTest::qWait(300);
    QCOMPARE(m_impressora->recebidos, registrada && etiqueta ? QList<QByteArray>{EtiquetaDestino} : QList<QByteArray>{});
    // The operator weighs again what was not registered, and it is registered once.
    if (!registrada) {
        // The trigger and the longer query are still in place but the lock is gone, so the same
        // steps now go through. The count of boxes stays at 1: the second press told nothing.
        confirma(e);
        QCOMPARE(pesagens(), 1);
        QCOMPARE(apresentador.registros.size(), 1);
    }
}

// ---- server errors ----

void TstConfirmacaoEtiqueta::erroDoServidor_data()
{
    // erro is a PL/pgSQL statement without its final semicolon, which the function's text
    // supplies. texto is the first line the operator must read, and tecnico a fragment that must
    // appear in the box's details.
    QTest::addColumn<QString>("erro");
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("tecnico");
    QTest::newRow("a full disk")
        << "raise exception using errcode = 'disk_full', message = 'could not extend file \"base/1/2\": No space left "
           "on device', hint = 'Check free disk space.'"
        << "O servidor do banco de dados está sem espaço em disco. Avise o suporte para liberar espaço e repita a "
           "operação."
        << "No space left on device";
    // 57014 is the SQLSTATE of query_canceled, so this row proves that the code reaches the
    // details; the row above looks for the server's message instead.
    QTest::newRow("a statement timeout")
        << "raise exception using errcode = 'query_canceled', message = 'canceling statement due to statement timeout'"
        << "O banco de dados demorou demais para responder e a operação foi interrompida. Repita a operação; se "
           "persistir, avise o suporte."
        << "57014";
    // Raised without an errcode, it gets PostgreSQL's default P0001. Such a message is the plant's
    // own wording and must reach the operator unchanged.
    QTest::newRow("the plant's own refusal") << "raise exception 'Lote bloqueado pela qualidade'"
                                             << "Lote bloqueado pela qualidade" << "P0001";
}

void TstConfirmacaoEtiqueta::erroDoServidor()
{
    QFETCH(QString, erro);
    QFETCH(QString, texto);
    QFETCH(QString, tecnico);
    // Fires before each insert and always raises, so the registration fails inside the server with
    // the error chosen by the row.
    m_banco->executa(QStringLiteral("create function varno_pec.falha_teste() returns trigger language plpgsql as $$"
                                    " begin %1; end $$;"
                                    "create trigger falha_teste before insert on varno_pec.pesagem_desossa"
                                    " for each row execute function varno_pec.falha_teste();")
                         .arg(erro));
    const auto restaura = qScopeGuard([this] {
        // The trigger goes first because it depends on the function, which could not be dropped
        // while in use.
        m_banco->executa(QStringLiteral("drop trigger falha_teste on varno_pec.pesagem_desossa;"
                                        "drop function varno_pec.falha_teste();"));
    });
    ApresentadorGravador apresentador;
    QString detalhes;
    // The details are read while the box exists; only its address is given to the callback, so the
    // text is copied out.
    apresentador.aoApresentar = [&detalhes](QDialog &dialogo) {
        if (auto *caixa = qobject_cast<QMessageBox *>(&dialogo))
            detalhes = caixa->detailedText();
    };
    const Cenario c = abre();
    confirma(*c.estacao);
    QCOMPARE(pesagens(), 0);
    QCOMPARE(apresentador.textos(),
             QStringList{texto + QStringLiteral("\nProblemas ao confirmar processo. Processo cancelado!")});
    QVERIFY2(detalhes.contains(tecnico), qPrintable(detalhes));
}

// ---- the round trips of the press ----

void TstConfirmacaoEtiqueta::idasAteOCommit_data()
{
    QTest::addColumn<bool>("etiqueta");
    QTest::addColumn<QString>("sqlLayout");
    QTest::addColumn<int>("idas");
    QTest::addColumn<bool>("registrada");
    const QString sqlBom = QStringLiteral("select :LOTE as \"LOTE\", :DATA_PRODUCAO::date as \"PRODUCAO\", "
                                          ":DATA_ABATE::date as \"ABATE\", :DIA as \"DIA\", 'DESTINO' as \"TEXTO\"");
    // Facts and keys; the unit's begin, the registration and the label's read; the commit.
    QTest::newRow("a label: 3 trips") << true << sqlBom << 3 << true;
    // The layout finds no row: the station's check undoes the unit, in the trip the commit takes.
    QTest::newRow("a label without rows: undone in 3 trips") << true << sqlBom + QStringLiteral(" where false") << 3
                                                             << false;
    // The query succeeds and returns one row, so the server sees nothing wrong: the 5000
    // characters are refused by the station, which then has to undo the unit. Replacing 'DESTINO'
    // with its quotes turns the constant into a function call.
    QTest::newRow("a field longer than the printer takes: undone in 3 trips")
        << true << QString(sqlBom).replace(QStringLiteral("'DESTINO'"), QStringLiteral("repeat('X', 5000)")) << 3 << false;
    // Facts and keys; the registration, which commits by itself.
    QTest::newRow("no label: 2 trips") << false << sqlBom << 2 << true;
}

void TstConfirmacaoEtiqueta::idasAteOCommit()
{
    QFETCH(bool, etiqueta);
    QFETCH(QString, sqlLayout);
    QFETCH(int, idas);
    QFETCH(bool, registrada);
    imprime(etiqueta, false);
    ApresentadorGravador apresentador;
    apresentador.padrao = ResultadoModal::No;
    m_banco->executa(QStringLiteral("update varno_ven.layout_exp set sql = $q$%1$q$ where id_layout_exp = 8191").arg(sqlLayout));
    const auto restaura = qScopeGuard([this] {
        m_banco->executa(QStringLiteral("update varno_ven.layout_exp set sql = $q$select :LOTE as \"LOTE\", "
                                        ":DATA_PRODUCAO::date as \"PRODUCAO\", :DATA_ABATE::date as \"ABATE\", :DIA as "
                                        "\"DIA\", 'DESTINO' as \"TEXTO\"$q$ where id_layout_exp = 8191"));
    });
    const Cenario c = abre();
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // A first confirmation reads and keeps the layout on the session.
    confirma(e);
    QCOMPARE(pesagens(), registrada ? 1 : 0);
    // Waits for the first label, so that its printing does not overlap the press that is counted.
    QTRY_COMPARE_WITH_TIMEOUT(m_impressora->recebidos.size(), etiqueta && registrada ? 1 : 0, 20000);
    // What it left to the event loop (the grid, the totals) runs before the count.
    QTest::qWait(100);
    // Drops the box of the first confirmation in the undone rows, so the last check counts the
    // second press alone.
    apresentador.registros.clear();
    // The trips up to the unit's end (its commit's return, or its rollback), or up to the click's
    // return when no unit runs.
    int unidades = 0;
    // Empty until the unit ends, then fixed: later calls of fim change nothing, which keeps trips
    // made after the commit, such as reading the grid again, out of the count.
    std::optional<int> ateOFim;
    const quint64 antes = Consulta::idasAoServidor();
    const auto fim = [&] {
        // Adds the control statements seen by aoControlar to the trips counted by idasAoServidor:
        // two of those and one rollback, for example, give 2 + 1 = 3.
        if (!ateOFim)
            ateOFim = int(Consulta::idasAoServidor() - antes) + unidades;
    };
    Transacao::aoControlar = [&](const QString &sql) {
        // Counted before fim is called, so a rollback is part of its own total.
        ++unidades;
        if (sql.startsWith(QLatin1String("rollback")))
            fim();
    };
    Transacao::aoComitado = fim;
    // The hooks are static and hold references to this function's locals. The guard, declared
    // after those locals, clears the hooks before they are destroyed, even when a check fails.
    const auto limpa = qScopeGuard([] {
        Transacao::aoControlar = nullptr;
        Transacao::aoComitado = nullptr;
    });
    // Another unit than confirma() uses: in the registered rows 8110 was consumed by the first
    // press.
    e.id_lote_entrada = 8111;
    e.Edit2->setPeso(*Peso::deTexto(QStringLiteral("16")));
    e.B_Confirma->click();
    // Fixes the count at the click's return when neither a commit nor a rollback was signalled;
    // after either of them it does nothing.
    fim();
    QCOMPARE(*ateOFim, idas);
    QCOMPARE(pesagens(), registrada ? 2 : 0);
    QCOMPARE(m_banco->valor(QStringLiteral("select cancelado from varno_pcp.lote_entrada where id_lote_entrada = 8111"))
                 .toInt(),
             registrada ? 1 : 0);
    QCOMPARE(apresentador.registros.size(), registrada ? 0 : 1);
}

void TstConfirmacaoEtiqueta::primeiraEtiquetaDoLayout()
{
    // A layout the session never printed: its definition and description are read before the
    // registration goes (with the label's run), so the order's lock does not wait on them.
    m_banco->executa(QStringLiteral(
        "insert into varno_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql)"
        " select 8193, 'DESTINO NOVO', ativo, novo_layout, sql from varno_ven.layout_exp where id_layout_exp = 8191;"
        "insert into varno_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo)"
        " values (819301, 8193, 1, 0);"
        "insert into varno_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato,"
        "  tamanho, conteudo, nome)"
        " select id_layout_exp_campo + 2000, 819301, ordem, tipo, formato, tamanho, conteudo, nome"
        "   from varno_ven.layout_exp_campo where id_layout_exp_registro = 819101;"
        "update varno_pec.destino_abate set layout_etiqueta = 8193 where id_destino_abate = 7003;"));
    const auto restaura = qScopeGuard([this] {
        // The destination points back to 8191 first; then fields, record and layout go, children
        // before parents.
        m_banco->executa(QStringLiteral("update varno_pec.destino_abate set layout_etiqueta = 8191 where id_destino_abate = 7003;"
                                        "delete from varno_ven.layout_exp_campo where id_layout_exp_registro = 819301;"
                                        "delete from varno_ven.layout_exp_registro where id_layout_exp = 8193;"
                                        "delete from varno_ven.layout_exp where id_layout_exp = 8193;"));
    });
    ApresentadorGravador apresentador;
    const Cenario c = abre();
    QStringList enviados;
    // simplified() turns line breaks and runs of spaces into single spaces, so the searches below
    // can match the beginning of a statement however it was laid out in the source.
    Consulta::aoExecutar = [&enviados](const QString &sql) { enviados << sql.simplified(); };
    const auto limpa = qScopeGuard([] { Consulta::aoExecutar = nullptr; });
    confirma(*c.estacao);
    // Ends the log with the press: the wait for the printer below runs the event loop, and the
    // reads made there do not belong to the order being checked.
    Consulta::aoExecutar = nullptr;
    QCOMPARE(pesagens(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_impressora->recebidos, QList<QByteArray>{EtiquetaDestino}, 20000);
    // Index of the first statement that begins with the text, in any letter case, or -1 when there
    // is none.
    const auto posicao = [&enviados](const QString &inicio) {
        for (qsizetype i = 0; i < enviados.size(); ++i)
            if (enviados.at(i).startsWith(inicio, Qt::CaseInsensitive))
                return i;
        return qsizetype(-1);
    };
    const qsizetype registro = posicao(QStringLiteral("select id_pesagem_desossa, numero, id_lote_entrada"));
    const qsizetype leitura = posicao(QStringLiteral("select l.sql"));
    // Also fails when the registration was not found: its -1 cannot be greater than a position of
    // 0 or more.
    QVERIFY2(leitura >= 0 && registro > leitura, qPrintable(enviados.join(u'\n')));
    // The statement right after the registration must be the label's run, whose first column is a
    // parameter, with nothing read in between. The size is checked first so that at() stays within
    // the list.
    QVERIFY2(registro + 1 < enviados.size() && enviados.at(registro + 1).startsWith(QLatin1String("SELECT $")),
             qPrintable(enviados.join(u'\n')));
    QVERIFY(apresentador.registros.isEmpty());
}

// The .moc include below is needed because the class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(TstConfirmacaoEtiqueta)
#include "tst_confirmacaoetiqueta.moc"
