#include "pages/bearbeiten/Elementrecords.h"

#include <type_traits>

#include "album/Elementslots.h"
#include "platform/Text.h"

namespace bearbeiten {

bool BekannteArt(const std::string& art)
{
    return art == "Bild" || art == "Text" || art == "Panorama" || art == "Suchmaschine";
}

std::string Ordnungsart(const std::string& art) { return platform::KleinAscii(art); }

std::optional<Elementrecord> HoleRecord(const album::tSeite& seite, const std::string& art, int32_t nr)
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

std::string ArtVon(const Elementrecord& record)
{
    switch (record.index()) {
    case 0:
        return "Bild";
    case 1:
        return "Text";
    case 2:
        return "Panorama";
    default:
        return "Suchmaschine";
    }
}

int16_t NeuesElement(album::tSeite& seite, const std::string& art)
{
    if (art == "Bild")
        return album::NeuesBildElement(seite);
    if (art == "Text")
        return album::NeuesTextElement(seite);
    if (art == "Panorama")
        return album::NeuesPanorama(seite);
    if (art == "Suchmaschine")
        return album::NeueSuchmaschine(seite);
    return 0;
}

}  // namespace bearbeiten
