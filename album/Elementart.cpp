/*
 * Looks order words up in kElementarten after lower-casing only the input, so the table's words
 * must stay lower case.
 */
#include "album/Elementart.h"

#include <string>

#include "platform/Text.h"

namespace album {

Elementart ArtAusOrdnung(std::string_view wort)
{
    const std::string klein = platform::KleinAscii(wort);
    for (const auto& w : kElementarten)
        if (klein == w.Ordnung || klein == w.Pruefung)
            return w.Art;
    return Elementart::Keine;
}

}  // namespace album
