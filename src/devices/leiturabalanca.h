#pragma once

#include "parametrizacaoperiferico.h"
#include "tbalanca.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QTimer>

class EstacaoBalanca;
class QSqlRecord;

// Colours of the net weight display.
namespace CorPeso {
inline const QColor Vermelho(255, 0, 0);
inline const QColor Verde(0, 128, 0);
inline const QColor Amarelo(255, 255, 0);
} // namespace CorPeso

// Frame layout of the model-specific routine: the station row of the scale parameters
// (the board's scale parameter query).
struct TLayoutBalancaFixa {
    QString balanca;          // model: "TOLEDO", "LIDER" or "DIGITRON"
    int Inicio_String = 0;    // character codes
    int Fim_String = 0;
    int POSICOES_ESTAB = 0;
    int POSICOES_PESO = 0;
    int TAMANHO_STRING = 0;
    QString Caracter_Estab;
    int NumeroDecimais = 2;   // 2 when the row has none

    // From a row with those columns (and NUMERO_DECIMAIS).
    static TLayoutBalancaFixa deRegistro(const QSqlRecord &registro);
};
// Reads the station row of a company; the default layout when there is none.
TLayoutBalancaFixa LeLayoutBalancaFixa(int codigoEmpresa, const QString &nomeEstacao);
// The layout of one scale of the station (0: its default scale): the item's own values where it
// has them, else the station row's, and the item's model (else the station row's).
TLayoutBalancaFixa LeLayoutBalancaFixa(int codigoEmpresa, const QString &nomeEstacao, int itemBalanca);

// The contents of the last complete start...end pair of the text; empty when there is none.
QString ExtraiEntreDelimitadores(QChar inicio, QChar fim, QStringView texto);

// Copies the frame layout of the station's record into the decoder.
void ConfiguraObjBalanca(TBalanca &objBalanca, const TParametrizacaoPeriferico &parametros);

// The station's scale routines: each packet of the scale is decoded by the generic routine
// (decoder TBalanca) or by the model-specific one, the weights go to the station's displays
// and a stable new weight is offered for confirmation (or confirmed, with automatic weighing).
// Packets wait TempoEspera ms on a timer before decoding; a packet that arrives meanwhile
// replaces the waiting one, so the newest always counts and decoding never falls behind.
// A frame that does not fit its layout is no reading; a negative, overloaded or non-kilogram
// reading is shown but never offered; a piece is offered once, until the scale comes back to
// its empty threshold. A scale that sends nothing for tempoSilencio() ms (continuous scales
// only) is a lost scale.
class TLeituraBalanca : public QObject {
    Q_OBJECT
public:
    explicit TLeituraBalanca(EstacaoBalanca &estacao, QObject *parent = nullptr);

    TBalanca objBalanca;

    // The station's device record (routine, wait, protocol, reader kind).
    void setParametros(const TParametrizacaoPeriferico &parametros);
    const TParametrizacaoPeriferico &parametros() const { return m_parametros; }
    void setLayoutFixa(const TLayoutBalancaFixa &layout) { m_layoutFixa = layout; }
    const TLayoutBalancaFixa &layoutFixa() const { return m_layoutFixa; }

    // Decode one packet now; true when it carried a readable weight.
    bool LeituraGenerica(QStringView vString);
    bool LeituraFixa(QStringView Str);

    // A packet from the scale's serial port: decoded after the wait; with a one-frame-per-
    // weighing scale a readable packet then runs the confirmation.
    void ComDataPacketBalancaPacket(const QString &Str);
    // A packet from the scale's socket: decoded after the wait, never confirmed from here.
    void ssClientBalancaRead(const QString &Str);

    // The scale connection came up, or dropped: a dropped scale shows no confirmable weight
    // and forgets its readings.
    void BalancaConectada();
    void BalancaDesconectada();
    bool conectada() const { return m_conectada; }

    // Packets replaced by a newer one before they were decoded.
    quint64 pacotesSubstituidos() const { return m_substituidos; }
    // Packets decoded so far.
    quint64 pacotesDecodificados() const { return m_decodificados; }

    // Milliseconds without a packet after which a continuously sending scale counts as lost
    // (0: never). Setting "balanca/tempo_silencio_ms" of the module's settings, 3000 by default.
    int tempoSilencio() const { return m_tempoSilencio; }
    void setTempoSilencio(int ms);
    // The last decoded packet gave a weight that may be confirmed.
    bool pesoConfirmavel() const { return m_confirmavel; }

signals:
    // The scale connection was lost (dropped or silent).
    void perdida();
    // A packet arrived from the scale.
    void pacoteRecebido();

private:
    void agenda(const QString &pacote, bool serial);
    void decodificaPendente();
    void ofereceConfirmacao();
    void reiniciaPar(bool novaPesagem);
    void armaSeVazia(Peso liquido);
    void semPesoConfirmavel();
    void vigiaSilencio();
    bool manualOuPedido() const;
    Peso taraExibida() const;

    EstacaoBalanca &m_estacao;
    TParametrizacaoPeriferico m_parametros;
    TLayoutBalancaFixa m_layoutFixa;
    QTimer m_espera;
    QTimer m_silencio;
    int m_tempoSilencio = 3000;
    bool m_confirmavel = false;
    QString m_pendente;
    bool m_pendenteSerial = false;
    bool m_temPendente = false;
    bool m_conectada = false;
    quint64 m_substituidos = 0;
    quint64 m_decodificados = 0;
};
