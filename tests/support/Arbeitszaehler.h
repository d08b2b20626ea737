#pragma once
// Counts, while it lives, the works handed to `album::Nebenher` that run now, and the jobs started:
// a test sees whether a question came while a work waited for its answer. The hook in place runs
// them as before and is back once the object ends.

#include <atomic>
#include <memory>
#include <string>
#include <utility>

#include "album/Haken.h"

namespace testhilfe {

class Arbeitszaehler {
public:
    Arbeitszaehler() : mVorher(album::haken().Nebenher), mStand(std::make_shared<Stand>())
    {
        album::haken().Nebenher = [vorher = mVorher, stand = mStand](std::string text, album::Arbeit arbeit,
                                                                     album::Danach danach) {
            ++stand->gestartet;
            vorher(std::move(text),
                   [stand, arbeit = std::move(arbeit)](album::Fortgang& fortgang) {
                       ++stand->laufend;
                       // Counted down also when the work throws.
                       const std::shared_ptr<void> ende(nullptr, [stand](void*) { --stand->laufend; });
                       arbeit(fortgang);
                   },
                   std::move(danach));
        };
    }
    ~Arbeitszaehler() { album::haken().Nebenher = mVorher; }
    Arbeitszaehler(const Arbeitszaehler&) = delete;
    Arbeitszaehler& operator=(const Arbeitszaehler&) = delete;

    // The works under way now.
    [[nodiscard]] int Laufend() const { return mStand->laufend.load(); }
    // The jobs started so far.
    [[nodiscard]] int Gestartet() const { return mStand->gestartet.load(); }

private:
    struct Stand {
        std::atomic<int> laufend{0};
        std::atomic<int> gestartet{0};
    };
    decltype(album::Haken::Nebenher) mVorher;
    std::shared_ptr<Stand> mStand;
};

}  // namespace testhilfe
