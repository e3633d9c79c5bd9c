#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

#include "saidaimpressora.h"

#include <optional>

// The label of a confirmed weighing at the deboning station, printed through the layout of the
// order's slaughter destination or of the production line. The confirmation fills what the
// station knows and calls the routine; nothing here needs the screen.

struct EtiquetaEstacao {
    QString porta; // the quartering printer's port name

    // Q_VerificaDestino of the current order: LAYOUT and ATIVO.
    QVariant layoutDestino;
    QVariant ativoDestino;
    // The board's line: ID_LAYOUT_ETQ_ENTRADA_DESOSSA, ETIQUETA_ATIVA, DESCRICAO_ETIQUETA.
    QVariant layoutLinha;
    QVariant etiquetaAtiva;
    QVariant descricaoEtiqueta;

    // Values of destination layouts: LOTE (LOTE_ETIQUETA of the slaughter record), DATA_PRODUCAO
    // (the board's date), DATA_ABATE (the weighing header's), DIA (the slaughter record's).
    QString lote;
    QDate dataProducao;
    QVariant dataAbate;
    QString dia;
    // Value of line layouts: ID_ORDEM_PRODUCAO.
    QVariant idOrdemProducao;

    // "F12 - Manual " is ticked, the form of entry is "Leitor" or "Leitor e Balança" and the
    // station's reader type is "L": a missing layout also sets erroUSB.
    bool leituraManualUsb = false;
};

// The confirmation's error flags that a missing or inactive layout sets.
struct SinalizacaoEtiqueta {
    bool v_erro = false;
    bool erroUSB = false;
};

// A missing or inactive layout shows its message (TF_Mensagem, font 15, OK only; kept while
// MensagensRetidas holds), sets the
// flags and prints nothing. Any other failure (the port, the layout's query, its fields, a
// query without rows, the printer) raises an error and nothing is printed. The connection is
// Data_Base unless one is given.
void ImprimeEtiquetaDestino(const EtiquetaEstacao &etiqueta, SinalizacaoEtiqueta &sinais,
                            const QSqlDatabase &banco = QSqlDatabase());
void ImprimeEtiquetaLinha(const EtiquetaEstacao &etiqueta, SinalizacaoEtiqueta &sinais,
                          const QSqlDatabase &banco = QSqlDatabase());

// A label composed for a printer and not yet sent: the port it goes to and its bytes.
struct EtiquetaComposta {
    QString porta;
    QByteArray dados;
};

// The two labels as the routines above compose them (the layout's values read on the connection
// now), kept to be sent later; nothing when the layout is missing or inactive (its message shown,
// or kept, and the flags set as above). Only the database is asked: the port is not looked at
// until the label is sent. Fails as the routines above do, the printer aside.
std::optional<EtiquetaComposta> ComporEtiquetaDestino(const EtiquetaEstacao &etiqueta, SinalizacaoEtiqueta &sinais,
                                                      const QSqlDatabase &banco = QSqlDatabase());
std::optional<EtiquetaComposta> ComporEtiquetaLinha(const EtiquetaEstacao &etiqueta, SinalizacaoEtiqueta &sinais,
                                                    const QSqlDatabase &banco = QSqlDatabase());
// Sends a composed label whole to where its port leads; a port that leads nowhere or a printer
// that cannot take it raises the routines' error (ErroImpressora).
void EnviaEtiqueta(const EtiquetaComposta &etiqueta);

// The bytes a record layout prints for the values (lines with CR LF, values made data, in the
// layout's code page: textoetiqueta.h).
QByteArray EtiquetaLayoutRegistro(const QSqlDatabase &banco, const QVariant &idLayout,
                            const QList<QPair<QString, QVariant>> &valores, bool exigeTodos);
