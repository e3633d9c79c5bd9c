/*
 * Sets up the maximized station window and publishes it in a global pointer, which its destructor
 * clears.
 */
#include "tf_pesagemdesossadetalhe.h"

TF_PesagemDesossaDetalhe *F_PesagemDesossaDetalhe = nullptr;

TF_PesagemDesossaDetalhe::TF_PesagemDesossaDetalhe(TF_PesagemDesossa *quadro, QWidget *parent)
    : TF_DetailGrid5(parent), m_quadro(quadro)
{
    setObjectName(QStringLiteral("F_PesagemDesossaDetalhe"));
    setWindowState(Qt::WindowMaximized);
    F_PesagemDesossaDetalhe = this;
    TF_PesagemDesossaDetalhe::traduz();
}

TF_PesagemDesossaDetalhe::~TF_PesagemDesossaDetalhe()
{
    // A later station may have taken the pointer over; then it is left alone.
    if (F_PesagemDesossaDetalhe == this)
        F_PesagemDesossaDetalhe = nullptr;
}

void TF_PesagemDesossaDetalhe::traduz()
{
    TF_DetailGrid5::traduz();
    setWindowTitle(tr("Detalhes Entrada Produção"));
}
