/*
 * Shows a weighing warning that the operator can cancel or a login can accept. The outcome travels
 * through the station's Cancelou flag: showing the dialog clears it, done() sets it, and an
 * accepted login clears it again afterwards. The order of done(), the flag and gravaLog is
 * therefore part of the result.
 */
#include "production/board/tf_mensagenspesagemdesossa.h"

#include "production/station/tf_pesagemdesossadetalhe.h"

#include "forms/formbase.h"
#include "forms/mensagens.h"
#include "forms/tf_loginliberacaopesagemdesossa.h"
#include "session/erros.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>
#include <QVBoxLayout>

// Does nothing when there is no station, so the dialog can be shown without one.
static void defineCancelou(bool cancelou)
{
    if (F_PesagemDesossaDetalhe)
        F_PesagemDesossaDetalhe->Cancelou = cancelou;
}

TF_MensagensPesagemDesossa::TF_MensagensPesagemDesossa(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_MensagensPesagemDesossa"));
    MostraBotaoBarra(B_Sair, false);
    auto *layout = new QVBoxLayout(areaCliente());
    layout->setContentsMargins(12, 12, 12, 12);
    Label1 = new QLabel(areaCliente());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignCenter);
    QPalette vermelho = Label1->palette();
    vermelho.setColor(QPalette::WindowText, Qt::red);
    Label1->setPalette(vermelho);
    defineMensagem(QString(), 16);
    layout->addWidget(Label1, 1);

    auto *botoes = new QHBoxLayout;
    B_Continuar = new QPushButton(areaCliente());
    B_Continuar->setObjectName(QStringLiteral("B_Continuar"));
    B_Cancelar = new QPushButton(areaCliente());
    B_Cancelar->setObjectName(QStringLiteral("B_Cancelar"));
    for (QPushButton *botao : {B_Continuar, B_Cancelar}) {
        botao->setMinimumSize(160, 40);
        botao->setAutoDefault(false);
        botoes->addWidget(botao);
    }
    layout->addLayout(botoes);
    connect(B_Continuar, &QPushButton::clicked, this, protegido([this](bool) { B_ContinuarClick(); }));
    connect(B_Cancelar, &QPushButton::clicked, this, protegido([this](bool) { B_CancelarClick(); }));
    resize(640, 300);
    TF_MensagensPesagemDesossa::traduz();
}

void TF_MensagensPesagemDesossa::traduz()
{
    TF_Single_Form5::traduz();
    setWindowTitle(tr("Mensagem"));
    B_Continuar->setText(tr("&Continuar"));
    B_Continuar->setToolTip(tr("Liberação para Aceitar o Peso"));
    B_Cancelar->setText(tr("Cancela&r"));
    B_Cancelar->setToolTip(tr("Fecha a Janela"));
}

void TF_MensagensPesagemDesossa::defineMensagem(const QString &texto, int tamanhoFonte)
{
    QFont fonte = Label1->font();
    fonte.setBold(true);
    fonte.setPointSize(tamanhoFonte);
    Label1->setFont(fonte);
    Label1->setText(texto);
}

void TF_MensagensPesagemDesossa::showEvent(QShowEvent *event)
{
    TF_Single_Form5::showEvent(event);
    // Spontaneous shows come from the window system, as after minimising, and must not reset the
    // outcome.
    if (!event->spontaneous())
        defineCancelou(false);
}

void TF_MensagensPesagemDesossa::done(int resultado)
{
    // A close that comes through here counts as cancelled; only B_ContinuarClick() takes that
    // back.
    defineCancelou(true);
    TF_Single_Form5::done(resultado);
}

void TF_MensagensPesagemDesossa::B_ContinuarClick()
{
    bool liberado = false;
    {
        // The block destroys the login window before this dialog closes.
        TF_LoginLiberacaoPesagemDesossa login(this);
        login.Executa();
        liberado = login.Conected;
    }
    if (liberado) {
        emit gravaLog();
        done(ResultadoModal::Ok);
    }
    // Must follow done(), which has just set the flag to true. After a refused login the dialog
    // stays open with the flag false.
    defineCancelou(false);
}

void TF_MensagensPesagemDesossa::B_CancelarClick()
{
    defineCancelou(true);
    done(ResultadoModal::Cancel);
    // Sent after the close, so a listener finds Cancelou true; on acceptance the signal goes out
    // before done(), while the flag is still false.
    emit gravaLog();
}
