#pragma once

#include "idioma.h"
#include "localizador.h"

#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

#include <optional>

// The session data module: the module's connection Database1 (known to every query as
// "Data_Base"), the connection parameters handed over by the host, the language dispatcher
// and the toolkit's localizer. One instance lives from load to LibExit.
class TDataModule_Library : public QObject {
    Q_OBJECT
public:
    static constexpr auto NomeBanco = "Data_Base";

    explicit TDataModule_Library(QObject *parent = nullptr);
    ~TDataModule_Library() override;

    // The live instance, or nullptr before load and after LibExit.
    static TDataModule_Library *instancia();
    // The connection that a database name refers to: "Data_Base" (in any case) is Database1,
    // any other name a connection registered under that name (the label worker's own).
    static QSqlDatabase banco(const QString &nome = QLatin1String(NomeBanco));

    QSqlDatabase Database1;
    TsiLangDispatcher *siLangDispatcher_Main;
    TcxLocalizer *cxLocalizer;

    // Connection parameters as NAME=VALUE lines.
    QStringList Params() const { return m_params; }
    void setParams(const QString &linhas);
    QString parametro(const QString &nome) const;

    // Takes the host's open connection: Database1 becomes a copy of it (the same session).
    void adotaConexao(const QSqlDatabase &conexao);
    // Lets go of the adopted connection without closing it (it belongs to the host).
    void desanexaConexao();
    // Opens Database1 by itself with its own parameters (HOST NAME, PORT, DATABASE NAME,
    // USER NAME, PASSWORD) and runs Database1AfterConnect.
    void conecta();
    void SetEmpresa(double codigoEmpresa);
    // Brings Database1 back after the server ended its session: reopens it with the same
    // parameters and prepares it again (role, formats, company). Raises ErroConexao while the
    // server cannot be reached.
    void restabeleceConexao();
    // Runs restabeleceConexao when banco is Database1 and the server has ended it; true when it
    // reconnected. Statements call it before they run, so the next action after the server
    // returns works without restarting the station.
    static bool restabeleceSePerdida(const QSqlDatabase &banco);
    // A second session of the module's login, registered under nome and prepared as Database1
    // is (role, formats, current company): work that must commit on its own, apart from a
    // transaction the station holds open on Database1, runs there. The caller closes it with
    // QSqlDatabase::removeDatabase after use.
    QSqlDatabase abreConexaoParalela(const QString &nome) const;
    // A session of its own for another thread, opened and prepared on the calling thread (a
    // connection belongs to the thread that opens it): a copy of the settings of the connection
    // registered as origem, kept in memory only, under nome, with the company given (none:
    // the login's default). The caller closes it with QSqlDatabase::removeDatabase after use.
    static QSqlDatabase abreConexaoThread(const QString &origem, const QString &nome, const QVariant &empresa);

public slots:
    void DataModuleCreate();
    void Database1AfterConnect();

private:
    double empresaDaSessao() const;

    QStringList m_params;
    bool m_conexaoPropria = false;
    std::optional<double> m_empresa;
    bool m_restabelecendo = false;
};
