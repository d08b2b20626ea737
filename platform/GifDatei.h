#pragma once
// A GIF file (87a or 89a) decoded frame by frame with giflib: the logical screen, and for each
// frame its position, delay, disposal method and pixels. Every frame is clipped to the logical
// screen, so a frame that reaches past it can never write outside the picture being composed.
// Sizes are checked before anything is allocated; a damaged or truncated file gives an error
// kind, never a partial result.

#include <cstdint>
#include <string>
#include <vector>

#include <QByteArray>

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
    ZuGross,        // the logical screen or the decoded frames exceed the limits
    KeinBild,       // a well-formed file without any frame
    Datei,          // the file cannot be read
};

struct GifDatei {
    int32_t screenBreite = 0;
    int32_t screenHoehe = 0;
    std::vector<GifFrame> frames;
};

struct Grenzen {
    int64_t screenPixel = int64_t{1} << 26;   // pixels of the logical screen, exclusive
    int64_t gesamtPixel = int64_t{1} << 28;   // stored pixels of all frames together
};

// Decodes the bytes; `fehler` says why nothing came out.
[[nodiscard]] GifFehler DekodiereGif(const QByteArray& bytes, GifDatei& aus, Grenzen grenzen = {});
// Reads the file (at most 256 MiB) and decodes it.
[[nodiscard]] GifFehler LadeGif(const std::string& pfad, GifDatei& aus, Grenzen grenzen = {});

}  // namespace platform
