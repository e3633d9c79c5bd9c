/*
 * Reads rows in the given order but stores each at its own index, so order 2, 0, 1 still returns
 * row 0 first.
 */
#include "valoresquery.h"

#include "session/tquery.h"

QList<QVariantList> ValoresNaOrdem(TQuery &q, const QList<int> &ordem)
{
    QList<QVariantList> todas(q.recordCount());
    for (int linha : ordem)
        for (int coluna = 0; coluna < q.fieldCount(); ++coluna)
            todas[linha] << q.rowValue(linha, coluna);
    return todas;
}
