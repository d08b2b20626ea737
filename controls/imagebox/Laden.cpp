#include "controls/imagebox/Laden.h"

#include <cstdlib>
#include <span>

#include <QBuffer>
#include <QImageReader>

#include "controls/imagebox/Png.h"
#include "controls/animgif/GifAnimation.h"
#include "imaging/DibQImage.h"
#include "imaging/JpegDatei.h"
#include "platform/Fadenregel.h"
#include "platform/GifDatei.h"

namespace bildbox {

namespace {

// The first frame of a GIF on its logical screen, transparent where the frame does not reach;
// the frames after it are not decoded.
QImage ersterGifFrame(const QByteArray& bytes)
{
    platform::GifLeser leser(bytes);
    platform::GifFrame f;
    if (leser.NaechsterFrame(f) != platform::GifFehler::Keiner)
        return {};
    QImage bild(leser.ScreenBreite(), leser.ScreenHoehe(), QImage::Format_ARGB32);
    if (bild.isNull())
        return {};
    bild.fill(Qt::transparent);
    gifbild::FrameDraw(bild, f);
    return bild;
}

// Reads BMP, ICO or CUR; for icons the image nearest the desired size.
QImage mitQt(const QByteArray& bytes, const char* format, QSize wunsch)
{
    QBuffer puffer;
    puffer.setData(bytes);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer, format);
    leser.setAllocationLimit(static_cast<int>((platform::kGroesstePixelzahl * 4) >> 20));
    QImage bestes;
    int64_t besterAbstand = -1;
    const int anzahl = std::max(1, leser.imageCount());
    for (int i = 0; i < anzahl; ++i) {
        if (i > 0 && !leser.jumpToImage(i))
            break;
        const QSize s = leser.size();
        if (s.isValid() && int64_t{s.width()} * s.height() > platform::kGroesstePixelzahl)
            continue;
        QImage b = leser.read();
        if (b.isNull())
            continue;
        const int64_t abstand = std::llabs(int64_t{b.width()} - wunsch.width()) + std::llabs(int64_t{b.height()} - wunsch.height());
        if (besterAbstand < 0 || abstand < besterAbstand || (abstand == besterAbstand && b.depth() > bestes.depth())) {
            bestes = b;
            besterAbstand = abstand;
        }
    }
    return bestes;
}

}  // namespace

Dekodiert DekodiereBytes(const QByteArray& bytes, QSize wunsch)
{
    platform::NieImFensterfaden("bildbox::DekodiereBytes");
    Dekodiert d;
    if (bytes.size() <= 56)
        return d;
    const auto u = [&](int i) { return static_cast<uint8_t>(bytes[i]); };
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        d.bild = DekodierePng(bytes);
        d.typ = img_PNG;
    } else if (bytes.startsWith("GIF8")) {
        d.bild = ersterGifFrame(bytes);
        d.typ = img_GIF;
    } else if (bytes.startsWith("BM")) {
        d.bild = mitQt(bytes, "bmp", wunsch);
        d.typ = d.bild.hasAlphaChannel() ? img_BmpARGB : img_Bitmap;
    } else if (u(0) == 0 && u(1) == 0 && (u(2) == 1 || u(2) == 2) && u(3) == 0) {
        d.bild = mitQt(bytes, u(2) == 1 ? "ico" : "cur", wunsch);
        d.typ = u(2) == 1 ? (d.bild.hasAlphaChannel() ? img_IconARGB : img_Icon)
                          : (d.bild.hasAlphaChannel() ? img_CursorARGB : img_Cursor);
    } else if (u(0) == 0xFF && u(1) == 0xD8) {
        // The program's one JPEG decoder, upright by the photo's EXIF orientation.
        imaging::cDIBSection dib;
        if (imaging::LoadJPGAusSpeicher(dib, std::span(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                                        static_cast<size_t>(bytes.size()))))
            d.bild = imaging::AlsQImage(dib).convertToFormat(QImage::Format_ARGB32);
        d.typ = img_Bitmap;
    }
    if (d.bild.isNull() || int64_t{d.bild.width()} * d.bild.height() > platform::kGroesstePixelzahl)
        return {};
    d.bytes = bytes;
    return d;
}

}  // namespace bildbox
