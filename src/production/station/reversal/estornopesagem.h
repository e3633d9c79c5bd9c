#pragma once

#include "session/peso.h"

#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <stdexcept>

// The reversal of deboning weighings: a label read again (box, traceability or hook-trolley
// label), or the order's last weighing. The weighing and its stock movements are deleted, the
// stock unit goes back to stock, a composite product's box is entered again and automatic
// quartering is undone, all by one server routine in one statement.

// The station's label record shares its design name with the label worker's record, so the
// reversal's types live in a namespace of their own.
namespace Estorno {

// Which reversal filled a label record.
struct TTipoEstorno {
    enum Tipo { ETIQUETA, ULTIMA_PESAGEM };
    Tipo Estono = ETIQUETA;
};

// The station's label record: what the reversal dialog (or the last-weighing reversal) found,
// handed to the reversal, which runs only when ConfimadoEstorno is set.
struct TEtiqueta {
    TTipoEstorno tipoEstorno;
    QString CodigoBarras;         // the weighing's traceability barcode
    int flagProdutoComposto = 0;  // 1: the lot entry came from a receiving item with an origin product
    qint64 idLoteEntrada = 0;
    QString especieMovimento;
    QString numeroCaixa;
    QString tipoMovimento;
    Peso peso;
    qint64 idParametroLote = 0;
    double quantidade = 0;
    qint64 idLinhaProducao = 0;
    qint64 codigoAlmoxarifado = 0;
    qint64 sequencialProduto = 0;
    int flagDesossa = 0;
    qint64 idQuarteio = 0;
    qint64 idPesagemDesossa = 0;
    QString codigoProduto;
    QString descricaoProduto;
    QString numeroLote;
    QDate dataProducao;
    Peso pesoBruto;
    Peso taraTotal;
    bool ConfimadoEstorno = false;
};

// Empties the record but its kind and production date: texts empty, numbers zero, not confirmed.
void LimparEtiqueta(TEtiqueta &etiqueta);

// Q_Etiqueta: a traceability label (:ETIQUETA, "R...", matched to the weighing's barcode) or a
// box (:NUMERO_CAIXA, matched to the lot entry's box number) among the weighings of an order
// (:ID_ORDEM_PRODUCAO), only lot entries not shipped and without an order-lot item.
QStringList SqlEtiquetaEstorno();
// Q_EtiquetaGancheira: a hook trolley (:ID_GANCHEIRA) with its product and its boxes not shipped
// and without an order-lot item: product, creation date, quantity, gross, tare and net weights.
QStringList SqlEtiquetaGancheira();
// Q_VerificaEtqGancheira: the hook trolley of a box number (:NUMERO_CAIXA), if any.
QStringList SqlVerificaEtqGancheira();
// Q_EtiquetasGancheira: the box numbers of a hook trolley (:ID_GANCHEIRA).
QStringList SqlEtiquetasGancheira();
// Q_UltimoPeso: the order's (:ID_ORDEM_PRODUCAO) weighing of the largest number at a
// production place (:ID_LOCAL_PRODUCAO, 0 = none), with its lot entry's box number and quarter.
QStringList SqlUltimoPeso();

// The record filled from a row of Q_Etiqueta (column names as that statement gives them).
TEtiqueta EtiquetaDoRegistro(const QVariantMap &linha);
// The record of a weighing's own stock unit (the last-weighing reversal): the unit the weighing
// consumed, read by its id; only the weighing when it consumed none.
TEtiqueta EtiquetaDaPesagem(const QSqlDatabase &banco, qint64 idPesagemDesossa);

// A reversal the server refused because a weighing is no longer there (reversed meanwhile, by
// this or another station) or its unit is no longer consumed: nothing was changed.
class EtiquetaNaoEncontrada : public std::runtime_error {
public:
    EtiquetaNaoEncontrada();
};

// The kind of a reversal, as the reversal record keeps it.
enum class TipoRegistroEstorno { Etiqueta, Gancheira, UltimaPesagem };

// Reverses the weighings of the records (one label, or every box of a hook trolley) in one
// statement that commits by itself (or inside the caller's transaction): all or nothing.
// Returns, per record, whether its product is quartered automatically. Raises
// EtiquetaNaoEncontrada when a weighing is gone or its unit no longer consumed.
QList<bool> EstornaPesagens(const QSqlDatabase &banco, qint64 idOrdemProducao, const QList<TEtiqueta> &etiquetas,
                            TipoRegistroEstorno tipo, const QString &etiquetaLida, int versaoControleEstoque,
                            const QString &nomeTerminal);

} // namespace Estorno
