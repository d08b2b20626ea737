/*
 * Works out from the page record which elements end up behind the selection handles and which in
 * front. One pass over the order list notes the last place of every live element it names. The
 * live elements missing from those notes go to `hinten`, the noted ones to `vorn`, sorted by
 * place. The page itself is only read.
 */
#include "pages/geometrie/Stapelfolge.h"

#include <algorithm>
#include <map>
#include <utility>

#include "album/Elementart.h"
#include "album/Elementslots.h"

namespace geometrie {

namespace {

using album::Elementart;

// The kind of the element an order entry names when it is live, or Keine.
Elementart lebendeArt(const album::tSeite& seite, const album::tReihenfolge& eintrag)
{
    const int32_t n = eintrag.ElementNr;
    bool lebt = false;
    const Elementart art = album::ArtAusOrdnung(eintrag.Art);
    // Numbers are counted separately for each kind, so the kind decides which list the number is
    // looked up in. An entry whose element is gone yields `Keine` and is passed over by the
    // caller.
    switch (art) {
    case Elementart::Text: lebt = album::ElementLebt(seite.Texte, n); break;
    case Elementart::Bild: lebt = album::ElementLebt(seite.Bilder, n); break;
    case Elementart::Panorama: lebt = album::ElementLebt(seite.Panoramen, n); break;
    case Elementart::Suchmaschine: lebt = album::ElementLebt(seite.Suchmaschinen, n); break;
    case Elementart::Keine: break;
    }
    return lebt ? art : Elementart::Keine;
}

}  // namespace

Stapelfolge AufbauStapelung(const album::tSeite& seite)
{
    std::map<std::pair<Elementart, int32_t>, size_t> letzte;  // each listed element's last place
    // Entry 0 is skipped, as in the element lists below. A later entry for the same element
    // overwrites the earlier place: text 1, picture 2, text 1 leaves the picture at 2 and the text
    // at 3, so the text ends up in front.
    for (size_t k = 1; k < seite.Reihenfolge.size(); ++k) {
        const Elementart art = lebendeArt(seite, seite.Reihenfolge[k]);
        if (art != Elementart::Keine)
            letzte[{art, seite.Reihenfolge[k].ElementNr}] = k;
    }
    Stapelfolge folge;
    const auto ungelistete = [&](const auto& liste, Elementart art) {
        for (size_t i = 1; i < liste.size(); ++i)
            if (liste[i].Frei == 0 && !letzte.count({art, static_cast<int32_t>(i)}))
                folge.hinten.push_back({art, static_cast<int32_t>(i)});
    };
    // These four calls must keep the order in which the rebuild creates its controls, since that
    // order alone decides how unlisted elements overlap.
    ungelistete(seite.Texte, Elementart::Text);
    ungelistete(seite.Suchmaschinen, Elementart::Suchmaschine);
    ungelistete(seite.Bilder, Elementart::Bild);
    ungelistete(seite.Panoramen, Elementart::Panorama);

    std::vector<std::pair<size_t, Elementbezug>> gelistet;
    gelistet.reserve(letzte.size());
    for (const auto& [element, stelle] : letzte)
        gelistet.push_back({stelle, {element.first, element.second}});
    // The map is ordered by kind and number, so the places have to be sorted again. No two are
    // equal, because one list entry names one element.
    std::sort(gelistet.begin(), gelistet.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [stelle, element] : gelistet)
        folge.vorn.push_back(element);
    return folge;
}

}  // namespace geometrie
