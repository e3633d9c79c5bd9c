/*
 * Configures the shared word search for this dialog and offers two ways into the inherited
 * escolhe, one with an initial order and one with bound values.
 */
#include "tf_pesquisaglobal5.h"

using Pesquisa::Operador;

// B_Localiza points to the button owned by the base class, which is built before this member is
// set.
TF_PesquisaGlobal5::TF_PesquisaGlobal5(QWidget *parent)
    : TPesquisaPalavra({false,
                        {Operador::Iniciado, Operador::Finalizado, Operador::Contendo, Operador::Igual,
                         Operador::Menor, Operador::MenorIgual, Operador::Maior, Operador::MaiorIgual,
                         Operador::Diferente},
                        true, true},
                       parent),
      B_Localiza(botaoPesquisa())
{
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
}

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString &OrderField)
{
    return escolhe(SQL, ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

QVariant TF_PesquisaGlobal5::Open(const QString &SQL, const QVariantMap &Valores, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style)
{
    // The empty argument holds the place of the order field, which this overload does not offer,
    // so that Valores lands in the parameter after it.
    return escolhe(SQL, ResultField, DefaultField, DefaultOperator, Style, {}, Valores);
}
