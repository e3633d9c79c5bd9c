/*
 * Runs the full-screen panel that records a station's stop and keeps asking for its reason.
 * gerenciarParada() comes first: it sets the station, program and idle time, installs the input
 * filter and shows a stop left open. After that the filter's signals start and stop TimerOcioso,
 * whose timeout, like a direct call to ativaParadaProducao(), leads through registraParada() to
 * exibe(). On the panel the current category decides which reasons are listed, and the two ids
 * chosen are what FormCloseQuery() demands before done() lets the dialog end. Logoff skips that
 * demand and leaves the stop open.
 */
#include "production/stop/tf_controleparadaproducao.h"

#include "production/stop/filtroociosidade.h"
#include "production/stop/tdbctrlgrid.h"

#include "forms/formbase.h"
#include "forms/mensagens.h"
#include "session/erros.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The panel's colours (the plant's TColor values 236, 140 and 13553407).
const QColor Vermelho(236, 0, 0);
const QColor VermelhoEscuro(140, 0, 0);
const QColor RosaClaro(255, 207, 206);
const QColor Amarelo(255, 255, 0);
// The colour a touched label takes for a moment before it turns yellow.
const QColor CorPisca(171, 171, 171);
constexpr int DuracaoPiscaMs = 150;

// The text colour goes to both WindowText and ButtonText, so it holds for widgets that draw with
// either role. Automatic filling is switched on because a child widget does not otherwise paint
// its Window colour.
void pinta(QWidget *widget, const QColor &fundo, const QColor &texto)
{
    QPalette paleta = widget->palette();
    paleta.setColor(QPalette::Window, fundo);
    paleta.setColor(QPalette::WindowText, texto);
    paleta.setColor(QPalette::ButtonText, texto);
    widget->setPalette(paleta);
    widget->setAutoFillBackground(true);
}

void negrito(QWidget *widget, int pontos)
{
    QFont fonte = widget->font();
    fonte.setBold(true);
    fonte.setPointSize(pontos);
    widget->setFont(fonte);
}

} // namespace

// Held in a variable, so what ends the application can be replaced without changing
// B_LogoffClick(). The default leaves the event loop with exit code 0.
std::function<void()> TF_ControleParadaProducao::encerraAplicacao = [] { QCoreApplication::exit(0); };

TF_ControleParadaProducao::TF_ControleParadaProducao(QWidget *parent)
    : TF_Single_Form5(parent),
      TimerOcioso(new QTimer(this)),
      cronoTimer(new QTimer(this)),
      Q_CategoriaParada(new TQuery(this)),
      Q_CategoriaParadaMotivo(new TQuery(this)),
      Registro(new TRegistroParadas(this))
{
    setObjectName(QStringLiteral("F_ControleParadaProducao"));
    // Borderless and maximised: the panel takes the whole screen of the station.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setSizeGripEnabled(false);
    criaTela();

    TimerOcioso->setObjectName(QStringLiteral("TimerOcioso"));
    // A provisional value: gerenciarParada() sets the company's idle time before it creates the
    // filter that starts this timer.
    TimerOcioso->setInterval(5000);
    connect(TimerOcioso, &QTimer::timeout, this, protegido([this](auto &&...) { TimerOciosoTimer(); }));
    cronoTimer->setObjectName(QStringLiteral("cronoTimer"));
    cronoTimer->setInterval(1000);
    connect(cronoTimer, &QTimer::timeout, this, protegido([this](auto &&...) { cronoTimerTimer(); }));

    Q_CategoriaParada->setObjectName(QStringLiteral("Q_CategoriaParada"));
    // Columns are read by position: 0 is the category's id and 1 the text on its panel. The id in
    // the ordering gives equal descriptions a fixed order.
    Q_CategoriaParada->SQL = {QStringLiteral("select id_categoria_parada, descricao"),
                              QStringLiteral("  from varno_pcp.categoria_parada"),
                              QStringLiteral(" order by descricao, id_categoria_parada")};
    Q_CategoriaParadaMotivo->setObjectName(QStringLiteral("Q_CategoriaParadaMotivo"));
    // Also read by position: 1 is the reason's id and 2 its text, while column 0 is a constant.
    Q_CategoriaParadaMotivo->SQL = {QStringLiteral("select 0 as selecionado, id_categoria_parada_motivo, descricao"),
                                    QStringLiteral("  from varno_pcp.categoria_parada_motivo"),
                                    QStringLiteral(" where id_categoria_parada = :id_categoria_parada"),
                                    QStringLiteral(" order by descricao, id_categoria_parada_motivo")};
    // The reasons follow the current category.
    connect(Q_CategoriaParada, &TQuery::registroMudou, this, protegido([this](auto &&...) { abreMotivos(); }));

    connect(B_Logoff, &QToolButton::clicked, this, protegido([this](auto &&...) { B_LogoffClick(); }));
    connect(DBCtrlGrid1, &TDBCtrlGrid::painelPressionado, this,
            protegido([this](int linha) { lblDescricaoCategoriaParadaClick(linha); }));
    connect(DBCtrlGrid2, &TDBCtrlGrid::painelPressionado, this,
            protegido([this](int linha) { lblDescricaoMotivoClick(linha); }));
}

// As a child of the form the filter would be deleted by QObject in any case. Deleting it here
// stops its signals while the form's own members still exist.
TF_ControleParadaProducao::~TF_ControleParadaProducao()
{
    // The application's idle and input hooks go with the form.
    delete m_filtro;
    m_filtro = nullptr;
}

void TF_ControleParadaProducao::criaTela()
{
    // The inherited strip becomes the red column on the left of the whole form.
    auto *raiz = static_cast<QVBoxLayout *>(layout());
    // removeWidget() only takes the two widgets out of the vertical root layout; they keep their
    // parent, so they can be placed side by side in the new row. The cast relies on the base
    // form's root layout being a QVBoxLayout.
    raiz->removeWidget(Panel_ToolBar);
    raiz->removeWidget(areaCliente());
    Bevel_Panel->hide();
    Panel_Separator_1->hide();
    Panel_TopToolBar->hide();
    auto *colunas = new QHBoxLayout;
    colunas->setSpacing(0);
    colunas->addWidget(Panel_ToolBar);
    colunas->addWidget(areaCliente(), 1);
    raiz->addLayout(colunas, 1);

    Panel_ToolBar->setFixedWidth(69);
    // The height limits are opened so that the strip can fill the whole height of the form, with
    // only its width fixed.
    Panel_ToolBar->setMinimumHeight(0);
    Panel_ToolBar->setMaximumHeight(QWIDGETSIZE_MAX);
    pinta(Panel_ToolBar, Vermelho, Qt::white);
    auto *barraLayout = static_cast<QVBoxLayout *>(Panel_ToolBar->layout());
    // Goes backwards because takeAt() moves the later items down one place. It also hands over
    // ownership, so each spacer is deleted here. With the spacers gone, ToolBar1 and its stretch
    // of 1 take the free height.
    for (int i = barraLayout->count() - 1; i >= 0; --i)
        if (barraLayout->itemAt(i)->spacerItem())
            delete barraLayout->takeAt(i);
    barraLayout->setStretchFactor(ToolBar1, 1);
    ToolBar1->setOrientation(Qt::Vertical);
    ToolBar1->setMinimumHeight(0);
    ToolBar1->setMaximumHeight(QWIDGETSIZE_MAX);
    ToolBar1->setIconSize(QSize(32, 32));
    ToolBar1->setStyleSheet(QStringLiteral("QToolBar { background: rgb(236, 0, 0); border: none; spacing: 0px; padding: 3px; }"));
    B_Logoff = criaBotaoBarra(ToolBar1, QStringLiteral("B_Logoff"), QSize(62, 89));
    // "&Logoff" sits at the bottom of the column.
    auto *espaco = new QWidget(ToolBar1);
    espaco->setObjectName(QStringLiteral("EspacoBarra"));
    espaco->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // Inserted before the last action, which relies on B_Logoff having just been added at the end
    // of the bar. The expanding widget takes the free height and pushes that button down.
    ToolBar1->insertWidget(ToolBar1->actions().constLast(), espaco);
    const QList<QPair<QToolButton *, QStyle::StandardPixmap>> botoes = {
        {B_Sair, QStyle::SP_ArrowBack}, {B_Logoff, QStyle::SP_DialogCloseButton}};
    for (const auto &[botao, icone] : botoes) {
        botao->setFixedSize(62, 89);
        botao->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        botao->setIcon(style()->standardIcon(icone));
        botao->setIconSize(QSize(32, 32));
        negrito(botao, 9);
        botao->setStyleSheet(QStringLiteral("QToolButton { background: rgb(236, 0, 0); color: white; border: none; }"
                                            "QToolButton:pressed { background: rgb(140, 0, 0); }"));
    }

    pinta(areaCliente(), Qt::black, Qt::white);
    QWidget *area = areaCliente();
    lblTitulo = new QLabel(area);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    lblTitulo->setAlignment(Qt::AlignCenter);
    lblTitulo->setMinimumHeight(56);
    negrito(lblTitulo, 22);
    pinta(lblTitulo, Vermelho, Qt::white);

    auto rotuloTitulo = [area](const QString &nome, int pontos) {
        auto *rotulo = new QLabel(area);
        rotulo->setObjectName(nome);
        negrito(rotulo, pontos);
        pinta(rotulo, Qt::black, Qt::white);
        return rotulo;
    };
    lblParadoDesdeTitulo = rotuloTitulo(QStringLiteral("lblParadoDesdeTitulo"), 14);
    lblParadoDesde = rotuloTitulo(QStringLiteral("lblParadoDesde"), 18);
    pinta(lblParadoDesde, Qt::black, Amarelo);

    DBCtrlGrid1 = new TDBCtrlGrid(1, 5, QSize(196, 82), QStringLiteral("lblDescricaoCategoriaParada"), area);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    // Both colours are the same, so the panel of the current category does not stand out; the
    // touched label turning yellow is what shows the choice. In DBCtrlGrid2 the panel changes
    // colour as well.
    DBCtrlGrid1->setCores(VermelhoEscuro, VermelhoEscuro);

    lblCronometro = new QLabel(QStringLiteral("00:00:00"), area);
    lblCronometro->setObjectName(QStringLiteral("lblCronometro"));
    lblCronometro->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    negrito(lblCronometro, 40);
    pinta(lblCronometro, Qt::black, Amarelo);

    DBCtrlGrid2 = new TDBCtrlGrid(3, 5, QSize(198, 82), QStringLiteral("lblDescricaoMotivo"), area);
    DBCtrlGrid2->setObjectName(QStringLiteral("DBCtrlGrid2"));
    DBCtrlGrid2->setCores(VermelhoEscuro, Amarelo);

    lblLinhaProducaoTitulo = rotuloTitulo(QStringLiteral("lblLinhaProducaoTitulo"), 11);
    lblLinhaProducao = rotuloTitulo(QStringLiteral("lblLinhaProducao"), 14);
    lblEstacaoTrabalhoTitulo = rotuloTitulo(QStringLiteral("lblEstacaoTrabalhoTitulo"), 11);
    lblEstacaoTrabalho = rotuloTitulo(QStringLiteral("lblEstacaoTrabalho"), 14);
    lblOperadorTitulo = rotuloTitulo(QStringLiteral("lblOperadorTitulo"), 11);
    lblOperador = rotuloTitulo(QStringLiteral("lblOperador"), 14);
    for (QLabel *valor : {lblLinhaProducao, lblEstacaoTrabalho, lblOperador})
        pinta(valor, Qt::black, Amarelo);

    // "Parado desde" on the left and the stopwatch on the right, above the categories on the
    // left and the reasons on the right; the grids share the width by their columns, both
    // starting at the same height.
    auto *desde = new QVBoxLayout;
    desde->setSpacing(0);
    desde->addWidget(lblParadoDesdeTitulo);
    desde->addWidget(lblParadoDesde);
    auto *topo = new QHBoxLayout;
    topo->addLayout(desde);
    topo->addStretch(1);
    topo->addWidget(lblCronometro);

    auto *grades = new QHBoxLayout;
    grades->setSpacing(24);
    grades->addWidget(DBCtrlGrid1, 1);
    grades->addWidget(DBCtrlGrid2, 3);

    auto *centro = new QVBoxLayout;
    centro->setContentsMargins(12, 8, 12, 8);
    centro->addLayout(topo);
    centro->addLayout(grades, 1);

    // The names share the band; a long one wraps rather than widening the screen.
    auto *rodape = new QGridLayout;
    rodape->setContentsMargins(12, 4, 12, 8);
    rodape->addWidget(lblLinhaProducaoTitulo, 0, 0);
    rodape->addWidget(lblLinhaProducao, 1, 0);
    rodape->addWidget(lblEstacaoTrabalhoTitulo, 0, 1);
    rodape->addWidget(lblEstacaoTrabalho, 1, 1);
    rodape->addWidget(lblOperadorTitulo, 0, 2);
    rodape->addWidget(lblOperador, 1, 2);
    for (int coluna = 0; coluna < 3; ++coluna)
        rodape->setColumnStretch(coluna, 1);
    for (QLabel *valor : {lblLinhaProducao, lblEstacaoTrabalho, lblOperador})
        valor->setWordWrap(true);

    auto *corpo = new QVBoxLayout;
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->setSpacing(0);
    corpo->addWidget(lblTitulo);
    corpo->addLayout(centro, 1);
    corpo->addLayout(rodape);

    area->setLayout(corpo);

    // Must come after everything above, since traduz() writes to B_Logoff and to the labels
    // created here.
    traduz();
}

// Sets only the fixed captions. The stop's values come from mostraParada() and the panel texts
// from the two queries, so calling this again leaves them as they are.
void TF_ControleParadaProducao::traduz()
{
    TF_Single_Form5::traduz();
    setWindowTitle(tr("Controle Parada Produção"));
    B_Sair->setText(tr("&Voltar"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    B_Logoff->setText(tr("&Logoff"));
    B_Logoff->setToolTip(tr("Logoff na aplicação"));
    lblTitulo->setText(tr("Estação de Trabalho Parada"));
    lblParadoDesdeTitulo->setText(tr("Parado desde"));
    lblLinhaProducaoTitulo->setText(tr("Linha de Produção"));
    lblEstacaoTrabalhoTitulo->setText(tr("Estação de Trabalho"));
    lblOperadorTitulo->setText(tr("Operador"));
}

// Splits the seconds into hours, minutes and seconds of at least two digits: 3725 gives 3725 /
// 3600 = 1, 125 / 60 = 2 and 3725 % 60 = 5, so 01:02:05. Hours do not wrap at a day: 90000 gives
// 25:00:00. A negative time, from a start later than the current server time, shows as zero.
QString TF_ControleParadaProducao::textoCronometro(qint64 segundos)
{
    if (segundos < 0)
        segundos = 0;
    return QStringLiteral("%1:%2:%3")
        .arg(segundos / 3600, 2, 10, QLatin1Char('0'))
        .arg(segundos % 3600 / 60, 2, 10, QLatin1Char('0'))
        .arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

// Can be called again: the station, program, line and idle time are then refreshed, while the
// filter and its connections are made only once, as a second set would double the signals. When a
// stop is open, the panel is shown from inside this call, which goes on only after exibe()
// returns.
void TF_ControleParadaProducao::gerenciarParada(TPrograma programa, double linhaProducaoDefault)
{
    nomeTerminal = NomeEstacao().trimmed();
    programaAtivo = programa;
    vIdLinhaProducaoAtiva = linhaProducaoDefault;
    TimerOcioso->setInterval(LeIntervaloOcioso(EmpresaAtual()));
    m_parada = Registro->paradaAberta(nomeTerminal);
    if (!m_filtro) {
        m_filtro = new TFiltroOciosidade(this);
        connect(m_filtro, &TFiltroOciosidade::entrada, TimerOcioso, qOverload<>(&QTimer::stop));
        connect(m_filtro, &TFiltroOciosidade::ocioso, this, [this] {
            // A running timer is left alone because start() would begin its count again. The
            // application goes back to waiting after every repaint or timer event, so restarting
            // here could keep the idle time from ever running out.
            if (!TimerOcioso->isActive())
                TimerOcioso->start();
        });
    }
    if (!m_parada)
        return;
    // The operator must finish the stop left open before working; it is theirs now.
    Registro->atualizaOperador(*m_parada);
    // Zero means nothing chosen yet; a choice left from an earlier stop would otherwise satisfy
    // FormCloseQuery().
    vUltimaCategoriaParadaSelecionada = 0;
    vUltimoMotivoParadaSelecioado = 0;
    // The stopwatch counts from the recorded start, so a stop found open shows its whole duration
    // and not just the time since this start.
    dataInicial = m_parada->dataHoraInicio;
    exibe();
}

// The new line is used by the next search for an active order. Changing it counts as activity: the
// timer stops, and the next ocioso() begins a full idle time.
void TF_ControleParadaProducao::atualizaLinhaProducao(double novaLinha)
{
    vIdLinhaProducaoAtiva = novaLinha;
    TimerOcioso->stop();
}

// Takes effect at the next registraParada(). Unlike a change of line, it leaves a running idle
// count as it is.
void TF_ControleParadaProducao::setIdTabelaPCP(double idTabelaPCP)
{
    vIdTabelaPCP = idTabelaPCP;
}

// Lets other code report activity that the filter does not take for input. The idle time starts
// over at the next ocioso().
void TF_ControleParadaProducao::atividadeEstacao()
{
    TimerOcioso->stop();
}

// A stop asked for directly begins now, not one idle time ago, and a missing order is told to the
// operator. While a stop is on screen the request does nothing, so a second one is not recorded
// over it.
void TF_ControleParadaProducao::ativaParadaProducao()
{
    if (m_exibindo)
        return;
    dataInicial = DataHoraServidor();
    registraParada(true);
}

void TF_ControleParadaProducao::TimerOciosoTimer()
{
    // Stopped first so that one idle period gives one timeout; the filter starts it again at the
    // next ocioso(), even while the panel is shown, and m_exibindo then makes the timeout
    // harmless. The interval also dates the stop: with 5 idle minutes it is 300 000 ms, so a
    // timeout at 10:05:00 server time gives a start of 10:00:00.
    TimerOcioso->stop();
    if (m_exibindo)
        return;
    // The stop began with the last input, one idle time ago.
    dataInicial = DataHoraServidor().addMSecs(-TimerOcioso->interval());
    registraParada(false);
}

// The mensagens flag only decides whether a missing order is reported; a failed insertion is
// reported in both cases. An idle timeout without an active order therefore passes silently and is
// tried again after the next idle time.
void TF_ControleParadaProducao::registraParada(bool mensagens)
{
    const std::optional<OPAtiva> op = PesquisaOPAtiva(programaAtivo, nomeTerminal, vIdLinhaProducaoAtiva, vIdTabelaPCP);
    if (!op) {
        if (mensagens)
            ExibeAviso(tr("ATENÇÃO! Não existe Ordem de Produção Ativa."));
        return;
    }
    try {
        // The assignment happens only when registra() returns, so a failure leaves m_parada
        // unchanged and the panel is not shown.
        m_parada = Registro->registra(programaAtivo, nomeTerminal, dataInicial, *op);
    } catch (const std::exception &e) {
        qWarning("Controle de paradas: %s", qPrintable(mensagemDe(e)));
        ExibeAviso(tr("Erro na inserção da Parada!"));
        return;
    }
    vUltimaCategoriaParadaSelecionada = 0;
    vUltimoMotivoParadaSelecioado = 0;
    exibe();
}

// Fills the labels and grids before the dialog appears. m_exibindo stays true until
// ApresentaDialogo() returns, and that is what keeps the timer and ativaParadaProducao() from
// recording another stop meanwhile.
void TF_ControleParadaProducao::exibe()
{
    mostraParada();
    FormShow();
    ocupaTela(this);
    m_exibindo = true;
    // The destructor also runs when ApresentaDialogo() throws. If m_exibindo stayed true, every
    // later idle timeout and direct request would be ignored.
    struct Fim {
        TF_ControleParadaProducao *form;
        ~Fim()
        {
            form->m_exibindo = false;
            form->cronoTimer->stop();
        }
    } fim{this};
    ApresentaDialogo(*this, {QStringLiteral("TF_ControleParadaProducao"), windowTitle(), 0, {}, false});
}

// Without a stop the four values are emptied, so nothing from an earlier one remains on the panel.
void TF_ControleParadaProducao::mostraParada()
{
    const bool temParada = m_parada.has_value();
    lblParadoDesde->setText(temParada ? m_parada->dataHoraInicio.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"))
                                      : QString());
    lblLinhaProducao->setText(temParada ? m_parada->descricaoLinhaProducao : QString());
    lblEstacaoTrabalho->setText(temParada ? m_parada->descricaoEstacaoTrabalho : QString());
    lblOperador->setText(temParada ? m_parada->operador : QString());
}

void TF_ControleParadaProducao::FormShow()
{
    // Closed and opened at each showing, so changes made to the categories in the meantime are
    // read.
    Q_CategoriaParada->close();
    Q_CategoriaParada->open(); // its first row opens the reasons
    QStringList categorias;
    for (int linha = 0; linha < Q_CategoriaParada->recordCount(); ++linha)
        categorias << Q_CategoriaParada->rowValue(linha, 1).toString();
    DBCtrlGrid1->preenche(categorias);
    DBCtrlGrid1->setLinhaAtual(Q_CategoriaParada->recNo());
    DBCtrlGrid1PaintPanel();
    lblCronometro->setText(textoCronometro(0));
    cronoTimer->start();
    // Called once directly, so the elapsed time appears at once instead of after the first second.
    cronoTimerTimer();
}

// Runs whenever the current category changes, both on opening and on a touch. With no categories
// the parameter is 0, as there is no row to read an id from. Refilling the grid also drops the
// reason chosen before, through DBCtrlGrid2PaintPanel().
void TF_ControleParadaProducao::abreMotivos()
{
    Q_CategoriaParadaMotivo->close();
    Q_CategoriaParadaMotivo->setParam(QStringLiteral(":id_categoria_parada"),
                                      Q_CategoriaParada->isEmpty() ? QVariant(0)
                                                                    : Q_CategoriaParada->fieldValue(0));
    Q_CategoriaParadaMotivo->open();
    QStringList motivos;
    for (int linha = 0; linha < Q_CategoriaParadaMotivo->recordCount(); ++linha)
        motivos << Q_CategoriaParadaMotivo->rowValue(linha, 2).toString();
    DBCtrlGrid2->preenche(motivos);
    // No reason is chosen until one is touched, so none carries the selected colour.
    DBCtrlGrid2->setLinhaAtual(-1);
    DBCtrlGrid2PaintPanel();
}

// Repainting a grid's panels shows every label unselected and forgets the grid's selection:
// moving to another category repaints the reasons, so the reason must be chosen again.
void TF_ControleParadaProducao::DBCtrlGrid1PaintPanel()
{
    for (int linha = 0; linha < DBCtrlGrid1->quantidade(); ++linha) {
        QLabel *rotulo = DBCtrlGrid1->rotulo(linha);
        // Cancels a flash still pending on this label: piscaRotulo() numbers its flashes from 1,
        // so the delayed repaint finds 0, sees that it does not match and leaves the colours
        // alone.
        rotulo->setProperty("pisca", 0);
        pinta(rotulo, RosaClaro, VermelhoEscuro);
    }
    vUltimaCategoriaParadaSelecionada = 0;
}

// Called when the reasons are listed anew and when one is touched. It clears the chosen id, so the
// click handler has to store the new one after this call.
void TF_ControleParadaProducao::DBCtrlGrid2PaintPanel()
{
    for (int linha = 0; linha < DBCtrlGrid2->quantidade(); ++linha) {
        QLabel *rotulo = DBCtrlGrid2->rotulo(linha);
        rotulo->setProperty("pisca", 0);
        pinta(rotulo, RosaClaro, VermelhoEscuro);
    }
    vUltimoMotivoParadaSelecioado = 0;
}

// The panel number is also the query row, since the grid was filled in row order. Moving to
// another row reloads the reasons and forgets the one chosen; touching the current category again
// skips the move, so its chosen reason is kept. The id is stored last because
// DBCtrlGrid1PaintPanel() sets it to zero.
void TF_ControleParadaProducao::lblDescricaoCategoriaParadaClick(int linha)
{
    if (linha < 0 || linha >= Q_CategoriaParada->recordCount())
        return;
    if (linha != Q_CategoriaParada->recNo())
        Q_CategoriaParada->moveTo(linha);
    DBCtrlGrid1->setLinhaAtual(linha);
    DBCtrlGrid1PaintPanel();
    piscaRotulo(DBCtrlGrid1->rotulo(linha));
    vUltimaCategoriaParadaSelecionada = Q_CategoriaParada->fieldValue(0).toDouble();
}

void TF_ControleParadaProducao::lblDescricaoMotivoClick(int linha)
{
    if (linha < 0 || linha >= Q_CategoriaParadaMotivo->recordCount())
        return;
    Q_CategoriaParadaMotivo->moveTo(linha);
    DBCtrlGrid2->setLinhaAtual(linha);
    DBCtrlGrid2PaintPanel();
    piscaRotulo(DBCtrlGrid2->rotulo(linha));
    // Stored after the repaint, which clears it. Field 1 holds the id that encerra() receives.
    vUltimoMotivoParadaSelecioado = Q_CategoriaParadaMotivo->fieldValue(1).toDouble();
}

// The touched label flashes, then stays yellow; a repaint of its grid in between wins.
void TF_ControleParadaProducao::piscaRotulo(QLabel *rotulo)
{
    static int sequencia = 0;
    // Each flash gets its own number, counted across both grids. If a label is touched twice
    // quickly and gets 7 and then 8, the first timer finds 8 instead of 7 and does nothing, and
    // the second one paints the label yellow.
    const int minha = ++sequencia;
    rotulo->setProperty("pisca", minha);
    pinta(rotulo, CorPisca, VermelhoEscuro);
    // The label is the timer's context object, so the function is not run if a refilled grid has
    // deleted the label in the meantime.
    QTimer::singleShot(DuracaoPiscaMs, rotulo, [rotulo, minha] {
        if (rotulo->property("pisca").toInt() == minha)
            pinta(rotulo, Amarelo, VermelhoEscuro);
    });
}

// The time is worked out anew from the start and the server clock at each tick, not added up, so
// late or missed ticks cause no drift.
void TF_ControleParadaProducao::cronoTimerTimer()
{
    try {
        lblCronometro->setText(textoCronometro(dataInicial.secsTo(DataHoraServidor())));
    } catch (...) {
        // One report, not one a second.
        cronoTimer->stop();
        throw;
    }
}

void TF_ControleParadaProducao::B_SairClick()
{
    // Cancel does not discard the stop: done() still demands a category and a reason before the
    // panel goes away.
    protegido([this] { done(ResultadoModal::Cancel); })();
}

// Closing the window asks the same as "&Voltar"; the window stays when the stop is not told.
void TF_ControleParadaProducao::closeEvent(QCloseEvent *evento)
{
    // Ignored first so that Qt does not close the window by itself; whether it goes away is left
    // to done().
    evento->ignore();
    done(ResultadoModal::Cancel);
}

// Returns whether the panel may close. Both ids must be non-zero, and because another category
// clears the reason, the reason saved belongs to the category shown. A failed write still returns
// true: the operator is told and the panel closes.
bool TF_ControleParadaProducao::FormCloseQuery()
{
    if (vUltimaCategoriaParadaSelecionada == 0 || vUltimoMotivoParadaSelecioado == 0) {
        ExibeAviso(tr("ATENÇÃO! É obrigatório informar o motivo da parada!"));
        return false;
    }
    try {
        if (m_parada)
            Registro->encerra(*m_parada, vUltimoMotivoParadaSelecioado);
        // Reached only when encerra() has not thrown, so after a failure m_parada still holds the
        // stop.
        m_parada.reset();
        cronoTimer->stop();
    } catch (const std::exception &e) {
        // The stop stays open and is shown again the next time stop control starts.
        qWarning("Controle de paradas: %s", qPrintable(mensagemDe(e)));
        ExibeMensagemPadrao(tr("Erro ao gravar o motivo da parada!"), 12, true);
    }
    return true;
}

// The back button, the window's close and the logoff all end here, so the demand for a reason
// stands in one place. When it is refused, the method returns early with the panel open and the
// stopwatch running.
void TF_ControleParadaProducao::done(int resultado)
{
    if (!m_saindoPorLogoff && !FormCloseQuery())
        return;
    cronoTimer->stop();
    TF_Single_Form5::done(resultado);
}

void TF_ControleParadaProducao::B_LogoffClick()
{
    if (Pergunta(tr("Confirma o Logoff da Aplicação?"), {ResultadoModal::Yes, ResultadoModal::No})
        != ResultadoModal::Yes)
        return;
    // The stop stays open: it is shown again at the next start. Only this application ends.
    m_saindoPorLogoff = true;
    done(ResultadoModal::Cancel);
    // The flag covers just this one done(); left set, a later closing would skip the demand for a
    // reason.
    m_saindoPorLogoff = false;
    // Comes after done(), so the dialog has been told to end before the application is.
    encerraAplicacao();
}
