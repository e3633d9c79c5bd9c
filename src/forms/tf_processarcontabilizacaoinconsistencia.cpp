#include "tf_processarcontabilizacaoinconsistencia.h"

#include "mensagens.h"
#include "modeloquery.h"
#include "session/erros.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget *parent)
    : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(900, 500);

    B_Imprime = criaBotaoBarra(ToolBar1, QStringLiteral("B_Imprime"), TamanhoBotao);
    connect(B_Imprime, &QToolButton::clicked, this, protegido([this](auto &&...) { B_ImprimeClick(); }));

    Q_Inconsistencia = new TQuery(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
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
    layout->addWidget(cxGrid1, 1);
    layout->addWidget(lblTotal);
    connect(DS_Inconsistencia, &QAbstractItemModel::modelReset, this, &TF_ProcessarContabilizacaoInconsistencia::atualizaTotal);

    sEmpresaContabil = NomeEmpresa(EmpresaAtual());
    const QString hoje = DataHoraServidor().date().toString(QLatin1String(FormatoDataCurta));
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
    TF_ProcessarContabilizacaoInconsistencia::traduz();
}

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
    atualizaTotal();
}

void TF_ProcessarContabilizacaoInconsistencia::atualizaTotal()
{
    lblTotal->setText(QStringLiteral("Total:") + QLocale::c().toString(DS_Inconsistencia->rowCount()));
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick()
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageSize(QPageSize(QPageSize::A4));
    QPrintPreviewDialog previa(&impressora, this);
    previa.setObjectName(QStringLiteral("Relatorio"));
    previa.setWindowTitle(tr("Relação Inconsistências Contabilização"));
    connect(&previa, &QPrintPreviewDialog::paintRequested, this,
            protegido([this](QPrinter *destino) { Relatorio(*destino); }));
    ApresentaDialogo(previa, {QStringLiteral("QPrintPreviewDialog"), previa.windowTitle(), 0, {}, false});
}

int TF_ProcessarContabilizacaoInconsistencia::Relatorio(QPagedPaintDevice &dispositivo)
{
    dispositivo.setPageSize(QPageSize(QPageSize::A4));
    const QString emissao = DataHoraServidor().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    QPainter pintor(&dispositivo);
    const QRect pagina = pintor.viewport();
    const double escala = dispositivo.logicalDpiY() / 72.0;
    auto fonte = [](double pontos, bool negrito) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(pontos);
        f.setBold(negrito);
        return f;
    };
    const QFont fonteTitulo = fonte(13, true), fonteCabecalho = fonte(8, true), fonteTexto = fonte(8, false);
    const int espaco = int(4 * escala);

    // Columns: company, date, key, kind, document and the full description.
    const QList<double> proporcoes{0.08, 0.12, 0.16, 0.10, 0.14, 0.40};
    const QStringList titulos{tr("Empresa"), tr("Data"), tr("Chave"), tr("Espécie"), tr("Documento"), tr("Descrição")};
    QList<QRect> colunas;
    int x = pagina.left();
    for (double proporcao : proporcoes) {
        const int largura = int(pagina.width() * proporcao);
        colunas.append(QRect(x, 0, largura - espaco, 0));
        x += largura;
    }

    int paginas = 1;
    int y = 0;
    bool linhasNaPagina = false;
    const int alturaTexto = QFontMetrics(fonteTexto, &dispositivo).height();
    const int rodape = pagina.bottom() - alturaTexto - espaco;
    auto cabecalho = [&] {
        y = pagina.top();
        pintor.setFont(fonteTitulo);
        const int alturaTitulo = QFontMetrics(fonteTitulo, &dispositivo).height();
        pintor.drawText(QRect(pagina.left(), y, pagina.width(), alturaTitulo), Qt::AlignCenter,
                        tr("Relação Inconsistências Contabilização"));
        y += alturaTitulo + espaco;
        pintor.setFont(fonteTexto);
        pintor.drawText(QRect(pagina.left(), y, pagina.width(), alturaTexto), Qt::AlignLeft,
                        tr("Empresa:") + u' ' + sEmpresaContabil);
        y += alturaTexto;
        pintor.drawText(QRect(pagina.left(), y, pagina.width(), alturaTexto), Qt::AlignLeft,
                        tr("Período:") + u' ' + sPeriodoContabil);
        y += alturaTexto + espaco;
        pintor.setFont(fonteCabecalho);
        for (int i = 0; i < colunas.size(); ++i)
            pintor.drawText(colunas[i].adjusted(0, y, 0, y + alturaTexto), Qt::AlignLeft | Qt::AlignVCenter, titulos[i]);
        y += alturaTexto;
        pintor.drawLine(pagina.left(), y, pagina.right(), y);
        y += espaco;
        pintor.setFont(fonteTexto);
    };
    auto fechaPagina = [&] {
        pintor.drawLine(pagina.left(), rodape, pagina.right(), rodape);
        const QRect linha(pagina.left(), rodape + espaco, pagina.width(), alturaTexto);
        pintor.drawText(linha, Qt::AlignLeft, tr("Emissão:") + u' ' + emissao);
        pintor.drawText(linha, Qt::AlignRight, tr("Pag.:") + u' ' + QString::number(paginas));
    };

    cabecalho();
    TQuery &q = *Q_Inconsistencia;
    const QStringList campos{QStringLiteral("codigo_empresa"), QStringLiteral("data"), QStringLiteral("chave"),
                             QStringLiteral("especie"), QStringLiteral("documento"), QStringLiteral("descricao_erro")};
    QList<int> indices;
    for (const QString &campo : campos)
        indices.append(q.fields().indexOf(campo));
    for (int linha = 0; linha < q.recordCount(); ++linha) {
        const QString descricao = q.rowValue(linha, indices.last()).toString();
        const int alturaDescricao = pintor.boundingRect(colunas.last().adjusted(0, 0, 0, 10000),
                                                        Qt::AlignLeft | Qt::TextWordWrap, descricao).height();
        const int altura = std::max(alturaTexto, alturaDescricao);
        // A line that does not fit goes to the next page (a line taller than a page is cut).
        if (y + altura > rodape - espaco && linhasNaPagina) {
            fechaPagina();
            dispositivo.newPage();
            ++paginas;
            cabecalho();
            linhasNaPagina = false;
        }
        linhasNaPagina = true;
        for (int i = 0; i + 1 < campos.size(); ++i)
            pintor.drawText(colunas[i].adjusted(0, y, 0, y + alturaTexto), Qt::AlignLeft | Qt::AlignTop,
                            TextoValor(q.rowValue(linha, indices[i])));
        pintor.drawText(colunas.last().adjusted(0, y, 0, std::min(y + altura, rodape - espaco)),
                        Qt::AlignLeft | Qt::TextWordWrap, descricao);
        y += altura + espaco / 2;
    }
    fechaPagina();
    return paginas;
}
