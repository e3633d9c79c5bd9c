/*
 * Builds the synthetic plant that the benchmarks search, connects them to the server, and measures
 * and prints their times. The registers are created first and the days are generated after them,
 * because the generated rows use the ids and the sequence made there. Server times come from
 * EXPLAIN ANALYZE of a statement prepared under a fixed name, so calls on one connection have to
 * follow one another. The durable insert gives the yardstick for the other times and creates the
 * table that the interleaved inserts of the benchmarks reuse. Failed setup statements end the
 * process, so no figures are printed over a half-built database.
 */
#include "plantabench.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace planta {

// Runs the text as it stands and ends the process with status 1 if the driver reports an error, so
// callers go on without checking a result. The message quotes the first 300 characters of the
// statement, enough to recognise a long generated insert.
void executa(QSqlDatabase &banco, const QString &sql)
{
    QSqlQuery q(banco);
    if (!q.exec(sql)) {
        std::fprintf(stderr, "bench: %s\n  in: %s\n", qPrintable(q.lastError().text()), qPrintable(sql.left(300)));
        std::exit(1);
    }
}

// The table name is pasted into the text, so it may carry its schema. A result of -1 means that
// the query gave no row, as when the table does not exist; an empty table gives 0.
qlonglong conta(QSqlDatabase &banco, const QString &tabela)
{
    QSqlQuery q(banco);
    q.exec(QStringLiteral("select count(*) from %1").arg(tabela));
    return q.next() ? q.value(0).toLongLong() : -1;
}

void criaCadastros(QSqlDatabase &banco, const QString &estacao)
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
        "create sequence public.bench_pesagem;"));
    QSqlQuery q(banco);
    // The station name is bound rather than pasted, so a quote in it needs no escaping.
    q.prepare(QStringLiteral("insert into varno_pcp.parametro_balanca (id_parametro_balanca, codigo_empresa, estacao,"
                             " nome_alias) values (1, 1, ?, 'BALANCA BENCH')"));
    q.addBindValue(estacao);
    if (!q.exec()) {
        std::fprintf(stderr, "bench: %s\n", qPrintable(q.lastError().text()));
        std::exit(1);
    }
}

// Generates the days from primeiro to ultimo, both included, counted backwards from today: 0 is
// today and 100 is a hundred days ago. Table and order ids are computed from the day number, so a
// day generated twice would give the same ids again; successive calls must take ranges that do not
// overlap.
void geraDias(QSqlDatabase &banco, int primeiro, int ultimo)
{
    // The older date comes first because between needs its lower bound first. The text names the
    // alias t, so a statement that ends with it must call tabela_pcp t.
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
    // Tables in situation P get no history. Table 3 gets a closed period from 06:00 to 15:00 with
    // situation D, and the others an open one, with a null end.
    executa(banco, QStringLiteral(
        "insert into varno_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim)"
        "  select t.id_tabela_pcp, case when t.prioridade = 3 then 'D' else 'A' end,"
        "         t.data_programacao + time '06:00', case when t.prioridade = 3 then t.data_programacao + time '15:00' end"
        "    from varno_pcp.tabela_pcp t where t.situacao = 'I' and ") + faixa);
    // Multiplying the table id by the orders per table and adding j gives each table its own block
    // of order ids. The remainders plus 1 stay within origins 1 to 20 and products 1 to 60.
    // QString::arg does not treat a doubled percent sign as an escape, so the replace makes it the
    // single one that SQL needs.
    executa(banco, QStringLiteral(
        "insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,"
        "                                      data_abate, quantidade, situacao, placa, codigo_unidade_medida,"
        "                                      sequencial_produto)"
        "  select t.id_tabela_pcp * %1 + j, 1, t.id_tabela_pcp, 1 + (t.id_tabela_pcp + j) %% 20, t.data_programacao,"
        "         t.data_programacao - 1, 100 + j * 10, case when j = 4 then 'A' else 'P' end, 'ABC1D23',"
        "         case when j %% 2 = 0 then 'KG' else 'UN' end, 1 + (t.id_tabela_pcp * %1 + j) %% 60"
        "    from varno_pcp.tabela_pcp t cross join generate_series(0, %1 - 1) j where ")
        .arg(OrdensPorTabela).replace(QLatin1String("%%"), QLatin1String("%")) + faixa);
    // Each order gets 12 to 24 weighings, one a minute from 06:01: order 14 leaves remainder 1, so
    // it has 13 and ends at 06:13. The weights go from 15 to 22.310 kg in eleven steps.
    executa(banco, QStringLiteral(
        "insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, nome_terminal, data_movimento,"
        "                                       peso, id_local_producao)"
        "  select nextval('public.bench_pesagem'), o.id_ordem_producao, 'ESTACAO ' || (o.id_ordem_producao %% 7),"
        "         o.data + time '06:00' + n * interval '1 minute', round(15 + (n %% 11) * 0.731, 3), null"
        "    from varno_pcp.ordem_producao o"
        "    join varno_pcp.tabela_pcp t on t.id_tabela_pcp = o.id_tabela_pcp"
        "   cross join lateral generate_series(1, 12 + (o.id_ordem_producao %% 13)) n"
        "   where ").replace(QLatin1String("%%"), QLatin1String("%")) + faixa);
    // Gives the planner statistics that include the new rows before the searches are timed. The
    // vacuum after it goes as a statement of its own because PostgreSQL refuses it inside a
    // transaction block, so the connection must have no transaction open here.
    executa(banco, QStringLiteral("analyze varno_pcp.tabela_pcp, varno_pcp.historico_horas_tabela_pcp, "
                                  "varno_pcp.ordem_producao, varno_pec.pesagem_desossa"));
    // The weighings were counted one by one as they were inserted: the count's old versions go,
    // as the server's autovacuum takes them in a plant whose weighings come one at a time.
    executa(banco, QStringLiteral("vacuum analyze varno_pec.pesagem_desossa_contagem"));
}

// Writes a value as SQL text for the argument list of an execute. The driver quotes and escapes it
// by its type, so the string BENCH becomes 'BENCH', while a null or invalid value becomes the bare
// word null.
QString literal(QSqlDatabase &banco, const QVariant &valor)
{
    if (valor.isNull() || !valor.isValid())
        return QStringLiteral("null");
    QSqlField campo(QString(), valor.metaType());
    campo.setValue(valor);
    return banco.driver()->formatValue(campo);
}

namespace {

// EXPLAIN with the options given of a statement with ":NAME" parameters, prepared as a statement
// with "$n" parameters and executed with the literals.
Plano explicaCom(QSqlDatabase &banco, const QString &opcoes, const QStringList &sql,
                 const QMap<QString, QString> &literais)
{
    // Names are numbered at their first use and a repeated name keeps its number: "a = :X and b =
    // :Y and c = :x" becomes "a = $1 and b = $2 and c = $1".
    const QString texto = sql.join(u'\n');
    QStringList nomes;
    static const QRegularExpression marcador(QStringLiteral(":([A-Za-z_][A-Za-z0-9_]*)"));
    QString numerado;
    qsizetype inicio = 0;
    for (auto it = marcador.globalMatch(texto); it.hasNext();) {
        const QRegularExpressionMatch achado = it.next();
        // "::" casts are not parameters.
        if (achado.capturedStart() > 0 && texto.at(achado.capturedStart() - 1) == u':')
            continue;
        // Names are compared in upper case, so the keys of literais must be in upper case too; a
        // name not found there is sent as null.
        const QString nome = achado.captured(1).toUpper();
        if (!nomes.contains(nome))
            nomes << nome;
        numerado += texto.mid(inicio, achado.capturedStart() - inicio) + u'$' + QString::number(nomes.indexOf(nome) + 1);
        inicio = achado.capturedEnd();
    }
    numerado += texto.mid(inicio);
    QStringList argumentos;
    for (const QString &nome : std::as_const(nomes))
        argumentos << literais.value(nome, QStringLiteral("null"));
    // A statement prepared anew has no earlier executions, so with the server's default settings
    // it is planned for the very values given and not with a generic plan.
    executa(banco, QStringLiteral("prepare plano_bench as ") + numerado);
    QSqlQuery q(banco);
    // With analyze among the options the server really executes the statement. The arguments are
    // SQL expressions, so a caller may pass current_date - 100 as well as a plain literal.
    q.exec(QStringLiteral("explain (%1) execute plano_bench(%2)").arg(opcoes, argumentos.join(u", ")));
    Plano plano;
    static const QRegularExpression execucao(QStringLiteral("^Execution Time: ([0-9.]+) ms"));
    static const QRegularExpression planejamento(QStringLiteral("^Planning Time: ([0-9.]+) ms"));
    while (q.next()) {
        plano.linhas << q.value(0).toString();
        if (const QRegularExpressionMatch achado = execucao.match(plano.linhas.last()); achado.hasMatch())
            plano.execucao = achado.captured(1).toDouble();
        if (const QRegularExpressionMatch achado = planejamento.match(plano.linhas.last()); achado.hasMatch())
            plano.planejamento = achado.captured(1).toDouble();
    }
    // Frees the fixed name; without this the next prepare on the same connection would fail and
    // end the run.
    executa(banco, QStringLiteral("deallocate plano_bench"));
    return plano;
}

} // namespace

Plano explica(QSqlDatabase &banco, const QStringList &sql, const QMap<QString, QString> &literais)
{
    return explicaCom(banco, QStringLiteral("analyze, buffers, costs off"), sql, literais);
}

// Leaves per-node timing off, since its clock reads would add to the execution time. The two
// medians are taken apart and may come from different runs; an n below 1 counts as 1.
TempoServidor tempoServidor(QSqlDatabase &banco, const QStringList &sql, const QMap<QString, QString> &literais, int n)
{
    QList<double> execucoes, planejamentos;
    for (int i = 0; i < std::max(1, n); ++i) {
        const Plano plano = explicaCom(banco, QStringLiteral("analyze, timing off, costs off"), sql, literais);
        execucoes << plano.execucao;
        planejamentos << plano.planejamento;
    }
    std::sort(execucoes.begin(), execucoes.end());
    std::sort(planejamentos.begin(), planejamentos.end());
    return {execucoes.at(execucoes.size() / 2), planejamentos.at(planejamentos.size() / 2)};
}

// Needs a connection with no transaction open, so that each insert commits by itself and its time
// includes the flush to disk. The run ends unless fsync is on and synchronous_commit is on or
// local.
Referencia insercaoDuravel(QSqlDatabase &banco, int n)
{
    QSqlQuery q(banco);
    q.exec(QStringLiteral("select current_setting('fsync'), current_setting('synchronous_commit'),"
                          " current_setting('wal_sync_method'), current_setting('full_page_writes')"));
    if (!q.next() || q.value(0).toString() != QLatin1String("on")
        || (q.value(1).toString() != QLatin1String("on") && q.value(1).toString() != QLatin1String("local"))) {
        std::fprintf(stderr, "bench: the server does not commit durably (fsync=%s, synchronous_commit=%s): no "
                             "reference\n", qPrintable(q.value(0).toString()), qPrintable(q.value(1).toString()));
        std::exit(1);
    }
    Referencia r;
    r.configuracao = QStringLiteral("fsync=%1, synchronous_commit=%2, wal_sync_method=%3, full_page_writes=%4")
                         .arg(q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString());
    q.finish();
    // The reference table is made by the first measurement of the run; later ones reuse it.
    q.exec(QStringLiteral("select to_regclass('public.bench_referencia') is null"));
    // to_regclass gives null for a missing table instead of an error, so the check itself cannot
    // fail on a new database.
    if (q.next() && q.value(0).toBool())
        executa(banco, QStringLiteral("create table public.bench_referencia"
                                      " (id bigint generated always as identity primary key, valor integer not null)"));
    q.finish();
    QList<double> tempos;
    const QString insercao = QStringLiteral("insert into public.bench_referencia (valor) values (1)");
    // For n = 50 this makes 53 inserts and keeps 50 times; the median is then the one at index 25
    // and the p95 the one at index 47.
    for (int i = 0; i < std::max(1, n) + 3; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        executa(banco, insercao);
        if (i >= 3) // warm-up
            tempos << double(relogio.nsecsElapsed()) / 1e6;
    }
    std::sort(tempos.begin(), tempos.end());
    r.vezes = int(tempos.size());
    r.mediana = tempos.at(tempos.size() / 2);
    r.p95 = tempos.at(std::min<qsizetype>(tempos.size() - 1, qsizetype(tempos.size() * 0.95)));
    return r;
}

void imprimeReferencia(const Referencia &referencia)
{
    std::printf("Reference: one bare INSERT+COMMIT committed durably on this server (%s), %d runs: median %.3f ms, "
                "p95 %.3f ms\n",
                qPrintable(referencia.configuracao), referencia.vezes, referencia.mediana, referencia.p95);
}

void imprimePlano(const QString &titulo, const Plano &plano)
{
    std::printf("\n%s:\n", qPrintable(titulo));
    for (const QString &linha : plano.linhas)
        std::printf("  %s\n", qPrintable(linha));
}

namespace {
QtMessageHandler handlerAnterior = nullptr;

// Drops a message only when it is a warning with exactly this text; whatever else arrives goes on
// to the handler that was installed before.
void filtraDicasTamanho(QtMsgType tipo, const QMessageLogContext &contexto, const QString &mensagem)
{
    if (tipo == QtWarningMsg && mensagem == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    handlerAnterior(tipo, contexto, mensagem);
}
} // namespace

// Call it once per process: a second call would store the filter as its own predecessor, and the
// next message passed on would recurse without end.
void calaAvisoDicasTamanho()
{
    handlerAnterior = qInstallMessageHandler(filtraDicasTamanho);
}

// Takes the vector by value, so sorting leaves the caller's order alone. It needs at least one
// time, since at() throws on an empty vector. The index is the size times q, rounded down: 300
// times give index 297 for the p99, while 30 give index 29, the slowest of them.
Quantis quantis(std::vector<double> tempos)
{
    std::sort(tempos.begin(), tempos.end());
    const auto em = [&tempos](double q) {
        return tempos.at(std::min(tempos.size() - 1, size_t(double(tempos.size()) * q)));
    };
    return {em(0.50), em(0.99)};
}

// Ratios compare p99 with p99, so the reference line shows 1.00. The counts come last, under the
// first column, and have no ratio.
void imprimeTabela(const QString &titulo, Quantis referencia, const QList<QPair<QString, Quantis>> &medidas,
                   const QList<QPair<QString, double>> &contagens)
{
    std::printf("\n%s\n", qPrintable(titulo));
    std::printf("%-52s %9s %9s %12s\n", "", "p50 ms", "p99 ms", "p99/ref p99");
    std::printf("%-52s %9.3f %9.3f %12.2f\n", "reference: bare INSERT + durable COMMIT (interleaved)", referencia.p50,
                referencia.p99, 1.0);
    for (const auto &[nome, q] : medidas)
        std::printf("%-52s %9.3f %9.3f %12.2f\n", qPrintable(nome), q.p50, q.p99, q.p99 / referencia.p99);
    for (const auto &[nome, n] : contagens)
        std::printf("%-52s %9.2f\n", qPrintable(nome), n);
}

// Reads the running timer without stopping it, with fractions of a millisecond kept: 2,500,000 ns
// give 2.5. The timer must have been started.
double ms(const QElapsedTimer &t)
{
    return double(t.nsecsElapsed()) / 1e6;
}

// The name must differ for each connection held at once, because addDatabase replaces a connection
// of the same name; the benchmarks use two names to time their work and the reference on separate
// sessions. The parser must already define host, port, dbname and user. A failed connection aborts
// the process.
QSqlDatabase conectaBanco(const QCommandLineParser &opcoes, const QString &nome)
{
    QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
    banco.setHostName(opcoes.value(QStringLiteral("host")));
    banco.setPort(opcoes.value(QStringLiteral("port")).toInt());
    banco.setDatabaseName(opcoes.value(QStringLiteral("dbname")));
    banco.setUserName(opcoes.value(QStringLiteral("user")));
    if (!banco.open())
        qFatal("cannot connect: %s", qPrintable(banco.lastError().text()));
    return banco;
}

} // namespace planta
