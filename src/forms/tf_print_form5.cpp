/*
 * Provides the base of the report windows: toolbar buttons that run whatever handlers a descendant
 * assigns, plus preview, printing and export services. Visualise and print clicks go through
 * executaGuardado, which uses BotaoClicado to refuse a second run while one is in progress. The
 * export button opens a dialog on MainTable and ppRelatorio, and that dialog calls back the static
 * exporters here. The printer and its dialog are created on first use and then shared by every
 * print from the form.
 */
#include "tf_print_form5.h"

#include "caixamensagem.h"
#include "relatorio.h"
#include "relatorioplanilha.h"
#include "relatoriovisualizador.h"
#include "session/erros.h"
#include "session/tquery.h"
#include "tf_preview.h"
#include "tf_relatorioexportar.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QSqlRecord>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Asks before a file is overwritten; true when it may be written.
bool podeGravar(const QString &caminho)
{
    // A path with no file needs no question. Otherwise only an explicit Yes permits writing; any
    // other result keeps the existing file.
    if (!QFileInfo::exists(caminho))
        return true;
    return CaixaMensagem(QMessageBox::Warning, QCoreApplication::translate("TF_Print_Form5", "Aviso"),
                         QCoreApplication::translate("TF_Print_Form5", "O Arquivo informado já existe. ") + u'\n' + QCoreApplication::translate("TF_Print_Form5", "Deseja sobrescrever o arquivo existente?"),
                         {ResultadoModal::Yes, ResultadoModal::No})
           == ResultadoModal::Yes;
}

// A limit of zero or less means no limit. With 8 fields, a limit of 5 gives indexes 0 to 4, and a
// limit of 10 gives 0 to 7.
QList<int> todosOsCampos(const TQuery &query, int limite)
{
    QList<int> campos;
    const int total = query.fieldCount();
    for (int i = 0; i < total && (limite <= 0 || i < limite); ++i)
        campos.append(i);
    return campos;
}

// Writes the workbook and offers to open it; any failure of the writing is reported.
void gravaEOferece(TQuery &query, const QList<int> &campos, const QString &caminho)
{
    try {
        // The return in the catch keeps the offer to open the workbook from appearing after a
        // failed write.
        GravaPlanilha(query, campos, caminho, false);
    } catch (const std::exception &) {
        Informacao(QCoreApplication::translate("TF_Print_Form5", "Erro ao Gerar Arquivo! Por favor verifique se esta instalado o programa: Office ou OpenOffice."));
        return;
    }
    if (CaixaMensagem(QMessageBox::Question, QCoreApplication::translate("TF_Print_Form5", ".:: Processo Concluído ::."),
                      QCoreApplication::translate("TF_Print_Form5", "Exportação concluída! ") + u'\n' + QCoreApplication::translate("TF_Print_Form5", "Deseja visualizar a planilha?"),
                      {ResultadoModal::Yes, ResultadoModal::No})
        == ResultadoModal::Yes)
        TF_Print_Form5::AbrePlanilha(caminho);
}

} // namespace

TF_Print_Form5::TF_Print_Form5(QWidget *parent) : TF_Global_Form5(parent)
{
    setObjectName(QStringLiteral("F_Print_Form5"));
    // This replaces the whole set of flags, so the window has a close button but no minimise or
    // maximise button.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // SetFixedSize ties the window to the layout's size hint: it grows as a descendant adds
    // controls, and the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    B_Visualiza = criaBotaoBarra(ToolBar1, QStringLiteral("B_Visualiza"), TamanhoBotao);
    B_Imprime = criaBotaoBarra(ToolBar1, QStringLiteral("B_Imprime"), TamanhoBotao);
    B_Exportar = criaBotaoBarra(ToolBar1, QStringLiteral("B_Exportar"), TamanhoBotao);
    B_Envia = criaBotaoBarra(ToolBar1, QStringLiteral("B_Envia"), TamanhoBotao);
    criaDivisorBarra(ToolBar1, QStringLiteral("ToolButton1"));
    B_Sair = criaBotaoBarra(ToolBar1, QStringLiteral("B_Sair"), TamanhoBotao);
    // Both buttons start hidden. A descendant that shows the export button must also set MainTable
    // and ppRelatorio, or the click has no effect.
    MostraBotaoBarra(B_Exportar, false);
    MostraBotaoBarra(B_Envia, false);

    // adicionaControle casts this layout to QVBoxLayout, so its type must not change without
    // changing that cast.
    auto *cliente = new QVBoxLayout(areaCliente());
    cliente->setContentsMargins(8, 8, 8, 8);
    cliente->setSpacing(6);

    // The first two buttons connect directly because executaGuardado catches exceptions itself.
    // Export has no catch of its own, so it is wrapped in protegido.
    connect(B_Visualiza, &QToolButton::clicked, this, &TF_Print_Form5::B_VisualizaClick);
    connect(B_Imprime, &QToolButton::clicked, this, &TF_Print_Form5::B_ImprimeClick);
    connect(B_Exportar, &QToolButton::clicked, this, protegido([this](auto &&...) { B_ExportarClick(); }));
    connect(B_Sair, &QToolButton::clicked, this, &TF_Print_Form5::B_SairClick);
    // Installed on the application, the filter sees key events before the child widgets receive
    // them.
    qApp->installEventFilter(this);
    // This runs after the buttons exist, since it sets their texts. The qualified name makes plain
    // that no descendant's override runs during construction.
    TF_Print_Form5::traduz();
}

TF_Print_Form5::~TF_Print_Form5() = default;

void TF_Print_Form5::traduz()
{
    TF_Global_Form5::traduz();
    setWindowTitle(tr("Relatorio"));
    B_Visualiza->setText(tr("&Visualiza"));
    B_Visualiza->setToolTip(tr("Exibir o relatório em vídeo"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    B_Exportar->setText(tr("E&xportar"));
    B_Exportar->setToolTip(tr("Exportar"));
    B_Envia->setText(tr("&Envia"));
    B_Envia->setToolTip(tr("Enviar E-mail"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
}

// Controls are appended, so the order of the calls is their order from top to bottom.
void TF_Print_Form5::adicionaControle(QWidget *controle)
{
    controle->setParent(areaCliente());
    static_cast<QVBoxLayout *>(areaCliente()->layout())->addWidget(controle);
}

// Runs a handler with BotaoClicado raised. A handler that opens a modal window keeps processing
// events, so another click can arrive here before the first has returned.
void TF_Print_Form5::executaGuardado(const std::function<void()> &evento)
{
    // Pending exit handlers run before the report is produced.
    if (QWidget *foco = focusWidget())
        foco->clearFocus();
    // The test comes after the focus is cleared, so even an ignored click commits the field being
    // edited.
    if (BotaoClicado)
        return;
    BotaoClicado = true;
    try {
        // A descendant may leave its handler unset; calling an empty std::function would throw.
        if (evento)
            evento();
    } catch (const std::exception &e) {
        // The flag is lowered before the error is handled; left raised, it would make both buttons
        // ignore every later click.
        BotaoClicado = false;
        trataExcecao(e);
        return;
    }
    BotaoClicado = false;
}

void TF_Print_Form5::B_VisualizaClick()
{
    executaGuardado(EventoVisualizaFilho);
}

void TF_Print_Form5::B_ImprimeClick()
{
    executaGuardado(EventoImprimeFilho);
}

void TF_Print_Form5::B_ExportarClick()
{
    if (MainTable && ppRelatorio)
        exportar_relatorio(*MainTable, *ppRelatorio, QuantidadeColunas);
}

void TF_Print_Form5::B_SairClick()
{
    close();
}

bool TF_Print_Form5::eventFilter(QObject *objeto, QEvent *evento)
{
    // Enter moves to the next field, except in grids and memos.
    if (QKeyEvent *tecla = teclaDoFormulario(this, objeto, evento); tecla && teclaEnter(tecla)) {
        QWidget *foco = focusWidget();
        // Memos, grid editors and item views keep Enter for themselves. Elsewhere, returning true
        // consumes the key so the focused widget does not also act on it.
        if (foco && !ehMemo(foco) && !ehEditorDeGrade(foco) && !qobject_cast<QAbstractItemView *>(foco)) {
            focusNextChild();
            return true;
        }
    }
    return TF_Global_Form5::eventFilter(objeto, evento);
}

// One printer object serves the whole life of the form, so settings made in the dialog are still
// there for the next print.
QPrinter &TF_Print_Form5::impressora()
{
    if (!m_impressora)
        m_impressora = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_impressora;
}

QPrintDialog *TF_Print_Form5::PrintDialog1()
{
    if (!m_printDialog) {
        // The dialog edits the form's own printer, which is how its choices reach the printing
        // code.
        m_printDialog = new QPrintDialog(&impressora(), this);
        m_printDialog->setObjectName(QStringLiteral("PrintDialog1"));
        m_printDialog->setOption(QAbstractPrintDialog::PrintPageRange, true);
        m_printDialog->setOption(QAbstractPrintDialog::PrintToFile, true);
    }
    return m_printDialog;
}

void TF_Print_Form5::Preview(QObject *, Relatorio &Report)
{
    // Being a local object, the preview window is destroyed on return and also when Execute
    // throws.
    TF_Preview previa(this);
    previa.Execute(Report);
}

bool TF_Print_Form5::ImprimeRelatorio(Relatorio &Report)
{
    // The leading :: selects the free function; without it the member of the same name would hide
    // it.
    return ::ImprimeRelatorio(Report, *PrintDialog1());
}

bool TF_Print_Form5::B_ConfiguraClick()
{
    QPrintDialog *dialogo = PrintDialog1();
    // This is the same dialog that ImprimeRelatorio uses, so what is confirmed here is the
    // starting point of the next print.
    return ApresentaDialogo(*dialogo, {QStringLiteral("PrintDialog1"), windowTitle(), 0,
                                       {ResultadoModal::Ok, ResultadoModal::Cancel}, false})
           == QDialog::Accepted;
}

void TF_Print_Form5::exportar_pdf(Relatorio &ppRelatorio, const QString &caminho)
{
    if (!podeGravar(caminho))
        return;
    // A report already laid out, for example by an earlier preview, is written as it stands. The
    // overwrite question comes first, so a refusal costs no layout work.
    if (!ppRelatorio.gerado())
        ppRelatorio.gera();
    ppRelatorio.gravaPdf(caminho);
    Informacao(tr("Relatório exportado com sucesso"));
}

void TF_Print_Form5::exportar_excel(TQuery &Q_Registro, const QString &caminho, int NumeroTotalColunas)
{
    if (!podeGravar(caminho))
        return;
    // Nothing is caught here: a failed write goes to the caller as an exception and the success
    // message is skipped.
    GravaPlanilha(Q_Registro, todosOsCampos(Q_Registro, NumeroTotalColunas), caminho, true);
    Informacao(tr("Relatório exportado com sucesso"));
}

void TF_Print_Form5::exportar_excel2(TQuery &Q_Registro, const QString &caminho)
{
    gravaEOferece(Q_Registro, todosOsCampos(Q_Registro, 0), caminho);
}

void TF_Print_Form5::exportar_excel_filtro_fields(TQuery &Q_Registro, const QString &pFields, const QString &caminho)
{
    QList<int> campos;
    for (int i = 0; i < Q_Registro.fieldCount(); ++i)
        if (pFields.contains(u',' + RotuloCampo(Q_Registro, i) + u','))
            campos.append(i);
    gravaEOferece(Q_Registro, campos, caminho);
}

void TF_Print_Form5::exportar_csv_filtro_fields(TQuery &DataSet, const QString &caminho, const QString &pJsonArrayStr)
{
    try {
        // The column list is parsed inside the try, so an exception from bad JSON is reported in
        // the same way as a write error.
        GravaCsv(DataSet, DataSet.recNo(), LeColunasCsv(pJsonArrayStr), caminho);
    } catch (const std::exception &e) {
        throw Erro(tr("Erro ao Gerar Arquivo!") + u'\n' + mensagemDe(e));
    }
}

void TF_Print_Form5::exportar_relatorio(TQuery &Q_Registro, Relatorio &ppRelatorio, int NumeroTotalColunas)
{
    TF_RelatorioExportar exportar(this);
    // The dialog only borrows these two objects, which is enough because it is gone before this
    // method returns. They must be set before it is shown.
    exportar.Q_Registro = &Q_Registro;
    exportar.ppRelatorio = &ppRelatorio;
    exportar.NumeroTotalColunas = NumeroTotalColunas;
    ApresentaDialogo(exportar, {QStringLiteral("F_RelatorioExportar"), exportar.windowTitle(), 0, {}, false});
}

void TF_Print_Form5::AbrePlanilha(const QString &caminho)
{
    if (!AbreNoProgramaPadrao(caminho))
        CaixaMensagem(QMessageBox::Warning, tr(".:: Advertência ::."),
                      tr("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.") + u'\n'
                          + tr("Verifique se algum destes softwares estão instalado!"));
}
