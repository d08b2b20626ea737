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
    // The program's judgements of a medium, which the album core leaves to it: here every file is a
    // picture and a sound; a test of what a save refuses plugs in its own.
    album::haken().IstGanzesBild = [](int, const std::string&) { return true; };
    album::haken().IstSpielbarerKlang = [](int, const std::string&) { return true; };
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
