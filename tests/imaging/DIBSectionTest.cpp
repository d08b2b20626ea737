/*
 * Pins down how a 24-bit picture section lays out its memory and who owns it. The rows lie
 * bottom-up, blue first, each padded to a multiple of four bytes, and many tests write through the
 * raw pointer and then look at the result through a blit, a picture object, a QImage or the
 * clipboard. A second theme is sharing: a section may take over or reuse pixel memory when nobody
 * else holds it, and must copy otherwise, which the tests prove by comparing data pointers. Sizes
 * that cannot be created and empty pictures must leave a section without a device context.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <cstring>
#include <vector>

#include "imaging/DibQImage.h"
#include "imaging/ToPicture.h"
#include "imaging/cDIBSection.h"
#include "platform/Laufzeitfehler.h"
#include "support/TestUmgebung.h"

namespace {

using imaging::cDIBSection;
using platform::Bitmap;
using platform::HBitmap;

// Adds nothing of its own; the base class supplies mMeldungen, the record of shown messages that
// the clipboard test looks into.
class DIBSectionTest : public testhilfe::AlbumTest {};

// Bytes of the pixel at (x, y from the top) of a 32-bit bitmap.
const uint8_t* pixel32(const Bitmap& b, int x, int y)
{
    // In a bottom-up bitmap the top row comes last in memory: with two rows, y = 0 is found in
    // memory row 1.
    const int zeile = b.ObenZuerst() ? y : b.Hoehe() - 1 - y;
    return b.Daten() + static_cast<size_t>(zeile) * b.Stride() + 4 * static_cast<size_t>(x);
}

// Three bytes per pixel, rounded up to the next multiple of four: 5 pixels take 15 bytes and get
// 16, 101 take 303 and get 304, while 4 pixels fit exactly with 12.
TEST_F(DIBSectionTest, ZeilenlaengeIstAufVierBytesAufgerundet)
{
    const struct {
        int breite;
        int erwartet;
    } faelle[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {101, 304}};
    for (const auto& f : faelle) {
        cDIBSection dib;
        ASSERT_TRUE(dib.Create(f.breite, 1));
        EXPECT_EQ(dib.BytesPerScanLine(), f.erwartet) << f.breite;
        // With a height of 1 the image size equals the length of one row.
        EXPECT_EQ(dib.Kopf().biSizeImage, static_cast<uint32_t>(f.erwartet));
    }
}

// 100 pixels make rows of 300 bytes without fill bytes, so 50 rows give the 15000 bytes that the
// bitmap and the header must both state. The two pointer accessors and the two device context
// accessors have to agree with each other.
TEST_F(DIBSectionTest, NeuerAbschnittIstSchwarzUndHatDenKopf)
{
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(100, 50));
    ASSERT_NE(dib.m_lPtr(), nullptr);
    EXPECT_EQ(dib.m_lPtr(), dib.DIBSectionBitsPtr());
    EXPECT_EQ(dib.m_hDC(), dib.hdc());
    EXPECT_EQ(dib.hDib()->Groesse(), 15000u);
    for (size_t i = 0; i < 15000; ++i)
        ASSERT_EQ(dib.m_lPtr()[i], 0) << i;
    const platform::BitmapInfoHeader& k = dib.Kopf();
    EXPECT_EQ(k.biSize, 40u);
    EXPECT_EQ(k.biWidth, 100);
    EXPECT_EQ(k.biHeight, 50);
    EXPECT_EQ(k.biPlanes, 1);
    EXPECT_EQ(k.biBitCount, 24);
    EXPECT_EQ(k.biCompression, 0u);
    EXPECT_EQ(k.biSizeImage, 15000u);
}

// For a decoder: the same section as `Create` makes, but only the fill bytes are cleared.
TEST_F(DIBSectionTest, ZumUeberschreibenHatDenKopfUndNullInDenFuellbytes)
{
    // These widths cover each possible number of fill bytes: 1, 2, 3 and 0 for the widths 1 to 4.
    for (int breite : {1, 2, 3, 4, 5, 101}) {
        SCOPED_TRACE(breite);
        cDIBSection dib;
        ASSERT_TRUE(dib.Create(breite, 7));
        // Dirties the memory first. The second call asks for the same size and may get the same
        // memory back, so zeros in the fill bytes must have been written by it.
        std::memset(dib.m_lPtr(), 0xCD, static_cast<size_t>(7 * dib.BytesPerScanLine()));
        ASSERT_TRUE(dib.CreateForOverwrite(breite, 7));
        ASSERT_NE(dib.hdc(), nullptr);
        EXPECT_EQ(dib.hDib()->Groesse(), static_cast<size_t>(7 * dib.BytesPerScanLine()));
        EXPECT_EQ(dib.Kopf().biSizeImage, static_cast<uint32_t>(7 * dib.BytesPerScanLine()));
        for (int y = 0; y < 7; ++y)
            for (int i = 3 * breite; i < dib.BytesPerScanLine(); ++i)
                ASSERT_EQ(dib.m_lPtr()[y * dib.BytesPerScanLine() + i], 0) << y << " " << i;
    }
    cDIBSection dib;
    // A failure still records the size asked for, but leaves neither bitmap nor device context.
    EXPECT_FALSE(dib.CreateForOverwrite(0, 5));
    EXPECT_EQ(dib.hdc(), nullptr);
    EXPECT_EQ(dib.Width(), 0);
    EXPECT_EQ(dib.Height(), 5);
}

// A decoder reading picture after picture of one size into a section works in the same memory,
// but never in memory that someone else still holds: their picture must not change.
TEST_F(DIBSectionTest, ZumUeberschreibenNimmtNurUngeteiltenSpeicherGleicherGroesseWieder)
{
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(5, 4));
    // The address is the proof: if it is the same after the second call, the memory was reused.
    const uint8_t* vorher = dib.m_lPtr();
    ASSERT_TRUE(dib.CreateForOverwrite(5, 4));
    EXPECT_EQ(dib.m_lPtr(), vorher);
    ASSERT_NE(dib.hdc(), nullptr);
    // The reused bitmap must still be the one selected into the device context, or drawing would
    // go elsewhere.
    EXPECT_EQ(dib.hdc()->Gewaehlt(), dib.hDib());

    std::memset(dib.m_lPtr(), 0x11, static_cast<size_t>(4 * dib.BytesPerScanLine()));
    // This copy of the handle makes a second owner. It also keeps the old bitmap alive, so the new
    // one cannot end up at the same address and the comparison below is sound.
    const HBitmap gehalten = dib.hDib();
    ASSERT_TRUE(dib.CreateForOverwrite(5, 4));
    EXPECT_NE(dib.hDib(), gehalten);
    std::memset(dib.m_lPtr(), 0x22, static_cast<size_t>(4 * dib.BytesPerScanLine()));
    // Overwriting the section with 0x22 has not reached the bitmap held outside.
    EXPECT_EQ(gehalten->Daten()[0], 0x11);

    // Unshared memory of another size does not fit: 6 pixels need rows of 20 bytes instead of 16.
    ASSERT_TRUE(dib.CreateForOverwrite(6, 4));
    EXPECT_EQ(dib.Width(), 6);
    EXPECT_EQ(dib.hDib()->Groesse(), static_cast<size_t>(4 * dib.BytesPerScanLine()));
}

// The blit goes into a top-down bitmap of 32 bits, where the position of a row can be read off
// directly: memory row 0 of the section must arrive at y = 1, the lower of two rows.
TEST_F(DIBSectionTest, ErstesSpeicherbyteIstDasPixelUntenLinks)
{
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(3, 2));
    dib.m_lPtr()[0] = 1;  // blue
    dib.m_lPtr()[1] = 2;  // green
    dib.m_lPtr()[2] = 3;  // red
    HBitmap ziel = Bitmap::Erzeuge(3, 2, 32, true);
    auto dc = platform::ErzeugeKompatiblenDC(nullptr);
    dc->Waehle(ziel);
    // Width and height of -1 stand for the whole section.
    dib.PaintPicture(dc.get(), 0, 0, -1, -1, 0, 0, platform::SRCCOPY);
    const uint8_t* p = pixel32(*ziel, 0, 1);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[1], 2);
    EXPECT_EQ(p[2], 3);
    // The upper left pixel must stay black; a picture copied upside down would show the 3 here.
    EXPECT_EQ(pixel32(*ziel, 0, 0)[2], 0);
}

// A window painting part of a large picture copies only that part: each part is the same pixels
// as in the whole picture's image, clipped to the picture.
TEST_F(DIBSectionTest, TeilAlsQImageIstDerAusschnittDesGanzen)
{
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(5, 4));
    // x counts bytes here, not pixels. The values run from 0 to 62 without repeating, so a part
    // taken from the wrong place cannot look right by chance.
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 15; ++x)
            dib.m_lPtr()[y * dib.BytesPerScanLine() + x] = static_cast<uint8_t>(16 * y + x);
    const QImage ganz = imaging::AlsQImage(dib);
    // The part asked for, and what remains of it inside the 5 × 4 picture.
    struct Fall {
        QRect teil;
        QRect erwartet;
    };
    // From (3, 2) a part of 9 × 9 keeps 2 × 2 pixels. One starting at (-2, -1) with 4 × 3 loses
    // two columns and one row and also keeps 2 × 2. A part that begins at column 6 lies wholly
    // outside.
    for (const Fall& f : {Fall{QRect(0, 0, 5, 4), QRect(0, 0, 5, 4)}, Fall{QRect(1, 1, 3, 2), QRect(1, 1, 3, 2)},
                          Fall{QRect(3, 2, 9, 9), QRect(3, 2, 2, 2)}, Fall{QRect(-2, -1, 4, 3), QRect(0, 0, 2, 2)},
                          Fall{QRect(6, 0, 2, 2), QRect()}})
        EXPECT_EQ(imaging::AlsQImage(dib, f.teil), f.erwartet.isEmpty() ? QImage() : ganz.copy(f.erwartet)) << f.teil.x();
}

// After ClearUp each accessor to memory gives null, and so does the picture; the width and height
// alone are still known.
TEST_F(DIBSectionTest, ClearUpGibtAllesFreiUndBehaeltDieGroesse)
{
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(7, 4));
    dib.ClearUp();
    EXPECT_EQ(dib.hdc(), nullptr);
    EXPECT_EQ(dib.m_hDC(), nullptr);
    EXPECT_EQ(dib.hDib(), nullptr);
    EXPECT_EQ(dib.DIBSectionBitsPtr(), nullptr);
    EXPECT_EQ(dib.m_lPtr(), nullptr);
    EXPECT_EQ(dib.Width(), 7);
    EXPECT_EQ(dib.Height(), 4);
    EXPECT_EQ(dib.pictureTo(), nullptr);
}

TEST_F(DIBSectionTest, UnmoeglicheGroesseGibtFalseUndKeinenAbschnitt)
{
    // 40000 × 40000 would need 4.8 billion bytes, more than 32 bits can count. 70000 × 1 needs
    // just 210000 bytes and is refused all the same, so the side length has a limit of its own.
    const struct {
        int b, h;
    } faelle[] = {{0, 5}, {5, 0}, {-3, 4}, {4, -3}, {70000, 1}, {40000, 40000}};
    for (const auto& f : faelle) {
        cDIBSection dib;
        EXPECT_FALSE(dib.Create(f.b, f.h)) << f.b << "x" << f.h;
        EXPECT_EQ(dib.hdc(), nullptr);
        EXPECT_EQ(dib.Width(), f.b);
        EXPECT_EQ(dib.Height(), f.h);
    }
}

// Both directions are tried, painting out of the source and loading into the target. -1 and -7
// must act alike: the sign counts, not the value.
TEST_F(DIBSectionTest, NegativeGroessenKopierenDenGanzenAbschnitt)
{
    cDIBSection quelle, ziel;
    ASSERT_TRUE(quelle.Create(5, 3));
    // Fills the source's fill bytes with non-zero values too; byte 15 holds 16. That is what gives
    // the check for 0 in the target at the end its meaning.
    for (int i = 0; i < 3 * quelle.BytesPerScanLine(); ++i)
        quelle.m_lPtr()[i] = static_cast<uint8_t>(i % 15 < 15 ? i + 1 : 0);
    for (int groesse : {-1, -7}) {
        ASSERT_TRUE(ziel.Create(5, 3));
        quelle.PaintPicture(ziel.hdc(), 0, 0, groesse, groesse, 0, 0, platform::SRCCOPY);
        // Compares 15 of the 16 bytes per row, because the fill byte is expected to differ.
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(std::memcmp(ziel.m_lPtr() + y * 16, quelle.m_lPtr() + y * 16, 15), 0);
        // Creating the target again clears it, so the second copy cannot pass on what the first
        // one left behind.
        ASSERT_TRUE(ziel.Create(5, 3));
        ziel.LoadPictureBlt(quelle.hdc(), 0, 0, groesse, groesse, platform::SRCCOPY);
        for (int y = 0; y < 3; ++y)
            EXPECT_EQ(std::memcmp(ziel.m_lPtr() + y * 16, quelle.m_lPtr() + y * 16, 15), 0);
        // fill bytes are never written by a copy
        EXPECT_EQ(ziel.m_lPtr()[15], 0);
    }
}

// Four pixels make rows of 12 bytes without fill bytes, so the 36 bytes can be compared in one
// piece.
TEST_F(DIBSectionTest, BildobjektHinUndZurueck)
{
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(4, 3));
    for (int i = 0; i < 3 * 12; ++i)
        dib.m_lPtr()[i] = static_cast<uint8_t>(7 * i);
    platform::PicturePtr bild = dib.Picture();
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->art, platform::Picture::Art::Bitmap);
    EXPECT_EQ(bild->Breite(), 4);
    EXPECT_EQ(bild->Hoehe(), 3);
    EXPECT_EQ(bild->bitmap->Bits(), 24);
    // Byte 0 was 0 when the picture was made. After the way back it must be 0 again, which shows
    // that the picture owns its own pixels.
    dib.m_lPtr()[0] = 255;  // later changes do not reach the picture
    cDIBSection zurueck;
    zurueck.Picture(bild);
    ASSERT_NE(zurueck.hdc(), nullptr);
    EXPECT_EQ(zurueck.m_lPtr()[0], 0);
    EXPECT_EQ(std::memcmp(zurueck.m_lPtr() + 1, dib.m_lPtr() + 1, 35), 0);
}

// A section handed to its picture: the same pixels in the same layout, and the section is empty.
TEST_F(DIBSectionTest, AbgegebenerAbschnittWirdDasBild)
{
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(5, 3));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 15; ++x)
            dib.m_lPtr()[y * dib.BytesPerScanLine() + x] = static_cast<uint8_t>(3 * (y * 15 + x) + 1);
    // Has to be copied before the hand-over, since afterwards the section no longer gives access
    // to its memory.
    const std::vector<uint8_t> pixel(dib.m_lPtr(), dib.m_lPtr() + 3 * dib.BytesPerScanLine());
    platform::PicturePtr bild = dib.GibAlsPicture();
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->art, platform::Picture::Art::Bitmap);
    EXPECT_EQ(dib.hdc(), nullptr);
    EXPECT_EQ(dib.hDib(), nullptr);
    EXPECT_EQ(dib.Width(), 5);
    // There is nothing left to give a second time, so the answer is null and not an error.
    EXPECT_EQ(dib.GibAlsPicture(), nullptr);
    cDIBSection zurueck;
    zurueck.Picture(bild);
    ASSERT_NE(zurueck.hdc(), nullptr);
    EXPECT_EQ(std::vector<uint8_t>(zurueck.m_lPtr(), zurueck.m_lPtr() + pixel.size()), pixel);
}

// A picture in the section's own layout becomes the section itself, its pixels not copied; any
// other is copied as `CreateFromPicture` copies it: a top-down one turned, a transparent one over
// the underlay, an icon or none not at all.
TEST_F(DIBSectionTest, TeileMitPictureNimmtNurDieEigeneFormOhneKopie)
{
    // Builds a 3 × 2 picture of the wanted depth and row order with a pattern in its colour bytes,
    // so that rows swapped or shifted by a copy are noticed.
    const auto bild = [](int bits, bool obenZuerst, bool alpha) {
        HBitmap pixel = Bitmap::Erzeuge(3, 2, bits, obenZuerst);
        for (size_t y = 0; y < 2; ++y)  // the fill bytes at the row ends stay 0, as in every bitmap
            for (size_t i = 0; i < 3 * static_cast<size_t>(bits / 8); ++i)
                pixel->Daten()[y * pixel->Stride() + i] = static_cast<uint8_t>(11 * (y * 16 + i) + 5);
        platform::PicturePtr p = imaging::PictureFromBitmap(pixel);
        p->alpha = alpha;
        return p;
    };
    const struct {
        const char* name;
        platform::PicturePtr bild;
        // True if the section must work on the picture's own memory instead of a copy.
        bool geteilt;
    } faelle[] = {
        {"24 bits, bottom-up", bild(24, false, false), true},
        {"24 bits, top-down", bild(24, true, false), false},
        {"32 bits", bild(32, false, false), false},
        {"32 bits, transparent", bild(32, true, true), false},
        {"icon", cDIBSection::PictureFromHandle(Bitmap::Erzeuge(3, 2, 32), 3), false},
        {"none", nullptr, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        cDIBSection geteilt, kopiert;
        // Both ways get the same underlay colour, so a transparent picture must come out the same
        // in both sections.
        geteilt.TeileMitPicture(f.bild, 0x336699);
        kopiert.CreateFromPicture(f.bild, 0x336699);
        ASSERT_EQ(geteilt.hdc() != nullptr, kopiert.hdc() != nullptr);
        // For the case without a picture the loop has to stop here, as the next check reaches
        // through f.bild.
        if (!kopiert.hdc())
            continue;
        // Equal addresses mean shared pixels. Whether shared or copied, header and bytes must
        // match what CreateFromPicture gives.
        EXPECT_EQ(geteilt.m_lPtr() == f.bild->bitmap->Daten(), f.geteilt);
        EXPECT_EQ(geteilt.Kopf(), kopiert.Kopf());
        EXPECT_EQ(std::memcmp(geteilt.m_lPtr(), kopiert.m_lPtr(), kopiert.Kopf().biSizeImage), 0);
    }
}

// A picture handed over (a file just read) that nothing else holds becomes the section without a
// copy; one still held elsewhere is copied, and what is drawn into the section leaves it alone.
TEST_F(DIBSectionTest, EinUebergebenesBildWirdNurOhneAndereEignerGenommen)
{
    // The local handle to the bitmap ends with the lambda, so the returned picture starts out with
    // no other owner.
    const auto bild = [] {
        HBitmap pixel = Bitmap::Erzeuge(3, 2, 24);
        pixel->Daten()[0] = 7;
        return imaging::PictureFromBitmap(pixel);
    };
    {
        platform::PicturePtr allein = bild();
        // Remembered before the move, since the picture pointer must not be used afterwards.
        const uint8_t* daten = allein->bitmap->Daten();
        cDIBSection dib;
        dib.CreateFromPicture(std::move(allein));
        EXPECT_EQ(dib.m_lPtr(), daten);
    }
    const platform::PicturePtr gehalten = bild();
    // A second owner of the same picture. Moving this one away does not make the picture free,
    // because gehalten still holds it.
    platform::PicturePtr weitergegeben = gehalten;
    cDIBSection dib;
    dib.CreateFromPicture(std::move(weitergegeben));
    ASSERT_NE(dib.m_lPtr(), nullptr);
    EXPECT_NE(dib.m_lPtr(), gehalten->bitmap->Daten());
    EXPECT_EQ(dib.m_lPtr()[0], 7);
    // Writing into the section is the real test: if the memory were shared, the picture held
    // outside would change from 7 to 9.
    dib.m_lPtr()[0] = 9;
    EXPECT_EQ(gehalten->bitmap->Daten()[0], 7);
}

// An icon gives its colours, and the underlay where its mask leaves it out; an empty picture
// leaves no content.
TEST_F(DIBSectionTest, IconZeigtSeineFarbenUeberDerUnterlage)
{
    // Blue is the same everywhere, green grows with the column and red with the row, so each of
    // the four pixels has a colour of its own.
    HBitmap farben = Bitmap::Erzeuge(2, 2, 32, true);
    ASSERT_NE(farben, nullptr);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            uint8_t* p = farben->Daten() + static_cast<size_t>(y) * farben->Stride() + 4 * static_cast<size_t>(x);
            p[0] = 200, p[1] = static_cast<uint8_t>(10 * x), p[2] = static_cast<uint8_t>(10 * y);
        }
    HBitmap maske =
        Bitmap::Erzeuge(2, 2, 1, true, {platform::RgbQuad{0, 0, 0, 0}, platform::RgbQuad{255, 255, 255, 0}});
    ASSERT_NE(maske, nullptr);
    // In a bitmap of one bit per pixel the highest bit is the leftmost pixel. 0x40 sets the second
    // one, x = 1, in the second row; a set bit leaves the icon's colour out.
    maske->Daten()[maske->Stride()] = 0x40;  // bottom right left out
    auto icon = cDIBSection::PictureFromHandle(farben, 3);
    icon->maske = maske;
    cDIBSection dib;
    dib.CreateFromPicture(icon, 0x00FF00);
    ASSERT_EQ(dib.Width(), 2);
    ASSERT_EQ(dib.Height(), 2);
    // Counts y from the top, as the icon does; the section has two bottom-up rows, so row y lies
    // at 1 - y.
    const auto bgr = [&dib](int x, int y) {
        const uint8_t* p =
            dib.DIBSectionBitsPtr() + static_cast<size_t>(1 - y) * dib.BytesPerScanLine() + 3 * static_cast<size_t>(x);
        return std::vector<int>{p[0], p[1], p[2]};
    };
    EXPECT_EQ(bgr(0, 0), (std::vector<int>{200, 0, 0}));
    EXPECT_EQ(bgr(1, 0), (std::vector<int>{200, 10, 0}));
    EXPECT_EQ(bgr(0, 1), (std::vector<int>{200, 0, 10}));
    EXPECT_EQ(bgr(1, 1), (std::vector<int>{0, 255, 0}));

    // The section still holds the icon at this point, so the call must also empty it, not merely
    // do nothing.
    EXPECT_NO_THROW(dib.CreateFromPicture(nullptr));
    EXPECT_EQ(dib.hdc(), nullptr);
}

// A missing bitmap and a kind that does not fit a valid bitmap are both refused by an exception,
// not by a null picture.
TEST_F(DIBSectionTest, PictureFromHandleWeistUngueltigesZurueck)
{
    try {
        (void)cDIBSection::PictureFromHandle(nullptr, 1);
        FAIL() << "expected an error";
    } catch (const platform::Laufzeitfehler& f) {
        // Compared as unsigned, because the top bit of this number is set and it would be negative
        // as a signed 32-bit value.
        EXPECT_EQ(static_cast<uint32_t>(f.Nummer), 0x80070057u);
    }
    EXPECT_THROW((void)cDIBSection::PictureFromHandle(Bitmap::Erzeuge(1, 1, 24), 2), platform::Laufzeitfehler);
}

TEST_F(DIBSectionTest, ZwischenablageAlsDibSagtNurAlsBitmap)
{
    // Asking for the DIB form gives an answer through the return value and must not open a
    // message.
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(2, 2));
    EXPECT_EQ(dib.CopyToClipboard(true), cDIBSection::Ablage::NurAlsBitmap);
    EXPECT_TRUE(mMeldungen->gezeigt.empty());  // the caller reports it
}

TEST_F(DIBSectionTest, ZwischenablageBekommtDieBitmap)
{
    // QGuiApplication keeps a reference to argc and uses argv for as long as it lives, so both are
    // declared before it. Qt's clipboard cannot be used without the application object.
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(6, 4));
    // Byte 2 is the red of the first pixel in memory, which the clipboard image, counted from the
    // top, must show at y = 3.
    dib.m_lPtr()[2] = 200;  // red, bottom-left
    ASSERT_EQ(dib.CopyToClipboard(false), cDIBSection::Ablage::Abgelegt);
    const QImage bild = QGuiApplication::clipboard()->image();
    ASSERT_EQ(bild.width(), 6);
    ASSERT_EQ(bild.height(), 4);
    EXPECT_EQ(qRed(bild.pixel(0, 3)), 200);
    EXPECT_EQ(qRed(bild.pixel(0, 0)), 0);
}

// The 2 × 2 section lands in the upper left corner of the 4 × 4 box, so its first byte, bottom
// left, must appear at (0, 1) and not in the box's last row.
TEST_F(DIBSectionTest, CopyPictureSchreibtInDasBildDerBox)
{
    platform::PictureBox box(4, 4);
    box.SetBackColor(0xFFFFFF);
    cDIBSection dib;
    ASSERT_TRUE(dib.Create(2, 2));
    dib.m_lPtr()[0] = 9;
    dib.CopyPicture(box);
    ASSERT_NE(box.Picture(), nullptr);
    const Bitmap& b = *box.Picture()->bitmap;
    EXPECT_EQ(pixel32(b, 0, 1)[0], 9);
    EXPECT_EQ(pixel32(b, 3, 3)[0], 255);  // outside the section: the box's white stays
}

// Shrinking from 4 to 2 columns must drop columns, not average them: the columns 0 and 2 survive
// with 10 and 12.
TEST_F(DIBSectionTest, StretchPictureSetztDenModusUndNimmtJedeZweiteSpalte)
{
    cDIBSection quelle, ziel;
    ASSERT_TRUE(quelle.Create(4, 1));
    for (int x = 0; x < 4; ++x)
        quelle.m_lPtr()[3 * x] = static_cast<uint8_t>(10 + x);
    ASSERT_TRUE(ziel.Create(2, 1));
    quelle.StretchPicture(ziel.hdc(), 0, 0, 2, 1, 0, 0, 4, 1);
    // The mode belongs to the device context drawn into, which is why it is checked on the target,
    // and further down on the section that loads.
    EXPECT_EQ(ziel.hdc()->StretchModus(), platform::COLORONCOLOR);
    EXPECT_EQ(ziel.m_lPtr()[0], 10);
    EXPECT_EQ(ziel.m_lPtr()[3], 12);
    cDIBSection zurueck;
    ASSERT_TRUE(zurueck.Create(4, 1));
    // A source width of -2 starting at column 1 reads the columns 1 and 0 in that order; doubled,
    // this gives 12, 12, 10, 10.
    zurueck.StretchLoadPicture(ziel.hdc(), 0, 0, 4, 1, 1, 0, -2, 1);  // mirrored and doubled
    EXPECT_EQ(zurueck.hdc()->StretchModus(), platform::COLORONCOLOR);
    const uint8_t erwartet[] = {12, 12, 10, 10};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(zurueck.m_lPtr()[3 * x], erwartet[x]) << x;
}

}  // namespace
