// The second copy of the label of the box that a weighing of the grid consumed.
#include "production/station/tf_pesagemdesossadetalhe.h"

#include "forms/mensagens.h"
#include "labels/segundaviaetiqueta.h"
#include "labels/tf_pesagemquarteioimpressora.h"
#include "session/erros.h"
#include "session/tquery.h"

QThread *TF_PesagemDesossaDetalhe::SegundaViaEtiqueta()
{
    QThread *trabalhador = nullptr;
    protegido([this, &trabalhador] {
        if (!Q_Principal->active() || Q_Principal->isEmpty()) {
            ExibeMensagemPadrao(tr("ATENÇÃO! Não existe(m) pesagem(s) para esta operação."), 24, true);
            return;
        }
        // A weighing without a box goes on with an empty row: the reason dialog tells that its
        // label does not exist.
        const LinhaSegundaVia linha =
            LinhaSegundaViaPesagem(Q_Principal->fieldValue(QStringLiteral("ID_PESAGEM_DESOSSA"))).value_or(LinhaSegundaVia());
        const QString porta = F_PesagemQuarteioImpressora ? F_PesagemQuarteioImpressora->porta() : QString();
        trabalhador = ImprimeSegundaVia(this, linha, porta, codigoEmpresa());
    })();
    return trabalhador;
}
