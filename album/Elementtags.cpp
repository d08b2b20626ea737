#include "album/Elementtags.h"

#include "album/Textteile.h"

namespace album {

std::vector<std::string> TagFelder(std::string_view tag, std::string_view standard)
{
    std::string text(tag);
    text += standard;
    return TeileString(text, {",", "(", ")"});
}

bool HatRahmen(std::string_view rahmenTag)
{
    const auto felder = TagFelder(rahmenTag);
    return felder.size() > 5 && felder[5] == "1";
}

bool HatAnimation(std::string_view effektTag)
{
    const auto felder = TagFelder(effektTag);
    return !felder.empty() && felder[0] != "None";
}

}  // namespace album
