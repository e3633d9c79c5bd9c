/*
 * Lets the scale routines run against an EstacaoBalanca with no screen behind it. The const
 * overrides return plain fields as they stand at each call, so a test can change the station's
 * state between two frames. The other overrides keep the last value shown, or count and list the
 * calls, for the test to compare afterwards.
 */
#pragma once

#include "devices/estacaobalanca.h"

#include <QColor>
#include <QList>
#include <QString>

// The weighing station reduced to plain values: the tests set its controls and read what the
// scale routines showed and pressed. A press of "F5 - Confirma" registers the piece, which
// closes the new weighing (Nova_Pesagem false), as the confirmation does.
class EstacaoTeste : public EstacaoBalanca {
public:
    Peso carretilha, gancheira, balancim;
    QString tara = QStringLiteral("-0.000");
    bool automatica = false;
    bool manualLeitor = false;
    bool manual = false;
    int forma = 0;
    bool mensagem = false;
    Peso pesoAtual;

    QString bruto, liquido;
    QColor cor;
    QString pesoConfirmar;
    bool confirmaHabilitado = false;
    int cliques = 0;
    int confirmacoesPacote = 0;
    QList<Peso> confirmados;
    int marcacoesManual = 0;
    // Every notice in order, not just the last state: a drop and a reconnection read {true, false,
    // true}.
    QList<bool> conexoes;

    Peso taraCarretilha() const override { return carretilha; }
    Peso taraGancheira() const override { return gancheira; }
    Peso taraBalancim() const override { return balancim; }
    QString textoTara() const override { return tara; }
    void mostraPesos(const QString &b, const QString &l, const QColor &c) override
    {
        bruto = b;
        liquido = l;
        cor = c;
    }
    void mostraPesoConfirmar(const QString &peso) override { pesoConfirmar = peso; }
    void habilitaConfirma(bool habilitar) override { confirmaHabilitado = habilitar; }
    // Peso_Gravar is copied at the press, so later readings don't alter confirmados.
    // confirmaHabilitado is not consulted.
    void clicaConfirma() override
    {
        ++cliques;
        confirmados << Peso_Gravar;
        Nova_Pesagem = false;
    }
    void confirmaPorPacote() override { ++confirmacoesPacote; }
    bool pesagemAutomatica() const override { return automatica; }
    bool leituraManual() const override { return manualLeitor; }
    // Writes the field leituraManual() returns, so the routines read back their own mark.
    void marcaLeituraManual(bool marcar) override
    {
        manualLeitor = marcar;
        ++marcacoesManual;
    }
    bool pesagemManual() const override { return manual; }
    int formaEntrada() const override { return forma; }
    bool mensagemVisivel() const override { return mensagem; }
    Peso pesoPesagemAtual() const override { return pesoAtual; }
    void mostraBalancaConectada(bool conectada) override { conexoes << conectada; }
};

// The text must be one Peso::deTexto accepts, as its result is dereferenced directly.
inline Peso kg(const char *texto)
{
    return *Peso::deTexto(QString::fromLatin1(texto));
}
