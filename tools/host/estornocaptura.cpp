/*
 * Drives two reversals at the station by clicking its buttons, while a poll every 50 ms answers
 * the modal windows those clicks bring up. The label button's click returns only once its dialog
 * has closed, so the poll is queued before it and runs inside the dialog's own event loop. Both
 * sides share one Estorno, which collects failures and tells the poll when to stop.
 */
#include "estornocaptura.h"

#include "janelas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

// Held by shared_ptr in the timer lambdas, so it outlives the call that created it; the QPointer
// turns null if the station is destroyed.
struct Estorno {
    QPointer<QWidget> estacao;
    QString etiqueta;
    QString captura;
    bool lida = false;     // the label was handed to the dialog
    bool ativo = true;
    bool falhou = false;
    int esperas = 0;       // polls with the dialog in front
};

// Handles at most one window per call, then schedules itself again. Once ativo is false the next
// call returns without rescheduling, which ends the chain.
void responde(const std::shared_ptr<Estorno> &e)
{
    if (!e->ativo)
        return;
    QWidget *frente = QApplication::activeModalWidget();
    if (frente && frente != e->estacao) {
        const QString nome = frente->objectName();
        auto *ok = frente->findChild<QAbstractButton *>(QStringLiteral("SpeedButton2"));
        if (nome == u"F_PesagemDesossaDetalheEstorno" && ok) {
            // The label is handed over on one poll and the confirm button is looked at from the
            // next, which leaves the event loop time to run in between.
            if (!e->lida) {
                e->lida = true;
                std::printf("desossa-host: label %s read in the reversal dialog\n", qPrintable(e->etiqueta));
                std::fflush(stdout);
                QMetaObject::invokeMethod(frente, "entrada", Q_ARG(QString, e->etiqueta));
            } else if (ok->isEnabled()) {
                // A failed save marks the run as failed, but the reversal is still confirmed
                // below.
                if (!e->captura.isEmpty() && !frente->grab().save(e->captura))
                    e->falhou = true;
                else if (!e->captura.isEmpty())
                    std::printf("desossa-host: reversal dialog saved to %s\n", qPrintable(e->captura));
                ok->click();
            } else if (++e->esperas > 100) {
                // At 50 ms a poll, the 101st that finds the button disabled gives up, after about
                // 5 seconds.
                std::fprintf(stderr, "desossa-host: the reversal dialog found no label %s\n", qPrintable(e->etiqueta));
                e->falhou = true;
                qobject_cast<QDialog *>(frente)->reject();
            }
        } else if (auto *caixa = qobject_cast<QMessageBox *>(frente); caixa && nome == u"Confirmacao") {
            std::printf("desossa-host: \"%s\" answered Sim\n", qPrintable(caixa->text().simplified()));
            std::fflush(stdout);
            caixa->defaultButton()->click();
        } else if (auto *dialogo = qobject_cast<QDialog *>(frente)) {
            std::fprintf(stderr, "desossa-host: the station said: %s\n", qPrintable(TextoDaJanela(frente)));
            e->falhou = true;
            dialogo->reject();
        }
    }
    QTimer::singleShot(50, qApp, [e] { responde(e); });
}

} // namespace

void estornaNaEstacao(QWidget *estacao, const QString &etiqueta, const QString &captura,
                      std::function<void(bool)> fim)
{
    auto e = std::make_shared<Estorno>();
    e->estacao = estacao;
    e->etiqueta = etiqueta;
    e->captura = captura;
    QTimer::singleShot(0, qApp, [e, fim] {
        auto *porEtiqueta = e->estacao ? e->estacao->findChild<QAbstractButton *>(QStringLiteral("btnEstornarEtiquetas"))
                                       : nullptr;
        auto *ultima = e->estacao ? e->estacao->findChild<QAbstractButton *>(QStringLiteral("SpeedButton11")) : nullptr;
        if (!porEtiqueta || !ultima || !porEtiqueta->isEnabled()) {
            std::fprintf(stderr, "desossa-host: the station offers no reversal\n");
            fim(false);
            return;
        }
        QTimer::singleShot(0, qApp, [e] { responde(e); });
        porEtiqueta->click(); // the dialog runs its own modal loop
        if (!e->falhou) {
            std::printf("desossa-host: label %s reversed\n", qPrintable(e->etiqueta));
            std::fflush(stdout);
        }
        // Looked at only after the label's reversal, so it reflects the order as that left it;
        // this step runs even if the first one failed.
        if (!ultima->isEnabled()) {
            std::fprintf(stderr, "desossa-host: the order has no weighing left to reverse\n");
            e->falhou = true;
        } else {
            ultima->click();
            if (!e->falhou) {
                std::printf("desossa-host: the order's last weighing reversed\n");
                std::fflush(stdout);
            }
        }
        e->ativo = false;
        fim(!e->falhou);
    });
}
