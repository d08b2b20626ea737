#include "pages/geometrie/Textziehen.h"

#include <gtest/gtest.h>

using namespace geometrie;
using album::Elementart;

namespace {

// A measuring that makes a text as large as it may be, in whole tenths of the box, and records
// what it was asked.
struct Messprotokoll {
    int32_t breite = -1, hoehe = -1;
    Textmesser messer()
    {
        Textmesser m;
        m.MesseText = [this](int32_t b, int32_t h, const std::string&) {
            breite = b;
            hoehe = h;
            // The font follows the smaller side; the text keeps a 3:1 shape.
            const int32_t hh = std::min(h, b / 3);
            return Textmessung{hh * 0.5, 3 * hh, hh};
        };
        m.MesseTextUmbruch = [this](int32_t b, int32_t h, const std::string& text, bool imWort) {
            breite = b;
            hoehe = h;
            return Umbruchmessung{text + (imWort ? "|w" : "|") + std::to_string(b), b - 2, 60};
        };
        return m;
    }
};

struct Fall {
    const char* name;
    int32_t modus;
    int griff;
    int32_t dX, dY;
    tRaster raster;
    Steuerlage erwartet;
    bool ausgleich;
};

const tMarkierung kSchnappschuss{1, Elementart::Text, 20, 100, 90, 30};

}  // namespace

TEST(ZieheText, ModiUndGriffe)
{
    const tRaster aus{};
    for (const auto& f : std::vector<Fall>{
             {"mode 0 any handle moves", 0, 4, 30, 20, aus, {50, 120, 90, 30}, true},
             {"mode 1 centre moves", 1, 8, -5, 5, aus, {15, 105, 90, 30}, false},
             {"mode 2 bottom handle moves", 2, 5, 0, 40, aus, {20, 140, 90, 30}, false},
             // Mode 1, bottom handle down by 20: height limit 50, width 20 × 90; centred across.
             {"mode 1 bottom handle", 1, 5, 0, 20, aus, {-10, 100, 150, 50}, true},
             // Mode 1, top-left past the right edge: the width limit stops at 10, the right edge stays.
             {"mode 1 top left far right", 1, 0, 87, 0, aus, {101, 127, 9, 3}, true},
             // Mode 2, right handle: wrapped to the wider box, left edge kept, centred on the middle.
             {"mode 2 right handle", 2, 3, 40, 0, aus, {20, 85, 128, 60}, true},
             {"unknown mode", 7, 4, 30, 20, aus, {0, 0, 90, 30}, false},
         }) {
        album::tTextElement t;
        t.Groessenmodus() = f.modus;
        t.Eingabetext = "Hallo";
        Textlabel label{{0, 0, 90, 30}, 12, "Hallo"};
        Messprotokoll protokoll;
        EXPECT_EQ(ZieheText(t, label, kSchnappschuss, f.griff, f.dX, f.dY, false, f.raster, protokoll.messer()), f.ausgleich)
            << f.name;
        EXPECT_EQ(label.Lage, f.erwartet) << f.name;
    }
}

TEST(ZieheText, MessgrenzenUndUmbruch)
{
    album::tTextElement t;
    t.Eingabetext = "eins zwei";
    t.Groessenmodus() = 1;
    Textlabel label{{20, 100, 90, 30}, 12, "eins zwei"};
    Messprotokoll p;
    ZieheText(t, label, kSchnappschuss, 5, 0, 20, false, {}, p.messer());
    EXPECT_EQ(p.breite, 1800);
    EXPECT_EQ(p.hoehe, 50);
    EXPECT_EQ(label.Schriftgroesse, 25);
    EXPECT_EQ(t.Anzeigetext(), "");  // mode 1 never writes the record

    ZieheText(t, label, kSchnappschuss, 7, -10, 0, false, {}, p.messer());
    EXPECT_EQ(p.breite, 100);
    EXPECT_EQ(p.hoehe, 600);

    t.Groessenmodus() = 2;
    t.UmbruchImWort() = 1;
    ZieheText(t, label, kSchnappschuss, 7, 10, 0, false, {}, p.messer());
    EXPECT_EQ(p.breite, 80);
    EXPECT_EQ(p.hoehe, 30);  // mode 2: the snapshot's height
    EXPECT_EQ(label.Text, "eins zwei|w80");
    EXPECT_EQ(t.Anzeigetext(), "eins zwei|w80");
}

TEST(ZieheText, LetzteFuenfPixelBleibenAufDerSeite)
{
    album::tTextElement t;
    Textlabel label{{0, 0, 90, 30}, 12, ""};
    Messprotokoll p;
    ZieheText(t, label, kSchnappschuss, 8, -200, -300, false, {}, p.messer());
    EXPECT_EQ(label.Lage.Left, -85);  // right edge at x = 5
    EXPECT_EQ(label.Lage.Top, -25);
}

TEST(ZieheText, RasterMitAusgleich)
{
    // A text from left 20 and 34 wide: with the bias the right edge 54 + 3.33 snaps to 60, without
    // it to 50.
    const tMarkierung e{1, Elementart::Text, 20, 100, 34, 30};
    const tRaster raster{true, 10, 10};
    album::tTextElement t;
    Messprotokoll p;
    Textlabel label{{20, 100, 34, 30}, 12, ""};
    t.Groessenmodus() = 0;
    EXPECT_TRUE(ZieheText(t, label, e, 8, 0, 0, false, raster, p.messer()));
    EXPECT_EQ(label.Lage.Width, 40);
    label = Textlabel{{20, 100, 34, 30}, 12, ""};
    t.Groessenmodus() = 1;
    EXPECT_FALSE(ZieheText(t, label, e, 8, 0, 0, true, raster, p.messer()));
    EXPECT_EQ(label.Lage.Width, 30);
}
