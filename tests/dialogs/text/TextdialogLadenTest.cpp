// The text dialog's model: what loading shows of a record, and the control handlers.

#include <filesystem>

#include "Textmodellfixture.h"
#include "album/Kern.h"
#include "dialogs/text/FrageText.h"
#include "pages/geometrie/Links.h"

using textdialog::FrageText;

namespace {

class TextdialogLaden : public testhilfe::TextmodellTest {};

TEST_F(TextdialogLaden, TipplisteDerVorlage)
{
    const std::string& liste = textdialog::TipplisteVorgabe();
    EXPECT_EQ(liste.rfind("Tip 1;Tip 2;", 0), 0u);
    EXPECT_NE(liste.find("Tip 11;\r\nTip 12;"), std::string::npos);
    EXPECT_NE(liste.find("Tip 20;\r\nTip 21;"), std::string::npos);
    EXPECT_NE(liste.find("Tip 29;\r\nTip 30;Tip 31\r\n"), std::string::npos);
    EXPECT_EQ(liste.size() - liste.rfind("Tip 31"), 8u);  // the list ends with "Tip 31" and its line break
}

// A table of records and the controls they load into.
TEST_F(TextdialogLaden, SteuerungenAusDemRecord)
{
    struct Fall {
        int32_t tippmodus;
        const char* tippliste;
        int32_t linkverhalten;
        int32_t groessenmodus;
        int32_t umbruch;
        // expected
        int32_t chkTagestipp;
        std::array<bool, 2> einzeilig;
        std::array<bool, 3> link;
        std::array<bool, 3> bearbeiten;
        bool umbruchSichtbar;
    };
    const Fall faelle[] = {
        {0, "", 0, 0, 0, 0, {true, false}, {true, false, false}, {true, false, false}, false},
        {1, "a;b", 1, 1, 1, 1, {true, false}, {false, true, false}, {false, true, false}, false},
        {2, "a;b", 2, 2, 1, 1, {false, true}, {false, false, true}, {false, false, true}, true},
        // Stored values outside the options select none.
        {0, "", 5, -1, 0, 0, {true, false}, {false, false, false}, {false, false, false}, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.tippmodus * 100 + f.linkverhalten * 10 + f.groessenmodus);
        const int16_t nr = text("Hallo");
        album::tTextElement& t = record(nr);
        t.Hyperlink = "Seite2";
        t.Tippmodus() = f.tippmodus;
        t.Tippliste() = f.tippliste;
        t.LinkVerhalten() = f.linkverhalten;
        t.Groessenmodus() = f.groessenmodus;
        t.UmbruchImWort() = f.umbruch;
        FrageText d(mSeite, nr);
        ASSERT_TRUE(d.Form_Load());
        EXPECT_EQ(d.txtEingabe, "Hallo");
        EXPECT_EQ(d.TextBeimLaden(), "Hallo");
        EXPECT_EQ(d.txtHyperlink, "Seite2");
        EXPECT_EQ(d.txtTippDatenbank, *f.tippliste ? std::string(f.tippliste) : textdialog::TipplisteVorgabe());
        EXPECT_EQ(d.chkTagestipp, f.chkTagestipp);
        EXPECT_EQ(d.txtTippDatenbankEnabled, f.chkTagestipp != 0);
        EXPECT_EQ(d.optTagestippEinzeilig, f.einzeilig);
        EXPECT_EQ(d.optLinkVerhalten, f.link);
        EXPECT_EQ(d.OptBearbeiten, f.bearbeiten);
        EXPECT_EQ(d.chkUmbruchImWortVisible, f.umbruchSichtbar);
        EXPECT_EQ(d.chkUmbruchImWort, f.umbruch);
        EXPECT_EQ(d.Groessenmodus(), f.groessenmodus);
        EXPECT_TRUE(d.OKEnabled);
        EXPECT_EQ(d.SSTab1Tab, 0);
    }
}

TEST_F(TextdialogLaden, NeuesElementUndDerOKKnopf)
{
    // A new element: empty text, resize mode 1.
    const int16_t nr = text("");
    record(nr).Groessenmodus() = 1;
    FrageText d(mSeite, nr);
    ASSERT_TRUE(d.Form_Load());
    EXPECT_EQ(d.txtEingabe, "");
    EXPECT_EQ(d.OptBearbeiten, (std::array<bool, 3>{false, true, false}));
    EXPECT_FALSE(d.chkUmbruchImWortVisible);
    EXPECT_EQ(d.optLinkVerhalten, (std::array<bool, 3>{true, false, false}));
    EXPECT_FALSE(d.txtTippDatenbankEnabled);
    // The resize option chosen while loading enabled OK after the empty text had disabled it.
    EXPECT_TRUE(d.OKEnabled);
    d.SetzeEingabe("x");
    d.SetzeEingabe("");
    EXPECT_FALSE(d.OKEnabled);
    d.OptBearbeiten_Click(0);
    EXPECT_TRUE(d.OKEnabled);
    EXPECT_EQ(d.Groessenmodus(), 0);
}

TEST_F(TextdialogLaden, UmbruchImWortNurBeiTextumbruch)
{
    const int16_t nr = text("Hallo");
    record(nr).Groessenmodus() = 2;
    record(nr).UmbruchImWort() = 1;
    FrageText d(mSeite, nr);
    ASSERT_TRUE(d.Form_Load());
    EXPECT_TRUE(d.chkUmbruchImWortVisible);
    d.OptBearbeiten_Click(1);
    EXPECT_FALSE(d.chkUmbruchImWortVisible);
    EXPECT_EQ(d.chkUmbruchImWort, 1);
    d.OptBearbeiten_Click(2);
    EXPECT_TRUE(d.chkUmbruchImWortVisible);
}

// The tip box opens the tip list for typing; the link buttons write, at OK, the words the played
// page follows to the previous page, the contents and the next page.
TEST_F(TextdialogLaden, TagestippUndLinkknoepfe)
{
    FrageText tipp(mSeite, text("Hallo"));
    ASSERT_TRUE(tipp.Form_Load());
    tipp.SetzeTagestipp(1);
    EXPECT_TRUE(tipp.txtTippDatenbankEnabled);
    tipp.SetzeTagestipp(0);
    EXPECT_FALSE(tipp.txtTippDatenbankEnabled);

    const struct { void (FrageText::*knopf)(); geometrie::Linkart ziel; } faelle[] = {
        {&FrageText::cmdLinkZurueck_Click, geometrie::Linkart::Zurueck},
        {&FrageText::cmdLinkInhalt_Click, geometrie::Linkart::Inhalt},
        {&FrageText::CmdLinkVor_Click, geometrie::Linkart::Vor},
    };
    for (const auto& f : faelle) {
        const int16_t nr = text("Hallo");
        FrageText d(mSeite, nr);
        ASSERT_TRUE(d.Form_Load());
        (d.*f.knopf)();
        ASSERT_TRUE(d.OK_Click());
        EXPECT_EQ(geometrie::Linkziel(record(nr).Hyperlink, album::Elementart::Text), f.ziel) << record(nr).Hyperlink;
    }
}

TEST_F(TextdialogLaden, LadenBeendetDenSpielmodus)
{
    FrageText d(mSeite, text("Hallo"));
    ASSERT_TRUE(d.Form_Load());
    EXPECT_EQ(mSeite.spielmodusAus, 1);
    // An element that is gone loads nothing.
    record(1).Frei = -1;
    FrageText weg(mSeite, 1);
    EXPECT_FALSE(weg.Form_Load());
    FrageText ausserhalb(mSeite, 9);
    EXPECT_FALSE(ausserhalb.Form_Load());
}

TEST_F(TextdialogLaden, DateiAlsLinkziel)
{
    namespace fs = std::filesystem;
    auto& k = album::kern();
    FrageText d(mSeite, text("Hallo"));
    ASSERT_TRUE(d.Form_Load());
    // A page name while no album was opened: no folder, so the dialog starts among the user's
    // pictures (never in the program folder); a cancel keeps the link.
    d.txtHyperlink = "Seite2";
    d.CmdDatei_Click();
    ASSERT_EQ(mDialoge->dateiAnfragen.size(), 1u);
    EXPECT_EQ(mDialoge->dateiAnfragen[0].ordner, "");
    EXPECT_EQ(mDialoge->dateiAnfragen[0].filterIndex, 1);
    EXPECT_EQ(mDialoge->dateiAnfragen[0].name, "");
    EXPECT_EQ(d.txtHyperlink, "Seite2");
    // The folder of the album last opened; the choice becomes the link.
    k.ProgrammOptionen.AlbumOrdner = pfad("alben/");
    mDialoge->dateien = {pfad("daten/info.pdf")};
    d.CmdDatei_Click();
    EXPECT_EQ(mDialoge->dateiAnfragen[1].ordner, pfad("alben/"));
    EXPECT_EQ(d.txtHyperlink, pfad("daten/info.pdf"));
    // An existing file: its folder.
    fs::create_directories(pfad("daten"));
    testhilfe::SchreibeBytes(pfad("daten/info.pdf"), {1, 2, 3});
    d.CmdDatei_Click();
    EXPECT_EQ(mDialoge->dateiAnfragen[2].ordner, pfad("daten/"));
    EXPECT_EQ(d.txtHyperlink, pfad("daten/info.pdf"));
    // A page name again: the folder last chosen for a link.
    d.txtHyperlink = "Seite3";
    d.CmdDatei_Click();
    EXPECT_EQ(mDialoge->dateiAnfragen[3].ordner, pfad("daten/"));
}

TEST_F(TextdialogLaden, LayoutInTwips)
{
    FrageText d(mSeite, text("Hallo"));
    ASSERT_TRUE(d.Form_Load());
    // Smaller than at load: the size at load.
    textdialog::Textanordnung a = d.Form_Resize(3000, 2000);
    EXPECT_EQ(a.breite, 6105);
    EXPECT_EQ(a.hoehe, 4710);
    EXPECT_EQ(a.SSTab1, (platform::Twipsrechteck{60, 90, 6015, 4005}));
    EXPECT_EQ(a.txtEingabe, (platform::Twipsrechteck{105, 495, 5815, 3410}));
    EXPECT_EQ(a.txtTippDatenbank, (platform::Twipsrechteck{240, 1680, 5615, 2225}));
    // The right margin (30) is also the gap between the buttons; they keep 105 below them.
    EXPECT_EQ(a.cmdHilfe, (platform::Twipsrechteck{4725, 4170, 1350, 435}));
    EXPECT_EQ(a.Abbrechen, (platform::Twipsrechteck{3345, 4170, 1350, 435}));
    EXPECT_EQ(a.OK, (platform::Twipsrechteck{1965, 4170, 1350, 435}));
    // Larger: the tab control and the boxes grow, the buttons move to the lower right.
    a = d.Form_Resize(9105, 6710);
    EXPECT_EQ(a.SSTab1, (platform::Twipsrechteck{60, 90, 9015, 6005}));
    EXPECT_EQ(a.txtEingabe.Width, 8815);
    EXPECT_EQ(a.txtEingabe.Height, 5410);
    EXPECT_EQ(a.txtTippDatenbank.Width, 8615);
    EXPECT_EQ(a.txtTippDatenbank.Height, 4225);
    EXPECT_EQ(a.cmdHilfe, (platform::Twipsrechteck{7725, 6170, 1350, 435}));
    EXPECT_EQ(a.OK.Left, 4965);
}

}  // namespace
