// Noise reduction, sharpening, softening, emboss and the 3D relief: the worked examples, and the
// band-wise implementations against the literal loop order on pictures with every kind of value.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "DibHilfen.h"
#include "imaging/cDIBSection.h"
#include "platform/Zahlen.h"

namespace {

using imaging::cDIBSection;
using testhilfe::Farbe;
using testhilfe::Grau;
using testhilfe::Lies;

// The same size and seed give the same picture, which the comparisons rely on when they fill two
// sections separately. Red is 250 for about one pixel in four and below 40 otherwise, so small and
// large jumps both occur; blue and green take the full range.
void Gemischt(cDIBSection& d, int w, int h, unsigned saat)
{
    std::mt19937 g(saat);
    testhilfe::Fuelle(d, w, h, [&g](int, int) {
        return Farbe{static_cast<uint8_t>(g()), static_cast<uint8_t>(g()), static_cast<uint8_t>(g() % 4 ? g() % 40 : 250)};
    });
}

// x counts bytes, not pixels: channel c of pixel k is at 3 × k + c. BytesPerScanLine includes the
// filler bytes, so rows must be stepped by it and not by 3 × width. The reference can be written
// through although d is const.
uint8_t& B(const cDIBSection& d, int x, int y)
{
    return d.m_lPtr()[static_cast<size_t>(y) * static_cast<size_t>(d.BytesPerScanLine()) + static_cast<size_t>(x)];
}

TEST(DIBNachbarschaft, EntrauschenEinzelnerPunktInFlacherFlaeche)
{
    // The eight neighbours of the centre average 100, a difference of 100. With 150 as upper
    // threshold the centre is replaced; with 100 it stays, since the difference must be strictly
    // below the threshold.
    const struct {
        int oben;
        uint8_t mitte;
    } faelle[] = {{150, 100}, {100, 200}};
    for (const auto& f : faelle) {
        cDIBSection d;
        testhilfe::FuelleFlach(d, 9, 9, Grau(100));
        testhilfe::Setze(d, 4, 4, Grau(200));
        int32_t p = 0;
        d.EffectReduceNoise(p, 1, 10, f.oben, 2);
        EXPECT_EQ(Lies(d, 4, 4), Grau(f.mitte)) << f.oben;
        // A direct neighbour of the bright point sees a mean of (7 × 100 + 200) / 8 = 112.5,
        // rounded to 112. The difference 12 exceeds 10, so it is replaced, while (2, 2) does not
        // touch the point at all.
        EXPECT_EQ(Lies(d, 3, 3), Grau(112));
        EXPECT_EQ(Lies(d, 5, 5), Grau(112));
        EXPECT_EQ(Lies(d, 2, 2), Grau(100));
        EXPECT_EQ(p, 100);
        EXPECT_TRUE(testhilfe::FuellbytesUnberuehrt(d));
    }
}

// The edge pixels lack some of the eight neighbours and must keep their colour. Methods 0 and 5 do
// not exist and change nothing, but still report 100.
TEST(DIBNachbarschaft, EntrauschenLaesstRandUndUnbekannteMethodenUnberuehrt)
{
    for (int methode : {0, 1, 2, 3, 4, 5}) {
        cDIBSection d;
        Gemischt(d, 12, 10, 3);
        const auto vorher = testhilfe::Bytes(d);
        int32_t p = 0;
        // Thresholds 0 and 256 let any difference other than 0 through, so that the inner pixels
        // have every reason to change.
        d.EffectReduceNoise(p, 0, 0, 256, methode, methode == 3);
        for (int k = 0; k < 12; ++k) {
            EXPECT_EQ(Lies(d, k, 0)[0], vorher[3 * k]) << methode;
        }
        for (int r = 0; r < 10; ++r) {
            const size_t zeile = static_cast<size_t>(r) * static_cast<size_t>(d.BytesPerScanLine());
            EXPECT_EQ(Lies(d, 0, r)[1], vorher[zeile + 1]);
            // Byte 35 is the red of pixel 11, 3 × 11 + 2. Each checked edge looks at another
            // channel: blue in the bottom row, green at the left, red at the right.
            EXPECT_EQ(Lies(d, 11, r)[2], vorher[zeile + 35]);
        }
        if (methode == 0 || methode == 5) {
            EXPECT_EQ(testhilfe::Bytes(d), vorher);
        }
        EXPECT_EQ(p, 100);
    }
}

TEST(DIBNachbarschaft, EntrauschenZaehltNachbarnUndMarkiert)
{
    // One neighbour qualifies: radius 0 takes its colour, radius 1 keeps the pixel.
    for (int methode : {3, 4}) {
        for (int radius : {0, 1, 8, -4}) {
            cDIBSection d;
            testhilfe::FuelleFlach(d, 3, 3, Grau(100));
            testhilfe::Setze(d, 2, 1, {150, 60, 100});
            int32_t p = 0;
            d.EffectReduceNoise(p, radius, 20, 100, methode);
            // The neighbour differs by 50, 40 and 0. One channel between 20 and 100 is enough to
            // count it, and the count 1 must exceed the radius, which holds for 0 and −4 but not
            // for 1 and 8. Its red 100 then goes into the mean too.
            const Farbe erwartet = radius <= 0 ? Farbe{150, 60, 100} : Grau(100);
            EXPECT_EQ(Lies(d, 1, 1), erwartet) << methode << " " << radius;
        }
    }
    cDIBSection d;
    testhilfe::FuelleFlach(d, 5, 5, Grau(100));
    testhilfe::Setze(d, 2, 2, Grau(200));
    int32_t p = 0;
    // With the last argument true, pixels are marked green instead of getting the mean. Method 1
    // reads marks already set: at the centre four neighbours are marked, so blue averages 50 and
    // differs by 150, which is not below 150. Green averages 177.5, rounded to 178, and its
    // difference of 22 marks the pixel.
    d.EffectReduceNoise(p, 0, 10, 150, 1, true);
    EXPECT_EQ(Lies(d, 2, 2), (Farbe{0, 255, 0}));
    EXPECT_EQ(Lies(d, 1, 1), (Farbe{0, 255, 0}));  // its neighbour mean 112.5 → 112 differs by 12

    cDIBSection eng;
    testhilfe::FuelleFlach(eng, 5, 5, Grau(100));
    testhilfe::Setze(eng, 2, 2, Grau(200));
    const auto vorher = testhilfe::Bytes(eng);
    // No whole number lies strictly between 50 and 51, so nothing can stand out.
    eng.EffectReduceNoise(p, 0, 50, 51, 2);
    EXPECT_EQ(testhilfe::Bytes(eng), vorher);
}

TEST(DIBNachbarschaft, EntrauschenRundetDenAchtermittelGerade)
{
    // The centre of 3 × 3 stands out (50 against means near 0); its blue neighbours sum to 4, 12 or
    // 20 and their mean 0.5, 1.5 or 2.5 goes to the even neighbour.
    const struct {
        uint8_t je;  // blue of each of four neighbours
        uint8_t mittel;
    } faelle[] = {{1, 0}, {3, 2}, {5, 2}};
    for (const auto& f : faelle) {
        for (int methode : {1, 2}) {
            cDIBSection d;
            testhilfe::Fuelle(d, 3, 3, [&](int c, int r) {
                if (c == 1 && r == 1)
                    return Farbe{50, 50, 50};
                // An odd c + r picks the four direct neighbours; the corners stay 0. Green and red
                // of the centre differ by 50 from a mean of 0, so the centre is replaced for each
                // of the three blues.
                return Farbe{static_cast<uint8_t>((c + r) % 2 ? f.je : 0), 0, 0};
            });
            int32_t p = 0;
            d.EffectReduceNoise(p, 0, 0, 256, methode);
            EXPECT_EQ(Lies(d, 1, 1), (Farbe{f.mittel, 0, 0})) << int(f.je) << " " << methode;
        }
    }
}

TEST(DIBNachbarschaft, EntrauschenSchwellenGeltenStrengInJedemKanal)
{
    // The centre of a flat 100 differs by d in one channel only; with thresholds 20 and 60 it stands
    // out exactly for 21 ≤ |d| ≤ 59. Methods 1 and 2 compare it with the neighbour mean (100),
    // methods 3 and 4 with each neighbour, and all eight qualify together (8 > radius 7).
    const struct {
        int d;
        bool ersetzt;
    } faelle[] = {{20, false}, {21, true}, {59, true}, {60, false}, {-20, false}, {-21, true}, {-59, true}, {-60, false}};
    for (const auto& f : faelle)
        for (int methode = 1; methode <= 4; ++methode)
            for (int kanal = 0; kanal < 3; ++kanal)
                for (const bool test : {false, true}) {
                    Farbe mitte = Grau(100);
                    mitte[static_cast<size_t>(kanal)] = static_cast<uint8_t>(100 + f.d);
                    cDIBSection d;
                    // In 3 × 3 the centre is the one inner pixel, so reading the section or a copy
                    // makes no difference here and all four methods share one expectation.
                    testhilfe::FuelleFlach(d, 3, 3, Grau(100));
                    testhilfe::Setze(d, 1, 1, mitte);
                    int32_t p = 0;
                    d.EffectReduceNoise(p, 7, 20, 60, methode, test);
                    // One channel standing out replaces the whole pixel, by the mean or by the
                    // mark.
                    const Farbe erwartet = !f.ersetzt ? mitte : (test ? Farbe{0, 255, 0} : Grau(100));
                    EXPECT_EQ(Lies(d, 1, 1), erwartet)
                        << "d " << f.d << " method " << methode << " channel " << kanal << " test " << test;
                }
}

// The literal noise filter: every inner pixel in scan order, reading the section (methods 1 and 4)
// or the unchanged copy (2 and 3).
void EntrauschenWoertlich(cDIBSection& d, int radius, int unten, int oben, int methode, bool test)
{
    cDIBSection kopie;
    ASSERT_TRUE(kopie.Create(d.Width(), d.Height()));
    // Copies whole rows with their filler bytes. Both sections have the same size and thus the
    // same row length.
    std::copy(d.m_lPtr(), d.m_lPtr() + testhilfe::Bytes(d).size(), kopie.m_lPtr());
    // A reference, not a copy: for methods 1 and 4 the pixels replaced earlier in the scan count
    // as neighbours of later ones.
    const cDIBSection& quelle = (methode == 1 || methode == 4) ? d : kopie;
    const int nachbarn[8][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}};
    auto auffaellig = [&](int a, int b) { return unten < std::abs(a - b) && std::abs(a - b) < oben; };
    for (int y = 1; y <= d.Height() - 2; ++y)
        for (int k = 1; k <= d.Width() - 2; ++k) {
            // The pixel itself may come from the copy for each method, because it has not been
            // rewritten before its own turn.
            const Farbe px = Lies(kopie, k, y);
            bool ersetzen = false;
            Farbe neu{};
            if (methode == 1 || methode == 2) {
                for (size_t c = 0; c < 3; ++c) {
                    int summe = 0;
                    for (const auto& n : nachbarn)
                        summe += Lies(quelle, k + n[0], y + n[1])[c];
                    neu[c] = static_cast<uint8_t>(std::nearbyint(summe / 8.0));
                    // The flag gathers over the channels, so all three means are computed even
                    // when the first one already stands out.
                    ersetzen = ersetzen || auffaellig(px[c], neu[c]);
                }
            } else {
                int anzahl = 0;
                int summe[3] = {0, 0, 0};
                for (const auto& n : nachbarn) {
                    const Farbe nb = Lies(quelle, k + n[0], y + n[1]);
                    // One channel is enough to count the neighbour, and then all three of its
                    // channels enter the sums.
                    if (auffaellig(px[0], nb[0]) || auffaellig(px[1], nb[1]) || auffaellig(px[2], nb[2])) {
                        ++anzahl;
                        for (size_t c = 0; c < 3; ++c)
                            summe[c] += nb[c];
                    }
                }
                // Strictly more neighbours than the radius are needed. A radius of 0 or more also
                // guarantees at least one of them, which the division below needs; the test passes
                // 0, 3 and 7.
                ersetzen = anzahl > radius;
                for (size_t c = 0; ersetzen && c < 3; ++c)
                    neu[c] = static_cast<uint8_t>(std::nearbyint(static_cast<double>(summe[c]) / anzahl));
            }
            if (ersetzen)
                testhilfe::Setze(d, k, y, test ? Farbe{0, 255, 0} : neu);
        }
}

TEST(DIBNachbarschaft, EntrauschenGleichWoertlich)
{
    // Values within 20 of 100 in each channel, so that differences and means meet the thresholds,
    // their neighbours and halves often.
    const struct {
        int w, h;
    } groessen[] = {{3, 3}, {4, 7}, {9, 5}, {17, 11}};
    // 4 and 12 cut through the usual differences, 0 and 256 pass all but 0, nothing lies between 9
    // and 10, and −1 with 3 lets even equal values stand out.
    const struct {
        int unten, oben;
    } schwellen[] = {{4, 12}, {0, 256}, {9, 10}, {-1, 3}};
    unsigned saat = 40;
    for (const auto& g : groessen)
        for (const auto& s : schwellen)
            for (int methode = 1; methode <= 4; ++methode)
                for (const int radius : {0, 3, 7})
                    for (const bool test : {false, true}) {
                        cDIBSection ist, soll;
                        // Each combination gets its own seed, counted up from 41, so a failing one
                        // shows the same picture in each run.
                        std::mt19937 zufall(++saat);
                        testhilfe::Fuelle(ist, g.w, g.h, [&zufall](int, int) {
                            return Farbe{static_cast<uint8_t>(80 + zufall() % 41), static_cast<uint8_t>(80 + zufall() % 41),
                                         static_cast<uint8_t>(80 + zufall() % 41)};
                        });
                        soll.Create(g.w, g.h);
                        // soll starts with the same bytes including the filler, so the comparison
                        // of whole buffers also covers the padding.
                        std::copy(ist.m_lPtr(), ist.m_lPtr() + testhilfe::Bytes(ist).size(), soll.m_lPtr());
                        int32_t p = 0;
                        ist.EffectReduceNoise(p, radius, s.unten, s.oben, methode, test);
                        EntrauschenWoertlich(soll, radius, s.unten, s.oben, methode, test);
                        ASSERT_EQ(testhilfe::Bytes(ist), testhilfe::Bytes(soll))
                            << g.w << "x" << g.h << " thresholds " << s.unten << "," << s.oben << " method " << methode
                            << " radius " << radius << " test " << test;
                    }
}

TEST(DIBNachbarschaft, EntrauschenMeldetJedeInnereZeile)
{
    cDIBSection d;
    testhilfe::FuelleFlach(d, 5, 9, Grau(10));
    int32_t p = -1;
    testhilfe::Fortschrittsprotokoll protokoll(p);
    d.EffectReduceNoise(p, 1, 0, 255, 3);
    // Inner rows 1 to 7 of 9 report y × 100 / 9 truncated, 700 / 9 = 77.8 giving 77; the end adds
    // 100.
    EXPECT_EQ(protokoll.werte, (std::vector<int32_t>{11, 22, 33, 44, 55, 66, 77, 100}));
}

// The literal column-by-column loop of the row sharpening.
void SchaerfenBitsWoertlich(cDIBSection& d)
{
    // L is the first byte of the last pixel. The loop ends at L − 3, the blue of the pixel before
    // it, so green and red of that pixel and the whole last pixel keep their values.
    const int L = 3 * d.Width() - 3;
    for (int x = 3; x <= L - 3; ++x)
        for (int y = 0; y < d.Height(); ++y) {
            const double v = B(d, x, y), u = B(d, x - 3, y);
            // The left value u has already been sharpened, as the columns run from left to right;
            // another order would give another picture.
            const double n = platform::RundeHalbGerade(v + 0.5 * (v - u));
            B(d, x, y) = static_cast<uint8_t>(n < 0 ? 0 : (n > 255 ? 255 : n));
        }
}

// The literal column-by-column loop of the emboss.
void EmbossWoertlich(cDIBSection& d)
{
    for (int x = 3; x <= 3 * d.Width() - 4; ++x)
        for (int y = 0; y <= d.Height() - 2; ++y) {
            // The neighbour up and to the right is still unchanged, since later columns come
            // later. The absolute value folds negatives back: 0 − 250 + 128 = −122 gives 122.
            const int v = std::abs(B(d, x, y) - B(d, x + 3, y + 1) + 128);
            B(d, x, y) = static_cast<uint8_t>(v > 255 ? 255 : v);
        }
}

// The literal streaks of the relief, row by row from the bottom.
void Relief3DWoertlich(cDIBSection& d, int intensitaet)
{
    // Streak length per unit of brightness, 1 for a picture 300 wide at intensity 1. intensitaet
    // must not be 0 here. A negative one makes F negative, so T is not below y and no streak is
    // drawn.
    const double F = (d.Width() / 300.0) / intensitaet;
    for (int y = 1; y < d.Height(); ++y)
        for (int k = 0; k < d.Width(); ++k) {
            const Farbe f = Lies(d, k, y);
            // The streak runs down from row y − 1 to T, and T is at least 1, so row 0 is not
            // painted over. Rows above y are still untouched, so f is the original colour, and
            // streaks from higher rows cover those from lower ones.
            double T = platform::RundeHalbGerade(y - (f[0] + f[1] + f[2]) * F);
            T = T < 1 ? 1 : T;
            for (int z = y - 1; z >= T; --z)
                testhilfe::Setze(d, k, z, f);
        }
}

// The literal five-point mean, in place, rows from the bottom, columns from the left: the sum of
// the pixel and its four direct neighbours, truncated by 5.
void WeichzeichnenWoertlich(cDIBSection& d)
{
    // Two rows at the bottom and two columns at the left stay, but just one at the top and right.
    // The left and lower neighbours have been softened already when a pixel is reached.
    for (int y = 2; y <= d.Height() - 2; ++y)
        for (int x = 6; x <= 3 * d.Width() - 6; x += 3) {
            int neu[3];
            for (int c = 0; c < 3; ++c)
                neu[c] = (B(d, x + c, y) + B(d, x + c - 3, y) + B(d, x + c + 3, y) + B(d, x + c, y - 1) +
                          B(d, x + c, y + 1)) /
                         5;
            for (int c = 0; c < 3; ++c)
                B(d, x + c, y) = static_cast<uint8_t>(neu[c]);
        }
}

// The literal 3 × 3 sharpening, in place: (P × (Factor + 24) − 2 × S8) \ (Factor + 8), limited.
void Schaerfen2Woertlich(cDIBSection& d, int faktor)
{
    for (int y = 2; y <= d.Height() - 2; ++y)
        for (int x = 6; x <= 3 * d.Width() - 6; x += 3) {
            int neu[3];
            for (int c = 0; c < 3; ++c) {
                const int i = x + c;
                const int s8 = B(d, i - 3, y) + B(d, i + 3, y) + B(d, i - 3, y - 1) + B(d, i, y - 1) + B(d, i + 3, y - 1) +
                               B(d, i - 3, y + 1) + B(d, i, y + 1) + B(d, i + 3, y + 1);
                // The neighbours weigh 16 in all, so on a flat area the centre keeps weight Factor
                // + 8 and the division gives the same colour back. A factor of −8 would divide by
                // 0 and must not be passed.
                neu[c] = std::clamp((B(d, i, y) * (faktor + 24) - 2 * s8) / (faktor + 8), 0, 255);
            }
            for (int c = 0; c < 3; ++c)
                B(d, x + c, y) = static_cast<uint8_t>(neu[c]);
        }
}

TEST(DIBNachbarschaft, BandweiseGleichWoertlich)
{
    // Widths 1, 2, 3, 5 and 301 leave filler bytes in each row, 300 and 700 do not. The smallest
    // sizes have no pixel that some of the loops reach.
    const struct {
        int w, h;
    } groessen[] = {{1, 3}, {2, 5}, {3, 4}, {5, 7}, {300, 9}, {301, 40}, {700, 6}};
    for (const auto& g : groessen) {
        cDIBSection ist, soll;
        int32_t p = 0;

        // Both sections are filled anew with the same seed before each operation, so an earlier
        // effect cannot reach a later comparison.
        Gemischt(ist, g.w, g.h, 11);
        Gemischt(soll, g.w, g.h, 11);
        ist.effectSchaerfenBits(p);
        SchaerfenBitsWoertlich(soll);
        EXPECT_EQ(testhilfe::Bytes(ist), testhilfe::Bytes(soll)) << "schaerfen " << g.w << "x" << g.h;
        EXPECT_EQ(p, 100);

        Gemischt(ist, g.w, g.h, 12);
        Gemischt(soll, g.w, g.h, 12);
        ist.effectEmbossBits(p);
        EmbossWoertlich(soll);
        EXPECT_EQ(testhilfe::Bytes(ist), testhilfe::Bytes(soll)) << "emboss " << g.w << "x" << g.h;

        for (int intensitaet : {1, 3, -2}) {
            Gemischt(ist, g.w, g.h, 13);
            Gemischt(soll, g.w, g.h, 13);
            ist.effect3D(p, intensitaet);
            Relief3DWoertlich(soll, intensitaet);
            EXPECT_EQ(testhilfe::Bytes(ist), testhilfe::Bytes(soll)) << "3D " << g.w << "x" << g.h << " " << intensitaet;
            EXPECT_EQ(p, 100);
        }

        Gemischt(ist, g.w, g.h, 14);
        Gemischt(soll, g.w, g.h, 14);
        // The reference takes no second argument: the 3 must have no influence on the result.
        ist.effectWeichzeichnen(p, 3);
        WeichzeichnenWoertlich(soll);
        EXPECT_EQ(testhilfe::Bytes(ist), testhilfe::Bytes(soll)) << "weichzeichnen " << g.w << "x" << g.h;

        // The divisors are 8, 11, 108, 3, 1, −1 and −22, so both signs and the smallest amounts
        // occur; −8 is left out because its divisor is 0.
        for (int faktor : {0, 3, 100, -5, -7, -9, -30}) {
            Gemischt(ist, g.w, g.h, 15);
            Gemischt(soll, g.w, g.h, 15);
            ist.effectSchaerfen2(p, faktor);
            Schaerfen2Woertlich(soll, faktor);
            EXPECT_EQ(testhilfe::Bytes(ist), testhilfe::Bytes(soll)) << "schaerfen2 " << g.w << "x" << g.h << " " << faktor;
        }
    }
}

TEST(DIBNachbarschaft, ReliefLangeStreifen)
{
    cDIBSection d;
    testhilfe::FuelleFlach(d, 300, 900, Grau(0));
    // White sums to 765 and F is 1 at width 300, so the streak from row 800 ends at 800 − 765 =
    // 35. Black pixels have a sum of 0 and draw nothing, so they do not cover it.
    testhilfe::Setze(d, 7, 800, Grau(255));
    testhilfe::Setze(d, 9, 500, Grau(255));
    testhilfe::Setze(d, 9, 0, Grau(255));
    int32_t p = 0;
    testhilfe::Fortschrittsprotokoll protokoll(p);
    d.effect3D(p, 0);  // counts as 1
    EXPECT_EQ(Lies(d, 7, 799), Grau(255));
    EXPECT_EQ(Lies(d, 7, 35), Grau(255));
    EXPECT_EQ(Lies(d, 7, 34), Grau(0));
    // From row 500 the streak would end at −265 and is held at row 1. Row 0 is white because it
    // was set so above.
    EXPECT_EQ(Lies(d, 9, 1), Grau(255));
    EXPECT_EQ(Lies(d, 9, 0), Grau(255));
    EXPECT_EQ(Lies(d, 8, 1), Grau(0));
    ASSERT_EQ(protokoll.werte.size(), 900u);  // rows 1 … 899, then the end
    EXPECT_EQ(protokoll.werte[0], 0);           // 100 \ 900
    // Row 899 reports 89900 / 900 = 99.9, truncated to 99.
    EXPECT_EQ(protokoll.werte[898], 99);
    EXPECT_EQ(protokoll.werte.back(), 100);
}

TEST(DIBNachbarschaft, SchaerfenEntlangDerZeile)
{
    cDIBSection d;
    const uint8_t blau[5] = {100, 100, 200, 200, 200};
    testhilfe::Fuelle(d, 5, 2, [&](int c, int) { return Farbe{blau[c], 0, 0}; });
    int32_t p = 0;
    d.effectSchaerfenBits(p);
    // Column 2: 200 + 0.5 × (200 − 100) = 250. Column 3 then sees the 250 at its left: 200 + 0.5 ×
    // (200 − 250) = 175. The first and last columns are not touched.
    const uint8_t erwartet[5] = {100, 100, 250, 175, 200};
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(Lies(d, c, 1)[0], erwartet[c]) << c;
    EXPECT_TRUE(testhilfe::FuellbytesUnberuehrt(d));

    // Halfway values go to the even neighbour: 3 + 0.5 = 3.5 gives 4, and 2 + 0.5 = 2.5 gives 2.
    const struct {
        uint8_t links, mitte, ergebnis;
    } haelften[] = {{2, 3, 4}, {1, 2, 2}};
    for (const auto& h : haelften) {
        cDIBSection e;
        testhilfe::Fuelle(e, 3, 1, [&](int c, int) { return Farbe{c == 1 ? h.mitte : h.links, 9, 9}; });
        testhilfe::Fortschrittsprotokoll protokoll(p);
        e.effectSchaerfenBits(p);
        EXPECT_EQ(Lies(e, 1, 0), (Farbe{h.ergebnis, 9, 9}));
        // In a picture 3 wide just byte 3 is worked on, 3 × 100 / 6 = 50, and then comes the end.
        EXPECT_EQ(protokoll.werte, (std::vector<int32_t>{50, 100}));
    }
}

TEST(DIBNachbarschaft, SchaerfenMitKernUndWeichzeichnen)
{
    for (int faktor : {0, 7, 100, -7, -9}) {
        cDIBSection flach;
        testhilfe::FuelleFlach(flach, 6, 6, Grau(77));
        int32_t p = 0;
        flach.effectSchaerfen2(p, faktor);
        EXPECT_EQ(Lies(flach, 2, 2), Grau(77)) << faktor;
    }
    cDIBSection d;
    testhilfe::FuelleFlach(d, 7, 7, Grau(50));
    testhilfe::Setze(d, 3, 3, Grau(100));
    int32_t p = 0;
    d.effectSchaerfen2(p, 0);
    // Computed in place: the neighbours done before have become 37, 40, 40 and 43, so all eight
    // sum to 360 and (100 × 24 − 2 × 360) / 8 = 210. Unchanged neighbours would give 200.
    EXPECT_EQ(Lies(d, 3, 3), Grau(210));
    EXPECT_EQ(p, 100);

    cDIBSection null;
    Gemischt(null, 6, 6, 4);
    const auto vorher = testhilfe::Bytes(null);
    // With −8 the divisor is 0, and the picture has to stay as it is.
    null.effectSchaerfen2(p, -8);
    EXPECT_EQ(testhilfe::Bytes(null), vorher);

    cDIBSection gross;
    testhilfe::FuelleFlach(gross, 5, 5, Grau(100));
    gross.effectSchaerfen2(p, 2000000000);  // 255 × C beyond 32 bits
    EXPECT_EQ(Lies(gross, 2, 2), Grau(100));

    // Sums are truncated: blue 5 + 4 × 1 = 9 gives 1, green 14 gives 2, red 4 gives 0.
    cDIBSection abgerundet;
    testhilfe::FuelleFlach(abgerundet, 4, 4, Grau(1));
    testhilfe::Setze(abgerundet, 2, 2, {5, 10, 0});
    abgerundet.effectWeichzeichnen(p, 0);
    EXPECT_EQ(Lies(abgerundet, 2, 2), (Farbe{1, 2, 0}));

    cDIBSection w;
    testhilfe::FuelleFlach(w, 7, 7, Grau(0));
    testhilfe::Setze(w, 3, 3, Grau(100));
    w.effectWeichzeichnen(p, 5);
    // The left and lower neighbours have already become 20, so the centre is (100 + 20 + 20) / 5 =
    // 28.
    EXPECT_EQ(Lies(w, 3, 3), Grau(28));
    EXPECT_EQ(Lies(w, 2, 3), Grau(20));

    // The unary plus turns both lambdas into plain function pointers of one type; without it the
    // list would have two types and the loop would not compile.
    for (auto eff : {+[](cDIBSection& x, int32_t& q) { x.effectSchaerfen2(q, 0); },
                     +[](cDIBSection& x, int32_t& q) { x.effectWeichzeichnen(q, 0); }}) {
        cDIBSection vier, drei;
        Gemischt(vier, 4, 4, 5);
        Gemischt(drei, 3, 3, 6);
        const auto v4 = testhilfe::Bytes(vier), v3 = testhilfe::Bytes(drei);
        eff(vier, p);
        eff(drei, p);
        EXPECT_EQ(testhilfe::Bytes(drei), v3);
        const auto n4 = testhilfe::Bytes(vier);
        for (size_t i = 0; i < n4.size(); ++i) {
            // In 4 × 4 just pixel (2, 2) is worked on, bytes 6 to 8 of row 2 at 12 bytes a row. In
            // 3 × 3 there is none.
            const bool mitte = i >= 2 * 12 + 6 && i < 2 * 12 + 9;
            if (!mitte) {
                ASSERT_EQ(n4[i], v4[i]) << i;
            }
        }
    }
}

TEST(DIBNachbarschaft, EmbossAufEinfarbigemBild)
{
    cDIBSection d;
    testhilfe::FuelleFlach(d, 5, 4, Grau(30));
    int32_t p = 0;
    d.effectEmbossBits(p);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c) {
            // Equal neighbours give 30 − 30 + 128 = 128. The top row and the outer columns are
            // left out, as the effect needs a neighbour up and to the right and skips the first
            // column.
            const bool bleibt = r == 3 || c == 0 || c == 4;
            ASSERT_EQ(Lies(d, c, r), Grau(bleibt ? 30 : 128)) << c << "," << r;
        }
    EXPECT_TRUE(testhilfe::FuellbytesUnberuehrt(d));
}

}  // namespace
