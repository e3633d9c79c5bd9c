/*
 * Shows a report on screen and prints it. Execute lays the report out if needed and hands its
 * address to ppViewer1, on which toolbar, popup menu and keyboard all act, so the report must live
 * as long as it is shown. NumEdit1 works both ways: paginaMudou writes the current page into it,
 * and NumEdit1Exit sends a typed page to the viewer. Its event filter also turns navigation keys
 * into viewer moves, which is why the focus is brought back to it after a zoom.
 */
#include "tf_preview.h"

#include "formbase.h"
#include "mensagens.h"
#include "relatorio.h"
#include "relatoriovisualizador.h"
#include "session/erros.h"
#include "tnumedit.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QShowEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The zoom list, in its order: fit width, whole page, natural size, then percentages.
constexpr int PercentuaisZoom[] = {0, 0, 100, 10, 25, 50, 75, 100, 150};
// Page Up and Page Down scroll ten of the steps of which an arrow key takes one.
constexpr int PassosPagina = 10;

} // namespace

TF_Preview::TF_Preview(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Preview"));
    // A dialog of the window that asked for it: it stays above that window (the report's
    // options) and never opens with its title bar off the screen.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    resize(980, 760);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QSize tamanho(70, 26);
    const QSize tamanhoPequeno(34, 26);
    BarraFerramentas barra = montaBarraFerramentas(this, layout, tamanho);
    ToolBar1 = barra.ToolBar1;
    B_Sair = criaBotaoBarra(ToolBar1, QStringLiteral("B_Sair"), tamanho);
    B_Imprime = criaBotaoBarra(ToolBar1, QStringLiteral("B_Imprime"), tamanho);
    criaDivisorBarra(ToolBar1, QStringLiteral("ToolButton1"));
    B_Primeira = criaBotaoBarra(ToolBar1, QStringLiteral("B_Primeira"), tamanhoPequeno);
    B_Anterior = criaBotaoBarra(ToolBar1, QStringLiteral("B_Anterior"), tamanhoPequeno);
    L_Paginacao = new QLabel(ToolBar1);
    L_Paginacao->setObjectName(QStringLiteral("L_Paginacao"));
    L_Paginacao->setContentsMargins(6, 0, 4, 0);
    ToolBar1->addWidget(L_Paginacao);
    NumEdit1 = new TNumEdit(ToolBar1);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    // A page is a whole number, shown as 1234 without a thousands separator.
    NumEdit1->setDecimals(0);
    NumEdit1->setShowSeparator(false);
    NumEdit1->setFixedWidth(50);
    ToolBar1->addWidget(NumEdit1);
    B_Proxima = criaBotaoBarra(ToolBar1, QStringLiteral("B_Proxima"), tamanhoPequeno);
    B_Ultima = criaBotaoBarra(ToolBar1, QStringLiteral("B_Ultima"), tamanhoPequeno);
    criaDivisorBarra(ToolBar1, QStringLiteral("ToolButton2"));
    L_Zoom = new QLabel(ToolBar1);
    L_Zoom->setObjectName(QStringLiteral("L_Zoom"));
    L_Zoom->setContentsMargins(6, 0, 4, 0);
    ToolBar1->addWidget(L_Zoom);
    cbZoom = new QComboBox(ToolBar1);
    cbZoom->setObjectName(QStringLiteral("cbZoom"));
    cbZoom->setMinimumWidth(140);
    // Only makes room for the entries; traduz fills in the texts by position, so its list must
    // keep the length and order of PercentuaisZoom.
    for (int i = 0; i < int(std::size(PercentuaisZoom)); ++i)
        cbZoom->addItem(QString());
    ToolBar1->addWidget(cbZoom);

    ppViewer1 = new VisualizadorRelatorio(this);
    layout->addWidget(ppViewer1, 1);
    L_Status = new QLabel(this);
    L_Status->setObjectName(QStringLiteral("L_Status"));
    L_Status->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(L_Status);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    auto acao = [this](const char *nome, QKeySequence atalho) {
        QAction *a = PopupMenu1->addAction(QString());
        a->setObjectName(QLatin1String(nome));
        a->setShortcut(atalho);
        a->setShortcutContext(Qt::WindowShortcut);
        // The popup menu is normally hidden and would not make the shortcuts work by itself;
        // adding the action to the dialog keeps them active in the whole window.
        addAction(a);
        return a;
    };
    Imprime1 = acao("Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P));
    IrParaPagina1 = acao("IrParaPagina1", QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = acao("Zoom1", QKeySequence(Qt::CTRL | Qt::Key_Z));
    // As a shortcut, Esc closes the window the same way B_Sair does.
    Sair1 = acao("Sair1", QKeySequence(Qt::Key_Escape));

    connect(B_Sair, &QToolButton::clicked, this, &QDialog::close);
    connect(Sair1, &QAction::triggered, this, &QDialog::close);
    connect(B_Imprime, &QToolButton::clicked, this, protegido([this](auto &&...) { B_ImprimeClick(); }));
    connect(Imprime1, &QAction::triggered, this, protegido([this](auto &&...) { B_ImprimeClick(); }));
    connect(B_Primeira, &QToolButton::clicked, this, protegido([this](auto &&...) { ppViewer1->primeiraPagina(); }));
    connect(B_Anterior, &QToolButton::clicked, this, protegido([this](auto &&...) { ppViewer1->paginaAnterior(); }));
    connect(B_Proxima, &QToolButton::clicked, this, protegido([this](auto &&...) { ppViewer1->proximaPagina(); }));
    connect(B_Ultima, &QToolButton::clicked, this, protegido([this](auto &&...) { ppViewer1->ultimaPagina(); }));
    // Selects the old number so that the first digit typed replaces it.
    connect(IrParaPagina1, &QAction::triggered, this, [this] {
        NumEdit1->setFocus(Qt::ShortcutFocusReason);
        NumEdit1->selectAll();
    });
    connect(Zoom1, &QAction::triggered, this, [this] { cbZoom->setFocus(Qt::ShortcutFocusReason); });
    // activated comes only from a choice made by the user. Code that calls setCurrentIndex must
    // therefore set the viewer's zoom itself, as Execute and showEvent do.
    connect(cbZoom, &QComboBox::activated, this, protegido([this](auto &&...) { cbZoomChange(); }));
    connect(ppViewer1, &VisualizadorRelatorio::paginaMudou, this, &TF_Preview::paginaMudou);
    connect(ppViewer1, &VisualizadorRelatorio::statusMudou, L_Status, &QLabel::setText);
    // Sends the field's focus and key events through eventFilter before the field handles them.
    NumEdit1->installEventFilter(this);

    traduz();
}

// Defined here, where QPrinter is a complete type, because destroying m_impressora needs its full
// definition.
TF_Preview::~TF_Preview() = default;

void TF_Preview::traduz()
{
    setWindowTitle(tr("Visualização"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    B_Primeira->setText(QStringLiteral("|<"));
    B_Primeira->setToolTip(tr("Primeira página"));
    B_Anterior->setText(QStringLiteral("<"));
    B_Anterior->setToolTip(tr("Página anterior"));
    B_Proxima->setText(QStringLiteral(">"));
    B_Proxima->setToolTip(tr("Próxima página"));
    B_Ultima->setText(QStringLiteral(">|"));
    B_Ultima->setToolTip(tr("Última página"));
    L_Paginacao->setText(tr("Paginação"));
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    L_Zoom->setText(tr("Zoom"));
    const QStringList zoom{tr("Largura da Página"), tr("Página Inteira"), tr("Tamanho Normal"),
                           QStringLiteral("10%"), QStringLiteral("25%"), QStringLiteral("50%"),
                           QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%")};
    // Replaces texts in place, so the chosen zoom survives a change of language.
    for (int i = 0; i < zoom.size(); ++i)
        cbZoom->setItemText(i, zoom[i]);
    Imprime1->setText(tr("Imprime"));
    IrParaPagina1->setText(tr("Ir para página ..."));
    Zoom1->setText(tr("Zoom"));
    Sair1->setText(tr("Sair"));
}

void TF_Preview::changeEvent(QEvent *event)
{
    // Lets an open preview follow a change of language without being built again.
    if (event->type() == QEvent::LanguageChange)
        traduz();
    QDialog::changeEvent(event);
}

int TF_Preview::Execute(Relatorio &relatorio)
{
    // A report that has already been laid out is shown as it is, without generating it a second
    // time.
    if (!relatorio.gerado())
        relatorio.gera();
    Executed = false;
    // Each preview starts at fit width, whatever zoom the previous one ended with. The list and
    // the viewer are set separately because setCurrentIndex does not trigger cbZoomChange.
    cbZoom->setCurrentIndex(0);
    ppViewer1->setZoom(VisualizadorRelatorio::Zoom::LarguraPagina);
    ppViewer1->setRelatorio(&relatorio);
    return ApresentaDialogo(*this, {QStringLiteral("F_Preview"), relatorio.titulo, 0, {}, false});
}

void TF_Preview::showEvent(QShowEvent *event)
{
    // A spontaneous show comes from the window system, for instance on restoring a minimised
    // window; the window is fitted to the screen only when the program shows it, so its place is
    // otherwise kept.
    if (!event->spontaneous())
        cabeNaTela(this);
    QDialog::showEvent(event);
    Executed = false;
    if (cbZoom->currentIndex() != 0) {
        cbZoom->setCurrentIndex(0);
        ppViewer1->setZoom(VisualizadorRelatorio::Zoom::LarguraPagina);
    }
}

// The page field follows the page shown, also while it has the focus (the zoom list hands it
// the focus); only a page being typed into it is left alone.
void TF_Preview::paginaMudou(int pagina)
{
    if (NumEdit1->hasFocus() && NumEdit1->isModified())
        return;
    NumEdit1->setValue(pagina);
    // The number is selected again so that typing replaces it instead of adding digits to it.
    if (NumEdit1->hasFocus())
        NumEdit1->selectAll();
}

void TF_Preview::cbZoomChange()
{
    // An empty selection has index -1 and is treated as fit width; the upper limit keeps the index
    // inside the array.
    const int indice = std::clamp(cbZoom->currentIndex(), 0, int(std::size(PercentuaisZoom)) - 1);
    if (indice == 0)
        ppViewer1->setZoom(VisualizadorRelatorio::Zoom::LarguraPagina);
    else if (indice == 1)
        ppViewer1->setZoom(VisualizadorRelatorio::Zoom::PaginaInteira);
    else
        ppViewer1->setZoom(VisualizadorRelatorio::Zoom::Percentual, PercentuaisZoom[indice]);
    // Otherwise the arrow and page keys would go on changing the zoom list instead of moving the
    // report.
    NumEdit1->setFocus(Qt::OtherFocusReason);
}

// Goes to the typed page and then writes back the page the viewer is really on, so the field does
// not keep a number that the viewer did not take.
void TF_Preview::NumEdit1Exit()
{
    ppViewer1->vaiParaPagina(int(NumEdit1->Value()));
    NumEdit1->setValue(ppViewer1->paginaAtual());
}

// The printer is made on first use and then kept; other code must come through here, since
// m_impressora is empty until then.
QPrinter &TF_Preview::impressora()
{
    if (!m_impressora)
        m_impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_impressora;
}

// One dialog, bound to the same printer, serves every print from this window. It is a child of the
// window, which owns it.
QPrintDialog *TF_Preview::PrintDialog1()
{
    if (!m_printDialog) {
        m_printDialog = new QPrintDialog(&impressora(), this);
        m_printDialog->setObjectName(QStringLiteral("PrintDialog1"));
    }
    return m_printDialog;
}

void TF_Preview::B_ImprimeClick()
{
    // Without a report in the viewer nothing happens, and neither printer nor print dialog is
    // created.
    if (Relatorio *relatorio = ppViewer1->relatorio())
        ImprimeRelatorio(*relatorio, *PrintDialog1());
}

// Carries out a navigation key and tells the event filter whether it was used. A used key never
// reaches the page field, so Home, End and the arrows move the report and not the text cursor.
bool TF_Preview::teclaPagina(QKeyEvent *tecla)
{
    const bool ctrl = tecla->modifiers() & Qt::ControlModifier;
    switch (tecla->key()) {
    case Qt::Key_PageUp:
        // Scrolls within the page first and changes page only at its edge. At the top of page 3
        // the key shows the bottom of page 2, so reading goes on without a jump; at the top of
        // page 1 it does nothing but is still consumed.
        if (!ppViewer1->noTopo()) {
            ppViewer1->rola(-PassosPagina);
        } else if (ppViewer1->paginaAtual() > 1) {
            ppViewer1->paginaAnterior();
            ppViewer1->fundo();
        }
        return true;
    case Qt::Key_PageDown:
        // The mirror case: from the bottom of a page to the top of the next, stopping at the last
        // one.
        if (!ppViewer1->noFundo()) {
            ppViewer1->rola(PassosPagina);
        } else if (ppViewer1->paginaAtual() < ppViewer1->totalPaginas()) {
            ppViewer1->proximaPagina();
            ppViewer1->topo();
        }
        return true;
    case Qt::Key_Home:
        // Alone the key stays within the page; with Ctrl it goes to the first page, as End with
        // Ctrl goes to the last.
        ctrl ? ppViewer1->primeiraPagina() : ppViewer1->topo();
        return true;
    case Qt::Key_End:
        ctrl ? ppViewer1->ultimaPagina() : ppViewer1->fundo();
        return true;
    case Qt::Key_Up:
        ppViewer1->rola(-1);
        return true;
    case Qt::Key_Down:
        ppViewer1->rola(1);
        return true;
    case Qt::Key_Left:
        ppViewer1->rolaHorizontal(-1);
        return true;
    case Qt::Key_Right:
        ppViewer1->rolaHorizontal(1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter applies the number without leaving the field, and the selection lets the next
        // number be typed straight away.
        NumEdit1Exit();
        NumEdit1->selectAll();
        return true;
    default:
        // Digits and editing keys end up here and go on to the field.
        return false;
    }
}

bool TF_Preview::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == NumEdit1) {
        switch (evento->type()) {
        case QEvent::FocusIn:
            // The report is laid out to its last page before it is shown; entering the page
            // field only records that the whole report is at hand.
            Executed = true;
            break;
        case QEvent::FocusOut:
            // Leaving the field applies the number just as Enter does; the event then continues,
            // so the field still handles its loss of focus.
            protegido([this] { NumEdit1Exit(); })();
            break;
        case QEvent::KeyPress: {
            // Set from inside the wrapped call. It stays false unless teclaPagina finishes and
            // reports the key as used, and the key then goes on to the field.
            bool tratada = false;
            protegido([&] { tratada = teclaPagina(static_cast<QKeyEvent *>(evento)); })();
            if (tratada)
                return true;
            break;
        }
        default:
            break;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TF_Preview::contextMenuEvent(QContextMenuEvent *event)
{
    // popup returns at once, and the chosen action arrives later through its triggered signal.
    PopupMenu1->popup(event->globalPos());
}
