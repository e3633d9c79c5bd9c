#include "tf_mensagempadrao.h"

#include "mensagens.h"
#include "rotulomensagem.h"
#include "som.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TF_MensagemPadrao::TF_MensagemPadrao(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_MensagemPadrao"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setFixedSize(710, 295);

    pnlMsg = new QFrame(this);
    pnlMsg->setObjectName(QStringLiteral("pnlMsg"));
    pnlMsg->setGeometry(0, 0, 710, 295);
    pnlMsg->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    pnlMsg->setLineWidth(3);

    lblMsg = new RotuloMensagem(pnlMsg);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    lblMsg->setGeometry(14, 8, 682, 242);
    lblMsg->setAlignment(Qt::AlignCenter);
    lblMsg->setWordWrap(true);
    QFont fonte(QStringLiteral("Verdana"));
    fonte.setStyleHint(QFont::SansSerif);
    fonte.setPixelSize(19);
    fonte.setBold(true);
    lblMsg->setFont(fonte);
    QPalette paleta = lblMsg->palette();
    paleta.setColor(QPalette::WindowText, Qt::red);
    lblMsg->setPalette(paleta);

    btnSim = new QPushButton(pnlMsg);
    btnSim->setObjectName(QStringLiteral("btnSim"));
    btnOk = new QPushButton(pnlMsg);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    // Makes Enter press this button when no other push button has the focus.
    btnOk->setDefault(true);
    btnNao = new QPushButton(pnlMsg);
    btnNao->setObjectName(QStringLiteral("btnNao"));
    auto *botoes = new QHBoxLayout;
    // The stretches at both ends keep the row centred whichever buttons are hidden, because hidden
    // widgets take no room in the layout.
    botoes->addStretch(1);
    for (QPushButton *botao : {btnSim, btnOk, btnNao}) {
        botao->setMinimumSize(100, 30);
        botoes->addWidget(botao);
    }
    botoes->addStretch(1);
    auto *colunas = new QVBoxLayout(pnlMsg);
    // The top margin starts the row where lblMsg ends, 8 + 242 = 250. With 8 below, 37 pixels
    // remain for buttons at least 30 high.
    colunas->setContentsMargins(14, 250, 14, 8);
    colunas->addLayout(botoes);

    connect(btnOk, &QPushButton::clicked, this, [this] { done(ResultadoModal::Ok); });
    connect(btnSim, &QPushButton::clicked, this, [this] { done(ResultadoModal::Yes); });
    connect(btnNao, &QPushButton::clicked, this, [this] { done(ResultadoModal::No); });
    traduz();
}

void TF_MensagemPadrao::traduz()
{
    setWindowTitle(tr("Mensagem"));
    btnOk->setText(tr("Ok"));
    btnSim->setText(tr("&Sim"));
    btnNao->setText(tr("&Não"));
}

void TF_MensagemPadrao::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        traduz();
    QDialog::changeEvent(event);
}

void TF_MensagemPadrao::showEvent(QShowEvent *event)
{
    if (DisparaSomErro)
        TocarSom(1);
    QDialog::showEvent(event);
}

void TF_MensagemPadrao::keyPressEvent(QKeyEvent *event)
{
    // Plain Esc is swallowed here, before QDialog can turn it into reject, so the message has to
    // be answered or closed by its window button. Esc with a modifier takes the normal path.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TF_MensagemPadrao::closeEvent(QCloseEvent *event)
{
    event->accept();
    // The window's close button gives Cancel, a result that none of the three buttons produces.
    done(ResultadoModal::Cancel);
}

void ExibeMensagemPadrao(const QString &texto, int tamanhoFonte, bool somErro)
{
    if (MensagensRetidas::retem([texto, tamanhoFonte, somErro] { ExibeMensagemPadrao(texto, tamanhoFonte, somErro); }))
        return;
    TF_MensagemPadrao mensagem;
    QFont fonte = mensagem.lblMsg->font();
    fonte.setPointSize(tamanhoFonte);
    mensagem.lblMsg->setFont(fonte);
    mensagem.lblMsg->setText(texto.trimmed());
    mensagem.DisparaSomErro = somErro;
    mensagem.btnSim->hide();
    mensagem.btnNao->hide();
    mensagem.btnOk->show();
    ApresentaDialogo(mensagem, {QStringLiteral("TF_MensagemPadrao"), mensagem.lblMsg->text(), tamanhoFonte,
                                {ResultadoModal::Ok}, somErro});
}

// A warning is the standard box without sound.
void ExibeAviso(const QString &texto)
{
    ExibeMensagemPadrao(texto, 12, false);
}
