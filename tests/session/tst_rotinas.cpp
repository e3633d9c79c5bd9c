// The shared helper routines against a real plant database.
#include "bancoteste.h"

#include "session/datamodule.h"
#include "session/erros.h"
#include "session/rotinas.h"
#include "session/transacao.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTest>

// Calls the shared helper functions and compares their results with what the database session, a
// widget tree or a plain string shows afterwards. One module adopts an operator connection in
// initTestCase and serves the whole run, so the current company, the IN-list rows and the session
// parameters outlive a single test; the tests that set a company or add list rows undo it
// themselves. valorSessao reads through that same connection, because the list and parameter rows
// can be seen only by the session that wrote them.
class TstRotinas : public QObject {
    Q_OBJECT
    BancoTeste *banco = nullptr;
    TDataModule_Library *modulo = nullptr;

    // Returns the first column of the first row. A failed statement and an empty result both give
    // an invalid QVariant, which reads as null, as 0 through toInt and as an empty string.
    QVariant valorSessao(const QString &sql)
    {
        QSqlQuery q(modulo->Database1);
        // High precision makes the driver hand numerics over as text, so they are not rounded
        // through a double.
        q.setNumericalPrecisionPolicy(QSql::HighPrecision);
        if (!q.exec(sql) || !q.next())
            return {};
        return q.value(0);
    }

private slots:
    void initTestCase()
    {
        banco = new BancoTeste;
        modulo = new TDataModule_Library;
        // The module is given an open connection here and does not run its own conecta.
        modulo->adotaConexao(banco->conectaOperador());
    }
    void cleanupTestCase()
    {
        // The module holds a connection to the test database, so it goes first.
        delete modulo;
        delete banco;
    }

    void sessao()
    {
        QCOMPARE(UsuarioBanco(), BancoTeste::operador());
        QCOMPARE(EmpresaAtual(), 1);
        modulo->SetEmpresa(2);
        QCOMPARE(EmpresaAtual(), 2);
        modulo->SetEmpresa(1);
        // The server's wall-clock (more in tst_datahora).
        const QDateTime servidor = DataHoraServidor();
        const QDateTime esperado = QDateTime::fromString(
            valorSessao("select to_char(localtimestamp(0), 'YYYY-MM-DD\"T\"HH24:MI:SS')").toString(), Qt::ISODate);
        // Rebuilding the value from its date and time drops any time zone it carries, so two plain
        // wall-clock readings are compared. The margin covers the time between the two queries.
        QVERIFY(qAbs(QDateTime(servidor.date(), servidor.time()).secsTo(esperado)) < 5);
        QCOMPARE(servidor.time().msec(), 0);
    }

    void nomeEmpresa_data()
    {
        QTest::addColumn<double>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::newRow("company") << 1.0 << QStringLiteral("FRIGORÍFICO TESTE S.A.");
        // Zero and negative codes stand for all companies; an unknown positive code gives an empty
        // name and no error.
        QTest::newRow("zero") << 0.0 << QStringLiteral("<Todas>");
        QTest::newRow("negative") << -3.0 << QStringLiteral("<Todas>");
        QTest::newRow("unknown") << 99.0 << QString();
    }
    void nomeEmpresa()
    {
        QFETCH(double, codigo);
        QFETCH(QString, nome);
        QCOMPARE(NomeEmpresa(codigo), nome);
    }

    void logotipo()
    {
        QCOMPARE(LogotipoEmpresa().size(), QSize(2, 2));
        modulo->SetEmpresa(2);
        // Company 2 has no logo, which gives a null image and not an exception.
        QVERIFY(LogotipoEmpresa().isNull());
        modulo->SetEmpresa(1);
        // Without a connection nothing is raised.
        const QSqlDatabase conexao = modulo->Database1;
        modulo->desanexaConexao();
        QVERIFY(LogotipoEmpresa().isNull());
        modulo->adotaConexao(conexao);
    }

    void buscaCampo()
    {
        QCOMPARE(BuscaCampo("varno_pcp.linha_producao", "descricao", "id_linha_producao", 1).toString(),
                 QStringLiteral("DESOSSA TESTE"));
        // A key without a row gives null, while the unknown column in the last check raises an
        // error.
        QVERIFY(BuscaCampo("varno_pcp.linha_producao", "descricao", "id_linha_producao", 2).isNull());
        // A key expression, and an extra filter.
        QCOMPARE(BuscaCampo("varno_pcp.linha_producao", "id_linha_producao", "upper(descricao)",
                            QStringLiteral("DESOSSA TESTE"), "codigo_empresa = 1")
                     .toInt(),
                 1);
        // The description does exist, as the check above shows; the filter on company 2 shuts the
        // row out.
        QVERIFY(BuscaCampo("varno_pcp.linha_producao", "id_linha_producao", "descricao",
                           QStringLiteral("DESOSSA TESTE"), "codigo_empresa = 2")
                    .isNull());
        // The value is bound: a quote in it is searched for, not executed.
        QVERIFY(BuscaCampo("varno_pcp.linha_producao", "descricao", "descricao",
                           QStringLiteral("x' or '1'='1"))
                    .isNull());
        // A date travels as dd/mm/yyyy and the server converts it.
        QCOMPARE(BuscaCampo("varno_ven.layout_exp", "count(*)", "coalesce(data_utilizacao, date '2026-03-01')",
                            QDate(2026, 3, 1))
                     .toInt(),
                 1);
        QVERIFY_THROWS_EXCEPTION(ErroBanco, BuscaCampo("varno_pcp.linha_producao", "nao_existe", "id_linha_producao", 1));
    }

    void sqlBuscaCampo()
    {
        QCOMPARE(SqlBuscaCampo("t", "c", "k", {}), QStringLiteral("select c from t where k = :1"));
        // The parentheses keep a filter containing "or" subject to the key condition, since "and"
        // binds tighter in SQL.
        QCOMPARE(SqlBuscaCampo("t", "c", "k", "x = 1"), QStringLiteral("select c from t where k = :1\nand (x = 1)"));
    }

    void buscaConfig()
    {
        QCOMPARE(BuscaConfig("utiliza_rendimento").toString(), QStringLiteral("S"));
        QVERIFY(BuscaConfig("gerar_estoque_abate").isNull());
        QVERIFY_THROWS_EXCEPTION(ErroBanco, BuscaConfig("nao_existe"));
        // With no configuration row at all the setting reads as null. The row is put back for the
        // tests that follow.
        banco->executa("delete from varno.config_varno");
        QVERIFY(BuscaConfig("utiliza_rendimento").isNull());
        banco->executa("insert into varno.config_varno (id_config, utiliza_rendimento, imprimir_etq_quarteio) "
                       "values (1, 'S', 0)");
    }

    void proximoSequencial()
    {
        // Only the step between two calls is checked, because the starting number depends on
        // earlier use. The blanks around the second name must be trimmed for it to reach the same
        // sequence.
        const double primeiro = ProximoSequencial("varno_pcp.seq_teste");
        QCOMPARE(ProximoSequencial("  varno_pcp.seq_teste "), primeiro + 1);
        try {
            ProximoSequencial("  varno_pcp.nao_existe  ");
            QFAIL("no error raised");
        } catch (const Erro &e) {
            // The message names the sequence as trimmed, not as passed.
            QCOMPARE(e.mensagem(), QStringLiteral("Sequence varno_pcp.nao_existe não existe!"));
        }
    }

    // A failed statement inside a transaction is undone alone: the transaction goes on.
    void falhaDentroDaTransacao()
    {
        {
            Transacao transacao(modulo->Database1);
            QVERIFY(transacao.iniciou());
            InsereClausulaIn(50, 1);
            // PostgreSQL refuses further statements in a transaction after one has failed, unless
            // it is rolled back to a savepoint. The insert that follows checks that the
            // transaction is still usable, and the count of 2 below comes from the values 1 and 2.
            QVERIFY_THROWS_EXCEPTION(Erro, ProximoSequencial("varno_pcp.nao_existe"));
            InsereClausulaIn(50, 2);
            transacao.commit();
        }
        QCOMPARE(valorSessao("select count(*) from varno.clausula_in where chave = 50").toInt(), 2);
        {
            Transacao externa(modulo->Database1);
            // The inner object finds a transaction already open, so iniciou is false and its
            // commit ends nothing. The outer rollback then brings back the two rows that
            // LimpaClausulaIn deleted.
            Transacao interna(modulo->Database1);
            QVERIFY(!interna.iniciou());
            LimpaClausulaIn(50);
            interna.commit(); // the outer owner decides
            externa.rollback();
        }
        QCOMPARE(valorSessao("select count(*) from varno.clausula_in where chave = 50").toInt(), 2);
        LimpaClausulaIn(50);
    }

    void clausulaIn_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("gravado");
        // The type of the value picks the column: numbers go to numero, text to caracter, and
        // dates with or without a time to data.
        QTest::newRow("int") << QVariant(42) << "numero" << "42";
        // fromValue keeps the type short; a plain QVariant(7) would hold an int and repeat the row
        // above.
        QTest::newRow("short") << QVariant::fromValue<short>(7) << "numero" << "7";
        QTest::newRow("double") << QVariant(12.345) << "numero" << "12.345";
        QTest::newRow("text") << QVariant(QStringLiteral("O'Brien")) << "caracter" << "O'Brien";
        // A date without a time is stored as midnight.
        QTest::newRow("date") << QVariant(QDate(2026, 2, 3)) << "data" << "2026-02-03 00:00:00";
        QTest::newRow("datetime") << QVariant(QDateTime(QDate(2026, 12, 1), QTime(13, 5, 9))) << "data"
                                  << "2026-12-01 13:05:09";
    }
    void clausulaIn()
    {
        QFETCH(QVariant, valor);
        QFETCH(QString, coluna);
        QFETCH(QString, gravado);
        LimpaClausulaIn(7);
        InsereClausulaIn(7, valor);
        // The row under key 8 is a bystander: clearing key 7 must leave it alone.
        InsereClausulaIn(8, 1);
        // The cast to text lets one comparison serve all three column types.
        QCOMPARE(valorSessao(QStringLiteral("select %1::text from varno.clausula_in where chave = 7").arg(coluna)).toString(),
                 gravado);
        LimpaClausulaIn(7);
        QCOMPARE(valorSessao("select count(*) from varno.clausula_in where chave = 7").toInt(), 0);
        QCOMPARE(valorSessao("select count(*) from varno.clausula_in where chave = 8").toInt(), 1);
        LimpaClausulaIn(8);
    }

    void clausulaInTipoInvalido_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::newRow("bool") << QVariant(true);
        // The type decides, not the size of the value: 5 would fit an int, yet a 64-bit integer is
        // refused.
        QTest::newRow("int64") << QVariant(qint64(5));
        QTest::newRow("null") << QVariant();
        QTest::newRow("list") << QVariant(QStringList{"a"});
    }
    void clausulaInTipoInvalido()
    {
        QFETCH(QVariant, valor);
        try {
            InsereClausulaIn(9, valor);
            QFAIL("no error raised");
        } catch (const Erro &e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Tipo de dado inválido!"));
        }
        // The refusal must not leave a row behind under the key.
        QCOMPARE(valorSessao("select count(*) from varno.clausula_in where chave = 9").toInt(), 0);
    }

    // Two stations never see each other's lists or session parameters.
    void tabelasPrivadasDaSessao()
    {
        InsereClausulaIn(11, 1);
        QSqlDatabase outra = banco->conectaOperador(QStringLiteral("outra"));
        BancoTeste::gravaParametrosSessao(outra, {{"LANGUAGE", "2"}});
        QSqlQuery q(outra);
        QVERIFY(q.exec("select count(*) from varno.clausula_in where chave = 11") && q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        QVERIFY(!q.exec("select count(*) from varno.clausula_in_dados")); // no grant on the base table
        // The LANGUAGE parameter belongs to the other session, so this one reads nothing.
        QCOMPARE(LeParametrosSessao(), QString());
        QVERIFY(q.exec("select count(*) from varno.varno_session") && q.next());
        // The other session still has its row, so the read above did not consume it.
        QCOMPARE(q.value(0).toInt(), 1);
        // Qt expects no query or handle to be using a connection when it is removed, so both are
        // replaced by empty ones before fecha.
        q = QSqlQuery();
        outra = QSqlDatabase();
        BancoTeste::fecha(QStringLiteral("outra"));
        LimpaClausulaIn(11);
    }

    void leParametrosSessao()
    {
        BancoTeste::gravaParametrosSessao(modulo->Database1, {{"DEFAULT COMPANY", "1"}, {"LANGUAGE", "3"}});
        QSqlQuery q(modulo->Database1);
        QVERIFY(q.exec("insert into varno.varno_session (name, c_value, n_value) values "
                       "('*BDE*SERVER NAME', 'plant', 0), ('OTHER', 'kept', 1)"));
        // The *BDE* prefix marks a parameter and is cut from its name. SERVER NAME was inserted
        // last but comes first, so insertion order does not decide; OTHER has no prefix and is
        // passed over.
        QCOMPARE(LeParametrosSessao(), QStringLiteral("SERVER NAME=plant\nDEFAULT COMPANY=1\nLANGUAGE=3"));
        // Reading consumes the parameter rows: a second read finds none, and only OTHER is left to
        // be counted below.
        QCOMPARE(LeParametrosSessao(), QString());
        QCOMPARE(valorSessao("select count(*) from varno.varno_session").toInt(), 1);
        QVERIFY(q.exec("delete from varno.varno_session"));
    }

    void marcaUsoLayout()
    {
        MarcaUsoLayout(QStringLiteral("data_base"), 7);
        QVERIFY(!valorSessao("select data_utilizacao from varno_ven.layout_exp where id_layout_exp = 7").isNull());
        // On another connection, by its name (as the label worker does).
        banco->conectaOperador(QStringLiteral("trabalhador"));
        // The date is cleared so that the next check sees the mark made through the other
        // connection, not the one left by the first call.
        banco->executa("update varno_ven.layout_exp set data_utilizacao = null");
        MarcaUsoLayout(QStringLiteral("trabalhador"), 7);
        QVERIFY(!valorSessao("select data_utilizacao from varno_ven.layout_exp where id_layout_exp = 7").isNull());
        BancoTeste::fecha(QStringLiteral("trabalhador"));
        QVERIFY_THROWS_EXCEPTION(Erro, MarcaUsoLayout(QStringLiteral("nao_existe"), 7));
    }

    void nomeEstacao_data()
    {
        QTest::addColumn<QString>("cliente");
        QTest::addColumn<bool>("usaComputador");
        QTest::addColumn<QString>("esperado");
        // The rows marked true hold client names that are passed over in favour of the computer's
        // own name; their third column is not used.
        QTest::newRow("console") << "Console" << true << "";
        QTest::newRow("font name") << "MS Sans Serif" << true << "";
        QTest::newRow("empty") << "" << true << "";
        QTest::newRow("blanks") << "   " << true << "";
        QTest::newRow("three chars") << "abc" << true << "";
        QTest::newRow("question mark") << "caixa?01" << true << "";
        QTest::newRow("char 255") << QString("balan") + QChar(0xFF) << true << "";
        // Only the exact spelling Console is passed over; in lower case it is a name like others
        // and is upper-cased.
        QTest::newRow("lower console") << "console" << false << "CONSOLE";
        QTest::newRow("client") << "balanca-03" << false << "BALANCA-03";
        // Outer blanks are kept in an accepted name, though a name made of blanks alone is passed
        // over.
        QTest::newRow("untrimmed") << "  sala1  " << false << "  SALA1  ";
    }
    void nomeEstacao()
    {
        QFETCH(QString, cliente);
        QFETCH(bool, usaComputador);
        QFETCH(QString, esperado);
        qputenv("ClientName", cliente.toUtf8());
        const QString nome = NomeEstacao();
        // The variable belongs to the whole process, so it is unset before any check can leave the
        // function.
        qunsetenv("ClientName");
        if (usaComputador) {
            // The host name is cut at its first dot, then to 15 characters:
            // estacao-de-pesagem-01.local would give ESTACAO-DE-PESA.
            QCOMPARE(nome, QSysInfo::machineHostName().section(u'.', 0, 0).left(15).toUpper());
            QVERIFY(nome.size() <= 15);
        } else {
            QCOMPARE(nome, esperado);
        }
    }

    void substituiTexto_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("procurado");
        QTest::addColumn<QString>("substituto");
        QTest::addColumn<QString>("esperado");
        // Inserted text is not searched again: three letters each become two, giving six, and the
        // work ends.
        QTest::newRow("one pass") << "aaa" << "a" << "aa" << "aaaaaa";
        QTest::newRow("case sensitive") << "Aa" << "a" << "b" << "Ab";
        // An empty search text must change nothing; QString::replace alone would insert the x
        // around every letter.
        QTest::newRow("empty search") << "abc" << "" << "x" << "abc";
        QTest::newRow("to nothing") << "a-b-c" << "-" << "" << "abc";
        QTest::newRow("list marker") << "where id in (:LISTA)" << ":LISTA" << "1, 2" << "where id in (1, 2)";
    }
    void substituiTexto()
    {
        QFETCH(QString, texto);
        QFETCH(QString, procurado);
        QFETCH(QString, substituto);
        QFETCH(QString, esperado);
        QCOMPARE(SubstituiTexto(texto, procurado, substituto), esperado);
    }

    void substituiEmLista()
    {
        QStringList linhas{"select 1", "where x in (#L)", "and y in (#L)"};
        SubstituiEmLista(linhas, "#L", "3");
        // The extra parentheses keep the macro from reading the commas inside the braces as
        // further arguments.
        QCOMPARE(linhas, (QStringList{"select 1", "where x in (3)", "and y in (3)"}));
    }

    void hexParaTexto_data()
    {
        QTest::addColumn<QString>("hex");
        QTest::addColumn<QString>("texto");
        // Four hex digits make one UTF-16 unit, low byte first: 4100 is 0x0041, the letter A.
        QTest::newRow("two letters") << "41004200" << "AB";
        // The third byte has no partner to form a unit with and is dropped.
        QTest::newRow("odd byte") << "410042" << "A";
        QTest::newRow("lower case") << "e900" << "é";
        QTest::newRow("odd digit") << "4100420" << "A";
        // Decoding ends at the invalid pair, so the valid 4200 after it is not read.
        QTest::newRow("invalid pair") << "4100ZZ4200" << "A";
        QTest::newRow("empty") << "" << "";
    }
    void hexParaTexto()
    {
        QFETCH(QString, hex);
        QFETCH(QString, texto);
        QCOMPARE(HexParaTexto(hex), texto);
    }

    void habilitaControles()
    {
        // A local class cannot have Q_OBJECT, so its meta-object still says QLineEdit; the helper
        // must tell it apart by some other means than className.
        class NumEdit : public QLineEdit {};
        QWidget janela;
        auto *edit = new QLineEdit(&janela);
        // NumEdit declares no constructor that takes a parent, so the parent is set afterwards.
        auto *numero = new NumEdit;
        numero->setParent(&janela);
        auto *botao = new QPushButton(&janela);
        auto *rotulo = new QLabel(&janela);
        auto *painel = new QWidget(&janela);
        auto *editInterno = new QLineEdit(painel);
        auto *grupo = new QGroupBox(&janela);
        auto *opcao = new QRadioButton(grupo);

        HabilitaControles(&janela, false);
        QVERIFY(edit->isReadOnly());
        // A plain line edit is locked by making it read-only and stays enabled, whereas NumEdit
        // below is disabled and not made read-only.
        QVERIFY(edit->isEnabled());
        QVERIFY(!numero->isEnabled());
        QVERIFY(!numero->isReadOnly());
        QVERIFY(!botao->isEnabled());
        QVERIFY(rotulo->isEnabled());
        // A plain container stays enabled while the walk goes into it; disabling it would disable
        // the edit inside as well.
        QVERIFY(painel->isEnabled());
        QVERIFY(editInterno->isReadOnly());
        QVERIFY(!grupo->isEnabled());
        // Qt disables the children of a disabled group box, so the option follows its group.
        QVERIFY(!opcao->isEnabled());

        HabilitaControles(&janela, true);
        QVERIFY(!edit->isReadOnly());
        QVERIFY(numero->isEnabled());
        QVERIFY(botao->isEnabled());
        QVERIFY(!editInterno->isReadOnly());
        QVERIFY(grupo->isEnabled());
        QVERIFY(opcao->isEnabled());
    }
};

QTEST_MAIN(TstRotinas)
#include "tst_rotinas.moc"
