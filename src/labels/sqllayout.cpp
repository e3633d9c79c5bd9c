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

// One read-only block around the statements of a call: a transaction of its own, or a
// savepoint when the caller's transaction is open; whatever the statements did is undone.
class BlocoSomenteLeitura {
public:
    explicit BlocoSomenteLeitura(PGconn *c) : m_c(c)
    {
        const int limite = plataforma::configuracao(QStringLiteral("etiquetas/tempo_limite_sql"),
                                                    QStringLiteral("10000")).toInt();
        const QByteArray tempo = QByteArray::number(limite > 0 ? limite : 10000);
        m_savepoint = PQtransactionStatus(c) != PQTRANS_IDLE;
        const QByteArray inicio = m_savepoint
            ? "savepoint desossa_layout; set local transaction_read_only = on; set local statement_timeout = " + tempo
            : "begin read only; set local statement_timeout = " + tempo;
        Resultado r(PQexec(c, inicio.constData()));
        if (!ok(r.get())) {
            const QString erro = erroResultado(r.get(), c);
            if (!m_savepoint)
                Resultado(PQexec(c, "rollback"));
            throw Erro(erro);
        }
    }
    ~BlocoSomenteLeitura()
    {
        Resultado(PQexec(m_c, m_savepoint
                                  ? "rollback to savepoint desossa_layout; release savepoint desossa_layout"
                                  : "rollback"));
    }

private:
    PGconn *m_c;
    bool m_savepoint;
};

// Statements whose untyped text parameters the server could not type: they are sent as text
// from the first try on.
QMutex mutexTipados;
QSet<QByteArray> textoTipado;

// Runs the statement (or only describes it); an untyped text parameter whose type the server
// cannot tell from its place (a bare ":NAME" in the select list) is sent as text.
Resultado roda(PGconn *c, const QString &posicional, const QList<ValorSql> &valores, bool somenteDescreve)
{
    const QByteArray sql = posicional.toUtf8();
    std::vector<QByteArray> textos;
    std::vector<const char *> ponteiros;
    for (const ValorSql &v : valores)
        textos.push_back(v.valor.isNull() ? QByteArray() : textoValor(v));
    for (qsizetype i = 0; i < valores.size(); ++i)
        ponteiros.push_back(valores[i].valor.isNull() ? nullptr : textos[i].constData());
    bool jaTipado;
    {
        QMutexLocker trava(&mutexTipados);
        jaTipado = textoTipado.contains(sql);
    }
    for (bool tipado : {jaTipado, true}) {
        std::vector<Oid> tipos;
        for (const ValorSql &v : valores)
            tipos.push_back(oidDe(v.tipo, tipado));
        BlocoSomenteLeitura bloco(c);
        Resultado r;
        // Describing is running the statement for no row: one trip, the columns as it returns them.
        const QByteArray texto = somenteDescreve ? "select * from (\n" + sql + "\n) dados limit 0" : sql;
        r.reset(PQexecParams(c, texto.constData(), int(tipos.size()), tipos.data(), ponteiros.data(),
                             nullptr, nullptr, 0));
        if (ok(r.get()))
            return r;
        const char *estado = PQresultErrorField(r.get(), PG_DIAG_SQLSTATE);
        if (tipado || qstrcmp(estado, "42P18") != 0)
            throw Erro(erroResultado(r.get(), c));
        QMutexLocker trava(&mutexTipados);
        textoTipado.insert(sql);
    }
    return {};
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

QList<ColunaLayout> ExecutorSqlLayout::descreve(const QString &posicional, const QList<ValorSql> &valores)
{
    PGconn *c = conexao(m_banco);
    Resultado r = roda(c, posicional, valores, true);
    QList<ColunaLayout> colunas;
    for (int i = 0; i < PQnfields(r.get()); ++i)
        colunas.append({QString::fromUtf8(PQfname(r.get(), i)), tipoDoOid(PQftype(r.get(), i)), PQftype(r.get(), i)});
    return colunas;
}

ResultadoLayout ExecutorSqlLayout::executa(const QString &posicional, const QList<ValorSql> &valores)
{
    PGconn *c = conexao(m_banco);
    Resultado r = roda(c, posicional, valores, false);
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
