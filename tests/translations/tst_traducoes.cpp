// Every text that the module shows through tr() or QCoreApplication::translate has a finished
// Spanish and English translation in translations/, which keeps the text's placeholders (%1...)
// and line breaks. lupdate reads the sources as the release tools do; a text it cannot place in
// a context (a tr() outside a class) is a failure too, since no translation could ever reach it.
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <algorithm>
#include <tuple>

namespace {

// The key of a message. All three fields take part in the order, so one source text under two
// contexts, or with two comments, counts as two texts, each needing its own translation.
struct Texto {
    QString contexto;
    QString fonte;
    QString comentario;
    friend bool operator<(const Texto &a, const Texto &b)
    {
        return std::tie(a.contexto, a.fonte, a.comentario) < std::tie(b.contexto, b.fonte, b.comentario);
    }
};

struct Traducao {
    QStringList formas; // one, or the numerus forms
    bool terminada = false;
};

// The messages of a .ts file: (context, source, comment) -> translation.
QMap<Texto, Traducao> leTs(const QString &arquivo, QString &erro)
{
    QMap<Texto, Traducao> mensagens;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) {
        erro = f.errorString();
        return mensagens;
    }
    QXmlStreamReader xml(&f);
    // contexto outlives a message, since one name element serves the messages after it until the
    // next; texto, traducao and numerus start anew at each message.
    QString contexto;
    Texto texto;
    Traducao traducao;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"message") {
            // Besides having no type attribute, a finished message needs at least one form and no
            // empty one.
            traducao.terminada = traducao.terminada && !traducao.formas.isEmpty()
                                 && std::none_of(traducao.formas.cbegin(), traducao.formas.cend(),
                                                 [](const QString &t) { return t.isEmpty(); });
            // On a duplicate key the first finished translation stays; an unfinished one gives way
            // to a later entry.
            if (!mensagens.value(texto).terminada)
                mensagens.insert(texto, traducao);
            continue;
        }
        if (!xml.isStartElement())
            continue;
        const auto nome = xml.name();
        if (nome == u"name") {
            contexto = xml.readElementText();
        } else if (nome == u"message") {
            texto = {contexto, {}, {}};
            traducao = {};
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (nome == u"source") {
            texto.fonte = xml.readElementText();
        } else if (nome == u"comment") {
            texto.comentario = xml.readElementText();
        } else if (nome == u"translation") {
            // Any type attribute, such as unfinished, vanished or obsolete, means that the
            // translation does not count.
            traducao.terminada = xml.attributes().value(QLatin1String("type")).isEmpty();
            // A numerus translation holds numerusform elements, on which readElementText would
            // raise an error; the branch below collects them one by one.
            if (!numerus)
                traducao.formas << xml.readElementText();
        } else if (nome == u"numerusform") {
            traducao.formas << xml.readElementText();
        }
    }
    // A parse error also makes atEnd true, so the loop ends and the cause is told here.
    if (xml.hasError())
        erro = QStringLiteral("%1:%2: %3").arg(arquivo).arg(xml.lineNumber()).arg(xml.errorString());
    return mensagens;
}

// The placeholders of a text (%1, %2, ... in order) and its line breaks.
QStringList marcas(const QString &texto)
{
    static const QRegularExpression marca(QStringLiteral("%L?[0-9]+|\\n"));
    QStringList lista;
    for (const QRegularExpressionMatch &m : marca.globalMatch(texto))
        lista << m.captured();
    // Sorting lets a translation reorder its placeholders: "%1 of %2" and "%2 de %1" both give %1,
    // %2. Repeats stay in the list, so using one twice instead of once is a difference, and so is
    // %L1 for %1.
    std::sort(lista.begin(), lista.end());
    return lista;
}

QString descreve(const Texto &t)
{
    QString fonte = t.fonte;
    fonte.replace(u'\n', QStringLiteral("\\n"));
    return QStringLiteral("%1: \"%2\"").arg(t.contexto, fonte);
}

} // namespace

// initTestCase has lupdate extract the sources into a fresh .ts file and fills m_textos and
// m_semContexto; the tests then check these, with the files in translations/ as the other side. Qt
// Test runs initTestCase first and skips the tests if it fails.
class TstTraducoes : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_pasta;
    QMap<Texto, Traducao> m_textos;
    QStringList m_semContexto;

private slots:
    void initTestCase()
    {
        QVERIFY(m_pasta.isValid());
        const QString ts = m_pasta.filePath(QStringLiteral("fontes.ts"));
        QProcess lupdate;
        // Both channels are merged so that one read finds the lines about texts without context on
        // either of them.
        lupdate.setProcessChannelMode(QProcess::MergedChannels);
        lupdate.start(QStringLiteral(DESOSSA_LUPDATE),
                      {QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                       QStringLiteral(DESOSSA_FONTES), QStringLiteral("-ts"), ts});
        QVERIFY2(lupdate.waitForFinished(240000), qPrintable(lupdate.errorString()));
        const QString saida = QString::fromLocal8Bit(lupdate.readAll());
        QCOMPARE(lupdate.exitCode(), 0);
        for (const QString &linha : saida.split(u'\n', Qt::SkipEmptyParts))
            if (linha.contains(QLatin1String("without context")))
                m_semContexto << linha.trimmed();
        QString erro;
        m_textos = leTs(ts, erro);
        QVERIFY2(erro.isEmpty(), qPrintable(erro));
        // A floor on the count: with no texts extracted, traduzidos would have nothing to miss.
        QVERIFY(m_textos.size() > 100);
    }

    // A tr() outside a class (or a helper that lupdate does not know) hides its texts.
    void textosComContexto()
    {
        QVERIFY2(m_semContexto.isEmpty(), qPrintable(m_semContexto.join(u'\n')));
    }

    void traduzidos_data()
    {
        QTest::addColumn<QString>("idioma");
        QTest::newRow("espanhol") << QStringLiteral("es");
        QTest::newRow("inglês") << QStringLiteral("en");
    }

    void traduzidos()
    {
        QFETCH(QString, idioma);
        QMap<Texto, Traducao> traducoes;
        const QDir pasta(QStringLiteral(DESOSSA_TRADUCOES));
        const QStringList arquivos = pasta.entryList({QStringLiteral("*_%1.ts").arg(idioma)}, QDir::Files);
        QVERIFY(!arquivos.isEmpty());
        // Failures are collected so that one run lists them all instead of stopping at the first.
        QStringList falhas;
        for (const QString &arquivo : arquivos) {
            QString erro;
            const QMap<Texto, Traducao> doArquivo = leTs(pasta.filePath(arquivo), erro);
            QVERIFY2(erro.isEmpty(), qPrintable(erro));
            for (auto it = doArquivo.cbegin(); it != doArquivo.cend(); ++it) {
                // Unfinished entries stay out of traducoes, so their texts are reported below as
                // having no translation unless another file has them finished.
                if (!it->terminada)
                    continue;
                for (const QString &forma : it->formas)
                    if (marcas(forma) != marcas(it.key().fonte))
                        falhas << QStringLiteral("%1 (%2): the placeholders or line breaks differ: \"%3\"")
                                      .arg(descreve(it.key()), arquivo, QString(forma).replace(u'\n', QStringLiteral("\\n")));
                traducoes.insert(it.key(), *it);
            }
        }
        // The lookup is by the whole key, so a source text edited since its translation no longer
        // matches and is reported.
        for (auto it = m_textos.cbegin(); it != m_textos.cend(); ++it)
            if (!traducoes.contains(it.key()))
                falhas << QStringLiteral("%1: no translation").arg(descreve(it.key()));
        QVERIFY2(falhas.isEmpty(), qPrintable(QStringLiteral("%1 text(s):\n").arg(falhas.size()) + falhas.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TstTraducoes)
#include "tst_traducoes.moc"
