// The registration of weighed pieces on the server and the confirmation's rules apart from the
// screen: the split of a weight, the weight limits, the log text, the checks against order,
// product and lot, one piece registered with its lot entry consumed, automatic quartering, the
// cap, box numbers, the cancellation guard, and several stations registering at once.
#include "support/bancoteste.h"

#include "production/station/confirmation/confirmacaopesagem.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/transacao.h"

#include <QFile>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QTest>

#include <atomic>
#include <random>
#include <thread>

namespace {

// The parse result is dereferenced without a check, so pass only literals that are valid weights,
// with a point as the decimal separator.
Peso kg(const char *texto)
{
    return *Peso::deTexto(QString::fromLatin1(texto));
}

// Smallest piece the tests register. With the default null lote the piece names no unit and
// nothing is consumed. The product is 8101 whatever the order, so tests of another product
// overwrite sequencialProduto on the returned copy, as they do for quartering, labels or the
// previous day.
PecaPesagem pecaSimples(int ordem, const char *peso, QVariant lote = {})
{
    PecaPesagem p;
    p.idOrdemProducao = ordem;
    p.sequencialProduto = 8101;
    p.peso = kg(peso);
    p.formaEntrada = QStringLiteral("L");
    p.idLoteEntrada = lote;
    p.nomeTerminal = QStringLiteral("ESTACAO-TESTE");
    return p;
}

} // namespace

// The slots share one database and Qt Test runs them in declaration order, so committed rows stay
// for the later ones. registraConsome, for example, expects number 5 and must come before other
// registrations on order 8101. Each test that consumes units has ids of its own (8101, 8102, 8192
// to 8197, 8199, and 8120 to 8189 for the stations), because a consumed unit cannot be used again.
// Settings that a slot changes for its own cases are put back before it ends.
class TstRegistroPesagem : public QObject {
    Q_OBJECT
    std::unique_ptr<BancoTeste> m_banco;
    // Owned through a plain pointer: created in initTestCase and deleted in cleanupTestCase before
    // its connection is closed.
    TDataModule_Library *m_modulo = nullptr;

    // Reads through the test database's own session, not through the module's connection. It
    // therefore sees only what the code under test has committed, and cannot show session state
    // such as the cancellation guard, which the tests read with Consulta::valorUnico instead.
    QVariant valor(const QString &sql) { return m_banco->valor(sql); }

private slots:
    void initTestCase()
    {
        // The database must exist before the operator can connect, and the module must adopt that
        // connection before any slot runs, since the slots take their connection from
        // TDataModule_Library::banco().
        m_banco = std::make_unique<BancoTeste>();
        QSqlDatabase host = m_banco->conectaOperador(QStringLiteral("host"));
        m_modulo = new TDataModule_Library;
        m_modulo->adotaConexao(host);
        QFile planta(QStringLiteral(PLANTA_CONFIRMACAO_SQL));
        QVERIFY(planta.open(QIODevice::ReadOnly));
        // The fixture script is sent whole, as one text of many statements. The ids in the 8100s
        // that the slots rely on come from it.
        m_banco->executa(QString::fromUtf8(planta.readAll()));
    }
    void cleanupTestCase()
    {
        // Teardown in reverse of the setup: first the module that uses the connection, then the
        // connection, last the database object.
        delete m_modulo;
        BancoTeste::fecha(QStringLiteral("host"));
        m_banco.reset();
    }

    // Each part is the total divided by the count and cut to whole grams, and the last part takes
    // what is left. For 1 kg over 7 that is 0.142 six times, 0.852 in all, and 0.148 at the end.
    void divisao_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<int>("pecas");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("10 kg over 3") << "10" << 3 << QStringList{"3.333", "3.333", "3.334"};
        QTest::newRow("16.08 kg whole") << "16.08" << 1 << QStringList{"16.080"};
        // Two grams over three pieces cut to zero each, so the last piece carries the whole
        // weight.
        QTest::newRow("below a gram each") << "0.002" << 3 << QStringList{"0.000", "0.000", "0.002"};
        QTest::newRow("exact") << "12.6" << 4 << QStringList{"3.150", "3.150", "3.150", "3.150"};
        QTest::newRow("1 kg over 7") << "1" << 7
                                     << QStringList{"0.142", "0.142", "0.142", "0.142", "0.142", "0.142", "0.148"};
        // A count of zero is treated as one piece, so there is no division by zero and the weight
        // comes back whole.
        QTest::newRow("count 0 is 1") << "5.5" << 0 << QStringList{"5.500"};
        // The cut goes towards zero for negative weights too: -0.333 twice, and the remaining
        // -0.334 last.
        QTest::newRow("negative net") << "-1" << 3 << QStringList{"-0.333", "-0.333", "-0.334"};
    }
    void divisao()
    {
        QFETCH(QString, total);
        QFETCH(int, pecas);
        QFETCH(QStringList, esperado);
        const Peso p = *Peso::deTexto(total);
        const QList<Peso> partes = DividePeso(p, pecas);
        QStringList textos;
        Peso soma;
        for (Peso parte : partes) {
            textos << parte.texto(3);
            soma += parte;
        }
        // The texts fix where the remainder goes, and the sum proves that no gram is lost or
        // gained by the cut.
        QCOMPARE(textos, esperado);
        QCOMPARE(soma, p);
        // The weight shown per piece is the cut share, which equals the first part and not the
        // last one that holds the remainder: 3.333 for 10 kg over 3.
        QCOMPARE(PesoPorPeca(p, pecas), partes.first());
    }

    // Both limits are inclusive: 16 and 24 pass, while one gram below or above is refused. Zero
    // has no special treatment here, it is simply below the minimum.
    void limites_data()
    {
        QTest::addColumn<QString>("peso");
        QTest::addColumn<bool>("recusa");
        // Average 20 kg, minimum 80 %, maximum + 20 %.
        QTest::newRow("16") << "16" << false;
        QTest::newRow("24") << "24" << false;
        QTest::newRow("15.999") << "15.999" << true;
        QTest::newRow("24.001") << "24.001" << true;
        QTest::newRow("0") << "0" << true;
    }
    void limites()
    {
        QFETCH(QString, peso);
        QFETCH(bool, recusa);
        // The two percentages work differently: the first is the share of the average that is
        // still accepted, 20 x 0.80 = 16, the second is added on top of the average, 20 x 1.20 =
        // 24.
        const LimitesPeso l = CalculaLimites(kg("20"), QStringLiteral("80"), QStringLiteral("20"));
        QCOMPARE(l.minimo, kg("16"));
        QCOMPARE(l.maximo, kg("24"));
        QCOMPARE(l.recusa(*Peso::deTexto(peso)), recusa);
        // Limits are shown with a comma for thousands, a point for decimals and always two
        // decimals here, unlike the log text, which drops trailing zeros.
        QCOMPARE(TextoLimite(kg("1234.5")), QStringLiteral("1,234.50"));
    }

    void textoLog()
    {
        // The weight loses its trailing zeros, so 3.330 is written as 3.33 and 16 has no decimals.
        // The text starts with a space of its own, which is why a prefix ending in a space gives
        // two in a row.
        QCOMPARE(TextoLog(1000001, 5, kg("3.330")), QStringLiteral(" ID_PESAGEM: 1000001 NÚMERO: 5 PESO: 3.33 "));
        QCOMPARE(TextoLog(0, 1, kg("16"), QStringLiteral("PESO INVÁLIDO - ")),
                 QStringLiteral("PESO INVÁLIDO -  ID_PESAGEM: 0 NÚMERO: 1 PESO: 16 "));
        // The finished text is cut to 250 characters, prefix included: 300 characters of prefix
        // leave nothing of the rest.
        QCOMPARE(TextoLog(1, 1, kg("1"), QString(300, u'x')).size(), 250);
    }

    void recepcoes()
    {
        // An order without receptions lists none (every product allowed).
        QVERIFY(RecepcoesDaOrdem(8101, 8101).isEmpty());
        // Reception 8101 gets one row by material (81) and one by product (8103), so each of the
        // two ways of being allowed can be checked separately.
        m_banco->executa(QStringLiteral(
            "update varno_pcp.ordem_producao set id_recepcao_produto = 8101 where id_ordem_producao = 8101;"
            "insert into varno_ven.item_recepcao_material (id_item_recepcao_material, id_recepcao_produto, codigo_material)"
            " values (8101, 8101, 81);"
            "insert into varno_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto)"
            " values (8101, 8101, 8103);"));
        const QList<qint64> r = RecepcoesDaOrdem(8101, 8101);
        QCOMPARE(r, QList<qint64>{8101});
        QVERIFY(ProdutoRecepcionado(QStringLiteral("81"), r));   // by its material
        // Spaces around the typed code are ignored, so the code still finds its product.
        QVERIFY(ProdutoRecepcionado(QStringLiteral(" 83 "), r)); // by the product itself
        QVERIFY(!ProdutoRecepcionado(QStringLiteral("84"), r));
        // The quotes must stay part of the searched code. If they reached the statement as SQL,
        // the condition would be true for every product and this would be accepted.
        QVERIFY(!ProdutoRecepcionado(QStringLiteral("81' or '1'='1"), r));
        QCOMPARE(TextoProdutoNaoRecepcionado(8101, 8101, {8101, 8102}),
                 QStringLiteral("Produto não permitido!\nO lote de matéria prima 8101 da Ordem de Produção 8101 está "
                                "relacionado à recepção [8101, 8102] e este produto não foi recepcionado!"));
        // The list is the session's own: another session sees none of it.
        QCOMPARE(valor(QStringLiteral("select count(*) from varno.clausula_in")).toInt(), 0);
        // Order 8101 must be without a reception again, because the rows of fatos expect an empty
        // list for it.
        m_banco->executa(QStringLiteral("update varno_pcp.ordem_producao set id_recepcao_produto = null"
                                        " where id_ordem_producao = 8101"));
    }

    // A product belongs only to the family its row names. Without a family there is no match, and
    // a code that is not a plain number matches nothing instead of widening the condition.
    void familia()
    {
        QVERIFY(ProdutoDaFamilia(QStringLiteral("81"), 81));
        QVERIFY(!ProdutoDaFamilia(QStringLiteral("84"), 81));
        QVERIFY(!ProdutoDaFamilia(QStringLiteral("81"), QVariant()));
        QVERIFY(!ProdutoDaFamilia(QStringLiteral("81) or (1=1"), 81));
    }

    // What a confirmation reads before its checks, in one statement: each fact is the one its own
    // statement reads, whatever the others find (no product, no family, an order of another
    // table, hostile text).
    void fatos_data()
    {
        QTest::addColumn<QString>("produto");
        QTest::addColumn<QVariantList>("chaves"); // station order, its table, board order, its table, family
        QTest::addColumn<QString>("esperado");    // receptions|leftovers|situation|family|product key/weight/auto
        // The usual keys: order 8101 for both station and board, table 8101 and family 81. A row
        // differs from them only in what it tests.
        const QVariantList padrao{8101, 8101, 8101, 8101, 81};
        // Read as: no receptions, leftovers not required, situation I, in the family, then product
        // 8101 with an average of 20.000 kg and no automatic quartering.
        QTest::newRow("product of the family") << "81" << padrao << "|0|I|1|8101/20.000/0";
        QTest::newRow("trimmed code") << " 82 " << padrao << "|0|I|1|8102/20.000/0";
        QTest::newRow("outside the family") << "84" << padrao << "|0|I|0|8104/20.000/0";
        // A missing product empties only the last field. The situation still comes back, so the
        // one statement must not lose its row when the product finds nothing.
        QTest::newRow("no such product") << "99" << padrao << "|0|I|0|";
        QTest::newRow("hostile code") << "81' or '1'='1" << padrao << "|0|I|0|";
        QTest::newRow("order without family") << "81" << QVariantList{8101, 8101, 8101, 8101, QVariant()} << "|0|I|0|8101/20.000/0";
        // Works only with the update at the start of the body, which gives order 8102 its
        // reception and its leftovers flag.
        QTest::newRow("receptions and leftovers")
            << "81" << QVariantList{8102, 8101, 8102, 8101, 81} << "8102|1|I|1|8101/20.000/0";
        // Order 8102 does have a reception at this point, but an order is found by its id and
        // table together, so table 9999 gives no receptions, and order 8101 under that table gives
        // an empty situation.
        QTest::newRow("receptions of another table") << "81" << QVariantList{8102, 9999, 8101, 9999, 81} << "|0||1|8101/20.000/0";
    }
    void fatos()
    {
        QFETCH(QString, produto);
        QFETCH(QVariantList, chaves);
        QFETCH(QString, esperado);
        m_banco->executa(QStringLiteral("update varno_pcp.ordem_producao set id_recepcao_produto = 8102, sobra = 1"
                                        " where id_ordem_producao = 8102"));
        // A failed QCOMPARE returns from the slot at once. The guard puts order 8102 back on that
        // path too, so one failing row does not disturb the next ones.
        const auto desfaz = qScopeGuard([this] {
            m_banco->executa(QStringLiteral("update varno_pcp.ordem_producao set id_recepcao_produto = null, sobra = 0"
                                            " where id_ordem_producao = 8102"));
        });
        const FatosConfirmacao f =
            LeFatosConfirmacao({produto, chaves[0], chaves[1], chaves[2], chaves[3], chaves[4]});
        QStringList recepcoes;
        for (qint64 r : f.recepcoes)
            recepcoes << QString::number(r);
        // Joins the facts into one line in the order of the esperado column. Flags print as 0 or
        // 1, and the product part stays empty when there is none, so one comparison shows every
        // difference at once.
        const QString lido = QStringList{recepcoes.join(u','), QString::number(f.exigeSobra), f.situacaoTabela,
                                         QString::number(f.produtoDaFamilia),
                                         f.produto ? QStringLiteral("%1/%2/%3")
                                                         .arg(f.produto->sequencialProduto.toString(),
                                                              f.produto->pesoMedio.texto(3))
                                                         .arg(f.produto->quarteioAutomatico)
                                                   : QString()}
                                 .join(u'|');
        QCOMPARE(lido, esperado);
        // The same facts as the statements of each check.
        QCOMPARE(f.recepcoes, RecepcoesDaOrdem(chaves[0], chaves[1]));
        QCOMPARE(f.produtoDaFamilia, ProdutoDaFamilia(produto, chaves[4]));
    }

    void registraConsome()
    {
        const int antes = valor("select count(*) from varno_pec.pesagem_desossa").toInt();
        // RegistraPeca works inside the caller's transaction. Nothing is visible to valor before
        // the commit.
        Transacao t(TDataModule_Library::banco());
        const PesagemRegistrada r = RegistraPeca(pecaSimples(8101, "12.345", 8101));
        t.commit();
        QCOMPARE(r.numero, 5); // the order's highest number was 4
        QCOMPARE(r.idLoteEntrada.toInt(), 8101);
        QCOMPARE(valor("select count(*) from varno_pec.pesagem_desossa").toInt(), antes + 1);
        // Concatenating with || gives null as soon as one operand is null, so a column left
        // unfilled empties the whole line and fails the comparison.
        const QString linha = valor(QStringLiteral(
            "select d.peso || '|' || d.forma_entrada || '|' || d.usuario || '|' || d.tara_gancheira || '|'"
            "       || d.tara_carretilha || '|' || l.cancelado || '|' || l.usuario_cancelamento || '|'"
            "       || (l.data_cancelamento = current_date) || '|' || (d.data_movimento::date = current_date)"
            "  from varno_pec.pesagem_desossa d join varno_pcp.lote_entrada l using (id_lote_entrada)"
            " where d.id_pesagem_desossa = %1").arg(r.idPesagemDesossa)).toString();
        // pecaSimples sets neither user nor tares, so the operator's name on both rows and the two
        // 0.000 tares come from the registration. The unit ends cancelled, by that operator and
        // with today's date.
        QCOMPARE(linha, QStringLiteral("12.345|L|%1|0.000|0.000|1|%1|true|true").arg(BancoTeste::operador()));
        // The guard and the replication mode are off after the registration.
        QCOMPARE(Consulta::valorUnico(TDataModule_Library::banco(),
                                      "select varno_pcp.pkg_lote_entrada__v_setando_expedido_cancelado()")
                     .toInt(),
                 0);
    }

    void preparaSemRastro()
    {
        // The registration a session runs through when it starts, to plan it, leaves nothing
        // behind: no order, unit, weighing or count of its own, no lock, the guard and the
        // replication mode off; inside a transaction of the caller too, which goes on.
        QSqlDatabase banco = TDataModule_Library::banco();
        // Adds up everything the preparation could leave behind, its own rows being recognised by
        // negative ids. It must run on the module's connection, because the advisory locks of this
        // backend, the guard and the setting belong to the session.
        const auto rastro = [&banco] {
            // A setting that was never made reads as null, and one that was reset can read as an
            // empty text, which does not cast to integer. The nullif and coalesce turn both into
            // 0.
            return Consulta::valorUnico(
                       banco, QStringLiteral(
                                  "select (select count(*) from varno_pcp.ordem_producao where id_ordem_producao < 0)"
                                  "     + (select count(*) from varno_pcp.lote_entrada where id_lote_entrada < 0)"
                                  "     + (select count(*) from varno_pec.pesagem_desossa where id_ordem_producao < 0)"
                                  "     + (select count(*) from varno_pec.pesagem_desossa_contagem where id_ordem_producao < 0)"
                                  "     + (select count(*) from pg_locks where locktype = 'advisory' and pid = pg_backend_pid())"
                                  "     + varno_pcp.pkg_lote_entrada__v_setando_expedido_cancelado()"
                                  "     + coalesce(nullif(current_setting('varno.replication_mode', true), ''), '0')::integer"))
                .toInt();
        };
        const QString prepara = QStringLiteral("select varno_pec.pkg_pesagem_desossa__prepara_registro()");
        // First run outside any transaction of the caller, the way a starting session does it.
        QCOMPARE(Consulta::valorUnico(banco, prepara).toBool(), true);
        QCOMPARE(rastro(), 0);
        Transacao t(banco);
        QCOMPARE(Consulta::valorUnico(banco, prepara).toBool(), true);
        // Checked while the transaction is still open: a lock or setting that lasts until the
        // commit would show here and be gone after it.
        QCOMPARE(rastro(), 0);
        // A real registration in the same transaction proves that the preparation neither ended
        // nor spoiled it.
        const PesagemRegistrada r = RegistraPeca(pecaSimples(8101, "2.5", 8199));
        t.commit();
        QCOMPARE(rastro(), 0);
        QCOMPARE(valor(QStringLiteral("select count(*) from varno_pec.pesagem_desossa where id_pesagem_desossa = %1")
                           .arg(r.idPesagemDesossa))
                     .toInt(),
                 1);
    }

    void unidadeConsumidaUmaVez()
    {
        const int antes = valor("select count(*) from varno_pec.pesagem_desossa").toInt();
        {
            // The block ends the first transaction object before another is opened on the same
            // connection.
            Transacao t(TDataModule_Library::banco());
            RegistraPeca(pecaSimples(8101, "1", 8102));
            t.commit();
        }
        Transacao t(TDataModule_Library::banco());
        QVERIFY_THROWS_EXCEPTION(UnidadeJaConsumida, RegistraPeca(pecaSimples(8101, "1", 8102)));
        t.rollback();
        // Only the first registration counts. The refused one leaves no weighing, neither in the
        // total nor for the unit.
        QCOMPARE(valor("select count(*) from varno_pec.pesagem_desossa").toInt(), antes + 1);
        QCOMPARE(valor("select count(*) from varno_pec.pesagem_desossa where id_lote_entrada = 8102").toInt(), 1);
        // A unit that does not exist is refused the same way.
        Transacao t2(TDataModule_Library::banco());
        QVERIFY_THROWS_EXCEPTION(UnidadeJaConsumida, RegistraPeca(pecaSimples(8101, "1", 999999)));
    }

    void semLoteEntrada()
    {
        // Form "Balança": no unit, the consumption touches nothing.
        Transacao t(TDataModule_Library::banco());
        PecaPesagem p = pecaSimples(8101, "2.5");
        // An empty form is stored as B, and the null unit comes back as null: no lot entry is
        // created for it.
        p.formaEntrada.clear();
        const PesagemRegistrada r = RegistraPeca(p);
        t.commit();
        QVERIFY(r.idLoteEntrada.isNull());
        QCOMPARE(valor(QStringLiteral("select forma_entrada from varno_pec.pesagem_desossa where id_pesagem_desossa = %1")
                           .arg(r.idPesagemDesossa))
                     .toString(),
                 QStringLiteral("B"));
    }

    void diaAnterior()
    {
        Transacao t(TDataModule_Library::banco());
        PecaPesagem p = pecaSimples(8101, "2.5");
        // Only the movement date moves. It is compared inside the database with the server's
        // current_date, so the date of the machine running the test plays no part.
        p.diaAnterior = true;
        const PesagemRegistrada r = RegistraPeca(p);
        t.commit();
        QCOMPARE(valor(QStringLiteral("select data_movimento::date = current_date - 1 from varno_pec.pesagem_desossa"
                                      " where id_pesagem_desossa = %1").arg(r.idPesagemDesossa))
                     .toBool(),
                 true);
    }

    void expedidaGuardada()
    {
        // A shipped unit is not cancelled outside the bracket.
        QSqlQuery q(TDataModule_Library::banco());
        // Run as a plain QSqlQuery, so the refusal by the database arrives as a false result and
        // not as the ErroBanco that Consulta throws.
        QVERIFY(!q.exec(QStringLiteral("update varno_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = 8190")));
        QCOMPARE(valor("select cancelado from varno_pcp.lote_entrada where id_lote_entrada = 8190").toInt(), 0);
        // Ties the shipped unit to a quarter of slaughter record 8190. The label lookups below go
        // through this row.
        m_banco->executa(QStringLiteral("insert into varno_pcp.quarteio (id_quarteio, id_registro_abate, banda, tipo_peca,"
                                        " id_lote_entrada) values (8190, 8190, 1, 1, 8190)"));
        // The label counts as shipped when all its keys match the quarter's row. A 0 in the fourth
        // argument leaves that key out, 8190 matches and 8191 does not. Another value in the
        // second or fifth argument also finds nothing.
        QVERIFY(EtiquetaJaExpedida(8190, 1, 1, 0, 1));
        QVERIFY(EtiquetaJaExpedida(8190, 1, 1, 8190, 1));
        QVERIFY(!EtiquetaJaExpedida(8190, 1, 1, 8191, 1));
        QVERIFY(!EtiquetaJaExpedida(8190, 2, 1, 0, 1));
        QVERIFY(!EtiquetaJaExpedida(8190, 1, 1, 0, 2));
        // Box 8190 has the quarter just inserted, so it is not without one. For 8191 no quarter is
        // found.
        QVERIFY(!CaixaSemQuarteio(QStringLiteral("00000008190")));
        QVERIFY(CaixaSemQuarteio(QStringLiteral("00000008191")));
        m_banco->executa(QStringLiteral("update varno_pcp.quarteio set data_estorno = localtimestamp(0) where id_quarteio = 8190"));
        // A reversed quarter no longer counts, so the same label that was refused as shipped is
        // free again.
        QVERIFY(!EtiquetaJaExpedida(8190, 1, 1, 0, 1));
    }

    // The registration opens the replication mode and the cancellation guard only around its own
    // consumption: a shipped unit is consumed by it, and after it, registered or refused, the same
    // transaction goes on with both off, so a bare cancellation of a shipped unit is still refused.
    void guardaSoNoConsumo_data()
    {
        QTest::addColumn<int>("unidade");
        QTest::addColumn<bool>("registra");
        QTest::newRow("a shipped unit, consumed") << 8195 << true;
        QTest::newRow("a unit consumed before") << 8196 << false;
        QTest::newRow("a unit that does not exist") << 999999 << false;
    }
    void guardaSoNoConsumo()
    {
        QFETCH(int, unidade);
        QFETCH(bool, registra);
        // Prepares three roles: 8195 is shipped and may be consumed by the registration, 8196 is
        // already consumed, and 8197 is a shipped unit that nothing in this test may cancel. It
        // runs again for each row with the same values.
        m_banco->executa(QStringLiteral("update varno_pcp.lote_entrada set expedido = 1 where id_lote_entrada in (8195, 8197);"
                                        "update varno_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = 8196"));
        const QSqlDatabase banco = TDataModule_Library::banco();
        const int antes = valor("select count(*) from varno_pec.pesagem_desossa").toInt();
        Transacao t(banco);
        if (registra)
            QCOMPARE(RegistraPeca(pecaSimples(8101, "1", unidade)).idLoteEntrada.toInt(), unidade);
        else
            QVERIFY_THROWS_EXCEPTION(UnidadeJaConsumida, RegistraPeca(pecaSimples(8101, "1", unidade)));
        // Reads both switches as two digits, and 00 means both are off. It has to happen before
        // the commit, since a setting local to the transaction would be gone afterwards whether or
        // not the registration had closed it.
        QCOMPARE(Consulta::valorUnico(banco, QStringLiteral(
                                                 "select concat((coalesce(current_setting('varno.replication_mode', true),"
                                                 "                        '') = '1')::integer,"
                                                 "              varno_pcp.pkg_lote_entrada__v_setando_expedido_cancelado())"))
                     .toString(),
                 QStringLiteral("00"));
        // The bare cancellation runs on the same connection and in the same transaction as the
        // registration, the only place where a guard left open would let it through.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, Consulta(banco, QStringLiteral("update varno_pcp.lote_entrada set cancelado = 1"
                                                                           " where id_lote_entrada = 8197"))
                                                .executa());
        // In PostgreSQL a failed statement aborts the open transaction unless a savepoint contains
        // it. The count after this commit therefore also checks that the refused update did not
        // take the registered piece with it.
        t.commit();
        QCOMPARE(valor("select count(*) from varno_pec.pesagem_desossa").toInt(), antes + (registra ? 1 : 0));
        QCOMPARE(valor("select cancelado from varno_pcp.lote_entrada where id_lote_entrada = 8197").toInt(), 0);
        if (registra)
            QCOMPARE(valor(QStringLiteral("select cancelado from varno_pcp.lote_entrada where id_lote_entrada = %1")
                               .arg(unidade))
                         .toInt(),
                     1);
    }

    void quarteioAutomatico()
    {
        QVERIFY(!QuarteioAutomatico(8102)); // the plant does not generate slaughter stock
        // Automatic quartering needs both the plant's setting and a match on the key: with the
        // setting on, 8102 is quartered and 8101 still is not.
        m_banco->executa(QStringLiteral("update varno.config_varno set gerar_estoque_abate = 'X'"));
        QVERIFY(QuarteioAutomatico(8102));
        QVERIFY(!QuarteioAutomatico(8101));
        // The second argument forms the end of the box number, padded to three digits: 81 gives
        // 081.
        const QString caixa = GeraNumeroCaixa(1, 81);
        QVERIFY(caixa.endsWith(QLatin1String("081")));
        // No unit is given, so the registration has to create the lot entry of the quarter itself
        // and then consume it.
        PecaPesagem p = pecaSimples(8102, "30.5");
        p.sequencialProduto = 8102;
        p.insereQuarteio = true;
        p.numeroCaixa = caixa;
        p.idRegistroAbate = 8801;
        p.banda = 2;
        p.tipoPeca = 1;
        p.codigoAlmoxarifado = 81;
        p.idLinhaProducao = 81;
        p.taraQuarteio = QStringLiteral("-3.300");
        p.dataValidade = QDate(2031, 1, 10);
        Transacao t(TDataModule_Library::banco());
        const PesagemRegistrada r = RegistraPeca(p);
        t.commit();
        // The id returned is that of the entry just created, as the piece brought none.
        QVERIFY(!r.idLoteEntrada.isNull());
        // Inner joins over entry, quarter and weighing: if one of the three rows is missing or
        // points to another entry, the result is empty. The entry must be cancelled at once,
        // because the weighing that created it also consumed it.
        const QString linha = valor(QStringLiteral(
            "select l.numero_caixa || '|' || l.cancelado || '|' || l.origem || '|' || l.quarteio || '|' || l.peso"
            "       || '|' || q.forma_pesagem || '|' || q.origem || '|' || q.quarteio_gerado || '|' || q.tara"
            "       || '|' || q.id_registro_abate || '|' || d.id_lote_entrada"
            "  from varno_pcp.lote_entrada l join varno_pcp.quarteio q on q.id_lote_entrada = l.id_lote_entrada"
            "  join varno_pec.pesagem_desossa d on d.id_lote_entrada = l.id_lote_entrada"
            " where l.id_lote_entrada = %1").arg(r.idLoteEntrada.toLongLong())).toString();
        QCOMPARE(linha, QStringLiteral("%1|1|QA|1|30.500|Q|D|1|-3.300|8801|%2").arg(caixa).arg(r.idLoteEntrada.toLongLong()));
        // The side is quartered once per product.
        Transacao t2(TDataModule_Library::banco());
        // A fresh box number, so that the refusal can only come from quartering the same side for
        // the same product again and not from a repeated box.
        p.numeroCaixa = GeraNumeroCaixa(1, 81);
        QVERIFY_THROWS_EXCEPTION(ErroBanco, RegistraPeca(p));
        t2.rollback();
        // The setting goes back to null for the following slots.
        m_banco->executa(QStringLiteral("update varno.config_varno set gerar_estoque_abate = null"));
    }

    // Automatic quartering with the unit read: the weighing consumes that unit and the quarter's
    // lot entry stays in stock; a composite supplier's box is cancelled and booked once, also
    // when it is the piece's unit; movement types of four digits.
    void quarteioComUnidadeLida_data()
    {
        QTest::addColumn<int>("unidade");
        QTest::addColumn<bool>("composta");
        QTest::addColumn<bool>("jaConsumida");
        // The composite and consumed flags only steer the body: composta adds the supplier's box
        // to the piece, jaConsumida cancels the unit beforehand.
        QTest::newRow("the unit read") << 8192 << false << false;
        QTest::newRow("a composite box that is the unit read") << 8193 << true << false;
        QTest::newRow("a composite box already consumed") << 8194 << true << true;
    }
    void quarteioComUnidadeLida()
    {
        QFETCH(int, unidade);
        QFETCH(bool, composta);
        QFETCH(bool, jaConsumida);
        if (jaConsumida)
            m_banco->executa(QStringLiteral("update varno_pcp.lote_entrada set cancelado = 1 where id_lote_entrada = %1")
                                 .arg(unidade));
        PecaPesagem p = pecaSimples(8102, "30.5", unidade);
        p.sequencialProduto = 8102;
        // The plant's setting is off again by now, so the quarter results from this flag in the
        // piece alone.
        p.insereQuarteio = true;
        p.numeroCaixa = GeraNumeroCaixa(1, 81);
        p.tipoMovimento = 7001;
        p.especieMovimento = QStringLiteral("BOV");
        p.codigoAlmoxarifado = 81;
        p.idLinhaProducao = 81;
        // The box is the unit itself, its number being the id padded to 11 digits, such as
        // 00000008193. Its weight of 10.000 differs from the piece's 30.5 on purpose for the
        // check: the booking must carry the weight of the box.
        if (composta)
            p.caixaComposta = PecaPesagem::CaixaComposta{unidade, QStringLiteral("REC"), QStringLiteral("10.000"), 7001,
                                                         QStringLiteral("%1").arg(unidade, 11, 10, QLatin1Char('0')),
                                                         QVariant(), 1, 81, 81};
        Transacao t(TDataModule_Library::banco());
        if (jaConsumida) {
            // A consumed box refuses the whole piece, and after the rollback no booking exists for
            // it.
            QVERIFY_THROWS_EXCEPTION(UnidadeJaConsumida, RegistraPeca(p));
            t.rollback();
            QCOMPARE(valor(QStringLiteral("select count(*) from varno_pcp.conta_corrente_lote_entrada"
                                          " where id_lote_entrada = %1").arg(unidade)).toInt(), 0);
            return;
        }
        const PesagemRegistrada r = RegistraPeca(p);
        t.commit();
        // The unit read stays the one of the weighing, although the registration also creates an
        // entry for the quarter.
        QCOMPARE(r.idLoteEntrada.toInt(), unidade);
        QCOMPARE(valor(QStringLiteral("select d.id_lote_entrada || ' ' || l.cancelado || ' ' || (l.data_cancelamento is not null)"
                                      "  from varno_pec.pesagem_desossa d"
                                      "  join varno_pcp.lote_entrada l on l.id_lote_entrada = d.id_lote_entrada"
                                      " where d.id_pesagem_desossa = %1").arg(r.idPesagemDesossa)).toString(),
                 QStringLiteral("%1 1 true").arg(unidade));
        // Unlike in quarteioAutomatico, the quarter's entry is not cancelled (0), since the
        // weighing consumed the unit read instead.
        QCOMPARE(valor(QStringLiteral("select l.tipo_movimento || ' ' || l.cancelado || ' ' || l.origem"
                                      "  from varno_pcp.lote_entrada l where l.numero_caixa = '%1'").arg(p.numeroCaixa))
                     .toString(),
                 QStringLiteral("7001 0 QA"));
        // Aggregated with commas, so a second booking would lengthen the text and fail. Without
        // bookings string_agg gives null, which reads as an empty text for the row that is not
        // composite.
        QCOMPARE(valor(QStringLiteral("select string_agg(entrada_saida || ' ' || tipo_movimento || ' ' || peso, ',')"
                                      "  from varno_pcp.conta_corrente_lote_entrada where id_lote_entrada = %1")
                           .arg(unidade))
                     .toString(),
                 composta ? QStringLiteral("S 7001 10.000") : QString());
    }

    void numeroCaixa()
    {
        // setval marks 1233 as used, so the next number is 1234: eight digits, then 007 for the
        // second argument.
        m_banco->executa(QStringLiteral("select setval('varno_pcp.sq_numero_caixa', 1233)"));
        QCOMPARE(GeraNumeroCaixa(1, 7), QStringLiteral("00001234007"));
        m_banco->executa(QStringLiteral("update varno_pcp.parametro_numero_etiqueta set formato_numero_caixa = '000000',"
                                        " imprime_empresa = 0 where codigo_empresa = 1"));
        // With a format of six zeros and the company switched off, only the sequence remains: 1235
        // becomes 001235.
        QCOMPARE(GeraNumeroCaixa(1, 7), QStringLiteral("001235"));
        m_banco->executa(QStringLiteral("update varno_pcp.parametro_numero_etiqueta set formato_numero_caixa = null,"
                                        " imprime_empresa = 1 where codigo_empresa = 1"));
    }

    void capote()
    {
        Transacao t(TDataModule_Library::banco());
        PecaPesagem p = pecaSimples(8101, "4.2");
        // Product 8103 gets a row in registro_capote with its weighing, and product 8101,
        // registered in the same transaction, gets none.
        p.sequencialProduto = 8103;
        const PesagemRegistrada r = RegistraPeca(p);
        const PesagemRegistrada outra = RegistraPeca(pecaSimples(8101, "4.2"));
        t.commit();
        QCOMPARE(valor(QStringLiteral("select count(*) from varno_pec.registro_capote where id_pesagem_desossa = %1")
                           .arg(r.idPesagemDesossa)).toInt(), 1);
        QCOMPARE(valor(QStringLiteral("select count(*) from varno_pec.registro_capote where id_pesagem_desossa = %1")
                           .arg(outra.idPesagemDesossa)).toInt(), 0);
    }

    // A weighing of a traceability label "R" + 13 characters + side (1 or A, 2 or B) + piece type
    // (1 to 3), of a slaughter record, marks that piece of the record once; any other label marks
    // nothing. A second weighing of a marked piece is refused; the same piece twice in one
    // confirmation marks it once.
    void marcaPeca_data()
    {
        QTest::addColumn<QString>("etiqueta");
        QTest::addColumn<bool>("comRegistro");
        QTest::addColumn<QString>("marcas"); // a1 a2 a3 b1 b2 b3
        // R and 13 digits. The side and the piece type are appended as characters 15 and 16.
        const QString r = QStringLiteral("R0000000008801");
        // The mark's position is three per side plus the type: side B with type 2 is the fifth
        // column, b2, hence 000010. Letters and digits for the side are mixed so that both
        // spellings are covered.
        const struct {
            const char *lado, *tipo, *marcas;
        } pecas[] = {{"1", "1", "100000"}, {"A", "2", "010000"}, {"1", "3", "001000"},
                     {"2", "1", "000100"}, {"B", "2", "000010"}, {"2", "3", "000001"}};
        for (const auto &p : pecas)
            QTest::addRow("side %s type %s", p.lado, p.tipo)
                << r + QLatin1String(p.lado) + QLatin1String(p.tipo) << true << QString::fromLatin1(p.marcas);
        QTest::newRow("spaces around") << QStringLiteral("  ") + r + QStringLiteral("B3 ") << true << QStringLiteral("000001");
        QTest::newRow("side 3") << r + QStringLiteral("31") << true << QStringLiteral("000000");
        QTest::newRow("type 4") << r + QStringLiteral("14") << true << QStringLiteral("000000");
        // One character short: the last two are a valid side and type, but the length is wrong, so
        // nothing may be marked.
        QTest::newRow("15 characters") << r.left(13) + QStringLiteral("11") << true << QStringLiteral("000000");
        QTest::newRow("not an R label") << QStringLiteral("X0000000008801") + QStringLiteral("11") << true
                                        << QStringLiteral("000000");
        QTest::newRow("no slaughter record") << r + QStringLiteral("11") << false << QStringLiteral("000000");
    }
    void marcaPeca()
    {
        QFETCH(QString, etiqueta);
        QFETCH(bool, comRegistro);
        QFETCH(QString, marcas);
        // All rows share record 8801, so it is created once and its marks are cleared before each
        // row.
        m_banco->executa(QStringLiteral("insert into varno_pec.registro_abate (id_registro_abate) values (8801)"
                                        " on conflict do nothing;"
                                        "update varno_pec.registro_abate set a1 = 0, a2 = 0, a3 = 0, b1 = 0, b2 = 0, b3 = 0"
                                        " where id_registro_abate = 8801"));
        PecaPesagem p = pecaSimples(8101, "2");
        p.etiquetaRastreabilidade = etiqueta;
        if (comRegistro)
            p.idRegistroAbate = 8801;
        {
            // Two pieces of one confirmation with the same label.
            Transacao t(TDataModule_Library::banco());
            // The second call finds the mark set by its own confirmation and must accept it. The
            // refusal further down is for a mark that was already committed.
            RegistraPeca(p);
            RegistraPeca(p);
            t.commit();
        }
        QCOMPARE(valor("select concat(a1, a2, a3, b1, b2, b3) from varno_pec.registro_abate"
                       " where id_registro_abate = 8801").toString(),
                 marcas);
        if (marcas.contains(u'1')) {
            const int antes = valor("select count(*) from varno_pec.pesagem_desossa").toInt();
            // Caught by hand and not with the macro, because the message shown to the operator is
            // checked as well.
            try {
                RegistraPeca(p);
                QFAIL("a piece weighed twice was registered");
            } catch (const UnidadeJaConsumida &e) {
                QCOMPARE(e.texto(), QStringLiteral("A Etiqueta já foi lida!"));
            }
            QCOMPARE(valor("select count(*) from varno_pec.pesagem_desossa").toInt(), antes);
        } else {
            // Where nothing was marked there is nothing to refuse, so the same label can be
            // weighed again in a later confirmation.
            RegistraPeca(p);
        }
    }

    void tarasDaEmbalagem()
    {
        // Compared as text, so the three decimals belong to the expected result.
        QCOMPARE(Consulta::valorUnico(TDataModule_Library::banco(),
                                      "select varno_ven.peso_bruto_produto(8101, 0, 3, 1)").toString(),
                 QStringLiteral("1.350"));
    }

    void logPesagem()
    {
        // A null weighing is stored as 0 and the release flag as 1. The query selects by order
        // alone, so a log row written for order 8101 by an earlier slot would make its result
        // ambiguous.
        GravaLogPesagem(QVariant(), QStringLiteral("op"), QStringLiteral("PESO INVÁLIDO - texto"), 8101);
        QCOMPARE(valor("select descricao || '|' || liberacao || '|' || id_pesagem_desossa"
                       "  from varno_pec.pesagem_desossa_log where id_ordem_producao = 8101").toString(),
                 QStringLiteral("PESO INVÁLIDO - texto|1|0"));
    }

    // Several stations confirm two pieces at a time from the same units on the same order:
    // each unit is consumed once, numbers stay unique and the weights add up.
    void variasEstacoes()
    {
        // Earlier slots have registered on order 8102. Numbers continue from the order's highest,
        // so it must start empty for the highest number to equal the count at the end.
        m_banco->executa(QStringLiteral("delete from varno_pec.pesagem_desossa where id_ordem_producao = 8102"));
        constexpr int estacoes = 4;
        constexpr int confirmacoes = 30;
        // 70 units for up to 4 x 30 = 120 confirmations of two units each: no more than 35 pairs
        // can succeed, so the stations are bound to collide.
        const QList<int> unidades = [] {
            QList<int> u;
            for (int i = 8120; i < 8190; ++i)
                u << i;
            return u;
        }();
        std::atomic<int> registradas{0};
        std::atomic<qint64> gramas{0};
        std::atomic<int> recusadas{0};
        QStringList falhas;
        // Guards falhas, which several threads may append to. The counters are atomic and need no
        // lock.
        std::mutex mutexFalhas;
        std::vector<std::thread> fios;
        for (int e = 0; e < estacoes; ++e) {
            // The station number is captured by value because the loop changes it. The rest is
            // captured by reference, which holds because the threads are joined before these
            // locals end.
            fios.emplace_back([&, e] {
                const QString nome = QStringLiteral("estacao%1").arg(e);
                try {
                    // Qt allows a connection to be used only in the thread that opened it, so each
                    // station has its own and passes it to RegistraPeca explicitly.
                    QSqlDatabase db = m_banco->conectaOperador(nome);
                    // Fixed seeds per station: the units drawn are the same in each run, only the
                    // interleaving of the threads varies.
                    std::mt19937 gerador(e + 1);
                    for (int c = 0; c < confirmacoes; ++c) {
                        const int a = unidades.at(int(gerador() % unidades.size()));
                        const int b = unidades.at(int(gerador() % unidades.size()));
                        // A pair made of the same unit twice would refuse itself without any other
                        // station being involved.
                        if (a == b)
                            continue;
                        Transacao t(db);
                        try {
                            // 10 kg over three gives 3.333, 3.333 and 3.334. The first piece takes
                            // 3.333 and the second the other two, 6.667, so a confirmation always
                            // adds 10000 grams.
                            const QList<Peso> pecas = DividePeso(kg("10"), 3);
                            RegistraPeca(db, pecaSimples(8102, qPrintable(pecas[0].texto()), a));
                            RegistraPeca(db, pecaSimples(8102, qPrintable((pecas[1] + pecas[2]).texto()), b));
                            t.commit();
                            // Counted only after the commit, so the totals hold confirmed pieces
                            // alone.
                            registradas += 2;
                            gramas += 10000;
                        } catch (const UnidadeJaConsumida &) {
                            // If the second unit is refused, the first piece of the pair must
                            // disappear with it. The transaction is left uncommitted, and the row
                            // count below would exceed registradas if that piece stayed.
                            ++recusadas;
                        }
                    }
                } catch (const std::exception &ex) {
                    // Anything other than a consumed unit ends the station and is reported here.
                    // Units are drawn in random order, so two stations may want each other's unit,
                    // and a deadlock between them would show up as such a failure.
                    const std::lock_guard trava(mutexFalhas);
                    falhas << QString::fromUtf8(ex.what());
                }
                // Called after the try block, where db has gone out of scope. Qt complains about
                // removing a connection while a handle to it still exists.
                QSqlDatabase::removeDatabase(nome);
            });
        }
        // Join before the first check: a failing macro returns from the slot, and destroying a
        // thread that is still joinable terminates the program.
        for (auto &f : fios)
            f.join();
        QVERIFY2(falhas.isEmpty(), qPrintable(falhas.join(u'\n')));
        QVERIFY(recusadas > 0);
        QCOMPARE(valor("select count(*) from varno_pec.pesagem_desossa where id_ordem_producao = 8102").toInt(),
                 registradas.load());
        // Together with the highest number below, this shows the numbers are exactly 1 to n: no
        // duplicates between stations, and no gaps left by refused confirmations.
        QCOMPARE(valor("select count(distinct numero) from varno_pec.pesagem_desossa where id_ordem_producao = 8102").toInt(),
                 registradas.load());
        QCOMPARE(valor("select max(numero) from varno_pec.pesagem_desossa where id_ordem_producao = 8102").toInt(),
                 registradas.load());
        // Converted to whole grams so that the sum is compared exactly, as integers.
        QCOMPARE(valor("select (coalesce(sum(peso), 0) * 1000)::bigint from varno_pec.pesagem_desossa where id_ordem_producao = 8102")
                     .toLongLong(),
                 gramas.load());
        QCOMPARE(valor("select count(*) from (select id_lote_entrada from varno_pec.pesagem_desossa"
                       " where id_ordem_producao = 8102 group by 1 having count(*) > 1) x").toInt(), 0);
        // Each registered piece cancels exactly one unit, so the cancelled units in the range
        // equal the pieces. Other slots must therefore leave 8120 to 8189 alone.
        QCOMPARE(valor("select count(*) from varno_pcp.lote_entrada l where l.id_lote_entrada between 8120 and 8189"
                       " and l.cancelado = 1").toInt(),
                 registradas.load());
    }
};

// Provides main and runs the slots. The moc file has to be included after it because a class with
// Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(TstRegistroPesagem)
#include "tst_registropesagem.moc"
