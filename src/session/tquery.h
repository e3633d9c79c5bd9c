#pragma once

#include "consulta.h"

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

// A data set over one SELECT: the statement is a list of lines (so that screens can rewrite
// its ordering and filter parts), values are bound by name, the rows are read into memory and
// one of them is current. The current row can be edited or a new one inserted; with cached
// updates the changes wait in the data set until applyUpdates() writes them through the
// update table and its key fields, inside the caller's transaction.
class TQuery : public QObject {
    Q_OBJECT
public:
    enum class Estado { Inativo, Navegacao, Edicao, Insercao };
    enum class TipoAlteracao { Insercao, Alteracao, Exclusao };

    explicit TQuery(QObject *parent = nullptr);
    TQuery(const QSqlDatabase &banco, QObject *parent = nullptr);
    ~TQuery() override;

    QStringList SQL;
    QVariantMap Params;
    // Run as a statement prepared on the session, on its generic plan (Consulta::preparada): for
    // a data set that is reopened again and again with other values.
    bool Preparada = false;
    // Rows read per round trip through a cursor held on the server (0: every row at once). The
    // opening reads the first rows and the exact count in one trip; the others are read as they
    // are reached (moveTo, next, last, locate, rowValue, fieldValue; a grid reads the rows it
    // paints), always in the statement's order. The cursor closes in the trip that
    // reads its last row, with the data set's next opening, soon after close(), or with the
    // data set. Inside an open transaction every row is read at once (a cursor declared there
    // would go with a rollback), and a data set read this way is never prepared.
    int LinhasPorLeitura = 0;
    // With LinhasPorLeitura, the rows are read a page at a time by key instead of through a
    // cursor: the statement reads at most :LINHAS_LEITURA rows (null: all of them), in the order
    // of these fields, after the row whose values of them are bound as :APOS_<field> (for the
    // first page, what Params hold), and its field ContagemLeitura tells on every row how many
    // rows the whole statement has. Nothing is held on the server between pages, so the data set
    // may be prepared, and it is read this way inside a transaction as well. A later page that
    // comes back shorter than the count said (rows deleted meanwhile) fails its read.
    QStringList ChaveLeitura;
    QString ContagemLeitura;
    bool CachedUpdates = false;
    // Where applyUpdates() writes: a table and the fields that identify a row.
    QString TabelaAtualizacao;
    QStringList CamposChave;

    // Without a connection of its own, the data set works on "Data_Base", resolved when used.
    void setBanco(const QSqlDatabase &banco) { m_banco = banco; }
    QSqlDatabase banco() const;
    void setParam(const QString &nome, const QVariant &valor) { Params.insert(nome, valor); }

    void open();
    // Opens on rows already read (the statement, its values bound in Params, was run for many
    // keys at once and these are the rows of this data set's), as open() would: no round trip.
    void abreComLinhas(const QSqlRecord &campos, const LinhasResultado &linhas);
    // Opens the data sets not yet open with one round trip to the server for all of them
    // (Consulta::executaJuntas): reads of a screen that go together. Each then signals as open().
    static void abreJuntas(const QList<TQuery *> &consultas);
    void close();
    bool active() const { return m_estado != Estado::Inativo; }
    Estado state() const { return m_estado; }

    int recordCount() const { return m_linhas.size(); }
    // The rows already read from the server (the first ones): recordCount() once all are.
    int linhasLidas() const { return int(m_linhas.size()) - m_faltam; }
    int recNo() const { return m_atual; }
    bool isEmpty() const { return m_linhas.isEmpty(); }
    bool bof() const { return m_bof; }
    bool eof() const { return m_eof; }
    void first();
    void next();
    void prior();
    void last();
    void moveTo(int linha);
    // Moves to the first row whose field holds the value (compared as text); false when none.
    bool locate(const QString &campo, const QVariant &valor);

    QSqlRecord fields() const { return m_campos; }
    int fieldCount() const { return m_campos.count(); }
    QVariant fieldValue(const QString &campo) const;
    QVariant fieldValue(int indice) const;
    QVariant oldValue(int indice) const;
    QVariant rowValue(int linha, int indice) const;
    bool isBlobField(int indice) const;
    bool blobModified(int indice) const;
    void setFieldValue(const QString &campo, const QVariant &valor);

    void edit();
    void append();
    void post();
    void cancel();
    void deleteRecord();

    bool updatesPending() const { return !m_pendentes.isEmpty(); }
    void applyUpdates();
    void commitUpdates();
    void cancelUpdates();

signals:
    void aberto();
    void fechado();
    void registroMudou();
    void dadosMudaram();

private:
    // One pending change per row: editing a row again updates its change (an insert stays an
    // insert with the new values), deleting a row not yet written drops its insert.
    struct Alteracao {
        TipoAlteracao tipo;
        QSqlRecord original;
        QSqlRecord novo;
        quint64 linha = 0; // identity of the row in m_linhas (m_ids)
    };

    // The statement of open(), with its values bound.
    Consulta consulta() const;
    // The statements of an opening, in the order they run: the previous cursor's closing when
    // one waits, then the statement itself, or its cursor's declaration, first rows and count.
    std::vector<Consulta> comandosAbertura();
    // Takes the rows of the opening's statements just run as the data set's, and signals it open.
    void recebe(std::vector<Consulta> &comandos);
    // Takes the rows received (m_blocos, m_campos, m_faltam) as the data set's, and signals it open.
    void tomaLinhas();
    // Runs the openings of the data sets in one round trip (executaJuntas) and takes their rows.
    static void executaAberturas(const QList<TQuery *> &consultas);
    // Reads from the cursor, or by key, the rows up to linha (0-based), at least LinhasPorLeitura of them.
    void leAte(int linha);
    bool porChave() const { return LinhasPorLeitura > 0 && !ChaveLeitura.isEmpty(); }
    // The page after the last row received, of quantas rows at most.
    Consulta paginaSeguinte(int quantas) const;
    // Takes the rows just read (quantas of them are due) after those received.
    void recebeBloco(const LinhasResultado &bloco, int quantas);
    void leTudo();
    // Closes a cursor that close() left for later, unless an opening took it along.
    void fechaCursorPendente();
    int indiceCampo(const QString &campo) const;
    QSqlRecord registroDaLinha(int linha) const;
    // A row's values, converted from the server's result the first time the row is read.
    const QVariantList &valoresDaLinha(int linha) const;
    static QVariantList valoresDe(const QSqlRecord &registro);
    void exigeAtivo() const;
    void gravaAlteracao(const Alteracao &alteracao);
    void ajustaPosicao();
    qsizetype pendenteDaLinha(quint64 linha) const;

    QSqlDatabase m_banco;
    Estado m_estado = Estado::Inativo;
    QSqlRecord m_campos;
    // The rows' values, column by column (the columns are m_campos): a record per row would
    // cost one allocation per value. A row read from the server stays empty until it is first
    // read (valoresDaLinha): its row of the statement (in m_blocos) is its id minus m_idPrimeiro.
    mutable QList<QVariantList> m_linhas;
    // The server's rows in the blocks they came in, and the first row of each block.
    QList<LinhasResultado> m_blocos;
    QList<int> m_inicioBloco;
    int m_recebidas = 0;     // rows of the statement received so far
    int m_faltam = 0;        // rows still on the server: the last m_faltam of m_linhas
    QString m_cursor;        // the cursor holding them (open on the server)
    QByteArray m_sessaoCursor;
    QString m_cursorAFechar; // a cursor of this data set to close on the server
    QByteArray m_sessaoAFechar;
    // The opening being sent: whether it closes m_cursorAFechar, and the cursor it declares.
    struct Abrindo {
        bool fecha = false;
        QString cursor;
        QByteArray sessao;
        bool porChave = false;
    } m_abrindo;
    quint64 m_idPrimeiro = 0;
    QList<QVariantList> m_linhasConfirmadas;
    QList<quint64> m_ids; // parallel to m_linhas
    QList<quint64> m_idsConfirmados;
    quint64 m_proximoId = 0;
    int m_atual = -1;
    bool m_bof = true;
    bool m_eof = true;
    QSqlRecord m_edicao;
    QList<bool> m_blobAlterado;
    QList<Alteracao> m_pendentes;
};
