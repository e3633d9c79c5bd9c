// The worker's label: its box number, the values its layout may ask for, the layout printed
// (record or template) and the text delivered to the printer port.
#include "geraetiquetaproducao.h"

#include "composicaolayout.h"
#include "etiquetazpl.h"
#include "execucaolayout.h"
#include "saidaimpressora.h"
#include "sqllayout.h"
#include "textoetiqueta.h"

#include "session/consulta.h"
#include "session/erros.h"
#include "session/rotinas.h"

namespace {

// One piece of a number pattern: either literal text or a digit placeholder. obrigatorio matters
// only for a placeholder and makes it print 0 when no digit is left for it.
struct Marcador {
    QString texto;
    bool digito = false;
    bool obrigatorio = false;
};

// Splits a pattern into pieces: 0 is a mandatory digit, # an optional one, a quoted run one
// literal without its quotes, and any other character a literal by itself. For example "CX"0-#
// gives the literal CX, a mandatory digit, a literal hyphen and an optional digit.
QList<Marcador> analisaPadrao(const QString &padrao)
{
    QList<Marcador> marcadores;
    for (qsizetype i = 0; i < padrao.size(); ++i) {
        const QChar c = padrao.at(i);
        if (c == u'0' || c == u'#') {
            marcadores.append({{}, true, c == u'0'});
        } else if (c == u'"' || c == u'\'') {
            const qsizetype fim = padrao.indexOf(c, i + 1);
            // A quote that is never closed takes the rest of the pattern as literal text.
            const qsizetype ate = fim < 0 ? padrao.size() : fim;
            marcadores.append({padrao.mid(i + 1, ate - i - 1), false, false});
            // Left on the closing quote, which the loop's own increment then steps over.
            i = ate;
        } else {
            marcadores.append({QString(c), false, false});
        }
    }
    return marcadores;
}

// A value that binds as NULL of its kind when absent.
QVariant numero(const QVariant &valor)
{
    if (valor.isNull() || !valor.isValid())
        return QVariant(QMetaType(QMetaType::Double));
    return valor.toDouble();
}

QVariant textoParametro(const QString &valor)
{
    return valor;
}

// A plain date becomes the start of its day, and a null or invalid value becomes a null that still
// has the date-time type.
QVariant dataHora(const QVariant &valor)
{
    const QDateTime d = valor.metaType().id() == QMetaType::QDate ? valor.toDate().startOfDay() : valor.toDateTime();
    if (valor.isNull() || !d.isValid())
        return QVariant(QMetaType(QMetaType::QDateTime));
    return d;
}

// Pairs a value with the SQL kind its type code selects, any unlisted code being treated as text.
// A null loses its value but keeps the kind. soData matters only for code 11, where it cuts the
// time off: a value at 14:30 is passed as its day alone.
ValorSql valorSql(const QVariant &valor, int tipoDados, bool soData)
{
    switch (tipoDados) {
    case 3: return {valor.isNull() ? QVariant() : valor, ValorSql::Inteiro};
    case 6: return {valor.isNull() ? QVariant() : valor, ValorSql::Numero};
    case 11:
        if (soData)
            return {valor.isNull() ? QVariant() : QVariant(valor.toDateTime().date()), ValorSql::Data};
        return {valor.isNull() ? QVariant() : valor, ValorSql::DataHora};
    default: return {valor.isNull() ? QVariant() : valor, ValorSql::Texto};
    }
}

// The operator's headline for a printer that failed in the step.
QString textoFalhaImpressora(ErroImpressora::Etapa etapa, const QString &porta)
{
    switch (etapa) {
    case ErroImpressora::Abertura:
        return QStringLiteral("Problemas ao abrir a porta %1 da impressora !").arg(porta);
    case ErroImpressora::Envio:
        return QStringLiteral("Problemas ao enviar dados para a impressora !");
    case ErroImpressora::Fechamento:
        return QStringLiteral("Problemas ao fechar a conexão com a impressora !");
    }
    return {};
}

} // namespace

// Lays the digits into the pattern from right to left, so literals keep their place between them.
// With pattern 00-00, 123 becomes 01-23; with ####, 42 stays 42. A blank pattern counts as eight
// mandatory digits, so 42 becomes 00000042. An empty result means that no valid number could be
// built.
QString FormataNumeroCaixa(qint64 n, const QString &padrao, bool imprimeEmpresa, const QString &codigoFabrica)
{
    const QList<Marcador> marcadores =
        analisaPadrao(padrao.trimmed().isEmpty() ? QStringLiteral("00000000") : padrao);
    // Zero has no significant digit: only mandatory placeholders print ("0").
    const QString digitos = n == 0 ? QString() : QString::number(n < 0 ? -n : n);
    // Index of the leftmost digit placeholder, the one that has to absorb any digits beyond the
    // pattern's width.
    qsizetype primeiro = -1;
    for (qsizetype i = 0; i < marcadores.size() && primeiro < 0; ++i)
        if (marcadores.at(i).digito)
            primeiro = i;

    QString resultado;
    if (primeiro < 0) {
        // No digit placeholder: the number is never left out of a box number.
        for (const Marcador &m : marcadores)
            resultado += m.texto;
        resultado += digitos;
    } else {
        qsizetype restantes = digitos.size();
        for (qsizetype i = marcadores.size() - 1; i >= 0; --i) {
            const Marcador &m = marcadores.at(i);
            if (!m.digito) {
                resultado.prepend(m.texto);
                continue;
            }
            // The leftmost placeholder takes all digits still left, so a long number is never cut:
            // 12345 in 00-00 gives 123-45.
            if (i == primeiro && restantes > 0) {
                resultado.prepend(digitos.left(restantes));
                restantes = 0;
            } else if (restantes > 0) {
                resultado.prepend(digitos.at(--restantes));
            } else if (m.obrigatorio) {
                resultado.prepend(u'0');
            }
        }
    }
    // The sign goes before everything, literals included.
    if (n < 0)
        resultado.prepend(u'-');
    // The factory code is appended as exactly three digits, so 7 becomes 007. A code that is
    // blank, not a number or outside 0 to 999 gives an empty result, which executaEtiquetas
    // reports as a number that could not be generated.
    if (imprimeEmpresa) {
        bool ok = false;
        const int fabrica = codigoFabrica.trimmed().toInt(&ok);
        if (!ok || fabrica < 0 || fabrica > 999)
            return {};
        resultado += QStringLiteral("%1").arg(fabrica, 3, 10, QLatin1Char('0'));
    }
    return resultado;
}

// Takes the next number from the database sequence and formats it with the pattern found through
// the production line. Returns an empty string on ordinary failures, so only this label is lost,
// while a lost session is thrown on and ends the run. A sequence number once taken is not given
// back, so a label that fails later leaves a gap.
QString TGeraEtiquetaTesteira::GeraNumeroCaixa()
{
    try {
        // The one-row subselect with left joins returns a row even when the line or its parameters
        // are missing; the pattern then comes back null and the default one applies.
        Consulta c(m_banco, QStringLiteral(
            "select l.codigo_fabrica, p.formato_numero_caixa, coalesce(p.imprime_empresa, 0) as imprime_empresa,"
            "       nextval('varno_pcp.sq_numero_caixa') as numero"
            "  from (select 1) x"
            "  left join varno_pcp.linha_producao l on l.id_linha_producao = :id_linha_producao"
            "  left join varno_pcp.parametro_numero_etiqueta p on p.codigo_empresa = l.codigo_empresa"));
        c.bind(QStringLiteral("id_linha_producao"), etiqueta.idLinhaProducao).executa();
        c.proximo();
        // Also stored in the record, because parametrosLayout offers it to the layout as
        // CODIGO_FABRICA.
        etiqueta.codigoFabricaCodBar = c.valor(0).isNull() ? QString() : c.valor(0).toString();
        return FormataNumeroCaixa(c.valor(3).toLongLong(), c.valor(1).toString(), c.valor(2).toInt() == 1,
                                  etiqueta.codigoFabricaCodBar);
    } catch (const ErroConexao &) {
        throw;
    } catch (const std::exception &) {
        // A dropped session can surface as an ordinary error, so the connection itself is checked
        // before the failure is taken as belonging to this label.
        if (conexaoPerdida(m_banco))
            throw ErroConexao();
        return {};
    }
}

// Builds the values a layout may ask for as name, value, type code and a flag for those offered to
// template layouts only. The list is rebuilt on every call from the current record, so the second
// label of a run carries its own box number, while the values read from the database are fetched
// once per worker.
QList<TGeraEtiquetaTesteira::ParametroEtiqueta> TGeraEtiquetaTesteira::parametrosLayout()
{
    if (!m_valoresLidos) {
        // Scalar subqueries always give exactly one row, with null where nothing matches; a
        // station with several scales gets the one with the lowest id.
        Consulta c(m_banco, QStringLiteral(
            "select (select p.id_parametro_balanca from varno_pcp.parametro_balanca p"
            "         where upper(p.estacao) = upper(:estacao) order by p.id_parametro_balanca limit 1),"
            "       (select l.codigo_empresa from varno_pcp.linha_producao l"
            "         where l.id_linha_producao = :id_linha_producao),"
            "       varno.pkg_varno__get_empresa()"));
        c.bind(QStringLiteral("estacao"), NomeEstacao())
            .bind(QStringLiteral("id_linha_producao"), etiqueta.idLinhaProducao)
            .executa();
        c.proximo();
        m_maquina = c.valor(0).isNull() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(c.valor(0).toString());
        // The production line's company comes first, and the record's own company is used when no
        // line is set or the line is not found.
        m_empresa = etiqueta.idLinhaProducao != 0 && !c.valor(1).isNull() ? QVariant(c.valor(1).toDouble())
                                                                           : numero(etiqueta.codigoEmpresa);
        m_empresaConectada = numero(c.valor(2));
        // Set only after everything was read, so a query that failed is tried again on the next
        // call.
        m_valoresLidos = true;
    }
    const TEtiqueta &e = etiqueta;
    // Weights travel as formatted text rather than as a double, although their type code is the
    // numeric one.
    const auto peso = [](const Peso &p) { return QVariant(p.texto(3)); };
    return {
        {QStringLiteral("ID_LOTE_ENTRADA"), numero(e.idLoteEntrada), 6, false},
        {QStringLiteral("NUMERO_CAIXA"), textoParametro(e.numeroCaixa), 1, false},
        {QStringLiteral("ID_IDIOMA"), numero(e.idIdioma), 6, false},
        {QStringLiteral("MAQUINA"), m_maquina, 1, false},
        {QStringLiteral("DATA_IMPRESSA"), dataHora(e.dataImpressa), 11, false},
        {QStringLiteral("DATA_PRODUCAO"), dataHora(e.dataProducao), 11, false},
        {QStringLiteral("DATA"), dataHora(e.dataProducao), 11, true},
        {QStringLiteral("PESO"), peso(e.pesoLiquido), 6, false},
        {QStringLiteral("NUMERO_LOTE"), e.numeroLote, 6, false},
        {QStringLiteral("DATA_VALIDADE"), dataHora(e.dataValidade), 11, false},
        {QStringLiteral("QUANTIDADE"), double(e.qtdPC), 6, false},
        {QStringLiteral("CODIGO_PRODUTO"), textoParametro(e.codigoProduto), 1, false},
        {QStringLiteral("TARA_CAIXA"), peso(e.taraCaixa), 6, false},
        {QStringLiteral("TARA_EMBALAGEM"), peso(e.taraEmbalagem), 6, false},
        {QStringLiteral("PESO_BRUTO"), peso(e.pesoBruto), 6, false},
        {QStringLiteral("PESO_LIQUIDO"), peso(e.pesoLiquido), 6, false},
        {QStringLiteral("SEQUENCIAL_PRODUTO"), e.sequencialProduto, 6, false},
        {QStringLiteral("CODIGO_EMPRESA"), m_empresa, 6, false},
        {QStringLiteral("EMPRESA"), m_empresa, 6, false},
        {QStringLiteral("CLIENTE"), numero(e.codigoCliente), 6, false},
        {QStringLiteral("CODIGO_FABRICA"), textoParametro(e.codigoFabricaCodBar), 1, false},
        {QStringLiteral("PRODUTO_SIMILAR"), e.codigoProdutoSimilar.isNull() ? QVariant(QMetaType(QMetaType::QString))
                                                                             : QVariant(e.codigoProdutoSimilar.toString()), 1, false},
        {QStringLiteral("SEQUENCIAL_PRODUTO_SIMILAR"), numero(e.sequencialProdutoSimilar), 6, false},
        {QStringLiteral("ID_CARCACA_PESAGEM"), numero(e.idCarcacaPesagem), 6, false},
        {QStringLiteral("CRACHA"), textoParametro(e.cracha), 1, false},
        {QStringLiteral("DATA_ABATE"), dataHora(e.dataAbate), 11, false},
        {QStringLiteral("EMPRESA_CONECTADA"), m_empresaConectada, 6, false},
        {QStringLiteral("ID_PALLET"), numero(e.idPallet), 6, false},
        {QStringLiteral("ID_GANCHEIRA"), numero(e.idGancheira), 6, false},
        {QStringLiteral("BANDA"), e.banda, 3, false},
        {QStringLiteral("RASTREABILIDADE"), textoParametro(e.rastreabilidade), 1, true},
        {QStringLiteral("ID_TABELA_PCP"), numero(e.idTabelaPcp), 6, true},
        {QStringLiteral("ID_ITEM_TABELA_PCP"), numero(e.idItemTabelaPcp), 6, true},
    };
}

// Prints one of the label's two layouts and tells whether it succeeded; the caller asks for the
// second only after the first returned true. The layout's row is read again for each label, so a
// change made to it during a long run takes effect from the next label on.
bool TGeraEtiquetaTesteira::ImprimeEtiquetaLayout(bool secundaria)
{
    const double idLayout = secundaria ? etiqueta.idLayoutImpressaoSecundaria : etiqueta.idLayoutImpressao;
    // No second layout counts as success, otherwise a label with a single layout would be reported
    // as failed.
    if (secundaria && qint64(idLayout) < 1)
        return true;
    const QString id = TextoValor(idLayout);
    Consulta layout(m_banco, QStringLiteral(
        "select id_layout_exp, descricao, sql, ativo, coalesce(novo_layout, 0) as novo_layout"
        "  from varno_ven.layout_exp where id_layout_exp = :id_layout"));
    layout.bind(QStringLiteral("id_layout"), idLayout).executa();
    if (!layout.proximo()) {
        mensagem(QStringLiteral("Verifique a existência do Layout Informado(%1)!").arg(id), 20, true);
        // Ends the whole run and not just this label, unlike the other failures, after which the
        // next label is still tried.
        m_interrompeExecucao = true;
        etiquetaImpressa = false;
        return false;
    }
    const QString descricao = layout.valor(1).toString();
    const QString sqlLayout = layout.valor(2).toString();
    // A null ativo counts as active.
    const bool ativo = layout.valor(3).isNull() || layout.valor(3).toInt() != 0;
    etiquetaImpressa = layout.valor(4).toInt() == 1 ? imprimeModelo(idLayout)
                                                    : imprimeRegistro(idLayout, descricao, sqlLayout, ativo);
    return etiquetaImpressa;
}

// Prints a template layout by handing all parameters, the template-only ones included, to
// ImprimeEtiquetaZPL. Errors become a message and a false result, except a lost session, which
// goes up to run.
bool TGeraEtiquetaTesteira::imprimeModelo(double idLayout)
{
    try {
        TParametrosEtiquetaList lista;
        for (const ParametroEtiqueta &p : parametrosLayout())
            lista.Add({p.nome, p.valor, p.tipoDados});
        // Added as text after the standard ones. The constructor clears this list for labels that
        // are not internal, so only internal ones contribute here.
        for (const auto &[nome, valor] : etiqueta.parametrosAdicionais)
            lista.Add({nome, valor, 1});
        // Layout use is reported through marcaUso, so it can be held back while a second copy's
        // transaction is open.
        return ImprimeEtiquetaZPL(lista, etiqueta.portaImpressora, etiqueta.sqlFixaImpressao, idLayout, m_banco,
                                  [this](double id) { marcaUso(id); });
    } catch (const ErroConexao &) {
        throw;
    } catch (const std::exception &e) {
        if (conexaoPerdida(m_banco))
            throw ErroConexao();
        mensagem(mensagemDe(e), 20, true);
        return false;
    }
}

// A record layout's text is composed in memory and sent whole; no file is written anywhere.
bool TGeraEtiquetaTesteira::imprimeRegistro(double idLayout, const QString &descricao, const QString &sqlLayout,
                                            bool ativo)
{
    const QString id = TextoValor(idLayout);
    // Leaves before any query and before the use is marked. The run goes on, so with several
    // labels the message comes up for each of them.
    if (!ativo) {
        mensagem(QStringLiteral("O Layout Informado(%1) encontra-se inativo! Por favor, verifique!").arg(id), 20, true);
        return false;
    }
    bool impressa = false;
    QByteArray texto;
    const QString nomeLayout = id + QLatin1String(" - ") + descricao;
    try {
        QList<QPair<QString, ValorSql>> oferecidos;
        // Template-only values are left out, and DATA_VALIDADE is the one date passed without its
        // time.
        for (const ParametroEtiqueta &p : parametrosLayout())
            if (!p.soModelo)
                oferecidos.append({p.nome, valorSql(p.valor, p.tipoDados, p.nome == QLatin1String("DATA_VALIDADE"))});
        // A query fixed in the record replaces the layout's own, unless it is blank.
        const QString sqlDados = etiqueta.sqlFixaImpressao.trimmed().isEmpty() ? sqlLayout : etiqueta.sqlFixaImpressao;
        const LayoutExecutado executado = ExecutaLayoutRegistro(m_banco, idLayout, oferecidos, false,
                                                                VarianteLayout::Trabalhador, sqlDados);
        const ResultadoLayout &resultado = executado.resultado;
        const ComposicaoLayout &composicao = executado.composicao;
        // Without rows there is nothing to send: texto stays empty and impressa false, so the
        // label counts as not printed.
        if (resultado.linhas.isEmpty()) {
            mensagem(MensagemEtiquetaSemDados(idLayout, executado.sql.parametros, executado.valoresDados), 20, true);
        } else if (composicao.impressaoUnicode) {
            // Sent as one Unicode text with one line end; a failure ends the label without a message.
            Impressaodll = true;
            QList<TrechoEtiqueta> trechos;
            for (const QVariantList &linha : resultado.linhas)
                for (qsizetype c = 0; c < linha.size(); ++c) {
                    const QString valor = TextoColuna(linha.at(c));
                    // Columns with UNICODE in their name hold hexadecimal text, which is decoded
                    // first; the others go as they are.
                    const bool unicode = resultado.colunas.at(c).nome.contains(QLatin1String("UNICODE"),
                                                                               Qt::CaseInsensitive);
                    const QString coluna = composicao.colunaDeDados.value(c);
                    trechos.append({unicode ? HexParaTexto(valor) : valor, !coluna.isEmpty(), coluna});
                }
            const QByteArray bytes = CodificaEtiqueta(trechos, nomeLayout);
            try {
                EnviaImpressora(bytes, etiqueta.portaImpressora);
                impressa = true;
            } catch (const ErroImpressora &) {
                impressa = false;
            }
        } else {
            // Only composed here and sent after the try block, so a printer failure is not
            // reported as a layout error.
            texto = CodificaEtiqueta(TrechosLinhas(LinhasLayout(resultado, composicao.colunaDeDados)), nomeLayout);
        }
    } catch (const ErroConexao &) {
        throw;
    } catch (const std::exception &e) {
        if (conexaoPerdida(m_banco))
            throw ErroConexao();
        mensagem(QStringLiteral("Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !\n%1 - %2!\n\n%3")
                     .arg(id, descricao, mensagemDe(e)), 9, true);
        // Drops any text already composed, so a label that failed on the way is not sent.
        texto.clear();
    }
    // Reached also when the query gave no rows or composing failed, so the use is marked for
    // attempts too. An inactive layout and a lost session have already left the method.
    if (idLayout != 0)
        marcaUso(idLayout);
    // EnviaArquivoPorta returns true on failure, hence the negation.
    if (!Impressaodll && !texto.isEmpty())
        impressa = !EnviaArquivoPorta(texto, etiqueta.portaImpressora);
    // Reset for the next layout of the same worker, whose text would otherwise never reach the
    // port.
    Impressaodll = false;
    return impressa;
}

// Sends the text to the printer port and returns true when it failed, the reverse of the other
// printing methods here. Blank text is not sent and gives false. Failures are shown to the
// operator and not thrown.
bool TGeraEtiquetaTesteira::EnviaArquivoPorta(const QByteArray &texto, const QString &porta)
{
    disparaSomErro = false;
    if (texto.trimmed().isEmpty())
        return false;
    try {
        // Resolving the port stays inside the try, so a port that cannot be resolved also ends in
        // a message.
        EnviaDestino(ResolvePortaImpressora(porta), texto);
    } catch (const ErroImpressora &e) {
        mensagem(textoFalhaImpressora(e.etapa(), porta) + u'\n' + e.mensagem(), 20, true);
        // Set here as well because mensagem leaves the flag untouched when it only queues the
        // text, as it does during a second copy.
        return disparaSomErro = true;
    } catch (const std::exception &e) {
        mensagem(QStringLiteral("Problemas ao abrir conexão com a porta %1 da impressora !\n%2").arg(porta, mensagemDe(e)),
                 20, true);
        return disparaSomErro = true;
    }
    return false;
}
