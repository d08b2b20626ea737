#include "controls/animgif/GifAnimation.h"

#include "platform/Fadenregel.h"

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

bool GifAnimation::Lade(const std::string& pfad, uint32_t maskenfarbe)
{
    const platform::Fensterfadenduldung duldung("the animated GIF control decodes on the window's thread");
    Vergiss();
    platform::GifDatei gif;
    if (platform::LadeGif(pfad, gif) != platform::GifFehler::Keiner)
        return false;
    return Uebernimm(std::move(gif), maskenfarbe);
}

bool GifAnimation::Uebernimm(platform::GifDatei gif, uint32_t maskenfarbe)
{
    Vergiss();
    if (gif.frames.empty())
        return false;
    mGif = std::move(gif);
    mMaske = qRgb(maskenfarbe & 0xFF, (maskenfarbe >> 8) & 0xFF, (maskenfarbe >> 16) & 0xFF);
    mKomponiert = QImage(mGif.screenBreite, mGif.screenHoehe, QImage::Format_RGB32);
    mHintergrund = QImage(mGif.screenBreite, mGif.screenHoehe, QImage::Format_RGB32);
    if (mKomponiert.isNull() || mHintergrund.isNull()) {
        Vergiss();
        return false;
    }
    mKomponiert.fill(mMaske);
    mHintergrund.fill(mMaske);
    return true;
}

void GifAnimation::Vergiss()
{
    mGif = platform::GifDatei();
    mKomponiert = QImage();
    mHintergrund = QImage();
    mAktuell = 0;
}

int32_t GifAnimation::Schritt()
{
    if (mGif.frames.empty())
        return 0;
    mAktuell = mAktuell < FramesCount() ? mAktuell + 1 : 1;
    return ShowFrame();
}

void GifAnimation::FrameDraw(QImage& ziel, int32_t nummer) const
{
    const platform::GifFrame& f = Frame(nummer);
    // Frames are clipped to the logical screen when decoded; the target may be smaller still.
    const int32_t breite = std::min(f.breite, ziel.width() - f.links);
    const int32_t hoehe = std::min(f.hoehe, ziel.height() - f.oben);
    for (int32_t y = 0; y < hoehe; ++y) {
        auto* z = reinterpret_cast<QRgb*>(ziel.scanLine(f.oben + y)) + f.links;
        const uint32_t* q = f.pixel.data() + static_cast<size_t>(y) * static_cast<size_t>(f.breite);
        for (int32_t x = 0; x < breite; ++x)
            if (q[x] >> 24)
                z[x] = q[x];
    }
}

int32_t GifAnimation::ShowFrame()
{
    if (mGif.frames.empty() || mAktuell < 1 || mAktuell > FramesCount())
        return 0;
    const platform::GifFrame& f = Frame(mAktuell);
    if (mAktuell == 1)
        mHintergrund.fill(mMaske);
    mKomponiert = mHintergrund.copy();
    FrameDraw(mKomponiert, mAktuell);
    switch (f.disposal) {
    case 0:
    case 1:
        mHintergrund = mKomponiert.copy();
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
