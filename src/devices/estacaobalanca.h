#pragma once

#include "session/peso.h"

#include <QColor>
#include <QString>

#include <optional>

// The weighing station as the scale routines see it: the station's own fields that decoding
// reads and writes, and the controls it reads and drives. The station screen derives from it
// and answers for its controls; tests use a small implementation with plain values.
class EstacaoBalanca {
public:
    virtual ~EstacaoBalanca() = default;

    // Station fields shared with the confirmation and the reading workflows.
    bool Pesando = false;              // a weighing is open
    bool Nova_Pesagem = false;         // the next stable weight belongs to a new piece
    Peso Peso_Gravar;                  // net weight to record
    bool v_validar_nova_pesagem = false;
    int versaoControleEstoque = 1;
    bool leitor_usb = false;
    Peso PesoMinimoBalanca;            // minimum gross weight of a piece
    Peso vTaraTotalRecipiente;         // recipient tare
    // The model-specific routine's last two stable readings (none after a reset) and its count.
    int contador = 0;
    std::optional<Peso> nPeso1;
    std::optional<Peso> nPeso2;

    // Tares typed or loaded on the screen: trolley (NumEdit1), hook trolley
    // (edtTaraGancheira), swing bar (edtTaraBalancim).
    virtual Peso taraCarretilha() const = 0;
    virtual Peso taraGancheira() const = 0;
    virtual Peso taraBalancim() const = 0;
    // The total tare display (Label19): "-" followed by the tare.
    virtual QString textoTara() const = 0;
    // The gross (Label8) and net (Label22) displays, and the net display's colour.
    virtual void mostraPesos(const QString &bruto, const QString &liquido, const QColor &corLiquido) = 0;
    // The weight to confirm (Edit2).
    virtual void mostraPesoConfirmar(const QString &peso) = 0;
    // "F5 - Confirma" (B_Confirma): enabled or not, and pressed.
    virtual void habilitaConfirma(bool habilitar) = 0;
    virtual void clicaConfirma() = 0;
    // The confirmation run by a packet of a one-frame-per-weighing scale (B_ConfirmaClick with
    // the scale's packet splitter as sender).
    virtual void confirmaPorPacote() = 0;
    // "&Pesagem Automática" (CheckBox1), "F12 - Manual " (CheckBox2, set and its click handler
    // run) and "Pesagem Manual" (ChkPesagemManual).
    virtual bool pesagemAutomatica() const = 0;
    virtual bool leituraManual() const = 0;
    virtual void marcaLeituraManual(bool marcar) = 0;
    virtual bool pesagemManual() const = 0;
    // The form of entry (cxRadioGroup1: 0 Balança, 1 Manual, 2 Leitor, 3 Leitor e Balança).
    virtual int formaEntrada() const = 0;
    // The reading message panel (pnlMensagem) is visible.
    virtual bool mensagemVisivel() const = 0;
    // The weight of the station's current weighing row (Q_Principal), 0 when none.
    virtual Peso pesoPesagemAtual() const = 0;
    // The scale connection is up, or was lost (the operator must see it).
    virtual void mostraBalancaConectada(bool conectada) = 0;
};
