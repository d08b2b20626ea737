#include "platform/Bilddateien.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QSize>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/Dateien.h"
#include "platform/Fadenregel.h"
#include "platform/GifDatei.h"
#include "platform/Laufzeitfehler.h"
#include "platform/Lesehalt.h"

namespace platform {

namespace {

void setze16(Bytes& b, size_t o, uint32_t v)
{
    b[o] = static_cast<uint8_t>(v);
    b[o + 1] = static_cast<uint8_t>(v >> 8);
}

void setze32(Bytes& b, size_t o, uint32_t v)
{
    setze16(b, o, v & 0xFFFF);
    setze16(b, o + 2, v >> 16);
}

// A 32-bit bitmap (blue, green, red, unused) with the image's pixels, top row first in memory.
HBitmap alsBitmap(const QImage& bild)
{
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    HBitmap b = Bitmap::Erzeuge(rgb.width(), rgb.height(), 32, true);
    if (!b)
        throw Laufzeitfehler(7, "Out of memory");
    const size_t laenge = static_cast<size_t>(rgb.width()) * 4;
    for (int y = 0; y < rgb.height(); ++y)
        std::memcpy(b->Daten() + static_cast<size_t>(y) * b->Stride(), rgb.constScanLine(y), laenge);
    return b;
}

// Whether some pixel of the image is not fully opaque.
bool hatDurchsicht(const QImage& bild)
{
    if (!bild.hasAlphaChannel())
        return false;
    const QImage argb = bild.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(zeile[x]) != 255)
                return true;
    }
    return false;
}

// A 32-bit bitmap (blue, green, red, opacity) with the image's pixels, top row first in memory.
HBitmap alsAlphaBitmap(const QImage& bild)
{
    const QImage argb = bild.convertToFormat(QImage::Format_ARGB32);
    HBitmap b = Bitmap::Erzeuge(argb.width(), argb.height(), 32, true);
    if (!b)
        throw Laufzeitfehler(7, "Out of memory");
    const size_t laenge = static_cast<size_t>(argb.width()) * 4;
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(b->Daten() + static_cast<size_t>(y) * b->Stride(), argb.constScanLine(y), laenge);
    return b;
}

// Set bits where the icon's alpha is below half: those pixels show the background.
HBitmap maskeAus(const QImage& bild)
{
    const QImage argb = bild.convertToFormat(QImage::Format_ARGB32);
    HBitmap m = Bitmap::Erzeuge(argb.width(), argb.height(), 1, true,
                                {RgbQuad{0, 0, 0, 0}, RgbQuad{255, 255, 255, 0}});
    if (!m)
        throw Laufzeitfehler(7, "Out of memory");
    for (int y = 0; y < argb.height(); ++y) {
        const auto* quelle = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        uint8_t* ziel = m->Daten() + static_cast<size_t>(y) * m->Stride();
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(quelle[x]) < 128)
                ziel[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
    }
    return m;
}

// The first frame of a GIF on its logical screen, decoded alone straight into the picture's
// bitmap: transparent (with its alpha channel) where the frame does not reach or is transparent,
// else opaque. Null for a GIF whose first frame the program's decoder refuses (damaged, truncated,
// too large) and for one whose first frame lies wholly off its screen, which would show nothing;
// what follows the first frame is not read.
PicturePtr ersterGifFrame(const QByteArray& bytes)
{
    platform::GifLeser leser(bytes);
    platform::GifFrame f;
    if (leser.NaechsterFrame(f) != platform::GifFehler::Keiner || f.pixel.empty())
        return nullptr;
    HBitmap b = Bitmap::Erzeuge(leser.ScreenBreite(), leser.ScreenHoehe(), 32, true);
    if (!b)
        throw Laufzeitfehler(7, "Out of memory");
    bool durchsichtig = f.breite != b->Breite() || f.hoehe != b->Hoehe();
    const size_t laenge = static_cast<size_t>(f.breite);
    for (int32_t y = 0; y < f.hoehe; ++y) {
        if (LesenAngehalten())
            return nullptr;
        const uint32_t* q = f.pixel.data() + static_cast<size_t>(y) * laenge;
        // 0xAARRGGBB in memory is blue, green, red, opacity: the bitmap's own order.
        std::memcpy(b->Daten() + static_cast<size_t>(f.oben + y) * b->Stride() + size_t{4} * static_cast<size_t>(f.links), q,
                    laenge * 4);
        durchsichtig = durchsichtig || std::any_of(q, q + laenge, [](uint32_t p) { return p >> 24 != 255; });
    }
    auto picture = std::make_shared<Picture>();
    picture->art = Picture::Art::Bitmap;
    picture->alpha = durchsichtig;
    picture->bitmap = std::move(b);
    return picture;
}

uint32_t le32(const QByteArray& b, qsizetype o)
{
    const auto* p = reinterpret_cast<const uint8_t*>(b.constData()) + o;
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

// Whether an uncompressed BMP holds every row its header declares: the toolkit's reader would
// show the missing rows black and call the picture good. Compressed and other kinds pass.
bool bmpVollstaendig(const QByteArray& b)
{
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M' || le32(b, 14) < 40)
        return true;
    const uint32_t kompression = le32(b, 30);
    if (kompression != 0 && kompression != 3 && kompression != 6)
        return true;
    const int64_t breite = static_cast<int32_t>(le32(b, 18));
    const int64_t hoehe = static_cast<int32_t>(le32(b, 22));
    const int64_t bits = static_cast<uint8_t>(b[28]) | static_cast<uint8_t>(b[29]) << 8;
    const int64_t zeile = (std::abs(breite) * bits + 31) / 32 * 4;
    return int64_t{le32(b, 10)} + zeile * std::abs(hoehe) <= b.size();
}

// Of an icon file's pictures, the largest (by its directory; of two as large, the one of more
// colours) is made the one the reader reads next: it shows the icon best at any size.
void waehleGroesstesIcon(QImageReader& leser)
{
    int beste = 0;
    int64_t bestePixel = -1;
    int besteTiefe = -1;
    for (int i = 0; i < leser.imageCount(); ++i) {
        if (!leser.jumpToImage(i))
            break;
        const QSize s = leser.size();
        const int64_t pixel = s.isValid() ? int64_t{s.width()} * s.height() : 0;
        int tiefe = 0;  // 1, 4 or 8, 24 and 32 bits a pixel, ranked
        switch (leser.imageFormat()) {
        case QImage::Format_ARGB32: tiefe = 3; break;
        case QImage::Format_RGB32: tiefe = 2; break;
        case QImage::Format_Indexed8: tiefe = 1; break;
        default: break;
        }
        if (pixel > bestePixel || (pixel == bestePixel && tiefe > besteTiefe)) {
            beste = i;
            bestePixel = pixel;
            besteTiefe = tiefe;
        }
    }
    leser.jumpToImage(beste);
}

}  // namespace

PicturePtr LadePlattformbild(const std::string& pfad)
{
    NieImFensterfaden("platform::LadePlattformbild");
    // Through the one opener: a named pipe or device under a picture's name is never waited on.
    const std::optional<Bytes> datei = LeseDatei(pfad);
    if (!datei)
        throw Laufzeitfehler(53, "File not found");
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(datei->data()),
                                                     static_cast<qsizetype>(datei->size()));
    QBuffer puffer;
    puffer.setData(bytes);
    puffer.open(QIODevice::ReadOnly);
    QImageReader leser(&puffer);
    leser.setDecideFormatFromContent(true);
    const QByteArray format = leser.format();
    const bool icon = format == "ico" || format == "cur";
    if (!icon && format != "bmp" && format != "gif")
        throw Laufzeitfehler(481, "Invalid picture");
    if (format == "bmp" && !bmpVollstaendig(bytes))
        throw Laufzeitfehler(481, "Invalid picture");
    // GIFs go to the program's own decoder, which refuses what the toolkit's would show as noise.
    if (format == "gif") {
        PicturePtr gif = ersterGifFrame(bytes);
        if (!gif)
            throw Laufzeitfehler(481, "Invalid picture");
        return gif;
    }
    if (icon)
        waehleGroesstesIcon(leser);
    const QImage bild = leser.read();
    if (bild.isNull())
        throw Laufzeitfehler(481, "Invalid picture");
    auto picture = std::make_shared<Picture>();
    picture->art = icon ? Picture::Art::Icon : Picture::Art::Bitmap;
    picture->alpha = !icon && hatDurchsicht(bild);
    picture->bitmap = picture->alpha ? alsAlphaBitmap(bild) : alsBitmap(bild);
    if (icon)
        picture->maske = maskeAus(bild);
    return picture;
}

void SavePicture(const Picture& picture, const std::string& pfad)
{
    if (!picture.bitmap)
        throw Laufzeitfehler(481, "Invalid picture");
    const Bitmap& b = *picture.bitmap;
    const size_t farben = b.Farbtabelle().size();
    const size_t kopf = 14 + 40 + 4 * farben;
    Bytes datei(kopf + b.Groesse(), 0);
    datei[0] = 'B';
    datei[1] = 'M';
    setze32(datei, 2, static_cast<uint32_t>(datei.size()));
    setze32(datei, 10, static_cast<uint32_t>(kopf));
    const BitmapInfoHeader k = b.Kopf();
    setze32(datei, 14, k.biSize);
    setze32(datei, 18, static_cast<uint32_t>(k.biWidth));
    setze32(datei, 22, static_cast<uint32_t>(k.biHeight));
    setze16(datei, 26, k.biPlanes);
    setze16(datei, 28, k.biBitCount);
    setze32(datei, 34, k.biSizeImage);
    setze32(datei, 46, static_cast<uint32_t>(farben));
    for (size_t i = 0; i < farben; ++i) {
        const RgbQuad& f = b.Farbtabelle()[i];
        std::memcpy(&datei[54 + 4 * i], &f, 4);
    }
    std::memcpy(datei.data() + kopf, b.Daten(), b.Groesse());
    if (auto fehler = SchreibeAtomar(pfad, datei))
        throw Laufzeitfehler(75, "Path/File access error: " + fehler->beschreibung);
}

bool LegeInZwischenablage(const Bitmap& bitmap)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return false;
    QImage bild(bitmap.Breite(), bitmap.Hoehe(), QImage::Format_RGB32);
    Bitmap& quelle = const_cast<Bitmap&>(bitmap);
    const DibAnsicht a = quelle.Ansicht();
    for (int32_t y = 0; y < a.hoehe; ++y)
    {
        auto* zeile = reinterpret_cast<RgbQuad*>(bild.scanLine(y));
        LeseZeile(a, y, 0, a.breite, zeile);
        for (int32_t x = 0; x < a.breite; ++x)
            zeile[x].frei = 0xFF;  // opaque, as the format asks
    }
    QGuiApplication::clipboard()->setImage(bild);
    return true;
}

}  // namespace platform
