/*
 * A dialog that shows a serial port's settings and writes the chosen ones back. The constructor
 * creates the widgets, fills the lists with their data values, then calls traduz for the visible
 * texts and carrega to select the port's current settings; both work on items that must already
 * exist, so they come last. OK runs aplica before closing, while Cancel closes without touching
 * the port. The dialog keeps a reference to the port, which must outlive it.
 */
#include "tf_configuraporta.h"

#include "configporta.h"
#include "forms/mensagens.h"

#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QVBoxLayout>

namespace {

QComboBox *combo(const char *nome, QWidget *parent)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(nome));
    return c;
}

QLabel *rotulo(const char *nome, QWidget *parent)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(nome));
    return l;
}

// Finds the item by its data, not its text, so it works in every language. A value that no item
// holds leaves the current selection as it was.
void seleciona(QComboBox *c, const QVariant &valor)
{
    const int indice = c->findData(valor);
    if (indice >= 0)
        c->setCurrentIndex(indice);
}

} // namespace

TF_ConfiguraPorta::TF_ConfiguraPorta(QSerialPort &porta, QWidget *parent)
    : QDialog(parent), m_porta(porta)
{
    setObjectName(QStringLiteral("TF_ConfiguraPorta"));
    cmbPorta = combo("cmbPorta", this);
    // Being editable, the box takes a port name that is not in its list, both typed by the
    // operator and set by carrega.
    cmbPorta->setEditable(true);
    cmbVelocidade = combo("cmbVelocidade", this);
    cmbBitsDados = combo("cmbBitsDados", this);
    cmbBitsParada = combo("cmbBitsParada", this);
    cmbParidade = combo("cmbParidade", this);
    cmbControleFluxo = combo("cmbControleFluxo", this);
    lblPorta = rotulo("lblPorta", this);
    lblVelocidade = rotulo("lblVelocidade", this);
    lblBitsDados = rotulo("lblBitsDados", this);
    lblBitsParada = rotulo("lblBitsParada", this);
    lblParidade = rotulo("lblParidade", this);
    lblControleFluxo = rotulo("lblControleFluxo", this);
    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnCancelar = new QPushButton(this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));

    auto *formulario = new QFormLayout;
    formulario->addRow(lblPorta, cmbPorta);
    formulario->addRow(lblVelocidade, cmbVelocidade);
    formulario->addRow(lblBitsDados, cmbBitsDados);
    formulario->addRow(lblBitsParada, cmbBitsParada);
    formulario->addRow(lblParidade, cmbParidade);
    formulario->addRow(lblControleFluxo, cmbControleFluxo);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(formulario);
    layout->addLayout(botoes);

    for (int taxa : TaxasBalanca())
        cmbVelocidade->addItem(QString::number(taxa), taxa);
    for (int bits = 5; bits <= 8; ++bits)
        cmbBitsDados->addItem(QString::number(bits), bits);
    cmbBitsParada->addItem(QStringLiteral("1"), QSerialPort::OneStop);
    cmbBitsParada->addItem(QStringLiteral("1.5"), QSerialPort::OneAndHalfStop);
    cmbBitsParada->addItem(QStringLiteral("2"), QSerialPort::TwoStop);
    // The parity and flow control items start without text: their data is set just below by index,
    // and traduz names them by the same index. A change of order has to be made in both places, or
    // a text would stand for another setting.
    for (int i = 0; i < 5; ++i)
        cmbParidade->addItem({});
    for (int i = 0; i < 3; ++i)
        cmbControleFluxo->addItem({});
    cmbParidade->setItemData(0, QSerialPort::NoParity);
    cmbParidade->setItemData(1, QSerialPort::OddParity);
    cmbParidade->setItemData(2, QSerialPort::EvenParity);
    cmbParidade->setItemData(3, QSerialPort::MarkParity);
    cmbParidade->setItemData(4, QSerialPort::SpaceParity);
    cmbControleFluxo->setItemData(0, QSerialPort::NoFlowControl);
    cmbControleFluxo->setItemData(1, QSerialPort::HardwareControl);
    cmbControleFluxo->setItemData(2, QSerialPort::SoftwareControl);
    // The list is read once, when the dialog is built; a port plugged in later has to be typed.
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts())
        cmbPorta->addItem(info.systemLocation());

    // The settings are applied before done, so the port already has them when the caller receives
    // the result.
    connect(btnOk, &QPushButton::clicked, this, [this] {
        aplica();
        done(ResultadoModal::Ok);
    });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { done(ResultadoModal::Cancel); });
    traduz();
    carrega();
}

void TF_ConfiguraPorta::carrega()
{
    cmbPorta->setCurrentText(NomePorta(m_porta));
    // A rate missing from TaxasBalanca gets an item of its own at the end of the list. Without it
    // the selection would stay on another rate, and pressing OK would change the port's speed
    // unasked.
    if (cmbVelocidade->findData(m_porta.baudRate()) < 0)
        cmbVelocidade->addItem(QString::number(m_porta.baudRate()), m_porta.baudRate());
    seleciona(cmbVelocidade, m_porta.baudRate());
    // The enum values are cast to int here and below, to be compared with the integers stored as
    // item data.
    seleciona(cmbBitsDados, static_cast<int>(m_porta.dataBits()));
    seleciona(cmbBitsParada, static_cast<int>(m_porta.stopBits()));
    seleciona(cmbParidade, static_cast<int>(m_porta.parity()));
    seleciona(cmbControleFluxo, static_cast<int>(m_porta.flowControl()));
}

// Reverses carrega: the data of each selected item is cast back to its QSerialPort enum, so the
// displayed texts play no part. On an open port the QSerialPort setters act at once; on a closed
// one the values wait for the next open.
void TF_ConfiguraPorta::aplica()
{
    DefineNomePorta(m_porta, cmbPorta->currentText().trimmed());
    m_porta.setBaudRate(cmbVelocidade->currentData().toInt());
    m_porta.setDataBits(static_cast<QSerialPort::DataBits>(cmbBitsDados->currentData().toInt()));
    m_porta.setStopBits(static_cast<QSerialPort::StopBits>(cmbBitsParada->currentData().toInt()));
    m_porta.setParity(static_cast<QSerialPort::Parity>(cmbParidade->currentData().toInt()));
    m_porta.setFlowControl(static_cast<QSerialPort::FlowControl>(cmbControleFluxo->currentData().toInt()));
}

// Replaces texts only. Item data and selections stay, so it can run again while the dialog is open
// without losing the operator's choices.
void TF_ConfiguraPorta::traduz()
{
    setWindowTitle(tr("Configuração da Porta"));
    lblPorta->setText(tr("Porta"));
    lblVelocidade->setText(tr("Velocidade"));
    lblBitsDados->setText(tr("Bits de dados"));
    lblBitsParada->setText(tr("Bits de parada"));
    lblParidade->setText(tr("Paridade"));
    lblControleFluxo->setText(tr("Controle de fluxo"));
    cmbParidade->setItemText(0, tr("Nenhuma"));
    cmbParidade->setItemText(1, tr("Ímpar"));
    cmbParidade->setItemText(2, tr("Par"));
    cmbParidade->setItemText(3, tr("Marca"));
    cmbParidade->setItemText(4, tr("Espaço"));
    cmbControleFluxo->setItemText(0, tr("Nenhum"));
    cmbControleFluxo->setItemText(1, tr("Hardware"));
    cmbControleFluxo->setItemText(2, tr("Software"));
    btnOk->setText(tr("&OK"));
    btnCancelar->setText(tr("&Cancelar"));
}

void TF_ConfiguraPorta::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed; the base class still has to
    // receive it, as it does every other change event.
    if (event->type() == QEvent::LanguageChange)
        traduz();
    QDialog::changeEvent(event);
}
