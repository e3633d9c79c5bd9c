/*
 * Runs the dialog that shows a stocked label's details and asks for a valid reason before a second
 * copy. Executa, or showEvent when the dialog is shown directly, calls FormShow, which queries the
 * lot entry set by the caller, fills the labels and reports whether a row came back. The typed
 * reason then passes through ValidaMotivo on leaving the field, on Enter, after a search and on
 * OK. Two flags steer this: m_mostrado keeps showEvent from loading again, and m_validando stops a
 * validation from starting inside another.
 */
#include "tf_impressao2via.h"

#include "forms/formbase.h"
#include "forms/mensagens.h"
#include "forms/relatorioformato.h"
#include "forms/tf_impressaoetiquetasmensagem.h"
#include "forms/tf_pesquisaglobal5.h"
#include "host/biblioteca.h"
#include "session/erros.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QScopedValueRollback>
#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

const QColor Azul(0, 0, 255);
const QColor Marinho(0, 0, 128);
const QColor Vermelho(255, 0, 0);

const QString MascaraQuantidade = QStringLiteral("##,###,##0");
const QString MascaraPeso = QStringLiteral("##,###,##0.000");

// The label's lot entry while it is in stock (not shipped, not tied to an order item), with
// its product (and the product's material), lot, plan item and weighing.
const QStringList SqlEtiqueta = {
    QStringLiteral("select case when length(trim(p.codigo_produto)) < 5 then lpad(trim(p.codigo_produto), 5, '0')"),
    QStringLiteral("            else trim(p.codigo_produto) end || ' - ' || p.descricao as DESCRICAO_PRODUTO,"),
    QStringLiteral("       pl.numero_lote as NUMERO_LOTE,"),
    QStringLiteral("       le.quantidade as QUANTIDADE,"),
    QStringLiteral("       le.peso + le.tara_total as PESO_BRUTO,"),
    QStringLiteral("       le.tara_total as TARA_TOTAL,"),
    QStringLiteral("       le.peso as PESO_LIQUIDO,"),
    QStringLiteral("       le.usuario_criacao as USUARIO_CRIACAO,"),
    QStringLiteral("       le.data_producao as DATA_PRODUCAO,"),
    QStringLiteral("       le.numero_caixa as NUMERO_CAIXA"),
    QStringLiteral("  from varno_pcp.lote_entrada le"),
    QStringLiteral("  join varno_ven.produto p on p.sequencial_produto = le.sequencial_produto"),
    QStringLiteral("  join varno_mat.material m on m.codigo_material = p.codigo_material"),
    QStringLiteral("  left join varno_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote"),
    QStringLiteral("  left join varno_pcp.item_tabela_pcp it on it.id_item_tabela_pcp = le.id_item_tabela_pcp"),
    QStringLiteral("  left join varno_pec.pesagem_desossa pd on pd.id_lote_entrada = le.id_lote_entrada"),
    QStringLiteral(" where le.id_lote_entrada = :ID_LOTE_ENTRADA"),
    QStringLiteral("   and le.expedido = 0"),
    QStringLiteral("   and le.id_item_pedido_lote is null"),
};

const QString SqlMotivos = QStringLiteral(
    "select ID_MOTIVO_SEGUNDA_VIA as \"Código\", DESCRICAO as \"Descrição\" from VARNO_PCP.MOTIVO_SEGUNDA_VIA");

// nome is both the query column and the objectName of its data label; an empty mascara means the
// value is shown as plain text.
struct Coluna {
    const char *nome;
    QColor cor;
    QString mascara;
};

// Rows are matched by position: m_dados and m_titulos follow this order, and so must the titles in
// traduz. The entries copy the colours and masks at start-up, so those constants have to stay
// defined above this table.
const Coluna Colunas[] = {
    {"DESCRICAO_PRODUTO", Azul, {}},        {"NUMERO_LOTE", Marinho, {}},
    {"QUANTIDADE", Marinho, MascaraQuantidade}, {"PESO_BRUTO", Marinho, MascaraPeso},
    {"TARA_TOTAL", Marinho, MascaraPeso},   {"PESO_LIQUIDO", Vermelho, MascaraPeso},
    {"USUARIO_CRIACAO", Marinho, {}},       {"DATA_PRODUCAO", Marinho, {}},
    {"NUMERO_CAIXA", Marinho, {}},
};

QFont fonteArial(int pixels, bool negrito)
{
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    return fonte;
}

void pinta(QLabel *rotulo, const QColor &cor)
{
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::WindowText, cor);
    rotulo->setPalette(paleta);
}

} // namespace

TF_Impressao2Via::TF_Impressao2Via(QWidget *parent) : TFilter5(parent)
{
    setObjectName(QStringLiteral("F_Impressao2Via"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    lblMotivoEstorno = new QLabel(areaCliente());
    lblMotivoEstorno->setObjectName(QStringLiteral("lblMotivoEstorno"));
    edtMotivo = new QLineEdit(areaCliente());
    edtMotivo->setObjectName(QStringLiteral("edtMotivo"));
    edtMotivo->setFont(fonteArial(16, true));
    edtMotivo->setFixedWidth(90);
    lblMotivoEstorno->setBuddy(edtMotivo);
    btnMotivo = new QToolButton(areaCliente());
    btnMotivo->setObjectName(QStringLiteral("btnMotivo"));
    btnMotivo->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // Without focus of its own, the button leaves the cursor in edtMotivo when clicked, so the
    // click does not count as leaving the field and set off a validation of half-typed text before
    // the search opens.
    btnMotivo->setFocusPolicy(Qt::NoFocus);
    btnMotivo->setAutoRaise(true);
    txtMotivo = new QLabel(QStringLiteral("-"), areaCliente());
    txtMotivo->setObjectName(QStringLiteral("txtMotivo"));
    txtMotivo->setFont(fonteArial(16, true));
    pinta(txtMotivo, Marinho);

    GroupBox1 = new QGroupBox(areaCliente());
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    auto *grade = new QGridLayout(GroupBox1);
    grade->setColumnStretch(1, 1);
    int linha = 0;
    for (const Coluna &coluna : Colunas) {
        auto *titulo = new QLabel(GroupBox1);
        titulo->setObjectName(QStringLiteral("Label%1").arg(linha + 1));
        auto *dado = new QLabel(GroupBox1);
        dado->setObjectName(QString::fromLatin1(coluna.nome));
        QFont negrito = dado->font();
        negrito.setBold(true);
        dado->setFont(negrito);
        pinta(dado, coluna.cor);
        grade->addWidget(titulo, linha, 0, Qt::AlignRight);
        grade->addWidget(dado, linha, 1);
        m_titulos << titulo;
        m_dados << dado;
        ++linha;
    }

    auto *motivo = new QHBoxLayout;
    motivo->addWidget(lblMotivoEstorno);
    motivo->addWidget(edtMotivo);
    motivo->addWidget(btnMotivo);
    motivo->addWidget(txtMotivo, 1);
    auto *layout = new QVBoxLayout(areaCliente());
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addLayout(motivo);
    layout->addWidget(GroupBox1, 1);

    Q_Etiqueta = new TQuery(this);
    Q_Etiqueta->setObjectName(QStringLiteral("Q_Etiqueta"));
    Q_Etiqueta->SQL = SqlEtiqueta;

    frmMensagem = new TF_ImpressaoEtiquetasMensagem(this);
    frmMensagem->SpeedButton2->hide();
    frmMensagem->SpeedButton3->hide();
    frmMensagem->SpeedButton1->show();

    connect(btnMotivo, &QToolButton::clicked, this, [this] { protegido([this] { btnMotivoClick(); })(); });
    DefineOnExit(edtMotivo, [this](QWidget *) { ValidaMotivo(); });

    // Must come after the widgets are built, since it writes to the labels, the group box and
    // m_titulos.
    TF_Impressao2Via::traduz();
    resize(560, 360);
}

// The field's exit must not validate while the dialog is being taken apart.
TF_Impressao2Via::~TF_Impressao2Via()
{
    DesligaOnExit(edtMotivo, true);
}

void TF_Impressao2Via::traduz()
{
    TFilter5::traduz();
    setWindowTitle(tr("Impressão Segunda Via "));
    lblMotivoEstorno->setText(tr("Motivo"));
    GroupBox1->setTitle(tr("Detalhes da Etiqueta"));
    const QString titulos[] = {tr("Produto"), tr("Lote"), tr("Quantidade"), tr("Peso Bruto"), tr("Tara"),
                               tr("Peso Líquido"), tr("Usuário"), tr("Data de Produção"), tr("Número de Série")};
    // titulos is indexed by the size of m_titulos, which comes from Colunas: a column added there
    // without a title here would read past the end of this array.
    for (qsizetype i = 0; i < m_titulos.size(); ++i)
        m_titulos.at(i)->setText(titulos[i] + u':');
}

QLabel *TF_Impressao2Via::dado(const QString &coluna) const
{
    for (QLabel *rotulo : m_dados)
        if (rotulo->objectName().compare(coluna, Qt::CaseInsensitive) == 0)
            return rotulo;
    return nullptr;
}

int TF_Impressao2Via::Executa()
{
    bool encontrou = false;
    try {
        // The query runs before the dialog is shown, so a label that is not found never opens the
        // window. FormShow sets m_mostrado, which makes the later showEvent skip its own load. An
        // exception leaves encontrou false and ends the same way as a missing label.
        encontrou = FormShow();
    } catch (const std::exception &e) {
        trataExcecao(e);
    }
    if (!encontrou) {
        setResult(ResultadoModal::Cancel);
        return ResultadoModal::Cancel;
    }
    return ApresentaDialogo(*this, {QStringLiteral("TF_Impressao2Via"), windowTitle(), 0,
                                    {ResultadoModal::Ok, ResultadoModal::Cancel}, false});
}

// Shown without Executa (a plain modal loop): the details open as the dialog appears.
void TF_Impressao2Via::showEvent(QShowEvent *event)
{
    TFilter5::showEvent(event);
    if (m_mostrado)
        return;
    bool encontrou = false;
    try {
        encontrou = FormShow();
    } catch (const std::exception &e) {
        trataExcecao(e);
    }
    // Queued, because the dialog is still in the middle of being shown here; done() runs once
    // control is back in the event loop.
    if (!encontrou)
        QMetaObject::invokeMethod(this, [this] { done(ResultadoModal::Cancel); }, Qt::QueuedConnection);
}

bool TF_Impressao2Via::FormShow()
{
    // Set before anything that can throw or show a message, so that a failed load is not repeated
    // by a later show event.
    m_mostrado = true;
    Q_Etiqueta->close();
    // An unset id goes in as a null value. In SQL a comparison with null is not true for any row,
    // so the query comes back empty and the message below follows.
    Q_Etiqueta->setParam(QStringLiteral(":ID_LOTE_ENTRADA"), idLoteEntrada.isNull() ? QVariant() : QVariant(idLoteEntrada.toDouble()));
    Q_Etiqueta->open();
    mostraEtiqueta();
    // The query also filters out shipped lots and those tied to an order item, so an empty result
    // does not prove that the number does not exist; the text names both cases.
    if (Q_Etiqueta->isEmpty()) {
        mensagem(tr("Número de Etiqueta inexistente ou já expedida!") + u'\n'
                 + tr("Caso a etiqueta for expedida, utilize a reimpressão."));
        return false;
    }
    QApplication::beep();
    edtMotivo->setFocus();
    return true;
}

void TF_Impressao2Via::mostraEtiqueta()
{
    const bool temLinha = !Q_Etiqueta->isEmpty();
    for (int i = 0; i < m_dados.size(); ++i) {
        const Coluna &coluna = Colunas[i];
        // With no row an invalid QVariant stands in for the field, so fieldValue is not called on
        // an empty query.
        const QVariant valor = temLinha ? Q_Etiqueta->fieldValue(QString::fromLatin1(coluna.nome)) : QVariant();
        m_dados.at(i)->setText(coluna.mascara.isEmpty() ? TextoValor(valor) : FormataNumero(valor, coluna.mascara));
    }
}

void TF_Impressao2Via::mensagem(const QString &texto)
{
    frmMensagem->Panel1->setText(texto);
    // The buttons are set again on each call, since frmMensagem is public and its state may have
    // been changed elsewhere.
    frmMensagem->SpeedButton2->hide();
    frmMensagem->SpeedButton3->hide();
    frmMensagem->SpeedButton1->show();
    frmMensagem->MostraModal();
}

bool TF_Impressao2Via::ValidaMotivo()
{
    // The message box below can take the focus from the field and so fire its exit handler while
    // this call is still running. The nested call ends here, without a second look-up or message.
    if (m_validando)
        return false;
    const QScopedValueRollback validando(m_validando, true);

    const QString motivo = edtMotivo->text().trimmed();
    // An empty text or "0" means no reason given, which is valid at this point so that the user
    // can leave the field; SpeedButton2Click is where a reason becomes mandatory.
    if (motivo.isEmpty() || motivo == u'0') {
        txtMotivo->clear();
        edtMotivo->clear();
        return true;
    }
    // Reasons are numbered: any other text is no reason of the table.
    bool numero = false;
    motivo.toLongLong(&numero);
    // The conversion serves only as a test; the typed text itself is what gets looked up. "12a"
    // fails it, skips the look-up and is reported like an unknown code.
    const QVariant descricao = numero ? BuscaCampo(QStringLiteral("VARNO_PCP.MOTIVO_SEGUNDA_VIA"), QStringLiteral("DESCRICAO"),
                                                   QStringLiteral("ID_MOTIVO_SEGUNDA_VIA"), motivo)
                                      : QVariant();
    // The typed code stays in the field to be corrected; only the description is cleared, so that
    // it cannot belong to another code.
    if (descricao.isNull()) {
        mensagem(tr("Motivo Impressão 2ª Via não Localizado!"));
        txtMotivo->clear();
        return false;
    }
    txtMotivo->setText(descricao.toString());
    return true;
}

void TF_Impressao2Via::btnMotivoClick()
{
    edtMotivo->setFocus();
    // An existing search form is reused; otherwise a private one is created, and propria deletes
    // it when this method returns.
    TF_PesquisaGlobal5 *pesquisa = F_PesquisaGlobal5;
    std::unique_ptr<TF_PesquisaGlobal5> propria;
    if (!pesquisa) {
        propria = std::make_unique<TF_PesquisaGlobal5>();
        pesquisa = propria.get();
    }
    const QVariant escolhido = pesquisa->Open(SqlMotivos, 1, 2, 3, pgWordSearch);
    if (escolhido.isNull())
        return;
    edtMotivo->setText(TextoValor(escolhido));
    // Setting the text does not move the focus, so the exit handler would not fetch the
    // description of the new code.
    ValidaMotivo();
}

void TF_Impressao2Via::SpeedButton2Click()
{
    // Starts as false, so a validation that breaks off before giving its answer also stops the
    // confirmation.
    bool valido = false;
    protegido([this, &valido] { valido = ValidaMotivo(); })();
    if (!valido)
        return;
    // ValidaMotivo has accepted an empty field, and has turned "0" into one, so this test catches
    // both.
    if (edtMotivo->text().trimmed().isEmpty()) {
        mensagem(tr("É obrigatório informar o motivo da 2ª Via da Etiqueta!"));
        return;
    }
    // Validated just now: leaving the field needs no second look-up.
    DesligaOnExit(edtMotivo, true);
    TFilter5::SpeedButton2Click();
    // Switched on again, because the dialog object outlives this click and the field may be edited
    // further.
    DesligaOnExit(edtMotivo, false);
}

bool TF_Impressao2Via::FormKeyPress(QKeyEvent *tecla)
{
    if (focusWidget() == edtMotivo) {
        if (tecla->key() == Qt::Key_F3) {
            protegido([this] { btnMotivoClick(); })();
            return true;
        }
        // With an unknown reason the key is consumed here and the inherited handling does not run.
        // An empty reason goes through, as it is demanded only on OK. The exit handler is off
        // meanwhile, so a focus change does not repeat the look-up.
        if (teclaEnter(tecla)) {
            bool valido = false;
            protegido([this, &valido] { valido = ValidaMotivo(); })();
            if (!valido)
                return true;
            DesligaOnExit(edtMotivo, true);
            TFilter5::FormKeyPress(tecla);
            DesligaOnExit(edtMotivo, false);
            return true;
        }
    }
    return TFilter5::FormKeyPress(tecla);
}
