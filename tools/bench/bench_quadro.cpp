// The production-entry board's search on a large plant: a year of production orders on ten lines
// and about a million weighings, generated in steps of a quarter. After each step the board's
// search for one line and one day (the main query with its seven filters, through the module's
// own data set, plus the parameter and scale queries that the search reopens) is timed on random
// lines and days, so the figures show whether the search stays flat as the plant grows. At the
// end the plan of the main query is printed.
//
//   bench-quadro --host SOCKET_DIR --port PORT --dbname DB [--user postgres] [--searches N]
//
// The database must hold the plant's migrations and nothing else (tools/bench/bench-quadro.sh
// starts a cluster of its own and builds it).
#include "production/quadropesagem.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/tquery.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int Linhas = 10;
constexpr int Dias = 365;
constexpr int TabelasPorDia = 3;
constexpr int OrdensPorTabela = 5;

void executa(QSqlDatabase &banco, const QString &sql)
{
    QSqlQuery q(banco);
    if (!q.exec(sql)) {
        std::fprintf(stderr, "bench-quadro: %s\n  in: %s\n", qPrintable(q.lastError().text()), qPrintable(sql.left(300)));
        std::exit(1);
    }
}

qlonglong conta(QSqlDatabase &banco, const QString &tabela)
{
    QSqlQuery q(banco);
    q.exec(QStringLiteral("select count(*) from %1").arg(tabela));
    return q.next() ? q.value(0).toLongLong() : -1;
}

// The company, provenances, products, the ten lines (eight of deboning, one 'I', one 'T') and the
// station that runs the search.
void criaCadastros(QSqlDatabase &banco)
{
    executa(banco, QStringLiteral(
        "insert into varno_fis.empresa (codigo_empresa, razao_social) values (1, 'FRIGORIFICO BENCH');"
        "insert into varno.config_varno (id_config) values (1);"
        "insert into varno_pcp.parametros (codigo_empresa) values (1);"
        "insert into varno_pcp.procedencia select g, 'PROCEDENCIA ' || g from generate_series(1, 20) g;"
        "insert into varno_pcp.familia values (1, 'FAMILIA');"
        "insert into varno_ven.produto (sequencial_produto, codigo_produto, descricao)"
        "  select g, (1000 + g)::text, 'PRODUTO ' || g from generate_series(1, 60) g;"
        "insert into varno_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa)"
        "  select 1000 + g, 1, 'LINHA ' || g, case g when 9 then 'I' when 10 then 'T' else 'D' end, 1"
        "    from generate_series(1, 10) g;"
        "insert into varno_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao, nome_alias)"
        "  values (1, 1, 'BENCH', 'BALANCA BENCH');"
        "create sequence public.bench_pesagem;"));
}

// The planning tables, orders, activation history and weighings of days [primeiro, ultimo]
// before today. Each line has three tables a day with five orders each; each order 12 to 24
// weighings (18 on average).
void geraDias(QSqlDatabase &banco, int primeiro, int ultimo)
{
    const QString faixa = QStringLiteral("t.data_programacao between current_date - %1 and current_date - %2")
                              .arg(ultimo)
                              .arg(primeiro);
    executa(banco, QStringLiteral(
        "insert into varno_pcp.tabela_pcp (id_tabela_pcp, id_linha_producao, descricao, data_programacao,"
        "                                  id_familia, prioridade, operacao, situacao)"
        "  select (d * %1 + l - 1) * %2 + k, 1000 + l, 'TABELA ' || d || '/' || l || '/' || k, current_date - d, 1, k,"
        "         case when k = 3 then 'C' else 'R' end, case when k = 2 then 'P' else 'I' end"
        "    from generate_series(%3, %4) d, generate_series(1, %1) l, generate_series(1, %2) k")
        .arg(Linhas).arg(TabelasPorDia).arg(primeiro).arg(ultimo));
    executa(banco, QStringLiteral(
        "insert into varno_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim)"
        "  select t.id_tabela_pcp, case when t.prioridade = 3 then 'D' else 'A' end,"
        "         t.data_programacao + time '06:00', case when t.prioridade = 3 then t.data_programacao + time '15:00' end"
        "    from varno_pcp.tabela_pcp t where t.situacao = 'I' and ") + faixa);
    executa(banco, QStringLiteral(
        "insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,"
        "                                      data_abate, quantidade, situacao, placa, codigo_unidade_medida,"
        "                                      sequencial_produto)"
        "  select t.id_tabela_pcp * %1 + j, 1, t.id_tabela_pcp, 1 + (t.id_tabela_pcp + j) %% 20, t.data_programacao,"
        "         t.data_programacao - 1, 100 + j * 10, case when j = 4 then 'A' else 'P' end, 'ABC1D23',"
        "         case when j %% 2 = 0 then 'KG' else 'UN' end, 1 + (t.id_tabela_pcp * %1 + j) %% 60"
        "    from varno_pcp.tabela_pcp t cross join generate_series(0, %1 - 1) j where ")
        .arg(OrdensPorTabela).replace(QLatin1String("%%"), QLatin1String("%")) + faixa);
    executa(banco, QStringLiteral(
        "insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, nome_terminal, data_movimento,"
        "                                       peso, id_local_producao)"
        "  select nextval('public.bench_pesagem'), o.id_ordem_producao, 'ESTACAO ' || (o.id_ordem_producao %% 7),"
        "         o.data + time '06:00' + n * interval '1 minute', round(15 + (n %% 11) * 0.731, 3), null"
        "    from varno_pcp.ordem_producao o"
        "    join varno_pcp.tabela_pcp t on t.id_tabela_pcp = o.id_tabela_pcp"
        "   cross join lateral generate_series(1, 12 + (o.id_ordem_producao %% 13)) n"
        "   where ").replace(QLatin1String("%%"), QLatin1String("%")) + faixa);
    executa(banco, QStringLiteral("analyze varno_pcp.tabela_pcp, varno_pcp.historico_horas_tabela_pcp, "
                                  "varno_pcp.ordem_producao, varno_pec.pesagem_desossa"));
}

struct Medida {
    double mediana = 0;
    double p95 = 0;
    double maximo = 0;
    double linhas = 0;
};

double milissegundos(const QElapsedTimer &relogio)
{
    return double(relogio.nsecsElapsed()) / 1e6;
}

// The board's search for one line and day: the company's parameters, the order rows and the
// station's scale row, each reopened as the board does.
Medida mede(int buscas, int diasGerados, bool completa)
{
    TQuery parametros;
    parametros.SQL = SqlParametros();
    TQuery pesagem;
    pesagem.SQL = SqlPesagemDesossa();
    TQuery balanca;
    balanca.SQL = SqlParametroBalanca();
    QList<double> tempos;
    double linhas = 0;
    QRandomGenerator aleatorio(20251215);
    for (int i = 0; i < buscas + 10; ++i) {
        FiltroPesagemDesossa filtro;
        const int linha = 1 + int(aleatorio.bounded(Linhas));
        filtro.idLinhaProducao = 1000 + linha;
        filtro.data = QDate::currentDate().addDays(-int(aleatorio.bounded(diasGerados)));
        filtro.terminal = QStringLiteral("BENCH");
        filtro.filtraSituacao = linha == 9;
        QElapsedTimer relogio;
        relogio.start();
        if (completa) {
            parametros.close();
            parametros.setParam(QStringLiteral("CODIGO_EMPRESA"), 1);
            parametros.open();
        }
        pesagem.close();
        filtro.aplica(pesagem);
        pesagem.open();
        if (completa) {
            balanca.close();
            balanca.setParam(QStringLiteral("CODIGO_EMPRESA"), 1);
            balanca.setParam(QStringLiteral("ESTACAO"), QStringLiteral("BENCH"));
            balanca.open();
        }
        if (i < 10)
            continue; // warm-up
        tempos << milissegundos(relogio);
        linhas += pesagem.recordCount();
    }
    std::sort(tempos.begin(), tempos.end());
    Medida m;
    m.mediana = tempos.at(tempos.size() / 2);
    m.p95 = tempos.at(std::min<qsizetype>(tempos.size() - 1, qsizetype(tempos.size() * 0.95)));
    m.maximo = tempos.last();
    m.linhas = linhas / buscas;
    return m;
}

// The plan of the main query for one line and day, with the values the board binds.
void mostraPlano(QSqlDatabase &banco)
{
    QString sql = SqlPesagemDesossa().join(u'\n');
    QStringList nomes;
    static const QRegularExpression marcador(QStringLiteral(":([A-Z_]+)"));
    QString numerado;
    qsizetype inicio = 0;
    for (auto it = marcador.globalMatch(sql); it.hasNext();) {
        const QRegularExpressionMatch achado = it.next();
        if (!nomes.contains(achado.captured(1)))
            nomes << achado.captured(1);
        numerado += sql.mid(inicio, achado.capturedStart() - inicio) + u'$' + QString::number(nomes.indexOf(achado.captured(1)) + 1);
        inicio = achado.capturedEnd();
    }
    numerado += sql.mid(inicio);
    const QMap<QString, QString> valores{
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
    };
    QStringList argumentos;
    for (const QString &nome : std::as_const(nomes))
        argumentos << valores.value(nome);
    executa(banco, QStringLiteral("prepare plano_quadro as ") + numerado);
    QSqlQuery q(banco);
    q.exec(QStringLiteral("explain (analyze, buffers, costs off) execute plano_quadro(%1)").arg(argumentos.join(u", ")));
    std::printf("\nPlan of the main query (line 1003, 100 days ago):\n");
    while (q.next())
        std::printf("  %s\n", qPrintable(q.value(0).toString()));
    executa(banco, QStringLiteral("deallocate plano_quadro"));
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
    parser.addOptions({optHost, optPort, optDb, optUser, optBuscas});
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

    criaCadastros(banco);
    std::printf("Board search: one line and one day, %d random searches per step (median / p95 / max ms)\n", buscas);
    std::printf("%8s %10s %12s %24s %24s %10s\n", "days", "orders", "weighings", "main query", "whole search", "rows");
    const int passo = (Dias + 3) / 4;
    for (int primeiro = 0; primeiro < Dias; primeiro += passo) {
        const int ultimo = std::min(Dias - 1, primeiro + passo - 1);
        QElapsedTimer geracao;
        geracao.start();
        geraDias(banco, primeiro, ultimo);
        const qint64 segundos = geracao.elapsed() / 1000;
        const Medida principal = mede(buscas, ultimo + 1, false);
        const Medida completa = mede(buscas, ultimo + 1, true);
        std::printf("%8d %10lld %12lld %8.2f /%6.2f /%6.2f %8.2f /%6.2f /%6.2f %10.1f   (generated in %lld s)\n",
                    ultimo + 1, conta(banco, QStringLiteral("varno_pcp.ordem_producao")),
                    conta(banco, QStringLiteral("varno_pec.pesagem_desossa")), principal.mediana, principal.p95,
                    principal.maximo, completa.mediana, completa.p95, completa.maximo, principal.linhas, segundos);
        std::fflush(stdout);
    }
    mostraPlano(banco);
    delete modulo;
    return 0;
}
