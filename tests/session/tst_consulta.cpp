// One statement, one round trip: named values become the server's numbered parameters, values of
// every type travel and come back as the screens expect, inside a transaction a savepoint guards
// each statement; statements read together travel in one round trip.
#include "bancoteste.h"

#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/transacao.h"

#include <QScopeGuard>
#include <QTest>

// Runs statements on a test database and checks both what they return and how many texts or trips
// they cost. One operator connection is opened at the start, adopted by the module and used by a
// Consulta built from its text alone, so temporary tables made by one statement are visible to the
// next. The tests share that session and drop their tables as they finish. Sent texts are observed
// through the static hook Consulta::aoExecutar, which points into a test's local list and
// therefore has to be cleared before that list goes away.
class TstConsulta : public QObject {
    Q_OBJECT
    BancoTeste *banco = nullptr;
    TDataModule_Library *modulo = nullptr;

private slots:
    void initTestCase()
    {
        // The order matters: the module adopts a connection that the test database opens, so the
        // database object has to exist first.
        banco = new BancoTeste;
        modulo = new TDataModule_Library;
        modulo->adotaConexao(banco->conectaOperador());
    }
    void cleanupTestCase()
    {
        // The hook is static and outlives the tests, so it is emptied before the teardown. The
        // module then goes before the database object that opened its connection.
        Consulta::aoExecutar = nullptr;
        delete modulo;
        delete banco;
    }

    // Each row gives a text with named values, the numbered text expected from it, and the names
    // in the order of their numbers.
    void posicionais_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("numerado");
        QTest::addColumn<QStringList>("nomes");
        QTest::newRow("plain") << "select :A, :B" << "select $1, $2" << QStringList{"A", "B"};
        // A name used twice takes one number whatever its case, and is listed once in its first
        // spelling: :ID and :id both become $1.
        QTest::newRow("repeated, any case") << "where x = :ID or y = :id" << "where x = $1 or y = $1" << QStringList{"ID"};
        // The double colon of a cast is not the start of a name, so :V::text becomes $1::text and
        // x::int is left as it is.
        QTest::newRow("cast") << "select :V::text, x::int" << "select $1::text, x::int" << QStringList{"V"};
        // Colons inside string literals and inside quoted identifiers are plain text. Numbering
        // starts at the first name outside them, so :SIM is $1.
        QTest::newRow("in quotes") << "select ':NAO', \":NEM\", :SIM" << "select ':NAO', \":NEM\", $1" << QStringList{"SIM"};
        // The doubled quote stands for a quote within the literal, so the scan must still be
        // inside it when it reaches :X, and only :Y is numbered.
        QTest::newRow("quote inside quotes") << "select 'O''Brien :X', :Y" << "select 'O''Brien :X', $1" << QStringList{"Y"};
        QTest::newRow("digits") << "where k = :1" << "where k = $1" << QStringList{"1"};
        // A colon followed by a space names nothing, while an underscore may begin a name.
        QTest::newRow("colon alone") << "select ': ', :_a1" << "select ': ', $1" << QStringList{"_a1"};
    }
    void posicionais()
    {
        QFETCH(QString, sql);
        QFETCH(QString, numerado);
        QFETCH(QStringList, nomes);
        const SqlPosicional r = ParametrosPosicionais(sql);
        QCOMPARE(r.sql, numerado);
        QCOMPARE(r.nomes, nomes);
    }

    // Values of each type, bound and read back.
    void tipos()
    {
        // Each value is cast in the text, which fixes its type on the server and so the type of
        // the column that comes back. SEM is in the text but gets no bind below.
        Consulta c(QStringLiteral("select :I::integer as i, :G::bigint as g, :N::numeric(12,3) as n, :D::float8 as d,"
                                  " :B::boolean as b, :T::varchar as t, :X::bytea as x, :DT::date as dt,"
                                  " :NULO::integer as nulo, :SEM::text as sem"));
        // The name is accepted with or without its leading colon, as :D shows. The value for G,
        // 9000000000, does not fit in 32 bits, so it shows that a bigint keeps its full width.
        c.bind(QStringLiteral("I"), 42)
            .bind(QStringLiteral("G"), qlonglong(9000000000))
            .bind(QStringLiteral("N"), QStringLiteral("12.345"))
            .bind(QStringLiteral(":D"), 0.1)
            .bind(QStringLiteral("B"), true)
            .bind(QStringLiteral("T"), QStringLiteral("Ação 'x' \"y\" ; drop table z"))
            .bind(QStringLiteral("X"), QByteArray("\x00\x01\xffok", 5))
            .bind(QStringLiteral("DT"), QDate(2026, 2, 28))
            .bind(QStringLiteral("NULO"), QVariant());
        c.executa();
        QVERIFY(c.proximo());
        QCOMPARE(c.valor(QStringLiteral("I")), QVariant(42));
        QCOMPARE(c.valor(QStringLiteral("g")).toLongLong(), qlonglong(9000000000));
        QCOMPARE(c.valor(QStringLiteral("n")), QVariant(QStringLiteral("12.345"))); // exact, as text
        QCOMPARE(c.valor(QStringLiteral("d")).toDouble(), 0.1);
        QCOMPARE(c.valor(QStringLiteral("b")), QVariant(true));
        QCOMPARE(c.valor(QStringLiteral("t")).toString(), QStringLiteral("Ação 'x' \"y\" ; drop table z"));
        // The length 5 is given explicitly because the first byte is zero; without it QByteArray
        // would stop there and compare an empty value.
        QCOMPARE(c.valor(QStringLiteral("x")).toByteArray(), QByteArray("\x00\x01\xffok", 5));
        QCOMPARE(c.valor(QStringLiteral("dt")).toDate(), QDate(2026, 2, 28));
        QVERIFY(c.valor(QStringLiteral("nulo")).isNull());
        QCOMPARE(c.valor(QStringLiteral("nulo")).metaType().id(), int(QMetaType::Int)); // typed as its column
        QVERIFY(c.valor(QStringLiteral("sem")).isNull()); // never bound
        // A column that is not in the result gives an invalid QVariant, unlike a null column,
        // whose value is valid but null and keeps its type.
        QVERIFY(!c.valor(QStringLiteral("nao_existe")).isValid());
        QCOMPARE(c.registro().count(), 10);
        QCOMPARE(c.registro().fieldName(0), QStringLiteral("i"));
        QVERIFY(!c.proximo());
    }

    // One round trip per statement with values, also inside a transaction, where its savepoint
    // travels with it; a failed statement is undone alone (one more trip) and the transaction
    // goes on, whatever made it fail: a broken key, a text the server cannot parse, a missing
    // table.
    void arrays()
    {
        // Every text comes back as it went, whatever quotes, backslashes, separators or braces it holds.
        const QStringList textos = {QStringLiteral("350000003511"), QStringLiteral("a\"b"), QStringLiteral("c\\d"),
                                    QStringLiteral("e,f}"), QStringLiteral("{g"), QStringLiteral(" h "),
                                    QStringLiteral("NULL"), QString()};
        // The ordinality column numbers the elements as they stand in the array, and ordering by
        // it makes the comparison with the sent list depend on nothing else.
        Consulta c(QStringLiteral("select t from unnest(cast(:t as text[])) with ordinality u(t, i) order by i"));
        c.bind(QStringLiteral("t"), ArrayDeTextos(textos)).executa();
        QStringList lidos;
        while (c.proximo()) {
            // Neither the word NULL nor the null QString at the end of the list may turn into an
            // SQL null; the latter comes back as an empty text.
            QVERIFY(!c.valor(0).isNull());
            lidos << c.valor(0).toString();
        }
        QCOMPARE(lidos, textos);
        // A stretch of a result's rows.
        Consulta serie(QStringLiteral("select generate_series(1, 5)"));
        // No row has been read yet, so the remaining rows are all five.
        const LinhasResultado cinco = serie.executa().linhasRestantes();
        // The arguments are a first row, counted from zero, and a number of rows: (1, 2) on the
        // series 1 to 5 holds 2 and 3.
        const LinhasResultado meio = cinco.trecho(1, 2);
        QCOMPARE(meio.size(), 2);
        QCOMPARE(meio.valores(0).value(0).toInt(), 2);
        QCOMPARE(meio.valores(1).value(0).toInt(), 3);
        // A stretch is cut at the end of the result: nine rows asked from row 4 give only the last
        // one. A start past the end gives an empty stretch.
        QCOMPARE(cinco.trecho(4, 9).size(), 1);
        QCOMPARE(cinco.trecho(9, 1).size(), 0);
        QCOMPARE(Consulta::valorUnico(modulo->Database1, QStringLiteral("select cast(:c as integer[])::text"),
                                      {{QStringLiteral("c"), ArrayDeChaves({3, -1, 20})}})
                     .toString(),
                 QStringLiteral("{3,-1,20}"));
    }

    void idasAoServidor()
    {
        QStringList idas;
        Consulta::aoExecutar = [&idas](const QString &sql) { idas << sql; };
        // A failed QCOMPARE returns from the test at once, so the guard is what clears the hook on
        // that path; otherwise it would keep a reference to a dead list.
        const auto semEscuta = qScopeGuard([] { Consulta::aoExecutar = nullptr; });
        Consulta::valorUnico(modulo->Database1, QStringLiteral("select :A::integer + 1"), {{QStringLiteral("A"), 1}});
        QCOMPARE(idas.size(), 1);
        idas.clear();
        {
            Transacao t(modulo->Database1);
            Consulta(QStringLiteral("create temporary table idas (k integer primary key)")).executa();
            QCOMPARE(idas.size(), 3); // a text without values: savepoint, statement, release
            idas.clear();
            Consulta(QStringLiteral("insert into idas values (:K)")).bind(QStringLiteral("K"), 1).executa();
            // With a bound value the savepoint adds no text of its own to the list, unlike the
            // three texts counted above.
            QCOMPARE(idas.size(), 1);
            // Paired by index with the messages below. The first repeats key 1, inserted just
            // above; the second lacks its closing parenthesis; the third names a table that does
            // not exist.
            const QStringList falhas = {QStringLiteral("insert into idas values (:K)"),
                                        QStringLiteral("insert into idas values (:K"),
                                        QStringLiteral("insert into nao_existe values (:K)")};
            const QStringList mensagens = {QStringLiteral("duplicate key"), QStringLiteral("syntax error"),
                                           QStringLiteral("nao_existe")};
            for (qsizetype i = 0; i < falhas.size(); ++i) {
                idas.clear();
                try {
                    Consulta(falhas[i]).bind(QStringLiteral("K"), 1).executa();
                    QFAIL("no error");
                } catch (const ErroBanco &e) {
                    // The statement's own message, as the server gave it.
                    QVERIFY2(e.mensagem().contains(mensagens[i]), qPrintable(e.mensagem()));
                }
                // Two texts: the failed statement and the one that undoes it. The transaction has
                // to be still open afterwards, or the next turn of the loop would fail for another
                // reason.
                QCOMPARE(idas.size(), 2);
                QVERIFY(emTransacao(modulo->Database1));
            }
            idas.clear();
            // An insert that returns rows gives both a result and a count: key 2 comes back as 20,
            // with one row affected.
            Consulta leitura(QStringLiteral("insert into idas values (:K) returning k * 10"));
            leitura.bind(QStringLiteral("K"), 2).executa();
            QCOMPARE(idas.size(), 1);
            QVERIFY(leitura.proximo());
            QCOMPARE(leitura.valor(0).toInt(), 20);
            QCOMPARE(leitura.linhasAfetadas(), 1);
            t.commit();
        }
        Consulta::aoExecutar = nullptr;
        // Read after the commit, the keys 1 and 2 show that the good inserts were kept and the
        // three failures between them left nothing.
        QCOMPARE(Consulta::valorUnico(modulo->Database1, QStringLiteral("select string_agg(k::text, ',' order by k) from idas")),
                 QVariant(QStringLiteral("1,2")));
        Consulta(QStringLiteral("drop table idas")).executa();
    }

    // A prepared statement: prepared on the session the first time, in the same round trip as
    // its first run, and run by name afterwards, also inside a transaction; prepared again when
    // the session lost it or its columns changed.
    void preparada()
    {
        Consulta(QStringLiteral("create temporary table prep (k integer primary key, t text)")).executa();
        const QString sql = QStringLiteral("select * from prep where k >= :K order by k");
        // A new Consulta is built on each call, so whatever is reused between calls belongs to the
        // session and not to the object. The column count is taken from the result, which lets the
        // same text show columns added or dropped later.
        const auto le = [&sql](int k) {
            Consulta c(sql);
            c.bind(QStringLiteral("K"), k).preparada().executa();
            QStringList linhas;
            while (c.proximo()) {
                QStringList valores;
                for (int i = 0; i < c.registro().count(); ++i)
                    valores << c.valor(i).toString();
                linhas << valores.join(u'/');
            }
            return linhas.join(u',');
        };
        Consulta(QStringLiteral("insert into prep values (1, 'a'), (2, 'b'), (3, 'c')")).executa();
        QStringList idas;
        Consulta::aoExecutar = [&idas](const QString &texto) { idas << texto; };
        const auto semEscuta = qScopeGuard([] { Consulta::aoExecutar = nullptr; });
        QCOMPARE(le(2), QStringLiteral("2/b,3/c"));
        QCOMPARE(le(1), QStringLiteral("1/a,2/b,3/c"));
        // Two runs, two texts: preparing the statement on the first run did not show up as a text
        // of its own.
        QCOMPARE(idas.size(), 2);
        // Planned once, generically; the plan setting lasts for the statement alone.
        QCOMPARE(Consulta::valorUnico(modulo->Database1,
                                      QStringLiteral("select count(*)::integer || '/' || sum(generic_plans) || '/'"
                                                     "       || sum(custom_plans) from pg_prepared_statements"
                                                     " where statement like '%from prep where%'")).toString(),
                 QStringLiteral("1/2/0"));
        QCOMPARE(Consulta::valorUnico(modulo->Database1, QStringLiteral("select current_setting('plan_cache_mode')"))
                     .toString(), QStringLiteral("auto"));
        idas.clear();
        {
            Transacao t(modulo->Database1);
            Consulta(QStringLiteral("insert into prep values (:K, 'd')")).bind(QStringLiteral("K"), 4).executa();
            idas.clear();
            QCOMPARE(le(3), QStringLiteral("3/c,4/d"));
            QCOMPARE(idas.size(), 1);
            // The row with k = 2 makes the divisor zero, so a prepared statement fails inside the
            // transaction. The transaction must stay open, and the statement prepared earlier must
            // still run.
            QVERIFY_THROWS_EXCEPTION(ErroBanco, Consulta(QStringLiteral("select 1 / (k - :K) from prep"))
                                                    .bind(QStringLiteral("K"), 2).preparada().executa());
            QVERIFY(emTransacao(modulo->Database1));
            QCOMPARE(le(4), QStringLiteral("4/d"));
            QCOMPARE(Consulta::valorUnico(modulo->Database1, QStringLiteral("select current_setting('plan_cache_mode')"))
                         .toString(), QStringLiteral("auto"));
            t.commit();
        }
        Consulta::aoExecutar = nullptr;
        // The session lost it; the table's columns changed.
        Consulta(QStringLiteral("deallocate all")).executa();
        // The session no longer knows the name, so running by name alone would fail; the rows must
        // come back as if nothing had happened.
        QCOMPARE(le(3), QStringLiteral("3/c,4/d"));
        // With select *, a new column changes the result's shape, and PostgreSQL refuses to run
        // the old prepared statement with it. Row 4 then reads 4/d/7, the 7 being the column's
        // default.
        Consulta(QStringLiteral("alter table prep add column n integer default 7")).executa();
        QCOMPARE(le(4), QStringLiteral("4/d/7"));
        {
            // The same change inside a transaction, where the refusal would otherwise abort the
            // work in progress.
            Transacao t(modulo->Database1);
            Consulta(QStringLiteral("alter table prep drop column n")).executa();
            QCOMPARE(le(4), QStringLiteral("4/d"));
            t.commit();
        }
        // Preparing again replaces the earlier statement instead of adding another. The failing
        // division has no where clause, so the pattern does not count it.
        QCOMPARE(Consulta::valorUnico(modulo->Database1,
                                      QStringLiteral("select count(*)::integer from pg_prepared_statements"
                                                     " where statement like '%from prep where%'")).toInt(), 1);
        Consulta(QStringLiteral("drop table prep")).executa();
    }

    // Statements sent together: one round trip, each with its own result, a prepared one as
    // alone; a failure raises and runs nothing after it, undoes those before it, and inside a
    // transaction leaves the transaction usable.
    void juntas()
    {
        Consulta(QStringLiteral("create temporary table juntas (k integer primary key)")).executa();
        const auto conta = [] {
            return Consulta::valorUnico(TDataModule_Library::banco(), QStringLiteral("select count(*)::integer from juntas"))
                .toInt();
        };
        const auto insercao = [](int k) {
            Consulta c(QStringLiteral("insert into juntas values (:K) returning k * 10"));
            c.bind(QStringLiteral("K"), k);
            return c;
        };
        Consulta dobro(QStringLiteral("select :A::integer * 2 as dobro"));
        dobro.bind(QStringLiteral("A"), 21);
        Consulta duas(QStringLiteral("insert into juntas values (:K), (:K + 1)"));
        duas.bind(QStringLiteral("K"), 1);
        Consulta contagem(QStringLiteral("select count(*)::integer, max(k) from juntas where k >= :K"));
        contagem.bind(QStringLiteral("K"), 0).preparada();
        QStringList idas;
        Consulta::aoExecutar = [&idas](const QString &sql) { idas << sql; };
        const auto semEscuta = qScopeGuard([] { Consulta::aoExecutar = nullptr; });
        for (int vez = 0; vez < 2; ++vez) {
            // The first time the prepared statement is prepared on the way, then run by name.
            idas.clear();
            // Binding again replaces the earlier value, so the same object inserts 1 and 2 on the
            // first turn and 11 and 12 on the second.
            duas.bind(QStringLiteral("K"), 1 + 10 * vez);
            // This counter measures trips, while the hook reports texts: three statements sent
            // together add one to the counter and three entries to the list, in the order given.
            const quint64 antes = Consulta::idasAoServidor();
            Consulta::executaJuntas({&dobro, &duas, &contagem});
            QCOMPARE(Consulta::idasAoServidor() - antes, quint64(1));
            QCOMPARE(idas, (QStringList{dobro.sql(), duas.sql(), contagem.sql()}));
            QVERIFY(dobro.proximo());
            QCOMPARE(dobro.valor(QStringLiteral("DOBRO")).toInt(), 42);
            QCOMPARE(duas.linhasAfetadas(), 2);
            QVERIFY(contagem.proximo());
            // Counts the rows inserted just before it in the same trip: 2 rows with maximum 2 on
            // the first turn, 4 rows with maximum 12 on the second.
            QCOMPARE(contagem.valor(0).toInt(), 2 + 2 * vez);
            QCOMPARE(contagem.valor(1).toInt(), 2 + 10 * vez);
        }
        Consulta::aoExecutar = nullptr;
        {
            Transacao t(modulo->Database1);
            Consulta antes = insercao(20), repetida = insercao(1), depois = insercao(21);
            // Key 1 is already there, so the middle insert fails: key 20 before it is undone, key
            // 21 after it never runs, and the count stays at 4.
            QVERIFY_THROWS_EXCEPTION(ErroBanco, Consulta::executaJuntas({&antes, &repetida, &depois}));
            QVERIFY(emTransacao(modulo->Database1));
            QCOMPARE(conta(), 4);
            // The objects from the failed group can be sent again. Key 20 is free because its
            // first insert was undone, and it returns 200.
            Consulta::executaJuntas({&antes, &depois});
            QVERIFY(antes.proximo());
            QCOMPARE(antes.valor(0).toInt(), 200);
            t.commit();
        }
        QCOMPARE(conta(), 6);
        Consulta antes = insercao(30), repetida = insercao(1);
        // Outside a transaction the group still stands or falls as a whole: key 30 goes with the
        // failed key 1, and the count stays at 6.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, Consulta::executaJuntas({&antes, &repetida}));
        QCOMPARE(conta(), 6);
        // Statements of two connections do not travel together.
        Consulta outra(banco->conectaOperador(QStringLiteral("outra")), QStringLiteral("select :A::integer"));
        outra.bind(QStringLiteral("A"), 1);
        QVERIFY_THROWS_EXCEPTION(Erro, Consulta::executaJuntas({&dobro, &outra}));
        // Replaced by a statement on the module's connection, so that the object no longer refers
        // to the second connection when that one is closed.
        outra = Consulta(modulo->Database1);
        BancoTeste::fecha(QStringLiteral("outra"));
        Consulta(QStringLiteral("drop table juntas")).executa();
    }

    void erro()
    {
        try {
            Consulta(QStringLiteral("select * from nao_existe where k = :K")).bind(QStringLiteral("K"), 1).executa();
            QFAIL("no error");
        } catch (const ErroBanco &e) {
            // 42P01 is PostgreSQL's code for an undefined table; the code and the message are both
            // carried by the exception.
            QCOMPARE(e.codigo(), QStringLiteral("42P01"));
            QVERIFY(e.mensagem().contains(QStringLiteral("nao_existe")));
        }
        // Holds the keys 1 to 5, so the update of those above 2 touches 3, 4 and 5 and reports
        // three rows.
        Consulta(QStringLiteral("create temporary table afetadas as select generate_series(1, 5) as k")).executa();
        Consulta c(QStringLiteral("update afetadas set k = k + 10 where k > :K"));
        c.bind(QStringLiteral("K"), 2).executa();
        QCOMPARE(c.linhasAfetadas(), 3);
        Consulta(QStringLiteral("drop table afetadas")).executa();
    }
};

QTEST_MAIN(TstConsulta)
#include "tst_consulta.moc"
