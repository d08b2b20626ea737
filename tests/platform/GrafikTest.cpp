/*
 * Exercises bitmaps, device contexts, block copies, format conversion and the picture box by
 * drawing in memory and reading single pixels back. Most copy tests fill a source with muster,
 * whose colours tell where a pixel came from, select source and target into a DC each, copy, and
 * compare through pixel. The bitmap handles are shared with the contexts, so a test sees the
 * drawing through the handle it kept. Expected numbers follow from muster's formula, so changing
 * that formula breaks the literal values in many tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/Bildschirm.h"
#include "platform/Geraetekontext.h"
#include "platform/Laufzeitfehler.h"
#include "platform/PictureBox.h"

namespace {

using namespace platform;

// A 24-bit bottom-up bitmap whose pixel (x, y) has blue = 10 x + y, green = y, red = 100.
HBitmap muster(int b, int h)
{
    // Blue stays below 256 only for small patterns: the largest used here, 6 by 4, reaches 53.
    // Beyond that the cast wraps and different columns could look alike.
    HBitmap bm = Bitmap::Erzeuge(b, h, 24);
    const DibAnsicht a = bm->Ansicht();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < b; ++x) {
            // Zeile counts from the top although the rows are stored bottom-up; the top-down
            // buffer in the GetDIBits test finds y = 0 in its first row.
            uint8_t* p = a.Zeile(y) + 3 * x;
            p[0] = static_cast<uint8_t>(10 * x + y);
            p[1] = static_cast<uint8_t>(y);
            p[2] = 100;
        }
    return bm;
}

// LeseZeile turns the pixel into an RgbQuad whatever the bitmap's depth, so a 24-bit source and a
// 32-bit or palette target can be compared directly. It takes the row before the column.
RgbQuad pixel(const HBitmap& b, int x, int y)
{
    RgbQuad f;
    LeseZeile(b->Ansicht(), y, x, 1, &f);
    return f;
}

// The member initialiser creates the context before the constructor body selects the bitmap into
// it. The pointer from operator* is valid only while this object lives, so it has to outlast the
// copies made with it.
struct DC {
    std::unique_ptr<Geraetekontext> dc = ErzeugeKompatiblenDC(nullptr);
    explicit DC(HBitmap b) { dc->Waehle(std::move(b)); }
    HDC operator*() { return dc.get(); }
};

// Rows are padded to a multiple of 4 bytes: 33 pixels of 1 bit need 5 bytes and take 8, and 5
// pixels of 24 bits need 15 and take 16.
TEST(BitmapTest, GroessenUndZeilenlaengen)
{
    const struct {
        int b, h, bits;
        size_t stride;
    } faelle[] = {{1, 1, 1, 4}, {33, 2, 1, 8}, {9, 1, 4, 8}, {3, 1, 8, 4}, {3, 1, 16, 8}, {5, 1, 24, 16}, {2, 1, 32, 8}};
    for (const auto& f : faelle) {
        HBitmap b = Bitmap::Erzeuge(f.b, f.h, f.bits);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Stride(), f.stride) << f.b << " " << f.bits;
        EXPECT_EQ(b->Groesse(), f.stride * static_cast<size_t>(f.h));
    }
    EXPECT_EQ(Bitmap::Erzeuge(0, 1, 24), nullptr);
    EXPECT_EQ(Bitmap::Erzeuge(1, 1, 2), nullptr);
    // 262,140 bytes a row times 65,535 rows is about 17 GB, which does not fit in 32 bits, so the
    // size has to be computed wider before it is compared.
    EXPECT_EQ(Bitmap::Erzeuge(65535, 65535, 32), nullptr);  // beyond the memory limit
}

// Made for overwriting, the pixel bytes may hold anything, but the fill bytes at the row ends are
// 0 as in every bitmap, also where the memory held other bytes before.
TEST(BitmapTest, ZumUeberschreibenSindNurDieFuellbytesNull)
{
    // genutzt is the number of bytes in a row that hold pixels; from there to the stride is fill.
    // One 24-bit pixel uses 3 of 4 bytes, leaving one to check, while four use all 12 and leave
    // none.
    const struct {
        int b, h, bits;
        size_t genutzt;
    } faelle[] = {{1, 3, 24, 3}, {2, 3, 24, 6}, {3, 3, 24, 9}, {4, 3, 24, 12}, {5, 3, 24, 15}, {9, 2, 1, 2},
                  {3, 2, 8, 3}, {1200, 700, 24, 3600}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.b) + "x" + std::to_string(f.h) + " " + std::to_string(f.bits));
        HBitmap vorher = Bitmap::Erzeuge(f.b, f.h, f.bits);
        ASSERT_NE(vorher, nullptr);
        // Dirties a block of the same size and frees it just before the next allocation, which may
        // then get that memory back. Fill bytes left uncleared would show up as 0xAB.
        std::fill_n(vorher->Daten(), vorher->Groesse(), uint8_t{0xAB});
        vorher.reset();
        HBitmap b = Bitmap::ErzeugeZumUeberschreiben(f.b, f.h, f.bits);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Groesse(), b->Stride() * static_cast<size_t>(f.h));
        EXPECT_EQ(b->Farbtabelle().size(), f.bits <= 8 ? size_t{1} << f.bits : 0u);
        for (int y = 0; y < f.h; ++y)
            for (size_t i = f.genutzt; i < b->Stride(); ++i)
                ASSERT_EQ(b->Daten()[static_cast<size_t>(y) * b->Stride() + i], 0) << "row " << y << " byte " << i;
    }
    EXPECT_EQ(Bitmap::ErzeugeZumUeberschreiben(0, 1, 24), nullptr);
    EXPECT_EQ(Bitmap::ErzeugeZumUeberschreiben(65535, 65535, 32), nullptr);
}

// Made for keeping, a bitmap is zeroed and laid out as any other, from small to beyond the mapped
// blocks; palette depths have no table there and are refused.
TEST(BitmapTest, BleibendeSindGenullt)
{
    const struct {
        int b, h, bits;
        bool obenZuerst;
    } faelle[] = {{3, 2, 24, false}, {240, 180, 32, true}, {1200, 700, 24, false}, {1200, 700, 32, true}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(std::to_string(f.b) + "x" + std::to_string(f.h) + " " + std::to_string(f.bits));
        HBitmap b = Bitmap::ErzeugeBleibend(f.b, f.h, f.bits, f.obenZuerst);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->Groesse(), b->Stride() * static_cast<size_t>(f.h));
        EXPECT_EQ(b->ObenZuerst(), f.obenZuerst);
        // Counts over the full size, so pixels and fill bytes must both be zero.
        EXPECT_EQ(std::count(b->Daten(), b->Daten() + b->Groesse(), uint8_t{0}), static_cast<std::ptrdiff_t>(b->Groesse()));
    }
    EXPECT_EQ(Bitmap::ErzeugeBleibend(4, 4, 8), nullptr);
    EXPECT_EQ(Bitmap::ErzeugeBleibend(0, 1, 24), nullptr);
    EXPECT_EQ(Bitmap::ErzeugeBleibend(65535, 65535, 32), nullptr);
}

TEST(BitBltTest, RasterOperationen)
{
    // Source and target differ in depth and in row order, so each copy also has to convert and to
    // turn the rows round.
    HBitmap quelle = muster(4, 3);
    HBitmap ziel = Bitmap::Erzeuge(4, 3, 32, true);
    DC q(quelle), z(ziel);
    ASSERT_TRUE(BitBlt(*z, 0, 0, 4, 3, *q, 0, 0, SRCCOPY));
    EXPECT_EQ(pixel(ziel, 2, 1), (RgbQuad{21, 1, 100, 0}));
    ASSERT_TRUE(BitBlt(*z, 0, 0, 4, 3, *q, 0, 0, NOTSRCCOPY));
    EXPECT_EQ(pixel(ziel, 2, 1), (RgbQuad{255 - 21, 254, 155, 0}));
    // DSTINVERT reads only the target, hence the null source. Blue at (1, 1) was 255 - 11 = 244
    // after the previous copy and returns to 11, while its neighbour must stay as it was.
    ASSERT_TRUE(BitBlt(*z, 1, 1, 1, 1, nullptr, 0, 0, DSTINVERT));
    EXPECT_EQ(pixel(ziel, 1, 1), (RgbQuad{11, 1, 100, 0}));
    EXPECT_EQ(pixel(ziel, 2, 1), (RgbQuad{255 - 21, 254, 155, 0}));
    EXPECT_FALSE(BitBlt(*z, 0, 0, 1, 1, *q, 0, 0, 0x00EE0086));  // SRCPAINT is not offered
}

// One 24-bit pixel fills 3 bytes of a 4-byte row. Inverting whole rows would turn the 0x5A into
// 0xA5.
TEST(BitBltTest, InvertierenLaesstFuellbytes)
{
    HBitmap b = Bitmap::Erzeuge(1, 2, 24);
    b->Daten()[3] = 0x5A;  // fill byte of the first row
    DC z(b);
    BitBlt(*z, 0, 0, 1, 2, nullptr, 0, 0, DSTINVERT);
    EXPECT_EQ(b->Daten()[0], 255);
    EXPECT_EQ(b->Daten()[3], 0x5A);
}

TEST(BitBltTest, RechteckWirdAnBeidenBitmapsBeschnitten)
{
    HBitmap quelle = muster(4, 4);
    HBitmap ziel = Bitmap::Erzeuge(3, 3, 24);
    DC q(quelle), z(ziel);
    // Starts left of and above both bitmaps and runs past their ends.
    ASSERT_TRUE(BitBlt(*z, -1, -1, 10, 10, *q, 0, 0, SRCCOPY));
    // Cutting off the column and row at -1 must move the source start along with the target, so
    // target (0, 0) gets source (1, 1).
    EXPECT_EQ(pixel(ziel, 0, 0), pixel(quelle, 1, 1));
    EXPECT_EQ(pixel(ziel, 2, 2), pixel(quelle, 3, 3));
    // From (3, 3) the 4 by 4 source has a single pixel left, so just one target pixel changes and
    // (1, 1) keeps the value of the first copy.
    ASSERT_TRUE(BitBlt(*z, 0, 0, 3, 3, *q, 3, 3, SRCCOPY));
    EXPECT_EQ(pixel(ziel, 0, 0), pixel(quelle, 3, 3));
    EXPECT_EQ(pixel(ziel, 1, 1), pixel(quelle, 2, 2)) << "pixels outside the source are not touched";
}

// Rows 0 to 2 go onto rows 1 to 3 of the same memory. Copied from the top down, row 1 would be
// overwritten before it is read and row 0 would spread to the bottom; the old values are therefore
// taken before the copy.
TEST(BitBltTest, KopieInnerhalbEinerBitmapNachUnten)
{
    HBitmap b = muster(2, 4);
    DC z(b);
    const RgbQuad oben = pixel(b, 0, 0), zweite = pixel(b, 0, 1);
    BitBlt(*z, 0, 1, 2, 3, *z, 0, 0, SRCCOPY);
    EXPECT_EQ(pixel(b, 0, 1), oben);
    EXPECT_EQ(pixel(b, 0, 2), zweite);
}

TEST(StretchBltTest, NaechsterNachbarUndSpiegelungen)
{
    // A 3×2 picture tiled as in the mirror tiles: top left as is, top right mirrored, bottom
    // left upside down, bottom right turned.
    HBitmap quelle = muster(3, 2);
    HBitmap ziel = Bitmap::Erzeuge(6, 4, 24);
    DC q(quelle), z(ziel);
    // A negative source extent starts at the last column or row and walks back: with x = W - 1 and
    // width -W, target columns 3, 4, 5 read source columns 2, 1, 0.
    const int W = 3, H = 2;
    StretchBlt(*z, 0, 0, W, H, *q, 0, 0, W, H, SRCCOPY);
    StretchBlt(*z, 0, H, W, H, *q, 0, H - 1, W, -H, SRCCOPY);
    StretchBlt(*z, W, 0, W, H, *q, W - 1, 0, -W, H, SRCCOPY);
    StretchBlt(*z, W, H, W, H, *q, W - 1, H - 1, -W, -H, SRCCOPY);
    const int erwarteX[] = {0, 1, 2, 2, 1, 0};
    const int erwarteY[] = {0, 1, 1, 0};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(pixel(ziel, x, y), pixel(quelle, erwarteX[x], erwarteY[y])) << x << "," << y;
}

// The contexts keep their initial stretch mode, in which shrinking picks pixels instead of
// averaging them: floor(d * 6 / 3) = 2d.
TEST(StretchBltTest, VerkleinernBehaeltJedeZweiteZeileUndSpalte)
{
    HBitmap quelle = muster(6, 4);
    HBitmap ziel = Bitmap::Erzeuge(3, 2, 32);
    DC q(quelle), z(ziel);
    StretchBlt(*z, 0, 0, 3, 2, *q, 0, 0, 6, 4, SRCCOPY);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(pixel(ziel, x, y), pixel(quelle, 2 * x, 2 * y));
    // src = floor(d * 3 / 5) when stretching 3 columns to 5
    HBitmap breit = Bitmap::Erzeuge(5, 1, 24);
    DC zb(breit);
    StretchBlt(*zb, 0, 0, 5, 1, *q, 0, 0, 3, 1, SRCCOPY);
    // For d = 0 to 4 the quotients 0/5, 3/5, 6/5, 9/5 and 12/5 round down to these columns.
    const int quellSpalte[] = {0, 0, 1, 1, 2};
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(pixel(breit, x, 0), pixel(quelle, quellSpalte[x], 0));
}

TEST(StretchBltTest, HalbtonMitteltBeimVerkleinern)
{
    HBitmap quelle = muster(6, 4);
    DC q(quelle);
    HBitmap ziel = Bitmap::Erzeuge(4, 2, 24);
    DC z(ziel);
    z.dc->SetzeStretchModus(HALFTONE);
    // 6 × 4 onto 3 × 2 at x = 1: each pixel the rounded mean of a 2 × 2 block.
    StretchBlt(*z, 1, 0, 3, 2, *q, 0, 0, 6, 4, SRCCOPY);
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) {
            const RgbQuad f = pixel(ziel, i + 1, j);
            // For i = 1, j = 1 the block holds 22, 32, 23 and 33; their mean 27.5 becomes 28 = 20
            // + 2 + 6.
            EXPECT_EQ(f.blau, 20 * i + 2 * j + 6) << i << "," << j;  // mean of 10x + y: +5.5 rounds up
            EXPECT_EQ(f.gruen, 2 * j + 1);
            EXPECT_EQ(f.rot, 100);
        }
    EXPECT_EQ(pixel(ziel, 0, 0), RgbQuad{});  // outside the destination rectangle

    // Five columns onto two: blocks [0, 2) and [2, 5); clipped at the destination's right edge.
    HBitmap schmal = Bitmap::Erzeuge(2, 1, 24);
    // The target is 2 wide and drawing starts at x = 1, so only the first of the two result
    // columns fits. The blocks must come from the unclipped width: squeezing all five columns into
    // the visible one would give 20 instead of 5.
    DC zs(schmal);
    zs.dc->SetzeStretchModus(HALFTONE);
    StretchBlt(*zs, 1, 0, 2, 1, *q, 0, 0, 5, 1, SRCCOPY);
    EXPECT_EQ(pixel(schmal, 1, 0).blau, 5);  // (0 + 10) / 2
    EXPECT_EQ(pixel(schmal, 0, 0).blau, 0);

    // Enlarging keeps the nearest rule in every mode.
    HBitmap gross = Bitmap::Erzeuge(4, 1, 24);
    DC zg(gross);
    zg.dc->SetzeStretchModus(HALFTONE);
    StretchBlt(*zg, 0, 0, 4, 1, *q, 0, 0, 2, 1, SRCCOPY);
    // Columns map as floor(d * 2 / 4), giving 0, 0, 1, 1; any blending would show at these two
    // inner pixels.
    EXPECT_EQ(pixel(gross, 1, 0), pixel(quelle, 0, 0));
    EXPECT_EQ(pixel(gross, 2, 0), pixel(quelle, 1, 0));
}

TEST(DibTest, GetUndSetDIBitsZwischenFormaten)
{
    HBitmap b = muster(3, 2);
    BitmapInfo info;
    info.kopf.biWidth = 3;
    info.kopf.biHeight = -2;  // top-down, 32 bits
    info.kopf.biBitCount = 32;
    // Two lines of three 4-byte pixels, 12 bytes a line.
    std::vector<uint8_t> puffer(24);
    ASSERT_EQ(GetDIBits(*b, 0, 2, puffer.data(), puffer.size(), info), 2);
    EXPECT_EQ(puffer[4 * 1 + 0], 10);  // top row, second pixel, blue
    EXPECT_EQ(puffer[12 + 4 * 2 + 0], 21);
    // A value muster never produces here, so finding it in the target proves that SetDIBits read
    // this buffer, with its first line as the top row.
    puffer[0] = 77;
    HBitmap ziel = Bitmap::Erzeuge(3, 2, 24);
    ASSERT_EQ(SetDIBits(*ziel, 0, 2, puffer.data(), puffer.size(), info), 2);
    EXPECT_EQ(pixel(ziel, 0, 0).blau, 77);
    EXPECT_EQ(pixel(ziel, 2, 1), pixel(b, 2, 1));
    // a buffer too short for the lines asked for is filled only as far as it goes
    EXPECT_EQ(GetDIBits(*b, 0, 2, puffer.data(), 12, info), 1);
}

// Packed pixels start at the high end of a byte: 0x40 gives indices 0 and 1, 0x23 gives 2 and 3.
// In 16 bits each colour has 5 bits, and a full 31 must widen to 255, not 248. The fourth byte of
// a 32-bit pixel is dropped and reads back as 0.
TEST(DibTest, AlleTiefenUeberDieFarbtabelle)
{
    const std::vector<RgbQuad> tabelle = {{0, 0, 0, 0}, {255, 255, 255, 0}, {1, 2, 3, 0}, {4, 5, 6, 0}};
    const struct {
        int bits;
        std::vector<uint8_t> zeile;
        RgbQuad erstes, zweites;
    } faelle[] = {
        {1, {0x40, 0, 0, 0}, {0, 0, 0, 0}, {255, 255, 255, 0}},
        {4, {0x23, 0, 0, 0}, {1, 2, 3, 0}, {4, 5, 6, 0}},
        {8, {3, 2, 0, 0}, {4, 5, 6, 0}, {1, 2, 3, 0}},
        {16, {0x1F, 0x00, 0x00, 0x7C}, {255, 0, 0, 0}, {0, 0, 255, 0}},
        {32, {9, 8, 7, 0xAA, 1, 2, 3, 0xBB}, {9, 8, 7, 0}, {1, 2, 3, 0}},
    };
    for (const auto& f : faelle) {
        BitmapInfo info;
        info.kopf.biWidth = 2;
        info.kopf.biHeight = 1;
        info.kopf.biBitCount = static_cast<uint16_t>(f.bits);
        info.farben = tabelle;
        std::vector<uint8_t> daten = f.zeile;
        // Brings the data to exactly one padded line, so that taking away a single byte below
        // makes it too short.
        daten.resize(ZeilenBytes(2, f.bits));
        HBitmap b = CreateDIBitmap(Bildschirm(), info, true, daten.data(), daten.size());
        ASSERT_NE(b, nullptr) << f.bits;
        EXPECT_EQ(b->Bits(), 32);
        EXPECT_EQ(pixel(b, 0, 0), f.erstes) << f.bits;
        EXPECT_EQ(pixel(b, 1, 0), f.zweites) << f.bits;
        // one byte short: refused, never read past
        EXPECT_EQ(CreateDIBitmap(Bildschirm(), info, true, daten.data(), daten.size() - 1), nullptr);
    }
}

// Neither colour is in the palette. Red 180 is 20 away from entry 1 but 180 from black, and grey
// 210 is 10 per channel from entry 2; the target stores those indices.
TEST(DibTest, NaechsteFarbeBeimSchreibenInPaletten)
{
    HBitmap ziel = Bitmap::Erzeuge(2, 1, 8, false, {{0, 0, 0, 0}, {0, 0, 200, 0}, {200, 200, 200, 0}});
    HBitmap quelle = Bitmap::Erzeuge(2, 1, 24);
    quelle->Daten()[2] = 180;                                              // nearly red
    quelle->Daten()[3] = quelle->Daten()[4] = quelle->Daten()[5] = 210;  // nearly grey
    DC q(quelle), z(ziel);
    BitBlt(*z, 0, 0, 2, 1, *q, 0, 0, SRCCOPY);
    EXPECT_EQ(ziel->Daten()[0], 1);
    EXPECT_EQ(ziel->Daten()[1], 2);
}

TEST(PictureBoxTest, BildHintergrundUndGroesse)
{
    // The screen object is shared across the program, so it is reset before 15 units per pixel are
    // expected.
    Screen().Zuruecksetzen();
    PictureBox box(4, 3);
    // Colours given to the box carry red in the lowest byte, whereas RgbQuad begins with blue, so
    // this reads back as {0, 0, 255, 0}.
    box.SetBackColor(0x0000FF);  // red
    EXPECT_EQ(box.ScaleWidth(), 4 * 15.0f);
    box.SetScaleMode(3);
    EXPECT_EQ(box.ScaleWidth(), 4.0f);
    EXPECT_EQ(box.ScaleHeight(), 3.0f);

    auto bild = std::make_shared<Picture>();
    bild->art = Picture::Art::Bitmap;
    bild->bitmap = muster(2, 2);
    box.SetPicture(bild);
    const PicturePtr image = box.Image();
    EXPECT_EQ(pixel(image->bitmap, 1, 1), pixel(bild->bitmap, 1, 1));
    // The picture covers 2 by 2 of the 4 by 3 box; this pixel lies outside it and shows the
    // background.
    EXPECT_EQ(pixel(image->bitmap, 3, 2), (RgbQuad{0, 0, 255, 0}));

    box.AutoSize = true;
    // The picture is set again so that the box is sized with AutoSize already on.
    box.SetPicture(bild);
    EXPECT_EQ(box.Width(), 2.0f);
    EXPECT_EQ(box.Height(), 2.0f);
}

TEST(PictureBoxTest, ZuGrossesBildIstFehler481)
{
    PictureBox box(2, 2);
    auto bild = std::make_shared<Picture>();
    bild->art = Picture::Art::Bitmap;
    // One pixel too wide but 1 high and 1 bit deep, so the bitmap itself is cheap and it is the
    // box that refuses it.
    bild->bitmap = Bitmap::Erzeuge(PictureBox::kGroessteSeite + 1, 1, 1);
    try {
        box.SetPicture(bild);
        // Reached only if SetPicture throws nothing.
        FAIL();
    } catch (const Laufzeitfehler& f) {
        EXPECT_EQ(f.Nummer, 481);
    }
}

TEST(PictureBoxTest, IconWirdDurchDieMaskeGezeichnet)
{
    PictureBox box(2, 1);
    box.SetBackColor(0x00FF00);
    auto icon = std::make_shared<Picture>();
    icon->art = Picture::Art::Icon;
    icon->bitmap = Bitmap::Erzeuge(2, 1, 32);
    icon->maske = Bitmap::Erzeuge(2, 1, 1, false, {{}, {255, 255, 255, 0}});
    // Mask bits run from the high end: 0x40 is 0 for the first pixel, which takes the icon's
    // zeroed black, and 1 for the second, where the green background stays.
    icon->maske->Daten()[0] = 0x40;  // second pixel transparent
    box.SetPicture(icon);
    const PicturePtr image = box.Image();
    EXPECT_EQ(pixel(image->bitmap, 0, 0), (RgbQuad{0, 0, 0, 0}));
    EXPECT_EQ(pixel(image->bitmap, 1, 0), (RgbQuad{0, 255, 0, 0}));
}

}  // namespace
