#include "tf_erro.h"

#include "mensagens.h"
#include "session/erros.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TF_Erro::TF_Erro(QWidget *parent) : QDialog(parent), Memo1(new QPlainTextEdit(this))
{
    setObjectName(QStringLiteral("F_Erro"));
    setWindowTitle(tr("Mensagem"));
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    auto *ok = new QPushButton(tr("&OK"), this);
    ok->setObjectName(QStringLiteral("SpeedButton1"));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Memo1);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    resize(479, 208);
}

void TF_Erro::Translate(QObject *, const std::exception &E)
{
    sMensagemTecnica = mensagemDe(E);
    Memo1->setPlainText(sMensagemTecnica);
    ApresentaDialogo(*this, {QStringLiteral("TF_Erro"), Memo1->toPlainText(), 0, {ResultadoModal::Ok}, false});
}
