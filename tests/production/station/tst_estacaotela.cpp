// What the operator sees and reaches at the station, offscreen on a screen of 800×600 (the
// smallest the shop floor uses): weights of a ton and more shown whole wherever a weight is
// shown, the product's description and totals after another order or a refused code, one
// control per Alt+letter in every language and state of the station and the board, and the
// screen's parts the operator works with inside the window.
#include "support/apresentadorgravador.h"
#include "support/avista.h"
#include "support/bancoteste.h"
#include "support/estacaoteste.h"

#include "devices/ptyteste.h"

#include "forms/tnumedit.h"
#include "forms/tradiogroup.h"
#include "production/board/gradebandas.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "session/datamodule.h"
#include "session/idioma.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// A stable generic frame of the test station's default scale: STX, "E", 7 digits of grams.
QByteArray quadroEstavel(qint64 gramas)
{
    return "\x02" "E" + QByteArray::number(gramas).rightJustified(7, '0') + "kg\r\n";
}

// The font a control paints its text in: a weight display or a numeric field shrinks it to fit
// its width; any other control paints in its own.
QFont fonteExibida(const QWidget *w)
{
    const QVariant f = w->property("fonteExibida");
    return f.isValid() ? f.value<QFont>() : w->font();
}

QString descreveTexto(const QWidget *w, const QString &texto, int largura)
{
    return QStringLiteral("%1: \"%2\" takes %3 px in %4 px")
        .arg(w->objectName(), texto)
        .arg(QFontMetrics(fonteExibida(w)).horizontalAdvance(texto))
        .arg(largura);
}

void verificaMostrador(const QLabel *l, const QString &esperado)
{
    QCOMPARE(l->text(), esperado);
    QVERIFY2(pesoInteiro(l), qPrintable(descreveTexto(l, l->text(), l->contentsRect().width())));
}

void verificaCampo(const TNumEdit *n)
{
    // The frame and the text margins of a line edit take a few pixels of each side.
    const int largura = n->width() - 8;
    QVERIFY2(QFontMetrics(fonteExibida(n)).horizontalAdvance(n->textoExibido()) <= largura,
             qPrintable(descreveTexto(n, n->textoExibido(), largura)));
}

// The text of a control that an Alt+letter reaches, when it has one.
QString textoComAtalho(const QWidget *w)
{
    if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        return b->text();
    if (const auto *g = qobject_cast<const QGroupBox *>(w))
        return g->title();
    if (const auto *l = qobject_cast<const QLabel *>(w); l && l->buddy())
        return l->text();
    return QString();
}

// Every Alt+letter of the controls the window shows, with the controls that answer it.
QMap<QString, QStringList> atalhosVisiveis(QWidget *janela)
{
    QMap<QString, QStringList> atalhos;
    for (QWidget *w : janela->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(janela))
            continue;
        const QKeySequence tecla = QKeySequence::mnemonic(textoComAtalho(w));
        if (!tecla.isEmpty())
            atalhos[tecla.toString()] << QStringLiteral("%1 \"%2\"").arg(w->objectName(), textoComAtalho(w));
    }
    return atalhos;
}

QStringList conflitos(QWidget *janela, const QString &estado)
{
    QStringList lista;
    const QMap<QString, QStringList> atalhos = atalhosVisiveis(janela);
    for (auto i = atalhos.cbegin(); i != atalhos.cend(); ++i)
        if (i.value().size() > 1)
            lista << QStringLiteral("%1, %2: %3").arg(estado, i.key(), i.value().join(QStringLiteral(", ")));
    return lista;
}

} // namespace

class TstEstacaoTela : public QObject, private EstacaoTeste {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void pesosGrandes_data();
    void pesosGrandes();
    void produtoAposOutraOrdem();
    void produtoRecusado();
    void aceleradores_data();
    void aceleradores();
    void sairComAltS();
    void telaPequena();
    void quadroNaTela();

private:
    void captura(QWidget &janela, const QString &nome);
};

void TstEstacaoTela::initTestCase()
{
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 600));
    preparaEstacao(QStringLiteral(PLANTA_ESTACAO_SQL));
    if (QTest::currentTestFailed())
        return;
    m_banco->executa(QStringLiteral("insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario) "
                                    "values (61, '%1');"
                                    "insert into varno_rh.funcionario (id_funcionario, nome, username, "
                                    "permite_pesagem_desossa_manual, permitir_pesagem_desossa_aut, "
                                    "pesagem_desossa_manual, pesagem_desossa_leitor) "
                                    "values (61, 'OPERADOR DE TESTE', '%1', 1, 0, 1, 1);"
                                    "update varno_pcp.parametros set tempo_ocioso_ctrl_paradas = 60 "
                                    "where codigo_empresa = 1")
                         .arg(BancoTeste::operador()));
    ligaPortas();
}

void TstEstacaoTela::init()
{
    m_banco->executa(QStringLiteral(
        "update varno_pcp.linha_producao set forma_entrada_padrao = 'B', utiliza_retorno_materia_prima = 0 "
        "where id_linha_producao = 61;"
        "update varno_pcp.parametros set utiliza_controle_paradas = 0 where codigo_empresa = 1;"
        "update varno_rh.funcionario set permitir_pesagem_desossa_aut = 0 where id_funcionario = 61;"
        "update varno_ven.produto set descricao = 'ACEM ESTACAO' where sequencial_produto = 6101;"));
    m_erros.clear();
}

void TstEstacaoTela::cleanup()
{
    m_modulo->siLangDispatcher_Main->setActiveLanguage(1);
    QCoreApplication::processEvents();
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
    QVERIFY(!F_PesagemDesossaDetalhe);
}

void TstEstacaoTela::cleanupTestCase()
{
    encerraEstacao();
}

// With DESOSSA_CAPTURA set to a folder, a picture of the window is left there.
void TstEstacaoTela::captura(QWidget &janela, const QString &nome)
{
    const QString pasta = qEnvironmentVariable("DESOSSA_CAPTURA");
    if (pasta.isEmpty())
        return;
    QDir().mkpath(pasta);
    const QString arquivo = QDir(pasta).filePath(nome + QStringLiteral(".png"));
    QVERIFY2(janela.grab().save(arquivo), qPrintable(arquivo));
}

void TstEstacaoTela::pesosGrandes_data()
{
    QTest::addColumn<qint64>("gramas");
    QTest::addColumn<QString>("bruto");
    QTest::addColumn<QString>("liquido");
    QTest::newRow("12.5 kg") << qint64(12500) << "12.500" << "9.200";
    QTest::newRow("1,234.5 kg") << qint64(1234500) << "1234.500" << "1231.200";
    QTest::newRow("9,999.999 kg") << qint64(9999999) << "9999.999" << "9996.699";
}

// Whatever the weight, the gross, tare and net displays show it whole, the net is the weight a
// confirmation registers ("Peso"), and the fields of the weight and the tares show theirs whole.
void TstEstacaoTela::pesosGrandes()
{
    QFETCH(qint64, gramas);
    QFETCH(QString, bruto);
    QFETCH(QString, liquido);
    ApresentadorGravador apresentador;
    const CenarioEstacao c = abreEstacao(QStringLiteral("LINHA ESTACAO"), 6102);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QTest::keyClick(e.focusWidget(), Qt::Key_F1);
    QTRY_COMPARE(e.SpeedButton10->text(), QStringLiteral("F1-E&ncerrar"));
    m_balanca->envia(quadroEstavel(gramas));
    QTRY_COMPARE(e.Label8->text(), bruto);
    QTRY_COMPARE(e.Label22->styleSheet(), QStringLiteral("color: #008000;")); // green: confirmable
    verificaMostrador(e.Label8, bruto);
    verificaMostrador(e.Label19, QStringLiteral("-3.300"));
    verificaMostrador(e.Label22, liquido);
    QCOMPARE(e.Edit2->peso(), *Peso::deTexto(liquido));
    captura(e, QStringLiteral("pesos-%1").arg(gramas));

    // The fields of the weight and of the tares, with values of a ton and more.
    e.Edit2->setPeso(*Peso::deTexto(u"-9999.999"));
    e.NumEdit1->setPeso(*Peso::deTexto(u"1234.5"));
    e.cbGancheira->click();
    QVERIFY(e.edtTaraGancheira->isVisible());
    e.edtTaraGancheira->setPeso(*Peso::deTexto(u"1234.5"));
    for (const TNumEdit *n : {e.Edit2, e.NumEdit1, e.edtTaraGancheira})
        verificaCampo(n);
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
}

// Another order of the station: the product of the order left behind, its description and its
// totals go with it.
void TstEstacaoTela::produtoAposOutraOrdem()
{
    ApresentadorGravador apresentador;
    const CenarioEstacao c = abreEstacao(QStringLiteral("LINHA ESTACAO"), 6101);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.Edit3->setFocus();
    e.Edit3->setText(QStringLiteral("61"));
    e.Edit2->setFocus();
    QTRY_COMPARE(e.Label13->text(), QStringLiteral("ACEM ESTACAO"));
    // Product 61 on the planning table: the order of 100 pieces of 20 kg with its 2 weighings.
    QCOMPARE(e.txtQtdeRegistradaProduto->text(), QStringLiteral("0002"));
    QCOMPARE(e.txtKgRestanteProduto->text(), QStringLiteral("1,959.25"));

    const int outra = e.cmbOrdemProducao->findData(6102);
    QVERIFY(outra >= 0);
    e.cmbOrdemProducao->setCurrentIndex(outra);
    emit e.cmbOrdemProducao->activated(outra);
    QCOMPARE(e.Edit3->text(), QString());
    QCOMPARE(e.Label13->text(), QString());
    // Without a product the totals are the new order's product (62, 50 kg, none weighed).
    QCOMPARE(e.txtQtdeRegistradaProduto->text(), QStringLiteral("0000"));
    QCOMPARE(e.txtKgRestanteProduto->text(), QStringLiteral("50.00"));
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
}

// A refused product code leaves no description of the product before it under the field.
void TstEstacaoTela::produtoRecusado()
{
    ApresentadorGravador apresentador;
    const CenarioEstacao c = abreEstacao(QStringLiteral("LINHA ESTACAO"), 6101);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    for (const QString &recusado : {QStringLiteral("999"), QStringLiteral("998")}) {
        e.Edit3->setFocus();
        e.Edit3->setText(QStringLiteral("61"));
        e.Edit2->setFocus();
        QTRY_COMPARE(e.Label13->text(), QStringLiteral("ACEM ESTACAO"));
        apresentador.registros.clear();
        e.Edit3->setFocus();
        e.Edit3->setText(recusado);
        e.Edit2->setFocus();
        QTRY_COMPARE(apresentador.registros.size(), 1);
        QCOMPARE(e.Label13->text(), QString());
    }
}

void TstEstacaoTela::aceleradores_data()
{
    QTest::addColumn<int>("idioma");
    QTest::newRow("Portuguese") << 1;
    QTest::newRow("Spanish") << 2;
    QTest::newRow("English") << 3;
}

// Each Alt+letter reaches one control: the station in each form of entry, with every control
// that can show (the raw-material return, the stop key, "Pesagem Manual"), and the board.
void TstEstacaoTela::aceleradores()
{
    QFETCH(int, idioma);
    ApresentadorGravador apresentador;
    m_banco->executa(QStringLiteral(
        "update varno_pcp.linha_producao set utiliza_retorno_materia_prima = 1 where id_linha_producao = 61;"
        "update varno_pcp.parametros set utiliza_controle_paradas = 1 where codigo_empresa = 1;"));
    m_modulo->siLangDispatcher_Main->setActiveLanguage(idioma);
    const CenarioEstacao c = abreEstacao(QStringLiteral("LINHA ESTACAO"), 6102);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QCoreApplication::processEvents();
    QVERIFY(e.btnRetornarMateriaPrima->isVisibleTo(&e));
    QVERIFY(e.b_parar->isVisibleTo(&e));
    QStringList todos = conflitos(c.quadro.get(), QStringLiteral("board"));
    for (int forma : {FormaBalanca, FormaManual, FormaLeitor, FormaLeitorBalanca}) {
        e.cxRadioGroup1->setItemIndex(forma);
        e.cxRadioGroup1Click();
        todos << conflitos(&e, QStringLiteral("form of entry %1").arg(forma));
    }
    QVERIFY(e.ChkPesagemManual->isVisibleTo(&e));
    QVERIFY2(todos.isEmpty(), qPrintable(todos.join(u'\n')));
}

// Alt+S leaves the station, as "&Sair" says.
void TstEstacaoTela::sairComAltS()
{
    ApresentadorGravador apresentador;
    const CenarioEstacao c = abreEstacao(QStringLiteral("LINHA ESTACAO"), 6102);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QTest::keyClick(e.focusWidget(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(!e.isVisible());
}

// At 800×600 the station fits the screen: the weights, the product, the label field, F5, the
// messages and the keys inside the window, and the grid with its columns within reach.
void TstEstacaoTela::telaPequena()
{
    ApresentadorGravador apresentador;
    m_banco->executa(QStringLiteral(
        "update varno_pcp.linha_producao set forma_entrada_padrao = 'A' where id_linha_producao = 61;"
        "update varno_pcp.parametros set utiliza_controle_paradas = 1 where codigo_empresa = 1;"
        "update varno_rh.funcionario set permitir_pesagem_desossa_aut = 1 where id_funcionario = 61;"));
    const CenarioEstacao c = abreEstacao(QStringLiteral("LINHA ESTACAO"), 6101);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QCOMPARE(e.cxRadioGroup1->itemIndex(), int(FormaLeitorBalanca));
    QVERIFY(e.CheckBox1->isVisible());
    const QRect livre = e.screen()->availableGeometry();
    QTRY_VERIFY2(livre.contains(e.frameGeometry()) && livre.contains(e.geometry()),
                 qPrintable(QStringLiteral("%1x%2 at %3,%4").arg(e.frameGeometry().width()).arg(e.frameGeometry().height())
                                .arg(e.frameGeometry().x()).arg(e.frameGeometry().y())));
    // A reading's message on its panel, as long as they come.
    e.lblMensagem->setText(QStringLiteral("Etiqueta da Rastreabilidade lida! Aguardando a pesagem da peça na balança."));
    e.pnlMensagem->show();
    QTRY_VERIFY(e.lblMensagem->isVisible());
    QCoreApplication::processEvents();
    captura(e, QStringLiteral("estacao-800x600"));
    for (QWidget *w : std::initializer_list<QWidget *>{
             e.Panel9, e.Label8, e.Label19, e.Label22, e.Edit3, e.Label13, e.Edit6, e.Edit2, e.B_Confirma,
             e.pnlMensagem, e.lblMensagem, e.SpeedButton10, e.SpeedButton11, e.SpeedButton13, e.b_parar,
             e.cmbOrdemProducao, e.cxRadioGroup1, e.DBGrid1, e.B_Sair})
        VERIFICA_A_VISTA(w);
    // A product of a long description: the description and the captions beside the fields whole.
    m_banco->executa(QStringLiteral("update varno_ven.produto set descricao = 'PONTA DE AGULHA BOVINA RESFRIADA EXPORTACAO'"
                                    " where sequencial_produto = 6101"));
    e.Edit3->setText(QStringLiteral("61"));
    e.Edit3Exit();
    QTRY_COMPARE(e.Label13->text(), QStringLiteral("PONTA DE AGULHA BOVINA RESFRIADA EXPORTACAO"));
    QCoreApplication::processEvents();
    for (QLabel *l : {e.Label13, e.lblLote, e.lblProduto}) {
        VERIFICA_A_VISTA(l);
        QVERIFY2(textoInteiro(l), qPrintable(descreve(l) + u' ' + l->text()));
    }
    // The status lines beside the scale's boxes, in every form of entry (each shows the boxes it
    // takes, "Pesagem Automática" among them for this operator), each line as the station shows
    // it, in view and whole.
    for (int forma : {FormaBalanca, FormaManual, FormaLeitor, FormaLeitorBalanca}) {
        e.cxRadioGroup1->setItemIndex(forma);
        e.cxRadioGroup1Click();
        for (QLabel *estado : {e.Label28, e.lblAguardandoPesagem, e.lblBalancaDesconectada}) {
            for (QLabel *outro : {e.Label28, e.lblAguardandoPesagem, e.lblBalancaDesconectada})
                outro->setVisible(outro == estado);
            const QString onde = QStringLiteral("form %1: %2 %3").arg(forma).arg(descreve(estado), estado->text());
            QCoreApplication::processEvents();
            captura(e, QStringLiteral("estado-%1-%2").arg(forma).arg(estado->objectName()));
            QTRY_VERIFY2(aVista(estado), qPrintable(onde));
            QVERIFY2(textoInteiro(estado), qPrintable(onde));
            QVERIFY2(estado->property("fonteExibida").value<QFont>().pointSizeF() >= 7, qPrintable(onde));
        }
    }
    // The grid shows its newest weighing, and its columns are reached by its scroll bar.
    QVERIFY2(e.DBGrid1->viewport()->height() >= e.DBGrid1->verticalHeader()->defaultSectionSize(),
             qPrintable(descreve(e.DBGrid1->viewport())));
    const int ultima = e.DBGrid1->horizontalHeader()->count() - 1;
    e.DBGrid1->scrollTo(e.DBGrid1->model()->index(0, ultima));
    QVERIFY(e.DBGrid1->visualRect(e.DBGrid1->model()->index(0, ultima)).intersects(e.DBGrid1->viewport()->rect()));
}

// The board opens inside the screen, its buttons and its order list in view.
void TstEstacaoTela::quadroNaTela()
{
    m_banco->executa(QStringLiteral("update varno_pcp.parametros set utiliza_controle_paradas = 1 where codigo_empresa = 1"));
    const CenarioEstacao c = preparaCenario(QStringLiteral("LINHA ESTACAO"), 6102);
    TF_PesagemDesossa &quadro = *c.quadro;
    QVERIFY(QTest::qWaitForWindowExposed(&quadro));
    const QRect livre = quadro.screen()->availableGeometry();
    QVERIFY2(livre.contains(quadro.frameGeometry()),
             qPrintable(QStringLiteral("%1x%2 at %3,%4").arg(quadro.frameGeometry().width())
                            .arg(quadro.frameGeometry().height()).arg(quadro.frameGeometry().x())
                            .arg(quadro.frameGeometry().y())));
    captura(quadro, QStringLiteral("quadro-800x600"));
    for (QWidget *w : std::initializer_list<QWidget *>{quadro.cxGrid1, quadro.btnIniciar, quadro.btnParar,
                                                       quadro.DateEdit1, quadro.DBLookupComboBox2})
        VERIFICA_A_VISTA(w);
}

QTEST_MAIN(TstEstacaoTela)
#include "tst_estacaotela.moc"
