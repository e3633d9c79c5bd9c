/*
 * Pairs a database transaction with the labels composed while it is open: nested readings share
 * one list, the outermost commit hands it out, and a rollback cuts it back to where that reading
 * began.
 */
#include "production/station/reading/leituratransacional.h"

#include <utility>

LeituraTransacional::LeituraTransacional(const QSqlDatabase &banco, EtiquetasRetidas &retidas)
    : m_transacao(banco), m_retidas(retidas), m_inicio(retidas.m_etiquetas.size()), m_externa(retidas.retendo())
{
    // Counted only after m_externa was taken, or the reading would see itself as the enclosing
    // one.
    ++m_retidas.m_leituras;
}

LeituraTransacional::~LeituraTransacional()
{
    if (!m_terminou)
        rollback();
}

QList<EtiquetaComposta> LeituraTransacional::commit()
{
    // If this throws, m_terminou stays false: retidas() still gives the labels and the destructor
    // rolls back.
    m_transacao.commit();
    termina();
    if (m_externa)
        return {};
    return std::exchange(m_retidas.m_etiquetas, {});
}

QList<EtiquetaComposta> LeituraTransacional::retidas() const
{
    return m_terminou ? QList<EtiquetaComposta>() : m_retidas.m_etiquetas.mid(m_inicio);
}

void LeituraTransacional::rollback()
{
    if (m_terminou)
        return;
    m_transacao.rollback();
    termina();
    m_retidas.m_etiquetas.resize(m_inicio);
}

void LeituraTransacional::termina()
{
    m_terminou = true;
    --m_retidas.m_leituras;
}
