// Exact weights, the in-memory data set and its cached updates, and RegistroAlterado.
#include "bancoteste.h"

#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/peso.h"
#include "session/rotinas.h"
#include "session/tquery.h"
#include "session/transacao.h"

#include <QApplication>
#include <QTest>

// Checks Peso's arithmetic in whole grams, the error a failing Consulta raises, and a TQuery that
// holds its edits in memory. The data set tests start from linhas, change rows through edit or
// append followed by setFieldValue and post, and send them with applyUpdates; commitUpdates then
// marks them as done. The table itself is looked at through banco, apart from the data set, to
// tell buffered changes from stored ones. The tests share the line with id 1, so each must leave
// it as found and remove the ids it adds between 900 and 999.
class TstDados : public QObject {
    Q_OBJECT
    BancoTeste *banco = nullptr;
    TDataModule_Library *modulo = nullptr;

    std::unique_ptr<TQuery> linhas()
    {
        auto q = std::make_unique<TQuery>();
        q->SQL = QStringList{"select id_linha_producao, codigo_empresa, descricao, tipo_processo",
                             "from varno_pcp.linha_producao",
                             "where codigo_empresa = :empresa and (id_linha_producao = 1 or id_linha_producao between 900 and 999)",
                             "order by id_linha_producao"};
        q->setParam(":empresa", 1);
        // The table and key fields tell the data set where to write and how to find a row. With
        // CachedUpdates on, post changes memory only, until applyUpdates.
        q->TabelaAtualizacao = "varno_pcp.linha_producao";
        q->CamposChave = QStringList{"id_linha_producao"};
        q->CachedUpdates = true;
        q->open();
        return q;
    }

private slots:
    void initTestCase()
    {
        banco = new BancoTeste;
        modulo = new TDataModule_Library;
        modulo->adotaConexao(banco->conectaOperador());
    }
    void cleanupTestCase()
    {
        delete modulo;
        delete banco;
    }

    void pesoDeTexto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<qint64>("gramas");
        QTest::newRow("kilograms") << "12.345" << true << qint64(12345);
        QTest::newRow("comma") << "0,5" << true << qint64(500);
        QTest::newRow("integer") << "20" << true << qint64(20000);
        QTest::newRow("negative") << "-5.050" << true << qint64(-5050);
        QTest::newRow("minus zero") << "-0" << true << qint64(0);
        // Digits past the gram are rounded, not cut: 1.0005 is 1000.5 g and becomes 1001, while
        // 1.0004 is 1000.4 g and becomes 1000.
        QTest::newRow("round up") << "1.0005" << true << qint64(1001);
        QTest::newRow("round down") << "1.0004" << true << qint64(1000);
        QTest::newRow("leading point") << ".25" << true << qint64(250);
        QTest::newRow("blanks") << " 3.3 " << true << qint64(3300);
        QTest::newRow("empty") << "" << false << qint64(0);
        QTest::newRow("sign only") << "-" << false << qint64(0);
        QTest::newRow("two points") << "1.2.3" << false << qint64(0);
        QTest::newRow("letters") << "12kg" << false << qint64(0);
        // Only ASCII digits count; other scripts are refused even though Unicode classes them as
        // digits.
        QTest::newRow("arabic digits") << QString::fromUtf8("١٢") << false << qint64(0);
    }
    void pesoDeTexto()
    {
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        QFETCH(qint64, gramas);
        // A refused text gives an empty optional, not a zero weight, so gramas in those rows is a
        // filler and must not be compared.
        const auto peso = Peso::deTexto(texto);
        QCOMPARE(peso.has_value(), valido);
        if (valido)
            QCOMPARE(peso->gramas(), gramas);
    }

    void pesoTexto()
    {
        QCOMPARE(Peso::deGramas(14950).texto(), QStringLiteral("14.950"));
        QCOMPARE(Peso::deGramas(-5050).texto(), QStringLiteral("-5.050"));
        QCOMPARE(Peso::deGramas(-5050).texto(2), QStringLiteral("-5.05"));
        // Rounding carries into the kilograms: 1.995 becomes 2.00.
        QCOMPARE(Peso::deGramas(1995).texto(2), QStringLiteral("2.00"));
        // -0.004 rounds to zero, and the minus sign must go with it.
        QCOMPARE(Peso::deGramas(-4).texto(2), QStringLiteral("0.00"));
        QCOMPARE(Peso::deGramas(1234567891).textoMilhar(2), QStringLiteral("1,234,567.89"));
        QCOMPARE(Peso::deGramas(-9336600).textoMilhar(2), QStringLiteral("-9,336.60"));
        QCOMPARE(Peso::deGramas(999999).textoMilhar(3), QStringLiteral("999.999"));
        // The sign is not counted as a digit when grouping: -123 gets no comma, while -1234 below
        // does.
        QCOMPARE(Peso::deGramas(-123456).textoMilhar(0), QStringLiteral("-123"));
        QCOMPARE(Peso::deGramas(-1234000).textoMilhar(0), QStringLiteral("-1,234"));
        QCOMPARE(Peso::deGramas(7).texto(0), QStringLiteral("0"));
        // Sums that a binary float gets wrong are exact.
        Peso soma;
        // Each step adds exactly 100 g, so ten make 1000 g. Adding 0.1 ten times as a double does
        // not give exactly 1.
        for (int i = 0; i < 10; ++i)
            soma += *Peso::deTexto(u"0.1");
        QCOMPARE(soma, *Peso::deTexto(u"1"));
    }

    // A numeric read from the database arrives as exact text and round-trips.
    void pesoNoBanco()
    {
        // 100.100 times 3 is 300.300. The result must arrive as a string, since a double on the
        // way could lose digits.
        const QVariant lido = Consulta::valorUnico(modulo->Database1, "select :p::numeric(14,3) * 3",
                                                   {{":p", Peso::deGramas(100100).paraBanco()}});
        QCOMPARE(lido.metaType().id(), int(QMetaType::QString));
        QCOMPARE(Peso::deVariant(lido), Peso::deGramas(300300));
        // Numbers are taken as kilograms: the integer 2 is 2000 g. The double sum below is
        // slightly more than 0.3 and is rounded to 300 g; a null variant counts as zero.
        QCOMPARE(Peso::deVariant(QVariant(2)), Peso::deGramas(2000));
        QCOMPARE(Peso::deVariant(QVariant(0.1 + 0.2)), Peso::deGramas(300));
        QCOMPARE(Peso::deVariant(QVariant()), Peso());
    }

    void consultaFalha()
    {
        // Building the statement raises nothing even though the table is missing; the error comes
        // from executa.
        Consulta c(modulo->Database1, "select * from tabela_que_nao_existe");
        try {
            c.executa();
            QFAIL("no error raised");
        } catch (const ErroBanco &e) {
            QCOMPARE(e.codigo(), QStringLiteral("42P01"));
            QVERIFY(e.mensagem().contains("tabela_que_nao_existe"));
        }
    }

    void navegacao()
    {
        auto q = linhas();
        banco->executa("insert into varno_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) values (902, 1, 'SEGUNDA', 'I')");
        // The open data set does not see a row inserted behind it, so it is closed and opened
        // again to fetch both.
        q->close();
        q->open();
        QCOMPARE(q->recordCount(), 2);
        QCOMPARE(q->fieldValue("descricao").toString(), QStringLiteral("DESOSSA TESTE"));
        q->next();
        QCOMPARE(q->fieldValue("DESCRICAO").toString(), QStringLiteral("SEGUNDA"));
        // Standing on the last row is not yet the end; eof turns true only when next is called
        // once more from there.
        QVERIFY(!q->eof());
        q->next();
        QVERIFY(q->eof());
        q->first();
        QVERIFY(q->bof());
        // Record numbers start at zero.
        QCOMPARE(q->recNo(), 0);
        banco->executa("delete from varno_pcp.linha_producao where id_linha_producao = 902");
    }

    void registroAlterado()
    {
        // A null pointer and a closed query are both accepted and count as unchanged.
        QVERIFY(!RegistroAlterado(nullptr));
        TQuery fechada;
        QVERIFY(!RegistroAlterado(&fechada));
        auto q = linhas();
        QVERIFY(!RegistroAlterado(q.get()));
        q->edit();
        QVERIFY(!RegistroAlterado(q.get()));
        // Writing the value the field already had is no change: the answer comes from comparing
        // values, not from whether a field was set.
        q->setFieldValue("descricao", "DESOSSA TESTE");
        QVERIFY(!RegistroAlterado(q.get()));
        q->setFieldValue("descricao", "OUTRA");
        QVERIFY(RegistroAlterado(q.get()));
        q->cancel();
        QCOMPARE(q->fieldValue("descricao").toString(), QStringLiteral("DESOSSA TESTE"));
        // A new record counts as changed only once a field has been given a value, so an untouched
        // append can be dropped without asking.
        q->append();
        QVERIFY(!RegistroAlterado(q.get()));
        q->setFieldValue("tipo_processo", "D");
        QVERIFY(RegistroAlterado(q.get()));
        q->cancel();
        QCOMPARE(q->recordCount(), 1);
    }

    void registroAlteradoObjetoGrande()
    {
        TQuery q;
        q.SQL = QStringList{"select codigo_empresa, logotipo from varno_fis.empresa where codigo_empresa = 1"};
        q.open();
        q.edit();
        // A large object put back unaltered still counts as changed, unlike the text field in the
        // test above.
        q.setFieldValue("logotipo", q.fieldValue("logotipo"));
        QVERIFY(RegistroAlterado(&q));
    }

    // Cached changes reach the table only when applied, inside the caller's transaction.
    void atualizacoesEmCache()
    {
        auto q = linhas();
        q->append();
        q->setFieldValue("id_linha_producao", 905);
        q->setFieldValue("codigo_empresa", 1);
        q->setFieldValue("descricao", "NOVA");
        q->post();
        q->first();
        // One insert and one update are now waiting in memory, while the count below still finds a
        // single row in the table.
        q->edit();
        q->setFieldValue("descricao", "RENOMEADA");
        q->post();
        QVERIFY(q->updatesPending());
        QCOMPARE(banco->valor("select count(*) from varno_pcp.linha_producao where id_linha_producao = 1 or id_linha_producao between 900 and 999").toInt(), 1);

        {
            Transacao t(modulo->Database1);
            // Applying sends the changes but keeps them pending, so after the rollback the same
            // changes can be applied again in the next transaction.
            q->applyUpdates();
            t.rollback();
        }
        QCOMPARE(banco->valor("select count(*) from varno_pcp.linha_producao where id_linha_producao = 1 or id_linha_producao between 900 and 999").toInt(), 1);
        QVERIFY(q->updatesPending());

        {
            Transacao t(modulo->Database1);
            q->applyUpdates();
            t.commit();
        }
        // Called only after the database commit. Doing it earlier would forget the changes even if
        // the transaction were then lost.
        q->commitUpdates();
        QVERIFY(!q->updatesPending());
        QCOMPARE(banco->valor("select string_agg(descricao, ',' order by id_linha_producao) "
                              "from varno_pcp.linha_producao where id_linha_producao = 1 or id_linha_producao between 900 and 999").toString(),
                 QStringLiteral("RENOMEADA,NOVA"));

        q->last();
        q->deleteRecord();
        q->first();
        q->edit();
        q->setFieldValue("descricao", "DESOSSA TESTE");
        q->post();
        q->applyUpdates();
        q->commitUpdates();
        QCOMPARE(banco->valor("select string_agg(descricao, ',') from varno_pcp.linha_producao "
                              "where id_linha_producao = 1 or id_linha_producao between 900 and 999").toString(),
                 QStringLiteral("DESOSSA TESTE"));
    }

    // A failed apply leaves the changes pending; cancelUpdates goes back to the last commit.
    void falhaAoAplicar()
    {
        auto q = linhas();
        q->append();
        // Posting the duplicate raises nothing, because the key is checked by the server and
        // nothing is sent before applyUpdates.
        q->setFieldValue("id_linha_producao", 1); // duplicate key
        q->setFieldValue("codigo_empresa", 1);
        q->setFieldValue("descricao", "REPETIDA");
        q->post();
        QVERIFY_THROWS_EXCEPTION(ErroBanco, q->applyUpdates());
        QVERIFY(q->updatesPending());
        // The failed row stays in memory beside the original, so it could be corrected and applied
        // again; cancelUpdates then removes it and leaves one.
        QCOMPARE(q->recordCount(), 2);
        q->cancelUpdates();
        QCOMPARE(q->recordCount(), 1);
        QVERIFY(!q->updatesPending());
    }
};

QTEST_MAIN(TstDados)
#include "tst_dados.moc"
