/*
 * Looks up one label to be reversed and hands the outcome to the weighing station that opened the
 * dialog. Reader packets and typed text both end in entrada, which checks the text against the
 * barcode parameters and starts the lookup; a leading G leads to the trolley search and other text
 * to the box or traceability search. The result lives in one of two places, etiqueta_gancheira for
 * a trolley or the station's Etiqueta for a single label, and confirming chooses its path by
 * whether etiqueta_gancheira is empty. The OK button is enabled at the end of a successful lookup,
 * so a lookup has to come before a confirmation.
 */
#include "production/station/reversal/tf_pesagemdesossadetalheestorno.h"

#include "production/station/reading/leituraetiqueta.h"
#include "production/station/tf_pesagemdesossadetalhe.h"

#include "devices/comdatapacket.h"
#include "devices/configporta.h"
#include "devices/portas.h"
#include "devices/tf_configuraporta.h"
#include "forms/formbase.h"
#include "forms/mensagens.h"
#include "forms/som.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSerialPort>
#include <QToolBar>
#include <QToolButton>

namespace {

// The text can be selected with the mouse, so the operator can copy a lot or barcode out of the
// dialog. The label starts blank, and the object name identifies it.
QLabel *detalhe(QWidget *pai, const char *nome)
{
    auto *l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    QFont fonte = l->font();
    fonte.setBold(true);
    l->setFont(fonte);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

// The three weights of both lookups pass through here, so they are shown with the same number of
// decimals.
QString texto000(const Peso &peso)
{
    return peso.texto(3);
}

} // namespace

TF_PesagemDesossaDetalheEstorno::TF_PesagemDesossaDetalheEstorno(TF_PesagemDesossaDetalhe *estacao)
    : TFilter5(estacao), m_estacao(estacao)
{
    setObjectName(QStringLiteral("F_PesagemDesossaDetalheEstorno"));
    // The captions name their keys: wider buttons than the base form's.
    const QSize botao{110, TamanhoBotao.height()};
    SpeedButton2->setFixedSize(botao);
    SpeedButton1->setFixedSize(botao);
    SpeedButton3 = criaBotaoBarra(ToolBar1, QStringLiteral("SpeedButton3"), botao);
    connect(SpeedButton3, &QToolButton::clicked, this, protegido([this](bool) { SpeedButton3Click(); }));

    ComPort3 = CriaPortaLeitor(QStringLiteral("ComPort3"), this);
    DataPacket3 = new TComDataPacket(this);
    DataPacket3->setObjectName(QStringLiteral("DataPacket3"));
    // A packet from the reader enters by the same slot as typed text, so both go through the same
    // checks.
    connect(DataPacket3, &TComDataPacket::pacote, this, protegido([this](const QString &texto) { entrada(texto); }));

    Q_ParametoCodigoBarras = new TQuery(this);
    Q_ParametoCodigoBarras->setObjectName(QStringLiteral("Q_ParametoCodigoBarras"));
    Q_ParametoCodigoBarras->SQL = SqlParametroCodigoBarras();

    auto *l = new QGridLayout(areaCliente());
    chkLeitor = new QRadioButton(areaCliente());
    chkLeitor->setObjectName(QStringLiteral("chkLeitor"));
    chkManual = new QRadioButton(areaCliente());
    chkManual->setObjectName(QStringLiteral("chkManual"));
    ComLed3 = new QLabel(areaCliente());
    ComLed3->setObjectName(QStringLiteral("ComLed3"));
    ComLed3->setFixedSize(14, 14);
    edtEtiqueta = new QLineEdit(areaCliente());
    edtEtiqueta->setObjectName(QStringLiteral("edtEtiqueta"));
    QFont grande = edtEtiqueta->font();
    grande.setPointSize(16);
    edtEtiqueta->setFont(grande);
    l->addWidget(chkLeitor, 0, 0);
    l->addWidget(chkManual, 0, 1);
    l->addWidget(ComLed3, 0, 2, Qt::AlignRight);
    l->addWidget(edtEtiqueta, 1, 0, 1, 3);

    // The caption gets only an object name here; traduz finds it by that name and gives it its
    // text. The value label is handed back through the reference, which fills the member pointer
    // passed in.
    const auto linha = [this, l](int r, const char *tituloNome, QLabel *&valor, const char *valorNome) {
        auto *t = new QLabel(areaCliente());
        t->setObjectName(QString::fromLatin1(tituloNome));
        valor = detalhe(areaCliente(), valorNome);
        l->addWidget(t, r, 0);
        l->addWidget(valor, r, 1, 1, 2);
    };
    // Rows 0 and 1 are taken by the radio buttons and the entry field, so the details start at row
    // 2.
    linha(2, "lblTituloProduto", lblProduto, "lblProduto");
    linha(3, "lblTituloLote", lblLote, "lblLote");
    linha(4, "lblTituloDataProducao", lblDataProducao, "lblDataProducao");
    linha(5, "lblTituloQuantidade", lblQuantidade, "lblQuantidade");
    linha(6, "lblTituloCaixa", lblCaixa, "lblCaixa");
    linha(7, "lblTituloPesoBruto", lblPesoBruto, "lblPesoBruto");
    linha(8, "lblTituloTara", lblTara, "lblTara");
    linha(9, "lblTituloPesoLiquido", lblPesoLiquido, "lblPesoLiquido");
    linha(10, "lblTituloUsuario", lblUsuario, "lblUsuario");
    linha(11, "lblTituloCodigoBarras", lblCodigoBarras, "lblCodigoBarras");
    resize(560, 420);

    // Qt emits clicked for a user's action but not for setChecked, which is why FormShow calls
    // these handlers itself after checking a button.
    connect(chkLeitor, &QRadioButton::clicked, this, [this](bool) { chkLeitorClick(); });
    connect(chkManual, &QRadioButton::clicked, this, [this](bool) { chkManualClick(); });
    // The radio buttons' captions turn red while they have the focus.
    for (QRadioButton *r : {chkLeitor, chkManual}) {
        r->setStyleSheet(QStringLiteral("QRadioButton:focus { color: red; }"));
    }
    // Upper case, whatever the keyboard sends.
    connect(edtEtiqueta, &QLineEdit::textEdited, this, [this](const QString &texto) {
        // setText does not emit textEdited, so the correction does not call this handler again. It
        // does move the cursor to the end, so the position is put back; otherwise typing in the
        // middle of the text would jump.
        const QString maiusculas = texto.toUpper();
        if (maiusculas != texto) {
            const int cursor = edtEtiqueta->cursorPosition();
            edtEtiqueta->setText(maiusculas);
            edtEtiqueta->setCursorPosition(cursor);
        }
    });
    // Typed text is looked up when the field loses the focus, not at each key, so a half-typed
    // label is not searched for.
    DefineOnExit(edtEtiqueta, [this](QWidget *) { protegido([this] { edtEtiquetaExit(); })(); });
    mostraLampada(false);
    // Called with the class name because a virtual call in a constructor cannot reach a derived
    // class. It comes last since it sets texts on widgets created above.
    TF_PesagemDesossaDetalheEstorno::traduz();
}

TF_PesagemDesossaDetalheEstorno::~TF_PesagemDesossaDetalheEstorno()
{
    // The port and the lamp are children of the dialog and still exist here, because Qt deletes
    // children after this body has run. If the port is already closed this does nothing.
    fechaPorta();
}

void TF_PesagemDesossaDetalheEstorno::traduz()
{
    TFilter5::traduz();
    setWindowTitle(tr("Informe o Número da Etiqueta...."));
    SpeedButton2->setText(tr("<F5> &OK"));
    SpeedButton1->setText(tr("<F4> &Cancel"));
    SpeedButton3->setText(tr("<F8> Configurar"));
    chkLeitor->setText(tr("Leitor"));
    chkManual->setText(tr("Manual"));
    const std::pair<const char *, QString> titulos[] = {
        {"lblTituloProduto", tr("Produto")},        {"lblTituloLote", tr("Lote")},
        {"lblTituloDataProducao", tr("Produção")},  {"lblTituloQuantidade", tr("Quantidade")},
        {"lblTituloCaixa", tr("Caixa")},            {"lblTituloPesoBruto", tr("Peso Bruto")},
        {"lblTituloTara", tr("Tara")},              {"lblTituloPesoLiquido", tr("Peso Líquido")},
        {"lblTituloUsuario", tr("Usuário")},        {"lblTituloCodigoBarras", tr("Código de Barras")},
    };
    // Captions are found by the names given in the constructor. A name without a matching label is
    // passed over.
    for (const auto &[nome, texto] : titulos)
        if (auto *t = findChild<QLabel *>(QString::fromLatin1(nome)))
            t->setText(texto);
}

// Any type other than S, an empty one included, counts as no serial reader and leaves typed entry
// alone.
bool TF_PesagemDesossaDetalheEstorno::serial() const
{
    return parametroPeriferico.TipoLeitor == QLatin1String("S");
}

void TF_PesagemDesossaDetalheEstorno::showEvent(QShowEvent *event)
{
    TFilter5::showEvent(event);
    // A show event can come more than once for the same dialog. The flag keeps the port from being
    // opened and the fields from being cleared again.
    if (!m_mostrado) {
        m_mostrado = true;
        protegido([this] { FormShow(); })();
    }
}

void TF_PesagemDesossaDetalheEstorno::FormShow()
{
    // Has to run before serial(), which decides from the reader type held in parametroPeriferico.
    LeParametrosBalanca(m_estacao->empresaEstacao(), m_estacao->nomeTerminal, 0, parametroPeriferico);
    if (!serial()) {
        SpeedButton3->hide();
        chkLeitor->setEnabled(false);
        chkManual->setChecked(true);
        chkManualClick();
        edtEtiqueta->setFocus();
    } else {
        SpeedButton3->show();
        // A port that cannot be opened leaves the manual entry.
        if ((!parametroPeriferico.Parametrizado || PortaDisponivel(parametroPeriferico.PortaComunicacaoLeitor))
            && ConfiguraPortaLeitor(ComPort3, *DataPacket3, parametroPeriferico)) {
            // Drops whatever the port had buffered before the dialog was ready, so an old reading
            // is not taken for the label to reverse.
            ComPort3->clear(QSerialPort::AllDirections);
            mostraLampada(true);
        }
        // Reader mode is chosen even when the port did not open. The lamp then stays red, and the
        // operator can switch to Manual.
        chkLeitor->setChecked(true);
        chkLeitorClick();
    }
    LimpaDetalhes();
    SpeedButton2->setEnabled(false);
}

void TF_PesagemDesossaDetalheEstorno::mostraLampada(bool ligada)
{
    ComLed3->setProperty("ligada", ligada);
    ComLed3->setStyleSheet(QStringLiteral("background-color: %1; border-radius: 7px; border: 1px solid #404040;")
                               .arg(ligada ? QStringLiteral("#00c000") : QStringLiteral("#d00000")));
}

void TF_PesagemDesossaDetalheEstorno::fechaPorta()
{
    // The early return makes repeated calls harmless. Cancel, for example, closes the port in
    // SpeedButton1Click and comes here again from done, and the settings are stored once.
    if (!ComPort3->isOpen())
        return;
    ComPort3->close();
    GravaConfigPorta(*ComPort3, {}, QLatin1String(ArquivoConfigPorta));
    mostraLampada(false);
}

void TF_PesagemDesossaDetalheEstorno::chkLeitorClick()
{
    // In reader mode the field takes no typing, and edtEtiquetaExit ignores it as well, so a label
    // comes from the port alone.
    edtEtiqueta->setReadOnly(true);
    edtEtiqueta->setStyleSheet(QStringLiteral("background-color: palette(button);"));
    LimpaDetalhes();
}

void TF_PesagemDesossaDetalheEstorno::chkManualClick()
{
    edtEtiqueta->setReadOnly(false);
    edtEtiqueta->setStyleSheet(QStringLiteral("background-color: white;"));
    LimpaDetalhes();
    edtEtiqueta->setFocus();
}

// Clears what is on screen and nothing else. The label record, etiqueta_gancheira and the OK
// button are reset by LocalizaEtiqueta and naoEncontrada.
void TF_PesagemDesossaDetalheEstorno::LimpaDetalhes()
{
    for (QLabel *l : {lblProduto, lblLote, lblDataProducao, lblQuantidade, lblCaixa, lblPesoBruto, lblTara,
                      lblPesoLiquido, lblUsuario, lblCodigoBarras})
        l->clear();
    edtEtiqueta->clear();
}

// The query is closed before the parameters change and opened after, so its rows belong to the
// values just passed. entrada passes the length of the text as campo_chave.
void TF_PesagemDesossaDetalheEstorno::LocalizaParametros(int campo_chave, const QString &coluna_relacionada)
{
    Q_ParametoCodigoBarras->close();
    Q_ParametoCodigoBarras->setParam(QStringLiteral("CAMPO_CHAVE"), campo_chave);
    Q_ParametoCodigoBarras->setParam(QStringLiteral("COLUNA_RELACIONADA"), coluna_relacionada);
    Q_ParametoCodigoBarras->open();
}

void TF_PesagemDesossaDetalheEstorno::edtEtiquetaExit()
{
    // Passing through a blank field is not an error and starts no search. As entrada clears the
    // field, leaving it a second time does not repeat the lookup.
    if (!chkManual->isChecked() || edtEtiqueta->text().trimmed().isEmpty())
        return;
    entrada(edtEtiqueta->text());
}

void TF_PesagemDesossaDetalheEstorno::entrada(const QString &texto)
{
    LimpaDetalhes();
    DadosEntrada = texto.trimmed();
    if (DadosEntrada.isEmpty())
        return;
    // A label is recognised by its length: a text of 20 characters searches the parameters with
    // 20. If no row exists for that length the text is dropped without a message, except for
    // trolley labels, which start with G and need no configured length.
    LocalizaParametros(int(DadosEntrada.size()), QString());
    if (Q_ParametoCodigoBarras->isEmpty() && !DadosEntrada.startsWith(u'G')) {
        DadosEntrada.clear();
        return;
    }
    const bool porta = serial() && ComPort3->isOpen();
    if (porta)
        DataPacket3->setDescartaNulos(true);
    LocalizaEtiqueta();
    // What the reader sent during the lookup, for instance while a message was waiting on screen,
    // is thrown away instead of being handled as the next label. Both the port's buffer and the
    // packet being assembled have to be emptied.
    if (porta) {
        ComPort3->clear(QSerialPort::AllDirections);
        DataPacket3->limpa();
        DataPacket3->setDescartaNulos(false);
    }
    DadosEntrada.clear();
}

// Puts the dialog back to the state of no label found, with nothing to confirm on screen, in this
// object or in the station.
void TF_PesagemDesossaDetalheEstorno::naoEncontrada()
{
    TocarSom(1);
    MostraMensagem(tr("Etiqueta não Encontrada !"), 27);
    LimpaDetalhes();
    SpeedButton2->setEnabled(false);
    etiqueta_gancheira.clear();
    m_estacao->LimparEtiqueta(m_estacao->Etiqueta);
}

void TF_PesagemDesossaDetalheEstorno::LocalizaEtiqueta()
{
    const QString texto = DadosEntrada;
    // The previous result is dropped before the search, so a failed lookup cannot leave an earlier
    // label ready to confirm. etiqueta_gancheira matters most, as it would send a single box down
    // the trolley path.
    SpeedButton2->setEnabled(false);
    etiqueta_gancheira.clear();
    m_estacao->LimparEtiqueta(m_estacao->Etiqueta);
    // The identifier is what follows the G, up to 15 characters: "G000123" gives "000123".
    if (texto.startsWith(u'G'))
        return localizaGancheira(texto.mid(1, 15).trimmed());
    localizaCaixaOuRastreabilidade(texto);
}

void TF_PesagemDesossaDetalheEstorno::localizaGancheira(const QString &idGancheira)
{
    TQuery q;
    q.setObjectName(QStringLiteral("Q_EtiquetaGancheira"));
    q.SQL = Estorno::SqlEtiquetaGancheira();
    q.setParam(QStringLiteral("ID_GANCHEIRA"), idGancheira);
    q.open();
    // A label holding nothing but the G counts as not found, whatever the query returned.
    if (idGancheira.isEmpty() || q.isEmpty())
        return naoEncontrada();
    // Field names are written in lower case here and raised before the lookup, so "numero_caixa"
    // reads NUMERO_CAIXA.
    const auto v = [&q](const char *c) { return q.fieldValue(QString::fromLatin1(c).toUpper()); };
    lblProduto->setText(v("codigo_produto").toString() + QStringLiteral(" - ") + v("descricao_produto").toString());
    lblDataProducao->setText(v("data_criacao").toDate().toString(QStringLiteral("dd/MM/yyyy")));
    // The fraction is cut off and the number is padded to four digits: 7 shows as 0007, while
    // 12345 keeps its five digits.
    lblQuantidade->setText(QStringLiteral("%1").arg(qint64(v("quantidade").toDouble()), 4, 10, QLatin1Char('0')));
    lblCaixa->setText(v("numero_caixa").toString());
    lblPesoBruto->setText(texto000(Peso::deVariant(v("peso_bruto"))));
    lblTara->setText(texto000(Peso::deVariant(v("tara_total"))));
    lblPesoLiquido->setText(texto000(Peso::deVariant(v("peso_liquido"))));
    lblUsuario->setText(UsuarioBanco());
    lblCodigoBarras->setText(DadosEntrada);
    // A non-empty value is what makes SpeedButton2Click reverse the whole trolley. It is set only
    // after the row was found.
    etiqueta_gancheira = idGancheira;
    SpeedButton2->setEnabled(true);
}

void TF_PesagemDesossaDetalheEstorno::localizaCaixaOuRastreabilidade(const QString &texto)
{
    QString numeroCaixa;
    // A text starting with R carries no box number: numeroCaixa stays empty and the trolley check
    // is skipped.
    if (!texto.startsWith(u'R')) {
        // The box number, cut where the label's layout puts it; a label too short for it ends here.
        const std::optional<QString> caixa = NumeroCaixaCompleto(EmpresaAtual(), texto);
        if (!caixa)
            return;
        numeroCaixa = *caixa;
        // A box that belongs to a trolley cannot be reversed alone. A null result means it belongs
        // to none; otherwise the operator is told which trolley label to read.
        const QVariant gancheira = Consulta::valorUnico(TDataModule_Library::banco(), Estorno::SqlVerificaEtqGancheira().join(u'\n'),
                                                        {{QStringLiteral("NUMERO_CAIXA"), numeroCaixa}});
        if (!gancheira.isNull()) {
            TocarSom(1);
            MostraMensagem(tr("A Etiqueta lida pertence à Gancheira ") + gancheira.toString() + u'.' + u'\n'
                               + tr("Para estornar informe a etiqueta da Gancheira!"),
                           27);
            LimpaDetalhes();
            return;
        }
    }
    const std::optional<Estorno::TEtiqueta> achada = m_estacao->localizaEtiquetaEstorno(texto, numeroCaixa);
    if (!achada)
        return naoEncontrada();
    // The station's own record receives the label, and the dialog shows it from there. It is not
    // confirmed yet; that waits for SpeedButton2Click.
    m_estacao->Etiqueta = *achada;
    const Estorno::TEtiqueta &e = m_estacao->Etiqueta;
    lblProduto->setText(e.codigoProduto + QStringLiteral(" - ") + e.descricaoProduto);
    lblLote->setText(e.numeroLote);
    lblDataProducao->setText(e.dataProducao.toString(QStringLiteral("dd/MM/yyyy")));
    lblQuantidade->setText(QStringLiteral("%1").arg(qint64(e.quantidade), 4, 10, QLatin1Char('0')));
    lblCaixa->setText(e.numeroCaixa);
    lblPesoBruto->setText(texto000(e.pesoBruto));
    lblTara->setText(texto000(e.taraTotal));
    lblPesoLiquido->setText(texto000(e.peso));
    lblUsuario->setText(UsuarioBanco());
    lblCodigoBarras->setText(e.CodigoBarras);
    SpeedButton2->setEnabled(true);
}

void TF_PesagemDesossaDetalheEstorno::SpeedButton2Click()
{
    if (!SpeedButton2->isEnabled())
        return;
    // The port is closed before anything is confirmed, so a further reading cannot replace the
    // label in the meantime.
    fechaPorta();
    if (etiqueta_gancheira.isEmpty()) {
        m_estacao->Etiqueta.ConfimadoEstorno = true;
        TFilter5::SpeedButton2Click();
        return;
    }
    // Every box of the trolley is reversed, or none; a failure leaves the dialog open.
    try {
        if (!m_estacao->estornaGancheira(etiqueta_gancheira))
            return;
    } catch (const std::exception &e) {
        trataExcecao(e);
        return;
    }
    // Stays false although the dialog ends with OK: the boxes were reversed just above, and no
    // single label is left for confirmation.
    m_estacao->Etiqueta.ConfimadoEstorno = false;
    TFilter5::SpeedButton2Click();
}

void TF_PesagemDesossaDetalheEstorno::SpeedButton1Click()
{
    fechaPorta();
    m_estacao->Etiqueta.ConfimadoEstorno = false;
    TFilter5::SpeedButton1Click();
}

void TF_PesagemDesossaDetalheEstorno::SpeedButton3Click()
{
    if (!serial())
        return;
    // The settings dialog works on this same port object, so the port is closed while its settings
    // change.
    fechaPorta();
    {
        TF_ConfiguraPorta dialogo(*ComPort3);
        ApresentaDialogo(dialogo, {QStringLiteral("TF_ConfiguraPorta"), {}, 0,
                                   {ResultadoModal::Ok, ResultadoModal::Cancel}, false});
    }
    // Runs whichever button ended the settings dialog, since its result is not read. If the port
    // then fails to open, the lamp stays red.
    GravaConfigPorta(*ComPort3, {}, QLatin1String(ArquivoConfigPorta));
    if (ComPort3->open(QIODevice::ReadWrite)) {
        ComPort3->clear(QSerialPort::AllDirections);
        mostraLampada(true);
    }
}

bool TF_PesagemDesossaDetalheEstorno::FormKeyPress(QKeyEvent *tecla)
{
    // Keys with a modifier go on to the base form, so Alt+F4 is not taken for the F4 of Cancel.
    if (tecla->modifiers() == Qt::NoModifier) {
        switch (tecla->key()) {
        // The key counts as handled even while OK is disabled, so the base form never gives F5
        // another meaning here.
        case Qt::Key_F5:
            if (SpeedButton2->isEnabled())
                SpeedButton2->click();
            return true;
        case Qt::Key_F4:
            SpeedButton1->click();
            return true;
        case Qt::Key_F8:
            // F8 opens the port's set-up, as its button says; it never confirms.
            if (SpeedButton3->isVisible())
                SpeedButton3->click();
            return true;
        default:
            break;
        }
    }
    return TFilter5::FormKeyPress(tecla);
}

void TF_PesagemDesossaDetalheEstorno::done(int resultado)
{
    // Every way out closes the port and stores its settings.
    fechaPorta();
    // Covers a way out that does not pass through SpeedButton1Click, so that anything but OK
    // withdraws the confirmation.
    if (resultado != ResultadoModal::Ok)
        m_estacao->Etiqueta.ConfimadoEstorno = false;
    TFilter5::done(resultado);
}
