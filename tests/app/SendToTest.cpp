#include "app/SendTo.h"

#include <cstdlib>
#include <filesystem>

#include "support/TestUmgebung.h"

using namespace start;
namespace fs = std::filesystem;

namespace {

std::string lies(const std::string& pfad)
{
    const auto b = testhilfe::LiesBytes(pfad);
    return {b.begin(), b.end()};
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

    const std::string ordner = daten + "/applications/Brisora/";
    EXPECT_EQ(std::distance(fs::directory_iterator(ordner), {}), 3);
    const std::string rot = lies(ordner + "BRRedEye.desktop");
    EXPECT_NE(rot.find("\nName=BRRedEye\n"), std::string::npos);
    EXPECT_NE(rot.find("\nExec=\"/opt/Bris ora/brisora\" /r %F\n"), std::string::npos);
    EXPECT_NE(rot.find("\nPath=/opt/Bris ora\n"), std::string::npos);
    EXPECT_NE(rot.find("\nComment=ShellLink Sample\n"), std::string::npos);
    EXPECT_NE(lies(ordner + "BRRezise.desktop").find(" /g %F\n"), std::string::npos);
    EXPECT_NE(lies(ordner + "BRDesign.desktop").find(" /b %F\n"), std::string::npos);

    const std::string haupt = lies(daten + "/applications/brisora.desktop");
    EXPECT_NE(haupt.find("\nExec=\"/opt/Bris ora/brisora\" %f\n"), std::string::npos);
    EXPECT_NE(haupt.find("MimeType=application/x-brisora-album;application/x-brisora-page;"), std::string::npos);
    EXPECT_NE(lies(daten + "/mime/packages/brisora.xml").find("<glob pattern=\"*.apr\"/>"), std::string::npos);

    // A second start leaves everything as it is, even an entry the user removed.
    fs::remove(ordner + "BRRezise.desktop");
    LegeStartEintraegeAn(programm, [&] { ++angelegt; });
    EXPECT_EQ(angelegt, 1);
    EXPECT_FALSE(fs::exists(ordner + "BRRezise.desktop"));
    EXPECT_FALSE(ErzeugeVerknuepfung(ordner + "x.desktop", "x", "", "", "", "", "", false));
    EXPECT_FALSE(fs::exists(ordner + "x.desktop"));
    ::unsetenv("XDG_DATA_HOME");
}
