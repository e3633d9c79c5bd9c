// The weighing confirmation, end to end and under load.
//
// One station: the board and the station are opened offscreen on the test plant's confirmation
// line (form "Manual", a destination that prints a record layout to a network printer on
// 127.0.0.1), and N confirmations are run as the operator runs them: a weight typed, a stock
// unit read, "F5 - Confirma" pressed, then the event loop runs what the confirmation left to it
// (the grid and the totals, timed apart). Each is timed from the press to the registration's
// return (the first statement sent after it), to the label's last byte read by the printer and to
// the click's return. The reference, one bare INSERT+COMMIT committed durably, is sent on the
// station's own connection between the confirmations, one then the other. The run is made on an
// order holding 0, 1,000 and 5,000 weighings; the round trips of one confirmation are listed.
//
// The load run: S simulated stations (threads, each with its own connection), one confirmation a
// second each for the given time, each one piece of its order (ten stations work an order, as in a
// deboning room) from a shared pool of stock units that overlap between stations, sending what the
// station sends, trip for trip, and timed for the whole of its server work (facts, registration and
// commit, label, grid and totals): p50 and p99, errors, units refused because another station
// consumed them first, how long the order's lock may be held, and afterwards the units consumed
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
#include "production/station/estacaopesagem.h"
#include "labels/etiquetaestacao.h"
#include "session/tquery.h"
#include "session/adiados.h"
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

// A deboning room works an order with a handful of stations.
constexpr int EstacoesPorOrdem = 10;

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
    // As the module prepares its session.
    executa(banco, QStringLiteral("select varno.pkg_varno__set_empresa(1), varno_pec.pkg_pesagem_desossa__prepara_registro()"));
    return banco;
}

// The confirmation line of the test plant, its operator, a TCP scale that stays silent, a
// destination that prints the record layout, and the stock units the runs consume.
void preparaPlanta(QSqlDatabase &banco, quint16 portaBalanca, int unidades, int ordens)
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
        " select 90000 + n, 1, 8101, 81, current_date, 100000, 'P', 'KG', 8101 from generate_series(1, %3) n;"
        "insert into varno_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,"
        "  codigo_almoxarifado, cancelado, expedido, data_producao)"
        " select n, 'B' || n, 8101, 10, 1, 81, 0, 0, current_date from generate_series(200001, 200000 + %2) n;"
        // The weighings of the plant's other orders (a plant's table is never empty): the runs at
        // 0, 1,000 and 5,000 weighings differ in the order's own weighings, not in the table's.
        "insert into varno_pcp.ordem_producao (id_ordem_producao, codigo_empresa, id_tabela_pcp, id_procedencia, data,"
        "  quantidade, situacao, codigo_unidade_medida, sequencial_produto)"
        " values (89999, 1, 8101, 81, current_date - 1, 100000, 'P', 'KG', 8101);"
        "insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, data_movimento,"
        "  sequencial_produto, forma_entrada, nome_terminal, usuario)"
        " select nextval('varno_pec.sq_pesagem_desossa'), 89999, g, 12.5, localtimestamp(0) - interval '1 day', 8101,"
        "        'M', 'OUTRAS', session_user from generate_series(1, 200000) g;"
        // The plant's tables (the owner may not analyze the cluster's shared catalogues).
        "do $$ declare t regclass; begin"
        "  for t in select c.oid::regclass from pg_class c join pg_namespace s on s.oid = c.relnamespace"
        "            where c.relkind = 'r' and s.nspname like 'varno%' loop"
        "    execute format('analyze %s', t);"
        "  end loop; end $$")
                          .arg(portaBalanca)
                          .arg(unidades)
                          .arg(ordens));
}

// The totals with the grid's first page (one trip), as the station reads them when it opens and
// after each confirmation.
void leGradeETotais(const QSqlDatabase &banco, const QVariant &ordem)
{
    TQuery total(banco);
    total.SQL = SqlTotal();
    total.Preparada = true;
    total.setParam(QStringLiteral("ID_TABELA_PCP"), 8101);
    total.setParam(QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("81"));
    total.setParam(QStringLiteral("CODIGO_PRODUTO_PRINCIPAL"), QStringLiteral("81"));
    total.setParam(QStringLiteral("TIPO_LINHA"), QStringLiteral("P"));
    total.setParam(QStringLiteral("DATA_PRODUCAO"), QDate::currentDate());
    TQuery grade(banco);
    PreparaGrade(grade);
    grade.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem);
    grade.setParam(QStringLiteral("ID_LOCAL_PRODUCAO"), 0);
    TQuery::abreJuntas({&total, &grade});
}

// What one confirmation of one piece asks of the server, statement for statement and trip for
// trip as the station sends it: the facts with the order's destination and the piece's key (one
// trip); the unit's begin, the registration and the label's statement (one trip once the layout is
// kept); the commit; then the totals with the grid's first page (one trip). Returns how long the
// order's lock may have been held: from the registration's trip sent to the commit's return.
double confirmacaoNoServidor(const QSqlDatabase &banco, PecaPesagem peca)
{
    const QVariant ordem = peca.idOrdemProducao;
    TQuery destino(banco);
    destino.SQL = SqlVerificaDestino();
    destino.Preparada = true;
    destino.setParam(QStringLiteral("ID_ORDEM_PRODUCAO"), ordem);
    const FatosConfirmacao fatos =
        LeFatosConfirmacao({QStringLiteral("81"), ordem, 8101, 8101, 8101, QVariant()}, &destino, banco, 1);
    peca.idPesagemDesossa = fatos.idsPesagem.value(0);
    QElapsedTimer trava;
    {
        Transacao unidade(banco, Transacao::Adiado);
        PesagemAdiada registro(banco, peca);
        trava.start();
        try {
            EtiquetaLayoutRegistro(banco, destino.fieldValue(QStringLiteral("LAYOUT")),
                                   {{QStringLiteral("LOTE"), QString()},
                                    {QStringLiteral("DATA_PRODUCAO"), QDate::currentDate()},
                                    {QStringLiteral("DATA_ABATE"), QVariant(QMetaType(QMetaType::QDate))},
                                    {QStringLiteral("DIA"), QString()}},
                                   true);
        } catch (const FalhaAdiada &falha) {
            registro.resultado();
            falha.relanca();
        }
        registro.resultado();
        unidade.commit();
    }
    const double travada = double(trava.nsecsElapsed()) / 1e6;
    leGradeETotais(banco, ordem);
    return travada;
}

struct Carga {
    std::vector<double> tempos, travas, atrasos, primeiras, porSegundo[5];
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
        // The station opens on its order before its first piece.
        leGradeETotais(banco, 90001 + estacao / EstacoesPorOrdem);
        std::vector<double> tempos, travas, atrasos, primeiras, porSegundo[5];
        long long registradas = 0, recusadas = 0, erros = 0;
        QStringList exemplos;
        QElapsedTimer inicio;
        inicio.start();
        for (int s = 0; s < segundos; ++s) {
            const qint64 alvo = qint64(s) * 1000 + (estacao * 997) % 1000;
            const qint64 espera = alvo - inicio.elapsed();
            if (espera > 0)
                QThread::msleep(ulong(espera));
            atrasos.push_back(double(std::max<qint64>(0, inicio.elapsed() - alvo)));
            PecaPesagem peca;
            peca.idOrdemProducao = 90001 + estacao / EstacoesPorOrdem;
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
            const auto conta = [&] {
                const double ms = double(relogio.nsecsElapsed()) / 1e6;
                tempos.push_back(ms);
                // The session's first confirmation apart, and the run by fifths of its length.
                if (s == 0)
                    primeiras.push_back(ms);
                porSegundo[std::min(4, s * 5 / segundos)].push_back(ms);
            };
            try {
                travas.push_back(confirmacaoNoServidor(banco, peca));
                ++registradas;
                conta();
            } catch (const UnidadeJaConsumida &) {
                ++recusadas;
                conta();
            } catch (const std::exception &e) {
                ++erros;
                if (exemplos.size() < 3)
                    exemplos << mensagemDe(e);
            }
        }
        const std::lock_guard guarda(trava);
        carga.tempos.insert(carga.tempos.end(), tempos.begin(), tempos.end());
        carga.travas.insert(carga.travas.end(), travas.begin(), travas.end());
        carga.atrasos.insert(carga.atrasos.end(), atrasos.begin(), atrasos.end());
        carga.primeiras.insert(carga.primeiras.end(), primeiras.begin(), primeiras.end());
        for (int i = 0; i < 5; ++i)
            carga.porSegundo[i].insert(carga.porSegundo[i].end(), porSegundo[i].begin(), porSegundo[i].end());
        carga.registradas += registradas;
        carga.recusadas += recusadas;
        carga.erros += erros;
        carga.exemplosErro << exemplos;
    }
    QSqlDatabase::removeDatabase(nome);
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
    const int unidades = estacoes * segundos + 4 * vezes + 50;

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
    const int ordensCarga = (estacoes + EstacoesPorOrdem - 1) / EstacoesPorOrdem;
    preparaPlanta(banco, balanca.serverPort(), unidades, ordensCarga);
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
    // The press, the trips it waits for up to the registration's commit (the registration sent and
    // its unit of work, if any, committed), and the label's last byte at the printer; then the event loop
    // runs what the confirmation left to it (the grid and the totals), timed apart.
    struct Fase {
        int pesagens = 0;
        std::vector<double> referencia, confirmado, etiqueta, retorno, atualizacao, trava;
        long long idasAteConfirmar = 0;
    };
    const auto confirma = [&](Fase *fase) {
        const long long recebidas = impressora.conexoes.load();
        estacao.Edit2->setPeso(Peso::deGramas(12000 + unidade % 997));
        estacao.id_lote_entrada = ++unidade;
        QElapsedTimer relogio;
        bool registrou = false;
        bool unidadeAberta = false; // a unit of work begun and not yet committed
        double confirmado = -1;
        long long idasConfirmado = 0;
        long long idasUnidade = 0;  // begin, savepoint, commit ... sent since the press
        const quint64 idasPressao = Consulta::idasAoServidor();
        // Committed: the registration has been sent and no unit is open any more; the moment is
        // the commit's return, or for a registration that commits by itself the next trip's start
        // (its answer has come back by then), or the click's return.
        const auto marcaSeComitado = [&](long long idasAntes) {
            if (registrou && !unidadeAberta && confirmado < 0) {
                confirmado = double(relogio.nsecsElapsed()) / 1e6;
                idasConfirmado = qint64(Consulta::idasAoServidor() - idasPressao) + idasAntes;
            }
        };
        double registro = -1; // the registration's trip sent
        Consulta::aoExecutar = [&](const QString &sql) {
            marcaSeComitado(idasUnidade - 1);
            // A unit's begin travels at the head of its first trip.
            if (sql == QLatin1String("begin"))
                unidadeAberta = true;
            if (!registrou && sql.contains(QLatin1String("registra_pesagem"))) {
                registrou = true;
                registro = double(relogio.nsecsElapsed()) / 1e6;
            }
        };
        Transacao::aoControlar = [&](const QString &sql) {
            marcaSeComitado(idasUnidade);
            ++idasUnidade;
            const QString texto = sql.trimmed().toLower();
            if (texto.startsWith(QLatin1String("begin")) || texto.startsWith(QLatin1String("start")))
                unidadeAberta = true;
            else if (texto.startsWith(QLatin1String("rollback")))
                unidadeAberta = false;
        };
        Transacao::aoComitado = [&] {
            unidadeAberta = false;
            marcaSeComitado(idasUnidade);
        };
        relogio.start();
        const long long inicio = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                     std::chrono::steady_clock::now().time_since_epoch())
                                     .count();
        estacao.B_Confirma->click();
        const double volta = double(relogio.nsecsElapsed()) / 1e6;
        if (registrou && confirmado < 0) {
            confirmado = volta;
            idasConfirmado = qint64(Consulta::idasAoServidor() - idasPressao) + idasUnidade;
        }
        Consulta::aoExecutar = nullptr;
        Transacao::aoControlar = nullptr;
        Transacao::aoComitado = nullptr;
        while (impressora.conexoes.load() < recebidas + etiquetasPorConfirmacao) {
            if (relogio.elapsed() > 10000) {
                std::fprintf(stderr, "bench-confirmacao: no label in 10 s; messages: %s; errors: %s\n",
                             qPrintable(apresentador.textos.join(u'|')), qPrintable(erros.join(u'|')));
                std::exit(1);
            }
            std::this_thread::yield();
        }
        const double etiqueta = double(impressora.ultimaLeitura.load() - inicio) / 1e6;
        QElapsedTimer laco;
        laco.start();
        QApplication::processEvents();
        const double atualizacao = double(laco.nsecsElapsed()) / 1e6;
        if (fase) {
            fase->retorno.push_back(volta);
            fase->etiqueta.push_back(etiqueta);
            fase->confirmado.push_back(confirmado);
            fase->atualizacao.push_back(atualizacao);
            fase->idasAteConfirmar = std::max(fase->idasAteConfirmar, idasConfirmado);
            fase->trava.push_back(confirmado - registro);
        }
    };
    // The reference, as the station sends a statement, on the station's own connection.
    const QString insercao = QStringLiteral("insert into public.bench_referencia (valor) values (1)");
    const auto referencia = [&](Fase &fase) {
        QElapsedTimer relogio;
        relogio.start();
        Consulta(banco, insercao).executa();
        fase.referencia.push_back(double(relogio.nsecsElapsed()) / 1e6);
    };
    const Referencia duravel = insercaoDuravel(banco, 20);
    for (int i = 0; i < 10; ++i)
        confirma(nullptr);

    // The round trips of one confirmation, each with the time since the press when it was sent; with
    // the label, and once without one (the destination not printing).
    const auto listaIdas = [&](QStringList &lista) {
        long long idas = 0;
        QElapsedTimer desdePressao;
        const auto anota = [&](const QString &sql) {
            lista << QStringLiteral("  %1 ms  %2").arg(double(desdePressao.nsecsElapsed()) / 1e6, 7, 'f', 3)
                         .arg(sql.simplified().left(100));
        };
        Transacao::aoControlar = [&](const QString &sql) {
            ++idas;
            anota(sql);
        };
        const quint64 idasConsultas = Consulta::idasAoServidor();
        estacao.Edit2->setPeso(Peso::deGramas(12000));
        estacao.id_lote_entrada = ++unidade;
        Consulta::aoExecutar = anota;
        desdePressao.start();
        estacao.B_Confirma->click();
        idas += qint64(Consulta::idasAoServidor() - idasConsultas);
        lista << QStringLiteral("  -- the click returned at %1 ms; then, from the event loop:")
                     .arg(double(desdePressao.nsecsElapsed()) / 1e6, 0, 'f', 3);
        QApplication::processEvents();
        Consulta::aoExecutar = nullptr;
        Transacao::aoControlar = nullptr;
        return idas;
    };
    QStringList listaComEtiqueta, listaSemEtiqueta;
    const long long idas = listaIdas(listaComEtiqueta);
    while (impressora.conexoes.load() < 11)
        std::this_thread::yield();
    executa(banco, QStringLiteral("update varno_pec.destino_abate set imprime_etiqueta = 0 where id_destino_abate = 81"));
    const long long idasSemEtiqueta = listaIdas(listaSemEtiqueta);
    executa(banco, QStringLiteral("update varno_pec.destino_abate set imprime_etiqueta = 1 where id_destino_abate = 81"));

    // The same run on an order that already has 0, 1,000 and 5,000 weighings, the reference
    // taken between the confirmations, one then the other.
    std::vector<Fase> fases;
    // A run of the same length first, not counted: the machine, the server's caches and its WAL
    // files warm up before the first counted run, which would otherwise pay for it alone.
    for (int i = 0; i < vezes; ++i)
        confirma(nullptr);
    for (int pesagens : {0, 1000, 5000}) {
        executa(banco, QStringLiteral(
            "delete from varno_pec.pesagem_desossa where id_ordem_producao = 8101;"
            "insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, data_movimento,"
            "  sequencial_produto, forma_entrada, nome_terminal, usuario)"
            " select nextval('varno_pec.sq_pesagem_desossa'), 8101, g, 12.5, localtimestamp(0), 8101, 'M', 'CARGA',"
            "        session_user from generate_series(1, %1) g")
                              .arg(pesagens));
        // Counted one by one as they were inserted: the count's old versions go, as autovacuum
        // takes them in a plant whose weighings come one at a time.
        executa(banco, QStringLiteral("vacuum analyze varno_pec.pesagem_desossa, varno_pec.pesagem_desossa_contagem"));
        estacao.AtualizaGrids();
        Fase fase;
        fase.pesagens = pesagens;
        for (int i = 0; i < 10; ++i)
            confirma(nullptr);
        for (int i = 0; i < vezes; ++i) {
            referencia(fase);
            confirma(&fase);
        }
        fases.push_back(std::move(fase));
    }
    if (!apresentador.textos.isEmpty() || !erros.isEmpty()) {
        std::fprintf(stderr, "bench-confirmacao: the station said: %s %s\n", qPrintable(apresentador.textos.join(u'|')),
                     qPrintable(erros.join(u'|')));
        return 1;
    }

    std::printf("Reference: one bare INSERT+COMMIT (%s), sent as the station sends a statement on its own connection, "
                "alternating with the confirmations\n",
                qPrintable(duravel.configuracao));
    std::printf("One station, %d confirmations per run (form \"Manual\", one piece, a unit consumed, a record-layout "
                "label to 127.0.0.1:%d):\n",
                vezes, impressora.porta());
    std::printf("%-10s %-44s %8s %8s %8s\n", "weighings", "", "p50 ms", "p99 ms", "p99/ref");
    for (const Fase &f : fases) {
        const double ref99 = percentil(f.referencia, 0.99);
        const auto linha = [&](const char *nome, const std::vector<double> &t) {
            std::printf("%-10d %-44s %8.3f %8.3f %8.2f\n", f.pesagens, nome, percentil(t, 0.5), percentil(t, 0.99),
                        percentil(t, 0.99) / ref99);
        };
        linha("reference INSERT+COMMIT", f.referencia);
        linha("press -> committed", f.confirmado);
        linha("press -> label's last byte at the printer", f.etiqueta);
        linha("press -> click returns", f.retorno);
        linha("then the event loop: grid and totals", f.atualizacao);
        linha("registration's trip sent -> committed", f.trava);
    }
    const Fase &vazia = fases.front();
    const Fase &cheia = fases.back();
    const double ref99 = percentil(cheia.referencia, 0.99);
    const auto meta = [](bool ok) { return ok ? "met" : "MISSED"; };
    std::printf("Round trips of one confirmation up to the click's return (statements read together share one), each "
                "statement with the time since the press when it was sent: %lld\n%s\n",
                idas, qPrintable(listaComEtiqueta.join(u'\n')));
    std::printf("The same without a label (the destination does not print): %lld\n%s\n", idasSemEtiqueta,
                qPrintable(listaSemEtiqueta.join(u'\n')));
    std::printf("Targets (5,000 weighings):\n");
    // With a label, its rows come back to the station to be checked before the unit may commit.
    std::printf("  press -> committed in 2 round trips, with a label (facts and keys; begin, registration and label; "
                "commit): %lld: %s\n",
                cheia.idasAteConfirmar, meta(cheia.idasAteConfirmar <= 2));
    std::printf("  press -> committed in 2 round trips, without a label (facts and keys; the registration committing "
                "by itself): %lld: %s\n",
                idasSemEtiqueta, meta(idasSemEtiqueta <= 2));
    std::printf("  press -> committed p99 <= 3 x reference p99: %.2f x: %s\n", percentil(cheia.confirmado, 0.99) / ref99,
                meta(percentil(cheia.confirmado, 0.99) <= 3 * ref99));
    std::printf("  press -> label's last byte p99 <= 4 x reference p99: %.2f x: %s\n",
                percentil(cheia.etiqueta, 0.99) / ref99, meta(percentil(cheia.etiqueta, 0.99) <= 4 * ref99));
    const double variacao = percentil(cheia.etiqueta, 0.5) / percentil(vazia.etiqueta, 0.5) - 1;
    std::printf("  label p50 at 5,000 weighings within 15 %% of p50 at 0: %+.1f %%: %s\n", 100 * variacao,
                meta(std::abs(variacao) <= 0.15));
    // The same over the reference interleaved with each run: what the order's size changes, apart
    // from what the machine's pace did between the runs.
    const double relativa = (percentil(cheia.etiqueta, 0.5) / percentil(cheia.referencia, 0.5))
            / (percentil(vazia.etiqueta, 0.5) / percentil(vazia.referencia, 0.5))
        - 1;
    std::printf("    over the interleaved reference's p50 (%+.1f %% between the runs): %+.1f %%\n",
                100 * (percentil(cheia.referencia, 0.5) / percentil(vazia.referencia, 0.5) - 1), 100 * relativa);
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
    const double carga99 = percentil(carga.tempos, 0.99);
    std::printf("Load: %d stations x one confirmation a second x %d s on one server: %lld registered, %lld refused "
                "(unit already consumed by another station), %lld errors\n",
                estacoes, segundos, carga.registradas, carga.recusadas, carga.erros);
    std::printf("  one confirmation's server work (facts, registration and commit, label, grid and totals): p50 %.3f ms, "
                "p99 %.3f ms: p99 <= 10 ms %s\n",
                percentil(carga.tempos, 0.5), carga99, carga99 <= 10 ? "met" : "MISSED");
    std::printf("  %d orders, %d stations an order; the order's lock held at most from the registration's trip "
                "sent to the commit's return: p50 %.3f ms, p99 %.3f ms\n",
                ordensCarga, EstacoesPorOrdem, percentil(carga.travas, 0.5), percentil(carga.travas, 0.99));
    std::printf("  each session's first confirmation: p50 %.3f ms, p99 %.3f ms; by fifths of the run, p99:",
                percentil(carga.primeiras, 0.5), percentil(carga.primeiras, 0.99));
    for (int i = 0; i < 5; ++i)
        std::printf(" %.3f", percentil(carga.porSegundo[i], 0.99));
    std::printf(" ms\n");
    std::printf("  the driver: confirmations started late by p50 %.3f ms, p99 %.3f ms, max %.3f ms (threads the "
                "client could not run on time)\n",
                percentil(carga.atrasos, 0.5), percentil(carga.atrasos, 0.99), percentil(carga.atrasos, 1.0));
    std::printf("  units consumed twice: %lld; numbers repeated in an order: %lld; units consumed = registered: %s\n",
                duplas, numerosRepetidos, consumidas == carga.registradas ? "yes" : "NO");
    std::printf("  targets: p99 <= 10 ms %s; 0 errors %s; 0 units consumed twice %s\n", carga99 <= 10 ? "met" : "MISSED",
                carga.erros == 0 ? "met" : "MISSED", duplas == 0 ? "met" : "MISSED");
    for (const QString &e : carga.exemplosErro)
        std::printf("  error: %s\n", qPrintable(e));
    return carga.erros == 0 && duplas == 0 && numerosRepetidos == 0 && consumidas == carga.registradas ? 0 : 1;
}
