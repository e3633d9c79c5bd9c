#pragma once

#include "tpesquisapalavra.h"

#include <QStringList>
#include <QVariant>

#include <optional>

class ModeloMarcas;
class QCheckBox;

// The parameters of TF_PesquisaGlobal5Report::Open (1-based fields and operator).
struct TParametrosPesquisa {
    QVariant Sql;
    QVariant ResultField;
    QVariant DefaultField;
    QVariant DefaultOperator;
    // The column that tells active rows from inactive ones; empty: ATIVO when the SQL names it.
    QString nomeCampoAtivo;
    pgStyle Style = pgWordSearch;
    // Rows are marked in the query's column SEL (its values give the first marks).
    bool utilizaMultiplasSelecao = false;
    bool EscondeCheckAtivoInativo = false;
};

// A search dialog created at load and reused until LibExit: TF_PesquisaGlobal5 with multiple
// selection and an active/inactive filter, returning texts.
class TF_PesquisaGlobal5Report : public TPesquisaPalavra {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(QWidget *parent = nullptr);

    TParametrosPesquisa parametrosPesquisa;

    QToolButton *B_Localiza;
    QWidget *Panel2;
    QToolButton *B_MarcaTodos;
    QToolButton *B_DesmarcaTodos;
    QToolButton *B_InverteSelecao;
    QCheckBox *chkAtivo;
    QCheckBox *chkInativo;

    // Shows the rows of parametrosPesquisa.Sql. With OK: with multiple selection the values of
    // column ResultField of the marked rows that are listed, or every column of the row when
    // only one row is listed; without it, every column of the current row. Cancel: no list.
    std::optional<QStringList> Open();

public slots:
    void B_MarcaTodosClick();
    void B_DesmarcaTodosClick();
    void B_InverteSelecaoClick();

protected:
    void filtraLinhas() override;
    void traduz() override;

private:
    QStringList resultado() const;
    QList<int> linhasVisiveis() const;
    // The column of the active/inactive filter, -1 when there is none.
    int indiceAtivo() const;

    ModeloMarcas *m_marcas;
    QString m_campoAtivo;
};
