// The pause window's ticks, driven directly.

#include "pages/Pausenfenster.h"

#include <memory>

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/Ereignisse.h"
#include "ui/QtAnwendung.h"

namespace {

class Pausenfenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        (void)testhilfe::Anwendung();
        mAlt = platform::SetzeEreignispumpe([this] { ++mGepumpt; });
    }
    void TearDown() override { platform::SetzeEreignispumpe(mAlt); }
    seiten::frmStrategischePause mPause;
    int mGepumpt = 0;
    platform::Ereignispumpe mAlt;
};

TEST_F(Pausenfenster, LaedtMitDemIntervallUndEntlaedtSichBeimHundertstenTick)
{
    seiten::frmStrategischePause& p = mPause;
    p.Timer1_Timer();  // not loaded: no tick
    EXPECT_EQ(mGepumpt, 0);
    EXPECT_FALSE(p.Geladen());

    p.SetzeIntervall(10);
    EXPECT_TRUE(p.Geladen());
    EXPECT_EQ(p.Intervall(), 10);
    for (int i = 1; i <= 40; ++i)
        p.Timer1_Timer();
    // A later interval while loaded keeps the count.
    p.SetzeIntervall(10);
    p.SetzeIntervall(250);
    EXPECT_EQ(p.Zaehler(), 40);
    EXPECT_EQ(p.Intervall(), 250);
    for (int i = 41; i <= 99; ++i)
        p.Timer1_Timer();
    EXPECT_TRUE(p.Geladen());
    p.Timer1_Timer();
    EXPECT_FALSE(p.Geladen());
    EXPECT_EQ(p.Zaehler(), 0);
    EXPECT_EQ(mGepumpt, 100);  // every tick let the events through

    // A new load counts from 0 again, at the design interval until it is set.
    p.SetzeIntervall(10);
    EXPECT_EQ(p.Zaehler(), 0);
    p.Timer1_Timer();
    EXPECT_EQ(p.Zaehler(), 1);
}

TEST_F(Pausenfenster, EinEreignisImTickDarfEsEntladen)
{
    seiten::frmStrategischePause& p = mPause;
    p.SetzeIntervall(10);
    platform::SetzeEreignispumpe([&] { p.Entlade(); });
    p.Timer1_Timer();
    EXPECT_FALSE(p.Geladen());
    EXPECT_EQ(p.Zaehler(), 0);
}

// The owner that goes takes the running timer along, so no tick reaches the window afterwards.
TEST_F(Pausenfenster, EinGeladenesFensterNimmtSeinenTaktMit)
{
    const QList<QTimer*> vorher = QCoreApplication::instance()->findChildren<QTimer*>();
    auto p = std::make_unique<seiten::frmStrategischePause>();
    p->SetzeIntervall(0);
    QPointer<QTimer> takt;
    for (QTimer* t : QCoreApplication::instance()->findChildren<QTimer*>())
        if (!vorher.contains(t))
            takt = t;
    ASSERT_TRUE(takt && takt->isActive());
    p.reset();
    EXPECT_TRUE(takt.isNull());
}

}  // namespace
