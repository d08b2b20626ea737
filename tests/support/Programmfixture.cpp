#include "support/Programmfixture.h"

#include <cstdlib>

#include "album/Dialoge.h"
#include "album/Haken.h"
#include "ui/QtAnwendung.h"

namespace testhilfe {

void ProgrammTest::SetUp()
{
    Anwendung();
    AlbumTest::SetUp();
    ::setenv("XDG_DATA_HOME", pfad("daten").c_str(), 1);
    if (mSteuerelemente)
        ::setenv("BRISORA_CONTROLS", mSteuerelemente, 1);
    // The start-up window's steps at a short tick: a start takes a few milliseconds instead of a second.
    ::setenv("BRISORA_STARTTAKT", "5", 1);
    album::haken().Zuruecksetzen();
    mDialoge = std::make_shared<SkriptDialoge>();
    album::SetzeDialogdienst(mDialoge);
}

void ProgrammTest::TearDown()
{
    album::SetzeDialogdienst(nullptr);
    album::haken().Zuruecksetzen();
    ::unsetenv("BRISORA_CONTROLS");
    ::unsetenv("BRISORA_STARTTAKT");
    ::unsetenv("XDG_DATA_HOME");
    AlbumTest::TearDown();
}

}  // namespace testhilfe
