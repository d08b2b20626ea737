#include "controls/host/Bildwerte.h"

#include <QBuffer>

#include <vector>

#include "platform/Bitmap.h"
#include "platform/DeckendesBild.h"

namespace steuerung {

namespace {

// Copies the picture's pixels into `bild` (of its size, ARGB32): transparent where an icon's mask
// is set, with the alpha channel's opacity where it has one, else opaque.
void uebertrage(const platform::Picture& picture, QImage& bild)
{
    platform::Bitmap& bitmap = *picture.bitmap;
    const platform::DibAnsicht quelle = bitmap.Ansicht();
    const int breite = bild.width();
    const int hoehe = bild.height();
    std::vector<platform::RgbQuad> zeile(static_cast<size_t>(breite));
    platform::DibAnsicht maske;
    if (picture.maske && picture.maske->Breite() == bitmap.Breite() && picture.maske->Hoehe() == bitmap.Hoehe())
        maske = picture.maske->Ansicht();
    // The opacity of a picture with an alpha channel: the fourth byte of each 32-bit pixel.
    const bool mitDeckung = picture.alpha && quelle.bits == 32;
    const size_t schritt = quelle.bits == 24 || quelle.bits == 32 ? static_cast<size_t>(quelle.bits / 8) : 0;
    for (int y = 0; y < hoehe; ++y) {
        auto* ziel = reinterpret_cast<QRgb*>(bild.scanLine(y));
        const uint8_t* m = maske.daten ? maske.Zeile(y) : nullptr;
        if (!m && !mitDeckung && schritt) {
            const uint8_t* p = quelle.Zeile(y);
            for (int x = 0; x < breite; ++x, p += schritt)
                ziel[x] = qRgb(p[2], p[1], p[0]);
            continue;
        }
        platform::LeseZeile(quelle, y, 0, breite, zeile.data());
        const uint8_t* alpha = mitDeckung ? quelle.Zeile(y) + 3 : nullptr;
        for (int x = 0; x < breite; ++x) {
            const bool durchsichtig = m && (m[x >> 3] & (0x80 >> (x & 7)));
            const int deckung = alpha ? alpha[4 * x] : 255;
            ziel[x] = durchsichtig ? 0u : qRgba(zeile[x].rot, zeile[x].gruen, zeile[x].blau, deckung);
        }
    }
}

}  // namespace

QImage AlsQImage(const platform::PicturePtr& picture)
{
    if (!picture || !picture->bitmap)
        return {};
    QImage bild(picture->bitmap->Breite(), picture->bitmap->Hoehe(), QImage::Format_ARGB32);
    if (bild.isNull())
        return {};
    uebertrage(*picture, bild);
    return bild;
}

QImage AlsDeckendesQImage(const platform::PicturePtr& picture)
{
    if (!picture || !picture->bitmap || picture->bitmap->Breite() <= 0 || picture->bitmap->Hoehe() <= 0)
        return {};
    const platform::PicturePtr form = platform::DeckendesBild(picture);
    if (!form)
        return {};
    const platform::Bitmap& bitmap = *form->bitmap;
    // Read-only to the image: a change to its pixels copies them first, the picture may be shared.
    return QImage(
        bitmap.Daten(), bitmap.Breite(), bitmap.Hoehe(), static_cast<qsizetype>(bitmap.Stride()),
        QImage::Format_ARGB32_Premultiplied, [](void* p) { delete static_cast<platform::PicturePtr*>(p); },
        new platform::PicturePtr(form));
}

platform::PicturePtr AlsPicture(const QImage& bild)
{
    if (bild.isNull())
        return nullptr;
    // The channels as stored: a premultiplied image keeps its premultiplied colours.
    const QImage quelle = bild.format() == QImage::Format_ARGB32_Premultiplied ? bild
                                                                                : bild.convertToFormat(QImage::Format_ARGB32);
    platform::HBitmap b = platform::Bitmap::Erzeuge(quelle.width(), quelle.height(), 24, true);
    if (!b)
        return nullptr;
    for (int y = 0; y < quelle.height(); ++y) {
        const uint8_t* q = quelle.constScanLine(y);
        uint8_t* z = b->Daten() + static_cast<size_t>(y) * b->Stride();
        for (int x = 0; x < quelle.width(); ++x, q += 4, z += 3) {
            z[0] = q[0];
            z[1] = q[1];
            z[2] = q[2];
        }
    }
    auto picture = std::make_shared<platform::Picture>();
    picture->art = platform::Picture::Art::Bitmap;
    picture->bitmap = std::move(b);
    return picture;
}

QByteArray AlsPng(const platform::PicturePtr& picture)
{
    const QImage bild = AlsQImage(picture);
    QByteArray bytes;
    if (bild.isNull())
        return bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    if (!bild.save(&puffer, "PNG"))
        bytes.clear();
    return bytes;
}

platform::PicturePtr AusPng(const QByteArray& png)
{
    QImage bild;
    if (!bild.loadFromData(png, "PNG"))
        return nullptr;
    return AlsPicture(bild);
}

}  // namespace steuerung
