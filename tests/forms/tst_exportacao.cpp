// The exports of the report form: PDF with the overwrite question, workbooks read back as
// workbooks (sheet, typed cells, date formats), the CSV columns from a JSON array, opening the
// spreadsheet program, and the export dialog.
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"

#include "leitorzip.h"

#include "forms/relatorio.h"
#include "forms/relatorioplanilha.h"
#include "forms/tf_print_form5.h"
#include "forms/tf_relatorioexportar.h"
#include "host/biblioteca.h"
#include "session/erros.h"
#include "session/tquery.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUrl>
#include <QXmlStreamReader>

#include <memory>

namespace {

// While the sheet is being parsed valor holds the raw text; celulas() then swaps in the shared
// string, so its callers see only final text. Reading a reference that has no cell from a const
// map gives a default Celula, whose empty tipo looks like a number, so a tipo check means
// something only beside a check of valor.
struct Celula {
    QString tipo;   // the "t" attribute: "s" shared string, empty for numbers
    QString estilo; // the "s" attribute
    QString valor;  // the <v> text (for "s", the index in the shared strings)
};

// The cells of a worksheet by reference ("A1"), the shared strings resolved into valor.
QMap<QString, Celula> celulas(const QMap<QString, QByteArray> &zip)
{
    // A shared string is found by its position, so the list must keep file order. One <t> is taken
    // as one entry, which holds while no string is split into several formatted runs.
    QStringList compartilhados;
    QXmlStreamReader textos(zip.value(QStringLiteral("xl/sharedStrings.xml")));
    // A missing part arrives as an empty array; the reader then stops with an error, atEnd() turns
    // true and the list stays empty instead of the loop hanging.
    while (!textos.atEnd())
        if (textos.readNext() == QXmlStreamReader::StartElement && textos.name() == u"t")
            compartilhados << textos.readElementText();
    QMap<QString, Celula> mapa;
    QXmlStreamReader folha(zip.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    QString referencia;
    while (!folha.atEnd()) {
        if (folha.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The entry is created at <c>, before any value is seen, so a cell that has only a style
        // still counts as present. contains() being false therefore means that the sheet has no
        // such cell element at all.
        if (folha.name() == u"c") {
            referencia = folha.attributes().value(QStringLiteral("r")).toString();
            mapa[referencia] = {folha.attributes().value(QStringLiteral("t")).toString(),
                                folha.attributes().value(QStringLiteral("s")).toString(), {}};
        } else if (folha.name() == u"v") {
            // The <v> element carries no reference of its own and belongs to the last <c> read,
            // which is why referencia outlives the loop step.
            Celula &c = mapa[referencia];
            c.valor = folha.readElementText();
            // With tipo "s" and the text "0" the value becomes the first shared string. An index
            // outside the list gives an empty text, not a crash.
            if (c.tipo == u"s")
                c.valor = compartilhados.value(c.valor.toInt());
        }
    }
    return mapa;
}

// The number format of a cell style (by its index in cellXfs).
QString formatoDoEstilo(const QMap<QString, QByteArray> &zip, int estilo)
{
    // Two lookups are chained: estilo picks the nth xf of cellXfs, and its numFmtId picks the
    // format code. If the second xf has numFmtId 164 and numFmt 164 is "dd/mm/yyyy", estilo 1
    // gives "dd/mm/yyyy". Formats built into the spreadsheet have no numFmt element and come back
    // empty.
    QMap<QString, QString> formatos;
    QStringList estilos;
    QXmlStreamReader xml(zip.value(QStringLiteral("xl/styles.xml")));
    // Other parts of the style sheet, such as cellStyleXfs, hold xf elements too. Counting those
    // would shift every index, so only the ones inside cellXfs are collected.
    bool emCellXfs = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == u"numFmt")
                formatos.insert(xml.attributes().value(QStringLiteral("numFmtId")).toString(),
                                xml.attributes().value(QStringLiteral("formatCode")).toString());
            else if (xml.name() == u"cellXfs")
                emCellXfs = true;
            else if (emCellXfs && xml.name() == u"xf")
                estilos << xml.attributes().value(QStringLiteral("numFmtId")).toString();
        } else if (token == QXmlStreamReader::EndElement && xml.name() == u"cellXfs") {
            emCellXfs = false;
        }
    }
    return formatos.value(estilos.value(estilo));
}

// A file that is missing or cannot be opened gives an empty array, the same as an empty file, so a
// check on the leading "%PDF-" also proves that the file was written.
QByteArray conteudo(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Stands in for the desktop when a file is opened. QDesktopServices calls the handler by slot
// name, so the class needs Q_OBJECT and abre must stay a slot taking one QUrl.
class Abridor : public QObject {
    Q_OBJECT
public:
    QList<QUrl> abertos;
public slots:
    void abre(const QUrl &url) { abertos << url; }
};

} // namespace

// The tests share one database and one temporary folder, and most of them write to a file name of
// their own so that no overwrite question comes from another test's leftovers.
class TstExportacao : public QObject {
    Q_OBJECT

    std::unique_ptr<BancoTeste> m_banco;
    // The folder and whatever the tests wrote in it are deleted when the test object is destroyed.
    QTemporaryDir m_pasta;

    // Opens a fresh two-record query for each test, built from literals so that no table is
    // needed. It names no connection and so depends on initTestCase() having run. The caller owns
    // the result.
    std::unique_ptr<TQuery> dados()
    {
        auto q = std::make_unique<TQuery>();
        // The casts fix the field types the exports must tell apart. The first record has a
        // semicolon in its text and a null extra; the second has a date too early for a
        // spreadsheet serial. The order by keeps codigo 1 on the first data row.
        q->SQL = {QStringLiteral("select * from (values"),
                  QStringLiteral("  (1, 'Alcatra; com osso'::varchar, 12.345::numeric(14,3), date '2024-03-15',"),
                  QStringLiteral("   timestamp '2024-03-15 08:30:00', 2.5::float8, null::integer),"),
                  QStringLiteral("  (2, 'Picanha', 0.500::numeric(14,3), date '1899-12-31',"),
                  QStringLiteral("   timestamp '2024-03-16 23:59:59', -1.25::float8, 3)"),
                  QStringLiteral(") as t (codigo, descricao, peso, data, momento, fator, extra) order by codigo")};
        q->open();
        return q;
    }

    // The report keeps only the raw pointer to the query, so callers declare the query before the
    // report and it is destroyed after it.
    static void montaRelatorio(Relatorio &r, TQuery *q)
    {
        r.titulo = QStringLiteral("Exportação");
        r.dados = q;
        r.Detalhe.nome = QStringLiteral("Detalhe");
        r.Detalhe.altura = 6;
        r.Detalhe.campo(QStringLiteral("d"), QRectF(0, 0, 100, 6),
                        [](const ContextoRelatorio &c) { return c.valor(QStringLiteral("descricao")).toString(); });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        m_banco = std::make_unique<BancoTeste>();
        TBiblioteca::carrega();
        // The library gets its connection only after it is loaded, and the query of each test
        // comes later still.
        TBiblioteca::DBSync(m_banco->conectaOperador());
    }

    void cleanupTestCase()
    {
        // Taken down in the reverse order of initTestCase(), so the library is shut down while the
        // test database still exists.
        TBiblioteca::LibExit();
        m_banco.reset();
    }

    void pdfNovo()
    {
        auto q = dados();
        Relatorio r;
        montaRelatorio(r, q.get());
        const QString caminho = m_pasta.filePath(QStringLiteral("novo.pdf"));
        // The recorder must exist before the export starts, since it is what captures the
        // messages.
        ApresentadorGravador apresentador;
        TF_Print_Form5::exportar_pdf(r, caminho);
        // Comparing the whole list also proves that no overwrite question came up for a new file.
        QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("Relatório exportado com sucesso")});
        QCOMPARE(apresentador.registros.first().objeto, QStringLiteral("Informacao"));
        QVERIFY(conteudo(caminho).startsWith("%PDF-"));
    }

    void pdfSobreArquivoExistente_data()
    {
        // The answer travels as an int because that is the type of the column; QFETCH must name
        // the same type.
        QTest::addColumn<int>("resposta");
        QTest::newRow("não") << int(ResultadoModal::No);
        QTest::newRow("sim") << int(ResultadoModal::Yes);
    }

    void pdfSobreArquivoExistente()
    {
        QFETCH(int, resposta);
        auto q = dados();
        Relatorio r;
        montaRelatorio(r, q.get());
        const QString caminho = m_pasta.filePath(QStringLiteral("existente.pdf"));
        {
            // The inner block closes the file, and so flushes the old text, before the export
            // looks at it.
            QFile f(caminho);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write("conteudo antigo");
        }
        ApresentadorGravador apresentador;
        // The answer is queued before the call because the question is asked and answered inside
        // exportar_pdf().
        apresentador.respostas = {resposta};
        TF_Print_Form5::exportar_pdf(r, caminho);
        QCOMPARE(apresentador.registros.first().mensagem.texto,
                 QStringLiteral("O Arquivo informado já existe. \nDeseja sobrescrever o arquivo existente?"));
        QCOMPARE(apresentador.registros.first().objeto, QStringLiteral("Advertencia"));
        QCOMPARE(apresentador.registros.first().mensagem.botoes, (QList<int>{ResultadoModal::Yes, ResultadoModal::No}));
        if (resposta == ResultadoModal::No) {
            QCOMPARE(apresentador.registros.size(), 1); // no success message
            // Comparing the full old content shows that the file was not even truncated before the
            // question was answered.
            QCOMPARE(conteudo(caminho), QByteArray("conteudo antigo"));
        } else {
            QCOMPARE(apresentador.textos().last(), QStringLiteral("Relatório exportado com sucesso"));
            QVERIFY(conteudo(caminho).startsWith("%PDF-"));
        }
    }

    void planilhaTipada()
    {
        auto q = dados();
        // Only two of the seven fields get a display name, so the same header row shows both the
        // label and the fallback to the field name.
        DefineRotulos(*q, {{QStringLiteral("codigo"), QStringLiteral("Código")},
                           {QStringLiteral("descricao"), QStringLiteral("Descrição")}});
        const QString caminho = m_pasta.filePath(QStringLiteral("dados.xlsx"));
        ApresentadorGravador apresentador;
        // Answering No ends the export without trying to open the finished workbook.
        apresentador.respostas = {ResultadoModal::No};
        TF_Print_Form5::exportar_excel2(*q, caminho);
        QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("Exportação concluída! \nDeseja visualizar a planilha?")});
        QCOMPARE(apresentador.registros.first().objeto, QStringLiteral("Pergunta"));

        const QMap<QString, QByteArray> zip = LeZip(caminho);
        QVERIFY2(zip.contains(QStringLiteral("xl/workbook.xml")), "not a workbook");
        QVERIFY(zip.contains(QStringLiteral("[Content_Types].xml")));
        QVERIFY(QString::fromUtf8(zip.value(QStringLiteral("xl/workbook.xml"))).contains(QStringLiteral("name=\"Relatório\"")));
        // The space after "<sheet" keeps the enclosing <sheets> element out of the count.
        QCOMPARE(QString::fromUtf8(zip.value(QStringLiteral("xl/workbook.xml"))).count(QStringLiteral("<sheet ")), 1);

        const QMap<QString, Celula> c = celulas(zip);
        // Titles: the display names, or the field names.
        QCOMPARE(c[QStringLiteral("A1")].valor, QStringLiteral("Código"));
        QCOMPARE(c[QStringLiteral("B1")].valor, QStringLiteral("Descrição"));
        QCOMPARE(c[QStringLiteral("C1")].valor, QStringLiteral("peso"));
        QCOMPARE(c[QStringLiteral("G1")].valor, QStringLiteral("extra"));
        // Integers and numbers are numeric cells, texts shared strings.
        QCOMPARE(c[QStringLiteral("A2")].tipo, QString());
        QCOMPARE(c[QStringLiteral("A2")].valor, QStringLiteral("1"));
        QCOMPARE(c[QStringLiteral("B2")].tipo, QStringLiteral("s"));
        QCOMPARE(c[QStringLiteral("B2")].valor, QStringLiteral("Alcatra; com osso"));
        QCOMPARE(c[QStringLiteral("C2")].tipo, QString());
        // Compared as a number, so the test does not depend on how the writer spells the decimal.
        QCOMPARE(c[QStringLiteral("C2")].valor.toDouble(), 12.345);
        QCOMPARE(c[QStringLiteral("F3")].valor.toDouble(), -1.25);
        // Dates are serial days with a date format; date-times carry the time of day.
        const int serial = int(QDate(1899, 12, 30).daysTo(QDate(2024, 3, 15)));
        // For 15/03/2024 the serial is 45366 days after 30/12/1899, stored as a plain number; only
        // the style makes it a date.
        QCOMPARE(c[QStringLiteral("D2")].tipo, QString());
        QCOMPARE(c[QStringLiteral("D2")].valor.toDouble(), double(serial));
        QCOMPARE(formatoDoEstilo(zip, c[QStringLiteral("D2")].estilo.toInt()), QStringLiteral("dd/mm/yyyy"));
        // 08:30 is 8.5/24 of a day, so the cell holds about 45366.354167. The tolerance of 1e-9
        // day is under a tenth of a millisecond and absorbs only rounding.
        QVERIFY(qAbs(c[QStringLiteral("E2")].valor.toDouble() - (serial + 8.5 / 24)) < 1e-9);
        QCOMPARE(formatoDoEstilo(zip, c[QStringLiteral("E2")].estilo.toInt()), QStringLiteral("dd/mm/yyyy hh:mm:ss"));
        // A date before the spreadsheet's calendar goes as text; an empty value leaves no cell.
        QCOMPARE(c[QStringLiteral("D3")].tipo, QStringLiteral("s"));
        // Counted from 30/12/1899 this date would be serial 1, which Excel shows as 01/01/1900, so
        // a numeric cell would display the wrong day.
        QCOMPARE(c[QStringLiteral("D3")].valor, QStringLiteral("31/12/1899"));
        QVERIFY(!c.contains(QStringLiteral("G2")));
        QCOMPARE(c[QStringLiteral("G3")].valor, QStringLiteral("3"));
        // One title row and two records end at row 3.
        QVERIFY(!c.contains(QStringLiteral("A4")));
    }

    void planilhaFiltradaPelosRotulos()
    {
        auto q = dados();
        DefineRotulos(*q, {{QStringLiteral("descricao"), QStringLiteral("Descrição")}, {QStringLiteral("peso"), QStringLiteral("Peso")}});
        const QString caminho = m_pasta.filePath(QStringLiteral("filtro.xlsx"));
        ApresentadorGravador apresentador;
        apresentador.respostas = {ResultadoModal::No};
        // The list matches a field by its display name, or by its field name when it has none, as
        // with codigo here. It is passed with a comma at both ends.
        TF_Print_Form5::exportar_excel_filtro_fields(*q, QStringLiteral(",Peso,codigo,Descrição,"), caminho);
        const QMap<QString, Celula> c = celulas(LeZip(caminho));
        // In the data set's order, whatever the order of the list.
        QCOMPARE(c[QStringLiteral("A1")].valor, QStringLiteral("codigo"));
        QCOMPARE(c[QStringLiteral("B1")].valor, QStringLiteral("Descrição"));
        QCOMPARE(c[QStringLiteral("C1")].valor, QStringLiteral("Peso"));
        // Three of the seven fields were listed, so nothing may follow column C.
        QVERIFY(!c.contains(QStringLiteral("D1")));
        QCOMPARE(c[QStringLiteral("C3")].valor.toDouble(), 0.5);
    }

    void planilhaComLargurasPerguntaAntes()
    {
        auto q = dados();
        const QString caminho = m_pasta.filePath(QStringLiteral("larguras.xlsx"));
        ApresentadorGravador apresentador;
        // The last argument limits the columns: with 2, B1 exists and C1 does not. No answer is
        // queued, since a new file raises no question.
        TF_Print_Form5::exportar_excel(*q, caminho, 2);
        QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("Relatório exportado com sucesso")});
        const QMap<QString, QByteArray> zip = LeZip(caminho);
        const QMap<QString, Celula> c = celulas(zip);
        QVERIFY(c.contains(QStringLiteral("B1")));
        QVERIFY(!c.contains(QStringLiteral("C1")));
        QVERIFY(QString::fromUtf8(zip.value(QStringLiteral("xl/worksheets/sheet1.xml"))).contains(QStringLiteral("<col ")));

        // A second export onto the same file asks first; No keeps the file.
        const QByteArray antes = conteudo(caminho);
        // Emptied so that the count below covers the second export alone.
        apresentador.registros.clear();
        apresentador.respostas = {ResultadoModal::No};
        TF_Print_Form5::exportar_excel(*q, caminho, 0);
        QCOMPARE(apresentador.registros.size(), 1);
        QCOMPARE(conteudo(caminho), antes);
    }

    void planilhaComErro()
    {
        auto q = dados();
        ApresentadorGravador apresentador;
        // The parent folders do not exist, so the file cannot be created. The exact list below
        // also shows that the offer to view the workbook is not made after a failure.
        TF_Print_Form5::exportar_excel2(*q, m_pasta.filePath(QStringLiteral("nao/existe/x.xlsx")));
        QCOMPARE(apresentador.textos(),
                 QStringList{QStringLiteral("Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice.")});
    }

    void abrePlanilha()
    {
        auto q = dados();
        const QString caminho = m_pasta.filePath(QStringLiteral("aberta.xlsx"));
        Abridor abridor;
        // The handler takes over file URLs, so the Yes answer reaches abridor instead of starting
        // a real program.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &abridor, "abre");
        ApresentadorGravador apresentador;
        apresentador.respostas = {ResultadoModal::Yes};
        TF_Print_Form5::exportar_excel2(*q, caminho);
        // Removed before the checks, because a failing QCOMPARE returns at once and would leave a
        // handler pointing at a destroyed local object. semProgramaParaAbrir() also needs the
        // default behaviour back.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(abridor.abertos, QList<QUrl>{QUrl::fromLocalFile(caminho)});
        // Only the question was recorded, so no warning about a missing program followed it.
        QCOMPARE(apresentador.registros.size(), 1);
    }

    void semProgramaParaAbrir()
    {
        // Offscreen there is no desktop to open files with.
        ApresentadorGravador apresentador;
        TF_Print_Form5::AbrePlanilha(m_pasta.filePath(QStringLiteral("qualquer.xlsx")));
        QCOMPARE(apresentador.textos(),
                 QStringList{QStringLiteral("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\n"
                                            "Verifique se algum destes softwares estão instalado!")});
        QCOMPARE(apresentador.registros.first().objeto, QStringLiteral("Advertencia"));
    }

    void csvNaOrdemDoJson()
    {
        auto q = dados();
        const QString caminho = m_pasta.filePath(QStringLiteral("dados.csv"));
        // The columns follow the JSON array, not the query, and an entry whose campo is not in the
        // data set is dropped with its title: "Fantasma" appears nowhere.
        TF_Print_Form5::exportar_csv_filtro_fields(*q, caminho, QStringLiteral(
            R"([{"campo":"descricao","descricao":"Descrição"},{"campo":"nao_existe","descricao":"Fantasma"},)"
            R"({"campo":"codigo","descricao":"Código"},{"campo":"peso","descricao":"Peso"},{"campo":"data","descricao":"Data"}])"));
        // Every line, the titles included, ends with a separator before the CRLF. The semicolon
        // inside "Alcatra; com osso" is removed so that it cannot split the column, and 0.500
        // keeps its three decimals.
        QCOMPARE(QString::fromUtf8(conteudo(caminho)),
                 QStringLiteral("Descrição;Código;Peso;Data;\r\n"
                                "Alcatra com osso;1;12.345;15/03/2024;\r\n"
                                "Picanha;2;0.500;31/12/1899;\r\n"));
        // From the current record on.
        q->next();
        TF_Print_Form5::exportar_csv_filtro_fields(*q, caminho, QStringLiteral(R"([{"campo":"codigo","descricao":"C"}])"));
        // The new content replaces the earlier file; only codigo 2, the current record, is
        // written.
        QCOMPARE(conteudo(caminho), QByteArray("C;\r\n2;\r\n"));
    }

    void csvComErro_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("detalhe");
        // The item numbers in the messages count from 1. The next row puts a valid item first, so
        // it shows that the position of the faulty entry is reported and not just the first one.
        QTest::newRow("sem descricao") << R"([{"campo":"codigo"}])" << "O item 1 da lista de colunas não tem a chave \"descricao\".";
        QTest::newRow("sem campo") << R"([{"campo":"codigo","descricao":"C"},{"descricao":"D"}])"
                                   << "O item 2 da lista de colunas não tem a chave \"campo\".";
        QTest::newRow("não é vetor") << R"({"campo":"codigo"})" << "A lista de colunas não é um vetor JSON.";
    }

    void csvComErro()
    {
        QFETCH(QString, json);
        QFETCH(QString, detalhe);
        auto q = dados();
        const QString caminho = m_pasta.filePath(QStringLiteral("erro.csv"));
        // The data rows share this file name, so a leftover from one row would spoil the existence
        // check of the next.
        QFile::remove(caminho);
        try {
            TF_Print_Form5::exportar_csv_filtro_fields(*q, caminho, json);
            // Reached only if the export did not throw; QFAIL records the failure and leaves the
            // function.
            QFAIL("no error");
        } catch (const Erro &e) {
            QCOMPARE(e.mensagem(), QStringLiteral("Erro ao Gerar Arquivo!\n") + detalhe);
        }
        // A bad list must leave no file behind, even when the items before the faulty one were
        // good.
        QVERIFY(!QFile::exists(caminho));
    }

    void dialogoExportar()
    {
        auto q = dados();
        Relatorio r;
        montaRelatorio(r, q.get());
        TF_Print_Form5 formulario;
        const QString base = m_pasta.filePath(QStringLiteral("dialogo"));
        ApresentadorGravador apresentador;
        // The callback runs for each dialog presented, so it is entered again while it is still
        // running: the click on b_arquivo below presents a file dialog, which takes the first
        // branch. A failed check in here leaves only the lambda, not the test.
        apresentador.aoApresentar = [&](QDialog &dialogo) {
            auto *exportar = qobject_cast<TF_RelatorioExportar *>(&dialogo);
            if (!exportar) {
                if (auto *arquivo = qobject_cast<QFileDialog *>(&dialogo)) {
                    // Plays the user choosing a file; accepting the dialog is what lets the path
                    // reach the caminho field.
                    arquivo->selectFile(base + QStringLiteral(".xlsx"));
                    dialogo.done(QDialog::Accepted);
                }
                return;
            }
            QCOMPARE(exportar->windowTitle(), QStringLiteral("Exportar"));
            QCOMPARE(exportar->B_Localiza->text(), QStringLiteral("&Salvar"));
            QCOMPARE(exportar->cxComboFormaExportar->currentText(), QStringLiteral("Excel"));
            QCOMPARE(exportar->SaveDialog1->defaultSuffix(), QStringLiteral("xlsx"));
            QCOMPARE(exportar->Q_Registro, q.get());
            // The 4 is the last argument of exportar_relatorio() below, carried through to the
            // dialog.
            QCOMPARE(exportar->NumeroTotalColunas, 4);
            // Without a path: the message, nothing written.
            exportar->B_Localiza->click();
            QCOMPARE(apresentador.textos().last(),
                     QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
            // The browse button fills the path.
            exportar->b_arquivo->click();
            QCOMPARE(exportar->caminho->text(), base + QStringLiteral(".xlsx"));
            // PDF: the path + ".pdf".
            exportar->caminho->setText(base);
            // base has no extension, so the file found at base + ".pdf" shows that the dialog
            // added it.
            exportar->cxComboFormaExportar->setCurrentText(QStringLiteral("PDF"));
            exportar->B_Localiza->click();
            QVERIFY(conteudo(base + QStringLiteral(".pdf")).startsWith("%PDF-"));
            // Excel: the path as typed.
            apresentador.respostas = {ResultadoModal::No};
            exportar->cxComboFormaExportar->setCurrentText(QStringLiteral("Excel"));
            exportar->B_Localiza->click();
            // No extension is added to a typed path for Excel, so the workbook is read from base
            // itself.
            QVERIFY(LeZip(base).contains(QStringLiteral("xl/worksheets/sheet1.xml")));
            // The dialog stays usable after each export, so the callback has to end it.
            dialogo.done(ResultadoModal::Cancel);
        };
        formulario.exportar_relatorio(*q, r, 4);
        // The export dialog is recorded before the messages raised from inside it, so it is the
        // first entry.
        QCOMPARE(apresentador.registros.first().objeto, QStringLiteral("F_RelatorioExportar"));
        QVERIFY(apresentador.textos().contains(QStringLiteral("Relatório exportado com sucesso")));
    }
};

// The classes with Q_OBJECT are declared in this source file, so the .moc include after this line
// must stay for their meta-object code to be built in.
QTEST_MAIN(TstExportacao)
#include "tst_exportacao.moc"
