#pragma once

#include <QString>
#include <QVariant>

// Parity and flow control of a device port, as the plant's parameters name them.
enum TParidadePeriferico { ppNenhum, ppPar, ppImpar, ppMarca, ppEspaco };
enum TControleFluxo { cfNenhum, cfHardware, cfSoftware };

// "NENHUM", "PAR", "ÍMPAR", "MARCA" (any case); any other text is space parity.
TParidadePeriferico ParidadeDeTexto(const QString &texto);
// "NENHUM", "HARDWARE", "SOFTWARE" (any case); any other text is no flow control.
TControleFluxo ControleFluxoDeTexto(const QString &texto);

// The devices of one workstation: its scale (the item loaded), readers, pH meter,
// classification device and label-printer ports. Loaded by LeParametrosBalanca.
struct TParametrizacaoPeriferico {
    bool Parametrizado = false;
    bool ArmazenaBuffer = false;
    QString Balanca;            // scale model name
    QString TipoRotinaBalanca;  // "G" generic decoding, anything else model-specific
    QString PortaComunicacao;   // scale serial port
    int TempoEspera = 0;        // ms to wait before decoding a packet (generic routine)
    QString CaracterEstab;      // one character: stable weight
    QString CaracterOsc;
    QString MascaraStringPeso;
    int UtilizaEstabilizacaoBalanca = 1;
    int UtilizaEstabilizacaoBalancao = 1;
    int TamanhoBuffer = 0;
    int TamanhoString = 0;      // length of the weight field
    int NumeroDecimais = 0;
    int CaracterInicio = 0;     // character code that starts a scale packet (0 = none)
    int CaracterFim = 0;        // character code that ends a scale packet (0 = none)
    int PosicoesInicioPeso = 0;
    int PosicoesInicioEstab = 0;
    int QuantidadeVerificacaoPeso = 0;
    double VariacaoVerificacaoPeso = 0;
    int BitsSegundos = 0;
    int BitsDados = 0;
    double BitsParada = 0;
    TParidadePeriferico Paridade = ppNenhum;
    TControleFluxo ControleFluxo = cfNenhum;
    int IntervaloPeso = 0;
    QString PortaComunicacaoLeitor;
    QString TipoLeitor;         // "S" serial reader, "L" reader typing into the focused field
    QString StringInicioLeitor;
    QString StringFimLeitor;
    int BitsSegundosLeitor = 0;
    int BitsDadosLeitor = 0;
    double BitsParadaLeitor = 0;
    TParidadePeriferico ParidadeLeitor = ppNenhum;
    TControleFluxo ControleFluxoLeitor = cfNenhum;
    int EnviarFeedBackLeitorSerial = 0;
    int FormaEnvioPeso = 0;
    int PosicaoInicioIndicadorPesagem = 0;
    int TamanhoIndicadorPesagem = 0;
    int AtivaLeitor2 = 0;
    QString PortaComunicacaoLeitor2;
    QString TipoLeitor2;
    QString StringInicioLeitor2;
    QString StringFimLeitor2;
    int BitsSegundosLeitor2 = 0;
    int BitsDadosLeitor2 = 0;
    double BitsParadaLeitor2 = 0;
    TParidadePeriferico ParidadeLeitor2 = ppNenhum;
    TControleFluxo ControleFluxoLeitor2 = cfNenhum;
    int EnviarFeedBackLeitorSerial2 = 0;
    QString PortaComunicacaoLeitorPH;
    QString TipoLeitorPH;
    int BitsSegundosLeitorPH = 0;
    int BitsDadosLeitorPH = 0;
    double BitsParadaLeitorPH = 0;
    TParidadePeriferico ParidadeLeitorPH = ppNenhum;
    TControleFluxo ControleFluxoLeitorPH = cfNenhum;
    int TerminalPossuiLeitorPH = 0;
    QString StringInicioLeitorPH;
    QString StringFimLeitorPH;
    int TamanhoMedicaoPH = 0;
    int PosicaoInicioMedicaoPH = 0;
    int NumeroDecimaisMedicaoPH = 0;
    bool UsaSpoolImpressaoEtiqueta = false;
    int TerminalSemPortaSerial = 0; // non-zero: the station has no serial devices
    int utilizaRFID = 0;
    bool EquipClasConfirmacaoAuto = false;
    QString EquipClasCarcIniStr;
    QString EquipClasCarcFimStr;
    QString EquipClasPortaComunicacao;
    int EquipClasBitsSegundos = 0;
    int EquipClasBitsDados = 0;
    double EquipClasBitsParada = 0;
    TParidadePeriferico EquipClasParidade = ppNenhum;
    TControleFluxo EquipClasControleFluxo = cfNenhum;
    qint16 PosicaoInicialToucinho = 0;
    qint16 TamanhoToucinho = 0;
    qint16 PosicaoInicialLombo = 0;
    qint16 TamanhoLombo = 0;
    qint16 PosicaoCarneMagra = 0;
    qint16 TamanhoCarneMagra = 0;
    qint16 ComandoLeituraPrix = 0;    // character written to ask the scale for the next weight
    qint16 protocoloBalancaPrix = 0;  // 1: one frame per weighing, confirmed at once
    qint16 trocarProdBalancaZerada = 0;
    qint16 protocoloCapturaPeso = 0;
    QString portaImpressora1;
    QString portaImpressora2;
    QString balancaComunicacao;       // "S" serial, "I" TCP
    QString balancaIP;
    quint16 balancaIpPorta = 0;       // 0 to 65535
    qint16 terminalDIF = 0;
    qint16 detectar_porta_serial = 0; // 1: search the scale's port at connection
    QVariant id_parametro_balanca_item = 0;
    QVariant id_parametro_balanca = 0;
};

// Loads the devices of a workstation of a company. With an item id, that scale item; with 0,
// the station's default scale (or the station alone when it has no items). Each scale value
// is the item's when it has one, else the station's. No matching row: the empty parameters.
void LeParametrosBalanca(int codigoEmpresa, const QString &nomeEstacao, int itemBalanca,
                         TParametrizacaoPeriferico &parametros);
