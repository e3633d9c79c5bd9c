/*
 * Asks for the name of a printer port and keeps it between runs. The text of ComboBox1 is the
 * value itself: porta reads it, the constructor and carregaPortaEstacao fill it from two different
 * INI files, and gravaPorta writes it back to the first of them. Executa and done share m_fechado,
 * which tells whether the dialog has already been through done. The constructor publishes the
 * instance in F_PesagemQuarteioImpressora and the destructor withdraws it.
 */
#include "tf_pesagemquarteioimpressora.h"

#include "arquivoini.h"
#include "forms/mensagens.h"
#include "session/erros.h"

#include <QComboBox>
#include <QGroupBox>
#include <QVBoxLayout>

TF_PesagemQuarteioImpressora *F_PesagemQuarteioImpressora = nullptr;

namespace {

constexpr auto ChavePorta = "PORT";
constexpr auto ArquivoPortaEstacao = "PORTIMPRESSORA.INI";
constexpr auto SecaoEstacao = "F_PesagemDesossaDetalhe";
constexpr auto ChavePortaEstacao = "PORTIMPRESSORA";

} // namespace

TF_PesagemQuarteioImpressora::TF_PesagemQuarteioImpressora(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_PesagemQuarteioImpressora"));

    GroupBox1 = new QGroupBox(areaCliente());
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    ComboBox1 = new QComboBox(GroupBox1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    QFont fonte(QStringLiteral("Arial"));
    fonte.setPixelSize(13);
    ComboBox1->setFont(fonte);
    ComboBox1->addItems({QStringLiteral("PRN"), QStringLiteral("TSPRN"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
                         QStringLiteral("LPT3"), QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3")});

    auto *grupo = new QVBoxLayout(GroupBox1);
    grupo->addWidget(ComboBox1);
    auto *layout = new QVBoxLayout(areaCliente());
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(GroupBox1);
    layout->addStretch(1);
    resize(260, 130);

    TF_PesagemQuarteioImpressora::traduz();

    // Selecting the first entry puts "PRN" in the edit field, and that text is then handed to
    // LeValorIni as the default, so these two steps must keep their order. The INI section is the
    // object name set above, which gravaPorta uses as well; renaming the object would lose the
    // stored port.
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setEditText(LeValorIni(ArquivoPortaImpressora(), objectName(),
                                      QString::fromLatin1(ChavePorta), ComboBox1->currentText()));
    F_PesagemQuarteioImpressora = this;
}

TF_PesagemQuarteioImpressora::~TF_PesagemQuarteioImpressora()
{
    // A newer instance may have taken over the global, and destroying the older one must not clear
    // it.
    if (F_PesagemQuarteioImpressora == this)
        F_PesagemQuarteioImpressora = nullptr;
}

void TF_PesagemQuarteioImpressora::traduz()
{
    TF_Single_Form5::traduz();
    setWindowTitle(tr("Impressora"));
    GroupBox1->setTitle(tr("Porta Impressora"));
}

QString TF_PesagemQuarteioImpressora::porta() const
{
    return ComboBox1->currentText();
}

void TF_PesagemQuarteioImpressora::carregaPortaEstacao()
{
    // Goes back to "PRN" first; otherwise the text left from the previous showing would be passed
    // as the default.
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setEditText(LeValorIni(ArquivoPastaAtual(QString::fromLatin1(ArquivoPortaEstacao)),
                                      QString::fromLatin1(SecaoEstacao), QString::fromLatin1(ChavePortaEstacao),
                                      ComboBox1->currentText()));
}

int TF_PesagemQuarteioImpressora::Executa()
{
    // The same instance can be shown many times, and a true left from the last closing would make
    // the check below skip done.
    m_fechado = false;
    const int resultado = ApresentaDialogo(*this, {QStringLiteral("TF_PesagemQuarteioImpressora"), windowTitle(), 0, {}, false});
    // A presenter that answers for the operator leaves the dialog open: it closes here.
    if (!m_fechado)
        done(resultado);
    return resultado;
}

void TF_PesagemQuarteioImpressora::done(int resultado)
{
    TF_Single_Form5::done(resultado);
    // Set before the port is stored, so that Executa does not call done a second time, whatever
    // becomes of the storing.
    m_fechado = true;
    protegido([this] { gravaPorta(); })();
}

void TF_PesagemQuarteioImpressora::gravaPorta()
{
    GravaValorIni(ArquivoPortaImpressora(), objectName(), QString::fromLatin1(ChavePorta),
                  porta());
}
