// The lake control: its contract, the height of the upper part, the frame counter (ticks and
// exposes), the mirrored rows from the ripple table's formula, the bag with its "Enabled" and its
// reading order, the click that finds no "lakeclick", and bad frame counts.
#include <cmath>

#include <QSignalSpy>

#include <gtest/gtest.h>

#include "controls/effects/uscLakeFx.h"
#include "controls/host/Eigenschaftsbeutel.h"
#include "tests/controls/Effekthilfe.h"
#include "tests/controls/Probe.h"
#include "tests/controls/Tabellenpruefung.h"
#include "tests/ui/QtAnwendung.h"

namespace {

using effekte::uscLakeFx;

class LakeFxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctl = new uscLakeFx(&seite);
        ctl->initProperties();
        ctl->resize(40, 130);
    }
    QApplication& anwendung = testhilfe::Anwendung();  // before any widget
    QWidget seite;
    uscLakeFx* ctl = nullptr;
};

TEST_F(LakeFxTest, TabelleStimmtMitDerKlasse) { testhilfe::PruefeTabelle(*ctl); }

TEST_F(LakeFxTest, HoeheDesOberenTeils)
{
    // Height after the frame cut → rows of the upper part.
    const std::pair<int, int> faelle[] = {{100, 50}, {101, 50}, {102, 50}, {3, 1}, {2, 0}, {1, 0}};
    ctl->Setrahmenbreite(4);
    for (const auto& [h, oben] : faelle) {
        ctl->SetPicture(testhilfe::Musterpicture(20, h + 8));
        EXPECT_EQ(ctl->Arbeitsbild().m_lPtr() ? ctl->Arbeitsbild().Height() : 0, oben) << h;
        EXPECT_EQ(ctl->Arbeitsbild().m_lPtr() ? ctl->Arbeitsbild().Width() : 0, oben ? 12 : 0);
    }
}

TEST_F(LakeFxTest, SpiegelbildNachFormel)
{
    const int R = 3, h = 100, N = 12;
    ctl->Setrahmenbreite(R);
    ctl->SetPicture(testhilfe::Musterpicture(26, h + 2 * R));
    EXPECT_EQ(ctl->Frame(), 2) << "the frame width write and the picture write draw one frame each";
    for (int i = 0; i < 3; ++i)
        ctl->tmrAnimation_Timer();
    ASSERT_EQ(ctl->Frame(), 5);
    // Working picture: 50 rows, shown at (R, R + 50). Memory row r of the frame takes source
    // memory row ripple(5, r); memory row m is shown row 49 - m.
    const int hk = 50;
    const QImage& f = ctl->Flaeche();
    for (int y = 0; y < hk; ++y) {
        const double s = std::sin((hk - y) * (hk / 14.0) / (y + 1.0) + 5 * 6.28318530718 / N);
        const int v = std::clamp(static_cast<int>(std::floor((hk / 14.0) * (y + 28) * s / hk)) + y, 0, hk - 1);
        const int gezeigt = hk - 1 - (hk - 1 - y);  // destination memory row h - 1 - y, shown row y
        const int quellzeile = hk - 1 - v;          // source memory row v, a row of the upper part
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(f.pixel(R + x, R + hk + gezeigt), testhilfe::Musterfarbe(R + x, R + quellzeile))
                << x << "," << y;
    }
    EXPECT_EQ(f.pixel(R, R + 10), testhilfe::Musterfarbe(R, R + 10)) << "the upper part is the background picture";
}

TEST_F(LakeFxTest, FramezaehlerUndExpose)
{
    ctl->SetPicture(testhilfe::Musterpicture(10, 10));
    std::vector<int32_t> frames;
    for (int i = 0; i < 13; ++i) {
        ctl->tmrAnimation_Timer();
        frames.push_back(ctl->Frame());
    }
    EXPECT_EQ(frames, (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1, 2}));
    // A repaint the platform asks for advances the ripple; the control's own showing does not.
    seite.show();
    anwendung.processEvents();
    const int32_t vorher = ctl->Frame();
    ctl->repaint();  // an expose
    EXPECT_EQ(ctl->Frame(), vorher % 12 + 1);
    ctl->tmrAnimation_Timer();  // shows its frame with an update of its own
    const int32_t nachTick = ctl->Frame();
    anwendung.processEvents();
    EXPECT_EQ(ctl->Frame(), nachTick);
}

TEST_F(LakeFxTest, BeutelUndLesereihenfolge)
{
    ctl->SetPicture(testhilfe::Musterpicture(30, 20));
    ctl->Setrahmenbreite(2);
    ctl->SetLakeHeight(77);
    ctl->SetLakeWaveSpeed(90);
    ctl->SetAnimationActiv(true);
    ctl->SetAnzahlFrames(5);
    ctl->SetInfoMerker("4");
    steuerung::Eigenschaftsbeutel bag;
    ctl->writeProperties(bag);
    EXPECT_EQ(bag.Schluessel(), (std::vector<QString>{"Picture", "Rahmenbreite", "LakeHeight", "LakeWaveSpeed",
                                                      "Enabled", "AnimationActiv", "AnzahlFrames", "InfoMerker"}));
    uscLakeFx zwei(&seite);
    zwei.resize(30, 20);
    zwei.readProperties(bag);
    steuerung::Eigenschaftsbeutel wieder;
    zwei.writeProperties(wieder);
    EXPECT_EQ(wieder, bag);
    EXPECT_EQ(zwei.Frame(), 1) << "reading the bag draws one frame";
    EXPECT_EQ(zwei.tmrAnimation().Interval(), 90);

    uscLakeFx leer(&seite);
    leer.readProperties(steuerung::Eigenschaftsbeutel());
    EXPECT_FALSE(leer.Enabled()) << "the lake saves Enabled without a default";
    EXPECT_EQ(leer.AnzahlFrames(), 12);
}

TEST_F(LakeFxTest, FramezahlUnterEins)
{
    ctl->SetPicture(testhilfe::Musterpicture(8, 8));
    for (qint32 n : {0, -1, std::numeric_limits<qint32>::min()}) {
        ctl->SetAnzahlFrames(n);
        EXPECT_EQ(ctl->AnzahlFrames(), 1);
        ctl->tmrAnimation_Timer();
        EXPECT_EQ(ctl->Frame(), 1);
    }
    steuerung::Eigenschaftsbeutel bag;
    bag.WriteProperty("AnzahlFrames", -4);
    ctl->readProperties(bag);
    EXPECT_EQ(ctl->AnzahlFrames(), 1);
    ctl->SetAnzahlFrames(std::numeric_limits<qint32>::max());  // too long a cycle for a table: nothing drawn
    for (int i = 0; i < 3; ++i)
        ctl->tmrAnimation_Timer();
}

TEST_F(LakeFxTest, KlickOhneLakeclick)
{
    testhilfe::ProbeSeite page;
    ctl->setzeParentForm(&page);
    QSignalSpy klick(ctl, &uscLakeFx::Click);
    ctl->SetInfoMerker("12");
    ctl->UserControl_Click();
    EXPECT_EQ(klick.count(), 1);
    EXPECT_TRUE(page.rain.empty());
    EXPECT_TRUE(page.unterwasser.empty());
}

}  // namespace
