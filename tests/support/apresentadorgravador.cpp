/*
 * Stands in for the message presenter, so that a test gets each dialog's text on record and an
 * answer at once, without a modal loop.
 */
#include "apresentadorgravador.h"

ApresentadorGravador::ApresentadorGravador()
{
    instalaApresentador(this);
}

ApresentadorGravador::~ApresentadorGravador()
{
    instalaApresentador(nullptr);
}

int ApresentadorGravador::apresenta(QDialog &dialogo, const Mensagem &mensagem)
{
    registros.append({dialogo.objectName(), QString::fromLatin1(dialogo.metaObject()->className()), mensagem});
    dialogo.setResult(ResultadoModal::Nenhum);
    if (aoApresentar) {
        aoApresentar(dialogo);
        // A hook that closes the dialog uses up no entry of respostas; one that leaves the result
        // at Nenhum falls through to the script.
        if (dialogo.result() != ResultadoModal::Nenhum)
            return dialogo.result();
    }
    const int resposta = respostas.isEmpty() ? padrao : respostas.takeFirst();
    dialogo.setResult(resposta);
    return resposta;
}

QStringList ApresentadorGravador::textos() const
{
    QStringList lista;
    for (const Registro &r : registros)
        lista << r.mensagem.texto;
    return lista;
}
