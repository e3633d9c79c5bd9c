/*
 * Drives the return screen by polling, since that screen runs a modal loop that holds up the click
 * opening it. The entry function queues the first poll and then clicks; each poll looks at the
 * modal window in front, performs at most one step and arms the next poll. Both sides share one
 * state object, kept alive by the lambdas that capture it. When the click returns, polling is
 * switched off and the callback gets the outcome.
 */
#include "retornocaptura.h"

#include "janelas.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTableView>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

struct Retorno {
    QPointer<QWidget> estacao;
    QString etiqueta, tara, captura;
    int passo = 0;        // 0 open the weighing, 1 the tare and the label, 2 F5, 3 the grid, 4 done
    // Counted across steps 2 and 3 without a reset: 150 waits for a stable weight leave 250 for
    // the grid before its limit of 400 is passed.
    int esperas = 0;
    bool ativo = true;
    bool falhou = false;
};

void responde(const std::shared_ptr<Retorno> &r)
{
    // The poll armed just before the screen closed still fires once; it ends here, so it cannot
    // answer a later dialog.
    if (!r->ativo)
        return;
    QWidget *frente = QApplication::activeModalWidget();
    // While the station itself is in front there is nothing to answer, so the poll only rearms.
    if (frente && frente != r->estacao) {
        auto *tela = qobject_cast<QDialog *>(frente);
        if (frente->objectName() != u"F_PesagemDesossaRetorno") {
            std::fprintf(stderr, "desossa-host: the station said: %s\n", qPrintable(TextoDaJanela(frente)));
            r->falhou = true;
            if (tela)
                tela->reject();
        } else if (r->passo == 0) {
            frente->findChild<QAbstractButton *>(QStringLiteral("btnAbrirPesagem"))->click();
            r->passo = 1;
        } else if (r->passo == 1) {
            auto *tara = frente->findChild<QLineEdit *>(QStringLiteral("edtTara"));
            tara->setText(r->tara);
            auto *manual = frente->findChild<QCheckBox *>(QStringLiteral("chkManual"));
            if (!manual->isChecked())
                manual->click();
            frente->findChild<QLineEdit *>(QStringLiteral("edtManualID"))->setText(r->etiqueta);
            // Setting the text from code does not move the focus, so the field's exit handler is
            // called by name.
            QMetaObject::invokeMethod(frente, "edtManualIDExit");
            std::printf("desossa-host: box %s read at the return screen\n", qPrintable(r->etiqueta));
            std::fflush(stdout);
            r->passo = 2;
        } else if (r->passo == 2) {
            auto *confirma = frente->findChild<QAbstractButton *>(QStringLiteral("btnConfirma"));
            if (confirma->isEnabled()) {
                confirma->click();
                r->passo = 3;
            } else if (++r->esperas > 200) {
                std::fprintf(stderr, "desossa-host: the return screen offered no stable weight\n");
                r->falhou = true;
                tela->reject();
            }
        } else if (r->passo == 3) {
            auto *grade = frente->findChild<QTableView *>(QStringLiteral("DBGrid1"));
            if (grade && grade->model() && grade->model()->rowCount() > 0) {
                std::printf("desossa-host: return registered\n");
                if (!r->captura.isEmpty() && frente->grab().save(r->captura))
                    std::printf("desossa-host: return screen saved to %s\n", qPrintable(r->captura));
                std::fflush(stdout);
                r->passo = 4;
                tela->reject();
            } else if (++r->esperas > 400) {
                std::fprintf(stderr, "desossa-host: the return was not registered\n");
                r->falhou = true;
                tela->reject();
            }
        }
    }
    QTimer::singleShot(50, qApp, [r] { responde(r); });
}

} // namespace

void retornaNaEstacao(QWidget *estacao, const QString &etiqueta, const QString &tara, const QString &captura,
                      std::function<void(bool)> fim)
{
    auto r = std::make_shared<Retorno>();
    r->estacao = estacao;
    r->etiqueta = etiqueta;
    r->tara = tara;
    r->captura = captura;
    QTimer::singleShot(0, qApp, [r, fim] {
        auto *botao = r->estacao ? r->estacao->findChild<QAbstractButton *>(QStringLiteral("btnRetornarMateriaPrima"))
                                 : nullptr;
        if (!botao || !botao->isVisible() || !botao->isEnabled()) {
            std::fprintf(stderr, "desossa-host: the line takes no raw-material returns\n");
            fim(false);
            return;
        }
        // Must be queued before the click, which returns only once the screen has closed.
        QTimer::singleShot(0, qApp, [r] { responde(r); });
        botao->click(); // the screen runs its own modal loop
        r->ativo = false;
        // Reaching step 4 is required as well: a screen closed at step 2 by other means leaves
        // falhou false, yet still reports failure.
        fim(!r->falhou && r->passo == 4);
    });
}
