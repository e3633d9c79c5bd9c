#pragma once

#include <QHash>
#include <QTranslator>

// Translations of the toolkit's own texts (dialog buttons, calendar, grid menus), read from an
// INI file (UTF-8): one section per language, in the file's order, each line
// "Context/Source text=translated text". The first section is language 1.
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
    QStringList m_idiomas;
    QList<QHash<QString, QString>> m_secoes;
    QHash<QString, QString> m_textos;
    int m_idioma = 0;
    bool m_ativo = false;
};
