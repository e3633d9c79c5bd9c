#include "idioma.h"

#include <QCoreApplication>

TsiLangDispatcher::TsiLangDispatcher(QObject *parent) : QObject(parent) {}

TsiLangDispatcher::~TsiLangDispatcher()
{
    if (m_tradutor)
        QCoreApplication::removeTranslator(m_tradutor);
}

const QStringList &TsiLangDispatcher::Langs()
{
    static const QStringList idiomas{QStringLiteral("Portuguese"), QStringLiteral("Spanish"),
                                     QStringLiteral("English")};
    return idiomas;
}

void TsiLangDispatcher::setActiveLanguage(int idioma)
{
    m_ativo = idioma;
    if (m_tradutor) {
        QCoreApplication::removeTranslator(m_tradutor);
        delete m_tradutor;
        m_tradutor = nullptr;
    }
    const char *sufixo = idioma == 2 ? "es" : idioma == 3 ? "en" : nullptr;
    if (sufixo) {
        auto *tradutor = new QTranslator(this);
        if (tradutor->load(QStringLiteral(":/i18n/desossa_%1.qm").arg(QLatin1String(sufixo)))) {
            QCoreApplication::installTranslator(tradutor);
            m_tradutor = tradutor;
        } else {
            delete tradutor;
        }
    }
    emit idiomaMudou(idioma);
}
