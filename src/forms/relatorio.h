#pragma once

#include "session/peso.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class QPainter;
class QPagedPaintDevice;
class QPrinter;
class TQuery;

// The module's band report. A report runs over the records of a data set and prints bands:
// the page header on every page, the title once, the headers and footers of its groups, one
// detail band per record, the summary at the end and the page footer at the bottom of every
// page. Bands hold texts, images and lines placed in millimetres; texts are fixed or computed
// from the record being printed. Laid out once, the pages are painted on any paged device
// (printer, PDF) or, one by one, on a preview image.

class ContextoRelatorio;

struct ElementoRelatorio {
    enum class Tipo { Texto, Imagem, Linha, Retangulo };
    Tipo tipo = Tipo::Texto;
    QString nome;
    QRectF area; // millimetres from the band's top-left corner
    std::function<QString(const ContextoRelatorio &)> texto;
    QImage imagem;
    Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    double tamanhoFonte = 8;  // points
    bool negrito = false;
    bool italico = false;
    // A memo: the text wraps inside the width and the band grows with it.
    bool quebraLinha = false;
    double espessura = 0.2;   // lines and rectangles, millimetres
};

class BandaRelatorio {
public:
    QString nome;
    double altura = 0; // millimetres; a band of height 0 without elements prints nothing
    QList<ElementoRelatorio> elementos;
    // Prints the band only when it answers true (empty: always).
    std::function<bool(const ContextoRelatorio &)> visivel;

    bool vazia() const { return altura <= 0 && elementos.isEmpty(); }
    // The element of that name; nullptr when there is none.
    ElementoRelatorio *elemento(const QString &nome);

    // Builders; each returns the new element for further settings.
    ElementoRelatorio &texto(const QString &nome, const QRectF &area, const QString &texto,
                             double tamanhoFonte = 8, bool negrito = false,
                             Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter);
    ElementoRelatorio &campo(const QString &nome, const QRectF &area,
                             std::function<QString(const ContextoRelatorio &)> texto,
                             double tamanhoFonte = 8, bool negrito = false,
                             Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter);
    ElementoRelatorio &imagem(const QString &nome, const QRectF &area, const QImage &imagem);
    // A horizontal line at height y across [x1, x2].
    ElementoRelatorio &linha(const QString &nome, double y, double x1, double x2, double espessura = 0.2);
    ElementoRelatorio &retangulo(const QString &nome, const QRectF &area, double espessura = 0.2);
};

struct GrupoRelatorio {
    QString nome;
    // The group breaks when this value changes from one record to the next.
    std::function<QVariant(const ContextoRelatorio &)> chave;
    BandaRelatorio cabecalho;
    BandaRelatorio rodape;
};

// A band as printed: its name, page, place (millimetres from the top of the page) and the texts
// of its elements, in order.
struct BandaImpressa {
    QString nome;
    int pagina = 0;
    double y = 0;
    double altura = 0;
    QStringList textos;
};

class Relatorio {
public:
    Relatorio();
    ~Relatorio();
    Relatorio(const Relatorio &) = delete;
    Relatorio &operator=(const Relatorio &) = delete;

    QString titulo; // the document's name (print jobs, PDF title)
    QPageSize tamanhoPagina{QPageSize::A4};
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    QMarginsF margens{10, 10, 10, 10}; // millimetres
    QString familiaFonte = QStringLiteral("DejaVu Sans");

    // The records; without a data set the report prints its fixed bands once.
    TQuery *dados = nullptr;
    BandaRelatorio Cabecalho; // page header, every page
    BandaRelatorio Titulo;    // once, on the first page under the page header
    QList<GrupoRelatorio> grupos; // outermost first
    BandaRelatorio Detalhe;   // one per record
    BandaRelatorio Sumario;   // once, after the last record
    BandaRelatorio Rodape;    // page footer, every page

    // Lays the pages out anew from the data set's records (emission time: now, unless set).
    void gera(const QDateTime &emissao = {});
    bool gerado() const;
    int paginas() const;
    QDateTime emissao() const;
    // Width and height of a page in millimetres.
    QSizeF tamanhoMm() const;

    // Paints one page (1-based) with the painter's origin at the page's top-left corner, at the
    // given pixels per millimetre.
    void desenhaPagina(QPainter &pintor, int pagina, double pixelsPorMm) const;
    // Paints the pages [de, ate] (1-based; 0 for the whole report) on a paged device, one sheet
    // each. The device's page size and margins are set to the report's. Raises Erro when the
    // device cannot be painted on.
    void imprime(QPagedPaintDevice &dispositivo, int de = 0, int ate = 0) const;
    // Prints to a printer, honouring the range the print dialog chose.
    void imprime(QPrinter &impressora) const;
    // Writes the whole report as a PDF document to the file (raises Erro on failure).
    void gravaPdf(const QString &caminho) const;

    // The bands as printed, page by page (what a reader of the paper sees, for checks).
    QList<BandaImpressa> bandasImpressas() const;

private:
    struct Dados;
    std::unique_ptr<Dados> d;
};

// What an element sees when it is printed: the record being printed (in a group footer or the
// summary, the last record of what it closes), the records of each group around it, the page
// and the emission time.
class ContextoRelatorio {
public:
    QVariant valor(const QString &campo) const;
    int linha() const { return m_linha; }
    // First and last record of the group at this level (0 the outermost); -1 means the whole report.
    int primeira(int nivel) const;
    int ultima(int nivel) const;
    int conta(int nivel) const { return primeira(nivel) < 0 ? 0 : ultima(nivel) - primeira(nivel) + 1; }
    // Exact sum of a numeric field (up to three decimals) over the records of a group.
    Peso soma(const QString &campo, int nivel) const;
    // The values of a field over the records of a group.
    QVariantList valores(const QString &campo, int nivel) const;
    int pagina() const { return m_pagina; }
    int totalPaginas() const { return m_totalPaginas; }
    QDateTime emissao() const { return m_emissao; }
    const TQuery *dados() const { return m_dados; }

private:
    friend class Relatorio;
    const TQuery *m_dados = nullptr;
    int m_linha = -1;
    QList<QPair<int, int>> m_faixas; // per level; the whole report last
    int m_pagina = 0;
    int m_totalPaginas = 0;
    QDateTime m_emissao;
};
