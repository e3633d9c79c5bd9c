/*
 * Builds the station's surroundings, drives the board as a user would, and takes everything down
 * again. Order matters: preparaEstacao creates the database object, whose settings file ligaPortas
 * then writes to, and enviaBalanca needs the pty that ligaPortas made. The free functions rely on
 * a plant already loaded and end the program with qFatal if the line or order is absent.
 */
#include "estacaoteste.h"

#include "devices/dispositivosestacao.h"
#include "devices/leiturabalanca.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

void EstacaoTeste::preparaEstacao(const QString &plantaSql)
{
    qputenv("ClientName", "ESTACAO-TESTE");
    QVERIFY(QDir::setCurrent(m_pasta.path()));
    // Comes before the module because its constructor sets DESOSSA_SETTINGS.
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
    // The handler captures this object, so it goes first. The module is deleted before its
    // connection closes, and the database is dropped last.
    instalaManipuladorErro({});
    delete m_modulo;
    m_modulo = nullptr;
    BancoTeste::fecha(QStringLiteral("host"));
    m_balanca.reset();
    m_leitor.reset();
    m_banco.reset();
}

void EstacaoTeste::enviaBalanca(const TF_PesagemDesossaDetalhe &estacao, const QByteArray &quadro, int vezes)
{
    const TLeituraBalanca &leitura = estacao.dispositivos()->leitura;
    for (int i = 0; i < vezes; ++i) {
        // The sum rises by one whichever counter takes the frame: at 7, the next frame is sent
        // only after it reads 8. A timeout returns and leaves the remaining frames unsent.
        const quint64 lidos = leitura.pacotesDecodificados() + leitura.pacotesSubstituidos();
        m_balanca->envia(quadro);
        QTRY_COMPARE(leitura.pacotesDecodificados() + leitura.pacotesSubstituidos(), lidos + 1);
    }
}

CenarioEstacao preparaCenario(const QString &linha, int ordem)
{
    CenarioEstacao c;
    c.quadro = std::make_unique<TF_PesagemDesossa>();
    c.quadro->show();
    const int indice = c.quadro->DBLookupComboBox2->findText(linha);
    if (indice < 0)
        qFatal("the line %s is not on the board", qPrintable(linha));
    c.quadro->DBLookupComboBox2->setCurrentIndex(indice);
    // setCurrentIndex does not emit activated, which Qt reserves for a user's choice, so it is
    // emitted by hand.
    emit c.quadro->DBLookupComboBox2->activated(indice);
    if (!c.quadro->selecionaOrdem(ordem))
        qFatal("order %d is not on the board", ordem);
    // The station is given a plain pointer to the board, which must outlive it; the struct's
    // member order destroys the station first.
    c.estacao = std::make_unique<TF_PesagemDesossaDetalhe>(c.quadro.get());
    return c;
}

CenarioEstacao abreEstacao(const QString &linha, int ordem)
{
    CenarioEstacao c = preparaCenario(linha, ordem);
    c.estacao->show();
    c.estacao->activateWindow();
    if (!QTest::qWaitForWindowActive(c.estacao.get()))
        qFatal("the station did not become the active window");
    return c;
}
