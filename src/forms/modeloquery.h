#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

#include <functional>

class QAbstractItemView;
class TQuery;

// A grid model over a TQuery: one row per record of the data set, one column per field shown.
// The grid's current row and the data set's current record follow each other (conectaGrade);
// edits made in the grid go into the data set's current record (edit state), so the form's
// save/cancel decide about them. Values are shown in the module's formats: dates dd/mm/yyyy,
// numbers with "." and, for numeric columns with fixed decimals, rounded exactly.
// Every row of the query is a row of the grid; a query that reads its rows as they are reached
// (TQuery::LinhasPorLeitura) reads them as the grid paints or moves to them.
class ModeloQuery : public QAbstractTableModel {
    Q_OBJECT
public:
    struct Coluna {
        Coluna(QString campo_ = {}, QString titulo_ = {}, int decimais_ = -1)
            : campo(std::move(campo_)), titulo(std::move(titulo_)), decimais(decimais_) {}
        QString campo;
        QString titulo;
        int decimais = -1;             // numeric columns: fixed decimals 0 to 3; -1 as stored
        bool milhar = false;           // with fixed decimals: "," between thousands
        int digitos = 0;               // whole numbers: at least this many digits, zeros before
        QString formatoData;           // date/time columns: a QDateTime format; empty: the module's
        Qt::Alignment alinhamento = {}; // empty: numbers right, everything else left
        bool somenteLeitura = false;
    };

    explicit ModeloQuery(TQuery *query, QObject *parent = nullptr);

    TQuery *query() const { return m_query; }
    // The columns shown; without any, every field of the query titled by its name.
    void setColunas(const QList<Coluna> &colunas);
    QList<Coluna> colunas() const;
    QString campo(int coluna) const;
    int colunaDoCampo(const QString &campo) const;
    // Cells may be edited (columns not read-only).
    void setEditavel(bool editavel) { m_editavel = editavel; }
    bool editavel() const { return m_editavel; }
    // Further roles per cell (colours, fonts, check states): asked for every role that the
    // model does not answer itself; an invalid value means the view's default.
    std::function<QVariant(int linha, const QString &campo, int papel)> estilo;

    // Shows the model in a grid and keeps the grid's current row and the query's current
    // record together.
    void conectaGrade(QAbstractItemView *grade);

    // The text a value is shown with in a column.
    QString texto(const QVariant &valor, int coluna) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    void reinicia();
    void dadosMudaram();
    // The field index and kind of every column, looked up once per opening of the query rather
    // than by name for every cell painted.
    void mapeiaCampos();
    // A value of the query for the grid: a row not yet read is read now; when that fails the cell
    // is empty, the failure goes to the error handler once the grid is done, and no other row is
    // read until the query opens again.
    QVariant valor(int linha, int campo) const;
    int indiceCampo(int coluna) const;
    bool numerico(int coluna) const;

    TQuery *m_query;
    QList<Coluna> m_colunas;
    bool m_colunasDefinidas = false;
    bool m_editavel = false;
    int m_linhas = 0;
    QList<int> m_indices;     // per column: the query's field, -1 when none
    QList<bool> m_numericos;  // per column: a numeric field
    mutable bool m_leituraFalhou = false;
};

// The markers that divide a data set's statement into its parts.
inline constexpr auto MarcadorWhere = "/* Clausula WHERE */";
inline constexpr auto MarcadorOrderBy = "/* Clausula ORDER BY */";

// The statement's lines ordered by a field: the lines from the last ordering marker on are
// replaced (a marker on the first line does not count); without a marker the filter marker is
// appended first. The field name is quoted, a double quote in it doubled.
QStringList SqlOrdenadoPor(const QStringList &sql, const QString &campo);
// Title click on a grid over a ModeloQuery: re-orders the query by the column's field and
// opens it again, with the hourglass cursor meanwhile.
void OrdenaPeloTitulo(QAbstractItemView *grade, int coluna);
