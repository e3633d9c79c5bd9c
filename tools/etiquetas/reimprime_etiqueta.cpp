// Prints a second copy of a box label through the label worker, as the return screen's reprint
// does: the worker's own session, the box's second-copy mark and its log row, the layout to the
// printer port. Messages that the worker would show go to stderr.
//
//   reimprime-etiqueta --host H --port P --dbname D [--user U] [--empresa N]
//                      --lote-entrada ID --caixa NUMBER --motivo CODE --layout ID --porta NAME
//
// The password comes from PGPASSWORD; port names map through the module's settings.
#include "forms/mensagens.h"
#include "labels/geraetiquetaproducao.h"
#include "session/datamodule.h"
#include "session/erros.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDialog>
#include <QEventLoop>
#include <QSqlDatabase>
#include <QSqlError>

#include <cstdio>

namespace {

class MensagensNoTerminal : public ApresentadorMensagens {
public:
    int apresenta(QDialog &, const Mensagem &mensagem) override
    {
        std::fprintf(stderr, "reimprime-etiqueta: %s\n", qPrintable(mensagem.texto));
        ++quantidade;
        return ResultadoModal::Ok;
    }
    int quantidade = 0;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser opcoes;
    opcoes.addHelpOption();
    opcoes.addOptions({{"host", "socket folder or host", "host"},
                       {"port", "port", "port", "5432"},
                       {"dbname", "database", "dbname"},
                       {"user", "login", "user", qEnvironmentVariable("USER")},
                       {"empresa", "company (default 1)", "n", "1"},
                       {"lote-entrada", "lot entry of the box", "id"},
                       {"caixa", "box number", "number"},
                       {"motivo", "reason of the second copy", "code"},
                       {"layout", "layout id", "id"},
                       {"porta", "printer port name", "name"}});
    opcoes.process(app);
    for (const char *obrigatoria : {"lote-entrada", "caixa", "motivo", "layout", "porta"})
        if (!opcoes.isSet(QLatin1String(obrigatoria))) {
            std::fprintf(stderr, "reimprime-etiqueta: --%s is required\n", obrigatoria);
            return 2;
        }

    QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("reimpressao"));
    banco.setHostName(opcoes.value("host"));
    banco.setPort(opcoes.value("port").toInt());
    banco.setDatabaseName(opcoes.value("dbname"));
    banco.setUserName(opcoes.value("user"));
    banco.setPassword(qEnvironmentVariable("PGPASSWORD"));
    if (!banco.open()) {
        std::fprintf(stderr, "reimprime-etiqueta: %s\n", qPrintable(banco.lastError().text()));
        return 1;
    }
    TDataModule_Library modulo;
    modulo.adotaConexao(banco);
    MensagensNoTerminal mensagens;
    instalaApresentador(&mensagens);
    try {
        modulo.SetEmpresa(opcoes.value("empresa").toDouble());
        TEtiqueta etiqueta;
        etiqueta.idLoteEntrada = opcoes.value("lote-entrada").toDouble();
        etiqueta.numeroCaixa = opcoes.value("caixa").trimmed();
        etiqueta.seta2ViaImpressa = true;
        etiqueta.idMotivoSegundaVia = opcoes.value("motivo").toDouble();
        etiqueta.codigoEmpresa = opcoes.value("empresa").toDouble();
        etiqueta.idLayoutImpressao = opcoes.value("layout").toDouble();
        etiqueta.portaImpressora = opcoes.value("porta").trimmed();
        etiqueta.nomeTerminal = QStringLiteral("REIMPRESSAO");
        TGeraEtiquetaTesteira *trabalhador = TGeraEtiquetaTesteira::CriarEtq(etiqueta, false);
        QEventLoop espera;
        QObject::connect(trabalhador, &QObject::destroyed, &espera, &QEventLoop::quit);
        espera.exec();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "reimprime-etiqueta: %s\n", qPrintable(mensagemDe(e)));
        instalaApresentador(nullptr);
        return 1;
    }
    instalaApresentador(nullptr);
    return mensagens.quantidade == 0 ? 0 : 1;
}
