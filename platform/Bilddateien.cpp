#include "platform/Bilddateien.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>

#include "platform/BmpDatei.h"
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

}  // namespace

PicturePtr LadePlattformbild(const std::string& pfad)
{
    if (!NieImFensterfaden("platform::LadePlattformbild"))
        return nullptr;
    // Through the one opener: a named pipe or device under a picture's name is never waited on.
    const int fd = OeffneZumLesen(pfad);
    if (fd < 0)
        throw Laufzeitfehler(53, "File not found");
    const struct Schliesse {
        int fd;
        ~Schliesse() { ::close(fd); }
    } schliesse{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        throw Laufzeitfehler(53, "File not found");
    const auto groesse = static_cast<uint64_t>(info.st_size);
    uint8_t anfang[6] = {};
    const size_t n = static_cast<size_t>(std::min<uint64_t>(groesse, sizeof anfang));
    if (!LiesBei(fd, 0, anfang, n))
        throw Laufzeitfehler(481, "Invalid picture");
    // BMP by the program's own reader, straight from the file.
    if (n >= 2 && anfang[0] == 'B' && anfang[1] == 'M') {
        BmpFehler fehler = BmpFehler::Keiner;
        PicturePtr bmp = LadeBmp(BytequelleAus(fd), groesse, fehler);
        if (!bmp)
            throw Laufzeitfehler(481, "Invalid picture");
        return bmp;
    }
    // GIFs go to the program's own decoder, which refuses what another would show as noise.
    if (n < 6 || (std::memcmp(anfang, "GIF87a", 6) != 0 && std::memcmp(anfang, "GIF89a", 6) != 0))
        throw Laufzeitfehler(481, "Invalid picture");
    const std::optional<Bytes> datei = LeseDatei(pfad);
    if (!datei)
        throw Laufzeitfehler(481, "Invalid picture");
    PicturePtr gif = ersterGifFrame(QByteArray::fromRawData(reinterpret_cast<const char*>(datei->data()),
                                                            static_cast<qsizetype>(datei->size())));
    if (!gif)
        throw Laufzeitfehler(481, "Invalid picture");
    return gif;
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
