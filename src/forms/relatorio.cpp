/*
 * Lays a data set out as a report of bands on pages, then draws those pages on a painter, a
 * printer or a PDF. Relatorio::gera has to run first: it finds the group ranges and records for
 * each printed band its page, position, height and context. Drawing, printing and bandasImpressas
 * read these placements and call the elements' text functions again with the stored context. The
 * placements point at the report's own bands, so bands, groups and data must stay as they were
 * until the next gera. Layout positions are in millimetres and become pixels only when drawn.
 */
#include "relatorio.h"

#include "session/erros.h"
#include "session/tquery.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

namespace {

// Texts are measured for the layout at this resolution, with unhinted fonts, so that the pages
// come out the same on the preview, the printer and the PDF.
constexpr double DpiMedida = 1200;

// Only the resolution of this image matters, so one pixel is enough; it is built on first use and
// shared by later measurements.
const QImage &dispositivoMedida()
{
    static const QImage imagem = [] {
        QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
        // An inch is 0.0254 m, so 1200 dpi gives 47244 dots per metre.
        const int pontosPorMetro = qRound(DpiMedida / 0.0254);
        i.setDotsPerMeterX(pontosPorMetro);
        i.setDotsPerMeterY(pontosPorMetro);
        return i;
    }();
    return imagem;
}

// A text that does not fit its box is printed whole rather than cut.
int flagsTexto(const ElementoRelatorio &e)
{
    return int(e.alinhamento) | int(Qt::TextDontClip) | (e.quebraLinha ? int(Qt::TextWordWrap) : 0);
}

} // namespace

// ---------------------------------------------------------------------------------------------

ElementoRelatorio *BandaRelatorio::elemento(const QString &nome)
{
    // Gives the first element of that name. The pointer goes into the list, so adding an element
    // may invalidate it.
    for (ElementoRelatorio &e : elementos)
        if (e.nome == nome)
            return &e;
    return nullptr;
}

// A fixed text is a field whose function ignores the context and returns the captured string.
ElementoRelatorio &BandaRelatorio::texto(const QString &nome, const QRectF &area, const QString &texto,
                                         double tamanhoFonte, bool negrito, Qt::Alignment alinhamento)
{
    return campo(nome, area, [texto](const ContextoRelatorio &) { return texto; }, tamanhoFonte, negrito, alinhamento);
}

// Returns the element stored in the list so that the caller can set its other properties at once.
// Adding another element may move the list's storage, so the reference must not be kept past that.
ElementoRelatorio &BandaRelatorio::campo(const QString &nome, const QRectF &area,
                                         std::function<QString(const ContextoRelatorio &)> texto,
                                         double tamanhoFonte, bool negrito, Qt::Alignment alinhamento)
{
    ElementoRelatorio e;
    e.tipo = ElementoRelatorio::Tipo::Texto;
    e.nome = nome;
    e.area = area;
    e.texto = std::move(texto);
    e.tamanhoFonte = tamanhoFonte;
    e.negrito = negrito;
    e.alinhamento = alinhamento;
    elementos.append(e);
    return elementos.last();
}

ElementoRelatorio &BandaRelatorio::imagem(const QString &nome, const QRectF &area, const QImage &imagem)
{
    ElementoRelatorio e;
    e.tipo = ElementoRelatorio::Tipo::Imagem;
    e.nome = nome;
    e.area = area;
    e.imagem = imagem;
    // Neither left nor right, so desenhaPagina leaves the picture centred in its box.
    e.alinhamento = Qt::AlignCenter;
    elementos.append(e);
    return elementos.last();
}

ElementoRelatorio &BandaRelatorio::linha(const QString &nome, double y, double x1, double x2, double espessura)
{
    ElementoRelatorio e;
    e.tipo = ElementoRelatorio::Tipo::Linha;
    e.nome = nome;
    // A line is kept as a box of no height; desenhaPagina joins its two top corners.
    e.area = QRectF(x1, y, x2 - x1, 0);
    e.espessura = espessura;
    elementos.append(e);
    return elementos.last();
}

ElementoRelatorio &BandaRelatorio::retangulo(const QString &nome, const QRectF &area, double espessura)
{
    ElementoRelatorio e;
    e.tipo = ElementoRelatorio::Tipo::Retangulo;
    e.nome = nome;
    e.area = area;
    e.espessura = espessura;
    elementos.append(e);
    return elementos.last();
}

// ---------------------------------------------------------------------------------------------

QVariant ContextoRelatorio::valor(const QString &campo) const
{
    // A missing data set or a record out of range gives an invalid value before the field name is
    // looked up; an unknown name throws only when there is a record.
    if (!m_dados || m_linha < 0 || m_linha >= m_dados->recordCount())
        return {};
    const int indice = m_dados->fields().indexOf(campo);
    if (indice < 0)
        throw Erro(QCoreApplication::translate("Relatorio", "Campo %1 não encontrado no relatório.").arg(campo));
    return m_dados->rowValue(m_linha, indice);
}

// m_faixas holds one range per group level, outermost first, and the whole report last. With two
// levels, 0 and 1 pick a group, while -1, 2 or more pick the whole report. The result is -1 when
// there are no records.
int ContextoRelatorio::primeira(int nivel) const
{
    if (m_faixas.isEmpty())
        return -1;
    return (nivel < 0 || nivel >= m_faixas.size() - 1) ? m_faixas.last().first : m_faixas[nivel].first;
}

int ContextoRelatorio::ultima(int nivel) const
{
    if (m_faixas.isEmpty())
        return -1;
    return (nivel < 0 || nivel >= m_faixas.size() - 1) ? m_faixas.last().second : m_faixas[nivel].second;
}

QVariantList ContextoRelatorio::valores(const QString &campo, int nivel) const
{
    QVariantList lista;
    // Without records primeira and ultima are both -1, and the loop below would run once for
    // record -1.
    if (!m_dados || primeira(nivel) < 0)
        return lista;
    const int indice = m_dados->fields().indexOf(campo);
    if (indice < 0)
        throw Erro(QCoreApplication::translate("Relatorio", "Campo %1 não encontrado no relatório.").arg(campo));
    for (int linha = primeira(nivel); linha <= ultima(nivel); ++linha)
        lista.append(m_dados->rowValue(linha, indice));
    return lista;
}

Peso ContextoRelatorio::soma(const QString &campo, int nivel) const
{
    Peso total;
    // Null values are skipped, so a group of nulls gives the same total as an empty one.
    for (const QVariant &valor : valores(campo, nivel))
        if (!valor.isNull())
            total += Peso::deVariant(valor);
    return total;
}

// ---------------------------------------------------------------------------------------------

struct Relatorio::Dados {
    // One band printed once. The band is borrowed from the report, y counts from the top edge of
    // the paper, and the context is a copy, so that the texts come out for the right record when
    // drawn later.
    struct Colocacao {
        const BandaRelatorio *banda;
        double y;
        double altura;
        ContextoRelatorio contexto;
    };
    // Outer list by page, inner list in the order the bands were placed.
    QList<QList<Colocacao>> paginas;
    QDateTime emissao;
    bool gerado = false;
};

Relatorio::Relatorio() : d(std::make_unique<Dados>()) {}
Relatorio::~Relatorio() = default;

bool Relatorio::gerado() const { return d->gerado; }
int Relatorio::paginas() const { return int(d->paginas.size()); }
QDateTime Relatorio::emissao() const { return d->emissao; }

QSizeF Relatorio::tamanhoMm() const
{
    // The transposition relies on the page size being given in portrait.
    const QSizeF tamanho = tamanhoPagina.size(QPageSize::Millimeter);
    return orientacao == QPageLayout::Landscape ? tamanho.transposed() : tamanho;
}

namespace {

QFont fonteDe(const QString &familia, const ElementoRelatorio &e)
{
    QFont fonte(familia);
    fonte.setPointSizeF(e.tamanhoFonte);
    fonte.setBold(e.negrito);
    fonte.setItalic(e.italico);
    // Hinting would fit glyph widths to each device's pixels, and lines could then wrap
    // differently from the measured layout.
    fonte.setHintingPreference(QFont::PreferNoHinting);
    return fonte;
}

bool imprimeBanda(const BandaRelatorio &banda, const ContextoRelatorio &contexto)
{
    // A band without a visivel function is printed; an empty one is skipped without asking it.
    return !banda.vazia() && (!banda.visivel || banda.visivel(contexto));
}

// The band's height for this record: memos that need more room make it grow.
double alturaBanda(const QString &familia, const BandaRelatorio &banda, const ContextoRelatorio &contexto)
{
    // Starts from the designed height, so a band grows but does not shrink. The tallest need among
    // its wrapping texts wins.
    double altura = banda.altura;
    const double pixelsPorMm = DpiMedida / 25.4;
    for (const ElementoRelatorio &e : banda.elementos) {
        if (e.tipo != ElementoRelatorio::Tipo::Texto || !e.quebraLinha || !e.texto)
            continue;
        const QFontMetricsF medida(fonteDe(familia, e), &dispositivoMedida());
        // The width is fixed and the height practically unlimited, so the result tells how tall
        // the wrapped text becomes.
        const QRectF caixa = medida.boundingRect(QRectF(0, 0, e.area.width() * pixelsPorMm, 1e7),
                                                 flagsTexto(e), e.texto(contexto));
        // The gap designed below the text is kept when it grows. In a 10 mm band, a text box from
        // 2 to 7 mm leaves 3 mm; text measuring 12 mm makes the band 2 + 12 + 3 = 17 mm.
        const double folgaAbaixo = std::max(0.0, banda.altura - e.area.bottom());
        altura = std::max(altura, e.area.top() + caixa.height() / pixelsPorMm + folgaAbaixo);
    }
    return altura;
}

} // namespace

// Works in three stages: the group ranges of all records, the placing of bands page by page, and
// last the page total. The ranges must come first, because a group header may already ask for the
// sum of records that follow it.
void Relatorio::gera(const QDateTime &emissao)
{
    d->paginas.clear();
    // Stays false until the end, so a report whose generation throws cannot be printed by imprime.
    d->gerado = false;
    d->emissao = emissao.isValid() ? emissao : QDateTime::currentDateTime();

    // A missing or closed data set counts as empty; the title, the summary and the page bands can
    // still be printed.
    const int linhas = (dados && dados->active()) ? dados->recordCount() : 0;
    const int niveis = int(grupos.size());

    // Where each group begins and ends, per level and record.
    ContextoRelatorio base;
    base.m_dados = dados;
    base.m_emissao = d->emissao;
    QList<QList<QVariant>> chaves(niveis, QList<QVariant>(linhas));
    for (int linha = 0; linha < linhas; ++linha) {
        ContextoRelatorio c = base;
        c.m_linha = linha;
        for (int nivel = 0; nivel < niveis; ++nivel)
            chaves[nivel][linha] = grupos[nivel].chave ? grupos[nivel].chave(c) : QVariant();
    }
    // The outermost level at which record r opens a new group (niveis: it opens none).
    QList<int> quebra(linhas, niveis);
    // Stopping at the outermost change makes the inner levels break with it. Keys (A,1), (A,2),
    // (B,2) give 0, 1, 0: the third record opens a new inner group although its inner key is
    // unchanged.
    for (int linha = 0; linha < linhas; ++linha)
        for (int nivel = 0; nivel < niveis; ++nivel)
            if (linha == 0 || chaves[nivel][linha] != chaves[nivel][linha - 1]) {
                quebra[linha] = nivel;
                break;
            }
    // For those three records the outer level gets the ranges 0-1, 0-1, 2-2, the inner level 0-0,
    // 1-1, 2-2, and the extra last entry 0-2 throughout.
    QList<QList<QPair<int, int>>> faixas(linhas, QList<QPair<int, int>>(niveis + 1));
    for (int nivel = 0; nivel < niveis; ++nivel) {
        int inicio = 0;
        for (int linha = 0; linha < linhas; ++linha) {
            if (quebra[linha] <= nivel)
                inicio = linha;
            faixas[linha][nivel].first = inicio;
        }
        int fim = linhas - 1;
        for (int linha = linhas - 1; linha >= 0; --linha) {
            // Stored before the test, since the record that opens a group still belongs to it;
            // only the record before it ends the previous group.
            faixas[linha][nivel].second = fim;
            if (quebra[linha] <= nivel)
                fim = linha - 1;
        }
    }
    for (int linha = 0; linha < linhas; ++linha)
        faixas[linha][niveis] = {0, linhas - 1};

    // With no records the line is -1 and the ranges stay empty, which primeira and ultima answer
    // with -1.
    auto contextoDaLinha = [&](int linha) {
        ContextoRelatorio c = base;
        c.m_linha = linha;
        if (linha >= 0 && linha < linhas)
            c.m_faixas = faixas[linha];
        return c;
    };

    const QSizeF pagina = tamanhoMm();
    const double topo = margens.top();
    const double base_ = pagina.height() - margens.bottom();
    // This room is kept free on every page, even where the footer's visivel hides it.
    const double alturaRodape = Rodape.vazia() ? 0 : Rodape.altura;
    const double limite = base_ - alturaRodape;
    double y = topo;
    bool temConteudo = false;
    // The record whose context the page header and footer get; the record loop moves it on.
    int linhaAtual = linhas > 0 ? 0 : -1;

    // Places a band at y without checking for room. The page number is the count of pages opened
    // so far, so a page must already be open.
    auto poe = [&](const BandaRelatorio &banda, ContextoRelatorio c, double altura) {
        c.m_pagina = int(d->paginas.size());
        d->paginas.last().append(Dados::Colocacao{&banda, y, altura, c});
        y += altura;
    };
    auto abrePagina = [&] {
        d->paginas.append(QList<Dados::Colocacao>());
        y = topo;
        // The page header does not count as content, so coloca does not leave a page that holds
        // nothing else.
        temConteudo = false;
        const ContextoRelatorio c = contextoDaLinha(linhaAtual);
        if (imprimeBanda(Cabecalho, c))
            poe(Cabecalho, c, alturaBanda(familiaFonte, Cabecalho, c));
    };
    auto fechaPagina = [&] {
        ContextoRelatorio c = contextoDaLinha(linhaAtual);
        if (imprimeBanda(Rodape, c)) {
            // The footer sits at the foot of the page however far the bands reached, and at its
            // designed height, because only that much was reserved.
            y = limite;
            poe(Rodape, c, alturaRodape);
        }
    };
    auto coloca = [&](const BandaRelatorio &banda, const ContextoRelatorio &c) {
        if (!imprimeBanda(banda, c))
            return;
        const double altura = alturaBanda(familiaFonte, banda, c);
        // A band that does not fit goes to the next page; one taller than a page is printed
        // alone on its page and cut at the footer.
        if (temConteudo && y + altura > limite) {
            fechaPagina();
            abrePagina();
        }
        poe(banda, c, altura);
        temConteudo = true;
    };

    abrePagina();
    coloca(Titulo, contextoDaLinha(linhaAtual));
    for (int linha = 0; linha < linhas; ++linha) {
        // Closes the ended groups from the innermost outwards, with the previous record's context
        // so that sums cover the group just finished.
        if (linha > 0)
            for (int nivel = niveis - 1; nivel >= quebra[linha]; --nivel)
                coloca(grupos[nivel].rodape, contextoDaLinha(linha - 1));
        // Moved only after the group footers, so a page break caused by one of them still shows
        // the finished record in the page bands.
        linhaAtual = linha;
        // When the record opens no group, quebra equals niveis and no header is printed.
        for (int nivel = quebra[linha]; nivel < niveis; ++nivel)
            coloca(grupos[nivel].cabecalho, contextoDaLinha(linha));
        coloca(Detalhe, contextoDaLinha(linha));
    }
    // No later record closes the last groups, so they are closed here at every level.
    if (linhas > 0)
        for (int nivel = niveis - 1; nivel >= 0; --nivel)
            coloca(grupos[nivel].rodape, contextoDaLinha(linhas - 1));
    ContextoRelatorio fim = contextoDaLinha(linhas - 1);
    // Ranges of -1 make valores return an empty list, so sums in the summary add nothing.
    if (linhas == 0)
        fim.m_faixas = QList<QPair<int, int>>(niveis + 1, {-1, -1});
    coloca(Sumario, fim);
    fechaPagina();

    // The total is known only after the last page is closed, so it is filled into all stored
    // contexts afterwards; the text functions see it when drawn.
    const int total = int(d->paginas.size());
    for (auto &colocacoes : d->paginas)
        for (auto &colocacao : colocacoes)
            colocacao.contexto.m_totalPaginas = total;
    d->gerado = true;
}

// Pages count from 1, and a number out of range draws nothing. The scale comes from the caller, so
// the same placements serve any resolution.
void Relatorio::desenhaPagina(QPainter &pintor, int pagina, double pixelsPorMm) const
{
    if (pagina < 1 || pagina > paginas())
        return;
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setRenderHint(QPainter::TextAntialiasing);
    pintor.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto &colocacao : d->paginas[pagina - 1]) {
        // The stored y already includes the top margin, so only the left one is added here.
        const QPointF origem((margens.left()) * pixelsPorMm, colocacao.y * pixelsPorMm);
        for (const ElementoRelatorio &e : colocacao.banda->elementos) {
            QRectF area(origem + e.area.topLeft() * pixelsPorMm, e.area.size() * pixelsPorMm);
            switch (e.tipo) {
            case ElementoRelatorio::Tipo::Texto: {
                if (!e.texto)
                    break;
                // In a band that grew, the box reaches down to the band's new bottom, so that
                // vertical alignment works on the grown space.
                if (e.quebraLinha)
                    area.setHeight(std::max(area.height(), (colocacao.altura - e.area.top()) * pixelsPorMm));
                pintor.setFont(fonteDe(familiaFonte, e));
                pintor.setPen(Qt::black);
                pintor.drawText(area, flagsTexto(e), e.texto(colocacao.contexto));
                break;
            }
            case ElementoRelatorio::Tipo::Imagem: {
                if (e.imagem.isNull())
                    break;
                // Keeps the proportions: a 400 x 200 picture in a 30 x 30 box is drawn 30 x 15.
                // Alignment then moves it only sideways; vertically it stays centred.
                QSizeF tamanho = QSizeF(e.imagem.size()).scaled(area.size(), Qt::KeepAspectRatio);
                QRectF destino(QPointF(), tamanho);
                destino.moveCenter(area.center());
                if (e.alinhamento & Qt::AlignLeft)
                    destino.moveLeft(area.left());
                else if (e.alinhamento & Qt::AlignRight)
                    destino.moveRight(area.right());
                pintor.drawImage(destino, e.imagem);
                break;
            }
            case ElementoRelatorio::Tipo::Linha:
                pintor.setPen(QPen(Qt::black, e.espessura * pixelsPorMm));
                pintor.drawLine(area.topLeft(), area.topRight());
                break;
            case ElementoRelatorio::Tipo::Retangulo:
                pintor.setPen(QPen(Qt::black, e.espessura * pixelsPorMm));
                pintor.setBrush(Qt::NoBrush);
                pintor.drawRect(area);
                break;
            }
        }
    }
    pintor.restore();
}

// Zero for de or ate means from the first or to the last page, and larger numbers are cut to the
// page count: of 5 pages, 3 to 9 prints 3 to 5.
void Relatorio::imprime(QPagedPaintDevice &dispositivo, int de, int ate) const
{
    if (!gerado())
        throw Erro(QCoreApplication::translate("Relatorio", "O relatório não foi gerado."));
    const int primeira = de > 0 ? std::min(de, paginas()) : 1;
    const int ultima = ate > 0 ? std::min(ate, paginas()) : paginas();
    // The device gets no margins because the placements already contain them. The layout is set
    // before painting begins so that it holds from the first page.
    dispositivo.setPageLayout(QPageLayout(tamanhoPagina, orientacao, QMarginsF(0, 0, 0, 0)));
    QPainter pintor;
    if (!pintor.begin(&dispositivo))
        throw Erro(QCoreApplication::translate("Relatorio", "Não foi possível imprimir o relatório."));
    const double pixelsPorMm = dispositivo.logicalDpiX() / 25.4;
    for (int pagina = primeira; pagina <= ultima; ++pagina) {
        // Beginning to paint already provides the first page, so a new one is asked for only
        // between pages.
        if (pagina > primeira)
            dispositivo.newPage();
        desenhaPagina(pintor, pagina, pixelsPorMm);
    }
    if (!pintor.end())
        throw Erro(QCoreApplication::translate("Relatorio", "Não foi possível imprimir o relatório."));
}

void Relatorio::imprime(QPrinter &impressora) const
{
    // Puts the origin at the corner of the paper rather than of the printable area, as the
    // placements expect.
    impressora.setFullPage(true);
    impressora.setDocName(titulo);
    // Both stay zero, meaning all pages, unless a page range was chosen.
    int de = 0;
    int ate = 0;
    if (impressora.printRange() == QPrinter::PageRange) {
        de = impressora.fromPage();
        ate = impressora.toPage();
    }
    imprime(static_cast<QPagedPaintDevice &>(impressora), de, ate);
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so when anything
// throws before that, an existing file is kept.
void Relatorio::gravaPdf(const QString &caminho) const
{
    QSaveFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly))
        throw Erro(QCoreApplication::translate("Relatorio", "Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivo.errorString()));
    {
        // The block destroys the writer before the commit, so that nothing writes to the file
        // after it.
        QPdfWriter pdf(&arquivo);
        pdf.setTitle(titulo);
        pdf.setCreator(QCoreApplication::applicationName());
        pdf.setResolution(600);
        imprime(pdf);
    }
    if (!arquivo.commit())
        throw Erro(QCoreApplication::translate("Relatorio", "Não foi possível gravar o arquivo %1: %2").arg(caminho, arquivo.errorString()));
}

// Lists the placed bands in page and placing order, with positions in millimetres and texts
// evaluated from the same contexts as in drawing. Before gera the list is empty.
QList<BandaImpressa> Relatorio::bandasImpressas() const
{
    QList<BandaImpressa> bandas;
    for (int pagina = 0; pagina < paginas(); ++pagina)
        for (const auto &colocacao : d->paginas[pagina]) {
            BandaImpressa impressa{colocacao.banda->nome, pagina + 1, colocacao.y, colocacao.altura, {}};
            for (const ElementoRelatorio &e : colocacao.banda->elementos)
                if (e.tipo == ElementoRelatorio::Tipo::Texto && e.texto)
                    impressa.textos.append(e.texto(colocacao.contexto));
            bandas.append(impressa);
        }
    return bandas;
}
