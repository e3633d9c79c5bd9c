#include "forms/mostradorpeso.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <cmath>

namespace {

// Below this a shop-floor figure is no longer read at a glance.
constexpr qreal PontosMinimos = 7;

// The widest weight a display holds: the scales send at most 9999.999 kg, and a net weight
// below zero carries its sign.
const QString PesoMaisLargo = QStringLiteral("-0000.000");

} // namespace

QFont FonteQueCabe(const QFont &fonte, const QString &texto, int largura)
{
    QFont f = fonte;
    int ocupa = QFontMetrics(f).horizontalAdvance(texto);
    while (ocupa > largura && f.pointSizeF() > PontosMinimos) {
        f.setPointSizeF(std::max(PontosMinimos, std::floor(f.pointSizeF() * largura / ocupa * 10) / 10));
        const int antes = ocupa;
        ocupa = QFontMetrics(f).horizontalAdvance(texto);
        if (ocupa > largura && ocupa >= antes)
            f.setPointSizeF(std::max(PontosMinimos, f.pointSizeF() - 0.5));
    }
    return f;
}

MostradorPeso::MostradorPeso(QWidget *parent) : QLabel(parent) {}

QFont MostradorPeso::fonteExibida() const
{
    return FonteQueCabe(font(), text(), contentsRect().width() - 2 * margin());
}

QSize MostradorPeso::sizeHint() const
{
    const QFontMetrics m(font());
    return QSize(m.horizontalAdvance(PesoMaisLargo), m.height()).grownBy(contentsMargins()) + QSize(2 * margin(), 2 * margin());
}

QSize MostradorPeso::minimumSizeHint() const
{
    // Room for the widest weight at half the designed size.
    QFont menor = font();
    menor.setPointSizeF(std::max(PontosMinimos, font().pointSizeF() / 2));
    const QFontMetrics m(menor);
    return QSize(m.horizontalAdvance(PesoMaisLargo), m.height()).grownBy(contentsMargins())
        + QSize(2 * margin(), 2 * margin());
}

void MostradorPeso::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    drawFrame(&pintor);
    const QRect area = contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    pintor.setFont(fonteExibida());
    style()->drawItemText(&pintor, area, int(alignment()), palette(), isEnabled(), text(), foregroundRole());
}
