#include "album/Elementart.h"

#include <string>

#include "platform/Text.h"

namespace album {

Elementart ArtAusName(std::string_view name)
{
    for (const auto& w : kElementarten)
        if (name == w.Name)
            return w.Art;
    return Elementart::Keine;
}

Elementart ArtAusOrdnung(std::string_view wort)
{
    const std::string klein = platform::KleinAscii(wort);
    for (const auto& w : kElementarten)
        if (klein == w.Ordnung || klein == w.Pruefung)
            return w.Art;
    return Elementart::Keine;
}

}  // namespace album
