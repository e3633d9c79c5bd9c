#pragma once

#include "forms/tf_detailgrid5.h"

class ModeloQuery;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableView;
class QTimer;
class QToolButton;
class TNumEdit;
class TQuery;
class TRadioGroup;

// The layout of the weighing station: tool bar, order and scale selectors, the forms of entry,
// the lot, product, species and weight fields, the weight display, the tare panels, the
// function keys, the totals panels, the reading message and the grid of the order's weighings,
// with the station's data sets.
class TCF_PesagemDesossaDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TCF_PesagemDesossaDetalhe(QWidget *parent = nullptr);

    QToolButton *B_ConfLeitor;
    QToolButton *b_Impressora;
    QToolButton *btnRetornarMateriaPrima;
    QToolButton *B_CarregarGRF;

    QLabel *lblOrdemProducao;
    QLabel *txtOrdemProducao;
    QComboBox *cmbOrdemProducao;
    QLabel *lblTerminal;
    QLabel *txtTerminal;
    QLabel *lblBalanca;
    QComboBox *cmbBalanca;
    TRadioGroup *cxRadioGroup1;

    QLabel *lblLote;
    QLineEdit *Edit4;
    QToolButton *SpeedButton12;
    QLabel *Label16;              // the lot's description
    QLabel *lblProduto;
    QLineEdit *Edit3;
    QToolButton *SpeedButton1;
    QLabel *Label13;              // the product's description
    QFrame *pnlDadosEspecie;
    QLabel *lblEspecie;
    QComboBox *DBLookupComboBox1;
    QLabel *lblTipificacao;
    QComboBox *DBLookupComboBox2;
    QLabel *lblQualidade;
    QComboBox *DBLookupComboBox3;
    QLabel *lblNumero;
    TNumEdit *Edit1;
    QLabel *lblPeso;
    TNumEdit *Edit2;
    QFrame *pnlQtdManual;
    QLabel *lblQtdManual;
    TNumEdit *nEdtQtdManual;
    QFrame *Panel_Etiqueta;
    QLabel *lblEtiqueta;
    QLineEdit *Edit6;
    QCheckBox *CheckBox2;
    QToolButton *btnOp;
    QFrame *Panel_Enderecamento;
    QLabel *lblEnderecamento;
    QComboBox *DBLookupComboBox4;

    QFrame *Panel9;
    QLabel *lblBruto;
    QLabel *Label8;
    QLabel *lblTara;
    QLabel *Label19;
    QLabel *lblLiquido;
    QLabel *Label22;
    QCheckBox *b_Liga;
    QCheckBox *CheckBox1;
    QCheckBox *ChkPesagemManual;
    QLabel *lblAguardandoPesagem;
    QLabel *Label28;
    QLabel *lblBalancaDesconectada;
    QPushButton *B_Confirma;

    QFrame *pnlTaraGancheira;
    QLabel *lblTaraCarretilha;
    TNumEdit *NumEdit1;
    QCheckBox *cbGancheira;
    QSpinBox *SpinGancheira;
    QLabel *lblGancheira;
    TNumEdit *edtTaraGancheira;
    QCheckBox *chkBalancim;
    TNumEdit *edtTaraBalancim;
    QFrame *pnlRecipienteIndustrial;
    QLabel *lblRecipiente;
    QComboBox *cmbRecipienteIndustrial;
    QLabel *lblVaras;
    TNumEdit *edtVaras;
    QLabel *lblPesoRecipiente;
    QLabel *txtPesoRecipiente;
    QLabel *lblTaraVara;
    QLabel *txtTaraVara;
    QLabel *lblTotalTara;
    QLabel *txtTotalTara;

    QFrame *pnlTeclas;
    QToolButton *SpeedButton10; // F1
    QToolButton *SpeedButton5;  // F2
    QToolButton *SpeedButton6;  // F3
    QToolButton *SpeedButton7;  // F4
    QToolButton *SpeedButton8;  // F6
    QToolButton *SpeedButton9;  // F7
    QToolButton *SpeedButton4;  // F8
    QToolButton *SpeedButton2;  // F9
    QToolButton *btnEstornarEtiquetas; // Alt+F10
    QToolButton *SpeedButton11; // F10
    QToolButton *SpeedButton13; // F11
    QFrame *pnlParar;
    QToolButton *b_parar;       // Alt+F12

    QGroupBox *pnlTotalOP;
    QGroupBox *pnlTotalProduto;
    QGroupBox *pnlTotalDia;
    // Registered and remaining quantity and kilograms of each totals panel.
    QLabel *txtQtdeRegistradaOP, *txtKgRegistradoOP, *txtQtdeRestanteOP, *txtKgRestanteOP;
    QLabel *txtQtdeRegistradaProduto, *txtKgRegistradoProduto, *txtQtdeRestanteProduto, *txtKgRestanteProduto;
    QLabel *txtQtdeRegistradaDia, *txtKgRegistradoDia, *txtQtdeRestanteDia, *txtKgRestanteDia;
    QLabel *lblUnidadeRegistradoProduto;
    QLabel *lblUnidadeRestanteProduto;

    QFrame *pnlMensagem;
    QLabel *lblMensagem;
    QFrame *pnlProgresso;
    QLabel *lblProgresso;
    QProgressBar *ProgressBar1;
    QTableView *DBGrid1;
    QTimer *Timer1;

    TQuery *Q_OrdemProducao;
    TQuery *qryBalanca;
    TQuery *Q_Parametros;
    TQuery *Q_ParametrosVendas;
    TQuery *Q_ParametroNumeroEtiqueta;
    TQuery *Q_Enderecamento;
    TQuery *Q_Especie;
    TQuery *Q_SiglaTipificacao;
    TQuery *Q_QualidadeCarcaca;
    TQuery *Q_Principal;
    TQuery *Q_Total;
    TQuery *Q_RecipienteIndustrial;
    TQuery *Q_VerificaDestino;
    TQuery *Q_LoteEntrada;
    TQuery *Q_RegistroAbate;
    TQuery *Q_ClassificacaoChile;
    TQuery *Q_VerificaPH;
    TQuery *Q_VerificaDesclassificacao;
    TQuery *Q_VerificaQuarteioAutomatico;
    TQuery *Q_ParametoCodigoBarras;
    ModeloQuery *DS_Principal;

protected:
    void traduz() override;
    // Fills a selector with one entry per row of its data set (text and key columns).
    static void preencheSeletor(QComboBox *seletor, TQuery *query, const QString &campoTexto,
                                const QString &campoChave);
    // Selects the entry of the data set's current row.
    static void mostraLinhaAtual(QComboBox *seletor, TQuery *query);
    // The grid's columns; the label column is captioned for reprocessing orders when asked.
    void colunasGrade();
    bool etiquetaReprocesso = false;

private:
    void criaBarra();
    QWidget *criaCabecalho();
    QWidget *criaEntrada();
    QWidget *criaPesos();
    QWidget *criaTeclas();
    QWidget *criaTotais();
    void criaConsultas();
    // Choosing an entry of the selector moves the data set to its row.
    void ligaSeletor(QComboBox *seletor, TQuery *query);
};
