#include <gtest/gtest.h>

#include "support/Nachlass.h"
#include "support/Zeitordner.h"

namespace testhilfe {

namespace {

class Nachlasswache : public ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest&) override { EntferneOrdnerVergangenerProzesse(); }
    // Runs after the fixture is gone: what its destruction left is named too. A read its windows
    // started ends first, as it does when the user closes a window while it reads.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        RaeumeNachlassAuf();
        NimmProgrammendeZurueck();
        EntferneOrdnerDesTests();
    }
    // The children the tests killed are gone by now.
    void OnTestProgramEnd(const ::testing::UnitTest&) override { EntferneOrdnerVergangenerProzesse(); }
};

// In every test program (the object is linked into each one whole). Appended after GoogleTest's
// printer, it hears of a test's end before that printer reports it.
[[maybe_unused]] const bool gAngemeldet =
    (::testing::UnitTest::GetInstance()->listeners().Append(new Nachlasswache), true);

}  // namespace

}  // namespace testhilfe
