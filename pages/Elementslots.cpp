/*
 * Hands out the number of a record for a new element on a page, reusing a freed record before the
 * list grows. One template does the search for all four kinds of element, and the overloads taking
 * a slot first look up its page. The result 0 means failure, so the record at index 0 is never
 * given out.
 */
#include "pages/Elementslots.h"

#include "album/Kern.h"

namespace seiten {

namespace {

template <typename Element, typename Leeren>
int16_t neuerSlot(std::vector<Element>& liste, Leeren leeren)
{
    // An empty list gets two records at once, so that the first number given is 1.
    if (liste.empty()) {
        liste.resize(2);
        return 1;
    }
    for (size_t i = 1; i < liste.size(); ++i) {
        if (liste[i].Frei != 0) {
            // Apart from what `leeren` clears, a reused record keeps its old values; only pictures
            // lose their file name here.
            leeren(liste[i]);
            liste[i].Frei = 0;
            return static_cast<int16_t>(i);
        }
    }
    // The next number equals the present size, so the highest one given is `kMaxElementNr`.
    if (liste.size() > static_cast<size_t>(album::kMaxElementNr))
        return 0;
    liste.emplace_back();
    return static_cast<int16_t>(liste.size() - 1);
}

template <typename Fn>
int16_t aufSlot(int16_t slot, Fn fn)
{
    album::tSeite* seite = album::SeiteImSlot(slot);
    // A slot without a page gives 0, the same answer as a full list.
    return seite ? fn(*seite) : int16_t{0};
}

}  // namespace

int16_t NeuesBildElement(album::tSeite& seite)
{
    return neuerSlot(seite.Bilder, [](album::tBildElement& b) { b.Bilddatei.clear(); });
}

int16_t NeuesTextElement(album::tSeite& seite)
{
    return neuerSlot(seite.Texte, [](album::tTextElement&) {});
}

int16_t NeueSuchmaschine(album::tSeite& seite)
{
    return neuerSlot(seite.Suchmaschinen, [](album::tSuchElement&) {});
}

int16_t NeuesPanorama(album::tSeite& seite)
{
    return neuerSlot(seite.Panoramen, [](album::tPanoramaElement&) {});
}

int16_t NeuesBildElement(int16_t slot) { return aufSlot(slot, [](album::tSeite& s) { return NeuesBildElement(s); }); }
int16_t NeuesTextElement(int16_t slot) { return aufSlot(slot, [](album::tSeite& s) { return NeuesTextElement(s); }); }
int16_t NeueSuchmaschine(int16_t slot) { return aufSlot(slot, [](album::tSeite& s) { return NeueSuchmaschine(s); }); }
int16_t NeuesPanorama(int16_t slot) { return aufSlot(slot, [](album::tSeite& s) { return NeuesPanorama(s); }); }

}  // namespace seiten
