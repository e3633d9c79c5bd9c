#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

// A framed group of exclusive choices laid out in columns. The chosen item is an index (-1 for
// none); setItemIndex changes it without a signal, a choice by the operator (mouse or keys)
// emits clicked with the new and the previous index.
class TRadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TRadioGroup(QWidget *parent = nullptr);

    void setItems(const QStringList &itens, int colunas);
    int count() const { return static_cast<int>(m_botoes.size()); }
    QRadioButton *item(int indice) const;
    int itemIndex() const { return m_indice; }
    void setItemIndex(int indice);
    void setItemEnabled(int indice, bool habilitado);
    bool itemEnabled(int indice) const;

signals:
    void clicked(int indice, int anterior);

private:
    void escolhido(int indice);

    QButtonGroup *m_grupo;
    QList<QRadioButton *> m_botoes;
    int m_indice = -1;
};
