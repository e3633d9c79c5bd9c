/*
 * Drives the weighing station opened over a production board: it wires the inherited widgets to
 * handlers, reloads its data each time it is shown, and keeps the totals and the grid in step with
 * the order. Two order data sets run side by side, the board's row read through ordem() and the
 * station's own list read through ordemEstacao(), and the code puts both on the same order before
 * refreshing. The constructor builds and connects, FormShow fills, and key and click handlers then
 * work on that state. The scale routines reach the station through the short accessors at the end,
 * which read and write the widgets directly, so weights, tares and modes live in the widgets
 * themselves.
 */
#include "production/station/tf_pesagemdesossadetalhe.h"

#include "production/stop/tf_controleparadaproducao.h"
#include "production/board/tf_pesagemdesossa.h"

#include "devices/avisos.h"
#include "devices/dispositivosestacao.h"
#include "devices/portas.h"
#include "devices/rotinasdispositivos.h"
#include "forms/formbase.h"
#include "forms/mensagens.h"
#include "forms/tnumedit.h"
#include "forms/tradiogroup.h"
#include "labels/pacotesgrf.h"
#include "labels/tf_impressaoetiquetainternagrf.h"
#include "labels/tf_pesagemquarteioimpressora.h"
#include "session/erros.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

// The station built last, or null. The constructor sets it and the destructor clears it.
TF_PesagemDesossaDetalhe *F_PesagemDesossaDetalhe = nullptr;

// The base class has built the widgets by the time this body runs, so FormCreate can set limits on
// them and conecta can attach handlers. The device object receives the station twice: as the view
// it works on and as the Qt parent that deletes it.
TF_PesagemDesossaDetalhe::TF_PesagemDesossaDetalhe(TF_PesagemDesossa *quadro, QWidget *parent)
    : TCF_PesagemDesossaDetalhe(parent),
      m_quadro(quadro),
      m_dispositivos(new TDispositivosEstacao(*this, this)),
      m_impressora(nullptr)
{
    setObjectName(QStringLiteral("F_PesagemDesossaDetalhe"));
    setWindowState(Qt::WindowMaximized);
    F_PesagemDesossaDetalhe = this;
    FormCreate();
    conecta();
    // A virtual call made in a constructor stops at this class, and the qualified name makes that
    // plain. It comes after the other set-up because it also sets F1 from m_f1Abre.
    TF_PesagemDesossaDetalhe::traduz();
}

TF_PesagemDesossaDetalhe::~TF_PesagemDesossaDetalhe()
{
    // The ports close with the device connections (child objects); the quartering printer
    // goes with the station.
    delete m_impressora;
    // If another station was built in the meantime, the global already points to that one and must
    // be left alone.
    if (F_PesagemDesossaDetalhe == this)
        F_PesagemDesossaDetalhe = nullptr;
}

// Returned by reference, so a change made by the caller reaches the parameters that
// protocoloPedido and temPortasSeriais test.
TParametrizacaoPeriferico &TF_PesagemDesossaDetalhe::parametroPeriferico()
{
    return m_dispositivos->parametroPeriferico;
}

TBalanca &TF_PesagemDesossaDetalhe::objBalanca()
{
    return m_dispositivos->leitura.objBalanca;
}

// Runs once per station, from the constructor; what depends on the order or the line is set in
// FormShow instead, at each showing.
void TF_PesagemDesossaDetalhe::FormCreate()
{
    CodBarra.clear();
    PastaTemp = PastaTemporaria();
    m_impressora = new TF_PesagemQuarteioImpressora(this);
    Label8->setText(QStringLiteral("0"));
    // The range is symmetric, so the weight field also takes negative values.
    Edit2->setMinValue(-99999);
    Edit2->setMaxValue(99999);
}

// Called once; a second call would connect each handler again and run it twice per click.
void TF_PesagemDesossaDetalhe::conecta()
{
    const auto liga = [this](QToolButton *botao, void (TF_PesagemDesossaDetalhe::*metodo)()) {
        connect(botao, &QToolButton::clicked, this, protegido([this, metodo](bool) { (this->*metodo)(); }));
    };
    liga(SpeedButton10, &TF_PesagemDesossaDetalhe::SpeedButton10Click);
    // F9 and F8 by the operator (key or button) may announce the fixed tares; run by the
    // station itself they only set them.
    const auto pelaTecla = [this](QToolButton *botao, void (TF_PesagemDesossaDetalhe::*metodo)()) {
        connect(botao, &QToolButton::clicked, this, protegido([this, metodo](bool) {
                    // The rollback restores the flag when the handler leaves, even by an
                    // exception. A direct call such as SpeedButton4Click() in FormShow does not
                    // pass here, and so does not count as the operator's key.
                    const QScopedValueRollback teclaUsada(m_teclaUsada, true);
                    (this->*metodo)();
                }));
    };
    pelaTecla(SpeedButton2, &TF_PesagemDesossaDetalhe::SpeedButton2Click);
    pelaTecla(SpeedButton4, &TF_PesagemDesossaDetalhe::SpeedButton4Click);
    liga(b_Impressora, &TF_PesagemDesossaDetalhe::b_ImpressoraClick);
    liga(B_CarregarGRF, &TF_PesagemDesossaDetalhe::B_CarregarGRFClick);
    liga(b_parar, &TF_PesagemDesossaDetalhe::b_pararClick);
    connect(B_Confirma, &QPushButton::clicked, this, protegido([this](bool) { B_ConfirmaClick(); }));
    // The station's activity reaches the stop control after the confirmation's own event.
    connect(this, &TF_PesagemDesossaDetalhe::atividade, this, [this] {
                // The stop control is looked up on the board at each signal and not captured here,
                // since the board may have none.
                if (TF_ControleParadaProducao *parada = m_quadro->F_ControleParadaProducao)
                    parada->atividadeEstacao();
            }, Qt::QueuedConnection);
    connect(B_ConfLeitor, &QToolButton::clicked, this, protegido([this](bool) { m_dispositivos->B_ConfLeitorClick(); }));
    connect(btnEstornarEtiquetas, &QToolButton::clicked, this, protegido([this](bool) { btnEstornarEtiquetasClick(); }));
    connect(SpeedButton11, &QToolButton::clicked, this, protegido([this](bool) { SpeedButton11Click(); }));
    connect(btnRetornarMateriaPrima, &QToolButton::clicked, this,
            protegido([this](bool) { btnRetornarMateriaPrimaClick(); }));
    // Moving to another field by key turns the scale off first, then gives the focus. The focus
    // step is skipped when the field is hidden or disabled, but the scale is turned off all the
    // same.
    const auto desligaEFoca = [this](QToolButton *botao, QWidget *destino) {
        connect(botao, &QToolButton::clicked, this, protegido([this, destino](bool) {
                    desligaBalanca();
                    focaSePossivel(destino);
                }));
    };
    desligaEFoca(SpeedButton5, Edit3);
    desligaEFoca(SpeedButton6, DBLookupComboBox1);
    desligaEFoca(SpeedButton7, DBLookupComboBox2);
    desligaEFoca(SpeedButton8, DBLookupComboBox3);
    desligaEFoca(SpeedButton13, Edit4);
    // F7 goes to the weight field and, unlike F2, F3, F4, F6 and F11, leaves the scale as it is.
    connect(SpeedButton9, &QToolButton::clicked, this, [this] { focaSePossivel(Edit2); });
    connect(cxRadioGroup1, &TRadioGroup::clicked, this, protegido([this](int, int anterior) {
                // The form left behind is stored before the handler runs, so the handler can still
                // tell which one it was.
                indexFormaEntradaAntigo = anterior;
                cxRadioGroup1Click();
            }));
    // activated is emitted by the user's choice and not by setCurrentIndex, so filling the
    // selectors in FormShow does not run these handlers.
    connect(cmbBalanca, &QComboBox::activated, this, protegido([this](int) { cmbBalancaClick(); }));
    connect(cmbOrdemProducao, &QComboBox::activated, this, protegido([this](int) { cmbOrdemProducaoClick(); }));
    // clicked does not fire on setChecked, so the station can tick or untick these boxes itself
    // without running their handlers.
    connect(ChkPesagemManual, &QCheckBox::clicked, this, protegido([this](bool) { ChkPesagemManualClick(); }));
    connect(cbGancheira, &QCheckBox::clicked, this, protegido([this](bool) { cbGancheiraClick(); }));
    connect(chkBalancim, &QCheckBox::clicked, this, protegido([this](bool) { chkBalancimClick(); }));
    connect(cmbRecipienteIndustrial, &QComboBox::activated, this, protegido([this](int) { setTaraRecipiente(); }));
    DefineOnExit(edtVaras, [this](QWidget *) { setTaraRecipiente(); });
    DefineOnExit(edtTaraGancheira, [this](QWidget *) { edtTaraGancheiraExit(); });
    DefineOnExit(NumEdit1, [this](QWidget *) { redesenhaTaras(); });
    DefineOnExit(Edit2, [this](QWidget *) { Edit2Exit(); });
    DefineOnExit(nEdtQtdManual, [this](QWidget *) { nEdtQtdManualExit(); });
    // F10 reverses the last weighing: only while the grid has rows.
    connect(Q_Principal, &TQuery::aberto, this, [this] { SpeedButton11->setEnabled(!Q_Principal->isEmpty()); });
    // LimpaDados closes and reopens the grid, so F10 goes off for a moment and comes back only if
    // rows were found.
    connect(Q_Principal, &TQuery::fechado, this, [this] { SpeedButton11->setEnabled(false); });
    // The label field takes capitals only, whatever the keyboard sends.
    connect(Edit6, &QLineEdit::textEdited, this, [this](const QString &texto) {
        // textEdited is not emitted by setText, so the correction does not call itself. The cursor
        // is saved because setText moves it to the end: typing b inside AC gives AbC with the
        // cursor at 2, and ABC keeps it at 2.
        const QString maiusculas = texto.toUpper();
        if (maiusculas != texto) {
            const int cursor = Edit6->cursorPosition();
            Edit6->setText(maiusculas);
            Edit6->setCursorPosition(cursor);
        }
    });
    connect(Timer1, &QTimer::timeout, this, [this] {
        // Stopping the timer makes it a single shot: each start gives Label28 one period on the
        // screen.
        Label28->hide();
        Timer1->stop();
    });
    conectaProduto();
    conectaLeitura();
}

// ---- the board and the station's order ----

QVariant TF_PesagemDesossaDetalhe::linha(const QString &campo) const
{
    return m_quadro->Q_Linha->fieldValue(campo);
}

QVariant TF_PesagemDesossaDetalhe::ordem(const QString &campo) const
{
    // Reads the board's current order, the one confirmations write against; ordemEstacao reads the
    // station's own list.
    return m_quadro->Q_PesagemDesossa->fieldValue(campo);
}

QVariant TF_PesagemDesossaDetalhe::parametroQuadro(const QString &campo) const
{
    TQuery *q = m_quadro->Q_Parametros;
    // With the data set closed or empty the result is a null variant, whose toInt() is 0, so tests
    // such as == 1 come out as off without a separate check.
    return q->active() && !q->isEmpty() ? q->fieldValue(campo) : QVariant();
}

QVariant TF_PesagemDesossaDetalhe::ordemEstacao(const QString &campo) const
{
    // Null while the list is closed or has no rows; callers pass that null on as a query parameter
    // or turn it into empty text or 0.
    return Q_OrdemProducao->active() && !Q_OrdemProducao->isEmpty() ? Q_OrdemProducao->fieldValue(campo) : QVariant();
}

int TF_PesagemDesossaDetalhe::codigoEmpresa() const
{
    return linha(QStringLiteral("CODIGO_EMPRESA")).toInt();
}

bool TF_PesagemDesossaDetalhe::protocoloPedido() const
{
    // Under this protocol FormShow neither offers nor ticks automatic weighing, whatever the
    // user's permission.
    return m_dispositivos->parametroPeriferico.protocoloBalancaPrix == 1;
}

bool TF_PesagemDesossaDetalhe::temPortasSeriais() const
{
    return m_dispositivos->parametroPeriferico.TerminalSemPortaSerial == 0;
}

void TF_PesagemDesossaDetalhe::focaSePossivel(QWidget *controle)
{
    // isVisible also takes in the parents, so a field inside a hidden panel is passed over and the
    // focus stays where it was.
    if (controle && controle->isVisible() && controle->isEnabled())
        controle->setFocus();
}

// ---- showing ----

void TF_PesagemDesossaDetalhe::FormShow()
{
    // m_mostrando stays true until this method is left, including by the early return for an order
    // the station cannot weigh.
    const QScopedValueRollback mostrando(m_mostrando, true);
    m_itemCarregado = -1;
    TF_DetailGrid5::FormShow();
    vTaraCarretilha = Peso();
    leituraRFID = false;
    lendo_gancheira = false;
    lendo_pallet = false;
    btnOp->hide();

    Q_OrdemProducao->close();
    Q_OrdemProducao->setParam(QStringLiteral("ID_LINHA_PRODUCAO"), linha(QStringLiteral("ID_LINHA_PRODUCAO")));
    Q_OrdemProducao->setParam(QStringLiteral("DATA_DESOSSA"), m_quadro->dataDesossa());
    Q_OrdemProducao->setParam(QStringLiteral("TERMINAL"), m_quadro->NomeTerminal);
    const QVariant controlaTerminal = parametroQuadro(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"));
    Q_OrdemProducao->setParam(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"), controlaTerminal.toInt());
    // The board's process step; 0 when the line has no process steps.
    Q_OrdemProducao->setParam(QStringLiteral("ID_PROCESSO"), m_quadro->cmbProcessos->isVisibleTo(m_quadro)
                                                                 ? m_quadro->cmbProcessos->currentData()
                                                                 : QVariant(0));
    Q_OrdemProducao->open();
    preencheSeletor(cmbOrdemProducao, Q_OrdemProducao, QStringLiteral("DESCRICAO_OP"),
                    QStringLiteral("ID_ORDEM_PRODUCAO"));
    // The station works on the board's order or not at all: everything below, and every
    // confirmation, reads this order.
    if (!Q_OrdemProducao->locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem(QStringLiteral("ID_ORDEM_PRODUCAO")))) {
        ExibeAviso(tr("Esta Ordem de Produção não pode ser pesada nesta estação!"));
        // The close waits for the next turn of the event loop, because the window is still in the
        // middle of being shown. The return leaves the rest of the loading undone.
        QTimer::singleShot(0, this, &QWidget::close);
        return;
    }
    mostraLinhaAtual(cmbOrdemProducao, Q_OrdemProducao);
    txtOrdemProducao->setText(ordemEstacao(QStringLiteral("ID_TABELA_PCP")).toString());
    // The terminal is named only where production is controlled by terminal, the same parameter
    // that the order query received.
    const bool porTerminal = controlaTerminal.toInt() == 1;
    lblTerminal->setVisible(porTerminal);
    txtTerminal->setVisible(porTerminal);
    txtTerminal->setText(m_quadro->AliasTerminal);

    Label28->hide();
    Timer1->stop();
    Panel_Etiqueta->hide();
    codigoProdutoOld.clear();

    versaoControleEstoque = BuscaConfig(QStringLiteral("VERSAO_CONTROLE_ESTOQUE")).toInt();
    vTaraBalancim = Peso();
    v_apuracao_quantidade_expedida = 0;
    v_tipo_classificacao = QStringLiteral("CSO");
    // The text passed is an SQL expression, so a null setting arrives as 0 and the yield option is
    // off.
    utiliza_rendimento = BuscaConfig(QStringLiteral("coalesce(utiliza_rendimento, '0')")).toInt();

    const QString empresa = QString::number(codigoEmpresa());
    exigeMateriaPrimaOP = BuscaCampo(QStringLiteral("VARNO_PCP.PARAMETROS"), QStringLiteral("EXIGE_PRODUTO_MATERIA_PRIMA_OP"),
                                     QStringLiteral("CODIGO_EMPRESA"), empresa)
                              .toInt();
    bool numeroOk = false;
    const int controleProducao =
        BuscaCampo(QStringLiteral("VARNO_PCP.PARAMETROS"), QStringLiteral("UTILIZA_CONTROLE_PRODUCAO"),
                   QStringLiteral("CODIGO_EMPRESA"), empresa)
            .toString()
            .toInt(&numeroOk);
    // Text that is not a number, or no value, counts as 0.
    utiliza_controle_producao = numeroOk ? controleProducao : 0;

    qryBalanca->close();
    qryBalanca->setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa());
    qryBalanca->setParam(QStringLiteral("NOME_ESTACAO"), m_quadro->NomeTerminal);
    qryBalanca->open();
    preencheSeletor(cmbBalanca, qryBalanca, QStringLiteral("DESCRICAO_BALANCA"),
                    QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"));
    ConfiguraSeletorBalanca();

    // Without a scale registered for this station the item passed is 0.
    carregaParametrosBalanca(qryBalanca->isEmpty() ? 0 : qryBalanca->fieldValue(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).toInt());
    // The serial reader is opened only on terminals with serial ports; closeEvent closes its port
    // again.
    if (temPortasSeriais())
        m_dispositivos->AbreLeitorSerial();
    m_dispositivos->CriaListaBalancas(codigoEmpresa(), m_quadro->NomeTerminal);

    for (TQuery *q : {Q_Parametros, Q_ParametrosVendas, Q_ParametroNumeroEtiqueta}) {
        q->close();
        q->setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa());
        q->open();
    }
    const QVariant etiquetaQuarteio = BuscaConfig(QStringLiteral("imprimir_etq_quarteio"));
    // A missing setting counts as on: null gives true, 0 gives false, 1 gives true.
    ProcessoEtiqueta = etiquetaQuarteio.isNull() || etiquetaQuarteio.toInt() != 0;
    Q_Enderecamento->close();
    Q_Enderecamento->setParam(QStringLiteral("CODIGO_ALMOXARIFADO"), linha(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO")));
    Q_Enderecamento->open();
    preencheSeletor(DBLookupComboBox4, Q_Enderecamento, QStringLiteral("DESCRICAO"),
                    QStringLiteral("ID_ENDERECO_ALMOXARIFADO"));
    // User and permissions are read before the form of entry is chosen, which depends on them, and
    // before abreEspecies, which passes the user to its query.
    Usuario_conectado = UsuarioBanco();
    permissoes = LeFuncionario(Usuario_conectado);

    indexFormaEntradaAntigo = -1;
    // Manual entry needs both flags at 1. With just one of them the item is disabled and the
    // initial form is worked out without it.
    const bool permiteManual = permissoes.PERMITE_PESAGEM_DESOSSA_MANUAL == 1 && permissoes.PESAGEM_DESOSSA_MANUAL == 1;
    // This only sets the index; cxRadioGroup1Click, called further down, applies the form to the
    // station.
    cxRadioGroup1->setItemIndex(FormaEntradaInicial(linha(QStringLiteral("FORMA_ENTRADA_PADRAO")),
                                                    !ordem(QStringLiteral("DATA_ABATE")).isNull(), permiteManual));
    cxRadioGroup1->setItemEnabled(FormaManual, permiteManual);

    const bool automatica = permissoes.PERMITIR_PESAGEM_DESOSSA_AUT == 1 && !protocoloPedido();
    CheckBox1->setVisible(automatica);
    // The box is unticked as well as hidden, because pesagemAutomatica() reads the tick and not
    // the visibility.
    CheckBox1->setChecked(automatica);

    const int pecasGancheira = Q_Parametros->isEmpty() ? 0 : Q_Parametros->fieldValue(QStringLiteral("PECAS_MAXIMA_GANCHEIRA")).toInt();
    // At least 1, even with no parameters: 0 gives a maximum of 1, and 12 gives 12.
    SpinGancheira->setMaximum(qMax(1, pecasGancheira));
    // An address that is not in the list gives -1, which leaves the selector with nothing chosen.
    DBLookupComboBox4->setCurrentIndex(DBLookupComboBox4->findData(linha(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"))));
    SpeedButton10->setEnabled(false);

    if (!pnlRecipienteIndustrial->isVisibleTo(this))
        NumEdit1->setPeso(Peso::deGramas(3300));
    edtTaraGancheira->setPeso(Peso());
    CarregaTarasFixas();
    Label8->setText(QStringLiteral("0.0"));
    // Comes after the tare fields and the fixed tares are set, so the labels start from the tares
    // in force.
    Label19->setText(TextoTara(taras().total()));
    Label22->setText(TextoTara(taras().total()));
    B_Confirma->setEnabled(false);

    arquivo_balanca = BuscaConfig(QStringLiteral("arquivo_balanca_desossa")).toString();
    // Fills numero_carcaca first, since the field takes its value from there, here and again in
    // LimpaEntrada.
    AtualizaNumeroCarcaca();
    Edit1->setValue(numero_carcaca);
    SpeedButton4Click();

    abreEspecies();

    const bool rendimento = utiliza_rendimento == 1;
    // The lot can be entered only when yield is used; then the work starts at the lot, otherwise
    // at the product.
    Edit4->setEnabled(rendimento);
    SpeedButton12->setEnabled(rendimento);
    SpeedButton13->setEnabled(rendimento);
    if (rendimento)
        Edit4->setFocus();
    else
        Edit3->setFocus();

    const QString lote = ordem(QStringLiteral("NUMERO_LOTE")).toString();
    // Empty text and 0 both count as an order without a lot.
    if (!lote.isEmpty() && lote != QLatin1String("0")) {
        Edit4->setText(lote);
        Label16->setText(ordem(QStringLiteral("DESCRICAO_LOTE")).toString());
        id_parametro_lote = ordem(QStringLiteral("ID_PARAMETRO_LOTE"));
    }

    m_impressora->carregaPortaEstacao();

    habilitadoUE = verifica_habilitado_ue();

    SpeedButton4Click();
    cxRadioGroup1Click();

    const bool reclassifica = parametroQuadro(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")).toInt() == 1;
    // Has to follow the enabling by yield and the form of entry above, because it overrides them:
    // with yield on, SpeedButton12 was just enabled, and version 2 disables it again.
    if (versaoControleEstoque == 2) {
        cxRadioGroup1->hide();
        Edit4->setReadOnly(true);
        Edit4->setStyleSheet(QStringLiteral("background-color: #d4d4d4;"));
        SpeedButton12->setEnabled(false);
        // The product is locked only when three things hold together: the operation is not R, the
        // movement is not S and the board does not reclassify. An order with operation R therefore
        // has an open product field even if its movement is not S.
        const bool travaProduto = ordem(QStringLiteral("OPERACAO")).toString() != QLatin1String("R")
            && ordem(QStringLiteral("FORMA_MOVIMENTACAO")).toString() != QLatin1String("S") && !reclassifica;
        Edit3->setReadOnly(travaProduto);
        Edit3->setStyleSheet(travaProduto ? QStringLiteral("background-color: #d4d4d4;") : QString());
        SpeedButton1->setEnabled(!travaProduto);
        if (!travaProduto && CheckBox1->isVisibleTo(this))
            CheckBox1->setChecked(false);
    } else if (reclassifica) {
        Edit3->setReadOnly(false);
        SpeedButton1->setEnabled(true);
        if (CheckBox1->isVisibleTo(this))
            CheckBox1->setChecked(false);
    }

    pnlMensagem->hide();
    // Set before colunasGrade, which takes the caption of the label column from it.
    etiquetaReprocesso = ordem(QStringLiteral("OPERACAO")).toString() == QLatin1String("R");
    colunasGrade();

    nomeTerminal = NomeEstacao();
    // The grid and the totals are read once, for the order and the product as they now stand.
    AtualizaGrids();

    MostraBotaoBarra(btnRetornarMateriaPrima, linha(QStringLiteral("UTILIZA_RETORNO_MATERIA_PRIMA")).toInt() == 1);
    // This visibility also decides whether Alt+F12 works: b_pararClick leaves at once while the
    // panel is hidden.
    pnlParar->setVisible(parametroQuadro(QStringLiteral("UTILIZA_CONTROLE_PARADAS")).toInt() == 1);
    pnlDadosEspecie->setVisible(ordem(QStringLiteral("ORIGEM")).toString() != QLatin1String("I"));
    // The tare panels already follow the product: the form of entry applied above ends with them.

    Q_VerificaDestino->close();
    Q_VerificaDestino->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")));
    Q_VerificaDestino->open();
    // Null when the order has no row here. Kept in a member because B_CarregarGRFClick uses it
    // later to find the layouts in use.
    FpLayout = Q_VerificaDestino->isEmpty() ? QVariant() : Q_VerificaDestino->fieldValue(QStringLiteral("LAYOUT"));

    cbGancheiraClick();
    // The whole screen, for the panels of the order and its form of entry as they now stand (a
    // small screen would not take the station with every panel shown).
    if (layout())
        layout()->activate();
    ocupaTela(this);
}

// Expects Usuario_conectado to be filled already, as FormShow does. The species are limited to the
// user and to the family and origin of the board's order; the other two lists take no parameters
// and are reopened to read their rows afresh.
void TF_PesagemDesossaDetalhe::abreEspecies()
{
    Q_Especie->close();
    Q_Especie->setParam(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa());
    Q_Especie->setParam(QStringLiteral("USUARIO"), Usuario_conectado);
    Q_Especie->setParam(QStringLiteral("FAMILIA"), ordem(QStringLiteral("ID_FAMILIA")));
    Q_Especie->setParam(QStringLiteral("ORIGEM"), ordem(QStringLiteral("ORIGEM")));
    Q_Especie->open();
    Q_SiglaTipificacao->close();
    Q_SiglaTipificacao->open();
    Q_QualidadeCarcaca->close();
    Q_QualidadeCarcaca->open();
    preencheSeletor(DBLookupComboBox1, Q_Especie, QStringLiteral("DESCRICAO"), QStringLiteral("ID_ESPECIE_GADO"));
    preencheSeletor(DBLookupComboBox2, Q_SiglaTipificacao, QStringLiteral("DESCRICAO"),
                    QStringLiteral("ID_TIPIFICACAO_GADO"));
    preencheSeletor(DBLookupComboBox3, Q_QualidadeCarcaca, QStringLiteral("DESCRICAO"),
                    QStringLiteral("ID_QUALIDADE_CARCACA"));
    for (QComboBox *c : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3})
        c->setEnabled(true);
}

// ---- totals and grid ----

void TF_PesagemDesossaDetalhe::AtualizaGrids()
{
    Q_Total->close();
    Q_Total->setParam(QStringLiteral("ID_TABELA_PCP"), ordemEstacao(QStringLiteral("ID_TABELA_PCP")));
    const QString produto = Edit3->text().trimmed();
    // The product typed at the station wins; with an empty field the order's own product is used.
    // The main product set next is the order's in both cases, so the query knows both when they
    // differ.
    Q_Total->setParam(QStringLiteral("CODIGO_PRODUTO"),
                      produto.isEmpty() ? ordemEstacao(QStringLiteral("CODIGO_PRODUTO")) : QVariant(produto));
    Q_Total->setParam(QStringLiteral("CODIGO_PRODUTO_PRINCIPAL"), ordemEstacao(QStringLiteral("CODIGO_PRODUTO")));
    Q_Total->setParam(QStringLiteral("TIPO_LINHA"), ordem(QStringLiteral("ORIGEM")));
    Q_Total->setParam(QStringLiteral("DATA_PRODUCAO"), m_quadro->dataDesossa());
    Q_Principal->close();
    Q_Principal->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")));
    // A negative place of production is sent as 0, so -1 becomes 0 and 3 stays 3.
    Q_Principal->setParam(QStringLiteral("ID_LOCAL_PRODUCAO"), qMax(0, m_quadro->LocalProducao));
    // The totals and the grid travel together: one round trip.
    TQuery::abreJuntas({Q_Total, Q_Principal});
    if (m_quadro->F_ControleParadaProducao)
        m_quadro->F_ControleParadaProducao->setIdTabelaPCP(ordemEstacao(QStringLiteral("ID_TABELA_PCP")).toDouble());
    mostraTotais();
    txtOrdemProducao->setText(ordemEstacao(QStringLiteral("ID_TABELA_PCP")).toString());
}

void TF_PesagemDesossaDetalhe::mostraTotais()
{
    struct Linha {
        QVariant qReg, kgReg, qRes, kgRes, unidade;
    };
    // One entry per group, keyed by the texts OP, PRODUTO and DIA that the query returns in its
    // GRUPO column.
    QHash<QString, Linha> grupos;
    const QSqlRecord campos = Q_Total->fields();
    for (int i = 0; i < Q_Total->recordCount(); ++i) {
        const QString grupo = Q_Total->rowValue(i, campos.indexOf(QStringLiteral("GRUPO"))).toString();
        if (grupos.contains(grupo))
            continue; // several units of the product: the first one is shown
        grupos.insert(grupo, {Q_Total->rowValue(i, campos.indexOf(QStringLiteral("QTDE_REGISTRADA"))),
                              Q_Total->rowValue(i, campos.indexOf(QStringLiteral("KG_REGISTRADO"))),
                              Q_Total->rowValue(i, campos.indexOf(QStringLiteral("QTDE_RESTANTE"))),
                              Q_Total->rowValue(i, campos.indexOf(QStringLiteral("KG_RESTANTE"))),
                              Q_Total->rowValue(i, campos.indexOf(QStringLiteral("UNIDADE")))});
    }
    const auto quantidade = [](const QVariant &v) {
        // Rounded to a whole number and filled with zeros to four digits: 7.6 shows as 0008, and
        // 12345 is shown whole. A null stays blank, so it can be told from a true zero.
        return v.isNull() ? QString() : QStringLiteral("%1").arg(qRound64(v.toDouble()), 4, 10, QLatin1Char('0'));
    };
    const auto quilos = [](const QVariant &v) {
        return v.isNull() ? QString() : Peso::deVariant(v).textoMilhar(2);
    };
    const auto mostra = [&](const QString &grupo, QLabel *qReg, QLabel *kgReg, QLabel *qRes, QLabel *kgRes) {
        // A group the query did not return gives an entry of null values, which blanks its four
        // labels instead of leaving the figures of the previous order.
        const Linha l = grupos.value(grupo);
        qReg->setText(quantidade(l.qReg));
        kgReg->setText(quilos(l.kgReg));
        qRes->setText(quantidade(l.qRes));
        kgRes->setText(quilos(l.kgRes));
    };
    mostra(QStringLiteral("OP"), txtQtdeRegistradaOP, txtKgRegistradoOP, txtQtdeRestanteOP, txtKgRestanteOP);
    mostra(QStringLiteral("PRODUTO"), txtQtdeRegistradaProduto, txtKgRegistradoProduto, txtQtdeRestanteProduto,
           txtKgRestanteProduto);
    mostra(QStringLiteral("DIA"), txtQtdeRegistradaDia, txtKgRegistradoDia, txtQtdeRestanteDia, txtKgRestanteDia);

    for (QGroupBox *g : {pnlTotalOP, pnlTotalProduto, pnlTotalDia}) {
        // Drops the eight letters of pnlTotal, so pnlTotalProduto leaves Produto and leads to
        // lblUnidadeRegistradoProduto. The label found is used without a check, so the object
        // names of panels and labels must be changed together.
        const QString sufixo = g->objectName().mid(8);
        for (const char *nome : {"lblUnidadeRegistrado", "lblUnidadeRestante"})
            g->findChild<QLabel *>(QLatin1String(nome) + sufixo)->setText(QStringLiteral("KG"));
    }
    // Each panel set once to what the order shows: hiding a panel just shown would lay the
    // station out again on every refresh.
    const QString origem = ordem(QStringLiteral("ORIGEM")).toString();
    const bool industrializado = origem == QLatin1String("I");
    pnlTotalOP->setVisible(!industrializado);
    pnlTotalProduto->setVisible(true);
    pnlTotalDia->setVisible(origem == QLatin1String("P"));
    txtQtdeRegistradaProduto->setVisible(!industrializado);
    txtQtdeRestanteProduto->setVisible(!industrializado);
    if (industrializado) {
        // Replaces the KG set above with the unit of the product's first row, so this has to come
        // after that loop.
        const QString unidade = grupos.value(QStringLiteral("PRODUTO")).unidade.toString();
        lblUnidadeRegistradoProduto->setText(unidade);
        lblUnidadeRestanteProduto->setText(unidade);
    }
}

void TF_PesagemDesossaDetalhe::AtualizaNumeroCarcaca()
{
    // Worked out for the station's order and kept, so that LimpaEntrada can put it back in the
    // field without asking again.
    numero_carcaca = NumeroCarcaca(ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")));
}

void TF_PesagemDesossaDetalhe::cmbOrdemProducaoClick()
{
    // The board's order is the one a confirmation writes against: an order the board does not
    // list is refused, and the station stays whole on the order it had.
    if (!m_quadro->selecionaOrdem(ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")))) {
        // The data set already stands on the refused order. The board's order is still the former
        // one, so locating it undoes the choice, and the selector is then redrawn from that row.
        Q_OrdemProducao->locate(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem(QStringLiteral("ID_ORDEM_PRODUCAO")));
        mostraLinhaAtual(cmbOrdemProducao, Q_OrdemProducao);
        ExibeAviso(tr("Esta Ordem de Produção não está na lista da Entrada Produção e não pode ser pesada!"));
        return;
    }
    // Only after the board has accepted the order, so a refusal changes neither the number nor the
    // product.
    AtualizaNumeroCarcaca();
    Edit1->setValue(numero_carcaca);
    if (versaoControleEstoque == 2) {
        // The same rule as in FormShow, judged again because the new order may differ in operation
        // and movement.
        const bool travaProduto = ordem(QStringLiteral("OPERACAO")).toString() != QLatin1String("R")
            && ordem(QStringLiteral("FORMA_MOVIMENTACAO")).toString() != QLatin1String("S")
            && parametroQuadro(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA")).toInt() != 1;
        if (travaProduto) {
            // A product left from the previous order could not be corrected in a locked field.
            // With the field empty, AtualizaGrids below falls back to the order's product.
            limpaProduto();
            Edit3->setReadOnly(true);
            Edit3->setStyleSheet(QStringLiteral("background-color: #d4d4d4;"));
            SpeedButton1->setEnabled(false);
            Panel_Etiqueta->show();
        } else {
            // When the product is open under version 2, the text already typed is kept, and the
            // totals are read for it.
            Edit3->setReadOnly(false);
            Edit3->setStyleSheet(QString());
            SpeedButton1->setEnabled(true);
            if (CheckBox1->isVisibleTo(this))
                CheckBox1->setChecked(false);
        }
    } else {
        // Outside version 2 the product is cleared at each change of order.
        limpaProduto();
    }
    const QString movimentacao = ordem(QStringLiteral("FORMA_MOVIMENTACAO")).toString();
    // An order without a form of movement leaves the last one in force; LimpaEntrada tests it.
    if (!movimentacao.isEmpty())
        vFormaMovimentacao = movimentacao;
    // The totals of the order chosen, for the product the station holds now.
    AtualizaGrids();
}

void TF_PesagemDesossaDetalhe::limpaProduto()
{
    Edit3->clear();
    Label13->clear();
}

void TF_PesagemDesossaDetalhe::LimpaDados()
{
    // Clears the entry and then reads the grid again with the parameters it already has. The
    // totals are not read here; AtualizaGrids does that.
    LimpaEntrada();
    Q_Principal->close();
    Q_Principal->open();
}

void TF_PesagemDesossaDetalhe::LimpaEntrada()
{
    Label8->setText(QStringLiteral("0.0"));
    Label22->setText(QStringLiteral("0.0"));
    const int forma = cxRadioGroup1->itemIndex();
    // In the two reader forms the flags of the weighing in progress are dropped, so nothing of the
    // last piece carries over. Orders with operation R or movement S keep them.
    if ((forma == FormaLeitor || forma == FormaLeitorBalanca) && ordem(QStringLiteral("OPERACAO")).toString() != QLatin1String("R")
        && vFormaMovimentacao != QLatin1String("S")) {
        Nova_Pesagem = false;
        PermiteGravar = false;
        Pesando = false;
    }
    Edit1->setValue(numero_carcaca);
    // Under version 1 the weight and the manual quantity stay as they were; otherwise they go back
    // to 0 and 1.
    if (versaoControleEstoque != 1) {
        Edit2->setPeso(Peso());
        nEdtQtdManual->setValue(1);
    }
    // Puts each selector back on the row its data set stands on, in case the two have drifted
    // apart.
    mostraLinhaAtual(DBLookupComboBox1, Q_Especie);
    mostraLinhaAtual(DBLookupComboBox2, Q_SiglaTipificacao);
    mostraLinhaAtual(DBLookupComboBox3, Q_QualidadeCarcaca);
}

// ---- the quartering printer and the production stop ----

void TF_PesagemDesossaDetalhe::b_ImpressoraClick()
{
    m_impressora->Executa();
}

// The graphic packages of the layouts that the order's labels use.
void TF_PesagemDesossaDetalhe::B_CarregarGRFClick()
{
    // While the board's line is closed the layout passed is null, leaving the order's own layouts
    // to be considered.
    const QVariant layoutLinha = m_quadro->Q_Linha->active()
                                     ? m_quadro->Q_Linha->fieldValue(QStringLiteral("ID_LAYOUT_ETQ_ENTRADA_DESOSSA"))
                                     : QVariant();
    MostraPacotesGrf(LayoutsEmUso(FpLayout, ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")), layoutLinha), this);
}

void TF_PesagemDesossaDetalhe::b_pararClick()
{
    // Alt+F12 calls this method without going through the button, so the test for a station
    // without stop control has to be made here.
    if (!pnlParar->isVisible())
        return;
    // When m_f1Abre is false, F1 is pressed on the operator's behalf before the stop begins.
    if (!m_f1Abre)
        pressionaF1();
    if (TF_ControleParadaProducao *parada = m_quadro->F_ControleParadaProducao) {
        // The order is handed over again right before the stop starts, so the stop belongs to the
        // order now at the station.
        parada->setIdTabelaPCP(ordemEstacao(QStringLiteral("ID_TABELA_PCP")).toDouble());
        parada->ativaParadaProducao();
    }
}

// ---- keys and closing ----

bool TF_PesagemDesossaDetalhe::FormKeyPress(QKeyEvent *tecla)
{
    // With the order in situation A none of the station's keys act, confirmation included; the key
    // goes to the base class.
    if (ordem(QStringLiteral("SITUACAO")).toString() == QLatin1String("A"))
        return TCF_PesagemDesossaDetalhe::FormKeyPress(tecla);
    // Only Shift, Ctrl and Alt count; other modifiers, such as that of the numeric keypad, are
    // masked out so they do not spoil the comparisons.
    const Qt::KeyboardModifiers mod = tecla->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const auto clica = [](QAbstractButton *b) {
        if (b->isVisible() && b->isEnabled())
            b->click();
        // True even when the button is hidden or disabled: the key belongs to the station and must
        // not go on to do something else.
        return true;
    };
    const auto executa = [this](auto &&acao) {
        // Methods called straight from a key get the same wrapper as those called from a button.
        protegido(acao)();
        return true;
    };
    switch (tecla->key()) {
    case Qt::Key_F1:
        return mod == Qt::NoModifier ? executa([this] { SpeedButton10Click(); }) : false;
    case Qt::Key_F2:
        if (mod == Qt::ControlModifier) {
            focaSePossivel(Edit4);
            return true;
        }
        return clica(SpeedButton5);
    case Qt::Key_F3:
        // F3 has three uses. With Ctrl it goes to the product field; alone, inside the product,
        // lot or label field, it goes to that field's own key handler; otherwise it presses the F3
        // button. The tests on the focus must therefore come before the button.
        if (mod == Qt::ControlModifier) {
            focaSePossivel(Edit3);
            return true;
        }
        if (mod == Qt::NoModifier && focusWidget() == Edit3)
            return executa([this] { Edit3KeyDown(Qt::Key_F3); });
        if (mod == Qt::NoModifier && focusWidget() == Edit4)
            return executa([this] { Edit4KeyDown(Qt::Key_F3); });
        if (mod == Qt::NoModifier && focusWidget() == Edit6)
            return executa([this] { Edit6KeyDown(Qt::Key_F3); });
        return clica(SpeedButton6);
    case Qt::Key_F4:
        // With a modifier the key is left alone, so Alt+F4 can still close the window.
        return mod == Qt::NoModifier && clica(SpeedButton7);
    case Qt::Key_F5:
        return clica(B_Confirma);
    case Qt::Key_F6:
        return clica(SpeedButton8);
    case Qt::Key_F7:
        return clica(SpeedButton9);
    case Qt::Key_F8:
        // click() is called without the visibility test, so F8 and F9 work even when the button is
        // hidden; a disabled button still ignores them. Going through the button also marks the
        // tares as asked for by the operator.
        SpeedButton4->click();
        return true;
    case Qt::Key_F9:
        SpeedButton2->click();
        return true;
    case Qt::Key_F10:
        // Alt+F10 reverses labels; F10 with any other modifier, or none, reverses the last
        // weighing.
        return clica(mod == Qt::AltModifier ? btnEstornarEtiquetas : SpeedButton11);
    case Qt::Key_F11:
        return clica(SpeedButton13);
    case Qt::Key_F12:
        if (mod == Qt::AltModifier)
            return executa([this] { b_pararClick(); });
        // Without Alt, F12 switches manual reading on or off. It uses click() and not setChecked
        // so that handlers of the click run as they do with the mouse.
        if (CheckBox2->isEnabled())
            CheckBox2->click();
        return true;
    case Qt::Key_E:
        if (mod == (Qt::ShiftModifier | Qt::ControlModifier))
            return executa([this] { entradaCodigoBarras(); });
        return TCF_PesagemDesossaDetalhe::FormKeyPress(tecla);
    default:
        return TCF_PesagemDesossaDetalhe::FormKeyPress(tecla);
    }
}

void TF_PesagemDesossaDetalhe::closeEvent(QCloseEvent *event)
{
    // Weighing stops before the base class decides on the close, and stays stopped even if the
    // close is refused.
    Pesando = false;
    TCF_PesagemDesossaDetalhe::closeEvent(event);
    // The reader's port is released only once the close is accepted; a window that stays open
    // keeps its reader.
    if (event->isAccepted() && m_dispositivos->parametroPeriferico.TipoLeitor == QLatin1String("S"))
        FechaPorta(m_dispositivos->ComPortLeitor);
}

void TF_PesagemDesossaDetalhe::traduz()
{
    TCF_PesagemDesossaDetalhe::traduz();
    setWindowTitle(tr("Detalhes Entrada Produção"));
    // Set after the base class has put its texts in place, and with the current state, so
    // translating again does not change what F1 stands for.
    defineF1(m_f1Abre);
}

// ---- the scale routines' view of the station ----

Peso TF_PesagemDesossaDetalhe::taraCarretilha() const
{
    return NumEdit1->peso();
}

Peso TF_PesagemDesossaDetalhe::taraGancheira() const
{
    return edtTaraGancheira->peso();
}

Peso TF_PesagemDesossaDetalhe::taraBalancim() const
{
    return edtTaraBalancim->peso();
}

QString TF_PesagemDesossaDetalhe::textoTara() const
{
    // Gives the tare as shown on the display, which may differ from the tare fields until the
    // display is redrawn.
    return Label19->text();
}

// The weights arrive as finished text and are shown as they come; the colour applies to the net
// weight alone.
void TF_PesagemDesossaDetalhe::mostraPesos(const QString &bruto, const QString &liquido, const QColor &corLiquido)
{
    Label8->setText(bruto);
    Label22->setText(liquido);
    Label22->setStyleSheet(QStringLiteral("color: %1;").arg(corLiquido.name()));
}

void TF_PesagemDesossaDetalhe::mostraPesoConfirmar(const QString &peso)
{
    // Text that cannot be read as a weight becomes zero, so a bad reading does not leave the
    // previous weight waiting to be confirmed.
    Edit2->setPeso(Peso::deTexto(peso).value_or(Peso()));
}

void TF_PesagemDesossaDetalhe::habilitaConfirma(bool habilitar)
{
    B_Confirma->setEnabled(habilitar);
}

void TF_PesagemDesossaDetalhe::clicaConfirma()
{
    // A stable weight that settles while a label is being read (its message open) waits: the
    // piece stays new, and the next stable weight after the reading confirms it.
    if (m_lendoEtiqueta)
        return;
    // click() does nothing on a disabled button, so habilitaConfirma(false) also holds back
    // automatic confirmations.
    B_Confirma->click();
}

void TF_PesagemDesossaDetalhe::confirmaPorPacote()
{
    // Calls the handler directly, so neither the button's enabled state nor m_lendoEtiqueta is
    // tested on this path. The argument true tells the handler that a package asked for the
    // confirmation.
    protegido([this] { B_ConfirmaClick(true); })();
}

bool TF_PesagemDesossaDetalhe::pesagemAutomatica() const
{
    return CheckBox1->isChecked();
}

bool TF_PesagemDesossaDetalhe::leituraManual() const
{
    return CheckBox2->isChecked();
}

void TF_PesagemDesossaDetalhe::marcaLeituraManual(bool marcar)
{
    // Changes the tick without emitting clicked, so only the state read by leituraManual() changes
    // here, as if no one had pressed the box.
    CheckBox2->setChecked(marcar);
}

bool TF_PesagemDesossaDetalhe::pesagemManual() const
{
    return ChkPesagemManual->isChecked();
}

int TF_PesagemDesossaDetalhe::formaEntrada() const
{
    // The index is compared with the Forma constants, so the order of the group's items must match
    // them.
    return cxRadioGroup1->itemIndex();
}

bool TF_PesagemDesossaDetalhe::mensagemVisivel() const
{
    return pnlMensagem->isVisible();
}

Peso TF_PesagemDesossaDetalhe::pesoPesagemAtual() const
{
    // Zero when the grid is closed or empty; otherwise the weight of the row the grid's data set
    // stands on, which need not be the newest one.
    if (!Q_Principal->active() || Q_Principal->isEmpty())
        return Peso();
    return Peso::deVariant(Q_Principal->fieldValue(QStringLiteral("PESO")));
}

void TF_PesagemDesossaDetalhe::mostraBalancaConectada(bool conectada)
{
    // The label is a warning, so it shows while the scale is not connected.
    lblBalancaDesconectada->setVisible(!conectada);
}
