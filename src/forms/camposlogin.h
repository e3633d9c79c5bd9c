#pragma once

#include <QPixmap>

class QLineEdit;

// Pieces shared by the login dialogs.

// Keeps an edit's text in upper or lower case, whatever is typed, pasted or set.
void ForcaMaiusculas(QLineEdit *campo);
void ForcaMinusculas(QLineEdit *campo);
// The key picture of the login dialogs (45 x 47).
QPixmap ImagemChave();
