/*
 * Runs the dialog that reverses one return weighing of the order open in the return screen. Two
 * radio pairs steer it: where the label comes from (reader or manual) and what is reversed (the
 * newest return or the one of a label). Reader packets, typed text and the newest-return choice
 * all end in LocalizaRetorno, which reopens the query and sets the selected id, the OK button and
 * the detail labels together. OK looks the label up once more before it passes the id to
 * EstornaRetorno, so what is reversed is decided by the text in the field at that moment.
 */
#include "production/station/return/tf_pesagemdesossaretornoestorno.h"

#include "production/station/return/retornomateriaprima.h"
#include "production/station/return/tf_pesagemdesossaretorno.h"

#include "devices/dispositivosestacao.h"
#include "forms/formbase.h"
#include "forms/mensagens.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/tquery.h"

#include <QDate>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSerialPort>
#include <QToolButton>

namespace {

// The label field ends up grey whenever it is read-only and white when the operator may type in
// it.
constexpr auto Cinza = "background-color: #d4d4d4;";
constexpr auto Branco = "background-color: white;";

} // namespace

TF_PesagemDesossaRetornoEstorno::TF_PesagemDesossaRetornoEstorno(TF_PesagemDesossaRetorno *retorno)
    : TFilter5(retorno), m_retorno(retorno)
{
    setObjectName(QStringLiteral("F_PesagemDesossaRetornoEstorno"));
    Q_DadosEtiqueta = new TQuery(this);
    Q_DadosEtiqueta->setObjectName(QStringLiteral("Q_DadosEtiqueta"));
    Q_DadosEtiqueta->SQL = SqlPesagemRetorno();
    auto *l = new QGridLayout(areaCliente());
    // The four buttons share one parent, so Qt's automatic exclusivity would allow a single
    // checked button among them. It is switched off because one of each pair has to be checked,
    // and the click handlers uncheck the partner by hand.
    const auto radio = [this](const char *nome) {
        auto *r = new QRadioButton(areaCliente());
        r->setObjectName(QString::fromLatin1(nome));
        r->setAutoExclusive(false);
        return r;
    };
    rdbEntradaLeitor = radio("rdbEntradaLeitor");
    rdbEntradaManual = radio("rdbEntradaManual");
    rdbUltimaPesagem = radio("rdbUltimaPesagem");
    rdbEtiqueta = radio("rdbEtiqueta");
    l->addWidget(rdbEntradaLeitor, 0, 0);
    l->addWidget(rdbEntradaManual, 0, 1);
    l->addWidget(rdbUltimaPesagem, 1, 0);
    l->addWidget(rdbEtiqueta, 1, 1);
    edtEtiqueta = new QLineEdit(areaCliente());
    edtEtiqueta->setObjectName(QStringLiteral("edtEtiqueta"));
    btnPesquisar = new QToolButton(areaCliente());
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setText(QStringLiteral("..."));
    l->addWidget(edtEtiqueta, 2, 0, 1, 2);
    l->addWidget(btnPesquisar, 2, 2);
    // Adds one detail row and returns only its bold value label. The title label gets just an
    // object name here; traduz finds it by that name and fills in the text.
    const auto detalhe = [this, l](int linha, const char *titulo, const char *nome) {
        auto *t = new QLabel(areaCliente());
        t->setObjectName(QString::fromLatin1(titulo));
        auto *v = new QLabel(areaCliente());
        v->setObjectName(QString::fromLatin1(nome));
        QFont f = v->font();
        f.setBold(true);
        v->setFont(f);
        l->addWidget(t, linha, 0);
        l->addWidget(v, linha, 1, 1, 2);
        return v;
    };
    lblProduto = detalhe(3, "lblTituloProduto", "lblProduto");
    lblDataProducao = detalhe(4, "lblTituloDataProducao", "lblDataProducao");
    lblDataValidade = detalhe(5, "lblTituloDataValidade", "lblDataValidade");
    lblPecas = detalhe(6, "lblTituloPecas", "lblPecas");
    lblPeso = detalhe(7, "lblTituloPeso", "lblPeso");
    resize(520, 300);

    // The handlers hang on clicked, not toggled: setChecked does not emit clicked, so they can set
    // each other's buttons without starting one another again.
    connect(rdbEntradaLeitor, &QRadioButton::clicked, this, [this](bool) { rdbEntradaLeitorClick(); });
    connect(rdbEntradaManual, &QRadioButton::clicked, this, [this](bool) { rdbEntradaManualClick(); });
    connect(rdbUltimaPesagem, &QRadioButton::clicked, this, protegido([this](bool) { rdbUltimaPesagemClick(); }));
    connect(rdbEtiqueta, &QRadioButton::clicked, this, [this](bool) { rdbEtiquetaClick(); });
    connect(btnPesquisar, &QToolButton::clicked, this, protegido([this](bool) { entrada(edtEtiqueta->text()); }));
    // Leaving the field looks up its text only with Manual and Etiqueta both checked, the one
    // combination in which typing is possible. An empty field ends in the early return of entrada.
    DefineOnExit(edtEtiqueta, [this](QWidget *) {
        protegido([this] {
            if (rdbEntradaManual->isChecked() && rdbEtiqueta->isChecked())
                entrada(edtEtiqueta->text());
        })();
    });
    // The connection lasts as long as the dialog object, so packets that arrive while it is hidden
    // are dropped by the visibility test.
    connect(m_retorno->dispositivos(), &TDispositivosEstacao::pacoteLeitor, this,
            protegido([this](const QString &texto) {
                if (!isVisible())
                    return;
                edtEtiqueta->setText(texto.trimmed());
                entrada(texto);
                // Discards what is still waiting in the port's buffers after the lookup, so that
                // leftovers are not taken for another label.
                if (m_retorno->dispositivos()->ComPortLeitor->isOpen())
                    m_retorno->dispositivos()->ComPortLeitor->clear(QSerialPort::AllDirections);
            }));
    // Has to come after the widgets are built, since it writes to them and finds the titles by
    // object name. The qualified name makes plain that no override of a derived class runs from a
    // constructor.
    TF_PesagemDesossaRetornoEstorno::traduz();
}

TF_PesagemDesossaRetornoEstorno::~TF_PesagemDesossaRetornoEstorno() = default;

void TF_PesagemDesossaRetornoEstorno::traduz()
{
    // The base goes first so that the texts set below for its two buttons win.
    TFilter5::traduz();
    setWindowTitle(tr("Estorno Pesagem"));
    SpeedButton2->setText(tr("<F5> &OK"));
    SpeedButton1->setText(tr("<F4> &Cancel"));
    rdbEntradaLeitor->setText(tr("Leitor"));
    rdbEntradaManual->setText(tr("Manual"));
    rdbUltimaPesagem->setText(tr("<F2> Última Pesagem"));
    rdbEtiqueta->setText(tr("<F3> Etiqueta"));
    const std::pair<const char *, QString> titulos[] = {
        {"lblTituloProduto", tr("Produto:")},         {"lblTituloDataProducao", tr("Data Produção:")},
        {"lblTituloDataValidade", tr("Data Validade:")}, {"lblTituloPecas", tr("Peças Etiqueta:")},
        {"lblTituloPeso", tr("Peso Etiqueta:")},
    };
    // A name here must match the one given to detalhe in the constructor; a title that is not
    // found is skipped and stays blank.
    for (const auto &[nome, texto] : titulos)
        if (auto *t = findChild<QLabel *>(QString::fromLatin1(nome)))
            t->setText(texto);
}

void TF_PesagemDesossaRetornoEstorno::showEvent(QShowEvent *event)
{
    TFilter5::showEvent(event);
    // The set-up belongs to the first showing only; a later show event must not throw away the
    // mode and the return already selected.
    if (m_mostrado)
        return;
    m_mostrado = true;
    // With reader type "L" the reader mode is disabled and the dialog starts in manual mode, so
    // the label arrives in the field as typed text.
    const bool teclado = m_retorno->dispositivos()->parametroPeriferico.TipoLeitor == QLatin1String("L");
    rdbEntradaLeitor->setEnabled(!teclado);
    // m_leitorAberto records that the port was opened by this dialog. A port found open is left to
    // its owner, and done does not close it.
    if (!teclado && m_retorno->dispositivos()->parametroPeriferico.TipoLeitor == QLatin1String("S")
        && !m_retorno->dispositivos()->ComPortLeitor->isOpen())
        m_leitorAberto = m_retorno->dispositivos()->AbreLeitorSerial();
    protegido([this, teclado] { teclado ? rdbEntradaManualClick() : rdbEntradaLeitorClick(); })();
}

// Accepting and rejecting a QDialog both pass through done, so the port is given back on either
// way out. Clearing the flag keeps a second call from closing a port that was opened by someone
// else meanwhile.
void TF_PesagemDesossaRetornoEstorno::done(int resultado)
{
    if (m_leitorAberto && m_retorno->dispositivos()->ComPortLeitor->isOpen())
        m_retorno->dispositivos()->ComPortLeitor->close();
    m_leitorAberto = false;
    TFilter5::done(resultado);
}

void TF_PesagemDesossaRetornoEstorno::rdbEntradaLeitorClick()
{
    // Without automatic exclusivity a click on a checked radio button unchecks it; setting it
    // again here makes such a click harmless.
    rdbEntradaLeitor->setChecked(true);
    rdbEntradaManual->setChecked(false);
    edtEtiqueta->clear();
    edtEtiqueta->setReadOnly(true);
    edtEtiqueta->setStyleSheet(QString::fromLatin1(Branco));
    SpeedButton2->setEnabled(false);
    rdbUltimaPesagem->setEnabled(false);
    rdbEtiqueta->setEnabled(false);
    // Reader mode starts with the newest return selected, and a label read later replaces that
    // selection. This call also turns the field grey, overriding the white set above.
    rdbUltimaPesagemClick();
}

// Unlike reader mode, this one leaves the choice between newest return and label open to the
// operator, and it too begins with the newest return.
void TF_PesagemDesossaRetornoEstorno::rdbEntradaManualClick()
{
    rdbEntradaManual->setChecked(true);
    rdbEntradaLeitor->setChecked(false);
    edtEtiqueta->setReadOnly(false);
    SpeedButton2->setEnabled(false);
    rdbUltimaPesagem->setEnabled(true);
    rdbEtiqueta->setEnabled(true);
    rdbUltimaPesagemClick();
}

void TF_PesagemDesossaRetornoEstorno::rdbUltimaPesagemClick()
{
    rdbUltimaPesagem->setChecked(true);
    rdbEtiqueta->setChecked(false);
    edtEtiqueta->setReadOnly(true);
    edtEtiqueta->setStyleSheet(QString::fromLatin1(Cinza));
    btnPesquisar->setEnabled(false);
    // An empty label asks for the newest return. Its box number has to be put in the field,
    // because SpeedButton2Click refuses an empty field and searches again by that text.
    if (LocalizaRetorno(QString()))
        edtEtiqueta->setText(Q_DadosEtiqueta->fieldValue(QStringLiteral("NUMERO_CAIXA")).toString().trimmed());
}

void TF_PesagemDesossaRetornoEstorno::rdbEtiquetaClick()
{
    rdbEtiqueta->setChecked(true);
    rdbUltimaPesagem->setChecked(false);
    edtEtiqueta->clear();
    // Drops the earlier selection together with its details and the OK button, so that the return
    // shown before cannot be reversed until a label has been found.
    Q_DadosEtiqueta->close();
    m_selecionado.clear();
    mostraDetalhes(false);
    SpeedButton2->setEnabled(false);
    const bool manual = rdbEntradaManual->isChecked();
    edtEtiqueta->setReadOnly(!manual);
    edtEtiqueta->setStyleSheet(QString::fromLatin1(manual ? Branco : Cinza));
    btnPesquisar->setEnabled(manual);
    edtEtiqueta->setFocus();
}

void TF_PesagemDesossaRetornoEstorno::entrada(const QString &texto)
{
    QString etiqueta = texto.trimmed();
    if (etiqueta.isEmpty())
        return;
    // A typed label shorter than 16 characters is completed by the return screen: "123" goes
    // through completa, while a text of 16 characters and the literal "PA" are searched as they
    // stand. In reader mode the text is used as read.
    if (rdbEntradaManual->isChecked() && etiqueta.size() < 16 && etiqueta != QLatin1String("PA"))
        etiqueta = m_retorno->completa(etiqueta);
    edtEtiqueta->setText(etiqueta);
    // The result can be ignored: LocalizaRetorno has already set the button and the details for
    // either outcome.
    LocalizaRetorno(etiqueta);
}

bool TF_PesagemDesossaRetornoEstorno::LocalizaRetorno(const QString &etiqueta)
{
    // The query is reopened on each call, so that returns added or removed since the last lookup
    // are seen.
    Q_DadosEtiqueta->close();
    Q_DadosEtiqueta->setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), m_retorno->idOrdemProducao);
    Q_DadosEtiqueta->open();
    m_selecionado.clear();
    if (Q_DadosEtiqueta->isEmpty()) {
        ExibeMensagemPadrao(tr("Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !"), 20, true);
        SpeedButton2->setEnabled(false);
        mostraDetalhes(false);
        return false;
    }
    // Without a label the row the cursor stands on after open is taken, so "newest" depends on the
    // row order of SqlPesagemRetorno.
    bool achou = etiqueta.isEmpty();
    if (!achou)
        achou = Q_DadosEtiqueta->locate(QStringLiteral("NUMERO_CAIXA"), etiqueta);
    if (achou)
        m_selecionado = Q_DadosEtiqueta->fieldValue(QStringLiteral("ID_ENTRADA_DESOSSA_RETORNO"));
    // A label that is not among the rows gives no message here; the disabled OK button and the
    // blank details are the only sign.
    SpeedButton2->setEnabled(achou);
    mostraDetalhes(achou);
    return achou;
}

void TF_PesagemDesossaRetornoEstorno::mostraDetalhes(bool selecionada)
{
    // With nothing selected this yields a null QVariant. Its date is invalid and formats as an
    // empty text, which is why the two date lines need no test of their own.
    const auto v = [this, selecionada](const char *coluna) {
        return selecionada ? Q_DadosEtiqueta->fieldValue(QString::fromLatin1(coluna)) : QVariant();
    };
    lblProduto->setText(selecionada ? v("CODIGO_PRODUTO").toString() + QStringLiteral(" - ")
                                          + v("DESCRICAO").toString().left(250)
                                    : QString());
    lblDataProducao->setText(v("DATA_PRODUCAO").toDate().toString(QStringLiteral("dd/MM/yyyy")));
    lblDataValidade->setText(v("DATA_VALIDADE").toDate().toString(QStringLiteral("dd/MM/yyyy")));
    lblPecas->setText(selecionada ? v("QTDE_PECAS_RETORNO").toString() : QString());
    lblPeso->setText(selecionada ? Peso::deVariant(v("PESO_RETORNO")).textoMilhar(3) : QString());
}

void TF_PesagemDesossaRetornoEstorno::SpeedButton2Click()
{
    // This is a public slot, so it can be reached without the button; the test keeps the rule that
    // OK needs a selection.
    if (!SpeedButton2->isEnabled())
        return;
    // The return screen is marked as reversing, not weighing, for the duration. Both ways out
    // below must call fim, or the screen would stay in that state.
    m_retorno->Estorno = true;
    m_retorno->Pesando = false;
    const auto fim = [this] {
        m_retorno->Estorno = false;
        m_retorno->Pesando = true;
    };
    try {
        const QString etiqueta = edtEtiqueta->text().trimmed();
        if (etiqueta.isEmpty()) {
            MostraMensagem(tr("Operação não permitida! Etiqueta não informada!"), 20);
        } else if (LocalizaRetorno(etiqueta)) {
            // The lookup just done has refreshed m_selecionado from the field's text. A refusal by
            // EstornaRetorno is caught on its own and shown as a message, so it does not count as
            // a failure of the dialog.
            try {
                EstornaRetorno(TDataModule_Library::banco(), m_selecionado.toLongLong());
                // The return screen reads its grid again as the dialog closes.
                ExibeMensagemPadrao(tr("Estorno realizado com sucesso!"), 20, false);
            } catch (const RecusaRetorno &recusa) {
                ExibeMensagemPadrao(recusa.texto(), 20, true);
            }
        }
    } catch (const std::exception &e) {
        // The flags go back before the error is reported, and the return skips the base handler.
        fim();
        trataExcecao(e);
        return;
    }
    fim();
    // Reached after a success, a refusal or a lookup that found nothing; only an exception
    // bypasses it.
    TFilter5::SpeedButton2Click();
}

bool TF_PesagemDesossaRetornoEstorno::FormKeyPress(QKeyEvent *tecla)
{
    // Only bare function keys are taken. Alt+F4, for example, goes on to the base class and does
    // not press Cancel.
    if (tecla->modifiers() == Qt::NoModifier) {
        switch (tecla->key()) {
        case Qt::Key_F5:
            if (SpeedButton2->isEnabled())
                SpeedButton2->click();
            // The key counts as handled even when its button is disabled, so the base class does
            // not act on it. F2 and F3 follow the same rule.
            return true;
        case Qt::Key_F4:
            SpeedButton1->click();
            return true;
        case Qt::Key_F2:
            if (rdbUltimaPesagem->isEnabled())
                rdbUltimaPesagem->click();
            return true;
        case Qt::Key_F3:
            if (rdbEtiqueta->isEnabled())
                rdbEtiqueta->click();
            return true;
        default:
            break;
        }
    }
    return TFilter5::FormKeyPress(tecla);
}
