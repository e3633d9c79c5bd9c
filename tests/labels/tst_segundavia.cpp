// The second copy of a box label from a row of a screen: the box's row (by lot entry and by the
// weighing that consumed it), the worker's record, the permission and the whole road through
// the password check and the reason dialog to the label printed with its second-copy mark.
#include "impressorasteste.h"
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"

#include "forms/tf_verificasenha.h"
#include "labels/segundaviaetiqueta.h"
#include "labels/tf_impressao2via.h"
#include "session/datamodule.h"
#include "session/erros.h"

#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

// Must match the refusal character for character, because semPermissao compares it with the text
// of the recorded message dialog. A change of wording there has to be made here too.
const QString SemPermissao = QStringLiteral("Usuário sem permissão para emitir segunda via de etiqueta! "
                                            "Verifique as permissões no cadastro de funcionário!");

} // namespace

// The slots share one database, one data module and one printer capture, built once in
// initTestCase. Qt Test calls init and cleanup around every test function and every data row, so
// each run starts with no box marked, an empty second-copy log and no recorded dialogs or labels.
// The tables are reset as a whole, so the tests rely on running one at a time.
class TstSegundaVia : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<BancoTeste> m_banco;
    std::unique_ptr<TDataModule_Library> m_modulo;
    std::unique_ptr<ApresentadorGravador> m_apresentador;
    std::unique_ptr<CapturaImpressora> m_rede;
    // Filled by the error handler installed in initTestCase and checked in cleanup. An exception
    // reported through that handler therefore fails the running test even when its own checks
    // passed.
    QStringList m_erros;

    QVariant valor(const QString &sql) const { return m_banco->valor(sql); }

    // Answers the password check with a login and the reason dialog with a reason code, as the
    // operator does; records the classes of the dialogs shown.
    void responde(const QString &usuario, const QString &senha, const QString &motivo)
    {
        // The strings are captured by value because the function outlives this call: it stays
        // installed until init clears it or a test replaces it. A dialog of neither class, such as
        // the refusal message, gets no input here.
        m_apresentador->aoApresentar = [usuario, senha, motivo](QDialog &d) {
            if (auto *login = qobject_cast<TF_VerificaSenha *>(&d)) {
                login->Usuario->setText(usuario);
                login->Senha->setText(senha);
                login->SpeedButton2Click();
            } else if (auto *via = qobject_cast<TF_Impressao2Via *>(&d)) {
                via->edtMotivo->setText(motivo);
                via->SpeedButton2Click();
            }
        };
    }

    // Class names in the order the dialogs were shown. Tests compare the whole list, so an extra,
    // missing or reordered dialog fails them.
    QStringList classes() const
    {
        QStringList lista;
        for (const auto &r : m_apresentador->registros)
            lista << r.classe;
        return lista;
    }

private slots:
    void initTestCase()
    {
        // Set before the data module exists. The same text is expected later as the station in the
        // second-copy log.
        qputenv("ClientName", "SEGUNDA-VIA-1");
        m_rede = std::make_unique<CapturaImpressora>();
        m_banco = std::make_unique<BancoTeste>();
        m_modulo = std::make_unique<TDataModule_Library>();
        m_modulo->adotaConexao(m_banco->conectaOperador());
        m_apresentador = std::make_unique<ApresentadorGravador>();
        // The handler captures this object, so cleanupTestCase has to remove it before the fixture
        // is torn down.
        instalaManipuladorErro([this](const std::exception &e) { m_erros << mensagemDe(e); });
        {
            // The inner block ends the QSettings object at once, and its destructor hands over
            // pending changes. The key ZEBRA maps to the port the capture listens on, so a label
            // sent to ZEBRA ends up in m_rede->recebidos.
            QSettings s(qEnvironmentVariable("DESOSSA_SETTINGS"), QSettings::IniFormat);
            s.setValue(QStringLiteral("portas/ZEBRA"), QStringLiteral("socket://127.0.0.1:%1").arg(m_rede->porta()));
        }
        // Layout 1801 has one record of five fields, alternating fixed text (C) and query columns
        // (V). VIA reads the box's own segunda_via, so the printed text shows whether the mark was
        // already set when the query ran. Material 801 gets this layout. The supervisor's login is
        // stored in upper case to exercise matching in another case, and only that record has the
        // permission. Weighing 180001 points to box 80001, while 180002 has no box.
        m_banco->executa(QStringLiteral(
            "insert into varno_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql) values"
            " (1801, 'CAIXA SEGUNDA VIA', 1, 0,"
            "  'select le.numero_caixa as \"CAIXA\", case when le.segunda_via = 1 then ''2a VIA'' else ''-'' end as \"VIA\""
            "     from varno_pcp.lote_entrada le where le.numero_caixa = :NUMERO_CAIXA');"
            "insert into varno_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) values"
            " (180101, 1801, 1, 0);"
            "insert into varno_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo,"
            "                                        conteudo, nome) values"
            " (1801001, 180101, 1, 'C', '^XA^FD', 'inicio'), (1801002, 180101, 2, 'V', 'CAIXA', 'caixa'),"
            " (1801003, 180101, 3, 'C', '^FS^FD', 'meio'), (1801004, 180101, 4, 'V', 'VIA', 'via'),"
            " (1801005, 180101, 5, 'C', '^FS^XZ', 'fim');"
            "update varno_mat.material set id_layout_exp = 1801 where codigo_material = 801;"
            "insert into varno_rh.funcionario (id_funcionario, nome, username, permite_impressao_2_via) values"
            " (1801, 'SUPERVISOR DA SEGUNDA VIA', '%1', 1), (1802, 'OPERADOR DA SEGUNDA VIA', '%2', 0);"
            "insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, data_movimento,"
            "                                       peso, id_lote_entrada) values"
            " (180001, 6003, 2, timestamp '2024-03-15 09:00:00', 20.125, 80001),"
            " (180002, 6003, 3, timestamp '2024-03-15 09:01:00', 10.000, null)")
                             .arg(BancoTeste::supervisor().toUpper(), BancoTeste::operador()));
    }

    void cleanupTestCase()
    {
        // The teardown order matters: first the handler that captures this object, then the module
        // that adopted the connection, and only then the connection and the database object.
        instalaManipuladorErro({});
        m_apresentador.reset();
        m_modulo.reset();
        BancoTeste::fecha(QStringLiteral("host"));
        m_banco.reset();
    }

    void init()
    {
        // Labels and dialogs are counted from zero in each test, so leftovers would break checks
        // such as exactly one label received.
        m_rede->recebidos.clear();
        m_apresentador->registros.clear();
        // Also drops the function from nadaIniciado, which holds references to that test's local
        // variables and must not be called after it returns.
        m_apresentador->aoApresentar = {};
        m_erros.clear();
        // Setting the product flag back to 1 undoes what produtoSemEtiqueta changes, so the order
        // of the tests does not matter for it.
        m_banco->executa(QStringLiteral("update varno_pcp.lote_entrada set segunda_via = 0;"
                                        "delete from varno_pcp.segunda_via;"
                                        "update varno_ven.produto set imprimir_etiqueta_producao = 1"));
    }

    void cleanup() { QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n'))); }

    // The box's row, found by its lot entry or by the weighing that consumed it.
    void linhas()
    {
        const auto porLote = LinhaSegundaViaLoteEntrada(80001);
        // QVERIFY leaves the function on failure, so the empty result is never dereferenced below.
        QVERIFY(porLote);
        QCOMPARE(porLote->idLoteEntrada.toInt(), 80001);
        QCOMPARE(porLote->numeroCaixa, QStringLiteral("000123456789"));
        QCOMPARE(porLote->sequencialProduto.toInt(), 801);
        // The layout comes through the product's material: initTestCase gave material 801 the
        // layout 1801.
        QCOMPARE(porLote->idLayoutExp, 1801.0);
        const auto porPesagem = LinhaSegundaViaPesagem(180001);
        QVERIFY(porPesagem);
        QCOMPARE(porPesagem->idLoteEntrada.toInt(), 80001);
        QCOMPARE(porPesagem->numeroCaixa, porLote->numeroCaixa);
        // A product without a material has no layout; a weighing without a box, no row.
        QCOMPARE(LinhaSegundaViaLoteEntrada(80004).value().idLayoutExp, 0.0);
        QVERIFY(!LinhaSegundaViaPesagem(180002));
        QVERIFY(!LinhaSegundaViaPesagem(999999));
        QVERIFY(!LinhaSegundaViaLoteEntrada(999999));
        // A null id gives no row instead of an error; the "sem caixa" case of nadaIniciado depends
        // on this.
        QVERIFY(!LinhaSegundaViaLoteEntrada(QVariant()));
    }

    // What the worker gets: the box, its reason and the second-copy mark, one label under the
    // printing lock, no line but the company, the port and box number trimmed.
    void registroDoTrabalhador()
    {
        LinhaSegundaVia linha;
        linha.idLoteEntrada = 80001;
        linha.numeroCaixa = QStringLiteral("  000123456789 ");
        linha.sequencialProduto = 801;
        linha.idLayoutExp = 1801;
        linha.idIdioma = 2;
        // Built from a hand-filled row, with different values for reason (3), language (2) and
        // company (1), so that swapped fields would show up.
        const TEtiqueta e = EtiquetaSegundaVia(linha, 3, QStringLiteral(" ZEBRA  "), 1, QStringLiteral("EST-9"), true);
        QCOMPARE(e.idLoteEntrada.toInt(), 80001);
        QCOMPARE(e.numeroCaixa, QStringLiteral("000123456789"));
        QVERIFY(e.seta2ViaImpressa);
        QCOMPARE(e.idMotivoSegundaVia.toInt(), 3);
        QCOMPARE(e.qtdEtiquetas, 1);
        QVERIFY(!e.usaSpoolImpressora);
        QVERIFY(e.imprimeTesteira);
        QCOMPARE(e.idLinhaProducao, 0.0);
        QCOMPARE(e.codigoEmpresa.toInt(), 1);
        QCOMPARE(e.portaImpressora, QStringLiteral("ZEBRA"));
        QCOMPARE(e.idLayoutImpressao, 1801.0);
        QCOMPARE(e.idIdioma.toInt(), 2);
        QCOMPARE(e.nomeTerminal, QStringLiteral("EST-9"));
        // The last argument alone decides imprimeTesteira; an empty port and station are accepted
        // here.
        QVERIFY(!EtiquetaSegundaVia(linha, 3, {}, 1, {}, false).imprimeTesteira);
    }

    void permissao_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<bool>("permite");
        QTest::newRow("com permissão") << BancoTeste::supervisor() << true;
        // The stored login is in upper case, so lower case with a blank on each side passes only
        // if the lookup ignores both.
        QTest::newRow("com permissão, outra caixa e brancos") << QString(u' ' + BancoTeste::supervisor().toLower() + u' ') << true;
        QTest::newRow("sem permissão") << BancoTeste::operador() << false;
        QTest::newRow("sem funcionário") << QStringLiteral("ninguem") << false;
        // Guards against the login being used as a pattern: in a LIKE comparison, a lone percent
        // sign would match the supervisor's record and grant the permission.
        QTest::newRow("curinga") << QStringLiteral("%") << false;
    }

    void permissao()
    {
        QFETCH(QString, usuario);
        QFETCH(bool, permite);
        QCOMPARE(PermiteSegundaVia(usuario), permite);
    }

    // The supervisor's second copy: the label reaches the printer with the box's second-copy
    // mark, which stays set, and the copy is logged with its reason and station.
    void segundaViaImpressa()
    {
        // The answers must be in place before the call, because both dialogs are shown while
        // ImprimeSegundaVia runs.
        responde(BancoTeste::supervisor(), BancoTeste::senhaSupervisor(), QStringLiteral("2"));
        // The QPointer turns null when the worker object is destroyed, which is how the test
        // learns that the work has ended without owning the worker.
        QPointer<TGeraEtiquetaTesteira> w =
            ImprimeSegundaVia(nullptr, LinhaSegundaViaPesagem(180001).value(), QStringLiteral(" ZEBRA "), 1);
        QVERIFY(w);
        QCOMPARE(classes(), (QStringList{"TF_VerificaSenha", "TF_Impressao2Via"}));
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 60000);
        // The bytes arrive over a socket, so the end of the worker does not prove that the capture
        // has read them; this needs its own wait.
        QTRY_COMPARE_WITH_TIMEOUT(m_rede->recebidos.size(), 1, 30000);
        // Traced through layout 1801: the opening text, CAIXA as 000123456789, the middle text,
        // VIA as "2a VIA" because segunda_via was 1 when the query ran, then the closing text and
        // a line break.
        QCOMPARE(m_rede->recebidos.first(), QByteArray("^XA^FD000123456789^FS^FD2a VIA^FS^XZ\r\n"));
        QCOMPARE(valor(QStringLiteral("select segunda_via from varno_pcp.lote_entrada where id_lote_entrada = 80001")).toInt(), 1);
        QCOMPARE(valor(QStringLiteral("select count(*) from varno_pcp.segunda_via where id_lote_entrada = 80001"
                                      " and id_motivo_segunda_via = 2 and estacao = 'SEGUNDA-VIA-1'")).toInt(), 1);
        // Checked again after the worker has ended, to show that it raised no further dialog, such
        // as an error message.
        QCOMPARE(classes(), (QStringList{"TF_VerificaSenha", "TF_Impressao2Via"}));
    }

    // A user without the permission reads the refusal; no reason is asked, nothing is printed
    // nor marked.
    void semPermissao()
    {
        responde(BancoTeste::operador(), BancoTeste::senhaOperador(), QStringLiteral("2"));
        QVERIFY(!ImprimeSegundaVia(nullptr, LinhaSegundaViaLoteEntrada(80001).value(), QStringLiteral("ZEBRA"), 1));
        // The password is accepted and the refusal comes afterwards. This check also ensures that
        // there is a last record to read below.
        QCOMPARE(classes(), (QStringList{"TF_VerificaSenha", "TF_MensagemPadrao"}));
        const Mensagem &m = m_apresentador->registros.last().mensagem;
        QCOMPARE(m.texto, SemPermissao);
        QCOMPARE(m.tamanhoFonte, 27);
        QVERIFY(m.somErro);
        QCOMPARE(valor(QStringLiteral("select count(*) from varno_pcp.segunda_via")).toInt(), 0);
        QCOMPARE(valor(QStringLiteral("select segunda_via from varno_pcp.lote_entrada where id_lote_entrada = 80001")).toInt(), 0);
    }

    // Cancelling the password check or the reason dialog, or a box that may not be copied (shipped,
    // or no box at all), starts nothing.
    void nadaIniciado_data()
    {
        QTest::addColumn<QVariant>("loteEntrada");
        QTest::addColumn<QList<int>>("respostas");
        QTest::addColumn<QStringList>("dialogos");
        QTest::newRow("senha cancelada") << QVariant(80001) << QList<int>{ResultadoModal::Cancel}
                                         << QStringList{"TF_VerificaSenha"};
        // The same single Cancel as the row above, but here the login is filled in and confirmed,
        // so the cancel falls on the reason dialog.
        QTest::newRow("motivo cancelado") << QVariant(80001) << QList<int>{ResultadoModal::Cancel}
                                          << QStringList{"TF_VerificaSenha", "TF_Impressao2Via"};
        QTest::newRow("caixa expedida") << QVariant(80002) << QList<int>{}
                                        << QStringList{"TF_VerificaSenha", "TF_ImpressaoEtiquetasMensagem"};
        QTest::newRow("sem caixa") << QVariant() << QList<int>{}
                                   << QStringList{"TF_VerificaSenha", "TF_ImpressaoEtiquetasMensagem"};
    }

    void nadaIniciado()
    {
        QFETCH(QVariant, loteEntrada);
        QFETCH(QList<int>, respostas);
        QFETCH(QStringList, dialogos);
        // A row that expects one dialog is the one where the password check is cancelled; a new
        // row with a single dialog would be treated the same way.
        const bool cancelaSenha = dialogos.size() == 1;
        // Capturing by reference is enough because the dialogs are shown inside the call below.
        // The reason dialog is left without input, so its result comes from respostas.
        m_apresentador->aoApresentar = [&](QDialog &d) {
            if (auto *login = qobject_cast<TF_VerificaSenha *>(&d); login && !cancelaSenha) {
                login->Usuario->setText(BancoTeste::supervisor());
                login->Senha->setText(BancoTeste::senhaSupervisor());
                login->SpeedButton2Click();
            }
        };
        m_apresentador->respostas = respostas;
        // With a null id there is no row, and the default one stands in for a screen row without a
        // box.
        LinhaSegundaVia linha = LinhaSegundaViaLoteEntrada(loteEntrada).value_or(LinhaSegundaVia());
        QVERIFY(!ImprimeSegundaVia(nullptr, linha, QStringLiteral("ZEBRA"), 1));
        QCOMPARE(classes(), dialogos);
        QCOMPARE(valor(QStringLiteral("select count(*) from varno_pcp.segunda_via")).toInt(), 0);
        QCOMPARE(valor(QStringLiteral("select count(*) from varno_pcp.lote_entrada where segunda_via = 1")).toInt(), 0);
    }

    // A product whose boxes get no production label: the worker runs but prints nothing and
    // leaves no second-copy mark.
    void produtoSemEtiqueta()
    {
        m_banco->executa(QStringLiteral("update varno_ven.produto set imprimir_etiqueta_producao = 0 where sequencial_produto = 801"));
        QVERIFY(!ImprimirEtiqueta(801));
        // Product 802 keeps the flag that init set, which shows that the answer is given per
        // product.
        QVERIFY(ImprimirEtiqueta(802));
        responde(BancoTeste::supervisor(), BancoTeste::senhaSupervisor(), QStringLiteral("1"));
        QPointer<TGeraEtiquetaTesteira> w =
            ImprimeSegundaVia(nullptr, LinhaSegundaViaLoteEntrada(80001).value(), QStringLiteral("ZEBRA"), 1);
        // The product's flag does not stop the start: the dialogs are answered and a worker is
        // returned, and the label is dropped later.
        QVERIFY(w);
        // The absence of a label and of a mark means something only once the worker has ended.
        QTRY_VERIFY_WITH_TIMEOUT(w.isNull(), 60000);
        QCOMPARE(m_rede->recebidos.size(), 0);
        QCOMPARE(valor(QStringLiteral("select count(*) from varno_pcp.lote_entrada where segunda_via = 1")).toInt(), 0);
    }
};

// Supplies main with the application object the dialogs need. The moc include has to follow the
// class, since a Q_OBJECT class declared in a .cpp file gets its meta-object code that way.
QTEST_MAIN(TstSegundaVia)
#include "tst_segundavia.moc"
