// A reading and the confirmation it meets, on the station offscreen against a real plant
// database: a label that arrives from the serial reader while a confirmation's warning waits for
// the supervisor, hook trolleys taken in whole or refused whole (a box no longer in stock, a
// trolley already registered), their success told once, and nothing held on the server while
// the operator reads a message.
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"
#include "support/estacaoteste.h"

#include "devices/dispositivosestacao.h"
#include "forms/som.h"
#include "production/board/tf_mensagenspesagemdesossa.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "session/consulta.h"
#include "session/datamodule.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSpinBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using Cenario = CenarioEstacao;

Peso kg(const QString &texto)
{
    return *Peso::deTexto(texto);
}

QString cancelada(const QString &gancheira, const QString &caixa)
{
    return QStringLiteral("Leitura da Gancheira %1 cancelada! A etiqueta %2 não está mais em estoque e nenhuma etiqueta "
                          "desta gancheira foi gravada.")
        .arg(gancheira, caixa);
}

} // namespace

class TstLeituraConfirmacao : public QObject, private EstacaoTeste {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void etiquetaDuranteAviso();
    void balancaDuranteLeitura();
    void gancheiraComCaixaForaDeEstoque_data();
    void gancheiraComCaixaForaDeEstoque();
    void gancheiraJaGravada();
    void gancheiraConfirmadaUmaVez();
    void gancheiraRecusadaSemNadaPreso();
    void logDaRecusaFica_data();
    void logDaRecusaFica();

private:
    Cenario abre(const QString &forma, int ordem);
    int pesagens(const QString &filtro) const;
    // Sessions of the test database inside an open transaction.
    int sessoesEmTransacao() const;
    // Another session takes the order's numbering lock at once (and lets it go).
    bool outraEstacaoNumera(int ordem) const;
    QList<int> m_sons;
};

void TstLeituraConfirmacao::initTestCase()
{
    preparaEstacao(QStringLiteral(PLANTA_CARCACA_SQL));
    if (QTest::currentTestFailed())
        return;
    m_banco->executa(QStringLiteral("insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario) "
                                    "values (151, '%1')")
                         .arg(BancoTeste::operador()));
    // The operator may weigh automatically.
    m_banco->executa(QStringLiteral("insert into varno_rh.funcionario (id_funcionario, nome, username,"
                                    "  permite_pesagem_desossa_manual, permitir_pesagem_desossa_aut,"
                                    "  pesagem_desossa_manual, pesagem_desossa_leitor) "
                                    "values (151, 'OPERADOR DE TESTE', '%1', 1, 1, 1, 1)")
                         .arg(BancoTeste::operador()));
    ligaPortas();
    instalaSom([this](int tipo) { m_sons << tipo; });
}

void TstLeituraConfirmacao::init()
{
    m_banco->executa(QStringLiteral(
        "delete from varno_pec.pesagem_desossa where id_ordem_producao in (1501, 1502);"
        "update varno_pcp.lote_entrada set cancelado = 0, expedido = 0 where id_lote_entrada between 1501 and 1549;"
        "delete from varno_pcp.lote_entrada where id_lote_entrada in"
        "  (select id_lote_entrada from varno_pcp.quarteio where id_registro_abate between 1000000001501 and 1000000001502);"
        "delete from varno_pcp.quarteio where id_registro_abate between 1000000001501 and 1000000001502;"
        "update varno_pec.registro_abate set a1 = 0, a2 = 0, a3 = 0, b1 = 0, b2 = 0, b3 = 0"
        " where id_registro_abate between 1000000001501 and 1000000001503;"));
    m_erros.clear();
    m_sons.clear();
}

void TstLeituraConfirmacao::cleanup()
{
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
    QVERIFY(!F_PesagemDesossaDetalhe);
}

void TstLeituraConfirmacao::cleanupTestCase()
{
    instalaSom({});
    encerraEstacao();
}

Cenario TstLeituraConfirmacao::abre(const QString &forma, int ordem)
{
    m_banco->executa(QStringLiteral("update varno_pcp.linha_producao set forma_entrada_padrao = '%1'"
                                    " where id_linha_producao = 151")
                         .arg(forma));
    Cenario c = preparaCenario(QStringLiteral("LINHA CARCACA"), ordem);
    c.estacao->show();
    return c;
}

int TstLeituraConfirmacao::pesagens(const QString &filtro) const
{
    return m_banco->valor(QStringLiteral("select count(*) from varno_pec.pesagem_desossa where ") + filtro).toInt();
}

int TstLeituraConfirmacao::sessoesEmTransacao() const
{
    return m_banco
        ->valor(QStringLiteral("select count(*) from pg_stat_activity where datname = current_database()"
                               " and state like 'idle in transaction%'"))
        .toInt();
}

bool TstLeituraConfirmacao::outraEstacaoNumera(int ordem) const
{
    return m_banco->valor(QStringLiteral("select pg_try_advisory_xact_lock(1200, %1)").arg(ordem)).toBool();
}

// ---- a label during a confirmation ----

void TstLeituraConfirmacao::etiquetaDuranteAviso()
{
    // A carcass piece read and weighed above the product's maximum (50 kg + 60 %): while the
    // warning waits for the supervisor, the reader sends the next carcass's label and the scale
    // settles on another weight. The supervisor releases the weight: the piece read is registered
    // with the weight the warning showed, and the label that came meanwhile was told as not read.
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("A"), 1501);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QSignalSpy pacotes(e.dispositivos(), &TDispositivosEstacao::pacoteLeitor);
    m_leitor->envia("R100000000150111\r\n");
    QTRY_COMPARE(pacotes.count(), 1);
    QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'|')));
    QVERIFY(e.Pesando);
    bool avisou = false;
    apresentador.aoApresentar = [&](QDialog &d) {
        if (!qobject_cast<TF_MensagensPesagemDesossa *>(&d))
            return;
        avisou = true;
        m_leitor->envia("R100000000150211\r\n");
        QTRY_COMPARE(pacotes.count(), 2);
        enviaBalanca(e, "\x02" "E0012000kg\r\n", 2);
        e.Cancelou = false; // the supervisor releases the weight
    };
    e.Peso_Gravar = kg(QStringLiteral("90"));
    e.Nova_Pesagem = true;
    e.B_Confirma->setEnabled(true);
    e.B_Confirma->click();
    apresentador.aoApresentar = {};
    QVERIFY(avisou);
    QCOMPARE(apresentador.textos(),
             (QStringList{QStringLiteral("Peso Inválido !!! 90.00 acima do peso máximo 80.00"),
                          QStringLiteral("A etiqueta R100000000150211 não foi lida: a confirmação do peso em andamento "
                                         "ainda não terminou.\nLeia a etiqueta novamente quando ela terminar.")}));
    QCOMPARE(m_banco->valor(QStringLiteral("select string_agg(etiqueta_rastreabilidade || ' ' || id_registro_abate || ' '"
                                           "                  || peso, ',')"
                                           "  from varno_pec.pesagem_desossa where id_ordem_producao = 1501"))
                 .toString(),
             QStringLiteral("R100000000150111 1000000001501 90.000"));
    QCOMPARE(m_banco->valor(QStringLiteral("select a1 from varno_pec.registro_abate where id_registro_abate = 1000000001502"))
                 .toInt(),
             0);
    QVERIFY(!e.confirmando());
}

void TstLeituraConfirmacao::balancaDuranteLeitura()
{
    // Automatic weighing: a carcass piece read and on the scale; the next label read is refused,
    // and while its message is open the scale settles. Nothing is registered meanwhile.
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("A"), 1501);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("R100000000150111"));
    QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'|')));
    QVERIFY(e.Pesando);
    QVERIFY(e.CheckBox1->isChecked());
    int registradas = -1;
    apresentador.aoApresentar = [&](QDialog &) {
        enviaBalanca(e, "\x02" "E0030000kg\r\n", 3);
        registradas = pesagens(QStringLiteral("id_ordem_producao = 1501"));
    };
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("R999999999999911"));
    apresentador.aoApresentar = {};
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("Registro Abate (9999999999999) não encontrado!")});
    QCOMPARE(registradas, 0);
    QCOMPARE(pesagens(QStringLiteral("id_ordem_producao = 1501")), 0);
}

// ---- hook trolleys ----

void TstLeituraConfirmacao::gancheiraComCaixaForaDeEstoque_data()
{
    QTest::addColumn<QString>("fora");
    QTest::addColumn<QString>("caixa");
    QTest::newRow("second box consumed elsewhere") << "cancelado = 1 where id_lote_entrada = 1512" << "150000001512";
    QTest::newRow("last box shipped") << "expedido = 1 where id_lote_entrada = 1513" << "150000001513";
}

void TstLeituraConfirmacao::gancheiraComCaixaForaDeEstoque()
{
    // Trolley 1501 holds three boxes; one of them is no longer in stock: none is registered, and
    // the operator reads which box failed.
    QFETCH(QString, fora);
    QFETCH(QString, caixa);
    m_banco->executa(QStringLiteral("update varno_pcp.lote_entrada set ") + fora);
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("L"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("G1501"));
    QCOMPARE(apresentador.textos(), QStringList{cancelada(QStringLiteral("1501"), caixa)});
    QVERIFY(e.v_erro);
    QCOMPARE(pesagens(QStringLiteral("id_ordem_producao = 1502")), 0);
    QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno_pcp.lote_entrada"
                                           " where id_gancheira = '1501' and cancelado = 0 and expedido = 0"))
                 .toInt(),
             2);
    QVERIFY(!m_sons.contains(0));
    QVERIFY(!e.Label28->isVisibleTo(&e));
}

void TstLeituraConfirmacao::gancheiraJaGravada()
{
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("L"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("G1501"));
    QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'|')));
    QCOMPARE(pesagens(QStringLiteral("id_ordem_producao = 1502")), 3);
    // Read again, the trolley is told as registered, and nothing more is.
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("G1501"));
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("A Gancheira 1501 já foi gravada!")});
    QVERIFY(e.v_erro);
    QCOMPARE(pesagens(QStringLiteral("id_ordem_producao = 1502")), 3);
}

void TstLeituraConfirmacao::gancheiraConfirmadaUmaVez()
{
    // Three boxes registered: "Peso Confirmado!" and the OK sound once, for the trolley.
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("L"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("G1501"));
    QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'|')));
    QCOMPARE(pesagens(QStringLiteral("id_ordem_producao = 1502")), 3);
    QCOMPARE(m_sons.count(0), 1);
    QVERIFY(e.Label28->isVisibleTo(&e));
    QCOMPARE(e.Label28->text(), QStringLiteral("Peso Confirmado!"));
}

void TstLeituraConfirmacao::gancheiraRecusadaSemNadaPreso()
{
    // The third box of trolley 1502 is of another inspection number: while the operator reads why,
    // no session of the plant is left inside a transaction and no numbering lock is held (another
    // station registers on the same order meanwhile), no success was told, and nothing stays.
    ApresentadorGravador apresentador;
    const Cenario c = abre(QStringLiteral("L"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    QList<int> presos;
    apresentador.aoApresentar = [&](QDialog &) {
        presos << sessoesEmTransacao() << int(!outraEstacaoNumera(1502)) << int(m_sons.contains(0))
               << int(e.Label28->isVisibleTo(&e));
    };
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("G1502"));
    apresentador.aoApresentar = {};
    QCOMPARE(apresentador.textos().size(), 2);
    QCOMPARE(presos, (QList<int>{0, 0, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(pesagens(QStringLiteral("id_ordem_producao = 1502")), 0);
    QVERIFY(!m_sons.contains(0));
}

// ---- the log of a refusal ----

void TstLeituraConfirmacao::logDaRecusaFica_data()
{
    QTest::addColumn<QStringList>("etiquetas");
    QTest::newRow("one piece") << QStringList{QStringLiteral("R100000000150111")};
    QTest::newRow("two pieces read one by one")
        << QStringList{QStringLiteral("R100000000150111"), QStringLiteral("R100000000150211")};
}

void TstLeituraConfirmacao::logDaRecusaFica()
{
    // With yield control, the hindquarter's product is outside the hindquarter family: the
    // registration's warning refuses it, and the operator's "Cancelar" writes the refusal's log
    // row, which stays although nothing of the confirmation does, also for several pieces.
    QFETCH(QStringList, etiquetas);
    m_banco->executa(QStringLiteral(
        "update varno.config_varno set utiliza_rendimento = '1';"
        "insert into varno_pcp.familia (id_familia, descricao) values (1591, 'QUARTOS CARCACA');"
        "update varno_ven.produto set codigo_material = 1591 where sequencial_produto = 1501;"
        "insert into varno_pcp.familia_materia_prima (id_familia, codigo_material) values (1591, 1591);"
        "update varno_pcp.tabela_pcp set id_familia = 1591 where id_tabela_pcp = 1501;"
        "insert into varno_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa)"
        " values (1591, '1591', 'LOTE CARCACA', 1);"
        "insert into varno_pcp.parametro_lote_especie (id_parametro_lote, id_especie_gado) values (1591, 7001);"
        "insert into varno_pcp.parametro_lote_usuario (id_parametro_lote, usuario) values (1591, '%1');"
        "insert into varno_pcp.familia_lote (id_parametro_lote, id_familia) values (1591, 1591);")
                         .arg(BancoTeste::operador()));
    const auto restaura = qScopeGuard([this] {
        m_banco->executa(QStringLiteral(
            "delete from varno_pec.pesagem_desossa_log where id_ordem_producao = 1501;"
            "delete from varno_pcp.familia_lote where id_parametro_lote = 1591;"
            "delete from varno_pcp.parametro_lote_usuario where id_parametro_lote = 1591;"
            "delete from varno_pcp.parametro_lote_especie where id_parametro_lote = 1591;"
            "delete from varno_pcp.parametro_lote where id_parametro_lote = 1591;"
            "update varno_pcp.tabela_pcp set id_familia = null where id_tabela_pcp = 1501;"
            "delete from varno_pcp.familia_materia_prima where id_familia = 1591;"
            "update varno_ven.produto set codigo_material = null where sequencial_produto = 1501;"
            "delete from varno_pcp.familia where id_familia = 1591;"
            "update varno.config_varno set utiliza_rendimento = '0';"));
    });
    ApresentadorGravador apresentador;
    const QString aviso = QStringLiteral("O produto 1501 - QUARTO TRASEIRO CARCACA não pertence a família do Traseiro!. "
                                         "Verifique nos Parâmetros de Rendimento!!");
    apresentador.aoApresentar = [&](QDialog &d) {
        if (auto *dialogo = qobject_cast<TF_MensagensPesagemDesossa *>(&d))
            dialogo->B_Cancelar->click();
    };
    const Cenario c = abre(QStringLiteral("A"), 1501);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.Edit4->setText(QStringLiteral("1591"));
    e.Edit4Exit();
    if (etiquetas.size() > 1) {
        e.cbGancheira->setChecked(true);
        e.cbGancheiraClick();
        e.SpinGancheira->setValue(int(etiquetas.size()));
    }
    for (const QString &etiqueta : std::as_const(etiquetas))
        e.DataPacketLeitorPacket(nullptr, etiqueta);
    QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'|')));
    QVERIFY(e.Pesando);
    e.Peso_Gravar = kg(QStringLiteral("30"));
    e.Nova_Pesagem = true;
    e.B_Confirma->setEnabled(true);
    e.B_Confirma->click();
    QCOMPARE(apresentador.textos(), QStringList{aviso});
    QCOMPARE(pesagens(QStringLiteral("id_ordem_producao = 1501")), 0);
    QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno_pec.pesagem_desossa_log where id_ordem_producao = 1501"))
                 .toInt(),
             1);
    QCOMPARE(sessoesEmTransacao(), 0);
}

QTEST_MAIN(TstLeituraConfirmacao)
#include "tst_leituraconfirmacao.moc"
