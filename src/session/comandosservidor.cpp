/*
 * Turns a statement with named parameters into the arrays libpq sends, and keeps track of what is
 * prepared on each session. posicional numbers the names through a cache of texts and converts the
 * values; the envia functions queue the result without waiting for an answer. For a prepared
 * statement the caller asks nomePreparada, takes a novaPreparada when that is empty, and calls
 * lembraPreparada after the server accepts it. Two mutexes guard the caches and the name counter,
 * which all threads share.
 */
#include "comandosservidor.h"

#include "consulta.h"
#include "datahora.h"

#include <QHash>
#include <QLocale>
#include <QMutex>

#include <cmath>

#include <libpq-fe.h>

namespace servidor {

namespace {


// Values travel as text, which the server converts to the parameter's type, except byte arrays,
// which go in binary.
Parametro parametro(const QVariant &valor)
{
    Parametro p;
    if (!valor.isValid() || valor.isNull()) {
        p.nulo = true;
        return p;
    }
    switch (valor.metaType().id()) {
    case QMetaType::Bool:
        // "1" and "0" read as a boolean and as a number alike.
        p.dados = valor.toBool() ? "1" : "0";
        break;
    case QMetaType::Int: case QMetaType::Short: case QMetaType::Long: case QMetaType::LongLong:
    case QMetaType::SChar: case QMetaType::Char:
        p.dados = QByteArray::number(valor.toLongLong());
        break;
    case QMetaType::UInt: case QMetaType::UShort: case QMetaType::ULong: case QMetaType::ULongLong:
    case QMetaType::UChar:
        p.dados = QByteArray::number(valor.toULongLong());
        break;
    case QMetaType::Double: case QMetaType::Float: {
        // Finite numbers take the shortest digits that read back as the same double, in the C
        // locale: 0.1 goes as 0.1, with a point whatever the workstation's language.
        const double numero = valor.toDouble();
        if (std::isnan(numero))
            p.dados = "NaN";
        else if (std::isinf(numero))
            p.dados = numero > 0 ? "Infinity" : "-Infinity";
        else
            p.dados = QLocale::c().toString(numero, 'g', QLocale::FloatingPointShortest).toLatin1();
        break;
    }
    case QMetaType::QDate:
        p.dados = valor.toDate().toString(Qt::ISODate).toLatin1();
        break;
    case QMetaType::QTime:
        p.dados = valor.toTime().toString(QStringLiteral("HH:mm:ss.zzz")).toLatin1();
        break;
    case QMetaType::QDateTime:
        // The plant's digits: the server stores them as they are, in no zone of the workstation.
        p.dados = TextoDataHoraBanco(valor.toDateTime()).toLatin1();
        break;
    case QMetaType::QByteArray:
        p.dados = valor.toByteArray();
        p.binario = true;
        break;
    default:
        p.dados = valor.toString().toUtf8();
        break;
    }
    return p;
}


// A statement's numbered text as sent and its parameters' names in order.
struct Numerado {
    QByteArray texto;
    QStringList nomes;
};

// The numbered form of each statement text, worked out once: a station sends the same few texts
// again and again. The store is dropped whole when it grows past this many texts.
constexpr qsizetype MaximoNumerados = 1024;
QMutex mutexNumerados;
QHash<QString, Numerado> numerados;

Numerado numeraSql(const QString &sql)
{
    {
        QMutexLocker trava(&mutexNumerados);
        const auto it = numerados.constFind(sql);
        if (it != numerados.cend())
            return *it;
    }
    // Parsed outside the lock: two threads may both do it for one text, and the second insert just
    // stores an equal value.
    const SqlPosicional p = ParametrosPosicionais(sql);
    const Numerado n{p.sql.toUtf8(), p.nomes};
    QMutexLocker trava(&mutexNumerados);
    if (numerados.size() >= MaximoNumerados)
        numerados.clear();
    numerados.insert(sql, n);
    return n;
}

// The statements prepared on each session: by connection and server process (a connection
// opened again is a new session), the name of each text.
QMutex mutexPreparadas;
QHash<QByteArray, QHash<QByteArray, QByteArray>> preparadas;
quint64 ultimaPreparada = 0;

// A new connection may reuse a freed address, so the server process number is added to tell them
// apart: address 1f40 (hexadecimal) and process 812 give 1f40:812.
QByteArray chaveSessao(PGconn *conexao)
{
    return QByteArray::number(quintptr(conexao), 16) + ':' + QByteArray::number(PQbackendPID(conexao));
}

} // namespace

std::unique_ptr<Posicional> posicional(const QString &sql, const QVariantMap &valores)
{
    auto p = std::make_unique<Posicional>();
    const Numerado numerado = numeraSql(sql);
    p->texto = numerado.texto;
    const qsizetype n = numerado.nomes.size();
    p->parametros.reserve(n);
    for (const QString &nome : numerado.nomes) {
        auto it = valores.constFind(nome);
        // Without an exact match, a name differing only in case is accepted; a name with no value
        // at all is sent as null.
        if (it == valores.cend()) {
            for (it = valores.cbegin(); it != valores.cend(); ++it)
                if (it.key().compare(nome, Qt::CaseInsensitive) == 0)
                    break;
        }
        p->parametros << parametro(it == valores.cend() ? QVariant() : it.value());
    }
    p->valores.resize(n);
    p->tamanhos.resize(n);
    p->formatos.resize(n);
    // The pointers lead into the buffers held in parametros, so that list must not change before
    // the send. A null pointer means SQL null; the length matters only for binary values.
    for (qsizetype i = 0; i < n; ++i) {
        const Parametro &valor = p->parametros.at(i);
        p->valores[i] = valor.nulo ? nullptr : valor.dados.constData();
        p->tamanhos[i] = int(valor.dados.size());
        p->formatos[i] = valor.binario ? 1 : 0;
    }
    return p;
}

int enviaParametros(PGconn *conexao, const Posicional &p)
{
    // No parameter types are given, so the server infers them; the final 0 asks for results as
    // text.
    return PQsendQueryParams(conexao, p.texto.constData(), p.quantos(), nullptr, p.valores.constData(),
                             p.tamanhos.constData(), p.formatos.constData(), 0);
}

int enviaPreparada(PGconn *conexao, const QByteArray &nome, const Posicional &p)
{
    return PQsendQueryPrepared(conexao, nome.constData(), p.quantos(), p.valores.constData(), p.tamanhos.constData(),
                               p.formatos.constData(), 0);
}

int enviaSimples(PGconn *conexao, const char *sql)
{
    // Uses the parameter call even with no parameters, because PQsendQuery is not allowed in
    // pipeline mode.
    return PQsendQueryParams(conexao, sql, 0, nullptr, nullptr, nullptr, nullptr, 0);
}

QByteArray nomePreparada(PGconn *conexao, const QByteArray &sql)
{
    QMutexLocker trava(&mutexPreparadas);
    return preparadas.value(chaveSessao(conexao)).value(sql);
}

QByteArray novaPreparada()
{
    QMutexLocker trava(&mutexPreparadas);
    // One counter serves the whole process, so a name is not handed out twice, whichever session
    // it is for.
    return "desossa_" + QByteArray::number(++ultimaPreparada);
}

void lembraPreparada(PGconn *conexao, const QByteArray &sql, const QByteArray &nome)
{
    QMutexLocker trava(&mutexPreparadas);
    preparadas[chaveSessao(conexao)].insert(sql, nome);
}

void esquecePreparada(PGconn *conexao, const QByteArray &sql)
{
    QMutexLocker trava(&mutexPreparadas);
    preparadas[chaveSessao(conexao)].remove(sql);
}

bool preparadaPerdida(const PGresult *resultado)
{
    const char *estado = PQresultErrorField(resultado, PG_DIAG_SQLSTATE);
    // 26000 means the session knows no statement of that name; 0A000 is what the server raises,
    // among other cases, when a cached plan's result type has changed. qstrcmp accepts a null
    // code.
    return qstrcmp(estado, "26000") == 0 || qstrcmp(estado, "0A000") == 0;
}

} // namespace servidor
