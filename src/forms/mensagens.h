#pragma once

#include <QList>
#include <QString>

#include <functional>

class QDialog;

// Modal results, with the values the plant's screens compare against.
namespace ResultadoModal {
inline constexpr int Nenhum = 0;
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace ResultadoModal

// What a modal dialog tells the operator: the dialog's class, its text, the font size, the
// answers it offers and whether it sounds the error sound.
struct Mensagem {
    QString dialogo;
    QString texto;
    int tamanhoFonte = 0;
    QList<int> botoes;
    bool somErro = false;
};

// Every message, warning, confirmation and modal screen of the module is shown through one
// presenter. The standard presenter runs the dialog modally; tests install one that records
// the message and answers with a scripted result, so nothing blocks.
class ApresentadorMensagens {
public:
    virtual ~ApresentadorMensagens() = default;
    virtual int apresenta(QDialog &dialogo, const Mensagem &mensagem) = 0;
};

// Installs a presenter (not owned); nullptr restores the standard one.
void instalaApresentador(ApresentadorMensagens *apresentador);
// Shows a dialog modally through the presenter and returns its result.
int ApresentaDialogo(QDialog &dialogo, const Mensagem &mensagem);

// Messages held while a unit of work keeps the transaction open: no lock or open transaction
// waits on the operator. While one of these lives (they nest), a message that only informs is
// kept instead of shown, and shown once the outermost has let go (libera(), or its end), in the
// order it came. Messages kept while an error unwinds the unit are dropped with it; the error's
// own message says what happened.
class MensagensRetidas {
public:
    MensagensRetidas();
    ~MensagensRetidas();
    MensagensRetidas(const MensagensRetidas &) = delete;
    MensagensRetidas &operator=(const MensagensRetidas &) = delete;

    // Lets go: once no other holds, what was kept is shown.
    void libera();
    // While a unit holds, keeps the showing for later and returns true; otherwise false, and the
    // caller shows the message now.
    static bool retem(std::function<void()> mostra);

private:
    bool m_retendo = true;
};

// The message routines of the module. Each shows one dialog through the presenter. Those that
// only inform (all but Pergunta) wait while MensagensRetidas holds.

// A warning box with an OK button: the standard message box (TF_MensagemPadrao) at 12 points,
// no sound.
void ExibeAviso(const QString &texto);
// A question box ("Confirmacao") offering the given answers, among ResultadoModal::Yes, No,
// Cancel and Ok, in that order; returns the answer.
int Pergunta(const QString &texto, const QList<int> &respostas);
// The weighing screens' large red message (TF_Mensagem in lines mode) at a font size in
// points, with the error sound; closed with "&Ok <F5>".
void MostraMensagem(const QString &texto, int tamanhoFonte);
// The standard OK box (TF_MensagemPadrao) at a font size in points; the error sound when asked.
void ExibeMensagemPadrao(const QString &texto, int tamanhoFonte, bool somErro);
