// What browsers show as it is, judged by a file's first bytes whatever its name; what is placed of
// a file is what was opened.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ExportFixture.h"
#include "export/Exportzustand.h"
#include "export/Medien.h"
#include "export/Medienquelle.h"
#include "export/Webfassung.h"

namespace {

class WebfassungTest : public testhilfe::ExportTest {};

// The bytes of a literal (its NULs too), padded to 16.
template <size_t N>
std::vector<uint8_t> bytes(const char (&text)[N])
{
    std::vector<uint8_t> b(text, text + N - 1);
    b.resize(std::max<size_t>(b.size(), 16), 0);
    return b;
}

TEST_F(WebfassungTest, OnlyFormatsChromiumAndFirefoxShowCountByTheirFirstBytes)
{
    const struct {
        const char* name;
        std::vector<uint8_t> inhalt;
        bool zeigt;
    } faelle[] = {
        {"a.jpg", bytes("\xFF\xD8\xFF\xE0"), true},
        {"a.png", bytes("\x89PNG\r\n\x1A\n"), true},
        {"a.gif", bytes("GIF87a"), true},
        {"b.gif", bytes("GIF89a"), true},
        {"a.bmp", testhilfe::Bmpbild(), true},
        {"a.webp", bytes("RIFF\x10\0\0\0WEBPVP8 "), true},
        {"wave.webp", bytes("RIFF\x10\0\0\0WAVEfmt "), false},
        {"a.tga", testhilfe::Tgabild(2, 2, 1, 2, 3), false},
        {"tga.jpg", testhilfe::Tgabild(2, 2, 1, 2, 3), false},  // the name does not count
        {"a.tif", bytes("II*\0\x08\0\0\0"), false},
        {"b.tif", bytes("MM\0*\0\0\0\x08"), false},
        {"a.pcx", bytes("\x0A\x05\x01\x08"), false},
        {"a.ppm", bytes("P6\n2 2\n255\n"), false},
        {"a.psd", bytes("8BPS\0\x01"), false},
        {"kurz.jpg", {0xFF, 0xD8}, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        testhilfe::SchreibeBytes(pfad(f.name), f.inhalt);
        const auto datei = webexport::Medienquelle::Oeffne(pfad(f.name));
        ASSERT_TRUE(datei);
        EXPECT_EQ(webexport::ZeigtJederBrowser(*datei), f.zeigt);
    }
    EXPECT_FALSE(webexport::Medienquelle::Oeffne(pfad("fehlt.jpg")));
}

// A file placed in the web album is copied as it was when it was opened and judged: bytes that came
// after it meanwhile, one or many, stay behind.
TEST_F(WebfassungTest, PlatziertWirdSovielWieGeoeffnetWurde)
{
    for (const size_t mehr : {size_t{0}, size_t{1}, size_t{3} << 20}) {
        SCOPED_TRACE(mehr);
        const std::string name = "ton" + std::to_string(mehr) + ".wav";
        const std::vector<uint8_t> inhalt = bytes("RIFF\x10\0\0\0WAVEfmt ");
        testhilfe::SchreibeBytes(pfad(name), inhalt);
        const auto datei = webexport::Medienquelle::Oeffne(pfad(name));
        ASSERT_TRUE(datei);
        std::ofstream(pfad(name), std::ios::binary | std::ios::app) << std::string(mehr, 'x');
        webexport::Exportzustand zustand;
        const std::string ziel = pfad("web/");
        std::filesystem::create_directories(ziel);
        const std::string platziert = webexport::PlatziereDatei(*datei, pfad(name), name, ziel, zustand);
        ASSERT_FALSE(platziert.empty());
        EXPECT_EQ(testhilfe::LiesBytes(ziel + platziert), inhalt);
    }
}

}  // namespace
