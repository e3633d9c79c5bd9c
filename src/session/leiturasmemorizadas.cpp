/*
 * Keeps values by key while at least one LeiturasMemorizadas object exists, and forgets them all
 * when the last one is destroyed.
 */
#include "session/leiturasmemorizadas.h"

namespace {

int g_ativas = 0;
QHash<QString, std::any> g_guardadas;

} // namespace

LeiturasMemorizadas::LeiturasMemorizadas()
{
    ++g_ativas;
}

LeiturasMemorizadas::~LeiturasMemorizadas()
{
    if (--g_ativas == 0)
        g_guardadas.clear();
}

bool LeiturasMemorizadas::ativas()
{
    return g_ativas > 0;
}

void LeiturasMemorizadas::guarda(const QString &chave, std::any valor)
{
    if (ativas())
        g_guardadas.insert(chave, std::move(valor));
}

const std::any *LeiturasMemorizadas::procura(const QString &chave)
{
    // The returned pointer aims into the hash, so a later guarda or the final clear can invalidate
    // it.
    const auto i = g_guardadas.constFind(chave);
    return i == g_guardadas.constEnd() ? nullptr : &i.value();
}
