// The statements of label reading against a real plant database: the stock lot of a read
// label (only units in stock, in the company's warehouses, with their computed columns) and the
// slaughter record of a carcass or of the quarter a lot came from, with its provenance by side.
#include "support/bancoteste.h"

#include "production/station/reading/leituraetiqueta.h"
#include "session/datamodule.h"
#include "session/tquery.h"

#include <QFile>
#include <QTest>

#include <memory>

namespace {

// Reads one column from each row in the order the query returned it, so comparing the list with
// the expected one also checks the order and shows a lot or record that came twice. A null would
// read as 0 here.
QList<qint64> ids(const TQuery &query, const QString &campo)
{
    QList<qint64> valores;
    const int indice = query.fields().indexOf(campo);
    for (int linha = 0; linha < query.recordCount(); ++linha)
        valores << query.rowValue(linha, indice).toLongLong();
    return valores;
}

} // namespace

// Read-only tests: the plant is loaded once and no test changes it, so the data rows can run in
// any order and there is no per-test reset.
class TstLeituraDados : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void loteEntrada_data();
    void loteEntrada();
    void colunasLoteEntrada_data();
    void colunasLoteEntrada();
    void registroAbate_data();
    void registroAbate();

private:
    std::unique_ptr<BancoTeste> m_banco;
    // Owned by this class without a smart pointer, because it has to be deleted at a fixed point
    // of cleanupTestCase, before the connection it adopted is closed.
    TDataModule_Library *m_modulo = nullptr;
};

void TstLeituraDados::initTestCase()
{
    m_banco = std::make_unique<BancoTeste>();
    // The handle is local, but Qt keeps the connection itself under the name "host", which is how
    // cleanupTestCase closes it later.
    QSqlDatabase host = m_banco->conectaOperador(QStringLiteral("host"));
    m_modulo = new TDataModule_Library;
    // The queries of the tests are given no connection of their own, so the module adopts the
    // operator's before the first of them opens.
    m_modulo->adotaConexao(host);
    QFile planta(QStringLiteral(PLANTA_LEITURA_SQL));
    QVERIFY(planta.open(QIODevice::ReadOnly));
    m_banco->executa(QString::fromUtf8(planta.readAll()));
}

void TstLeituraDados::cleanupTestCase()
{
    // Setup undone backwards: the module that adopted the connection, then the connection, and the
    // test database last, when neither can still be using it.
    delete m_modulo;
    BancoTeste::fecha(QStringLiteral("host"));
    m_banco.reset();
}

void TstLeituraDados::loteEntrada_data()
{
    // The three columns are the two parameters of the statement and the exact lots it must return;
    // an empty list means that the query opens without error and finds nothing.
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<int>("empresa");
    QTest::addColumn<QList<qint64>>("esperados");
    // 1302 cancelled, 1303 shipped, 1304 tied to an order item: only 1301 is in stock.
    QTest::newRow("label in stock") << "R100000000130111" << 1 << QList<qint64>{1301};
    // The same label as the row above is on lots of both companies, so only the company parameter
    // decides between 1301 and 1305.
    QTest::newRow("the other company's warehouse") << "R100000000130111" << 2 << QList<qint64>{1305};
    QTest::newRow("side B") << "R100000000130121" << 1 << QList<qint64>{1306};
    QTest::newRow("box label") << "00000130800013" << 1 << QList<qint64>{1308};
    // Box 1308 was found for company 1 just above, so the empty result comes from the company and
    // not from an unknown label.
    QTest::newRow("box of another company") << "00000130800013" << 2 << QList<qint64>{};
    QTest::newRow("unknown") << "R999999999999911" << 1 << QList<qint64>{};
    QTest::newRow("blank") << "" << 1 << QList<qint64>{};
    // The quotes are part of the label. Pasted into the SQL text they would close the literal and
    // add a condition that is true for each row; bound as a parameter, the text is just a label
    // that no lot has.
    QTest::newRow("hostile") << "R1' or '1'='1" << 1 << QList<qint64>{};
}

void TstLeituraDados::loteEntrada()
{
    QFETCH(QString, caixa);
    QFETCH(int, empresa);
    QFETCH(QList<qint64>, esperados);
    TQuery q;
    q.SQL = SqlLoteEntrada();
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), empresa);
    q.setParam(QStringLiteral("NUMERO_CAIXA"), caixa);
    q.open();
    // The whole list is compared, so a lot that is out of stock and slips in fails the row just as
    // a missing one does.
    QCOMPARE(ids(q, QStringLiteral("ID_LOTE_ENTRADA")), esperados);
}

void TstLeituraDados::colunasLoteEntrada_data()
{
    QTest::addColumn<QString>("caixa");
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QVariant>("esperado");
    const QString quarto = QStringLiteral("R100000000130111");
    const QString caixa = QStringLiteral("00000130800013");
    // The row name joins label and column, as in "R100000000130111 QUANTIDADE", so a failure names
    // the computed column that went wrong. A label and column pair should therefore appear once.
    const auto nova = [](const QString &c, const char *coluna, const QVariant &v) {
        QTest::addRow("%s %s", qPrintable(c), coluna) << c << QString::fromLatin1(coluna) << v;
    };
    // A product that does not count shipped quantities counts one per lot.
    nova(quarto, "QUANTIDADE", 1);
    nova(caixa, "QUANTIDADE", 3);
    nova(quarto, "BLOQUEADO", 0);
    nova(QStringLiteral("R100000000130121"), "BLOQUEADO", 1);
    nova(quarto, "PRODUTO_COMPOSTO", 0);
    nova(caixa, "PRODUTO_COMPOSTO", 1);
    nova(quarto, "DESMONTAR_AUTOMATICO", 0);
    nova(caixa, "DESMONTAR_AUTOMATICO", 1);
    nova(quarto, "ID_QUARTEIO", 1301);
    // A null QVariant asks for a null column. The quarter has a quartering and no receiving, and
    // the box is the other way round, so each origin is checked both filled and null.
    nova(caixa, "ID_QUARTEIO", QVariant());
    nova(caixa, "ID_RECEPCAO_PRODUTO", 1301);
    nova(quarto, "ID_RECEPCAO_PRODUTO", QVariant());
    nova(caixa, "CODIGO_PRODUTO", QStringLiteral("1302"));
    nova(caixa, "DESC_PRODUTO", QStringLiteral("CAIXA DE ACEM LEITURA"));
    nova(QStringLiteral("00000130900013"), "FORMA_MOVIMENTACAO", QStringLiteral("S"));
    nova(QStringLiteral("00000130900013"), "MOVIMENTACAO_PRODUCAO", QStringLiteral("M"));
    nova(quarto, "TIPO_CLASSIFICACAO", QStringLiteral("CSO"));
    nova(quarto, "DATA_ABATE", QDate(2030, 6, 13));
    nova(quarto, "ESPECIE_MOVIMENTO", QStringLiteral("PRO"));
    nova(caixa, "ID_PALLET", 1301);
}

void TstLeituraDados::colunasLoteEntrada()
{
    QFETCH(QString, caixa);
    QFETCH(QString, coluna);
    QFETCH(QVariant, esperado);
    TQuery q;
    q.SQL = SqlLoteEntrada();
    q.setParam(QStringLiteral("CODIGO_EMPRESA"), 1);
    q.setParam(QStringLiteral("NUMERO_CAIXA"), caixa);
    q.open();
    // Exactly one lot must match, otherwise the value read next could belong to another row.
    QCOMPARE(q.recordCount(), 1);
    const QVariant valor = q.fieldValue(coluna);
    // Null is tested first: compared as text, a null and an empty string would both read as "" and
    // the difference would be lost. Whole numbers are compared as doubles, so a numeric column
    // that comes back as "3.000" still equals 3.
    if (esperado.isNull())
        QVERIFY2(valor.isNull(), qPrintable(valor.toString()));
    else if (esperado.typeId() == QMetaType::Int)
        QCOMPARE(valor.toString().toDouble(), esperado.toDouble());
    else if (esperado.typeId() == QMetaType::QDate)
        QCOMPARE(valor.toDate(), esperado.toDate());
    else
        QCOMPARE(valor.toString(), esperado.toString());
}

void TstLeituraDados::registroAbate_data()
{
    // The first three columns are the statement's parameters. The list holds all the records
    // expected, and the columns after it describe only the first of them.
    QTest::addColumn<QVariant>("carcaca");
    QTest::addColumn<QVariant>("lote");
    QTest::addColumn<QVariant>("banda");
    QTest::addColumn<QList<qint64>>("registros");
    QTest::addColumn<int>("procedencia");
    QTest::addColumn<QString>("loteEtiqueta");
    QTest::addColumn<QString>("dia");
    QTest::addColumn<int>("idadeMinima");
    QTest::addColumn<int>("idadeMaxima");
    QTest::addColumn<QString>("numeroLote");
    const QVariant nulo;
    const QString a = QStringLiteral("A"), b = QStringLiteral("B");
    const qint64 r1 = 1000000001301, r2 = 1000000001302, r3 = 1000000001303;
    QTest::newRow("carcass, side A") << QVariant(13001) << nulo << QVariant(a) << QList<qint64>{r1} << 1311 << "0042"
                                     << "17" << 12 << 24 << "L1301";
    // Same carcass and record as side A; only the provenance moves, from 1311 to 1312.
    QTest::newRow("carcass, side B") << QVariant(13001) << nulo << QVariant(b) << QList<qint64>{r1} << 1312 << "0042"
                                     << "17" << 12 << 24 << "L1301";
    QTest::newRow("no side counts as A") << QVariant(13001) << nulo << nulo << QList<qint64>{r1} << 1311 << "0042"
                                         << "17" << 12 << 24 << "L1301";
    // Carcass 0 matches nothing, so the record can only be reached through the quarter's lot.
    QTest::newRow("quarter's lot") << QVariant(0) << QVariant(1301) << QVariant(a) << QList<qint64>{r1} << 1311 << "0042"
                                   << "17" << 12 << 24 << "L1301";
    // Both parameters lead to the same record, which must not be returned twice.
    QTest::newRow("carcass and its own quarter: one row")
        << QVariant(13001) << QVariant(1301) << QVariant(b) << QList<qint64>{r1} << 1312 << "0042" << "17" << 12 << 24
        << "L1301";
    // Side B of this record would give 1312, as above; lot 1306 carries 1313 itself and that value
    // is taken.
    QTest::newRow("lot's own provenance wins") << QVariant(0) << QVariant(1306) << QVariant(b) << QList<qint64>{r1} << 1313
                                               << "0042" << "17" << 12 << 24 << "L1301";
    QTest::newRow("received quarter: the receiving's destination, the ear tag")
        << QVariant(0) << QVariant(1307) << QVariant(a) << QList<qint64>{r2} << 1312 << "0007" << "BR1302" << 0 << 0
        << "L1302";
    QTest::newRow("slaughter lot's destination") << QVariant(13003) << nulo << QVariant(a) << QList<qint64>{r3} << 1313
                                                 << "0043" << "" << 12 << 24 << "L1301";
    // Two records come back. The first, r1, keeps its own 1311 although lot 1307 brings 1312 to r2
    // in the row for the received quarter.
    QTest::newRow("the receiving is only for the quarter's record")
        << QVariant(13001) << QVariant(1307) << QVariant(a) << QList<qint64>{r1, r2} << 1311 << "0042" << "17" << 12
        << 24 << "L1301";
    QTest::newRow("none") << QVariant(99999) << QVariant(9999) << QVariant(a) << QList<qint64>{} << 0 << "" << "" << 0
                          << 0 << "";
}

void TstLeituraDados::registroAbate()
{
    QFETCH(QVariant, carcaca);
    QFETCH(QVariant, lote);
    QFETCH(QVariant, banda);
    QFETCH(QList<qint64>, registros);
    QFETCH(int, procedencia);
    QFETCH(QString, loteEtiqueta);
    QFETCH(QString, dia);
    QFETCH(int, idadeMinima);
    QFETCH(int, idadeMaxima);
    QFETCH(QString, numeroLote);
    TQuery q;
    q.SQL = SqlRegistroAbate();
    q.setParam(QStringLiteral("ID_CARCACA_PESAGEM"), carcaca);
    q.setParam(QStringLiteral("ID_LOTE_ENTRADA"), lote);
    q.setParam(QStringLiteral("BANDA"), banda);
    q.open();
    QCOMPARE(ids(q, QStringLiteral("ID_REGISTRO_ABATE")), registros);
    // With no record there is nothing to read, so the zeros and blanks of the "none" row are never
    // compared.
    if (registros.isEmpty())
        return;
    q.first();
    QCOMPARE(q.fieldValue(QStringLiteral("ID_DESTINO_PROCEDENCIA")).toInt(), procedencia);
    QCOMPARE(q.fieldValue(QStringLiteral("LOTE_ETIQUETA")).toString(), loteEtiqueta);
    QCOMPARE(q.fieldValue(QStringLiteral("DIA")).toString(), dia);
    // A null age also reads as 0 here, so a row that expects 0 accepts both.
    QCOMPARE(q.fieldValue(QStringLiteral("IDADE_MINIMA")).toInt(), idadeMinima);
    QCOMPARE(q.fieldValue(QStringLiteral("IDADE_MAXIMA")).toInt(), idadeMaxima);
    QCOMPARE(q.fieldValue(QStringLiteral("NUMERO_LOTE")).toString(), numeroLote);
    // Every column of the record comes along.
    QVERIFY(q.fields().indexOf(QStringLiteral("CLASSIFICACAO_CHILE_B")) >= 0);
    QVERIFY(q.fields().indexOf(QStringLiteral("DATA_ABATE")) >= 0);
}

QTEST_MAIN(TstLeituraDados)
#include "tst_leituradados.moc"
