// The explorer window's rules without a window: history, grid, hit test, selection, keys, tool
// bar words, enabled commands, texts, folder names.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "support/TestUmgebung.h"
#include "tools/explorer/Fensterregeln.h"
#include "tools/explorer/Raster.h"
#include "tools/explorer/Verlauf.h"

namespace {

using namespace explorer;
namespace fs = std::filesystem;

// Stepping back and then opening another folder does not cut off the entries ahead, as many
// histories do: "/C" stays in the list and "/D" goes behind it. The list begins with an empty
// entry, so the first folder stands at position 1.
TEST(VerlaufTest, NeueOrdnerNachZurueckKommenAnsEnde)
{
    Verlauf v;
    for (const char* o : {"/A", "/B", "/C"})
        v.Aufnehmen(o, false);
    EXPECT_FALSE(v.KannWeiter());
    EXPECT_EQ(v.Zurueck(), "/B");
    v.Aufnehmen("/B", true);  // the step's own folder change is not recorded
    // The position was 2 ("/B") after the step back; a new folder moves it to the end, 4, wherever
    // it stood before. The steps back below therefore pass "/C" first.
    v.Aufnehmen("/D", false);
    EXPECT_EQ(v.Eintraege(), (std::vector<std::string>{"", "/A", "/B", "/C", "/D"}));
    EXPECT_EQ(v.Pos(), 4u);
    EXPECT_FALSE(v.KannWeiter());
    EXPECT_EQ(v.Zurueck(), "/C");
    EXPECT_EQ(v.Zurueck(), "/B");
    EXPECT_EQ(v.Zurueck(), "/A");
    EXPECT_FALSE(v.KannZurueck());  // position 1: entry 0 is never stepped onto from the tool bar
    EXPECT_EQ(v.Weiter(), "/B");
}

// Only a repeat of the current folder is dropped here; the two entries left are the empty one at
// position 0 and "/A". A history without folders answers a step either way with nullopt instead of
// a path.
TEST(VerlaufTest, GleicherOrdnerWirdNichtNochmalAufgenommen)
{
    Verlauf v;
    v.Aufnehmen("/A", false);
    v.Aufnehmen("/A", false);
    EXPECT_EQ(v.Eintraege().size(), 2u);
    Verlauf leer;
    EXPECT_EQ(leer.Weiter(), std::nullopt);
    EXPECT_EQ(leer.Zurueck(), std::nullopt);
}

// The expected maxima fit items ÷ columns − rows + 2, rounded with halves going to the even number
// and never below 0. Ten items in 4 columns give 1.5, which goes up to 2; fourteen give 2.5, which
// goes down to 2. Rounding halves up would make the second one 3.
TEST(RasterTest, ScrollbereichRundetHalbeZurGeradenZahl)
{
    const Zellgeometrie z = Zellen(false);
    struct Fall {
        int32_t spalten, zeilen, anzahl, maximum;
    };
    // Columns and visible rows are made by the surface size: w = columns × 140, h = (rows − 1) × 130 + 65.
    for (const Fall f : {Fall{3, 3, 10, 2}, Fall{4, 3, 10, 2}, Fall{4, 3, 14, 2}, Fall{5, 4, 1, 0}, Fall{3, 3, 0, 0},
                         Fall{3, 3, 11, 3}}) {
        // The extra 65 is half a cell, so a partly visible row counts as visible: 3 rows come from
        // 325 / 130 = 2.5. A page step is one row less, which is the number of whole rows.
        const Raster r = BerechneRaster(f.spalten * 140, (f.zeilen - 1) * 130 + 65, z, f.anzahl);
        EXPECT_EQ(r.bilderProZeile, f.spalten);
        EXPECT_EQ(r.zeilenSichtbar, f.zeilen);
        EXPECT_EQ(r.grosseAenderung, f.zeilen - 1);
        EXPECT_EQ(r.maximum, f.maximum) << f.anzahl << " in " << f.spalten;
    }
    EXPECT_EQ(BerechneRaster(100, 400, z, 20).maximum, 0);  // no column: no division by zero
}

// Items are counted from 1, and 0 means that no item was hit. A hit is (row + scrolled rows) ×
// columns + column + 1: the point (141, 131) lies in column 1, row 1, so it gives 1 × 3 + 1 + 1 =
// 5, and 8 after scrolling one row.
TEST(RasterTest, TrefferUndSichtbareZellen)
{
    const Zellgeometrie z = Zellen(false);
    const Raster r = BerechneRaster(3 * 140, 2 * 130, z, 10);
    EXPECT_EQ(Treffer(0, 0, r, z, 0, 10), 1);
    EXPECT_EQ(Treffer(141, 131, r, z, 0, 10), 5);
    EXPECT_EQ(Treffer(141, 131, r, z, 1, 10), 8);     // one row scrolled
    EXPECT_EQ(Treffer(3 * 140 + 5, 10, r, z, 0, 10), 0);  // right of the last column
    // The hit test is not limited to the surface's height of 260: y = 400 is row 3, whose first
    // cell holds item 10. Its second cell would be item 11 of 10 and so hits nothing.
    EXPECT_EQ(Treffer(10, 3 * 130 + 10, r, z, 0, 10), 10);
    EXPECT_EQ(Treffer(141, 3 * 130 + 10, r, z, 0, 10), 0);  // below the last entry
    const auto zellen = SichtbareZellen(r, z, 1, 10, false);
    ASSERT_EQ(zellen.size(), 7u);  // rows 1..3 of items 4..10 (3 rows counted: 2 whole + 1 partial)
    EXPECT_EQ(zellen.front().item, 4);
    EXPECT_EQ(zellen.back().item, 10);
    EXPECT_EQ(zellen.back().x, 0);
    // Cell positions are relative to the scrolled surface: item 10 is in row 3 of the list, less
    // the one scrolled row, so y = 2 × 130.
    EXPECT_EQ(zellen.back().y, 2 * 130);
    // Item 10 is in row 3, counted from 0, but a jump must not scroll past the maximum.
    EXPECT_EQ(SprungZeile(10, r), std::min(3, r.maximum));
}

// Each click changes the vector in place, and several steps below start from the result of the one
// before, so their order matters.
TEST(AuswahlTest, LinkeTasteMitUndOhneUmschalter)
{
    // Takes item numbers from 1, as the click functions do, while the vector is indexed from 0.
    const auto gewaehlt = [](std::initializer_list<int> items, int n) {
        std::vector<bool> a(static_cast<size_t>(n));
        for (int i : items)
            a[i - 1] = true;
        return a;
    };
    auto a = gewaehlt({3, 9}, 12);
    // Shift selects from the item already chosen up to the clicked one and drops what lies
    // outside: 3 to 6 stay and 9 goes. With only 9 chosen the range runs the other way, 6 to 9.
    LinksKlick(a, 6, kShift);
    EXPECT_EQ(a, gewaehlt({3, 4, 5, 6}, 12));
    a = gewaehlt({9}, 12);
    LinksKlick(a, 6, kShift);
    EXPECT_EQ(a, gewaehlt({6, 7, 8, 9}, 12));
    a = gewaehlt({2, 5}, 6);
    // Ctrl toggles the clicked item alone; 5 was chosen and is let go, 2 stays.
    LinksKlick(a, 5, kStrg);
    EXPECT_EQ(a, gewaehlt({2}, 6));
    LinksKlick(a, 4, 0);
    EXPECT_EQ(a, gewaehlt({4}, 6));
    LinksKlick(a, 1, kStrg | kShift);  // any other combination only adds
    EXPECT_EQ(a, gewaehlt({1, 4}, 6));
}

// A right click on an unselected item selects it alone, while one on a selected item keeps the
// whole selection, so a command chosen next still applies to all of it.
TEST(AuswahlTest, RechteTaste)
{
    std::vector<bool> a{true, true, true, false};
    EXPECT_TRUE(RechtsKlick(a, 4, 0));
    EXPECT_EQ(a, (std::vector<bool>{false, false, false, true}));
    a = {true, true, false};
    EXPECT_TRUE(RechtsKlick(a, 2, 0));
    EXPECT_EQ(a, (std::vector<bool>{true, true, false}));
    // With Shift held the right click on an unselected item is refused and returns false.
    std::vector<bool> keine(3);
    EXPECT_FALSE(RechtsKlick(keine, 1, kShift));
}

// Letters arrive as their character codes, and 116 is also the code of 't', so T refreshes instead
// of jumping. A jump's letter comes back in lower case: 'B' gives 'b', and 97 is already 'a'. Any
// other modifier cancels a command, and Ctrl with a letter that has no command must not fall
// through to the jump.
TEST(TastenTest, CodesWieZeichen)
{
    using T = Tastenbefehl;
    struct Fall {
        int code;
        bool strg, andere;
        T befehl;
        char buchstabe;
    };
    for (const Fall f : {Fall{116, false, false, T::Neu, 0}, Fall{'T', false, false, T::Neu, 0},
                         Fall{117, false, false, T::CacheLeeren, 0}, Fall{46, false, false, T::Loeschen, 0},
                         Fall{27, false, false, T::Keiner, 0}, Fall{'B', false, false, T::Sprung, 'b'},
                         Fall{97, false, false, T::Sprung, 'a'}, Fall{'C', true, false, T::Kopieren, 0},
                         Fall{'V', true, false, T::Einfuegen, 0}, Fall{'X', true, false, T::Ausschneiden, 0},
                         Fall{'A', true, false, T::AllesWaehlen, 0}, Fall{'A', true, true, T::Keiner, 0},
                         Fall{'B', false, true, T::Keiner, 0}, Fall{'B', true, false, T::Keiner, 0}}) {
        const Tastenaktion a = AktionFuerTaste(f.code, f.strg, f.andere);
        EXPECT_EQ(a.befehl, f.befehl) << f.code;
        // The letter is 0 for everything but a jump.
        EXPECT_EQ(a.buchstabe, f.buchstabe) << f.code;
    }
}

// The list is indexed from 0 while the tool bar counts its buttons from 1, so k[11] is button 12.
TEST(WerkzeugleisteTest, BeschreibungenUndWorte)
{
    const auto& k = Werkzeugknoepfe();
    ASSERT_EQ(k.size(), 27u);
    EXPECT_STREQ(k[11].beschreibung, "drehr");
    EXPECT_STREQ(k[11].tippDeutsch, "90° nach links drehen");
    EXPECT_STREQ(k[18].beschreibung, "Twain");
    EXPECT_STREQ(k[17].beschreibung, "");  // entry 18: a picture and nothing else
    // The names run crosswise: "drehr" turns left, as its tip says, and "drehl" turns right.
    // Matching them up by name would reverse both buttons.
    EXPECT_EQ(AktionFuerBeschreibung("drehr").wort, "drehen90links");
    EXPECT_EQ(AktionFuerBeschreibung("drehl").wort, "drehen90rechts");
    EXPECT_EQ(AktionFuerBeschreibung("Panorama").wort, "MakePano");
    EXPECT_EQ(AktionFuerBeschreibung("EINFÜGEN").wort, "Einfügen");
    EXPECT_EQ(AktionFuerBeschreibung("Zurück").befehl, Leistenbefehl::Zurueck);
    // An empty description, as entry 18 has, and "Frage" both give no command.
    EXPECT_EQ(AktionFuerBeschreibung("").befehl, Leistenbefehl::Keiner);
    EXPECT_EQ(AktionFuerBeschreibung("Frage").befehl, Leistenbefehl::Keiner);
}

// One selected picture enables the selection commands but not the panorama, which needs two. The
// first argument set to true switches both off, even with two pictures selected.
TEST(FreigabenTest, NachAuswahlUndModus)
{
    Freigaben f = BerechneFreigaben(false, 1, true, false, true);
    EXPECT_TRUE(f.auswahl);
    EXPECT_FALSE(f.panorama);
    EXPECT_FALSE(f.einfuegen);
    EXPECT_TRUE(f.weiter);
    f = BerechneFreigaben(false, 2, false, true, false);
    EXPECT_TRUE(f.panorama);
    EXPECT_TRUE(f.einfuegen);
    f = BerechneFreigaben(true, 2, false, false, false);
    EXPECT_FALSE(f.auswahl);
    EXPECT_FALSE(f.panorama);
}

TEST(TexteTest, DateiinfoUndAuswahl)
{
    const std::string info = Dateiinfo("a.jpg", 640, 480, 12345, 0);
    EXPECT_NE(info.find("Name: a.jpg\r\n"), std::string::npos);
    EXPECT_NE(info.find("Bildgröße:  640  x  480 Pixel\r\n"), std::string::npos);
    EXPECT_NE(info.find("Dateigröße:  12345 Byte\r\n"), std::string::npos);
    // rfind with position 0 checks that the text begins with the heading.
    EXPECT_EQ(info.rfind("Dateiinformationen:\r\n", 0), 0u);
    EXPECT_NE(Dateiinfo("b", 0, 0, 0, 0).find("Bildgröße:  0  x  0 Pixel"), std::string::npos);

    EXPECT_EQ(Auswahltext({"a.jpg", "b.jpg", "c.jpg"}), "a.jpg;b.jpg;c.jpg");
    EXPECT_EQ(Auswahltext({"a;b.jpg", "c.jpg"}), "a;b.jpg;c.jpg");  // shown; the selection goes back as data
    using V = std::vector<std::string>;
    struct Fall {
        std::string ordner, text;
        V dateien;
    };
    // The text is split at ";", blanks around each name are cut and empty pieces dropped, while
    // blanks inside a name stay, as in "c d.jpg". Joining adds a slash only where the folder does
    // not end in one.
    for (const Fall& f : std::vector<Fall>{
             {"/Bilder", "a.jpg;b.jpg;c d.jpg", {"/Bilder/a.jpg", "/Bilder/b.jpg", "/Bilder/c d.jpg"}},
             {"/", "a.jpg;b.jpg", {"/a.jpg", "/b.jpg"}},
             {"/Bilder/", "a.jpg", {"/Bilder/a.jpg"}},
             {"/Bilder", "", {}},  // "Öffnen" without a name: the folder alone
             {"/Bilder", "a.jpg;;b.jpg;", {"/Bilder/a.jpg", "/Bilder/b.jpg"}},
             {"/Bilder", " a.jpg ; b.jpg; c d.jpg ;  ", {"/Bilder/a.jpg", "/Bilder/b.jpg", "/Bilder/c d.jpg"}},
         }) {
        const album::Bildwahl wahl = ExplorerAuswahlFuer(f.ordner, f.text);
        // The folder is handed back as given, so "/Bilder/" keeps its slash.
        EXPECT_EQ(wahl.ordner, f.ordner) << f.text;
        EXPECT_EQ(wahl.dateien, f.dateien) << f.text;
    }
}

// The parent of the root is the root itself, so going up ends there. A valid name is a single path
// component: nothing blank, no dot entries and no slash that would lead to another folder.
TEST(TexteTest, ElternordnerUndNamen)
{
    EXPECT_EQ(Elternordner("/Bilder/Urlaub"), "/Bilder");
    EXPECT_EQ(Elternordner("/Bilder"), "/");
    EXPECT_EQ(Elternordner("/"), "/");
    for (const char* schlecht : {"", "  ", ".", "..", "a/b", "../x"})
        EXPECT_FALSE(GueltigerName(schlecht)) << schlecht;
    // The length 3 is needed: without it the string would end at the zero byte and be the valid
    // name "a".
    EXPECT_FALSE(GueltigerName(std::string("a\0b", 3)));
    EXPECT_TRUE(GueltigerName("Neuer Ordner1"));
}

// mOrdner ends in a slash, so the tests append names to it directly and cut the last character
// where a path without the slash is expected.
class OrdnernameTest : public testhilfe::AlbumTest {};

TEST_F(OrdnernameTest, NamenseingabeWieInJedemDateidialog)
{
    using Art = Namenseingabe::Art;
    const std::string o = mOrdner + "o";
    fs::create_directories(o + "/Urlaub");
    fs::create_directories(mOrdner + "heim/Bilder");
    for (const char* datei : {"/a.jpg", "/b.jpg", "/Urlaub/c.jpg"})
        std::ofstream(o + datei) << "x";
    std::ofstream(mOrdner + "heim/Bilder/d.jpg") << "x";
    // The home folder is passed in, so "~" is resolved inside the test's folder and not in the
    // home of whoever runs the test.
    const std::string heim = mOrdner + "heim";
    struct Fall {
        std::string eingabe;
        Art art;
        std::string pfad;  // the hand-back's folder, the folder to show or the missing path
        std::vector<std::string> dateien = {};
    };
    for (const Fall& f : std::vector<Fall>{
             {"", Art::Auswahl, o},                                               // the folder alone
             {"a.jpg;b.jpg", Art::Auswahl, o, {o + "/a.jpg", o + "/b.jpg"}},     // the selection's names
             {"  a.jpg ", Art::Auswahl, o, {o + "/a.jpg"}},
             {o + "/Urlaub/c.jpg", Art::Auswahl, o + "/Urlaub", {o + "/Urlaub/c.jpg"}},  // absolute
             {"Urlaub/c.jpg", Art::Auswahl, o + "/Urlaub", {o + "/Urlaub/c.jpg"}},       // relative to the folder shown
             {"Urlaub/../a.jpg", Art::Auswahl, o, {o + "/a.jpg"}},
             {"~/Bilder/d.jpg", Art::Auswahl, heim + "/Bilder", {heim + "/Bilder/d.jpg"}},
             {"Urlaub", Art::Ordner, o + "/Urlaub"},                      // a folder is shown
             {"Urlaub/", Art::Ordner, o + "/Urlaub"},
             {"..", Art::Ordner, mOrdner.substr(0, mOrdner.size() - 1)},
             {"~", Art::Ordner, heim},
             {"/", Art::Ordner, "/"},
             {"fehlt.jpg", Art::Fehlt, o + "/fehlt.jpg"},
             {o + "/Urlaub/fehlt", Art::Fehlt, o + "/Urlaub/fehlt"},
         }) {
        const Namenseingabe e = DeuteNamenseingabe(o, f.eingabe, heim);
        EXPECT_EQ(e.art, f.art) << f.eingabe;
        // The result keeps its folder in different places: in the selection for a hand-back, in
        // pfad for a folder to show or a missing path.
        EXPECT_EQ(f.art == Art::Auswahl ? e.wahl.ordner : e.pfad, f.pfad) << f.eingabe;
        // Cases that list no files expect an empty selection, so a folder or a missing path must
        // not hand back any file.
        EXPECT_EQ(e.wahl.dateien, f.dateien) << f.eingabe;
    }
    // In the root nothing is doubled.
    EXPECT_EQ(DeuteNamenseingabe("/", "a.jpg;b.jpg", heim).wahl.dateien, (std::vector<std::string>{"/a.jpg", "/b.jpg"}));
}

TEST_F(OrdnernameTest, VorschlagUndKollision)
{
    const std::string o = mOrdner + "o";
    fs::create_directories(o + "/Neuer Ordner1");
    EXPECT_EQ(VorgeschlagenerOrdnername(o), "Neuer Ordner2");
    int32_t zaehler = -1;
    // The name itself ends in 1, and the counter is appended to it, not added: "Neuer Ordner1"
    // plus 1 gives "Neuer Ordner11".
    EXPECT_EQ(FreierOrdnername(o, "Neuer Ordner1", zaehler), "Neuer Ordner11");
    EXPECT_EQ(zaehler, 1);
    fs::create_directories(o + "/Bilder");
    fs::create_directories(o + "/Bilder1");
    // The counter goes onto the name already extended: "Bilder" is taken, then "Bilder1", and
    // appending 2 to that gives "Bilder12", not "Bilder2".
    EXPECT_EQ(FreierOrdnername(o, "Bilder", zaehler), "Bilder12");
    EXPECT_EQ(zaehler, 2);
    // A free name comes back unchanged and the counter is set back to 0 from the 2 before, which
    // tells the caller that there was no collision.
    EXPECT_EQ(FreierOrdnername(o, "frei", zaehler), "frei");
    EXPECT_EQ(zaehler, 0);
}

}  // namespace
