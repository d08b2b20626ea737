/*
 * Checks the drag of an element by its handles, each result being worked out from the snapshot
 * taken at the press. ZieheRechteck returns the new place of an upright box, VerschiebeBild writes
 * a picture's position into its record, and ZieheBildgriff resizes a picture that may be turned.
 * The last one also updates the record and the handle points, which must match each other before
 * the drag starts. Handles 0 to 7 run clockwise from the top left, and 8 moves the whole element.
 */
#include "pages/geometrie/Ziehen.h"

#include <gtest/gtest.h>

#include "pages/geometrie/Bildpunkte.h"

using namespace geometrie;
using album::Elementart;

namespace {

tMarkierung schnappschuss(int32_t l, int32_t t, int32_t w, int32_t h)
{
    return tMarkierung{1, Elementart::Panorama, l, t, w, h};
}

const tRaster aus{};

}  // namespace

TEST(ZieheRechteck, GriffeTabelle)
{
    struct Fall {
        const char* name;
        tMarkierung e;
        int griff;
        int32_t dX, dY;
        tRaster raster;
        Steuerlage erwartet;
    };
    const auto e = schnappschuss(100, 100, 100, 50);
    // A side stops 10 pixels short of the opposite one: the left edge pulled by 95 would reach
    // 195, but the right edge is at 200, so it stays at 190. Moving by -197 would put the right
    // edge at 3, so Left becomes -95 instead of -97. On the grid, 23 + 5 = 28 goes to 30, while 23
    // + 2 = 25 is a tie and goes to 20.
    for (const auto& f : std::vector<Fall>{
             {"move", e, 8, 30, -20, aus, {130, 80, 100, 50}},
             {"right edge", e, 3, 25, 0, aus, {100, 100, 125, 50}},
             {"bottom right", e, 4, 25, 10, aus, {100, 100, 125, 60}},
             {"top left", e, 0, -10, -10, aus, {90, 90, 110, 60}},
             {"left edge past the right", e, 7, 95, 0, aus, {190, 100, 10, 50}},
             {"right edge past the left", e, 3, -200, 0, aus, {100, 100, 10, 50}},
             {"top edge past the bottom", e, 1, 0, 60, aus, {100, 140, 100, 10}},
             {"bottom edge past the top", e, 5, 0, -45, aus, {100, 100, 100, 10}},
             // The last 5 pixels stay on the page: right edge at x = 5.
             {"far left", e, 8, -197, 0, aus, {-95, 100, 100, 50}},
             {"far up", e, 8, 0, -400, aus, {100, -45, 100, 50}},
             {"grid rounds up", schnappschuss(23, 0, 50, 50), 8, 5, 0, {true, 10, 10}, {30, 0, 50, 50}},
             {"grid tie goes down", schnappschuss(23, 0, 50, 50), 8, 2, 0, {true, 10, 10}, {20, 0, 50, 50}},
             // Far outside the 2-byte range nothing wraps.
             {"huge drag", e, 4, 2000000000, 2000000000, aus, {100, 100, 2000000100, 2000000050}},
         }) {
        // The control stands exactly where the snapshot says, so this table cannot tell which of
        // the two an unmoved side comes from; the next test does that.
        const Steuerlage aktuell{static_cast<double>(f.e.StartLeft), static_cast<double>(f.e.StartTop),
                                 static_cast<double>(f.e.StartWidth), static_cast<double>(f.e.StartHeight)};
        EXPECT_EQ(ZieheRechteck(f.e, f.griff, f.dX, f.dY, aktuell, f.raster), f.erwartet) << f.name;
    }
}

TEST(ZieheRechteck, UnbewegteSeitenAusDerSteuerung)
{
    // The sides a handle does not move keep the control's values, not the snapshot's.
    const auto e = schnappschuss(100, 100, 100, 50);
    // Only the width follows the drag, 100 + 10. Top and height come from the control and are
    // rounded to whole pixels: 120.4 gives 120 and 77.5 gives 78.
    EXPECT_EQ(ZieheRechteck(e, 3, 10, 0, {100, 120.4, 100, 77.5}, aus), (Steuerlage{100, 120, 110, 78}));
    // A move takes left and top from the snapshot, 100 + 10, although the control stands at 0, and
    // keeps the control's size of 33 by 44.
    EXPECT_EQ(ZieheRechteck(e, 8, 10, 10, {0, 0, 33, 44}, aus), (Steuerlage{110, 110, 33, 44}));
}

TEST(VerschiebeBild, RasterUndGrenzen)
{
    album::tBildElement b;
    // 23 + 5 = 28 snaps to 30 and 17 + 5 = 22 to 20.
    VerschiebeBild(b, schnappschuss(23, 17, 10, 10), 5, 5, {true, 10, 10});
    EXPECT_EQ(b.Links, 30);
    EXPECT_EQ(b.Oben, 20);
    VerschiebeBild(b, schnappschuss(23, 17, 10, 10), -500, -500, aus);  // may leave the page
    EXPECT_EQ(b.Links, -477);
    EXPECT_EQ(b.Oben, -483);
    // The record holds 16-bit positions: 40000 and -40000 must stop at the limits, since wrapping
    // would throw the picture to the other side.
    VerschiebeBild(b, schnappschuss(30000, -30000, 10, 10), 10000, -10000, aus);
    EXPECT_EQ(b.Links, 32767);
    EXPECT_EQ(b.Oben, -32768);
}

namespace {

struct Bildfall {
    const char* name;
    int32_t drehwinkel;
    bool proportional;
    platform::Bildgroesse start;
    int griff;
    int32_t dx, dy;  // the pointer's drag
    platform::Bildgroesse erwartet;
};

// A picture with the given drawn size at (100, 100), its box and points as the activation leaves them.
album::tBildElement vorbereitet(const Bildfall& f, EckPunkteFeld& p)
{
    album::tBildElement b;
    b.Links = 100;
    b.Oben = 100;
    b.Breite = static_cast<int16_t>(f.start.breite);
    b.Hoehe = static_cast<int16_t>(f.start.hoehe);
    b.Drehwinkel() = f.drehwinkel;
    b.Proportional = f.proportional ? album::kWahr : album::kFalsch;
    b.OriginalBreite = 200;
    b.OriginalHoehe = 100;
    // The box is fitted to the points of the turned picture, and the points are then taken again
    // so that they belong to the fitted box.
    calcEckPointsImage(b, f.start, p);
    calcAutoSizeImage(b, p);
    calcEckPointsImage(b, f.start, p);
    return b;
}

}  // namespace

TEST(ZieheBildgriff, GedrehteGroessenTabelle)
{
    // A drag counts along the picture's own axes. At 90 degrees the right handle points down, so
    // 10 down widen by 10; at 45 degrees 10 to the right widen by 10 × cos 45° ≈ 7. With the 2 : 1
    // original kept, a height of 120 asks for a width of 240, and a corner pulled to 300 × 100
    // grows to 300 × 150 to cover it. No side gets smaller than 5.
    for (const auto& f : std::vector<Bildfall>{
             {"upright bottom right", 0, false, {100, 60}, 4, 20, 10, {120, 70}},
             {"upright top left", 0, false, {100, 60}, 0, 20, 10, {80, 50}},
             {"right edge dragged far left", 0, false, {100, 60}, 3, -400, 0, {5, 60}},
             {"upright right edge only widens", 0, false, {100, 60}, 3, 10, 30, {110, 60}},
             {"upright bottom edge only heightens", 0, false, {100, 60}, 5, 30, 10, {100, 70}},
             {"quarter turn, right handle pulled down", 90, false, {100, 60}, 3, 0, 10, {110, 60}},
             {"eighth turn, right handle pulled right", 45, false, {100, 60}, 3, 10, 0, {107, 60}},
             {"keeps proportions: width", 0, true, {200, 100}, 3, 100, 0, {300, 150}},
             {"keeps proportions: height", 0, true, {200, 100}, 5, 0, 20, {240, 120}},
             {"keeps proportions: covers the box", 0, true, {200, 100}, 4, 100, 0, {300, 150}},
         }) {
        EckPunkteFeld p{};
        auto b = vorbereitet(f, p);
        // ZieheBildgriff expects the drag with the opposite sign, from the pointer back to the
        // press.
        EXPECT_EQ(ZieheBildgriff(b, p, f.griff, -f.dx, -f.dy, f.drehwinkel, f.start), f.erwartet) << f.name;
        EXPECT_EQ(b.Zeichengroesse().breite, f.erwartet.breite) << f.name;
    }
}

TEST(ZieheBildgriff, GegenueberliegenderGriffBleibtStehen)
{
    for (int32_t winkel : {0, 30, 90, 135, 200, 300, -45, -100, -200, -300}) {
        for (int griff = 0; griff < 8; ++griff) {
            const Bildfall f{"", winkel, false, {120, 80}, griff, 0, 0, {}};
            EckPunkteFeld p{};
            auto b = vorbereitet(f, p);
            // The opposite handle lies four further round the ring, 7 for 3 and 4 for 0. It is
            // copied before the first move because each call rewrites p.
            const tEckPunkt fest = p[static_cast<size_t>((griff + 4) % 8)];
            // Several moves of one drag, each from the press snapshot.
            for (auto [dx, dy] : {std::pair{7, -3}, std::pair{25, 12}, std::pair{-15, 30}}) {
                // The offsets are totals since the press and the start size stays the same, so the
                // moves do not add up, although b and p carry over from one call to the next.
                ZieheBildgriff(b, p, griff, -dx, -dy, winkel, f.start);
                const tEckPunkt jetzt = p[static_cast<size_t>((griff + 4) % 8)];
                // Positions and sizes are whole pixels, so rounding may shift the fixed handle
                // slightly.
                EXPECT_NEAR(jetzt.X, fest.X, 2) << winkel << " handle " << griff;
                EXPECT_NEAR(jetzt.Y, fest.Y, 2) << winkel << " handle " << griff;
            }
        }
    }
}

TEST(ZieheBildgriff, OhneOriginalgroesseUndUeberEineDrehungHinaus)
{
    Bildfall f{"", 0, true, {100, 100}, 3, 50, 0, {}};
    EckPunkteFeld p{};
    auto b = vorbereitet(f, p);
    // Cleared only after the preparation, which sets 200 × 100. With 1 : 1 the width 100 + 50
    // gives a height of 150 as well.
    b.OriginalBreite = 0;  // counts as 1 : 1
    EXPECT_EQ(ZieheBildgriff(b, p, 3, -50, 0, 0, f.start), (platform::Bildgroesse{150, 150}));

    // Beyond a full turn the picture resizes as at the angle it is drawn at.
    const auto gezogen = [&p](int32_t winkel) {
        const Bildfall g{"", winkel, false, {100, 60}, 4, 20, 10, {}};
        auto c = vorbereitet(g, p);
        const auto groesse = ZieheBildgriff(c, p, 4, -20, -10, winkel, g.start);
        // Compares the position and box in the record as well as the drawn size; the casts give
        // all six values the one type std::array needs.
        return std::array{c.Links, c.Oben, c.Breite, c.Hoehe, static_cast<int16_t>(groesse.breite),
                          static_cast<int16_t>(groesse.hoehe)};
    };
    const auto bei40 = gezogen(40);
    // 400 - 360 and -680 + 720 are both 40, so all three drags must agree exactly.
    EXPECT_EQ(gezogen(400), bei40);
    EXPECT_EQ(gezogen(-320 - 360), bei40);
    // Without this, three drags that changed nothing would pass as equal; entry 4 is the drawn
    // width, 100 at the start.
    EXPECT_NE(bei40[4], 100);  // the drag did resize it
}
