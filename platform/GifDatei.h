#pragma once
// A GIF file (87a or 89a) decoded frame by frame with giflib: the logical screen, and for each
// frame its position, delay, disposal method and pixels. Every frame is clipped to the logical
// screen, so a frame that reaches past it can never write outside the picture being composed.
// The screen's and each frame's size, as giflib reads them from their descriptors, are checked
// before anything is allocated for them, a frame's also against what the bytes left in the file can
// give; its rows are made as their data come. A damaged or truncated frame gives an error kind,
// never a partial frame.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QByteArray>

#include "platform/Bitmap.h"
#include "platform/Dateien.h"

namespace platform {

struct GifFrame {
    int32_t links = 0;   // position and size within the logical screen, after clipping
    int32_t oben = 0;
    int32_t breite = 0;
    int32_t hoehe = 0;
    int16_t delay = 0;     // hundredths of a second, read as a 16-bit signed number
    int32_t disposal = 0;  // as stored in the file (0 to 7)
    // Pixels of the clipped rectangle, row by row from the top, as 0xAARRGGBB; alpha 0 where the
    // frame is transparent, 255 elsewhere.
    std::vector<uint32_t> pixel;
};

enum class GifFehler {
    Keiner,
    KeinGif,        // no GIF signature, or giflib refused the header
    Abgeschnitten,  // the data ends inside a record or an image
    Beschaedigt,    // an image or extension that does not decode
    ZuGross,        // the logical screen, a frame or the decoded frames exceed the limits
    KeinBild,       // no frame (more): the file's end
    Datei,          // the file cannot be read
    Abgebrochen,    // the caller's stop flag was raised
};

struct Grenzen {
    int64_t screenPixel = kGroesstePixelzahl;  // pixels of the logical screen and of one frame, at most
    int64_t gesamtPixel = kGroesstePixelzahl;  // pixels of all the frames one reader decodes
};

// Reads the frames of one GIF in order, each decoded only when asked for: a picture takes its
// first frame without the others being decoded, an animation holds only the frames it shows.
// Keeps a share of the caller's bytes. One thread at a time.
class GifLeser {
public:
    // Reads the header; `Zustand` tells whether it is a GIF within `grenzen`. A stop put up for
    // the thread (`Lesehalt.h`) stops a frame being decoded or passed over (looked at for each row
    // or data block).
    explicit GifLeser(QByteArray bytes, Grenzen grenzen = {});
    // The same for a file of `groesse` bytes that `lies` reads, in pieces as the reader goes.
    GifLeser(Bytequelle lies, uint64_t groesse, Grenzen grenzen = {});
    ~GifLeser();
    GifLeser(const GifLeser&) = delete;
    GifLeser& operator=(const GifLeser&) = delete;

    // Keiner while frames may follow; after an error or the end, why no frame came.
    [[nodiscard]] GifFehler Zustand() const { return mZustand; }
    [[nodiscard]] int32_t ScreenBreite() const { return mScreenBreite; }
    [[nodiscard]] int32_t ScreenHoehe() const { return mScreenHoehe; }
    // Decodes the next frame into `aus`: Keiner, else why none came (KeinBild at the file's end).
    [[nodiscard]] GifFehler NaechsterFrame(GifFrame& aus);
    // Passes over the next frame without decoding its pixels, as `NaechsterFrame` takes it up to
    // them (its size checked, its data's blocks read to their end): Keiner, else why there was
    // none. `sichtbar` (optional) tells whether any of it lies on the screen.
    [[nodiscard]] GifFehler UeberspringeFrame(bool* sichtbar = nullptr);
    // Whether another frame follows: the records are read up to its descriptor, its pixels not.
    [[nodiscard]] bool FolgtFrame();

private:
    struct Zustaende;
    // The frame's rectangle clipped to the screen.
    struct Ausschnitt {
        int32_t x0, y0, x1, y1;
        [[nodiscard]] bool empty() const { return x1 <= x0 || y1 <= y0; }
    };
    void oeffne();
    GifFehler bisZumBild();
    // The descriptor just read against the bounds, before anything is allocated for the frame.
    [[nodiscard]] GifFehler pruefeBild() const;
    [[nodiscard]] Ausschnitt ausschnitt() const;
    GifFehler leseBild(GifFrame& aus);

    QByteArray mBytes;
    Grenzen mGrenzen;
    std::unique_ptr<Zustaende> mIntern;
    GifFehler mZustand = GifFehler::Keiner;
    int32_t mScreenBreite = 0;
    int32_t mScreenHoehe = 0;
    bool mBildFolgt = false;  // the next record is an image descriptor, already announced
    int64_t mDekodiert = 0;   // pixels of the frames decoded so far
};

// Whether the bytes start with a GIF signature.
[[nodiscard]] bool IstGif(const QByteArray& bytes);

}  // namespace platform
