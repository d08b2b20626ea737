#include "pages/geometrie/Stapelfolge.h"

#include <algorithm>
#include <map>
#include <utility>

#include "album/Elementslots.h"
#include "album/Reihenfolge.h"
#include "platform/Text.h"

namespace geometrie {

namespace {

// The element an order entry names when it is live: its kind word, or "" for none.
std::string lebendeArt(const album::tSeite& seite, const album::tReihenfolge& eintrag)
{
    const std::string art = platform::KleinAscii(eintrag.Art);
    const int32_t n = eintrag.ElementNr;
    if (art == album::kArtText)
        return album::ElementLebt(seite.Texte, n) ? art : std::string();
    if (art == album::kArtBild)
        return album::ElementLebt(seite.Bilder, n) ? art : std::string();
    if (art == album::kArtPanorama || art == album::kArtPanoramaPruefung)
        return album::ElementLebt(seite.Panoramen, n) ? album::kArtPanorama : std::string();
    if (art == album::kArtSuchmaschine)
        return album::ElementLebt(seite.Suchmaschinen, n) ? art : std::string();
    return {};
}

}  // namespace

Stapelfolge AufbauStapelung(const album::tSeite& seite)
{
    std::map<std::pair<std::string, int32_t>, size_t> letzte;  // each listed element's last place
    for (size_t k = 1; k < seite.Reihenfolge.size(); ++k) {
        std::string art = lebendeArt(seite, seite.Reihenfolge[k]);
        if (!art.empty())
            letzte[{std::move(art), seite.Reihenfolge[k].ElementNr}] = k;
    }
    Stapelfolge folge;
    const auto ungelistete = [&](const auto& liste, const char* art) {
        for (size_t i = 1; i < liste.size(); ++i)
            if (liste[i].Frei == 0 && !letzte.count({art, static_cast<int32_t>(i)}))
                folge.hinten.push_back({art, static_cast<int32_t>(i)});
    };
    ungelistete(seite.Texte, album::kArtText);
    ungelistete(seite.Suchmaschinen, album::kArtSuchmaschine);
    ungelistete(seite.Bilder, album::kArtBild);
    ungelistete(seite.Panoramen, album::kArtPanorama);

    std::vector<std::pair<size_t, Elementbezug>> gelistet;
    gelistet.reserve(letzte.size());
    for (const auto& [element, stelle] : letzte)
        gelistet.push_back({stelle, {element.first, element.second}});
    std::sort(gelistet.begin(), gelistet.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [stelle, element] : gelistet)
        if (element.Art == album::kArtBild)
            folge.hinten.push_back(element);
    for (const auto& [stelle, element] : gelistet)
        if (element.Art != album::kArtBild)
            folge.vorn.push_back(element);
    return folge;
}

}  // namespace geometrie
