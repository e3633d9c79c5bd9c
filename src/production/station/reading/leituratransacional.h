#pragma once

#include "labels/etiquetaestacao.h"
#include "session/transacao.h"

#include <QList>
#include <QSqlDatabase>

// A reading that owns the transaction of the confirmations it makes (a hook trolley: every box or
// none). The labels those confirmations print are held, composed as each box was registered, and
// go to the printer in the order they were confirmed only once the reading commits; a rollback
// prints none, so no label of a weighing that was undone ever reaches the floor.

// The labels held while a reading owns the transaction.
class EtiquetasRetidas {
public:
    bool retendo() const { return m_leituras > 0; }
    void adiciona(EtiquetaComposta etiqueta) { m_etiquetas.append(std::move(etiqueta)); }

private:
    friend class LeituraTransacional;
    int m_leituras = 0;
    QList<EtiquetaComposta> m_etiquetas;
};

class LeituraTransacional {
public:
    // Starts the transaction (a savepoint inside one already open) and holds the labels.
    LeituraTransacional(const QSqlDatabase &banco, EtiquetasRetidas &retidas);
    // Not committed: rolled back, and the labels held since it began are dropped.
    ~LeituraTransacional();
    LeituraTransacional(const LeituraTransacional &) = delete;
    LeituraTransacional &operator=(const LeituraTransacional &) = delete;

    // Commits and gives the labels to print now, in order. Inside another reading they stay
    // held for it, and none is given.
    [[nodiscard]] QList<EtiquetaComposta> commit();
    void rollback();
    // The labels held since it began, until it ends (a commit whose answer was lost keeps them
    // for the caller to send once it knows the commit stands).
    QList<EtiquetaComposta> retidas() const;

private:
    void termina();

    Transacao m_transacao;
    EtiquetasRetidas &m_retidas;
    qsizetype m_inicio;
    bool m_externa; // the labels' owner is an enclosing reading
    bool m_terminou = false;
};
