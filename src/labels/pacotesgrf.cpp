/*
 * Works out which graphic files a label printer needs and sends them. Layout ids gathered for an
 * order lead to package ids, package ids to file rows, and a file's bytes are fetched one file at
 * a time and passed to the printer output. The caller carries the lists from one query to the
 * next, so the lookup functions keep no state of their own. The log of files sent runs on a
 * separate connection, opened and dropped with its object.
 */
#include "pacotesgrf.h"

#include "saidaimpressora.h"

#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/transacao.h"

#include <QStringList>

#include <atomic>

namespace {

// An invalid handle, which is what the default argument gives, selects the data module's
// connection.
QSqlDatabase conexao(const QSqlDatabase &banco)
{
    return banco.isValid() ? banco : TDataModule_Library::banco();
}

// A list of ids as an array value ("{1,2,3}") bound to "= any(:ids::bigint[])".
QString arrayIds(const QList<qint64> &ids)
{
    // Ids 4 and 9 give "{4,9}". An empty list gives "{}", a valid array that matches no row, so
    // callers need no special case for it.
    QStringList textos;
    for (qint64 id : ids)
        textos << QString::number(id);
    return QStringLiteral("{") + textos.join(QLatin1Char(',')) + QStringLiteral("}");
}

// Keeps the list free of duplicates while preserving the order of first arrival; a value that is
// null or does not convert to a number is skipped.
void acrescenta(QList<qint64> &lista, const QVariant &valor)
{
    if (valor.isNull() || !valor.isValid())
        return;
    bool ok = false;
    // Going through double also accepts a numeric value delivered as text with decimals: "12.00"
    // becomes 12, where a direct integer conversion would fail. Ids stay exact up to 2^53.
    const qint64 id = qint64(valor.toDouble(&ok));
    if (ok && !lista.contains(id))
        lista.append(id);
}

// Numbers the log connections; atomic, so two objects built at the same time still get different
// names.
std::atomic<int> g_registros{0};

} // namespace

// The order of the three sources decides the result's order, because a repeated id keeps its first
// place. With destination layout 7, material layouts 3, 7 and 9, and line layout 3, the result is
// 7, 3, 9.
QList<qint64> LayoutsEmUso(const QVariant &fpLayout, const QVariant &idOrdemProducao, const QVariant &layoutLinha,
                           const QSqlDatabase &banco)
{
    QList<qint64> layouts;
    acrescenta(layouts, fpLayout);
    // The joins are all inner: a weighing counts only if its lot entry, product, material, order,
    // production table and line all exist.
    Consulta materiais(conexao(banco), QStringLiteral(
        "select distinct m.id_layout_exp"
        "  from varno_pec.pesagem_desossa pd"
        "  join varno_pcp.lote_entrada le on le.id_lote_entrada = pd.id_lote_entrada"
        "  join varno_ven.produto p on p.sequencial_produto = le.sequencial_produto"
        "  join varno_mat.material m on m.codigo_material = p.codigo_material"
        "  join varno_pcp.ordem_producao o on o.id_ordem_producao = pd.id_ordem_producao"
        "  join varno_pcp.tabela_pcp t on t.id_tabela_pcp = o.id_tabela_pcp"
        "  join varno_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao"
        " where pd.id_ordem_producao = :id_ordem_producao and m.id_layout_exp is not null"
        " order by m.id_layout_exp"));
    materiais.bind(QStringLiteral("id_ordem_producao"), idOrdemProducao).executa();
    while (materiais.proximo())
        acrescenta(layouts, materiais.valor(0));
    acrescenta(layouts, layoutLinha);
    return layouts;
}

QList<LayoutUsado> LayoutsPorId(const QList<qint64> &ids, const QSqlDatabase &banco)
{
    // An id without a row is simply absent, so the result can be shorter than the list passed in.
    Consulta c(conexao(banco), QStringLiteral(
        "select id_layout_exp, descricao from varno_ven.layout_exp"
        " where id_layout_exp = any(:ids::bigint[]) order by id_layout_exp"));
    c.bind(QStringLiteral("ids"), arrayIds(ids)).executa();
    QList<LayoutUsado> layouts;
    while (c.proximo())
        layouts.append({c.valor(0).toLongLong(), c.valor(1).toString()});
    return layouts;
}

QList<PacoteGrf> PacotesGrf(const QSqlDatabase &banco)
{
    Consulta c(conexao(banco), QStringLiteral("select id_pacote_grf, descricao from varno_pcp.pacote_grf"
                                              " order by id_pacote_grf"));
    c.executa();
    QList<PacoteGrf> pacotes;
    while (c.proximo())
        pacotes.append({c.valor(0).toLongLong(), c.valor(1).toString()});
    return pacotes;
}

QSet<qint64> PacotesDosLayouts(const QList<qint64> &layouts, const QSqlDatabase &banco)
{
    Consulta c(conexao(banco), QStringLiteral(
        "select distinct id_pacote_grf from varno_ven.layout_exp_grf where id_layout_exp = any(:ids::bigint[])"));
    c.bind(QStringLiteral("ids"), arrayIds(layouts)).executa();
    QSet<qint64> pacotes;
    while (c.proximo())
        pacotes.insert(c.valor(0).toLongLong());
    return pacotes;
}

QList<ArquivoGrf> ArquivosDosPacotes(const QList<qint64> &pacotes, const QSqlDatabase &banco)
{
    // The content column is left out on purpose of size: listing needs only names, and
    // ConteudoArquivoGrf loads the bytes by file id.
    Consulta c(conexao(banco), QStringLiteral(
        "select a.id_arquivos_grf, a.nome_arquivo, p.descricao"
        "  from varno_pcp.arquivos_grf a"
        "  join varno_pcp.pacote_grf p on p.id_pacote_grf = a.id_pacote_grf"
        " where a.id_pacote_grf = any(:ids::bigint[])"
        " order by a.id_pacote_grf, a.id_arquivos_grf"));
    c.bind(QStringLiteral("ids"), arrayIds(pacotes)).executa();
    QList<ArquivoGrf> arquivos;
    while (c.proximo())
        arquivos.append({c.valor(0).toLongLong(), c.valor(1).toString(), c.valor(2).toString()});
    return arquivos;
}

QByteArray ConteudoArquivoGrf(qint64 idArquivo, const QSqlDatabase &banco)
{
    Consulta c(conexao(banco), QStringLiteral("select arquivo from varno_pcp.arquivos_grf"
                                              " where id_arquivos_grf = :id_arquivos_grf"));
    c.bind(QStringLiteral("id_arquivos_grf"), idArquivo).executa();
    // Only a missing row is an error; a row whose content is null comes back as an empty array.
    if (!c.proximo())
        throw Erro(QStringLiteral("Arquivo GRF %1 não encontrado").arg(idArquivo));
    return c.valor(0).toByteArray();
}

bool PortaGrfRecusada(const QString &porta)
{
    return porta.trimmed().compare(QLatin1String("GENERIC"), Qt::CaseInsensitive) == 0;
}

void EnviaArquivoGrf(const QByteArray &conteudo, const QString &porta)
{
    // This test must come first, since ResolvePortaImpressora accepts "GENERIC" and would lead to
    // the spooler.
    if (PortaGrfRecusada(porta))
        throw Erro(QStringLiteral("Porta inválida! (%1)").arg(porta));
    const QString maiusculo = porta.trimmed().toUpper();
    // "TSPRN" is matched here in any case and with outer blanks, while ResolvePortaImpressora
    // wants the exact letters; " tsprn " therefore reaches the system printer from here.
    const DestinoImpressora destino = maiusculo == QLatin1String("PRN") || maiusculo == QLatin1String("TSPRN")
                                          ? DestinoImpressora{DestinoImpressora::Sistema, {}}
                                          : ResolvePortaImpressora(porta);
    EnviaDestino(destino, conteudo);
}

// Qt registers connections by name, so each object needs its own; the first one in the process
// ends in "_1".
RegistroEnvioGrf::RegistroEnvioGrf()
    : m_nome(QStringLiteral("desossa_registro_grf_%1").arg(++g_registros))
{
    m_banco = TDataModule_Library::instancia()->abreConexaoParalela(m_nome);
}

RegistroEnvioGrf::~RegistroEnvioGrf()
{
    m_banco.close();
    // The member's handle has to be let go before removeDatabase, which expects no remaining
    // handle on the connection it removes.
    m_banco = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_nome);
}

void RegistroEnvioGrf::registra(const ArquivoGrf &arquivo, const QString &estacao, const QString &porta)
{
    // An error raised by the insert leaves the method before commit is reached.
    Transacao transacao(m_banco);
    // Time and user come from the server session, the time rounded to whole seconds. Package
    // description and file name are stored as text, so a later rename does not alter the row.
    Consulta(m_banco, QStringLiteral(
        "insert into varno_pcp.arquivos_grf_impressao (id_arquivos_grf_impressao, id_arquivos_grf, descricao_pacote,"
        "   nome_arquivo, data_impressao, usuario_impressao, estacao_trabalho, porta_impressao)"
        " values (nextval('varno_pcp.sq_arquivos_grf_impressao'), :id_arquivos_grf, :descricao_pacote,"
        "   :nome_arquivo, localtimestamp(0), trim(session_user), :estacao_trabalho, :porta_impressao)"))
        .bind(QStringLiteral("id_arquivos_grf"), arquivo.id)
        .bind(QStringLiteral("descricao_pacote"), arquivo.descricaoPacote)
        .bind(QStringLiteral("nome_arquivo"), arquivo.nome)
        .bind(QStringLiteral("estacao_trabalho"), estacao)
        .bind(QStringLiteral("porta_impressao"), porta)
        .executa();
    transacao.commit();
}
