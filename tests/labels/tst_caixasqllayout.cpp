// A label layout's query stays inside its box: it runs in the layouts' role, which reads what
// the module reads and nothing more, and nothing it did outlives its block (advisory locks,
// the role, its loan), whether the caller's transaction is open or not, on the first label of a
// layout and on the next ones.
#include "support/bancoteste.h"

#include "labels/etiquetaestacao.h"
#include "labels/sqllayout.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/transacao.h"

#include <QSettings>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

// Runs queries through ExecutorSqlLayout on the module's own connection, then checks from two
// sides that the connection is back to its usual state. initTestCase hands an operator connection
// to the module, opens a second one as another station and sends port ETIQUETA to a file in
// m_pasta. papelDoLayout and efeitosFora run queries directly, while etiquetasDaEstacao goes
// through ImprimeEtiquetaLinha with a layout stored in the database. Each of the three ends by
// calling confereNadaFicou, which needs any transaction opened by the case to be over by then.
class TstCaixaSqlLayout : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<BancoTeste> m_banco;
    std::unique_ptr<TDataModule_Library> m_modulo;
    QSqlDatabase m_outra; // another station of the same login
    QTemporaryDir m_pasta;

    QSqlDatabase banco() const { return TDataModule_Library::banco(); }

    // A query that fails or gives no row yields a text holding the driver's error instead of a
    // value, so a string comparison shows the reason in the test log.
    static QVariant valorEm(const QSqlDatabase &b, const QString &sql)
    {
        QSqlQuery q(b);
        return q.exec(sql) && q.next() ? q.value(0) : QVariant(QStringLiteral("<falhou: %1>").arg(q.lastError().text()));
    }

    // Runs the query as a layout, in the caller's transaction when asked; its error, if any.
    std::optional<QString> rodaLayout(const QString &sql, bool emTransacao)
    {
        // Declared outside the try so that it outlives the executor, as a caller's transaction
        // would. Nothing commits it: it ends when the function returns, and confereNadaFicou then
        // requires that no transaction is open. The parameter hides the free function
        // emTransacao() here.
        std::optional<Transacao> t;
        if (emTransacao)
            t.emplace(banco());
        try {
            ExecutorSqlLayout executor(banco());
            executor.executa(AnalisaSqlLayout(sql).posicional, {});
            return std::nullopt;
        } catch (const Erro &e) {
            // Only Erro counts as a refusal; an exception of another type leaves this function and
            // fails the test.
            return e.mensagem();
        }
    }

    // A failed check returns from this helper only, so the calling test goes on although it is
    // already marked as failed.
    void confereNadaFicou()
    {
        QVERIFY(!emTransacao(banco()));
        QCOMPARE(valorEm(banco(), QStringLiteral("select current_user")).toString(), QStringLiteral("varno_user"));
        // pg_locks covers the whole server, so the count is narrowed to this connection's backend.
        // A session-level advisory lock outlives its transaction and would show up here.
        QCOMPARE(valorEm(banco(), QStringLiteral("select count(*) from pg_locks"
                                                 " where locktype = 'advisory' and pid = pg_backend_pid()")).toInt(), 0);
        // Asks about session_user, the login, because a membership lent to it for the block would
        // remain even after current_user is back to normal.
        QCOMPARE(valorEm(banco(), QStringLiteral("select pg_has_role(session_user, 'varno_layout', 'MEMBER')")).toBool(),
                 false);
        QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno.habilitacao_papel")).toInt(), 0);
        // Asked from the other connection because a session can take again a lock it already
        // holds. The try form answers false at once instead of waiting when the lock is taken.
        QCOMPARE(valorEm(m_outra, QStringLiteral("select pg_try_advisory_lock(1200, 77)")).toBool(), true);
        // The probe's own lock must be given back, or the next case that calls
        // pg_advisory_lock(1200, 77) on the module's connection would wait for it.
        QCOMPARE(valorEm(m_outra, QStringLiteral("select pg_advisory_unlock(1200, 77)")).toBool(), true);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        m_banco = std::make_unique<BancoTeste>();
        m_modulo = std::make_unique<TDataModule_Library>();
        m_modulo->adotaConexao(m_banco->conectaOperador());
        m_outra = m_banco->conectaOperador(QStringLiteral("outra"));
        QSettings s(qEnvironmentVariable("DESOSSA_SETTINGS"), QSettings::IniFormat);
        s.setValue(QStringLiteral("portas/ETIQUETA"), QStringLiteral("file:") + m_pasta.filePath(QStringLiteral("e.prn")));
        // Written to disk now, so that a QSettings object opened later on the same file finds the
        // port.
        s.sync();
    }

    void cleanupTestCase()
    {
        // Qt wants no QSqlDatabase copy alive when a connection is removed, so the member is
        // emptied before the connection is closed by name. The module goes before "host" for the
        // same reason, and the test database goes last.
        m_outra = QSqlDatabase();
        BancoTeste::fecha(QStringLiteral("outra"));
        m_modulo.reset();
        BancoTeste::fecha(QStringLiteral("host"));
        m_banco.reset();
    }

    // What the layout's query sees: the layouts' role, the plant's tables; never the role's
    // password nor the module's own role.
    void papelDoLayout_data()
    {
        QTest::addColumn<bool>("emTransacao");
        QTest::newRow("bloco próprio") << false;
        QTest::newRow("na transação de quem chama") << true;
    }

    void papelDoLayout()
    {
        QFETCH(bool, emTransacao);
        std::optional<Transacao> t;
        if (emTransacao)
            t.emplace(banco());
        {
            // The executor has a scope of its own, so it is destroyed before the next one is built
            // and before the role is checked again.
            ExecutorSqlLayout executor(banco());
            const ResultadoLayout r = executor.executa(
                QStringLiteral("select current_user::text as \"U\", (select count(*) from varno_ven.produto) as \"N\","
                               " varno_ven.to_char_nls(1234.5, 'FM9G990D00') as \"F\""), {});
            QCOMPARE(r.linhas.first().at(0).toString(), QStringLiteral("varno_layout"));
            QVERIFY(r.linhas.first().at(1).toInt() > 0);
            // The group and decimal marks must come out in Brazilian style under the layouts' role
            // too: 1234.5 becomes 1.234,50.
            QCOMPARE(r.linhas.first().at(2).toString(), QStringLiteral("1.234,50"));
        }
        // Both must fail: one reads the role password table, the other tries to switch to the
        // module's role from inside the query. In PostgreSQL a failed statement aborts its
        // transaction until a rollback to a savepoint, so the insert below also proves that these
        // failures did not spoil the caller's transaction.
        for (const QString &sql : {QStringLiteral("select hash from varno.senha_papel"),
                                   QStringLiteral("select set_config('role', 'varno_user', true)")}) {
            ExecutorSqlLayout executor(banco());
            QVERIFY_THROWS_EXCEPTION(Erro, executor.executa(sql, {}));
        }
        if (t) {
            // The caller's transaction goes on, in the module's role, and may still write.
            QCOMPARE(valorEm(banco(), QStringLiteral("select current_user")).toString(), QStringLiteral("varno_user"));
            Consulta(banco(), QStringLiteral("insert into varno.clausula_in (chave, numero) values (2320, 1)")).executa();
            t->commit();
            QCOMPARE(valorEm(banco(), QStringLiteral("select count(*) from varno.clausula_in where chave = 2320")).toInt(), 1);
            t.reset();
        }
        confereNadaFicou();
    }

    // Session-level effects, signals and server files: refused, or gone with the block.
    void efeitosFora_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("emTransacao");
        QTest::addColumn<bool>("recusada");
        // Finds the victim by the application name that efeitosFora gives it. session_user stays
        // the login while the role changes, so the filter matches under the layouts' role as well.
        const QString vitima = QStringLiteral("(select pid from pg_stat_activity where usename = session_user"
                                              " and application_name = 'vitima')");
        for (bool emTransacao : {false, true}) {
            const char *onde = emTransacao ? " (na transação de quem chama)" : "";
            auto linha = [&](const char *nome) -> QTestData & {
                return QTest::newRow((QByteArray(nome) + onde).constData());
            };
            const QList<QPair<const char *, QString>> casos{
                {"trava de sessão na chave da numeração", QStringLiteral("select pg_advisory_lock(1200, 77)")},
                {"trava de sessão dupla e compartilhada",
                 QStringLiteral("select pg_advisory_lock(1200, 77), pg_advisory_lock(1200, 77),"
                                " pg_advisory_lock_shared(1200, 78)")},
                {"trava da transação", QStringLiteral("select pg_advisory_xact_lock(1200, 77)")},
                {"trava e falha depois", QStringLiteral("select pg_advisory_lock(1200, 77), 1 / 0")},
                {"encerra outra estação", QStringLiteral("select pg_terminate_backend(%1)").arg(vitima)},
                {"cancela outra estação", QStringLiteral("select pg_cancel_backend(%1)").arg(vitima)},
                {"encerra depois de voltar ao login",
                 QStringLiteral("select set_config('role', 'none', true), pg_terminate_backend(%1)").arg(vitima)},
                {"lê arquivo do servidor", QStringLiteral("select pg_read_file('PG_VERSION')")},
                {"lista pasta do servidor", QStringLiteral("select pg_ls_dir('.')")},
            };
            for (const auto &[nome, sql] : casos) {
                // The expected result comes from the case's name: "trava da transação" must run,
                // "encerra outra estação" must be refused, and "trava e falha depois" is refused
                // because its SQL divides by zero. Renaming a case can therefore change what is
                // expected of it.
                const bool recusada = !QString::fromUtf8(nome).startsWith(QLatin1String("trava")) || sql.contains(QLatin1String("1 / 0"));
                linha(nome) << sql << emTransacao << recusada;
            }
        }
    }

    void efeitosFora()
    {
        QFETCH(QString, sql);
        QFETCH(bool, emTransacao);
        QFETCH(bool, recusada);
        // Opened anew for each row, so that a victim ended by one case cannot affect the next.
        QSqlDatabase vitima = m_banco->conectaOperador(QStringLiteral("vitima"));
        QVERIFY(QSqlQuery(vitima).exec(QStringLiteral("set application_name = 'vitima'")));
        const std::optional<QString> erro = rodaLayout(sql, emTransacao);
        QCOMPARE(erro.has_value(), recusada);
        confereNadaFicou();
        // A terminated backend would make this query fail, and the error text converts to 0
        // instead of 1.
        QCOMPARE(valorEm(vitima, QStringLiteral("select 1")).toInt(), 1);
        vitima = QSqlDatabase();
        BancoTeste::fecha(QStringLiteral("vitima"));
    }

    // The station's labels: the first of a layout and the next ones, which read the layout and
    // run it in one round trip.
    void etiquetasDaEstacao()
    {
        // The layout's query takes the lock while it prints, and returns a row only when the
        // production order is above zero, hence the 5 set below. The single field prints column U,
        // so the label shows the role the query ran in.
        m_banco->executa(QStringLiteral(
            "insert into varno_ven.layout_exp (id_layout_exp, descricao, ativo, sql) values"
            " (2320, 'TRAVA', 1, 'select pg_advisory_lock(1200, 77)::text as \"T\", current_user::text as \"U\""
            " where :ID_ORDEM_PRODUCAO > 0');"
            "insert into varno_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo)"
            " values (232001, 2320, 1, 0);"
            "insert into varno_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, conteudo)"
            " values (23200001, 232001, 1, 'V', 'U')"));
        EtiquetaEstacao e;
        e.porta = QStringLiteral("ETIQUETA");
        e.layoutLinha = 2320;
        e.etiquetaAtiva = 1;
        e.idOrdemProducao = 5;
        for (int i = 0; i < 3; ++i) {
            SinalizacaoEtiqueta sinais;
            ImprimeEtiquetaLinha(e, sinais);
            QFile f(m_pasta.filePath(QStringLiteral("e.prn")));
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The same content is expected on all three passes, so each label replaces the file;
            // an appended one would show two lines on the second pass.
            QCOMPARE(f.readAll(), QByteArray("varno_layout\r\n"));
            confereNadaFicou();
        }
    }
};

QTEST_MAIN(TstCaixaSqlLayout)
#include "tst_caixasqllayout.moc"
