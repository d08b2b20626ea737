// The panorama engine: zoom limits, the redraw over a column-coded panorama (bands, both wrap
// cases), the zoom step and history, pan speed, rectangle zoom, hotspots, snow, the exchange file
// and the table's bag keys.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "controls/panorama/Ansicht.h"
#include "controls/panorama/Austauschdatei.h"
#include "controls/panorama/Bildliste.h"
#include "controls/panorama/Ladequelle.h"
#include "controls/panorama/Schnee.h"
#include "controls/panorama/Tabellenbeutel.h"
#include "support/Fangdateien.h"
#include "support/Zeitordner.h"

namespace {

using panorama::Ansicht;

// A picture whose pixel (x, y) holds x in its low 16 bits and y in the high byte: every source
// column and row can be read back from the surface.
platform::HBitmap Spaltenbild(int32_t breite, int32_t hoehe)
{
    // At 32 bits per pixel a row can be written as an array of uint32_t, one element per picture
    // column.
    auto b = platform::Bitmap::Erzeuge(breite, hoehe, 32, true);
    for (int32_t y = 0; y < hoehe; ++y) {
        // Columns stay distinct up to 65535. The row code keeps y & 0xFF and so repeats after 256
        // rows: row 300 reads back as 44.
        auto* z = reinterpret_cast<uint32_t*>(b->Ansicht().Zeile(y));
        for (int32_t x = 0; x < breite; ++x)
            z[x] = static_cast<uint32_t>(x) | (static_cast<uint32_t>(y & 0xFF) << 16);
    }
    return b;
}

// The default grey marks pixels a redraw has not touched. It differs from the black of the bands,
// and its low 16 bits read as column 49344, far beyond the widest picture used here (6000).
platform::HBitmap Flaeche(int32_t breite, int32_t hoehe, uint32_t farbe = 0xC0C0C0)
{
    auto b = platform::Bitmap::Erzeuge(breite, hoehe, 32, true);
    panorama::FuelleRechteck(*b, 0, 0, breite, hoehe, farbe);
    return b;
}

// Compares all 32 bits, so an expected 0xFFFFFF also demands a zero top byte. The coordinates are
// not checked; callers must stay inside the bitmap.
uint32_t Pixel(const platform::HBitmap& b, int32_t x, int32_t y)
{
    return reinterpret_cast<const uint32_t*>(b->Ansicht().Zeile(y))[x];
}
// Masks off the row code, so a pixel of a Spaltenbild yields its source column whatever row it
// came from.
int32_t Spalte(const platform::HBitmap& b, int32_t x, int32_t y) { return static_cast<int32_t>(Pixel(b, x, y) & 0xFFFF); }

// Builds a view ready to draw. Both sizes are set before checkZoom, since the zoom limits follow
// from them, and the zoom is written after it, so that checkZoom cannot replace the requested
// value.
Ansicht Bereit(int32_t w, int32_t h, int32_t pw, int32_t ph, int32_t zoom)
{
    Ansicht a;
    a.SetzeFlaeche(w, h);
    a.SetzeBildgroesse(pw, ph);
    a.checkZoom("");
    a.ZoomPercent = zoom;
    a.Startansicht(0, 0);
    return a;
}

// A picture fetched from an address is read by the program's own reading, with its bounds, under
// the address's name: what its decoder refuses comes as no picture, never shown by another.
TEST(PanoramaLadequelle, EinAbgerufenesBildLiestDieEigeneBildlesung)
{
    // The name "abruf" has no extension and its first entry must still load, so a missing
    // extension alone is no reason for refusal.
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        int breite;  // 0: no picture
    } faelle[] = {
        {"bild.png", fangdateien::EinfarbigesPng(12, 8, {10, 20, 30}), 12},
        {"abruf", fangdateien::JpegMitZweiBitJeBlock(64, 32, 32), 64},
        {"abruf", fangdateien::JpegMitZweiBitJeBlock(64, 32, 16), 0},
        {"symbol.ico", fangdateien::IconMitPng(16), 16},
        {"leer.bmp", fangdateien::Rle8BmpOhneDaten(64, 64, true), 0},
        {"webp.gif", fangdateien::GifMitWebp(64), 0},
    };
    // Width 0 stands for a null picture, which keeps the comparison from dereferencing it. Both
    // "abruf" cases share one trace name; the expected width, 64 or 0, tells them apart in a
    // failure.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const platform::PicturePtr bild = panorama::LadeBildAus(f.bytes, f.name);
        EXPECT_EQ(bild ? bild->Breite() : 0, f.breite);
    }
}

TEST(PanoramaAnsicht, ZoomLimitsAndStartZoomRule)
{
    Ansicht a;
    a.SetzeFlaeche(400, 300);
    a.SetzeBildgroesse(2000, 500);
    // With a 400 × 300 surface and a 2000 × 500 picture, the width fits at 400 * 100 / 2000 = 20
    // percent and the height at 300 * 100 / 500 = 60. ZoomFull is the height's value; ZoomMin lies
    // just above the width's.
    a.checkZoom("x");
    EXPECT_EQ(a.ZoomMin, 22);
    EXPECT_EQ(a.ZoomFull, 60);
    EXPECT_EQ(a.ZoomMax, 10000);

    struct Fall {
        const char* text;
        int32_t zoom;
    };
    // Words are matched without regard to case or surrounding blanks. The number 30 lies above
    // ZoomMin yet starts at ZoomFull, so 22 is reached here through the word "Min". Text that is
    // no number also gives ZoomFull, and a number too large for 32 bits ends at ZoomMax.
    for (const Fall f : {Fall{"full", 60}, Fall{"  FuLL ", 60}, Fall{"max", 10000}, Fall{"Min", 22}, Fall{"150", 150},
                         Fall{"30", 60}, Fall{"abc", 60}, Fall{"99999999999", 10000}}) {
        a.Startzoom(f.text);
        EXPECT_EQ(a.ZoomPercent, f.zoom) << f.text;
    }
    a.ZoomPercent = 500;
    a.checkZoom("max");
    EXPECT_EQ(a.ZoomPercent, 500) << "max never raises the zoom";
    // checkZoom still applies the upper limit: 500 was within it and stayed, 1000000 comes down to
    // 10000.
    a.ZoomPercent = 1000000;
    a.checkZoom("max");
    EXPECT_EQ(a.ZoomPercent, 10000);
}

TEST(PanoramaAnsicht, SurfaceOfNoSizeDrawsNothingAndDividesByNothing)
{
    Ansicht a;
    a.SetzeFlaeche(0, 0);
    a.SetzeBildgroesse(100, 50);
    a.Startzoom("full");
    EXPECT_GE(a.ZoomMax, 1);
    a.Startansicht(0, 0);
    // The bitmap has one pixel while the view itself stays 0 × 0. With the button down and
    // ZoomPlus set, Zeichne is also asked for a zoom step, whose arithmetic must cope with a view
    // of no size.
    const auto flaeche = Flaeche(1, 1);
    a.MouseButton = 1;
    a.ZoomPlus = true;
    EXPECT_FALSE(a.Zeichne(flaeche, Spaltenbild(100, 50)));
    a.SetzePanSpeed(10, 10, 0, 0);
    a.ZoomeAufRechteck(10, 10, 0, 0);
    int32_t k = 0;
    EXPECT_EQ(a.HotspotUnter(5, 5, {}, k), 0);
}

TEST(PanoramaAnsicht, SmallPictureIsCentredBetweenBlackBands)
{
    // The picture is centred at (400 - 200) / 2 = 100 and (300 - 50) / 2 = 125. It covers columns
    // 100 to 299 and rows 125 to 174, so the four black samples lie one pixel outside each side.
    Ansicht a = Bereit(400, 300, 200, 50, 100);
    const auto flaeche = Flaeche(400, 300);
    a.Zeichne(flaeche, Spaltenbild(200, 50));
    EXPECT_EQ(a.BandLeft, 100);
    EXPECT_EQ(a.BandTop, 125);
    EXPECT_EQ(Pixel(flaeche, 99, 150), 0u);
    EXPECT_EQ(Pixel(flaeche, 300, 150), 0u);
    EXPECT_EQ(Pixel(flaeche, 150, 124), 0u);
    EXPECT_EQ(Pixel(flaeche, 150, 175), 0u);
    // Picture pixel (0, 0) is coded 0, the same value as black. The opposite corner, column 199
    // and row 49, is what pins the placement down.
    EXPECT_EQ(Pixel(flaeche, 100, 125), 0u) << "picture pixel (0, 0)";
    EXPECT_EQ(Spalte(flaeche, 299, 174), 199);
    EXPECT_EQ(Pixel(flaeche, 299, 174) >> 16, 49u);
}

TEST(PanoramaAnsicht, WrapAroundShowsEndAndBeginningSideBySide)
{
    struct Fall {
        int32_t viewX;
        bool x360;
        int32_t links;   // picture column at surface column 0
        int32_t mitte;   // at surface column 200
        int32_t rechts;  // at surface column 399
    };
    // At 100 percent the view is 400 of 1000 columns wide. Without X360 a start of 800 is pulled
    // back to 1000 - 400 = 600 and -100 to 0. With X360 the start wraps: 800 shows 800 to 999 and
    // then 0 to 199, -100 becomes 900, and 1000 becomes 0.
    for (const Fall f : {Fall{100, false, 100, 300, 499}, Fall{800, false, 600, 800, 999}, Fall{800, true, 800, 0, 199},
                         Fall{-100, true, 900, 100, 299}, Fall{-100, false, 0, 200, 399}, Fall{1000, true, 0, 200, 399}}) {
        SCOPED_TRACE(f.viewX);
        Ansicht a = Bereit(400, 100, 1000, 100, 100);
        a.X360 = f.x360;
        a.ViewX = f.viewX;
        const auto flaeche = Flaeche(400, 100);
        a.Zeichne(flaeche, Spaltenbild(1000, 100));
        EXPECT_EQ(Spalte(flaeche, 0, 50), f.links);
        EXPECT_EQ(Spalte(flaeche, 200, 50), f.mitte);
        EXPECT_EQ(Spalte(flaeche, 399, 50), f.rechts);
        // Neighbouring columns must rise by exactly one, which catches a gap or a doubled column
        // at the seam. With X360 the modulus lets 999 be followed by 0; otherwise 100000 is out of
        // reach and no wrap passes.
        for (int32_t x = 1; x < 400; ++x)
            ASSERT_EQ(Spalte(flaeche, x, 50), (Spalte(flaeche, x - 1, 50) + 1) % (f.x360 ? 1000 : 100000)) << x;
    }
}

TEST(PanoramaAnsicht, HeldZoomStepsByThirtyTwentyNinthsAroundTheCentre)
{
    Ansicht a = Bereit(400, 300, 2000, 1500, 100);
    const auto flaeche = Flaeche(400, 300);
    const auto bild = Spaltenbild(2000, 1500);
    a.ViewX = 1000;
    a.ViewY = 1000;
    // This draw comes before the button is pressed, so it shows the starting view without taking a
    // zoom step.
    a.Zeichne(flaeche, bild);
    a.MouseButton = 1;
    a.SchalteZoomPlus(true);
    // Each draw multiplies the zoom by 30/29 and rounds to the nearest integer: 100 gives 103.4,
    // so 103; 103 gives 106.6, so 107. The centre stays at 1000 + 400 / 2 = 1200 and 1000 + 300 /
    // 2 = 1150, with one pixel of slack for integer view positions.
    for (const int32_t erwartet : {103, 107, 111, 115}) {
        EXPECT_TRUE(a.Zeichne(flaeche, bild));
        EXPECT_EQ(a.ZoomPercent, erwartet);
        EXPECT_NEAR(a.ViewX + a.ViewWidth / 2.0, 1200, 1.0);
        EXPECT_NEAR(a.ViewY + a.ViewHeight / 2.0, 1150, 1.0);
    }
    // Switching zoom-out on must switch zoom-in off, or both steps would compete in the next draw.
    a.SchalteZoomMinus(true);
    EXPECT_FALSE(a.ZoomPlus);
    a.ZoomPercent = 100;
    // The way out uses the inverse factor 29/30: 100 gives 96.7, so 97; 97 gives 93.8, so 94.
    for (const int32_t erwartet : {97, 94, 91, 88}) {
        a.Zeichne(flaeche, bild);
        EXPECT_EQ(a.ZoomPercent, erwartet);
    }
}

TEST(PanoramaAnsicht, HistoryUndoesAndRedoesZoomViews)
{
    Ansicht a = Bereit(400, 300, 2000, 1500, 100);
    const auto flaeche = Flaeche(400, 300);
    const auto bild = Spaltenbild(2000, 1500);
    // Seeds the history with the current view at 100 percent. That view is not drawn after this
    // point, so without the seed the third undo below would have nothing to return to.
    a.SaeRing();
    for (const int32_t zoom : {150, 200, 250}) {
        a.ZoomPercent = zoom;
        a.Zeichne(flaeche, bild);
    }
    EXPECT_TRUE(a.UndoEnabled);
    for (const int32_t zurueck : {200, 150, 100}) {
        ASSERT_TRUE(a.Rueckgaengig());
        EXPECT_EQ(a.ZoomPercent, zurueck);
        // Drawing an undone view must not record it as a new one; otherwise the redo steps checked
        // below would be lost.
        a.Zeichne(flaeche, bild);
    }
    // Four views are held (100, 150, 200, 250), so three undos reach the oldest and the fourth is
    // refused.
    EXPECT_FALSE(a.Rueckgaengig());
    EXPECT_FALSE(a.UndoEnabled);
    EXPECT_TRUE(a.RedoEnabled);
    for (const int32_t vor : {150, 200, 250}) {
        ASSERT_TRUE(a.Wiederherstellen());
        EXPECT_EQ(a.ZoomPercent, vor);
    }
    EXPECT_FALSE(a.Wiederherstellen());
    EXPECT_FALSE(a.RedoEnabled);
}

TEST(PanoramaAnsicht, PanSpeedAndRectangleZoom)
{
    Ansicht a = Bereit(300, 300, 6000, 3000, 50);
    const auto flaeche = Flaeche(300, 300);
    a.Zeichne(flaeche, Spaltenbild(6000, 3000));
    // 300 surface pixels at 50 percent cover 600 picture pixels.
    ASSERT_EQ(a.ViewWidth, 600);
    // The points differ by 30 pixels across and not at all down, so a horizontal speed results and
    // the vertical one stays 0.
    a.SetzePanSpeed(130, 100, 100, 100);
    EXPECT_EQ(a.PanSpeedX, 20);
    EXPECT_EQ(a.PanSpeedY, 0);

    Ansicht b = Bereit(400, 300, 2000, 1000, 100);
    const auto f2 = Flaeche(400, 300);
    const auto bild = Spaltenbild(2000, 1000);
    b.Zeichne(f2, bild);
    // The corners span 100 × 100 pixels around (150, 100). The smaller of 400 / 100 and 300 / 100
    // decides, giving 300 percent. The view is then 133.3 × 100 picture pixels, so it starts at
    // 150 - 66.7 = 83 and 100 - 50 = 50.
    b.ZoomeAufRechteck(200, 150, 100, 50);
    EXPECT_EQ(b.ZoomPercent, 300);
    EXPECT_EQ(b.ViewX, 83);
    EXPECT_EQ(b.ViewY, 50);
    b.Zeichne(f2, bild);
    EXPECT_NEAR(Spalte(f2, 200, 150), 150, 1) << "the rectangle's centre lands in the view's centre";

    b.ZoomeAufRechteck(10, 10, 10, 10);
    EXPECT_EQ(b.ZoomPercent, b.ZoomMax) << "a drag of no size gives the largest zoom";
}

TEST(PanoramaAnsicht, HotspotHoverAndFrame)
{
    Ansicht a = Bereit(400, 300, 2000, 1000, 100);
    const auto flaeche = Flaeche(400, 300);
    const auto bild = Spaltenbild(2000, 1000);
    // The view starts at (0, 0) at 100 percent, so surface and picture coordinates coincide in all
    // checks below.
    a.Zeichne(flaeche, bild);
    panorama::Hotspots h{};
    h[2] = panorama::Hotspotrechteck::AusKanten(100, 50, 200, 150);
    int32_t k = 7;
    // The result is the array index plus one, with 0 for no hit, so h[2] answers 3. k starts at 7
    // to make the written 0 visible.
    EXPECT_EQ(a.HotspotUnter(150, 100, h, k), 3);
    EXPECT_EQ(k, 0);
    EXPECT_EQ(a.HotspotUnter(100, 100, h, k), 0) << "edges do not count";
    h[2] = panorama::Hotspotrechteck::AusKanten(0, 0, 300, 300);
    EXPECT_EQ(a.HotspotUnter(5, 100, h, k), 0) << "10-pixel margin";

    h[2] = panorama::Hotspotrechteck::AusKanten(100, 50, 200, 150);
    // The frame is white on the top and left and black on the bottom and right. Inside, 0x404040
    // is combined by OR: pixel (150, 100) goes from 0x640096 to 0x6440D6.
    a.ZeichneHotspot(*flaeche, h[2], 0);
    EXPECT_EQ(Pixel(flaeche, 150, 50), 0xFFFFFFu);
    EXPECT_EQ(Pixel(flaeche, 100, 100), 0xFFFFFFu);
    EXPECT_EQ(Pixel(flaeche, 150, 150), 0u);
    EXPECT_EQ(Pixel(flaeche, 200, 100), 0u);
    EXPECT_EQ(Pixel(flaeche, 150, 100), (150u | (100u << 16)) | 0x404040u) << "inside brightened";
    a.Zeichne(flaeche, bild);
    EXPECT_EQ(Pixel(flaeche, 150, 100), 150u | (100u << 16)) << "a redraw wipes the frame";

    // Partly outside: clamped 10 pixels from the edges.
    a.ZeichneHotspot(*flaeche, panorama::Hotspotrechteck::AusKanten(-50, -50, 1000, 1000), 0);
    EXPECT_EQ(Pixel(flaeche, 10, 100), 0xFFFFFFu);
    EXPECT_EQ(Pixel(flaeche, 100, 10), 0xFFFFFFu);
    EXPECT_EQ(Pixel(flaeche, 390, 100), 0u);
    EXPECT_EQ(Pixel(flaeche, 100, 290), 0u);
    // A pixel beyond the clamped frame keeps its picture value, so the brightening stops at the
    // frame too.
    EXPECT_EQ(Pixel(flaeche, 5, 100), 5u | (100u << 16));
}

TEST(PanoramaSchnee, FlakesFallOverTheCapturedBackground)
{
    panorama::Schnee s;
    s.Dimensioniere(400, 300);
    // The count follows the area: 400 * 300 / 100 + 1 = 1201, and 600 * 400 / 100 + 1 = 2401 for
    // the larger surface below.
    EXPECT_EQ(s.Flocken(), 1201u);
    const auto flaeche = Spaltenbild(400, 300);
    // A second, identical picture serves as the reference, because Tick draws into the first.
    const auto vorher = Spaltenbild(400, 300);
    platform::Zufall z;
    // A fixed seed makes the flakes' paths repeatable from run to run.
    z.Setze(7);
    s.Tick(*flaeche, z);
    for (size_t i = 0; i < s.Flocken(); ++i) {
        const int32_t x = s.FlockeX(i), y = s.FlockeY(i);
        // A flake's position may lie outside the surface, where there is no pixel to read.
        if (x >= 0 && x < 400 && y >= 0 && y < 300) {
            ASSERT_EQ(Pixel(flaeche, x, y), 0xFFFFFFu);
        }
    }
    for (int i = 0; i < 500; ++i)
        s.Tick(*flaeche, z);
    size_t weiss = 0;
    for (int32_t y = 0; y < 300; ++y)
        for (int32_t x = 0; x < 400; ++x)
            if (Pixel(flaeche, x, y) != Pixel(vorher, x, y)) {
                // Counts pixels that differ from the background. If Tick did not restore the
                // places flakes have left, 500 ticks would leave trails and exceed the flake
                // count. Fewer is fine, since flakes may overlap or be outside.
                ++weiss;
                ASSERT_EQ(Pixel(flaeche, x, y), 0xFFFFFFu);
            }
    EXPECT_LE(weiss, s.Flocken()) << "only the flakes differ from the background";

    // A surface larger than the buffers: they follow it, nothing is read or written outside.
    const auto gross = Spaltenbild(600, 400);
    s.SnowReady = false;
    s.Tick(*gross, z);
    EXPECT_EQ(s.SnowWidth(), 600);
    EXPECT_EQ(s.Flocken(), 2401u);
}

// Record 0 fills the fields, record 1 keeps mostly initial values. HotName is set to -1 by hand
// because value initialisation gives 0, which is not the default the bag knows. The comma and
// quotes in the second name test that a name is kept as a whole line.
panorama::URLTabelle Beispieltabelle()
{
    panorama::URLTabelle t{};
    t[0].Name = "/bilder/see.jpg";
    t[0].Zoom = "full";
    t[0].XS = 12;
    t[0].YS = -3;
    t[0].X360 = true;
    t[0].NextTime = 3000;
    t[0].NextURL = 1;
    t[0].HotName.fill(-1);
    t[0].HotName[0] = 1;
    t[0].X1[0] = 10;
    t[0].X2[0] = 20;
    t[0].Y1[0] = 30;
    t[0].Y2[0] = 40;
    t[1].Name = "http://example.org/a, b \"c\".jpg";
    t[1].Zoom = "150";
    t[1].HotName.fill(-1);
    return t;
}

TEST(PanoramaAustausch, ExportBytesAreExact)
{
    const auto t = Beispieltabelle();
    // The second argument is the last index, not a number of pictures: 1 exports records 0 and 1.
    const std::string text = panorama::ExportText(t, 1);
    // Numbers carry a trailing blank and a leading blank in place of the sign, so 12 becomes " 12
    // " and -3 becomes "-3 ". Each hotspot takes five lines: name, X1, X2, Y1, Y2.
    std::string erwartet = "/bilder/see.jpg\r\nfull\r\n 12 \r\n-3 \r\nTrue\r\n 3000 \r\n 1 \r\n"
                           " 1 \r\n 10 \r\n 20 \r\n 30 \r\n 40 \r\n";
    for (int j = 1; j < 9; ++j)
        erwartet += "-1 \r\n 0 \r\n 0 \r\n 0 \r\n 0 \r\n";
    ASSERT_EQ(text.substr(0, erwartet.size()), erwartet);
    size_t zeilen = 0;
    for (const char c : text)
        zeilen += c == '\n';
    // A record has 7 lines plus 9 hotspots of 5, which is 52; two records make 104.
    EXPECT_EQ(zeilen, 104u);
    const std::string zweites = "http://example.org/a, b \"c\".jpg\r\n150\r\n 0 \r\n 0 \r\nFalse\r\n";
    EXPECT_EQ(text.substr(erwartet.size(), zweites.size()), zweites);
}

TEST(PanoramaAustausch, RoundTripKeepsCommasAndQuotes)
{
    const auto t = Beispieltabelle();
    const std::string pfad = testhilfe::NeuerOrdner("austausch") + "/panorama.txt";
    // A false result means success here: what comes back is the error, if there was one.
    ASSERT_FALSE(panorama::Exportiere(pfad, t, 1));
    const auto ergebnis = panorama::Importiere(pfad);
    ASSERT_FALSE(ergebnis.fehler);
    ASSERT_EQ(ergebnis.bilder.size(), 2u);
    EXPECT_EQ(ergebnis.bilder[0], t[0]);
    EXPECT_EQ(ergebnis.bilder[1], t[1]);
}

TEST(PanoramaAustausch, DamagedFilesAreRefusedWithAReason)
{
    const std::string gut = panorama::ExportText(Beispieltabelle(), 1);
    struct Fall {
        const char* wie;
        std::string text;
        const char* grund;
    };
    std::string keineZahl = gut;
    keineZahl.replace(keineZahl.find(" 12 "), 4, "zwölf");
    std::string keinFlag = gut;
    keinFlag.replace(keinFlag.find("True"), 4, "Jein");
    std::string zuViele;
    // 202 single-picture exports exceed by one the 201 records a table holds (0 to 200).
    for (int i = 0; i < 202; ++i)
        zuViele += panorama::ExportText(Beispieltabelle(), 0);
    // The last line " 0 " with its line end is five characters, so cutting six removes it and the
    // line feed before it, leaving the second picture incomplete.
    for (const Fall& f : {Fall{"empty", "", "kein Bild"}, Fall{"cut short", gut.substr(0, gut.size() - 6), "mitten in einem Bild"},
                          Fall{"not a number", keineZahl, "Zeile 3 ist keine ganze Zahl"},
                          Fall{"not a flag", keinFlag, "Zeile 5 ist weder True noch False"},
                          Fall{"too many", zuViele, "mehr als 201 Bilder"}}) {
        SCOPED_TRACE(f.wie);
        const auto e = panorama::ImportText(f.text);
        ASSERT_TRUE(e.fehler);
        EXPECT_NE(e.fehler->deutsch.find(f.grund), std::string::npos) << e.fehler->deutsch;
        EXPECT_FALSE(e.fehler->englisch.empty());
        // A refused text yields no pictures at all, not even those read before the damage.
        EXPECT_TRUE(e.bilder.empty());
    }
    const auto fehlt = panorama::Importiere("/nicht/vorhanden/ExIm.txt");
    ASSERT_TRUE(fehlt.fehler);
    EXPECT_NE(fehlt.fehler->englisch.find("cannot be read"), std::string::npos);
    // LF-only line ends and a missing last line end read as well.
    std::string lf = gut;
    for (size_t p; (p = lf.find("\r\n")) != std::string::npos;)
        lf.replace(p, 2, "\n");
    lf.pop_back();
    EXPECT_EQ(panorama::ImportText(lf).bilder.size(), 2u);
}

TEST(PanoramaBeutel, TableKeysWithTheirDefaults)
{
    auto t = Beispieltabelle();
    // "Picture" is the default name, so its key is left out, whereas a HotName of 0 differs from
    // -1 and is written.
    t[2].Name = "Picture";
    t[2].Zoom = "Full";
    t[2].HotName.fill(-1);
    t[2].HotName[4] = 0;
    steuerung::Eigenschaftsbeutel bag;
    panorama::SchreibeTabelle(bag, t, 2);
    // A key joins the record index, the field and the hotspot index: "UHD0X10" is X1 of hotspot 0
    // in record 0.
    EXPECT_TRUE(bag.Enthaelt("UHD0X10"));
    EXPECT_TRUE(bag.Enthaelt("UHD0HotName0"));
    EXPECT_FALSE(bag.Enthaelt("UHD0HotName1")) << "-1 is the default";
    EXPECT_FALSE(bag.Enthaelt("UHD0Zoom")) << "\"full\" is the default";
    EXPECT_TRUE(bag.Enthaelt("UHD2Zoom")) << "\"Full\" is not";
    EXPECT_FALSE(bag.Enthaelt("UHD2Name"));
    EXPECT_TRUE(bag.Enthaelt("UHD2HotName4"));
    EXPECT_FALSE(bag.Enthaelt("UHD1X360"));
    EXPECT_FALSE(bag.Enthaelt("UHD3Zoom"));
    const std::vector<QString> schluessel = bag.Schluessel();
    const auto stelle = [&](const char* k) { return std::find(schluessel.begin(), schluessel.end(), QString(k)); };
    EXPECT_LT(stelle("UHD0NextURL"), stelle("UHD0NextTime")) << "NextURL is written before NextTime";

    panorama::URLTabelle zurueck{};
    std::vector<std::string> namen;
    panorama::LiesTabelle(bag, zurueck, 2, [&](int32_t, const std::string& n) { namen.push_back(n); });
    EXPECT_EQ(zurueck[1], t[1]);
    EXPECT_EQ(zurueck[2], t[2]);
    // Writing leaves out "full" but reading fills in "Full", so record 0 does not come back
    // identical. This is why whole records are compared for 1 and 2 alone.
    EXPECT_EQ(zurueck[0].Zoom, "Full") << "a zoom left out reads as \"Full\"";
    // The callback runs once for each of the records 0 to 2, including record 2, whose name is not
    // in the bag.
    EXPECT_EQ(namen.size(), 3u);

    panorama::URLTabelle leer{};
    panorama::LiesTabelle(steuerung::Eigenschaftsbeutel{}, leer, 100000);
    EXPECT_EQ(leer[200].Name, "Picture") << "a count beyond the table stops at its last record";
    EXPECT_EQ(leer[0].HotName[8], -1);
}

}  // namespace

namespace {

TEST(PanoramaBildliste, IndexesStayInsideTheTable)
{
    panorama::Bildliste l;
    EXPECT_FALSE(l.SetzeURL_Count(-1));
    EXPECT_FALSE(l.SetzeURL_Count(201));
    EXPECT_FALSE(l.SetzeURL_Index(-1));
    // The low 32 bits of this value are 0, so cutting it to 32 bits before the range check would
    // turn it into a valid index.
    EXPECT_FALSE(l.SetzeURL_Index(int64_t{1} << 40));
    EXPECT_EQ(l.URL_Count(), 0);
    EXPECT_EQ(l.URL_Index(), 0);
    ASSERT_TRUE(l.SetzeURL_Count(3));
    ASSERT_TRUE(l.SetzeURL_Index(2));
    l.URLs[5].Name = "ausserhalb";
    // URL_Count is the highest index in use: a count of 3 means the four records 0 to 3. Ziel
    // follows the same range and accepts 3 but not 4.
    EXPECT_EQ(l.Namen().size(), 4u) << "records above the count are ignored";
    EXPECT_EQ(l.Ziel(3), 3);
    EXPECT_FALSE(l.Ziel(4));
    EXPECT_FALSE(l.Ziel(-1));
}

TEST(PanoramaBildliste, TimedSequencePlaysEachPictureForItsOwnTime)
{
    panorama::Bildliste l;
    l.SetzeURL_Count(2);
    l.URLs[0].NextTime = 3000;
    l.URLs[0].NextURL = 1;
    l.URLs[1].NextTime = 2000;
    l.URLs[1].NextURL = 2;
    l.URLs[2].NextURL = 0;
    // A timer of the current picture's time fires once; each step arms the next.
    std::vector<std::pair<int32_t, int32_t>> gezeigt;  // picture, milliseconds shown
    // The limit of five steps ends the loop even if the chain should fail to stop at picture 2,
    // whose NextTime is left at its initial value.
    for (int schritt = 0; schritt < 5 && l.Aktuell().NextTime > 0; ++schritt) {
        gezeigt.emplace_back(l.URL_Index(), l.Aktuell().NextTime);
        const auto t = l.Zeittakt(false, true);
        // Both parts are needed before going on: the timer is switched off, and a target exists to
        // dereference.
        ASSERT_TRUE(t.timerAus && t.ziel);
        l.SetzeURL_Index(*t.ziel);
    }
    EXPECT_EQ(gezeigt, (std::vector<std::pair<int32_t, int32_t>>{{0, 3000}, {1, 2000}}));
    EXPECT_EQ(l.URL_Index(), 2) << "a picture without a time ends the chain";

    l.SetzeURL_Index(0);
    EXPECT_FALSE(l.Zeittakt(true, true).timerAus) << "NoEdit keeps the timer running without a step";
    EXPECT_FALSE(l.Zeittakt(false, false).ziel) << "no step in a designer";
    l.URLs[0].NextURL = -1;
    EXPECT_FALSE(l.Zeittakt(false, true).ziel) << "a step outside the list does nothing";
}

TEST(PanoramaBildliste, ImportReplacesTheListOnlyWhenItHoldsPictures)
{
    panorama::Bildliste l;
    l.SetzeURL_Count(4);
    l.URLs[4].Name = "alt";
    // An empty list is refused and leaves the count and the records as they were.
    EXPECT_FALSE(l.Uebernimm({}));
    EXPECT_EQ(l.URL_Count(), 4);
    std::vector<panorama::tURL> neu(2);
    neu[1].Name = "zwei";
    ASSERT_TRUE(l.Uebernimm(neu));
    // Two pictures give the highest index 1. Records above it are not cleared, so the old name in
    // record 4 survives but no longer belongs to the list.
    EXPECT_EQ(l.URL_Count(), 1);
    EXPECT_EQ(l.URLs[1].Name, "zwei");
    EXPECT_EQ(l.URLs[4].Name, "alt");
    EXPECT_FALSE(l.Uebernimm(std::vector<panorama::tURL>(202)));
}

}  // namespace
