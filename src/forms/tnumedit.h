#pragma once

#include "session/peso.h"

#include <QLineEdit>

// The numeric edit of the weighing screens. Its text holds the value as typed, with "." as the
// decimal separator (the "," key types it too); without the focus the control paints the value
// with Decimals digits (and thousands separators with ShowSeparator); with the focus it shows
// the value in fixed notation, all selected. The key filter lets through digits, "-" (which
// toggles the sign), the separator, Backspace and the clipboard keys; anything else beeps.
// The value is read exactly from the text: peso() and textoDecimal() never pass through a
// binary float; Value() is the same number as a double for everything that is not a weight.
// Leaving the control with a value outside [MinValue, MaxValue] (unless both are 0) emits
// OnOutOfRange (or beeps when nobody listens), selects the text and keeps the focus.
// The integer part holds at most DigitosInteiros digits (what a numeric(14,3) column keeps).
// Pasted text (keys, context menu, middle button) passes the same rules as typed text: a text
// that is not a number, has more decimals than the control shows, more integer digits than it
// holds, or lies outside the range is refused with a beep and a message; nothing is dropped in.
// The alignment is the line edit's own (right by default).
class TNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int Decimals READ Decimals WRITE setDecimals)
    Q_PROPERTY(bool ShowSeparator READ ShowSeparator WRITE setShowSeparator)
    Q_PROPERTY(double Value READ Value WRITE setValue)
    Q_PROPERTY(double MinValue READ MinValue WRITE setMinValue)
    Q_PROPERTY(double MaxValue READ MaxValue WRITE setMaxValue)
    // The font the value is painted in without the focus: the designed one, smaller when the
    // value would not fit the control's width otherwise (a value is never shown cut).
    Q_PROPERTY(QFont fonteExibida READ fonteExibida)
public:
    static constexpr int DigitosInteiros = 11;

    explicit TNumEdit(QWidget *parent = nullptr);

    int Decimals() const { return m_decimais; }
    void setDecimals(int decimais); // 0 to 255; reformats the current value
    bool ShowSeparator() const { return m_mostraSeparador; }
    void setShowSeparator(bool mostra);
    double Value() const;
    void setValue(double valor);
    // The value as exact decimal text ("-12.345", "0"): digits and the first separator of the
    // text; a text equal to the control's object name reads as 0.
    QString textoDecimal() const;
    // The value as a weight, exactly (digits beyond the gram rounded half away from zero).
    Peso peso() const;
    void setPeso(Peso peso);
    double MinValue() const { return m_minimo; }
    void setMinValue(double minimo) { m_minimo = minimo; }
    double MaxValue() const { return m_maximo; }
    void setMaxValue(double maximo) { m_maximo = maximo; }
    // True when no range is set (both limits 0) or the value lies inside it.
    bool dentroDaFaixa() const;
    // The text painted without the focus.
    QString textoExibido() const;
    QFont fonteExibida() const;
    // Pastes text over the selection (or at the cursor) when it passes the rules of typed text;
    // otherwise beeps and tells the operator why. True when pasted.
    bool cola(const QString &texto);

signals:
    void OnOutOfRange();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect areaTexto() const;
    void escreve(const QString &texto);
    void trocaSinal();
    bool negativo() const;
    // Why a text cannot stand in the control (empty when it can).
    QString recusa(const QString &texto) const;

    int m_decimais = 2;
    bool m_mostraSeparador = true;
    double m_minimo = 0;
    double m_maximo = 0;
    bool m_focoPorClique = false;
};
