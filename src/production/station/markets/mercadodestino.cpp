/*
 * Decides whether a carcass may enter a production order, given what the order's destination
 * markets demand. The Sql functions only return statement text, and the caller runs them and turns
 * the rows into the rule and reading lists that the checks take. LeExigenciasDestino reads the
 * demands from an open query into one ExigenciasDestino, which the date, pH and chronology checks
 * share. Each Verifica function stops at its first failure and returns a RecusaMercado with the
 * message for the operator, or nullopt when it has no objection. No state is kept between calls,
 * and pH travels as whole hundredths so that limits compare exactly.
 */
#include "production/station/markets/mercadodestino.h"

#include "session/tquery.h"

#include <QCoreApplication>

namespace {

// The refusals are the station's messages: they are translated with the station's texts.
struct Textos {
    // Gives Textos::tr the translation context TF_PesagemDesossaDetalhe. Changing this name, or
    // the wording of a source text below, detaches the existing translations, since Qt looks them
    // up by context and text.
    Q_DECLARE_TR_FUNCTIONS(TF_PesagemDesossaDetalhe)
};

// An invalid date becomes empty text, so a refusal about a carcass without a slaughter date shows
// "()" where the date would be.
QString data(const QDate &dia)
{
    return dia.isValid() ? dia.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

} // namespace

// Works on the text rather than on a double, so no binary rounding can move a value across a
// limit: "5.85" gives 585. Null, blank and unreadable text all give 0, so the result cannot tell a
// missing value from a real zero. The decimal separator must be a point.
int PhCentesimos(const QVariant &valor)
{
    QString texto = valor.toString().trimmed();
    if (valor.isNull() || texto.isEmpty())
        return 0;
    // The sign is taken off first because the whole part alone can lose it: "-0.5" would read as 0
    // and 50, giving +50 instead of -50.
    const bool negativo = texto.startsWith(u'-');
    if (negativo)
        texto.remove(0, 1);
    const qsizetype ponto = texto.indexOf(u'.');
    const QString inteiro = ponto < 0 ? texto : texto.left(ponto);
    const QString fracao = ponto < 0 ? QString() : texto.mid(ponto + 1);
    // Padding with "00" and keeping two digits makes every fraction count as hundredths: "5.8"
    // gives 80, "5" gives 00, and "5.857" is cut, not rounded, to 585.
    const int centesimos = inteiro.toInt() * 100 + (fracao + QStringLiteral("00")).left(2).toInt();
    return negativo ? -centesimos : centesimos;
}

// Inverse of PhCentesimos for the messages, without trailing zeros: 585 gives "5.85", 580 gives
// "5.8" and 600 gives "6". The sign is written apart because -50 / 100 is 0 and would drop it.
QString TextoPh(int centesimos)
{
    const QString sinal = centesimos < 0 ? QStringLiteral("-") : QString();
    const int absoluto = std::abs(centesimos);
    QString texto = QString::number(absoluto / 100);
    const int fracao = absoluto % 100;
    if (fracao != 0) {
        // The two-digit padding keeps 605 as "6.05"; without it the text would read "6.5".
        // Chopping one zero is enough, since a fraction of 00 never gets here.
        QString digitos = QStringLiteral("%1").arg(fracao, 2, 10, QLatin1Char('0'));
        if (digitos.endsWith(u'0'))
            digitos.chop(1);
        texto += u'.' + digitos;
    }
    return sinal + texto;
}

// A query that is closed or has no row yields a default-constructed ExigenciasDestino. The query
// must already stand on the row to be read, as nothing here moves it.
ExigenciasDestino LeExigenciasDestino(const TQuery &q)
{
    ExigenciasDestino e;
    if (!q.active() || q.isEmpty())
        return e;
    // A null column reads as 0, so a flag left empty in the database counts as not required; the
    // comparisons with 1 below treat any other number the same way.
    const auto inteiro = [&q](const char *campo) { return q.fieldValue(QString::fromLatin1(campo)).toInt(); };
    e.dataAbate = inteiro("DATA_ABATE") == 1;
    e.ph = inteiro("PH") == 1;
    e.tempoMaturacao = inteiro("TEMPO_MATURACAO") == 1;
    e.classificadoAbate = inteiro("CLASSIFICADO_ABATE") == 1;
    e.cronologia = inteiro("EXIGENCIA_CRONOLOGIA") == 1;
    e.ordemExportacao = inteiro("ORDEM_EXPORTACAO") == 1;
    e.modeloRastreabilidade = inteiro("MODELO_RASTREABILIDADE");
    e.horasMaturacao = inteiro("QTDE_TEMPO_MATURACAO");
    // The column name is spelled MES_MININO in the statement too, so both have to change together.
    e.mesMinimo = inteiro("MES_MININO_CRONOLOGIA");
    e.mesMaximo = inteiro("MES_MAXIMO_CRONOLOGIA");
    // A limit left null becomes 0. With both limits at 0, VerificaPh refuses any positive pH of an
    // EU-enabled carcass.
    e.phMinimo = PhCentesimos(q.fieldValue(QStringLiteral("MINIMO_PH")));
    e.phMaximo = PhCentesimos(q.fieldValue(QStringLiteral("MAXIMO_PH")));
    e.phMinimoMaturado = PhCentesimos(q.fieldValue(QStringLiteral("MINIMO_PH_MATURADO")));
    e.phMaximoMaturado = PhCentesimos(q.fieldValue(QStringLiteral("MAXIMO_PH_MATURADO")));
    return e;
}

// Turns a side given as a number into the letter that SqlVerificaDesclassificacao compares with
// its banda column. Anything else, such as "A" or "AB", passes through unchanged.
QString LetraBanda(const QString &banda)
{
    if (banda == QLatin1String("1"))
        return QStringLiteral("A");
    if (banda == QLatin1String("2"))
        return QStringLiteral("B");
    return banda;
}

// One box number may belong to several lots, so the rows come with the newest lot first and,
// within it, the newest quarteio. The left join keeps a row whose slaughter record is absent, with
// id_carcaca_pesagem null.
QStringList SqlQuarteioCaixa()
{
    return {
        QStringLiteral("select q.id_registro_abate, ra.id_carcaca_pesagem"),
        QStringLiteral("  from varno_pcp.lote_entrada le"),
        QStringLiteral("  join varno_pcp.quarteio q on q.id_lote_entrada = le.id_lote_entrada"),
        QStringLiteral("  left join varno_pec.registro_abate ra on ra.id_registro_abate = q.id_registro_abate"),
        QStringLiteral(" where le.numero_caixa = :NUMERO_CAIXA"),
        QStringLiteral(" order by le.id_lote_entrada desc, q.id_quarteio desc"),
    };
}

// The rules that the order's destinations hold for one origin, one row per matching rule. No row
// means no destination has a rule for that origin, which VerificaProcedencias refuses for an
// EU-enabled carcass. The order by destination settles which refusal comes first when the rows are
// passed on in this order.
QStringList SqlProcedenciasMercado()
{
    return {
        QStringLiteral("select dp.permitir, dp.exige_classificacao_chile, dp.id_destino_procedencia, dp.id_destino_abate,"),
        QStringLiteral("       trim(p.sigla) as sigla_procedencia, p.descricao as descricao_procedencia,"),
        QStringLiteral("       trim(m.sigla) as sigla_destino, m.descricao as descricao_destino"),
        QStringLiteral("  from varno_pec.destinos_ordem_producao(cast(:ID_ORDEM_PRODUCAO as integer)) o"),
        QStringLiteral("  join varno_pec.destino_abate_procedencia dp on dp.id_destino_abate = o.id_destino_abate"),
        QStringLiteral("  join varno_pec.destino_abate m on m.id_destino_abate = dp.id_destino_abate"),
        QStringLiteral("  left join varno_pec.destino_abate p on p.id_destino_abate = dp.id_destino_procedencia"),
        QStringLiteral(" where dp.id_destino_procedencia = :ID_DESTINO_PROCEDENCIA"),
        QStringLiteral(" order by dp.id_destino_abate"),
    };
}

// Returns a row only if the classification is in the destination's semicolon list. Items are
// trimmed and empty ones dropped, so "A; B;" allows A and B, and a blank classification matches
// nothing. A null list gives no row, hence nothing is permitted. The comparison is case-sensitive.
QStringList SqlClassificacaoChile()
{
    return {
        QStringLiteral("select c.classificacao"),
        QStringLiteral("  from varno_pec.destino_abate_procedencia dp"),
        QStringLiteral("  cross join lateral unnest(string_to_array(dp.classificacoes_permitidas, ';')) as i(item)"),
        QStringLiteral("  cross join lateral (select trim(i.item) as classificacao) c"),
        QStringLiteral(" where dp.id_destino_procedencia = :ID_DESTINO_PROCEDENCIA"),
        QStringLiteral("   and dp.id_destino_abate = :ID_DESTINO_ABATE"),
        QStringLiteral("   and c.classificacao <> ''"),
        QStringLiteral("   and c.classificacao = trim(cast(:CLASSIFICACAO as text))"),
    };
}

// Joins two sources of pH readings: the carcass's chamber history (origem 0) and the traced
// reception item behind its quarteio (origem 1). Row order matters, because VerificaPh takes
// maturation, hours, chamber and classification from the first reading: chamber history precedes
// reception, and the latest opening comes first. The second branch uses distinct because several
// quarteio rows can lead to the same item. Hours are cut to whole numbers, and camara is null when
// the chamber is not found.
QStringList SqlVerificaPH()
{
    return {
        QStringLiteral("select x.data_fechamento, x.data_abertura, x.camara, x.data_abate, x.resultado_classificacao,"),
        QStringLiteral("       x.horas, x.maturacao, x.valor_ph"),
        QStringLiteral("  from (select h.data_fechamento, h.data_abertura,"),
        QStringLiteral("               c.numero || ' - ' || coalesce(c.descricao, '') as camara,"),
        QStringLiteral("               ra.data_abate, i.resultado_classificacao,"),
        QStringLiteral("               trunc(varno.horas(h.data_fechamento, h.data_abertura))::integer as horas,"),
        QStringLiteral("               coalesce(h.maturacao, 0) as maturacao, i.valor_ph, 0 as origem,"),
        QStringLiteral("               i.id_historico_abertura_camara_item as ordem"),
        QStringLiteral("          from varno_pec.historico_abertura_camara_item i"),
        QStringLiteral("          join varno_pec.historico_abertura_camara h"),
        QStringLiteral("            on h.id_historico_abertura_camara = i.id_historico_abertura_camara"),
        QStringLiteral("          left join varno_mat.camara c on c.id_camara = h.id_camara"),
        QStringLiteral("          join varno_pec.registro_abate ra on ra.id_registro_abate = i.id_registro_abate"),
        QStringLiteral("         where i.id_registro_abate = :ID_REGISTRO_ABATE"),
        QStringLiteral("        union all"),
        QStringLiteral("        select distinct null::timestamp, null::timestamp, null, rir.data_abate, ra.resultado_classificacao,"),
        QStringLiteral("               rir.maturacao_sanitaria::integer,"),
        QStringLiteral("               case when rir.maturacao_sanitaria is not null then 1 else 0 end, rir.valor_ph, 1,"),
        QStringLiteral("               rir.id_recepcao_item_rastreado"),
        QStringLiteral("          from varno_pcp.quarteio q"),
        QStringLiteral("          join varno_pec.registro_abate ra on ra.id_registro_abate = q.id_registro_abate"),
        QStringLiteral("          join varno_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada"),
        QStringLiteral("          join varno_pcp.recepcao_item_rastreado rir on rir.id_recepcao_item_rastreado = le.id_rastreio_origem"),
        QStringLiteral("         where q.id_registro_abate = :ID_REGISTRO_ABATE) x"),
        QStringLiteral(" order by x.origem, x.data_abertura desc nulls last, x.data_fechamento desc nulls last, x.ordem"),
    };
}

// One row per destination of the order and anomaly of the carcass whose reason disqualifies it
// there. An anomaly recorded for 'AB' counts for either side, otherwise its side must equal
// :BANDA, which therefore has to be a letter. A reason valid for two destinations appears twice.
QStringList SqlVerificaDesclassificacao()
{
    return {
        QStringLiteral("select m.descricao as motivo_desclassificacao, trim(d.sigla) as sigla_mercado"),
        QStringLiteral("  from varno_pec.historico_anomalia a"),
        QStringLiteral("  join varno_pec.destino_abate_motivo dm on dm.id_motivo_desclassificacao = a.motivo_desclassificacao"),
        QStringLiteral("                                        and dm.desclassifica = 1"),
        QStringLiteral("  join varno_pec.destinos_ordem_producao(cast(:ID_ORDEM_PRODUCAO as integer)) o"),
        QStringLiteral("    on o.id_destino_abate = dm.id_destino_abate"),
        QStringLiteral("  join varno_pec.destino_abate d on d.id_destino_abate = dm.id_destino_abate"),
        QStringLiteral("  join varno_pec.motivo_desclassificacao m on m.id_motivo_desclassificacao = a.motivo_desclassificacao"),
        QStringLiteral(" where a.id_registro_abate = :ID_REGISTRO_ABATE"),
        QStringLiteral("   and (a.banda = 'AB' or a.banda = cast(:BANDA as text))"),
        QStringLiteral(" order by d.id_destino_abate, a.id_historico_anomalia"),
    };
}

// Makes no check of its own; the caller uses it once it has found that the label leads to no
// quarteio.
RecusaMercado RecusaSemQuarteio()
{
    return {Textos::tr("A etiqueta lida não foi gerada pela pesagem de Quarteio!\nNão é possível obter dados necessários "
               "para validação de exigências do destino informado nos Itens da Ordem de Venda desta O.P. !\n"
               "Esta etiqueta não pode ser lida nesta O.P.!"),
            16, true};
}

// The market names go into the sentence as given, so a list of several must arrive already joined.
RecusaMercado RecusaLoteDesclassificado(const QString &mercados)
{
    return {Textos::tr("Operação não permitida!\nEsta carcaça pertence a um lote desclassificado para o Mercado de Destino ")
                + mercados + u'!',
            18, false};
}

// Rules are tried in list order and the first that fails gives the message. EU enabling matters
// for missing rules and for forbidden origins, but the Chile classification is checked for every
// carcass.
std::optional<RecusaMercado> VerificaProcedencias(bool habilitadoUE, const QList<ProcedenciaMercado> &regras,
                                                  const QString &classificacaoChile)
{
    // Without rules, a carcass that is not EU-enabled passes: the loop below has nothing to run
    // on.
    if (regras.isEmpty() && habilitadoUE)
        return RecusaMercado{Textos::tr("Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta "
                                "Ordem de Produção.\nAcesse o cadastro de \"Destino Abate\" e informe as procedências "
                                "permitidas!!!"),
                             18, false};
    for (const ProcedenciaMercado &r : regras) {
        if (!r.permitir && habilitadoUE)
            return RecusaMercado{Textos::tr("O Mercado Destino \"") + r.siglaDestino + Textos::tr("\" - ") + r.descricaoDestino
                                     + Textos::tr(" da O.V. não permite carcaças habilitada para \"") + r.siglaProcedencia
                                     + Textos::tr("\" - ") + r.descricaoProcedencia,
                                 18, false};
        // Reached also by a rule with permitir off when the carcass is not EU-enabled, so such a
        // rule can still refuse by classification.
        if (r.exigeClassificacaoChile && !r.classificacaoPermitida)
            return RecusaMercado{Textos::tr("O Mercado Destino \"") + r.descricaoDestino
                                     + Textos::tr("\" da O.V. não permite a Classificação Chile \"") + classificacaoChile + u'"',
                                 18, false};
    }
    return std::nullopt;
}

// Accepts only the same day on both sides, and only when the destination demands it. A carcass
// without a valid date differs from any valid order date and is refused.
std::optional<RecusaMercado> VerificaDataAbate(const ExigenciasDestino &e, const QDate &dataOrdem,
                                               const QDate &dataCarcaca)
{
    if (!e.dataAbate)
        return std::nullopt;
    // Has to come before the comparison: two invalid QDate values are equal, so an order and a
    // carcass both lacking a date would otherwise be accepted.
    if (!dataOrdem.isValid())
        return RecusaMercado{Textos::tr("Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção "
                                "na Aba \"Lote Matéria-Prima\"."),
                             20, true};
    if (dataCarcaca == dataOrdem)
        return std::nullopt;
    return RecusaMercado{Textos::tr("A data de abate da ordem de produção (") + data(dataOrdem)
                             + Textos::tr(") não é a mesma do abate da carcaça (") + data(dataCarcaca) + Textos::tr("). ") + u'\n'
                             + (e.ordemExportacao ? Textos::tr("E o destino informado na Ordem de Venda exige que essas datas "
                                                       "sejam iguais!")
                                                  : Textos::tr("E o destino M.I. exige que essas datas sejam iguais!")),
                         20, true};
}

// Checks pH first and maturation second, so a carcass failing both is refused for its pH. An
// EU-enabled carcass is judged by measured values, others by the recorded classification. Without
// either demand, missing readings do not matter.
std::optional<RecusaMercado> VerificaPh(const ExigenciasDestino &e, bool habilitadoUE, const QList<LeituraPh> &leituras,
                                        const QDate &dataAbate, const QString &sequenciaAbate)
{
    if (!e.ph && !e.tempoMaturacao)
        return std::nullopt;
    // Also protects the call to first() below, which is undefined on an empty list.
    if (leituras.isEmpty())
        return RecusaMercado{Textos::tr("PH não informado para esta Carcaça!\nData Abate: ") + data(dataAbate) + u'\n'
                                 + Textos::tr("Sequência: ") + sequenciaAbate,
                             22, true};
    const LeituraPh &primeira = leituras.first();
    if (e.ph) {
        if (habilitadoUE) {
            // The first reading alone picks the normal or matured limits, and these then apply to
            // every reading, even one whose own maturation flag differs.
            const int minimo = primeira.maturacao ? e.phMinimoMaturado : e.phMinimo;
            const int maximo = primeira.maturacao ? e.phMaximoMaturado : e.phMaximo;
            // All readings must lie within the limits, ends included, and one without a value
            // fails. With limits 540 and 590, a reading of 590 passes, while 595 is refused as
            // "5.95" against "5.4 a 5.9".
            for (const LeituraPh &l : leituras) {
                if (l.ph && *l.ph >= minimo && *l.ph <= maximo)
                    continue;
                return RecusaMercado{Textos::tr("Esta carcaça não está classificada por PH!\nPH Carcaça = ")
                                         + (l.ph ? TextoPh(*l.ph) : QString()) + u'\n' + Textos::tr("PH Mercado Destino = ")
                                         + TextoPh(minimo) + Textos::tr(" a ") + TextoPh(maximo),
                                     22, true};
            }
        } else {
            const QString resultado = primeira.resultadoClassificacao.trimmed();
            // Model 2 and above accepts nothing but "EX", so an empty classification is refused
            // here.
            if (e.modeloRastreabilidade >= 2 && resultado != QLatin1String("EX"))
                return RecusaMercado{Textos::tr("Esta carcaça não está classificada como \"EX\" - Exportável na Digitação de "
                                        "PH. \nE o destino informado na Ordem de Venda exige que o PH seja verificado.!!"),
                                     20, true};
            // Model 1 rejects just "NE", so "EX", "NR" and an empty classification pass. A model
            // below 1 gets no classification check.
            if (e.modeloRastreabilidade == 1 && resultado == QLatin1String("NE"))
                return RecusaMercado{Textos::tr("Esta carcaça não está classificada como \"EX\" ou \"NR\" - Exportável ou Não "
                                        "Exportável na Digitação de PH. \nE o destino informado na Ordem de Venda exige "
                                        "que o PH seja verificado.!!"),
                                     20, true};
        }
    }
    if (e.tempoMaturacao) {
        if (!primeira.maturacao)
            return RecusaMercado{Textos::tr("A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de "
                                    "PH!!"),
                                 22, true};
        // Reaching the required time exactly is enough: with 24 hours demanded, 24 passes and 23
        // is refused.
        if (primeira.horas < e.horasMaturacao)
            return RecusaMercado{Textos::tr("A quantidade de tempo de maturação - ") + QString::number(e.horasMaturacao)
                                     + Textos::tr(" hora(s) -  é maior que o intervalo entre o fechamento e a abertura da câmara (")
                                     + primeira.camara + Textos::tr(") - ") + QString::number(primeira.horas)
                                     + Textos::tr(" hora(s) -. ") + u'\n'
                                     + Textos::tr("E o destino informado na Ordem de Venda exige que seja maior ou igual.!!"),
                                 20, true};
    }
    return std::nullopt;
}

// The decision is simply whether any reason was found; the caller gathers the reasons beforehand,
// and repeated ones are shown repeated.
std::optional<RecusaMercado> VerificaDesclassificacao(const QStringList &motivos, const QString &siglaMercado)
{
    if (motivos.isEmpty())
        return std::nullopt;
    return RecusaMercado{Textos::tr("Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino ")
                             + siglaMercado + u'\n' + Textos::tr("Motivo(s) :") + motivos.join(QStringLiteral(" , ")),
                         18, false};
}

// The carcass's age range must fit wholly inside the destination's, ends included. For a
// destination of 0 to 30 months, a carcass of 24 to 30 passes, while one of 30 to 36 is refused
// because 30 is below 36, although the ranges touch.
std::optional<RecusaMercado> VerificaCronologia(const ExigenciasDestino &e, int minimoMeses, int maximoMeses)
{
    if (!e.cronologia || (e.mesMinimo <= minimoMeses && e.mesMaximo >= maximoMeses))
        return std::nullopt;
    return RecusaMercado{Textos::tr("Esta carcaça possui uma cronologia(") + QString::number(minimoMeses) + Textos::tr(" - ")
                             + QString::number(maximoMeses)
                             + Textos::tr(") não válida para o Destino da Ordem de Venda que prevê Cronologia de \"")
                             + QString::number(e.mesMinimo) + Textos::tr(" à ") + QString::number(e.mesMaximo) + Textos::tr("\". ")
                             + u'\n' + Textos::tr("O destino informado na Ordem de Venda exige que a Cronologia seja válida!!"),
                         18, true};
}
