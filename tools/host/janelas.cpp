/*
 * Flattens what a window shows into one line of text, looking through labels at every depth.
 */
#include "janelas.h"

#include <QLabel>
#include <QMessageBox>
#include <QStringList>
#include <QWidget>

QString TextoDaJanela(QWidget *janela)
{
    QStringList textos;
    for (QLabel *rotulo : janela->findChildren<QLabel *>())
        if (rotulo->isVisible() && !rotulo->text().trimmed().isEmpty())
            textos << rotulo->text().simplified();
    // A message box may already show its text through a label; this avoids repeating it.
    if (auto *caixa = qobject_cast<QMessageBox *>(janela); caixa && !textos.contains(caixa->text().simplified()))
        textos << caixa->text().simplified();
    return textos.join(u' ');
}
