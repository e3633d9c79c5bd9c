// Pallet and grouped-lot labels read at a real station: a pallet fed box by box, refused whole
// for a product outside the family (the order selected before the read back, the progress panel
// gone), refused in the wrong form of entry; a hanging-rail pallet and a grouped lot loaded and
// then weighed once.
#include "support/apresentadorgravador.h"
#include "support/bancoteste.h"
#include "support/estacaoteste.h"

#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/tquery.h"

#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QTest>

namespace {

Peso kg(const char *texto)
{
    return *Peso::deTexto(QString::fromLatin1(texto));
}

} // namespace

class TstPalletEstacao : public QObject, private EstacaoTeste {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void caixaPorCaixa();
    void familiaRecusada();
    void formaErrada();
    void tendalPesadoUmaVez();
    void loteAgrupadoPesado();
    void recepcaoExportacaoPesada();
    void reservaDeOutraRecepcao();
    void novaLeituraDescarrega();

private:
    CenarioEstacao abre(const QString &forma, int ordem);
    // Product 1502 comes from a hanging-rail line: pallet 3501 is weighed whole.
    void penduraNoTendal()
    {
        m_banco->executa(QStringLiteral("insert into varno_ven.linha (sequencial_linha, descricao, origem) values (3501, 'TENDAL', 'T');"
                                        "update varno_ven.produto set sequencial_linha = 3501 where sequencial_produto = 1502"));
    }
    QString pesagens() const
    {
        return m_banco
            ->valor(QStringLiteral("select coalesce(string_agg(id_lote_entrada || '=' || peso, ' ' order by id_lote_entrada), '')"
                                   "  from varno_pec.pesagem_desossa where id_ordem_producao = 1502"))
            .toString();
    }
    QString planta;
};

void TstPalletEstacao::initTestCase()
{
    preparaEstacao(QStringLiteral(PLANTA_CARCACA_SQL));
    if (QTest::currentTestFailed())
        return;
    QFile extra(QStringLiteral(PLANTA_PALLET_SQL));
    QVERIFY(extra.open(QIODevice::ReadOnly));
    planta = QString::fromUtf8(extra.readAll());
    m_banco->executa(QStringLiteral("insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario) "
                                    "values (151, '%1')")
                         .arg(BancoTeste::operador()));
    ligaPortas();
}

void TstPalletEstacao::init()
{
    m_banco->executa(planta);
    m_erros.clear();
}

void TstPalletEstacao::cleanup()
{
    QVERIFY2(m_erros.isEmpty(), qPrintable(m_erros.join(u'\n')));
    QVERIFY(!F_PesagemDesossaDetalhe);
}

void TstPalletEstacao::cleanupTestCase()
{
    encerraEstacao();
}

CenarioEstacao TstPalletEstacao::abre(const QString &forma, int ordem)
{
    m_banco->executa(QStringLiteral("update varno_pcp.linha_producao set forma_entrada_padrao = '%1'"
                                    " where id_linha_producao = 151")
                         .arg(forma));
    CenarioEstacao c = preparaCenario(QStringLiteral("LINHA CARCACA"), ordem);
    c.estacao->show();
    return c;
}

void TstPalletEstacao::caixaPorCaixa()
{
    ApresentadorGravador apresentador;
    const CenarioEstacao c = abre(QStringLiteral("L"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("P3501"));
    QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'\n')));
    QCOMPARE(pesagens(), QStringLiteral("3511=10.000 3512=20.000 3513=30.000"));
    QVERIFY(m_banco->valor(QStringLiteral("select data_desmontagem is not null from varno_pcp.pallet where id_pallet = 3501"))
                .toBool());
    QVERIFY(!e.pnlProgresso->isVisible());
    QVERIFY(!e.lendo_pallet);
    QVERIFY(!e.ValidandoPallet);
    QVERIFY(!emTransacao(TDataModule_Library::banco()));
    // Read again: nothing left on it.
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("P3501"));
    QCOMPARE(apresentador.textos(),
             QStringList{QStringLiteral("Não foi encontrado o Pallet 3501, verifique se o mesmo foi desmontado!")});
    QCOMPARE(pesagens().count(u'='), 3);
}

void TstPalletEstacao::familiaRecusada()
{
    // Two boxes of a product outside the order's family: named once, nothing registered, the
    // progress panel gone and the order selected before the read back.
    m_banco->executa(QStringLiteral("update varno_pcp.tabela_pcp set id_familia = 3501 where id_tabela_pcp = 1501;"
                                    "update varno.config_varno set utiliza_rendimento = '1'"));
    ApresentadorGravador apresentador;
    const CenarioEstacao c = abre(QStringLiteral("L"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    const QVariant ordem = e.cmbOrdemProducao->currentData();
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("P3502"));
    QVERIFY(!apresentador.textos().isEmpty());
    QCOMPARE(apresentador.textos().constLast(),
             QStringLiteral("O(s) Produto(s) 3505 não pertence à Família FAMILIA PALLET"));
    QCOMPARE(pesagens(), QString());
    QVERIFY(!e.pnlProgresso->isVisible());
    QVERIFY(!e.ValidandoPallet);
    QCOMPARE(e.cmbOrdemProducao->currentData(), ordem);
    QCOMPARE(c.quadro->Q_PesagemDesossa->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 1502);
}

void TstPalletEstacao::formaErrada()
{
    ApresentadorGravador apresentador;
    const CenarioEstacao c = abre(QStringLiteral("A"), 1502);
    c.estacao->DataPacketLeitorPacket(nullptr, QStringLiteral("P3501"));
    QCOMPARE(apresentador.textos().constLast(),
             QStringLiteral("É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! "));
    QCOMPARE(pesagens(), QString());
    QVERIFY(!c.estacao->vLendoPalletTendal);
}

void TstPalletEstacao::tendalPesadoUmaVez()
{
    penduraNoTendal();
    ApresentadorGravador apresentador;
    const CenarioEstacao c = abre(QStringLiteral("A"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("P3501"));
    QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'\n')));
    QVERIFY(e.vLendoPalletTendal);
    QCOMPARE(e.cdsPalletTendal.size(), 3);
    QCOMPARE(pesagens(), QString());
    // A share above the product's limits (20.333 above 16.00) goes to the warning; refused
    // there, nothing of the pallet is registered and it is unloaded.
    e.Nova_Pesagem = true;
    e.RegistraPalletTendal(kg("61"));
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("Peso Inválido !!! 20.33 acima do peso máximo 16.00")});
    QCOMPARE(pesagens(), QString());
    QVERIFY(!e.vLendoPalletTendal);
    QVERIFY(!m_banco->valor(QStringLiteral("select data_desmontagem is not null from varno_pcp.pallet where id_pallet = 3501"))
                 .toBool());
    // Within the limits, read and weighed again: every box with its share, the pallet dismantled.
    m_banco->executa(QStringLiteral("update varno_ven.produto set peso_bruto = 20 where sequencial_produto = 1502"));
    apresentador.registros.clear();
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("P3501"));
    QVERIFY(e.vLendoPalletTendal);
    e.Nova_Pesagem = true;
    e.RegistraPalletTendal(kg("61"));
    QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'\n')));
    QCOMPARE(pesagens(), QStringLiteral("3511=10.167 3512=20.333 3513=30.500"));
    QVERIFY(!e.vLendoPalletTendal);
    QVERIFY(e.cdsPalletTendal.isEmpty());
    QVERIFY(!emTransacao(TDataModule_Library::banco()));
}

void TstPalletEstacao::loteAgrupadoPesado()
{
    ApresentadorGravador apresentador;
    const CenarioEstacao c = abre(QStringLiteral("A"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("OP00000150100003503"));
    QVERIFY(e.vLendoPalletAgrupadoPorLote);
    QCOMPARE(e.cdsPalletAgrupadoPorLote.size(), 3);
    // The order of the group's table that takes its product, on the station and on the board.
    QCOMPARE(c.quadro->Q_PesagemDesossa->fieldValue(QStringLiteral("ID_ORDEM_PRODUCAO")).toInt(), 3503);
    QCOMPARE(e.Edit3->text(), QStringLiteral("3503"));
    // A weight of 0 is refused and the group stays loaded.
    apresentador.registros.clear();
    e.Nova_Pesagem = true;
    e.RegistraLoteAgrupado(Peso());
    QCOMPARE(apresentador.textos(), QStringList{QStringLiteral("O Peso deve ser maior que zero!")});
    QVERIFY(e.vLendoPalletAgrupadoPorLote);
    QCOMPARE(pesagens(), QString());
    apresentador.registros.clear();
    e.Nova_Pesagem = true;
    e.RegistraLoteAgrupado(kg("20.5"));
    QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'\n')));
    QCOMPARE(m_banco->valor(QStringLiteral("select string_agg(peso::text, ' ' order by peso desc) from varno_pcp.lote_entrada"
                                           " where sequencial_produto = 3503"))
                 .toString(),
             QStringLiteral("20.500 20.000 6.500"));
    QCOMPARE(m_banco->valor(QStringLiteral("select peso from varno_pec.pesagem_desossa where id_ordem_producao = 3503"))
                 .toString(),
             QStringLiteral("20.500"));
    QVERIFY(!e.vLendoPalletAgrupadoPorLote);
}

void TstPalletEstacao::recepcaoExportacaoPesada()
{
    // The group of export receiving 3506 weighed at 10: the 8 and 9 kg boxes merged leave the
    // sales-order items they were reserved for; the 5 kg box stays reserved for item 3501.
    ApresentadorGravador apresentador;
    const CenarioEstacao c = abre(QStringLiteral("A"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("RP00000350600003506"));
    QVERIFY2(e.vLendoPalletAgrupadoPorLote, qPrintable(apresentador.textos().join(u'\n')));
    QCOMPARE(e.cdsPalletAgrupadoPorLote.size(), 3);
    apresentador.registros.clear();
    e.Nova_Pesagem = true;
    e.RegistraLoteAgrupado(kg("10"));
    QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'\n')));
    QCOMPARE(m_banco->valor(QStringLiteral("select string_agg(id_item_pedido || ':' || quantidade_atendida || '/' || peso_atendido,"
                                           " ' ' order by id_item_pedido) from varno_ven.item_pedido"
                                           " where id_item_pedido in (3501, 3502)"))
                 .toString(),
             QStringLiteral("3501:3.000/5.000 3502:0.000/0.000"));
    QCOMPARE(m_banco->valor(QStringLiteral("select string_agg(d.peso::text, ' ') from varno_pec.pesagem_desossa d"
                                           "  join varno_pcp.lote_entrada l on l.id_lote_entrada = d.id_lote_entrada"
                                           " where l.sequencial_produto = 3506"))
                 .toString(),
             QStringLiteral("10.000"));
    QVERIFY(!e.vLendoPalletAgrupadoPorLote);
    QVERIFY(!emTransacao(TDataModule_Library::banco()));
}

void TstPalletEstacao::reservaDeOutraRecepcao()
{
    // The same group when its receiving is not an export: its reserved boxes cannot be merged.
    // The failure box says so in the operator's words (the server's raw text goes to its
    // details), and nothing of the group is registered or changed.
    m_banco->executa(QStringLiteral("update varno_ven.recepcao_produto set tipo_recepcao = 'C' where id_recepcao_produto = 3506"));
    ApresentadorGravador apresentador;
    const CenarioEstacao c = abre(QStringLiteral("A"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("RP00000350600003506"));
    QVERIFY(e.vLendoPalletAgrupadoPorLote);
    apresentador.registros.clear();
    e.Nova_Pesagem = true;
    e.RegistraLoteAgrupado(kg("10"));
    QCOMPARE(apresentador.registros.size(), 1);
    const ApresentadorGravador::Registro &caixa = apresentador.registros.constFirst();
    QCOMPARE(caixa.objeto, QStringLiteral("ErroPallet"));
    QCOMPARE(caixa.mensagem.texto,
             QStringLiteral("A caixa 350000003561 está reservada para o item 3501 do pedido de venda 3501 e não pode ser "
                            "agrupada: só as caixas de uma recepção de exportação deixam a reserva ao serem agrupadas.\n"
                            "Problemas ao confirmar processo. Processo cancelado!"));
    QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno_ven.item_pedido_lote where id_lote_entrada between 3561 and 3563"))
                 .toInt(),
             3);
    QCOMPARE(pesagens(), QString());
    QVERIFY(e.v_erro);
    QVERIFY(!emTransacao(TDataModule_Library::banco()));
}

void TstPalletEstacao::novaLeituraDescarrega()
{
    // A box read after a hanging-rail pallet was loaded: the weighing that follows is the box's,
    // never the pallet's.
    penduraNoTendal();
    ApresentadorGravador apresentador;
    const CenarioEstacao c = abre(QStringLiteral("A"), 1502);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("P3501"));
    QVERIFY(e.vLendoPalletTendal);
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("OP00000150100003503"));
    QVERIFY(!e.vLendoPalletTendal);
    QVERIFY(e.cdsPalletTendal.isEmpty());
    QVERIFY(e.vLendoPalletAgrupadoPorLote);
    e.DataPacketLeitorPacket(nullptr, QStringLiteral("150000001511"));
    QVERIFY(!e.vLendoPalletAgrupadoPorLote);
    QVERIFY(e.cdsPalletAgrupadoPorLote.isEmpty());
    QCOMPARE(pesagens(), QString());
}

QTEST_MAIN(TstPalletEstacao)
#include "tst_palletestacao.moc"
