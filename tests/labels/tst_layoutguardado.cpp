// A record layout printed again on the same session: one round trip instead of three, and never
// a stale label. Each case prints a label, changes the layout (or what its query reads) as an
// administrator would, then prints again: the second label must be the one that a layout made
// fresh as edited prints, and the third goes back to one round trip.
#include "support/bancoteste.h"
#include "support/configuracaoteste.h"

#include "labels/etiquetaestacao.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/transacao.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// A field of a record: constant text ("C") or the value of a column ("V").
struct Campo {
    int registro = 1;
    QString tipo;
    QString conteudo;
    QVariant formato;
};

} // namespace

class TstLayoutGuardado : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<BancoTeste> m_banco;
    std::unique_ptr<TDataModule_Library> m_modulo;
    QTemporaryDir m_pasta;
    QString m_pastaOriginal;
    QString m_saida;
    int m_proximoLayout = 2400;

    QSqlDatabase banco() const { return TDataModule_Library::banco(); }

    int criaLayout(const QString &sql, const QList<Campo> &campos)
    {
        const int id = m_proximoLayout++;
        QString comandos = QStringLiteral("insert into varno_ven.layout_exp (id_layout_exp, descricao, ativo, sql)"
                                          " values (%1, 'GUARDADO %1', 1, $s$%2$s$);")
                               .arg(id)
                               .arg(sql);
        QList<int> registros;
        int campo = id * 1000;
        for (const Campo &c : campos) {
            if (!registros.contains(c.registro)) {
                registros << c.registro;
                comandos += QStringLiteral("insert into varno_ven.layout_exp_registro (id_layout_exp_registro,"
                                           " id_layout_exp, ordem, fixo) values (%1, %2, %3, 0);")
                                .arg(id * 100 + c.registro)
                                .arg(id)
                                .arg(c.registro);
            }
            ++campo;
            comandos += QStringLiteral("insert into varno_ven.layout_exp_campo (id_layout_exp_campo,"
                                       " id_layout_exp_registro, ordem, tipo, formato, conteudo)"
                                       " values (%1, %2, %1, '%3', %4, $c$%5$c$);")
                            .arg(campo)
                            .arg(id * 100 + c.registro)
                            .arg(c.tipo,
                                 c.formato.isNull() ? QStringLiteral("null")
                                                    : QStringLiteral("'%1'").arg(c.formato.toString()),
                                 c.conteudo);
        }
        m_banco->executa(comandos);
        return id;
    }

    EtiquetaEstacao etiqueta(int layout, double ordem = 5) const
    {
        EtiquetaEstacao e;
        e.porta = QStringLiteral("ETIQUETA");
        e.layoutLinha = layout;
        e.etiquetaAtiva = 1;
        e.descricaoEtiqueta = QStringLiteral("GUARDADO");
        e.idOrdemProducao = ordem;
        return e;
    }

    // The label's bytes as the printer got them, and the round trips it took.
    struct Impressa {
        QByteArray bytes;
        quint64 idas = 0;
    };
    Impressa imprime(const EtiquetaEstacao &e, const QSqlDatabase &conexao = QSqlDatabase())
    {
        QFile::remove(m_saida);
        SinalizacaoEtiqueta sinais;
        const quint64 antes = Consulta::idasAoServidor();
        ImprimeEtiquetaLinha(e, sinais, conexao);
        const quint64 idas = Consulta::idasAoServidor() - antes;
        QFile f(m_saida);
        return {f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<sem arquivo>"), idas};
    }

    // Prints and expects a failure with that text; nothing reaches the printer.
    void falha(const EtiquetaEstacao &e, const QString &trecho, quint64 idasEsperadas)
    {
        QFile::remove(m_saida);
        SinalizacaoEtiqueta sinais;
        const quint64 antes = Consulta::idasAoServidor();
        try {
            ImprimeEtiquetaLinha(e, sinais);
            QFAIL("the label was printed");
        } catch (const Erro &erro) {
            QVERIFY2(erro.mensagem().contains(trecho), qPrintable(erro.mensagem()));
        }
        QCOMPARE(Consulta::idasAoServidor() - antes, idasEsperadas);
        QVERIFY(!QFile::exists(m_saida));
        QVERIFY(!emTransacao(banco()));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        m_pastaOriginal = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_pasta.path()));
        m_banco = std::make_unique<BancoTeste>();
        m_modulo = std::make_unique<TDataModule_Library>();
        m_modulo->adotaConexao(m_banco->conectaOperador());
        m_saida = m_pasta.filePath(QStringLiteral("saida/etiqueta.prn"));
        QVERIFY(QDir().mkpath(m_pasta.filePath(QStringLiteral("saida"))));
        DefineConfiguracao(QStringLiteral("portas/ETIQUETA"), QStringLiteral("file:") + m_saida);
        m_banco->executa(QStringLiteral(
            "create table varno_ven.teste_guardado (d date, n numeric);"
            "insert into varno_ven.teste_guardado values (date '2030-01-02', 1234.5);"
            "grant select on varno_ven.teste_guardado to varno_user"));
    }

    void cleanupTestCase()
    {
        m_modulo.reset();
        BancoTeste::fecha(QStringLiteral("host"));
        BancoTeste::fecha(QStringLiteral("outra"));
        m_banco.reset();
        QDir::setCurrent(m_pastaOriginal);
    }

    // Each edit an administrator may make between two labels. The columns: the layout's query and
    // fields, the statements that edit it ("%1" is the layout's id), and the label before and
    // after.
    void layoutEditado_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("edicao");
        QTest::addColumn<QByteArray>("antes");
        QTest::addColumn<QByteArray>("depois");
        const QString consulta = QStringLiteral("select d as \"D\", n as \"N\", 'x' as \"T\""
                                                " from varno_ven.teste_guardado where :ID_ORDEM_PRODUCAO > 0");
        QTest::newRow("constant text") << consulta
                                       << "update varno_ven.layout_exp_campo set conteudo = 'NOVO'"
                                          " where id_layout_exp_campo = %1 * 1000 + 1"
                                       << QByteArray("A:02/01/2030\r\n") << QByteArray("NOVO02/01/2030\r\n");
        QTest::newRow("format") << consulta
                                << "update varno_ven.layout_exp_campo set formato = 'YYYY'"
                                   " where id_layout_exp_campo = %1 * 1000 + 2"
                                << QByteArray("A:02/01/2030\r\n") << QByteArray("A:2030\r\n");
        QTest::newRow("a field added") << consulta
                                       << "insert into varno_ven.layout_exp_campo (id_layout_exp_campo,"
                                          " id_layout_exp_registro, ordem, tipo, formato, conteudo)"
                                          " values (%1 * 1000 + 9, %1 * 100 + 1, %1 * 1000 + 9, 'V', 'FM9G999D00', 'N')"
                                       << QByteArray("A:02/01/2030\r\n") << QByteArray("A:02/01/20301.234,50\r\n");
        QTest::newRow("fields reordered") << consulta
                                          << "update varno_ven.layout_exp_campo set ordem = %1 * 1000 + 9"
                                             " where id_layout_exp_campo = %1 * 1000 + 1"
                                          << QByteArray("A:02/01/2030\r\n") << QByteArray("02/01/2030A:\r\n");
        QTest::newRow("the query") << consulta
                                   << "update varno_ven.layout_exp set sql = replace(sql, 'd as', 'd + 1 as')"
                                      " where id_layout_exp = %1"
                                   << QByteArray("A:02/01/2030\r\n") << QByteArray("A:03/01/2030\r\n");
        // The layout's rows are as they were; the column its field reads is no longer a date.
        QTest::newRow("a column's type") << QStringLiteral("select d as \"D\" from varno_ven.teste_guardado"
                                                           " where :ID_ORDEM_PRODUCAO > 0")
                                         << "alter table varno_ven.teste_guardado alter d type text"
                                         << QByteArray("A:02/01/2030\r\n") << QByteArray("A:2030-01-02\r\n");
    }

    void layoutEditado()
    {
        QFETCH(QString, sql);
        QFETCH(QString, edicao);
        QFETCH(QByteArray, antes);
        QFETCH(QByteArray, depois);
        m_banco->executa(QStringLiteral("alter table varno_ven.teste_guardado alter d type date using d::date"));
        const int id = criaLayout(sql, {{1, QStringLiteral("C"), QStringLiteral("A:"), {}},
                                        {1, QStringLiteral("V"), QStringLiteral("D"), QStringLiteral("DD/MM/YYYY")}});
        const Impressa primeira = imprime(etiqueta(id));
        QCOMPARE(primeira.bytes, antes);
        QCOMPARE(primeira.idas, 3ull);
        const Impressa segunda = imprime(etiqueta(id));
        QCOMPARE(segunda.bytes, antes);
        QCOMPARE(segunda.idas, 1ull);

        m_banco->executa(edicao.contains(QLatin1String("%1")) ? edicao.arg(id) : edicao);
        // The trip that found the change, then the three of a first label.
        const Impressa editada = imprime(etiqueta(id));
        QCOMPARE(editada.bytes, depois);
        QCOMPARE(editada.idas, 4ull);
        const Impressa depoisDela = imprime(etiqueta(id));
        QCOMPARE(depoisDela.bytes, depois);
        QCOMPARE(depoisDela.idas, 1ull);
    }

    // A statement that fails only for some values fails in the one trip too: the server's
    // message, nothing printed, the block ended; and the layout as kept serves the next label.
    // The read-only block and the time limit hold in the one trip as in the three.
    void falhaNaIdaUnica_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("division by zero") << QStringLiteral("select 10 / :ID_ORDEM_PRODUCAO as \"N\"")
                                          << QStringLiteral("division by zero");
        QTest::newRow("a sequence, outside the layouts' role")
            << QStringLiteral("select case when :ID_ORDEM_PRODUCAO = 0"
                              " then nextval('varno_pcp.sq_numero_caixa') else 1 end as \"N\"")
            << QStringLiteral("permission denied for sequence sq_numero_caixa");
        QTest::newRow("a write") << QStringLiteral("select coalesce(length(case when :ID_ORDEM_PRODUCAO = 0 then"
                                                   " varno_ven.pkg_layout_exp__setar_data_utilizacao(1000)::text end),"
                                                   " 1) as \"N\"")
                                 << QStringLiteral("read-only transaction");
        QTest::newRow("past the time limit") << QStringLiteral("select 1 as \"N\", pg_sleep(case when"
                                                               " :ID_ORDEM_PRODUCAO = 0 then 30 else 0 end)")
                                             << QStringLiteral("statement timeout");
    }

    void falhaNaIdaUnica()
    {
        QFETCH(QString, sql);
        QFETCH(QString, mensagem);
        DefineConfiguracao(QStringLiteral("etiquetas/tempo_limite_sql"), 300);
        const auto semLimite = qScopeGuard([] { DefineConfiguracao(QStringLiteral("etiquetas/tempo_limite_sql"), {}); });
        const QVariant sequencia = m_banco->valor(QStringLiteral("select last_value from varno_pcp.sq_numero_caixa"));
        const int id = criaLayout(sql, {{1, QStringLiteral("V"), QStringLiteral("N"), QStringLiteral("FM999")}});
        QCOMPARE(imprime(etiqueta(id)).idas, 3ull);
        // The one trip, and the end of the block that the failure left open.
        falha(etiqueta(id, 0), mensagem, 2);
        const Impressa depois = imprime(etiqueta(id));
        QVERIFY(!depois.bytes.isEmpty() && depois.bytes != "<sem arquivo>");
        QCOMPARE(depois.idas, 1ull);
        QCOMPARE(m_banco->valor(QStringLiteral("select last_value from varno_pcp.sq_numero_caixa")), sequencia);
    }

    // Inside a transaction of the caller's the one trip runs under a savepoint, and the caller's
    // transaction goes on, writable, with what it wrote before and after.
    void dentroDeTransacao()
    {
        const int id = criaLayout(QStringLiteral("select 7 as \"N\" where :ID_ORDEM_PRODUCAO > 0"),
                                  {{1, QStringLiteral("V"), QStringLiteral("N"), QStringLiteral("FM9")}});
        QCOMPARE(imprime(etiqueta(id)).bytes, QByteArray("7\r\n"));
        {
            Transacao t(banco());
            Consulta(banco(), QStringLiteral("insert into varno.clausula_in (chave, numero) values (2401, 1)")).executa();
            const Impressa dentro = imprime(etiqueta(id));
            QCOMPARE(dentro.bytes, QByteArray("7\r\n"));
            QCOMPARE(dentro.idas, 1ull);
            QVERIFY(emTransacao(banco()));
            Consulta(banco(), QStringLiteral("insert into varno.clausula_in (chave, numero) values (2401, 2)")).executa();
            t.commit();
        }
        // The IN-list rows are the session's own: counted on the session that wrote them.
        QCOMPARE(Consulta::valorUnico(banco(), QStringLiteral("select count(*) from varno.clausula_in where chave = 2401"))
                     .toInt(),
                 2);
    }

    // Two stations' sessions keep their own: each prepares its own read, and an edit made between
    // two labels of one of them is seen by it.
    void duasSessoes()
    {
        const QSqlDatabase outra = m_banco->conectaOperador(QStringLiteral("outra"));
        const int id = criaLayout(QStringLiteral("select 1 as \"N\" where :ID_ORDEM_PRODUCAO > 0"),
                                  {{1, QStringLiteral("C"), QStringLiteral("UM"), {}}});
        QCOMPARE(imprime(etiqueta(id)).idas, 3ull);
        QCOMPARE(imprime(etiqueta(id)).idas, 1ull);
        const Impressa primeiraOutra = imprime(etiqueta(id), outra);
        QCOMPARE(primeiraOutra.bytes, QByteArray("UM\r\n"));
        QCOMPARE(primeiraOutra.idas, 3ull);
        const Impressa segundaOutra = imprime(etiqueta(id), outra);
        QCOMPARE(segundaOutra.bytes, QByteArray("UM\r\n"));
        QCOMPARE(segundaOutra.idas, 1ull);
        m_banco->executa(QStringLiteral("update varno_ven.layout_exp_campo set conteudo = 'DOIS'"
                                        " where id_layout_exp_campo = %1 * 1000 + 1").arg(id));
        QCOMPARE(imprime(etiqueta(id), outra).bytes, QByteArray("DOIS\r\n"));
        QCOMPARE(imprime(etiqueta(id)).bytes, QByteArray("DOIS\r\n"));
    }

    // A session that lost its prepared statements (DISCARD ALL, a pooler's reset) still prints
    // the label, and prepares again.
    void sessaoSemPreparadas()
    {
        const int id = criaLayout(QStringLiteral("select 3 as \"N\" where :ID_ORDEM_PRODUCAO > 0"),
                                  {{1, QStringLiteral("V"), QStringLiteral("N"), QStringLiteral("FM9")}});
        QCOMPARE(imprime(etiqueta(id)).idas, 3ull);
        QCOMPARE(imprime(etiqueta(id)).idas, 1ull);
        Consulta(banco(), QStringLiteral("deallocate all")).executa();
        QCOMPARE(imprime(etiqueta(id)).bytes, QByteArray("3\r\n"));
        QCOMPARE(imprime(etiqueta(id)).bytes, QByteArray("3\r\n"));
        QCOMPARE(imprime(etiqueta(id)).idas, 1ull);
    }
};

QTEST_MAIN(TstLayoutGuardado)
#include "tst_layoutguardado.moc"
