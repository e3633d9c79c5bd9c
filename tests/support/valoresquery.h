#pragma once

#include <QList>
#include <QVariant>

class TQuery;

// Every value of every row of an open data set, the rows reached in the order given (each row
// index once): what a data set that reads its rows as they are reached hands over, whatever row
// is reached first.
QList<QVariantList> ValoresNaOrdem(TQuery &q, const QList<int> &ordem);
