// The raw-material return at a real station against a real plant database: the typed label's
// completion, what a box can take back (alone and from two connections), the screen's checks,
// registration and sounds with the station's devices lent to it, a server error that leaves
// nothing, and the reversal of a return.
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"
#include "support/estacaoteste.h"

#include "production/board/tf_pesagemdesossa.h"
#include "production/station/return/retornomateriaprima.h"
#include "production/station/return/tf_pesagemdesossaretorno.h"
#include "production/station/return/tf_pesagemdesossaretornoestorno.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "devices/dispositivosestacao.h"
#include "forms/som.h"
#include "forms/tf_verificasenha.h"
#include "forms/tnumedit.h"
#include "session/datamodule.h"
#include "session/consulta.h"
#include "session/erros.h"
#include "session/tquery.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSerialPort>
#include <QTest>
#include <QToolButton>

#include <chrono>
#include <functional>

namespace {

using Cenario = CenarioEstacao;

// The parse result is dereferenced without a check, so pass only literals that are valid weights.
Peso kg(const char *texto)
{
    return *Peso::deTexto(QString::fromLatin1(texto));
}

// A stable generic frame of the test station's default scale: STX, "E", 7 digits of grams.
QByteArray quadroEstavel(const char *quilos)
{
    // For "3.000" the weight is 3000 g, padded to "0003000", and the frame is STX, "E0003000kg",
    // CR, LF. "\x02" and "E" are separate literals because a hex escape takes every hex digit
    // after it: "\x02E" would be the single byte 0x2E.
    const Peso p = *Peso::deTexto(QString::fromLatin1(quilos));
    return "\x02" "E" + QByteArray::number(p.gramas()).rightJustified(7, '0') + "kg\r\n";
}

// Qt reports a child widget as visible only once its window is shown, so the isVisible checks of
// the tests need this first. A failed wait is recorded, but it returns only from this helper and
// the caller goes on.
void mostra(QDialog &d)
{
    d.show();
    d.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&d));
}

} // namespace

// The rule tests call RegistraRetorno directly and the screen tests go through naTela. Both work
// on the same database, where init removes the returns of the test before, so each test finds its
// box with its full weight to give back.
class TstRetorno : public QObject, private EstacaoTeste {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void completaEtiqueta_data();
    void completaEtiqueta();
    void limiteDaCaixa_data();
    void limiteDaCaixa();
    void semNumeroDeCaixa();
    void duasConexoes();
    void confirmacaoNaTela_data();
    void confirmacaoNaTela();
    void pesagemAutomaticaUmaVezPorEsvaziamento();
    void erroNoServidorNaoDeixaNada();
    void protocoloDePedido();
    void segundaViaSemPermissao();
    void estorno_data();
    void estorno();

private:
    // The station of order 1502 with its return screen open; acao drives the screen.
    void naTela(ApresentadorGravador &a, const std::function<void(TF_PesagemDesossaRetorno &)> &acao);
    // One text for all the returns, oldest first: box read, weight returned, then number, movement
    // type and weight of the new lot, as in "1551:3.250:number:702:3.250". It is empty when there
    // are none. The inner join leaves out a return whose lot is missing.
    QString retornos() const
    {
        return m_banco
            ->valor(QStringLiteral("select coalesce(string_agg(r.id_lote_entrada_lido || ':' || r.peso_retorno || ':'"
                                   "  || l.numero_caixa || ':' || l.tipo_movimento || ':' || l.peso, ','"
                                   "  order by r.id_entrada_desossa_retorno), '')"
                                   "  from varno_pec.entrada_desossa_retorno r"
                                   "  join varno_pcp.lote_entrada l on l.id_lote_entrada = r.id_lote_entrada_retorno"))
            .toString();
    }
    // Counts the lots on their own, so a lot left behind without its return record shows up here;
    // the join in retornos would hide it.
    int lotesDeRetorno() const
    {
        return m_banco->valor(QStringLiteral("select count(*) from varno_pcp.lote_entrada where tipo_movimento = 702"))
            .toInt();
    }
    // Types of the sounds asked for since the last clear, in order; 0 is the OK sound.
    QList<int> m_sons;
};

void TstRetorno::initTestCase()
{
    preparaEstacao(QStringLiteral(PLANTA_CARCACA_SQL));
    // A failed check inside preparaEstacao returns only from that function, so the failure has to
    // be asked for here before a half-prepared database is used.
    if (QTest::currentTestFailed())
        return;
    // The return plant is loaded on top of the carcass plant, after it.
    QFile extra(QStringLiteral(PLANTA_RETORNO_SQL));
    QVERIFY(extra.open(QIODevice::ReadOnly));
    m_banco->executa(QString::fromUtf8(extra.readAll()));
    m_banco->executa(QStringLiteral("insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario) "
                                    "values (151, '%1')")
                         .arg(BancoTeste::operador()));
    ligaPortas();
    // The callback keeps a pointer to this object, so cleanupTestCase has to take it out again.
    instalaSom([this](int tipo) { m_sons << tipo; });
}

void TstRetorno::init()
{
    // The order matters: the lots of the returns are found through the return records, so they go
    // first. With the records deleted, nothing here would lead to those lots and lotesDeRetorno
    // would count them in the next test.
    m_banco->executa(QStringLiteral("delete from varno_pcp.lote_entrada where id_lote_entrada in"
                                    "  (select id_lote_entrada_retorno from varno_pec.entrada_desossa_retorno);"
                                    "delete from varno_pec.entrada_desossa_retorno"));
    m_erros.clear();
    m_sons.clear();
}

void TstRetorno::cleanup()
{
    // Errors gathered while the test ran fail it here, even when its own comparisons passed.
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
}

void TstRetorno::cleanupTestCase()
{
    instalaSom({});
    encerraEstacao();
}

// Opens the return screen as the operator does. The button's click presents the dialog, the
// presenter passes it to aoApresentar, and acao runs there while the station is still inside the
// click. When the click returns, the screen has been closed and the reader must be back with the
// station.
void TstRetorno::naTela(ApresentadorGravador &a, const std::function<void(TF_PesagemDesossaRetorno &)> &acao)
{
    // The line's default entry mode is set before the station is opened on it, so that each test
    // starts in the same mode whatever ran before.
    m_banco->executa(QStringLiteral("update varno_pcp.linha_producao set forma_entrada_padrao = 'L'"
                                    " where id_linha_producao = 151"));
    Cenario c = preparaCenario(QStringLiteral("LINHA CARCACA"), 1502);
    c.estacao->show();
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QVERIFY(e.btnRetornarMateriaPrima->isVisible());
    QVERIFY(e.dispositivos()->ComPortLeitor->isOpen());
    // Set before acao runs, because acao makes the screen raise messages and other dialogs that
    // pass through the same hook. It also proves at the end that the screen was presented at all;
    // otherwise the checks in acao would be skipped without a failure.
    bool aberta = false;
    a.aoApresentar = [&](QDialog &d) {
        auto *tela = qobject_cast<TF_PesagemDesossaRetorno *>(&d);
        if (!tela || aberta)
            return;
        aberta = true;
        // The station's reader is lent to the screen.
        QVERIFY(!e.dispositivos()->ComPortLeitor->isOpen());
        mostra(*tela);
        acao(*tela);
        tela->close();
    };
    e.btnRetornarMateriaPrima->click();
    // The hook refers to locals of this function, so it must not outlive the call.
    a.aoApresentar = {};
    QVERIFY(aberta);
    QVERIFY(e.dispositivos()->ComPortLeitor->isOpen());
}

// ---- rules ----

void TstRetorno::completaEtiqueta_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("digitos"); // the box number's length for the text's length; 0 none
    QTest::addColumn<QString>("completa");
    // Digits are padded with zeros to fifteen and get an R in front, sixteen characters in all.
    QTest::newRow("digits without a layout") << "123" << 0 << "R000000000000123";
    QTest::newRow("R and digits") << "R123" << 0 << "R000000000000123";
    QTest::newRow("A and digits") << "A12" << 0 << "A000000000000012";
    QTest::newRow("sixteen characters as typed") << "R100000000150111" << 0 << "R100000000150111";
    // Letters with no digits after them: there is nothing to pad, and the text comes back as
    // typed.
    QTest::newRow("PA never completed") << "PA" << 0 << "PA";
    // Twelve digits and a layout of twelve: the text is already a box number and must not become
    // an R label. The next row has four digits against the same layout, so it is completed.
    QTest::newRow("a box number of its layout's length") << "150000001551" << 12 << "150000001551";
    QTest::newRow("a layout of another length") << "1234" << 12 << "R000000000001234";
}

void TstRetorno::completaEtiqueta()
{
    QFETCH(QString, texto);
    QFETCH(int, digitos);
    QFETCH(QString, completa);
    // In the data 0 stands for "no layout", which the function takes as an empty optional and not
    // as a length of zero.
    QCOMPARE(CompletaEtiqueta(texto, digitos ? std::optional<int>(digitos) : std::nullopt), completa);
}

void TstRetorno::limiteDaCaixa_data()
{
    // The weights are returned one after the other from box 1551, which holds 14.100 kg. 4.100 +
    // 10.000 uses it up exactly and is accepted; 4.100 + 10.001 makes 14.101 and is refused. The
    // message shows that total, not the last weight alone.
    QTest::addColumn<QStringList>("pesos");
    QTest::addColumn<QString>("recusa"); // of the last weight; empty when accepted
    QTest::newRow("all that is left") << QStringList{"4.100", "10.000"} << "";
    QTest::newRow("a gram more")
        << QStringList{"4.100", "10.001"}
        << "Atenção! O Peso da Etiqueta Lida: 14.100 é Menor que o Peso de Retorno: 14.101 !";
    QTest::newRow("one return above the box")
        << QStringList{"14.200"} << "Atenção! O Peso da Etiqueta Lida: 14.100 é Menor que o Peso de Retorno: 14.200 !";
}

void TstRetorno::limiteDaCaixa()
{
    QFETCH(QStringList, pesos);
    QFETCH(QString, recusa);
    const QSqlDatabase banco = TDataModule_Library::banco();
    QString erro;
    for (const QString &p : pesos) {
        // A refusal arrives as an exception and the loop goes on after it, so the data must keep
        // the refused weight last for the counts below to hold.
        try {
            RegistraRetorno(banco, 1502, 1551, *Peso::deTexto(p), 1, Peso(), 151, QStringLiteral("ESTACAO-TESTE"));
        } catch (const RecusaRetorno &r) {
            erro = r.texto();
        }
    }
    QCOMPARE(erro, recusa);
    // A refused return leaves neither its record nor its lot: two weights with the last refused
    // give 2 - 1 = 1 of each, and a single refused weight gives 0.
    QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno_pec.entrada_desossa_retorno")).toInt(),
             int(pesos.size()) - (recusa.isEmpty() ? 0 : 1));
    QCOMPARE(lotesDeRetorno(), int(pesos.size()) - (recusa.isEmpty() ? 0 : 1));
}

// The real number generator is renamed instead of dropped so that it can be put back, and a
// function of the same name and argument types that returns an empty text takes its place.
void TstRetorno::semNumeroDeCaixa()
{
    // No box number can be drawn: nothing is stored.
    m_banco->executa(QStringLiteral(
        "alter function varno_pcp.pkg_lote_entrada__gera_numero_caixa(numeric, numeric) rename to gera_numero_caixa_real;"
        "create function varno_pcp.pkg_lote_entrada__gera_numero_caixa(p_codigo_empresa numeric, p_linha numeric)"
        " returns varchar language sql as $$ select ''::varchar $$"));
    QString erro;
    try {
        RegistraRetorno(TDataModule_Library::banco(), 1502, 1551, kg("2.000"), 1, Peso(), 151, QString());
    } catch (const RecusaRetorno &r) {
        erro = r.texto();
    }
    // Put back before the comparisons, since a failed QCOMPARE leaves the function at once and
    // later tests would then draw no box numbers. The replacement is dropped first because both
    // would have the same name and arguments.
    m_banco->executa(QStringLiteral(
        "drop function varno_pcp.pkg_lote_entrada__gera_numero_caixa(numeric, numeric);"
        "alter function varno_pcp.gera_numero_caixa_real(numeric, numeric) rename to pkg_lote_entrada__gera_numero_caixa"));
    QCOMPARE(erro, QStringLiteral("Não foi possível gerar o número da caixa do retorno! Nada foi gravado."));
    QCOMPARE(retornos(), QString());
    QCOMPARE(lotesDeRetorno(), 0);
}

void TstRetorno::duasConexoes()
{
    // Two stations return 6 kg each from the 10 kg box: the second waits for the first (a
    // bounded wait, with a clear message) and, once the first committed, is refused.
    QSqlDatabase b1 = m_banco->conectaOperador(QStringLiteral("retorno1"));
    QSqlDatabase b2 = m_banco->conectaOperador(QStringLiteral("retorno2"));
    const auto retorna = [](const QSqlDatabase &b) {
        RegistraRetorno(b, 1502, 1573, kg("6.000"), 1, Peso(), 151, QStringLiteral("ESTACAO-TESTE"));
    };
    // The test opens this transaction itself, so the first return stays uncommitted and keeps its
    // hold on the box until the commit below.
    QVERIFY(b1.transaction());
    retorna(b1);
    const auto inicio = std::chrono::steady_clock::now();
    QString espera;
    try {
        retorna(b2);
    } catch (const RecusaRetorno &r) {
        espera = r.texto();
    }
    QCOMPARE(espera, QStringLiteral("Outra estação está usando esta caixa. Nada foi gravado; tente novamente."));
    // Both connections run on this one thread and the first commits only after this point, so a
    // wait without a limit would never end. The limit is checked with a clock that does not jump
    // when the system time is changed.
    QVERIFY(std::chrono::steady_clock::now() - inicio < std::chrono::seconds(8));
    QVERIFY(b1.commit());
    QString recusa;
    try {
        retorna(b2);
    } catch (const RecusaRetorno &r) {
        recusa = r.texto();
    }
    // After the commit the second connection sees the first 6 kg: 6.000 + 6.000 = 12.000 against a
    // box of 10.000. The same call that was told to try again is now refused for its weight.
    QCOMPARE(recusa, QStringLiteral("Atenção! O Peso da Etiqueta Lida: 10.000 é Menor que o Peso de Retorno: 12.000 !"));
    QCOMPARE(m_banco->valor(QStringLiteral("select sum(peso_retorno) from varno_pec.entrada_desossa_retorno"
                                           " where id_lote_entrada_lido = 1573"))
                 .toString(),
             QStringLiteral("6.000"));
    BancoTeste::fecha(QStringLiteral("retorno1"));
    BancoTeste::fecha(QStringLiteral("retorno2"));
}

// ---- the screen ----

void TstRetorno::confirmacaoNaTela_data()
{
    QTest::addColumn<QString>("tara");
    QTest::addColumn<QString>("etiqueta");
    QTest::addColumn<QString>("liquido");
    QTest::addColumn<QString>("mensagem"); // empty: registered
    QTest::newRow("registered") << "0.500" << "150000001551" << "3.250" << "";
    // Tare and label are both wrong in this row, and only the tare is told, which fixes the order
    // of the checks. The message rounds the tare to two decimals.
    QTest::newRow("a negative tare, before the label and product checks")
        << "-0.500" << "" << "3.250" << "Valor Tara (-0.50) não pode ser menor que zero!";
    QTest::newRow("no label") << "0.000" << "" << "3.250" << "É necessário informar o Código de Barras!";
    // One gram above the box, with no earlier return: the screen passes on the refusal of the
    // registration itself.
    QTest::newRow("more than the box took")
        << "0.000" << "150000001551" << "14.101"
        << "Atenção! O Peso da Etiqueta Lida: 14.100 é Menor que o Peso de Retorno: 14.101 !";
}

void TstRetorno::confirmacaoNaTela()
{
    QFETCH(QString, tara);
    QFETCH(QString, etiqueta);
    QFETCH(QString, liquido);
    QFETCH(QString, mensagem);
    ApresentadorGravador a;
    QStringList mensagens;
    naTela(a, [&](TF_PesagemDesossaRetorno &t) {
        QVERIFY(t.lblPesagemDesativada->isVisible());
        t.btnAbrirPesagem->click();
        QCOMPARE(t.btnAbrirPesagem->text(), QStringLiteral("F1-E&ncerrar Pesagem"));
        QCOMPARE(t.edtProduto->text(), QStringLiteral("1502"));
        // The tare is entered after the weighing is opened; the negative one is accepted by the
        // field and refused only on confirmation.
        t.edtTara->setPeso(*Peso::deTexto(tara));
        if (!etiqueta.isEmpty()) {
            t.chkManual->setChecked(true);
            // setChecked changes the box without emitting clicked, so the handler is called by
            // hand. The same goes for leaving the label field, which takes no real change of
            // focus.
            t.chkManualClick();
            t.edtManualID->setText(etiqueta);
            t.edtManualIDExit();
            // An accepted label puts the screen into weighing and shows the box's full weight,
            // before any return is taken off it.
            QVERIFY(t.Pesando);
            QCOMPARE(t.lblPesoEtiqueta->text(), QStringLiteral("14.100"));
        }
        // What the scale's decoding leaves for a stable weight of a new piece.
        t.Peso_Gravar = *Peso::deTexto(liquido);
        // click() does nothing on a disabled button, and no scale frame has been sent here to
        // enable it.
        t.btnConfirma->setEnabled(true);
        // Sounds and messages from opening the weighing and reading the label are dropped, so what
        // follows belongs to the confirmation alone.
        m_sons.clear();
        a.registros.clear();
        t.btnConfirma->click();
        for (const auto &r : a.registros)
            mensagens << r.mensagem.texto;
        // The weighing ends whether the return was registered or refused; a new attempt starts
        // with reading the label again.
        QVERIFY(!t.Pesando);
        QCOMPARE(t.Q_PesagemRetorno->recordCount(), mensagem.isEmpty() ? 1 : 0);
        // The boxes' product prints no production label: no worker, registered or not.
        QVERIFY(!t.v_gera_etiqueta);
    });
    if (mensagem.isEmpty()) {
        QCOMPARE(mensagens, QStringList());
        QCOMPARE(m_sons, QList<int>{0});
        // Only the two ends are compared, because the box number between them is drawn by the
        // server.
        QVERIFY2(retornos().startsWith(QStringLiteral("1551:3.250:")), qPrintable(retornos()));
        QVERIFY(retornos().endsWith(QStringLiteral(":702:3.250")));
        QCOMPARE(m_banco->valor(QStringLiteral("select tara_total || ':' || codigo_almoxarifado || ':' || especie_movimento"
                                               "  from varno_pcp.lote_entrada where tipo_movimento = 702"))
                     .toString(),
                 QStringLiteral("0.500:1501:RET"));
    } else {
        QCOMPARE(mensagens, QStringList{mensagem});
        // The error sound of the refusal, never the OK sound.
        QVERIFY(!m_sons.contains(0));
        QCOMPARE(retornos(), QString());
    }
}

// One stable weight may confirm one return, and the scale must come back to zero before another
// can. The frames travel through the real serial path, so the results are waited for and not read
// at once.
void TstRetorno::pesagemAutomaticaUmaVezPorEsvaziamento()
{
    ApresentadorGravador a;
    naTela(a, [&](TF_PesagemDesossaRetorno &t) {
        t.btnAbrirPesagem->click();
        t.edtTara->setPeso(Peso());
        t.chkPesagemAuto->setChecked(true);
        t.chkManual->setChecked(true);
        // Run again after a registration because that ends the weighing; the check inside shows
        // the screen is ready to confirm once more.
        const auto leEtiqueta = [&t] {
            t.chkManualClick();
            t.edtManualID->setText(QStringLiteral("150000001551"));
            t.edtManualIDExit();
            QVERIFY(t.Pesando);
        };
        const auto conta = [this] {
            return m_banco->valor(QStringLiteral("select count(*) from varno_pec.entrada_desossa_retorno")).toInt();
        };
        leEtiqueta();
        // The scale's stable weight confirms by itself, once.
        m_balanca->envia(quadroEstavel("3.000"));
        QTRY_COMPARE(conta(), 1);
        QVERIFY(a.textos().join(QString()).isEmpty());
        // The piece stays on the scale: no second return, even with the label read again.
        leEtiqueta();
        m_balanca->envia(quadroEstavel("3.000"));
        m_balanca->envia(quadroEstavel("3.000"));
        // That nothing happens cannot be polled for: the count is already 1 and would pass at
        // once. The pause gives both frames time to arrive and be handled.
        QTest::qWait(300);
        QCOMPARE(conta(), 1);
        // The scale emptied, the next piece confirms by itself.
        m_balanca->envia(quadroEstavel("0"));
        QTest::qWait(200);
        m_balanca->envia(quadroEstavel("2.500"));
        QTRY_COMPARE(conta(), 2);
        QCOMPARE(m_sons.count(0), 2);
    });
    QCOMPARE(m_banco->valor(QStringLiteral("select string_agg(peso_retorno::text, ',' order by id_entrada_desossa_retorno)"
                                           "  from varno_pec.entrada_desossa_retorno"))
                 .toString(),
             QStringLiteral("3.000,2.500"));
}

void TstRetorno::erroNoServidorNaoDeixaNada()
{
    // The trigger makes the server itself fail on the return's insert, an error the program does
    // not raise as a refusal of its own.
    m_banco->executa(QStringLiteral(
        "create function varno_pec.teste_recusa() returns trigger language plpgsql as $$"
        " begin raise exception 'disco cheio'; end; $$;"
        "create trigger teste_recusa before insert on varno_pec.entrada_desossa_retorno"
        " for each row execute function varno_pec.teste_recusa()"));
    // The product is set to print production labels, otherwise v_gera_etiqueta would be false
    // anyway, as in confirmacaoNaTela, and its check would prove nothing.
    m_banco->executa(QStringLiteral("update varno_ven.produto set imprimir_etiqueta_producao = 1"
                                    " where sequencial_produto = 1502"));
    ApresentadorGravador a;
    naTela(a, [&](TF_PesagemDesossaRetorno &t) {
        t.btnAbrirPesagem->click();
        t.chkManual->setChecked(true);
        t.chkManualClick();
        t.edtManualID->setText(QStringLiteral("150000001551"));
        t.edtManualIDExit();
        t.Peso_Gravar = kg("2.000");
        t.btnConfirma->setEnabled(true);
        a.registros.clear();
        t.btnConfirma->click();
        QCOMPARE(a.registros.size(), 1);
        QVERIFY(a.registros.first().mensagem.texto.contains(QStringLiteral("disco cheio")));
        QVERIFY(!t.v_gera_etiqueta); // no label for what did not commit
    });
    // A failed check inside the lambda leaves only the lambda, so the trigger is removed and the
    // product restored in that case too.
    m_banco->executa(QStringLiteral("drop trigger teste_recusa on varno_pec.entrada_desossa_retorno;"
                                    "drop function varno_pec.teste_recusa();"
                                    "update varno_ven.produto set imprimir_etiqueta_producao = 0"
                                    " where sequencial_produto = 1502"));
    QCOMPARE(retornos(), QString());
    // The trigger sits on the return record alone, so a lot stored ahead of it has to be undone
    // with the transaction.
    QCOMPARE(lotesDeRetorno(), 0);
    // PostgreSQL refuses further statements in a failed transaction until it is rolled back, so
    // one left open would block the station's next work.
    QVERIFY(!emTransacao(TDataModule_Library::banco()));
}

void TstRetorno::protocoloDePedido()
{
    // A scale that answers requests: F5 asks it for the weight (its read command on the port),
    // and nothing is registered until it answers.
    m_banco->executa(QStringLiteral("update varno_pcp.parametro_balanca_item set protocolo_captura_peso = 1,"
                                    " comando_leitura_balanca = 80 where id_parametro_balanca_item = 11"));
    // A guard and not a last statement, because a failed check returns early and the other tests
    // need the scale back in the protocol that sends frames unasked.
    const auto restaura = qScopeGuard([this] {
        m_banco->executa(QStringLiteral("update varno_pcp.parametro_balanca_item set protocolo_captura_peso = 0,"
                                        " comando_leitura_balanca = null where id_parametro_balanca_item = 11"));
    });
    QSerialPort &balanca = m_balanca->dispositivo(); // the scale's own end
    ApresentadorGravador a;
    naTela(a, [&](TF_PesagemDesossaRetorno &t) {
        // With a scale that speaks only when asked there is no automatic weighing to offer, and
        // the confirm button is enabled without a stable weight, since pressing it is what asks.
        QVERIFY(!t.chkPesagemAuto->isVisible());
        QVERIFY(t.btnConfirma->isEnabled());
        // Closed, F5 says the weighing must be opened.
        t.btnConfirma->click();
        QCOMPARE(a.textos().last().trimmed(), QStringLiteral("É Necessário abrir a pesagem!"));
        t.btnAbrirPesagem->click();
        t.edtTara->setPeso(Peso());
        t.chkManual->setChecked(true);
        t.chkManualClick();
        t.edtManualID->setText(QStringLiteral("150000001551"));
        t.edtManualIDExit();
        // Empties the scale's end of the port, so that the bytes read below can only come from the
        // click that follows.
        balanca.readAll();
        t.btnConfirma->setEnabled(true);
        t.btnConfirma->click();
        QTRY_VERIFY(balanca.bytesAvailable() > 0);
        // The command is stored as a character code: 80 is "P" in ASCII. Only the first byte is
        // compared.
        QCOMPARE(balanca.readAll().left(1), QByteArray("P"));
        // The scale never answers in this test, so the label stays pending and the table is still
        // empty at the end.
        QVERIFY(t.Pesando);
    });
    QCOMPARE(retornos(), QString());
}

void TstRetorno::segundaViaSemPermissao()
{
    // Gives the order a return before the second copy of a label is asked for.
    RegistraRetorno(TDataModule_Library::banco(), 1502, 1551, kg("1.000"), 1, Peso(), 151, QString());
    ApresentadorGravador a;
    naTela(a, [&](TF_PesagemDesossaRetorno &t) {
        t.btnAbrirPesagem->click();
        a.aoApresentar = [](QDialog &d) {
            if (auto *login = qobject_cast<TF_VerificaSenha *>(&d)) {
                // The login itself is valid: what is refused is the operator's missing permission,
                // not the password.
                login->Usuario->setText(BancoTeste::operador());
                login->Senha->setText(BancoTeste::senhaOperador());
                login->SpeedButton2Click();
            }
        };
        a.registros.clear();
        t.btnSegundaViaGarrao->click();
        QCOMPARE(a.registros.last().mensagem.texto,
                 QStringLiteral("Usuário sem permissão para emitir segunda via de etiqueta! "
                                "Verifique as permissões no cadastro de funcionário!"));
        QCOMPARE(a.registros.last().mensagem.tamanhoFonte, 27);
        QVERIFY(!t.v_gera_etiqueta);
        // The weighing that was open is open again.
        QCOMPARE(t.btnAbrirPesagem->text(), QStringLiteral("F1-E&ncerrar Pesagem"));
    });
}

void TstRetorno::estorno_data()
{
    // A piece of SQL for the set clause that changes the return's lot while the dialog is open;
    // empty leaves the lot in stock.
    QTest::addColumn<QString>("estado"); // of the return's box before the reversal
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("the newest, in stock") << "" << "Estorno realizado com sucesso!";
    QTest::newRow("shipped meanwhile") << "expedido = 1"
                                       << "Operação não permitida! Esta Etiqueta já foi baixada no estoque!";
    QTest::newRow("used meanwhile")
        << "cancelado = 1" << "Operação não permitida! Esta Etiqueta foi Cancelada ou Utilizada na Entada Desossa!";
}

void TstRetorno::estorno()
{
    QFETCH(QString, estado);
    QFETCH(QString, mensagem);
    const QSqlDatabase banco = TDataModule_Library::banco();
    // Two returns of different weights, so that the 2.000 shown by the dialog proves it picked the
    // newest.
    RegistraRetorno(banco, 1502, 1551, kg("1.000"), 1, Peso(), 151, QString());
    RegistraRetorno(banco, 1502, 1551, kg("2.000"), 1, Peso(), 151, QString());
    ApresentadorGravador a;
    QStringList mensagens;
    naTela(a, [&](TF_PesagemDesossaRetorno &t) {
        QCOMPARE(t.Q_PesagemRetorno->recordCount(), 2);
        a.aoApresentar = [&](QDialog &d) {
            auto *dialogo = qobject_cast<TF_PesagemDesossaRetornoEstorno *>(&d);
            if (!dialogo)
                return;
            mostra(*dialogo);
            dialogo->rdbEntradaManual->click();
            // "<F2> Última Pesagem": the newest return, 2 kg.
            QVERIFY(dialogo->rdbUltimaPesagem->isChecked());
            QVERIFY(dialogo->SpeedButton2->isEnabled());
            QCOMPARE(dialogo->lblPeso->text(), QStringLiteral("2.000"));
            // The lot changes after the dialog has shown the return as reversible, so the refusal
            // has to come from a check made on confirming, not from what was read on opening. The
            // highest lot id is the 2 kg return.
            if (!estado.isEmpty())
                m_banco->executa(QStringLiteral("update varno_pcp.lote_entrada set %1 where id_lote_entrada ="
                                                " (select max(id_lote_entrada_retorno) from varno_pec.entrada_desossa_retorno)")
                                     .arg(estado));
            a.registros.clear();
            dialogo->SpeedButton2->click();
            for (const auto &r : a.registros)
                mensagens << r.mensagem.texto;
        };
        t.btnEstorno->click();
        // The screen's list is read again after the dialog: a reversal leaves the 1 kg return, a
        // refusal leaves both.
        QCOMPARE(t.Q_PesagemRetorno->recordCount(), estado.isEmpty() ? 1 : 2);
    });
    QCOMPARE(mensagens, QStringList{mensagem});
    QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno_pec.entrada_desossa_retorno")).toInt(),
             estado.isEmpty() ? 1 : 2);
    // Record and lot go together: a reversal removes both, and a refused one removes neither.
    QCOMPARE(lotesDeRetorno(), estado.isEmpty() ? 1 : 2);
}

QTEST_MAIN(TstRetorno)
#include "tst_retorno.moc"
