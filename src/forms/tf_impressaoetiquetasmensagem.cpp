/*
 * Asks a question in a frameless box and keeps the answer apart from the dialog's own result code.
 * MostraModal clears resultado, describes the visible buttons to ApresentaDialogo and returns what
 * the click handlers stored. The caller must set the text and button visibility before that call,
 * since descricao reads both. Esc and any other dismissal share the handler of SpeedButton3.
 */
#include "tf_impressaoetiquetasmensagem.h"

#include "rotulomensagem.h"
#include "som.h"

#include <QAction>
#include <QEvent>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

namespace {

constexpr QSize Tamanho{896, 130};
constexpr QSize TamanhoBotao{137, 28};
const QColor CorMensagem(191, 0, 0);

QFont fonteTimes(int pixels, bool negrito)
{
    QFont fonte(QStringLiteral("Times New Roman"));
    fonte.setStyleHint(QFont::Serif);
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}

} // namespace

TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasMensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(Tamanho);

    Panel1 = new RotuloMensagem(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(QRect(QPoint(0, 0), Tamanho));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel1->setLineWidth(2);
    Panel1->setAutoFillBackground(true);
    QPalette paleta = Panel1->palette();
    paleta.setColor(QPalette::Window, QColor(240, 240, 240));
    paleta.setColor(QPalette::WindowText, CorMensagem);
    Panel1->setPalette(paleta);
    Panel1->setFont(fonteTimes(21, true));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setWordWrap(true);
    // The bottom margin keeps the text off the buttons: 28 + 14 = 42 leaves it ending at 88, while
    // the buttons start at y = 92.
    Panel1->setContentsMargins(6, 6, 6, TamanhoBotao.height() + 14);

    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(6, 6, Tamanho.width() - 12, 30);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setFont(fonteTimes(24, true));

    const int y = Tamanho.height() - TamanhoBotao.height() - 10;
    // With these sizes centro is 379, so SpeedButton2 sits at x = 226 and SpeedButton3 at x = 532,
    // leaving 16 pixels between neighbours.
    const int centro = (Tamanho.width() - TamanhoBotao.width()) / 2;
    auto botao = [&](const QString &nome, int x) {
        auto *b = new QToolButton(Panel1);
        b->setObjectName(nome);
        b->setGeometry(QRect(QPoint(x, y), TamanhoBotao));
        b->setFont(fonteTimes(19, false));
        b->setFocusPolicy(Qt::StrongFocus);
        return b;
    };
    SpeedButton2 = botao(QStringLiteral("SpeedButton2"), centro - TamanhoBotao.width() - 16);
    SpeedButton1 = botao(QStringLiteral("SpeedButton1"), centro);
    SpeedButton3 = botao(QStringLiteral("SpeedButton3"), centro + TamanhoBotao.width() + 16);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    No2 = PopupMenu1->addAction(QString());
    No2->setObjectName(QStringLiteral("No2"));
    No2->setShortcut(Qt::Key_Escape);
    // Registering the action on the dialog keeps Esc working while the popup menu is closed.
    addAction(No2);

    connect(SpeedButton2, &QToolButton::clicked, this, &TF_ImpressaoEtiquetasMensagem::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TF_ImpressaoEtiquetasMensagem::SpeedButton3Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TF_ImpressaoEtiquetasMensagem::SpeedButton1Click);
    connect(No2, &QAction::triggered, this, &TF_ImpressaoEtiquetasMensagem::SpeedButton3Click);
    traduz();
}

void TF_ImpressaoEtiquetasMensagem::traduz()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton2->setText(tr("&Sim"));
    SpeedButton3->setText(tr("&Não"));
    SpeedButton1->setText(tr("&OK"));
    No2->setText(tr("&Não"));
}

void TF_ImpressaoEtiquetasMensagem::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        traduz();
    QDialog::changeEvent(event);
}

void TF_ImpressaoEtiquetasMensagem::showEvent(QShowEvent *event)
{
    TocarSom(1);
    QDialog::showEvent(event);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton2Click()
{
    // Takes the focus from the current child first, so its focus-out handling runs before the
    // answer is stored.
    if (QWidget *foco = focusWidget())
        foco->clearFocus();
    resultado = ResultadoModal::Yes;
    done(ResultadoModal::Ok);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton3Click()
{
    if (QWidget *foco = focusWidget())
        foco->clearFocus();
    // The two codes differ on purpose: resultado says No while the dialog itself ends with Cancel,
    // so callers have to read resultado.
    resultado = ResultadoModal::No;
    done(ResultadoModal::Cancel);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton1Click()
{
    resultado = ResultadoModal::Ok;
    done(ResultadoModal::Ok);
}

// Closing the window otherwise answers like "&Não".
void TF_ImpressaoEtiquetasMensagem::reject()
{
    // No recursion here: the handler ends in done, which does not call reject.
    SpeedButton3Click();
}

Mensagem TF_ImpressaoEtiquetasMensagem::descricao() const
{
    Mensagem mensagem{QStringLiteral("TF_ImpressaoEtiquetasMensagem"), Panel1->text(),
                      QFontInfo(Panel1->font()).pointSize(), {}, true};
    // isHidden is used rather than isVisible because this runs before the dialog is shown, when
    // every child still counts as not visible. Buttons the caller has not hidden are all listed.
    if (!SpeedButton2->isHidden())
        mensagem.botoes << ResultadoModal::Yes;
    if (!SpeedButton3->isHidden())
        mensagem.botoes << ResultadoModal::No;
    if (!SpeedButton1->isHidden())
        mensagem.botoes << ResultadoModal::Ok;
    return mensagem;
}

int TF_ImpressaoEtiquetasMensagem::MostraModal()
{
    // The box is reused, so an answer left from the previous showing must not survive.
    resultado = 0;
    const int resposta = ApresentaDialogo(*this, descricao());
    // A stored answer wins: after a click on SpeedButton2 the dialog returns Ok but resultado is
    // already Yes, and Yes is returned. If no handler ran and the presenter returns Cancel, the
    // method returns 0.
    if (resultado == 0 && (resposta == ResultadoModal::Yes || resposta == ResultadoModal::No || resposta == ResultadoModal::Ok))
        resultado = resposta;
    return resultado;
}
