#pragma once

#include <QHash>
#include <QString>

#include <any>
#include <functional>
#include <optional>

// Reads made again and again with the same values while nothing they read can change (the boxes of
// a pallet checked one after the other, before anything of it is written), made once. While one
// of these lives (they nest), a read asked through le() runs the first time its key is asked and
// its answer is kept for the later asks; reads made ahead for many keys at once (one statement for
// all the boxes) are kept with guarda(). When the outermost ends, everything kept goes.
class LeiturasMemorizadas {
public:
    LeiturasMemorizadas();
    ~LeiturasMemorizadas();
    LeiturasMemorizadas(const LeiturasMemorizadas &) = delete;
    LeiturasMemorizadas &operator=(const LeiturasMemorizadas &) = delete;

    // Whether one lives: a read made ahead is kept only then.
    static bool ativas();
    // The answer kept for the key, or the read's (kept while one lives).
    template <class T>
    static T le(const QString &chave, const std::function<T()> &leitura)
    {
        if (!ativas())
            return leitura();
        if (const std::any *guardada = procura(chave))
            return std::any_cast<T>(*guardada);
        T valor = leitura();
        guarda(chave, valor);
        return valor;
    }
    // Keeps an answer read ahead for its key (nothing when none lives).
    static void guarda(const QString &chave, std::any valor);
    // The answer kept for the key; nothing when none was kept (or none lives).
    template <class T>
    static std::optional<T> guardada(const QString &chave)
    {
        if (const std::any *guardada = procura(chave))
            return std::any_cast<T>(*guardada);
        return std::nullopt;
    }

private:
    static const std::any *procura(const QString &chave);
};
