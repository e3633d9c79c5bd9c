#include "mensagens.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>

namespace {

class ApresentadorPadrao : public ApresentadorMensagens {
public:
    int apresenta(QDialog &dialogo, const Mensagem &) override { return dialogo.exec(); }
};

ApresentadorPadrao g_padrao;
ApresentadorMensagens *g_apresentador = &g_padrao;

} // namespace

void instalaApresentador(ApresentadorMensagens *apresentador)
{
    g_apresentador = apresentador ? apresentador : &g_padrao;
}

int ApresentaDialogo(QDialog &dialogo, const Mensagem &mensagem)
{
    return g_apresentador->apresenta(dialogo, mensagem);
}

void ExibeAviso(const QString &texto)
{
    QMessageBox caixa(QMessageBox::Warning, QApplication::applicationDisplayName(), texto,
                      QMessageBox::Ok, QApplication::activeWindow());
    caixa.setObjectName(QStringLiteral("Aviso"));
    ApresentaDialogo(caixa, {QStringLiteral("Aviso"), texto, 0, {ResultadoModal::Ok}, false});
}
