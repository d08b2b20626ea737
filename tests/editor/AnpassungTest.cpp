// Applying adjustment entries: every entry against the effect it stands for, the deliberate
// differences between the list test and the batch, and entries that are unknown or damaged.

#include <functional>

#include <gtest/gtest.h>

#include "imaging/filter/mFilterG.h"
#include "platform/Zufall.h"
#include "support/TestUmgebung.h"
#include "tests/explorer/Explorertestbilder.h"
#include "tools/editor/Anpassung.h"
#include "tools/editor/BrisEff.h"

namespace {

using editor::Ausgang;
using editor::Lauf;
using explorertest::Bild;
using explorertest::Farbe;
using explorertest::Pixel;
using Dib = imaging::cDIBSection;

// 9 × 7: rows padded, every pixel different, no channel at its limits.
constexpr int32_t kB = 9, kH = 7;
Farbe anpassungMuster(int32_t x, int32_t y)
{
    return {static_cast<uint8_t>(20 + 25 * x), static_cast<uint8_t>(30 + 30 * y), static_cast<uint8_t>(200 - 9 * x - 7 * y)};
}

std::unique_ptr<Dib> quelle()
{
    return Bild(kB, kH, anpassungMuster);
}

::testing::AssertionResult gleich(const Dib& a, const Dib& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return ::testing::AssertionFailure() << "size " << a.Width() << "x" << a.Height() << " but expected "
                                             << b.Width() << "x" << b.Height();
    for (int32_t y = 0; y < a.Height(); ++y)
        for (int32_t x = 0; x < a.Width(); ++x)
            if (Pixel(a, x, y) != Pixel(b, x, y))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " differs";
    return ::testing::AssertionSuccess();
}

// Applies one entry line in one run to a fresh source picture.
std::unique_ptr<Dib> angewandt(Lauf lauf, const std::string& zeile, Ausgang erwartet = Ausgang::Angewandt)
{
    int32_t fortschritt = 0;
    editor::Anpassung anpassung(lauf, fortschritt);
    auto bild = quelle();
    EXPECT_EQ(anpassung.WendeAn(*bild, editor::TeileEintrag(zeile)), erwartet) << zeile;
    return bild;
}

TEST(Anpassung, Umwandlungen)
{
    EXPECT_EQ(editor::Ganz(" 5"), 5);
    EXPECT_EQ(editor::Ganz("-5"), -5);
    EXPECT_EQ(editor::Ganz("+90"), 90);
    EXPECT_EQ(editor::Ganz("2.5"), 2);  // halves to the even one
    EXPECT_EQ(editor::Ganz("3.5"), 4);
    for (const char* kein : {"", " ", ")", "abc", "5x", "1e99", "2147483648", "nan"})
        EXPECT_EQ(editor::Ganz(kein), std::nullopt) << kein;
    EXPECT_EQ(editor::Byte("255"), 255);
    EXPECT_EQ(editor::Byte("256"), std::nullopt);
    EXPECT_EQ(editor::Byte("-1"), std::nullopt);
    EXPECT_EQ(editor::Wahrheit("True"), true);
    EXPECT_EQ(editor::Wahrheit("FALSE"), false);
    EXPECT_EQ(editor::Wahrheit(" 0"), false);
    EXPECT_EQ(editor::Wahrheit("2"), true);
    EXPECT_EQ(editor::Wahrheit("ja"), std::nullopt);
}

// Entries that call the same effect with the same arguments in both runs.
TEST(Anpassung, JederEintragWieSeinEffekt)
{
    struct Fall {
        const char* zeile;
        std::function<void(Dib&, int32_t&)> effekt;
    };
    const Fall faelle[] = {
        {"WeichZ(0)", [](Dib& d, int32_t& p) { d.effectWeichzeichnen(p, 0); }},
        {"RedNoise(5,2,20, 1)", [](Dib& d, int32_t& p) { d.EffectReduceNoise(p, 5, 2, 20, 1, false); }},
        {"Button(5,10,2)", [](Dib& d, int32_t& p) { d.effectButtonize(5, 10, 2, p); }},
        {"Color(20, 7)", [](Dib& d, int32_t& p) { d.effectFarbeSaturation(20, 7, p); }},
        {"Blureffect", [](Dib& d, int32_t& p) { imaging::WendeFilterAn(3, d.hDib(), 0, p); }},
        {"Kontrast(5)", [](Dib& d, int32_t& p) { d.effectKontrastBits(5, p); }},
        {"Schwarz/Weiss(120,0, 0)", [](Dib& d, int32_t& p) { d.effectBlackAndWhite(120, p); }},
        {"3D Effekt(2,0, 0)", [](Dib& d, int32_t& p) { d.effect3D(p, 2); }},
        {"SW-Photo", [](Dib& d, int32_t& p) { d.effectGrayBits(p); }},
        {"Emboss", [](Dib& d, int32_t& p) { d.effectEmbossBits(p); }},
        {"Negativ(1,0, 16744576)", [](Dib& d, int32_t&) { d.effectInvert(); }},
        {"Intensiv(40,0, 0)", [](Dib& d, int32_t& p) { d.effectIntensiv(40, p); }},
        {"Gamma(150,0, 0)", [](Dib& d, int32_t& p) { d.effectGamma(150, p); }},
        {"Einfärben(10,20, 16744576)", [](Dib& d, int32_t& p) { d.effectEinfaerben(p, 128, 128, 255, 10, 20); }},
        {"Ripple(3,2)", [](Dib& d, int32_t& p) { d.effectRippleBits(3, 2, p); }},
        {"Kachel(0,1)", [](Dib& d, int32_t& p) { d.effectKachel(0, 1, p); }},
        {"Frost-Glas(5,0, 0)", [](Dib& d, int32_t& p) { d.effectFrostglas(5, p); }},
    };
    for (const Fall& f : faelle) {
        for (Lauf lauf : {Lauf::Listentest, Lauf::Stapel}) {
            SCOPED_TRACE(std::string(f.zeile) + (lauf == Lauf::Stapel ? " batch" : " list test"));
            platform::zufall().Setze(7);
            const auto bild = angewandt(lauf, f.zeile);
            platform::zufall().Setze(7);
            auto direkt = quelle();
            int32_t p = 0;
            f.effekt(*direkt, p);
            EXPECT_TRUE(gleich(*bild, *direkt));
        }
    }
    // The noise is seeded from the clock: it only has to change the picture.
    EXPECT_FALSE(gleich(*angewandt(Lauf::Stapel, "Zufall"), *quelle()));
}

// Entries where the list test and the batch differ on purpose.
TEST(Anpassung, ListentestUndStapelUnterscheidenSich)
{
    const auto bild = quelle();
    const auto direkt = [&](const std::function<void(Dib&, int32_t&)>& effekt) {
        auto d = quelle();
        int32_t p = 0;
        effekt(*d, p);
        return d;
    };

    // Neon: grey in the preview, coloured in the files.
    EXPECT_TRUE(gleich(*angewandt(Lauf::Listentest, "Neon(10,1, 0)"),
                       *direkt([](Dib& d, int32_t& p) { d.effectNeon(p, 10, 1, true); })));
    EXPECT_TRUE(gleich(*angewandt(Lauf::Stapel, "Neon(10,1, 0)"),
                       *direkt([](Dib& d, int32_t& p) { d.effectNeon(p, 10, 1, false); })));
    // Schärfen: fixed strength in the preview, the entry's in the files.
    EXPECT_TRUE(gleich(*angewandt(Lauf::Listentest, "Schärfen(3)"),
                       *direkt([](Dib& d, int32_t& p) { d.effectSchaerfenBits(p); })));
    EXPECT_TRUE(gleich(*angewandt(Lauf::Stapel, "Schärfen(3)"),
                       *direkt([](Dib& d, int32_t& p) { d.effectSchaerfen2(p, 3); })));
    // Helligkeit: the preview always takes the fast variant.
    EXPECT_TRUE(gleich(*angewandt(Lauf::Listentest, "Helligkeit(20, 1)"),
                       *direkt([](Dib& d, int32_t& p) { d.effectBrightnessBitsFast(20, p); })));
    EXPECT_TRUE(gleich(*angewandt(Lauf::Stapel, "Helligkeit(20, 1)"),
                       *direkt([](Dib& d, int32_t& p) { d.effectBrightnessBits(20, p); })));

    // Größe: the preview keeps its size.
    EXPECT_TRUE(gleich(*angewandt(Lauf::Listentest, "Größe(100,100,50,50,True)", Ausgang::Ohne), *bild));
    const auto halb = angewandt(Lauf::Stapel, "Größe(100,100,50,50,True)");
    EXPECT_EQ(halb->Width(), 4);  // 4.5 rounds to the even 4
    EXPECT_EQ(halb->Height(), 4);  // 3.5 to 4
    const auto fest = angewandt(Lauf::Stapel, "Größe(64,48,100,100,False)");
    EXPECT_EQ(fest->Width(), 64);
    EXPECT_EQ(fest->Height(), 48);

    // Drehen: the file takes the turned size, the preview stretches the turned picture over itself.
    Dib rechts;
    int32_t p = 0;
    bild->effectBildDrehen90power(0, rechts, p);
    EXPECT_TRUE(gleich(*angewandt(Lauf::Stapel, "Drehen(+90)"), rechts));
    Dib links;
    bild->effectBildDrehen90power(1, links, p);
    EXPECT_TRUE(gleich(*angewandt(Lauf::Stapel, "Drehen(-90)"), links));
    const auto vorschau = angewandt(Lauf::Listentest, "Drehen(+90)");
    EXPECT_EQ(vorschau->Width(), kB);
    EXPECT_EQ(vorschau->Height(), kH);
    EXPECT_TRUE(gleich(*angewandt(Lauf::Stapel, "Drehen(45)"), *bild));

    // Wave: the picture adapted doubles in the files and stays in the preview.
    const auto halbWelle = angewandt(Lauf::Stapel, "Wave( 10, 0)");
    EXPECT_TRUE(gleich(*halbWelle, *angewandt(Lauf::Listentest, "Wave( 10, 0)")));
    EXPECT_EQ(halbWelle->Height(), kH);
    for (int32_t x = 0; x < kB; ++x)  // the upper part stays: c = 4 of 7 rows cut, 3 rows kept
        for (int32_t y = 0; y < 3; ++y)
            EXPECT_EQ(Pixel(*halbWelle, x, y), anpassungMuster(x, y));
    const auto doppelt = angewandt(Lauf::Stapel, "Wave( 10, 1)");
    EXPECT_EQ(doppelt->Height(), 2 * kH);
    for (int32_t x = 0; x < kB; ++x)
        for (int32_t y = 0; y < kH; ++y)
            EXPECT_EQ(Pixel(*doppelt, x, y), anpassungMuster(x, y));
    EXPECT_EQ(angewandt(Lauf::Listentest, "Wave( 10, 1)")->Height(), kH);

    // Spiegeln: 1 left to right, 0 upside down; other values only in the preview (as true).
    const auto lr = angewandt(Lauf::Stapel, "Spiegeln( 1)");
    const auto ud = angewandt(Lauf::Stapel, "Spiegeln( 0)");
    for (int32_t y = 0; y < kH; ++y)
        for (int32_t x = 0; x < kB; ++x) {
            EXPECT_EQ(Pixel(*lr, x, y), anpassungMuster(kB - 1 - x, y));
            EXPECT_EQ(Pixel(*ud, x, y), anpassungMuster(x, kH - 1 - y));
        }
    EXPECT_TRUE(gleich(*angewandt(Lauf::Stapel, "Spiegeln(2)"), *bild));
    EXPECT_TRUE(gleich(*angewandt(Lauf::Listentest, "Spiegeln(2)"), *lr));

    // Kachel doubling: the file doubles, the preview keeps its size.
    EXPECT_EQ(angewandt(Lauf::Stapel, "Kachel(0,0)")->Width(), 2 * kB);
    EXPECT_EQ(angewandt(Lauf::Listentest, "Kachel(0,0)")->Width(), kB);

    // The metallic designs are for the files only.
    angewandt(Lauf::Listentest, "Gold(10,0, 0)", Ausgang::Ohne);
}

// Every name on its own: what each run makes of an entry without values shows that the name
// reaches its own row (effects without values apply, the others are invalid or left out).
TEST(Anpassung, JederNameOhneWerte)
{
    constexpr Ausgang A = Ausgang::Angewandt, U = Ausgang::Ungueltig, O = Ausgang::Ohne;
    struct Fall {
        const char* name;
        Ausgang listentest, stapel;
    };
    const Fall faelle[] = {
        {"WeichZ", U, U},     {"RedNoise", U, U},   {"Button", U, U},   {"Color", U, U},
        {"Blureffect", A, A}, {"Zufall", A, A},     {"Kontrast", U, U}, {"Schwarz/Weiss", U, U},
        {"3D Effekt", U, U},  {"Frost-Glas", U, U}, {"SW-Photo", A, A}, {"Emboss", A, A},
        {"Negativ", A, A},    {"Helligkeit", U, U}, {"Intensiv", U, U}, {"Gamma", U, U},
        {"Größe", O, U},      {"Einfärben", U, U},  {"Drehen", U, U},   {"Wave", U, U},
        {"Spiegeln", U, U},   {"Ripple", U, U},     {"Neon", U, U},     {"Schärfen", A, U},
        {"Kachel", U, U},     {"Rahmen", U, U},     {"Gold", O, U},     {"Eis", O, U},
        {"Stahl", O, U},
    };
    for (const Fall& f : faelle) {
        angewandt(Lauf::Listentest, f.name, f.listentest);
        angewandt(Lauf::Stapel, f.name, f.stapel);
    }
}

// Each metallic design renders in its own mode (the picture is small enough to stay unscaled).
TEST(Anpassung, MetallischeDesignsImStapel)
{
    const std::pair<const char*, int32_t> faelle[] = {
        {"Gold(30,0, 0)", editor::kMetallGold},
        {"Eis(30,0, 0)", editor::kMetallEis},
        {"Stahl(30,0, 0)", editor::kMetallStahl},
    };
    for (const auto& [zeile, modus] : faelle) {
        auto direkt = quelle();
        int32_t status = 0;
        editor::GPX_Metallic(direkt->hdc(), direkt->hdc(), 4, 30, modus, status);
        EXPECT_TRUE(gleich(*angewandt(Lauf::Stapel, zeile), *direkt)) << zeile;
    }
}

TEST(Anpassung, RahmenGrundUndInnenbild)
{
    for (Lauf lauf : {Lauf::Listentest, Lauf::Stapel}) {
        // A red ground (colour 255) against a black one, a frame 2 pixels thick, the picture
        // squeezed inside.
        const auto bild = angewandt(lauf, "Rahmen(0,0,2,255,)");
        const auto schwarz = angewandt(lauf, "Rahmen(0,0,2,0,)");
        EXPECT_EQ(bild->Width(), kB);
        const Farbe rot = Pixel(*bild, 0, 0), grund = Pixel(*schwarz, 0, 0);
        EXPECT_EQ(rot[0], grund[0]);
        EXPECT_EQ(rot[1], grund[1]);
        EXPECT_GT(rot[2], grund[2]);
        EXPECT_EQ(Pixel(*bild, 2, 2), anpassungMuster(0, 0));  // the inner area starts with the picture's corner
        // Thicker than half the picture: frame only, nothing mirrored inside.
        const auto dick = angewandt(lauf, "Rahmen(50,50,5,0,)");
        EXPECT_EQ(dick->Width(), kB);
    }
}

TEST(Anpassung, UnbekannteUndBeschaedigteEintraege)
{
    struct Fall {
        const char* zeile;
        Ausgang ausgang;
    };
    const Fall faelle[] = {
        {"", Ausgang::Ohne},
        {"Umformen(0,0, 0)", Ausgang::Unbekannt},
        {"kontrast(5)", Ausgang::Unbekannt},  // names are compared exactly
        {"Kontrast", Ausgang::Ungueltig},     // no parameter
        {"Kontrast()", Ausgang::Ungueltig},
        {"Kontrast(fünf)", Ausgang::Ungueltig},
        {"Schwarz/Weiss(300)", Ausgang::Ungueltig},
        {"Größe(0,0,0,0,True)", Ausgang::Ungueltig},
        {"Größe(100,100,100,100,Vielleicht)", Ausgang::Ungueltig},
        {"Größe(100000,100000,100,100,False)", Ausgang::Ungueltig},
        {"Rahmen(50,50,15,0)", Ausgang::Angewandt},  // no texture: the colour ground
        {"Rahmen(50,50,-3,0,)", Ausgang::Ungueltig},
    };
    const auto bild = quelle();
    for (const Fall& f : faelle) {
        const auto ergebnis = angewandt(Lauf::Stapel, f.zeile, f.ausgang);
        if (f.ausgang != Ausgang::Angewandt) {
            EXPECT_TRUE(gleich(*ergebnis, *bild)) << f.zeile;
        }
    }
}

// Every entry on the smallest pictures, where halves, frames and neighbourhoods have no room.
TEST(Anpassung, KleinsteBilder)
{
    const char* const zeilen[] = {
        "WeichZ(0)", "RedNoise(5,2,20, 4)", "Button(5,10,15)", "Color(20, 7)", "Blureffect", "Zufall",
        "Kontrast(5)", "Schwarz/Weiss(127,0, 0)", "3D Effekt(1,0, 0)", "Frost-Glas(4,0, 0)", "SW-Photo", "Emboss",
        "Negativ(1,0, 0)", "Helligkeit(20, 1)", "Helligkeit(20, 0)", "Intensiv(50,0, 0)", "Gamma(100,0, 0)",
        "Größe(100,100,50,50,True)", "Einfärben(0,0, 16744576)", "Drehen(+90)", "Drehen(-90)", "Wave( 10, 0)",
        "Wave( 10, 1)", "Spiegeln( 1)", "Spiegeln( 0)", "Ripple(10,10)", "Neon(10,0, 0)", "Schärfen(10)",
        "Kachel(0,0)", "Kachel(0,1)", "Rahmen(50,50,15,0,)", "Rahmen(50,50,0,255,)", "Gold(100,0, 0)",
    };
    for (const auto& [b, h] : {std::pair{1, 1}, std::pair{1, 3}, std::pair{3, 1}, std::pair{2, 2}})
        for (Lauf lauf : {Lauf::Listentest, Lauf::Stapel})
            for (const char* zeile : zeilen) {
                SCOPED_TRACE(std::string(zeile) + " on " + std::to_string(b) + "x" + std::to_string(h));
                int32_t fortschritt = 0;
                editor::Anpassung anpassung(lauf, fortschritt);
                auto bild = Bild(b, h, anpassungMuster);
                const Ausgang a = anpassung.WendeAn(*bild, editor::TeileEintrag(zeile));
                EXPECT_NE(a, Ausgang::Unbekannt);
                EXPECT_NE(bild->hdc(), nullptr);
                EXPECT_GE(bild->Width(), 1);
            }
}

TEST(Anpassung, ListeMeldetUebergangeneZeilen)
{
    int32_t fortschritt = 0;
    editor::Anpassung anpassung(Lauf::Stapel, fortschritt);
    int gemessen = 0;
    anpassung.helligkeitGemessen = [&](double ms) {
        EXPECT_GE(ms, 0);
        ++gemessen;
    };
    auto bild = quelle();
    const std::vector<std::string> zeilen{"Kontrast(5)", "Foto", "Helligkeit(10, 0)", "Kontrast()", ""};
    const auto probleme = editor::WendeListeAn(anpassung, *bild, zeilen);
    ASSERT_EQ(probleme.size(), 2u);
    EXPECT_EQ(probleme[0].zeile, 1u);
    EXPECT_EQ(probleme[0].ausgang, Ausgang::Unbekannt);
    EXPECT_EQ(probleme[1].zeile, 3u);
    EXPECT_EQ(probleme[1].ausgang, Ausgang::Ungueltig);
    EXPECT_EQ(gemessen, 1);
    EXPECT_EQ(editor::ProblemText(probleme[0], "Foto"), "Unbekannte Bildanpassung übergangen: Foto");
}

}  // namespace
