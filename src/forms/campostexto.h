#pragma once

class QLineEdit;
class QWidget;

// Free-text fields take no control characters (NUL, line breaks, escapes): whatever reaches a
// field (typed, pasted, dropped or written by the program) is kept without them, and when the
// operator's input held some, a message says they were removed. Numeric edits keep their own
// rules, and a field that already validates its text keeps its validator.
void ProtegeCamposTexto(QWidget &raiz);
void ProtegeCampoTexto(QLineEdit &campo);
