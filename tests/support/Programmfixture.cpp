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
    album::haken().Zuruecksetzen();
    mDialoge = std::make_shared<SkriptDialoge>();
    album::SetzeDialogdienst(mDialoge);
}

void ProgrammTest::TearDown()
{
    album::SetzeDialogdienst(nullptr);
    album::haken().Zuruecksetzen();
    ::unsetenv("BRISORA_CONTROLS");
    ::unsetenv("XDG_DATA_HOME");
    AlbumTest::TearDown();
}

}  // namespace testhilfe
