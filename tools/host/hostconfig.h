#pragma once

#include <QString>
#include <QStringList>

// How the host reaches the plant database and the module: from the command line, else the
// environment (PGHOST, PGPORT, PGDATABASE, PGUSER, PGPASSWORD, DESOSSA_*), else the settings
// file ([banco] and [sessao] of an INI file).
struct ConfiguracaoHost {
    QString host;
    int porta = 5432;
    QString banco;
    QString usuario;
    QString senha;
    QString senhaPapel;
    QString arquivoConfiguracao;
    QString modulo;
    int empresa = 1;
    int idioma = 1;
    bool modal = true;
    QString captura; // PNG of the first window shown, then close
    QString capturaEstacao; // PNG of the weighing station opened from the board
    QString produtoEstacao; // product typed at the station before its PNG
    int atrasoCapturaMs = 1500;
    // Labels read at the station of a line's order, each with its form of entry ("A:R1..."
    // weighed on the scale, "L:150000000011" confirmed from its label), then a PNG of the station.
    QString linhaLeituras;
    QStringList leituras;
    QString capturaLeituras;
    // With leituras: then a label reversed in the reversal dialog (its PNG once it shows the label
    // found) and the order's last weighing reversed.
    QString etiquetaEstorno;
    QString capturaEstorno;
    // With leituras: then a return weighed from a consumed box (its label, the tare typed), the
    // return screen's PNG once its grid shows it.
    QString etiquetaRetorno;
    QString taraRetorno;
    QString capturaRetorno;
    // With capturaEstacao: after the station is rendered, a second copy of the label of the
    // grid's last weighing, asked for by this login (its password from DESOSSA_REPRINT_PASSWORD,
    // never on the command line) with this reason code.
    QString usuarioSegundaVia;
    QString senhaSegundaVia;
    QString motivoSegundaVia;
};

// Reads the configuration; on bad arguments returns false with a message in erro.
bool leConfiguracao(const QStringList &argumentos, ConfiguracaoHost &config, QString &erro);
