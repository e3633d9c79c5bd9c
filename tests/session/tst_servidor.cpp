// The general server routines, called as a station's session calls them.
#include "bancoteste.h"

#include "session/consulta.h"
#include "session/erros.h"

#include <QApplication>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// Calls the server's SQL functions through Consulta and checks the values returned and the rows
// left behind. The simpler tests share the operator session in sessao by way of valor, and place
// their fixture rows through banco->executa. The later tests open further named connections, to
// compare a bare login with one that holds the role, or two sessions of the same login. Each of
// those connections has its handles cleared before fecha removes it by name.
class TstServidor : public QObject {
    Q_OBJECT
    BancoTeste *banco = nullptr;
    QSqlDatabase sessao;

    // Runs the statement in the shared session, binding names such as :i from the map. It also
    // serves functions called for their effect alone, whose result is then dropped.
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
        // The handle lets go of its connection before the object that opened it is deleted.
        sessao = QSqlDatabase();
        delete banco;
    }

    void permissoes()
    {
        // Nothing has been set in this session yet, so the getter gives null. That is why the
        // checks below read through coalesce.
        QVERIFY(valor("select varno.pkg_varno__get_no_update()").isNull());
        // The second argument comes back as no_update; the 0 and the null beside it both read as 0
        // below.
        valor("select varno.pkg_varno__set_permissoes(0, 1, null)");
        QCOMPARE(valor("select coalesce(varno.pkg_varno__get_no_insert(), 0)").toInt(), 0);
        QCOMPARE(valor("select coalesce(varno.pkg_varno__get_no_update(), 0)").toInt(), 1);
        QCOMPARE(valor("select coalesce(varno.pkg_varno__get_no_delete(), 0)").toInt(), 0);
    }

    void permissaoEmpresa()
    {
        // A login without company rows sees every company.
        QCOMPARE(valor("select varno.permissao_empresa(2)").toInt(), 1);
        // One company row turns free access into a list: company 1 is allowed and company 2 no
        // longer is. Deleting the rows afterwards lifts the limit again.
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
        // The dates are text with the day first; read month first, 14/12 would be no date at all.
        QTest::newRow("one day") << "14/12/2026 06:00:00" << "15/12/2026 06:00:00" << "24.000000";
        QTest::newRow("half hour") << "15/12/2026 06:00:00" << "15/12/2026 06:30:00" << "0.500000";
        // An end before the start gives negative hours, not zero or an error.
        QTest::newRow("backwards") << "15/12/2026 08:00:00" << "15/12/2026 06:00:00" << "-2.000000";
    }
    void horas()
    {
        QFETCH(QString, inicio);
        QFETCH(QString, fim);
        QFETCH(QString, horas);
        const QVariantMap valores{{":i", inicio}, {":f", fim}};
        // The comparison is made on text, so the six decimals count too, and both functions must
        // agree on them.
        QCOMPARE(valor("select varno.horas(:i, :f)", valores).toString(), horas);
        QCOMPARE(valor("select varno.diferenca_data_hora(:i, :f)", valores).toString(), horas);
    }

    void mensagemErro_data()
    {
        QTest::addColumn<QString>("bruta");
        QTest::addColumn<QString>("mostrada");
        QTest::newRow("known") << "ERROR: duplicate key value violates unique constraint \"x\""
                               << "Registro já cadastrado.";
        // A text that is not recognised passes through unchanged, so the user still sees the
        // server's reason.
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
        // Of the two rows just inserted, only the one for company 1 may be carried over; a row for
        // company 2 would show below as a second key.
        valor("select varno_fis.pkg_inconsistencia_contabil__grava_inconsistencia()");
        QCOMPARE(valor("select string_agg(chave, ',') from varno_fis.inconsistencia_contabilizacao").toString(),
                 QStringLiteral("K1"));
        valor("select varno_fis.pkg_inconsistencia_contabil__zera_inconsistencia()");
        QCOMPARE(valor("select count(*) from varno_fis.inconsistencia_contabilizacao").toInt(), 0);
    }

    void usuarios()
    {
        QCOMPARE(valor("select count(*) from all_users where username = :u", {{":u", BancoTeste::operador()}}).toInt(), 1);
        // The role is not listed as a user, though it exists on the server.
        QCOMPARE(valor("select count(*) from all_users where username = 'varno_user'").toInt(), 0);
    }

    // Without the module's role a login reaches no table of the plant.
    void papelExigido()
    {
        // conecta opens the bare login, without the role that a conectaOperador session works
        // under.
        QSqlDatabase crua = banco->conecta(QStringLiteral("crua"), BancoTeste::operador(), BancoTeste::senhaOperador());
        QVERIFY_THROWS_EXCEPTION(ErroBanco, Consulta::valorUnico(crua, "select count(*) from varno_fis.empresa"));
        QVERIFY_THROWS_EXCEPTION(ErroBanco, Consulta::valorUnico(crua, "select varno.habilita_papel('varno_user', 'errada')"));
        crua = QSqlDatabase();
        BancoTeste::fecha(QStringLiteral("crua"));
    }

    // A login alone cannot take the module's role: only the server's check of the role's password
    // lets a session take it, inside the transaction that sets it; meanwhile no other session of
    // the same login can, and afterwards the login is no member of the role.
    void papelSoComASenhaNoServidor()
    {
        QSqlDatabase a = banco->conecta(QStringLiteral("papel_a"), BancoTeste::operador(), BancoTeste::senhaOperador());
        QSqlDatabase b = banco->conecta(QStringLiteral("papel_b"), BancoTeste::operador(), BancoTeste::senhaOperador());
        {
            // The block ends both queries before the connection handles are cleared and removed
            // further down.
            QSqlQuery qa(a), qb(b);
            // The comma expression binds the password and then yields the result of exec, so the
            // lambda is true only if both prepare and exec succeed.
            const auto habilita = [](QSqlQuery &q, const QString &senha) {
                return q.prepare(QStringLiteral("select varno.habilita_papel('varno_user', ?)"))
                       && (q.bindValue(0, senha), q.exec());
            };
            const auto usuarioAtual = [](QSqlQuery &q) {
                return q.exec(QStringLiteral("select current_user")) && q.next() ? q.value(0).toString() : QString();
            };
            QVERIFY(!qa.exec(QStringLiteral("set role varno_user")));
            QVERIFY(qa.lastError().databaseText().contains(QStringLiteral("permission denied")));
            QVERIFY(!qa.exec(QStringLiteral("select count(*) from varno_fis.empresa")));

            // Enabled outside a transaction block, the membership ended with the statement.
            QVERIFY(habilita(qa, BancoTeste::senhaPapel()));
            QVERIFY(!qa.exec(QStringLiteral("set role varno_user")));

            QVERIFY(qa.exec(QStringLiteral("begin")));
            // The failed call leaves the transaction aborted, so it has to be rolled back before
            // the next begin.
            QVERIFY(!habilita(qa, QStringLiteral("errada")));
            QVERIFY(qa.exec(QStringLiteral("rollback")));

            QVERIFY(qa.exec(QStringLiteral("begin")));
            QVERIFY(habilita(qa, BancoTeste::senhaPapel()));
            // The role must be taken before the commit, while the membership still exists. Once
            // set, it stays with the session, as the check of current_user after the commit shows.
            QVERIFY(qa.exec(QStringLiteral("set role varno_user")));
            // The other session is refused twice for different reasons: now the membership is
            // uncommitted and invisible to it, and after the commit there is no membership left.
            QVERIFY(!qb.exec(QStringLiteral("set role varno_user")));
            QVERIFY(qa.exec(QStringLiteral("commit")));
            QVERIFY(!qb.exec(QStringLiteral("set role varno_user")));
            QCOMPARE(usuarioAtual(qa), QStringLiteral("varno_user"));
            QVERIFY(qa.exec(QStringLiteral("select count(*) from varno_fis.empresa")) && qa.next());
            QCOMPARE(usuarioAtual(qb), BancoTeste::operador());
            // Counts the members of the role that can log in; group roles are left out by
            // rolcanlogin.
            QCOMPARE(banco->valor(QStringLiteral("select count(*) from pg_auth_members m join pg_roles r on r.oid = m.member"
                                                 " where m.roleid = 'varno_user'::regrole and r.rolcanlogin"))
                         .toInt(),
                     0);

            // A transaction rolled back keeps no role.
            QVERIFY(qb.exec(QStringLiteral("begin")));
            QVERIFY(habilita(qb, BancoTeste::senhaPapel()));
            QVERIFY(qb.exec(QStringLiteral("set role varno_user")));
            // SET ROLE follows the transaction in PostgreSQL, so the rollback returns the session
            // to its login.
            QVERIFY(qb.exec(QStringLiteral("rollback")));
            QCOMPARE(usuarioAtual(qb), BancoTeste::operador());
        }
        a = QSqlDatabase();
        b = QSqlDatabase();
        BancoTeste::fecha(QStringLiteral("papel_a"));
        BancoTeste::fecha(QStringLiteral("papel_b"));
    }

    // Session-private rows are keyed on what the server knows of the session: a session that
    // sets any setting it likes still sees, changes and deletes only its own rows.
    void linhasPrivadasDaSessao()
    {
        QSqlDatabase a = banco->conectaOperador(QStringLiteral("privada_a"));
        QSqlDatabase b = banco->conectaOperador(QStringLiteral("privada_b"));
        {
            Consulta::valorUnico(a, QStringLiteral("insert into varno.clausula_in (chave, numero) values (93, 1)"));
            Consulta::valorUnico(a, QStringLiteral("insert into varno.varno_session (name, c_value) values ('PRIVADO', 'a')"));
            const QString idA = Consulta::valorUnico(a, QStringLiteral("select varno.id_sessao()")).toString();
            QVERIFY(!idA.isEmpty());
            // Session b stores the id of session a in a setting with the same name as the
            // function. The false makes it last for the whole session, so it is in force for the
            // checks below.
            Consulta::valorUnico(b, QStringLiteral("select set_config('varno.id_sessao', :id, false)"), {{":id", idA}});
            // The function must go on giving b its own id and take no notice of the setting.
            QCOMPARE(Consulta::valorUnico(b, QStringLiteral("select varno.id_sessao()")).toString() == idA, false);
            QCOMPARE(Consulta::valorUnico(b, QStringLiteral("select count(*) from varno.clausula_in where chave = 93")).toInt(), 0);
            QCOMPARE(Consulta::valorUnico(b, QStringLiteral("select count(*) from varno.varno_session where name = 'PRIVADO'")).toInt(), 0);
            // With no condition, the delete and the update touch whatever b can reach; the checks
            // through a then show that its rows were out of reach.
            Consulta(b, QStringLiteral("delete from varno.clausula_in")).executa();
            Consulta(b, QStringLiteral("update varno.varno_session set c_value = 'b'")).executa();
            QVERIFY_THROWS_EXCEPTION(ErroBanco, Consulta::valorUnico(b, QStringLiteral("select count(*) from varno.clausula_in_dados")));
            QCOMPARE(Consulta::valorUnico(a, QStringLiteral("select count(*) from varno.clausula_in where chave = 93")).toInt(), 1);
            QCOMPARE(Consulta::valorUnico(a, QStringLiteral("select c_value from varno.varno_session where name = 'PRIVADO'")).toString(),
                     QStringLiteral("a"));
            // The rows of a are removed by a itself, since b cannot see them.
            Consulta(a, QStringLiteral("delete from varno.clausula_in where chave = 93")).executa();
            Consulta(a, QStringLiteral("delete from varno.varno_session where name = 'PRIVADO'")).executa();
        }
        a = QSqlDatabase();
        b = QSqlDatabase();
        BancoTeste::fecha(QStringLiteral("privada_a"));
        BancoTeste::fecha(QStringLiteral("privada_b"));
    }
};

QTEST_MAIN(TstServidor)
#include "tst_servidor.moc"
