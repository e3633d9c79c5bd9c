// One label, from its layout to the printer's socket: the station's record layout of a slaughter
// destination (data query described, fields composed, composed query run, lines assembled,
// bytes written to a network printer) and a template layout (data query run, template filled,
// sent, the layout's use marked), each inside an open transaction as the weighing's
// confirmation runs them, rolled back after each label. The reference is one bare INSERT and a
// durable COMMIT (autocommit, one round trip) on the same server in the same run, measured
// before and after the labels. The round trips of one label of each kind are counted and listed.
//
//   bench-etiqueta --host SOCKET_DIR --port PORT --dbname DB [--user postgres] [--labels N]
//
// The database holds the migrations and tests/fixture (tools/bench/bench-etiqueta.sh builds it
// on a cluster that commits durably).
#include "impressorarede.h"
#include "plantabench.h"

#include "labels/etiquetaestacao.h"
#include "labels/etiquetazpl.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTemporaryFile>

#include <algorithm>
#include <atomic>
#include <functional>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

struct Medida {
    double mediana;
    double media;
};

template <typename F>
Medida mede(int vezes, F f)
{
    std::vector<double> tempos;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        tempos.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(tempos.begin(), tempos.end());
    double soma = 0;
    for (double x : tempos)
        soma += x;
    return {tempos[tempos.size() / 2], soma / double(tempos.size())};
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser opcoes;
    opcoes.addOptions({{"host", "socket folder or host", "host"},
                       {"port", "port", "port"},
                       {"dbname", "database", "dbname"},
                       {"user", "login (default postgres)", "user", "postgres"},
                       {"labels", "labels of each kind (default 500)", "n", "500"}});
    opcoes.process(app);
    const int vezes = std::max(1, opcoes.value("labels").toInt());

    ImpressoraRede impressora;
    QTemporaryFile configuracao;
    if (!configuracao.open())
        qFatal("no settings file");
    qputenv("DESOSSA_SETTINGS", QFile::encodeName(configuracao.fileName()));
    {
        QSettings s(configuracao.fileName(), QSettings::IniFormat);
        s.setValue("portas/ZEBRA", QStringLiteral("socket://127.0.0.1:%1").arg(impressora.porta()));
    }

    QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench"));
    banco.setHostName(opcoes.value("host"));
    banco.setPort(opcoes.value("port").toInt());
    banco.setDatabaseName(opcoes.value("dbname"));
    banco.setUserName(opcoes.value("user"));
    if (!banco.open())
        qFatal("cannot connect: %s", qPrintable(banco.lastError().text()));
    TDataModule_Library modulo;
    modulo.adotaConexao(banco);

    try {
        EtiquetaEstacao destino;
        destino.porta = QStringLiteral("ZEBRA");
        destino.layoutDestino = 1000;
        destino.ativoDestino = 1;
        destino.lote = QStringLiteral("L0042");
        destino.dataProducao = QDate::currentDate();
        destino.dataAbate = QDate::currentDate().addDays(-1);
        destino.dia = QStringLiteral("7");
        TParametrosEtiquetaList parametros;
        parametros.Add({QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("P001"), 1});
        parametros.Add({QStringLiteral("PESO"), 21.35, 6});

        auto registro = [&] {
            banco.transaction();
            SinalizacaoEtiqueta sinais;
            ImprimeEtiquetaDestino(destino, sinais, banco);
            banco.rollback();
        };
        auto modelo = [&] {
            banco.transaction();
            ImprimeEtiquetaZPL(parametros, QStringLiteral("ZEBRA"), {}, 1001, banco);
            banco.rollback();
        };
        for (int i = 0; i < 20; ++i) {
            registro();
            modelo();
        }
        const planta::Referencia base = planta::insercaoDuravel(banco, vezes);
        const Medida r = mede(vezes, registro);
        const Medida m = mede(vezes, modelo);
        const planta::Referencia base2 = planta::insercaoDuravel(banco, vezes);
        const double referencia = (base.mediana + base2.mediana) / 2;
        std::printf("labels of each kind: %d; printer: 127.0.0.1:%d (%lld bytes)\n", vezes, impressora.porta(),
                    impressora.bytes.load());
        planta::imprimeReferencia(base);
        planta::imprimeReferencia(base2);
        std::printf("%-46s %9s %9s %8s\n", "", "median ms", "mean ms", "ratio");
        std::printf("%-46s %9.3f %9s %8.2f\n", "INSERT + durable COMMIT (reference, both runs)", referencia, "", 1.0);
        std::printf("%-46s %9.3f %9.3f %8.2f\n", "record layout label (station) to socket", r.mediana, r.media,
                    r.mediana / referencia);
        std::printf("%-46s %9.3f %9.3f %8.2f\n", "template layout label to socket", m.mediana, m.media,
                    m.mediana / referencia);
        std::printf("target: a label costs less than the reference (ratio < 1): %s\n",
                    r.mediana < referencia && m.mediana < referencia ? "met" : "MISSED");
        for (const auto &[nome, etiqueta] : {std::pair<const char *, std::function<void()>>{"record layout", registro},
                                             {"template layout", modelo}}) {
            QStringList idas;
            Consulta::aoExecutar = [&idas](const QString &sql) { idas << sql.simplified().left(110); };
            etiqueta();
            Consulta::aoExecutar = nullptr;
            // The label's own trips: the transaction around it is the caller's.
            std::printf("\nOne %s label: %lld round trips to the server besides the caller's BEGIN and ROLLBACK\n",
                        nome, qlonglong(idas.size()));
            for (const QString &sql : idas)
                std::printf("  %s\n", qPrintable(sql));
        }
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench-etiqueta: %s\n", qPrintable(mensagemDe(e)));
        return 1;
    }
    return 0;
}
