#pragma once

#include "tpesquisapalavra.h"

#include <QVariant>

// An older search dialog, created at load and reused until LibExit: like TF_PesquisaGlobal5
// without an initial order, with "Contendo" first among the operators, the button
// "&Pesquisar", no automatic OK on a single row, and the ROWID column shown like any other.
class TF_PesquisaGlobal2 : public TPesquisaPalavra {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QWidget *parent = nullptr);

    // The value of the 1-based column ResultField of the row chosen with OK, null on cancel.
    QVariant Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style);

    QToolButton *B_Pesquisa;
};
