/*
 * Builds the common skeleton of the forms and supplies helpers for their keys, grids, geometry and
 * field exits. montaEstruturaFormulario stacks the tool-bar strip, an optional separator and a
 * stretching client area, and the button functions then fill the bar it returns. An exit handler
 * lives in a SaidaDoControle object that is a child of its control, so DefineOnExit, OnExitDe and
 * DesligaOnExit find it through the control's children and share no table.
 */
#include "formbase.h"

#include "tnumedit.h"
#include "session/erros.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QFrame *faixaBranca(QWidget *pai, const QString &nome, int altura)
{
    auto *faixa = new QFrame(pai);
    faixa->setObjectName(nome);
    faixa->setFixedHeight(altura);
    // Without this the palette's white Window colour would not be painted and the parent's
    // background would show through.
    faixa->setAutoFillBackground(true);
    QPalette paleta = faixa->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    faixa->setPalette(paleta);
    return faixa;
}

// Holds a control's exit handler and runs it when the focus leaves the control.
class SaidaDoControle : public QObject {
public:
    // The control is the parent, so Qt deletes the filter together with it and nobody else has to
    // free it.
    SaidaDoControle(QWidget *controle, ManipuladorSaida manipulador)
        : QObject(controle), m_manipulador(std::move(manipulador))
    {
        setObjectName(QStringLiteral("OnExit"));
        controle->installEventFilter(this);
    }

    ManipuladorSaida m_manipulador;
    // While true the handler is kept but not run, so it can be resumed without being set again.
    bool m_desligado = false;

protected:
    // The filter runs before the control handles its own focus-out. It returns false on every
    // path, so the control still receives the event.
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (evento->type() != QEvent::FocusOut || m_desligado || !m_manipulador)
            return false;
        // Switching windows or opening a popup, such as a context menu, takes the focus only for a
        // while: the operator has not left the field.
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(evento)->reason();
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason)
            return false;
        auto *controle = static_cast<QWidget *>(objeto);
        if (const auto *numero = qobject_cast<const TNumEdit *>(controle); numero && !numero->dentroDaFaixa())
            return false;
        protegido([this, controle] { m_manipulador(controle); })();
        return false;
    }
};

// Looks at direct children only. The class has no Q_OBJECT, so dynamic_cast has to tell it apart
// from other children. Null when the control is null or has no handler.
SaidaDoControle *saidaDe(const QWidget *controle)
{
    if (!controle)
        return nullptr;
    for (QObject *filho : controle->children())
        if (auto *saida = dynamic_cast<SaidaDoControle *>(filho))
            return saida;
    return nullptr;
}

} // namespace

BarraFerramentas montaBarraFerramentas(QWidget *formulario, QVBoxLayout *layout, QSize tamanhoBotao)
{
    BarraFerramentas barra;
    barra.Panel_ToolBar = faixaBranca(formulario, QStringLiteral("Panel_ToolBar"), 37);
    auto *colunas = new QVBoxLayout(barra.Panel_ToolBar);
    colunas->setContentsMargins(0, 0, 0, 0);
    colunas->setSpacing(0);
    barra.Panel_TopToolBar = faixaBranca(barra.Panel_ToolBar, QStringLiteral("Panel_TopToolBar"), 5);
    colunas->addWidget(barra.Panel_TopToolBar);

    barra.ToolBar1 = new QToolBar(barra.Panel_ToolBar);
    barra.ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    barra.ToolBar1->setMovable(false);
    barra.ToolBar1->setFloatable(false);
    barra.ToolBar1->setIconSize(QSize(0, 0));
    // Must fit the strip's fixed 37 px with the 5 px strip above it: a 24 px button gives 5 + 27 =
    // 32 and the stretch takes the other 5, while a 29 px button fills it exactly.
    barra.ToolBar1->setFixedHeight(tamanhoBotao.height() + 3);
    barra.ToolBar1->setStyleSheet(QStringLiteral("QToolBar { background: white; border: none; spacing: 0px; padding: 0px; }"));
    colunas->addWidget(barra.ToolBar1);
    colunas->addStretch(1);

    barra.Bevel_Panel = new QFrame(formulario);
    barra.Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    barra.Bevel_Panel->setFrameShape(QFrame::HLine);
    barra.Bevel_Panel->setFrameShadow(QFrame::Sunken);
    barra.Bevel_Panel->setLineWidth(1);
    barra.Bevel_Panel->setMidLineWidth(1);
    barra.Bevel_Panel->setFixedHeight(3);

    // The line is added beside the strip, not inside it, so its 3 px come on top of the strip's
    // 37.
    layout->addWidget(barra.Panel_ToolBar);
    layout->addWidget(barra.Bevel_Panel);
    return barra;
}

EstruturaFormulario montaEstruturaFormulario(QWidget *formulario, QSize tamanhoBotao, bool comSeparador)
{
    // This installs itself as the form's layout, so the form must not have one yet: Qt does not
    // install a second.
    auto *layout = new QVBoxLayout(formulario);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    EstruturaFormulario estrutura;
    estrutura.barra = montaBarraFerramentas(formulario, layout, tamanhoBotao);
    if (comSeparador) {
        estrutura.separador = new QFrame(formulario);
        estrutura.separador->setObjectName(QStringLiteral("Panel_Separator_1"));
        estrutura.separador->setFixedHeight(1);
        layout->addWidget(estrutura.separador);
    }
    estrutura.areaCliente = new QWidget(formulario);
    estrutura.areaCliente->setObjectName(QStringLiteral("AreaCliente"));
    layout->addWidget(estrutura.areaCliente, 1);
    return estrutura;
}

namespace {

QToolButton *novoBotaoBarra(QToolBar *barra, const QString &nome, QSize tamanho)
{
    auto *botao = new QToolButton(barra);
    botao->setObjectName(nome);
    botao->setAutoRaise(true);
    botao->setToolButtonStyle(Qt::ToolButtonTextOnly);
    botao->setFixedSize(tamanho);
    // Clicking the button leaves the focus in the field being edited, so the click alone does not
    // run that field's exit handler.
    botao->setFocusPolicy(Qt::NoFocus);
    QFont fonte(QStringLiteral("MS Sans Serif"));
    fonte.setPointSize(8);
    fonte.setBold(true);
    botao->setFont(fonte);
    // Navy while it can be pressed; a disabled button keeps the style's grey text.
    QPalette paleta = botao->palette();
    paleta.setColor(QPalette::Active, QPalette::ButtonText, QColor(0, 0, 128));
    paleta.setColor(QPalette::Inactive, QPalette::ButtonText, QColor(0, 0, 128));
    botao->setPalette(paleta);
    return botao;
}

} // namespace

QToolButton *criaBotaoBarra(QToolBar *barra, const QString &nome, QSize tamanho)
{
    QToolButton *botao = novoBotaoBarra(barra, nome, tamanho);
    barra->addWidget(botao);
    return botao;
}

QToolButton *criaBotaoBarraAntes(QToolBar *barra, const QString &nome, QSize tamanho, QWidget *seguinte)
{
    QToolButton *botao = novoBotaoBarra(barra, nome, tamanho);
    // Stays null when seguinte is not on this bar, and insertWidget then appends the button at the
    // end.
    QAction *antes = nullptr;
    for (QAction *acao : barra->actions())
        if (barra->widgetForAction(acao) == seguinte)
            antes = acao;
    barra->insertWidget(antes, botao);
    return botao;
}

void criaDivisorBarra(QToolBar *barra, const QString &nome)
{
    barra->addSeparator()->setObjectName(nome);
}

void MostraBotaoBarra(QWidget *botao, bool visivel)
{
    // A button whose parent is not a tool bar has no action to follow, so its own visibility is
    // set.
    auto *barra = qobject_cast<QToolBar *>(botao->parentWidget());
    if (!barra) {
        botao->setVisible(visivel);
        return;
    }
    for (QAction *acao : barra->actions())
        if (barra->widgetForAction(acao) == botao)
            acao->setVisible(visivel);
}

QKeyEvent *teclaDoFormulario(const QWidget *formulario, QObject *destino, QEvent *evento)
{
    if (evento->type() != QEvent::KeyPress || !destino->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(destino);
    // window() gives the top-level ancestor, so the form must itself be a window. Keys for a
    // dialog opened over it are left out here.
    if (widget->window() != formulario)
        return nullptr;
    // A key travels from the focused control up to its parents: the form previews it once, when
    // it reaches the focused control (or the form itself when no control has the focus).
    const QWidget *foco = formulario->focusWidget();
    if (foco ? widget != foco : widget != formulario)
        return nullptr;
    return static_cast<QKeyEvent *>(evento);
}

// The keypad's Enter carries KeypadModifier, so that one is ignored; with Shift, Ctrl or Alt the
// key does not count as a plain Enter.
bool teclaEnter(const QKeyEvent *tecla)
{
    return (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
           && !(tecla->modifiers() & ~Qt::KeypadModifier);
}

bool avancaColunaGrade(QWidget *foco)
{
    auto *grade = qobject_cast<QAbstractItemView *>(foco);
    if (!grade || !grade->model())
        return false;
    const int colunas = grade->model()->columnCount(grade->rootIndex());
    // Still a grid, so the answer is true although there is no column to move to.
    if (colunas <= 0)
        return true;
    const QModelIndex atual = grade->currentIndex();
    const int linha = atual.isValid() ? atual.row() : 0;
    // The row is kept while the column wraps: with 4 columns, 1 goes to 2 and 3 goes to (3 + 1) %
    // 4 = 0. Without a current cell the move starts at row 0, column 0.
    const int coluna = atual.isValid() ? (atual.column() + 1) % colunas : 0;
    grade->setCurrentIndex(grade->model()->index(linha, coluna, grade->rootIndex()));
    return true;
}

bool ehMemo(const QWidget *controle)
{
    return qobject_cast<const QPlainTextEdit *>(controle) || qobject_cast<const QTextEdit *>(controle);
}

bool ehEditorDeGrade(const QWidget *controle)
{
    // The climb starts at the parent, so a grid is not taken for its own editor. A null control
    // gives false.
    for (const QWidget *pai = controle ? controle->parentWidget() : nullptr; pai; pai = pai->parentWidget())
        if (qobject_cast<const QAbstractItemView *>(pai))
            return true;
    return false;
}

namespace {

// The parent's screen comes first, so that with several monitors a window goes where its parent
// is.
const QScreen *telaDe(const QWidget *janela)
{
    if (const QWidget *pai = janela->parentWidget(); pai && pai->screen())
        return pai->screen();
    return janela->screen() ? janela->screen() : QGuiApplication::primaryScreen();
}

} // namespace

void ocupaTela(QWidget *janela)
{
    if (const QScreen *tela = telaDe(janela))
        janela->setGeometry(tela->availableGeometry());
    janela->setWindowState(janela->windowState() | Qt::WindowMaximized);
}

void cabeNaTela(QWidget *janela)
{
    const QScreen *tela = telaDe(janela);
    // A maximized window already takes its screen's free area.
    if (!tela || janela->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QRect livre = tela->availableGeometry();
    // Before a window manager has framed the window its frame is unknown: room is kept for a
    // title bar.
    const int folgaMoldura = 40;
    // Equal frame and window sizes mean that no frame is known yet; otherwise the margins are the
    // measured distances between the two rectangles.
    const QMargins moldura = janela->frameGeometry().size() == janela->size()
                                 ? QMargins(0, folgaMoldura, 0, 0)
                                 : QMargins(janela->geometry().left() - janela->frameGeometry().left(),
                                            janela->geometry().top() - janela->frameGeometry().top(),
                                            janela->frameGeometry().right() - janela->geometry().right(),
                                            janela->frameGeometry().bottom() - janela->geometry().bottom());
    const QSize maximo(livre.width() - moldura.left() - moldura.right(),
                       livre.height() - moldura.top() - moldura.bottom());
    // The minimum size is applied last and wins, so a window with a large minimum may still exceed
    // the free area.
    janela->resize(janela->size().boundedTo(maximo).expandedTo(janela->minimumSize()));
    // The area includes the frame because move() places the frame's corner. On a free area of 1024
    // x 768 at 0,0 with no frame known, an 800 x 600 window counts as 800 x 640 and moves to
    // 112,64.
    QRect area(QPoint(0, 0), janela->size().grownBy(moldura));
    area.moveCenter(livre.center());
    // When the window is larger than the area, centring would push its top or left edge off the
    // screen; these limits let it overflow at the bottom and right instead.
    area.moveTop(std::max(area.top(), livre.top()));
    area.moveLeft(std::max(area.left(), livre.left()));
    janela->move(area.topLeft());
}

void DefineOnExit(QWidget *controle, ManipuladorSaida manipulador)
{
    // An existing handler is replaced, since a second filter would run both. The detached state is
    // kept, so a detached control stays detached with its new handler.
    if (SaidaDoControle *saida = saidaDe(controle))
        saida->m_manipulador = std::move(manipulador);
    else
        new SaidaDoControle(controle, std::move(manipulador));
}

ManipuladorSaida OnExitDe(const QWidget *controle)
{
    const SaidaDoControle *saida = saidaDe(controle);
    // Returns a copy, even while the handler is detached.
    return saida ? saida->m_manipulador : ManipuladorSaida();
}

void DesligaOnExit(QWidget *controle, bool desligado)
{
    // Without a handler nothing is remembered, so detaching has an effect only after DefineOnExit.
    if (SaidaDoControle *saida = saidaDe(controle))
        saida->m_desligado = desligado;
}
