// The web pictures through the program's picture functions: size, format by ending, quality
// default, messages.

#include <QImage>
#include <QImageReader>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "album/Webbild.h"
#include "imaging/Webbildwandler.h"
#include "support/TestUmgebung.h"

namespace {

// Turns small pictures into web pictures and reads the written files back with Qt, so the tests
// judge what is on disk. Before each test the fixture installs a real Webbildwandler and saves a
// blue 10 × 8 PNG as q.png. The tests reach ErzeugeWebBild through erzeuge and then compare
// format, size, pixels or the messages collected in mMeldungen.
class Webbild : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        AlbumTest::SetUp();
        album::SetzeBildwandler(std::make_shared<imaging::Webbildwandler>());
        QImage bild(10, 8, QImage::Format_RGB32);
        bild.fill(Qt::blue);
        ASSERT_TRUE(bild.save(QString::fromStdString(pfad("q.png"))));
    }
    void TearDown() override
    {
        album::SetzeBildwandler(nullptr);
        AlbumTest::TearDown();
    }

    bool erzeuge(const std::string& quelle, const std::string& ziel, int32_t breite, int32_t hoehe, int32_t& qualitaet)
    {
        std::string rahmen, effekt;
        int32_t a = 0, b = 0;
        // Height goes before width here, the reverse of erzeuge's own parameters; in the same
        // order a 5 × 4 request would come out as 4 × 5.
        return album::ErzeugeWebBild(quelle, ziel, hoehe, breite, qualitaet, 0, rahmen, effekt, false, a, b);
    }
};

TEST_F(Webbild, FormatNachEndungOhneGrossKlein)
{
    struct { const char* ziel; const char* format; int breite, hoehe; } faelle[] = {
        {"a.JPG", "jpeg", 5, 4}, {"b.jpeg", "jpeg", 5, 4}, {"c.Bmp", "bmp", 5, 4}, {"d.png", "png", 5, 4},
        {"e.gif", "jpeg", 5, 4}, {"f.jpg", "jpeg", 10, 8},  // a size of 0 keeps the picture's own
    };
    for (const auto& f : faelle) {
        // Set anew in each round because the call writes the default 90 back; kept across rounds,
        // it would test the default only once.
        int32_t qualitaet = 0;
        const bool ganz = std::string(f.ziel) == "f.jpg";
        // f.jpg asks for width 0 and height 7 yet must come out 10 × 8: a zero width cancels the
        // height too.
        ASSERT_TRUE(erzeuge(pfad("q.png"), pfad(f.ziel), ganz ? 0 : f.breite, ganz ? 7 : f.hoehe, qualitaet)) << f.ziel;
        EXPECT_EQ(qualitaet, 90);
        QImageReader leser(QString::fromStdString(pfad(f.ziel)));
        EXPECT_EQ(leser.format().toStdString(), f.format) << f.ziel;
        EXPECT_EQ(leser.size(), QSize(f.breite, f.hoehe)) << f.ziel;
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(Webbild, VerkleinernMitteltFeineMuster)
{
    // A one-pixel checkerboard shown at half its size becomes even grey, not black or white.
    QImage schach(8, 8, QImage::Format_RGB32);
    // Each 2 × 2 block holds two black and two white pixels, mean 127.5, expected as 128. Picking
    // every second pixel instead would meet one colour only.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            schach.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    ASSERT_TRUE(schach.save(QString::fromStdString(pfad("schach.png"))));
    int32_t qualitaet = 90;
    ASSERT_TRUE(erzeuge(pfad("schach.png"), pfad("klein.bmp"), 4, 4, qualitaet));
    const QImage klein(QString::fromStdString(pfad("klein.bmp")));
    ASSERT_EQ(klein.size(), QSize(4, 4));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(qGray(klein.pixel(x, y)), 128) << x << "," << y;
}

TEST_F(Webbild, NieGroesserAlsDieQuelle)
{
    // The 10 × 8 picture on a huge element, and on one wider but lower than the picture.
    struct { int breite, hoehe, erwartetB, erwartetH; } faelle[] = {{18900, 18900, 10, 8}, {40, 4, 10, 4}, {6, 30, 6, 8}};
    // Each side is capped on its own, without keeping proportions: 40 × 4 gives min(40, 10) ×
    // min(4, 8) = 10 × 4.
    for (const auto& f : faelle) {
        int32_t qualitaet = 90;
        ASSERT_TRUE(erzeuge(pfad("q.png"), pfad("gross.png"), f.breite, f.hoehe, qualitaet)) << f.breite;
        EXPECT_EQ(QImageReader(QString::fromStdString(pfad("gross.png"))).size(), QSize(f.erwartetB, f.erwartetH))
            << f.breite << "x" << f.hoehe;
    }
    EXPECT_TRUE(mMeldungen->gezeigt.empty());
}

TEST_F(Webbild, FehlerWerdenGemeldet)
{
    int32_t qualitaet = 50;
    EXPECT_FALSE(erzeuge(pfad("fehlt.png"), pfad("x.jpg"), 5, 5, qualitaet));
    EXPECT_FALSE(erzeuge(pfad("q.png"), pfad("gibtsnicht/x.jpg"), 5, 5, qualitaet));
    // One message for each failed call, in call order; stopping here on a wrong count protects the
    // reads of index 1 below.
    ASSERT_EQ(mMeldungen->gezeigt.size(), 2u);
    EXPECT_EQ(mMeldungen->gezeigt[1].text, "Speichern des Bildes " + pfad("gibtsnicht/x.jpg") + " mißlungen!");
    EXPECT_EQ(mMeldungen->gezeigt[1].stil, 16);
    EXPECT_EQ(mMeldungen->gezeigt[1].titel, "Fehler");
    EXPECT_EQ(qualitaet, 50);
}

}  // namespace
