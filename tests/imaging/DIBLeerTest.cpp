// Every geometry and effect operation on an object without a section, and on the smallest
// sections: nothing is touched without a section, nothing is read or written outside one.

#include <gtest/gtest.h>

#include <limits>

#include "DibHilfen.h"
#include "imaging/cDIBSection.h"

namespace {

using imaging::cDIBSection;

// One named call, so that a test can run a whole list of operations and name the one that failed.
struct Operation {
    const char* name;
    // Receives the section and the progress variable. Operations without progress ignore the
    // second, which is why p may keep its starting value.
    std::function<void(cDIBSection&, int32_t&)> lauf;
    // False where a list entry leaves it out. True takes the operation out of the filler byte
    // check, because the result may have another row length.
    bool aendertGroesse = false;
};

std::vector<Operation> AlleOperationen()
{
    // The lambdas capture nothing and build their helper sections themselves, so the list can be
    // returned and kept. The turn occurs three times: into a second section, into the section
    // itself, and through the in-place form, which is given the current width and height.
    // Verkleinern asks for 1 × 1 so that its target is no larger than even the smallest section
    // used below.
    return {
        {"FitTo", [](cDIBSection& d, int32_t&) { d.effectFitTo(3, 3); }, true},
        {"Verkleinern", [](cDIBSection& d, int32_t&) { d.effectVerkleinern(1, 1, 1, 1); }, true},
        {"Cut", [](cDIBSection& d, int32_t&) { d.effectCut(0, 0, 0, 0); }, true},
        {"Groesse", [](cDIBSection& d, int32_t&) { d.effectGroesse(2, 3); }, true},
        {"Erweitern", [](cDIBSection& d, int32_t&) { d.effectErweitern(1, 1, 1, 1); }, true},
        {"KachelnSelbst", [](cDIBSection& d, int32_t&) { d.effectKachelnSelbst(1, 1); }, true},
        {"Drehen90power", [](cDIBSection& d, int32_t& p) { cDIBSection z; d.effectBildDrehen90power(0, z, p); }},
        {"Drehen90power selbst", [](cDIBSection& d, int32_t& p) { d.effectBildDrehen90power(0, d, p); }},
        {"Drehen90", [](cDIBSection& d, int32_t& p) { int32_t b = d.Width(), h = d.Height(); d.effectBildDrehen90(b, h, 0, p); }},
        {"Resample", [](cDIBSection& d, int32_t&) { (void)d.Resample(3, 2); }},
        {"Farbflaeche", [](cDIBSection& d, int32_t&) { d.effectFarbflaeche(0x123456); }},
        {"Rahmen", [](cDIBSection& d, int32_t& p) { d.effectRahmen(70, 30, 0, 0, p); }},
        {"Buttonize", [](cDIBSection& d, int32_t& p) { d.effectButtonize(70, 30, 1, p); }},
        {"Waves", [](cDIBSection& d, int32_t& p) { d.effectWaves(6, 1, p); }},
        {"Ripple", [](cDIBSection& d, int32_t& p) { d.effectRippleBits(5, 5, p); }},
        {"AlphaBlending", [](cDIBSection& d, int32_t& p) {
             // The second picture is 2 × 2, so it matches just one of the section sizes used
             // below, and a loop bounded by the wrong picture would leave the smaller one. z has
             // to live until the call returns, since the picture is taken from it.
             cDIBSection z;
             testhilfe::FuelleFlach(z, 2, 2, {1, 2, 3});
             d.effectAlphaBlending(40, z.Picture(), p);
         }},
        {"Invert", [](cDIBSection& d, int32_t&) { d.effectInvert(); }},
        {"Kontrast", [](cDIBSection& d, int32_t& p) { d.effectKontrastBits(20, p); }},
        {"Brightness", [](cDIBSection& d, int32_t& p) { d.effectBrightnessBits(20, p); }},
        {"BrightnessFast", [](cDIBSection& d, int32_t& p) { d.effectBrightnessBitsFast(0, p); }},
        {"BrightnessTest", [](cDIBSection& d, int32_t& p) { d.effectBrightnessBitsTest(20, p); }},
        {"Intensiv", [](cDIBSection& d, int32_t& p) { d.effectIntensiv(50, p); }},
        {"Gamma", [](cDIBSection& d, int32_t& p) { d.effectGamma(150, p); }},
        {"Gray", [](cDIBSection& d, int32_t& p) { d.effectGrayBits(p); }},
        {"BlackAndWhite", [](cDIBSection& d, int32_t& p) { d.effectBlackAndWhite(100, p); }},
        {"BlackAndWhite2", [](cDIBSection& d, int32_t& p) { d.effectBlackAndWhite2(100, p); }},
        {"Saturation", [](cDIBSection& d, int32_t& p) { d.effectFarbeSaturation(50, 7, p); }},
        {"Neon", [](cDIBSection& d, int32_t& p) { d.effectNeon(p, 3, 0, true); }},
        {"Randomise", [](cDIBSection& d, int32_t& p) { d.effectRandomiseBits(p, false); }},
        {"RandomiseGrau", [](cDIBSection& d, int32_t& p) { d.effectRandomiseBits(p, true); }},
        {"Emboss", [](cDIBSection& d, int32_t& p) { d.effectEmbossBits(p); }},
        {"Frostglas", [](cDIBSection& d, int32_t& p) { d.effectFrostglas(9, p); }},
        {"Grid", [](cDIBSection& d, int32_t&) { d.effectGrid(1, 1); }},
        {"ReduceNoise", [](cDIBSection& d, int32_t& p) { d.EffectReduceNoise(p, -1, 0, 255, 4); }},
        {"SchaerfenBits", [](cDIBSection& d, int32_t& p) { d.effectSchaerfenBits(p); }},
        {"Schaerfen2", [](cDIBSection& d, int32_t& p) { d.effectSchaerfen2(p, 0); }},
        {"Weichzeichnen", [](cDIBSection& d, int32_t& p) { d.effectWeichzeichnen(p, 0); }},
        {"Einfaerben", [](cDIBSection& d, int32_t& p) { d.effectEinfaerben(p, 10, 20, 30, 5, 50); }},
        {"3D", [](cDIBSection& d, int32_t& p) { d.effect3D(p, 1); }},
        {"Kachel", [](cDIBSection& d, int32_t& p) { d.effectKachel(0, 0, p); }, true},
    };
}

// An object can lack a section in two ways: Create was never called, or ClearUp gave the section
// back. Both must behave alike.
TEST(DIBLeer, OhneAbschnittWirdNichtsAngefasst)
{
    for (bool geleert : {false, true}) {
        for (const auto& op : AlleOperationen()) {
            // A new object for each operation, so that none sees what another left behind.
            cDIBSection d;
            if (geleert) {
                ASSERT_TRUE(d.Create(5, 4));
                d.ClearUp();
            }
            // −7 is no progress value. Finding it afterwards means that the operation reported
            // nothing, and 100 means that it reported the end; a value in between would be a
            // report left unfinished.
            int32_t p = -7;
            op.lauf(d, p);
            // No operation may create a section or a device context by itself, not even one that
            // resizes.
            EXPECT_EQ(d.m_lPtr(), nullptr) << op.name;
            EXPECT_EQ(d.hdc(), nullptr) << op.name;
            EXPECT_TRUE(p == -7 || p == 100) << op.name << " " << p;
        }
    }
}

// A side of 1 leaves no neighbour along that axis, and 2 × 2 has no inner pixel, so loops that
// keep a distance from the edge have to run zero times.
TEST(DIBLeer, KleinsteAbschnitte)
{
    for (auto [w, h] : {std::pair{1, 1}, std::pair{1, 6}, std::pair{6, 1}, std::pair{2, 2}}) {
        for (const auto& op : AlleOperationen()) {
            cDIBSection d;
            // The values stay below 256, at most 40 × 5 + 3 = 203 and 30 × 5 + 1 = 151, so
            // different pixels keep different colours.
            testhilfe::Fuelle(d, w, h, [](int c, int r) {
                return testhilfe::Farbe{static_cast<uint8_t>(40 * c + 3), static_cast<uint8_t>(30 * r + 1), 99};
            });
            int32_t p = -7;
            op.lauf(d, p);
            // BrightnessFast keeps the size but is left out by name. The std::string is needed,
            // because comparing two const char pointers would compare addresses and not the text.
            if (!op.aendertGroesse && std::string(op.name) != "BrightnessFast") {
                // Widths 1, 2 and 6 take 3, 6 and 18 bytes. With rows padded to a multiple of 4
                // that leaves 1, 2 and 2 filler bytes, which a loop running too far would hit.
                EXPECT_TRUE(testhilfe::FuellbytesUnberuehrt(d)) << op.name << " " << w << "x" << h;
            }
            EXPECT_TRUE(p == -7 || p == 100) << op.name << " " << p;
        }
    }
}

}  // namespace

namespace {

// Runs operations with the largest and smallest int32_t, partly against each other in one call.
// Where an entry makes several calls, the later ones work on what the earlier ones left.
TEST(DIBLeer, GrenzwerteDerParameter)
{
    // kMin has no positive counterpart in 32 bits, so negating it overflows, as does adding 1 to
    // kMax. Being constexpr, both can be used in the lambdas without a capture.
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max(), kMin = std::numeric_limits<int32_t>::min();
    const std::vector<Operation> ops = {
        {"Kontrast", [](cDIBSection& d, int32_t& p) { d.effectKontrastBits(kMax, p); d.effectKontrastBits(kMin, p); }},
        {"Brightness", [](cDIBSection& d, int32_t& p) { d.effectBrightnessBits(kMax, p); d.effectBrightnessBits(kMin, p); }},
        {"Intensiv", [](cDIBSection& d, int32_t& p) { d.effectIntensiv(kMax, p); d.effectIntensiv(kMin, p); }},
        {"Gamma", [](cDIBSection& d, int32_t& p) { d.effectGamma(kMax, p); d.effectGamma(1, p); }},
        {"Saturation", [](cDIBSection& d, int32_t& p) { d.effectFarbeSaturation(kMax, 7, p); d.effectFarbeSaturation(kMin, 7, p); }},
        {"Neon", [](cDIBSection& d, int32_t& p) { d.effectNeon(p, kMax, 0, false); d.effectNeon(p, kMin, 1, true); }},
        {"Frostglas", [](cDIBSection& d, int32_t& p) { d.effectFrostglas(kMax, p); d.effectFrostglas(kMin, p); }},
        {"Rahmen", [](cDIBSection& d, int32_t& p) { d.effectRahmen(kMax, kMin, kMax, 0, p); d.effectRahmen(kMin, kMax, 3, 0, p); }},
        {"Buttonize", [](cDIBSection& d, int32_t& p) { d.effectButtonize(kMax, kMin, kMax, p); d.effectButtonize(kMin, kMax, 2, p); }},
        {"Wellen", [](cDIBSection& d, int32_t& p) { d.effectWaves(kMax, 0, p); d.effectRippleBits(kMax, kMin, p); }},
        {"Einfaerben", [](cDIBSection& d, int32_t& p) { d.effectEinfaerben(p, kMax, kMin, kMax, kMin, kMax); d.effectEinfaerben(p, 0, 0, 0, kMax, kMin); }},
        {"3D", [](cDIBSection& d, int32_t& p) { d.effect3D(p, kMin); d.effect3D(p, kMax); }},
        {"Schaerfen2", [](cDIBSection& d, int32_t& p) { d.effectSchaerfen2(p, kMax); d.effectSchaerfen2(p, kMin); }},
        {"ReduceNoise", [](cDIBSection& d, int32_t& p) { d.EffectReduceNoise(p, kMin, kMin, kMax, 3); }},
        {"Grid", [](cDIBSection& d, int32_t&) { d.effectGrid(kMax, kMax); }},
        {"Alpha", [](cDIBSection& d, int32_t& p) { d.effectAlphaBlending(kMin, nullptr, p); d.effectAlphaBlending(kMax, nullptr, p); }},
        {"Geometrie", [](cDIBSection& d, int32_t&) {
             // The new width would be 6 + 2 × 2147483647 = 4294967300, which cut to 32 bits reads
             // 4. The Create after it sets up a known 6 × 5 section for the next call; a failing
             // ASSERT_TRUE leaves just the lambda.
             d.effectErweitern(kMax, 0, kMax, 0);
             ASSERT_TRUE(d.Create(6, 5));
             // Here 6 − kMin = 2147483654, just above the largest int32_t.
             d.effectCut(kMin, 0, 0, 0);
             ASSERT_TRUE(d.Create(6, 5));
             // kMax extra copies and the original make 6 × 2147483648 = 12884901888 columns.
             d.effectKachelnSelbst(kMax, 0);
             ASSERT_TRUE(d.Create(6, 5));
             // The width with margins is 3 + 2 × 2147483647 = 4294967297, which cut to 32 bits
             // would look like a harmless 1.
             d.effectVerkleinern(3, 3, kMax, kMax);
         }},
    };
    for (const auto& op : ops) {
        cDIBSection d;
        testhilfe::Fuelle(d, 6, 5, [](int c, int r) {
            return testhilfe::Farbe{static_cast<uint8_t>(50 * c), static_cast<uint8_t>(60 * r), 127};
        });
        int32_t p = 0;
        // No pixel and no progress value is compared here: what counts is that the calls come
        // back.
        op.lauf(d, p);
        SCOPED_TRACE(op.name);
    }
}

}  // namespace
