#pragma once
// The program's jobs (`album::Nebenher`) held: while the hold lasts, the work of each job started
// waits before it begins, so a test sees the window while its work runs. The hook in place runs
// them as before. The hold ends with `Loslassen`, with the object, or after the tests' waiting time
// at the latest, so a window that waits for its job fails the test instead of hanging it.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "album/Haken.h"
#include "support/Wartefrist.h"

namespace testhilfe {

class Arbeitshalt {
public:
    Arbeitshalt() : mVorher(album::haken().Nebenher), mStand(std::make_shared<Stand>())
    {
        album::haken().Nebenher = [vorher = mVorher, stand = mStand](std::string text, album::Arbeit arbeit,
                                                                     album::Danach danach) {
            {
                const std::lock_guard sperre(stand->sperre);
                stand->texte.push_back(text);
            }
            vorher(std::move(text), [stand, arbeit = std::move(arbeit)](album::Fortgang& fortgang) {
                {
                    std::unique_lock sperre(stand->sperre);
                    ++stand->wartend;
                    stand->geaendert.notify_all();
                    stand->geaendert.wait_for(sperre, kWartefrist, [&] { return stand->los; });
                    --stand->wartend;
                }
                arbeit(fortgang);
            }, std::move(danach));
        };
    }
    // Lets the works go; the hook goes back once they have been handed on.
    ~Arbeitshalt()
    {
        Loslassen();
        album::haken().Nebenher = mVorher;
    }
    Arbeitshalt(const Arbeitshalt&) = delete;
    Arbeitshalt& operator=(const Arbeitshalt&) = delete;

    void Loslassen()
    {
        const std::lock_guard sperre(mStand->sperre);
        mStand->los = true;
        mStand->geaendert.notify_all();
    }
    // How many works wait at the hold now.
    [[nodiscard]] int Wartend() const
    {
        const std::lock_guard sperre(mStand->sperre);
        return mStand->wartend;
    }
    // The texts of the jobs started, in order.
    [[nodiscard]] std::vector<std::string> Texte() const
    {
        const std::lock_guard sperre(mStand->sperre);
        return mStand->texte;
    }

private:
    struct Stand {
        mutable std::mutex sperre;
        std::condition_variable geaendert;
        int wartend = 0;
        bool los = false;
        std::vector<std::string> texte;
    };
    decltype(album::Haken::Nebenher) mVorher;
    std::shared_ptr<Stand> mStand;
};

}  // namespace testhilfe
