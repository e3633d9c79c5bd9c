#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>

struct pg_conn;
struct pg_result;

// The data query of a label layout is SQL written by the plant's administrators. It runs here
// only as one SELECT (or WITH ... SELECT), in a read-only transaction (a read-only savepoint
// inside an open transaction) in the role varno_layout, which reads what the module reads and
// nothing more (no signalling, no server files), under a statement timeout, with its ":NAME"
// parameters bound. The block is always rolled back and the session's advisory locks released
// after it, so nothing a layout did outlives it.

// A layout query turned into PostgreSQL's positional form.
struct SqlLayout {
    QString original;
    // The text with every ":NAME" replaced by "$n" (the same name, in any case, by the same n),
    // without a trailing semicolon.
    QString posicional;
    // The parameter names in order of first appearance, as written.
    QStringList parametros;

    // The index (0-based) of a parameter, matched without regard to case; -1 when absent.
    int indice(const QString &nome) const;
};

// Parses a layout query: ":NAME" is a parameter outside string literals, quoted identifiers,
// dollar-quoted text and comments, when not part of a "::" cast. Raises Erro when the text is
// not one SELECT statement.
SqlLayout AnalisaSqlLayout(const QString &sql);

// How a column of a layout query is formatted.
enum class TipoColuna { Numero, DataHora, Texto, Outro };

struct ColunaLayout {
    QString nome;
    TipoColuna tipo = TipoColuna::Outro;
    unsigned tipoServidor = 0; // the server's type oid
    bool operator==(const ColunaLayout &) const = default;
};

// A value bound to a positional parameter: a null QVariant binds NULL of the given kind.
// Strings are sent untyped so that the server takes the type its context asks for.
struct ValorSql {
    QVariant valor;
    enum Tipo { Texto, Inteiro, Numero, Data, DataHora, Indefinido } tipo = Indefinido;
};

// Picks the kind of a value from its type (string, integer, floating point, date, date-time).
ValorSql ValorSqlDe(const QVariant &valor);

struct ResultadoLayout {
    QList<ColunaLayout> colunas;
    QList<QVariantList> linhas; // values by column kind: numbers and text as QString, dates as QDate/QDateTime
};

// A read that travels with a layout's statements (ExecutorSqlLayout::executaConferindo): prepared on
// the session under its name the first time, then run by that name. Its values are sent untyped:
// the server types them as the statement's text asks.
struct LeituraConferida {
    QByteArray nome;
    QString posicional;
    QList<ValorSql> valores;
};

// What one round trip of ExecutorSqlLayout::executaConferindo brought back: each part, or where
// it stopped (a failure skips what follows it).
struct RodadaLayout {
    std::shared_ptr<pg_result> leitura;         // the read's rows; null when it failed or was skipped
    std::optional<QList<ColunaLayout>> colunas; // the data query's description
    std::optional<ResultadoLayout> resultado;   // the composed statement's rows
    QString erro;                               // the first failure's message, empty when none
    bool semTipo = false;                       // ... it was a text parameter the server could not type
    bool sessaoEncerrada = false;               // ... it ended the session (sqlstate 08, 57P01-57P03)
};

// Runs layout SQL on a connection of the QPSQL driver, read-only. The statement timeout comes
// from the module's setting "etiquetas/tempo_limite_sql" (milliseconds, default 10000).
// The read-only block that descreve() opens stays open for the executa() that follows, so that
// describing and running a layout cost one round trip each; the block opens and closes in the
// same trip as the statements. Whatever the statements did is undone when the block ends.
class ExecutorSqlLayout {
public:
    explicit ExecutorSqlLayout(const QSqlDatabase &banco);
    // Ends a block that descreve() left open.
    ~ExecutorSqlLayout();
    ExecutorSqlLayout(const ExecutorSqlLayout &) = delete;
    ExecutorSqlLayout &operator=(const ExecutorSqlLayout &) = delete;

    // The columns that the statement would return, without running it. Apart, the block is ended
    // in the same trip and the executa() that follows opens its own.
    QList<ColunaLayout> descreve(const QString &posicional, const QList<ValorSql> &valores, bool aParte = false);
    // Runs the statement and reads its rows.
    ResultadoLayout executa(const QString &posicional, const QList<ValorSql> &valores);
    // In one round trip, the block opened and ended in it: the read, the description of the data
    // query and the run of the composed statement, in that order. After a failure the block is
    // ended in a round trip of its own. Text parameters are typed as the statements were before.
    RodadaLayout executaConferindo(const LeituraConferida &leitura, const QString &dados,
                                   const QList<ValorSql> &valoresDados, const QString &composto,
                                   const QList<ValorSql> &valoresCompostos);

private:
    pg_result *roda(const QString &posicional, const QList<ValorSql> &valores, bool somenteDescreve, bool mantemBloco);
    void encerraBloco();

    QSqlDatabase m_banco;
    pg_conn *m_conexao = nullptr;
    bool m_savepoint = false; // the block is a savepoint in the caller's transaction
    bool m_aberto = false;    // a read-only block is open on m_conexao
};

// A column value as text the way the layouts print it: numbers with "." and without trailing
// zeros, dates as dd/mm/yyyy (with the time when it is not midnight), null as empty text.
QString TextoColuna(const QVariant &valor);
