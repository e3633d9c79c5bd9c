// The band report: number masks, the layout of pages, groups and memos, PDF output, and the
// preview window with its paging, keys, zoom and printing.
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"

#include "forms/relatorio.h"
#include "forms/relatorioformato.h"
#include "forms/relatoriovisualizador.h"
#include "forms/tf_preview.h"
#include "forms/tnumedit.h"
#include "host/biblioteca.h"
#include "session/erros.h"
#include "session/tquery.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Returns the number of pages in a PDF by scanning its raw bytes, or -1 when the file can't be
// opened or lacks the %PDF- start or the %%EOF end. Since a page count is never negative, a broken
// file can't match the page count a test compares it with.
int paginasPdf(const QString &caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = arquivo.readAll();
    // trimmed() drops the line break that may follow %%EOF.
    if (!pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF"))
        return -1;
    int paginas = 0;
    // [^s] skips the /Type /Pages nodes of the page tree, so only single pages count. Latin-1 maps
    // each byte to one character, so binary streams in the file don't upset the search.
    auto it = QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")).globalMatch(QString::fromLatin1(pdf));
    while (it.hasNext()) {
        it.next();
        ++paginas;
    }
    return paginas;
}

} // namespace

class TstRelatorio : public QObject {
    Q_OBJECT

    std::unique_ptr<BancoTeste> m_banco;
    // Holds the PDFs the tests write; the directory and its contents go away with the test object.
    QTemporaryDir m_pasta;

    // 95 records in groups of ten; record 7 carries a long memo.
    std::unique_ptr<TQuery> dados(int registros)
    {
        // The integer division puts n 1 to 10 in grupo 0 and 91 to 95 in grupo 9. The order by n
        // keeps each group's rows together and fixes the sequence the tests expect. With registros
        // 0 the series is empty and the query opens without rows.
        auto q = std::make_unique<TQuery>();
        q->SQL = {QStringLiteral("select n, (n - 1) / 10 as grupo, n * 1.5 as valor,"),
                  QStringLiteral("       repeat('texto longo ', case when n = 7 then 80 else 1 end) as memo"),
                  QStringLiteral("  from generate_series(1, :REGISTROS) n order by n")};
        q->setParam(QStringLiteral("REGISTROS"), registros);
        q->open();
        return q;
    }

    // Fills the report with the bands shared by the tests. The report is handed the raw query
    // pointer, so the query has to outlive its use; callers declare q before r, which destroys r
    // first.
    static void monta(Relatorio &r, TQuery *q)
    {
        r.titulo = QStringLiteral("Teste");
        r.dados = q;
        r.Cabecalho.nome = QStringLiteral("Cabecalho");
        r.Cabecalho.altura = 15;
        r.Cabecalho.texto(QStringLiteral("t"), QRectF(0, 0, 190, 10), QStringLiteral("Relatório de Teste"), 12, true);
        r.Titulo.nome = QStringLiteral("Titulo");
        r.Titulo.altura = 10;
        r.Titulo.texto(QStringLiteral("t"), QRectF(0, 0, 190, 8), QStringLiteral("Título"));
        GrupoRelatorio g;
        g.nome = QStringLiteral("Grupo");
        // The group's key: a group lasts while consecutive rows give the same value, so the rows
        // have to arrive sorted by it.
        g.chave = [](const ContextoRelatorio &c) { return c.valor(QStringLiteral("grupo")); };
        g.cabecalho.nome = QStringLiteral("CabecalhoGrupo");
        g.cabecalho.altura = 6;
        g.cabecalho.campo(QStringLiteral("g"), QRectF(0, 0, 100, 6),
                          [](const ContextoRelatorio &c) { return QStringLiteral("Grupo ") + c.valor(QStringLiteral("grupo")).toString(); });
        g.rodape.nome = QStringLiteral("RodapeGrupo");
        g.rodape.altura = 6;
        // Prints sum/count for the group. Level 0 is this first group: records 1 to 10 give 1.5 *
        // 55, so "82.500/10".
        g.rodape.campo(QStringLiteral("s"), QRectF(0, 0, 100, 6), [](const ContextoRelatorio &c) {
            return FormataNumero(c.soma(QStringLiteral("valor"), 0).texto(3), QStringLiteral("#,##0.000"))
                   + u'/' + QString::number(c.conta(0));
        });
        r.grupos = {g};
        r.Detalhe.nome = QStringLiteral("Detalhe");
        r.Detalhe.altura = 6;
        r.Detalhe.campo(QStringLiteral("n"), QRectF(0, 0, 20, 6), [](const ContextoRelatorio &c) { return c.valor(QStringLiteral("n")).toString(); });
        // The only field that wraps; with it the detail band can grow past its 6 mm when the memo
        // is long. The field n is added before it, so n is the first text of each printed detail
        // band.
        r.Detalhe.campo(QStringLiteral("m"), QRectF(20, 0, 100, 6), [](const ContextoRelatorio &c) { return c.valor(QStringLiteral("memo")).toString(); })
            .quebraLinha = true;
        r.Sumario.nome = QStringLiteral("Sumario");
        r.Sumario.altura = 8;
        // Level -1 sums over the whole report rather than a group.
        r.Sumario.campo(QStringLiteral("t"), QRectF(0, 0, 100, 8), [](const ContextoRelatorio &c) {
            return FormataNumero(c.soma(QStringLiteral("valor"), -1).texto(3), QStringLiteral("#,##0.000"));
        });
        r.Rodape.nome = QStringLiteral("Rodape");
        r.Rodape.altura = 8;
        // Page 1 already prints the total, so the footer text depends on the layout of all the
        // pages being known.
        r.Rodape.campo(QStringLiteral("p"), QRectF(0, 0, 190, 8), [](const ContextoRelatorio &c) {
            return QStringLiteral("Pag.: %1 de %2").arg(c.pagina()).arg(c.totalPaginas());
        });
    }

private slots:
    // The test database has to exist before the library is given a connection from it; the queries
    // in the tests are opened after this.
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        m_banco = std::make_unique<BancoTeste>();
        TBiblioteca::carrega();
        TBiblioteca::DBSync(m_banco->conectaOperador());
    }

    // Reverse of the setup: the library is shut down while the database it was connected to still
    // exists.
    void cleanupTestCase()
    {
        TBiblioteca::LibExit();
        m_banco.reset();
    }

    // Decimals are passed as text so that they arrive exactly as written: as a double, 2.675 is
    // slightly below its decimal value and would not be a true half. Halves round away from zero,
    // on the negative side too.
    void mascaras_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("mascara");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("milhar") << QVariant(QStringLiteral("1234.5")) << "#,##0.000" << "1,234.500";
        QTest::newRow("meio para cima") << QVariant(QStringLiteral("0.0005")) << "#,##0.000" << "0.001";
        QTest::newRow("negativo meio") << QVariant(QStringLiteral("-2.675")) << "#,##0.00" << "-2.68";
        // A negative value that rounds to zero loses its sign.
        QTest::newRow("negativo zero") << QVariant(QStringLiteral("-0.0004")) << "#,##0.000" << "0.000";
        // The carry runs through to a new digit, which then needs its thousands separator.
        QTest::newRow("vai um") << QVariant(QStringLiteral("999.995")) << "#,##0.00" << "1,000.00";
        QTest::newRow("inteiro zeros") << QVariant(7) << "0000" << "0007";
        QTest::newRow("quantidade") << QVariant(QStringLiteral("3600.000")) << "##,###,##0" << "3,600";
        QTest::newRow("sem milhar") << QVariant(QStringLiteral("1234567.891")) << "0" << "1234568";
        // # after the point drops trailing zeros, where 0 keeps them.
        QTest::newRow("decimais opcionais") << QVariant(QStringLiteral("12.50")) << "#,##0.##" << "12.5";
        QTest::newRow("double") << QVariant(2.5) << "#,##0.00" << "2.50";
        QTest::newRow("inteiro grande") << QVariant(qint64(1234567)) << "#,##0.00" << "1,234,567.00";
        // Null and text that isn't a number both give an empty string, not a zero.
        QTest::newRow("nulo") << QVariant() << "#,##0.000" << "";
        QTest::newRow("texto") << QVariant(QStringLiteral("abc")) << "#,##0.000" << "";
    }

    void mascaras()
    {
        QFETCH(QVariant, valor);
        QFETCH(QString, mascara);
        QFETCH(QString, esperado);
        QCOMPARE(FormataNumero(valor, mascara), esperado);
    }

    // Checks the layout by replaying each page's bands from top to bottom, then compares the
    // details, sums and memo heights gathered on the way.
    void paginasGruposEMemos()
    {
        auto q = dados(95);
        Relatorio r;
        monta(r, q.get());
        r.gera();
        const QList<BandaImpressa> bandas = r.bandasImpressas();
        // Between the header's end at 25 mm and the footer at 279 there are 254 mm. The details
        // (95 * 6) and ten pairs of group bands (10 * 12) take at least 690, so two pages can't
        // hold them.
        QVERIFY(r.paginas() >= 3);

        // Where the footer starts, in mm: A4 height less the 10 mm bottom margin and the 8 mm
        // footer. The other bands have to end at or above 279.
        const double limite = 297 - 10 - 8;
        QList<int> detalhes;
        QStringList somas;
        int titulos = 0;
        for (int pagina = 1; pagina <= r.paginas(); ++pagina) {
            QList<BandaImpressa> daPagina;
            for (const BandaImpressa &b : bandas)
                if (b.pagina == pagina)
                    daPagina.append(b);
            // Header, footer and at least one band between them: no page may be printed without
            // content.
            QVERIFY(daPagina.size() >= 3);
            QCOMPARE(daPagina.first().nome, QStringLiteral("Cabecalho"));
            QCOMPARE(daPagina.first().y, 10.0);
            QCOMPARE(daPagina.last().nome, QStringLiteral("Rodape"));
            QCOMPARE(daPagina.last().y, limite);
            QCOMPARE(daPagina.last().textos, QStringList{QStringLiteral("Pag.: %1 de %2").arg(pagina).arg(r.paginas())});
            double y = 10;
            // Stops before the footer, which sits at its fixed place and not right after the last
            // band. On page 1 the expected tops run 10, 25 (title), 35 (group header), 41 (first
            // detail).
            for (int i = 0; i + 1 < daPagina.size(); ++i) {
                const BandaImpressa &b = daPagina[i];
                QCOMPARE(b.y, y); // bands follow each other
                y += b.altura;
                // The small tolerance absorbs rounding from adding up the heights.
                QVERIFY2(y <= limite + 1e-9, qPrintable(b.nome));
                if (b.nome == u"Detalhe")
                    detalhes.append(b.textos.first().toInt());
                if (b.nome == u"RodapeGrupo")
                    somas.append(b.textos.first());
                if (b.nome == u"Titulo") {
                    ++titulos;
                    QCOMPARE(pagina, 1);
                }
            }
        }
        QCOMPARE(titulos, 1);
        QList<int> esperados;
        for (int n = 1; n <= 95; ++n)
            esperados.append(n);
        // Equality with 1 to 95 shows that no record is lost, repeated or moved at a page break.
        QCOMPARE(detalhes, esperados);
        QCOMPARE(somas.size(), 10);
        QCOMPARE(somas.first(), QStringLiteral("82.500/10"));
        // The last group is short: records 91 to 95 add up to 465, times 1.5 is 697.5.
        QCOMPARE(somas.last(), QStringLiteral("697.500/5"));
        const auto sumario = std::find_if(bandas.cbegin(), bandas.cend(), [](const BandaImpressa &b) { return b.nome == u"Sumario"; });
        QVERIFY(sumario != bandas.cend());
        // 1.5 * (95 * 96 / 2) = 6840, the same sum as the group footers together.
        QCOMPARE(sumario->textos.first(), QStringLiteral("6,840.000"));
        // The memo of record 7 wraps and makes its band taller; the others keep the height.
        for (const BandaImpressa &b : bandas)
            if (b.nome == u"Detalhe")
                QVERIFY2(b.textos.first() == u"7" ? b.altura > 20 : qFuzzyCompare(b.altura, 6.0), qPrintable(b.textos.first()));
    }

    // Without rows there is still one page with header, title, summary and footer, but no group
    // bands, and the sum prints as zero rather than as blank.
    void relatorioVazio()
    {
        auto q = dados(0);
        Relatorio r;
        monta(r, q.get());
        r.gera();
        QCOMPARE(r.paginas(), 1);
        QStringList nomes;
        for (const BandaImpressa &b : r.bandasImpressas())
            nomes << b.nome;
        QCOMPARE(nomes, (QStringList{"Cabecalho", "Titulo", "Sumario", "Rodape"}));
        // Index 2 is the summary, by the order just compared.
        QCOMPARE(r.bandasImpressas()[2].textos.first(), QStringLiteral("0.000"));
    }

    void pdf()
    {
        auto q = dados(95);
        Relatorio r;
        monta(r, q.get());
        r.gera();
        const QString caminho = m_pasta.filePath(QStringLiteral("relatorio.pdf"));
        r.gravaPdf(caminho);
        QCOMPARE(paginasPdf(caminho), r.paginas());
        // A directory that doesn't exist must surface as an Erro exception, not as a silently
        // missing file.
        QVERIFY_THROWS_EXCEPTION(Erro, r.gravaPdf(m_pasta.filePath(QStringLiteral("nao/existe/relatorio.pdf"))));
    }

    // Drives the preview from inside Execute: the recorder calls the handler for each dialog
    // presented, and the handler clicks, types and checks before closing it. gera isn't called
    // here, unlike in the other tests; the page count is first read once Execute is running.
    void previa()
    {
        auto q = dados(95);
        Relatorio r;
        monta(r, q.get());
        const QString impresso = m_pasta.filePath(QStringLiteral("previa.pdf"));
        TF_Preview previa;
        ApresentadorGravador apresentador;
        // A failed QCOMPARE in the lambda leaves only the lambda, so this flag tells the outer
        // test whether the checks ran to their end.
        bool verificou = false;
        apresentador.aoApresentar = [&](QDialog &dialogo) {
            // The handler is entered again, nested, when B_Imprime opens the print dialog. That
            // call sends the output to a file, accepts and returns before the preview's checks.
            if (auto *impressao = qobject_cast<QPrintDialog *>(&dialogo)) {
                impressao->printer()->setOutputFileName(impresso);
                dialogo.done(QDialog::Accepted);
                return;
            }
            QCOMPARE(dialogo.objectName(), QStringLiteral("F_Preview"));
            // Scrolling, fitting and focus need a window that is visible and laid out.
            dialogo.show();
            QCOMPARE(previa.windowTitle(), QStringLiteral("Visualização"));
            const int total = r.paginas();
            QCOMPARE(previa.ppViewer1->paginaAtual(), 1);
            QCOMPARE(previa.NumEdit1->Value(), 1.0);
            QCOMPARE(previa.L_Status->text(), QStringLiteral("Página 1 de %1").arg(total));
            QCOMPARE(previa.cbZoom->currentText(), QStringLiteral("Largura da Página"));

            previa.B_Proxima->click();
            QCOMPARE(previa.ppViewer1->paginaAtual(), 2);
            QCOMPARE(previa.NumEdit1->Value(), 2.0);
            previa.B_Ultima->click();
            QCOMPARE(previa.ppViewer1->paginaAtual(), total);
            previa.B_Anterior->click();
            QCOMPARE(previa.ppViewer1->paginaAtual(), total - 1);
            previa.B_Primeira->click();
            QCOMPARE(previa.ppViewer1->paginaAtual(), 1);

            // The page field: a typed page and Enter; Ctrl+End, Ctrl+Home.
            previa.NumEdit1->setText(QStringLiteral("2"));
            QTest::keyClick(previa.NumEdit1, Qt::Key_Return);
            QCOMPARE(previa.ppViewer1->paginaAtual(), 2);
            // With Ctrl, End and Home go to the last and first page; without it, further down,
            // they only scroll within the page.
            QTest::keyClick(previa.NumEdit1, Qt::Key_End, Qt::ControlModifier);
            QCOMPARE(previa.ppViewer1->paginaAtual(), total);
            QTest::keyClick(previa.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
            QCOMPARE(previa.ppViewer1->paginaAtual(), 1);

            // Page Down scrolls to the bottom of the page, then goes to the next page's top;
            // Page Up at the top goes back to the previous page's bottom.
            previa.cbZoom->setCurrentIndex(8);
            // setCurrentIndex doesn't emit activated, which Qt sends only for a user's choice, so
            // the test emits it. Index 8 is 150 %, large enough that the page no longer fits and
            // can scroll.
            emit previa.cbZoom->activated(8);
            QVERIFY(qAbs(previa.ppViewer1->escala() - 150) < 0.5);
            QVERIFY(previa.ppViewer1->noTopo());
            QVERIFY(!previa.ppViewer1->noFundo());
            QTest::keyClick(previa.NumEdit1, Qt::Key_Down);
            QVERIFY(!previa.ppViewer1->noTopo());
            QTest::keyClick(previa.NumEdit1, Qt::Key_End);
            QVERIFY(previa.ppViewer1->noFundo());
            QTest::keyClick(previa.NumEdit1, Qt::Key_PageDown);
            QCOMPARE(previa.ppViewer1->paginaAtual(), 2);
            QCOMPARE(previa.NumEdit1->text(), QStringLiteral("2"));
            QCOMPARE(previa.L_Status->text(), QStringLiteral("Página 2 de %1").arg(total));
            QVERIFY(previa.ppViewer1->noTopo());
            QTest::keyClick(previa.NumEdit1, Qt::Key_PageUp);
            QCOMPARE(previa.ppViewer1->paginaAtual(), 1);
            QCOMPARE(previa.NumEdit1->text(), QStringLiteral("1"));
            QVERIFY(previa.ppViewer1->noFundo());
            QTest::keyClick(previa.NumEdit1, Qt::Key_Home);
            QVERIFY(previa.ppViewer1->noTopo());

            // Zoom: percentages and the whole page.
            previa.cbZoom->setCurrentIndex(5);
            emit previa.cbZoom->activated(5);
            QVERIFY(qAbs(previa.ppViewer1->escala() - 50) < 0.5);
            // A4 width in pixels at half size: at 96 dpi, 210 * 96 / 25.4 * 0.5 = 396.85, rounded
            // to 397.
            QCOMPARE(previa.ppViewer1->imagemPagina().width(), qRound(210 * previa.ppViewer1->logicalDpiX() / 25.4 * 0.5));
            previa.cbZoom->setCurrentIndex(1);
            emit previa.cbZoom->activated(1);
            QVERIFY(previa.ppViewer1->imagemPagina().height() <= previa.ppViewer1->viewport()->height());

            // The page buttons move the page field too while it holds the focus (after a zoom).
            dialogo.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&dialogo));
            // Focus arrives through the event loop after activation, hence the retry instead of a
            // plain check.
            QTRY_VERIFY(previa.NumEdit1->hasFocus());
            previa.B_Ultima->click();
            QCOMPARE(previa.NumEdit1->text(), QString::number(total));
            // One arg() call replaces both %1 markers.
            QCOMPARE(previa.L_Status->text(), QStringLiteral("Página %1 de %1").arg(total));
            previa.B_Anterior->click();
            QCOMPARE(previa.NumEdit1->text(), QString::number(total - 1));
            // A page being typed is not overwritten; Enter goes to it.
            QTest::keyClicks(previa.NumEdit1, QStringLiteral("1"));
            previa.B_Ultima->click();
            QCOMPARE(previa.NumEdit1->text(), QStringLiteral("1"));
            QTest::keyClick(previa.NumEdit1, Qt::Key_Return);
            QCOMPARE(previa.ppViewer1->paginaAtual(), 1);
            QCOMPARE(previa.NumEdit1->text(), QStringLiteral("1"));

            // "&Imprime": the print dialog, then the pages on its printer.
            previa.B_Imprime->click();
            // Set after the click, so the nested print dialog has been handled by then as well.
            verificou = true;
            dialogo.done(QDialog::Accepted);
        };
        previa.Execute(r);
        QVERIFY(verificou);
        // The preview is record 0 and the print dialog record 1; a third dialog, such as an error
        // message, would fail here.
        QCOMPARE(apresentador.registros.size(), 2);
        QCOMPARE(apresentador.registros[1].objeto, QStringLiteral("PrintDialog1"));
        QCOMPARE(paginasPdf(impresso), r.paginas());
    }

    // Renders a short report without showing the viewer and looks for dark pixels at the heights
    // where bands should be.
    void previaPaginaDesenhada()
    {
        auto q = dados(3);
        Relatorio r;
        monta(r, q.get());
        r.gera();
        VisualizadorRelatorio visualizador;
        visualizador.resize(800, 600);
        visualizador.setZoom(VisualizadorRelatorio::Zoom::Percentual, 100);
        visualizador.setRelatorio(&r);
        const QImage pagina = visualizador.imagemPagina();
        QVERIFY(!pagina.isNull());
        // Something is painted in the header's band and nothing below the summary.
        const double pxMm = pagina.width() / 210.0;
        // Tells whether a dark pixel lies between two heights in mm, y2 excluded. The two
        // outermost columns on each side are left out, so a line along the page's edge doesn't
        // count.
        auto temTinta = [&](double y1, double y2) {
            for (int y = int(y1 * pxMm); y < int(y2 * pxMm); ++y)
                for (int x = 2; x < pagina.width() - 2; ++x)
                    if (qGray(pagina.pixel(x, y)) < 128)
                        return true;
            return false;
        };
        QVERIFY(temTinta(10, 25));
        // With three records the bands end at 73 mm: header to 25, title to 35, group header to
        // 41, details to 59, group footer to 65, summary to 73. The range stops at 270, short of
        // the footer at 279.
        QVERIFY(!temTinta(100, 270));
        QVERIFY(temTinta(279, 287));
    }
};

// Creates the application object that widgets need, then runs the slots. The moc include below is
// needed because a Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TstRelatorio)
#include "tst_relatorio.moc"
