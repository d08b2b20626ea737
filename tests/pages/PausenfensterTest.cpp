// The pause window's ticks, driven directly.

#include "pages/Pausenfenster.h"

#include <gtest/gtest.h>

#include "platform/Ereignisse.h"
#include "ui/QtAnwendung.h"

namespace {

class Pausenfenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        (void)testhilfe::Anwendung();
        seiten::strategischePause().Entlade();
        mAlt = platform::SetzeEreignispumpe([this] { ++mGepumpt; });
    }
    void TearDown() override
    {
        seiten::strategischePause().Entlade();
        platform::SetzeEreignispumpe(mAlt);
    }
    int mGepumpt = 0;
    platform::Ereignispumpe mAlt;
};

TEST_F(Pausenfenster, LaedtMitDemIntervallUndEntlaedtSichBeimHundertstenTick)
{
    seiten::frmStrategischePause& p = seiten::strategischePause();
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
    seiten::frmStrategischePause& p = seiten::strategischePause();
    p.SetzeIntervall(10);
    platform::SetzeEreignispumpe([&] { p.Entlade(); });
    p.Timer1_Timer();
    EXPECT_FALSE(p.Geladen());
    EXPECT_EQ(p.Zaehler(), 0);
}

}  // namespace
