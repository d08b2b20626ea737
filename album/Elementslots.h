#pragma once
// The slot allocators of a page record's four element lists. An element's number is its index in
// its list and never moves: a deleted element only marks its slot free (any non-zero free mark),
// and a new element takes the lowest free slot from 1 or, when none is free, a new all-empty slot
// at the end. Slot 0 is the placeholder and is never handed out. A list without even the
// placeholder is made with slots 0 and 1. A list that already reaches the largest element number
// gets no new slot: the allocators then return 0 and change nothing.

#include <cstdint>

#include "album/Seite.h"

namespace album {

// True for a used slot of an element list (not the placeholder, not marked free).
template <typename Liste>
[[nodiscard]] bool ElementLebt(const Liste& liste, int32_t n)
{
    return n >= 1 && static_cast<size_t>(n) < liste.size() && liste[static_cast<size_t>(n)].Frei == 0;
}

// A reused picture slot also loses its file name (the record's first text).
[[nodiscard]] int16_t NeuesBildElement(tSeite& seite);
[[nodiscard]] int16_t NeuesTextElement(tSeite& seite);
[[nodiscard]] int16_t NeueSuchmaschine(tSeite& seite);
[[nodiscard]] int16_t NeuesPanorama(tSeite& seite);

// The same on the page record of a slot of the page tables; 0 for a slot outside them or one
// that holds no open page.
[[nodiscard]] int16_t NeuesBildElement(int16_t slot);
[[nodiscard]] int16_t NeuesTextElement(int16_t slot);
[[nodiscard]] int16_t NeueSuchmaschine(int16_t slot);
[[nodiscard]] int16_t NeuesPanorama(int16_t slot);

}  // namespace album
