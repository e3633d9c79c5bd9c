// Date-times are the plant's wall-clock (the server's clock in the server's zone), whatever the
// workstation's zone: bound, stored, read and compared as the same digits. The suite runs with the
// server and the workstation in different zones; the tests also move the workstation's zone.
#include "bancoteste.h"

#include "session/consulta.h"
#include "session/datahora.h"
#include "session/datamodule.h"
#include "session/rotinas.h"
#include "session/tquery.h"

#include <QSqlQuery>
#include <QTest>
#include <QTimeZone>

#include <cstdlib>
#include <ctime>

class TstDataHora : public QObject {
    Q_OBJECT
    BancoTeste *banco = nullptr;
    TDataModule_Library *modulo = nullptr;

    // A value as the server holds it, as text.
    QString textoServidor(const QString &sql)
    {
        QSqlQuery q(modulo->Database1);
        if (!q.exec(sql) || !q.next())
            return {};
        return q.value(0).toString();
    }

    static void mudaZonaLocal(const QByteArray &zona)
    {
        qputenv("TZ", zona);
        tzset();
    }

private slots:
    void initTestCase()
    {
        banco = new BancoTeste;
        modulo = new TDataModule_Library;
        modulo->adotaConexao(banco->conectaOperador());
        Consulta(QStringLiteral("create temporary table momentos (id integer, momento timestamp(3), "
                                "com_zona timestamptz, dia date)"))
            .executa();
    }
    void cleanupTestCase()
    {
        delete modulo;
        delete banco;
    }

    void leTexto_data()
    {
        QTest::addColumn<QByteArray>("texto");
        QTest::addColumn<QDateTime>("esperado");
        const auto planta = [](int h, int m, int s, int ms) { return DataHoraPlanta(QDate(2026, 3, 8), QTime(h, m, s, ms)); };
        QTest::newRow("whole seconds") << QByteArray("2026-03-08 02:30:00") << planta(2, 30, 0, 0);
        QTest::newRow("milliseconds") << QByteArray("2026-03-08 02:30:00.125") << planta(2, 30, 0, 125);
        QTest::newRow("one fraction digit") << QByteArray("2026-03-08 02:30:00.5") << planta(2, 30, 0, 500);
        QTest::newRow("microseconds") << QByteArray("2026-03-08 23:59:59.999999") << planta(23, 59, 59, 999);
        QTest::newRow("offset of the session") << QByteArray("2026-03-08 02:30:00-11") << planta(2, 30, 0, 0);
        QTest::newRow("offset with minutes") << QByteArray("2026-03-08 02:30:00.1+05:30") << planta(2, 30, 0, 100);
        QTest::newRow("no time") << QByteArray("2026-03-08") << QDateTime();
        QTest::newRow("not a date") << QByteArray("2026-13-08 02:30:00") << QDateTime();
        QTest::newRow("infinity") << QByteArray("infinity") << QDateTime();
        QTest::newRow("letters after") << QByteArray("2026-03-08 02:30:00 BC") << QDateTime();
        QTest::newRow("empty fraction") << QByteArray("2026-03-08 02:30:00.") << QDateTime();
    }
    void leTexto()
    {
        QFETCH(QByteArray, texto);
        QFETCH(QDateTime, esperado);
        const QDateTime lido = LeDataHoraBanco(texto);
        QCOMPARE(lido.isValid(), esperado.isValid());
        if (esperado.isValid()) {
            QCOMPARE(lido, esperado);
            QCOMPARE(lido.timeSpec(), Qt::UTC);
        }
    }

    // What the module binds is stored as the same digits, read back as the same digits, and shown
    // as them, in whatever zone the workstation is (one of them in its daylight-saving gap).
    void idaEVolta_data()
    {
        QTest::addColumn<QByteArray>("zonaLocal");
        QTest::newRow("workstation 25 hours ahead") << QByteArray("Pacific/Kiritimati");
        QTest::newRow("workstation with daylight saving") << QByteArray("America/New_York");
        QTest::newRow("workstation half an hour off") << QByteArray("Asia/Kolkata");
    }
    void idaEVolta()
    {
        QFETCH(QByteArray, zonaLocal);
        const QByteArray anterior = qgetenv("TZ");
        mudaZonaLocal(zonaLocal);
        // 02:30 on 8 March 2026 does not exist in New York.
        const QDateTime planta = DataHoraPlanta(QDate(2026, 3, 8), QTime(2, 30, 15, 250));
        const QDateTime local(QDate(2026, 12, 1), QTime(13, 5, 9)); // the workstation's own time spec
        Consulta(QStringLiteral("delete from momentos")).executa();
        Consulta(QStringLiteral("insert into momentos (id, momento, com_zona, dia) values (1, :M, :Z, :D), (2, :L, :LZ, :D)"))
            .bind(QStringLiteral("M"), planta)
            .bind(QStringLiteral("Z"), planta)
            .bind(QStringLiteral("L"), local)
            .bind(QStringLiteral("LZ"), local)
            .bind(QStringLiteral("D"), QDate(2026, 3, 8))
            .executa();
        QCOMPARE(textoServidor("select momento::text from momentos where id = 1"), QStringLiteral("2026-03-08 02:30:15.25"));
        QCOMPARE(textoServidor("select to_char(com_zona, 'YYYY-MM-DD HH24:MI:SS') from momentos where id = 1"),
                 QStringLiteral("2026-03-08 02:30:15"));
        QCOMPARE(textoServidor("select momento::text from momentos where id = 2"), QStringLiteral("2026-12-01 13:05:09"));

        Consulta leitura(QStringLiteral("select momento, com_zona, dia from momentos order by id"));
        leitura.executa();
        QVERIFY(leitura.proximo());
        QCOMPARE(leitura.valor(0).toDateTime(), planta);
        QCOMPARE(leitura.valor(1).toDateTime(), DataHoraPlanta(QDate(2026, 3, 8), QTime(2, 30, 15, 250)));
        QCOMPARE(leitura.valor(2).toDate(), QDate(2026, 3, 8));
        QCOMPARE(TextoValor(leitura.valor(0)), QStringLiteral("08/03/2026 02:30:15"));

        TQuery dados;
        dados.SQL << QStringLiteral("select id, momento from momentos where momento = :M");
        dados.setParam(QStringLiteral("M"), planta);
        dados.open();
        QCOMPARE(dados.recordCount(), 1);
        QCOMPARE(dados.fieldValue(QStringLiteral("MOMENTO")).toDateTime(), planta);
        dados.TabelaAtualizacao = QStringLiteral("momentos");
        dados.CamposChave = {QStringLiteral("ID")};
        dados.setFieldValue(QStringLiteral("MOMENTO"), planta.addSecs(3600));
        dados.post();
        QCOMPARE(textoServidor("select momento::text from momentos where id = 1"), QStringLiteral("2026-03-08 03:30:15.25"));
        mudaZonaLocal(anterior);
    }

    // The plant's clock is the server's wall-clock in the server's zone; the instant is the same
    // moment everywhere.
    void relogioDaPlanta()
    {
        const QDateTime servidor = DataHoraServidor();
        const QDateTime esperado = DataHoraPlanta(QDateTime::fromString(
            textoServidor("select to_char(localtimestamp(0), 'YYYY-MM-DD\"T\"HH24:MI:SS')"), Qt::ISODate));
        QVERIFY2(qAbs(servidor.secsTo(esperado)) < 5, qPrintable(servidor.toString() + QStringLiteral(" / ") + esperado.toString()));
        QCOMPARE(servidor.time().msec(), 0);
        QVERIFY(qAbs(InstanteServidor().secsTo(QDateTime::currentDateTimeUtc())) < 5);
        // The instant moved by the server's offset is the plant's wall-clock.
        const int offset = textoServidor("select extract(timezone from now())::integer").toInt();
        QVERIFY(qAbs(InstanteServidor().addSecs(offset).secsTo(DataHoraServidor())) < 5);
    }
};

QTEST_MAIN(TstDataHora)
#include "tst_datahora.moc"
