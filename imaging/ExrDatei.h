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

// What OpenEXR's reading of the headers costs, as our walk counts it: its attributes and channels,
// each a node of a map it keeps (a name of 256 bytes its key); the bytes of their values it keeps;
// those of them it reads a byte or an element at a time (a string's characters, a vector's
// elements). Its reading of 100,000 attributes took 1.4 s, of 256 MB read a byte at a time 14.5 s:
// the headers get the helper's moment for a header (`kBildwerkGrundzeit`, 1 s), half of it for
// their attributes and channels at 20 µs each, half for such bytes at 60 ns each. OpenEXR keeps
// the headers twice (the file's and the part's).
inline constexpr uint64_t kExrHoechstensEintraege = 25000;
inline constexpr uint64_t kExrHoechstensEinzelbytes = 8333333;
inline constexpr uint64_t kExrKopfkopien = 2;
struct Exrkopfkosten {
    uint64_t eintraege = 0;
    uint64_t speicher = 0;
    uint64_t einzelBytes = 0;

    // Whether OpenEXR reads them within the helper's moment for a header.
    [[nodiscard]] bool Erlaubt() const;
    // The memory OpenEXR's reading of them holds.
    [[nodiscard]] uint64_t Speicher() const;
};

struct Exrkopf {
    platform::Bildgroesse groesse;  // of its data window
    Exrfarben farben = Exrfarben::Rgb;
    bool kacheln = false;
    // Tiled: the size of a tile OpenEXR is given, no wider or higher than the picture, and where the
    // value of the header's "tiles" lies, which says it.
    platform::Bildgroesse kachel;
    uint64_t kachelStelle = 0;
    Exrkopfkosten kopfkosten;
    // The most bytes one chunk holds decoded (all its channels, as the file stores them), and the
    // most pixels of the picture one chunk holds.
    uint64_t chunkBytes = 0;
    uint64_t chunkPixel = 0;
    // The most pixels a byte of the file can give at its compression's best ratio.
    int64_t pixelJeByte = 0;
};

// The header of the picture of an OpenEXR of `groesse` bytes; nothing for a file that is none, of
// deep data, of a compression OpenEXR does not know, of channels sampled as OpenEXR refuses or of
// none the program reads, whose preview's pixels do not fill its attribute, or whose headers
// OpenEXR does not read in its moment for them (`Exrkopfkosten`).
[[nodiscard]] std::optional<Exrkopf> LiesExrKopf(const Kopfleser& lies, uint64_t groesse);

// Whether every chunk of that picture (each tile of its full resolution) stands at the offset its
// table gives, within the file, as its own (of the first part, the lines or the tile it says it
// holds are those of its place in the table), and holds at least what its lines take (each
// channel at its sampling) at its compression's best ratio.
[[nodiscard]] bool ExrDatenDa(const Kopfleser& lies, uint64_t groesse);

}  // namespace imaging
