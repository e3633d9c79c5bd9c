#include "tf_pesquisaglobal.h"

TF_PesquisaGlobal::TF_PesquisaGlobal(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
    setWindowTitle(tr("Pesquisa"));
}
