// From the wizard's first step to a finished album of 30 pictures, offscreen.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "AssistentFixture.h"
#include "album/Albumdatei.h"
#include "album/Dateischreiber.h"
#include "album/Elementtags.h"
#include "album/Seitentabellen.h"
#include "album/Speicherjournal.h"
#include "Albumbauwarten.h"
#include "app/wizard/Albumbau.h"
#include "app/wizard/Assistentdaten.h"
#include "app/wizard/Baufenster.h"
#include "platform/Anlagejournal.h"
#include "platform/Dateien.h"
#include "support/Markupwache.h"

namespace fs = std::filesystem;
using album::kern;

namespace {

class Albumbau : public testhilfe::AssistentTestbasis {
protected:
    // Ten pictures in one choice, as the chooser answers: the first with its folder.
    void waehleZehnBilder(int ab)
    {
        album::Bildwahl antwort{pfad("bilder/"), {}};
        for (int i = ab; i < ab + 10; ++i) {
            const std::string name = "Bild" + std::to_string(i) + ".png";
            (void)bilddatei("bilder/" + name, 60 + i, 40 + i, QColor::fromHsv((i * 12) % 360, 200, 220));
            antwort.dateien.push_back(pfad("bilder/" + name));
        }
        mDialoge->bildauswahlen = {antwort};
        mAssistent.cmdBildHinzufuegen_Click();
        gelesen();
    }
};

TEST_F(Albumbau, DreissigBilderWerdenEinFertigesAlbum)
{
    fs::create_directories(pfad("bilder"));
    // A design whose page template carries a frame setting of its own.
    legeDesignAn("Holz");
    const std::string vorlagenRahmen = "3,40,60,255,,0,";
    kern().AlbumDaten.Seitenvorlage.Navigation.Rahmen() = vorlagenRahmen;
    ASSERT_TRUE(album::SpeichereDatei(kern().Programmpfad + "Vorlagen/Holz.vor", 0));
    kern().AlbumDaten.Seitenvorlage.Navigation.Rahmen().clear();
    // The open album has a page of its own, which must not end up in the new one.
    ASSERT_GE(album::haken().NeueSeite("Alt"), 1);

    mAssistent.Form_Load();
    EXPECT_EQ(mAssistent.Verzeichnis(), pfad("Brisora/MeinAlbum1"));
    mAssistent.cmdWeiter_Click();  // design: the only one in the catalogue
    mAssistent.cmdWeiter_Click();  // pages and pictures
    waehleZehnBilder(1);
    mAssistent.cmdSeiteHinzufuegen_Click();
    waehleZehnBilder(11);
    mAssistent.cmdSeiteHinzufuegen_Click();  // a page without pictures
    mAssistent.cmdSeiteHinzufuegen_Click();
    waehleZehnBilder(21);
    mAssistent.cmdWeiter_Click();  // frames
    mAssistent.optBilderRahmen_Click(true);
    mDialoge->farben = {0x3366cc};
    mAssistent.CmdColor_Click();
    mAssistent.sldRahmenDicke_Change(8);
    mAssistent.cmdWeiter_Click();  // folder
    mAssistent.SetzeVerzeichnis(pfad("Urlaub"));
    mMeldungen->antworten = {"nein"};  // the unsaved page "Alt" is given up
    mDialoge->ungespeichert = {album::Antwort::Nein};
    ASSERT_TRUE(fertig());
    ASSERT_EQ(mGestartet, 1);
    const std::string rahmen = "8,50,50," + std::to_string(0x3366cc) + ",,1,";
    EXPECT_EQ(mAssistent.Daten().WizzardRahmen, rahmen);

    struct Meldung {
        std::string text;
        int wert, maximum;
    };
    std::vector<Meldung> fortschritt;
    ASSERT_TRUE(testhilfe::BaueAlbumZuEnde(
        mAssistent.Daten(),
        [&](const std::string& text, int wert, int maximum) { fortschritt.push_back({text, wert, maximum}); }));

    // Every picture, every page, the special pages and the album file are a step, counted up to
    // the end.
    constexpr int kSchritte = 30 + 4 + 2;
    ASSERT_EQ(fortschritt.size(), kSchritte + 1u);
    for (size_t i = 0; i < fortschritt.size(); ++i) {
        EXPECT_EQ(fortschritt[i].wert, static_cast<int>(i));
        EXPECT_EQ(fortschritt[i].maximum, kSchritte);
    }
    EXPECT_EQ(fortschritt[1].text, "WSeite1: Bild 1 von 10");
    EXPECT_EQ(fortschritt[11].text, "Seite wird gespeichert: WSeite1");

    // Only the album's first page is open; the album file lies in the folder and is the open album's.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(mBereich->subWindowList().size(), 1);
    ASSERT_GE(kern().AlbumDaten.Seitenanzahl, 1);
    const int16_t erste = kern().AlbumDaten.Seitenliste[1].Slot;
    ASSERT_GE(erste, 1);
    EXPECT_EQ(album::FensterHolen(erste)->Titel(), kern().AlbumDaten.Seitenliste[1].Seitenname);
    const std::string ordner = pfad("Urlaub/");
    EXPECT_EQ(kern().AlbumDaten.Albumdatei, "Album.apr");
    EXPECT_EQ(kern().AlbumDaten.Geaendert, album::kFalsch);
    EXPECT_EQ(kern().ProgrammOptionen.LetztesAlbum, ordner + "Album.apr");
    // Saved like any album: its folder is where the next open dialog starts.
    EXPECT_EQ(kern().ProgrammOptionen.AlbumOrdner, ordner);
    auto gelesen = album::LeseAlbumDatei(ordner + "Album.apr");
    ASSERT_TRUE(gelesen) << gelesen.fehler.beschreibung;
    const album::tAlbum& a = *gelesen.wert;

    // The wizard's pages in their order, then around them the special pages; "Alt" is gone.
    std::vector<std::string> namen;
    for (int i = 1; i <= a.Seitenanzahl; ++i) {
        const auto& e = a.Seitenliste[static_cast<size_t>(i)];
        namen.push_back(e.Seitenname);
        EXPECT_EQ(e.Dateiname, e.Seitenname + ".apg");
        EXPECT_TRUE(fs::is_regular_file(ordner + e.Dateiname)) << e.Dateiname;
        EXPECT_EQ(e.Slot, 0);
    }
    EXPECT_EQ(std::count(namen.begin(), namen.end(), "Alt"), 0);
    const std::vector<std::string> wizard = {"WSeite1", "WSeite2", "WSeite3", "WSeite4"};
    std::vector<std::string> inReihe;
    for (const auto& n : namen)
        if (n.rfind("WSeite", 0) == 0)
            inReihe.push_back(n);
    EXPECT_EQ(inReihe, wizard);
    EXPECT_EQ(namen.size(), wizard.size() + 5);  // covers, contents, picture index, search page
    EXPECT_NE(namen.front().rfind("WSeite", 0), 0u);  // the front cover and the contents come first
    // The contents list every page but the covers: the picture index and the search page too.
    auto inhalt = album::LeseSeitenDatei(ordner + "Inhalt.apg");
    ASSERT_TRUE(inhalt);
    std::vector<std::string> zeilen;
    for (size_t n = 1; n < inhalt.wert->Texte.size(); ++n)
        if (inhalt.wert->Texte[n].Frei == 0 && !inhalt.wert->Texte[n].Hyperlink.empty())
            zeilen.push_back(inhalt.wert->Texte[n].Hyperlink);
    std::vector<std::string> gelistet;
    for (const auto& n : namen)
        if (n != "Umschlag Vorne" && n != "Umschlag Hinten" && n != "Inhalt")
            gelistet.push_back(n);
    EXPECT_EQ(zeilen, gelistet);

    // Each wizard page holds its pictures at their place, each with the frame setting.
    int bilder = 0;
    std::set<std::string> dateien;
    for (const std::string& name : wizard) {
        auto seite = album::LeseSeitenDatei(ordner + name + ".apg");
        ASSERT_TRUE(seite) << name;
        int hier = 0;
        for (size_t n = 1; n < seite.wert->Bilder.size(); ++n) {
            const auto& b = seite.wert->Bilder[n];
            if (b.Frei != 0)
                continue;
            ++hier;
            dateien.insert(b.Bilddatei);
            EXPECT_EQ(b.RahmenTag(), rahmen);
            EXPECT_TRUE(album::HatRahmen(b.RahmenTag()));
            EXPECT_GE(b.Links, 40);
            EXPECT_GE(b.Oben, 120);
        }
        bilder += hier;
        if (name == "WSeite3") {
            EXPECT_EQ(hier, 0);
            EXPECT_EQ(seite.wert->Navigation.Rahmen(), vorlagenRahmen);  // the design's template
        } else {
            EXPECT_EQ(hier, 10) << name;
            EXPECT_EQ(seite.wert->Navigation.Rahmen(), rahmen);
        }
    }
    EXPECT_EQ(bilder, 30);
    EXPECT_EQ(dateien.size(), 30u);

    // Saved like any album: the web album's search file beside it lists its pages.
    const auto bytes = testhilfe::LiesBytes(ordner + "daten.js");
    const std::string suchdatei(bytes.begin(), bytes.end());
    for (const auto& name : wizard)
        EXPECT_NE(suchdatei.find("'" + name + ".htm'"), std::string::npos) << name;
    EXPECT_TRUE(mMeldungen->gezeigt.empty() || mMeldungen->gezeigt.back().text.find("nicht vollständig") == std::string::npos);
}

// A folder the album is to get is made by the building once its journal names it as new: a finish
// given up at the question about the open album's changes leaves no folder, and a program killed
// before the building began none either.
TEST_F(Albumbau, DerNeueOrdnerEntstehtErstUnterDemJournalDesBaus)
{
    fs::create_directories(pfad("bilder"));
    ASSERT_GE(album::haken().NeueSeite("Alt"), 1);  // unsaved: the finish asks about it
    mAssistent.Form_Load();
    mAssistent.cmdWeiter_Click();
    mAssistent.cmdWeiter_Click();
    waehleZehnBilder(1);
    mAssistent.cmdWeiter_Click();
    mAssistent.cmdWeiter_Click();
    const std::string ordner = pfad("neu/Urlaub");
    mAssistent.SetzeVerzeichnis(ordner);
    mDialoge->ungespeichert = {album::Antwort::Abbrechen};
    EXPECT_FALSE(fertig());
    EXPECT_FALSE(fs::exists(pfad("neu")));

    mDialoge->ungespeichert = {album::Antwort::Nein};
    ASSERT_TRUE(fertig());
    EXPECT_FALSE(fs::exists(ordner));
    const auto gebaut = std::make_shared<std::optional<bool>>();
    assistent::BaueAlbum(mAssistent.Daten(), {}, {}, [gebaut](bool g) { *gebaut = g; });
    ASSERT_TRUE(fs::is_directory(ordner));
    bool benannt = false;
    for (const auto& e : fs::directory_iterator(kern().Programmpfad))
        if (e.path().filename().string().starts_with("brisjournal-"))
            if (const auto journal = platform::LiesAnlagejournal(e.path().string()))
                for (const auto& neu : journal->ordnerNeu)
                    benannt = benannt || neu.pfad == ordner;
    EXPECT_TRUE(benannt);
    ASSERT_TRUE(testhilfe::WarteBis([&] { return gebaut->has_value(); }));
    EXPECT_TRUE(gebaut->value_or(false));
    EXPECT_TRUE(fs::is_regular_file(ordner + "/Album.apr"));
}

TEST_F(Albumbau, UnlesbaresBildWirdGemeldetUndDasAlbumTrotzdemFertig)
{
    mAssistent.Form_Load();
    const std::string gut = bilddatei("gut.png", 30, 20);
    testhilfe::SchreibeBytes(pfad("kaputt.png"), {1, 2, 3, 4});
    mDialoge->bildauswahlen = {album::Bildwahl{pfad(""), {gut, pfad("kaputt.png")}}};
    mAssistent.cmdBildHinzufuegen_Click();
    gelesen();
    mAssistent.SetzeVerzeichnis(pfad("Album"));
    ASSERT_TRUE(fertig());
    ASSERT_TRUE(testhilfe::BaueAlbumZuEnde(mAssistent.Daten()));
    bool gemeldet = false;
    for (const auto& m : mMeldungen->gezeigt)
        gemeldet = gemeldet || m.text.find("kaputt.png") != std::string::npos;
    EXPECT_TRUE(gemeldet);
    auto seite = album::LeseSeitenDatei(pfad("Album/WSeite1.apg"));
    ASSERT_TRUE(seite);
    EXPECT_EQ(seite.wert->Bilder.size(), 2u);
}

TEST_F(Albumbau, EineSeiteDieNichtGeschriebenWerdenKannHaeltDenBauAn)
{
    mAssistent.Form_Load();
    mDialoge->bildauswahlen = {album::BildwahlAus(bilddatei("gut.png", 30, 20))};
    mAssistent.cmdBildHinzufuegen_Click();
    gelesen();
    mAssistent.SetzeVerzeichnis(pfad("Album"));
    ASSERT_TRUE(fertig());
    // The page file's place is taken by a folder: the page cannot be written.
    fs::create_directories(pfad("Album/WSeite1.apg"));
    EXPECT_FALSE(testhilfe::BaueAlbumZuEnde(mAssistent.Daten()));
    EXPECT_FALSE(fs::exists(pfad("Album/Album.apr")));
    EXPECT_FALSE(fs::exists(pfad("Album/daten.js")));
    // The picture's copy went with the half album; the folder the user had made stays as it was.
    std::vector<std::string> im;
    for (const auto& e : fs::directory_iterator(pfad("Album")))
        im.push_back(e.path().filename().string());
    EXPECT_EQ(im, std::vector<std::string>{"WSeite1.apg"});
    // The half album went: a new one, with nothing to ask about.
    EXPECT_EQ(kern().AlbumDaten.Geaendert, album::kFalsch);
    EXPECT_TRUE(kern().AlbumDaten.Albumpfad.empty());
    // Said once: why, and what became of the copy.
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Das Album konnte nicht vollständig erstellt werden.\r\rFehler beim schreiben der Datei: "
                                               + pfad("Album/WSeite1.apg")
                                               + "\rUnter diesem Namen gibt es einen Ordner.\r\rWas dafür schon angelegt war, "
                                                 "wurde wieder entfernt.");
}

// A copy the failed building made and that someone else changed before its clean-up stays, the
// message names it, and the building's journal stays for the next start, which asks and removes it.
TEST_F(Albumbau, WasDerGescheiterteBauLiessNenntErUndDerNaechsteStartRaeumtEsAuf)
{
    mAssistent.Form_Load();
    mDialoge->bildauswahlen = {album::BildwahlAus(bilddatei("gut.png", 30, 20))};
    mAssistent.cmdBildHinzufuegen_Click();
    gelesen();
    mAssistent.SetzeVerzeichnis(pfad("Album"));
    ASSERT_TRUE(fertig());
    fs::create_directories(pfad("Album/WSeite1.apg"));  // the page cannot be written
    const std::string album = pfad("Album/");
    std::string kopie;
    platform::SetzeSchreibhaken([&](const std::string& p, platform::Schreibschritt s) {
        if (s == platform::Schreibschritt::Benannt && p.starts_with(album) && p.ends_with(".png")) {
            kopie = p;
            std::ofstream(p, std::ios::app) << "geändert";
        }
    });
    EXPECT_FALSE(testhilfe::BaueAlbumZuEnde(mAssistent.Daten()));
    platform::SetzeSchreibhaken({});
    ASSERT_FALSE(kopie.empty());
    EXPECT_TRUE(fs::exists(kopie));
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    const std::string& text = mMeldungen->gezeigt[0].text;
    EXPECT_NE(text.find("Was dafür schon angelegt war, wurde wieder entfernt, bis auf das Folgende"), std::string::npos) << text;
    EXPECT_NE(text.find("\r" + kopie), std::string::npos) << text;
    EXPECT_EQ(album::VerwaisteSpeicherjournale(kern().Programmpfad).size(), 1u);

    album::RaeumeSpeicherjournaleAuf(kern().Programmpfad, [](const album::Nachricht&) { return album::Antwort::Ja; });
    EXPECT_FALSE(fs::exists(kopie));
    EXPECT_TRUE(album::VerwaisteSpeicherjournale(kern().Programmpfad).empty());
}

// Photos removed after they were chosen: the first page gets fewer pictures than chosen and the
// building stops. What it made goes with the half album: the album's folder and the folder above
// it that it made are gone, a folder that was there before stays.
TEST_F(Albumbau, EinGescheiterterBauEntferntWasErAngelegtHat)
{
    mAssistent.Form_Load();
    const std::string foto = bilddatei("foto.png", 30, 20);
    mDialoge->bildauswahlen = {album::BildwahlAus(foto)};
    mAssistent.cmdBildHinzufuegen_Click();
    gelesen();
    fs::create_directories(pfad("Bilder"));
    mAssistent.SetzeVerzeichnis(pfad("Bilder/Brisora/MeinAlbum4"));
    ASSERT_TRUE(fs::remove(foto));
    ASSERT_TRUE(fertig());
    EXPECT_FALSE(testhilfe::BaueAlbumZuEnde(mAssistent.Daten()));
    EXPECT_FALSE(fs::exists(pfad("Bilder/Brisora")));
    EXPECT_TRUE(fs::is_directory(pfad("Bilder")));
    EXPECT_EQ(kern().AlbumDaten.Geaendert, album::kFalsch);
    EXPECT_TRUE(kern().AlbumDaten.Albumpfad.empty());
    // Said once: the photo the page did not get, and that what was made went.
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Das Album konnte nicht vollständig erstellt werden.\r\rDiese Dateien sind keine "
                                           "Bilder und wurden nicht eingefügt:\rfoto.png\r\rWas dafür schon angelegt war, "
                                           "wurde wieder entfernt.");
    EXPECT_TRUE(album::VerwaisteSpeicherjournale(kern().Programmpfad).empty());
}

// The building goes step by step from the event loop: the call returns after its first step, and
// what the window's thread was handed meanwhile runs between two pages, not after the album. The
// window's thread waits for none of its steps, the copies of the pictures and the pages' saves too.
TEST_F(Albumbau, DerBauLaesstDasFensterZwischenDenSchrittenAntworten)
{
    mAssistent.Form_Load();
    mDialoge->bildauswahlen = {album::BildwahlAus(bilddatei("eins.png", 30, 20))};
    mAssistent.cmdBildHinzufuegen_Click();
    gelesen();
    mAssistent.cmdSeiteHinzufuegen_Click();
    mDialoge->bildauswahlen = {album::BildwahlAus(bilddatei("zwei.png", 30, 20))};
    mAssistent.cmdBildHinzufuegen_Click();
    gelesen();
    mAssistent.SetzeVerzeichnis(pfad("Album"));
    ASSERT_TRUE(fertig());
    std::vector<std::string> folge;
    std::optional<bool> fertig;
    assistent::BaueAlbum(
        mAssistent.Daten(), [&](const std::string& text, int, int) { folge.push_back(text); }, {},
        [&](bool f) {
            fertig = f;
            folge.emplace_back("fertig");
        });
    EXPECT_FALSE(fertig.has_value()) << "the building ran to its end inside the call";
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] { folge.emplace_back("zwischendurch"); }, Qt::QueuedConnection);
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fertig.has_value(); }));
    EXPECT_TRUE(*fertig);
    const auto zwischen = std::find(folge.begin(), folge.end(), "zwischendurch");
    const auto zweite = std::find(folge.begin(), folge.end(), "Seite wird gespeichert: WSeite2");
    ASSERT_NE(zwischen, folge.end());
    ASSERT_NE(zweite, folge.end());
    EXPECT_LT(zwischen, zweite);
}

// The progress window names each page as the user named it, also a name that looks like markup.
TEST_F(Albumbau, DerFortschrittNenntDieSeitenWieSieHeissen)
{
    mAssistent.Form_Load();
    mDialoge->bildauswahlen = {album::BildwahlAus(bilddatei("gut.png", 30, 20))};
    mAssistent.cmdBildHinzufuegen_Click();
    gelesen();
    mAssistent.SetzeVerzeichnis(pfad("Album"));
    ASSERT_TRUE(fertig());
    assistent::Uebergabe daten = mAssistent.Daten();
    daten.WizzardSeiten[1].Name = testhilfe::kMarkup.toStdString();
    testhilfe::Markupwache wache;
    std::optional<bool> gebaut;
    assistent::BaueAlbumMitFortschritt(nullptr, daten, {}, [&](bool g) { gebaut = g; });
    ASSERT_TRUE(testhilfe::WarteBis([&] { return gebaut.has_value(); }));
    ASSERT_TRUE(*gebaut);
    // The progress window showed it; a page window painted meanwhile may show the page's name too.
    EXPECT_TRUE(wache.gesehen.contains("frmAlbumbau/lblSchritt"));
    EXPECT_EQ(wache.markup, std::set<std::string>{});
}

}  // namespace
