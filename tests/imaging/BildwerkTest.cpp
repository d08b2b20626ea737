// FreeImage's rarer formats are decoded in the bounded helper: honest files read as FreeImage reads
// them in the program, files whose headers lie are refused, and a helper that hangs, dies or lies
// about what it sends gives no picture.
#include <FreeImage.h>
#include <webp/encode.h>
#include <webp/mux.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <latch>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildurteil.h"
#include "imaging/ExrDatei.h"
#include "imaging/ExrLeser.h"
#include "imaging/FreeImageBildwerk.h"
#include "imaging/FreeImageHuelle.h"
#include "imaging/Verkleinerung.h"
#include "platform/Dateien.h"
#include "platform/Fensterpost.h"
#include "platform/Hilfsdienst.h"
#include "platform/Hilfsprogrammfehler.h"
#include "platform/Lesehalt.h"
#include "platform/Lesespeicher.h"
#include "platform/Picture.h"
#include "platform/Pixelspeicher.h"
#include "support/Bildwerkkopf.h"
#include "support/Fangdateien.h"
#include "support/Hilfsprozesse.h"
#include "support/TestUmgebung.h"
#include "support/Wartefrist.h"
#include "support/WarteBis.h"

namespace {

using platform::RgbQuad;

class BildwerkTest : public testhilfe::AlbumTest {};

// 37 × 23 pixels of a pattern, in the depth and type the format saves.
imaging::FiBitmap muster(FREE_IMAGE_FORMAT typ)
{
    imaging::FiBitmap rgb(FreeImage_Allocate(37, 23, 24));
    for (unsigned y = 0; y < 23; ++y) {
        BYTE* z = FreeImage_GetScanLine(rgb.get(), static_cast<int>(y));
        for (unsigned x = 0; x < 37; ++x, z += 3) {
            z[FI_RGBA_BLUE] = static_cast<BYTE>(6 * x);
            z[FI_RGBA_GREEN] = static_cast<BYTE>(10 * y);
            z[FI_RGBA_RED] = 120;
        }
    }
    if (typ == FIF_EXR || typ == FIF_HDR || typ == FIF_PFM)
        return imaging::FiBitmap(FreeImage_ConvertToRGBF(rgb.get()));
    return rgb;
}

// The pattern as a PSD of raw planes of `bits` a channel, written by hand (FreeImage's PSD writer
// leaks).
std::vector<uint8_t> psd(bool alpha, uint8_t bits = 8)
{
    std::vector<uint8_t> d = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(alpha ? 4 : 3),
                              0, 0, 0, 23, 0, 0, 0, 37, 0, bits, 0, 3};
    d.insert(d.end(), 14, 0);  // no colour mode data, resources, layers; raw picture data
    for (int kanal = 0; kanal < (alpha ? 4 : 3); ++kanal)
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 37; ++x) {
                const int werte[] = {120, 10 * y, 6 * x, x < 10 ? 0 : 255};
                d.push_back(static_cast<uint8_t>(werte[kanal]));
                if (bits == 16)
                    d.push_back(0);
            }
    return d;
}

// The sample of channel `c` (red, green, blue) at (x, y) from the bottom of the SGI pictures of 2
// bytes a channel below: red is the same along a row.
uint16_t sgiWert(int x, int y, int c)
{
    return static_cast<uint16_t>((c == 0 ? y * 70 : x * 40 + y * 30 + c * 20) % 256 << 8 | 0x5A);
}

// An SGI of 5 × 3 pixels, RGB, 2 bytes a channel: verbatim, or run-length coded (red in one run a
// row, green and blue as literal items). `kurz`: the last row's code ends before its width.
std::vector<uint8_t> sgi16(bool rle, bool kurz = false)
{
    constexpr int kBreite = 5, kHoehe = 3;
    std::vector<uint8_t> d(512);
    const uint8_t kopf[] = {0x01, 0xDA, rle ? uint8_t{1} : uint8_t{0}, 2, 0, 3, 0, kBreite, 0, kHoehe, 0, 3};
    std::copy(std::begin(kopf), std::end(kopf), d.begin());
    d[18] = d[19] = 0xFF;  // the samples' most
    const auto wort = [&d](uint32_t w, int bytes) {
        for (int i = bytes - 1; i >= 0; --i)
            d.push_back(static_cast<uint8_t>(w >> (8 * i)));
    };
    if (!rle) {
        for (int c = 0; c < 3; ++c)
            for (int y = 0; y < kHoehe; ++y)
                for (int x = 0; x < kBreite; ++x)
                    wort(sgiWert(x, y, c), 2);
        return d;
    }
    std::vector<std::vector<uint8_t>> zeilen;
    for (int c = 0; c < 3; ++c)
        for (int y = 0; y < kHoehe; ++y) {
            std::vector<uint8_t> z;
            const auto item = [&z](uint16_t w) {
                z.push_back(static_cast<uint8_t>(w >> 8));
                z.push_back(static_cast<uint8_t>(w));
            };
            const int breite = kurz && c == 2 && y == kHoehe - 1 ? kBreite - 1 : kBreite;
            if (c == 0) {
                item(static_cast<uint16_t>(breite));
                item(sgiWert(0, y, c));
            } else {
                item(static_cast<uint16_t>(0x80 | breite));
                for (int x = 0; x < breite; ++x)
                    item(sgiWert(x, y, c));
            }
            item(0);
            zeilen.push_back(z);
        }
    uint32_t stelle = static_cast<uint32_t>(512 + 8 * zeilen.size());
    for (const auto& z : zeilen) {
        wort(stelle, 4);
        stelle += static_cast<uint32_t>(z.size());
    }
    for (const auto& z : zeilen)
        wort(static_cast<uint32_t>(z.size()), 4);
    for (const auto& z : zeilen)
        d.insert(d.end(), z.begin(), z.end());
    return d;
}

// The pattern as rows from the top of blue, green, red and alpha, opaque or with alpha falling
// across it (nowhere 0, so that an animation's encoder keeps the whole frame); `anders` another
// picture.
std::vector<uint8_t> musterBgra(bool alpha, bool anders = false)
{
    std::vector<uint8_t> bgra;
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x)
            bgra.insert(bgra.end(), {static_cast<uint8_t>(anders ? 255 - 6 * x : 6 * x), static_cast<uint8_t>(10 * y), 120,
                                     static_cast<uint8_t>(alpha ? 255 - 6 * x : 255)});
    return bgra;
}

enum class Webpart { Verlustfrei, VerlustfreiMitAlpha, MitAlpha, Animiert };

// The pattern as a WebP, by libwebp's encoder: lossless, lossless or lossy with alpha, or an
// animation of lossy frames with alpha whose first frame it is, another picture after it.
std::vector<uint8_t> webp(Webpart art)
{
    if (art == Webpart::Animiert) {
        WebPAnimEncoderOptions optionen;
        WebPConfig einstellung;
        if (!WebPAnimEncoderOptionsInit(&optionen) || !WebPConfigInit(&einstellung))
            return {};
        const std::unique_ptr<WebPAnimEncoder, void (*)(WebPAnimEncoder*)> kodierer(WebPAnimEncoderNew(37, 23, &optionen),
                                                                                  WebPAnimEncoderDelete);
        for (int frame = 0; frame < 2; ++frame) {
            WebPPicture bild;
            const std::vector<uint8_t> bgra = musterBgra(true, frame == 1);
            if (!WebPPictureInit(&bild))
                return {};
            bild.use_argb = 1;
            bild.width = 37;
            bild.height = 23;
            const bool gut = WebPPictureImportBGRA(&bild, bgra.data(), 37 * 4) &&
                             WebPAnimEncoderAdd(kodierer.get(), &bild, 100 * frame, &einstellung);
            WebPPictureFree(&bild);
            if (!gut)
                return {};
        }
        WebPData daten;
        WebPDataInit(&daten);
        if (!WebPAnimEncoderAdd(kodierer.get(), nullptr, 200, nullptr) || !WebPAnimEncoderAssemble(kodierer.get(), &daten))
            return {};
        std::vector<uint8_t> datei(daten.bytes, daten.bytes + daten.size);
        WebPDataClear(&daten);
        return datei;
    }
    const std::vector<uint8_t> bgra = musterBgra(art != Webpart::Verlustfrei);
    uint8_t* kodiert = nullptr;
    const size_t n = art == Webpart::MitAlpha ? WebPEncodeBGRA(bgra.data(), 37, 23, 37 * 4, 90, &kodiert)
                                              : WebPEncodeLosslessBGRA(bgra.data(), 37, 23, 37 * 4, &kodiert);
    std::vector<uint8_t> datei(kodiert, kodiert + n);
    WebPFree(kodiert);
    return datei;
}

// The pattern as FreeImage writes it in the format into memory: of 24 bits, or of 32 with alpha
// falling across it.
std::vector<uint8_t> vonFreeImage(FREE_IMAGE_FORMAT typ, bool alpha)
{
    imaging::FiBitmap dib(FreeImage_Allocate(37, 23, alpha ? 32 : 24));
    const std::vector<uint8_t> bgra = musterBgra(alpha);
    for (unsigned y = 0; y < 23; ++y) {
        BYTE* z = FreeImage_GetScanLine(dib.get(), static_cast<int>(22 - y));
        for (unsigned x = 0; x < 37; ++x, z += alpha ? 4 : 3)
            std::memcpy(z, bgra.data() + 4 * (37 * y + x), alpha ? 4 : 3);
    }
    const std::unique_ptr<FIMEMORY, decltype(&FreeImage_CloseMemory)> speicher(FreeImage_OpenMemory(), &FreeImage_CloseMemory);
    BYTE* daten = nullptr;
    DWORD laenge = 0;
    if (!FreeImage_SaveToMemory(typ, dib.get(), speicher.get(), 0) || !FreeImage_AcquireMemory(speicher.get(), &daten, &laenge))
        return {};
    return std::vector<uint8_t>(daten, daten + laenge);
}

// The pixel (x, y) from the top of a FreeImage bitmap of 32 bits.
RgbQuad fiPixel(const imaging::FiBitmap& dib, int x, int y)
{
    const BYTE* z = FreeImage_GetScanLine(dib.get(), static_cast<int>(FreeImage_GetHeight(dib.get())) - 1 - y) + 4 * x;
    return RgbQuad{z[FI_RGBA_BLUE], z[FI_RGBA_GREEN], z[FI_RGBA_RED], z[FI_RGBA_ALPHA]};
}

// The pixel of the picture read, with its opacity where it keeps one.
RgbQuad gelesenesPixel(const platform::PicturePtr& p, int x, int y)
{
    RgbQuad f;
    if (p->alpha) {
        const uint8_t* q = p->bitmap->Ansicht().Zeile(y) + 4 * x;
        return RgbQuad{q[0], q[1], q[2], q[3]};
    }
    platform::LeseZeile(p->bitmap->Ansicht(), y, x, 1, &f);
    return f;
}

// Honest files of FreeImage's rarer types come as FreeImage reads them; a JNG's JPEG and the one an
// MNG starts with as the program reads a JPEG (accurately; FreeImage's load by default is fast),
// its opacity as FreeImage reads it.
TEST_F(BildwerkTest, EhrlicheDateienKommenWieFreeImageSieLiest)
{
    const struct {
        FREE_IMAGE_FORMAT typ;
        const char* name;
        bool alpha = false;
        std::vector<uint8_t> bytes = {};  // made by hand or by the format's own library; else FreeImage writes it
        // At most, in a level of a channel: an OpenEXR's tone mapping keeps each pixel in 4 bytes
        // until the picture is whole.
        int abweichung = 0;
        int laden = 0;  // FreeImage's load flags for the comparison
    } faelle[] = {{FIF_PPMRAW, "a.ppm"},
                  {FIF_PGMRAW, "a.pgm"},
                  {FIF_PSD, "a.psd", false, psd(false)},
                  {FIF_PSD, "alpha.psd", true, psd(true)},
                  {FIF_XPM, "a.xpm"},
                  {FIF_WEBP, "a.webp"},
                  {FIF_WEBP, "verlustfrei.webp", false, webp(Webpart::Verlustfrei)},
                  {FIF_WEBP, "verlustfrei-alpha.webp", true, webp(Webpart::VerlustfreiMitAlpha)},
                  {FIF_WEBP, "alpha.webp", true, webp(Webpart::MitAlpha)},
                  {FIF_WEBP, "animiert.webp", true, webp(Webpart::Animiert)},
                  {FIF_EXR, "a.exr", false, {}, 2},
                  {FIF_HDR, "a.hdr"},
                  {FIF_PFM, "a.pfm"},
                  {FIF_JNG, "a.jng", false, vonFreeImage(FIF_JNG, false), 0, JPEG_ACCURATE},
                  {FIF_JNG, "alpha.jng", true, vonFreeImage(FIF_JNG, true), 0, JPEG_ACCURATE},
                  {FIF_MNG, "png.mng", false, fangdateien::MngUmPng(vonFreeImage(FIF_PNG, false))},
                  {FIF_MNG, "png-alpha.mng", true, fangdateien::MngUmPng(vonFreeImage(FIF_PNG, true))},
                  {FIF_MNG, "jng.mng", false, fangdateien::MngUm(vonFreeImage(FIF_JPEG, false)), 0, JPEG_ACCURATE}};
    const imaging::FreeImageSitzung sitzung;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(imaging::ImBildwerk(f.typ));
        if (!f.bytes.empty()) {
            testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
        } else {
            const imaging::FiBitmap quelle = muster(f.typ);
            ASSERT_TRUE(FreeImage_Save(f.typ, quelle.get(), pfad(f.name).c_str(), 0));
        }
        // What FreeImage gives in the program, converted as the loaders convert.
        const imaging::FiBitmap selbst =
            imaging::FreeImageZeichenbar(imaging::FiBitmap(FreeImage_Load(f.typ, pfad(f.name).c_str(), f.laden)));
        ASSERT_TRUE(selbst);
        const imaging::FiBitmap erwartet(FreeImage_ConvertTo32Bits(selbst.get()));

        const platform::PicturePtr bild = imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung()).bild;
        ASSERT_NE(bild, nullptr);
        ASSERT_EQ(bild->Breite(), 37);
        ASSERT_EQ(bild->Hoehe(), 23);
        EXPECT_EQ(bild->alpha, f.alpha);
        for (int y = 0; y < 23; y += 5)
            for (int x = 0; x < 37; x += 3) {
                RgbQuad soll = fiPixel(erwartet, x, y);
                RgbQuad ist = gelesenesPixel(bild, x, y);
                if (!f.alpha)
                    soll.frei = ist.frei = 0;
                for (const auto kanal : {&RgbQuad::blau, &RgbQuad::gruen, &RgbQuad::rot, &RgbQuad::frei})
                    ASSERT_LE(std::abs(ist.*kanal - soll.*kanal), f.abweichung) << x << ", " << y;
            }
        EXPECT_TRUE(imaging::IstGanzesBild(pfad(f.name)));
        EXPECT_EQ(imaging::FreeImageKopfDurchsichtig(pfad(f.name)), f.alpha);
    }
}

// A WebP read for a box smaller than it comes at the box's size, scaled by libwebp while it
// decodes, at 24 bits over the box's colour (where it is nearly transparent, the colour shows); one
// that declares transparency comes whole with its alpha for a caller that shows such a picture as
// it is, and so does one no larger than the box. A file of another type comes whole.
TEST_F(BildwerkTest, EinWebpFuerEinenKastenKommtInDessenGroesse)
{
    testhilfe::SchreibeBytes(pfad("alpha.webp"), webp(Webpart::MitAlpha));
    testhilfe::SchreibeBytes(pfad("verlustfrei.webp"), webp(Webpart::Verlustfrei));
    testhilfe::SchreibeBytes(pfad("a.psd"), psd(false));
    const struct {
        const char* name;
        const char* datei;
        platform::Bildgroesse kasten;
        bool ganzWennDurchsichtig;
        platform::Bildgroesse gelesen;
        bool alpha;
    } faelle[] = {{"lossy with alpha, over the box's colour", "alpha.webp", {10, 6}, false, {10, 6}, false},
                  {"lossy with alpha, shown as it is", "alpha.webp", {10, 6}, true, {37, 23}, true},
                  {"lossless", "verlustfrei.webp", {10, 6}, true, {10, 6}, false},
                  {"no larger than the box", "verlustfrei.webp", {37, 30}, false, {37, 23}, false},
                  {"another type", "a.psd", {10, 6}, false, {37, 23}, false}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const imaging::Verkleinerung fuer{f.kasten, 0xFFFFFF, f.ganzWennDurchsichtig};
        const platform::PicturePtr bild = imaging::LadeBildDatei(pfad(f.datei), album::Ladeumgebung(), &fuer).bild;
        ASSERT_NE(bild, nullptr);
        EXPECT_EQ(bild->Breite(), f.gelesen.breite);
        EXPECT_EQ(bild->Hoehe(), f.gelesen.hoehe);
        EXPECT_EQ(bild->alpha, f.alpha);
    }
    const auto ueber = [this](int32_t unterlage) {
        const imaging::Verkleinerung fuer{{10, 6}, unterlage, false};
        return imaging::LadeBildDatei(pfad("alpha.webp"), album::Ladeumgebung(), &fuer).bild;
    };
    const platform::PicturePtr weiss = ueber(0xFFFFFF), schwarz = ueber(0);
    ASSERT_TRUE(weiss && schwarz);
    const RgbQuad links[] = {gelesenesPixel(weiss, 0, 3), gelesenesPixel(schwarz, 0, 3)};
    const RgbQuad rechts[] = {gelesenesPixel(weiss, 9, 3), gelesenesPixel(schwarz, 9, 3)};
    EXPECT_LT(links[0].gruen - links[1].gruen, 30);
    EXPECT_GT(rechts[0].gruen - rechts[1].gruen, 120);
}

// Files a few hundred bytes long whose decoders once allocated hundreds of megabytes: the JPEG a
// JNG or MNG wraps is larger than their headers say, the last of two IFF headers larger than the
// first. The helper's look at the header sees the size the decoder reads; where a walk is fooled
// still (a JNG whose JPEG's frame header lies in a second JDAT chunk), the helper's bound refuses
// the decoder's larger picture. A WebP of nested chunks on whose type FreeImage's probes run out of stack ends
// the helper, not the program, under any name.
TEST_F(BildwerkTest, DateienMitLuegendenKoepfenWerdenNichtGelesen)
{
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        std::optional<bool> kopfLesbar;  // what the helper's header look says, where it is sure
    } faelle[] = {{"gross.jng", fangdateien::JngUm(fangdateien::JpegMitKoeder(9000, 9000)), false},
                  {"gross.mng", fangdateien::MngUm(fangdateien::JpegMitKoeder(9000, 9000)), false},
                  {"zwei.iff", fangdateien::IffMitZweiKoepfen(), false},
                  {"tief.webp", fangdateien::RiffMitListen(60000), false},
                  {"tief.dat", fangdateien::RiffMitListen(60000), false},
                  {"geteilt.jng", fangdateien::JngUm(fangdateien::JpegMitKoeder(9000, 9000), 4), std::nullopt}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
        const imaging::Leseergebnis gelesen = imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung());
        EXPECT_EQ(gelesen.bild, nullptr);
        EXPECT_EQ(gelesen.ausgang, imaging::Leseausgang::KeinBild);
        EXPECT_FALSE(imaging::IstGanzesBild(pfad(f.name)));
        if (f.kopfLesbar) {
            EXPECT_EQ(testhilfe::BildwerkNimmtKopf(pfad(f.name)), *f.kopfLesbar);
        }
        EXPECT_FALSE(imaging::FreeImageKopfDurchsichtig(pfad(f.name)));
    }
}

// A few bytes whose header declares a picture the bytes cannot give at their packing: a Radiance
// HDR of 69 bytes (at most 16 pixels a byte) declaring 16000 × 15000. Refused by every way before a
// decoder allocates: the helper's look at the header, the judgement, the read and the read for a
// box. A lossless WebP of 41 bytes declaring as much has no such bound (codes of one symbol give
// any number of pixels from no bits): its header is taken, and its data fail every read. Each
// bound holds to the byte: a header declaring exactly what its bytes may give passes the helper's
// look (its data then fail the reads), one byte fewer does not: an HDR at 16 pixels a byte, an
// MNG, whose packing has no bound of its own, at deflate's 8,256, an OpenEXR's chunk at its
// compression's best ratio (DWAB's 66,048: 8 bytes for 256 lines of 344 pixels of half red, green
// and blue).
TEST_F(BildwerkTest, EinKopfMitMehrPixelnAlsSeineBytesGebenWirdNirgendsGelesen)
{
    const auto aufBytes = [](std::vector<uint8_t> d, size_t n) {
        d.resize(n, 0);
        return d;
    };
    // An MNG whose frame and first picture are breite × hoehe.
    const auto mng = [](uint32_t breite, uint32_t hoehe, size_t n) {
        std::vector<uint8_t> d = {0x8A, 'M', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        const auto chunk = [&d](const char* typ, std::vector<uint8_t> daten) {
            const auto l = static_cast<uint32_t>(daten.size());
            d.insert(d.end(), {uint8_t(l >> 24), uint8_t(l >> 16), uint8_t(l >> 8), uint8_t(l)});
            d.insert(d.end(), typ, typ + 4);
            d.insert(d.end(), daten.begin(), daten.end());
            d.insert(d.end(), 4, 0);
        };
        const std::vector<uint8_t> mass = {uint8_t(breite >> 24), uint8_t(breite >> 16), uint8_t(breite >> 8), uint8_t(breite),
                                           uint8_t(hoehe >> 24),  uint8_t(hoehe >> 16),  uint8_t(hoehe >> 8),  uint8_t(hoehe)};
        std::vector<uint8_t> mhdr = mass;
        mhdr.resize(28, 0);
        chunk("MHDR", mhdr);
        std::vector<uint8_t> ihdr = mass;
        ihdr.insert(ihdr.end(), {8, 0, 0, 0, 0});
        chunk("IHDR", ihdr);
        // Up to n bytes: picture data that inflate to nothing, and the picture's end.
        chunk("IDAT", std::vector<uint8_t>(n - d.size() - 24));
        chunk("IEND", {});
        return d;
    };
    // The OpenEXR at its chunks' bound with an attribute more.
    const auto exrMitAttribut = [](std::string name, std::string typ, std::vector<uint8_t> wert, uint32_t anzahl = 1) {
        fangdateien::Exrform form{344, 256, 9};
        form.zusatzName = std::move(name);
        form.zusatzTyp = std::move(typ);
        form.zusatzWert = std::move(wert);
        form.zusatzAnzahl = anzahl;
        return fangdateien::ExrMitChunks(form, 8);
    };
    // A preview of breite × hoehe whose pixels take `bytes`.
    const auto vorschau = [](uint32_t breite, uint32_t hoehe, size_t bytes) {
        std::vector<uint8_t> v = {uint8_t(breite), uint8_t(breite >> 8), uint8_t(breite >> 16), uint8_t(breite >> 24),
                                  uint8_t(hoehe),  uint8_t(hoehe >> 8),  uint8_t(hoehe >> 16),  uint8_t(hoehe >> 24)};
        v.resize(8 + bytes, 128);
        return v;
    };
    // The header's 8 attributes and 3 channels, and the attributes more up to OpenEXR's moment.
    const uint32_t bisZumMoment = static_cast<uint32_t>(imaging::kExrHoechstensEintraege) - 11;
    // A list of one channel (Z, half, at every pixel) and its empty name; a byte longer, the byte
    // is a 0 (where OpenEXR ends the header).
    const std::vector<uint8_t> kanalliste = {'Z', 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0};
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool kopf;  // what the helper's look at the header says
    } faelle[] = {
        {"luege.hdr", fangdateien::HdrKopf(16000, 15000), false},
        {"luege.webp", fangdateien::WebpKopf(16000, 15000), true},
        {"grenze.hdr", aufBytes(fangdateien::HdrKopf(256, 256), 256 * 256 / 16), true},
        {"ein-byte-weniger.hdr", aufBytes(fangdateien::HdrKopf(256, 256), 256 * 256 / 16 - 1), false},
        {"grenze.mng", mng(8256, 1024, 1024), true},
        {"ein-byte-weniger.mng", mng(8256, 1024, 1023), false},
        {"grenze.exr", fangdateien::ExrMitChunks({344, 256, 9}, 8), true},
        // Its chunk starting at the table's last byte, which is the chunk's first (a 0 either way).
        {"chunk-in-der-tabelle.exr", fangdateien::ExrMitChunks({.breite = 344, .hoehe = 256, .compression = 9, .ueberlappung = 1}, 8), false},
        {"ein-byte-weniger.exr", fangdateien::ExrMitChunks({344, 256, 9}, 7), false},
        // OpenEXR reads a name of up to 255 bytes (also without the flag for names longer than
        // 31), a box by its 16 bytes, a list of channels up to its empty name and a vector of
        // floats in whole floats, whatever the attribute's length says: a header it reads
        // otherwise than the walk is refused.
        {"name255.exr", exrMitAttribut(std::string(255, 'n'), "string", {'x'}), true},
        {"name256.exr", exrMitAttribut(std::string(256, 'n'), "string", {'x'}), false},
        {"box16.exr", exrMitAttribut("fenster", "box2i", std::vector<uint8_t>(16)), true},
        {"box15.exr", exrMitAttribut("fenster", "box2i", std::vector<uint8_t>(15)), false},
        {"kanaele.exr", exrMitAttribut("ebenen", "chlist", kanalliste), true},
        {"kanaele-byte-mehr.exr", exrMitAttribut("ebenen", "chlist", aufBytes(kanalliste, kanalliste.size() + 1)), false},
        {"kanaele-byte-weniger.exr", exrMitAttribut("ebenen", "chlist", aufBytes(kanalliste, kanalliste.size() - 1)), false},
        {"gleitzahlen8.exr", exrMitAttribut("werte", "floatvector", std::vector<uint8_t>(8)), true},
        {"gleitzahlen9.exr", exrMitAttribut("werte", "floatvector", std::vector<uint8_t>(9)), false},
        // OpenEXR reads 4 bytes for each pixel of a preview, whatever its attribute's length; its
        // reading of the headers gets the helper's moment for a header: so many attributes and
        // channels, so many bytes it reads one at a time.
        {"vorschau.exr", exrMitAttribut("preview", "preview", vorschau(3, 2, 24)), true},
        {"vorschau-byte-weniger.exr", exrMitAttribut("preview", "preview", vorschau(3, 2, 23)), false},
        {"vorschau-gigabyte.exr", exrMitAttribut("preview", "preview", vorschau(16384, 16384, 0)), false},
        {"attribute-bis-zum-moment.exr", exrMitAttribut("a", "int", std::vector<uint8_t>(4), bisZumMoment), true},
        {"attribut-mehr.exr", exrMitAttribut("a", "int", std::vector<uint8_t>(4), bisZumMoment + 1), false},
        {"text-bis-zum-moment.exr", exrMitAttribut("text", "string", std::vector<uint8_t>(imaging::kExrHoechstensEinzelbytes, 'x')), true},
        {"text-byte-mehr.exr", exrMitAttribut("text", "string", std::vector<uint8_t>(imaging::kExrHoechstensEinzelbytes + 1, 'x')), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
        EXPECT_EQ(testhilfe::BildwerkNimmtKopf(pfad(f.name)), f.kopf);
        EXPECT_FALSE(imaging::IstGanzesBild(pfad(f.name)));
        EXPECT_EQ(imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung()).bild, nullptr);
        imaging::Verkleinerung fuer;
        fuer.groesse = {300, 200};
        EXPECT_EQ(imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung(), &fuer).bild, nullptr);
    }
}

// What a read holds counts in the reads' budget from the ask until its picture is handed on: the
// helper's reading of the header from the ask; from its answer the memory it says its reading
// takes and the pixels it hands back, counted together before it goes on (where the read holds
// nothing it waits there for room: the stand-in tells whether the other read had ended when it was
// let go); once the helper is done, the pixels alone, as long as their bitmap lives. A read's
// stop ends the helper's process and gives everything back.
TEST_F(BildwerkTest, WasEineLesungHaeltZaehltVonDerFrageBisZuIhremBild)
{
    static constexpr uint64_t kMiB = uint64_t{1} << 20;
    static constexpr int64_t kPixel = 10000;
    static constexpr uint64_t kSpeicher = 100 * kMiB;  // what the stand-in says its reading takes
    static constexpr uint64_t kAnderer = kMiB;         // what another read holds
    platform::SetzeLesespeicher(kSpeicher + 4 * kPixel);
    // `haelt`: the stand-in decodes until it is stopped; else it hands back its pixels once told.
    const auto helfer = [this](const std::string& name, bool haelt) {
        const std::string skript = pfad(name);
        std::ofstream(skript) << "#!/bin/sh\ncd '" << pfad("") << "'\necho bereit $$; read befehl\n"
                              << ": > gefragt; while [ ! -e antworte ]; do sleep 0.01; done\n"
                              << "printf 'kopf 100 100 0 " << kPixel << " " << kSpeicher << "\\n'\n"
                              << "read los; if [ -e frei ]; then echo ok > los.txt; else echo zu-frueh > los.txt; fi\n"
                              << (haelt ? "exec sleep 600\n" : "while [ ! -e pixel ]; do sleep 0.01; done\n"
                                                               "printf 'pixel 100 100 24\\n'; head -c 30000 /dev/zero; printf 'ende\\naus 0\\n'\n");
        ::chmod(skript.c_str(), 0755);
        return skript;
    };
    testhilfe::SchreibeBytes(pfad("a.ppm"), {'P', '6', ' ', '1', ' ', '1', ' ', '2', '5', '5', '\n', 1, 2, 3});
    const int fd = ::open(pfad("a.ppm").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const auto gibt = [this](const char* name) { return std::filesystem::exists(pfad(name)); };
    const auto losText = [this] { return platform::LeseDatei(pfad("los.txt")).value_or(platform::Bytes{}); };
    const platform::Laufgrenzen lang{std::chrono::seconds(60), std::chrono::seconds(60)};

    // Another read holds a block of the budget until it is let go.
    std::latch loslassen(1);
    std::atomic<bool> haeltBlock{false};
    std::thread andere([&] {
        const platform::Lesekonto konto;
        const platform::Pixelspeicher block =
            platform::Pixelspeicher::Anfordern(kAnderer, platform::Pixelspeicher::Anfang::Unbestimmt);
        haeltBlock = !block.empty();
        loslassen.wait();
        testhilfe::SchreibeBytes(pfad("frei"), {});
    });
    // A wait that fails goes on: every thread started is let go and joined.
    EXPECT_TRUE(testhilfe::WarteBis([&] { return haeltBlock.load(); }));

    std::atomic<bool> gelesen{false};
    std::atomic<uint64_t> mitBild{0}, bildBytes{0}, ohneBild{1};
    std::thread lesung([&] {
        const platform::Lesekonto konto;
        platform::PicturePtr bild = imaging::LiesImBildwerk(fd, helfer("helfer", false), lang).bild;
        gelesen = static_cast<bool>(bild);
        if (bild)
            bildBytes = bild->bitmap->Groesse();
        mitBild = platform::LesespeicherBelegt();
        bild.reset();
        ohneBild = platform::LesespeicherBelegt();
    });
    EXPECT_TRUE(testhilfe::WarteBis([&] { return gibt("gefragt"); }));
    EXPECT_EQ(platform::LesespeicherBelegt(), kAnderer + imaging::kBildwerkSpielraum);
    testhilfe::SchreibeBytes(pfad("antworte"), {});
    // Answered: the read gives back the header's count and waits for room for the rest.
    EXPECT_TRUE(testhilfe::WarteBis([&] { return platform::LesespeicherBelegt() == kAnderer; }));
    loslassen.count_down();
    andere.join();
    EXPECT_TRUE(testhilfe::WarteBis([&] { return !losText().empty(); }));
    EXPECT_EQ(losText(), platform::Bytes({'o', 'k', '\n'}));
    EXPECT_EQ(platform::LesespeicherBelegt(), kSpeicher + 4 * kPixel);
    testhilfe::SchreibeBytes(pfad("pixel"), {});
    lesung.join();
    ASSERT_TRUE(gelesen);
    EXPECT_EQ(bildBytes.load(), uint64_t{3 * kPixel});
    EXPECT_EQ(mitBild.load(), bildBytes.load());
    EXPECT_EQ(ohneBild.load(), 0u);

    SCOPED_TRACE("stopped while its helper decodes");
    std::atomic<bool> halt{false};
    std::thread gestoppt([&] {
        const platform::Lesekonto konto;
        const platform::Lesehalt stopp(halt);
        gelesen = imaging::LiesImBildwerk(fd, helfer("haelt", true), lang).bild != nullptr;
    });
    EXPECT_TRUE(testhilfe::WarteBis([&] { return platform::LesespeicherBelegt() == kSpeicher + 4 * kPixel; }));
    const std::vector<long> prozesse = platform::Dienstprozesse(pfad("haelt"));
    EXPECT_EQ(prozesse.size(), 1u);
    halt = true;
    gestoppt.join();
    EXPECT_FALSE(gelesen);
    EXPECT_EQ(platform::LesespeicherBelegt(), 0u);
    for (const long pid : prozesse)
        EXPECT_EQ(testhilfe::Prozesszustand(pid), '\0');
    EXPECT_TRUE(platform::Dienstprozesse(pfad("haelt")).empty());

    SCOPED_TRACE("asked once more after a helper lost to the machine");
    const std::string nochmal = pfad("nochmal");
    std::ofstream(nochmal) << "#!/bin/sh\ncd '" << pfad("") << "'\necho bereit $$; read befehl\n"
                           << "if [ ! -e verloren ]; then : > verloren; printf 'kopf 100 100 0 " << kPixel << " "
                           << kSpeicher << "\\n'; read los; kill -9 $$; fi\n"
                           << ": > wieder; while [ ! -e weiter ]; do sleep 0.01; done\n"
                           << "printf 'kopf 100 100 0 " << kPixel << " " << kSpeicher << "\\n'; read los\n"
                           << "printf 'pixel 100 100 24\\n'; head -c 30000 /dev/zero; printf 'ende\\naus 0\\n'\n";
    ::chmod(nochmal.c_str(), 0755);
    std::thread wiederholt([&] {
        const platform::Lesekonto konto;
        gelesen = imaging::LiesImBildwerk(fd, nochmal, lang).bild != nullptr;
    });
    // The second ask counts the header's reading alone, nothing left of the first.
    EXPECT_TRUE(testhilfe::WarteBis([&] { return gibt("wieder"); }));
    EXPECT_EQ(platform::LesespeicherBelegt(), imaging::kBildwerkSpielraum);
    testhilfe::SchreibeBytes(pfad("weiter"), {});
    wiederholt.join();
    EXPECT_TRUE(gelesen);
    EXPECT_EQ(platform::LesespeicherBelegt(), 0u);
    ::close(fd);
    platform::SetzeLesespeicher(0);
}

// The helper is given, and the read counts, what its picture needs: its header's size at the depth
// its decoder makes of it, with what the conversions for drawing and to the picture the program
// keeps add (a tone-mapped float picture the most), beside a margin; not what the costliest
// picture of that size would take. A WebP's reading holds its data beside, what libwebp's decoding
// of its kind keeps a pixel (a lossless picture's 32 bits, a lossy one's alpha planes and their
// lossless decoding) and the rows it sends (of 24 bits, rows padded to 4 bytes, or of 32
// where it declares alpha); an OpenEXR's 4 bytes a pixel and a chunk of its lines (FreeImage's
// PIZ: all 23, of half red, green and blue).
TEST_F(BildwerkTest, DerHelferBekommtWasSeinBildBraucht)
{
    const imaging::FreeImageSitzung sitzung;
    const auto pnm = [](const std::string& kopf, size_t bytes, uint8_t wert) {
        std::vector<uint8_t> d(kopf.begin(), kopf.end());
        d.resize(d.size() + bytes, wert);
        return d;
    };
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;   // empty: the pattern, saved by FreeImage as `typ`
        FREE_IMAGE_FORMAT typ;
        uint64_t bytesJePixel;
        bool alpha = false;
        bool daten = false;    // its data beside
        uint64_t daneben = 0;  // what its reading holds beside its picture: a WebP's rows sent, an OpenEXR's chunk
    } faelle[] = {{"rgb8.psd", psd(false), FIF_PSD, 3},
                  {"rgba8.psd", psd(true), FIF_PSD, 4 + 3, true},
                  {"rgb16.psd", psd(false, 16), FIF_PSD, 6 + 3},
                  {"rgb16.ppm", pnm("P6 37 23 65535\n", 37 * 23 * 6, 0x40), FIF_PPMRAW, 6 + 3},
                  {"grau8.pgm", pnm("P5 37 23 255\n", 37 * 23, 0x40), FIF_PGMRAW, 1 + 3},
                  {"float.hdr", {}, FIF_HDR, 12 + 12 + 3},
                  {"a.webp", {}, FIF_WEBP, 0, false, true, 112 * 23},
                  {"verlustfrei.webp", webp(Webpart::Verlustfrei), FIF_WEBP, 4, false, true, 112 * 23},
                  {"verlustfrei-alpha.webp", webp(Webpart::VerlustfreiMitAlpha), FIF_WEBP, 4, true, true, 4 * 37 * 23},
                  {"alpha.webp", webp(Webpart::MitAlpha), FIF_WEBP, 1 + 1 + 4, true, true, 4 * 37 * 23},
                  {"float.exr", {}, FIF_EXR, imaging::kExrBytesJePixel, false, false, 0}};
    for (auto f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.bytes.empty()) {
            const imaging::FiBitmap quelle = muster(f.typ);
            ASSERT_TRUE(FreeImage_Save(f.typ, quelle.get(), pfad(f.name).c_str(), 0));
        } else {
            testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
        }
        if (f.typ == FIF_EXR) {
            // A chunk of all its 23 lines, and what OpenEXR keeps of its headers as the walk counts it.
            const std::vector<uint8_t> datei = testhilfe::LiesBytes(pfad(f.name));
            const imaging::Kopfleser lies = [&datei](uint64_t stelle, uint8_t* ziel, size_t n) {
                if (stelle > datei.size() || datei.size() - stelle < n)
                    return false;
                std::copy_n(datei.begin() + static_cast<ptrdiff_t>(stelle), n, ziel);
                return true;
            };
            const auto gelesen = imaging::LiesExrKopf(lies, datei.size());
            ASSERT_TRUE(gelesen);
            EXPECT_GT(gelesen->kopfkosten.eintraege, 0u);
            imaging::Exrkopf kopf;
            kopf.groesse = {37, 23};
            kopf.chunkBytes = 23 * 37 * 6;
            kopf.chunkPixel = 23 * 37;
            kopf.kopfkosten = gelesen->kopfkosten;
            f.daneben = imaging::ExrDaneben(kopf);
        }
        const int fd = ::open(pfad(f.name).c_str(), O_RDONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        const platform::Laufergebnis lauf = platform::FrageDienst(
            platform::Hilfsprogramm("brisora-bildwerk"), "kopf", fd, {std::chrono::seconds(60), std::chrono::seconds(60)});
        ::close(fd);
        ASSERT_EQ(lauf.zeilen.size(), 1u);
        const uint64_t daten = f.daten ? std::filesystem::file_size(pfad(f.name)) : 0;
        const std::string speicher = std::to_string(imaging::kBildwerkSpielraum + f.bytesJePixel * 37 * 23 + daten + f.daneben);
        EXPECT_EQ(lauf.zeilen.front(), std::string("kopf 37 23 ") + (f.alpha ? "1" : "0") + " 851 " + speicher);
        const bool gelesen = static_cast<bool>(imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung()).bild);
        EXPECT_TRUE(gelesen);
    }
}

// One helper serves the files one after another: a folder of small pictures read in the helper
// costs their decoding, not a process each.
TEST_F(BildwerkTest, EinHelferLiestVieleDateien)
{
    const platform::Dienstverbrauch vorher = platform::HilfsdienstVerbrauch();
    for (int i = 0; i < 8; ++i) {
        const std::string datei = pfad("b" + std::to_string(i) + ".ppm");
        testhilfe::SchreibeBytes(datei, {'P', '6', ' ', '2', ' ', '1', ' ', '2', '5', '5', '\n', 1, 2, 3,
                                         static_cast<uint8_t>(i), 5, 6});
        const platform::PicturePtr bild = imaging::LadeBildDatei(datei, album::Ladeumgebung()).bild;
        ASSERT_NE(bild, nullptr) << datei;
        RgbQuad pixel = gelesenesPixel(bild, 1, 0);
        pixel.frei = 0;
        EXPECT_EQ(pixel, (RgbQuad{6, 5, static_cast<uint8_t>(i), 0}));
    }
    EXPECT_LE(platform::HilfsdienstVerbrauch().gestartet - vorher.gestartet, 1);
}

// A read stopped before it asks its helper neither takes the helper waiting nor starts one; the
// helpers left waiting end when asked (the window whose reads they served closed).
TEST_F(BildwerkTest, EinAngehaltenesLesenNimmtKeinenHelferUndWartendeEnden)
{
    testhilfe::SchreibeBytes(pfad("a.psd"), psd(false));
    const int fd = ::open(pfad("a.psd").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const std::string helfer = platform::Hilfsprogramm("brisora-bildwerk");
    platform::BeendeWartendeDienste();  // none left by the tests before
    // An honest read leaves its helper waiting for the next.
    ASSERT_TRUE(imaging::LiesImBildwerk(fd).bild);
    const std::vector<long> wartend = platform::Dienstprozesse(helfer);
    ASSERT_EQ(wartend.size(), 1u);
    const testhilfe::Prozessgriff wartender(wartend.front());
    const int gestartet = platform::HilfsdienstVerbrauch().gestartet;
    {
        const std::atomic<bool> halt{true};
        const platform::Lesehalt stopp(halt);
        EXPECT_EQ(imaging::LiesImBildwerk(fd).ausgang, imaging::Leseausgang::Angehalten);
    }
    EXPECT_EQ(platform::HilfsdienstVerbrauch().gestartet, gestartet);
    EXPECT_EQ(platform::Dienstprozesse(helfer), wartend);
    platform::BeendeWartendeDienste();
    EXPECT_TRUE(platform::Dienstprozesse(helfer).empty());
    EXPECT_TRUE(testhilfe::WarteBis([&wartender] { return wartender.Geendet(); }));
    ::close(fd);
}

// Stand-ins for the helper, as shell scripts that serve one request: each must give no picture, and
// no wait past its bound. An answer the program does not take ends the helper there, as the file's
// verdict (its pixels are never read as lines); one the helper leaves unfinished by ending without
// its word is the machine's doing.
TEST_F(BildwerkTest, EinHelferDerHaengtStirbtOderLuegtGibtKeinBild)
{
#define BEREIT "echo bereit $$; read befehl; "
#define LOS "read los; "
// Two pixels of 24 bits (blue, green, red 1 2 3 and 4 5 6) and the row's fill.
#define PIXEL "\\001\\002\\003\\004\\005\\006\\000\\000"
    using imaging::Leseausgang;
    const struct {
        const char* name;
        const char* skript;
        Leseausgang ausgang;
    } faelle[] = {
        {"gut", BEREIT "printf 'kopf 2 1 0 2 4096\\n'; " LOS "printf 'pixel 2 1 24\\n" PIXEL "ende\\naus 0\\n'", Leseausgang::Bild},
        {"ohne Mass im Kopf", BEREIT "printf 'kopf 0 0 0 2 4096\\n'; " LOS "printf 'pixel 2 1 24\\n" PIXEL "ende\\naus 0\\n'",
         Leseausgang::Bild},
        {"ohne Kopf", BEREIT "printf 'pixel 2 1 24\\n" PIXEL "ende\\n'", Leseausgang::KeinBild},
        {"groesser als sein Kopf", BEREIT "printf 'kopf 1 1 0 1 4096\\n'; " LOS "printf 'pixel 2 1 24\\n" PIXEL "ende\\n'",
         Leseausgang::KeinBild},
        {"hoeher als sein Kopf",
         BEREIT "printf 'kopf 2 1 0 2 4096\\n'; " LOS "printf 'pixel 2 2 24\\n'; head -c 16 /dev/zero; printf 'ende\\n'",
         Leseausgang::KeinBild},
        {"weniger Pixel als sein Kopf", BEREIT "printf 'kopf 2 1 0 1 4096\\n'; " LOS "printf 'pixel 2 1 24\\n" PIXEL "ende\\n'",
         Leseausgang::KeinBild},
        {"anders geformt als sein Kopf", BEREIT "printf 'kopf 2 1 0 2 4096\\n'; " LOS "printf 'pixel 1 2 24\\n" PIXEL "ende\\naus 0\\n'",
         Leseausgang::KeinBild},
        {"in einer anderen Tiefe",
         BEREIT "printf 'kopf 2 1 0 2 4096\\n'; " LOS "printf 'pixel 2 1 16\\n\\001\\002\\003\\004ende\\n'", Leseausgang::KeinBild},
        // Pixels refused, and then what a whole answer ends with: no picture comes of them.
        {"anders gross und dann fertig", BEREIT "printf 'kopf 2 1 0 2 4096\\n'; " LOS "printf 'pixel 3 1 24\\nende\\naus 0\\n'",
         Leseausgang::KeinBild},
        {"anders tief und dann fertig", BEREIT "printf 'kopf 2 1 0 2 4096\\n'; " LOS "printf 'pixel 2 1 8\\nende\\naus 0\\n'",
         Leseausgang::KeinBild},
        {"nach seinem Ende noch Zeilen",
         BEREIT "printf 'kopf 2 1 0 2 4096\\n'; " LOS "printf 'pixel 2 1 24\\n" PIXEL "ende\\nnoch\\naus 0\\n'", Leseausgang::KeinBild},
        {"stirbt in den Pixeln", BEREIT "printf 'kopf 2 1 0 2 4096\\n'; " LOS "printf 'pixel 2 1 24\\n\\001\\002'; kill -9 $$",
         Leseausgang::NichtJetzt},
        {"ohne Ende", BEREIT "printf 'kopf 2 1 0 2 4096\\n'; " LOS "printf 'pixel 2 1 24\\n" PIXEL "'", Leseausgang::NichtJetzt},
        {"mehr Pixel als es machen darf", BEREIT "printf 'kopf 0 0 0 1 4096\\n'; " LOS "printf 'pixel 2 1 24\\n" PIXEL "ende\\n'",
         Leseausgang::KeinBild},
        {"mehr Speicher als ein Helfer bekommt",
         BEREIT "printf 'kopf 2 1 0 2 3221225473\\n'; " LOS "printf 'pixel 2 1 24\\n" PIXEL "ende\\n'", Leseausgang::KeinBild},
        {"ohne seinen Speicher", BEREIT "printf 'kopf 2 1 0 2\\n'; " LOS "printf 'pixel 2 1 24\\n" PIXEL "ende\\n'",
         Leseausgang::KeinBild},
        {"zu gross",
         BEREIT "printf 'kopf 0 0 0 268435456 4096\\n'; " LOS
                "printf 'pixel 70000 70000 24\\n'; head -c 100000 /dev/zero; printf 'ende\\n'",
         Leseausgang::KeinBild},
        {"unbekannt", BEREIT "printf 'was anderes\\n'", Leseausgang::KeinBild},
        {"haengt", BEREIT "exec sleep 600", Leseausgang::NichtJetzt},
    };
#undef BEREIT
#undef LOS
#undef PIXEL
    testhilfe::SchreibeBytes(pfad("a.ppm"), {'P', '6', ' ', '1', ' ', '1', ' ', '2', '5', '5', '\n', 1, 2, 3});
    const int fd = ::open(pfad("a.ppm").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const platform::Laufgrenzen kurz{std::chrono::seconds(2), std::chrono::seconds(2)};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string skript = pfad(std::string("helfer-") + std::to_string(&f - faelle));
        std::ofstream(skript) << "#!/bin/sh\n" << f.skript << "\n";
        ::chmod(skript.c_str(), 0755);
        const imaging::Leseergebnis gelesen = imaging::LiesImBildwerk(fd, skript, kurz);
        EXPECT_EQ(gelesen.ausgang, f.ausgang);
        const platform::PicturePtr& bild = gelesen.bild;
        ASSERT_EQ(bild != nullptr, f.ausgang == Leseausgang::Bild);
        if (bild) {
            EXPECT_EQ(bild->Breite(), 2);
            EXPECT_FALSE(bild->alpha);
            RgbQuad pixel = gelesenesPixel(bild, 1, 0);
            pixel.frei = 0;
            EXPECT_EQ(pixel, (RgbQuad{4, 5, 6, 0}));
        }
    }
    ::close(fd);
}

// What a helper answers a request with is a few lines: a helper that says more is ended there,
// its answer unfinished, and what it said does not pile up in the program.
TEST_F(BildwerkTest, EineAntwortHatWenigeZeilen)
{
    testhilfe::SchreibeBytes(pfad("a.ppm"), {'P', '6', ' ', '1', ' ', '1', ' ', '2', '5', '5', '\n', 1, 2, 3});
    const int fd = ::open(pfad("a.ppm").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const platform::Laufgrenzen lang{std::chrono::seconds(60), std::chrono::seconds(60)};
    for (const auto& [zeilen, fertig] : {std::pair{16, true}, std::pair{17, false}, std::pair{100000, false}}) {
        SCOPED_TRACE(zeilen);
        const std::string skript = pfad("plappert-" + std::to_string(zeilen));
        std::ofstream(skript) << "#!/bin/sh\necho bereit $$; read befehl\nyes zeile | head -n " << zeilen
                              << "\necho aus 0\n";
        ::chmod(skript.c_str(), 0755);
        const platform::Laufergebnis lauf = platform::FrageDienst(skript, "lies", fd, lang);
        EXPECT_EQ(lauf.fertig, fertig);
        EXPECT_LE(lauf.zeilen.size(), 16u);
        EXPECT_FALSE(lauf.verloren);
    }
    ::close(fd);
}

// An SGI of 2 bytes a channel, which FreeImage's own reader refuses, is read in the helper by the
// high byte of each sample, verbatim and run-length coded, and every way says yes to it; one whose
// last row's code ends before its width gives no picture.
TEST_F(BildwerkTest, EinSgiMitZweiBytesJeKanalWirdGelesen)
{
    for (const bool rle : {false, true}) {
        SCOPED_TRACE(rle ? "run-length" : "verbatim");
        const std::string datei = pfad(rle ? "rle.sgi" : "roh.sgi");
        testhilfe::SchreibeBytes(datei, sgi16(rle));
        const platform::PicturePtr bild = imaging::LadeBildDatei(datei, album::Ladeumgebung()).bild;
        ASSERT_NE(bild, nullptr);
        ASSERT_EQ(bild->Breite(), 5);
        ASSERT_EQ(bild->Hoehe(), 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 5; ++x) {
                RgbQuad pixel = gelesenesPixel(bild, x, 2 - y);
                pixel.frei = 0;
                const auto hoch = [&](int c) { return static_cast<uint8_t>(sgiWert(x, y, c) >> 8); };
                EXPECT_EQ(pixel, (RgbQuad{hoch(2), hoch(1), hoch(0), 0})) << x << ", " << y;
            }
        EXPECT_TRUE(imaging::IstGanzesBild(datei));
    }
    testhilfe::SchreibeBytes(pfad("kurz.sgi"), sgi16(true, true));
    EXPECT_EQ(imaging::LadeBildDatei(pfad("kurz.sgi"), album::Ladeumgebung()).bild, nullptr);
    EXPECT_FALSE(imaging::IstGanzesBild(pfad("kurz.sgi")));
}

// Only the file's own verdict is kept. A stand-in for the helper that the machine takes away
// (killed from outside, stopped, or held past its own time before it answers) is asked once more,
// and read then; one lost twice gives no picture, says so (not read now) and leaves no judgement,
// so a helper that serves later reads the file. A helper that ends its answer without a picture
// (its decoder refused the file, or crashed on it) judged the file: that is kept.
TEST_F(BildwerkTest, NurDasUrteilDerDateiBleibtEinVerlorenerHelferWirdNochEinmalGefragt)
{
    using imaging::Leseausgang;
    const struct {
        const char* name;
        const char* vorher;  // the stand-in's lines before its answer
        Leseausgang ausgang;
        bool urteil;  // the judgement is looked at too
    } faelle[] = {
        {"stirbt einmal", "[ -e einmal ] || { : > einmal; kill -9 $$; }", Leseausgang::Bild, true},
        {"haelt einmal an", "[ -e einmal ] || { : > einmal; kill -STOP $$; }", Leseausgang::Bild, false},
        {"schlaeft einmal", "[ -e einmal ] || { : > einmal; exec sleep 600; }", Leseausgang::Bild, false},
        {"stirbt immer", "kill -9 $$", Leseausgang::NichtJetzt, true},
        {"haelt immer an", "kill -STOP $$", Leseausgang::NichtJetzt, false},
        {"verwirft die Datei", "printf 'aus 0\\n'; exit 0", Leseausgang::KeinBild, true},
    };
    testhilfe::SchreibeBytes(pfad("a.psd"), psd(false));
    const std::string gut = testhilfe::Bildwerkattrappe(pfad("gut"), "");
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string helfer = testhilfe::Bildwerkattrappe(pfad("helfer-" + std::to_string(&f - faelle)), f.vorher);
        std::filesystem::remove(pfad("einmal"));
        imaging::SetzeBildwerk(helfer);
        {
            const imaging::Leseergebnis gelesen = imaging::LadeBildDatei(pfad("a.psd"), album::Ladeumgebung());
            EXPECT_EQ(gelesen.ausgang, f.ausgang);
            ASSERT_EQ(gelesen.bild != nullptr, f.ausgang == Leseausgang::Bild);
            if (gelesen.bild) {
                RgbQuad pixel = gelesenesPixel(gelesen.bild, 1, 0);
                pixel.frei = 0;
                EXPECT_EQ(pixel, (RgbQuad{4, 5, 6, 0}));
            }
        }
        if (f.urteil) {
            imaging::VergissBildurteile();
            std::filesystem::remove(pfad("einmal"));
            EXPECT_EQ(imaging::BeurteileBild(pfad("a.psd")), f.ausgang);
            // A helper that serves now reads the file unless a judgement was kept.
            imaging::SetzeBildwerk(gut);
            EXPECT_EQ(imaging::IstGanzesBild(pfad("a.psd")), f.ausgang != Leseausgang::KeinBild);
        }
    }
    imaging::SetzeBildwerk({});
    imaging::VergissBildurteile();
}

// A helper program that is missing or does not start is the installation's fault: every read it
// would serve says so (not "not read now"), keeps no judgement (a mended installation reads the
// file), and the program is named once, however many files meet it. A helper killed before it
// announced itself is the machine's doing, named for no installation.
TEST_F(BildwerkTest, EinFehlendesHilfsprogrammWirdEinmalGenannt)
{
    using imaging::Leseausgang;
    const struct {
        const char* name;
        const char* skript;  // nullptr: no program there
        bool ausfuehrbar;
        Leseausgang ausgang;
    } faelle[] = {
        {"fehlt", nullptr, true, Leseausgang::OhneHelfer},
        {"nicht ausfuehrbar", "echo bereit $$", false, Leseausgang::OhneHelfer},
        {"ohne Bibliothek", "exit 127", true, Leseausgang::OhneHelfer},
        {"ein anderes Programm", "echo hallo; sleep 600", true, Leseausgang::OhneHelfer},
        {"stuerzt ab", "kill -SEGV $$", true, Leseausgang::OhneHelfer},
        {"beim Start getoetet", "kill -9 $$", true, Leseausgang::NichtJetzt},
    };
    testhilfe::SchreibeBytes(pfad("a.psd"), psd(false));
    const std::string gut = testhilfe::Bildwerkattrappe(pfad("gut"), "");
    std::vector<std::string> genannt;
    platform::SetzeHilfsprogrammMelder([&](const std::string& programm) { genannt.push_back(programm); });
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        genannt.clear();
        const std::string helfer = pfad("start-" + std::to_string(&f - faelle));
        if (f.skript) {
            std::ofstream(helfer) << "#!/bin/sh\n" << f.skript << "\n";
            ::chmod(helfer.c_str(), f.ausfuehrbar ? 0755 : 0644);
        }
        imaging::SetzeBildwerk(helfer);
        imaging::VergissBildurteile();
        EXPECT_EQ(imaging::LadeBildDatei(pfad("a.psd"), album::Ladeumgebung()).ausgang, f.ausgang);
        EXPECT_EQ(imaging::BeurteileBild(pfad("a.psd")), f.ausgang);
        const int fd = ::open(pfad("a.psd").c_str(), O_RDONLY | O_CLOEXEC);
        EXPECT_EQ(imaging::LadeBildAus(fd, "a.psd", {}).ausgang, f.ausgang);
        ::close(fd);
        // Every naming was handed on before this.
        bool durch = false;
        platform::PosteAnFenster([&durch] { durch = true; });
        ASSERT_TRUE(testhilfe::WarteBis([&] { return durch; }));
        EXPECT_EQ(genannt, f.ausgang == Leseausgang::OhneHelfer ? std::vector<std::string>{helfer} : std::vector<std::string>{});
        imaging::SetzeBildwerk(gut);
        EXPECT_TRUE(imaging::IstGanzesBild(pfad("a.psd")));
    }
    platform::SetzeHilfsprogrammMelder({});
    imaging::SetzeBildwerk({});
    imaging::VergissBildurteile();
}

// A helper leaves the program's children at its start: its first process hands on to its child and
// ends. One stopped from outside in between (a signal's stop) is not waited for: the program ends
// it and is served by the child, also when the stop never lifts.
TEST_F(BildwerkTest, EinAngehaltenerErsterProzessDesHelfersHaeltDieLesungNichtAuf)
{
    testhilfe::SchreibeBytes(pfad("a.psd"), psd(false));
    const std::string kind = testhilfe::Bildwerkattrappe(pfad("kind"), "");
    const std::string helfer = pfad("helfer");
    std::ofstream(helfer) << "#!/bin/sh\ncd '" << mOrdner << "'\necho $$ > eltern\nexec 3<&0\n(exec '" << kind
                          << "' <&3 3<&-) &\nkill -STOP $$\nexit 0\n";
    std::filesystem::permissions(helfer, std::filesystem::perms::owner_all);
    imaging::SetzeBildwerk(helfer);
    auto lesung = std::async(std::launch::async, [this] { return imaging::LadeBildDatei(pfad("a.psd"), album::Ladeumgebung()).bild; });
    const bool gelesen = lesung.wait_for(testhilfe::kWartefrist) == std::future_status::ready;
    long eltern = 0;
    std::ifstream(pfad("eltern")) >> eltern;
    if (!gelesen && eltern > 0)
        ::kill(static_cast<pid_t>(eltern), SIGCONT);  // lets the read end, so that the test can
    const platform::PicturePtr bild = lesung.get();
    imaging::SetzeBildwerk({});
    EXPECT_TRUE(gelesen) << "the read waited for the helper's stopped first process";
    ASSERT_NE(bild, nullptr);
    RgbQuad pixel = gelesenesPixel(bild, 1, 0);
    pixel.frei = 0;
    EXPECT_EQ(pixel, (RgbQuad{4, 5, 6, 0}));
    ASSERT_GT(eltern, 0);
    EXPECT_EQ(testhilfe::Prozesszustand(eltern), '\0');
}

// The real helper, held at its header's answer and then hit by a signal: a fault of its own work
// (a crash, an abort, its limit of processor time) ends its answer with its word, as the file's
// verdict; a kill from outside leaves it without, lost to the machine.
TEST_F(BildwerkTest, EinFehlerSeinerArbeitEndetDenHelferMitSeinemWort)
{
    testhilfe::SchreibeBytes(pfad("a.ppm"), {'P', '6', ' ', '1', ' ', '1', ' ', '2', '5', '5', '\n', 1, 2, 3});
    const int fd = ::open(pfad("a.ppm").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    // Its own name, so that no helper of another read is taken for it.
    const std::string programm = pfad("bildwerk");
    std::filesystem::create_symlink(platform::Hilfsprogramm("brisora-bildwerk"), programm);
    const struct {
        int signal;
        bool verloren;
    } faelle[] = {{SIGSEGV, false}, {SIGABRT, false}, {SIGPROF, false}, {SIGKILL, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.signal);
        const platform::Laufergebnis lauf = platform::FrageDienst(
            programm, "lies", fd, {std::chrono::seconds(30), std::chrono::seconds(30)},
            [&](std::string_view zeile) {
                platform::Dienstschritt schritt;
                if (zeile.starts_with("kopf ")) {
                    for (const long pid : platform::Dienstprozesse(programm))
                        ::kill(static_cast<pid_t>(pid), f.signal);
                    schritt.antwort = "los";
                }
                return schritt;
            });
        EXPECT_EQ(lauf.verloren, f.verloren);
        EXPECT_EQ(lauf.fertig, !f.verloren);
        // One pixel of 24 bits beside the margin.
        EXPECT_EQ(lauf.zeilen, std::vector<std::string>({"kopf 1 1 0 1 " + std::to_string(imaging::kBildwerkSpielraum + 3)}));
    }
    ::close(fd);
}

}  // namespace
