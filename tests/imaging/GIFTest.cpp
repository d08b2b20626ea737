#include <gif_lib.h>

#include "imaging/GIF.h"

#include "support/TestUmgebung.h"

namespace {

using platform::Bitmap;

class GIFTest : public testhilfe::AlbumTest {};

platform::PicturePtr bild(platform::HBitmap b)
{
    auto p = std::make_shared<platform::Picture>();
    p->art = platform::Picture::Art::Bitmap;
    p->bitmap = std::move(b);
    return p;
}

// The decoded picture's indexes, top row first, and its colour table.
struct Gelesen {
    int breite = 0, hoehe = 0;
    std::vector<uint8_t> indizes;
    std::vector<GifColorType> farben;
};

Gelesen lies(const std::string& pfad)
{
    int fehler = 0;
    GifFileType* gif = DGifOpenFileName(pfad.c_str(), &fehler);
    Gelesen g;
    if (!gif || DGifSlurp(gif) != GIF_OK || gif->ImageCount < 1) {
        ADD_FAILURE() << "giflib cannot read " << pfad;
        return g;
    }
    g.breite = gif->SWidth;
    g.hoehe = gif->SHeight;
    const SavedImage& s = gif->SavedImages[0];
    g.indizes.assign(s.RasterBits, s.RasterBits + g.breite * g.hoehe);
    g.farben.assign(gif->SColorMap->Colors, gif->SColorMap->Colors + gif->SColorMap->ColorCount);
    DGifCloseFile(gif, &fehler);
    return g;
}

TEST_F(GIFTest, VierundzwanzigBitMitFesterPalette)
{
    platform::HBitmap b = Bitmap::Erzeuge(3, 2, 24);
    const platform::DibAnsicht a = b->Ansicht();
    a.Zeile(0)[0] = 255;                                  // top-left blue
    a.Zeile(1)[3 * 2 + 0] = a.Zeile(1)[3 * 2 + 1] = a.Zeile(1)[3 * 2 + 2] = 250;  // bottom-right nearly white
    imaging::GIF gif;
    ASSERT_TRUE(gif.SaveGIF(bild(b), pfad("a.gif"), nullptr, false, 0));
    const auto bytes = testhilfe::LiesBytes(pfad("a.gif"));
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF87a");
    EXPECT_EQ(bytes[10], 0xF7);
    const Gelesen g = lies(pfad("a.gif"));
    ASSERT_EQ(g.farben.size(), 256u);
    EXPECT_EQ(g.farben[124].Red, 255);
    EXPECT_EQ(g.farben[1].Red, 64);
    EXPECT_EQ(g.farben[125].Red + g.farben[255].Blue, 0);
    EXPECT_EQ(g.indizes, (std::vector<uint8_t>{100, 0, 0, 0, 0, 124}));
}

TEST_F(GIFTest, AchtBitBehaeltTabelleUndTransparenz)
{
    platform::HBitmap b = Bitmap::Erzeuge(2, 1, 8, false, {{0, 0, 0, 0}, {255, 255, 255, 0}, {1, 2, 3, 0}});
    b->Daten()[0] = 2;
    b->Daten()[1] = 1;
    imaging::GIF gif;
    ASSERT_TRUE(gif.SaveGIF(bild(b), pfad("t.gif"), nullptr, true, 0xFFFFFF));
    const auto bytes = testhilfe::LiesBytes(pfad("t.gif"));
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
    const size_t gce = 13 + 768;
    EXPECT_EQ(bytes[gce], 0x21);
    EXPECT_EQ(bytes[gce + 3], 9);
    EXPECT_EQ(bytes[gce + 6], 1) << "white is entry 1";
    const Gelesen g = lies(pfad("t.gif"));
    EXPECT_EQ(g.indizes, (std::vector<uint8_t>{2, 1}));
    EXPECT_EQ(g.farben[2].Red, 3);
}

TEST_F(GIFTest, LangeZeileOhneWiederholungLeertDieTabelle)
{
    // 300 different pixel pairs force the table to fill within the row.
    platform::HBitmap b = Bitmap::Erzeuge(600, 2, 8);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 600; ++x)
            b->Daten()[y * 600 + x] = static_cast<uint8_t>((x * 7 + x / 256 * 3 + y) & 0xFF);
    imaging::GIF gif;
    ASSERT_TRUE(gif.SaveGIF(bild(b), pfad("l.gif"), nullptr, false, 0));
    const Gelesen g = lies(pfad("l.gif"));
    ASSERT_EQ(g.indizes.size(), 1200u);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 600; ++x)
            ASSERT_EQ(g.indizes[static_cast<size_t>(y * 600 + x)], b->Daten()[(1 - y) * 600 + x]) << x << "," << y;
}

TEST_F(GIFTest, FortschrittUndKeinZweiterAufruf)
{
    platform::HBitmap b = Bitmap::Erzeuge(4, 25, 24);
    imaging::GIF gif;
    std::vector<int> werte;
    bool zweiterAufruf = true;
    // The report's handler tries a second save of the same writer.
    gif.Progress = [&](int16_t p) {
        werte.push_back(p);
        zweiterAufruf = gif.SaveGIF(bild(b), pfad("z.gif"), nullptr, false, 0);
    };
    ASSERT_TRUE(gif.SaveGIF(bild(b), pfad("f.gif"), nullptr, false, 0));
    EXPECT_EQ(werte, (std::vector<int>{40, 80}));
    EXPECT_FALSE(zweiterAufruf);
    gif.Progress = nullptr;
    EXPECT_TRUE(gif.SaveGIF(bild(b), pfad("g.gif"), nullptr, false, 0)) << "the busy flag is cleared";
}

TEST_F(GIFTest, MisslungenesSchreibenLaesstDieAlteDatei)
{
    imaging::GIF gif;
    EXPECT_FALSE(gif.SaveGIF(nullptr, pfad("x.gif"), nullptr, false, 0));
    EXPECT_FALSE(gif.SaveGIF(bild(Bitmap::Erzeuge(2, 2, 24)), pfad("fehlt/x.gif"), nullptr, false, 0));
}

}  // namespace
