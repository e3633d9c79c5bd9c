#include "erros.h"

#include <QDebug>
#include <QList>
#include <QScopedValueRollback>

Erro::Erro(const QString &mensagem, const QString &detalhes)
    : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem), m_detalhes(detalhes)
{
}

static QString textoErroBanco(const QSqlError &erro)
{
    // lock_not_available: the lock's wait ran out; the server's own text is kept in erroSql().
    if (erro.nativeErrorCode() == QLatin1String("55P03"))
        return QStringLiteral("Outra estação está gravando os mesmos dados e não os liberou a tempo. Nada foi gravado: "
                              "aguarde um instante e repita a operação.");
    QString texto = erro.databaseText().trimmed();
    if (texto.isEmpty())
        texto = erro.driverText().trimmed();
    if (texto.isEmpty())
        texto = erro.text().trimmed();
    return texto;
}

ErroBanco::ErroBanco(const QSqlError &erro) : Erro(textoErroBanco(erro)), m_erro(erro) {}

ErroBanco::ErroBanco(const QString &mensagem, const QSqlError &erro) : Erro(mensagem), m_erro(erro) {}

ErroConexao::ErroConexao(const QSqlError &erro) : ErroBanco(texto(), erro) {}

QString ErroConexao::texto()
{
    return QStringLiteral("Sem conexão com o banco de dados. Verifique a rede e o servidor e repita a operação.");
}

QString mensagemDe(const std::exception &e)
{
    if (const auto *erro = dynamic_cast<const Erro *>(&e))
        return erro->mensagem();
    return QString::fromLocal8Bit(e.what());
}

QString detalhesDe(const std::exception &e)
{
    if (const auto *erro = dynamic_cast<const Erro *>(&e))
        return erro->detalhes();
    return {};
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

// A copy of an error that outlives the handler that received it.
static std::exception_ptr copia(const std::exception &e)
{
    if (std::exception_ptr atual = std::current_exception()) {
        try {
            std::rethrow_exception(atual);
        } catch (const std::exception &capturada) {
            if (&capturada == &e)
                return atual;
        } catch (...) {
        }
    }
    return std::make_exception_ptr(Erro(mensagemDe(e), detalhesDe(e)));
}

void trataExcecao(const std::exception &e)
{
    // Errors raised while another one is being shown (a timer firing under the error box) wait
    // and are shown after it, each once: the same text twice in a row is shown once.
    static bool tratando = false;
    static QList<std::exception_ptr> pendentes;
    const ManipuladorErro &manipulador = manipuladorAtual();
    if (!manipulador) {
        qWarning().noquote() << "desossa:" << mensagemDe(e);
        return;
    }
    if (tratando) {
        pendentes.append(copia(e));
        return;
    }
    const QScopedValueRollback emTratamento(tratando, true);
    QString ultima;
    const auto mostra = [&](const std::exception &erro) {
        const QString texto = mensagemDe(erro);
        if (texto == ultima)
            return;
        ultima = texto;
        // An error raised by the handler itself is logged, never handled again.
        try {
            manipulador(erro);
        } catch (const std::exception &interno) {
            qWarning().noquote() << "desossa: error handler failed:" << mensagemDe(interno)
                                 << "while showing:" << texto;
        }
    };
    mostra(e);
    while (!pendentes.isEmpty()) {
        try {
            std::rethrow_exception(pendentes.takeFirst());
        } catch (const std::exception &seguinte) {
            mostra(seguinte);
        }
    }
}
