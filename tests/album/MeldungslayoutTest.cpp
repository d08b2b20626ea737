// The layout of the message box: buttons, symbol and places by style, the text as shown, and
// the captions in both languages. (Answers and the closed box are tested with the message box.)

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "album/Meldung.h"
#include "album/Meldungslayout.h"
#include "support/TestUmgebung.h"

namespace {

using album::Stil;
using album::Symbol;

struct StilFall {
    album::Stil stil;
    std::vector<std::string> knoepfe;
    std::vector<double> links;
    Symbol symbol;
};

void PrintTo(const StilFall& f, std::ostream* os) { *os << "stil " << static_cast<int>(f.stil); }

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

TEST_F(MeldungBox, TextUndBeschriftungen)
{
    const auto layout = album::LegeMeldungAus("/home/a.jpg", album::Stil::Ok, "");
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
