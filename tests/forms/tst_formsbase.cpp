// The base forms: tool bars and short-cuts, Enter and Esc per form, title-click ordering over a
// real query, the grid model and the translated texts of the detail form.
#include "apresentadorgravador.h"
#include "bancoteste.h"

#include "forms/modeloquery.h"
#include "forms/tf_consult_form5.h"
#include "forms/tf_detailgrid5.h"
#include "forms/tf_global_form5.h"
#include "forms/tf_single_form5.h"
#include "forms/tfilter5.h"
#include "host/biblioteca.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/tquery.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The controls every Enter case needs, put into a form's client area.
struct Controles {
    // These pointers do not own anything. Each widget is a child of the area given to povoa, so
    // they are valid only while the form that holds that area lives.
    QLineEdit *edit1;
    QPlainTextEdit *memo;
    QTableView *grade;
    QLineEdit *edit2;
};

// Fills an empty client area with the four controls. Qt's default tab order follows the order of
// construction, so the order here is what makes Memo1 the control after Edit1 and Grade the one
// after Memo1, as enter_data expects. Moving a line changes those results.
Controles povoa(QWidget *area)
{
    auto *layout = new QVBoxLayout(area);
    Controles c;
    c.edit1 = new QLineEdit(area);
    c.edit1->setObjectName(QStringLiteral("Edit1"));
    c.memo = new QPlainTextEdit(area);
    c.memo->setObjectName(QStringLiteral("Memo1"));
    c.grade = new QTableView(area);
    c.grade->setObjectName(QStringLiteral("Grade"));
    // setModel does not take ownership, so the grid is made the model's parent. Two rows and three
    // columns are enough to tell a wrap inside a row from a step to another row.
    auto *modelo = new QStandardItemModel(2, 3, c.grade);
    c.grade->setModel(modelo);
    c.edit2 = new QLineEdit(area);
    c.edit2->setObjectName(QStringLiteral("Edit2"));
    // The casts give every element of the braced list the same type, without which the loop's list
    // type could not be deduced.
    for (QWidget *w : {static_cast<QWidget *>(c.edit1), static_cast<QWidget *>(c.memo),
                       static_cast<QWidget *>(c.grade), static_cast<QWidget *>(c.edit2)})
        layout->addWidget(w);
    return c;
}

// Maps the "tipo" column of the data tables to a new form owned by the caller. Any text other than
// the three compared here yields a TFilter5, so a new form type needs its own branch before the
// last line.
std::unique_ptr<QDialog> criaFormulario(const QString &tipo)
{
    if (tipo == QLatin1String("Single"))
        return std::make_unique<TF_Single_Form5>();
    if (tipo == QLatin1String("Consult"))
        return std::make_unique<TF_Consult_Form5>();
    if (tipo == QLatin1String("DetailGrid"))
        return std::make_unique<TF_DetailGrid5>();
    return std::make_unique<TFilter5>();
}

QWidget *areaDe(QDialog *formulario)
{
    if (auto *f = qobject_cast<TF_Global_Form5 *>(formulario))
        return f->areaCliente();
    if (auto *f = qobject_cast<TF_DetailGrid5 *>(formulario))
        return f->areaCliente();
    // This cast is unchecked: only a TFilter5 may get this far, which holds for the forms
    // criaFormulario builds. A further form class must be tested for above.
    return static_cast<TFilter5 *>(formulario)->areaCliente();
}

// A widget reports hasFocus() only while its window is active, so tests that set focus or send
// keys call this first. It returns false when the window is not activated before the wait times
// out, and callers wrap it in QVERIFY.
bool ativa(QWidget *janela)
{
    janela->show();
    janela->activateWindow();
    return QTest::qWaitForWindowActive(janela);
}

} // namespace

// Runs the base forms against real widgets and a real test table. The table is created once and
// shared by the query tests, which expect its three rows to be unchanged; a test that edits a
// record must therefore cancel the edit or keep it from reaching the table.
class TstFormsBase : public QObject {
    Q_OBJECT

    std::unique_ptr<BancoTeste> m_banco;

    // Returns one column as text from the first row to the last, so comparing the list checks the
    // row order as well as the contents. The caller picks the column; cliqueTitulo passes 0, the
    // id.
    QStringList nomes(TQuery &q, int coluna)
    {
        QStringList lista;
        for (int i = 0; i < q.recordCount(); ++i)
            lista << q.rowValue(i, coluna).toString();
        return lista;
    }

private slots:
    void initTestCase()
    {
        m_banco = std::make_unique<BancoTeste>();
        // The values give each sort a recognisable order: by nome the ids come out 2, 3, 1 (Ana,
        // Bruno, Carla), by the numeric column also 2, 3, 1 (1.25, 2, 3.5), and by id 1, 2, 3. The
        // numeric column's name contains a double quote, written doubled in SQL, to exercise
        // quoting. The dates cover midnight, a time of day and null.
        m_banco->executa(QStringLiteral(
            "create table varno.tst_ordem (id integer primary key, nome varchar(20), \"va\"\"lor\" numeric(14,3), "
            "data timestamp(0));"
            "insert into varno.tst_ordem values (1, 'Carla', 3.5, '2024-03-01 00:00:00'), "
            "(2, 'Ana', 1.25, '2024-03-02 10:20:30'), (3, 'Bruno', 2, null)"));
        TBiblioteca::carrega();
        // The connection comes from m_banco, so the test database has to exist before this call.
        TBiblioteca::DBSync(m_banco->conectaOperador());
    }

    void cleanupTestCase()
    {
        // The library was handed a connection from m_banco, so it is shut down before the database
        // object is destroyed.
        TBiblioteca::LibExit();
        m_banco.reset();
    }

    // Each row names a form, the object name of one button and the look expected of it. Object
    // names are matched with case, so B_Sair and b_detalhe must be spelled exactly as the forms
    // set them.
    void barrasDeFerramentas_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("dica");
        QTest::addColumn<QSize>("tamanho");

        QTest::newRow("single sair") << "Single" << "B_Sair" << "&Sair" << "Fechar a tela" << QSize(70, 26);
        QTest::newRow("consult sair") << "Consult" << "B_Sair" << "&Sair" << "Fechar a janela" << QSize(70, 26);
        QTest::newRow("consult localiza") << "Consult" << "B_Localiza" << "&Localizar" << "Localiza um registro" << QSize(70, 26);
        QTest::newRow("consult detalhe") << "Consult" << "b_detalhe" << "&Detalhes" << "Exibir detalhes do item selecionado" << QSize(70, 26);
        QTest::newRow("consult imprime") << "Consult" << "b_imprime" << "&Imprime" << "Imprimir os dados da consulta" << QSize(70, 26);
        QTest::newRow("consult grafico") << "Consult" << "b_grafico" << "&Gráfico" << "Exibir o gráfico da consulta" << QSize(70, 26);
        QTest::newRow("detail novo") << "DetailGrid" << "B_Novo" << "&Novo" << "Gravar e inserir um registro" << QSize(70, 26);
        QTest::newRow("detail grava") << "DetailGrid" << "B_Grava" << "&Grava" << "Gravar e fechar a tela" << QSize(70, 26);
        QTest::newRow("detail sair") << "DetailGrid" << "B_Sair" << "&Sair" << "Fechar a janela" << QSize(70, 26);
        QTest::newRow("filter ok") << "Filter" << "SpeedButton2" << "&OK" << "" << QSize(67, 25);
        QTest::newRow("filter cancela") << "Filter" << "SpeedButton1" << "&Cancela" << "" << QSize(67, 25);
    }

    void barrasDeFerramentas()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, objeto);
        QFETCH(QString, texto);
        QFETCH(QString, dica);
        QFETCH(QSize, tamanho);
        const auto formulario = criaFormulario(tipo);
        auto *botao = formulario->findChild<QToolButton *>(objeto);
        QVERIFY(botao);
        QCOMPARE(botao->text(), texto);
        QCOMPARE(botao->toolTip(), dica);
        QCOMPARE(botao->size(), tamanho);
        QVERIFY(botao->autoRaise());
        // The second argument of QVERIFY2 makes a failure name the panel that was not found.
        for (const char *nome : {"Panel_ToolBar", "Panel_TopToolBar", "ToolBar1", "Bevel_Panel"})
            QVERIFY2(formulario->findChild<QWidget *>(QLatin1String(nome)), nome);
        QCOMPARE(formulario->findChild<QWidget *>(QStringLiteral("Panel_ToolBar"))->height(), 37);

        // A disabled button looks disabled: its caption is no longer navy, and its picture
        // differs from the enabled one.
        formulario->show();
        QVERIFY(QTest::qWaitForWindowExposed(formulario.get()));
        // Enabling first gives a known starting state, whatever the form chose for this button.
        // grab() renders the widget itself, so the comparison also works for b_grafico, which a
        // new consult form keeps hidden.
        botao->setEnabled(true);
        const QImage habilitado = botao->grab().toImage();
        QCOMPARE(botao->palette().color(QPalette::Active, QPalette::ButtonText), QColor(0, 0, 128));
        botao->setEnabled(false);
        const QImage desabilitado = botao->grab().toImage();
        // The colour is read from the Disabled group, which is stored apart from the Active group
        // checked above. The palette says nothing about the picture, hence the image comparison
        // that follows.
        QVERIFY(botao->palette().color(QPalette::Disabled, QPalette::ButtonText) != QColor(0, 0, 128));
        QVERIFY(habilitado != desabilitado);
    }

    void raizEAtalhos()
    {
        TF_Global_Form5 raiz;
        QCOMPARE(raiz.windowTitle(), QStringLiteral("<Inserir um Título>"));
        QVERIFY(raiz.findChild<QWidget *>(QStringLiteral("Panel_Separator_1")));

        TF_Consult_Form5 consulta;
        // Without show() every child would report itself invisible, and the check on b_grafico
        // would prove nothing. B_Localiza is the counter-check that visibility really is in
        // effect.
        consulta.show();
        QVERIFY(!consulta.b_grafico->isVisible());
        QVERIFY(consulta.B_Localiza->isVisible());
        QCOMPARE(consulta.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
        QCOMPARE(consulta.PrintDialog1()->objectName(), QStringLiteral("PrintDialog1"));

        TF_DetailGrid5 detalhe;
        QCOMPARE(detalhe.Novo1->shortcut(), QKeySequence(Qt::Key_Insert));
        QCOMPARE(detalhe.Grava1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(detalhe.Sair1->shortcut(), QKeySequence(Qt::Key_Escape));
        // Adiciona1 carries the same Insert key as Novo1. Only the assigned sequences are compared
        // here; no key is pressed.
        QCOMPARE(detalhe.Adiciona1->shortcut(), QKeySequence(Qt::Key_Insert));
        QCOMPARE(detalhe.Modifica1->shortcut(), QKeySequence(Qt::Key_Return));
        QCOMPARE(detalhe.Exclui1->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
        QVERIFY(detalhe.N1->isSeparator());
    }

    // Enter per base form: the next control, the next grid column (wrapping), or left to a memo.
    void enter_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<QString>("focoDepois");
        QTest::addColumn<int>("colunaDepois"); // grid cases: the current column afterwards

        // In colunaDepois, -1 means that the grid is not checked. The value 1 stands for a step
        // from column 0 to 1, and 0 for the wrap from the last column, 2, back to the first.
        for (const char *tipo : {"Single", "Consult", "DetailGrid", "Filter"}) {
            QTest::addRow("%s edit", tipo) << tipo << "Edit1" << "Memo1" << -1;
            QTest::addRow("%s grade", tipo) << tipo << "Grade" << "Grade" << 1;
            QTest::addRow("%s grade ultima coluna", tipo) << tipo << "Grade" << "Grade" << 0;
        }
        QTest::addRow("Single memo") << "Single" << "Memo1" << "Memo1" << -1;
        QTest::addRow("Consult memo") << "Consult" << "Memo1" << "Memo1" << -1;
        QTest::addRow("DetailGrid memo") << "DetailGrid" << "Memo1" << "Memo1" << -1;
        // The filter form is the exception: Enter leaves its memo for the next control, while in
        // the other three forms the memo keeps the key.
        QTest::addRow("Filter memo") << "Filter" << "Memo1" << "Grade" << -1;
    }

    void enter()
    {
        QFETCH(QString, tipo);
        QFETCH(QString, foco);
        QFETCH(QString, focoDepois);
        QFETCH(int, colunaDepois);
        const auto formulario = criaFormulario(tipo);
        const Controles c = povoa(areaDe(formulario.get()));
        QVERIFY(ativa(formulario.get()));
        auto *alvo = formulario->findChild<QWidget *>(foco);
        alvo->setFocus();
        QTRY_VERIFY(alvo->hasFocus());
        // The starting column is derived from the expected one: 0 is reached from column 2 by
        // wrapping, 1 from column 0. Both start in row 1, the last row, and the check below
        // requires the row to stay the same.
        if (foco == QLatin1String("Grade"))
            c.grade->setCurrentIndex(c.grade->model()->index(1, colunaDepois == 0 ? 2 : 0));
        QTest::keyClick(alvo, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget()->objectName(), focoDepois);
        if (colunaDepois >= 0) {
            QCOMPARE(c.grade->currentIndex().column(), colunaDepois);
            QCOMPARE(c.grade->currentIndex().row(), 1);
        }
        // The memo starts empty, so a single line break shows that it received Enter exactly once.
        // The filter's memo row is left out because focus moves on there.
        if (foco == QLatin1String("Memo1") && focoDepois == foco)
            QCOMPARE(c.memo->toPlainText(), QStringLiteral("\n"));
        // A QDialog can react to Enter by pressing its default button, so the form must be seen to
        // stay open.
        QVERIFY(formulario->isVisible());
    }

    // With just a label in the client area there is no field to move to, as a QLabel takes no
    // focus by default. Enter goes to the dialog itself, which must neither close nor set a
    // result.
    void enterSemControleNoFiltro()
    {
        TFilter5 filtro;
        new QLabel(QStringLiteral("Sem campos"), filtro.areaCliente());
        QVERIFY(ativa(&filtro));
        QTest::keyClick(&filtro, Qt::Key_Return);
        QVERIFY(filtro.isVisible());
        QCOMPARE(filtro.result(), ResultadoModal::Nenhum);
    }

    // Esc closes every base form with Cancel (the filter dialog through "&Cancela").
    void esc_data()
    {
        QTest::addColumn<QString>("tipo");
        for (const char *tipo : {"Single", "Consult", "DetailGrid", "Filter"})
            QTest::newRow(tipo) << tipo;
    }

    void esc()
    {
        QFETCH(QString, tipo);
        const auto formulario = criaFormulario(tipo);
        const Controles c = povoa(areaDe(formulario.get()));
        QVERIFY(ativa(formulario.get()));
        // Esc is sent from inside a field to show that the form still gets it when an edit has the
        // focus.
        c.edit1->setFocus();
        QTRY_VERIFY(c.edit1->hasFocus());
        QTest::keyClick(c.edit1, Qt::Key_Escape);
        QVERIFY(!formulario->isVisible());
        QCOMPARE(formulario->result(), ResultadoModal::Cancel);
    }

    void botoesDoFiltro()
    {
        TFilter5 filtro;
        auto *edit = new QLineEdit(filtro.areaCliente());
        int saidas = 0;
        DefineOnExit(edit, [&](QWidget *) { ++saidas; });
        QVERIFY(ativa(&filtro));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // click() does not move the focus by itself, so the field's exit handler has to be
        // triggered by what the form does on OK.
        filtro.SpeedButton2->click();
        QCOMPARE(filtro.result(), ResultadoModal::Ok);
        QCOMPARE(saidas, 1); // the field's exit ran before the dialog closed
        // OK closed the dialog, so it is shown again for the second button. The result must then
        // change from Ok to Cancel, which a leftover value could not satisfy.
        QVERIFY(ativa(&filtro));
        filtro.SpeedButton1->click();
        QCOMPARE(filtro.result(), ResultadoModal::Cancel);
    }

    void localizaTiraOFoco()
    {
        TF_Consult_Form5 consulta;
        auto *edit = new QLineEdit(consulta.areaCliente());
        int saidas = 0;
        DefineOnExit(edit, [&](QWidget *) { ++saidas; });
        QVERIFY(ativa(&consulta));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // A programmatic click leaves the focus where it was, so the edit loses it only if the
        // form takes it away. The count of 1 also rules out the exit handler running twice.
        consulta.B_Localiza->click();
        QVERIFY(!edit->hasFocus());
        QCOMPARE(saidas, 1);
    }

    // Title clicks re-order the query: the markers, the quoted field name and a real reopening.
    void cliqueTitulo_data()
    {
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QStringList>("esperado");
        QTest::addColumn<QStringList>("ids");

        // Once the C++ escapes are resolved, the last column reads "va""lor" in SQL, which names
        // the field va"lor.
        const QString select = QStringLiteral("select id, nome, \"va\"\"lor\" from varno.tst_ordem");
        // With no markers in the text, both are appended, WHERE before ORDER BY, followed by the
        // clause on a line of its own.
        QTest::newRow("sem marcador") << QStringList{select} << 1
                                      << QStringList{select, "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"nome\""}
                                      << QStringList{"2", "3", "1"};
        // Starts from the text the previous case ends with. The old clause after the ORDER BY
        // marker is replaced, not added to.
        QTest::newRow("segundo clique") << QStringList{select, "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"nome\""} << 0
                                        << QStringList{select, "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"id\""}
                                        << QStringList{"1", "2", "3"};
        QTest::newRow("aspas no nome") << QStringList{select} << 2
                                       << QStringList{select, "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"va\"\"lor\""}
                                       << QStringList{"2", "3", "1"};
        // A marker inside the first line does not count as one: that line stays untouched and both
        // markers are appended as if none were there.
        QTest::newRow("marcador na primeira linha")
            << QStringList{select + " /* Clausula ORDER BY */"} << 1
            << QStringList{select + " /* Clausula ORDER BY */", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"nome\""}
            << QStringList{"2", "3", "1"};
        // The where line between the markers must survive. The query starts as 3, 2 (Bruno, Ana)
        // and becomes 2, 3 once ordered by id, so the ids reveal whether it was really reopened.
        QTest::newRow("filtro preservado")
            << QStringList{select, "/* Clausula WHERE */", "where id > 1", "/* Clausula ORDER BY */", "order by nome desc"} << 0
            << QStringList{select, "/* Clausula WHERE */", "where id > 1", "/* Clausula ORDER BY */", "ORDER BY \"id\""}
            << QStringList{"2", "3"};
    }

    void cliqueTitulo()
    {
        QFETCH(QStringList, sql);
        QFETCH(int, coluna);
        QFETCH(QStringList, esperado);
        QFETCH(QStringList, ids);
        // Both forms must give the same result for the same data. Each pass builds a new query
        // because the click rewrites its SQL.
        for (int forma = 0; forma < 2; ++forma) {
            TQuery q;
            q.SQL = sql;
            q.open();
            // CliqueTitulo receives just the grid and a column, so the query has to be reachable
            // through this model. Declaring the query first also means that it is destroyed after
            // the model and the grid.
            ModeloQuery modelo(&q);
            QTableView grade;
            modelo.conectaGrade(&grade);
            if (forma == 0) {
                TF_Consult_Form5 consulta;
                consulta.CliqueTitulo(&grade, coluna);
            } else {
                TF_DetailGrid5 detalhe;
                detalhe.CliqueTitulo(&grade, coluna);
            }
            QCOMPARE(q.SQL, esperado);
            QVERIFY(q.active());
            QCOMPARE(nomes(q, 0), ids);
            QCOMPARE(modelo.rowCount(), ids.size());
            // overrideCursor() is null when no override is in force, so this checks that the click
            // leaves no busy cursor behind.
            QVERIFY(!QApplication::overrideCursor());
        }
    }

    void cliqueTituloComFalhaRestauraCursor()
    {
        TQuery q;
        q.SQL = {QStringLiteral("select id, nome from varno.tst_ordem")};
        q.open();
        ModeloQuery modelo(&q);
        // Column 0 is bound to a field the table does not have, so ordering by it fails with
        // ErroBanco. The cursor must be restored on that path too.
        modelo.setColunas({{QStringLiteral("inexistente"), QStringLiteral("X")}});
        QTableView grade;
        modelo.conectaGrade(&grade);
        TF_Consult_Form5 consulta;
        QVERIFY_THROWS_EXCEPTION(ErroBanco, consulta.CliqueTitulo(&grade, 0));
        QVERIFY(!QApplication::overrideCursor());
    }

    void modeloDaQuery()
    {
        TQuery q;
        q.SQL = {QStringLiteral("select id, nome, \"va\"\"lor\", data from varno.tst_ordem order by id")};
        q.open();
        ModeloQuery modelo(&q);
        // Before setColunas is called, the model shows all the query's fields, with their own
        // names as headings.
        QCOMPARE(modelo.columnCount(), 4);
        QCOMPARE(modelo.headerData(1, Qt::Horizontal).toString(), QStringLiteral("nome"));
        QCOMPARE(modelo.data(modelo.index(0, 2)).toString(), QStringLiteral("3.500"));
        // A timestamp at midnight is shown as a date alone, one with a time shows both, and null
        // becomes empty text.
        QCOMPARE(modelo.data(modelo.index(0, 3)).toString(), QStringLiteral("01/03/2024"));
        QCOMPARE(modelo.data(modelo.index(1, 3)).toString(), QStringLiteral("02/03/2024 10:20:30"));
        QCOMPARE(modelo.data(modelo.index(2, 3)).toString(), QString());

        ModeloQuery::Coluna valor(QStringLiteral("va\"lor"), QStringLiteral("Valor"), 3);
        valor.somenteLeitura = true;
        modelo.setColunas({{QStringLiteral("nome"), QStringLiteral("Nome")}, valor});
        // Returning an empty QVariant leaves the cell without a special style. Here only the nome
        // field of row 1 gets a red foreground.
        modelo.estilo = [](int linha, const QString &campo, int papel) -> QVariant {
            if (papel == Qt::ForegroundRole && campo == QLatin1String("nome") && linha == 1)
                return QColor(Qt::red);
            return {};
        };
        // This opens the whole model for editing, yet a column marked somenteLeitura stays
        // read-only, as the two flag checks below show.
        modelo.setEditavel(true);
        // Column numbers now follow setColunas: 1 is the numeric field, which was column 2 above.
        QCOMPARE(modelo.data(modelo.index(1, 1)).toString(), QStringLiteral("1.250"));
        QCOMPARE(modelo.data(modelo.index(1, 1), Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight, Qt::AlignRight);
        QCOMPARE(modelo.data(modelo.index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QVERIFY(!(modelo.flags(modelo.index(0, 1)) & Qt::ItemIsEditable));
        QVERIFY(modelo.flags(modelo.index(0, 0)) & Qt::ItemIsEditable);
        // The field is found although the case differs. The result is a position in the configured
        // columns, not in the query.
        QCOMPARE(modelo.colunaDoCampo(QStringLiteral("NOME")), 0);

        // The grid's current row and the query's current record follow each other; an edit
        // in the grid goes into the record's edit state.
        QTableView grade;
        modelo.conectaGrade(&grade);
        // Record numbers start at 0 like model rows, so grid row 2 is recNo 2. The next lines
        // check the opposite direction.
        grade.setCurrentIndex(modelo.index(2, 0));
        QCOMPARE(q.recNo(), 2);
        q.moveTo(0);
        QCOMPARE(grade.currentIndex().row(), 0);
        // The current record is 0 at this point, so writing to row 1 must first move the query
        // there and then put that record into edit state.
        QVERIFY(modelo.setData(modelo.index(1, 0), QStringLiteral("Beatriz")));
        QCOMPARE(q.recNo(), 1);
        QCOMPARE(q.state(), TQuery::Estado::Edicao);
        QCOMPARE(modelo.data(modelo.index(1, 0)).toString(), QStringLiteral("Beatriz"));
        q.cancel();
        QCOMPARE(modelo.data(modelo.index(1, 0)).toString(), QStringLiteral("Ana"));
        // The appended record counts as a row while it is still pending: 3 becomes 4, and cancel
        // brings it back to 3. Nothing is posted, so the table keeps its rows.
        q.append();
        QCOMPARE(modelo.rowCount(), 4);
        q.cancel();
        QCOMPARE(modelo.rowCount(), 3);
        q.close();
        QCOMPARE(modelo.rowCount(), 0);
    }

    // IDS_0 and IDS_1 in the three languages of the dispatcher.
    void textosTraduzidos_data()
    {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<QString>("ids0");
        QTest::addColumn<QString>("ids1");
        QTest::addColumn<QString>("sair");
        QTest::newRow("portugues") << 1 << "Deseja excluir registro?" << "Dados alterados. Deseja gravar o registro?" << "&Sair";
        QTest::newRow("espanhol") << 2 << "Desea borrar el registro?" << "Desea gravar el registro?" << "&Salir";
        QTest::newRow("ingles") << 3 << "Do you delete record?" << "Do you save record?" << "E&xit";
    }

    void textosTraduzidos()
    {
        QFETCH(int, idioma);
        QFETCH(QString, ids0);
        QFETCH(QString, ids1);
        QFETCH(QString, sair);
        // The form is built before the language changes, so the test covers an already existing
        // form being retranslated. The check below polls until the caption matches.
        TF_DetailGrid5 detalhe;
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(idioma);
        QTRY_COMPARE(detalhe.B_Sair->text(), sair);

        TQuery q;
        q.SQL = {QStringLiteral("select id, nome from varno.tst_ordem order by id")};
        q.CachedUpdates = true;
        q.open();
        ApresentadorGravador gravador;
        // The delete question is answered with No, so the record must remain; the final count of 3
        // depends on it.
        gravador.respostas = {ResultadoModal::No};
        detalhe.ExcluiRegistro(q, true, 0);
        gravador.respostas = {ResultadoModal::Cancel};
        // Acts while the detail form is being presented and ignores other dialogs. The changed
        // field makes leaving raise the save question; its Cancel answer must keep the form open
        // with no result, so done() then closes it explicitly.
        gravador.aoApresentar = [&](QDialog &dialogo) {
            if (&dialogo != &detalhe)
                return;
            q.setFieldValue(QStringLiteral("nome"), QStringLiteral("X"));
            detalhe.B_Sair->click();
            QVERIFY(dialogo.result() == ResultadoModal::Nenhum);
            dialogo.done(ResultadoModal::Cancel);
        };
        detalhe.NovoRegistro(q);
        // The active language belongs to the shared dispatcher, not to this form. It is set back
        // before the comparisons because a failing QCOMPARE returns at once.
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1);
        QCOMPARE(gravador.registros.size(), 3);
        QCOMPARE(gravador.registros[0].mensagem.texto, ids0);
        // Index 0 is the delete question and index 2 the save question, raised while the detail
        // form was being presented. Index 1 is not checked.
        QCOMPARE(gravador.registros[2].mensagem.texto, ids1);
        QCOMPARE(q.recordCount(), 3);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstFormsBase)
#include "tst_formsbase.moc"
