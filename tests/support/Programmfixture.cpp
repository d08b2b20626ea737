#include "support/Programmfixture.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "album/Dialoge.h"
#include "album/Haken.h"
#include "album/Kern.h"
#include "album/Standards.h"
#include "platform/Programmordner.h"
#include "ui/QtAnwendung.h"

namespace testhilfe {

void ProgrammTest::SetUp()
{
    Anwendung();
    AlbumTest::SetUp();
    // The stock pictures the built-in page template names, as the program's start puts them into
    // its folder: an album of the template shows them and tells of nothing missing.
    const std::string ressourcen = platform::ShippedRessourcen();
    std::vector<std::string> namen{"Standard-Papier.jpg"};
    for (const bool englisch : {false, true}) {
        const album::Standardknoepfe knoepfe = album::StandardKnopfbilder(englisch);
        namen.insert(namen.end(), {knoepfe.Zurueck, knoepfe.Inhalt, knoepfe.Vor});
    }
    for (const auto& name : namen)
        std::filesystem::copy_file(ressourcen + name, album::kern().Programmpfad + name);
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
