/*
 * Turns failures into texts for the operator and for support, and passes caught exceptions to one
 * installed handler. A database error fixes its message when it is built; TextoOperador and
 * DetalhesTecnicos later derive from its SQLSTATE and raw texts what the operator reads and what
 * is left for the details. Exceptions caught by protegido arrive at trataExcecao, which runs the
 * handler for one at a time and queues those that come in meanwhile. The handler, the queue and
 * the busy flag are static, shared by every call.
 */
#include "erros.h"

#include <QDebug>
#include <QList>
#include <QStringList>
#include <QScopedValueRollback>

// The base class keeps a UTF-8 copy for what(); mensagemDe reads the QString instead, so accents
// need no decoding.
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
    // The server's text comes first, and the driver's is used only when the server said nothing.
    QString texto = erro.databaseText().trimmed();
    if (texto.isEmpty())
        texto = erro.driverText().trimmed();
    if (texto.isEmpty())
        texto = erro.text().trimmed();
    return texto;
}

ErroBanco::ErroBanco(const QSqlError &erro) : Erro(textoErroBanco(erro)), m_erro(erro) {}

ErroBanco::ErroBanco(const QString &mensagem, const QSqlError &erro) : Erro(mensagem), m_erro(erro) {}

QString ErroBanco::mensagemPrimaria() const
{
    QString texto = m_erro.databaseText().trimmed();
    for (const QLatin1String severidade : {QLatin1String("ERROR:"), QLatin1String("FATAL:")})
        if (texto.startsWith(severidade))
            texto = texto.mid(severidade.size()).trimmed();
    // Only the first line survives: "ERROR: saldo insuficiente\nCONTEXT: x" gives "saldo
    // insuficiente". The code is looked for after this cut, so it is removed only where it ends
    // that first line.
    const qsizetype fim = texto.indexOf(u'\n');
    if (fim >= 0)
        texto = texto.left(fim).trimmed();
    const QString estado = QStringLiteral("(%1)").arg(codigo());
    if (texto.endsWith(estado))
        texto.chop(estado.size());
    return texto.trimmed();
}

// texto() is static, so it can be called here before the base class is constructed. The original
// error stays available through erroSql().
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

namespace {

// The operator's sentence for a failed statement by its SQLSTATE; empty for the refusals that
// the plant's routines word themselves.
QString textoPorCodigo(const QString &codigo)
{
    // Compares the start of the code, so the order of the tests matters: 53100 must be tested
    // before its class 53, or a full disk would be told as a lack of memory or connections.
    const auto classe = [&codigo](const char *c) { return codigo.startsWith(QLatin1String(c)); };
    // An empty result tells TextoOperador to use the server's own sentence.
    if (codigo.isEmpty() || codigo == QLatin1String("P0001") || classe("DS"))
        return {};
    if (classe("08") || classe("57P"))
        return ErroConexao::texto();
    if (codigo == QLatin1String("53100"))
        return QStringLiteral("O servidor do banco de dados está sem espaço em disco. Avise o suporte para liberar "
                              "espaço e repita a operação.");
    if (classe("53"))
        return QStringLiteral("O servidor do banco de dados está sem recursos (memória ou conexões). Avise o suporte "
                              "e repita a operação em alguns instantes.");
    if (codigo == QLatin1String("57014"))
        return QStringLiteral("O banco de dados demorou demais para responder e a operação foi interrompida. Repita a "
                              "operação; se persistir, avise o suporte.");
    if (codigo == QLatin1String("40001") || codigo == QLatin1String("40P01"))
        return QStringLiteral("Outra estação está usando os mesmos dados neste momento. Aguarde alguns instantes e "
                              "repita a operação.");
    if (classe("23"))
        return QStringLiteral("O banco de dados recusou os dados por uma regra de integridade. Confira os dados "
                              "informados; se persistir, avise o suporte.");
    if (classe("42"))
        return QStringLiteral("O banco de dados recusou o comando por falta de permissão ou por um cadastro "
                              "incompleto. Avise o suporte.");
    // A code without a branch above, such as 22001, gets this general sentence, so an empty result
    // keeps its special meaning.
    return QStringLiteral("O banco de dados não conseguiu concluir a operação. Repita a operação; se persistir, "
                          "avise o suporte.");
}

} // namespace

QString TextoOperador(const std::exception &e)
{
    // ErroConexao is an ErroBanco too, so it has to be singled out before the code is looked at;
    // its message is already final.
    const auto *banco = dynamic_cast<const ErroBanco *>(&e);
    // A lock's wait that ran out is already told in the operator's words.
    if (!banco || dynamic_cast<const ErroConexao *>(&e) || banco->codigo() == QLatin1String("55P03"))
        return mensagemDe(e);
    const QString texto = textoPorCodigo(banco->codigo());
    if (!texto.isEmpty())
        return texto;
    const QString primaria = banco->mensagemPrimaria();
    return primaria.isEmpty() ? mensagemDe(e) : primaria;
}

QString DetalhesTecnicos(const std::exception &e)
{
    const auto *banco = dynamic_cast<const ErroBanco *>(&e);
    if (!banco)
        return detalhesDe(e);
    const QSqlError erro = banco->erroSql();
    QStringList partes;
    if (!erro.nativeErrorCode().isEmpty())
        partes << QStringLiteral("SQLSTATE %1").arg(erro.nativeErrorCode());
    // The driver may repeat the server's text; a part already in the list is not added again.
    for (const QString &texto : {erro.databaseText().trimmed(), erro.driverText().trimmed()})
        if (!texto.isEmpty() && !partes.contains(texto))
            partes << texto;
    const QString detalhes = partes.join(u'\n');
    // Without a code, a lone server text "X" is also what the operator reads, so the details come
    // back empty instead of repeating it.
    return detalhes == TextoOperador(e) ? QString() : detalhes;
}

static ManipuladorErro &manipuladorAtual()
{
    // Created on first use, so a handler can be installed even during static initialisation. It is
    // empty until then.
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
            // The same address means e is the exception in flight, and keeping its pointer
            // preserves its real type, SQLSTATE included. rethrow_exception may throw a copy on
            // some platforms; the addresses then differ and the plain Erro below is used.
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
        // The caller's exception ends with its catch block, so the queue needs a copy that lives
        // on. The outer call, still inside the handler, shows it later.
        pendentes.append(copia(e));
        return;
    }
    // Restores the flag however the function is left; if it stayed true, every later error would
    // be queued and none shown.
    const QScopedValueRollback emTratamento(tratando, true);
    QString ultima;
    const auto mostra = [&](const std::exception &erro) {
        const QString texto = mensagemDe(erro);
        // Compares only with the text just before: A, A, B, A is shown as A, B, A. The memory
        // lasts for this outer call, so the same error is shown again next time.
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
    // Tested again after each one, since the handler may let new errors join the queue while it
    // shows this one. They leave in order of arrival, each removed before it is shown.
    while (!pendentes.isEmpty()) {
        try {
            std::rethrow_exception(pendentes.takeFirst());
        } catch (const std::exception &seguinte) {
            mostra(seguinte);
        }
    }
}
