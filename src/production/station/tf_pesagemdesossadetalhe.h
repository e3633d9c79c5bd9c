#pragma once

#include "production/station/estacaopesagem.h"
#include "production/station/reading/leituraetiqueta.h"
#include "production/station/reading/leituratransacional.h"
#include "production/station/reversal/estornopesagem.h"
#include "production/station/markets/mercadodestino.h"
#include "production/station/pallets/palletdados.h"
#include "production/station/product/produtoestacao.h"
#include "production/station/tcf_pesagemdesossadetalhe.h"

#include "devices/estacaobalanca.h"
#include "devices/parametrizacaoperiferico.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

class QThread;
class TBalanca;
struct CarcacaRegistro;
struct PecaPesagem;
struct ChavesConfirmacao;
struct FatosConfirmacao;
class TDispositivosEstacao;
class TF_PesagemDesossa;
class TF_PesagemQuarteioImpressora;
class TF_PesagemDesossaLeituraEtiqueta;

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
    // The read label's stock unit and carcass (0 = none): the consumed lot entry, the slaughter
    // record, the carcass weighing (1 stands for a received carcass without a weighing of its
    // own), the side (1 = A, 2 = B, other values none), the piece type (1 to 3, 0 none) and the
    // carcass's age class in months.
    qint64 id_lote_entrada = 0;
    qint64 id_registro_abate = 0;
    qint64 id_carcaca_pesagem = 0;
    int banda = 0;
    int tipo_peca = 0;
    int minimoMesesCronologia = 0;
    int maximoMesesCronologia = 0;
    bool erroEtqGancheira = false;     // a box of the hook trolley being read failed
    int id_tabela_pcp_tendal = 0;      // planning table of the active hanging-rail order (0 none)
    // Pallets and grouped lots: a pallet label is being entered; a hanging-rail pallet or a
    // grouped lot ("OP" or "RP") was loaded with its boxes and waits for its one weighing.
    bool vLendoPallet = false;
    bool vLendoPalletTendal = false;
    bool vLendoPalletAgrupadoPorLote = false;
    QString vTipoEtqAgrupadaPorLote;
    QList<CaixaPallet> cdsPalletTendal;
    QList<CaixaAgrupada> cdsPalletAgrupadoPorLote;

    // What the last reading identified and handed on: the label's kind and text, its stock lot
    // (0 none), the order chosen for it and the product in the product field.
    struct LeituraIdentificada {
        TipoEtiqueta tipo = TipoEtiqueta::Vazia;
        QString etiqueta;
        qint64 idLoteEntrada = 0;
        qint64 idOrdemProducao = 0;
        QString codigoProduto;
    };
    LeituraIdentificada ultimaLeitura;
    QString v_mensagens_motivos;       // the disqualification reasons of the last refusal
    // The confirmation's state: where the piece goes and the outcome.
    double id_endereco_almoxarifado = 0;
    bool LeuEtiquetaRastreabilidade = false;
    bool LeuProdutoCompostoBalanca = false;
    QString Mensagem;                  // the text GravaLog writes
    QString vUltimoCodigoBarraConfirmado;
    bool AtualizouOrdem = false;       // the order was set to 'P' since the station opened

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
    // The entry back to its start after a weighing or a refusal (weight displays, number, weight,
    // quantity, lookups); the grid stays as it is, for a caller that reads it again with the
    // totals (AtualizaGrids) right before or after.
    void LimpaEntrada();
    // No product: the field and its description empty.
    void limpaProduto();
    // The entry back to its start and the grid read again.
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

    // The confirmation and its checks.
    int VerificaRecepcaoProduto(const QString &codigoProduto, const QVariant &idOrdemProducao,
                                const QVariant &idTabelaPcp);
    bool VerificaFamiliaProduto(const QString &codigoProduto);
    bool VerificaDataAbateLote();
    void GravaLog();
    void TestaNumeracaoPecas();
    // TestaNumeracaoPecas from the event loop, once the confirmation has ended and its labels
    // left: the operator's next piece does not wait for the grid and the totals. A press that
    // comes before the event loop ran it runs it first, for the totals its checks read.
    void agendaNumeracaoPecas();
    // A confirmation is under way (from its start to its last wait): no second one starts.
    bool confirmando() const { return m_confirmando; }

    // Reversal of weighings. The label record that the reversal dialog or the last-weighing
    // reversal fills; estornarEtiquetas reverses a confirmed record and empties it.
    Estorno::TEtiqueta Etiqueta;
    void LimparEtiqueta(Estorno::TEtiqueta &etiqueta);
    void estornarEtiquetas(Estorno::TEtiqueta etiqueta);
    // Q_Etiqueta of the station's order: a traceability label, or a box by its number.
    std::optional<Estorno::TEtiqueta> localizaEtiquetaEstorno(const QString &etiqueta, const QString &numeroCaixa);
    // Reverses every box of a hook trolley that the station's order weighed, all or none; false
    // after telling the operator which box is missing (nothing reversed).
    bool estornaGancheira(const QString &idGancheira);
    int empresaEstacao() const { return codigoEmpresa(); }

    // What the raw-material return screen borrows: the station's order, plan, line, product and
    // trolley tare, and its scale selection (the scale's INDICE and its item).
    QVariant ordemEstacaoAtual() const { return ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")); }
    QVariant tabelaEstacaoAtual() const { return ordemEstacao(QStringLiteral("ID_TABELA_PCP")); }
    QVariant linhaEstacaoAtual() const { return linha(QStringLiteral("ID_LINHA_PRODUCAO")); }
    QString produtoEstacaoAtual() const { return ordemEstacao(QStringLiteral("CODIGO_PRODUTO")).toString().trimmed(); }
    Peso taraCarretilhaEstacao() const { return taraCarretilha(); }
    std::pair<int, QVariant> balancaSelecionada() const;

    // The destination markets of the order against the carcass in the station state (side "1"
    // or "A", "2" or "B"), or against a given label (a box of a pallet) with its slaughter record
    // and carcass weighing. False after telling the operator the failing requirement.
    bool ValidaMercadoDestino(const QString &banda);
    bool ValidaMercadoDestinoEtiqueta(const QString &etiqueta, qint64 idRegistroAbate, const QString &banda,
                                      qint64 idCarcacaPesagem);
    // The markets of the order for which a slaughter lot is disqualified; empty when none.
    QString DesclassificacaoLote(const QVariant &idLoteAbate, const QVariant &idOrdemProducao);
    // The company is enabled for the European Union (stricter provenance and pH rules).
    bool verifica_habilitado_ue();
    // "F12 - Manual " is ticked with a reading form of entry and a keyboard reader.
    bool leitorTecladoManual() const;

    // Label reading. Every path ends in DataPacketLeitorPacket (Sender: the packet splitter, or
    // null when called directly).
    void DataPacketLeitorPacket(QObject *Sender, const QString &Str);
    void LerCodigoBarraAcumulado(const QString &StringLida);
    void LocalizaParametros(int campo_chave, const QString &coluna_relacionada);
    void IniciaLeituraLeitor();
    void FinalizaLeituraLeitor();
    bool ProcedenciaNaoPermitida();
    bool ProcedenciaPermitida(const QVariant &id_ordem_producao, const QVariant &id_destino_abate);
    QString ProcedenciasPermitidas(const QVariant &id_ordem_producao);
    QString SiglaDestinoAbate(const QVariant &id_destino_abate);
    bool LinhaValidaProcedencia(const QVariant &id_linha_producao);
    bool LocalizaOrdemTendal();
    void ValidaDataAbateLote(const QVariant &sequencial_produto, qint64 id_registro_abate_lido);
    QDate DataAbateRegistro(qint64 idRegistroAbate);
    bool ExigeDataAbateDestino();
    void LocalizaOrdemMateriaPrima();
    void ConcluiLeituraGancheira();
    // The entry of a label that passed the first checks (CodBarra): the order's gates, then the
    // dispatch by kind, which opens or confirms the weighing.
    void ProcessarEtiqueta();
    // The order of the board's planning table whose raw material is the product typed requires
    // production leftovers.
    bool OPExigeSobra();
    // Dismantles a pallet (its lots leave it) in the transaction under way.
    void DesmontaPallet(const QVariant &idPallet);
    // The box of a weighed hanging-rail pallet or grouped lot in CodBarra checked as its label is
    // read and loaded into the station (lot, product, weight, carcass), without opening or
    // confirming a weighing; false when refused, the operator told why.
    bool validarEtiqueta();
    // Loads the hanging-rail pallet of the label in CodBarra (form "Leitor e Balança"), or the
    // grouped lot, for one weighing; true when loaded.
    bool alimentarPalletTendal();
    bool alimentarPalletAgrupadoPorLote();
    // The weighing of a loaded hanging-rail pallet or grouped lot: registered whole, or not at
    // all; the pallet or group is unloaded afterwards (a grouped lot stays loaded when its
    // weight is refused before any change).
    void RegistraPalletTendal(Peso pesado);
    void RegistraLoteAgrupado(Peso pesado);
    // Stock-control version 2: the form of entry, the reader button, the waiting message and the
    // automatic confirmation that the order of the product typed asks for.
    void ConfiguraFormaEntradaOP();
    // The product typed is the raw material of an active order of the board's line and day.
    bool MateriaPrimaEmOPAtiva();
    // The accumulated-reading dialog of a hook trolley, created on first use and owned here.
    TF_PesagemDesossaLeituraEtiqueta *leituraEtiqueta();
    bool leituraAcumuladaAberta() const;

signals:
    // The station's own activity (a confirmation), for the production-stop control.
    void atividade();
    // A label passed the first checks (what it is, its lot and the order chosen for it) and goes
    // on to its entry.
    void etiquetaIdentificada(const TF_PesagemDesossaDetalhe::LeituraIdentificada &leitura);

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
    // F5, the scale's automatic weighing, a left manual weight, a label reading: the
    // confirmation. pelaBalanca: run by the packet of a scale of the request protocol.
    void B_ConfirmaClick(bool pelaBalanca = false);
    void Edit6Exit();
    void Edit6KeyDown(int tecla);
    void CheckBox2Click();
    void btnOpClick();
    void SpinGancheiraChange();
    // Alt+F10: the reversal dialog, then the reversal of the label it confirmed.
    void btnEstornarEtiquetasClick();
    // F10: the reversal of the order's last weighing.
    void SpeedButton11Click();
    // "&Retornar Matéria-Prima": the return weighing screen, with the station's scale and reader
    // lent to it for as long as it is open.
    void btnRetornarMateriaPrimaClick();
    // The second copy of the label of the box that the grid's current weighing consumed (password
    // check, permission, reason, label worker to the quartering printer's port); returns the
    // worker started, or null. No key of the station runs it: the host program offers it.
    QThread *SegundaViaEtiqueta();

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
    // The confirmation's steps (tf_pesagemdesossadetalhe_confirma.cpp).
    struct Confirmacao;
    void confirma(Confirmacao &c);
    bool registraPecas(Confirmacao &c);
    void registraPeca(Confirmacao &c, int i, Peso peso);
    // Registers one piece when the destination check of its label passes; a refusal ends the
    // whole confirmation. Given a confirmation, the registration is held there for the unit's
    // next round trip (the label's) instead.
    void GravaPesagemDesossa(const PecaPesagem &peca, Confirmacao *adia = nullptr);
    // The held registration's answer (sent first when it is still held); its failures raise.
    void concluiRegistroAdiado(Confirmacao &c);
    // A label of a hook trolley read one by one (the accumulated reading), for its piece.
    struct EtiquetaAcumulada {
        QString etiqueta;
        qint64 idRegistroAbate = 0;
        int banda = 0;
        int tipoPeca = 0;
        QVariant idCarcacaPesagem, sequencialProduto, idOrdemProducao, idEspecie, idTipificacao, idQualidade;
    };
    // The label of piece i (from 1) while the labels of a hook trolley of several pieces were
    // read one by one in "Leitor e Balança"; nothing otherwise.
    std::optional<EtiquetaAcumulada> etiquetaAcumulada(int peca) const;
    // The piece takes its label's order, product, carcass and side, and its share of the hook
    // trolley's tare.
    void aplicaEtiquetaAcumulada(PecaPesagem &p, const EtiquetaAcumulada &etiqueta, int pecas) const;
    // The labels read one by one end with the confirmation that registered them, or refused them.
    void descartaLeituraAcumulada();
    // The entry cleared after a registration was tried, the grid and totals read again.
    void limpaAposRegistro();
    // "Peso Confirmado!", hidden again after 3 seconds.
    void mostraPesoConfirmado();
    void finalSucesso(Confirmacao &c);
    // A registration refused or not made: nothing of the confirmation stays, the entry is cleared.
    void finalErro(Confirmacao &c);
    void semRegistro(Confirmacao &c);
    void etapasFinais(Confirmacao &c);
    // Which labels the confirmation prints: the destination's and the line's.
    struct EtiquetasPedidas {
        bool destino = false;
        bool linha = false;
    };
    EtiquetasPedidas etiquetasPedidas();
    // The confirmation's labels composed from the database, inside its unit of work: a failure
    // raises and undoes the registration.
    void comporEtiquetas(Confirmacao &c, EtiquetasPedidas pedidas);
    // After the unit: the labels to the printer (held instead while a reading owns the
    // transaction).
    void entregaEtiquetas(Confirmacao &c);
    // The labels a reading held until its commit, to the printer in order.
    void imprimeEtiquetasRetidas(const QList<EtiquetaComposta> &etiquetas);
    // The connection was lost inside a registration: on a new session, whether the weighings whose
    // keys it drew stand, told to the operator in the texts given; their labels go out when they
    // stand. registrou: the station already knows they stand.
    enum class DesfechoQueda { Registrado, NaoRegistrado, Desconhecido };
    struct TextosQueda {
        QString registrado, naoRegistrado, desconhecido, registro;
    };
    DesfechoQueda informaQueda(const QList<qint64> &ids, bool registrou, const QList<EtiquetaComposta> &etiquetas,
                               const TextosQueda &textos);
    // The confirmation's end after its connection was lost.
    void aposQueda(Confirmacao &c);
    // The facts of the orders and the product that the confirmation under way read at its start
    // for these keys, for its checks; null otherwise (outside a confirmation each check reads its
    // own).
    ChavesConfirmacao chavesConfirmacao(const QString &codigoProduto, const QVariant &idOrdemProducao,
                                        const QVariant &idTabelaPcp) const;
    const FatosConfirmacao *fatosDaConfirmacao(const ChavesConfirmacao &chaves) const;
    // The facts of the confirmation starting, with Q_VerificaDestino of the station's order read and
    // the keys of its pieces drawn in the same round trip.
    FatosConfirmacao leFatosEDestino(const ChavesConfirmacao &chaves, int pecas);
    // Q_VerificaDestino holds what the confirmation under way read at its press for the station's
    // order, and no dialog has waited on the operator since.
    bool destinoDaPressao() const;
    // Opens Q_VerificaDestino for the station's order, unless the confirmation under way already
    // read it (each piece's check and the labels read the same requirements).
    void abreVerificaDestino();
    void recusa(const QString &texto, int tamanho, bool marcaGancheira = true);
    void caixaPainel(const QString &texto, int tamanho);
    bool avisoPesagem(const QString &texto, int tamanho, const QString &log);
    void regraErroUsb();
    void rearmaEtiqueta();
    bool leitorUsbManual() const;
    // Runs the rest after the request protocol's wait (a timer), or at once without it.
    void aguardaProtocolo(std::function<void()> depois);
    void terminaConfirmacao();
    // A column of the station's production parameters (Q_Parametros); null without a row.
    QVariant parametroEstacao(const QString &campo) const;
    // The read label's stock lot (Q_LoteEntrada) is open with a row.
    bool temLoteEntrada() const;
    // Destination-market checks.
    struct EtiquetaMercado {
        QString texto;
        qint64 idRegistroAbate = 0;
        qint64 idCarcacaPesagem = 0;
    };
    bool verificaMercado(const QString &banda, const std::optional<EtiquetaMercado> &etiqueta);
    std::optional<RecusaMercado> verificaProcedencia(const QVariant &ordemProducao, const QVariant &procedencia,
                                                     const QString &classificacao);
    QList<LeituraPh> leiturasPh(qint64 idRegistroAbate);
    bool falhaMercado(const RecusaMercado &recusa);
    // Label reading.
    void conectaLeitura();
    void leEtiqueta(const QString &Str);
    bool verificaEtiqueta(TipoEtiqueta tipo);
    bool verificaRastreabilidade();
    bool recusaMovimentacao();
    // Refuses the reading: the message (none when empty), the label field emptied and enabled,
    // the entry cleared, v_erro set.
    void recusaLeitura(const QString &mensagem, int tamanhoFonte);
    QVariant loteLido(const char *campo) const;
    void abreLoteEntrada(const QString &numeroCaixa);
    bool selecionaOrdemDaLeitura(qint64 idOrdemProducao, const QString &codigoProduto);
    // The orders a statement of the reading lists among the station's (its own values bound
    // besides the list's), and the refusal of several.
    QList<OrdemDaLeitura> ordensDaLeitura(const QStringList &sql, const QList<std::pair<QString, QVariant>> &valores);
    void recusaOrdensDaLeitura(const QList<OrdemDaLeitura> &ordens);
    // Shift+Ctrl+E: a label typed in an input box.
    void entradaCodigoBarras();
    // Label entry after the first checks (tf_pesagemdesossadetalhe_carcaca.cpp, _gancheira.cpp).
    // A refusal of the entry: the message (with the error sound unless som is false), the
    // keyboard reader's and the hook trolley's error flags, the label field re-armed when typed,
    // v_erro unless marcaErro is false.
    void rejeitaEtiqueta(const QString &texto, int tamanho, bool som = true, bool marcaErro = true);
    bool verificaLoteDaEtiqueta();
    // Validity, block and returns warehouse of the read lot: the refusal text, empty when none.
    QString recusaDoLote(bool devolucaoTambem = true);
    bool preparaProdutoDaEtiqueta();
    bool produtoDiferenteDaEtiqueta();
    // A box label (CodBarra): checked, its lot loaded into the station, then the weighing opened
    // or confirmed (only loaded while a pallet is read); false when refused, the operator told why.
    bool LerEtiquetaCaixa();
    // Which checks a box gets: all of a label read, or those of a box of a weighed pallet or group
    // (no hook-trolley membership, traceability origin, validity, block or physical receiving).
    enum class VerificacaoCaixa { Leitura, Pesagem };
    bool carregaCaixa(VerificacaoCaixa verificacao);
    bool recusaCaixa(const QString &texto, int tamanho, bool som = true);
    void LerEtiquetaRastreabilidade();
    bool acumulaEtiqueta(const CarcacaRegistro &carcaca);
    void lerQuarteioDaEtiqueta();
    void lerGancheira();
    void abreOuConfirma();
    void defineGancheira(int pecas);
    // The open return of the read lot, and with rastreio its traceability origin against the order's.
    bool verificaOrigemLote(bool rastreio);
    bool verificaSif();
    // Stock-control version 2: the box's product is raw material of an active order, of the kind
    // (production leftovers or not) its order asks for; then the order sets the form of entry.
    bool verificaOrdemMateriaPrima(int sobraProducao);
    // Pallets (tf_pesagemdesossadetalhe_pallet*.cpp): the pallet label, its box-by-box feeding
    // (validation, then every box registered and the pallet dismantled in one unit of work), the
    // order selected before the read back after a family refusal, the values of a pallet's
    // weighings, and the failure of a pallet's registration told.
    void lerPallet();
    void alimentaPalletCaixaPorCaixa(const QList<CaixaPallet> &caixas, const QVariant &ordemAntes);
    void restauraOrdem(const QVariant &idOrdemProducao);
    // A hanging-rail pallet or a grouped lot loaded: the weighing opens for its one weight.
    void abrePesagemDoPallet();
    // "Pallet não Encontrado!": the reading refused; false.
    bool palletNaoEncontrado();
    RegistroPallet registroPallet() const;
    void falhaPallet(const std::exception &e);
    // While reads are memorized: what the checks of the pallet's boxes read, read for all of them.
    void AntecipaLeiturasDoPallet(const QList<CaixaPallet> &caixas);
    // A box of the weighed pallet or group put in the label field and checked (validarEtiqueta).
    bool validaCaixaDoPallet(const QString &numeroCaixa, qint64 idLoteEntrada);
    void descarregaPallet();
    // Reversal (tf_pesagemdesossadetalhe_estorno.cpp): the records reversed in one statement, the
    // product entered again when it is quartered automatically, the station refreshed. False
    // after telling the operator that a weighing was no longer there.
    bool estornaRegistros(const QList<Estorno::TEtiqueta> &registros, Estorno::TipoRegistroEstorno tipo, const QString &etiquetaLida);
    void recusaEstorno(const QString &texto);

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
    bool m_confirmando = false;      // a confirmation is under way
    bool m_pecaRecusada = false;     // automatic weighing refused the piece on the scale
    std::shared_ptr<const FatosConfirmacao> m_fatos; // read by the confirmation under way
    bool m_registrando = false;      // its pieces are being registered and their labels printed
    bool m_destinoLido = false;      // ... and Q_VerificaDestino was read for them
    bool m_destinoDaPressao = false; // Q_VerificaDestino was read with the confirmation's facts
    QTimer *m_esperaProtocolo = nullptr; // the request protocol's wait after a confirmation
    QTimer *m_numeracaoAgendada = nullptr; // TestaNumeracaoPecas after the last confirmation
    bool m_lendoEtiqueta = false;    // a label is being read
    bool m_saindoEtiqueta = false;   // the label field's exit is under way
    QStringList m_etiquetasPendentes; // labels that arrived during a reading, in order
    bool m_mudandoGancheira = false;
    TF_PesagemDesossaLeituraEtiqueta *m_leituraEtiqueta = nullptr;
    bool m_quarteioAutomatico = false; // the station's order product is quartered automatically
    QString m_textoDevolucao;          // the returns-warehouse refusal of the last lot checked
    EtiquetasRetidas m_etiquetasRetidas; // labels held while a reading owns the transaction
    QList<qint64> m_pesagensDaLeitura;   // weighing keys drawn by a hook trolley's confirmations
    bool m_quedaNaLeitura = false;       // ... one of which lost the connection
    bool m_etiquetaAceita = false;       // the label read was accepted: its weighing waits or was confirmed
};

// The station while it exists (one at a time); the weighing warning dialog reaches it here.
extern TF_PesagemDesossaDetalhe *F_PesagemDesossaDetalhe;
