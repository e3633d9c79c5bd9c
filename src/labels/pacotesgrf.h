#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

// Graphic packages: GRF files kept in the plant database that label layouts need loaded into
// the label printer. The lists a screen works on are bound to its statements as arrays, so
// nothing about them is kept on the server between statements.

struct PacoteGrf {
    qint64 id = 0;
    QString descricao;
};

struct ArquivoGrf {
    qint64 id = 0;
    QString nome;
    QString descricaoPacote;
};

struct LayoutUsado {
    qint64 id = 0;
    QString descricao;
};

// The layouts an order's labels use: the destination's layout (fpLayout), the layouts of the
// materials of every lot entry weighed for the order, and the line's entry layout; each once,
// in that order, nulls left out.
QList<qint64> LayoutsEmUso(const QVariant &fpLayout, const QVariant &idOrdemProducao, const QVariant &layoutLinha,
                           const QSqlDatabase &banco = QSqlDatabase());
// The layouts of the ids, in ascending id order.
QList<LayoutUsado> LayoutsPorId(const QList<qint64> &ids, const QSqlDatabase &banco = QSqlDatabase());
// Every package, by id.
QList<PacoteGrf> PacotesGrf(const QSqlDatabase &banco = QSqlDatabase());
// The packages that any of the layouts needs.
QSet<qint64> PacotesDosLayouts(const QList<qint64> &layouts, const QSqlDatabase &banco = QSqlDatabase());
// The files of the packages, by package id, then file id.
QList<ArquivoGrf> ArquivosDosPacotes(const QList<qint64> &pacotes, const QSqlDatabase &banco = QSqlDatabase());
// A file's content, byte for byte. Raises Erro when the file is gone.
QByteArray ConteudoArquivoGrf(qint64 idArquivo, const QSqlDatabase &banco = QSqlDatabase());

// Where the graphic packages go: "GENERIC" in any case is refused ("Porta inválida! (<port>)");
// "PRN" and "TSPRN" are the system printer; any other name is a configured or device port
// (saidaimpressora.h). The bytes are sent as they are, without a line end.
// True for "GENERIC" in any case: the spooler takes no graphic packages.
bool PortaGrfRecusada(const QString &porta);
// Raises Erro for "GENERIC", ErroImpressora when the port cannot be reached or written.
void EnviaArquivoGrf(const QByteArray &conteudo, const QString &porta);

// The log of files sent, written on a session of its own so that each row commits alone,
// whatever the screens' connection has open.
class RegistroEnvioGrf {
public:
    RegistroEnvioGrf();
    ~RegistroEnvioGrf();
    RegistroEnvioGrf(const RegistroEnvioGrf &) = delete;
    RegistroEnvioGrf &operator=(const RegistroEnvioGrf &) = delete;

    // One row, committed. Raises the database's error.
    void registra(const ArquivoGrf &arquivo, const QString &estacao, const QString &porta);

private:
    QString m_nome;
    QSqlDatabase m_banco;
};
