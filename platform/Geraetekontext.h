#pragma once
// Device contexts and block transfers over our own bitmaps, in place of the Windows drawing
// layer. A memory device context draws into the one bitmap selected into it; the screen context
// is a 32-bit true-colour device without a palette that draws nowhere. Coordinates count in
// pixels from the top-left corner, whatever the row order of the bitmap.
//
// Stretching uses one nearest rule (colour on colour: rows and columns are dropped or repeated,
// never blended): destination step d of |D| takes source step floor(d × |S| / |D|); a negative
// extent runs from its origin pixel backwards, so opposite signs mirror the copy.

#include <cstdint>
#include <memory>

#include "platform/Bitmap.h"

namespace platform {

inline constexpr uint32_t SRCCOPY = 0x00CC0020;
inline constexpr uint32_t NOTSRCCOPY = 0x00330008;
inline constexpr uint32_t DSTINVERT = 0x00550009;
inline constexpr int COLORONCOLOR = 3;
inline constexpr int HALFTONE = 4;

class Geraetekontext {
public:
    // Selects a bitmap (nullptr selects none) and returns the one selected before.
    HBitmap Waehle(HBitmap bitmap);
    [[nodiscard]] const HBitmap& Gewaehlt() const { return mBitmap; }
    // Sets the stretch mode and returns the previous one. HALFTONE averages the source pixels each
    // destination pixel covers when a 24- or 32-bit picture is made smaller with SRCCOPY and
    // positive extents; every other case stretches by the nearest rule above.
    int SetzeStretchModus(int modus);
    [[nodiscard]] int StretchModus() const { return mStretchModus; }
    [[nodiscard]] bool IstBildschirm() const { return mBildschirm; }

private:
    friend Geraetekontext& Bildschirm();
    HBitmap mBitmap;
    int mStretchModus = 1;
    bool mBildschirm = false;
};

using HDC = Geraetekontext*;

// The screen's device context (the desktop window's); never released.
[[nodiscard]] Geraetekontext& Bildschirm();

// A memory device context compatible with `vorlage` (nullptr for the screen); it holds no bitmap.
[[nodiscard]] std::unique_ptr<Geraetekontext> ErzeugeKompatiblenDC(const Geraetekontext* vorlage);

// A zeroed bitmap in the format of the device: the depth of the bitmap selected into a memory
// context when that is 16, 24 or 32 bits, else 32 bits (the screen's). nullptr when too large.
[[nodiscard]] HBitmap ErzeugeKompatibleBitmap(const Geraetekontext& dc, int32_t breite, int32_t hoehe);

// Copies a rectangle with SRCCOPY, NOTSRCCOPY or DSTINVERT (which needs no source). The rectangle
// is clipped to both bitmaps; contexts without a bitmap copy nothing. False for another raster
// operation or nothing to draw on.
bool BitBlt(HDC ziel, int32_t zx, int32_t zy, int32_t breite, int32_t hoehe, HDC quelle, int32_t qx,
            int32_t qy, uint32_t rop);

// The nearest rule along one axis: the source step that destination step `d` of `zielAnzahl` steps
// takes of `quellAnzahl` (both positive). A reader that makes a picture smaller while it decodes
// samples by it, so that its picture is the one stretching the whole would give.
[[nodiscard]] constexpr int64_t NaechsteQuelle(int64_t d, int64_t quellAnzahl, int64_t zielAnzahl)
{
    return d * quellAnzahl / zielAnzahl;
}

// Stretches a source rectangle onto a destination rectangle by the nearest rule (see above).
// SRCCOPY or NOTSRCCOPY; destination pixels outside the bitmap and source pixels outside the
// source are skipped.
bool StretchBlt(HDC ziel, int32_t zx, int32_t zy, int32_t zBreite, int32_t zHoehe, HDC quelle, int32_t qx,
                int32_t qy, int32_t qBreite, int32_t qHoehe, uint32_t rop);

// The DIB conversions. Pixel arrays are described by a header plus colour table (`BitmapInfo`) and
// must hold every row the header names (rows padded to 4 bytes); arrays that are too short are
// refused, never read past.

// GetDIBits: copies `anzahl` scan lines from line `start` (counted in the memory order of the
// described array: from the bottom unless the header's height is negative) into `ziel` in the
// format of `info`; fills `info.farben` for palette depths. Returns the lines copied.
int GetDIBits(const Bitmap& bitmap, uint32_t start, uint32_t anzahl, uint8_t* ziel, size_t zielGroesse,
              BitmapInfo& info);

// SetDIBits: the reverse; returns the lines copied.
int SetDIBits(Bitmap& bitmap, uint32_t start, uint32_t anzahl, const uint8_t* daten, size_t groesse,
              const BitmapInfo& info);

// SetDIBitsToDevice: draws the rectangle (qx, qy, breite, hoehe) of the described array, whose
// picture coordinates count from the top, at (zx, zy) of the device. Returns the lines drawn.
int SetDIBitsToDevice(HDC ziel, int32_t zx, int32_t zy, int32_t breite, int32_t hoehe, int32_t qx, int32_t qy,
                      const uint8_t* daten, size_t groesse, const BitmapInfo& info);

// CreateDIBitmap: a bitmap compatible with the device, initialised from the array when `init`.
[[nodiscard]] HBitmap CreateDIBitmap(const Geraetekontext& dc, const BitmapInfo& info, bool init,
                                     const uint8_t* daten, size_t groesse);

}  // namespace platform
