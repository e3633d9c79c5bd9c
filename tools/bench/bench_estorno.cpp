// The reversal of a weighing by its label: the look-up that the dialog shows (Q_Etiqueta of a
// box) and the reversal itself (one server statement), each timed from outside, interleaved with
// one bare INSERT + durable COMMIT on a connection of the same kind (autocommit, one round trip)
// on the same server: p50 and p99 of each and the ratio p99 / p99. Run with the order holding
// few weighings and again after thousands more, and with the round trips of one reversal.
//
//   bench-estorno --host SOCKET_DIR --port PORT --dbname DB [--user postgres] [--reversals N]
//                 [--weighings N]
//
// The database holds the migrations and tests/fixture (tools/bench/bench-estorno.sh builds it on
// a cluster that commits durably).
#include "plantabench.h"

#include "production/station/reversal/estornopesagem.h"
#include "session/consulta.h"
#include "session/datamodule.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int Ordem = 6003;
constexpr int Produto = 9901;

// n consumed boxes weighed by the order, numbered from primeiro, each with a product movement.
void pesa(QSqlDatabase &banco, int primeiro, int n)
{
    planta::executa(banco, QStringLiteral(
        "insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso,"
        "  quantidade, cancelado, expedido, especie_movimento, liberado)"
        " select 900000 + i, 'B' || (900000 + i), current_date, %3, 10.5, 1, 1, 0, 'PRO', 1"
        "   from generate_series(%1, %1 + %2 - 1) i;"
        "insert into varno_pec.pesagem_desossa (id_pesagem_desossa, numero, id_ordem_producao, sequencial_produto, peso,"
        "  forma_entrada, id_lote_entrada, etiqueta_rastreabilidade, usuario, nome_terminal, data_movimento)"
        " select 900000 + i, 10000 + i, %4, %3, 10.5, 'L', 900000 + i, 'B' || (900000 + i), 'BENCH', 'BENCH', localtimestamp(0)"
        "   from generate_series(%1, %1 + %2 - 1) i;"
        "insert into varno_ven.conta_corrente_produto (id_pesagem_desossa, operacao, sequencial_produto, peso)"
        " select 900000 + i, 'S', %3, 10.5 from generate_series(%1, %1 + %2 - 1) i;"
        "analyze varno_pec.pesagem_desossa; analyze varno_pcp.lote_entrada; analyze varno_ven.conta_corrente_produto")
                                  .arg(primeiro)
                                  .arg(n)
                                  .arg(Produto)
                                  .arg(Ordem));
}

struct Rodada {
    planta::Quantis busca, estorno, referencia;
    double idas = 0;
};

Rodada rodada(QSqlDatabase &banco, QSqlDatabase &referencia, int primeiro, int vezes)
{
    std::vector<double> busca, estorno, base;
    quint64 idas = 0;
    for (int i = 0; i < vezes; ++i) {
        const QString caixa = QStringLiteral("B%1").arg(900000 + primeiro + i);
        QElapsedTimer t;
        t.start();
        Consulta q(banco, Estorno::SqlEtiquetaEstorno().join(u'\n'));
        q.bind(QStringLiteral("ID_ORDEM_PRODUCAO"), Ordem)
            .bind(QStringLiteral("ETIQUETA"), QString())
            .bind(QStringLiteral("NUMERO_CAIXA"), caixa);
        q.executa();
        if (!q.proximo())
            qFatal("box %s not found", qPrintable(caixa));
        Estorno::TEtiqueta registro;
        registro.idPesagemDesossa = q.valor(QStringLiteral("ID_PESAGEM_DESOSSA")).toLongLong();
        busca.push_back(planta::ms(t));

        const quint64 antes = Consulta::idasAoServidor();
        t.restart();
        Estorno::EstornaPesagens(banco, Ordem, {registro}, Estorno::TipoRegistroEstorno::Etiqueta, caixa, 1,
                                 QStringLiteral("BENCH"));
        estorno.push_back(planta::ms(t));
        idas += Consulta::idasAoServidor() - antes;

        t.restart();
        planta::executa(referencia, QStringLiteral("insert into public.bench_referencia (valor) values (1)"));
        base.push_back(planta::ms(t));
    }
    return {planta::quantis(busca), planta::quantis(estorno), planta::quantis(base), double(idas) / vezes};
}

void imprime(const QString &titulo, const Rodada &r)
{
    planta::imprimeTabela(titulo, r.referencia,
                          {{QStringLiteral("look-up of the label (Q_Etiqueta, the dialog's)"), r.busca},
                           {QStringLiteral("reversal, committed (one statement)"), r.estorno}},
                          {{QStringLiteral("round trips per reversal"), r.idas}});
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser opcoes;
    opcoes.addOptions({{"host", "socket folder or host", "host"},
                       {"port", "port", "port"},
                       {"dbname", "database", "dbname"},
                       {"user", "login (default postgres)", "user", "postgres"},
                       {"reversals", "reversals per run (default 300)", "n", "300"},
                       {"weighings", "weighings of the order in the second run (default 5000)", "n", "5000"}});
    opcoes.process(app);
    const int vezes = std::max(10, opcoes.value("reversals").toInt());
    const int muitas = std::max(vezes, opcoes.value("weighings").toInt());

    QSqlDatabase banco = planta::conectaBanco(opcoes, QStringLiteral("bench"));
    QSqlDatabase referencia = planta::conectaBanco(opcoes, QStringLiteral("referencia"));
    TDataModule_Library modulo;
    modulo.adotaConexao(banco);
    planta::imprimeReferencia(planta::insercaoDuravel(referencia, 50));
    planta::executa(banco, QStringLiteral("insert into varno_ven.produto (sequencial_produto, codigo_produto, descricao)"
                                          " values (%1, '%1', 'CAIXA BENCH') on conflict do nothing")
                               .arg(Produto));

    // Warm-up, then the order with only the boxes to reverse.
    pesa(banco, 1, vezes + 20);
    rodada(banco, referencia, 1, 20);
    const Rodada poucas = rodada(banco, referencia, 21, vezes);
    // The order after a long shift: thousands of weighings more, then the same reversals.
    pesa(banco, 100000, muitas);
    pesa(banco, 200000, vezes);
    const Rodada cheia = rodada(banco, referencia, 200000, vezes);

    imprime(QStringLiteral("Order with %1 weighings to reverse, %1 reversals:").arg(vezes), poucas);
    imprime(QStringLiteral("Order with %1 more weighings, %2 reversals:").arg(muitas).arg(vezes), cheia);
    std::printf("\nflat with the order: reversal p50 %.3f ms at %d weighings against %.3f ms (%+.1f %%)\n",
                cheia.estorno.p50, muitas, poucas.estorno.p50,
                100.0 * (cheia.estorno.p50 - poucas.estorno.p50) / poucas.estorno.p50);
    return 0;
}
