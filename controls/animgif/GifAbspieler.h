#pragma once
// A GIF file played beside the window's thread: a thread of its own reads the file, decodes its
// frames one at a time (`platform::GifLeser`) and composes each (`GifAnimation`), one frame ahead
// of the one taken; after the last frame (or a damaged one past the first) it starts again from
// the first. So the window's thread never decodes, and the animation holds at most the
// background, the frame being composed, the one ready and the one shown, each of the logical
// screen's size, which is bounded (`kGroessteScreenPixel`). Made and used on one thread, which
// never waits for the player's: ending the player tells its thread to stop and returns, and the
// thread ends by itself (a frame being decoded stops at its next row), keeping what it uses.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <QImage>

class QObject;

#include "controls/animgif/GifAnimation.h"
#include "platform/GifDatei.h"

namespace gifbild {

// The largest logical screen played, in pixels (exclusive): four images of it stay within 256 MiB.
inline constexpr int64_t kGroessteScreenPixel = int64_t{1} << 24;

class GifAbspieler {
public:
    // What the file gave before any step: its first frame and whether more follow.
    struct Anfang {
        bool gelesen = false;  // false: no first frame (a missing or damaged file, or one too large)
        int32_t screenBreite = 0;
        int32_t screenHoehe = 0;
        platform::GifFrame erster;  // frame 1 as decoded, for a first sight of it
        bool mehrere = false;       // a second frame follows
    };
    // One composed frame.
    struct Bild {
        QImage komponiert;  // opaque RGB at the logical screen's size
        int32_t nummer = 0;     // of the file's frames, counting from 1
        int32_t intervall = 0;  // until the next step, in milliseconds
    };

    // Starts reading `pfad` with the mask colour (RGB, red in the low byte). `gemeldet` runs on
    // `empfaenger`'s thread, from its event loop, each time the beginning or a frame is ready;
    // never once the player or `empfaenger` is gone.
    GifAbspieler(std::string pfad, uint32_t maskenfarbe, QObject* empfaenger, std::function<void()> gemeldet);
    // Tells the thread to stop and returns at once.
    ~GifAbspieler();
    GifAbspieler(const GifAbspieler&) = delete;
    GifAbspieler& operator=(const GifAbspieler&) = delete;

    // The beginning, once it is in.
    [[nodiscard]] std::optional<Anfang> HoleAnfang();
    // The next composed frame, once, if it is ready; taking it starts the one after.
    [[nodiscard]] std::optional<Bild> Naechstes();

    // For tests: runs on each player's thread before it reads its file (a test holds the thread
    // there); an empty one ends it.
    static void SetzeLesehaken(std::function<void(const std::string& pfad)> haken);

    // What the player and its thread share; the thread keeps it as long as it runs.
    struct Stand;

private:
    std::shared_ptr<Stand> mStand;
};

}  // namespace gifbild
