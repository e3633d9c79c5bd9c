#include "forms/rotuloestado.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

// Below this a status line is no longer read at a glance.
constexpr qreal PontosMinimos = 7;

// The text's room in the font: on one line, or wrapped at its words inside a width.
QRect ocupa(const QFont &fonte, const QString &texto, int largura, bool quebra)
{
    return QFontMetrics(fonte).boundingRect(QRect(0, 0, largura, 10000), quebra ? int(Qt::TextWordWrap) : 0, texto);
}

} // namespace

RotuloEstado::RotuloEstado(QWidget *parent) : QLabel(parent) {}

QRect RotuloEstado::area() const
{
    return contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
}

RotuloEstado::Forma RotuloEstado::forma() const
{
    const QRect a = area();
    const QString texto = text();
    for (const bool quebra : {false, true})
        for (qreal pontos = font().pointSizeF(); pontos >= PontosMinimos; pontos -= 0.5) {
            QFont f = font();
            f.setPointSizeF(pontos);
            const QRect r = ocupa(f, texto, a.width(), quebra);
            if (r.width() <= a.width() && r.height() <= a.height())
                return {f, quebra};
        }
    QFont menor = font();
    menor.setPointSizeF(std::min(font().pointSizeF(), PontosMinimos));
    return {menor, true};
}

QFont RotuloEstado::fonteExibida() const
{
    return forma().fonte;
}

bool RotuloEstado::quebraExibida() const
{
    return forma().quebra;
}

// One line in the designed font, or two in the smallest, whichever is taller: the height the
// text needs however narrow its room.
int RotuloEstado::altura() const
{
    QFont menor = font();
    menor.setPointSizeF(std::min(font().pointSizeF(), PontosMinimos));
    const int duasLinhas = QFontMetrics(menor).boundingRect(QRect(0, 0, 10000, 10000), 0, QStringLiteral("X\nX")).height();
    return std::max(QFontMetrics(font()).height(), duasLinhas);
}

QSize RotuloEstado::sizeHint() const
{
    return QSize(QFontMetrics(font()).horizontalAdvance(text()), altura()).grownBy(contentsMargins())
        + QSize(2 * margin(), 2 * margin());
}

QSize RotuloEstado::minimumSizeHint() const
{
    // Room for the longest word at the smallest size.
    QFont menor = font();
    menor.setPointSizeF(std::min(font().pointSizeF(), PontosMinimos));
    const QFontMetrics m(menor);
    int palavra = 0;
    for (const QString &p : text().split(u' ', Qt::SkipEmptyParts))
        palavra = std::max(palavra, m.horizontalAdvance(p));
    return QSize(palavra, altura()).grownBy(contentsMargins()) + QSize(2 * margin(), 2 * margin());
}

void RotuloEstado::paintEvent(QPaintEvent *)
{
    QPainter pintor(this);
    drawFrame(&pintor);
    const Forma f = forma();
    pintor.setFont(f.fonte);
    style()->drawItemText(&pintor, area(), int(alignment()) | (f.quebra ? int(Qt::TextWordWrap) : 0), palette(),
                          isEnabled(), text(), foregroundRole());
}
