#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QStringList>

#include <exception>
#include <functional>
#include <memory>

struct pg_conn;
struct pg_result;

// Commands held back for the next round trip on a connection: they travel at its head, ahead of
// whatever that trip carries (a statement, the reads of a label's layout), so that the opening of
// a unit of work and its writes cost no trip of their own. Each text is told to
// Consulta::aoExecutar when it goes; the results come to `recebe`, one per command (null for a
// command the server skipped after a failure, or when the connection broke), which answers the
// failure they amount to (null when none). The commands are held by thread and connection; a
// trip that cannot carry them (a text of several statements, the driver's own commands) sends
// them first in a trip of their own.
struct ComandosAdiados {
    QList<std::function<int(pg_conn *)>> envios;
    QStringList textos;
    bool abreTransacao = false; // they begin a transaction block
    bool anunciados = false;    // their texts were told
    std::function<std::exception_ptr(pg_conn *, const QList<std::shared_ptr<pg_result>> &)> recebe;
};

// A failure among the held commands, raised by the trip that carried them once each was told
// of its results and before that trip's own results are looked at (the server skipped what
// followed the failure).
class FalhaAdiada : public std::exception {
public:
    explicit FalhaAdiada(std::exception_ptr falha) : m_falha(std::move(falha)) {}
    const char *what() const noexcept override { return "held command failed"; }
    [[noreturn]] void relanca() const { std::rethrow_exception(m_falha); }

private:
    std::exception_ptr m_falha;
};

void AdiaParaProximaIda(const QSqlDatabase &banco, ComandosAdiados comandos);
// Sends what is held for the connection in a round trip of its own, if anything is; raises
// FalhaAdiada when a command failed.
void EnviaAdiados(const QSqlDatabase &banco);
void EnviaAdiados(pg_conn *conexao);
// Forgets what is held for the connection, unsent: a unit undone before anything of it went.
void DescartaAdiados(const QSqlDatabase &banco);
bool TemAdiados(pg_conn *conexao);
// A begin is held for the connection: the next trip opens a transaction block.
bool InicioAdiado(pg_conn *conexao);
// The failure a command's result amounts to (null when it succeeded): ErroConexao when the
// connection broke or the result is missing, else ErroBanco with the server's message.
std::exception_ptr FalhaDoResultado(pg_conn *conexao, const std::shared_ptr<pg_result> &resultado);
// Tells Consulta::aoExecutar the texts held for the connection not told yet: a trip about to go
// tells what it carries first.
void AnunciaAdiados(pg_conn *conexao);

// While one lives, the trips on its thread carry only a held begin: the rest of what a unit
// holds (its writes) waits for a trip that needs it, while reads that do not (a label layout's
// definition and description) go first. The order's numbering lock a registration takes is then
// held for as short as the unit's last trips.
class SoInicioAdiado {
public:
    SoInicioAdiado();
    ~SoInicioAdiado();
    SoInicioAdiado(const SoInicioAdiado &) = delete;
    SoInicioAdiado &operator=(const SoInicioAdiado &) = delete;
};

// What one pipeline carries of the held commands: taken when the trip is made up, sent first
// (inside pipeline mode), their results read first (after the sync), and told once the trip is
// over. Never read (the trip could not be sent), they are told as lost when it goes away.
class AdiadosNaIda {
public:
    explicit AdiadosNaIda(pg_conn *conexao);
    ~AdiadosNaIda();
    AdiadosNaIda(const AdiadosNaIda &) = delete;
    AdiadosNaIda &operator=(const AdiadosNaIda &) = delete;

    // Sends the commands; false when one could not be sent.
    bool envia();
    // Reads the commands' results, which come before the trip's own.
    void le();
    // Tells each held unit its results; raises FalhaAdiada with the first failure.
    void conclui();

private:
    pg_conn *m_conexao;
    QList<ComandosAdiados> m_comandos;
    QList<QList<std::shared_ptr<pg_result>>> m_resultados;
    bool m_concluido = false;
};
