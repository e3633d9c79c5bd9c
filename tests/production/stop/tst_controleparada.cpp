// Production-stop control against a real plant database: idle time, active-order searches,
// stops recorded by idleness and by the button, the touch panel's choices and closing rules, a
// stop left open and resumed, log-off, and the stop's independence of the station's transaction.
#include "apresentadorgravador.h"
#include "bancoteste.h"

#include "forms/mensagens.h"
#include "production/stop/controleparada.h"
#include "production/stop/filtroociosidade.h"
#include "production/stop/tdbctrlgrid.h"
#include "production/stop/tf_controleparadaproducao.h"
#include "session/consulta.h"
#include "session/datahora.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/rotinas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QShortcutEvent>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

// Drives the production-stop form, its idle-time helpers and its input filter against a real
// database, checking both what the operator sees and which rows remain. initTestCase() sets up the
// connection and the error handler that the tests share, and init() resets tables, parameters and
// the end-of-application hook before a test. Tests that open the stop panel install an
// ApresentadorGravador, whose aoApresentar callback acts as the operator: it touches grid panels
// and buttons, and copies what it saw into locals that are compared after the form returns. Rows
// are read back through m_banco rather than the station's own connection, so uncommitted station
// work does not show in the counts.
class TstControleParada : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // Qt Test pairs a slot with the one of the same name ending in _data: the data slot fills the
    // table, then the test slot runs once per row. init() and cleanup() surround each of those
    // rows, so a row may change parameters or tables without affecting the next.
    void intervaloOcioso_data();
    void intervaloOcioso();
    void intervaloDoParametro_data();
    void intervaloDoParametro();
    void cronometro_data();
    void cronometro();
    void filtro_data();
    void filtro();
    void pesquisaOPAtiva_data();
    void pesquisaOPAtiva();

    void paradaOciosaDatadaParaTras();
    void ociosidadeSemOrdemNaoRegistra();
    void botaoSemOrdemAvisa();
    void trocaDeCategoriaLimpaMotivo();
    void motivosVisiveisAoTocarCategoria();
    void paradaAbertaRetomadaNoInicio();
    void falhaAoFecharMantemAberta();
    void paradaIndependeDaTransacaoAberta();
    void logoff_data();
    void logoff();
    void ociosidadePeloLacoDeEventos();
    void entradaReiniciaContagem();
    void horaDoServidorAvancaNaTransacao();
    void traducao();

private:
    void pesagem(int id, int ordem, const QString &quando, const QString &terminal = QStringLiteral("ESTACAO_TESTE"));
    int paradas(const QString &filtro = QStringLiteral("true")) const;
    QVariant campoParada(const QString &campo) const;
    static TF_ControleParadaProducao *painel(QDialog &dialogo);
    static void toca(TDBCtrlGrid *grade, const QString &texto);
    // The panels of a grid that the operator sees: on screen, inside the grid's view, not empty.
    static QStringList paineisVisiveis(TDBCtrlGrid *grade);

    std::unique_ptr<BancoTeste> m_banco;
    // Owned by the fixture: created in initTestCase() and deleted in cleanupTestCase(), before the
    // connection it adopted is closed.
    TDataModule_Library *m_modulo = nullptr;
    // Messages of exceptions that reached the installed error handler. cleanup() fails the test if
    // one is left here, so an error that no test looked for still shows up.
    QStringList m_erros;
};

void TstControleParada::initTestCase()
{
    // The same name as the default terminal of pesagem() and the one the tests expect in
    // estacao_trabalho. It is set before the connection and the data module exist, so that
    // whatever they read of the environment already has it.
    qputenv("ClientName", "ESTACAO_TESTE");
    m_banco = std::make_unique<BancoTeste>();
    QSqlDatabase host = m_banco->conectaOperador(QStringLiteral("host"));
    m_modulo = new TDataModule_Library;
    m_modulo->adotaConexao(host);
    // The handler captures this fixture, which is why cleanupTestCase() removes it before taking
    // anything else down.
    instalaManipuladorErro([this](const std::exception &e) { m_erros << mensagemDe(e); });
}

void TstControleParada::init()
{
    // Stops, weighings and lots are emptied so that an order or an open stop of one test cannot be
    // found by the next. The parameters row is an upsert, not an update, because the "no row" case
    // of intervaloDoParametro() deletes it. It leaves stop control on with 2 idle minutes, the
    // 120000 ms that later tests count on.
    m_banco->executa(QStringLiteral("delete from varno_pcp.controle_parada_producao;"
                                    "delete from varno_pec.pesagem_desossa;"
                                    "delete from varno_pcp.lote_entrada;"
                                    "insert into varno_pcp.parametros (codigo_empresa, utiliza_controle_paradas, "
                                    "tempo_ocioso_ctrl_paradas) values (1, 1, 2) on conflict (codigo_empresa) do "
                                    "update set utiliza_controle_paradas = 1, tempo_ocioso_ctrl_paradas = 2"));
    m_erros.clear();
    // logoff() puts a lambda here that refers to its own local variables, so the hook has to be
    // replaced before another test runs. In the remaining tests a request to end the application
    // counts as a failure.
    TF_ControleParadaProducao::encerraAplicacao = [] { QFAIL("the application must not end here"); };
}

void TstControleParada::cleanup()
{
    // Runs after each test and each data row, which makes "no unexpected exception" part of what
    // they all check.
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
}

void TstControleParada::cleanupTestCase()
{
    // Teardown goes in the reverse order of the setup: handler, module, connection, and finally
    // the database object the connection was obtained from.
    instalaManipuladorErro({});
    delete m_modulo;
    BancoTeste::fecha(QStringLiteral("host"));
    m_banco.reset();
}

// Inserts a weighing, the record that makes an order active for the entry program. The argument
// quando is an SQL expression such as localtimestamp(0) - interval '5 minutes', placed without
// quotes so that the server evaluates it on its own clock; terminal is placed as a quoted literal.
void TstControleParada::pesagem(int id, int ordem, const QString &quando, const QString &terminal)
{
    m_banco->executa(QStringLiteral("insert into varno_pec.pesagem_desossa "
                                    "(id_pesagem_desossa, id_ordem_producao, nome_terminal, data_movimento) "
                                    "values (%1, %2, '%3', %4)")
                         .arg(id)
                         .arg(ordem)
                         .arg(terminal, quando));
}

// Counts stops matching filtro, a raw SQL condition; the default "true" counts the whole table.
// The count goes through m_banco, so a stop recorded inside a transaction still open on the
// station's connection would be missed, which paradaIndependeDaTransacaoAberta() relies on.
int TstControleParada::paradas(const QString &filtro) const
{
    return m_banco->valor(QStringLiteral("select count(*) from varno_pcp.controle_parada_producao where ") + filtro)
        .toInt();
}

// Reads one column, or any SQL expression, from the stop with the highest id, which is the latest
// one as ids come from a sequence. Use it where a test leaves a single stop or wants the last one;
// with several stations, filter through paradas() instead.
QVariant TstControleParada::campoParada(const QString &campo) const
{
    return m_banco->valor(QStringLiteral("select %1 from varno_pcp.controle_parada_producao "
                                         "order by id_controle_parada_producao desc limit 1")
                              .arg(campo));
}

// Tells the stop panel from other dialogs. Message boxes pass through the same aoApresentar
// callback, and for them the cast gives null, so the callbacks return early and leave the box to
// the presenter.
TF_ControleParadaProducao *TstControleParada::painel(QDialog &dialogo)
{
    return qobject_cast<TF_ControleParadaProducao *>(&dialogo);
}

// Touches the panel of a grid that shows the text.
void TstControleParada::toca(TDBCtrlGrid *grade, const QString &texto)
{
    // The first panel whose text is identical wins, accents and case included. A press without a
    // release is enough to choose a panel. When nothing matches, QFAIL records the failure and
    // leaves this function, while the calling callback carries on.
    for (int linha = 0; linha < grade->quantidade(); ++linha)
        if (grade->rotulo(linha)->text() == texto) {
            QTest::mousePress(grade->rotulo(linha), Qt::LeftButton);
            return;
        }
    QFAIL(qPrintable(QStringLiteral("no panel shows %1").arg(texto)));
}

QStringList TstControleParada::paineisVisiveis(TDBCtrlGrid *grade)
{
    QStringList textos;
    for (int linha = 0; linha < grade->quantidade(); ++linha) {
        QLabel *rotulo = grade->rotulo(linha);
        // The label's rectangle translated into viewport coordinates, so that it can be compared
        // with the part of the grid that is scrolled into view.
        const QRect naVista(rotulo->mapTo(grade->viewport(), QPoint(0, 0)), rotulo->size());
        // isVisible() alone is also true for a label that is scrolled away, covered or squeezed to
        // almost nothing. The visible region, the 20-pixel minimum in both directions and the
        // intersection with the viewport rule those out.
        if (rotulo->isVisible() && !rotulo->visibleRegion().isEmpty() && rotulo->width() > 20
            && rotulo->height() > 20 && grade->viewport()->rect().intersects(naVista))
            textos << rotulo->text();
    }
    return textos;
}

void TstControleParada::intervaloOcioso_data()
{
    // The column is a QVariant because the function takes a raw database value, which may be a
    // number, text or null.
    QTest::addColumn<QVariant>("minutos");
    QTest::addColumn<int>("ms");
    QTest::newRow("2 minutes") << QVariant(2) << 120000;
    QTest::newRow("1 minute") << QVariant(1) << 60000;
    // The fraction is dropped, not rounded: 2.9 becomes 2 whole minutes, 2 * 60000 = 120000 ms.
    QTest::newRow("2.9 taken as 2") << QVariant(2.9) << 120000;
    QTest::newRow("as text") << QVariant(QStringLiteral("3")) << 180000;
    // From here to the null row the value gives less than one whole minute, and the result is the
    // 30000 ms fallback. Without it a 0 would make the idle timer fire at once, again and again.
    QTest::newRow("zero") << QVariant(0) << 30000;
    QTest::newRow("negative") << QVariant(-5) << 30000;
    // 0.5 is cut to 0 before the test for a usable value, so it gives the 30 s fallback and not
    // 0.5 * 60000 = 30000 by multiplication; the two happen to agree here.
    QTest::newRow("under a minute") << QVariant(0.5) << 30000;
    QTest::newRow("null") << QVariant() << 30000;
    // 99999999 * 60000 is 5999999940000 ms, far beyond the int that QTimer takes, so the result
    // stops at the largest int instead of wrapping to a negative interval.
    QTest::newRow("beyond a timer") << QVariant(99999999) << 2147483647;
}

void TstControleParada::intervaloOcioso()
{
    QFETCH(QVariant, minutos);
    QFETCH(int, ms);
    QCOMPARE(IntervaloOcioso(minutos), ms);
}

void TstControleParada::intervaloDoParametro_data()
{
    QTest::addColumn<QString>("ajuste");
    QTest::addColumn<int>("ms");
    // The same conversion as intervaloOcioso(), this time with the value stored in the parameters
    // table, so that null and a missing row are met as the form really reads them.
    QTest::newRow("2") << QStringLiteral("update varno_pcp.parametros set tempo_ocioso_ctrl_paradas = 2") << 120000;
    QTest::newRow("0") << QStringLiteral("update varno_pcp.parametros set tempo_ocioso_ctrl_paradas = 0") << 30000;
    QTest::newRow("negative") << QStringLiteral("update varno_pcp.parametros set tempo_ocioso_ctrl_paradas = -1") << 30000;
    QTest::newRow("null") << QStringLiteral("update varno_pcp.parametros set tempo_ocioso_ctrl_paradas = null") << 30000;
    QTest::newRow("no row") << QStringLiteral("delete from varno_pcp.parametros") << 30000;
}

void TstControleParada::intervaloDoParametro()
{
    QFETCH(QString, ajuste);
    QFETCH(int, ms);
    // Has to run before gerenciarParada(), which is where the form reads the parameter.
    m_banco->executa(ajuste);
    TF_ControleParadaProducao form;
    // A new form holds a provisional 5000 ms interval and does not count. The configured interval
    // arrives with gerenciarParada(), so creating the form by itself cannot record a stop.
    QCOMPARE(form.TimerOcioso->interval(), 5000);
    QVERIFY(!form.TimerOcioso->isActive());
    form.gerenciarParada(TPrograma::EntradaProducao, 1);
    QCOMPARE(form.TimerOcioso->interval(), ms);
}

void TstControleParada::cronometro_data()
{
    QTest::addColumn<qint64>("segundos");
    QTest::addColumn<QString>("texto");
    QTest::newRow("start") << qint64(0) << QStringLiteral("00:00:00");
    QTest::newRow("59 s") << qint64(59) << QStringLiteral("00:00:59");
    // 3661 = 3600 + 60 + 1, one unit in each field, which shows a swapped or unpadded field.
    QTest::newRow("1 h 1 min 1 s") << qint64(3661) << QStringLiteral("01:01:01");
    QTest::newRow("23:59:59") << qint64(86399) << QStringLiteral("23:59:59");
    // 25 * 3600 + 3 * 60 = 90180 s. Hours keep counting past 24 and do not start a new day, since
    // a stop may stay open overnight; a time-of-day format would show 01:03:00.
    QTest::newRow("25 h 3 min") << qint64(25 * 3600 + 3 * 60) << QStringLiteral("25:03:00");
    QTest::newRow("100 h") << qint64(100 * 3600) << QStringLiteral("100:00:00");
    // The server clock can be behind the recorded start, as after an adjustment. A negative count
    // shows as zero.
    QTest::newRow("clock behind the start") << qint64(-4) << QStringLiteral("00:00:00");
}

void TstControleParada::cronometro()
{
    QFETCH(qint64, segundos);
    QFETCH(QString, texto);
    QCOMPARE(TF_ControleParadaProducao::textoCronometro(segundos), texto);
}

namespace {
// The data table carries these as int, because the events themselves cannot be copied into a table
// column and are built in filtro(). A value added here needs a case in that switch, or the event
// handed to the filter stays null.
enum CasoEvento {
    TeclaPressionada, TeclaSolta, BotaoEsquerdo, BotaoDireito, BotaoDoMeio, CliqueDuplo,
    MovimentoMouse, SoltaNoMenu, SoltaForaDoMenu, Atalho, Temporizador, Soquete, Roda, Pintura
};
}

void TstControleParada::filtro_data()
{
    QTest::addColumn<int>("caso");
    QTest::addColumn<bool>("entrada");
    QTest::newRow("key press") << int(TeclaPressionada) << true;
    // Input that an operator gives deliberately counts as activity. A mere mouse move, and events
    // the machine produces by itself such as timers, sockets and painting, do not, or the station
    // would hardly ever become idle.
    QTest::newRow("key release") << int(TeclaSolta) << false;
    QTest::newRow("left button") << int(BotaoEsquerdo) << true;
    QTest::newRow("right button") << int(BotaoDireito) << true;
    QTest::newRow("middle button") << int(BotaoDoMeio) << false;
    QTest::newRow("double click") << int(CliqueDuplo) << true;
    QTest::newRow("mouse move") << int(MovimentoMouse) << false;
    // Choosing from a menu may be done by releasing the button over the item, so a release counts
    // when its target is a QMenu. The next row sends the same release to a plain widget and
    // expects it to be ignored, its press having counted already.
    QTest::newRow("menu item chosen") << int(SoltaNoMenu) << true;
    QTest::newRow("button released elsewhere") << int(SoltaForaDoMenu) << false;
    QTest::newRow("shortcut") << int(Atalho) << true;
    QTest::newRow("timer") << int(Temporizador) << false;
    // Data arriving from a device reaches the event loop without an operator, so it must not hide
    // idleness.
    QTest::newRow("socket or serial port") << int(Soquete) << false;
    QTest::newRow("wheel") << int(Roda) << false;
    QTest::newRow("paint") << int(Pintura) << false;
}

void TstControleParada::filtro()
{
    QFETCH(int, caso);
    QFETCH(bool, entrada);
    QWidget janela;
    QMenu menu;
    const QPointF ponto(5, 5);
    std::unique_ptr<QEvent> evento;
    QObject *alvo = &janela;
    // Builds a mouse event with the same value as the button that caused it and as the buttons
    // held; a move therefore uses Qt::NoButton for both.
    auto mouse = [&](QEvent::Type tipo, Qt::MouseButton botao) {
        return std::make_unique<QMouseEvent>(tipo, ponto, ponto, botao, botao, Qt::NoModifier);
    };
    switch (CasoEvento(caso)) {
    case TeclaPressionada: evento = std::make_unique<QKeyEvent>(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier); break;
    case TeclaSolta: evento = std::make_unique<QKeyEvent>(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier); break;
    case BotaoEsquerdo: evento = mouse(QEvent::MouseButtonPress, Qt::LeftButton); break;
    case BotaoDireito: evento = mouse(QEvent::MouseButtonPress, Qt::RightButton); break;
    case BotaoDoMeio: evento = mouse(QEvent::MouseButtonPress, Qt::MiddleButton); break;
    case CliqueDuplo: evento = mouse(QEvent::MouseButtonDblClick, Qt::LeftButton); break;
    case MovimentoMouse: evento = mouse(QEvent::MouseMove, Qt::NoButton); break;
    // The one case that changes the target: the filter decides on the receiver as well as on the
    // event type.
    case SoltaNoMenu: evento = mouse(QEvent::MouseButtonRelease, Qt::LeftButton); alvo = &menu; break;
    case SoltaForaDoMenu: evento = mouse(QEvent::MouseButtonRelease, Qt::LeftButton); break;
    case Atalho: evento = std::make_unique<QShortcutEvent>(QKeySequence(Qt::Key_F12), 1); break;
    case Temporizador: evento = std::make_unique<QTimerEvent>(1); break;
    case Soquete: evento = std::make_unique<QEvent>(QEvent::SockAct); break;
    case Roda:
        evento = std::make_unique<QWheelEvent>(ponto, ponto, QPoint(), QPoint(0, 120), Qt::NoButton,
                                               Qt::NoModifier, Qt::NoScrollPhase, false);
        break;
    case Pintura: evento = std::make_unique<QEvent>(QEvent::UpdateRequest); break;
    }
    // The decision is called directly with receiver and event, with no filter installed.
    // ociosidadePeloLacoDeEventos() covers the path through the running application.
    QCOMPARE(TFiltroOciosidade::eEntrada(alvo, evento.get()), entrada);
}

void TstControleParada::pesquisaOPAtiva_data()
{
    QTest::addColumn<int>("programa");
    QTest::addColumn<QString>("quando");    // when the weighing or lot happened
    QTest::addColumn<QString>("terminal");  // where
    QTest::addColumn<int>("ordem");         // 600 open plan 500, 601 closed plan 501
    QTest::addColumn<double>("linha");      // line asked for
    QTest::addColumn<double>("plano");      // plan chosen (0 none)
    QTest::addColumn<double>("esperado");   // plan found (0 none)
    const int entrada = int(TPrograma::EntradaProducao);
    const int saida = int(TPrograma::SaidaProducao);
    const QString hoje = QStringLiteral("localtimestamp(0)");
    const QString ontem = QStringLiteral("localtimestamp(0) - interval '1 day'");
    const QString estacao = QStringLiteral("ESTACAO_TESTE");
    // The base row: a weighing today, on this station and line, for an open plan. The following
    // entry rows change the date, the chosen plan, the station, the line or the plan's state, so a
    // failing row points at the condition that broke.
    QTest::newRow("entry: today, none chosen") << entrada << hoje << estacao << 600 << 1.0 << 0.0 << 500.0;
    // With no plan chosen (0) the search is limited to today. The next row chooses plan 500 and
    // finds the same weighing of yesterday, as a choice made by the operator lifts the date limit.
    QTest::newRow("entry: yesterday, none chosen") << entrada << ontem << estacao << 600 << 1.0 << 0.0 << 0.0;
    QTest::newRow("entry: yesterday, plan chosen") << entrada << ontem << estacao << 600 << 1.0 << 500.0 << 500.0;
    QTest::newRow("entry: another plan chosen") << entrada << hoje << estacao << 600 << 1.0 << 501.0 << 0.0;
    QTest::newRow("entry: another station") << entrada << hoje << QStringLiteral("OUTRA") << 600 << 1.0 << 0.0 << 0.0;
    QTest::newRow("entry: another line") << entrada << hoje << estacao << 600 << 2.0 << 0.0 << 0.0;
    QTest::newRow("entry: closed plan") << entrada << hoje << estacao << 601 << 1.0 << 0.0 << 0.0;
    // Choosing a plan lifts the date limit but does not reopen it: closed plan 501 is not found
    // even when asked for by number.
    QTest::newRow("entry: closed plan chosen") << entrada << hoje << estacao << 601 << 1.0 << 501.0 << 0.0;
    // The exit rows expect the same date, station and closed-plan rules, but the activity comes
    // from incoming lots instead of weighings.
    QTest::newRow("exit: today, none chosen") << saida << hoje << estacao << 600 << 1.0 << 0.0 << 500.0;
    QTest::newRow("exit: yesterday, none chosen") << saida << ontem << estacao << 600 << 1.0 << 0.0 << 0.0;
    QTest::newRow("exit: yesterday, plan chosen") << saida << ontem << estacao << 600 << 1.0 << 500.0 << 500.0;
    QTest::newRow("exit: another station") << saida << hoje << QStringLiteral("OUTRA") << 600 << 1.0 << 0.0 << 0.0;
    QTest::newRow("exit: closed plan") << saida << hoje << estacao << 601 << 1.0 << 0.0 << 0.0;
}

void TstControleParada::pesquisaOPAtiva()
{
    QFETCH(int, programa);
    QFETCH(QString, quando);
    QFETCH(QString, terminal);
    QFETCH(int, ordem);
    QFETCH(double, linha);
    QFETCH(double, plano);
    QFETCH(double, esperado);
    // The entry program looks at weighings, which carry the order, and the exit program at lots,
    // which carry the plan directly. That is why order 600 is turned into plan 500 and order 601
    // into plan 501 for the lot. The cast is needed because quando is a timestamp expression and
    // the lot is given a date.
    if (TPrograma(programa) == TPrograma::EntradaProducao)
        pesagem(1, ordem, quando, terminal);
    else
        m_banco->executa(QStringLiteral("insert into varno_pcp.lote_entrada "
                                        "(id_lote_entrada, numero_caixa, id_tabela_pcp, nome_terminal, data_producao) "
                                        "values (1, '000001', %1, '%2', cast(%3 as date))")
                             .arg(ordem == 600 ? 500 : 501)
                             .arg(terminal, quando));
    // The station searched for is fixed, while the record may belong to another one; that is how
    // the OUTRA rows expect nothing.
    const std::optional<OPAtiva> op = PesquisaOPAtiva(TPrograma(programa), QStringLiteral("ESTACAO_TESTE"), linha, plano);
    // An expected plan of 0 stands for an empty optional, not for a plan numbered 0.
    QCOMPARE(op.has_value(), esperado != 0);
    if (op) {
        QCOMPARE(op->idTabelaPcp, esperado);
        QCOMPARE(op->idLinhaProducao, 1.0);
        QCOMPARE(op->codigoEmpresa.toInt(), 1);
        QCOMPARE(op->descricaoLinhaProducao, QStringLiteral("DESOSSA TESTE"));
    }
}

void TstControleParada::paradaOciosaDatadaParaTras()
{
    // Weighings 10 and 5 minutes old make plan 500 active today. With 2 idle minutes configured
    // the stop must start 2 minutes ago, and not at the last weighing, so neither of these times
    // may appear as its start.
    pesagem(1, 600, QStringLiteral("localtimestamp(0) - interval '10 minutes'"));
    pesagem(2, 600, QStringLiteral("localtimestamp(0) - interval '5 minutes'"));
    ApresentadorGravador apresentador;
    TF_ControleParadaProducao form;
    form.gerenciarParada(TPrograma::EntradaProducao, 1);
    QVERIFY(apresentador.registros.isEmpty()); // nothing was open
    QCOMPARE(form.TimerOcioso->interval(), 120000);

    // Filled while the panel is open and compared later, because the labels and timers change once
    // it closes and a failed check inside the callback would only leave the callback.
    QString cronometro, linha, estacao, operador;
    apresentador.aoApresentar = [&](QDialog &d) {
        if (!painel(d))
            return;
        cronometro = painel(d)->lblCronometro->text();
        linha = painel(d)->lblLinhaProducao->text();
        estacao = painel(d)->lblEstacaoTrabalho->text();
        operador = painel(d)->lblOperador->text();
        QVERIFY(painel(d)->cronoTimer->isActive());
    };
    // The server time is taken before and after, so the recorded start can be checked against a
    // window instead of an exact second.
    const QDateTime antes = DataHoraServidor();
    // Started so that the later isActive() check proves the handler stopped it. Emitting timeout
    // directly then runs the connected handler without waiting the 2 minutes.
    form.TimerOcioso->start();
    QMetaObject::invokeMethod(form.TimerOcioso, "timeout", Qt::DirectConnection);
    const QDateTime depois = DataHoraServidor();

    QCOMPARE(apresentador.registros.size(), 1);
    QCOMPARE(apresentador.registros.at(0).classe, QStringLiteral("TF_ControleParadaProducao"));
    QVERIFY(!form.TimerOcioso->isActive());
    // The presenter returned without anyone choosing a reason, so the stop is still open.
    QCOMPARE(paradas(QStringLiteral("data_hora_final is null")), 1);
    // The plant's wall-clock, as the server holds it.
    const QDateTime inicio = DataHoraPlanta(campoParada(QStringLiteral("data_hora_inicio")).toDateTime());
    // Example: if the server read 10:00:00 before and 10:00:01 after, the start has to lie between
    // 09:58:00 and 09:58:01, that is, 120 s back.
    QVERIFY2(inicio >= antes.addSecs(-120) && inicio <= depois.addSecs(-120),
             qPrintable(inicio.toString(Qt::ISODate) + QStringLiteral(" / ") + antes.toString(Qt::ISODate)));
    QCOMPARE(campoParada(QStringLiteral("estacao_trabalho")).toString(), QStringLiteral("ESTACAO_TESTE"));
    QCOMPARE(campoParada(QStringLiteral("operador")).toString(), BancoTeste::operador());
    QCOMPARE(campoParada(QStringLiteral("origem_parada")).toInt(), 0);
    QCOMPARE(campoParada(QStringLiteral("id_linha_producao")).toInt(), 1);
    QCOMPARE(campoParada(QStringLiteral("id_tabela_pcp")).toInt(), 500);
    // The reason is unknown when the stop is recorded; it is filled in when the operator closes
    // the stop.
    QVERIFY(campoParada(QStringLiteral("id_categoria_parada_motivo")).isNull());
    // The chronometer opens with the idle time already included. The second value allows for the
    // clock passing a second between the recording and the display.
    QVERIFY2(cronometro == QStringLiteral("00:02:00") || cronometro == QStringLiteral("00:02:01"), qPrintable(cronometro));
    QCOMPARE(linha, QStringLiteral("DESOSSA TESTE"));
    // The panel shows the station's description, while the row checked above holds the terminal
    // name.
    QCOMPARE(estacao, QStringLiteral("BALANÇA 01"));
    QCOMPARE(operador, BancoTeste::operador());
    QVERIFY(!form.cronoTimer->isActive());
}

void TstControleParada::ociosidadeSemOrdemNaoRegistra()
{
    pesagem(1, 600, QStringLiteral("localtimestamp(0) - interval '1 day'")); // not today
    ApresentadorGravador apresentador;
    TF_ControleParadaProducao form;
    form.gerenciarParada(TPrograma::EntradaProducao, 1);
    // Calls the timeout handler itself. Idleness without an active order passes silently, with no
    // row and no message, unlike the button in botaoSemOrdemAvisa(), where somebody is waiting for
    // an answer.
    form.TimerOciosoTimer();
    QVERIFY(apresentador.registros.isEmpty());
    QCOMPARE(paradas(), 0);
}

void TstControleParada::botaoSemOrdemAvisa()
{
    ApresentadorGravador apresentador;
    TF_ControleParadaProducao form;
    form.gerenciarParada(TPrograma::EntradaProducao, 1);
    // 0 means no plan chosen, so the search is limited to today's activity and the emptied tables
    // give none.
    form.setIdTabelaPCP(0);
    form.ativaParadaProducao();
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("ATENÇÃO! Não existe Ordem de Produção Ativa.")});
    QCOMPARE(paradas(), 0);

    // The order chosen at the board is found even without a weighing of today.
    pesagem(1, 600, QStringLiteral("localtimestamp(0) - interval '3 days'"));
    // Drops the warning recorded above, so that the count below refers to the second attempt
    // alone.
    apresentador.registros.clear();
    form.setIdTabelaPCP(500);
    form.ativaParadaProducao();
    QCOMPARE(apresentador.registros.size(), 1);
    QCOMPARE(apresentador.registros.at(0).classe, QStringLiteral("TF_ControleParadaProducao"));
    QCOMPARE(paradas(QStringLiteral("id_tabela_pcp = 500 and data_hora_final is null")), 1);
}

void TstControleParada::trocaDeCategoriaLimpaMotivo()
{
    pesagem(1, 600, QStringLiteral("localtimestamp(0)"));
    ApresentadorGravador apresentador;
    TF_ControleParadaProducao form;
    form.gerenciarParada(TPrograma::EntradaProducao, 1);
    QStringList categorias, motivosManutencao, avisosNoMeio;
    bool abertaAposAviso = false;
    apresentador.aoApresentar = [&](QDialog &d) {
        TF_ControleParadaProducao *p = painel(d);
        if (!p)
            return;
        // Shown for real, so that isVisible() can tell after the refused exit whether the panel
        // stayed open.
        d.show();
        for (int i = 0; i < p->DBCtrlGrid1->quantidade(); ++i)
            categorias << p->DBCtrlGrid1->rotulo(i)->text();
        toca(p->DBCtrlGrid1, QStringLiteral("MANUTENÇÃO"));
        for (int i = 0; i < p->DBCtrlGrid2->quantidade(); ++i)
            motivosManutencao << p->DBCtrlGrid2->rotulo(i)->text();
        toca(p->DBCtrlGrid2, QStringLiteral("QUEBRA DA SERRA"));
        // Changing category after a reason was chosen must discard that reason. If QUEBRA DA SERRA
        // survived, the next click on B_Sair would close the stop with a maintenance reason under
        // the cleaning category.
        toca(p->DBCtrlGrid1, QStringLiteral("LIMPEZA"));
        QTest::mouseClick(p->B_Sair, Qt::LeftButton);
        // Copied in the middle of the sequence: after the second click the panel is closed and the
        // refusal could no longer be told from it.
        avisosNoMeio = apresentador.textos();
        abertaAposAviso = d.isVisible();
        toca(p->DBCtrlGrid2, QStringLiteral("HIGIENIZAÇÃO DA LINHA"));
        QTest::mouseClick(p->B_Sair, Qt::LeftButton);
    };
    form.ativaParadaProducao();

    QCOMPARE(categorias, (QStringList{QStringLiteral("FALTA DE MATÉRIA-PRIMA"), QStringLiteral("LIMPEZA"),
                                      QStringLiteral("MANUTENÇÃO")}));
    QCOMPARE(motivosManutencao, (QStringList{QStringLiteral("ESTEIRA TRAVADA"), QStringLiteral("QUEBRA DA SERRA")}));
    // The presenter also records the panel, so its title comes first and the warning second.
    QCOMPARE(avisosNoMeio, (QStringList{QStringLiteral("Controle Parada Produção"),
                                        QStringLiteral("ATENÇÃO! É obrigatório informar o motivo da parada!")}));
    QVERIFY(abertaAposAviso);
    QVERIFY(!form.isVisible());
    // Leaving through B_Sair gives Cancel even when the stop was closed and saved, so the result
    // does not say whether a reason was recorded.
    QCOMPARE(form.result(), ResultadoModal::Cancel);
    QCOMPARE(paradas(QStringLiteral("data_hora_final is null")), 0);
    // 31 is the row of HIGIENIZAÇÃO DA LINHA, the reason chosen after the refusal.
    QCOMPARE(campoParada(QStringLiteral("id_categoria_parada_motivo")).toInt(), 31);
    const QDateTime inicio = DataHoraPlanta(campoParada(QStringLiteral("data_hora_inicio")).toDateTime());
    const QDateTime fim = DataHoraPlanta(campoParada(QStringLiteral("data_hora_final")).toDateTime());
    QVERIFY(fim >= inicio && fim <= DataHoraServidor());
    QVERIFY(!form.cronoTimer->isActive());
}

// The reasons of each touched category appear on the panel (and those of the previous one go);
// no reason looks chosen before the operator touches one.
void TstControleParada::motivosVisiveisAoTocarCategoria()
{
    pesagem(1, 600, QStringLiteral("localtimestamp(0)"));
    ApresentadorGravador apresentador;
    TF_ControleParadaProducao form;
    form.gerenciarParada(TPrograma::EntradaProducao, 1);
    QStringList categorias, motivosIniciais, motivosManutencao, motivosLimpeza;
    // Both start at the opposite of the value expected below, so the test fails if the callback
    // does not get this far.
    int atualAntesDoToque = 0, atualAposToque = -1;
    QColor corAntes, corDepois;
    apresentador.aoApresentar = [&](QDialog &d) {
        TF_ControleParadaProducao *p = painel(d);
        if (!p)
            return;
        d.show();
        // paineisVisiveis() looks at visible regions and geometry, which mean little until the
        // window is really exposed.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        categorias = paineisVisiveis(p->DBCtrlGrid1);
        // Taken before any touch: the panel opens with the reasons of the first category already
        // listed.
        motivosIniciais = paineisVisiveis(p->DBCtrlGrid2);
        toca(p->DBCtrlGrid1, QStringLiteral("MANUTENÇÃO"));
        QTRY_COMPARE_WITH_TIMEOUT(paineisVisiveis(p->DBCtrlGrid2).size(), 2, 10000);
        motivosManutencao = paineisVisiveis(p->DBCtrlGrid2);
        // -1 means that no reason is current. A highlighted first row here would look like a
        // choice the operator has not made.
        atualAntesDoToque = p->DBCtrlGrid2->linhaAtual();
        // The highlight is painted on the panel that holds the label, hence the parent's palette
        // and not the label's.
        corAntes = p->DBCtrlGrid2->rotulo(0)->parentWidget()->palette().color(QPalette::Window);
        toca(p->DBCtrlGrid1, QStringLiteral("LIMPEZA"));
        // The panels are rearranged through the event loop after a touch, so the list is polled
        // for up to 10 s instead of being read once. Comparing the whole list also proves that the
        // maintenance reasons are gone.
        QTRY_COMPARE_WITH_TIMEOUT(paineisVisiveis(p->DBCtrlGrid2), QStringList{QStringLiteral("HIGIENIZAÇÃO DA LINHA")},
                                  10000);
        motivosLimpeza = paineisVisiveis(p->DBCtrlGrid2);
        toca(p->DBCtrlGrid2, QStringLiteral("HIGIENIZAÇÃO DA LINHA"));
        atualAposToque = p->DBCtrlGrid2->linhaAtual();
        corDepois = p->DBCtrlGrid2->rotulo(0)->parentWidget()->palette().color(QPalette::Window);
        QTest::mouseClick(p->B_Sair, Qt::LeftButton);
    };
    form.ativaParadaProducao();

    QCOMPARE(categorias, (QStringList{QStringLiteral("FALTA DE MATÉRIA-PRIMA"), QStringLiteral("LIMPEZA"),
                                      QStringLiteral("MANUTENÇÃO")}));
    QCOMPARE(motivosIniciais, (QStringList{QStringLiteral("ATRASO DA CÂMARA"), QStringLiteral("FALTA DE CARCAÇA")}));
    QCOMPARE(motivosManutencao, (QStringList{QStringLiteral("ESTEIRA TRAVADA"), QStringLiteral("QUEBRA DA SERRA")}));
    QCOMPARE(motivosLimpeza, QStringList{QStringLiteral("HIGIENIZAÇÃO DA LINHA")});
    QCOMPARE(atualAntesDoToque, -1);
    QVERIFY(corAntes != QColor(Qt::yellow));
    QCOMPARE(atualAposToque, 0);
    QCOMPARE(corDepois, QColor(Qt::yellow));
    // Just the panel itself was presented: with a reason touched, B_Sair closes without a warning.
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("Controle Parada Produção")});
    QCOMPARE(paradas(QStringLiteral("data_hora_final is not null and id_categoria_parada_motivo = 31")), 1);
}

void TstControleParada::paradaAbertaRetomadaNoInicio()
{
    // Two open stops, one for this station and one for another, both left by an earlier operator.
    // The first is more than a day old, so the chronometer is also tested past 24 hours on a
    // resumed stop.
    m_banco->executa(QStringLiteral(
        "insert into varno_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao, "
        "id_tabela_pcp, estacao_trabalho, data_hora_inicio, operador, origem_parada) values "
        "(nextval('varno_pcp.sq_controle_parada_producao'), 1, 500, 'ESTACAO_TESTE', "
        " localtimestamp(0) - interval '25 hours 3 minutes', 'OPERADOR_ANTERIOR', 0), "
        "(nextval('varno_pcp.sq_controle_parada_producao'), 1, 500, 'OUTRA_ESTACAO', "
        " localtimestamp(0) - interval '1 hour', 'OPERADOR_ANTERIOR', 0)"));
    const QDateTime inicio = m_banco->valor(QStringLiteral("select data_hora_inicio from varno_pcp.controle_parada_producao "
                                                           "where estacao_trabalho = 'ESTACAO_TESTE'")).toDateTime();
    ApresentadorGravador apresentador;
    QString cronometro, paradoDesde, operadorNaTela, operadorNoBanco;
    apresentador.aoApresentar = [&](QDialog &d) {
        TF_ControleParadaProducao *p = painel(d);
        if (!p)
            return;
        d.show();
        cronometro = p->lblCronometro->text();
        paradoDesde = p->lblParadoDesde->text();
        operadorNaTela = p->lblOperador->text();
        // Read while the panel is still open, which proves that the current operator is written to
        // the row on resuming and not on closing.
        operadorNoBanco = m_banco->valor(QStringLiteral("select operador from varno_pcp.controle_parada_producao "
                                                        "where estacao_trabalho = 'ESTACAO_TESTE'")).toString();
        toca(p->DBCtrlGrid1, QStringLiteral("FALTA DE MATÉRIA-PRIMA"));
        toca(p->DBCtrlGrid2, QStringLiteral("FALTA DE CARCAÇA"));
        // With this environment variable set to a file path, the panel is also saved as an image.
        // Without it the block is skipped and the test runs the same checks.
        const QString captura = qEnvironmentVariable("DESOSSA_CAPTURA");
        if (!captura.isEmpty()) {
            QTest::qWait(400); // the touched labels finish flashing
            d.showNormal();
            d.setGeometry(0, 0, 1280, 800);
            // Applies the pending layout for the new size at once; otherwise grab() could draw the
            // widgets in their old positions.
            d.layout()->activate();
            d.grab().save(captura);
        }
        QTest::mouseClick(p->B_Sair, Qt::LeftButton);
    };
    TF_ControleParadaProducao form;
    // An open stop of this station is presented from inside gerenciarParada(), without waiting for
    // idleness or for the button.
    form.gerenciarParada(TPrograma::EntradaProducao, 1); // shown before anything else

    QCOMPARE(apresentador.registros.size(), 1);
    // 25 hours and 3 minutes since the recorded start, with one second of tolerance.
    QVERIFY2(cronometro == QStringLiteral("25:03:00") || cronometro == QStringLiteral("25:03:01"), qPrintable(cronometro));
    QCOMPARE(paradoDesde, inicio.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    QCOMPARE(operadorNoBanco, BancoTeste::operador());
    QCOMPARE(operadorNaTela, BancoTeste::operador());
    QCOMPARE(paradas(QStringLiteral("estacao_trabalho = 'ESTACAO_TESTE' and data_hora_final is null")), 0);
    QCOMPARE(paradas(QStringLiteral("estacao_trabalho = 'ESTACAO_TESTE' and id_categoria_parada_motivo = 22")), 1);
    // Another station's open stop is not this station's business.
    QCOMPARE(paradas(QStringLiteral("estacao_trabalho = 'OUTRA_ESTACAO' and data_hora_final is null "
                                    "and operador = 'OPERADOR_ANTERIOR'")), 1);
}

void TstControleParada::falhaAoFecharMantemAberta()
{
    pesagem(1, 600, QStringLiteral("localtimestamp(0)"));
    // The trigger rejects just the updates that fill data_hora_final. Recording the stop is an
    // insert and still works, so the failure falls exactly on the closing step.
    m_banco->executa(QStringLiteral(
        "create function varno_pcp.falha_teste() returns trigger language plpgsql as "
        "$$ begin raise exception 'falha de teste'; end $$;"
        "create trigger falha_teste before update on varno_pcp.controle_parada_producao for each row "
        "when (new.data_hora_final is not null) execute function varno_pcp.falha_teste()"));
    ApresentadorGravador apresentador;
    apresentador.aoApresentar = [&](QDialog &d) {
        TF_ControleParadaProducao *p = painel(d);
        if (!p)
            return;
        d.show();
        toca(p->DBCtrlGrid1, QStringLiteral("MANUTENÇÃO"));
        toca(p->DBCtrlGrid2, QStringLiteral("ESTEIRA TRAVADA"));
        QTest::mouseClick(p->B_Sair, Qt::LeftButton);
    };
    {
        // The inner block destroys this form before the next one is created, as when the station
        // is started again.
        TF_ControleParadaProducao form;
        form.gerenciarParada(TPrograma::EntradaProducao, 1);
        form.ativaParadaProducao();
        QVERIFY(!form.isVisible()); // the form closes anyway
    }
    // The failure reaches the operator as an error message. Since cleanup() requires m_erros to be
    // empty, it must also not escape to the general error handler.
    QCOMPARE(apresentador.textos(), (QStringList{QStringLiteral("Controle Parada Produção"),
                                                 QStringLiteral("Erro ao gravar o motivo da parada!")}));
    QCOMPARE(apresentador.registros.at(1).classe, QStringLiteral("TF_MensagemPadrao"));
    QVERIFY(apresentador.registros.at(1).mensagem.somErro);
    // The row stays open, which is what lets the next start find it again.
    QCOMPARE(paradas(QStringLiteral("data_hora_final is null")), 1);

    // The next start shows the stop again, and this time it closes.
    m_banco->executa(QStringLiteral("drop trigger falha_teste on varno_pcp.controle_parada_producao;"
                                    "drop function varno_pcp.falha_teste()"));
    apresentador.registros.clear();
    TF_ControleParadaProducao seguinte;
    // The callback installed above is still in place and repeats the same touches, so the resumed
    // stop closes with reason 12, ESTEIRA TRAVADA.
    seguinte.gerenciarParada(TPrograma::EntradaProducao, 1);
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("Controle Parada Produção")});
    QCOMPARE(paradas(QStringLiteral("data_hora_final is null")), 0);
    QCOMPARE(paradas(QStringLiteral("id_categoria_parada_motivo = 12")), 1);
}

void TstControleParada::paradaIndependeDaTransacaoAberta()
{
    QSqlDatabase host = TDataModule_Library::banco();
    TF_ControleParadaProducao form;
    form.gerenciarParada(TPrograma::EntradaProducao, 1);
    // Opened on the connection the station works with, after the form is set up, to imitate a stop
    // that happens halfway through a weighing.
    QVERIFY(host.transaction());
    // A weighing in the station's open transaction makes its order the active one.
    Consulta(host, QStringLiteral("insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, "
                                  "nome_terminal, data_movimento) values (900, 600, 'ESTACAO_TESTE', localtimestamp(0))"))
        .executa();
    // -1 cannot be a count, so a callback that did not run is not mistaken for an empty table.
    int paradasVistasDeFora = -1, pesagensVistasDeFora = -1;
    ApresentadorGravador apresentador;
    apresentador.aoApresentar = [&](QDialog &d) {
        TF_ControleParadaProducao *p = painel(d);
        if (!p)
            return;
        // Both counts come from the other connection while the transaction is open. The stop has
        // to be visible there already and the weighing must not be: 1 and 0.
        paradasVistasDeFora = paradas();
        pesagensVistasDeFora = m_banco->valor(QStringLiteral("select count(*) from varno_pec.pesagem_desossa")).toInt();
        d.show();
        toca(p->DBCtrlGrid1, QStringLiteral("LIMPEZA"));
        toca(p->DBCtrlGrid2, QStringLiteral("HIGIENIZAÇÃO DA LINHA"));
        QTest::mouseClick(p->B_Sair, Qt::LeftButton);
    };
    form.ativaParadaProducao();
    QVERIFY(emTransacao(host)); // the stop neither committed nor ended the weighing transaction
    QCOMPARE(paradasVistasDeFora, 1);
    QCOMPARE(pesagensVistasDeFora, 0);
    // Undoing the weighing must leave the stop in place. If the stop were written inside the
    // station's transaction, this rollback would erase it.
    QVERIFY(host.rollback());
    QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno_pec.pesagem_desossa")).toInt(), 0);
    QCOMPARE(paradas(QStringLiteral("data_hora_final is not null and id_categoria_parada_motivo = 31")), 1);
}

void TstControleParada::logoff_data()
{
    QTest::addColumn<int>("resposta");
    QTest::newRow("yes") << ResultadoModal::Yes;
    QTest::newRow("no") << ResultadoModal::No;
}

void TstControleParada::logoff()
{
    QFETCH(int, resposta);
    pesagem(1, 600, QStringLiteral("localtimestamp(0)"));
    int encerramentos = 0;
    // Starts as true so that the check below passes only if the hook ran and found the form
    // hidden.
    bool visivelAoEncerrar = true;
    TF_ControleParadaProducao form;
    // Replaces the hook that init() set to fail. It captures locals by reference, so it is good
    // for this test alone.
    TF_ControleParadaProducao::encerraAplicacao = [&] {
        ++encerramentos;
        visivelAoEncerrar = form.isVisible();
    };
    ApresentadorGravador apresentador;
    // The presenter's answer to the confirmation question, taken from the data row.
    apresentador.respostas = {resposta};
    bool abertaAposNao = false;
    apresentador.aoApresentar = [&](QDialog &d) {
        TF_ControleParadaProducao *p = painel(d);
        if (!p)
            return;
        d.show();
        QTest::mouseClick(p->B_Logoff, Qt::LeftButton);
        // After "no" the panel must still work, so the stop is closed in the normal way. After
        // "yes" nothing more is touched and the stop stays open.
        if (resposta == ResultadoModal::No) {
            abertaAposNao = d.isVisible();
            toca(p->DBCtrlGrid1, QStringLiteral("MANUTENÇÃO"));
            toca(p->DBCtrlGrid2, QStringLiteral("QUEBRA DA SERRA"));
            QTest::mouseClick(p->B_Sair, Qt::LeftButton);
        }
    };
    form.gerenciarParada(TPrograma::EntradaProducao, 1);
    form.ativaParadaProducao();
    // The panel and the confirmation question, in that order.
    QCOMPARE(apresentador.registros.size(), 2);
    QCOMPARE(apresentador.registros.at(1).mensagem.texto, QStringLiteral("Confirma o Logoff da Aplicação?"));
    QCOMPARE(apresentador.registros.at(1).mensagem.botoes, (QList<int>{ResultadoModal::Yes, ResultadoModal::No}));
    QVERIFY(!form.isVisible());
    if (resposta == ResultadoModal::Yes) {
        QCOMPARE(encerramentos, 1);
        // The form has to be hidden before the application is told to end.
        QVERIFY(!visivelAoEncerrar);
        QCOMPARE(paradas(QStringLiteral("data_hora_final is null")), 1); // resumed at the next start
    } else {
        QCOMPARE(encerramentos, 0);
        QVERIFY(abertaAposNao);
        QCOMPARE(paradas(QStringLiteral("data_hora_final is null")), 0);
    }
}

void TstControleParada::ociosidadePeloLacoDeEventos()
{
    pesagem(1, 600, QStringLiteral("localtimestamp(0)"));
    TF_ControleParadaProducao form;
    form.gerenciarParada(TPrograma::EntradaProducao, 1);
    // Set after gerenciarParada(), which would otherwise overwrite it with the configured 120000
    // ms. 800 ms is well above the 100 ms between keys and short enough to wait for.
    form.TimerOcioso->setInterval(800);

    QEventLoop laco;
    QElapsedTimer relogio;
    qint64 registradaEm = -1;
    int paradasDuranteEntrada = -1;
    ApresentadorGravador apresentador;
    apresentador.aoApresentar = [&](QDialog &d) {
        // Notes the first presentation only and then ends the loop, so a later one cannot change
        // the measured time.
        if (painel(d) && registradaEm < 0) {
            registradaEm = relogio.elapsed();
            laco.quit();
        }
    };
    // The operator types every 100 ms for 1.5 s, then leaves the station.
    QWidget campo;
    QTimer digitacao;
    digitacao.setInterval(100);
    connect(&digitacao, &QTimer::timeout, &campo, [&] { QTest::keyClick(&campo, Qt::Key_5); });
    QTimer::singleShot(1500, &laco, [&] {
        digitacao.stop();
        paradasDuranteEntrada = paradas();
    });
    // A way out if no stop is presented. registradaEm then stays at -1 and the time check below
    // fails instead of the test hanging.
    QTimer::singleShot(10000, &laco, &QEventLoop::quit);
    relogio.start();
    digitacao.start();
    laco.exec();

    QCOMPARE(paradasDuranteEntrada, 0);
    // The last key falls around 1400 to 1500 ms, and the 800 ms countdown starts after it, so the
    // stop is due from about 2200 ms. A countdown not restarted by typing would have fired near
    // 800 ms.
    QVERIFY2(registradaEm >= 1500 + 700, qPrintable(QString::number(registradaEm)));
    QCOMPARE(paradas(QStringLiteral("data_hora_final is null")), 1);
}

void TstControleParada::entradaReiniciaContagem()
{
    TF_ControleParadaProducao form;
    QVERIFY(!form.TimerOcioso->isActive());
    form.gerenciarParada(TPrograma::EntradaProducao, 1);
    // Started by hand before each kind of activity, so that the inactive timer afterwards is the
    // effect of that activity.
    form.TimerOcioso->start();
    form.atividadeEstacao();
    QVERIFY(!form.TimerOcioso->isActive());
    form.TimerOcioso->start();
    form.atualizaLinhaProducao(2);
    QVERIFY(!form.TimerOcioso->isActive());
    form.TimerOcioso->start();
    // A real event that passes through the application's filter, where the two calls above reach
    // the form directly. It is a press without a release, so the button is not clicked.
    QTest::mousePress(form.B_Sair, Qt::LeftButton);
    QVERIFY(!form.TimerOcioso->isActive());
    // Idle again (the event loop waits for events): the countdown starts over.
    QEventLoop laco;
    // The loop lives 50 ms, far less than the 120000 ms interval, so the countdown can start again
    // but cannot expire.
    QTimer::singleShot(50, &laco, &QEventLoop::quit);
    laco.exec();
    QVERIFY(form.TimerOcioso->isActive());
}

void TstControleParada::horaDoServidorAvancaNaTransacao()
{
    QSqlDatabase host = TDataModule_Library::banco();
    QVERIFY(host.transaction());
    const QDateTime antes = DataHoraServidor();
    // In PostgreSQL now() and localtimestamp stay fixed at the start of the transaction. Sleeping
    // more than one second makes the difference visible even with times in whole seconds; with a
    // frozen clock, stops during a long transaction would get wrong times.
    QTest::qSleep(1100);
    const QDateTime depois = DataHoraServidor();
    QVERIFY(host.rollback());
    QVERIFY(depois > antes);
}

void TstControleParada::traducao()
{
    TF_ControleParadaProducao form;
    // The language change reaches the windows as a posted event.
    auto idioma = [this](int numero) {
        m_modulo->siLangDispatcher_Main->setActiveLanguage(numero);
        // Delivers the waiting language events immediately, to all receivers, so the texts can be
        // read without running an event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    };
    idioma(3);
    // Copied at once, because the next language change rewrites the same widgets.
    const QString ingles = form.B_Sair->text() + u'|' + form.lblTitulo->text() + u'|' + form.windowTitle();
    idioma(2);
    const QString espanhol = form.B_Sair->text() + u'|' + form.lblTitulo->text();
    // Back to Portuguese before the comparisons, so a failing one does not leave the shared module
    // in another language.
    idioma(1);
    QCOMPARE(ingles, QStringLiteral("&Back|Workstation Stopped|Production Stop Control"));
    QCOMPARE(espanhol, QStringLiteral("&Volver|Estación de Trabajo Parada"));
    QCOMPARE(form.B_Sair->text(), QStringLiteral("&Voltar"));
    QCOMPARE(form.B_Logoff->text(), QStringLiteral("&Logoff"));
}

// Creates the QApplication that the widgets need and runs the private slots in the order of their
// declaration.
QTEST_MAIN(TstControleParada)
#include "tst_controleparada.moc"
