#pragma once

#include "session/peso.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <stdexcept>

// Raw material that comes back from deboning: the statements of the return weighing screen and
// its registration and reversal, each one server statement.

// A label typed with the manual-label box ticked, completed to 16 characters unless it is "PA",
// already 16 or longer, or its length is that of the box number its barcode layout knows
// (qtdDigitosCaixa, none without one): "R" + zeros + the text, or, for a text starting with "R"
// or "A", its first character + zeros + the rest.
QString CompletaEtiqueta(const QString &texto, std::optional<int> qtdDigitosCaixa);

// Q_DadosEtiqueta: the box read (:NUMERO_CAIXA) among the lot entries that a deboning weighing of
// the order (:ID_ORDEM_PRODUCAO) consumed, newest first, with its product, material layout, the
// order's plan and line and the consuming weight (PESO_DESOSSA).
QStringList SqlDadosEtiquetaRetorno();
// Q_PesagemRetorno: the return rows of the order (:ID_ORDEM_PRODUCAO) with their new box, newest first.
QStringList SqlPesagemRetorno();
// Q_ValidaPesoRestante: what was returned so far from a box (:ID_LOTE_ENTRADA).
QStringList SqlValidaPesoRestante();
// The plan is running in production control (a history row "A" or "E" without an end).
bool PlanoAtivo(const QSqlDatabase &banco, const QVariant &idTabelaPcp);

// What a return registered.
struct RetornoRegistrado {
    qint64 idEntradaDesossaRetorno = 0;
    qint64 idLoteEntrada = 0;
    QString numeroCaixa;
};

// A refusal of the server with the text the operator reads (the box cannot take the return, no
// box number, a reversal of a box shipped or used): nothing was stored or changed.
class RecusaRetorno : public std::runtime_error {
public:
    explicit RecusaRetorno(const QString &texto);
    QString texto() const { return m_texto; }

private:
    QString m_texto;
};

// Registers a return in one statement that commits by itself: the read box locked, what was
// returned from it checked against its consuming weight, a new box number, the new lot entry and
// the return row. Raises RecusaRetorno, or the database's error.
RetornoRegistrado RegistraRetorno(const QSqlDatabase &banco, qint64 idOrdemProducao, qint64 idLoteEntradaLido,
                                  Peso peso, int pecas, Peso tara, qint64 idLinhaProducao,
                                  const QString &nomeTerminal);
// Reverses a return while its box is still in stock; raises RecusaRetorno otherwise.
void EstornaRetorno(const QSqlDatabase &banco, qint64 idEntradaDesossaRetorno);
