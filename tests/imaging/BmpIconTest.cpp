// BMP files and icons read by the program's own readers: every kind of BMP as it was written, an
// icon's largest picture with its mask, and one answer from every way the program meets such a file
// (the judgement, the read and the read for a box), also for files whose data are not what their
// headers say.

#include <QImage>

#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "imaging/Bildladen.h"
#include "imaging/Bildurteil.h"
#include "imaging/FreeImageHuelle.h"
#include "imaging/IcoDatei.h"
#include "platform/BmpDatei.h"
#include "platform/Dateien.h"
#include "platform/Lesespeicher.h"
#include "support/Fangdateien.h"
#include "support/TestUmgebung.h"

namespace {

class BmpIconTest : public testhilfe::AlbumTest {
protected:
    // What each way says of the file written under `name`: the judgement, the read and the read for
    // a box.
    std::array<bool, 3> wege(const std::string& name, const std::vector<uint8_t>& bytes)
    {
        testhilfe::SchreibeBytes(pfad(name), bytes);
        const imaging::Verkleinerung fuer{{30, 20}, 0xFFFFFF, false};
        return {imaging::IstGanzesBild(pfad(name)), imaging::LadeBildDatei(pfad(name), {}).bild != nullptr,
                imaging::LadeBildDatei(pfad(name), {}, &fuer).bild != nullptr};
    }
};

void haenge16(std::vector<uint8_t>& d, uint32_t v) { d.insert(d.end(), {uint8_t(v), uint8_t(v >> 8)}); }
void haenge32(std::vector<uint8_t>& d, uint32_t v) { d.insert(d.end(), {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}); }

constexpr int kBmpBreite = 13, kBmpHoehe = 7;

// The test picture: an farbindex into the colour table at up to 8 bits, else blue, green, red and an
// opacity, of pixel (x, y) from the top.
uint8_t farbindex(int x, int y, int bits) { return static_cast<uint8_t>((x * 3 + y * 5) % (1 << bits)); }
platform::RgbQuad tabellenfarbe(int i) { return {uint8_t(i * 37), uint8_t(255 - i * 11), uint8_t(i * 73), 0}; }
std::array<uint8_t, 4> musterfarbe(int x, int y) { return {uint8_t(x * 19), uint8_t(y * 30), uint8_t(x * y * 7 + 3), uint8_t(x * 17 + y)}; }

// How a BMP is written: its depth, its packing (0 none, 1 RLE8, 2 RLE4, 3 colour masks: 5-6-5 at 16
// bits, with an opacity at 32), its header's size (12, 40 or 124), its rows from the top.
struct Bmpschrift {
    const char* name;
    int bits;
    uint32_t kompression = 0;
    uint32_t kopf = 40;
    bool obenZuerst = false;
};

std::array<uint32_t, 4> bmpMasken(const Bmpschrift& a)
{
    return a.bits == 16 ? std::array<uint32_t, 4>{0xF800, 0x07E0, 0x001F, 0}
                        : std::array<uint32_t, 4>{0xFF0000, 0xFF00, 0xFF, 0xFF000000};
}

// The rows (or codes) of the picture as the file stores them.
std::vector<uint8_t> bmpPixeldaten(const Bmpschrift& a, int breite, int hoehe)
{
    std::vector<uint8_t> d;
    for (int r = 0; r < hoehe; ++r) {
        const int y = a.obenZuerst ? r : hoehe - 1 - r;
        if (a.kompression == 1 || a.kompression == 2) {
            // Four pixels as they stand, then runs of one pixel each, then the row's end.
            const bool vier = a.kompression == 2;
            d.insert(d.end(), {0, 4});
            if (vier)
                d.insert(d.end(), {uint8_t(farbindex(0, y, 4) << 4 | farbindex(1, y, 4)), uint8_t(farbindex(2, y, 4) << 4 | farbindex(3, y, 4))});
            else
                d.insert(d.end(), {farbindex(0, y, 8), farbindex(1, y, 8), farbindex(2, y, 8), farbindex(3, y, 8)});
            for (int x = 4; x < breite; ++x)
                d.insert(d.end(), {1, vier ? uint8_t(farbindex(x, y, 4) << 4) : farbindex(x, y, 8)});
            d.insert(d.end(), {0, 0});
            continue;
        }
        const size_t anfang = d.size();
        std::vector<uint8_t> bits;
        for (int x = 0; x < breite; ++x) {
            const auto f = musterfarbe(x, y);
            if (a.bits <= 8) {
                const size_t bit = static_cast<size_t>(x * a.bits);
                if (bits.size() <= bit / 8)
                    bits.push_back(0);
                bits[bit / 8] = static_cast<uint8_t>(bits[bit / 8] | farbindex(x, y, a.bits) << (8 - a.bits - bit % 8));
            } else if (a.bits == 16) {
                const uint32_t v = a.kompression == 3 ? uint32_t(f[2] >> 3) << 11 | uint32_t(f[1] >> 2) << 5 | f[0] >> 3
                                                      : uint32_t(f[2] >> 3) << 10 | uint32_t(f[1] >> 3) << 5 | f[0] >> 3;
                haenge16(bits, v);
            } else {
                bits.insert(bits.end(), {f[0], f[1], f[2]});
                if (a.bits == 32)
                    bits.push_back(f[3]);  // an opacity where a mask says so, else nothing
            }
        }
        d.insert(d.end(), bits.begin(), bits.end());
        while ((d.size() - anfang) % 4 != 0)
            d.push_back(0);
    }
    if (a.kompression == 1 || a.kompression == 2)
        d.insert(d.end(), {0, 1});
    return d;
}

// The BMP of the picture, or with `pixel` (where given) standing for its rows or codes.
std::vector<uint8_t> schreibeBmp(const Bmpschrift& a, int breite = kBmpBreite, int hoehe = kBmpHoehe,
                                 const std::vector<uint8_t>* anderePixel = nullptr)
{
    const std::vector<uint8_t> pixel = anderePixel ? *anderePixel : bmpPixeldaten(a, breite, hoehe);
    std::vector<uint8_t> info;
    haenge32(info, a.kopf);
    if (a.kopf == 12) {
        haenge16(info, static_cast<uint32_t>(breite));
        haenge16(info, static_cast<uint32_t>(hoehe));
        haenge16(info, 1);
        haenge16(info, static_cast<uint32_t>(a.bits));
    } else {
        haenge32(info, static_cast<uint32_t>(breite));
        haenge32(info, static_cast<uint32_t>(a.obenZuerst ? -hoehe : hoehe));
        haenge16(info, 1);
        haenge16(info, static_cast<uint32_t>(a.bits));
        haenge32(info, a.kompression);
        for (int i = 0; i < 5; ++i)
            haenge32(info, 0);
        if (a.kompression == 3)
            for (const uint32_t m : bmpMasken(a))
                haenge32(info, m);
        info.resize(a.kopf == 124 ? 124 : info.size(), 0);
        if (a.kopf == 40)
            info.resize(a.kompression == 3 ? 40 + 12 : 40);
    }
    for (int i = 0; a.bits <= 8 && i < (1 << a.bits); ++i) {
        const platform::RgbQuad e = tabellenfarbe(i);
        info.insert(info.end(), {e.blau, e.gruen, e.rot});
        if (a.kopf != 12)
            info.push_back(0);
    }
    std::vector<uint8_t> b = {'B', 'M'};
    haenge32(b, static_cast<uint32_t>(14 + info.size() + pixel.size()));
    haenge32(b, 0);
    haenge32(b, static_cast<uint32_t>(14 + info.size()));
    b.insert(b.end(), info.begin(), info.end());
    b.insert(b.end(), pixel.begin(), pixel.end());
    return b;
}

// Pixel (x, y) from the top of a 32-bit top-down picture: blue, green, red, opacity.
std::array<uint8_t, 4> pixelVon(const platform::PicturePtr& p, int x, int y)
{
    const uint8_t* q = p->bitmap->Ansicht().Zeile(y) + 4 * x;
    return {q[0], q[1], q[2], q[3]};
}

// Every kind of BMP comes as it was written: the colours of its table at up to 8 bits, its masks'
// values at 16 and 32 bits (5 and 6 bits stretched to 8), its opacity only where a mask declares it,
// its rows from the bottom or the top, run-length coded at 8 and 4 bits.
TEST_F(BmpIconTest, JedeArtBmpKommtWieGeschrieben)
{
    const Bmpschrift arten[] = {
        {"1.bmp", 1}, {"4.bmp", 4}, {"8.bmp", 8}, {"8-alt.bmp", 8, 0, 12}, {"8-oben.bmp", 8, 0, 40, true},
        {"16.bmp", 16}, {"16-565.bmp", 16, 3}, {"24.bmp", 24}, {"24-v5.bmp", 24, 0, 124}, {"32.bmp", 32},
        {"32-alpha.bmp", 32, 3, 124}, {"32-masken.bmp", 32, 3}, {"rle8.bmp", 8, 1}, {"rle4.bmp", 4, 2},
    };
    for (const Bmpschrift& a : arten) {
        SCOPED_TRACE(a.name);
        testhilfe::SchreibeBytes(pfad(a.name), schreibeBmp(a));
        const imaging::Leseergebnis gelesen = imaging::LadeBildDatei(pfad(a.name), {});
        const platform::PicturePtr& bild = gelesen.bild;
        ASSERT_NE(bild, nullptr);
        EXPECT_EQ(gelesen.ausgang, imaging::Leseausgang::Bild);
        ASSERT_EQ(bild->Breite(), kBmpBreite);
        ASSERT_EQ(bild->Hoehe(), kBmpHoehe);
        ASSERT_EQ(bild->bitmap->Bits(), 32);
        // Only the header of 124 bytes holds the mask of the opacity.
        const bool deckung = a.bits == 32 && a.kompression == 3 && a.kopf == 124;
        EXPECT_EQ(bild->alpha, deckung);
        for (int y = 0; y < kBmpHoehe; ++y)
            for (int x = 0; x < kBmpBreite; ++x) {
                const auto f = musterfarbe(x, y);
                std::array<uint8_t, 4> soll = {f[0], f[1], f[2], deckung ? f[3] : uint8_t{255}};
                if (a.bits <= 8) {
                    const platform::RgbQuad e = tabellenfarbe(farbindex(x, y, a.bits));
                    soll = {e.blau, e.gruen, e.rot, 255};
                } else if (a.bits == 16) {
                    const int gruen = a.kompression == 3 ? (f[1] >> 2) * 255 / 63 : (f[1] >> 3) * 255 / 31;
                    soll = {uint8_t((f[0] >> 3) * 255 / 31), uint8_t(gruen), uint8_t((f[2] >> 3) * 255 / 31), 255};
                }
                ASSERT_EQ(pixelVon(bild, x, y), soll) << x << ", " << y;
            }
    }
}

// A BMP in RLE8 of the codes, the file ending after them.
std::vector<uint8_t> rle8Bmp(int breite, int hoehe, std::vector<std::vector<uint8_t>> codes)
{
    std::vector<uint8_t> d;
    for (const auto& c : codes)
        d.insert(d.end(), c.begin(), c.end());
    return schreibeBmp({"", 8, 1}, breite, hoehe, &d);
}

// A BMP whose data are not all there, or whose codes end before its last row, is no picture, and
// every way says so alike, refused before its bitmap is made; one whose data are whole is one every
// way. A run-length coded picture gives no more than 8,256 pixels a byte, and its codes reach its
// last row: what they pass over with a move or the end of a row shows the table's first colour, but
// a picture they end early is cut short. A run, or pixels as they stand, ends at its row's end:
// reaching it, or one pixel past it, which is not painted.
TEST_F(BmpIconTest, EinBmpSagtAufJedemWegDasselbe)
{
    auto kurz = schreibeBmp({"", 24});
    kurz.pop_back();
    auto langeTabelle = schreibeBmp({"", 8});
    langeTabelle[46] = 0x01, langeTabelle[47] = 0x01;  // 257 colours a depth of 8 bits cannot have
    const std::vector<uint8_t> zeile = {0, 3, 1, 2, 3, 0, 0, 0};  // three pixels as they stand, the row's end
    // The file header's place of the pixels, from `weiter` bytes after where they start on.
    const auto versetzt = [](uint32_t weiter) {
        auto b = schreibeBmp({"", 24});
        const uint32_t versatz = b[10] + weiter;
        std::copy_n(std::array<uint8_t, 4>{uint8_t(versatz), uint8_t(versatz >> 8), 0, 0}.begin(), 4, b.begin() + 10);
        return b;
    };
    const uint32_t bisEnde = static_cast<uint32_t>(schreibeBmp({"", 24}).size()) - 54;
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool bild;
        platform::BmpFehler fehler;
    } faelle[] = {
        {"ganz.bmp", schreibeBmp({"", 24}), true, platform::BmpFehler::Keiner},
        {"ein-byte-kurz.bmp", kurz, false, platform::BmpFehler::Abgeschnitten},
        {"tabelle.bmp", langeTabelle, false, platform::BmpFehler::Beschaedigt},
        {"pixel-ein-byte-spaeter.bmp", versetzt(1), false, platform::BmpFehler::Abgeschnitten},
        {"pixel-am-dateiende.bmp", versetzt(bisEnde), false, platform::BmpFehler::Abgeschnitten},
        {"pixel-ein-byte-nach-dem-dateiende.bmp", versetzt(bisEnde + 1), false, platform::BmpFehler::Abgeschnitten},
        {"rle8.bmp", schreibeBmp({"", 8, 1}), true, platform::BmpFehler::Keiner},
        {"rle8-ohne-ende.bmp", rle8Bmp(3, 2, {zeile, zeile}), true, platform::BmpFehler::Keiner},
        {"rle8-ende-in-der-letzten-zeile.bmp", rle8Bmp(3, 2, {zeile, {1, 4, 0, 1}}), true, platform::BmpFehler::Keiner},
        {"rle8-ende-eine-zeile-zu-frueh.bmp", rle8Bmp(3, 3, {zeile, {1, 4, 0, 1}}), false, platform::BmpFehler::Abgeschnitten},
        {"rle8-sprung-ueber-die-letzte-zeile.bmp", rle8Bmp(3, 9, {zeile, {0, 2, 0, 9}}), true, platform::BmpFehler::Keiner},
        {"rle8-lauf-ueber-das-zeilenende.bmp", rle8Bmp(3, 2, {{255, 7, 0, 0}, {5, 4, 0, 1}}), true, platform::BmpFehler::Keiner},
        {"rle8-mitten-im-lauf.bmp", rle8Bmp(3, 2, {zeile, {0, 3, 1, 2}}), false, platform::BmpFehler::Abgeschnitten},
        {"rle8-endet-sofort.bmp", fangdateien::Rle8BmpOhneDaten(64, 64, true), false, platform::BmpFehler::Abgeschnitten},
        {"rle8-ohne-daten.bmp", fangdateien::Rle8BmpOhneDaten(64, 64, false), false, platform::BmpFehler::Abgeschnitten},
        // 16384 × 16384 reached by 65 moves of 255 rows: 260 bytes of codes.
        {"rle8-spruenge.bmp", rle8Bmp(16384, 16384, std::vector<std::vector<uint8_t>>(65, {0, 2, 0, 255})), false,
         platform::BmpFehler::ZuGross},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const auto antworten = wege(f.name, f.bytes);
        EXPECT_EQ(antworten, (std::array<bool, 3>{f.bild, f.bild, f.bild}));
        const platform::Bytequelle lies = [&f](uint64_t stelle, uint8_t* ziel, size_t n) {
            if (stelle > f.bytes.size() || n > f.bytes.size() - stelle)
                return false;
            std::copy_n(f.bytes.begin() + static_cast<std::ptrdiff_t>(stelle), n, ziel);
            return true;
        };
        // The read's own count of memory tells whether it made the bitmap before it read on.
        const platform::Lesekonto konto;
        const uint64_t vorher = platform::LesespeicherBelegt();
        bool angelegt = false;
        const platform::Bytequelle beobachtet = [&](uint64_t stelle, uint8_t* ziel, size_t n) {
            angelegt = angelegt || platform::LesespeicherBelegt() > vorher;
            return lies(stelle, ziel, n);
        };
        platform::BmpFehler fehler = platform::BmpFehler::Keiner;
        (void)platform::LadeBmp(beobachtet, f.bytes.size(), fehler);
        EXPECT_EQ(fehler, f.fehler);
        EXPECT_EQ(angelegt, f.bild);
    }
    // What the codes pass over shows the table's first colour.
    testhilfe::SchreibeBytes(pfad("sprung.bmp"), rle8Bmp(3, 2, {{0, 2, 1, 1}, {1, 4, 0, 1}}));
    const platform::PicturePtr bild = imaging::LadeBildDatei(pfad("sprung.bmp"), {}).bild;
    ASSERT_NE(bild, nullptr);
    const platform::RgbQuad erste = tabellenfarbe(0), vier = tabellenfarbe(4);
    EXPECT_EQ(pixelVon(bild, 0, 1), (std::array<uint8_t, 4>{erste.blau, erste.gruen, erste.rot, 255}));
    EXPECT_EQ(pixelVon(bild, 1, 0), (std::array<uint8_t, 4>{vier.blau, vier.gruen, vier.rot, 255}));
    EXPECT_EQ(pixelVon(bild, 0, 0), (std::array<uint8_t, 4>{erste.blau, erste.gruen, erste.rot, 255}));
    // A run, or pixels as they stand, that reaches its row's end paints it to the end; one that
    // goes a pixel past leaves the next row alone.
    const platform::RgbQuad sieben = tabellenfarbe(7);
    const struct {
        const char* name;
        std::vector<std::vector<uint8_t>> codes;
    } zeilenenden[] = {{"lauf-bis-zum-ende.bmp", {{3, 7, 0, 0}, {4, 4, 0, 1}}},
                       {"pixel-bis-zum-ende.bmp", {{0, 3, 7, 7, 7, 0, 0, 0}, {0, 4, 4, 4, 4, 4, 0, 1}}}};
    for (const auto& z : zeilenenden) {
        SCOPED_TRACE(z.name);
        testhilfe::SchreibeBytes(pfad(z.name), rle8Bmp(3, 2, z.codes));
        const platform::PicturePtr b = imaging::LadeBildDatei(pfad(z.name), {}).bild;
        ASSERT_NE(b, nullptr);
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(pixelVon(b, x, 1), (std::array<uint8_t, 4>{sieben.blau, sieben.gruen, sieben.rot, 255})) << x;
            EXPECT_EQ(pixelVon(b, x, 0), (std::array<uint8_t, 4>{vier.blau, vier.gruen, vier.rot, 255})) << x;
        }
    }
    // A run past its row's end paints its row to the end and leaves the next one alone.
    testhilfe::SchreibeBytes(pfad("lauf.bmp"), rle8Bmp(3, 2, {{255, 7, 0, 0}, {1, 4, 0, 1}}));
    const platform::PicturePtr lauf = imaging::LadeBildDatei(pfad("lauf.bmp"), {}).bild;
    ASSERT_NE(lauf, nullptr);
    EXPECT_EQ(pixelVon(lauf, 2, 1), (std::array<uint8_t, 4>{sieben.blau, sieben.gruen, sieben.rot, 255}));
    EXPECT_EQ(pixelVon(lauf, 0, 0), (std::array<uint8_t, 4>{vier.blau, vier.gruen, vier.rot, 255}));
    EXPECT_EQ(pixelVon(lauf, 1, 0), (std::array<uint8_t, 4>{erste.blau, erste.gruen, erste.rot, 255}));
}

// An icon's picture in its bitmap form: a header whose height counts the mask too, a colour table
// of 2^bits entries up to 8 bits, the rows of `bits` a pixel, then (with `mitMaske`) the mask, which
// marks pixel (0, 0) transparent.
std::vector<uint8_t> iconbitmap(int seite, bool mitMaske, int bits = 8)
{
    std::vector<uint8_t> d;
    haenge32(d, 40);
    haenge32(d, static_cast<uint32_t>(seite));
    haenge32(d, static_cast<uint32_t>(2 * seite));
    haenge16(d, 1);
    haenge16(d, static_cast<uint32_t>(bits));
    for (int i = 0; i < 6; ++i)
        haenge32(d, 0);
    for (int i = 0; bits <= 8 && i < (1 << bits); ++i) {
        const platform::RgbQuad e = tabellenfarbe(i);
        d.insert(d.end(), {e.blau, e.gruen, e.rot, 0});
    }
    const int zeile = (seite * bits + 31) / 32 * 4, maskenzeile = (seite + 31) / 32 * 4;
    for (int r = 0; r < seite; ++r) {
        std::vector<uint8_t> z(static_cast<size_t>(zeile), 0);
        for (int x = 0; x < seite; ++x) {
            const int bit = x * bits;
            if (bits <= 8)
                z[static_cast<size_t>(bit / 8)] |= static_cast<uint8_t>(farbindex(x, seite - 1 - r, bits) << (8 - bits - bit % 8));
            else
                for (int b = 0; b < bits / 8; ++b)
                    z[static_cast<size_t>(bit / 8 + b)] = musterfarbe(x, seite - 1 - r)[static_cast<size_t>(b)];
        }
        d.insert(d.end(), z.begin(), z.end());
    }
    for (int r = 0; mitMaske && r < seite; ++r)
        for (int i = 0; i < maskenzeile; ++i)
            d.push_back(r == seite - 1 && i == 0 ? 0x80 : 0);
    return d;
}

// An icon file of the pictures (bitmaps or PNGs), type 1, or 2 for a cursor; each directory entry
// declares its picture's own size and bits (0 stands for 256) and its length (and `mehr`).
std::vector<uint8_t> iconDatei(const std::vector<std::vector<uint8_t>>& bilder, uint8_t typ = 1, int32_t mehr = 0)
{
    std::vector<uint8_t> d = {0, 0, typ, 0};
    haenge16(d, static_cast<uint32_t>(bilder.size()));
    uint32_t stelle = static_cast<uint32_t>(6 + 16 * bilder.size());
    for (const auto& b : bilder) {
        const bool png = b.size() > 24 && b[0] == 0x89;
        const uint32_t seite = png ? uint32_t{b[18]} << 8 | b[19] : uint32_t{b[4]} | uint32_t{b[5]} << 8;
        const uint8_t bits = png ? 32 : b[14];
        d.insert(d.end(), {uint8_t(seite), uint8_t(seite), 0, 0, 1, 0, bits, 0});
        haenge32(d, static_cast<uint32_t>(static_cast<int64_t>(b.size()) + mehr));
        haenge32(d, stelle);
        stelle += static_cast<uint32_t>(b.size());
    }
    for (const auto& b : bilder)
        d.insert(d.end(), b.begin(), b.end());
    return d;
}

// An icon shows its largest picture with its mask: a bitmap of 8 bits by its colour table and the
// mask behind it, a picture of 32 bits by its opacity, a PNG as libpng reads it.
TEST_F(BmpIconTest, EinIconZeigtSeinGroesstesBildMitMaske)
{
    testhilfe::SchreibeBytes(pfad("zwei.ico"), iconDatei({iconbitmap(8, true), iconbitmap(20, true)}));
    const platform::PicturePtr bild = imaging::LadeBildDatei(pfad("zwei.ico"), {}).bild;
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->art, platform::Picture::Art::Icon);
    ASSERT_EQ(bild->Breite(), 20);
    ASSERT_NE(bild->maske, nullptr);
    for (const auto& [x, y] : {std::pair{0, 0}, {5, 3}, {19, 19}}) {
        const platform::RgbQuad e = tabellenfarbe(farbindex(x, y, 8));
        EXPECT_EQ(pixelVon(bild, x, y), (std::array<uint8_t, 4>{e.blau, e.gruen, e.rot, 255}));
        const bool durchsichtig = (bild->maske->Ansicht().Zeile(y)[x >> 3] & (0x80 >> (x & 7))) != 0;
        EXPECT_EQ(durchsichtig, x == 0 && y == 0) << x << ", " << y;
    }
    // Saved by the toolkit: 32 bits with their opacity; and a PNG inside.
    QImage glas(6, 5, QImage::Format_ARGB32);
    glas.fill(qRgba(10, 200, 30, 255));
    glas.setPixel(2, 1, qRgba(0, 0, 0, 0));
    ASSERT_TRUE(glas.save(QString::fromStdString(pfad("glas.ico")), "ico"));
    ASSERT_TRUE(glas.save(QString::fromStdString(pfad("glas.png")), "png"));
    testhilfe::SchreibeBytes(pfad("png.ico"), iconDatei({testhilfe::LiesBytes(pfad("glas.png"))}));
    for (const char* name : {"glas.ico", "png.ico"}) {
        SCOPED_TRACE(name);
        const platform::PicturePtr icon = imaging::LadeBildDatei(pfad(name), {}).bild;
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->art, platform::Picture::Art::Icon);
        ASSERT_EQ(icon->Breite(), 6);
        platform::RgbQuad f;
        platform::LeseZeile(icon->bitmap->Ansicht(), 3, 4, 1, &f);
        EXPECT_EQ(f, (platform::RgbQuad{30, 200, 10, 0}));
        for (const auto& [x, y] : {std::pair{2, 1}, {4, 3}}) {
            const bool durchsichtig = (icon->maske->Ansicht().Zeile(y)[x >> 3] & (0x80 >> (x & 7))) != 0;
            EXPECT_EQ(durchsichtig, x == 2) << x << ", " << y;
        }
    }
}

// Every way reads the icon's largest picture, by the program's own readers: a cursor under an
// icon's name is read as an icon is; one whose largest picture is cut short is no picture however
// whole its smaller one is; a PNG inside declares no more than its bytes can give.
TEST_F(BmpIconTest, EinIconSagtAufJedemWegDasselbe)
{
    QImage klein(16, 16, QImage::Format_ARGB32);
    klein.fill(qRgba(200, 30, 30, 255));
    ASSERT_TRUE(klein.save(QString::fromStdString(pfad("qt.ico")), "ico"));
    ASSERT_TRUE(klein.save(QString::fromStdString(pfad("qt.cur")), "cur"));
    const auto ohneLetztesByte = [](std::vector<uint8_t> d) {
        d.pop_back();
        return d;
    };
    auto grossOhneMaske = iconbitmap(20, false);
    grossOhneMaske.resize(grossOhneMaske.size() - 40);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        bool bild;
    } faelle[] = {
        {"icon.ico", testhilfe::LiesBytes(pfad("qt.ico")), true},
        {"cursor.ico", testhilfe::LiesBytes(pfad("qt.cur")), true},
        {"acht-bit.ico", iconDatei({iconbitmap(8, true), iconbitmap(20, true)}), true},
        {"groesstes-kurz.ico", iconDatei({iconbitmap(8, true), grossOhneMaske}), false},
        {"als-bmp.bmp", iconDatei({iconbitmap(8, true)}), true},
        // Below 32 bits a picture's mask is part of it: whole, or one byte short.
        {"1-bit.ico", iconDatei({iconbitmap(33, true, 1)}), true},
        {"1-bit-maske-kurz.ico", iconDatei({ohneLetztesByte(iconbitmap(33, true, 1))}), false},
        {"4-bit.ico", iconDatei({iconbitmap(9, true, 4)}), true},
        {"4-bit-maske-kurz.ico", iconDatei({ohneLetztesByte(iconbitmap(9, true, 4))}), false},
        {"8-bit-maske-kurz.ico", iconDatei({ohneLetztesByte(iconbitmap(9, true, 8))}), false},
        {"16-bit.ico", iconDatei({iconbitmap(9, true, 16)}), true},
        {"16-bit-maske-kurz.ico", iconDatei({ohneLetztesByte(iconbitmap(9, true, 16))}), false},
        {"16-bit-ohne-maske.ico", iconDatei({iconbitmap(9, false, 16)}), false},
        {"24-bit.ico", iconDatei({iconbitmap(9, true, 24)}), true},
        {"24-bit-maske-kurz.ico", iconDatei({ohneLetztesByte(iconbitmap(9, true, 24))}), false},
        {"24-bit-ohne-maske.ico", iconDatei({iconbitmap(9, false, 24)}), false},
        {"32-bit-ohne-maske.ico", iconDatei({iconbitmap(9, false, 32)}), true},
        // A picture is read within the length its directory entry gives it, whatever follows.
        {"laenge-ein-byte-kurz.ico", iconDatei({iconbitmap(9, true, 24), iconbitmap(4, true)}, 1, -1), false},
        // A picture whose length the file holds to its last byte, and one whose length runs past it.
        {"laenge-bis-zum-dateiende.ico", iconDatei({iconbitmap(9, true, 24)}), true},
        {"laenge-ein-byte-ueber-das-dateiende.ico", iconDatei({iconbitmap(9, true, 24)}, 1, 1), false},
        {"png.ico", fangdateien::IconMitPng(64), true},
        {"png-luege.ico", [] {
             auto d = fangdateien::IconMitPng(64);
             d[22 + 16] = 0x40, d[22 + 20] = 0x40;  // over a billion pixels a side from a few hundred bytes
             return d;
         }(), false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(wege(f.name, f.bytes), (std::array<bool, 3>{f.bild, f.bild, f.bild}));
    }
    // A PNG inside is read within the length the directory gives it, whatever follows: one byte
    // short, it is the PNG file cut by that byte, which no way takes.
    auto png = fangdateien::IconMitPng(64);
    --png[14];  // the directory's length of the PNG, which ends the file
    const std::vector<uint8_t> kurzesPng(png.begin() + 22, png.end() - 1);
    EXPECT_EQ(wege("png-kurz.ico", png), wege("kurz.png", kurzesPng));
    EXPECT_EQ(wege("png-kurz.ico", png), (std::array<bool, 3>{false, false, false}));
    // Its size too, by the PNG's header up to the end of its IHDR's height: 24 bytes of the entry,
    // not 23.
    const std::vector<uint8_t> mitPng = fangdateien::IconMitPng(64);
    const imaging::Kopfleser lies = [&mitPng](uint64_t stelle, uint8_t* ziel, size_t n) {
        if (stelle > mitPng.size() || n > mitPng.size() - stelle)
            return false;
        std::copy_n(mitPng.begin() + static_cast<std::ptrdiff_t>(stelle), n, ziel);
        return true;
    };
    const std::vector<imaging::Iconbild> bilder = imaging::IconBilder(lies, mitPng.size());
    ASSERT_EQ(bilder.size(), 1u);
    for (const uint64_t laenge : {24, 23}) {
        imaging::Iconbild eintrag = bilder.front();
        eintrag.laenge = laenge;
        EXPECT_EQ(imaging::IconbildGroesse(lies, eintrag),
                  laenge == 24 ? std::optional(platform::Bildgroesse{64, 64}) : std::nullopt) << laenge;
    }
}

// Of an icon of thousands of pictures only the directory and the picture it is shown by are read,
// whichever way: the others' headers and colour tables cost nothing.
TEST_F(BmpIconTest, EinIconLiestNurDasBildDasEsZeigt)
{
    const std::vector<uint8_t> klein = iconbitmap(16, true), gross = iconbitmap(32, true);
    constexpr size_t kEintraege = 4000;
    std::vector<uint8_t> datei = {0, 0, 1, 0};
    haenge16(datei, kEintraege);
    const uint32_t daten = 6 + 16 * kEintraege;
    for (size_t i = 0; i < kEintraege; ++i) {
        const bool letztes = i + 1 == kEintraege;
        datei.insert(datei.end(), {uint8_t(letztes ? 32 : 16), uint8_t(letztes ? 32 : 16), 0, 0, 1, 0, 8, 0});
        haenge32(datei, static_cast<uint32_t>((letztes ? gross : klein).size()));
        haenge32(datei, letztes ? daten + static_cast<uint32_t>(klein.size()) : daten);
    }
    datei.insert(datei.end(), klein.begin(), klein.end());
    datei.insert(datei.end(), gross.begin(), gross.end());
    EXPECT_EQ(wege("viele.ico", datei), (std::array<bool, 3>{true, true, true}));

    uint64_t gelesen = 0;
    const imaging::Kopfleser lies = [&](uint64_t stelle, uint8_t* ziel, size_t n) {
        gelesen += n;
        if (stelle > datei.size() || n > datei.size() - stelle)
            return false;
        std::copy_n(datei.begin() + static_cast<std::ptrdiff_t>(stelle), n, ziel);
        return true;
    };
    const std::vector<imaging::Iconbild> bilder = imaging::IconBilder(lies, datei.size());
    const imaging::Iconbild* bild = imaging::GroesstesIconbild(bilder);
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(imaging::IconbildGroesse(lies, *bild), (platform::Bildgroesse{32, 32}));
    const platform::PicturePtr icon = imaging::LadeIconbild(lies, *bild);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Breite(), 32);
    // The directory once, the picture's header and colour table a few times, its rows once.
    EXPECT_LE(gelesen, daten + 4 * gross.size());
}

}  // namespace
