/*
 * Configures the shared word search with its own operator list and flags, and passes each Open
 * call on to the inherited escolhe.
 */
#include "tf_pesquisaglobal2.h"

using Pesquisa::Operador;

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QWidget *parent)
    : TPesquisaPalavra({true,
                        {Operador::Contendo, Operador::Iniciado, Operador::Finalizado, Operador::Igual,
                         Operador::Menor, Operador::MenorIgual, Operador::Maior, Operador::MaiorIgual,
                         Operador::Diferente},
                        false, false},
                       parent),
      B_Pesquisa(botaoPesquisa())
{
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
}

QVariant TF_PesquisaGlobal2::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style)
{
    // The empty last argument is the order field, so the rows come in whatever order SQL gives.
    return escolhe(SQL, ResultField, DefaultField, DefaultOperator, Style, {});
}
