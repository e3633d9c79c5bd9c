#pragma once

#include <QDateTime>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include <optional>

class TQuery;

// The program whose stops are recorded: stops of the production entry (the only one this
// module records) or of the production exit, which finds its active order in another way.
enum class TPrograma { EntradaProducao, SaidaProducao };

// Idle time of a station, in milliseconds, from the company's idle minutes: a positive value,
// taken as whole minutes, times 60 000; anything else (none, zero, negative, less than a
// minute) gives 30 000.
int IntervaloOcioso(const QVariant &minutos);
// The company's idle minutes (VARNO_PCP.PARAMETROS) turned into the idle time.
int LeIntervaloOcioso(int codigoEmpresa);

// The production order a station is working on: the latest weighing (production entry) or lot
// produced (production exit) at the station, on the line, of an open plan; of the plan chosen,
// or of today when no plan is chosen (idTabelaPcp 0).
struct OPAtiva {
    QVariant codigoEmpresa;
    double idLinhaProducao = 0;
    double idTabelaPcp = 0;
    QString descricaoLinhaProducao;
};
std::optional<OPAtiva> PesquisaOPAtiva(TPrograma programa, const QString &nomeTerminal,
                                       double idLinhaProducao, double idTabelaPcp);

// One stop of a station (a row of VARNO_PCP.CONTROLE_PARADA_PRODUCAO with the descriptions
// shown with it). It is open while it has no end.
struct ParadaProducao {
    double id = 0;
    double idLinhaProducao = 0;
    double idTabelaPcp = 0;
    QString estacaoTrabalho;
    QDateTime dataHoraInicio;
    QString operador;
    QString descricaoLinhaProducao;
    QString descricaoEstacaoTrabalho;
};

// The stop records. They are read and written on a session of their own, each change committed
// at once, so that a stop neither waits for nor joins a transaction the station holds open on
// the module's connection: a weighing rolled back does not take the stop with it, and a stop
// recorded does not commit the weighing.
class TRegistroParadas : public QObject {
    Q_OBJECT
public:
    explicit TRegistroParadas(QObject *parent = nullptr);
    ~TRegistroParadas() override;

    // The stop records' own session (opened on first use).
    QSqlDatabase banco();

    // Reopens the open stops of the station (Q_ControleParadaProducao) and returns the first;
    // before the first stop is written they are read on the module's own session.
    std::optional<ParadaProducao> paradaAberta(const QString &estacao);
    // Inserts a stop that began at inicio, for the order found, and returns it as recorded.
    ParadaProducao registra(TPrograma programa, const QString &estacao, const QDateTime &inicio,
                            const OPAtiva &op);
    // The operator of an open stop becomes the current database user.
    void atualizaOperador(ParadaProducao &parada);
    // Closes the stop now (server time) with the reason chosen.
    void encerra(const ParadaProducao &parada, double idCategoriaParadaMotivo);

    TQuery *Q_ControleParadaProducao;

private:
    std::optional<ParadaProducao> linhaDaParada(double id) const;

    QString m_conexao;
};
