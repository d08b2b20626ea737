#pragma once
// The four element kinds of a page (`album::Elementart`): a whole element record of any kind, and
// access to the list of a page record that holds the kind. The editing commands copy records out
// of and into these lists as a whole.

#include <cstdint>
#include <optional>
#include <variant>

#include "album/Elementart.h"
#include "album/Seite.h"

namespace bearbeiten {

using Elementrecord = std::variant<album::tBildElement, album::tTextElement, album::tPanoramaElement, album::tSuchElement>;

// Calls `f` with the page's list of that kind; false (without a call) for Keine.
template <class Seite, class F>
bool MitElementliste(Seite& seite, album::Elementart art, F&& f)
{
    switch (art) {
    case album::Elementart::Bild: f(seite.Bilder); return true;
    case album::Elementart::Text: f(seite.Texte); return true;
    case album::Elementart::Panorama: f(seite.Panoramen); return true;
    case album::Elementart::Suchmaschine: f(seite.Suchmaschinen); return true;
    case album::Elementart::Keine: break;
    }
    return false;
}

// Record nr of that kind, in use or free; nothing for Keine or a number outside the list.
[[nodiscard]] std::optional<Elementrecord> HoleRecord(const album::tSeite& seite, album::Elementart art, int32_t nr);

// Replaces record nr (which must lie in the list of the record's kind) by the whole record.
// False, changing nothing, for a number outside the list.
bool SetzeRecord(album::tSeite& seite, int32_t nr, const Elementrecord& record);

// The kind of a record.
[[nodiscard]] album::Elementart ArtVon(const Elementrecord& record);

// The slot allocator of the kind (lowest free number from 1, else a new last one); 0 when the list
// is full or the kind is Keine.
[[nodiscard]] int16_t NeuesElement(album::tSeite& seite, album::Elementart art);

}  // namespace bearbeiten
