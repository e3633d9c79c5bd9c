/*
 * Shows a report page as an image inside a scroll area and sends a report to a printer. Changes of
 * report, page or zoom, and of window size when the zoom depends on it, lead to a repaint at a
 * scale worked out from the zoom mode and the visible area; the signals then tell listeners the
 * page and status. The report must be laid out before it is shown, and must outlive its use here
 * because the viewer keeps only a pointer. Printing is separate from the viewer and lays the
 * report out itself if needed.
 */
#include "relatoriovisualizador.h"

#include "mensagens.h"
#include "relatorio.h"
#include "session/erros.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>

namespace {

// Grey around the sheet, as on a desk.
constexpr int MargemFolha = 12;

} // namespace

VisualizadorRelatorio::VisualizadorRelatorio(QWidget *parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("ppViewer1"));
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setBackgroundRole(QPalette::Dark);
    m_folha = new QLabel;
    m_folha->setObjectName(QStringLiteral("Folha"));
    m_folha->setAlignment(Qt::AlignCenter);
    m_folha->setMargin(MargemFolha);
    setWidget(m_folha);
    // The sheet keeps the size adjustSize gives it; if it were stretched to the viewport, a large
    // page would bring no scroll bars.
    setWidgetResizable(false);
    setFocusPolicy(Qt::NoFocus);
}

void VisualizadorRelatorio::setRelatorio(Relatorio *relatorio)
{
    m_relatorio = relatorio;
    // Page 0 stands for nothing to show, with no report or one without pages. The repaint is
    // direct because vaiParaPagina would skip it when the page number stays the same.
    m_pagina = totalPaginas() > 0 ? 1 : 0;
    mostraPagina();
}

int VisualizadorRelatorio::totalPaginas() const
{
    return m_relatorio ? m_relatorio->paginas() : 0;
}

void VisualizadorRelatorio::primeiraPagina() { vaiParaPagina(1); }
void VisualizadorRelatorio::paginaAnterior() { vaiParaPagina(m_pagina - 1); }
void VisualizadorRelatorio::proximaPagina() { vaiParaPagina(m_pagina + 1); }
void VisualizadorRelatorio::ultimaPagina() { vaiParaPagina(totalPaginas()); }

void VisualizadorRelatorio::vaiParaPagina(int pagina)
{
    // Returns before the clamp, whose upper bound must not be below 1. Stepping back from page 1
    // asks for 0, is clamped to 1 and ends without a repaint or signal.
    if (totalPaginas() == 0)
        return;
    pagina = std::clamp(pagina, 1, totalPaginas());
    if (pagina == m_pagina)
        return;
    m_pagina = pagina;
    mostraPagina();
}

void VisualizadorRelatorio::setZoom(Zoom zoom, int percentual)
{
    m_zoom = zoom;
    m_percentual = std::clamp(percentual, 1, 1000);
    mostraPagina();
}

double VisualizadorRelatorio::pixelsPorMm() const
{
    // Pixels per millimetre at natural size: 96 dpi gives about 3.78.
    const double natural = logicalDpiX() / 25.4;
    if (!m_relatorio)
        return natural;
    const QSizeF pagina = m_relatorio->tamanhoMm();
    const QSize area = viewport()->size() - QSize(2 * MargemFolha, 2 * MargemFolha);
    switch (m_zoom) {
    // For a 210 mm page, a viewport of 880 pixels less 24 of margin and 16 for the bar leaves 840,
    // so 4 pixels per millimetre. The floor of 1 keeps the scale positive in a tiny window.
    case Zoom::LarguraPagina:
        // Leaves room for the vertical scroll bar that a page taller than the window brings.
        return std::max(1.0, (area.width() - verticalScrollBar()->sizeHint().width()) / pagina.width());
    case Zoom::PaginaInteira:
        // The smaller ratio wins, so that both width and height fit.
        return std::max(1.0, std::min(area.width() / pagina.width(), area.height() / pagina.height()));
    case Zoom::Percentual:
        break;
    }
    return natural * m_percentual / 100.0;
}

double VisualizadorRelatorio::escala() const
{
    // The inverse of the percentage zoom: 4 pixels per millimetre at 96 dpi is about 106 percent.
    return 100.0 * pixelsPorMm() / (logicalDpiX() / 25.4);
}

void VisualizadorRelatorio::mostraPagina()
{
    if (!m_relatorio || m_pagina < 1) {
        m_imagem = QImage();
        m_folha->clear();
        m_folha->adjustSize();
        emit statusMudou(status());
        return;
    }
    const double escalaMm = pixelsPorMm();
    const QSizeF pagina = m_relatorio->tamanhoMm();
    QImage imagem(qRound(pagina.width() * escalaMm), qRound(pagina.height() * escalaMm), QImage::Format_RGB32);
    // The page's resolution is the zoom's, so that fonts in points come out at the page's scale.
    const int pontosPorMetro = qRound(escalaMm * 1000.0);
    imagem.setDotsPerMeterX(pontosPorMetro);
    imagem.setDotsPerMeterY(pontosPorMetro);
    // A new QImage holds undefined pixels, so the paper has to be filled in before painting.
    imagem.fill(Qt::white);
    {
        // The block ends the painter before the image is copied and shown.
        QPainter pintor(&imagem);
        m_relatorio->desenhaPagina(pintor, m_pagina, escalaMm);
        pintor.setPen(Qt::darkGray);
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so
        // without the adjustment its right and bottom edges would fall outside the image.
        pintor.drawRect(imagem.rect().adjusted(0, 0, -1, -1));
    }
    m_imagem = imagem;
    m_folha->setPixmap(QPixmap::fromImage(imagem));
    m_folha->adjustSize();
    emit paginaMudou(m_pagina);
    emit statusMudou(status());
}

void VisualizadorRelatorio::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // A percentage zoom doesn't depend on the window size, so it needs no repaint.
    if (m_zoom != Zoom::Percentual && m_relatorio)
        protegido([this] { mostraPagina(); })();
}

void VisualizadorRelatorio::rola(int passos)
{
    QScrollBar *barra = verticalScrollBar();
    // The scroll bar keeps the value within its range, so overshooting stops at the edge.
    barra->setValue(barra->value() + passos * barra->singleStep());
}

void VisualizadorRelatorio::rolaHorizontal(int passos)
{
    QScrollBar *barra = horizontalScrollBar();
    barra->setValue(barra->value() + passos * barra->singleStep());
}

// When the whole page fits, the bar's minimum and maximum are equal, and both noTopo and noFundo
// answer true.
bool VisualizadorRelatorio::noTopo() const { return verticalScrollBar()->value() <= verticalScrollBar()->minimum(); }
bool VisualizadorRelatorio::noFundo() const { return verticalScrollBar()->value() >= verticalScrollBar()->maximum(); }
void VisualizadorRelatorio::topo() { verticalScrollBar()->setValue(verticalScrollBar()->minimum()); }
void VisualizadorRelatorio::fundo() { verticalScrollBar()->setValue(verticalScrollBar()->maximum()); }

QString VisualizadorRelatorio::status() const
{
    if (totalPaginas() == 0)
        return {};
    return QCoreApplication::translate("VisualizadorRelatorio", "Página %1 de %2").arg(m_pagina).arg(totalPaginas());
}

bool ImprimeRelatorio(Relatorio &relatorio, QPrintDialog &dialogo)
{
    // The dialog needs the page count for its range, so the layout comes first; an existing layout
    // is printed as it stands.
    if (!relatorio.gerado())
        relatorio.gera();
    dialogo.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialogo.setOption(QAbstractPrintDialog::PrintToFile, true);
    // The maximum stays at 1 or more, so the range is valid even for a report without pages.
    dialogo.setMinMax(1, std::max(1, relatorio.paginas()));
    dialogo.printer()->setDocName(relatorio.titulo);
    const int resposta = ApresentaDialogo(dialogo, {QStringLiteral("PrintDialog1"), relatorio.titulo, 0,
                                                    {ResultadoModal::Ok, ResultadoModal::Cancel}, false});
    if (resposta != QDialog::Accepted)
        return false;
    relatorio.imprime(*dialogo.printer());
    return true;
}
