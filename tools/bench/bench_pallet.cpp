// Pallets fed and weighed at once: pallets of 10, 50 and 200 boxes fed box by box (each box by
// its own weight) and weighed whole (the weighed total shared among the boxes), timed from the
// read of the pallet (its boxes), through what the checks of its boxes read, to the commit,
// interleaved with one bare INSERT + durable COMMIT on a connection of the same kind on the same
// server: p50 and p99 of each, the ratio p99 / p99 and the round trips per box. The feeding runs within one event of the station, so the longest
// time its screen does not process events is the feeding's own time (read to committed).
//
//   bench-pallet --host SOCKET_DIR --port PORT --dbname DB [--user postgres] [--pallets N]
//
// The database holds the migrations and tests/fixture (tools/bench/bench-pallet.sh builds it on a
// cluster that commits durably).
#include "plantabench.h"

#include "production/station/carcass/etiquetacarcaca.h"
#include "production/station/pallets/registropallet.h"
#include "production/station/reading/leituraetiqueta.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/leiturasmemorizadas.h"
#include "session/tquery.h"
#include "session/transacao.h"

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
constexpr int Produto = 9903;
quint64 controles = 0; // begin, savepoint, commit, release, rollback

// Pallets primeiro .. primeiro + n - 1, each of caixas boxes of 10 to 30 kg.
void montaPallets(QSqlDatabase &banco, int primeiro, int n, int caixas)
{
    planta::executa(banco, QStringLiteral(
        "insert into varno_pcp.pallet (id_pallet) select p from generate_series(%1, %1 + %2 - 1) p;"
        "insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso,"
        "  quantidade, cancelado, expedido, especie_movimento, liberado, id_pallet, codigo_almoxarifado)"
        " select p * 1000 + i, 'PB' || (p * 1000 + i), current_date, %4, 10 + (i % 21), 1, 0, 0, 'PRO', 1, p, 7001"
        "   from generate_series(%1, %1 + %2 - 1) p, generate_series(1, %3) i;"
        "analyze varno_pcp.lote_entrada; analyze varno_pcp.pallet")
                               .arg(primeiro)
                               .arg(n)
                               .arg(caixas)
                               .arg(Produto));
}

// What the station's checks of the boxes read before the registration: the pallet's reads made
// ahead for all its boxes (their lots among them), then each box's lot opened as its label is
// checked; the box-by-box feeding's validation pass and the checks' rules themselves run on the
// screen and send nothing more.
void confereCaixas(const QList<CaixaPallet> &caixas)
{
    const LeiturasMemorizadas leituras;
    QStringList numeros;
    QList<qint64> lotes;
    for (const CaixaPallet &c : caixas) {
        numeros << c.numeroCaixa;
        lotes << c.idLoteEntrada;
    }
    AntecipaLeiturasDasCaixas(1, numeros, lotes);
    TQuery lote;
    lote.SQL = SqlLoteEntrada();
    lote.Preparada = true; // as the station reads it
    for (const CaixaPallet &c : caixas) {
        lote.close();
        lote.setParam(QStringLiteral("CODIGO_EMPRESA"), 1);
        lote.setParam(QStringLiteral("NUMERO_CAIXA"), c.numeroCaixa);
        if (const std::optional<LotesLidos> lidos = LotesLidosAntes(1, c.numeroCaixa))
            lote.abreComLinhas(lidos->campos, lidos->linhas);
        else
            lote.open();
        if (lote.isEmpty() || GancheiraDaCaixa(c.numeroCaixa) != QString() || LotePesado(c.idLoteEntrada)
            || !LeQuarteioCaixa(1, c.numeroCaixa) || TipoRecepcaoLote(c.idLoteEntrada) != QLatin1String("X"))
            qFatal("box %s refused", qPrintable(c.numeroCaixa));
    }
}

struct Rodada {
    planta::Quantis feito, referencia;
    double idasPorCaixa = 0;
};

RegistroPallet registro()
{
    RegistroPallet r;
    r.idOrdemProducao = Ordem;
    r.formaEntrada = QStringLiteral("L");
    r.nomeTerminal = QStringLiteral("BENCH");
    return r;
}

// Feeds (inteiro false: box by box; true: weighed whole) the pallets from primeiro.
Rodada rodada(QSqlDatabase &banco, QSqlDatabase &referencia, int primeiro, int vezes, int caixas, bool inteiro)
{
    std::vector<double> feito, base;
    quint64 idas = 0;
    for (int i = 0; i < vezes; ++i) {
        const int pallet = primeiro + i;
        const quint64 antes = Consulta::idasAoServidor() + controles;
        QElapsedTimer t;
        t.start();
        const QList<CaixaPallet> lidas = CaixasDoPallet(banco, pallet, QVariant());
        if (lidas.size() != caixas)
            qFatal("pallet %d: %d boxes", pallet, int(lidas.size()));
        confereCaixas(lidas);
        if (inteiro) {
            const ResultadoPallet r = RegistraPalletTendal(banco, registro(), lidas,
                                                           lidas.constFirst().pesoTotal + Peso::deGramas(caixas),
                                                           [](const CotaPallet &) { return true; });
            if (r.registradas.size() != caixas)
                qFatal("pallet %d not registered", pallet);
        } else {
            Transacao transacao(banco);
            if (IncluiRegistrosPallet(banco, registro(), pallet).size() != caixas)
                qFatal("pallet %d not registered", pallet);
            transacao.commit();
        }
        feito.push_back(planta::ms(t));
        idas += Consulta::idasAoServidor() + controles - antes;

        t.restart();
        planta::executa(referencia, QStringLiteral("insert into public.bench_referencia (valor) values (1)"));
        base.push_back(planta::ms(t));
    }
    return {planta::quantis(feito), planta::quantis(base), double(idas) / double(vezes) / caixas};
}

void imprime(int caixas, const char *como, const Rodada &r)
{
    std::printf("%5d %-22s %9.3f %9.3f %9.3f %12.2f %11.3f %15.3f\n", caixas, como, r.referencia.p99, r.feito.p50,
                r.feito.p99, r.feito.p99 / r.referencia.p99, r.idasPorCaixa, r.feito.p99);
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
                       {"pallets", "pallets per size and way (default 30)", "n", "30"}});
    opcoes.process(app);
    const int vezes = std::max(5, opcoes.value("pallets").toInt());

    QSqlDatabase banco = planta::conectaBanco(opcoes, QStringLiteral("bench"));
    QSqlDatabase referencia = planta::conectaBanco(opcoes, QStringLiteral("referencia"));
    TDataModule_Library modulo;
    modulo.adotaConexao(banco);
    // The round trips that begin and end the unit of work count as well.
    Transacao::aoControlar = [](const QString &) { ++controles; };
    planta::imprimeReferencia(planta::insercaoDuravel(referencia, 50));
    planta::executa(banco, QStringLiteral("insert into varno_ven.produto (sequencial_produto, codigo_produto, descricao)"
                                          " values (%1, '%1', 'CAIXA PALLET BENCH') on conflict do nothing")
                               .arg(Produto));

    std::printf("\n%5s %-22s %9s %9s %9s %12s %11s %15s\n", "boxes", "feeding", "ref p99", "p50 ms", "p99 ms",
                "p99/ref p99", "trips/box", "longest block");
    int proximo = 10000;
    for (const int caixas : {10, 50, 200}) {
        for (const bool inteiro : {false, true}) {
            montaPallets(banco, proximo, vezes + 3, caixas);
            rodada(banco, referencia, proximo, 3, caixas, inteiro); // warm-up
            const Rodada r = rodada(banco, referencia, proximo + 3, vezes, caixas, inteiro);
            imprime(caixas, inteiro ? "weighed whole" : "box by box", r);
            proximo += vezes + 3;
        }
    }
    std::printf("\n(read to committed; the longest block is the feeding's p99: it runs within one event)\n");
    return 0;
}
