#include "platform/Programmordner.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "platform/Pruefsumme.h"
#include "support/Zeitordner.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

void schreibe(const fs::path& pfad, const std::string& inhalt)
{
    fs::create_directories(pfad.parent_path());
    std::ofstream(pfad) << inhalt;
}

std::string lies(const fs::path& pfad)
{
    std::ifstream datei(pfad);
    return {std::istreambuf_iterator<char>(datei), {}};
}

// Sets an environment variable for the lifetime of the object.
class Umgebung {
public:
    Umgebung(const char* name, const char* wert) : mName(name)
    {
        if (const char* alt = std::getenv(name))
            mAlt = alt;
        if (wert)
            ::setenv(name, wert, 1);
        else
            ::unsetenv(name);
    }
    ~Umgebung()
    {
        if (mAlt)
            ::setenv(mName, mAlt->c_str(), 1);
        else
            ::unsetenv(mName);
    }

private:
    const char* mName;
    std::optional<std::string> mAlt;
};

}  // namespace

TEST(Programmordner, UmgebungBestimmtDenOrdner)
{
    {
        Umgebung home("BRISORA_HOME", "/tmp/eigen");
        EXPECT_EQ(ErmittleProgrammpfad(), "/tmp/eigen/");
    }
    Umgebung ohne("BRISORA_HOME", nullptr);
    Umgebung heim("HOME", "/home/anna");
    {
        Umgebung xdg("XDG_DATA_HOME", "/daten");
        EXPECT_EQ(ErmittleProgrammpfad(), "/daten/brisora/");
    }
    {
        Umgebung xdg("XDG_DATA_HOME", "relativ");  // not absolute: ignored as XDG says
        EXPECT_EQ(ErmittleProgrammpfad(), "/home/anna/.local/share/brisora/");
    }
}

// The desktop's pictures folder as `xdg-user-dir PICTURES` names it, and new albums in its folder
// "Brisora".
TEST(Programmordner, BilderordnerDesDesktops)
{
    const std::string vorlage = testhilfe::NeuerOrdner("benutzerordner");
    ASSERT_FALSE(vorlage.empty());
    const fs::path konfiguration = vorlage;
    Umgebung heim("HOME", "/home/anna");
    Umgebung xdg("XDG_CONFIG_HOME", konfiguration.c_str());
    struct Fall {
        const char* name;
        const char* datei;  // nullptr: none
        const char* erwartet;
    };
    for (const Fall& f : {
             Fall{"keine Datei", nullptr, "/home/anna/Pictures/"},
             Fall{"im Heim",
                  "# von xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                  "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n",
                  "/home/anna/Bilder/"},
             Fall{"absolut, mit Leerzeichen", "  XDG_PICTURES_DIR=\"/daten/Meine \\\"Fotos\\\"\"",
                  "/daten/Meine \"Fotos\"/"},
             Fall{"auskommentiert", "#XDG_PICTURES_DIR=\"$HOME/Alt\"\n", "/home/anna/Pictures/"},
             Fall{"relativ: nicht zu gebrauchen", "XDG_PICTURES_DIR=\"Bilder\"\n", "/home/anna/Pictures/"},
             Fall{"ohne Anführung", "XDG_PICTURES_DIR=$HOME/Bilder\n", "/home/anna/Pictures/"},
         }) {
        fs::remove(konfiguration / "user-dirs.dirs");
        if (f.datei)
            std::ofstream(konfiguration / "user-dirs.dirs") << f.datei;
        EXPECT_EQ(Bilderordner(), f.erwartet) << f.name;
        EXPECT_EQ(Albumablage(), std::string(f.erwartet) + "Brisora/") << f.name;
    }
    {
        Umgebung ohneHeim("HOME", nullptr);
        EXPECT_EQ(Albumablage(), "");
    }
}

TEST(Programmordner, KopiertNurFehlendeRessourcen)
{
    const std::string vorlage = testhilfe::NeuerOrdner("prog");
    ASSERT_FALSE(vorlage.empty());
    const fs::path wurzel = vorlage;
    schreibe(wurzel / "res/album.vor", "neu");
    schreibe(wurzel / "res/Vorlagen/Blau.vor", "blau");
    schreibe(wurzel / "prog/album.vor", "vom Benutzer geändert");
    fs::permissions(wurzel / "res/Vorlagen/Blau.vor", fs::perms::owner_read | fs::perms::group_read);

    const std::string programm = (wurzel / "prog").string() + "/";
    EXPECT_FALSE(RichteProgrammordnerEin(programm, (wurzel / "res").string() + "/"));

    EXPECT_EQ(lies(wurzel / "prog/album.vor"), "vom Benutzer geändert");
    EXPECT_EQ(lies(wurzel / "prog/Vorlagen/Blau.vor"), "blau");
    // A read-only shipped file becomes the user's own, writable copy.
    EXPECT_NE(fs::status(wurzel / "prog/Vorlagen/Blau.vor").permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_FALSE(TestmodusMarkeVorhanden(programm));
    fs::create_directory(wurzel / "prog/testmodus.txt");  // a folder of that name counts too
    EXPECT_TRUE(TestmodusMarkeVorhanden(programm));

    EXPECT_FALSE(RichteProgrammordnerEin((wurzel / "neu/tief").string() + "/", ""));
    EXPECT_TRUE(fs::is_directory(wurzel / "neu/tief"));
}

// An updated program brings its new shipped files into a program folder an older version filled: a
// file the user never changed is replaced, one the user changed stays, and so does a link of theirs
// in the place of one. The older version kept no record of what it copied in; the shipped files
// list what earlier versions shipped. From then on the record of what was copied in tells.
TEST(Programmordner, NeueRessourcenErsetzenNurWasDerBenutzerNieGeaendertHat)
{
    const std::string vorlage = testhilfe::NeuerOrdner("prog");
    ASSERT_FALSE(vorlage.empty());
    const fs::path wurzel = vorlage;
    const fs::path prog = wurzel / "prog";
    const fs::path res = wurzel / "res";
    const auto summe = [](const std::string& text) {
        return Sha256({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    };
    struct Datei {
        const char* name;
        const char* inhalt;
    };
    const auto liefere = [&](std::initializer_list<Datei> dateien) {
        for (const Datei& d : dateien)
            schreibe(res / d.name, d.inhalt);
    };
    const auto pruefe = [&](std::initializer_list<Datei> erwartet) {
        ASSERT_FALSE(RichteProgrammordnerEin(prog.string() + "/", res.string() + "/"));
        for (const Datei& d : erwartet)
            EXPECT_EQ(lies(prog / d.name), d.inhalt) << d.name;
    };

    // What the older version copied in, and what the user made of it.
    schreibe(prog / "suchscr.js", "suche 1");
    schreibe(prog / "brlake.js", "see 1");
    schreibe(prog / "Vorlagen/Blau.vor", "blau 1, vom Benutzer geändert");
    schreibe(wurzel / "eigen.js", "eigen");
    fs::create_symlink(wurzel / "eigen.js", prog / "brrain.js");
    schreibe(res / ".frueher-ausgeliefert", summe("suche 1") + " suchscr.js\n" + summe("see 1") + " brlake.js\n" +
                                                 summe("blau 1") + " Vorlagen/Blau.vor\n" + summe("regen 1") +
                                                 " brrain.js\n");
    liefere({{"suchscr.js", "suche 2"}, {"brlake.js", "see 1"}, {"Vorlagen/Blau.vor", "blau 2"},
             {"brrain.js", "regen 2"}, {"Menü/mtmcode.js", "menü 2"}});
    pruefe({{"suchscr.js", "suche 2"}, {"brlake.js", "see 1"}, {"Vorlagen/Blau.vor", "blau 1, vom Benutzer geändert"},
            {"Menü/mtmcode.js", "menü 2"}});
    EXPECT_TRUE(fs::is_symlink(prog / "brrain.js"));
    EXPECT_EQ(lies(wurzel / "eigen.js"), "eigen");
    EXPECT_FALSE(fs::exists(prog / ".frueher-ausgeliefert"));

    // The next version: the record tells what the user changed since.
    schreibe(prog / "Menü/mtmcode.js", "menü 2, vom Benutzer geändert");
    liefere({{"suchscr.js", "suche 3"}, {"Menü/mtmcode.js", "menü 3"}, {"Vorlagen/Blau.vor", "blau 3"}});
    pruefe({{"suchscr.js", "suche 3"}, {"Menü/mtmcode.js", "menü 2, vom Benutzer geändert"},
            {"Vorlagen/Blau.vor", "blau 1, vom Benutzer geändert"}, {"brlake.js", "see 1"}});
}
