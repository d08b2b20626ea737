// The batch resize settings: corrected entries, the linked height percentage, the two size
// modes, the result word and the new sizes.

#include <gtest/gtest.h>

#include "support/TestUmgebung.h"
#include "tools/editor/Groessenwahl.h"

namespace {

using platform::Bildgroesse;
using editor::Groessenwahl;

class GroessenwahlTest : public testhilfe::AlbumTest {};

TEST_F(GroessenwahlTest, BreitenprozentMeldetUndZiehtDieHoeheMit)
{
    Groessenwahl g;
    g.txtBreitePozent = "1500";
    g.txtBreitePozent_Change();
    EXPECT_EQ(g.txtBreitePozent, "1000");
    EXPECT_EQ(g.txtHoeheProzent, "1000");
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Maximale Eingabe bis 1000 möglich");

    // With the link on, an edit of the height is undone at once.
    g.txtHoeheProzent = "70";
    g.txtHoeheProzent_Change();
    EXPECT_EQ(g.txtHoeheProzent, "1000");

    // Without it the height is corrected silently and kept.
    g.chkProzgleich = false;
    g.chkProzgleich_Click();
    g.txtHoeheProzent = "1500";
    g.txtHoeheProzent_Change();
    EXPECT_EQ(g.txtHoeheProzent, "1000");
    g.txtHoeheProzent = "-5";
    g.txtHoeheProzent_Change();
    EXPECT_EQ(g.txtHoeheProzent, "0");
    EXPECT_EQ(mMeldungen->gezeigt.size(), 1u);

    // Ticking the link copies the width's value.
    g.txtBreitePozent = "40";
    g.txtBreitePozent_Change();
    g.chkProzgleich = true;
    g.chkProzgleich_Click();
    EXPECT_EQ(g.txtHoeheProzent, "40");
}

TEST_F(GroessenwahlTest, PixelfelderStillKorrigiert)
{
    Groessenwahl g;
    const std::pair<const char*, const char*> faelle[] = {{"0", "1"}, {"20000", "10000"}, {"", "1"}, {"640", "640"}};
    for (const auto& [ein, aus] : faelle) {
        g.txtBreitePixel = ein;
        g.txtBreitePixel_Change();
        EXPECT_EQ(g.txtBreitePixel, aus) << ein;
        g.txtHoehePixel = ein;
        g.txtHoehePixel_Change();
        EXPECT_EQ(g.txtHoehePixel, aus) << ein;
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(GroessenwahlTest, GruppenUndErgebniswort)
{
    Groessenwahl g;
    EXPECT_TRUE(g.ProzentfelderAn());
    EXPECT_FALSE(g.PixelfelderAn());
    g.prozentual = false;
    EXPECT_FALSE(g.ProzentfelderAn());
    EXPECT_TRUE(g.PixelfelderAn());
    EXPECT_EQ(g.Tag, "");
    Groessenwahl geschlossen;
    geschlossen.Form_QueryUnload();
    EXPECT_EQ(geschlossen.Tag, "Cancel");
}

// Overwriting the originals is ticked when the window opens: a run over them is asked for once,
// and only a "yes" starts it. Unticked, the run starts without a question.
TEST_F(GroessenwahlTest, AusfuehrenFragtVorDemUeberschreibenDerOriginale)
{
    struct Fall {
        bool ueberschreiben;
        const char* antwort;  // "" for a box closed
        bool startet;
    };
    for (const Fall fall : {Fall{true, "ja", true}, Fall{true, "nein", false}, Fall{true, "", false},
                            Fall{false, "", true}}) {
        SCOPED_TRACE(std::string(fall.antwort) + (fall.ueberschreiben ? " über" : " neben"));
        mMeldungen->gezeigt.clear();
        mMeldungen->antworten = {fall.antwort};
        Groessenwahl g;
        g.chkOriginaleUeberschreiben = fall.ueberschreiben;
        EXPECT_EQ(g.cmdAusfuehren_Click(), fall.startet);
        EXPECT_EQ(g.Tag, fall.startet ? "OK" : "");
        ASSERT_EQ(mMeldungen->gezeigt.size(), fall.ueberschreiben ? 1u : 0u);
        if (fall.ueberschreiben) {
            EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::JaNein | album::Stil::Frage);
            EXPECT_NE(mMeldungen->gezeigt[0].text.find("Originale Dateien wirklich überschreiben?"), std::string::npos);
        }
    }
    Groessenwahl standard;
    EXPECT_TRUE(standard.chkOriginaleUeberschreiben);
}

TEST_F(GroessenwahlTest, NeueGroesse)
{
    Groessenwahl g;
    g.txtBreitePozent = "50";
    g.txtBreitePozent_Change();
    EXPECT_EQ(g.NeueGroesse(101, 103, "a.jpg"), (Bildgroesse{50, 52}));  // 50.5 to the even 50
    g.prozentual = false;
    g.txtBreitePixel = "640";
    g.txtHoehePixel = "480";
    EXPECT_EQ(g.NeueGroesse(3000, 2000, "a.jpg"), (Bildgroesse{640, 480}));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(GroessenwahlTest, UnmoeglicheGroesseWirdGemeldet)
{
    struct Fall {
        const char* prozent;
        int32_t breite, hoehe;
    };
    // 0 % and a lone minus give no pixels; 1 % of a thin picture rounds to 0; 1000 % of a large one
    // is more than a picture can hold.
    const Fall faelle[] = {{"0", 800, 600}, {"-", 800, 600}, {"1", 40, 3000}, {"1000", 20000, 15000}};
    for (const auto& f : faelle) {
        mMeldungen->gezeigt.clear();
        Groessenwahl g;
        g.txtBreitePozent = f.prozent;
        EXPECT_EQ(g.NeueGroesse(f.breite, f.hoehe, "/fotos/b.jpg"), std::nullopt) << f.prozent;
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        EXPECT_EQ(mMeldungen->gezeigt[0].text, "Das Bild kann nicht auf diese Größe gebracht werden: /fotos/b.jpg");
    }
}

}  // namespace
