#pragma once

#include <QAbstractTableModel>

class TQuery;

// The read-only grid model of the search dialogs: one row per row of the query, one column per
// field, the field names as titles. It follows the query: opening, closing or reopening it
// resets the grid. Optionally one column (named by setCampoMarca) shows a check box per row
// instead of its value: the marks start from the column's values and live in the model.
class ModeloPesquisa : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModeloPesquisa(TQuery *query, QObject *parent = nullptr);

    int rowCount(const QModelIndex &pai = {}) const override;
    int columnCount(const QModelIndex &pai = {}) const override;
    QVariant data(const QModelIndex &indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

    Qt::ItemFlags flags(const QModelIndex &indice) const override;
    bool setData(const QModelIndex &indice, const QVariant &valor, int papel = Qt::EditRole) override;

    TQuery *query() const { return m_query; }

    // The field (any letter case) whose column marks rows; empty for none.
    void setCampoMarca(const QString &campo);
    int colunaMarca() const { return m_colunaMarca; }
    bool marcado(int linha) const { return m_marcas.value(linha); }
    void setMarcado(int linha, bool marcado);

private:
    void recarrega();

    TQuery *m_query;
    QString m_campoMarca;
    int m_colunaMarca = -1;
    QList<bool> m_marcas;
};

// A flag value read the plant's ways: 'S', 'SIM', 'T', 'TRUE', 'Y', 'A' (any case), a number
// other than 0, or a Boolean true.
bool ValorVerdadeiro(const QVariant &valor);
