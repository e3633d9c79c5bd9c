#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QString>

#include <functional>

class TQuery;

// A column of a banded grid: the field shown, its caption, the band it sits in, how its values
// and its footer sum (when it has one) are written.
struct ColunaBanda {
    QString campo;
    QString titulo;
    int banda = 0;
    bool somaRodape = false;
    std::function<QString(const QVariant &)> formato;
    std::function<QString(const QVariant &)> formatoSoma;
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
};

// The rows of a TQuery for a banded grid, flat or grouped by the value of one field. Grouped,
// the top level holds one row per group (in the order the groups first appear in the data set)
// and each group the records that carry its value; flat, the top level holds the records. The
// grid's current row and the data set's current record follow each other (conectaGrade).
class ModeloGradeBandas : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit ModeloGradeBandas(TQuery *query, QObject *parent = nullptr);

    TQuery *query() const { return m_query; }
    void setColunas(const QList<ColunaBanda> &colunas);
    const QList<ColunaBanda> &colunas() const { return m_colunas; }
    int colunaDoCampo(const QString &campo) const;
    // Captions (in the current language).
    void setTitulo(const QString &campo, const QString &titulo);

    // Groups the records by a field; an empty name shows them flat.
    void agrupaPor(const QString &campo);
    QString campoGrupo() const { return m_campoGrupo; }
    int quantidadeGrupos() const { return int(m_grupos.size()); }
    QString tituloGrupo(int grupo) const;

    // The index of a record of the data set, and the record of an index (-1 for a group row).
    QModelIndex indiceDoRegistro(int registro, int coluna = 0) const;
    int registroDoIndice(const QModelIndex &indice) const;

    // The text shown for a record in a column, and the footer text of a column (empty when the
    // column has no sum).
    QString texto(int registro, int coluna) const;
    QString textoRodape(int coluna) const;

    // Further roles of a record's cells (colours): an invalid value keeps the grid's default.
    std::function<QVariant(int registro, int papel)> estiloRegistro;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    struct Grupo {
        QString valor;
        QList<int> registros;
    };
    struct Posicao {
        int grupo = -1;
        int linha = -1;
    };

    void reinicia();
    void atualiza();
    void montaGrupos();
    QVariant valor(int registro, int coluna) const;

    TQuery *m_query;
    QList<ColunaBanda> m_colunas;
    QString m_campoGrupo;
    QList<Grupo> m_grupos;
    QList<Posicao> m_posicoes;
    int m_registros = 0;
};
