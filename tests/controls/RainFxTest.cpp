// The rain and snow control: its contract, the rain area and the lines of a tick from the seeded
// generator, the snow flakes on the working picture, the timers by mode, the bag, the click
// callback and counts at the type's limits.
#include <cmath>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "controls/effects/uscRainFx.h"
#include "controls/host/Eigenschaftsbeutel.h"
#include "platform/Zufall.h"
#include "tests/controls/Effekthilfe.h"
#include "tests/controls/Probe.h"
#include "tests/controls/Tabellenpruefung.h"
#include "tests/ui/QtAnwendung.h"

namespace rainfxtest {

using effekte::uscRainFx;

// Each test gets a new control of 100 × 100 on a page that is not yet shown. The page is the
// control's parent and deletes it, so there is no TearDown.
class RainFxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctl = new uscRainFx(&seite);
        ctl->initProperties();
        ctl->resize(100, 100);
    }
    QApplication& anwendung = testhilfe::Anwendung();  // before any widget
    QWidget seite;
    uscRainFx* ctl = nullptr;
};

TEST_F(RainFxTest, TabelleStimmtMitDerKlasse) { testhilfe::PruefeTabelle(*ctl); }

// The rain area is what the frame and one line length leave: 100 − 2·5 = 90 wide and 100 − 2·5 − 6
// = 84 high. A line starting in the lowest row, 88, thus ends at 93, still inside the frame.
TEST_F(RainFxTest, RegenlinienImRahmen)
{
    ctl->Setrahmenbreite(5);
    ctl->SetPicture(testhilfe::Musterpicture(100, 100));
    EXPECT_EQ(ctl->Tropfenlaenge(), 6);
    EXPECT_EQ(ctl->Regenbreite(), 90);
    EXPECT_EQ(ctl->Regenhoehe(), 84);
    ctl->SettropfenAnzahl(2);
    for (bool gross : {false, true}) {
        ctl->SetrainBig(gross);
        // A second generator with the same seed gives the expected places, so the control must
        // draw one number for x and then one for y per line. Another order or an extra call would
        // shift the lines that follow.
        platform::zufall().Setze(77);
        platform::Zufall erwartet;
        erwartet.Setze(77);
        ctl->tmrRain_Timer();
        QImage soll = testhilfe::Musterbild(100, 100);
        for (int i = 0; i <= 2; ++i) {
            const int x = static_cast<int>(std::floor(90 * static_cast<double>(erwartet.Rnd()) + 5));
            const int y = static_cast<int>(std::floor(84 * static_cast<double>(erwartet.Rnd()) + 5));
            EXPECT_GE(x, 5);
            EXPECT_LE(x, 94);
            EXPECT_LE(y, 88);
            for (int d = 0; d < 6; ++d)
                for (int b = 0; b < (gross ? 2 : 1); ++b)
                    soll.setPixel(x + b, y + d, uscRainFx::kRegenfarbe);
        }
        EXPECT_EQ(ctl->Flaeche(), soll.convertToFormat(ctl->Flaeche().format())) << gross;
    }
}

TEST_F(RainFxTest, SchneeAufDemArbeitsbild)
{
    ctl->Setrahmenbreite(2);
    ctl->SettropfenAnzahl(0);  // one flake
    ctl->SetPicture(testhilfe::Musterpicture(14, 12));
    EXPECT_FALSE(ctl->Vorbereitet()) << "rain mode prepares no working picture";
    ctl->SetSnowMode(true);
    platform::zufall().Setze(5);
    platform::Zufall erwartet;
    erwartet.Setze(5);
    ctl->SnowVorbereiten();  // places the flake and runs one tick
    ASSERT_TRUE(ctl->Vorbereitet());
    // The flake takes its random numbers in the order column, row, fall, drift. x is a byte offset
    // of three per pixel, at first 0 to 27; a drift of −3, 0 or 3 can take it to −3 or 30, outside
    // the ten columns, and then no flake shows.
    int x = 3 * static_cast<int>(std::floor(erwartet.Rnd() * 10.0));
    int y = static_cast<int>(std::floor(erwartet.Rnd() * 8.0));
    // The flake falls 1 or 2 rows, counted from the bottom. Below 1 it starts again at the top: 1
    // − 2 = −1 becomes 7, which is image row 7 − 7 = 0.
    y -= static_cast<int>(std::floor(erwartet.Rnd() * 2.0f + 1.0f));
    if (y < 1)
        y = 7;
    x += 3 * static_cast<int>(std::floor(erwartet.Rnd() * 3.0f - 1.0f));
    // The working picture (10 × 8, rows from the bottom) is shown at (2, 2).
    const QImage& f = ctl->Flaeche();
    int weisse = 0;
    for (int yv = 0; yv < 8; ++yv)
        for (int xv = 0; xv < 10; ++xv) {
            const bool flocke = x >= 0 && x < 30 && xv == x / 3 && yv == 7 - y;
            EXPECT_EQ(f.pixel(2 + xv, 2 + yv), flocke ? 0xFFFFFFFF : testhilfe::Musterfarbe(2 + xv, 2 + yv));
            weisse += flocke;
        }
    EXPECT_EQ(weisse, (x >= 0 && x < 30) ? 1 : 0);
}

TEST_F(RainFxTest, TakteNachModus)
{
    seite.show();
    ctl->SetSpeed(50);
    EXPECT_EQ(ctl->tmrRain().Interval(), 50);
    EXPECT_EQ(ctl->tmrSnow().Interval(), 50);
    ctl->SetAnimationActiv(true);
    EXPECT_TRUE(ctl->tmrRain().Laeuft());
    EXPECT_FALSE(ctl->tmrSnow().Laeuft());
    ctl->SetSnowMode(true);
    EXPECT_FALSE(ctl->tmrRain().Laeuft());
    EXPECT_TRUE(ctl->tmrSnow().Laeuft());
    ctl->tmrSnow_Timer();  // no snow preparation yet: no flakes, nothing drawn
    // In snow mode the count setter prepares the flakes, even without a picture; switching the
    // mode alone did not.
    ctl->SettropfenAnzahl(10);
    EXPECT_TRUE(ctl->Vorbereitet());
    ctl->SetSpeed(5);
    // The period has a lower limit of 15, so a speed of 5 ticks at 15.
    EXPECT_EQ(ctl->tmrSnow().Periode(), 15);
}

TEST_F(RainFxTest, BeutelHinUndZurueck)
{
    ctl->SetPicture(testhilfe::Musterpicture(10, 10));
    ctl->Setrahmenbreite(1);
    ctl->SetRainHeight(33);
    ctl->SetSpeed(60);
    ctl->SetAnimationActiv(true);
    ctl->SetAnzahlFrames(3);
    ctl->SetInfoMerker("9");
    ctl->SettropfenAnzahl(40);
    ctl->SetrainBig(true);
    ctl->SetSnowMode(true);
    steuerung::Eigenschaftsbeutel bag;
    ctl->writeProperties(bag);
    EXPECT_EQ(bag.Schluessel(),
              (std::vector<QString>{"Picture", "Rahmenbreite", "RainHeight", "Speed", "AnimationActiv", "AnzahlFrames",
                                    "InfoMerker", "tropfenAnzahl", "rainBig", "SnowMode"}));
    // This control never gets initProperties, so readProperties alone must rebuild what the bag
    // does not hold: the prepared flakes, the line width of 2 that follows from rainBig, and the
    // choice of timer from the mode.
    uscRainFx zwei(&seite);
    zwei.readProperties(bag);
    steuerung::Eigenschaftsbeutel wieder;
    zwei.writeProperties(wieder);
    EXPECT_EQ(wieder, bag);
    EXPECT_TRUE(zwei.Vorbereitet()) << "reading the bag prepares the snow";
    EXPECT_EQ(zwei.Linienbreite(), 2);
    EXPECT_TRUE(zwei.tmrSnow().Enabled());
    EXPECT_FALSE(zwei.tmrRain().Enabled());
    EXPECT_TRUE(zwei.Enabled());
}

TEST_F(RainFxTest, KlickRuftRainclick)
{
    testhilfe::ProbeSeite page;
    ctl->setzeParentForm(&page);
    QSignalSpy klick(ctl, &uscRainFx::Click);
    ctl->SetInfoMerker("7");
    ctl->UserControl_Click();
    EXPECT_EQ(klick.count(), 1);
    EXPECT_EQ(page.rain, (std::vector<qint16>{7}));
}

TEST_F(RainFxTest, AnzahlenAnDenGrenzen)
{
    ctl->SetPicture(testhilfe::Musterpicture(30, 20));
    for (bool schnee : {false, true}) {
        ctl->SetSnowMode(schnee);
        // The setter keeps these values unchanged, so the ticks must cope with them. As the last
        // index is inclusive, the maximum stands for 2147483648 lines, one more than a qint32
        // holds.
        for (qint32 n : {-1, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()}) {
            ctl->SettropfenAnzahl(n);
            EXPECT_EQ(ctl->tropfenAnzahl(), n);
            ctl->tmrRain_Timer();
            ctl->tmrSnow_Timer();
        }
    }
    // With −1 the range from 0 to −1 is empty, while a count of 0 would still draw one line.
    ctl->SettropfenAnzahl(-1);
    ctl->SetSnowMode(false);
    ctl->tmrRain_Timer();
    int regen = 0;
    for (int y = 0; y < ctl->Flaeche().height(); ++y)
        for (int x = 0; x < ctl->Flaeche().width(); ++x)
            regen += ctl->Flaeche().pixel(x, y) == uscRainFx::kRegenfarbe;
    EXPECT_EQ(regen, 0) << "a negative count draws no lines";
    ctl->resize(1, 1);
    ctl->SetPicture(testhilfe::Musterpicture(1, 1));
    ctl->SetrainBig(true);
    ctl->SetSnowMode(true);
    ctl->SnowVorbereiten();
    for (int i = 0; i < 10; ++i)
        ctl->tmrSnow_Timer();
}

}  // namespace rainfxtest

using namespace rainfxtest;

// A rain element as large as a page (32767 × 32767) on a screenful of page clears and draws only
// the part in view at each tick, and takes the new part once the page is scrolled.
TEST_F(RainFxTest, SeitengrossesSteuerelementArbeitetNurAufDemGezeigtenTeil)
{
    seite.resize(300, 200);
    ctl->move(-50, -40);
    ctl->resize(32767, 32767);
    ctl->SetPicture(testhilfe::Musterpicture(100, 100));
    ctl->SettropfenAnzahl(0);
    platform::zufall().Setze(77);
    ctl->tmrRain_Timer();
    // The field is the visible part in the control's own coordinates: with the control at (−50,
    // −40), the page's corner lies over its point (50, 40).
    EXPECT_EQ(ctl->Flaechenfeld(), QRect(50, 40, 300, 200));
    ASSERT_EQ(ctl->Flaeche().size(), QSize(300, 200));
    const QImage muster = testhilfe::Musterbild(100, 100);
    EXPECT_EQ(ctl->Flaeche().pixelColor(0, 0), muster.pixelColor(50, 40)) << "the background at the control's corner";
    // Surface pixel (49, 59) is control pixel (99, 99), the last one of the picture; (250, 150) is
    // (300, 190), beyond the picture, where the window colour shows.
    EXPECT_EQ(ctl->Flaeche().pixelColor(49, 59), muster.pixelColor(99, 99));
    EXPECT_EQ(ctl->Flaeche().pixelColor(250, 150), ctl->palette().color(QPalette::Window));

    ctl->move(-5000, -6000);
    ctl->tmrRain_Timer();
    EXPECT_EQ(ctl->Flaechenfeld(), QRect(5000, 6000, 300, 200));
    EXPECT_EQ(ctl->Flaeche().size(), QSize(300, 200));
}
