/*
 * Shows a query's records in a tree with a two-level header, captions of bands above those of the
 * columns, and a footer with one text per column. Header and footer take their contents from the
 * grid's model, and the footer takes its column positions from the header, so it must be repainted
 * when columns are resized or scrolled sideways. The focused row and the query's current record
 * follow each other: either side moves the other only when they differ, which ends the exchange.
 */
#include "production/board/gradebandas.h"

#include "production/board/modelogradebandas.h"

#include "session/erros.h"
#include "session/tquery.h"

#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

CabecalhoBandas::CabecalhoBandas(QWidget *parent) : QHeaderView(Qt::Horizontal, parent)
{
    setObjectName(QStringLiteral("CabecalhoBandas"));
    // A band is drawn as one stretch over its columns, so moving a column out of its band would
    // make the bands overlap.
    setSectionsMovable(false);
    setSectionsClickable(false);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
}

int CabecalhoBandas::bandaDa(int logicalIndex) const
{
    // The header finds its model through its parent, which must be the grid. Until a model is set,
    // every column is in band 0.
    auto *grade = qobject_cast<const TGradeBandas *>(parentWidget());
    if (!grade || !grade->modelo())
        return 0;
    return grade->modelo()->colunas().value(logicalIndex).banda;
}

QRect CabecalhoBandas::faixaDaBanda(int banda) const
{
    int inicio = -1;
    int fim = -1;
    for (int coluna = 0; coluna < count(); ++coluna) {
        // Hidden sections add nothing to the width of their band.
        if (isSectionHidden(coluna) || bandaDa(coluna) != banda)
            continue;
        const int x = sectionViewportPosition(coluna);
        inicio = inicio < 0 ? x : std::min(inicio, x);
        fim = std::max(fim, x + sectionSize(coluna));
    }
    return QRect(inicio, 0, fim - inicio, height() / 2);
}

void CabecalhoBandas::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    // The upper half is for the band and the lower for the column. An odd pixel goes to the
    // column: a height of 41 splits into 20 and 21.
    const int meio = rect.height() / 2;
    QHeaderView::paintSection(painter, QRect(rect.x(), rect.y() + meio, rect.width(), rect.height() - meio), logicalIndex);

    // This section's share of its band: the band's caption is drawn across the whole band and
    // clipped to the section, so that the sections together show it once.
    const int banda = bandaDa(logicalIndex);
    QStyleOptionHeader opcao;
    initStyleOption(&opcao);
    opcao.rect = faixaDaBanda(banda);
    opcao.text = m_bandas.value(banda);
    opcao.textAlignment = Qt::AlignCenter;
    opcao.position = QStyleOptionHeader::Middle;
    // The clip must not outlast this section, or it would cut off whatever the same painter draws
    // next.
    painter->save();
    painter->setClipRect(QRect(rect.x(), rect.y(), rect.width(), meio));
    style()->drawControl(QStyle::CE_Header, &opcao, painter, this);
    painter->restore();
}

QSize CabecalhoBandas::sectionSizeFromContents(int logicalIndex) const
{
    QSize tamanho = QHeaderView::sectionSizeFromContents(logicalIndex);
    // Twice the normal height makes room for both levels; the width stays that of the column's own
    // caption.
    tamanho.setHeight(tamanho.height() * 2);
    return tamanho;
}

RodapeGrade::RodapeGrade(TGradeBandas *grade) : QWidget(grade), m_grade(grade)
{
    setObjectName(QStringLiteral("RodapeGrade"));
    setAutoFillBackground(true);
}

void RodapeGrade::paintEvent(QPaintEvent *)
{
    ModeloGradeBandas *modelo = m_grade->modelo();
    if (!modelo)
        return;
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, width(), 0);
    painter.setPen(palette().color(QPalette::WindowText));
    QFont fonte = font();
    fonte.setBold(true);
    painter.setFont(fonte);
    CabecalhoBandas *cabecalho = m_grade->cabecalho();
    for (int coluna = 0; coluna < modelo->columnCount(); ++coluna) {
        const QString texto = modelo->textoRodape(coluna);
        // Positions are asked from the header at each painting, so the texts stay under their
        // columns after scrolling and resizing.
        if (texto.isEmpty() || cabecalho->isSectionHidden(coluna))
            continue;
        // Leaves 2 pixels free on the left and 4 on the right: a section at 100 that is 80 wide
        // gives an area from 102 that is 74 wide.
        const QRect area(cabecalho->sectionViewportPosition(coluna) + 2, 1, cabecalho->sectionSize(coluna) - 6, height() - 2);
        painter.drawText(area, int(modelo->colunas().at(coluna).alinhamento), texto);
    }
}

TGradeBandas::TGradeBandas(QWidget *parent) : QTreeView(parent)
{
    m_cabecalho = new CabecalhoBandas(this);
    setHeader(m_cabecalho);
    m_rodape = new RodapeGrade(this);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    setUniformRowHeights(true);
    // Keeps the user from folding groups; expandAll in expandeGrupos still works.
    setItemsExpandable(false);
    setRootIsDecorated(false);
    // The focused row: white text on dark blue, also while the grid has no focus.
    QPalette cores = palette();
    for (QPalette::ColorGroup grupo : {QPalette::Active, QPalette::Inactive}) {
        cores.setColor(grupo, QPalette::Highlight, QColor(10, 36, 106));
        cores.setColor(grupo, QPalette::HighlightedText, Qt::white);
    }
    setPalette(cores);
    // The update without arguments must be picked by name, as QWidget has several.
    connect(m_cabecalho, &QHeaderView::sectionResized, m_rodape, qOverload<>(&QWidget::update));
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &indice) {
        // An index without a record gives a negative number, and then no signal is sent.
        const int registro = m_modelo ? m_modelo->registroDoIndice(indice) : -1;
        if (registro >= 0)
            emit registroDuploClique(registro);
    });
}

// The model must not be null, since its query is used at once.
void TGradeBandas::setModelo(ModeloGradeBandas *modelo)
{
    m_modelo = modelo;
    setModel(modelo);
    TQuery *query = modelo->query();
    connect(query, &TQuery::registroMudou, this, &TGradeBandas::sincronizaComRegistro);
    // A reset clears the view's expanded rows, spanned rows and current index, so all are set up
    // again. This handler is connected after setModel, so the view's own handling of the reset
    // runs first.
    connect(modelo, &QAbstractItemModel::modelReset, this, [this] {
        aplicaVisibilidade();
        expandeGrupos();
        sincronizaComRegistro();
        m_rodape->update();
    });
    connect(modelo, &QAbstractItemModel::dataChanged, m_rodape, qOverload<>(&QWidget::update));
    // setModel creates the selection model, so this connection has to come after it.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, query,
            protegido([this, query](const QModelIndex &atual, const QModelIndex &) {
                const int registro = m_modelo->registroDoIndice(atual);
                if (registro >= 0 && registro != query->recNo())
                    query->moveTo(registro);
            }));
    // A model that is already filled sends no reset, so the same steps are run once here.
    aplicaVisibilidade();
    expandeGrupos();
    sincronizaComRegistro();
}

void TGradeBandas::aplicaVisibilidade()
{
    const bool agrupado = !m_modelo->campoGrupo().isEmpty();
    for (int coluna = 0; coluna < m_modelo->columnCount(); ++coluna) {
        // The caption column shows only while the rows are grouped. Other columns follow the set
        // of hidden names, which is kept in upper case so that the case of a field name does not
        // matter.
        const QString campo = m_modelo->colunas().at(coluna).campo;
        // A column without a field holds the group captions.
        setColumnHidden(coluna, campo.isEmpty() ? !agrupado : m_ocultas.contains(campo.toUpper()));
    }
}

void TGradeBandas::expandeGrupos()
{
    const bool agrupado = m_modelo && !m_modelo->campoGrupo().isEmpty();
    setRootIsDecorated(agrupado);
    if (!agrupado)
        return;
    // A group's row is spanned over the full width so that its caption is not cut at the first
    // column.
    for (int grupo = 0; grupo < m_modelo->quantidadeGrupos(); ++grupo)
        setFirstColumnSpanned(grupo, QModelIndex(), true);
    expandAll();
}

void TGradeBandas::sincronizaComRegistro()
{
    TQuery *query = m_modelo->query();
    if (!query->active() || query->recNo() < 0)
        return;
    const QModelIndex atual = currentIndex();
    // Already on the record: stopping here ends the exchange when the grid itself moved the query.
    if (m_modelo->registroDoIndice(atual) == query->recNo())
        return;
    // Keeps the focused column, so a change of record moves only the row.
    const int coluna = atual.isValid() ? atual.column() : 0;
    const QModelIndex indice = m_modelo->indiceDoRegistro(query->recNo(), coluna);
    setCurrentIndex(indice);
    scrollTo(indice);
}

void TGradeBandas::mostraColuna(const QString &campo, bool visivel)
{
    // The name is remembered even without a model or a matching column; setModelo and each reset
    // apply it later.
    if (visivel)
        m_ocultas.remove(campo.toUpper());
    else
        m_ocultas.insert(campo.toUpper());
    const int coluna = m_modelo ? m_modelo->colunaDoCampo(campo) : -1;
    if (coluna >= 0)
        setColumnHidden(coluna, !visivel);
    m_cabecalho->viewport()->update();
    m_rodape->update();
}

bool TGradeBandas::colunaVisivel(const QString &campo) const
{
    const int coluna = m_modelo ? m_modelo->colunaDoCampo(campo) : -1;
    // A field that has no column counts as not visible.
    return coluna >= 0 && !isColumnHidden(coluna);
}

void TGradeBandas::updateGeometries()
{
    // The base call comes first because it sets margins for the header alone; the margins set
    // below replace them and add room for the footer.
    QTreeView::updateGeometries();
    const int alturaCabecalho = m_cabecalho->isHidden() ? 0 : m_cabecalho->sizeHint().height();
    const int alturaRodape = fontMetrics().height() + 8;
    setViewportMargins(0, alturaCabecalho, 0, alturaRodape);
    const QRect area = viewport()->geometry();
    // QRect's bottom is the last row inside it, so the footer starts one below: a viewport at 40
    // that is 100 high ends at 139 and the footer begins at 140.
    m_rodape->setGeometry(area.left(), area.bottom() + 1, area.width(), alturaRodape);
}

void TGradeBandas::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    // Only sideways scrolling shifts the columns; the footer does not depend on the rows in view.
    if (dx != 0)
        m_rodape->update();
}
