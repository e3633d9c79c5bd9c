#include "tf_mensagem.h"

#include "rotulomensagem.h"
#include "som.h"

#include <QAction>
#include <QEvent>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QToolButton>

namespace {

constexpr QSize Tamanho{760, 222};
constexpr QSize TamanhoBotao{137, 30};
const QColor CorMensagem(191, 0, 0);
const QColor CorMenu(240, 240, 240);

QFont fonteTimes(int pixels, bool negrito)
{
    QFont fonte(QStringLiteral("Times New Roman"));
    fonte.setStyleHint(QFont::Serif);
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}

// A client-aligned panel: lowered inner bevel, a border of 4 pixels, the menu colour.
void estilizaPainel(QFrame *painel)
{
    painel->setGeometry(QRect(QPoint(0, 0), Tamanho));
    painel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    painel->setLineWidth(2);
    painel->setAutoFillBackground(true);
    QPalette paleta = painel->palette();
    paleta.setColor(QPalette::Window, CorMenu);
    // Child labels inherit this palette, which is how lblPnlMsg gets its colour without setting
    // one itself.
    paleta.setColor(QPalette::WindowText, CorMensagem);
    painel->setPalette(paleta);
}

QToolButton *botaoGrande(QWidget *pai, const QString &nome, int x)
{
    auto *botao = new QToolButton(pai);
    botao->setObjectName(nome);
    botao->setGeometry(QRect(QPoint(x, Tamanho.height() - TamanhoBotao.height() - 12), TamanhoBotao));
    botao->setFont(fonteTimes(19, false));
    botao->setFocusPolicy(Qt::StrongFocus);
    return botao;
}

} // namespace

TF_Mensagem::TF_Mensagem(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_Mensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    setFixedSize(Tamanho);

    Panel1 = new RotuloMensagem(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    estilizaPainel(Panel1);
    Panel1->setFont(fonteTimes(27, true));
    Panel1->setAlignment(Qt::AlignCenter);
    Panel1->setWordWrap(true);
    // The caption is centred above the buttons.
    Panel1->setContentsMargins(6, 6, 6, TamanhoBotao.height() + 18);
    // centro is (760 - 137) / 2 = 311, which puts the outer buttons at x = 158 and x = 464.
    const int centro = (Tamanho.width() - TamanhoBotao.width()) / 2;
    SpeedButton2 = botaoGrande(Panel1, QStringLiteral("SpeedButton2"), centro - TamanhoBotao.width() - 16);
    SpeedButton1 = botaoGrande(Panel1, QStringLiteral("SpeedButton1"), centro);
    SpeedButton3 = botaoGrande(Panel1, QStringLiteral("SpeedButton3"), centro + TamanhoBotao.width() + 16);

    // Created after Panel1 and with the same geometry, so it covers Panel1 until one of the two is
    // hidden.
    pnlMsgLinhas = new QFrame(this);
    pnlMsgLinhas->setObjectName(QStringLiteral("pnlMsgLinhas"));
    estilizaPainel(pnlMsgLinhas);
    lblPnlMsg = new RotuloMensagem(pnlMsgLinhas);
    lblPnlMsg->setObjectName(QStringLiteral("lblPnlMsg"));
    // The label ends at 6 + 171 = 177, just above btnOkMsg at 182.
    lblPnlMsg->setGeometry(6, 6, 748, 171);
    lblPnlMsg->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblPnlMsg->setWordWrap(true);
    lblPnlMsg->setFont(fonteTimes(27, true));
    btnOkMsg = new QPushButton(pnlMsgLinhas);
    btnOkMsg->setObjectName(QStringLiteral("btnOkMsg"));
    btnOkMsg->setGeometry(QRect(QPoint(centro, 182), TamanhoBotao));
    btnOkMsg->setFont(fonteTimes(19, false));
    // Push buttons in a dialog are auto-default, which would let Enter press this one.
    btnOkMsg->setAutoDefault(false);

    // The hidden "&Não" item only takes Esc away from the dialog.
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    No2 = PopupMenu1->addAction(QString());
    No2->setObjectName(QStringLiteral("No2"));
    No2->setShortcut(Qt::Key_Escape);
    addAction(No2);

    auto *f5 = new QShortcut(Qt::Key_F5, this);
    // click works on a button that is not on screen as long as it is enabled. F5 therefore also
    // closes the lines mode, where SpeedButton1 is hidden together with Panel1.
    connect(f5, &QShortcut::activated, SpeedButton1, &QToolButton::click);
    connect(SpeedButton2, &QToolButton::clicked, this, &TF_Mensagem::SpeedButton2Click);
    connect(SpeedButton1, &QToolButton::clicked, this, &TF_Mensagem::SpeedButton1Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &TF_Mensagem::SpeedButton3Click);
    connect(btnOkMsg, &QPushButton::clicked, this, &TF_Mensagem::btnOkMsgClick);
    traduz();
}

void TF_Mensagem::traduz()
{
    setWindowTitle(tr("Mensagem"));
    SpeedButton2->setText(tr("&Sim"));
    SpeedButton1->setText(tr("&Ok <F5>"));
    SpeedButton3->setText(tr("&Não"));
    btnOkMsg->setText(tr("&Ok <F5>"));
    No2->setText(tr("&Não"));
}

void TF_Mensagem::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        traduz();
    QDialog::changeEvent(event);
}

// The point size replaces the pixel size from the constructor and must be above zero, or Qt
// ignores it. A blank text would switch the box to the lines mode.
void TF_Mensagem::definePainel(const QString &texto, int tamanhoFonte)
{
    QFont fonte = Panel1->font();
    fonte.setPointSize(tamanhoFonte);
    Panel1->setFont(fonte);
    Panel1->setText(texto);
}

bool TF_Mensagem::modoPainel() const
{
    // Text made only of spaces counts as empty.
    return !Panel1->text().trimmed().isEmpty();
}

Mensagem TF_Mensagem::descricao() const
{
    Mensagem mensagem;
    mensagem.dialogo = QStringLiteral("TF_Mensagem");
    mensagem.somErro = true;
    if (modoPainel()) {
        mensagem.texto = Panel1->text();
        mensagem.tamanhoFonte = QFontInfo(Panel1->font()).pointSize();
        // Both buttons close with Ok, so they add a single entry: all three visible gives Ok and
        // Cancel, the same as "&Sim" with "&Não".
        if (!SpeedButton2->isHidden() || !SpeedButton1->isHidden())
            mensagem.botoes << ResultadoModal::Ok;
        if (!SpeedButton3->isHidden())
            mensagem.botoes << ResultadoModal::Cancel;
    } else {
        mensagem.texto = lblPnlMsg->text();
        mensagem.tamanhoFonte = QFontInfo(lblPnlMsg->font()).pointSize();
        mensagem.botoes << ResultadoModal::Ok;
    }
    return mensagem;
}

int TF_Mensagem::MostraModal()
{
    return ApresentaDialogo(*this, descricao());
}

void TF_Mensagem::showEvent(QShowEvent *event)
{
    // Left visible, the lines panel would lie over the message and its buttons.
    if (modoPainel())
        pnlMsgLinhas->hide();
    TocarSom(1);
    QDialog::showEvent(event);
}

// Esc belongs to No2; closing the window otherwise answers Cancel.
void TF_Mensagem::reject()
{
    done(ResultadoModal::Cancel);
}

void TF_Mensagem::SpeedButton2Click()
{
    if (QWidget *foco = focusWidget())
        foco->clearFocus();
    done(ResultadoModal::Ok);
}

void TF_Mensagem::SpeedButton1Click()
{
    done(ResultadoModal::Ok);
}

void TF_Mensagem::SpeedButton3Click()
{
    if (QWidget *foco = focusWidget())
        foco->clearFocus();
    done(ResultadoModal::Cancel);
}

void TF_Mensagem::btnOkMsgClick()
{
    done(ResultadoModal::Ok);
}

void MostraMensagem(const QString &texto, int tamanhoFonte)
{
    if (MensagensRetidas::retem([texto, tamanhoFonte] { MostraMensagem(texto, tamanhoFonte); }))
        return;
    TF_Mensagem mensagem;
    mensagem.Panel1->clear();
    mensagem.Panel1->hide();
    mensagem.pnlMsgLinhas->show();
    mensagem.lblPnlMsg->setText(texto);
    QFont fonte = mensagem.lblPnlMsg->font();
    fonte.setPointSize(tamanhoFonte);
    mensagem.lblPnlMsg->setFont(fonte);
    mensagem.MostraModal();
}
