// The batch resize into a temporary folder: the names written (over the source, beside it with the
// size, a JPEG beside a format the program does not write), the new sizes and their pixels, the
// files that are refused with a message while the source stays, and the same files, bytes and
// messages whatever the number of threads.

#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildspeichern.h"
#include "imaging/ExifAufrecht.h"
#include "platform/Baender.h"
#include "platform/Dateien.h"
#include "platform/Textteile.h"
#include "support/Arbeitszaehler.h"
#include "support/Schreibhalt.h"
#include "support/TestUmgebung.h"
#include "support/WarteBis.h"
#include "tests/explorer/Explorertestbilder.h"
#include "tools/editor/Groessenlauf.h"

namespace {

using explorertest::Bild;
using explorertest::Farbe;
using explorertest::Pixel;

class GroessenlaufTest : public testhilfe::AlbumTest {
protected:
    // A picture whose column x has the colour (x, 0, 200 - x); saved by its ending.
    std::string bild(const std::string& name, int32_t breite, int32_t hoehe)
    {
        auto dib = Bild(breite, hoehe, [](int32_t x, int32_t) {
            return Farbe{static_cast<uint8_t>(x), 0, static_cast<uint8_t>(200 - x)};
        });
        EXPECT_TRUE(imaging::SpeichereDIB(*dib, pfad(name), 90));
        return pfad(name);
    }
    static std::unique_ptr<imaging::cDIBSection> lies(const std::string& datei)
    {
        auto dib = std::make_unique<imaging::cDIBSection>();
        dib->CreateFromPicture(imaging::LadeBildDatei(datei, album::Ladeumgebung()).bild);
        return dib;
    }
    static std::pair<int32_t, int32_t> groesse(const std::string& datei)
    {
        const auto dib = lies(datei);
        return {dib->Width(), dib->Height()};
    }
    // Resizes one file; its messages are added to `mNachrichten`.
    std::string aendere(const editor::Groessenwahl& wahl, const std::string& datei)
    {
        return album::Sammle(editor::AendereGroessen(wahl, {datei}), mNachrichten).at(0);
    }
    album::Nachrichten mNachrichten;
};

TEST_F(GroessenlaufTest, NamenUndGroessen)
{
    struct Fall {
        std::string quelle;
        bool prozentual;
        std::string breite, hoehe;  // percent or pixels
        bool ueberschreiben;
        std::string ziel;
        std::pair<int32_t, int32_t> groesse;
    };
    const Fall faelle[] = {
        // 50 % of 101 x 103: 50.5 and 51.5 rounded to the even 50 and 52.
        {"a.bmp", true, "50", "50", true, "a.bmp", {50, 52}},
        {"b.png", true, "200", "100", false, "b_202x103.png", {202, 103}},
        {"b.png", true, "200", "100", false, "b_202x1031.png", {202, 103}},  // never over a file
        {"c.JPEG", false, "30", "20", false, "c_30x20.JPEG", {30, 20}},
        {"d.tif", false, "30", "20", true, "d.tif", {30, 20}},
    };
    for (const Fall& f : faelle) {
        const std::string quelle = std::filesystem::exists(pfad(f.quelle)) ? pfad(f.quelle) : bild(f.quelle, 101, 103);
        editor::Groessenwahl wahl;
        wahl.prozentual = f.prozentual;
        wahl.chkProzgleich = false;
        (f.prozentual ? wahl.txtBreitePozent : wahl.txtBreitePixel) = f.breite;
        (f.prozentual ? wahl.txtHoeheProzent : wahl.txtHoehePixel) = f.hoehe;
        wahl.chkOriginaleUeberschreiben = f.ueberschreiben;
        EXPECT_EQ(aendere(wahl, quelle), pfad(f.ziel)) << f.ziel;
        EXPECT_EQ(groesse(pfad(f.ziel)), f.groesse) << f.ziel;
        if (!f.ueberschreiben) {
            EXPECT_EQ(groesse(quelle), (std::pair{101, 103})) << f.ziel;
        }
    }
    EXPECT_TRUE(mNachrichten.empty());
}

// A photo that is a link is the user's own: resized over itself, the file it names changes and
// the link stays. A new file beside it replaces a link of its name that leads nowhere, never
// creates the file that link names.
TEST_F(GroessenlaufTest, VerweiseNebenDerQuelle)
{
    namespace fs = std::filesystem;
    fs::create_directories(pfad("draussen"));
    const std::string foto = bild("draussen/foto.bmp", 20, 10);
    fs::create_symlink(foto, pfad("foto.bmp"));
    fs::create_symlink(pfad("draussen/nirgends.bmp"), pfad("foto_10x5.bmp"));
    editor::Groessenwahl wahl;
    wahl.txtBreitePozent = wahl.txtHoeheProzent = "50";
    wahl.chkOriginaleUeberschreiben = false;
    EXPECT_EQ(aendere(wahl, pfad("foto.bmp")), pfad("foto_10x5.bmp"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(pfad("foto_10x5.bmp"))));
    EXPECT_EQ(groesse(pfad("foto_10x5.bmp")), (std::pair{10, 5}));
    EXPECT_FALSE(fs::exists(pfad("draussen/nirgends.bmp")));

    wahl.chkOriginaleUeberschreiben = true;
    EXPECT_EQ(aendere(wahl, pfad("foto.bmp")), pfad("foto.bmp"));
    EXPECT_TRUE(fs::is_symlink(pfad("foto.bmp")));
    EXPECT_EQ(groesse(foto), (std::pair{10, 5}));
    EXPECT_TRUE(mNachrichten.empty());
}

// A resize killed while it writes leaves temporary files beside the pictures, in every folder they
// lie in: a journal for each names it, so the next start removes them.
TEST_F(GroessenlaufTest, EinGetoeteterLaufLaesstKeineZwischendateiLiegen)
{
    namespace fs = std::filesystem;
    fs::create_directories(pfad("a"));
    fs::create_directories(pfad("b"));
    const std::vector<std::string> bilder{bild("a/eins.bmp", 8, 6), bild("b/zwei.bmp", 8, 6)};
    testhilfe::Liegengelassenes getoetet(album::kern().Programmpfad, pfad("b/"));
    editor::Groessenwahl wahl;
    wahl.txtBreitePozent = wahl.txtHoeheProzent = "50";
    wahl.chkOriginaleUeberschreiben = false;
    EXPECT_EQ(editor::AendereGroessen(wahl, bilder).wert.size(), 2u);
    EXPECT_EQ(getoetet.Journale(), 2);
    EXPECT_TRUE(getoetet.RaeumtDerNaechsteStartAuf(album::kern().Programmpfad));
}

// A run stopped goes no further: stopped while a picture is read, that picture is not written;
// stopped while one is written, the next is not even read. (Called as the job calls it, with its
// progress, but without the job's stops on the thread: what is read is read whole.)
TEST_F(GroessenlaufTest, EinAngehaltenerLaufGehtNichtWeiter)
{
    struct Fall {
        const char* wo;
        bool beimLesen;                        // else once "a" is written
        std::vector<std::string> gesucht;      // the pictures the general loader began to read
        std::vector<std::string> geschrieben;
    };
    const Fall faelle[] = {
        {"lesen", true, {"a.png", "b.png"}, {"a_4x3.png", "", ""}},
        {"schreiben", false, {"a.png"}, {"a_4x3.png", "", ""}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wo);
        const std::string ordner = std::string(f.wo) + "/";
        std::filesystem::create_directories(pfad(ordner));
        std::vector<std::string> bilder;
        for (const char* name : {"a.png", "b.png", "c.png"})
            bilder.push_back(bild(ordner + name, 8, 6));
        album::Fortgang fortgang;
        std::vector<std::string> gesucht;
        platform::Ladeumgebung umgebung;
        umgebung.sucheDatei = [&](std::string& datei) {
            gesucht.push_back(platform::TeilePfad(datei).datei);
            if (f.beimLesen && gesucht.back() == "b.png")
                fortgang.halt = true;
            return true;
        };
        if (!f.beimLesen)
            platform::SetzeSchreibhaken([&](const std::string& datei, platform::Schreibschritt schritt) {
                if (schritt == platform::Schreibschritt::Benannt && datei.ends_with("/a_4x3.png"))
                    fortgang.halt = true;
            });
        editor::Groessenwahl wahl;
        wahl.txtBreitePozent = wahl.txtHoeheProzent = "50";
        wahl.chkOriginaleUeberschreiben = false;
        const auto [geschrieben, nachrichten] = editor::AendereGroessen(wahl, bilder, {}, umgebung, &fortgang);
        platform::SetzeSchreibhaken({});
        EXPECT_EQ(gesucht, f.gesucht);
        std::vector<std::string> namen;
        for (const auto& datei : geschrieben)
            namen.push_back(platform::TeilePfad(datei).datei);
        EXPECT_EQ(namen, f.geschrieben);
        EXPECT_TRUE(nachrichten.empty());
    }
}

TEST_F(GroessenlaufTest, NaechsteSpalteOhneMitteln)
{
    // Half of 8 columns: columns 0, 2, 4, 6, unblended.
    const std::string quelle = bild("streifen.bmp", 8, 2);
    editor::Groessenwahl wahl;
    wahl.txtBreitePozent = wahl.txtHoeheProzent = "50";
    ASSERT_EQ(aendere(wahl, quelle), quelle);
    const auto dib = lies(quelle);
    ASSERT_EQ(dib->Width(), 4);
    for (int32_t x = 0; x < 4; ++x)
        EXPECT_EQ(Pixel(*dib, x, 0), (Farbe{static_cast<uint8_t>(2 * x), 0, static_cast<uint8_t>(200 - 2 * x)}));
}

TEST_F(GroessenlaufTest, FremdesFormatWirdJpegDaneben)
{
    // A TGA: the program reads it but does not write it, so the result is a new JPEG beside it.
    const std::string tga = pfad("e.tga");
    std::vector<uint8_t> bytes(18, 0);
    bytes[2] = 2;  // uncompressed true colour
    bytes[12] = bytes[14] = 10;  // 10 x 10
    bytes[16] = 24;
    for (int i = 0; i < 100; ++i)
        bytes.insert(bytes.end(), {0, 0, 255});
    testhilfe::SchreibeBytes(tga, bytes);
    editor::Groessenwahl wahl;
    wahl.txtBreitePozent = wahl.txtHoeheProzent = "50";
    EXPECT_EQ(aendere(wahl, tga), pfad("e.jpg"));
    EXPECT_EQ(groesse(pfad("e.jpg")), (std::pair{5, 5}));
    EXPECT_EQ(testhilfe::LiesBytes(tga), bytes);
}

TEST_F(GroessenlaufTest, UnlesbarUndNullProzentWerdenGemeldetUndNichtsGeschrieben)
{
    const auto dateien = [&] { return std::distance(std::filesystem::directory_iterator(mOrdner), {}); };
    const auto vorherDateien = dateien();
    const std::string kaputt = pfad("kaputt.jpg");
    testhilfe::SchreibeBytes(kaputt, {0xFF, 0xD8, 0xFF, 0x00});
    const std::string gut = bild("f.bmp", 10, 10);
    const auto vorher = testhilfe::LiesBytes(gut);
    editor::Groessenwahl wahl;
    EXPECT_EQ(aendere(wahl, kaputt), "");
    wahl.txtBreitePozent = wahl.txtHoeheProzent = "0";
    EXPECT_EQ(aendere(wahl, gut), "");
    EXPECT_EQ(mNachrichten, (album::Nachrichten{
                                {"Das Bild konnte nicht gelesen werden: " + kaputt, album::Stil::Stopp, "Fehler"},
                                {"Das Bild kann nicht auf diese Größe gebracht werden: " + gut, album::Stil::Stopp, "Fehler"}}));
    EXPECT_EQ(testhilfe::LiesBytes(gut), vorher);
    EXPECT_EQ(dateien(), vorherDateien + 2);  // the two written above, nothing else
}

TEST_F(GroessenlaufTest, AbgeschnitteneBmpWirdGemeldetUndNichtGeschrieben)
{
    const std::string ganz = bild("ganz.bmp", 40, 30);
    auto bytes = testhilfe::LiesBytes(ganz);
    bytes.resize(bytes.size() / 2);
    const std::string halb = pfad("halb.bmp");
    testhilfe::SchreibeBytes(halb, bytes);
    editor::Groessenwahl wahl;
    wahl.txtBreitePozent = wahl.txtHoeheProzent = "50";
    wahl.chkOriginaleUeberschreiben = false;
    EXPECT_EQ(aendere(wahl, halb), "");
    EXPECT_EQ(mNachrichten, album::Nachrichten{album::Fehlernachricht("Das Bild konnte nicht gelesen werden: " + halb)});
    EXPECT_FALSE(std::filesystem::exists(pfad("halb_20x15.bmp")));
    EXPECT_EQ(testhilfe::LiesBytes(halb), bytes);
}

TEST_F(GroessenlaufTest, GedrehtesFotoKommtAufrechtUndOhneDrehTag)
{
    // A 40 x 20 photo, left half red, tagged as turned a quarter (orientation 6): upright 20 x 40,
    // the red half on top.
    auto dib = Bild(40, 20, [](int32_t x, int32_t) { return x < 20 ? Farbe{0, 0, 220} : Farbe{220, 0, 0}; });
    ASSERT_TRUE(imaging::SpeichereDIB(*dib, pfad("hoch.jpg"), 95));
    auto bytes = testhilfe::LiesBytes(pfad("hoch.jpg"));
    const std::vector<uint8_t> exif = {0xFF, 0xE1, 0, 34, 'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 1, 0,
                                       0x12, 0x01, 3, 0, 1, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 0};
    bytes.insert(bytes.begin() + 2, exif.begin(), exif.end());
    testhilfe::SchreibeBytes(pfad("hoch.jpg"), bytes);
    editor::Groessenwahl wahl;
    wahl.txtBreitePozent = wahl.txtHoeheProzent = "50";
    wahl.chkOriginaleUeberschreiben = false;
    const std::string ziel = aendere(wahl, pfad("hoch.jpg"));
    ASSERT_EQ(ziel, pfad("hoch_10x20.jpg"));
    const auto ergebnis = testhilfe::LiesBytes(ziel);
    EXPECT_EQ(imaging::ExifAusrichtung(ergebnis), 1);  // every viewer shows it as written
    const auto neu = lies(ziel);
    ASSERT_EQ(std::pair(neu->Width(), neu->Height()), (std::pair{10, 20}));
    EXPECT_GT(Pixel(*neu, 5, 3)[2], 150);   // red on top
    EXPECT_GT(Pixel(*neu, 5, 16)[0], 150);  // blue below
    EXPECT_EQ(testhilfe::LiesBytes(pfad("hoch.jpg")), bytes);  // the original stays as it was
}

// What a run leaves behind, with the run's folder cut from every path.
struct Groessenspuren {
    std::vector<std::string> geschrieben;
    std::vector<std::string> meldungen;
    std::map<std::string, std::vector<uint8_t>> dateien;  // every file of the folder afterwards
    bool operator==(const Groessenspuren&) const = default;
};

TEST_F(GroessenlaufTest, MehrereFaedenSchreibenUndMeldenWieEiner)
{
    album::kern().ProgrammOptionen.Sprache = "englisch";
    for (const bool ueberschreiben : {false, true}) {
        std::map<int, Groessenspuren> spuren;
        for (const int faeden : {1, 2, 7}) {
            const std::string ordner = (ueberschreiben ? "ueber" : "neu") + std::to_string(faeden) + "/";
            std::filesystem::create_directories(pfad(ordner));
            const auto kurz = [&](std::string text) {
                for (size_t p; (p = text.find(pfad(ordner))) != std::string::npos;)
                    text.erase(p, pfad(ordner).size());
                return text;
            };
            std::vector<std::string> bilder;
            for (const char* name : {"a.jpg", "b.jpg", "a.png", "c.jpg", "d.jpg", "e.jpg"})
                bilder.push_back(bild(ordner + name, 9 + static_cast<int32_t>(bilder.size()), 7));
            const std::string fest = bilder[4];
            ::chmod(fest.c_str(), 0444);
            testhilfe::SchreibeBytes(pfad(ordner + "kaputt.jpg"), {0xFF, 0xD8, 0xFF, 0x00, 0x12});
            bilder.insert(bilder.begin() + 3, pfad(ordner + "kaputt.jpg"));
            // Twice: written over, the second turn works on the first's result; beside, the second
            // turn takes the next free name.
            bilder.push_back(bilder[0]);
            bilder.push_back(bilder[1]);
            // What the first turn of "a.jpg" writes beside it: read only once it is there.
            bilder.push_back(pfad(ordner + "a_4x4.jpg"));
            testhilfe::SchreibeBytes(pfad(ordner + "b_5x4.jpg"), {1, 2, 3});  // taken: b gets "b_5x41.jpg"
            editor::Groessenwahl wahl;
            wahl.txtBreitePozent = wahl.txtHoeheProzent = "50";
            wahl.chkOriginaleUeberschreiben = ueberschreiben;
            platform::SetzeFaeden(faeden);
            const auto [geschrieben, nachrichten] = editor::AendereGroessen(wahl, bilder);
            platform::SetzeFaeden(0);

            Groessenspuren& s = spuren[faeden];
            for (const auto& datei : geschrieben)
                s.geschrieben.push_back(kurz(datei));
            for (const auto& m : nachrichten)
                s.meldungen.push_back(kurz(m.text));
            for (const auto& eintrag : std::filesystem::directory_iterator(pfad(ordner)))
                s.dateien[kurz(eintrag.path().string())] = testhilfe::LiesBytes(eintrag.path().string());
            ::chmod(fest.c_str(), 0644);
        }
        const std::vector<std::string> erwartet =
            ueberschreiben
                ? std::vector<std::string>{"a.jpg", "b.jpg", "a.png", "", "c.jpg", "", "e.jpg", "a.jpg", "b.jpg", ""}
                : std::vector<std::string>{"a_4x4.jpg", "b_5x41.jpg", "a_6x4.png",  "",           "c_6x4.jpg",
                                           "d_6x4.jpg", "e_7x4.jpg",  "a_4x41.jpg", "b_5x42.jpg", "a_4x4_2x2.jpg"};
        EXPECT_EQ(spuren[1].geschrieben, erwartet) << ueberschreiben;
        std::vector<std::string> meldungen{"The picture could not be read: kaputt.jpg"};
        if (ueberschreiben) {
            meldungen.push_back("Error while writing the file: d.jpg\rThe file or its folder is read-only.");  // refused, never replaced
            meldungen.push_back("The picture could not be read: a_4x4.jpg");
        }
        EXPECT_EQ(spuren[1].meldungen, meldungen) << ueberschreiben;
        EXPECT_EQ(spuren[2], spuren[1]) << ueberschreiben;
        EXPECT_EQ(spuren[7], spuren[1]) << ueberschreiben;
    }
}

}  // namespace

namespace {

// A full disk: each failed write names its reason, and the first one asks whether to stop the
// run; "ja" ends it there and leaves the later files alone; "nein" goes on and asks again.
TEST_F(GroessenlaufTest, VollerDatentraegerNenntDenGrundUndBietetAbbruchAn)
{
    for (const bool englisch : {false, true}) {
        SCOPED_TRACE(englisch ? "en" : "de");
        album::kern().ProgrammOptionen.Sprache = englisch ? "englisch" : "deutsch";
        const std::string ordner = englisch ? "voll-en/" : "voll-de/";
        std::filesystem::create_directories(pfad(ordner));
        std::vector<std::string> bilder;
        for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
            bilder.push_back(bild(ordner + name, 40, 30));
        editor::Groessenwahl wahl;
        wahl.txtBreitePozent = wahl.txtHoeheProzent = "50";
        platform::SetzeSchreibgrenze(pfad(ordner), 0);
        std::vector<std::pair<album::Nachrichten, album::Nachricht>> fragen;
        album::Antwort antwort = album::Antwort::Ja;
        const auto frage = [&](const album::Nachrichten& vorher, const album::Nachricht& f) {
            fragen.emplace_back(vorher, f);
            return antwort;
        };
        const auto gestoppt = editor::AendereGroessen(wahl, bilder, frage);
        ASSERT_EQ(fragen.size(), 1u);
        const album::Nachricht& f = fragen[0].second;
        EXPECT_EQ(f.stil, album::Stil::JaNein | album::Stil::Stopp);
        EXPECT_EQ(f.titel, englisch ? "Error" : "Fehler");
        EXPECT_EQ(f.text, englisch ? "Error while writing the file: " + pfad(ordner + "a.bmp") +
                                         "\rThere is no space left on the disk.\r\rStop the run?"
                                   : "Fehler beim Schreiben der Datei: " + pfad(ordner + "a.bmp") +
                                         "\rAuf dem Datenträger ist kein Platz mehr.\r\rDen Lauf abbrechen?");
        EXPECT_TRUE(gestoppt.nachrichten.empty());
        EXPECT_EQ(gestoppt.wert, (std::vector<std::string>{"", "", ""}));

        // Going on asks at every picture; nothing was written, no temporary file stays.
        fragen.clear();
        antwort = album::Antwort::Nein;
        const auto weiter = editor::AendereGroessen(wahl, bilder, frage);
        EXPECT_EQ(fragen.size(), 3u);
        EXPECT_EQ(weiter.wert, (std::vector<std::string>{"", "", ""}));
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pfad(ordner)), {}), 3);

        // Without a question (no window) the message still names the reason.
        const auto still = editor::AendereGroessen(wahl, {bilder[0]});
        ASSERT_EQ(still.nachrichten.size(), 1u);
        EXPECT_NE(still.nachrichten[0].text.find(englisch ? "no space" : "kein Platz"), std::string::npos);
        EXPECT_EQ(still.nachrichten[0].stil, album::Stil::Stopp);
        platform::SetzeSchreibgrenze({}, 0);
    }
}

// Beside the window, the question after a write that failed for want of space comes in the
// continuation of the run's job, never while its work waits for the answer: "nein" goes on with
// the next file in a job of its own, "ja" ends the run there.
TEST_F(GroessenlaufTest, DieFrageKommtNachDemJobUndDerLaufGehtInEinemNeuenWeiter)
{
    for (const album::Antwort antwort : {album::Antwort::Nein, album::Antwort::Ja}) {
        const bool weiter = antwort == album::Antwort::Nein;
        SCOPED_TRACE(weiter ? "nein" : "ja");
        const std::string ordner = weiter ? "nein/" : "ja/";
        std::filesystem::create_directories(pfad(ordner));
        std::vector<std::string> bilder;
        for (const char* name : {"a.bmp", "b.bmp", "c.bmp"})
            bilder.push_back(bild(ordner + name, 40, 30));
        editor::Groessenwahl wahl;
        wahl.txtBreitePozent = wahl.txtHoeheProzent = "50";
        platform::SetzeSchreibgrenze(pfad(ordner), 0);
        const testhilfe::Arbeitszaehler arbeiten;
        std::vector<int> beimFragen;
        std::vector<std::string> gefragt;
        bool fertig = false;
        editor::StarteGroessenlauf(
            wahl, bilder,
            [&](const album::Nachrichten&, const album::Nachricht& f) {
                beimFragen.push_back(arbeiten.Laufend());
                gefragt.push_back(f.text.substr(0, f.text.find('\r')));
                return antwort;
            },
            [&](album::Ergebnis<std::vector<std::string>> ergebnis, bool vollendet) {
                EXPECT_TRUE(vollendet);
                EXPECT_EQ(ergebnis.wert, (std::vector<std::string>{"", "", ""}));
                fertig = true;
            });
        ASSERT_TRUE(testhilfe::WarteBis([&] { return fertig; }));
        platform::SetzeSchreibgrenze({}, 0);
        const size_t fragen = weiter ? 3 : 1;
        EXPECT_EQ(beimFragen, std::vector<int>(fragen, 0)) << "a question came while the run's work waited for it";
        EXPECT_EQ(arbeiten.Gestartet(), static_cast<int>(fragen));
        ASSERT_EQ(gefragt.size(), fragen);
        EXPECT_EQ(gefragt.back(), "Fehler beim Schreiben der Datei: " + pfad(ordner + (weiter ? "c.bmp" : "a.bmp")));
    }
}

}  // namespace
