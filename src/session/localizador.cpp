#include "localizador.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSettings>

TcxLocalizer::TcxLocalizer(QObject *parent) : QTranslator(parent) {}

bool TcxLocalizer::LoadFromFile(const QString &arquivo)
{
    if (!QFileInfo(arquivo).isFile())
        return false;
    m_arquivo = arquivo;
    QSettings ini(arquivo, QSettings::IniFormat);
    m_idiomas = ini.childGroups();
    return !m_idiomas.isEmpty();
}

void TcxLocalizer::setLanguageIndex(int idioma)
{
    m_idioma = idioma;
    m_textos.clear();
    if (idioma < 1 || idioma > m_idiomas.size())
        return;
    QSettings ini(m_arquivo, QSettings::IniFormat);
    ini.beginGroup(m_idiomas.at(idioma - 1));
    // Keys are "Context/Source text"; QSettings reads "/" as a group separator.
    const QStringList chaves = ini.allKeys();
    for (const QString &chave : chaves)
        m_textos.insert(chave, ini.value(chave).toString());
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
    return m_textos.value(QLatin1String(context) + u'/' + QString::fromUtf8(sourceText));
}

bool TcxLocalizer::isEmpty() const
{
    return m_textos.isEmpty();
}
