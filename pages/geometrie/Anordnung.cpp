#include "pages/geometrie/Anordnung.h"

#include <algorithm>
#include <utility>

#include "album/Elementart.h"
#include "album/Kern.h"
#include "album/Reihenfolge.h"
#include "pages/geometrie/Auswahlsortierung.h"
#include "platform/Text.h"

namespace geometrie {

namespace {

using album::Elementart;

template <class T> T* element(std::vector<T>& liste, int32_t nr)
{
    if (nr < 1 || static_cast<size_t>(nr) >= liste.size())
        return nullptr;
    return &liste[static_cast<size_t>(nr)];
}

// The `ReihenfolgeNr` of the element an entry names, or nullptr when it names none (blank entries,
// numbers outside the list). `benutzt` also asks for the element to be in use.
int32_t* positionsfeld(album::tSeite& seite, Elementart art, int32_t nr, bool benutzt)
{
    auto feld = [&](auto* e) -> int32_t* {
        if (!e || (benutzt && e->Frei != 0))
            return nullptr;
        return &e->ReihenfolgeNr();
    };
    switch (art) {
    case Elementart::Text: return feld(element(seite.Texte, nr));
    case Elementart::Bild: return feld(element(seite.Bilder, nr));
    case Elementart::Panorama: return feld(element(seite.Panoramen, nr));
    case Elementart::Suchmaschine: return feld(element(seite.Suchmaschinen, nr));
    case Elementart::Keine: break;
    }
    return nullptr;
}

// Gives the element of entry i the position i.
void nummeriere(album::tSeite& seite, size_t i)
{
    const auto& eintrag = seite.Reihenfolge[i];
    if (int32_t* nr = positionsfeld(seite, album::ArtAusOrdnung(eintrag.Art), eintrag.ElementNr, false))
        *nr = static_cast<int32_t>(i);
}

// Restacking from position a: the elements in use from a to the end come to the front in list order
// and take their positions.
std::vector<Elementbezug> stapeln(album::tSeite& seite, size_t a)
{
    std::vector<Elementbezug> nachVorn;
    for (size_t i = a; i < seite.Reihenfolge.size(); ++i) {
        const auto& eintrag = seite.Reihenfolge[i];
        const Elementart art = album::ArtAusOrdnung(eintrag.Art);
        int32_t* nr = positionsfeld(seite, art, eintrag.ElementNr, true);
        if (!nr)
            continue;
        *nr = static_cast<int32_t>(i);
        nachVorn.push_back(Elementbezug{art, eintrag.ElementNr});
    }
    return nachVorn;
}

// The element's position in the list: the one its record names when that entry holds it, else the
// entry that holds it; 0 when the list does not hold it.
size_t position(album::tSeite& seite, Elementart art, int32_t elementNr)
{
    auto haelt = [&](size_t i) {
        const auto& e = seite.Reihenfolge[i];
        return e.ElementNr == elementNr && album::ArtAusOrdnung(e.Art) == art;
    };
    if (const int32_t* nr = positionsfeld(seite, art, elementNr, false)) {
        if (*nr >= 1 && static_cast<size_t>(*nr) < seite.Reihenfolge.size() && haelt(static_cast<size_t>(*nr)))
            return static_cast<size_t>(*nr);
    }
    for (size_t i = 1; i < seite.Reihenfolge.size(); ++i) {
        if (haelt(i))
            return i;
    }
    return 0;
}

}  // namespace

std::vector<Elementbezug> ElementAnordnen(album::tSeite& seite, int32_t elementNr, Elementart art,
                                          const std::string& aktionWort)
{
    if (seite.Reihenfolge.empty())
        seite.Reihenfolge.assign(2, album::tReihenfolge{});
    auto& liste = seite.Reihenfolge;
    const size_t n = liste.size() - 1;
    const std::string aktion = platform::KleinAscii(aktionWort);

    if (aktion == "neu") {
        liste.push_back(album::tReihenfolge{elementNr, album::Ordnungswort(art)});
        nummeriere(seite, n + 1);
        return {};
    }
    if (aktion == "einfügen") {
        // The restored element goes back to the position its record kept, within the list.
        const int32_t* gemerkt = positionsfeld(seite, art, elementNr, false);
        size_t p = gemerkt && *gemerkt >= 1 ? static_cast<size_t>(*gemerkt) : n + 1;
        p = std::min(p, n + 1);
        liste.insert(liste.begin() + static_cast<std::ptrdiff_t>(p), album::tReihenfolge{elementNr, album::Ordnungswort(art)});
        for (size_t i = p + 1; i < liste.size(); ++i)
            nummeriere(seite, i);
        return ErneuereReihenfolge(seite, 1);
    }

    const size_t p = position(seite, art, elementNr);
    if (p == 0)
        return {};
    if (aktion == "löschen") {
        liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(p));
        for (size_t i = p; i < liste.size(); ++i)
            nummeriere(seite, i);
        return {};
    }
    if (aktion == "nachvorn") {
        if (p == n)
            return {};
        std::swap(liste[p], liste[p + 1]);
        return stapeln(seite, p);
    }
    if (aktion == "nachhinten") {
        if (p == 1)
            return {};
        std::swap(liste[p], liste[p - 1]);
        return stapeln(seite, p - 1);
    }
    if (aktion == "ganzvorn") {
        if (p == n)
            return {};
        auto eintrag = std::move(liste[p]);
        liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(p));
        liste.push_back(std::move(eintrag));
        return stapeln(seite, p);
    }
    if (aktion == "ganzhinten") {
        auto eintrag = std::move(liste[p]);
        liste.erase(liste.begin() + static_cast<std::ptrdiff_t>(p));
        liste.insert(liste.begin() + 1, std::move(eintrag));
        return ErneuereReihenfolge(seite, 1);
    }
    return {};
}

std::vector<Elementbezug> ElementAnordnen(int32_t slot, int32_t elementNr, Elementart art,
                                          const std::string& aktion)
{
    auto& k = album::kern();
    if (slot < 1 || static_cast<size_t>(slot) >= k.SeitenDaten.size() || static_cast<size_t>(slot) >= k.SeitenStatus.size())
        return {};
    // As every other edit: the page and the album have changes to save.
    k.SeitenStatus[static_cast<size_t>(slot)].Geaendert = album::kWahr;
    k.AlbumDaten.Geaendert = album::kWahr;
    return ElementAnordnen(k.SeitenDaten[static_cast<size_t>(slot)], elementNr, art, aktion);
}

std::vector<Elementbezug> AuswahlAnordnen(int32_t slot, const std::vector<std::pair<Elementart, int32_t>>& auswahl,
                                          const std::string& aktion)
{
    auto& k = album::kern();
    if (slot < 1 || static_cast<size_t>(slot) >= k.SeitenDaten.size())
        return {};
    // Row k of the table holds the position of the k-th selected element that still exists and k;
    // row 0 is not used.
    std::vector<std::pair<Elementart, int32_t>> elemente{{Elementart::Keine, 0}};
    std::vector<Sortierzeile> tabelle(1);
    for (const auto& [art, nr] : auswahl) {
        // Elements deleted while selected stay out: their remembered position is another's now.
        if (const int32_t* p = positionsfeld(k.SeitenDaten[static_cast<size_t>(slot)], art, nr, true)) {
            tabelle.push_back({*p, static_cast<int32_t>(elemente.size())});
            elemente.emplace_back(art, nr);
        }
    }
    const auto letzte = static_cast<int32_t>(tabelle.size()) - 1;
    QuickSort(tabelle, 1, letzte);
    const std::string wort = platform::KleinAscii(aktion);
    const bool vonVorn = wort == "ganzhinten" || wort == "nachvorn";
    std::vector<Elementbezug> nachVorn;
    for (int32_t i = 1; i <= letzte; ++i) {
        const auto& [art, nr] = elemente[static_cast<size_t>(tabelle[static_cast<size_t>(vonVorn ? letzte + 1 - i : i)][1])];
        auto teil = ElementAnordnen(slot, nr, art, aktion);
        nachVorn.insert(nachVorn.end(), teil.begin(), teil.end());
    }
    return nachVorn;
}

std::vector<Elementbezug> ErneuereReihenfolge(album::tSeite& seite, int32_t erste)
{
    if (seite.Reihenfolge.size() <= 1) {
        album::PruefeReihenfolge(seite);
        return {};
    }
    std::vector<Elementbezug> nachVorn;
    bool verfehlt = false;
    for (size_t i = static_cast<size_t>(std::max(erste, 1)); i < seite.Reihenfolge.size(); ++i) {
        // The entry before named no element: the list is inconsistent, and the check repairs it
        // before anything further is stacked. A last entry naming none leaves the list as it is.
        if (verfehlt) {
            album::PruefeReihenfolge(seite);
            return nachVorn;
        }
        const auto& eintrag = seite.Reihenfolge[i];
        const Elementart art = album::ArtAusOrdnung(eintrag.Art);
        if (art == Elementart::Keine)
            continue;
        if (!positionsfeld(seite, art, eintrag.ElementNr, false)) {
            verfehlt = true;
            continue;
        }
        if (int32_t* nr = positionsfeld(seite, art, eintrag.ElementNr, true)) {
            *nr = static_cast<int32_t>(i);
            nachVorn.push_back(Elementbezug{art, eintrag.ElementNr});
        }
    }
    return nachVorn;
}

}  // namespace geometrie
