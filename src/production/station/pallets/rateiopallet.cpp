/*
 * Pure arithmetic on box weights, with no database access. One function splits a weighed total
 * into a share per box; the other picks which boxes of a group a weighing consumes. Both only read
 * the lists they receive and depend on their order, so a caller can drop a result without undoing
 * anything.
 */
#include "production/station/pallets/rateiopallet.h"

namespace {

// Products of two weights in grams outgrow 64 bits: the shares are worked out on 128.
__extension__ using Inteiro128 = __int128;

// n / d rounded to the nearest integer, a half to the even one (d > 0, n >= 0).
qint64 DivideParaPar(Inteiro128 n, Inteiro128 d)
{
    Inteiro128 q = n / d;
    const Inteiro128 resto2 = (n % d) * 2;
    if (resto2 > d || (resto2 == d && q % 2 != 0))
        ++q;
    return qint64(q);
}

} // namespace

QList<Peso> RateiaPeso(const QList<Peso> &caixas, Peso pesado)
{
    QList<Peso> cotas;
    if (caixas.isEmpty())
        return cotas;
    qint64 total = 0;
    for (const Peso &c : caixas)
        total += c.gramas();
    // The sign is set aside because DivideParaPar needs n >= 0, then put back on each share.
    const bool sinal = pesado.gramas() < 0;
    const qint64 alvo = sinal ? -pesado.gramas() : pesado.gramas();
    Peso soma;
    for (qsizetype i = 0; i + 1 < caixas.size(); ++i) {
        // A 20 kg box of 60 weighed at 61 gives 20000 * 61000 / 60000 = 20333.33, so 20333 g.
        const qint64 g = total > 0 ? DivideParaPar(Inteiro128(caixas[i].gramas()) * alvo, total)
                                   : DivideParaPar(alvo, caixas.size());
        const Peso cota = Peso::deGramas(sinal ? -g : g);
        cotas << cota;
        soma += cota;
    }
    cotas << pesado - soma;
    return cotas;
}

EscolhaAgrupada EscolheCaixasAgrupadas(const QList<CaixaAgrupada> &caixas, Peso pesado)
{
    EscolhaAgrupada e;
    Peso total;
    for (const CaixaAgrupada &c : caixas)
        total += c.peso;
    // An empty list totals zero, so a positive weight is refused as AcimaDoTotal.
    if (pesado <= Peso())
        e.recusa = EscolhaAgrupada::Recusa::PesoNaoPositivo;
    else if (pesado > total)
        e.recusa = EscolhaAgrupada::Recusa::AcimaDoTotal;
    if (e.recusa != EscolhaAgrupada::Recusa::Nenhuma)
        return e;
    for (qsizetype i = 0; i < caixas.size(); ++i) {
        if (caixas[i].peso == pesado) {
            e.inteira = int(i);
            return e;
        }
    }
    Peso coberto;
    Peso noPallet;
    for (const CaixaAgrupada &c : caixas) {
        if (c.idPallet > 0) {
            // noPallet restarts only when a pallet is completed, so boxes of one pallet must be
            // adjacent in the list.
            if (noPallet + c.peso >= c.pesoPallet) {
                noPallet = Peso();
                if (!e.palletsCompletos.contains(c.idPallet))
                    e.palletsCompletos << c.idPallet;
            } else {
                noPallet += c.peso;
            }
        }
        e.mescladas << c.idLoteEntrada;
        coberto += c.peso;
        // Boxes of 10, 20 and 30 kg weighed at 25 stop after the second, with 30 covered.
        if (pesado <= coberto)
            break;
    }
    return e;
}
