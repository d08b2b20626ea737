/*
 * Checks how a message box style is split into its parts and how an answer comes back from the
 * box. A table runs four lookups over the same style: the button words, the word that closing the
 * box stands for, the symbol and the default button. After that, prepared answers are put into the
 * fixture's message double and ZeigeMeldung is called once for each, so the order of the answers
 * must match the order of the calls.
 */
#include "album/Meldung.h"

#include "album/Kern.h"
#include "support/TestUmgebung.h"

using namespace album;
using testhilfe::AlbumTest;

TEST_F(AlbumTest, MeldungKnoepfeAntwortenUndSchliessen)
{
    // One style with the results expected of it. The field vorgabe is a zero-based index into
    // knoepfe and stays 0 unless a row sets it: JaNeinAbbrechen with DritterKnopf expects 2, while
    // Ok with DritterKnopf is held to its only button and expects 0.
    struct Fall {
        Stil stil;
        std::vector<std::string> knoepfe;
        std::string abbruch;
        Symbol symbol;
        size_t vorgabe = 0;
    };
    // A style that is not known is not honoured in part: 80 + 256 expects the single ok button,
    // the information symbol and index 0.
    for (const Fall& f : {Fall{Stil::Ok, {"ok"}, "ok", Symbol::Information},
                          Fall{Stil::OkAbbrechen | Stil::Stopp, {"ok", "abbrechen"}, "abbrechen", Symbol::Stopp},
                          Fall{Stil::AbbruchWiederholenIgnorieren, {"abbruch", "wiederholen", "ignorieren"}, "abbruch",
                               Symbol::Information},
                          Fall{Stil::JaNeinAbbrechen | Stil::Ausrufezeichen, {"ja", "nein", "abbrechen"}, "abbrechen",
                               Symbol::Ausrufezeichen},
                          Fall{Stil::JaNein | Stil::Frage, {"ja", "nein"}, "nein", Symbol::Frage},
                          Fall{Stil::WiederholenAbbrechen, {"wiederholen", "abbrechen"}, "abbrechen", Symbol::Information},
                          Fall{Stil::JaJaAlleNeinNeinAlle, {"ja", "ja alle", "nein", "nein alle"}, "nein",
                               Symbol::Information},
                          Fall{Stil::JaJaAlleNeinNeinAlle | Stil::Stopp, {"ja", "ja alle", "nein", "nein alle"}, "nein",
                               Symbol::Stopp},
                          Fall{static_cast<Stil>(7), {"ok"}, "ok", Symbol::Information},
                          Fall{static_cast<Stil>(79), {"ok"}, "ok", Symbol::Information},
                          Fall{Stil::Information, {"ok"}, "ok", Symbol::Information},
                          // Numbers outside the sets and symbols: no style the box knows.
                          Fall{static_cast<Stil>(80), {"ok"}, "ok", Symbol::Information},
                          Fall{static_cast<Stil>(84), {"ok"}, "ok", Symbol::Information},
                          Fall{static_cast<Stil>(100), {"ok"}, "ok", Symbol::Information},
                          Fall{static_cast<Stil>(-1), {"ok"}, "ok", Symbol::Information},
                          Fall{static_cast<Stil>(-12), {"ok"}, "ok", Symbol::Information},
                          // The default button, where it is not the first; past the last, the last.
                          Fall{Stil::JaNein | Stil::Frage | Stil::ZweiterKnopf, {"ja", "nein"}, "nein", Symbol::Frage, 1},
                          Fall{Stil::JaNeinAbbrechen | Stil::DritterKnopf, {"ja", "nein", "abbrechen"}, "abbrechen",
                               Symbol::Information, 2},
                          Fall{Stil::Ok | Stil::DritterKnopf, {"ok"}, "ok", Symbol::Information, 0},
                          Fall{static_cast<Stil>(80 + 256), {"ok"}, "ok", Symbol::Information, 0},
                          Fall{static_cast<Stil>(4 + 768), {"ok"}, "ok", Symbol::Information, 0}}) {
        SCOPED_TRACE(static_cast<int>(f.stil));
        EXPECT_EQ(KnoepfeFuerStil(f.stil), f.knoepfe);
        EXPECT_EQ(AbbruchAntwort(f.stil), f.abbruch);
        EXPECT_EQ(SymbolFuerStil(f.stil), f.symbol);
        EXPECT_EQ(VorgabeFuerStil(f.stil), f.vorgabe);
    }

    // Taken one per call, in this order. "Ja Alle" must match the word "ja alle" from the table,
    // so case does not count. The second answer closes a box that offers only ja and nein, which
    // gives Nein even though the call before it gave JaAlle.
    mMeldungen->antworten = {"Ja Alle", "", "ja"};
    EXPECT_EQ(ZeigeMeldung("Überschreiben?", Stil::JaJaAlleNeinNeinAlle, "Frage"), Antwort::JaAlle);
    // Closing the box never repeats the previous answer.
    EXPECT_EQ(ZeigeMeldung("Weiter?", Stil::JaNein, "Frage"), Antwort::Nein);
    // An answer the style does not offer counts as closing.
    EXPECT_EQ(ZeigeMeldung("Fertig", Stil::Ok, ""), Antwort::Ok);
    // The lookup by word alone knows no style, so a word outside the vocabulary gives Keine
    // instead of a closing answer.
    EXPECT_EQ(AntwortFuerWort("nein alle"), Antwort::NeinAlle);
    EXPECT_EQ(AntwortFuerWort("vielleicht"), Antwort::Keine);
}
