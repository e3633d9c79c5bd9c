#pragma once

#include "forms/mensagens.h"

#include <QDialog>
#include <QList>

#include <functional>

// A message presenter for tests: it records every dialog the module would show (its message
// and object name) and answers with scripted results instead of running a modal loop.
// Installed on construction, the standard presenter comes back on destruction.
class ApresentadorGravador : public ApresentadorMensagens {
public:
    struct Registro {
        QString objeto;
        QString classe;
        Mensagem mensagem;
    };

    ApresentadorGravador();
    ~ApresentadorGravador() override;

    int apresenta(QDialog &dialogo, const Mensagem &mensagem) override;

    // Results to answer with, in order; when none is left, the answer is padrao.
    QList<int> respostas;
    int padrao = ResultadoModal::Ok;
    // Runs while the dialog is "shown" (built, not in a modal loop): a test may inspect it or
    // click its buttons; when it closes the dialog, the dialog's result is the answer.
    std::function<void(QDialog &)> aoApresentar;

    QList<Registro> registros;
    QStringList textos() const;
};
