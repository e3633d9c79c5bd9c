// The label worker: box numbers, its run on a thread of its own while the screen goes on, the
// process-wide printing lock, the second-copy mark, the messages it sends to the screen, a
// session that the server ends, and no label text left in a shared folder.
#include "impressorasteste.h"
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"

#include "labels/geraetiquetaproducao.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/transacao.h"

#include <QDirIterator>
#include <QPointer>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Writes one setting to the INI file that DESOSSA_SETTINGS names. The tests use it to point a
// printer port at a destination before they start a worker on that port.
void defineConfiguracao(const QString &chave, const QVariant &valor)
{
    QSettings s(qEnvironmentVariable("DESOSSA_SETTINGS"), QSettings::IniFormat);
    s.setValue(chave, valor);
    // The value is written to disk before the function returns, so a reader that opens the same
    // file next finds it.
    s.sync();
}

// The exact bytes expected from layout 1400 for one box number: three records, each ended by CR
// LF. For "CX9" the middle line is ^FO10,10^FDCX9^FS.
QByteArray rotulo(const QByteArray &caixa)
{
    return "^XA\r\n^FO10,10^FD" + caixa + "^FS\r\n^XZ\r\n";
}

// Lists the paths below a folder so that two moments can be compared. It compares names, not
// contents.
QStringList arquivosSob(const QString &pasta)
{
    QStringList lista;
    // Hidden and System take in dot files and, on Unix, links whose target is gone, so a leftover
    // of either kind shows in the list. Links to folders are not entered.
    QDirIterator it(pasta, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        lista << it.next();
    // The iterator promises no order, so without the sort two listings of an unchanged folder
    // could differ.
    lista.sort();
    return lista;
}

} // namespace

// The tests share one database, one captured printer and one recorder of messages. A typical test
// fills a TEtiqueta, runs a worker to its end and then checks three results: the bytes the printer
// got, the texts shown to the operator and the rows left in the database.
class TstTrabalhadorEtiqueta : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<BancoTeste> m_banco;
    std::unique_ptr<TDataModule_Library> m_modulo;
    std::unique_ptr<ApresentadorGravador> m_apresentador;
    // Working directory of the process during the tests; it also holds the file that must stay
    // untouched in nadaNaPastaTemporaria.
    QTemporaryDir m_pasta;
    // Becomes TMPDIR, so the temporary folder under test belongs to this process alone.
    QTemporaryDir m_temporaria;
    QString m_pastaOriginal;
    // Plays the printer behind port ZEBRA. Its list recebidos gains one entry for each label
    // received, in order of arrival.
    std::unique_ptr<CapturaImpressora> m_rede;

    // A label that prints as it stands; each test changes just the fields it is about. The weight
    // of 21350 grams appears as 21.350 in the parameter list that the "sem dados" message shows.
    static TEtiqueta etiquetaBase()
    {
        TEtiqueta e;
        e.portaImpressora = QStringLiteral("ZEBRA");
        e.idLayoutImpressao = 1400;
        e.numeroCaixa = QStringLiteral("CX0001");
        e.idLinhaProducao = 1;
        e.nomeTerminal = QStringLiteral("ETIQUETAS-1000");
        e.pesoLiquido = Peso::deGramas(21350);
        return e;
    }

    // Starts a worker and waits until its run has ended and it has freed itself.
    void executa(const TEtiqueta &e)
    {
        // The QPointer turns null when the worker object is deleted, which is the sign that the
        // run is over. The wait keeps this thread's event loop turning, so the worker's messages
        // can be presented meanwhile.
        QPointer<TGeraEtiquetaTesteira> w = TGeraEtiquetaTesteira::CriarEtq(e, false);
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 60000);
    }

    QVariant valor(const QString &sql) const { return m_banco->valor(sql); }

private slots:
    // Builds the surroundings in order of need: folders and environment first, then the printer
    // and the database, and last the settings and rows that depend on them.
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        QVERIFY(m_temporaria.isValid());
        // QDir::tempPath() reads TMPDIR on Unix, so it must point to the private folder before
        // code under test asks for a temporary path.
        qputenv("TMPDIR", QFile::encodeName(m_temporaria.path()));
        m_pastaOriginal = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_pasta.path()));
        // The station name is the same one etiquetaBase carries, and segundaVia looks for it in
        // the logged request.
        qputenv("ClientName", "ETIQUETAS-1000");
        m_rede = std::make_unique<CapturaImpressora>();
        m_banco = std::make_unique<BancoTeste>();
        m_modulo = std::make_unique<TDataModule_Library>();
        // The module takes over an operator connection to the test database; the tests reach it
        // later as TDataModule_Library::banco().
        m_modulo->adotaConexao(m_banco->conectaOperador());
        m_apresentador = std::make_unique<ApresentadorGravador>();
        // This has to follow the creation of m_rede, because the port number is known only once
        // the capture exists.
        defineConfiguracao(QStringLiteral("portas/ZEBRA"), QStringLiteral("socket://127.0.0.1:%1").arg(m_rede->porta()));
        // Layout 1400 is the normal one, and its query gives no row for the box SEM-DADOS. 1401 is
        // inactive, 1402 serves as second layout and 1403 has a "U" field fed with hex text.
        // Fields of one record are joined by ordem, so record 140002 gives ^FO10,10^FD, the box
        // number and ^FS on one line. Factory code 7 yields the suffix 007 and the sequence starts
        // at 41. Two lots share box CX2VIA, so a mark made by box number touches two rows.
        m_banco->executa(QStringLiteral(
            "insert into varno_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql) values"
            " (1400, 'CAIXA TRABALHADOR', 1, 0,"
            "  'select :NUMERO_CAIXA as \"CAIXA\", :PESO_LIQUIDO as \"PESO\" where :NUMERO_CAIXA <> ''SEM-DADOS'''),"
            " (1401, 'CAIXA INATIVA', 0, 0, 'select :NUMERO_CAIXA as \"CAIXA\"'),"
            " (1402, 'SEGUNDO LAYOUT', 1, null, 'select 1 as \"UM\"'),"
            " (1403, 'UNICODE', 1, 0, 'select ''410063006900E700E3006F00'' as \"NOME\" where :NUMERO_CAIXA is not null');"
            "insert into varno_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) values"
            " (140001, 1400, 1, 0), (140002, 1400, 2, 0), (140003, 1400, 3, 0),"
            " (140011, 1401, 1, 0), (140021, 1402, 1, 0), (140031, 1403, 1, 0);"
            "insert into varno_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo,"
            "                                        conteudo, nome) values"
            " (1400001, 140001, 1, 'C', '^XA', 'inicio'),"
            " (1400002, 140002, 1, 'C', '^FO10,10^FD', 'abre'),"
            " (1400003, 140002, 2, 'V', 'CAIXA', 'caixa'),"
            " (1400004, 140002, 3, 'C', '^FS', 'fecha'),"
            " (1400005, 140003, 1, 'C', '^XZ', 'fim'),"
            " (1400011, 140011, 1, 'V', 'CAIXA', 'caixa'),"
            " (1400021, 140021, 1, 'C', '^XA^FDSEGUNDA^FS^XZ', 'segunda'),"
            " (1400031, 140031, 1, 'C', '^XA^CI28^FD', 'abre'),"
            " (1400032, 140031, 2, 'U', 'NOME', 'nome'),"
            " (1400033, 140031, 3, 'C', '^FS^XZ', 'fecha');"
            "update varno_pcp.linha_producao set codigo_fabrica = 7 where id_linha_producao = 1;"
            "insert into varno_pcp.parametro_numero_etiqueta (codigo_empresa, formato_numero_caixa, imprime_empresa)"
            " values (1, '000000', 1) on conflict (codigo_empresa) do update"
            " set formato_numero_caixa = excluded.formato_numero_caixa, imprime_empresa = excluded.imprime_empresa;"
            "alter sequence varno_pcp.sq_numero_caixa restart with 41;"
            "insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa) values (140001, 'CX2VIA'), (140002, 'CX2VIA');"
            "insert into varno_pcp.motivo_segunda_via (id_motivo_segunda_via, descricao) values (14, 'RASGADA')"
            " on conflict do nothing"));
    }

    // Users go before what they use: the recorder and the module first, then the connection named
    // host, then the database. The old working directory comes back so that the process no longer
    // stands in a folder about to be removed.
    void cleanupTestCase()
    {
        m_apresentador.reset();
        m_modulo.reset();
        BancoTeste::fecha(QStringLiteral("host"));
        m_banco.reset();
        QDir::setCurrent(m_pastaOriginal);
    }

    // Qt Test calls this before each test and each data row, so the counts start from zero. The
    // hook is dropped as well, because it may hold references to local variables of a test that
    // has ended.
    void init()
    {
        m_rede->recebidos.clear();
        m_apresentador->registros.clear();
        m_apresentador->aoApresentar = {};
    }

    void formataNumeroCaixa_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<QString>("padrao");
        QTest::addColumn<bool>("empresa");
        QTest::addColumn<QString>("fabrica");
        QTest::addColumn<QString>("esperado");
        // An empty pattern, or one of blanks only as in the next row, falls back to eight digits
        // padded with zeros.
        QTest::newRow("padrão vazio") << qint64(123) << "" << false << "" << "00000123";
        QTest::newRow("padrão em branco") << qint64(123) << "   " << false << "" << "00000123";
        QTest::newRow("zeros") << qint64(45) << "0000" << false << "" << "0045";
        // The zeros set a minimum width, not a maximum: six digits in a pattern of four come out
        // whole instead of being cut.
        QTest::newRow("mais dígitos que zeros") << qint64(123456) << "0000" << false << "" << "123456";
        QTest::newRow("opcionais") << qint64(45) << "####0" << false << "" << "45";
        QTest::newRow("zero com opcionais") << qint64(0) << "##0" << false << "" << "0";
        // With no obligatory digit in the pattern, zero has nothing to show and the result is
        // empty; "##0" in the row above keeps its one digit.
        QTest::newRow("só opcionais, zero") << qint64(0) << "###" << false << "" << "";
        // Three zeros pad 7 to 007, while the two optional places add nothing.
        QTest::newRow("misto") << qint64(7) << "##000" << false << "" << "007";
        QTest::newRow("literal") << qint64(12) << "CX-0000" << false << "" << "CX-0012";
        // Text inside the pattern stays in place and the digits are spread around it.
        QTest::newRow("literal entre dígitos") << qint64(123456) << "000-000" << false << "" << "123-456";
        QTest::newRow("texto entre aspas") << qint64(5) << "\"00\"00" << false << "" << "0005";
        // A pattern with no digit place does not lose the number: it is put after the text.
        QTest::newRow("sem marcador") << qint64(9) << "CX" << false << "" << "CX9";
        // The factory code is appended as three digits, so 00000123 followed by 007 gives
        // 00000123007.
        QTest::newRow("fábrica") << qint64(123) << "" << true << "7" << "00000123007";
        // Spaces around the factory code are dropped before it is padded: 1 followed by 042 gives
        // 1042.
        QTest::newRow("fábrica com espaços") << qint64(1) << "0" << true << " 42 " << "1042";
        QTest::newRow("fábrica de três dígitos") << qint64(1) << "00" << true << "999" << "01999";
        // When the factory code is wanted but is empty, not a number, negative or above 999, the
        // whole result is empty, not a number without its suffix. The next three rows cover the
        // other cases.
        QTest::newRow("fábrica vazia") << qint64(1) << "00" << true << "" << "";
        QTest::newRow("fábrica não numérica") << qint64(1) << "00" << true << "A1" << "";
        QTest::newRow("fábrica acima de 999") << qint64(1) << "00" << true << "1000" << "";
        QTest::newRow("fábrica negativa") << qint64(1) << "00" << true << "-1" << "";
        // The same unusable code does no harm when the company does not print it, because then it
        // is not looked at.
        QTest::newRow("fábrica ignorada") << qint64(1) << "00" << false << "A1" << "01";
    }

    void formataNumeroCaixa()
    {
        QFETCH(qint64, n);
        QFETCH(QString, padrao);
        QFETCH(bool, empresa);
        QFETCH(QString, fabrica);
        QFETCH(QString, esperado);
        // The function is called directly, with neither worker nor printer, so these rows depend
        // only on their arguments.
        QCOMPARE(FormataNumeroCaixa(n, padrao, empresa, fabrica), esperado);
    }

    // The first label keeps its box number, the next ones get new numbers from the sequence in
    // the company's pattern with the line's factory code; the layout's use is marked.
    void numerosDaExecucao()
    {
        // The date is emptied first, so the value found at the end can only come from this run.
        m_banco->executa(QStringLiteral("update varno_ven.layout_exp set data_utilizacao = null where id_layout_exp = 1400"));
        TEtiqueta e = etiquetaBase();
        e.qtdEtiquetas = 3;
        executa(e);
        QCOMPARE(m_apresentador->textos(), QStringList());
        // The last bytes may still be on their way through the socket when the worker has gone, so
        // the count is awaited and not read at once.
        QTRY_COMPARE_WITH_TIMEOUT(m_rede->recebidos.size(), 3, 30000);
        QCOMPARE(m_rede->recebidos.at(0), rotulo("CX0001"));
        // Despite its name, this is the number drawn last, which belongs to the third label; the
        // second label has the one before. If the sequence is still fresh, the draws are 41 and 42
        // and the labels read 000041007 and 000042007. Reading the sequence keeps the test
        // independent of earlier draws.
        const qint64 proximo = valor(QStringLiteral("select last_value from varno_pcp.sq_numero_caixa")).toLongLong();
        QCOMPARE(m_rede->recebidos.at(1), rotulo(QStringLiteral("%1").arg(proximo - 1, 6, 10, QLatin1Char('0')).toLatin1() + "007"));
        QCOMPARE(m_rede->recebidos.at(2), rotulo(QStringLiteral("%1").arg(proximo, 6, 10, QLatin1Char('0')).toLatin1() + "007"));
        QVERIFY(!valor(QStringLiteral("select data_utilizacao from varno_ven.layout_exp where id_layout_exp = 1400")).isNull());
    }

    void quantidadesEIsento_data()
    {
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QList<QByteArray>>("esperado");
        // A quantity of zero or less still prints one label, with the box number it was given.
        QTest::newRow("zero etiquetas") << 0 << "CX9" << QList<QByteArray>{rotulo("CX9")};
        QTest::newRow("negativa") << -3 << "CX9" << QList<QByteArray>{rotulo("CX9")};
        // The box text ISENTO takes no numbers from the sequence: every copy repeats it. The next
        // row shows that case does not matter and that the text goes out as it was typed.
        QTest::newRow("isento") << 2 << "ISENTO" << QList<QByteArray>{rotulo("ISENTO"), rotulo("ISENTO")};
        QTest::newRow("isento minúsculo") << 2 << "isento" << QList<QByteArray>{rotulo("isento"), rotulo("isento")};
    }

    void quantidadesEIsento()
    {
        QFETCH(int, quantidade);
        QFETCH(QString, caixa);
        QFETCH(QList<QByteArray>, esperado);
        TEtiqueta e = etiquetaBase();
        e.qtdEtiquetas = quantidade;
        e.numeroCaixa = caixa;
        executa(e);
        QTRY_COMPARE_WITH_TIMEOUT(m_rede->recebidos.size(), esperado.size(), 30000);
        // The whole list is compared, so order and bytes count as well as the number of labels.
        QCOMPARE(m_rede->recebidos, esperado);
        QCOMPARE(m_apresentador->textos(), QStringList());
    }

    // The worker's labels make their values data as the station's do: a box number holding the
    // printer's other prefixes goes out in field-hex; one that the code page lacks is refused
    // with the layout and the column named, and nothing is printed.
    void valoresComoDados()
    {
        TEtiqueta e = etiquetaBase();
        // The two control characters, 0x1E and 0x10, must arrive as _1E and _10, with ^FH put
        // before ^FD to announce the hex notation. The other characters stay as they are.
        e.numeroCaixa = QStringLiteral("A\x1eXZ\x10JA");
        executa(e);
        QCOMPARE(m_apresentador->textos(), QStringList());
        QTRY_COMPARE_WITH_TIMEOUT(m_rede->recebidos.size(), 1, 30000);
        QCOMPARE(m_rede->recebidos.first(), QByteArray("^XA\r\n^FO10,10^FH^FDA_1EXZ_10JA^FS\r\n^XZ\r\n"));

        // init() does not run between two workers of one test, so the first label has to be
        // removed by hand.
        m_rede->recebidos.clear();
        e.numeroCaixa = QStringLiteral("CX€");
        executa(e);
        const QStringList textos = m_apresentador->textos();
        QCOMPARE(textos.size(), 1);
        // Only the end of the message is compared; what comes before it is left open here.
        QVERIFY2(textos.first().endsWith(QStringLiteral("O caractere \"€\" (U+20AC) da coluna CAIXA não existe na página "
                                                        "de código ^CI0 do layout 1400 - CAIXA TRABALHADOR. A etiqueta "
                                                        "não foi impressa.")),
                 qPrintable(textos.first()));
        // Gives a label that was sent by mistake a chance to be received before the count of zero
        // is checked.
        QCoreApplication::processEvents();
        QCOMPARE(m_rede->recebidos.size(), 0);
    }

    // The screen's own timer keeps ticking while the worker prints, and CriarEtq returns at once
    // even while another run holds the printing lock.
    void telaSegueDuranteExecucao()
    {
        int batidas = 0;
        QTimer relogio;
        connect(&relogio, &QTimer::timeout, this, [&] { ++batidas; });
        relogio.start(20);

        // The test itself plays the other run: while it holds the lock, the worker can start but
        // not print.
        SecaoCriticaEtiquetas().Enter();
        TEtiqueta e = etiquetaBase();
        e.qtdEtiquetas = 2;
        QPointer<TGeraEtiquetaTesteira> w = TGeraEtiquetaTesteira::CriarEtq(e, false);
        const int antes = batidas;
        // Five ticks of 20 ms pass in the event loop while the worker waits. A wait on this thread
        // instead would stop the ticks and end in the timeout.
        QTRY_VERIFY_WITH_TIMEOUT(batidas >= antes + 5, 30000);
        QVERIFY(!w.isNull());
        // Checked before the lock is released: the worker still exists, has not finished and has
        // sent nothing, so it really was held back.
        QVERIFY(!w->processoTerminado());
        QCOMPARE(m_rede->recebidos.size(), 0);
        SecaoCriticaEtiquetas().Leave();

        QTRY_COMPARE_WITH_TIMEOUT(m_rede->recebidos.size(), 1, 30000);
        // The tick count at the first label is kept so that the check below concerns the time
        // between the two labels, not the earlier wait.
        const int noPrimeiro = batidas;
        QTRY_COMPARE_WITH_TIMEOUT(m_rede->recebidos.size(), 2, 30000);
        QVERIFY2(batidas > noPrimeiro, "the screen's timer stood still between two labels");
        // The worker must be gone before the test returns, or it could still be running when the
        // next one starts.
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 30000);
    }

    // Two workers started back to back: the second prints only after the first's whole run.
    void doisTrabalhadoresEmOrdem()
    {
        TEtiqueta a = etiquetaBase();
        // ISENTO makes both labels of this worker identical and free of sequence numbers, so the
        // expected bytes can be written down beforehand.
        a.numeroCaixa = QStringLiteral("ISENTO");
        a.qtdEtiquetas = 2;
        TEtiqueta b = etiquetaBase();
        b.numeroCaixa = QStringLiteral("SEGUNDO");
        QPointer<TGeraEtiquetaTesteira> wa = TGeraEtiquetaTesteira::CriarEtq(a, false);
        QPointer<TGeraEtiquetaTesteira> wb = TGeraEtiquetaTesteira::CriarEtq(b, false);
        QTRY_VERIFY_WITH_TIMEOUT(wa.isNull() && wb.isNull(), 60000);
        QTRY_COMPARE_WITH_TIMEOUT(m_rede->recebidos.size(), 3, 30000);
        // Whichever took the lock first printed all its labels before the other began.
        const QList<QByteArray> aPrimeiro{rotulo("ISENTO"), rotulo("ISENTO"), rotulo("SEGUNDO")};
        const QList<QByteArray> bPrimeiro{rotulo("SEGUNDO"), rotulo("ISENTO"), rotulo("ISENTO")};
        // Three labels, two of them equal, can arrive in three orders. The one left out, with
        // SEGUNDO between the two ISENTO labels, would mean that the runs had mixed.
        QVERIFY2(m_rede->recebidos == aPrimeiro || m_rede->recebidos == bPrimeiro,
                 m_rede->recebidos.join(" | ").constData());
    }

    // A second layout of 0 means none. The texts are the messages expected in order, and the last
    // column counts the labels that still reach the printer.
    void mensagens_data()
    {
        QTest::addColumn<double>("layout");
        QTest::addColumn<double>("segundo");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("porta");
        QTest::addColumn<int>("quantidade");
        QTest::addColumn<QStringList>("textos");
        QTest::addColumn<int>("impressas");
        // A layout that does not exist ends the whole run: three labels were asked for, but the
        // operator sees one message.
        QTest::newRow("layout inexistente para a execução")
            << 999999.0 << 0.0 << "CX1" << "ZEBRA" << 3
            << QStringList{QStringLiteral("Verifique a existência do Layout Informado(999999)!")} << 0;
        // An inactive layout is reported for each label, so a quantity of 2 gives the message
        // twice.
        QTest::newRow("layout inativo") << 1401.0 << 0.0 << "ISENTO" << "ZEBRA" << 2
            << QStringList{QStringLiteral("O Layout Informado(1401) encontra-se inativo! Por favor, verifique!"),
                           QStringLiteral("O Layout Informado(1401) encontra-se inativo! Por favor, verifique!")} << 0;
        // The query gives no row for this box, and the message lists the parameters it was run
        // with, so the operator can see which weighing to repeat.
        QTest::newRow("sem dados")
            << 1400.0 << 0.0 << "SEM-DADOS" << "ZEBRA" << 1
            << QStringList{QStringLiteral("Etiqueta não impressa, faça a pesagem novamente.Layout (1400) ! Parametros: "
                                          "NUMERO_CAIXA = SEM-DADOS\nPESO_LIQUIDO = 21.350\nTotal parametros: 2")} << 0;
        QTest::newRow("porta não configurada") << 1400.0 << 0.0 << "CX1" << "NENHUMA" << 1
            << QStringList{QStringLiteral("Problemas ao abrir a porta NENHUMA da impressora !\n"
                                          "A porta NENHUMA da impressora não está configurada.")} << 0;
        // One label with two layouts makes two prints.
        QTest::newRow("segundo layout") << 1400.0 << 1402.0 << "CX1" << "ZEBRA" << 1 << QStringList() << 2;
        // The second layout is looked up after the first has printed, hence one message and one
        // label.
        QTest::newRow("segundo layout inexistente") << 1400.0 << 999998.0 << "CX1" << "ZEBRA" << 1
            << QStringList{QStringLiteral("Verifique a existência do Layout Informado(999998)!")} << 1;
        // Layout 1402 would print by itself, as shown above, so a count of 0 proves that the
        // failure of the first layout stops the second.
        QTest::newRow("primeiro falha, segundo não é tentado") << 1401.0 << 1402.0 << "CX1" << "ZEBRA" << 1
            << QStringList{QStringLiteral("O Layout Informado(1401) encontra-se inativo! Por favor, verifique!")} << 0;
    }

    void mensagens()
    {
        QFETCH(double, layout);
        QFETCH(double, segundo);
        QFETCH(QString, caixa);
        QFETCH(QString, porta);
        QFETCH(int, quantidade);
        QFETCH(QStringList, textos);
        QFETCH(int, impressas);
        TEtiqueta e = etiquetaBase();
        e.idLayoutImpressao = layout;
        e.idLayoutImpressaoSecundaria = segundo;
        e.numeroCaixa = caixa;
        e.portaImpressora = porta;
        e.qtdEtiquetas = quantidade;
        executa(e);
        QCOMPARE(m_apresentador->textos(), textos);
        // Each message of the worker carries the same large font and the error sound, whatever its
        // cause.
        for (const ApresentadorGravador::Registro &r : m_apresentador->registros) {
            QCOMPARE(r.mensagem.tamanhoFonte, 20);
            QVERIFY(r.mensagem.somErro);
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_rede->recebidos.size(), impressas, 30000);
    }

    // A second copy marks the box only when the label printed; the request is logged either way,
    // and the layouts tried keep their last use (also a "U" layout printed before the second
    // layout failed).
    void segundaVia_data()
    {
        // The column marca is the value that segunda_via must have after the run.
        QTest::addColumn<double>("layout");
        QTest::addColumn<QString>("porta");
        QTest::addColumn<double>("segundo");
        QTest::addColumn<int>("marca");
        QTest::addColumn<int>("impressas");
        QTest::newRow("impressa") << 1400.0 << "ZEBRA" << 0.0 << 1 << 1;
        QTest::newRow("porta falha") << 1400.0 << "NENHUMA" << 0.0 << 0 << 0;
        // The first layout reaches the printer, yet the box stays unmarked: a copy counts as
        // printed only when both layouts succeed.
        QTest::newRow("segundo layout falha") << 1400.0 << "ZEBRA" << 999998.0 << 0 << 1;
        QTest::newRow("layout U impresso, segundo falha") << 1403.0 << "ZEBRA" << 999998.0 << 0 << 1;
    }

    void segundaVia()
    {
        QFETCH(double, layout);
        QFETCH(QString, porta);
        QFETCH(double, segundo);
        QFETCH(int, marca);
        QFETCH(int, impressas);
        // The data rows work on the same lots and layouts, so marks and dates left by the row
        // before are cleared.
        m_banco->executa(QStringLiteral("update varno_pcp.lote_entrada set segunda_via = 0 where numero_caixa = 'CX2VIA';"
                                        "update varno_ven.layout_exp set data_utilizacao = null"));
        // The log grows by one request with each data row, so it is compared with its size before
        // the run.
        const int antes = valor(QStringLiteral("select count(*) from varno_pcp.segunda_via")).toInt();
        TEtiqueta e = etiquetaBase();
        e.idLayoutImpressao = layout;
        e.numeroCaixa = QStringLiteral("CX2VIA");
        e.seta2ViaImpressa = true;
        e.idLoteEntrada = 140001;
        e.idMotivoSegundaVia = 14;
        e.portaImpressora = porta;
        e.idLayoutImpressaoSecundaria = segundo;
        executa(e);
        // The label names lot 140001 only, but both lots of the box must show the same mark. The
        // expected count is therefore 2 whether marca is 1 or 0.
        QCOMPARE(valor(QStringLiteral("select count(*) from varno_pcp.lote_entrada"
                                      " where numero_caixa = 'CX2VIA' and segunda_via = %1").arg(marca)).toInt(), 2);
        QCOMPARE(valor(QStringLiteral("select count(*) from varno_pcp.segunda_via where id_lote_entrada = 140001"
                                      " and id_motivo_segunda_via = 14 and estacao = 'ETIQUETAS-1000'")).toInt() , antes + 1);
        // A message and a mark exclude each other: the operator is told exactly when the box was
        // not marked.
        QCOMPARE(m_apresentador->textos().isEmpty(), marca == 1);
        QVERIFY(!valor(QStringLiteral("select data_utilizacao from varno_ven.layout_exp where id_layout_exp = %1")
                           .arg(layout)).isNull());
        QTRY_COMPARE_WITH_TIMEOUT(m_rede->recebidos.size(), impressas, 30000);
        // Layout 1403 shows the "U" field turned into UTF-8, with two bytes for each accented
        // letter. Its three fields sit in one record, so there is a single line end.
        if (layout == 1403.0)
            QCOMPARE(m_rede->recebidos.first(), QByteArray("^XA^CI28^FDAci\xc3\xa7\xc3\xa3o^FS^XZ\r\n"));
    }

    // The headline of a printer that failed names the step that failed.
    void falhaDaImpressora_data()
    {
        // The first two rows fail while the port is being opened and their headline names the
        // port. The third fails while data is being sent and its headline does not.
        QTest::addColumn<QString>("porta");
        QTest::addColumn<QString>("destino");
        QTest::addColumn<QString>("titulo");
        QTest::newRow("conexão recusada") << "RECUSA" << "socket://127.0.0.1:%1"
                                          << "Problemas ao abrir a porta RECUSA da impressora !";
        QTest::newRow("arquivo que não abre") << "SEMPASTA" << "file:%2/nao/existe/etiqueta.prn"
                                              << "Problemas ao abrir a porta SEMPASTA da impressora !";
        // On Linux /dev/full can be opened but refuses every write, which separates the sending
        // step from the opening step.
        QTest::newRow("dispositivo que não aceita os dados") << "CHEIA" << "/dev/full"
                                                            << "Problemas ao enviar dados para a impressora !";
    }

    void falhaDaImpressora()
    {
        QFETCH(QString, porta);
        QFETCH(QString, destino);
        QFETCH(QString, titulo);
        quint16 fechada = 0;
        {
            // Port 0 lets the system choose a free port. The server closes at the end of this
            // block, so afterwards nothing listens there and a connection is refused.
            QTcpServer s;
            QVERIFY(s.listen(QHostAddress::LocalHost, 0));
            fechada = s.serverPort();
        }
        defineConfiguracao(QStringLiteral("portas/") + porta, destino.arg(fechada).arg(m_pasta.path()));
        TEtiqueta e = etiquetaBase();
        e.portaImpressora = porta;
        executa(e);
        const QStringList textos = m_apresentador->textos();
        QCOMPARE(textos.size(), 1);
        // The first line is the headline under test. The reason below it may come from the system,
        // so it only has to be present.
        QCOMPARE(textos.first().section(u'\n', 0, 0), titulo);
        QVERIFY(textos.first().section(u'\n', 1).size() > 0);
    }

    // The server ends the worker's session while it waits for the operator: the run reports it
    // once and stops, the lock is free again and the next worker prints.
    void sessaoEncerrada()
    {
        // Both sessions log in as the operator, so the host's own process number is needed to
        // leave it out when the worker's session is looked for.
        const QString hostPid = Consulta::valorUnico(TDataModule_Library::banco(),
                                                     QStringLiteral("select pg_backend_pid()")).toString();
        const QString sessoesDoTrabalhador =
            QStringLiteral("from pg_stat_activity where datname = '%1' and usename = '%2' and pid <> %3")
                .arg(m_banco->nome(), BancoTeste::operador(), hostPid);
        // The presenter calls this while the message is up and the worker waits. Only the first
        // message triggers the cut; the later report of the lost session passes untouched.
        m_apresentador->aoApresentar = [&](QDialog &) {
            if (m_apresentador->registros.size() != 1)
                return;
            QCOMPARE(valor(QStringLiteral("select count(*) ") + sessoesDoTrabalhador).toInt(), 1);
            BancoTeste::executaSuperusuario(QStringLiteral("select pg_terminate_backend(pid) ") + sessoesDoTrabalhador);
            // pg_terminate_backend only sends a signal, so the test waits until the session has
            // really left the list before it lets the worker go on.
            QTRY_COMPARE_WITH_TIMEOUT(valor(QStringLiteral("select count(*) ") + sessoesDoTrabalhador).toInt(), 0, 30000);
        };
        TEtiqueta e = etiquetaBase();
        e.numeroCaixa = QStringLiteral("SEM-DADOS");
        // With a live session this box would give three messages, one for each label. Two texts,
        // the second being the connection error, show that the run stopped there.
        e.qtdEtiquetas = 3;
        executa(e);
        const QStringList textos = m_apresentador->textos();
        QCOMPARE(textos.size(), 2);
        QVERIFY(textos.at(0).startsWith(QStringLiteral("Etiqueta não impressa")));
        QCOMPARE(textos.at(1), ErroConexao::texto());
        QCOMPARE(m_rede->recebidos.size(), 0);
        // The lock can be entered only if the ended run released it. It is given back at once,
        // because the next worker needs it.
        QVERIFY(SecaoCriticaEtiquetas().TryEnter());
        SecaoCriticaEtiquetas().Leave();

        // The hook goes before the list is cleared: with an empty list the next message would
        // count as the first one again and end another session.
        m_apresentador->aoApresentar = {};
        m_apresentador->registros.clear();
        executa(etiquetaBase());
        QTRY_COMPARE_WITH_TIMEOUT(m_rede->recebidos.size(), 1, 30000);
        QCOMPARE(m_apresentador->textos(), QStringList());
    }

    // The worker reads on its own session: a caller that has not committed is refused.
    void transacaoAbertaRecusada()
    {
        Transacao t(TDataModule_Library::banco());
        // Without a transaction that really began, the refusal checked next would have no cause.
        QVERIFY(t.iniciou());
        // The error leaves CriarEtq on the calling thread, so the caller can handle it directly
        // and there is no run to wait for.
        QVERIFY_THROWS_EXCEPTION(Erro, TGeraEtiquetaTesteira::CriarEtq(etiquetaBase(), false));
    }

    // The label text never lands in a shared temporary folder: files that other users may have
    // left there under the old names (also a link to someone else's file) are neither read,
    // written nor followed, and the run leaves nothing behind.
    void nadaNaPastaTemporaria()
    {
        const QString pasta = QDir(QDir::tempPath()).filePath(QStringLiteral("VARNO"));
        QVERIFY(QDir().mkpath(pasta));
        // The file lies outside the temporary folder and holds a known text, so a write that
        // followed the link would show in it.
        QFile vitima(m_pasta.filePath(QStringLiteral("vitima.txt")));
        QVERIFY(vitima.open(QIODevice::WriteOnly));
        vitima.write("intacto");
        vitima.close();
        QVERIFY(QFile::link(vitima.fileName(), QDir(pasta).filePath(QStringLiteral("etiqueta_CX7"))));
        // Eleven more names, etiqueta_CX70 to etiqueta_CX710, are occupied too, so numbered
        // variants of the box's name are taken as well.
        for (int i = 0; i < 11; ++i) {
            QFile f(QDir(pasta).filePath(QStringLiteral("etiqueta_CX7%1").arg(i)));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // The listing is taken after the traps are laid, so any difference later comes from the
        // run.
        const QStringList antes = arquivosSob(QDir::tempPath());
        TEtiqueta e = etiquetaBase();
        e.numeroCaixa = QStringLiteral("CX7");
        executa(e);
        QTRY_COMPARE_WITH_TIMEOUT(m_rede->recebidos.size(), 1, 30000);
        QCOMPARE(m_rede->recebidos.at(0), rotulo("CX7"));
        // The names show that nothing was added or removed; the reading below shows that the
        // link's target kept its text.
        QCOMPARE(arquivosSob(QDir::tempPath()), antes);
        QVERIFY(vitima.open(QIODevice::ReadOnly));
        QCOMPARE(vitima.readAll(), QByteArray("intacto"));
    }
};

QTEST_MAIN(TstTrabalhadorEtiqueta)
#include "tst_trabalhadoretiqueta.moc"
