#include "transacao.h"

#include "consulta.h"
#include "erros.h"

#include <QSqlError>

Transacao::Transacao(const QSqlDatabase &banco) : m_banco(banco)
{
    if (emTransacao(m_banco))
        return;
    if (!m_banco.transaction())
        throw ErroBanco(m_banco.lastError());
    m_iniciou = true;
}

Transacao::~Transacao()
{
    if (m_iniciou)
        m_banco.rollback();
}

void Transacao::commit()
{
    if (!m_iniciou)
        return;
    m_iniciou = false;
    if (!m_banco.commit()) {
        const QSqlError erro = m_banco.lastError();
        m_banco.rollback();
        throw ErroBanco(erro);
    }
}

void Transacao::rollback()
{
    if (!m_iniciou)
        return;
    m_iniciou = false;
    m_banco.rollback();
}
