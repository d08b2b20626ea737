#include "app/SendTo.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>
#include <vector>

#include <signal.h>
#include <sys/wait.h>

#include "album/Kern.h"
#include "platform/Arbeitsauftrag.h"
#include "platform/Begrenzterlauf.h"
#include "support/TestUmgebung.h"
#include "support/WarteBis.h"

using namespace start;
using album::kern;
namespace fs = std::filesystem;

namespace {

std::string lies(const std::string& pfad)
{
    const auto b = testhilfe::LiesBytes(pfad);
    return {b.begin(), b.end()};
}

// Waits until the desktop's tool, run beside the window, has ended and was reaped.
bool typdatenbankGebaut()
{
    return testhilfe::WarteBis([] { return platform::OffeneAuftraege() == 0; });
}

// Whether the test process has no child left, running or ended and not reaped.
bool keinKind()
{
    int status = 0;
    return ::waitpid(-1, &status, WNOHANG) < 0 && errno == ECHILD;
}

}  // namespace

TEST(SendTo, ExecArgumenteWerdenMaskiert)
{
    struct Fall {
        std::string argument, erwartet;
    };
    for (const Fall& f : {Fall{"/usr/bin/brisora", "/usr/bin/brisora"}, Fall{"/r", "/r"},
                          Fall{"/opt/Mein Programm/brisora", "\"/opt/Mein Programm/brisora\""},
                          Fall{"/a/$HOME`x`", "\"/a/\\$HOME\\`x\\`\""}, Fall{"/a/100%", "/a/100%%"},
                          Fall{"/a\\b", "\"/a\\\\b\""}, Fall{"", "\"\""}}) {
        EXPECT_EQ(ExecArgument(f.argument), f.erwartet) << f.argument;
    }
}

using SendToTest = testhilfe::AlbumTest;

TEST_F(SendToTest, StartEintraegeEinmalAnlegen)
{
    const std::string daten = pfad("daten");
    ::setenv("XDG_DATA_HOME", daten.c_str(), 1);
    int angelegt = 0;
    const std::string programm = "/opt/Bris ora/brisora";
    LegeStartEintraegeAn(programm, [&] { ++angelegt; });
    EXPECT_EQ(angelegt, 1);
    ASSERT_TRUE(typdatenbankGebaut());

    const std::string ordner = daten + "/applications/Brisora/";
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), {}), 3);
    const std::string rot = lies(ordner + "BRRedEye.desktop");
    EXPECT_NE(rot.find("\nName=BRRedEye\n"), std::string::npos);
    EXPECT_NE(rot.find("\nExec=\"/opt/Bris ora/brisora\" /r %F\n"), std::string::npos);
    EXPECT_NE(rot.find("\nPath=/opt/Bris ora\n"), std::string::npos);
    EXPECT_NE(rot.find("\nComment=ShellLink Sample\n"), std::string::npos);
    EXPECT_NE(lies(ordner + "BRRezise.desktop").find(" /g %F\n"), std::string::npos);
    EXPECT_NE(lies(ordner + "BRDesign.desktop").find(" /b %F\n"), std::string::npos);
    // The explorer's "Senden An" offers the same three.
    for (const char* eintrag : {"BRRedEye.desktop", "BRRezise.desktop", "BRDesign.desktop"})
        EXPECT_EQ(lies(kern().Programmpfad + "SendTo/" + eintrag), lies(ordner + eintrag)) << eintrag;

    const std::string haupt = lies(daten + "/applications/brisora.desktop");
    EXPECT_NE(haupt.find("\nExec=\"/opt/Bris ora/brisora\" %f\n"), std::string::npos);
    EXPECT_NE(haupt.find("MimeType=application/x-brisora-album;application/x-brisora-page;"), std::string::npos);
    EXPECT_NE(lies(daten + "/mime/packages/brisora.xml").find("<glob pattern=\"*.apr\"/>"), std::string::npos);

    // A second start leaves everything as it is, even an entry the user removed.
    fs::remove(ordner + "BRRezise.desktop");
    LegeStartEintraegeAn(programm, [&] { ++angelegt; });
    EXPECT_EQ(angelegt, 1);
    EXPECT_FALSE(fs::exists(ordner + "BRRezise.desktop"));
    fs::remove(kern().Programmpfad + "SendTo/BRRezise.desktop");
    LegeStartEintraegeAn(programm);
    EXPECT_FALSE(fs::exists(kern().Programmpfad + "SendTo/BRRezise.desktop"));
    EXPECT_FALSE(ErzeugeVerknuepfung(ordner + "x.desktop", "x", "", "", "", "", "", false));
    EXPECT_FALSE(fs::exists(ordner + "x.desktop"));
    EXPECT_TRUE(typdatenbankGebaut());
    ::unsetenv("XDG_DATA_HOME");
}

namespace {

// The output of a fixed command line, run through the shell.
std::string ausgabe(const std::string& befehl)
{
    std::string text;
    if (FILE* rohr = ::popen(befehl.c_str(), "r")) {
        char puffer[256];
        while (std::fgets(puffer, sizeof puffer, rohr))
            text += puffer;
        ::pclose(rohr);
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    return text;
}

// Sets environment variables for the test's life and puts the old values back.
class Umgebung {
public:
    void setze(const char* name, const std::string& wert)
    {
        const char* alt = std::getenv(name);
        mAlt.emplace_back(name, alt ? std::optional<std::string>(alt) : std::nullopt);
        ::setenv(name, wert.c_str(), 1);
    }
    ~Umgebung()
    {
        for (auto it = mAlt.rbegin(); it != mAlt.rend(); ++it)
            if (it->second)
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                ::unsetenv(it->first.c_str());
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> mAlt;
};

}  // namespace

TEST_F(SendToTest, ErsterStartMachtSichNichtZumStandardFuerBilder)
{
    ASSERT_FALSE(ausgabe("command -v xdg-mime").empty()) << "xdg-mime is missing: scripts/deps.sh installs xdg-utils";
    // Another viewer handles pictures: chosen by the user for PNG, for JPEG only by the system's
    // entries (no choice made).
    const std::string heim = pfad("heim");
    const std::string system = pfad("system");
    fs::create_directories(heim + "/.config");
    fs::create_directories(system + "/applications");
    std::ofstream(system + "/applications/betrachter.desktop")
        << "[Desktop Entry]\nType=Application\nName=Betrachter\nExec=/bin/true %f\nMimeType=image/jpeg;image/png;\n";
    std::ofstream(system + "/applications/mimeinfo.cache")
        << "[MIME Cache]\nimage/jpeg=betrachter.desktop;\nimage/png=betrachter.desktop;\n";
    const std::string gewaehlt = "[Default Applications]\nimage/png=betrachter.desktop\n";
    std::ofstream(heim + "/.config/mimeapps.list") << gewaehlt;

    Umgebung umgebung;
    umgebung.setze("HOME", heim);
    umgebung.setze("XDG_CONFIG_HOME", heim + "/.config");
    umgebung.setze("XDG_CONFIG_DIRS", pfad("systemkonfiguration"));
    umgebung.setze("XDG_DATA_HOME", heim + "/.local/share");
    umgebung.setze("XDG_DATA_DIRS", system);
    umgebung.setze("XDG_CURRENT_DESKTOP", "X-Generic");
    for (const char* typ : {"image/jpeg", "image/png"})
        ASSERT_EQ(ausgabe(std::string("xdg-mime query default ") + typ), "betrachter.desktop") << typ;

    LegeStartEintraegeAn("/usr/bin/brisora");
    ASSERT_TRUE(typdatenbankGebaut());
    ASSERT_TRUE(fs::exists(heim + "/.local/share/applications/Brisora/BRRedEye.desktop"));
    for (const char* typ : {"image/jpeg", "image/png"})
        EXPECT_EQ(ausgabe(std::string("xdg-mime query default ") + typ), "betrachter.desktop") << typ;
    EXPECT_EQ(lies(heim + "/.config/mimeapps.list"), gewaehlt);
    EXPECT_FALSE(fs::exists(heim + "/.local/share/applications/mimeapps.list"));
}

namespace {

// A stand-in for the desktop's tool, first in the search path while it lives, with `skript` as its
// body ($1: the database's folder). What it notes goes into the test's folder.
class Typwerkzeug {
public:
    Typwerkzeug(const std::string& ordner, const std::string& skript)
    {
        fs::create_directories(ordner);
        const std::string datei = ordner + "/update-mime-database";
        std::ofstream(datei) << "#!/bin/sh\n" << skript;
        fs::permissions(datei, fs::perms::owner_all);
        mUmgebung.setze("PATH", ordner + ":" + std::getenv("PATH"));
    }

private:
    Umgebung mUmgebung;
};

}  // namespace

TEST_F(SendToTest, DateitypenNurBeiNeuerOderGeaenderterDefinitionRegistrieren)
{
    // A stand-in for the desktop's tool, first in the search path: it notes each run and builds a
    // database of one type, as the real one does for our definition.
    const std::string protokoll = pfad("laeufe.txt");
    const Typwerkzeug werkzeug(pfad("werkzeuge"), "echo \"$1\" >>'" + protokoll +
                                                      "'\nmkdir -p \"$1/application\" && : >\"$1/application/x-brisora-album.xml\"\n");
    Umgebung umgebung;
    const std::string daten = pfad("daten");
    umgebung.setze("XDG_DATA_HOME", daten);
    const std::string mime = daten + "/mime";
    const auto laeufe = [&] { return std::ranges::count(lies(protokoll), '\n'); };

    LegeStartEintraegeAn("/usr/bin/brisora");  // a first start
    ASSERT_TRUE(typdatenbankGebaut());
    EXPECT_EQ(laeufe(), 1);
    EXPECT_EQ(lies(protokoll), mime + "\n");
    const std::string definition = lies(mime + "/packages/brisora.xml");
    EXPECT_NE(definition.find("<glob pattern=\"*.apg\"/>"), std::string::npos);
    LegeStartEintraegeAn("/usr/bin/brisora");  // every later start with all in place
    EXPECT_FALSE(RegistriereDateitypen(mime));
    EXPECT_EQ(laeufe(), 1);

    // An update brings another definition; a database that lost our type is built again too.
    testhilfe::SchreibeBytes(mime + "/packages/brisora.xml", {'<', '/', '>'});
    LegeStartEintraegeAn("/usr/bin/brisora");
    ASSERT_TRUE(typdatenbankGebaut());
    EXPECT_EQ(laeufe(), 2);
    EXPECT_EQ(lies(mime + "/packages/brisora.xml"), definition);
    fs::remove(mime + "/application/x-brisora-album.xml");
    EXPECT_TRUE(RegistriereDateitypen(mime));
    ASSERT_TRUE(typdatenbankGebaut());
    EXPECT_EQ(laeufe(), 3);
    EXPECT_FALSE(RegistriereDateitypen(mime));
    EXPECT_EQ(laeufe(), 3);
}

// The tool runs beside the window: the start goes on at once, while it still runs, and it is
// reaped once it has ended.
TEST_F(SendToTest, DieTypdatenbankWirdNebenDemFensterGebaut)
{
    const std::string begonnen = pfad("begonnen"), frei = pfad("frei"), ende = pfad("ende");
    // It waits for the test's word, at most half a minute.
    const Typwerkzeug werkzeug(pfad("werkzeuge"), ": >'" + begonnen + "'\ni=0\nwhile [ ! -e '" + frei +
                                                      "' ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done\nmkdir -p "
                                                      "\"$1/application\" && : >\"$1/application/x-brisora-album.xml\"\n: >'" +
                                                      ende + "'\n");
    const std::string mime = pfad("daten/mime");
    EXPECT_TRUE(RegistriereDateitypen(mime));
    ASSERT_TRUE(testhilfe::WarteBis([&] { return fs::exists(begonnen); }));
    EXPECT_FALSE(fs::exists(ende)) << "the start waited for the desktop's tool";
    testhilfe::SchreibeBytes(frei, {});
    ASSERT_TRUE(typdatenbankGebaut());
    EXPECT_TRUE(fs::exists(ende));
    EXPECT_TRUE(keinKind());
    EXPECT_FALSE(RegistriereDateitypen(mime));
}

// A tool that hangs is ended at its bound, or at the program's end, whichever comes first, and
// reaped; the definition goes with it, so the next start builds the database again.
TEST_F(SendToTest, EineHaengendeTypdatenbankWirdBeendet)
{
    const std::string begonnen = pfad("begonnen");
    const Typwerkzeug werkzeug(pfad("werkzeuge"), "echo $$ >'" + begonnen + "'\nexec sleep 20\n");
    const std::string mime = pfad("daten/mime");
    struct Fall {
        const char* name;
        std::chrono::milliseconds frist;
        bool programmende;
    };
    for (const Fall& f : {Fall{"its bound", std::chrono::milliseconds(300), false},
                          Fall{"the program's end", kTypdatenbankFrist, true}}) {
        fs::remove(begonnen);
        EXPECT_TRUE(RegistriereDateitypen(mime, f.frist)) << f.name;
        if (f.programmende) {
            ASSERT_TRUE(testhilfe::WarteBis([&] { return !lies(begonnen).empty(); })) << f.name;
            platform::BeendeBegrenzteLaeufe();
        }
        const bool beendet = typdatenbankGebaut();
        if (const std::string pid = lies(begonnen); !beendet && !pid.empty()) {
            ::kill(std::stoi(pid), SIGKILL);
            ::waitpid(std::stoi(pid), nullptr, 0);
        }
        ASSERT_TRUE(beendet) << f.name;
        EXPECT_TRUE(keinKind()) << f.name;
        EXPECT_FALSE(fs::exists(mime + "/packages/brisora.xml")) << f.name;
    }
}
