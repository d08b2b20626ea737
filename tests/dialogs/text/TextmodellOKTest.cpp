// The text dialog's OK on a page without a window: what the model asks of the element's label and
// what it writes into the record.

#include "Textmodellfixture.h"
#include "dialogs/text/FrageText.h"

using textdialog::FrageText;

namespace {

class TextmodellOK : public testhilfe::TextmodellTest {};

// Only a changed text in the re-wrap mode is wrapped by the page, at the element's size and with
// its break-in-word setting; a new element (no text before) and the other modes take it as typed.
TEST_F(TextmodellOK, UmbruchNurBeiGeaendertemTextImUmbruchmodus)
{
    struct Fall {
        const char* vorher;
        int32_t modus;
        int32_t imWort;
        const char* neu;
        const char* anzeige;
        bool umbrochen;
    };
    const Fall faelle[] = {
        {"Kurz", 2, 0, "ein neuer Text", "ein\r\nneuer\r\nText", true},
        {"Kurz", 2, 1, "ein neuer Text", "ein\r\nneuer\r\nText", true},
        {"", 2, 0, "ein neuer Text", "ein neuer Text", false},
        {"Kurz", 1, 0, "ein neuer Text", "ein neuer Text", false},
        {"Kurz", 0, 0, "ein neuer Text", "ein neuer Text", false},
        {"so bleibt", 2, 0, "so bleibt", "vorige Anzeige", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.vorher) + "/" + std::to_string(f.modus) + "/" + f.neu);
        const int16_t nr = text(f.vorher);
        album::tTextElement& t = record(nr);
        t.Groessenmodus() = f.modus;
        t.UmbruchImWort() = f.imWort;
        t.Anzeigetext() = "vorige Anzeige";
        t.Breite = 70;
        t.Hoehe = 30;
        mSeite.umbrueche.clear();
        FrageText d(mSeite, nr);
        ASSERT_TRUE(d.Form_Load());
        d.SetzeEingabe(f.neu);
        ASSERT_TRUE(d.OK_Click());
        EXPECT_EQ(t.Eingabetext, f.neu);
        EXPECT_EQ(t.Anzeigetext(), f.anzeige);
        if (f.umbrochen)
            EXPECT_EQ(mSeite.umbrueche,
                      (std::vector<testhilfe::Probetextseite::Umbruchwunsch>{{nr, 70, 30, f.neu, f.imWort == 1}}));
        else
            EXPECT_TRUE(mSeite.umbrueche.empty());
    }
}

// The label takes the record after it was written; then an element off the page at the left or the
// top is moved back so that 5 units stay on it, in the record and on the label.
TEST_F(TextmodellOK, LabelUebernimmtUndBleibtAufDerSeite)
{
    struct Fall {
        int16_t links, oben;
        int16_t erwartetLinks, erwartetOben;
    };
    const Fall faelle[] = {
        {10, 20, 10, 20},
        {-160, 20, -95, 20},
        {-90, -130, -90, -15},
        {-96, -16, -95, -15},
        {-32768, -32768, -95, -15},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.links) + "," + std::to_string(f.oben));
        const int16_t nr = text("Hallo", f.links, f.oben);
        mSeite.uebernommen.clear();
        FrageText d(mSeite, nr);
        ASSERT_TRUE(d.Form_Load());
        d.txtHyperlink = "<vor>";
        ASSERT_TRUE(d.OK_Click());
        EXPECT_EQ(mSeite.uebernommen, std::vector<int16_t>{nr});
        EXPECT_EQ(record(nr).Hyperlink, "<vor>");
        EXPECT_EQ(record(nr).Links, f.erwartetLinks);
        EXPECT_EQ(record(nr).Oben, f.erwartetOben);
        EXPECT_EQ(mSeite.lage[nr], std::make_pair(f.erwartetLinks, f.erwartetOben));
    }
}

// Without its record or its label OK writes nothing and leaves the label alone.
TEST_F(TextmodellOK, OhneElementOderLabelNichts)
{
    for (const bool ohneLabel : {false, true}) {
        SCOPED_TRACE(ohneLabel);
        const int16_t nr = text("Hallo");
        FrageText d(mSeite, nr);
        ASSERT_TRUE(d.Form_Load());
        d.txtHyperlink = "x";
        d.SetzeEingabe("anders");
        if (ohneLabel)
            mSeite.labels.erase(nr);
        else
            record(nr).Frei = -1;
        mSeite.uebernommen.clear();
        EXPECT_FALSE(d.OK_Click());
        EXPECT_EQ(record(nr).Hyperlink, "");
        EXPECT_EQ(record(nr).Eingabetext, "Hallo");
        EXPECT_TRUE(mSeite.uebernommen.empty());
    }
}

}  // namespace
