/*
 * Reads an INI file into one hash per language section and serves the chosen hash to Qt's
 * translation lookup. Loading fills the sections alone: the texts in use change at the next
 * setLanguageIndex, which must therefore follow a load.
 */
#include "localizador.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

TcxLocalizer::TcxLocalizer(QObject *parent) : QTranslator(parent) {}

bool TcxLocalizer::LoadFromFile(const QString &arquivo)
{
    QFile f(arquivo);
    // A file that does not open leaves the sections loaded before untouched.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    m_idiomas.clear();
    m_secoes.clear();
    QTextStream entrada(&f);
    entrada.setEncoding(QStringConverter::Utf8);
    while (!entrada.atEnd()) {
        const QString linha = entrada.readLine().trimmed();
        if (linha.startsWith(u'[') && linha.endsWith(u']')) {
            m_idiomas << linha.mid(1, linha.size() - 2);
            m_secoes.append(QHash<QString, QString>());
            continue;
        }
        const qsizetype igual = linha.indexOf(u'=');
        // The first "=" splits the line, so a translation may contain "=" but a source text may
        // not.
        if (m_secoes.isEmpty() || igual <= 0 || linha.startsWith(u';'))
            continue;
        m_secoes.last().insert(linha.left(igual), linha.mid(igual + 1));
    }
    return !m_idiomas.isEmpty();
}

void TcxLocalizer::setLanguageIndex(int idioma)
{
    m_idioma = idioma;
    m_textos = idioma >= 1 && idioma <= m_secoes.size() ? m_secoes.at(idioma - 1) : QHash<QString, QString>();
}

void TcxLocalizer::setActive(bool ativo)
{
    if (ativo == m_ativo)
        return;
    m_ativo = ativo;
    if (ativo)
        QCoreApplication::installTranslator(this);
    else
        QCoreApplication::removeTranslator(this);
}

QString TcxLocalizer::translate(const char *context, const char *sourceText, const char *,
                                int) const
{
    // A missing key yields a null string, which Qt takes as "not translated here".
    return m_textos.value(QLatin1String(context) + u'/' + QString::fromUtf8(sourceText));
}

bool TcxLocalizer::isEmpty() const
{
    return m_textos.isEmpty();
}
