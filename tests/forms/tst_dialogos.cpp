// The message and error dialogs: TF_Erro's translation, its technical copy, its accounting path
// and its failures; TF_Mensagem, TF_MensagemPadrao, TF_ImpressaoEtiquetasMensagem, the question
// box and the sounds; the inconsistency report's pages; screenshots of the shop-floor boxes.
#include "apresentadorgravador.h"
#include "bancoteste.h"

#include "forms/mensagens.h"
#include "forms/modeloquery.h"
#include "forms/rotulomensagem.h"
#include "forms/som.h"
#include "forms/tf_erro.h"
#include "forms/tf_impressaoetiquetasmensagem.h"
#include "forms/tf_mensagem.h"
#include "forms/tf_mensagempadrao.h"
#include "forms/tf_processarcontabilizacaoinconsistencia.h"
#include "forms/tnumedit.h"
#include "host/biblioteca.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Shortcuts reach a window only while it is active, so the callbacks call this before they send
// keys. It returns false when the window does not become active within Qt's timeout, and the
// caller must verify that.
bool ativa(QWidget *janela)
{
    janela->show();
    janela->activateWindow();
    return QTest::qWaitForWindowActive(janela);
}

// Saves a picture of a dialog when the environment asks for screenshots.
void fotografa(QWidget &janela, const QString &nome)
{
    // The dialog is rendered even when no folder is set, so a failing grab is noticed in ordinary
    // runs too. A failed QVERIFY leaves just this helper: the test is marked as failed, but the
    // caller goes on.
    const QPixmap foto = janela.grab();
    QVERIFY(!foto.isNull());
    const QString pasta = qEnvironmentVariable("DESOSSA_SHOTS");
    if (!pasta.isEmpty())
        QVERIFY(foto.save(QDir(pasta).filePath(nome + QStringLiteral(".png"))));
}

// Must stay long enough to wrap at 16, 20 and 27 points. mostraMensagem also compares against it
// to decide whether several lines are expected and a picture is taken.
const QString TextoLongo = QStringLiteral(
    "O Produto 123456 não está cadastrado como Matéria-Prima na OP 98765 da linha DESOSSA TESTE! "
    "Verifique o cadastro do produto, a família do produto e os lotes de matéria-prima permitidos "
    "para o usuário antes de continuar a pesagem desta peça.");

} // namespace

// Most tests here follow one pattern: an ApresentadorGravador records what is presented, its
// aoApresentar callback works the dialog while it is open, and the records are checked afterwards.
// The module's connection and F_Erro are shared by the tests, so a test that disturbs them must
// put them right again. The beep counter and the source table of inconsistencies start afresh for
// each row.
class TstDialogos : public QObject {
    Q_OBJECT

    std::unique_ptr<BancoTeste> m_banco;
    // Raised by the hook that init() installs and set to zero there, so each data row counts from
    // nothing.
    int m_bipes = 0;

    // Asks over the module's own connection and not through m_banco, because the rows to count are
    // those of the module's session.
    int inconsistenciasDaSessao()
    {
        return Consulta::valorUnico(TDataModule_Library::banco(),
                                    QStringLiteral("select count(*) from varno_fis.inconsistencia_contabilizacao"))
            .toInt();
    }

    // Fills the source table, not the session's one. Zero rows is a valid request:
    // generate_series(1, 0) yields nothing. Dates lie an hour apart, so row 1 is at 01:00 on 1 May
    // and row 60 at 12:00 on 3 May. Each repeat adds 30 characters, so a tamanhoDescricao of 12
    // gives 360 plus the row number.
    void criaInconsistencias(int quantas, int tamanhoDescricao)
    {
        // arg() fills the lowest marker first, so quantas goes to %1 although %2 stands earlier in
        // the text. Swapping the two calls would swap the row count and the text length.
        m_banco->executa(QStringLiteral(
            "insert into varno_fis.inconsistencia_contabil (codigo_empresa, data, chave, especie, documento, descricao_erro) "
            "select 1, timestamp '2024-05-01 00:00:00' + (n || ' hours')::interval, 'CH' || n, 'NF', 'DOC' || n, "
            "repeat('Conta contábil não encontrada ', %2) || n from generate_series(1, %1) n")
                             .arg(quantas)
                             .arg(tamanhoDescricao));
    }

private slots:
    void initTestCase()
    {
        m_banco = std::make_unique<BancoTeste>();
        // The library is loaded before it is given the operator's connection, and the test
        // database must exist before both.
        TBiblioteca::carrega();
        TBiblioteca::DBSync(m_banco->conectaOperador());
    }

    void cleanupTestCase()
    {
        // The library is shut down while the database still exists; releasing m_banco first would
        // pull it away from under an open session.
        TBiblioteca::LibExit();
        m_banco.reset();
    }

    void init()
    {
        m_bipes = 0;
        // Replaces the real beep with a counter, which keeps the tests silent and lets them check
        // how often it would have sounded.
        instalaBipe([this] { ++m_bipes; });
        m_banco->executa(QStringLiteral("delete from varno_fis.inconsistencia_contabil"));
    }

    // The hook holds a pointer to this object, so it is taken out after each test and put back by
    // the next init().
    void cleanup() { instalaBipe({}); }

    // The plant's wording comes from the server; a message it does not know is shown as it came.
    void traducao_data()
    {
        QTest::addColumn<QString>("bruta");
        QTest::addColumn<QString>("exibida");
        QTest::newRow("conhecida") << "ERROR: duplicate key value violates unique constraint \"x_pkey\""
                                   << "Registro já cadastrado.";
        // The server has no wording for this text, so both columns are equal.
        QTest::newRow("desconhecida") << "Falha ao ler a balança" << "Falha ao ler a balança";
    }

    void traducao()
    {
        QFETCH(QString, bruta);
        QFETCH(QString, exibida);
        ApresentadorGravador gravador;
        // protegido wraps the lambda and the last pair of parentheses runs it. The exception must
        // end inside the wrapper and come out as a presented dialog; if it escaped, the test would
        // fail here.
        protegido([&] { throw Erro(bruta); })();
        QCOMPARE(gravador.registros.size(), 1);
        const Mensagem &m = gravador.registros[0].mensagem;
        QCOMPARE(m.dialogo, QStringLiteral("TF_Erro"));
        QCOMPARE(m.texto, exibida);
        QCOMPARE(m.botoes, QList<int>{ResultadoModal::Ok});
        QCOMPARE(F_Erro->Memo1->toPlainText(), exibida);
        // The raw text is kept beside the translated one, as the copy action needs both.
        QCOMPARE(F_Erro->mensagemTecnica(), bruta);
    }

    // Two errors in a row: only the second shows, and only its raw text is copied.
    void doisErrosSeguidos()
    {
        ApresentadorGravador gravador;
        // Translate is called directly here, without the handler. The known phrase is enough for
        // the translation: the table name after it changes nothing in the text shown.
        F_Erro->Translate(nullptr, Erro(QStringLiteral("duplicate key value em LOTE_ENTRADA")));
        F_Erro->Translate(nullptr, Erro(QStringLiteral("Segundo erro")));
        QCOMPARE(gravador.textos(), (QStringList{"Registro já cadastrado.", "Segundo erro"}));
        QCOMPARE(F_Erro->Memo1->toPlainText(), QStringLiteral("Segundo erro"));
        F_Erro->Copiarinformaestcnicas1->trigger();
        // The copy holds the text shown and then the technical one. For an error that the server
        // does not translate the two are the same.
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("****** Mensagem Exibida ******\nSegundo erro\n\n****** Mensagem Técnica ******\nSegundo erro"));
        // A translated error after an untranslated one: both halves of the copy must change, with
        // nothing left from the second error.
        F_Erro->Translate(nullptr, Erro(QStringLiteral("duplicate key value em CAIXA")));
        F_Erro->Copiarinformaestcnicas1->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("****** Mensagem Exibida ******\nRegistro já cadastrado.\n\n"
                                "****** Mensagem Técnica ******\nduplicate key value em CAIXA"));
    }

    // An error with details shows only its message; the details go with the technical text,
    // also when the error waited behind another one.
    void detalhesDoErro()
    {
        ApresentadorGravador gravador;
        protegido([] {
            throw Erro(QStringLiteral("A impressora não recebeu a etiqueta."),
                       QStringLiteral("write /dev/ttyS0: 0 of 120 bytes in 800 ms"));
        })();
        QCOMPARE(gravador.textos(), QStringList{"A impressora não recebeu a etiqueta."});
        // The technical text is the message, a line break and the details, while the box showed
        // the message alone.
        QCOMPARE(F_Erro->mensagemTecnica(),
                 QStringLiteral("A impressora não recebeu a etiqueta.\nwrite /dev/ttyS0: 0 of 120 bytes in 800 ms"));
        // Lets the callback raise the second error during the first showing only. Without the
        // counter each box would raise another one and the sequence would not end.
        int apresentados = 0;
        gravador.aoApresentar = [&apresentados](QDialog &) {
            if (apresentados++ == 0)
                trataExcecao(Erro(QStringLiteral("Segunda"), QStringLiteral("detalhe da segunda")));
        };
        trataExcecao(Erro(QStringLiteral("Primeira")));
        // The recorder still holds the box from the first half of this test; mid(1) skips it.
        QCOMPARE(gravador.textos().mid(1), (QStringList{"Primeira", "Segunda"}));
        QCOMPARE(F_Erro->mensagemTecnica(), QStringLiteral("Segunda\ndetalhe da segunda"));
    }

    void botoesDoErro()
    {
        ApresentadorGravador gravador;
        // The cast relies on Translate presenting F_Erro itself, which holds for any error text
        // that does not lead to the inconsistency report.
        gravador.aoApresentar = [](QDialog &d) {
            auto &erro = static_cast<TF_Erro &>(d);
            QCOMPARE(erro.size(), QSize(479, 208));
            QCOMPARE(erro.Memo1->size(), QSize(305, 90));
            QVERIFY(erro.Memo1->isReadOnly());
            QCOMPARE(erro.SpeedButton1->text(), QStringLiteral("&OK"));
            QCOMPARE(erro.Copiarinformaestcnicas1->text(), QStringLiteral("Copiar informações técnicas"));
            // The window has to be active before Return is sent, or the shortcut that closes it
            // would not fire and result() would not become Ok.
            QVERIFY(ativa(&erro));
            fotografa(erro, QStringLiteral("TF_Erro"));
            QTest::keyClick(&erro, Qt::Key_Return); // Fechar1
        };
        F_Erro->Translate(nullptr, Erro(QStringLiteral("Não foi possível gravar a pesagem: a caixa 000123 já foi consumida "
                                                       "por outra ordem de produção.")));
        QCOMPARE(F_Erro->result(), ResultadoModal::Ok);
        QVERIFY(!F_Erro->isVisible());
    }

    // When the server cannot translate (aborted transaction, lost connection) the raw message
    // shows, once, and the handler is not entered again.
    void traducaoFalhaComTransacaoAbortada()
    {
        QSqlDatabase banco = TDataModule_Library::banco();
        QVERIFY(banco.transaction());
        QSqlQuery q(banco);
        // The division by zero is deliberate. After a failed statement PostgreSQL refuses further
        // queries in the transaction until it is rolled back, so the question for the translation
        // fails too.
        QVERIFY(!q.exec(QStringLiteral("select 1/0")));
        ApresentadorGravador gravador;
        protegido([] { throw Erro(QStringLiteral("duplicate key value na transação")); })();
        // Rolled back before the comparison, because a failed QCOMPARE returns at once and would
        // leave the shared connection unusable for the tests that follow.
        banco.rollback();
        QCOMPARE(gravador.textos(), QStringList{"duplicate key value na transação"});
    }

    // The session ended by the server while the station was idle: the box's own question to the
    // server reconnects first, so the plant's wording still shows. (With the server away, the raw
    // text shows: tst_conexao.)
    void traducaoDepoisDeSessaoTerminada()
    {
        // The process id names the server side of the module's session. It is used to end that
        // session from another connection and, at the end, to tell a new session from the old one.
        const int pid = Consulta::valorUnico(TDataModule_Library::banco(), QStringLiteral("select pg_backend_pid()")).toInt();
        BancoTeste::executaSuperusuario(QStringLiteral("select pg_terminate_backend(%1)").arg(pid));
        // pg_terminate_backend merely sends a signal, so the test waits until the process is gone.
        // Raising the error sooner could still find the old session alive.
        QTRY_COMPARE_WITH_TIMEOUT(
            m_banco->valor(QStringLiteral("select count(*) from pg_stat_activity where pid = %1").arg(pid)).toInt(), 0, 20000);
        ApresentadorGravador gravador;
        protegido([] { throw Erro(QStringLiteral("duplicate key value sem servidor")); })();
        QCOMPARE(gravador.textos(), QStringList{"Registro já cadastrado."});
        // A different process id proves that the translation came over a new connection and not
        // over a session that survived.
        QVERIFY(Consulta::valorUnico(TDataModule_Library::banco(), QStringLiteral("select pg_backend_pid()")).toInt() != pid);
        // The module goes on with a new connection.
        TBiblioteca::DBSync(m_banco->conectaOperador(QStringLiteral("host2")));
        QCOMPARE(EmpresaAtual(), 1);
    }

    // Free-text fields of every dialog the module shows keep no control characters: pasted or
    // written, NUL, line breaks and escapes go, and the operator is told once; numeric edits keep
    // their own rules.
    void caracteresDeControle()
    {
        QDialog dialogo;
        auto *layout = new QVBoxLayout(&dialogo);
        auto *campo = new QLineEdit(&dialogo);
        auto *numero = new TNumEdit(&dialogo);
        layout->addWidget(campo);
        layout->addWidget(numero);
        ApresentadorGravador gravador;
        QString depoisDeColar, depoisDeEscrever;
        gravador.aoApresentar = [&](QDialog &d) {
            // The notice about removed characters is a dialog too and passes through this same
            // callback. Without the guard it would paste again from inside itself.
            if (&d != &dialogo)
                return;
            d.show();
            campo->setFocus();
            // The pasted text holds a NUL, a carriage return with a line feed, and an escape. The
            // semicolon behind the escape is an ordinary character and stays, hence the expected
            // LOTE123;.
            QGuiApplication::clipboard()->setText(QStringLiteral("LOTE") + QChar(0) + QStringLiteral("12\r\n3\x1b;"));
            QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
            depoisDeColar = campo->text();
            // One record is the dialog itself and the second is the notice. The wait allows for a
            // notice that comes after the paste has been handled.
            QTRY_COMPARE(gravador.registros.size(), 2);
            // Writing from code is cleaned like pasting: the tab goes and AB remains. It brings no
            // second notice, so the count is still 2 at the end.
            campo->setText(QStringLiteral("A\tB"));
            depoisDeEscrever = campo->text();
            d.hide();
        };
        ApresentaDialogo(dialogo, {QStringLiteral("QDialog"), QString(), 0, {}, false});
        // The values were saved inside the callback and are compared out here, where a failure
        // ends the test itself and not just the lambda.
        QCOMPARE(depoisDeColar, QStringLiteral("LOTE123;"));
        QCOMPARE(depoisDeEscrever, QStringLiteral("AB"));
        QCOMPARE(gravador.registros.size(), 2);
        QCOMPARE(gravador.registros[1].mensagem.texto,
                 QStringLiteral("O texto tinha caracteres de controle (como quebras de linha), que foram removidos."));
        QVERIFY(!numero->validator());
    }

    // Errors raised while the error box is open (a timer under its modal loop) are not lost: each
    // is shown after it, in order; the same text right after itself is shown once.
    void erroDuranteACaixaDeErro()
    {
        ApresentadorGravador gravador;
        int abertas = 0;
        gravador.aoApresentar = [&](QDialog &) {
            // The errors are raised from the first box alone; the boxes that follow come through
            // this callback too and would otherwise add four more each time.
            if (++abertas > 1)
                return;
            protegido([] { throw Erro(QStringLiteral("Segundo erro")); })();
            protegido([] { throw Erro(QStringLiteral("Primeiro erro")); })();
            protegido([] { throw Erro(QStringLiteral("Terceiro erro")); })();
            protegido([] { throw Erro(QStringLiteral("Terceiro erro")); })();
            // Four errors were raised, yet the first box is still the single record: they wait and
            // do not open on top of it.
            QCOMPARE(gravador.registros.size(), 1);
        };
        protegido([] { throw Erro(QStringLiteral("Primeiro erro")); })();
        // Primeiro erro appears again because Segundo erro stands between the two, while the two
        // Terceiro erro in a row become one. Five errors in all therefore give four boxes.
        QCOMPARE(gravador.textos(), (QStringList{"Primeiro erro", "Segundo erro", "Primeiro erro", "Terceiro erro"}));
        QCOMPARE(F_Erro->mensagemTecnica(), QStringLiteral("Terceiro erro"));
        // A later error is shown even though its text appeared before: dropping repeats applies to
        // neighbours, not to all past texts. abertas is already above 1, so this box raises
        // nothing more.
        gravador.registros.clear();
        protegido([] { throw Erro(QStringLiteral("Primeiro erro")); })();
        QCOMPARE(gravador.textos(), QStringList{"Primeiro erro"});
    }

    // "CTB_ONLINE" opens the inconsistency report instead of the error box; afterwards the
    // session's inconsistency table is empty, also when the report fails.
    void contabilizacao_data()
    {
        QTest::addColumn<int>("linhas");
        QTest::addColumn<bool>("relatorioFalha");
        QTest::newRow("com inconsistencias") << 3 << false;
        QTest::newRow("relatorio falha") << 2 << true;
        // With no rows there is nothing to report, and the error box must not open in its place:
        // no dialog is recorded at all.
        QTest::newRow("sem inconsistencias") << 0 << false;
    }

    void contabilizacao()
    {
        QFETCH(int, linhas);
        QFETCH(bool, relatorioFalha);
        criaInconsistencias(linhas, 1);
        ApresentadorGravador gravador;
        // Stays at -1 when the callback never runs, which tells a report that did not open from
        // one that opened without lines.
        int linhasNoRelatorio = -1;
        gravador.aoApresentar = [&](QDialog &d) {
            auto *relatorio = qobject_cast<TF_ProcessarContabilizacaoInconsistencia *>(&d);
            // A failed check leaves the callback only, but it still keeps the lines below from
            // using a null pointer.
            QVERIFY(relatorio);
            linhasNoRelatorio = relatorio->cxGrid1->model()->rowCount();
            QCOMPARE(relatorio->windowTitle(), QStringLiteral("Inconsistências Contábeis"));
            QCOMPARE(relatorio->lblTotal->text(), QStringLiteral("Total:%1").arg(linhas));
            QCOMPARE(relatorio->sEmpresaContabil, QStringLiteral("FRIGORÍFICO TESTE S.A."));
            // The expected period runs from today to today by the server's date, since the clock
            // of the station may differ.
            const QString hoje = DataHoraServidor().date().toString(QStringLiteral("dd/MM/yyyy"));
            QCOMPARE(relatorio->sPeriodoContabil, hoje + QStringLiteral(" a ") + hoje);
            QCOMPARE(relatorio->cxGrid1->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Espécie"));
            // The test filled just the source table, so the rows found here were put into the
            // session's table on the way to the report.
            QCOMPARE(inconsistenciasDaSessao(), linhas);
            // Thrown while the report is being presented, so that the failure passes through the
            // code that must still empty the session's table.
            if (relatorioFalha)
                throw Erro(QStringLiteral("Falha ao montar o relatório"));
        };
        const Erro erro(QStringLiteral("ORA-20001: falha na integração CTB_ONLINE: conta inexistente"));
        if (relatorioFalha) {
            // Called directly, Translate lets the report's failure out to its caller. The same
            // error is then raised through protegido, which must log the failure and not pass it
            // on.
            QVERIFY_THROWS_EXCEPTION(Erro, F_Erro->Translate(nullptr, erro));
            // Through the handler the failure is logged, never shown again.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("error handler failed")));
            protegido([&] { throw erro; })();
        } else {
            F_Erro->Translate(nullptr, erro);
        }
        QCOMPARE(linhasNoRelatorio, linhas > 0 ? linhas : -1);
        // One report normally, two when it fails, because that case runs once directly and once
        // through the handler, and none without rows. The loop below makes sure that no error box
        // is among them.
        QCOMPARE(gravador.registros.size(), linhas > 0 ? (relatorioFalha ? 2 : 1) : 0);
        for (const auto &registro : std::as_const(gravador.registros))
            QCOMPARE(registro.mensagem.dialogo, QStringLiteral("TF_ProcessarContabilizacaoInconsistencia"));
        QCOMPARE(inconsistenciasDaSessao(), 0);
    }

    // The report: one page for a few lines, more pages for many long ones, each line complete.
    void relatorioDeInconsistencias()
    {
        // Sixty long descriptions are more than one page can take, which forces the page breaks
        // this test is about.
        criaInconsistencias(60, 12);
        // Copies the rows into the session's table by hand, as the report is built here without
        // going through F_Erro.
        Consulta(QStringLiteral("select varno_fis.pkg_inconsistencia_contabil__grava_inconsistencia()")).executa();
        TF_ProcessarContabilizacaoInconsistencia relatorio;
        relatorio.Q_Inconsistencia->open();
        QCOMPARE(relatorio.Q_Inconsistencia->recordCount(), 60);
        // The source text has more than 360 characters and the field gives 250, so the description
        // is cut before it reaches the report.
        QCOMPARE(relatorio.Q_Inconsistencia->fieldValue(QStringLiteral("descricao")).toString().size(), 250);
        // The PDF is written to memory, so the test leaves no file behind and can look at the
        // first bytes directly.
        QBuffer pdf;
        pdf.open(QIODevice::WriteOnly);
        QPdfWriter escritor(&pdf);
        const int paginas = relatorio.Relatorio(escritor);
        QVERIFY2(paginas > 1, qPrintable(QString::number(paginas)));
        QVERIFY(pdf.data().startsWith("%PDF"));

        ApresentadorGravador gravador;
        relatorio.B_Imprime->click();
        QCOMPARE(gravador.registros.size(), 1);
        QCOMPARE(gravador.registros[0].objeto, QStringLiteral("F_Preview"));
        // No error handling runs in this test to empty the session's table, so it does that
        // itself; leftover rows would upset the counts of other tests.
        Consulta(QStringLiteral("select varno_fis.limpa_inconsistencia_contabilizacao()")).executa();
        QCOMPARE(inconsistenciasDaSessao(), 0);
    }

    // MostraMensagem: the lines mode at exactly the size asked, the error sound, F5 answers.
    void mostraMensagem_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("tamanho");
        QTest::newRow("curta 20") << "Etiqueta não Encontrada !" << 20;
        QTest::newRow("longa 20") << TextoLongo << 20;
        QTest::newRow("longa 27") << TextoLongo << 27;
        QTest::newRow("longa 16") << TextoLongo << 16;
    }

    void mostraMensagem()
    {
        QFETCH(QString, texto);
        QFETCH(int, tamanho);
        ApresentadorGravador gravador;
        gravador.aoApresentar = [&](QDialog &d) {
            auto &m = static_cast<TF_Mensagem &>(d);
            // Box and label keep these sizes for each text and font size; only the wrapping inside
            // the label changes.
            QCOMPARE(m.size(), QSize(760, 222));
            QCOMPARE(m.lblPnlMsg->font().pointSize(), tamanho);
            QCOMPARE(m.lblPnlMsg->size(), QSize(748, 171));
            QVERIFY(m.lblPnlMsg->wordWrap());
            QVERIFY(m.Panel1->isHidden());
            QVERIFY(m.Panel1->text().isEmpty());
            QVERIFY(ativa(&m));
            QVERIFY(m.pnlMsgLinhas->isVisible());
            QVERIFY(m.btnOkMsg->isVisible());
            // The text wraps inside the label; what does not fit shows whole lines only.
            auto *rotulo = qobject_cast<RotuloMensagem *>(m.lblPnlMsg);
            QVERIFY(rotulo);
            // The short text must fit on one line and the long one must need several, at whatever
            // size the row asks for.
            QCOMPARE(rotulo->linhasTotais() > 1, texto == TextoLongo);
            // The visible lines have to fit whole into the label's 171 pixels. With a line spacing
            // of 40, four lines take 160 and fit; a fifth would be cut through and must not be
            // drawn.
            QVERIFY(rotulo->linhasVisiveis() * QFontMetrics(m.lblPnlMsg->font()).lineSpacing() <= 171);
            if (texto == TextoLongo)
                fotografa(m, QStringLiteral("TF_Mensagem_%1").arg(tamanho));
            QTest::keyClick(&m, Qt::Key_Escape); // nothing
            QVERIFY(m.isVisible());
            // F5 is what closes the box. Without it the dialog would still be open when the
            // callback returns.
            QTest::keyClick(&m, Qt::Key_F5);
        };
        MostraMensagem(texto, tamanho);
        QCOMPARE(gravador.registros.size(), 1);
        const Mensagem &m = gravador.registros[0].mensagem;
        QCOMPARE(m.dialogo, QStringLiteral("TF_Mensagem"));
        QCOMPARE(m.texto, texto);
        QCOMPARE(m.tamanhoFonte, tamanho);
        QCOMPARE(m.botoes, QList<int>{ResultadoModal::Ok});
        QVERIFY(m.somErro);
        QCOMPARE(m_bipes, 1); // the error sound's file is missing here: the beep
    }

    // Panel mode: only "&Ok <F5>" still answers to F5, Esc does nothing; "&Sim" is OK, "&Não" Cancel.
    void painelDoTFMensagem_data()
    {
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<QString>("botao"); // clicked, or a key
        QTest::addColumn<int>("resultado");
        QTest::newRow("ok por F5") << false << "F5" << int(ResultadoModal::Ok);
        QTest::newRow("sim") << true << "SpeedButton2" << int(ResultadoModal::Ok);
        QTest::newRow("nao") << true << "SpeedButton3" << int(ResultadoModal::Cancel);
        QTest::newRow("ok") << false << "SpeedButton1" << int(ResultadoModal::Ok);
    }

    void painelDoTFMensagem()
    {
        QFETCH(bool, pergunta);
        QFETCH(QString, botao);
        QFETCH(int, resultado);
        TF_Mensagem m;
        m.definePainel(QStringLiteral("É necessário configurar o Layout de Etiqueta!"), 15);
        // The visible buttons make the difference between a notice and a question: the recorded
        // list of answers is Ok alone or Ok and Cancel accordingly. They are set before
        // MostraModal, which presents the box.
        m.SpeedButton1->setVisible(!pergunta);
        m.SpeedButton2->setVisible(pergunta);
        m.SpeedButton3->setVisible(pergunta);
        ApresentadorGravador gravador;
        gravador.aoApresentar = [&](QDialog &d) {
            QVERIFY(ativa(&d));
            QVERIFY(!m.pnlMsgLinhas->isVisible());
            // A plain QDialog closes on Escape. Here the box has to stay, so that the operator
            // must give a real answer.
            QTest::keyClick(&d, Qt::Key_Escape);
            QVERIFY(d.isVisible());
            // The column holds either the key F5 or the object name of a button, which findChild
            // looks up.
            if (botao == QLatin1String("F5"))
                QTest::keyClick(&d, Qt::Key_F5);
            else
                d.findChild<QToolButton *>(botao)->click();
        };
        QCOMPARE(m.MostraModal(), resultado);
        const Mensagem &registro = gravador.registros[0].mensagem;
        QCOMPARE(registro.tamanhoFonte, 15);
        QCOMPARE(registro.botoes, pergunta ? (QList<int>{ResultadoModal::Ok, ResultadoModal::Cancel}) : QList<int>{ResultadoModal::Ok});
        QVERIFY(registro.somErro);
    }

    void mensagemPadrao_data()
    {
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<bool>("som");
        QTest::newRow("12 com som") << 12 << true;
        QTest::newRow("24 sem som") << 24 << false;
    }

    void mensagemPadrao()
    {
        QFETCH(int, tamanho);
        QFETCH(bool, som);
        ApresentadorGravador gravador;
        gravador.aoApresentar = [&](QDialog &d) {
            auto &m = static_cast<TF_MensagemPadrao &>(d);
            QCOMPARE(m.windowTitle(), QStringLiteral("Mensagem"));
            QCOMPARE(m.lblMsg->font().pointSize(), tamanho);
            QCOMPARE(m.lblMsg->text(), QStringLiteral("É Necessário abrir a pesagem!"));
            QVERIFY(m.DisparaSomErro == som);
            QVERIFY(ativa(&m));
            // A plain message offers OK alone. isVisible() is meaningful here because ativa() has
            // already shown the window.
            QVERIFY(!m.btnSim->isVisible());
            QVERIFY(!m.btnNao->isVisible());
            QVERIFY(m.btnOk->isVisible());
            QTest::keyClick(&m, Qt::Key_Escape);
            QVERIFY(m.isVisible());
            m.btnOk->click();
        };
        // The spaces and the line break around the text are there on purpose: both the label and
        // the record must have it trimmed.
        ExibeMensagemPadrao(QStringLiteral("  É Necessário abrir a pesagem! \r\n"), tamanho, som);
        const Mensagem &m = gravador.registros[0].mensagem;
        QCOMPARE(m.dialogo, QStringLiteral("TF_MensagemPadrao"));
        QCOMPARE(m.texto, QStringLiteral("É Necessário abrir a pesagem!"));
        QCOMPARE(m.tamanhoFonte, tamanho);
        QCOMPARE(m.somErro, som);
        // The sound file does not exist here, so a requested error sound ends as one beep, and a
        // silent message leaves the counter at zero.
        QCOMPARE(m_bipes, som ? 1 : 0);
    }

    void aviso()
    {
        ApresentadorGravador gravador;
        ExibeAviso(QStringLiteral("ATENÇÃO!"));
        QCOMPARE(gravador.registros[0].classe, QStringLiteral("TF_MensagemPadrao"));
        QCOMPARE(gravador.registros[0].mensagem.dialogo, QStringLiteral("TF_MensagemPadrao"));
        QCOMPARE(gravador.registros[0].mensagem.texto, QStringLiteral("ATENÇÃO!"));
        // ExibeAviso takes just the text; size 12 and no error sound are what it chooses by
        // itself.
        QCOMPARE(gravador.registros[0].mensagem.tamanhoFonte, 12);
        QVERIFY(!gravador.registros[0].mensagem.somErro);
    }

    void pergunta_data()
    {
        QTest::addColumn<QList<int>>("respostas");
        QTest::addColumn<QString>("clique");
        QTest::addColumn<int>("resultado");
        // The numbers are the answers that Pergunta returns: in these rows 6 goes with &Sim, 7
        // with &Não and 2 with Cancelar.
        QTest::newRow("sim/nao, sim") << QList<int>{6, 7} << "&Sim" << 6;
        QTest::newRow("sim/nao, nao") << QList<int>{6, 7} << "&Não" << 7;
        QTest::newRow("sim/nao/cancelar, cancelar") << QList<int>{6, 7, 2} << "Cancelar" << 2;
    }

    void pergunta()
    {
        QFETCH(QList<int>, respostas);
        QFETCH(QString, clique);
        QFETCH(int, resultado);
        ApresentadorGravador gravador;
        gravador.aoApresentar = [&](QDialog &d) {
            // There must be one button for each answer asked for, with no extra one that would
            // return something the caller does not expect.
            QCOMPARE(d.findChildren<QPushButton *>().size(), respostas.size());
            for (QPushButton *b : d.findChildren<QPushButton *>())
                if (b->text() == clique)
                    b->click();
        };
        // The box is answered by the click in the callback; a caption that matches no button would
        // leave it without that answer.
        QCOMPARE(Pergunta(QStringLiteral("Continuar?"), respostas), resultado);
        QCOMPARE(gravador.registros[0].mensagem.botoes, respostas);
        QCOMPARE(gravador.registros[0].objeto, QStringLiteral("Confirmacao"));
    }

    void impressaoEtiquetasMensagem_data()
    {
        QTest::addColumn<QString>("acao");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<int>("modal");
        // The two numbers differ on purpose: resultado is the answer given to the caller, modal is
        // what QDialog::result() holds. The yes button gives 6 to the caller but closes the dialog
        // with Ok.
        QTest::newRow("sim") << "SpeedButton2" << 6 << int(ResultadoModal::Ok);
        QTest::newRow("nao") << "SpeedButton3" << 7 << int(ResultadoModal::Cancel);
        QTest::newRow("ok") << "SpeedButton1" << 1 << int(ResultadoModal::Ok);
        // Escape counts as no in this box, unlike in TF_Mensagem, where it does nothing.
        QTest::newRow("esc") << "Esc" << 7 << int(ResultadoModal::Cancel);
        // No button is touched in this row, so the recorder's scripted answer decides and both
        // numbers are 6.
        QTest::newRow("resposta roteirizada") << "" << 6 << 6;
    }

    void impressaoEtiquetasMensagem()
    {
        QFETCH(QString, acao);
        QFETCH(int, resultado);
        QFETCH(int, modal);
        TF_ImpressaoEtiquetasMensagem m;
        m.Panel1->setText(QStringLiteral("Deseja imprimir a etiqueta?"));
        ApresentadorGravador gravador;
        // Set for each row, but the rows that click or press a key end with their own answer:
        // "nao" still gives 7 and "ok" gives 1.
        gravador.respostas = {ResultadoModal::Yes};
        gravador.aoApresentar = [&](QDialog &d) {
            QCOMPARE(d.size(), QSize(896, 130));
            if (acao.isEmpty())
                return;
            QVERIFY(ativa(&d));
            if (acao == QLatin1String("Esc"))
                QTest::keyClick(&d, Qt::Key_Escape);
            else
                d.findChild<QToolButton *>(acao)->click();
        };
        QCOMPARE(m.MostraModal(), resultado);
        // The field must agree with the value returned, for callers that read it after the box has
        // closed.
        QCOMPARE(m.resultado, resultado);
        QCOMPARE(m.result(), modal);
        QCOMPARE(gravador.registros[0].mensagem.botoes, (QList<int>{6, 7, 1}));
        QVERIFY(gravador.registros[0].mensagem.somErro);
    }

    // Sounds: the settings name the files (Windows paths by default); a missing or unplayable
    // file beeps.
    void sons()
    {
        // Without a settings file of its own the test sees the default paths, which do not exist
        // on the test machine.
        QCOMPARE(ArquivoSom(0), QStringLiteral("c:\\work\\ok.wav"));
        QCOMPARE(ArquivoSom(1), QStringLiteral("C:\\Work\\Erro.wav"));
        TocarSom(0);
        // The test uses 0 and 1 for the two configured sounds. A number outside them must beep as
        // well and not fail, which makes two beeps.
        TocarSom(7);
        QCOMPARE(m_bipes, 2);

        QTemporaryDir pasta;
        const QString invalido = pasta.filePath(QStringLiteral("Erro.wav"));
        QFile arquivo(invalido);
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        // The file exists but holds plain text, so it gets past a check for existence and fails
        // when it is played.
        arquivo.write("isto não é um arquivo de som");
        arquivo.close();
        const QString configuracao = pasta.filePath(QStringLiteral("desossa.ini"));
        QFile ini(configuracao);
        QVERIFY(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[sons]\nok=%1\nerro=%2\n").arg(pasta.filePath(QStringLiteral("nao_existe.wav")), invalido).toUtf8());
        ini.close();
        // The variable is kept and put back at the end, as it applies to the whole process and
        // would change the settings for later code.
        const QByteArray anterior = qgetenv("DESOSSA_SETTINGS");
        qputenv("DESOSSA_SETTINGS", configuracao.toLocal8Bit());
        // The new path is returned at once, so the settings are looked up again after the variable
        // changes and not kept from the first call.
        QCOMPARE(ArquivoSom(1), invalido);
        TocarSom(0);
        // A missing file is noticed during the call, so the third beep can be checked directly.
        QCOMPARE(m_bipes, 3);
        TocarSom(1);
        // A file that cannot be played may be reported after TocarSom has returned, so the fourth
        // beep is waited for.
        QTRY_COMPARE(m_bipes, 4);
        qputenv("DESOSSA_SETTINGS", anterior);
    }
};

QTEST_MAIN(TstDialogos)
#include "tst_dialogos.moc"
