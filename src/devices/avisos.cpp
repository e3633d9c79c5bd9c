#include "avisos.h"

#include "forms/mensagens.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>

namespace {

void mostra(QMessageBox::Icon icone, const QString &titulo, const QString &texto, bool somErro)
{
    QMessageBox caixa(icone, titulo.isEmpty() ? QApplication::applicationDisplayName() : titulo,
                      texto, QMessageBox::Ok, QApplication::activeWindow());
    caixa.setObjectName(QStringLiteral("MensagemDispositivo"));
    ApresentaDialogo(caixa, {QStringLiteral("TMessageBox"), texto, 0, {ResultadoModal::Ok}, somErro});
}

} // namespace

QString TituloAdvertencia()
{
    return QCoreApplication::translate("Dispositivos", ".:: Advertência ::.");
}

void AvisoDispositivo(const QString &texto, const QString &titulo)
{
    mostra(QMessageBox::Warning, titulo, texto, false);
}

void ErroDispositivo(const QString &texto)
{
    mostra(QMessageBox::Critical, {}, texto, true);
}
