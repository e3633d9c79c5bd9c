/*
 * Shows and edits a query in a grid, with optional column definitions, and sorts it by a chosen
 * column. The query's signals lead to reinicia or dadosMudaram, which keep the cached row count
 * and column maps in step; data() works from those caches and fetches values through valor().
 * conectaGrade ties the grid's current row to the query's record in both directions.
 * OrdenaPeloTitulo rewrites the SQL with SqlOrdenadoPor and reopens the query.
 */
#include "modeloquery.h"

#include "session/erros.h"
#include "session/peso.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QSqlField>
#include <QTimer>

#include <exception>

ModeloQuery::ModeloQuery(TQuery *query, QObject *parent) : QAbstractTableModel(parent), m_query(query)
{
    connect(m_query, &TQuery::aberto, this, &ModeloQuery::reinicia);
    connect(m_query, &TQuery::fechado, this, &ModeloQuery::reinicia);
    connect(m_query, &TQuery::dadosMudaram, this, &ModeloQuery::dadosMudaram);
    // The query may already be open, and then no signal would come to fill these.
    m_linhas = m_query->active() ? m_query->recordCount() : 0;
    mapeiaCampos();
}

void ModeloQuery::reinicia()
{
    beginResetModel();
    // Lets valor() try unread rows again after an earlier failure.
    m_leituraFalhou = false;
    m_linhas = m_query->active() ? m_query->recordCount() : 0;
    mapeiaCampos();
    endResetModel();
}

// Caches each column's field position and whether it is numeric, so that painting need not look
// them up per cell. It has to run again whenever the query's fields or the column definitions
// change.
void ModeloQuery::mapeiaCampos()
{
    const QSqlRecord campos = m_query->fields();
    const int colunas = columnCount();
    m_indices.resize(colunas);
    m_numericos.resize(colunas);
    for (int coluna = 0; coluna < colunas; ++coluna) {
        // A defined column whose field the query lacks gets -1: columns A, B, X over fields A, B
        // map to 0, 1, -1. Such a column is not numeric, and data() leaves it blank.
        const int indice = m_colunasDefinidas ? campos.indexOf(campo(coluna)) : coluna;
        m_indices[coluna] = indice;
        switch (campos.field(indice).metaType().id()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            m_numericos[coluna] = true;
            break;
        default:
            m_numericos[coluna] = false;
        }
    }
}

// With the same number of rows the cells are just repainted, which keeps the selection and scroll
// position. A change from 10 to 11 rows needs a full reset, because views must be told of a new
// shape.
void ModeloQuery::dadosMudaram()
{
    const int linhas = m_query->active() ? m_query->recordCount() : 0;
    if (linhas != m_linhas) {
        reinicia();
        return;
    }
    if (linhas > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(linhas - 1, columnCount() - 1));
}

// An empty list goes back to one column per field of the query.
void ModeloQuery::setColunas(const QList<Coluna> &colunas)
{
    beginResetModel();
    m_colunas = colunas;
    m_colunasDefinidas = !colunas.isEmpty();
    mapeiaCampos();
    endResetModel();
}

QList<ModeloQuery::Coluna> ModeloQuery::colunas() const
{
    if (m_colunasDefinidas)
        return m_colunas;
    QList<Coluna> todas;
    const QSqlRecord campos = m_query->fields();
    // Without definitions the field name serves as both field and title.
    for (int i = 0; i < campos.count(); ++i)
        todas.append(Coluna(campos.fieldName(i), campos.fieldName(i)));
    return todas;
}

QString ModeloQuery::campo(int coluna) const
{
    if (m_colunasDefinidas)
        return m_colunas.value(coluna).campo;
    return m_query->fields().fieldName(coluna);
}

// Ignores letter case and returns the first match, or -1 when no column shows the field.
int ModeloQuery::colunaDoCampo(const QString &nome) const
{
    for (int coluna = 0; coluna < columnCount(); ++coluna)
        if (campo(coluna).compare(nome, Qt::CaseInsensitive) == 0)
            return coluna;
    return -1;
}

int ModeloQuery::indiceCampo(int coluna) const
{
    return m_indices.value(coluna, -1);
}

bool ModeloQuery::numerico(int coluna) const
{
    return m_numericos.value(coluna, false);
}

// The first rule that applies wins: null gives empty text, then the date format, fixed decimals,
// zero padding and at last TextoValor.
QString ModeloQuery::texto(const QVariant &valor, int coluna) const
{
    if (valor.isNull())
        return {};
    const Coluna definicao = m_colunasDefinidas ? m_colunas.value(coluna) : Coluna();
    if (!definicao.formatoData.isEmpty()
        && (valor.metaType().id() == QMetaType::QDateTime || valor.metaType().id() == QMetaType::QDate))
        return valor.toDateTime().toString(definicao.formatoData);
    // Decimals outside 0 to 3 skip this branch and fall through to the next rules.
    if (definicao.decimais >= 0 && definicao.decimais <= 3 && numerico(coluna)) {
        const Peso numero = Peso::deVariant(valor);
        return definicao.milhar ? numero.textoMilhar(definicao.decimais) : numero.texto(definicao.decimais);
    }
    if (definicao.digitos > 0 && numerico(coluna)) {
        const qint64 inteiro = valor.toLongLong();
        // The sign is kept out of the padding: with 5 digits, 42 becomes 00042 and -42 becomes
        // -00042. Longer numbers are not cut.
        const QString digitos = QString::number(qAbs(inteiro)).rightJustified(definicao.digitos, u'0');
        return inteiro < 0 ? u'-' + digitos : digitos;
    }
    return TextoValor(valor);
}

int ModeloQuery::rowCount(const QModelIndex &parent) const
{
    // The cached count is given, not the query's live one, because a view must learn of new rows
    // through a reset.
    return parent.isValid() ? 0 : m_linhas;
}

int ModeloQuery::columnCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_colunasDefinidas ? int(m_colunas.size()) : m_query->fieldCount();
}

QVariant ModeloQuery::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_linhas)
        return {};
    const int campo = indiceCampo(index.column());
    if (campo < 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return texto(valor(index.row(), campo), index.column());
    case Qt::EditRole:
        return valor(index.row(), campo);
    case Qt::TextAlignmentRole: {
        // An alignment of zero means none was defined; numbers then go right and the rest left.
        const Qt::Alignment alinhamento = m_colunasDefinidas ? m_colunas.at(index.column()).alinhamento : Qt::Alignment();
        if (alinhamento)
            return QVariant::fromValue(alinhamento);
        return QVariant::fromValue(Qt::AlignVCenter | (numerico(index.column()) ? Qt::AlignRight : Qt::AlignLeft));
    }
    default:
        // Remaining roles, such as colours and fonts, go to the estilo callback when one is set,
        // with the field's name.
        return estilo ? estilo(index.row(), this->campo(index.column()), role) : QVariant();
    }
}

// Rows already read come straight from the query. A later row has to be fetched, which can throw
// in the middle of painting, so the first failure is noted and further unread rows stay blank
// until reinicia. The error is thus reported once, not for each cell.
QVariant ModeloQuery::valor(int linha, int campo) const
{
    if (linha < m_query->linhasLidas())
        return m_query->rowValue(linha, campo);
    if (m_leituraFalhou)
        return {};
    try {
        return m_query->rowValue(linha, campo);
    } catch (const std::exception &) {
        // Painting goes on; the failure is told outside it.
        m_leituraFalhou = true;
        // The exception is carried to the event loop and thrown again inside protegido. The timer
        // is bound to this model, so deleting the model first cancels the report.
        QTimer::singleShot(0, this, protegido([erro = std::current_exception()] { std::rethrow_exception(erro); }));
        return {};
    }
}

QVariant ModeloQuery::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_colunasDefinidas ? m_colunas.value(section).titulo : m_query->fields().fieldName(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ModeloQuery::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && m_editavel && !(m_colunasDefinidas && m_colunas.at(index.column()).somenteLeitura))
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool ModeloQuery::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    bool gravou = false;
    protegido([&] {
        // setFieldValue writes to the current record, so the query must first stand on the edited
        // row.
        if (m_query->recNo() != index.row())
            m_query->moveTo(index.row());
        m_query->setFieldValue(campo(index.column()), value);
        // Reached when nothing above threw; otherwise the result stays false and the view learns
        // that the edit failed.
        gravou = true;
    })();
    return gravou;
}

void ModeloQuery::conectaGrade(QAbstractItemView *grade)
{
    // Must come first: setModel gives the grid the selection model that is connected below.
    grade->setModel(this);
    auto sincronizaGrade = [this, grade] {
        const int linha = m_query->recNo();
        // Stopping when the row already matches, here and in the handler below, keeps the two
        // directions from calling each other endlessly.
        if (linha < 0 || linha >= m_linhas || grade->currentIndex().row() == linha)
            return;
        const int coluna = grade->currentIndex().isValid() ? grade->currentIndex().column() : 0;
        grade->setCurrentIndex(index(linha, coluna));
    };
    connect(m_query, &TQuery::registroMudou, grade, sincronizaGrade);
    // A reset clears the grid's current cell, so the query's position is put back afterwards.
    connect(this, &QAbstractItemModel::modelReset, grade, sincronizaGrade);
    connect(grade->selectionModel(), &QItemSelectionModel::currentRowChanged, m_query,
            protegido([this](const QModelIndex &atual, const QModelIndex &) {
                if (atual.isValid() && atual.row() != m_query->recNo())
                    m_query->moveTo(atual.row());
            }));
    sincronizaGrade();
}

// Cuts the SQL at the last order marker and adds the new clause, so sorting again replaces the old
// order. SELECT, FROM, marker, ORDER BY "A" sorted by B becomes SELECT, FROM, marker, ORDER BY
// "B". SQL without the marker gets both markers appended.
QStringList SqlOrdenadoPor(const QStringList &sql, const QString &campo)
{
    qsizetype marcador = -1;
    for (qsizetype i = 0; i < sql.size(); ++i)
        if (sql.at(i).contains(QLatin1String(MarcadorOrderBy)))
            marcador = i;
    QStringList ordenado = sql;
    if (marcador > 0)
        ordenado.resize(marcador);
    else
        ordenado << QLatin1String(MarcadorWhere);
    QString nome = campo;
    // Doubling the quotes keeps the name one quoted identifier: a"b becomes "a""b".
    nome.replace(u'"', QLatin1String("\"\""));
    ordenado << QLatin1String(MarcadorOrderBy) << QStringLiteral("ORDER BY \"%1\"").arg(nome);
    return ordenado;
}

void OrdenaPeloTitulo(QAbstractItemView *grade, int coluna)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on leaving the function, also when an error is thrown below.
    struct RestauraCursor {
        ~RestauraCursor() { QApplication::restoreOverrideCursor(); }
    } restaura;
    auto *modelo = grade ? qobject_cast<ModeloQuery *>(grade->model()) : nullptr;
    if (!modelo)
        throw Erro(QStringLiteral("A grade não está ligada a um conjunto de dados."));
    const QString campo = modelo->campo(coluna);
    if (campo.isEmpty())
        throw Erro(QStringLiteral("A coluna %1 da grade não tem campo.").arg(coluna));
    TQuery *query = modelo->query();
    query->SQL = SqlOrdenadoPor(query->SQL, campo);
    // The query is closed and opened again so that the rows are fetched with the new SQL.
    query->close();
    query->open();
}
