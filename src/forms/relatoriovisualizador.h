#pragma once

#include <QImage>
#include <QScrollArea>

class QLabel;
class QPrintDialog;
class Relatorio;

// The report viewer: shows one page of a laid-out report at a zoom, pages through it and
// scrolls. Pages are painted when shown (the current one is kept).
class VisualizadorRelatorio : public QScrollArea {
    Q_OBJECT
public:
    enum class Zoom { LarguraPagina, PaginaInteira, Percentual };

    explicit VisualizadorRelatorio(QWidget *parent = nullptr);

    // The report to show (laid out; not owned); shows its first page.
    void setRelatorio(Relatorio *relatorio);
    Relatorio *relatorio() const { return m_relatorio; }

    int paginaAtual() const { return m_pagina; }
    int totalPaginas() const;
    void primeiraPagina();
    void paginaAnterior();
    void proximaPagina();
    void ultimaPagina();
    // Goes to a page, kept within the report's pages.
    void vaiParaPagina(int pagina);

    void setZoom(Zoom zoom, int percentual = 100);
    Zoom zoom() const { return m_zoom; }
    // The scale the page is shown at, in percent of its natural size on this screen.
    double escala() const;

    // Scrolls the page by steps (negative: up); the top and bottom of the page.
    void rola(int passos);
    void rolaHorizontal(int passos);
    bool noTopo() const;
    bool noFundo() const;
    void topo();
    void fundo();

    // "Página 2 de 5".
    QString status() const;
    // The current page as shown.
    QImage imagemPagina() const { return m_imagem; }

signals:
    void paginaMudou(int pagina);
    void statusMudou(const QString &texto);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void mostraPagina();
    double pixelsPorMm() const;

    Relatorio *m_relatorio = nullptr;
    QLabel *m_folha;
    QImage m_imagem;
    int m_pagina = 0;
    Zoom m_zoom = Zoom::LarguraPagina;
    int m_percentual = 100;
};

// The print dialog for a report (pages 1 to the last, print to file allowed), then the report
// on the dialog's printer. False when the dialog was not confirmed.
bool ImprimeRelatorio(Relatorio &relatorio, QPrintDialog &dialogo);
