#include "production/stop/tdbctrlgrid.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The smallest panel the grid shrinks to: still a touch target for a finger, with room for a
// word of a description.
constexpr QSize PainelMinimo(120, 60);
// The panel's margin around its label, the label's own margin and the label's largest and
// smallest font.
constexpr int MargemPainel = 6;
constexpr int MargemRotulo = 3;
constexpr int PontosRotulo = 11;
constexpr int PontosMinimos = 7;

} // namespace

TDBCtrlGrid::TDBCtrlGrid(int colunas, int linhas, QSize tamanhoPainel, const QString &nomeRotulo,
                         QWidget *parent)
    : QScrollArea(parent),
      m_colunas(colunas),
      m_linhas(linhas),
      m_tamanhoPainel(tamanhoPainel),
      m_painel(tamanhoPainel),
      m_nomeRotulo(nomeRotulo),
      m_conteudo(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(false);
    auto *grade = new QGridLayout(m_conteudo);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->setSpacing(0);
    setWidget(m_conteudo);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    viewport()->setAutoFillBackground(false);
    m_conteudo->setAutoFillBackground(false);
}

void TDBCtrlGrid::setCores(const QColor &painel, const QColor &painelSelecionado)
{
    m_corPainel = painel;
    m_corSelecionado = painelSelecionado;
    pintaPaineis();
}

void TDBCtrlGrid::preenche(const QStringList &textos)
{
    auto *grade = static_cast<QGridLayout *>(m_conteudo->layout());
    // The old panels go after the current event: the press that refilled the grid may be
    // still travelling through one of them.
    for (QFrame *painel : std::as_const(m_paineis)) {
        grade->removeWidget(painel);
        painel->hide();
        painel->setParent(nullptr);
        painel->deleteLater();
    }
    m_paineis.clear();
    m_rotulos.clear();
    for (int i = 0; i < textos.size(); ++i) {
        auto *painel = new QFrame(m_conteudo);
        painel->setFixedSize(m_painel);
        painel->setAutoFillBackground(true);
        auto *disposicao = new QVBoxLayout(painel);
        disposicao->setContentsMargins(MargemPainel, MargemPainel, MargemPainel, MargemPainel);
        auto *rotulo = new QLabel(textos.at(i), painel);
        rotulo->setObjectName(m_nomeRotulo);
        rotulo->setWordWrap(true);
        rotulo->setAlignment(Qt::AlignCenter);
        rotulo->setAutoFillBackground(true);
        rotulo->setMargin(MargemRotulo);
        ajustaFonte(rotulo);
        disposicao->addWidget(rotulo);
        painel->installEventFilter(this);
        rotulo->installEventFilter(this);
        grade->addWidget(painel, i / m_colunas, i % m_colunas);
        // Shown at once: a panel added while the grid is on screen would otherwise stay out of
        // the size taken below and never appear.
        painel->show();
        m_paineis.append(painel);
        m_rotulos.append(rotulo);
    }
    m_conteudo->adjustSize();
    m_atual = textos.isEmpty() ? -1 : std::clamp(m_atual, 0, int(textos.size()) - 1);
    pintaPaineis();
}

QSize TDBCtrlGrid::sizeHint() const
{
    return {m_colunas * m_tamanhoPainel.width() + larguraBarra(), m_linhas * m_tamanhoPainel.height()};
}

QSize TDBCtrlGrid::minimumSizeHint() const
{
    return {m_colunas * PainelMinimo.width() + larguraBarra(), m_linhas * PainelMinimo.height()};
}

// The scroll bar's room is kept whether it shows or not, so the panels keep their size when a
// filling needs it.
int TDBCtrlGrid::larguraBarra() const
{
    return verticalScrollBar()->sizeHint().width();
}

void TDBCtrlGrid::resizeEvent(QResizeEvent *evento)
{
    QScrollArea::resizeEvent(evento);
    dimensiona();
}

void TDBCtrlGrid::dimensiona()
{
    const QRect area = contentsRect();
    const QSize painel(std::max(PainelMinimo.width(), (area.width() - larguraBarra()) / m_colunas),
                       std::clamp(area.height() / m_linhas, PainelMinimo.height(), m_tamanhoPainel.height()));
    if (painel == m_painel)
        return;
    m_painel = painel;
    for (QFrame *p : std::as_const(m_paineis))
        p->setFixedSize(m_painel);
    for (QLabel *rotulo : std::as_const(m_rotulos))
        ajustaFonte(rotulo);
    m_conteudo->adjustSize();
}

// The label's font is the largest, down to the smallest, in which its text, wrapped at its
// words, fits the panel.
void TDBCtrlGrid::ajustaFonte(QLabel *rotulo) const
{
    const int folga = 2 * (MargemPainel + MargemRotulo);
    const QRect espaco(0, 0, m_painel.width() - folga, m_painel.height() - folga);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    for (int pontos = PontosRotulo; pontos >= PontosMinimos; --pontos) {
        fonte.setPointSize(pontos);
        const QRect texto = QFontMetrics(fonte).boundingRect(espaco, Qt::AlignCenter | Qt::TextWordWrap, rotulo->text());
        if (texto.width() <= espaco.width() && texto.height() <= espaco.height())
            break;
    }
    rotulo->setFont(fonte);
}

void TDBCtrlGrid::setLinhaAtual(int linha)
{
    m_atual = linha;
    pintaPaineis();
    if (QFrame *painel = m_paineis.value(linha))
        ensureWidgetVisible(painel, 0, 0);
}

void TDBCtrlGrid::pintaPaineis()
{
    for (int i = 0; i < m_paineis.size(); ++i) {
        QPalette paleta = m_paineis.at(i)->palette();
        paleta.setColor(QPalette::Window, i == m_atual ? m_corSelecionado : m_corPainel);
        m_paineis.at(i)->setPalette(paleta);
    }
}

bool TDBCtrlGrid::eventFilter(QObject *alvo, QEvent *evento)
{
    if (evento->type() == QEvent::MouseButtonPress) {
        for (int i = 0; i < m_paineis.size(); ++i)
            if (alvo == m_paineis.at(i) || alvo == m_rotulos.at(i)) {
                emit painelPressionado(i);
                return true;
            }
    }
    return QScrollArea::eventFilter(alvo, evento);
}
