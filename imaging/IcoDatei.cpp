/*
 * Reads the directory of an icon or cursor file, picks one picture and loads that one alone. The
 * file is reached through a read function; for the chosen picture it is wrapped so that offsets
 * count from the picture's start and cannot leave its declared length. The first bytes then decide
 * between the PNG and the bitmap reader, and a PNG gets a mask built from its opacity.
 */
#include "imaging/IcoDatei.h"

#include <sys/stat.h>

#include <bit>
#include <cstring>
#include <utility>

#include "imaging/PngDatei.h"
#include "platform/Bitmap.h"
#include "platform/BmpDatei.h"
#include "platform/Dateien.h"
#include "platform/Zahlen.h"

namespace imaging {

namespace {

uint16_t ico16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t ico32(const uint8_t* p) { return p[0] | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24; }
// PNG stores its words high byte first, the opposite of the icon directory.
uint32_t ihdr32(const uint8_t* p) { return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3]; }

// The bytes of one picture, read from its start.
Kopfleser teil(const Kopfleser& lies, const Iconbild& bild)
{
    // The entry is copied but `lies` is held by reference, so it must outlive the result.
    // Subtracting instead of adding avoids overflow: with a length of 40, 8 bytes at 36 are
    // refused, as only 4 remain.
    return [&lies, bild](uint64_t stelle, uint8_t* ziel, size_t n) {
        return stelle <= bild.laenge && n <= bild.laenge - stelle && lies(bild.stelle + stelle, ziel, n);
    };
}

// Whether the picture's bytes start as a PNG.
bool istPng(const Kopfleser& bytes)
{
    // A picture shorter than 8 bytes fails the read and so goes to the bitmap reader.
    uint8_t anfang[8];
    return bytes(0, anfang, sizeof anfang) && IstPng(std::span<const uint8_t>(anfang, sizeof anfang));
}

// The largest picture of the icon file open as `fd`, and the reads of the file.
struct Icondatei {
    Kopfleser lies;
    std::vector<Iconbild> bilder;
    // Points into `bilder` of this same object, so a copy of the object would still point into the
    // original's vector. Null when fstat fails or no entry is usable.
    const Iconbild* bild = nullptr;

    explicit Icondatei(int fd) : lies(platform::BytequelleAus(fd))
    {
        struct stat info {};
        if (::fstat(fd, &info) != 0)
            return;
        bilder = IconBilder(lies, static_cast<uint64_t>(info.st_size));
        bild = GroesstesIconbild(bilder);
    }
};

}  // namespace

bool IstIcon(std::span<const uint8_t> anfang)
{
    return anfang.size() >= 6 && anfang[0] == 0 && anfang[1] == 0 && (anfang[2] == 1 || anfang[2] == 2) && anfang[3] == 0 &&
           (anfang[4] != 0 || anfang[5] != 0);
}

std::vector<Iconbild> IconBilder(const Kopfleser& lies, uint64_t groesse)
{
    // The directory: its head, then 16 bytes a picture: width, height, colour count, a reserved
    // byte, two words (planes and bits, a cursor's hot spot), then its length and place.
    uint8_t kopf[6];
    if (!lies(0, kopf, sizeof kopf) || !IstIcon(kopf))
        return {};
    const bool cursor = kopf[2] == 2;
    const size_t anzahl = ico16(kopf + 4);
    // The count is a 16-bit word, so this is at most 16 × 65,535 bytes. A directory cut short
    // gives no pictures at all.
    std::vector<uint8_t> eintraege(16 * anzahl);
    if (!lies(sizeof kopf, eintraege.data(), eintraege.size()))
        return {};
    std::vector<Iconbild> bilder;
    for (size_t i = 0; i < anzahl; ++i) {
        const uint8_t* e = eintraege.data() + 16 * i;
        Iconbild b;
        b.groesse = {e[0] == 0 ? 256 : e[0], e[1] == 0 ? 256 : e[1]};
        const int farben = e[2] == 0 ? 256 : e[2];
        // The width of the highest index gives the bits: 16 colours give 15, hence 4 bits; a count
        // of 0 stands for 256 and gives 8.
        b.bits = !cursor && ico16(e + 6) != 0 ? ico16(e + 6) : std::bit_width(static_cast<unsigned>(farben - 1));
        b.laenge = ico32(e + 8);
        b.stelle = ico32(e + 12);
        // An entry reaching beyond the file is dropped and the others stay; the order of the two
        // tests keeps the subtraction from wrapping.
        if (b.stelle <= groesse && b.laenge <= groesse - b.stelle)
            bilder.push_back(b);
    }
    return bilder;
}

const Iconbild* GroesstesIconbild(const std::vector<Iconbild>& bilder)
{
    const Iconbild* bestes = nullptr;
    // Below any real area, so the first entry is always taken and `bestes` is set before its bits
    // are compared.
    int64_t bestePixel = -1;
    for (const Iconbild& b : bilder) {
        const int64_t pixel = int64_t{b.groesse.breite} * b.groesse.hoehe;
        if (pixel > bestePixel || (pixel == bestePixel && b.bits > bestes->bits)) {
            bestes = &b;
            bestePixel = pixel;
        }
    }
    return bestes;
}

std::optional<platform::Bildgroesse> IconbildGroesse(const Kopfleser& lies, const Iconbild& bild)
{
    const Kopfleser bytes = teil(lies, bild);
    if (istPng(bytes)) {
        // Signature (8), chunk length (4) and type (4) come first, so the type is at 12, the width
        // at 16 and the height at 20.
        uint8_t ihdr[24];
        if (!bytes(0, ihdr, sizeof ihdr) || std::memcmp(ihdr + 12, "IHDR", 4) != 0)
            return std::nullopt;
        return platform::Bildgroesse{platform::Saettige32(ihdr32(ihdr + 16)), platform::Saettige32(ihdr32(ihdr + 20))};
    }
    if (const auto mass = platform::IconbitmapMass(bytes, bild.laenge))
        return mass->groesse;
    return std::nullopt;
}

platform::PicturePtr LadeIconbild(const Kopfleser& lies, const Iconbild& bild)
{
    const Kopfleser bytes = teil(lies, bild);
    if (!istPng(bytes)) {
        platform::BmpFehler fehler = platform::BmpFehler::Keiner;
        return platform::LadeIconbitmap(bytes, bild.laenge, fehler);
    }
    leser::Bildlesefehler fehler = leser::Bildlesefehler::Keiner;
    platform::PicturePtr png = LadePngAus(bytes, bild.laenge, fehler);
    if (!png)
        return nullptr;
    const int32_t breite = png->Breite(), hoehe = png->Hoehe();
    platform::HBitmap maske =
        platform::Bitmap::Erzeuge(breite, hoehe, 1, true, {platform::RgbQuad{0, 0, 0, 0}, platform::RgbQuad{255, 255, 255, 0}});
    if (!maske)
        return nullptr;
    // The loop only sets bits, so it counts on a mask that starts as zeros; without transparency
    // the mask stays as it was created.
    if (png->alpha) {
        // A picture with transparent pixels comes in 32 bits, the fourth byte its opacity.
        const platform::DibAnsicht farben = png->bitmap->Ansicht();
        for (int32_t y = 0; y < hoehe; ++y) {
            const uint8_t* q = farben.Zeile(y);
            uint8_t* z = maske->Daten() + static_cast<size_t>(y) * maske->Stride();
            for (int32_t x = 0; x < breite; ++x)
                if (q[4 * static_cast<size_t>(x) + 3] < 128)
                    z[x >> 3] = static_cast<uint8_t>(z[x >> 3] | 0x80 >> (x & 7));
        }
    }
    auto icon = std::make_shared<platform::Picture>();
    icon->art = platform::Picture::Art::Icon;
    // Hands the bitmap over without copying pixels; `png` has none afterwards, so its size and
    // opacity had to be read before.
    icon->bitmap = std::move(png->bitmap);
    icon->maske = std::move(maske);
    return icon;
}

platform::PicturePtr LadeIcon(int fd)
{
    const Icondatei datei(fd);
    return datei.bild ? LadeIconbild(datei.lies, *datei.bild) : nullptr;
}

}  // namespace imaging
