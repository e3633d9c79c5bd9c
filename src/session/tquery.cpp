/*
 * Runs a statement and offers its rows as an editable set with a current row. open() and
 * abreJuntas() gather the statements from comandosAbertura(), send them in one trip and hand the
 * results to recebe(). When the set is read in parts, leAte() brings the later rows, by key page
 * or by server cursor, as a move or a read reaches them. Edits collect in m_edicao until post(),
 * which writes them at once or, with CachedUpdates, queues them for applyUpdates();
 * commitUpdates() or cancelUpdates() then settles the queue.
 */
#include "tquery.h"

#include <algorithm>
#include <vector>

#include "consulta.h"
#include "datamodule.h"
#include "erros.h"

#include <QSqlField>
#include <QTimer>

#include <atomic>
#include <utility>

#include <libpq-fe.h>

TQuery::TQuery(QObject *parent) : QObject(parent) {}

TQuery::TQuery(const QSqlDatabase &banco, QObject *parent) : QObject(parent), m_banco(banco) {}

// The module's shared connection is looked up at each call, not kept, when the query was given no
// valid one of its own.
QSqlDatabase TQuery::banco() const
{
    return m_banco.isValid() ? m_banco : TDataModule_Library::banco();
}

void TQuery::exigeAtivo() const
{
    if (m_estado == Estado::Inativo)
        throw Erro(QStringLiteral("Operação não permitida em um conjunto de dados fechado."));
}

Consulta TQuery::consulta() const
{
    Consulta c(banco(), SQL.join(u'\n'));
    for (auto it = Params.cbegin(); it != Params.cend(); ++it)
        c.bind(it.key(), it.value());
    // The size of the first page. With LinhasPorLeitura at zero or less a null is bound, which a
    // PostgreSQL limit clause takes as no limit.
    if (!ChaveLeitura.isEmpty())
        c.bind(QStringLiteral("LINHAS_LEITURA"), LinhasPorLeitura > 0 ? QVariant(LinhasPorLeitura) : QVariant());
    if (Preparada)
        c.preparada();
    return c;
}

Consulta TQuery::paginaSeguinte(int quantas) const
{
    Consulta c = consulta();
    c.bind(QStringLiteral("LINHAS_LEITURA"), quantas);
    // The page goes on after the last row received, whose key values are bound as :APOS_ plus the
    // field name. They come from m_blocos, which keeps the rows as the server sent them; in
    // m_linhas an edit or a deletion could have moved that point.
    const QVariantList ultima = m_blocos.last().valores(m_blocos.last().size() - 1);
    for (const QString &campo : ChaveLeitura)
        c.bind(QStringLiteral("APOS_") + campo, ultima.value(indiceCampo(campo)));
    return c;
}

namespace {

// Shared by all queries of the process, so two sets open on one connection get different cursor
// names.
std::atomic<quint64> ultimoCursor{0};

// The server session of a connection (a connection opened again is another one); empty when the
// connection is not open.
QByteArray sessao(const QSqlDatabase &banco)
{
    PGconn *conexao = conexaoPg(banco);
    if (!conexao || PQstatus(conexao) != CONNECTION_OK)
        return {};
    // The address alone does not identify a session: a connection reset, or another one allocated
    // in the same place, can have the same address. The server process number tells them apart.
    return QByteArray::number(quintptr(conexao), 16) + ':' + QByteArray::number(PQbackendPID(conexao));
}

} // namespace

TQuery::~TQuery()
{
    // Two cursors can be waiting here: one left by an earlier close() and the one of a set still
    // open. m_cursorAFechar holds a single name, so the first is closed before the second takes
    // its place.
    if (!m_cursor.isEmpty()) {
        fechaCursorPendente();
        m_cursorAFechar = m_cursor;
        m_sessaoAFechar = m_sessaoCursor;
    }
    fechaCursorPendente();
}

void TQuery::open()
{
    if (active())
        return;
    executaAberturas({this});
}

void TQuery::abreJuntas(const QList<TQuery *> &consultas)
{
    QList<TQuery *> fechadas;
    // A query listed twice goes once: its second comandosAbertura() would overwrite the m_abrindo
    // that recebe() needs to read the first one's results.
    for (TQuery *q : consultas)
        if (!q->active() && !fechadas.contains(q))
            fechadas << q;
    executaAberturas(fechadas);
}

// Builds the statements of one opening in the order recebe() counts on: perhaps the close of an
// old cursor, then either the plain statement alone or four more (planner setting, declaration,
// first rows, count). m_abrindo records which were chosen.
std::vector<Consulta> TQuery::comandosAbertura()
{
    std::vector<Consulta> comandos;
    const QSqlDatabase b = banco();
    m_abrindo = {};
    if (!m_cursorAFechar.isEmpty()) {
        if (m_sessaoAFechar == sessao(b)) {
            comandos.emplace_back(b, QStringLiteral("close ") + m_cursorAFechar);
            m_abrindo.fecha = true;
        } else {
            // Its session ended, and took the cursor with it.
            m_cursorAFechar.clear();
            m_sessaoAFechar.clear();
        }
    }
    m_abrindo.porChave = porChave();
    // One plain statement serves when there is no page size, when the pages follow a key, or
    // inside a transaction. m_abrindo.cursor then stays empty, which tells recebe() to expect a
    // single result.
    if (LinhasPorLeitura <= 0 || m_abrindo.porChave || emTransacao(b)) {
        comandos.push_back(consulta());
        return comandos;
    }
    // The cursor's name is the module's own, never the operator's.
    m_abrindo.cursor = QStringLiteral("desossa_leitura_%1").arg(++ultimoCursor);
    m_abrindo.sessao = sessao(b);
    // The count is read in the same trip, so the cursor always runs to its end: it is planned for
    // all its rows (the planner's default for a cursor looks for a plan that gives the first tenth
    // fast, and searches longer for it). The setting ends with the trip's transaction.
    comandos.emplace_back(b, QStringLiteral("select set_config('cursor_tuple_fraction', '1', true)"));
    // "with hold" keeps the cursor after the trip's transaction ends, so leAte() can fetch from it
    // later. "scroll" lets it go back, which is needed because the count leaves it at its end.
    Consulta declara(b, QStringLiteral("declare %1 scroll cursor with hold for\n").arg(m_abrindo.cursor) + SQL.join(u'\n'));
    for (auto it = Params.cbegin(); it != Params.cend(); ++it)
        declara.bind(it.key(), it.value());
    comandos.push_back(std::move(declara));
    comandos.emplace_back(b, QStringLiteral("fetch forward %1 from %2").arg(LinhasPorLeitura).arg(m_abrindo.cursor));
    // The count of the other rows.
    comandos.emplace_back(b, QStringLiteral("move all in %1").arg(m_abrindo.cursor));
    return comandos;
}

void TQuery::executaAberturas(const QList<TQuery *> &consultas)
{
    for (int tentativa = 0;; ++tentativa) {
        std::vector<std::vector<Consulta>> comandos;
        comandos.reserve(consultas.size());
        for (TQuery *q : consultas)
            comandos.push_back(q->comandosAbertura());
        // These pointers lead into comandos, so they are taken after all its lists are complete,
        // and the lists must not grow until the trip is over.
        QList<Consulta *> executar;
        for (std::vector<Consulta> &lista : comandos)
            for (Consulta &c : lista)
                executar << &c;
        try {
            Consulta::executaJuntas(executar);
        } catch (const ErroConexao &) {
            // A lost connection goes straight to the caller, with no second attempt.
            throw;
        } catch (const ErroBanco &e) {
            // A cursor to close that its session no longer has (a failed trip closed it, or the
            // program that shares the connection did): each is closed alone where it still is
            // and forgotten, and the openings go again.
            const bool fechava = std::any_of(consultas.cbegin(), consultas.cend(),
                                             [](const TQuery *q) { return q->m_abrindo.fecha; });
            if (tentativa > 0 || !fechava || e.codigo() != QLatin1String("34000"))
                throw;
            // With m_cursorAFechar emptied, the next comandosAbertura() adds no close and takes a
            // new cursor name, so the same cause cannot stop the second attempt. Any database
            // error in that attempt is thrown.
            for (TQuery *q : consultas)
                q->fechaCursorPendente();
            continue;
        }
        // Reached after every statement has succeeded: a failed trip opens none of the queries and
        // emits none of their signals.
        for (qsizetype i = 0; i < consultas.size(); ++i)
            consultas.at(i)->recebe(comandos.at(size_t(i)));
        return;
    }
}

void TQuery::recebe(std::vector<Consulta> &comandos)
{
    size_t i = 0;
    if (m_abrindo.fecha) {
        m_cursorAFechar.clear();
        m_sessaoAFechar.clear();
        ++i;
    }
    // Only the values are kept per row, and only once the row is read: converting every value of
    // a grid of a few thousand rows cost more than the statement itself.
    m_blocos.clear();
    // The number of the first row of each block, in the order received: blocks of 50, 50 and 20
    // rows give 0, 50 and 100.
    m_inicioBloco = {0};
    m_faltam = 0;
    if (m_abrindo.cursor.isEmpty()) {
        Consulta &c = comandos.at(i);
        m_campos = c.registro();
        m_blocos << c.linhasRestantes();
        // A full first page: the count says how many rows the pages after it hold.
        const LinhasResultado &pagina = m_blocos.first();
        // The total is read from the first row: with pages of 50 and a total of 120, 70 rows
        // remain. A shorter page is already the last one, so its total is not looked at.
        if (m_abrindo.porChave && pagina.size() == LinhasPorLeitura)
            m_faltam = qMax(0, pagina.valores(0).value(indiceCampo(ContagemLeitura)).toInt() - pagina.size());
    } else {
        // After the planner's setting and the declaration: the first rows, then the count.
        Consulta &primeiras = comandos.at(i + 2);
        m_campos = primeiras.registro();
        m_blocos << primeiras.linhasRestantes();
        // The move starts where the first fetch stopped, so it reports the remaining rows: of 120
        // with 50 fetched, 70. The cursor is kept even when this is 0, and close() disposes of it.
        m_faltam = qMax(0, comandos.at(i + 3).linhasAfetadas());
        m_cursor = m_abrindo.cursor;
        m_sessaoCursor = m_abrindo.sessao;
    }
    tomaLinhas();
}

// Opens the set with rows already at hand, sending no statement for them. With m_faltam at zero,
// leAte() returns at once; closing first releases the cursor of an earlier opening.
void TQuery::abreComLinhas(const QSqlRecord &campos, const LinhasResultado &linhas)
{
    close();
    m_blocos = {linhas};
    m_inicioBloco = {0};
    m_faltam = 0;
    m_campos = campos;
    tomaLinhas();
}

void TQuery::tomaLinhas()
{
    m_campos.clearValues();
    m_recebidas = m_blocos.first().size();
    m_idPrimeiro = m_proximoId;
    // One empty slot for each row, received or not: 50 received and 70 still on the server give
    // 120 slots, so positions cover the whole result from the start. valoresDaLinha() fills a slot
    // when it is asked for.
    m_linhas = QList<QVariantList>(m_recebidas + m_faltam);
    m_ids.clear();
    m_ids.reserve(m_linhas.size());
    // Ids follow the order of the statement's rows and the counter goes on from one opening to the
    // next, so a row can be recognised after others are removed and its slot number changes.
    for (qsizetype l = 0; l < m_linhas.size(); ++l)
        m_ids.append(m_proximoId++);
    // The point cancelUpdates() returns to. Qt lists share their data until one is written, so the
    // copies cost little here.
    m_linhasConfirmadas = m_linhas;
    m_idsConfirmados = m_ids;
    m_pendentes.clear();
    m_estado = Estado::Navegacao;
    m_atual = m_linhas.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_linhas.isEmpty();
    emit aberto();
    emit dadosMudaram();
    emit registroMudou();
}

void TQuery::leAte(int linha)
{
    const int lidas = linhasLidas();
    if (m_faltam <= 0 || linha < lidas)
        return;
    // At least a page and at most what remains. With 50 rows read, 70 remaining and pages of 50,
    // row 60 asks for 50 rows and row 110 asks for 61.
    const int quantas = qMin(m_faltam, qMax(LinhasPorLeitura, linha + 1 - lidas));
    if (m_cursor.isEmpty()) {
        Consulta pagina = paginaSeguinte(quantas);
        pagina.executa();
        recebeBloco(pagina.linhasRestantes(), quantas);
        return;
    }
    const bool ultimas = quantas == m_faltam;
    const QSqlDatabase b = banco();
    std::vector<Consulta> comandos;
    // The position is set again before each fetch, because the opening's count left the cursor at
    // its end. With 50 rows received, the fetch starts at the 51st.
    comandos.emplace_back(b, QStringLiteral("move absolute %1 in %2").arg(m_recebidas).arg(m_cursor));
    comandos.emplace_back(b, QStringLiteral("fetch forward %1 from %2").arg(quantas).arg(m_cursor));
    if (ultimas)
        comandos.emplace_back(b, QStringLiteral("close ") + m_cursor);
    QList<Consulta *> executar;
    for (Consulta &c : comandos)
        executar << &c;
    Consulta::executaJuntas(executar);
    recebeBloco(comandos.at(1).linhasRestantes(), quantas);
    if (ultimas) {
        // The trip above has already closed the cursor on the server; with its name forgotten,
        // neither close() nor the destructor sends another close.
        m_cursor.clear();
        m_sessaoCursor.clear();
    }
}

void TQuery::recebeBloco(const LinhasResultado &bloco, int quantas)
{
    // The count must match exactly: m_inicioBloco and m_faltam rest on it, and a short block would
    // make later row numbers point to the wrong values.
    if (bloco.size() != quantas)
        throw Erro(QStringLiteral("O servidor devolveu %1 linhas de %2 esperadas.").arg(bloco.size()).arg(quantas));
    m_inicioBloco << m_recebidas;
    m_blocos << bloco;
    m_recebidas += quantas;
    m_faltam -= quantas;
}

void TQuery::leTudo()
{
    leAte(int(m_linhas.size()) - 1);
}

void TQuery::fechaCursorPendente()
{
    if (m_cursorAFechar.isEmpty())
        return;
    // Forgotten before the attempt, so a close that fails is not tried again.
    const QString cursor = std::exchange(m_cursorAFechar, QString());
    const QByteArray sessaoCursor = std::exchange(m_sessaoAFechar, QByteArray());
    // A session that ended took its cursors with it; one that cannot close it now (a failed
    // transaction) leaves it to the session's end.
    try {
        const QSqlDatabase b = banco();
        if (sessao(b) == sessaoCursor)
            Consulta(b, QStringLiteral("close ") + cursor).executa();
    } catch (...) {
    }
}

void TQuery::close()
{
    if (!active())
        return;
    m_estado = Estado::Inativo;
    // The cursor goes with the next opening's trip, or right after this.
    if (!m_cursor.isEmpty()) {
        fechaCursorPendente();
        m_cursorAFechar = std::exchange(m_cursor, QString());
        m_sessaoAFechar = std::exchange(m_sessaoCursor, QByteArray());
        // Runs when control returns to the event loop. If the set was opened again by then,
        // recebe() has emptied m_cursorAFechar and the call does nothing; if the query was
        // destroyed, Qt drops the call.
        QTimer::singleShot(0, this, &TQuery::fechaCursorPendente);
    }
    m_linhas.clear();
    m_blocos.clear();
    m_inicioBloco.clear();
    m_recebidas = m_faltam = 0;
    m_linhasConfirmadas.clear();
    m_ids.clear();
    m_idsConfirmados.clear();
    m_pendentes.clear();
    m_atual = -1;
    m_bof = m_eof = true;
    emit fechado();
    emit dadosMudaram();
}

// Brings the current row back into range after rows go: removing row 4 of 0 to 4 leaves 3, and an
// empty set gives -1. The signal goes out even when the number is the same, since another row may
// now stand there.
void TQuery::ajustaPosicao()
{
    if (m_linhas.isEmpty())
        m_atual = -1;
    else
        m_atual = std::clamp(m_atual, 0, int(m_linhas.size()) - 1);
    emit registroMudou();
}

void TQuery::first()
{
    exigeAtivo();
    // An edit in progress is posted before the row is left, here and in the other moves. If the
    // writing throws, the position has not changed yet.
    if (m_estado != Estado::Navegacao)
        post();
    m_atual = m_linhas.isEmpty() ? -1 : 0;
    m_bof = true;
    m_eof = m_linhas.isEmpty();
    emit registroMudou();
}

void TQuery::next()
{
    exigeAtivo();
    if (m_estado != Estado::Navegacao)
        post();
    m_bof = false;
    if (m_atual + 1 < m_linhas.size()) {
        // Read before the step, so a failed read leaves the current row where it was.
        leAte(m_atual + 1);
        ++m_atual;
        emit registroMudou();
    } else {
        // The current row stays on the last one and m_eof alone marks the end, so a loop must test
        // the mark and not the position.
        m_eof = true;
    }
}

void TQuery::prior()
{
    exigeAtivo();
    if (m_estado != Estado::Navegacao)
        post();
    m_eof = false;
    if (m_atual > 0) {
        --m_atual;
        emit registroMudou();
    } else {
        m_bof = true;
    }
}

void TQuery::last()
{
    exigeAtivo();
    moveTo(int(m_linhas.size()) - 1);
    // Set after moveTo(), which clears both marks. Going to the last row brings every row still on
    // the server.
    m_eof = true;
}

void TQuery::moveTo(int linha)
{
    exigeAtivo();
    if (m_estado != Estado::Navegacao)
        post();
    if (linha < 0 || linha >= m_linhas.size())
        return;
    leAte(linha);
    m_atual = linha;
    m_bof = m_eof = false;
    emit registroMudou();
}

// Goes from the first row and stops at the first match, comparing as text: the number 10 matches
// "10", and a null matches empty text. Without a match the current row stays, though all rows have
// been read by then.
bool TQuery::locate(const QString &campo, const QVariant &valor)
{
    exigeAtivo();
    const int indice = indiceCampo(campo);
    const QString procurado = valor.toString();
    for (int linha = 0; linha < recordCount(); ++linha) {
        // Past the rows read, the rest comes in one trip.
        if (linha == linhasLidas())
            leTudo();
        if (rowValue(linha, indice).toString() == procurado) {
            moveTo(linha);
            return true;
        }
    }
    return false;
}

int TQuery::indiceCampo(const QString &campo) const
{
    const int indice = m_campos.indexOf(campo);
    if (indice < 0)
        throw Erro(QStringLiteral("Campo %1 não encontrado.").arg(campo));
    return indice;
}

// Gives a row's values, filling its slot on the first request. The reference points into m_linhas,
// so it must not be used after that list changes.
const QVariantList &TQuery::valoresDaLinha(int linha) const
{
    if (m_linhas.at(linha).isEmpty() && m_campos.count() > 0) {
        const quint64 id = m_ids.at(linha);
        const quint64 deste = quint64(m_recebidas + m_faltam);
        // An appended row has an id beyond this range and holds its own values. For the
        // statement's rows, the id gives the place as received whatever was deleted: with row 3
        // gone, slot 3 has the id of row 4 and still finds the values of row 4.
        if (id >= m_idPrimeiro && id - m_idPrimeiro < deste) {
            const int n = int(id - m_idPrimeiro);
            // A row still on the server: read like a row moved to (the data set is only
            // logically const here).
            if (n >= m_recebidas)
                const_cast<TQuery *>(this)->leAte(linha);
            // Finds the last block that starts at or before n. With starts 0, 50 and 100 and n =
            // 70, the search stops at 100 (index 2), so the block is 1 and the row within it is
            // 20.
            const qsizetype bloco = std::upper_bound(m_inicioBloco.cbegin(), m_inicioBloco.cend(), n)
                - m_inicioBloco.cbegin() - 1;
            // The working list alone is filled. A slot still empty in m_linhasConfirmadas can be
            // filled again from the blocks after cancelUpdates(), which brings the ids back as
            // well.
            m_linhas[linha] = m_blocos.at(bloco).valores(n - m_inicioBloco.at(bloco));
        }
    }
    return m_linhas.at(linha);
}

QSqlRecord TQuery::registroDaLinha(int linha) const
{
    QSqlRecord registro = m_campos;
    const QVariantList &valores = valoresDaLinha(linha);
    for (int i = 0; i < valores.size(); ++i)
        registro.setValue(i, valores.at(i));
    return registro;
}

QVariantList TQuery::valoresDe(const QSqlRecord &registro)
{
    QVariantList valores;
    valores.reserve(registro.count());
    for (int i = 0; i < registro.count(); ++i)
        valores.append(registro.value(i));
    return valores;
}

QVariant TQuery::fieldValue(const QString &campo) const
{
    return fieldValue(indiceCampo(campo));
}

QVariant TQuery::fieldValue(int indice) const
{
    // During an edit the unsaved values are in m_edicao, while m_linhas keeps the earlier ones,
    // which oldValue() reads.
    if (m_estado == Estado::Edicao || m_estado == Estado::Insercao)
        return m_edicao.value(indice);
    if (m_atual < 0)
        return QVariant();
    return valoresDaLinha(m_atual).value(indice);
}

QVariant TQuery::oldValue(int indice) const
{
    if (m_estado == Estado::Insercao || m_atual < 0)
        return QVariant();
    return valoresDaLinha(m_atual).value(indice);
}

QVariant TQuery::rowValue(int linha, int indice) const
{
    if (m_estado == Estado::Insercao && linha == m_atual)
        return m_edicao.value(indice);
    if (m_estado == Estado::Edicao && linha == m_atual)
        return m_edicao.value(indice);
    if (linha < 0 || linha >= m_linhas.size())
        return QVariant();
    return valoresDaLinha(linha).value(indice);
}

bool TQuery::isBlobField(int indice) const
{
    return m_campos.field(indice).metaType().id() == QMetaType::QByteArray;
}

bool TQuery::blobModified(int indice) const
{
    // The list is empty outside an edit, so the range test makes every field count as unmodified
    // then.
    return indice >= 0 && indice < m_blobAlterado.size() && m_blobAlterado.at(indice);
}

void TQuery::setFieldValue(const QString &campo, const QVariant &valor)
{
    exigeAtivo();
    const int indice = indiceCampo(campo);
    // Writing a field starts the edit by itself, which also gives m_blobAlterado its size; on an
    // empty set edit() throws.
    if (m_estado == Estado::Navegacao)
        edit();
    m_edicao.setValue(indice, valor);
    if (isBlobField(indice))
        m_blobAlterado[indice] = true;
    emit dadosMudaram();
}

void TQuery::edit()
{
    exigeAtivo();
    // A second call during an edit must not load m_edicao again, or the values already typed would
    // be lost.
    if (m_estado != Estado::Navegacao)
        return;
    if (m_atual < 0)
        throw Erro(QStringLiteral("Não há registro para alterar."));
    m_edicao = registroDaLinha(m_atual);
    m_blobAlterado = QList<bool>(m_campos.count(), false);
    m_estado = Estado::Edicao;
}

void TQuery::append()
{
    exigeAtivo();
    if (m_estado != Estado::Navegacao)
        post();
    // A new row goes after every row of the statement.
    leTudo();
    m_edicao = m_campos;
    m_edicao.clearValues();
    m_blobAlterado = QList<bool>(m_campos.count(), false);
    // A row of nulls holds the place, so row numbers include the new row while its real values are
    // in m_edicao. post() replaces it and cancel() removes it.
    m_linhas.append(valoresDe(m_edicao));
    m_ids.append(m_proximoId++);
    m_atual = int(m_linhas.size()) - 1;
    m_estado = Estado::Insercao;
    m_bof = m_eof = false;
    emit dadosMudaram();
    emit registroMudou();
}

void TQuery::post()
{
    exigeAtivo();
    if (m_estado == Estado::Navegacao)
        return;
    // An insertion has no original. The row's id goes along, so that a later edit or deletion can
    // find this change in the queue.
    const Alteracao alteracao{m_estado == Estado::Insercao ? TipoAlteracao::Insercao
                                                           : TipoAlteracao::Alteracao,
                              m_estado == Estado::Insercao ? QSqlRecord() : registroDaLinha(m_atual),
                              m_edicao, m_ids.at(m_atual)};
    if (!CachedUpdates) {
        // Written before the row and the state change: if the database refuses, the edit stays
        // open with its values and can be corrected or cancelled.
        gravaAlteracao(alteracao);
    } else if (const qsizetype pendente = pendenteDaLinha(alteracao.linha); pendente >= 0) {
        // The waiting change keeps its type and its first original: a new row edited again is
        // still one insert, and a row changed twice becomes one update from the values first read.
        m_pendentes[pendente].novo = m_edicao;
    } else {
        m_pendentes.append(alteracao);
    }
    m_linhas[m_atual] = valoresDe(m_edicao);
    m_estado = Estado::Navegacao;
    m_blobAlterado.clear();
    emit dadosMudaram();
}

void TQuery::cancel()
{
    if (m_estado == Estado::Insercao) {
        // The row and its id go together, since both lists are read by the same index. An edit
        // needs nothing undone here, because m_linhas still has the earlier values.
        m_linhas.removeAt(m_atual);
        m_ids.removeAt(m_atual);
        m_estado = Estado::Navegacao;
        ajustaPosicao();
    } else if (m_estado == Estado::Edicao) {
        m_estado = Estado::Navegacao;
    }
    m_blobAlterado.clear();
    emit dadosMudaram();
}

void TQuery::deleteRecord()
{
    exigeAtivo();
    if (m_estado == Estado::Insercao) {
        cancel();
        return;
    }
    if (m_estado == Estado::Edicao)
        cancel();
    if (m_atual < 0)
        throw Erro(QStringLiteral("Não há registro para excluir."));
    Alteracao alteracao{TipoAlteracao::Exclusao, registroDaLinha(m_atual), QSqlRecord(), m_ids.at(m_atual)};
    if (!CachedUpdates) {
        // Also written before the row leaves the lists, so a refused deletion leaves it in place.
        gravaAlteracao(alteracao);
    } else if (const qsizetype pendente = pendenteDaLinha(alteracao.linha); pendente >= 0) {
        // A row inserted and not yet written just goes; a changed row is deleted by its
        // original key.
        const Alteracao anterior = m_pendentes.takeAt(pendente);
        if (anterior.tipo == TipoAlteracao::Alteracao) {
            // With key 7 changed to 8 and not yet written, the database still has 7, so the
            // deletion must look for 7.
            alteracao.original = anterior.original;
            m_pendentes.append(alteracao);
        }
    } else {
        m_pendentes.append(alteracao);
    }
    m_linhas.removeAt(m_atual);
    m_ids.removeAt(m_atual);
    ajustaPosicao();
    emit dadosMudaram();
}

// Writes the waiting changes in queue order, starting no transaction: a caller that needs all or
// nothing opens one. The queue stays full, so the changes can be sent again after a rollback; once
// they are final, commitUpdates() must empty it or the next call repeats them.
void TQuery::applyUpdates()
{
    exigeAtivo();
    if (m_estado != Estado::Navegacao)
        post();
    for (const Alteracao &alteracao : std::as_const(m_pendentes))
        gravaAlteracao(alteracao);
}

void TQuery::commitUpdates()
{
    m_pendentes.clear();
    // The present rows become the point that a later cancelUpdates() returns to.
    m_linhasConfirmadas = m_linhas;
    m_idsConfirmados = m_ids;
}

qsizetype TQuery::pendenteDaLinha(quint64 linha) const
{
    for (qsizetype i = 0; i < m_pendentes.size(); ++i)
        if (m_pendentes.at(i).linha == linha)
            return i;
    return -1;
}

void TQuery::cancelUpdates()
{
    // Ends the open edit while m_atual still refers to the working list; afterwards the list may
    // be shorter.
    if (m_estado != Estado::Navegacao && active())
        cancel();
    m_pendentes.clear();
    m_linhas = m_linhasConfirmadas;
    m_ids = m_idsConfirmados;
    ajustaPosicao();
    emit dadosMudaram();
}

// The table and column names come from the screen's own definition, never from the operator;
// every value is bound.
void TQuery::gravaAlteracao(const Alteracao &alteracao)
{
    if (TabelaAtualizacao.isEmpty() || CamposChave.isEmpty())
        throw Erro(QStringLiteral("O conjunto de dados não tem tabela de atualização."));
    QVariantMap valores;
    QStringList condicoes;
    for (const QString &chave : CamposChave) {
        // The row is found by its original key, since the key itself may be among the changed
        // fields. The prefixes keep the two values of one column apart: changing codigo from 7 to
        // 8 binds :v_codigo as 8 and :k_codigo as 7.
        condicoes << QStringLiteral("%1 = :k_%1").arg(chave);
        valores.insert(QStringLiteral(":k_") + chave, alteracao.original.value(chave));
    }
    QString sql;
    switch (alteracao.tipo) {
    case TipoAlteracao::Insercao: {
        // An insert has no condition, so the key values gathered above would have no marker in its
        // text.
        valores.clear();
        QStringList colunas, marcadores;
        for (int i = 0; i < alteracao.novo.count(); ++i) {
            // Null columns are left out, so the table's own defaults apply to them; an explicit
            // null would override a default.
            if (alteracao.novo.isNull(i))
                continue;
            const QString nome = alteracao.novo.fieldName(i);
            colunas << nome;
            marcadores << QStringLiteral(":v_") + nome;
            valores.insert(QStringLiteral(":v_") + nome, alteracao.novo.value(i));
        }
        sql = QStringLiteral("insert into %1 (%2) values (%3)")
                  .arg(TabelaAtualizacao, colunas.join(u", "), marcadores.join(u", "));
        break;
    }
    case TipoAlteracao::Alteracao: {
        QStringList atribuicoes;
        for (int i = 0; i < alteracao.novo.count(); ++i) {
            // A null text and an empty one compare equal as values, so being null is compared as
            // well; otherwise a change from one to the other would not be written.
            if (alteracao.novo.value(i) == alteracao.original.value(i)
                && alteracao.novo.isNull(i) == alteracao.original.isNull(i))
                continue;
            const QString nome = alteracao.novo.fieldName(i);
            atribuicoes << QStringLiteral("%1 = :v_%1").arg(nome);
            valores.insert(QStringLiteral(":v_") + nome, alteracao.novo.value(i));
        }
        // Nothing changed: an update with an empty set list would be a syntax error, so no
        // statement goes.
        if (atribuicoes.isEmpty())
            return;
        sql = QStringLiteral("update %1 set %2 where %3")
                  .arg(TabelaAtualizacao, atribuicoes.join(u", "), condicoes.join(u" and "));
        break;
    }
    case TipoAlteracao::Exclusao:
        sql = QStringLiteral("delete from %1 where %2").arg(TabelaAtualizacao, condicoes.join(u" and "));
        break;
    }
    Consulta c(banco(), sql);
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        c.bind(it.key(), it.value());
    c.executa();
}
