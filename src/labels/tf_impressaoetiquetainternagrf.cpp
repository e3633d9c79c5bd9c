/*
 * Lets the user choose graphic packages and hands their files to the sending form. Executa loads
 * the packages, with those needed by the layouts in use already ticked, and then shows the form.
 * On confirmation the printer port is read, the ticked package ids are collected, the file rows
 * are rebuilt from them and the sending form is run. That form shares this one's state through the
 * global pointer, so the pointer and the file rows have to be ready before it starts.
 */
#include "tf_impressaoetiquetainternagrf.h"

#include "arquivoini.h"
#include "tf_impressaoetiquetainternagrf_enviar.h"
#include "tf_portaimpressao.h"

#include "forms/caixaerro.h"
#include "forms/caixamensagem.h"
#include "forms/formbase.h"
#include "forms/mensagens.h"
#include "session/erros.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QStandardItemModel>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>


// Set as the constructor's last step and cleared by the destructor; it does not own the form.
TF_ImpressaoEtiquetaInternaGRF *F_ImpressaoEtiquetaInternaGRF = nullptr;

namespace {

QTableView *novaGrade(QWidget *pai, const QString &nome, QStandardItemModel *modelo)
{
    auto *grade = new QTableView(pai);
    grade->setObjectName(nome);
    grade->setModel(modelo);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade->setSelectionMode(QAbstractItemView::SingleSelection);
    grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade->verticalHeader()->hide();
    grade->horizontalHeader()->setStretchLastSection(true);
    return grade;
}

// The tick box column is as narrow as its box.
void colunaMarca(QTableView *grade)
{
    grade->setColumnWidth(0, 28);
}

QStandardItem *itemMarca()
{
    auto *item = new QStandardItem;
    item->setCheckable(true);
    item->setEditable(false);
    item->setCheckState(Qt::Unchecked);
    return item;
}

QStandardItem *itemTexto(const QString &texto)
{
    auto *item = new QStandardItem(texto);
    item->setEditable(false);
    return item;
}

QToolButton *botaoGrade(QWidget *pai, const QString &nome, QStyle::StandardPixmap icone)
{
    auto *botao = new QToolButton(pai);
    botao->setObjectName(nome);
    botao->setIcon(pai->style()->standardIcon(icone));
    botao->setAutoRaise(true);
    return botao;
}

} // namespace

TF_ImpressaoEtiquetaInternaGRF::TF_ImpressaoEtiquetaInternaGRF(const QList<qint64> &layoutsEmUso, QWidget *parent)
    : TF_Single_Form5(parent), m_layouts(layoutsEmUso)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF"));
    btnConfirmar = criaBotaoBarraAntes(ToolBar1, QStringLiteral("btnConfirmar"), TamanhoBotao, B_Sair);
    btnPorta = criaBotaoBarraAntes(ToolBar1, QStringLiteral("btnPorta"), TamanhoBotao, B_Sair);
    connect(btnConfirmar, &QToolButton::clicked, this, protegido([this](bool) { btnConfirmarClick(); }));
    connect(btnPorta, &QToolButton::clicked, this, protegido([this](bool) { btnPortaClick(); }));

    // The column counts and the order in which rows are appended must agree with ColunaPacote (3)
    // and ColunaArquivo (5), as cells are addressed through those enums.
    Q_Grf = new QStandardItemModel(0, 3, this);
    Q_Grf->setObjectName(QStringLiteral("Q_Grf"));
    Q_Layout = new QStandardItemModel(0, 2, this);
    Q_Layout->setObjectName(QStringLiteral("Q_Layout"));
    // No grid here shows this model: it is filled on confirmation for the sending form to work on.
    Q_GrfItem = new QStandardItemModel(0, 5, this);
    Q_GrfItem->setObjectName(QStringLiteral("Q_GrfItem"));

    PageControl1 = new QTabWidget(areaCliente());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Created without a parent because addTab hands the page over to the tab widget, which then
    // owns it.
    tabPacotes = new QWidget;
    tabPacotes->setObjectName(QStringLiteral("tabPacotes"));
    tabLayoutsUtilizados = new QWidget;
    tabLayoutsUtilizados->setObjectName(QStringLiteral("tabLayoutsUtilizados"));
    // Added first, so it is tab 0; traduz sets the tab titles by these positions.
    PageControl1->addTab(tabPacotes, QString());
    PageControl1->addTab(tabLayoutsUtilizados, QString());

    grdGRF = novaGrade(tabPacotes, QStringLiteral("grdGRF"), Q_Grf);
    colunaMarca(grdGRF);
    // A click on the tick box changes it at once.
    connect(grdGRF, &QTableView::clicked, this, [this](const QModelIndex &indice) {
        if (indice.column() == PacoteSelecionado)
            defineSelecionado(Q_Grf, indice.row(), !selecionado(Q_Grf, indice.row()));
    });
    b_SelecionarTodos = botaoGrade(tabPacotes, QStringLiteral("b_SelecionarTodos"), QStyle::SP_DialogApplyButton);
    b_DesmarcarTodos = botaoGrade(tabPacotes, QStringLiteral("b_DesmarcarTodos"), QStyle::SP_DialogDiscardButton);
    b_InverterSelecao = botaoGrade(tabPacotes, QStringLiteral("b_InverterSelecao"), QStyle::SP_BrowserReload);
    connect(b_SelecionarTodos, &QToolButton::clicked, this, [this] { MarcaTodos(1); });
    connect(b_DesmarcarTodos, &QToolButton::clicked, this, [this] { MarcaTodos(0); });
    connect(b_InverterSelecao, &QToolButton::clicked, this, &TF_ImpressaoEtiquetaInternaGRF::InverteSelecao);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(b_SelecionarTodos);
    botoes->addWidget(b_DesmarcarTodos);
    botoes->addWidget(b_InverterSelecao);
    botoes->addStretch(1);
    auto *pacotes = new QVBoxLayout(tabPacotes);
    pacotes->addWidget(grdGRF);
    pacotes->addLayout(botoes);

    cxGridLayout = novaGrade(tabLayoutsUtilizados, QStringLiteral("cxGridLayout"), Q_Layout);
    auto *layouts = new QVBoxLayout(tabLayoutsUtilizados);
    layouts->addWidget(cxGridLayout);

    auto *layout = new QVBoxLayout(areaCliente());
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(PageControl1);
    resize(560, 420);
    // Needs the buttons, tabs and models above to exist, since it sets their texts and headers.
    TF_ImpressaoEtiquetaInternaGRF::traduz();
    F_ImpressaoEtiquetaInternaGRF = this;
}

TF_ImpressaoEtiquetaInternaGRF::~TF_ImpressaoEtiquetaInternaGRF()
{
    // A form created later may have taken over the pointer; destroying this one must then leave
    // that form reachable.
    if (F_ImpressaoEtiquetaInternaGRF == this)
        F_ImpressaoEtiquetaInternaGRF = nullptr;
}

void TF_ImpressaoEtiquetaInternaGRF::traduz()
{
    TF_Single_Form5::traduz();
    setWindowTitle(tr("Selecionar Pacotes GRF"));
    btnConfirmar->setText(tr("&Arquivos"));
    btnConfirmar->setToolTip(tr("Envia .GRF para a Impressora"));
    btnPorta->setText(tr("&Porta"));
    btnPorta->setToolTip(tr("Porta Impressora"));
    PageControl1->setTabText(0, tr("Pacotes"));
    PageControl1->setTabText(1, tr("Layouts Utilizados"));
    b_SelecionarTodos->setToolTip(tr("Selecionar Todos"));
    b_DesmarcarTodos->setToolTip(tr("Desmarcar Todos"));
    b_InverterSelecao->setToolTip(tr("Inverter Seleção"));
    Q_Grf->setHorizontalHeaderLabels({QString(), tr("Código Pacote"), tr("Descrição Pacote")});
    Q_Layout->setHorizontalHeaderLabels({tr("Código"), tr("Descrição")});
    Q_GrfItem->setHorizontalHeaderLabels({QString(), tr("Arquivo GRF"), tr("ID"), tr("Pacote"), tr("Status")});
}

bool TF_ImpressaoEtiquetaInternaGRF::selecionado(const QStandardItemModel *modelo, int linha) const
{
    // item() gives null for a row or cell that does not exist, which counts as not ticked.
    const QStandardItem *item = modelo->item(linha, 0);
    return item && item->checkState() == Qt::Checked;
}

void TF_ImpressaoEtiquetaInternaGRF::defineSelecionado(QStandardItemModel *modelo, int linha, bool marcado)
{
    if (QStandardItem *item = modelo->item(linha, 0))
        item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
}

// Every package; those that a layout in use needs come ticked (ids compared as numbers).
void TF_ImpressaoEtiquetaInternaGRF::abrePacotes()
{
    // Old rows go first so that opening again does not double them. Removing rows, unlike clear(),
    // keeps the column headers set by traduz.
    Q_Grf->removeRows(0, Q_Grf->rowCount());
    Q_Layout->removeRows(0, Q_Layout->rowCount());
    const QList<PacoteGrf> pacotes = PacotesGrf();
    // Without packages there is nothing to tick, so the look-up by layout is skipped.
    const QSet<qint64> necessarios = pacotes.isEmpty() ? QSet<qint64>() : PacotesDosLayouts(m_layouts);
    for (const PacoteGrf &p : pacotes) {
        QStandardItem *marca = itemMarca();
        marca->setCheckState(necessarios.contains(p.id) ? Qt::Checked : Qt::Unchecked);
        Q_Grf->appendRow({marca, itemTexto(QString::number(p.id)), itemTexto(p.descricao)});
    }
    for (const LayoutUsado &l : LayoutsPorId(m_layouts))
        Q_Layout->appendRow({itemTexto(QString::number(l.id)), itemTexto(l.descricao)});
    // With no package there are no files to send, so the way forward is closed from the start.
    btnConfirmar->setEnabled(!pacotes.isEmpty());
    if (Q_Grf->rowCount() > 0)
        grdGRF->setCurrentIndex(Q_Grf->index(0, 0));
    PageControl1->setCurrentWidget(tabPacotes);
}

void TF_ImpressaoEtiquetaInternaGRF::abreArquivos(const QList<qint64> &pacotes)
{
    Q_GrfItem->removeRows(0, Q_GrfItem->rowCount());
    // m_arquivos and Q_GrfItem are filled in the same order, and arquivo(linha) finds a row's file
    // by that position. Sorting, inserting or removing rows in only one of them would pair a row
    // with the wrong file.
    m_arquivos = ArquivosDosPacotes(pacotes);
    for (const ArquivoGrf &a : m_arquivos) {
        QStandardItem *marca = itemMarca();
        // The files of a chosen package start out ticked, with an empty status in the last column.
        marca->setCheckState(Qt::Checked);
        Q_GrfItem->appendRow({marca, itemTexto(a.nome), itemTexto(QString::number(a.id)), itemTexto(a.descricaoPacote),
                              itemTexto(QString())});
    }
}

int TF_ImpressaoEtiquetaInternaGRF::Executa()
{
    // Loaded before the form is shown, and again on each run, so ticks left from an earlier run
    // are replaced by the default ones.
    abrePacotes();
    return ApresentaDialogo(*this, {QStringLiteral("TF_ImpressaoEtiquetaInternaGRF"), windowTitle(), 0, {}, false});
}

void TF_ImpressaoEtiquetaInternaGRF::MarcaTodos(int valor)
{
    for (int linha = 0; linha < Q_Grf->rowCount(); ++linha)
        defineSelecionado(Q_Grf, linha, valor != 0);
}

void TF_ImpressaoEtiquetaInternaGRF::InverteSelecao()
{
    // Each row is flipped by itself: with rows 1 and 3 of three ticked, only row 2 is ticked
    // afterwards.
    for (int linha = 0; linha < Q_Grf->rowCount(); ++linha)
        defineSelecionado(Q_Grf, linha, !selecionado(Q_Grf, linha));
}

void TF_ImpressaoEtiquetaInternaGRF::btnPortaClick()
{
    TF_PortaImpressao porta(this);
    porta.Executa();
}

void TF_ImpressaoEtiquetaInternaGRF::btnConfirmarClick()
{
    // Read afresh on each click rather than kept in a member, so a change to the port file counts
    // without reopening this form. It is checked first, before the file rows are rebuilt.
    const QString porta = LePortaLinha(ArquivoPortaImpressora());
    if (porta.isEmpty()) {
        ExibeErro(tr("A porta de impressão não foi selecionada!"));
        return;
    }
    QList<qint64> pacotes;
    for (int linha = 0; linha < Q_Grf->rowCount(); ++linha)
        if (selecionado(Q_Grf, linha))
            pacotes.append(Q_Grf->item(linha, PacoteId)->text().toLongLong());
    abreArquivos(pacotes);
    // Counting files rather than packages covers two cases with one message: nothing ticked, and
    // ticked packages that hold no file.
    if (Q_GrfItem->rowCount() == 0) {
        CaixaMensagem(QMessageBox::Warning, tr("Aviso"), tr("É Necessário selecionar ao menos um pacote com arquivo!"));
        return;
    }
    TF_ImpressaoEtiquetaInternaGRF_Enviar envio(this);
    // The port has to be set before Executa starts the sending form; by now abreArquivos has
    // already put the file rows in place.
    envio.sPorta = porta;
    envio.Executa();
}

void MostraPacotesGrf(const QList<qint64> &layoutsEmUso, QWidget *parent)
{
    // Lives on the stack for the length of the modal run, so F_ImpressaoEtiquetaInternaGRF stops
    // pointing to it when this function returns.
    TF_ImpressaoEtiquetaInternaGRF selecao(layoutsEmUso, parent);
    selecao.Executa();
}
