// A data set that reads its rows as they are reached: the first rows and the exact count in one
// round trip, every row and value the same as read whole, in the statement's order, whatever
// row is reached first; navigation and search read what they need; a grid over it has every row
// and reads the rows it paints; nothing stays open on the server after the data set closes, goes or fails, and each
// connection's cursors are its own.
#include "bancoteste.h"
#include "valoresquery.h"

#include "forms/modeloquery.h"
#include "session/consulta.h"
#include "session/datamodule.h"
#include "session/erros.h"
#include "session/tquery.h"
#include "session/transacao.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace {

// Rows of every kind of value the module reads: numbers, exact numerics, date-times, text with
// quotes, nulls; ordered newest first, as the station's grid.
QStringList sqlLinhas()
{
    return {QStringLiteral("select g as id, (g * 1.001)::numeric(12,3) as peso,"),
            QStringLiteral("       timestamp '2026-03-08 01:30' + g * interval '17 minutes' as quando,"),
            QStringLiteral("       case when g % 3 = 0 then null else 'linha ''' || g || ''' ; x' end as texto,"),
            QStringLiteral("       (g % 2 = 0) as par"),
            QStringLiteral("  from generate_series(1, :N) g"),
            QStringLiteral(" where :FILTRO = 0 or g % :FILTRO <> 0"),
            QStringLiteral(" order by g desc")};
}

std::unique_ptr<TQuery> linhas(int n, int porLeitura, int filtro = 0, const QSqlDatabase &banco = {})
{
    auto q = banco.isValid() ? std::make_unique<TQuery>(banco) : std::make_unique<TQuery>();
    q->SQL = sqlLinhas();
    q->setParam(QStringLiteral("N"), n);
    q->setParam(QStringLiteral("FILTRO"), filtro);
    q->LinhasPorLeitura = porLeitura;
    return q;
}

// The module's cursors open on a connection's session.
int cursores(const QSqlDatabase &banco = TDataModule_Library::banco())
{
    return Consulta::valorUnico(banco, QStringLiteral("select count(*) from pg_cursors where name like 'desossa%'"))
        .toInt();
}

} // namespace

class TstLeituraParcial : public QObject {
    Q_OBJECT
    BancoTeste *banco = nullptr;
    TDataModule_Library *modulo = nullptr;

private slots:
    void initTestCase()
    {
        banco = new BancoTeste;
        modulo = new TDataModule_Library;
        modulo->adotaConexao(banco->conectaOperador());
    }
    void cleanupTestCase()
    {
        delete modulo;
        delete banco;
    }
    void cleanup()
    {
        // Whatever a test did, its cursors are gone once the event loop has run, and the
        // session's planner settings are its own again.
        QTRY_COMPARE(cursores(), 0);
        QCOMPARE(Consulta::valorUnico(TDataModule_Library::banco(),
                                      QStringLiteral("select current_setting('cursor_tuple_fraction')"))
                     .toString(),
                 QStringLiteral("0.1"));
    }

    void mesmasLinhas_data()
    {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("porLeitura");
        QTest::addColumn<int>("filtro");
        QTest::addColumn<QString>("ordem");
        QTest::newRow("empty") << 0 << 100 << 0 << "forward";
        QTest::newRow("one row") << 1 << 100 << 0 << "forward";
        QTest::newRow("one short of a block") << 99 << 100 << 0 << "backward";
        QTest::newRow("a block exactly") << 100 << 100 << 0 << "forward";
        QTest::newRow("a block and one") << 101 << 100 << 0 << "backward";
        QTest::newRow("busy order, read backward") << 2017 << 100 << 0 << "backward";
        QTest::newRow("busy order, read at random") << 2017 << 100 << 7 << "random";
        QTest::newRow("one row a trip") << 23 << 1 << 0 << "random";
        QTest::newRow("odd block") << 250 << 7 << 4 << "forward";
    }
    void mesmasLinhas()
    {
        QFETCH(int, n);
        QFETCH(int, porLeitura);
        QFETCH(int, filtro);
        QFETCH(QString, ordem);
        const auto inteira = linhas(n, 0, filtro);
        inteira->open();
        const auto parcial = linhas(n, porLeitura, filtro);
        const quint64 idas = Consulta::idasAoServidor();
        parcial->open();
        QCOMPARE(Consulta::idasAoServidor() - idas, quint64(1));
        const int total = inteira->recordCount();
        QCOMPARE(parcial->recordCount(), total);
        QCOMPARE(parcial->linhasLidas(), qMin(total, porLeitura));
        QCOMPARE(parcial->fields(), inteira->fields());
        QCOMPARE(parcial->recNo(), total ? 0 : -1);

        QList<int> linhasNaOrdem;
        for (int i = 0; i < total; ++i)
            linhasNaOrdem << (ordem == QLatin1String("backward") ? total - 1 - i : i);
        if (ordem == QLatin1String("random")) {
            QRandomGenerator aleatorio(total);
            std::shuffle(linhasNaOrdem.begin(), linhasNaOrdem.end(), aleatorio);
        }
        const QList<int> tudo = [total] {
            QList<int> l;
            for (int i = 0; i < total; ++i)
                l << i;
            return l;
        }();
        const QList<QVariantList> esperadas = ValoresNaOrdem(*inteira, tudo);
        const quint64 antes = Consulta::idasAoServidor();
        const QList<QVariantList> lidas = ValoresNaOrdem(*parcial, linhasNaOrdem);
        QCOMPARE(lidas, esperadas);
        QCOMPARE(parcial->linhasLidas(), total);
        // Never more trips than blocks, and the first read past the first block reads up to it.
        const int blocos = total <= porLeitura ? 0 : (total - porLeitura + porLeitura - 1) / porLeitura;
        QVERIFY2(Consulta::idasAoServidor() - antes <= quint64(blocos),
                 qPrintable(QStringLiteral("%1 trips").arg(Consulta::idasAoServidor() - antes)));
        if (ordem == QLatin1String("backward") && total > porLeitura)
            QCOMPARE(Consulta::idasAoServidor() - antes, quint64(1));
        // Every row read: the last trip closed the cursor (a result that fit in the first trip
        // keeps it until the data set closes).
        QCOMPARE(cursores(), total > porLeitura ? 0 : 1);
        if (n > 0) {
            QCOMPARE(parcial->rowValue(0, 1).toString(), inteira->rowValue(0, 1).toString());
            QCOMPARE(lidas.first().at(2).toDateTime().time(), QTime(1, 30).addSecs(17 * 60 * n));
        }
    }

    void navegacao()
    {
        const auto q = linhas(1000, 50);
        q->open();
        QCOMPARE(q->fieldValue(QStringLiteral("ID")).toInt(), 1000);
        // next() across the end of the rows read.
        q->moveTo(49);
        q->next();
        QCOMPARE(q->recNo(), 50);
        QCOMPARE(q->fieldValue(QStringLiteral("ID")).toInt(), 950);
        QCOMPARE(q->linhasLidas(), 100);
        // A row far on, then the last one: each one trip, the last one reading the rest.
        quint64 idas = Consulta::idasAoServidor();
        q->moveTo(500);
        QCOMPARE(q->fieldValue(QStringLiteral("ID")).toInt(), 500);
        QCOMPARE(Consulta::idasAoServidor() - idas, quint64(1));
        QCOMPARE(q->linhasLidas(), 501);
        idas = Consulta::idasAoServidor();
        q->last();
        QVERIFY(q->eof());
        QCOMPARE(q->recNo(), 999);
        QCOMPARE(q->fieldValue(QStringLiteral("ID")).toInt(), 1);
        QCOMPARE(Consulta::idasAoServidor() - idas, quint64(1));
        QCOMPARE(cursores(), 0);
        q->first();
        QCOMPARE(q->fieldValue(QStringLiteral("ID")).toInt(), 1000);

        // locate(): among the rows read without a trip; past them, the rest in one trip.
        const auto r = linhas(1000, 50);
        r->open();
        idas = Consulta::idasAoServidor();
        QVERIFY(r->locate(QStringLiteral("ID"), 980));
        QCOMPARE(r->recNo(), 20);
        QCOMPARE(Consulta::idasAoServidor(), idas);
        QVERIFY(r->locate(QStringLiteral("PESO"), QStringLiteral("3.003")));
        QCOMPARE(r->recNo(), 997);
        QCOMPARE(Consulta::idasAoServidor() - idas, quint64(1));
        QVERIFY(!r->locate(QStringLiteral("ID"), 1001));
        QCOMPARE(r->recNo(), 997);

        // A new row goes after every row of the statement.
        const auto s = linhas(120, 50);
        s->CachedUpdates = true;
        s->open();
        s->append();
        s->setFieldValue(QStringLiteral("ID"), 0);
        s->post();
        QCOMPARE(s->recordCount(), 121);
        QCOMPARE(s->linhasLidas(), 121);
        QCOMPARE(s->rowValue(119, 0).toInt(), 1);
        QCOMPARE(s->rowValue(120, 0).toInt(), 0);
        s->cancelUpdates();
        QCOMPARE(s->recordCount(), 120);
    }

    void cursorFechado()
    {
        auto q = linhas(500, 100);
        q->open();
        QCOMPARE(cursores(), 1);
        // Closed and opened again at once: the old cursor goes in the opening's trip.
        for (int vez = 0; vez < 3; ++vez) {
            q->close();
            const quint64 idas = Consulta::idasAoServidor();
            q->open();
            QCOMPARE(Consulta::idasAoServidor() - idas, quint64(1));
            QCOMPARE(cursores(), 1);
        }
        // Closed and left: right after.
        q->close();
        QTRY_COMPARE(cursores(), 0);
        // With the data set.
        q->open();
        QCOMPARE(cursores(), 1);
        q.reset();
        QCOMPARE(cursores(), 0);

        // A failed opening leaves no cursor, the data set closed, and the next opening whole.
        q = linhas(500, 100);
        q->open();
        q->close();
        q->SQL = QStringList{QStringLiteral("select g, 1 / (g - 250) as x from generate_series(1, :N) g"),
                             QStringLiteral(" where :FILTRO = 0 order by g desc")};
        QVERIFY_THROWS_EXCEPTION(ErroBanco, q->open());
        QVERIFY(!q->active());
        QCOMPARE(cursores(), 0);
        q->SQL = sqlLinhas();
        q->open();
        QCOMPARE(q->recordCount(), 500);
        QCOMPARE(cursores(), 1);
        q->last();
        QCOMPARE(q->fieldValue(QStringLiteral("ID")).toInt(), 1);
        QCOMPARE(cursores(), 0);

        // A cursor that the program sharing the connection closed: the opening goes on.
        q->close();
        q->open();
        Consulta(QStringLiteral("close all")).executa();
        q->close();
        q->open();
        QCOMPARE(q->recordCount(), 500);
        QCOMPARE(q->rowValue(499, 0).toInt(), 1);
    }

    void dentroDeTransacao()
    {
        // A cursor declared in a transaction would go with its rollback: every row at once.
        const auto q = linhas(300, 100);
        {
            Transacao t(TDataModule_Library::banco());
            q->open();
            QCOMPARE(q->linhasLidas(), 300);
            QCOMPARE(cursores(), 0);
        }
        QCOMPARE(q->recordCount(), 300);
        QCOMPARE(q->rowValue(299, 0).toInt(), 1);
        // Opened outside, read on inside a transaction that is undone: the rows stay.
        q->close();
        q->open();
        {
            Transacao t(TDataModule_Library::banco());
            QCOMPARE(q->rowValue(150, 0).toInt(), 150);
        }
        QCOMPARE(q->rowValue(299, 0).toInt(), 1);
    }

    void variasConexoes()
    {
        // Two stations at once, each on its session: their cursors apart, read in turns.
        {
            QSqlDatabase outra = banco->conectaOperador(QStringLiteral("outra"));
            const auto a = linhas(700, 100);
            const auto b = linhas(900, 100, 0, outra);
            auto c = linhas(300, 100, 0, outra);
            TQuery::abreJuntas({b.get(), c.get()});
            a->open();
            QCOMPARE(cursores(), 1);
            QCOMPARE(cursores(outra), 2);
            for (int linha : {150, 650, 699}) {
                QCOMPARE(a->rowValue(linha, 0).toInt(), 700 - linha);
                QCOMPARE(b->rowValue(linha, 0).toInt(), 900 - linha);
                QCOMPARE(c->rowValue(linha % 300, 0).toInt(), 300 - linha % 300);
            }
            QCOMPARE(cursores(), 0);
            QCOMPARE(cursores(outra), 2);
            b->last();
            QCOMPARE(cursores(outra), 1);
            c.reset();
            QCOMPARE(cursores(outra), 0);
        }
        BancoTeste::fecha(QStringLiteral("outra"));
    }

    void grade()
    {
        QStringList erros;
        instalaManipuladorErro([&erros](const std::exception &e) { erros << mensagemDe(e); });
        const auto semManipulador = qScopeGuard([] { instalaManipuladorErro({}); });
        const auto q = linhas(1000, 40);
        q->open();
        ModeloQuery modelo(q.get());
        QTableView grade;
        grade.resize(400, 300);
        modelo.conectaGrade(&grade);
        grade.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grade));
        // Every row is a row of the grid; painting the first ones reads nothing more.
        QCOMPARE(modelo.rowCount(), 1000);
        QCOMPARE(q->linhasLidas(), 40);
        QCOMPARE(modelo.index(39, 0).data().toString(), QStringLiteral("961"));
        QCOMPARE(q->linhasLidas(), 40);
        // Scrolled to the middle: the rows painted are read, the ones after them are not.
        grade.verticalScrollBar()->setValue(grade.verticalScrollBar()->maximum() / 2);
        QTRY_VERIFY(q->linhasLidas() > 400);
        QVERIFY(q->linhasLidas() < 1000);
        const int meio = grade.rowAt(grade.viewport()->height() / 2);
        QCOMPARE(modelo.index(meio, 0).data().toString(), QString::number(1000 - meio));
        // Ctrl+End: the last row (the oldest), current in the grid and in the data set.
        grade.setFocus();
        QTest::keyClick(&grade, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(grade.currentIndex().row(), 999);
        QCOMPARE(q->recNo(), 999);
        QCOMPARE(q->fieldValue(QStringLiteral("ID")).toInt(), 1);
        QCOMPARE(modelo.index(999, 1).data().toString(), QStringLiteral("1.001"));
        QCOMPARE(q->linhasLidas(), 1000);
        // The data set moved: the grid follows.
        q->moveTo(5);
        QCOMPARE(grade.currentIndex().row(), 5);
        // Opened again: the first rows.
        q->close();
        q->open();
        QCOMPARE(modelo.rowCount(), 1000);
        QCOMPARE(q->linhasLidas(), 40);
        QCOMPARE(grade.currentIndex().row(), 0);
        QVERIFY2(erros.isEmpty(), qPrintable(erros.join(u'|')));

        // A row that cannot be read (its cursor is gone): the cells are empty, the failure is told
        // once, and nothing more is asked of the server until the data set opens again.
        Consulta(QStringLiteral("close all")).executa();
        QVERIFY(modelo.index(500, 0).data().toString().isEmpty());
        const quint64 idas = Consulta::idasAoServidor();
        QVERIFY(modelo.index(700, 2).data().toString().isEmpty());
        QCOMPARE(Consulta::idasAoServidor(), idas);
        QTRY_COMPARE(erros.size(), 1);
        QVERIFY2(erros.first().contains(QStringLiteral("desossa_leitura")), qPrintable(erros.first()));
        q->close();
        q->open();
        QCOMPARE(modelo.index(500, 0).data().toString(), QStringLiteral("500"));
        QCOMPARE(erros.size(), 1);
    }
};

QTEST_MAIN(TstLeituraParcial)
#include "tst_leituraparcial.moc"
