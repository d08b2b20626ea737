// The batch run over picture files: names, formats and sizes of the files written, the size
// filter, writing over the sources, refused and unreadable files, reports made once, cancelling,
// and the same files and messages whatever the number of threads.

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildspeichern.h"
#include "platform/Baender.h"
#include "support/Schreibhalt.h"
#include "support/TestUmgebung.h"
#include "tests/explorer/Explorertestbilder.h"
#include "tools/editor/Stapellauf.h"

namespace {

using explorertest::Bild;
using explorertest::Farbe;
namespace fs = std::filesystem;
using Namen = std::vector<std::string>;

Farbe stapellaufMuster(int32_t x, int32_t y)
{
    return {static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5), 120};
}

TEST(Stapellauf, NamenNeuerDateien)
{
    EXPECT_EQ(editor::NeuerDateiname("a.png", "Neu", ".jpg"), "aNeu.jpg");
    EXPECT_EQ(editor::NeuerDateiname("b.jpeg", "", ".bmp"), "b.bmp");  // the whole ending is replaced
    EXPECT_EQ(editor::NeuerDateiname("x.tiff", "W", ".jpg"), "xW.jpg");
    EXPECT_EQ(editor::NeuerDateiname("ohne", "Work12/12/2026", ".png"), "ohneWork12-12-2026.png");
    EXPECT_EQ(editor::NeuerDateiname("a.b.jpg", "_", ".tif"), "a.b_.tif");

    EXPECT_EQ(editor::EndungDesTyps("*.bmp Windows Bitmap"), ".bmp");
    EXPECT_EQ(editor::EndungDesTyps("*.jpg JPEG Format"), ".jpg");
    EXPECT_EQ(editor::EndungDesTyps("*.PNG portable network grafix"), ".png");
    EXPECT_EQ(editor::EndungDesTyps("*.tif Tag Image File Format"), ".tif");
    EXPECT_EQ(editor::EndungDesTyps("irgendwas"), ".jpg");
}

class StapellaufTest : public testhilfe::AlbumTest {
protected:
    std::string bild(const std::string& name, int32_t b, int32_t h)
    {
        fs::create_directories(fs::path(pfad(name)).parent_path());
        EXPECT_TRUE(imaging::SpeichereDIB(*Bild(b, h, stapellaufMuster), pfad(name), 90)) << name;
        return pfad(name);
    }
    static std::pair<int32_t, int32_t> groesse(const std::string& p)
    {
        imaging::cDIBSection dib;
        dib.CreateFromPicture(imaging::LadeBildDatei(p, album::Ladeumgebung()).bild);
        return {dib.Width(), dib.Height()};
    }
    static std::string magie(const std::string& p)
    {
        const auto b = testhilfe::LiesBytes(p);
        if (b.size() > 3 && b[0] == 0xFF && b[1] == 0xD8)
            return "jpg";
        if (b.size() > 3 && b[0] == 'B' && b[1] == 'M')
            return "bmp";
        if (b.size() > 3 && b[1] == 'P' && b[2] == 'N' && b[3] == 'G')
            return "png";
        if (b.size() > 3 && (b[0] == 'I' || b[0] == 'M') && b[1] == b[0])
            return "tif";
        return "?";
    }
    editor::Stapelergebnis lauf(const Namen& bilder, const Namen& liste, const editor::Stapeloptionen& o)
    {
        editor::Stapellauf stapel(mFortschritt);
        stapel.meldung = [this](const album::Nachricht& n) { mNachrichten.push_back(n); };
        return stapel.Starte(bilder, liste, o);
    }
    int32_t mFortschritt = 0;
    album::Nachrichten mNachrichten;  // what the run handed over, in order
};

TEST_F(StapellaufTest, NeueDateienNamenFormateGroessen)
{
    const Namen bilder{bild("a/a.png", 40, 30), bild("b/a.png", 20, 10), bild("a/c.bmp", 8, 6)};
    fs::create_directories(pfad("aus"));
    const Namen liste{"Kontrast(5)", "Größe(100,100,50,50,True)", ""};
    struct Fall {
        const char* typ;
        const char* endung;
    };
    for (const Fall& f : {Fall{"*.jpg JPEG Format", "jpg"}, Fall{"*.bmp Windows Bitmap", "bmp"},
                          Fall{"*.png portable network grafix", "png"}, Fall{"*.tif Tag Image File Format", "tif"}}) {
        SCOPED_TRACE(f.typ);
        editor::Stapeloptionen o;
        o.verzeichnis = pfad("aus");  // without its "/"
        o.nameAnhaengen = "Neu";
        o.dateityp = f.typ;
        const auto e = lauf(bilder, liste, o);
        const std::string x = std::string(".") + f.endung;
        ASSERT_EQ(e.geschrieben, (Namen{pfad("aus/aNeu" + x), pfad("aus/aNeu1" + x), pfad("aus/cNeu" + x)}));
        for (const std::string& g : e.geschrieben)
            EXPECT_EQ(magie(g), f.endung) << g;
        EXPECT_EQ(groesse(e.geschrieben[0]), std::make_pair(20, 15));
        EXPECT_EQ(groesse(e.geschrieben[1]), std::make_pair(10, 5));
        EXPECT_EQ(groesse(e.geschrieben[2]), std::make_pair(4, 3));
    }
    // A second run never writes over the first one's files.
    editor::Stapeloptionen o;
    o.verzeichnis = pfad("aus/");
    o.nameAnhaengen = "Neu";
    EXPECT_EQ(lauf({bilder[2]}, {""}, o).geschrieben, Namen{pfad("aus/cNeu1.jpg")});
    EXPECT_EQ(groesse(pfad("aus/cNeu1.jpg")), std::make_pair(8, 6));  // an empty list saves unchanged
    EXPECT_TRUE(mNachrichten.empty());
}

// A batch killed while it writes leaves its temporary files in the folder it writes into: the run's
// journal names that folder, so the next start removes them.
TEST_F(StapellaufTest, EinGetoeteterLaufLaesstKeineZwischendateiLiegen)
{
    const Namen bilder{bild("a/a.png", 8, 6)};
    fs::create_directories(pfad("aus"));
    testhilfe::Liegengelassenes getoetet(album::kern().Programmpfad, pfad("aus/"));
    editor::Stapeloptionen o;
    o.verzeichnis = pfad("aus");
    ASSERT_EQ(lauf(bilder, {""}, o).geschrieben.size(), 1u);
    EXPECT_EQ(getoetet.Journale(), 1);
    EXPECT_TRUE(getoetet.RaeumtDerNaechsteStartAuf(album::kern().Programmpfad));
    EXPECT_TRUE(fs::exists(pfad("aus/a.jpg")));
}

TEST_F(StapellaufTest, OhneZielordnerInDenOrdnerDesErstenBildes)
{
    const Namen bilder{bild("a/x.png", 4, 4), bild("b/y.png", 4, 4)};
    editor::Stapeloptionen o;
    const auto e = lauf(bilder, {}, o);
    EXPECT_EQ(e.geschrieben, (Namen{pfad("a/x.jpg"), pfad("a/y.jpg")}));
}

TEST_F(StapellaufTest, Groessenfilter)
{
    const Namen bilder{bild("k.png", 80, 90), bild("l.png", 80, 120), bild("m.png", 100, 50), bild("n.png", 100, 100)};
    editor::Stapeloptionen o;
    o.groessenfilter = true;
    o.verzeichnis = mOrdner;
    const auto e = lauf(bilder, {}, o);
    EXPECT_EQ(e.uebersprungen, 1u);
    EXPECT_EQ(e.geschrieben, (Namen{pfad("l.jpg"), pfad("m.jpg"), pfad("n.jpg")}));
    o.filterBreite = o.filterHoehe = "";  // empty limits skip nothing
    EXPECT_EQ(lauf(bilder, {}, o).uebersprungen, 0u);
}

TEST_F(StapellaufTest, UeberschreibenAmOrtUndJpegDaneben)
{
    const std::string a = bild("a.jpg", 40, 30);
    const std::string p = bild("p.png", 40, 30);
    // A picture in a format the program does not write: a PNG under another ending.
    fs::copy_file(bild("q.png", 40, 30), pfad("g.xyz"));
    bild("g.jpg", 2, 2);  // takes the first name beside it
    const auto gVorher = testhilfe::LiesBytes(pfad("g.xyz"));

    editor::Stapeloptionen o;
    o.ueberschreiben = true;
    const auto e = lauf({a, p, pfad("g.xyz")}, {"Größe(100,100,50,50,True)"}, o);
    EXPECT_EQ(e.geschrieben, (Namen{a, p, pfad("g1.jpg")}));
    EXPECT_EQ(groesse(a), std::make_pair(20, 15));
    EXPECT_EQ(magie(p), "png");
    EXPECT_EQ(groesse(p), std::make_pair(20, 15));
    EXPECT_EQ(testhilfe::LiesBytes(pfad("g.xyz")), gVorher);
    EXPECT_EQ(groesse(pfad("g1.jpg")), std::make_pair(20, 15));
    for (const auto& eintrag : fs::directory_iterator(mOrdner))
        EXPECT_EQ(eintrag.path().string().find("Bris.Bak"), std::string::npos);
    EXPECT_TRUE(mNachrichten.empty());
}

// A source that is a link is the user's own photo: written over, the file it names changes and the
// link stays. A new file replaces a link of its name that leads nowhere, as JPEG and in any other
// format, and never creates the file that link names.
TEST_F(StapellaufTest, VerweiseAmZiel)
{
    const std::string foto = bild("draussen/foto.png", 40, 30);
    fs::create_symlink(foto, pfad("foto.png"));
    for (const char* neu : {"fotoNeu.jpg", "fotoNeu.png"})
        fs::create_symlink(pfad("draussen/nirgends"), pfad(neu));
    editor::Stapeloptionen o;
    o.verzeichnis = mOrdner;
    o.nameAnhaengen = "Neu";
    for (const char* typ : {"*.jpg JPEG Format", "*.png portable network grafix"}) {
        o.dateityp = typ;
        lauf({pfad("foto.png")}, {"Größe(100,100,50,50,True)"}, o);
    }
    for (const char* neu : {"fotoNeu.jpg", "fotoNeu.png"}) {
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(pfad(neu)))) << neu;
        EXPECT_EQ(groesse(pfad(neu)), std::make_pair(20, 15)) << neu;
    }
    EXPECT_FALSE(fs::exists(pfad("draussen/nirgends")));

    o.ueberschreiben = true;
    EXPECT_EQ(lauf({pfad("foto.png")}, {"Größe(100,100,50,50,True)"}, o).geschrieben, Namen{pfad("foto.png")});
    EXPECT_TRUE(fs::is_symlink(pfad("foto.png")));
    EXPECT_EQ(groesse(foto), std::make_pair(20, 15));
    EXPECT_TRUE(mNachrichten.empty());
}

TEST_F(StapellaufTest, FehlerJeEinmalMeldenUndWeitermachen)
{
    album::kern().ProgrammOptionen.Sprache = "englisch";
    const std::string fest = bild("fest.png", 10, 10);
    ::chmod(fest.c_str(), 0444);
    const auto festVorher = testhilfe::LiesBytes(fest);
    testhilfe::SchreibeBytes(pfad("kaputt.jpg"), {0xFF, 0xD8, 0xFF, 0x00, 0x12});
    const std::string gut = bild("gut.png", 10, 10);

    editor::Stapeloptionen o;
    o.ueberschreiben = true;
    const auto e = lauf({fest, pfad("kaputt.jpg"), gut, pfad("fehlt.png")},
                        {"Unbekannt(1)", "Kontrast()", "SW-Photo", ""}, o);
    EXPECT_EQ(e.geschrieben, Namen{gut});
    EXPECT_EQ(e.fehlgeschlagen, 3u);
    EXPECT_EQ(testhilfe::LiesBytes(fest), festVorher);  // refused, never replaced

    std::vector<std::string> texte;
    for (const auto& m : mNachrichten)
        texte.push_back(m.text);
    EXPECT_EQ(texte, (Namen{
                         "Unknown image adjustment skipped: Unbekannt(1)",
                         "Image adjustment with invalid values skipped: Kontrast()",
                         "Error while writing the file: " + fest + "\rThe file or its folder is read-only.",
                         "The picture could not be read: " + pfad("kaputt.jpg"),
                         "The picture could not be read: " + pfad("fehlt.png"),
                     }));
}

// Stopped while a picture is worked on or read: it is not saved, and nothing is said of it, not
// even that it could not be read.
TEST_F(StapellaufTest, AbbrechenZwischenDenDateien)
{
    struct Fall {
        const char* wo;
        bool beimLesen;  // b, damaged, is stopped while it is read; else while its first entry runs
        Namen gesehen;   // the status lines, without the folder
    };
    const Fall faelle[] = {
        {"eintrag", false, {"a.png", "SW-Photo: a.png", "Kontrast: a.png", "b.png", "SW-Photo: b.png"}},
        {"lesen", true, {"a.png", "SW-Photo: a.png", "Kontrast: a.png", "b.png"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wo);
        const std::string ordner = std::string(f.wo) + "/";
        const Namen bilder{bild(ordner + "a.png", 4, 4), bild(ordner + "b.png", 4, 4), bild(ordner + "c.png", 4, 4)};
        if (f.beimLesen)
            testhilfe::SchreibeBytes(bilder[1], {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0});
        editor::Stapellauf stapel(mFortschritt);
        Namen gesehen, meldungen;
        stapel.status = [&](const std::string& text) {
            std::string kurz = text;
            if (const size_t p = kurz.find(pfad(ordner)); p != std::string::npos)
                kurz.erase(p, pfad(ordner).size());
            gesehen.push_back(kurz);
            if (!f.beimLesen && text == "SW-Photo: " + bilder[1])
                stapel.abbrechen = true;
        };
        stapel.umgebung.sucheDatei = [&](std::string& datei) {
            if (f.beimLesen && datei == bilder[1])
                stapel.abbrechen = true;
            return true;
        };
        stapel.meldung = [&](const album::Nachricht& n) { meldungen.push_back(n.text); };
        editor::Stapeloptionen o;
        o.verzeichnis = pfad(ordner + "aus");
        fs::create_directories(o.verzeichnis);
        const auto e = stapel.Starte(bilder, {"SW-Photo", "Kontrast(5)"}, o);
        EXPECT_TRUE(e.abgebrochen);
        EXPECT_EQ(e.geschrieben, Namen{pfad(ordner + "aus/a.jpg")});
        EXPECT_EQ(gesehen, f.gesehen);
        EXPECT_EQ(meldungen, Namen{});
        EXPECT_EQ(e.fehlgeschlagen, 0u);
    }
}

// What a run leaves behind, with the run's folder cut from every path.
struct Spuren {
    Namen geschrieben;
    Namen meldungen;
    std::map<std::string, std::vector<uint8_t>> dateien;  // every file of the folder afterwards
    bool operator==(const Spuren&) const = default;
};

TEST_F(StapellaufTest, MehrereFaedenSchreibenUndMeldenWieEiner)
{
    album::kern().ProgrammOptionen.Sprache = "englisch";
    struct Fall {
        const char* name;
        bool ueberschreiben;
    };
    for (const Fall fall : {Fall{"neue Dateien", false}, Fall{"ueberschreiben", true}}) {
        std::map<int, Spuren> spuren;
        // -7: seven threads with room in memory for one picture at a time.
        for (const int lauf_ : {1, 2, 7, -7}) {
            const int faeden = std::abs(lauf_);
            const std::string ordner = std::string(fall.name) + std::to_string(lauf_) + "/";
            const auto kurz = [&](std::string text) {
                for (size_t p; (p = text.find(pfad(ordner))) != std::string::npos;)
                    text.erase(p, pfad(ordner).size());
                return text;
            };
            Namen bilder;
            for (const char* name : {"a.jpg", "b.jpg", "a.png", "c.jpg", "d.jpg", "e.jpg", "f.jpg"})
                bilder.push_back(bild(ordner + name, 9 + static_cast<int32_t>(bilder.size()), 7));
            const std::string fest = bilder[4];
            ::chmod(fest.c_str(), 0444);
            testhilfe::SchreibeBytes(pfad(ordner + "kaputt.jpg"), {0xFF, 0xD8, 0xFF, 0x00, 0x12});
            bilder.insert(bilder.begin() + 3, pfad(ordner + "kaputt.jpg"));
            bilder.push_back(bilder[0]);  // twice: written over, the second turn works on the first's result
            bilder.push_back(bilder[1]);
            editor::Stapeloptionen o;
            o.ueberschreiben = fall.ueberschreiben;
            o.verzeichnis = pfad(ordner + "aus");
            fs::create_directories(o.verzeichnis);
            testhilfe::SchreibeBytes(o.verzeichnis + "/b.jpg", {1, 2, 3});  // taken: the first b gets "b1.jpg"
            mNachrichten.clear();

            platform::SetzeFaeden(faeden);
            platform::SetzeBildspeicher(lauf_ < 0 ? 1 : 0);
            const auto e = lauf(bilder, {"Kontrast(5)", "Unbekannt(1)", "Schärfen(10)"}, o);
            platform::SetzeFaeden(0);
            platform::SetzeBildspeicher(0);

            Spuren& s = spuren[lauf_];
            for (const auto& datei : e.geschrieben)
                s.geschrieben.push_back(kurz(datei));
            for (const auto& m : mNachrichten)
                s.meldungen.push_back(kurz(m.text));
            for (const auto& eintrag : fs::recursive_directory_iterator(pfad(ordner)))
                if (eintrag.is_regular_file())
                    s.dateien[kurz(eintrag.path().string())] = testhilfe::LiesBytes(eintrag.path().string());
            ::chmod(fest.c_str(), 0644);
        }
        Namen erwartet{"Unknown image adjustment skipped: Unbekannt(1)", "The picture could not be read: kaputt.jpg"};
        if (fall.ueberschreiben)
            erwartet.push_back("Error while writing the file: d.jpg\rThe file or its folder is read-only.");  // refused, never replaced
        EXPECT_EQ(spuren[1].meldungen, erwartet) << fall.name;
        EXPECT_EQ(spuren[2], spuren[1]) << fall.name;
        EXPECT_EQ(spuren[7], spuren[1]) << fall.name;
        EXPECT_EQ(spuren[-7], spuren[1]) << fall.name;
    }
}

// The sizes a list may ask are bounded: a fixed size beyond the bound refuses the run before any
// picture is read; one that comes from a share of a picture is reported as invalid at it.
TEST_F(StapellaufTest, ZuGrosseBilderWerdenVorDerArbeitAbgelehnt)
{
    album::kern().ProgrammOptionen.Sprache = "englisch";
    const Namen bilder{bild("a.png", 100, 100), bild("b.png", 20, 20)};
    const auto vorher = testhilfe::LiesBytes(bilder[0]);
    editor::Stapeloptionen o;
    o.ueberschreiben = true;
    const auto e = lauf(bilder, {"Kontrast(5)", "Größe(18000,18000,100,100,False)"}, o);
    EXPECT_TRUE(e.abgebrochen);
    EXPECT_TRUE(e.geschrieben.empty());
    EXPECT_EQ(testhilfe::LiesBytes(bilder[0]), vorher);
    ASSERT_EQ(mNachrichten.size(), 1u);
    EXPECT_EQ(mNachrichten[0].text, "The image adjustment asks for a picture too large (at most 100 million pixels), "
                                    "the batch run does not start: Größe(18000,18000,100,100,False)");

    mNachrichten.clear();
    const auto anteil = lauf(bilder, {"Größe(0,0,12000,12000,True)"}, o);
    EXPECT_FALSE(anteil.abgebrochen);
    EXPECT_EQ(anteil.geschrieben, bilder);  // written unchanged in size, the entry skipped
    EXPECT_EQ(groesse(bilder[0]), std::make_pair(100, 100));
    EXPECT_EQ(groesse(bilder[1]), std::make_pair(2400, 2400));
    ASSERT_EQ(mNachrichten.size(), 1u);
    EXPECT_EQ(mNachrichten[0].text, "Image adjustment with invalid values skipped: Größe(0,0,12000,12000,True)");
}

}  // namespace
