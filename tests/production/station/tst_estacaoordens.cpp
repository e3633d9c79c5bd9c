// The station's orders, offscreen against a real plant database: the order's totals and grid,
// another order of the list, a busy order read a page at a time, and the orders that the board
// and the station do not share.
#include "estacaopadrao.h"

#include "support/apresentadorgravador.h"

#include "forms/modeloquery.h"
#include "forms/tnumedit.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/tquery.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTableView>
#include <QTest>
#include <QToolButton>

class TstEstacaoOrdens : public EstacaoPadrao {
    Q_OBJECT

private slots:
    void totaisEGrade();
    void gradeDeOrdemOcupada();
    void ordemForaDaEstacao();
    void ordemForaDoQuadro();
};

void TstEstacaoOrdens::totaisEGrade()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(6101);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QCOMPARE(e.txtOrdemProducao->text(), QStringLiteral("6101"));
    QVERIFY(e.cmbOrdemProducao->currentText().startsWith(QStringLiteral("OP: 6101 - ")));
    // The order's weighings, newest number first.
    QCOMPARE(e.Q_Principal->recordCount(), 2);
    QCOMPARE(e.Q_Principal->fieldValue(QStringLiteral("NUMERO")).toInt(), 7);
    QCOMPARE(e.Q_Principal->fieldValue(QStringLiteral("FORMA_ENTRADA")).toString(), QStringLiteral("Leitor/Bal"));
    QVERIFY(e.SpeedButton11->isEnabled());
    QCOMPARE(e.DS_Principal->index(0, e.DS_Principal->colunaDoCampo(QStringLiteral("NUMERO"))).data().toString(),
             QStringLiteral("0007"));
    QCOMPARE(e.DS_Principal->index(0, e.DS_Principal->colunaDoCampo(QStringLiteral("PESO"))).data().toString(),
             QStringLiteral("19.250"));
    // Planning table: 2 weighings, 40.75 kg, of 100 pieces + 50 kg (the KG order counts 50 kg and
    // 50 pieces at a gross weight of 1).
    QCOMPARE(e.txtQtdeRegistradaOP->text(), QStringLiteral("0002"));
    QCOMPARE(e.txtKgRegistradoOP->text(), QStringLiteral("40.75"));
    QVERIFY(e.pnlTotalOP->isVisibleTo(&e));
    QVERIFY(e.pnlTotalDia->isVisibleTo(&e));
    QCOMPARE(e.findChild<QLabel *>(QStringLiteral("lblUnidadeRegistradoOP"))->text(), QStringLiteral("KG"));

    // Another order of the list: the board follows, the grid and the number are the new order's.
    const int outra = e.cmbOrdemProducao->findData(6102);
    QVERIFY(outra >= 0);
    e.cmbOrdemProducao->setCurrentIndex(outra);
    emit e.cmbOrdemProducao->activated(outra);
    QCOMPARE(c.quadro->Q_PesagemDesossa->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 6102);
    QCOMPARE(e.Q_Principal->recordCount(), 0);
    QVERIFY(!e.SpeedButton11->isEnabled());
    QCOMPARE(e.Edit1->text(), QStringLiteral("1"));

    // The label field takes capitals.
    e.Edit6->setFocus();
    QTest::keyClicks(e.Edit6, QStringLiteral("r12ab"));
    QCOMPARE(e.Edit6->text(), QStringLiteral("R12AB"));
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
}

// A busy order: the grid reads its newest weighings and the count with the totals, the others as
// it scrolls, a page at a time by key: nothing stays open on the server.
void TstEstacaoOrdens::gradeDeOrdemOcupada()
{
    ApresentadorGravador apresentador;
    m_banco->executa(QStringLiteral(
        "insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, nome_terminal, data_movimento,"
        "       peso, numero, sequencial_produto, forma_entrada)"
        "  select 61000 + n, 6101, 'ESTACAO-TESTE', localtimestamp(0) - interval '2 hours' + n * interval '10 seconds',"
        "         10 + n * 0.001, n, 6101, 'M' from generate_series(8, 257) n"));
    const auto volta = qScopeGuard([this] {
        m_banco->executa(QStringLiteral("delete from varno_pec.pesagem_desossa where id_pesagem_desossa between 61008 and 61257"));
    });
    const auto cursores = [] { return Consulta::valorUnico(TDataModule_Library::banco(), QStringLiteral("select count(*) from pg_cursors")).toInt(); };
    {
        const Cenario c = abre(6101);
        TF_PesagemDesossaDetalhe &e = *c.estacao;
        QCOMPARE(e.Q_Principal->recordCount(), 252);
        QCOMPARE(e.Q_Principal->linhasLidas(), 100);
        QCOMPARE(e.DS_Principal->rowCount(), 252);
        QCOMPARE(e.Q_Principal->fieldValue(QStringLiteral("NUMERO")).toInt(), 257);
        QCOMPARE(e.DBGrid1->currentIndex().row(), 0);
        QCOMPARE(e.txtQtdeRegistradaOP->text(), QStringLiteral("0252"));
        QCOMPARE(cursores(), 0);
        // The operator goes to the grid's end: the oldest weighing, read then.
        e.DBGrid1->setFocus();
        QTest::keyClick(e.DBGrid1, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(e.DBGrid1->currentIndex().row(), 251);
        QCOMPARE(e.Q_Principal->recNo(), 251);
        QCOMPARE(e.Q_Principal->fieldValue(QStringLiteral("NUMERO")).toInt(), 1);
        QCOMPARE(e.Q_Principal->fieldValue(QStringLiteral("PESO")).toString(), QStringLiteral("21.500"));
        QCOMPARE(e.DS_Principal->index(251, e.DS_Principal->colunaDoCampo(QStringLiteral("NUMERO"))).data().toString(),
                 QStringLiteral("0001"));
        QCOMPARE(e.Q_Principal->linhasLidas(), 252);
        QCOMPARE(cursores(), 0);
        // Refreshed: the newest weighing current again.
        e.AtualizaGrids();
        QCOMPARE(e.Q_Principal->fieldValue(QStringLiteral("NUMERO")).toInt(), 257);
        QCOMPARE(e.DBGrid1->currentIndex().row(), 0);
        QCOMPARE(e.Q_Principal->linhasLidas(), 100);
        QCOMPARE(cursores(), 0);
        QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
    }
    QCOMPARE(cursores(), 0);
}

// An order the board lists but the station does not (its order date is not the programming
// date): the station says it cannot weigh it and closes, without a mix of two orders.
void TstEstacaoOrdens::ordemForaDaEstacao()
{
    ApresentadorGravador apresentador;
    m_banco->executa(QStringLiteral("insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, "
                                    "id_procedencia, data, quantidade, situacao, codigo_unidade_medida, sequencial_produto) "
                                    "values (6104, 1, 6101, 61, current_date - 1, 5, 'P', 'UN', 6102)"));
    const auto volta = qScopeGuard([this] {
        m_banco->executa(QStringLiteral("delete from varno_pcp.ordem_producao where id_ordem_producao = 6104"));
    });
    TF_PesagemDesossa quadro;
    quadro.show();
    const int linha = quadro.DBLookupComboBox2->findText(QStringLiteral("LINHA ESTACAO"));
    QVERIFY(linha >= 0);
    quadro.DBLookupComboBox2->setCurrentIndex(linha);
    emit quadro.DBLookupComboBox2->activated(linha);
    QVERIFY(quadro.selecionaOrdem(6104));
    auto estacao = std::make_unique<TF_PesagemDesossaDetalhe>(&quadro);
    estacao->show();
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("Esta Ordem de Produção não pode ser pesada nesta estação!")});
    QTRY_VERIFY(!estacao->isVisible());
    QCOMPARE(quadro.Q_PesagemDesossa->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 6104);
    // Nothing of another order was read, and no device was opened.
    QVERIFY(!estacao->Q_Principal->active());
    QVERIFY(!estacao->Q_Total->active());
    QVERIFY(!estacao->qryBalanca->active());
    estacao.reset();
}

// An order the station lists but the board does not (another programming date): choosing it is
// refused, and the selector, the number, the grid and the totals stay on the board's order.
void TstEstacaoOrdens::ordemForaDoQuadro()
{
    ApresentadorGravador apresentador;
    m_banco->executa(QStringLiteral(
        "insert into varno_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, descricao, data_programacao, id_familia, "
        "prioridade, situacao, origem) values (6105, 61, 'DESOSSA DE ONTEM', current_date - 1, 61, 2, 'I', 'P');"
        "insert into varno_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim) "
        "values (6105, 'A', localtimestamp(0) - interval '1 hour', null);"
        "insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data, "
        "quantidade, situacao, codigo_unidade_medida, sequencial_produto) "
        "values (6105, 1, 6105, 61, current_date, 5, 'P', 'UN', 6102);"
        "insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, nome_terminal, data_movimento, "
        "peso, numero, sequencial_produto, forma_entrada) values (6199, 6105, 'X', localtimestamp(0), 3, 41, 6102, 'B')"));
    const auto volta = qScopeGuard([this] {
        m_banco->executa(QStringLiteral("delete from varno_pec.pesagem_desossa where id_pesagem_desossa = 6199;"
                                        "delete from varno_pcp.ordem_producao where id_ordem_producao = 6105;"
                                        "delete from varno_pcp.historico_horas_tabela_pcp where id_tabela_pcp = 6105;"
                                        "delete from varno_pcp.tabela_pcp where id_tabela_pcp = 6105"));
    });
    const Cenario c = abre(6101);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QVERIFY2(apresentador.registros.isEmpty(), qPrintable(apresentador.textos().join(u'|')));
    const int outra = e.cmbOrdemProducao->findData(6105);
    QVERIFY(outra >= 0);
    e.cmbOrdemProducao->setCurrentIndex(outra);
    emit e.cmbOrdemProducao->activated(outra);
    QCOMPARE(apresentador.textos(),
             QStringList{QStringLiteral("Esta Ordem de Produção não está na lista da Entrada Produção e não pode ser pesada!")});
    QCOMPARE(c.quadro->Q_PesagemDesossa->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 6101);
    QCOMPARE(e.Q_OrdemProducao->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 6101);
    QCOMPARE(e.cmbOrdemProducao->currentData().toInt(), 6101);
    QCOMPARE(e.txtOrdemProducao->text(), QStringLiteral("6101"));
    QCOMPARE(e.Edit1->text(), QStringLiteral("8"));
    QCOMPARE(e.Q_Principal->recordCount(), 2);
    QCOMPARE(e.Q_Principal->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 6101);
    QCOMPARE(e.txtQtdeRegistradaOP->text(), QStringLiteral("0002"));
}

QTEST_MAIN(TstEstacaoOrdens)
#include "tst_estacaoordens.moc"
