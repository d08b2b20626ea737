/*
 * Builds each picture of an animation on what the frames before it left. `Beginne` sets up the
 * background; `ShowFrame` then needs the frames in file order, since it draws each on a copy of
 * `mHintergrund` and leaves there, by the frame's disposal, what the next one goes over. A skipped
 * or repeated frame can spoil those after it, until frame 1 clears the background.
 */
#include "controls/animgif/GifAnimation.h"

#include <algorithm>

namespace gifbild {

int32_t Intervall(int16_t delay)
{
    if (delay < 0)
        return 60000;
    if (delay == 0)
        return 100;
    if (delay < 5)
        return 50;
    return int32_t{delay} * 10;
}

void FrameDraw(QImage& ziel, const platform::GifFrame& f, QPoint ursprung)
{
    // Frame pixel (x, y) lands on (links + x, oben + y) − ursprung; what falls outside is left out.
    const int32_t dx = f.links - ursprung.x(), dy = f.oben - ursprung.y();
    // Clips the frame to `ziel`: with `links` 10 and `ursprung` x 30, dx is −20 and columns 0 to
    // 19 are skipped; with dx 40 on a `ziel` 100 wide, drawing stops before column 60.
    const int32_t x0 = std::max(0, -dx), y0 = std::max(0, -dy);
    const int32_t x1 = std::min(f.breite, ziel.width() - dx), y1 = std::min(f.hoehe, ziel.height() - dy);
    for (int32_t y = y0; y < y1; ++y) {
        auto* z = reinterpret_cast<QRgb*>(ziel.scanLine(dy + y));
        const uint32_t* q = f.pixel.data() + static_cast<size_t>(y) * static_cast<size_t>(f.breite);
        for (int32_t x = x0; x < x1; ++x)
            if (q[x] >> 24)
                z[dx + x] = q[x];
    }
}

bool GifAnimation::Beginne(int32_t screenBreite, int32_t screenHoehe, uint32_t maskenfarbe)
{
    Vergiss();
    mMaske = qRgb(maskenfarbe & 0xFF, (maskenfarbe >> 8) & 0xFF, (maskenfarbe >> 16) & 0xFF);
    mHintergrund = QImage(screenBreite, screenHoehe, QImage::Format_RGB32);
    if (mHintergrund.isNull()) {
        Vergiss();
        return false;
    }
    mHintergrund.fill(mMaske);
    mKomponiert = mHintergrund;
    return true;
}

void GifAnimation::Vergiss()
{
    mKomponiert = QImage();
    mHintergrund = QImage();
}

int32_t GifAnimation::ShowFrame(const platform::GifFrame& f, int32_t nummer)
{
    if (mHintergrund.isNull())
        return 0;
    if (nummer == 1)
        mHintergrund.fill(mMaske);
    // A deep copy, so that disposals other than 0 and 1 still find the background without this
    // frame.
    mKomponiert = mHintergrund.copy();
    if (mKomponiert.isNull())
        return 0;
    FrameDraw(mKomponiert, f);
    switch (f.disposal) {
    case 0:
    case 1:
        mHintergrund = mKomponiert;  // shared until one of them changes
        break;
    case 2:
        for (int32_t y = 0; y < f.hoehe; ++y) {
            auto* z = reinterpret_cast<QRgb*>(mHintergrund.scanLine(f.oben + y)) + f.links;
            std::fill(z, z + f.breite, mMaske);
        }
        break;
    default:
        break;  // the next frame is drawn over the state before this one
    }
    return Intervall(f.delay);
}

}  // namespace gifbild
