// The module in a real window: an X server of its own at 1024×768 (or 800×600, the smallest
// screen of the shop floor) and Qt's xcb platform (see xvfb.sh), driven as an operator does: the
// board, "I&niciar", the station, F1 and a live weight from the scale (a piece, then a weight of
// more than a ton), Alt+F12, a category and a reason on the stop screen, "&Voltar". Each step
// checks what the operator needs to see: on screen, inside the window, enabled, its text; at
// 800×600 the station keeps the weights, the product, the label field, F5, the keys and a row
// of the grid in view, and the stop screen the whole of itself, its texts whole.
// With DESOSSA_CAPTURA set to a folder, each step leaves a picture of the whole screen there.
#include "support/apresentadorgravador.h"
#include "support/avista.h"
#include "support/bancoteste.h"
#include "support/estacaoteste.h"

#include "devices/ptyteste.h"

#include "forms/tnumedit.h"
#include "forms/tradiogroup.h"
#include "production/board/gradebandas.h"
#include "production/stop/tdbctrlgrid.h"
#include "production/stop/tf_controleparadaproducao.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "session/datamodule.h"
#include "session/erros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// A stable generic frame of the test station's default scale: STX, "E", 7 digits of grams.
QByteArray quadroEstavel(int gramas)
{
    return "\x02" "E" + QByteArray::number(gramas).rightJustified(7, '0') + "kg\r\n";
}

// The screen is the shop floor's smallest (800×600) rather than the usual 1024×768.
bool telaPequena()
{
    return QGuiApplication::primaryScreen()->geometry().height() < 768;
}

} // namespace

class TstJanela : public QObject, private EstacaoTeste {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void operador();

private:
    void captura(const QString &passo);
    void telaCheia(const QWidget &janela);
    void estacao(TF_PesagemDesossaDetalhe &e);
    void parada(TF_ControleParadaProducao &p);

    QStringList m_passos;
};

void TstJanela::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    preparaEstacao(QStringLiteral(PLANTA_ESTACAO_SQL));
    if (QTest::currentTestFailed())
        return;
    // No stop by idleness while the test runs; the operator of the line; a morning of
    // weighings on the order at this station.
    m_banco->executa(QStringLiteral("update varno_pcp.parametros set tempo_ocioso_ctrl_paradas = 60 "
                                    "where codigo_empresa = 1;"
                                    "insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario) "
                                    "values (61, '%1');"
                                    "insert into varno_rh.funcionario (id_funcionario, nome, username, "
                                    "permite_pesagem_desossa_manual, permitir_pesagem_desossa_aut, "
                                    "pesagem_desossa_manual, pesagem_desossa_leitor) "
                                    "values (61, 'OPERADOR DE TESTE', '%1', 1, 0, 1, 1);"
                                    "insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, "
                                    "nome_terminal, data_movimento, peso, numero, sequencial_produto, forma_entrada) "
                                    "select 6200 + n, 6102, 'ESTACAO-TESTE', localtimestamp(0) - n * interval '1 minute', "
                                    "18 + n * 0.125, n, 6102, 'B' from generate_series(1, 14) as n")
                         .arg(BancoTeste::operador()));
    ligaPortas();
}

void TstJanela::cleanupTestCase()
{
    encerraEstacao();
}

void TstJanela::captura(const QString &passo)
{
    m_passos << passo;
    const QString pasta = qEnvironmentVariable("DESOSSA_CAPTURA");
    if (pasta.isEmpty())
        return;
    QDir().mkpath(pasta);
    const QSize tela = QGuiApplication::primaryScreen()->geometry().size();
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("%1x%2-%3-%4.png")
                                                     .arg(tela.width())
                                                     .arg(tela.height())
                                                     .arg(m_passos.size(), 2, 10, QLatin1Char('0'))
                                                     .arg(passo));
    QVERIFY2(QGuiApplication::primaryScreen()->grabWindow(0).save(arquivo), qPrintable(arquivo));
}

// A maximized screen of the shop floor takes the whole screen it is given, with or without a
// window manager.
void TstJanela::telaCheia(const QWidget &janela)
{
    const QRect livre = janela.screen()->availableGeometry();
    QTRY_COMPARE_WITH_TIMEOUT(janela.frameGeometry(), livre, 10000);
}

void TstJanela::operador()
{
    ApresentadorGravador apresentador;
    TF_PesagemDesossaDetalhe *vistaEstacao = nullptr;
    TF_ControleParadaProducao *vistaParada = nullptr;
    apresentador.aoApresentar = [&](QDialog &d) {
        if (auto *e = qobject_cast<TF_PesagemDesossaDetalhe *>(&d)) {
            vistaEstacao = e;
            estacao(*e);
        } else if (auto *p = qobject_cast<TF_ControleParadaProducao *>(&d)) {
            vistaParada = p;
            parada(*p);
        }
    };

    TF_PesagemDesossa quadro;
    quadro.show();
    QVERIFY(QTest::qWaitForWindowExposed(&quadro));
    const int linha = quadro.DBLookupComboBox2->findText(QStringLiteral("LINHA ESTACAO"));
    QVERIFY(linha >= 0);
    quadro.DBLookupComboBox2->setCurrentIndex(linha);
    emit quadro.DBLookupComboBox2->activated(linha);
    QVERIFY(quadro.selecionaOrdem(6102));
    // The board: the order list, the start and stop buttons, all inside the screen.
    QVERIFY(quadro.screen()->availableGeometry().contains(quadro.frameGeometry()));
    VERIFICA_A_VISTA(quadro.cxGrid1);
    VERIFICA_A_VISTA(quadro.btnIniciar);
    QVERIFY(quadro.btnIniciar->isEnabled());
    VERIFICA_A_VISTA(quadro.btnParar);
    VERIFICA_A_VISTA(quadro.DateEdit1);
    captura(QStringLiteral("quadro"));

    QTest::mouseClick(quadro.btnIniciar, Qt::LeftButton);

    QVERIFY(vistaEstacao);
    QVERIFY(vistaParada);
    QCOMPARE(m_passos, (QStringList{QStringLiteral("quadro"), QStringLiteral("estacao"), QStringLiteral("pesando"),
                                    QStringLiteral("pesando-uma-tonelada"), QStringLiteral("parada"), QStringLiteral("motivo"),
                                    QStringLiteral("estacao-apos-parada")}));
    QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno_pcp.controle_parada_producao "
                                           "where estacao_trabalho = 'ESTACAO-TESTE' and data_hora_final is not null "
                                           "and id_categoria_parada_motivo = 31"))
                 .toInt(),
             1);
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
    QVERIFY2(apresentador.registros.size() == 2, qPrintable(apresentador.textos().join(u'|')));
}

void TstJanela::estacao(TF_PesagemDesossaDetalhe &e)
{
    e.show();
    QVERIFY(QTest::qWaitForWindowExposed(&e));
    telaCheia(e);
    QCOMPARE(e.cxRadioGroup1->itemIndex(), int(FormaBalanca));
    // Everything the operator works with is inside the window: the keys, the weight display,
    // the confirm button, the tares, and a grid with room for a good number of weighings (at
    // 800×600, its newest one; the others a scroll away).
    for (QWidget *w : std::initializer_list<QWidget *>{e.SpeedButton10, e.SpeedButton4, e.SpeedButton2, e.b_parar,
                                                       e.B_Confirma, e.Panel9, e.Label8, e.Label19, e.Label22,
                                                       e.pnlTaraGancheira, e.Edit2, e.Edit3, e.cmbOrdemProducao,
                                                       e.cxRadioGroup1, e.DBGrid1, e.B_Sair})
        VERIFICA_A_VISTA(w);
    const int alturaLinha = e.DBGrid1->verticalHeader()->defaultSectionSize();
    QVERIFY2(e.DBGrid1->viewport()->height() >= (telaPequena() ? 1 : 8) * alturaLinha,
             qPrintable(QStringLiteral("%1 px for rows of %2 px").arg(e.DBGrid1->viewport()->height()).arg(alturaLinha)));
    QCOMPARE(e.SpeedButton10->text(), QStringLiteral("F1-&Abrir"));
    QVERIFY(e.SpeedButton10->isEnabled());
    captura(QStringLiteral("estacao"));

    // F1 opens the weighing; the scale's weight shows on the display.
    e.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&e));
    QTRY_VERIFY(e.focusWidget());
    QTest::keyClick(e.focusWidget(), Qt::Key_F1);
    QTRY_COMPARE(e.SpeedButton10->text(), QStringLiteral("F1-E&ncerrar"));
    m_balanca->envia(quadroEstavel(12500));
    QTRY_COMPARE_WITH_TIMEOUT(e.Label8->text(), QStringLiteral("12.500"), 10000);
    VERIFICA_A_VISTA(e.Label8);
    QCOMPARE(e.Label19->text(), QStringLiteral("-3.300"));
    QCOMPARE(e.Label22->text(), QStringLiteral("9.200"));
    captura(QStringLiteral("pesando"));

    // More than a ton: shown whole, and the net on the display is the weight F5 registers.
    m_balanca->envia(quadroEstavel(1234500));
    QTRY_COMPARE_WITH_TIMEOUT(e.Label8->text(), QStringLiteral("1234.500"), 10000);
    QCOMPARE(e.Label22->text(), QStringLiteral("1231.200"));
    QCOMPARE(e.Edit2->peso(), *Peso::deTexto(u"1231.2"));
    for (const QLabel *l : {e.Label8, e.Label19, e.Label22}) {
        VERIFICA_A_VISTA(l);
        QVERIFY2(pesoInteiro(l), qPrintable(l->objectName() + u' ' + l->text()));
    }
    captura(QStringLiteral("pesando-uma-tonelada"));

    // Alt+F12: the open weighing closes and the stop screen takes over (see parada()).
    QTest::keyClick(e.focusWidget(), Qt::Key_F12, Qt::AltModifier);
    QTRY_VERIFY(e.isVisible());
    QCOMPARE(e.SpeedButton10->text(), QStringLiteral("F1-&Abrir"));
    VERIFICA_A_VISTA(e.SpeedButton10);
    captura(QStringLiteral("estacao-apos-parada"));
    QTest::mouseClick(e.B_Sair, Qt::LeftButton);
    QTRY_VERIFY(!e.isVisible());
}

void TstJanela::parada(TF_ControleParadaProducao &p)
{
    p.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p));
    // On either screen the whole panel is in view: the keys, the title, the stopwatch, every
    // category, the band naming the line, the workstation (its scale's alias) and the operator,
    // each text whole.
    telaCheia(p);
    for (QWidget *w : std::initializer_list<QWidget *>{p.B_Sair, p.B_Logoff, p.lblTitulo, p.lblParadoDesdeTitulo,
                                                       p.lblParadoDesde, p.lblCronometro, p.DBCtrlGrid1,
                                                       p.DBCtrlGrid2, p.lblLinhaProducaoTitulo, p.lblLinhaProducao,
                                                       p.lblEstacaoTrabalhoTitulo, p.lblEstacaoTrabalho,
                                                       p.lblOperadorTitulo, p.lblOperador})
        VERIFICA_A_VISTA(w);
    for (const QLabel *l : {p.lblTitulo, p.lblParadoDesdeTitulo, p.lblParadoDesde, p.lblCronometro,
                            p.lblLinhaProducaoTitulo, p.lblLinhaProducao, p.lblEstacaoTrabalhoTitulo,
                            p.lblEstacaoTrabalho, p.lblOperadorTitulo, p.lblOperador})
        QVERIFY2(textoInteiro(l), qPrintable(descreve(l) + u' ' + l->text()));
    QCOMPARE(p.lblLinhaProducao->text(), QStringLiteral("LINHA ESTACAO"));
    QCOMPARE(p.lblEstacaoTrabalho->text(), QStringLiteral("Terminal de Teste"));
    QCOMPARE(p.lblOperador->text(), BancoTeste::operador());
    QVERIFY(p.DBCtrlGrid1->quantidade() > 0);
    for (int i = 0; i < p.DBCtrlGrid1->quantidade(); ++i) {
        VERIFICA_A_VISTA(p.DBCtrlGrid1->rotulo(i));
        QVERIFY2(textoInteiro(p.DBCtrlGrid1->rotulo(i)), qPrintable(p.DBCtrlGrid1->rotulo(i)->text()));
    }
    captura(QStringLiteral("parada"));

    // The operator touches "LIMPEZA": its reason appears, none looks chosen yet.
    QLabel *limpeza = nullptr;
    for (int i = 0; i < p.DBCtrlGrid1->quantidade(); ++i)
        if (p.DBCtrlGrid1->rotulo(i)->text() == QStringLiteral("LIMPEZA"))
            limpeza = p.DBCtrlGrid1->rotulo(i);
    QVERIFY(limpeza);
    QTest::mouseClick(limpeza, Qt::LeftButton);
    QTRY_COMPARE(p.DBCtrlGrid2->quantidade(), 1);
    QLabel *motivo = p.DBCtrlGrid2->rotulo(0);
    QCOMPARE(motivo->text(), QStringLiteral("HIGIENIZAÇÃO DA LINHA"));
    QTRY_VERIFY2(aVista(motivo), qPrintable(descreve(motivo)));
    QVERIFY2(textoInteiro(motivo), qPrintable(descreve(motivo)));
    QCOMPARE(p.DBCtrlGrid2->linhaAtual(), -1);
    QTest::mouseClick(motivo, Qt::LeftButton);
    QCOMPARE(p.DBCtrlGrid2->linhaAtual(), 0);
    QTRY_COMPARE(motivo->palette().color(QPalette::Window), QColor(Qt::yellow));
    captura(QStringLiteral("motivo"));

    QTest::mouseClick(p.B_Sair, Qt::LeftButton);
    QTRY_VERIFY(!p.isVisible());
}

QTEST_MAIN(TstJanela)
#include "tst_janela.moc"
