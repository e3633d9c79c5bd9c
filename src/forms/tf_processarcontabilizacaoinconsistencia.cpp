/*
 * Lists the accounting inconsistencies in a grid with a row count, and builds a band report over
 * the same query. Query, model and grid are chained in the constructor, and each model reset
 * refreshes the count. Both the preview and the direct painting obtain the report from
 * relatorioGerado, which defines the bands once and lays them out again on every call, so the
 * result follows the current rows.
 */
#include "tf_processarcontabilizacaoinconsistencia.h"

#include "mensagens.h"
#include "modeloquery.h"
#include "relatorio.h"
#include "tf_preview.h"
#include "session/erros.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    // Adds to the flags chosen by TF_Single_Form5, which leave out the maximise button.
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(900, 500);

    B_Imprime = criaBotaoBarra(ToolBar1, QStringLiteral("B_Imprime"), TamanhoBotao);
    connect(B_Imprime, &QToolButton::clicked, this, protegido([this](auto &&...) { B_ImprimeClick(); }));

    Q_Inconsistencia = new TQuery(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    // The query carries the error text twice: descricao, cut to 250 characters, for the grid, and
    // the full descricao_erro from i.* for the printed report.
    Q_Inconsistencia->SQL = {QStringLiteral("select i.*, substr(i.descricao_erro, 1, 250) as descricao"),
                             QStringLiteral("  from varno_fis.inconsistencia_contabilizacao i"),
                             QStringLiteral(" order by i.data, i.especie")};
    DS_Inconsistencia = new ModeloQuery(Q_Inconsistencia, this);
    DS_Inconsistencia->setObjectName(QStringLiteral("DS_Inconsistencia"));

    cxGrid1 = new QTableView(areaCliente());
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1->horizontalHeader()->setStretchLastSection(true);
    cxGrid1->verticalHeader()->hide();
    DS_Inconsistencia->conectaGrade(cxGrid1);
    lblTotal = new QLabel(areaCliente());
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    lblTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *layout = new QVBoxLayout(areaCliente());
    layout->setContentsMargins(4, 4, 4, 4);
    // The stretch of 1 gives all spare height to the grid, leaving the count at its natural
    // height.
    layout->addWidget(cxGrid1, 1);
    layout->addWidget(lblTotal);
    connect(DS_Inconsistencia, &QAbstractItemModel::modelReset, this, &TF_ProcessarContabilizacaoInconsistencia::atualizaTotal);

    sEmpresaContabil = NomeEmpresa(EmpresaAtual());
    // The date comes from the server, not the workstation. It is read once, so a window left open
    // past midnight keeps the period it was opened with.
    const QString hoje = DataHoraServidor().date().toString(QLatin1String(FormatoDataCurta));
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
    // This must stay after the creation of the button, the model and the label, because traduz
    // uses all three.
    TF_ProcessarContabilizacaoInconsistencia::traduz();
}

TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() = default;

void TF_ProcessarContabilizacaoInconsistencia::traduz()
{
    TF_Single_Form5::traduz();
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    DS_Inconsistencia->setColunas({{QStringLiteral("codigo_empresa"), tr("Empresa")},
                                   {QStringLiteral("data"), tr("Data")},
                                   {QStringLiteral("chave"), tr("Chave")},
                                   {QStringLiteral("especie"), tr("Espécie")},
                                   {QStringLiteral("documento"), tr("Documento")},
                                   {QStringLiteral("descricao"), tr("Descrição")}});
    // Gives the label its first text without waiting for a model reset.
    atualizaTotal();
}

void TF_ProcessarContabilizacaoInconsistencia::atualizaTotal()
{
    // The C locale keeps the digits plain whatever the regional settings: 1234 rows give
    // "Total:1234".
    lblTotal->setText(QStringLiteral("Total:") + QLocale::c().toString(DS_Inconsistencia->rowCount()));
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    // The preview works on the report owned by m_relatorio, which outlives this local window.
    TF_Preview previa(this);
    previa.Execute(relatorioGerado());
}

// This method's name hides the class of the same name inside the form, which is why the type is
// written ::Relatorio here.
int TF_ProcessarContabilizacaoInconsistencia::Relatorio(QPagedPaintDevice &dispositivo)
{
    ::Relatorio &relatorio = relatorioGerado();
    relatorio.imprime(dispositivo);
    return relatorio.paginas();
}

::Relatorio &TF_ProcessarContabilizacaoInconsistencia::relatorioGerado()
{
    // The bands are built only once; adding the fields again on a later call would duplicate them.
    // What may change between calls is set after this block.
    if (!m_relatorio) {
        m_relatorio = std::make_unique<::Relatorio>();
        ::Relatorio &r = *m_relatorio;
        // The report reads the same query object as the grid, so it has no data set of its own to
        // keep in step.
        r.dados = Q_Inconsistencia;
        const auto centro = Qt::AlignCenter;
        r.Cabecalho.nome = QStringLiteral("Cabecalho");
        r.Cabecalho.altura = 27;
        // Titles are lambdas that call tr when evaluated, so they follow a language change
        // although the bands are not rebuilt.
        r.Cabecalho.campo(QStringLiteral("lblTitulo"), QRectF(0, 0, 190, 8),
                          [](const ContextoRelatorio &) { return tr("Relação Inconsistências Contabilização"); }, 13, true, centro);
        r.Cabecalho.campo(QStringLiteral("lblEmpresa"), QRectF(0, 10, 190, 5),
                          [this](const ContextoRelatorio &) { return tr("Empresa:") + u' ' + sEmpresaContabil; });
        r.Cabecalho.campo(QStringLiteral("lblPeriodo"), QRectF(0, 15, 190, 5),
                          [this](const ContextoRelatorio &) { return tr("Período:") + u' ' + sPeriodoContabil; });
        // Columns: company, date, key, kind, document and the full description (a memo).
        const struct {
            // The heading is only marked for translation by QT_TR_NOOP in the table below; the
            // actual tr call happens in the heading's lambda.
            const char *titulo;
            const char *campo;
            // Each x is the previous x plus its width: 0+15=15, 15+23=38, 38+30=68, 68+19=87,
            // 87+27=114, and 114+76=190, the full width of the lines. Widening one column means
            // moving those after it and narrowing another.
            double x, largura;
        } colunas[] = {
            {QT_TR_NOOP("Empresa"), "codigo_empresa", 0, 15},
            {QT_TR_NOOP("Data"), "data", 15, 23},
            {QT_TR_NOOP("Chave"), "chave", 38, 30},
            {QT_TR_NOOP("Espécie"), "especie", 68, 19},
            {QT_TR_NOOP("Documento"), "documento", 87, 27},
            {QT_TR_NOOP("Descrição"), "descricao_erro", 114, 76},
        };
        r.Detalhe.nome = QStringLiteral("Detalhe");
        r.Detalhe.altura = 5;
        for (const auto &coluna : colunas) {
            // The lambdas outlive this function, so they capture copies of the pointer and of the
            // field name. Capturing coluna by reference would leave them pointing into a local
            // array; the literals themselves last for the whole program.
            const char *titulo = coluna.titulo;
            // Taking 1 off the width leaves a gap between neighbours: the first column ends at 14
            // and the next starts at 15. Headings run from 21 to 26, just above the line at 26.5
            // and within the band height of 27.
            r.Cabecalho.campo(QStringLiteral("lbl_") + QLatin1String(coluna.campo), QRectF(coluna.x, 21, coluna.largura - 1, 5),
                              [titulo](const ContextoRelatorio &) { return tr(titulo); }, 8, true);
            const QString campo = QLatin1String(coluna.campo);
            ElementoRelatorio &valor = r.Detalhe.campo(
                QStringLiteral("txt_") + campo, QRectF(coluna.x, 0.5, coluna.largura - 1, 4),
                [campo](const ContextoRelatorio &c) { return TextoValor(c.valor(campo)); }, 8, false,
                Qt::AlignLeft | Qt::AlignTop);
            // Only the full error text wraps, as it can be far longer than its column.
            valor.quebraLinha = campo == u"descricao_erro";
        }
        r.Cabecalho.linha(QStringLiteral("linCabecalho"), 26.5, 0, 190, 0.3);
        r.Rodape.nome = QStringLiteral("Rodape");
        r.Rodape.altura = 8;
        r.Rodape.linha(QStringLiteral("linRodape"), 1, 0, 190, 0.2);
        r.Rodape.campo(QStringLiteral("txtEmissao"), QRectF(0, 2, 120, 5), [](const ContextoRelatorio &c) {
            return tr("Emissão:") + u' ' + c.emissao().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
        });
        // The page number comes from the context passed in, not from a captured value. The field
        // starts at 130, clear of the issue time, which ends at 120.
        r.Rodape.campo(QStringLiteral("txtPagina"), QRectF(130, 2, 60, 5), [](const ContextoRelatorio &c) {
            return tr("Pag.:") + u' ' + QString::number(c.pagina());
        }, 8, false, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Set on every call, so the title follows the current language.
    m_relatorio->titulo = tr("Relação Inconsistências Contabilização");
    m_relatorio->gera(DataHoraServidor());
    return *m_relatorio;
}
