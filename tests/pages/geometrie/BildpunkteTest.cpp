/*
 * Checks how a turned picture becomes nine points on the page and how its record gets the upright
 * box around them. calcEckPointsImage takes the centre from the record and the size from the image
 * box; calcAutoSizeImage then reads those points and overwrites the record's box. The points must
 * therefore be computed first, and again after a change of angle. Much of the table work is about
 * rounding, because a box that feeds its own next calculation must not drift.
 */
#include "pages/geometrie/Bildpunkte.h"

#include <gtest/gtest.h>

using namespace geometrie;
using platform::Bildgroesse;

namespace {

album::tBildElement bild(int16_t links, int16_t oben, int16_t breite, int16_t hoehe, int32_t drehwinkel)
{
    album::tBildElement b;
    b.Links = links;
    b.Oben = oben;
    b.Breite = breite;
    b.Hoehe = hoehe;
    b.Drehwinkel() = drehwinkel;
    return b;
}

std::array<int16_t, 4> box(const album::tBildElement& b)
{
    return {b.Links, b.Oben, b.Breite, b.Hoehe};
}

}  // namespace

// Entries 0 to 7 run clockwise from the picture's own top left corner, even numbers being corners
// and odd ones edge middles; 8 is the centre. With centre (60, 45), corner 0 of the 100 by 50
// picture is offset by (-50, -25); a turn of 90 makes that (25, -50), so it lands on (85, -5).
TEST(Eckpunkte, GedrehteBilderTabelle)
{
    struct Fall {
        const char* name;
        album::tBildElement bild;
        Bildgroesse mass;
        std::vector<std::pair<int, tEckPunkt>> punkte;
    };
    // In the eighth turn the edge middles come from the rounded corners: entry 1 is the mean of
    // (50, -21) and (121, 50), which is (85.5, 14.5). Turning the middle directly would give about
    // (85.4, 14.6) and so round to other pixels.
    for (const auto& f : std::vector<Fall>{
             {"upright", bild(10, 20, 100, 50, 0), {100, 50},
              {{0, {10, 20}}, {1, {60, 20}}, {2, {110, 20}}, {3, {110, 45}}, {4, {110, 70}}, {5, {60, 70}},
               {6, {10, 70}}, {7, {10, 45}}, {8, {60, 45}}}},
             {"quarter turn", bild(10, 20, 100, 50, 90), {100, 50},
              {{0, {85, -5}}, {2, {85, 95}}, {4, {35, 95}}, {6, {35, -5}}, {8, {60, 45}}}},
             {"quarter turn back", bild(10, 20, 100, 50, -90), {100, 50},
              {{0, {35, 95}}, {2, {35, -5}}, {4, {85, -5}}, {6, {85, 95}}}},
             // The edge middles round their halves to even: 85.5 up, 14.5 down.
             {"eighth turn", bild(0, 0, 100, 100, 45), {100, 100},
              {{0, {50, -21}}, {1, {86, 14}}, {2, {121, 50}}, {4, {50, 121}}, {6, {-21, 50}}}},
             {"more than a turn", bild(0, 0, 100, 100, 370), {100, 100}, {}},
             // Centre from the record, size from the image box when the two disagree.
             {"record and box disagree", bild(0, 0, 200, 200, 0), {100, 50},
              {{0, {50, 75}}, {4, {150, 125}}, {8, {100, 100}}}},
         }) {
        EckPunkteFeld p{};
        // Entry 9 belongs to the caller. The marker shows that the calculation writes entries 0 to
        // 8 and leaves this one alone.
        p[9] = {7, 7};
        calcEckPointsImage(f.bild, f.mass, p);
        for (const auto& [k, erwartet] : f.punkte)
            EXPECT_EQ(p[static_cast<size_t>(k)], erwartet) << f.name << " entry " << k;
        EXPECT_EQ(p[9], (tEckPunkt{7, 7})) << f.name;
        for (int k = 0; k < 4; ++k) {
            // Opposite points lie symmetric about the centre (up to rounding).
            const auto& a = p[static_cast<size_t>(k)];
            const auto& b = p[static_cast<size_t>(k + 4)];
            EXPECT_NEAR(a.X + b.X, 2 * p[8].X, 1) << f.name;
            EXPECT_NEAR(a.Y + b.Y, 2 * p[8].Y, 1) << f.name;
        }
    }
    // The table gives no points for 370 degrees; here its whole field must equal the one for 370 -
    // 360 = 10.
    EckPunkteFeld zehn{}, dreihundertsiebzig{};
    calcEckPointsImage(bild(0, 0, 100, 100, 10), {100, 100}, zehn);
    calcEckPointsImage(bild(0, 0, 100, 100, 370), {100, 100}, dreihundertsiebzig);
    EXPECT_EQ(zehn, dreihundertsiebzig);
}

// If either side is zero or negative, all nine points fall together on the record's centre, (10 +
// 50, 20 + 25) = (60, 45), whatever the angle and the other side.
TEST(Eckpunkte, BildOhneFlaecheLiegtAufDerMitte)
{
    for (Bildgroesse mass : {Bildgroesse{0, 50}, Bildgroesse{100, 0}, Bildgroesse{0, 0}, Bildgroesse{-3, 10}}) {
        EckPunkteFeld p{};
        calcEckPointsImage(bild(10, 20, 100, 50, 30), mass, p);
        for (int k = 0; k < 9; ++k)
            EXPECT_EQ(p[static_cast<size_t>(k)], (tEckPunkt{60, 45})) << mass.breite << "x" << mass.hoehe;
    }
}

TEST(Automatikgroesse, ViertelTabelle)
{
    struct Fall {
        int16_t l, t, w, h;
        Bildgroesse mass;
        int32_t drehwinkel;
        std::array<int16_t, 4> erwartet;
    };
    // The box spans the smallest to the largest corner: at 90 degrees x runs from 35 to 85 and y
    // from -5 to 95, giving {35, -5, 50, 100}. In the last row the centre is 30050 and half the
    // diagonal about 21213, so left is 8837, while the width of about 42426 is cut to 32767.
    for (const auto& f : std::initializer_list<Fall>{
             {10, 20, 100, 50, {100, 50}, 0, {10, 20, 100, 50}},
             {10, 20, 100, 50, {100, 50}, 90, {35, -5, 50, 100}},
             {10, 20, 100, 50, {100, 50}, -90, {35, -5, 50, 100}},
             {10, 20, 100, 50, {100, 50}, 180, {10, 20, 100, 50}},
             {10, 20, 100, 50, {100, 50}, -180, {10, 20, 100, 50}},
             {10, 20, 100, 50, {100, 50}, 270, {35, -5, 50, 100}},
             {10, 20, 100, 50, {100, 50}, -270, {35, -5, 50, 100}},
             {10, 20, 100, 50, {100, 50}, 360, {10, 20, 100, 50}},
             {0, 0, 100, 100, {100, 100}, 45, {-21, -21, 142, 142}},
             {0, 0, 100, 100, {100, 100}, -45, {-21, -21, 142, 142}},
             {0, 0, 100, 100, {100, 100}, 135, {-21, -21, 142, 142}},
             {0, 0, 100, 100, {100, 100}, 225, {-21, -21, 142, 142}},
             // Beyond a full turn the box is the one of the angle the picture is drawn at.
             {10, 20, 100, 50, {100, 50}, 450, {35, -5, 50, 100}},
             {10, 20, 100, 50, {100, 50}, -450, {35, -5, 50, 100}},
             {0, 0, 100, 100, {100, 100}, 405, {-21, -21, 142, 142}},
             {0, 0, 100, 100, {100, 100}, 720 + 135, {-21, -21, 142, 142}},
             // A box beyond the 2-byte range saturates instead of wrapping.
             {32000, 32000, 100, 100, {30000, 30000}, 0, {17050, 17050, 30000, 30000}},
             {30000, 30000, 100, 100, {30000, 30000}, 45, {8837, 8837, 32767, 32767}},
         }) {
        auto b = bild(f.l, f.t, f.w, f.h, f.drehwinkel);
        EckPunkteFeld p{};
        // The points have to be taken from the old box, because the next call replaces it in the
        // record.
        calcEckPointsImage(b, f.mass, p);
        calcAutoSizeImage(b, p);
        EXPECT_EQ(box(b), f.erwartet) << f.drehwinkel;
    }
}

// A picture keeps its size wherever it stands: at odd and even places alike its box comes out the
// same, only moved with it, and a second pass leaves the box as the first one made it.
TEST(Automatikgroesse, GleicheGroesseAnGeradenUndUngeradenStellen)
{
    struct Fall {
        const char* name;
        int16_t kastenBreite, kastenHoehe;
        Bildgroesse mass;
        int32_t drehwinkel;
        std::array<int16_t, 4> beiNull;  // the box at place (0, 0): left, top, width, height
    };
    // In the first row the spare 5 pixels put the top at 2.5, which becomes 3. At y = 20 and 21
    // the tops are 22.5 and 23.5 and must become 23 and 24; rounding to even would give 22 and 24
    // and change the offset from place to place.
    for (const auto& f : std::initializer_list<Fall>{
             {"75 high, centred in 80", 100, 80, {100, 75}, 0, {0, 3, 100, 75}},
             {"in its own box", 100, 75, {100, 75}, 0, {0, 0, 100, 75}},
             {"a pixel higher than its box", 101, 76, {99, 75}, 0, {1, 1, 99, 75}},
             {"odd width and height", 81, 61, {75, 55}, 0, {3, 3, 75, 55}},
             {"turned", 80, 60, {75, 55}, 30, {-6, -13, 92, 86}},
             {"turned, odd box", 81, 61, {75, 55}, 30, {-6, -12, 93, 85}},
         }) {
        // Four neighbouring values each way cover every pairing of odd and even positions.
        for (int16_t x = 10; x <= 13; ++x)
            for (int16_t y = 20; y <= 23; ++y) {
                SCOPED_TRACE(std::string(f.name) + " at " + std::to_string(x) + "," + std::to_string(y));
                auto b = bild(x, y, f.kastenBreite, f.kastenHoehe, f.drehwinkel);
                EckPunkteFeld p{};
                calcEckPointsImage(b, f.mass, p);
                calcAutoSizeImage(b, p);
                const std::array<int16_t, 4> erwartet{static_cast<int16_t>(f.beiNull[0] + x),
                                                      static_cast<int16_t>(f.beiNull[1] + y), f.beiNull[2], f.beiNull[3]};
                EXPECT_EQ(box(b), erwartet);
                // The second pass takes its centre from the box the first pass wrote, so a centre
                // shifted by rounding would show here as a moving or growing box.
                calcEckPointsImage(b, f.mass, p);
                calcAutoSizeImage(b, p);
                EXPECT_EQ(box(b), erwartet);
            }
    }
}

TEST(Automatikgroesse, ZurueckgedrehtWiederDieAlteBox)
{
    auto b = bild(10, 20, 100, 50, 90);
    EckPunkteFeld p{};
    calcEckPointsImage(b, {100, 50}, p);
    calcAutoSizeImage(b, p);
    // The record now holds the box {35, -5, 50, 100}, whose centre is still (60, 45). Together
    // with the unturned size 100 by 50 passed in, that is enough to get the old box back.
    b.Drehwinkel() = 0;
    calcEckPointsImage(b, {100, 50}, p);
    calcAutoSizeImage(b, p);
    EXPECT_EQ(box(b), (std::array<int16_t, 4>{10, 20, 100, 50}));
    b.SetzeZeichengroesse({100, 50});
    EXPECT_EQ(b.Block.Text[2], "100");  // the page file keeps the drawn size as text
    EXPECT_EQ(b.Block.Text[3], "50");
    EXPECT_EQ(b.Zeichengroesse(), (platform::Bildgroesse{100, 50}));
}

TEST(Automatikgroesse, ViertelGrenzen)
{
    // The upper limit belongs to its quarter: 90 is still 0 and 91 is 1. Whole turns are removed
    // first and negative angles count from the top, so -1 acts as 359 and gives 3, and -810 acts
    // as 270 and gives 2.
    for (auto [r, v] : std::initializer_list<std::pair<int32_t, int>>{
             {0, 0}, {90, 0}, {91, 1}, {180, 1}, {181, 2}, {270, 2}, {271, 3}, {359, 3}, {360, 0}, {361, 0},
             {400, 0}, {451, 1}, {-1, 3}, {-89, 3}, {-90, 2}, {-179, 2}, {-180, 1}, {-269, 1}, {-270, 0},
             {-359, 0}, {-360, 0}, {-361, 3}, {-400, 3}, {-810, 2}})
        EXPECT_EQ(Viertel(r), v) << r;
}
