#pragma once

#include <QHeaderView>
#include <QSet>
#include <QStringList>
#include <QTreeView>

class ModeloGradeBandas;
class TGradeBandas;

// Column captions under band captions: the upper half of the header shows each band's caption
// across the visible columns of that band, the lower half the columns' own captions.
class CabecalhoBandas : public QHeaderView {
    Q_OBJECT
public:
    explicit CabecalhoBandas(QWidget *parent = nullptr);

    void setBandas(const QStringList &titulos) { m_bandas = titulos; viewport()->update(); }
    QString tituloBanda(int banda) const { return m_bandas.value(banda); }

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;

private:
    int bandaDa(int logicalIndex) const;
    QRect faixaDaBanda(int banda) const;

    QStringList m_bandas;
};

// The footer of a banded grid: the sums of the columns that have one, under their columns.
class RodapeGrade : public QWidget {
    Q_OBJECT
public:
    explicit RodapeGrade(TGradeBandas *grade);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TGradeBandas *m_grade;
};

// A read-only grid of a ModeloGradeBandas: bands above the column captions, footer sums, all
// groups expanded when the model groups, whole-row selection of one row. The selected row is
// drawn white on dark blue.
class TGradeBandas : public QTreeView {
    Q_OBJECT
public:
    explicit TGradeBandas(QWidget *parent = nullptr);

    // Shows the model and keeps the grid's current row and the data set's current record together.
    void setModelo(ModeloGradeBandas *modelo);
    ModeloGradeBandas *modelo() const { return m_modelo; }
    CabecalhoBandas *cabecalho() const { return m_cabecalho; }
    RodapeGrade *rodape() const { return m_rodape; }

    // Column by field name.
    void mostraColuna(const QString &campo, bool visivel);
    bool colunaVisivel(const QString &campo) const;

signals:
    // A record row was double-clicked.
    void registroDuploClique(int registro);

protected:
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void sincronizaComRegistro();
    void expandeGrupos();
    void aplicaVisibilidade();

    ModeloGradeBandas *m_modelo = nullptr;
    CabecalhoBandas *m_cabecalho;
    RodapeGrade *m_rodape;
    // Fields whose columns are hidden; kept across the model's resets.
    QSet<QString> m_ocultas;
};
