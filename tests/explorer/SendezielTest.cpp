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
    void lege(const std::string& name, const std::string& inhalt = "")
    {
        fs::create_directories(pfad("SendTo"));
        std::ofstream(pfad("SendTo/") + name) << inhalt;
    }
};

TEST_F(SendezielTest, EintraegeInNamensfolgeHoechstensVierzehn)
{
    lege("Notepad.lnk");
    lege("Archiv.DeskLink");
    lege("Empfaenger.MAPIMail");
    lege(".versteckt");
    fs::create_directories(pfad("SendTo/Ordner"));
    EXPECT_EQ(SendToEintraege(pfad("SendTo")),
              (std::vector<std::string>{"Archiv.DeskLink", "Empfaenger.MAPIMail", "Notepad.lnk"}));
    for (int i = 0; i < 20; ++i)
        lege("z" + std::to_string(100 + i));
    EXPECT_EQ(SendToEintraege(pfad("SendTo")).size(), kSendToHoechstens);
    EXPECT_EQ(SendToTitel("my.backup.lnk"), "my");
    EXPECT_EQ(SendToTitel("ohnePunkt"), "ohnePunkt");
    EXPECT_TRUE(SendToEintraege(pfad("fehlt")).empty());
}

TEST_F(SendezielTest, DateinameWirdNieZumBefehl)
{
    const std::string boese = "/b/x\"; rm -rf ~ $(id).jpg";
    EXPECT_EQ(SendToBefehl(pfad("SendTo"), "Empfaenger.MAPIMail", boese),
              (Startbefehl{"xdg-email", {"--attach", boese}}));
    EXPECT_EQ(SendToBefehl(pfad("SendTo"), "my.backup.lnk", boese),
              (Startbefehl{pfad("SendTo/my.backup.lnk"), {boese}}));
    lege("gimp.desktop", "[Desktop Entry]\nName=GIMP\nExec=gimp-2.10 --new-instance %U\n[Desktop Action x]\nExec=nein\n");
    EXPECT_EQ(SendToBefehl(pfad("SendTo"), "gimp.desktop", boese),
              (Startbefehl{"gimp-2.10", {"--new-instance", boese}}));
    lege("ohne.desktop", "[Desktop Entry]\nExec=\"/opt/mein prog\" -x %i\n");
    EXPECT_EQ(SendToBefehl(pfad("SendTo"), "ohne.desktop", boese), (Startbefehl{"/opt/mein prog", {"-x", boese}}));
    lege("leer.desktop", "[Desktop Entry]\nName=leer\n");
    EXPECT_EQ(SendToBefehl(pfad("SendTo"), "leer.desktop", boese), std::nullopt);
}

TEST(ExecWorteTest, AnfuehrungenUndFeldcodes)
{
    bool eingesetzt = false;
    EXPECT_EQ(ExecWorte(R"(prog "a b" c\d 100%% %f)", "/x y", eingesetzt),
              (std::vector<std::string>{"prog", "a b", "c\\d", "100%", "/x y"}));
    EXPECT_TRUE(eingesetzt);
    EXPECT_EQ(ExecWorte(R"(prog "say \"hi\"" %c %k)", "/f", eingesetzt), (std::vector<std::string>{"prog", "say \"hi\""}));
    EXPECT_FALSE(eingesetzt);
}

}  // namespace
