#pragma once
// One picture file at a time read away from the window's thread, for a view that shows one picture
// and may step on (the explorer's full-window view, the full-screen view of a picture's link). Each
// read asked for replaces the one before: a read not yet started never runs, and only the result of
// the last one asked for comes back. A read under way stops inside its decoder once another is
// asked for or it is forgotten (`platform::Lesehalt`), its result dropped.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "platform/Ladeumgebung.h"
#include "platform/Picture.h"

namespace imaging {

class Bildlesung {
public:
    struct Ergebnis {
        uint64_t nummer = 0;  // as `Lies` gave it
        std::string pfad;
        platform::PicturePtr bild;  // nullptr: nothing could read the file
        std::vector<platform::Ladehinweis> hinweise;  // for the window's thread to show
    };

    // `fertigMeldung` runs on the reading thread after each result it keeps (the window posts
    // itself a call to `Abholen`).
    explicit Bildlesung(std::function<void()> fertigMeldung = {});
    // Waits for a read under way.
    ~Bildlesung();
    Bildlesung(const Bildlesung&) = delete;
    Bildlesung& operator=(const Bildlesung&) = delete;

    // Asks for the picture of `pfad` (`imaging::LadeBildDatei`), read with `umgebung`, made on the
    // window's thread: its notices come back with the result. Returns the read's number.
    uint64_t Lies(std::string pfad, platform::Ladeumgebung umgebung);
    // Nothing asked for comes back any more (the view closed).
    void Vergiss();
    // The result of the last read asked for, once; nullopt while it is under way, or when it was
    // collected or forgotten.
    [[nodiscard]] std::optional<Ergebnis> Abholen();
    // No read waits or runs.
    [[nodiscard]] bool Untaetig() const;
    // Waits until no read waits or runs (tests, closing).
    void WarteBisUntaetig();

private:
    struct Anfrage {
        uint64_t nummer = 0;
        std::string pfad;
        platform::Ladeumgebung umgebung;
    };
    void arbeite();

    std::function<void()> mFertigMeldung;
    mutable std::mutex mMutex;
    std::condition_variable mNeu, mLeer;
    std::optional<Anfrage> mWartet;
    std::optional<Ergebnis> mFertig;
    uint64_t mGewollt = 0;  // the number of the last read asked for, 0 after `Vergiss`
    uint64_t mLetzte = 0;   // the number the last `Lies` gave
    std::stop_source mHalt;  // of the read asked for last
    bool mLiest = false;
    bool mEnde = false;
    std::thread mFaden;
};

}  // namespace imaging
