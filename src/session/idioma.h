#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QTranslator>

// The module's language dispatcher: 1 Portuguese (the source texts), 2 Spanish, 3 English.
// Choosing a language installs the matching translations (every ":/i18n/*_es.qm" or
// "*_en.qm", one file per layer of the module) into the application; every screen
// retranslates itself on the LanguageChange event that follows. A number outside 1 to 3 is
// accepted and shows the Portuguese texts. Qt's own texts (the buttons and captions of its
// standard dialogs, the edit menus) follow through Qt's catalogue of the language, when the
// system has it.
class TsiLangDispatcher : public QObject {
    Q_OBJECT
public:
    explicit TsiLangDispatcher(QObject *parent = nullptr);
    ~TsiLangDispatcher() override;

    static const QStringList &Langs(); // "Portuguese", "Spanish", "English"
    int ActiveLanguage() const { return m_ativo; }
    void setActiveLanguage(int idioma);
    // The locale of a language (day and month names of Qt's own date widgets): Brazilian
    // Portuguese, Spanish or American English; Portuguese for any other number.
    static QLocale localeDoIdioma(int idioma);

signals:
    void idiomaMudou(int idioma);

private:
    void removeTradutores();

    int m_ativo = 1;
    QList<QTranslator *> m_tradutores;
};
