#include "datamodule.h"

#include "consulta.h"
#include "erros.h"
#include "plataforma.h"
#include "transacao.h"

#include <QDir>
#include <QScopedValueRollback>
#include <QThread>
#include <QSqlError>

static TDataModule_Library *g_instancia = nullptr;

TDataModule_Library::TDataModule_Library(QObject *parent)
    : QObject(parent),
      siLangDispatcher_Main(new TsiLangDispatcher(this)),
      cxLocalizer(new TcxLocalizer(this))
{
    setObjectName(QStringLiteral("DataModule_Library"));
    siLangDispatcher_Main->setObjectName(QStringLiteral("siLangDispatcher_Main"));
    cxLocalizer->setObjectName(QStringLiteral("cxLocalizer"));
    g_instancia = this;
    DataModuleCreate();
}

TDataModule_Library::~TDataModule_Library()
{
    // Qt expects no handle to a connection to remain when its name is removed, so Database1 is
    // emptied between close() and removeDatabase().
    if (m_conexaoPropria) {
        Database1.close();
        Database1 = QSqlDatabase();
        QSqlDatabase::removeDatabase(QLatin1String(NomeBanco));
    }
    Database1 = QSqlDatabase();
    // If a newer instance has registered itself meanwhile, its pointer is left in place.
    if (g_instancia == this)
        g_instancia = nullptr;
}

TDataModule_Library *TDataModule_Library::instancia()
{
    return g_instancia;
}

QSqlDatabase TDataModule_Library::banco(const QString &nome)
{
    if (nome.compare(QLatin1String(NomeBanco), Qt::CaseInsensitive) == 0) {
        if (!g_instancia)
            throw Erro(QStringLiteral("O módulo de dados não foi criado."));
        return g_instancia->Database1;
    }
    if (!QSqlDatabase::contains(nome))
        throw Erro(QStringLiteral("Banco de dados %1 não encontrado.").arg(nome));
    // The false keeps Qt from opening a closed connection as a side effect of the look-up.
    return QSqlDatabase::database(nome, false);
}

void TDataModule_Library::DataModuleCreate()
{
    const QString arquivo = QDir(plataforma::pastaPrograma()).filePath(QStringLiteral("traducaodevexpress.ini"));
    if (cxLocalizer->LoadFromFile(arquivo)) {
        cxLocalizer->setLanguageIndex(1);
        cxLocalizer->setActive(true);
    }
}

void TDataModule_Library::setParams(const QString &linhas)
{
    m_params = linhas.split(u'\n', Qt::SkipEmptyParts);
}

QString TDataModule_Library::parametro(const QString &nome) const
{
    for (const QString &linha : m_params) {
        // The line is split at its first '=', so a value may contain more of them: "PASSWORD=a=b"
        // gives "a=b". The first line with a matching name wins, and an unknown name gives an
        // empty text.
        const qsizetype igual = linha.indexOf(u'=');
        if (igual >= 0 && linha.left(igual).compare(nome, Qt::CaseInsensitive) == 0)
            return linha.mid(igual + 1);
    }
    return {};
}

// A statement that waits on a lock another station holds gives up after a few seconds, and the
// operator reads why (ErroBanco's text for a lock not granted), instead of a frozen screen.
static void limitaEsperaBloqueio(const QSqlDatabase &banco)
{
    Consulta(banco, QStringLiteral("set lock_timeout = '5s'")).executa();
}

void TDataModule_Library::adotaConexao(const QSqlDatabase &conexao)
{
    if (!conexao.isValid() || !conexao.isOpen())
        throw Erro(QStringLiteral("A conexão recebida do programa principal não está aberta."));
    desanexaConexao();
    Database1 = conexao;
    limitaEsperaBloqueio(Database1);
}

void TDataModule_Library::desanexaConexao()
{
    if (m_conexaoPropria) {
        Database1.close();
        Database1 = QSqlDatabase();
        QSqlDatabase::removeDatabase(QLatin1String(NomeBanco));
        m_conexaoPropria = false;
    }
    Database1 = QSqlDatabase();
}

void TDataModule_Library::conecta()
{
    desanexaConexao();
    QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QLatin1String(NomeBanco));
    // Set as soon as the name is registered, so that desanexaConexao() also unregisters it when
    // open() fails below.
    m_conexaoPropria = true;
    banco.setHostName(parametro(QStringLiteral("HOST NAME")));
    bool portaOk = false;
    const int porta = parametro(QStringLiteral("PORT")).toInt(&portaOk);
    // A missing or non-numeric PORT leaves the driver's default port.
    if (portaOk)
        banco.setPort(porta);
    banco.setDatabaseName(parametro(QStringLiteral("DATABASE NAME")));
    banco.setUserName(parametro(QStringLiteral("USER NAME")));
    banco.setPassword(parametro(QStringLiteral("PASSWORD")));
    if (!banco.open()) {
        // The error is copied first, because the handle holding it is emptied before the name is
        // removed.
        const QSqlError erro = banco.lastError();
        banco = QSqlDatabase();
        desanexaConexao();
        throw ErroBanco(erro);
    }
    // Assigned before the preparation, which works on Database1 and not on the local handle.
    Database1 = banco;
    Database1AfterConnect();
}

// Enables the module's role and sets the session formats. The server checks the role's password
// (from the settings) and lets this session take the role inside one transaction; the session
// keeps the role afterwards, and no other session can take it meanwhile.
static void preparaSessao(const QSqlDatabase &banco)
{
    Transacao transacao(banco);
    Consulta(banco, QStringLiteral("select varno.habilita_papel('varno_user', :senha)"))
        .bind(QStringLiteral(":senha"), plataforma::configuracao(QStringLiteral("banco/senha_papel")))
        .executa();
    Consulta(banco, QStringLiteral("set role varno_user")).executa();
    transacao.commit();
    Consulta(banco, QStringLiteral("select varno.set_nls_parameters()")).executa();
    limitaEsperaBloqueio(banco);
}

static void defineEmpresa(const QSqlDatabase &banco, double codigoEmpresa)
{
    Consulta(banco, QStringLiteral("select varno.pkg_varno__set_empresa(:empresa)"))
        .bind(QStringLiteral(":empresa"), codigoEmpresa)
        .executa();
}

void TDataModule_Library::Database1AfterConnect()
{
    preparaSessao(Database1);
    SetEmpresa(empresaDaSessao());
}

void TDataModule_Library::SetEmpresa(double codigoEmpresa)
{
    // The server is told first: if it refuses the company, m_empresa keeps the last accepted one,
    // which is what a reconnection sets again.
    defineEmpresa(Database1, codigoEmpresa);
    m_empresa = codigoEmpresa;
}

// The company last set, else the one the connection parameters name, else the first.
double TDataModule_Library::empresaDaSessao() const
{
    // This tests whether a company was ever set, not its value, so a company 0 would be kept too.
    if (m_empresa)
        return *m_empresa;
    bool ok = false;
    // A missing parameter reads as an empty text, which fails the conversion and gives company 1.
    const double empresa = parametro(QStringLiteral("DEFAULT COMPANY")).trimmed().toDouble(&ok);
    return ok ? empresa : 1;
}

void TDataModule_Library::restabeleceConexao()
{
    // The preparation below runs statements, which themselves call restabeleceSePerdida(). The
    // flag makes that call return false instead of starting a second reconnection, and it is reset
    // even when an exception leaves this method.
    const QScopedValueRollback restabelecendo(m_restabelecendo, true);
    // Reopening drops what is left of the ended session and connects with the same parameters.
    if (!Database1.open())
        throw ErroConexao(Database1.lastError());
    Database1AfterConnect();
}

bool TDataModule_Library::restabeleceSePerdida(const QSqlDatabase &banco)
{
    // Database1 belongs to the thread of the screens; other threads keep their own connections.
    TDataModule_Library *modulo = g_instancia;
    if (!modulo || QThread::currentThread() != modulo->thread() || modulo->m_restabelecendo
        || !modulo->Database1.isValid()
        || banco.connectionName() != modulo->Database1.connectionName() || !conexaoPerdida(banco))
        return false;
    // A unit of work was open on the session: its owner learns that it was lost before anything
    // runs on a new one.
    if (Transacao::aberta(modulo->Database1))
        throw ErroConexao();
    modulo->restabeleceConexao();
    return true;
}

QSqlDatabase TDataModule_Library::abreConexaoParalela(const QString &nome) const
{
    // The company is asked of the live session rather than taken from m_empresa, which stays empty
    // when the host set the company on a connection it handed over.
    const QVariant empresa = Consulta::valorUnico(
        Database1, QStringLiteral("select varno.pkg_varno__get_empresa() as empresa"));
    // The clone copies the settings only; the new session starts with neither role nor company.
    QSqlDatabase banco = QSqlDatabase::cloneDatabase(Database1, nome);
    if (!banco.open()) {
        const QSqlError erro = banco.lastError();
        banco = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome);
        throw ErroBanco(erro);
    }
    try {
        preparaSessao(banco);
        if (!empresa.isNull())
            defineEmpresa(banco, empresa.toDouble());
    } catch (...) {
        // A session that could not be prepared is closed and its name freed, so the caller has
        // nothing to clean up and may try the same name again.
        banco.close();
        banco = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome);
        throw;
    }
    return banco;
}

QSqlDatabase TDataModule_Library::abreConexaoThread(const QString &origem, const QString &nome,
                                                    const QVariant &empresa)
{
    // Cloning by name is the thread-safe form: the settings are copied, not the session.
    QSqlDatabase banco = QSqlDatabase::cloneDatabase(origem, nome);
    if (!banco.open()) {
        const QSqlError erro = banco.lastError();
        banco = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome);
        throw ErroConexao(erro);
    }
    try {
        preparaSessao(banco);
        // With a null company the session stays as preparaSessao() left it.
        if (!empresa.isNull())
            defineEmpresa(banco, empresa.toDouble());
    } catch (...) {
        banco.close();
        banco = QSqlDatabase();
        QSqlDatabase::removeDatabase(nome);
        throw;
    }
    return banco;
}
