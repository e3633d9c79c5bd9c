#include "sqllayout.h"

#include "session/adiados.h"
#include "session/consulta.h"
#include "session/erros.h"
#include "session/plataforma.h"
#include "session/rotinas.h"

#include <QDateTime>
#include <QLocale>
#include <QMutex>
#include <QSet>
#include <QSqlError>

#include <libpq-fe.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

bool inicioNome(QChar c) { return c.isLetter() || c == u'_'; }
// PostgreSQL allows "$" inside a name but not at its start, so "a$b$" is one name and not the
// opening of a dollar quote.
bool parteNome(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Length of the dollar-quote tag starting at i ("$tag$" or "$$"), 0 when there is none.
qsizetype tagDolar(const QString &s, qsizetype i)
{
    // For "$ab$" at i = 0, j stops at 3 on the closing "$" and the length is 4; for "$$" j stays
    // at 1 and the length is 2. "$1$" gives 0, because a tag cannot start with a digit.
    qsizetype j = i + 1;
    while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == u'_'))
        ++j;
    if (j < s.size() && s[j] == u'$' && (j == i + 1 || !s[i + 1].isDigit()))
        return j - i + 1;
    return 0;
}

// Prefers the server's primary message. A null result, or one made locally without error fields,
// has none, so the connection's own message is used, trimmed of its final line break.
QString erroResultado(PGresult *r, PGconn *c)
{
    const char *primaria = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    return QString::fromUtf8(primaria ? primaria : PQerrorMessage(c)).trimmed();
}

struct LiberaResultado {
    void operator()(PGresult *r) const { PQclear(r); }
};
using Resultado = std::unique_ptr<PGresult, LiberaResultado>;

// Whether the failure of a result ended the session (the rule of every other statement).
bool encerrouSessao(PGconn *c, PGresult *r)
{
    const char *estado = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    return falhaDeConexao(c, QSqlError(QString(), QString(), QSqlError::StatementError,
                                       QString::fromLatin1(estado ? estado : "")));
}

// A null result counts as a failure, since libpq reports a null PGresult as PGRES_FATAL_ERROR.
// PGRES_COMMAND_OK must be accepted too: it is the status of a prepare or a describe that worked.
bool ok(PGresult *r)
{
    const ExecStatusType s = PQresultStatus(r);
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
}

// Works on the server's fixed oids for built-in types. An oid that is not listed becomes Outro,
// and valorColuna then hands its value over as the server's text.
TipoColuna tipoDoOid(Oid oid)
{
    switch (oid) {
    case 20: case 21: case 23: case 26: case 700: case 701: case 1700:
        return TipoColuna::Numero;
    case 1082: case 1114: case 1184:
        return TipoColuna::DataHora;
    case 18: case 19: case 25: case 705: case 1042: case 1043:
        return TipoColuna::Texto;
    default:
        return TipoColuna::Outro;
    }
}

// "12.500" becomes "12.5", "3.000" becomes "3" and "-0.00" becomes "0". Text without a point is
// returned untouched, so "100" keeps its zeros, and so is exponent notation, where trailing zeros
// may belong to the exponent.
QString numeroSemZeros(QString t)
{
    if (!t.contains(u'.') || t.contains(u'e', Qt::CaseInsensitive))
        return t;
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.'))
        t.chop(1);
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

// NULL becomes an invalid QVariant, which stays distinct from an empty text. Numbers remain
// strings, so a numeric never loses digits by passing through a double.
QVariant valorColuna(PGresult *r, int linha, int coluna, Oid oid)
{
    if (PQgetisnull(r, linha, coluna))
        return {};
    const QString texto = QString::fromUtf8(PQgetvalue(r, linha, coluna), PQgetlength(r, linha, coluna));
    switch (oid) {
    case 1082:
        return QDate::fromString(texto, Qt::ISODate);
    case 1114:
    case 1184: {
        // The wall-clock time as the session shows it (the plant's zone); the offset is dropped.
        QString parte = texto.left(19);
        // The date takes ten characters, so index 10 is the blank before the time, replaced here
        // by ISO's "T". The cut at 19 characters drops fractions of a second as well as the
        // offset.
        parte[10] = u'T';
        return QDateTime::fromString(parte, Qt::ISODate);
    }
    default:
        return tipoDoOid(oid) == TipoColuna::Numero ? numeroSemZeros(texto) : texto;
    }
}

// Oid 0 leaves the type for the server to infer from the context. With textoTipado, text and
// values of no known kind go as oid 25 instead; the other kinds have the same oid either way.
Oid oidDe(ValorSql::Tipo tipo, bool textoTipado)
{
    switch (tipo) {
    case ValorSql::Texto: return textoTipado ? 25 : 0;
    case ValorSql::Inteiro: return 20;
    case ValorSql::Numero: return 1700;
    case ValorSql::Data: return 1082;
    case ValorSql::DataHora: return 1114;
    case ValorSql::Indefinido: return textoTipado ? 25 : 0;
    }
    return 0;
}

// Must not be given a null value: emTexto filters those out first. Floating point goes through the
// C locale, so the decimal mark is a point whatever the user's locale, with the shortest digits
// that read back as the same number.
QByteArray textoValor(const ValorSql &v)
{
    switch (v.tipo) {
    case ValorSql::Numero:
        if (v.valor.metaType().id() == QMetaType::Double || v.valor.metaType().id() == QMetaType::Float)
            return QLocale::c().toString(v.valor.toDouble(), 'g', QLocale::FloatingPointShortest).toLatin1();
        return v.valor.toString().toUtf8();
    case ValorSql::Data:
        return v.valor.toDate().toString(Qt::ISODate).toLatin1();
    case ValorSql::DataHora:
        return v.valor.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")).toLatin1();
    default:
        return v.valor.toString().toUtf8();
    }
}

// The commands that open the read-only block: a transaction of its own, or a savepoint when the
// caller's transaction is open; the session lends itself the layouts' role for the block and
// takes it. The loan waits for the block of another session of the same login that holds it
// (at most 10 s); the layout's own statements have the layouts' time limit. Each command is one
// statement, so that they travel pipelined.
QList<QByteArray> inicioBloco(bool savepoint)
{
    const int limite = plataforma::configuracao(QStringLiteral("etiquetas/tempo_limite_sql"),
                                                QStringLiteral("10000")).toInt();
    const QByteArray tempo = "set local statement_timeout = " + QByteArray::number(limite > 0 ? limite : 10000);
    return {savepoint ? "savepoint desossa_layout" : "begin", "set local lock_timeout = 10000",
            "select varno.habilita_papel_layout()", tempo, "set local transaction_read_only = on",
            "set local role varno_layout"};
}

// The commands that end it: the rollback undoes what the statements did, the role and its loan
// with them; the advisory locks of the session, which outlive a rollback, are released (the
// station's own advisory locks are all of a transaction, never of the session).
QList<QByteArray> fimBloco(bool savepoint)
{
    if (savepoint)
        return {"rollback to savepoint desossa_layout", "release savepoint desossa_layout",
                "select pg_advisory_unlock_all()"};
    return {"rollback", "select pg_advisory_unlock_all()"};
}

// One command of a pipeline: a statement without values, a statement with its bound values in
// text, the preparing of a statement under a name ("" is the unnamed one), the description of a
// prepared statement or the run of one with its values.
struct Passo {
    enum Tipo { Simples, ComValores, Prepara, Descreve, RodaPreparada } tipo = Simples;
    QByteArray nome;
    QByteArray sql;
    std::vector<Oid> tipos;
    // Borrowed pointers into a ValoresTexto, which has to stay alive until the step has been sent.
    // A null pointer binds NULL.
    std::vector<const char *> valores;
};

Passo simples(const QByteArray &sql)
{
    return {Passo::Simples, {}, sql, {}, {}};
}

// Queues one step without waiting for its result. Even a command without values goes through
// PQsendQueryParams, because pipeline mode works with the extended protocol, which takes one
// statement per message.
bool envia(PGconn *c, const Passo &p)
{
    const int quantos = int(p.valores.size());
    switch (p.tipo) {
    case Passo::Simples:
        return PQsendQueryParams(c, p.sql.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0) != 0;
    case Passo::ComValores:
        return PQsendQueryParams(c, p.sql.constData(), quantos, p.tipos.data(), p.valores.data(), nullptr, nullptr,
                                 0) != 0;
    case Passo::Prepara:
        return PQsendPrepare(c, p.nome.constData(), p.sql.constData(), int(p.tipos.size()), p.tipos.data()) != 0;
    case Passo::Descreve:
        return PQsendDescribePrepared(c, p.nome.constData()) != 0;
    case Passo::RodaPreparada:
        return PQsendQueryPrepared(c, p.nome.constData(), quantos, p.valores.data(), nullptr, nullptr, 0) != 0;
    }
    return false;
}

// Null is not a failure here: it marks a command that was skipped. This differs from ok(), which
// is false for null.
bool falhou(const Resultado &r)
{
    return r && PQresultStatus(r.get()) == PGRES_FATAL_ERROR;
}

// Sends the commands in one pipeline (one round trip) and returns each one's result: its
// failure, or its last result; null for a command that the server skipped after a failure.
std::vector<Resultado> envia(PGconn *c, const QList<Passo> &passos)
{
    // What the session holds for its next trip goes first (adiados.h).
    AdiadosNaIda adiados(c);
    bool enviado = PQenterPipelineMode(c) != 0 && adiados.envia();
    for (const Passo &p : passos)
        enviado = enviado && envia(c, p);
    enviado = enviado && PQpipelineSync(c);
    if (!enviado) {
        const QString erro = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        PQexitPipelineMode(c);
        // A session the server ended is told as such (what the unit held went with it).
        if (PQstatus(c) == CONNECTION_BAD)
            throw ErroConexao(QSqlError(QStringLiteral("QPSQL"), erro, QSqlError::ConnectionError));
        throw Erro(erro);
    }
    adiados.le();
    std::vector<Resultado> resultados(passos.size());
    for (qsizetype i = 0; i < passos.size() && PQstatus(c) != CONNECTION_BAD; ++i) {
        for (PGresult *r; (r = PQgetResult(c)) != nullptr;) {
            Resultado atual(r);
            const ExecStatusType estado = PQresultStatus(r);
            if (estado != PGRES_PIPELINE_ABORTED && !falhou(resultados[i]))
                resultados[i] = std::move(atual);
        }
    }
    for (PGresult *r; PQstatus(c) != CONNECTION_BAD && (r = PQgetResult(c)) != nullptr;) {
        const bool fim = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
        PQclear(r);
        if (fim)
            break;
    }
    PQexitPipelineMode(c);
    adiados.conclui();
    return resultados;
}

// One statement with its bound values, in text; or only its description (parsed, not planned
// nor run: its columns as it would return them).
struct Comando {
    QByteArray sql;
    std::vector<Oid> tipos;
    std::vector<const char *> valores;
    bool somenteDescreve = false;
};

// Sends the commands before, the statement and the commands after in one pipeline (one round
// trip) and returns the statement's result, or the first failure among them (the server skips
// what follows a failure).
Resultado pipeline(PGconn *c, const QList<QByteArray> &antes, const Comando &comando, const QList<QByteArray> &depois)
{
    AnunciaAdiados(c);
    Consulta::anunciaIda(QString::fromUtf8(comando.sql));
    QList<Passo> passos;
    for (const QByteArray &sql : antes)
        passos << simples(sql);
    if (comando.somenteDescreve)
        passos << Passo{Passo::Prepara, {}, comando.sql, comando.tipos, {}} << Passo{Passo::Descreve, {}, {}, {}, {}};
    else
        passos << Passo{Passo::ComValores, {}, comando.sql, comando.tipos, comando.valores};
    // A description is two commands (prepare, describe); the second's result is the statement's.
    const qsizetype doComando = passos.size() - 1;
    for (const QByteArray &sql : depois)
        passos << simples(sql);
    std::vector<Resultado> resultados = envia(c, passos);
    for (Resultado &r : resultados)
        if (falhou(r))
            return std::move(r);
    if (!resultados[doComando])
        return Resultado(PQmakeEmptyPGresult(c, PGRES_FATAL_ERROR));
    return std::move(resultados[doComando]);
}

// Statements whose untyped text parameters the server could not type: they are sent as text
// from the first try on.
QMutex mutexTipados;
// Shared by all executors of the process and keyed by the exact positional text in UTF-8, so a
// layout whose text changes is tried untyped again.
QSet<QByteArray> textoTipado;

bool jaTipado(const QByteArray &sql)
{
    QMutexLocker trava(&mutexTipados);
    return textoTipado.contains(sql);
}

void lembraTipado(const QByteArray &sql)
{
    QMutexLocker trava(&mutexTipados);
    textoTipado.insert(sql);
}

// Returns the driver's own handle, which stays the property of the QSqlDatabase and must not be
// closed here.
PGconn *conexao(const QSqlDatabase &banco)
{
    PGconn *c = conexaoPg(banco);
    if (!c || !banco.isOpen())
        throw Erro(QStringLiteral("Sem conexão com o banco de dados."));
    return c;
}

// Values bound in text: the texts, and a pointer to each (null for NULL).
struct ValoresTexto {
    std::vector<QByteArray> textos;
    std::vector<const char *> ponteiros;
};

// A NULL still takes an empty entry in textos, which keeps both lists aligned with the parameter
// numbers. The pointers refer to the buffers of textos, so the returned object must outlive the
// sending.
ValoresTexto emTexto(const QList<ValorSql> &valores)
{
    ValoresTexto v;
    v.textos.reserve(valores.size());
    for (const ValorSql &valor : valores)
        v.textos.push_back(valor.valor.isNull() ? QByteArray() : textoValor(valor));
    for (qsizetype i = 0; i < valores.size(); ++i)
        v.ponteiros.push_back(valores[i].valor.isNull() ? nullptr : v.textos[i].constData());
    return v;
}

std::vector<Oid> tiposDe(const QList<ValorSql> &valores, bool textoTipado)
{
    std::vector<Oid> tipos;
    for (const ValorSql &v : valores)
        tipos.push_back(oidDe(v.tipo, textoTipado));
    return tipos;
}

// The reads prepared under a name on each session (by connection and server process: a
// connection opened again is a new session).
QMutex mutexLeituras;
QSet<QByteArray> leiturasPreparadas;

// Builds a key such as "7f10:4312/nome". The process id is needed because a reopened connection
// may get the same address, although its new session has none of the old prepared statements.
QByteArray leituraDaSessao(PGconn *c, const QByteArray &nome)
{
    return QByteArray::number(quintptr(c), 16) + ':' + QByteArray::number(PQbackendPID(c)) + '/' + nome;
}

// Serves a description and a run alike, since both carry the column names and types; a description
// merely has no rows.
QList<ColunaLayout> colunasDe(const PGresult *r)
{
    QList<ColunaLayout> colunas;
    for (int i = 0; i < PQnfields(r); ++i)
        colunas.append({QString::fromUtf8(PQfname(r, i)), tipoDoOid(PQftype(r, i)), PQftype(r, i)});
    return colunas;
}

ResultadoLayout resultadoDe(PGresult *r)
{
    ResultadoLayout resultado;
    resultado.colunas = colunasDe(r);
    const int colunas = PQnfields(r);
    const int linhas = PQntuples(r);
    resultado.linhas.reserve(linhas);
    for (int l = 0; l < linhas; ++l) {
        QVariantList linha;
        linha.reserve(colunas);
        for (int i = 0; i < colunas; ++i)
            linha.append(valorColuna(r, l, i, PQftype(r, i)));
        resultado.linhas.append(std::move(linha));
    }
    return resultado;
}

} // namespace

int SqlLayout::indice(const QString &nome) const
{
    for (qsizetype i = 0; i < parametros.size(); ++i)
        if (parametros[i].compare(nome, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// One pass over the text, where each branch sets fim to the end of the piece starting at i and the
// piece is copied whole. For example, "select :ID, :id::int;" gives "select $1, $1::int" with the
// single parameter "ID".
SqlLayout AnalisaSqlLayout(const QString &sql)
{
    static const QString naoSelect = QStringLiteral("O SQL do layout deve ser um único comando SELECT.");
    SqlLayout r;
    r.original = sql;
    QString &saida = r.posicional;
    saida.reserve(sql.size());
    const qsizetype n = sql.size();
    qsizetype fimComando = -1; // position of a ";" that ended the statement
    QString primeiraPalavra;
    for (qsizetype i = 0; i < n;) {
        const QChar c = sql[i];
        qsizetype fim = i + 1;
        if (c == u'\'' || c == u'"') {
            // Only in an E'...' literal does a backslash escape the next character, so a \' there
            // does not close it. The E must stand alone: as the last letter of a longer name it is
            // no prefix.
            const bool escapaBarra = c == u'\'' && i > 0 && (sql[i - 1] == u'E' || sql[i - 1] == u'e')
                                     && (i < 2 || !parteNome(sql[i - 2]));
            while (fim < n) {
                if (escapaBarra && sql[fim] == u'\\') {
                    fim += 2;
                    continue;
                }
                if (sql[fim] == c) {
                    // A doubled quote is a quote inside the literal: 'it''s' is one piece, not
                    // two.
                    if (fim + 1 < n && sql[fim + 1] == c) {
                        fim += 2;
                        continue;
                    }
                    ++fim;
                    break;
                }
                ++fim;
            }
        } else if (c == u'-' && i + 1 < n && sql[i + 1] == u'-') {
            fim = sql.indexOf(u'\n', i);
            fim = fim < 0 ? n : fim;
        } else if (c == u'/' && i + 1 < n && sql[i + 1] == u'*') {
            int nivel = 1;
            fim = i + 2;
            while (fim < n && nivel > 0) {
                if (sql[fim] == u'/' && fim + 1 < n && sql[fim + 1] == u'*') {
                    ++nivel;
                    fim += 2;
                } else if (sql[fim] == u'*' && fim + 1 < n && sql[fim + 1] == u'/') {
                    --nivel;
                    fim += 2;
                } else {
                    ++fim;
                }
            }
        } else if (c == u'$' && (i == 0 || !parteNome(sql[i - 1])) && tagDolar(sql, i) > 0) {
            const QString tag = sql.mid(i, tagDolar(sql, i));
            const qsizetype fecha = sql.indexOf(tag, i + tag.size());
            fim = fecha < 0 ? n : fecha + tag.size();
        } else if (c == u':' && i + 1 < n && sql[i + 1] == u':') {
            fim = i + 2;
        } else if (c == u':' && i + 1 < n && inicioNome(sql[i + 1]) && (i == 0 || sql[i - 1] != u':')) {
            fim = i + 2;
            // The "$" that parteNome accepts is excluded here, so a parameter's name ends before
            // one.
            while (fim < n && parteNome(sql[fim]) && sql[fim] != u'$')
                ++fim;
            if (fimComando >= 0)
                throw Erro(naoSelect);
            const QString nome = sql.mid(i + 1, fim - i - 1);
            // A repeated name reuses its number whatever its case, so the caller binds one value
            // per entry of parametros, not one per occurrence.
            int indice = r.indice(nome);
            if (indice < 0) {
                r.parametros << nome;
                indice = int(r.parametros.size()) - 1;
            }
            saida += u'$' + QString::number(indice + 1);
            i = fim;
            continue;
        } else if (c == u';') {
            // Copying stops at the first semicolon. Blanks, comments and further semicolons after
            // it are dropped, while a word or a parameter there raises the error.
            if (fimComando < 0)
                fimComando = i;
            i = fim;
            continue;
        } else if (!c.isSpace()) {
            if (fimComando >= 0)
                throw Erro(naoSelect);
            // Opening parentheses are passed over, so "(select 1) union (select 2)" is recognised
            // by its SELECT. Comments never reach this branch. A symbol in first place is stored
            // as it is and fails the test at the end.
            if (primeiraPalavra.isEmpty() && c != u'(') {
                qsizetype p = i;
                while (p < n && parteNome(sql[p]))
                    ++p;
                primeiraPalavra = p > i ? sql.mid(i, p - i).toUpper() : QString(c);
            }
        }
        if (fimComando < 0)
            saida += QStringView(sql).mid(i, fim - i);
        i = fim;
    }
    // An empty text, or one with nothing but comments, also ends here, because primeiraPalavra is
    // still empty. Passing only shows how the text starts; that nothing is written rests on the
    // read-only block.
    if (primeiraPalavra != QLatin1String("SELECT") && primeiraPalavra != QLatin1String("WITH"))
        throw Erro(naoSelect);
    return r;
}

// A type outside these groups, such as a bool, becomes Indefinido: it is bound through its text
// form and left for the server to type.
ValorSql ValorSqlDe(const QVariant &valor)
{
    switch (valor.metaType().id()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Long: case QMetaType::ULong:
        return {valor, ValorSql::Inteiro};
    case QMetaType::Double: case QMetaType::Float:
        return {valor, ValorSql::Numero};
    case QMetaType::QDate:
        return {valor, ValorSql::Data};
    case QMetaType::QDateTime:
        return {valor, ValorSql::DataHora};
    case QMetaType::QString: case QMetaType::QByteArray: case QMetaType::QChar:
        return {valor, ValorSql::Texto};
    default:
        return {valor, ValorSql::Indefinido};
    }
}

ExecutorSqlLayout::ExecutorSqlLayout(const QSqlDatabase &banco) : m_banco(banco) {}

// Without this, a description that no run followed would leave the caller's connection inside the
// block, still read-only and with the short timeout.
ExecutorSqlLayout::~ExecutorSqlLayout()
{
    if (m_aberto)
        encerraBloco();
}

// Goes out as one string through PQexec, so both savepoint commands cost a single round trip. The
// temporary Resultado frees the result at once.
void ExecutorSqlLayout::encerraBloco()
{
    m_aberto = false;
    QByteArray fim;
    for (const QByteArray &sql : fimBloco(m_savepoint))
        fim += sql + ';';
    Consulta::anunciaIda(QString::fromUtf8(fim));
    Resultado(PQexec(m_conexao, fim.constData()));
}

PGresult *ExecutorSqlLayout::roda(const QString &posicional, const QList<ValorSql> &valores, bool somenteDescreve,
                                  bool mantemBloco)
{
    // Describing is parsing the statement, unnamed, and asking for its columns: the server
    // neither plans nor runs it.
    const QByteArray sql = posicional.toUtf8();
    Comando comando;
    comando.sql = sql;
    comando.somenteDescreve = somenteDescreve;
    const ValoresTexto textos = emTexto(valores);
    comando.valores = textos.ponteiros;
    for (bool tipado : {jaTipado(sql), true}) {
        comando.tipos = tiposDe(valores, tipado);
        if (!m_aberto) {
            m_conexao = conexao(m_banco);
            m_savepoint = emTransacao(m_banco);
        }
        const QList<QByteArray> antes = m_aberto ? QList<QByteArray>() : inicioBloco(m_savepoint);
        const QList<QByteArray> depois = mantemBloco ? QList<QByteArray>() : fimBloco(m_savepoint);
        m_aberto = true;
        Resultado r = pipeline(m_conexao, antes, comando, depois);
        if (ok(r.get())) {
            m_aberto = mantemBloco;
            return r.release();
        }
        // The block is left in error: it is undone before anything else.
        const QString erro = erroResultado(r.get(), m_conexao);
        const bool semTipo = qstrcmp(PQresultErrorField(r.get(), PG_DIAG_SQLSTATE), "42P18") == 0;
        const bool encerrada = encerrouSessao(m_conexao, r.get());
        encerraBloco();
        if (encerrada)
            throw ErroConexao(QSqlError(QStringLiteral("QPSQL"), erro, QSqlError::ConnectionError));
        if (tipado || !semTipo)
            throw Erro(erro);
        lembraTipado(sql);
    }
    return nullptr;
}

QList<ColunaLayout> ExecutorSqlLayout::descreve(const QString &posicional, const QList<ValorSql> &valores, bool aParte)
{
    const Resultado r(roda(posicional, valores, true, !aParte));
    return colunasDe(r.get());
}

ResultadoLayout ExecutorSqlLayout::executa(const QString &posicional, const QList<ValorSql> &valores)
{
    const Resultado r(roda(posicional, valores, false, false));
    return resultadoDe(r.get());
}

RodadaLayout ExecutorSqlLayout::executaConferindo(const LeituraConferida &leitura, const QString &dados,
                                                  const QList<ValorSql> &valoresDados, const QString &composto,
                                                  const QList<ValorSql> &valoresCompostos)
{
    if (m_aberto)
        encerraBloco();
    m_conexao = conexao(m_banco);
    m_savepoint = emTransacao(m_banco);
    const QByteArray textoDados = dados.toUtf8();
    const QByteArray textoComposto = composto.toUtf8();
    const ValoresTexto textosLeitura = emTexto(leitura.valores);
    const ValoresTexto textosCompostos = emTexto(valoresCompostos);
    const QByteArray sessao = leituraDaSessao(m_conexao, leitura.nome);
    const bool preparada = [&] {
        QMutexLocker trava(&mutexLeituras);
        return leiturasPreparadas.contains(sessao);
    }();

    QList<Passo> passos;
    for (const QByteArray &sql : inicioBloco(m_savepoint))
        passos << simples(sql);
    const qsizetype preparo = preparada ? -1 : passos.size();
    if (!preparada)
        passos << Passo{Passo::Prepara, leitura.nome, leitura.posicional.toUtf8(),
                        std::vector<Oid>(size_t(leitura.valores.size()), 0), {}};
    const qsizetype daLeitura = passos.size();
    passos << Passo{Passo::RodaPreparada, leitura.nome, {}, {}, textosLeitura.ponteiros};
    passos << Passo{Passo::Prepara, {}, textoDados, tiposDe(valoresDados, jaTipado(textoDados)), {}};
    const qsizetype daDescricao = passos.size();
    passos << Passo{Passo::Descreve, {}, {}, {}, {}};
    const qsizetype doComposto = passos.size();
    passos << Passo{Passo::ComValores, {}, textoComposto, tiposDe(valoresCompostos, jaTipado(textoComposto)),
                    textosCompostos.ponteiros};
    for (const QByteArray &sql : fimBloco(m_savepoint))
        passos << simples(sql);

    AnunciaAdiados(m_conexao);
    Consulta::anunciaIda(composto);
    std::vector<Resultado> resultados = envia(m_conexao, passos);
    if (preparo >= 0) {
        // Prepared now, or already (by an earlier run that did not learn of it).
        const char *estado = PQresultErrorField(resultados[preparo].get(), PG_DIAG_SQLSTATE);
        if (ok(resultados[preparo].get()) || qstrcmp(estado, "42P05") == 0) {
            QMutexLocker trava(&mutexLeituras);
            leiturasPreparadas.insert(sessao);
        }
    }
    RodadaLayout rodada;
    if (ok(resultados[daLeitura].get()))
        rodada.leitura = std::shared_ptr<pg_result>(resultados[daLeitura].release(), PQclear);
    if (ok(resultados[daDescricao].get()))
        rodada.colunas = colunasDe(resultados[daDescricao].get());
    if (ok(resultados[doComposto].get()))
        rodada.resultado = resultadoDe(resultados[doComposto].get());
    const auto falha = std::find_if(resultados.cbegin(), resultados.cend(), falhou);
    if (falha != resultados.cend()) {
        const char *estado = PQresultErrorField(falha->get(), PG_DIAG_SQLSTATE);
        rodada.erro = erroResultado(falha->get(), m_conexao);
        rodada.semTipo = qstrcmp(estado, "42P18") == 0;
        rodada.sessaoEncerrada = encerrouSessao(m_conexao, falha->get());
        if (qstrcmp(estado, "26000") == 0) {
            QMutexLocker trava(&mutexLeituras);
            leiturasPreparadas.remove(sessao);
        }
        // The block is left in error: it is undone in a round trip of its own.
        encerraBloco();
    }
    return rodada;
}

QString TextoColuna(const QVariant &valor)
{
    return valor.isNull() ? QString() : TextoValor(valor);
}
