/*
 * Turns picture objects into 32-bit bitmaps and back, copying the pixels each way, so the result
 * never shares memory with its source.
 */
#include "controls/panorama/Bild32.h"

#include <cstring>

#include <QImage>

#include "controls/host/Bildwerte.h"

namespace panorama {

platform::HBitmap Als32Bit(const platform::PicturePtr& bild)
{
    const QImage q = steuerung::AlsQImage(bild).convertToFormat(QImage::Format_RGB32);
    if (q.isNull())
        return nullptr;
    auto b = platform::Bitmap::ErzeugeZumUeberschreiben(q.width(), q.height(), 32, true);
    if (!b)
        return nullptr;
    // Copied row by row because the two images may pad their rows differently; a pixel takes 4
    // bytes in both.
    for (int y = 0; y < q.height(); ++y)
        std::memcpy(b->Ansicht().Zeile(y), q.constScanLine(y), static_cast<size_t>(q.width()) * 4);
    return b;
}

platform::PicturePtr AlsBildobjekt(const platform::HBitmap& bitmap)
{
    if (!bitmap || bitmap->Bits() != 32)
        return nullptr;
    auto b = platform::Bitmap::ErzeugeZumUeberschreiben(bitmap->Breite(), bitmap->Hoehe(), 32, bitmap->ObenZuerst());
    if (!b)
        return nullptr;
    // One block is enough here: width, height, depth and row order are those of the source.
    std::memcpy(b->Daten(), bitmap->Daten(), bitmap->Groesse());
    auto p = std::make_shared<platform::Picture>();
    p->art = platform::Picture::Art::Bitmap;
    p->bitmap = std::move(b);
    return p;
}

}  // namespace panorama
