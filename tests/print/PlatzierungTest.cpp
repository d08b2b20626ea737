// Placement editing on the sheet without its window: the field cascades between sizes and per
// cents, the per-cent clamp, moving all pictures along, the step buttons, the quarter turn and the
// borderless layout. (The window's fields refuse what is typed there and hand the sheet numbers.)

#include <filesystem>
#include <memory>
#include <tuple>


#include <gtest/gtest.h>

#include "Blatthilfe.h"
#include "album/Kern.h"
#include "tools/print/Druckblatt.h"

namespace {

using druck::Feld;
using drucktest::kBlau;
using drucktest::kRot;

class PlatzierungTest : public drucktest::BlattTest {
protected:
    // One picture whose size as loaded is taken as `orgBreite` × `orgHoehe`, at 15 × 10 cm.
    void lade(float orgBreite, float orgHoehe, float breite = 15, float hoehe = 10)
    {
        bild("a.bmp", 30, 20, kRot);
        ASSERT_TRUE(drucktest::Lade(B(), {pfad("a.bmp")}).wert);
        B().OrgBreite[1] = orgBreite;
        B().OrgHoehe[1] = orgHoehe;
        B().PosBreite[1] = breite;
        B().PosHoehe[1] = hoehe;
        B().Image1_Click(1);
    }
    druck::Stufenknopf knopf(const std::string& name) const
    {
        for (const auto& k : druck::kStufenknoepfe)
            if (name == k.name)
                return k;
        ADD_FAILURE() << name;
        return druck::kStufenknoepfe[0];
    }
    void SetUp() override
    {
        BlattTest::SetUp();
        // The cases are written with the decimal point: the English program's form.
        album::kern().ProgrammOptionen.Sprache = "englisch";
        neu();
    }
    void neu() { mZeiger = std::make_unique<druck::Druckblatt>(mDrucker); }
    druck::Druckblatt& B() { return *mZeiger; }
    drucktest::Aufzeichner mDrucker;
    std::unique_ptr<druck::Druckblatt> mZeiger;
};

struct Kaskade {
    const char* fall;
    bool verzerrung;
    float hoehe;  // the picture's height before, cm
    Feld feld;
    double wert;
    const char* breiteAbs;
    const char* hoeheAbs;
    const char* breiteZoom;
    const char* hoeheZoom;
};

TEST_F(PlatzierungTest, FieldCascadesOnAPictureOf3000By2000Pixels)
{
    const Kaskade faelle[] = {
        // A size stays as typed; the other keeps the proportions, and both per cents show the size.
        {"the height follows the width typed", false, 10, Feld::BreiteAbs, 16, "16", "10.67", "0.53", "0.53"},
        {"a width whose per cent rounds as before", false, 10, Feld::BreiteAbs, 15.1, "15.1", "10.07", "0.5", "0.5"},
        {"the width follows the height typed", false, 10, Feld::HoeheAbs, 12.5, "18.75", "12.5", "0.62", "0.62"},
        {"a small width", false, 10, Feld::BreiteAbs, 1, "1", "0.67", "0.03", "0.03"},
        {"a width beyond 900 per cent is clamped", false, 10, Feld::BreiteAbs, 30000, "27000", "18000", "900", "900"},
        {"distortion: the height follows its own per cent", true, 10.07f, Feld::BreiteZoom, 0.6, "18", "10", "0.6", "0.5"},
        {"a per cent above 900", false, 10, Feld::BreiteZoom, 1000, "27000", "18000", "900", "900"},
        {"a negative per cent", false, 10, Feld::HoeheZoom, -5, "0", "0", "0", "0"},
        {"900 stays", true, 10, Feld::HoeheZoom, 900, "15", "18000", "0.5", "900"},
        {"distortion: a width stays as typed, the height as it was", true, 10, Feld::BreiteAbs, 3.5, "3.5", "10", "0.12", "0.5"},
    };
    for (const Kaskade& f : faelle) {
        SCOPED_TRACE(f.fall);
        neu();
        lade(3000, 2000, 15, f.hoehe);
        B().chkVerzerrungZulassen = f.verzerrung ? 1 : 0;
        B().Image1_Click(1);
        B().Timer2Aktiv = false;
        B().SetzeFeld(f.feld, f.wert);
        EXPECT_EQ(B().txtBreiteAbs, f.breiteAbs);
        EXPECT_EQ(B().txtHoeheAbs, f.hoeheAbs);
        EXPECT_EQ(B().txtBreiteZoom, f.breiteZoom);
        EXPECT_EQ(B().txtHoeheZoom, f.hoeheZoom);
        EXPECT_EQ(B().PosBreite[1], std::stof(f.breiteAbs));
        EXPECT_EQ(B().PosHoehe[1], std::stof(f.hoeheAbs));
        EXPECT_TRUE(B().Timer2Aktiv);
        // Each field's number is the one its text shows.
        for (size_t i = 0; i < druck::kFelder; ++i)
            EXPECT_EQ(album::Zahlanzeige(B().Wert(static_cast<Feld>(i))), B().Text(static_cast<Feld>(i))) << i;
    }
}

TEST_F(PlatzierungTest, FieldsShowTheirNumbersInTheProgramsLanguage)
{
    album::kern().ProgrammOptionen.Sprache = "deutsch";
    lade(100, 100, 12.5f, 10);
    ASSERT_EQ(B().txtBreiteAbs, "12,5");
    B().SetzeFeld(Feld::Links, 1.5);
    EXPECT_EQ(B().txtLinks, "1,5");
    EXPECT_EQ(B().PosLinks[1], 1.5f);
    // The same number written again changes nothing and restarts nothing.
    B().Timer2Aktiv = false;
    B().SetzeFeld(Feld::Links, 1.5);
    EXPECT_FALSE(B().Timer2Aktiv);
    album::kern().ProgrammOptionen.Sprache = "englisch";
    B().SetzeFeld(Feld::Links, 2.25);
    EXPECT_EQ(B().txtLinks, "2.25");
    EXPECT_EQ(B().PosLinks[1], 2.25f);
}

// The largest size a field takes follows the current picture: 900 per cent of its pixels as loaded,
// and never beyond 10000 cm.
TEST_F(PlatzierungTest, TheLargestSizeIsNineHundredPerCentOfThePicture)
{
    lade(640, 480);
    EXPECT_EQ(B().Regel(Feld::BreiteAbs).max, 5760);
    EXPECT_EQ(B().Regel(Feld::HoeheAbs).max, 4320);
    EXPECT_EQ(B().Regel(Feld::BreiteAbs).min, 0.01);
    EXPECT_EQ(B().Regel(Feld::BreiteZoom).max, 900);
    neu();
    lade(3000, 2000);
    EXPECT_EQ(B().Regel(Feld::BreiteAbs).max, 10000);
    EXPECT_EQ(B().Regel(Feld::HoeheAbs).max, 10000);
}

TEST_F(PlatzierungTest, WhileTheRefreshFillsTheFieldsTheyOnlyRecordTheirText)
{
    lade(3000, 2000);
    B().PosBreite[1] = 16;
    B().Image1_Click(1);
    EXPECT_EQ(B().txtBreiteAbs, "16");  // not pulled onto the per-cent grid
    EXPECT_EQ(B().Wert(Feld::BreiteAbs), 16);
    EXPECT_EQ(B().PosBreite[1], 16.f);
    EXPECT_FALSE(B().Timer2Aktiv);
}

TEST_F(PlatzierungTest, TakingAllPicturesAlongMovesThemByTheSameAmount)
{
    bild("a.bmp", 30, 20, kRot);
    ASSERT_TRUE(drucktest::Lade(B(), {pfad("a.bmp"), pfad("a.bmp"), pfad("a.bmp")}).wert);
    B().PosLinks = {0, 2, 5, 8};
    B().PosOben = {0, 1, 1, 4};
    B().Image1_Click(1);
    B().Label15_Click();
    B().SetzeFeld(Feld::Links, 3);
    EXPECT_EQ(B().PosLinks, (std::vector<float>{0, 3, 6, 9}));
    B().SetzeFeld(Feld::Oben, -1);
    EXPECT_EQ(B().PosOben, (std::vector<float>{0, -1, -1, 2}));
    // The apply step puts every frame on its stored position.
    B().UebernehmeFelder();
    for (int i = 1; i <= 3; ++i)
        EXPECT_DOUBLE_EQ(B().Image1[i].Left, B().shpSeitenrahmen.Left + B().PosLinks[i]) << i;
    B().Label15_Click();
    B().SetzeFeld(Feld::Links, 4);
    EXPECT_EQ(B().PosLinks, (std::vector<float>{0, 4, 6, 9}));
}

struct Schritt {
    const char* knopf;
    double vorher;
    const char* nachher;
};

TEST_F(PlatzierungTest, StepButtons)
{
    // 100 pixels each way: a per cent is the size in centimetres, so the cascades keep every value.
    const Schritt faelle[] = {
        {"cmdBreiteAbsMinus", 12.3, "12"},      {"cmdBreiteAbsPlus", 12.3, "13"},
        {"cmdBreiteAbsMinus", 12.25, "11.5"},   {"cmdBreiteAbsPlus", 12.25, "12.5"},
        {"cmdBreiteAbsMinusSmall", 12.3, "12.29"}, {"cmdBreiteAbsPlusSmall", 12.3, "12.31"},
        {"cmdHöheAbsMinus", 4.75, "4.5"},       {"cmdLinksPlus", -0.3, "0"},
        {"cmdObenminus", 0.2, "-0.5"},          {"cmdObenPlusSmall", 0, "0.01"},
        {"cmdBreiteProzPlus", 0.53, "2"},       {"cmdBreiteProzMinus", 0.53, "0"},
        {"cmdBreiteProzPlus", 900, "900"},      {"cmdHöheProzMinusSmall", 3, "2.99"},
        // Twice the value beyond the 16-bit range leaves the field as it is.
        {"cmdLinksPlus", 20000, "20000"},       {"cmdObenminus", -20000, "-20000"},
    };
    for (const Schritt& f : faelle) {
        SCOPED_TRACE(std::string(f.knopf) + " at " + std::to_string(f.vorher));
        neu();
        lade(100, 100);
        B().chkVerzerrungZulassen = 1;
        const druck::Stufenknopf k = knopf(f.knopf);
        B().SetzeFeld(k.feld, f.vorher);
        B().Stufenknopf_Click(k);
        EXPECT_EQ(B().Text(k.feld), f.nachher);
    }
}

TEST_F(PlatzierungTest, StepButtonsApplyAtOnceExceptTheHeightPerCents)
{
    lade(100, 100);
    for (const druck::Stufenknopf& k : druck::kStufenknoepfe) {
        SCOPED_TRACE(k.name);
        B().Timer2Aktiv = false;
        B().Stufenknopf_Click(k);
        // The apply step stops the timer; without it the restarted timer is left to run it.
        EXPECT_EQ(B().Timer2Aktiv, !k.sofort);
        EXPECT_EQ(k.sofort, k.feld != Feld::HoeheZoom);
    }
    B().SetzeFeld(Feld::BreiteAbs, 7);
    B().Stufenknopf_Click(knopf("cmdBreiteAbsPlus"));
    EXPECT_DOUBLE_EQ(B().Image1[1].Width, 7.5);
}

TEST_F(PlatzierungTest, TurningTwiceGivesBackTheLoadedOrientation)
{
    zweifarbig("a.bmp", 40, 30, kRot, kBlau);
    ASSERT_TRUE(drucktest::Lade(B(), {pfad("a.bmp")}).wert);
    B().Image1[1].Width = 12.4;
    B().Image1[1].Height = 8.6;
    const double links = B().Image1[1].Left;
    bool warBeschaeftigt = false;
    B().Anzeigen = [&] { warBeschaeftigt = B().DrehenLaeuft; };
    EXPECT_TRUE(drucktest::Drehe(B()));
    EXPECT_TRUE(warBeschaeftigt);
    EXPECT_FALSE(B().DrehenLaeuft);
    EXPECT_TRUE(B().BildGedreht[1]);
    EXPECT_EQ(B().OrgBreite[1], 30.f);
    EXPECT_EQ(B().OrgHoehe[1], 40.f);
    EXPECT_EQ(B().PosBreite[1], 9.f);
    EXPECT_EQ(B().PosHoehe[1], 12.f);
    EXPECT_EQ(B().txtBreiteAbs, "9");
    EXPECT_DOUBLE_EQ(B().Image1[1].Left, links);
    // Counter-clockwise: the red left half ends at the bottom.
    ASSERT_EQ(B().Vorschaubild[1]->Width(), 30);
    EXPECT_EQ(explorertest::Pixel(*B().Vorschaubild[1], 0, 0), kBlau);
    EXPECT_EQ(explorertest::Pixel(*B().Vorschaubild[1], 0, 39), kRot);

    EXPECT_TRUE(drucktest::Drehe(B()));
    EXPECT_FALSE(B().BildGedreht[1]);
    EXPECT_EQ(B().OrgBreite[1], 40.f);
    EXPECT_EQ(B().OrgHoehe[1], 30.f);
    EXPECT_EQ(B().PosBreite[1], 12.f);
    EXPECT_EQ(B().PosHoehe[1], 9.f);
    EXPECT_EQ(explorertest::Pixel(*B().Vorschaubild[1], 0, 0), kRot);
}

TEST_F(PlatzierungTest, ATurnBelongsToThePictureItStartedOn)
{
    bild("a.bmp", 40, 30, kRot);
    bild("b.bmp", 20, 10, kBlau);
    ASSERT_TRUE(drucktest::Lade(B(), {pfad("a.bmp"), pfad("b.bmp")}).wert);
    const float breiteB = B().PosBreite[2];
    // The user picks picture 2 while picture 1 turns.
    B().Anzeigen = [&] { B().Image1_Click(2); };
    EXPECT_TRUE(drucktest::Drehe(B()));
    EXPECT_TRUE(B().BildGedreht[1]);
    EXPECT_FALSE(B().BildGedreht[2]);
    EXPECT_EQ(B().OrgBreite[1], 30.f);
    EXPECT_EQ(B().OrgBreite[2], 20.f);
    EXPECT_EQ(B().PosBreite[2], breiteB);
    EXPECT_EQ(B().AktBild, 2);
}

TEST_F(PlatzierungTest, AFileGoneBeforeTheTurnTurnsNothing)
{
    lade(30, 20);
    const float breite = B().PosBreite[1];
    std::filesystem::remove(pfad("a.bmp"));
    for (const auto& [sprache, text, titel] :
         {std::tuple{"deutsch", "Das Bild kann nicht mehr gelesen werden und wird nicht gedreht:", "Drucken"},
          std::tuple{"englisch", "The picture can no longer be read and is not rotated:", "Printing"}}) {
        SCOPED_TRACE(sprache);
        album::kern().ProgrammOptionen.Sprache = sprache;
        const auto gedreht = drucktest::Drehe(B());
        ASSERT_TRUE(gedreht.grund());
        EXPECT_EQ(*gedreht.grund(),
                  (album::Nachricht{text + std::string("\r\n") + pfad("a.bmp"), album::Stil::Ausrufezeichen, titel}));
    }
    EXPECT_FALSE(B().BildGedreht[1]);
    EXPECT_EQ(B().PosBreite[1], breite);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    // Printing is kept out while a turn lasts.
    B().DrehenLaeuft = true;
    EXPECT_FALSE(drucktest::Drucke(B()).wert);
    EXPECT_EQ(mDrucker.begonnen, 0);
}

TEST_F(PlatzierungTest, BorderlessLaysThePicturesEdgeToEdgeAndCentresThem)
{
    lade(1000, 750);
    B().cmdRandlos_Click();
    EXPECT_EQ(B().PosBreite[1], 18.82f);
    EXPECT_EQ(B().PosHoehe[1], 14.12f);
    EXPECT_EQ(B().PosLinks[1], 0.09f);
    EXPECT_EQ(B().AktBild, 1);

    // A second picture of the same size does not fit beside the first: a new row, overlapping
    // the first by a millimetre.
    bild("b.bmp", 30, 20, kRot);
    druck::Druckblatt zwei(mDrucker);
    ASSERT_TRUE(drucktest::Lade(zwei, {pfad("b.bmp"), pfad("b.bmp")}).wert);
    zwei.OrgBreite = {0, 1000, 1000};
    zwei.OrgHoehe = {0, 750, 750};
    zwei.cmdRandlos_Click();
    EXPECT_EQ(zwei.PosLinks[1], zwei.PosLinks[2]);
    EXPECT_NEAR(zwei.PosOben[2] - zwei.PosOben[1], 14.116 - 0.1, 0.011);
    // Centred as a group on the printable area.
    EXPECT_NEAR(zwei.PosOben[1] + (zwei.PosOben[2] + zwei.PosHoehe[2]), 27.7, 0.02);
}

}  // namespace
