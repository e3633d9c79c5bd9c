#pragma once

// How the session layer words its commands for the server: bound values in the server's forms,
// statements numbered for it, and the statements prepared on each session. Internal to
// src/session.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>

struct pg_conn;
struct pg_result;

namespace servidor {

// A bound value as the server's text (or, for bytes, binary) form; nullopt for null.
struct Parametro {
    QByteArray dados;
    bool nulo = false;
    bool binario = false;
};

// A statement with values as it goes to the server: its numbered text and its values in the
// server's forms (the arrays point into parametros, kept with them).
struct Posicional {
    QByteArray texto;
    QList<Parametro> parametros;
    QList<const char *> valores;
    QList<int> tamanhos;
    QList<int> formatos;
    int quantos() const { return int(valores.size()); }
};

std::unique_ptr<Posicional> posicional(const QString &sql, const QVariantMap &valores);
int enviaParametros(pg_conn *conexao, const Posicional &p);
int enviaPreparada(pg_conn *conexao, const QByteArray &nome, const Posicional &p);
int enviaSimples(pg_conn *conexao, const char *sql);

// The name a text is prepared under on the session (empty when it is not), a new name, and
// what a session learns or forgets of its prepared statements.
QByteArray nomePreparada(pg_conn *conexao, const QByteArray &sql);
QByteArray novaPreparada();
void lembraPreparada(pg_conn *conexao, const QByteArray &sql, const QByteArray &nome);
void esquecePreparada(pg_conn *conexao, const QByteArray &sql);
// A prepared statement that its session no longer has (deallocated, or its plan's columns
// changed): it is prepared again.
bool preparadaPerdida(const pg_result *resultado);

} // namespace servidor
