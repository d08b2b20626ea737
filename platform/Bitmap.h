#pragma once
// Device-independent bitmaps in memory: the pixel store behind every picture, DIB section and
// drawing surface of the program. A bitmap holds width × height pixels of 1, 4, 8, 16, 24 or 32
// bits, rows padded to 4 bytes, bottom-up unless created top-down, and a colour table for the
// depths up to 8. It is shared by `HBitmap` (the handle); its pixel memory (`Pixelspeicher`) is
// zeroed at creation unless made for overwriting, and stays at one address for the bitmap's whole
// life.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Pixelspeicher.h"

namespace platform {

// One colour-table entry, in memory order: blue, green, red, reserved.
struct RgbQuad {
    uint8_t blau = 0;
    uint8_t gruen = 0;
    uint8_t rot = 0;
    uint8_t frei = 0;
    bool operator==(const RgbQuad&) const = default;
};

// The 40-byte bitmap information header, field by field. A negative height means top-down rows.
struct BitmapInfoHeader {
    uint32_t biSize = 40;
    int32_t biWidth = 0;
    int32_t biHeight = 0;
    uint16_t biPlanes = 1;
    uint16_t biBitCount = 0;
    uint32_t biCompression = 0;
    uint32_t biSizeImage = 0;
    int32_t biXPelsPerMeter = 0;
    int32_t biYPelsPerMeter = 0;
    uint32_t biClrUsed = 0;
    uint32_t biClrImportant = 0;
    bool operator==(const BitmapInfoHeader&) const = default;
};

// Header plus colour table: what GetDIBits, SetDIBits and CreateDIBitmap describe pixels with.
struct BitmapInfo {
    BitmapInfoHeader kopf;
    std::vector<RgbQuad> farben;
};

// Bytes of one row of `breite` pixels at `bits` per pixel, rounded up to a multiple of 4; 0 for
// a width below 1 or a depth outside 1, 4, 8, 16, 24, 32.
[[nodiscard]] size_t ZeilenBytes(int64_t breite, int bits);

// The largest bitmap the layer makes, in bytes of pixel memory; larger requests fail cleanly.
inline constexpr size_t kGroessteBitmap = size_t{1} << 30;
inline constexpr int32_t kGroessteSeite = 65535;
// The largest picture the program reads, in pixels, whatever its format and whichever way it is
// read: 268,435,456 (16384 × 16384, a medium-format camera's 150 MP or a stitched panorama), whose
// bitmap of 32 bits a pixel is the largest the layer makes.
inline constexpr int64_t kGroesstePixelzahl = int64_t{1} << 28;

// Non-owning view of pixel rows in any of the supported layouts. `groesse` bytes are readable at
// `daten`; the view is usable only when `Passt()` says the rows fit in them.
struct DibAnsicht {
    uint8_t* daten = nullptr;
    size_t groesse = 0;
    int32_t breite = 0;
    int32_t hoehe = 0;  // rows, always positive
    int bits = 0;
    bool obenZuerst = false;
    const RgbQuad* farben = nullptr;
    size_t anzahlFarben = 0;

    [[nodiscard]] size_t Stride() const { return ZeilenBytes(breite, bits); }
    [[nodiscard]] bool Passt() const;
    // Row y counted from the top of the picture.
    [[nodiscard]] uint8_t* Zeile(int32_t yVonOben) const
    {
        const int32_t speicherZeile = obenZuerst ? yVonOben : hoehe - 1 - yVonOben;
        return daten + static_cast<size_t>(speicherZeile) * Stride();
    }
};

class Bitmap {
public:
    // A zeroed bitmap; nullptr for a size below 1, above `kGroessteSeite` a side or
    // `kGroessteBitmap` bytes, an unsupported depth, or memory the system cannot give. The colour
    // table is cut or filled with black to 2^bits entries for depths up to 8 and dropped for the
    // others.
    [[nodiscard]] static std::shared_ptr<Bitmap> Erzeuge(int32_t breite, int32_t hoehe, int bits,
                                                         bool obenZuerst = false,
                                                         std::vector<RgbQuad> farbtabelle = {});
    // The same for a caller that writes every pixel itself (a decoder): the pixel bytes are left
    // as the memory came, only the fill bytes at the row ends are zeroed. A colour table is black.
    [[nodiscard]] static std::shared_ptr<Bitmap> ErzeugeZumUeberschreiben(int32_t breite, int32_t hoehe, int bits,
                                                                          bool obenZuerst = false);
    // A zeroed bitmap in memory made for keeping (`Pixelspeicher::Bleibend`): for a picture that
    // is shown for as long as it lives; its pages are present when it is made, on the thread that
    // makes it. No colour table (depths above 8 only).
    [[nodiscard]] static std::shared_ptr<Bitmap> ErzeugeBleibend(int32_t breite, int32_t hoehe, int bits,
                                                                 bool obenZuerst = false);

    [[nodiscard]] int32_t Breite() const { return mBreite; }
    [[nodiscard]] int32_t Hoehe() const { return mHoehe; }
    [[nodiscard]] int Bits() const { return mBits; }
    [[nodiscard]] bool ObenZuerst() const { return mObenZuerst; }
    [[nodiscard]] size_t Stride() const { return ZeilenBytes(mBreite, mBits); }
    [[nodiscard]] uint8_t* Daten() { return mDaten.data(); }
    [[nodiscard]] const uint8_t* Daten() const { return mDaten.data(); }
    [[nodiscard]] size_t Groesse() const { return mDaten.size(); }
    [[nodiscard]] std::vector<RgbQuad>& Farbtabelle() { return mFarben; }
    [[nodiscard]] const std::vector<RgbQuad>& Farbtabelle() const { return mFarben; }
    [[nodiscard]] DibAnsicht Ansicht();
    // The header that describes this bitmap (height negative when top-down).
    [[nodiscard]] BitmapInfoHeader Kopf() const;

private:
    Bitmap() = default;
    // How `lege` gets the pixel memory.
    enum class Speicher { Null, Unbestimmt, Bleibend };
    [[nodiscard]] static std::shared_ptr<Bitmap> lege(int32_t breite, int32_t hoehe, int bits, bool obenZuerst,
                                                      std::vector<RgbQuad> farbtabelle, Speicher art);
    int32_t mBreite = 0;
    int32_t mHoehe = 0;
    int mBits = 0;
    bool mObenZuerst = false;
    Pixelspeicher mDaten;
    std::vector<RgbQuad> mFarben;
};

using HBitmap = std::shared_ptr<Bitmap>;

// Copies a rectangle between two views, converting the pixel format: any depth is read through
// its colour table (16 bits as 5-5-5), written to a palette depth as the nearest table entry.
// With `invertiere` the source colours are inverted first. Coordinates count from the top; the
// rectangle must already lie inside both views (callers clip).
void KopiereRechteck(const DibAnsicht& ziel, int32_t zx, int32_t zy, const DibAnsicht& quelle,
                     int32_t qx, int32_t qy, int32_t breite, int32_t hoehe, bool invertiere);

// Inverts the pixel bits of a rectangle (the destination inversion); fill bytes stay.
void InvertiereRechteck(const DibAnsicht& ziel, int32_t x, int32_t y, int32_t breite, int32_t hoehe);

// Reads pixels [x0, x0 + n) of row y (from the top) as blue, green, red, 0.
void LeseZeile(const DibAnsicht& quelle, int32_t y, int32_t x0, int32_t n, RgbQuad* aus);

}  // namespace platform
