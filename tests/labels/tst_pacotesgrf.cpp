// Graphic packages: the printer port file shared with the quartering printer, the packages that
// the layouts in use need (ticked by id), the file rows, and the sending of each file byte for
// byte to a printer with its memo line, status and log row.
#include "devices/ptyteste.h"
#include "impressorasteste.h"
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"

#include "labels/arquivoini.h"
#include "labels/pacotesgrf.h"
#include "labels/tf_impressaoetiquetainternagrf.h"
#include "labels/tf_impressaoetiquetainternagrf_enviar.h"
#include "labels/tf_portaimpressao.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/rotinas.h"
#include "session/transacao.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The settings file is opened anew at each call through the path in the environment, so the
// variable must be set before the first call. Values stay in that file after the test that wrote
// them.
void defineConfiguracao(const QString &chave, const QVariant &valor)
{
    QSettings s(qEnvironmentVariable("DESOSSA_SETTINGS"), QSettings::IniFormat);
    s.setValue(chave, valor);
    s.sync();
}

// A file that cannot be opened gives a marker text instead of empty bytes, so a comparison tells a
// missing file from an empty one.
QByteArray le(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

// Opened without the Text flag, so line ends reach the disk just as given. A failed QVERIFY leaves
// only this helper: the calling test goes on, marked as failed.
void escreve(const QString &caminho, const QByteArray &dados)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(dados);
}

// A GRF file as the printer takes it: a download command with binary image data (NUL, CR LF,
// bytes above 127) and no line end at the end.
const QByteArray Logo = QByteArray("~DGR:LOGO.GRF,00004,01,\x00\x7f\r\n\xff\x80\xc3\xa7", 30);
// Has no NUL byte, so the constructor that measures up to the first NUL takes all 27 bytes without
// a length.
const QByteArray Selo = QByteArray("~DGR:SELO.GRF,00002,01,FFFF");
const QByteArray Fonte = QByteArray("~DYR:FONTE.TTF,B,T,3,,\x01\x02\x03", 26);

} // namespace

// One database, one listening printer and one dialog recorder serve all the tests. Packages and
// layouts are inserted once, while init() restores the file rows, the log, the port file and the
// recorded dialogs. A test follows the same path as the operator: write the port file, open the
// package form for some layouts, press its button, and act on the sending form through the
// recorder's callback while it is presented. A test that changes packages, layouts or settings
// must put them back itself.
class TstPacotesGrf : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<BancoTeste> m_banco;
    std::unique_ptr<TDataModule_Library> m_modulo;
    std::unique_ptr<ApresentadorGravador> m_apresentador;
    std::unique_ptr<CapturaImpressora> m_rede;
    // Holds the port file and the output of the file port, and is the working directory during the
    // tests. It is deleted with this object, after cleanupTestCase() has moved out of it.
    QTemporaryDir m_pasta;
    QString m_pastaOriginal;

    // The printer port file, in the user settings folder of the test's own.
    QString arquivoPorta() const { return m_pasta.filePath(QStringLiteral("config/desossa/PORT.INI")); }

    // Gives the ids in row order, so callers check both the ticks and the sorting. The id is read
    // from the text of colunaId; text that is no number would come out as 0.
    static QList<qint64> marcados(TF_ImpressaoEtiquetaInternaGRF &f, QStandardItemModel *modelo, int colunaId)
    {
        QList<qint64> ids;
        for (int i = 0; i < modelo->rowCount(); ++i)
            if (f.selecionado(modelo, i))
                ids << modelo->item(i, colunaId)->text().toLongLong();
        return ids;
    }

    // Presses "&Enviar" of the sending form when it is shown; the memo and statuses are kept.
    struct Envio {
        QStringList memo;
        // One entry for each row of the file list, sent or not, in the same order as marcados.
        QStringList status;
        QList<bool> marcados;
    };
    // The click on the selecting form presents the sending form, and the callback does the rest
    // before that click returns. If the sending form is never presented, for instance because no
    // port is set, the result stays empty.
    Envio enviaArquivos(TF_ImpressaoEtiquetaInternaGRF &selecao, const std::function<void()> &antes = {})
    {
        Envio envio;
        m_apresentador->aoApresentar = [&](QDialog &d) {
            // The callback takes a plain QDialog, so a dialog of another type is left alone.
            auto *f = qobject_cast<TF_ImpressaoEtiquetaInternaGRF_Enviar *>(&d);
            if (!f)
                return;
            // Runs once the sending form is up and before its button is pressed, which lets a test
            // change the database between the listing of the files and their sending.
            if (antes)
                antes();
            f->btnConfirmar->click();
            // Skipping empty parts keeps a line break at the end of the memo from counting as one
            // more line.
            envio.memo = f->Memo1->toPlainText().split(u'\n', Qt::SkipEmptyParts);
            // The rows are read from the selecting form's model: the sending form marks its
            // results there, so both forms show the same list.
            for (int i = 0; i < selecao.Q_GrfItem->rowCount(); ++i) {
                envio.status << selecao.Q_GrfItem->item(i, TF_ImpressaoEtiquetaInternaGRF::ArquivoStatus)->text();
                envio.marcados << selecao.selecionado(selecao.Q_GrfItem, i);
            }
        };
        selecao.btnConfirmar->click();
        // The callback holds references to envio, selecao and antes, which end with this call, so
        // it must not outlive it.
        m_apresentador->aoApresentar = {};
        return envio;
    }

    // Joins the object and the message text of each record with a colon, as in "Erro:A porta de
    // impressão não foi selecionada!", in the order recorded.
    QStringList dialogos() const
    {
        QStringList lista;
        for (const auto &r : m_apresentador->registros)
            lista << r.objeto + u':' + r.mensagem.texto;
        return lista;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        m_pastaOriginal = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_pasta.path()));
        // Set before the form under test looks for its port file; arquivoPorta() points to
        // config/desossa under this same folder, and the two must agree.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_pasta.filePath(QStringLiteral("config"))));
        // Opening a file for writing does not create its folders, so escreve() would fail without
        // this.
        QVERIFY(QDir().mkpath(m_pasta.filePath(QStringLiteral("config/desossa"))));
        qputenv("ClientName", "ETIQUETAS-1000");
        m_rede = std::make_unique<CapturaImpressora>();
        m_banco = std::make_unique<BancoTeste>();
        m_modulo = std::make_unique<TDataModule_Library>();
        m_modulo->adotaConexao(m_banco->conectaOperador());
        m_apresentador = std::make_unique<ApresentadorGravador>();
        // Links the port name ZEBRA to the listening socket. The port file holds just the name;
        // the portas/ setting says where it leads.
        defineConfiguracao(QStringLiteral("portas/ZEBRA"), QStringLiteral("socket://127.0.0.1:%1").arg(m_rede->porta()));
        // The ids are picked to tell numbers from text: 9 sorts before 10 only as a number, and
        // 14010 begins with 1401. Layout 1000 needs 9 and 1401, layout 1001 needs 1401 and 1402,
        // and layout 7 needs only 1403, which never gets a file.
        m_banco->executa(QStringLiteral(
            "insert into varno_pcp.pacote_grf (id_pacote_grf, descricao) values"
            " (9, 'NOVE'), (10, 'DEZ'), (1401, 'LOGOS'), (1402, 'FONTES'), (1403, 'VAZIO'), (14010, 'OUTRO');"
            "insert into varno_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) values"
            " (1000, 1401), (1000, 9), (1001, 1401), (1001, 1402), (7, 1403);"));
    }

    void cleanupTestCase()
    {
        // The module goes before the database whose connection it adopted, and the connection is
        // closed before the database object ends.
        m_apresentador.reset();
        m_modulo.reset();
        BancoTeste::fecha(QStringLiteral("host"));
        m_banco.reset();
        QDir::setCurrent(m_pastaOriginal);
    }

    // Qt Test runs this before each test function and again for each data row, so every row starts
    // without a port file and with the same three file rows.
    void init()
    {
        m_rede->recebidos.clear();
        m_apresentador->registros.clear();
        // Also covers a test that ended early and left a callback with references to its dead
        // locals.
        m_apresentador->aoApresentar = {};
        QFile::remove(arquivoPorta());
        // The contents travel as hex text, since raw bytes such as NUL cannot stand inside an SQL
        // statement. Only 1401 (two files) and 1402 (one) have files, so layout 1000 sends two and
        // layout 1001 sends three, although 9 is ticked for both when they are listed together.
        m_banco->executa(QStringLiteral(
            "delete from varno_pcp.arquivos_grf_impressao; delete from varno_pcp.arquivos_grf;"
            "insert into varno_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo) values"
            " (14011, 1401, 'LOGO.GRF', decode('%1', 'hex')), (14012, 1401, 'SELO.GRF', decode('%2', 'hex')),"
            " (14021, 1402, 'FONTE.GRF', decode('%3', 'hex'))")
                             .arg(QString::fromLatin1(Logo.toHex()), QString::fromLatin1(Selo.toHex()),
                                  QString::fromLatin1(Fonte.toHex())));
    }

    // The port follows "[PORTA]" on the same line, unlike a normal INI section with keys beneath
    // it. Spaces and line ends around it are dropped, and a file with no port line reads as empty,
    // just like a blank port.
    void lePortaLinha_data()
    {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("porta");
        QTest::newRow("só a linha") << QByteArray("[PORTA] ZEBRA") << "ZEBRA";
        QTest::newRow("aparada") << QByteArray("[PORTA]    COM1   \r\n") << "COM1";
        QTest::newRow("com a impressora de quarteio")
            << QByteArray("[PORTA] LPT1\r\n[F_PesagemQuarteioImpressora]\r\nPORT=COM2\r\n") << "LPT1";
        QTest::newRow("só a impressora de quarteio") << QByteArray("[F_PesagemQuarteioImpressora]\nPORT=COM2\n") << "";
        QTest::newRow("vazia") << QByteArray("[PORTA]   ") << "";
        // With the C++ escapes undone, the file holds \\SERVIDOR\ZEBRA: the backslashes of a
        // network path must come through as they are.
        QTest::newRow("caminho de rede") << QByteArray("[PORTA] \\\\SERVIDOR\\ZEBRA") << "\\\\SERVIDOR\\ZEBRA";
    }

    void lePortaLinha()
    {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, porta);
        escreve(arquivoPorta(), conteudo);
        QCOMPARE(LePortaLinha(arquivoPorta()), porta);
    }

    // The port dialog and the quartering printer write the same file without spoiling each other.
    void umArquivoDuasPortas()
    {
        // init() removed the file, so this shows that a missing file reads as no port and raises
        // no error.
        QCOMPARE(LePortaLinha(arquivoPorta()), QString());
        GravaPortaLinha(arquivoPorta(), QStringLiteral("ZEBRA"));
        // The port line written alone has no line end; the section added next must still start on
        // a line of its own.
        QCOMPARE(le(arquivoPorta()), QByteArray("[PORTA] ZEBRA"));
        GravaValorIni(arquivoPorta(), QStringLiteral("F_PesagemQuarteioImpressora"), QStringLiteral("PORT"),
                      QStringLiteral("COM3"));
        // Each writer now runs a second time, so each has to replace its own value where it stands
        // and keep the other's, rather than append a duplicate.
        GravaPortaLinha(arquivoPorta(), QStringLiteral("LPT2"));
        GravaValorIni(arquivoPorta(), QStringLiteral("F_PesagemQuarteioImpressora"), QStringLiteral("PORT"),
                      QStringLiteral("TSPRN"));
        QCOMPARE(le(arquivoPorta()), QByteArray("[PORTA] LPT2\n[F_PesagemQuarteioImpressora]\nPORT=TSPRN\n"));
        QCOMPARE(LePortaLinha(arquivoPorta()), QStringLiteral("LPT2"));
        QCOMPARE(LeValorIni(arquivoPorta(), QStringLiteral("F_PesagemQuarteioImpressora"), QStringLiteral("PORT"), {}),
                 QStringLiteral("TSPRN"));
        // A file written by the quartering printer first gets the port line on top.
        escreve(arquivoPorta(), "[F_PesagemQuarteioImpressora]\r\nPORT=COM1\r\n");
        // The added line takes the CR LF that the file already uses.
        GravaPortaLinha(arquivoPorta(), QStringLiteral("GENERIC"));
        QCOMPARE(le(arquivoPorta()), QByteArray("[PORTA] GENERIC\r\n[F_PesagemQuarteioImpressora]\r\nPORT=COM1\r\n"));
        // A line break inside the name would put further lines, here a false section, into the
        // shared file, so the name is refused with an Erro.
        QVERIFY_THROWS_EXCEPTION(Erro, GravaPortaLinha(arquivoPorta(), QStringLiteral("ZEBRA\r\n[X]")));
    }

    // Executa() returns with the dialog still usable, so the test presses OK twice. With an empty
    // port the file must stay at COM2; with ZEBRA only the port line changes and the quartering
    // section stays.
    void dialogoPorta()
    {
        escreve(arquivoPorta(), "[PORTA]   COM2  \n[F_PesagemQuarteioImpressora]\nPORT=LPT1\n");
        TF_PortaImpressao porta;
        porta.Executa();
        QCOMPARE(porta.windowTitle(), QStringLiteral("Porta Impressão"));
        QCOMPARE(porta.ComboBox1->currentText(), QStringLiteral("COM2"));
        m_apresentador->registros.clear();
        porta.ComboBox1->setEditText(QString());
        porta.b_OK->click();
        QCOMPARE(dialogos(), QStringList{QStringLiteral("Erro:A porta de impressão não foi selecionada!")});
        QCOMPARE(LePortaLinha(arquivoPorta()), QStringLiteral("COM2"));
        porta.ComboBox1->setEditText(QStringLiteral("ZEBRA"));
        porta.b_OK->click();
        QCOMPARE(porta.result(), int(QDialog::Accepted));
        QCOMPARE(le(arquivoPorta()), QByteArray("[PORTA] ZEBRA\n[F_PesagemQuarteioImpressora]\nPORT=LPT1\n"));
    }

    // Packages that any listed layout needs come ticked, compared as numbers (9 before 10,
    // 1401 is not 14010); layouts that do not exist are not listed.
    void preMarcacao()
    {
        // The layouts come out of order and overlap: 1001 brings 1401 and 1402, 1000 brings 9 and
        // 1401. The ticked packages are the union, with 1401 once, sorted by number.
        TF_ImpressaoEtiquetaInternaGRF f({1001, 1000, 999999});
        f.Executa();
        QCOMPARE(f.windowTitle(), QStringLiteral("Selecionar Pacotes GRF"));
        QCOMPARE(marcados(f, f.Q_Grf, TF_ImpressaoEtiquetaInternaGRF::PacoteId), (QList<qint64>{9, 1401, 1402}));
        QCOMPARE(f.Q_Grf->rowCount(), 6);
        QCOMPARE(f.Q_Grf->item(0, 1)->text(), QStringLiteral("9"));
        QCOMPARE(f.Q_Grf->item(1, 1)->text(), QStringLiteral("10"));
        QCOMPARE(f.Q_Layout->rowCount(), 2);
        QCOMPARE(f.Q_Layout->item(0, 0)->text(), QStringLiteral("1000"));
        QCOMPARE(f.Q_Layout->item(1, 0)->text(), QStringLiteral("1001"));
        QVERIFY(f.btnConfirmar->isEnabled());
        QCOMPARE(f.PageControl1->currentWidget(), f.tabPacotes);

        f.findChild<QToolButton *>(QStringLiteral("b_InverterSelecao"))->click();
        // The inverse of three ticks among six packages: exactly the three that no listed layout
        // needs.
        QCOMPARE(marcados(f, f.Q_Grf, 1), (QList<qint64>{10, 1403, 14010}));
        f.findChild<QToolButton *>(QStringLiteral("b_SelecionarTodos"))->click();
        QCOMPARE(marcados(f, f.Q_Grf, 1).size(), 6);
        f.findChild<QToolButton *>(QStringLiteral("b_DesmarcarTodos"))->click();
        QCOMPARE(marcados(f, f.Q_Grf, 1), QList<qint64>());
    }

    // Two stations' lists never mix: each screen's layouts travel with its own statements.
    void listasDeCadaEstacao()
    {
        // Both forms are filled before either is checked, so a list shared on the connection would
        // show up as the second form's layouts in the first.
        TF_ImpressaoEtiquetaInternaGRF a({1000});
        TF_ImpressaoEtiquetaInternaGRF b({7});
        a.Executa();
        b.Executa();
        QCOMPARE(marcados(a, a.Q_Grf, 1), (QList<qint64>{9, 1401}));
        QCOMPARE(marcados(b, b.Q_Grf, 1), (QList<qint64>{1403}));
    }

    void semPacotes()
    {
        // The delete runs on the screen's own connection, so the form sees it uncommitted. It is
        // never committed: packages are inserted once for the whole class, and the tests that
        // follow need them.
        Transacao t(TDataModule_Library::banco());
        Consulta(TDataModule_Library::banco(), QStringLiteral("delete from varno_pcp.pacote_grf")).executa();
        TF_ImpressaoEtiquetaInternaGRF f({1000});
        f.Executa();
        QCOMPARE(f.Q_Grf->rowCount(), 0);
        QVERIFY(!f.btnConfirmar->isEnabled());
    }

    void arquivosSemPortaOuSemArquivos()
    {
        // Layout 7 ticks only package 1403, which has no files. Without a port the error is still
        // the one about the port, so that check comes before the search for files.
        TF_ImpressaoEtiquetaInternaGRF f({7});
        f.Executa();
        m_apresentador->registros.clear();
        f.btnConfirmar->click();
        QCOMPARE(dialogos(), QStringList{QStringLiteral("Erro:A porta de impressão não foi selecionada!")});
        // Here the file exists but holds only the quartering printer's section: its COM1 must not
        // be taken as the label port.
        escreve(arquivoPorta(), "[F_PesagemQuarteioImpressora]\nPORT=COM1\n");
        m_apresentador->registros.clear();
        f.btnConfirmar->click();
        QCOMPARE(dialogos(), QStringList{QStringLiteral("Erro:A porta de impressão não foi selecionada!")});

        GravaPortaLinha(arquivoPorta(), QStringLiteral("ZEBRA"));
        m_apresentador->registros.clear();
        f.btnConfirmar->click(); // only the empty package 1403 is ticked
        QCOMPARE(dialogos(), QStringList{QStringLiteral("Advertencia:É Necessário selecionar ao menos um pacote com arquivo!")});
    }

    // Every file of the ticked packages goes out byte for byte, in package order, is unticked and
    // logged; the log commits on its own while the screen's connection has a transaction open.
    void envioCompleto()
    {
        // The spaces are on purpose: the log rows below must show plain ZEBRA.
        GravaPortaLinha(arquivoPorta(), QStringLiteral("  ZEBRA "));
        TF_ImpressaoEtiquetaInternaGRF f({1000, 1001});
        f.Executa();
        // Opened before the sending and rolled back near the end. If the log rows were written
        // inside this transaction, the last count would be 0 instead of 3.
        Transacao daTela(TDataModule_Library::banco());
        m_apresentador->registros.clear();
        const Envio envio = enviaArquivos(f);
        QCOMPARE(envio.memo, (QStringList{QStringLiteral("SUCESSO: Arquivo LOGO.GRF OK!"),
                                          QStringLiteral("SUCESSO: Arquivo SELO.GRF OK!"),
                                          QStringLiteral("SUCESSO: Arquivo FONTE.GRF OK!")}));
        QCOMPARE(envio.status, QStringList(3, QStringLiteral("Enviado com sucesso!")));
        QCOMPARE(envio.marcados, QList<bool>(3, false));
        // The sockets are served by the event loop, so the bytes may arrive after the click has
        // returned; this waits up to 30 seconds while events run.
        QTRY_COMPARE_WITH_TIMEOUT(m_rede->recebidos.size(), 3, 30000);
        QCOMPARE(m_rede->recebidos, (QList<QByteArray>{Logo, Selo, Fonte}));
        QCOMPARE(dialogos().constLast(), QStringLiteral("Informacao:Procedimento de Envio concluído!"));
        // Ordering by the log's own id checks the order of sending too. concat_ws skips nulls, so
        // a column left null would shorten its row and fail the comparison.
        QCOMPARE(m_banco->valor(QStringLiteral(
                     "select string_agg(concat_ws('|', id_arquivos_grf, descricao_pacote, nome_arquivo, usuario_impressao,"
                     " estacao_trabalho, porta_impressao), ';' order by id_arquivos_grf_impressao)"
                     " from varno_pcp.arquivos_grf_impressao where data_impressao is not null")).toString(),
                 QStringLiteral("14011|LOGOS|LOGO.GRF|%1|%2|ZEBRA;14012|LOGOS|SELO.GRF|%1|%2|ZEBRA;"
                                "14021|FONTES|FONTE.GRF|%1|%2|ZEBRA").arg(BancoTeste::operador(), NomeEstacao()));
        daTela.rollback();
        QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno_pcp.arquivos_grf_impressao")).toInt(), 3);
    }

    // Two of three files fail (their content is gone): they stay ticked with "Falhou", the third
    // is sent and logged once, and the run ends with the warning; pressing again sends only them.
    void doisDeTresFalham()
    {
        GravaPortaLinha(arquivoPorta(), QStringLiteral("ZEBRA"));
        TF_ImpressaoEtiquetaInternaGRF f({1001});
        f.Executa();
        m_apresentador->registros.clear();
        // The contents vanish after the list was loaded, so the rows for 14011 and 14021 are still
        // there to be tried. The first failure must not stop the run: SELO.GRF comes after it and
        // is sent.
        const Envio envio = enviaArquivos(f, [this] {
            m_banco->executa(QStringLiteral("delete from varno_pcp.arquivos_grf where id_arquivos_grf in (14011, 14021)"));
        });
        QCOMPARE(envio.memo, (QStringList{QStringLiteral("FALHA: Arquivo GRF 14011 não encontrado. Arquivo LOGO.GRF"),
                                          QStringLiteral("SUCESSO: Arquivo SELO.GRF OK!"),
                                          QStringLiteral("FALHA: Arquivo GRF 14021 não encontrado. Arquivo FONTE.GRF")}));
        QCOMPARE(envio.status, (QStringList{QStringLiteral("Falhou"), QStringLiteral("Enviado com sucesso!"),
                                            QStringLiteral("Falhou")}));
        QCOMPARE(envio.marcados, (QList<bool>{true, false, true}));
        QCOMPARE(dialogos().constLast(),
                 QStringLiteral("Advertencia:Procedimento de Envio concluído com falhas, verifique e tente novamente!"));
        QCOMPARE(m_banco->valor(QStringLiteral("select string_agg(nome_arquivo, ',') from varno_pcp.arquivos_grf_impressao"))
                     .toString(), QStringLiteral("SELO.GRF"));
        QTRY_COMPARE_WITH_TIMEOUT(m_rede->recebidos.size(), 1, 30000);
        QCOMPARE(m_rede->recebidos.at(0), Selo);
    }

    // The %1 in the memo column stays open here and takes each file's name in the test. caixaErro
    // tells whether an error box is expected for each file besides the memo line.
    void portasRecusadas_data()
    {
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<bool>("caixaErro");
        QTest::newRow("generic minúsculo") << "generic" << "FALHA: Operação cancelada. Arquivo %1" << true;
        QTest::newRow("GENERIC") << "GENERIC" << "FALHA: Operação cancelada. Arquivo %1" << true;
        // This class sets no portas/ entry for the name NENHUMA, so the sending itself fails, with
        // a memo line but no error box.
        QTest::newRow("porta inacessível") << "NENHUMA" << "FALHA: Acesso Negado. Arquivo %1" << false;
    }

    void portasRecusadas()
    {
        QFETCH(QString, porta);
        QFETCH(QString, memo);
        QFETCH(bool, caixaErro);
        GravaPortaLinha(arquivoPorta(), porta);
        TF_ImpressaoEtiquetaInternaGRF f({1000});
        f.Executa();
        m_apresentador->registros.clear();
        const Envio envio = enviaArquivos(f);
        QCOMPARE(envio.memo, (QStringList{memo.arg(QStringLiteral("LOGO.GRF")), memo.arg(QStringLiteral("SELO.GRF"))}));
        QCOMPARE(envio.status, QStringList(2, QStringLiteral("Falhou")));
        QCOMPARE(envio.marcados, QList<bool>(2, true));
        QStringList esperados;
        // Layout 1000 has two files and each is tried by itself, so the box comes twice, with the
        // port spelled as in the file: "generic" stays in lower case.
        if (caixaErro)
            esperados << QStringLiteral("Erro:Porta inválida! (%1)").arg(porta) << QStringLiteral("Erro:Porta inválida! (%1)").arg(porta);
        esperados << QStringLiteral("Advertencia:Procedimento de Envio concluído com falhas, verifique e tente novamente!");
        // The first record is left out; the rest must match in order, the error boxes first and
        // the single closing warning last.
        QCOMPARE(dialogos().mid(1), esperados);
        QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno_pcp.arquivos_grf_impressao")).toInt(), 0);
        QCOMPARE(m_rede->recebidos.size(), 0);
    }

    // A printer that stopped taking data (a serial one that sent XOFF): each file gives up at the
    // printers' time limit and its memo line says so, not that access was denied.
    void impressoraParada()
    {
        ParPty pty;
        pty.controleXonXoff();
        // 0x13 is XOFF. It is sent before the label, so the port is already held when the first
        // file starts and the memo reports 0 bytes taken.
        pty.envia(QByteArray(1, '\x13'));
        defineConfiguracao(QStringLiteral("portas/SERIAL"), pty.b());
        defineConfiguracao(QStringLiteral("etiquetas/tempo_limite_impressora"), 300);
        GravaPortaLinha(arquivoPorta(), QStringLiteral("SERIAL"));
        TF_ImpressaoEtiquetaInternaGRF f({1000});
        f.Executa();
        m_apresentador->registros.clear();
        const Envio envio = enviaArquivos(f);
        // Settings outlive the test, so the limit goes back up before the comparisons: a failed
        // QCOMPARE returns at once and would leave 300 ms for the tests after it.
        defineConfiguracao(QStringLiteral("etiquetas/tempo_limite_impressora"), 10000);
        // Each arg() call fills the lowest marker left, so path, size and file name must follow in
        // that order. The 300 in the text has to match the limit set above.
        const QString memo = QStringLiteral("FALHA: A impressora em %1 parou de receber dados: 0 de %2 bytes enviados em 300 "
                                            "ms. Verifique se está ligada, com etiquetas e fora de pausa, e envie a "
                                            "etiqueta de novo. Arquivo %3");
        QCOMPARE(envio.memo, (QStringList{memo.arg(pty.b()).arg(Logo.size()).arg(QStringLiteral("LOGO.GRF")),
                                          memo.arg(pty.b()).arg(Selo.size()).arg(QStringLiteral("SELO.GRF"))}));
        QCOMPARE(envio.status, QStringList(2, QStringLiteral("Falhou")));
        QCOMPARE(envio.marcados, QList<bool>(2, true));
        QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno_pcp.arquivos_grf_impressao")).toInt(), 0);
    }

    // A file port gets the file's bytes exactly, no line end added; unticked files are skipped,
    // and nothing ticked is refused.
    void arquivoComoPorta()
    {
        const QString destino = m_pasta.filePath(QStringLiteral("impressora.prn"));
        defineConfiguracao(QStringLiteral("portas/ARQUIVO"), QStringLiteral("file:") + destino);
        GravaPortaLinha(arquivoPorta(), QStringLiteral("ARQUIVO"));
        TF_ImpressaoEtiquetaInternaGRF f({1000});
        f.Executa();
        Envio envio;
        // enviaArquivos() presses the button just once; here the same form is pressed twice, first
        // with nothing ticked and then with one file. A failed QCOMPARE inside leaves only this
        // callback, and the test goes on, marked as failed.
        m_apresentador->aoApresentar = [&](QDialog &d) {
            auto *envia = qobject_cast<TF_ImpressaoEtiquetaInternaGRF_Enviar *>(&d);
            if (!envia)
                return;
            QCOMPARE(envia->windowTitle(), QStringLiteral("Selecionar Arquivos"));
            QCOMPARE(envia->sPorta, QStringLiteral("ARQUIVO"));
            f.defineSelecionado(f.Q_GrfItem, 0, false);
            f.defineSelecionado(f.Q_GrfItem, 1, false);
            m_apresentador->registros.clear();
            envia->btnConfirmar->click();
            QCOMPARE(dialogos(), QStringList{QStringLiteral("Advertencia:É Necessário selecionar ao menos um arquivo!")});
            f.defineSelecionado(f.Q_GrfItem, 0, true);
            envia->btnConfirmar->click();
            envio.memo = envia->Memo1->toPlainText().split(u'\n', Qt::SkipEmptyParts);
        };
        f.btnConfirmar->click();
        m_apresentador->aoApresentar = {};
        // One line for two presses: the refused one wrote nothing to the memo.
        QCOMPARE(envio.memo, QStringList{QStringLiteral("SUCESSO: Arquivo LOGO.GRF OK!")});
        // Equality with Logo alone shows both that no line end was added and that the unticked
        // SELO.GRF did not follow it into the file.
        QCOMPARE(le(destino), Logo);
    }
};

// Creates the application object that the widgets need and runs the private slots in the order
// they are declared. The moc include after it is required because the Q_OBJECT class is defined in
// a .cpp file.
QTEST_MAIN(TstPacotesGrf)
#include "tst_pacotesgrf.moc"
