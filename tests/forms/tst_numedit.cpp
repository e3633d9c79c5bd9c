// TNumEdit: the key filter, the exact reading of its value, its display and its range check.
#include "forms/som.h"
#include "forms/tnumedit.h"

#include "apresentadorgravador.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

// Each test builds a fresh TNumEdit, drives it by key events, a paste or setters, and compares the
// resulting text, weight or display. Beeps are counted in m_bipes through the hook that init()
// installs, so a refused key shows up as a number and not just as unchanged text.
class TstNumEdit : public QObject {
    Q_OBJECT

    int m_bipes = 0;

private slots:
    // Qt Test runs init() and cleanup() around every data row, so each row's beep count starts
    // from zero.
    void init()
    {
        m_bipes = 0;
        instalaBipe([this] { ++m_bipes; });
    }
    // The installed function captures this; replacing it with an empty one keeps it from
    // outlasting the row that needed it.
    void cleanup() { instalaBipe({}); }

    // Values are streamed by position and must match the column order and types. A row reads as:
    // decimals, starting text, cursor, selection start and length, keys, then the expected text,
    // cursor and beeps.
    void filtroDeTeclas_data()
    {
        QTest::addColumn<int>("decimais");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("selInicio"); // -1: no selection
        QTest::addColumn<int>("selTamanho");
        QTest::addColumn<QString>("teclas"); // characters typed; "\b" Backspace, "^a" Ctrl+A
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<int>("cursorEsperado");
        QTest::addColumn<int>("bipes");

        QTest::newRow("digitos") << 2 << "" << 0 << -1 << 0 << "12" << "12" << 2 << 0;
        QTest::newRow("letra bipa") << 2 << "12" << 2 << -1 << 0 << "a" << "12" << 2 << 1;
        QTest::newRow("espaco bipa") << 2 << "12" << 2 << -1 << 0 << " " << "12" << 2 << 1;
        QTest::newRow("virgula vira ponto") << 2 << "12" << 2 << -1 << 0 << "," << "12." << 3 << 0;
        QTest::newRow("ponto") << 2 << "12" << 2 << -1 << 0 << "." << "12." << 3 << 0;
        QTest::newRow("separador com 0 decimais") << 0 << "12" << 2 << -1 << 0 << "," << "12" << 2 << 1;
        // With the cursor at 0 in "1.50", the separator key adds nothing: it moves the cursor to
        // 2, just past the existing separator, without a beep.
        QTest::newRow("separador existente pula") << 2 << "1.50" << 0 << -1 << 0 << "." << "1.50" << 2 << 0;
        // A separator typed after the 1 of "12345" would leave four decimals; the two that fit
        // stay and "45" is dropped silently, giving "1.23".
        QTest::newRow("separador corta o excesso") << 2 << "12345" << 1 << -1 << 0 << "." << "1.23" << 2 << 0;
        QTest::newRow("separador perto do fim") << 2 << "123" << 2 << -1 << 0 << "." << "12.3" << 3 << 0;
        // A selection covering the whole text is replaced, so the existing separator does not
        // count and the text becomes a lone ".".
        QTest::newRow("separador com tudo selecionado") << 2 << "1.50" << 4 << 0 << 4 << "." << "." << 1 << 0;
        // The minus key toggles the sign wherever the cursor is. The cursor moves from 2 to 3 so
        // that it stays beside the same digit; the next row undoes both.
        QTest::newRow("menos troca sinal positivo") << 2 << "12.50" << 2 << -1 << 0 << "-" << "-12.50" << 3 << 0;
        QTest::newRow("menos troca sinal negativo") << 2 << "-12.50" << 3 << -1 << 0 << "-" << "12.50" << 2 << 0;
        // Zero takes no sign, and the key is ignored without a beep.
        QTest::newRow("menos em zero") << 2 << "0.00" << 1 << -1 << 0 << "-" << "0.00" << 1 << 0;
        QTest::newRow("menos com tudo selecionado") << 2 << "12.50" << 5 << 0 << 5 << "-" << "-" << 1 << 0;
        // A digit may not go before the minus sign, so it is refused with a beep; the minus key
        // itself still works at that position, as the next row shows.
        QTest::newRow("negativo na posicao 0") << 2 << "-12.50" << 0 << -1 << 0 << "3" << "-12.50" << 0 << 1;
        QTest::newRow("negativo na posicao 0 com menos") << 2 << "-12.50" << 0 << -1 << 0 << "-" << "12.50" << 0 << 0;
        // With both decimals filled, a digit typed among them overwrites the one after the cursor:
        // "1.2|5" becomes "1.27|". At the end there is nothing to overwrite, hence the beep in the
        // next row.
        QTest::newRow("decimais fixos") << 2 << "1.25" << 3 << -1 << 0 << "7" << "1.27" << 4 << 0;
        QTest::newRow("decimais fixos no fim") << 2 << "1.25" << 4 << -1 << 0 << "7" << "1.25" << 4 << 1;
        QTest::newRow("decimais incompletos") << 2 << "1.2" << 3 << -1 << 0 << "7" << "1.27" << 4 << 0;
        QTest::newRow("decimal com selecao") << 2 << "1.25" << 4 << 2 << 2 << "9" << "1.9" << 3 << 0;
        QTest::newRow("retrocesso no fim") << 2 << "1.25" << 4 << -1 << 0 << "\b" << "1.2" << 3 << 0;
        QTest::newRow("ctrl+a bipa") << 2 << "1.25" << 1 << -1 << 0 << "^a" << "1.25" << 1 << 1;
        // Six keys are accepted, the comma becoming a point, and the fourth decimal is refused:
        // one beep, for the 6.
        QTest::newRow("peso em gramas") << 3 << "" << 0 << -1 << 0 << "12,3456" << "12.345" << 6 << 1;
        // The integer part holds eleven digits, so the twelfth beeps. Leading zeros are left out
        // of that count, which lets the next row reach thirteen characters.
        QTest::newRow("digitos inteiros demais") << 3 << "" << 0 << -1 << 0 << "123456789012" << "12345678901" << 11 << 1;
        QTest::newRow("zeros a esquerda nao contam") << 0 << "00" << 2 << -1 << 0 << "12345678901" << "0012345678901" << 13 << 0;
        QTest::newRow("digito inteiro com decimais") << 2 << "12345678901.5" << 3 << -1 << 0 << "7" << "12345678901.5" << 3 << 1;
    }

    void filtroDeTeclas()
    {
        QFETCH(int, decimais);
        QFETCH(QString, texto);
        QFETCH(int, cursor);
        QFETCH(int, selInicio);
        QFETCH(int, selTamanho);
        QFETCH(QString, teclas);
        QFETCH(QString, esperado);
        QFETCH(int, cursorEsperado);
        QFETCH(int, bipes);

        TNumEdit edit;
        edit.setDecimals(decimais);
        edit.setText(texto);
        edit.setCursorPosition(cursor);
        // The selection is set after the cursor because setCursorPosition() would clear it.
        // setSelection() leaves the cursor at its end, which is why those rows give the same
        // position in the cursor column.
        if (selInicio >= 0)
            edit.setSelection(selInicio, selTamanho);
        // The two special marks are compared with the whole string, so a row cannot mix them with
        // typed characters.
        if (teclas == QLatin1String("^a"))
            QTest::keyClick(&edit, Qt::Key_A, Qt::ControlModifier);
        else if (teclas == QLatin1String("\b"))
            QTest::keyClick(&edit, Qt::Key_Backspace);
        else
            QTest::keyClicks(&edit, teclas);
        QCOMPARE(edit.text(), esperado);
        QCOMPARE(edit.cursorPosition(), cursorEsperado);
        QCOMPARE(m_bipes, bipes);
    }

    // Pasted text passes the rules of typed text: "," is the separator; text that is not a number,
    // has more decimals than the control shows, more integer digits than it holds or lies outside
    // its range is refused with a beep and a message, and the text stays as it was.
    void colar_data()
    {
        QTest::addColumn<int>("decimais");
        QTest::addColumn<double>("minimo");
        QTest::addColumn<double>("maximo");
        QTest::addColumn<QString>("colado");
        QTest::addColumn<QString>("esperado"); // the text afterwards
        QTest::addColumn<QString>("mensagem"); // empty: pasted

        const QString naoNumero = QStringLiteral("O texto colado não é um número.");
        // A minimum and maximum both at zero mean that no range applies, so these rows exercise
        // the other rules.
        QTest::newRow("virgula") << 3 << 0.0 << 0.0 << "1,5" << "1.5" << "";
        QTest::newRow("espacos em volta") << 3 << 0.0 << 0.0 << " 12.25 " << "12.25" << "";
        QTest::newRow("negativo") << 3 << 0.0 << 0.0 << "-0,250" << "-0.250" << "";
        QTest::newRow("no limite de digitos") << 3 << 0.0 << 0.0 << "12345678901.5" << "12345678901.5" << "";
        QTest::newRow("dentro da faixa") << 0 << -99999.0 << 99999.0 << "-99999" << "-99999" << "";
        QTest::newRow("expoente") << 3 << 0.0 << 0.0 << "1e20" << "" << naoNumero;
        QTest::newRow("letras") << 3 << 0.0 << 0.0 << "abc" << "" << naoNumero;
        // The comma counts as a separator here, which gives this text two of them. Text set by
        // setText() is read differently: there the comma is skipped, as leitura_data() shows.
        QTest::newRow("milhar") << 3 << 0.0 << 0.0 << "1,234.5" << "" << naoNumero;
        QTest::newRow("sinal no meio") << 3 << 0.0 << 0.0 << "1-2" << "" << naoNumero;
        // The text is joined from pieces because a plain string literal would end at the NUL when
        // converted.
        QTest::newRow("NUL") << 3 << 0.0 << 0.0 << QStringLiteral("1") + QChar(0) + QStringLiteral("5") << "" << naoNumero;
        QTest::newRow("quebra de linha") << 3 << 0.0 << 0.0 << "1\n2" << "" << naoNumero;
        QTest::newRow("decimais demais") << 2 << 0.0 << 0.0 << "1.255" << ""
                                         << "Este campo aceita no máximo 2 casas decimais.";
        QTest::newRow("sem decimais") << 0 << 0.0 << 0.0 << "1.5" << "" << "Este campo não aceita casas decimais.";
        QTest::newRow("grande demais") << 3 << 0.0 << 0.0 << "123456789012" << "" << "Valor grande demais para este campo.";
        QTest::newRow("fora da faixa") << 0 << -99999.0 << 99999.0 << "100000" << ""
                                       << "Valor fora da faixa deste campo (de -99999 a 99999).";
    }

    void colar()
    {
        QFETCH(int, decimais);
        QFETCH(double, minimo);
        QFETCH(double, maximo);
        QFETCH(QString, colado);
        QFETCH(QString, esperado);
        QFETCH(QString, mensagem);
        TNumEdit edit;
        edit.setDecimals(decimais);
        edit.setMinValue(minimo);
        edit.setMaxValue(maximo);
        // A new control already holds "0.00". It is emptied after the setters, since setDecimals()
        // can rewrite the text, and a refused paste must then leave it empty.
        edit.setText(QString());
        QGuiApplication::clipboard()->setText(colado);
        // Created before the paste so that it records any message the paste raises; the list must
        // hold exactly that message, or nothing.
        ApresentadorGravador gravador;
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.text(), esperado);
        QCOMPARE(gravador.textos(), mensagem.isEmpty() ? QStringList{} : QStringList{mensagem});
        QCOMPARE(m_bipes, mensagem.isEmpty() ? 0 : 1);
        if (mensagem.isEmpty())
            QCOMPARE(edit.peso(), Peso::deTexto(esperado).value());
    }

    void leitura_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("decimal");
        QTest::addColumn<qint64>("gramas");

        QTest::newRow("menos zero") << "-0" << "0" << qint64(0);
        QTest::newRow("vazio") << "" << "0" << qint64(0);
        QTest::newRow("negativo") << "-1.5" << "-1.5" << qint64(-1500);
        // Later separators are dropped, leaving 1.2345. That is 1234.5 grams, and the half rounds
        // up to 1235, while textoDecimal() keeps every digit.
        QTest::newRow("so o primeiro separador") << "1.234.5" << "1.2345" << qint64(1235);
        QTest::newRow("virgula colada some") << "1,234.567" << "1234.567" << qint64(1234567);
        QTest::newRow("peso exato") << "0.1" << "0.1" << qint64(100);
        QTest::newRow("arredonda o grama") << "12.3456" << "12.3456" << qint64(12346);
        // A minus counts only as the first character; here it follows a letter, so both are
        // skipped and 1 remains.
        QTest::newRow("sinal so no inicio") << "a-1" << "1" << qint64(1000);
        // Skipping the letters would leave 1, but text equal to the control's object name reads as
        // zero; leitura() sets that name for this row.
        QTest::newRow("nome do controle") << "NumEdit1" << "0" << qint64(0);
    }

    void leitura()
    {
        QFETCH(QString, texto);
        QFETCH(QString, decimal);
        QFETCH(qint64, gramas);
        TNumEdit edit;
        edit.setObjectName(QStringLiteral("NumEdit1"));
        edit.setText(texto);
        QCOMPARE(edit.textoDecimal(), decimal);
        QCOMPARE(edit.peso().gramas(), gramas);
        QCOMPARE(edit.Value(), QLocale::c().toDouble(decimal));
    }

    void exibicao_data()
    {
        QTest::addColumn<int>("decimais");
        QTest::addColumn<bool>("separador");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("exibido");

        QTest::newRow("milhares") << 2 << true << "1234567.891" << "1,234,567.89";
        QTest::newRow("sem milhares") << 2 << false << "1234567.891" << "1234567.89";
        // Rounding comes before grouping: 999.5 becomes 1000 and only then gets its separator.
        QTest::newRow("arredonda para cima") << 0 << true << "999.5" << "1,000";
        QTest::newRow("negativo") << 2 << true << "-1234.5" << "-1,234.50";
        // The sign goes when the rounded value is zero.
        QTest::newRow("zero negativo") << 3 << true << "-0.0004" << "0.000";
        QTest::newRow("tres casas") << 3 << true << "12.3456" << "12.346";
    }

    void exibicao()
    {
        QFETCH(int, decimais);
        QFETCH(bool, separador);
        QFETCH(QString, texto);
        QFETCH(QString, exibido);
        TNumEdit edit;
        edit.setDecimals(decimais);
        edit.setShowSeparator(separador);
        edit.setText(texto);
        QCOMPARE(edit.textoExibido(), exibido);
        // grab() renders the control, so the painting code runs for every row too.
        QVERIFY(!edit.grab().isNull());
    }

    void escritaExata()
    {
        TNumEdit edit;
        // The double nearest 1.005 lies slightly below it, so rounding the binary value would give
        // 1.00.
        edit.setValue(1.005); // the shortest decimal of the double, rounded half away from zero
        QCOMPARE(edit.text(), QStringLiteral("1.01"));
        edit.setValue(-0.001);
        QCOMPARE(edit.text(), QStringLiteral("0.00"));
        edit.setDecimals(3);
        edit.setPeso(Peso::deGramas(12345));
        QCOMPARE(edit.text(), QStringLiteral("12.345"));
        // Changing the decimals rewrites the text already in the control.
        edit.setDecimals(1);
        QCOMPARE(edit.text(), QStringLiteral("12.3"));
        edit.setDecimals(2);
        edit.setPeso(Peso::deGramas(-2005));
        QCOMPARE(edit.text(), QStringLiteral("-2.01"));
        // The weight is read back from the text: -2005 grams was written as -2.01, so it returns
        // as -2010.
        QCOMPARE(edit.peso().gramas(), qint64(-2010));
    }

    void faixa_data()
    {
        QTest::addColumn<double>("minimo");
        QTest::addColumn<double>("maximo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("dentro");

        QTest::newRow("sem faixa") << 0.0 << 0.0 << "-99999" << true;
        QTest::newRow("dentro") << 1.0 << 10.0 << "10.00" << true;
        QTest::newRow("acima") << 1.0 << 10.0 << "10.01" << false;
        QTest::newRow("abaixo") << 1.0 << 10.0 << "0.99" << false;
        // The double 0.3 is slightly less than 0.3, so a limit taken from its binary value would
        // reject "0.30".
        QTest::newRow("limite decimal exato") << 0.1 << 0.3 << "0.30" << true;
        // One limit at zero still makes a range; only both at zero switch it off.
        QTest::newRow("negativo") << -5.0 << 0.0 << "-5.01" << false;
    }

    void faixa()
    {
        QFETCH(double, minimo);
        QFETCH(double, maximo);
        QFETCH(QString, texto);
        QFETCH(bool, dentro);
        TNumEdit edit;
        edit.setMinValue(minimo);
        edit.setMaxValue(maximo);
        edit.setText(texto);
        QCOMPARE(edit.dentroDaFaixa(), dentro);
    }

    // Leaving with a value out of range keeps the focus in the control: the handler runs (or a
    // beep without one), the text is selected and editingFinished is not emitted.
    void saidaForaDaFaixa_data()
    {
        QTest::addColumn<bool>("comManipulador");
        QTest::newRow("com OnOutOfRange") << true;
        QTest::newRow("sem OnOutOfRange") << false;
    }

    void saidaForaDaFaixa()
    {
        QFETCH(bool, comManipulador);
        QWidget janela;
        auto *layout = new QVBoxLayout(&janela);
        auto *edit = new TNumEdit(&janela);
        auto *outro = new QLineEdit(&janela);
        layout->addWidget(edit);
        layout->addWidget(outro);
        edit->setMinValue(1);
        edit->setMaxValue(10);
        int foraDaFaixa = 0;
        if (comManipulador)
            connect(edit, &TNumEdit::OnOutOfRange, &janela, [&] { ++foraDaFaixa; });
        QSignalSpy terminou(edit, &QLineEdit::editingFinished);
        janela.show();
        janela.activateWindow();
        // Keyboard focus needs an active window, so the focus checks wait for it.
        QVERIFY(QTest::qWaitForWindowActive(&janela));
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // Gaining focus selects everything, so the "20" typed next replaces "0.00" instead of
        // being inserted into it.
        QCOMPARE(edit->selectedText(), QStringLiteral("0.00"));
        QTest::keyClicks(edit, QStringLiteral("20"));
        outro->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        // The refused exit still formats the value to two decimals, and selects it so that the
        // next key replaces it.
        QCOMPARE(edit->selectedText(), QStringLiteral("20.00"));
        QCOMPARE(foraDaFaixa, comManipulador ? 1 : 0);
        QCOMPARE(m_bipes, comManipulador ? 0 : 1);
        QCOMPARE(terminou.count(), 0);

        // 5 replaces the selected "20.00" and lies between 1 and 10, so this time the focus moves
        // and editingFinished is emitted for the first time.
        QTest::keyClicks(edit, QStringLiteral("5"));
        outro->setFocus();
        QTRY_VERIFY(outro->hasFocus());
        QCOMPARE(terminou.count(), 1);
        QCOMPARE(edit->textoExibido(), QStringLiteral("5.00"));

        // A click on the unfocused control focuses it and selects everything.
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, edit->height() / 2));
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->selectedText(), QStringLiteral("5.00"));
    }
};

QTEST_MAIN(TstNumEdit)
#include "tst_numedit.moc"
