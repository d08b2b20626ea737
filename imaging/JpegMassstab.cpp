/*
 * Takes the first divisor of 8, 4 and 2 that leaves both sides long enough: 1001 × 700 for 250 ×
 * 175 gives 4.
 */
#include "imaging/JpegMassstab.h"

namespace imaging {

int32_t JpegTeiler(int32_t breite, int32_t hoehe, int32_t minBreite, int32_t minHoehe)
{
    if (breite < 1 || hoehe < 1 || minBreite < 1 || minHoehe < 1)
        return 1;
    // In 64 bits the rounding cannot overflow near the largest 32-bit side.
    const auto reduziert = [](int64_t mass, int32_t teiler) { return (mass + teiler - 1) / teiler; };
    for (int32_t teiler = 8; teiler > 1; teiler /= 2)
        if (reduziert(breite, teiler) >= minBreite && reduziert(hoehe, teiler) >= minHoehe)
            return teiler;
    return 1;
}

}  // namespace imaging
