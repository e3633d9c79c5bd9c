// Labels reaching real printers: a serial printer on a pty, a file configured as a printer, a
// network printer, and raw jobs through a private CUPS server to a listener; the exact bytes
// received. Template layouts: the placeholders, the printer's resolution and every message.
#include "devices/ptyteste.h"
#include "impressorasteste.h"
#include "support/bancoteste.h"

#include "labels/etiquetazpl.h"
#include "labels/saidaimpressora.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Sends labels through EnviaImpressora, EnviaSpooler and ImprimeEtiquetaZPL to printers the test
// provides itself, and compares the bytes that arrive or the message of the failure. Ports are
// entries under "portas/" in the settings file, written by defineConfiguracao and synced to disk
// so that code opening the file later finds them. initTestCase sets ZEBRA to the listener m_rede
// and ARQUIVO to a file, and later tests rely on both. Tests that count labels on m_rede clear its
// list first, and those printing templates first choose the station's resolution with resolucao.
void defineConfiguracao(const QString &chave, const QVariant &valor)
{
    QSettings s(qEnvironmentVariable("DESOSSA_SETTINGS"), QSettings::IniFormat);
    s.setValue(chave, valor);
    s.sync();
}

// A missing file gives a marker text, which keeps it apart from a file that exists but is empty.
QByteArray le(const QString &caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>");
}

// The operator's message for a failure, or "<enviado>" when nothing failed.
template <typename F>
QString falha(F f)
{
    // Only Erro becomes a message; an exception of another type passes through and fails the test.
    try {
        f();
        return QStringLiteral("<enviado>");
    } catch (const Erro &e) {
        return e.mensagem();
    }
}

const QString Texto = QStringLiteral("^XA^FO10,10^FDContrafilé maturação\n^FS^XZ");
// Texto as it must arrive: UTF-8, with é as C3 A9, ç as C3 A7 and ã as C3 A3. The line feed inside
// the text stays a lone LF, and one CR LF is added at the end.
const QByteArray Bytes = QByteArray("^XA^FO10,10^FDContrafil\xc3\xa9 matura\xc3\xa7\xc3\xa3o\n^FS^XZ\r\n");

} // namespace

class TstImpressoraEtiqueta : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<BancoTeste> m_banco;
    std::unique_ptr<TDataModule_Library> m_modulo;
    QTemporaryDir m_pasta;
    // Kept so that cleanupTestCase can leave m_pasta, which is the current folder during the
    // tests, before the folder is deleted along with this object.
    QString m_pastaOriginal;
    CapturaImpressora m_rede;

    // The value stays in the database after the test that set it, so each test printing a template
    // sets its own code instead of relying on the order of the tests.
    void resolucao(const QString &codigo)
    {
        Consulta(TDataModule_Library::banco(),
                 QStringLiteral("update varno_pcp.parametro_balanca set resolucao_impressora_zebra = :r"
                                " where id_parametro_balanca = 1000"))
            .bind(QStringLiteral("r"), codigo).executa();
    }

    // Each entry is a name, a value and a data type code. The first name is in lower case on
    // purpose, as lookups ignore case. falhasModelo passes a text as PESO to have it refused under
    // type 6.
    static TParametrosEtiquetaList parametros(const QVariant &peso = 21.35)
    {
        TParametrosEtiquetaList lista;
        lista.Add({QStringLiteral("codigo_produto"), QStringLiteral("P001"), 1});
        lista.Add({QStringLiteral("PESO"), peso, 6});
        lista.Add({QStringLiteral("NUMERO_CAIXA"), QStringLiteral("000123"), 1});
        return lista;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        m_pastaOriginal = QDir::currentPath();
        // The temporary folder becomes the current one, so portasRecusadas can tell whether a
        // refused port name was created as a file.
        QVERIFY(QDir::setCurrent(m_pasta.path()));
        // Set before the module is created; the station name comes back in the unknown resolution
        // message of falhasModelo.
        qputenv("ClientName", "ETIQUETAS-1000");
        m_banco = std::make_unique<BancoTeste>();
        m_modulo = std::make_unique<TDataModule_Library>();
        m_modulo->adotaConexao(m_banco->conectaOperador());
        // The listener's port number is known only at run time, so the entry is built from it.
        defineConfiguracao(QStringLiteral("portas/ZEBRA"), QStringLiteral("socket://127.0.0.1:%1").arg(m_rede.porta()));
        defineConfiguracao(QStringLiteral("portas/ARQUIVO"), QStringLiteral("file:") + m_pasta.filePath(QStringLiteral("rotulos.prn")));
    }

    void cleanupTestCase()
    {
        m_modulo.reset();
        BancoTeste::fecha(QStringLiteral("host"));
        m_banco.reset();
        QDir::setCurrent(m_pastaOriginal);
    }

    void portas_data()
    {
        QTest::addColumn<QString>("porta");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("caminho");
        // The spooler name comes out as "Generic" however the port was typed.
        QTest::newRow("generic") << "GENERIC" << int(DestinoImpressora::Spooler) << "Generic";
        QTest::newRow("generic minúsculo") << "generic" << int(DestinoImpressora::Spooler) << "Generic";
        // This name is accepted in capitals only: portasRecusadas expects "tsprn" to be refused,
        // while "prn" in lower case is taken.
        QTest::newRow("tsprn") << "TSPRN" << int(DestinoImpressora::Sistema) << "";
        QTest::newRow("prn") << "prn" << int(DestinoImpressora::Sistema) << "";
        QTest::newRow("rede") << "zebra" << int(DestinoImpressora::Socket) << QStringLiteral("127.0.0.1:%1").arg(m_rede.porta());
        QTest::newRow("arquivo configurado") << "ARQUIVO" << int(DestinoImpressora::Arquivo)
                                             << m_pasta.filePath(QStringLiteral("rotulos.prn"));
        // A path with no settings entry is accepted because the device exists; portasRecusadas
        // gives a path that does not exist and expects a refusal.
        QTest::newRow("dispositivo existente") << "/dev/null" << int(DestinoImpressora::Dispositivo) << "/dev/null";
    }

    void portas()
    {
        QFETCH(QString, porta);
        QFETCH(int, tipo);
        QFETCH(QString, caminho);
        const DestinoImpressora d = ResolvePortaImpressora(porta);
        QCOMPARE(int(d.tipo), tipo);
        QCOMPARE(d.caminho, caminho);
    }

    // Names that lead nowhere are refused and never become files in the current folder.
    void portasRecusadas()
    {
        for (const QString &porta : {QStringLiteral("XPTO"), QStringLiteral("tsprn"), QStringLiteral("etiqueta.txt"),
                                     m_pasta.filePath(QStringLiteral("novo.prn"))})
            QCOMPARE(falha([&] { EnviaImpressora(Texto, porta); }),
                     QStringLiteral("Problemas ao abrir conexão com a porta %1 da impressora !\n"
                                    "A porta %1 da impressora não está configurada.").arg(porta));
        // The folder must still be empty here. Qt Test runs the slots in the order they are
        // declared, so this has to stay before arquivo(), which creates rotulos.prn in this same
        // folder.
        QCOMPARE(QDir::current().entryList(QDir::Files), QStringList());
        // A blank text sends nothing, not even to a port that does not exist.
        QCOMPARE(falha([] { EnviaImpressora(QStringLiteral(" \r\n "), QStringLiteral("XPTO")); }), QStringLiteral("<enviado>"));
    }

    void serial()
    {
        ParPty pty;
        defineConfiguracao(QStringLiteral("portas/COM9"), pty.b());
        pty.dispositivo();
        // Typed in lower case although the entry is COM9, so the name lookup is covered as well.
        EnviaImpressora(Texto, QStringLiteral("com9"));
        QByteArray recebido;
        // Bytes may arrive in several pieces. The macro evaluates its expression repeatedly, and
        // each time only what has arrived since is appended, until the expected length is reached;
        // the comparison after it checks the content.
        QTRY_VERIFY_WITH_TIMEOUT((recebido += pty.dispositivo().readAll()).size() >= Bytes.size(), 30000);
        QCOMPARE(recebido, Bytes);
        pty.derruba();
        // Only the first line of the message is compared, because the rest is the detail of the
        // failure.
        QVERIFY(falha([] { EnviaImpressora(Texto, QStringLiteral("COM9")); })
                    .startsWith(QStringLiteral("Problemas ao abrir conexão com a porta COM9 da impressora !\n")));
    }

    void arquivo()
    {
        // Sent only to be replaced: the file must end up holding just the second label, so a file
        // port starts over at each send.
        EnviaImpressora(QStringLiteral("primeira"), QStringLiteral("ARQUIVO"));
        EnviaImpressora(Texto, QStringLiteral("ARQUIVO"));
        QCOMPARE(le(m_pasta.filePath(QStringLiteral("rotulos.prn"))), Bytes);
    }

    void rede()
    {
        m_rede.recebidos.clear();
        EnviaImpressora(Texto, QStringLiteral("ZEBRA"));
        // The listener belongs to this same thread's test object and gets its data through the
        // event loop, which this macro keeps running while it waits.
        QTRY_COMPARE_WITH_TIMEOUT(m_rede.recebidos.size(), 1, 30000);
        QCOMPARE(m_rede.recebidos.first(), Bytes);
        // Port 1 of the local machine is expected to have no listener, so the connection fails.
        defineConfiguracao(QStringLiteral("portas/FECHADA"), QStringLiteral("socket://127.0.0.1:1"));
        QVERIFY(falha([] { EnviaImpressora(Texto, QStringLiteral("FECHADA")); })
                    .startsWith(QStringLiteral("Problemas ao abrir conexão com a porta FECHADA da impressora !\n")));
    }

    // Raw jobs through a private cupsd: the system printer, the spooler by name, a queue that
    // refuses jobs and a name no queue has. A label is sent when its job has reached the printer.
    void spooler()
    {
        ImpressoraEmLinha captura;
        CupsPrivado cups;
        // Both queues lead to the same listener, and the last field says whether the queue accepts
        // jobs. One list of received jobs is thus enough to show that nothing came through the
        // refusing queue.
        const QString erro = cups.inicia({{QStringLiteral("generic_zebra"), captura.porta(), true},
                                          {QStringLiteral("recusa_zebra"), captura.porta(), false}});
        if (!erro.isEmpty())
            QFAIL(qPrintable(QStringLiteral("the private CUPS server could not start: ") + erro));
        QCOMPARE(ImpressoraAtual(), QStringLiteral("generic_zebra"));

        EnviaImpressora(Texto, QStringLiteral("TSPRN"));
        QCOMPARE(captura.recebidos(), QList<QByteArray>{Bytes});
        // EnviaImpressora ends the text with CR LF, while EnviaSpooler, called next, passes it on
        // as it is: "sem fim de linha" arrives with no line end.
        EnviaImpressora(QStringLiteral("segunda ç"), QStringLiteral("Generic"));
        QCOMPARE(captura.recebidos().value(1), QByteArray("segunda \xc3\xa7\r\n"));
        EnviaSpooler(QStringLiteral("GENERIC"), QStringLiteral("sem fim de linha"));
        QCOMPARE(captura.recebidos().value(2), QByteArray("sem fim de linha"));

        QCOMPARE(falha([] { EnviaSpooler(QStringLiteral("nenhuma"), Texto); }),
                 QStringLiteral("Nenhuma impressora do spooler corresponde a \"nenhuma\"."));
        const QString recusada = QStringLiteral("A fila recusa_zebra do spooler não está aceitando etiquetas; a etiqueta "
                                                "não foi enviada. Avise o responsável pelas impressoras para liberá-la e "
                                                "envie a etiqueta de novo.");
        // Part of the queue's name is enough and case does not matter: "Recusa" finds
        // recusa_zebra.
        QCOMPARE(falha([] { EnviaSpooler(QStringLiteral("Recusa"), Texto); }), recusada);
        // The queue chosen by name is now the system printer.
        QCOMPARE(falha([] { EnviaImpressora(Texto, QStringLiteral("PRN")); }),
                 QStringLiteral("Problemas ao abrir conexão com a porta PRN da impressora !\n") + recusada);
        // Still the three earlier labels, and no job left in the queue: a refused label must not
        // stay behind and be printed when the queue is released, since the message tells the
        // operator to send it again.
        QCOMPARE(captura.recebidos().size(), 3);
        QCOMPARE(CupsPrivado::trabalhosAtivos(QStringLiteral("recusa_zebra")), 0);
        // "zebra" is part of both queue names; the label must go to the queue that accepts jobs,
        // which becomes the system printer again.
        EnviaSpooler(QStringLiteral("zebra"), QStringLiteral("volta"));
        QCOMPARE(captura.recebidos().value(3), QByteArray("volta"));
        QCOMPARE(ImpressoraAtual(), QStringLiteral("generic_zebra"));
    }

    void lista()
    {
        TParametrosEtiquetaList l = parametros();
        QCOMPARE(l.Count(), 3);
        // Add returns the zero-based position of the new entry, here 3 after the three already
        // there.
        QCOMPARE(l.Add({QStringLiteral("Ação"), 1, 3}), 3);
        QCOMPARE(l.Get(1).nome, QStringLiteral("PESO"));
        QCOMPARE(l.GetParam(QStringLiteral("CODIGO_PRODUTO"))->valor.toString(), QStringLiteral("P001"));
        // The name is found across case for accented letters too, but it must be whole: CODIGO
        // does not find codigo_produto.
        QCOMPARE(l.GetParam(QStringLiteral("AÇÃO"))->tipoDados, 3);
        QVERIFY(!l.GetParam(QStringLiteral("CODIGO")));
    }

    void modelo_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QStringList>("colunas");
        QTest::addColumn<QStringList>("valores");
        QTest::addColumn<QByteArray>("esperado");
        // A lower-case placeholder alone is left as it is. The next row shows the other half of
        // the rule: once the exact spelling also appears in the template, both are filled.
        QTest::newRow("minúsculas sem a grafia exata") << "^FD<<produto>>^FS" << QStringList{"PRODUTO"}
                                                       << QStringList{"X"} << QByteArray("^FD<<produto>>^FS");
        QTest::newRow("as duas grafias") << "^FD<<PRODUTO>>|<<produto>>^FS" << QStringList{"PRODUTO"}
                                         << QStringList{"X"} << QByteArray("^FDX|X^FS");
        // The UNICODE form reads the value as UTF-16 code units in hexadecimal, low byte first:
        // E700 is ç, E300 is ã and 4100 is A. The plain placeholder prints the same digits
        // untouched. The expected literal is split before the A, which would otherwise be read as
        // part of the hexadecimal escape.
        QTest::newRow("unicode") << "^CI28^FD<<UNICODE NOME>> <<NOME>>^FS" << QStringList{"NOME"}
                                 << QStringList{"E700E3004100"} << QByteArray("^CI28^FD\xc3\xa7\xc3\xa3" "A E700E3004100^FS");
        // With no ^CI in the template the text goes out in code page 850, where ç is 87 and ã is
        // C6, one byte each instead of two.
        QTest::newRow("sem ^CI: página 850") << "^FD<<NOME>>^FS" << QStringList{"NOME"} << QStringList{"ção"}
                                             << QByteArray("^FD\x87\xc6o^FS");
        // Values are not scanned again after they are put in: the "<<B>>" that comes from column A
        // is printed as text, and only the template's own <<B>> becomes b.
        QTest::newRow("valor não é lido como marcador") << "^FD<<A>><<B>>^FS" << QStringList{"A", "B"}
                                                        << QStringList{"<<B>>", "b"} << QByteArray("^FD<<B>>b^FS");
        // Command characters in field data are written as hexadecimal, ^ as _5E and ~ as _7E, and
        // ^FH is put before ^FD so that the printer decodes them. The value is thus printed rather
        // than obeyed.
        QTest::newRow("valor hostil") << "^XA^FO1,1^FD<<A>>^FS^XZ" << QStringList{"A"} << QStringList{"^XZ~JA^XA"}
                                      << QByteArray("^XA^FO1,1^FH^FD_5EXZ_7EJA_5EXA^FS^XZ");
        QTest::newRow("valor com 0x1E e 0x10") << "^XA^FO1,1^FD<<A>>^FS^XZ" << QStringList{"A"}
                                               << QStringList{"\x1eXZ\x1eXA\x10JR"}
                                               << QByteArray("^XA^FO1,1^FH^FD_1EXZ_1EXA_10JR^FS^XZ");
        // ^CC makes ! the command prefix, so the escaping follows it: ! becomes _21, the ^ of the
        // value is now an ordinary character, and the inserted command is written !FH.
        QTest::newRow("prefixo trocado pelo modelo") << "^XA^CC!!FO1,1!FD<<A>>!FS!XZ" << QStringList{"A"}
                                                     << QStringList{"!XZ^"}
                                                     << QByteArray("^XA^CC!!FO1,1!FH!FD_21XZ^!FS!XZ");
        // Outside field data there is no hexadecimal form to use, so the command characters are
        // dropped: 3^XZ followed by the two control bytes leaves 3XZ.
        QTest::newRow("valor em parâmetro de comando") << "^XA^BY<<A>>^XZ" << QStringList{"A"}
                                                       << QStringList{"3^XZ\x1e\x10"} << QByteArray("^XA^BY3XZ^XZ");
    }

    void modelo()
    {
        QFETCH(QString, modelo);
        QFETCH(QStringList, colunas);
        QFETCH(QStringList, valores);
        QFETCH(QByteArray, esperado);
        QCOMPARE(PreencheModelo(modelo, colunas, valores, QStringLiteral("1")), esperado);
    }

    // The template of the station's resolution, filled with the row, to a network printer; the
    // layout's use is marked.
    void etiquetaModelo_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QByteArray>("esperado");
        QTest::newRow("203 dpi") << "1" << QByteArray("^XA^CI28^FO10,10^FDAc\xc3\xa9m \xc3\xa7\xc3\xa3o^FS^FO10,40^FD"
                                                      "P001 21.35 kg^FS^FO10,70^FDAci\xc3\xa7\xc3\xa3o^FS^XZ\r\n");
        QTest::newRow("300 dpi") << "2" << QByteArray("^XA^CI28^FO15,15^FDAc\xc3\xa9m \xc3\xa7\xc3\xa3o^FS^XZ\r\n");
    }

    void etiquetaModelo()
    {
        QFETCH(QString, codigo);
        QFETCH(QByteArray, esperado);
        resolucao(codigo);
        // Cleared first, so that a date found after printing can only come from this label.
        m_banco->executa(QStringLiteral("update varno_ven.layout_exp set data_utilizacao = null where id_layout_exp = 1001"));
        m_rede.recebidos.clear();
        QVERIFY(ImprimeEtiquetaZPL(parametros(), QStringLiteral("ZEBRA"), {}, 1001));
        QTRY_COMPARE_WITH_TIMEOUT(m_rede.recebidos.size(), 1, 30000);
        QCOMPARE(m_rede.recebidos.first(), esperado);
        QVERIFY(!m_banco->valor(QStringLiteral("select data_utilizacao from varno_ven.layout_exp where id_layout_exp = 1001")).isNull());
    }

    // One label per row of an alternative query, values printed literally.
    void variasLinhas()
    {
        resolucao(QStringLiteral("2"));
        m_rede.recebidos.clear();
        // The query replaces the layout's own and may use the label's parameters; its two rows
        // give two labels from the same 300 dpi template. Only the second value needs escaping, so
        // only that label gets ^FH.
        QVERIFY(ImprimeEtiquetaZPL(parametros(), QStringLiteral("ZEBRA"),
                                   QStringLiteral("select p as \"PRODUTO\" from (values ('A'), ('^XZ~JR')) v(p)"
                                                  " where :NUMERO_CAIXA is not null order by 1"),
                                   1001));
        QTRY_COMPARE_WITH_TIMEOUT(m_rede.recebidos.size(), 2, 30000);
        QCOMPARE(m_rede.recebidos[0], QByteArray("^XA^CI28^FO15,15^FDA^FS^XZ\r\n"));
        QCOMPARE(m_rede.recebidos[1], QByteArray("^XA^CI28^FO15,15^FH^FD_5EXZ_7EJR^FS^XZ\r\n"));
    }

    void falhasModelo_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<double>("layout");
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariant>("peso");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("sem layout") << "1" << 999.0 << "" << QVariant(1.0)
                                    << "Layout Etiqueta (999) não localizado. Por favor verifique.";
        // Layout 1000 exists but is made of records, not templates, so it gets the same answer as
        // a number that does not exist.
        QTest::newRow("layout de registros") << "1" << 1000.0 << "" << QVariant(1.0)
                                             << "Layout Etiqueta (1000) não localizado. Por favor verifique.";
        QTest::newRow("600 dpi vazio") << "3" << 1001.0 << "" << QVariant(1.0)
                                       << "O campo Código ZPL 600 dpi do Layout Etiqueta (1001) está vazio. Por favor verifique.";
        QTest::newRow("resolução desconhecida") << "9" << 1001.0 << "" << QVariant(1.0)
                                                << "A resolução da impressora (9) da estação ETIQUETAS-1000 não é 1 (203 dpi), "
                                                   "2 (300 dpi) nem 3 (600 dpi). Por favor verifique.";
        QTest::newRow("parâmetro não previsto") << "1" << 1001.0 << "select :OUTRO as \"PRODUTO\"" << QVariant(1.0)
                                                << "Parâmetro (OUTRO) informado no SQL do Layout de Etiqueta (1001) não "
                                                   "previsto na Rotina de Impressão";
        QTest::newRow("valor inválido") << "1" << 1001.0 << "" << QVariant(QStringLiteral("abc"))
                                        << "Atenção Problemas no parâmetro PESO com valor abc e tipo de dados 6";
        // The message lists only the parameters the query uses, which is why the total is 1
        // although three were passed.
        QTest::newRow("sem linhas") << "1" << 1001.0 << "select 1 as \"PRODUTO\" where :NUMERO_CAIXA = 'x'" << QVariant(1.0)
                                    << "Etiqueta não impressa, faça a pesagem novamente.Layout (1001) ! Parametros: "
                                       "NUMERO_CAIXA = 000123\nTotal parametros: 1";
        // The limit counts bytes after encoding, not characters: ç takes two bytes in UTF-8, so
        // 1537 of them make 3074, just over 3072, while 1536 would reach the limit exactly.
        QTest::newRow("campo maior que a impressora aceita")
            << "2" << 1001.0 << "select repeat('ç', 1537) as \"PRODUTO\" where :NUMERO_CAIXA is not null" << QVariant(1.0)
            << "O campo de dados com a coluna PRODUTO do layout 1001 tem 3074 bytes; a impressora aceita no máximo 3072 "
               "bytes por campo. A etiqueta não foi impressa.";
    }

    void falhasModelo()
    {
        QFETCH(QString, codigo);
        QFETCH(double, layout);
        QFETCH(QString, sql);
        QFETCH(QVariant, peso);
        QFETCH(QString, mensagem);
        resolucao(codigo);
        m_rede.recebidos.clear();
        QCOMPARE(falha([&] { ImprimeEtiquetaZPL(parametros(peso), QStringLiteral("ZEBRA"), sql, layout); }), mensagem);
        // Gives the listener a chance to take in anything that was sent; without it the count
        // below could be zero just because the event loop had not run.
        QCoreApplication::processEvents();
        QCOMPARE(m_rede.recebidos.size(), 0);
    }
};

QTEST_MAIN(TstImpressoraEtiqueta)
#include "tst_impressoraetiqueta.moc"
