#include "album/Albumkopie.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Nebenlauf.h"
#include "platform/Dateien.h"
#include "platform/Programmordner.h"
#include "support/Albumschritte.h"
#include "support/TestUmgebung.h"
#include "support/WarteBis.h"
#include "support/Seitenablage.h"

namespace fs = std::filesystem;
using album::kern;

namespace {

class Albumkopie : public testhilfe::AlbumTest {
protected:
    // The program's judgements, which the album core leaves to it: here every file is a picture
    // and a sound, unless a test says otherwise.
    void SetUp() override
    {
        testhilfe::AlbumTest::SetUp();
        album::haken().IstGanzesBild = [](int, const std::string&) { return true; };
        album::haken().IstSpielbarerKlang = [](int, const std::string&) { return true; };
    }
    void TearDown() override
    {
        album::haken().Zuruecksetzen();
        testhilfe::AlbumTest::TearDown();
    }
    // Whether a save would still place a file of the page once its files were judged.
    static bool draussenNachLauf(const album::tSeite& seite)
    {
        const album::Ablagesitzung sitzung;
        std::optional<bool> fertig;
        album::LegeVorausAb({&seite}, [&](bool f) { fertig = f; });
        EXPECT_TRUE(testhilfe::WarteBis([&] { return fertig.has_value(); }));
        EXPECT_EQ(fertig, true);
        return album::HatMedienDraussen(seite);
    }
    std::string datei(const std::string& name, const std::string& inhalt)
    {
        const std::string p = pfad(name);
        fs::create_directories(fs::path(p).parent_path());
        testhilfe::SchreibeBytes(p, {inhalt.begin(), inhalt.end()});
        return p;
    }
    [[nodiscard]] std::string inhalt(const std::string& p) const
    {
        const auto bytes = testhilfe::LiesBytes(p);
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(Albumkopie, KopiertNurWasFehltUndErsetztNie)
{
    const std::string bild = datei("bilder/wand.jpg", "wand");
    // No album folder yet, or nothing to copy: the path stays.
    EXPECT_EQ(testhilfe::KopiereInsAlbumordner(bild).wert, bild);
    kern().AlbumDaten.Albumpfad = pfad("album/");
    fs::create_directories(pfad("album"));
    EXPECT_EQ(testhilfe::KopiereInsAlbumordner("").wert, "");

    const std::string ziel = pfad("album/wand.jpg");
    EXPECT_EQ(testhilfe::KopiereInsAlbumordner(bild).wert, ziel);
    EXPECT_EQ(inhalt(ziel), "wand");
    // Already there, as itself or as the same bytes from elsewhere.
    EXPECT_EQ(testhilfe::KopiereInsAlbumordner(ziel).wert, ziel);
    EXPECT_EQ(testhilfe::KopiereInsAlbumordner(datei("anderswo/wand.jpg", "wand")).wert, ziel);
    EXPECT_FALSE(fs::exists(pfad("album/wand_2.jpg")));

    // Another picture of that name, or a folder of that name: a free name, the old file untouched.
    EXPECT_EQ(testhilfe::KopiereInsAlbumordner(datei("fremd/wand.jpg", "andere")).wert, pfad("album/wand_2.jpg"));
    EXPECT_EQ(inhalt(ziel), "wand");
    EXPECT_EQ(inhalt(pfad("album/wand_2.jpg")), "andere");
    fs::create_directories(pfad("album/tor.png"));
    EXPECT_EQ(testhilfe::KopiereInsAlbumordner(datei("bilder/tor.png", "tor")).wert, pfad("album/tor_2.png"));
    // A file of that name made by someone else between the look at the name and the copy's naming.
    platform::SetzeSchreibhaken([&](const std::string& p, platform::Schreibschritt schritt) {
        if (schritt == platform::Schreibschritt::VorDemNamen && p == pfad("album/baum.jpg"))
            testhilfe::SchreibeBytes(p, {'f', 'r', 'e', 'm', 'd'});
    });
    EXPECT_EQ(testhilfe::KopiereInsAlbumordner(datei("bilder/baum.jpg", "baum")).wert, pfad("album/baum_2.jpg"));
    platform::SetzeSchreibhaken({});
    EXPECT_EQ(inhalt(pfad("album/baum.jpg")), "fremd");
    EXPECT_EQ(inhalt(pfad("album/baum_2.jpg")), "baum");

    // A source that is gone, or no file to read: the path stays, with one message naming it and
    // saying what is wrong with the source (not calling it a target).
    ASSERT_EQ(::mkfifo(pfad("bilder/rohr.jpg").c_str(), 0644), 0);
    struct Fall {
        std::string quelle;
        std::string grund;
    } faelle[] = {
        {pfad("bilder/weg.jpg"), "Die Datei oder ihr Ordner existiert nicht."},
        {pfad("bilder/rohr.jpg"), "Die Datei ist keine gewöhnliche Datei."},
    };
    for (const auto& f : faelle) {
        const auto weg = testhilfe::KopiereInsAlbumordner(f.quelle);
        EXPECT_EQ(weg.wert, f.quelle);
        ASSERT_EQ(weg.nachrichten.size(), 1u);
        EXPECT_NE(weg.nachrichten[0].text.find(f.quelle + "\r" + f.grund), std::string::npos) << weg.nachrichten[0].text;
    }
    EXPECT_FALSE(fs::exists(pfad("album/weg.jpg")));
    EXPECT_FALSE(fs::exists(pfad("album/rohr.jpg")));
    EXPECT_TRUE(mMeldungen->gezeigt.empty());  // the caller shows it
}

// A dialog places its pictures one after another, each from the last one's continuation.
TEST_F(Albumkopie, KopieAusDerFortsetzungDerVorigen)
{
    kern().AlbumDaten.Albumpfad = pfad("album/");
    fs::create_directories(pfad("album"));
    const std::string a = datei("bilder/a.jpg", "a");
    const std::string b = datei("bilder/b.jpg", "b");
    const auto zweite = std::make_shared<std::optional<album::Ergebnis<std::string>>>();
    album::KopiereInsAlbumordner(a, [this, b, zweite](album::Ergebnis<std::string> erste) {
        EXPECT_EQ(erste.wert, pfad("album/a.jpg"));
        album::KopiereInsAlbumordner(b, [zweite](album::Ergebnis<std::string> e) { *zweite = std::move(e); });
    });
    ASSERT_TRUE(testhilfe::WarteBis([&] { return zweite->has_value(); }));
    EXPECT_EQ((*zweite)->wert, pfad("album/b.jpg"));
    EXPECT_TRUE((*zweite)->nachrichten.empty());
    EXPECT_EQ(inhalt(pfad("album/b.jpg")), "b");
    EXPECT_EQ(album::Ablagesitzung::Offene(), nullptr);
}

// While a save-as leaves the folder "alt/" for "neu/": a file below it keeps its sub-folder in the
// new one, made there, and a file of the old folder itself or from elsewhere lies in the new one.
// Where a part of the sub-folder is a link to another folder or a file in the new one, the copy
// lies in the new folder itself, and nothing is written through the link.
TEST_F(Albumkopie, SpeichernUnterBehaeltDieUnterordnerDesAltenOrdners)
{
    kern().AlbumDaten.Albumpfad = pfad("neu/");
    kern().VorigerAlbumordner = pfad("alt/");
    fs::create_directories(pfad("neu"));
    fs::create_directories(pfad("fremd"));
    fs::create_directory_symlink(pfad("fremd"), pfad("neu/verlinkt"));
    datei("neu/belegt", "kein Ordner");
    struct Fall {
        std::string quelle, ziel;
    } faelle[] = {
        {"alt/BildIndexThumps/BRIndexa.jpg", "neu/BildIndexThumps/BRIndexa.jpg"},
        {"alt/fotos/2024/b.jpg", "neu/fotos/2024/b.jpg"},
        {"alt/c.jpg", "neu/c.jpg"},
        {"karte/d.jpg", "neu/d.jpg"},
        {"alt/verlinkt/e.jpg", "neu/e.jpg"},
        {"alt/belegt/f.jpg", "neu/f.jpg"},
    };
    for (const Fall& f : faelle) {
        const std::string quelle = datei(f.quelle, f.quelle);
        const auto ablage = testhilfe::KopiereInsAlbumordner(quelle);
        EXPECT_EQ(ablage.wert, pfad(f.ziel));
        EXPECT_TRUE(ablage.nachrichten.empty());
        EXPECT_EQ(inhalt(pfad(f.ziel)), f.quelle);
    }
    EXPECT_TRUE(fs::is_empty(pfad("fremd")));
    EXPECT_EQ(inhalt(pfad("neu/belegt")), "kein Ordner");
}

TEST_F(Albumkopie, FehlschlagNenntSeineSeite)
{
    fs::create_directories(pfad("album"));
    const auto lege = [&](const std::string& quelle) { return album::LegeAb(quelle, pfad("album/"), "ziel.jpg"); };
    struct Fall {
        const char* name;
        std::function<album::Ablage()> ablage;
        uint64_t platz;  // bytes the album folder takes
        bool quelleUnlesbar;
    } faelle[] = {
        {"Quelle fehlt", [&] { return lege(pfad("weg.jpg")); }, 1 << 20, true},
        // Open, and its first read fails: a descriptor that may only write.
        {"Quelle bricht beim Lesen ab",
         [&] {
             const int fd = ::open(datei("bilder/nur-schreiben.jpg", "bild").c_str(), O_WRONLY);
             const album::Ablage ablage = album::LegeAbAus(fd, 4, pfad("album/"), "ziel.jpg");
             ::close(fd);
             return ablage;
         },
         1 << 20, true},
        {"Ordner voll", [&] { return lege(datei("bilder/voll.jpg", "voll")); }, 0, false},
    };
    for (const auto& f : faelle) {
        platform::SetzeSchreibgrenze(pfad("album"), f.platz);
        const album::Ablage ablage = f.ablage();
        platform::SetzeSchreibgrenze({}, 0);
        EXPECT_TRUE(ablage.fehler) << f.name;
        EXPECT_EQ(ablage.quelleUnlesbar, f.quelleUnlesbar) << f.name;
        EXPECT_FALSE(fs::exists(pfad("album/ziel.jpg"))) << f.name;
    }
}

// A page's media go into the album's folder: its pictures and the pictures they link to, its
// frames' textures, its panoramas' pictures, its sound, its own background and button pictures,
// also a picture from the program's working folder. What the program ships stays in the program
// folder; what lies in the album's folder, what is missing, what a deleted element names, what is
// no path and a link to another kind of file (also through a symbolic link named like a photo)
// stay as they are. A source that cannot be copied is named once, however often the page shows it.
TEST_F(Albumkopie, SeitenmedienKommenInsAlbum)
{
    using album::tSeite;
    const std::string programm = kern().Programmpfad;
    ASSERT_FALSE(platform::RichteProgrammordnerEin(programm, platform::ShippedRessourcen()));
    ASSERT_TRUE(fs::is_regular_file(programm + "Vorlagen/Marina/Vor.jpg"));
    fs::create_directories(pfad("album"));
    tSeite seite;
    seite.Bilder.resize(6);
    seite.Panoramen.resize(2);
    const std::string geheim = datei("karte/schluessel.key", "geheim");
    fs::create_symlink(geheim, pfad("karte/foto.jpg"));
    seite.Panoramen[1].MaxBild = 1;
    seite.Bilder[3].Frei = -1;
    struct Fall {
        const char* name;
        std::string& feld;
        std::string vorher;
        std::string nachher;
    };
    const Fall faelle[] = {
        {"Bild", seite.Bilder[1].Bilddatei, datei("karte/IMG_1.jpg", "eins"), pfad("album/IMG_1.jpg")},
        {"Link auf eine Datei", seite.Bilder[1].Link, datei("karte/gross.jpg", "gross"), pfad("album/gross.jpg")},
        {"Link auf eine Seite", seite.Bilder[2].Link, "Strand", "Strand"},
        {"Link auf eine andere Datei", seite.Bilder[4].Link, geheim, geheim},
        {"Link mit Fotonamen auf eine andere Datei", seite.Bilder[5].Link, pfad("karte/foto.jpg"), pfad("karte/foto.jpg")},
        {"Bild im Album", seite.Bilder[2].Bilddatei, datei("album/da.jpg", "da"), pfad("album/da.jpg")},
        {"geloeschtes Bild", seite.Bilder[3].Bilddatei, datei("karte/weg.jpg", "weg"), pfad("karte/weg.jpg")},
        {"Panoramabild", seite.Panoramen[1].Panoramabilder[1].BildURL, datei("karte/pano.jpg", "pano"),
         pfad("album/pano.jpg")},
        {"Standbild", seite.Panoramen[1].Panoramabilder[0].AltBild, datei("karte/still.jpg", "still"),
         pfad("album/still.jpg")},
        {"Klang", seite.Seitenklang, datei("karte/lied.mid", "lied"), pfad("album/lied.mid")},
        {"eigener Hintergrund", seite.Hintergrundbild, datei("karte/wand.jpg", "wand"), pfad("album/wand.jpg")},
        {"Knopf des Designs", seite.Navigation.BildVor, programm + "Vorlagen/Marina/Vor.jpg",
         programm + "Vorlagen/Marina/Vor.jpg"},
        {"Knopf aus dem Arbeitsordner", seite.Navigation.BildZurueck, datei("programm/Temp/knopf.jpg", "knopf"),
         pfad("album/knopf.jpg")},
        {"fehlender Knopf", seite.Navigation.BildInhalt, pfad("karte/fehlt.jpg"), pfad("karte/fehlt.jpg")},
    };
    for (const auto& f : faelle)
        f.feld = f.vorher;
    // Frame textures: the user's own picture comes along inside the tag, the design's stays.
    const std::string textur = datei("karte/leinen (hell),1.jpg", "leinen");
    seite.Bilder[1].RahmenTag() = "6,1,1,0," + textur + ",1,";
    seite.Bilder[2].RahmenTag() = "6,1,1,0," + programm + "Vorlagen/Marina/Vor.jpg,1,";
    seite.Bilder[4].RahmenTag() = "6,1,1,0,None,1,";
    // Without an album folder nothing is copied.
    tSeite ohneOrdner = seite;
    EXPECT_FALSE(album::HatMedienDraussen(seite));
    EXPECT_EQ(testhilfe::LegeSeitenmedienAbZuEnde(ohneOrdner), album::Seitenablage{});
    EXPECT_EQ(ohneOrdner, seite);
    kern().AlbumDaten.Albumpfad = pfad("album/");

    EXPECT_TRUE(album::HatMedienDraussen(seite));
    EXPECT_EQ(testhilfe::LegeSeitenmedienAbZuEnde(seite), album::Seitenablage{});
    for (const auto& f : faelle) {
        EXPECT_EQ(f.feld, f.nachher) << f.name;
        if (f.nachher != f.vorher) {
            EXPECT_EQ(inhalt(f.nachher), inhalt(f.vorher)) << f.name;
        }
    }
    EXPECT_EQ(seite.Bilder[1].RahmenTag(), "6,1,1,0," + pfad("album/leinen (hell),1.jpg") + ",1,");
    EXPECT_EQ(inhalt(pfad("album/leinen (hell),1.jpg")), "leinen");
    EXPECT_EQ(seite.Bilder[2].RahmenTag(), "6,1,1,0," + programm + "Vorlagen/Marina/Vor.jpg,1,");
    EXPECT_EQ(seite.Bilder[4].RahmenTag(), "6,1,1,0,None,1,");
    EXPECT_FALSE(album::HatMedienDraussen(seite));

    // A full album folder: the photo stays where it is, named once for its two pictures.
    tSeite voll;
    voll.Bilder.resize(3);
    voll.Bilder[1].Bilddatei = voll.Bilder[2].Bilddatei = datei("karte/IMG_2.jpg", "zwei");
    platform::SetzeSchreibgrenze(pfad("album"), 0);
    const auto draussen = testhilfe::LegeSeitenmedienAbZuEnde(voll).draussen;
    platform::SetzeSchreibgrenze({}, 0);
    ASSERT_EQ(draussen.size(), 1u);
    EXPECT_EQ(draussen[0].rfind(pfad("karte/IMG_2.jpg") + " (", 0), 0u) << draussen[0];
    EXPECT_EQ(voll.Bilder[2].Bilddatei, pfad("karte/IMG_2.jpg"));
    EXPECT_TRUE(album::HatMedienDraussen(voll));
}

// A received album's page may name any file of the user's: a save copies only a picture the
// program reads into a picture's place and only a sound it plays as the page's sound. Anything
// else keeps its path and is named once, with why, in a warning of its own; it is no reason to
// save the page again.
TEST_F(Albumkopie, WasKeinBildUndKeinKlangIstBleibtDraussen)
{
    // The program's checks, by a file's first word, read from the file the copy is made from.
    album::haken().IstGanzesBild = [this](int fd, const std::string&) {
        return inhalt(platform::DeskriptorPfad(fd)).starts_with("Bild");
    };
    album::haken().IstSpielbarerKlang = [this](int fd, const std::string&) {
        return inhalt(platform::DeskriptorPfad(fd)).starts_with("Klang");
    };
    fs::create_directories(pfad("album"));
    album::tSeite seite;
    seite.Bilder.resize(3);
    const std::string geheim = datei(".ssh/id_rsa", "-----BEGIN OPENSSH PRIVATE KEY-----");
    const std::string passwd = datei("etc/passwd", "root:x:0:0:root:/root:/bin/bash");
    const std::string text = datei("karte/notiz.jpg", "Einkaufsliste");
    const std::string foto = datei("karte/foto.jpg", "Bild: ein Foto");
    const std::string lied = datei("karte/lied.mp3", "Klang: ein Lied");
    seite.Bilder[1].Bilddatei = foto;
    seite.Bilder[1].RahmenTag() = "6,1,1,0," + text + ",1,";
    seite.Bilder[1].Link = datei("karte/gross.jpg", "Klang: kein Bild");
    seite.Bilder[2].Bilddatei = geheim;
    seite.Hintergrundbild = lied;  // a sound is no picture
    seite.Navigation.BildVor = passwd;
    seite.Navigation.BildZurueck = foto;
    seite.Seitenklang = foto;  // nor a picture a sound, though it is one elsewhere on the page
    kern().AlbumDaten.Albumpfad = pfad("album/");
    album::tSeite nurAbgelehnt = seite;
    nurAbgelehnt.Bilder[1].Bilddatei.clear();
    nurAbgelehnt.Navigation.BildZurueck.clear();
    EXPECT_FALSE(draussenNachLauf(nurAbgelehnt));
    EXPECT_TRUE(draussenNachLauf(seite));

    const album::tSeite vorher = seite;
    const album::Seitenablage ablage = testhilfe::LegeSeitenmedienAbZuEnde(seite);
    const std::string bild = " (keine lesbare Bilddatei)";
    // The private key is not even read: it lies in a hidden folder.
    EXPECT_EQ(ablage, (album::Seitenablage{{},
                                           {text + bild, pfad("karte/gross.jpg") + bild, geheim + " (in einem versteckten Ordner)",
                                            lied + bild, passwd + bild}}));
    EXPECT_EQ(seite.Bilder[1].Bilddatei, pfad("album/foto.jpg"));
    EXPECT_EQ(seite.Navigation.BildZurueck, pfad("album/foto.jpg"));
    // The sound's place took the photo's copy: one source, one copy.
    EXPECT_EQ(seite.Seitenklang, pfad("album/foto.jpg"));
    EXPECT_EQ(seite.Bilder[1].RahmenTag(), vorher.Bilder[1].RahmenTag());
    EXPECT_EQ(seite.Bilder[1].Link, vorher.Bilder[1].Link);
    EXPECT_EQ(seite.Bilder[2].Bilddatei, geheim);
    EXPECT_EQ(seite.Hintergrundbild, lied);
    EXPECT_EQ(seite.Navigation.BildVor, passwd);
    std::vector<std::string> imAlbum;
    for (const auto& e : fs::directory_iterator(pfad("album")))
        imAlbum.push_back(e.path().filename().string());
    EXPECT_EQ(imAlbum, std::vector<std::string>{"foto.jpg"});
    EXPECT_FALSE(draussenNachLauf(seite));

    // The page's sound is checked as a sound.
    album::tSeite klang;
    klang.Seitenklang = lied;
    EXPECT_EQ(testhilfe::LegeSeitenmedienAbZuEnde(klang), album::Seitenablage{});
    EXPECT_EQ(klang.Seitenklang, pfad("album/lied.mp3"));
    klang.Seitenklang = passwd;
    EXPECT_EQ(testhilfe::LegeSeitenmedienAbZuEnde(klang).abgelehnt,
              std::vector<std::string>{passwd + " (keine abspielbare Klangdatei)"});

    // Only refused files: a warning that names them page by page, in the user's language.
    for (const auto& [sprache, titel, anfang] :
         {std::tuple{"deutsch", "Warnung", "Diese Dateien wurden nicht ins Albumverzeichnis kopiert"},
          std::tuple{"englisch", "Attention", "These files were not copied to the album directory"}}) {
        kern().ProgrammOptionen.Sprache = sprache;
        const album::Nachricht n = album::DraussenNachricht({{"Strand", {}, {geheim + bild}}});
        EXPECT_EQ(n.titel, titel);
        EXPECT_EQ(n.stil, album::Stil::Ok | album::Stil::Ausrufezeichen);
        EXPECT_EQ(n.text.rfind(anfang, 0), 0u) << n.text;
        EXPECT_NE(n.text.find("\r\r[Strand]\r" + geheim + bild), std::string::npos) << n.text;
    }
    // With a copy that failed too: an error that names both.
    kern().ProgrammOptionen.Sprache = "deutsch";
    const album::Nachricht beide = album::DraussenNachricht({{"Strand", {foto + " (voll)"}, {}}, {"Berg", {}, {geheim + bild}}});
    EXPECT_EQ(beide.stil, album::Stil::Stopp);
    EXPECT_NE(beide.text.find("[Strand]\r" + foto + " (voll)"), std::string::npos) << beide.text;
    EXPECT_NE(beide.text.find("[Berg]\r" + geheim + bild), std::string::npos) << beide.text;
    EXPECT_EQ(beide.text.find("[Berg]\r" + foto), std::string::npos) << beide.text;
}

// What the album's folder gets is what was judged: the judgement reads the copy, which is named
// only after it. A file that grows and is rewritten in place while the save works (a text written
// on behind a picture, other bytes in its place), a picture and a sound alike, changes nothing of
// the copy, which holds the file as it was when it was opened.
TEST_F(Albumkopie, InsAlbumKommtWasGeurteiltWurde)
{
    const std::string anhang = "\n-----BEGIN OPENSSH PRIVATE KEY-----\n";
    std::map<std::string, std::string> geurteilt;
    const auto urteil = [&](int fd, const std::string& name) {
        struct stat info {};
        EXPECT_EQ(::fstat(fd, &info), 0);
        std::string gelesen(static_cast<size_t>(info.st_size), '\0');
        EXPECT_TRUE(platform::LiesBei(fd, 0, reinterpret_cast<uint8_t*>(gelesen.data()), gelesen.size()));
        geurteilt[name] = gelesen;
        // What is judged is the copy, in the album's folder and not named yet.
        EXPECT_TRUE(platform::EchterPfad(fd).starts_with(pfad("album/.brisora-"))) << platform::EchterPfad(fd);
        // Changed right after: other bytes in its place, and more of them.
        const int quelle = ::open(name.c_str(), O_WRONLY | O_CLOEXEC);
        EXPECT_GE(quelle, 0);
        EXPECT_EQ(::pwrite(quelle, "XXXX", 4, 0), 4);
        ::close(quelle);
        std::ofstream(name, std::ios::binary | std::ios::app) << anhang;
        return true;
    };
    album::haken().IstGanzesBild = urteil;
    album::haken().IstSpielbarerKlang = urteil;
    fs::create_directories(pfad("album"));
    kern().AlbumDaten.Albumpfad = pfad("album/");
    album::tSeite seite;
    seite.Bilder.resize(2);
    seite.Bilder[1].Bilddatei = datei("karte/foto.jpg", "Bild: ein Foto");
    seite.Seitenklang = datei("karte/lied.mp3", "Klang: ein Lied");
    EXPECT_EQ(testhilfe::LegeSeitenmedienAbZuEnde(seite), album::Seitenablage{});
    ASSERT_EQ(seite.Bilder[1].Bilddatei, pfad("album/foto.jpg"));
    ASSERT_EQ(seite.Seitenklang, pfad("album/lied.mp3"));
    EXPECT_EQ(geurteilt[pfad("karte/foto.jpg")], "Bild: ein Foto");
    EXPECT_EQ(geurteilt[pfad("karte/lied.mp3")], "Klang: ein Lied");
    EXPECT_EQ(inhalt(pfad("album/foto.jpg")), "Bild: ein Foto");
    EXPECT_EQ(inhalt(pfad("album/lied.mp3")), "Klang: ein Lied");
    EXPECT_EQ(inhalt(pfad("karte/foto.jpg")), "XXXX: ein Foto" + anhang);
}

// However many files and pages stay outside, the save's notice names a few lines of them in each
// part and counts the files it leaves out: 20,000 pictures of one page, one file on each of 5000
// pages, and both parts at once.
TEST_F(Albumkopie, DieMeldungDerSicherungBleibtKurz)
{
    std::vector<std::string> viele;
    for (int i = 0; i < 20000; ++i)
        viele.push_back("/karte/f" + std::to_string(i) + ".jpg (keine lesbare Bilddatei)");
    std::vector<album::Draussen> seiten;
    for (int i = 1; i <= 5000; ++i)
        seiten.push_back({"S" + std::to_string(i), {}, {"/karte/notiz.jpg (keine lesbare Bilddatei)"}});
    std::vector<album::Draussen> beide{{"Strand", viele, {}}, {"Berg", {}, viele}};
    struct Fall {
        const char* name;
        std::vector<album::Draussen> seiten;
        size_t ausgelassen;  // per part
        int teile;
    } faelle[] = {
        {"eine Seite", {{"Strand", {}, viele}}, 20000 - (album::kDraussenZeilen - 1), 1},
        {"viele Seiten", seiten, 5000 - album::kDraussenZeilen / 2, 1},
        {"beide Teile", beide, 20000 - (album::kDraussenZeilen / 2 - 1), 2},
    };
    for (const auto& f : faelle) {
        const album::Nachricht n = album::DraussenNachricht(f.seiten);
        const long zeilen = std::count(n.text.begin(), n.text.end(), '\r');
        // Each part: its heading, its lines, an empty line before each page, the count.
        EXPECT_LE(zeilen, static_cast<long>(2 * album::kDraussenZeilen + 4 * f.teile)) << f.name << "\n" << n.text;
        const std::string weitere = "… und " + std::to_string(f.ausgelassen) + " weitere";
        EXPECT_NE(n.text.find(weitere), std::string::npos) << f.name << "\n" << n.text;
        EXPECT_EQ(n.text.find("[S11]"), std::string::npos) << f.name;
    }
}

}  // namespace
