// Printing the sheet through a recording printer, the printer dialog, and saving and loading
// print templates through the window's commands.

#include <array>
#include <filesystem>
#include <utility>


#include <gtest/gtest.h>

#include "Blatthilfe.h"
#include "album/Kern.h"
#include "tools/print/Druckblatt.h"

namespace {

using drucktest::Aufzeichner;
using drucktest::kBlau;
using drucktest::kGruen;
using drucktest::kRot;

class DruckenTest : public drucktest::BlattTest {
protected:
    void SetUp() override
    {
        BlattTest::SetUp();
        bild("a.bmp", 40, 30, kRot);
        bild("b.bmp", 30, 40, kGruen);
        zweifarbig("c.bmp", 20, 10, kRot, kBlau);
        ASSERT_TRUE(drucktest::Lade(mBlatt, {pfad("a.bmp"), pfad("b.bmp"), pfad("c.bmp")}).wert);
    }
    Aufzeichner mDrucker;
    druck::Druckblatt mBlatt{mDrucker};
};

TEST_F(DruckenTest, EveryPictureGoesOnOnePageAtItsPlacementInFullSize)
{
    mBlatt.BildGedreht[3] = true;
    ASSERT_TRUE(drucktest::Drucke(mBlatt).wert);
    EXPECT_EQ(mDrucker.begonnen, 1);
    EXPECT_EQ(mDrucker.beendet, 1);
    EXPECT_EQ(mDrucker.abgebrochen, 0);
    ASSERT_EQ(mDrucker.zuege.size(), 3u);
    for (int i = 1; i <= 3; ++i) {
        const auto& z = mDrucker.zuege[static_cast<size_t>(i - 1)];
        EXPECT_NEAR(z.links, mBlatt.PosLinks[i], 1e-6) << i;
        EXPECT_NEAR(z.oben, mBlatt.PosOben[i], 1e-6);
        EXPECT_NEAR(z.breite, mBlatt.PosBreite[i], 1e-6);
        EXPECT_NEAR(z.hoehe, mBlatt.PosHoehe[i], 1e-6);
    }
    EXPECT_EQ(mDrucker.zuege[0].bildBreite, 40);
    EXPECT_EQ(mDrucker.zuege[1].obenLinks, kGruen);
    // The turned picture: width and height exchanged, its top edge now its left edge, so the top
    // left shows what was the top right (blue).
    EXPECT_EQ(mDrucker.zuege[2].bildBreite, 10);
    EXPECT_EQ(mDrucker.zuege[2].bildHoehe, 20);
    EXPECT_EQ(mDrucker.zuege[2].obenLinks, kBlau);
    EXPECT_EQ(mBlatt.AktBild, 3);
    EXPECT_FALSE(mBlatt.DruckLaeuft);
}

// A picture reaches the printer with the pixels its printed size takes at the printer's resolution:
// a large one reduced, a turned one turned after, a small one never enlarged; the printer draws it
// stretched into its placement all the same.
TEST_F(DruckenTest, EachPictureReachesThePrinterWithThePixelsItsPrintedSizeTakes)
{
    zweifarbig("gross.bmp", 600, 400, kRot, kBlau);
    struct {
        double aufloesung;
        std::array<std::pair<int32_t, int32_t>, 3> groessen;  // the pixels handed over, per picture
    } faelle[] = {
        {100, {{{200, 100}, {100, 200}, {40, 30}}}},
        {150, {{{300, 150}, {150, 300}, {40, 30}}}},
        {300, {{{600, 300}, {300, 600}, {40, 30}}}},  // no more than the picture has across
        {1200, {{{600, 400}, {400, 600}, {40, 30}}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.aufloesung);
        druck::Druckblatt blatt{mDrucker};
        ASSERT_TRUE(drucktest::Lade(blatt, {pfad("gross.bmp"), pfad("gross.bmp"), pfad("a.bmp")}).wert);
        blatt.BildGedreht[2] = true;
        // 2 × 1 inch, the turned one 1 × 2 inches, the small one 2 × 1.5 inches.
        blatt.UebernimmVorlage({{1, 1, 5.08f, 2.54f}, {8, 1, 2.54f, 5.08f}, {1, 8, 5.08f, 3.81f}});
        mDrucker.aufloesung = f.aufloesung;
        mDrucker.zuege.clear();
        ASSERT_TRUE(drucktest::Drucke(blatt).wert);
        ASSERT_EQ(mDrucker.zuege.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const auto& z = mDrucker.zuege[i];
            EXPECT_EQ(std::make_pair(z.bildBreite, z.bildHoehe), f.groessen[i]) << "picture " << i + 1;
            EXPECT_NEAR(z.breite, blatt.PosBreite[i + 1], 1e-6);
            EXPECT_NEAR(z.hoehe, blatt.PosHoehe[i + 1], 1e-6);
        }
        // Reduced by area means: the two halves keep their colours; the turned one shows the
        // right half (blue) on top.
        EXPECT_EQ(mDrucker.zuege[0].obenLinks, kRot);
        EXPECT_EQ(mDrucker.zuege[1].obenLinks, kBlau);
    }
}

TEST_F(DruckenTest, ThePreviewShowsTheSameRun)
{
    album::Nachrichten gemeldet;
    drucktest::Vorschau(mBlatt, [&](const album::Nachricht& n) { gemeldet.push_back(n); });
    EXPECT_TRUE(gemeldet.empty());
    EXPECT_EQ(mDrucker.vorschauen, 1);
    EXPECT_EQ(mDrucker.zuege.size(), 3u);
    EXPECT_EQ(mDrucker.beendet, 1);
}

TEST_F(DruckenTest, FieldsAreReadInTheProgramsLanguage)
{
    album::kern().ProgrammOptionen.Sprache = "deutsch";
    mBlatt.PosBreite[1] = 12.5f;
    ASSERT_TRUE(drucktest::Drucke(mBlatt).wert);
    EXPECT_DOUBLE_EQ(mDrucker.zuege[0].breite, 12.5);
}

TEST_F(DruckenTest, AnUnreadablePictureOrAPrinterFailureEndsTheDocumentUnprinted)
{
    std::filesystem::remove(pfad("b.bmp"));
    const auto unlesbar = drucktest::Drucke(mBlatt);
    EXPECT_FALSE(unlesbar.wert);
    EXPECT_EQ(mDrucker.abgebrochen, 1);
    EXPECT_EQ(mDrucker.beendet, 0);
    EXPECT_EQ(unlesbar.nachrichten,
              (album::Nachrichten{{"Das Bild kann nicht gelesen werden, der Druck wurde abgebrochen:\r\n" + pfad("b.bmp"),
                                   album::Stil::Stopp, "Drucken"}}));

    bild("b.bmp", 30, 40, kGruen);
    mDrucker.zuege.clear();
    mDrucker.zeichneScheitertBei = 1;
    // In the preview the run's message goes out as the run ends.
    album::Nachrichten gemeldet;
    drucktest::Vorschau(mBlatt, [&](const album::Nachricht& n) { gemeldet.push_back(n); });
    EXPECT_EQ(mDrucker.abgebrochen, 2);
    EXPECT_EQ(gemeldet, (album::Nachrichten{{"Der Drucker meldet einen Fehler, der Druck wurde abgebrochen.", album::Stil::Stopp,
                                             "Drucken"}}));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());

    // A printer that cannot start a document (or a cancelled PDF name) prints nothing.
    mDrucker.beginneGelingt = false;
    EXPECT_FALSE(drucktest::Drucke(mBlatt).wert);
    EXPECT_EQ(mDrucker.abgebrochen, 2);
}

TEST_F(DruckenTest, ASecondRunDialogAndTemplateLoadWaitForTheRunningOne)
{
    int innen = 0;
    mBlatt.Anzeigen = [&] {
        // The window goes on while the pictures are read: nothing else may start meanwhile.
        if (innen++ == 0) {
            EXPECT_FALSE(drucktest::Drucke(mBlatt).wert);
            mDrucker.dialogFlaeche = druck::Flaeche{27.7, 19};
            mBlatt.cmdDruckerEigenschaften_Click();
            EXPECT_TRUE(mBlatt.cmdLoad_Click().empty());
        }
    };
    ASSERT_TRUE(drucktest::Drucke(mBlatt).wert);
    EXPECT_EQ(mDrucker.begonnen, 1);
    EXPECT_DOUBLE_EQ(mDrucker.flaeche.breite, 19);
    EXPECT_TRUE(mDialoge->dateiAnfragen.empty());
}

TEST_F(DruckenTest, PrinterDialogRebuildsThePreviewOrChangesNothingWhenCancelled)
{
    const double vorher = mBlatt.shpSeitenrahmen.Width;
    mBlatt.cmdDruckerEigenschaften_Click();
    EXPECT_DOUBLE_EQ(mBlatt.shpSeitenrahmen.Width, vorher);
    mDrucker.dialogFlaeche = druck::Flaeche{27.7, 19};  // landscape
    mDrucker.name = "Anderer";
    mBlatt.Image1_Click(2);
    mBlatt.cmdDruckerEigenschaften_Click();
    EXPECT_DOUBLE_EQ(mBlatt.shpSeitenrahmen.Width, 27.7);
    EXPECT_DOUBLE_EQ(mBlatt.shpSeitenrahmen.Height, 19);
    EXPECT_EQ(mBlatt.lblAktiverDrucker, "Anderer");
    EXPECT_EQ(mBlatt.AktBild, 2);
    EXPECT_DOUBLE_EQ(mBlatt.Image1[2].Left, mBlatt.shpSeitenrahmen.Left + mBlatt.PosLinks[2]);
}

TEST_F(DruckenTest, TemplatesAreSavedAndLoadedThroughTheirDialogs)
{
    album::kern().ProgrammOptionen.Sprache = "deutsch";
    mBlatt.PosBreite[1] = 7.5f;
    mDialoge->dateien = {pfad("vorlage")};
    ASSERT_TRUE(mBlatt.cmdSave_Click());
    ASSERT_EQ(mDialoge->dateiAnfragen.size(), 1u);
    const album::DateiAnfrage& a = mDialoge->dateiAnfragen[0];
    EXPECT_EQ(a.titel, "Wähle Datei zum Speichern der Druckvorlage");
    EXPECT_EQ(a.filterIndex, 2);
    EXPECT_EQ(a.ordner, mOrdner);
    ASSERT_EQ(a.filter.size(), 2u);
    EXPECT_EQ(a.filter[1].beschreibung, "Druckvorlage (*.brp)");
    // A name typed without an ending becomes a template file.
    ASSERT_TRUE(std::filesystem::exists(pfad("vorlage.brp")));

    const auto vorher = mBlatt.PosLinks;
    mBlatt.PosBreite[1] = 1;
    mBlatt.PosLinks[3] = 99;
    mDialoge->dateien = {pfad("vorlage.brp")};
    EXPECT_TRUE(mBlatt.cmdLoad_Click().empty());
    EXPECT_EQ(mDialoge->dateiAnfragen[1].titel, "Wähle Datei zum Öffnen der Druckvorlage");
    EXPECT_EQ(mBlatt.PosBreite[1], 7.5f);
    EXPECT_EQ(mBlatt.PosLinks, vorher);
    EXPECT_DOUBLE_EQ(mBlatt.Image1[3].Left, mBlatt.shpSeitenrahmen.Left + vorher[3]);
    // The handles and fields follow the loaded placement at once.
    EXPECT_EQ(mBlatt.AktBild, 1);
    EXPECT_EQ(mBlatt.txtBreiteAbs, "7,5");
}

TEST_F(DruckenTest, ATemplateOfFewerPicturesPlacesThoseAndKeepsTheOthers)
{
    testhilfe::SchreibeBytes(pfad("kurz.brp"), {'1', '\r', '\n', '2', '\r', '\n', '3', '\r', '\n', '4', '\r', '\n'});
    auto erwartet = mBlatt.PosBreite;
    erwartet[1] = 3;
    mDialoge->dateien = {pfad("kurz.brp")};
    const auto kurz = mBlatt.cmdLoad_Click();
    EXPECT_EQ(mBlatt.PosBreite, erwartet);
    EXPECT_EQ(mBlatt.PosLinks[1], 1);
    EXPECT_EQ(mBlatt.PosHoehe[1], 4);
    ASSERT_EQ(kurz.size(), 1u);
    EXPECT_EQ(kurz[0].text.rfind("Die Druckvorlage enthält nur 1 von 3 Bildern:", 0), 0u);
    // A damaged one changes nothing.
    testhilfe::SchreibeBytes(pfad("kurz.brp"), {'1', '\r', '\n', 'x', '\r', '\n'});
    mDialoge->dateien = {pfad("kurz.brp")};
    const auto kaputt = mBlatt.cmdLoad_Click();
    EXPECT_EQ(mBlatt.PosBreite, erwartet);
    ASSERT_EQ(kaputt.size(), 1u);
    EXPECT_EQ(kaputt[0].text.rfind("Die Druckvorlage kann nicht gelesen werden:", 0), 0u);
    // A cancelled dialog does nothing.
    EXPECT_TRUE(mBlatt.cmdLoad_Click().empty());
    EXPECT_TRUE(mBlatt.cmdSave_Click());
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(DruckenTest, ATemplateOfMorePicturesSetsThoseOnTheSheet)
{
    mBlatt.UebernimmVorlage({{1, 2, 10, 7.5f}, {12, 2, 8, 6}, {0, 0, 1, 1}, {5, 5, 5, 5}});
    EXPECT_EQ(mBlatt.PosLinks, (std::vector<float>{0, 1, 12, 0}));
    EXPECT_EQ(mBlatt.PosHoehe, (std::vector<float>{0, 7.5f, 6, 1}));
}

}  // namespace
