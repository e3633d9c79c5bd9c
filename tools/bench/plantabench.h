#pragma once

// The large plant of the benchmarks: a company, products, ten lines and a year (or more) of
// production orders (three planning tables a day per line, five orders each, 12 to 24 weighings
// per order: about a million weighings a year), generated in a database that holds the plant's
// migrations only.

#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace planta {

constexpr int Linhas = 10;
constexpr int Dias = 365; // one year
constexpr int TabelasPorDia = 3;
constexpr int OrdensPorTabela = 5;

// The line of line number n (1 to Linhas): 1000 + n. Line 9 is of type 'I', line 10 of type 'T',
// the others are deboning lines.
constexpr int idLinha(int n) { return 1000 + n; }
// Planning table k (1 to TabelasPorDia) of line n, d days before today: started ('I', active
// since 06:00) for k = 1, programmed for k = 2, started and deactivated at 15:00 for k = 3.
constexpr int idTabela(int dia, int n, int k) { return (dia * Linhas + n - 1) * TabelasPorDia + k; }
// Order j (0 to OrdensPorTabela - 1) of a planning table; j = 4 is closed ('A'), even j are in
// kilograms, odd j in pieces.
constexpr int idOrdem(int tabela, int j) { return tabela * OrdensPorTabela + j; }

// Runs a statement; on failure prints the error and the statement and ends the program.
void executa(QSqlDatabase &banco, const QString &sql);
qlonglong conta(QSqlDatabase &banco, const QString &tabela);

// The company, provenances, products, the ten lines and the workstation estacao's scale row.
void criaCadastros(QSqlDatabase &banco, const QString &estacao);
// The planning tables, orders, activation history and weighings of days [primeiro, ultimo]
// before today, then ANALYZE.
void geraDias(QSqlDatabase &banco, int primeiro, int ultimo);

// A value as an SQL literal, escaped by the driver (null, number, text, date).
QString literal(QSqlDatabase &banco, const QVariant &valor);
// EXPLAIN (ANALYZE, BUFFERS) of a statement with ":NAME" parameters, each given as an SQL
// literal, prepared and executed the way the driver runs the screens' statements.
struct Plano {
    QStringList linhas;
    double execucao = 0;     // the server's execution time, ms
    double planejamento = 0; // the server's planning time, ms (EXPLAIN reports it apart)
};
Plano explica(QSqlDatabase &banco, const QStringList &sql, const QMap<QString, QString> &literais);
void imprimePlano(const QString &titulo, const Plano &plano);
// The server's time for a statement (EXPLAIN ANALYZE without per-node timing), the medians of
// n executions, in ms: execution alone (what the targets compare with), and planning apart. Neither
// counts formatting the rows and sending them to the client.
struct TempoServidor {
    double execucao = 0;
    double planejamento = 0;
};
TempoServidor tempoServidor(QSqlDatabase &banco, const QStringList &sql, const QMap<QString, QString> &literais, int n);

// The reference of every benchmark that touches the database: one bare INSERT + COMMIT into a
// table of its own (autocommit, one round trip), committed durably on the same server; ends the
// program when the server does not commit durably (fsync and synchronous_commit must be on).
struct Referencia {
    double mediana = 0, p95 = 0; // ms
    int vezes = 0;
    QString configuracao; // the server settings that make it durable, as shown
};
Referencia insercaoDuravel(QSqlDatabase &banco, int n);
void imprimeReferencia(const Referencia &referencia);

// Drops the offscreen platform's note that it cannot pass a window's size hints on (the screens
// set their minimum sizes), so that a benchmark prints its figures and errors only; every other
// message goes on to Qt's handler.
void calaAvisoDicasTamanho();

// The median and the 99th percentile of a run's times (ms).
struct Quantis {
    double p50 = 0, p99 = 0;
};
Quantis quantis(std::vector<double> tempos);
// A run's table: the interleaved reference first, then each measure with its ratio p99 over the
// reference's p99, then the counts (round trips and the like).
void imprimeTabela(const QString &titulo, Quantis referencia, const QList<QPair<QString, Quantis>> &medidas,
                   const QList<QPair<QString, double>> &contagens);
// The time a timer has run, ms.
double ms(const QElapsedTimer &t);
// A connection named nome to the server of the options host, port, dbname and user; ends the
// program when it does not open.
QSqlDatabase conectaBanco(const QCommandLineParser &opcoes, const QString &nome);

} // namespace planta
