// The weighing confirmation, end to end and under load.
//
// One station: the board and the station are opened offscreen on the test plant's confirmation
// line (form "Manual", a destination that prints a record layout to a network printer on
// 127.0.0.1), and N confirmations are run as the operator runs them: a weight typed, a stock
// unit read, "F5 - Confirma" pressed. Each is timed from the press to the return of the click
// (checks, registration committed, label sent) and to the label's last byte read by the printer.
// The round trips of one confirmation are counted. The reference is one bare INSERT+COMMIT
// committed durably on the same server in the same run; the target is p99 <= 5 x its median. The
// registration is also timed alone, durably and with its commit not waiting for the disk, beside a
// bare INSERT timed the same way: what the server does for it beyond a bare insert.
//
// The load run: S simulated stations (threads, each with its own connection), one confirmation a
// second each for the given time, registering one piece on five shared orders from a shared pool
// of stock units that overlap between stations: p50 and p99 of registration + commit, errors,
// units refused because another station consumed them first, and afterwards the units consumed
// twice and the numbers repeated in an order (both must be 0).
//
//   bench-confirmacao --host SOCKET_DIR --port PORT --dbname DB [--user postgres]
//                     [--confirmations N] [--stations S] [--seconds T]
//
// The database holds the migrations and tests/fixture (tools/bench/bench-confirmacao.sh builds
// it on a cluster that commits durably).
#include "impressorarede.h"
#include "plantabench.h"

#include "forms/mensagens.h"
#include "forms/som.h"
#include "forms/tnumedit.h"
#include "production/station/confirmation/confirmacaopesagem.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/transacao.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace planta;

class ApresentadorBench : public ApresentadorMensagens {
public:
    int apresenta(QDialog &, const Mensagem &mensagem) override
    {
        textos << mensagem.texto;
        return ResultadoModal::Ok;
    }
    QStringList textos;
};

double percentil(std::vector<double> tempos, double p)
{
    if (tempos.empty())
        return 0;
    std::sort(tempos.begin(), tempos.end());
    const size_t i = std::min(tempos.size() - 1, size_t(double(tempos.size()) * p));
    return tempos[i];
}

QSqlDatabase conecta(const QCommandLineParser &p, const QString &nome)
{
    QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), nome);
    banco.setHostName(p.value(QStringLiteral("host")));
    banco.setPort(p.value(QStringLiteral("port")).toInt());
    banco.setDatabaseName(p.value(QStringLiteral("dbname")));
    banco.setUserName(p.value(QStringLiteral("user")));
    if (!banco.open()) {
        std::fprintf(stderr, "bench-confirmacao: %s\n", qPrintable(banco.lastError().text()));
        std::exit(1);
    }
    executa(banco, QStringLiteral("set role varno_owner"));
    executa(banco, QStringLiteral("select varno.pkg_varno__set_empresa(1)"));
    return banco;
}

// The confirmation line of the test plant, its operator, a TCP scale that stays silent, a
// destination that prints the record layout, and the stock units the runs consume.
void preparaPlanta(QSqlDatabase &banco, quint16 portaBalanca, int unidades)
{
    QFile planta(QStringLiteral(PLANTA_CONFIRMACAO_SQL));
    if (!planta.open(QIODevice::ReadOnly))
        qFatal("no confirmation plant");
    executa(banco, QString::fromUtf8(planta.readAll()));
    executa(banco, QStringLiteral(
        "insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario) values (81, session_user);"
        "insert into varno_rh.funcionario (id_funcionario, nome, username, permite_pesagem_desossa_manual,"
        "  permitir_pesagem_desossa_aut, pesagem_desossa_manual, pesagem_desossa_leitor)"
        " values (81, 'OPERADOR BENCH', session_user, 1, 1, 1, 1);"
        "update varno_pcp.linha_producao set forma_entrada_padrao = 'M' where id_linha_producao = 81;"
        "update varno_pcp.parametro_balanca set terminal_sem_porta_serial = 1 where id_parametro_balanca = 1;"
        "update varno_pcp.parametro_balanca_item set comunicacao = 'I', ip = '127.0.0.1', ip_porta = %1"
        " where id_parametro_balanca_item = 11;"
        "delete from varno_pcp.parametro_balanca_item where id_parametro_balanca_item = 12;"
        "insert into varno_pec.destino_abate (id_destino_abate, descricao, tipo_destino, mercado_interno,"
        "  imprime_etiqueta, layout_etiqueta) values (81, 'MERCADO INTERNO', 'D', 1, 1, 1000);"
        "insert into varno_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp) values (81, 8101);"
        "insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,"
        "  quantidade, situacao, codigo_unidade_medida, sequencial_produto)"
        " select 8110 + n, 1, 8101, 81, current_date, 100000, 'P', 'KG', 8101 from generate_series(1, 5) n;"
        "insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,"
        "  codigo_almoxarifado, cancelado, expedido, data_producao)"
        " select n, 'B' || n, 8101, 10, 1, 81, 0, 0, current_date from generate_series(200001, 200000 + %2) n;"
        // The plant's tables (the owner may not analyze the cluster's shared catalogues).
        "do $$ declare t regclass; begin"
        "  for t in select c.oid::regclass from pg_class c join pg_namespace s on s.oid = c.relnamespace"
        "            where c.relkind = 'r' and s.nspname like 'varno%' loop"
        "    execute format('analyze %s', t);"
        "  end loop; end $$")
                          .arg(portaBalanca)
                          .arg(unidades));
}

struct Carga {
    std::vector<double> tempos;
    long long registradas = 0, recusadas = 0, erros = 0;
    QStringList exemplosErro;
};

// One simulated station: a confirmation a second, each one piece of a shared order consuming a
// unit of the shared pool.
void estacaoSimulada(const QCommandLineParser &p, int estacao, int segundos, int unidades, Carga &carga,
                     std::mutex &trava)
{
    const QString nome = QStringLiteral("carga%1").arg(estacao);
    {
        QSqlDatabase banco = conecta(p, nome);
        std::vector<double> tempos;
        long long registradas = 0, recusadas = 0, erros = 0;
        QStringList exemplos;
        QElapsedTimer inicio;
        inicio.start();
        for (int s = 0; s < segundos; ++s) {
            const qint64 alvo = qint64(s) * 1000 + (estacao * 997) % 1000;
            const qint64 espera = alvo - inicio.elapsed();
            if (espera > 0)
                QThread::msleep(ulong(espera));
            PecaPesagem peca;
            peca.idOrdemProducao = 8111 + (estacao + s) % 5;
            peca.sequencialProduto = 8101;
            peca.peso = Peso::deGramas(10000 + estacao * 7 + s);
            peca.formaEntrada = QStringLiteral("L");
            // Each station reads units of its own; in one reading in ten an even station reads the
            // unit that the next (odd) station reads of its own in the same second: one of the two
            // consumes it, the other is refused. (Were every station to read its neighbour's, no
            // two would ever meet.)
            const int estacoesCarga = unidades / segundos;
            const bool invade = s % 10 == 9 && estacao % 2 == 0 && estacao + 1 < estacoesCarga;
            const int dona = invade ? estacao + 1 : estacao;
            peca.idLoteEntrada = 200001 + (dona * segundos + s) % unidades;
            peca.nomeTerminal = nome;
            QElapsedTimer relogio;
            relogio.start();
            try {
                // As the station registers one piece: its statement commits by itself.
                RegistraPeca(banco, peca);
                ++registradas;
                tempos.push_back(double(relogio.nsecsElapsed()) / 1e6);
            } catch (const UnidadeJaConsumida &) {
                ++recusadas;
                tempos.push_back(double(relogio.nsecsElapsed()) / 1e6);
            } catch (const std::exception &e) {
                ++erros;
                if (exemplos.size() < 3)
                    exemplos << mensagemDe(e);
            }
        }
        const std::lock_guard guarda(trava);
        carga.tempos.insert(carga.tempos.end(), tempos.begin(), tempos.end());
        carga.registradas += registradas;
        carga.recusadas += recusadas;
        carga.erros += erros;
        carga.exemplosErro << exemplos;
    }
    QSqlDatabase::removeDatabase(nome);
}

// The registration alone, as the station sends it (RegistraPeca: one piece of an order consuming a
// unit, committed by itself): durably, then with the session's commits not waiting for the disk
// (the server's work and the round trip alone), beside a bare INSERT timed that same way. Units
// from primeira + 1 on, 2 x n of them.
struct RegistroIsolado {
    std::vector<double> duravel, semEspera, insercaoSemEspera;
};

RegistroIsolado registroIsolado(QSqlDatabase &banco, int primeira, int n)
{
    RegistroIsolado r;
    int unidade = primeira;
    const auto registra = [&](std::vector<double> &tempos) {
        for (int i = 0; i < n; ++i) {
            PecaPesagem peca;
            peca.idOrdemProducao = 8111;
            peca.sequencialProduto = 8101;
            peca.peso = Peso::deGramas(10000 + i);
            peca.formaEntrada = QStringLiteral("M");
            peca.idLoteEntrada = ++unidade;
            peca.nomeTerminal = QStringLiteral("ISOLADO");
            QElapsedTimer relogio;
            relogio.start();
            RegistraPeca(banco, peca);
            tempos.push_back(double(relogio.nsecsElapsed()) / 1e6);
        }
    };
    registra(r.duravel);
    executa(banco, QStringLiteral("set synchronous_commit = off"));
    registra(r.semEspera);
    for (int i = 0; i < n; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        executa(banco, QStringLiteral("insert into public.bench_referencia (valor) values (1)"));
        r.insercaoSemEspera.push_back(double(relogio.nsecsElapsed()) / 1e6);
    }
    executa(banco, QStringLiteral("reset synchronous_commit"));
    return r;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ClientName", "ESTACAO-TESTE");
    QApplication app(argc, argv);
    planta::calaAvisoDicasTamanho();
    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOptions({{QStringLiteral("host"), QStringLiteral("Socket folder or host."), QStringLiteral("host")},
                       {QStringLiteral("port"), QStringLiteral("Port."), QStringLiteral("port")},
                       {QStringLiteral("dbname"), QStringLiteral("Database."), QStringLiteral("db")},
                       {QStringLiteral("user"), QStringLiteral("Superuser."), QStringLiteral("user"), QStringLiteral("postgres")},
                       {QStringLiteral("confirmations"), QStringLiteral("Confirmations of the station run."),
                        QStringLiteral("n"), QStringLiteral("300")},
                       {QStringLiteral("stations"), QStringLiteral("Simulated stations of the load run."),
                        QStringLiteral("n"), QStringLiteral("50")},
                       {QStringLiteral("seconds"), QStringLiteral("Length of the load run."), QStringLiteral("s"),
                        QStringLiteral("60")}});
    parser.process(app);
    const int vezes = std::max(1, parser.value(QStringLiteral("confirmations")).toInt());
    const int estacoes = std::max(1, parser.value(QStringLiteral("stations")).toInt());
    const int segundos = std::max(1, parser.value(QStringLiteral("seconds")).toInt());
    // The load run's units first, then the station's, then the registration's alone.
    const int unidades = estacoes * segundos + vezes + 20 + 2 * vezes;

    // The station works in a folder of its own: its printer port file names the network printer.
    QTemporaryDir pasta;
    QDir::setCurrent(pasta.path());
    ImpressoraRede impressora;
    {
        QSettings ini(pasta.filePath(QStringLiteral("desossa.ini")), QSettings::IniFormat);
        ini.setValue(QStringLiteral("portas/ZEBRA"), QStringLiteral("socket://127.0.0.1:%1").arg(impressora.porta()));
        QSettings porta(pasta.filePath(QStringLiteral("PORTIMPRESSORA.INI")), QSettings::IniFormat);
        porta.setValue(QStringLiteral("F_PesagemDesossaDetalhe/PORTIMPRESSORA"), QStringLiteral("ZEBRA"));
    }
    qputenv("DESOSSA_SETTINGS", QFile::encodeName(pasta.filePath(QStringLiteral("desossa.ini"))));

    QTcpServer balanca;
    if (!balanca.listen(QHostAddress::LocalHost, 0))
        qFatal("the scale cannot listen");
    QSqlDatabase banco = conecta(parser, QStringLiteral("bench"));
    preparaPlanta(banco, balanca.serverPort(), unidades);
    auto *modulo = new TDataModule_Library;
    modulo->adotaConexao(banco);
    QStringList erros;
    instalaManipuladorErro([&erros](const std::exception &e) { erros << mensagemDe(e); });
    ApresentadorBench apresentador;
    instalaApresentador(&apresentador);
    instalaSom([](int) {});

    TF_PesagemDesossa quadro;
    quadro.show();
    const int linha = quadro.DBLookupComboBox2->findText(QStringLiteral("LINHA CONFIRMA"));
    if (linha < 0)
        qFatal("the confirmation line is not on the board");
    quadro.DBLookupComboBox2->setCurrentIndex(linha);
    emit quadro.DBLookupComboBox2->activated(linha);
    if (!quadro.selecionaOrdem(8101))
        qFatal("order 8101 is not on the board");
    TF_PesagemDesossaDetalhe estacao(&quadro);
    estacao.show();
    QApplication::processEvents();
    estacao.Edit3->setText(QStringLiteral("81"));
    estacao.NumEdit1->setPeso(Peso());

    int unidade = 200000 + estacoes * segundos;
    const int etiquetasPorConfirmacao = 1;
    long long idas = 0;
    const auto confirma = [&](std::vector<double> *retorno, std::vector<double> *etiqueta) {
        const long long recebidas = impressora.conexoes.load();
        estacao.Edit2->setPeso(Peso::deGramas(12000 + unidade % 997));
        estacao.id_lote_entrada = ++unidade;
        QElapsedTimer relogio;
        relogio.start();
        const long long inicio = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count();
        estacao.B_Confirma->click();
        const double volta = double(relogio.nsecsElapsed()) / 1e6;
        // The labels of a confirmation: the destination's and the line's.
        while (impressora.conexoes.load() < recebidas + etiquetasPorConfirmacao) {
            if (relogio.elapsed() > 10000) {
                std::fprintf(stderr, "bench-confirmacao: no label in 10 s; messages: %s; errors: %s\n",
                             qPrintable(apresentador.textos.join(u'|')), qPrintable(erros.join(u'|')));
                std::exit(1);
            }
            std::this_thread::yield();
        }
        if (retorno) {
            retorno->push_back(volta);
            etiqueta->push_back(double(impressora.ultimaLeitura.load() - inicio) / 1e6);
        }
    };
    for (int i = 0; i < 10; ++i)
        confirma(nullptr, nullptr);
    // The round trips of one confirmation, each with the time since the press when it was sent.
    QStringList listaIdas;
    QElapsedTimer desdePressao;
    const auto anota = [&](const QString &sql) {
        listaIdas << QStringLiteral("  %1 ms  %2").arg(double(desdePressao.nsecsElapsed()) / 1e6, 7, 'f', 3)
                         .arg(sql.simplified().left(100));
    };
    // The statements' round trips are counted by the session layer (statements read together
    // share one); the transaction's own controls one each.
    Consulta::aoExecutar = anota;
    Transacao::aoControlar = [&](const QString &sql) {
        ++idas;
        anota(sql);
    };
    const quint64 idasConsultas = Consulta::idasAoServidor();
    desdePressao.start();
    confirma(nullptr, nullptr);
    idas += qint64(Consulta::idasAoServidor() - idasConsultas);
    Consulta::aoExecutar = nullptr;
    Transacao::aoControlar = nullptr;
    std::vector<double> retornos, etiquetas;
    for (int i = 0; i < vezes; ++i)
        confirma(&retornos, &etiquetas);
    const Referencia referencia = insercaoDuravel(banco, std::max(vezes, 100));
    // A bare round trip on the station's connection, as the station sends a statement: what each
    // of the confirmation's round trips costs at the least.
    std::vector<double> idasVazias;
    for (int i = 0; i < std::max(vezes, 100) + 3; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        Consulta(banco, QStringLiteral("select 1")).executa();
        if (i >= 3)
            idasVazias.push_back(double(relogio.nsecsElapsed()) / 1e6);
    }
    const double idaVazia = percentil(idasVazias, 0.5);
    if (!apresentador.textos.isEmpty() || !erros.isEmpty()) {
        std::fprintf(stderr, "bench-confirmacao: the station said: %s %s\n", qPrintable(apresentador.textos.join(u'|')),
                     qPrintable(erros.join(u'|')));
        return 1;
    }

    const RegistroIsolado isolado = registroIsolado(banco, 200000 + estacoes * segundos + vezes + 20, vezes);

    imprimeReferencia(referencia);
    std::printf("One station, %d confirmations (form \"Manual\", one piece, a unit consumed, a record-layout label to "
                "127.0.0.1:%d, %lld bytes received):\n",
                vezes, impressora.porta(), impressora.bytes.load());
    std::printf("%-52s %9s %9s %8s\n", "", "p50 ms", "p99 ms", "p99/ref");
    std::printf("%-52s %9.3f %9.3f %8.2f\n", "press -> click returns (grid and totals refreshed)", percentil(retornos, 0.5),
                percentil(retornos, 0.99), percentil(retornos, 0.99) / referencia.mediana);
    std::printf("%-52s %9.3f %9.3f %8.2f\n", "press -> committed -> label's last byte at printer", percentil(etiquetas, 0.5),
                percentil(etiquetas, 0.99), percentil(etiquetas, 0.99) / referencia.mediana);
    std::printf("Round trips of one confirmation (the unit's begin and commit included; a statement's savepoint "
                "travels with it; statements read together share one), then each statement with the time since the press "
                "when it was sent, the label's after the commit: %lld\n%s\n",
                idas, qPrintable(listaIdas.join(u'\n')));
    // Every round trip but the registration's costs a bare round trip at the least; the
    // registration's commit costs the reference at the least.
    const double piso = double(idas - 1) * idaVazia + referencia.mediana;
    std::printf("A bare round trip (select 1) on the station's connection: median %.3f ms, p99 %.3f ms. Floor of one "
                "confirmation's round trips alone ((%lld - 1) x %.3f + the reference): %.3f ms = %.2f x the reference\n",
                idaVazia, percentil(idasVazias, 0.99), idas, idaVazia, piso, piso / referencia.mediana);
    const double servidor = percentil(isolado.semEspera, 0.5) - percentil(isolado.insercaoSemEspera, 0.5);
    std::printf("The registration alone, as the station sends it (one piece, a unit consumed, committed by itself), "
                "%d runs: p50 %.3f ms, p99 %.3f ms (p99/ref %.2f); with the commit not waiting for the disk: p50 %.3f ms, "
                "a bare INSERT the same way p50 %.3f ms, so the server's work beyond a bare INSERT: %.3f ms = %.2f x "
                "the reference\n",
                vezes, percentil(isolado.duravel, 0.5), percentil(isolado.duravel, 0.99),
                percentil(isolado.duravel, 0.99) / referencia.mediana, percentil(isolado.semEspera, 0.5),
                percentil(isolado.insercaoSemEspera, 0.5), servidor, servidor / referencia.mediana);
    std::printf("Target: p99 of press -> label delivered <= 5 x the reference: %s\n",
                percentil(etiquetas, 0.99) <= 5 * referencia.mediana ? "met" : "MISSED");
    std::fflush(stdout);

    Carga carga;
    std::mutex trava;
    std::vector<std::thread> fios;
    for (int e = 0; e < estacoes; ++e)
        fios.emplace_back(estacaoSimulada, std::cref(parser), e, segundos, estacoes * segundos, std::ref(carga),
                          std::ref(trava));
    for (auto &f : fios)
        f.join();
    const qlonglong duplas = Consulta::valorUnico(
        banco, QStringLiteral("select count(*) from (select id_lote_entrada from varno_pec.pesagem_desossa"
                              " where id_lote_entrada is not null group by 1 having count(*) > 1) x")).toLongLong();
    const qlonglong numerosRepetidos = Consulta::valorUnico(
        banco, QStringLiteral("select count(*) from (select id_ordem_producao, numero from varno_pec.pesagem_desossa"
                              " group by 1, 2 having count(*) > 1) x")).toLongLong();
    const qlonglong consumidas = Consulta::valorUnico(
        banco, QStringLiteral("select count(*) from varno_pcp.lote_entrada where id_lote_entrada between 200001 and %1"
                              " and cancelado = 1").arg(200000 + estacoes * segundos)).toLongLong();
    std::printf("Load: %d stations x one confirmation a second x %d s on one server: %lld registered, %lld refused "
                "(unit already consumed by another station), %lld errors\n",
                estacoes, segundos, carga.registradas, carga.recusadas, carga.erros);
    std::printf("  registration + commit: p50 %.3f ms, p99 %.3f ms (p99/ref %.2f)\n", percentil(carga.tempos, 0.5),
                percentil(carga.tempos, 0.99), percentil(carga.tempos, 0.99) / referencia.mediana);
    std::printf("  units consumed twice: %lld; numbers repeated in an order: %lld; units consumed = registered: %s\n",
                duplas, numerosRepetidos, consumidas == carga.registradas ? "yes" : "NO");
    for (const QString &e : carga.exemplosErro)
        std::printf("  error: %s\n", qPrintable(e));
    return carga.erros == 0 && duplas == 0 && numerosRepetidos == 0 && consumidas == carga.registradas ? 0 : 1;
}
