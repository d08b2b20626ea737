#pragma once
// The user stops every job at once: while the hold lives, each work handed to `album::Nebenher`
// finds itself stopped before it begins (as after "Abbrechen" in its first moment), and runs as the
// hook in place runs it. The texts of the jobs are noted, so a test sees what was started after a
// stop.

#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "album/Haken.h"

namespace testhilfe {

class Jobhalt {
public:
    Jobhalt() : mVorher(album::haken().Nebenher), mTexte(std::make_shared<Texte>())
    {
        album::haken().Nebenher = [vorher = mVorher, texte = mTexte](std::string text, album::Arbeit arbeit,
                                                                     album::Danach danach) {
            {
                const std::lock_guard sperre(texte->sperre);
                texte->liste.push_back(text);
            }
            vorher(std::move(text),
                   [arbeit = std::move(arbeit)](album::Fortgang& fortgang) {
                       fortgang.halt = true;
                       arbeit(fortgang);
                   },
                   std::move(danach));
        };
    }
    ~Jobhalt() { album::haken().Nebenher = mVorher; }
    Jobhalt(const Jobhalt&) = delete;
    Jobhalt& operator=(const Jobhalt&) = delete;

    // The texts of the jobs started so far, in order.
    [[nodiscard]] std::vector<std::string> Gestartet() const
    {
        const std::lock_guard sperre(mTexte->sperre);
        return mTexte->liste;
    }

private:
    struct Texte {
        std::mutex sperre;
        std::vector<std::string> liste;
    };
    decltype(album::Haken::Nebenher) mVorher;
    std::shared_ptr<Texte> mTexte;
};

}  // namespace testhilfe
