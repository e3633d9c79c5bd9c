/*
 * Shows an open query as a grid, reading cell values from the query on demand and holding just the
 * check marks itself. recarrega rebuilds the marks inside a model reset, both when the query
 * signals dadosMudaram and when setCampoMarca names another field. A tick made in the grid arrives
 * through setData and changes m_marcas, not the query.
 */
#include "modelopesquisa.h"

#include "session/rotinas.h"
#include "session/tquery.h"

#include <QLocale>
#include <QSqlField>

ModeloPesquisa::ModeloPesquisa(TQuery *query, QObject *parent)
    : QAbstractTableModel(parent), m_query(query)
{
    // A query that is already open needs no first load here: counts and values are read live, and
    // marks wait for setCampoMarca.
    connect(m_query, &TQuery::dadosMudaram, this, &ModeloPesquisa::recarrega);
}

void ModeloPesquisa::recarrega()
{
    beginResetModel();
    // Stays -1 when the field is unset or not found. No valid cell has that column, so the
    // check-box branches are then off and m_marcas stays empty.
    m_colunaMarca = -1;
    m_marcas.clear();
    if (m_query->active() && !m_campoMarca.isEmpty()) {
        for (int i = 0; i < m_query->fieldCount() && m_colunaMarca < 0; ++i)
            if (m_query->fields().fieldName(i).compare(m_campoMarca, Qt::CaseInsensitive) == 0)
                m_colunaMarca = i;
        for (int linha = 0; m_colunaMarca >= 0 && linha < m_query->recordCount(); ++linha)
            m_marcas << ValorVerdadeiro(m_query->rowValue(linha, m_colunaMarca));
    }
    endResetModel();
}

void ModeloPesquisa::setCampoMarca(const QString &campo)
{
    m_campoMarca = campo;
    recarrega();
}

void ModeloPesquisa::setMarcado(int linha, bool marcado)
{
    // Without a mark column the list is empty, so each row is refused here and no index is built
    // with column -1. An unchanged mark sends no signal.
    if (linha < 0 || linha >= m_marcas.size() || m_marcas.at(linha) == marcado)
        return;
    m_marcas[linha] = marcado;
    const QModelIndex celula = index(linha, m_colunaMarca);
    emit dataChanged(celula, celula, {Qt::CheckStateRole});
}

Qt::ItemFlags ModeloPesquisa::flags(const QModelIndex &indice) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(indice);
    if (indice.isValid() && indice.column() == m_colunaMarca)
        f |= Qt::ItemIsUserCheckable;
    return f;
}

bool ModeloPesquisa::setData(const QModelIndex &indice, const QVariant &valor, int papel)
{
    if (!indice.isValid() || indice.column() != m_colunaMarca || papel != Qt::CheckStateRole)
        return false;
    // A partially checked state counts as unmarked.
    setMarcado(indice.row(), valor.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

// Text is trimmed and upper-cased first: " s " gives true, "0.5" is a number other than zero and
// gives true, "0" and "N" give false. The C locale makes the decimal point independent of the
// system's settings.
bool ValorVerdadeiro(const QVariant &valor)
{
    if (valor.isNull())
        return false;
    if (valor.metaType().id() == QMetaType::Bool)
        return valor.toBool();
    const QString texto = valor.toString().trimmed().toUpper();
    static const QStringList sim{QStringLiteral("S"), QStringLiteral("SIM"), QStringLiteral("T"),
                                 QStringLiteral("TRUE"), QStringLiteral("Y"), QStringLiteral("A")};
    if (sim.contains(texto))
        return true;
    bool numero = false;
    const double n = QLocale::c().toDouble(texto, &numero);
    return numero && n != 0;
}

int ModeloPesquisa::rowCount(const QModelIndex &pai) const
{
    // Table cells have no children, so a valid parent has no rows; a closed query gives an empty
    // grid.
    return pai.isValid() || !m_query->active() ? 0 : m_query->recordCount();
}

int ModeloPesquisa::columnCount(const QModelIndex &pai) const
{
    return pai.isValid() || !m_query->active() ? 0 : m_query->fieldCount();
}

static bool numerico(const QSqlField &campo)
{
    switch (campo.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

QVariant ModeloPesquisa::data(const QModelIndex &indice, int papel) const
{
    if (!indice.isValid())
        return {};
    if (indice.column() == m_colunaMarca) {
        if (papel == Qt::CheckStateRole)
            return marcado(indice.row()) ? Qt::Checked : Qt::Unchecked;
        // The other roles stay empty, so the value's text does not appear beside the check box.
        return {};
    }
    if (papel == Qt::DisplayRole)
        return TextoValor(m_query->rowValue(indice.row(), indice.column()));
    // Alignment follows the field's type, so digits held in a text field are not right-aligned.
    if (papel == Qt::TextAlignmentRole && numerico(m_query->fields().field(indice.column())))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ModeloPesquisa::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao < columnCount())
        return m_query->fields().fieldName(secao);
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}
