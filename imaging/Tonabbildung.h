#pragma once
// A picture of floats made the 8-bit picture the program shows, as FreeImage has always made it
// (for OpenEXR files, `ExrLeser.h`): colour by Drago's tone mapping (bias 0.85, exposure 0) with
// Rec. 709's gamma at 2.2; grey stretched linearly from its least to its largest value (from 255
// and 0 where it lies beyond them). Either needs something of the whole picture (its largest and
// its logarithmic mean luminance, or its least and largest value), so the pixels are taken as they
// arrive (rows in pieces, in any order), what the mapping needs is gathered from them, and each
// is kept meanwhile in the 4 bytes a pixel of the finished picture: a grey value as its float, a
// colour as the binade of its brightest channel and each channel in 9 bits, 6 of them significant
// (each piece of a row scaled by a power of two of its own so that its brightest value lies in the
// top binade of the 32 they span, a value 2^42 below it black; negative values as 0, infinite ones
// as the largest half float, not a number as 0). `Fertig` maps them there to the picture's rows. Its memory is taken from the system as pixels come: a picture whose pixels never come costs
// none.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Bildgroesse.h"
#include "platform/Pixelspeicher.h"

namespace imaging {

class Tonabbildung {
public:
    enum class Art { Farbe, Grau };

    // A picture of `groesse` whose rows come in pieces of `stueck` pixels (the width of its tiles,
    // or its own), each at a multiple of `stueck`. `gut()` is false where its memory could not be
    // had.
    Tonabbildung(platform::Bildgroesse groesse, Art art, int32_t stueck);
    [[nodiscard]] bool gut() const { return !mPixel.empty(); }

    // Pixels x to x + n - 1 of row y, all within one piece: of colour red, green and blue, of grey
    // the value, one pixel's floats after the other's.
    void Nimm(int32_t x, int32_t y, int32_t n, const float* werte);

    // Once every pixel was taken: maps them to the picture's rows of 24 bits (blue, green, red)
    // from the top, each padded to a multiple of 4 bytes.
    void Fertig();
    [[nodiscard]] size_t ZeilenBytes() const { return (3 * size_t(mGroesse.breite) + 3) & ~size_t{3}; }
    [[nodiscard]] const uint8_t* Zeile(int32_t y) const { return mPixel.data() + size_t(y) * ZeilenBytes(); }
    // The memory of the rows from `y` on goes back to the system: rows handed on.
    void GibZurueckAb(int32_t y) { mPixel.GibZurueck(size_t(y) * ZeilenBytes()); }

private:
    void fertigFarbe();
    void fertigGrau();
    void skaliereStueck(size_t stueck, int16_t exponent);

    platform::Bildgroesse mGroesse;
    Art mArt;
    int32_t mStueck;
    platform::Pixelspeicher mPixel;
    // Of colour: each piece's power of two (its brightest value over the largest the packed floats
    // hold), kUnbestimmt before it has any; the largest luminance and the sum of the logarithms of
    // every pixel's.
    static constexpr int16_t kUnbestimmt = INT16_MIN;
    std::vector<int16_t> mExponenten;
    float mGroessteLuminanz = 0;
    double mLogSumme = 0;
    // Of grey: the least and largest value, begun where FreeImage begins them.
    float mKleinster = 255, mGroesster = 0;
};

}  // namespace imaging
