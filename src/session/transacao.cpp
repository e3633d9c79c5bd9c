#include "transacao.h"

#include "consulta.h"
#include "datamodule.h"
#include "erros.h"

#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

#include <atomic>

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

Transacao::Transacao(const QSqlDatabase &banco) : m_banco(banco)
{
    TDataModule_Library::restabeleceSePerdida(m_banco);
    if (emTransacao(m_banco)) {
        const QString nome = QStringLiteral("desossa_unidade_%1").arg(++g_savepoints);
        QSqlQuery q(m_banco);
        contaIda(QStringLiteral("savepoint ") + nome);
        if (!q.exec(QStringLiteral("savepoint ") + nome))
            lancaFalha(m_banco, q.lastError());
        m_savepoint = nome;
        return;
    }
    contaIda(QStringLiteral("begin"));
    if (!m_banco.transaction())
        lancaFalha(m_banco, m_banco.lastError());
    m_iniciou = true;
    ++g_abertas[m_banco.connectionName()];
}

Transacao::~Transacao()
{
    rollback();
}

void Transacao::commit()
{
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
    contaIda(QStringLiteral("rollback"));
    m_banco.rollback();
}
