// Printing the sheet through Qt's printing into a PDF file, read back with poppler's tools: one
// A4 page, every picture where its placement says, a turned picture turned counter-clockwise.

#include <filesystem>

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "Anwendung.h"
#include "Blatthilfe.h"
#include "support/Wartefrist.h"
#include "album/Kern.h"
#include "tools/print/Druckblatt.h"
#include "tools/print/fenster/QtDrucker.h"

namespace {

using drucktest::kBlau;
using drucktest::kGruen;
using drucktest::kRot;
using explorertest::Farbe;

// Each test prints to blatt.pdf, renders that to seite.png and compares single pixels with the
// colours expected at points given in centimetres.
class PdfDruckTest : public drucktest::BlattTest {
protected:
    static void SetUpTestSuite() { drucktest::SichereAnwendung(); }
    void SetUp() override
    {
        BlattTest::SetUp();
        mDrucker.SetzePdf(pfad("blatt.pdf"));
    }
    // The page at 72 dots an inch; nullopt (and the test skipped) without poppler's tools.
    std::optional<QImage> seite()
    {
        const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
        if (pdftoppm.isEmpty())
            return std::nullopt;
        QProcess p;
        // At 72 dots an inch one pixel is one PDF point. The option -singlefile keeps the page
        // number out of the name, so the result is exactly seite.png.
        p.start(pdftoppm, {"-r", "72", "-png", "-singlefile", QString::fromStdString(pfad("blatt.pdf")),
                           QString::fromStdString(pfad("seite"))});
        // EXPECT is used because ASSERT returns without a value, which a function returning an
        // image does not allow.
        EXPECT_TRUE(p.waitForFinished(testhilfe::kWartefristMs));
        QImage bild(QString::fromStdString(pfad("seite.png")));
        EXPECT_FALSE(bild.isNull());
        return bild.convertToFormat(QImage::Format_RGB888);
    }
    // The colour at a point in centimetres from the printable area's top-left corner (1 cm margins).
    static Farbe farbe(const QImage& seite, double xCm, double yCm)
    {
        // The 1 cm margin is added before converting: x = 4 gives 5 × 72 / 2.54 = 141.7, hence
        // pixel 141.
        const QColor c = seite.pixelColor(static_cast<int>((1 + xCm) * 72 / 2.54), static_cast<int>((1 + yCm) * 72 / 2.54));
        // Farbe takes blue first, then green and red.
        return {static_cast<uint8_t>(c.blue()), static_cast<uint8_t>(c.green()), static_cast<uint8_t>(c.red())};
    }
    druck::QtDrucker mDrucker;
};

constexpr Farbe kWeiss{255, 255, 255};

TEST_F(PdfDruckTest, ThreePicturesLandOnOnePageWhereTheirPlacementsSay)
{
    bild("a.bmp", 40, 30, kRot);
    bild("b.bmp", 30, 40, kGruen);
    zweifarbig("c.bmp", 40, 20, kRot, kBlau);
    druck::Druckblatt blatt(mDrucker);
    ASSERT_TRUE(drucktest::Lade(blatt, {pfad("a.bmp"), pfad("b.bmp"), pfad("c.bmp")}).wert);
    EXPECT_EQ(blatt.lblAktiverDrucker, "PDF");
    // A4 is 21 × 29.7 cm. A margin of 1 cm on each side leaves 19 × 27.7.
    EXPECT_DOUBLE_EQ(blatt.shpSeitenrahmen.Width, 19);
    EXPECT_NEAR(blatt.shpSeitenrahmen.Height, 27.7, 1e-9);
    blatt.UebernimmVorlage({{1, 1, 6, 4.5f}, {10, 1, 4, 6}, {2, 12, 8, 12}});
    // The placement describes the picture as it lies on the page, after the turn: 8 cm wide and 12
    // cm high, although the file is wider than it is high.
    blatt.BildGedreht[3] = true;
    ASSERT_TRUE(drucktest::Drucke(blatt).wert);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    // Written under its name only when complete: no temporary file is left.
    for (const auto& e : std::filesystem::directory_iterator(mOrdner))
        EXPECT_FALSE(e.path().filename().string().ends_with(".part"));

    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    // Everything up to here is checked even without the tools; only reading the PDF back is
    // skipped.
    if (pdfinfo.isEmpty())
        GTEST_SKIP() << "poppler's tools are not installed";
    QProcess info;
    info.start(pdfinfo, {QString::fromStdString(pfad("blatt.pdf"))});
    ASSERT_TRUE(info.waitForFinished(testhilfe::kWartefristMs));
    const QString ausgabe = info.readAllStandardOutput();
    // The line end after the 1 keeps page counts such as 10 from matching.
    EXPECT_TRUE(ausgabe.contains(QRegularExpression("Pages:\\s+1\\n"))) << ausgabe.toStdString();
    EXPECT_TRUE(ausgabe.contains("(A4)")) << ausgabe.toStdString();

    const auto s = seite();
    ASSERT_TRUE(s);
    // A4 measures 595 × 842 points, here one pixel each.
    EXPECT_EQ(s->width(), 595);
    EXPECT_EQ(s->height(), 842);
    const auto nahe = [](Farbe a, Farbe b) { return explorertest::Nahe(a, b, 8); };
    // The first picture covers 1 to 7 cm across and 1 to 5.5 cm down, so this is its centre. The
    // next two points lie 0.2 cm outside its left and right edges, about six pixels, so a small
    // shift would show.
    EXPECT_TRUE(nahe(farbe(*s, 4, 3.25), kRot));
    EXPECT_TRUE(nahe(farbe(*s, 0.8, 3.25), kWeiss));
    EXPECT_TRUE(nahe(farbe(*s, 7.2, 3.25), kWeiss));
    // The second picture covers 10 to 14 cm across and 1 to 7 cm down; the point after this one is
    // just below it.
    EXPECT_TRUE(nahe(farbe(*s, 12, 4), kGruen));
    EXPECT_TRUE(nahe(farbe(*s, 12, 7.2), kWeiss));
    // Turned counter-clockwise: the left half (red) comes out at the bottom, the right (blue) on top.
    EXPECT_TRUE(nahe(farbe(*s, 6, 14), kBlau));
    // The third picture reaches from 12 to 24 cm down and its colours meet at 18. The points at 14
    // and 22 sit well inside the two halves, and 24.3 is just below the picture.
    EXPECT_TRUE(nahe(farbe(*s, 6, 22), kRot));
    EXPECT_TRUE(nahe(farbe(*s, 6, 24.3), kWeiss));
}

TEST_F(PdfDruckTest, AWidthOfTwelveCommaFiveIsPrintedTwelveAndAHalfCentimetresWide)
{
    album::kern().ProgrammOptionen.Sprache = "deutsch";
    bild("a.bmp", 40, 30, kGruen);
    druck::Druckblatt blatt(mDrucker);
    ASSERT_TRUE(drucktest::Lade(blatt, {pfad("a.bmp")}).wert);
    // Left 2 plus width 12.5 puts the right edge at 14.5 cm.
    blatt.UebernimmVorlage({{2, 2, 12.5f, 3}});
    EXPECT_EQ(blatt.txtBreiteAbs, "12,5");
    ASSERT_TRUE(drucktest::Drucke(blatt).wert);
    const auto s = seite();
    if (!s)
        GTEST_SKIP() << "poppler's tools are not installed";
    // The two points lie 0.2 cm either side of that edge. Had the width been cut to 12 at the
    // comma, the picture would end at 14 and this point would be white.
    EXPECT_TRUE(explorertest::Nahe(farbe(*s, 14.3, 3.5), kGruen, 8));
    EXPECT_TRUE(explorertest::Nahe(farbe(*s, 14.7, 3.5), kWeiss, 8));
}

TEST_F(PdfDruckTest, AnEditedPlacementIsWhereThePictureLands)
{
    zweifarbig("a.bmp", 40, 30, kRot, kBlau);
    druck::Druckblatt blatt(mDrucker);
    ASSERT_TRUE(drucktest::Lade(blatt, {pfad("a.bmp")}).wert);
    blatt.Label16_Click();  // distortion allowed
    blatt.SetzeFeld(druck::Feld::Links, 2);
    blatt.SetzeFeld(druck::Feld::Oben, 3);
    blatt.SetzeFeld(druck::Feld::BreiteAbs, 8);
    blatt.SetzeFeld(druck::Feld::HoeheAbs, 6);
    // The fields change the stored placement, and this step carries it over to the frame. The turn
    // starts from the frame's size, so it has to come first.
    blatt.UebernehmeFelder();
    // Turned, then half a centimetre to the right: 6 × 8 cm at (2.5 cm, 3 cm).
    ASSERT_TRUE(drucktest::Drehe(blatt));
    // Moves the left edge on by half a centimetre, from 2 to 2.5.
    for (const auto& k : druck::kStufenknoepfe)
        if (std::string(k.name) == "cmdLinksPlus")
            blatt.Stufenknopf_Click(k);
    EXPECT_EQ(blatt.PosLinks[1], 2.5f);
    EXPECT_EQ(blatt.PosBreite[1], 6.f);
    EXPECT_EQ(blatt.PosHoehe[1], 8.f);
    ASSERT_TRUE(drucktest::Drucke(blatt).wert);
    const auto s = seite();
    if (!s)
        GTEST_SKIP() << "poppler's tools are not installed";
    const auto nahe = [](Farbe a, Farbe b) { return explorertest::Nahe(a, b, 8); };
    // The turned picture covers 2.5 to 8.5 cm across and 3 to 11 cm down, with its colours meeting
    // at 7. Blue, the right half of the file, is on top after the counter-clockwise turn.
    EXPECT_TRUE(nahe(farbe(*s, 5.5, 4), kBlau));
    EXPECT_TRUE(nahe(farbe(*s, 5.5, 10), kRot));
    // This point and the two after it lie 0.3 cm outside the left, right and bottom edges.
    EXPECT_TRUE(nahe(farbe(*s, 2.2, 7), kWeiss));
    EXPECT_TRUE(nahe(farbe(*s, 8.8, 7), kWeiss));
    EXPECT_TRUE(nahe(farbe(*s, 5.5, 11.3), kWeiss));
}

TEST_F(PdfDruckTest, AFileWeMayNotWriteIsRefusedAndKeptAsItWas)
{
    bild("a.bmp", 40, 30, kGruen);
    // Gives the file known contents before it is made read-only, so that even a partial overwrite
    // would show in the comparison below.
    testhilfe::SchreibeBytes(pfad("blatt.pdf"), {'a', 'l', 't'});
    std::filesystem::permissions(pfad("blatt.pdf"), std::filesystem::perms::owner_read);
    druck::Druckblatt blatt(mDrucker);
    ASSERT_TRUE(drucktest::Lade(blatt, {pfad("a.bmp")}).wert);
    EXPECT_FALSE(drucktest::Drucke(blatt).wert);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("blatt.pdf")), (std::vector<uint8_t>{'a', 'l', 't'}));
    // Unlike a failed template save, a refused print shows its message to the user, and exactly
    // once.
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Die Datei darf nicht überschrieben werden:\r\n" + pfad("blatt.pdf"));
}

TEST_F(PdfDruckTest, WithoutAFileNameThePdfNameIsAskedForAndACancelPrintsNothing)
{
    bild("a.bmp", 40, 30, kGruen);
    // An empty name makes the printer ask for one at each print.
    mDrucker.SetzePdf("");
    druck::Druckblatt blatt(mDrucker);
    ASSERT_TRUE(drucktest::Lade(blatt, {pfad("a.bmp")}).wert);
    EXPECT_FALSE(drucktest::Drucke(blatt).wert);
    mDialoge->dateien = {pfad("gewaehlt.pdf")};
    EXPECT_TRUE(drucktest::Drucke(blatt).wert);
    EXPECT_TRUE(std::filesystem::exists(pfad("gewaehlt.pdf")));
    // One question for each print: the cancel is not remembered, and the second attempt asks
    // again.
    EXPECT_EQ(mDialoge->dateiAnfragen.size(), 2u);
}

}  // namespace
