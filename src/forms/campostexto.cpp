/*
 * Strips control characters from line edits with a validator that rewrites the text instead of
 * refusing it, then warns the operator. ProtegeCamposTexto gives each eligible edit under a widget
 * a validator of its own, owned by that edit.
 */
#include "campostexto.h"

#include "mensagens.h"
#include "tnumedit.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QValidator>

namespace {

bool controle(QChar c)
{
    return c.category() == QChar::Other_Control;
}

class ValidadorTextoLivre : public QValidator {
public:
    explicit ValidadorTextoLivre(QLineEdit *campo) : QValidator(campo), m_campo(campo) {}

    State validate(QString &texto, int &cursor) const override
    {
        if (!std::any_of(texto.cbegin(), texto.cend(), controle))
            return Acceptable;
        QString limpo;
        limpo.reserve(texto.size());
        for (qsizetype i = 0; i < texto.size(); ++i) {
            if (!controle(texto.at(i)))
                limpo.append(texto.at(i));
            else if (i < cursor)
                --cursor;
        }
        texto = limpo;
        avisa();
        return Acceptable;
    }

private:
    // The operator hears of it once the edit is over (never from inside the text change).
    void avisa() const
    {
        // One pending message covers several removals in a row, and a field not on screen raises
        // none.
        if (m_avisoPendente || !m_campo || !m_campo->isVisible())
            return;
        m_avisoPendente = true;
        // With the edit as context, Qt drops the call if the edit is destroyed first.
        QTimer::singleShot(0, m_campo, [this] {
            m_avisoPendente = false;
            ExibeAviso(QCoreApplication::translate(
                "CamposTexto", "O texto tinha caracteres de controle (como quebras de linha), que foram removidos."));
        });
    }

    QPointer<QLineEdit> m_campo;
    mutable bool m_avisoPendente = false;
};

} // namespace

void ProtegeCampoTexto(QLineEdit &campo)
{
    // The validator installed by a first call also makes a repeated call harmless.
    if (campo.validator() || qobject_cast<TNumEdit *>(&campo))
        return;
    campo.setValidator(new ValidadorTextoLivre(&campo));
}

void ProtegeCamposTexto(QWidget &raiz)
{
    // The search covers nested children at every depth, but not raiz itself.
    for (QLineEdit *campo : raiz.findChildren<QLineEdit *>())
        ProtegeCampoTexto(*campo);
}
