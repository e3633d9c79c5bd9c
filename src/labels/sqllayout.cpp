#include "sqllayout.h"

#include "session/consulta.h"
#include "session/erros.h"
#include "session/plataforma.h"
#include "session/rotinas.h"

#include <QDateTime>
#include <QLocale>
#include <QMutex>
#include <QSet>

#include <libpq-fe.h>

#include <memory>
#include <vector>

namespace {

bool inicioNome(QChar c) { return c.isLetter() || c == u'_'; }
bool parteNome(QChar c) { return c.isLetterOrNumber() || c == u'_' || c == u'$'; }

// Length of the dollar-quote tag starting at i ("$tag$" or "$$"), 0 when there is none.
qsizetype tagDolar(const QString &s, qsizetype i)
{
    qsizetype j = i + 1;
    while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == u'_'))
        ++j;
    if (j < s.size() && s[j] == u'$' && (j == i + 1 || !s[i + 1].isDigit()))
        return j - i + 1;
    return 0;
}

QString erroResultado(PGresult *r, PGconn *c)
{
    const char *primaria = r ? PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY) : nullptr;
    return QString::fromUtf8(primaria ? primaria : PQerrorMessage(c)).trimmed();
}

struct LiberaResultado {
    void operator()(PGresult *r) const { PQclear(r); }
};
using Resultado = std::unique_ptr<PGresult, LiberaResultado>;

bool ok(PGresult *r)
{
    const ExecStatusType s = PQresultStatus(r);
    return s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK;
}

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
        parte[10] = u'T';
        return QDateTime::fromString(parte, Qt::ISODate);
    }
    default:
        return tipoDoOid(oid) == TipoColuna::Numero ? numeroSemZeros(texto) : texto;
    }
}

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
// caller's transaction is open. Each is one statement, so that they travel pipelined.
QList<QByteArray> inicioBloco(bool savepoint)
{
    const int limite = plataforma::configuracao(QStringLiteral("etiquetas/tempo_limite_sql"),
                                                QStringLiteral("10000")).toInt();
    const QByteArray tempo = "set local statement_timeout = " + QByteArray::number(limite > 0 ? limite : 10000);
    if (savepoint)
        return {"savepoint desossa_layout", "set local transaction_read_only = on", tempo};
    return {"begin read only", tempo};
}

// The commands that end it; whatever the statements did is undone.
QList<QByteArray> fimBloco(bool savepoint)
{
    if (savepoint)
        return {"rollback to savepoint desossa_layout", "release savepoint desossa_layout"};
    return {"rollback"};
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
    Consulta::anunciaIda(QString::fromUtf8(comando.sql));
    const auto simples = [c](const QByteArray &sql) {
        return PQsendQueryParams(c, sql.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0) != 0;
    };
    bool enviado = PQenterPipelineMode(c) != 0;
    for (const QByteArray &sql : antes)
        enviado = enviado && simples(sql);
    const int parametros = int(comando.tipos.size());
    if (comando.somenteDescreve)
        enviado = enviado && PQsendPrepare(c, "", comando.sql.constData(), parametros, comando.tipos.data())
                  && PQsendDescribePrepared(c, "");
    else
        enviado = enviado
                  && PQsendQueryParams(c, comando.sql.constData(), parametros, comando.tipos.data(),
                                       comando.valores.data(), nullptr, nullptr, 0);
    for (const QByteArray &sql : depois)
        enviado = enviado && simples(sql);
    enviado = enviado && PQpipelineSync(c);
    if (!enviado) {
        const QString erro = QString::fromUtf8(PQerrorMessage(c)).trimmed();
        PQexitPipelineMode(c);
        throw Erro(erro);
    }
    Resultado falha;
    Resultado doComando;
    // A description is two commands (prepare, describe); the second's result is the statement's.
    const qsizetype doEnviado = antes.size() + (comando.somenteDescreve ? 1 : 0);
    const qsizetype total = doEnviado + 1 + depois.size();
    for (qsizetype i = 0; i < total && PQstatus(c) != CONNECTION_BAD; ++i) {
        for (PGresult *r; (r = PQgetResult(c)) != nullptr;) {
            Resultado atual(r);
            if (PQresultStatus(r) == PGRES_FATAL_ERROR && !falha)
                falha = std::move(atual);
            else if (i == doEnviado)
                doComando = std::move(atual);
        }
    }
    for (PGresult *r; PQstatus(c) != CONNECTION_BAD && (r = PQgetResult(c)) != nullptr;) {
        const bool fim = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
        PQclear(r);
        if (fim)
            break;
    }
    PQexitPipelineMode(c);
    if (falha)
        return falha;
    if (!doComando)
        return Resultado(PQmakeEmptyPGresult(c, PGRES_FATAL_ERROR));
    return doComando;
}

// Statements whose untyped text parameters the server could not type: they are sent as text
// from the first try on.
QMutex mutexTipados;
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

PGconn *conexao(const QSqlDatabase &banco)
{
    PGconn *c = conexaoPg(banco);
    if (!c || !banco.isOpen())
        throw Erro(QStringLiteral("Sem conexão com o banco de dados."));
    return c;
}

} // namespace

int SqlLayout::indice(const QString &nome) const
{
    for (qsizetype i = 0; i < parametros.size(); ++i)
        if (parametros[i].compare(nome, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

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
            const bool escapaBarra = c == u'\'' && i > 0 && (sql[i - 1] == u'E' || sql[i - 1] == u'e')
                                     && (i < 2 || !parteNome(sql[i - 2]));
            while (fim < n) {
                if (escapaBarra && sql[fim] == u'\\') {
                    fim += 2;
                    continue;
                }
                if (sql[fim] == c) {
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
            while (fim < n && parteNome(sql[fim]) && sql[fim] != u'$')
                ++fim;
            if (fimComando >= 0)
                throw Erro(naoSelect);
            const QString nome = sql.mid(i + 1, fim - i - 1);
            int indice = r.indice(nome);
            if (indice < 0) {
                r.parametros << nome;
                indice = int(r.parametros.size()) - 1;
            }
            saida += u'$' + QString::number(indice + 1);
            i = fim;
            continue;
        } else if (c == u';') {
            if (fimComando < 0)
                fimComando = i;
            i = fim;
            continue;
        } else if (!c.isSpace()) {
            if (fimComando >= 0)
                throw Erro(naoSelect);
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
    if (primeiraPalavra != QLatin1String("SELECT") && primeiraPalavra != QLatin1String("WITH"))
        throw Erro(naoSelect);
    return r;
}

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

ExecutorSqlLayout::~ExecutorSqlLayout()
{
    if (m_aberto)
        encerraBloco();
}

void ExecutorSqlLayout::encerraBloco()
{
    m_aberto = false;
    QByteArray fim;
    for (const QByteArray &sql : fimBloco(m_savepoint))
        fim += sql + ';';
    Consulta::anunciaIda(QString::fromUtf8(fim));
    Resultado(PQexec(m_conexao, fim.constData()));
}

PGresult *ExecutorSqlLayout::roda(const QString &posicional, const QList<ValorSql> &valores, bool somenteDescreve)
{
    // Describing is parsing the statement, unnamed, and asking for its columns: the server
    // neither plans nor runs it.
    const QByteArray sql = posicional.toUtf8();
    Comando comando;
    comando.sql = sql;
    comando.somenteDescreve = somenteDescreve;
    std::vector<QByteArray> textos;
    for (const ValorSql &v : valores)
        textos.push_back(v.valor.isNull() ? QByteArray() : textoValor(v));
    for (qsizetype i = 0; i < valores.size(); ++i)
        comando.valores.push_back(valores[i].valor.isNull() ? nullptr : textos[i].constData());
    for (bool tipado : {jaTipado(sql), true}) {
        comando.tipos.clear();
        for (const ValorSql &v : valores)
            comando.tipos.push_back(oidDe(v.tipo, tipado));
        if (!m_aberto) {
            m_conexao = conexao(m_banco);
            m_savepoint = PQtransactionStatus(m_conexao) != PQTRANS_IDLE;
        }
        const QList<QByteArray> antes = m_aberto ? QList<QByteArray>() : inicioBloco(m_savepoint);
        const QList<QByteArray> depois = somenteDescreve ? QList<QByteArray>() : fimBloco(m_savepoint);
        m_aberto = true;
        Resultado r = pipeline(m_conexao, antes, comando, depois);
        if (ok(r.get())) {
            m_aberto = somenteDescreve;
            return r.release();
        }
        // The block is left in error: it is undone before anything else.
        const QString erro = erroResultado(r.get(), m_conexao);
        const bool semTipo = qstrcmp(PQresultErrorField(r.get(), PG_DIAG_SQLSTATE), "42P18") == 0;
        encerraBloco();
        if (tipado || !semTipo)
            throw Erro(erro);
        lembraTipado(sql);
    }
    return nullptr;
}

QList<ColunaLayout> ExecutorSqlLayout::descreve(const QString &posicional, const QList<ValorSql> &valores)
{
    const Resultado r(roda(posicional, valores, true));
    QList<ColunaLayout> colunas;
    for (int i = 0; i < PQnfields(r.get()); ++i)
        colunas.append({QString::fromUtf8(PQfname(r.get(), i)), tipoDoOid(PQftype(r.get(), i)), PQftype(r.get(), i)});
    return colunas;
}

ResultadoLayout ExecutorSqlLayout::executa(const QString &posicional, const QList<ValorSql> &valores)
{
    const Resultado r(roda(posicional, valores, false));
    ResultadoLayout resultado;
    const int colunas = PQnfields(r.get());
    for (int i = 0; i < colunas; ++i)
        resultado.colunas.append({QString::fromUtf8(PQfname(r.get(), i)), tipoDoOid(PQftype(r.get(), i)), PQftype(r.get(), i)});
    const int linhas = PQntuples(r.get());
    resultado.linhas.reserve(linhas);
    for (int l = 0; l < linhas; ++l) {
        QVariantList linha;
        linha.reserve(colunas);
        for (int i = 0; i < colunas; ++i)
            linha.append(valorColuna(r.get(), l, i, PQftype(r.get(), i)));
        resultado.linhas.append(std::move(linha));
    }
    return resultado;
}

QString TextoColuna(const QVariant &valor)
{
    return valor.isNull() ? QString() : TextoValor(valor);
}
