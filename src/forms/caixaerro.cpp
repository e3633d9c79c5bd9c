/*
 * Builds critical message boxes with a single OK button and hands each to ApresentaDialogo
 * together with a matching description of the dialog.
 */
#include "caixaerro.h"

#include "mensagens.h"

#include <QApplication>
#include <QMessageBox>

void ExibeErro(const QString &texto)
{
    // When retem returns true nothing is shown here. The closure captures its own copy of the
    // text, so it outlives the caller's string.
    if (MensagensRetidas::retem([texto] { ExibeErro(texto); }))
        return;
    QMessageBox caixa(QMessageBox::Critical, QApplication::applicationDisplayName(), texto, QMessageBox::Ok,
                      QApplication::activeWindow());
    caixa.setObjectName(QStringLiteral("Erro"));
    ApresentaDialogo(caixa, {QStringLiteral("Erro"), texto, 0, {ResultadoModal::Ok}, false});
}

void ExibeFalhaProcesso(const QString &texto, const QString &detalhes, const QString &titulo, const QString &objeto,
                        QWidget *pai)
{
    QMessageBox caixa(QMessageBox::Critical, titulo, texto, QMessageBox::Ok, pai);
    caixa.setObjectName(objeto);
    if (!detalhes.isEmpty())
        caixa.setDetailedText(detalhes);
    ApresentaDialogo(caixa, {QStringLiteral("TMessageBox"), caixa.text(), 0, {ResultadoModal::Ok}, true});
}
