// The undo ring without a page surface: the counters through wrap-around, undo and redo, the
// snapshot files' contents and names, and snapshots that are missing or damaged.
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "album/Codec.h"
#include "album/Dateischreiber.h"
#include "album/Kern.h"
#include "album/Seite.h"
#include "pages/bearbeiten/Undoring.h"
#include "support/TestUmgebung.h"

using album::Elementart;
using bearbeiten::Undoring;

namespace undoringtest {

album::tSeite seiteMitText()
{
    album::tSeite seite;
    album::tTextElement t;
    t.Eingabetext = "Hallo";
    t.Links = 10;
    seite.Texte.push_back(t);
    return seite;
}

struct Ringfall {
    const char* name;
    int schritte;
    int undos;
    int redos;
    int neue;  // steps recorded after the undos and redos
    int aktuell;
    int neuester;
    bool undo;
    bool redo;
};

class Ringzaehler : public testhilfe::AlbumTest, public ::testing::WithParamInterface<Ringfall> {};

}  // namespace undoringtest

using namespace undoringtest;

TEST_P(Ringzaehler, FolgtDenSchritten)
{
    const Ringfall& f = GetParam();
    const album::tSeite seite = seiteMitText();
    Undoring ring;
    const auto schritt = [&] { EXPECT_FALSE(ring.NeuUndo(seite, "ändern", Elementart::Text, 1, pfad("Temp/"))); };
    for (int i = 0; i < f.schritte; ++i)
        schritt();
    for (int i = 0; i < f.undos; ++i)
        ring.Zurueck();
    for (int i = 0; i < f.redos; ++i)
        ring.Vor();
    for (int i = 0; i < f.neue; ++i)
        schritt();
    EXPECT_EQ(ring.UndoAktuell, f.aktuell);
    EXPECT_EQ(ring.UndoNeuester, f.neuester);
    EXPECT_EQ(ring.UndoMoeglich(), f.undo);
    EXPECT_EQ(ring.RedoMoeglich(), f.redo);
}

INSTANTIATE_TEST_SUITE_P(
    Ring, Ringzaehler,
    ::testing::Values(Ringfall{"Leer", 0, 0, 0, 0, 0, 0, false, false},
                      Ringfall{"ErsterSchritt", 1, 0, 0, 0, 1, 1, true, false},
                      Ringfall{"VollUndAllesZurueck", 99, 99, 0, 0, 0, 99, false, true},
                      Ringfall{"VollZurueckUndWiederVor", 99, 99, 99, 0, 99, 99, true, false},
                      Ringfall{"UndoUnterNullBleibtNull", 2, 5, 0, 0, 0, 2, false, true},
                      Ringfall{"HundertsterSchrittFaengtBeiEinsAn", 100, 0, 0, 0, 1, 1, true, false},
                      Ringfall{"NachDemUmlaufNurEinUndo", 100, 1, 0, 0, 0, 1, false, true},
                      Ringfall{"NachDemUmlaufWiederVor", 100, 1, 1, 0, 1, 1, true, false},
                      Ringfall{"NeuerSchrittBeendetRedo", 5, 3, 0, 1, 3, 3, true, false},
                      Ringfall{"ZweihundertSchritte", 200, 0, 0, 0, 2, 2, true, false}),
    [](const ::testing::TestParamInfo<Ringfall>& fall) { return std::string(fall.param.name); });

class Schnappschuesse : public testhilfe::AlbumTest {};

TEST_F(Schnappschuesse, HaltenDenRecordUndDasVorherBild)
{
    album::tSeite seite = seiteMitText();
    Undoring ring;
    ASSERT_TRUE(ring.MerkeVorher(seite, Elementart::Text, 1));
    seite.Texte[1].Eingabetext = "Welt";
    seite.Texte[1].Links = 99;
    ASSERT_FALSE(ring.NeuUndo(seite, "ändern", Elementart::Text, 1, pfad("Temp/")));
    std::string fehler;
    const auto s = bearbeiten::LiesSchnappschuss(ring.UndoDatei[1], {Elementart::Text}, fehler);
    ASSERT_TRUE(s) << fehler;
    ASSERT_EQ(s->size(), 1U);
    EXPECT_EQ(std::get<album::tTextElement>(s->front().Nachher), seite.Texte[1]);
    EXPECT_EQ(std::get<album::tTextElement>(s->front().Vorher).Eingabetext, "Hallo");
    EXPECT_EQ(std::get<album::tTextElement>(s->front().Vorher), ring.VorherText);
    // The file is read for the kinds it was written for only.
    EXPECT_FALSE(bearbeiten::LiesSchnappschuss(ring.UndoDatei[1], {Elementart::Bild}, fehler));
    EXPECT_FALSE(bearbeiten::LiesSchnappschuss(ring.UndoDatei[1], {Elementart::Text, Elementart::Text}, fehler));
}

// A step for an element number the list does not hold has nothing to keep: it writes no file, and
// taking it back later finds no snapshot rather than a half one.
TEST_F(Schnappschuesse, ElementAusserhalbDerListeSchreibtKeineDatei)
{
    const album::tSeite seite = seiteMitText();
    for (const int32_t nr : {2, 500}) {
        Undoring ring;
        EXPECT_FALSE(ring.NeuUndo(seite, "ändern", Elementart::Text, nr, pfad("Temp/"))) << nr;
        EXPECT_EQ(ring.UndoAktuell, 1);
        EXPECT_FALSE(std::filesystem::exists(ring.UndoDatei[1])) << nr;
        std::string fehler;
        EXPECT_FALSE(bearbeiten::LiesSchnappschuss(ring.UndoDatei[1], {Elementart::Text}, fehler));
        EXPECT_FALSE(fehler.empty());
        EXPECT_EQ(ring.UndoElemente[1], (std::vector<bearbeiten::Undoelement>{{Elementart::Text, static_cast<int16_t>(nr), false}}));
    }
}

TEST_F(Schnappschuesse, NamenBleibenVerschiedenUeberRingeUndUmlauf)
{
    const album::tSeite seite = seiteMitText();
    Undoring a, b;
    std::set<std::string> namen;
    for (int i = 0; i < 120; ++i) {
        EXPECT_FALSE(a.NeuUndo(seite, "ändern", Elementart::Text, 1, pfad("Temp/")));
        EXPECT_FALSE(b.NeuUndo(seite, "ändern", Elementart::Text, 1, pfad("Temp/")));
        // The same slot in two windows at the same moment gets two files.
        EXPECT_NE(a.UndoDatei[static_cast<size_t>(a.UndoAktuell)], b.UndoDatei[static_cast<size_t>(b.UndoAktuell)]);
        namen.insert(a.UndoDatei[static_cast<size_t>(a.UndoAktuell)]);
        namen.insert(b.UndoDatei[static_cast<size_t>(b.UndoAktuell)]);
    }
    EXPECT_EQ(namen.size(), 240U);
    for (const auto& n : namen) {
        const std::string datei = std::filesystem::path(n).filename().string();
        EXPECT_EQ(datei.rfind("bris", 0), 0U) << datei;
        EXPECT_TRUE(datei.ends_with(".tmp")) << datei;
    }
}

TEST_F(Schnappschuesse, BeschaedigteOderFehlendeDateiWirdErkannt)
{
    const album::tSeite seite = seiteMitText();
    struct Fall {
        const char* name;
        void (*verderbe)(const std::string& datei);
    };
    const Fall faelle[] = {
        {"fehlt", [](const std::string& d) { std::filesystem::remove(d); }},
        {"leer", [](const std::string& d) { testhilfe::SchreibeBytes(d, {}); }},
        {"gekuerzt",
         [](const std::string& d) {
             auto b = testhilfe::LiesBytes(d);
             b.resize(b.size() / 2);
             testhilfe::SchreibeBytes(d, b);
         }},
        {"ein Byte gekippt",
         [](const std::string& d) {
             auto b = testhilfe::LiesBytes(d);
             b[b.size() / 3] ^= 0x40;
             testhilfe::SchreibeBytes(d, b);
         }},
        {"fremde Datei", [](const std::string& d) { testhilfe::SchreibeBytes(d, {'G', 'I', 'F', '8', '9', 'a'}); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Undoring ring;
        ASSERT_FALSE(ring.NeuUndo(seite, "ändern", Elementart::Text, 1, pfad("Temp/")));
        f.verderbe(ring.UndoDatei[1]);
        std::string fehler;
        EXPECT_FALSE(bearbeiten::LiesSchnappschuss(ring.UndoDatei[1], {Elementart::Text}, fehler));
        EXPECT_FALSE(fehler.empty());
    }
}

TEST_F(Schnappschuesse, UnbeschreibbarerOrdnerGibtEineMeldungUndDerSchrittBleibt)
{
    const album::tSeite seite = seiteMitText();
    testhilfe::SchreibeBytes(pfad("Temp"), {'x'});  // a file where the folder should be
    Undoring ring;
    const auto meldung = ring.NeuUndo(seite, "ändern", Elementart::Text, 1, pfad("Temp/"));
    ASSERT_TRUE(meldung);
    EXPECT_EQ(meldung->rfind("Fehler beim speichern der Datei: " + ring.UndoDatei[1] + "\r", 0), 0U) << *meldung;
    EXPECT_EQ(ring.UndoAktuell, 1);
    EXPECT_EQ(ring.UndoAktion[1], "ändern");
}

// A record the codec cannot write gives its reason in the user's language, never the text itself;
// the step is kept, without a file.
TEST_F(Schnappschuesse, ZuLangerTextNenntDenGrund)
{
    album::tSeite seite = seiteMitText();
    seite.Texte[1].Eingabetext = "Lorem ipsum " + std::string(album::kMaxStringBytes, 'x');
    struct Fall {
        const char* sprache;
        const char* erwartet;
    };
    for (const Fall& f : {Fall{"deutsch", "Fehler beim speichern der Datei: "}, Fall{"englisch", "Error while saving the file: "}}) {
        SCOPED_TRACE(f.sprache);
        album::kern().ProgrammOptionen.Sprache = f.sprache;
        Undoring ring;
        const auto meldung = ring.NeuUndo(seite, "ändern", Elementart::Text, 1, pfad("Temp/"));
        ASSERT_TRUE(meldung);
        EXPECT_EQ(*meldung, f.erwartet + ring.UndoDatei[1] + "\r" + album::Fehlertext(album::Codecfehler{album::Codecfehler::Art::ZuLang, ""}));
        EXPECT_EQ(meldung->find("Lorem"), std::string::npos);
        EXPECT_FALSE(std::filesystem::exists(ring.UndoDatei[1]));
        EXPECT_EQ(ring.UndoElemente[1], (std::vector<bearbeiten::Undoelement>{{Elementart::Text, 1, false}}));
    }
}

// The folder is made for the first snapshot only; one removed meanwhile (a clean-up of the
// temporary folder) is made again, and the step is kept whole.
TEST_F(Schnappschuesse, EntfernterOrdnerWirdNeuAngelegt)
{
    const album::tSeite seite = seiteMitText();
    Undoring ring;
    ASSERT_FALSE(ring.NeuUndo(seite, "ändern", Elementart::Text, 1, pfad("Temp/")));
    std::filesystem::remove_all(pfad("Temp"));
    ASSERT_FALSE(ring.NeuUndo(seite, "ändern", Elementart::Text, 1, pfad("Temp/")));
    std::string fehler;
    const auto s = bearbeiten::LiesSchnappschuss(ring.UndoDatei[2], {Elementart::Text}, fehler);
    ASSERT_TRUE(s) << fehler;
    EXPECT_EQ(std::get<album::tTextElement>(s->front().Nachher), seite.Texte[1]);
}

namespace undoringtest {

album::tSeite seiteMitTexten(int anzahl)
{
    album::tSeite seite;
    for (int i = 1; i <= anzahl; ++i) {
        album::tTextElement t;
        t.Eingabetext = "Text " + std::to_string(i);
        t.Links = static_cast<int16_t>(i);
        seite.Texte.push_back(t);
    }
    seite.Bilder.push_back(album::tBildElement{});
    return seite;
}

size_t dateienIn(const std::string& ordner)
{
    std::error_code fehler;
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(ordner, fehler),
                                             std::filesystem::directory_iterator()));
}

}  // namespace undoringtest

// Everything recorded between the begin and the end of a command is one step with one file, which
// holds each element's pair in order; nested begins write at the outermost end only, and another
// action word inside opens the next step.
TEST_F(Schnappschuesse, EinBefehlIstEinSchrittMitEinerDatei)
{
    album::tSeite seite = seiteMitTexten(300);
    Undoring ring;
    ring.BeginneSchritt();
    ring.BeginneSchritt();
    for (int32_t nr = 1; nr <= 300; ++nr) {
        ASSERT_TRUE(ring.MerkeVorher(seite, Elementart::Text, nr));
        seite.Texte[static_cast<size_t>(nr)].Links = static_cast<int16_t>(nr + 1000);
        ASSERT_FALSE(ring.NeuUndo(seite, "Größenänderung", Elementart::Text, nr, pfad("Temp/")));
    }
    ASSERT_FALSE(ring.NeuUndo(seite, "Größenänderung", Elementart::Text, 301, pfad("Temp/")));  // not on the page
    EXPECT_FALSE(ring.BeendeSchritt());
    EXPECT_EQ(dateienIn(pfad("Temp")), 0U);
    EXPECT_FALSE(ring.BeendeSchritt());
    EXPECT_FALSE(ring.Sammelt());
    EXPECT_EQ(ring.UndoAktuell, 1);
    EXPECT_EQ(ring.UndoNeuester, 1);
    EXPECT_EQ(dateienIn(pfad("Temp")), 1U);
    const auto& elemente = ring.UndoElemente[1];
    ASSERT_EQ(elemente.size(), 301U);
    EXPECT_EQ(elemente.back(), (bearbeiten::Undoelement{Elementart::Text, 301, false}));
    std::string fehler;
    const auto paare = bearbeiten::LiesSchnappschuss(ring.UndoDatei[1], bearbeiten::ArtenImSchnappschuss(elemente), fehler);
    ASSERT_TRUE(paare) << fehler;
    ASSERT_EQ(paare->size(), 300U);
    for (size_t i = 0; i < paare->size(); i += 99) {
        EXPECT_EQ(std::get<album::tTextElement>((*paare)[i].Nachher).Links, static_cast<int16_t>(i + 1001)) << i;
        EXPECT_EQ(std::get<album::tTextElement>((*paare)[i].Vorher).Links, static_cast<int16_t>(i + 1)) << i;
    }

    // A new action word in the same command: the next step.
    ring.BeginneSchritt();
    ASSERT_FALSE(ring.NeuUndo(seite, "löschen", Elementart::Text, 1, pfad("Temp/")));
    ASSERT_FALSE(ring.NeuUndo(seite, "löschen", Elementart::Bild, 1, pfad("Temp/")));
    ASSERT_FALSE(ring.NeuUndo(seite, "Eingefügt", Elementart::Text, 2, pfad("Temp/")));
    ASSERT_FALSE(ring.BeendeSchritt());
    EXPECT_EQ(ring.UndoAktuell, 3);
    EXPECT_EQ(ring.UndoAktion[2], "löschen");
    EXPECT_EQ(ring.UndoElemente[2].size(), 2U);
    EXPECT_EQ(ring.UndoAktion[3], "Eingefügt");
    EXPECT_EQ(dateienIn(pfad("Temp")), 3U);
    // An end with nothing begun changes nothing.
    EXPECT_FALSE(ring.BeendeSchritt());
    EXPECT_EQ(ring.UndoAktuell, 3);
}

// Re-creating an element under a new number renames it in every step of every slot, the first and
// the last of the ring too, and nothing of another kind or number.
TEST_F(Schnappschuesse, UmnummerierenErreichtJedenSchrittUndNurDasElement)
{
    const album::tSeite seite = seiteMitTexten(3);
    Undoring ring;
    for (int s = 1; s <= bearbeiten::kUndoSchritte; ++s) {
        ring.BeginneSchritt();
        ASSERT_FALSE(ring.NeuUndo(seite, "löschen", Elementart::Text, 1 + s % 3, pfad("Temp/")));
        ASSERT_FALSE(ring.NeuUndo(seite, "löschen", Elementart::Bild, 1 + s % 3, pfad("Temp/")));
        ASSERT_FALSE(ring.NeuUndo(seite, "löschen", Elementart::Text, 2, pfad("Temp/")));
        ASSERT_FALSE(ring.BeendeSchritt());
    }
    ring.Umnummerieren(Elementart::Text, 2, 7);
    for (int s = 1; s <= bearbeiten::kUndoSchritte; ++s) {
        const int16_t erster = static_cast<int16_t>(1 + s % 3);
        const std::vector<bearbeiten::Undoelement> erwartet{{Elementart::Text, erster == 2 ? int16_t{7} : erster, true},
                                                            {Elementart::Bild, erster, erster == 1},
                                                            {Elementart::Text, 7, true}};
        EXPECT_EQ(ring.UndoElemente[static_cast<size_t>(s)], erwartet) << s;
    }
}
