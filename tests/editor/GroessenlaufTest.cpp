// The batch resize of one file into a temporary folder: the names written (over the source, beside
// it with the size, a JPEG beside a format the program does not write), the new sizes and their
// pixels, and the files that are refused with a message while the source stays.

#include <filesystem>

#include <gtest/gtest.h>

#include "imaging/Bildladen.h"
#include "imaging/Bildspeichern.h"
#include "imaging/ExifAufrecht.h"
#include "support/TestUmgebung.h"
#include "tests/explorer/Bilder.h"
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
        dib->CreateFromPicture(imaging::LadeBildDatei(datei));
        return dib;
    }
    static std::pair<int32_t, int32_t> groesse(const std::string& datei)
    {
        const auto dib = lies(datei);
        return {dib->Width(), dib->Height()};
    }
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
        EXPECT_EQ(editor::AendereGroesse(wahl, quelle), pfad(f.ziel)) << f.ziel;
        EXPECT_EQ(groesse(pfad(f.ziel)), f.groesse) << f.ziel;
        if (!f.ueberschreiben) {
            EXPECT_EQ(groesse(quelle), (std::pair{101, 103})) << f.ziel;
        }
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(GroessenlaufTest, NaechsteSpalteOhneMitteln)
{
    // Half of 8 columns: columns 0, 2, 4, 6, unblended.
    const std::string quelle = bild("streifen.bmp", 8, 2);
    editor::Groessenwahl wahl;
    wahl.txtBreitePozent = wahl.txtHoeheProzent = "50";
    ASSERT_EQ(editor::AendereGroesse(wahl, quelle), quelle);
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
    EXPECT_EQ(editor::AendereGroesse(wahl, tga), pfad("e.jpg"));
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
    EXPECT_EQ(editor::AendereGroesse(wahl, kaputt), "");
    wahl.txtBreitePozent = wahl.txtHoeheProzent = "0";
    EXPECT_EQ(editor::AendereGroesse(wahl, gut), "");
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Das Bild konnte nicht gelesen werden: " + kaputt);
    EXPECT_EQ(mMeldungen->gezeigt[1].text, "Das Bild kann nicht auf diese Größe gebracht werden: " + gut);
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
    EXPECT_EQ(editor::AendereGroesse(wahl, halb), "");
    ASSERT_EQ(mMeldungen->gezeigt.size(), 1u);
    EXPECT_EQ(mMeldungen->gezeigt[0].text, "Das Bild konnte nicht gelesen werden: " + halb);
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
    const std::string ziel = editor::AendereGroesse(wahl, pfad("hoch.jpg"));
    ASSERT_EQ(ziel, pfad("hoch_10x20.jpg"));
    const auto ergebnis = testhilfe::LiesBytes(ziel);
    EXPECT_EQ(imaging::ExifAusrichtung(ergebnis), 1);  // every viewer shows it as written
    const auto neu = lies(ziel);
    ASSERT_EQ(std::pair(neu->Width(), neu->Height()), (std::pair{10, 20}));
    EXPECT_GT(Pixel(*neu, 5, 3)[2], 150);   // red on top
    EXPECT_GT(Pixel(*neu, 5, 16)[0], 150);  // blue below
    EXPECT_EQ(testhilfe::LiesBytes(pfad("hoch.jpg")), bytes);  // the original stays as it was
}

}  // namespace
