#pragma once
// The element order list of a page, changed one element at a time, and applied to the stacking of
// the element controls. Positions 1..n of `Reihenfolge` run from back to front; every element an
// action moves keeps its `ReihenfolgeNr` equal to its position. The functions work on the record
// and return the controls to bring to the front, in that order; the page window raises them.
// (The check of the whole list is `album::PruefeReihenfolge`.)

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "album/Elementart.h"
#include "album/Seite.h"

namespace geometrie {

// An element the page window brings to the front: its kind and its number.
struct Elementbezug {
    album::Elementart Art = album::Elementart::Keine;
    int32_t ElementNr = 0;
    bool operator==(const Elementbezug&) const = default;
};

// One order action for an element, by the lower-cased action word:
// "neu" appends the element as the frontmost; "löschen" takes its entry out (before the caller
// frees it); "einfügen" puts a restored element back at the position its record remembers;
// "nachvorn"/"nachhinten" swap it with its neighbour in front/behind; "ganzvorn"/"ganzhinten" make
// it the frontmost/backmost. A new entry takes the kind's order list word; "panorama" and
// "spherama" entries name the same kind. A page without a list gets one (a blank entry at position 1). An element the list does
// not hold where its record says is looked up in the list; one that is not in it at all is not
// moved. Any other action word changes nothing.
std::vector<Elementbezug> ElementAnordnen(album::tSeite& seite, int32_t elementNr, album::Elementart art,
                                          const std::string& aktion);

// The same for the page of a slot, which it also marks as changed, and the album with it; nothing
// for a slot outside the tables.
std::vector<Elementbezug> ElementAnordnen(int32_t slot, int32_t elementNr, album::Elementart art,
                                          const std::string& aktion);

// An order command for every selected element that still exists ("ganzvorn", "nachvorn",
// "nachhinten", "ganzhinten"): the elements are taken by their positions, from the front for
// "ganzhinten" and "nachvorn" and from the back for the other two, so the selected elements keep
// their order among themselves. `auswahl` holds (kind, number) pairs.
std::vector<Elementbezug> AuswahlAnordnen(int32_t slot,
                                          const std::vector<std::pair<album::Elementart, int32_t>>& auswahl,
                                          const std::string& aktion);

// The renewal: every listed element in use from position `erste` to the end gets its position as
// `ReihenfolgeNr` and is returned in list order ("panorama" and "spherama" entries alike). A missing
// or empty list goes to the check instead, and nothing is returned. An entry that names no element
// of its list (a number outside it) stops the walk at the next entry, which hands the list to the
// check: what came before is returned, what follows is not; such an entry at the end of the list
// stops nothing, and the list stays as it is.
std::vector<Elementbezug> ErneuereReihenfolge(album::tSeite& seite, int32_t erste);

}  // namespace geometrie
