#include <gtest/gtest.h>

#include "support/Nachlass.h"
#include "support/Qtnachlass.h"
#include "support/Zeitordner.h"

namespace testhilfe {

namespace {

class Nachlasswache : public ::testing::EmptyTestEventListener {
    void OnTestProgramStart(const ::testing::UnitTest&) override { EntferneOrdnerVergangenerProzesse(); }
    void OnTestStart(const ::testing::TestInfo&) override { BeginneObjektbuchDesTests(); }
    // Runs after the fixture is gone: what its destruction left is named too. A read its windows
    // started ends first, as it does when the user closes a window while it reads.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        RaeumeNachlassAuf();
        HalteZeitgeberAn();
        NimmProgrammendeZurueck();
        EntferneOrdnerDesTests();
    }
    // The children the tests killed are gone by now.
    void OnTestProgramEnd(const ::testing::UnitTest&) override { EntferneOrdnerVergangenerProzesse(); }
};

// In every test program (the object is linked into each one whole). Appended after GoogleTest's
// printer, it hears of a test's end before that printer reports it.
// The book of objects starts with it, before any test makes one.
[[maybe_unused]] const bool gAngemeldet =
    (FuehreObjektbuch(), ::testing::UnitTest::GetInstance()->listeners().Append(new Nachlasswache), true);

}  // namespace

}  // namespace testhilfe
