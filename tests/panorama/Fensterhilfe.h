#pragma once
// What the panorama window tests share: the application, the scripted dialogs, and pictures cut
// from one textured scene and written as JPEG files into the test's folder.

#include <gtest/gtest.h>

#include "album/Dialoge.h"
#include "imaging/Bildspeichern.h"
#include "support/SkriptDialoge.h"
#include "support/TestUmgebung.h"
#include "tests/panorama/Panoramatestbilder.h"
#include "ui/QtAnwendung.h"

namespace panotest {

class FensterTest : public testhilfe::AlbumTest {
protected:
    void SetUp() override
    {
        testhilfe::Anwendung();
        AlbumTest::SetUp();
        mDialoge = std::make_shared<testhilfe::SkriptDialoge>();
        album::SetzeDialogdienst(mDialoge);
    }
    // The part of the scene from column x, 400 wide, as the JPEG file `name`.
    std::string Bild(const std::string& name, int32_t x, int32_t hoehe = 300)
    {
        EXPECT_TRUE(imaging::SpeichereDIB(*mSzene.Ausschnitt(x, 0, 400, hoehe), pfad(name), 95));
        return pfad(name);
    }
    Szene mSzene{1200, 300};
    std::shared_ptr<testhilfe::SkriptDialoge> mDialoge;
};

}  // namespace panotest
