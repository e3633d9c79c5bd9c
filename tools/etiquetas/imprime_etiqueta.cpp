// Prints one label of a layout to a printer port, as the station (record layouts) and the label
// worker (template layouts) print it: for trying a layout out against a printer.
//
//   imprime-etiqueta --host H --port P --dbname D [--user U] [--empresa N]
//                    --layout ID --porta NAME [--param NAME=VALUE ...]
//
// The password comes from PGPASSWORD; port names map through the module's settings
// ($DESOSSA_SETTINGS, section [portas]). Values are sent as text; the server reads them as the
// layout's query needs (numbers, dates as YYYY-MM-DD).
#include "labels/etiquetaestacao.h"
#include "labels/etiquetazpl.h"
#include "labels/saidaimpressora.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser opcoes;
    opcoes.addHelpOption();
    opcoes.addOptions({{"host", "socket folder or host", "host"},
                       {"port", "port", "port", "5432"},
                       {"dbname", "database", "dbname"},
                       {"user", "login", "user", qEnvironmentVariable("USER")},
                       {"empresa", "company (default 1)", "n", "1"},
                       {"layout", "layout id", "id"},
                       {"porta", "printer port name", "name"},
                       {"param", "a value of the layout's query", "NAME=VALUE"}});
    opcoes.process(app);
    if (!opcoes.isSet("layout") || !opcoes.isSet("porta")) {
        std::fprintf(stderr, "imprime-etiqueta: --layout and --porta are required\n");
        return 2;
    }

    QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("etiqueta"));
    banco.setHostName(opcoes.value("host"));
    banco.setPort(opcoes.value("port").toInt());
    banco.setDatabaseName(opcoes.value("dbname"));
    banco.setUserName(opcoes.value("user"));
    if (!banco.open()) {
        std::fprintf(stderr, "imprime-etiqueta: %s\n", qPrintable(banco.lastError().text()));
        return 1;
    }
    TDataModule_Library modulo;
    modulo.adotaConexao(banco);
    try {
        modulo.SetEmpresa(opcoes.value("empresa").toDouble());
        const double layout = opcoes.value("layout").toDouble();
        QList<QPair<QString, QVariant>> valores;
        TParametrosEtiquetaList parametros;
        for (const QString &p : opcoes.values("param")) {
            const qsizetype igual = p.indexOf(u'=');
            valores.append({p.left(igual), p.mid(igual + 1)});
            parametros.Add({p.left(igual), p.mid(igual + 1), 1});
        }
        const bool modelo = Consulta::valorUnico(banco, QStringLiteral("select novo_layout from varno_ven.layout_exp"
                                                                       " where id_layout_exp = :id"),
                                                 {{QStringLiteral(":id"), layout}}).toInt() == 1;
        if (modelo) {
            ImprimeEtiquetaZPL(parametros, opcoes.value("porta"), {}, layout, banco);
        } else {
            EnviaDestino(ResolvePortaImpressora(opcoes.value("porta")),
                         EtiquetaLayoutRegistro(banco, layout, valores, false));
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "imprime-etiqueta: %s\n", qPrintable(mensagemDe(e)));
        return 1;
    }
    return 0;
}
