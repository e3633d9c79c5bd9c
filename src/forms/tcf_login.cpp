/*
 * Builds the supervisor login form on top of TFilter5: it creates the controls inside the client
 * area, sets them out in a grid and fills in their texts. It checks no credentials itself; the
 * public fields and Database_Login are there for the code that uses the form.
 */
#include "tcf_login.h"

#include "camposlogin.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

TCF_Login::TCF_Login(QWidget *parent) : TFilter5(parent)
{
    setObjectName(QStringLiteral("CF_Login"));
    Image1 = new QLabel(areaCliente());
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(ImagemChave());
    Image1->setFixedSize(45, 47);
    Label1 = new QLabel(areaCliente());
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(areaCliente());
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(areaCliente());
    Label3->setObjectName(QStringLiteral("Label3"));
    Edit1 = new QLineEdit(areaCliente());
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(areaCliente());
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    ForcaMinusculas(Edit2);
    Label2->setBuddy(Edit1);
    Label3->setBuddy(Edit2);

    auto *grade = new QGridLayout(areaCliente());
    grade->setContentsMargins(10, 10, 10, 10);
    // The picture spans the three rows of column 0, beside the instruction and the two fields.
    grade->addWidget(Image1, 0, 0, 3, 1, Qt::AlignTop);
    grade->addWidget(Label1, 0, 1, 1, 2);
    grade->addWidget(Label2, 1, 1);
    grade->addWidget(Edit1, 1, 2);
    grade->addWidget(Label3, 2, 1);
    grade->addWidget(Edit2, 2, 2);
    // Must follow the creation of the labels, whose pointers it uses.
    TCF_Login::traduz();
    resize(330, 160);
}

void TCF_Login::traduz()
{
    TFilter5::traduz();
    Label1->setText(tr("Digite o nome e a Senha do Usuário"));
    Label2->setText(tr("Usuário"));
    Label3->setText(tr("Senha"));
}
