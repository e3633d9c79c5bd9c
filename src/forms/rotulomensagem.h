#pragma once

#include <QLabel>

// The label of the shop-floor message boxes: the text word-wrapped at the label's font and
// alignment inside its fixed area, "\r" and "\n" breaking lines; a text longer than the area shows the lines that fit whole,
// the last of them ending in "…", instead of a line cut in half.
class RotuloMensagem : public QLabel {
    Q_OBJECT
public:
    explicit RotuloMensagem(QWidget *parent = nullptr);

    // The lines of the text laid out in the label's area, and how many of them fit whole.
    int linhasTotais() const;
    int linhasVisiveis() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Disposicao;
    Disposicao dispoe() const;
};
