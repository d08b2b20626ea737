/*
 * Cuts a tip list into its tips and picks one by its number, counted from 1.
 */
#include "album/Tagestipp.h"

#include "platform/Textteile.h"

namespace album {

std::vector<std::string> Tipps(const std::string& tippliste)
{
    std::string liste;
    for (char z : tippliste) {
        if (z != '\n' && z != '\r')
            liste += z;
    }
    return platform::TeileString(liste, {";"});
}

bool TippDesTages(const std::string& tippliste, int tag, std::string& tipp)
{
    const std::vector<std::string> tipps = Tipps(tippliste);
    // With three tips, 0 and 4 give false and leave `tipp` unchanged.
    if (tag < 1 || static_cast<size_t>(tag) > tipps.size())
        return false;
    tipp = tipps[static_cast<size_t>(tag - 1)];
    return true;
}

}  // namespace album
