// The station lends its scale and reader to the raw-material return screen.
#include "production/station/return/tf_pesagemdesossaretorno.h"
#include "production/station/tf_pesagemdesossadetalhe.h"

#include "devices/dispositivosestacao.h"
#include "forms/mensagens.h"
#include "session/tquery.h"

#include <QScopeGuard>
#include <QToolButton>

std::pair<int, QVariant> TF_PesagemDesossaDetalhe::balancaSelecionada() const
{
    // With no scale to choose from, callers get index 0 and item 0 rather than null values.
    if (!qryBalanca->active() || qryBalanca->isEmpty())
        return {0, QVariant(0)};
    return {qryBalanca->fieldValue(QStringLiteral("INDICE")).toInt(),
            qryBalanca->fieldValue(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM"))};
}

void TF_PesagemDesossaDetalhe::btnRetornarMateriaPrimaClick()
{
    if (!btnRetornarMateriaPrima->isEnabled() || !btnRetornarMateriaPrima->isVisible() || confirmando())
        return;
    // The return screen connects to the scale and reader itself in FormShow, so the station has to
    // let go of the ports first.
    desligaBalanca();
    m_dispositivos->FechaPortas();
    // The station takes its devices back on every way out.
    const auto devolve = qScopeGuard([this] {
        conectaBalancaSelecionada();
        if (m_dispositivos->parametroPeriferico.TipoLeitor == QLatin1String("S"))
            m_dispositivos->AbreLeitorSerial();
    });
    TF_PesagemDesossaRetorno tela(this);
    ApresentaDialogo(tela, {QStringLiteral("TF_PesagemDesossaRetorno"), {}, 0, {}, false});
    // Reaches FormClose through closeEvent, which shuts the screen's ports before the station
    // reopens its own.
    tela.close();
}
