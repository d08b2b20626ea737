#pragma once
// What an OpenEXR file's headers and table of chunks tell of its picture, the picture of its first
// part (of several, flag 0x1000, the first is the still picture), read by a walk of our own before
// OpenEXR's reader (`ExrLeser.h`) is given the file: its size, how its channels make a picture,
// what one chunk of it takes decoded, and whether every chunk of that picture stands where the
// table puts it, holding at least what its lines take at its compression's best ratio. A file cut
// short, or whose chunks are too short for their lines, is refused before anything is decoded.

#include <cstdint>
#include <optional>

#include "imaging/Bildkopf.h"
#include "platform/Bildgroesse.h"

namespace imaging {

// How the channels make the picture: red, green and blue (any other channel is passed over, alpha
// too, as the tone mapping the program shows these pictures with drops it); luminance with its
// chroma at every second pixel and line (Y, RY, BY), made red, green and blue by OpenEXR's own
// conversion; or luminance alone (Y), grey. Each of these channels is sampled at every pixel but
// the chroma. A file with none of them is no picture the program reads.
enum class Exrfarben { Rgb, Yc, Y };

struct Exrkopf {
    platform::Bildgroesse groesse;  // of its data window
    Exrfarben farben = Exrfarben::Rgb;
    bool kacheln = false;
    // The most bytes one chunk holds decoded (all its channels, as the file stores them), and the
    // most pixels of the picture one chunk holds.
    uint64_t chunkBytes = 0;
    uint64_t chunkPixel = 0;
    // The most pixels a byte of the file can give at its compression's best ratio.
    int64_t pixelJeByte = 0;
};

// The header of the picture of an OpenEXR of `groesse` bytes; nothing for a file that is none, of
// deep data, of a compression OpenEXR does not know, of channels sampled as OpenEXR refuses or of
// none the program reads.
[[nodiscard]] std::optional<Exrkopf> LiesExrKopf(const Kopfleser& lies, uint64_t groesse);

// Whether every chunk of that picture (each tile of its full resolution) stands at the offset its
// table gives, within the file, as its own (of the first part, the lines or the tile it says it
// holds are those of its place in the table), and holds at least what its lines take (each
// channel at its sampling) at its compression's best ratio.
[[nodiscard]] bool ExrDatenDa(const Kopfleser& lies, uint64_t groesse);

}  // namespace imaging
