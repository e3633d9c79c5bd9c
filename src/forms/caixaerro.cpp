#include "caixaerro.h"

#include "mensagens.h"
#include "session/erros.h"

#include <QApplication>
#include <QMessageBox>

void ExibeErro(const QString &texto)
{
    QMessageBox caixa(QMessageBox::Critical, QApplication::applicationDisplayName(), texto, QMessageBox::Ok,
                      QApplication::activeWindow());
    caixa.setObjectName(QStringLiteral("Erro"));
    ApresentaDialogo(caixa, {QStringLiteral("Erro"), texto, 0, {ResultadoModal::Ok}, false});
}

void ExibeFalhaProcesso(const std::exception &erro, const QString &titulo, const QString &fecho, const QString &objeto,
                        QWidget *pai)
{
    const QString detalhes = DetalhesTecnicos(erro);
    QMessageBox caixa(QMessageBox::Critical, titulo, TextoOperador(erro) + u'\n' + fecho,
                      QMessageBox::Ok, pai);
    caixa.setObjectName(objeto);
    if (!detalhes.isEmpty())
        caixa.setDetailedText(detalhes);
    ApresentaDialogo(caixa, {QStringLiteral("TMessageBox"), caixa.text(), 0, {ResultadoModal::Ok}, true});
}
