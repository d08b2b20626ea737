#pragma once
// The animated effects a picture element may carry and the words that name them. Each effect has
// one enum value and one row in the table below, holding the word its effect tag starts with
// (compared exactly, as the page, the picture dialog and the web export always have).

#include <array>
#include <string_view>

namespace album {

enum class Effektart { Keine, Lake, Rain, Snow, UnderWater, Pano, AnimatedGif };

struct Effektartwort {
    Effektart Art;
    const char* Wort;  // the effect tag's first field
};

inline constexpr std::array<Effektartwort, 6> kEffektarten{{
    {Effektart::Lake, "Lake"},
    {Effektart::Rain, "Rain"},
    {Effektart::Snow, "Snow"},
    {Effektart::UnderWater, "UnderWater"},
    {Effektart::Pano, "Pano"},
    {Effektart::AnimatedGif, "AnyGif"},
}};

// The word of an effect; "" for Keine, whose tag is written empty.
[[nodiscard]] constexpr const char* Effektwort(Effektart art)
{
    for (const auto& w : kEffektarten)
        if (w.Art == art)
            return w.Wort;
    return "";
}

// The effect a tag's first field names, exactly as in the table; Keine for any other word
// ("None", blank, or a word in another case).
[[nodiscard]] constexpr Effektart EffektartAusWort(std::string_view wort)
{
    for (const auto& w : kEffektarten)
        if (wort == w.Wort)
            return w.Art;
    return Effektart::Keine;
}

}  // namespace album
