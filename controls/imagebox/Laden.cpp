#include "controls/imagebox/Laden.h"

#include <cstdlib>
#include <cstring>
#include <span>
#include <vector>

#include "controls/host/Bildwerte.h"
#include "controls/imagebox/Png.h"
#include "controls/animgif/GifAnimation.h"
#include "imaging/DibQImage.h"
#include "imaging/IcoDatei.h"
#include "imaging/JpegDatei.h"
#include "platform/BmpDatei.h"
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

// The bytes as the readers read a file.
imaging::Kopfleser leserVon(const QByteArray& bytes)
{
    return [&bytes](uint64_t stelle, uint8_t* ziel, size_t n) {
        const auto groesse = static_cast<uint64_t>(bytes.size());
        if (stelle > groesse || n > groesse - stelle)
            return false;
        std::memcpy(ziel, bytes.constData() + stelle, n);
        return true;
    };
}

// An icon's or cursor's picture nearest the desired size, of two as near the deepest, read by the
// program's icon reader; null where it refuses that picture.
platform::PicturePtr iconbild(const QByteArray& bytes, QSize wunsch)
{
    const imaging::Kopfleser lies = leserVon(bytes);
    const std::vector<imaging::Iconbild> bilder = imaging::IconBilder(lies, static_cast<uint64_t>(bytes.size()));
    const imaging::Iconbild* bestes = nullptr;
    int64_t besterAbstand = -1;
    for (const imaging::Iconbild& b : bilder) {
        const int64_t abstand =
            std::llabs(int64_t{b.groesse.breite} - wunsch.width()) + std::llabs(int64_t{b.groesse.hoehe} - wunsch.height());
        if (!bestes || abstand < besterAbstand || (abstand == besterAbstand && b.bits > bestes->bits)) {
            bestes = &b;
            besterAbstand = abstand;
        }
    }
    return bestes ? imaging::LadeIconbild(lies, *bestes) : nullptr;
}

}  // namespace

Dekodiert DekodiereBytes(const QByteArray& bytes, QSize wunsch)
{
    Dekodiert d;
    if (!platform::NieImFensterfaden("bildbox::DekodiereBytes") || bytes.size() <= 56)
        return d;
    const auto u = [&](int i) { return static_cast<uint8_t>(bytes[i]); };
    if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
        d.bild = DekodierePng(bytes);
        d.typ = img_PNG;
    } else if (bytes.startsWith("GIF8")) {
        d.bild = ersterGifFrame(bytes);
        d.typ = img_GIF;
    } else if (bytes.startsWith("BM")) {
        // The program's BMP reader, as for a file.
        platform::BmpFehler fehler = platform::BmpFehler::Keiner;
        const platform::PicturePtr bmp = platform::LadeBmp(leserVon(bytes), static_cast<uint64_t>(bytes.size()), fehler);
        d.bild = steuerung::AlsQImage(bmp);
        d.typ = bmp && bmp->alpha ? img_BmpARGB : img_Bitmap;
    } else if (imaging::IstIcon(std::span(reinterpret_cast<const uint8_t*>(bytes.constData()), static_cast<size_t>(bytes.size())))) {
        // An icon keeps its transparent pixels, by its mask.
        d.bild = steuerung::AlsQImage(iconbild(bytes, wunsch));
        d.typ = u(2) == 1 ? img_IconARGB : img_CursorARGB;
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
