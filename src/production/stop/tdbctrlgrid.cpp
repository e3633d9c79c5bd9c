#include "production/stop/tdbctrlgrid.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

TDBCtrlGrid::TDBCtrlGrid(int colunas, int linhas, QSize tamanhoPainel, const QString &nomeRotulo,
                         QWidget *parent)
    : QScrollArea(parent),
      m_colunas(colunas),
      m_linhas(linhas),
      m_tamanhoPainel(tamanhoPainel),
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
    const int largura = colunas * tamanhoPainel.width() + verticalScrollBar()->sizeHint().width();
    setFixedWidth(largura);
    setMinimumHeight(linhas * tamanhoPainel.height());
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
        painel->setFixedSize(m_tamanhoPainel);
        painel->setAutoFillBackground(true);
        auto *disposicao = new QVBoxLayout(painel);
        disposicao->setContentsMargins(6, 6, 6, 6);
        auto *rotulo = new QLabel(textos.at(i), painel);
        rotulo->setObjectName(m_nomeRotulo);
        rotulo->setWordWrap(true);
        rotulo->setAlignment(Qt::AlignCenter);
        rotulo->setAutoFillBackground(true);
        rotulo->setMargin(3);
        QFont fonte = rotulo->font();
        fonte.setBold(true);
        fonte.setPointSize(11);
        rotulo->setFont(fonte);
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
