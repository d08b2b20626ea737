/*
 * Moves whole element records between a page's four typed lists and a variant that can hold any
 * kind. Reading and writing both reach the list through MitElementliste and check the number
 * against its size. Neither looks at whether the slot is free, so a caller that cares must test
 * Frei itself.
 */
#include "pages/bearbeiten/Elementrecords.h"

#include <type_traits>

#include "album/Elementslots.h"

namespace bearbeiten {

std::optional<Elementrecord> HoleRecord(const album::tSeite& seite, album::Elementart art, int32_t nr)
{
    std::optional<Elementrecord> record;
    MitElementliste(seite, art, [&](const auto& liste) {
        if (nr >= 0 && static_cast<size_t>(nr) < liste.size())
            record = liste[static_cast<size_t>(nr)];
    });
    return record;
}

bool SetzeRecord(album::tSeite& seite, int32_t nr, const Elementrecord& record)
{
    bool gesetzt = false;
    std::visit(
        [&](const auto& r) {
            MitElementliste(seite, ArtVon(record), [&](auto& liste) {
                using T = typename std::decay_t<decltype(liste)>::value_type;
                // The lambda is compiled for each pairing of list and record type, and the
                // assignment must drop out where they differ; at run time ArtVon picks the
                // matching list.
                if constexpr (std::is_same_v<T, std::decay_t<decltype(r)>>) {
                    if (nr >= 0 && static_cast<size_t>(nr) < liste.size()) {
                        liste[static_cast<size_t>(nr)] = r;
                        gesetzt = true;
                    }
                }
            });
        },
        record);
    return gesetzt;
}

album::Elementart ArtVon(const Elementrecord& record)
{
    // The case numbers are the positions of the types in the Elementrecord variant, so reordering
    // the variant means changing them too.
    switch (record.index()) {
    case 0: return album::Elementart::Bild;
    case 1: return album::Elementart::Text;
    case 2: return album::Elementart::Panorama;
    default: return album::Elementart::Suchmaschine;
    }
}

int16_t NeuesElement(album::tSeite& seite, album::Elementart art)
{
    switch (art) {
    case album::Elementart::Bild: return album::NeuesBildElement(seite);
    case album::Elementart::Text: return album::NeuesTextElement(seite);
    case album::Elementart::Panorama: return album::NeuesPanorama(seite);
    case album::Elementart::Suchmaschine: return album::NeueSuchmaschine(seite);
    case album::Elementart::Keine: break;
    }
    return 0;
}

}  // namespace bearbeiten
