// The section's effects with 1, 2 and 7 threads: the same bytes (fill bytes included), the same
// size and the same progress values as with one thread, on pictures from none at all (0 × 0) to
// large enough for bands of several rows, including a single pixel, one row, one column, an odd
// width and fewer rows than threads.

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "DibHilfen.h"
#include "platform/Baender.h"
#include "platform/Zufall.h"

namespace {

using imaging::cDIBSection;
using testhilfe::Fortschrittsprotokoll;

struct Groesse {
    int w, h;
    const char* name;
};

// Seven threads outnumber the rows of several of these pictures. No non-empty picture has a width
// divisible by four, so each has fill bytes in its rows: for width 7, 21 bytes are padded to 24.
constexpr Groesse kGroessen[] = {
    {0, 0, "kein Bild"},      {1, 1, "ein Punkt"},       {9, 1, "eine Zeile"},
    {1, 9, "eine Spalte"},    {7, 5, "ungerade Breite"}, {11, 3, "weniger Zeilen als Faeden"},
    {53, 1000, "hoch"},        {401, 67, "breit"},
};

// Runs one effect; the result is the section or, for the turn and the resampling, `ziel`.
using Lauf = std::function<void(cDIBSection& d, std::unique_ptr<cDIBSection>& ziel, int32_t& p)>;

// Built on the first call and shared by later ones. Effect parameters are fixed here, and an entry
// that leaves ziel null has its result read from the section itself.
const std::vector<std::pair<std::string, Lauf>>& Effekte()
{
    static const std::vector<std::pair<std::string, Lauf>> alle = {
        {"Farbflaeche", [](cDIBSection& d, auto&, int32_t&) { d.effectFarbflaeche(0x123456); }},
        {"Rahmen", [](cDIBSection& d, auto&, int32_t& p) { d.effectRahmen(80, 30, 4, 0, p); }},
        {"Button", [](cDIBSection& d, auto&, int32_t& p) { d.effectButtonize(60, 40, 3, p); }},
        {"Wellen", [](cDIBSection& d, auto&, int32_t& p) { d.effectWaves(5, 1, p); }},
        {"Ripple", [](cDIBSection& d, auto&, int32_t& p) { d.effectRippleBits(7, 4, p); }},
        {"Kontrast", [](cDIBSection& d, auto&, int32_t& p) { d.effectKontrastBits(30, p); }},
        {"Helligkeit", [](cDIBSection& d, auto&, int32_t& p) { d.effectBrightnessBits(-20, p); }},
        {"HelligkeitSchnell", [](cDIBSection& d, auto&, int32_t& p) { d.effectBrightnessBitsFast(15, p); }},
        {"HelligkeitTest", [](cDIBSection& d, auto&, int32_t& p) { d.effectBrightnessBitsTest(15, p); }},
        {"Intensiv", [](cDIBSection& d, auto&, int32_t& p) { d.effectIntensiv(60, p); }},
        {"Gamma", [](cDIBSection& d, auto&, int32_t& p) { d.effectGamma(170, p); }},
        {"Grau", [](cDIBSection& d, auto&, int32_t& p) { d.effectGrayBits(p); }},
        {"SchwarzWeiss", [](cDIBSection& d, auto&, int32_t& p) { d.effectBlackAndWhite(120, p); }},
        {"Saettigung", [](cDIBSection& d, auto&, int32_t& p) { d.effectFarbeSaturation(40, 6, p); }},
        {"Neon", [](cDIBSection& d, auto&, int32_t& p) { d.effectNeon(p, 17, 0, false); }},
        {"NeonGrau", [](cDIBSection& d, auto&, int32_t& p) { d.effectNeon(p, 3, 1, true); }},
        {"Relief", [](cDIBSection& d, auto&, int32_t& p) { d.effectEmbossBits(p); }},
        {"Frostglas", [](cDIBSection& d, auto&, int32_t& p) { d.effectFrostglas(3, p); }},
        {"Entrauschen2", [](cDIBSection& d, auto&, int32_t& p) { d.EffectReduceNoise(p, 2, 5, 120, 2); }},
        {"Entrauschen3", [](cDIBSection& d, auto&, int32_t& p) { d.EffectReduceNoise(p, 1, 5, 120, 3, true); }},
        {"Entrauschen4", [](cDIBSection& d, auto&, int32_t& p) { d.EffectReduceNoise(p, 1, 5, 120, 4); }},
        {"SchaerfenBits", [](cDIBSection& d, auto&, int32_t& p) { d.effectSchaerfenBits(p); }},
        {"Schaerfen2", [](cDIBSection& d, auto&, int32_t& p) { d.effectSchaerfen2(p, 10); }},
        {"Weichzeichnen", [](cDIBSection& d, auto&, int32_t& p) { d.effectWeichzeichnen(p, 0); }},
        {"Einfaerben", [](cDIBSection& d, auto&, int32_t& p) { d.effectEinfaerben(p, 200, 90, 30, 10, 40); }},
        {"3D", [](cDIBSection& d, auto&, int32_t& p) { d.effect3D(p, 1); }},
        {"Drehen", [](cDIBSection& d, std::unique_ptr<cDIBSection>& z, int32_t& p) {
             z = std::make_unique<cDIBSection>();
             d.effectBildDrehen90power(1, *z, p);
         }},
        {"DrehenQuadrat", [](cDIBSection& d, auto&, int32_t& p) {
             int32_t bw = d.Width(), bh = d.Height();
             d.effectBildDrehen90(bw, bh, 0, p);
         }},
        {"Resample", [](cDIBSection& d, std::unique_ptr<cDIBSection>& z, int32_t&) {
             // The + 1 keeps both sizes at 1 or more, even for the empty picture; 53 x 1000
             // becomes 36 wide and 501 high.
             z = d.Resample(d.Height() / 2 + 1, d.Width() * 2 / 3 + 1);
         }},
    };
    return alle;
}

struct Ergebnis {
    std::vector<uint8_t> bytes;
    int32_t w = 0, h = 0;
    std::vector<int32_t> gemeldet;
    int32_t progress = 0;
};

// Does one run from a fresh section. Between two calls that are compared only faeden may differ,
// so both sources of randomness are seeded in here.
Ergebnis Laufe(const Lauf& lauf, const Groesse& g, int faeden)
{
    platform::SetzeFaeden(faeden);
    // This generator is shared between runs; without the reset a second run could start elsewhere
    // in its sequence and differ for reasons unrelated to threads.
    platform::zufall().Setze(7);
    cDIBSection d;
    if (g.w > 0 && g.h > 0) {
        // The seed depends on the size alone, 7 x 5 giving 7005, so each thread count starts from
        // the same picture.
        std::mt19937 zufall(static_cast<unsigned>(g.w * 1000 + g.h));
        testhilfe::Fuelle(d, g.w, g.h, [&](int, int) {
            return testhilfe::Farbe{static_cast<uint8_t>(zufall()), static_cast<uint8_t>(zufall()),
                                    static_cast<uint8_t>(zufall())};
        });
    } else {
        // Create has to refuse 0 x 0; the effect is then still called on the section without
        // pixels.
        EXPECT_FALSE(d.Create(g.w, g.h));
    }
    std::unique_ptr<cDIBSection> ziel;
    Ergebnis e;
    {
        // The log must exist before the effect starts, and its values are copied out before the
        // block ends and destroys it.
        const Fortschrittsprotokoll protokoll(e.progress);
        lauf(d, ziel, e.progress);
        e.gemeldet = protokoll.werte;
    }
    const cDIBSection& bild = ziel ? *ziel : d;
    if (bild.m_lPtr())
        e.bytes = testhilfe::Bytes(bild);
    e.w = bild.Width();
    e.h = bild.Height();
    return e;
}

class DIBFaedenTest : public ::testing::Test {
protected:
    // The thread count outlives a test, so it is set back to 0 here, which also happens after a
    // failed ASSERT.
    void TearDown() override { platform::SetzeFaeden(0); }
};

TEST_F(DIBFaedenTest, JedeFadenzahlGibtDieBytesUndMeldungenEinesFadens)
{
    for (const Groesse& g : kGroessen)
        for (const auto& [name, lauf] : Effekte()) {
            const Ergebnis einer = Laufe(lauf, g, 1);
            for (const int faeden : {2, 7}) {
                const Ergebnis mehrere = Laufe(lauf, g, faeden);
                const std::string fall = name + ", " + g.name + ", " + std::to_string(faeden) + " threads";
                EXPECT_TRUE(mehrere.bytes == einer.bytes) << fall;
                EXPECT_EQ(mehrere.w, einer.w) << fall;
                EXPECT_EQ(mehrere.h, einer.h) << fall;
                // The whole sequence must match, so a value repeated, left out or reported out of
                // order fails even if the final value is right.
                EXPECT_EQ(mehrere.gemeldet, einer.gemeldet) << fall;
                EXPECT_EQ(mehrere.progress, einer.progress) << fall;
            }
        }
}

TEST_F(DIBFaedenTest, DasReliefLiestAnBandgrenzenDieUnveraendertenPartner)
{
    // Each byte against the byte one pixel right and one row up (memory order) of the input,
    // worked out here from a copy, on a picture tall enough for bands of several rows.
    for (const int faeden : {1, 2, 7}) {
        platform::SetzeFaeden(faeden);
        cDIBSection d;
        std::mt19937 zufall(11);
        testhilfe::Fuelle(d, 17, 300, [&](int, int) {
            return testhilfe::Farbe{static_cast<uint8_t>(zufall()), static_cast<uint8_t>(zufall()),
                                    static_cast<uint8_t>(zufall())};
        });
        // effectEmbossBits writes into the same section, so the input has to be copied before the
        // call.
        const std::vector<uint8_t> ein = testhilfe::Bytes(d);
        int32_t p = 0;
        d.effectEmbossBits(p);
        const size_t stride = static_cast<size_t>(d.BytesPerScanLine());
        // The last row has no partner row and is left out, as are the first and last pixel of each
        // row: x runs from 3 to 47, and the partner of 47 is byte 50, the last of the 51 picture
        // bytes.
        for (size_t y = 0; y + 1 < 300; ++y)
            for (size_t x = 3; x + 4 <= 3 * 17; ++x) {
                // abs covers the whole sum, so a negative value is mirrored, not clamped to 0: 10
                // against 200 gives |10 - 200 + 128| = 62. Large ones are capped, 250 against 20
                // giving 358 and then 255. A band reading a partner row that its neighbour had
                // already rewritten would miss these values.
                const int v = std::abs(ein[y * stride + x] - ein[(y + 1) * stride + x + 3] + 128);
                ASSERT_EQ(d.m_lPtr()[y * stride + x], std::min(v, 255)) << x << "," << y << ", " << faeden << " threads";
            }
        // The 51 picture bytes leave one fill byte in a row of 52, which the loop above does not
        // look at.
        EXPECT_TRUE(testhilfe::FuellbytesUnberuehrt(d));
    }
}

}  // namespace
