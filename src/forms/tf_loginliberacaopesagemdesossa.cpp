/*
 * Checks a second user's credentials by opening a separate connection, Database_Login, with the
 * typed name and password. Executa prepares the fields and presents the dialog; Enter and the OK
 * button both lead to B_OkClick, which fills the public results. Callers must test Conected before
 * using Username or UserCode.
 */
#include "tf_loginliberacaopesagemdesossa.h"

#include "formbase.h"
#include "mensagens.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/rotinas.h"

#include <QKeyEvent>
#include <QLineEdit>

TF_LoginLiberacaoPesagemDesossa::TF_LoginLiberacaoPesagemDesossa(QWidget *parent) : TCF_Login(parent)
{
    setObjectName(QStringLiteral("F_LoginLiberacaoPesagemDesossa"));
    TF_LoginLiberacaoPesagemDesossa::traduz();
}

void TF_LoginLiberacaoPesagemDesossa::traduz()
{
    TCF_Login::traduz();
    setWindowTitle(tr("Login para Liberação"));
}

int TF_LoginLiberacaoPesagemDesossa::Executa()
{
    // Fills the fields before the presenter takes over; showEvent makes the same call, and
    // m_ativado turns the second one into a no-op, so typed text is not overwritten.
    protegido([this] { FormActivate(); })();
    return ApresentaDialogo(*this, {QStringLiteral("TF_LoginLiberacaoPesagemDesossa"), windowTitle(), 0,
                                    {ResultadoModal::Ok, ResultadoModal::Cancel}, false});
}

void TF_LoginLiberacaoPesagemDesossa::showEvent(QShowEvent *event)
{
    TCF_Login::showEvent(event);
    protegido([this] { FormActivate(); })();
}

void TF_LoginLiberacaoPesagemDesossa::FormActivate()
{
    if (m_ativado)
        return;
    m_ativado = true;
    Edit1->setText(UsuarioBanco());
    Edit2->setFocus();
}

bool TF_LoginLiberacaoPesagemDesossa::FormKeyPress(QKeyEvent *tecla)
{
    // Enter anywhere in the form tries the login.
    if (!teclaEnter(tecla))
        return TCF_Login::FormKeyPress(tecla);
    protegido([this] { B_OkClick(); })();
    return true;
}

void TF_LoginLiberacaoPesagemDesossa::SpeedButton2Click()
{
    protegido([this] { B_OkClick(); })();
}

void TF_LoginLiberacaoPesagemDesossa::SpeedButton1Click()
{
    B_CancelClick();
}

void TF_LoginLiberacaoPesagemDesossa::B_OkClick()
{
    // The class name is required: an unqualified call would dispatch to the override above, which
    // calls this method again.
    TCF_Login::SpeedButton2Click();
    // A failure to connect only leaves the connection closed: the dialog closes either way.
    Conected = false;
    if (!Database_Login.conecta(TDataModule_Library::banco(), Edit1->text(), Edit2->text()))
        return;
    // The user's id is read before anything is reported as released, so that a failed look-up
    // does not leave a release without its user.
    const QVariant id = Consulta::valorUnico(TDataModule_Library::banco(),
                                             QStringLiteral("select user_id from all_users where username = :USUARIO"),
                                             {{QStringLiteral(":USUARIO"), Database_Login.usuario()}});
    // Throwing here leaves Conected false, as does the early return after a failed connection.
    if (id.isNull())
        throw Erro(tr("Usuário %1 não encontrado no banco de dados.").arg(Database_Login.usuario()));
    UserCode = id.toInt();
    // Keeps the name as typed, whereas the look-up used the name reported by the connection.
    Username = Edit1->text();
    Conected = true;
}

void TF_LoginLiberacaoPesagemDesossa::B_CancelClick()
{
    Database_Login.desconecta();
    // Qualified for the same reason as in B_OkClick; SpeedButton1Click leads back here.
    TCF_Login::SpeedButton1Click();
}
