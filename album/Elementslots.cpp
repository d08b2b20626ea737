/*
 * Hands out element numbers for a page's four lists through one shared template. The overloads
 * taking a slot number first find the open page and then call those taking the record.
 */
#include "album/Elementslots.h"

#include "album/Kern.h"

namespace album {

namespace {

template <typename Element, typename Leeren>
int16_t neuerSlot(std::vector<Element>& liste, Leeren leeren)
{
    if (liste.empty()) {
        // Slot 1 is in use at once, because a fresh element's Frei is 0.
        liste.resize(2);
        return 1;
    }
    for (size_t i = 1; i < liste.size(); ++i) {
        if (liste[i].Frei != 0) {
            // Whatever leeren leaves alone keeps the deleted element's values, so the caller must
            // set it.
            leeren(liste[i]);
            liste[i].Frei = 0;
            return static_cast<int16_t>(i);
        }
    }
    // The new number equals the present size, so a list of exactly kMaxElementNr entries may still
    // grow by one.
    if (liste.size() > static_cast<size_t>(kMaxElementNr))
        return 0;
    // Growing may move the list in memory: references to its elements taken earlier are then
    // invalid.
    liste.emplace_back();
    return static_cast<int16_t>(liste.size() - 1);
}

// Only a slot that holds an open page takes new elements.
template <typename Fn>
int16_t aufSlot(int16_t slot, Fn fn)
{
    tSeite* seite = SeiteImSlot(slot);
    const auto& status = kern().SeitenStatus;
    // A negative slot turns into a huge index and fails the size test before the status is read.
    if (!seite || static_cast<size_t>(slot) >= status.size() || status[static_cast<size_t>(slot)].Frei != 0)
        return 0;
    return fn(*seite);
}

}  // namespace

int16_t NeuesBildElement(tSeite& seite)
{
    return neuerSlot(seite.Bilder, [](tBildElement& b) { b.Bilddatei.clear(); });
}

int16_t NeuesTextElement(tSeite& seite)
{
    return neuerSlot(seite.Texte, [](tTextElement&) {});
}

int16_t NeueSuchmaschine(tSeite& seite)
{
    return neuerSlot(seite.Suchmaschinen, [](tSuchElement&) {});
}

int16_t NeuesPanorama(tSeite& seite)
{
    return neuerSlot(seite.Panoramen, [](tPanoramaElement&) {});
}

int16_t NeuesBildElement(int16_t slot) { return aufSlot(slot, [](tSeite& s) { return NeuesBildElement(s); }); }
int16_t NeuesTextElement(int16_t slot) { return aufSlot(slot, [](tSeite& s) { return NeuesTextElement(s); }); }
int16_t NeueSuchmaschine(int16_t slot) { return aufSlot(slot, [](tSeite& s) { return NeueSuchmaschine(s); }); }
int16_t NeuesPanorama(int16_t slot) { return aufSlot(slot, [](tSeite& s) { return NeuesPanorama(s); }); }

}  // namespace album
