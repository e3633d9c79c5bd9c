/*
 * Plays a WAV file for each kind of sound and falls back to a beep. TocarSom() hands the kind to
 * an installed replacement if there is one; otherwise it finds the file, gets that file's player
 * from a shared table and starts it. The replacements for sound and beep are kept in
 * function-level statics, which are built on first use.
 */
#include "som.h"

#include "session/datamodule.h"
#include "session/plataforma.h"

#include <QApplication>
#include <QFileInfo>
#include <QHash>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

namespace {

std::function<void(int)> &somInstalado()
{
    static std::function<void(int)> som;
    return som;
}

std::function<void()> &bipeInstalado()
{
    static std::function<void()> bipe;
    return bipe;
}

// One player per file, loaded once. A file that turns out not to be playable (its loading ends
// in error) beeps for the play that was waiting for it.
class Reprodutor : public QSoundEffect {
public:
    Reprodutor(const QString &arquivo, QObject *dono) : QSoundEffect(dono)
    {
        // Connected before setSource(), so that a status change raised while the source is being
        // set is not missed.
        connect(this, &QSoundEffect::statusChanged, this, [this] {
            if (status() == QSoundEffect::Error && m_aguardando)
                Bipe();
            if (status() != QSoundEffect::Loading)
                m_aguardando = false;
        });
        setSource(QUrl::fromLocalFile(arquivo));
    }

    void toca()
    {
        switch (status()) {
        case QSoundEffect::Error:
            Bipe();
            break;
        case QSoundEffect::Ready:
            play();
            break;
        // The file is still loading: play() is requested now, and the flag makes a later load
        // error beep. Several requests during one load give a single beep.
        default:
            m_aguardando = true;
            play();
            break;
        }
    }

private:
    bool m_aguardando = false;
};

// The players live with the data module (until LibExit), or with the application.
Reprodutor *reprodutorDe(const QString &arquivo)
{
    static QHash<QString, QPointer<Reprodutor>> reprodutores;
    QPointer<Reprodutor> &reprodutor = reprodutores[arquivo];
    // The QPointer turns null when the owner destroys the player, so the next request builds a new
    // one under the owner of that moment.
    if (!reprodutor) {
        QObject *dono = TDataModule_Library::instancia();
        reprodutor = new Reprodutor(arquivo, dono ? dono : qApp);
    }
    return reprodutor;
}

} // namespace

QString ArquivoSom(int Tipo)
{
    if (Tipo == 0)
        return plataforma::configuracao(QStringLiteral("sons/ok"), QStringLiteral("c:\\work\\ok.wav"));
    return plataforma::configuracao(QStringLiteral("sons/erro"), QStringLiteral("C:\\Work\\Erro.wav"));
}

void TocarSom(int Tipo)
{
    if (somInstalado()) {
        somInstalado()(Tipo);
        return;
    }
    try {
        const QString arquivo = ArquivoSom(Tipo);
        // Tested on every play, so a file removed after loading beeps although its player is still
        // in the table.
        if (!QFileInfo(arquivo).isFile()) {
            Bipe();
            return;
        }
        reprodutorDe(arquivo)->toca();
    } catch (const std::exception &) {
        Bipe();
    }
}

void Bipe()
{
    if (bipeInstalado())
        bipeInstalado()();
    else
        QApplication::beep();
}

void instalaSom(std::function<void(int)> som)
{
    somInstalado() = std::move(som);
}

void instalaBipe(std::function<void()> bipe)
{
    bipeInstalado() = std::move(bipe);
}
