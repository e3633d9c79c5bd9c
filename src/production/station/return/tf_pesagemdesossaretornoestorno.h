#pragma once

#include "forms/tfilter5.h"

#include <QVariant>

class QLabel;
class QLineEdit;
class QRadioButton;
class QToolButton;
class TF_PesagemDesossaRetorno;
class TQuery;

// "Estorno Pesagem": the reversal of a return of the order, the newest ("<F2> Última Pesagem")
// or the one of a label read or typed ("<F3> Etiqueta"). Its box must still be in stock; the
// server checks that as it deletes the return and its box.
class TF_PesagemDesossaRetornoEstorno : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_PesagemDesossaRetornoEstorno(TF_PesagemDesossaRetorno *retorno);
    ~TF_PesagemDesossaRetornoEstorno() override;

    QRadioButton *rdbEntradaLeitor;
    QRadioButton *rdbEntradaManual;
    QRadioButton *rdbUltimaPesagem;
    QRadioButton *rdbEtiqueta;
    QLineEdit *edtEtiqueta;
    QToolButton *btnPesquisar;
    QLabel *lblProduto, *lblDataProducao, *lblDataValidade, *lblPecas, *lblPeso;
    TQuery *Q_DadosEtiqueta;

    // The order's returns; the one of the label (the newest without one) selected. False, after
    // telling the operator, when the order has none; the label given and not among them selects
    // nothing.
    bool LocalizaRetorno(const QString &etiqueta);
    // A text read by the reader or typed, handled alike.
    void entrada(const QString &texto);

public slots:
    void SpeedButton2Click() override; // <F5> OK
    void rdbEntradaLeitorClick();
    void rdbEntradaManualClick();
    void rdbUltimaPesagemClick();
    void rdbEtiquetaClick();

protected:
    bool FormKeyPress(QKeyEvent *tecla) override;
    void traduz() override;
    void showEvent(QShowEvent *event) override;
    void done(int resultado) override;

private:
    void mostraDetalhes(bool selecionada);

    TF_PesagemDesossaRetorno *m_retorno;
    bool m_mostrado = false;
    bool m_leitorAberto = false;
    QVariant m_selecionado; // the return selected (null: none)
};
