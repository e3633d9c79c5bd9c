// The second copy dialog against a real database: the label's details, the labels that may not
// be copied, the reason's validation (typed, Enter, F3 search, leaving the field) and OK.
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"

#include "forms/tf_impressaoetiquetasmensagem.h"
#include "forms/tf_pesquisaglobal5.h"
#include "host/biblioteca.h"
#include "labels/tf_impressao2via.h"
#include "session/datamodule.h"
#include "session/erros.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Runs the second copy dialog with no user at hand: a case sets idLoteEntrada, creates an
// ApresentadorGravador and calls Executa, which returns once the presented dialog has been
// answered. The aoApresentar callback plays the user while Executa is still running, and the
// recorder's registros tell afterwards which dialogs and messages appeared, and in what order. The
// connection, the data module and the error handler are made once in initTestCase and shared by
// the cases. An exception that reaches the handler is kept in m_erros and makes cleanup fail the
// case.
const QString NaoEncontrada = QStringLiteral(
    "Número de Etiqueta inexistente ou já expedida!\nCaso a etiqueta for expedida, utilize a reimpressão.");
const QString MotivoNaoLocalizado = QStringLiteral("Motivo Impressão 2ª Via não Localizado!");
const QString MotivoObrigatorio = QStringLiteral("É obrigatório informar o motivo da 2ª Via da Etiqueta!");

// Both the object names of the detail labels and the order in which etiquetaEncontrada reads them,
// so each row's "valores" must follow it: the fifth value, "1.500", belongs to TARA_TOTAL.
const QStringList Colunas = {"DESCRICAO_PRODUTO", "NUMERO_LOTE",     "QUANTIDADE",    "PESO_BRUTO",  "TARA_TOTAL",
                             "PESO_LIQUIDO",      "USUARIO_CRIACAO", "DATA_PRODUCAO", "NUMERO_CAIXA"};

// Callbacks also receive other dialogs, such as the search in pesquisa. Without this filter, a
// dialog opened by a click in the script could start the same script again inside itself.
bool ehDialogo(const QDialog &dialogo)
{
    return dialogo.objectName() == u"F_Impressao2Via";
}

} // namespace

// Qt Test runs the private slots as cases; a slot with a matching _data slot runs once per row of
// that table.
class TstImpressao2Via : public QObject {
    Q_OBJECT

private:
    // Supplies the connection that m_modulo adopts, so it is created before the module and
    // released after it.
    std::unique_ptr<BancoTeste> m_banco;
    std::unique_ptr<TDataModule_Library> m_modulo;
    // Error texts of the current case only: init empties the list, the installed handler fills it
    // and cleanup demands that it be empty.
    QStringList m_erros;

    // The texts of the message boxes shown, in order.
    static QStringList mensagens(const ApresentadorGravador &gravador)
    {
        QStringList lista;
        for (const auto &r : gravador.registros)
            if (r.classe == u"TF_ImpressaoEtiquetasMensagem") {
                lista << r.mensagem.texto;
                // A box with anything but a single Ok button adds an extra entry, so the caller's
                // comparison of the list fails without a separate check.
                if (r.mensagem.botoes != QList<int>{ResultadoModal::Ok})
                    lista << QStringLiteral("<botões errados>");
            }
        return lista;
    }

private slots:
    void initTestCase()
    {
        m_banco = std::make_unique<BancoTeste>();
        m_modulo = std::make_unique<TDataModule_Library>();
        m_modulo->adotaConexao(m_banco->conectaOperador());
        // The handler captures this, so it must be replaced before the test object goes away;
        // cleanupTestCase does that first.
        instalaManipuladorErro([this](const std::exception &e) { m_erros << mensagemDe(e); });
    }

    void init() { m_erros.clear(); }
    // Runs after each row, so an unexpected exception fails the case even when the comparisons in
    // its body passed.
    void cleanup() { QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n'))); }

    void cleanupTestCase()
    {
        // Undoes initTestCase backwards: the handler that points at this object, the module that
        // took the connection, the connection, and last the database object behind them.
        instalaManipuladorErro({});
        m_modulo.reset();
        BancoTeste::fecha(QStringLiteral("host"));
        m_banco.reset();
    }

    void formulario()
    {
        TF_Impressao2Via d;
        // The trailing space is part of the expected title.
        QCOMPARE(d.windowTitle(), QStringLiteral("Impressão Segunda Via "));
        QCOMPARE(d.SpeedButton2->text(), QStringLiteral("&OK"));
        QCOMPARE(d.SpeedButton1->text(), QStringLiteral("&Cancela"));
        QCOMPARE(d.findChild<QLabel *>(QStringLiteral("lblMotivoEstorno"))->text(), QStringLiteral("Motivo"));
        // The dash is the text before any validation; a refused reason leaves this label empty
        // instead, as motivo checks.
        QCOMPARE(d.findChild<QLabel *>(QStringLiteral("txtMotivo"))->text(), QStringLiteral("-"));
        QVERIFY(d.findChild<QLineEdit *>(QStringLiteral("edtMotivo")));
        QVERIFY(d.findChild<QToolButton *>(QStringLiteral("btnMotivo")));
        auto *grupo = d.findChild<QGroupBox *>(QStringLiteral("GroupBox1"));
        QCOMPARE(grupo->title(), QStringLiteral("Detalhes da Etiqueta"));
        // Searched from the group box, so a detail label placed elsewhere on the form fails here.
        for (const QString &coluna : Colunas)
            QVERIFY2(grupo->findChild<QLabel *>(coluna), qPrintable(coluna));
        QStringList titulos;
        for (int i = 1; i <= 9; ++i)
            titulos << grupo->findChild<QLabel *>(QStringLiteral("Label%1").arg(i))->text();
        // Label1 to Label9 caption the details in the same order as Colunas, from the product to
        // NUMERO_CAIXA.
        QCOMPARE(titulos, (QStringList{"Produto:", "Lote:", "Quantidade:", "Peso Bruto:", "Tara:", "Peso Líquido:",
                                       "Usuário:", "Data de Produção:", "Número de Série:"}));
    }

    void etiquetaEncontrada_data()
    {
        // A QVariant column lets the rows pass the id as a number, as text or, in
        // etiquetaRecusada, as a null value.
        QTest::addColumn<QVariant>("id");
        QTest::addColumn<QStringList>("valores");
        // The weights agree with each other: 21.625 gross less 1.500 tare gives 20.125 net. The
        // product code is expected with at least five digits, hence 00012.
        QTest::newRow("caixa") << QVariant(80001)
                               << QStringList{"00012 - PICANHA BOVINA", "L2024-0315", "2", "21.625", "1.500",
                                              "20.125", "OPERADOR", "15/03/2024", "000123456789"};
        // Covers the thousands separators, an empty lot and a seven-digit code that must not be
        // cut; 1,234,568.000 less 0.109 gives 1,234,567.891.
        QTest::newRow("milhares, sem lote, código longo, id como texto")
            << QVariant(QStringLiteral("80005"))
            << QStringList{"1234567 - FRALDINHA BOVINA", "", "1,234", "1,234,568.000", "0.109", "1,234,567.891",
                           "SUPERVISOR", "16/03/2024", "000123456793"};
    }

    // A label in stock: the nine details shown formatted; Cancel ends without a message.
    void etiquetaEncontrada()
    {
        QFETCH(QVariant, id);
        QFETCH(QStringList, valores);
        TF_Impressao2Via d;
        d.idLoteEntrada = id;
        ApresentadorGravador gravador;
        QStringList vistos;
        gravador.aoApresentar = [&](QDialog &dialogo) {
            if (!ehDialogo(dialogo))
                return;
            // Read while the dialog is being presented, which proves that the details are filled
            // in before the user sees it.
            for (const QString &coluna : Colunas)
                vistos << d.dado(coluna)->text();
            d.SpeedButton1->click();
        };
        QCOMPARE(d.Executa(), ResultadoModal::Cancel);
        QCOMPARE(vistos, valores);
        // One record means that the dialog itself was the only thing presented, so no message box
        // came up.
        QCOMPARE(gravador.registros.size(), 1);
        QCOMPARE(gravador.registros.first().classe, QStringLiteral("TF_Impressao2Via"));
        QCOMPARE(d.dado(QStringLiteral("PESO_LIQUIDO"))->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(d.dado(QStringLiteral("DESCRICAO_PRODUTO"))->palette().color(QPalette::WindowText), QColor(Qt::blue));
        QCOMPARE(d.dado(QStringLiteral("TARA_TOTAL"))->palette().color(QPalette::WindowText), QColor(0, 0, 128));
        QVERIFY(d.dado(QStringLiteral("NUMERO_CAIXA"))->font().bold());
    }

    void etiquetaRecusada_data()
    {
        QTest::addColumn<QVariant>("id");
        QTest::newRow("expedida") << QVariant(80002);
        QTest::newRow("ligada a pedido") << QVariant(80003);
        QTest::newRow("produto sem material") << QVariant(80004);
        QTest::newRow("inexistente") << QVariant(99999);
        // A null id must end in the same message as an unknown one, not in an exception.
        QTest::newRow("sem etiqueta") << QVariant();
    }

    // A label that may not be copied: the message, then Cancel without the dialog.
    void etiquetaRecusada()
    {
        QFETCH(QVariant, id);
        TF_Impressao2Via d;
        d.idLoteEntrada = id;
        ApresentadorGravador gravador;
        QCOMPARE(d.Executa(), ResultadoModal::Cancel);
        QCOMPARE(d.result(), ResultadoModal::Cancel);
        QCOMPARE(mensagens(gravador), QStringList{NaoEncontrada});
        // The single record is the message, so the dialog was never presented.
        QCOMPARE(gravador.registros.size(), 1);
        QCOMPARE(gravador.registros.first().mensagem.somErro, true);
        // A refused label must leave no details behind in the form.
        QVERIFY(d.dado(QStringLiteral("NUMERO_CAIXA"))->text().isEmpty());
    }

    void motivo_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("campo");      // edtMotivo afterwards
        QTest::addColumn<QString>("descricao");  // txtMotivo afterwards
        QTest::addColumn<QStringList>("msgs");
        QTest::addColumn<int>("resultado");      // of the dialog after OK
        // Empty, blank and "0" all count as no reason: the field is cleared and OK reports that a
        // reason is required. Text that names no known reason stays in the field and gets the
        // other message.
        QTest::newRow("vazio") << "" << "" << "" << QStringList{MotivoObrigatorio} << ResultadoModal::Nenhum;
        QTest::newRow("espaços") << "   " << "" << "" << QStringList{MotivoObrigatorio} << ResultadoModal::Nenhum;
        QTest::newRow("zero") << "0" << "" << "" << QStringList{MotivoObrigatorio} << ResultadoModal::Nenhum;
        QTest::newRow("desconhecido") << "99" << "99" << "" << QStringList{MotivoNaoLocalizado} << ResultadoModal::Nenhum;
        QTest::newRow("texto") << "abc" << "abc" << "" << QStringList{MotivoNaoLocalizado} << ResultadoModal::Nenhum;
        // One above the largest 32-bit integer, 2147483647. Numbers out of range must be reported
        // as unknown reasons, not raise a conversion error; the next two rows do the same below
        // the minimum and beyond 64 bits.
        QTest::newRow("além do inteiro") << "2147483648" << "2147483648" << "" << QStringList{MotivoNaoLocalizado}
                                         << ResultadoModal::Nenhum;
        QTest::newRow("aquém do inteiro") << "-2147483649" << "-2147483649" << "" << QStringList{MotivoNaoLocalizado}
                                          << ResultadoModal::Nenhum;
        QTest::newRow("além do bigint") << "99999999999999999999" << "99999999999999999999" << ""
                                        << QStringList{MotivoNaoLocalizado} << ResultadoModal::Nenhum;
        QTest::newRow("válido") << "2" << "2" << "ETIQUETA ILEGÍVEL" << QStringList{} << ResultadoModal::Ok;
        // The spaces are ignored when looking up reason 3 but stay in the field as typed.
        QTest::newRow("válido com espaços") << " 3 " << " 3 " << "FALHA NA IMPRESSORA" << QStringList{}
                                            << ResultadoModal::Ok;
    }

    // OK validates the typed reason first; only a known reason ends the dialog with OK.
    void motivo()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, campo);
        QFETCH(QString, descricao);
        QFETCH(QStringList, msgs);
        QFETCH(int, resultado);
        TF_Impressao2Via d;
        d.idLoteEntrada = 80001;
        ApresentadorGravador gravador;
        int resultadoAposOk = -1;
        QString campoAposOk, descricaoAposOk;
        gravador.aoApresentar = [&](QDialog &dialogo) {
            if (!ehDialogo(dialogo))
                return;
            d.edtMotivo->setText(digitado);
            d.SpeedButton2->click();
            // Taken here because the Cancel click below would replace the result that OK left.
            resultadoAposOk = d.result();
            campoAposOk = d.edtMotivo->text();
            descricaoAposOk = d.txtMotivo->text();
            // A refused OK leaves the dialog open, so the script cancels it; that is why Executa
            // is expected to return Cancel for those rows.
            if (d.result() == ResultadoModal::Nenhum)
                d.SpeedButton1->click();
        };
        const int fim = d.Executa();
        QCOMPARE(resultadoAposOk, resultado);
        QCOMPARE(fim, resultado == ResultadoModal::Ok ? ResultadoModal::Ok : ResultadoModal::Cancel);
        QCOMPARE(campoAposOk, campo);
        QCOMPARE(descricaoAposOk, descricao);
        QCOMPARE(mensagens(gravador), msgs);
    }

    // Enter and leaving the field validate; an unknown reason keeps the focus in the field.
    void validacaoNoCampo()
    {
        TF_Impressao2Via d;
        d.idLoteEntrada = 80001;
        ApresentadorGravador gravador;
        QStringList apos;
        gravador.aoApresentar = [&](QDialog &dialogo) {
            if (!ehDialogo(dialogo))
                return;
            // A field takes the keyboard focus only in a visible, active window, and the focus is
            // what this case checks.
            d.show();
            QApplication::setActiveWindow(&d);
            d.edtMotivo->setFocus();
            QCOMPARE(d.focusWidget(), d.edtMotivo);

            d.edtMotivo->setText(QStringLiteral("1"));
            QTest::keyClick(d.edtMotivo, Qt::Key_Return);
            apos << d.txtMotivo->text();
            // Puts the focus back explicitly, so the next step does not depend on where Enter left
            // it after a valid reason.
            d.edtMotivo->setFocus();

            d.edtMotivo->setText(QStringLiteral("7"));
            QTest::keyClick(d.edtMotivo, Qt::Key_Return);
            // Reason 7 is unknown: the description of reason 1 must be wiped while the typed 7
            // remains for correction.
            apos << d.txtMotivo->text() << d.edtMotivo->text();
            QCOMPARE(d.focusWidget(), d.edtMotivo);

            d.edtMotivo->setText(QStringLiteral("3"));
            d.edtMotivo->clearFocus(); // leaving the field
            apos << d.txtMotivo->text();

            d.edtMotivo->setFocus();
            d.edtMotivo->setText(QStringLiteral("0"));
            // Key_Enter is the keypad key, whereas Key_Return above is the main one; both must
            // validate.
            QTest::keyClick(d.edtMotivo, Qt::Key_Enter);
            apos << d.txtMotivo->text() << d.edtMotivo->text();
            d.SpeedButton1->click();
        };
        QCOMPARE(d.Executa(), ResultadoModal::Cancel);
        QCOMPARE(apos, (QStringList{"ETIQUETA DANIFICADA", "", "7", "FALHA NA IMPRESSORA", "", ""}));
        // Only the 7 produces a message. The "0" clears the field silently here, because a missing
        // reason is reported when OK is pressed.
        QCOMPARE(mensagens(gravador), QStringList{MotivoNaoLocalizado});
    }

    void pesquisa_data()
    {
        QTest::addColumn<bool>("porTecla");
        QTest::addColumn<bool>("escolhe");
        QTest::newRow("botão, escolhido") << false << true;
        QTest::newRow("F3, escolhido") << true << true;
        QTest::newRow("botão, cancelado") << false << false;
    }

    // The search lists the reasons; a reason chosen there is validated and described at once.
    void pesquisa()
    {
        QFETCH(bool, porTecla);
        QFETCH(bool, escolhe);
        TF_PesquisaGlobal5 global;
        // The dialog reaches the search form through this global pointer, so it must be set before
        // Executa and reset before the local form is destroyed.
        F_PesquisaGlobal5 = &global;
        TF_Impressao2Via d;
        d.idLoteEntrada = 80001;
        ApresentadorGravador gravador;
        QStringList colunas;
        int resultado = -1;
        gravador.aoApresentar = [&](QDialog &dialogo) {
            // The search is presented from within the F3 key or button click below, so this branch
            // runs nested inside the dialog's own branch.
            if (&dialogo == &global) {
                for (int i = 0; i < global.ComboBox1->count(); ++i)
                    colunas << global.ComboBox1->itemText(i);
                QCOMPARE(global.ComboBox1->currentText(), QStringLiteral("Descrição"));
                if (!escolhe) {
                    global.B_CancelaClick();
                    return;
                }
                global.Word_Search->setText(QStringLiteral("ileg"));
                global.B_Localiza->click(); // one row: chosen at once
                return;
            }
            if (!ehDialogo(dialogo))
                return;
            if (porTecla) {
                d.show();
                QApplication::setActiveWindow(&d);
                d.edtMotivo->setFocus();
                QTest::keyClick(d.edtMotivo, Qt::Key_F3);
            } else {
                d.btnMotivo->click();
            }
            // The focus must be in the reason field after the search, whether it was opened by key
            // or button and whether a reason was chosen or not.
            QCOMPARE(d.focusWidget(), d.edtMotivo);
            // OK shows what the search left behind: reason 2 is accepted, while a cancelled search
            // leaves the field empty and brings the message about the required reason.
            d.SpeedButton2->click();
            resultado = d.result();
            if (resultado == ResultadoModal::Nenhum)
                d.SpeedButton1->click();
        };
        d.Executa();
        F_PesquisaGlobal5 = nullptr;
        QCOMPARE(colunas, (QStringList{"Código", "Descrição"}));
        // Record 0 is the second copy dialog and record 1 the search opened from it.
        QCOMPARE(gravador.registros.at(1).classe, QStringLiteral("TF_PesquisaGlobal5"));
        if (escolhe) {
            QCOMPARE(d.edtMotivo->text(), QStringLiteral("2"));
            QCOMPARE(d.txtMotivo->text(), QStringLiteral("ETIQUETA ILEGÍVEL"));
            QCOMPARE(resultado, ResultadoModal::Ok);
            QCOMPARE(mensagens(gravador), QStringList{});
        } else {
            QCOMPARE(d.edtMotivo->text(), QString());
            QCOMPARE(resultado, ResultadoModal::Nenhum);
            QCOMPARE(mensagens(gravador), QStringList{MotivoObrigatorio});
        }
    }
};

// Provides main with a QApplication, which the widgets need; the moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TstImpressao2Via)
#include "tst_impressao2via.moc"
