/*
 * Runs the screen on which raw material returned from a deboning order is identified and weighed.
 * A code from the serial reader, the keyboard or a search ends in edtManualIDExit, which completes
 * it if typed and has ValidaEtiquetaRetorno decide whether Pesando is set. m_aberta governs which
 * fields take input, and idOrdemProducao governs which boxes are accepted. FormShow copies the
 * station's order and opens the devices, and FormClose must release them because the station uses
 * them again. Reversal and second copy run through semPesagem, which closes an open weighing and
 * reopens it afterwards.
 */
#include "production/station/return/tf_pesagemdesossaretorno.h"

#include "production/board/tf_pesagemdesossa.h"
#include "production/station/reading/leituraetiqueta.h"
#include "production/station/return/tf_pesagemdesossaretornoestorno.h"
#include "production/station/tf_pesagemdesossadetalhe.h"

#include "devices/comdatapacket.h"
#include "devices/dispositivosestacao.h"
#include "devices/portas.h"
#include "devices/rotinasdispositivos.h"
#include "forms/formbase.h"
#include "forms/mensagens.h"
#include "forms/modeloquery.h"
#include "forms/som.h"
#include "forms/tf_pesquisaglobal5.h"
#include "forms/tnumedit.h"
#include "labels/geraetiquetaproducao.h"
#include "labels/segundaviaetiqueta.h"
#include "labels/tf_pesagemquarteioimpressora.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/tquery.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QScopeGuard>
#include <QSerialPort>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace {

// Grey marks a field that is read-only for the moment, white one that takes input.
constexpr auto Cinza = "background-color: #d4d4d4;";
constexpr auto Branco = "background-color: white;";

QLabel *rotulo(QWidget *pai, const char *nome, int pontos = 0, bool negrito = false)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    // The font is set only when a size or bold is asked for, so a plain label goes on inheriting
    // the font of its parent. A size of 0 keeps the inherited size.
    if (pontos > 0 || negrito) {
        QFont f = l->font();
        if (pontos > 0)
            f.setPointSize(pontos);
        f.setBold(negrito);
        l->setFont(f);
    }
    return l;
}

QString peso3(const QVariant &valor)
{
    return Peso::deVariant(valor).texto(3);
}

} // namespace

TF_PesagemDesossaRetorno::TF_PesagemDesossaRetorno(TF_PesagemDesossaDetalhe *estacao)
    : TF_Single_Form5(estacao), m_estacao(estacao)
{
    setObjectName(QStringLiteral("F_PesagemDesossaRetorno"));
    const QSize botao{150, TamanhoBotao.height()};
    btnAbrirPesagem = criaBotaoBarraAntes(ToolBar1, QStringLiteral("btnAbrirPesagem"), botao, B_Sair);
    btnConfirma = criaBotaoBarraAntes(ToolBar1, QStringLiteral("btnConfirma"), botao, B_Sair);
    btnEstorno = criaBotaoBarraAntes(ToolBar1, QStringLiteral("btnEstorno"), botao, B_Sair);
    btnSegundaViaGarrao = criaBotaoBarraAntes(ToolBar1, QStringLiteral("btnSegundaViaGarrao"), botao, B_Sair);
    connect(btnAbrirPesagem, &QToolButton::clicked, this, protegido([this](bool) { btnAbrirPesagemClick(); }));
    connect(btnConfirma, &QToolButton::clicked, this, protegido([this](bool) { btnConfirmaClick(); }));
    connect(btnEstorno, &QToolButton::clicked, this, protegido([this](bool) { btnEstornoClick(); }));
    connect(btnSegundaViaGarrao, &QToolButton::clicked, this, protegido([this](bool) { btnSegundaViaGarraoClick(); }));

    auto *l = new QGridLayout(areaCliente());
    chkManual = new QCheckBox(areaCliente());
    chkManual->setObjectName(QStringLiteral("chkManual"));
    edtManualID = new QLineEdit(areaCliente());
    edtManualID->setObjectName(QStringLiteral("edtManualID"));
    btnEtiqueta = new QToolButton(areaCliente());
    btnEtiqueta->setObjectName(QStringLiteral("btnEtiqueta"));
    btnEtiqueta->setText(QStringLiteral("..."));
    l->addWidget(chkManual, 0, 0);
    l->addWidget(edtManualID, 0, 1, 1, 2);
    l->addWidget(btnEtiqueta, 0, 3);
    lblMensagem = rotulo(areaCliente(), "lblMensagem", 0, true);
    lblMensagem->setStyleSheet(QStringLiteral("color: red;"));
    l->addWidget(lblMensagem, 0, 4, 1, 3);

    l->addWidget(rotulo(areaCliente(), "lblTituloProduto"), 1, 0);
    edtProduto = new QLineEdit(areaCliente());
    edtProduto->setObjectName(QStringLiteral("edtProduto"));
    btnProduto = new QToolButton(areaCliente());
    btnProduto->setObjectName(QStringLiteral("btnProduto"));
    btnProduto->setText(QStringLiteral("..."));
    lblDescricaoProduto = rotulo(areaCliente(), "lblDescricaoProduto", 0, true);
    l->addWidget(edtProduto, 1, 1, 1, 2);
    l->addWidget(btnProduto, 1, 3);
    l->addWidget(lblDescricaoProduto, 1, 4, 1, 3);

    l->addWidget(rotulo(areaCliente(), "lblTituloTaraCampo"), 2, 0);
    edtTara = new TNumEdit(areaCliente());
    edtTara->setObjectName(QStringLiteral("edtTara"));
    l->addWidget(edtTara, 2, 1);
    l->addWidget(rotulo(areaCliente(), "lblTituloPecas"), 2, 2);
    edtPecas = new QSpinBox(areaCliente());
    edtPecas->setObjectName(QStringLiteral("edtPecas"));
    // The range itself rules out a return of zero pieces, so no separate check of the lower limit
    // is needed on this field.
    edtPecas->setRange(1, 9999);
    edtPecas->setValue(1);
    l->addWidget(edtPecas, 2, 3);
    chkPesagemAuto = new QCheckBox(areaCliente());
    chkPesagemAuto->setObjectName(QStringLiteral("chkPesagemAuto"));
    l->addWidget(chkPesagemAuto, 2, 4);
    LedConfirma = rotulo(areaCliente(), "LedConfirma");
    LedConfirma->setFixedSize(16, 16);
    l->addWidget(LedConfirma, 2, 5);

    lblTituloBruto = rotulo(areaCliente(), "lblTituloBruto", 14, true);
    lblTituloTara = rotulo(areaCliente(), "lblTituloTara", 14, true);
    lblTituloLiquido = rotulo(areaCliente(), "lblTituloLiquido", 14, true);
    lblPesoBruto = rotulo(areaCliente(), "lblPesoBruto", 30, true);
    lblTara = rotulo(areaCliente(), "lblTara", 30, true);
    lblLiquido = rotulo(areaCliente(), "lblLiquido", 30, true);
    // Room for a sign, five digits and three decimals is reserved, so the columns do not shift
    // while the weights change.
    for (QLabel *v : {lblPesoBruto, lblTara, lblLiquido})
        v->setMinimumWidth(v->fontMetrics().horizontalAdvance(QStringLiteral("-99999.999")));
    l->addWidget(lblTituloBruto, 3, 0, 1, 2);
    l->addWidget(lblTituloTara, 3, 2, 1, 2);
    l->addWidget(lblTituloLiquido, 3, 4, 1, 2);
    l->addWidget(lblPesoBruto, 4, 0, 1, 2);
    l->addWidget(lblTara, 4, 2, 1, 2);
    l->addWidget(lblLiquido, 4, 4, 1, 2);
    lblPesagemDesativada = rotulo(areaCliente(), "lblPesagemDesativada", 26, true);
    lblPesagemDesativada->setAlignment(Qt::AlignCenter);
    lblPesagemDesativada->setStyleSheet(QStringLiteral("color: red;"));
    // Lies over the same cells as the weight titles and values. defineAbertura shows either this
    // notice or the weights, never both.
    l->addWidget(lblPesagemDesativada, 3, 0, 2, 6);
    lblAguardandoPesagem = rotulo(areaCliente(), "lblAguardandoPesagem", 14, true);
    l->addWidget(lblAguardandoPesagem, 5, 0, 1, 3);

    l->addWidget(rotulo(areaCliente(), "lblTituloDataProducao"), 6, 0);
    lblDataProducao = rotulo(areaCliente(), "lblDataProducao", 0, true);
    l->addWidget(lblDataProducao, 6, 1);
    l->addWidget(rotulo(areaCliente(), "lblTituloDataValidade"), 6, 2);
    lblDataValidade = rotulo(areaCliente(), "lblDataValidade", 0, true);
    l->addWidget(lblDataValidade, 6, 3);
    l->addWidget(rotulo(areaCliente(), "lblTituloPesoEtiqueta"), 6, 4);
    lblPesoEtiqueta = rotulo(areaCliente(), "lblPesoEtiqueta", 0, true);
    l->addWidget(lblPesoEtiqueta, 6, 5);

    Q_DadosEtiqueta = new TQuery(this);
    Q_DadosEtiqueta->setObjectName(QStringLiteral("Q_DadosEtiqueta"));
    Q_DadosEtiqueta->SQL = SqlDadosEtiquetaRetorno();
    Q_ParametoCodigoBarras = new TQuery(this);
    Q_ParametoCodigoBarras->setObjectName(QStringLiteral("Q_ParametoCodigoBarras"));
    Q_ParametoCodigoBarras->SQL = SqlParametroCodigoBarras();
    Q_PesagemRetorno = new TQuery(this);
    Q_PesagemRetorno->setObjectName(QStringLiteral("Q_PesagemRetorno"));
    Q_PesagemRetorno->SQL = SqlPesagemRetorno();
    dsPesagemRetorno = new ModeloQuery(Q_PesagemRetorno, this);
    ModeloQuery::Coluna caixa(QStringLiteral("NUMERO_CAIXA"), tr("Caixa"));
    ModeloQuery::Coluna codigo(QStringLiteral("CODIGO_PRODUTO"), tr("Produto"));
    ModeloQuery::Coluna descricao(QStringLiteral("DESCRICAO"), tr("Descrição"));
    ModeloQuery::Coluna peso(QStringLiteral("PESO_RETORNO"), tr("Peso Retorno"), 3);
    peso.milhar = true;
    ModeloQuery::Coluna pecas(QStringLiteral("QTDE_PECAS_RETORNO"), tr("Peças"), 0);
    pecas.milhar = true;
    dsPesagemRetorno->setColunas({caixa, codigo, descricao, peso, pecas});
    DBGrid1 = new QTableView(areaCliente());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(dsPesagemRetorno);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(DBGrid1, 7, 0, 1, 7);
    l->setRowStretch(7, 1);
    resize(900, 620);

    // Fires once, three seconds after being started, and then shows the waiting label. FormClose
    // stops it so that it does not fire after closing.
    m_pausaProtocolo = new QTimer(this);
    m_pausaProtocolo->setSingleShot(true);
    m_pausaProtocolo->setInterval(3000);
    connect(m_pausaProtocolo, &QTimer::timeout, this, [this] { lblAguardandoPesagem->show(); });

    m_dispositivos = new TDispositivosEstacao(*this, this);
    connect(m_dispositivos, &TDispositivosEstacao::pacoteLeitor, this,
            protegido([this](const QString &texto) { ComDataPacketLeitorPacket(texto); }));
    connect(chkManual, &QCheckBox::clicked, this, [this](bool) { chkManualClick(); });
    connect(btnProduto, &QToolButton::clicked, this, protegido([this](bool) { btnProdutoClick(); }));
    connect(btnEtiqueta, &QToolButton::clicked, this, protegido([this](bool) { btnEtiquetaClick(); }));
    DefineOnExit(edtManualID, [this](QWidget *) { protegido([this] { edtManualIDExit(); })(); });
    DefineOnExit(edtProduto, [this](QWidget *) { protegido([this] { edtProdutoExit(); })(); });
    // Capitals matter beyond looks: CompletaEtiqueta recognises only a capital R or A as prefix,
    // and "PA" only in this form. setText does not emit textEdited, so there is no loop.
    connect(edtManualID, &QLineEdit::textEdited, this, [this](const QString &texto) {
        const QString maiusculas = texto.toUpper();
        if (maiusculas != texto)
            edtManualID->setText(maiusculas);
    });
    TF_PesagemDesossaRetorno::traduz();
}

TF_PesagemDesossaRetorno::~TF_PesagemDesossaRetorno() = default;

void TF_PesagemDesossaRetorno::traduz()
{
    TF_Single_Form5::traduz();
    setWindowTitle(tr("Pesagem Retorno de Matéria-Prima"));
    // The caption depends on m_aberta, so translating again during a weighing keeps the right one.
    // defineAbertura sets the same two texts; change them together.
    btnAbrirPesagem->setText(m_aberta ? tr("F1-E&ncerrar Pesagem") : tr("F1-&Abrir Pesagem"));
    btnConfirma->setText(tr("<F5> - &Confirma"));
    btnEstorno->setText(tr("Ctrl+F2-&E&storno"));
    btnSegundaViaGarrao->setText(tr("F10-2ª Via"));
    chkManual->setText(tr("<F6>Etiqueta:"));
    chkPesagemAuto->setText(tr("Pesagem Automática"));
    lblPesagemDesativada->setText(tr("Pesagem Desativada"));
    lblAguardandoPesagem->setText(tr("Aguardando Pesagem..."));
    const std::pair<const char *, QString> titulos[] = {
        {"lblTituloProduto", tr("Produto:")},          {"lblTituloTaraCampo", tr("Tara <F8>:")},
        {"lblTituloPecas", tr("Peças:")},              {"lblTituloDataProducao", tr("Data Produção:")},
        {"lblTituloDataValidade", tr("Data Validade:")}, {"lblTituloPesoEtiqueta", tr("Peso Etiqueta:")},
    };
    // These titles have no member of their own and are found by the object names given in the
    // constructor. A name without a match is skipped silently, so renaming one has to be done in
    // both places.
    for (const auto &[nome, texto] : titulos)
        if (auto *t = findChild<QLabel *>(QString::fromLatin1(nome)))
            t->setText(texto);
}

bool TF_PesagemDesossaRetorno::protocoloPedido() const
{
    // Where this holds, the confirm button is enabled even with the scale idle or disconnected,
    // and the box for automatic weighing is hidden.
    return m_dispositivos->parametroPeriferico.protocoloBalancaPrix == 1;
}

bool TF_PesagemDesossaRetorno::leitorSerial() const
{
    return m_dispositivos->parametroPeriferico.TipoLeitor == QLatin1String("S");
}

// ---- opening and closing ----

void TF_PesagemDesossaRetorno::showEvent(QShowEvent *event)
{
    TF_Single_Form5::showEvent(event);
    // A show event can come more than once for the same window. The flag lets only the first one
    // open the devices and reset the weighing, and it is set before the call so that a failure in
    // FormShow does not cause a second run.
    if (!m_mostrado) {
        m_mostrado = true;
        protegido([this] { FormShow(); })();
    }
}

void TF_PesagemDesossaRetorno::FormShow()
{
    nomeTerminal = m_estacao->nomeTerminal;
    // Only the starting value: edtProdutoExit can replace it when the station has no order or has
    // moved to another one.
    idOrdemProducao = m_estacao->ordemEstacaoAtual();
    edtTara->setPeso(m_estacao->taraCarretilhaEstacao());
    // The station's devices, as the station's scale selection reads them.
    const auto [indice, item] = m_estacao->balancaSelecionada();
    // Has to come before the rest, since the choices below about scale, reader and automatic
    // weighing read parametroPeriferico.
    m_dispositivos->CarregaParametros(m_estacao->empresaEstacao(), nomeTerminal, item.toInt());
    if (m_dispositivos->parametroPeriferico.TipoRotinaBalanca == QLatin1String("G"))
        m_dispositivos->ConfiguraObjBalanca();
    habilitaConfirma(false);
    chkPesagemAuto->setEnabled(false);
    edtTara->setEnabled(false);
    // A terminal marked as having no serial port stops at the first condition and does not even
    // build the scale list. The scale is connected only when that list could be built.
    if (m_dispositivos->parametroPeriferico.TerminalSemPortaSerial == 0
        && m_dispositivos->CriaListaBalancas(m_estacao->empresaEstacao(), nomeTerminal))
        m_dispositivos->ConectaBalanca(indice, item);
    // setChecked does not emit clicked, so chkManualClick does not run here and the serial reader
    // is opened explicitly below.
    chkManual->setChecked(m_dispositivos->parametroPeriferico.TipoLeitor == QLatin1String("L"));
    if (leitorSerial() && !chkManual->isChecked())
        m_dispositivos->AbreLeitorSerial();
    chkPesagemAuto->setVisible(!protocoloPedido());
    // The reset reads the order's returns.
    ReiniciaPesagem();
    // The screen starts closed: product and label searches stay disabled until the operator opens
    // the weighing with F1 or its button.
    defineAbertura(false);
}

void TF_PesagemDesossaRetorno::closeEvent(QCloseEvent *event)
{
    FormClose();
    TF_Single_Form5::closeEvent(event);
}

void TF_PesagemDesossaRetorno::FormClose()
{
    // Flag, timer and ports are all put to rest here. A port left open would stand in the way of
    // the station, which reconnects its own devices after this screen.
    Pesando = false;
    m_pausaProtocolo->stop();
    m_dispositivos->FechaPortas();
}

// ---- keys ----

bool TF_PesagemDesossaRetorno::FormKeyPress(QKeyEvent *tecla)
{
    // Qt can add a keypad flag to the modifiers; it is removed so that the comparison with plain
    // Ctrl below is not upset by it.
    const Qt::KeyboardModifiers mod = tecla->modifiers() & ~Qt::KeypadModifier;
    // A shortcut can do no more than the mouse: a disabled or hidden button is not clicked. The
    // key still counts as handled, so the base class does not see it.
    const auto clica = [](QToolButton *b) {
        if (b->isEnabled() && b->isVisible())
            b->click();
        return true;
    };
    switch (tecla->key()) {
    case Qt::Key_F1:
        return clica(btnAbrirPesagem);
    case Qt::Key_F2:
        // Only Ctrl alone starts the reversal; F2 with other modifiers or none moves to the manual
        // box.
        if (mod == Qt::ControlModifier)
            return clica(btnEstorno);
        chkManual->setFocus();
        return true;
    case Qt::Key_F3:
        // F3 opens the search that belongs to the focused field and has no effect elsewhere,
        // though the key is still consumed.
        if (focusWidget() == edtProduto)
            btnProdutoClick();
        else if (focusWidget() == edtManualID)
            btnEtiquetaClick();
        return true;
    case Qt::Key_F5:
        return clica(btnConfirma);
    case Qt::Key_F6:
        chkManual->click();
        return true;
    case Qt::Key_F8:
        if (edtTara->isEnabled())
            edtTara->setFocus();
        return true;
    case Qt::Key_F10:
        return clica(btnSegundaViaGarrao);
    default:
        return TF_Single_Form5::FormKeyPress(tecla);
    }
}

// ---- the weighing ----

void TF_PesagemDesossaRetorno::defineAbertura(bool aberta)
{
    // The flag changes together with the caption, colours, visibility and locks that depend on it;
    // assigning m_aberta alone would leave them behind. The lock of edtManualID is not set here
    // but in chkManualClick, which reads the flag.
    m_aberta = aberta;
    btnAbrirPesagem->setText(aberta ? tr("F1-E&ncerrar Pesagem") : tr("F1-&Abrir Pesagem"));
    btnAbrirPesagem->setStyleSheet(aberta ? QStringLiteral("color: red;") : QStringLiteral("color: green;"));
    lblPesagemDesativada->setVisible(!aberta);
    edtPecas->setVisible(aberta);
    for (QLabel *v : {lblTituloBruto, lblTituloTara, lblTituloLiquido, lblPesoBruto, lblTara, lblLiquido})
        v->setVisible(aberta);
    edtProduto->setReadOnly(!aberta);
    edtProduto->setStyleSheet(QString::fromLatin1(aberta ? Branco : Cinza));
    btnProduto->setEnabled(aberta);
    btnEtiqueta->setEnabled(aberta);
}

void TF_PesagemDesossaRetorno::btnAbrirPesagemClick()
{
    if (!btnAbrirPesagem->isEnabled())
        return;
    // FormShow leaves this box and the tare disabled, so the first press of the button is what
    // unlocks them. The automatic option stays disabled when protocoloPedido holds.
    chkPesagemAuto->setEnabled(!protocoloPedido());
    edtTara->setEnabled(true);
    edtManualID->clear();
    edtProduto->clear();
    lblDescricaoProduto->clear();
    // The one button toggles. Closing just drops the flags, while opening also puts the weights
    // back to 0.000 and proposes the station's product.
    if (m_aberta) {
        defineAbertura(false);
        Nova_Pesagem = false;
        Pesando = false;
    } else {
        defineAbertura(true);
        Nova_Pesagem = true;
        Pesando = false;
        lblTituloBruto->setText(tr("Peso Bruto"));
        lblTituloTara->setText(tr("Tara"));
        lblTituloLiquido->setText(tr("Líquido"));
        for (QLabel *v : {lblPesoBruto, lblTara, lblLiquido})
            v->setText(QStringLiteral("0.000"));
        edtProduto->setText(m_estacao->produtoEstacaoAtual());
        // Text set by the program causes no focus change, so the lookup is called by hand. It
        // fills in the description and may change the order.
        edtProdutoExit();
    }
    // Comes last because it derives from the new m_aberta whether edtManualID takes input.
    chkManualClick();
}

void TF_PesagemDesossaRetorno::chkManualClick()
{
    // Typing and the serial reader exclude each other here: ticking closes the port, so no packet
    // can overwrite what is being typed, and unticking opens it again. The isOpen tests keep the
    // port from being closed or opened twice.
    if (chkManual->isChecked()) {
        edtManualID->setReadOnly(!m_aberta);
        edtManualID->setStyleSheet(QString::fromLatin1(m_aberta ? Branco : Cinza));
        edtManualID->clear();
        if (leitorSerial() && m_dispositivos->ComPortLeitor->isOpen())
            m_dispositivos->ComPortLeitor->close();
    } else {
        edtManualID->setReadOnly(true);
        edtManualID->setStyleSheet(QString::fromLatin1(Cinza));
        if (leitorSerial() && !m_dispositivos->ComPortLeitor->isOpen())
            m_dispositivos->AbreLeitorSerial();
    }
    edtManualID->setFocus();
    lblMensagem->clear();
}

void TF_PesagemDesossaRetorno::ComDataPacketLeitorPacket(const QString &Str)
{
    CodBarra = Str.trimmed();
    // A label arriving during a confirmation or a reversal is not processed, because it would
    // replace the box being worked on.
    if (!CodBarra.isEmpty() && !m_confirmando && !Estorno) {
        edtManualID->setText(CodBarra);
        edtManualIDExit();
        // Drops whatever came in while the label was being validated, so a repeated read of the
        // same box is not taken as the next label.
        if (m_dispositivos->ComPortLeitor->isOpen())
            m_dispositivos->ComPortLeitor->clear(QSerialPort::AllDirections);
        m_dispositivos->DataPacketLeitor->limpa();
    }
    lblMensagem->clear();
}

QString TF_PesagemDesossaRetorno::completa(const QString &texto)
{
    // The layout is looked up by the length of the text as typed. With 6 characters and a layout
    // whose QTD_DIGITOS is 6, the text stays as it is. A missing layout gives nullopt rather than
    // 0, and the text is then padded.
    LocalizaParametros(int(texto.size()), QStringLiteral("NUMERO_CAIXA"));
    const std::optional<int> digitos =
        Q_ParametoCodigoBarras->isEmpty()
            ? std::nullopt
            : std::optional<int>(Q_ParametoCodigoBarras->fieldValue(QStringLiteral("QTD_DIGITOS")).toInt());
    return CompletaEtiqueta(texto, digitos);
}

void TF_PesagemDesossaRetorno::LocalizaParametros(int campo_chave, const QString &coluna_relacionada)
{
    // Parameters take effect when the query is opened, so each lookup closes and reopens it.
    Q_ParametoCodigoBarras->close();
    Q_ParametoCodigoBarras->setParam(QStringLiteral("CAMPO_CHAVE"), campo_chave);
    Q_ParametoCodigoBarras->setParam(QStringLiteral("COLUNA_RELACIONADA"), coluna_relacionada);
    Q_ParametoCodigoBarras->open();
}

void TF_PesagemDesossaRetorno::btnProdutoClick()
{
    if (!btnProduto->isEnabled())
        return;
    TF_PesquisaGlobal5 pesquisa(this);
    // Offers products weighed by any order of the station's plan, the same set that edtProdutoExit
    // accepts afterwards.
    const QVariant codigo = pesquisa.Open(
        QStringLiteral("select distinct p.codigo_produto as \"Código\", p.descricao as \"Descrição\""
                       "  from varno_pec.pesagem_desossa d"
                       "  join varno_pcp.ordem_producao o on o.id_ordem_producao = d.id_ordem_producao"
                       "  join varno_ven.produto p on p.sequencial_produto = d.sequencial_produto"
                       " where o.id_tabela_pcp = :ID_TABELA_PCP"),
        {{QStringLiteral("ID_TABELA_PCP"), m_estacao->tabelaEstacaoAtual()}}, 1, 1, 1, pgWordSearch);
    // Null means nothing was picked, and the product already in the field is kept.
    if (codigo.isNull())
        return;
    edtProduto->setText(codigo.toString().trimmed());
    edtProdutoExit();
}

void TF_PesagemDesossaRetorno::btnEtiquetaClick()
{
    if (!btnEtiqueta->isEnabled())
        return;
    const QString produto = edtProduto->text().trimmed();
    if (produto.isEmpty()) {
        ExibeAviso(tr("É Necessário Informar o Produto!"));
        return;
    }
    TF_PesquisaGlobal5 pesquisa(this);
    // Unlike the product search, this one is limited to the current order and the product in the
    // field. The weight consumed stands beside the sum returned so far: a box with 80 and 30 has
    // 50 left. The stored code is trimmed because the field's text is trimmed too.
    const QVariant caixa = pesquisa.Open(
        QStringLiteral("select l.numero_caixa as \"Serial\", l.data_producao as \"Data Produção\","
                       "       l.data_validade as \"Data Validade\", d.peso as \"Peso\","
                       "       coalesce((select sum(r.peso_retorno) from varno_pec.entrada_desossa_retorno r"
                       "                  where r.id_lote_entrada_lido = l.id_lote_entrada), 0) as \"Peso Retornado\""
                       "  from varno_pec.pesagem_desossa d"
                       "  join varno_pcp.lote_entrada l on l.id_lote_entrada = d.id_lote_entrada"
                       "  join varno_ven.produto p on p.sequencial_produto = l.sequencial_produto"
                       " where d.id_ordem_producao = :ID_ORDEM_PRODUCAO and trim(p.codigo_produto) = :CODIGO_PRODUTO"),
        {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao}, {QStringLiteral("CODIGO_PRODUTO"), produto}}, 1, 1,
        1, pgWordSearch);
    if (caixa.isNull())
        return;
    edtManualID->setText(caixa.toString().trimmed());
    edtManualIDExit();
}

void TF_PesagemDesossaRetorno::edtManualIDExit()
{
    QString texto = edtManualID->text().trimmed();
    // Passing through the empty field shows no message and resets nothing, and a confirmation in
    // progress is not disturbed.
    if (texto.isEmpty() || m_confirmando)
        return;
    // Only typed labels are completed; a scanned one is used as it was read. The result is written
    // back so that the operator sees the full number, and leaving the field again does not pad it
    // twice.
    if (chkManual->isChecked() && texto.size() < 16 && texto != QLatin1String("PA")) {
        texto = completa(texto);
        edtManualID->setText(texto);
    }
    CodBarra = texto;
    // A refused label resets the weighing and returns the focus for another attempt; an accepted
    // one has already had Pesando set by the validation.
    if (!ValidaEtiquetaRetorno(texto)) {
        ReiniciaPesagem();
        edtManualID->setFocus();
    }
}

bool TF_PesagemDesossaRetorno::ValidaEtiquetaRetorno(const QString &etiqueta)
{
    // Cleared for each label; either check below can set it, and the method goes on to the end so
    // that the box data is refreshed in both cases.
    erro = false;
    Q_DadosEtiqueta->close();
    Q_DadosEtiqueta->setParam(QStringLiteral("NUMERO_CAIXA"), etiqueta);
    Q_DadosEtiqueta->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
    Q_DadosEtiqueta->open();
    const auto mensagem = [](const QString &texto) { MostraMensagem(texto, 16); };
    if (Q_DadosEtiqueta->isEmpty()) {
        mensagem(QStringLiteral("\r") + tr("Etiqueta inválida, ou não Efetuada a Entrada na Desossa!"));
        erro = true;
    }
    // An empty result counts as plan 0, so no field is read from it. Such a label also gets the
    // message about the missing order, as does a box whose order has no plan.
    const QVariant plano = Q_DadosEtiqueta->isEmpty() ? QVariant(0) : Q_DadosEtiqueta->fieldValue(QStringLiteral("ID_TABELA_PCP_PRODUCAO"));
    if (plano.toLongLong() != 0) {
        // A box that belongs to the order is still refused when its plan is no longer running in
        // production control.
        if (!PlanoAtivo(TDataModule_Library::banco(), plano)) {
            ExibeMensagemPadrao(tr("Atenção! ") + u'\r' + tr("A Ordem de Produção ") + plano.toString() + tr(" Linha: ")
                                    + Q_DadosEtiqueta->fieldValue(QStringLiteral("DESCRICAO_LINHA")).toString()
                                    + tr(" Data: ")
                                    + Q_DadosEtiqueta->fieldValue(QStringLiteral("DATA_PROGRAMACAO")).toDate().toString(
                                        QStringLiteral("dd/MM/yyyy"))
                                    + u'\n' + tr(" , não esta ativa no Controle de Produção!"),
                                24, true);
            erro = true;
        }
    } else {
        mensagem(QStringLiteral("\r") + tr("Não foi encontrada a Ordem de Produção para a Etiqueta Lida!"));
        erro = true;
    }
    // Only success touches the flag. After a refusal it is left as it was, and edtManualIDExit
    // answers with ReiniciaPesagem.
    if (!erro)
        Pesando = true;
    // Runs for refused labels as well, so an unknown one clears the dates and weight of the label
    // before it.
    mostraEtiqueta();
    return !erro;
}

void TF_PesagemDesossaRetorno::mostraEtiqueta()
{
    const bool aberto = Q_DadosEtiqueta->active() && !Q_DadosEtiqueta->isEmpty();
    lblDataProducao->setText(aberto ? Q_DadosEtiqueta->fieldValue(QStringLiteral("DATA_PRODUCAO")).toDate().toString(
                                          QStringLiteral("dd/MM/yyyy"))
                                    : QString());
    lblDataValidade->setText(aberto ? Q_DadosEtiqueta->fieldValue(QStringLiteral("DATA_VALIDADE")).toDate().toString(
                                          QStringLiteral("dd/MM/yyyy"))
                                    : QString());
    // Shows the weight with which deboning consumed the box, taken from the weighing row rather
    // than from the lot.
    lblPesoEtiqueta->setText(aberto ? peso3(Q_DadosEtiqueta->fieldValue(QStringLiteral("PESO_DESOSSA"))) : QString());
}

void TF_PesagemDesossaRetorno::edtProdutoExit()
{
    const QString codigo = edtProduto->text().trimmed();
    if (codigo.isEmpty())
        return;
    // The group by matters: a product never weighed in the plan gives no row and thus the notice
    // below, whereas max alone would give one row holding null. If orders 12 and 15 both weighed
    // it, 15 is returned.
    Consulta q(QStringLiteral(
        "select p.descricao, max(d.id_ordem_producao) as id_ordem_producao"
        "  from varno_pec.pesagem_desossa d"
        "  join varno_pcp.ordem_producao o on o.id_ordem_producao = d.id_ordem_producao"
        "  join varno_ven.produto p on p.sequencial_produto = d.sequencial_produto"
        " where o.id_tabela_pcp = :ID_TABELA_PCP and trim(p.codigo_produto) = :CODIGO_PRODUTO"
        " group by p.descricao"));
    q.bind(QStringLiteral("ID_TABELA_PCP"), m_estacao->tabelaEstacaoAtual())
        .bind(QStringLiteral("CODIGO_PRODUTO"), codigo);
    q.executa();
    if (!q.proximo()) {
        ExibeAviso(tr("Produto não Localizado!"));
        lblDescricaoProduto->clear();
        return;
    }
    lblDescricaoProduto->setText(q.valor(0).toString());
    // The order of the plan that weighed the product: its returns are the ones weighed here.
    const QVariant ordem = m_estacao->ordemEstacaoAtual();
    // The station's own order takes precedence; the highest order found for the product serves
    // only when the station has none.
    const QVariant escolhida = ordem.isNull() ? q.valor(1) : ordem;
    // The list of returns is filtered by order, so it is reread only when the order changes.
    if (escolhida == idOrdemProducao)
        return;
    idOrdemProducao = escolhida;
    Atualiza_Grids();
}

// ---- the scale ----

Peso TF_PesagemDesossaRetorno::taraCarretilha() const
{
    return edtTara->peso();
}

QString TF_PesagemDesossaRetorno::textoTara() const
{
    // The minus is for display only, to present the tare as a deduction; taraCarretilha returns
    // the value without it.
    return QStringLiteral("-") + edtTara->peso().texto(3);
}

void TF_PesagemDesossaRetorno::mostraPesos(const QString &bruto, const QString &liquido, const QColor &corLiquido)
{
    lblPesoBruto->setText(bruto);
    lblTara->setText(textoTara());
    lblLiquido->setText(liquido);
    lblLiquido->setStyleSheet(QStringLiteral("color: %1;").arg(corLiquido.name()));
    // The net weight is read back from the displayed text, so the value kept is the one the
    // operator sees, with its rounding. A text that is not a number gives a default Peso instead
    // of keeping the previous weight.
    m_liquido = Peso::deTexto(liquido).value_or(Peso());
}

void TF_PesagemDesossaRetorno::habilitaConfirma(bool habilitar)
{
    // Button and lamp are changed together, so the lamp can be relied on to show whether a
    // confirmation is possible.
    btnConfirma->setEnabled(habilitar);
    LedConfirma->setStyleSheet(QStringLiteral("background-color: %1; border-radius: 8px;")
                                   .arg(habilitar ? QStringLiteral("#00c000") : QStringLiteral("#404040")));
}

void TF_PesagemDesossaRetorno::clicaConfirma()
{
    protegido([this] { btnConfirmaClick(); })();
}

void TF_PesagemDesossaRetorno::confirmaPorPacote()
{
    // Uses the same handler as a click, but passes true so that btnConfirmaClick can tell the two
    // apart.
    protegido([this] { btnConfirmaClick(true); })();
}

bool TF_PesagemDesossaRetorno::pesagemAutomatica() const
{
    // The tick alone is not enough. The box is hidden when protocoloPedido holds and disabled
    // until the weighing is first opened, and in both cases its mark is disregarded.
    return chkPesagemAuto->isVisible() && chkPesagemAuto->isEnabled() && chkPesagemAuto->isChecked();
}

bool TF_PesagemDesossaRetorno::leituraManual() const
{
    return chkManual->isChecked();
}

// A request to change the manual mark has no effect on this screen; leituraManual goes on
// following chkManual.
void TF_PesagemDesossaRetorno::marcaLeituraManual(bool)
{
}

void TF_PesagemDesossaRetorno::mostraBalancaConectada(bool conectada)
{
    // Connecting does not enable the button by itself. Losing the scale disables it, except under
    // protocoloPedido.
    if (!conectada)
        habilitaConfirma(protocoloPedido());
}

void TF_PesagemDesossaRetorno::estadoOcioso()
{
    // With the scale idle the button is disabled, except under protocoloPedido, where it has to be
    // available at this moment.
    habilitaConfirma(protocoloPedido());
}

// ---- reversal and second copy ----

void TF_PesagemDesossaRetorno::semPesagem(const std::function<void()> &acao)
{
    // Both states are noted before anything is changed, because the guard below puts back only
    // what it finds recorded here.
    const bool aberta = m_aberta;
    const bool leitor = leitorSerial() && m_dispositivos->ComPortLeitor->isOpen();
    if (leitor)
        m_dispositivos->ComPortLeitor->close();
    if (aberta)
        btnAbrirPesagemClick();
    // Runs after the action, also when it throws. Since btnAbrirPesagemClick toggles, it is called
    // only if the weighing was open before and is closed now; otherwise it would close what should
    // stay open.
    const auto volta = qScopeGuard([this, aberta, leitor] {
        if (leitor)
            m_dispositivos->AbreLeitorSerial();
        // The reset reads the order's returns again.
        ReiniciaPesagem();
        if (aberta && !m_aberta)
            btnAbrirPesagemClick();
    });
    acao();
}

void TF_PesagemDesossaRetorno::btnSegundaViaGarraoClick()
{
    if (!btnSegundaViaGarrao->isEnabled())
        return;
    if (Q_PesagemRetorno->isEmpty()) {
        ExibeMensagemPadrao(tr("ATENÇÃO! Não existe(m) pesagem(s) para esta operação."), 24, true);
        return;
    }
    // Read before semPesagem alters the screen, so the copy is of the return selected at the
    // moment of the click.
    const QVariant lote = Q_PesagemRetorno->fieldValue(QStringLiteral("ID_LOTE_ENTRADA"));
    semPesagem([this, lote] {
        // A lot that yields no line is passed on as a default LinhaSegundaVia, so the optional is
        // not read while empty.
        const LinhaSegundaVia linha = LinhaSegundaViaLoteEntrada(lote).value_or(LinhaSegundaVia());
        // The printer form need not exist; an empty port name is then passed on.
        const QString porta = F_PesagemQuarteioImpressora ? F_PesagemQuarteioImpressora->porta() : QString();
        v_gera_etiqueta = ImprimeSegundaVia(this, linha, porta, m_estacao->empresaEstacao());
    });
}

void TF_PesagemDesossaRetorno::btnEstornoClick()
{
    if (!btnEstorno->isEnabled())
        return;
    if (Q_PesagemRetorno->isEmpty()) {
        ExibeMensagemPadrao(tr("ATENÇÃO! Não existe(m) pesagem(s) para esta operação."), 24, true);
        return;
    }
    semPesagem([this] {
        // Local to the action, so the dialog is gone before semPesagem's guard resets the screen
        // and rereads the returns, and the list then reflects what the reversal changed.
        TF_PesagemDesossaRetornoEstorno dialogo(this);
        ApresentaDialogo(dialogo, {QStringLiteral("TF_PesagemDesossaRetornoEstorno"), {}, 0,
                                   {ResultadoModal::Ok, ResultadoModal::Cancel}, false});
    });
}
