#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "album/Dialoge.h"
#include "album/Kern.h"
#include "album/KopflosesSeitenFenster.h"
#include "options/Optionsbaum.h"
#include "options/Optionsmodell.h"
#include "support/SkriptDialoge.h"
#include "support/TestUmgebung.h"

namespace {

using options::Optionsmodell;

class OptionsmodellTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        mDialoge = std::make_shared<testhilfe::SkriptDialoge>();
        album::SetzeDialogdienst(mDialoge);
        album::kern().ProgrammOptionen.Sprache = "deutsch";
        auto& a = album::kern().AlbumDaten;
        a.HTMLJpegQualitaet = a.HTMLMailJpegQualitaet = a.BildIndexJpegQualitaet = 90;
        a.EinfuegenMaxBreite = 800;
        a.Schriften.Ueberschrift = {255, "Times", 24, album::kWahr, 0, 0};
        a.Schriften.NormalerText = {0, "Arial", 12, 0, 0, 0};
    }
    void TearDown() override
    {
        album::SetzeDialogdienst(nullptr);
        AlbumTest::TearDown();
    }
    Optionsmodell& geladen()
    {
        mModell.Form_Load();
        mFuellmeldungen = mModell.Timer1_Timer({"Arial", "Courier", "Times"});
        return mModell;
    }

    std::shared_ptr<testhilfe::SkriptDialoge> mDialoge;
    Optionsmodell mModell;
    album::Nachrichten mFuellmeldungen;  // what the fill gave back for the window to show
};

TEST_F(OptionsmodellTest, GroupNodesShowNoPanelAndLeavesShowTheirOwn)
{
    Optionsmodell& m = geladen();
    EXPECT_EQ(m.Panel(), "picBezug");
    for (const auto& k : options::Optionsknoten22()) {
        m.TreeView1_Click(k.schluessel);
        SCOPED_TRACE(k.schluessel);
        EXPECT_EQ(m.Panel(), k.gruppe ? "" : std::string("pic") + k.schluessel);
    }
    m.TreeView1_Click("fonts");  // keys compare exactly
    EXPECT_EQ(m.Panel(), "");
}

TEST_F(OptionsmodellTest, CaptionsFollowTheLanguageWordExactly)
{
    Optionsmodell& m = geladen();
    EXPECT_EQ(m.Titel(), "Brisora Optionen");
    EXPECT_EQ(m.Knotentexte().at(15), "Größe ändern");
    EXPECT_EQ(m.Knotentexte().at(5), "HTMLMail");

    album::kern().ProgrammOptionen.Sprache = "englisch";
    m.Sprachumschaltung();
    EXPECT_EQ(m.Titel(), "Brisora options");
    EXPECT_EQ(m.Knotentexte().at(0), "Optionen");
    EXPECT_EQ(m.Beschriftung("cmdAbbrechen"), "Cancel");
    EXPECT_EQ(m.Beschriftung("lblStartfenster"), "        Don't show startwindow with questions about activities");
    // Captions the English set leaves alone keep their German text.
    EXPECT_EQ(m.Beschriftung("optLaguageGerman"), "German");
    EXPECT_EQ(m.Beschriftung("Label41"), "kByte");
    EXPECT_EQ(m.Beschriftung("Command1"), "Command1");

    album::kern().ProgrammOptionen.Sprache = "Deutsch";
    m.Sprachumschaltung();
    EXPECT_EQ(m.Titel(), "Brisora options");
}

// A box holds what the user types, as typed; the apply takes a number only where the box takes
// it (the window's field refuses any other text where the user sees it), and a setting keeps its
// value for a text its box refuses: "abc" or an empty box is never a grid of 0.
TEST_F(OptionsmodellTest, ApplyTakesWhatABoxTakesAndKeepsTheSettingForWhatItRefuses)
{
    auto& k = album::kern();
    struct Fall {
        const char* box;
        const char* eingabe;
        int32_t* einstellung;
        int32_t erwartet;
    } faelle[] = {
        {"txtGridBreite", "12", &k.ProgrammOptionen.RasterBreite, 12},
        {"txtGridBreite", "abc", &k.ProgrammOptionen.RasterBreite, 10},
        {"txtGridHoehe", "", &k.ProgrammOptionen.RasterHoehe, 10},
        {"txtGridHoehe", "5000", &k.ProgrammOptionen.RasterHoehe, 10},
        {"txtGridHoehe", "12,5", &k.ProgrammOptionen.RasterHoehe, 10},
        {"txtBildindexBreite", "-5", &k.AlbumDaten.BildIndexBreite, 10},
        {"txtBildIndexSpalten", "007", &k.AlbumDaten.BildIndexSpalten, 7},
        {"txtHTMLjpegQualitaet", "12abc", &k.AlbumDaten.HTMLJpegQualitaet, 10},
        {"txtBildindexJpegQualitaet", "0", &k.AlbumDaten.BildIndexJpegQualitaet, 10},
        {"txtHTMLMailDateiIgnorSize", "4000", &k.AlbumDaten.MailIgnorGroesse, 4000},
        {"txtBildereinfuegenMaxBreite", "640", &k.AlbumDaten.EinfuegenMaxBreite, 640},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.box) + " \"" + f.eingabe + "\"");
        *f.einstellung = 10;
        Optionsmodell m;
        m.Form_Load();
        EXPECT_TRUE(m.Timer1_Timer({"Arial"}).empty());
        m.Change(f.box, f.eingabe);
        EXPECT_EQ(m.Text(f.box), f.eingabe);
        EXPECT_TRUE(m.cmdOKAktiv());
        m.cmdOK_Click();
        EXPECT_EQ(*f.einstellung, f.erwartet);
    }
    // The endings box is no number box: it takes any text.
    Optionsmodell& m = geladen();
    m.Change("txtHTMLMailDateiIgnorEnd", "avi;-5000");
    m.cmdOK_Click();
    EXPECT_EQ(k.AlbumDaten.MailIgnorEndungen, "avi;-5000");
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(OptionsmodellTest, FillShowsTheRecordsAndLeavesApplyDisabled)
{
    auto& a = album::kern().AlbumDaten;
    a.RelBezugErlaubt = album::kWahr;
    a.VollbildImNeuenFenster = album::kWahr;
    a.HTMLVerkleinern = album::kWahr;
    a.EinfuegenOriginalgroesse = -1;
    a.MenueHintergrund = 0xA00000;
    a.Schriften.LinkBesucht.Farbe = 0x123456;
    a.Seitenvorlage.Hintergrundfarbe = 0x32302E;  // the previews show the styles on the pages' colour
    // Out of range: corrected, and told in one message, each different text once in the order of
    // the boxes.
    album::kern().ProgrammOptionen.RasterBreite = 5000;
    a.BildIndexJpegQualitaet = 0;
    a.HTMLJpegQualitaet = 0;
    a.HTMLMailJpegQualitaet = -3;

    Optionsmodell& m = geladen();
    EXPECT_EQ(mFuellmeldungen,
              (album::Nachrichten{{"Minimale Eingabe ab 1 möglich\rMaximale Eingabe bis 1024 möglich",
                                   album::Stil::Information, "Eingabe"}}));
    EXPECT_EQ(m.Text("txtHTMLmailJpegQualitaet"), "1");
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    EXPECT_FALSE(m.cmdOKAktiv());
    EXPECT_FALSE(m.FuellungLaeuft());
    EXPECT_EQ(m.Wert("chkVollbildImNeuemFenster"), 1);
    EXPECT_TRUE(m.Aktiv("txtRelPfad"));
    EXPECT_TRUE(m.Aktiv("txtHTMLjpegQualitaet"));
    EXPECT_FALSE(m.Aktiv("txtBildereinfuegenBildBreite"));
    EXPECT_EQ(m.Wert("optLaguageGerman"), 1);
    EXPECT_EQ(m.PicFontColor(5), 0xA00000);
    EXPECT_EQ(m.PicFontColor(3), 0x123456);
    EXPECT_EQ(m.PicFontColor(0), 255);
    EXPECT_EQ(m.Text("txtGridBreite"), "1024");
    EXPECT_EQ(m.GewaehlteSchrift(0), "Times");
    EXPECT_EQ(m.GewaehlteGroesse(0), "24");
    EXPECT_EQ(m.Voransicht(0), (options::Vorschau{"Times", 24.0f, true, false, false, 255, 0x32302E}));
    EXPECT_EQ(m.Voransicht(1).grund, 0x32302E);
    EXPECT_EQ(m.SchriftenKopie(), a.Schriften);
}

// A font the list lacks shows the default in its box and stays the style's font; a size the boxes
// do not list (a design's 40-point headline) joins its box in order and stays the style's size, so
// an apply of the unchanged dialog changes nothing.
// A font the machine does not have is the album's all the same: its box lists and shows it where
// it sorts, a note names the font that stands in for it here, and an apply keeps it. An odd size
// keeps itself likewise.
TEST_F(OptionsmodellTest, AFontNotInstalledShowsItselfWithItsStandInAndAnOddSizeKeepsItself)
{
    auto& a = album::kern().AlbumDaten;
    a.Schriften.Ueberschrift.Groesse = 40;
    a.Schriften.NormalerText = {0, "Nirgendwo Sans", 13, 0, 0, 0};
    const album::tAlbum vorher = a;
    Optionsmodell& m = geladen();
    using Liste = std::vector<std::string>;
    EXPECT_EQ(m.Schriftliste(1), (Liste{"Arial", "Courier", "Nirgendwo Sans", "Times"}));
    EXPECT_EQ(m.Schriftliste(0), (Liste{"Arial", "Courier", "Times"}));
    EXPECT_EQ(m.GewaehlteSchrift(1), "Nirgendwo Sans");
    EXPECT_EQ(m.Voransicht(1).schriftart, "Nirgendwo Sans");
    EXPECT_EQ(m.Ersatzschrifthinweis(0, "DejaVu Serif"), "");
    EXPECT_EQ(m.Ersatzschrifthinweis(1, "DejaVu Sans"),
              "„Nirgendwo Sans“ ist auf diesem Rechner nicht installiert: die Voransicht zeigt „DejaVu Sans“, das "
              "Web-Album nennt „Nirgendwo Sans“.");
    album::kern().ProgrammOptionen.Sprache = "englisch";
    EXPECT_EQ(m.Ersatzschrifthinweis(1, "DejaVu Sans"),
              "\"Nirgendwo Sans\" is not installed on this computer: the preview shows \"DejaVu Sans\", the web album "
              "names \"Nirgendwo Sans\".");
    EXPECT_FALSE(m.cmdOKAktiv());
    EXPECT_EQ(m.Schriftgroessen(0), (Liste{"8", "9", "10", "11", "12", "14", "16", "18", "20", "22", "24", "26", "28",
                                           "36", "40", "48", "72"}));
    EXPECT_EQ(m.Schriftgroessen(1), (Liste{"8", "9", "10", "11", "12", "13", "14", "16", "18", "20", "22", "24", "26",
                                           "28", "36", "48", "72"}));
    EXPECT_EQ(m.GewaehlteGroesse(0), "40");
    EXPECT_EQ(m.GewaehlteGroesse(1), "13");
    // Another font chosen from the list is installed: no note.
    EXPECT_TRUE(m.WaehleSchrift(1, "Courier"));
    EXPECT_EQ(m.Ersatzschrifthinweis(1, "DejaVu Sans"), "");
    EXPECT_TRUE(m.WaehleSchrift(1, "Nirgendwo Sans"));
    m.cmdOK_Click();
    EXPECT_EQ(a, vorher);

    // Without any font of the program's, each box holds the album's own.
    Optionsmodell ohneSchriften;
    ohneSchriften.Form_Load();
    EXPECT_TRUE(ohneSchriften.Timer1_Timer({}).empty());
    EXPECT_EQ(ohneSchriften.Schriftliste(0), Liste{"Times"});
    EXPECT_EQ(ohneSchriften.GewaehlteSchrift(0), "Times");
    EXPECT_EQ(ohneSchriften.GewaehlteGroesse(0), "40");
}

TEST_F(OptionsmodellTest, FillAndApplyKeepEveryOption)
{
    auto& a = album::kern().AlbumDaten;
    a.RelBezugErlaubt = album::kWahr;
    a.VollbildImNeuenFenster = album::kWahr;
    a.RelPfad = "/bilder/";
    a.BildIndexBreite = 120;
    a.EinfuegenInReihen = album::kWahr;
    a.EinfuegenWieAnsicht = 0;
    a.EinfuegenProReihe = 4;
    a.MailIgnorEndungen = "avi;mpg";
    a.MailIgnorGroesse = 2048;
    a.MenueText = 0x00FFFF;
    a.Schriften.LinkformatAktiv = album::kWahr;
    auto& o = album::kern().ProgrammOptionen;
    o.RasterZeigen = album::kWahr;
    o.RasterBreite = 16;
    o.RasterHoehe = 8;
    o.LiveMove = album::kWahr;
    const album::tAlbum vorher = a;
    const album::tOptionen optionenVorher = o;

    Optionsmodell& m = geladen();
    const auto folgen = m.cmdOK_Click();
    EXPECT_FALSE(folgen.rasterGeaendert);
    EXPECT_FALSE(m.cmdOKAktiv());
    // What the dialog was filled with, applied, changes nothing: the album is not to be saved.
    EXPECT_EQ(a, vorher);
    EXPECT_EQ(a.Geaendert, 0);
    EXPECT_EQ(o, optionenVorher);
    // Nor does a language switch: it is the program's, not the album's.
    m.Klick("lblEnglisch");
    m.cmdOK_Click();
    EXPECT_EQ(o.Sprache, "englisch");
    EXPECT_EQ(a, vorher);
}

TEST_F(OptionsmodellTest, ApplyConvertsTheControls)
{
    album::kern().AlbumDaten.EinfuegenWieAnsicht = album::kWahr;
    Optionsmodell& m = geladen();
    m.Klick("chkOriginalgroesse");
    m.Klick("lblWieAnsicht");  // clears the selected arrangement: none is left
    m.Change("txtHTMLjpegQualitaet", "12");
    m.Klick("lblEnglisch");
    m.Klick("chkGridShow");
    m.Klick("ChkFett(1)");
    const auto folgen = m.cmdOK_Click();

    const auto& a = album::kern().AlbumDaten;
    EXPECT_EQ(a.EinfuegenOriginalgroesse, -1);
    EXPECT_EQ(a.EinfuegenWieAnsicht, 0);
    EXPECT_EQ(a.EinfuegenInReihen, 0);
    EXPECT_EQ(a.EinfuegenMaxBreiteAn, 0);
    EXPECT_EQ(a.HTMLJpegQualitaet, 12);
    EXPECT_EQ(a.Schriften.NormalerText.Fett, album::kWahr);
    EXPECT_EQ(a.Schriften.Ueberschrift.Fett, album::kWahr);  // the other row as it was
    EXPECT_TRUE(folgen.rasterGeaendert);
    EXPECT_EQ(album::kern().ProgrammOptionen.Sprache, "englisch");
    EXPECT_EQ(a.Geaendert, album::kWahr);
    EXPECT_EQ(m.Titel(), "Brisora options");
    EXPECT_EQ(m.Beschriftung("cmdOK"), "Apply");
}

TEST_F(OptionsmodellTest, OnlyAChangedGridDisplayOrSpacingRedrawsTheOpenPages)
{
    auto& k = album::kern();
    auto seite = std::make_shared<album::KopflosesSeitenFenster>(1);
    k.SeitenFenster.push_back(seite);
    k.SeitenStatus.emplace_back();
    k.SeitenDaten.emplace_back();
    k.AlbumDaten.Seitenliste.push_back({"Seite 1", "", "", 1});
    k.AlbumDaten.Seitenliste.push_back({"Seite 2", "", "", 0});  // not open
    k.AlbumDaten.Seitenanzahl = 2;

    Optionsmodell& m = geladen();
    m.cmdOK_Click();
    EXPECT_EQ(seite->NeuZeichnungen(), 0);
    // A spacing changed while the grid is hidden shows nowhere.
    m.Change("txtGridBreite", "6");
    EXPECT_FALSE(m.cmdOK_Click().rasterGeaendert);
    EXPECT_EQ(seite->NeuZeichnungen(), 0);
    m.Klick("lblGridShow");
    EXPECT_TRUE(m.cmdOK_Click().rasterGeaendert);
    EXPECT_EQ(seite->NeuZeichnungen(), 1);
    EXPECT_EQ(k.ProgrammOptionen.RasterZeigen, album::kWahr);
    // The grid shown, a new spacing across or down is drawn over the whole page, not only where
    // the page paints next.
    for (const char* feld : {"txtGridBreite", "txtGridHoehe"}) {
        const int vorher = seite->NeuZeichnungen();
        m.Change(feld, "12");
        EXPECT_TRUE(m.cmdOK_Click().rasterGeaendert) << feld;
        EXPECT_EQ(seite->NeuZeichnungen(), vorher + 1) << feld;
        EXPECT_FALSE(m.cmdOK_Click().rasterGeaendert) << feld;
        EXPECT_EQ(seite->NeuZeichnungen(), vorher + 1) << feld;
    }
    EXPECT_EQ(k.ProgrammOptionen.RasterBreite, 12);
    EXPECT_EQ(k.ProgrammOptionen.RasterHoehe, 12);
}

// The grid boxes show the spacing the pages draw: a new program's 0, and any spacing below 3,
// is drawn every 4 pixels.
TEST_F(OptionsmodellTest, TheGridBoxesShowTheSpacingThePagesDraw)
{
    for (const auto& [gespeichert, gezeigt] :
         {std::pair{0, "4"}, std::pair{-3, "4"}, std::pair{2, "4"}, std::pair{3, "3"}, std::pair{16, "16"}}) {
        SCOPED_TRACE(gespeichert);
        album::kern().ProgrammOptionen.RasterBreite = gespeichert;
        album::kern().ProgrammOptionen.RasterHoehe = gespeichert;
        Optionsmodell m;
        m.Form_Load();
        (void)m.Timer1_Timer({"Arial"});
        EXPECT_EQ(m.Text("txtGridBreite"), gezeigt);
        EXPECT_EQ(m.Text("txtGridHoehe"), gezeigt);
    }
}

TEST_F(OptionsmodellTest, RelativeReferenceBoxAlwaysClearsTheFullViewBox)
{
    Optionsmodell& m = geladen();
    m.Klick("chkNurDateienOhneRelBezug");
    m.Klick("chkVollbildImNeuemFenster");
    ASSERT_EQ(m.Wert("chkVollbildImNeuemFenster"), 1);
    m.Klick("lblrelBez");
    EXPECT_EQ(m.Wert("chkVollbildImNeuemFenster"), 0);
    EXPECT_FALSE(m.Aktiv("chkVollbildImNeuemFenster"));
    // Its label is disabled with it and ticks nothing.
    EXPECT_FALSE(m.Aktiv("lblVollimFen"));
    m.Klick("lblVollimFen");
    EXPECT_EQ(m.Wert("chkVollbildImNeuemFenster"), 0);
}

TEST_F(OptionsmodellTest, ColourBoxesEditTheirStyleAndCancelKeepsTheColour)
{
    Optionsmodell& m = geladen();
    mDialoge->farben = {std::nullopt, 0x0000FF, 0x00FF00};
    m.PicFontColor_Click(0);  // cancelled
    EXPECT_EQ(m.PicFontColor(0), 255);
    EXPECT_EQ(album::kern().AlbumDaten.Geaendert, 0);  // nothing of the album changed
    EXPECT_TRUE(m.cmdOKAktiv());
    m.PicFontColor_Click(3);
    EXPECT_EQ(m.SchriftenKopie().LinkBesucht.Farbe, 0x0000FF);
    m.PicFontColor_Click(6);
    EXPECT_EQ(m.PicFontColor(6), 0x00FF00);
    EXPECT_EQ(album::kern().AlbumDaten.MenueText, 0);  // only an apply stores it

    mDialoge->schriften = {album::tSchrift{0x808080, "Courier", 30, album::kWahr, album::kWahr, 0}};
    m.cmdUeberschriftFont_Click(0);
    EXPECT_EQ(m.GewaehlteSchrift(0), "Times");  // the row still shows the old font
    m.Klick("ChkFett(0)");                       // only the bold flag of the chosen font changes
    m.cmdOK_Click();
    EXPECT_EQ(album::kern().AlbumDaten.Schriften.Ueberschrift,
              (album::tSchrift{0x808080, "Courier", 30, 0, album::kWahr, 0}));
}

}  // namespace
