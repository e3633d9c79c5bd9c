#pragma once

#include <QFrame>
#include <QList>
#include <QScrollArea>
#include <QSize>
#include <QStringList>

class QLabel;

// A grid of equal panels, one per row of a data set, each showing the row's text in one
// word-wrapped label (the touch panels of the shop floor). It shows colunas × linhas panels at
// a time and scrolls beyond that; the panel of the current row takes the selected colour.
// A press anywhere on a panel (its label included) is reported with the panel's row.
// The panels share the grid's width; their height follows the grid's up to tamanhoPainel's, so
// that the linhas rows stay in view on a small screen. A text that does not fit its panel in the
// label's font is shown in a smaller one.
class TDBCtrlGrid : public QScrollArea {
    Q_OBJECT
public:
    TDBCtrlGrid(int colunas, int linhas, QSize tamanhoPainel, const QString &nomeRotulo,
                QWidget *parent = nullptr);

    void setCores(const QColor &painel, const QColor &painelSelecionado);
    // One panel per text; the panels of a previous filling are discarded.
    void preenche(const QStringList &textos);
    void setLinhaAtual(int linha);
    int linhaAtual() const { return m_atual; }
    int quantidade() const { return int(m_rotulos.size()); }
    QLabel *rotulo(int linha) const { return m_rotulos.value(linha); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void painelPressionado(int linha);

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;
    void resizeEvent(QResizeEvent *evento) override;

private:
    void pintaPaineis();
    // Sizes the panels to the grid and fits each text to its panel.
    void dimensiona();
    void ajustaFonte(QLabel *rotulo) const;
    int larguraBarra() const;

    int m_colunas;
    int m_linhas;
    QSize m_tamanhoPainel;
    QSize m_painel;
    QString m_nomeRotulo;
    QColor m_corPainel;
    QColor m_corSelecionado;
    QWidget *m_conteudo;
    QList<QFrame *> m_paineis;
    QList<QLabel *> m_rotulos;
    int m_atual = -1;
};
