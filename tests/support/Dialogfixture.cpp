#include "support/Dialogfixture.h"

#include <filesystem>

#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Seitenslots.h"

namespace testhilfe {

void DialogAlbumTest::SetUp()
{
    AlbumTest::SetUp();
    album::kern().ProgrammOptionen.Sprache = "deutsch";
    album::haken().Zuruecksetzen();
    mDialoge = std::make_shared<SkriptDialoge>();
    album::SetzeDialogdienst(mDialoge);
    std::filesystem::create_directories(pfad("alben"));
}

void DialogAlbumTest::TearDown()
{
    album::SchliesseAlleSeiten();
    album::SetzeDialogdienst(nullptr);
    album::haken().Zuruecksetzen();
    AlbumTest::TearDown();
}

}  // namespace testhilfe
