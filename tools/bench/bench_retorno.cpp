// A raw-material return as the screen registers it after F5: one server statement that commits
// by itself (the box locked, its returns checked, a box number drawn, the lot entry and the
// return row written), timed from outside and interleaved with one bare INSERT + durable COMMIT
// on a connection of the same kind on the same server: p50 and p99 of both and the ratio p99 /
// p99, with the round trips of one return; run with few returns in the order and again after
// thousands more. The label is handed to the worker after the commit and is not timed here.
//
//   bench-retorno --host SOCKET_DIR --port PORT --dbname DB [--user postgres] [--returns N] [--rows N]
#include "plantabench.h"

#include "production/station/return/retornomateriaprima.h"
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
constexpr int Produto = 9902;

// n boxes of 100 kg consumed by weighings of the order, ids from primeiro.
void caixas(QSqlDatabase &banco, int primeiro, int n)
{
    planta::executa(banco, QStringLiteral(
        "insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso,"
        "  quantidade, cancelado, expedido, especie_movimento, liberado)"
        " select 5000000 + i, 'R' || (5000000 + i), current_date, %3, 100, 1, 1, 0, 'PRO', 1"
        "   from generate_series(%1, %1 + %2 - 1) i;"
        "insert into varno_pec.pesagem_desossa (id_pesagem_desossa, numero, id_ordem_producao, sequencial_produto, peso,"
        "  forma_entrada, id_lote_entrada, usuario, nome_terminal, data_movimento)"
        " select 5000000 + i, 20000 + i, %4, %3, 100, 'L', 5000000 + i, 'BENCH', 'BENCH', localtimestamp(0)"
        "   from generate_series(%1, %1 + %2 - 1) i;"
        "analyze varno_pec.pesagem_desossa; analyze varno_pcp.lote_entrada")
                                  .arg(primeiro)
                                  .arg(n)
                                  .arg(Produto)
                                  .arg(Ordem));
}

struct Rodada {
    planta::Quantis retorno, referencia;
    double idas = 0;
};

Rodada rodada(QSqlDatabase &banco, QSqlDatabase &referencia, int primeiro, int vezes, int linha)
{
    std::vector<double> retorno, base;
    quint64 idas = 0;
    for (int i = 0; i < vezes; ++i) {
        const quint64 antes = Consulta::idasAoServidor();
        QElapsedTimer t;
        t.start();
        RegistraRetorno(banco, Ordem, 5000000 + primeiro + i, Peso::deGramas(2500), 1, Peso(), linha,
                        QStringLiteral("BENCH"));
        retorno.push_back(double(t.nsecsElapsed()) / 1e6);
        idas += Consulta::idasAoServidor() - antes;
        t.restart();
        planta::executa(referencia, QStringLiteral("insert into public.bench_referencia (valor) values (1)"));
        base.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    return {planta::quantis(retorno), planta::quantis(base), double(idas) / vezes};
}

void imprime(const QString &titulo, const Rodada &r)
{
    planta::imprimeTabela(titulo, r.referencia, {{QStringLiteral("return registered and committed"), r.retorno}},
                          {{QStringLiteral("round trips from F5 to committed"), r.idas}});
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
                       {"returns", "returns per run (default 300)", "n", "300"},
                       {"rows", "returns already in the order in the second run (default 5000)", "n", "5000"}});
    opcoes.process(app);
    const int vezes = std::max(10, opcoes.value("returns").toInt());
    const int muitas = std::max(vezes, opcoes.value("rows").toInt());
    QSqlDatabase banco = planta::conectaBanco(opcoes, QStringLiteral("bench"));
    QSqlDatabase referencia = planta::conectaBanco(opcoes, QStringLiteral("referencia"));
    TDataModule_Library modulo;
    modulo.adotaConexao(banco);
    planta::imprimeReferencia(planta::insercaoDuravel(referencia, 50));
    planta::executa(banco, QStringLiteral("insert into varno_ven.produto (sequencial_produto, codigo_produto, descricao)"
                                          " values (%1, '%1', 'RETORNO BENCH') on conflict do nothing")
                               .arg(Produto));
    const int linha = Consulta::valorUnico(banco, QStringLiteral("select min(id_linha_producao) from varno_pcp.linha_producao"))
                          .toInt();
    caixas(banco, 1, vezes + 20);
    rodada(banco, referencia, 1, 20, linha);
    const Rodada poucas = rodada(banco, referencia, 21, vezes, linha);
    // A long shift: thousands of returns more in the order, then the same returns.
    caixas(banco, 100000, muitas);
    rodada(banco, referencia, 100000, muitas, linha);
    caixas(banco, 200000, vezes);
    const Rodada cheia = rodada(banco, referencia, 200000, vezes, linha);
    imprime(QStringLiteral("Order with %1 returns:").arg(vezes + 20), poucas);
    imprime(QStringLiteral("Order with %1 returns:").arg(vezes + 20 + muitas), cheia);
    std::printf("\nflat with the order: return p50 %.3f ms after %d more returns against %.3f ms (%+.1f %%)\n",
                cheia.retorno.p50, muitas, poucas.retorno.p50,
                100.0 * (cheia.retorno.p50 - poucas.retorno.p50) / poucas.retorno.p50);
    return 0;
}
