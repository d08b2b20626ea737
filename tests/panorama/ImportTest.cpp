// The import from real files: JPEG sources copied byte for byte, other pictures re-encoded, working
// copies 200 high; unreadable pictures left out with a message, same-named sources kept apart,
// unequal sizes found; a whole run from the files leaves every source as it was.

#include <filesystem>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "imaging/Bildspeichern.h"
#include "imaging/JpegDatei.h"
#include "support/TestUmgebung.h"
#include "tests/panorama/Panoramatestbilder.h"
#include "tools/panorama/Import.h"

namespace {

// These tests run the import on real picture files and then check what later steps rely on. Cuts
// of one 900 by 300 scene are saved below the test's folder and listed in `ListBilder`, and
// `BilderImportieren` turns that list into `Quelle` records and copies on disk. `GetTempFile`
// names the copies, kind 0 for the working copy and kind 1 for the full-size one. The stitching
// calls need those records and copies, so an import has to come before them.
class Import : public testhilfe::AlbumTest {
protected:
    std::string Schreibe(const std::string& name, const imaging::cDIBSection& bild)
    {
        // Names such as "q/c.png" carry a subfolder, which must exist before the picture can be
        // written.
        std::filesystem::create_directories(std::filesystem::path(pfad(name)).parent_path());
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(imaging::SpeichereDIB(bild, pfad(name), 95)) << name;
        return pfad(name);
    }
    panotest::Szene mSzene{900, 300};
};

TEST_F(Import, KopienUndArbeitskopien)
{
    panowerk::Panoramamacher m(mOrdner);
    const std::string jpg = Schreibe("q/a.b.JPG", *mSzene.Ausschnitt(0, 0, 400, 300));
    const std::string png = Schreibe("q/c.png", *mSzene.Ausschnitt(300, 0, 400, 300));
    m.ListBilder = {jpg, png};
    const auto bericht = panowerk::BilderImportieren(m);
    EXPECT_TRUE(bericht.uebersprungen.empty());
    EXPECT_TRUE(bericht.gleicheGroesse);
    ASSERT_EQ(m.Quelle.size(), 2U);
    EXPECT_EQ(testhilfe::LiesBytes(m.GetTempFile(jpg, 1)), testhilfe::LiesBytes(jpg));
    // A JPEG file begins with 0xFF and a PNG file with 0x89, so this first byte shows the copy was
    // re-encoded although its source is a PNG.
    EXPECT_EQ(testhilfe::LiesBytes(m.GetTempFile(png, 1))[0], 0xFF);
    imaging::cDIBSection arbeit;
    ASSERT_TRUE(imaging::LoadJPG(arbeit, m.GetTempFile(png, 0)));
    EXPECT_EQ(arbeit.Width(), 267);  // 400 × 200 / 300 = 266.67
    EXPECT_EQ(arbeit.Height(), 200);
    EXPECT_EQ(m.Quelle[1].BreiteArbeit, 267);
    EXPECT_EQ(m.Quelle[1].BreiteOriginal, 400);
    EXPECT_EQ(m.Quelle[0].Quelldatei, jpg);
    EXPECT_EQ(m.lblStatus, "Fertig");
}

TEST_F(Import, UnlesbaresBleibtDraussenGleicheNamenBleibenGetrennt)
{
    panowerk::Panoramamacher m(mOrdner);
    const std::string a = Schreibe("eins/x.jpg", *mSzene.Ausschnitt(0, 0, 400, 300));
    const std::string b = Schreibe("zwei/x.jpg", *mSzene.Ausschnitt(250, 0, 400, 300));
    // The bytes open like a JPEG but hold no picture, so this entry exists and fails in decoding,
    // whereas "fehlt.png" is never written at all.
    testhilfe::SchreibeBytes(pfad("kaputt.jpg"), {0xFF, 0xD8, 0xFF, 1, 2, 3});
    // A bad entry stands between the two good ones, so leaving it out must close the gap and keep
    // the order.
    m.ListBilder = {a, pfad("kaputt.jpg"), b, pfad("fehlt.png")};
    const auto bericht = panowerk::BilderImportieren(m);
    EXPECT_EQ(bericht.uebersprungen, (std::vector<std::string>{pfad("kaputt.jpg"), pfad("fehlt.png")}));
    EXPECT_NE(panowerk::Meldungstext(bericht).find("kaputt.jpg"), std::string::npos);
    EXPECT_EQ(m.ListBilder, (std::vector<std::string>{a, b}));
    ASSERT_EQ(m.Quelle.size(), 2U);
    // Both sources are called x.jpg; with one shared copy name the second import would overwrite
    // the first picture's copy.
    EXPECT_NE(m.GetTempFile(a, 0), m.GetTempFile(b, 0));
    EXPECT_EQ(testhilfe::LiesBytes(m.GetTempFile(a, 1)), testhilfe::LiesBytes(a));
    EXPECT_EQ(testhilfe::LiesBytes(m.GetTempFile(b, 1)), testhilfe::LiesBytes(b));

    // From the files to the panorama: the seam of the two cuts, the sources unchanged.
    const auto vorherA = testhilfe::LiesBytes(a);
    const auto vorherB = testhilfe::LiesBytes(b);
    m.Opt360 = false;
    const auto lauf = m.cmdUeberl_Click();
    ASSERT_EQ(lauf.ergebnis, panowerk::Laufbericht::Ergebnis::Fertig) << panowerk::Meldungstext(lauf);
    // The second cut starts 250 columns further right; at working height 200 of 300 that is 166 in
    // whole numbers, so 165 to 167 pass.
    EXPECT_NEAR(m.Quelle[0].NahtX, 250 * 200 / 300, 1);
    ASSERT_EQ(m.PanoramaZusammensetzen(true).ergebnis, panowerk::Laufbericht::Ergebnis::Fertig);
    // An empty text means the file was written.
    EXPECT_EQ(panowerk::SchreibePanorama(m.ErgebnisBild, pfad("pano.jpg")), "");
    EXPECT_EQ(testhilfe::LiesBytes(a), vorherA);
    EXPECT_EQ(testhilfe::LiesBytes(b), vorherB);
}

// In test mode a JPEG the JPEG reader refuses is named in the trace log before the general reading
// takes it; a picture of another type is not.
TEST_F(Import, AbgelehntesJpegStehtImProtokoll)
{
    album::kern().Testmodus = true;
    const std::string protokoll = album::kern().Programmpfad + "Brist.txt";
    // A log left from earlier could satisfy or spoil the searches below.
    std::filesystem::remove(protokoll);
    panowerk::Panoramamacher m(mOrdner);
    testhilfe::SchreibeBytes(pfad("kaputt.jpg"), {0xFF, 0xD8, 0xFF, 1, 2, 3});
    const std::string png = Schreibe("c.png", *mSzene.Ausschnitt(300, 0, 400, 300));
    m.ListBilder = {pfad("kaputt.jpg"), png};
    (void)panowerk::BilderImportieren(m);
    // The switch lives in the shared `kern()`, so it is turned off once the import is done.
    album::kern().Testmodus = false;
    const auto bytes = testhilfe::LiesBytes(protokoll);
    const std::string spur(bytes.begin(), bytes.end());
    EXPECT_NE(spur.find("FrmBildviewer - erzeugeThumbNail --> Fehler beim laden: " + pfad("kaputt.jpg") + "  "),
              std::string::npos);
    EXPECT_EQ(spur.find("c.png"), std::string::npos);
}

TEST_F(Import, UngleicheGroessenWerdenErkannt)
{
    panowerk::Panoramamacher m(mOrdner);
    // Only the third picture's height differs, 290 against 300; one deviation is enough.
    m.ListBilder = {Schreibe("a.jpg", *mSzene.Ausschnitt(0, 0, 400, 300)),
                    Schreibe("b.jpg", *mSzene.Ausschnitt(0, 0, 400, 300)),
                    Schreibe("c.jpg", *mSzene.Ausschnitt(0, 0, 400, 290))};
    EXPECT_FALSE(panowerk::BilderImportieren(m).gleicheGroesse);
    EXPECT_EQ(m.cmdUeberl_Click().ergebnis, panowerk::Laufbericht::Ergebnis::Ungleich);
    // An empty list counts as equal in size, and importing it also drops the three earlier
    // records.
    m.ListBilder.clear();
    EXPECT_TRUE(panowerk::BilderImportieren(m).gleicheGroesse);
    EXPECT_TRUE(m.Quelle.empty());
}

}  // namespace
