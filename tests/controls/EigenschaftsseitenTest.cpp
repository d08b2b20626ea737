// The property pages of the panorama control against a real control: the host's selection
// contract, the first fill with one list entry per picture, refilling for another control, the
// zoom field, the write-back of every field, adding and dropping pictures up to the table's
// limit, loading the preview with its fallback folder, the buttons, the hotspot rows, the preview
// step and the mouse on the preview; and the page window's wiring.
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/host/Eigenschaftsseite.h"
#include "controls/host/Steuerelement.h"
#include "controls/host/Steuerregister.h"
#include "controls/panorama/Panorbit.h"
#include "controls/panorama/PropertyPage.h"
#include "controls/panorama/Seitenlogik.h"
#include "platform/Signalton.h"
#include "tests/ui/QtAnwendung.h"
#include "support/Testordner.h"
#include "support/Arbeiterhalt.h"
#include "support/WarteBis.h"
#include "support/Zeitordner.h"

namespace {

using panorama::Panorbit;
using panorama::Seitenart;
using panorama::Seitenlogik;

// The picture a page asked for, read on the picture workers, is in.
void geladen(const Seitenlogik& s)
{
    // Called after steps that may start a load, because until then width and zoom are still those
    // of the previous picture. The check is not fatal: after a timeout the test goes on and its
    // later checks may fail as well.
    EXPECT_TRUE(testhilfe::WarteBis([&] { return !s.Laedt(); })) << "the preview's picture never came";
}

// ---- the host contract --------------------------------------------------------------------------

struct Zaehlseite : steuerung::Eigenschaftsseite {
    // The counters show how often the base class called each override; the page itself does
    // nothing else.
    int wechsel = 0, uebernommen = 0;
    void SelectionChanged() override { ++wechsel; }
    void ApplyChanges() override { ++uebernommen; }
    using Eigenschaftsseite::SetzeChanged;
};

TEST(Eigenschaftsseite, EditsTheFirstLiveControlAndReportsWhatFails)
{
    testhilfe::Anwendung();
    Zaehlseite seite;
    QVariant wert;
    EXPECT_EQ(seite.Hole("URL_Count", wert)->number, steuerung::kFehlerObjektFehlt) << "no control yet";

    // The first control is on the heap because the test deletes it while it is selected; the
    // second lives on the stack to the end of the test.
    auto* erste = new Panorbit;
    Panorbit zweite;
    seite.SetzeSelectedControls({erste, &zweite});
    EXPECT_EQ(seite.wechsel, 1);
    EXPECT_EQ(seite.Bearbeitet(), erste);
    // `Setze` returns an error object that tests false on success, hence EXPECT_FALSE for a write
    // that has to work.
    EXPECT_FALSE(seite.Setze("Next_Time", 1500));
    EXPECT_EQ(erste->Next_Time(), 1500);
    EXPECT_EQ(zweite.Next_Time(), 0) << "only the first is edited";
    EXPECT_EQ(seite.Setze("URL_Index", 500)->number, 380) << "the control's refusal comes back";
    EXPECT_TRUE(seite.LetzterFehler());

    // The page is not told of the deletion. It has to notice by itself that the control is gone,
    // move on to the next live one and shorten its list from two to one.
    delete erste;
    EXPECT_EQ(seite.Bearbeitet(), &zweite) << "a control gone is skipped";
    EXPECT_EQ(seite.SelectedControls().size(), 1);

    // Collects every change report in order. `SetzeChanged` gives true and `Apply` gives false, so
    // a doubled or missing report would show in the list.
    std::vector<bool> gemeldet;
    seite.ChangedGeaendert = [&](bool an) { gemeldet.push_back(an); };
    seite.SetzeChanged(true);
    EXPECT_TRUE(seite.Changed());
    seite.Apply();
    EXPECT_EQ(seite.uebernommen, 1);
    EXPECT_FALSE(seite.Changed());
    EXPECT_EQ(gemeldet, (std::vector<bool>{true, false}));
}

TEST(Eigenschaftsseite, TheControlLibraryListsItsFirstPageAndMakesBoth)
{
    testhilfe::Anwendung();
    steuerung::Steuerregister reg;
    reg.LadeBibliotheken(testhilfe::kSteuerelementeOrdner);
    // The ProgID is written in lower case here and with capitals in `Erzeuge` below, and both have
    // to find the control. Only the first page is listed, although the second can be made by its
    // name.
    EXPECT_EQ(reg.Eigenschaftsseiten("spherama.panorbit"), QStringList{"Spherama.PropertyPage1"});
    QWidget eltern;
    steuerung::Steuerelement* control = nullptr;
    ASSERT_FALSE(reg.Erzeuge("Spherama.Panorbit", &eltern, false, control));
    // The second name is in lower case, so page names are checked to ignore case as well.
    for (const char* name : {"Spherama.PropertyPage1", "spherama.propertypage2"}) {
        SCOPED_TRACE(name);
        const steuerung::Eigenschaftsfenster s = reg.ErzeugeSeite(name, &eltern);
        ASSERT_TRUE(s.fenster && s.seite);
        EXPECT_EQ(s.fenster->parentWidget(), &eltern);
        s.seite->SetzeSelectedControls({control});
        EXPECT_FALSE(s.seite->Setze("Next_Time", 40));
    }
    // Read back late-bound from the control itself, since the write above went through the page.
    QVariant zeit;
    ASSERT_FALSE(steuerung::Hole(control, QString("Next_Time"), zeit));
    EXPECT_EQ(zeit.toInt(), 40);
    // An unknown page name gives an empty result instead of a window.
    EXPECT_FALSE(reg.ErzeugeSeite("Spherama.PropertyPage3", &eltern).fenster);
}

// ---- the pages ----------------------------------------------------------------------------------

struct SeitenTest : ::testing::Test {
    QApplication& anwendung = testhilfe::Anwendung();  // before the first widget
    const QDir ordner{QString::fromStdString(testhilfe::NeuerOrdner("seiten"))};
    // As a fixture member the control is destroyed after the test body, so it outlives the pages
    // that the tests make as locals and point at it.
    Panorbit p;
    QStringList meldungen;

    // A BMP whose red channel codes the column and green the row.
    QString bild(const QString& name, int breite, int hoehe)
    {
        QImage b(breite, hoehe, QImage::Format_RGB32);
        // Columns above 255 wrap: column 800 has red 32 and column 999 has red 231. Blue is 9
        // throughout, so a pixel's expected colour can be worked out from its position.
        for (int y = 0; y < hoehe; ++y)
            for (int x = 0; x < breite; ++x)
                b.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, 9));
        const QString pfad = ordner.filePath(name);
        // A name may contain a subfolder, such as `bilder/tal.bmp`, which has to exist before the
        // save.
        QDir().mkpath(QFileInfo(pfad).path());
        EXPECT_TRUE(b.save(pfad, "BMP"));
        return pfad;
    }
    // The control's table: one picture per name, picture 0 current.
    static void tabelle(Panorbit& c, const QStringList& namen)
    {
        // `URL_Count` holds the highest picture number, not the number of pictures: four names
        // give 3. It is set first so that the numbers used below exist in the table.
        ASSERT_FALSE(steuerung::Setze(&c, QString("URL_Count"), static_cast<int>(namen.size()) - 1));
        for (int i = 0; i < namen.size(); ++i) {
            // `PictureFromURL` writes to the current picture, so the number has to be chosen
            // before the name.
            ASSERT_FALSE(steuerung::Setze(&c, QString("URL_Index"), i));
            ASSERT_FALSE(steuerung::Setze(&c, QString("PictureFromURL"), namen[i]));
        }
        // Tests that set hotspot properties afterwards rely on this, because those belong to the
        // current picture.
        ASSERT_FALSE(steuerung::Setze(&c, QString("URL_Index"), 0));
    }
    // The preview gets its size before a control is selected, as the zoom limits are worked out
    // from preview and picture size together. Messages are gathered as `title|text`; the lambda
    // holds the fixture, so a page must not outlive it.
    std::unique_ptr<Seitenlogik> seite(Seitenart art, int breite = 200, int hoehe = 100)
    {
        auto s = std::make_unique<Seitenlogik>(art);
        s->Picture1_Resize(breite, hoehe);
        s->Meldung = [this](const QString& text, const QString& titel) { meldungen.append(titel + "|" + text); };
        return s;
    }
    // The preview's pixel at (x, y), 0xRRGGBB.
    static uint32_t pixel(const Seitenlogik& s, int x, int y)
    {
        // Reads the row as 32-bit words and masks off the top byte, which carries no colour.
        // Nothing checks the position, so x and y must lie inside the preview.
        return reinterpret_cast<const uint32_t*>(s.Picture1()->Ansicht().Zeile(y))[x] & 0xFFFFFF;
    }
};

TEST_F(SeitenTest, EveryPictureHasTheEntryOfItsNumberUnnamedOnesIncluded)
{
    // Only the first and last picture exist as files. `/b.bmp` is a name without a file and the
    // third picture has no name, yet both need their entry, or the numbers after them would shift.
    const QString a = bild("a.bmp", 400, 100), d = bild("d.bmp", 50, 50);
    tabelle(p, {a, "/b.bmp", "", d});
    auto s = seite(Seitenart::PropertyPage1);
    s->SetzeSelectedControls({&p});
    geladen(*s);

    const QStringList erwartet{a, "/b.bmp", "", d};
    EXPECT_EQ(s->Cbo_URLs.eintraege, erwartet);
    EXPECT_EQ(s->Cbo_TimeBild.eintraege, erwartet);
    for (const auto& z : s->Zeile)
        EXPECT_EQ(z.Cbo_Hotspot.eintraege, erwartet);
    EXPECT_EQ(p.URL_Index(), 0) << "picture 0 is current after the fill";
    EXPECT_EQ(s->Cbo_URLs.index, 0);
    EXPECT_EQ(s->Label6, "0");
    EXPECT_EQ(s->BildBreite(), 400) << "the preview took picture 0 from its file";

    // Choosing the entry after the unnamed one makes that very picture current, and a link list
    // writes the number of the picture it shows.
    s->Cbo_URLs_Click(3);
    geladen(*s);
    EXPECT_EQ(p.URL_Index(), 3);
    EXPECT_EQ(p.PictureFromURL(), d);
    EXPECT_EQ(s->Label6, "3");
    EXPECT_EQ(s->ViewX, 0);
    // Rows count from 0 and the properties from 1, so row 1 is Hotspot2. The property gives the
    // target as text, while the table keeps it as a number.
    s->Cbo_Hotspot_Click(1, 3);
    EXPECT_EQ(p.Hotspot2_URLName(), "3");
    EXPECT_EQ(p.Liste().URLs[3].HotName[1], 3);
    // The unnamed picture 2 can be a target like the others, since the number is written and not
    // the name.
    s->Cbo_TimeBild_Click(2);
    EXPECT_EQ(p.Next_URLName(), 2);
}

TEST_F(SeitenTest, AnotherFirstControlFillsThePageAnew)
{
    Panorbit zweite;
    tabelle(p, {"/a1.bmp", "/a2.bmp"});
    tabelle(zweite, {"/b1.bmp"});
    auto s = seite(Seitenart::PropertyPage1);
    // Two controls are selected, but lists and fields come from the first alone.
    s->SetzeSelectedControls({&p, &zweite});
    geladen(*s);
    EXPECT_EQ(s->Cbo_URLs.eintraege, (QStringList{"/a1.bmp", "/a2.bmp"})) << "only the first control is shown";

    // Typing also writes 777 to `p`, which is checked further down after the switch to the other
    // control.
    s->SetzeTxt_Timebild("777");
    s->SetzeSelectedControls({&p});
    geladen(*s);
    // A refill would show " 777": filled-in numbers have a leading blank, as in " 0" below, and
    // typed ones do not. The missing blank is the proof that nothing was refilled.
    EXPECT_EQ(s->Txt_Timebild, "777") << "the same control again refills nothing";

    // The same two controls in the other order: the page now belongs to `zweite`, and `p` must
    // keep its 777.
    s->SetzeSelectedControls({&zweite, &p});
    geladen(*s);
    EXPECT_EQ(s->Cbo_URLs.eintraege, QStringList{"/b1.bmp"});
    EXPECT_EQ(s->Zeile[8].Cbo_Hotspot.eintraege, QStringList{"/b1.bmp"});
    // Still six entries after the second fill, so the fixed list is not appended to itself.
    EXPECT_EQ(s->CMB_ZoomStartwerte.eintraege.size(), 6);
    EXPECT_EQ(s->Txt_Timebild, " 0") << "the fields show the control that edits go to";
    s->SetzeTxt_Timebild("1200");
    EXPECT_EQ(zweite.Next_Time(), 1200);
    EXPECT_EQ(p.Next_Time(), 777);

    // An empty selection clears the lists, and a later edit only leaves an error in
    // `LetzterFehler`.
    s->SetzeSelectedControls({});
    geladen(*s);
    EXPECT_TRUE(s->Cbo_URLs.eintraege.isEmpty());
    s->SetzeTxt_Timebild("5");  // no control: nothing to write, nothing breaks
    EXPECT_EQ(s->LetzterFehler()->number, steuerung::kFehlerObjektFehlt);
}

// Preview 200 × 100, picture 800 × 200: fits 25 and 50, so min 27, full 50, max 10000.
TEST_F(SeitenTest, ZoomFieldWordsNumbersAndLimits)
{
    tabelle(p, {bild("breit.bmp", 800, 200)});
    auto s = seite(Seitenart::PropertyPage1);
    s->SetzeSelectedControls({&p});
    geladen(*s);
    ASSERT_EQ(s->ZoomMin, 27);
    ASSERT_EQ(s->ZoomFull, 50);
    ASSERT_EQ(s->ZoomMax, 10000);
    EXPECT_EQ(s->ZoomPercent, 50);
    EXPECT_EQ(s->Text1, " 50");
    // At 50 % the 200 × 100 preview shows 400 × 200 picture pixels, that is the whole height and
    // half the width.
    EXPECT_EQ(s->ViewWidth, 400);
    EXPECT_EQ(s->ViewHeight, 200);

    struct Fall {
        const char* text;
        int32_t zoom;
        const char* gezeigt;
    };
    // Case and leading blanks do not matter for the words. Small numbers are raised to the minimum
    // of 27, but 20000 stays although it is above `ZoomMax`, and a number too large for 32 bits
    // becomes the largest that fits.
    for (const Fall& f : {Fall{" FULL", 50, " 50"}, Fall{"max", 27, " 27"}, Fall{"10", 27, " 27"},
                          Fall{"20000", 20000, " 20000"}, Fall{"min", 27, " 27"}, Fall{"120", 120, " 120"},
                          Fall{"99999999999", 2147483647, " 2147483647"}}) {
        SCOPED_TRACE(f.text);
        // Moved away from 0 on purpose, so that the reset to 0 by the new zoom can be seen.
        s->ViewX = 33;
        s->SetzeText1(f.text);
        EXPECT_EQ(s->ZoomPercent, f.zoom);
        EXPECT_EQ(s->Text1, f.gezeigt);
        EXPECT_EQ(s->ViewX, 0);
        // At a zoom of 2147483647 the 200 preview pixels cover far less than one picture pixel;
        // the view must still not shrink to 0.
        EXPECT_GE(s->ViewWidth, 1);
    }
    // The next entry differs from this one in its text only. The numbers are compared, so the
    // second " 120" without its blank leaves `ViewX` alone.
    s->SetzeText1(" 120");
    s->ViewX = 33;
    s->SetzeText1("120");
    EXPECT_EQ(s->ViewX, 33) << "the number already shown changes nothing and does not redraw";
}

TEST_F(SeitenTest, EveryFieldWritesItsPropertyAtOnce)
{
    tabelle(p, {"/a.bmp", "/b.bmp"});
    // These are set before the page is selected, so the fill has to fetch them from the control.
    ASSERT_FALSE(steuerung::Setze(&p, QString("Next_Time"), 1500));
    ASSERT_FALSE(steuerung::Setze(&p, QString("X360"), true));
    ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot3_URLName"), "-1"));
    auto s = seite(Seitenart::PropertyPage1);
    s->SetzeSelectedControls({&p});
    geladen(*s);
    EXPECT_EQ(s->Txt_Timebild, " 1500");
    EXPECT_TRUE(s->Check360);
    EXPECT_EQ(s->Zeile[2].Cbo_Hotspot.index, -1);

    s->SetzeTxt_Timebild("2500");
    EXPECT_EQ(p.Next_Time(), 2500);
    s->Check360_Click(false);
    EXPECT_FALSE(p.X360());
    s->SetzeKoordinate(2, 0, "17");
    EXPECT_EQ(p.Hotspot3_X1(), 17);
    // The value lands in the table of the current picture 0, at index 2 for the third hotspot.
    EXPECT_EQ(p.Liste().URLs[0].X1[2], 17);
    // Unlike the zoom field, which cuts 99999999999 down to the 32-bit limit, a coordinate field
    // writes nothing for it. The 17 from before shows that no 0 slipped in either.
    for (const char* falsch : {"", "abc", "99999999999", "1.5x"}) {
        s->SetzeKoordinate(2, 0, falsch);
        EXPECT_EQ(p.Hotspot3_X1(), 17) << "'" << falsch << "' is no whole number: nothing written";
    }
    s->SetzeKoordinate(9, 0, "5");  // a row the page does not have writes nothing
    s->SetzeTxtX_Startwert("-12");
    s->SetzeTxtY_Startwert("34");
    EXPECT_EQ(p.X_Startwert(), -12);
    EXPECT_EQ(p.Y_Startwert(), 34);
    // A choice from the list writes the entry's word; text typed into the same field, as below, is
    // written as it stands.
    s->CMB_ZoomStartwerte_Click(2);
    EXPECT_EQ(p.Zoom_Startwert(), "Max");
    s->SetzeCMB_ZoomStartwerte("75");
    EXPECT_EQ(p.Zoom_Startwert(), "75");
}

TEST_F(SeitenTest, FieldFillKeepsSelectionsItCannotMake)
{
    tabelle(p, {"/a.bmp", "/b.bmp"});
    ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot3_URLName"), "1"));
    auto s = seite(Seitenart::PropertyPage1);
    s->SetzeSelectedControls({&p});
    geladen(*s);
    ASSERT_EQ(s->Zeile[2].Cbo_Hotspot.index, 1);
    // The list has entries 0 and 1 only, so 7 cannot be selected. Were the fill to write its
    // selection back, the control's 7 would be lost and become 1.
    ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot3_URLName"), "7"));  // beyond the list
    s->ZeigeEigenschaften();
    EXPECT_EQ(s->Zeile[2].Cbo_Hotspot.index, 1) << "the previous selection stays";
    EXPECT_EQ(p.Hotspot3_URLName(), "7") << "and nothing is written";
}

TEST_F(SeitenTest, AnEmptyStartZoomBecomesFullOnlyOnTheFirstPage)
{
    tabelle(p, {"/a.bmp"});
    // The second page has to come first: filling the first page writes "Full" into the control
    // that both share, and the empty value would then be gone.
    auto s2 = seite(Seitenart::PropertyPage2);
    s2->SetzeSelectedControls({&p});
    geladen(*s2);
    EXPECT_EQ(s2->CMB_ZoomStartwerte.text, "");
    EXPECT_EQ(p.Zoom_Startwert(), "");
    auto s1 = seite(Seitenart::PropertyPage1);
    s1->SetzeSelectedControls({&p});
    geladen(*s1);
    EXPECT_EQ(s1->CMB_ZoomStartwerte.text, "Full");
    EXPECT_EQ(p.Zoom_Startwert(), "Full");
    // A value that is not empty is shown as it is and not replaced by "Full".
    ASSERT_FALSE(steuerung::Setze(&p, QString("Zoom_Startwert"), "Min"));
    s1->ZeigeEigenschaften();
    EXPECT_EQ(s1->CMB_ZoomStartwerte.text, "Min");
}

TEST_F(SeitenTest, AddingGoesAfterTheLastPictureUpToTheTableLimit)
{
    tabelle(p, {"/p0.bmp", "", "/p2.bmp", "/p3.bmp", "/p4.bmp"});
    auto s = seite(Seitenart::PropertyPage2);
    s->SetzeSelectedControls({&p});
    geladen(*s);
    s->Cbo_URLs_Click(4);
    geladen(*s);
    // The highest number goes from 4 to 7 for three files, and the last file added becomes the
    // current picture.
    s->Cbo_URLs_OLEDragDrop({"/x5.bmp", "/x6.bmp", "/x7.bmp"});
    geladen(*s);
    EXPECT_EQ(p.URL_Count(), 7);
    EXPECT_EQ(p.URL_Index(), 7);
    EXPECT_EQ(s->Cbo_URLs.index, 7);
    EXPECT_EQ(s->Cbo_URLs.eintraege.mid(5), (QStringList{"/x5.bmp", "/x6.bmp", "/x7.bmp"}));
    EXPECT_EQ(p.Liste().URLs[1].Name, "") << "the unnamed picture keeps its place";
    EXPECT_EQ(p.Liste().URLs[6].Name, "/x6.bmp");
    // The link lists of the rows grow along with the picture list. Row 3 is the last one of this
    // page.
    EXPECT_EQ(s->Zeile[3].Cbo_Hotspot.eintraege.size(), 8);

    s->SetzeText2("   ");
    s->Cmd_Add_Click();
    geladen(*s);
    EXPECT_EQ(p.URL_Count(), 7) << "blanks only add nothing";
    // Blanks are ignored only when deciding whether there is a name at all; the name itself is
    // stored with its leading blank.
    s->SetzeText2(" /mit blank.bmp");
    s->Cmd_Add_Click();
    geladen(*s);
    EXPECT_EQ(p.Liste().URLs[8].Name, " /mit blank.bmp");
    EXPECT_EQ(s->Text2, " /mit blank.bmp") << "Text2 keeps its text";

    // Only the first file of the drop is taken, as text for the field. It stays there and is what
    // `Cmd_Add_Click` tries to add at the end of this test.
    s->Text2_OLEDragDrop({"/nur/hier.bmp", "/nicht.bmp"});
    geladen(*s);
    EXPECT_EQ(s->Text2, "/nur/hier.bmp");
    EXPECT_EQ(p.URL_Count(), 8) << "a drop on Text2 adds nothing";
    s->Cbo_URLs_OLEDragDrop({});
    geladen(*s);
    EXPECT_EQ(p.URL_Count(), 8) << "a drop without files is ignored";

    // Up to picture 200; the next one is refused with a message, and the rest of a drop with it.
    ASSERT_FALSE(steuerung::Setze(&p, QString("URL_Count"), 199));
    // The count was changed behind the page's back, and selecting the same control again refills
    // nothing. Clearing the selection first forces the new fill.
    s->SetzeSelectedControls({});
    geladen(*s);
    s->SetzeSelectedControls({&p});
    geladen(*s);
    // With 199 as the highest number there is room for `/200.bmp` only. `/201.bmp` is refused, and
    // `/202.bmp` is not tried, or there would be a second message.
    s->Cbo_URLs_OLEDragDrop({"/200.bmp", "/201.bmp", "/202.bmp"});
    geladen(*s);
    EXPECT_EQ(p.URL_Count(), 200);
    EXPECT_EQ(p.Liste().URLs[200].Name, "/200.bmp");
    EXPECT_EQ(s->Cbo_URLs.eintraege.size(), 201);
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_EQ(meldungen[0], "Panorama|Die Bildliste ist voll: ein Panorama hat höchstens 201 Bilder.");
    // The list is still full, so the same refusal comes again, now in English.
    s->SetzeEnglisch(true);
    s->Cmd_Add_Click();
    geladen(*s);
    EXPECT_EQ(meldungen.last(), "Panorama|The picture list is full: a panorama holds 201 pictures at most.");
}

TEST_F(SeitenTest, ANewControlsEmptyFirstPictureTakesTheFirstPath)
{
    auto s = seite(Seitenart::PropertyPage1);
    s->SetzeSelectedControls({&p});
    geladen(*s);
    EXPECT_EQ(s->Cbo_URLs.eintraege, QStringList{""});
    // A new control already has picture 0 without a name. The first file fills that place and the
    // second is appended, so the highest number is 1 and not 2.
    s->Cbo_URLs_OLEDragDrop({"/erstes.bmp", "/zweites.bmp"});
    geladen(*s);
    EXPECT_EQ(p.URL_Count(), 1);
    EXPECT_EQ(p.Liste().URLs[0].Name, "/erstes.bmp");
    EXPECT_EQ(p.Liste().URLs[1].Name, "/zweites.bmp");
    EXPECT_EQ(s->Cbo_URLs.eintraege, (QStringList{"/erstes.bmp", "/zweites.bmp"}));
}

TEST_F(SeitenTest, LoadingThePreviewSkipsGifsAndTriesTheProgramsPictureFolder)
{
    const QString a = bild("a.bmp", 300, 100);
    // The fallback picture has a width of its own, 120 against 300, so the width alone tells which
    // file the preview took.
    bild("bilder/tal.bmp", 120, 60);
    tabelle(p, {a, "D:\\Fotos\\tal.bmp", "/weg/BILD.GIF", "http://example.invalid/tal.bmp", "/fehlt/gar.bmp"});
    // The folder ends with a slash, and the fallback file lies in `bilder` below it.
    ASSERT_FALSE(steuerung::Setze(&p, QString("AlternativerPfad"), ordner.path() + "/"));
    auto s = seite(Seitenart::PropertyPage1);
    s->SetzeSelectedControls({&p});
    geladen(*s);
    EXPECT_EQ(s->BildBreite(), 300);

    s->Cbo_URLs_Click(1);
    geladen(*s);
    EXPECT_EQ(s->BildBreite(), 120) << "the bare name in the picture folder";
    EXPECT_EQ(s->Cbo_URLs.text, "D:\\Fotos\\tal.bmp") << "the list keeps the path chosen";
    EXPECT_EQ(p.PictureFromURL(), "D:\\Fotos\\tal.bmp");

    // Back to the 300 wide picture first; otherwise the GIF step would keep the 120 wide one and
    // could not be told from the step before.
    s->Cbo_URLs_Click(0);
    geladen(*s);
    s->Cbo_URLs_Click(2);
    geladen(*s);
    EXPECT_EQ(s->BildBreite(), 300) << "a GIF keeps the previous picture";
    EXPECT_EQ(s->Label6, "2");
    // 300 × 100 in the 200 × 100 preview fits at 67 and 100, and the larger counts. 120 × 60 fits
    // at 167 both ways.
    EXPECT_EQ(s->ZoomPercent, 100) << "the zoom is that of the picture kept (the other one's would be 167)";

    s->Cbo_URLs_Click(3);
    geladen(*s);
    EXPECT_EQ(s->BildBreite(), 120) << "an address is looked for in the picture folder too";
    s->Cbo_URLs_Click(4);
    geladen(*s);
    EXPECT_EQ(s->BildBreite(), 120) << "nothing found: the preview keeps what it had";
    EXPECT_EQ(s->Label6, "4");
}

// The preview's picture is read beside the window: with the picture workers held, the choice
// returns, the page shows itself with the picture it had, and takes the chosen one once it is in.
TEST_F(SeitenTest, ThePreviewGoesOnWhenItsPictureIsIn)
{
    tabelle(p, {bild("a.bmp", 300, 100), bild("b.bmp", 120, 60)});
    auto s = seite(Seitenart::PropertyPage1);
    int gezeigt = 0;
    s->Zeige = [&] { ++gezeigt; };
    s->SetzeSelectedControls({&p});
    geladen(*s);
    ASSERT_EQ(s->BildBreite(), 300);
    // Set back so that only the calls from the coming choice onwards are counted, not those of the
    // first fill.
    gezeigt = 0;
    {
        // The workers are held for this block only, so the state while loading can be checked
        // without a race. They go on at its end, and `geladen` then waits for the picture.
        testhilfe::Arbeiterhalt halt;
        s->Cbo_URLs_Click(1);
        EXPECT_TRUE(s->Laedt());
        EXPECT_EQ(s->BildBreite(), 300);
        EXPECT_EQ(p.URL_Index(), 1) << "the choice reached the control at once";
    }
    geladen(*s);
    EXPECT_EQ(s->BildBreite(), 120);
    EXPECT_EQ(gezeigt, 1) << "the page shows itself again with the new picture";
}

// Preview 200 × 100, picture 500 × 250: both fits 40, so min 42 and full 40.
TEST_F(SeitenTest, ZoomButtonsDifferBetweenThePages)
{
    tabelle(p, {bild("b.bmp", 500, 250)});
    auto s2 = seite(Seitenart::PropertyPage2);
    s2->SetzeSelectedControls({&p});
    geladen(*s2);
    ASSERT_EQ(s2->ZoomFull, 40);
    // On the second page the button adds one per cent, 100 to 101, whereas on the first page it
    // goes to the full zoom of 40 and back to the left edge.
    s2->SetzeText1("100");
    s2->Cmd_Full_Click();
    EXPECT_EQ(s2->ZoomPercent, 101);
    EXPECT_EQ(s2->Text1, " 101");

    auto s1 = seite(Seitenart::PropertyPage1);
    s1->SetzeSelectedControls({&p});
    geladen(*s1);
    s1->SetzeText1("100");
    s1->ViewX = 20;
    s1->Cmd_Full_Click();
    EXPECT_EQ(s1->ZoomPercent, 40);
    // This button shows the number without the leading blank that `CmdMin_Click` puts before its
    // 42.
    EXPECT_EQ(s1->Text1, "40");
    EXPECT_EQ(s1->ViewX, 0);
    s1->CmdMin_Click();
    EXPECT_EQ(s1->ZoomPercent, 42);
    EXPECT_EQ(s1->Text1, " 42");
}

TEST_F(SeitenTest, ButtonsForTheControl)
{
    tabelle(p, {bild("b.bmp", 800, 400)});
    auto s = seite(Seitenart::PropertyPage1);
    s->SetzeSelectedControls({&p});
    geladen(*s);
    // At 200 % the preview covers 100 × 50 of the 800 × 400 picture, so there is room for the move
    // by 30 and 12 without reaching an edge.
    s->SetzeText1("200");
    s->PanSpeedX = 30;
    s->PanSpeedY = 12;
    s->TimerMoveAuto_Timer();
    s->cmdDieseAnsicht_Click();
    // The start zoom takes the text of the zoom field, leading blank included, and the start
    // position is the view's corner in picture pixels.
    EXPECT_EQ(p.Zoom_Startwert(), " 200");
    EXPECT_EQ(p.X_Startwert(), 30);
    EXPECT_EQ(p.Y_Startwert(), 12);
    EXPECT_EQ(s->txtX_Startwert, "30");

    // The control receives what the preview shows, hence 200 × 100 and not the size of the file.
    s->Cmd_Startbild_Click();
    ASSERT_TRUE(p.Picture());
    EXPECT_EQ(p.Picture()->Breite(), 200);
    EXPECT_EQ(p.Picture()->Hoehe(), 100);

    const QString datei = ordner.filePath("ExIm.txt");
    ASSERT_FALSE(steuerung::Setze(&p, QString("Ex_Im_port_File"), datei));
    s->Cmd_Export_Click();
    EXPECT_TRUE(QFileInfo(datei).isFile());
    EXPECT_TRUE(meldungen.isEmpty());
    // The folder `fehlt` does not exist, so the file cannot be written and the export has to fail.
    ASSERT_FALSE(steuerung::Setze(&p, QString("Ex_Im_port_File"), ordner.filePath("fehlt/ExIm.txt")));
    s->Cmd_Export_Click();
    EXPECT_EQ(meldungen.size(), 1) << "a failed export is told, not swallowed";

    s->CmdSucheDatei_Click();
    geladen(*s);
    // This message has no title, so the text starts right at the separator.
    EXPECT_EQ(meldungen.last(), "|Bitte benutzen Sie den Explorer zum Auswählen der Bilder\rZiehen Sie diese dann mit der "
                                "Maus in die Combo-Box!");
}

TEST_F(SeitenTest, HotspotRowsScrollThreeAtATime)
{
    // No control is selected: which rows are visible depends on the scroll bar and the clicked row
    // alone.
    Seitenlogik s(Seitenart::PropertyPage1);
    auto sichtbar = [&s] {
        std::vector<int> k;
        for (int i = 0; i < s.Zeilen(); ++i)
            if (s.Zeile[static_cast<size_t>(i)].sichtbar)
                k.push_back(i);
        return k;
    };
    EXPECT_EQ(sichtbar(), (std::vector<int>{0, 1, 2}));
    // The bar's value is the first visible row counted from 1, so 7 shows rows 6 to 8. The visible
    // rows are laid out anew, 290 units apart from 275 on.
    s.VScroll1_Change(7);
    EXPECT_EQ(sichtbar(), (std::vector<int>{6, 7, 8}));
    EXPECT_EQ(s.Zeile[6].top, 275);
    EXPECT_EQ(s.Zeile[7].top, 565);
    EXPECT_EQ(s.Zeile[8].top, 855);
    s.HotspotX_Click(8);
    EXPECT_EQ(s.VScroll1, 7) << "the last row does not scroll further";
    EXPECT_EQ(s.HotspotX, 8);
    // The bar takes the row's number, which puts row 6 in the middle of rows 5, 6 and 7. For row 8
    // this ends at 7, the last position with three rows.
    s.HotspotX_Click(6);
    EXPECT_EQ(s.VScroll1, 6);
    EXPECT_EQ(sichtbar(), (std::vector<int>{5, 6, 7}));

    // The second page has four rows, all visible at once, so a click only changes the chosen row.
    Seitenlogik s2(Seitenart::PropertyPage2);
    s2.HotspotX_Click(3);
    EXPECT_EQ(s2.Zeilen(), 4);
    EXPECT_EQ(s2.HotspotX, 3);
    for (const auto& z : s2.Zeile)
        EXPECT_TRUE(z.sichtbar);
}

TEST_F(SeitenTest, HeldZoomStepsAndTheViewBounds)
{
    tabelle(p, {bild("b.bmp", 1000, 500)});
    auto s = seite(Seitenart::PropertyPage1);
    s->SetzeSelectedControls({&p});
    geladen(*s);
    // The expected zooms fit a change of 3 % per tick, taken upwards when growing and downwards
    // when shrinking: 103 × 1.03 = 106.09 gives 107, and 97 × 0.97 = 94.09 gives 94.
    for (auto [knopf, geste, folge] : {std::tuple{int16_t{1}, panorama::kGroesser, std::vector<int>{103, 107, 111, 115}},
                                       std::tuple{int16_t{1}, panorama::kKleiner, std::vector<int>{97, 94, 91, 88}}}) {
        // The button is released while the field is set, so each gesture starts from 100 and the
        // ticks alone do the zooming.
        s->MouseButton = 0;
        s->SetzeText1("100");
        s->OptLeftMouse = geste;
        s->MouseButton = knopf;
        std::vector<int> schritte;
        for (int i = 0; i < 4; ++i) {
            s->TimerMoveAuto_Timer();
            schritte.push_back(s->ZoomPercent);
        }
        EXPECT_EQ(schritte, folge);
        EXPECT_EQ(s->Text1, QString::number(folge.back()));
    }
    s->MouseButton = 0;
    // One below the limit, where a full step would go far beyond it; the tick has to stop at the
    // limit itself.
    s->SetzeText1(QString::number(s->ZoomMax - 1));
    s->OptLeftMouse = panorama::kGroesser;
    s->MouseButton = 1;
    s->TimerMoveAuto_Timer();
    EXPECT_EQ(s->ZoomPercent, s->ZoomMax);

    // Past the right edge: the first page stops there, the second undoes the step.
    s->MouseButton = 0;
    s->SetzeText1("100");  // 200 × 100 of the 1000 × 500 picture
    // The view is 200 wide, so 800 is the last position. 790 + 20 = 810 lies beyond it: the first
    // page stops at 800, the second goes back to 790.
    s->ViewX = 790;
    s->PanSpeedX = 20;
    s->TimerMoveAuto_Timer();
    EXPECT_EQ(s->ViewX, 800);
    auto s2 = seite(Seitenart::PropertyPage2);
    s2->SetzeSelectedControls({&p});
    geladen(*s2);
    s2->SetzeText1("100");
    s2->ViewX = 790;
    s2->PanSpeedX = 20;
    s2->TimerMoveAuto_Timer();
    EXPECT_EQ(s2->ViewX, 790);
    // Without speed the tick still corrects a view lying wholly outside the picture, which on the
    // second page wraps round to the other side.
    s2->PanSpeedX = 0;
    s2->ViewX = 1000;
    s2->TimerMoveAuto_Timer();
    EXPECT_EQ(s2->ViewX, 0) << "at the picture's width it starts again at 0";
    s2->ViewX = -200;
    s2->TimerMoveAuto_Timer();
    EXPECT_EQ(s2->ViewX, 800) << "a whole view left of 0 jumps to the right edge";

    // The drawing: column-coded picture, view at (800, 0), 1:1.
    EXPECT_EQ(pixel(*s2, 0, 0) >> 16, (800u & 0xFF));
    EXPECT_EQ(pixel(*s2, 199, 99) >> 16, (999u & 0xFF));
    EXPECT_EQ((pixel(*s2, 199, 99) >> 8) & 0xFF, 99u);
}

TEST_F(SeitenTest, HotspotFramesAreClampedOnlyAtTheSides)
{
    tabelle(p, {bild("b.bmp", 200, 100)});
    ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot2_X1"), -50));
    ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot2_X2"), 60));
    ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot2_Y1"), 20));
    ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot2_Y2"), 40));
    auto s = seite(Seitenart::PropertyPage1);
    s->SetzeSelectedControls({&p});
    geladen(*s);
    ASSERT_EQ(s->ZoomPercent, 100);
    // Read before the hotspot is drawn, as the drawing changes this pixel.
    const uint32_t vorher = pixel(*s, 30, 30);
    // `MachGrau` takes the hotspot's number counted from 1, not the row. The left and top edges
    // are drawn white, the right and bottom ones black.
    s->MachGrau(2);
    EXPECT_EQ(pixel(*s, 10, 25), 0xFFFFFFu) << "the left edge starts 10 pixels in";
    EXPECT_EQ(pixel(*s, 9, 25), (9u << 16) | (25u << 8) | 9u);
    EXPECT_EQ(pixel(*s, 30, 20), 0xFFFFFFu);
    EXPECT_EQ(pixel(*s, 30, 40), 0u);
    EXPECT_EQ(pixel(*s, 60, 30), 0u);
    // The inside is lightened by setting bits, not painted over: the colour 1E1E09 at (30, 30)
    // becomes 5E5E49, so the picture stays recognisable.
    EXPECT_EQ(pixel(*s, 30, 30), vorher | 0x404040u);

    // A hotspot above the view is drawn from its negative top, the part inside only.
    ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot3_X1"), 100));
    ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot3_X2"), 150));
    ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot3_Y1"), -2000000000));
    ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot3_Y2"), 5));
    // The top lies two thousand million rows above the view, so the drawing must limit itself to
    // the visible rows. Row 0 then shows the left edge and row 5 the bottom one.
    s->MachGrau(3);
    EXPECT_EQ(pixel(*s, 100, 0), 0xFFFFFFu);
    EXPECT_EQ(pixel(*s, 120, 5), 0u);
}

TEST_F(SeitenTest, DrawingAHotspotWithTheMouse)
{
    tabelle(p, {bild("b.bmp", 400, 200)});
    auto s = seite(Seitenart::PropertyPage1);
    s->SetzeSelectedControls({&p});
    geladen(*s);
    ASSERT_EQ(s->ZoomPercent, 50);  // the preview shows the whole picture at half size
    // Chooses the row that the drawn rectangle is written to, here row 2 and thus Hotspot3.
    s->HotspotX_Click(2);
    // The position is rounded to whole pixels: 20.4 gives 20 and 10.6 gives 11.
    s->Picture1_MouseDown(2, 0, 20.4f, 10.6f);
    EXPECT_TRUE(s->CmdHotspotSichtbar);
    EXPECT_EQ(s->CmdHotspot, QRect(20, 11, 1, 1));
    s->Picture1_MouseMove(2, 0, 60.f, 41.f);
    s->Picture1_MouseMove(2, 0, 10.f, 5.f);  // left of and above the start: the band keeps its size
    EXPECT_EQ(s->CmdHotspot, QRect(20, 11, 40, 30));
    // What counts is the band, not the point of release. At 50 % its edges 20, 60, 11 and 41
    // become the picture coordinates 40, 120, 22 and 82.
    s->Picture1_MouseUp(2, 0, 10.f, 5.f);
    EXPECT_FALSE(s->CmdHotspotSichtbar);
    EXPECT_EQ(p.Hotspot3_X1(), 40);
    EXPECT_EQ(p.Hotspot3_X2(), 120);
    EXPECT_EQ(p.Hotspot3_Y1(), 22);
    EXPECT_EQ(p.Hotspot3_Y2(), 82);
    EXPECT_EQ(s->Zeile[2].Txt_X1, "40");
    EXPECT_EQ(s->Zeile[2].Txt_Y2, "82");

    // The second page: right without a key defines, right with a key zooms.
    auto s2 = seite(Seitenart::PropertyPage2);
    s2->SetzeSelectedControls({&p});
    geladen(*s2);
    s2->HotspotX_Click(0);
    s2->Picture1_MouseDown(2, 0, 50.f, 50.f);
    s2->Picture1_MouseMove(2, 0, 70.f, 60.f);
    s2->Picture1_MouseUp(2, 0, 70.f, 60.f);
    EXPECT_EQ(p.Hotspot1_X1(), 100);
    EXPECT_EQ(p.Hotspot1_X2(), 140);
    // The second argument stands for the keys held down; any value but 0 turns the right drag on
    // this page from defining into zooming.
    s2->Picture1_MouseDown(2, 4, 50.f, 50.f);
    s2->Picture1_MouseMove(2, 4, 70.f, 60.f);
    EXPECT_TRUE(s2->LinienSichtbar);
    s2->Picture1_MouseUp(2, 4, 70.f, 60.f);
    EXPECT_FALSE(s2->LinienSichtbar);
    EXPECT_GT(s2->ZoomPercent, 50);
    EXPECT_EQ(p.Hotspot1_X1(), 100) << "a zoom drag defines nothing";
}

// Picture 400 × 200 at 50 %: the rectangle (40, 20)-(90, 60) is picture (80, 40) 100 × 80, shown at
// the smaller fit 125 %, centred.
TEST_F(SeitenTest, ZoomRectangleEitherWayGivesTheSameView)
{
    tabelle(p, {bild("b.bmp", 400, 200)});
    auto vorwaerts = seite(Seitenart::PropertyPage1);
    auto rueckwaerts = seite(Seitenart::PropertyPage1);
    for (auto* s : {vorwaerts.get(), rueckwaerts.get()}) {
        s->SetzeSelectedControls({&p});
        geladen(*s);
        s->OptLeftMouse = panorama::kAusschneiden;
    }
    vorwaerts->Picture1_MouseDown(1, 0, 40.f, 20.f);
    vorwaerts->Picture1_MouseMove(1, 0, 90.f, 60.f);
    // The four lines show the rectangle while it is drawn: `Line1` is its bottom edge and `Line4`
    // its left one.
    EXPECT_EQ(vorwaerts->Line1, QLine(90, 60, 40, 60));
    EXPECT_EQ(vorwaerts->Line4, QLine(40, 20, 40, 60));
    vorwaerts->Picture1_MouseUp(1, 0, 90.f, 60.f);
    rueckwaerts->Picture1_MouseDown(1, 0, 90.f, 60.f);
    // Released without a move event in between, so the rectangle has to come from the point of
    // release.
    rueckwaerts->Picture1_MouseUp(1, 0, 40.f, 20.f);
    // The fits are 200 / 100 = 200 % and 100 / 80 = 125 %. At 125 % the view is 160 × 80, and
    // centred on picture point (130, 80) it starts at 130 - 80 = 50 and 80 - 40 = 40.
    for (auto* s : {vorwaerts.get(), rueckwaerts.get()})
        EXPECT_EQ(std::tuple(s->ViewX, s->ViewY, s->ZoomPercent), std::tuple(50, 40, 125));
    EXPECT_EQ(vorwaerts->Text1, " 125");

    auto punkt = seite(Seitenart::PropertyPage1);
    punkt->SetzeSelectedControls({&p});
    geladen(*punkt);
    punkt->OptRightMouse = panorama::kAusschneiden;
    punkt->Picture1_MouseDown(2, 0, 30.f, 30.f);
    punkt->Picture1_MouseUp(2, 0, 30.f, 30.f);
    EXPECT_EQ(punkt->ZoomPercent, punkt->ZoomMax) << "a press without a move zooms to the limit";
}

TEST_F(SeitenTest, HoverShowsTheHotspotAndAClickFollowsItsLink)
{
    const QString a = bild("a.bmp", 200, 100), b = bild("b.bmp", 100, 50);
    tabelle(p, {a, b});
    // Hotspot 8 covers columns 0 to 60 and hotspot 9 columns 100 to 200, which leaves a gap where
    // the pointer is over neither.
    for (int n : {8, 9}) {
        ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot%1_X1").arg(n), n == 8 ? 0 : 100));
        ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot%1_X2").arg(n), n == 8 ? 60 : 200));
        ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot%1_Y1").arg(n), 0));
        ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot%1_Y2").arg(n), 100));
    }
    ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot9_URLName"), "1"));
    ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot8_URLName"), "-1"));
    auto s = seite(Seitenart::PropertyPage1);
    s->SetzeSelectedControls({&p});
    geladen(*s);
    ASSERT_EQ(s->ZoomPercent, 100);

    // Column 5 lies inside hotspot 8 but also in the margin at the side, and the margin wins.
    s->Picture1_MouseMove(0, 0, 5.f, 50.f);
    EXPECT_EQ(s->HotspotUnderMouse, 0) << "10 pixels at the side find no hotspot";
    s->Picture1_MouseMove(0, 0, 30.f, 50.f);
    EXPECT_EQ(s->HotspotUnderMouse, 8);
    EXPECT_EQ(s->Zeiger, panorama::kZeigerHand);
    EXPECT_EQ(s->Tooltip, "Hotspot 8");
    s->Picture1_MouseMove(0, 0, 150.f, 50.f);
    EXPECT_EQ(s->Tooltip, "9") << "entering hotspot 9 leaves its short tip";
    // The full tip needs a second move inside the hotspot, even if only by one pixel.
    s->Picture1_MouseMove(0, 0, 151.f, 50.f);
    EXPECT_EQ(s->Tooltip, "Hotspot 9");
    s->Picture1_MouseMove(0, 0, 80.f, 50.f);
    EXPECT_EQ(s->HotspotUnderMouse, 0);
    EXPECT_EQ(s->Zeiger, panorama::kZeigerStandard);

    s->Picture1_MouseMove(0, 0, 30.f, 50.f);
    s->Picture1_MouseDown(1, 0, 30.f, 50.f);
    EXPECT_EQ(p.URL_Index(), 0) << "target -1 leaves the picture";
    // The press counts as a link click even though the target -1 leads nowhere. Until the release
    // it keeps the drag from panning.
    EXPECT_EQ(s->HotspotJumped, 1);
    s->Picture1_MouseMove(1, 0, 90.f, 50.f);
    EXPECT_EQ(s->PanSpeedX, 0) << "moves wait for the release after a link click";
    s->Picture1_MouseUp(1, 0, 90.f, 50.f);
    EXPECT_EQ(s->HotspotJumped, 0);

    s->Picture1_MouseMove(0, 0, 150.f, 50.f);
    s->Picture1_MouseDown(1, 0, 150.f, 50.f);
    geladen(*s);
    EXPECT_EQ(p.URL_Index(), 1);
    EXPECT_EQ(s->Cbo_URLs.index, 1);
    EXPECT_EQ(s->BildBreite(), 100) << "the target picture is in the preview";

    // A target beyond the list is not followed.
    s->Cbo_URLs_Click(0);
    geladen(*s);
    ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot9_URLName"), "150"));
    // Leaves the hotspot and enters it again, so that the press meets a freshly found hotspot 9.
    s->Picture1_MouseMove(0, 0, 80.f, 50.f);
    s->Picture1_MouseMove(0, 0, 150.f, 50.f);
    s->Picture1_MouseDown(1, 0, 150.f, 50.f);
    EXPECT_EQ(p.URL_Index(), 0);
}

TEST_F(SeitenTest, SecondPageHoverAndLinkListBeep)
{
    tabelle(p, {bild("a.bmp", 200, 100), "/b.bmp"});
    ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot1_X1"), 0));
    ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot1_X2"), 50));
    ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot1_Y1"), 0));
    ASSERT_FALSE(steuerung::Setze(&p, QString("Hotspot1_Y2"), 50));
    auto s = seite(Seitenart::PropertyPage2);
    s->SetzeSelectedControls({&p});
    geladen(*s);
    // Column 5 would fall into the side margin on the first page, but here it finds the hotspot.
    s->Picture1_MouseMove(0, 0, 5.f, 5.f);
    EXPECT_EQ(s->Zeiger, panorama::kZeigerFrage) << "no side margin on the second page";
    EXPECT_EQ(s->HotspotUnderMouse, 1);
    EXPECT_EQ(s->Tooltip, "");
    s->Picture1_MouseMove(0, 0, 100.f, 80.f);
    EXPECT_EQ(s->Zeiger, panorama::kZeigerStandard);
    EXPECT_EQ(s->HotspotUnderMouse, 1) << "leaving keeps the number";

    s->Picture1_MouseDown(1, 0, 100.f, 80.f);
    // The speed is the distance from the point of the press: 130 - 100 = 30 across and 71 - 80 =
    // -9 down.
    s->Picture1_MouseMove(1, 0, 130.f, 71.f);
    EXPECT_EQ(s->PanSpeedX, 30);
    EXPECT_EQ(s->PanSpeedY, -9);
    s->Picture1_MouseMove(3, 0, 160.f, 90.f);
    EXPECT_EQ(s->PanSpeedX, 30) << "two buttons held change nothing";

    int toene = 0;
    // The beep is replaced by a counter, and the former one is put back right after the click, so
    // that later tests do not call into a counter that no longer exists.
    const auto alt = platform::SetzeSignalton([&toene] { ++toene; });
    s->Cbo_Hotspot_Click(0, 1);
    platform::SetzeSignalton(alt);
    EXPECT_EQ(toene, 1);
    EXPECT_EQ(p.Hotspot1_URLName(), "1");
}

// ---- the window ---------------------------------------------------------------------------------

TEST_F(SeitenTest, TheWindowShowsThePageAndHandsEditsOn)
{
    tabelle(p, {bild("a.bmp", 300, 100), ""});
    panorama::PropertyPage fenster(Seitenart::PropertyPage1);
    // Gathers the messages of the window's page in the fixture, here the text without the title.
    fenster.Logik().Meldung = [this](const QString& text, const QString&) { meldungen.append(text); };
    fenster.Logik().SetzeSelectedControls({&p});
    geladen(fenster.Logik());
    EXPECT_EQ(fenster.windowTitle(), "PropertyPage1");
    ASSERT_EQ(fenster.Cbo_URLs.count(), 2);
    // The words for an unnamed picture are added by the window alone; the page's own list keeps an
    // empty string.
    EXPECT_EQ(fenster.Cbo_URLs.itemText(1), "(ohne Namen)");
    EXPECT_EQ(fenster.Cbo_URLs.currentIndex(), 0);
    EXPECT_EQ(fenster.Text1.text(), fenster.Logik().Text1);
    // The window is never shown, so the test asks whether a field would be visible together with
    // it. `isVisible` would be false for all of them.
    EXPECT_TRUE(fenster.Txt_X1[2].isVisibleTo(&fenster));
    EXPECT_FALSE(fenster.Txt_X1[3].isVisibleTo(&fenster));
    EXPECT_FALSE(fenster.Cmd_Add.isVisibleTo(&fenster));

    // Emptied first, since typed keys are added to the text that is there. Each key is an edit of
    // its own, and after the last one the control holds 2500.
    fenster.Txt_Timebild.clear();
    QTest::keyClicks(&fenster.Txt_Timebild, "2500");
    EXPECT_EQ(p.Next_Time(), 2500);
    QTest::mouseClick(&fenster.Check360, Qt::LeftButton);
    EXPECT_TRUE(p.X360());
    // Value 4 shows rows 3 to 5, so row 4 appears and row 1 goes.
    fenster.VScroll1.setValue(4);
    EXPECT_TRUE(fenster.Txt_X1[4].isVisibleTo(&fenster));
    EXPECT_FALSE(fenster.Txt_X1[1].isVisibleTo(&fenster));
    QTest::mouseClick(&fenster.CmdSucheDatei, Qt::LeftButton);
    EXPECT_EQ(meldungen.size(), 1);

    // The second page uses the same window class, with the add button visible, only four rows and
    // therefore no scroll bar.
    panorama::PropertyPage zweite(Seitenart::PropertyPage2);
    EXPECT_EQ(zweite.windowTitle(), "Hotspot definition Table");
    EXPECT_TRUE(zweite.Cmd_Add.isVisibleTo(&zweite));
    EXPECT_FALSE(zweite.HotspotX[4].isVisibleTo(&zweite));
    EXPECT_FALSE(zweite.VScroll1.isVisibleTo(&zweite));
}

}  // namespace
