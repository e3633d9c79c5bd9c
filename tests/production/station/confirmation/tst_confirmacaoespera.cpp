// What the confirmation waits for, on the station offscreen against a real plant database: a
// piece refused in automatic weighing is told once while it stays on the simulated scale, and
// the weighing can always be closed from the keyboard; a registration that meets the order's
// numbering lock held by another station gives up after a bounded wait and says why.
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"
#include "support/estacaoteste.h"

#include "forms/tnumedit.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QToolButton>
#include <QTest>

#include <atomic>
#include <thread>

namespace {

using Cenario = CenarioEstacao;

Peso kg(const QString &texto)
{
    return *Peso::deTexto(texto);
}

} // namespace

class TstConfirmacaoEspera : public QObject, private EstacaoTeste {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void recusaUmaVezPorPeca();
    void esperaPorOutraEstacaoLimitada();

private:
    Cenario abre(const QString &forma);
    QStringList pesos() const;
};

void TstConfirmacaoEspera::initTestCase()
{
    preparaEstacao(QStringLiteral(PLANTA_CONFIRMACAO_SQL));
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
}

void TstConfirmacaoEspera::init()
{
    m_banco->executa(QStringLiteral(
        "delete from varno_pec.pesagem_desossa where id_ordem_producao in (8101, 8102) and id_pesagem_desossa <> 8101;"
        "update varno_pcp.lote_entrada set cancelado = 0 where id_lote_entrada between 8101 and 8189;"));
    m_erros.clear();
}

void TstConfirmacaoEspera::cleanup()
{
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
    QVERIFY(!F_PesagemDesossaDetalhe);
}

void TstConfirmacaoEspera::cleanupTestCase()
{
    encerraEstacao();
}

Cenario TstConfirmacaoEspera::abre(const QString &forma)
{
    m_banco->executa(QStringLiteral("update varno_pcp.linha_producao set forma_entrada_padrao = '%1'"
                                    " where id_linha_producao = 81")
                         .arg(forma));
    Cenario c = abreEstacao(QStringLiteral("LINHA CONFIRMA"), 8101);
    c.estacao->Edit3->setText(QStringLiteral("81"));
    c.estacao->NumEdit1->setPeso(Peso());
    return c;
}

QStringList TstConfirmacaoEspera::pesos() const
{
    const QString texto = m_banco->valor(QStringLiteral("select string_agg(peso::text, ',' order by numero)"
                                                        "  from varno_pec.pesagem_desossa"
                                                        " where id_ordem_producao = 8101 and id_pesagem_desossa <> 8101"))
                              .toString();
    return texto.isEmpty() ? QStringList() : texto.split(u',');
}

void TstConfirmacaoEspera::recusaUmaVezPorPeca()
{
    // Automatic weighing, and the operator types a product outside the order's family while the
    // weighing is open: the piece on the scale is refused once, however many stable weights
    // follow (each refusal a box that takes the keys); emptied and loaded again, the scale brings
    // a new piece, refused once more. The keys reach the station: F1 closes the weighing.
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("B"));
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QVERIFY(e.CheckBox1->isChecked());
    if (!e.Pesando)
        e.SpeedButton10->click();
    QVERIFY(e.Pesando);
    e.Edit3->setText(QStringLiteral("84"));
    e.Edit3Exit();
    QVERIFY(e.Pesando);
    const int antes = apresentador.registros.size();
    const QByteArray peca = "\x02" "E0018500kg\r\n";
    enviaBalanca(e, peca, 6);
    QCOMPARE(apresentador.registros.size(), antes + 1);
    const QString recusa = apresentador.textos().last();
    QCOMPARE(recusa, QStringLiteral("O Produto 84 não pertence à Família TRASEIRO"));
    enviaBalanca(e, "\x02" "E0000000kg\r\n", 2);
    enviaBalanca(e, peca, 4);
    QCOMPARE(apresentador.textos().mid(antes), (QStringList{recusa, recusa}));
    QCOMPARE(pesos(), QStringList{});
    QVERIFY(e.Pesando);
    QTest::keyClick(e.focusWidget() ? e.focusWidget() : &e, Qt::Key_F1);
    QVERIFY(!e.Pesando);
    QCOMPARE(e.SpeedButton10->text(), QStringLiteral("F1-&Abrir"));
    enviaBalanca(e, peca, 2);
    QCOMPARE(apresentador.registros.size(), antes + 2);
}

void TstConfirmacaoEspera::esperaPorOutraEstacaoLimitada()
{
    // Another station holds the order's numbering lock (its registration is under way and does
    // not end): this one gives up after a bounded wait, registers nothing, and says why.
    std::atomic<bool> travou{false};
    std::atomic<bool> solta{false};
    std::thread outra([&] {
        {
            QSqlDatabase db = m_banco->conecta(QStringLiteral("outra-estacao"), QStringLiteral("postgres"), {});
            QSqlQuery q(db);
            q.exec(QStringLiteral("begin"));
            q.exec(QStringLiteral("select pg_advisory_xact_lock(1200, 8101)"));
            travou = true;
            for (int i = 0; i < 3000 && !solta; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            q.exec(QStringLiteral("commit"));
        }
        BancoTeste::fecha(QStringLiteral("outra-estacao"));
    });
    QTRY_VERIFY(travou.load());
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("M"));
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.id_lote_entrada = 8130;
    e.Edit2->setPeso(kg(QStringLiteral("12.5")));
    e.B_Confirma->click();
    const bool esperandoAinda = !solta;
    solta = true;
    outra.join();
    QVERIFY(esperandoAinda);
    QCOMPARE(apresentador.registros.size(), 1);
    QCOMPARE(apresentador.registros.first().objeto, QStringLiteral("ErroConfirmacao"));
    QCOMPARE(apresentador.textos().first(),
             QStringLiteral("Outra estação está gravando os mesmos dados e não os liberou a tempo. Nada foi gravado: "
                            "aguarde um instante e repita a operação.\nProblemas ao confirmar processo. Processo "
                            "cancelado!"));
    QCOMPARE(pesos(), QStringList{});
    QCOMPARE(m_banco->valor(QStringLiteral("select cancelado from varno_pcp.lote_entrada where id_lote_entrada = 8130")).toInt(),
             0);
    // Once the other station has ended, the same piece registers.
    e.id_lote_entrada = 8130;
    e.Edit2->setPeso(kg(QStringLiteral("12.5")));
    e.B_Confirma->click();
    QCOMPARE(pesos(), QStringList{"12.500"});
}

QTEST_MAIN(TstConfirmacaoEspera)
#include "tst_confirmacaoespera.moc"
