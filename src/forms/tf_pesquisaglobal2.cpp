#include "tf_pesquisaglobal2.h"

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
    setWindowTitle(tr("Pesquisa"));
}
