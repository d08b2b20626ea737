#include "export/Exportnamen.h"

#include "platform/Pfade.h"
#include "platform/Text.h"

namespace webexport {

std::string AlbumDateiname(const std::string& albumname)
{
    std::string name;
    for (const char c : albumname) {
        const auto b = static_cast<unsigned char>(c);
        name += (c == '/' || c == '\\' || b < 0x20 || b == 0x7f) ? '_' : c;
    }
    if (name.find_first_not_of('.') == std::string::npos)
        return "Album";
    const std::string klein = platform::KleinAscii(name);
    for (const char* eigen : {"menu", "code", "index", "daten", "menu_empty", "mtmcode", "suchscr"})
        if (klein == eigen)
            return name + "_album";
    return name;
}

bool SeitennameExportierbar(const std::string& seitenname)
{
    return platform::IstSichererName(seitenname + ".htm");
}

}  // namespace webexport
