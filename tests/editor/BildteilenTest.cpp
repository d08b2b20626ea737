// Picture splitting: tile numbers in the four orders, file names, tile sizes and contents,
// grids above 99 tiles, tiles past the edge, grids a picture cannot give, and refused files.

#include <filesystem>
#include <tuple>

#include <gtest/gtest.h>

#include "album/Eingabe.h"

#include "album/Albumladeumgebung.h"
#include "imaging/Bildladen.h"
#include "imaging/Bildspeichern.h"
#include "support/TestUmgebung.h"
#include "tests/explorer/Explorertestbilder.h"
#include "tools/editor/Bildteilen.h"
#include "tests/editor/Teilenwarten.h"

namespace {

using explorertest::Bild;
using explorertest::Farbe;
using explorertest::Pixel;
namespace fs = std::filesystem;

// Every pixel tells its position; none is black.
Farbe bildteilenMuster(int32_t x, int32_t y)
{
    return {static_cast<uint8_t>(x + 1), static_cast<uint8_t>(y + 1), 200};
}

class BildteilenTest : public testhilfe::AlbumTest {
protected:
    std::string quelle(const std::string& name, int32_t b, int32_t h)
    {
        const auto dib = Bild(b, h, bildteilenMuster);
        EXPECT_TRUE(imaging::SpeichereDIB(*dib, pfad(name), 80));
        return pfad(name);
    }
    static std::unique_ptr<imaging::cDIBSection> lies(const std::string& p)
    {
        auto dib = std::make_unique<imaging::cDIBSection>();
        dib->CreateFromPicture(imaging::LadeBildDatei(p, album::Ladeumgebung()).bild);
        EXPECT_NE(dib->hdc(), nullptr) << p;
        return dib;
    }
    // The tile files in the test's folder.
    size_t kacheln() const
    {
        size_t n = 0;
        for (const auto& e : fs::directory_iterator(mOrdner))
            n += e.path().filename().string().find("Nr") != std::string::npos;
        return n;
    }
};

TEST(Bildteilen, NummernInDenVierReihenfolgen)
{
    // 2 across, 3 down; rows of the table are j = 1..3 from the top, columns i = 1..2.
    const int32_t erwartet[4][3][2] = {
        {{3, 6}, {2, 5}, {1, 4}},
        {{1, 4}, {2, 5}, {3, 6}},
        {{1, 2}, {3, 4}, {5, 6}},
        {{2, 1}, {4, 3}, {6, 5}},
    };
    for (int32_t r = 0; r < 4; ++r)
        for (int32_t j = 1; j <= 3; ++j)
            for (int32_t i = 1; i <= 2; ++i)
                EXPECT_EQ(editor::Kachelnummer(i, j, 2, 3, r), erwartet[r][j - 1][i - 1]) << r << " " << i << "," << j;
}

TEST(Bildteilen, Kachelnamen)
{
    struct Fall {
        const char* quelle;
        int64_t nummer;
        const char* name;
    };
    // Two digits up to 99, whatever the grid; beyond, all of the number's digits.
    const Fall faelle[] = {
        {"/fotos/urlaub.jpg", 1, "/fotos/urlaubNr01.jpg"},
        {"/fotos/urlaub.jpg", 16, "/fotos/urlaubNr16.jpg"},
        {"/fotos/a.b.jpg", 1, "/fotos/a.bNr01.jpg"},
        {"/fotos/a.JPEG", 5, "/fotos/aNr05.JPEG"},
        {"/fotos/a.png", 99, "/fotos/aNr99.png"},
        {"/fotos/a.png", 100, "/fotos/aNr100.png"},
        {"/fotos/a.png", 1234, "/fotos/aNr1234.png"},
        {"/fotos.alt/urlaub", 3, "/fotos.alt/urlaubNr03"},  // the folder's dot is no ending
    };
    for (const auto& f : faelle)
        EXPECT_EQ(editor::Kachelname(f.quelle, f.nummer), f.name);
}

// A grid gives its tiles when every tile is a pixel at least and begins inside the picture.
TEST(Bildteilen, WelcheRasterEinBildHergibt)
{
    struct Fall {
        int32_t breite, hoehe, quer, hoch;
        bool gibt;
    } faelle[] = {
        {640, 480, 4, 4, true},    {640, 480, 640, 480, true},  {640, 480, 700, 1, false},
        {640, 480, 1, 481, false}, {7, 2, 2, 1, true},          {3, 1, 2, 1, true},    // 2-pixel tiles, the last half past the edge
        {5, 5, 4, 1, true},        {2, 2, 5, 1, false},         {1001, 10, 4, 1, true}, {10, 10, 7, 1, true},   {10, 10, 15, 1, false},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(editor::GibtKacheln(f.breite, f.hoehe, f.quer, f.hoch), f.gibt)
            << f.breite << "x" << f.hoehe << " " << f.quer << "x" << f.hoch;
}

TEST_F(BildteilenTest, KachelnHabenGroesseUndInhaltIhrerStelle)
{
    const auto bild = quelle("bild.bmp", 8, 9);
    const auto geteilt = editortest::TeileUndWarte({bild}, 2, 3, 3);
    ASSERT_TRUE(geteilt.wert);
    EXPECT_TRUE(geteilt.nachrichten.empty());
    EXPECT_EQ(kacheln(), 6u);
    for (int32_t j = 1; j <= 3; ++j)
        for (int32_t i = 1; i <= 2; ++i) {
            const auto name = editor::Kachelname(bild, editor::Kachelnummer(i, j, 2, 3, 3));
            const auto kachel = lies(name);
            ASSERT_EQ(kachel->Width(), 4);
            ASSERT_EQ(kachel->Height(), 3);
            for (int32_t y = 0; y < 3; ++y)
                for (int32_t x = 0; x < 4; ++x)
                    ASSERT_EQ(Pixel(*kachel, x, y), bildteilenMuster((i - 1) * 4 + x, (j - 1) * 3 + y)) << name;
        }
    // The source is not written.
    const auto nochmal = lies(bild);
    EXPECT_EQ(Pixel(*nochmal, 7, 8), bildteilenMuster(7, 8));
}

TEST_F(BildteilenTest, KachelUeberDenRandIstDortSchwarz)
{
    // 7 / 2 = 3.5 rounds to 4: the right tile reaches one column past the edge.
    const auto bild = quelle("rand.png", 7, 2);
    ASSERT_TRUE(editortest::TeileUndWarte({bild}, 2, 1, 2).wert);
    const auto rechts = lies(pfad("randNr02.png"));
    ASSERT_EQ(rechts->Width(), 4);
    for (int32_t y = 0; y < 2; ++y) {
        for (int32_t x = 0; x < 3; ++x)
            EXPECT_EQ(Pixel(*rechts, x, y), bildteilenMuster(4 + x, y));
        EXPECT_EQ(Pixel(*rechts, 3, y), (Farbe{0, 0, 0}));
    }
}

TEST_F(BildteilenTest, MehrAls99KachelnUeberschreibenSichNicht)
{
    const auto bild = quelle("gross.bmp", 11, 10);
    ASSERT_TRUE(editortest::TeileUndWarte({bild}, 11, 10, 1).wert);
    EXPECT_EQ(kacheln(), 110u);
    EXPECT_TRUE(fs::exists(pfad("grossNr01.bmp")));
    EXPECT_TRUE(fs::exists(pfad("grossNr99.bmp")));
    EXPECT_TRUE(fs::exists(pfad("grossNr100.bmp")));
    const auto letzte = lies(pfad("grossNr110.bmp"));
    EXPECT_EQ(Pixel(*letzte, 0, 0), bildteilenMuster(10, 9));
}

TEST_F(BildteilenTest, EinRasterDasDasBildNichtHergibtWirdGenannt)
{
    const auto bild = quelle("bild.bmp", 8, 8);
    // Counts beyond the fields' bounds: nothing is written.
    for (const auto& [quer, hoch, grund] : {std::tuple{0, 4, album::ZuKlein(1)}, std::tuple{2, 70000, album::ZuGross(65535)}}) {
        const auto ergebnis = editortest::TeileUndWarte({bild}, quer, hoch, 0);
        EXPECT_FALSE(ergebnis.wert) << quer << " " << hoch;
        EXPECT_EQ(ergebnis.nachrichten, album::Nachrichten{grund}) << quer << " " << hoch;
    }
    EXPECT_EQ(kacheln(), 0u);
    // More tiles than the picture has pixels for: named with its size and the grid, nothing
    // written of it, the next picture still split. (700 across on 640 pixels once wrote 700
    // tiles of 1 pixel, the last 60 pure black.)
    const auto klein = quelle("klein.bmp", 5, 2);
    const auto geteilt = editortest::TeileUndWarte({klein, bild}, 7, 1, 0);
    EXPECT_TRUE(geteilt.wert);
    EXPECT_EQ(geteilt.nachrichten,
              album::Nachrichten{album::Fehlernachricht(
                  "Das Bild ist zu klein für so viele Teile (5 × 2 Pixel, 7 nebeneinander, 1 übereinander); es wird "
                  "nicht geteilt: " + klein)});
    EXPECT_TRUE(mMeldungen->gezeigt.empty());  // the caller shows them
    EXPECT_EQ(kacheln(), 7u);
    EXPECT_FALSE(fs::exists(pfad("kleinNr01.bmp")));
}

TEST_F(BildteilenTest, UnlesbaresUndUnschreibbaresWirdEinmalGemeldet)
{
    testhilfe::SchreibeBytes(pfad("kaputt.jpg"), {1, 2, 3});
    const auto bild = quelle("bild.bmp", 4, 4);
    // A folder in the way of two tiles: their writes fail, the others are written.
    fs::create_directory(pfad("bildNr01.bmp"));
    fs::create_directory(pfad("bildNr02.bmp"));
    const auto geteilt = editortest::TeileUndWarte({pfad("kaputt.jpg"), bild}, 2, 2, 2);
    EXPECT_TRUE(geteilt.wert);
    EXPECT_EQ(geteilt.nachrichten,
              (album::Nachrichten{
                  {"Die Datei kann nicht als Bild gelesen werden: " + pfad("kaputt.jpg"), album::Stil::Stopp, "Fehler"},
                  {"Fehler beim Schreiben der Datei: " + bild, album::Stil::Stopp, "Fehler"}}));
    EXPECT_TRUE(fs::is_directory(pfad("bildNr01.bmp")));
    EXPECT_TRUE(fs::exists(pfad("bildNr03.bmp")));
    EXPECT_TRUE(fs::exists(pfad("bildNr04.bmp")));
}

}  // namespace
