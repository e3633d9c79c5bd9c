#include "tf_pesquisaglobal5.h"

TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    setWindowTitle(tr("Pesquisa"));
}
