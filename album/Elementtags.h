#pragma once
// The two tag strings of a picture element, read once into a struct each: the frame tag (width,
// light, shadow, colour, background picture or "None", "1"/"0" frame on, each followed by ",") and
// the effect tag (the effect word "AnyGif", "Lake", "Rain", "Snow", "UnderWater" or "Pano" and its
// parameters). The reading rule appends a default so that fields 1 to 6 always exist, splits at
// ",", "(" and ")", and takes field k as entry k-1. Fields stay text: readers tell "None" (not
// set) from a number, each in its own way.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "album/Effektart.h"

namespace album {

inline constexpr const char* kTagStandard = "None,None,None,None,None,None";
inline constexpr const char* kRahmenStandardSpielmodus = "0,0,0,0,0,0";

struct Rahmenangabe {
    std::string Dicke;     // pixels
    std::string Licht;     // the lit edge's strength
    std::string Schatten;  // the shaded edge's strength
    std::string Farbe;     // colour number, red in the low byte
    std::string Textur;    // the tiled background picture, "None" for none
    std::string Schalter;  // "1": the frame is drawn
    [[nodiscard]] bool An() const { return Schalter == "1"; }
    bool operator==(const Rahmenangabe&) const = default;
};

// A frame tag. A background picture path may hold ",", "(" or ")", which would shift every later
// field under the plain reading rule; so a stored tag in the written shape (at least six commas,
// ending with one) is read by its commas: fields 1 to 4 are the first four pieces, field 6 the
// last non-empty piece after the fifth (empty when every one is: the switch written empty), and
// field 5 everything between them. Any other text is read by the plain rule, with `standard`
// appended.
[[nodiscard]] Rahmenangabe LiesRahmentag(std::string_view rahmenTag, std::string_view standard = kTagStandard);

// The frame tag in the written shape: the six fields, each followed by ",".
[[nodiscard]] std::string SchreibeRahmentag(const Rahmenangabe& rahmen);

struct Effektangabe {
    std::string Wort;                 // field 1 as read, "None" for no effect
    std::array<std::string, 5> Werte;  // fields 2 to 6: the effect's parameters
    Effektart Art = Effektart::Keine;  // the effect the word names
    // Compared with case, as stored: "none" is an effect word the effects do not know.
    [[nodiscard]] bool Animiert() const { return Wort != "None"; }
    bool operator==(const Effektangabe&) const = default;
};

// An effect tag, by the plain rule.
[[nodiscard]] Effektangabe LiesEffekttag(std::string_view effektTag);

// True exactly when the frame tag's frame is on.
[[nodiscard]] bool HatRahmen(std::string_view rahmenTag);

// A tag field as a whole number (halves to even); nothing for a field that holds no number
// ("None", empty), which a control given it keeps its own value for.
[[nodiscard]] std::optional<int32_t> FeldzahlOderNichts(const std::string& feld);

// The width a picture's effect leaves to its frame at every edge: the frame's width times its
// switch field, both as whole numbers; nothing when either holds no number.
[[nodiscard]] std::optional<int32_t> EffektRahmenbreite(const Rahmenangabe& rahmen);

}  // namespace album
