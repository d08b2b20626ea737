/*
 * Builds a snapshot's name from the day, without leading zero, and the rest.
 */
#include "album/Tempdateien.h"

#include "platform/Prozessdateien.h"

namespace album {

std::string Tempdateiname(int tagDesMonats, const std::string& rest)
{
    return platform::Prozessdateiname(std::to_string(tagDesMonats), rest);
}

}  // namespace album
