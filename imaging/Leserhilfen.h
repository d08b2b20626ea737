#pragma once
// Small helpers shared by the PCX and TGA readers.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Picture.h"

namespace imaging::leser {

// The largest picture the readers decode, in pixels (`platform::kGroesstePixelzahl`).
inline constexpr int64_t kGroesstePixelzahl = platform::kGroesstePixelzahl;

// Why a reader gave no picture. Every size is checked against the pixel limit and the bytes the
// file holds before anything is allocated for the pixels.
enum class Bildlesefehler {
    Keiner,         // the picture was read
    Unlesbar,       // the file cannot be read
    Fremd,          // not a file of the reader's format
    OhneDecoder,    // the reader's format, in a kind it does not decode
    ZuGross,        // a width or height below 1, or more pixels than the limit
    Abgeschnitten,  // fewer bytes than the declared size needs
    Beschaedigt,    // contents the header contradicts (a palette index beyond 255, a missing colour map)
    Angehalten,     // the stop put up for the thread (`platform::Lesehalt`) ended the read
};

// Whether a picture of width × height pixels is at least 1 × 1, within the pixel limit and no side
// longer than a bitmap's (`platform::kGroessteSeite`).
[[nodiscard]] bool GroesseErlaubt(int64_t breite, int64_t hoehe);
// `GroesseErlaubt`, and for a packing that gives at most `pixelJeByte` pixels a byte (0: no such
// bound) no more pixels than a file of `bytes` bytes can hold.
[[nodiscard]] bool MassErlaubt(int64_t breite, int64_t hoehe, uint64_t bytes, int64_t pixelJeByte);

// A lower bound of the run-length data that can give `ausgabe` bytes, when no packet of
// `paketBytes` bytes gives more than `hoechstensJePaket` bytes and no other packet gives more than
// it takes.
[[nodiscard]] uint64_t MindestensKodiert(uint64_t ausgabe, uint64_t paketBytes, uint64_t hoechstensJePaket);

// Rows of `zeilenBytes` each, copied to rows padded to a multiple of 4, zero-filled; the order
// is kept, or reversed with `umkehren`. Empty when the data are shorter than the rows.
std::vector<uint8_t> Zeilen(std::span<const uint8_t> daten, int32_t zeilen, int32_t zeilenBytes, bool umkehren);

// A picture of the top-left width × height pixels of the bitmap; nullptr without one. A bitmap of 32
// bits a pixel that a reader filled itself (`CBitmap::Uebernimm`) is the picture's own, not copied.
platform::PicturePtr BildAusBitmap(const platform::HBitmap& bitmap, int32_t breite, int32_t hoehe);

}  // namespace imaging::leser
