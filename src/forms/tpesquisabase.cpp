/*
 * Shows the rows of a query in a grid and lets the user choose one, search or cancel. Tool bar,
 * pop-up menu, keys and double click all end in the same few handlers, which close the dialog with
 * OK or Cancel. The query's record and the grid's current row must agree: vaiParaLinha moves both,
 * and each model reset hides columns and filters rows again before returning to the record. reabre
 * changes the statement and falls back to the previous one when the new one fails. colunaOculta,
 * filtraLinhas and traduz do nothing of their own here.
 */
#include "tpesquisabase.h"

#include "mensagens.h"
#include "formbase.h"
#include "modeloquery.h"
#include "session/erros.h"
#include "session/tquery.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QSqlRecord>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

CursorEspera::CursorEspera()
{
    // Qt stacks override cursors, so these objects can be nested as long as each one restores its
    // own. The destructor does that when an exception leaves the block too.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CursorEspera::~CursorEspera()
{
    QApplication::restoreOverrideCursor();
}

TPesquisaBase::TPesquisaBase(const QString &nomeBotao, QWidget *parent, CriaModelo criaModelo)
    : QDialog(parent), Query(new TQuery(this))
{
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    constexpr QSize tamanhoBotao(70, 26);
    ToolBar1 = montaBarraFerramentas(this, m_layout, tamanhoBotao).ToolBar1;
    B_OK = criaBotaoBarra(ToolBar1, QStringLiteral("B_OK"), tamanhoBotao);
    B_Cancela = criaBotaoBarra(ToolBar1, QStringLiteral("B_Cancela"), tamanhoBotao);
    criaDivisorBarra(ToolBar1, QStringLiteral("ToolButton1"));
    m_botaoPesquisa = criaBotaoBarra(ToolBar1, nomeBotao, tamanhoBotao);
    B_Tabela = criaBotaoBarra(ToolBar1, QStringLiteral("B_Tabela"), tamanhoBotao);
    MostraBotaoBarra(B_Tabela, false);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    // A caller can supply its own model; without one a plain ModeloQuery is used. Either way the
    // dialog becomes its parent and deletes it.
    m_modelo = criaModelo ? criaModelo(Query) : new ModeloQuery(Query);
    m_modelo->setParent(this);
    m_modelo->conectaGrade(DBGrid1);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    DBGrid1->setWordWrap(false);
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    DBGrid1->horizontalHeader()->setStyleSheet(QStringLiteral("QHeaderView { font-weight: bold; color: black; }"));

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // The keys are handled by keyPressEvent; the menu only shows them.
    Pesquisar1 = PopupMenu1->addAction(QString());
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcut(Qt::Key_F3);
    OK1 = PopupMenu1->addAction(QString());
    OK1->setObjectName(QStringLiteral("OK1"));
    OK1->setShortcut(Qt::Key_Return);
    Cancela1 = PopupMenu1->addAction(QString());
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(Qt::Key_Escape);
    // Each widget reports the click in its own coordinates, so the lambda keeps the widget that
    // must map them to the screen.
    for (QWidget *w : {static_cast<QWidget *>(this), static_cast<QWidget *>(DBGrid1)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this,
                [this, w](const QPoint &ponto) { PopupMenu1->popup(w->mapToGlobal(ponto)); });
    }

    m_layout->addWidget(DBGrid1, 1);

    connect(B_OK, &QToolButton::clicked, this, &TPesquisaBase::B_OKClick);
    connect(B_Cancela, &QToolButton::clicked, this, &TPesquisaBase::B_CancelaClick);
    connect(m_botaoPesquisa, &QToolButton::clicked, this, protegido([this](auto &&...) { pesquisa(); }));
    connect(OK1, &QAction::triggered, this, &TPesquisaBase::B_OKClick);
    connect(Cancela1, &QAction::triggered, this, &TPesquisaBase::B_CancelaClick);
    connect(Pesquisar1, &QAction::triggered, this, protegido([this](auto &&...) { pesquisa(); }));
    connect(DBGrid1, &QTableView::doubleClicked, this, &TPesquisaBase::B_OKClick);
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            protegido([this](int coluna) { ordenaPorTitulo(coluna); }));
    // A reset grid shows every column and row again: the hidden ones are hidden anew.
    connect(m_modelo, &QAbstractItemModel::modelReset, this, [this] {
        for (int i = 0; i < m_modelo->columnCount(); ++i)
            DBGrid1->setColumnHidden(i, colunaOculta(m_modelo->campo(i)));
        // The columns are settled by now, which vaiParaLinha needs to choose a visible one. It
        // comes last because a reset clears the grid's current cell.
        filtraLinhas();
        vaiParaLinha(Query->recNo());
    });

    // Sets the base texts only; a descendant's widgets do not exist yet at this point.
    traduzBase();
    resize(540, 438);
}

void TPesquisaBase::traduzBase()
{
    setWindowTitle(tr("Pesquisa "));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    m_botaoPesquisa->setToolTip(tr("Localiza um registro"));
    B_Tabela->setText(tr("&Tabela"));
    Pesquisar1->setText(tr("&Localizar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
}

void TPesquisaBase::traduz() {}

bool TPesquisaBase::colunaOculta(const QString &) const
{
    // Asked for each column after a model reset, with the name of its field; true hides the
    // column.
    return false;
}

void TPesquisaBase::filtraLinhas() {}

FechaQuery::~FechaQuery()
{
    // Closes the query at the end of the scope, after an exception too, so the query must outlive
    // this object.
    m_query->close();
}

int TPesquisaBase::indiceCampo(const QString &nome) const
{
    // The position counts from 0 and the name must match in case; -1 means no such field.
    // valorAtual counts columns from 1, so a position found here needs one added before it is
    // passed there.
    const QSqlRecord campos = Query->fields();
    for (int i = 0; i < campos.count(); ++i)
        if (campos.fieldName(i) == nome)
            return i;
    return -1;
}

void TPesquisaBase::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        traduzBase();
        traduz();
    }
    QDialog::changeEvent(event);
}

void TPesquisaBase::keyPressEvent(QKeyEvent *event)
{
    // Taken here before QDialog sees them, so Esc runs B_CancelaClick instead of a direct reject.
    // F3 is used up even while the search is disabled.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        OK1->trigger();
        return;
    case Qt::Key_Escape:
        Cancela1->trigger();
        return;
    case Qt::Key_F3:
        if (Pesquisar1->isEnabled())
            Pesquisar1->trigger();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TPesquisaBase::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Set on each showing, so a dialog shown again starts from the same control.
    QWidget *foco = m_focoInicial ? m_focoInicial : DBGrid1;
    foco->setFocus();
}

void TPesquisaBase::B_OKClick()
{
    done(ResultadoModal::Ok);
}

void TPesquisaBase::B_CancelaClick()
{
    done(ResultadoModal::Cancel);
}

int TPesquisaBase::apresenta()
{
    // metaObject() is virtual, so the presenter gets the class name of the descendant, not of this
    // base.
    return ApresentaDialogo(*this, {QString::fromLatin1(metaObject()->className()), windowTitle(), 0,
                                    {ResultadoModal::Ok, ResultadoModal::Cancel}, false});
}

int TPesquisaBase::linhaAtual() const
{
    // Records count from 0, and -1 stands for a closed query.
    return Query->active() ? Query->recNo() : -1;
}

QVariant TPesquisaBase::valorAtual(int coluna) const
{
    const int linha = linhaAtual();
    // Column 1 is the query's first field. A closed query or a column outside 1 to fieldCount()
    // gives an invalid QVariant.
    if (linha < 0 || coluna < 1 || coluna > Query->fieldCount())
        return {};
    return Query->rowValue(linha, coluna - 1);
}

void TPesquisaBase::vaiParaLinha(int linha)
{
    // An empty result has no valid row, so neither the query nor the grid moves.
    if (!Query->active() || linha < 0 || linha >= Query->recordCount())
        return;
    Query->moveTo(linha);
    int coluna = 0;
    // Finds the first visible column for the current cell: with columns 0 and 1 hidden, the cell
    // is in column 2.
    while (coluna < m_modelo->columnCount() && DBGrid1->isColumnHidden(coluna))
        ++coluna;
    DBGrid1->setCurrentIndex(m_modelo->index(linha, coluna));
}

void TPesquisaBase::reabre(const QStringList &sql, const QVariantMap &parametros)
{
    // Both are saved before the query is changed, since a statement and its parameters only work
    // as a pair.
    const QStringList sqlAnterior = Query->SQL;
    const QVariantMap parametrosAnteriores = Query->Params;
    Query->close();
    Query->SQL = sql;
    Query->Params = parametros;
    try {
        Query->open();
    } catch (...) {
        // Kept to be thrown again once the old statement is back, so the caller still learns of
        // the failure while the grid shows the earlier rows.
        const std::exception_ptr erro = std::current_exception();
        Query->close();
        Query->SQL = sqlAnterior;
        Query->Params = parametrosAnteriores;
        try {
            // If this fails too, the query stays without a result and the first error is still the
            // one reported.
            Query->open();
        } catch (const std::exception &) {
            // The refusal of the new statement is what the operator needs to see.
        }
        std::rethrow_exception(erro);
    }
}
