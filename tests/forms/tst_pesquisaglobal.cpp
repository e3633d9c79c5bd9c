// The search dialogs against a real database: the operator's session, a table of cuts.
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"

#include "forms/modeloquery.h"
#include "forms/tf_pesquisaglobal.h"
#include "forms/tf_pesquisaglobal2.h"
#include "forms/tf_pesquisaglobal5.h"
#include "forms/tf_pesquisaglobal5report.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/tquery.h"
#include "session/transacao.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using Pesquisa::Caixa;
using Pesquisa::Operador;

namespace {

// The dialogs wrap this text in a subselect, so it carries no semicolon and no order. The unquoted
// alias ROWID is folded by PostgreSQL to rowid, the name the checks use. Result fields count from
// 1 over all four columns, rowid included, which makes preco number 4.
const QString SqlCortes = QStringLiteral(
    "select codigo, descricao, ctid::text as ROWID, preco from varno.pesquisa_teste");

// The codes (first column) of the rows the query holds, in order.
QList<int> codigos(const TQuery &q)
{
    // Takes the codes from column 0, so the statement under test must select codigo first. The
    // order is kept, which lets the callers check sorting as well as filtering.
    QList<int> lista;
    for (int i = 0; i < q.recordCount(); ++i)
        lista << q.rowValue(i, 0).toInt();
    return lista;
}

// A tool-bar button is shown when its action is (the bar lays its widgets out by them).
bool naBarra(QToolButton *botao)
{
    // The button has to sit directly on a QToolBar; for another parent the cast would give null.
    // The button's own visibility isn't asked, since the bar shows or hides it through the action.
    auto *barra = qobject_cast<QToolBar *>(botao->parentWidget());
    for (QAction *acao : barra->actions())
        if (barra->widgetForAction(acao) == botao)
            return acao->isVisible();
    return false;
}

// Returns the position counted from 0, the numbering the grid and its header use, or -1 when the
// query has no such field.
int coluna(const TQuery &q, const QString &nome)
{
    return q.fields().indexOf(nome);
}

} // namespace

// Each dialog test sets a callback that acts as the user while Open runs, copies rows and
// statements into local variables, and compares them after Open has returned. The copies are
// needed because the query is closed by then. The table's ten rows are shared, so a test that adds
// one must take it back.
class TstPesquisaGlobal : public QObject {
    Q_OBJECT

private:
    // Declared before the module, so that it is destroyed after it.
    std::unique_ptr<BancoTeste> m_banco;
    std::unique_ptr<TDataModule_Library> m_modulo;
    QStringList m_erros;

    // Chooses the bar's options and runs the search with the button.
    static void pesquisa(TPesquisaPalavra &d, const QString &campo, int operador, Caixa caixa, const QString &palavra)
    {
        // An unknown column gives index -1 and an empty text, so the comparison below stops the
        // helper before it searches in the wrong column.
        d.ComboBox1->setCurrentIndex(d.ComboBox1->findText(campo));
        QCOMPARE(d.ComboBox1->currentText(), campo);
        // The index is a position in the dialog's own list, and the lists differ: 0 is "Iniciado"
        // in TF_PesquisaGlobal5 but "Contendo" in TF_PesquisaGlobal2.
        d.ComboBox2->setCurrentIndex(operador);
        (caixa == Caixa::Maiusculas ? d.RadioMaiuscula : caixa == Caixa::Minusculas ? d.RadioMinuscula : d.RadioIdentico)
            ->setChecked(true);
        // Set before the click, because the search button is disabled while the field is empty and
        // a click on a disabled button does nothing.
        d.Word_Search->setText(palavra);
        // The button has a different object name in TF_PesquisaGlobal2, so it is found by name and
        // not through a member.
        d.findChild<QToolButton *>(d.objectName() == QLatin1String("F_PesquisaGlobal2") ? "B_Pesquisa" : "B_Localiza")
            ->click();
    }

private slots:
    void initTestCase()
    {
        m_banco = std::make_unique<BancoTeste>();
        // The rows are picked to tell near misses apart: one word in three spellings, accents, an
        // apostrophe, a percent sign, a backslash, and the pair CORTE_A and CORTEXA, which differ
        // only where an underscore could act as a wildcard. The expected lists in the tests depend
        // on these codes, so a new row means going through them all.
        m_banco->executa(QStringLiteral(
            "create table varno.pesquisa_teste (codigo integer primary key, descricao varchar(60),"
            " preco numeric(10,2), ativo char(1));"
            "insert into varno.pesquisa_teste values"
            " (1, 'Picanha', 89.90, 'S'), (2, 'PICANHA GRILL', 95.00, 'S'), (3, 'picanha fatiada', 99.50, 'N'),"
            " (4, 'Alcatra', 59.90, 'S'), (5, 'Contra-filé', 49.90, 'S'), (6, 'Pá d''água', 10.00, 'S'),"
            " (7, '100% MAGRO', 30.00, 'N'), (8, 'C:\\CORTE', 20.00, 'S'), (9, 'CORTE_A', 25.00, 'S'),"
            " (10, 'CORTEXA', 26.00, 'S')"));
        m_modulo = std::make_unique<TDataModule_Library>();
        m_modulo->adotaConexao(m_banco->conectaOperador());
        // Collects the errors instead of showing them; a test that expects none prints the
        // collected texts when it fails.
        instalaManipuladorErro([this](const std::exception &e) { m_erros << mensagemDe(e); });
    }

    // Runs before each data row too, so the errors of one row don't count against the next.
    void init() { m_erros.clear(); }

    void cleanupTestCase()
    {
        // The handler captures this object and goes first, then the module, then the connection,
        // and the database last.
        instalaManipuladorErro({});
        m_modulo.reset();
        BancoTeste::fecha(QStringLiteral("host"));
        m_banco.reset();
    }

    // Open builds the statement over the caller's SELECT and preselects column and operator;
    // the ROWID column is neither shown nor offered.
    void statementAndPreselection()
    {
        TF_PesquisaGlobal5 d;
        ApresentadorGravador gravador;
        QStringList sql;
        QList<int> linhas;
        gravador.aoApresentar = [&](QDialog &) {
            sql = d.Query->SQL;
            linhas = codigos(*d.Query);
            QCOMPARE(d.ComboBox1->currentText(), QStringLiteral("descricao"));
            QCOMPARE(d.ComboBox2->currentText(), QStringLiteral("Contendo"));
            // The search ignores case, so it would find the column as rowid as well as ROWID.
            QCOMPARE(d.ComboBox1->findText(QStringLiteral("ROWID"), Qt::MatchFixedString), -1);
            // Four columns in the statement less the rowid one.
            QCOMPARE(d.ComboBox1->count(), 3);
            // The column is hidden in the grid but stays in the query, so its position still
            // counts for the columns after it.
            QVERIFY(d.DBGrid1->isColumnHidden(coluna(*d.Query, QStringLiteral("rowid"))));
            QVERIFY(!d.DBGrid1->isColumnHidden(coluna(*d.Query, QStringLiteral("preco"))));
            // isHidden reports whether the panel itself was hidden; isVisible would also depend on
            // whether its parents are on the screen.
            QVERIFY(!d.Panel1->isHidden());
            QVERIFY(naBarra(d.B_Localiza));
            // Reads as: if the button is enabled, the search field has text.
            QVERIFY(!d.B_Localiza->isEnabled() || !d.Word_Search->text().isEmpty());
            QVERIFY(d.Pesquisar1->isEnabled());
            QVERIFY(!naBarra(d.B_Tabela));
            QCOMPARE(d.windowTitle(), QStringLiteral("Pesquisa "));
        };
        // The callback closes nothing, so the presenter answers with Cancel and Open has to return
        // null.
        gravador.padrao = ResultadoModal::Cancel;
        // The numbers count from 1: result field 1 is codigo, column 2 preselects descricao,
        // operator 3 preselects "Contendo". The blanks around the order field must be gone in the
        // ORDER BY line.
        QVERIFY(d.Open(SqlCortes, 1, 2, 3, pgWordSearch, QStringLiteral(" descricao ")).isNull());
        // The caller's statement sits between the first and third lines. The two comments mark the
        // places where a filter and an order are put in, so a search can replace one without
        // touching the other.
        QCOMPARE(sql, (QStringList{QStringLiteral("SELECT * FROM ("), SqlCortes, QStringLiteral(") PESQUISA"),
                                   QStringLiteral("/* Clausula WHERE */"), QStringLiteral("/* Clausula ORDER BY */"),
                                   QStringLiteral("ORDER BY \"descricao\"")}));
        // The order follows the character codes: capitals come before small letters and X before
        // the underscore, so CORTEXA (10) precedes CORTE_A (9), Contra-filé (5) follows both, Pá
        // (6) comes after Picanha (1) and the lower-case picanha fatiada (3) is last.
        QCOMPARE(linhas, (QList<int>{7, 4, 8, 10, 9, 5, 2, 1, 6, 3}));
        QCOMPARE(gravador.registros.size(), 1);
        QCOMPARE(gravador.registros.first().classe, QStringLiteral("TF_PesquisaGlobal5"));
        // Open closes the query before it returns, so rows can be read only from within the
        // callback.
        QVERIFY(!d.Query->active());

        // Without an order field, five lines; pgSingle hides the bar and disables F3.
        gravador.aoApresentar = [&](QDialog &) {
            // The same dialog is opened a second time, so the bar shown by the first mode has to
            // be hidden again.
            sql = d.Query->SQL;
            QVERIFY(d.Panel1->isHidden());
            QVERIFY(!naBarra(d.B_Localiza));
            QVERIFY(!d.Pesquisar1->isEnabled());
        };
        d.Open(SqlCortes, 1, 2, 1, pgSingle);
        // One line fewer than before: the ORDER BY marker stays, the clause after it is gone.
        QCOMPARE(sql.size(), 5);
    }

    void operadores_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<int>("operador");
        QTest::addColumn<int>("caixa");
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<QList<int>>("esperado");
        // The enum values travel as int in the data table, and the test turns them back into
        // Caixa.
        const int mai = int(Caixa::Maiusculas), min = int(Caixa::Minusculas), ide = int(Caixa::Identico);
        const QString d = QStringLiteral("descricao"), p = QStringLiteral("preco"), c = QStringLiteral("codigo");
        // ComboBox2: 0 Iniciado, 1 Finalizado, 2 Contendo, 3 =, 4 <, 5 <=, 6 >, 7 >=, 8 <>
        QTest::newRow("Iniciado maiúsculas") << d << 0 << mai << QStringLiteral("pica") << QList<int>{1, 2, 3};
        // The word is typed in capitals and still finds all three spellings, since column and word
        // are both lowered.
        QTest::newRow("Iniciado minúsculas") << d << 0 << min << QStringLiteral("PICA") << QList<int>{1, 2, 3};
        // Only row 1 starts with exactly these letters; rows 2 and 3 differ in case.
        QTest::newRow("Iniciado idêntico") << d << 0 << ide << QStringLiteral("Pica") << QList<int>{1};
        // The blanks around the word are dropped; kept, they would make the pattern end in a blank
        // and miss row 2.
        QTest::newRow("Finalizado maiúsculas") << d << 1 << mai << QStringLiteral(" grill ") << QList<int>{2};
        QTest::newRow("Finalizado idêntico") << d << 1 << ide << QStringLiteral("Grill") << QList<int>{};
        QTest::newRow("Contendo maiúsculas") << d << 2 << mai << QStringLiteral("anha") << QList<int>{1, 2, 3};
        QTest::newRow("Contendo minúsculas") << d << 2 << min << QStringLiteral("FATIA") << QList<int>{3};
        QTest::newRow("Contendo idêntico") << d << 2 << ide << QStringLiteral("ANHA") << QList<int>{2};
        // The number is compared as text, so 1 is found in the codes 1 and 10.
        QTest::newRow("Contendo num número") << c << 2 << mai << QStringLiteral("1") << QList<int>{1, 10};
        // Equality needs the whole text, so PICANHA GRILL and picanha fatiada stay out.
        QTest::newRow("= maiúsculas") << d << 3 << mai << QStringLiteral("picanha") << QList<int>{1};
        QTest::newRow("= idêntico") << d << 3 << ide << QStringLiteral("picanha") << QList<int>{};
        // With a case option the price is compared as text, and the word must be written with both
        // decimals as the column prints them.
        QTest::newRow("= maiúsculas num número") << p << 3 << mai << QStringLiteral("89.90") << QList<int>{1};
        // Without a case option the comparison is numeric: 10, 20, 25 and 26 are below 30, while
        // row 7 costs exactly 30.00 and stays out.
        QTest::newRow("<") << p << 4 << ide << QStringLiteral("30") << QList<int>{6, 8, 9, 10};
        // The same limit now includes row 7.
        QTest::newRow("<=") << p << 5 << ide << QStringLiteral("30") << QList<int>{6, 7, 8, 9, 10};
        // Row 1 at 89.90 is just below the limit; 95.00 and 99.50 are above it.
        QTest::newRow(">") << p << 6 << ide << QStringLiteral("90") << QList<int>{2, 3};
        QTest::newRow(">=") << p << 7 << ide << QStringLiteral("95") << QList<int>{2, 3};
        QTest::newRow("<>") << c << 8 << ide << QStringLiteral("1") << QList<int>{2, 3, 4, 5, 6, 7, 8, 9, 10};
        // A text that starts with P and goes on is greater than P alone, so the four rows starting
        // with P in either case are found and the rows starting with C, A or a digit are not.
        QTest::newRow("> em texto") << d << 6 << mai << QStringLiteral("P") << QList<int>{1, 2, 3, 6};
        // Quotes, wildcards and the escape character are searched for as typed.
        QTest::newRow("aspa simples") << d << 2 << ide << QStringLiteral("d'água") << QList<int>{6};
        QTest::newRow("= com aspa") << d << 3 << ide << QStringLiteral("Pá d'água") << QList<int>{6};
        // Taken as a wildcard, the percent sign would match all ten rows; escaped, it finds the
        // one text that holds it.
        QTest::newRow("porcentagem") << d << 2 << mai << QStringLiteral("%") << QList<int>{7};
        // The C++ literal stands for C:\C. The backslash is the escape character of LIKE, so it
        // has to be escaped itself to match row 8.
        QTest::newRow("barra invertida") << d << 2 << ide << QStringLiteral("C:\\C") << QList<int>{8};
        // As a wildcard the underscore would also accept the X of CORTEXA and bring in row 10.
        QTest::newRow("sublinhado") << d << 0 << mai << QStringLiteral("corte_") << QList<int>{9};
        // The quotes stay part of the searched text, so the condition isn't extended and no row
        // matches.
        QTest::newRow("injeção") << d << 2 << mai << QStringLiteral("x' or '1'='1") << QList<int>{};
    }

    // Each operator and letter-case option on a real query; the word is always a bound value.
    void operadores()
    {
        QFETCH(QString, campo);
        QFETCH(int, operador);
        QFETCH(int, caixa);
        QFETCH(QString, palavra);
        QFETCH(QList<int>, esperado);
        TF_PesquisaGlobal5 d;
        ApresentadorGravador gravador;
        QList<int> linhas;
        QStringList sql;
        int resultado = -1;
        gravador.aoApresentar = [&](QDialog &dialogo) {
            pesquisa(d, campo, operador, Caixa(caixa), palavra);
            linhas = codigos(*d.Query);
            // Open gets no order field here, and without ORDER BY the database promises no order,
            // so the codes are sorted before they are compared.
            std::sort(linhas.begin(), linhas.end());
            sql = d.Query->SQL;
            // Read before the dialog is cancelled, because cancelling sets a result of its own.
            // When a single row was found the dialog has closed itself and must not be cancelled.
            resultado = dialogo.result();
            if (resultado == ResultadoModal::Nenhum)
                d.B_CancelaClick();
        };
        const QVariant valor = d.Open(SqlCortes, 1, 2, 3, pgWordSearch);
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
        QCOMPARE(linhas, esperado);
        // One row found: the dialog closed with it at once.
        QCOMPARE(resultado, esperado.size() == 1 ? ResultadoModal::Ok : ResultadoModal::Nenhum);
        // Several rows or none lead to the cancel in the callback, which returns null; a single
        // row returns its code.
        QCOMPARE(valor.isNull(), esperado.size() != 1);
        if (esperado.size() == 1)
            QCOMPARE(valor.toInt(), esperado.first());
        // The filter line right after the marker names the bound value, never the word.
        QCOMPARE(sql.size(), 6);
        QCOMPARE(sql.at(3), QStringLiteral("/* Clausula WHERE */"));
        QVERIFY2(sql.at(4).startsWith(QLatin1String("WHERE ")), qPrintable(sql.at(4)));
        QVERIFY2(sql.at(4).endsWith(QLatin1String(" :pesquisa_palavra")), qPrintable(sql.at(4)));
        // A word used in the data must not occur by chance in the fixed part of the line: a row
        // searching for a lower-case a would fail here, since the parameter's own name contains
        // it.
        QVERIFY(!sql.at(4).contains(palavra.trimmed()));
        QCOMPARE(sql.at(5), QStringLiteral("/* Clausula ORDER BY */"));
    }

    // All rows use the column name a"b and the word x%Y with blanks around it. The name exercises
    // the doubling of quotes, the word the trimming, the case change and the escaping.
    void filtroMontado_data()
    {
        QTest::addColumn<int>("operador");
        QTest::addColumn<int>("caixa");
        QTest::addColumn<QString>("linha");
        QTest::addColumn<QString>("valor");
        // The word is trimmed, raised to X%Y, its percent sign escaped to X\%Y, and then framed by
        // the two wildcards of "Contendo".
        QTest::newRow("Contendo maiúsculas") << int(Operador::Contendo) << int(Caixa::Maiusculas)
                                             << "WHERE Upper(\"a\"\"b\"::text) LIKE :pesquisa_palavra" << "%X\\%Y%";
        // A prefix search adds a wildcard at the end only.
        QTest::newRow("Iniciado minúsculas") << int(Operador::Iniciado) << int(Caixa::Minusculas)
                                             << "WHERE Lower(\"a\"\"b\"::text) LIKE :pesquisa_palavra" << "x\\%y%";
        // Even without a case change the column is cast to text, because LIKE works on text and
        // the column may be a number.
        QTest::newRow("Finalizado idêntico") << int(Operador::Finalizado) << int(Caixa::Identico)
                                             << "WHERE \"a\"\"b\"::text LIKE :pesquisa_palavra" << "%x\\%Y";
        // Neither cast nor escaping: outside LIKE the percent sign has no special meaning, and
        // without the cast a numeric column compares as a number.
        QTest::newRow("<> idêntico") << int(Operador::Diferente) << int(Caixa::Identico)
                                     << "WHERE \"a\"\"b\" <> :pesquisa_palavra" << "x%Y";
        // A case option brings the cast back for comparisons too, so the values are then compared
        // as text.
        QTest::newRow(">= maiúsculas") << int(Operador::MaiorIgual) << int(Caixa::Maiusculas)
                                       << "WHERE Upper(\"a\"\"b\"::text) >= :pesquisa_palavra" << "X%Y";
    }

    // The filter line names the column as a quoted identifier and binds the trimmed word.
    void filtroMontado()
    {
        QFETCH(int, operador);
        QFETCH(int, caixa);
        QFETCH(QString, linha);
        QFETCH(QString, valor);
        // The literal is the column name a"b; inside a quoted identifier its quote must come out
        // doubled.
        const Pesquisa::Filtro f = Pesquisa::MontaFiltro(QStringLiteral("a\"b"), Operador(operador), Caixa(caixa),
                                                         QStringLiteral("  x%Y "));
        QCOMPARE(f.linha, linha);
        QCOMPARE(f.valor, valor);
    }

    // A second search replaces the first filter; a title click keeps the filter and changes
    // only the order; Enter in the search field searches.
    void segundaPesquisaETitulo()
    {
        TF_PesquisaGlobal5 d;
        ApresentadorGravador gravador;
        QList<int> primeira, segunda, ordenada, reordenada;
        QStringList sql;
        gravador.aoApresentar = [&](QDialog &) {
            pesquisa(d, QStringLiteral("descricao"), 0, Caixa::Maiusculas, QStringLiteral("pica"));
            primeira = codigos(*d.Query);
            // Column and letter case stay as the first search left them; only the operator, now
            // "Contendo", and the word change.
            d.ComboBox2->setCurrentIndex(2);
            d.Word_Search->setText(QStringLiteral("corte"));
            QTest::keyClick(d.Word_Search, Qt::Key_Return);
            segunda = codigos(*d.Query);
            // After a search the first row is the current one.
            QCOMPARE(d.Query->recNo(), 0);
            // The signal is emitted directly, which does the same as a click on the title without
            // needing its screen position.
            emit d.DBGrid1->horizontalHeader()->sectionClicked(coluna(*d.Query, QStringLiteral("preco")));
            ordenada = codigos(*d.Query);
            emit d.DBGrid1->horizontalHeader()->sectionClicked(coluna(*d.Query, QStringLiteral("descricao")));
            reordenada = codigos(*d.Query);
            sql = d.Query->SQL;
            // Each search or sort opens the query anew, and the column must stay hidden through
            // all of them.
            QVERIFY(d.DBGrid1->isColumnHidden(coluna(*d.Query, QStringLiteral("rowid"))));
            d.B_CancelaClick();
        };
        d.Open(SqlCortes, 1, 2, 1, pgWordSearch);
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
        QCOMPARE(primeira, (QList<int>{1, 2, 3}));
        QCOMPARE(segunda, (QList<int>{8, 9, 10}));
        // By price the rows cost 20, 25 and 26, which happens to be the order of their codes too.
        QCOMPARE(ordenada, (QList<int>{8, 9, 10}));
        // By description C:\CORTE comes first, then CORTEXA before CORTE_A, since X sorts before
        // the underscore.
        QCOMPARE(reordenada, (QList<int>{8, 10, 9}));
        // The first three lines, the wrapped statement, are skipped. The second filter stands in
        // place of the first, and the last title clicked gives the only order.
        QCOMPARE(sql.mid(3), (QStringList{QStringLiteral("/* Clausula WHERE */"),
                                          QStringLiteral("WHERE Upper(\"descricao\"::text) LIKE :pesquisa_palavra"),
                                          QStringLiteral("/* Clausula ORDER BY */"),
                                          QStringLiteral("ORDER BY \"descricao\"")}));
    }

    // A column whose name holds a double quote is searched and sorted by its quoted name.
    void colunaComAspas()
    {
        TF_PesquisaGlobal5 d;
        ApresentadorGravador gravador;
        QList<int> linhas;
        gravador.aoApresentar = [&](QDialog &) {
            // Column 2 is preselected under its plain name; the doubled quotes belong to the SQL
            // text alone.
            QCOMPARE(d.ComboBox1->currentText(), QStringLiteral("nome \"curto\""));
            pesquisa(d, QStringLiteral("nome \"curto\""), 2, Caixa::Maiusculas, QStringLiteral("corte"));
            // Section 1 is the second column, the one with the quotes in its name.
            emit d.DBGrid1->horizontalHeader()->sectionClicked(1);
            linhas = codigos(*d.Query);
            d.B_CancelaClick();
        };
        // Two levels of escaping meet here: the doubled quotes are SQL's way of writing one quote
        // inside an identifier, and the backslashes belong to C++. The resulting column is called
        // nome "curto".
        d.Open(QStringLiteral("select codigo, descricao as \"nome \"\"curto\"\"\" from varno.pesquisa_teste"), 1, 2, 1,
               pgWordSearch);
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
        // The three rows containing corte, in the order of their descriptions and not of their
        // codes.
        QCOMPARE(linhas, (QList<int>{8, 10, 9}));
    }

    // A search the database refuses shows a clear error and leaves the previous rows.
    void pesquisaRecusada()
    {
        TF_PesquisaGlobal5 d;
        ApresentadorGravador gravador;
        QList<int> antes, depois;
        QStringList sqlAntes, sqlDepois;
        gravador.aoApresentar = [&](QDialog &) {
            pesquisa(d, QStringLiteral("descricao"), 0, Caixa::Maiusculas, QStringLiteral("pica"));
            antes = codigos(*d.Query);
            sqlAntes = d.Query->SQL;
            // Operator 4 is "<". Without a case option the price isn't cast to text, so the
            // database must read abc as a number and refuses.
            pesquisa(d, QStringLiteral("preco"), 4, Caixa::Identico, QStringLiteral("abc"));
            depois = codigos(*d.Query);
            sqlDepois = d.Query->SQL;
            QVERIFY(d.Query->active());
            d.B_CancelaClick();
        };
        d.Open(SqlCortes, 1, 2, 1, pgWordSearch);
        QCOMPARE(m_erros.size(), 1);
        // The message has to name the word and the column, so the user sees which entry was
        // refused.
        QVERIFY2(m_erros.first().contains(QStringLiteral("\"abc\" em preco")), qPrintable(m_erros.first()));
        // The database's own reason must be part of the message; the type name in it is what the
        // test looks for.
        QVERIFY2(m_erros.first().contains(QStringLiteral("numeric")), qPrintable(m_erros.first()));
        QCOMPARE(depois, antes);
        // The statement goes back together with the rows; otherwise a later sort would run the
        // refused filter again.
        QCOMPARE(sqlDepois, sqlAntes);
        // No override cursor may be left over, even though the search ended in an error.
        QVERIFY(QApplication::overrideCursor() == nullptr);
    }

    // Inside the station's open transaction a refused search undoes only itself.
    void pesquisaRecusadaEmTransacao()
    {
        QSqlDatabase banco = TDataModule_Library::banco();
        Transacao transacao(banco);
        QVERIFY(transacao.iniciou());
        // The row isn't committed, so only this connection can see it. Finding it later shows that
        // the dialog searches through the same connection.
        Consulta(banco, QStringLiteral("insert into varno.pesquisa_teste values (11, 'Maminha', 70, 'S')")).executa();
        TF_PesquisaGlobal5 d;
        ApresentadorGravador gravador;
        QList<int> linhas;
        gravador.aoApresentar = [&](QDialog &) {
            // A refused comparison of a price with a word. In PostgreSQL an error makes the whole
            // transaction unusable until a rollback, so the next search can work only if the
            // failed one was undone on its own.
            pesquisa(d, QStringLiteral("preco"), 3, Caixa::Identico, QStringLiteral("setenta"));
            // One row matches, so the dialog closes itself with it and no cancel is needed.
            pesquisa(d, QStringLiteral("descricao"), 0, Caixa::Maiusculas, QStringLiteral("mam"));
        };
        QCOMPARE(d.Open(SqlCortes, 1, 2, 1, pgWordSearch).toInt(), 11);
        QCOMPARE(m_erros.size(), 1);
        QVERIFY(emTransacao(banco));
        // Takes the extra row out again; the other tests count on ten rows.
        transacao.rollback();
        QVERIFY(Consulta::valorUnico(banco, QStringLiteral("select count(*) from varno.pesquisa_teste where codigo = 11"))
                    .toInt() == 0);
    }

    // OK (button, Enter on the grid, double-click) returns the chosen row's column; Cancela,
    // Esc and closing the window return null.
    void resultado_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<int>("resultField");
        QTest::addColumn<QVariant>("esperado");
        QTest::newRow("B_OK") << "B_OK" << 1 << QVariant(3);
        // Field 4 is preco, as the hidden rowid column counts as the third.
        QTest::newRow("Enter na grade") << "Enter" << 4 << QVariant(QStringLiteral("99.50"));
        QTest::newRow("duplo clique") << "duplo" << 2 << QVariant(QStringLiteral("picanha fatiada"));
        // This row and the two after it expect null, although a row is selected when the dialog is
        // left.
        QTest::newRow("B_Cancela") << "B_Cancela" << 1 << QVariant();
        QTest::newRow("Esc") << "Esc" << 1 << QVariant();
        QTest::newRow("fechar") << "fechar" << 1 << QVariant();
    }

    void resultado()
    {
        QFETCH(QString, acao);
        QFETCH(int, resultField);
        QFETCH(QVariant, esperado);
        TF_PesquisaGlobal5 d;
        ApresentadorGravador gravador;
        gravador.padrao = ResultadoModal::Nenhum;
        gravador.aoApresentar = [&](QDialog &) {
            pesquisa(d, QStringLiteral("descricao"), 0, Caixa::Maiusculas, QStringLiteral("pica"));
            // The third of the three rows found, the one with code 3. The current cell is in
            // column 1, so results for fields 1 and 4 show that the field number decides and not
            // the chosen cell.
            const QModelIndex celula = d.DBGrid1->model()->index(2, 1);
            d.DBGrid1->setCurrentIndex(celula);
            if (acao == QLatin1String("B_OK"))
                d.B_OK->click();
            else if (acao == QLatin1String("Enter"))
                QTest::keyClick(d.DBGrid1, Qt::Key_Return);
            else if (acao == QLatin1String("duplo"))
                emit d.DBGrid1->doubleClicked(celula);
            else if (acao == QLatin1String("B_Cancela"))
                d.B_Cancela->click();
            else if (acao == QLatin1String("Esc"))
                QTest::keyClick(d.Word_Search, Qt::Key_Escape);
            else
                d.close();
        };
        const QVariant valor = d.Open(SqlCortes, resultField, 2, 1, pgWordSearch);
        QCOMPARE(valor.isNull(), esperado.isNull());
        // Compared as text, so the test doesn't depend on the type in which the driver delivers
        // the price.
        if (!esperado.isNull())
            QCOMPARE(valor.toString(), esperado.toString());
    }

    // The search button follows the search field; F3 searches.
    void botaoLocalizar()
    {
        TF_PesquisaGlobal5 d;
        ApresentadorGravador gravador;
        gravador.aoApresentar = [&](QDialog &) {
            d.Word_Search->clear();
            QVERIFY(!d.B_Localiza->isEnabled());
            d.Word_Search->setText(QStringLiteral("alc"));
            QVERIFY(d.B_Localiza->isEnabled());
            // The key goes to the grid, so F3 has to work while the search field isn't the one
            // being used.
            QTest::keyClick(d.DBGrid1, Qt::Key_F3);
        };
        // Operator 1 is "Iniciado" and alc fits a single row, so the dialog closes by itself with
        // field 2 of that row.
        QCOMPARE(d.Open(SqlCortes, 2, 2, 1, pgWordSearch).toString(), QStringLiteral("Alcatra"));
    }

    // TF_PesquisaGlobal2: "Contendo" first, "&Pesquisar", no OK on a single row, ROWID shown.
    void pesquisaGlobal2()
    {
        TF_PesquisaGlobal2 d;
        ApresentadorGravador gravador;
        QList<int> linhas;
        gravador.aoApresentar = [&](QDialog &dialogo) {
            // Open is given operator 1, which is the first entry of this dialog's own list.
            QCOMPARE(d.ComboBox2->currentText(), QStringLiteral("Contendo"));
            QCOMPARE(d.ComboBox2->itemText(1), QStringLiteral("Iniciado"));
            QCOMPARE(d.B_Pesquisa->text(), QStringLiteral("&Pesquisar"));
            QVERIFY(d.ComboBox1->findText(QStringLiteral("rowid")) >= 0);
            QVERIFY(!d.DBGrid1->isColumnHidden(coluna(*d.Query, QStringLiteral("rowid"))));
            // Index 0 means "Contendo" here, and alcat occurs in row 4 alone.
            pesquisa(d, QStringLiteral("descricao"), 0, Caixa::Maiusculas, QStringLiteral("alcat"));
            linhas = codigos(*d.Query);
            // One row was found and the dialog is still open, unlike TF_PesquisaGlobal5, so OK has
            // to be given below.
            QCOMPARE(dialogo.result(), ResultadoModal::Nenhum);
            d.B_OKClick();
        };
        QCOMPARE(d.Open(SqlCortes, 4, 2, 1, pgWordSearch).toString(), QStringLiteral("59.90"));
        QCOMPARE(linhas, QList<int>{4});
    }

    // TF_PesquisaGlobal: the caller's query with the parameter WordSearch, the radio options,
    // GetResults and the title sort that alternates ascending and descending.
    void pesquisaGlobal()
    {
        TF_PesquisaGlobal d;
        ApresentadorGravador gravador;
        QList<int> inicio, iniciado, finalizado, asc, desc;
        QStringList sql;
        gravador.aoApresentar = [&](QDialog &) {
            // Read before a word is typed: the opening parameter lets all ten rows through.
            inicio = codigos(*d.Query);
            // The blanks must be dropped, or the pattern would start with one and find nothing.
            d.Word_Search->setText(QStringLiteral(" pica "));
            d.RadioIniciado->setChecked(true);
            d.B_Localiza->click();
            iniciado = codigos(*d.Query);
            d.Word_Search->setText(QStringLiteral("a"));
            d.RadioFinalizado->setChecked(true);
            QTest::keyClick(d.Word_Search, Qt::Key_Return);
            finalizado = codigos(*d.Query);
            // The column counts from 0 here, so 1 is descricao, whereas ResultField counts from 1.
            d.OrdenaPorTitulo(1);
            asc = codigos(*d.Query);
            // The second call on the same column turns the order round.
            d.OrdenaPorTitulo(1);
            desc = codigos(*d.Query);
            sql = d.Query->SQL;
            // The current row is the first of the descending list, code 3, and this decides what
            // Open returns.
            d.B_OKClick();
        };
        // This dialog takes a finished query from the caller. The parameter has to be called
        // WordSearch, and the column is raised to capitals in the query itself.
        d.Query->SQL = QStringList{QStringLiteral("select codigo, descricao, preco from varno.pesquisa_teste"),
                                   QStringLiteral("where upper(descricao) like :WordSearch"),
                                   QStringLiteral("order by codigo")};
        d.WordSearch = true;
        d.ResultField = 2;
        QCOMPARE(d.Open().toString(), QStringLiteral("picanha fatiada"));
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
        QCOMPARE(inicio.size(), 10);
        QCOMPARE(iniciado, (QList<int>{1, 2, 3}));
        // These six descriptions end in a or A, accents before the end notwithstanding. The order
        // by codigo of the caller's query makes sorting in the test needless.
        QCOMPARE(finalizado, (QList<int>{1, 3, 4, 6, 9, 10}));
        QCOMPARE(asc, (QList<int>{4, 10, 9, 1, 6, 3}));
        QCOMPARE(desc, (QList<int>{3, 6, 1, 9, 10, 4}));
        // Sorting joins the three lines into one and replaces the caller's order by codigo. The
        // closing comment marks the descending state.
        QCOMPARE(sql, QStringList{QStringLiteral(
                          "select codigo, descricao, preco from varno.pesquisa_teste where upper(descricao) like "
                          ":WordSearch order by \"descricao\" DESC /* ORDER DESC */")});
        // The chosen row can still be asked for other fields after Open has returned. Fields count
        // from 1, and 4 is beyond the three columns and gives null.
        QCOMPARE(d.GetResults(1).toInt(), 3);
        QCOMPARE(d.GetResults(3).toString(), QStringLiteral("99.50"));
        QVERIFY(d.GetResults(4).isNull());
    }

    // When the reordered statement fails: "Erro no filtro!", and the old statement stays.
    void pesquisaGlobalErroNoFiltro()
    {
        TF_PesquisaGlobal d;
        ApresentadorGravador gravador;
        QStringList antes, depois;
        QList<int> linhasAntes, linhasDepois;
        // The error message is presented through the same callback, so the steps run for the
        // search dialog only.
        gravador.aoApresentar = [&](QDialog &dialogo) {
            if (&dialogo != &d)
                return;
            antes = d.Query->SQL;
            linhasAntes = codigos(*d.Query);
            d.OrdenaPorTitulo(0);
            depois = d.Query->SQL;
            linhasDepois = codigos(*d.Query);
            d.B_CancelaClick();
        };
        // The order by stands inside the subselect and is followed by the where clause, a shape in
        // which the reordered statement fails.
        d.Query->SQL = QStringList{QStringLiteral("select * from (select codigo, descricao from varno.pesquisa_teste"
                                                  " order by codigo desc) t where descricao like :WordSearch")};
        d.WordSearch = false;
        QVERIFY(d.Open().isNull());
        // The first text belongs to the dialog itself; what follows must be this one message.
        QCOMPARE(gravador.textos().mid(1), QStringList{QStringLiteral("Erro no filtro!")});
        // The failure is dealt with inside the dialog and doesn't reach the application's error
        // handler.
        QVERIFY(m_erros.isEmpty());
        QCOMPARE(depois, antes);
        QCOMPARE(linhasDepois, linhasAntes);
        QCOMPARE(linhasAntes.size(), 10);
    }

    // The texts follow the module's language.
    void traducao()
    {
        TF_PesquisaGlobal5 d;
        m_modulo->siLangDispatcher_Main->setActiveLanguage(3);
        // Waits for the change to arrive; the texts after it are then compared without waiting.
        QTRY_COMPARE(d.B_Cancela->text(), QStringLiteral("&Cancel"));
        QCOMPARE(d.ComboBox2->itemText(0), QStringLiteral("Starts with"));
        QCOMPARE(d.RadioIdentico->text(), QStringLiteral("&Exact"));
        m_modulo->siLangDispatcher_Main->setActiveLanguage(2);
        QTRY_COMPARE(d.windowTitle(), QStringLiteral("Búsqueda "));
        // Back to Portuguese, because other tests compare Portuguese texts.
        m_modulo->siLangDispatcher_Main->setActiveLanguage(1);
        QTRY_COMPARE(d.windowTitle(), QStringLiteral("Pesquisa "));
        QCOMPARE(d.ComboBox2->itemText(2), QStringLiteral("Contendo"));
    }

    // TF_PesquisaGlobal5Report with multiple selection and the active filter.
    void pesquisaReportMarcas()
    {
        TF_PesquisaGlobal5Report d;
        ApresentadorGravador gravador;
        QList<int> visiveis;
        gravador.aoApresentar = [&](QDialog &) {
            QVERIFY(!d.chkAtivo->isHidden());
            QVERIFY(!d.B_MarcaTodos->isHidden());
            // The filter hides grid rows while the query still holds all of them, so the loop asks
            // the grid about each one. The code is in column 1, as sel comes first.
            for (int i = 0; i < d.Query->recordCount(); ++i)
                if (!d.DBGrid1->isRowHidden(i))
                    visiveis << d.Query->rowValue(i, 1).toInt();
            // Now active and inactive rows are listed together, so the next click marks all ten.
            d.chkInativo->setChecked(true);
            d.B_MarcaTodos->click();
            d.chkAtivo->setChecked(false);      // only 3 and 7 listed, both marked
            // The inversion touches the listed rows alone; the marks of the eight hidden rows
            // remain.
            d.B_InverteSelecao->click();        // 3 and 7 unmarked
            d.chkAtivo->setChecked(true);
            auto *modelo = qobject_cast<ModeloQuery *>(d.DBGrid1->model());
            // The mark column is found by its field name, so the test doesn't depend on its place
            // in the grid.
            const int sel = modelo->colunaDoCampo(QStringLiteral("sel"));
            QCOMPARE(modelo->data(modelo->index(0, sel), Qt::CheckStateRole).value<Qt::CheckState>(), Qt::Checked);
            // Row 2 is code 3, marked again by hand; the next line unmarks row 0, which is code 1.
            QVERIFY(modelo->setData(modelo->index(2, sel), Qt::Checked, Qt::CheckStateRole));
            QVERIFY(modelo->setData(modelo->index(0, sel), Qt::Unchecked, Qt::CheckStateRole));
            // The column shows a check box only, without the value behind it as text.
            QVERIFY(modelo->data(modelo->index(0, sel), Qt::DisplayRole).isNull());
            d.B_OKClick();
        };
        // Ordered by codigo, so row n of the grid is code n + 1, on which the row numbers in the
        // callback rely.
        d.parametrosPesquisa = {QStringLiteral("select 'N' as sel, codigo, descricao, ativo from varno.pesquisa_teste"
                                               " order by codigo"),
                                2, 3, 1, QString(), pgWordSearch, true, false};
        const std::optional<QStringList> lista = d.Open();
        // Codes 3 and 7 have N in ativo and aren't listed when the dialog opens.
        QCOMPARE(visiveis, (QList<int>{1, 2, 4, 5, 6, 8, 9, 10}));
        QVERIFY(lista.has_value());
        // All ten were marked, the inversion removed 3 and 7, then 3 was put back and 1 taken out,
        // which leaves these eight. With several marks each row contributes its result field, here
        // codigo.
        QCOMPARE(*lista, (QStringList{"2", "3", "4", "5", "6", "8", "9", "10"}));
    }

    // One listed row gives all its columns; without multiple selection the current row's
    // columns; cancel gives no list.
    void pesquisaReportResultados()
    {
        TF_PesquisaGlobal5Report d;
        ApresentadorGravador gravador;
        gravador.aoApresentar = [&](QDialog &) {
            // One row matches, and the dialog closes with it without an OK.
            pesquisa(d, QStringLiteral("descricao"), 2, Caixa::Maiusculas, QStringLiteral("grill"));
        };
        d.parametrosPesquisa = {QStringLiteral("select 0 as sel, codigo, descricao, preco from varno.pesquisa_teste"),
                                2, 3, 1, QString(), pgWordSearch, true, false};
        // A single row gives all its columns, the mark included, and not just the result field.
        // Were no list returned, value_or would supply an empty one and the comparison would fail.
        QCOMPARE(d.Open().value_or(QStringList{}), (QStringList{"0", "2", "PICANHA GRILL", "95.00"}));
        // This statement has no ativo column, so there is nothing for the active filter to work
        // on.
        QVERIFY(d.chkAtivo->isHidden());

        gravador.aoApresentar = [&](QDialog &) {
            // Row 1 is the second one, code 2; its columns are expected below although the result
            // field is 1.
            d.DBGrid1->setCurrentIndex(d.DBGrid1->model()->index(1, 0));
            d.B_OKClick();
        };
        d.parametrosPesquisa = {QStringLiteral("select codigo, descricao, ativo from varno.pesquisa_teste order by codigo"),
                                1, 2, 1, QString(), pgWordSearch, false, true};
        QCOMPARE(d.Open().value_or(QStringList{}), (QStringList{"2", "PICANHA GRILL", "S"}));
        QVERIFY(d.B_MarcaTodos->isHidden());

        gravador.aoApresentar = [&](QDialog &) { d.B_CancelaClick(); };
        // The parameters of the previous opening still hold. An empty optional tells a cancelled
        // dialog apart from an OK with an empty list.
        QVERIFY(!d.Open().has_value());
    }
};

// Supplies main with the application object the widgets need; the .moc file follows because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstPesquisaGlobal)
#include "tst_pesquisaglobal.moc"
