// The batch resize settings: the linked height percentage, the two size modes, the result word and
// the new sizes. The model shows nothing itself: its messages and its
// question come back to the caller.

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "support/TestUmgebung.h"
#include "tools/editor/Groessenwahl.h"

namespace {

using platform::Bildgroesse;
using editor::Groessenwahl;

class GroessenwahlTest : public testhilfe::AlbumTest {};

// While "Gleich" is ticked the height percentage is the width's, as typed (the window's fields
// judge what is typed once they are left).
TEST_F(GroessenwahlTest, HoeheFolgtDerBreite)
{
    Groessenwahl g;
    g.txtBreitePozent = "1000";
    g.txtBreitePozent_Change();
    EXPECT_EQ(g.txtHoeheProzent, "1000");

    // With the link on, an edit of the height is undone at once.
    g.txtHoeheProzent = "70";
    g.txtHoeheProzent_Change();
    EXPECT_EQ(g.txtHoeheProzent, "1000");

    // Without it the height is kept as typed.
    g.chkProzgleich = false;
    g.chkProzgleich_Click();
    g.txtHoeheProzent = "70";
    g.txtHoeheProzent_Change();
    EXPECT_EQ(g.txtHoeheProzent, "70");

    // Ticking the link copies the width's value.
    g.txtBreitePozent = "40";
    g.txtBreitePozent_Change();
    g.chkProzgleich = true;
    g.chkProzgleich_Click();
    EXPECT_EQ(g.txtHoeheProzent, "40");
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
// through the caller's question, and only a "yes" starts it. Unticked, the run starts without a
// question.
TEST_F(GroessenwahlTest, AusfuehrenFragtVorDemUeberschreibenDerOriginale)
{
    struct Fall {
        const char* sprache;
        bool ueberschreiben;
        album::Antwort antwort;
        bool startet;
    };
    const Fall faelle[] = {{"deutsch", true, album::Antwort::Ja, true},
                           {"englisch", true, album::Antwort::Ja, true},
                           {"deutsch", true, album::Antwort::Nein, false},
                           {"englisch", true, album::Antwort::Nein, false},
                           {"deutsch", false, album::Antwort::Nein, true}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.sprache) + (fall.ueberschreiben ? " über" : " neben"));
        album::kern().ProgrammOptionen.Sprache = fall.sprache;
        std::vector<album::Nachricht> fragen;
        const album::Rueckfrage frage = [&](const album::Nachrichten& vorher, const album::Nachricht& f) {
            EXPECT_TRUE(vorher.empty());
            fragen.push_back(f);
            return fall.antwort;
        };
        Groessenwahl g;
        g.chkOriginaleUeberschreiben = fall.ueberschreiben;
        EXPECT_EQ(g.cmdAusfuehren_Click(frage), fall.startet);
        EXPECT_EQ(g.Tag, fall.startet ? "OK" : "");
        ASSERT_EQ(fragen.size(), fall.ueberschreiben ? 1u : 0u);
        if (fall.ueberschreiben) {
            const bool en = std::string(fall.sprache) == "englisch";
            EXPECT_EQ(fragen[0].stil, album::Stil::JaNein | album::Stil::Frage);
            EXPECT_EQ(fragen[0].titel, en ? "Resize" : "Bildgröße");
            EXPECT_EQ(fragen[0].text,
                      en ? "The original files will be replaced by the new pictures and are lost afterwards.\r\r"
                           "Really overwrite the original files?"
                         : "Die Originaldateien werden durch die neuen Bilder ersetzt und sind danach verloren.\r\r"
                           "Originale Dateien wirklich überschreiben?");
        }
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    Groessenwahl standard;
    EXPECT_TRUE(standard.chkOriginaleUeberschreiben);
}

TEST_F(GroessenwahlTest, GroesseRundetHalbZurGeraden)
{
    Groessenwahl g;
    g.txtBreitePozent = "50";
    g.txtBreitePozent_Change();
    EXPECT_EQ(g.Groesse(101, 103), (Bildgroesse{50, 52}));  // 50.5 to the even 50
    g.prozentual = false;
    g.txtBreitePixel = "640";
    g.txtHoehePixel = "480";
    EXPECT_EQ(g.Groesse(3000, 2000), (Bildgroesse{640, 480}));
}

// The run names the file of a size that cannot be made (GroessenlaufTest); here only that there is none.
TEST_F(GroessenwahlTest, UnmoeglicheGroesseGibtKeine)
{
    struct Fall {
        const char* prozent;
        int32_t breite, hoehe;
    };
    // 0 % and a lone minus give no pixels; 1 % of a thin picture rounds to 0; 1000 % of a large one
    // is more than a picture can hold.
    const Fall faelle[] = {{"0", 800, 600}, {"-", 800, 600}, {"1", 40, 3000}, {"1000", 20000, 15000}};
    for (const auto& f : faelle) {
        Groessenwahl g;
        g.txtBreitePozent = f.prozent;
        EXPECT_EQ(g.Groesse(f.breite, f.hoehe), std::nullopt) << f.prozent;
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

}  // namespace
