#pragma once

#include "production/station/reversal/estornopesagem.h"

#include "devices/parametrizacaoperiferico.h"
#include "forms/tfilter5.h"

class QLabel;
class QLineEdit;
class QRadioButton;
class QSerialPort;
class QToolButton;
class TComDataPacket;
class TF_PesagemDesossaDetalhe;
class TQuery;

// "Informe o Número da Etiqueta....": the label to reverse, read by the dialog's own serial
// reader or typed. A box or traceability label is looked up among the station's order's
// weighings and, on "<F5> &OK", confirmed in the station's label record; a hook-trolley label
// finds every box of the trolley in the order and reverses them together. The dialog's serial
// port is opened on show and closed, with its settings stored, on every way out.
class TF_PesagemDesossaDetalheEstorno : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_PesagemDesossaDetalheEstorno(TF_PesagemDesossaDetalhe *estacao);
    ~TF_PesagemDesossaDetalheEstorno() override;

    QRadioButton *chkLeitor;
    QRadioButton *chkManual;
    QLineEdit *edtEtiqueta;
    QToolButton *SpeedButton3; // "<F8> Configurar"
    QLabel *ComLed3;
    QLabel *lblProduto;
    QLabel *lblLote;
    QLabel *lblDataProducao;
    QLabel *lblQuantidade;
    QLabel *lblCaixa;
    QLabel *lblPesoBruto;
    QLabel *lblTara;
    QLabel *lblPesoLiquido;
    QLabel *lblUsuario;
    QLabel *lblCodigoBarras;
    QSerialPort *ComPort3;
    TComDataPacket *DataPacket3;
    TQuery *Q_ParametoCodigoBarras;

    QString DadosEntrada;       // the text read or typed
    QString etiqueta_gancheira; // the hook trolley found, else empty
    TParametrizacaoPeriferico parametroPeriferico;

    void LocalizaParametros(int campo_chave, const QString &coluna_relacionada);
    void LocalizaEtiqueta();
    void LimpaDetalhes();

public slots:
    // A text read by the reader or typed, handled alike.
    void entrada(const QString &texto);
    void SpeedButton2Click() override; // <F5> &OK
    void SpeedButton1Click() override; // <F4> &Cancel
    void SpeedButton3Click();          // <F8> Configurar
    void chkLeitorClick();
    void chkManualClick();

protected:
    bool FormKeyPress(QKeyEvent *tecla) override;
    void traduz() override;
    void showEvent(QShowEvent *event) override;
    void done(int resultado) override;

private:
    void FormShow();
    void edtEtiquetaExit();
    void mostraLampada(bool ligada);
    void fechaPorta();
    bool serial() const;
    void localizaGancheira(const QString &idGancheira);
    void localizaCaixaOuRastreabilidade(const QString &texto);
    void naoEncontrada();

    TF_PesagemDesossaDetalhe *m_estacao;
    bool m_mostrado = false;
};
