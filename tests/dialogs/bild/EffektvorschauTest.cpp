// The effect previews' pictures (sizes and the lake canvas's pixels), and the input rules of the
// "Animation" tab's boxes and of the angle box.
#include "dialogs/bild/Effektvorschau.h"

#include <optional>

#include <gtest/gtest.h>

#include "dialogs/bild/Dialogbilder.h"
#include "support/AufArbeiter.h"
#include "imaging/JpegDatei.h"
#include "support/TestUmgebung.h"
#include "tests/dialogs/bild/Dialogtestbilder.h"

using namespace bilddialog;
using testhilfe::Pixel;
using testhilfe::Vorschau;

namespace {

constexpr QRgb kRot = 0xFFFF0000, kBlau = 0xFF0000FF, kSchwarz = 0xFF000000;

class Effektvorschau : public testhilfe::AlbumTest {};

TEST_F(Effektvorschau, LakeBoxHoehe)
{
    struct {
        int grenze, hoehe;
    } faelle[] = {{50, 150}, {100, 75}, {25, 300}, {1, 7500}, {33, 227},
                  {24, 312},  // 312.5: halves to even
                  {40, 188}}; // 187.5
    for (const auto& f : faelle)
        EXPECT_EQ(LakeBoxHoehe(f.grenze), f.hoehe) << f.grenze;
}

TEST_F(Effektvorschau, LakeLeinwand)
{
    const std::string datei = pfad("quadrat.bmp");
    testhilfe::SchreibeZweifarbig(datei, 200, 200);
    imaging::cDIBSection l;

    // Water line 50: exactly the fitted picture.
    ASSERT_TRUE(LakeVorschau(Vorschau(datei), 50, l));
    EXPECT_EQ(l.Width(), 150);
    EXPECT_EQ(l.Height(), 150);
    EXPECT_EQ(Pixel(l, 10, 10), kRot);
    EXPECT_EQ(Pixel(l, 140, 140), kBlau);

    // 100: fitted into 150 × 75, the canvas twice as high with black below.
    ASSERT_TRUE(LakeVorschau(Vorschau(datei), 100, l));
    EXPECT_EQ(l.Width(), 75);
    EXPECT_EQ(l.Height(), 150);
    EXPECT_EQ(Pixel(l, 5, 10), kRot);
    EXPECT_EQ(Pixel(l, 5, 60), kBlau);
    EXPECT_EQ(Pixel(l, 5, 76), kSchwarz);
    EXPECT_EQ(Pixel(l, 74, 149), kSchwarz);

    // 25: fitted into 150 × 300, only the upper half on the canvas.
    ASSERT_TRUE(LakeVorschau(Vorschau(datei), 25, l));
    EXPECT_EQ(l.Width(), 150);
    EXPECT_EQ(l.Height(), 75);
    EXPECT_EQ(Pixel(l, 0, 0), kRot);
    EXPECT_EQ(Pixel(l, 149, 74), kRot);

    // A wide strip at water line 1 still gives a canvas.
    testhilfe::SchreibeZweifarbig(pfad("streifen.bmp"), 600, 20);
    ASSERT_TRUE(LakeVorschau(Vorschau(pfad("streifen.bmp")), 1, l));
    EXPECT_EQ(l.Width(), 150);
    EXPECT_EQ(l.Height(), 1);
}

TEST_F(Effektvorschau, VorschaugroessenPassenInIhrenRahmen)
{
    struct {
        int w, h;
        int hoehe;   // 0: the 150 × 150 fit of rain, snow and underwater, else the scrolling preview's height
        int ew, eh;  // expected size
    } faelle[] = {
        {300, 200, 0, 150, 100},
        {200, 400, 0, 75, 150},   // portrait: 150 high, narrower
        {30, 20, 0, 150, 100},    // a small picture is enlarged
        {600, 200, 110, 330, 110},
        {200, 400, 110, 55, 110},
    };
    for (const auto& f : faelle) {
        const std::string datei = pfad("bild.bmp");
        testhilfe::SchreibeZweifarbig(datei, f.w, f.h);
        imaging::cDIBSection b;
        ASSERT_TRUE(f.hoehe ? PanoVorschau(Vorschau(datei), f.hoehe, b) : QuadratVorschau(Vorschau(datei), b));
        EXPECT_EQ(b.Width(), f.ew) << f.w << "x" << f.h;
        EXPECT_EQ(b.Height(), f.eh) << f.w << "x" << f.h;
        EXPECT_EQ(Pixel(b, 0, 0), kRot);
        EXPECT_EQ(Pixel(b, b.Width() - 1, b.Height() - 1), kBlau);
    }
}

TEST_F(Effektvorschau, GrossesJpegWirdVerkleinertGelesen)
{
    imaging::cDIBSection gross;
    ASSERT_TRUE(gross.Create(4800, 3200));
    for (int y = 0; y < 3200; ++y) {
        uint8_t* zeile = gross.m_lPtr() + static_cast<size_t>(y) * gross.BytesPerScanLine();
        for (int x = 0; x < 4800; ++x) {
            zeile[3 * x] = 40;  // blue, green, red
            zeile[3 * x + 1] = 160;
            zeile[3 * x + 2] = 220;
        }
    }
    const std::string datei = pfad("gross.jpg");
    ASSERT_TRUE(imaging::SaveJPG(gross, datei, 90));
    imaging::cDIBSection b;
    ASSERT_TRUE(QuadratVorschau(Vorschau(datei), b));
    EXPECT_EQ(b.Width(), 150);
    EXPECT_EQ(b.Height(), 100);
    const QRgb p = Pixel(b, 75, 50);
    EXPECT_NEAR(qRed(p), 220, 4);
    EXPECT_NEAR(qGreen(p), 160, 4);
    EXPECT_NEAR(qBlue(p), 40, 4);
}

// A picture other than a JPEG is reduced once for the dialog, to no less than the box either way;
// one no larger than the box is kept as it is.
TEST_F(Effektvorschau, BildinfoVerkleinertAufDieBox)
{
    struct Fall {
        int w, h, ew, eh;
    };
    for (const Fall f : {Fall{1000, 300, 700, 210}, Fall{400, 2000, 280, 1400}, Fall{200, 100, 200, 100}}) {
        const std::string datei = pfad("gross.bmp");
        testhilfe::SchreibeZweifarbig(datei, f.w, f.h);
        const std::optional<Bildinfo> info = testhilfe::AufArbeiter([&] { return LiesBildinfo(datei, 280, 210, {}); });
        ASSERT_TRUE(info && info->vorschau) << f.w << "x" << f.h;
        EXPECT_EQ(info->breite, f.w);
        EXPECT_EQ(info->hoehe, f.h);
        EXPECT_EQ(info->vorschau->Breite(), f.ew) << f.w << "x" << f.h;
        EXPECT_EQ(info->vorschau->Hoehe(), f.eh) << f.w << "x" << f.h;
    }
}

TEST_F(Effektvorschau, OhneLesbaresBildKeineVorschau)
{
    imaging::cDIBSection b;
    EXPECT_FALSE(QuadratVorschau(Vorschau(""), b));
    EXPECT_FALSE(LakeVorschau(Vorschau(pfad("fehlt.jpg")), 50, b));
    testhilfe::SchreibeBytes(pfad("kaputt.jpg"), {0xFF, 0xD8, 0xFF, 0x00, 0x01});
    EXPECT_FALSE(PanoVorschau(Vorschau(pfad("kaputt.jpg")), 110, b));
    EXPECT_EQ(b.hdc(), nullptr);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

}  // namespace
