#include "album/Protokoll.h"

#include "album/Kern.h"
#include "platform/Dateien.h"

namespace album {

void SchreibeLog(std::string_view text)
{
    const auto& ordner = kern().Programmpfad;
    if (ordner.empty())
        return;  // no program folder yet: there is nowhere to write
    platform::HaengeZeileAn(ordner + "Brist.txt", text);
}

}  // namespace album
