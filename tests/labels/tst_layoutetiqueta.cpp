// Record layouts at the weighing station against a real database: the layout query's
// parameters, read-only execution, the composition of fields (formats, widths, kinds), the
// output lines, values made literal in ZPL, the station's messages for missing and inactive
// layouts and the exact bytes that reach a file printer.
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"
#include "support/configuracaoteste.h"

#include "labels/composicaolayout.h"
#include "labels/etiquetaestacao.h"
#include "labels/sqllayout.h"
#include "labels/textoetiqueta.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/transacao.h"

#include <QDir>
#include <QScopeGuard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// One field of a test layout together with the attributes of the record it belongs to. Rows of
// composicao_data and the two helpers below fill it by position, so a change in the order of the
// members changes what they mean. The registro is a number local to the layout; criaLayout turns
// it into a database id.
struct Campo {
    int registro = 1;
    bool fixo = false;
    QString tipo;
    QString conteudo;
    QVariant formato;
    QVariant tamanho;
    int ordemRegistro = 0; // 0 = the record's number
};

// Type "C" makes the content the text itself. The fifth member is left empty, so a constant
// carries no format, and ordemRegistro keeps its 0.
Campo constante(int registro, const QString &texto, QVariant tamanho = {}, bool fixo = false)
{
    return {registro, fixo, QStringLiteral("C"), texto, {}, tamanho};
}

// Type "V" makes the content the name of a column of the data query. The name is matched with its
// case: "n" does not find a column "N", as a row of falhas_data shows.
Campo valor(int registro, const QString &coluna, QVariant formato = {}, QVariant tamanho = {}, bool fixo = false)
{
    return {registro, fixo, QStringLiteral("V"), coluna, formato, tamanho};
}

// The marker returned when the file cannot be opened keeps "nothing was printed" apart from "an
// empty file was printed" in a failed comparison.
QByteArray le(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

// Pieces of label text: the layout's own, and a value of the column NOME.
TrechoEtiqueta doLayout(const QString &texto)
{
    // The false flag marks the text as the layout's, so its ^ and ~ work as commands and its ^CI
    // chooses the code page.
    return {texto, false, {}};
}

// The true flag marks the text as data, whose prefixes must not act as commands. The column name
// serves the error messages, such as "da coluna NOME".
TrechoEtiqueta deValor(const QString &texto)
{
    return {texto, true, QStringLiteral("NOME")};
}

} // namespace

// QTest::addColumn and QFETCH carry these lists in a QVariant, which needs the types declared. The
// macro specialises a Qt template, so it stands in the global namespace, after the unnamed one is
// closed.
Q_DECLARE_METATYPE(QList<Campo>)
Q_DECLARE_METATYPE(QList<ValorSql>)
Q_DECLARE_METATYPE(QList<TrechoEtiqueta>)

class TstLayoutEtiqueta : public QObject {
    Q_OBJECT

private:
    // Created before the module and released after it, because the module works on a connection to
    // this database.
    std::unique_ptr<BancoTeste> m_banco;
    std::unique_ptr<TDataModule_Library> m_modulo;
    // Also the current directory for the whole run, so that a file created under a relative name
    // shows up here, where falhas looks for it.
    QTemporaryDir m_pasta;
    QString m_pastaOriginal;
    // The file behind the port ETIQUETA. It lies one folder below the current directory, out of
    // the listing that falhas expects to be empty.
    QString m_saida;
    // Grows with each criaLayout and is never set back, since the layouts stay in the database
    // between tests. It starts above 1000, the layout that etiquetaDestino prints without creating
    // it.
    int m_proximoLayout = 1050;

    // The same connection that the printing code uses. A transaction opened by a test therefore
    // encloses the layout query too, which somenteLeitura and etiquetaDestino depend on. Usable
    // only after initTestCase has handed the connection to the module.
    QSqlDatabase banco() const { return TDataModule_Library::banco(); }

    // A layout of the test's own: its query and fields (records numbered by their "registro").
    int criaLayout(const QString &sql, const QList<Campo> &campos, int ativo = 1)
    {
        // The other ids derive from this one: layout 1050 with registro 2 gives record 105002, and
        // its first field is 1050001. They stay unique while registro is below 100 and a layout
        // has fewer than 1000 fields.
        const int id = m_proximoLayout++;
        Consulta(banco(), QStringLiteral("insert into varno_ven.layout_exp (id_layout_exp, descricao, ativo, sql)"
                                         " values (:id, :descricao, :ativo, :sql)"))
            .bind(QStringLiteral("id"), id).bind(QStringLiteral("descricao"), QStringLiteral("CASO %1").arg(id))
            .bind(QStringLiteral("ativo"), ativo).bind(QStringLiteral("sql"), sql).executa();
        int campoId = id * 1000;
        // Records already inserted. A record is written when the first field that names it comes
        // up, so its fixo and ordem are taken from that field; the same members in later fields of
        // the record have no effect.
        QList<int> registros;
        for (const Campo &c : campos) {
            const int registro = id * 100 + c.registro;
            if (!registros.contains(c.registro)) {
                registros << c.registro;
                // The record goes in before the field that refers to it. An ordemRegistro of 0
                // falls back to the record's number; another value lets two records share one
                // ordem.
                Consulta(banco(), QStringLiteral("insert into varno_ven.layout_exp_registro (id_layout_exp_registro,"
                                                 " id_layout_exp, ordem, fixo) values (:r, :id, :ordem, :fixo)"))
                    .bind(QStringLiteral("r"), registro).bind(QStringLiteral("id"), id)
                    .bind(QStringLiteral("ordem"), c.ordemRegistro ? c.ordemRegistro : c.registro)
                    .bind(QStringLiteral("fixo"), c.fixo ? 1 : 0).executa();
            }
            // The id doubles as the field's ordem below, so fields are printed in the order of the
            // list, across records as well.
            ++campoId;
            // A missing format or width is replaced by a null that still has a type, text or
            // integer, because a default QVariant carries none.
            Consulta(banco(), QStringLiteral("insert into varno_ven.layout_exp_campo (id_layout_exp_campo,"
                                             " id_layout_exp_registro, ordem, tipo, formato, tamanho, conteudo)"
                                             " values (:c, :r, :ordem, :tipo, :formato, :tamanho, :conteudo)"))
                .bind(QStringLiteral("c"), campoId).bind(QStringLiteral("r"), registro)
                .bind(QStringLiteral("ordem"), campoId).bind(QStringLiteral("tipo"), c.tipo)
                .bind(QStringLiteral("formato"), c.formato.isNull() ? QVariant(QMetaType(QMetaType::QString)) : c.formato)
                .bind(QStringLiteral("tamanho"), c.tamanho.isNull() ? QVariant(QMetaType(QMetaType::Int)) : c.tamanho)
                .bind(QStringLiteral("conteudo"), c.conteudo).executa();
        }
        return id;
    }

    // The least that ImprimeEtiquetaLinha needs to print: a configured port, a layout, and the
    // active flag at 1. The order number 5 reaches the query as ID_ORDEM_PRODUCAO, so it satisfies
    // the filter "> 0" of the test queries and appears in the message for a query without rows.
    EtiquetaEstacao etiquetaLinha(int layout) const
    {
        EtiquetaEstacao e;
        e.porta = QStringLiteral("ETIQUETA");
        e.layoutLinha = layout;
        e.etiquetaAtiva = 1;
        e.descricaoEtiqueta = QStringLiteral("CASO");
        e.idOrdemProducao = 5;
        return e;
    }

    // The argument is appended to the statement as it stands, so a caller may add a condition, as
    // in "varno.clausula_in where chave = 1000".
    int linhas(const QString &tabela) const
    {
        return Consulta::valorUnico(banco(), QStringLiteral("select count(*) from ") + tabela).toInt();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        // Kept so that cleanupTestCase can leave the temporary folder again.
        m_pastaOriginal = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_pasta.path()));
        // The database comes first, then the module, then the connection handed to it; banco() has
        // nothing to return before the third step.
        m_banco = std::make_unique<BancoTeste>();
        m_modulo = std::make_unique<TDataModule_Library>();
        m_modulo->adotaConexao(m_banco->conectaOperador());
        m_saida = m_pasta.filePath(QStringLiteral("saida/etiqueta.prn"));
        // Opening a file for writing does not create its folder, so the folder has to exist before
        // the first label.
        QVERIFY(QDir().mkpath(m_pasta.filePath(QStringLiteral("saida"))));
        // The "file:" prefix makes the port a plain file, which lets the tests compare the exact
        // bytes sent.
        DefineConfiguracao(QStringLiteral("portas/ETIQUETA"), QStringLiteral("file:") + m_saida);
    }

    // Undoes initTestCase backwards: the module lets go of the connection, the connection is
    // closed, and then the database goes. The current directory is restored last but still before
    // m_pasta is destroyed, because some systems refuse to delete a folder in use as current
    // directory.
    void cleanupTestCase()
    {
        m_modulo.reset();
        BancoTeste::fecha(QStringLiteral("host"));
        m_banco.reset();
        QDir::setCurrent(m_pastaOriginal);
    }

    // Qt Test calls this before each data row as well as each test function. Without it the label
    // of an earlier row would still be there, and the checks that no file exists would fail.
    void init() { QFile::remove(m_saida); }

    // ":NAME" parameters: casts, literals, quoted names, comments and dollar quotes are not
    // parameters; one name in any case is one parameter.
    void parametros_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("posicional");
        QTest::addColumn<QStringList>("nomes");
        // The first colon starts a parameter and the double colon is a cast, so ":A::int" becomes
        // "$1::int" and "x::text" is left alone.
        QTest::newRow("cast") << "select :A::int, x::text from t" << "select $1::int, x::text from t" << QStringList{"A"};
        QTest::newRow("hora") << "select to_char(d, 'HH24:MI') where :DIA = 1"
                              << "select to_char(d, 'HH24:MI') where $1 = 1" << QStringList{"DIA"};
        // A doubled quote stays inside the literal, so :X is still text and :Y is the first
        // parameter.
        QTest::newRow("aspas") << "select \"a:b\", 'it''s :X' from t where y = :Y"
                               << "select \"a:b\", 'it''s :X' from t where y = $1" << QStringList{"Y"};
        // In an E'' string the backslash escapes the quote after it. The literal therefore runs on
        // past :X, and only :Z counts.
        QTest::newRow("E") << "select E'\\' :X', :Z" << "select E'\\' :X', $1" << QStringList{"Z"};
        QTest::newRow("comentarios") << "select 1 -- :A\n/* :B /* :C */ */ where :D = 2"
                                     << "select 1 -- :A\n/* :B /* :C */ */ where $1 = 2" << QStringList{"D"};
        QTest::newRow("dolar") << "select $q$ :A $q$, :B" << "select $q$ :A $q$, $1" << QStringList{"B"};
        // Lote and LOTE share $1, and the list keeps the spelling met first. The next new name,
        // dia, gets $2.
        QTest::newRow("repetido") << "select :Lote, :LOTE, :dia" << "select $1, $1, $2" << QStringList{"Lote", "dia"};
        // A semicolon followed by nothing but blanks and comments is cut off with all that follows
        // it; the blank before it stays. Compare "dois comandos" in somenteUmSelect_data, where
        // another statement follows.
        QTest::newRow("ponto e virgula") << "with x as (select :A) select * from x ; -- fim\n"
                                         << "with x as (select $1) select * from x " << QStringList{"A"};
    }

    // The two results belong together: the name at index i of parametros is the value for $i+1, so
    // the order of the list matters as much as its content.
    void parametros()
    {
        QFETCH(QString, sql);
        QFETCH(QString, posicional);
        QFETCH(QStringList, nomes);
        const SqlLayout r = AnalisaSqlLayout(sql);
        QCOMPARE(r.posicional, posicional);
        QCOMPARE(r.parametros, nomes);
    }

    void somenteUmSelect_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::newRow("dois comandos") << "select 1; delete from varno_ven.layout_exp";
        QTest::newRow("delete") << "delete from varno_ven.layout_exp";
        // The leading blanks and comment must be skipped to find the word that decides what kind
        // of statement this is.
        QTest::newRow("update") << "  /* x */ update varno_ven.layout_exp set ativo = 0";
        QTest::newRow("vazio") << "  ";
    }

    // The refusal comes from the text alone; no connection is passed and nothing is sent to the
    // database.
    void somenteUmSelect()
    {
        QFETCH(QString, sql);
        QVERIFY_THROWS_EXCEPTION(Erro, AnalisaSqlLayout(sql));
    }

    // The layout's query cannot write, also through a data-modifying WITH, whether or not the
    // caller's transaction is open; the caller's transaction stays usable and writable.
    void somenteLeitura()
    {
        // Compared again after both attempts, inside and outside a transaction, to show that no
        // layout was deleted.
        const int antes = linhas(QStringLiteral("varno_ven.layout_exp"));
        // The outer statement is a select and the delete sits inside the WITH, so the first word
        // does not reveal that it writes.
        const QString apaga = QStringLiteral("with d as (delete from varno_ven.layout_exp returning 1) select count(*) from d");
        ExecutorSqlLayout executor(banco());
        QVERIFY_THROWS_EXCEPTION(Erro, executor.executa(AnalisaSqlLayout(apaga).posicional, {}));
        QCOMPARE(linhas(QStringLiteral("varno_ven.layout_exp")), antes);
        {
            // In PostgreSQL a failed statement blocks the rest of its transaction until a
            // rollback, at least to a savepoint. The select and the second insert below can work
            // only if the executor has undone its own part and nothing more.
            Transacao t(banco());
            Consulta(banco(), QStringLiteral("insert into varno.clausula_in (chave, numero) values (1000, 1)")).executa();
            QVERIFY_THROWS_EXCEPTION(Erro, executor.executa(AnalisaSqlLayout(apaga).posicional, {}));
            // The same executor runs again after its failure, so an error must not leave it
            // unusable.
            QCOMPARE(executor.executa(QStringLiteral("select 7 as \"N\""), {}).linhas.first().first().toString(),
                     QStringLiteral("7"));
            // Succeeds only if the read-only state ended with the layout's query and did not stay
            // on the caller's transaction.
            Consulta(banco(), QStringLiteral("insert into varno.clausula_in (chave, numero) values (1000, 2)")).executa();
            t.commit();
        }
        // Both inserts are there: the one made before the refused query was not rolled back with
        // it.
        QCOMPARE(linhas(QStringLiteral("varno.clausula_in where chave = 1000")), 2);
        QCOMPARE(linhas(QStringLiteral("varno_ven.layout_exp")), antes);
    }

    // The limit comes from the configuration and is far shorter than the 30 seconds of the sleep.
    // The error is caught by hand because its text has to be examined: it must be the server's
    // timeout and no other failure. The match needs a server whose messages are in English.
    void tempoLimite()
    {
        DefineConfiguracao(QStringLiteral("etiquetas/tempo_limite_sql"), 150);
        ExecutorSqlLayout executor(banco());
        try {
            executor.executa(QStringLiteral("select pg_sleep(30)"), {});
            QFAIL("a query past the time limit ran to its end");
        } catch (const Erro &e) {
            QVERIFY2(e.mensagem().contains(QLatin1String("statement timeout")), qPrintable(e.mensagem()));
        }
        // The setting is global, so it is emptied again for the tests that follow. The query after
        // it shows that the same executor still works once a timeout has hit it.
        DefineConfiguracao(QStringLiteral("etiquetas/tempo_limite_sql"), {});
        QCOMPARE(executor.executa(QStringLiteral("select 1"), {}).linhas.size(), 1);
    }

    // A description gives the columns that the run returns, names and kinds, without planning
    // or running the statement (a division by zero of constants is only found by the run).
    void descreveComoRoda_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QList<ValorSql>>("valores");
        QTest::newRow("constants") << QStringLiteral("select 1 as \"N\", 'a'::text as \"T\", date '2030-01-02' as \"D\"")
                                   << QList<ValorSql>{};
        // $2 and $4 have no cast, so the types of X and M depend on how the parameters are
        // declared. That is why descreve receives the same values as the run.
        QTest::newRow("parameters of each kind")
            << QStringLiteral("select $1::integer + 1 as \"I\", $2 as \"X\", $3::date as \"D\", $4 * 2 as \"M\"")
            << QList<ValorSql>{ValorSqlDe(41), ValorSqlDe(QStringLiteral("x")), ValorSqlDe(QDate(2030, 1, 2)), ValorSqlDe(1.5)};
        // The name id_layout_exp comes twice, so the columns have to be kept by position; a lookup
        // by name would merge them.
        QTest::newRow("a table, duplicate names") << QStringLiteral("select l.id_layout_exp, l.sql, l.id_layout_exp"
                                                                    " from varno_ven.layout_exp l")
                                                  << QList<ValorSql>{};
        QTest::newRow("a WITH") << QStringLiteral("with v(x) as (values (1.50)) select x as \"V\", now() as \"H\" from v")
                                << QList<ValorSql>{};
    }

    // Describes first and runs afterwards on the same executor, the order in which the two share a
    // block. The columns are compared pair by pair, by position.
    void descreveComoRoda()
    {
        QFETCH(QString, sql);
        QFETCH(QList<ValorSql>, valores);
        ExecutorSqlLayout executor(banco());
        const QList<ColunaLayout> descritas = executor.descreve(sql, valores);
        const QList<ColunaLayout> rodadas = executor.executa(sql, valores).colunas;
        QCOMPARE(descritas.size(), rodadas.size());
        for (qsizetype i = 0; i < descritas.size(); ++i) {
            QCOMPARE(descritas[i].nome, rodadas[i].nome);
            QCOMPARE(descritas[i].tipoServidor, rodadas[i].tipoServidor);
            QCOMPARE(int(descritas[i].tipo), int(rodadas[i].tipo));
        }
        // The run has closed the block that the description opened.
        QVERIFY(!emTransacao(banco()));
    }

    // One statement tells the two steps apart: descreve returns the column N, while executa raises
    // the division by zero. The failing run also has to end the block, or the connection would be
    // left in a transaction.
    void descreveSemRodar()
    {
        ExecutorSqlLayout executor(banco());
        const QList<ColunaLayout> colunas = executor.descreve(QStringLiteral("select 1 / 0 as \"N\""), {});
        QCOMPARE(colunas.size(), 1);
        QCOMPARE(colunas.first().nome, QStringLiteral("N"));
        QVERIFY_THROWS_EXCEPTION(Erro, executor.executa(QStringLiteral("select 1 / 0 as \"N\""), {}));
        QVERIFY(!emTransacao(banco()));
    }

    // Describing and running a layout share one read-only block, opened and closed in the same
    // round trips as the statements: open between them, ended by the run, or by the executor
    // when no run comes; the caller's transaction stays usable and writable either way.
    void blocoDescreveRoda()
    {
        const QString soma = QStringLiteral("select $1::integer + 1 as \"N\"");
        QStringList idas;
        // The hook is static and sees the text of each execution, so the size of idas counts the
        // trips to the server.
        Consulta::aoExecutar = [&idas](const QString &sql) { idas << sql; };
        // The hook refers to the local list. A failed QVERIFY returns from the function early, and
        // the guard then removes the hook before idas is destroyed, being declared after it.
        const auto semEscuta = qScopeGuard([] { Consulta::aoExecutar = nullptr; });
        {
            ExecutorSqlLayout executor(banco());
            QCOMPARE(executor.descreve(soma, {ValorSqlDe(41)}).size(), 1);
            QVERIFY(emTransacao(banco()));
            // The connection is inside the read-only block that descreve left open, so an insert
            // from elsewhere is refused too. The run after it shows that the block outlived that
            // error.
            QVERIFY_THROWS_EXCEPTION(ErroBanco, Consulta(banco(), QStringLiteral(
                "insert into varno.clausula_in (chave, numero) values (1003, 1)")).executa());
            QCOMPARE(executor.executa(soma, {ValorSqlDe(41)}).linhas.first().first().toString(), QStringLiteral("42"));
            QVERIFY(!emTransacao(banco()));
        }
        // describe; the refused insert (a text without values: savepoint, statement) and its undoing; run
        QVERIFY2(idas.size() == 5, qPrintable(idas.join(QLatin1String(" | "))));
        idas.clear();
        {
            ExecutorSqlLayout executor(banco());
            // No run follows, so it is the executor's destructor that ends the block. The braces
            // make this happen before the count below.
            executor.descreve(soma, {ValorSqlDe(1)});
        }
        QCOMPARE(idas.size(), 2); // describe, and the end of the block
        QVERIFY(!emTransacao(banco()));
        {
            // Both endings inside a caller's transaction: a description with no run, then a
            // description whose run fails. Neither may end the outer transaction, leave it aborted
            // or leave it read-only; the insert further down would fail in each case.
            Transacao t(banco());
            {
                ExecutorSqlLayout executor(banco());
                executor.descreve(soma, {ValorSqlDe(1)});
            }
            {
                ExecutorSqlLayout executor(banco());
                executor.descreve(soma, {ValorSqlDe(1)});
                QVERIFY_THROWS_EXCEPTION(Erro, executor.executa(QStringLiteral("select 1 / 0"), {}));
            }
            Consulta(banco(), QStringLiteral("insert into varno.clausula_in (chave, numero) values (1003, 2)")).executa();
            t.commit();
        }
        Consulta::aoExecutar = nullptr;
        // One row, the one with numero 2. The insert with numero 1 was refused and left nothing
        // behind.
        QCOMPARE(linhas(QStringLiteral("varno.clausula_in where chave = 1003")), 1);
    }

    // A layout's lines for a data query, by the station's variant, as the printer gets them.
    void composicao_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QList<Campo>>("campos");
        QTest::addColumn<QByteArray>("esperado");
        // The station passes ID_ORDEM_PRODUCAO, and a query that does not declare it is an error
        // (see falhas_data), so each query here has to mention it. With the value 5 the condition
        // holds and drops no row.
        const QString filtro = QStringLiteral(" where :ID_ORDEM_PRODUCAO > 0");
        QTest::newRow("sem campos, uma linha vazia por linha de dados")
            << "select x from (values (1), (2)) v(x)" + filtro << QList<Campo>{} << QByteArray("\r\n\r\n");
        // The widths give "A  ", "B" and "C   ", joined as "A  BC   ". Only the end of the whole
        // line is trimmed, so the blanks after A survive.
        QTest::newRow("fixo: brancos de dentro ficam, os do fim saem")
            << "select 1 as \"N\"" + filtro
            << QList<Campo>{constante(1, "A", 3, true), constante(1, "B", 1, true), constante(1, "C", 4, true)}
            << QByteArray("A  BC\r\n");
        QTest::newRow("fixo corta o valor maior que a largura")
            << "select 'ABCDEFG' as \"T\"" + filtro
            << QList<Campo>{valor(1, "T", {}, 3, true), constante(1, "|", 1, true)} << QByteArray("ABC|\r\n");
        // Null and the empty string both fill their width: one blank left over from A, three for V
        // and two for W put six blanks before B.
        QTest::newRow("campo fixo vazio continua em branco")
            << "select null::text as \"V\", ''::text as \"W\"" + filtro
            << QList<Campo>{constante(1, "A", 2, true), valor(1, "V", {}, 3, true), valor(1, "W", {}, 2, true),
                            constante(1, "B", 1, true)}
            << QByteArray("A      B\r\n");
        // G and D come out as "." and ",", so 1234.5 becomes 1.234,50. The first format has no FM,
        // and the blank that to_char reserves for the sign does not reach the line.
        QTest::newRow("milhar e decimais pelos marcadores G e D")
            << "select 1234.5 as \"P\", 1234567 as \"I\", 2.5::float8 as \"F\"" + filtro
            << QList<Campo>{valor(1, "P", "9G999D99"), constante(1, "|"), valor(1, "I", "FM9G999G999"),
                            constante(1, "|"), valor(1, "F", "FM0D00")}
            << QByteArray("1.234,50|1.234.567|2,50\r\n");
        // A comma and a point written in the format are kept as they are, giving 1,234.50 where G
        // and D would give 1.234,50.
        QTest::newRow("marcadores literais como escritos")
            << "select 1234.5 as \"P\"" + filtro << QList<Campo>{valor(1, "P", "FM9,999.00")} << QByteArray("1,234.50\r\n");
        // The format yields 42 with blanks before it. They are trimmed first and the value is then
        // padded on the right to 7, which gives "42" and five blanks.
        QTest::newRow("número fixo aparado e preenchido")
            << "select 42 as \"P\"" + filtro
            << QList<Campo>{valor(1, "P", "99990", 7, true), constante(1, "|", 1, true)} << QByteArray("42     |\r\n");
        // The time in H is already text made by the query, so it passes without a format, next to
        // two values that the layout formats.
        QTest::newRow("datas")
            << "select timestamp '2026-03-04 05:06:07' as \"D\", date '2026-12-31' as \"E\", "
               "to_char(timestamp '2026-03-04 05:06', 'HH24:MI') as \"H\"" + filtro
            << QList<Campo>{valor(1, "D", "DD/MM/YYYY HH24:MI"), constante(1, " "), valor(1, "E", "DD/MM/YY"),
                            constante(1, " "), valor(1, "H")}
            << QByteArray("04/03/2026 05:06 31/12/26 05:06\r\n");
        // The boolean and the array are skipped without an error and without a blank in their
        // place, so the brackets close around abc.
        QTest::newRow("coluna de outro tipo não entra nem desloca")
            << "select true as \"B\", 'abc' as \"T\", '{1}'::int[] as \"A\"" + filtro
            << QList<Campo>{constante(1, "["), valor(1, "B"), valor(1, "T"), valor(1, "A"), constante(1, "]")}
            << QByteArray("[abc]\r\n");
        // Record 2 is given ordem 1, the same as record 1. Lines follow the ordem and not the
        // record, so a and b share one. The jump from 1 to 3 leaves no empty line.
        QTest::newRow("dois registros de mesma ordem, uma linha")
            << "select 1 as \"N\"" + filtro
            << QList<Campo>{constante(1, "a"), {2, false, "C", "b", {}, {}, 1}, constante(3, "c")}
            << QByteArray("ab\r\nc\r\n");
        // The full set of records is repeated for each row of data, including L2, which uses no
        // column.
        QTest::newRow("cada linha de dados com as suas linhas")
            << "select x as \"N\" from (values (1), (2)) v(x)" + filtro
            << QList<Campo>{constante(1, "L1:"), valor(1, "N", "FM999"), constante(2, "L2")}
            << QByteArray("L1:1\r\nL2\r\nL1:2\r\nL2\r\n");
        // The ^CI27 of the first line governs the lines after it as well: ç is E7, ã is E3 and €
        // is 80.
        QTest::newRow("acentos no código da impressora: ^CI27, Windows-1252")
            << "select 'Picanha maturação' as \"P\", 'ÇÃÉ€' as \"Q\"" + filtro
            << QList<Campo>{constante(1, "^CI27"), valor(2, "P"), constante(3, "coração "), valor(3, "Q")}
            << QByteArray("^CI27\r\nPicanha matura\xe7\xe3o\r\ncora\xe7\xe3o \xc7\xc3\xc9\x80\r\n");
        // The same word as above under code page 850, where ç is 87 and ã is C6.
        QTest::newRow("sem ^CI: a página 850 do ^CI0")
            << "select 'Picanha maturação' as \"P\"" + filtro
            << QList<Campo>{valor(1, "P"), constante(2, "coração")}
            << QByteArray("Picanha matura\x87\xc6o\r\ncora\x87\xc6o\r\n");
        // The page changes in the middle of a line. The same column gives 87 C6 for "çã" before
        // ^CI28 and C3 A7 C3 A3 after it, so the text must be encoded piece by piece in order.
        QTest::newRow("^CI13: página 850; ^CI28 depois: UTF-8")
            << "select 'ção' as \"P\"" + filtro
            << QList<Campo>{constante(1, "^XA^CI13^FD"), valor(1, "P"), constante(1, "^FS^CI28^FD"), valor(1, "P"),
                            constante(1, "^FS^XZ")}
            << QByteArray("^XA^CI13^FD\x87\xc6o^FS^CI28^FD\xc3\xa7\xc3\xa3o^FS^XZ\r\n");
        // Inside a field the two bytes are written as _1E and _10, with an ^FH added before the
        // ^FD. After ^BY there is no field data and so no hexadecimal form; there the bytes are
        // dropped.
        QTest::newRow("prefixos 0x1E e 0x10 num valor")
            << "select E'A\\x1EXA\\x10JA' as \"P\"" + filtro
            << QList<Campo>{constante(1, "^FO10,10^FD"), valor(1, "P"), constante(1, "^FS"), constante(2, "^BY"),
                            valor(2, "P")}
            << QByteArray("^FO10,10^FH^FDA_1EXA_10JA^FS\r\n^BYAXAJA\r\n");
        // After ^CC+ the plus sign starts commands and ^ is ordinary text. In the value + becomes
        // _2B and ^ stays, and the added indicator is written +FH, with the new prefix.
        QTest::newRow("^CC troca o prefixo de formato")
            << "select 'a+b^c' as \"P\"" + filtro
            << QList<Campo>{constante(1, "^XA^CC+"), constante(2, "+FO1,1+FD"), valor(2, "P"), constante(2, "+FS"),
                            constante(3, "+BY"), valor(3, "P")}
            << QByteArray("^XA^CC+\r\n+FO1,1+FH+FDa_2Bb^c+FS\r\n+BYab^c\r\n");
        // The same for the control prefix: # is now written as _23 and ~ passes unchanged, while
        // ^FH keeps the format prefix, which did not change.
        QTest::newRow("~CT troca o prefixo de controle")
            << "select 'a#b~c' as \"P\"" + filtro
            << QList<Campo>{constante(1, "^XA~CT#"), constante(2, "^FO1,1^FD"), valor(2, "P"), constante(2, "^FS")}
            << QByteArray("^XA~CT#\r\n^FO1,1^FH^FDa_23b~c^FS\r\n");
        // Tab and carriage return become _09 and _0D inside the field and are dropped outside it.
        QTest::newRow("caracteres de controle num valor")
            << "select E'a\\tb\\rc' as \"P\"" + filtro
            << QList<Campo>{constante(1, "^FO1,1^FD"), valor(1, "P"), constante(1, "^FS"), constante(2, "^BY"),
                            valor(2, "P")}
            << QByteArray("^FO1,1^FH^FDa_09b_0Dc^FS\r\n^BYabc\r\n");
        // With ^FH in force the underscore introduces a code, so the value's own "_" has to become
        // _5F. Outside the field ^ and ~ are dropped and the underscore stays, as it means nothing
        // there.
        QTest::newRow("valor hostil impresso como texto")
            << "select '^XZ^XA~JR_x' as \"P\"" + filtro
            << QList<Campo>{constante(1, "^FO10,10^FD"), valor(1, "P"), constante(1, "^FS"), constante(2, "^BY"),
                            valor(2, "P")}
            << QByteArray("^FO10,10^FH^FD_5EXZ_5EXA_7EJR_5Fx^FS\r\n^BYXZXAJR_x\r\n");
        // The layout's own ^FH chose the backslash, so no second ^FH is added and the value uses
        // it: ^ becomes \5E and the backslash \5C. The \7E that the layout wrote is left as
        // written.
        QTest::newRow("campo hexadecimal do layout mantém o indicador")
            << "select 'a^b\\c' as \"P\"" + filtro
            << QList<Campo>{constante(1, "^FH\\^FD\\7E"), valor(1, "P"), constante(1, "^FS")}
            << QByteArray("^FH\\^FD\\7Ea\\5Eb\\5Cc^FS\r\n");
    }

    // Goes the whole way: the layout is stored in the database, printed through the station's
    // entry point and read back from the port's file. On success v_erro stays unset.
    void composicao()
    {
        QFETCH(QString, sql);
        QFETCH(QList<Campo>, campos);
        QFETCH(QByteArray, esperado);
        SinalizacaoEtiqueta sinais;
        ImprimeEtiquetaLinha(etiquetaLinha(criaLayout(sql, campos)), sinais);
        QCOMPARE(le(m_saida), esperado);
        QVERIFY(!sinais.v_erro);
    }

    // Failures raise an error and nothing reaches the printer.
    void falhas_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QList<Campo>>("campos");
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("mensagem");
        const QString filtro = QStringLiteral(" where :ID_ORDEM_PRODUCAO > 0");
        // Differs from the column only in case, which is enough for the field not to be found.
        QTest::newRow("coluna inexistente") << "select 1 as \"N\"" + filtro << QList<Campo>{valor(1, "n")}
                                            << "ETIQUETA" << "Campo 'n' não encontrado no SQL do layout.";
        // The order number 5 is not below 0, so the query returns no row. The message lists the
        // parameters with their values; falhas puts the layout's id in place of %1.
        QTest::newRow("sem linhas") << "select 1 as \"N\" where :ID_ORDEM_PRODUCAO < 0" << QList<Campo>{valor(1, "N")}
                                    << "ETIQUETA"
                                    << "Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: "
                                       "ID_ORDEM_PRODUCAO = 5\nTotal parametros: 1";
        // The station supplies a parameter that the query does not use. The next row is the
        // opposite case, a parameter that the station has no value for.
        QTest::newRow("parâmetro não declarado") << "select 1 as \"N\"" << QList<Campo>{valor(1, "N")} << "ETIQUETA"
                                                 << "Parâmetro 'ID_ORDEM_PRODUCAO' não encontrado";
        QTest::newRow("parâmetro sem valor") << "select 1 as \"N\"" + filtro + " and :OUTRO = 1"
                                             << QList<Campo>{valor(1, "N")} << "ETIQUETA"
                                             << "Parâmetro 'OUTRO' não encontrado";
        QTest::newRow("não é select") << "delete from varno_ven.layout_exp" + filtro << QList<Campo>{} << "ETIQUETA"
                                      << "O SQL do layout deve ser um único comando SELECT.";
        QTest::newRow("porta desconhecida") << "select 1 as \"N\"" + filtro << QList<Campo>{valor(1, "N")}
                                            << "NAO_EXISTE"
                                            << "Problemas ao abrir conexão com a porta NAO_EXISTE da impressora !\n"
                                               "A porta NAO_EXISTE da impressora não está configurada.";
        // Port names are compared with their case, so this one is looked up as an ordinary port
        // and has no configuration.
        QTest::newRow("tsprn em minúsculas não é a impressora do sistema")
            << "select 1 as \"N\"" + filtro << QList<Campo>{valor(1, "N")} << "tsprn"
            << "Problemas ao abrir conexão com a porta tsprn da impressora !\n"
               "A porta tsprn da impressora não está configurada.";
        // Unlike the two rows above, this port is configured, by falhas, but its path lies in a
        // folder that does not exist.
        QTest::newRow("dispositivo que não abre") << "select 1 as \"N\"" + filtro << QList<Campo>{valor(1, "N")}
                                                  << "COM77" << "Problemas ao abrir conexão com a porta COM77 da impressora !";
        // The é exists in code page 850, so the message names the euro sign, the first character
        // that does not.
        QTest::newRow("caractere que a página de código não tem")
            << "select 'Acém €' as \"P\"" + filtro << QList<Campo>{valor(1, "P")} << "ETIQUETA"
            << "O caractere \"€\" (U+20AC) da coluna P não existe na página de código ^CI0 do layout %1.";
        QTest::newRow("caractere que o ^CI27 não tem")
            << "select 'Ação 中' as \"P\"" + filtro << QList<Campo>{constante(1, "^CI27^FD"), valor(1, "P")} << "ETIQUETA"
            << "O caractere \"中\" (U+4E2D) da coluna P não existe na página de código ^CI27 do layout %1.";
        // The value is plain ASCII; declaring the page is already enough for the refusal.
        QTest::newRow("^CI que a estação não codifica")
            << "select 'a' as \"P\"" + filtro << QList<Campo>{constante(1, "^XA^CI31"), valor(2, "P")} << "ETIQUETA"
            << "O layout %1 declara ^CI31, página de código que a estação não codifica";
        // One byte over the limit of 3072, in a code page where x takes one byte.
        QTest::newRow("campo maior que a impressora aceita")
            << "select repeat('x', 3073) as \"P\"" + filtro
            << QList<Campo>{constante(1, "^FO1,1^FD"), valor(1, "P"), constante(1, "^FS")} << "ETIQUETA"
            << "O campo de dados com a coluna P do layout %1 tem 3073 bytes; a impressora aceita no máximo 3072 bytes "
               "por campo.";
    }

    // Each row gives only the beginning of its message, hence the startsWith. The checks after the
    // catch then look for traces in three places: the printer's file, the current directory and
    // the path of COM77.
    void falhas()
    {
        QFETCH(QString, sql);
        QFETCH(QList<Campo>, campos);
        QFETCH(QString, porta);
        QFETCH(QString, mensagem);
        DefineConfiguracao(QStringLiteral("portas/COM77"), m_pasta.filePath(QStringLiteral("nao/existe/ttyS77")));
        const int id = criaLayout(sql, campos);
        EtiquetaEstacao e = etiquetaLinha(id);
        e.porta = porta;
        SinalizacaoEtiqueta sinais;
        try {
            ImprimeEtiquetaLinha(e, sinais);
            QFAIL("the label was printed");
        } catch (const Erro &erro) {
            // Filled in here because the id exists only after criaLayout. Rows without a marker
            // are left out, as arg() warns when it finds none to replace.
            if (mensagem.contains(QLatin1String("%1")))
                mensagem = mensagem.arg(id);
            QVERIFY2(erro.mensagem().startsWith(mensagem), qPrintable(erro.mensagem()));
        }
        QVERIFY(!QFile::exists(m_saida));
        // A port name taken for a file name would leave a file here, for example one called
        // NAO_EXISTE.
        QCOMPARE(QDir::current().entryList(QDir::Files), QStringList());
        QVERIFY(!QFile::exists(m_pasta.filePath(QStringLiteral("nao/existe/ttyS77"))));
        // These failures travel as exceptions. The flag belongs to the cases of
        // layoutAusenteOuInativo, which show a message and return normally.
        QVERIFY(!sinais.v_erro);
    }

    // Missing and inactive layouts: the message (TF_Mensagem, 15 points, OK only), the flags,
    // nothing printed.
    void layoutAusenteOuInativo_data()
    {
        QTest::addColumn<bool>("destino");
        QTest::addColumn<QVariant>("layout");
        QTest::addColumn<QVariant>("ativo");
        QTest::addColumn<bool>("leituraManualUsb");
        QTest::addColumn<QString>("mensagem");
        // The layout is missing and the flag is 0 as well: the missing layout is reported first.
        QTest::newRow("destino sem layout") << true << QVariant() << QVariant(0) << false
                                            << "É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!";
        QTest::newRow("destino sem layout, leitor manual") << true << QVariant() << QVariant() << true
                                            << "É necessário configurar o Layout de Etiqueta no cadastro Destino do Abate!!!";
        // The destination's message names the layout by its id, while that of the line, in the
        // last row, uses descricaoEtiqueta.
        QTest::newRow("destino inativo") << true << QVariant(1000) << QVariant(0) << true
                                         << "O Layout (1000) encontra-se inativo! Por favor, verifique! ";
        QTest::newRow("linha sem layout") << false << QVariant() << QVariant(1) << false
                                          << "É necessário configurar o Layout de Etiqueta no Cadastro de Linha de Produção!!!";
        QTest::newRow("linha inativa") << false << QVariant(1000) << QVariant(0) << false
                                       << "O Layout (CAIXA DESOSSA DESTINO) encontra-se inativo! Por favor, verifique! ";
    }

    void layoutAusenteOuInativo()
    {
        QFETCH(bool, destino);
        QFETCH(QVariant, layout);
        QFETCH(QVariant, ativo);
        QFETCH(bool, leituraManualUsb);
        QFETCH(QString, mensagem);
        // Passed to nothing, so it has to exist before the print call for the station's message to
        // reach it.
        ApresentadorGravador gravador;
        EtiquetaEstacao e;
        e.porta = QStringLiteral("ETIQUETA");
        e.leituraManualUsb = leituraManualUsb;
        // Both pairs get the same values, so one row serves either function, and the result
        // depends on which of the two is called.
        e.layoutDestino = e.layoutLinha = layout;
        e.ativoDestino = e.etiquetaAtiva = ativo;
        e.descricaoEtiqueta = QStringLiteral("CAIXA DESOSSA DESTINO");
        SinalizacaoEtiqueta sinais;
        if (destino)
            ImprimeEtiquetaDestino(e, sinais);
        else
            ImprimeEtiquetaLinha(e, sinais);
        QCOMPARE(gravador.registros.size(), 1);
        QCOMPARE(gravador.registros[0].classe, QStringLiteral("TF_Mensagem"));
        QCOMPARE(gravador.registros[0].mensagem.texto, mensagem);
        QCOMPARE(gravador.registros[0].mensagem.tamanhoFonte, 15);
        QCOMPARE(gravador.registros[0].mensagem.botoes, QList<int>{ResultadoModal::Ok});
        // Set in all of these cases, whereas erroUSB follows leituraManualUsb: it is raised only
        // when the reading came from the manual reader.
        QVERIFY(sinais.v_erro);
        QCOMPARE(sinais.erroUSB, leituraManualUsb);
        QVERIFY(!QFile::exists(m_saida));
    }

    // The destination's layout with the station's four values, inside the confirmation's open
    // transaction, which goes on afterwards.
    void etiquetaDestino()
    {
        // The four values are lote, the two dates and dia, which come out as "L0042 14/12/26
        // 13/12/26" and the final 7. They go through a layout that is already in the database.
        EtiquetaEstacao e;
        e.porta = QStringLiteral("ETIQUETA");
        e.layoutDestino = 1000;
        e.ativoDestino = 1;
        e.lote = QStringLiteral("L0042");
        e.dataProducao = QDate(2026, 12, 14);
        e.dataAbate = QDate(2026, 12, 13);
        e.dia = QStringLiteral("7");
        SinalizacaoEtiqueta sinais;
        {
            // One insert before the label and one after it. The second needs a transaction that
            // the layout's read-only query has left open and writable, and the count of 2 shows
            // that both were committed together.
            Transacao t(banco());
            Consulta(banco(), QStringLiteral("insert into varno.clausula_in (chave, numero) values (1001, 1)")).executa();
            ImprimeEtiquetaDestino(e, sinais);
            Consulta(banco(), QStringLiteral("insert into varno.clausula_in (chave, numero) values (1001, 2)")).executa();
            t.commit();
        }
        QCOMPARE(linhas(QStringLiteral("varno.clausula_in where chave = 1001")), 2);
        // The layout declares no ^CI: the printer's ^CI0, code page 850.
        QCOMPARE(le(m_saida), QByteArray("^XA\r\n^FO20,20^FDContrafil\x82 matura\x87\xc6o^FS\r\n"
                                         "L0042 14/12/26 13/12/26 1.234,500 7\r\n^XZ\r\n"));
        QVERIFY(!sinais.v_erro);
    }

    // Lines and text without a database: trimming by piece and the field-hex of values.
    void textoEtiqueta()
    {
        // Blanks are trimmed from the line's two ends, across pieces. The first piece vanishes and
        // "  a " loses its leading blanks; the last vanishes and "b  \r" becomes "b". The blank
        // after a lies inside the line and stays.
        const LinhaEtiqueta aparada = AparaLinha({{QStringLiteral(" \t"), false, {}}, {QStringLiteral("  a "), true, {}},
                                                  {QStringLiteral("b  \r"), false, {}}, {QStringLiteral("  "), true, {}}});
        QCOMPARE(aparada.size(), 2);
        QCOMPARE(aparada[0].texto, QStringLiteral("a "));
        QCOMPARE(aparada[1].texto, QStringLiteral("b"));
    }

    // Values as data and the bytes of the declared code page, without a database.
    void codificaEtiqueta_data()
    {
        QTest::addColumn<QList<TrechoEtiqueta>>("trechos");
        QTest::addColumn<QByteArray>("esperado");
        // The ~ needs a code, so the first field gets an ^FH. From then on the layout's own "_" in
        // that field would start a code too, and it becomes _5F. The second field needs nothing
        // and its "_" stays.
        QTest::newRow("^FH posto só no campo que precisa")
            << QList<TrechoEtiqueta>{doLayout("^FO1,1^FD_x "), deValor("a~b"), doLayout("^FS^FO2,2^FD"), deValor("c_d"), doLayout("^FS")}
            << QByteArray("^FO1,1^FH^FD_5Fx a_7Eb^FS^FO2,2^FDc_d^FS");
        QTest::newRow("^FV é dado como ^FD")
            << QList<TrechoEtiqueta>{doLayout("^FV"), deValor("^XZ"), doLayout("^FS")} << QByteArray("^FH^FV_5EXZ^FS");
        // The indicator is #, so # becomes #23 and the control byte #1E, while "_" is ordinary
        // text here.
        QTest::newRow("indicador próprio do ^FH")
            << QList<TrechoEtiqueta>{doLayout("^FH#^FD"), deValor("a#b_c\x1e"), doLayout("^FS")}
            << QByteArray("^FH#^FDa#23b_c#1E^FS");
        // The page is chosen by the layout's pieces alone. The value loses its ^ and the é after
        // it is still 82, as in code page 850, not the two bytes of UTF-8.
        QTest::newRow("valor com ^CI não troca a página")
            << QList<TrechoEtiqueta>{doLayout("^XA^BY"), deValor("^CI28"), doLayout("^FDé^FS")} << QByteArray("^XA^BYCI28^FD\x82^FS");
        // The character takes two QChars, a surrogate pair, which must be encoded together into
        // four bytes.
        QTest::newRow("UTF-8 fora do plano básico")
            << QList<TrechoEtiqueta>{doLayout("^CI28^FD"), deValor(QString::fromUcs4(U"\U0001F404")), doLayout("^FS")}
            << QByteArray("^CI28^FD\xf0\x9f\x90\x84^FS");
        // The é takes two bytes in UTF-8, so 1536 of them make exactly 3072, the largest field
        // accepted. The limit counts bytes, not characters.
        QTest::newRow("3072 bytes num campo")
            << QList<TrechoEtiqueta>{doLayout("^CI28^FD"), deValor(QString(1536, u'é')), doLayout("^FS")}
            << QByteArray("^CI28^FD") + QString(1536, u'é').toUtf8() + QByteArray("^FS");
        // There is no ^FS here: a field may also end with the text.
        QTest::newRow("Windows-1252")
            << QList<TrechoEtiqueta>{doLayout("^CI27^FD"), deValor("ç€Š")} << QByteArray("^CI27^FD\xe7\x80\x8a");
    }

    // No database is involved; the "T" is just the name by which error messages call the layout.
    void codificaEtiqueta()
    {
        QFETCH(QList<TrechoEtiqueta>, trechos);
        QFETCH(QByteArray, esperado);
        QCOMPARE(CodificaEtiqueta(trechos, QStringLiteral("T")), esperado);
    }

    // What a value cannot hold: the layout and the column named.
    void recusaValor_data()
    {
        QTest::addColumn<QList<TrechoEtiqueta>>("trechos");
        QTest::addColumn<QString>("mensagem");
        // 1536 times two bytes plus one for the x is 3073, one more than the field accepted in
        // codificaEtiqueta_data.
        QTest::newRow("3073 bytes em UTF-8")
            << QList<TrechoEtiqueta>{doLayout("^CI28^FD"), deValor(QString(1536, u'é') + u'x'), doLayout("^FS")}
            << "O campo de dados com a coluna NOME do layout T tem 3073 bytes; a impressora aceita no máximo 3072 "
               "bytes por campo. A etiqueta não foi impressa.";
        // No value takes part, so the message names the layout but no column.
        QTest::newRow("campo longo do próprio layout")
            << QList<TrechoEtiqueta>{doLayout("^FD" + QString(3073, u'x') + "^FS")}
            << "O campo de dados do layout T tem 3073 bytes; a impressora aceita no máximo 3072 "
               "bytes por campo. A etiqueta não foi impressa.";
        // Half of a surrogate pair is no character and has no UTF-8 form. The row leaves out the
        // start of the message, which would quote it.
        QTest::newRow("surrogate solto em UTF-8")
            << QList<TrechoEtiqueta>{doLayout("^CI28^FD"), deValor(QString(QChar(0xD800)))}
            << "(U+D800) da coluna NOME não existe na página de código ^CI28 do layout T. "
               "A etiqueta não foi impressa.";
        // Text of the layout itself is refused in the same way, with "do texto do layout" in place
        // of the column.
        QTest::newRow("texto do layout fora da página")
            << QList<TrechoEtiqueta>{doLayout("^FD€")}
            << "O caractere \"€\" (U+20AC) do texto do layout não existe na página de código ^CI0 do layout T. "
               "A etiqueta não foi impressa.";
    }

    // Compares the end of the message, where falhas compares the beginning, so that the full
    // closing sentence is checked and the surrogate row can omit its opening.
    void recusaValor()
    {
        QFETCH(QList<TrechoEtiqueta>, trechos);
        QFETCH(QString, mensagem);
        try {
            CodificaEtiqueta(trechos, QStringLiteral("T"));
            QFAIL("the label was encoded");
        } catch (const Erro &e) {
            QVERIFY2(e.mensagem().endsWith(mensagem), qPrintable(e.mensagem()));
        }
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated .moc has to be included after
// it, or the program would not link.
QTEST_MAIN(TstLayoutEtiqueta)
#include "tst_layoutetiqueta.moc"
