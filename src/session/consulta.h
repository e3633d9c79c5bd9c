#pragma once

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

struct pg_result;

// The rows of a result that a data set keeps: the server's result itself, each row converted to
// values only when it is read (a grid of thousands of rows shows a few dozen of them).
class LinhasResultado {
public:
    LinhasResultado() = default;
    LinhasResultado(std::shared_ptr<pg_result> resultado, int primeira);

    int size() const { return m_total; }
    // quantas of these rows from row primeira on (0-based, within these rows).
    LinhasResultado trecho(int primeira, int quantas) const;
    // Row i (0 to size() - 1) of these rows, its values as Consulta::valor() reads them.
    QVariantList valores(int i) const;

private:
    std::shared_ptr<pg_result> m_resultado;
    int m_primeira = 0;
    int m_total = 0;
};

// One statement on a connection, with bound values. Failures raise ErroBanco.
// The statement goes to the server in one round trip, its values bound as parameters (":NAME"
// in the text; a name may appear several times); the rows are read from the server's own result.
// Numerics are read exactly (as text) so that weights never pass through a binary float.
// Date-times travel as the plant's wall-clock (datahora.h): a QDateTime is bound as its digits
// without a zone, and a timestamp is read back as the same digits.
// Inside an open transaction each statement runs under a savepoint: a failed statement is undone
// alone and the transaction stays usable, as the plant's screens expect.
class Consulta {
public:
    explicit Consulta(const QSqlDatabase &banco, const QString &sql = {});
    explicit Consulta(const QString &sql); // on the module's connection

    void setSql(const QString &sql) { m_sql = sql; }
    const QString &sql() const { return m_sql; }
    Consulta &bind(const QString &nome, const QVariant &valor);
    // A statement with values that runs again and again (a screen's search, its grid), whose best
    // plan does not depend on the values bound: prepared on the session under a name the first
    // time, in the same round trip, and run by that name afterwards on its generic plan, so
    // that the server parses and plans it once per session.
    Consulta &preparada()
    {
        m_preparada = true;
        return *this;
    }

    // Runs the statement; returns *this so that a caller may chain proximo().
    Consulta &executa();
    // Runs the statements, each one as executa() would, in order and in one round trip (the
    // reads of a screen that go together). All are on the same connection and each is one
    // statement. The first failure raises and the statements after it do not run; inside an
    // open transaction one savepoint guards them all, so a failure undoes them together.
    static void executaJuntas(const QList<Consulta *> &consultas);
    bool proximo();
    // The current row's value: numerics as text, null values typed as their column.
    QVariant valor(int coluna) const;
    QVariant valor(const QString &coluna) const { return valor(indiceColuna(coluna)); }
    // Every row of the result after the current one, converted when read; afterwards there is no
    // current row.
    LinhasResultado linhasRestantes();
    // The columns of the result (names and types), with the current row's values when there is one.
    QSqlRecord registro() const;
    int linhasAfetadas() const;

    // Runs a statement and returns the first column of its first row (null when no row).
    static QVariant valorUnico(const QSqlDatabase &banco, const QString &sql,
                               const QVariantMap &valores = {});

    // Told of every statement sent to the server (its text, savepoints included); for the
    // benchmarks and tests that count the statements of a screen. Each is one round trip, except
    // the statements of executaJuntas(), told one by one and sent in one trip.
    static std::function<void(const QString &sql)> aoExecutar;
    // The round trips to the server so far, on every connection (for the same benchmarks).
    static quint64 idasAoServidor();
    // For code that sends a round trip of its own on a connection of the module (the labels'
    // layouts): counts it and tells aoExecutar of its statement.
    static void anunciaIda(const QString &sql);

private:
    friend class LinhasResultado;
    friend class ConsultaAdiada;
    static QVariant valorDe(const pg_result *resultado, int linha, int coluna);
    // Forgets the last result, before running again.
    void limpaResultado();
    // Keeps a successful result: its rows and its columns.
    void guardaResultado(std::shared_ptr<pg_result> resultado);
    // The column of a name (without regard to case); -1 when there is none.
    int indiceColuna(const QString &coluna) const;

    QSqlDatabase m_banco;
    QString m_sql;
    QVariantMap m_valores;
    std::shared_ptr<pg_result> m_resultado;
    QSqlRecord m_campos;
    mutable QHash<QString, int> m_indices; // lower-case name -> column, built on the first look-up
    int m_linha = -1;
    bool m_preparada = false;
};

// A statement held for the next round trip on its connection (adiados.h) and run there as
// executa() runs it, without a savepoint of its own: it goes inside a unit whose begin travels
// with it, and its failure ends that unit. resultado() sends it first when it is still held,
// raises its failure, and gives the statement, its rows to read. Copies share the statement.
class ConsultaAdiada {
public:
    explicit ConsultaAdiada(const Consulta &consulta);
    Consulta &resultado();

private:
    struct Estado;
    std::shared_ptr<Estado> m_estado;
};

// A text to bind where an empty text means "none": null when empty, else the text.
QVariant textoOuNulo(const QString &texto);
// A list bound as one value in the server's array form, for a statement that casts it
// (cast(:x as integer[]), cast(:x as text[])): every text quoted, its quotes and backslashes escaped.
QString ArrayDeChaves(const QList<qint64> &chaves);
QString ArrayDeTextos(const QStringList &textos);

// The libpq connection under a connection of the QPSQL driver; nullptr for any other.
struct pg_conn;
pg_conn *conexaoPg(const QSqlDatabase &banco);

// True when the connection is inside an open transaction block.
bool emTransacao(const QSqlDatabase &banco);

// True when the server has ended the connection (stopped, or the session was terminated). An idle
// connection first reads what the server may have sent since its last statement.
bool conexaoPerdida(const QSqlDatabase &banco);

// True when a failure ended the session: the connection is gone, or the server said so (class 08,
// connection exception, and the codes of its shutdown, 57P01-57P03), whether or not the driver has
// seen the connection close yet.
bool falhaDeConexao(pg_conn *conexao, const QSqlError &erro);

// Raises the failure of a statement on banco: ErroConexao when the connection is gone, else
// ErroBanco with the server's message.
[[noreturn]] void lancaFalha(const QSqlDatabase &banco, const QSqlError &erro);

// The statement with its ":NAME" parameters numbered "$1", "$2", ... in order of first
// appearance (text in quotes and "::" casts are left alone), and the names in that order.
struct SqlPosicional {
    QString sql;
    QStringList nomes;
};
SqlPosicional ParametrosPosicionais(const QString &sql);
