#pragma once

#include "tpesquisabase.h"

#include <QVariant>
#include <QVariantList>

class QLineEdit;
class QRadioButton;

// The oldest search dialog, created at load and reused until LibExit. The caller prepares
// Query itself (a SELECT on Data_Base with a parameter named WordSearch, which a LIKE compares),
// sets WordSearch (show the search bar) and ResultField (1-based), then calls Open. The typed
// word goes to that parameter upper-cased, trimmed and wrapped in "%" as the radio buttons say.
class TF_PesquisaGlobal : public TPesquisaBase {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(QWidget *parent = nullptr);

    bool WordSearch = false;
    int ResultField = 1;

    QToolButton *B_Localiza;
    QWidget *Panel1;
    QLineEdit *Word_Search;
    QRadioButton *RadioConteudo;
    QRadioButton *RadioIniciado;
    QRadioButton *RadioFinalizado;

    // Shows the dialog over the prepared query (opened here when the caller has not) and
    // returns the value of column ResultField of the row chosen with OK, null otherwise. The
    // query is closed afterwards.
    QVariant Open();
    // A 1-based column of the row chosen at the last OK (null when there is none).
    QVariant GetResults(int indice) const;
    // Orders the query by a column (0-based), ascending, or descending when it is already
    // ascending by it; the filter and the parameters stay.
    void OrdenaPorTitulo(int coluna);

protected:
    void pesquisa() override;
    void ordenaPorTitulo(int coluna) override;
    void traduz() override;
    bool eventFilter(QObject *objeto, QEvent *event) override;

private:
    QVariantList m_resultados;
};
