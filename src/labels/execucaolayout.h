#pragma once

#include "composicaolayout.h"
#include "sqllayout.h"

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// A record layout run for a label's values: its data query and the values bound to it, the
// statement composed around it and the rows that statement returned.
struct LayoutExecutado {
    SqlLayout sql;
    QList<ValorSql> valoresDados;
    ComposicaoLayout composicao;
    ResultadoLayout resultado;
};

// Runs a record layout: its data query (sqlDados, or the layout's own when empty) with the values
// bound by name (ValoresParametros), composed with the layout's fields.
//
// The first label of a layout on a session reads the layout, describes its data query and runs
// the composed statement: three round trips, each needing the one before (what a unit of work
// holds for its next trip, its writes, goes with the third: adiados.h). The layout and the
// description are then kept for the session, and the next label sends in one round trip the
// layout's read, the description and the statement composed from what was kept; its rows are
// taken only when the layout and the description came back as kept. Otherwise (the layout was
// edited, a column changed its type) the label is run again in three trips and what is kept is
// renewed. A failing statement raises Erro with the server's message.
LayoutExecutado ExecutaLayoutRegistro(const QSqlDatabase &banco, const QVariant &idLayout,
                                      const QList<QPair<QString, ValorSql>> &valores, bool exigeTodos,
                                      VarianteLayout variante, const QString &sqlDados = {});
