#include "estacaoteste.h"

#include "session/datamodule.h"
#include "session/erros.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

void EstacaoTeste::preparaEstacao(const QString &plantaSql)
{
    qputenv("ClientName", "ESTACAO-TESTE");
    QVERIFY(QDir::setCurrent(m_pasta.path()));
    m_banco = std::make_unique<BancoTeste>();
    QSqlDatabase host = m_banco->conectaOperador(QStringLiteral("host"));
    m_modulo = new TDataModule_Library;
    m_modulo->adotaConexao(host);
    instalaManipuladorErro([this](const std::exception &e) { m_erros << mensagemDe(e); });
    QFile planta(plantaSql);
    QVERIFY(planta.open(QIODevice::ReadOnly));
    m_banco->executa(QString::fromUtf8(planta.readAll()));
}

void EstacaoTeste::ligaPortas()
{
    m_balanca = std::make_unique<ParPty>();
    m_leitor = std::make_unique<ParPty>();
    QSettings ini(qEnvironmentVariable("DESOSSA_SETTINGS"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("portas/COM1"), m_balanca->b());
    ini.setValue(QStringLiteral("portas/COM2"), m_leitor->b());
    ini.sync();
}

void EstacaoTeste::encerraEstacao()
{
    instalaManipuladorErro({});
    delete m_modulo;
    m_modulo = nullptr;
    BancoTeste::fecha(QStringLiteral("host"));
    m_balanca.reset();
    m_leitor.reset();
    m_banco.reset();
}
