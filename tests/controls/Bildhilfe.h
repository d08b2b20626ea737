#pragma once
// Small pictures for the control tests, built in code.

#include <QByteArray>
#include <QImage>

namespace testhilfe {

// A picture of w × h in one opaque colour (0xRRGGBB), optionally with its right half transparent.
inline QImage Flaeche(int w, int h, QRgb farbe, bool rechtsDurchsichtig = false)
{
    QImage b(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            b.setPixel(x, y, (rechtsDurchsichtig && x >= w / 2) ? 0u : (0xFF000000u | farbe));
    return b;
}

}  // namespace testhilfe
