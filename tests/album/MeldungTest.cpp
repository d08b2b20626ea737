#include "album/Meldung.h"

#include "album/Kern.h"
#include "support/TestUmgebung.h"

using namespace album;
using testhilfe::AlbumTest;

TEST_F(AlbumTest, MeldungKnoepfeAntwortenUndSchliessen)
{
    struct Fall {
        int stil;
        std::vector<std::string> knoepfe;
        std::string abbruch;
        Symbol symbol;
    };
    for (const Fall& f : {Fall{0, {"ok"}, "ok", Symbol::Information},
                          Fall{17, {"ok", "abbrechen"}, "abbrechen", Symbol::Stopp},
                          Fall{2, {"abbruch", "wiederholen", "ignorieren"}, "abbruch", Symbol::Information},
                          Fall{51, {"ja", "nein", "abbrechen"}, "abbrechen", Symbol::Ausrufezeichen},
                          Fall{36, {"ja", "nein"}, "nein", Symbol::Frage},
                          Fall{5, {"wiederholen", "abbrechen"}, "abbrechen", Symbol::Information},
                          Fall{6, {"ja", "ja alle", "nein", "nein alle"}, "nein", Symbol::Information},
                          Fall{22, {"ja", "ja alle", "nein", "nein alle"}, "nein", Symbol::Stopp},
                          Fall{7, {"ok"}, "ok", Symbol::Information}, Fall{64, {"ok"}, "ok", Symbol::Information}}) {
        EXPECT_EQ(KnoepfeFuerStil(f.stil), f.knoepfe) << f.stil;
        EXPECT_EQ(AbbruchAntwort(f.stil), f.abbruch) << f.stil;
        EXPECT_EQ(SymbolFuerStil(f.stil), f.symbol) << f.stil;
    }

    mMeldungen->antworten = {"Ja Alle", "", "ja"};
    EXPECT_EQ(ZeigeMeldung("Überschreiben?", 6, "Frage"), 8);
    EXPECT_EQ(kern().Antwort, "ja alle");
    // Closing the box never repeats the previous answer.
    EXPECT_EQ(ZeigeMeldung("Weiter?", 4, "Frage"), 7);
    EXPECT_EQ(kern().Antwort, "nein");
    // An answer the style does not offer counts as closing.
    EXPECT_EQ(ZeigeMeldung("Fertig", 0, ""), 1);
    EXPECT_EQ(kern().Antwort, "ok");
    EXPECT_EQ(AntwortNummer("nein alle"), 9);
    EXPECT_EQ(AntwortNummer("vielleicht"), 0);
}
