/*
 * Names and sizes the production-entry board's dialog and keeps its title in the current language,
 * setting it again at each language change.
 */
#include "tf_pesagemdesossa.h"

#include <QEvent>

TF_PesagemDesossa::TF_PesagemDesossa(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_PesagemDesossa"));
    traduz();
    resize(1024, 700);
}

void TF_PesagemDesossa::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        traduz();
    QDialog::changeEvent(event);
}

void TF_PesagemDesossa::traduz()
{
    setWindowTitle(tr("Entrada Produção"));
}
