// Alignment and distribution: the places a table of actions gives, with and without the grid.
#include <gtest/gtest.h>

#include "pages/bearbeiten/Ausrichten.h"

using bearbeiten::Ausrichtung;
using Rechteck = platform::Pixelrechteck;

namespace ausrichtentest {

struct Ausrichtfall {
    const char* name;
    std::string aktion;
    std::vector<Rechteck> lagen;
    Rechteck rahmen;
    geometrie::tRaster raster;
    std::vector<Rechteck> erwartet;
};

void PrintTo(const Ausrichtfall& f, std::ostream* os) { *os << f.name; }

class Ausrichtungstabelle : public ::testing::TestWithParam<Ausrichtfall> {};

constexpr geometrie::tRaster kAus{};

}  // namespace ausrichtentest

using namespace ausrichtentest;

TEST_P(Ausrichtungstabelle, GibtDieNeuenPlaetze)
{
    const Ausrichtfall& f = GetParam();
    const auto neu = Ausrichtung(f.aktion, f.lagen, f.rahmen, f.raster);
    ASSERT_TRUE(neu);
    EXPECT_EQ(*neu, f.erwartet);
}

INSTANTIATE_TEST_SUITE_P(
    Aktionen, Ausrichtungstabelle,
    ::testing::Values(
        Ausrichtfall{"RechtsBuendig", "setRight", {{10, 0, 100, 5}, {50, 9, 200, 5}, {30, 3, 40, 5}}, {10, 0, 240, 14}, kAus,
                     {{150, 0, 100, 5}, {50, 9, 200, 5}, {210, 3, 40, 5}}},
        Ausrichtfall{"VerteilenWaagerecht", "setAuftHor", {{0, 0, 100, 5}, {40, 0, 100, 5}, {500, 0, 100, 5}}, {0, 0, 600, 5},
                     kAus, {{0, 0, 100, 5}, {250, 0, 100, 5}, {500, 0, 100, 5}}},
        // List order, not page order: entry 1 goes to the left edge, the last to the right.
        Ausrichtfall{"VerteilenNachListe", "setaufthor", {{500, 0, 100, 5}, {0, 0, 100, 5}}, {0, 0, 600, 5}, kAus,
                     {{0, 0, 100, 5}, {500, 0, 100, 5}}},
        Ausrichtfall{"VerteilenSenkrechtMitRaster", "setauftver", {{0, 0, 5, 10}, {0, 33, 5, 20}, {0, 90, 5, 10}},
                     {0, 0, 5, 100}, {true, 8, 8}, {{0, 0, 5, 10}, {0, 40, 5, 20}, {0, 88, 5, 10}}},
        // Odd sizes: the step 601 / 2 and the half width 51 / 2 are halves and go to the even
        // neighbours 300 and 26 (truncating, or rounding halves up, gives 275).
        Ausrichtfall{"VerteilenUngeradeBreiten", "setaufthor", {{0, 0, 101, 5}, {200, 0, 51, 5}, {502, 0, 99, 5}},
                     {0, 0, 601, 5}, kAus, {{0, 0, 101, 5}, {274, 0, 51, 5}, {502, 0, 99, 5}}},
        // 603 / 2 gives 302 and 53 / 2 gives 26 (truncating, or rounding halves up, gives 285).
        Ausrichtfall{"VerteilenUngeradeHoehen", "setauftver", {{0, 10, 5, 53}, {0, 100, 5, 53}, {0, 560, 5, 53}},
                     {0, 10, 5, 603}, kAus, {{0, 10, 5, 53}, {0, 286, 5, 53}, {0, 560, 5, 53}}},
        // Four elements: the step 101 / 3 rounds to 34, the half of 21 to 10; the third element
        // (68 - 35 + 69 = 103 past the edge 101) ends on the far edge.
        Ausrichtfall{"VerteilenUngeradeAmRand", "setaufthor",
                     {{0, 0, 11, 5}, {0, 0, 21, 5}, {0, 0, 69, 5}, {90, 0, 11, 5}}, {0, 0, 101, 5}, kAus,
                     {{0, 0, 11, 5}, {24, 0, 21, 5}, {32, 0, 69, 5}, {90, 0, 11, 5}}},
        // A wide element whose centre would put its left edge before the near edge starts there.
        Ausrichtfall{"VerteilenBreitesBleibtAmAnfang", "setaufthor",
                     {{50, 0, 10, 5}, {50, 0, 80, 5}, {50, 0, 10, 5}, {50, 0, 10, 5}}, {0, 0, 90, 5}, kAus,
                     {{0, 0, 10, 5}, {0, 0, 80, 5}, {55, 0, 10, 5}, {80, 0, 10, 5}}},
        // The last element ends on the far edge even where the rounded steps (10 / 4 gives 2) fall
        // short of it.
        Ausrichtfall{"VerteilenLetztesAmFernenRand", "setaufthor",
                     {{0, 0, 1, 5}, {0, 0, 1, 5}, {0, 0, 1, 5}, {0, 0, 1, 5}, {0, 0, 1, 5}}, {0, 0, 10, 5}, kAus,
                     {{0, 0, 1, 5}, {2, 0, 1, 5}, {4, 0, 1, 5}, {6, 0, 1, 5}, {9, 0, 1, 5}}},
        Ausrichtfall{"VerteilenEinzelnBewegtNichts", "setauftver", {{7, 9, 5, 10}}, {7, 9, 5, 10}, kAus, {{7, 9, 5, 10}}},
        Ausrichtfall{"LinksBuendig", "SETLEFT", {{30, 1, 5, 5}, {10, 2, 5, 5}, {20, 3, 5, 5}}, {10, 1, 25, 7}, kAus,
                     {{10, 1, 5, 5}, {10, 2, 5, 5}, {10, 3, 5, 5}}},
        // The common edge is snapped once.
        Ausrichtfall{"LinksMitRaster", "setleft", {{13, 1, 5, 5}, {30, 2, 5, 5}}, {13, 1, 22, 6}, {true, 8, 8},
                     {{16, 1, 5, 5}, {16, 2, 5, 5}}},
        Ausrichtfall{"ObenBuendig", "settop", {{0, 30, 5, 5}, {0, 12, 5, 5}}, {0, 12, 5, 23}, kAus,
                     {{0, 12, 5, 5}, {0, 12, 5, 5}}},
        // Elements of different heights share the snapped bottom edge (a tie goes down).
        Ausrichtfall{"UntenMitRaster", "setdown", {{0, 10, 5, 100}, {0, 50, 5, 205}}, {0, 10, 5, 245}, {true, 10, 10},
                     {{0, 150, 5, 100}, {0, 45, 5, 205}}},
        // Halves round to even: 101 / 2 gives 50, 31 / 2 gives 16.
        Ausrichtfall{"MitteSenkrecht", "setcenterver", {{0, 0, 31, 5}, {70, 0, 31, 5}, {20, 0, 40, 5}}, {0, 0, 101, 5},
                     kAus, {{34, 0, 31, 5}, {34, 0, 31, 5}, {30, 0, 40, 5}}},
        // Odd sizes on both centre lines: 115 / 2 gives 58 and 113 / 2 gives 56, 31 / 2 gives 16 and
        // 53 / 2 gives 26 (truncating gives 57 or 15, rounding halves up 57 or 27).
        Ausrichtfall{"MitteSenkrechtUngerade", "setcenterver", {{0, 0, 31, 5}, {62, 0, 53, 5}}, {0, 0, 115, 5}, kAus,
                     {{42, 0, 31, 5}, {32, 0, 53, 5}}},
        Ausrichtfall{"MitteWaagerechtUngerade", "setcenterhor", {{0, 0, 5, 31}, {0, 60, 5, 53}}, {0, 0, 5, 113}, kAus,
                     {{0, 40, 5, 31}, {0, 30, 5, 53}}},
        Ausrichtfall{"MitteWaagerechtUngeraderRahmen", "setcenterhor", {{0, 0, 5, 31}, {0, 62, 5, 53}}, {0, 0, 5, 115},
                     kAus, {{0, 42, 5, 31}, {0, 32, 5, 53}}},
        // Each edge snapped by itself: the middles need not meet.
        Ausrichtfall{"MitteWaagerechtMitRaster", "setcenterhor", {{0, 0, 5, 20}, {0, 60, 5, 30}}, {0, 0, 5, 90},
                     {true, 4, 4}, {{0, 36, 5, 20}, {0, 28, 5, 30}}},
        Ausrichtfall{"LeereAuswahl", "setleft", {}, {}, kAus, {}}),
    [](const ::testing::TestParamInfo<Ausrichtfall>& fall) { return std::string(fall.param.name); });

TEST(Ausrichtung, UnbekanntesWortBewegtNichts)
{
    EXPECT_FALSE(Ausrichtung("links", {{1, 2, 3, 4}}, {1, 2, 3, 4}, kAus));
}
