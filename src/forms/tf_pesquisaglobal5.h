#pragma once

#include "tpesquisapalavra.h"

#include <QVariant>

// The search dialog of the module's screens, created at load and reused until LibExit.
class TF_PesquisaGlobal5 : public TPesquisaPalavra {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget *parent = nullptr);

    // Shows the rows of SQL (a SELECT without ordering) and returns the value of the 1-based
    // column ResultField of the row chosen with OK, or null when the user cancels.
    // DefaultField and DefaultOperator (1-based) preselect the search column and operator;
    // OrderField names the column of the initial order (empty for none).
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString &OrderField = {});
    // The same over a SELECT with bound values (names without the colon).
    QVariant Open(const QString &SQL, const QVariantMap &Valores, int ResultField, int DefaultField,
                  int DefaultOperator, pgStyle Style);

    QToolButton *B_Localiza;

    // Declared for callers; Open works from its parameters.
    int ResultField = 0;
    bool WordSearch = false;
    QWidget *TableForm = nullptr;
};
