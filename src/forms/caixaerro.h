#pragma once

#include <QString>

class QWidget;

// The error box: the text with an error icon and an OK button, shown through the presenter
// (dialog "Erro").
void ExibeErro(const QString &texto);

// The box of a process that failed and was undone (the title, error icon, OK, the error sound):
// its text (what happened in the operator's words, TextoOperador, then the closing line), and the
// technical text (DetalhesTecnicos) in the box's details. The box's object name is objeto.
void ExibeFalhaProcesso(const QString &texto, const QString &detalhes, const QString &titulo, const QString &objeto,
                        QWidget *pai);
