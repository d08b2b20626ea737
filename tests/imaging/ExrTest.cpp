// OpenEXR files are read by OpenEXR itself in the picture helper, a chunk at a time, and look as
// FreeImage's reading and tone mapping showed them; a file of no colours the program reads is no
// picture, and an honest one at the pixel limit gets the memory its reading takes.
#include <FreeImage.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildurteil.h"
#include "imaging/FreeImageBildwerk.h"
#include "imaging/FreeImageHuelle.h"
#include "imaging/Verkleinerung.h"
#include "platform/Bitmap.h"
#include "platform/Hilfsdienst.h"
#include "support/Bildwerkkopf.h"
#include "support/Exrdateien.h"
#include "support/Fangdateien.h"
#include "support/TestUmgebung.h"

namespace {

class ExrTest : public testhilfe::AlbumTest {};

constexpr int kExrBreite = 38, kExrHoehe = 24;

// Light of a wide range, and another picture in a second part.
float exrMuster(int teil, size_t kanal, int x, int y)
{
    const float werte[] = {0.05F * float(x + 1) * float(y % 5 + 1), 0.02F * float(y * y),
                           3 * std::fabs(std::sin(0.3F * float(x) + float(y))), 0.5F};
    return (teil == 0 ? 1.0F : 10.0F) * werte[kanal % 4];
}

// Luminance with chroma: a light, and chroma of either sign.
float ycMuster(int, size_t kanal, int x, int y)
{
    return kanal == 0 ? 0.05F * float(x + 1) * float(y % 5 + 1) : 0.2F * std::sin(0.4F * float(x + 3 * y + int(kanal)));
}

// A picture's pixel (blue, green, red) from the top.
const uint8_t* exrPixel(const platform::PicturePtr& bild, int x, int y)
{
    return bild->bitmap->Ansicht().Zeile(y) + 3 * x;
}

TEST_F(ExrTest, EinOpenExrSiehtAusWieFreeImageEsZeigte)
{
    const imaging::FreeImageSitzung sitzung;
    const auto art = [](std::vector<std::string> kanaele, int compression) {
        exrdateien::Exrart a;
        a.kanaele = std::move(kanaele);
        a.compression = compression;
        return a;
    };
    const auto mit = [](exrdateien::Exrart a, auto aendern) {
        aendern(a);
        return a;
    };
    const struct {
        const char* name;
        exrdateien::Exrart art;
        exrdateien::Exrwert wert = exrMuster;
        int abweichung = 2;  // at most, in a level of a channel
        // FreeImage's tone mapping of OpenEXR's own RGBA reading, where FreeImage's reading was
        // wrong: it clipped red, green and blue beside alpha to 1 before it tone mapped them, and
        // left the last row of luminance and chroma black.
        bool eigeneLesung = false;
    } faelle[] = {
        {"rgb-zip.exr", art({"R", "G", "B"}, 3)},
        {"float-piz.exr", mit(art({"B", "G", "R"}, 4), [](auto& a) { a.gleitend = true; })},
        {"rgbz-pxr24.exr", art({"R", "G", "B", "Z"}, 5)},
        {"kacheln-rle.exr", mit(art({"R", "G", "B"}, 1), [](auto& a) { a.kachelBreite = 16, a.kachelHoehe = 8; })},
        // OpenEXR's buffers of a tile are of its whole size, here far beyond the picture's; a
        // preview of 16 MB it reads a byte at a time, and keeps twice.
        {"riesenkachel.exr", mit(art({"R", "G", "B"}, 3), [](auto& a) { a.kachelBreite = a.kachelHoehe = 16384; })},
        {"vorschau.exr", mit(art({"R", "G", "B"}, 3), [](auto& a) { a.vorschau = 2048; })},
        {"zwei-teile.exr", mit(art({"R", "G", "B"}, 3), [](auto& a) { a.teile = 2; })},
        {"rgba-dwaa.exr", art({"R", "G", "B", "A"}, 8), exrMuster, 2, true},
        {"luminanz-chroma.exr", art({"Y", "RY", "BY"}, 3), ycMuster, 2, true},
        {"luminanz.exr", art({"Y"}, 0), exrMuster, 0},
        {"luminanz-alpha.exr", art({"Y", "A"}, 6), exrMuster, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::vector<uint8_t> datei = exrdateien::Schreibe(kExrBreite, kExrHoehe, f.art, f.wert);
        testhilfe::SchreibeBytes(pfad(f.name), datei);
        imaging::FiBitmap vonFreeImage(FreeImage_Load(FIF_EXR, pfad(f.name).c_str(), 0));
        if (f.eigeneLesung) {
            const std::vector<float> rgb = exrdateien::LiesRgb(datei);
            vonFreeImage = imaging::FiBitmap(FreeImage_AllocateT(FIT_RGBF, kExrBreite, kExrHoehe));
            for (int y = 0; y < kExrHoehe; ++y)
                std::copy_n(rgb.begin() + 3 * kExrBreite * y, 3 * kExrBreite,
                            reinterpret_cast<float*>(FreeImage_GetScanLine(vonFreeImage.get(), kExrHoehe - 1 - y)));
        }
        const imaging::FiBitmap dib = imaging::FreeImageZeichenbar(std::move(vonFreeImage));
        ASSERT_TRUE(dib);
        const imaging::FiBitmap erwartet(FreeImage_ConvertTo24Bits(dib.get()));

        const imaging::Leseergebnis gelesen = imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung());
        const platform::PicturePtr& bild = gelesen.bild;
        ASSERT_NE(bild, nullptr);
        EXPECT_EQ(gelesen.ausgang, imaging::Leseausgang::Bild);
        ASSERT_EQ(bild->Breite(), kExrBreite);
        ASSERT_EQ(bild->Hoehe(), kExrHoehe);
        EXPECT_FALSE(bild->alpha);
        int groesste = 0;
        for (int y = 0; y < kExrHoehe; ++y) {
            const BYTE* soll = FreeImage_GetScanLine(erwartet.get(), kExrHoehe - 1 - y);
            for (int x = 0; x < kExrBreite; ++x)
                for (int c = 0; c < 3; ++c)
                    groesste = std::max(groesste, std::abs(exrPixel(bild, x, y)[c] - soll[3 * x + c]));
        }
        EXPECT_LE(groesste, f.abweichung);
        EXPECT_TRUE(imaging::IstGanzesBild(pfad(f.name)));
        imaging::Verkleinerung fuer;
        fuer.groesse = {19, 12};
        EXPECT_NE(imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung(), &fuer).bild, nullptr);
        EXPECT_FALSE(imaging::FreeImageKopfDurchsichtig(pfad(f.name)));
    }
}

// Depth alone, red and green without blue, and red, green and blue at every second pixel and line:
// no picture the program reads, by every way (FreeImage showed the first two black).
TEST_F(ExrTest, EinOpenExrOhneFarbenIstKeinBild)
{
    const auto art = [](std::vector<std::string> kanaele, int abtastung) {
        exrdateien::Exrart a;
        a.kanaele = std::move(kanaele);
        a.abtastung = abtastung;
        return a;
    };
    const struct {
        const char* name;
        exrdateien::Exrart art;
    } faelle[] = {{"tiefe.exr", art({"Z"}, 1)}, {"rot-gruen.exr", art({"R", "G"}, 1)}, {"abgetastet.exr", art({"R", "G", "B"}, 2)}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(pfad(f.name), exrdateien::Schreibe(kExrBreite, kExrHoehe, f.art, exrMuster));
        EXPECT_FALSE(testhilfe::BildwerkNimmtKopf(pfad(f.name)));
        EXPECT_EQ(imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung()).ausgang, imaging::Leseausgang::KeinBild);
        EXPECT_FALSE(imaging::IstGanzesBild(pfad(f.name)));
    }
}

// A black OpenEXR of 16384 × 16384, the pixel limit, takes its helper the picture's 4 bytes a pixel
// and a chunk's buffers: within the most a helper gets, where FreeImage's float picture alone took
// all of that. Read whole, a smaller one is black.
TEST_F(ExrTest, EinEhrlichesOpenExrAnDerPixelgrenzeBekommtWasSeinLesenBraucht)
{
    testhilfe::SchreibeBytes(pfad("grenze.exr"), fangdateien::SchwarzesExr(16384, 16384));
    const int fd = ::open(pfad("grenze.exr").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const platform::Laufergebnis lauf = platform::FrageDienst(
        platform::Hilfsprogramm("brisora-bildwerk"), "kopf", fd, {std::chrono::seconds(60), std::chrono::seconds(60)});
    ::close(fd);
    ASSERT_EQ(lauf.zeilen.size(), 1u);
    const std::string anfang = "kopf 16384 16384 0 268435456 ";
    ASSERT_EQ(lauf.zeilen.front().substr(0, anfang.size()), anfang);
    const uint64_t speicher = std::stoull(lauf.zeilen.front().substr(anfang.size()));
    EXPECT_GE(speicher, imaging::kBildwerkSpielraum + 4 * uint64_t{268435456});
    EXPECT_LT(speicher, imaging::kBildwerkHoechstspeicher);

    testhilfe::SchreibeBytes(pfad("schwarz.exr"), fangdateien::SchwarzesExr(1000, 700));
    const platform::PicturePtr bild = imaging::LadeBildDatei(pfad("schwarz.exr"), album::Ladeumgebung()).bild;
    ASSERT_NE(bild, nullptr);
    ASSERT_EQ(bild->Breite(), 1000);
    ASSERT_EQ(bild->Hoehe(), 700);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{999, 0}, std::pair{500, 350}, std::pair{999, 699}})
        EXPECT_EQ(exrPixel(bild, x, y)[0] + exrPixel(bild, x, y)[1] + exrPixel(bild, x, y)[2], 0) << x << ", " << y;
}

}  // namespace
