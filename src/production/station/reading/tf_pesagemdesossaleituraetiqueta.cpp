/*
 * Collects the labels of one trolley in a stay-on-top dialog until the number held in
 * qtd_registros is reached. A typed code goes to the station's LerCodigoBarraAcumulado, and the
 * row count of qEtq tells whether it was taken. Rows enter through adicionaEtiqueta, which numbers
 * and posts them and refreshes the three counters from qtd_registros and the row count. OK is held
 * back while labels are missing, and a close request is ignored as long as the modal result is
 * Nenhum.
 */
#include "production/station/reading/tf_pesagemdesossaleituraetiqueta.h"

#include "production/station/tf_pesagemdesossadetalhe.h"

#include "forms/formbase.h"
#include "forms/mensagens.h"
#include "forms/modeloquery.h"
#include "session/tquery.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// The labels of one hook trolley: the columns of a read label, no row.
QStringList SqlEtiquetasLidas()
{
    // The casts give every column a type that a bare null would lack, and the false condition
    // keeps the result empty, so opening the query only builds the structure that adicionaEtiqueta
    // fills.
    return {
        QStringLiteral("select cast(null as bigint) as id_registro_abate, cast(null as integer) as id_etiqueta,"),
        QStringLiteral("       cast(null as integer) as id_especie, cast(null as integer) as id_tipificacao,"),
        QStringLiteral("       cast(null as integer) as id_qualidade, cast(null as varchar(40)) as codbar_etiqueta,"),
        QStringLiteral("       cast(null as integer) as banda, cast(null as integer) as tipo_peca,"),
        QStringLiteral("       cast(null as bigint) as id_carcaca_pesagem, cast(null as integer) as id_endereco_almoxarifado,"),
        QStringLiteral("       cast(null as integer) as sequencial_produto, cast(null as integer) as id_ordem_producao"),
        QStringLiteral(" where false"),
    };
}

QLabel *contador(QWidget *pai, const char *nome, const QString &cor)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    QFont fonte = l->font();
    fonte.setPointSize(36);
    fonte.setBold(true);
    l->setFont(fonte);
    l->setAlignment(Qt::AlignCenter);
    if (!cor.isEmpty())
        l->setStyleSheet(QStringLiteral("color: %1;").arg(cor));
    return l;
}

QString formato000(int valor)
{
    // The absolute value is padded and the sign put in front, so 7 gives "007" and -2 gives
    // "-002". Three is a minimum width: 1234 is shown whole.
    return (valor < 0 ? QStringLiteral("-") : QString()) + QStringLiteral("%1").arg(std::abs(valor), 3, 10, QLatin1Char('0'));
}

} // namespace

TF_PesagemDesossaLeituraEtiqueta::TF_PesagemDesossaLeituraEtiqueta(TF_PesagemDesossaDetalhe *estacao)
    : TFilter5(estacao), m_estacao(estacao)
{
    setObjectName(QStringLiteral("F_PesagemDesossaLeituraEtiqueta"));
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);

    qEtq = new TQuery(this);
    qEtq->setObjectName(QStringLiteral("qEtq"));
    qEtq->SQL = SqlEtiquetasLidas();
    // The select names no table, so posted rows have nowhere to go on the server; cached updates
    // keep them in the dataset.
    qEtq->CachedUpdates = true;
    dsEtq = new ModeloQuery(qEtq, this);
    ModeloQuery::Coluna ordem(QStringLiteral("ID_ETIQUETA"), tr("Ordem"));
    ordem.somenteLeitura = true;
    ModeloQuery::Coluna codigo(QStringLiteral("CODBAR_ETIQUETA"), tr("Código de Barras"));
    codigo.somenteLeitura = true;
    dsEtq->setColunas({ordem, codigo});

    auto *l = new QGridLayout(areaCliente());
    DBGrid1 = new QTableView(areaCliente());
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setModel(dsEtq);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    l->addWidget(DBGrid1, 0, 0, 1, 3);
    cbCodBarManual = new QCheckBox(areaCliente());
    cbCodBarManual->setObjectName(QStringLiteral("cbCodBarManual"));
    edtCodBarManual = new QLineEdit(areaCliente());
    edtCodBarManual->setObjectName(QStringLiteral("edtCodBarManual"));
    // Starts disabled to match the unticked box; cbCodBarManualClick keeps the two in step from
    // then on.
    edtCodBarManual->setEnabled(false);
    l->addWidget(cbCodBarManual, 1, 0);
    l->addWidget(edtCodBarManual, 1, 1, 1, 2);
    const auto titulo = [this](const char *nome) {
        auto *t = new QLabel(areaCliente());
        t->setObjectName(QString::fromLatin1(nome));
        t->setAlignment(Qt::AlignCenter);
        return t;
    };
    lblTituloGancheira = titulo("lblTituloGancheira");
    lblTituloLidas = titulo("lblTituloLidas");
    lblTituloRestantes = titulo("lblTituloRestantes");
    lblGancheira = contador(areaCliente(), "lblGancheira", QString());
    lblLidas = contador(areaCliente(), "lblLidas", QString());
    lblRestantes = contador(areaCliente(), "lblRestantes", QStringLiteral("red"));
    l->addWidget(lblTituloGancheira, 2, 0);
    l->addWidget(lblTituloLidas, 2, 1);
    l->addWidget(lblTituloRestantes, 2, 2);
    l->addWidget(lblGancheira, 3, 0);
    l->addWidget(lblLidas, 3, 1);
    l->addWidget(lblRestantes, 3, 2);
    resize(460, 420);

    // clicked is not emitted by setChecked, which is why showEvent calls cbCodBarManualClick
    // itself after ticking the box.
    connect(cbCodBarManual, &QCheckBox::clicked, this, [this](bool) { cbCodBarManualClick(); });
    // Upper case, whatever the keyboard sends.
    connect(edtCodBarManual, &QLineEdit::textEdited, this, [this](const QString &texto) {
        const QString maiusculas = texto.toUpper();
        if (maiusculas != texto) {
            // setText sends the cursor to the end, so a correction in the middle of the code would
            // lose its place without this. It does not emit textEdited, so the handler does not
            // call itself.
            const int cursor = edtCodBarManual->cursorPosition();
            edtCodBarManual->setText(maiusculas);
            edtCodBarManual->setCursorPosition(cursor);
        }
    });
    DefineOnExit(edtCodBarManual, [this](QWidget *) { edtCodBarManualExit(); });
    // Must come after the widgets are created, because it writes their texts. Naming the class
    // makes plain that no override of a derived class is reached during construction.
    TF_PesagemDesossaLeituraEtiqueta::traduz();
    FormCreate();
}

void TF_PesagemDesossaLeituraEtiqueta::traduz()
{
    TFilter5::traduz();
    setWindowTitle(tr("Etiquetas Lidas"));
    cbCodBarManual->setText(tr("F12 - Manual "));
    lblTituloGancheira->setText(tr("Gancheira"));
    lblTituloLidas->setText(tr("Lidas"));
    lblTituloRestantes->setText(tr("Restantes"));
}

void TF_PesagemDesossaLeituraEtiqueta::FormCreate()
{
    // Whoever sets qtd_registros later must also call AtualizaResumoEtiquetas, or the labels show
    // the old number until the next row is added.
    qtd_registros = 0;
    setResult(ResultadoModal::Nenhum);
    qEtq->close();
    qEtq->open();
    AtualizaResumoEtiquetas();
}

void TF_PesagemDesossaLeituraEtiqueta::showEvent(QShowEvent *event)
{
    TFilter5::showEvent(event);
    // When the station reports manual keyboard reading, the box is ticked and locked so that
    // typing cannot be switched off. Otherwise it is only unlocked and keeps the tick it had.
    const bool teclado = m_estacao->leitorTecladoManual();
    if (teclado) {
        cbCodBarManual->setChecked(true);
        cbCodBarManual->setEnabled(false);
        cbCodBarManualClick();
    } else {
        cbCodBarManual->setEnabled(true);
    }
}

bool TF_PesagemDesossaLeituraEtiqueta::FormKeyPress(QKeyEvent *tecla)
{
    // F12 counts only without modifiers. It returns true even when the box is locked, so TFilter5
    // does not get the key.
    if (tecla->key() == Qt::Key_F12 && tecla->modifiers() == Qt::NoModifier) {
        if (cbCodBarManual->isEnabled())
            cbCodBarManual->click();
        return true;
    }
    return TFilter5::FormKeyPress(tecla);
}

void TF_PesagemDesossaLeituraEtiqueta::cbCodBarManualClick()
{
    const bool marcado = cbCodBarManual->isChecked();
    edtCodBarManual->setEnabled(marcado);
    if (marcado)
        edtCodBarManual->setFocus();
    else
        edtCodBarManual->clear();
}

void TF_PesagemDesossaLeituraEtiqueta::edtCodBarManualExit()
{
    const QString texto = edtCodBarManual->text().trimmed();
    if (texto.isEmpty())
        return;
    // The reading is judged by its effect on qEtq: with 4 rows before and 5 after, the code was
    // taken and the field is cleared for the next one.
    const int antes = qEtq->recordCount();
    m_estacao->LerCodigoBarraAcumulado(texto);
    // A label that added no row stays for correction.
    if (qEtq->recordCount() == antes)
        return;
    edtCodBarManual->clear();
    // The focus returns only for a station that types its codes, and only while the field can
    // still receive it; otherwise it stays where the operator moved it.
    if (edtCodBarManual->isEnabled() && cbCodBarManual->isChecked() && m_estacao->leitorTecladoManual()
        && edtCodBarManual->isVisible())
        edtCodBarManual->setFocus();
}

void TF_PesagemDesossaLeituraEtiqueta::adicionaEtiqueta(const QVariantMap &campos)
{
    // Counted before append, so the new row is not included: with 4 rows present it becomes number
    // 5.
    const int ordem = qEtq->recordCount() + 1;
    qEtq->append();
    for (auto i = campos.cbegin(); i != campos.cend(); ++i)
        qEtq->setFieldValue(i.key(), i.value());
    // Written after the loop, so the reading order replaces any ID_ETIQUETA that came in campos.
    qEtq->setFieldValue(QStringLiteral("ID_ETIQUETA"), ordem);
    qEtq->post();
    qEtqAfterPost();
}

void TF_PesagemDesossaLeituraEtiqueta::qEtqAfterPost()
{
    AtualizaResumoEtiquetas();
}

void TF_PesagemDesossaLeituraEtiqueta::AtualizaResumoEtiquetas()
{
    // A closed query counts as nothing read. With 10 expected and 4 read the labels show 010, 004
    // and 006; more rows than expected give a negative remainder.
    const int lidas = qEtq->active() ? qEtq->recordCount() : 0;
    lblGancheira->setText(formato000(qtd_registros));
    lblLidas->setText(formato000(lidas));
    lblRestantes->setText(formato000(qtd_registros - lidas));
}

void TF_PesagemDesossaLeituraEtiqueta::SpeedButton2Click()
{
    const int lidas = qEtq->recordCount();
    // Only a shortfall blocks OK: 9 of 10 is refused, while 10 or more goes on to the base class.
    if (lidas < qtd_registros) {
        MostraMensagem(tr("Foram lidas ") + QString::number(lidas) + tr(" etiquetas. Porém foi informado ")
                           + QString::number(qtd_registros) + tr(" peças na gancheira!") + u'\n'
                           + tr("Cancele a operação ou complete a leitura!"),
                       20);
        return;
    }
    TFilter5::SpeedButton2Click();
}

void TF_PesagemDesossaLeituraEtiqueta::SpeedButton1Click()
{
    TFilter5::SpeedButton1Click();
}

void TF_PesagemDesossaLeituraEtiqueta::closeEvent(QCloseEvent *event)
{
    // The missing title bar button does not stop a close request from the keyboard or the window
    // system, so those are caught here until a result has been set.
    if (result() == ResultadoModal::Nenhum) {
        event->ignore();
        MostraMensagem(tr("Você deve confirmar no botão \"OK\" ou cancelar o processo no botão \"Cancela\" para sair "
                          "desse tela!"),
                       20);
        return;
    }
    TFilter5::closeEvent(event);
}
