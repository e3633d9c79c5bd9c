// The station's reversal of weighings: the reversal dialog (Alt+F10) and the reversal of the
// order's last weighing (F10). Each reversal is one server statement: all or nothing.
#include "production/station/reversal/tf_pesagemdesossadetalheestorno.h"
#include "production/station/tf_pesagemdesossadetalhe.h"

#include "devices/dispositivosestacao.h"
#include "forms/mensagens.h"
#include "forms/som.h"
#include "forms/tnumedit.h"
#include "production/board/tf_pesagemdesossa.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QSerialPort>
#include <QSqlRecord>
#include <QToolButton>

namespace {

// The query must stand on a row, after a proximo that returned true. Names are put in upper case
// because EtiquetaDoRegistro searches for them that way.
QVariantMap linhaDe(const Consulta &q)
{
    const QSqlRecord r = q.registro();
    QVariantMap linha;
    for (int i = 0; i < r.count(); ++i)
        linha.insert(r.fieldName(i).toUpper(), q.valor(i));
    return linha;
}

// Reads all the box numbers before the caller starts a lookup for each. A trolley without boxes
// gives an empty list, which is not an error here.
QStringList caixasDaGancheira(const QString &idGancheira)
{
    Consulta q(Estorno::SqlEtiquetasGancheira().join(u'\n'));
    q.bind(QStringLiteral("ID_GANCHEIRA"), idGancheira);
    q.executa();
    QStringList caixas;
    while (q.proximo())
        caixas << q.valor(0).toString();
    return caixas;
}

} // namespace

void TF_PesagemDesossaDetalhe::LimparEtiqueta(Estorno::TEtiqueta &etiqueta)
{
    // The namespace is needed: unqualified, the name would find this member and call itself
    // without end.
    Estorno::LimparEtiqueta(etiqueta);
}

std::optional<Estorno::TEtiqueta> TF_PesagemDesossaDetalhe::localizaEtiquetaEstorno(const QString &etiqueta,
                                                                           const QString &numeroCaixa)
{
    Consulta q(Estorno::SqlEtiquetaEstorno().join(u'\n'));
    // Only a text beginning with R is searched as a traceability label; anything else is sent
    // empty and leaves the box number as the sole key. "R123" is thus compared with the weighing's
    // barcode, while an empty label with a box finds the box.
    q.bind(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")))
        .bind(QStringLiteral("ETIQUETA"), etiqueta.trimmed().startsWith(u'R') ? etiqueta.trimmed() : QString())
        .bind(QStringLiteral("NUMERO_CAIXA"), textoOuNulo(numeroCaixa));
    q.executa();
    // Just the first row is used, which is the latest weighing because of the statement's order. A
    // box already shipped, or one of another order, gives no row and so nullopt.
    if (!q.proximo())
        return std::nullopt;
    return Estorno::EtiquetaDoRegistro(linhaDe(q));
}

void TF_PesagemDesossaDetalhe::recusaEstorno(const QString &texto)
{
    TocarSom(1);
    MostraMensagem(texto, 27);
}

bool TF_PesagemDesossaDetalhe::estornaRegistros(const QList<Estorno::TEtiqueta> &registros, Estorno::TipoRegistroEstorno tipo,
                                                const QString &etiquetaLida)
{
    QList<bool> automaticos;
    // Only the vanished weighing is dealt with here; other errors pass on to the caller, with the
    // grids not read again.
    try {
        automaticos = Estorno::EstornaPesagens(TDataModule_Library::banco(),
                                      ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")).toLongLong(), registros, tipo,
                                      etiquetaLida, versaoControleEstoque, nomeTerminal);
    } catch (const Estorno::EtiquetaNaoEncontrada &) {
        recusaEstorno(tr("Etiqueta não Encontrada !"));
        // The refusal means that the list on the screen may be out of date, so it is read again
        // although nothing was reversed.
        AtualizaGrids();
        return false;
    }
    // A product quartered automatically is entered again, as when it is typed.
    for (int i = 0; i < automaticos.size() && i < registros.size(); ++i) {
        if (!automaticos.at(i))
            continue;
        // Edit3 holds one product, so the first automatic record wins: with false, true, true the
        // second record's code is entered. Edit3Exit is called by hand because setText does not
        // move the focus.
        Edit3->setText(registros.at(i).codigoProduto);
        Edit3Exit();
        break;
    }
    AtualizaGrids();
    return true;
}

void TF_PesagemDesossaDetalhe::estornarEtiquetas(Estorno::TEtiqueta etiqueta)
{
    // The record is emptied on every way out, so that nothing replays this reversal.
    const auto esvazia = qScopeGuard([this] { LimparEtiqueta(Etiqueta); });
    // An unconfirmed record or one without a weighing ends here silently; this is how a cancelled
    // dialog comes to nothing.
    if (!etiqueta.ConfimadoEstorno || etiqueta.idPesagemDesossa == 0)
        return;
    const bool ultima = etiqueta.tipoEstorno.Estono == Estorno::TTipoEstorno::ULTIMA_PESAGEM;
    // The label handed on for the record is the traceability barcode, or the box number when the
    // weighing has no barcode.
    const QString lida = etiqueta.CodigoBarras.isEmpty() ? etiqueta.numeroCaixa : etiqueta.CodigoBarras;
    estornaRegistros({etiqueta}, ultima ? Estorno::TipoRegistroEstorno::UltimaPesagem : Estorno::TipoRegistroEstorno::Etiqueta, lida);
}

bool TF_PesagemDesossaDetalhe::estornaGancheira(const QString &idGancheira)
{
    QList<Estorno::TEtiqueta> registros;
    for (const QString &caixa : caixasDaGancheira(idGancheira)) {
        std::optional<Estorno::TEtiqueta> registro = localizaEtiquetaEstorno(QString(), caixa);
        // One box without a weighing in this order stops the whole trolley. All boxes are looked
        // up before anything is sent, so a refusal leaves the earlier ones untouched.
        if (!registro) {
            recusaEstorno(tr("Etiqueta de Gancheira não encontrada nessa Pesagem !") + u'\n' + tr("Caixa ") + caixa);
            return false;
        }
        registros << *registro;
    }
    // A trolley that is unknown or empty passes the loop without a refusal and has to be caught
    // here, before an empty list is sent.
    if (registros.isEmpty()) {
        recusaEstorno(tr("Etiqueta não Encontrada !"));
        return false;
    }
    // The trolley id is marked with a leading G, so trolley 12 is handed on as "G12".
    return estornaRegistros(registros, Estorno::TipoRegistroEstorno::Gancheira, QStringLiteral("G") + idGancheira);
}

void TF_PesagemDesossaDetalhe::btnEstornarEtiquetasClick()
{
    if (!btnEstornarEtiquetas->isEnabled() || confirmando())
        return;
    // No weighing runs while a label is reversed: the scale goes off, and the station's reader
    // lends its port to the dialog until it closes, whatever the way out.
    desligaBalanca();
    const bool serial = m_dispositivos->parametroPeriferico.TipoLeitor == QLatin1String("S");
    // The port has to be closed first, or the dialog could not open it for its own reading.
    if (m_dispositivos->ComPortLeitor->isOpen())
        m_dispositivos->ComPortLeitor->close();
    // The guard runs when the function ends, after estornarEtiquetas, so the station's reader does
    // not return while the reversal is still running.
    const auto reabre = qScopeGuard([this, serial] {
        if (serial)
            m_dispositivos->AbreLeitorSerial();
    });
    // Starting from an empty, unconfirmed record means that a cancelled dialog cannot leave an
    // earlier confirmation behind.
    LimparEtiqueta(Etiqueta);
    {
        // The inner block destroys the dialog before the reversal starts; what it found is passed
        // on through Etiqueta.
        TF_PesagemDesossaDetalheEstorno dialogo(this);
        ApresentaDialogo(dialogo, {QStringLiteral("TF_PesagemDesossaDetalheEstorno"), {}, 0,
                                   {ResultadoModal::Ok, ResultadoModal::Cancel}, false});
    }
    estornarEtiquetas(Etiqueta);
}

void TF_PesagemDesossaDetalhe::SpeedButton11Click()
{
    if (!SpeedButton11->isEnabled() || confirmando())
        return;
    desligaBalanca();
    if (Pergunta(tr("Deseja estornar a ultima pesagem?"), {ResultadoModal::Yes, ResultadoModal::No})
        != ResultadoModal::Yes)
        return;
    // Created only after the Yes, so a No leaves the number as it was. From here on it is
    // recalculated on each way out, refusals and exceptions included.
    const auto numero = qScopeGuard([this] {
        AtualizaNumeroCarcaca();
        Edit1->setValue(numero_carcaca);
    });
    Consulta q(Estorno::SqlUltimoPeso().join(u'\n'));
    // Place 0 stands for weighings without a place. It is sent when the board does not use places,
    // and a negative place such as -1 is raised to 0 as well.
    q.bind(QStringLiteral("ID_ORDEM_PRODUCAO"), ordemEstacao(QStringLiteral("ID_ORDEM_PRODUCAO")))
        .bind(QStringLiteral("ID_LOCAL_PRODUCAO"), m_quadro->UsandoLocalProducao ? qMax(0, m_quadro->LocalProducao) : 0);
    q.executa();
    if (!q.proximo())
        return recusaEstorno(tr("Etiqueta não Encontrada !"));
    const qint64 idPesagem = q.valor(QStringLiteral("ID_PESAGEM_DESOSSA")).toLongLong();
    const QString etiqueta = q.valor(QStringLiteral("ETIQUETA_RASTREABILIDADE")).toString().trimmed();
    // An empty label is not searched at all. A null result means that the label is on no trolley,
    // and the single weighing is reversed further down.
    const QVariant gancheira =
        etiqueta.isEmpty() ? QVariant()
                           : Consulta::valorUnico(TDataModule_Library::banco(), Estorno::SqlVerificaEtqGancheira().join(u'\n'),
                                                  {{QStringLiteral("NUMERO_CAIXA"), etiqueta}});
    // Boxes on a trolley are reversed together, which is more than the operator agreed to at
    // first, hence the second question.
    if (!gancheira.isNull()) {
        if (Pergunta(tr("Esta etiqueta está na gancheira ") + gancheira.toString()
                         + tr(". Serão estornadas todas as etiquetas desta gancheira.") + u'\n' + tr("Deseja continuar?"),
                     {ResultadoModal::Yes, ResultadoModal::No})
            != ResultadoModal::Yes)
            return;
        // Each box of the trolley with its own weighing.
        QList<Estorno::TEtiqueta> registros;
        for (const QString &caixa : caixasDaGancheira(gancheira.toString())) {
            std::optional<Estorno::TEtiqueta> registro = localizaEtiquetaEstorno(QString(), caixa);
            if (!registro)
                return recusaEstorno(tr("Etiqueta de Gancheira não encontrada nessa Pesagem !") + u'\n' + tr("Caixa ")
                                     + caixa);
            registro->tipoEstorno.Estono = Estorno::TTipoEstorno::ULTIMA_PESAGEM;
            registros << *registro;
        }
        // The kind stays that of a last weighing, sent as U, while the label with its leading G
        // names the trolley. In estornaGancheira both point to the trolley.
        estornaRegistros(registros, Estorno::TipoRegistroEstorno::UltimaPesagem, QStringLiteral("G") + gancheira.toString());
        return;
    }
    // The weighing with the stock unit it consumed.
    Etiqueta = Estorno::EtiquetaDaPesagem(TDataModule_Library::banco(), idPesagem);
    Etiqueta.tipoEstorno.Estono = Estorno::TTipoEstorno::ULTIMA_PESAGEM;
    // The question answered at the start takes the place of the dialog's confirmation. A weighing
    // removed since the query has id 0 and stays unconfirmed, so estornarEtiquetas does nothing
    // with it.
    Etiqueta.ConfimadoEstorno = Etiqueta.idPesagemDesossa != 0;
    estornarEtiquetas(Etiqueta);
}
