// The button skin on real push buttons, offscreen.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

#include "controls/knopfhaut/CSubclass.h"
#include "tests/ui/QtAnwendung.h"

namespace {

using knopfhaut::CSubclass;

// Colours go in as 0x00BBGGRR, while QImage pixels read as 0xAARRGGBB, so this value comes back as
// 0xff0000 once the alpha byte is masked off.
constexpr int32_t kRot = 0x0000ff;  // red in the low byte

// Shows an 80 × 30 button in a window for each test. The button is a child of the window, which
// deletes it, and each test's CSubclass is a local that goes before both.
class Knopfhaut : public ::testing::Test {
protected:
    void SetUp() override
    {
        knopf = new QPushButton(QStringLiteral("OK"), &fenster);
        knopf->setGeometry(10, 10, 80, 30);
        fenster.resize(200, 100);
        fenster.show();
    }
    // Declared before the window because members are built in this order and a QWidget needs the
    // application to exist first.
    QApplication& anwendung = testhilfe::Anwendung();
    QWidget fenster;
    QPushButton* knopf = nullptr;
};

TEST(Verlauf, EineLinieMehrAlsDieBreite)
{
    const auto linien = knopfhaut::Verlaufslinien(0x000000, 0x0000ff, 0, 0, 80, 30, true);
    // One line for each x from 0 to 80, both ends included, so the last one carries the end colour
    // exactly.
    ASSERT_EQ(linien.size(), 81u);
    EXPECT_EQ(linien.front(), (knopfhaut::Verlaufslinie{0, 0, 0, 30, 0}));
    EXPECT_EQ(linien.back(), (knopfhaut::Verlaufslinie{80, 0, 80, 30, 0xff}));
    // 255 / 80 × 40 = 127.5: half to even.
    EXPECT_EQ(linien[40].farbe, 128);
    // With false the lines are stacked along the height: 4 + 1 = 5.
    EXPECT_EQ(knopfhaut::Verlaufslinien(0, 0xffffff, 0, 0, 10, 4, false).size(), 5u);
    // A width of zero gives no line at all, not the single one that width plus one would suggest.
    EXPECT_TRUE(knopfhaut::Verlaufslinien(0, 1, 0, 0, 0, 4, true).empty());
}

TEST(Verlauf, SystemfarbenWerdenUebersetzt)
{
    (void)testhilfe::Anwendung();
    const QColor flaeche = QApplication::palette().color(QPalette::Button);
    const int32_t erwartet = flaeche.red() | (flaeche.green() << 8) | (flaeche.blue() << 16);
    // The high bit marks a system colour, here the button face. Both colours are variables because
    // DrawGradient writes the translated value back; a plain colour such as kRot stays as it is.
    int32_t c1 = static_cast<int32_t>(0x8000000F), c2 = kRot;
    QImage bild(4, 4, QImage::Format_RGB32);
    knopfhaut::DrawGradient(c1, c2, 0, 0, 4, 4, bild, true);
    EXPECT_EQ(c1, erwartet);
    EXPECT_EQ(c2, kRot);
}

TEST_F(Knopfhaut, FlaecheWirdRotBeschriftungBleibt)
{
    CSubclass haut;
    // Taken before skinning, as it tells which pixels belong to the caption.
    const QImage vorher = knopf->grab().toImage();
    haut.SubClassMe(knopf, 0, nullptr, kRot, 0, 0, 0);
    EXPECT_EQ(knopf->property("ImSubClassed").toInt(), 1);
    const QImage bild = haut.Gesicht(knopf);
    int rot = 0, schrift = 0, schriftBleibt = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x) {
            rot += (bild.pixel(x, y) & 0xffffff) == 0xff0000;
            if (qGray(vorher.pixel(x, y)) < 90) {  // the caption's dark pixels
                ++schrift;
                schriftBleibt += bild.pixel(x, y) == vorher.pixel(x, y);
            }
        }
    EXPECT_GT(rot, bild.width() * bild.height() / 2);  // the face shows the fill
    // Without dark pixels the next comparison would pass as 0 == 0.
    ASSERT_GT(schrift, 0);
    EXPECT_EQ(schriftBleibt, schrift);  // the caption keeps its own colours
    EXPECT_EQ(bild.pixel(8, 15) & 0xffffff, 0xff0000u);
    // The painted widget shows the skinned face.
    EXPECT_EQ(knopf->grab().toImage().pixel(8, 15) & 0xffffff, 0xff0000u);
}

TEST_F(Knopfhaut, ZweimalSkinnenUndAlleBeenden)
{
    CSubclass haut;
    haut.Subclass_StopAll();  // nothing skinned: nothing happens
    // The unskinned colour at a point left of the caption, compared again after the stop.
    const QRgb vorher = knopf->grab().toImage().pixel(8, 15);
    QPixmap muster(4, 4);
    muster.fill(Qt::green);
    haut.SubClassMe(knopf, 0, nullptr, kRot, 0, 0, 0);
    // Skinning the same button again switches its style from fill to pattern. The pattern is plain
    // green, so the tiles' position does not matter.
    haut.SubClassMe(knopf, 1, &muster, 0, 0, 0, 0);
    EXPECT_EQ(knopf->property("MyStyle").toInt(), 1);
    EXPECT_EQ(knopf->property("MySolidColor").toInt(), kRot);  // 0 does not overwrite it
    EXPECT_EQ(haut.Gesicht(knopf).pixel(8, 15) & 0xffffff, 0x00ff00u);
    haut.Subclass_StopAll();
    EXPECT_EQ(knopf->property("ImSubClassed").toInt(), 0);
    EXPECT_EQ(knopf->grab().toImage().pixel(8, 15), vorher);
}

TEST_F(Knopfhaut, NurKnoepfeSchwebenAlleWerdenGemalt)
{
    CSubclass haut;
    auto* schild = new QLabel(QStringLiteral("Text"), &fenster);
    schild->setGeometry(100, 10, 60, 30);
    haut.SubClassMe(knopf, 0, nullptr, kRot, 0, 0, 0);
    haut.SubClassMe(schild, 0, nullptr, kRot, 0, 0, 0);
    QEvent hinein(QEvent::Enter);
    // sendEvent delivers at once, so the hover state can be asked on the next line.
    QApplication::sendEvent(schild, &hinein);
    EXPECT_FALSE(haut.Schwebt());
    QApplication::sendEvent(knopf, &hinein);
    EXPECT_TRUE(haut.Schwebt());
    QEvent hinaus(QEvent::Leave);
    QApplication::sendEvent(knopf, &hinaus);
    EXPECT_FALSE(haut.Schwebt());
    // The label is still painted with the fill where it shows the button-face colour.
    schild->setAutoFillBackground(true);
    QPalette p = schild->palette();
    // A label's background is normally the window colour; it gets the button-face colour here so
    // that the fill has something to replace.
    p.setColor(QPalette::Window, p.color(QPalette::Button));
    schild->setPalette(p);
    // The point (55, 2) is in the top right corner, clear of the text.
    EXPECT_EQ(haut.Gesicht(schild).pixel(55, 2) & 0xffffff, 0xff0000u);
    EXPECT_EQ(schild->grab().toImage().pixel(55, 2) & 0xffffff, 0xff0000u);
}

TEST_F(Knopfhaut, VerlaufVonLinksNachRechts)
{
    CSubclass haut;
    haut.SubClassMe(knopf, 2, nullptr, 0, 1, 0x010101, 0xff0000);  // dark to blue
    const QImage bild = haut.Gesicht(knopf);
    // Both points lie outside the caption. An even run from 1 to 255 over 80 pixels would give
    // about 14 at x = 4 and 239 at x = 75; only their order is checked.
    const QRgb links = bild.pixel(4, 15), rechts = bild.pixel(75, 15);
    EXPECT_LT(qBlue(links), qBlue(rechts));
}

}  // namespace
