#pragma once

#include <QFont>
#include <QLabel>

// A status line of the shop floor ("Peso Confirmado!", "Aguardando Pesagem ...", a scale gone) in
// a row it shares with other controls: its text is painted whole in the room the row leaves it,
// in the designed font when it fits, else in a smaller one, on two lines at its words when one
// line cannot hold it even then. Its size hints do not depend on the room it is given.
class RotuloEstado : public QLabel {
    Q_OBJECT
    // How the text is painted at the label's current size: its font, and whether it is wrapped.
    Q_PROPERTY(QFont fonteExibida READ fonteExibida)
    Q_PROPERTY(bool quebraExibida READ quebraExibida)
public:
    explicit RotuloEstado(QWidget *parent = nullptr);

    QFont fonteExibida() const;
    bool quebraExibida() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Forma {
        QFont fonte;
        bool quebra = false;
    };
    Forma forma() const;
    QRect area() const;
    int altura() const;
};
