// The binary PPM files the benchmarks' whole commands read: comments and whitespace anywhere the
// header allows them, the one whitespace that ends it, and the files to be refused.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/Ppmdatei.h"
#include "support/TestUmgebung.h"

namespace {

class PpmdateiTest : public testhilfe::AlbumTest {};

TEST_F(PpmdateiTest, KopfMitKommentarenUndLeerraumWirdGelesen)
{
    // Two pixels, red then one whose first byte is "#": after the header a "#" is a colour.
    const std::string pixel = std::string("\xFF\x00\x00", 3) + "#\x40\x80";
    struct Fall {
        const char* name;
        std::string kopf;
        bool gelesen;
        // False leaves the file ending with the header, for the cases where nothing may follow it.
        bool mitPixeln = true;
    };
    // Only a maximum of 255 is accepted. In "255# e" the comment directly follows the digits, and
    // the line end that closes it is also the one whitespace before the pixels, so the next byte
    // is already a colour.
    const Fall faelle[] = {
        {"plain", "P6\n2 1\n255\n", true},
        {"one blank each", "P6 2 1 255 ", true},
        {"comment line after the magic", "P6\n# made by a scanner\n2 1\n255\n", true},
        {"comments between every field", "P6 # a\n2 # b\r\n1\n#c\n# d\n255\n", true},
        {"comment ending the last field", "P6\n2 1\n255# e\n", true},
        {"tabs and several line ends", "P6\t\n\n2\t1\r\n255\t", true},
        {"16 bits a channel", "P6\n2 1\n65535\n", false},
        {"other maximum", "P6\n2 1\n100\n", false},
        {"text PPM", "P3\n2 1\n255\n", false},
        {"grey PGM", "P5\n2 1\n255\n", false},
        {"field not a number", "P6\n2 x\n255\n", false},
        {"digits run into a letter", "P6\n2 1a\n255\n", false},
        {"width beyond any number", "P6\n99999999999 1\n255\n", false},
        {"header not ended", "P6\n2 1\n255", false, false},
        {"no pixels", "P6\n2 1\n255\n", false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The cases share one path; each one opens the file anew and so replaces the one before.
        const std::string datei = pfad("bild.ppm");
        std::ofstream(datei, std::ios::binary) << f.kopf << (f.mitPixeln ? pixel : std::string());
        imaging::cDIBSection dib;
        ASSERT_EQ(testhilfe::LiesPpm(datei, dib), f.gelesen);
        if (!f.gelesen)
            continue;
        ASSERT_EQ(dib.Width(), 2);
        ASSERT_EQ(dib.Height(), 1);
        const uint8_t* p = dib.m_lPtr();  // blue, green, red
        // The file stores red first, the section blue first: FF 00 00 becomes 00 00 FF, and "#" 40
        // 80 becomes 80 40 "#".
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(p), 6), std::string("\x00\x00\xFF\x80\x40#", 6));
    }
}

TEST_F(PpmdateiTest, EinAbgeschnittenesBildWirdNichtGelesen)
{
    const std::string datei = pfad("kurz.ppm");
    // 2 x 2 pixels need 12 bytes; 9 leave the last pixel out.
    std::ofstream(datei, std::ios::binary) << "P6\n2 2\n255\n" << std::string(9, '\x10');
    imaging::cDIBSection dib;
    EXPECT_FALSE(testhilfe::LiesPpm(datei, dib));
}

TEST_F(PpmdateiTest, GeschriebenUndGelesenBleibtGleich)
{
    imaging::cDIBSection bild;
    ASSERT_TRUE(bild.Create(3, 2));
    // The 9 pixel bytes of each line get differing values, reduced to a byte; the padding behind
    // them is set to 0.
    for (int i = 0; i < bild.BytesPerScanLine() * 2; ++i)
        bild.m_lPtr()[i] = static_cast<uint8_t>(i % bild.BytesPerScanLine() < 9 ? 17 * i : 0);
    ASSERT_TRUE(testhilfe::SchreibePpm(pfad("hin.ppm"), bild));
    imaging::cDIBSection zurueck;
    ASSERT_TRUE(testhilfe::LiesPpm(pfad("hin.ppm"), zurueck));
    ASSERT_EQ(zurueck.Height(), 2);
    // Only the 9 pixel bytes are compared, as padding is not part of the picture, and each section
    // steps by its own line length.
    for (int y = 0; y < 2; ++y)
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(zurueck.m_lPtr() + y * zurueck.BytesPerScanLine()), 9),
                  std::string(reinterpret_cast<const char*>(bild.m_lPtr() + y * bild.BytesPerScanLine()), 9));
}

}  // namespace
