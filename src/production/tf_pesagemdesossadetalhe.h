#pragma once

#include "forms/tf_detailgrid5.h"

class TF_PesagemDesossa;

// The weighing station of one production order, opened by the board for its selected order.
// While it is open it reads the board's current line, order row, parameters, date and terminal
// through quadro().
class TF_PesagemDesossaDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_PesagemDesossaDetalhe(TF_PesagemDesossa *quadro, QWidget *parent = nullptr);
    ~TF_PesagemDesossaDetalhe() override;

    TF_PesagemDesossa *quadro() const { return m_quadro; }

    // Result of the weighing warning dialog: false only when a supervisor accepted the weight.
    bool Cancelou = false;

protected:
    void traduz() override;

private:
    TF_PesagemDesossa *m_quadro;
};

// The station while it exists (one at a time); the weighing warning dialog reaches it here.
extern TF_PesagemDesossaDetalhe *F_PesagemDesossaDetalhe;
