#include "album/Elementtags.h"

#include "platform/Textteile.h"

namespace album {

namespace {

std::string Trimme(std::string_view t)
{
    while (!t.empty() && t.front() == ' ')
        t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ')
        t.remove_suffix(1);
    return std::string(t);
}

}  // namespace

std::vector<std::string> TagFelder(std::string_view tag, std::string_view standard)
{
    std::string text(tag);
    text += standard;
    return platform::TeileString(text, {",", "(", ")"});
}

std::vector<std::string> RahmenFelder(std::string_view rahmenTag, std::string_view standard)
{
    std::vector<size_t> kommas;
    for (size_t i = 0; i < rahmenTag.size(); ++i)
        if (rahmenTag[i] == ',')
            kommas.push_back(i);
    if (kommas.size() < 6 || rahmenTag.back() != ',')
        return TagFelder(rahmenTag, standard);
    auto stueck = [&](size_t von, size_t bis) { return Trimme(rahmenTag.substr(von, bis - von)); };
    std::vector<std::string> felder;
    size_t start = 0;
    for (int k = 0; k < 4; ++k) {
        felder.push_back(stueck(start, kommas[k]));
        start = kommas[k] + 1;
    }
    // The flag: the last piece that is not empty after trimming.
    size_t flagEnde = kommas.size() - 1;
    while (flagEnde > 4 && stueck(kommas[flagEnde - 1] + 1, kommas[flagEnde]).empty())
        --flagEnde;
    felder.push_back(stueck(start, kommas[flagEnde - 1]));
    felder.push_back(stueck(kommas[flagEnde - 1] + 1, kommas[flagEnde]));
    for (auto& f : TagFelder("", standard))
        felder.push_back(std::move(f));
    return felder;
}

bool HatRahmen(std::string_view rahmenTag)
{
    const auto felder = RahmenFelder(rahmenTag);
    return felder.size() > 5 && felder[5] == "1";
}

bool HatAnimation(std::string_view effektTag)
{
    const auto felder = TagFelder(effektTag);
    return !felder.empty() && felder[0] != "None";
}

}  // namespace album
