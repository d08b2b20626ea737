/*
 * Keeps a page's order list and the positions recorded in its elements in agreement. `pruefen`
 * walks the list and lowers positions that are too high; where it gives up, `neuAufbauen` discards
 * the list and numbers the elements afresh. In the list and in each element table the real entries
 * start at 1, and index 0 is passed over.
 */
#include "album/Reihenfolge.h"

#include <string>

#include "album/Elementart.h"
#include "album/Kern.h"
#include "platform/Text.h"

namespace album {

namespace {

void neuAufbauen(tSeite& seite)
{
    // One blank entry takes position 0, so the first element gets position 1. Texts in slots 1 and
    // 3 and a picture in slot 1 become the entries 1, 2 and 3.
    seite.Reihenfolge.assign(1, tReihenfolge{});
    auto eintragen = [&](auto& liste, Elementart art) {
        MitPlatzhalter(liste);
        for (size_t s = 1; s < liste.size(); ++s) {
            if (liste[s].Frei != 0)
                continue;
            seite.Reihenfolge.push_back(tReihenfolge{static_cast<int32_t>(s), Pruefwort(art)});
            // Element and list point at each other: the entry holds the slot, the element the
            // entry's index.
            liste[s].ReihenfolgeNr() = static_cast<int32_t>(seite.Reihenfolge.size() - 1);
        }
    };
    eintragen(seite.Texte, Elementart::Text);
    eintragen(seite.Bilder, Elementart::Bild);
    eintragen(seite.Panoramen, Elementart::Panorama);
    eintragen(seite.Suchmaschinen, Elementart::Suchmaschine);
}

template <class T> size_t inBenutzung(const std::vector<T>& liste)
{
    size_t anzahl = 0;
    for (size_t s = 1; s < liste.size(); ++s)
        anzahl += liste[s].Frei == 0;
    return anzahl;
}

// The element an entry names, or nullptr when the number lies outside its list.
template <class T> T* element(std::vector<T>& liste, int32_t nr)
{
    // The sign is tested before the cast, which would turn a negative number into a huge index.
    if (nr < 0 || static_cast<size_t>(nr) >= liste.size())
        return nullptr;
    return &liste[static_cast<size_t>(nr)];
}

// Walks the list; false when it must be rebuilt.
bool pruefen(tSeite& seite)
{
    if (seite.Texte.empty() || seite.Bilder.empty() || seite.Panoramen.empty() || seite.Reihenfolge.empty())
        return false;
    const size_t benutzt = inBenutzung(seite.Texte) + inBenutzung(seite.Bilder)
                           + inBenutzung(seite.Panoramen) + inBenutzung(seite.Suchmaschinen);
    // Each element in use needs an entry of its own besides the blank one. A longer list passes,
    // since it may hold entries that the walk skips.
    if (seite.Reihenfolge.size() - 1 < benutzt)
        return false;

    for (size_t i = 1; i < seite.Reihenfolge.size(); ++i) {
        const auto& eintrag = seite.Reihenfolge[i];
        // Lowered because the words are compared exactly, so an entry's capitals do not matter.
        const std::string art = platform::KleinAscii(eintrag.Art);
        int32_t* nr = nullptr;
        bool bekannt = true;
        if (art == Pruefwort(Elementart::Text)) {
            auto* e = element(seite.Texte, eintrag.ElementNr);
            nr = e ? &e->ReihenfolgeNr() : nullptr;
        } else if (art == Pruefwort(Elementart::Bild)) {
            auto* e = element(seite.Bilder, eintrag.ElementNr);
            nr = e ? &e->ReihenfolgeNr() : nullptr;
        } else if (art == Pruefwort(Elementart::Panorama)) {
            auto* e = element(seite.Panoramen, eintrag.ElementNr);
            nr = e ? &e->ReihenfolgeNr() : nullptr;
        } else if (art == Pruefwort(Elementart::Suchmaschine)) {
            auto* e = element(seite.Suchmaschinen, eintrag.ElementNr);
            nr = e ? &e->ReihenfolgeNr() : nullptr;
        } else {
            bekannt = false;  // "panorama" (the order actions' word), blank entries: passed over
        }
        if (!bekannt)
            continue;
        // An element named twice finds the lower position of its first entry here.
        if (!nr || *nr < static_cast<int32_t>(i))
            return false;
        *nr = static_cast<int32_t>(i);
    }
    // Positions lowered before a `false` do no harm: the rebuild numbers every element in use
    // again.
    return true;
}

}  // namespace

void PruefeReihenfolge(tSeite& seite)
{
    // Done before the check, which takes an empty list of the other three kinds as a reason to
    // rebuild but does not test this one.
    MitPlatzhalter(seite.Suchmaschinen);
    if (!pruefen(seite))
        neuAufbauen(seite);
}

void PruefeReihenfolge(int32_t slot)
{
    auto& daten = kern().SeitenDaten;
    // Slot 0 is refused as well, as page records are counted from 1 here.
    if (slot < 1 || static_cast<size_t>(slot) >= daten.size())
        return;
    PruefeReihenfolge(daten[static_cast<size_t>(slot)]);
}

}  // namespace album
