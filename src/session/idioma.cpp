/*
 * Switches the application's language by replacing the installed translators. Each switch removes
 * the previous set, loads Qt's own catalogue and then the embedded ones for the language, and
 * emits the change last. The translators in use are kept in m_tradutores, which the destructor
 * empties the same way.
 */
#include "idioma.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

TsiLangDispatcher::TsiLangDispatcher(QObject *parent) : QObject(parent) {}

TsiLangDispatcher::~TsiLangDispatcher()
{
    removeTradutores();
}

void TsiLangDispatcher::removeTradutores()
{
    for (QTranslator *tradutor : std::as_const(m_tradutores)) {
        QCoreApplication::removeTranslator(tradutor);
        delete tradutor;
    }
    m_tradutores.clear();
}

const QStringList &TsiLangDispatcher::Langs()
{
    // Language numbers start at 1, so a number is the position here plus one: Spanish, at position
    // 1, is language 2.
    static const QStringList idiomas{QStringLiteral("Portuguese"), QStringLiteral("Spanish"),
                                     QStringLiteral("English")};
    return idiomas;
}

QLocale TsiLangDispatcher::localeDoIdioma(int idioma)
{
    switch (idioma) {
    case 2:
        return QLocale(QLocale::Spanish);
    case 3:
        return QLocale(QLocale::English, QLocale::UnitedStates);
    // Any number other than 2 or 3 falls back to Brazilian Portuguese.
    default:
        return QLocale(QLocale::Portuguese, QLocale::Brazil);
    }
}

void TsiLangDispatcher::setActiveLanguage(int idioma)
{
    m_ativo = idioma;
    removeTradutores();
    // Qt's own catalogue of the language (Portuguese too: Qt's source texts are English).
    auto *qt = new QTranslator(this);
    if (qt->load(localeDoIdioma(idioma), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        m_tradutores.append(qt);
    } else {
        delete qt;
    }
    // Portuguese has no suffix: no embedded catalogue is loaded and the texts appear as written in
    // the source.
    const char *sufixo = idioma == 2 ? "es" : idioma == 3 ? "en" : nullptr;
    if (sufixo) {
        const QStringList arquivos = QDir(QStringLiteral(":/i18n"))
                                         .entryList({QStringLiteral("*_%1.qm").arg(QLatin1String(sufixo))});
        for (const QString &arquivo : arquivos) {
            auto *tradutor = new QTranslator(this);
            if (tradutor->load(QStringLiteral(":/i18n/") + arquivo)) {
                // Qt searches the latest installed translator first, so these take precedence over
                // Qt's catalogue.
                QCoreApplication::installTranslator(tradutor);
                m_tradutores.append(tradutor);
            } else {
                delete tradutor;
            }
        }
    }
    // Emitted after the installs, so that receivers fetching their texts again get the new
    // language.
    emit idiomaMudou(idioma);
}
