/*
 * Geometry checks that tests make on widgets, with a text form of the same facts for the failure
 * message. Both label checks measure the text with QFontMetrics against the label's contents
 * rectangle; no pixels are compared.
 */
#include "avista.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QWidget>

bool aVista(const QWidget *w)
{
    // A widget squeezed by its layout can still report itself visible, so a side under 4 pixels or
    // an empty visible region also counts as unseen.
    if (!w || !w->isVisible() || w->width() < 4 || w->height() < 4 || w->visibleRegion().isEmpty())
        return false;
    const QWidget *janela = w->window();
    return janela->rect().contains(QRect(w->mapTo(janela, QPoint(0, 0)), w->size()))
        && w->screen()->availableGeometry().contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
}

QString descreve(const QWidget *w)
{
    if (!w)
        return QStringLiteral("(missing)");
    const QPoint p = w->mapTo(w->window(), QPoint(0, 0));
    return QStringLiteral("%1 visible=%2 geometry=%3,%4 %5x%6 in window %7x%8")
        .arg(w->objectName())
        .arg(w->isVisible())
        .arg(p.x())
        .arg(p.y())
        .arg(w->width())
        .arg(w->height())
        .arg(w->window()->width())
        .arg(w->window()->height());
}

bool pesoInteiro(const QLabel *l)
{
    // The dynamic property "fonteExibida", when set, takes the place of the label's own font in
    // the measurement.
    const QVariant exibida = l->property("fonteExibida");
    const QFont fonte = exibida.isValid() ? exibida.value<QFont>() : l->font();
    return QFontMetrics(fonte).horizontalAdvance(l->text()) <= l->contentsRect().width();
}

bool textoInteiro(const QLabel *l)
{
    const int margem = l->margin();
    const QRect area = l->contentsRect().adjusted(margem, margem, -margem, -margem);
    const int quebra = l->wordWrap() ? int(Qt::TextWordWrap) : 0;
    // The rectangle returned may be larger than the area: wrapped text that needs more lines grows
    // in height, an unbreakable word in width.
    const QRect texto = QFontMetrics(l->font()).boundingRect(area, int(l->alignment()) | quebra, l->text());
    return texto.width() <= area.width() && texto.height() <= area.height();
}
