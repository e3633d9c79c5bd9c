#pragma once

#include "forms/tf_consult_form5.h"
#include "production/board/modelogradebandas.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QToolButton;
class TGradeBandas;
class TQuery;

// The layout of the production-entry board: the start and stop buttons on the tool bar, the line,
// process and date selectors with the situation filter and the terminal, the banded grid of
// orders with the order's remark under it, and the board's data sets.
class TCF_PesagemDesossa : public TF_Consult_Form5 {
    Q_OBJECT
public:
    explicit TCF_PesagemDesossa(QWidget *parent = nullptr);

    QFrame *pnlIniciar;
    QToolButton *btnIniciar;
    QFrame *pnlParar;
    QToolButton *btnParar;
    QFrame *pnlFiltro;
    QLabel *lblLinha;
    QComboBox *DBLookupComboBox2;
    QLabel *lblProcesso;
    QComboBox *cmbProcessos;
    QLabel *lblData;
    QDateEdit *DateEdit1;
    QFrame *pnlFiltraSituacao;
    QLabel *lblSituacao;
    QCheckBox *chkProgramada;
    QCheckBox *chkIniciado;
    QCheckBox *chkEncerrada;
    QLabel *lblTerminal;
    QLabel *txtTerminal;
    QToolButton *B_Encerra;
    QToolButton *B_EncerrarOP;
    TGradeBandas *cxGrid1;
    QPlainTextEdit *DBMemo1;

    TQuery *Q_Linha;
    TQuery *Q_LinhaPadrao;
    TQuery *Q_Processo;
    TQuery *Q_Parametros;
    TQuery *Q_PesagemDesossa;
    TQuery *Q_Parametro_Balanca;
    ModeloGradeBandas *DS_PesagemDesossa;

protected:
    void traduz() override;
    // Shows or hides the stop button's panel on the tool bar.
    void mostraPainelParar(bool visivel);
    bool painelPararVisivel() const;

private:
    void criaBarra();
    void criaFiltro();
    void criaGrade();
    static QList<ColunaBanda> colunasGrade();
};
