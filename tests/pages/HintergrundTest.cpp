#include <filesystem>
#include <future>

#include <QImage>

#include <gtest/gtest.h>

#include "album/Albumladeumgebung.h"
#include "album/Kern.h"
#include "controls/host/Bildwerte.h"
#include "pages/Hintergrund.h"
#include "support/TestUmgebung.h"
#include "ui/QtAnwendung.h"

using namespace seiten;

TEST(Hintergrund, KachelnUeberspringenWasWeitLinksLiegt)
{
    const Sichtbereich sicht{-1000, 0, 800, 600};
    const auto pos = KachelPositionen(400, 400, sicht);
    ASSERT_FALSE(pos.empty());
    // 0 + 800 is not beyond 1000; 399 + 800 is.
    EXPECT_EQ(pos.front(), QPoint(399, 0));
    // Columns overlap by one pixel; the last starts at or before the visible right edge (1800).
    EXPECT_EQ(pos[1], QPoint(798, 0));
    EXPECT_LE(pos.back().x(), 1800);
    EXPECT_EQ(pos.back().y(), 400);
}

TEST(Hintergrund, EinePixelkachelEndet)
{
    const auto pos = KachelPositionen(1, 1, {0, 0, 5, 2});
    EXPECT_EQ(pos.size(), 18U);  // columns 0 … 5, rows 0 … 2
    EXPECT_TRUE(KachelPositionen(0, 10, {0, 0, 5, 2}).empty());
}

TEST(Hintergrund, GitterAbstaende)
{
    struct Fall {
        int32_t raster, erwartet;
    };
    for (const Fall f : {Fall{1, 4}, Fall{2, 4}, Fall{3, 3}, Fall{0, 4}, Fall{10, 10}}) {
        const Gitter g = GitterPunkte(f.raster, f.raster, 40, {0, 0, 40, 40});
        ASSERT_GE(g.spalten.size(), 2U) << f.raster;
        EXPECT_EQ(g.spalten[1] - g.spalten[0], f.erwartet) << f.raster;
        EXPECT_EQ(g.zeilen.front(), 0);
    }
    // Scrolled by 10 with a row every 4: the first row is the last one at or above the top (8).
    const Gitter g = GitterPunkte(4, 4, 40, {0, -10, 40, 20});
    EXPECT_EQ(g.zeilen.front(), 8);
    EXPECT_EQ(g.zeilen.back(), 28);
}

class HintergrundKachel : public testhilfe::AlbumTest {
protected:
    // Made on a worker, as the page has it made.
    static QImage kachel(const std::string& name, int32_t farbe)
    {
        return std::async(std::launch::async, [&] {
                   return steuerung::AlsQImage(BaueKachel(HintergrundPfad(name), farbe, album::Ladeumgebung()));
               }).get();
    }
};

TEST_F(HintergrundKachel, KleineBilderWerdenVervielfacht)
{
    (void)testhilfe::Anwendung();
    QImage klein(50, 40, QImage::Format_RGB32);
    klein.fill(QColor(10, 20, 30));
    ASSERT_TRUE(klein.save(QString::fromStdString(pfad("klein.png"))));
    const QImage vielfach = kachel(pfad("klein.png"), 0);
    EXPECT_EQ(vielfach.size(), QSize(250, 240));
    EXPECT_EQ(vielfach.pixelColor(249, 239), QColor(10, 20, 30));

    // A bare name is looked for in the program folder, and so is a path below one of its folders,
    // written with either separator.
    ASSERT_TRUE(klein.save(QString::fromStdString(album::kern().Programmpfad + "prog.png")));
    EXPECT_EQ(kachel("prog.png", 0).size(), QSize(250, 240));
    std::filesystem::create_directories(album::kern().Programmpfad + "Hintergründe");
    ASSERT_TRUE(klein.save(QString::fromStdString(album::kern().Programmpfad + "Hintergründe/papier.png")));
    EXPECT_EQ(HintergrundPfad("Hintergründe\\papier.png"), album::kern().Programmpfad + "Hintergründe/papier.png");
    EXPECT_EQ(HintergrundPfad("Hintergründe/papier.png"), album::kern().Programmpfad + "Hintergründe/papier.png");
    EXPECT_EQ(HintergrundPfad(pfad("klein.png")), pfad("klein.png"));
    EXPECT_EQ(HintergrundPfad(""), "");

    // A name that is nowhere gives the colour, 400 × 400.
    const QImage farbe = kachel("fehlt.png", 0x0000FF);
    EXPECT_EQ(farbe.size(), QSize(400, 400));
    EXPECT_EQ(farbe.pixelColor(399, 0), QColor(255, 0, 0));
}
