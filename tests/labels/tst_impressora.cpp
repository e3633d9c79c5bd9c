// The quartering printer: where its port comes from (PORT.INI at creation, the station's entry
// in PORTIMPRESSORA.INI at each showing of the station) and that every way of closing it stores
// the port in PORT.INI without spoiling the file's other lines; where PORT.INI lives (the user's
// settings folder, an old file of the current folder carried over).
#include "support/apresentadorgravador.h"

#include "labels/arquivoini.h"
#include "labels/tf_pesagemquarteioimpressora.h"
#include "labels/tf_portaimpressao.h"
#include "session/erros.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

void escreve(const QString &nome, const QByteArray &conteudo)
{
    const QString caminho = QDir::current().filePath(nome);
    QVERIFY(QDir().mkpath(QFileInfo(caminho).absolutePath()));
    QFile arquivo(caminho);
    QVERIFY(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    arquivo.write(conteudo);
}

QByteArray le(const QString &nome)
{
    QFile arquivo(QDir::current().filePath(nome));
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray();
}

} // namespace

class TstImpressora : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_pasta;
    QString m_pastaOriginal;
    QStringList m_erros;

    // Where the printer port file is kept for the case.
    QString iniPorta() const { return m_pasta->filePath(QStringLiteral("config/desossa/PORT.INI")); }

private slots:
    void initTestCase()
    {
        m_pastaOriginal = QDir::currentPath();
        instalaManipuladorErro([this](const std::exception &e) { m_erros << mensagemDe(e); });
    }

    void cleanupTestCase()
    {
        instalaManipuladorErro({});
        QDir::setCurrent(m_pastaOriginal);
    }

    // Each case in a folder of its own, with a user settings folder of its own, so the INI files
    // never land in the build tree nor in the real user's folder.
    void init()
    {
        m_erros.clear();
        m_pasta = std::make_unique<QTemporaryDir>();
        QVERIFY(m_pasta->isValid());
        QVERIFY(QDir().mkdir(m_pasta->filePath(QStringLiteral("atual"))));
        QVERIFY(QDir::setCurrent(m_pasta->filePath(QStringLiteral("atual"))));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_pasta->filePath(QStringLiteral("config"))));
    }

    void cleanup()
    {
        QDir::setCurrent(m_pastaOriginal);
        m_pasta.reset();
        QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
    }

    void formulario()
    {
        TF_PesagemQuarteioImpressora f;
        QCOMPARE(f.objectName(), QStringLiteral("F_PesagemQuarteioImpressora"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Impressora"));
        QCOMPARE(f.findChild<QGroupBox *>(QStringLiteral("GroupBox1"))->title(), QStringLiteral("Porta Impressora"));
        QComboBox *combo = f.findChild<QComboBox *>(QStringLiteral("ComboBox1"));
        QVERIFY(combo);
        QVERIFY(combo->isEditable());
        QStringList entradas;
        for (int i = 0; i < combo->count(); ++i)
            entradas << combo->itemText(i);
        QCOMPARE(entradas, (QStringList{"PRN", "TSPRN", "LPT1", "LPT2", "LPT3", "COM1", "COM2", "COM3"}));
        QVERIFY(f.findChild<QToolButton *>(QStringLiteral("B_Sair")));
    }

    void portaNaCriacao_data()
    {
        QTest::addColumn<QByteArray>("portIni");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("sem arquivo") << QByteArray() << QStringLiteral("PRN");
        QTest::newRow("porta gravada") << QByteArray("[F_PesagemQuarteioImpressora]\nPORT=LPT2\n") << QStringLiteral("LPT2");
        QTest::newRow("porta digitada") << QByteArray("[F_PesagemQuarteioImpressora]\r\nPORT=/dev/usb/lp1\r\n")
                                        << QStringLiteral("/dev/usb/lp1");
        QTest::newRow("nome de rede") << QByteArray("[F_PesagemQuarteioImpressora]\nPORT=\\\\SERVIDOR\\ZEBRA\n")
                                      << QStringLiteral("\\\\SERVIDOR\\ZEBRA");
        QTest::newRow("maiúsculas e espaços") << QByteArray("[f_pesagemquarteioimpressora]\nport = COM3 \n")
                                               << QStringLiteral("COM3");
        QTest::newRow("com a linha da porta dos pacotes")
            << QByteArray("[PORTA] LPT1\n[F_PesagemQuarteioImpressora]\nPORT=TSPRN\n") << QStringLiteral("TSPRN");
        QTest::newRow("só a linha da porta dos pacotes") << QByteArray("[PORTA] LPT1") << QStringLiteral("PRN");
        QTest::newRow("outra seção") << QByteArray("[Outra]\nPORT=COM2\n") << QStringLiteral("PRN");
    }

    void portaNaCriacao()
    {
        QFETCH(QByteArray, portIni);
        QFETCH(QString, esperado);
        if (!portIni.isNull())
            escreve(iniPorta(), portIni);
        TF_PesagemQuarteioImpressora f;
        QCOMPARE(f.porta(), esperado);
        QCOMPARE(f.ComboBox1->currentText(), esperado);
    }

    void portaDaEstacao_data()
    {
        QTest::addColumn<QByteArray>("portImpressoraIni");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("sem arquivo") << QByteArray() << QStringLiteral("PRN");
        QTest::newRow("sem a entrada") << QByteArray("[F_PesagemDesossaRetorno]\nPORTIMPRESSORA=COM1\n")
                                       << QStringLiteral("PRN");
        QTest::newRow("com a entrada") << QByteArray("[F_PesagemDesossaDetalhe]\nPORTIMPRESSORA=LPT3\n")
                                       << QStringLiteral("LPT3");
        QTest::newRow("nome de rede") << QByteArray("[F_PesagemDesossaDetalhe]\r\nPORTIMPRESSORA=\\\\SRV\\ETQ\r\n")
                                      << QStringLiteral("\\\\SRV\\ETQ");
    }

    // Whatever PORT.INI holds, the station's showing puts its own entry, or "PRN", in force.
    void portaDaEstacao()
    {
        QFETCH(QByteArray, portImpressoraIni);
        QFETCH(QString, esperado);
        escreve(iniPorta(), "[F_PesagemQuarteioImpressora]\nPORT=COM2\n");
        if (!portImpressoraIni.isNull())
            escreve(QStringLiteral("PORTIMPRESSORA.INI"), portImpressoraIni);
        TF_PesagemQuarteioImpressora f;
        QCOMPARE(f.porta(), QStringLiteral("COM2"));
        f.carregaPortaEstacao();
        QCOMPARE(f.porta(), esperado);
        // A port typed in the dialog stays until the station is shown again.
        f.ComboBox1->setEditText(QStringLiteral("TSPRN"));
        QCOMPARE(f.porta(), QStringLiteral("TSPRN"));
        f.carregaPortaEstacao();
        QCOMPARE(f.porta(), esperado);
        // No part of the station writes PORTIMPRESSORA.INI.
        QCOMPARE(le(QStringLiteral("PORTIMPRESSORA.INI")), portImpressoraIni.isNull() ? QByteArray() : portImpressoraIni);
    }

    void fechamento_data()
    {
        QTest::addColumn<QString>("modo");
        for (const char *modo : {"done", "Esc", "Sair", "fechar", "apresentador", "apresentador fecha"})
            QTest::newRow(modo) << QString::fromLatin1(modo);
    }

    // Every way of closing the dialog stores the port as a plain INI line.
    void fechamento()
    {
        QFETCH(QString, modo);
        TF_PesagemQuarteioImpressora f;
        f.ComboBox1->setEditText(QStringLiteral("  LPT1 "));
        QCOMPARE(f.porta(), QStringLiteral("  LPT1 ")); // untrimmed
        ApresentadorGravador gravador;
        if (modo == u"done") {
            f.done(ResultadoModal::Ok);
        } else if (modo == u"Esc") {
            f.show();
            QTest::keyClick(&f, Qt::Key_Escape);
        } else if (modo == u"Sair") {
            f.show();
            f.B_Sair->click();
        } else if (modo == u"fechar") {
            f.show();
            f.close();
        } else if (modo == u"apresentador") {
            QCOMPARE(f.Executa(), ResultadoModal::Ok);
        } else {
            gravador.aoApresentar = [&](QDialog &) {
                f.ComboBox1->setEditText(QStringLiteral("COM2"));
                f.B_Sair->click();
            };
            QCOMPARE(f.Executa(), ResultadoModal::Cancel);
        }
        QVERIFY(!f.isVisible());
        const QString esperado = modo == u"apresentador fecha" ? QStringLiteral("COM2") : QStringLiteral("  LPT1 ");
        QCOMPARE(le(iniPorta()), "[F_PesagemQuarteioImpressora]\nPORT=" + esperado.toUtf8() + "\n");
        if (modo.startsWith(u"apresentador")) {
            QCOMPARE(gravador.registros.size(), 1);
            QCOMPARE(gravador.registros.first().classe, QStringLiteral("TF_PesagemQuarteioImpressora"));
        }
        // A new station reads it back (the profile reading trims the value).
        TF_PesagemQuarteioImpressora outra;
        QCOMPARE(outra.porta(), esperado.trimmed());
    }

    // The package port line "[PORTA] <port>" (written without a line end) and other sections
    // survive, and storing again replaces the entry instead of adding one.
    void arquivoCompartilhado()
    {
        escreve(iniPorta(), "[PORTA] LPT2");
        TF_PesagemQuarteioImpressora f;
        f.ComboBox1->setEditText(QStringLiteral("COM1"));
        f.done(ResultadoModal::Ok);
        QCOMPARE(le(iniPorta()), QByteArray("[PORTA] LPT2\n[F_PesagemQuarteioImpressora]\nPORT=COM1\n"));
        f.ComboBox1->setEditText(QStringLiteral("\\\\SRV\\ZEBRA"));
        f.done(ResultadoModal::Cancel);
        QCOMPARE(le(iniPorta()),
                 QByteArray("[PORTA] LPT2\n[F_PesagemQuarteioImpressora]\nPORT=\\\\SRV\\ZEBRA\n"));

        escreve(iniPorta(),
                "[PORTA] COM4\r\n[f_pesagemquarteioimpressora]\r\nOutra=1\r\nport=LPT3\r\n\r\n[Depois]\r\nX=2\r\n");
        TF_PesagemQuarteioImpressora g;
        QCOMPARE(g.porta(), QStringLiteral("LPT3"));
        g.ComboBox1->setCurrentIndex(1);
        g.done(ResultadoModal::Ok);
        QCOMPARE(le(iniPorta()),
                 QByteArray("[PORTA] COM4\r\n[f_pesagemquarteioimpressora]\r\nOutra=1\r\nPORT=TSPRN\r\n\r\n[Depois]\r\nX=2\r\n"));
        // An entry missing from its section is added after the section's last entry.
        GravaValorIni(ArquivoPortaImpressora(), QStringLiteral("Depois"), QStringLiteral("Y"),
                      QStringLiteral("3"));
        QCOMPARE(le(iniPorta()),
                 QByteArray("[PORTA] COM4\r\n[f_pesagemquarteioimpressora]\r\nOutra=1\r\nPORT=TSPRN\r\n\r\n[Depois]\r\nX=2\r\nY=3\r\n"));
    }

    // A port name holding a line break (or another control character) is refused: the port file
    // keeps what it had, and no line of it can be written through a section, key or value.
    void portaComQuebraDeLinha_data()
    {
        QTest::addColumn<QString>("porta");
        QTest::newRow("LF") << QStringLiteral("COM1\n[PORTA] LPT9");
        QTest::newRow("CR LF") << QStringLiteral("COM1\r\nX=1");
        QTest::newRow("CR") << QStringLiteral("COM1\r");
        QTest::newRow("NUL") << QStringLiteral("COM1") + QChar(0) + QStringLiteral("X");
    }

    void portaComQuebraDeLinha()
    {
        QFETCH(QString, porta);
        escreve(iniPorta(), "[PORTA] LPT2\n[F_PesagemQuarteioImpressora]\nPORT=COM3\n");
        TF_PesagemQuarteioImpressora f;
        f.ComboBox1->setEditText(porta);
        f.done(ResultadoModal::Ok);
        QCOMPARE(le(iniPorta()), QByteArray("[PORTA] LPT2\n[F_PesagemQuarteioImpressora]\nPORT=COM3\n"));
        QCOMPARE(m_erros.size(), 1);
        QVERIFY2(m_erros.first().contains(QStringLiteral("quebras de linha")), qPrintable(m_erros.first()));
        m_erros.clear();
        const QString arquivo = ArquivoPortaImpressora();
        QVERIFY_THROWS_EXCEPTION(Erro, GravaValorIni(arquivo, QStringLiteral("A]\n[B"), QStringLiteral("X"), QStringLiteral("1")));
        QVERIFY_THROWS_EXCEPTION(Erro, GravaValorIni(arquivo, QStringLiteral("A"), QStringLiteral("X=1\nY"), QStringLiteral("1")));
        QCOMPARE(le(iniPorta()), QByteArray("[PORTA] LPT2\n[F_PesagemQuarteioImpressora]\nPORT=COM3\n"));
    }

    // The port file lives in the user's settings folder (created when first written): the port
    // dialog of the graphic packages and the quartering printer both write it, neither wiping the
    // other's setting, and nothing lands in the current folder.
    void pastaDoUsuario()
    {
        ApresentadorGravador gravador;
        QCOMPARE(ArquivoPortaImpressora(), iniPorta());
        QVERIFY(!QFileInfo::exists(iniPorta()));
        TF_PortaImpressao porta;
        porta.ComboBox1->setEditText(QStringLiteral("ZEBRA"));
        porta.b_OKClick();
        QCOMPARE(le(iniPorta()), QByteArray("[PORTA] ZEBRA"));
        TF_PesagemQuarteioImpressora f;
        f.ComboBox1->setEditText(QStringLiteral("LPT2"));
        f.done(ResultadoModal::Ok);
        QCOMPARE(le(iniPorta()), QByteArray("[PORTA] ZEBRA\n[F_PesagemQuarteioImpressora]\nPORT=LPT2\n"));
        TF_PortaImpressao outra;
        outra.Executa();
        QCOMPARE(outra.ComboBox1->currentText(), QStringLiteral("ZEBRA"));
        outra.ComboBox1->setEditText(QStringLiteral("COM4"));
        outra.b_OKClick();
        QCOMPARE(le(iniPorta()), QByteArray("[PORTA] COM4\n[F_PesagemQuarteioImpressora]\nPORT=LPT2\n"));
        QCOMPARE(TF_PesagemQuarteioImpressora().porta(), QStringLiteral("LPT2"));
        QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    }

    // A plant upgrading keeps its ports: a PORT.INI of the current folder (where earlier versions
    // kept it) is carried into the user's folder while that has none, byte for byte, and the old
    // file is left as it was; a file of the user's folder is never replaced by an old one; when
    // the user's folder cannot be made the old file stays in force.
    void arquivoAntigo_data()
    {
        QTest::addColumn<QByteArray>("antigo");
        QTest::addColumn<QByteArray>("doUsuario");
        QTest::addColumn<bool>("pastaImpossivel");
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("portaPacotes");
        QTest::addColumn<QByteArray>("doUsuarioDepois");
        const QByteArray antigo("[PORTA] ZEBRA\r\n[F_PesagemQuarteioImpressora]\r\nPORT=LPT2\r\n");
        QTest::newRow("só o antigo") << antigo << QByteArray() << false << "LPT2" << "ZEBRA" << antigo;
        QTest::newRow("antigo só com a linha dos pacotes")
            << QByteArray("[PORTA] \\\\SRV\\ZEBRA") << QByteArray() << false << "PRN" << "\\\\SRV\\ZEBRA"
            << QByteArray("[PORTA] \\\\SRV\\ZEBRA");
        const QByteArray doUsuario("[F_PesagemQuarteioImpressora]\nPORT=COM3\n");
        QTest::newRow("os dois") << antigo << doUsuario << false << "COM3" << "" << doUsuario;
        QTest::newRow("só o do usuário") << QByteArray() << doUsuario << false << "COM3" << "" << doUsuario;
        QTest::newRow("nenhum") << QByteArray() << QByteArray() << false << "PRN" << "" << QByteArray();
        QTest::newRow("pasta do usuário impossível") << antigo << QByteArray() << true << "LPT2" << "ZEBRA"
                                                     << QByteArray();
    }

    void arquivoAntigo()
    {
        QFETCH(QByteArray, antigo);
        QFETCH(QByteArray, doUsuario);
        QFETCH(bool, pastaImpossivel);
        QFETCH(QString, porta);
        QFETCH(QString, portaPacotes);
        QFETCH(QByteArray, doUsuarioDepois);
        if (!antigo.isEmpty())
            escreve(QStringLiteral("PORT.INI"), antigo);
        if (!doUsuario.isEmpty())
            escreve(iniPorta(), doUsuario);
        QString arquivoUsuario = iniPorta();
        if (pastaImpossivel) {
            // A plain file where the settings folder's parent should be: no folder can be made.
            escreve(m_pasta->filePath(QStringLiteral("bloqueio")), "x");
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_pasta->filePath(QStringLiteral("bloqueio/config"))));
            arquivoUsuario = m_pasta->filePath(QStringLiteral("bloqueio/config/desossa/PORT.INI"));
        }

        TF_PesagemQuarteioImpressora f;
        QCOMPARE(f.porta(), porta);
        QCOMPARE(LePortaLinha(ArquivoPortaImpressora()), portaPacotes);
        QCOMPARE(le(arquivoUsuario), doUsuarioDepois);
        QCOMPARE(ArquivoPortaImpressora(), pastaImpossivel ? QDir::current().filePath(QStringLiteral("PORT.INI"))
                                                           : arquivoUsuario);
        if (pastaImpossivel)
            return;
        // What is written from now on goes to the user's file only; the old file stays as it was.
        f.ComboBox1->setEditText(QStringLiteral("COM1"));
        f.done(ResultadoModal::Ok);
        QCOMPARE(LeValorIni(arquivoUsuario, f.objectName(), QStringLiteral("PORT"), {}), QStringLiteral("COM1"));
        QCOMPARE(LePortaLinha(arquivoUsuario), portaPacotes);
        QCOMPARE(le(QStringLiteral("PORT.INI")), antigo);
    }

    // A file that cannot be written reaches the error handler; the dialog still closes.
    void arquivoSemGravacao()
    {
        QVERIFY(QDir().mkpath(iniPorta()));
        TF_PesagemQuarteioImpressora f;
        QCOMPARE(f.porta(), QStringLiteral("PRN"));
        f.show();
        f.done(ResultadoModal::Ok);
        QVERIFY(!f.isVisible());
        QCOMPARE(m_erros.size(), 1);
        QVERIFY2(m_erros.first().contains(QStringLiteral("PORT.INI")), qPrintable(m_erros.first()));
        m_erros.clear();
    }

    // The program-wide reference follows the instance that exists.
    void referenciaGlobal()
    {
        QVERIFY(!F_PesagemQuarteioImpressora);
        auto primeira = std::make_unique<TF_PesagemQuarteioImpressora>();
        QCOMPARE(F_PesagemQuarteioImpressora, primeira.get());
        auto segunda = std::make_unique<TF_PesagemQuarteioImpressora>();
        QCOMPARE(F_PesagemQuarteioImpressora, segunda.get());
        primeira.reset();
        QCOMPARE(F_PesagemQuarteioImpressora, segunda.get());
        segunda.reset();
        QVERIFY(!F_PesagemQuarteioImpressora);
    }
};

QTEST_MAIN(TstImpressora)
#include "tst_impressora.moc"
