/*
 * Joins the weight arithmetic to the database calls that register its outcome. Each function first
 * decides from the lists it is given and may return with nothing written; only afterwards does it
 * open a Transacao, make its calls and commit. Refusals come back in the result, while failures
 * leave as exceptions before the commit.
 */
#include "production/station/pallets/registropallet.h"

#include "session/erros.h"
#include "session/transacao.h"

ResultadoPallet RegistraPalletTendal(const QSqlDatabase &banco, const RegistroPallet &registro,
                                     const QList<CaixaPallet> &caixas, Peso pesado, const LiberaCota &libera)
{
    ResultadoPallet r;
    QList<Peso> pesos;
    for (const CaixaPallet &c : caixas)
        pesos << c.peso;
    const QList<Peso> cotas = RateiaPeso(pesos, pesado);
    // RateiaPeso returns one share per box in the same order, so one index serves both lists.
    for (qsizetype i = 0; i < caixas.size(); ++i)
        r.cotas << CotaPallet{caixas[i], cotas[i]};
    if (r.cotas.isEmpty())
        return r;
    // A refusal at any box returns with situacao still Recusado and cotas filled, even if libera
    // accepted earlier boxes.
    for (const CotaPallet &c : std::as_const(r.cotas))
        if (c.cota <= Peso() || !libera(c))
            return r;
    QList<qint64> lotes;
    for (const CaixaPallet &c : caixas)
        lotes << c.idLoteEntrada;
    Transacao t(banco);
    // The last box's idPallet stands for the whole pallet; the empty list has already returned
    // above.
    r.registradas = RegistraCaixas(banco, registro, lotes, cotas, caixas.constLast().idPallet);
    t.commit();
    r.situacao = ResultadoPallet::Situacao::Registrado;
    return r;
}

ResultadoLoteAgrupado RegistraLoteAgrupado(const QSqlDatabase &banco, const RegistroPallet &registro,
                                           const QString &tipo, const QList<CaixaAgrupada> &caixas, Peso pesado,
                                           const VerificaCaixaAgrupada &verifica)
{
    ResultadoLoteAgrupado r;
    r.escolha = EscolheCaixasAgrupadas(caixas, pesado);
    if (r.escolha.recusa != EscolhaAgrupada::Recusa::Nenhuma)
        return r;
    if (verifica) {
        for (const CaixaAgrupada &c : caixas) {
            // inteira is tested first because -1, the merge case, is not a valid index.
            const bool tomada = r.escolha.inteira >= 0 ? c.idLoteEntrada == caixas[r.escolha.inteira].idLoteEntrada
                                                       : r.escolha.mescladas.contains(c.idLoteEntrada);
            if (tomada && !verifica(c)) {
                r.caixaRecusada = true;
                return r;
            }
        }
    }
    Transacao t(banco);
    qint64 lote = 0;
    if (r.escolha.inteira >= 0) {
        lote = caixas[r.escolha.inteira].idLoteEntrada;
        r.numeroCaixa = caixas[r.escolha.inteira].numeroCaixa;
    } else {
        r.novas = MesclaLotes(banco, tipo, r.escolha.mescladas, pesado,
                              tipo == QLatin1String("OP") ? r.escolha.palletsCompletos : QList<qint64>{});
        if (r.novas.isEmpty())
            throw Erro(QStringLiteral("Falha na geração da nova pesagem!"));
        // The weighed box comes first from the merge, so its new lot entry is the one registered
        // with pesado.
        lote = r.novas.constFirst().idLoteEntrada;
        r.numeroCaixa = r.novas.constFirst().numeroCaixa;
    }
    // The 0 requests no dismantling here: a merge has already handed its completed pallets to
    // MesclaLotes.
    const QList<CaixaRegistrada> registradas = RegistraCaixas(banco, registro, {lote}, {pesado}, 0);
    r.registrada = registradas.value(0);
    t.commit();
    return r;
}
