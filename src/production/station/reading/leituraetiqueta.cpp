/*
 * Turns a scanned label into the keys the weighing station works with, and supplies the SQL that
 * finds the lots, slaughter records and production orders behind them. A trimmed label is
 * classified by its opening letters; traceability and grouped-lot labels are cut at fixed
 * positions, while a box label is cut where the bar-code parameters for its length say. The box
 * number then leads to the stock lots, which can be read ahead for a list of boxes and fetched
 * later one by one. Lookups that repeat from label to label share the LeiturasMemorizadas store.
 * The functions returning SQL run nothing: the caller binds the named parameters.
 */
#include "production/station/reading/leituraetiqueta.h"

#include "production/station/estacaopesagem.h"

#include "session/consulta.h"
#include "session/leiturasmemorizadas.h"
#include "session/datamodule.h"
#include "session/tquery.h"

#include <QCoreApplication>

namespace {

// The lots in stock of the box numbers a condition names, in an order.
QStringList sqlLotes(const QString &condicao, const QString &ordem)
{
    // One text serves the single and the many-box reading, so both return the same columns.
    // condicao must bring its own where, since the stock filters after it begin with and. The
    // company is enforced through the warehouse join, so a lot in another company's warehouse
    // drops out. The lateral join takes only the latest quarteio, which keeps a lot with several
    // of them on one row. quantidade is the lot's own only when apuracao_quantidade_expedida is 1,
    // and counts as 1 otherwise.
    return {
        QStringLiteral("select le.id_lote_entrada, le.numero_caixa, le.data_producao, le.sequencial_produto, le.peso,"),
        QStringLiteral("       le.tara_total, le.tipo_movimento, le.especie_movimento, le.data_validade, le.liberado,"),
        QStringLiteral("       le.codigo_almoxarifado, le.id_endereco_almoxarifado, le.id_parametro_lote, le.id_tabela_pcp,"),
        QStringLiteral("       le.id_pallet, le.id_item_recepcao_produto, le.id_item_tabela_pcp, le.data_abate, le.codigo_sif,"),
        QStringLiteral("       le.quarteio, le.id_rastreio_origem, le.procedencia, le.nome_terminal, le.usuario_criacao,"),
        QStringLiteral("       le.cancelado, le.expedido, le.id_item_pedido_lote, le.id_linha_producao,"),
        QStringLiteral("       case when pr.apuracao_quantidade_expedida = 1 then le.quantidade else 1 end as quantidade,"),
        QStringLiteral("       coalesce(le.bloqueado, 0) as bloqueado,"),
        QStringLiteral("       case when irp.sequencial_produto_origem is not null then 1 else 0 end as produto_composto,"),
        QStringLiteral("       coalesce(pa.desmontar_automatico, 0) as desmontar_automatico,"),
        QStringLiteral("       pr.tipo_classificacao, pr.codigo_produto, pr.descricao as desc_produto,"),
        QStringLiteral("       pr.apuracao_quantidade_expedida, pr.forma_movimentacao, pr.movimentacao_producao,"),
        QStringLiteral("       q.id_quarteio, irp.id_recepcao_produto"),
        QStringLiteral("  from varno_pcp.lote_entrada le"),
        QStringLiteral("  join varno_ven.produto pr on pr.sequencial_produto = le.sequencial_produto"),
        QStringLiteral("  join varno_mat.almoxarifado a on a.codigo_almoxarifado = le.codigo_almoxarifado"),
        QStringLiteral("                               and a.codigo_empresa = :CODIGO_EMPRESA"),
        QStringLiteral("  left join varno_ven.item_recepcao_produto irp on irp.id_item_recepcao_produto = le.id_item_recepcao_produto"),
        QStringLiteral("  left join varno_pcp.pallet pa on pa.id_pallet = le.id_pallet"),
        QStringLiteral("  left join lateral (select qt.id_quarteio from varno_pcp.quarteio qt"),
        QStringLiteral("                      where qt.id_lote_entrada = le.id_lote_entrada"),
        QStringLiteral("                      order by qt.id_quarteio desc limit 1) q on true"),
        condicao,
        QStringLiteral("   and le.cancelado = 0"),
        QStringLiteral("   and le.expedido = 0"),
        QStringLiteral("   and le.id_item_pedido_lote is null"),
        ordem,
    };
}

} // namespace

// A box number may bring back more than one lot. The id runs downwards, so the lot with the
// highest id is on the first row.
QStringList SqlLoteEntrada()
{
    return sqlLotes(QStringLiteral(" where le.numero_caixa = :NUMERO_CAIXA"),
                    QStringLiteral(" order by le.expedido, le.id_lote_entrada desc"));
}

// Same reading for many boxes, with CAIXAS bound as a text array. numero_caixa leads the order so
// that the rows of one box are adjacent; AntecipaLotesEntrada depends on that, as it notes just a
// start and a count for each box. Within a box the order is that of SqlLoteEntrada.
QStringList SqlLotesEntrada()
{
    return sqlLotes(QStringLiteral(" where le.numero_caixa = any (cast(:CAIXAS as text[]))"),
                    QStringLiteral(" order by le.numero_caixa, le.expedido, le.id_lote_entrada desc"));
}

namespace {

// The writer and the reader of the store both build their key here, so they cannot drift apart.
// Company 1 and box 12345 give LotesLidos/1/12345.
QString chaveLotesLidos(const QVariant &codigoEmpresa, const QString &numeroCaixa)
{
    return QStringLiteral("LotesLidos/%1/%2").arg(codigoEmpresa.toString(), numeroCaixa);
}

} // namespace

// Reads the lots of many boxes in one query and stores them box by box, so that LotesLidosAntes
// can answer for each without a query. With the store inactive there is nowhere to keep the rows,
// so the query is skipped.
void AntecipaLotesEntrada(const QVariant &codigoEmpresa, const QStringList &numerosCaixa)
{
    if (!LeiturasMemorizadas::ativas())
        return;
    Consulta c(SqlLotesEntrada().join(u'\n'));
    c.bind(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa).bind(QStringLiteral("CAIXAS"), ArrayDeTextos(numerosCaixa));
    c.executa();
    const QSqlRecord campos = c.registro();
    const LinhasResultado linhas = c.linhasRestantes();
    const int coluna = campos.indexOf(QStringLiteral("numero_caixa"));
    // Each box's rows come together: its first row and how many.
    QHash<QString, std::pair<int, int>> trechos;
    for (int i = 0; i < linhas.size(); ++i) {
        // The index operator creates a missing entry as 0 and 0, so a count of 0 marks the first
        // row of a box. Rows for boxes A, A, B leave A with first row 0 and count 2, and B with
        // first row 2 and count 1.
        auto &t = trechos[linhas.valores(i).value(coluna).toString()];
        if (t.second == 0)
            t.first = i;
        ++t.second;
    }
    // Runs over the numbers asked for and not over the rows found, so a box without lots is stored
    // too, with an empty stretch. That records the answer "no lot in stock" and spares asking
    // again.
    for (const QString &n : numerosCaixa) {
        const std::pair<int, int> t = trechos.value(n, {0, 0});
        LeiturasMemorizadas::guarda(chaveLotesLidos(codigoEmpresa, n), LotesLidos{campos, linhas.trecho(t.first, t.second)});
    }
}

// An empty result means the box was not read ahead and still has to be queried. A result without
// rows is an answer: the box was read and had no lot in stock.
std::optional<LotesLidos> LotesLidosAntes(const QVariant &codigoEmpresa, const QString &numeroCaixa)
{
    return LeiturasMemorizadas::guardada<LotesLidos>(chaveLotesLidos(codigoEmpresa, numeroCaixa));
}

// Reaches the slaughter records in two ways, by the carcass weighing and by the quarter records of
// a stock lot. A record found both ways can come twice from the union, once with a null
// destination and once with the receiving's; grouping with max folds them into one and keeps the
// destination that is not null. A null BANDA counts as side A. A sequencia_abate of 27 comes out
// as 0027 in lote_etiqueta.
QStringList SqlRegistroAbate()
{
    // The provenance of a side: the lot's own, else the record's final one for the side, else
    // the slaughter lot's destination; the quarter's record may still take the destination of
    // the receiving that brought its lot in.
    return {
        QStringLiteral("with p as (select cast(:ID_CARCACA_PESAGEM as bigint) as id_carcaca_pesagem,"),
        QStringLiteral("                  cast(:ID_LOTE_ENTRADA as integer) as id_lote_entrada,"),
        QStringLiteral("                  coalesce(cast(:BANDA as text), 'A') as banda),"),
        QStringLiteral("registros as ("),
        QStringLiteral("  select ra.id_registro_abate, null::integer as id_destino_recepcao"),
        QStringLiteral("    from varno_pec.registro_abate ra, p"),
        QStringLiteral("   where ra.id_carcaca_pesagem = p.id_carcaca_pesagem"),
        QStringLiteral("     and p.id_carcaca_pesagem <> 0"), // 0 names no carcass
        QStringLiteral("  union"),
        QStringLiteral("  select ra.id_registro_abate, rp.id_destino_abate"),
        QStringLiteral("    from p"),
        QStringLiteral("    join varno_pcp.quarteio q on q.id_lote_entrada = p.id_lote_entrada"),
        QStringLiteral("    join varno_pec.registro_abate ra on ra.id_registro_abate = q.id_registro_abate"),
        QStringLiteral("    left join varno_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada"),
        QStringLiteral("    left join varno_pcp.recepcao_item_rastreado rir on rir.id_recepcao_item_rastreado = le.id_rastreio_origem"),
        QStringLiteral("    left join varno_ven.item_recepcao_produto irp on irp.id_item_recepcao_produto = rir.id_item_recepcao_produto"),
        QStringLiteral("    left join varno_ven.recepcao_produto rp on rp.id_recepcao_produto = irp.id_recepcao_produto)"),
        QStringLiteral("select ra.*,"),
        QStringLiteral("       coalesce(le.procedencia,"),
        QStringLiteral("                case when p.banda = 'B' then ra.procedencia_final_b else ra.procedencia_final end,"),
        QStringLiteral("                la.id_destino_abate, r.id_destino_recepcao) as id_destino_procedencia,"),
        QStringLiteral("       la.numero_lote, la.sequencia,"),
        QStringLiteral("       to_char(ra.sequencia_abate, 'FM0000') as lote_etiqueta,"),
        QStringLiteral("       coalesce(cast(d.numero_dia as text), ra.numero_brinco) as dia,"),
        QStringLiteral("       coalesce(i.meses_inicio, 0) as idade_minima,"),
        QStringLiteral("       coalesce(i.meses_fim, 0) as idade_maxima"),
        QStringLiteral("  from (select id_registro_abate, max(id_destino_recepcao) as id_destino_recepcao"),
        QStringLiteral("          from registros group by id_registro_abate) r"),
        QStringLiteral("  cross join p"),
        QStringLiteral("  join varno_pec.registro_abate ra on ra.id_registro_abate = r.id_registro_abate"),
        QStringLiteral("  left join varno_pcp.lote_entrada le on le.id_lote_entrada = p.id_lote_entrada"),
        QStringLiteral("  left join varno_pec.lote_abate la on la.id_lote_abate = ra.id_lote_abate"),
        QStringLiteral("  left join varno_pec.dia d on d.id_dia = ra.id_dia"),
        QStringLiteral("  left join varno_pec.idade i on i.id_idade = ra.id_idade"),
        QStringLiteral(" order by ra.id_registro_abate"),
    };
}

// CAMPO_CHAVE is matched against the label's length, as posicaoCampo binds it. A null or empty
// COLUNA_RELACIONADA returns every column of the layout; a name narrows it to that one, whatever
// its case or outer spaces. The order is fixed so that a reader of the first row gets the same one
// each time.
QStringList SqlParametroCodigoBarras()
{
    return {
        QStringLiteral("select p.id_parametro_codigo_barras, p.campo_chave, i.id_item_parametro_codigo_barras,"),
        QStringLiteral("       i.coluna_relacionada, i.posicao, i.qtd_digitos"),
        QStringLiteral("  from varno_pcp.parametro_codigo_barras p"),
        QStringLiteral("  join varno_pcp.item_parametro_codigo_barras i on i.id_parametro_codigo_barras = p.id_parametro_codigo_barras"),
        QStringLiteral(" where p.campo_chave = :CAMPO_CHAVE"),
        QStringLiteral("   and (coalesce(cast(:COLUNA_RELACIONADA as text), '') = ''"),
        QStringLiteral("        or upper(trim(i.coluna_relacionada)) = upper(trim(cast(:COLUNA_RELACIONADA as text))))"),
        QStringLiteral(" order by p.id_parametro_codigo_barras, i.posicao, i.id_item_parametro_codigo_barras"),
    };
}

// Cuts the box number out of a label by its layout. Positions count from 1 and mid counts from 0,
// hence the minus one. For label 9912345678 with position 3 and 6 digits the result is 123456;
// with a printed plant code of 2 digits it grows to 12345678. The plant code is taken as the
// digits right after the box number, and its own position is not used. A label that ends early
// gives just the digits it has.
QString CortaNumeroCaixa(const QString &etiqueta, const std::optional<PosicaoCampo> &numeroCaixa,
                         const std::optional<PosicaoCampo> &codigoFabrica, bool imprimeEmpresa)
{
    // mid reads a negative count as "up to the end", so an unusable layout is turned away here and
    // gives an empty text.
    if (!numeroCaixa || numeroCaixa->posicao < 1 || numeroCaixa->digitos < 1)
        return {};
    int digitos = numeroCaixa->digitos;
    // qMax keeps a negative digit count from shortening the box number.
    if (imprimeEmpresa && codigoFabrica)
        digitos += qMax(0, codigoFabrica->digitos);
    return etiqueta.trimmed().mid(numeroCaixa->posicao - 1, digitos);
}

namespace {

std::optional<PosicaoCampo> posicaoCampo(int comprimento, const QString &coluna)
{
    // Stored by label length and column. The stored type is itself an optional, so "this length
    // has no such column" can be remembered as an answer too, and not queried again for every
    // label.
    return LeiturasMemorizadas::le<std::optional<PosicaoCampo>>(
        QStringLiteral("posicaoCampo/%1/%2").arg(comprimento).arg(coluna), [&]() -> std::optional<PosicaoCampo> {
            TQuery q;
            q.SQL = SqlParametroCodigoBarras();
            q.setParam(QStringLiteral("CAMPO_CHAVE"), comprimento);
            q.setParam(QStringLiteral("COLUNA_RELACIONADA"), coluna);
            q.open();
            if (q.isEmpty())
                return std::nullopt;
            return PosicaoCampo{q.fieldValue(QStringLiteral("POSICAO")).toInt(),
                                q.fieldValue(QStringLiteral("QTD_DIGITOS")).toInt()};
        });
}

// The company prints its plant code after the box number.
bool imprimeCodigoFabrica(const QVariant &codigoEmpresa)
{
    // Remembered by company, since it is asked for each label. Any value other than 1, null
    // included, counts as no.
    return LeiturasMemorizadas::le<bool>(QStringLiteral("imprimeCodigoFabrica/") + codigoEmpresa.toString(), [&] {
        return Consulta::valorUnico(TDataModule_Library::banco(),
                                    QStringLiteral("select imprime_empresa from varno_pcp.parametro_numero_etiqueta "
                                                   "where codigo_empresa = :CODIGO_EMPRESA"),
                                    {{QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa}})
                   .toInt()
            == 1;
    });
}

} // namespace

// The strict reading: it gives a number only when a layout exists for the label's length and the
// cut has all the digits expected. With 6 digits for the box and 2 for the plant code it wants 8;
// a label that ends after 7 of them gives nothing here, while NumeroCaixaEtiqueta would return the
// 7. Labels starting with R get no special treatment.
std::optional<QString> NumeroCaixaCompleto(const QVariant &codigoEmpresa, const QString &etiqueta)
{
    const QString texto = etiqueta.trimmed();
    const int comprimento = int(texto.size());
    const std::optional<PosicaoCampo> caixa = posicaoCampo(comprimento, QStringLiteral("NUMERO_CAIXA"));
    if (!caixa)
        return std::nullopt;
    const bool imprimeEmpresa = imprimeCodigoFabrica(codigoEmpresa);
    // Looked up only when the company prints the code, so fabrica being set already implies
    // imprimeEmpresa in the sum below.
    const std::optional<PosicaoCampo> fabrica =
        imprimeEmpresa ? posicaoCampo(comprimento, QStringLiteral("CODIGO_FABRICA")) : std::nullopt;
    const QString numero = CortaNumeroCaixa(texto, caixa, fabrica, imprimeEmpresa);
    // Must add up the same digits as CortaNumeroCaixa does; if the two sums differed, complete
    // numbers would be refused or short ones accepted.
    const int esperado = caixa->digitos + (fabrica ? qMax(0, fabrica->digitos) : 0);
    if (numero.isEmpty() || numero.size() < esperado)
        return std::nullopt;
    return numero;
}

// The lenient reading: a label that ends early gives the digits it has, and a length without a
// layout gives an empty text, which NomeiaCaixa takes as no box.
QString NumeroCaixaEtiqueta(const QVariant &codigoEmpresa, const QString &etiqueta)
{
    const QString texto = etiqueta.trimmed();
    // A traceability label is its own box number; no label has none (its parameters need no read).
    if (texto.startsWith(u'R') || texto.isEmpty())
        return texto;
    const int comprimento = int(texto.size());
    const bool imprimeEmpresa = imprimeCodigoFabrica(codigoEmpresa);
    return CortaNumeroCaixa(texto, posicaoCampo(comprimento, QStringLiteral("NUMERO_CAIXA")),
                            posicaoCampo(comprimento, QStringLiteral("CODIGO_FABRICA")), imprimeEmpresa);
}

bool NomeiaCaixa(const QString &numeroCaixa)
{
    return !numeroCaixa.isEmpty();
}

// SqlRegistroAbate can find a record by either key, so one id other than 0 is enough. A null value
// converts to 0 and names nothing.
bool NomeiaRegistroAbate(const QVariant &idCarcacaPesagem, const QVariant &idLoteEntrada)
{
    return idCarcacaPesagem.toLongLong() != 0 || idLoteEntrada.toLongLong() != 0;
}

DadosRegistroAbate LeRegistroAbate(qint64 idRegistroAbate)
{
    // An id of 0 names no record, so the query is spared and the default result goes back.
    if (idRegistroAbate == 0)
        return {};
    Consulta q(QStringLiteral("select data_abate, sequencia_abate from varno_pec.registro_abate"
                              " where id_registro_abate = :ID_REGISTRO_ABATE"));
    q.bind(QStringLiteral("ID_REGISTRO_ABATE"), idRegistroAbate);
    q.executa();
    DadosRegistroAbate dados;
    if (q.proximo()) {
        // Set only when a row came back, which tells a record whose date and sequence are null
        // from one that does not exist.
        dados.encontrado = true;
        dados.dataAbate = q.valor(0).toDate();
        dados.sequenciaAbate = q.valor(1).toString();
    }
    return dados;
}

// Classifies a label by its opening characters. Case counts: a label starting with a small r is
// taken as a box. Box is also the answer for any opening not listed, so it does not prove that a
// box number can be cut from the label.
TipoEtiqueta TipoDaEtiqueta(const QString &etiqueta)
{
    const QString texto = etiqueta.trimmed();
    if (texto.isEmpty())
        return TipoEtiqueta::Vazia;
    // Must be tested before the single letters, or a label starting with RP would be taken for a
    // traceability label because of its R.
    if (texto.startsWith(QLatin1String("OP")) || texto.startsWith(QLatin1String("RP")))
        return TipoEtiqueta::LoteAgrupado;
    switch (texto.at(0).unicode()) {
    case u'R': return TipoEtiqueta::Rastreabilidade;
    case u'P': return TipoEtiqueta::Pallet;
    case u'G': return TipoEtiqueta::Gancheira;
    default: return TipoEtiqueta::Caixa;
    }
}

// Accepts the characters 0 to 9 alone, where QChar::isDigit would also take digits of other
// scripts. It also turns away signs and spaces, such as "+12", which toLongLong would convert.
// Empty text fails, so a missing field does not pass as a number.
bool SoDigitos(QStringView texto)
{
    if (texto.isEmpty())
        return false;
    for (const QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The layout is R, 13 digits of the slaughter record, one character for the side and one for the
// piece. R0000000012345A2 gives record 12345, lado A, banda 1 and tipoPeca 2. The last two may be
// absent: with 14 characters lado is empty and tipoPeca is 0.
std::optional<EtiquetaRastreabilidade> LeEtiquetaRastreabilidade(const QString &etiqueta)
{
    const QString texto = etiqueta.trimmed();
    if (TipoDaEtiqueta(texto) != TipoEtiqueta::Rastreabilidade || texto.size() < 14)
        return std::nullopt;
    const QStringView registro = QStringView(texto).mid(1, 13);
    if (!SoDigitos(registro))
        return std::nullopt;
    EtiquetaRastreabilidade r;
    // Thirteen checked digits fit a 64-bit number, so this conversion cannot overflow.
    r.idRegistroAbate = registro.toLongLong();
    r.lado = texto.mid(14, 1);
    // A side other than 1, A, 2 or B does not refuse the label: banda keeps its default, and lado
    // still holds the character that was read.
    if (r.lado == QLatin1String("1") || r.lado == QLatin1String("A"))
        r.banda = 1;
    else if (r.lado == QLatin1String("2") || r.lado == QLatin1String("B"))
        r.banda = 2;
    r.tipoPeca = texto.mid(15, 1).toInt();
    return r;
}

// The layout is a two-letter prefix, 9 digits of key and 8 of product, exactly 19 characters.
// OP00012345600000789 gives prefix OP, key 123456 and product 789. As SqlPesquisaLoteAgrupado
// builds these labels, the key is a planning table after OP and a product receiving after RP, so
// the prefix has to be kept with it.
std::optional<EtiquetaLoteAgrupado> LeEtiquetaLoteAgrupado(const QString &etiqueta)
{
    const QString texto = etiqueta.trimmed();
    if (TipoDaEtiqueta(texto) != TipoEtiqueta::LoteAgrupado || texto.size() != 19)
        return std::nullopt;
    const QStringView chave = QStringView(texto).mid(2, 9);
    const QStringView produto = QStringView(texto).mid(11, 8);
    if (!SoDigitos(chave) || !SoDigitos(produto))
        return std::nullopt;
    return EtiquetaLoteAgrupado{texto.left(2), chave.toLongLong(), produto.toLongLong()};
}

namespace {

// The started orders of the station's list that meet a condition on the list's row z.
QStringList ordensDaEstacao(const QStringList &condicao)
{
    // Wraps the station's own order list as z, so each search built on it sees just the orders the
    // station lists and follows any change to that list. The extra lines go in unchanged after the
    // joins, so the first must begin with where. Any parameter named by the inner list has to be
    // bound as well.
    QStringList sql{QStringLiteral("select z.id_ordem_producao, z.id_tabela_pcp, z.codigo_produto,"),
                    QStringLiteral("       'O.P: ' || z.id_tabela_pcp || ' - ' || coalesce(t.descricao, '')"),
                    QStringLiteral("       || ', Matéria-Prima: ' || coalesce(pr.descricao, '') as descricao"),
                    QStringLiteral("  from (")};
    for (const QString &linha : SqlOrdemProducaoEstacao())
        sql << QStringLiteral("        ") + linha;
    sql << QStringList{
        QStringLiteral("       ) z"),
        QStringLiteral("  join varno_pcp.tabela_pcp t on t.id_tabela_pcp = z.id_tabela_pcp"),
        QStringLiteral("  left join varno_ven.produto pr on pr.sequencial_produto = z.sequencial_produto"),
    };
    sql << condicao << QStringLiteral(" order by z.id_ordem_producao");
    return sql;
}

} // namespace

QStringList SqlOrdensMateriaPrima()
{
    return ordensDaEstacao({QStringLiteral(" where z.sequencial_produto = :SEQUENCIAL_PRODUTO")});
}

// Narrows the search by raw material to one planning table, so both parameters have to be bound.
QStringList SqlOrdemTabelaPcp()
{
    return ordensDaEstacao({QStringLiteral(" where z.sequencial_produto = :SEQUENCIAL_PRODUTO"),
                            QStringLiteral("   and z.id_tabela_pcp = :ID_TABELA_PCP")});
}

// Orders that take the product and are linked to the slaughter lot of the given record. Testing
// with exists instead of a join keeps an order on one row even when several of its links match.
QStringList SqlOrdemLoteAbate()
{
    return ordensDaEstacao({
        QStringLiteral(" where z.sequencial_produto = :SEQUENCIAL_PRODUTO"),
        QStringLiteral("   and exists (select 1"),
        QStringLiteral("                 from varno_pcp.ordem_producao_lote opl"),
        QStringLiteral("                 join varno_pec.registro_abate ra on ra.id_lote_abate = opl.id_lote_abate"),
        QStringLiteral("                where opl.id_ordem_producao = z.id_ordem_producao"),
        QStringLiteral("                  and ra.id_registro_abate = :ID_REGISTRO_ABATE)"),
    });
}

// The order the station is on wins whenever it is among the candidates; failing that, a lone
// candidate is taken. Several candidates, or none, give no order, so nothing is picked by chance.
// With orders 10 and 20 listed, current order 20 gives 20 and current order 30 gives nothing; with
// 10 alone listed, current order 30 gives 10.
std::optional<OrdemDaLeitura> OrdemDoLoteAbate(const QList<OrdemDaLeitura> &ordens, qint64 ordemAtual)
{
    for (const OrdemDaLeitura &o : ordens)
        if (o.idOrdemProducao == ordemAtual)
            return o;
    if (ordens.size() == 1)
        return ordens.first();
    return std::nullopt;
}

// A table counts as running while it has a history row in situation A without an end date.
// distinct is there because several such rows may belong to one table. The highest table id comes
// first.
QStringList SqlOrdemTendal()
{
    return {
        QStringLiteral("select distinct h.id_tabela_pcp"),
        QStringLiteral("  from varno_pcp.historico_horas_tabela_pcp h"),
        QStringLiteral("  join varno_pcp.tabela_pcp t on t.id_tabela_pcp = h.id_tabela_pcp"),
        QStringLiteral("  join varno_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao"),
        QStringLiteral(" where h.situacao = 'A'"),
        QStringLiteral("   and h.data_fim is null"),
        QStringLiteral("   and t.origem = 'T'"),
        QStringLiteral("   and l.codigo_empresa = :CODIGO_EMPRESA"),
        QStringLiteral(" order by h.id_tabela_pcp desc"),
    };
}

// The exists on config_varno works as a switch: unless a row has gerar_estoque_abate at X, the
// query returns nothing for any product. An empty result therefore does not mean the product is
// unknown. If a code is repeated, the lowest sequencial_produto is used.
QStringList SqlVerificaQuarteioAutomatico()
{
    return {
        QStringLiteral("select varno_pcp.pkg_regra_quarteio_automatico__produto_quarteio_automatico(pr.sequencial_produto)"),
        QStringLiteral("         as quarteio_automatico,"),
        QStringLiteral("       pr.sequencial_produto, pr.codigo_produto"),
        QStringLiteral("  from varno_ven.produto pr"),
        QStringLiteral(" where trim(pr.codigo_produto) = trim(cast(:CODIGO_PRODUTO as text))"),
        QStringLiteral("   and exists (select 1 from varno.config_varno c where c.gerar_estoque_abate = 'X')"),
        QStringLiteral(" order by pr.sequencial_produto"),
        QStringLiteral(" limit 1"),
    };
}

// The Etiqueta column must stay readable by LeEtiquetaLoteAgrupado: table 1234 and product 567
// give OP00000123400000567, 19 characters. The trim around to_char removes the blank it leaves
// before a positive number; with it the length check would fail. The cast to bigint needs a
// numeric product code, or the statement fails. A lot with both a planning table and a receiving
// shows up in both halves, once under each label.
QStringList SqlPesquisaLoteAgrupado()
{
    // Lots in stock of a product moved by lot that no weighing took yet, by planning table and by
    // product receiving.
    return {
        QStringLiteral("select le.id_tabela_pcp as \"OP/RP\", le.data_producao as \"Data Produção\","),
        QStringLiteral("       trim(to_char(sum(le.peso), 'FM999G999D000')) as \"Peso\","),
        QStringLiteral("       'OP' || trim(to_char(le.id_tabela_pcp, '000000000'))"),
        QStringLiteral("            || trim(to_char(cast(pr.codigo_produto as bigint), '00000000')) as \"Etiqueta\""),
        QStringLiteral("  from varno_pcp.lote_entrada le"),
        QStringLiteral("  join varno_ven.produto pr on pr.sequencial_produto = le.sequencial_produto"),
        QStringLiteral(" where trim(pr.codigo_produto) = trim(cast(:CODIGO_PRODUTO as text))"),
        QStringLiteral("   and le.id_tabela_pcp is not null"),
        QStringLiteral("   and le.id_item_pedido_lote is null and le.cancelado = 0 and le.expedido = 0"),
        QStringLiteral("   and pr.forma_movimentacao = 'L'"),
        QStringLiteral("   and not exists (select 1 from varno_pec.pesagem_desossa pd where pd.id_lote_entrada = le.id_lote_entrada)"),
        QStringLiteral(" group by le.id_tabela_pcp, le.data_producao, pr.codigo_produto"),
        QStringLiteral("union all"),
        QStringLiteral("select irp.id_recepcao_produto, le.data_producao,"),
        QStringLiteral("       trim(to_char(sum(le.peso), 'FM999G999D000')),"),
        QStringLiteral("       'RP' || trim(to_char(irp.id_recepcao_produto, '000000000'))"),
        QStringLiteral("            || trim(to_char(cast(pr.codigo_produto as bigint), '00000000'))"),
        QStringLiteral("  from varno_pcp.lote_entrada le"),
        QStringLiteral("  join varno_ven.produto pr on pr.sequencial_produto = le.sequencial_produto"),
        QStringLiteral("  join varno_ven.item_recepcao_produto irp on irp.id_item_recepcao_produto = le.id_item_recepcao_produto"),
        QStringLiteral(" where trim(pr.codigo_produto) = trim(cast(:CODIGO_PRODUTO as text))"),
        QStringLiteral("   and le.id_item_pedido_lote is null and le.cancelado = 0 and le.expedido = 0"),
        QStringLiteral("   and pr.forma_movimentacao = 'L'"),
        QStringLiteral("   and not exists (select 1 from varno_pec.pesagem_desossa pd where pd.id_lote_entrada = le.id_lote_entrada)"),
        QStringLiteral(" group by irp.id_recepcao_produto, le.data_producao, pr.codigo_produto"),
        QStringLiteral(" order by 1, 2"),
    };
}

// Joins the acronyms with commas for display. An empty list gives a full sentence for the operator
// and not an empty text, so the result should be shown and not split again or tested for
// emptiness.
QString ListaProcedencias(const QStringList &siglas)
{
    if (siglas.isEmpty())
        return QCoreApplication::translate("TF_PesagemDesossaDetalhe",
                                           "Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor, "
                                           "verifique.");
    QStringList itens;
    for (const QString &sigla : siglas) {
        // An entry with a space, comma or quote is wrapped in quotes and its inner quotes are
        // doubled, so its own commas do not look like separators. The entries SP and RS Sul come
        // out as SP,"RS Sul", and A"B becomes "A""B".
        const bool aspas = sigla.contains(u' ') || sigla.contains(u',') || sigla.contains(u'"');
        itens << (aspas ? u'"' + QString(sigla).replace(u'"', QStringLiteral("\"\"")) + u'"' : sigla);
    }
    return itens.join(u',');
}
