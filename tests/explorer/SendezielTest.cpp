// The Send To entries: names, captions, and the argument lists that run them on a file.

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "support/TestUmgebung.h"
#include "tools/explorer/Sendeziel.h"

namespace {

using namespace explorer;
namespace fs = std::filesystem;

class SendezielTest : public testhilfe::AlbumTest {
protected:
    // The folder is made on first use, and making it again does no harm. Writing a name a second
    // time replaces its content.
    void lege(const std::string& name, const std::string& inhalt = "")
    {
        fs::create_directories(pfad("SendTo"));
        std::ofstream(pfad("SendTo/") + name) << inhalt;
    }
};

TEST_F(SendezielTest, EintraegeInNamensfolgeHoechstensVierzehn)
{
    // The entries are made out of order to show the sorting; the hidden file and the subfolder
    // must not appear among them.
    lege("Notepad.lnk");
    lege("Archiv.DeskLink");
    lege("Empfaenger.MAPIMail");
    lege(".versteckt");
    fs::create_directories(pfad("SendTo/Ordner"));
    EXPECT_EQ(SendToEintraege(pfad("SendTo")),
              (std::vector<std::string>{"Archiv.DeskLink", "Empfaenger.MAPIMail", "Notepad.lnk"}));
    // Twenty more files bring the total to 23, so the list has to be cut at kSendToHoechstens.
    for (int i = 0; i < 20; ++i)
        lege("z" + std::to_string(100 + i));
    EXPECT_EQ(SendToEintraege(pfad("SendTo")).size(), kSendToHoechstens);
    // The title ends at the first dot, not the last: "my.backup.lnk" becomes "my".
    EXPECT_EQ(SendToTitel("my.backup.lnk"), "my");
    EXPECT_EQ(SendToTitel("ohnePunkt"), "ohnePunkt");
    EXPECT_TRUE(SendToEintraege(pfad("fehlt")).empty());
}

TEST_F(SendezielTest, DateinameWirdNieZumBefehl)
{
    // The name holds a quote, a semicolon and a $( ), which a shell would act on. Each result is a
    // program with a list of arguments, and the name must arrive there unchanged as one argument.
    const std::string boese = "/b/x\"; rm -rf ~ $(id).jpg";
    const std::vector<std::string> eine{boese};
    EXPECT_EQ(SendToBefehle(pfad("SendTo"), "Empfaenger.MAPIMail", eine),
              (std::vector<Startbefehl>{{"xdg-email", {"--attach", boese}}}));
    // An entry that is neither a mail target nor a .desktop file is itself the program, started by
    // its full path.
    EXPECT_EQ(SendToBefehle(pfad("SendTo"), "my.backup.lnk", eine),
              (std::vector<Startbefehl>{{pfad("SendTo/my.backup.lnk"), {boese}}}));
    // Just the Exec line of the [Desktop Entry] group counts; the one of the later action group is
    // passed over. %U is replaced by the file.
    lege("gimp.desktop", "[Desktop Entry]\nName=GIMP\nExec=gimp-2.10 --new-instance %U\n[Desktop Action x]\nExec=nein\n");
    EXPECT_EQ(SendToBefehle(pfad("SendTo"), "gimp.desktop", eine),
              (std::vector<Startbefehl>{{"gimp-2.10", {"--new-instance", boese}}}));
    // The quotes keep a program path with a space in one word. %i drops out, and as no field code
    // takes a file, the file is added at the end.
    lege("ohne.desktop", "[Desktop Entry]\nExec=\"/opt/mein prog\" -x %i\n");
    EXPECT_EQ(SendToBefehle(pfad("SendTo"), "ohne.desktop", eine),
              (std::vector<Startbefehl>{{"/opt/mein prog", {"-x", boese}}}));
    // Without an Exec line there is nothing to start, so the result is empty.
    lege("leer.desktop", "[Desktop Entry]\nName=leer\n");
    EXPECT_TRUE(SendToBefehle(pfad("SendTo"), "leer.desktop", eine).empty());
}

// Every chosen file goes to the entry: all in one run where the entry takes a list (%F, %U, no
// field code, a program, a mail), one run per file where it takes one (%f, %u); no file, no run.
TEST_F(SendezielTest, JedeGewaehlteDateiWirdGesendet)
{
    const std::vector<std::string> zwei{"/b/eins.tif", "/b/zwei drei.jpg"};
    lege("liste.desktop", "[Desktop Entry]\nExec=\"/opt/b r/brisora\" /g %F\n");
    lege("eine.desktop", "[Desktop Entry]\nExec=viewer --file=%f\n");
    lege("ohne.desktop", "[Desktop Entry]\nExec=viewer -a\n");
    struct Fall {
        const char* eintrag;
        std::vector<Startbefehl> befehle;
    };
    // A field code may stand inside a word: --file=%f becomes --file=/b/eins.tif, with the second
    // file in a run of its own. The mail entry repeats --attach before each file.
    const Fall faelle[] = {
        {"liste.desktop", {{"/opt/b r/brisora", {"/g", "/b/eins.tif", "/b/zwei drei.jpg"}}}},
        {"eine.desktop", {{"viewer", {"--file=/b/eins.tif"}}, {"viewer", {"--file=/b/zwei drei.jpg"}}}},
        {"ohne.desktop", {{"viewer", {"-a", "/b/eins.tif", "/b/zwei drei.jpg"}}}},
        {"prog", {{pfad("SendTo/prog"), zwei}}},
        {"An.MAPIMail", {{"xdg-email", {"--attach", "/b/eins.tif", "--attach", "/b/zwei drei.jpg"}}}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(SendToBefehle(pfad("SendTo"), f.eintrag, zwei), f.befehle) << f.eintrag;
        EXPECT_TRUE(SendToBefehle(pfad("SendTo"), f.eintrag, {}).empty()) << f.eintrag;
    }
}

TEST(ExecWorteTest, AnfuehrungenUndFeldcodes)
{
    // ExecWorte reports through code which kind of file field it met. Each call sets it anew: it
    // goes back to Keiner below after having been EineDatei.
    Feldcode code = Feldcode::Keiner;
    // Outside quotes the backslash in c\d stays, %% becomes one percent sign, and %f takes the
    // first of the two files.
    EXPECT_EQ(ExecWorte(R"(prog "a b" c\d 100%% %f)", {"/x y", "/z"}, code),
              (std::vector<std::string>{"prog", "a b", "c\\d", "100%", "/x y"}));
    EXPECT_EQ(code, Feldcode::EineDatei);
    // Inside quotes \" gives a plain quote. %c and %k vanish without leaving an empty word, and
    // the file is not added here: that is left to SendToBefehle, which can tell from Keiner that
    // it is needed.
    EXPECT_EQ(ExecWorte(R"(prog "say \"hi\"" %c %k)", {"/f"}, code), (std::vector<std::string>{"prog", "say \"hi\""}));
    EXPECT_EQ(code, Feldcode::Keiner);
    // %U turns into one word per file at its own place, so -x stays behind them.
    EXPECT_EQ(ExecWorte("prog %U -x", {"/a", "/b"}, code), (std::vector<std::string>{"prog", "/a", "/b", "-x"}));
    EXPECT_EQ(code, Feldcode::Dateien);
}

}  // namespace
