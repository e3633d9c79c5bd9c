/*
 * Builds the widgets and data sets of the production-entry board and leaves searching and button
 * handling to a derived class. The constructor creates the queries first, then the tool bar, the
 * filter row, the grid and the remark box, and translates last, because the texts go to widgets
 * and grid model alike. The grid's columns, widths and captions must stay in step: widths go by
 * position, captions and visibility by field name. Several parts that depend on the line or the
 * company start hidden until the derived class shows them.
 */
#include "production/board/tcf_pesagemdesossa.h"

#include "production/board/gradebandas.h"
#include "production/board/quadropesagem.h"

#include "forms/formbase.h"
#include "session/datamodule.h"
#include "session/idioma.h"
#include "session/tquery.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A click on a date selects the part clicked (day, month or year), so that the digits typed
// next replace it.
class SecaoNoClique : public QObject {
public:
    // The date edit is also the filter's parent, so the filter is destroyed with it and m_data
    // cannot dangle.
    explicit SecaoNoClique(QDateTimeEdit *data) : QObject(data), m_data(data) {}

protected:
    bool eventFilter(QObject *, QEvent *evento) override
    {
        // Queued so that the line edit finishes its own handling of the release first; a filter
        // sees the event ahead of its target, so a selection made directly could be undone by it.
        // With m_data as the context, a pending call is dropped if the date edit is destroyed.
        if (evento->type() == QEvent::MouseButtonRelease)
            QMetaObject::invokeMethod(
                m_data, [data = m_data] { data->setSelectedSection(data->currentSection()); }, Qt::QueuedConnection);
        // False passes the event on to the line edit; the filter only watches.
        return false;
    }

private:
    QDateTimeEdit *m_data;
};

// A tool-bar button on a coloured panel, white bold caption.
QFrame *painelColorido(QWidget *pai, const QString &nome, const QColor &cor, QToolButton *&botao,
                       const QString &nomeBotao)
{
    // The panel is the result and the button comes back through the reference: the tool bar holds
    // the panel, while clicks and captions go to the button.
    auto *painel = new QFrame(pai);
    painel->setObjectName(nome);
    // The tool bar is styled white; the panel's own rule keeps its colour.
    painel->setStyleSheet(QStringLiteral("QFrame#%1 { background-color: %2; }").arg(nome, cor.name()));
    auto *layout = new QHBoxLayout(painel);
    layout->setContentsMargins(2, 1, 2, 1);
    botao = new QToolButton(painel);
    botao->setObjectName(nomeBotao);
    botao->setAutoRaise(true);
    botao->setFixedSize(70, 26);
    botao->setStyleSheet(QStringLiteral("QToolButton { color: white; font-weight: bold; border: none; }"
                                        "QToolButton:disabled { color: #c8c8c8; }"));
    layout->addWidget(botao);
    return painel;
}

QLabel *rotulo(QWidget *pai, const QString &nome)
{
    auto *r = new QLabel(pai);
    r->setObjectName(nome);
    return r;
}

// A null date gives an empty cell; otherwise the day comes first, with day and month padded to two
// digits.
QString formataData(const QVariant &valor)
{
    return valor.isNull() ? QString() : valor.toDate().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

// The queries come first because criaGrade() hands Q_PesagemDesossa to the grid's model.
// criaFiltro() and criaGrade() must each run before their widget is added to the layout.
TCF_PesagemDesossa::TCF_PesagemDesossa(QWidget *parent) : TF_Consult_Form5(parent)
{
    setObjectName(QStringLiteral("CF_PesagemDesossa"));
    Q_Linha = new TQuery(this);
    Q_Linha->setObjectName(QStringLiteral("Q_Linha"));
    Q_Linha->SQL = SqlLinha();
    Q_LinhaPadrao = new TQuery(this);
    Q_LinhaPadrao->setObjectName(QStringLiteral("Q_LinhaPadrao"));
    Q_LinhaPadrao->SQL = SqlLinhaPadrao();
    Q_Processo = new TQuery(this);
    Q_Processo->setObjectName(QStringLiteral("Q_Processo"));
    Q_Processo->SQL = SqlProcesso();
    Q_Parametros = new TQuery(this);
    Q_Parametros->setObjectName(QStringLiteral("Q_Parametros"));
    Q_PesagemDesossa = new TQuery(this);
    Q_PesagemDesossa->setObjectName(QStringLiteral("Q_PesagemDesossa"));
    // A row is changed only in memory (the situation of an order closed by hand).
    Q_PesagemDesossa->CachedUpdates = true;
    Q_Parametro_Balanca = new TQuery(this);
    Q_Parametro_Balanca->setObjectName(QStringLiteral("Q_Parametro_Balanca"));
    // Gives these three their statements together, as one search opens them together; the three
    // lookups above got theirs one by one.
    PreparaPesquisaPesagemDesossa(*Q_Parametros, *Q_PesagemDesossa, *Q_Parametro_Balanca);

    criaBarra();
    auto *layout = new QVBoxLayout(areaCliente());
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    criaFiltro();
    layout->addWidget(pnlFiltro);
    criaGrade();
    // The stretch factor gives the spare height to the grid; the remark box keeps its fixed 56
    // pixels.
    layout->addWidget(cxGrid1, 1);
    DBMemo1 = new QPlainTextEdit(areaCliente());
    DBMemo1->setObjectName(QStringLiteral("DBMemo1"));
    DBMemo1->setReadOnly(true);
    DBMemo1->setFixedHeight(56);
    layout->addWidget(DBMemo1);
    resize(1024, 700);
    // Inside a constructor a virtual call does not reach a derived override, so the class is
    // named; a derived class translates its own texts in its own constructor.
    TCF_PesagemDesossa::traduz();
}

void TCF_PesagemDesossa::criaBarra()
{
    // Left to right: start, stop, divider, exit, divider, search, print.
    pnlIniciar = painelColorido(ToolBar1, QStringLiteral("pnlIniciar"), QColor(0, 158, 15), btnIniciar,
                                QStringLiteral("btnIniciar"));
    pnlParar = painelColorido(ToolBar1, QStringLiteral("pnlParar"), QColor(204, 0, 0), btnParar,
                              QStringLiteral("btnParar"));
    // Taken before anything is inserted. Each insertion goes in front of this same action, so the
    // panels and the divider stand in calling order ahead of the buttons already there. On an
    // empty bar value(0) is null and Qt appends instead.
    QAction *primeira = ToolBar1->actions().value(0);
    ToolBar1->insertWidget(primeira, pnlIniciar);
    ToolBar1->insertWidget(primeira, pnlParar);
    ToolBar1->insertSeparator(primeira)->setObjectName(QStringLiteral("ToolButton2"));
    // Hidden, yet the derived board still connects it to the same handler as btnIniciar.
    MostraBotaoBarra(b_detalhe, false);
    mostraPainelParar(false);
}

// In a Qt tool bar the visibility of a widget belongs to the action that wraps it, so the panel
// goes through MostraBotaoBarra instead of being hidden directly.
void TCF_PesagemDesossa::mostraPainelParar(bool visivel)
{
    MostraBotaoBarra(pnlParar, visivel);
}

// Finds the action that wraps the panel and reports its state, which holds even while the window
// is off screen. The derived board uses the answer as its test for stop control being in use.
bool TCF_PesagemDesossa::painelPararVisivel() const
{
    for (QAction *acao : ToolBar1->actions())
        if (ToolBar1->widgetForAction(acao) == pnlParar)
            return acao->isVisible();
    return false;
}

void TCF_PesagemDesossa::criaFiltro()
{
    pnlFiltro = new QFrame(areaCliente());
    pnlFiltro->setObjectName(QStringLiteral("pnlFiltro"));
    pnlFiltro->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QHBoxLayout(pnlFiltro);
    layout->setContentsMargins(6, 4, 6, 4);
    layout->setSpacing(6);

    lblLinha = rotulo(pnlFiltro, QStringLiteral("lblLinha"));
    DBLookupComboBox2 = new QComboBox(pnlFiltro);
    DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));
    DBLookupComboBox2->setMinimumWidth(220);
    lblProcesso = rotulo(pnlFiltro, QStringLiteral("lblProcesso"));
    cmbProcessos = new QComboBox(pnlFiltro);
    cmbProcessos->setObjectName(QStringLiteral("cmbProcessos"));
    cmbProcessos->setMinimumWidth(160);
    lblData = rotulo(pnlFiltro, QStringLiteral("lblData"));
    DateEdit1 = new QDateEdit(pnlFiltro);
    DateEdit1->setObjectName(QStringLiteral("DateEdit1"));
    DateEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    DateEdit1->setCalendarPopup(true);
    // The date changes when it is confirmed (Enter, leaving it, the calendar), not at each key.
    DateEdit1->setKeyboardTracking(false);
    // Mouse events reach the inner line edit, not the date edit around it, so the filter is
    // installed there. Without such a child, clicks keep Qt's own behaviour.
    if (auto *texto = DateEdit1->findChild<QLineEdit *>())
        texto->installEventFilter(new SecaoNoClique(DateEdit1));

    pnlFiltraSituacao = new QFrame(pnlFiltro);
    pnlFiltraSituacao->setObjectName(QStringLiteral("pnlFiltraSituacao"));
    auto *situacoes = new QHBoxLayout(pnlFiltraSituacao);
    situacoes->setContentsMargins(0, 0, 0, 0);
    lblSituacao = rotulo(pnlFiltraSituacao, QStringLiteral("lblSituacao"));
    chkProgramada = new QCheckBox(pnlFiltraSituacao);
    chkProgramada->setObjectName(QStringLiteral("chkProgramada"));
    // The starting ticks match the defaults of FiltroPesagemDesossa: programmed off, active and
    // deactivated on. chkIniciado feeds "ativa" and chkEncerrada feeds "desativada".
    chkProgramada->setChecked(false);
    chkIniciado = new QCheckBox(pnlFiltraSituacao);
    chkIniciado->setObjectName(QStringLiteral("chkIniciado"));
    chkIniciado->setChecked(true);
    chkEncerrada = new QCheckBox(pnlFiltraSituacao);
    chkEncerrada->setObjectName(QStringLiteral("chkEncerrada"));
    chkEncerrada->setChecked(true);
    situacoes->addWidget(lblSituacao);
    situacoes->addWidget(chkProgramada);
    situacoes->addWidget(chkIniciado);
    situacoes->addWidget(chkEncerrada);
    // The derived board shows it for lines whose TIPO_PROCESSO is 'I'. While it is hidden, the
    // search does not filter by situation, whatever the ticks say.
    pnlFiltraSituacao->setVisible(false);

    lblTerminal = rotulo(pnlFiltro, QStringLiteral("lblTerminal"));
    txtTerminal = rotulo(pnlFiltro, QStringLiteral("txtTerminal"));
    QPalette marinho = txtTerminal->palette();
    marinho.setColor(QPalette::WindowText, QColor(0, 0, 128));
    txtTerminal->setPalette(marinho);
    QFont negrito = txtTerminal->font();
    negrito.setBold(true);
    txtTerminal->setFont(negrito);
    // Caption and name are shown or hidden together after each search, from the company's terminal
    // control.
    lblTerminal->setVisible(false);
    txtTerminal->setVisible(false);

    B_Encerra = new QToolButton(pnlFiltro);
    B_Encerra->setObjectName(QStringLiteral("B_Encerra"));
    B_EncerrarOP = new QToolButton(pnlFiltro);
    B_EncerrarOP->setObjectName(QStringLiteral("B_EncerrarOP"));
    B_EncerrarOP->setVisible(false);

    layout->addWidget(lblLinha);
    layout->addWidget(DBLookupComboBox2);
    layout->addWidget(lblProcesso);
    layout->addWidget(cmbProcessos);
    layout->addWidget(lblData);
    layout->addWidget(DateEdit1);
    layout->addWidget(pnlFiltraSituacao);
    layout->addStretch(1);
    layout->addWidget(lblTerminal);
    layout->addWidget(txtTerminal);
    layout->addWidget(B_Encerra);
    layout->addWidget(B_EncerrarOP);
}

// Fifteen columns: an empty one for the group captions, seven in band 0, three in band 1 and four
// in band 2. Their order is also the order of the widths in criaGrade(), so a column inserted here
// needs a width at the same place there, or the later widths shift by one.
QList<ColunaBanda> TCF_PesagemDesossa::colunasGrade()
{
    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    auto coluna = [](const char *campo, int banda) {
        ColunaBanda c;
        c.campo = QString::fromLatin1(campo);
        c.banda = banda;
        return c;
    };
    QList<ColunaBanda> colunas;
    // The first column carries the captions of the groups (shown only while grouped).
    colunas << ColunaBanda();
    colunas << coluna("ID_TABELA_PCP", 0) << coluna("DESCRICAO_LOCAL", 0) << coluna("SITUACAO", 0)
            << coluna("DESCRICAO_TABELA_PCP", 0) << coluna("CODIGO_PRODUTO", 0) << coluna("DESCRICAO_PRODUTO", 0)
            << coluna("DESC_QUEBRA", 0);
    // Each quantity has one formatter for its cells and another for the footer: thousands are
    // grouped in a row and left plain in the sum.
    for (const char *campo : {"QUANTIDADE", "PESADAS"}) {
        ColunaBanda quantidade = coluna(campo, 1);
        quantidade.somaRodape = true;
        quantidade.formato = FormataQuantidade;
        quantidade.formatoSoma = FormataSomaQuantidade;
        quantidade.alinhamento = direita;
        colunas << quantidade;
    }
    colunas << coluna("CODIGO_UNIDADE_MEDIDA", 1);
    ColunaBanda abate = coluna("DATA_ABATE", 2);
    abate.formato = formataData;
    colunas << abate << coluna("PLACA", 2) << coluna("SITUACAO_TABELA_PCP", 2) << coluna("SITUACAO_OP", 2);
    return colunas;
}

void TCF_PesagemDesossa::criaGrade()
{
    cxGrid1 = new TGradeBandas(areaCliente());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    DS_PesagemDesossa = new ModeloGradeBandas(Q_PesagemDesossa, this);
    DS_PesagemDesossa->setObjectName(QStringLiteral("DS_PesagemDesossa"));
    // The columns go in before the calls below, which look a column up by field name or by
    // position.
    DS_PesagemDesossa->setColunas(colunasGrade());
    cxGrid1->setModelo(DS_PesagemDesossa);
    // Always hidden: the situation only colours the rows, the planning table only groups them.
    cxGrid1->mostraColuna(QStringLiteral("SITUACAO"), false);
    cxGrid1->mostraColuna(QStringLiteral("DESC_QUEBRA"), false);
    // From here on the columns are only hidden to begin with. The derived board shows SITUACAO_OP
    // for process type 'I', DATA_ABATE and PLACA for type 'D', and the unit and QUANTIDADE by
    // settings of the line.
    cxGrid1->mostraColuna(QStringLiteral("SITUACAO_OP"), false);
    cxGrid1->mostraColuna(QStringLiteral("DATA_ABATE"), false);
    cxGrid1->mostraColuna(QStringLiteral("PLACA"), false);
    cxGrid1->mostraColuna(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), false);
    cxGrid1->mostraColuna(QStringLiteral("QUANTIDADE"), false);
    // Pixels by position in colunasGrade(): 24 for the group captions, 45 for ID_TABELA_PCP, 170
    // for DESCRICAO_LOCAL and so on to the last 85 for SITUACAO_OP. Hidden columns need an entry
    // too, as they hold a position.
    const QList<int> larguras{24, 45, 170, 20, 190, 55, 180, 180, 75, 70, 40, 85, 75, 85, 85};
    for (int coluna = 0; coluna < larguras.size(); ++coluna)
        cxGrid1->setColumnWidth(coluna, larguras.at(coluna));
}

// Sets each text anew, so it can run more than once; the derived constructor runs it a second
// time. It needs the filter, the grid and the model already built.
void TCF_PesagemDesossa::traduz()
{
    TF_Consult_Form5::traduz();
    btnIniciar->setText(tr("I&niciar"));
    btnParar->setText(tr("&Parar"));
    lblLinha->setText(tr("Linha"));
    lblProcesso->setText(tr("Processo"));
    lblData->setText(tr("Data"));
    // Qt's own date selector and its calendar speak the module's language too.
    const TDataModule_Library *modulo = TDataModule_Library::instancia();
    // Without a library module, language number 1 is used.
    const QLocale idioma =
        TsiLangDispatcher::localeDoIdioma(modulo ? modulo->siLangDispatcher_Main->ActiveLanguage() : 1);
    DateEdit1->setLocale(idioma);
    DateEdit1->calendarWidget()->setLocale(idioma);
    lblSituacao->setText(tr("Situação"));
    chkProgramada->setText(tr("Programada"));
    chkIniciado->setText(tr("Ativa"));
    chkEncerrada->setText(tr("Desativada"));
    lblTerminal->setText(tr("Terminal"));
    B_Encerra->setText(tr("Encerrar Ordem"));
    B_EncerrarOP->setText(tr("Finalizar"));
    // One caption per band, by band number: 0 and 2 stay blank, and 1 heads the quantity columns.
    cxGrid1->cabecalho()->setBandas({QString(), tr("Quantidade"), QString()});
    // ID_TABELA_PCP and DESC_QUEBRA share a caption, as do the two situation columns: the process
    // type decides which of each pair is in use.
    const QList<QPair<const char *, QString>> titulos{
        {"ID_TABELA_PCP", tr("O. P.")},
        {"DESCRICAO_LOCAL", tr("Procedência")},
        {"DESCRICAO_TABELA_PCP", tr("Descrição OP")},
        {"CODIGO_PRODUTO", tr("Produto")},
        {"DESCRICAO_PRODUTO", tr("Descrição")},
        {"DESC_QUEBRA", tr("O. P.")},
        {"QUANTIDADE", tr("Programada")},
        {"PESADAS", tr("Realizada")},
        {"CODIGO_UNIDADE_MEDIDA", tr("Und.")},
        {"DATA_ABATE", tr("Data Abate")},
        {"PLACA", tr("Placa")},
        {"SITUACAO_TABELA_PCP", tr("Situação")},
        {"SITUACAO_OP", tr("Situação")},
    };
    // Titles are matched by field name, so the order of the list above is free.
    for (const auto &[campo, titulo] : titulos)
        DS_PesagemDesossa->setTitulo(QString::fromLatin1(campo), titulo);
}
