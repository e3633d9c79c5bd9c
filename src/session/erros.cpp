#include "erros.h"

#include <QDebug>

Erro::Erro(const QString &mensagem)
    : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem)
{
}

static QString textoErroBanco(const QSqlError &erro)
{
    QString texto = erro.databaseText().trimmed();
    if (texto.isEmpty())
        texto = erro.driverText().trimmed();
    if (texto.isEmpty())
        texto = erro.text().trimmed();
    return texto;
}

ErroBanco::ErroBanco(const QSqlError &erro) : Erro(textoErroBanco(erro)), m_erro(erro) {}

QString mensagemDe(const std::exception &e)
{
    if (const auto *erro = dynamic_cast<const Erro *>(&e))
        return erro->mensagem();
    return QString::fromLocal8Bit(e.what());
}

static ManipuladorErro &manipuladorAtual()
{
    static ManipuladorErro manipulador;
    return manipulador;
}

void instalaManipuladorErro(ManipuladorErro manipulador)
{
    manipuladorAtual() = std::move(manipulador);
}

void trataExcecao(const std::exception &e)
{
    // Guards against an error raised by the handler itself: it is logged, never re-handled.
    static bool tratando = false;
    const ManipuladorErro &manipulador = manipuladorAtual();
    if (!manipulador || tratando) {
        qWarning().noquote() << "desossa:" << mensagemDe(e);
        return;
    }
    tratando = true;
    try {
        manipulador(e);
    } catch (const std::exception &interno) {
        qWarning().noquote() << "desossa: error handler failed:" << mensagemDe(interno)
                             << "while showing:" << mensagemDe(e);
    }
    tratando = false;
}
