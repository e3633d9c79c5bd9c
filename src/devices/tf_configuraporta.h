#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QSerialPort;

// The serial port setup dialog: port name, baud rate, data bits, stop bits, parity and flow
// control of a port. Accepting applies the choices to the port.
class TF_ConfiguraPorta : public QDialog {
    Q_OBJECT
public:
    explicit TF_ConfiguraPorta(QSerialPort &porta, QWidget *parent = nullptr);

    // Applies the dialog's choices to the port (done on OK).
    void aplica();

protected:
    void changeEvent(QEvent *event) override;

private:
    void traduz();
    void carrega();

    QSerialPort &m_porta;
    QComboBox *cmbPorta;
    QComboBox *cmbVelocidade;
    QComboBox *cmbBitsDados;
    QComboBox *cmbBitsParada;
    QComboBox *cmbParidade;
    QComboBox *cmbControleFluxo;
    QLabel *lblPorta;
    QLabel *lblVelocidade;
    QLabel *lblBitsDados;
    QLabel *lblBitsParada;
    QLabel *lblParidade;
    QLabel *lblControleFluxo;
    QPushButton *btnOk;
    QPushButton *btnCancelar;
};
