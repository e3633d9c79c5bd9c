/*
 * Builds the weighing station's screen and the queries behind it, leaving both in members for the
 * code that runs the weighing. The constructor creates the queries first, then the toolbar and the
 * panels from top to bottom, and last ties the selectors to their queries and sets the captions.
 * Each panel function creates its widgets and returns the panel, and the constructor places it in
 * the main layout. Selectors and queries share a row number: a choice moves the query, and
 * mostraLinhaAtual brings the selector back to the query's row. Object names are part of the
 * design, because style sheets and the captions of the totals find widgets by them.
 */
#include "production/station/tcf_pesagemdesossadetalhe.h"

#include "production/station/estacaopesagem.h"
#include "production/station/reading/leituraetiqueta.h"
#include "production/station/markets/mercadodestino.h"

#include "forms/formbase.h"
#include "forms/modeloquery.h"
#include "forms/mostradorpeso.h"
#include "forms/rotuloestado.h"
#include "forms/tnumedit.h"
#include "forms/tradiogroup.h"
#include "session/tquery.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Gives the widget its object name at creation. Rules such as QFrame#pnlMensagem match on that
// name, so changing it also means changing the style sheet.
template <typename T>
T *cria(QWidget *pai, const char *nome)
{
    auto *w = new T(pai);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// A size of 0 keeps the font size the widget already has. The type can be replaced by another
// label class, as the state texts do with RotuloEstado.
template <class T = QLabel>
T *rotulo(QWidget *pai, const char *nome, int pontos = 0, bool negrito = false)
{
    auto *r = cria<T>(pai, nome);
    QFont fonte = r->font();
    if (pontos > 0)
        fonte.setPointSize(pontos);
    fonte.setBold(negrito);
    r->setFont(fonte);
    return r;
}

// Counts are created with 0 decimals and weights with 1 or 3, according to the field.
TNumEdit *numero(QWidget *pai, const char *nome, int decimais)
{
    auto *n = cria<TNumEdit>(pai, nome);
    n->setDecimals(decimais);
    QFont fonte = n->font();
    fonte.setPointSize(12);
    fonte.setBold(true);
    n->setFont(fonte);
    return n;
}

// Keys grow in width with their column but keep their height. The grey for a disabled key is
// written out because the navy set for the button would otherwise apply to it too.
QToolButton *tecla(QWidget *pai, const char *nome)
{
    auto *b = cria<QToolButton>(pai, nome);
    b->setMinimumSize(110, 26);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setStyleSheet(QStringLiteral("QToolButton { font-weight: bold; color: navy; }"
                                    "QToolButton:disabled { color: #9a9a9a; }"));
    return b;
}

// Draws a frame round the panel. Groups that should show no border are made with cria<QFrame>
// instead.
QFrame *painel(QWidget *pai, const char *nome)
{
    auto *p = cria<QFrame>(pai, nome);
    p->setFrameShape(QFrame::StyledPanel);
    return p;
}

} // namespace

TCF_PesagemDesossaDetalhe::TCF_PesagemDesossaDetalhe(QWidget *parent) : TF_DetailGrid5(parent)
{
    setObjectName(QStringLiteral("CF_PesagemDesossaDetalhe"));
    // Must come before the grid model and the selector links below, which take the query pointers
    // created here.
    criaConsultas();
    criaBarra();

    auto *layout = new QVBoxLayout(areaCliente());
    layout->setContentsMargins(6, 2, 6, 2);
    layout->setSpacing(2);
    layout->addWidget(criaCabecalho());

    // The entry fields and the weights share the width 3 to 4 whatever they show at the
    // moment: a tare edit appearing on the right does not narrow the fields on the left.
    auto *meio = new QHBoxLayout;
    QWidget *entrada = criaEntrada();
    QWidget *pesos = criaPesos();
    for (QWidget *coluna : {entrada, pesos}) {
        QSizePolicy politica = coluna->sizePolicy();
        // With Ignored, Qt disregards the width a column asks for, so only the stretch factors 3
        // and 4 divide the row: 700 pixels to share would give 300 and 400.
        politica.setHorizontalPolicy(QSizePolicy::Ignored);
        coluna->setSizePolicy(politica);
    }
    meio->addWidget(entrada, 3);
    meio->addWidget(pesos, 4);
    layout->addLayout(meio);
    layout->addWidget(criaTeclas());
    layout->addWidget(criaTotais());

    pnlMensagem = cria<QFrame>(areaCliente(), "pnlMensagem");
    // The rule names this one frame, so the black background is not inherited as a rule by the
    // widgets inside it.
    pnlMensagem->setStyleSheet(QStringLiteral("QFrame#pnlMensagem { background-color: black; }"));
    auto *lm = new QHBoxLayout(pnlMensagem);
    lm->setContentsMargins(6, 2, 6, 2);
    lblMensagem = rotulo(pnlMensagem, "lblMensagem", 16, true);
    lblMensagem->setStyleSheet(QStringLiteral("color: yellow;"));
    lblMensagem->setWordWrap(true);
    lm->addWidget(lblMensagem);
    layout->addWidget(pnlMensagem);

    pnlProgresso = painel(areaCliente(), "pnlProgresso");
    auto *lp = new QHBoxLayout(pnlProgresso);
    lblProgresso = rotulo(pnlProgresso, "lblProgresso", 11, true);
    ProgressBar1 = cria<QProgressBar>(pnlProgresso, "ProgressBar1");
    lp->addWidget(lblProgresso);
    lp->addWidget(ProgressBar1, 1);
    // A hidden widget takes no room in a layout, so the grid gets this height until the panel is
    // shown.
    pnlProgresso->hide();
    layout->addWidget(pnlProgresso);

    DBGrid1 = cria<QTableView>(areaCliente(), "DBGrid1");
    // The grid is for reading: a click selects one whole row and never opens a cell for editing.
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    // One line per weighing, so that a small screen still lists a good number of them.
    DBGrid1->setWordWrap(false);
    // The row height follows the font: a font 16 pixels high gives rows of 22.
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // The model has to exist before colunasGrade, which sets the columns on it, and the columns
    // are in place before the grid is connected.
    DS_Principal = new ModeloQuery(Q_Principal, this);
    colunasGrade();
    DS_Principal->conectaGrade(DBGrid1);
    // However short the screen, the grid keeps its header, a row and its scroll bar.
    DBGrid1->setMinimumHeight(DBGrid1->horizontalHeader()->sizeHint().height()
                              + DBGrid1->verticalHeader()->defaultSectionSize()
                              + DBGrid1->horizontalScrollBar()->sizeHint().height() + 2 * DBGrid1->frameWidth());
    // The grid is the only item added to this layout with a stretch factor, so spare height goes
    // to it while the panels above keep to their own size.
    layout->addWidget(DBGrid1, 1);

    // The links come after all the panels, because the selectors are created in the header, the
    // entry fields and the weights. Each selector is paired with the query whose rows it lists.
    for (auto [seletor, query] : {std::pair{cmbOrdemProducao, Q_OrdemProducao}, std::pair{cmbBalanca, qryBalanca},
                                  std::pair{DBLookupComboBox1, Q_Especie}, std::pair{DBLookupComboBox2, Q_SiglaTipificacao},
                                  std::pair{DBLookupComboBox3, Q_QualidadeCarcaca},
                                  std::pair{DBLookupComboBox4, Q_Enderecamento},
                                  std::pair{cmbRecipienteIndustrial, Q_RecipienteIndustrial}})
        ligaSeletor(seletor, query);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Three seconds between ticks. The timer is only set up here, not started.
    Timer1->setInterval(3000);

    // Named with the class because a constructor does not reach an override in a derived class.
    // Every widget it gives a text to must exist by now.
    TCF_PesagemDesossaDetalhe::traduz();
}

void TCF_PesagemDesossaDetalhe::criaConsultas()
{
    // The query gets its name and its SQL but is not opened. The station owns it, so Qt deletes it
    // together with the screen.
    const auto consulta = [this](const char *nome, const QStringList &sql) {
        auto *q = new TQuery(this);
        q->setObjectName(QString::fromLatin1(nome));
        q->SQL = sql;
        return q;
    };
    Q_OrdemProducao = consulta("Q_OrdemProducao", SqlOrdemProducaoEstacao());
    qryBalanca = consulta("qryBalanca", SqlBalancaEstacao());
    Q_Parametros = consulta("Q_Parametros", SqlParametrosEstacao());
    Q_ParametrosVendas = consulta("Q_ParametrosVendas", SqlParametrosVendas());
    Q_ParametroNumeroEtiqueta = consulta("Q_ParametroNumeroEtiqueta", SqlParametroNumeroEtiqueta());
    Q_Enderecamento = consulta("Q_Enderecamento", SqlEnderecamento());
    Q_Especie = consulta("Q_Especie", SqlEspecie());
    Q_SiglaTipificacao = consulta("Q_SiglaTipificacao", SqlSiglaTipificacao());
    Q_QualidadeCarcaca = consulta("Q_QualidadeCarcaca", SqlQualidadeCarcaca());
    // A busy order has thousands of weighings and the grid shows a screenful: the rows come from
    // the server a page at a time as the grid reaches them, each page read by the index after the
    // last row read, so a refresh costs the same in a long order as in a short one.
    Q_Principal = consulta("Q_Principal", {});
    // Q_Principal is created with empty SQL, so this call must stay ahead of any opening of the
    // query.
    PreparaGrade(*Q_Principal);
    Q_Total = consulta("Q_Total", SqlTotal());
    // Read again after every weighing: prepared once per session.
    Q_Total->Preparada = true;
    Q_RecipienteIndustrial = consulta("Q_RecipienteIndustrial", SqlRecipienteIndustrial());
    Q_VerificaDestino = consulta("Q_VerificaDestino", SqlVerificaDestino());
    Q_LoteEntrada = consulta("Q_LoteEntrada", SqlLoteEntrada());
    Q_RegistroAbate = consulta("Q_RegistroAbate", SqlRegistroAbate());
    // Read again for every piece and every label read, by keys alone, and costlier to plan than
    // to run: prepared once per session.
    for (TQuery *q : {Q_VerificaDestino, Q_LoteEntrada, Q_RegistroAbate})
        q->Preparada = true;
    // These are left without the prepared setting, unlike the three queries in the loop above.
    Q_ClassificacaoChile = consulta("Q_ClassificacaoChile", SqlClassificacaoChile());
    Q_VerificaPH = consulta("Q_VerificaPH", SqlVerificaPH());
    Q_VerificaDesclassificacao = consulta("Q_VerificaDesclassificacao", SqlVerificaDesclassificacao());
    Q_VerificaQuarteioAutomatico = consulta("Q_VerificaQuarteioAutomatico", SqlVerificaQuarteioAutomatico());
    // The reversal dialog has a query of its own on the same SQL. Each can be closed and given new
    // parameters without disturbing the other.
    Q_ParametoCodigoBarras = consulta("Q_ParametoCodigoBarras", SqlParametroCodigoBarras());
}

void TCF_PesagemDesossaDetalhe::criaBarra()
{
    // The station edits no record of its own: only the exit of the record buttons stays.
    MostraBotaoBarra(B_Novo, false);
    MostraBotaoBarra(B_Grava, false);
    // One size serves the buttons with short captions; the raw material button gets 190 pixels for
    // its longer text.
    const QSize tamanho(120, 26);
    B_ConfLeitor = criaBotaoBarra(ToolBar1, QStringLiteral("B_ConfLeitor"), tamanho);
    b_Impressora = criaBotaoBarra(ToolBar1, QStringLiteral("b_Impressora"), tamanho);
    btnRetornarMateriaPrima = criaBotaoBarra(ToolBar1, QStringLiteral("btnRetornarMateriaPrima"), QSize(190, 26));
    B_CarregarGRF = criaBotaoBarra(ToolBar1, QStringLiteral("B_CarregarGRF"), tamanho);
}

// Row 0 holds the order and the terminal, row 1 the entry mode and the scale. Captions and values
// are separate labels, so traduz can change a caption without touching the value beside it.
QWidget *TCF_PesagemDesossaDetalhe::criaCabecalho()
{
    auto *p = painel(areaCliente(), "pnlCabecalho");
    auto *l = new QGridLayout(p);
    l->setContentsMargins(6, 2, 6, 2);
    l->setVerticalSpacing(2);
    lblOrdemProducao = rotulo(p, "lblOrdemProducao", 11, true);
    txtOrdemProducao = rotulo(p, "txtOrdemProducao", 14, true);
    txtOrdemProducao->setStyleSheet(QStringLiteral("color: red;"));
    // The selectors take the width the screen leaves them, whatever their descriptions' length.
    cmbOrdemProducao = cria<QComboBox>(p, "cmbOrdemProducao");
    // With this policy the combo sizes itself by the minimum number of characters set on the next
    // line, 24 here, and not by its longest item. One long description therefore cannot push the
    // terminal and the scale off the screen.
    cmbOrdemProducao->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbOrdemProducao->setMinimumContentsLength(24);
    lblTerminal = rotulo(p, "lblTerminal", 11, true);
    txtTerminal = rotulo(p, "txtTerminal", 11, true);
    lblBalanca = rotulo(p, "lblBalanca", 11, true);
    cmbBalanca = cria<QComboBox>(p, "cmbBalanca");
    cmbBalanca->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmbBalanca->setMinimumContentsLength(16);
    cxRadioGroup1 = cria<TRadioGroup>(p, "cxRadioGroup1");
    // Four blank items hold the places of the entry modes; traduz supplies the texts in the order
    // Balança, Manual, Leitor, Leitor e Balança.
    cxRadioGroup1->setItems({QString(), QString(), QString(), QString()}, 4);
    cxRadioGroup1->layout()->setContentsMargins(6, 0, 6, 0);
    l->addWidget(lblOrdemProducao, 0, 0);
    l->addWidget(txtOrdemProducao, 0, 1);
    l->addWidget(cmbOrdemProducao, 0, 2);
    l->addWidget(lblTerminal, 0, 3);
    l->addWidget(txtTerminal, 0, 4);
    l->addWidget(lblBalanca, 1, 3);
    l->addWidget(cmbBalanca, 1, 4);
    // Spans the three columns of the order above it, leaving columns 3 and 4 of this row to the
    // scale.
    l->addWidget(cxRadioGroup1, 1, 0, 1, 3);
    // Column 2, which holds the order selector, takes the spare width.
    l->setColumnStretch(2, 1);
    return p;
}

QWidget *TCF_PesagemDesossaDetalhe::criaEntrada()
{
    auto *p = painel(areaCliente(), "pnlEntrada");
    // Rows packed tight: a screen of 600 lines keeps the weights, the label field and the grid
    // in view.
    auto *l = new QGridLayout(p);
    l->setContentsMargins(6, 2, 6, 2);
    l->setVerticalSpacing(1);
    // The next free row, shared by reference with the two helpers below. The order of the calls is
    // therefore the order on screen, and a new field is added by a call in the right place without
    // renumbering the rest.
    int linha = 0;
    // A field without an extra widget spans columns 1 and 2. With one, such as the search button
    // of the lot, the field keeps column 1 and the button takes column 2, so the right edges still
    // line up.
    const auto campo = [&](QLabel *r, QWidget *w, QWidget *extra = nullptr) {
        l->addWidget(r, linha, 0);
        l->addWidget(w, linha, 1, 1, extra ? 1 : 2);
        if (extra)
            l->addWidget(extra, linha, 2);
        ++linha;
    };
    // The lot and the product, each with its description under the field: a long description
    // is shown whole in the field's width (smaller, or on two lines) rather than widening the
    // field over the captions.
    const auto descricao = [&](const char *nome) {
        // Takes a row of its own in the field's columns, leaving the caption column empty. The lot
        // is on row 0, so its description lands on row 1 and the product starts on row 2.
        QLabel *r = rotulo<RotuloEstado>(p, nome, 10, true);
        r->setStyleSheet(QStringLiteral("color: navy;"));
        l->addWidget(r, linha++, 1, 1, 2);
        return r;
    };
    lblLote = rotulo(p, "lblLote", 11, true);
    Edit4 = cria<QLineEdit>(p, "Edit4");
    SpeedButton12 = cria<QToolButton>(p, "SpeedButton12");
    // Set here and not in traduz, as the dots are the same in every language.
    SpeedButton12->setText(QStringLiteral("..."));
    campo(lblLote, Edit4, SpeedButton12);
    Label16 = descricao("Label16");
    lblProduto = rotulo(p, "lblProduto", 11, true);
    Edit3 = cria<QLineEdit>(p, "Edit3");
    SpeedButton1 = cria<QToolButton>(p, "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("..."));
    campo(lblProduto, Edit3, SpeedButton1);
    Label13 = descricao("Label13");

    // The three selectors sit in a frame of their own, with their own grid, so they can be shown
    // or hidden as one block that uses a single row of the outer grid.
    pnlDadosEspecie = cria<QFrame>(p, "pnlDadosEspecie");
    auto *le = new QGridLayout(pnlDadosEspecie);
    le->setContentsMargins(0, 0, 0, 0);
    le->setVerticalSpacing(1);
    lblEspecie = rotulo(pnlDadosEspecie, "lblEspecie", 11, true);
    DBLookupComboBox1 = cria<QComboBox>(pnlDadosEspecie, "DBLookupComboBox1");
    lblTipificacao = rotulo(pnlDadosEspecie, "lblTipificacao", 11, true);
    DBLookupComboBox2 = cria<QComboBox>(pnlDadosEspecie, "DBLookupComboBox2");
    lblQualidade = rotulo(pnlDadosEspecie, "lblQualidade", 11, true);
    DBLookupComboBox3 = cria<QComboBox>(pnlDadosEspecie, "DBLookupComboBox3");
    le->addWidget(lblEspecie, 0, 0);
    le->addWidget(DBLookupComboBox1, 0, 1);
    le->addWidget(lblTipificacao, 1, 0);
    le->addWidget(DBLookupComboBox2, 1, 1);
    le->addWidget(lblQualidade, 2, 0);
    le->addWidget(DBLookupComboBox3, 2, 1);
    le->setColumnStretch(1, 1);
    l->addWidget(pnlDadosEspecie, linha++, 0, 1, 3);

    lblNumero = rotulo(p, "lblNumero", 11, true);
    Edit1 = numero(p, "Edit1", 0);
    // The number can be set by the program but not typed by the operator.
    Edit1->setReadOnly(true);
    campo(lblNumero, Edit1);
    lblPeso = rotulo(p, "lblPeso", 11, true);
    Edit2 = numero(p, "Edit2", 3);
    // Room for the heaviest weight a scale sends.
    Edit2->setMinimumWidth(Edit2->fontMetrics().horizontalAdvance(QStringLiteral("-9,999.999")) + 16);
    campo(lblPeso, Edit2);

    // Caption and field share one frame, so hiding the frame removes both and leaves no orphan
    // caption.
    pnlQtdManual = cria<QFrame>(p, "pnlQtdManual");
    auto *lq = new QHBoxLayout(pnlQtdManual);
    lq->setContentsMargins(0, 0, 0, 0);
    lblQtdManual = rotulo(pnlQtdManual, "lblQtdManual", 11, true);
    nEdtQtdManual = numero(pnlQtdManual, "nEdtQtdManual", 0);
    lq->addWidget(lblQtdManual);
    lq->addWidget(nEdtQtdManual, 1);
    l->addWidget(pnlQtdManual, linha++, 0, 1, 3);

    Panel_Etiqueta = cria<QFrame>(p, "Panel_Etiqueta");
    auto *lt = new QHBoxLayout(Panel_Etiqueta);
    lt->setContentsMargins(0, 0, 0, 0);
    lblEtiqueta = rotulo(Panel_Etiqueta, "lblEtiqueta", 11, true);
    Edit6 = cria<QLineEdit>(Panel_Etiqueta, "Edit6");
    QFont fonte = Edit6->font();
    fonte.setPointSize(12);
    // This capitalisation changes only how the text is drawn: text() still returns the letters as
    // typed. Code that compares the label must not take the capitals on screen for the stored
    // text.
    fonte.setCapitalization(QFont::AllUppercase);
    Edit6->setFont(fonte);
    CheckBox2 = cria<QCheckBox>(Panel_Etiqueta, "CheckBox2");
    btnOp = cria<QToolButton>(Panel_Etiqueta, "btnOp");
    lt->addWidget(lblEtiqueta);
    lt->addWidget(Edit6, 1);
    lt->addWidget(CheckBox2);
    lt->addWidget(btnOp);
    l->addWidget(Panel_Etiqueta, linha++, 0, 1, 3);

    // Also a single block in one row, like the label and manual quantity panels above.
    Panel_Enderecamento = cria<QFrame>(p, "Panel_Enderecamento");
    auto *ln = new QHBoxLayout(Panel_Enderecamento);
    ln->setContentsMargins(0, 0, 0, 0);
    lblEnderecamento = rotulo(Panel_Enderecamento, "lblEnderecamento", 11, true);
    DBLookupComboBox4 = cria<QComboBox>(Panel_Enderecamento, "DBLookupComboBox4");
    ln->addWidget(lblEnderecamento);
    ln->addWidget(DBLookupComboBox4, 1);
    l->addWidget(Panel_Enderecamento, linha++, 0, 1, 3);
    l->setColumnStretch(1, 1);
    // After the last panel linha is 10, a row that holds nothing. Giving it the stretch pushes
    // spare height below the fields, so the rows stay packed when the column beside them is
    // taller.
    l->setRowStretch(linha, 1);
    return p;
}

QWidget *TCF_PesagemDesossaDetalhe::criaPesos()
{
    auto *p = cria<QWidget>(areaCliente(), "pnlPesos");
    auto *l = new QVBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);

    // The displays and captions below take Panel9 as their parent, so it has to be created before
    // they are.
    Panel9 = cria<QFrame>(p, "Panel9");
    Panel9->setStyleSheet(QStringLiteral("QFrame#Panel9 { background-color: black; }"));
    auto *lp = new QGridLayout(Panel9);
    // The three weights differ only in name and colour. Aligning them to the right keeps the
    // decimals in place as the number of digits changes.
    const auto display = [this](const char *nome, const char *cor) {
        auto *r = new MostradorPeso(Panel9);
        r->setObjectName(QString::fromLatin1(nome));
        QFont fonte = r->font();
        fonte.setPointSize(30);
        fonte.setBold(true);
        r->setFont(fonte);
        r->setStyleSheet(QStringLiteral("color: %1;").arg(QLatin1String(cor)));
        r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return r;
    };
    const auto titulo = [this](const char *nome) {
        QLabel *r = rotulo(Panel9, nome, 10, true);
        r->setStyleSheet(QStringLiteral("color: white;"));
        r->setAlignment(Qt::AlignCenter);
        return r;
    };
    // The captions in the row below tell which is which: Label8 stands over Bruto, Label19 over
    // Tara and Label22 over Líquido.
    Label8 = display("Label8", "yellow");
    Label19 = display("Label19", "white");
    Label22 = display("Label22", "yellow");
    lblBruto = titulo("lblBruto");
    lblTara = titulo("lblTara");
    lblLiquido = titulo("lblLiquido");
    // Needs no member, because its text and its look are settled here and do not depend on the
    // language.
    QLabel *igual = rotulo(Panel9, "lblIgual", 30, true);
    igual->setStyleSheet(QStringLiteral("color: white;"));
    igual->setText(QStringLiteral("="));
    // As short as the weights beside it may become.
    igual->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
    // The equals sign has a column of its own between tare and net, so the captions skip column 2
    // to stay under their weights.
    lp->addWidget(Label8, 0, 0);
    lp->addWidget(Label19, 0, 1);
    lp->addWidget(igual, 0, 2);
    lp->addWidget(Label22, 0, 3);
    lp->addWidget(lblBruto, 1, 0);
    lp->addWidget(lblTara, 1, 1);
    lp->addWidget(lblLiquido, 1, 3);
    l->addWidget(Panel9);

    auto *estado = new QHBoxLayout;
    b_Liga = cria<QCheckBox>(p, "b_Liga");
    // A disabled box serves as an indicator: the program can tick it, the operator cannot.
    b_Liga->setEnabled(false);
    CheckBox1 = cria<QCheckBox>(p, "CheckBox1");
    ChkPesagemManual = cria<QCheckBox>(p, "ChkPesagemManual");
    ChkPesagemManual->hide();
    // The state texts start hidden and sit side by side in one line, so showing one adds no row to
    // the panel.
    lblAguardandoPesagem = rotulo<RotuloEstado>(p, "lblAguardandoPesagem", 12, true);
    lblAguardandoPesagem->setStyleSheet(QStringLiteral("color: green;"));
    lblAguardandoPesagem->hide();
    Label28 = rotulo<RotuloEstado>(p, "Label28", 14, true);
    Label28->setStyleSheet(QStringLiteral("color: green;"));
    Label28->hide();
    lblBalancaDesconectada = rotulo<RotuloEstado>(p, "lblBalancaDesconectada", 12, true);
    lblBalancaDesconectada->setStyleSheet(QStringLiteral("color: red;"));
    lblBalancaDesconectada->hide();
    estado->addWidget(b_Liga);
    estado->addWidget(CheckBox1);
    estado->addWidget(ChkPesagemManual);
    estado->addWidget(lblAguardandoPesagem);
    estado->addWidget(Label28);
    estado->addWidget(lblBalancaDesconectada);
    // The stretch at the end keeps the visible states together on the left, however many are
    // shown.
    estado->addStretch(1);
    l->addLayout(estado);

    // Tare fields in two rows: the carriage with the trolley tick and its number, then the trolley
    // tare with the balancim.
    pnlTaraGancheira = painel(p, "pnlTaraGancheira");
    auto *lt = new QGridLayout(pnlTaraGancheira);
    lblTaraCarretilha = rotulo(pnlTaraGancheira, "lblTaraCarretilha", 11, true);
    NumEdit1 = numero(pnlTaraGancheira, "NumEdit1", 1);
    cbGancheira = cria<QCheckBox>(pnlTaraGancheira, "cbGancheira");
    SpinGancheira = cria<QSpinBox>(pnlTaraGancheira, "SpinGancheira");
    // Minimum and maximum are both 1, so the number cannot be changed until a wider range is set.
    SpinGancheira->setRange(1, 1);
    lblGancheira = rotulo(pnlTaraGancheira, "lblGancheira", 11, true);
    edtTaraGancheira = numero(pnlTaraGancheira, "edtTaraGancheira", 1);
    chkBalancim = cria<QCheckBox>(pnlTaraGancheira, "chkBalancim");
    edtTaraBalancim = numero(pnlTaraGancheira, "edtTaraBalancim", 3);
    // Read-only, so the operator ticks the box but does not type this tare. It shows three
    // decimals where the two other tares of the panel show one.
    edtTaraBalancim->setReadOnly(true);
    edtTaraBalancim->hide(); // shown while "Balancim" is ticked
    lt->addWidget(lblTaraCarretilha, 0, 0);
    lt->addWidget(NumEdit1, 0, 1);
    lt->addWidget(cbGancheira, 0, 2);
    lt->addWidget(SpinGancheira, 0, 3);
    lt->addWidget(lblGancheira, 1, 0);
    lt->addWidget(edtTaraGancheira, 1, 1);
    lt->addWidget(chkBalancim, 1, 2);
    lt->addWidget(edtTaraBalancim, 1, 3);
    l->addWidget(pnlTaraGancheira);

    // Row 0 takes the operator's choices, the container and the count of rods; row 1 shows the
    // weights that make up the tare. The labels named txt hold values and are therefore not given
    // a text in traduz.
    pnlRecipienteIndustrial = painel(p, "pnlRecipienteIndustrial");
    auto *lr = new QGridLayout(pnlRecipienteIndustrial);
    lblRecipiente = rotulo(pnlRecipienteIndustrial, "lblRecipiente", 11, true);
    cmbRecipienteIndustrial = cria<QComboBox>(pnlRecipienteIndustrial, "cmbRecipienteIndustrial");
    lblVaras = rotulo(pnlRecipienteIndustrial, "lblVaras", 11, true);
    edtVaras = numero(pnlRecipienteIndustrial, "edtVaras", 0);
    lblPesoRecipiente = rotulo(pnlRecipienteIndustrial, "lblPesoRecipiente", 10, true);
    txtPesoRecipiente = rotulo(pnlRecipienteIndustrial, "txtPesoRecipiente", 11, true);
    lblTaraVara = rotulo(pnlRecipienteIndustrial, "lblTaraVara", 10, true);
    txtTaraVara = rotulo(pnlRecipienteIndustrial, "txtTaraVara", 11, true);
    lblTotalTara = rotulo(pnlRecipienteIndustrial, "lblTotalTara", 10, true);
    txtTotalTara = rotulo(pnlRecipienteIndustrial, "txtTotalTara", 11, true);
    lr->addWidget(lblRecipiente, 0, 0);
    lr->addWidget(cmbRecipienteIndustrial, 0, 1, 1, 3);
    lr->addWidget(lblVaras, 0, 4);
    lr->addWidget(edtVaras, 0, 5);
    lr->addWidget(lblPesoRecipiente, 1, 0);
    lr->addWidget(txtPesoRecipiente, 1, 1);
    lr->addWidget(lblTaraVara, 1, 2);
    lr->addWidget(txtTaraVara, 1, 3);
    lr->addWidget(lblTotalTara, 1, 4);
    lr->addWidget(txtTotalTara, 1, 5);
    // Hidden as a whole until needed, so its two rows take no height from the confirm button and
    // the grid.
    pnlRecipienteIndustrial->hide();
    l->addWidget(pnlRecipienteIndustrial);

    B_Confirma = cria<QPushButton>(p, "B_Confirma");
    // Higher and in larger type than the other buttons, which makes the main action easy to hit.
    B_Confirma->setMinimumHeight(44);
    QFont fonte = B_Confirma->font();
    fonte.setPointSize(14);
    fonte.setBold(true);
    B_Confirma->setFont(fonte);
    l->addWidget(B_Confirma);
    // Keeps the controls at the top when the entry fields make this row taller.
    l->addStretch(1);
    return p;
}

QWidget *TCF_PesagemDesossaDetalhe::criaTeclas()
{
    // Two rows of function keys, in key order; the stop key sits on its red panel.
    pnlTeclas = cria<QFrame>(areaCliente(), "pnlTeclas");
    auto *l = new QGridLayout(pnlTeclas);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(2);
    SpeedButton10 = tecla(pnlTeclas, "SpeedButton10");
    SpeedButton5 = tecla(pnlTeclas, "SpeedButton5");
    SpeedButton6 = tecla(pnlTeclas, "SpeedButton6");
    SpeedButton7 = tecla(pnlTeclas, "SpeedButton7");
    SpeedButton8 = tecla(pnlTeclas, "SpeedButton8");
    SpeedButton9 = tecla(pnlTeclas, "SpeedButton9");
    SpeedButton4 = tecla(pnlTeclas, "SpeedButton4");
    SpeedButton2 = tecla(pnlTeclas, "SpeedButton2");
    btnEstornarEtiquetas = tecla(pnlTeclas, "btnEstornarEtiquetas");
    SpeedButton11 = tecla(pnlTeclas, "SpeedButton11");
    SpeedButton13 = tecla(pnlTeclas, "SpeedButton13");
    pnlParar = cria<QFrame>(pnlTeclas, "pnlParar");
    pnlParar->setStyleSheet(QStringLiteral("QFrame#pnlParar { background-color: #c00000; }"));
    auto *lp = new QHBoxLayout(pnlParar);
    lp->setContentsMargins(2, 1, 2, 1);
    // Created through tecla for its size, but the style sheet set next replaces the navy one
    // completely, including its grey for the disabled state.
    b_parar = tecla(pnlParar, "b_parar");
    b_parar->setStyleSheet(QStringLiteral("QToolButton { font-weight: bold; color: white; background-color: #c00000;"
                                          " border: none; }"));
    lp->addWidget(b_parar);
    // Hidden from the start, and its cell in the grid stays reserved. Showing it does not move the
    // other keys.
    pnlParar->hide();
    // The position in this list decides the place on screen, so a new key goes where its number
    // belongs and not simply at the end.
    const QList<QWidget *> teclas{SpeedButton10, SpeedButton5, SpeedButton6, SpeedButton7, SpeedButton8, SpeedButton9,
                                  SpeedButton4,  SpeedButton2, btnEstornarEtiquetas, SpeedButton11, SpeedButton13,
                                  pnlParar};
    // Six keys to a row: SpeedButton2 at index 7 goes to row 1, column 1, and the stop panel at
    // index 11 to row 1, column 5. A thirteenth entry would open a third row.
    for (int i = 0; i < teclas.size(); ++i)
        l->addWidget(teclas.at(i), i / 6, i % 6);
    return pnlTeclas;
}

QWidget *TCF_PesagemDesossaDetalhe::criaTotais()
{
    auto *p = cria<QWidget>(areaCliente(), "pnlTotais");
    auto *l = new QHBoxLayout(p);
    l->setContentsMargins(0, 0, 0, 0);
    // Builds one box of totals with a registered and a remaining line. The four value labels are
    // returned through references into the members; the two unit labels are returned only to a
    // caller that passes their addresses.
    const auto grupo = [&](const char *nome, QLabel *&qReg, QLabel *&kgReg, QLabel *&qRes, QLabel *&kgRes,
                           QLabel **unidadeReg = nullptr, QLabel **unidadeRes = nullptr) {
        auto *g = cria<QGroupBox>(p, nome);
        auto *lg = new QGridLayout(g);
        lg->setContentsMargins(6, 0, 6, 0);
        lg->setVerticalSpacing(0);
        // "pnlTotal" has eight characters, so "pnlTotalOP" leaves "OP" and "pnlTotalDia" leaves
        // "Dia". The suffix goes on the names of the labels inside, and traduz cuts the group name
        // in the same way to find them.
        const QString sufixo = QString::fromLatin1(nome).mid(8); // after "pnlTotal"
        // Joins a prefix to the suffix, so txtQtdeRegistrada in the day's box becomes
        // txtQtdeRegistradaDia and stays unique on the screen.
        const auto valor = [&](const QString &prefixo) {
            auto *r = new QLabel(g);
            r->setObjectName(prefixo + sufixo);
            QFont f = r->font();
            f.setPointSize(12);
            f.setBold(true);
            r->setFont(f);
            r->setStyleSheet(QStringLiteral("color: navy;"));
            r->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            return r;
        };
        // Creates the label without text. Captions arrive in traduz through the name built here.
        const auto legenda = [&](const QString &nomeRotulo) {
            auto *r = new QLabel(g);
            r->setObjectName(nomeRotulo + sufixo);
            return r;
        };
        // These names repeat the member names, such as txtKgRestanteOP, so a label can be traced
        // from its object name to the pointer that fills it.
        qReg = valor(QStringLiteral("txtQtdeRegistrada"));
        kgReg = valor(QStringLiteral("txtKgRegistrado"));
        qRes = valor(QStringLiteral("txtQtdeRestante"));
        kgRes = valor(QStringLiteral("txtKgRestante"));
        QLabel *uReg = legenda(QStringLiteral("lblUnidadeRegistrado"));
        QLabel *uRes = legenda(QStringLiteral("lblUnidadeRestante"));
        lg->addWidget(legenda(QStringLiteral("lblRegistrado")), 0, 0);
        lg->addWidget(qReg, 0, 1);
        lg->addWidget(kgReg, 0, 2);
        lg->addWidget(uReg, 0, 3);
        lg->addWidget(legenda(QStringLiteral("lblRestante")), 1, 0);
        lg->addWidget(qRes, 1, 1);
        lg->addWidget(kgRes, 1, 2);
        lg->addWidget(uRes, 1, 3);
        // The pointers default to null, in which case the unit label exists on screen but no
        // member refers to it.
        if (unidadeReg)
            *unidadeReg = uReg;
        if (unidadeRes)
            *unidadeRes = uRes;
        // Equal stretch gives the three boxes the same share of the width.
        l->addWidget(g, 1);
        return g;
    };
    pnlTotalOP = grupo("pnlTotalOP", txtQtdeRegistradaOP, txtKgRegistradoOP, txtQtdeRestanteOP, txtKgRestanteOP);
    // The one box that hands out its unit labels, so the unit shown for the product can be set
    // directly through members.
    pnlTotalProduto = grupo("pnlTotalProduto", txtQtdeRegistradaProduto, txtKgRegistradoProduto,
                            txtQtdeRestanteProduto, txtKgRestanteProduto, &lblUnidadeRegistradoProduto,
                            &lblUnidadeRestanteProduto);
    pnlTotalDia = grupo("pnlTotalDia", txtQtdeRegistradaDia, txtKgRegistradoDia, txtQtdeRestanteDia, txtKgRestanteDia);
    return p;
}

// Runs twice at start, once before the grid is connected and once from traduz. Since setColunas
// receives the complete list, calling it again is the way to renew the headings, whether the
// language or etiquetaReprocesso has changed.
void TCF_PesagemDesossaDetalhe::colunasGrade()
{
    // Inside this method the name hides the helper numero defined at the top of the file.
    ModeloQuery::Coluna numero(QStringLiteral("NUMERO"), tr("Número"));
    numero.alinhamento = Qt::AlignRight | Qt::AlignVCenter;
    numero.digitos = 4;
    ModeloQuery::Coluna peso(QStringLiteral("PESO"), tr("Peso"), 3);
    peso.milhar = true;
    // The grid shows the columns in this order. The first text of each names the query field and
    // the second is the translated heading.
    DS_Principal->setColunas({
        {QStringLiteral("DESCRICAO_PRODUTO"), tr("Produto")},
        {QStringLiteral("ESPECIE"), tr("Espécie")},
        numero,
        peso,
        {QStringLiteral("TIPIFICACAO"), tr("Tipificação")},
        {QStringLiteral("QUALIDADE"), tr("Qualidade")},
        {QStringLiteral("NUMERO_LOTE"), tr("Lote")},
        {QStringLiteral("FORMA_ENTRADA"), tr("Entrada")},
        {QStringLiteral("ETIQUETA_RASTREABILIDADE"),
         etiquetaReprocesso ? tr("Etiqueta Reprocesso") : tr("Etiqueta Rastreabilidade")},
    });
}

void TCF_PesagemDesossaDetalhe::preencheSeletor(QComboBox *seletor, TQuery *query, const QString &campoTexto,
                                                const QString &campoChave)
{
    // Clearing and filling a combo changes its current index. Without the blocker, the link made
    // in ligaSeletor would move the query while its rows are being copied.
    const QSignalBlocker bloqueio(seletor);
    seletor->clear();
    // A closed query leaves the selector empty, without the items of an earlier reading.
    if (!query->active())
        return;
    // The positions are found once, before the loop, instead of by name for every row.
    const int texto = query->fields().indexOf(campoTexto);
    const int chave = query->fields().indexOf(campoChave);
    // One item per row in the same order, so item 3 is row 3. ligaSeletor and mostraLinhaAtual
    // rely on this, so sorting or skipping items here would select the wrong record. The key
    // travels as the item's data.
    for (int linha = 0; linha < query->recordCount(); ++linha)
        seletor->addItem(query->rowValue(linha, texto).toString(), query->rowValue(linha, chave));
    // Shows the row the query is on, not always the first. An empty query is left with no
    // selection.
    if (!query->isEmpty())
        seletor->setCurrentIndex(query->recNo());
}

// Carries the operator's choice to the query. The query is the context object of the connection,
// so Qt drops the link when the query is destroyed.
void TCF_PesagemDesossaDetalhe::ligaSeletor(QComboBox *seletor, TQuery *query)
{
    connect(seletor, &QComboBox::currentIndexChanged, query, [query](int indice) {
        // An index of -1 means nothing is selected, and an index past the rows has no record to go
        // to; both are ignored. A choice equal to the current row is skipped too, so the query is
        // not moved for nothing.
        if (indice >= 0 && indice < query->recordCount() && indice != query->recNo())
            query->moveTo(indice);
    });
}

// The opposite direction of ligaSeletor: the query has moved and the selector follows. Signals are
// blocked so that the change is not sent back to the query.
void TCF_PesagemDesossaDetalhe::mostraLinhaAtual(QComboBox *seletor, TQuery *query)
{
    const QSignalBlocker bloqueio(seletor);
    // With the query closed or empty, -1 leaves the selector without a choice instead of showing a
    // record that is not current.
    seletor->setCurrentIndex(query->active() && !query->isEmpty() ? query->recNo() : -1);
}

void TCF_PesagemDesossaDetalhe::traduz()
{
    // The base form sets its own captions first, so a text given below for the same widget is the
    // one that stays.
    TF_DetailGrid5::traduz();
    B_ConfLeitor->setText(tr("&Leitor"));
    b_Impressora->setText(tr("&Impressora"));
    btnRetornarMateriaPrima->setText(tr("&Retornar Matéria-Prima"));
    B_CarregarGRF->setText(tr("&Carregar GRF"));
    lblOrdemProducao->setText(tr("Ordem Produção"));
    lblTerminal->setText(tr("Terminal"));
    lblBalanca->setText(tr("Balança"));
    cxRadioGroup1->setTitle(tr("Forma Entrada"));
    // Replaces the blank items made in criaCabecalho. The count and the order must stay the same,
    // because a mode is known by its position.
    cxRadioGroup1->setItems({tr("Balança"), tr("Manual"), tr("Leitor"), tr("Leitor e Balança")}, 4);
    lblLote->setText(tr("Lote<Ctrl+F2>"));
    lblProduto->setText(tr("Produto <Ctrl+F3>"));
    lblEspecie->setText(tr("Espécie"));
    lblTipificacao->setText(tr("Tipificação"));
    lblQualidade->setText(tr("Qualidade"));
    lblNumero->setText(tr("Número"));
    lblPeso->setText(tr("Peso"));
    lblQtdManual->setText(tr("Quantidade"));
    lblEtiqueta->setText(tr("Etiqueta"));
    CheckBox2->setText(tr("F12 - Manual "));
    btnOp->setText(tr("OP"));
    lblEnderecamento->setText(tr("Endereçamento"));
    lblBruto->setText(tr("Bruto"));
    lblTara->setText(tr("Tara"));
    lblLiquido->setText(tr("Líquido"));
    b_Liga->setText(tr("Balança ligada"));
    CheckBox1->setText(tr("&Pesagem Automática"));
    ChkPesagemManual->setText(tr("Pesagem Manual"));
    lblAguardandoPesagem->setText(tr("Aguardando Pesagem ..."));
    Label28->setText(tr("Peso Confirmado!"));
    // The scale layer reconnects a lost scale by itself: the operator is told both.
    lblBalancaDesconectada->setText(tr("Balança desconectada!") + u' ' + tr("Reconectando..."));
    B_Confirma->setText(tr("F5 - Confirma"));
    lblTaraCarretilha->setText(tr("Tara Carretilha"));
    cbGancheira->setText(tr("Gancheira"));
    lblGancheira->setText(tr("Tara Gancheira"));
    chkBalancim->setText(tr("Balancim"));
    lblRecipiente->setText(tr("Recipiente"));
    lblVaras->setText(tr("Varas"));
    lblPesoRecipiente->setText(tr("Recipiente (KG)"));
    lblTaraVara->setText(tr("Vara (KG)"));
    lblTotalTara->setText(tr("Total Tara (KG)"));
    // The key is written as part of the caption, so giving an action another key means changing
    // its text here as well.
    SpeedButton5->setText(tr("F2-Produto"));
    SpeedButton6->setText(tr("F3-&Espécie"));
    SpeedButton7->setText(tr("F4-&Tipif."));
    SpeedButton8->setText(tr("F6-&Qual."));
    SpeedButton9->setText(tr("F7-Peso"));
    SpeedButton4->setText(tr("F8-&Gancheira"));
    SpeedButton2->setText(tr("F9-Tara"));
    btnEstornarEtiquetas->setText(tr("Alt+F10-Etiq."));
    SpeedButton11->setText(tr("F10-&Ultima"));
    SpeedButton13->setText(tr("F11-Lote"));
    b_parar->setText(tr("Alt+F12-Parar"));
    pnlTotalOP->setTitle(tr("O.P."));
    pnlTotalProduto->setTitle(tr("Produto"));
    pnlTotalDia->setTitle(tr("Dia"));
    // The caption labels have no members and are found by name, with the suffix cut as in
    // criaTotais. The pointers are used directly, so the names here and there must change
    // together.
    for (QGroupBox *g : {pnlTotalOP, pnlTotalProduto, pnlTotalDia}) {
        const QString sufixo = g->objectName().mid(8);
        g->findChild<QLabel *>(QStringLiteral("lblRegistrado") + sufixo)->setText(tr("Registrado"));
        g->findChild<QLabel *>(QStringLiteral("lblRestante") + sufixo)->setText(tr("Restante"));
    }
    lblProgresso->setText(tr(".. Aguarde executando validações"));
    // Headings belong to the model's columns, so the columns are built again for the new language
    // to reach the grid.
    colunasGrade();
}
