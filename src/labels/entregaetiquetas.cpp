/*
 * Sends composed labels in order and, when one fails, lets the operator send that same label again
 * instead of weighing again.
 */
#include "entregaetiquetas.h"

#include "forms/mensagens.h"
#include "session/erros.h"

QString TextoEtiquetaNaoImpressa(const QString &registro, const QString &causa)
{
    return QStringLiteral("%1\nA etiqueta NÃO foi impressa: %2\n\nNão pese novamente. Verifique a impressora e "
                          "escolha \"Sim\" para enviar a mesma etiqueta outra vez, ou \"Não\" para seguir sem ela.")
        .arg(registro, causa);
}

int EntregaEtiquetas(const QList<EtiquetaComposta> &etiquetas, const QString &registro)
{
    for (qsizetype i = 0; i < etiquetas.size(); ++i) {
        for (;;) {
            try {
                EnviaEtiqueta(etiquetas.at(i));
                break;
            } catch (const Erro &erro) {
                // Any answer but Yes gives up the failed label and those after it: with 5 labels,
                // stopping at index 2 returns 3.
                if (Pergunta(TextoEtiquetaNaoImpressa(registro, TextoOperador(erro)),
                             {ResultadoModal::Yes, ResultadoModal::No})
                    != ResultadoModal::Yes)
                    return int(etiquetas.size() - i);
            }
        }
    }
    return 0;
}
