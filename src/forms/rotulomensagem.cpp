/*
 * Draws a text as word-wrapped lines, leaving out those that would be cut in half. dispoe() turns
 * the current text, font and contents rectangle into a list of lines and the number that fit;
 * painting and both counters call it afresh, so they agree with one another and no stored layout
 * can go stale.
 */
#include "rotulomensagem.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

struct RotuloMensagem::Disposicao {
    QStringList linhas; // the text of each line, as wrapped
    int cabem = 0;      // lines that fit whole
    int altura = 0;     // height of one line
};

RotuloMensagem::RotuloMensagem(QWidget *parent) : QLabel(parent)
{
    setWordWrap(true);
}

RotuloMensagem::Disposicao RotuloMensagem::dispoe() const
{
    Disposicao d;
    const QRect area = contentsRect();
    const QFontMetrics metricas(font());
    d.altura = metricas.lineSpacing();
    const QString texto = text();
    // "\r\n" stands first in the alternation so that the pair counts as one break: "a\r\nb" gives
    // two paragraphs, not three.
    static const QRegularExpression quebra(QStringLiteral("\r\n|\r|\n"));
    for (const QString &paragrafo : texto.split(quebra)) {
        QTextLayout layout(paragrafo, font());
        QTextOption opcao;
        opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(opcao);
        layout.beginLayout();
        for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
            linha.setLineWidth(area.width());
            d.linhas << paragrafo.mid(linha.textStart(), linha.textLength()).trimmed();
        }
        layout.endLayout();
        if (paragrafo.isEmpty())
            d.linhas << QString();
    }
    // Whole-number division drops a partly visible line: a height of 50 with lines of 16 gives 3.
    // The test on altura avoids a division by zero.
    d.cabem = std::min(int(d.linhas.size()), d.altura > 0 ? area.height() / d.altura : 0);
    return d;
}

int RotuloMensagem::linhasTotais() const
{
    return int(dispoe().linhas.size());
}

int RotuloMensagem::linhasVisiveis() const
{
    return dispoe().cabem;
}

void RotuloMensagem::paintEvent(QPaintEvent *event)
{
    // Calls QFrame's painting and not QLabel's, which would draw the text a second time beneath
    // these lines.
    QFrame::paintEvent(event);
    const Disposicao d = dispoe();
    if (d.cabem == 0)
        return;
    QPainter pintor(this);
    pintor.setFont(font());
    pintor.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QRect area = contentsRect();
    const Qt::Alignment vertical = alignment() & Qt::AlignVertical_Mask;
    const int alturaTexto = d.cabem * d.altura;
    int y = area.top();
    if (vertical & Qt::AlignVCenter)
        y += (area.height() - alturaTexto) / 2;
    else if (vertical & Qt::AlignBottom)
        y += area.height() - alturaTexto;
    const int horizontal = int(alignment() & Qt::AlignHorizontal_Mask);
    const QFontMetrics metricas(font());
    for (int i = 0; i < d.cabem; ++i) {
        QString linha = d.linhas.at(i);
        // The mark is added before eliding, so a short last line shows it too, while a wide one is
        // trimmed to the area.
        if (i == d.cabem - 1 && d.cabem < d.linhas.size())
            linha = metricas.elidedText(linha + QStringLiteral(" …"), Qt::ElideRight, area.width());
        pintor.drawText(QRect(area.left(), y + i * d.altura, area.width(), d.altura), horizontal | Qt::AlignVCenter,
                        linha);
    }
}
