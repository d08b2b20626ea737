#pragma once
// Ground for a test of the started program that runs in German and in English (its parameter,
// "deutsch" or "englisch"): the program it starts in `mProgramm` ends, once an album's open under way
// has ended, before the test's folders go.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/fenster/Programmstart.h"
#include "support/Programmfixture.h"
#include "support/Testordner.h"
#include "tests/app/Programmlauf.h"

namespace programmlauf {

class Sprachentest : public testhilfe::ProgrammTest, public ::testing::WithParamInterface<const char*> {
protected:
    explicit Sprachentest(const char* steuerelemente = testhilfe::kSteuerelementeOrdner) : ProgrammTest(steuerelemente) {}

    void TearDown() override
    {
        // An album's open goes on from the event loop: the program ends once it has.
        EXPECT_TRUE(WarteBis([] { return !AlbumOeffnetSich(); }));
        mProgramm.reset();
        ProgrammTest::TearDown();
    }

    [[nodiscard]] bool englisch() const { return std::string(GetParam()) == "englisch"; }

    std::unique_ptr<hauptfenster::Programmstart> mProgramm;
};

}  // namespace programmlauf
