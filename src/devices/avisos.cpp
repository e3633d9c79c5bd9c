/*
 * Routes the device layer's texts to the module's message routines, using a system warning box
 * only when the caller supplies a caption.
 */
#include "avisos.h"

#include "forms/mensagens.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

QString TituloAdvertencia()
{
    return QCoreApplication::translate("Dispositivos", ".:: Advertência ::.");
}

void AvisoDispositivo(const QString &texto, const QString &titulo)
{
    // An omitted caption arrives as an empty string and selects the standard box.
    if (titulo.isEmpty()) {
        ExibeAviso(texto);
        return;
    }
    QMessageBox caixa(QMessageBox::Warning, titulo, texto, QMessageBox::Ok, QApplication::activeWindow());
    caixa.setObjectName(QStringLiteral("AvisoDispositivo"));
    ApresentaDialogo(caixa, {QStringLiteral("TMessageBox"), texto, 0, {ResultadoModal::Ok}, false});
}

void ErroDispositivo(const QString &texto)
{
    ExibeMensagemPadrao(texto, 12, true);
}
