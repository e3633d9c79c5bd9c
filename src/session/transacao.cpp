#include "transacao.h"

#include "adiados.h"
#include "consulta.h"
#include "datamodule.h"
#include "erros.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <libpq-fe.h>

#include <atomic>

// Numbers the savepoints across all connections and threads, so nested units get different names:
// desossa_unidade_1, then desossa_unidade_2.
static std::atomic<int> g_savepoints{0};

std::function<void(const QString &sql)> Transacao::aoControlar;
std::function<void()> Transacao::aoComitado;

// The transactions started and not yet ended, by connection; each thread keeps its own
// connections.
static thread_local QHash<QString, int> g_abertas;

bool Transacao::aberta(const QSqlDatabase &banco)
{
    return g_abertas.value(banco.connectionName()) > 0;
}

void Transacao::encerra()
{
    m_iniciou = false;
    if (--g_abertas[m_banco.connectionName()] <= 0)
        g_abertas.remove(m_banco.connectionName());
}

static void contaIda(const QString &sql)
{
    if (Transacao::aoControlar)
        Transacao::aoControlar(sql);
}

Transacao::Transacao(const QSqlDatabase &banco, Inicio inicio) : m_banco(banco)
{
    TDataModule_Library::restabeleceSePerdida(m_banco);
    if (emTransacao(m_banco)) {
        EnviaAdiados(m_banco);
        const QString nome = QStringLiteral("desossa_unidade_%1").arg(++g_savepoints);
        QSqlQuery q(m_banco);
        contaIda(QStringLiteral("savepoint ") + nome);
        if (!q.exec(QStringLiteral("savepoint ") + nome))
            lancaFalha(m_banco, q.lastError());
        m_savepoint = nome;
        return;
    }
    if (inicio == Adiado) {
        ComandosAdiados comandos;
        comandos.envios << [](pg_conn *c) { return PQsendQueryParams(c, "begin", 0, nullptr, nullptr, nullptr, nullptr, 0); };
        comandos.textos << QStringLiteral("begin");
        comandos.abreTransacao = true;
        AdiaParaProximaIda(m_banco, std::move(comandos));
    } else {
        contaIda(QStringLiteral("begin"));
        if (!m_banco.transaction())
            lancaFalha(m_banco, m_banco.lastError());
    }
    m_iniciou = true;
    ++g_abertas[m_banco.connectionName()];
}

Transacao::~Transacao()
{
    rollback();
}

void Transacao::commit()
{
    // What the unit holds goes before its end; a failure there undoes the unit.
    try {
        EnviaAdiados(m_banco);
    } catch (const FalhaAdiada &falha) {
        rollback();
        falha.relanca();
    }
    if (!m_savepoint.isEmpty()) {
        QSqlQuery q(m_banco);
        contaIda(QStringLiteral("release savepoint ") + m_savepoint);
        const bool ok = q.exec(QStringLiteral("release savepoint ") + m_savepoint);
        const QSqlError erro = q.lastError();
        if (!ok) {
            rollback();
            lancaFalha(m_banco, erro);
        }
        m_savepoint.clear();
        return;
    }
    if (!m_iniciou)
        return;
    encerra();
    contaIda(QStringLiteral("commit"));
    if (!m_banco.commit()) {
        const QSqlError erro = m_banco.lastError();
        m_banco.rollback();
        lancaFalha(m_banco, erro);
    }
    if (aoComitado)
        aoComitado();
}

void Transacao::rollback()
{
    if (!m_savepoint.isEmpty()) {
        // What the unit holds is undone with it: it goes first, whatever it answers.
        try {
            EnviaAdiados(m_banco);
        } catch (const FalhaAdiada &) {
        }
        // A lost connection has nothing left to undo: the failure that ended it is the one reported.
        QSqlQuery q(m_banco);
        contaIda(QStringLiteral("rollback to savepoint ") + m_savepoint);
        if (q.exec(QStringLiteral("rollback to savepoint ") + m_savepoint)) {
            contaIda(QStringLiteral("release savepoint ") + m_savepoint);
            q.exec(QStringLiteral("release savepoint ") + m_savepoint);
        }
        m_savepoint.clear();
        return;
    }
    if (!m_iniciou)
        return;
    encerra();
    // Nothing of the unit went to the server: nothing to undo there.
    if (InicioAdiado(conexaoPg(m_banco))) {
        DescartaAdiados(m_banco);
        return;
    }
    contaIda(QStringLiteral("rollback"));
    m_banco.rollback();
}
