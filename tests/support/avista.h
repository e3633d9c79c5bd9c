#pragma once

#include <QString>
#include <QTest>

class QLabel;
class QWidget;

// What the operator sees of a control: shown, not empty, wholly inside its window and inside
// the screen's free area.
bool aVista(const QWidget *w);
// Where a control is, for a failure message.
QString descreve(const QWidget *w);
// A weight display shows its text whole: in the font it paints it in, the text fits its width.
bool pesoInteiro(const QLabel *l);
// A label shows its text whole: wrapped as the label wraps it, in its font, the text fits inside
// the label's margin.
bool textoInteiro(const QLabel *l);

#define VERIFICA_A_VISTA(w) QVERIFY2(aVista(w), qPrintable(descreve(w)))
