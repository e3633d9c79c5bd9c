#pragma once

#include "geraetiquetaproducao.h"

#include <QString>
#include <QVariant>

#include <optional>

class QWidget;

// The second copy of a box label: the password check, the user's second-copy permission, the
// reason dialog, then the label worker with the box's second-copy mark. The screens that list
// boxes (the return screen's rows, the station's weighings) hand over the row of the box.

// What a second copy needs of the box's row.
struct LinhaSegundaVia {
    QVariant idLoteEntrada;
    QString numeroCaixa;
    QVariant sequencialProduto;
    double idLayoutExp = 0;  // the layout of the product's material (0: none)
    QVariant idIdioma;       // the label's language (null: the layout's own)
};

// The row of a lot entry: its box number, product and the layout of the product's material.
// Nothing when the lot entry does not exist.
std::optional<LinhaSegundaVia> LinhaSegundaViaLoteEntrada(const QVariant &idLoteEntrada);
// The row of the box that a weighing consumed; nothing when the weighing has no box.
std::optional<LinhaSegundaVia> LinhaSegundaViaPesagem(const QVariant &idPesagemDesossa);

// True when the employee whose login is the user may print second copies
// (PERMITE_IMPRESSAO_2_VIA = 1); logins compare without regard to case and blanks.
bool PermiteSegundaVia(const QString &usuario);
// True when the product's boxes get production labels (IMPRIMIR_ETIQUETA_PRODUCAO = 1).
bool ImprimirEtiqueta(const QVariant &sequencialProduto);

// The worker's record of a second copy: the box's lot entry and trimmed number, the reason, one
// label, the printing lock, no line (the company given), the trimmed port, the box's layout and
// language, the station's name for the second-copy log.
TEtiqueta EtiquetaSegundaVia(const LinhaSegundaVia &linha, const QVariant &motivo, const QString &porta,
                             const QVariant &codigoEmpresa, const QString &nomeTerminal, bool imprimeTesteira);

// The whole second copy, on the user-interface thread: the password check (TF_VerificaSenha);
// unless the user who logged in may print second copies, the message "Usuário sem permissão
// ..." (size 27, error sound) and nothing more; the reason dialog (TF_Impressao2Via) for the
// box; on its OK the worker, which is returned (it frees itself when done). Null when nothing
// was started. The caller's connection must have no transaction open (the worker reads what
// is committed).
TGeraEtiquetaTesteira *ImprimeSegundaVia(QWidget *pai, const LinhaSegundaVia &linha, const QString &porta,
                                          const QVariant &codigoEmpresa);
