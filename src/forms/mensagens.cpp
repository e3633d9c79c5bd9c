/*
 * Sends dialogs to one replaceable presenter and queues deferred messages as closures. Pergunta
 * builds its box and passes it through ApresentaDialogo at once, without consulting the queue,
 * because its caller needs the answer. The holders share one count and one queue: retem adds only
 * while the count is above zero, and the holder that brings it to zero shows or drops what is
 * queued.
 */
#include "mensagens.h"

#include "campostexto.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>

#include <exception>

namespace {

class ApresentadorPadrao : public ApresentadorMensagens {
public:
    int apresenta(QDialog &dialogo, const Mensagem &) override { return dialogo.exec(); }
};

ApresentadorPadrao g_padrao;
ApresentadorMensagens *g_apresentador = &g_padrao;

int g_retencoes = 0;
QList<std::function<void()>> g_retidas;

QString traduz(const char *texto)
{
    return QCoreApplication::translate("Mensagens", texto);
}

} // namespace

void instalaApresentador(ApresentadorMensagens *apresentador)
{
    // The fallback keeps the pointer non-null, so ApresentaDialogo can call through it unchecked.
    g_apresentador = apresentador ? apresentador : &g_padrao;
}

MensagensRetidas::MensagensRetidas()
{
    ++g_retencoes;
}

MensagensRetidas::~MensagensRetidas()
{
    if (!m_retendo)
        return;
    if (std::uncaught_exceptions() > 0) {
        m_retendo = false;
        // With two holders unwinding, the inner takes the count from 2 to 1 and leaves the queue;
        // the outer reaches 0 and clears it.
        if (--g_retencoes == 0)
            g_retidas.clear();
        return;
    }
    libera();
}

void MensagensRetidas::libera()
{
    if (!m_retendo)
        return;
    // Cleared before counting down, so a later libera() or the destructor cannot release the same
    // hold twice.
    m_retendo = false;
    if (--g_retencoes > 0)
        return;
    // The count is already 0 here, so retem refuses a message raised by one being shown, unless a
    // new holder exists by then.
    while (!g_retidas.isEmpty())
        g_retidas.takeFirst()();
}

bool MensagensRetidas::retem(std::function<void()> mostra)
{
    if (g_retencoes == 0)
        return false;
    g_retidas.append(std::move(mostra));
    return true;
}

int ApresentaDialogo(QDialog &dialogo, const Mensagem &mensagem)
{
    ProtegeCamposTexto(dialogo);
    return g_apresentador->apresenta(dialogo, mensagem);
}

int Pergunta(const QString &texto, const QList<int> &respostas)
{
    QMessageBox caixa(QMessageBox::Question, traduz(QT_TRANSLATE_NOOP("Mensagens", "Confirmação")), texto, QMessageBox::NoButton,
                      QApplication::activeWindow());
    caixa.setObjectName(QStringLiteral("Confirmacao"));
    struct Opcao {
        int resultado;
        const char *texto;
        QMessageBox::ButtonRole papel;
    };
    static const Opcao opcoes[] = {
        {ResultadoModal::Yes, QT_TRANSLATE_NOOP("Mensagens", "&Sim"), QMessageBox::YesRole},
        {ResultadoModal::No, QT_TRANSLATE_NOOP("Mensagens", "&Não"), QMessageBox::NoRole},
        {ResultadoModal::Cancel, QT_TRANSLATE_NOOP("Mensagens", "Cancelar"), QMessageBox::RejectRole},
        {ResultadoModal::Ok, QT_TRANSLATE_NOOP("Mensagens", "OK"), QMessageBox::AcceptRole},
    };
    QList<QPair<QAbstractButton *, int>> botoes;
    QList<int> oferecidas;
    for (const Opcao &opcao : opcoes) {
        if (!respostas.contains(opcao.resultado))
            continue;
        QPushButton *botao = caixa.addButton(traduz(opcao.texto), opcao.papel);
        botoes.append({botao, opcao.resultado});
        oferecidas.append(opcao.resultado);
        // Table order decides the default, not the caller's: respostas {No, Yes} still makes
        // "&Sim" the default.
        if (botoes.size() == 1)
            caixa.setDefaultButton(botao);
    }
    // For buttons added this way exec() returns an opaque value, hence the lookup below; a
    // presenter that never runs the box leaves no clicked button, and its own result stands.
    int resposta = ApresentaDialogo(caixa, {QStringLiteral("Confirmacao"), texto, 0, oferecidas, false});
    // Shown for real, the box answers with the button clicked.
    for (const auto &[botao, resultado] : std::as_const(botoes))
        if (caixa.clickedButton() == botao)
            resposta = resultado;
    return resposta;
}
