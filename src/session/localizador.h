#pragma once

#include <QHash>
#include <QTranslator>

// Translations of the toolkit's own texts (dialog buttons, calendar, grid menus), read from an
// INI file: one section per language, in order, each key "Context/Source text" with the
// translated text as its value. The first section is language 1.
class TcxLocalizer : public QTranslator {
    Q_OBJECT
public:
    explicit TcxLocalizer(QObject *parent = nullptr);

    bool LoadFromFile(const QString &arquivo);
    QStringList idiomas() const { return m_idiomas; }
    void setLanguageIndex(int idioma); // 1-based
    int languageIndex() const { return m_idioma; }
    bool Active() const { return m_ativo; }
    void setActive(bool ativo);

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override;
    bool isEmpty() const override;

private:
    QString m_arquivo;
    QStringList m_idiomas;
    QHash<QString, QString> m_textos;
    int m_idioma = 0;
    bool m_ativo = false;
};
