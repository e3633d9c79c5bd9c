// The general server routines, called as a station's session calls them.
#include "bancoteste.h"

#include "session/consulta.h"
#include "session/erros.h"

#include <QApplication>
#include <QTest>

class TstServidor : public QObject {
    Q_OBJECT
    BancoTeste *banco = nullptr;
    QSqlDatabase sessao;

    QVariant valor(const QString &sql, const QVariantMap &valores = {})
    {
        return Consulta::valorUnico(sessao, sql, valores);
    }

private slots:
    void initTestCase()
    {
        banco = new BancoTeste;
        sessao = banco->conectaOperador();
    }
    void cleanupTestCase()
    {
        sessao = QSqlDatabase();
        delete banco;
    }

    void permissoes()
    {
        QVERIFY(valor("select varno.pkg_varno__get_no_update()").isNull());
        valor("select varno.pkg_varno__set_permissoes(0, 1, null)");
        QCOMPARE(valor("select coalesce(varno.pkg_varno__get_no_insert(), 0)").toInt(), 0);
        QCOMPARE(valor("select coalesce(varno.pkg_varno__get_no_update(), 0)").toInt(), 1);
        QCOMPARE(valor("select coalesce(varno.pkg_varno__get_no_delete(), 0)").toInt(), 0);
    }

    void permissaoEmpresa()
    {
        // A login without company rows sees every company.
        QCOMPARE(valor("select varno.permissao_empresa(2)").toInt(), 1);
        banco->executa(QStringLiteral("insert into varno.usuario_empresa values ('%1', 1)").arg(BancoTeste::operador()));
        QCOMPARE(valor("select varno.permissao_empresa(1)").toInt(), 1);
        QCOMPARE(valor("select varno.permissao_empresa(2)").toInt(), 0);
        banco->executa("delete from varno.usuario_empresa");
    }

    void horas_data()
    {
        QTest::addColumn<QString>("inicio");
        QTest::addColumn<QString>("fim");
        QTest::addColumn<QString>("horas");
        QTest::newRow("one day") << "14/12/2026 06:00:00" << "15/12/2026 06:00:00" << "24.000000";
        QTest::newRow("half hour") << "15/12/2026 06:00:00" << "15/12/2026 06:30:00" << "0.500000";
        QTest::newRow("backwards") << "15/12/2026 08:00:00" << "15/12/2026 06:00:00" << "-2.000000";
    }
    void horas()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, horas);
        const QVariantMap valores{{":i", inicio}, {":f", fim}};
        QCOMPARE(valor("select varno.horas(:i, :f)", valores).toString(), horas);
        QCOMPARE(valor("select varno.diferenca_data_hora(:i, :f)", valores).toString(), horas);
    }

    void mensagemErro_data()
    {
        QTest::addColumn<QString>("bruta");
        QTest::addColumn<QString>("mostrada");
        QTest::newRow("known") << "ERROR: duplicate key value violates unique constraint \"x\""
                               << "Registro já cadastrado.";
        QTest::newRow("unknown") << "ERROR: something else" << "ERROR: something else";
        QTest::newRow("empty") << "" << "";
    }
    void mensagemErro()
    {
        QFETCH(QString, bruta);
        QFETCH(QString, mostrada);
        QCOMPARE(valor("select varno.pkg_erro__mensagem_erro(:m) as mensagem", {{":m", bruta}}).toString(), mostrada);
    }

    void inconsistenciasContabeis()
    {
        banco->executa("insert into varno_fis.inconsistencia_contabil (codigo_empresa, data, chave, especie, "
                       "documento, descricao_erro) values (1, localtimestamp(0), 'K1', 'NFE', '1', 'sem conta'), "
                       "(2, localtimestamp(0), 'K2', 'NFE', '2', 'outra empresa')");
        valor("select varno_fis.pkg_inconsistencia_contabil__grava_inconsistencia()");
        QCOMPARE(valor("select string_agg(chave, ',') from varno_fis.inconsistencia_contabilizacao").toString(),
                 QStringLiteral("K1"));
        valor("select varno_fis.pkg_inconsistencia_contabil__zera_inconsistencia()");
        QCOMPARE(valor("select count(*) from varno_fis.inconsistencia_contabilizacao").toInt(), 0);
    }

    void usuarios()
    {
        QCOMPARE(valor("select count(*) from all_users where username = :u", {{":u", BancoTeste::operador()}}).toInt(), 1);
        QCOMPARE(valor("select count(*) from all_users where username = 'varno_user'").toInt(), 0);
    }

    // Without the module's role a login reaches no table of the plant.
    void papelExigido()
    {
        QSqlDatabase crua = banco->conecta(QStringLiteral("crua"), BancoTeste::operador(), BancoTeste::senhaOperador());
        QVERIFY_THROWS_EXCEPTION(ErroBanco, Consulta::valorUnico(crua, "select count(*) from varno_fis.empresa"));
        QVERIFY_THROWS_EXCEPTION(ErroBanco, Consulta::valorUnico(crua, "select varno.habilita_papel('varno_user', 'errada')"));
        crua = QSqlDatabase();
        BancoTeste::fecha(QStringLiteral("crua"));
    }
};

QTEST_MAIN(TstServidor)
#include "tst_servidor.moc"
