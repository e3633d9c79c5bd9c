#pragma once

#include "support/bancoteste.h"

#include "devices/ptyteste.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class TDataModule_Library;
class TF_PesagemDesossa;
class TF_PesagemDesossaDetalhe;

// A board showing a line with one of its orders selected, and the station of that order.
struct CenarioEstacao {
    std::unique_ptr<TF_PesagemDesossa> quadro;
    std::unique_ptr<TF_PesagemDesossaDetalhe> estacao;
};
// Shows the board on the line, selects the order and makes its station, not yet shown.
CenarioEstacao preparaCenario(const QString &linha, int ordem);
// The same, with the station shown as the active window.
CenarioEstacao abreEstacao(const QString &linha, int ordem);

// The ground the station's test programs share: the workstation "ESTACAO-TESTE" in a folder of
// its own, a clone of the plant with a plant script loaded, the module on the operator's
// connection with its errors recorded, and the station's scale and reader (COM1, COM2) on ptys.
class EstacaoTeste {
protected:
    // Call from initTestCase; a failure ends the test case.
    void preparaEstacao(const QString &plantaSql);
    void ligaPortas();
    // Call from cleanupTestCase.
    void encerraEstacao();
    // The scale sends a frame, as many times as asked, each one waited for until the station's
    // scale reading has taken it.
    void enviaBalanca(const TF_PesagemDesossaDetalhe &estacao, const QByteArray &quadro, int vezes = 1);

    std::unique_ptr<BancoTeste> m_banco;
    std::unique_ptr<ParPty> m_balanca;
    std::unique_ptr<ParPty> m_leitor;
    QTemporaryDir m_pasta;
    TDataModule_Library *m_modulo = nullptr;
    QStringList m_erros;
};
