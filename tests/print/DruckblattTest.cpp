// The print sheet without its window: the print list, loading, the preview's scale, the
// arrangement and centring, selecting, the frame drag, the refresh and apply steps, and the
// resize.

#include <cmath>

#include <gtest/gtest.h>

#include "Blatthilfe.h"
#include "album/Kern.h"
#include "tools/print/Druckblatt.h"
#include "album/Eingabe.h"

namespace {

using drucktest::Aufzeichner;
using drucktest::kBlau;
using drucktest::kGruen;
using drucktest::kRot;

// The recording printer belongs to the fixture, so it outlives the sheets that the tests build on
// it as local variables.
class DruckblattTest : public drucktest::BlattTest {
protected:
    Aufzeichner mDrucker;
};

TEST_F(DruckblattTest, LoadReportsItsStepsAndKeepsSmallPreviewCopies)
{
    album::kern().ProgrammOptionen.Sprache = "englisch";
    bild("a.bmp", 1600, 1200, kRot);
    bild("b.bmp", 600, 300, kGruen);
    druck::Druckblatt blatt(mDrucker);
    std::vector<std::pair<std::string, int32_t>> schritte;
    blatt.Status = [&](const std::string& text, int32_t wert) { schritte.emplace_back(text, wert); };
    ASSERT_TRUE(drucktest::Lade(blatt, {pfad("a.bmp"), pfad("b.bmp")}).wert);
    // The two pictures share the stretch from 20 to 90, so each one read adds 35. The closing 0
    // puts the progress back.
    EXPECT_EQ(schritte, (std::vector<std::pair<std::string, int32_t>>{{"Please wait ...", 10},
                                                                      {"Loading Pictures...", 20},
                                                                      {"Loading Pictures...", 55},
                                                                      {"Loading Pictures...", 90},
                                                                      {"Preview...", 100},
                                                                      {"Finish...", 0}}));
    // The sheet's lists count pictures from 1; entry 0 is an empty placeholder.
    ASSERT_EQ(blatt.Anzahl(), 2);
    EXPECT_EQ(blatt.OrgBreite[1], 1600);
    EXPECT_EQ(blatt.OrgHoehe[1], 1200);
    // The preview copy of the 1600 × 1200 picture is halved to 800 × 600, while the original size
    // above stays known for the layout. The 600-pixel picture keeps its width.
    EXPECT_EQ(blatt.Vorschaubild[1]->Width(), 800);
    EXPECT_EQ(blatt.Vorschaubild[1]->Height(), 600);
    EXPECT_EQ(blatt.Vorschaubild[2]->Width(), 600);
    EXPECT_EQ(blatt.lblAktiverDrucker, "Testdrucker");
    EXPECT_EQ(blatt.AktBild, 1);
    EXPECT_TRUE(blatt.Image1Visible[1] && blatt.Image1Visible[2]);
}

TEST_F(DruckblattTest, UnreadableEntriesAreLeftOutWithOneMessage)
{
    bild("a.bmp", 40, 30, kRot);
    testhilfe::SchreibeBytes(pfad("kaputt.jpg"), {'x'});
    druck::Druckblatt blatt(mDrucker);
    // The last entry is the test's folder: a path that exists but holds no picture, which has to
    // be left out like a damaged or absent file.
    const auto geladen = drucktest::Lade(blatt, {pfad("kaputt.jpg"), pfad("a.bmp"), pfad("fehlt.png"), mOrdner});
    ASSERT_TRUE(geladen.wert);
    // The one readable picture moves up to place 1, although it was second in the list.
    EXPECT_EQ(blatt.BildDateien, (std::vector<std::string>{"", pfad("a.bmp")}));
    EXPECT_EQ(geladen.nachrichten, (album::Nachrichten{{"Diese Bilder können nicht gelesen werden und werden nicht "
                                                        "gedruckt:\r\n" +
                                                            pfad("kaputt.jpg") + "\r\n" + pfad("fehlt.png") + "\r\n" +
                                                            mOrdner,
                                                        album::Stil::Ausrufezeichen, "Drucken"}}));

    // With nothing left to print, loading reports false and a message of its own instead of the
    // list of pictures left out.
    druck::Druckblatt leer(mDrucker);
    const auto keines = drucktest::Lade(leer, {pfad("fehlt.png")});
    EXPECT_FALSE(keines.wert);
    EXPECT_EQ(keines.nachrichten, (album::Nachrichten{{"Keines der Bilder kann gelesen werden:\r\n" + pfad("fehlt.png"),
                                                       album::Stil::Ausrufezeichen, "Drucken"}}));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());  // the window shows them
}

TEST_F(DruckblattTest, PreviewScaleFitsThePageWithAMargin)
{
    bild("a.bmp", 40, 30, kRot);
    druck::Druckblatt blatt(mDrucker);
    // The box is exactly twice as wide as high, so the expected width in centimetres is twice the
    // height.
    blatt.BoxBreite = 302;
    blatt.BoxHoehe = 151;
    ASSERT_TRUE(drucktest::Lade(blatt, {pfad("a.bmp")}).wert);
    // The larger side plus 5 %, stretched so that one unit is one centimetre both ways.
    EXPECT_DOUBLE_EQ(blatt.ScaleHeight, 27.7 * 1.05);
    EXPECT_DOUBLE_EQ(blatt.ScaleWidth, 27.7 * 1.05 * 2);
    // The printable area sits in the middle of the preview: 58.17 wide less 19 leaves 19.585 cm on
    // either side, and 29.085 high less 27.7 leaves 0.6925 cm above and below.
    EXPECT_DOUBLE_EQ(blatt.shpSeitenrahmen.Left, (27.7 * 1.05 * 2 - 19) / 2);
    EXPECT_DOUBLE_EQ(blatt.shpSeitenrahmen.Top, (27.7 * 1.05 - 27.7) / 2);
    // The scale is pixels of the box over centimetres shown: 151 / 29.085 is about 5.19 pixels to
    // the centimetre.
    EXPECT_DOUBLE_EQ(blatt.PixelJeCm() * blatt.ScaleHeight, 151);
}

TEST_F(DruckblattTest, OnePictureIsArrangedAsLargeAsFitsAndCentred)
{
    bild("a.bmp", 400, 300, kRot);
    druck::Druckblatt blatt(mDrucker);
    ASSERT_TRUE(drucktest::Lade(blatt, {pfad("a.bmp")}).wert);
    // As wide as fits 0.5 cm inside the left and right edges, to the precision of one attempt.
    EXPECT_LE(blatt.PosBreite[1], 18.0f);
    // The attempt before (scale 4 / (d + 2) against 4 / (d + 3) now) was too wide.
    const double d3 = 400 * 4 / blatt.Image1[1].Width;
    // The frame's width is 1600 / d3, so the divisor can be read back from it. One step lower must
    // exceed 18 cm, which shows that the search stopped at the first size that fits.
    EXPECT_GT(400 * 4 / (d3 - 1), 18);
    EXPECT_NEAR(blatt.PosHoehe[1], blatt.PosBreite[1] * 0.75, 0.01);
    // Centred on the printable area, stored to two decimals.
    EXPECT_NEAR(blatt.PosLinks[1], (19 - blatt.PosBreite[1]) / 2, 0.006);
    // The tolerance covers the rounding to hundredths, which shifts a value by up to 0.005.
    EXPECT_NEAR(blatt.PosOben[1], (27.7 - blatt.PosHoehe[1]) / 2, 0.006);
    // Rounding once more must change nothing, so the stored value already has two decimals.
    EXPECT_FLOAT_EQ(blatt.PosLinks[1], static_cast<float>(druck::Runde2(blatt.PosLinks[1])));
    // Frames are measured from the preview's edge, stored positions from the edge of the printable
    // area; the page frame's offset lies between them.
    EXPECT_NEAR(blatt.Image1[1].Left - blatt.shpSeitenrahmen.Left, blatt.PosLinks[1], 0.005);
}

TEST_F(DruckblattTest, ArrangementKeepsSizeRatiosAndStaysInsideTheFrame)
{
    bild("a.bmp", 400, 300, kRot);
    bild("b.bmp", 200, 300, kGruen);
    bild("c.bmp", 100, 100, kBlau);
    druck::Druckblatt blatt(mDrucker);
    ASSERT_TRUE(drucktest::Lade(blatt, {pfad("a.bmp"), pfad("b.bmp"), pfad("c.bmp")}).wert);
    // Centimetres per picture pixel, taken from the first picture. The others must share it, or
    // their sizes would no longer compare as the files do.
    const double massstab = blatt.Image1[1].Width / 400;
    for (int i = 1; i <= 3; ++i) {
        EXPECT_NEAR(blatt.Image1[i].Width / blatt.OrgBreite[i], massstab, 1e-9) << i;
        EXPECT_GE(blatt.PosLinks[i], 0.f);
        EXPECT_GE(blatt.PosOben[i], 0.f);
        // Position and width are rounded separately, each by up to 0.005, so their sum may pass
        // the 19 cm edge by a hundredth.
        EXPECT_LE(blatt.PosLinks[i] + blatt.PosBreite[i], 19.01f);
        EXPECT_LE(blatt.PosOben[i] + blatt.PosHoehe[i], 27.71f);
    }
}

// Pictures follow each other half a centimetre apart; a new row starts at the left, half a
// centimetre below the lowest picture of the row before.
TEST_F(DruckblattTest, ArrangementLeavesHalfACentimetreBetweenPicturesAndRows)
{
    // A case: the picture sizes in pixels, and the rows expected. With 0 rows the test asks just
    // for more than one, as the mixed sizes are checked for their spacing.
    struct Fall {
        std::vector<std::pair<int32_t, int32_t>> groessen;
        int32_t reihen;  // rows the arrangement ends with
    };
    const Fall faelle[] = {
        {{{400, 300}, {400, 300}, {400, 300}}, 3},
        {{{300, 400}, {300, 400}, {300, 400}, {300, 400}}, 2},
        {{{400, 300}, {200, 300}, {100, 100}, {300, 100}, {300, 500}}, 0},
    };
    for (const Fall& f : faelle) {
        std::vector<std::string> liste;
        for (size_t i = 0; i < f.groessen.size(); ++i) {
            const std::string name = "r" + std::to_string(i) + ".bmp";
            bild(name, f.groessen[i].first, f.groessen[i].second, kRot);
            liste.push_back(pfad(name));
        }
        druck::Druckblatt blatt(mDrucker);
        ASSERT_TRUE(drucktest::Lade(blatt, liste).wert);
        const auto& b = blatt.Image1;
        // The lowest edge reached so far. A row's tallest picture need not be its last, so the
        // neighbour's lower edge would not do for placing the next row.
        double unten = b[1].Top + b[1].Height;
        int32_t reihen = 1;
        for (int32_t i = 2; i <= blatt.Anzahl(); ++i) {
            SCOPED_TRACE(i);
            // An equal top marks the same row. The comparison is exact, so pictures of one row
            // must get the identical value, not one computed anew with a rounding difference.
            if (b[i].Top == b[i - 1].Top) {
                EXPECT_NEAR(b[i].Left, b[i - 1].Left + b[i - 1].Width + 0.5, 1e-9);
            } else {
                ++reihen;
                // Rows start level with the first picture: the arrangement is centred as a block,
                // not row by row.
                EXPECT_NEAR(b[i].Left, b[1].Left, 1e-9);
                EXPECT_NEAR(b[i].Top, unten + 0.5, 1e-9);
            }
            // Raised only after the checks, so that a new row is measured against the pictures
            // before it and not against itself.
            unten = std::max(unten, b[i].Top + b[i].Height);
        }
        if (f.reihen > 0)
            EXPECT_EQ(reihen, f.reihen) << f.groessen.size();
        else
            EXPECT_GT(reihen, 1);
    }
}

TEST_F(DruckblattTest, ALayoutThatNeverFitsIsStoredAfterTheLastAttempt)
{
    // A picture 1 pixel wide starts the scale so large that a 60000-pixel-wide one cannot fit
    // within the attempts.
    bild("a.bmp", 1, 1, kRot);
    bild("b.bmp", 60000, 1, kGruen);
    druck::Druckblatt blatt(mDrucker);
    ASSERT_TRUE(drucktest::Lade(blatt, {pfad("a.bmp"), pfad("b.bmp")}).wert);
    EXPECT_GT(blatt.PosBreite[2], 19.f);
    // This comes to 240000 / 11242.21, about 21.35 cm: wider than the 19 cm printable area, yet
    // stored as the last attempt left it.
    EXPECT_NEAR(blatt.PosBreite[2], 60000 * 4 / (1.0 * 4 / 19 - 2 + 11241 + 3), 0.01);
}

TEST_F(DruckblattTest, SelectingPlacesTheNineHandlesAroundTheFrame)
{
    bild("a.bmp", 40, 30, kRot);
    druck::Druckblatt blatt(mDrucker);
    ASSERT_TRUE(drucktest::Lade(blatt, {pfad("a.bmp")}).wert);
    // The frame is set by hand, in centimetres, to get round numbers; the click then selects it
    // and places the handles.
    blatt.Image1[1] = {2, 3, 10, 6};
    blatt.Image1_Click(1);
    const double k = blatt.PixelJeCm();
    const double l = 2 * k, t = 3 * k, w = 10 * k, h = 6 * k;
    // Handles are 8 pixels square and given by their top-left corner. 0 to 7 run clockwise from
    // the top left, just outside the frame, and 8 is the centre. Those in the middle of a side
    // step back 4 pixels, half their size.
    const druck::Punkt erwartet[9] = {{l - 8, t - 8},     {l + w / 2 - 4, t - 8}, {l + w, t - 8},
                                      {l + w, t + h / 2 - 4}, {l + w, t + h},     {l + w / 2 - 4, t + h},
                                      {l - 8, t + h},     {l - 8, t + h / 2 - 4}, {l + w / 2 - 4, t + h / 2 - 4}};
    for (int i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(blatt.Fokus[i].x, erwartet[i].x) << i;
        EXPECT_DOUBLE_EQ(blatt.Fokus[i].y, erwartet[i].y) << i;
    }
    EXPECT_TRUE(blatt.FokusVisible);
}

// Drags on one selected picture of 2:1. Frames are kept in centimetres and the mouse moves in
// pixels, so the fixture sets a scale near 10 and converts with k().
class DragTest : public DruckblattTest {
protected:
    void SetUp() override
    {
        DruckblattTest::SetUp();
        bild("a.bmp", 400, 200, kRot);
        ASSERT_TRUE(drucktest::Lade(mBlatt, {pfad("a.bmp")}).wert);
        // 10 pixels a centimetre, and the frame at 100, 100, 80 × 40 pixels.
        mBlatt.Form_Resize(static_cast<int32_t>(std::lround(mBlatt.ScaleWidth * 10)),
                           static_cast<int32_t>(std::lround(mBlatt.ScaleWidth * 10)));
        // The box has whole pixels, so the scale is not exactly 10. Dividing by k() makes the
        // frame come out at these pixels all the same.
        mBlatt.Image1[1] = {100 / k(), 100 / k(), 80 / k(), 40 / k()};
        mBlatt.Image1_Click(1);
    }
    double k() const { return mBlatt.PixelJeCm(); }
    // The frame in pixels, rounded because the way through centimetres leaves tiny fractions that
    // would upset the exact comparisons.
    druck::Pixelrahmen pixel() const
    {
        const druck::Pixelrahmen r = mBlatt.InPixeln(mBlatt.Image1[1]);
        return {std::round(r.Left), std::round(r.Top), std::round(r.Width), std::round(r.Height)};
    }
    // Presses and moves but does not release, so a test can look at the state in mid-drag. Call
    // Fokus_MouseUp with the same handle to store the result or before starting another drag.
    void ziehe(int griff, int dx, int dy)
    {
        mBlatt.Fokus_MouseDown(griff, 500, 500);
        mBlatt.Fokus_MouseMove(griff, 500 + dx, 500 + dy);
    }
    // Members are built in the order they are declared, so the printer must stand above the sheet
    // that is constructed with it.
    Aufzeichner mDrucker2;
    druck::Druckblatt mBlatt{mDrucker2};
};

TEST_F(DragTest, CornerPastTheOppositeEdgeLeavesTenPixels)
{
    mBlatt.chkVerzerrungZulassen = 1;
    // The left edge would go from 100 to 300, past the right edge at 180. The width stops at 10
    // pixels instead of turning negative, which puts the left edge at 170.
    ziehe(0, 200, 0);
    const auto p = pixel();
    EXPECT_EQ(p.Width, 10);
    EXPECT_EQ(p.Left + p.Width, 180);  // the right edge stays
    EXPECT_EQ(p.Height, 40);
    // The handles are hidden while the drag is on.
    EXPECT_FALSE(mBlatt.FokusVisible);
}

TEST_F(DragTest, WithoutDistortionTheCornerCoversTheDraggedRectangle)
{
    // At 2:1 a width of 100 gives a height of 50, less than the 80 dragged, so the height decides
    // and the width becomes 160.
    ziehe(4, 20, 40);  // box 100 × 80, picture 2:1: covered by 160 × 80
    auto p = pixel();
    EXPECT_EQ(p.Left, 100);
    EXPECT_EQ(p.Top, 100);
    EXPECT_EQ(p.Width, 160);
    EXPECT_EQ(p.Height, 80);
    mBlatt.Fokus_MouseUp(4);
    // Now the width decides: 180 needs a height of 90, more than the present 80. With the bottom
    // edge fixed at 180, the top rises to 90.
    ziehe(0, -20, 0);  // box 180 × 80 from the left edge: covered by 180 × 90, bottom right fixed
    p = pixel();
    EXPECT_EQ(p.Left + p.Width, 260);
    EXPECT_EQ(p.Top + p.Height, 180);
    EXPECT_EQ(p.Width, 180);
    EXPECT_EQ(p.Height, 90);
}

TEST_F(DragTest, TopMiddleKeepsTheCentreAndTheCentreHandleOnlyMoves)
{
    // The picture grows by 40 in width, 20 on either side, so its left edge goes from 100 to 80.
    ziehe(1, 0, -20);  // height 60, width 120, centre at 140 kept
    auto p = pixel();
    EXPECT_EQ(p.Height, 60);
    EXPECT_EQ(p.Width, 120);
    EXPECT_EQ(p.Left + p.Width / 2, 140);
    mBlatt.Fokus_MouseUp(1);
    ziehe(8, 7, -3);
    const auto q = pixel();
    EXPECT_EQ(q.Left, p.Left + 7);
    EXPECT_EQ(q.Top, p.Top - 3);
    EXPECT_EQ(q.Width, p.Width);
}

// Typed values that a drag does not change stay exactly as typed: a wider frame keeps top 2 and
// left 1, not their nearest preview pixels.
TEST_F(DragTest, TypedValuesTheDragLeavesAloneStayAsTyped)
{
    // With distortion allowed, the right-hand handle changes the width alone and leaves the height
    // as it is.
    mBlatt.chkVerzerrungZulassen = 1;
    // A preview pixel is about 0.1 cm here, so values read back from whole pixels would lose these
    // hundredths.
    mBlatt.SetzeFeld(druck::Feld::Oben, 2.03);
    mBlatt.SetzeFeld(druck::Feld::Links, 1.07);
    mBlatt.UebernehmeFelder();
    const double breiteVorher = pixel().Width;
    ziehe(3, 13, 0);
    mBlatt.Fokus_MouseUp(3);
    EXPECT_FLOAT_EQ(mBlatt.PosOben[1], 2.03f);
    EXPECT_FLOAT_EQ(mBlatt.PosLinks[1], 1.07f);
    EXPECT_EQ(mBlatt.txtOben, "2,03");  // shown in the German program's form
    EXPECT_EQ(mBlatt.txtLinks, "1,07");
    // The dragged width follows the mouse: 13 pixels wider.
    EXPECT_FLOAT_EQ(mBlatt.PosBreite[1], static_cast<float>(druck::Runde2((breiteVorher + 13) / k())));
    // The centre handle moves the frame and keeps its size to the hundredth.
    const float breite = mBlatt.PosBreite[1], hoehe = mBlatt.PosHoehe[1];
    // The move is purely sideways, so the typed top must survive this drag too.
    ziehe(8, 10, 0);
    mBlatt.Fokus_MouseUp(8);
    EXPECT_FLOAT_EQ(mBlatt.PosBreite[1], breite);
    EXPECT_FLOAT_EQ(mBlatt.PosHoehe[1], hoehe);
    EXPECT_FLOAT_EQ(mBlatt.PosOben[1], 2.03f);
}

TEST_F(DragTest, ReleaseStoresToTwoDecimalsAndShowsTheHandles)
{
    mBlatt.chkVerzerrungZulassen = 1;
    ziehe(3, 13, 0);
    // The field already shows the new width during the drag: 80 + 13 = 93 pixels, turned into
    // centimetres and rounded. The stored width is checked after the release.
    EXPECT_EQ(mBlatt.txtBreiteAbs, album::Zahlanzeige(druck::Runde2(93 / k())));
    mBlatt.Fokus_MouseUp(3);
    EXPECT_FLOAT_EQ(mBlatt.PosBreite[1], static_cast<float>(druck::Runde2(93 / k())));
    EXPECT_FLOAT_EQ(mBlatt.PosLinks[1], static_cast<float>(druck::Runde2(100 / k() - mBlatt.shpSeitenrahmen.Left)));
    EXPECT_TRUE(mBlatt.FokusVisible);
    EXPECT_FALSE(mBlatt.ZiehenAktiv);
    // Moves after the release change nothing.
    mBlatt.Fokus_MouseMove(3, 900, 900);
    EXPECT_EQ(pixel().Width, 93);
}

TEST_F(DruckblattTest, FieldsFollowTheStoredValuesInTheProgramsLanguage)
{
    bild("a.bmp", 3000, 2000, kRot);
    druck::Druckblatt blatt(mDrucker);
    ASSERT_TRUE(drucktest::Lade(blatt, {pfad("a.bmp")}).wert);
    // The stored values are written directly; the click on the picture then brings them into the
    // fields.
    blatt.PosLinks[1] = 1.25f;
    blatt.PosOben[1] = 2;
    blatt.PosBreite[1] = 15.1f;
    blatt.PosHoehe[1] = 10;
    blatt.Image1_Click(1);
    EXPECT_EQ(blatt.txtLinks, "1,25");
    EXPECT_EQ(blatt.txtBreiteAbs, "15,1");
    // The per cent is centimetres per pixel times 100: 10 cm for 2000 pixels give 0.5.
    EXPECT_EQ(blatt.txtHoeheZoom, "0,5");
    EXPECT_EQ(blatt.txtBreiteZoom, "0,5");  // the height's per cent, distortion not allowed
    // A click on this label flips the check box for distortion, which lets the width show its own
    // per cent.
    blatt.Label16_Click();
    blatt.Image1_Click(1);
    EXPECT_EQ(blatt.txtBreiteZoom, "0,5");  // 15,1 cm are 0,503 %
    // At 15.1 cm both per cents read 0,5. A width of 18 cm for 3000 pixels gives 0.6 and tells the
    // width's own value from the height's.
    blatt.PosBreite[1] = 18;
    blatt.Image1_Click(1);
    EXPECT_EQ(blatt.txtBreiteZoom, "0,6");
    blatt.Label16_Click();
    EXPECT_EQ(blatt.chkVerzerrungZulassen, 0);
}

TEST_F(DruckblattTest, ApplyStepGivesEveryPictureTheSizeWhenAsked)
{
    bild("a.bmp", 40, 30, kRot);
    bild("b.bmp", 30, 40, kGruen);
    druck::Druckblatt blatt(mDrucker);
    ASSERT_TRUE(drucktest::Lade(blatt, {pfad("a.bmp"), pfad("b.bmp")}).wert);
    const float linksB = blatt.PosLinks[2];
    // Turns on passing the size to the other pictures; the position stays with the selected
    // picture.
    blatt.Label17_Click();
    blatt.Label16_Click();  // distortion allowed: each size stays as typed
    blatt.SetzeFeld(druck::Feld::BreiteAbs, 7.5);
    blatt.SetzeFeld(druck::Feld::HoeheAbs, 5);
    blatt.SetzeFeld(druck::Feld::Links, 1);
    // Typing leaves the change waiting for the timer. The test calls the apply step itself, which
    // must also stop the timer.
    ASSERT_TRUE(blatt.Timer2Aktiv);
    blatt.UebernehmeFelder();
    EXPECT_FALSE(blatt.Timer2Aktiv);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(blatt.PosBreite[i], 7.5f);
        EXPECT_EQ(blatt.PosHoehe[i], 5.f);
        EXPECT_DOUBLE_EQ(blatt.Image1[i].Width, 7.5);
    }
    EXPECT_DOUBLE_EQ(blatt.Image1[1].Left, blatt.shpSeitenrahmen.Left + 1);
    // The second picture took the size but keeps its own left edge.
    EXPECT_EQ(blatt.PosLinks[2], linksB);
}

TEST_F(DruckblattTest, ResizeTooSmallIsPassedOverAndTheNextOneLaysOutAgain)
{
    bild("a.bmp", 40, 30, kRot);
    druck::Druckblatt blatt(mDrucker);
    ASSERT_TRUE(drucktest::Lade(blatt, {pfad("a.bmp")}).wert);
    // A box without width or with a negative height gives no usable scale, so the earlier box
    // stays.
    blatt.Form_Resize(0, -20);
    EXPECT_EQ(blatt.BoxBreite, 302);
    // Changes the stored position and not the frame, so the frame can only follow if the resize
    // lays out again from the stored values.
    blatt.PosLinks[1] = 3;
    blatt.Form_Resize(600, 400);
    EXPECT_DOUBLE_EQ(blatt.ScaleHeight, 27.7 * 1.05);
    EXPECT_DOUBLE_EQ(blatt.Image1[1].Left, blatt.shpSeitenrahmen.Left + 3);
    // The handles are pixel positions, so they must be placed anew for the new scale: 400 /
    // 29.085, about 13.75 pixels to the centimetre.
    EXPECT_DOUBLE_EQ(blatt.Fokus[0].x, blatt.Image1[1].Left * blatt.PixelJeCm() - 8);
}

}  // namespace
