/*
 * Asks for a user and a password and stays open until they open a second connection or the user
 * cancels. Executa fills the fields and hands the dialog to the presenter. The OK button, Enter in
 * the password and Esc in either field all lead to tentaLogin, which builds Database_Login from
 * the main connection. Only a successful attempt reaches the base class's OK handler and closes
 * the dialog, with Conectou already set for the caller to read.
 */
#include "tf_verificasenha.h"

#include "caixaerro.h"
#include "camposlogin.h"
#include "formbase.h"
#include "mensagens.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/rotinas.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

TF_VerificaSenha::TF_VerificaSenha(QWidget *parent) : TFilter5(parent)
{
    setObjectName(QStringLiteral("F_VerificaSenha"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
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
    Usuario = new QLineEdit(areaCliente());
    Usuario->setObjectName(QStringLiteral("Usuario"));
    ForcaMaiusculas(Usuario);
    Senha = new QLineEdit(areaCliente());
    Senha->setObjectName(QStringLiteral("Senha"));
    Senha->setEchoMode(QLineEdit::Password);
    ForcaMinusculas(Senha);
    Label2->setBuddy(Usuario);
    Label3->setBuddy(Senha);
    Usuario->installEventFilter(this);
    Senha->installEventFilter(this);

    auto *grade = new QGridLayout(areaCliente());
    grade->setContentsMargins(10, 10, 10, 10);
    grade->addWidget(Image1, 0, 0, 3, 1, Qt::AlignTop);
    grade->addWidget(Label1, 0, 1, 1, 2);
    grade->addWidget(Label2, 1, 1);
    grade->addWidget(Usuario, 1, 2);
    grade->addWidget(Label3, 2, 1);
    grade->addWidget(Senha, 2, 2);
    // The base constructor could run only its own traduz, before these labels existed, so the
    // captions are filled in here. The base part runs a second time and merely sets the same
    // button texts again.
    TF_VerificaSenha::traduz();
    resize(330, 160);
}

void TF_VerificaSenha::traduz()
{
    TFilter5::traduz();
    setWindowTitle(tr("Login"));
    Label1->setText(tr("Digite o nome do usuário e a senha"));
    Label2->setText(tr("Usuário"));
    Label3->setText(tr("Senha"));
}

int TF_VerificaSenha::Executa()
{
    // Filled before the presenter gets the dialog; the show event that follows finds m_mostrado
    // set and changes nothing.
    protegido([this] { FormShow(); })();
    return ApresentaDialogo(*this, {QStringLiteral("TF_VerificaSenha"), windowTitle(), 0,
                                    {ResultadoModal::Ok, ResultadoModal::Cancel}, false});
}

void TF_VerificaSenha::showEvent(QShowEvent *event)
{
    TFilter5::showEvent(event);
    protegido([this] { FormShow(); })();
}

void TF_VerificaSenha::FormShow()
{
    // m_mostrado is never cleared, so one instance is prepared once. Showing it again keeps the
    // typed user and the last Conectou.
    if (m_mostrado)
        return;
    m_mostrado = true;
    Usuario->setText(UsuarioBanco());
    Conectou = false;
    if (Senha->isEnabled())
        Senha->setFocus();
}

// Without key preview: the fields handle their own keys.
bool TF_VerificaSenha::FormKeyPress(QKeyEvent *)
{
    return false;
}

bool TF_VerificaSenha::eventFilter(QObject *objeto, QEvent *evento)
{
    if ((objeto == Usuario || objeto == Senha) && evento->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() == Qt::Key_Escape || (objeto == Senha && teclaEnter(tecla))) {
            SpeedButton2->click();
            // Swallowing the key keeps Esc away from QDialog, which would reject the dialog
            // instead of trying the login.
            return true;
        }
        if (objeto == Usuario && teclaEnter(tecla)) {
            Senha->setFocus();
            return true;
        }
    }
    return TFilter5::eventFilter(objeto, evento);
}

void TF_VerificaSenha::SpeedButton2Click()
{
    // The base handler would close at once, so it is not called here; closing waits for the result
    // of tentaLogin.
    protegido([this] { tentaLogin(); })();
}

void TF_VerificaSenha::tentaLogin()
{
    // Makes sure the main connection is open before its parameters are copied.
    Consulta(TDataModule_Library::banco(), QStringLiteral("select 1")).executa();
    if (Database_Login.conecta(TDataModule_Library::banco(), Usuario->text(), Senha->text())) {
        Conectou = true;
        // The class name is needed: a plain call would dispatch back to this class's override and
        // start the login again.
        TFilter5::SpeedButton2Click();
        return;
    }
    Conectou = false;
    ExibeErro(tr("Senha e usuário não combinam !"));
    Senha->setFocus();
}
