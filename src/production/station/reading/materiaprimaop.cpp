/*
 * Reads how a raw material's order wants it taken, turns that into the state of the station's
 * controls, and checks that a product is wanted by an active order. The two queries only read; the
 * mapping between them is a pure function, so the flags can be read once and applied with any
 * movement form.
 */
#include "production/station/reading/materiaprimaop.h"

#include "session/consulta.h"

FlagsOrdemMateriaPrima LeFlagsOrdemMateriaPrima(const QVariant &idTabelaPcp, const QString &codigoProduto)
{
    // Either the order or the product can switch label reading off, as greatest takes the higher
    // flag. Codes are compared trimmed, so padding does not matter, and with several orders the
    // lowest id decides.
    Consulta c(QStringLiteral("select greatest(coalesce(o.ignora_leitura_etiqueta, 0), coalesce(p.ignora_leitura_etiqueta, 0)),"
                              "       coalesce(o.ignora_pesagem_conferencia, 0), coalesce(o.sobra, 0)"
                              "  from varno_pcp.ordem_producao o"
                              "  join varno_ven.produto p on p.sequencial_produto = o.sequencial_produto"
                              " where o.id_tabela_pcp = :id_tabela_pcp"
                              "   and trim(p.codigo_produto) = trim(cast(:codigo_produto as text))"
                              " order by o.id_ordem_producao limit 1"));
    c.bind(QStringLiteral(":id_tabela_pcp"), idTabelaPcp).bind(QStringLiteral(":codigo_produto"), codigoProduto);
    c.executa();
    // No such order gives all flags false, which FormaEntradaDaOrdem takes as reader and scale
    // unless the movement form is "S".
    if (!c.proximo())
        return {};
    return FlagsOrdemMateriaPrima{c.valor(0).toInt() == 1, c.valor(1).toInt() == 1, c.valor(2).toInt() == 1};
}

FormaEntradaOrdem FormaEntradaDaOrdem(const FlagsOrdemMateriaPrima &flags, const QString &formaMovimentacao,
                                      bool protocoloPrix)
{
    using A = FormaEntradaOrdem::PesagemAutomatica;
    FormaEntradaOrdem f;
    // Tested first, so an order that skips both label reading and check weighing ends on the scale
    // alone with the reader hidden.
    if (flags.ignoraLeituraEtiqueta || formaMovimentacao == QLatin1String("S")) {
        f.formaEntrada = FormaEntradaEtiqueta::Balanca;
        f.pesagemAutomatica = protocoloPrix ? A::Mantem : A::HabilitaEMarca;
        return f;
    }
    f.leitorVisivel = true;
    if (flags.ignoraPesagemConferencia) {
        f.formaEntrada = FormaEntradaEtiqueta::Leitor;
        f.pesagemAutomatica = protocoloPrix ? A::Mantem : A::MarcaEDesabilita;
        return f;
    }
    f.formaEntrada = FormaEntradaEtiqueta::LeitorBalanca;
    f.aguardandoPesagem = true;
    f.pesagemAutomatica = A::Habilita;
    return f;
}

bool MateriaPrimaEmOPAtiva(const QVariant &idLinhaProducao, const QDate &data, const QString &codigoProduto)
{
    // A company without a parameters row comes through the left join as null and counts as not
    // controlled, so the table's start and period are not asked for. Under control, a started
    // table passes only when its period text begins with A or E.
    Consulta c(QStringLiteral(
        "select 1"
        "  from varno_pcp.ordem_producao o"
        "  join varno_pcp.tabela_pcp t on t.id_tabela_pcp = o.id_tabela_pcp"
        "  join varno_ven.produto p on p.sequencial_produto = o.sequencial_produto"
        "  left join varno_pcp.parametros pa on pa.codigo_empresa = o.codigo_empresa"
        "  cross join lateral varno_pcp.situacao_plano(o.id_tabela_pcp) sit"
        " where t.id_linha_producao = :id_linha_producao"
        "   and o.data = :data"
        "   and trim(p.codigo_produto) = trim(cast(:codigo_produto as text))"
        "   and t.situacao <> 'C' and t.data_encerramento is null"
        "   and (coalesce(pa.utiliza_controle_producao, 0) = 0"
        "        or (sit.situacao_tabela_pcp = 'Iniciada' and substr(sit.situacao_historico, 1, 1) in ('A', 'E')))"
        " limit 1"));
    c.bind(QStringLiteral(":id_linha_producao"), idLinhaProducao)
        .bind(QStringLiteral(":data"), data)
        .bind(QStringLiteral(":codigo_produto"), codigoProduto);
    c.executa();
    return c.proximo();
}
