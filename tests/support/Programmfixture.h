#pragma once
// Ground for tests that run the program's windows: the application object, the user's data
// folder inside the test's own folder, the stock pictures of the built-in page template in the
// program folder, fresh hooks and a scripted dialog service; and, when named, the folder the
// element controls are loaded from.

#include <memory>

#include "support/SkriptDialoge.h"
#include "support/TestUmgebung.h"

namespace testhilfe {

class ProgrammTest : public AlbumTest {
protected:
    explicit ProgrammTest(const char* steuerelemente = nullptr) : mSteuerelemente(steuerelemente) {}

    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<SkriptDialoge> mDialoge;

private:
    const char* mSteuerelemente;
};

}  // namespace testhilfe
