/*
 * Builds small PNG, BMP and JPEG headers in memory and checks the type code, size and depth that
 * ReadImageInfo derives from them. The builders set the fields under test and the fixed markers,
 * with no real picture data behind them. A second test passes a path and expects a missing file to
 * clear an already filled object without appearing on disk.
 */
#include <filesystem>

#include "imaging/CImageInfo.h"
#include "support/TestUmgebung.h"

namespace {

using imaging::CImageInfo;

std::vector<uint8_t> png(int breite, int hoehe, uint8_t bits, uint8_t farbtyp)
{
    std::vector<uint8_t> b = {137, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    b.resize(33, 0);
    // Width is big-endian from offset 16. 70000 is 0x00011170, so the "png wide" case expects just
    // the low half, 0x1170 = 4464. Height gets only its low two bytes.
    b[16] = static_cast<uint8_t>(breite >> 24), b[17] = static_cast<uint8_t>(breite >> 16);
    b[18] = static_cast<uint8_t>(breite >> 8), b[19] = static_cast<uint8_t>(breite);
    b[22] = static_cast<uint8_t>(hoehe >> 8), b[23] = static_cast<uint8_t>(hoehe);
    b[24] = bits;
    b[25] = farbtyp;
    return b;
}

std::vector<uint8_t> bmp(int breite, int hoehe, uint8_t bits)
{
    std::vector<uint8_t> b(54, 0);
    b[0] = 'B', b[1] = 'M';
    for (int i = 0; i < 4; ++i) {
        b[18 + i] = static_cast<uint8_t>(breite >> (8 * i));
        // Little-endian, with a negative height in two's complement: -50 is stored as CE FF FF FF,
        // whose low 16 bits are 65486.
        b[22 + i] = static_cast<uint8_t>(hoehe >> (8 * i));
    }
    b[28] = bits;
    return b;
}

std::vector<uint8_t> jpeg(uint8_t rahmen, int breite, int hoehe, uint8_t komponenten, size_t vorspann = 0)
{
    std::vector<uint8_t> b(vorspann, 0x11);
    const std::vector<uint8_t> kopf = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
    b.insert(b.end(), kopf.begin(), kopf.end());
    const std::vector<uint8_t> sof = {0xFF, rahmen, 0x00, 0x11, 8,
                                      static_cast<uint8_t>(hoehe >> 8), static_cast<uint8_t>(hoehe),
                                      static_cast<uint8_t>(breite >> 8), static_cast<uint8_t>(breite), komponenten};
    b.insert(b.end(), sof.begin(), sof.end());
    b.resize(b.size() + 12, 0);
    return b;
}

TEST(CImageInfoTest, KoepfeDerVierTypen)
{
    // typ is 1 for GIF, 2 for JPEG, 3 for PNG, 4 for BMP and 0 for unrecognised input, which must
    // also give zero sizes. tiefe is bits per pixel over all channels, so 16-bit RGBA gives 4 * 16
    // = 64. The rejected JPEG has its frame marker at 65530 + 20 = 65550.
    const struct {
        const char* was;
        std::vector<uint8_t> datei;
        int typ, breite, hoehe, tiefe;
    } faelle[] = {
        {"png rgb 8", png(300, 200, 8, 2), 3, 300, 200, 24},
        {"png palette 4", png(300, 200, 4, 3), 3, 300, 200, 8},
        {"png rgba 16", png(300, 200, 16, 6), 3, 300, 200, 64},
        {"png grey 16", png(7, 9, 16, 0), 3, 7, 9, 16},
        {"png wide", png(70000, 5, 8, 2), 3, 70000 % 65536, 5, 24},
        {"png colour type 5", png(300, 200, 8, 5), 0, 0, 0, 0},
        {"gif", {'G', 'I', 'F', '8', '9', 'a', 0x80, 0x02, 0xE0, 0x01, 0xF7, 0, 0}, 1, 640, 480, 8},
        {"bmp", bmp(100, 50, 24), 4, 100, 50, 24},
        {"bmp top-down", bmp(100, -50, 24), 4, 100, 65486, 24},
        {"jpeg baseline", jpeg(0xC0, 1024, 768, 3), 2, 1024, 768, 24},
        {"jpeg progressive", jpeg(0xC2, 1024, 768, 3), 2, 1024, 768, 24},
        {"jpeg grey", jpeg(0xC0, 10, 20, 1), 2, 10, 20, 8},
        {"jpeg inside other bytes", jpeg(0xC1, 33, 44, 3, 500), 2, 33, 44, 24},
        {"jpeg frame beyond the window", jpeg(0xC0, 1, 1, 3, 65530), 0, 0, 0, 0},
        {"empty", {}, 0, 0, 0, 0},
    };
    for (const auto& f : faelle) {
        CImageInfo info;
        info.ReadImageInfo(f.datei);
        EXPECT_EQ(info.ImageType(), f.typ) << f.was;
        EXPECT_EQ(info.Width(), f.breite) << f.was;
        EXPECT_EQ(info.Height(), f.hoehe) << f.was;
        EXPECT_EQ(info.Depth(), f.tiefe) << f.was;
    }
}

TEST(CImageInfoTest, FehlendeDateiWirdNichtAngelegt)
{
    const std::string pfad = (std::filesystem::temp_directory_path() / "brisora-gibt-es-nicht.gif").string();
    std::filesystem::remove(pfad);
    CImageInfo info;
    // A 1 x 1 result is loaded first, so the zeros checked below can only come from the second
    // call.
    info.ReadImageInfo(std::vector<uint8_t>{'G', 'I', 'F', 0, 0, 0, 1, 0, 1, 0, 0});
    ASSERT_EQ(info.ImageType(), 1);
    info.ReadImageInfo(pfad);
    EXPECT_EQ(info.ImageType(), 0);
    EXPECT_EQ(info.Width(), 0);
    EXPECT_FALSE(std::filesystem::exists(pfad));
}

}  // namespace
