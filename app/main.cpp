// The program's start. Until the main window exists it sets up the program folder and says which
// version runs from where.

#include <cstdio>

#include "album/Kern.h"
#include "platform/Programmordner.h"

int main()
{
    auto& kern = album::kern();
    kern.Programmpfad = platform::ErmittleProgrammpfad();
    if (const auto fehler = platform::RichteProgrammordnerEin(kern.Programmpfad, platform::ShippedRessourcen())) {
        std::fprintf(stderr, "Brisora: Programmordner %s kann nicht angelegt werden: %s\n",
                     kern.Programmpfad.c_str(), fehler->c_str());
        return 1;
    }
    kern.Testmodus = platform::TestmodusMarkeVorhanden(kern.Programmpfad);
    std::printf("Brisora %s\nProgrammordner: %s\n", BRISORA_VERSION, kern.Programmpfad.c_str());
    return 0;
}
