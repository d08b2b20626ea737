#pragma once
// An album test that answers the program's dialogs from a script: fresh hooks (judging every file a
// picture and a sound), German messages and an "alben" folder for albums to be saved in. Tear-down closes every page before the services go.

#include <memory>

#include "support/SkriptDialoge.h"
#include "support/TestUmgebung.h"

namespace testhilfe {

class DialogAlbumTest : public AlbumTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::shared_ptr<SkriptDialoge> mDialoge;
};

}  // namespace testhilfe
