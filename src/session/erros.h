#pragma once

#include <QSqlError>
#include <QString>

#include <exception>
#include <functional>
#include <stdexcept>

// An error of the module, carrying its text as shown to the operator and, apart from it, the
// technical text for support staff (what a driver, device or server said), empty when none.
class Erro : public std::runtime_error {
public:
    explicit Erro(const QString &mensagem, const QString &detalhes = {});
    QString mensagem() const { return m_mensagem; }
    QString detalhes() const { return m_detalhes; }

private:
    QString m_mensagem;
    QString m_detalhes;
};

// A failed statement: the database's own message, and the native error code.
class ErroBanco : public Erro {
public:
    explicit ErroBanco(const QSqlError &erro);
    QSqlError erroSql() const { return m_erro; }
    QString codigo() const { return m_erro.nativeErrorCode(); }
    // The server's own sentence, without its severity, code, detail, hint or context.
    QString mensagemPrimaria() const;

protected:
    ErroBanco(const QString &mensagem, const QSqlError &erro);

private:
    QSqlError m_erro;
};

// The connection to the server is gone (server stopped, session ended by the server): the
// operator reads it in plain words and what to do; the next action reconnects.
class ErroConexao : public ErroBanco {
public:
    explicit ErroConexao(const QSqlError &erro = {});
    static QString texto();
};

// The text of any exception, as the error handler shows it.
QString mensagemDe(const std::exception &e);
// The technical text of an exception: the details of an Erro, else nothing.
QString detalhesDe(const std::exception &e);

// What the operator reads of a failure: what happened and what to do, in Portuguese. A failed
// statement is told by its kind (no space on the server, a wait too long, data another station
// holds, a lost connection...); the plant's own refusals raised by its server routines keep
// their sentence. Any other error is its own text.
QString TextoOperador(const std::exception &e);
// The technical text of a failure for the error's details (the server's full message with its
// code, detail, hint and context); empty when there is nothing beyond the operator's text.
QString DetalhesTecnicos(const std::exception &e);

// The application's error handler. Qt does not carry exceptions through its event loop, so every
// slot that may fail runs through protegido(), which hands the exception to this handler.
using ManipuladorErro = std::function<void(const std::exception &)>;
void instalaManipuladorErro(ManipuladorErro manipulador);
void trataExcecao(const std::exception &e);

template <typename F>
auto protegido(F f)
{
    return [f = std::move(f)](auto &&...args) {
        try {
            f(std::forward<decltype(args)>(args)...);
        } catch (const std::exception &e) {
            trataExcecao(e);
        }
    };
}
