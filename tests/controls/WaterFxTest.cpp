// The underwater control: its contract, the setters' limits (also for bag values), the swing of
// its frames, the pixels of a frame from the formulas, the bag, the click callback and the timer.
#include <cmath>
#include <set>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "controls/effects/uscWaterFx.h"
#include "controls/host/Eigenschaftsbeutel.h"
#include "tests/controls/Effekthilfe.h"
#include "tests/controls/Probe.h"
#include "tests/controls/Tabellenpruefung.h"
#include "tests/ui/QtAnwendung.h"

namespace {

using effekte::uscWaterFx;

// The control starts with 10 frames, a value the swing and formula tests rely on without setting
// it.
class WaterFxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctl = new uscWaterFx(&seite);
        ctl->initProperties();
        ctl->resize(20, 16);
    }
    // Members are built in the order written, so the application has to stay above the page. The
    // page in turn deletes its child control.
    QApplication& anwendung = testhilfe::Anwendung();  // before any widget
    QWidget seite;
    uscWaterFx* ctl = nullptr;
};

// The setters keep their limits when a page calls them late-bound, by the dispatch id its table
// gives for the property, and the value reads back by name.
TEST_F(WaterFxTest, SetzerBegrenzenUeberDieTabelle)
{
    testhilfe::PruefeTabelle(*ctl);
    struct Fall {
        const char* name;
        qint32 wert, gespeichert;
    };
    // Both wave sizes are held to 1 … 100, while AnzahlFrames has only the lower limit of 1: 500
    // becomes 100 and 0 becomes 1, but the largest qint32 is kept.
    const Fall faelle[] = {{"wellenbreite", 0, 1},     {"wellenbreite", 500, 100}, {"WellenHöhe", -7, 1},
                           {"WellenHöhe", 101, 100},   {"AnzahlFrames", -3, 1},    {"AnzahlFrames", 0, 1},
                           {"AnzahlFrames", 2147483647, 2147483647}};
    for (const Fall& f : faelle) {
        const QString name = QString::fromUtf8(f.name);
        // The value is written by the row's id and read by name, so both ways of addressing a
        // property are covered. A missing row ends the test before its id is read.
        const steuerung::MitgliedEintrag* zeile = ctl->Tabelle().Suche(name, steuerung::Art::Let);
        ASSERT_NE(zeile, nullptr) << f.name;
        ASSERT_FALSE(steuerung::Setze(ctl, zeile->id, f.wert)) << f.name;
        QVariant w;
        ASSERT_FALSE(steuerung::Hole(ctl, name, w));
        EXPECT_EQ(w.toInt(), f.gespeichert) << f.name << " " << f.wert;
    }
}

TEST_F(WaterFxTest, FramesSchwingen)
{
    ctl->SetPicture(testhilfe::Musterpicture(12, 8));
    std::vector<int32_t> spalten, zeilen;
    for (int i = 0; i < 5; ++i) {
        ctl->tmrVert_Timer();
        spalten.push_back(ctl->Spaltenframe());
        zeilen.push_back(ctl->Zeilenframe());
    }
    // The two frames run against each other with N = 10: the column frame climbs from 0 while the
    // row frame comes down from N − 1 = 9.
    EXPECT_EQ(spalten, (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(zeilen, (std::vector<int32_t>{9, 8, 7, 6, 5}));
    // Over many ticks both frames stay within 0 … N.
    for (int i = 0; i < 200; ++i) {
        ctl->tmrVert_Timer();
        EXPECT_GE(ctl->Spaltenframe(), 0);
        EXPECT_LE(ctl->Spaltenframe(), 10);
        EXPECT_GE(ctl->Zeilenframe(), 0);
        EXPECT_LE(ctl->Zeilenframe(), 10);
    }
    ctl->SetWellenHoehe(7);  // a preparation restarts the swing
    ctl->tmrVert_Timer();
    EXPECT_EQ(ctl->Spaltenframe(), 0);
    EXPECT_EQ(ctl->Zeilenframe(), 9);
}

TEST_F(WaterFxTest, PixelEinesFramesNachFormel)
{
    // 8 × 6 with frame width 1: the working picture is 6 × 4, drawn at (1, 1).
    const int R = 1, w = 6, h = 4, N = 10, welle = 2, hoehe = 3;
    ctl->Setrahmenbreite(R);
    ctl->SetWellenHoehe(hoehe);
    ctl->Setwellenbreite(welle);
    ctl->SetPicture(testhilfe::Musterpicture(8, 6));
    for (int i = 0; i < 3; ++i)
        ctl->tmrVert_Timer();
    // Three ticks from the start give column frame 2 and row frame 9 − 2 = 7. The amplitudes below
    // rest on these values, so the test stops here if the swing differs.
    const int fx = 2, fy = 7;
    ASSERT_EQ(ctl->Spaltenframe(), fx);
    ASSERT_EQ(ctl->Zeilenframe(), fy);
    // The amplitude grows with the frame number: 2 · 3 / 10 = 0.6 pixels for the columns and 7 · 3
    // / 10 = 2.1 for the rows.
    const float ax = static_cast<float>(fx) * hoehe / N, ay = static_cast<float>(fy) * hoehe / N;
    const int letzte = 3 * w - 3;
    const QImage& f = ctl->Flaeche();
    for (int yv = 0; yv < h; ++yv) {
        const int ym = h - 1 - yv;  // rows of the section count from the bottom
        // Row 2 from the bottom moves by sin(1) · 2.1 ≈ 1.77, rounded to 2; the resulting 4 is
        // clamped to 3, the top row.
        const int sr = std::clamp(ym + static_cast<int>(std::nearbyint(std::sin(ym / double(welle)) * ay)), 0, h - 1);
        for (int x = 0; x < w; ++x) {
            // t is a byte offset of three per pixel. Column 2 moves by sin(1) · 0.6 ≈ 0.505,
            // rounded to 1, so t is 9 and the source is column 3. Column 4 would reach 15, the
            // offset of the last column, and falls back to 12, so the last column is never a
            // source.
            int t = 3 * x + 3 * static_cast<int>(std::nearbyint(std::sin(x / double(welle)) * ax));
            t = t >= letzte ? letzte - 3 : std::max(t, 0);
            const QRgb quelle = testhilfe::Musterfarbe(R + t / 3, R + (h - 1 - sr));
            // In the last column only blue comes from the moved source; red and green stay those
            // of the unmoved pixel.
            const QRgb soll = x < w - 1 ? quelle
                                        : qRgb(qRed(testhilfe::Musterfarbe(R + x, R + yv)),
                                               qGreen(testhilfe::Musterfarbe(R + x, R + yv)), qBlue(quelle));
            EXPECT_EQ(f.pixel(R + x, R + yv), soll) << x << "," << yv;
        }
    }
    EXPECT_EQ(f.pixel(0, 0), testhilfe::Musterfarbe(0, 0)) << "the frame band shows the background picture";
}

TEST_F(WaterFxTest, BeutelHinUndZurueck)
{
    ctl->SetPicture(testhilfe::Musterpicture(5, 4));
    ctl->Setrahmenbreite(2);
    ctl->SetSpeed(40);
    ctl->SetAnimationActiv(true);
    ctl->SetAnzahlFrames(7);
    ctl->SetInfoMerker("3");
    ctl->Setwellenbreite(20);
    ctl->SetWellenHoehe(9);
    steuerung::Eigenschaftsbeutel bag;
    ctl->writeProperties(bag);
    EXPECT_EQ(bag.Schluessel(), (std::vector<QString>{"Picture", "Rahmenbreite", "Speed", "AnimationActiv",
                                                      "AnzahlFrames", "InfoMerker", "wellenbreite", "WellenHöhe"}));
    // This control is filled by readProperties alone, without initProperties. As a local it is
    // destroyed before the page and leaves the page's children by itself, so it is not deleted
    // twice.
    uscWaterFx zwei(&seite);
    zwei.readProperties(bag);
    steuerung::Eigenschaftsbeutel wieder;
    zwei.writeProperties(wieder);
    EXPECT_EQ(wieder, bag);
    EXPECT_TRUE(zwei.Vorbereitet());
    EXPECT_EQ(zwei.tmrVert().Interval(), 40);
    // The page is not shown in this test, so the check is on Enabled and not on Laeuft.
    EXPECT_TRUE(zwei.tmrVert().Enabled());
}

TEST_F(WaterFxTest, BeutelwerteMitSetzergrenzen)
{
    steuerung::Eigenschaftsbeutel bag;
    // Frame count and wave width are divisors in the formulas of PixelEinesFramesNachFormel, so a
    // 0 from a bag has to become 1 just as it does in the setters.
    bag.WriteProperty("AnzahlFrames", 0);
    bag.WriteProperty("wellenbreite", 0);
    bag.WriteProperty("WellenHöhe", 100000);
    bag.WriteProperty("Picture", QVariant::fromValue(testhilfe::Musterpicture(6, 6)));
    ctl->readProperties(bag);
    EXPECT_EQ(ctl->AnzahlFrames(), 1);
    EXPECT_EQ(ctl->wellenbreite(), 1);
    EXPECT_EQ(ctl->WellenHoehe(), 100);
    EXPECT_TRUE(ctl->Enabled()) << "a bag without the key leaves the control enabled";
    for (int i = 0; i < 5; ++i)
        ctl->tmrVert_Timer();
}

TEST_F(WaterFxTest, KlickRuftDieSeite)
{
    testhilfe::ProbeSeite page;
    ctl->setzeParentForm(&page);
    QSignalSpy klick(ctl, &uscWaterFx::Click);
    ctl->SetInfoMerker("12");
    ctl->UserControl_Click();
    // Text that is not a number still calls the page, with 0 as the element.
    ctl->SetInfoMerker("abc");
    ctl->UserControl_Click();
    EXPECT_EQ(klick.count(), 2);
    EXPECT_EQ(page.unterwasser, (std::vector<qint16>{12, 0}));
    EXPECT_TRUE(page.rain.empty());
}

TEST_F(WaterFxTest, TaktMitUntergrenzeUndNurSichtbar)
{
    EXPECT_EQ(ctl->tmrVert().Interval(), 200) << "the interval at creation";
    seite.show();
    ctl->SetAnimationActiv(true);
    // 14 and 15 lie on either side of the lower limit, and a new speed set during the animation
    // must leave the timer running.
    const std::pair<qint32, int> faelle[] = {{5, 15}, {14, 15}, {15, 15}, {40, 40}};
    for (const auto& [speed, periode] : faelle) {
        ctl->SetSpeed(speed);
        EXPECT_TRUE(ctl->tmrVert().Laeuft());
        EXPECT_EQ(ctl->tmrVert().Periode(), periode) << speed;
    }
    // Zero and negative speeds stop the timer but read back unchanged. AnimationActiv stays set
    // meanwhile, so after SetSpeed(30) the timer runs again on show() without being switched on
    // anew.
    for (qint32 speed : {0, -5, std::numeric_limits<qint32>::min()}) {
        ctl->SetSpeed(speed);
        EXPECT_FALSE(ctl->tmrVert().Laeuft()) << speed;
        EXPECT_EQ(ctl->Speed(), speed);
    }
    ctl->SetSpeed(30);
    ctl->hide();
    EXPECT_FALSE(ctl->tmrVert().Laeuft()) << "a hidden control does not animate";
    ctl->show();
    EXPECT_TRUE(ctl->tmrVert().Laeuft());
    ctl->SetAnimationActiv(false);
    EXPECT_FALSE(ctl->tmrVert().Laeuft());
}

// The colours a surface shows.
std::set<QRgb> wasserFarbenVon(const QImage& bild)
{
    // A plain surface yields one colour and an empty one none, which is why the caller accepts a
    // size of at most 1.
    std::set<QRgb> farben;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            farben.insert(bild.pixel(x, y));
    return farben;
}

// Without a picture a tick draws nothing but the background; a picture of a pixel or two swings without showing
// anything but its own pixels, also with a frame wider than it (which leaves it uncut).
TEST_F(WaterFxTest, OhneBildUndWinzigeBilder)
{
    const auto tickZeichnetNichts = [this](const char* wo) {
        // This has to be a copy: a reference to the surface would follow the redraw and be
        // compared with itself.
        const QImage vorher = ctl->Flaeche();
        ctl->tmrVert_Timer();
        EXPECT_EQ(ctl->Flaeche(), vorher) << wo;
    };
    ctl->SetAnimationActiv(true);
    ctl->tmrVert_Timer();
    const std::set<QRgb> hintergrund = wasserFarbenVon(ctl->Flaeche());
    EXPECT_LE(hintergrund.size(), 1u) << "no picture: the plain background";
    // One pixel of width is the edge case of the column formula: the last offset is 3 · 1 − 3 = 0,
    // and one pixel back from it is −3, before the row. A pixel read from there can show up as a
    // colour outside the allowed set.
    for (auto [w, h] : {std::pair{1, 1}, {2, 1}, {1, 3}}) {
        std::set<QRgb> erlaubt = hintergrund;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                erlaubt.insert(testhilfe::Musterfarbe(x, y));
        ctl->SetPicture(testhilfe::Musterpicture(w, h));
        for (int i = 0; i < 30; ++i)
            ctl->tmrVert_Timer();
        ctl->Setrahmenbreite(5);
        ctl->tmrVert_Timer();
        ctl->Setrahmenbreite(0);
        for (const QRgb farbe : wasserFarbenVon(ctl->Flaeche()))
            EXPECT_TRUE(erlaubt.count(farbe)) << w << " x " << h << ": " << std::hex << farbe;
    }
    ctl->SetPicture(nullptr);
    tickZeichnetNichts("the picture taken away");
}

}  // namespace
