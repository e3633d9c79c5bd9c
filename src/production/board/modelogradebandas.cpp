/*
 * Adapts the rows of a TQuery to Qt's tree model, either as a flat list or as one level of groups
 * with records under them. montaGrupos makes one pass over the data set and fills two mirrored
 * tables: the records of each group, and the group and line of each record. The index methods
 * translate between tree positions and record numbers through these tables, while cell values are
 * read from the query on demand. The tables must be rebuilt between beginResetModel and
 * endResetModel, because a view may hold indexes into the old layout.
 */
#include "production/board/modelogradebandas.h"

#include "session/peso.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QFont>
#include <QHash>

// Internal id of an index: 0 for the top level, group + 1 for the records inside a group.
static constexpr quintptr NivelSuperior = 0;

ModeloGradeBandas::ModeloGradeBandas(TQuery *query, QObject *parent) : QAbstractItemModel(parent), m_query(query)
{
    connect(m_query, &TQuery::aberto, this, &ModeloGradeBandas::reinicia);
    connect(m_query, &TQuery::fechado, this, &ModeloGradeBandas::reinicia);
    connect(m_query, &TQuery::dadosMudaram, this, &ModeloGradeBandas::atualiza);
    // The query may already be open here, in which case its opening signal has passed and the
    // groups must be built directly.
    montaGrupos();
}

// Needs a full reset because the number of columns may change. The groups stay as they are: they
// depend on the query and the group field, not on the columns.
void ModeloGradeBandas::setColunas(const QList<ColunaBanda> &colunas)
{
    beginResetModel();
    m_colunas = colunas;
    endResetModel();
}

int ModeloGradeBandas::colunaDoCampo(const QString &campo) const
{
    for (int coluna = 0; coluna < m_colunas.size(); ++coluna)
        if (m_colunas.at(coluna).campo.compare(campo, Qt::CaseInsensitive) == 0)
            return coluna;
    return -1;
}

void ModeloGradeBandas::setTitulo(const QString &campo, const QString &titulo)
{
    const int coluna = colunaDoCampo(campo);
    if (coluna < 0)
        return;
    m_colunas[coluna].titulo = titulo;
    emit headerDataChanged(Qt::Horizontal, coluna, coluna);
}

void ModeloGradeBandas::agrupaPor(const QString &campo)
{
    beginResetModel();
    m_campoGrupo = campo;
    montaGrupos();
    endResetModel();
}

// Rebuilds inside the reset, so that views drop their old indexes before m_grupos and m_posicoes
// change.
void ModeloGradeBandas::reinicia()
{
    beginResetModel();
    montaGrupos();
    endResetModel();
}

// An unchanged record count is announced as changed cells only, which lets a view keep its
// selection and expanded rows. A different count changes the tree's shape and goes through
// reinicia.
void ModeloGradeBandas::atualiza()
{
    const int registros = m_query->active() ? m_query->recordCount() : 0;
    if (registros != m_registros) {
        reinicia();
        return;
    }
    if (registros > 0 && !m_colunas.isEmpty())
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    // dataChanged covers cells under one parent, so each group needs a signal of its own. In flat
    // mode m_grupos is empty and the loop does nothing.
    for (int grupo = 0; grupo < m_grupos.size(); ++grupo) {
        const QModelIndex pai = index(grupo, 0);
        emit dataChanged(index(0, 0, pai), index(rowCount(pai) - 1, columnCount() - 1, pai));
    }
}

// Numbers the groups in order of first appearance. Values A, B, A give group 0 with records 0 and
// 2, and group 1 with record 1; the positions are then (0,0), (1,0) and (0,1). Callers other than
// the constructor must wrap it in a model reset.
void ModeloGradeBandas::montaGrupos()
{
    m_grupos.clear();
    m_registros = m_query->active() ? m_query->recordCount() : 0;
    m_posicoes = QList<Posicao>(m_registros);
    if (m_campoGrupo.isEmpty() || m_registros == 0)
        return;
    const int campo = m_query->fields().indexOf(m_campoGrupo);
    QHash<QString, int> grupoDoValor;
    for (int registro = 0; registro < m_registros; ++registro) {
        // A group field that the query lacks gives every record the same empty value, so they all
        // land in one group.
        const QString valor = campo < 0 ? QString() : TextoValor(m_query->rowValue(registro, campo));
        auto encontrado = grupoDoValor.constFind(valor);
        int grupo;
        if (encontrado == grupoDoValor.cend()) {
            grupo = int(m_grupos.size());
            grupoDoValor.insert(valor, grupo);
            m_grupos.append({valor, {}});
        } else {
            grupo = *encontrado;
        }
        // The group's size before the append is the line this record is about to take, so this
        // must come before the append.
        m_posicoes[registro] = {grupo, int(m_grupos[grupo].registros.size())};
        m_grupos[grupo].registros.append(registro);
    }
}

QString ModeloGradeBandas::tituloGrupo(int grupo) const
{
    const int coluna = colunaDoCampo(m_campoGrupo);
    const QString titulo = coluna >= 0 ? m_colunas.at(coluna).titulo : m_campoGrupo;
    return QStringLiteral("%1 : %2").arg(titulo, m_grupos.value(grupo).valor);
}

// The inverse of registroDoIndice. The parent index is built in column 0, the only column that has
// children.
QModelIndex ModeloGradeBandas::indiceDoRegistro(int registro, int coluna) const
{
    if (registro < 0 || registro >= m_registros)
        return {};
    if (m_campoGrupo.isEmpty())
        return index(registro, coluna);
    const Posicao posicao = m_posicoes.at(registro);
    return index(posicao.linha, coluna, index(posicao.grupo, 0));
}

int ModeloGradeBandas::registroDoIndice(const QModelIndex &indice) const
{
    if (!indice.isValid())
        return -1;
    if (m_campoGrupo.isEmpty())
        return indice.row() < m_registros ? indice.row() : -1;
    if (indice.internalId() == NivelSuperior)
        return -1;
    const int grupo = int(indice.internalId()) - 1;
    return m_grupos.value(grupo).registros.value(indice.row(), -1);
}

// Does not check the column, so callers must pass one within m_colunas. A field the query lacks
// yields an invalid value.
QVariant ModeloGradeBandas::valor(int registro, int coluna) const
{
    const int campo = m_query->fields().indexOf(m_colunas.at(coluna).campo);
    return campo < 0 ? QVariant() : m_query->rowValue(registro, campo);
}

QString ModeloGradeBandas::texto(int registro, int coluna) const
{
    if (registro < 0 || registro >= m_registros || coluna < 0 || coluna >= m_colunas.size())
        return {};
    const QVariant v = valor(registro, coluna);
    const ColunaBanda &definicao = m_colunas.at(coluna);
    return definicao.formato ? definicao.formato(v) : TextoValor(v);
}

QString ModeloGradeBandas::textoRodape(int coluna) const
{
    if (coluna < 0 || coluna >= m_colunas.size() || !m_colunas.at(coluna).somaRodape)
        return {};
    Peso soma;
    // Adds up the records of the whole data set, whatever their group.
    for (int registro = 0; registro < m_registros; ++registro)
        soma += Peso::deVariant(valor(registro, coluna));
    const QVariant total = soma.paraBanco();
    const ColunaBanda &definicao = m_colunas.at(coluna);
    return definicao.formatoSoma ? definicao.formatoSoma(total) : soma.texto();
}

QModelIndex ModeloGradeBandas::index(int row, int column, const QModelIndex &parent) const
{
    if (row < 0 || column < 0 || column >= m_colunas.size())
        return {};
    if (!parent.isValid()) {
        const int linhas = m_campoGrupo.isEmpty() ? m_registros : int(m_grupos.size());
        return row < linhas ? createIndex(row, column, NivelSuperior) : QModelIndex();
    }
    if (m_campoGrupo.isEmpty() || parent.internalId() != NivelSuperior)
        return {};
    if (row >= m_grupos.value(parent.row()).registros.size())
        return {};
    // The id carries the parent's row plus one, leaving 0 for the top level. A record in group 2
    // has id 3, and parent() turns that back into row 2.
    return createIndex(row, column, quintptr(parent.row()) + 1);
}

QModelIndex ModeloGradeBandas::parent(const QModelIndex &child) const
{
    if (!child.isValid() || child.internalId() == NivelSuperior)
        return {};
    return createIndex(int(child.internalId()) - 1, 0, NivelSuperior);
}

int ModeloGradeBandas::rowCount(const QModelIndex &parent) const
{
    if (!parent.isValid())
        return m_campoGrupo.isEmpty() ? m_registros : int(m_grupos.size());
    if (m_campoGrupo.isEmpty() || parent.internalId() != NivelSuperior || parent.column() != 0)
        return 0;
    return int(m_grupos.value(parent.row()).registros.size());
}

int ModeloGradeBandas::columnCount(const QModelIndex &) const
{
    return int(m_colunas.size());
}

QVariant ModeloGradeBandas::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const int registro = registroDoIndice(index);
    if (registro < 0) {
        // A group row: its caption in bold, across the row.
        if (role == Qt::DisplayRole && index.column() == 0)
            return tituloGrupo(index.row());
        if (role == Qt::FontRole) {
            QFont fonte;
            fonte.setBold(true);
            return fonte;
        }
        return {};
    }
    switch (role) {
    case Qt::DisplayRole:
        return texto(registro, index.column());
    case Qt::EditRole:
        return valor(registro, index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_colunas.at(index.column()).alinhamento);
    default:
        // Display, edit and alignment roles are answered above and never reach this callback.
        return estiloRegistro ? estiloRegistro(registro, role) : QVariant();
    }
}

QVariant ModeloGradeBandas::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < m_colunas.size())
        return m_colunas.at(section).titulo;
    return QAbstractItemModel::headerData(section, orientation, role);
}

Qt::ItemFlags ModeloGradeBandas::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
