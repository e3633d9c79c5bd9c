// The weighing station on a large plant: the year of orders of the board's benchmark (about a
// million weighings) plus a busy order of today on a deboning line, with the rows the station
// reads when it opens (operator permissions, the workstation's TCP scale, species, lot
// parameters, typifications, qualities, recipients). The board is opened on that line and day and
// the busy order selected, then, N times, the station is created and shown offscreen; the time
// from show() to the first painted frame is measured. Then AtualizaGrids() is timed N times on
// the open station, again with the grid's rows read whole in its trip (the grid normally reads
// its first page of rows and the count, and the other pages as it scrolls), and its two
// statements (Q_Total, Q_Principal) apart, beside the server's
// execution time of those two statements; when a target is missed the plan of the statement
// slower on the server is printed. One showing is also counted: each statement the station
// sends while it is shown, how many times, and the round trips to the server in all.
//
// How the frame is measured: an application event filter notes the first QEvent::Paint that
// reaches the station or one of its children after show(); from that event a zero-time timer is
// queued, which runs once the whole paint pass (every widget of the frame, and the flush of the
// backing store) is over. The time at that timer is "first frame". show() stands for the board's
// exec(): the station's set-up runs inside it (showEvent).
//
//   bench-estacao --host SOCKET_DIR --port PORT --dbname DB [--user postgres] [--runs N]
//                 [--weighings N] [--years N] [--plan]
//
// The database must hold the plant's migrations and nothing else (tools/bench/bench-estacao.sh
// starts a cluster of its own and builds it).
#include "plantabench.h"

#include "forms/mensagens.h"
#include "production/board/tf_pesagemdesossa.h"
#include "production/station/tf_pesagemdesossadetalhe.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/tquery.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

using namespace planta;

constexpr double AlvoAbertura = 300; // ms, station shown
constexpr double AlvoAtualiza = 1.5; // AtualizaGrids, times the server's execution of its statements

// The busy order: order 0 (kilograms, open) of today's started planning table of line 1.
constexpr int LinhaOcupada = 1;
const int TabelaOcupada = idTabela(0, LinhaOcupada, 1);
const int OrdemOcupada = idOrdem(TabelaOcupada, 0);

// Every dialog the station would show is answered at once with OK and remembered.
class ApresentadorBench : public ApresentadorMensagens {
public:
    int apresenta(QDialog &, const Mensagem &mensagem) override
    {
        textos << mensagem.texto;
        return ResultadoModal::Ok;
    }
    QStringList textos;
};

// What the station reads when it opens, for the workstation BENCH of company 1, and the busy
// order with `pesagens` weighings numbered from 1, made as at a real station (species, lot,
// typification, quality, form of entry, user).
void criaEstacao(QSqlDatabase &banco, quint16 portaBalanca, int pesagens)
{
    executa(banco, QStringLiteral(
        "update varno_pcp.tabela_pcp set origem = case when id_linha_producao = 1009 then 'I' else 'P' end;"
        "update varno_pcp.linha_producao set forma_entrada_padrao = 'A', codigo_almoxarifado_producao = 1,"
        "       id_endereco_almoxarifado = 1"
        " where id_linha_producao = %1;"
        "update varno_ven.produto set peso_bruto = 18 + sequencial_produto %% 7, codigo_unidade_medida = 'KG',"
        "       tara_gancheira = 1.5, tara_balancim = 0.25;"
        "insert into varno_pcp.usuario_linha_producao (id_linha_producao, usuario)"
        "  select id_linha_producao, session_user from varno_pcp.linha_producao;"
        "insert into varno_rh.funcionario (id_funcionario, nome, username, permite_pesagem_desossa_manual,"
        "                                  pesagem_desossa_manual, permitir_pesagem_desossa_aut, pesagem_desossa_leitor)"
        "  values (1, 'OPERADOR BENCH', session_user, 1, 1, 1, 1);"
        "update varno_pcp.parametros set pecas_maxima_gancheira = 8, limite_peso_minimo = 1, limite_peso_maximo = 60,"
        "       tara_fixa_desossa = 0, tara_carretilha = 2.5, tara_gancheira = 1.2, hora_inicio_dia = '05:00'"
        " where codigo_empresa = 1;"
        "insert into varno_pcp.balanca (id_balanca, descricao_balanca, nome_modelo_balanca, rotina)"
        "  values (1, 'BALANÇA GENÉRICA', 'GENERICA', 'G');"
        "update varno_pcp.parametro_balanca set balanca = 'GENERICA', sleep = 0, caracter_estab = 'E',"
        "       tamanho_string = 7, numero_decimais = 3, inicio_string = 2, fim_string = 10, posicoes_peso = 3,"
        "       posicoes_estab = 2, quantidade_verificacao_peso = 3, tipo_leitor = 'L',"
        "       terminal_sem_porta_serial = 0, porta_impressora_1 = 'GENERIC'"
        " where id_parametro_balanca = 1;"
        "insert into varno_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca,"
        "       padrao, comunicacao, porta, ip, ip_porta, caracter_estab, tamanho_string, numero_decimais,"
        "       inicio_string, fim_string, posicoes_peso, posicoes_estab)"
        "  values (11, 1, 1, 1, 'I', null, '127.0.0.1', %2, 'E', 7, 3, 2, 10, 3, 2);"
        "insert into varno_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa) values (1, 'PRODUCAO', 1);"
        "insert into varno_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, descricao)"
        "  select g, 1, 'RUA ' || g from generate_series(1, 40) g;"
        "insert into varno_pec.especie_gado (id_especie_gado, descricao)"
        "  values (1, 'BOVINO'), (2, 'BUBALINO'), (3, 'OVINO');"
        "insert into varno_pec.tipificacao_gado (id_tipificacao_gado, descricao, sigla)"
        "  values (1, 'NOVILHO', 'N'), (2, 'BOI', 'B'), (3, 'VACA', 'V'), (4, 'NOVILHA', 'NA'), (5, 'TOURO', 'T');"
        "insert into varno_pec.qualidade_carcaca (id_qualidade_carcaca, descricao)"
        "  values (1, 'PRIMEIRA'), (2, 'SEGUNDA'), (3, 'TERCEIRA');"
        "insert into varno_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa)"
        "  values (1, 'L001', 'LOTE BOVINO', 1), (2, 'L002', 'LOTE BUBALINO', 1);"
        "insert into varno_pcp.parametro_lote_especie values (1, 1), (2, 2);"
        "insert into varno_pcp.parametro_lote_usuario select id_parametro_lote, session_user from varno_pcp.parametro_lote;"
        "insert into varno_pcp.familia_lote values (1, 1), (2, 1);"
        "insert into varno_pcp.recipiente_industrial (id_recipiente_industrial, codigo, descricao, peso)"
        "  values (1, '01', 'CAIXA AZUL', 2.1), (2, '02', 'CARRINHO DE VARAS', 15.0);")
        .arg(idLinha(LinhaOcupada))
        .arg(portaBalanca)
        .replace(QLatin1String("%%"), QLatin1String("%")));
    executa(banco, QStringLiteral(
        "insert into varno_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, nome_terminal, data_movimento,"
        "       peso, numero, sequencial_produto, id_especie_gado, id_parametro_lote, id_tipificacao_gado,"
        "       id_qualidade_carcaca, forma_entrada, usuario, etiqueta_rastreabilidade)"
        "  select nextval('public.bench_pesagem'), o.id_ordem_producao, 'BENCH',"
        "         current_date + time '05:00' + n * interval '10 seconds', round(15 + (n %% 11) * 0.731, 3), n,"
        "         o.sequencial_produto, 1, 1, 1 + n %% 5, 1 + n %% 3, case when n %% 10 = 0 then 'M' else 'A' end,"
        "         session_user, 'R' || lpad((4000000000000 + n)::text, 13, '0') || 'D1'"
        "    from varno_pcp.ordem_producao o cross join generate_series(1, %1) n"
        "   where o.id_ordem_producao = %2;"
        "analyze varno_pcp.tabela_pcp, varno_ven.produto, varno_pec.pesagem_desossa, varno_rh.funcionario,"
        "        varno_pcp.usuario_linha_producao, varno_pcp.parametro_balanca, varno_pcp.parametro_balanca_item;")
        .arg(pesagens)
        .arg(OrdemOcupada)
        .replace(QLatin1String("%%"), QLatin1String("%")));
}

double milissegundos(qint64 nanos)
{
    return double(nanos) / 1e6;
}

struct Resumo {
    double minimo = 0, mediana = 0, p95 = 0, maximo = 0;
};

Resumo resume(QList<double> tempos)
{
    std::sort(tempos.begin(), tempos.end());
    Resumo r;
    if (tempos.isEmpty())
        return r;
    r.minimo = tempos.first();
    r.mediana = tempos.at(tempos.size() / 2);
    r.p95 = tempos.at(std::min<qsizetype>(tempos.size() - 1, qsizetype(tempos.size() * 0.95)));
    r.maximo = tempos.last();
    return r;
}

void imprime(const char *nome, const Resumo &r, double alvo)
{
    std::printf("  %-34s %9.2f %9.2f %9.2f %9.2f", nome, r.minimo, r.mediana, r.p95, r.maximo);
    if (alvo > 0)
        std::printf("   target < %.0f ms: %s", alvo, r.p95 < alvo ? "met (p95)" : "MISSED (p95)");
    std::printf("\n");
}

// Notes the first paint of the station after show() and the end of that paint pass.
class PrimeiroQuadro : public QObject {
public:
    PrimeiroQuadro(QWidget *alvo, QEventLoop &laco) : m_alvo(alvo), m_laco(laco)
    {
        qApp->installEventFilter(this);
        m_relogio.start();
    }
    ~PrimeiroQuadro() override { qApp->removeEventFilter(this); }

    QElapsedTimer m_relogio;
    qint64 primeiraPintura = -1;
    qint64 quadroPintado = -1;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override
    {
        if (primeiraPintura < 0 && evento->type() == QEvent::Paint && objeto->isWidgetType()) {
            auto *w = static_cast<QWidget *>(objeto);
            if (w == m_alvo || m_alvo->isAncestorOf(w)) {
                primeiraPintura = m_relogio.nsecsElapsed();
                QTimer::singleShot(0, this, [this] {
                    quadroPintado = m_relogio.nsecsElapsed();
                    m_laco.quit();
                });
            }
        }
        return false;
    }

private:
    QWidget *m_alvo;
    QEventLoop &m_laco;
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("ClientName", "BENCH");
    QApplication app(argc, argv);
    planta::calaAvisoDicasTamanho();
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption optHost(QStringLiteral("host"), QStringLiteral("Socket folder or host."), QStringLiteral("host"));
    const QCommandLineOption optPort(QStringLiteral("port"), QStringLiteral("Port."), QStringLiteral("port"));
    const QCommandLineOption optDb(QStringLiteral("dbname"), QStringLiteral("Database."), QStringLiteral("db"));
    const QCommandLineOption optUser(QStringLiteral("user"), QStringLiteral("Superuser."), QStringLiteral("user"),
                                     QStringLiteral("postgres"));
    const QCommandLineOption optVezes(QStringLiteral("runs"), QStringLiteral("Stations shown and refreshes timed."),
                                      QStringLiteral("n"), QStringLiteral("20"));
    const QCommandLineOption optPesagens(QStringLiteral("weighings"), QStringLiteral("Weighings of the busy order."),
                                         QStringLiteral("n"), QStringLiteral("2000"));
    const QCommandLineOption optAnos(QStringLiteral("years"), QStringLiteral("Years of orders of the plant."),
                                     QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption optPlano(QStringLiteral("plan"), QStringLiteral("Print both plans even when the targets are met."));
    parser.addOptions({optHost, optPort, optDb, optUser, optVezes, optPesagens, optAnos, optPlano});
    parser.process(app);
    const int vezes = std::max(1, parser.value(optVezes).toInt());
    const int pesagens = std::max(0, parser.value(optPesagens).toInt());
    const int anos = std::max(1, parser.value(optAnos).toInt());

    QSqlDatabase banco = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench"));
    banco.setHostName(parser.value(optHost));
    banco.setPort(parser.value(optPort).toInt());
    banco.setDatabaseName(parser.value(optDb));
    banco.setUserName(parser.value(optUser));
    if (!banco.open()) {
        std::fprintf(stderr, "bench-estacao: %s\n", qPrintable(banco.lastError().text()));
        return 1;
    }
    executa(banco, QStringLiteral("set role varno_owner"));
    auto *modulo = new TDataModule_Library;
    modulo->adotaConexao(banco);
    QStringList erros;
    instalaManipuladorErro([&erros](const std::exception &e) { erros << mensagemDe(e); });
    ApresentadorBench apresentador;
    instalaApresentador(&apresentador);

    // The workstation's scale: a TCP scale on this machine that accepts and stays silent.
    QTcpServer balanca;
    if (!balanca.listen(QHostAddress::LocalHost, 0)) {
        std::fprintf(stderr, "bench-estacao: the scale cannot listen: %s\n", qPrintable(balanca.errorString()));
        return 1;
    }

    QElapsedTimer geracao;
    geracao.start();
    criaCadastros(banco, QStringLiteral("BENCH"));
    geraDias(banco, 0, anos * Dias - 1);
    criaEstacao(banco, balanca.serverPort(), pesagens);
    std::printf("Plant of %d year(s): %lld orders, %lld weighings (generated in %lld s); busy order %d of line %d "
                "today: %d + %d weighings\n",
                anos, conta(banco, QStringLiteral("varno_pcp.ordem_producao")),
                conta(banco, QStringLiteral("varno_pec.pesagem_desossa")), geracao.elapsed() / 1000, OrdemOcupada,
                idLinha(LinhaOcupada), 12 + OrdemOcupada % 13, pesagens);

    TF_PesagemDesossa quadro;
    quadro.show();
    const int linha = quadro.DBLookupComboBox2->findText(QStringLiteral("LINHA %1").arg(LinhaOcupada));
    if (linha < 0) {
        std::fprintf(stderr, "bench-estacao: line %d is not on the board\n", idLinha(LinhaOcupada));
        return 1;
    }
    quadro.DBLookupComboBox2->setCurrentIndex(linha);
    emit quadro.DBLookupComboBox2->activated(linha);
    if (!quadro.selecionaOrdem(OrdemOcupada)) {
        std::fprintf(stderr, "bench-estacao: order %d is not on the board\n", OrdemOcupada);
        return 1;
    }

    // Shows a station and waits for its first frame; returns {create, show() call, first paint,
    // first frame} in ms.
    struct Abertura {
        double criacao, chamada, pintura, quadro;
    };
    const auto abre = [&quadro](std::unique_ptr<TF_PesagemDesossaDetalhe> &estacao) {
        QElapsedTimer relogio;
        relogio.start();
        estacao = std::make_unique<TF_PesagemDesossaDetalhe>(&quadro);
        const double criacao = milissegundos(relogio.nsecsElapsed());
        QEventLoop laco;
        QTimer limite;
        limite.setSingleShot(true);
        QObject::connect(&limite, &QTimer::timeout, &laco, &QEventLoop::quit);
        PrimeiroQuadro medidor(estacao.get(), laco);
        estacao->show();
        const double chamada = milissegundos(medidor.m_relogio.nsecsElapsed());
        if (medidor.quadroPintado < 0) {
            limite.start(10000);
            laco.exec();
        }
        if (medidor.quadroPintado < 0) {
            std::fprintf(stderr, "bench-estacao: the station painted no frame in 10 s\n");
            std::exit(1);
        }
        return Abertura{criacao, chamada, milissegundos(medidor.primeiraPintura), milissegundos(medidor.quadroPintado)};
    };

    QList<double> criacoes, chamadas, pinturas, quadros;
    for (int i = 0; i < vezes + 1; ++i) {
        std::unique_ptr<TF_PesagemDesossaDetalhe> estacao;
        const Abertura a = abre(estacao);
        estacao.reset();
        if (i == 0)
            continue; // warm-up
        criacoes << a.criacao;
        chamadas << a.chamada;
        pinturas << a.pintura;
        quadros << a.quadro;
    }

    // One showing counted: every round trip, by statement.
    QMap<QString, int> enviados;
    Consulta::aoExecutar = [&enviados](const QString &sql) { ++enviados[sql.simplified()]; };
    const quint64 idasAntes = Consulta::idasAoServidor();
    std::unique_ptr<TF_PesagemDesossaDetalhe> estacao;
    abre(estacao);
    const quint64 idas = Consulta::idasAoServidor() - idasAntes;
    Consulta::aoExecutar = nullptr;
    // One refresh counted the same way.
    QMap<QString, int> enviadosAtualiza;
    Consulta::aoExecutar = [&enviadosAtualiza](const QString &sql) { ++enviadosAtualiza[sql.simplified()]; };
    const quint64 idasAntesAtualiza = Consulta::idasAoServidor();
    estacao->AtualizaGrids();
    const quint64 idasAtualiza = Consulta::idasAoServidor() - idasAntesAtualiza;
    Consulta::aoExecutar = nullptr;
    const auto cronometra = [vezes](const std::function<void()> &acao) {
        QList<double> tempos;
        acao(); // warm-up
        for (int i = 0; i < vezes; ++i) {
            QElapsedTimer relogio;
            relogio.start();
            acao();
            tempos << milissegundos(relogio.nsecsElapsed());
        }
        return resume(tempos);
    };
    const Resumo atualiza = cronometra([&estacao] { estacao->AtualizaGrids(); });
    // The same refresh with the grid's rows read whole in its trip: what reading the
    // first rows saves, at the same moment on the same machine.
    const int porLeitura = estacao->Q_Principal->LinhasPorLeitura;
    estacao->Q_Principal->LinhasPorLeitura = 0;
    const Resumo atualizaInteira = cronometra([&estacao] { estacao->AtualizaGrids(); });
    estacao->Q_Principal->LinhasPorLeitura = porLeitura;
    const auto reabre = [](TQuery *q) {
        q->close();
        q->open();
    };
    const Resumo total = cronometra([&] { reabre(estacao->Q_Total); });
    const Resumo principal = cronometra([&] { reabre(estacao->Q_Principal); });
    // Every row read after all, as when the operator scrolls to the order's first weighing.
    const Resumo principalTodas = cronometra([&] {
        reabre(estacao->Q_Principal);
        estacao->Q_Principal->last();
    });
    // The grid's statement alone through the driver, its rows received and none converted: what
    // the data set and the grid add to it is the difference with the line above.
    const Resumo soComando = cronometra([&] {
        Consulta comando(banco, estacao->Q_Principal->SQL.join(u'\n'));
        for (auto it = estacao->Q_Principal->Params.cbegin(); it != estacao->Q_Principal->Params.cend(); ++it)
            comando.bind(it.key(), it.value());
        comando.bind(QStringLiteral("LINHAS_LEITURA"), estacao->Q_Principal->LinhasPorLeitura);
        comando.executa();
    });

    const Resumo aberturas = resume(quadros);
    std::printf("\nWeighing station, order %d with %d weighings in the grid (the first %d read with the grid's "
                "trip, the others as it scrolls), %d runs (ms)\n",
                OrdemOcupada, estacao->Q_Principal->recordCount(), porLeitura, vezes);
    std::printf("  %-34s %9s %9s %9s %9s\n", "", "min", "median", "p95", "max");
    imprime("create the station", resume(criacoes), 0);
    imprime("show() returns (set-up)", resume(chamadas), 0);
    imprime("show() to first paint event", resume(pinturas), 0);
    imprime("show() to first frame painted", aberturas, AlvoAbertura);
    imprime("AtualizaGrids()", atualiza, 0);
    imprime("AtualizaGrids(), grid read whole", atualizaInteira, 0);
    imprime("  Q_Total reopened", total, 0);
    imprime("  Q_Principal reopened", principal, 0);
    imprime("  Q_Principal reopened, then last()", principalTodas, 0);
    imprime("    its statement alone (no data set)", soComando, 0);

    // The server's own time for the two statements, with the values the station bound.
    const auto literais = [&banco](const TQuery *q) {
        QMap<QString, QString> mapa;
        for (auto it = q->Params.cbegin(); it != q->Params.cend(); ++it)
            mapa.insert(it.key().toUpper(), literal(banco, it.value()));
        // A data set read by pages: its first page.
        if (!q->ChaveLeitura.isEmpty())
            mapa.insert(QStringLiteral("LINHAS_LEITURA"), QString::number(q->LinhasPorLeitura));
        return mapa;
    };
    const TempoServidor servidorTotal = tempoServidor(banco, estacao->Q_Total->SQL, literais(estacao->Q_Total), vezes);
    const TempoServidor servidorPrincipal =
        tempoServidor(banco, estacao->Q_Principal->SQL, literais(estacao->Q_Principal), vezes);
    const double servidor = servidorTotal.execucao + servidorPrincipal.execucao;
    const double razao = servidor > 0 ? atualiza.mediana / servidor : 0;
    std::printf("  server execution of both statements %.2f ms (Q_Total %.2f, Q_Principal %.2f): AtualizaGrids "
                "median %.2f ms = %.2f x the server   target <= %.1f x: %s\n",
                servidor, servidorTotal.execucao, servidorPrincipal.execucao, atualiza.mediana, razao, AlvoAtualiza,
                razao <= AlvoAtualiza ? "met" : "MISSED");
    std::printf("  grid read whole: AtualizaGrids median %.2f ms = %.2f x the server\n", atualizaInteira.mediana,
                servidor > 0 ? atualizaInteira.mediana / servidor : 0);
    std::printf("  (EXPLAIN ANALYZE execution time, timing off, median of %d; planning, not counted in it: Q_Total "
                "%.2f ms, Q_Principal %.2f ms; formatting and sending the rows are not counted either)\n",
                vezes, servidorTotal.planejamento, servidorPrincipal.planejamento);

    // The grid's statement on a generic plan (planned once for any order, as a statement prepared
    // on the session runs) against its plan for the values bound: for the busy order and for an
    // order of the usual size.
    const auto comOrdem = [&](int ordem) {
        QMap<QString, QString> mapa = literais(estacao->Q_Principal);
        mapa.insert(QStringLiteral("ID_ORDEM_PRODUCAO"), QString::number(ordem));
        return mapa;
    };
    const int ordemComum = idOrdem(idTabela(1, LinhaOcupada, 1), 1);
    const TempoServidor especificoComum = tempoServidor(banco, estacao->Q_Principal->SQL, comOrdem(ordemComum), vezes);
    executa(banco, QStringLiteral("set plan_cache_mode = force_generic_plan"));
    const TempoServidor genericoOcupada = tempoServidor(banco, estacao->Q_Principal->SQL, comOrdem(OrdemOcupada), vezes);
    const TempoServidor genericoComum = tempoServidor(banco, estacao->Q_Principal->SQL, comOrdem(ordemComum), vezes);
    const Plano planoGenerico = explica(banco, estacao->Q_Principal->SQL, comOrdem(OrdemOcupada));
    executa(banco, QStringLiteral("reset plan_cache_mode"));
    std::printf("  Q_Principal on a generic plan: busy order %.2f ms (planned for its values %.2f + planning %.2f), "
                "order %d of %lld weighings %.2f ms (planned for its values %.2f + planning %.2f)\n",
                genericoOcupada.execucao, servidorPrincipal.execucao, servidorPrincipal.planejamento, ordemComum,
                Consulta::valorUnico(banco, QStringLiteral("select count(*) from varno_pec.pesagem_desossa"
                                                           " where id_ordem_producao = :ID"),
                                     {{QStringLiteral("ID"), ordemComum}})
                    .toLongLong(),
                genericoComum.execucao, especificoComum.execucao, especificoComum.planejamento);
    if (parser.isSet(optPlano))
        imprimePlano(QStringLiteral("Generic plan of Q_Principal, busy order"), planoGenerico);

    const Referencia referencia = insercaoDuravel(banco, std::max(vezes, 50));
    std::printf("\n");
    imprimeReferencia(referencia);
    std::printf("  show() to first frame, median: %.1f x the durable INSERT+COMMIT; AtualizaGrids median: %.1f x\n",
                aberturas.mediana / referencia.mediana, atualiza.mediana / referencia.mediana);

    int repetidos = 0;
    for (auto it = enviados.cbegin(); it != enviados.cend(); ++it)
        if (it.value() > 1)
            ++repetidos;
    std::printf("\nOne showing: %llu round trips to the server, %lld distinct statements, %d of them sent more than "
                "once%s\n",
                qulonglong(idas), qlonglong(enviados.size()), repetidos, repetidos == 0 ? "" : ":");
    for (auto it = enviados.cbegin(); it != enviados.cend(); ++it)
        if (it.value() > 1)
            std::printf("  %3d x  %s\n", it.value(), qPrintable(it.key().left(150)));
    int somados = 0;
    for (int vezesEnviado : std::as_const(enviadosAtualiza))
        somados += vezesEnviado;
    std::printf("One AtualizaGrids(): %llu round trip(s) to the server, %d statements, %lld distinct\n",
                qulonglong(idasAtualiza), somados, qlonglong(enviadosAtualiza.size()));
    if (!apresentador.textos.isEmpty()) {
        apresentador.textos.removeDuplicates();
        std::printf("\nThe station showed these messages (answered OK): %s\n", qPrintable(apresentador.textos.join(" | ")));
    }
    if (!erros.isEmpty()) {
        erros.removeDuplicates();
        std::printf("\nErrors: %s\n", qPrintable(erros.join(" | ")));
    }

    // The plan of the slower statement of AtualizaGrids on the server when a target is missed
    // (both with --plan).
    const bool perdeu = aberturas.p95 >= AlvoAbertura || razao > AlvoAtualiza;
    if (perdeu || parser.isSet(optPlano)) {
        const Plano planoTotal = explica(banco, estacao->Q_Total->SQL, literais(estacao->Q_Total));
        const Plano planoPrincipal = explica(banco, estacao->Q_Principal->SQL, literais(estacao->Q_Principal));
        std::printf("\nOn the server: Q_Total %.2f ms, Q_Principal %.2f ms (EXPLAIN ANALYZE execution time)\n",
                    planoTotal.execucao, planoPrincipal.execucao);
        const bool totalMaisLento = planoTotal.execucao >= planoPrincipal.execucao;
        if (parser.isSet(optPlano) || totalMaisLento)
            imprimePlano(QStringLiteral("Plan of Q_Total"), planoTotal);
        if (parser.isSet(optPlano) || !totalMaisLento)
            imprimePlano(QStringLiteral("Plan of Q_Principal"), planoPrincipal);
    }

    estacao.reset();
    instalaApresentador(nullptr);
    instalaManipuladorErro({});
    delete modulo;
    return 0;
}
