#pragma once

#include <QString>

#include <exception>

class QWidget;

// The error box: the text with an error icon and an OK button, shown through the presenter
// (dialog "Erro").
void ExibeErro(const QString &texto);

// The box of a process that failed and was undone (the title, error icon, OK, the error
// sound): what happened in the operator's words (TextoOperador) and, on a line of its own, the
// closing line; the technical text (DetalhesTecnicos) goes to the box's details. The box's object
// name is objeto.
void ExibeFalhaProcesso(const std::exception &erro, const QString &titulo, const QString &fecho, const QString &objeto,
                        QWidget *pai);
