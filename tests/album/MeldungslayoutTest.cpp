// The layout of the message box: buttons, symbol and places by style, the text as shown, and
// the captions in both languages. (Answers and the closed box are tested with the message box.)

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Meldungslayout.h"
#include "support/TestUmgebung.h"

namespace {

using album::Stil;
using album::Symbol;

// A style and the layout expected for it. The entries of links run parallel to knoepfe and are
// read by the same index, so a new case needs a place for each of its buttons; the test does not
// compare the two lengths.
struct StilFall {
    album::Stil stil;
    std::vector<std::string> knoepfe;
    std::vector<double> links;
    Symbol symbol;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StilFall. Without it a failing case would be printed as raw bytes instead of its style number.
void PrintTo(const StilFall& f, std::ostream* os) { *os << "stil " << static_cast<int>(f.stil); }

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one AlbumTest already has.
class MeldungStil : public testhilfe::AlbumTest, public ::testing::WithParamInterface<StilFall> {};

TEST_P(MeldungStil, KnoepfeSymbolUndPlaetze)
{
    const auto& f = GetParam();
    const auto layout = album::LegeMeldungAus("x", f.stil, "T");
    // Stops the test on a mismatch, because the loop below indexes both lists by the expected
    // count.
    ASSERT_EQ(layout.knoepfe.size(), f.knoepfe.size());
    for (size_t i = 0; i < f.knoepfe.size(); ++i) {
        EXPECT_EQ(layout.knoepfe[i].wort, f.knoepfe[i]) << i;
        EXPECT_DOUBLE_EQ(layout.knoepfe[i].links, f.links[i]) << i;
    }
    EXPECT_EQ(layout.symbol, f.symbol);
    EXPECT_EQ(layout.titel, "T");
}

const std::vector<double> eins{2280};
const std::vector<double> zwei{1611.75, 2948.25};
const std::vector<double> drei{882.75, 2219.25, 3555.75};
const std::vector<double> vier{150, 1560, 2970, 4380};
const std::vector<std::string> jaNeinAlle{"ja", "ja alle", "nein", "nein alle"};

// A symbol without a button set still expects the ok button, and a button set without a symbol
// expects Information. The number 7 expects both of these defaults.
INSTANTIATE_TEST_SUITE_P(
    Stile, MeldungStil,
    ::testing::Values(
        StilFall{Stil::Ok, {"ok"}, eins, Symbol::Information},
        StilFall{Stil::Stopp, {"ok"}, eins, Symbol::Stopp},
        StilFall{Stil::Frage, {"ok"}, eins, Symbol::Frage},
        StilFall{Stil::Ausrufezeichen, {"ok"}, eins, Symbol::Ausrufezeichen},
        StilFall{Stil::Information, {"ok"}, eins, Symbol::Information},
        StilFall{Stil::OkAbbrechen, {"ok", "abbrechen"}, zwei, Symbol::Information},
        StilFall{Stil::AbbruchWiederholenIgnorieren, {"abbruch", "wiederholen", "ignorieren"}, drei, Symbol::Information},
        StilFall{Stil::JaNeinAbbrechen | Stil::Ausrufezeichen, {"ja", "nein", "abbrechen"}, drei, Symbol::Ausrufezeichen},
        StilFall{Stil::JaNein | Stil::Frage, {"ja", "nein"}, zwei, Symbol::Frage},
        StilFall{Stil::WiederholenAbbrechen, {"wiederholen", "abbrechen"}, zwei, Symbol::Information},
        StilFall{Stil::JaJaAlleNeinNeinAlle, jaNeinAlle, vier, Symbol::Information},
        // Sets that showed no button at all: now every style can be answered.
        StilFall{Stil::WiederholenAbbrechen | Stil::Stopp, {"wiederholen", "abbrechen"}, zwei, Symbol::Stopp},
        StilFall{Stil::JaJaAlleNeinNeinAlle | Stil::Frage, jaNeinAlle, vier, Symbol::Frage},
        StilFall{Stil::JaJaAlleNeinNeinAlle | Stil::Information, jaNeinAlle, vier, Symbol::Information},
        StilFall{static_cast<Stil>(7), {"ok"}, eins, Symbol::Information}));

class MeldungBox : public testhilfe::AlbumTest {};

// The text shows the message unchanged after a line break, a long path free to wrap after each
// separator; every box's buttons carry captions that tell them apart, in the chosen language.
TEST_F(MeldungBox, TextUnveraendertUndKnoepfeUnterscheidbar)
{
    // The texts cover separators in a row, one at the very end and none at all. "a/" must come out
    // as a carriage return, "a/" and the break mark; "Kein Pfad" gains only the carriage return.
    for (const std::string text : {"/home/anna/Bilder/Urlaub 2024/IMG_0001.jpg", "Kein Pfad", "a/", "//x"}) {
        std::string gezeigt = album::LegeMeldungAus(text, album::Stil::Ok, "").text;
        // The break mark U+200B takes three bytes in UTF-8, hence the length 3 here and in the
        // erase below. A separator at the end is no special case: comparing from the position just
        // past the last character is allowed and simply finds no match if the mark is absent.
        for (size_t stelle = 0; (stelle = gezeigt.find('/', stelle)) != std::string::npos; ++stelle)
            EXPECT_EQ(gezeigt.compare(stelle + 1, 3, "\u200B"), 0) << text << " at " << stelle;
        // Taking the marks out again leaves what the layout added besides them, so the comparison
        // below fails on any other change to the text.
        for (size_t stelle = gezeigt.find("\u200B"); stelle != std::string::npos; stelle = gezeigt.find("\u200B"))
            gezeigt.erase(stelle, 3);
        EXPECT_EQ(gezeigt, "\r" + text);
    }

    const album::Stil stile[] = {album::Stil::Ok, album::Stil::OkAbbrechen, album::Stil::AbbruchWiederholenIgnorieren,
                                 album::Stil::JaNeinAbbrechen, album::Stil::JaNein, album::Stil::WiederholenAbbrechen,
                                 album::Stil::JaJaAlleNeinNeinAlle};
    // Captions of the other language, which must not turn up while this one is chosen. The ok
    // button is in neither set, so its caption is only checked for being there and being unique.
    const struct { const char* sprache; std::set<std::string> fremd; } sprachen[] = {
        {"deutsch", {"Yes", "Yes All", "No", "No All", "Cancel", "Repeat", "Question"}},
        {"englisch", {"Ja", "Ja Alle", "Nein", "Nein Alle", "Abbrechen", "Abbruch", "Wiederholen", "Frage"}},
    };
    for (const auto& s : sprachen) {
        // Must be set before the calls below, which are expected to follow the language in force
        // when they are made.
        album::kern().ProgrammOptionen.Sprache = s.sprache;
        EXPECT_FALSE(s.fremd.count(album::FrageTitel())) << s.sprache;
        for (const album::Stil stil : stile) {
            // Fresh for each style, since captions need to differ only within one box; insert
            // reports false when a caption is already there.
            std::set<std::string> beschriftungen;
            for (const auto& knopf : album::LegeMeldungAus("x", stil, "").knoepfe) {
                EXPECT_FALSE(knopf.beschriftung.empty()) << s.sprache << " " << knopf.wort;
                EXPECT_FALSE(s.fremd.count(knopf.beschriftung)) << s.sprache << " " << knopf.beschriftung;
                EXPECT_TRUE(beschriftungen.insert(knopf.beschriftung).second) << s.sprache << " " << knopf.beschriftung;
            }
        }
    }
}

}  // namespace
