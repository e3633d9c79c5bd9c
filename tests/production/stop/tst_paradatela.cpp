// The stop panel on the smallest screen of the shop floor, offscreen on a screen of 800×600,
// against a real plant database: five categories and a category of fifteen reasons with long
// descriptions, every panel in view with its text whole, no scroll needed to reach any of them
// or the keys, and the last reason chosen closes the stop.
#include "apresentadorgravador.h"
#include "avista.h"
#include "bancoteste.h"

#include "production/stop/tdbctrlgrid.h"
#include "production/stop/tf_controleparadaproducao.h"
#include "session/datamodule.h"
#include "session/erros.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <memory>

// One pass through the stop panel runs against a database prepared in advance, with the panel
// driven from inside its own presentation. The setup builds the database, the connection, the
// module and an error handler, in that order, and the cleanup takes them down again. The test body
// hands a lambda to the recording presenter, which does the looking and clicking once the form is
// presented. What the lambda collects, what the presenter recorded and what the database holds are
// compared after the form returns.
class TstParadaTela : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void painelCheioNaTelaPequena();

private:
    std::unique_ptr<BancoTeste> m_banco;
    // Owned through a raw pointer: cleanupTestCase deletes it by hand, before the connection it
    // adopted is closed.
    TDataModule_Library *m_modulo = nullptr;
    // Filled by the handler installed in initTestCase; the test ends by requiring it to be empty.
    QStringList m_erros;
};

void TstParadaTela::initTestCase()
{
    // The layout checks mean something only at this size, so any other screen fails the setup, and
    // Qt Test then runs no test function.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 600));
    // The same name goes into nome_terminal of the weighing inserted below, which ties that row to
    // this station.
    qputenv("ClientName", "ESTACAO_TESTE");
    m_banco = std::make_unique<BancoTeste>();
    QSqlDatabase host = m_banco->conectaOperador(QStringLiteral("host"));
    m_modulo = new TDataModule_Library;
    m_modulo->adotaConexao(host);
    instalaManipuladorErro([this](const std::exception &e) { m_erros << mensagemDe(e); });
    // An order weighed at the station today; two categories more, one of them with a full grid
    // of reasons.
    QStringList motivos;
    // Ids count up from 4000 because the list's size is read before each append: the first reason
    // gets 4000, the fifteenth 4014. The test expects that last one at grid index 14.
    for (const char *descricao : {"IMPRESSORA DE ETIQUETAS COM DEFEITO", "TEMPERATURA DA SALA FORA DO PADRÃO",
                                  "DESCONTAMINAÇÃO", "FALTA DE EMBALAGEM SECUNDÁRIA", "BALANÇA SEM COMUNICAÇÃO",
                                  "INSPEÇÃO DO SERVIÇO DE INSPEÇÃO FEDERAL", "TROCA DE TURNO",
                                  "AFIAÇÃO DE FACAS E CHAIRAS", "NÓRIA PARADA", "ESTEIRA TRAVADA NA SAÍDA",
                                  "GINÁSTICA LABORAL", "INTERVALO DE REFEIÇÃO", "REUNIÃO DE SEGURANÇA DO TRABALHO",
                                  "QUEDA DE ENERGIA ELÉTRICA", "ZZ ÚLTIMO MOTIVO DA LISTA"})
        motivos << QStringLiteral("(%1, 5, '%2')").arg(4000 + motivos.size()).arg(QString::fromUtf8(descricao));
    // Earlier stops are deleted so that the final count can only come from this test. The reasons
    // are joined by commas into a single insert, completing the statement that ends in "values".
    m_banco->executa(QStringLiteral("delete from varno_pcp.controle_parada_producao;"
                                    "insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, "
                                    "nome_terminal, data_movimento) values (1, 600, 'ESTACAO_TESTE', localtimestamp(0));"
                                    "insert into varno_pcp.categoria_parada (id_categoria_parada, descricao) values "
                                    "(4, 'QUALIDADE E SEGURANÇA ALIMENTAR'), (5, 'REGULAGEM DE EQUIPAMENTOS');"
                                    "insert into varno_pcp.categoria_parada_motivo (id_categoria_parada_motivo, "
                                    "id_categoria_parada, descricao) values ")
                     + motivos.join(u','));
}

// The handler goes first because it captures this object. The module is deleted while its
// connection is still open, and the database object is released last.
void TstParadaTela::cleanupTestCase()
{
    instalaManipuladorErro({});
    delete m_modulo;
    BancoTeste::fecha(QStringLiteral("host"));
    m_banco.reset();
}

void TstParadaTela::painelCheioNaTelaPequena()
{
    ApresentadorGravador apresentador;
    TF_ControleParadaProducao form;
    form.gerenciarParada(TPrograma::EntradaProducao, 1);
    QStringList categorias, motivos;
    // A failed check in here leaves only the lambda, not the test function; the comparisons after
    // ativaParadaProducao still run.
    apresentador.aoApresentar = [&](QDialog &d) {
        auto *p = qobject_cast<TF_ControleParadaProducao *>(&d);
        QVERIFY(p);
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        QVERIFY2(d.screen()->availableGeometry().contains(d.frameGeometry()),
                 qPrintable(QStringLiteral("%1x%2").arg(d.frameGeometry().width()).arg(d.frameGeometry().height())));
        for (QWidget *w : std::initializer_list<QWidget *>{p->B_Sair, p->B_Logoff, p->lblTitulo, p->lblParadoDesde,
                                                           p->lblCronometro, p->lblLinhaProducao,
                                                           p->lblEstacaoTrabalho, p->lblOperador})
            VERIFICA_A_VISTA(w);
        for (QLabel *l : {p->lblTitulo, p->lblParadoDesde, p->lblCronometro})
            QVERIFY2(textoInteiro(l), qPrintable(descreve(l)));
        // Every category, then every reason of the full category, in view and whole.
        const auto confere = [](TDBCtrlGrid *grade, QStringList &textos) {
            // A hidden scroll bar shows that the rows fit without scrolling; the loop then checks
            // each label on its own.
            QVERIFY(!grade->verticalScrollBar()->isVisible());
            for (int i = 0; i < grade->quantidade(); ++i) {
                QLabel *rotulo = grade->rotulo(i);
                QVERIFY2(aVista(rotulo), qPrintable(descreve(rotulo)));
                QVERIFY2(textoInteiro(rotulo), qPrintable(descreve(rotulo) + u' ' + rotulo->text()));
                textos << rotulo->text();
            }
        };
        confere(p->DBCtrlGrid1, categorias);
        // Indexes start at zero, so this is the fifth category, the one given the fifteen reasons.
        QTest::mouseClick(p->DBCtrlGrid1->rotulo(4), Qt::LeftButton);
        QTRY_COMPARE(p->DBCtrlGrid2->quantidade(), 15);
        // Waits for the last label to come into view, since confere checks at once and does not
        // retry.
        QTRY_VERIFY2(aVista(p->DBCtrlGrid2->rotulo(14)), qPrintable(descreve(p->DBCtrlGrid2->rotulo(14))));
        confere(p->DBCtrlGrid2, motivos);
        QTest::mouseClick(p->DBCtrlGrid2->rotulo(14), Qt::LeftButton);
        QTest::mouseClick(p->B_Sair, Qt::LeftButton);
    };
    // The lambda has to run within this call: the lists compared below are filled there.
    form.ativaParadaProducao();

    // A check that fails inside confere cuts its list short, so the sizes also show that each grid
    // was walked to its end.
    QCOMPARE(categorias.size(), 5);
    QCOMPARE(categorias.last(), QStringLiteral("REGULAGEM DE EQUIPAMENTOS"));
    QCOMPARE(motivos.size(), 15);
    // Exactly one presentation is expected; an extra message to the operator would add an entry
    // and fail here.
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("Controle Parada Produção")});
    // Reason 4014 is 4000 + 14, the label clicked last, and the stop must carry an end time.
    QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno_pcp.controle_parada_producao "
                                           "where data_hora_final is not null and id_categoria_parada_motivo = 4014"))
                 .toInt(),
             1);
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
}

QTEST_MAIN(TstParadaTela)
#include "tst_paradatela.moc"
