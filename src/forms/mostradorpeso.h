#pragma once

#include <QFont>
#include <QLabel>

// The font, at most `fonte` and never below a legible floor, in which `texto` fits `largura`
// pixels: a weight is shown whole in a narrow field, never with its leading digits cut off.
QFont FonteQueCabe(const QFont &fonte, const QString &texto, int largura);

// A large weight display of the shop floor: its text is painted whole in its width, the font
// shrinking from the designed one as far as the text needs. Its size hints do not depend on the
// weight shown, so a heavier piece never moves the screen's layout.
class MostradorPeso : public QLabel {
    Q_OBJECT
    // The font the text is painted in at the display's current width.
    Q_PROPERTY(QFont fonteExibida READ fonteExibida)
public:
    explicit MostradorPeso(QWidget *parent = nullptr);

    QFont fonteExibida() const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
