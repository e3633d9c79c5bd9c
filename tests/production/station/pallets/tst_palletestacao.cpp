// Pallet and grouped-lot labels read at a real station: a pallet fed box by box, refused whole
// for a product outside the family (the order selected before the read back, the progress panel
// gone), refused in the wrong form of entry; a hanging-rail pallet and a grouped lot loaded and
// then weighed once; a box refused by its own checks in the middle of a pallet or group stops it
// with the box's message and nothing of it is registered; the round trips a box adds.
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

// How a pallet or group is fed.
enum class Alimentacao { CaixaPorCaixa, Tendal, Agrupado };

// What a row does to the box in the middle (":lote"), and the message it is refused with (empty:
// not refused).
struct Caso {
    QString sql;
    QString mensagem;
};

} // namespace

Q_DECLARE_METATYPE(Alimentacao)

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
    void caixaDoMeio_data();
    void caixaDoMeio();
    void idasPorCaixa_data();
    void idasPorCaixa();

private:
    CenarioEstacao abre(const QString &forma, int ordem);
    // The station of order 1502 in the form of entry that feeds it.
    CenarioEstacao abre(Alimentacao alimentacao)
    {
        return abre(alimentacao == Alimentacao::CaixaPorCaixa ? QStringLiteral("L") : QStringLiteral("A"), 1502);
    }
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

void TstPalletEstacao::caixaDoMeio_data()
{
    QTest::addColumn<Alimentacao>("alimentacao");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("mensagem");

    const QString sif = QStringLiteral("Não é permitido gravar o SIF 9999!\nO lote de Matéria-Prima %1, da Ordem de "
                                       "Produção 1501 pertence ao SIF 1234!");
    const Caso nenhum{QStringLiteral("select 1"), QString()};
    const Caso bloqueada{
        QStringLiteral("update varno_pcp.lote_entrada set bloqueado = 1 where id_lote_entrada = :lote;"
                       "insert into varno_pcp.historico_bloqueio_lote_entrada (id_historico_bloqueio, id_lote_entrada,"
                       "  data_bloqueio, codigo_setor, descricao_setor, codigo_motivo, descricao_motivo)"
                       " values (3501, :lote, localtimestamp(0), 'Q1', 'QUALIDADE', 'M7', 'TEMPERATURA')"),
        QStringLiteral("Operação não permitida! Existem etiquetas bloqueadas pelo Setor: Q1-QUALIDADE! Pelo motivo: "
                       "M7-TEMPERATURA dentro deste Pallet! Verifique!")};
    const Caso vencida{
        QStringLiteral("update varno_pcp.linha_producao set bloqueia_materia_prima_vencida = 1 where id_linha_producao = 151;"
                       "update varno_pcp.lote_entrada set data_validade = current_date + 30"
                       " where id_lote_entrada between 3501 and 3599;"
                       "update varno_pcp.lote_entrada set data_validade = date '2020-01-02' where id_lote_entrada = :lote"),
        QStringLiteral("Operação não permitida! Produto com data validade vencida (02/01/2020) dentro deste Pallet! "
                       "Verifique!")};
    const auto outroSif = [&](int ordem) {
        return Caso{QStringLiteral("update varno_pcp.lote_entrada set codigo_sif = '9999' where id_lote_entrada = :lote"),
                    sif.arg(ordem)};
    };
    const Caso gancheira{
        QStringLiteral("update varno_pcp.lote_entrada set id_gancheira = '3599' where id_lote_entrada = :lote"),
        QStringLiteral("Operação não permitida.\n A Etiqueta lida pertence à Gancheira 3599 !")};
    const Caso pecas{
        QStringLiteral("update varno_ven.produto set apuracao_quantidade_expedida = 1 where sequencial_produto in (1502, 3503);"
                       "update varno_pcp.lote_entrada set quantidade = 11 where id_lote_entrada = :lote"),
        QStringLiteral("Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a Quantidade Máxima "
                       "Configurada nos Parâmetros da Produção.")};
    const Caso devolucao{
        QStringLiteral("update varno_pcp.lote_entrada set especie_movimento = 'DEV', liberado = 0"
                       " where id_lote_entrada = :lote"),
        QStringLiteral("Operação não permitida! Esta etiqueta é de origem \"Devolução\" e a mesma encontra-se em "
                       "aberto! É necessário concluir a Devolução para efetuar a saida desta etiqueta!")};
    const Caso semPeso{QStringLiteral("update varno_pcp.lote_entrada set peso = 0 where id_lote_entrada = :lote"),
                       QStringLiteral("Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!")};

    const auto linha = [](const char *nome, Alimentacao a, const Caso &c) {
        QTest::newRow(nome) << a << c.sql << c.mensagem;
    };
    using A = Alimentacao;
    linha("box by box: none refused", A::CaixaPorCaixa, nenhum);
    linha("box by box: blocked", A::CaixaPorCaixa, bloqueada);
    linha("box by box: expired", A::CaixaPorCaixa, vencida);
    linha("box by box: another SIF", A::CaixaPorCaixa, outroSif(1502));
    linha("box by box: on a hook trolley", A::CaixaPorCaixa, gancheira);
    linha("box by box: too many pieces", A::CaixaPorCaixa, pecas);
    linha("box by box: open return", A::CaixaPorCaixa, devolucao);
    linha("box by box: no weight", A::CaixaPorCaixa, semPeso);
    linha("hanging rail: none refused", A::Tendal, nenhum);
    linha("hanging rail: another SIF", A::Tendal, outroSif(1502));
    linha("hanging rail: too many pieces", A::Tendal, pecas);
    linha("hanging rail: open return", A::Tendal, devolucao);
    linha("group: none refused", A::Agrupado, nenhum);
    linha("group: another SIF", A::Agrupado, outroSif(3503));
    linha("group: too many pieces", A::Agrupado, pecas);
    linha("group: open return", A::Agrupado, devolucao);
}

void TstPalletEstacao::caixaDoMeio()
{
    QFETCH(Alimentacao, alimentacao);
    QFETCH(QString, sql);
    QFETCH(QString, mensagem);
    const bool agrupado = alimentacao == Alimentacao::Agrupado;
    // The middle box of pallet 3501 (10, 20 and 30 kg); of the group, the second of the two boxes
    // a weighing of 20.5 merges (12 and 15 kg, pallet 3503).
    const int lote = agrupado ? 3532 : 3512;
    m_banco->executa(QString(sql).replace(QStringLiteral(":lote"), QString::number(lote)));
    if (alimentacao == Alimentacao::Tendal) {
        penduraNoTendal();
        m_banco->executa(QStringLiteral("update varno_ven.produto set peso_bruto = 20 where sequencial_produto = 1502"));
    }
    ApresentadorGravador apresentador;
    const CenarioEstacao c = abre(alimentacao);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    switch (alimentacao) {
    case Alimentacao::CaixaPorCaixa: e.DataPacketLeitorPacket(nullptr, QStringLiteral("P3501")); break;
    case Alimentacao::Tendal:
        e.DataPacketLeitorPacket(nullptr, QStringLiteral("P3501"));
        QVERIFY(e.vLendoPalletTendal);
        e.Nova_Pesagem = true;
        e.RegistraPalletTendal(kg("61"));
        break;
    case Alimentacao::Agrupado:
        e.DataPacketLeitorPacket(nullptr, QStringLiteral("OP00000150100003503"));
        QVERIFY(e.vLendoPalletAgrupadoPorLote);
        e.Nova_Pesagem = true;
        e.RegistraLoteAgrupado(kg("20.5"));
        break;
    }

    QCOMPARE(apresentador.textos(), mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
    const QString pesadas =
        m_banco
            ->valor(QStringLiteral("select coalesce(string_agg(peso::text, ' ' order by peso), '')"
                                   "  from varno_pec.pesagem_desossa where id_ordem_producao in (1502, 3503)"))
            .toString();
    const QString caixas =
        m_banco
            ->valor(QStringLiteral("select string_agg(peso::text, ' ' order by peso) from varno_pcp.lote_entrada"
                                   " where sequencial_produto = 3503"))
            .toString();
    const bool desmontado =
        m_banco
            ->valor(QStringLiteral("select data_desmontagem is not null from varno_pcp.pallet where id_pallet = %1")
                        .arg(agrupado ? 3503 : 3501))
            .toBool();
    if (mensagem.isEmpty()) {
        QCOMPARE(pesadas, alimentacao == Alimentacao::CaixaPorCaixa ? QStringLiteral("10.000 20.000 30.000")
                               : alimentacao == Alimentacao::Tendal  ? QStringLiteral("10.167 20.333 30.500")
                                                                     : QStringLiteral("20.500"));
        QCOMPARE(caixas, agrupado ? QStringLiteral("6.500 20.000 20.500") : QStringLiteral("12.000 15.000 20.000"));
        QVERIFY(desmontado);
    } else {
        QCOMPARE(pesadas, QString());
        QCOMPARE(caixas, QStringLiteral("12.000 15.000 20.000"));
        QVERIFY(!desmontado);
    }
    QVERIFY(!e.pnlProgresso->isVisible());
    QVERIFY(!e.lendo_pallet);
    QVERIFY(!e.vLendoPalletTendal);
    QVERIFY(!e.vLendoPalletAgrupadoPorLote);
    QVERIFY(!emTransacao(TDataModule_Library::banco()));
}

void TstPalletEstacao::idasPorCaixa_data()
{
    QTest::addColumn<Alimentacao>("alimentacao");
    QTest::newRow("box by box") << Alimentacao::CaixaPorCaixa;
    QTest::newRow("hanging rail") << Alimentacao::Tendal;
}

void TstPalletEstacao::idasPorCaixa()
{
    // Pallets 3551 (10 boxes) and 3552 (40 boxes) of product 1502: what a box adds to the round
    // trips of the pallet's feeding and weighing, its checks included.
    QFETCH(Alimentacao, alimentacao);
    m_banco->executa(QStringLiteral(
        "insert into varno_pcp.pallet (id_pallet, desmontar_automatico) values (3551, 0), (3552, 0);"
        "insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso,"
        "  quantidade, codigo_almoxarifado, cancelado, expedido, especie_movimento, liberado, id_pallet)"
        " select i, '35000000' || i, date '2030-06-13', 1502, 10, 1, 1501, 0, 0, 'PRO', 1,"
        "        case when i < 3611 then 3551 else 3552 end"
        "   from generate_series(3601, 3650) i"));
    if (alimentacao == Alimentacao::Tendal)
        penduraNoTendal();
    ApresentadorGravador apresentador;
    const CenarioEstacao c = abre(alimentacao);
    TF_PesagemDesossaDetalhe &e = *c.estacao;
    const auto idas = [&](int pallet, int caixas) {
        const quint64 antes = Consulta::idasAoServidor();
        e.DataPacketLeitorPacket(nullptr, QStringLiteral("P%1").arg(pallet));
        if (alimentacao == Alimentacao::Tendal) {
            e.Nova_Pesagem = true;
            e.RegistraPalletTendal(Peso::deGramas(10000 * caixas));
        }
        return qint64(Consulta::idasAoServidor() - antes);
    };
    const qint64 dez = idas(3551, 10);
    const qint64 quarenta = idas(3552, 40);
    QVERIFY2(apresentador.textos().isEmpty(), qPrintable(apresentador.textos().join(u'\n')));
    QCOMPARE(m_banco->valor(QStringLiteral("select count(*) from varno_pec.pesagem_desossa where id_ordem_producao = 1502"))
                 .toInt(),
             50);
    // The checks read for the whole pallet at once: a box adds no round trip.
    QVERIFY2(quarenta <= dez + 3, qPrintable(QStringLiteral("%1 round trips for 10 boxes, %2 for 40").arg(dez).arg(quarenta)));
}

QTEST_MAIN(TstPalletEstacao)
#include "tst_palletestacao.moc"
