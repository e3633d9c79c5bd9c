/*
 * Builds a message box whose buttons come from a fixed table, filtered by the answers the caller
 * asks for, and shows it through ApresentaDialogo. Each button is remembered with its result code,
 * so a click can be turned back into that code; with no click, the presenter's own answer stands.
 */
#include "caixamensagem.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>

namespace {

// Question and NoIcon both take the default branch, so a box without an icon is a "Pergunta" too.
QString nomeDoTipo(QMessageBox::Icon icone)
{
    switch (icone) {
    case QMessageBox::Information:
        return QStringLiteral("Informacao");
    case QMessageBox::Warning:
        return QStringLiteral("Advertencia");
    case QMessageBox::Critical:
        return QStringLiteral("Erro");
    default:
        return QStringLiteral("Pergunta");
    }
}

} // namespace

int CaixaMensagem(QMessageBox::Icon icone, const QString &titulo, const QString &texto, const QList<int> &respostas)
{
    QMessageBox caixa(icone, titulo, texto, QMessageBox::NoButton, QApplication::activeWindow());
    caixa.setObjectName(nomeDoTipo(icone));
    struct Opcao {
        int resultado;
        const char *texto;
        QMessageBox::ButtonRole papel;
    };
    // The macro only marks the texts for translation; the lookup happens at each call, so the
    // static table follows a change of language.
    static const Opcao opcoes[] = {
        {ResultadoModal::Yes, QT_TRANSLATE_NOOP("CaixaMensagem", "&Sim"), QMessageBox::YesRole},
        {ResultadoModal::No, QT_TRANSLATE_NOOP("CaixaMensagem", "&Não"), QMessageBox::NoRole},
        {ResultadoModal::Cancel, QT_TRANSLATE_NOOP("CaixaMensagem", "Cancelar"), QMessageBox::RejectRole},
        {ResultadoModal::Ok, QT_TRANSLATE_NOOP("CaixaMensagem", "OK"), QMessageBox::AcceptRole},
    };
    QList<QPair<QAbstractButton *, int>> botoes;
    QList<int> oferecidas;
    // Walking the table, not respostas, fixes the order: {Cancel, Yes} shows Yes first and makes
    // it the default button. Repeated codes give one button, unknown ones none.
    for (const Opcao &opcao : opcoes) {
        if (!respostas.contains(opcao.resultado))
            continue;
        QPushButton *botao = caixa.addButton(QCoreApplication::translate("CaixaMensagem", opcao.texto), opcao.papel);
        botoes.append({botao, opcao.resultado});
        oferecidas.append(opcao.resultado);
        if (botoes.size() == 1)
            caixa.setDefaultButton(botao);
    }
    int resposta = ApresentaDialogo(caixa, {caixa.objectName(), texto, 0, oferecidas, false});
    // Shown for real, the box answers with the button clicked.
    for (const auto &[botao, resultado] : std::as_const(botoes))
        if (caixa.clickedButton() == botao)
            resposta = resultado;
    return resposta;
}

void Informacao(const QString &texto)
{
    CaixaMensagem(QMessageBox::Information, QApplication::applicationDisplayName(), texto);
}
