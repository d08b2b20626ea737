// The text dialog's model on a page window: loading ends the page's play mode, and OK writes the
// record and the element's label.

#include "Textfixture.h"
#include "album/Kern.h"
#include "pages/Elementdialoge.h"
#include "pages/Seitenbau.h"
#include "dialogs/text/FrageText.h"
#include "pages/Seitenflaeche.h"
#include "pages/Textfeld.h"
#include "pages/Textmessen.h"
#include "pages/frmNotePad.h"

using textdialog::FrageText;

namespace {

class TextdialogOK : public testhilfe::TextdialogTest {
protected:
    // Looks the label up anew on each call, and gives null for an element that was taken back, as
    // the last test expects of number 2.
    [[nodiscard]] seiten::Textfeld* label(int16_t nr) const { return fenster().Flaeche().Label1(nr); }
};

TEST_F(TextdialogOK, LadenBeendetDenSpielmodus)
{
    // A counter rather than a flag, so stopping the play mode twice during one load fails as well.
    int angehalten = 0;
    seiten::seitenbau().SpielmodusAus = [&angehalten] { ++angehalten; };
    FrageText d(seite(), text("Hallo"));
    ASSERT_TRUE(d.Form_Load());
    EXPECT_EQ(angehalten, 1);
}

TEST_F(TextdialogOK, SchreibtDieEinstellungen)
{
    const int16_t nr = text("Hallo");
    record(nr).Tippliste() = "";
    FrageText d(seite(), nr);
    ASSERT_TRUE(d.Form_Load());
    d.txtHyperlink = "<vor>";
    d.optLinkVerhalten_Click(2);
    d.OptBearbeiten_Click(2);
    d.chkUmbruchImWort = 1;
    d.SetzeTagestipp(1);
    d.optTagestippEinzeilig_Click(1);
    // A copy of the record as it stood before OK; the reference taken afterwards shows the live
    // record, so the two can be compared.
    const album::tTextElement vorher = record(nr);
    ASSERT_TRUE(d.OK_Click());
    const album::tTextElement& t = record(nr);
    EXPECT_EQ(t.Hyperlink, "<vor>");
    EXPECT_EQ(t.LinkVerhalten(), 2);
    EXPECT_EQ(t.Groessenmodus(), 2);
    EXPECT_EQ(t.UmbruchImWort(), 1);
    EXPECT_EQ(t.Tippmodus(), 2);
    // An empty list takes the one the dialog showed.
    EXPECT_EQ(t.Tippliste(), textdialog::TipplisteVorgabe());
    // The text stayed: text, display text, size and caption as they were.
    EXPECT_EQ(t.Eingabetext, vorher.Eingabetext);
    EXPECT_EQ(t.Anzeigetext(), vorher.Anzeigetext());
    EXPECT_EQ(t.Breite, vorher.Breite);
    EXPECT_EQ(t.Hoehe, vorher.Hoehe);
    EXPECT_EQ(t.Schrift, vorher.Schrift);
    EXPECT_EQ(label(nr)->Caption(), "Hallo");
}

TEST_F(TextdialogOK, TippmodusUndLinkverhalten)
{
    struct Fall {
        int32_t chk;
        int einzeilig;
        int link;  // -1 none selected
        int32_t tippmodus;
        int32_t linkverhalten;
    };
    // The tip mode joins two inputs: with the box at 0 it is 0, even if the single-line option is
    // 1 (second row); with the box at 1 it is 1 plus the option, so 1 and 1 give 2. The link
    // behaviour is the index of the chosen option, or -1 if none is chosen.
    const Fall faelle[] = {{0, 0, 0, 0, 0}, {0, 1, 1, 0, 1}, {1, 0, 2, 1, 2}, {1, 1, -1, 2, -1}};
    const int16_t nr = text("Hallo");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.chk * 10 + f.einzeilig);
        FrageText d(seite(), nr);
        ASSERT_TRUE(d.Form_Load());
        d.SetzeTagestipp(f.chk);
        d.optTagestippEinzeilig_Click(f.einzeilig);
        // The rows share one element, so its record still holds the previous row's link behaviour
        // when the dialog loads. Clearing the options lets the last row arrive at -1 instead of
        // the 2 before it.
        d.optLinkVerhalten = {};
        if (f.link >= 0)
            d.optLinkVerhalten_Click(f.link);
        ASSERT_TRUE(d.OK_Click());
        EXPECT_EQ(record(nr).Tippmodus(), f.tippmodus);
        EXPECT_EQ(record(nr).LinkVerhalten(), f.linkverhalten);
    }
}

TEST_F(TextdialogOK, NeuerTextOhneUmbruch)
{
    // A new element takes the typed text unwrapped, whatever the resize mode; its size is the label's.
    const int16_t nr = text("");
    // Mode 2 re-wraps a changed text, and a width of 20 is too narrow for these lines, so wrapping
    // by mistake would show in the display text. The narrow start also gives the final width check
    // its meaning.
    record(nr).Groessenmodus() = 2;
    record(nr).Breite = 20;
    FrageText d(seite(), nr);
    ASSERT_TRUE(d.Form_Load());
    d.SetzeEingabe("Ein langer Text\r\nin zwei Zeilen");
    ASSERT_TRUE(d.OK_Click());
    const album::tTextElement& t = record(nr);
    EXPECT_EQ(t.Eingabetext, "Ein langer Text\r\nin zwei Zeilen");
    EXPECT_EQ(t.Anzeigetext(), t.Eingabetext);
    EXPECT_EQ(label(nr)->Caption(), QString::fromStdString(t.Eingabetext));
    EXPECT_EQ(t.Breite, label(nr)->width());
    EXPECT_EQ(t.Hoehe, label(nr)->height());
    EXPECT_GT(t.Breite, 20);
}

TEST_F(TextdialogOK, GeaenderterTextWirdUmbrochen)
{
    const int16_t nr = text("Kurz");
    album::tTextElement& t = record(nr);
    t.Groessenmodus() = 2;
    t.Breite = 60;
    for (const int32_t imWort : {0, 1}) {
        SCOPED_TRACE(imWort);
        t.UmbruchImWort() = imWort;
        FrageText d(seite(), nr);
        ASSERT_TRUE(d.Form_Load());
        // Each round needs its own text: the second one starts with the first one's text in the
        // record, and an unchanged text is not wrapped again.
        const std::string neu = imWort ? "Donaudampfschifffahrt und mehr" : "Donaudampfschifffahrt und so";
        d.SetzeEingabe(neu);
        // Width and height are copied before OK, which may change them in the record; the expected
        // wrap has to be measured at the size the element had when it was confirmed.
        const int16_t breite = t.Breite;
        const int16_t hoehe = t.Hoehe;
        ASSERT_TRUE(d.OK_Click());
        // The expected lines come from the page's own measuring with the label's font, so the test
        // does not depend on where a particular font breaks them.
        const seiten::Umbruch u = seiten::MesseTextUmbruch(label(nr)->font(), breite, hoehe, QString::fromStdString(neu), imWort == 1);
        EXPECT_EQ(t.Eingabetext, neu);
        EXPECT_EQ(t.Anzeigetext(), u.text.toStdString());
        EXPECT_NE(t.Anzeigetext(), neu);  // it was wrapped
        EXPECT_EQ(label(nr)->Caption(), u.text);
        // A word may be broken only when the element allows it.
        EXPECT_EQ(t.Anzeigetext().rfind("Donaudampfschifffahrt", 0) == 0, imWort == 0);
        // The next round starts from the same narrow width, whatever size OK left in the record.
        t.Breite = 60;
    }
}

// An existing text may be emptied: OK stays enabled and the element stays in use (Frei 0), unlike
// a new element of the text tool, which is taken back when confirmed empty.
TEST_F(TextdialogOK, GeleerterTextBleibtLeer)
{
    const int16_t nr = text("Hallo");
    FrageText d(seite(), nr);
    ASSERT_TRUE(d.Form_Load());
    d.SetzeEingabe("");
    d.OptBearbeiten_Click(1);
    ASSERT_TRUE(d.OKEnabled);
    ASSERT_TRUE(d.OK_Click());
    EXPECT_EQ(record(nr).Eingabetext, "");
    EXPECT_EQ(record(nr).Anzeigetext(), "");
    EXPECT_EQ(label(nr)->Caption(), "");
    EXPECT_EQ(record(nr).Frei, 0);
}

TEST_F(TextdialogOK, MindestensFuenfEinheitenBleibenAufDerSeite)
{
    struct Fall {
        int16_t links, oben;
        int16_t erwartetLinks, erwartetOben;
    };
    const int16_t nr = text("Hallo");
    const int16_t b = record(nr).Breite;
    const int16_t h = record(nr).Hoehe;
    // An element of width b at 5 - b ends at 5, the least that may stay visible. At -b - 60 it
    // ends at -60 and is moved; at 4 - b it is one unit short and moves by one; 10 - b and 5 - h
    // are kept. The last row takes the smallest 16-bit value on both axes.
    const Fall faelle[] = {
        {static_cast<int16_t>(-b - 60), 10, static_cast<int16_t>(5 - b), 10},
        {static_cast<int16_t>(10 - b), static_cast<int16_t>(-h - 100), static_cast<int16_t>(10 - b), static_cast<int16_t>(5 - h)},
        {static_cast<int16_t>(4 - b), static_cast<int16_t>(5 - h), static_cast<int16_t>(5 - b), static_cast<int16_t>(5 - h)},
        {-32768, -32768, static_cast<int16_t>(5 - b), static_cast<int16_t>(5 - h)},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.links);
        record(nr).Links = f.links;
        record(nr).Oben = f.oben;
        // Writing the record does not move the label, so it is placed by hand and both start from
        // the same spot.
        label(nr)->move(f.links, f.oben);
        FrageText d(seite(), nr);
        ASSERT_TRUE(d.Form_Load());
        ASSERT_TRUE(d.OK_Click());
        EXPECT_EQ(record(nr).Links, f.erwartetLinks);
        EXPECT_EQ(record(nr).Oben, f.erwartetOben);
        EXPECT_EQ(label(nr)->pos(), QPoint(f.erwartetLinks, f.erwartetOben));
    }
}

TEST_F(TextdialogOK, OhneElementNichts)
{
    const int16_t nr = text("Hallo");
    FrageText d(seite(), nr);
    ASSERT_TRUE(d.Form_Load());
    d.txtHyperlink = "x";
    // The element is marked free after the dialog has loaded it, so OK itself has to notice and
    // return false before it writes the hyperlink.
    record(nr).Frei = -1;
    EXPECT_FALSE(d.OK_Click());
    EXPECT_EQ(record(nr).Hyperlink, "");
}

}  // namespace

namespace {

// The text tool's new element with the dialog's model in place of the window: typed and confirmed,
// confirmed empty, or cancelled.
TEST_F(TextdialogOK, NeuesElementDesTextwerkzeugs)
{
    std::string eingabe;
    bool ok = true;
    // The handler captures by reference, so changing eingabe and ok below steers the next call
    // without installing it again.
    seiten::elementdialoge().Text = [&](seiten::frmNotePad& f, int16_t nr) {
        textdialog::Fenstertextseite seite(f);
        FrageText d(seite, nr);
        ASSERT_TRUE(d.Form_Load());
        EXPECT_EQ(d.OptBearbeiten, (std::array<bool, 3>{false, true, false}));
        d.SetzeEingabe(eingabe);
        if (ok)
            d.OK_Click();
    };
    const album::tSchrift schrift{0xFF, "Liberation Sans", 18, -1, 0, 0};
    eingabe = "Neu\r\nzwei";
    const int16_t nr = fenster().FrageTextElement(30, 40, schrift);
    ASSERT_EQ(nr, 1);
    EXPECT_EQ(record(nr).Eingabetext, "Neu\r\nzwei");
    EXPECT_EQ(record(nr).Schrift, schrift);
    EXPECT_EQ(record(nr).Links, 30);
    EXPECT_EQ(record(nr).Breite, label(nr)->width());
    EXPECT_EQ(label(nr)->font().pointSize(), 18);
    EXPECT_EQ(album::kern().SeitenDaten[1].Reihenfolge.back().Art, "text");

    // OK on the empty text and a cancel both take the element back.
    eingabe.clear();
    EXPECT_EQ(fenster().FrageTextElement(30, 140, schrift), 0);
    eingabe = "verworfen";
    ok = false;
    EXPECT_EQ(fenster().FrageTextElement(30, 140, schrift), 0);
    // The second slot stays in the table but is marked free, and its label is gone.
    EXPECT_EQ(record(2).Frei, -1);
    EXPECT_EQ(label(2), nullptr);
    EXPECT_EQ(album::kern().SeitenDaten[1].Reihenfolge.size(), 2u);
    // The handler refers to this test's local variables, so it is removed before they go out of
    // scope.
    seiten::elementdialoge().Zuruecksetzen();
}

}  // namespace
