/*
 * Login form helpers: case forcing through a handler on the edit's own textChanged signal, and a
 * key icon painted in code.
 */
#include "camposlogin.h"

#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

static void forcaCaixa(QLineEdit *campo, bool maiusculas)
{
    QObject::connect(campo, &QLineEdit::textChanged, campo, [campo, maiusculas](const QString &texto) {
        const QString convertido = maiusculas ? texto.toUpper() : texto.toLower();
        // The setText below emits textChanged again; that second pass finds nothing to convert and
        // stops here.
        if (convertido == texto)
            return;
        // setText moves the cursor to the end, which would disturb typing in the middle of the
        // text.
        const int cursor = campo->cursorPosition();
        campo->setText(convertido);
        campo->setCursorPosition(cursor);
    });
}

void ForcaMaiusculas(QLineEdit *campo)
{
    forcaCaixa(campo, true);
}

void ForcaMinusculas(QLineEdit *campo)
{
    forcaCaixa(campo, false);
}

QPixmap ImagemChave()
{
    QPixmap imagem(45, 47);
    imagem.fill(Qt::transparent);
    QPainter p(&imagem);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(120, 90, 0), 2));
    p.setBrush(QColor(230, 180, 30));
    QPainterPath chave;
    chave.addEllipse(QRectF(4, 4, 18, 18));
    chave.addRect(QRectF(18, 10, 22, 6));
    chave.addRect(QRectF(30, 16, 4, 7));
    chave.addRect(QRectF(36, 16, 4, 9));
    // Merges the overlapping shapes, so no outline crosses the joints.
    p.drawPath(chave.simplified());
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(9, 9, 8, 8));
    return imagem;
}
