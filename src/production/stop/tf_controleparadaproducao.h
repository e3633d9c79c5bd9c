#pragma once

#include "production/stop/controleparada.h"

#include "forms/tf_single_form5.h"

#include <QDateTime>

#include <functional>
#include <optional>

class QLabel;
class QTimer;
class QToolButton;
class TDBCtrlGrid;
class TFiltroOciosidade;
class TQuery;

// The production-stop control of a weighing station: records a stop when the operator asks for
// one or when the station has been left without input for the company's idle time, and shows a
// full-screen touch panel on which the operator, before working again, tells the category and
// the reason of the stop while a stopwatch counts its length. A stop still open from an earlier
// run is shown again when stop control starts. The board creates one and owns it.
class TF_ControleParadaProducao : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ControleParadaProducao(QWidget *parent = nullptr);
    ~TF_ControleParadaProducao() override;

    // Starts stop control for the station (when the board opens): reads the idle time, watches
    // the application's input and shows first a stop left open at this station.
    void gerenciarParada(TPrograma programa, double linhaProducaoDefault);
    // The board's selected line changed.
    void atualizaLinhaProducao(double novaLinha);
    // The order in use changed (0: none chosen).
    void setIdTabelaPCP(double idTabelaPCP);
    // The operator asked for a stop.
    void ativaParadaProducao();

    // How "&Logoff" ends the application: the application's own orderly shutdown (every event
    // loop ends, so the host goes on to unload the module and exit). Tests replace it.
    static std::function<void()> encerraAplicacao;

    // The inherited tool bar is the red column on the left: "&Voltar" (B_Sair) at the top,
    // "&Logoff" at the bottom.
    QToolButton *B_Logoff;
    QLabel *lblTitulo;
    QLabel *lblParadoDesdeTitulo;
    QLabel *lblParadoDesde;
    TDBCtrlGrid *DBCtrlGrid1;
    QLabel *lblCronometro;
    TDBCtrlGrid *DBCtrlGrid2;
    QLabel *lblLinhaProducaoTitulo;
    QLabel *lblLinhaProducao;
    QLabel *lblEstacaoTrabalhoTitulo;
    QLabel *lblEstacaoTrabalho;
    QLabel *lblOperadorTitulo;
    QLabel *lblOperador;
    QTimer *TimerOcioso;
    QTimer *cronoTimer;
    TQuery *Q_CategoriaParada;
    TQuery *Q_CategoriaParadaMotivo;
    TRegistroParadas *Registro;

    // The stopwatch text of an elapsed time: whole hours (beyond 24 too), minutes, seconds.
    static QString textoCronometro(qint64 segundos);

public slots:
    // The station's own activity (a weighing confirmed) counts as input.
    void atividadeEstacao();
    void B_SairClick() override;
    void B_LogoffClick();
    void TimerOciosoTimer();
    void cronoTimerTimer();

protected:
    void done(int resultado) override;
    void closeEvent(QCloseEvent *evento) override;
    void traduz() override;

private:
    void criaTela();
    void FormShow();
    bool FormCloseQuery();
    void registraParada(bool mensagens);
    void exibe();
    void mostraParada();
    void abreMotivos();
    void DBCtrlGrid1PaintPanel();
    void DBCtrlGrid2PaintPanel();
    void lblDescricaoCategoriaParadaClick(int linha);
    void lblDescricaoMotivoClick(int linha);
    void piscaRotulo(QLabel *rotulo);

    double vUltimaCategoriaParadaSelecionada = 0;
    double vUltimoMotivoParadaSelecioado = 0;
    TPrograma programaAtivo = TPrograma::EntradaProducao;
    QString nomeTerminal;
    double vIdLinhaProducaoAtiva = 0;
    double vIdTabelaPCP = 0;
    QDateTime dataInicial;

    std::optional<ParadaProducao> m_parada;
    TFiltroOciosidade *m_filtro = nullptr;
    bool m_exibindo = false;
    bool m_saindoPorLogoff = false;
};
