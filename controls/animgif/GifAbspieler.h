#pragma once
// A GIF file played beside the window's thread, one job on the program's pool at a time: the first
// reads the file and decodes and composes its first frame, each later one the next frame
// (`platform::GifLeser`, `GifAnimation`), one frame ahead of the one taken; after the last frame (or
// a damaged one past the first) it starts again from the first. A frame comes back in its job's
// continuation, and the job for the one after starts once it is taken: between two frames nothing
// waits for the window, so no thread is held however many animations play. The window's thread
// never decodes, and the animation holds at most the background, the frame being composed, the
// one ready and the one shown, each of the logical screen's size, which is bounded
// (`kGroessteScreenPixel`). Made and used on the window's thread, which never waits for a job:
// ending the player stops the frame being decoded at its next row and drops what would come back.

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

    // Starts reading `pfad` with the mask colour (RGB, red in the low byte). `gemeldet` runs on the
    // window's thread, in a job's continuation, each time the beginning or a frame is ready; never
    // once the player or `empfaenger` is gone.
    GifAbspieler(std::string pfad, uint32_t maskenfarbe, QObject* empfaenger, std::function<void()> gemeldet);
    // Stops the job under way and returns at once.
    ~GifAbspieler();
    GifAbspieler(const GifAbspieler&) = delete;
    GifAbspieler& operator=(const GifAbspieler&) = delete;

    // The beginning, once it is in.
    [[nodiscard]] std::optional<Anfang> HoleAnfang();
    // The next composed frame, once, if it is ready; taking it starts the one after.
    [[nodiscard]] std::optional<Bild> Naechstes();

    // For tests: runs in each player's first job before it reads its file (a test holds the job
    // there); an empty one ends it.
    static void SetzeLesehaken(std::function<void(const std::string& pfad)> haken);

    // The file and the decoding and composing of its frames, which the player's jobs carry on one
    // after the other.
    struct Dekoder;

private:
    // Starts the job that makes the next frame.
    void starte();

    std::shared_ptr<Dekoder> mDekoder;   // held by the job under way
    std::shared_ptr<int> mLeben;         // the player's life, which owns its jobs
    QObject* mEmpfaenger;
    std::function<void()> mGemeldet;
    std::optional<Anfang> mAnfang;
    std::optional<Bild> mBereit;
    bool mArbeitet = false;  // a job is under way
    bool mAus = false;       // the file gives no more frames
};

}  // namespace gifbild
