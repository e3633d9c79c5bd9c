/*
 * Composes a stored record layout and its data query into one select statement, then splits the
 * rows of that statement into label lines. LeLayoutRegistro reads the field list; ComporLayout
 * passes the fields one by one to MontaCampoLayout, and both fill a shared SelecaoLayout. Its
 * text, bound values and column names must grow together, because placeholders and result columns
 * are matched by position. After the statement has run, LinhasLayout needs the colunaDeDados of
 * that same composition.
 */
#include "composicaolayout.h"

#include "session/consulta.h"
#include "session/erros.h"

namespace {

QString identificador(QString nome)
{
    // Doubling inner quotes keeps the whole name one identifier: a"b becomes "a""b".
    return u'"' + nome.replace(u'"', QLatin1String("\"\"")) + u'"';
}

QString parametro(SelecaoLayout &selecao, const QVariant &valor)
{
    // A null stays null instead of becoming an empty text.
    selecao.valores.append({valor.isNull() ? QVariant() : QVariant(valor.toString()), ValorSql::Texto});
    // The number is taken after the append, so with two data parameters the first value added here
    // is $3.
    return u'$' + QString::number(selecao.parametrosDados + selecao.valores.size()) + QLatin1String("::text");
}

} // namespace

QString SqlLeituraLayout()
{
    // The left join keeps one row for a layout without fields, so its query is still read.
    // LayoutDasLinhas reads these columns by index, so their order must not change.
    return QStringLiteral(
        "select l.sql, r.ordem as ordem_registro, c.tipo, c.formato, c.tamanho, c.conteudo, c.nome, r.fixo,"
        "       c.elimina_espaco_vazio, c.id_layout_exp_campo"
        "  from varno_ven.layout_exp l"
        "  left join (varno_ven.layout_exp_registro r"
        "             join varno_ven.layout_exp_campo c on c.id_layout_exp_registro = r.id_layout_exp_registro)"
        "    on r.id_layout_exp = l.id_layout_exp"
        " where l.id_layout_exp = :id_layout_exp"
        " order by r.ordem, c.ordem");
}

LayoutRegistro LayoutDasLinhas(const LinhasResultado &linhas)
{
    LayoutRegistro layout;
    for (int i = 0; i < linhas.size(); ++i) {
        const QVariantList v = linhas.valores(i);
        layout.sql = v.value(0).toString();
        // Column 9 is the field's id, null only in the row of a layout without fields; the query
        // was already taken above.
        if (v.value(9).isNull())
            continue;
        CampoLayout campo;
        campo.ordemRegistro = v.value(1).toInt();
        // Format and width stay variants, so that a null remains distinct from an empty text or
        // zero.
        campo.tipo = v.value(2).toString();
        campo.formato = v.value(3);
        campo.tamanho = v.value(4);
        campo.conteudo = v.value(5).toString();
        campo.nome = v.value(6).toString();
        campo.fixo = v.value(7).toInt() == 1;
        campo.eliminaEspacoVazio = v.value(8).toInt() == 1;
        layout.campos.append(campo);
    }
    return layout;
}

LayoutRegistro LeLayoutRegistro(const QSqlDatabase &banco, const QVariant &idLayout)
{
    Consulta c(banco, SqlLeituraLayout());
    // Read for every label a station prints, by its key alone: prepared once per session.
    c.bind(QStringLiteral("id_layout_exp"), idLayout).preparada().executa();
    return LayoutDasLinhas(c.linhasRestantes());
}

void MontaCampoLayout(const CampoLayout &campo, const QList<ColunaLayout> &colunasDados,
                      SelecaoLayout &selecao, VarianteLayout variante)
{
    const bool trabalhador = variante == VarianteLayout::Trabalhador;
    const bool unicode = trabalhador && campo.tipo == QLatin1String("U");
    const bool valor = campo.tipo == QLatin1String("V") || unicode;
    const bool apara = trabalhador && campo.eliminaEspacoVazio;
    // Trimming wins over the fixed width: a field with both flags is not padded in the worker's
    // variant.
    const bool preenche = campo.fixo && !apara;

    QString expressao;
    if (valor) {
        const ColunaLayout *coluna = nullptr;
        for (const ColunaLayout &c : colunasDados)
            if (c.nome == campo.conteudo) {
                coluna = &c;
                break;
            }
        // Raised before anything is appended, so selecao is unchanged by the failing field.
        if (!coluna)
            throw Erro(QStringLiteral("Campo '%1' não encontrado no SQL do layout.").arg(campo.conteudo));
        const QString id = identificador(campo.conteudo);
        switch (coluna->tipo) {
        case TipoColuna::Numero:
            expressao = QStringLiteral("varno_ven.to_char_nls(%1::numeric, %2)").arg(id, parametro(selecao, campo.formato));
            // Numbers are trimmed before they are padded (TO_CHAR leaves a blank for the sign).
            if (campo.fixo || apara)
                expressao = QStringLiteral("trim(%1)").arg(expressao);
            break;
        case TipoColuna::DataHora:
            // Server type 1184 is formatted as it is; every other date type is cast to timestamp
            // first.
            expressao = QStringLiteral("to_char(%1%2, %3)")
                            .arg(id, coluna->tipoServidor == 1184 ? QString() : QStringLiteral("::timestamp"),
                                 parametro(selecao, campo.formato));
            if (apara)
                expressao = QStringLiteral("trim(%1)").arg(expressao);
            break;
        case TipoColuna::Texto:
            expressao = id + QLatin1String("::text");
            if (apara)
                expressao = QStringLiteral("trim(%1)").arg(expressao);
            break;
        case TipoColuna::Outro:
            // Leaving here adds no expression, value or column name, so the three lists stay in
            // step.
            return;
        }
    } else {
        // The constant is bound, so quotes in its text cannot alter the statement.
        expressao = parametro(selecao, campo.conteudo);
        if (apara)
            expressao = QStringLiteral("trim(%1)").arg(expressao);
    }
    if (preenche) {
        // A fixed-width field keeps its width also when its value is empty or null, so the
        // fields after it stay in their columns.
        const QString largura = campo.tamanho.isNull() ? QStringLiteral("null::integer")
                                                        : QString::number(campo.tamanho.toInt());
        // rpad also cuts: with width 5, AB gets three blanks and ABCDEFG becomes ABCDE. A null
        // width makes the whole field null.
        expressao = QStringLiteral("rpad(coalesce(%1, ''), %2)").arg(expressao, largura);
    }
    // Fields of one record share the alias, which LinhasLayout uses to join them: record 1 gives
    // X1. A Unicode field gets X1UNICODE and so falls on a line of its own, apart from the
    // record's other fields.
    const QString apelido = QLatin1Char('X') + QString::number(campo.ordemRegistro)
                            + (unicode ? QLatin1String("UNICODE") : QLatin1String(""));
    selecao.TempSQL += (selecao.TempSQL.isEmpty() ? QLatin1String("SELECT ") : QLatin1String(",\n       "))
                       + expressao + QLatin1String(" AS ") + identificador(apelido);
    // One entry per expression, so that index i here is column i of the result.
    selecao.colunaDeDados.append(valor ? campo.conteudo : QString());
    selecao.impressaoUnicode = selecao.impressaoUnicode || unicode;
}

ComposicaoLayout ComporLayout(const SqlLayout &dados, const QList<ValorSql> &valoresDados,
                              const QList<ColunaLayout> &colunasDados, const QList<CampoLayout> &campos,
                              VarianteLayout variante)
{
    SelecaoLayout selecao;
    // Must be set before the first field is composed, as the placeholder numbers start after it.
    selecao.parametrosDados = int(valoresDados.size());
    for (const CampoLayout &campo : campos)
        MontaCampoLayout(campo, colunasDados, selecao, variante);
    ComposicaoLayout r;
    // The line break before the closing parenthesis keeps a trailing line comment in the data
    // query from swallowing it.
    const QString origem = QLatin1String("\n  FROM (\n") + dados.posicional + QLatin1String("\n) dados");
    // Also taken when every field was of a kind that adds nothing; the result then has one null
    // column per data row.
    r.sql = selecao.TempSQL.isEmpty() ? QLatin1String("SELECT NULL AS \"LINHA\"") + origem : selecao.TempSQL + origem;
    // Same order as the placeholders: the data query's values first, then formats and constants.
    r.valores = valoresDados + selecao.valores;
    r.colunaDeDados = selecao.TempSQL.isEmpty() ? QStringList{QString()} : selecao.colunaDeDados;
    r.impressaoUnicode = selecao.impressaoUnicode;
    return r;
}

QList<LinhaEtiqueta> LinhasLayout(const ResultadoLayout &resultado, const QStringList &colunaDeDados)
{
    QList<LinhaEtiqueta> linhas;
    const qsizetype colunas = resultado.colunas.size();
    for (const QVariantList &linha : resultado.linhas) {
        LinhaEtiqueta acumulado;
        // Starting with the first alias avoids an empty line before the first record.
        QString chaveAtual = colunas > 0 ? resultado.colunas.first().nome : QString();
        for (qsizetype i = 0; i < colunas; ++i) {
            const QString &chave = resultado.colunas[i].nome;
            const QString coluna = colunaDeDados.value(i);
            const TrechoEtiqueta trecho{TextoColuna(linha[i]), !coluna.isEmpty(), coluna};
            // Only neighbouring columns are compared: X1, X1, X2 give two lines, while X1, X2, X1
            // would give three.
            if (chave != chaveAtual) {
                linhas.append(AparaLinha(acumulado));
                acumulado = {trecho};
            } else {
                acumulado.append(trecho);
            }
            chaveAtual = chave;
        }
        // The last record has no alias change after it, so it is added here.
        linhas.append(AparaLinha(acumulado));
    }
    return linhas;
}

QList<ValorSql> ValoresParametros(const SqlLayout &sql, const QList<QPair<QString, ValorSql>> &valores,
                                  bool exigeTodos)
{
    QList<ValorSql> r(sql.parametros.size());
    // Tells a parameter bound to null from one that got no value.
    QList<bool> definido(sql.parametros.size(), false);
    for (const auto &[nome, valor] : valores) {
        const int i = sql.indice(nome);
        if (i < 0) {
            if (exigeTodos)
                throw Erro(QStringLiteral("Parâmetro '%1' não encontrado").arg(nome));
            continue;
        }
        // When a name is given twice, the later value wins.
        r[i] = valor;
        definido[i] = true;
    }
    for (qsizetype i = 0; i < r.size(); ++i)
        if (!definido[i])
            throw Erro(QStringLiteral("Parâmetro '%1' não encontrado").arg(sql.parametros[i]));
    return r;
}

QString MensagemEtiquetaSemDados(double idLayout, const QStringList &nomes, const QList<ValorSql> &valores)
{
    // The cast drops the decimals and prints a large id in full instead of in exponent form.
    QString texto = QStringLiteral("Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: ")
                        .arg(qint64(idLayout));
    // A value list shorter than the names is tolerated: value(i) then yields a default value.
    for (qsizetype i = 0; i < nomes.size(); ++i)
        texto += nomes[i] + QLatin1String(" = ") + TextoColuna(valores.value(i).valor) + u'\n';
    return texto + QStringLiteral("Total parametros: %1").arg(nomes.size());
}
