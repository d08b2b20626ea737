// The panorama dialog's logic on a live control: opening on the current picture without
// changing stored values, play mode, what each settings handler writes, closing, the page
// record's limit of 21 pictures and the file choice with its JPEG offer.
#include <filesystem>

#include <gtest/gtest.h>

#include "support/WarteBis.h"
#include "Panoramafixture.h"
#include "album/Meldung.h"
#include "dialogs/panorama/FragePanorbit.h"
#include "dialogs/panorama/FrmFragePanorbit.h"

namespace {

using panoramadialog::FragePanorbit;

// Runs the panorama dialog's logic on a live control, calling the handlers directly instead of
// operating a window. A test fills the control's table, calls Form_Load and then waits until
// Laedt() is false, since the preview, the zoom and the view are settled only once loading has
// ended. Results are read from both ends: the fields of seite, which a window would show, and the
// control's own members and table. Messages, their answers and file choices come from the
// fixture's queues, and geschrieben records the members written.
class FragePanorbitTest : public testhilfe::PanoramaTest {
protected:
    void SetUp() override
    {
        PanoramaTest::SetUp();
        // A 200 by 100 picture fills this view at exactly 100 %, so in the hotspot test mouse
        // positions equal picture positions.
        seite.Picture1_Resize(200, 100);
        dialog.AktuellesPanorama = mPanorama.get();
    }
    panorama::Seitenlogik seite{panorama::Seitenart::PropertyPage1};
    // Declared after seite because members are constructed in that order and the constructor takes
    // seite. The lambda looks up SpielmodusAus when it is called, so a handler installed later is
    // the one that runs.
    FragePanorbit dialog{seite, [] { seiten::seitenbau().SpielmodusAus(); }};
};

TEST_F(FragePanorbitTest, OpeningShowsThePictureCurrentBeforeAndKeepsStoredValues)
{
    // Picture 1 has no name: the gap must still get its entry in the lists. Each setze that
    // follows writes to the picture URL_Index selected last, so selecting comes before writing.
    // Picture 0 gets an empty start zoom, 2 and 3 get values that opening has to leave alone.
    tabelle({bild("p0.bmp", 400, 100), "", bild("p2.bmp", 300, 100), bild("p3.bmp", 800, 100)});
    setze("URL_Index", 0);
    setze("Zoom_Startwert", "");
    setze("URL_Index", 2);
    setze("Zoom_Startwert", "200");
    setze("URL_Index", 3);
    setze("Zoom_Startwert", "Max");
    setze("X_Startwert", 120);
    setze("Next_Time", 2500);
    // The current picture is neither the first nor the last, so index 2 after opening cannot come
    // from a walk through the table that simply stopped at one end.
    setze("URL_Index", 2);
    dialog.Form_Load();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !seite.Laedt(); }));

    EXPECT_EQ(mPanorama->URL_Index(), 2);
    EXPECT_EQ(seite.Cbo_URLs.index, 2);
    EXPECT_EQ(seite.Label6, "2");
    ASSERT_TRUE(seite.Image1());
    EXPECT_EQ(seite.Image1()->Breite(), 300) << "the preview shows picture 2, loaded once at the end";
    EXPECT_EQ(seite.Cbo_URLs.eintraege.size(), 4) << "one entry per picture, the unnamed one included";
    EXPECT_EQ(seite.Cbo_TimeBild.eintraege.size(), 4);
    EXPECT_EQ(seite.CMB_ZoomStartwerte.text, "200");
    EXPECT_EQ(mPanorama->Liste().URLs[2].Zoom, "200") << "opening does not overwrite the start zoom";
    EXPECT_EQ(mPanorama->Liste().URLs[3].Zoom, "Max");
    EXPECT_EQ(mPanorama->Liste().URLs[3].NextTime, 2500);
    EXPECT_EQ(mPanorama->Liste().URLs[0].Zoom, "Full") << "a picture shown without a start zoom gets Full";
    EXPECT_EQ(seite.OptLeftMouse, panorama::kVerschieben);
    EXPECT_EQ(seite.OptRightMouse, panorama::kVerschieben) << "both buttons start with the move tool";
}

// The preview reads the pictures a page reads: a PNG shows as a BMP does.
TEST_F(FragePanorbitTest, OpeningShowsAPngPicture)
{
    tabelle({bild("p0.png", 320, 100)});
    dialog.Form_Load();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !seite.Laedt(); }));
    ASSERT_TRUE(seite.Image1());
    EXPECT_EQ(seite.Image1()->Breite(), 320);
}

// Opening the window asks the play-mode service to end play mode; the service does nothing while
// the pages are edited.
TEST_F(FragePanorbitTest, OpeningEndsPlayMode)
{
    tabelle({bild("p0.bmp", 200, 100)});
    int aus = 0;
    seiten::seitenbau().SpielmodusAus = [&aus] { ++aus; };
    // Constructing the window is enough, it is never shown. The count of 1 also rules out a second
    // call.
    panoramadialog::FrmFragePanorbit fenster(mPanorama.get(), {});
    EXPECT_EQ(aus, 1);
}

TEST_F(FragePanorbitTest, EachSettingWritesItsMemberAtOnce)
{
    // Two pictures, so that index 1 exists as the next picture and as a hotspot's target.
    tabelle({bild("p0.bmp", 400, 200), bild("p1.bmp", 400, 200)});
    setze("Ex_Im_port_File", QString::fromStdString(pfad("export.txt")));
    dialog.Form_Load();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !seite.Laedt(); }));
    // One row of the table: a name for the trace, the handler to call, the members it must write
    // in this order, and a check of the stored value.
    struct Fall {
        const char* was;
        std::function<void()> handler;
        QStringList members;
        std::function<void()> pruefe;
    };
    // The rows share one control and run in this order. 65536, 99999999 and -1 are refused, and
    // their checks expect the 65535 left by the row before them, so these rows cannot be moved
    // apart. Letters count as 0 for the time, while a start X that is no number leaves the member
    // as it was. The hotspot handlers count from 0: index 4 writes Hotspot5, and index 2 with
    // coordinate 1 writes Hotspot3_X2.
    const std::vector<Fall> faelle{
        {"Txt_Timebild 2500 ms", [&] { seite.SetzeTxt_Timebild("2500 ms"); }, {"Next_Time"},
         [&] { EXPECT_EQ(mPanorama->Next_Time(), 2500); }},
        {"Txt_Timebild letters", [&] { seite.SetzeTxt_Timebild("abc"); }, {"Next_Time"},
         [&] { EXPECT_EQ(mPanorama->Next_Time(), 0); }},
        {"Txt_Timebild longest", [&] { seite.SetzeTxt_Timebild("65535"); }, {"Next_Time"},
         [&] { EXPECT_EQ(mPanorama->Next_Time(), 65535); }},
        // Beyond what the sequence timer takes: refused, the member keeps its value.
        {"Txt_Timebild too long", [&] { seite.SetzeTxt_Timebild("65536"); }, {},
         [&] { EXPECT_EQ(mPanorama->Next_Time(), 65535); }},
        {"Txt_Timebild 99999999", [&] { seite.SetzeTxt_Timebild("99999999"); }, {},
         [&] { EXPECT_EQ(mPanorama->Next_Time(), 65535); }},
        {"Txt_Timebild negative", [&] { seite.SetzeTxt_Timebild("-1"); }, {},
         [&] { EXPECT_EQ(mPanorama->Next_Time(), 65535); }},
        {"Check360 on", [&] { seite.Check360_Click(true); }, {"X360"}, [&] { EXPECT_TRUE(mPanorama->X360()); }},
        {"Check360 off", [&] { seite.Check360_Click(false); }, {"X360"}, [&] { EXPECT_FALSE(mPanorama->X360()); }},
        {"Cbo_TimeBild 1", [&] { seite.Cbo_TimeBild_Click(1); }, {"Next_URLName"},
         [&] { EXPECT_EQ(mPanorama->Next_URLName(), 1); }},
        {"start zoom typed", [&] { seite.SetzeCMB_ZoomStartwerte("75"); }, {"Zoom_Startwert"},
         [&] { EXPECT_EQ(mPanorama->Liste().URLs[0].Zoom, "75"); }},
        {"start X not a number", [&] { seite.SetzeTxtX_Startwert("zehn"); }, {},
         [&] { EXPECT_EQ(mPanorama->X_Startwert(), 0) << "the member keeps its value"; }},
        {"hotspot 5 target", [&] { seite.Cbo_Hotspot_Click(4, 1); }, {"Hotspot5_URLName"},
         [&] { EXPECT_EQ(mPanorama->Hotspot5_URLName(), "1"); }},
        {"hotspot 3 X2", [&] { seite.SetzeKoordinate(2, 1, "77"); }, {"Hotspot3_X2"},
         [&] { EXPECT_EQ(mPanorama->Liste().URLs[0].X2[2], 77); }},
        {"export", [&] { seite.Cmd_Export_Click(); }, {},
         [&] { EXPECT_TRUE(std::filesystem::exists(pfad("export.txt"))) << "the control wrote its table"; }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Drops what opening and the rows before have written, so that the list starts with this
        // handler's own writes.
        geschrieben.clear();
        f.handler();
        // Compares only as many entries as the row names; writes after them are allowed. A row
        // with an empty list therefore rests on its pruefe alone.
        EXPECT_EQ(geschrieben.mid(0, f.members.size()), f.members);
        f.pruefe();
    }

    // "Diese Ansicht" after panning: the view's corner and the zoom box become the start view.
    seite.SetzeText1("200");
    // Sets the corner directly in place of a drag. At 200 % the 400 by 200 picture measures 800 by
    // 400, so 120, 40 is a corner the 200 by 100 view can really have.
    seite.ViewX = 120;
    seite.ViewY = 40;
    geschrieben.clear();
    seite.cmdDieseAnsicht_Click();
    // Here the whole list is compared: these three members in this order and no others.
    EXPECT_EQ(geschrieben, (QStringList{"Zoom_Startwert", "Y_Startwert", "X_Startwert"}));
    EXPECT_EQ(mPanorama->X_Startwert(), 120);
    EXPECT_EQ(mPanorama->Y_Startwert(), 40);
    EXPECT_EQ(mPanorama->Zoom_Startwert(), seite.Text1);
    EXPECT_EQ(seite.txtX_Startwert, "120");
}

TEST_F(FragePanorbitTest, ClosingHandsTheMouseBackToThePage)
{
    tabelle({bild("p0.bmp", 200, 100)});
    dialog.Form_Load();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !seite.Laedt(); }));
    // Checked before closing, so that the value after Form_Unload is known to be a change.
    ASSERT_FALSE(mPanorama->NoEdit());
    dialog.Form_Unload();
    EXPECT_TRUE(mPanorama->NoEdit());
}

TEST_F(FragePanorbitTest, ThePageRecordsLimitOf21PicturesIsKept)
{
    QStringList namen;
    // Twenty names fill the indexes 0 to 19, which leaves room for one more. The files need not
    // exist, as only the names in the table are compared.
    for (int i = 0; i < 20; ++i)
        namen.append(QString("/p%1.bmp").arg(i));
    tabelle(namen);
    dialog.Form_Load();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !seite.Laedt(); }));
    // Of the three dropped names the first takes index 20, the last one allowed, and the other two
    // are left out. Both together bring a single message.
    seite.Cbo_URLs_OLEDragDrop({"/p20.bmp", "/p21.bmp", "/p22.bmp"});
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !seite.Laedt(); }));
    EXPECT_EQ(mPanorama->URL_Count(), 20);
    EXPECT_EQ(mPanorama->Liste().URLs[20].Name, "/p20.bmp");
    EXPECT_EQ(mPanorama->Liste().URLs[21].Name, "") << "nothing beyond what the page record keeps";
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Die Bildliste ist voll: ein Panorama hat höchstens 21 Bilder.");
}

// The file choice: a.png and b.jpg at once, the question answered in turn.
TEST_F(FragePanorbitTest, ChosenFilesAreAddedAndTheUnsupportedOnesOfferedAsJpeg)
{
    tabelle({bild("p0.bmp", 200, 100)});
    dialog.Form_Load();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !seite.Laedt(); }));
    // The two widths, 64 and 48, show later which of the files the preview has loaded.
    bild("a.png", 64, 32);
    bild("b.jpg", 48, 32);
    struct Fall {
        const char* antwort;
        QStringList dazu;
        size_t fragen;
    };
    // The first JPEG made from a.png takes this name. It stays on disk, so the next conversion
    // finds it taken and uses a1.jpg.
    const QString a = QString::fromStdString(pfad("a.jpg"));
    const QString a1 = QString::fromStdString(pfad("a1.jpg"));
    const QString b = QString::fromStdString(pfad("b.jpg"));
    // The rounds build on each other, in the list and on disk. "nein" adds b.jpg alone, the first
    // "ja" also adds a.jpg, the second a1.jpg, and an empty answer counts like "nein". b.jpg is
    // added again in every round, so a name already in the list is no obstacle.
    for (const Fall& f : {Fall{"nein", {b}, 1}, Fall{"ja", {a, b}, 1}, Fall{"ja", {a1, b}, 1}, Fall{"", {b}, 1}}) {
        SCOPED_TRACE(f.antwort);
        const int vorher = mPanorama->URL_Count();
        mMeldungen->gezeigt.clear();
        mMeldungen->antworten = {f.antwort};
        mDialoge->bildauswahlen = {album::Bildwahl{pfad(""), {pfad("a.png"), pfad("b.jpg")}}};
        dialog.CmdSucheDatei_Click();
        // Taking in the files and loading the preview are two separate jobs, and both have to be
        // over before the list and the picture are read.
        ASSERT_TRUE(testhilfe::WarteBis([&] { return !dialog.NimmtAuf() && !seite.Laedt(); }));
        ASSERT_EQ(mMeldungen->gezeigt.size(), f.fragen);
        EXPECT_EQ(mMeldungen->gezeigt[0].text, panoramadialog::kFrageJpeg);
        QStringList dazu;
        // URL_Count is the highest index, so the new entries start one above the old value. The
        // first round goes from 0 to 1 and finds just b.jpg at index 1.
        for (int i = vorher + 1; i <= mPanorama->URL_Count(); ++i)
            dazu.append(QString::fromStdString(mPanorama->Liste().URLs[static_cast<size_t>(i)].Name));
        EXPECT_EQ(dazu, f.dazu);
        EXPECT_EQ(seite.Cbo_URLs.index, mPanorama->URL_Count()) << "the last one added is selected";
        ASSERT_TRUE(seite.Image1());
        EXPECT_EQ(seite.Image1()->Breite(), 48) << "and it alone is loaded";
    }
    EXPECT_TRUE(std::filesystem::exists(pfad("a.png"))) << "the source stays";

    // Several such files: each is asked about on its own, with "Ja" and "Nein" under the question
    // sign, in the question window's title.
    bild("c.png", 16, 16);
    mMeldungen->gezeigt.clear();
    // The answers are used in the order of the files: no for a.png, yes for c.png. Hence c.jpg
    // appears and a.png leaves no further JPEG.
    mMeldungen->antworten = {"nein", "ja"};
    mDialoge->bildauswahlen = {album::Bildwahl{pfad(""), {pfad("a.png"), pfad("c.png")}}};
    dialog.CmdSucheDatei_Click();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !dialog.NimmtAuf() && !seite.Laedt(); }));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);
    for (const auto& frage : mMeldungen->gezeigt) {
        EXPECT_EQ(album::KnoepfeFuerStil(frage.stil), (std::vector<std::string>{"ja", "nein"}));
        EXPECT_EQ(album::SymbolFuerStil(frage.stil), album::Symbol::Frage);
        EXPECT_EQ(frage.titel, "Frage");
    }
    EXPECT_FALSE(std::filesystem::exists(pfad("a12.jpg")));
    EXPECT_TRUE(std::filesystem::exists(pfad("c.jpg")));

    // A cancelled choice changes nothing.
    const int vorher = mPanorama->URL_Count();
    // No choice is queued any more, which the dialog receives as a cancelled one.
    dialog.CmdSucheDatei_Click();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !dialog.NimmtAuf() && !seite.Laedt(); }));
    EXPECT_EQ(mPanorama->URL_Count(), vorher);
}

TEST_F(FragePanorbitTest, AFileThatCannotBeConvertedIsTakenAsItIsAndSaidSo)
{
    tabelle({bild("p0.bmp", 200, 100)});
    dialog.Form_Load();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !seite.Laedt(); }));
    // Three bytes that are no picture, under an ending that brings up the JPEG question, so that
    // the conversion is tried and fails.
    testhilfe::SchreibeBytes(pfad("kaputt.png"), {1, 2, 3});
    bild("d.png", 8, 8);
    // Yes to converting kaputt.png, ok to the message that it failed, yes to converting d.png.
    mMeldungen->antworten = {"ja", "ok", "ja"};
    mDialoge->bildauswahlen = {album::Bildwahl{pfad(""), {pfad("kaputt.png"), pfad("d.png")}}};
    dialog.CmdSucheDatei_Click();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !dialog.NimmtAuf() && !seite.Laedt(); }));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 3u) << "question, failure, and the question again for the next file";
    EXPECT_NE(mMeldungen->gezeigt[1].text.find(pfad("kaputt.png")), std::string::npos);
    // The order of the choice is kept: the failed file enters under its own name at index 1, the
    // converted one follows at 2.
    EXPECT_EQ(mPanorama->Liste().URLs[1].Name, pfad("kaputt.png"));
    EXPECT_EQ(mPanorama->Liste().URLs[2].Name, pfad("d.jpg"));
}

TEST_F(FragePanorbitTest, HoverNamesTheHotspotAndAPressFollowsOnlyTargetsOfTheList)
{
    tabelle({bild("p0.bmp", 200, 100), bild("p1.bmp", 200, 100)});
    // Picture 0 gets hotspot 9 leading to picture 1, picture 1 gets hotspot 2 over the same area
    // leading to picture 5. The highest index here is 1, so the second target does not exist.
    setze("Hotspot9_X1", 20);
    setze("Hotspot9_X2", 100);
    setze("Hotspot9_Y1", 20);
    setze("Hotspot9_Y2", 80);
    setze("Hotspot9_URLName", "1");
    setze("URL_Index", 1);
    setze("Hotspot2_X1", 20);
    setze("Hotspot2_X2", 100);
    setze("Hotspot2_Y1", 20);
    setze("Hotspot2_Y2", 80);
    setze("Hotspot2_URLName", "5");
    setze("URL_Index", 0);
    dialog.Form_Load();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !seite.Laedt(); }));
    ASSERT_EQ(seite.ZoomPercent, 100);

    // x = 20 is exactly Hotspot9_X1: a hit needs a position strictly inside the borders.
    seite.Picture1_MouseMove(0, 0, 20.f, 50.f);
    EXPECT_EQ(seite.HotspotUnderMouse, 0) << "the hotspot's edge is outside";
    seite.Picture1_MouseMove(0, 0, 50.f, 50.f);
    EXPECT_EQ(seite.HotspotUnderMouse, 9);
    EXPECT_EQ(seite.Tooltip, "Hotspot 9");
    EXPECT_EQ(seite.Zeiger, panorama::kZeigerHand);
    seite.Picture1_MouseDown(1, 0, 50.f, 50.f);
    seite.Picture1_MouseUp(1, 0, 50.f, 50.f);
    EXPECT_EQ(mPanorama->URL_Index(), 1);
    EXPECT_EQ(seite.Cbo_URLs.index, 1);

    // Picture 1's hotspot leads to picture 5, which the panorama does not have: it stays.
    seite.Picture1_MouseMove(0, 0, 150.f, 50.f);
    // The pointer has just been at x = 150, outside the area from 20 to 100. Coming back in makes
    // the hover find picture 1's own hotspot instead of keeping number 9.
    seite.Picture1_MouseMove(0, 0, 50.f, 50.f);
    ASSERT_EQ(seite.HotspotUnderMouse, 2);
    seite.Picture1_MouseDown(1, 0, 50.f, 50.f);
    EXPECT_EQ(mPanorama->URL_Index(), 1);
    EXPECT_EQ(seite.Cbo_URLs.index, 1);
}

TEST_F(FragePanorbitTest, ZoomLimitsStepsAndEdgesOfThePreview)
{
    tabelle({bild("p0.bmp", 2000, 500)});
    // Has to come before loading, because the zoom limits follow from the sizes of view and
    // picture. The full zoom fits the height: 334 / 500 is 66.8 %, rounded to 67. At the maximum
    // of 33400 % one picture pixel is 334 high, as high as the view.
    seite.Picture1_Resize(554, 334);
    dialog.Form_Load();
    ASSERT_TRUE(testhilfe::WarteBis([&] { return !seite.Laedt(); }));
    EXPECT_EQ(seite.ZoomMin, 30);
    EXPECT_EQ(seite.ZoomFull, 67);
    EXPECT_EQ(seite.ZoomMax, 33400);
    EXPECT_EQ(seite.ZoomPercent, 67);

    // One held zoom step from each start; 14 % and below no longer move.
    struct Schritt {
        int32_t von;
        int32_t geste;
        int32_t nach;
    };
    // Lowers the limit of 30, which would otherwise interfere with the steps at 14 and 15 %.
    seite.ZoomMin = 1;
    // The step grows with the zoom: 1 at 15 %, 3 at 100 %. From 33399 it ends at ZoomMax.
    for (const Schritt& f : {Schritt{14, panorama::kGroesser, 14}, Schritt{14, panorama::kKleiner, 14},
                             Schritt{15, panorama::kGroesser, 16}, Schritt{15, panorama::kKleiner, 14},
                             Schritt{100, panorama::kGroesser, 103}, Schritt{33399, panorama::kGroesser, 33400}}) {
        SCOPED_TRACE(f.von);
        seite.ZoomPercent = f.von;
        seite.OptLeftMouse = f.geste;
        // With the left button held, the timer applies the tool in OptLeftMouse. Calling the timer
        // by hand gives exactly one step.
        seite.MouseButton = 1;
        seite.TimerMoveAuto_Timer();
        EXPECT_EQ(seite.ZoomPercent, f.nach);
    }

    // The view at 100 % is 554 pixels of the 2000 wide picture; a step past either end.
    struct Rand {
        int32_t x;
        int32_t schritt;
        int32_t danach;
    };
    // Without a held button the timer pans by PanSpeedX instead of zooming.
    seite.MouseButton = 0;
    seite.SetzeText1("100");
    // The last possible corner is 2000 - 554 = 1446. A step that carries the view wholly off the
    // picture comes in again at the other end: 1400 + 600 = 2000 gives 0, and 100 - 654 = -554
    // gives 1446. A step only partly over the edge stops there: 1500 becomes 1446, -10 becomes 0.
    // 710 lies within and is kept.
    for (const Rand& f : {Rand{1400, 600, 0}, Rand{100, -654, 1446}, Rand{1400, 100, 1446}, Rand{50, -60, 0},
                          Rand{700, 10, 710}}) {
        SCOPED_TRACE(f.x + f.schritt);
        seite.ViewX = f.x;
        seite.PanSpeedX = f.schritt;
        seite.TimerMoveAuto_Timer();
        EXPECT_EQ(seite.ViewX, f.danach);
        EXPECT_EQ(seite.ViewY, 0) << "the picture is lower than the view";
    }
}

}  // namespace
