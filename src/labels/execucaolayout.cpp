#include "execucaolayout.h"

#include "session/adiados.h"
#include "session/consulta.h"
#include "session/erros.h"

#include <QHash>
#include <QMutex>
#include <QSqlError>

#include <libpq-fe.h>

#include <optional>

namespace {

// What a session keeps of a layout: the layout as read and its data query's description.
struct LayoutGuardado {
    LayoutRegistro layout;
    QList<ColunaLayout> colunas;
};

// Kept by session, layout, data query, variant and the kinds of the values bound; a session
// rarely prints more than a handful of layouts, so the whole store is dropped when it grows past
// this many.
constexpr qsizetype MaximoGuardados = 256;
QMutex mutexGuardados;
QHash<QByteArray, LayoutGuardado> guardados;

const QByteArray NomeLeitura = QByteArrayLiteral("desossa_leitura_layout");

QByteArray chaveGuardado(const QSqlDatabase &banco, const QVariant &idLayout, const QString &sqlDados,
                         VarianteLayout variante, const QList<QPair<QString, ValorSql>> &valores)
{
    PGconn *c = conexaoPg(banco);
    if (!c)
        return {};
    QByteArray chave = QByteArray::number(quintptr(c), 16) + ':' + QByteArray::number(PQbackendPID(c)) + '|'
                       + idLayout.toString().toUtf8() + '|' + QByteArray::number(int(variante)) + '|';
    for (const auto &[nome, valor] : valores)
        chave += nome.toUtf8() + '=' + QByteArray::number(int(valor.tipo)) + ',';
    return chave + '|' + sqlDados.toUtf8();
}

std::optional<LayoutGuardado> guardado(const QByteArray &chave)
{
    QMutexLocker trava(&mutexGuardados);
    const auto it = guardados.constFind(chave);
    if (it == guardados.cend())
        return std::nullopt;
    return *it;
}

void guarda(const QByteArray &chave, const LayoutGuardado &layout)
{
    QMutexLocker trava(&mutexGuardados);
    if (guardados.size() >= MaximoGuardados)
        guardados.clear();
    guardados.insert(chave, layout);
}

void esquece(const QByteArray &chave)
{
    QMutexLocker trava(&mutexGuardados);
    guardados.remove(chave);
}

// The label in one round trip from what was kept; nothing when what was kept no longer holds
// (or the trip could not tell).
std::optional<LayoutExecutado> executaGuardado(const QSqlDatabase &banco, const QVariant &idLayout,
                                               const LayoutGuardado &g,
                                               const QList<QPair<QString, ValorSql>> &valores, bool exigeTodos,
                                               VarianteLayout variante, const QString &sqlDados)
{
    static const QString leitura = ParametrosPosicionais(SqlLeituraLayout()).sql;
    LayoutExecutado e;
    RodadaLayout r;
    try {
        e.sql = AnalisaSqlLayout(sqlDados.isEmpty() ? g.layout.sql : sqlDados);
        e.valoresDados = ValoresParametros(e.sql, valores, exigeTodos);
        e.composicao = ComporLayout(e.sql, e.valoresDados, g.colunas, g.layout.campos, variante);
        ExecutorSqlLayout executor(banco);
        r = executor.executaConferindo({NomeLeitura, leitura, {ValorSqlDe(idLayout)}}, e.sql.posicional,
                                       e.valoresDados, e.composicao.sql, e.composicao.valores);
    } catch (const Erro &) {
        // What was kept does not take these values, or the trip did not go: the three trips say.
        return std::nullopt;
    }
    if (r.sessaoEncerrada)
        throw ErroConexao(QSqlError(QStringLiteral("QPSQL"), r.erro, QSqlError::ConnectionError));
    if (!r.leitura || !r.colunas || *r.colunas != g.colunas || LayoutDasLinhas(LinhasResultado(r.leitura, 0)) != g.layout)
        return std::nullopt;
    if (!r.resultado) {
        if (r.semTipo)
            return std::nullopt;
        throw Erro(r.erro);
    }
    e.resultado = std::move(*r.resultado);
    return e;
}

} // namespace

LayoutExecutado ExecutaLayoutRegistro(const QSqlDatabase &banco, const QVariant &idLayout,
                                      const QList<QPair<QString, ValorSql>> &valores, bool exigeTodos,
                                      VarianteLayout variante, const QString &sqlDados)
{
    const QByteArray chave = chaveGuardado(banco, idLayout, sqlDados, variante, valores);
    if (const std::optional<LayoutGuardado> g = guardado(chave)) {
        if (std::optional<LayoutExecutado> e = executaGuardado(banco, idLayout, *g, valores, exigeTodos, variante,
                                                               sqlDados))
            return std::move(*e);
        esquece(chave);
    }
    // The layout's definition and description do not wait on what a unit of work holds for its
    // next trip (its registration, which takes the order's lock): that goes with the run, ahead of
    // the run's own read-only block.
    LayoutExecutado e;
    ExecutorSqlLayout executor(banco);
    std::optional<LayoutRegistro> lido;
    QList<ColunaLayout> colunas;
    {
        const SoInicioAdiado soInicio;
        lido = LeLayoutRegistro(banco, idLayout);
        e.sql = AnalisaSqlLayout(sqlDados.isEmpty() ? lido->sql : sqlDados);
        e.valoresDados = ValoresParametros(e.sql, valores, exigeTodos);
        colunas = executor.descreve(e.sql.posicional, e.valoresDados, true);
    }
    const LayoutRegistro &layout = *lido;
    e.composicao = ComporLayout(e.sql, e.valoresDados, colunas, layout.campos, variante);
    e.resultado = executor.executa(e.composicao.sql, e.composicao.valores);
    if (!chave.isEmpty())
        guarda(chave, {layout, colunas});
    return e;
}
