/*
 * Places dropped pictures side by side and breaks them into rows, checked here against coordinates
 * worked out in advance. RegelnAus turns the album's insert options into a rule for the end of a
 * row, its limit, the gaps and the height of a name line. A Bilderreihe takes these rules and a
 * drop point and carries the row's state from one Platziere call to the next, so a place depends
 * on the sizes and order of the pictures before it.
 */
#include "pages/seitenfenster/Bilderreihe.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "album/Standards.h"

using seitenfenster::Bildplatz;
using seitenfenster::Bilderreihe;
using seitenfenster::Reihenende;

namespace {

struct Mass {
    int64_t w, h;
};

// The places of pictures of these sizes from the drop point under the rules.
std::vector<Bildplatz> lege(const seitenfenster::Reihenregeln& regeln, int64_t x0, int64_t y0, const std::vector<Mass>& bilder)
{
    Bilderreihe reihe(x0, y0, regeln);
    std::vector<Bildplatz> plaetze;
    for (const Mass& m : bilder)
        plaetze.push_back(reihe.Platziere(m.w, m.h));
    return plaetze;
}

album::tAlbum standardalbum()
{
    album::tAlbum a;
    album::LadeStandards(a);
    return a;
}

// grenze changes its meaning with ende: the surface width 1100 passed in, the maximum width 800
// from the album's options, or the number of pictures in a row. The 17 passed as the name line's
// height counts only when names are shown.
TEST(Bilderreihe, RegelnAusDenOptionen)
{
    album::tAlbum a = standardalbum();
    auto r = seitenfenster::RegelnAus(a, 1100, 17);
    EXPECT_EQ(r.ende, Reihenende::Flaechenbreite);
    EXPECT_EQ(r.grenze, 1100);
    EXPECT_EQ(r.abstandX, 9);
    EXPECT_EQ(r.abstandY, 9);
    EXPECT_EQ(r.namenszeile, 0);  // no names under the pictures

    a.EinfuegenWieAnsicht = album::kFalsch;
    a.EinfuegenMaxBreiteAn = album::kWahr;
    a.EinfuegenNameUnten = album::kWahr;
    r = seitenfenster::RegelnAus(a, 1100, 17);
    EXPECT_EQ(r.ende, Reihenende::MaxBreite);
    EXPECT_EQ(r.grenze, 800);
    EXPECT_EQ(r.namenszeile, 17);

    a.EinfuegenMaxBreiteAn = album::kFalsch;
    a.EinfuegenInReihen = album::kWahr;
    a.EinfuegenProReihe = 0;  // counts as one per row
    r = seitenfenster::RegelnAus(a, 1100, 17);
    EXPECT_EQ(r.ende, Reihenende::Anzahl);
    EXPECT_EQ(r.grenze, 1);

    a.EinfuegenInReihen = album::kFalsch;
    EXPECT_EQ(seitenfenster::RegelnAus(a, 1100, 17).ende, Reihenende::Nie);
}

// With a gap of 9, the worked example puts the second picture at 10 + 500 + 9 = 519. The third
// would start at 1028 and end at 1528, past 1100, so it goes back to x 10 and down to 20 + 300 + 9
// = 329; a name line of 17 makes that 346. The limit applies to a row's first picture too: one
// 1200 wide moves down by its own height and the gap, to 20 + 100 + 9 = 129.
TEST(Bilderreihe, Reihen)
{
    using R = seitenfenster::Reihenregeln;
    const R wieAnsicht{Reihenende::Flaechenbreite, 1100, 9, 9, 0};
    const std::vector<Mass> drei(3, Mass{500, 300});
    struct Fall {
        std::string name;
        R regeln;
        int64_t x0, y0;
        std::vector<Mass> bilder;
        std::vector<Bildplatz> erwartet;
    } faelle[] = {
        {"the worked example: the third crosses the surface", wieAnsicht, 10, 20, drei, {{10, 20}, {519, 20}, {10, 329}}},
        {"the second row goes on after the gap",
         wieAnsicht,
         10,
         20,
         std::vector<Mass>(5, Mass{500, 300}),
         {{10, 20}, {519, 20}, {10, 329}, {519, 329}, {10, 638}}},
        {"a first picture wider than the surface lies one row below the drop point",
         wieAnsicht,
         10,
         20,
         {{1200, 100}, {50, 40}},
         {{10, 129}, {10, 238}}},
        {"the row is as high as its tallest picture",
         {Reihenende::Flaechenbreite, 400, 10, 5, 0},
         0,
         0,
         {{100, 50}, {100, 80}, {100, 60}, {100, 30}, {100, 30}},
         {{0, 0}, {110, 0}, {220, 0}, {0, 85}, {110, 85}}},
        {"names under the pictures lower every new row by their line",
         {Reihenende::Flaechenbreite, 1100, 9, 9, 17},
         10,
         20,
         drei,
         {{10, 20}, {519, 20}, {10, 346}}},
        {"a maximum width ends the row",
         {Reihenende::MaxBreite, 800, 9, 9, 0},
         10,
         20,
         drei,
         {{10, 20}, {10, 329}, {10, 638}}},
        {"exactly at the maximum width stays in the row",
         {Reihenende::MaxBreite, 209, 9, 9, 0},
         0,
         0,
         {{100, 10}, {100, 10}, {100, 10}},
         {{0, 0}, {109, 0}, {0, 19}}},
        {"a fixed count per row",
         {Reihenende::Anzahl, 2, 9, 9, 0},
         0,
         0,
         {{100, 50}, {100, 50}, {100, 50}, {100, 50}, {100, 50}},
         {{0, 0}, {109, 0}, {0, 59}, {109, 59}, {0, 118}}},
        {"one per row", {Reihenende::Anzahl, 1, 9, 9, 0}, 5, 5, drei, {{5, 5}, {5, 314}, {5, 623}}},
        {"no layout switch: one row", {Reihenende::Nie, 0, 9, 9, 0}, 10, 20, drei, {{10, 20}, {519, 20}, {1028, 20}}},
        {"far out: no wrap of the numbers",
         {Reihenende::Nie, 0, 9, 9, 0},
         30000,
         0,
         drei,
         {{30000, 0}, {30509, 0}, {31018, 0}}},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(lege(f.regeln, f.x0, f.y0, f.bilder), f.erwartet) << f.name;
}

// Start gives the place of the picture laid last, or the drop point before the first; it isn't
// where the next one will go.
TEST(Bilderreihe, StartIstDasEndeDerReiheBisher)
{
    Bilderreihe reihe(10, 20, {Reihenende::Flaechenbreite, 1100, 9, 9, 0});
    EXPECT_EQ(reihe.Start(), (Bildplatz{10, 20}));
    (void)reihe.Platziere(500, 300);
    EXPECT_EQ(reihe.Start(), (Bildplatz{10, 20}));  // the offset grows with the next picture
    (void)reihe.Platziere(500, 300);
    EXPECT_EQ(reihe.Start(), (Bildplatz{519, 20}));
    (void)reihe.Platziere(500, 300);
    EXPECT_EQ(reihe.Start(), (Bildplatz{10, 329}));
}

}  // namespace
