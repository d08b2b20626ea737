// The layout of the message box: buttons, symbol and places by style, the text as shown, and
// the captions in both languages. (Answers and the closed box are tested with the message box.)

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Meldungslayout.h"
#include "support/TestUmgebung.h"

namespace {

using album::Symbol;

struct StilFall {
    int stil;
    std::vector<std::string> knoepfe;
    std::vector<double> links;
    Symbol symbol;
};

void PrintTo(const StilFall& f, std::ostream* os) { *os << "stil " << f.stil; }

class MeldungStil : public testhilfe::AlbumTest, public ::testing::WithParamInterface<StilFall> {};

TEST_P(MeldungStil, KnoepfeSymbolUndPlaetze)
{
    const auto& f = GetParam();
    const auto layout = album::LegeMeldungAus("x", f.stil, "T");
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

INSTANTIATE_TEST_SUITE_P(
    Stile, MeldungStil,
    ::testing::Values(
        StilFall{0, {"ok"}, eins, Symbol::Information},
        StilFall{16, {"ok"}, eins, Symbol::Stopp},
        StilFall{32, {"ok"}, eins, Symbol::Frage},
        StilFall{48, {"ok"}, eins, Symbol::Ausrufezeichen},
        StilFall{64, {"ok"}, eins, Symbol::Information},
        StilFall{1, {"ok", "abbrechen"}, zwei, Symbol::Information},
        StilFall{2, {"abbruch", "wiederholen", "ignorieren"}, drei, Symbol::Information},
        StilFall{51, {"ja", "nein", "abbrechen"}, drei, Symbol::Ausrufezeichen},
        StilFall{36, {"ja", "nein"}, zwei, Symbol::Frage},
        StilFall{5, {"wiederholen", "abbrechen"}, zwei, Symbol::Information},
        StilFall{6, jaNeinAlle, vier, Symbol::Information},
        // Sets that showed no button at all: now every style can be answered.
        StilFall{21, {"wiederholen", "abbrechen"}, zwei, Symbol::Stopp},
        StilFall{38, jaNeinAlle, vier, Symbol::Frage},
        StilFall{70, jaNeinAlle, vier, Symbol::Information},
        StilFall{7, {"ok"}, eins, Symbol::Information}));

class MeldungBox : public testhilfe::AlbumTest {};

TEST_F(MeldungBox, TextUndBeschriftungen)
{
    const auto layout = album::LegeMeldungAus("/home/a.jpg", 0, "");
    EXPECT_EQ(layout.text, "\r/\u200Bhome/\u200Ba.jpg");

    struct { const char* wort; const char* deutsch; const char* englisch; } faelle[] = {
        {"ja", "Ja", "Yes"}, {"ja alle", "Ja Alle", "Yes All"}, {"nein", "Nein", "No"},
        {"nein alle", "Nein Alle", "No All"}, {"ok", "OK", "OK"}, {"abbrechen", "Abbrechen", "Cancel"},
        {"abbruch", "Abbruch", "Cancel"}, {"wiederholen", "Wiederholen", "Repeat"},
        {"ignorieren", "Ignorieren", "Ignorieren"},
    };
    for (const auto& f : faelle) {
        album::kern().ProgrammOptionen.Sprache = "deutsch";
        EXPECT_EQ(album::KnopfBeschriftung(f.wort), f.deutsch);
        album::kern().ProgrammOptionen.Sprache = "englisch";
        EXPECT_EQ(album::KnopfBeschriftung(f.wort), f.englisch);
    }
    EXPECT_EQ(album::FrageTitel(), "Question");
}

}  // namespace
