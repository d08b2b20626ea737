// FreeImage's rarer formats are decoded in the bounded helper: honest files read as FreeImage reads
// them in the program, files whose headers lie are refused, and a helper that hangs, dies or lies
// about what it sends gives no picture.
#include <FreeImage.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <optional>

#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildpruefung.h"
#include "imaging/Bildurteil.h"
#include "imaging/FreeImageBildwerk.h"
#include "imaging/FreeImageHuelle.h"
#include "platform/Picture.h"
#include "support/TestUmgebung.h"
#include "support/Fangdateien.h"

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

// The pattern as a PSD of raw planes, written by hand (FreeImage's PSD writer leaks).
std::vector<uint8_t> psd(bool alpha)
{
    std::vector<uint8_t> d = {'8', 'B', 'P', 'S', 0, 1, 0, 0, 0, 0, 0, 0, 0, static_cast<uint8_t>(alpha ? 4 : 3),
                              0, 0, 0, 23, 0, 0, 0, 37, 0, 8, 0, 3};
    d.insert(d.end(), 14, 0);  // no colour mode data, resources, layers; raw picture data
    for (int kanal = 0; kanal < (alpha ? 4 : 3); ++kanal)
        for (int y = 0; y < 23; ++y)
            for (int x = 0; x < 37; ++x) {
                const int werte[] = {120, 10 * y, 6 * x, x < 10 ? 0 : 255};
                d.push_back(static_cast<uint8_t>(werte[kanal]));
            }
    return d;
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

TEST_F(BildwerkTest, EhrlicheDateienKommenWieFreeImageSieLiest)
{
    const struct {
        FREE_IMAGE_FORMAT typ;
        const char* name;
        bool alpha = false;
    } faelle[] = {{FIF_PPMRAW, "a.ppm"}, {FIF_PGMRAW, "a.pgm"}, {FIF_PSD, "a.psd"},   {FIF_PSD, "alpha.psd", true},
                  {FIF_XPM, "a.xpm"},
                  {FIF_WEBP, "a.webp"},  {FIF_EXR, "a.exr"},    {FIF_HDR, "a.hdr"},   {FIF_PFM, "a.pfm"}};
    const imaging::FreeImageSitzung sitzung;
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(imaging::ImBildwerk(f.typ));
        if (f.typ == FIF_PSD) {
            testhilfe::SchreibeBytes(pfad(f.name), psd(f.alpha));
        } else {
            const imaging::FiBitmap quelle = muster(f.typ);
            ASSERT_TRUE(FreeImage_Save(f.typ, quelle.get(), pfad(f.name).c_str(), 0));
        }
        // What FreeImage gives in the program, converted as the loaders convert.
        const imaging::FiBitmap selbst =
            imaging::FreeImageZeichenbar(imaging::FiBitmap(FreeImage_Load(f.typ, pfad(f.name).c_str(), 0)));
        ASSERT_TRUE(selbst);
        const imaging::FiBitmap erwartet(FreeImage_ConvertTo32Bits(selbst.get()));

        const platform::PicturePtr bild = imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung());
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
                ASSERT_EQ(ist, soll) << x << ", " << y;
            }
        EXPECT_TRUE(imaging::IstLesbaresBild(pfad(f.name)));
        EXPECT_TRUE(imaging::IstGanzesBild(pfad(f.name)));
        EXPECT_EQ(imaging::FreeImageKopfDurchsichtig(pfad(f.name)), f.alpha);
    }
}

// Files a few hundred bytes long whose decoders once allocated hundreds of megabytes: the JPEG a
// JNG or MNG wraps is larger than their headers say, the last of two IFF headers larger than the
// first. The header check sees the size the decoder reads; where a walk is fooled still (a JNG
// whose JPEG's frame header lies in a second JDAT chunk), the helper's bound refuses the decoder's
// larger picture. A WebP of nested chunks on whose type FreeImage's probes run out of stack ends
// the helper, not the program, under any name.
TEST_F(BildwerkTest, DateienMitLuegendenKoepfenWerdenNichtGelesen)
{
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        std::optional<bool> kopfLesbar;  // what the header check says, where it is sure
    } faelle[] = {{"gross.jng", fangdateien::JngUm(fangdateien::JpegMitKoeder(9000, 9000)), false},
                  {"gross.mng", fangdateien::MngUm(fangdateien::JpegMitKoeder(9000, 9000)), false},
                  {"zwei.iff", fangdateien::IffMitZweiKoepfen(), false},
                  {"tief.webp", fangdateien::RiffMitListen(60000), false},
                  {"tief.dat", fangdateien::RiffMitListen(60000), false},
                  {"geteilt.jng", fangdateien::JngUm(fangdateien::JpegMitKoeder(9000, 9000), 4), std::nullopt}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(pfad(f.name), f.bytes);
        bool ganz = true;
        EXPECT_EQ(imaging::LadeBildDatei(pfad(f.name), album::Ladeumgebung(), &ganz), nullptr);
        EXPECT_FALSE(ganz);
        EXPECT_FALSE(imaging::IstGanzesBild(pfad(f.name)));
        if (f.kopfLesbar) {
            EXPECT_EQ(imaging::HatLesbarenBildkopf(pfad(f.name)), *f.kopfLesbar);
        }
        EXPECT_FALSE(imaging::FreeImageKopfDurchsichtig(pfad(f.name)));
    }
}

// Found by fuzzing: an IFF whose chunk after the first header has an implausible length, on which
// FreeImage's reader loops. The helper's bound of processor time ends it: no picture, and the
// program goes on.
TEST_F(BildwerkTest, EinDecoderDerSchleiftWirdBeendet)
{
    testhilfe::SchreibeBytes(
        pfad("schleife.iff"),
        {0x46, 0x4f, 0x52, 0x4d, 0x00, 0x00, 0x00, 0x48, 0x49, 0x4c, 0x42, 0x4d, 0x42, 0x4d, 0x48, 0x44,
         0x00, 0x00, 0x00, 0x14, 0x00, 0x08, 0x00, 0x08, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00,
         0x00, 0x08, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x01, 0x00, 0x08, 0x00, 0x08, 0x42, 0x4d, 0x48,
         0x44, 0x00, 0x00, 0x00, 0x14, 0x23, 0x28, 0x23, 0x28, 0x00, 0x00, 0x00, 0x00, 0x08, 0x00, 0x01,
         0x00, 0x00, 0x00, 0x01, 0x01, 0x23, 0x28, 0x23, 0x28, 0x42, 0x4f, 0x44, 0x59, 0x00, 0x00, 0x00});
    bool ganz = true;
    EXPECT_EQ(imaging::LadeBildDatei(pfad("schleife.iff"), album::Ladeumgebung(), &ganz), nullptr);
    EXPECT_FALSE(ganz);
}

// Stand-ins for the helper, as shell scripts: each must give no picture, and no wait past its bound.
TEST_F(BildwerkTest, EinHelferDerHaengtStirbtOderLuegtGibtKeinBild)
{
    const struct {
        const char* name;
        const char* skript;
        bool bild;
    } faelle[] = {
        {"gut", "printf 'kopf 2 1 0\\npixel 2 1\\n\\001\\002\\003\\377\\004\\005\\006\\377ende\\n'", true},
        {"ohne Mass im Kopf", "printf 'kopf 0 0 0\\npixel 2 1\\n\\001\\002\\003\\377\\004\\005\\006\\377ende\\n'", true},
        {"ohne Kopf", "printf 'pixel 2 1\\n\\001\\002\\003\\377\\004\\005\\006\\377ende\\n'", false},
        {"groesser als sein Kopf", "printf 'kopf 1 1 0\\npixel 2 1\\n\\001\\002\\003\\377\\004\\005\\006\\377ende\\n'", false},
        {"hoeher als sein Kopf", "printf 'kopf 2 1 0\\npixel 2 2\\n'; head -c 16 /dev/zero; printf 'ende\\n'", false},
        {"stirbt in den Pixeln", "printf 'kopf 2 1 0\\npixel 2 1\\n\\001\\002'; kill -9 $$", false},
        {"ohne Ende", "printf 'kopf 2 1 0\\npixel 2 1\\n\\001\\002\\003\\377\\004\\005\\006\\377'", false},
        {"zu gross", "printf 'kopf 0 0 0\\npixel 70000 70000\\n'; head -c 100000 /dev/zero; printf 'ende\\n'", false},
        {"unbekannt", "printf 'was anderes\\n'", false},
        {"haengt", "exec sleep 600", false},
    };
    testhilfe::SchreibeBytes(pfad("a.ppm"), {'P', '6', ' ', '1', ' ', '1', ' ', '2', '5', '5', '\n', 1, 2, 3});
    const int fd = ::open(pfad("a.ppm").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    const platform::Laufgrenzen kurz{std::chrono::seconds(2), std::chrono::seconds(2)};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string skript = pfad(std::string("helfer-") + std::to_string(&f - faelle));
        std::ofstream(skript) << "#!/bin/sh\n" << f.skript << "\n";
        ::chmod(skript.c_str(), 0755);
        const imaging::FiBitmap bild = imaging::LiesImBildwerk(fd, skript, kurz);
        ASSERT_EQ(static_cast<bool>(bild), f.bild);
        if (bild) {
            EXPECT_EQ(FreeImage_GetWidth(bild.get()), 2u);
            EXPECT_EQ(fiPixel(bild, 1, 0), (RgbQuad{4, 5, 6, 255}));
        }
    }
    ::close(fd);
}

}  // namespace
