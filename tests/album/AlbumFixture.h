#pragma once
// Records with every member set to a value of its own, for round trips. `n` makes the values of
// one record differ from those of its neighbours.

#include "album/Seite.h"

namespace testhilfe {

album::tSchrift Schrift(int n);
album::tBildElement Bild(int n);
album::tTextElement TextElement(int n);
album::tSuchElement Suche(int n);
album::tPanoramaElement Panorama(int n);
// A page with two elements of every kind (one of them free), an order list and long texts.
album::tSeite VolleSeite(int n);
// An album with three pages and both templates made by `VolleSeite`. The values are as a reader
// leaves them (no open slot, not modified, safe names), so a file round trip compares equal.
album::tAlbum VollesAlbum();

}  // namespace testhilfe
