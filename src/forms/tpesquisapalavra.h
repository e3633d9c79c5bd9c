#pragma once

#include "pesquisasql.h"
#include "tpesquisabase.h"

#include <QList>

class QComboBox;
class QLineEdit;
class QRadioButton;

// With or without the word-search bar.
enum pgStyle { pgSingle, pgWordSearch };

// A search dialog over the caller's SELECT with the word-search bar: a column, an operator, the
// word and the letter case. The word always reaches the database as a bound value; the column
// is one of the query's own columns, written as a quoted identifier.
class TPesquisaPalavra : public TPesquisaBase {
    Q_OBJECT
public:
    QWidget *Panel1;
    QComboBox *ComboBox1;
    QComboBox *ComboBox2;
    QLineEdit *Word_Search;
    QMenu *PopupMenu2;
    QAction *Localizar1;
    QRadioButton *RadioMaiuscula;
    QRadioButton *RadioMinuscula;
    QRadioButton *RadioIdentico;

protected:
    // What sets the variants apart.
    struct Variante {
        bool botaoPesquisar;                   // B_Pesquisa "&Pesquisar" instead of B_Localiza "&Localizar"
        QList<Pesquisa::Operador> operadores;  // in the order of ComboBox2
        bool okComUmaLinha;                    // a search that finds one row closes with OK
        bool escondeRowid;                     // the ROWID column is neither shown nor offered
        CriaModelo criaModelo = nullptr;       // the grid's model; a plain one when null
    };
    TPesquisaPalavra(const Variante &variante, QWidget *parent);

    // Builds and opens the query over the caller's SELECT with the values it binds (names
    // without the colon; every search keeps them) and prepares the bar (1-based defaultField
    // and defaultOperator).
    void prepara(const QString &sql, int defaultField, int defaultOperator, pgStyle style,
                 const QString &orderField = {}, const QVariantMap &valores = {});
    // prepara, then shows the dialog: the value of the 1-based column resultField of the row
    // chosen with OK, null otherwise. The query is closed afterwards.
    QVariant escolhe(const QString &sql, int resultField, int defaultField, int defaultOperator,
                     pgStyle style, const QString &orderField, const QVariantMap &valores = {});
    // The search of "&Localizar", F3 and Enter in the search field.
    void pesquisa() override;
    void ordenaPorTitulo(int coluna) override;
    void traduz() override;
    bool colunaOculta(const QString &nome) const override;
    bool eventFilter(QObject *objeto, QEvent *event) override;

    QToolButton *botaoPesquisa() const { return m_botaoPesquisa; }

private:
    Pesquisa::Caixa caixa() const;
    void Localizar1Click();

    Variante m_variante;
    QVariantMap m_valores; // the caller's bound values
};
