#pragma once

#include "session/peso.h"

#include <QString>
#include <QStringView>

// The scale frame decoder of the generic routine: cuts the weight field out of a frame, tells
// whether the weight is stable (by the scale's stability character or by repeated equal
// readings) and keeps the previous reading between frames.
class TBalanca {
public:
    // Frame layout (positions are 1-based).
    qint16 PosicaoCaracterEstabilizacao = 0; // in the frame as received
    QString CaracterPesoEstavel;             // the character that means "stable"
    qint16 PosicaoInicioPeso = 0;            // in the frame without CR and LF
    qint16 TamanhoPeso = 0;
    qint16 CasasDecimaisPeso = 0;            // implied decimals of the weight field
    qint16 UtilizaEstabilizacaoBalanca = 0;  // 1: stability character; 0: equal readings
    qint16 QuantidadeVerificacoesPeso = 0;   // equal readings needed when counting
    bool UtilizaProtocoloPrt1 = false;       // one frame per weighing: every reading is stable

    // Decodes one frame; then read Peso() and PesoEstavel().
    void processarString(QStringView stringBalanca);

    // Last decoded gross weight (the previous one when the frame carried none).
    ::Peso Peso() const { return m_peso; }
    bool PesoEstavel() const { return m_pesoEstavel; }
    // The last frame was accepted.
    bool StringProcessada() const { return m_stringProcessada; }
    // The last frame carried a readable weight. A frame without one keeps the previous weight
    // for display, but is never stable and never counts as an equal reading.
    bool PesoLido() const { return m_pesoLido; }
    // Consecutive readable frames whose weight equalled the previous one.
    int QuantidadeVezesPesoVerificado() const { return m_quantidadeVezesPesoVerificado; }

    // Forgets the previous reading (the scale was disconnected).
    void reinicia();

private:
    ::Peso m_peso;
    bool m_pesoEstavel = false;
    bool m_stringProcessada = false;
    bool m_pesoLido = false;
    int m_quantidadeVezesPesoVerificado = 0;
    // A frame without a weight came since the last reading: the next one starts a new run.
    bool m_sequenciaInterrompida = false;
};
