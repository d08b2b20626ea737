#pragma once
// BMP files and the bitmaps of icons and cursors (a header, a colour table, the pixels), read by the
// program's own reader from what a `Bytequelle` gives. The size is checked against the pixel limit
// and the bytes the file holds before anything is allocated for the pixels: an uncompressed picture
// holds its rows to their last byte; a run-length coded one's codes are walked first, and a picture
// they end before its last row (at once among them) is cut short, and one they give more than
// 8,256 pixels a byte (what deflate gives at 1 bit a pixel) lies. The rows are made as their data
// come, each looked at for the stop put up for the thread (`Lesehalt.h`). Depths of 1, 4 and 8 bits
// (through their colour table; an index past it shows black), 16, 24 and 32 bits, uncompressed,
// with colour masks, or run-length coded (at 8 and 4 bits; the pixels the codes pass over show the
// table's first colour). The old header of 12 bytes and those of 40 to 124. Any thread.

#include <cstdint>
#include <optional>

#include "platform/Bildgroesse.h"
#include "platform/Dateien.h"
#include "platform/Picture.h"

namespace platform {

// Why the reader gives no picture.
enum class BmpFehler {
    Keiner,         // it gives one
    KeinBmp,        // no BMP, or a header of a size it does not know
    OhneDecoder,    // a depth or packing it does not decode (JPEG or PNG inside, Huffman, RLE24)
    ZuGross,        // a side below 1, beyond 65,535, more pixels than the limit or than its codes can give
    Abgeschnitten,  // fewer bytes than its header, colour table or pixels take; codes that end early
    Beschaedigt,    // a colour table longer than its depth allows
    Angehalten,     // the stop put up for the thread, or memory a stop refused
};

// The picture of the BMP file of `groesse` bytes: 32 bits a pixel, top-down; with its opacity in
// the fourth byte (`Picture::alpha`) where a colour mask declares one and some pixel is not fully
// opaque, else 255 there. Its headers, and of a run-length coded picture its codes, are read before
// anything is allocated. nullptr, the reason in `fehler`, where they say no, for a stop, and for
// memory the system would not give (`ZuGross`).
[[nodiscard]] PicturePtr LadeBmp(const Bytequelle& lies, uint64_t groesse, BmpFehler& fehler);

// The size and bits a pixel of an icon's or cursor's bitmap of `groesse` bytes (no file header;
// the height its header declares holds the picture and then its mask, so half of it is the
// picture's); nothing for a header the reader does not read.
struct Iconbitmapmass {
    Bildgroesse groesse;
    int bits = 0;
};
[[nodiscard]] std::optional<Iconbitmapmass> IconbitmapMass(const Bytequelle& lies, uint64_t groesse);
// The icon picture (`Picture::Art::Icon`): its colours in 32 bits a pixel (the fourth byte 255),
// top-down, and its mask: of a 32-bit picture whose opacity is not 0 everywhere, where it is below
// half, else the mask behind the picture (none there: opaque). Read as `LadeBmp` reads: uncompressed,
// or with colour masks, and its mask (a row of 1 bit a pixel for each of the picture's, set where
// the icon is transparent) there too, but behind a 32-bit picture, whose opacity may stand for it.
[[nodiscard]] PicturePtr LadeIconbitmap(const Bytequelle& lies, uint64_t groesse, BmpFehler& fehler);

}  // namespace platform
