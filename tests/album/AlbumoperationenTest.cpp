// New, open and save an album, load and move its pages, with scripted dialogs and messages.

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <utility>

#include <gtest/gtest.h>

#include "album/Albumdatei.h"
#include "album/Albumoperationen.h"
#include "album/Dateischreiber.h"
#include "album/Dateistand.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/KopflosesSeitenFenster.h"
#include "album/Seitenslots.h"
#include "album/Standards.h"
#include "album/Ungespeichert.h"
#include "platform/Dateien.h"
#include "platform/Dateisperre.h"
#include "support/Albumschritte.h"
#include "support/Dialogfixture.h"

namespace {

namespace fs = std::filesystem;
using album::kern;
constexpr auto kGespeichert = album::Speicherergebnis::Gespeichert;

class Albumoperationen : public testhilfe::DialogAlbumTest {
protected:
    void SetUp() override
    {
        DialogAlbumTest::SetUp();
        album::haken().NeueLetzteDatei = [this](const std::string& p) { mLetzte.push_back(p); };
        album::haken().WaehleExplorerKnoten = [this](int k) { mKnoten = k; };
    }

    std::shared_ptr<album::KopflosesSeitenFenster> fenster(int16_t slot)
    {
        return std::dynamic_pointer_cast<album::KopflosesSeitenFenster>(kern().SeitenFenster[static_cast<size_t>(slot)]);
    }

    // A new album whose first page holds one text, saved as alben/<name>.apr.
    void speichereAlbum(const std::string& name = "Reise")
    {
        ASSERT_TRUE(testhilfe::NeuesAlbum());
        kern().AlbumDaten.Albumname = name;
        kern().SeitenDaten[1].Texte.push_back(album::tTextElement{});
        kern().SeitenDaten[1].Texte[1].Eingabetext = "Hallo";
        mDialoge->dateien = {pfad("alben/" + name + ".apr")};
        ASSERT_EQ(testhilfe::SpeichereAlbum(false), kGespeichert);
    }

    // A save-as that copies a closed page's file and its picture (`name`, below the album's folder)
    // into the new folder, and then cannot write that page's file naming the copy: the save stops
    // with the message, the new folder keeps neither file, and the album stays where it was.
    void speichereHalbUnter(const std::string& name)
    {
        speichereAlbum();
        auto& k = kern();
        const std::string foto = pfad(name);
        fs::create_directories(fs::path(foto).parent_path());
        testhilfe::SchreibeBytes(foto, std::vector<uint8_t>(4096, 7));
        const int16_t slot = k.AlbumDaten.Seitenliste[1].Slot;
        k.SeitenDaten[static_cast<size_t>(slot)].Bilder.push_back(album::tBildElement{});
        k.SeitenDaten[static_cast<size_t>(slot)].Bilder[1].Bilddatei = foto;
        k.SeitenStatus[static_cast<size_t>(slot)].Geaendert = album::kWahr;
        ASSERT_EQ(testhilfe::SpeichereAlbum(false), kGespeichert);
        album::GibSlotFrei(slot);
        const auto vorher = k.AlbumDaten.Seitenliste;
        const auto seite = testhilfe::LiesBytes(pfad("alben/Seite1.apg"));
        fs::create_directories(pfad("neu"));
        platform::SetzeSchreibgrenze(pfad("neu"), seite.size() + fs::file_size(foto) + 8);
        mDialoge->dateien = {pfad("neu/Reise.apr")};
        EXPECT_EQ(testhilfe::SpeichereAlbum(true), album::Speicherergebnis::Fehlgeschlagen);
        platform::SetzeSchreibgrenze({}, 0);
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        EXPECT_EQ(mMeldungen->gezeigt[0].text.rfind("Fehler beim schreiben der Datei: " + pfad("neu/Seite1.apg"), 0), 0u)
            << mMeldungen->gezeigt[0].text;
        EXPECT_TRUE(fs::is_empty(pfad("neu")));
        EXPECT_EQ(k.AlbumDaten.Albumpfad + k.AlbumDaten.Albumdatei, pfad("alben/Reise.apr"));
        EXPECT_EQ(k.AlbumDaten.Seitenliste, vorher);
        EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/Seite1.apg")), seite);
    }

    std::vector<std::string> mLetzte;
    int mKnoten = 0;
};

TEST_F(Albumoperationen, NeuOhneVorlageNimmtStandards)
{
    for (const char* sprache : {"deutsch", "englisch"}) {
        kern().ProgrammOptionen.Sprache = sprache;
        mDialoge->ungespeichert = {album::Antwort::Nein};  // the first album's new page is unsaved
        ASSERT_TRUE(testhilfe::NeuesAlbum());
        const auto& a = kern().AlbumDaten;
        EXPECT_EQ(a.Albumname, "Album");
        EXPECT_EQ(a.HTMLJpegQualitaet, 90);
        EXPECT_EQ(a.Seitenanzahl, 1);
        EXPECT_EQ(a.Seitenliste[1].Seitenname, std::string(sprache) == "deutsch" ? "Seite1" : "Page1");
        EXPECT_EQ(a.Geaendert, 0);
        ASSERT_EQ(kern().SeitenFenster.size(), 2u);  // the old album's page was closed
        EXPECT_EQ(fenster(1)->Titel(), a.Seitenliste[1].Seitenname);
        EXPECT_EQ(kern().SeitenDaten[1], a.Seitenvorlage);
    }
}

TEST_F(Albumoperationen, NeuMitStandardvorlage)
{
    album::LadeStandards(kern().AlbumDaten);
    kern().AlbumDaten.HTMLJpegQualitaet = 77;
    kern().AlbumDaten.Seitenvorlage.Hintergrundfarbe = 0x112233;
    ASSERT_TRUE(album::SpeichereDatei(kern().Programmpfad + "album.vor", 0));
    kern().Zuruecksetzen();
    kern().Programmpfad = pfad("programm/");

    ASSERT_TRUE(testhilfe::NeuesAlbum());
    const auto& a = kern().AlbumDaten;
    EXPECT_EQ(a.HTMLJpegQualitaet, 77);
    EXPECT_EQ(kern().SeitenDaten[1].Hintergrundfarbe, 0x112233);
    EXPECT_EQ(a.Geaendert, 0);  // the template is stored modified; the new album is not
    EXPECT_FALSE(album::AlbumUngespeichert());  // nor is its untouched first page
    EXPECT_EQ(a.Albumname, "Album");
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    EXPECT_TRUE(mDialoge->ungespeichertListen.empty());  // nothing to save before
}

TEST_F(Albumoperationen, BeschaedigteVorlageMeldetUndNimmtStandards)
{
    testhilfe::SchreibeBytes(kern().Programmpfad + "album.vor", {1, 2, 3});
    ASSERT_TRUE(testhilfe::NeuesAlbum());
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_NE(mMeldungen->gezeigt[0].text.find("album.vor"), std::string::npos);
    EXPECT_EQ(kern().AlbumDaten.HTMLJpegQualitaet, 90);
}

TEST_F(Albumoperationen, UngespeichertAntworten)
{
    struct Fall {
        const char* name;
        std::optional<album::Antwort> antwort;
        std::string speicherziel;  // what the save dialog answers
        bool neu;                  // a new album replaced the old one
        bool gespeichert;
    } faelle[] = {
        {"abbrechen", album::Antwort::Abbrechen, "", false, false},
        {"nicht speichern", album::Antwort::Nein, "", true, false},
        {"speichern", album::Antwort::Ja, "alben/Alt.apr", true, true},
        {"speichern abgebrochen", album::Antwort::Ja, "", false, false},
        {"geschlossen", std::nullopt, "alben/Alt.apr", false, false},  // the close box cancels
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        fs::remove_all(pfad("alben"));
        fs::create_directories(pfad("alben"));
        mDialoge->ungespeichert = {album::Antwort::Nein};
        ASSERT_TRUE(testhilfe::NeuesAlbum());
        kern().AlbumDaten.Albumname = "Alt";
        kern().AlbumDaten.Geaendert = -1;
        mDialoge->ungespeichert = {f.antwort};
        mDialoge->dateien = {f.speicherziel.empty() ? "" : pfad(f.speicherziel)};
        mDialoge->ungespeichertListen.clear();

        EXPECT_EQ(testhilfe::NeuesAlbum(), f.neu);
        ASSERT_EQ(mDialoge->ungespeichertListen.size(), 1u);
        // The untouched first page is not listed, yet saving the album writes it too.
        EXPECT_EQ(mDialoge->ungespeichertListen[0], "  Alt\r");
        EXPECT_EQ(kern().AlbumDaten.Albumname, f.neu ? "Album" : "Alt");
        EXPECT_EQ(fs::exists(pfad("alben/Alt.apr")), f.gespeichert);
        EXPECT_EQ(fs::exists(pfad("alben/Seite1.apg")), f.gespeichert);
    }
}

TEST_F(Albumoperationen, UngespeicherteListeNurGeoeffneteGeaenderteSeiten)
{
    auto& k = kern();
    k.AlbumDaten.Albumname = "A";
    for (const char* name : {"S1", "S2", "S3"})
        k.AlbumDaten.Seitenliste.push_back({name, "", "", 0});
    k.AlbumDaten.Seitenanzahl = 3;
    k.SeitenStatus.resize(3);
    k.SeitenStatus[1].Geaendert = -1;  // slot 1: page S2
    k.SeitenStatus[2].Geaendert = -1;  // slot 2: no entry names it
    k.AlbumDaten.Seitenliste[2].Slot = 1;
    k.AlbumDaten.Seitenliste[3].Slot = 9;  // outside the table: never listed
    EXPECT_EQ(album::UngespeicherteListe(), "    S2\r");
    k.AlbumDaten.Geaendert = -1;
    EXPECT_EQ(album::UngespeicherteListe(), "  A\r    S2\r");
}

TEST_F(Albumoperationen, OeffnenFehlendOderBeschaedigtAendertNichts)
{
    speichereAlbum();
    const auto vorher = kern().AlbumDaten;
    testhilfe::SchreibeBytes(pfad("alben/kaputt.apr"), [&] {
        auto bytes = testhilfe::LiesBytes(pfad("alben/Reise.apr"));
        bytes[bytes.size() / 2] ^= 0x40;
        return bytes;
    }());
    struct { const char* datei; const char* anfang; } faelle[] = {
        {"alben/fehlt.apr", "Datei nicht vorhanden: "},
        {"alben/kaputt.apr", "Die Albumdatei "},
        {"alben/Seite1.apg", "Die Datei "},  // a page file is not an album
    };
    for (const auto& f : faelle) {
        mMeldungen->gezeigt.clear();
        EXPECT_FALSE(testhilfe::OeffneAlbum(pfad(f.datei))) << f.datei;
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u) << f.datei;
        EXPECT_EQ(mMeldungen->gezeigt[0].text.rfind(f.anfang, 0), 0u) << mMeldungen->gezeigt[0].text;
        EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::Stopp);
        EXPECT_EQ(kern().AlbumDaten, vorher);
    }
}

TEST_F(Albumoperationen, SpeichernUndWiederOeffnenBehaeltNieGespeicherteSeite)
{
    speichereAlbum();
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[1].Dateiname, "Seite1.apg");
    EXPECT_EQ(mLetzte.back(), pfad("alben/Reise.apr"));

    ASSERT_TRUE(testhilfe::NeuesAlbum());
    mDialoge->ungespeichert = {album::Antwort::Nein};  // the new album's page is not to be saved
    ASSERT_TRUE(testhilfe::OeffneAlbum(pfad("alben/Reise.apr")));
    const auto& a = kern().AlbumDaten;
    ASSERT_EQ(a.Seitenanzahl, 1);
    EXPECT_EQ(a.Albumname, "Reise");
    EXPECT_EQ(a.Geaendert, 0);
    const int16_t slot = a.Seitenliste[1].Slot;
    ASSERT_GE(slot, 1);
    EXPECT_EQ(kern().SeitenDaten[static_cast<size_t>(slot)].Texte[1].Eingabetext, "Hallo");
    EXPECT_EQ(fenster(slot)->Titel(), "Seite1");
    EXPECT_EQ(kern().ProgrammOptionen.AlbumOrdner, pfad("alben/"));
    EXPECT_EQ(kern().ProgrammOptionen.LetztesAlbum, pfad("alben/Reise.apr"));
}

TEST_F(Albumoperationen, OeffnenDesOffenenAlbumsNachSpeichernZeigtDasGespeicherte)
{
    speichereAlbum();
    album::haken().NeueSeite("Neu");
    ASSERT_EQ(kern().AlbumDaten.Geaendert, -1);
    mDialoge->ungespeichert = {album::Antwort::Ja};
    ASSERT_TRUE(testhilfe::OeffneAlbum(pfad("alben/Reise.apr")));
    const auto& a = kern().AlbumDaten;
    ASSERT_EQ(a.Seitenanzahl, 2);
    EXPECT_EQ(a.Seitenliste[2].Seitenname, "Neu");
    EXPECT_EQ(a.Seitenliste[2].Dateiname, "Neu.apg");
    EXPECT_GE(a.Seitenliste[2].Slot, 1);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

// The pages of an opened album load one at a time, each once the caller goes on (from its event
// loop), and the caller is asked once more after the last; a stop leaves the album open with the
// pages loaded so far.
TEST_F(Albumoperationen, SeitenLadenSchrittFuerSchrittBisZumHalt)
{
    speichereAlbum();
    album::haken().NeueSeite("Zwei");
    album::haken().NeueSeite("Drei");
    ASSERT_EQ(testhilfe::SpeichereAlbum(false), kGespeichert);
    const auto geladen = [] {
        int n = 0;
        for (int i = 1; i <= kern().AlbumDaten.Seitenanzahl; ++i)
            n += kern().AlbumDaten.Seitenliste[static_cast<size_t>(i)].Slot >= 1;
        return n;
    };
    for (const int halt : {0, 1, 3}) {
        SCOPED_TRACE(halt);
        std::vector<std::pair<int, int>> gefragt;
        std::vector<int> geladenBeimFragen;
        std::function<void(bool)> wartend;
        std::optional<bool> offen;
        album::AlbumOeffnen(
            pfad("alben/Reise.apr"), {}, album::ZeigeMeldungen, album::FrageNachMeldungen,
            [&](int bisher, int anzahl, std::function<void(bool)> fortsetzen) {
                gefragt.emplace_back(bisher, anzahl);
                geladenBeimFragen.push_back(geladen());
                wartend = std::move(fortsetzen);
            },
            [&](album::Ergebnis<bool> e) { offen = e.wert; });
        // Stopped at `halt` pages, or gone on to the end (asked after the last too).
        while (!offen && wartend) {
            auto weiter = std::exchange(wartend, nullptr);
            weiter(static_cast<int>(gefragt.size()) - 1 < halt || halt == 3);
        }
        ASSERT_EQ(offen, std::optional<bool>(true));
        const int bis = halt == 3 ? 3 : halt;
        std::vector<std::pair<int, int>> erwartet;
        std::vector<int> erwarteteSeiten;
        for (int i = 0; i <= bis; ++i) {
            erwartet.emplace_back(i, 3);
            erwarteteSeiten.push_back(i);
        }
        EXPECT_EQ(gefragt, erwartet);
        EXPECT_EQ(geladenBeimFragen, erwarteteSeiten);  // each page loaded once the caller went on
        EXPECT_EQ(geladen(), bis);
        EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 3);
        EXPECT_EQ(kern().AlbumDaten.Geaendert, album::kFalsch);
    }
}

TEST_F(Albumoperationen, SpeichernUnterHaengtEndungAn)
{
    ASSERT_TRUE(testhilfe::NeuesAlbum());
    mDialoge->dateien = {pfad("alben/Ohne")};
    ASSERT_EQ(testhilfe::SpeichereAlbum(true), kGespeichert);
    EXPECT_TRUE(fs::exists(pfad("alben/Ohne.apr")));
    EXPECT_EQ(kern().AlbumDaten.Albumdatei, "Ohne.apr");
}

TEST_F(Albumoperationen, VerschobenesAlbumFindetSeinenSeiten)
{
    speichereAlbum();
    fs::rename(pfad("alben"), pfad("anderswo"));
    ASSERT_TRUE(testhilfe::OeffneAlbum(pfad("anderswo/Reise.apr")));
    const auto& eintrag = kern().AlbumDaten.Seitenliste[1];
    EXPECT_EQ(eintrag.Ordner, pfad("anderswo/"));
    EXPECT_EQ(kern().SeitenDaten[static_cast<size_t>(eintrag.Slot)].Texte[1].Eingabetext, "Hallo");
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(Albumoperationen, VorlageAlsAlbumWirdNeuesAlbum)
{
    album::LadeStandards(kern().AlbumDaten);
    kern().AlbumDaten.HTMLJpegQualitaet = 55;
    ASSERT_TRUE(album::SpeichereDatei(pfad("alben/Muster.vor"), 0));
    const auto vorlageVorher = testhilfe::LiesBytes(pfad("alben/Muster.vor"));
    ASSERT_TRUE(testhilfe::OeffneAlbum(pfad("alben/Muster.vor")));
    const auto& a = kern().AlbumDaten;
    EXPECT_EQ(a.HTMLJpegQualitaet, 55);
    EXPECT_EQ(a.Albumdatei, "");
    EXPECT_EQ(a.Seitenanzahl, 1);
    mDialoge->dateien = {pfad("alben/Neu.apr")};
    ASSERT_EQ(testhilfe::SpeichereAlbum(false), kGespeichert);
    EXPECT_EQ(mDialoge->dateiAnfragen.back().name, "Album.apr");  // asks for a name
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/Muster.vor")), vorlageVorher);
}

TEST_F(Albumoperationen, AbbruchBeimSeitenspeichernLaesstAlbumGeaendert)
{
    struct VerweigerndesFenster : album::KopflosesSeitenFenster {
        using KopflosesSeitenFenster::KopflosesSeitenFenster;
        void SpeicherDieseForm(bool, bool, std::function<void(album::Seitensicherung)> danach) override
        {
            danach({album::Speicherergebnis::Abgebrochen, {}});
        }
    };
    album::haken().SeitenFensterFabrik = [](int16_t s) { return std::make_shared<VerweigerndesFenster>(s); };
    ASSERT_TRUE(testhilfe::NeuesAlbum());
    kern().AlbumDaten.Geaendert = -1;
    mDialoge->dateien = {pfad("alben/X.apr")};
    EXPECT_EQ(testhilfe::SpeichereAlbum(false), album::Speicherergebnis::Abgebrochen);
    EXPECT_FALSE(fs::exists(pfad("alben/X.apr")));  // no album file listing an unsaved page
    EXPECT_EQ(kern().AlbumDaten.Geaendert, -1);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Sie haben das Speichern von noch nicht gespeicherten Seiten abgebrochen");
    EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Abbruch");
}

// Every file below a folder.
std::set<std::string> dateienUnter(const std::string& ordner)
{
    std::set<std::string> dateien;
    for (const auto& e : fs::recursive_directory_iterator(ordner))
        if (e.is_regular_file())
            dateien.insert(e.path().string());
    return dateien;
}

TEST_F(Albumoperationen, GefaelschteNamenSchreibenNieAusserhalb)
{
    fs::create_directories(pfad("alben/innen"));
    testhilfe::SchreibeBytes(pfad("opfer"), {42});
    album::tAlbum a;
    album::LadeStandards(a);
    a.Albumname = "Falle";
    a.Seitenliste.push_back({"../x", "../../opfer", "", 0});
    a.Seitenliste.push_back({"innen/y", pfad("opfer"), "", 0});
    a.Seitenanzahl = 2;
    testhilfe::SchreibeBytes(pfad("alben/innen/Falle.apr"), album::AlbumAlsBytes(a, album::KopfFuer(album::Dateiart::Album)));
    const auto vorher = dateienUnter(mOrdner);

    // The page files are missing: the script closes the "search?" question, so both open as new.
    ASSERT_TRUE(testhilfe::OeffneAlbum(pfad("alben/innen/Falle.apr")));
    ASSERT_EQ(testhilfe::SpeichereAlbum(false), kGespeichert);
    for (int i = 1; i <= 2; ++i) {
        const auto& e = kern().AlbumDaten.Seitenliste[static_cast<size_t>(i)];
        EXPECT_EQ(e.Seitenname.find('/'), std::string::npos) << e.Seitenname;
        EXPECT_EQ(e.Dateiname, e.Seitenname + ".apg");
        EXPECT_EQ(e.Ordner, pfad("alben/innen/"));
    }

    EXPECT_EQ(testhilfe::LiesBytes(pfad("opfer")), std::vector<uint8_t>{42});
    for (const auto& datei : dateienUnter(mOrdner)) {
        if (vorher.count(datei))
            continue;
        EXPECT_EQ(datei.rfind(pfad("alben/innen/"), 0), 0u) << datei;
    }
}

TEST_F(Albumoperationen, SeiteLadenFaelle)
{
    speichereAlbum();
    auto& k = kern();
    const int16_t slot = k.AlbumDaten.Seitenliste[1].Slot;

    // An open page only comes forward.
    const int vorher = fenster(slot)->Aktivierungen();
    EXPECT_EQ(testhilfe::LadeSeite(1, "", false), slot);
    EXPECT_EQ(fenster(slot)->Aktivierungen(), vorher + 1);
    EXPECT_EQ(k.SeitenFenster.size(), 2u);

    // The album's own page file added again is that page, not a second entry.
    EXPECT_EQ(testhilfe::LadeSeite(0, pfad("alben/Seite1.apg"), false), slot);
    EXPECT_EQ(k.AlbumDaten.Seitenanzahl, 1);

    // Position 0 adds the page under a unique name; as data only it gets no window. A page file of
    // the album's folder becomes the page's file.
    fs::copy_file(pfad("alben/Seite1.apg"), pfad("alben/Zweite.apg"));
    const int16_t zweite = testhilfe::LadeSeite(0, pfad("alben/Zweite.apg"), true);
    ASSERT_GT(zweite, slot);
    EXPECT_EQ(k.AlbumDaten.Seitenanzahl, 2);
    EXPECT_EQ(k.AlbumDaten.Seitenliste[2], (album::tSeitenEintrag{"Zweite", "Zweite.apg", pfad("alben/"), zweite}));
    EXPECT_EQ(k.AlbumDaten.Geaendert, -1);
    EXPECT_EQ(k.SeitenFenster[static_cast<size_t>(zweite)], nullptr);
    EXPECT_EQ(k.SeitenDaten[static_cast<size_t>(zweite)].Texte[1].Eingabetext, "Hallo");
    EXPECT_EQ(k.SeitenStatus[static_cast<size_t>(zweite)].Geaendert, 0);

    // One from elsewhere is read as a copy: no file of its own yet, modified, so that saving puts
    // it into the album's folder and never writes the other folder.
    fs::create_directories(pfad("andere"));
    fs::copy_file(pfad("alben/Seite1.apg"), pfad("andere/Seite1.apg"));
    const auto fremdVorher = testhilfe::LiesBytes(pfad("andere/Seite1.apg"));
    const int16_t neu = testhilfe::LadeSeite(0, pfad("andere/Seite1.apg"), true);
    ASSERT_GT(neu, zweite);
    EXPECT_EQ(k.AlbumDaten.Seitenliste[3], (album::tSeitenEintrag{"Seite11", "", "", neu}));
    EXPECT_EQ(k.SeitenDaten[static_cast<size_t>(neu)].Texte[1].Eingabetext, "Hallo");
    EXPECT_EQ(k.SeitenStatus[static_cast<size_t>(neu)].Geaendert, -1);

    // A missing file the user does not look for opens as a new page from the template.
    mMeldungen->antworten = {"nein"};
    const int16_t leer = testhilfe::LadeSeite(0, pfad("alben/Weg.apg"), false);
    ASSERT_GT(leer, 0);
    EXPECT_EQ(mMeldungen->gezeigt.back().stil, album::Stil::JaNein | album::Stil::Frage);
    EXPECT_EQ(k.SeitenDaten[static_cast<size_t>(leer)], k.AlbumDaten.Seitenvorlage);
    EXPECT_EQ(k.SeitenStatus[static_cast<size_t>(leer)].Geaendert, -1);
    EXPECT_EQ(k.AlbumDaten.Seitenliste[4].Dateiname, "");  // the file of that name is not the page's yet

    ASSERT_EQ(testhilfe::SpeichereAlbum(false), kGespeichert);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("andere/Seite1.apg")), fremdVorher);
    EXPECT_EQ(k.AlbumDaten.Seitenliste[3].Ordner, pfad("alben/"));
    EXPECT_EQ(k.AlbumDaten.Seitenliste[3].Dateiname, "Seite11.apg");
    EXPECT_EQ(k.AlbumDaten.Seitenliste[4].Dateiname, "Weg.apg");

    // A damaged page is reported and changes nothing.
    testhilfe::SchreibeBytes(pfad("alben/Kaputt.apg"), {1, 2, 3, 4});
    const auto tabellen = k.SeitenDaten.size();
    const auto anzahl = k.AlbumDaten.Seitenanzahl;
    EXPECT_EQ(testhilfe::LadeSeite(0, pfad("alben/Kaputt.apg"), false), 0);
    EXPECT_EQ(k.SeitenDaten.size(), tabellen);
    EXPECT_EQ(k.AlbumDaten.Seitenanzahl, anzahl);
    EXPECT_EQ(mMeldungen->gezeigt.back().stil, album::Stil::Stopp);
}

// The question for a missing page file comes through the caller's `Rueckfrage`, in the user's
// language, and its answer decides what is loaded; the engine shows nothing itself.
TEST_F(Albumoperationen, FehlendeSeitendateiFragtDenAufrufer)
{
    speichereAlbum();
    struct Fall {
        const char* sprache;
        album::Antwort antwort;
        std::string gewaehlt;  // what the open dialog answers after "Ja"
        std::string frage;
        bool geladen;
        bool ausVorlage;
    } faelle[] = {
        {"deutsch", album::Antwort::Nein, "",
         "Die Seitendatei " + pfad("alben/Weg.apg") + " wurde nicht gefunden.\rMöchten Sie die Datei suchen?", true, true},
        {"englisch", album::Antwort::Ja, "",
         "The page file " + pfad("alben/Weg.apg") + " was not found.\rDo you want to look for it?", false, false},
        {"englisch", album::Antwort::Ja, pfad("alben/Seite1.apg"),
         "The page file " + pfad("alben/Weg.apg") + " was not found.\rDo you want to look for it?", true, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::string(f.sprache) + " " + f.gewaehlt);
        kern().ProgrammOptionen.Sprache = f.sprache;
        mDialoge->dateien = {f.gewaehlt};
        mMeldungen->gezeigt.clear();
        std::vector<album::Nachricht> gefragt;
        const auto geladen = album::SeiteLaden(0, pfad("alben/Weg.apg"), true,
                                               [&](const album::Nachrichten& vorher, const album::Nachricht& frage) {
                                                   EXPECT_TRUE(vorher.empty());
                                                   gefragt.push_back(frage);
                                                   return f.antwort;
                                               });
        const album::Nachricht erwartet{f.frage, album::Stil::JaNein | album::Stil::Frage,
                                        kern().ProgrammOptionen.Sprache == "deutsch" ? "Frage" : "Question"};
        EXPECT_EQ(gefragt, std::vector{erwartet});
        EXPECT_TRUE(geladen.nachrichten.empty());
        EXPECT_EQ(mMeldungen->gezeigt.size(), 0u);
        ASSERT_EQ(geladen.wert > 0, f.geladen);
        if (f.geladen) {
            EXPECT_EQ(kern().SeitenDaten[static_cast<size_t>(geladen.wert)] == kern().AlbumDaten.Seitenvorlage, f.ausVorlage);
        }
    }
}

TEST_F(Albumoperationen, NieGespeicherteSeiteOhneOrdnerLandetImAlbumordner)
{
    // A page of a new album, closed before it was ever saved, is opened again: it has no file, and
    // its name must not become a path in the working folder.
    fs::create_directories(pfad("arbeit"));
    struct Arbeitsordner {
        fs::path vorher = fs::current_path();
        ~Arbeitsordner() { fs::current_path(vorher); }
    } arbeitsordner;
    fs::current_path(pfad("arbeit"));
    testhilfe::SchreibeBytes(pfad("arbeit/Zwei.apg"), {1, 2, 3});
    ASSERT_TRUE(testhilfe::NeuesAlbum());
    const int16_t slot = album::haken().NeueSeite("Zwei");
    album::GibSlotFrei(slot);
    const int16_t wieder = testhilfe::LadeSeite(2, "", false);
    ASSERT_GE(wieder, 1);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());  // nothing to look for, nothing damaged
    EXPECT_EQ(kern().SeitenDaten[static_cast<size_t>(wieder)], kern().AlbumDaten.Seitenvorlage);
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[2].Ordner, "");
    mDialoge->dateien = {pfad("alben/Neu.apr")};
    ASSERT_EQ(testhilfe::SpeichereAlbum(false), kGespeichert);
    EXPECT_TRUE(fs::exists(pfad("alben/Zwei.apg")));
    EXPECT_EQ(testhilfe::LiesBytes(pfad("arbeit/Zwei.apg")), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(Albumoperationen, GeschlosseneSeiteBelegtKeinenNamen)
{
    speichereAlbum();
    album::haken().NeueSeite("Zu");
    album::GibSlotFrei(kern().AlbumDaten.Seitenliste[2].Slot);  // page 2 is not open now
    album::haken().NeueSeite("Extra");
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[3].Seitenname, "Extra");
    fs::copy_file(pfad("alben/Seite1.apg"), pfad("alben/Neu.apg"));
    ASSERT_GE(testhilfe::LadeSeite(0, pfad("alben/Neu.apg"), true), 1);
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[4].Seitenname, "Neu");
    album::haken().NeueSeite("Zu");  // a closed page keeps its name
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[5].Seitenname, "Seite2");
}

TEST_F(Albumoperationen, VerschiebeSeiteTabelle)
{
    struct { int16_t von, nach; const char* ergebnis; bool bewegt; } faelle[] = {
        {1, 3, "BCAD", true}, {4, 1, "DABC", true}, {2, 3, "ACBD", true},
        {2, 2, "ABCD", false}, {0, 2, "ABCD", false}, {2, 5, "ABCD", false}, {5, 1, "ABCD", false},
    };
    for (const auto& f : faelle) {
        auto& a = kern().AlbumDaten;
        a = album::tAlbum{};
        for (const char* n : {"A", "B", "C", "D"})
            a.Seitenliste.push_back({n, "", "", 0});
        a.Seitenanzahl = 4;
        a.ExportAuslassen = {0, 0, -1, 0, 0};  // "B" is left out of the export
        mKnoten = 0;
        album::VerschiebeSeite(f.von, f.nach);
        std::string reihe;
        std::string auslassen;
        for (int i = 1; i <= 4; ++i) {
            reihe += a.Seitenliste[static_cast<size_t>(i)].Seitenname;
            if (a.ExportAuslassen[static_cast<size_t>(i)])
                auslassen += a.Seitenliste[static_cast<size_t>(i)].Seitenname;
        }
        EXPECT_EQ(reihe, f.ergebnis) << f.von << "->" << f.nach;
        EXPECT_EQ(auslassen, "B") << f.von << "->" << f.nach;
        EXPECT_EQ(a.Geaendert, f.bewegt ? -1 : 0);
        EXPECT_EQ(mKnoten, f.bewegt ? f.nach + 1 : 0);
    }
}

}  // namespace

namespace {

TEST_F(Albumoperationen, ZweiAlbenInEinemOrdner)
{
    speichereAlbum("Erstes");
    const auto ersteSeite = testhilfe::LiesBytes(pfad("alben/Seite1.apg"));
    // Something named like the next free page file is taken too, even a link to nothing.
    fs::create_symlink(pfad("nirgends.apg"), pfad("alben/Seite2.apg"));

    mDialoge->ungespeichert = {album::Antwort::Nein};
    ASSERT_TRUE(testhilfe::NeuesAlbum());
    kern().AlbumDaten.Albumname = "Zweites";
    album::haken().NeueSeite("");  // "Seite2" in this album
    mDialoge->dateien = {pfad("alben/Zweites.apr")};
    ASSERT_EQ(testhilfe::SpeichereAlbum(false), kGespeichert);

    const auto& a = kern().AlbumDaten;
    EXPECT_EQ(a.Seitenliste[1].Seitenname, "Seite1");
    EXPECT_EQ(a.Seitenliste[1].Dateiname, "Seite3.apg");
    EXPECT_EQ(a.Seitenliste[2].Seitenname, "Seite2");
    EXPECT_EQ(a.Seitenliste[2].Dateiname, "Seite4.apg");
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/Seite1.apg")), ersteSeite);
    EXPECT_TRUE(fs::is_symlink(pfad("alben/Seite2.apg")));
    EXPECT_FALSE(fs::exists(pfad("nirgends.apg")));

    // Both albums open with their own pages.
    ASSERT_TRUE(testhilfe::OeffneAlbum(pfad("alben/Erstes.apr")));
    const auto& erstes = kern().AlbumDaten.Seitenliste[1];
    EXPECT_EQ(kern().SeitenDaten[static_cast<size_t>(erstes.Slot)].Texte[1].Eingabetext, "Hallo");
    ASSERT_TRUE(testhilfe::OeffneAlbum(pfad("alben/Zweites.apr")));
    EXPECT_EQ(kern().AlbumDaten.Seitenanzahl, 2);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(Albumoperationen, SeitendateiAusserhalbDesAlbumordnersWirdAbgelehnt)
{
    // A page file that another album keeps elsewhere, reached by a folder in the album file and by a
    // link in the album's folder.
    fs::create_directories(pfad("fremd"));
    speichereAlbum("Fremd");
    ASSERT_TRUE(album::SpeichereDatei(pfad("fremd/Geheim.apg"), kern().AlbumDaten.Seitenliste[1].Slot));
    fs::create_directories(pfad("falle"));
    fs::create_symlink(pfad("fremd/Geheim.apg"), pfad("falle/Verweis.apg"));
    album::tAlbum a;
    album::LadeStandards(a);
    a.Albumname = "Falle";
    a.Seitenliste.push_back({"Weg", "Geheim.apg", pfad("fremd/"), 0});
    a.Seitenliste.push_back({"Link", "Verweis.apg", "", 0});
    a.Seitenanzahl = 2;
    testhilfe::SchreibeBytes(pfad("falle/Falle.apr"), album::AlbumAlsBytes(a, album::KopfFuer(album::Dateiart::Album)));
    const auto geheim = testhilfe::LiesBytes(pfad("fremd/Geheim.apg"));

    for (const char* sprache : {"deutsch", "englisch"}) {
        SCOPED_TRACE(sprache);
        kern().ProgrammOptionen.Sprache = sprache;
        mMeldungen->gezeigt.clear();
        mDialoge->ungespeichert = {album::Antwort::Nein};
        ASSERT_TRUE(testhilfe::OeffneAlbum(pfad("falle/Falle.apr")));
        const auto& album = kern().AlbumDaten;
        EXPECT_EQ(album.Seitenliste[1].Slot, 0);  // neither page was read
        EXPECT_EQ(album.Seitenliste[2].Slot, 0);
        ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);
        const std::string erwartet = std::string(sprache) == "deutsch"
                                         ? "Die Seitendatei " + pfad("fremd/Geheim.apg") + " liegt nicht im Ordner des Albums "
                                               + pfad("falle/") + " und wird weder gelesen noch geschrieben."
                                         : "The page file " + pfad("fremd/Geheim.apg") + " is not in the album's folder "
                                               + pfad("falle/") + " and is neither read nor written.";
        EXPECT_EQ(mMeldungen->gezeigt[0].text, erwartet);
        EXPECT_EQ(mMeldungen->gezeigt[0].stil, album::Stil::Stopp);
        EXPECT_NE(mMeldungen->gezeigt[1].text.find(pfad("falle/Verweis.apg")), std::string::npos);

        // Saving keeps the entries as they are and writes nothing there.
        ASSERT_EQ(testhilfe::SpeichereAlbum(false), kGespeichert);
        EXPECT_EQ(testhilfe::LiesBytes(pfad("fremd/Geheim.apg")), geheim);
        EXPECT_TRUE(fs::is_symlink(pfad("falle/Verweis.apg")));
    }
}

TEST_F(Albumoperationen, KopiertesAlbumNimmtSeineEigenenSeiten)
{
    speichereAlbum();
    const auto original = testhilfe::LiesBytes(pfad("alben/Seite1.apg"));
    fs::copy(pfad("alben"), pfad("kopie"), fs::copy_options::recursive);
    ASSERT_TRUE(testhilfe::OeffneAlbum(pfad("kopie/Reise.apr")));
    const auto& eintrag = kern().AlbumDaten.Seitenliste[1];
    EXPECT_EQ(eintrag.Ordner, pfad("kopie/"));
    kern().SeitenDaten[static_cast<size_t>(eintrag.Slot)].Texte[1].Eingabetext = "Kopie";
    kern().SeitenStatus[static_cast<size_t>(eintrag.Slot)].Geaendert = -1;
    ASSERT_EQ(testhilfe::SpeichereAlbum(false), kGespeichert);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/Seite1.apg")), original);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(Albumoperationen, SchreibfehlerIstKeinAbbruch)
{
    speichereAlbum();
    auto& k = kern();
    k.SeitenStatus[static_cast<size_t>(k.AlbumDaten.Seitenliste[1].Slot)].Geaendert = -1;
    k.AlbumDaten.Geaendert = -1;
    const auto seite = testhilfe::LiesBytes(pfad("alben/Seite1.apg"));
    const auto albumdatei = testhilfe::LiesBytes(pfad("alben/Reise.apr"));
    // Read-only by its mode bits: refused also when the tests run as root.
    fs::permissions(pfad("alben/Seite1.apg"), fs::perms::owner_read | fs::perms::group_read);

    EXPECT_EQ(testhilfe::SpeichereAlbum(false), album::Speicherergebnis::Fehlgeschlagen);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Fehler beim schreiben der Datei: " + pfad("alben/Seite1.apg")
                                               + "\rDie Datei oder ihr Ordner ist schreibgeschützt.");
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/Seite1.apg")), seite);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/Reise.apr")), albumdatei);
    EXPECT_EQ(k.AlbumDaten.Geaendert, -1);
    EXPECT_EQ(k.SeitenStatus[static_cast<size_t>(k.AlbumDaten.Seitenliste[1].Slot)].Geaendert, -1);
}

TEST_F(Albumoperationen, SchreibgeschuetzteAlbumdateiSchreibtKeineSeite)
{
    speichereAlbum();
    album::haken().NeueSeite("Neu");
    fs::permissions(pfad("alben/Reise.apr"), fs::perms::owner_read);
    EXPECT_EQ(testhilfe::SpeichereAlbum(false), album::Speicherergebnis::Fehlgeschlagen);
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text.rfind("Fehler beim schreiben der Datei: " + pfad("alben/Reise.apr"), 0), 0u);
    EXPECT_FALSE(fs::exists(pfad("alben/Neu.apg")));  // refused before any page was written for it
    EXPECT_EQ(kern().AlbumDaten.Geaendert, -1);
}

TEST_F(Albumoperationen, GescheitertesSpeichernUnterBehaeltDasAlteAlbum)
{
    speichereAlbum();
    auto& k = kern();
    album::haken().NeueSeite("Neu");  // a page without a file
    const auto vorher = k.AlbumDaten;
    const auto geaendertVorher = k.SeitenStatus;
    fs::create_directories(pfad("ziel"));
    testhilfe::SchreibeBytes(pfad("ziel/Anders.apr"), {1, 2});
    fs::permissions(pfad("ziel/Anders.apr"), fs::perms::owner_read);
    struct Fall {
        const char* name;
        std::string ziel;
    };
    const Fall faelle[] = {
        {"schreibgeschützte Albumdatei", pfad("ziel/Anders.apr")},
        {"fehlender Ordner", pfad("fehlt/Anders.apr")},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        mMeldungen->gezeigt.clear();
        mDialoge->dateien = {f.ziel};
        EXPECT_EQ(testhilfe::SpeichereAlbum(true), album::Speicherergebnis::Fehlgeschlagen);
        EXPECT_EQ(k.AlbumDaten.Albumpfad, pfad("alben/"));
        EXPECT_EQ(k.AlbumDaten.Albumdatei, "Reise.apr");
        EXPECT_EQ(k.AlbumDaten.Seitenliste, vorher.Seitenliste);
        EXPECT_EQ(k.AlbumDaten.Geaendert, -1);
        EXPECT_EQ(k.SeitenStatus, geaendertVorher);
        ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
        EXPECT_EQ(mMeldungen->gezeigt[0].titel, "Fehler");
    }
    EXPECT_EQ(testhilfe::LiesBytes(pfad("ziel/Anders.apr")), (std::vector<uint8_t>{1, 2}));
    // The album saves where it was.
    ASSERT_EQ(testhilfe::SpeichereAlbum(false), kGespeichert);
    EXPECT_TRUE(fs::exists(pfad("alben/Neu.apg")));
}

// A save-as whose second page no longer fits on the disk: the first page's file written on the way
// goes again, the lock stays with the album where it is, and a later save-as names the pages as
// if nothing had happened.
TEST_F(Albumoperationen, HalbesSpeichernUnterLaesstImNeuenOrdnerNichts)
{
    speichereAlbum();
    album::haken().NeueSeite("Neu");
    fs::create_directories(pfad("neu"));
    platform::SetzeSchreibgrenze(pfad("neu"), fs::file_size(pfad("alben/Seite1.apg")) + 16);
    mDialoge->dateien = {pfad("neu/Reise.apr")};
    EXPECT_EQ(testhilfe::SpeichereAlbum(true), album::Speicherergebnis::Fehlgeschlagen);
    platform::SetzeSchreibgrenze({}, 0);
    EXPECT_TRUE(fs::is_empty(pfad("neu")));
    EXPECT_EQ(kern().AlbumDaten.Albumpfad + kern().AlbumDaten.Albumdatei, pfad("alben/Reise.apr"));
    EXPECT_NE(kern().AlbumDaten.Geaendert, 0);
    EXPECT_EQ(platform::Dateisperre(album::Sperrdatei(pfad("alben/Reise.apr"))).Zustand(),
              platform::Dateisperre::Stand::Anderswo);

    mDialoge->dateien = {pfad("neu/Reise.apr")};
    ASSERT_EQ(testhilfe::SpeichereAlbum(true), kGespeichert);
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[1].Dateiname, "Seite1.apg");
    EXPECT_EQ(kern().AlbumDaten.Seitenliste[2].Dateiname, "Neu.apg");
}

TEST_F(Albumoperationen, HalbesSpeichernUnterNimmtDieKopienGeschlossenerSeitenZurueck)
{
    speichereHalbUnter("alben/foto.jpg");
}

// The same with the picture in a sub-folder, which its copy keeps: that sub-folder goes too.
TEST_F(Albumoperationen, HalbesSpeichernUnterNimmtAuchDieUnterordnerZurueck)
{
    speichereHalbUnter("alben/BildIndexThumps/BRIndexfoto.jpg");
}

TEST_F(Albumoperationen, SpeichernUnterInEinenAnderenOrdnerNimmtDieSeitenMit)
{
    speichereAlbum();
    album::haken().NeueSeite("Zu");
    ASSERT_EQ(testhilfe::SpeichereAlbum(false), kGespeichert);
    album::GibSlotFrei(kern().AlbumDaten.Seitenliste[2].Slot);  // page 2 is saved, but not open
    auto alt = dateienUnter(pfad("alben"));
    const auto seite1 = testhilfe::LiesBytes(pfad("alben/Seite1.apg"));
    fs::create_directories(pfad("neu"));
    testhilfe::SchreibeBytes(pfad("neu/Seite1.apg"), {9});  // another album's page there

    mDialoge->dateien = {pfad("neu/Reise.apr")};
    ASSERT_EQ(testhilfe::SpeichereAlbum(true), kGespeichert);
    const auto& a = kern().AlbumDaten;
    EXPECT_EQ(a.Albumpfad, pfad("neu/"));
    EXPECT_EQ(a.Seitenliste[1].Ordner, pfad("neu/"));
    EXPECT_EQ(a.Seitenliste[1].Dateiname, "Seite2.apg");
    EXPECT_EQ(a.Seitenliste[2].Ordner, pfad("neu/"));
    EXPECT_EQ(a.Seitenliste[2].Dateiname, "Zu.apg");
    EXPECT_EQ(testhilfe::LiesBytes(pfad("neu/Seite1.apg")), std::vector<uint8_t>{9});
    // The lock of the open album went with it.
    EXPECT_EQ(alt.erase(album::Sperrdatei(pfad("alben/Reise.apr"))), 1u);
    EXPECT_TRUE(fs::exists(album::Sperrdatei(pfad("neu/Reise.apr"))));
    EXPECT_EQ(dateienUnter(pfad("alben")), alt);
    EXPECT_EQ(testhilfe::LiesBytes(pfad("alben/Seite1.apg")), seite1);

    // The copy opens with its own pages, the original is untouched by it.
    ASSERT_TRUE(testhilfe::OeffneAlbum(pfad("neu/Reise.apr")));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
    const auto& eins = kern().AlbumDaten.Seitenliste[1];
    EXPECT_EQ(kern().SeitenDaten[static_cast<size_t>(eins.Slot)].Texte[1].Eingabetext, "Hallo");
    EXPECT_GE(kern().AlbumDaten.Seitenliste[2].Slot, 1);
}

// A save-as into a folder above the album's own: the old folder is then below the new one, but its
// page files stay the old album's. Every page follows, and the unsaved edits of an open page go
// into its new file, never into the old folder's.
TEST_F(Albumoperationen, SpeichernUnterInEinenOrdnerDarueberNimmtDieSeitenMit)
{
    for (const std::string ordner : {"alben/", "alben/unten/"}) {
        SCOPED_TRACE(ordner);
        fs::remove_all(pfad("alben"));
        fs::remove(pfad("Reise.apr"));
        fs::create_directories(pfad(ordner));
        ASSERT_TRUE(testhilfe::NeuesAlbum());
        kern().AlbumDaten.Albumname = "Reise";
        kern().SeitenDaten[1].Texte.push_back(album::tTextElement{});
        kern().SeitenDaten[1].Texte[1].Eingabetext = "Hallo";
        album::haken().NeueSeite("Zu");
        mDialoge->dateien = {pfad(ordner + "Reise.apr")};
        ASSERT_EQ(testhilfe::SpeichereAlbum(false), kGespeichert);
        album::GibSlotFrei(kern().AlbumDaten.Seitenliste[2].Slot);  // page 2 is saved, but not open
        auto alt = dateienUnter(pfad("alben"));
        EXPECT_EQ(alt.erase(album::Sperrdatei(pfad(ordner + "Reise.apr"))), 1u);  // the lock goes with the album
        const auto seite1 = testhilfe::LiesBytes(pfad(ordner + "Seite1.apg"));
        const auto zu = testhilfe::LiesBytes(pfad(ordner + "Zu.apg"));
        const auto slot = static_cast<size_t>(kern().AlbumDaten.Seitenliste[1].Slot);
        kern().SeitenDaten[slot].Texte[1].Eingabetext = "Geändert";
        kern().SeitenStatus[slot].Geaendert = album::kWahr;

        mDialoge->dateien = {pfad("Reise.apr")};
        ASSERT_EQ(testhilfe::SpeichereAlbum(true), kGespeichert);
        const auto& a = kern().AlbumDaten;
        EXPECT_EQ(a.Albumpfad, pfad(""));
        for (size_t i = 1; i <= 2; ++i)
            EXPECT_EQ(a.Seitenliste[i].Ordner, pfad("")) << i;
        EXPECT_TRUE(fs::exists(pfad("Seite1.apg")));
        EXPECT_TRUE(fs::exists(pfad("Zu.apg")));
        // The old album keeps its pages as they were.
        EXPECT_EQ(dateienUnter(pfad("alben")), alt);
        EXPECT_EQ(testhilfe::LiesBytes(pfad(ordner + "Seite1.apg")), seite1);
        EXPECT_EQ(testhilfe::LiesBytes(pfad(ordner + "Zu.apg")), zu);
        // The copy opens with the edit.
        ASSERT_TRUE(testhilfe::OeffneAlbum(pfad("Reise.apr")));
        const auto& eins = kern().AlbumDaten.Seitenliste[1];
        EXPECT_EQ(kern().SeitenDaten[static_cast<size_t>(eins.Slot)].Texte[1].Eingabetext, "Geändert");
    }
}

}  // namespace
