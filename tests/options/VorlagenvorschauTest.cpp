#include <QImage>

#include <gtest/gtest.h>

#include "album/Kern.h"
#include "options/vorlagen/Vorlagenvorschau.h"
#include "VorlagenFixture.h"

namespace {

using vorlagentest::VorlagenTest;

// An element is drawn only when its scaled right edge, 0.4 × (left + width), lies strictly left
// of the area's width (328 for the page): left + width 819 is drawn, 820 is not.
TEST_F(VorlagenTest, ElementOnTheAreasRightEdgeIsLeftOut)
{
    Bild(pfad("rot.bmp"), 4, 4, Qt::red);
    for (const auto& [links, gezeichnet] : {std::pair{419, true}, std::pair{420, false}}) {
        SCOPED_TRACE(links);
        album::tAlbum a;
        album::tBildElement e;
        e.Links = static_cast<int16_t>(links);
        e.Oben = 100;
        e.Breite = 400;
        e.Hoehe = 100;
        e.Bilddatei = pfad("rot.bmp");
        a.Seitenvorlage.Bilder.push_back(e);
        e.Frei = album::kWahr;  // a free slot is never drawn
        e.Links = 0;
        a.Seitenvorlage.Bilder.push_back(e);
        const QImage bild = Vorschau(a);
        EXPECT_EQ(bild.pixelColor(414 + 168 + 5, 20 + 40 + 5) == QColor(Qt::red), gezeichnet);
        EXPECT_NE(bild.pixelColor(414 + 5, 20 + 40 + 5), QColor(Qt::red));
    }
}

// Backgrounds fill 476 rows of each area, repeated sideways and downwards from a small picture.
TEST_F(VorlagenTest, BackgroundsFillTheirAreas)
{
    Bild(pfad("gelb.bmp"), 10, 10, Qt::yellow);
    album::tAlbum a;
    a.Seitenvorlage.Hintergrundbild = a.Umschlagvorlage.Hintergrundbild = pfad("gelb.bmp");
    const QImage bild = Vorschau(a);
    const QColor gelb(Qt::yellow);
    for (const QPoint p : {QPoint(13, 14), QPoint(335, 489), QPoint(414, 20), QPoint(741, 495)})
        EXPECT_EQ(bild.pixelColor(p), gelb) << p.x() << "," << p.y();
    for (const QPoint p : {QPoint(336, 14), QPoint(13, 490), QPoint(742, 20), QPoint(414, 496)})
        EXPECT_NE(bild.pixelColor(p), gelb) << p.x() << "," << p.y();
}

// Buttons at two thirds of their size, centred over the area; too wide a row starts at its left.
TEST_F(VorlagenTest, ButtonsAreCentredAndClampedToTheArea)
{
    Bild(pfad("k.bmp"), 30, 15, Qt::blue);
    Bild(pfad("breit.bmp"), 300, 15, Qt::blue);
    album::tAlbum a;
    auto& n = a.Seitenvorlage.Navigation;
    n.BildZurueck = n.BildInhalt = n.BildVor = pfad("k.bmp");  // 20 wide each: x0 = 414 + 132.5 → 546
    auto& u = a.Umschlagvorlage.Navigation;
    // 200 each: clamped to 13, rows 19 to 28, running on over the page area above row 32
    u.BildZurueck = u.BildInhalt = u.BildVor = pfad("breit.bmp");
    const QImage bild = Vorschau(a);
    const QColor blau(Qt::blue);
    EXPECT_NE(bild.pixelColor(545, 32), blau);
    EXPECT_EQ(bild.pixelColor(546, 32), blau);
    EXPECT_EQ(bild.pixelColor(605, 32), blau);
    EXPECT_NE(bild.pixelColor(606, 32), blau);
    EXPECT_EQ(bild.pixelColor(13, 20), blau);
    EXPECT_NE(bild.pixelColor(12, 20), blau);
}

}  // namespace
