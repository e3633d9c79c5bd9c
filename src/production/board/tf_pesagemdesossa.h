#pragma once

#include "production/board/tcf_pesagemdesossa.h"

#include <QDate>
#include <QVariant>

#include <optional>

class TF_ControleParadaProducao;

// The production-entry board: for one production line, programming date and (optionally) process
// step it lists the production orders with how much of each is already weighed and their
// situation; from it the operator opens the weighing station for the selected order, closes an
// order by hand with a supervisor's release, ends the production entry of a planning table and
// starts a production stop.
//
// While the station is open it reads the board: the current row of Q_Linha (the line), the
// current row of Q_PesagemDesossa (the order), Q_Parametros, dataDesossa(), NomeTerminal,
// UsandoLocalProducao and LocalProducao. It changes the board in one way only: it moves
// Q_PesagemDesossa to another order of the list (selecionaOrdem).
class TF_PesagemDesossa : public TCF_PesagemDesossa {
    Q_OBJECT
public:
    explicit TF_PesagemDesossa(QWidget *parent = nullptr);
    ~TF_PesagemDesossa() override;

    // The workstation's name in capitals (matched against PARAMETRO_BALANCA.ESTACAO).
    QString NomeTerminal;
    // NOME_ALIAS of this workstation's scale row.
    QString AliasTerminal;
    // The company works with production locations.
    bool UsandoLocalProducao = false;
    // The user's production location: -1 when the company works with locations and the user has
    // none, 0 when the company does not work with locations.
    int LocalProducao = 0;
    // Configuration utiliza_rendimento.
    QVariant v_utiliza_rendimento;

    // The production-stop control, created with the board and released with it.
    TF_ControleParadaProducao *F_ControleParadaProducao;

    // The programming date of the date selector.
    QDate dataDesossa() const;
    // Moves Q_PesagemDesossa (and the grid) to the order; false when it is not in the list.
    bool selecionaOrdem(const QVariant &idOrdemProducao);

    // Recomputes the situation of the row's planning table on the server; true when it is still
    // the one shown.
    bool VerificaSituacaoOP();
    void ConfiguraLinha();

public slots:
    void B_LocalizaClick() override;
    void b_detalheClick();
    void b_imprimeClick();
    void B_EncerraClick();
    void B_EncerrarOPClick();
    void btnPararClick();

protected:
    void showEvent(QShowEvent *event) override;
    void traduz() override;

private:
    void FormShow();
    void linhaMudou();
    void selecionaLinha(int indice);
    void preencheLinhas();
    void abreProcessos();
    void ajustaGrade();
    void registroMudou();
    bool verificaData();
    void avisoSemLocalProducao();
    QVariant campoLinha(const QString &campo) const;
    QVariant campoOrdem(const QString &campo) const;
    bool temOrdem() const;
    std::optional<int> utilizaRendimento() const;

    // The company's terminal control as the last search read it (none before the first).
    QVariant m_controleTerminal;
    bool m_pesquisando = false;
    bool m_montandoLinhas = false;
    QDate m_dataVerificada;
};
