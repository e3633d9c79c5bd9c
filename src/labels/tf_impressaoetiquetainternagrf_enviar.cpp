/*
 * Shows the package selection's file rows and sends the ticked ones to the printer port, recording
 * the outcome of each. The table works directly on the selection's own model, reached through the
 * global pointer, so ticks and statuses changed here are changed in the selection too. A failed
 * file does not stop the run: it is counted, and one closing message tells whether there were
 * failures. The creator must set the port before the files are sent.
 */
#include "tf_impressaoetiquetainternagrf_enviar.h"

#include "pacotesgrf.h"
#include "saidaimpressora.h"
#include "tf_impressaoetiquetainternagrf.h"

#include "forms/caixaerro.h"
#include "forms/caixamensagem.h"
#include "forms/formbase.h"
#include "forms/mensagens.h"
#include "session/erros.h"
#include "session/rotinas.h"

#include <QHeaderView>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

TF_ImpressaoEtiquetaInternaGRF_Enviar::TF_ImpressaoEtiquetaInternaGRF_Enviar(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ImpressaoEtiquetaInternaGRF_Enviar"));
    btnConfirmar = criaBotaoBarraAntes(ToolBar1, QStringLiteral("btnConfirmar"), TamanhoBotao, B_Sair);
    connect(btnConfirmar, &QToolButton::clicked, this, protegido([this](bool) { btnConfirmarClick(); }));

    grdGRFItem = new QTableView(areaCliente());
    grdGRFItem->setObjectName(QStringLiteral("grdGRFItem"));
    grdGRFItem->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdGRFItem->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdGRFItem->verticalHeader()->hide();
    grdGRFItem->horizontalHeader()->setStretchLastSection(true);
    // Without a selection the table simply has no model and sending does nothing.
    if (F_ImpressaoEtiquetaInternaGRF) {
        grdGRFItem->setModel(F_ImpressaoEtiquetaInternaGRF->Q_GrfItem);
        grdGRFItem->setColumnWidth(TF_ImpressaoEtiquetaInternaGRF::ArquivoSelecionado, 28);
        // Cell editing is off, so a click in the tick column is what toggles a row. The global
        // pointer is read again at each click because the selection may be gone by then.
        connect(grdGRFItem, &QTableView::clicked, this, [](const QModelIndex &indice) {
            TF_ImpressaoEtiquetaInternaGRF *selecao = F_ImpressaoEtiquetaInternaGRF;
            if (selecao && indice.column() == TF_ImpressaoEtiquetaInternaGRF::ArquivoSelecionado)
                selecao->defineSelecionado(selecao->Q_GrfItem, indice.row(),
                                           !selecao->selecionado(selecao->Q_GrfItem, indice.row()));
        });
    }
    Memo1 = new QPlainTextEdit(areaCliente());
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    Memo1->setMaximumHeight(120);

    auto *layout = new QVBoxLayout(areaCliente());
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(grdGRFItem, 1);
    layout->addWidget(Memo1);
    resize(640, 420);
    // Called last because it sets the text of btnConfirmar, which must exist. The class is named
    // because a virtual call in a constructor does not reach a derived class.
    TF_ImpressaoEtiquetaInternaGRF_Enviar::traduz();
}

void TF_ImpressaoEtiquetaInternaGRF_Enviar::traduz()
{
    TF_Single_Form5::traduz();
    setWindowTitle(tr("Selecionar Arquivos"));
    btnConfirmar->setText(tr("&Enviar"));
    btnConfirmar->setToolTip(tr("Envia .GRF para a Impressora"));
}

int TF_ImpressaoEtiquetaInternaGRF_Enviar::Executa()
{
    // The title handed over is the translated one that traduz has set.
    return ApresentaDialogo(*this, {QStringLiteral("TF_ImpressaoEtiquetaInternaGRF_Enviar"), windowTitle(), 0, {}, false});
}

// Each ticked file in turn: its content to the port as it is, then its log row on a session of
// its own. A file sent is unticked; a failed one stays ticked for the next try.
void TF_ImpressaoEtiquetaInternaGRF_Enviar::btnConfirmarClick()
{
    Memo1->clear();
    TF_ImpressaoEtiquetaInternaGRF *selecao = F_ImpressaoEtiquetaInternaGRF;
    if (!selecao)
        return;
    QStandardItemModel *itens = selecao->Q_GrfItem;
    bool algum = false;
    // Stops at the first ticked row; this pass only asks whether there is anything to send.
    for (int linha = 0; linha < itens->rowCount() && !algum; ++linha)
        algum = selecao->selecionado(itens, linha);
    if (!algum) {
        CaixaMensagem(QMessageBox::Warning, tr("Aviso"), tr("É Necessário selecionar ao menos um arquivo!"));
        return;
    }
    const QString estacao = NomeEstacao();
    int falhas = 0;
    // Created after the first file that is sent and then reused, so a run in which every file
    // fails creates no log object.
    std::unique_ptr<RegistroEnvioGrf> registro;
    // item() returns null for a cell that was never filled, so each row needs an item in the
    // status column.
    const auto status = [itens](int linha, const QString &texto) {
        itens->item(linha, TF_ImpressaoEtiquetaInternaGRF::ArquivoStatus)->setText(texto);
    };
    for (int linha = 0; linha < itens->rowCount(); ++linha) {
        if (!selecao->selecionado(itens, linha))
            continue;
        // The row number is also the index in the selection's file list, so rows and files must
        // stay in the same order.
        const ArquivoGrf arquivo = selecao->arquivo(linha);
        // Tested for each ticked file, so each one gets its own error box, memo line and status,
        // and keeps its tick.
        if (PortaGrfRecusada(sPorta)) {
            ExibeErro(tr("Porta inválida! (%1)").arg(sPorta));
            Memo1->appendPlainText(tr("FALHA: Operação cancelada. Arquivo %1").arg(arquivo.nome));
            status(linha, tr("Falhou"));
            ++falhas;
            continue;
        }
        try {
            // The inner handler deals with printer errors, where the stage decides the wording.
            // Other exceptions, such as one raised while the log row is written, go to the outer
            // handler.
            try {
                EnviaArquivoGrf(ConteudoArquivoGrf(arquivo.id), sPorta);
            } catch (const ErroImpressora &e) {
                // A port that cannot be opened is denied access; any other failure says its cause.
                QString causa = e.mensagem();
                // The message adds its own full stop after the cause, so one already there is cut
                // to avoid two in a row.
                if (causa.endsWith(u'.'))
                    causa.chop(1);
                Memo1->appendPlainText(e.etapa() == ErroImpressora::Abertura
                                           ? tr("FALHA: Acesso Negado. Arquivo %1").arg(arquivo.nome)
                                           : tr("FALHA: %1. Arquivo %2").arg(causa, arquivo.nome));
                status(linha, tr("Falhou"));
                ++falhas;
                continue;
            }
            Memo1->appendPlainText(tr("SUCESSO: Arquivo %1 OK!").arg(arquivo.nome));
            // The tick is cleared before the log row is written. If logging then fails, the file
            // is not sent again on the next try, but its status turns to failed, the memo gets a
            // second line and the run counts a failure.
            selecao->defineSelecionado(itens, linha, false);
            status(linha, tr("Enviado com sucesso!"));
            if (!registro)
                registro = std::make_unique<RegistroEnvioGrf>();
            registro->registra(arquivo, estacao, sPorta);
        } catch (const std::exception &e) {
            Memo1->appendPlainText(tr("FALHA: %1. Arquivo %2").arg(mensagemDe(e), arquivo.nome));
            status(linha, tr("Falhou"));
            ++falhas;
        }
    }
    // An index exists only when there is at least one row; the focus goes back to the first.
    if (itens->rowCount() > 0)
        grdGRFItem->setCurrentIndex(itens->index(0, 0));
    if (falhas > 0)
        CaixaMensagem(QMessageBox::Warning, tr("Aviso"),
                      tr("Procedimento de Envio concluído com falhas, verifique e tente novamente!"));
    else
        Informacao(tr("Procedimento de Envio concluído!"));
}
