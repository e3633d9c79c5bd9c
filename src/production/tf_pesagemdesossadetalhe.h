#pragma once

#include "estacaopesagem.h"
#include "produtoestacao.h"
#include "tcf_pesagemdesossadetalhe.h"

#include "devices/estacaobalanca.h"
#include "devices/parametrizacaoperiferico.h"

#include <QString>
#include <QVariant>

class TBalanca;
class TDispositivosEstacao;
class TF_PesagemDesossa;
class TF_PesagemQuarteioImpressora;

// The weighing station of one production order, opened by the board for its selected order.
// While it is open it reads the board's current line, order row, parameters, date and terminal
// through quadro(). It owns its device connections (scale ports, reader, decoder) and the
// quartering printer, and closes the ports when it is destroyed.
class TF_PesagemDesossaDetalhe : public TCF_PesagemDesossaDetalhe, public EstacaoBalanca {
    Q_OBJECT
public:
    explicit TF_PesagemDesossaDetalhe(TF_PesagemDesossa *quadro, QWidget *parent = nullptr);
    ~TF_PesagemDesossaDetalhe() override;

    TF_PesagemDesossa *quadro() const { return m_quadro; }
    TDispositivosEstacao *dispositivos() const { return m_dispositivos; }
    TParametrizacaoPeriferico &parametroPeriferico();
    TBalanca &objBalanca();

    // Station state shared with the confirmation, reading and label workflows.
    int numero_carcaca = 1;
    Peso liquido_gravar;
    Peso tara_carretilha_produto;
    Peso tara_gancheira_produto;
    Peso vTaraCarretilha;
    Peso vTaraBalancim;
    Peso vtaraVara;
    Peso vTaraTotalVara;
    bool tara_fixa = false;
    bool PermiteGravar = false;
    bool v_erro = false;
    bool verifica_forma_entrada = false;
    int utiliza_rendimento = 0;
    int exigeMateriaPrimaOP = 0;
    QVariant utiliza_controle_producao = 0;
    bool ProcessoEtiqueta = false;
    bool habilitadoUE = false;
    QString Usuario_conectado;
    QString nomeTerminal;
    QString arquivo_balanca;
    QVariant FpLayout;
    QVariant id_parametro_lote;
    int indexFormaEntradaAntigo = -1;
    QString PastaTemp;
    // Result of the weighing warning dialog: false only when a supervisor accepted the weight.
    bool Cancelou = false;
    QString v_tipo_classificacao;
    bool alterandoGancheira = false;
    QString CodBarra;                  // the last confirmed barcode
    bool lendo_gancheira = false;      // a hook trolley of labels is being read
    bool lendo_pallet = false;         // a pallet is being read
    bool leituraRFID = false;
    int v_apuracao_quantidade_expedida = 0;
    QString vFormaMovimentacao;        // the movement form (the product's, or the board row's)
    QVariant codigoProdutoOld;         // the last product whose order lot went into the lot field
    PermissoesFuncionario permissoes;  // the operator's weighing permissions
    // The reading or entry in progress already told the operator why it failed: its own
    // refusals keep their consequences but not their message. Cleared when the outermost
    // reading or entry ends (EntradaEstacao), whatever the reader.
    bool erroUSB = false;
    bool ValidandoPallet = false;      // a pallet's labels are being checked
    Peso PesoMedioProduto;             // the product's average weight
    Peso PesoMinimo;                   // the product's minimum weight (percent of the average)

    // One reading or entry of the station (a label, a product, a lot) from start to end.
    // Nested ones belong to the outermost, which starts and ends with erroUSB cleared.
    class EntradaEstacao {
    public:
        explicit EntradaEstacao(TF_PesagemDesossaDetalhe &estacao);
        ~EntradaEstacao();
        EntradaEstacao(const EntradaEstacao &) = delete;
        EntradaEstacao &operator=(const EntradaEstacao &) = delete;

    private:
        TF_PesagemDesossaDetalhe &m_estacao;
    };

    // Routines other workflows call.
    void AtualizaGrids();
    void LimpaDados();
    void AtualizaNumeroCarcaca();
    void habilitaPaineisTara(const QString &codigoProduto);
    void setTaraRecipiente();
    void SugereRecipiente();
    void CarregaTarasFixas();
    void ConfiguraSeletorBalanca();
    void MostraEnderecamento();
    // The scale is switched on (a weighing open) or off.
    void b_LigaOn();
    void b_LigaOff();
    // Switches the scale off: the switch goes off and F1 shows "F1-&Abrir" in green.
    void desligaBalanca();
    // The tares in force and the net weight display.
    TarasEstacao taras() const;
    // The gross weight shown (Label8), 0 when it shows none.
    Peso pesoBruto() const;
    // The raw materials the station's order accepts (search columns when filtroPesquisa).
    ConsultaSql sqlBuscaProduto(bool filtroPesquisa) const;

public slots:
    void cxRadioGroup1Click();
    void cmbBalancaClick();
    void cmbOrdemProducaoClick();
    void SpeedButton10Click();
    // Product, lot and species entry.
    void Edit3Exit();
    void Edit3KeyDown(int tecla);
    void SpeedButton1Click();
    void Edit4Exit();
    void Edit4KeyDown(int tecla);
    void SpeedButton12Click();
    void DBLookupComboBox1CloseUp();
    void DBLookupComboBox1Exit();
    void ChkPesagemManualClick();
    void SpeedButton2Click();
    void SpeedButton4Click();
    void cbGancheiraClick();
    void chkBalancimClick();
    void b_ImpressoraClick();
    void B_CarregarGRFClick();
    void b_pararClick();

protected:
    void FormShow() override;
    bool FormKeyPress(QKeyEvent *tecla) override;
    void closeEvent(QCloseEvent *event) override;
    void traduz() override;

    // The scale routines' view of the station.
    Peso taraCarretilha() const override;
    Peso taraGancheira() const override;
    Peso taraBalancim() const override;
    QString textoTara() const override;
    void mostraPesos(const QString &bruto, const QString &liquido, const QColor &corLiquido) override;
    void mostraPesoConfirmar(const QString &peso) override;
    void habilitaConfirma(bool habilitar) override;
    void clicaConfirma() override;
    void confirmaPorPacote() override;
    bool pesagemAutomatica() const override;
    bool leituraManual() const override;
    void marcaLeituraManual(bool marcar) override;
    bool pesagemManual() const override;
    int formaEntrada() const override;
    bool mensagemVisivel() const override;
    Peso pesoPesagemAtual() const override;
    void mostraBalancaConectada(bool conectada) override;

private:
    void FormCreate();
    void conecta();
    QVariant linha(const QString &campo) const;
    QVariant ordem(const QString &campo) const;
    QVariant parametroQuadro(const QString &campo) const;
    QVariant ordemEstacao(const QString &campo) const;
    int codigoEmpresa() const;
    bool protocoloPedido() const;
    bool temPortasSeriais() const;
    void conectaBalancaSelecionada();
    void carregaParametrosBalanca(int item);
    void aplicaFormaEntrada();
    bool verificaDispositivos();
    void defineF1(bool abrir);
    void ligaBalanca(bool ligar);
    // Runs F1 even while its button is disabled (the form of entry presses it).
    void pressionaF1();
    void redesenhaTaras();
    void edtTaraGancheiraExit();
    void Edit2Exit();
    void nEdtQtdManualExit();
    void abreEspecies();
    void mostraTotais();
    void focaSePossivel(QWidget *controle);
    void conectaProduto();
    ParametrosBuscaProduto parametrosBuscaProduto() const;
    void moveParaOrdemDoProduto(qint64 codigo);
    void recusaProdutoDaOrdem(const QString &mensagem);
    void aplicaProduto(const ProdutoEstacao &produto);
    void concluiProduto();

    TF_PesagemDesossa *m_quadro;
    TDispositivosEstacao *m_dispositivos;
    TF_PesagemQuarteioImpressora *m_impressora;
    bool m_mudandoForma = false;
    bool m_mostrando = false;  // the showing is under way
    int m_itemCarregado = -1;  // the scale item whose parameters the showing has read
    bool m_teclaUsada = false;
    bool m_f1PeloPrograma = false;
    bool m_f1Abre = true; // F1 shows "F1-&Abrir" (else "F1-E&ncerrar")
    int m_entradasAbertas = 0; // nested readings and entries in progress
    bool m_verificandoCampo = false; // the product or lot field is being checked
};

// The station while it exists (one at a time); the weighing warning dialog reaches it here.
extern TF_PesagemDesossaDetalhe *F_PesagemDesossaDetalhe;
