#include "caixaerro.h"

#include "mensagens.h"

#include <QApplication>
#include <QMessageBox>

void ExibeErro(const QString &texto)
{
    if (MensagensRetidas::retem([texto] { ExibeErro(texto); }))
        return;
    QMessageBox caixa(QMessageBox::Critical, QApplication::applicationDisplayName(), texto, QMessageBox::Ok,
                      QApplication::activeWindow());
    caixa.setObjectName(QStringLiteral("Erro"));
    ApresentaDialogo(caixa, {QStringLiteral("Erro"), texto, 0, {ResultadoModal::Ok}, false});
}
