// The photo designs: the metallic rendering, the metallic entries of the batch, and the general
// panel's set-up, test and entries.

#include <algorithm>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "support/TestUmgebung.h"
#include "tests/explorer/Explorertestbilder.h"
#include "tools/editor/Anpassung.h"
#include "tools/editor/BrisEff.h"
#include "tools/editor/Fotodesign.h"

namespace {

using explorertest::Bild;
using explorertest::Farbe;
using explorertest::Pixel;
using Dib = imaging::cDIBSection;

Farbe fotodesignMuster(int32_t x, int32_t y)
{
    return {static_cast<uint8_t>((x * 37 + y * 11) % 256), static_cast<uint8_t>((x * 5 + y * 29) % 256),
            static_cast<uint8_t>((x * y) % 256)};
}

bool pixelgleich(const Dib& a, const Dib& b)
{
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int32_t y = 0; y < a.Height(); ++y)
        for (int32_t x = 0; x < a.Width(); ++x)
            if (Pixel(a, x, y) != Pixel(b, x, y))
                return false;
    return true;
}

std::unique_ptr<Dib> metall(const Dib& quelle, int32_t staerke, int32_t modus, int32_t& status)
{
    auto ziel = std::make_unique<Dib>();
    ziel->Create(quelle.Width(), quelle.Height());
    editor::GPX_Metallic(ziel->hdc(), quelle.hdc(), 4, staerke, modus, status);
    return ziel;
}

TEST(Metallic, ModiStaerkeUndAmOrt)
{
    const auto quelle = Bild(13, 9, fotodesignMuster);
    int32_t status = -1;
    // Each mode casts the picture in its metal: on the mean of the picture, gold is warm (red well
    // over blue), ice cold (blue well over red), steel grey with a faint blue; green lies between.
    const struct {
        int32_t modus;
        const char* name;
        double rotUeberBlauMin, rotUeberBlauMax;
    } metalle[] = {
        {editor::kMetallGold, "Gold", 40, 255},
        {editor::kMetallEis, "Eis", -255, -40},
        {editor::kMetallStahl, "Stahl", -20, 0},
    };
    for (const auto& m : metalle) {
        const auto bild = metall(*quelle, 100, m.modus, status);
        EXPECT_EQ(status, 0) << m.name;
        double blau = 0, gruen = 0, rot = 0;
        for (int32_t y = 0; y < bild->Height(); ++y)
            for (int32_t x = 0; x < bild->Width(); ++x) {
                const Farbe f = Pixel(*bild, x, y);
                blau += f[0];
                gruen += f[1];
                rot += f[2];
            }
        const double n = bild->Width() * bild->Height();
        blau /= n, gruen /= n, rot /= n;
        EXPECT_GE(rot - blau, m.rotUeberBlauMin) << m.name << ": " << rot << " red, " << blau << " blue";
        EXPECT_LE(rot - blau, m.rotUeberBlauMax) << m.name << ": " << rot << " red, " << blau << " blue";
        EXPECT_GE(gruen, std::min(rot, blau)) << m.name;
        EXPECT_LE(gruen, std::max(rot, blau)) << m.name;
    }

    // The strength is the depth of the relief: at 0 a flat picture with one bright point stays
    // flat around the point; at 255 the point throws its relief on its diagonal neighbours.
    const auto punkt = Bild(5, 5, [](int32_t x, int32_t y) {
        return x == 2 && y == 2 ? Farbe{255, 255, 255} : Farbe{100, 100, 100};
    });
    const auto flach = metall(*punkt, 0, editor::kMetallGold, status);
    const Farbe grund = Pixel(*flach, 0, 0);
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 5; ++x)
            if (x != 2 || y != 2) {
                EXPECT_EQ(Pixel(*flach, x, y), grund) << x << "," << y;
            }
    const auto relief = metall(*punkt, 255, editor::kMetallGold, status);
    EXPECT_EQ(Pixel(*relief, 0, 0), grund);
    EXPECT_NE(Pixel(*relief, 1, 1), grund);
    EXPECT_NE(Pixel(*relief, 3, 3), grund);
    const auto gold = metall(*quelle, 100, editor::kMetallGold, status);

    // The same context as source and destination gives the same picture.
    auto amOrt = Bild(13, 9, fotodesignMuster);
    editor::GPX_Metallic(amOrt->hdc(), amOrt->hdc(), 4, 100, editor::kMetallGold, status);
    EXPECT_TRUE(pixelgleich(*amOrt, *gold));

    // An unknown mode copies the picture.
    EXPECT_TRUE(pixelgleich(*metall(*quelle, 100, 7, status), *quelle));
    EXPECT_EQ(status, 1);
    // One pixel, and contexts without a picture.
    const auto eins = Bild(1, 1, fotodesignMuster);
    metall(*eins, 255, editor::kMetallEis, status);
    EXPECT_EQ(status, 0);
    Dib leer;
    EXPECT_EQ(editor::GPX_Metallic(leer.hdc(), quelle->hdc(), 4, 10, 2, status), 2);
    EXPECT_EQ(editor::GPX_Metallic(quelle->hdc(), nullptr, 4, 10, 2, status), 2);
}

TEST(Metallic, ImStapelHoechstens1000PunkteLang)
{
    int32_t fortschritt = 0;
    editor::Anpassung anpassung(editor::Lauf::Stapel, fortschritt);
    // Worked at 1000 × 667 and scaled back.
    auto gross = Bild(3000, 2000, fotodesignMuster);
    EXPECT_EQ(anpassung.WendeAn(*gross, editor::TeileEintrag("Gold(10,0, 0)")), editor::Ausgang::Angewandt);
    EXPECT_EQ(gross->Width(), 3000);
    EXPECT_EQ(gross->Height(), 2000);
    // Worked at its own size: the same as the rendering itself.
    auto klein = Bild(1000, 800, fotodesignMuster);
    EXPECT_EQ(anpassung.WendeAn(*klein, editor::TeileEintrag("Eis(10,0, 0)")), editor::Ausgang::Angewandt);
    int32_t status = 0;
    EXPECT_TRUE(pixelgleich(*klein, *metall(*Bild(1000, 800, fotodesignMuster), 10, editor::kMetallEis, status)));
}

class FotodesignTest : public testhilfe::AlbumTest {};

TEST_F(FotodesignTest, EinrichtungUndEintraege)
{
    struct Fall {
        const char* schluessel;
        const char* eintrag;
        bool sicht1, sicht2, farbe;
    };
    const Fall faelle[] = {
        {"Einfärben", "Einfärben(0,0, 16744576)", true, true, true},
        {"Schwarz/Weiss", "Schwarz/Weiss(127,0, 16744576)", true, false, false},
        {"3D Effekt", "3D Effekt(1,0, 16744576)", true, false, false},
        {"Negativ", "Negativ(1,0, 16744576)", false, false, false},
        {"Frost-Glas", "Frost-Glas(4,0, 16744576)", true, false, false},
        {"Neon", "Neon(10,0, 16744576)", true, true, false},
        {"Intensiv", "Intensiv(50,0, 16744576)", true, false, false},
        {"Gamma", "Gamma(100,0, 16744576)", true, false, false},
        {"Gold", "Gold(0,0, 0)", true, false, false},  // the swatch goes to black
    };
    for (const Fall& f : faelle) {
        editor::Fotodesign panel;
        ASSERT_TRUE(panel.RichteEin(f.schluessel, "Text")) << f.schluessel;
        EXPECT_EQ(panel.Eintrag(f.schluessel), f.eintrag);
        EXPECT_EQ(panel.p1.sichtbar, f.sicht1) << f.schluessel;
        EXPECT_EQ(panel.p2.sichtbar, f.sicht2) << f.schluessel;
        EXPECT_EQ(panel.farbeSichtbar, f.farbe) << f.schluessel;
    }
    // The tint colour survives a design without a swatch; a group key changes nothing.
    editor::Fotodesign panel;
    panel.farbe = 0;
    panel.RichteEin("Neon", "Neon");
    panel.RichteEin("Einfärben", "Einfärben");
    EXPECT_EQ(panel.Eintrag("Einfärben"), "Einfärben(0,0, 0)");
    EXPECT_FALSE(panel.RichteEin("Umformen", "Umformen"));
    EXPECT_EQ(panel.caption, "2) Parameter auswählen (Einfärben)");
    // Typed text goes into the entry as it stands; the slider keeps its value.
    panel.p1.text = "abc";
    EXPECT_EQ(panel.Eintrag("Gamma"), "Gamma(abc,0, 0)");
    panel.p1.wert = -100;
    panel.p1.Change();
    EXPECT_EQ(panel.p1.text, "-100");

    album::kern().ProgrammOptionen.Sprache = "englisch";
    panel.RichteEin("Einfärben", "Coloration");
    EXPECT_EQ(panel.caption, "2) Select a parameter (Coloration)");
    EXPECT_EQ(panel.p2.beschriftung, "Hold Colors");
}

TEST_F(FotodesignTest, TestAusDerQuelle)
{
    const auto quelle = Bild(6, 5, fotodesignMuster);
    editor::Fotodesign panel;
    int32_t fortschritt = 0;
    Dib ergebnis;
    panel.RichteEin("Negativ", "Negativ");
    ASSERT_TRUE(panel.cmdTestAllgemein_Click("Negativ", *quelle, ergebnis, fortschritt));
    for (int32_t y = 0; y < 5; ++y)
        for (int32_t x = 0; x < 6; ++x) {
            const Farbe f = fotodesignMuster(x, y);
            EXPECT_EQ(Pixel(ergebnis, x, y), (Farbe{uint8_t(255 - f[0]), uint8_t(255 - f[1]), uint8_t(255 - f[2])}));
        }
    // Gamma at 0 has no defined result: the picture stays.
    panel.RichteEin("Gamma", "Gamma");
    panel.p1.wert = 0;
    ASSERT_TRUE(panel.cmdTestAllgemein_Click("Gamma", *quelle, ergebnis, fortschritt));
    EXPECT_TRUE(pixelgleich(ergebnis, *quelle));
    // No design, or no source picture: the result preview stays.
    EXPECT_FALSE(panel.cmdTestAllgemein_Click("Umformen", *quelle, ergebnis, fortschritt));
    EXPECT_FALSE(panel.cmdTestAllgemein_Click("Negativ", Dib(), ergebnis, fortschritt));
    EXPECT_TRUE(pixelgleich(ergebnis, *quelle));
}

}  // namespace
