// The weighing summary of a production order: the analytic and summary reports with and
// without the quality break, their totals computed exactly, the empty order, the guarded
// preview button and printing.
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"

#include "forms/relatorio.h"
#include "forms/tf_preview.h"
#include "host/biblioteca.h"
#include "production/board/tf_pesagemdesossaimpressao.h"
#include "session/tquery.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

#include <memory>

namespace {

// The day of order 6001 in the test data. The form looks for company, date and order together, so
// one day later finds nothing.
const QDate DataFixture(2024, 3, 15);

// The bands between the page header and footer, as "Name: text | text".
QStringList corpo(const Relatorio &r)
{
    QStringList linhas;
    // Page header and footer are left out because relatorios checks them separately; the footer
    // also carries the time of issue, which changes with each run.
    for (const BandaImpressa &b : r.bandasImpressas())
        if (b.nome != u"Cabecalho" && b.nome != u"Rodape")
            linhas << b.nome + QStringLiteral(": ") + b.textos.join(QStringLiteral(" | "));
    return linhas;
}

} // namespace

// Each test builds the options form on shared data and drives it through its controls. An
// ApresentadorGravador stands in for the operator: it records each dialog and message, and its
// hook can act on a dialog while it is presented.
class TstImpressaoDesossa : public QObject {
    Q_OBJECT

    std::unique_ptr<BancoTeste> m_banco;
    // Receives the PDF that imprime produces.
    QTemporaryDir m_pasta;

private slots:
    // The library is loaded before it is given the operator's connection, and both steps come
    // before the first form, which needs them to read the order.
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        m_banco = std::make_unique<BancoTeste>();
        TBiblioteca::carrega();
        TBiblioteca::DBSync(m_banco->conectaOperador());
    }

    // The library is shut down while its database still exists; only then is the database dropped.
    void cleanupTestCase()
    {
        TBiblioteca::LibExit();
        m_banco.reset();
    }

    void tela()
    {
        // The arguments are company, date and production order, the same three that nadaAImprimir
        // varies.
        TF_PesagemDesossaImpressao f(1, DataFixture, 6001);
        QCOMPARE(f.RadioGroup1->title(), QStringLiteral("Tipo de Impressão do Relatório"));
        QCOMPARE(f.rbAnalitico->text(), QStringLiteral("&Analítico"));
        QCOMPARE(f.rbSintetico->text(), QStringLiteral("&Sintético (Resumo)"));
        QCOMPARE(f.ckBoxQuebra->text(), QStringLiteral("Fazer Quebra Pela Qualidade da Carcaça"));
        QVERIFY(f.rbAnalitico->isChecked());
        QVERIFY(f.ckBoxQuebra->isChecked());
        QCOMPARE(f.B_Visualiza->text(), QStringLiteral("&Visualiza"));
        QCOMPARE(f.B_Visualiza->toolTip(), QStringLiteral("Exibir o relatório em vídeo"));
        QCOMPARE(f.B_Imprime->text(), QStringLiteral("&Imprime"));
        QCOMPARE(f.B_Imprime->toolTip(), QStringLiteral("Imprimir o relatório"));
        // The form has not been shown yet, so isVisible() would be false for every control.
        // isVisibleTo() tells whether the button would appear with the form.
        QVERIFY(!f.B_Exportar->isVisibleTo(&f));
        QVERIFY(!f.B_Envia->isVisibleTo(&f));
        // Enter moves to the next field.
        f.show();
        // Focus and key presses need an active window, so the test waits for it before it sends
        // Enter.
        QApplication::setActiveWindow(&f);
        QVERIFY(QTest::qWaitForWindowActive(&f));
        f.rbAnalitico->setFocus();
        QTest::keyClick(f.rbAnalitico, Qt::Key_Return);
        QVERIFY(QApplication::focusWidget());
        QVERIFY(QApplication::focusWidget() != f.rbAnalitico);
        // Enter has moved the focus without changing the kind of report chosen.
        QVERIFY(f.rbAnalitico->isChecked());
    }

    // The four rows are the four combinations of the two options. Each expects the whole body in
    // print order: species, then product, then the details and, with the break, the quality.
    void relatorios_data()
    {
        QTest::addColumn<bool>("analitico");
        QTest::addColumn<bool>("quebra");
        QTest::addColumn<QStringList>("esperado");

        const QString bovino = QStringLiteral("CabecalhoEspecie: Espécie: | BOVINO");
        const QString bubalino = QStringLiteral("CabecalhoEspecie: Espécie: | BUBALINO");
        const QString alcatra = QStringLiteral("CabecalhoProduto: 1001 - ALCATRA COM MAMINHA");
        const QString picanha = QStringLiteral("CabecalhoProduto: 1002 - PICANHA");
        // Product totals: weighings, kilograms and ROUND(sum of the three tares / weighings, 3):
        // 26.628 / 5 = 5.3256 -> 5.326.
        const QString totalAlcatra = QStringLiteral("RodapeProduto: Total do Produto:  | Tara Média | 5.326 | 5.00 | 53.37");
        // The totals of products and species show two decimals, so 5.555 kg appears as 5.56.
        const QString totalPicanha = QStringLiteral("RodapeProduto: Total do Produto:  | Tara Média | 3.300 | 1.00 | 5.56");
        const QString totalBubalino = QStringLiteral("RodapeProduto: Total do Produto:  | Tara Média | 4.301 | 1.00 | 20.00");
        // The exact sum 53.371 + 5.555 = 58.926 is rounded for display only.
        const QString especieBovino = QStringLiteral("RodapeEspecie: Total da Espécie:  | 6.00 | 58.93");
        const QString especieBubalino = QStringLiteral("RodapeEspecie: Total da Espécie:  | 1.00 | 20.00");
        // The grand total keeps three decimals and adds the exact weights: 58.926 + 20.000 =
        // 78.926. Adding the figures already rounded would give 78.93.
        const QString geral = QStringLiteral("Sumario: Total Geral | 7.00 | 78.926");

        // The subtotal is the sum of the listed weights: 10.125 + 11.250 + 12.005 = 33.380. The
        // buffalo weighing has no quality and still gets a subtotal, with an empty name.
        QTest::newRow("analítico com quebra") << true << true << QStringList{
            bovino, alcatra,
            QStringLiteral("Detalhe:  10.125 - 11.250 - 12.005 -"),
            QStringLiteral("RodapeQualidade: Qualidade: | PRIMEIRA | Subtotal | 3.00 | 33.380"),
            QStringLiteral("Detalhe:  9.990 -"),
            QStringLiteral("Detalhe:  10.001 -"),
            // The quality's subtotal covers both of its lines (two tare combinations).
            QStringLiteral("RodapeQualidade: Qualidade: | SEGUNDA | Subtotal | 2.00 | 19.991"),
            totalAlcatra, picanha,
            QStringLiteral("Detalhe:  5.555 -"),
            QStringLiteral("RodapeQualidade: Qualidade: | PRIMEIRA | Subtotal | 1.00 | 5.555"),
            totalPicanha, especieBovino, bubalino, alcatra,
            QStringLiteral("Detalhe:  20.000 -"),
            QStringLiteral("RodapeQualidade: Qualidade: |  | Subtotal | 1.00 | 20.000"),
            totalBubalino, especieBubalino, geral};
        // Without the break, weighings are put together across qualities: 10.001 joins the three
        // of PRIMEIRA, while 9.990 stays on a line of its own. The quality bands go and the
        // product totals do not change.
        QTest::newRow("analítico sem quebra") << true << false << QStringList{
            bovino, alcatra,
            QStringLiteral("Detalhe:  9.990 -"),
            QStringLiteral("Detalhe:  10.125 - 11.250 - 12.005 - 10.001 -"),
            totalAlcatra, picanha,
            QStringLiteral("Detalhe:  5.555 -"),
            totalPicanha, especieBovino, bubalino, alcatra,
            QStringLiteral("Detalhe:  20.000 -"),
            totalBubalino, especieBubalino, geral};
        // The summary replaces the lists of weights with one line for each quality, so 9.990 and
        // 10.001 become a single 19.991.
        QTest::newRow("sintético com quebra") << false << true << QStringList{
            bovino, alcatra,
            QStringLiteral("Detalhe: Qualidade: | PRIMEIRA | 3.00 | 33.380"),
            QStringLiteral("Detalhe: Qualidade: | SEGUNDA | 2.00 | 19.991"),
            totalAlcatra, picanha,
            QStringLiteral("Detalhe: Qualidade: | PRIMEIRA | 1.00 | 5.555"),
            totalPicanha, especieBovino, bubalino, alcatra,
            QStringLiteral("Detalhe: Qualidade: |  | 1.00 | 20.000"),
            totalBubalino, especieBubalino, geral};
        // With neither weights nor qualities to show, no detail band is left and the totals follow
        // the product headings directly.
        QTest::newRow("sintético sem quebra") << false << false << QStringList{
            bovino, alcatra, totalAlcatra, picanha, totalPicanha, especieBovino,
            bubalino, alcatra, totalBubalino, especieBubalino, geral};
    }

    void relatorios()
    {
        QFETCH(bool, analitico);
        QFETCH(bool, quebra);
        QFETCH(QStringList, esperado);
        TF_PesagemDesossaImpressao f(1, DataFixture, 6001);
        (analitico ? f.rbAnalitico : f.rbSintetico)->setChecked(true);
        f.ckBoxQuebra->setChecked(quebra);
        ApresentadorGravador apresentador;
        // The form keeps ownership: the pointer is one of its own two reports, as the comparison
        // below shows, so the test must not delete it or use it after the form.
        Relatorio *r = f.PreparaRelatorio();
        QVERIFY(r);
        QCOMPARE(r, analitico ? f.ppAnalitico.get() : f.ppSintetico.get());
        QVERIFY(apresentador.registros.isEmpty());
        QCOMPARE(corpo(*r), esperado);

        const QList<BandaImpressa> bandas = r->bandasImpressas();
        QCOMPARE(bandas.first().nome, QStringLiteral("Cabecalho"));
        // The first thirteen texts are the title and six pairs of label and value. Whatever
        // follows them is not fixed here.
        QCOMPARE(bandas.first().textos.mid(0, 13),
                 (QStringList{analitico ? "Resumo de Pesagem para Desossa - Analítico" : "Resumo de Pesagem para Desossa - Sintético",
                              "Ordem de Produção:", "6001", "Procedência:", "FAZENDA SANTA RITA", "Total Estimado:", "500",
                              "Data:", "15/03/2024", "Placa:", "ABC1D23", "N. Certificado:", "CERT-0601"}));
        QCOMPARE(bandas.last().nome, QStringLiteral("Rodape"));
        QVERIFY(bandas.last().textos.first().startsWith(QStringLiteral("Emissão: ")));
        // The last footer is that of page 1, so the report fits on a single page.
        QCOMPARE(bandas.last().textos.last(), QStringLiteral("Pag.: 1"));
        // The company logo, read for this run.
        QVERIFY(!r->Cabecalho.elemento(QStringLiteral("imgLogotipo"))->imagem.isNull());
    }

    // Each row changes one thing against the order that prints: an order with no weighings,
    // another day or another company.
    void nadaAImprimir_data()
    {
        QTest::addColumn<QVariant>("empresa");
        QTest::addColumn<QDate>("data");
        QTest::addColumn<QVariant>("ordem");
        QTest::newRow("ordem sem pesagens") << QVariant(1) << DataFixture << QVariant(6002);
        QTest::newRow("outra data") << QVariant(1) << DataFixture.addDays(1) << QVariant(6001);
        QTest::newRow("outra empresa") << QVariant(2) << DataFixture << QVariant(6001);
    }

    void nadaAImprimir()
    {
        QFETCH(QVariant, empresa);
        QFETCH(QDate, data);
        QFETCH(QVariant, ordem);
        TF_PesagemDesossaImpressao f(empresa, data, ordem);
        ApresentadorGravador apresentador;
        // Preview and print each look for data by themselves, so two clicks must give two
        // messages.
        f.B_Visualiza->click();
        f.B_Imprime->click();
        QCOMPARE(apresentador.textos(), (QStringList{"Não há nada a ser impresso!!!", "Não há nada a ser impresso!!!"}));
    }

    // The preview is a dialog of the report's options window: it stays above it, and it opens
    // with its title bar and its page inside the screen, whatever the screen's size.
    void previaSobreAsOpcoes()
    {
        TF_PesagemDesossaImpressao f(1, DataFixture, 6001);
        f.show();
        // The options window needs a native window of its own before the preview can be tied to
        // it.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        ApresentadorGravador apresentador;
        QWidget *pai = nullptr;
        QWindow *transitoria = nullptr;
        // The starting values differ from the expected ones, so the checks fail if the hook is
        // never called for a preview.
        Qt::WindowType tipo = Qt::Widget;
        QRect moldura, livre;
        apresentador.aoApresentar = [&](QDialog &dialogo) {
            if (!qobject_cast<TF_Preview *>(&dialogo))
                return;
            // The hook shows the dialog itself and waits, because the frame and the position are
            // real only once the window is on the screen.
            dialogo.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
            pai = dialogo.parentWidget();
            transitoria = dialogo.windowHandle()->transientParent();
            tipo = dialogo.windowType();
            moldura = dialogo.frameGeometry();
            livre = dialogo.screen()->availableGeometry();
            // The values were copied out first: the checks run after the click has returned, when
            // the preview is closed.
            dialogo.done(QDialog::Accepted);
        };
        QTest::mouseClick(f.B_Visualiza, Qt::LeftButton);
        QCOMPARE(apresentador.registros.size(), 1);
        QCOMPARE(pai, &f);
        QCOMPARE(transitoria, f.windowHandle());
        QCOMPARE(tipo, Qt::Dialog);
        // frameGeometry() includes the title bar, so the whole frame must lie in the free area,
        // which leaves out panels and task bars.
        QVERIFY2(livre.contains(moldura), qPrintable(QStringLiteral("%1,%2 %3x%4 outside %5x%6")
                                                         .arg(moldura.x()).arg(moldura.y())
                                                         .arg(moldura.width()).arg(moldura.height())
                                                         .arg(livre.width()).arg(livre.height())));
    }

    void cliqueDuploEmVisualiza()
    {
        TF_PesagemDesossaImpressao f(1, DataFixture, 6001);
        f.show();
        ApresentadorGravador apresentador;
        // The nested click reaches the button from inside the first click's handler. Without a
        // guard it would open a second preview, which would call this hook again.
        apresentador.aoApresentar = [&](QDialog &dialogo) {
            // The second click of a double click arrives while the preview is open.
            if (qobject_cast<TF_Preview *>(&dialogo))
                QTest::mouseClick(f.B_Visualiza, Qt::LeftButton);
        };
        QTest::mouseClick(f.B_Visualiza, Qt::LeftButton);
        // One record means that the nested click opened nothing.
        QCOMPARE(apresentador.registros.size(), 1);
        QCOMPARE(apresentador.registros.first().objeto, QStringLiteral("F_Preview"));
        QCOMPARE(apresentador.registros.first().mensagem.texto, QStringLiteral("Resumo de Pesagem para Desossa - Analítico"));
        // Once the preview is closed, the button works again.
        apresentador.aoApresentar = nullptr;
        QTest::mouseClick(f.B_Visualiza, Qt::LeftButton);
        QCOMPARE(apresentador.registros.size(), 2);
    }

    void imprime()
    {
        TF_PesagemDesossaImpressao f(1, DataFixture, 6001);
        f.rbSintetico->setChecked(true);
        const QString arquivo = m_pasta.filePath(QStringLiteral("sintetico.pdf"));
        ApresentadorGravador apresentador;
        // Acts as the operator in the print dialog: it sends the output to a file and accepts. The
        // .pdf suffix makes QPrinter write PDF, so no real printer is needed.
        apresentador.aoApresentar = [&](QDialog &dialogo) {
            auto *impressao = qobject_cast<QPrintDialog *>(&dialogo);
            QVERIFY(impressao);
            impressao->printer()->setOutputFileName(arquivo);
            dialogo.done(QDialog::Accepted);
        };
        f.B_Imprime->click();
        QCOMPARE(apresentador.registros.size(), 1);
        QCOMPARE(apresentador.registros.first().objeto, QStringLiteral("PrintDialog1"));
        QFile pdf(arquivo);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // A PDF file begins with these bytes, so the check proves that a document was written and
        // not just an empty file.
        QVERIFY(pdf.readAll().startsWith("%PDF-"));

        // Cancelled: nothing is printed.
        QFile::remove(arquivo);
        apresentador.aoApresentar = nullptr;
        // With the hook gone, the prepared answer closes the dialog as a cancel.
        apresentador.respostas = {ResultadoModal::Cancel};
        f.B_Imprime->click();
        QVERIFY(!QFile::exists(arquivo));
    }
};

QTEST_MAIN(TstImpressaoDesossa)
#include "tst_impressaodesossa.moc"
