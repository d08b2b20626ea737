#pragma once
// One picture file at a time read away from the window's thread, for a view that shows one picture
// and may step on (the explorer's full-window view, the full-screen view of a picture's link). Each
// read asked for replaces the one before: a read not yet started never runs, and only the result of
// the last one asked for comes back, in its job's continuation (`platform/Arbeitsauftrag.h`). A read
// under way stops inside its decoder once another is asked for, it is forgotten or the object is
// gone (`platform::Lesehalt`), its result dropped: nothing waits for it, the read keeps what it uses
// alive itself. Made and used on the window's thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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

    // `fertig` gets the result of the read asked for last, once, on the window's thread; never once
    // another read was asked for, it was forgotten or the object is gone.
    explicit Bildlesung(std::function<void(Ergebnis)> fertig = {});
    // Forgets what was asked for; a read under way ends on its own.
    ~Bildlesung();
    Bildlesung(const Bildlesung&) = delete;
    Bildlesung& operator=(const Bildlesung&) = delete;

    // Asks for the picture of `pfad` (`imaging::LadeBildDatei`), read with `umgebung`, made on the
    // window's thread: its notices come back with the result. Returns the read's number.
    uint64_t Lies(std::string pfad, platform::Ladeumgebung umgebung);
    // Nothing asked for comes back any more (the view closed).
    void Vergiss();
    // No read of this object runs or has its continuation still to come: the last one's result, if
    // it is wanted, has gone to `fertig`.
    [[nodiscard]] bool Untaetig() const;

private:
    struct Stand;
    std::shared_ptr<Stand> mStand;  // owns the reads' continuations
};

}  // namespace imaging
