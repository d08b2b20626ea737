/*
 * Turns a picture by walking over one quarter of the destination and fetching a source pixel for
 * each point, which leaves no holes from rounding inside the drawn area. Flaeche hides the memory
 * layout and returns null outside its picture, so the copying step needs no other bounds check.
 * Source and destination should be different bitmaps, since pixels are read while others are being
 * written.
 */
#include "tools/explorer/Winkeldrehung.h"

#include <algorithm>
#include <cmath>

#include "platform/Zahlen.h"

namespace explorer {

namespace {

constexpr double kPi = 3.14159265359;

// One picture's pixels, counted from the top left, with clipping.
struct Flaeche {
    uint8_t* basis;
    int32_t breite, hoehe, stride;
    [[nodiscard]] uint8_t* punkt(int32_t x, int32_t y) const
    {
        if (x < 0 || y < 0 || x >= breite || y >= hoehe)
            return nullptr;
        // Rows lie bottom up in memory with three bytes a pixel: at height 4, y = 0 is the fourth
        // row stored.
        return basis + static_cast<size_t>(hoehe - 1 - y) * stride + static_cast<size_t>(x) * 3;
    }
};

Flaeche flaeche(const imaging::cDIBSection& dib)
{
    // Without a bitmap the size is 0 by 0, so punkt yields null everywhere and nothing is copied.
    if (!dib.hdc())
        return {nullptr, 0, 0, 0};
    return {dib.DIBSectionBitsPtr(), dib.Width(), dib.Height(), dib.BytesPerScanLine()};
}

int32_t nah(double v)
{
    return static_cast<int32_t>(platform::RundeHalbGerade(v));
}

}  // namespace

void bmp_rotate(const imaging::cDIBSection& quelle, imaging::cDIBSection& ziel, double winkel)
{
    const Flaeche q = flaeche(quelle), z = flaeche(ziel);
    const int32_t cx1 = q.breite / 2, cy1 = q.hoehe / 2, cx2 = z.breite / 2, cy2 = z.hoehe / 2;
    // A destination of 100 by 60 has the centre (50, 30) and the bound 49; one of 1 by 1 gets -1
    // and the loops do not run.
    const int32_t grenze = std::max(cx2, cy2) - 1;
    auto kopiere = [&](int32_t qx, int32_t qy, int32_t zx, int32_t zy) {
        const uint8_t* von = q.punkt(qx, qy);
        uint8_t* nach = z.punkt(zx, zy);
        if (von && nach)
            std::copy(von, von + 3, nach);
    };
    for (int32_t x = 0; x <= grenze; ++x) {
        for (int32_t y = 0; y <= grenze; ++y) {
            // The case x = 0 avoids a division by zero; at the centre itself r is 0, so the
            // direction does not matter.
            const float theta = x == 0 ? static_cast<float>(kPi / 2) : static_cast<float>(std::atan(double(y) / x));
            const int32_t r = nah(std::sqrt(double(x) * x + double(y) * y));
            const int32_t dx = nah(r * std::cos(double(theta) + winkel));
            const int32_t dy = nah(r * std::sin(double(theta) + winkel));
            kopiere(cx1 + dx, cy1 + dy, cx2 + x, cy2 + y);
            kopiere(cx1 - dx, cy1 - dy, cx2 - x, cy2 - y);
            kopiere(cx1 + dy, cy1 - dx, cx2 + y, cy2 - x);
            kopiere(cx1 - dy, cy1 + dx, cx2 - y, cy2 + x);
        }
    }
}

}  // namespace explorer
