#pragma once
// The four kinds of page element and the words that name them. Each kind has one enum value and
// one row in the table below, which holds every word the program stores or compares for it: its
// name, which is also the word of its insert tool ("Bild"), the word of a page's order list
// ("bild"), and the word the order check writes when it rebuilds that list (the same, but
// "spherama" for panoramas, which page files keep). The selection, the edit commands and the undo
// ring hold the enum; the words stand only in order lists and in the insert tools' words.

#include <array>
#include <string_view>

namespace album {

enum class Elementart { Keine, Text, Bild, Panorama, Suchmaschine };

struct Elementartwoerter {
    Elementart Art;
    const char* Name;
    const char* Ordnung;   // compared without case
    const char* Pruefung;  // the order check's word
};

// In the order the order check lists a page's elements when it rebuilds the list.
inline constexpr std::array<Elementartwoerter, 4> kElementarten{{
    {Elementart::Text, "Text", "text", "text"},
    {Elementart::Bild, "Bild", "bild", "bild"},
    {Elementart::Panorama, "Panorama", "panorama", "spherama"},
    {Elementart::Suchmaschine, "Suchmaschine", "suchmaschine", "suchmaschine"},
}};

// The row of a kind; Keine has blank words, as a blank entry of the order list.
[[nodiscard]] constexpr Elementartwoerter Woerter(Elementart art)
{
    for (const auto& w : kElementarten)
        if (w.Art == art)
            return w;
    return {Elementart::Keine, "", "", ""};
}
[[nodiscard]] constexpr const char* Artname(Elementart art) { return Woerter(art).Name; }
[[nodiscard]] constexpr const char* Ordnungswort(Elementart art) { return Woerter(art).Ordnung; }
[[nodiscard]] constexpr const char* Pruefwort(Elementart art) { return Woerter(art).Pruefung; }

// The kind an order list word stands for, compared without case; both panorama words count.
// Keine for blank entries and any other word.
[[nodiscard]] Elementart ArtAusOrdnung(std::string_view wort);

}  // namespace album
