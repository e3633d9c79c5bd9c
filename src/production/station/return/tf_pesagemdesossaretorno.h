#pragma once

#include "production/station/return/retornomateriaprima.h"

#include "devices/estacaobalanca.h"
#include "forms/tf_single_form5.h"

#include <QVariant>

class ModeloQuery;
class QCheckBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableView;
class QTimer;
class QToolButton;
class TDispositivosEstacao;
class TF_PesagemDesossaDetalhe;
class TNumEdit;
class TQuery;

// "Pesagem Retorno de Matéria-Prima": what comes back from a box that the order's deboning
// consumed is weighed against the box's label and becomes a new box in stock, with its label
// printed by the label worker once the return is committed. The screen borrows the station's
// scale and reader (the station closes its ports before and reopens them after) and connects
// them itself; from here the operator also reverses a return (Ctrl+F2) or prints a second copy
// of a return's label (F10).
class TF_PesagemDesossaRetorno : public TF_Single_Form5, public EstacaoBalanca {
    Q_OBJECT
public:
    explicit TF_PesagemDesossaRetorno(TF_PesagemDesossaDetalhe *estacao);
    ~TF_PesagemDesossaRetorno() override;

    QToolButton *btnAbrirPesagem;
    QToolButton *btnConfirma;
    QToolButton *btnEstorno;
    QToolButton *btnSegundaViaGarrao;
    QCheckBox *chkManual;
    QLineEdit *edtManualID;
    QToolButton *btnEtiqueta;
    QLineEdit *edtProduto;
    QToolButton *btnProduto;
    QLabel *lblDescricaoProduto;
    TNumEdit *edtTara;
    QSpinBox *edtPecas;
    QCheckBox *chkPesagemAuto;
    QLabel *LedConfirma;
    QLabel *lblTituloBruto, *lblPesoBruto, *lblTituloTara, *lblTara, *lblTituloLiquido, *lblLiquido;
    QLabel *lblPesagemDesativada;
    QLabel *lblAguardandoPesagem;
    QLabel *lblDataProducao, *lblDataValidade, *lblPesoEtiqueta;
    QLabel *lblMensagem;
    QTableView *DBGrid1;
    TQuery *Q_DadosEtiqueta;
    TQuery *Q_ParametoCodigoBarras;
    TQuery *Q_PesagemRetorno;
    ModeloQuery *dsPesagemRetorno;

    QString CodBarra;
    Peso PesoMinimoNovaPesagem;
    Peso valor_tara;
    bool erro = false;
    bool erro_codigo_barras = false;
    bool Estorno = false;
    QString nomeTerminal;
    // The order whose returns the screen weighs (the station's, or that of the product typed).
    QVariant idOrdemProducao;

    TDispositivosEstacao *dispositivos() const { return m_dispositivos; }
    // The worker of the last label handed over (null when none).
    QObject *v_gera_etiqueta = nullptr;

    void ReiniciaPesagem();
    bool ValidaEtiquetaRetorno(const QString &etiqueta);
    void Atualiza_Grids();
    void LocalizaParametros(int campo_chave, const QString &coluna_relacionada);
    bool ImprimirEtiqueta(const QVariant &sequencialProduto) const;
    void SomOK();
    // A typed label, completed to 16 characters as the manual entry does.
    QString completa(const QString &texto);
    TF_PesagemDesossaDetalhe *estacao() const { return m_estacao; }

public slots:
    void btnAbrirPesagemClick();
    void btnConfirmaClick(bool pelaBalanca = false);
    void btnEstornoClick();
    void btnSegundaViaGarraoClick();
    void chkManualClick();
    void edtManualIDExit();
    void edtProdutoExit();
    void btnProdutoClick();
    void btnEtiquetaClick();
    void ComDataPacketLeitorPacket(const QString &Str);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool FormKeyPress(QKeyEvent *tecla) override;
    void traduz() override;

    // The scale routines' view of the screen.
    Peso taraCarretilha() const override;
    Peso taraGancheira() const override { return {}; }
    Peso taraBalancim() const override { return {}; }
    QString textoTara() const override;
    void mostraPesos(const QString &bruto, const QString &liquido, const QColor &corLiquido) override;
    void mostraPesoConfirmar(const QString &) override {}
    void habilitaConfirma(bool habilitar) override;
    void clicaConfirma() override;
    void confirmaPorPacote() override;
    bool pesagemAutomatica() const override;
    bool leituraManual() const override;
    void marcaLeituraManual(bool marcar) override;
    bool pesagemManual() const override { return false; }
    int formaEntrada() const override { return 0; }
    bool mensagemVisivel() const override { return false; }
    Peso pesoPesagemAtual() const override { return {}; }
    void mostraBalancaConectada(bool conectada) override;

private:
    void FormShow();
    void FormClose();
    bool protocoloPedido() const;
    bool leitorSerial() const;
    void estadoOcioso();
    void defineAbertura(bool aberta);
    void mostraEtiqueta();
    void registra(Peso liquido);
    // Runs acao with the reader and an open weighing put aside, and brings both back after.
    void semPesagem(const std::function<void()> &acao);

    TF_PesagemDesossaDetalhe *m_estacao;
    TDispositivosEstacao *m_dispositivos;
    QTimer *m_pausaProtocolo;
    bool m_mostrado = false;
    bool m_aberta = false;     // the weighing is open ("F1-E&ncerrar Pesagem")
    bool m_confirmando = false;
    Peso m_liquido;            // net of the last reading
};
