#pragma once
// The picture of one place of a window (a preview, a page's button or background, a panorama's
// picture) made as a job on the program's pool (`platform/Arbeitsauftrag.h`) while the window goes
// on answering. Work asked for replaces the work asked for before: its result comes back in the
// job's continuation on the window's thread (where the object lives) and goes to its completion there, never once other work was asked for,
// `Vergiss` was called or the object is gone (with its parent, when it has one). Work under way
// then stops inside its decoder (`platform::Lesehalt`), its result dropped. The work takes
// what it needs by value: it runs on another thread and reads nothing of the album or a window.

#include <cstdint>
#include <functional>
#include <stop_token>
#include <type_traits>
#include <utility>

#include <QObject>

#include "platform/Arbeitspool.h"

namespace imaging {

class Nebenlesung : public QObject {
public:
    // `vorrang`: the work's rank among the pool's (`platform::ImPool`); by default that of what a
    // window waits to show.
    explicit Nebenlesung(QObject* eltern = nullptr, int vorrang = platform::kVorrangSichtbar);
    ~Nebenlesung() override;
    Nebenlesung(const Nebenlesung&) = delete;
    Nebenlesung& operator=(const Nebenlesung&) = delete;

    // Runs `arbeit` (no arguments) on a worker; `fertig` gets its result on this object's thread.
    // Work that throws gives a result made by default (as a file nothing reads).
    template <class Arbeit, class Fertig>
    void Lies(Arbeit arbeit, Fertig fertig)
    {
        using Ergebnis = std::invoke_result_t<Arbeit&>;
        starte([arbeit = std::move(arbeit), fertig = std::move(fertig)]() -> std::function<void()> {
            Ergebnis ergebnis{};
            try {
                ergebnis = arbeit();
            } catch (...) {
                ergebnis = Ergebnis{};
            }
            return [fertig, ergebnis = std::move(ergebnis)]() mutable { fertig(std::move(ergebnis)); };
        });
    }
    // Nothing asked for comes back any more.
    void Vergiss();
    // Work was asked for whose result has not reached its completion.
    [[nodiscard]] bool Liest() const;

private:
    // `arbeit` runs on a worker and gives the completion to run here.
    void starte(std::function<std::function<void()>()> arbeit);
    void bringe(uint64_t nummer, const std::function<void()>& abschluss);

    uint64_t mLetzte = 0;
    uint64_t mGewollt = 0;  // the work whose result is wanted, 0 for none
    std::stop_source mHalt;  // of the work asked for last
    int mVorrang;
};

}  // namespace imaging
