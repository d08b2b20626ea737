/*
 * Checks the scroll steps from the options and how a scroll range grows or shrinks by one step.
 */
#include "pages/seitenfenster/Rollbereich.h"

#include <gtest/gtest.h>

namespace {

TEST(Rollbereich, KnoepfeNebenDenLeisten)
{
    album::tOptionen optionen;
    EXPECT_EQ(seitenfenster::ScrollSchrittH(optionen), 200);
    EXPECT_EQ(seitenfenster::ScrollSchrittV(optionen), 600);
    optionen.ScrollEinheitH = 150;
    EXPECT_EQ(seitenfenster::ScrollSchrittH(optionen), 150);

    using seitenfenster::GroessererBereich;
    using seitenfenster::KleinererBereich;
    EXPECT_EQ(KleinererBereich(200, 200), 200);  // one step never shrinks to 0
    EXPECT_EQ(KleinererBereich(201, 200), 1);
    EXPECT_EQ(KleinererBereich(1600, 200), 1400);
    // The third number times the step is the limit where growing stops, here 200 * 8 = 1600. It is
    // tested before adding, so 1599 still grows to 1799.
    EXPECT_EQ(GroessererBereich(1600, 200, 8), 1600);
    EXPECT_EQ(GroessererBereich(1599, 200, 8), 1799);
    EXPECT_EQ(GroessererBereich(1401, 200, 8), 1601);
    EXPECT_EQ(GroessererBereich(16800, 600, 28), 16800);
    EXPECT_EQ(GroessererBereich(2147483000, 1000000, 28000), 2147483647);  // saturates
}

}  // namespace
