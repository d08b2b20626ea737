#pragma once
// Helpers for the effect control tests: a picture whose pixels all differ, and the pixel a
// control's surface shows.

#include <QImage>

#include "controls/host/Bildwerte.h"

namespace testhilfe {

inline QRgb Musterfarbe(int x, int y) { return qRgb((x * 29 + 3) % 256, (y * 41 + 7) % 256, (x * 13 + y * 17) % 256); }

// A w × h picture of `Musterfarbe`.
inline QImage Musterbild(int w, int h)
{
    QImage b(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y, Musterfarbe(x, y));
    return b;
}

inline platform::PicturePtr Musterpicture(int w, int h) { return steuerung::AlsPicture(Musterbild(w, h)); }

}  // namespace testhilfe
