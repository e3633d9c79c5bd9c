/*
 * Shows exclusive radio buttons in a grid and tracks the chosen one as an index. A button's id in
 * m_grupo is its position in m_botoes, so a click reaches escolhido with the index ready.
 * setItemIndex writes the same m_indice from code; checking a button that way does not raise
 * idClicked, so no signal goes out.
 */
#include "tradiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(QWidget *parent) : QGroupBox(parent), m_grupo(new QButtonGroup(this))
{
    new QGridLayout(this);
    connect(m_grupo, &QButtonGroup::idClicked, this, &TRadioGroup::escolhido);
}

void TRadioGroup::setItems(const QStringList &itens, int colunas)
{
    auto *grade = static_cast<QGridLayout *>(layout());
    for (int i = 0; i < itens.size(); ++i) {
        QRadioButton *botao = i < m_botoes.size() ? m_botoes.at(i) : nullptr;
        if (!botao) {
            botao = new QRadioButton(this);
            botao->setObjectName(objectName() + QString::number(i));
            m_grupo->addButton(botao, i);
            // Item 3 in 2 columns goes to row 1, column 1; qMax keeps a column count of 0 from
            // dividing by zero.
            grade->addWidget(botao, i / qMax(1, colunas), i % qMax(1, colunas));
            m_botoes.append(botao);
        }
        botao->setText(itens.at(i));
    }
}

QRadioButton *TRadioGroup::item(int indice) const
{
    return indice >= 0 && indice < m_botoes.size() ? m_botoes.at(indice) : nullptr;
}

void TRadioGroup::setItemIndex(int indice)
{
    m_indice = item(indice) ? indice : -1;
    if (QRadioButton *botao = item(m_indice)) {
        botao->setChecked(true);
    } else if (QAbstractButton *marcado = m_grupo->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for a moment.
        m_grupo->setExclusive(false);
        marcado->setChecked(false);
        m_grupo->setExclusive(true);
    }
}

void TRadioGroup::setItemEnabled(int indice, bool habilitado)
{
    if (QRadioButton *botao = item(indice))
        botao->setEnabled(habilitado);
}

bool TRadioGroup::itemEnabled(int indice) const
{
    QRadioButton *botao = item(indice);
    return botao && botao->isEnabled();
}

void TRadioGroup::escolhido(int indice)
{
    if (indice == m_indice)
        return;
    // m_indice changes before the signal, so a handler that calls itemIndex gets the new choice
    // and can go back with setItemIndex(anterior).
    const int anterior = m_indice;
    m_indice = indice;
    emit clicked(indice, anterior);
}
