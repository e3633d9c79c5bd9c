// The weighing confirmation on the station, offscreen against a real plant database: the split
// of a weight over its pieces, the weight limits by form of entry, all or nothing when a piece
// fails (a server error, a refusal inside the registration, a unit another station consumed),
// the sounds of each outcome, no second confirmation while one runs, the activity signal, and a
// weighing confirmed by the simulated scale.
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"
#include "support/estacaoteste.h"

#include "devices/dispositivosestacao.h"
#include "devices/leiturabalanca.h"
#include "forms/som.h"
#include "forms/tf_pesquisaglobal5.h"
#include "forms/tnumedit.h"
#include "forms/tradiogroup.h"
#include "production/station/estacaopesagem.h"
#include "production/board/tf_mensagenspesagemdesossa.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/tquery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

using Cenario = CenarioEstacao;

// Turns a decimal literal into a Peso, so the tests state weights to the gram as text. The parse
// result is dereferenced unchecked, so pass text that is a valid weight.
Peso kg(const QString &texto)
{
    return *Peso::deTexto(texto);
}

} // namespace

// Private inheritance from EstacaoTeste supplies the database, the simulated scale and the station
// helpers to the slots. The fixture lives through the whole run, while a test opens its own
// station with abre() and init() puts the shared rows back.
class TstConfirmacao : public QObject, private EstacaoTeste {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // Qt Test pairs a slot with its table by name, so renaming a test means renaming its _data
    // slot too.
    void pecasManual_data();
    void pecasManual();
    void limitesPeso_data();
    void limitesPeso();
    void tudoOuNadaErroServidor();
    void recusaDentroDoRegistro();
    void unidadeConsumidaPorOutraEstacao();
    void recusaDeUmaPeca_data();
    void recusaDeUmaPeca();
    void semSegundaConfirmacao();
    void atividadeParaControleParada();
    void confirmadaPelaBalanca();
    void grelhaLidaUmaVez_data();
    void grelhaLidaUmaVez();
    void destinoComOsFatos_data();
    void destinoComOsFatos();
    void loteDoUsuarioEmQualquerCaixa_data();
    void loteDoUsuarioEmQualquerCaixa();

private:
    Cenario abre(const QString &forma, int ordem = 8101);
    QStringList pesos(int ordem = 8101) const;
    // Sound codes in the order played, filled by the hook that initTestCase installs. The checks
    // take 0 as the OK sound and 1 as the sound of a refusal; init() empties the list, and tests
    // with two confirmations clear it between them.
    QList<int> m_sons;
};

void TstConfirmacao::initTestCase()
{
    preparaEstacao(QStringLiteral(PLANTA_CONFIRMACAO_SQL));
    // A failed check inside preparaEstacao returns from that helper alone, so the failure has to
    // be looked up here before going on to use m_banco.
    if (QTest::currentTestFailed())
        return;
    m_banco->executa(QStringLiteral("insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario) "
                                    "values (81, '%1');"
                                    "insert into varno_rh.funcionario (id_funcionario, nome, username,"
                                    "  permite_pesagem_desossa_manual, permitir_pesagem_desossa_aut,"
                                    "  pesagem_desossa_manual, pesagem_desossa_leitor) "
                                    "values (81, 'OPERADOR DE TESTE', '%1', 1, 1, 1, 1)")
                         .arg(BancoTeste::operador()));
    ligaPortas();
    // The hook holds this, so it must be taken out again before the object goes away;
    // cleanupTestCase does that.
    instalaSom([this](int tipo) { m_sons << tipo; });
}

void TstConfirmacao::init()
{
    // Weighings of the two orders go, except 8101, which pesos() also leaves out; units 8101 to
    // 8189 return to stock, and the scale's port and frame layout are written again. A test that
    // uses a unit outside that range, or changes other tables, has to restore them itself.
    m_banco->executa(QStringLiteral(
        "delete from varno_pec.pesagem_desossa where id_ordem_producao in (8101, 8102) and id_pesagem_desossa <> 8101;"
        "update varno_pcp.lote_entrada set cancelado = 0 where id_lote_entrada between 8101 and 8189;"
        "update varno_pcp.parametro_balanca_item set porta = 'COM1', comunicacao = 'S', id_balanca = 1, "
        "  inicio_string = 2, fim_string = 10, posicoes_estab = 2, caracter_estab = 'E', posicoes_peso = 3, "
        "  tamanho_string = 7, numero_decimais = 3 where id_parametro_balanca_item = 11;"
        "update varno_pcp.parametro_balanca set porta = 'COM1', porta_leitor = 'COM2', tipo_leitor = 'S' "
        "where id_parametro_balanca = 1;"));
    m_sons.clear();
    m_erros.clear();
}

void TstConfirmacao::cleanup()
{
    // Anything gathered in m_erros fails the test that has just run, even if its own checks
    // passed.
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
    // The station's global pointer must be null again by now: the Cenario is a local of the test
    // and its end has to take the form with it. A scenario kept alive beyond its test would fail
    // here.
    QVERIFY(!F_PesagemDesossaDetalhe);
}

void TstConfirmacao::cleanupTestCase()
{
    // An empty function replaces the recording hook before the station is shut down, so no late
    // sound reaches m_sons.
    instalaSom({});
    encerraEstacao();
}

Cenario TstConfirmacao::abre(const QString &forma, int ordem)
{
    // The default form of entry is written before the station opens, so that the form starts with
    // it; pecasManual checks that the radio group really took it.
    m_banco->executa(QStringLiteral("update varno_pcp.linha_producao set forma_entrada_padrao = '%1'"
                                    " where id_linha_producao = 81")
                         .arg(forma));
    Cenario c = abreEstacao(QStringLiteral("LINHA CONFIRMA"), ordem);
    // Edit3 takes the product code; 81 is the product these tests weigh.
    c.estacao->Edit3->setText(QStringLiteral("81"));
    c.estacao->NumEdit1->setPeso(Peso());
    return c;
}

// Returns the weights registered by the test, in order of their number, as the database prints
// them. The column's scale shows in the text, so 16.08 comes back as "16.080" and expected values
// must carry three decimals.
QStringList TstConfirmacao::pesos(int ordem) const
{
    QStringList lista;
    const QString texto = m_banco->valor(QStringLiteral("select string_agg(peso::text, ',' order by numero)"
                                                        "  from varno_pec.pesagem_desossa"
                                                        " where id_ordem_producao = %1 and id_pesagem_desossa <> 8101")
                                             .arg(ordem))
                              .toString();
    // With no rows string_agg gives null, which becomes an empty text. Splitting that would give a
    // list with one empty entry, so an empty list is returned instead and compares equal to
    // QStringList{}.
    return texto.isEmpty() ? lista : texto.split(u',');
}

void TstConfirmacao::pecasManual_data()
{
    QTest::addColumn<QString>("peso");
    QTest::addColumn<int>("pecas");
    QTest::addColumn<QStringList>("registrados");
    // 10 / 3 cut to the gram is 3.333; two pieces take that and the last takes the remainder, 10 -
    // 6.666 = 3.334, so the pieces add up to the weight typed.
    QTest::newRow("10 kg, 3 pieces") << "10" << 3 << QStringList{"3.333", "3.333", "3.334"};
    QTest::newRow("16.08 kg, 1 piece") << "16.08" << 1 << QStringList{"16.080"};
    QTest::newRow("12.6 kg, 4 pieces") << "12.6" << 4 << QStringList{"3.150", "3.150", "3.150", "3.150"};
    // Two grams cannot give three pieces a gram each, so at least one piece would weigh zero and
    // the whole confirmation is refused.
    QTest::newRow("below a gram a piece") << "0.002" << 3 << QStringList{};
}

void TstConfirmacao::pecasManual()
{
    QFETCH(QString, peso);
    QFETCH(int, pecas);
    QFETCH(QStringList, registrados);
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("M"));
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // Guards the premise of the test: under another form of entry the weight typed in Edit2 would
    // not be what is being tested.
    QCOMPARE(e.cxRadioGroup1->itemIndex(), int(FormaManual));
    QVERIFY(e.B_Confirma->isEnabled());
    e.Edit2->setPeso(kg(peso));
    e.nEdtQtdManual->setValue(pecas);
    // click() runs the confirmation before it returns, so the database and the sounds can be
    // checked straight away without waiting.
    e.B_Confirma->click();
    QCOMPARE(pesos(), registrados);
    if (registrados.isEmpty()) {
        // Nothing registered: the reason, with the error sound, never the OK sound.
        QVERIFY(!m_sons.contains(0));
        QCOMPARE(apresentador.registros.size(), 1);
        QVERIFY(apresentador.registros.first().mensagem.somErro);
        QVERIFY(apresentador.registros.first().mensagem.texto.contains(QStringLiteral("maior que zero")));
    } else {
        // One OK sound for the confirmation as a whole, not one for each piece.
        QCOMPARE(m_sons, QList<int>{0});
        QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
        // Numbers follow the order's highest (4), one per piece.
        QCOMPARE(m_banco->valor(QStringLiteral("select string_agg(numero::text, ',' order by numero)"
                                               "  from varno_pec.pesagem_desossa where id_ordem_producao = 8101"
                                               "   and id_pesagem_desossa <> 8101"))
                     .toString()
                     .split(u',')
                     .size(),
                 pecas);
        // Edit1 already offers the next number: with three pieces the order went from 4 to 7, so
        // it shows 8.
        QCOMPARE(e.Edit1->Value(), double(4 + pecas + 1));
        // isVisibleTo asks whether the label would show if the form did, so the check does not
        // depend on the window being on screen.
        QVERIFY(e.Label28->isVisibleTo(&e));
        QVERIFY(e.Nova_Pesagem); // form "Manual": ready for the next weight
    }
    QVERIFY(!e.confirmando());
}

void TstConfirmacao::limitesPeso_data()
{
    QTest::addColumn<QString>("forma");
    QTest::addColumn<QString>("peso");
    QTest::addColumn<int>("gancheira");
    QTest::addColumn<QStringList>("registrados");
    QTest::addColumn<QString>("aviso");
    // Average 20 kg, minimum 80 %, maximum + 20 %.
    QTest::newRow("scale 16") << "B" << "16" << 0 << QStringList{"16.000"} << "";
    QTest::newRow("scale 24") << "B" << "24" << 0 << QStringList{"24.000"} << "";
    // The message prints two decimals, so 15.999 reads as 16.00 beside a minimum of 16.00. The
    // comparison itself works to the gram, which is why the weight is refused.
    QTest::newRow("scale 15.999") << "B" << "15.999" << 0 << QStringList{}
                                  << "Peso Inválido !!! 16.00 abaixo do peso mínimo 16.00";
    QTest::newRow("scale 24.001") << "B" << "24.001" << 0 << QStringList{}
                                  << "Peso Inválido !!! 24.00 acima do peso máximo 24.00";
    // On a trolley of 2 the 30 kg becomes two rows of 15.000 and no warning opens, although 30 is
    // above 24 and 15 is below 16. With a trolley of 1, in the next row, the single-piece limits
    // hold and 30 is refused.
    QTest::newRow("scale 30, hook trolley of 2") << "B" << "30" << 2 << QStringList{"15.000", "15.000"} << "";
    QTest::newRow("scale 30, hook trolley of 1") << "B" << "30" << 1 << QStringList{}
                                                 << "Peso Inválido !!! 30.00 acima do peso máximo 24.00";
    // A weight typed by hand is not held to the range: 30 is above the maximum and 1 below the
    // minimum, yet both register without a warning.
    QTest::newRow("manual 30") << "M" << "30" << 0 << QStringList{"30.000"} << "";
    QTest::newRow("manual 1") << "M" << "1" << 0 << QStringList{"1.000"} << "";
}

void TstConfirmacao::limitesPeso()
{
    QFETCH(QString, forma);
    QFETCH(QString, peso);
    QFETCH(int, gancheira);
    QFETCH(QStringList, registrados);
    QFETCH(QString, aviso);
    // init() does not empty the log table, so refusals from earlier rows may still be in it. The
    // test counts before and expects exactly one more after.
    const int logs = m_banco->valor(QStringLiteral("select count(*) from varno_pec.pesagem_desossa_log"
                                                   " where descricao like 'PESO INVÁLIDO - %'"))
                         .toInt();
    ApresentadorGravador apresentador;
    // The operator cancels the warning: the refusal is logged.
    apresentador.aoApresentar = [](QDialog &d) {
        if (auto *aviso = qobject_cast<TF_MensagensPesagemDesossa *>(&d)) {
            QVERIFY(!aviso->B_Continuar->isVisible());
            aviso->B_Cancelar->click();
        }
    };
    const Cenario c = abre(forma);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    if (forma == QLatin1String("B")) {
        // What the scale's decoding leaves for a new stable weight.
        if (gancheira > 0) {
            e.cbGancheira->setChecked(true);
            e.SpinGancheira->setValue(gancheira);
        }
        e.Peso_Gravar = kg(peso);
        e.Nova_Pesagem = true;
        // click() does nothing on a disabled button, so it is enabled by hand here, in place of
        // the scale's own processing.
        e.B_Confirma->setEnabled(true);
    } else {
        e.Edit2->setPeso(kg(peso));
    }
    e.B_Confirma->click();
    QCOMPARE(pesos(), registrados);
    if (aviso.isEmpty()) {
        QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
        QCOMPARE(m_sons, QList<int>{0});
    } else {
        QCOMPARE(apresentador.textos(), QStringList{aviso});
        QVERIFY(!m_sons.contains(0));
        QVERIFY(m_sons.contains(1));
        // The cancelled warning must leave one log line whose description starts with the prefix
        // used for the count above.
        QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno_pec.pesagem_desossa_log"
                                               " where descricao like 'PESO INVÁLIDO - %'"))
                     .toInt(),
                 logs + 1);
        QVERIFY(!e.Pesando); // the weighing was closed
    }
}

void TstConfirmacao::tudoOuNadaErroServidor()
{
    // The server fails on the third piece: nothing of the confirmation stays.
    m_banco->executa(QStringLiteral(
        "create function varno_pec.falha_teste() returns trigger language plpgsql as $$"
        " begin if new.peso = 3.334 then raise exception 'falha no servidor'; end if; return new; end $$;"
        "create trigger falha_teste before insert on varno_pec.pesagem_desossa"
        " for each row execute function varno_pec.falha_teste();"));
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("M"));
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // A unit is given as well, to prove that its consumption is undone together with the
    // weighings: cancelado must still be 0 afterwards.
    e.id_lote_entrada = 8110;
    e.Edit2->setPeso(kg("10"));
    e.nEdtQtdManual->setValue(3);
    e.B_Confirma->click();
    QCOMPARE(pesos(), QStringList{});
    QCOMPARE(m_banco->valor(QStringLiteral("select cancelado from varno_pcp.lote_entrada where id_lote_entrada = 8110")).toInt(), 0);
    QCOMPARE(apresentador.registros.size(), 1);
    QVERIFY(apresentador.registros.first().mensagem.texto.contains(QStringLiteral("falha no servidor")));
    QVERIFY(apresentador.registros.first().mensagem.texto.endsWith(
        QStringLiteral("\nProblemas ao confirmar processo. Processo cancelado!")));
    QVERIFY(!m_sons.contains(0));
    QVERIFY(!e.Label28->isVisibleTo(&e));
    // The pattern also matches "idle in transaction (aborted)", the state of a session that met an
    // error and was not rolled back. Such a session would keep its locks and could block other
    // stations.
    QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from pg_stat_activity where datname = current_database()"
                                           " and state like 'idle in transaction%'"))
                 .toInt(),
             0);

    // The station is usable after: the same confirmation registers once the server is sound.
    m_banco->executa(QStringLiteral("drop trigger falha_teste on varno_pec.pesagem_desossa;"
                                    "drop function varno_pec.falha_teste();"));
    m_sons.clear();
    // The unit, the weight and the number of pieces are all set again, so the retry does not lean
    // on what the refused confirmation left in the form.
    e.id_lote_entrada = 8110;
    e.Edit2->setPeso(kg("10"));
    e.nEdtQtdManual->setValue(3);
    e.B_Confirma->click();
    QCOMPARE(pesos(), (QStringList{"3.333", "3.333", "3.334"}));
    QCOMPARE(m_sons, QList<int>{0});
}

void TstConfirmacao::recusaDentroDoRegistro()
{
    // A carcass whose quarter was shipped: refused inside the registration, nothing stays.
    m_banco->executa(QStringLiteral("insert into varno_pcp.quarteio (id_quarteio, id_registro_abate, banda, tipo_peca,"
                                    " id_lote_entrada) values (8190, 8190, 1, 1, 8190) on conflict do nothing"));
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("M"));
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // These three values match the key columns of the quarter inserted above (8190, side 1, piece
    // type 1); a change to one of them must be made in both places.
    e.id_registro_abate = 8190;
    e.banda = 1;
    e.tipo_peca = 1;
    e.Edit2->setPeso(kg("10"));
    e.nEdtQtdManual->setValue(2);
    e.B_Confirma->click();
    QCOMPARE(pesos(), QStringList{});
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("Esta etiqueta ja foi expedida no sistema!!")});
    QVERIFY(!m_sons.contains(0));
    QVERIFY(e.v_erro);
    QVERIFY(e.Nova_Pesagem); // form "Manual": the weight typed was not registered
}

void TstConfirmacao::unidadeConsumidaPorOutraEstacao()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("M"));
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // Another station consumed the unit after this one read it.
    e.id_lote_entrada = 8150;
    m_banco->executa(QStringLiteral("update varno_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = 8150"));
    e.Edit2->setPeso(kg("12.5"));
    e.B_Confirma->click();
    QCOMPARE(pesos(), QStringList{});
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("Esta unidade de estoque já foi consumida por outra pesagem!")});
    QVERIFY(!m_sons.contains(0));

    // A unit still in stock is consumed by the weighing that registers it.
    m_sons.clear();
    // Same form, same weight, another unit: what differs from the refused attempt is that 8151 is
    // still in stock.
    e.id_lote_entrada = 8151;
    e.Edit2->setPeso(kg("12.5"));
    e.B_Confirma->click();
    QCOMPARE(pesos(), QStringList{"12.500"});
    // Reads both effects in one text: "1|1" means the unit is marked as consumed and exactly one
    // weighing points to it.
    QCOMPARE(m_banco->valor(QStringLiteral("select cancelado || '|' || (select count(*) from varno_pec.pesagem_desossa d"
                                           " where d.id_lote_entrada = 8151) from varno_pcp.lote_entrada"
                                           " where id_lote_entrada = 8151"))
                 .toString(),
             QStringLiteral("1|1"));
    QCOMPARE(m_sons, QList<int>{0});
}

void TstConfirmacao::recusaDeUmaPeca_data()
{
    // Each row carries the SQL that creates the cause of the refusal and the SQL that removes it,
    // so one test body serves all the causes.
    QTest::addColumn<QString>("produto");
    QTest::addColumn<QString>("prepara");
    QTest::addColumn<QString>("desfaz");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("product not received")
        << "81" << "update varno_pcp.ordem_producao set id_recepcao_produto = 8101 where id_ordem_producao = 8101"
        << "update varno_pcp.ordem_producao set id_recepcao_produto = null where id_ordem_producao = 8101"
        << "Produto não permitido!\nO lote de matéria prima 8101 da Ordem de Produção 8101 está relacionado à "
           "recepção [8101] e este produto não foi recepcionado!";
    QTest::newRow("planning table concluded")
        << "81" << "update varno_pcp.tabela_pcp set situacao = 'C' where id_tabela_pcp = 8101"
        << "update varno_pcp.tabela_pcp set situacao = 'I' where id_tabela_pcp = 8101"
        << "Operação não Permitida! Ordem de Produção já conclúida! ";
    // This trigger fails on any insert, unlike the one in tudoOuNadaErroServidor, because a single
    // piece has no earlier insert to roll back.
    QTest::newRow("server error")
        << "81"
        << "create function varno_pec.falha_teste() returns trigger language plpgsql as $$"
           " begin raise exception 'falha no servidor'; end $$;"
           "create trigger falha_teste before insert on varno_pec.pesagem_desossa"
           " for each row execute function varno_pec.falha_teste()"
        << "drop trigger falha_teste on varno_pec.pesagem_desossa; drop function varno_pec.falha_teste()"
        << "falha no servidor";
}

void TstConfirmacao::recusaDeUmaPeca()
{
    // One piece: refused by what the server holds at the moment of the confirmation (read again
    // by each one), or failed by the server, nothing stays, its unit stays in stock and no
    // transaction is left open; once the cause is gone the same confirmation registers.
    QFETCH(QString, produto);
    QFETCH(QString, prepara);
    QFETCH(QString, desfaz);
    QFETCH(QString, mensagem);
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("M"));
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.Edit3->setText(produto);
    // The cause is created after the station has opened, so nothing read at opening can explain
    // the refusal; it has to come from the confirmation itself.
    m_banco->executa(prepara);
    // A failed check returns from the test at once. The guard then still removes the trigger or
    // restores the row, which would otherwise break the tests that follow.
    auto restaura = qScopeGuard([&] { m_banco->executa(desfaz); });
    e.id_lote_entrada = 8120;
    e.Edit2->setPeso(kg("12.5"));
    e.B_Confirma->click();
    QCOMPARE(pesos(), QStringList{});
    QVERIFY2(apresentador.textos().size() == 1 && apresentador.textos().first().contains(mensagem),
             qPrintable(apresentador.textos().join(u'|')));
    // The error sound may arrive in two ways, as a flag on the recorded message or as code 1
    // through the sound hook; either one is accepted.
    QVERIFY(apresentador.registros.first().mensagem.somErro || m_sons.contains(1));
    QVERIFY(!m_sons.contains(0));
    QCOMPARE(m_banco->valor(QStringLiteral("select cancelado from varno_pcp.lote_entrada where id_lote_entrada = 8120")).toInt(), 0);
    QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from pg_stat_activity where datname = current_database()"
                                           " and state like 'idle in transaction%'"))
                 .toInt(),
             0);
    QVERIFY(!e.confirmando());

    // From here the undo runs by hand, so the guard is dismissed first. Otherwise it would run a
    // second time at the end, and dropping a trigger that is already gone is an error.
    restaura.dismiss();
    m_banco->executa(desfaz);
    m_sons.clear();
    apresentador.registros.clear();
    e.id_lote_entrada = 8120;
    e.Edit2->setPeso(kg("12.5"));
    e.B_Confirma->click();
    QCOMPARE(pesos(), QStringList{"12.500"});
    // The unit that the refusal left at 0 is now consumed, together with the weighing that
    // registers.
    QCOMPARE(m_banco->valor(QStringLiteral("select cancelado from varno_pcp.lote_entrada where id_lote_entrada = 8120")).toInt(), 1);
    QCOMPARE(m_sons, QList<int>{0});
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
}

void TstConfirmacao::semSegundaConfirmacao()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("B"));
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // While the weight warning is open, F5, the scale's packet and a second press change nothing.
    int tentativas = 0;
    // Called while the first confirmation is still waiting on the warning, so what it does is
    // nested inside that confirmation.
    apresentador.aoApresentar = [&](QDialog &d) {
        if (!qobject_cast<TF_MensagensPesagemDesossa *>(&d))
            return;
        QVERIFY(e.confirmando());
        // 20 kg lies inside the range of 16 to 24, so a second confirmation that got through would
        // register it without a warning and pesos() would show it.
        e.Peso_Gravar = kg("20");
        e.Nova_Pesagem = true;
        e.B_Confirma->setEnabled(true);
        e.B_Confirma->click();
        // Calls the handler directly, past the button, so the refusal cannot rest on the button's
        // state alone.
        e.B_ConfirmaClick(true);
        QTest::keyClick(&e, Qt::Key_F5);
        // A failed check in the lambda leaves the lambda early. The count, compared with 1
        // afterwards, proves that the attempts ran to the end, once.
        ++tentativas;
    };
    // 40 kg is above the maximum of 24, which is what opens the warning the handler needs.
    e.Peso_Gravar = kg("40");
    e.Nova_Pesagem = true;
    e.B_Confirma->setEnabled(true);
    e.B_Confirma->click();
    QCOMPARE(tentativas, 1);
    QCOMPARE(apresentador.registros.size(), 1);
    QCOMPARE(pesos(), QStringList{});
    QVERIFY(!e.confirmando());
}

void TstConfirmacao::atividadeParaControleParada()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("M"));
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QSignalSpy atividade(&e, &TF_PesagemDesossaDetalhe::atividade);
    // The same weighing is made twice, first with the panel hidden and then shown. Both register
    // 5.000, but the signal comes with the second alone, so the panel decides the signal and not
    // the registration.
    e.pnlParar->hide();
    e.Edit2->setPeso(kg("5"));
    e.B_Confirma->click();
    QCOMPARE(atividade.count(), 0);
    e.pnlParar->show();
    e.Edit2->setPeso(kg("5"));
    e.B_Confirma->click();
    QCOMPARE(atividade.count(), 1);
    QCOMPARE(pesos(), (QStringList{"5.000", "5.000"}));
}

void TstConfirmacao::confirmadaPelaBalanca()
{
    // The simulated scale with automatic weighing: a stable weight registers by itself, once.
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("B"));
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QVERIFY(e.CheckBox1->isChecked());
    // Weighing may already be running when the station opens, and pressing the button then could
    // change that state, so it is pressed only if needed.
    if (!e.Pesando)
        e.SpeedButton10->click();
    QVERIFY(e.Pesando);
    const TLeituraBalanca &leitura = e.dispositivos()->leitura;
    // Sends one frame and waits until the station has dealt with it. A packet ends up either
    // decoded or replaced by a newer one, so the sum of both counters is watched, with its value
    // taken before the send.
    const auto envia = [&](const QByteArray &quadro) {
        const quint64 antes = leitura.pacotesDecodificados() + leitura.pacotesSubstituidos();
        m_balanca->envia(quadro);
        QTRY_COMPARE(leitura.pacotesDecodificados() + leitura.pacotesSubstituidos(), antes + 1);
    };
    // The literal is split after \x02 because a hex escape swallows all the hex digits that
    // follow, and E, 0 and 1 are such digits. The seven digits 0018500 with three decimals read as
    // 18.500 kg, inside the range of 16 to 24.
    const QByteArray estavel = "\x02" "E0018500kg\r\n";
    envia(estavel);
    envia(estavel);
    // Nobody presses the button here: the registration comes from the event loop, so the test has
    // to wait for it.
    QTRY_COMPARE(pesos(), QStringList{"18.500"});
    // The confirmation must be over before the next frames go out. Otherwise they could be ignored
    // merely because one was still running, and the check for a repeated piece would prove
    // nothing.
    QTRY_VERIFY(!e.confirmando());
    // The same piece still on the scale is not registered again.
    envia(estavel);
    envia(estavel);
    QCOMPARE(pesos(), QStringList{"18.500"});
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
    QVERIFY(m_sons.contains(0));
}

// ---- the lot of the user ----

void TstConfirmacao::loteDoUsuarioEmQualquerCaixa_data()
{
    const QString operador = BancoTeste::operador();
    QString outro = operador;
    // Swaps the first character for x, or for y if it already is x, so the name keeps its length
    // and differs in one place.
    outro[0] = outro.at(0) == u'x' ? u'y' : u'x';
    QString misto = operador.toUpper();
    // The first letter stays as the database has it and the rest is upper case: "operador" gives
    // "oPERADOR", which with the blanks below becomes "  oPERADOR ".
    misto[0] = operador.at(0);
    QTest::addColumn<QString>("usuario");
    QTest::addColumn<bool>("aceito");
    QTest::newRow("as the database knows the user") << operador << true;
    QTest::newRow("in upper case") << operador.toUpper() << true;
    QTest::newRow("in mixed case with blanks") << QStringLiteral("  ") + misto + u' ' << true;
    QTest::newRow("another user, one character apart") << outro << false;
}

// A lot of the operator's, whatever the case the plant typed the user in: the lot search offers
// it and the confirmation takes it; another user's lot neither offers nor takes.
void TstConfirmacao::loteDoUsuarioEmQualquerCaixa()
{
    QFETCH(QString, usuario);
    QFETCH(bool, aceito);
    // Turns on the use of lots and builds lot 81 with its species, its family and its user. The
    // user's name, in the spelling under test, is the one thing that varies between rows.
    m_banco->executa(QStringLiteral(
        "update varno.config_varno set utiliza_rendimento = '1';"
        "insert into varno_pec.especie_gado (id_especie_gado, descricao) values (81, 'BOVINO CONFIRMA');"
        "insert into varno_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, origem, operacao)"
        " values (81, '81', 'LOTE CONFIRMA', 1, 'D', 'E');"
        "insert into varno_pcp.parametro_lote_especie (id_parametro_lote, id_especie_gado) values (81, 81);"
        "insert into varno_pcp.familia_lote (id_parametro_lote, id_familia) values (81, 81);"
        "insert into varno_pcp.parametro_lote_usuario (id_parametro_lote, usuario) values (81, '%1')")
                         .arg(usuario));
    // init() does not touch these tables, and the next data row inserts the same ids, so they must
    // go even when a check fails. The rows that refer to the lot are deleted before the lot
    // itself. Declared before the scenario, the guard runs after the station has gone.
    const auto restaura = qScopeGuard([this] {
        m_banco->executa(QStringLiteral("update varno.config_varno set utiliza_rendimento = '0';"
                                        "delete from varno_pcp.parametro_lote_usuario where id_parametro_lote = 81;"
                                        "delete from varno_pcp.familia_lote where id_parametro_lote = 81;"
                                        "delete from varno_pcp.parametro_lote_especie where id_parametro_lote = 81;"
                                        "delete from varno_pcp.parametro_lote where id_parametro_lote = 81;"
                                        "delete from varno_pec.especie_gado where id_especie_gado = 81"));
    });
    ApresentadorGravador apresentador;
    QStringList listados;
    apresentador.aoApresentar = [&](QDialog &dialogo) {
        auto *pesquisa = dynamic_cast<TF_PesquisaGlobal5 *>(&dialogo);
        if (!pesquisa)
            return;
        // The first column holds the lot number; it is trimmed because the comparison below is
        // with the bare "81".
        for (int i = 0; i < pesquisa->Query->recordCount(); ++i)
            listados << pesquisa->Query->rowValue(i, 0).toString().trimmed();
        // With nothing offered there is nothing to pick, so the search is left by reject().
        // Otherwise the lot is looked up through the search's own button, as an operator would do.
        if (listados.isEmpty()) {
            dialogo.reject();
            return;
        }
        pesquisa->ComboBox1->setCurrentIndex(0);
        pesquisa->Word_Search->setText(QStringLiteral("81"));
        pesquisa->B_Localiza->click();
    };
    const Cenario c = abre(QStringLiteral("M"));
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.Edit4->setFocus();
    // Focus may arrive through the event loop, and F3 has to reach a field that has it, so the
    // test waits first.
    QTRY_VERIFY(e.Edit4->hasFocus());
    QTest::keyClick(e.Edit4, Qt::Key_F3);
    QCOMPARE(listados, aceito ? QStringList{QStringLiteral("81")} : QStringList{});
    if (!aceito) {
        // The operator types the lot the search did not offer.
        e.Edit4->setText(QStringLiteral("81"));
        // setText does not leave the field, so the exit handler that looks up the typed lot is
        // called directly.
        e.Edit4Exit();
    }
    // Both ways lead to lot 81 in the form, the other user's included. The refusal further down is
    // therefore the confirmation's own and not the effect of an empty lot.
    QCOMPARE(e.id_parametro_lote.toInt(), 81);
    // Drops the record of the search dialog, so that the checks below see just what the
    // confirmation presents.
    apresentador.registros.clear();
    e.Edit2->setPeso(kg(QStringLiteral("10")));
    e.B_Confirma->click();
    QCOMPARE(pesos(), aceito ? QStringList{QStringLiteral("10.000")} : QStringList{});
    if (aceito)
        QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
    else
        QVERIFY2(!apresentador.textos().isEmpty()
                     && apresentador.textos().first().startsWith(QStringLiteral("Lote Inexistente ou não permitido")),
                 qPrintable(apresentador.textos().join(u'|')));
}

// The macro needs the class declaration but not the bodies, so the slots defined below it run as
// well.
QTEST_MAIN(TstConfirmacao)
void TstConfirmacao::grelhaLidaUmaVez_data()
{
    QTest::addColumn<int>("pecas");
    QTest::newRow("one piece") << 1;
    QTest::newRow("three pieces") << 3;
}

void TstConfirmacao::grelhaLidaUmaVez()
{
    // The refresh after a confirmation reads the grid and the totals once each, from the event
    // loop once the confirmation is over (nothing of it on the press path), and shows what was
    // registered: every weighing of the order, the newest current, the totals counting them.
    QFETCH(int, pecas);
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("M"));
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    const int antes = e.Q_Principal->recordCount();
    const int registradasAntes = e.txtQtdeRegistradaOP->text().toInt();
    // An empty text would turn into 0 just like a real zero, so the total must be on screen before
    // it can serve as the starting point.
    QVERIFY(!e.txtQtdeRegistradaOP->text().isEmpty());
    const QString grade = SqlPrincipal().join(u'\n');
    const QString totais = SqlTotal().join(u'\n');
    int leiturasGrade = 0;
    int leiturasTotais = 0;
    // Called with the text of the queries as they run. The grid's query is matched by its ending,
    // which allows for text before it, while the totals must match in full; a match adds 1 to its
    // counter.
    Consulta::aoExecutar = [&](const QString &sql) {
        leiturasGrade += sql.endsWith(grade);
        leiturasTotais += sql == totais;
    };
    // The hook refers to locals of this test, so it has to be removed on an early return too.
    const auto semEscuta = qScopeGuard([] { Consulta::aoExecutar = nullptr; });
    e.Edit2->setPeso(kg("12"));
    e.nEdtQtdManual->setValue(pecas);
    e.B_Confirma->click();
    // Still zero right after the press: the refresh is queued and has not run. A refresh moved
    // into the press path would fail here.
    QCOMPARE(leiturasGrade, 0);
    QCOMPARE(leiturasTotais, 0);
    // Waiting runs the event loop and lets the queued refresh happen. The totals are then compared
    // without waiting, so they have to be read in the same go as the grid.
    QTRY_COMPARE(leiturasGrade, 1);
    QCOMPARE(leiturasTotais, 1);
    Consulta::aoExecutar = nullptr;
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
    QCOMPARE(pesos().size(), pecas);
    QCOMPARE(e.Q_Principal->recordCount(), antes + pecas);
    // Record numbers count from zero, so the newest weighing is the first row. With three pieces
    // its number is 4 + 3 = 7.
    QCOMPARE(e.Q_Principal->recNo(), 0);
    QCOMPARE(e.Q_Principal->fieldValue(QStringLiteral("NUMERO")).toInt(), 4 + pecas);
    // Checks the view as well as the query, since the grid could lag behind the data it shows.
    QCOMPARE(e.DBGrid1->model()->rowCount(), antes + pecas);
    QCOMPARE(e.DBGrid1->currentIndex().row(), 0);
    QCOMPARE(e.txtQtdeRegistradaOP->text().toInt(), registradasAntes + pecas);
}

void TstConfirmacao::destinoComOsFatos_data()
{
    QTest::addColumn<QString>("forma");
    QTest::addColumn<QString>("peso");
    QTest::addColumn<int>("pecas");
    QTest::addColumn<int>("leiturasDestino");
    QTest::newRow("manual, one piece") << "M" << "12" << 1 << 1;
    QTest::newRow("manual, three pieces") << "M" << "12" << 3 << 1;
    // The warning waits on the operator: the destination is read again after it.
    QTest::newRow("scale, weight released at the warning") << "B" << "30" << 1 << 2;
}

void TstConfirmacao::destinoComOsFatos()
{
    // The order's destination travels with the confirmation's facts, in its first round trip, and
    // serves every check and label of the confirmation, unless a dialog waited on the operator.
    QFETCH(QString, forma);
    QFETCH(QString, peso);
    QFETCH(int, pecas);
    QFETCH(int, leiturasDestino);
    ApresentadorGravador apresentador;
    const Cenario c = abre(forma);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    // Clearing Cancelou stands in for the release: the 30 kg, above the maximum of 24, then
    // registers instead of being refused.
    apresentador.aoApresentar = [&e](QDialog &d) {
        // The supervisor releases the weight.
        if (qobject_cast<TF_MensagensPesagemDesossa *>(&d))
            e.Cancelou = false;
    };
    if (forma == QLatin1String("B")) {
        e.Peso_Gravar = kg(peso);
        e.Nova_Pesagem = true;
        e.B_Confirma->setEnabled(true);
    } else {
        e.Edit2->setPeso(kg(peso));
        e.nEdtQtdManual->setValue(pecas);
    }
    const QString destino = SqlVerificaDestino().join(u'\n');
    QList<quint64> idasDestino;
    QList<quint64> idasFatos;
    // Zero means that no query has been seen yet; the first one sets the round trip against which
    // the others are compared.
    quint64 primeira = 0;
    Consulta::aoExecutar = [&](const QString &sql) {
        const quint64 ida = Consulta::idasAoServidor();
        if (primeira == 0)
            primeira = ida;
        if (sql == destino)
            idasDestino << ida;
        // The facts query is recognised by its column alias "as recepcoes", so renaming that alias
        // in the SQL means changing it here.
        if (sql.contains(QLatin1String("as recepcoes")))
            idasFatos << ida;
    };
    const auto semEscuta = qScopeGuard([] { Consulta::aoExecutar = nullptr; });
    e.B_Confirma->click();
    Consulta::aoExecutar = nullptr;
    QCOMPARE(pesos().size(), pecas);
    QCOMPARE(idasFatos.size(), 1);
    // Queries sent together share the same count of round trips. Equality with the first query's
    // count shows that the facts, and below the destination, went out in the first trip.
    QCOMPARE(idasFatos.first(), primeira);
    // One read serves all three pieces of a manual weighing; the released scale weight needs two,
    // one before the warning and one after it.
    QCOMPARE(idasDestino.size(), leiturasDestino);
    QCOMPARE(idasDestino.first(), primeira);
    QVERIFY(!e.confirmando());
}

#include "tst_confirmacao.moc"
