#pragma once

#include "mensagens.h"

#include <QMessageBox>

// A standard message box with its own caption and icon, answered with the ResultadoModal
// constants (Yes, No, Cancel, Ok, offered in that order), shown through the presenter.
// The dialog's object name tells its kind: "Informacao", "Advertencia", "Erro" or "Pergunta".
int CaixaMensagem(QMessageBox::Icon icone, const QString &titulo, const QString &texto,
                  const QList<int> &respostas = {ResultadoModal::Ok});
// An information box with the application's name as caption and an OK button.
void Informacao(const QString &texto);
