// The production-entry board's search on a large plant: a year (or --years) of production orders
// on ten lines and about a million weighings a year, generated in steps of a quarter. After each
// step the board's search for one line and one day (the main query with its seven filters,
// through the module's own data set, plus the parameter and scale queries that the search
// reopens with it, PesquisaPesagemDesossa) is timed on random lines and days, so the figures show whether the search stays flat
// as the plant grows; beside it, the server's own execution time of the main query for the same
// searches and the whole search's median over it. At the end the plan of the main query is
// printed.
//
//   bench-quadro --host SOCKET_DIR --port PORT --dbname DB [--user postgres] [--searches N]
//                [--years N]
//
// The database must hold the plant's migrations and nothing else (tools/bench/bench-quadro.sh
// starts a cluster of its own and builds it).
#include "plantabench.h"

#include "production/board/quadropesagem.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>

namespace {

using namespace planta;

struct Medida {
    double mediana = 0;
    double p95 = 0;
    double maximo = 0;
    double linhas = 0;
    double servidor = 0;     // median server execution time of the main query, ms (main query only)
    double planejamento = 0; // median server planning time of the main query, ms (not in servidor)
    double idas = 0;         // round trips to the server per search
};

double mediana(QList<double> valores)
{
    std::sort(valores.begin(), valores.end());
    return valores.isEmpty() ? 0 : valores.at(valores.size() / 2);
}

double milissegundos(const QElapsedTimer &relogio)
{
    return double(relogio.nsecsElapsed()) / 1e6;
}

// The board's search for one line and day: the company's parameters, the order rows and the
// station's scale row, reopened as the board does (PesquisaPesagemDesossa), or the order rows alone.
Medida mede(QSqlDatabase &banco, int buscas, int diasGerados, bool completa)
{
    // Prepared on the session, as the board's.
    TQuery parametros;
    TQuery pesagem;
    TQuery balanca;
    PreparaPesquisaPesagemDesossa(parametros, pesagem, balanca);
    QList<double> tempos;
    QList<double> servidor;
    QList<double> planejamento;
    double linhas = 0;
    double idas = 0;
    QVariant controle; // the terminal control the board's previous search read
    QRandomGenerator aleatorio(20251215);
    for (int i = 0; i < buscas + 10; ++i) {
        FiltroPesagemDesossa filtro;
        const int linha = 1 + int(aleatorio.bounded(Linhas));
        filtro.idLinhaProducao = 1000 + linha;
        filtro.data = DataHoraServidor().date().addDays(-int(aleatorio.bounded(diasGerados)));
        filtro.terminal = QStringLiteral("BENCH");
        filtro.filtraSituacao = linha == 9;
        const quint64 idasAntes = Consulta::idasAoServidor();
        QElapsedTimer relogio;
        relogio.start();
        if (completa) {
            controle = PesquisaPesagemDesossa(parametros, pesagem, balanca, filtro, 1, controle);
        } else {
            pesagem.close();
            filtro.aplica(pesagem);
            pesagem.open();
        }
        if (i < 10)
            continue; // warm-up
        tempos << milissegundos(relogio);
        idas += double(Consulta::idasAoServidor() - idasAntes);
        linhas += pesagem.recordCount();
        if (!completa) {
            QMap<QString, QString> literais;
            for (auto it = pesagem.Params.cbegin(); it != pesagem.Params.cend(); ++it)
                literais.insert(it.key().toUpper(), literal(banco, it.value()));
            const TempoServidor tempo = tempoServidor(banco, pesagem.SQL, literais, 1);
            servidor << tempo.execucao;
            planejamento << tempo.planejamento;
        }
    }
    std::sort(tempos.begin(), tempos.end());
    Medida m;
    m.mediana = tempos.at(tempos.size() / 2);
    m.p95 = tempos.at(std::min<qsizetype>(tempos.size() - 1, qsizetype(tempos.size() * 0.95)));
    m.maximo = tempos.last();
    m.linhas = linhas / buscas;
    m.idas = idas / buscas;
    m.servidor = mediana(servidor);
    m.planejamento = mediana(planejamento);
    return m;
}

// The plan of the main query for one line and day, with the values the board binds.
void mostraPlanoQuadro(QSqlDatabase &banco)
{
    imprimePlano(QStringLiteral("Plan of the main query (line 1003, 100 days ago)"),
                 explica(banco, SqlPesagemDesossa(), {
                    {QStringLiteral("ID_LOCAL_PRODUCAO"), QStringLiteral("0")},
                    {QStringLiteral("ID_LINHA_PRODUCAO"), QStringLiteral("1003")},
                    {QStringLiteral("DATA_DESOSSA"), QStringLiteral("current_date - 100")},
                    {QStringLiteral("ID_PROCESSO"), QStringLiteral("0")},
                    {QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"), QStringLiteral("0")},
                    {QStringLiteral("TERMINAL"), QStringLiteral("'BENCH'")},
                    {QStringLiteral("FILTRA_SITUACAO"), QStringLiteral("0")},
                    {QStringLiteral("PROGRAMADA"), QStringLiteral("'X'")},
                    {QStringLiteral("ATIVA"), QStringLiteral("'Ativa'")},
                    {QStringLiteral("DESATIVADA"), QStringLiteral("'Desativada'")},
                 }));
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption optHost(QStringLiteral("host"), QStringLiteral("Socket folder or host."), QStringLiteral("host"));
    const QCommandLineOption optPort(QStringLiteral("port"), QStringLiteral("Port."), QStringLiteral("port"));
    const QCommandLineOption optDb(QStringLiteral("dbname"), QStringLiteral("Database."), QStringLiteral("db"));
    const QCommandLineOption optUser(QStringLiteral("user"), QStringLiteral("Superuser."), QStringLiteral("user"),
                                     QStringLiteral("postgres"));
    const QCommandLineOption optBuscas(QStringLiteral("searches"), QStringLiteral("Searches per step."),
                                       QStringLiteral("n"), QStringLiteral("200"));
    const QCommandLineOption optAnos(QStringLiteral("years"), QStringLiteral("Years of orders, generated in steps."),
                                     QStringLiteral("n"), QStringLiteral("1"));
    parser.addOptions({optHost, optPort, optDb, optUser, optBuscas, optAnos});
    parser.process(app);

    QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench"));
    banco.setHostName(parser.value(optHost));
    banco.setPort(parser.value(optPort).toInt());
    banco.setDatabaseName(parser.value(optDb));
    banco.setUserName(parser.value(optUser));
    if (!banco.open()) {
        std::fprintf(stderr, "bench-quadro: %s\n", qPrintable(banco.lastError().text()));
        return 1;
    }
    executa(banco, QStringLiteral("set role varno_owner"));
    auto *modulo = new TDataModule_Library;
    modulo->adotaConexao(banco);
    const int buscas = parser.value(optBuscas).toInt();
    const int dias = std::max(1, parser.value(optAnos).toInt()) * Dias;

    criaCadastros(banco, QStringLiteral("BENCH"));
    std::printf("Board search: one line and one day, %d random searches per step (median / p95 / max ms); the\n"
                "server's execution time of the main query (EXPLAIN ANALYZE, timing off, median; its planning\n"
                "time apart, not counted in it), the whole search's median over that execution time, and the\n"
                "whole search's median over one durable INSERT+COMMIT measured on this server after each step\n",
                buscas);
    std::printf("%8s %10s %12s %24s %24s %8s %8s %8s %8s %8s %8s\n", "days", "orders", "weighings", "main query",
                "whole search", "server", "planning", "ratio", "commit", "/commit", "rows");
    const int passo = (Dias + 3) / 4;
    double pior = 0;
    double idasPorBusca = 0;
    Referencia referenciaInicial;
    for (int primeiro = 0; primeiro < dias; primeiro += passo) {
        const int ultimo = std::min(dias - 1, primeiro + passo - 1);
        QElapsedTimer geracao;
        geracao.start();
        geraDias(banco, primeiro, ultimo);
        const qint64 segundos = geracao.elapsed() / 1000;
        const Medida principal = mede(banco, buscas, ultimo + 1, false);
        const Medida completa = mede(banco, buscas, ultimo + 1, true);
        const double razao = principal.servidor > 0 ? completa.mediana / principal.servidor : 0;
        pior = std::max(pior, razao);
        idasPorBusca = std::max(idasPorBusca, completa.idas);
        const Referencia referencia = insercaoDuravel(banco, 50);
        if (primeiro == 0)
            referenciaInicial = referencia;
        std::printf("%8d %10lld %12lld %8.2f /%6.2f /%6.2f %8.2f /%6.2f /%6.2f %8.2f %8.2f %8.2f %8.3f %8.1f %8.1f"
                    "   (generated in %lld s)\n",
                    ultimo + 1, conta(banco, QStringLiteral("varno_pcp.ordem_producao")),
                    conta(banco, QStringLiteral("varno_pec.pesagem_desossa")), principal.mediana, principal.p95,
                    principal.maximo, completa.mediana, completa.p95, completa.maximo, principal.servidor, principal.planejamento,
                    razao, referencia.mediana, completa.mediana / referencia.mediana, principal.linhas, segundos);
        std::fflush(stdout);
    }
    std::printf("Whole search over the main query's server time, worst step: %.2f x   target <= 2 x: %s\n", pior,
                pior <= 2 ? "met" : "MISSED");
    std::printf("Round trips to the server per whole search (parameters, order rows and scale row), worst step: "
                "%.2f\n", idasPorBusca);
    imprimeReferencia(referenciaInicial);
    mostraPlanoQuadro(banco);
    delete modulo;
    return 0;
}
